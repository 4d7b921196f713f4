// The hazard label of a compound as EU law sets it: the harmonised entry of
// CLP Annex VI that applies to it (its own, a group entry such as
// "Bleiverbindungen", or none), with pictograms, signal word and hazard
// statements. A compound without an entry is not harmless: its supplier
// classifies it, and the label and safety data sheet of the bottle decide.
// The table is data/compound_labels.tsv, checked and compiled in at build time.
#pragma once

#include "data/ghs_statements.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kemora {

enum class LabelEntry {
    Own, // the substance's own entry
    Group, // a group entry covers it
    ExcludedFromGroup, // a group entry names it as an exception
    IsomerOnly, // only one isomer of it is listed
    None, // no harmonised entry
};

enum class SignalWord { None, Danger, Warning };

struct LabelDate {
    int year = 0, month = 0, day = 0;
    // Dates in the order of the calendar: 20270201 for 1 February 2027.
    constexpr int ordinal() const { return (year * 100 + month) * 100 + day; }
};

// One hazard statement of a label.
struct LabelStatement {
    std::uint16_t statement; // index into kHStatements
    std::uint8_t minimumMarks; // 1 to 3 for *, **, ***: a minimum classification
    std::string_view detail; // organs affected and route of exposure, or empty
};

inline constexpr int kPictogramCount = 9;

struct CompoundLabel {
    int slot; // the compound's place in the compound table, 1 to 371
    LabelEntry entry;
    std::string_view indexNumber; // of the entry (for an exclusion: of the group entry)
    std::string_view entryName; // the group entry's name, or the isomer listed
    LabelDate appliesFrom; // from when this version of the entry applies
    // Pictograms 1 to 9 (GHS01 … GHS09) in the entry's order; 0 after the last.
    std::array<std::uint8_t, kPictogramCount> pictograms;
    SignalWord signal;
    std::uint16_t firstStatement, statementCount; // in kLabelStatements
    std::string_view note; // German, for the reader of the label
    std::string_view untilThen; // what holds before a coming entry applies
};

// The label of the compound in slot 1..371; throws std::out_of_range for any
// other slot.
const CompoundLabel &compoundLabel(int slot);

// True for an entry that classifies the compound (own, group or isomer entry).
constexpr bool classifies(const CompoundLabel &label)
{
    return label.entry == LabelEntry::Own || label.entry == LabelEntry::Group
        || label.entry == LabelEntry::IsomerOnly;
}

// The entry applies only from a day after `today` (dates as year, month, day).
constexpr bool isComing(const CompoundLabel &label, LabelDate today)
{
    return classifies(label) && label.appliesFrom.ordinal() > today.ordinal();
}

std::span<const LabelStatement> statementsOf(const CompoundLabel &label);
const GhsStatement &statementOf(const LabelStatement &statement);

// The number of pictograms the label shows.
int pictogramCount(const CompoundLabel &label);

// Carcinogenic, germ cell mutagenic or toxic to reproduction of category 1A or
// 1B: one of H340, H350, H350i or H360 in any of its variants.
bool isCmrCategory1(const CompoundLabel &label);

// The slots of the compounds whose label carries the statement `code`, in
// slot order (a coming label counts: it is the law already).
std::vector<int> compoundsCarrying(std::string_view code);

} // namespace kemora

// The labels, made from data/compound_labels.tsv at build time:
// kCompoundLabels in slot order, and kLabelStatements, their statements.
#include "data/compound_label_table.h" // IWYU pragma: export
