/*
 * Looks up compiled-in hazard labels by slot and answers questions about their statements. A
 * label's statements are one contiguous run of kLabelStatements, and each one points into
 * kHStatements by index; every query below goes through that pair.
 */
#include "data/compound_label.h"

#include <algorithm>
#include <stdexcept>

namespace kemora {

const CompoundLabel &compoundLabel(int slot)
{
    // Slots are 1-based: slot 1 reads index 0, and slot 0 or one past the table's size throws.
    if (slot < 1 || slot > static_cast<int>(kCompoundLabels.size()))
        throw std::out_of_range("compound label slot out of range");
    return kCompoundLabels[static_cast<std::size_t>(slot - 1)];
}

std::span<const LabelStatement> statementsOf(const CompoundLabel &label)
{
    // The label's statements run from firstStatement for statementCount entries.
    return std::span(kLabelStatements).subspan(label.firstStatement, label.statementCount);
}

const GhsStatement &statementOf(const LabelStatement &statement)
{
    return kHStatements[statement.statement];
}

int pictogramCount(const CompoundLabel &label)
{
    // The pictograms are zero-filled after the last one, so counting the nonzero entries gives the
    // number shown. For example, {2, 7, 0, …} counts 2.
    return static_cast<int>(std::count_if(
        label.pictograms.begin(), label.pictograms.end(), [](std::uint8_t p) { return p != 0; }));
}

bool isCmrCategory1(const CompoundLabel &label)
{
    return std::ranges::any_of(statementsOf(label), [](const LabelStatement &s) {
        const std::string_view code = statementOf(s).code;
        // starts_with catches every H360 variant, such as H360F or H360FD. The other codes must
        // match exactly.
        return code == "H340" || code == "H350" || code == "H350i" || code.starts_with("H360");
    });
}

std::vector<int> compoundsCarrying(std::string_view code)
{
    std::vector<int> slots;
    // The labels are scanned in kCompoundLabels order, so the slots come out in that order.
    for (const CompoundLabel &label : kCompoundLabels) {
        const auto statements = statementsOf(label);
        if (std::ranges::any_of(
                statements, [&](const LabelStatement &s) { return statementOf(s).code == code; }))
            slots.push_back(label.slot);
    }
    return slots;
}

} // namespace kemora
