/*
 * Copies the three compiled-in arrays into one slot array in slot order and looks records up by
 * 1-based slot number; slots after the copied ones keep empty fields.
 */
#include "data/compound_table.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kemora {

// The three tables fill slots 1 to 371, one after the other.
static_assert(
    std::tuple_size_v<
        decltype(kCompounds001to118)> + std::tuple_size_v<decltype(kCompounds119to182)> + std::tuple_size_v<decltype(kCompounds183to371)> == kCompoundCount);

CompoundTable::CompoundTable()
{
    auto out = slots_.begin();
    // Each copy returns the end of what it wrote, so the next array continues from there.
    out = std::copy(kCompounds001to118.begin(), kCompounds001to118.end(), out);
    out = std::copy(kCompounds119to182.begin(), kCompounds119to182.end(), out);
    std::copy(kCompounds183to371.begin(), kCompounds183to371.end(), out);
}

const CompoundRecord &CompoundTable::slot(int number) const
{
    if (number < 1 || number > kCompoundSlots)
        throw std::out_of_range("compound slot " + std::to_string(number));
    // Slot 119, for example, reads index 118, the first record of the second array.
    return slots_[static_cast<std::size_t>(number - 1)];
}

} // namespace kemora
