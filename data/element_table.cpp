/*
 * Builds the element table by pairing each element's values with its description, then serves
 * read-only lookups. FillElementTable must run before any lookup, or every field reads as an empty
 * view.
 */
#include "data/element_record.h"

#include <cassert>

namespace kemora {

// The descriptions come in two tables that together cover every element.
static_assert(
    std::tuple_size_v<
        decltype(kElementTexts001to052)> + std::tuple_size_v<decltype(kElementTexts053to118)> == kElementCount);

namespace {
std::array<ElementRecord, kElementCount> table;
}

ElementRecord current_element;

const std::array<ElementRecord, kElementCount> &elementTable()
{
    return table;
}

const ElementRecord &elementRecord(int z)
{
    assert(z >= 1 && z <= kElementCount);
    // When assertions are compiled out, at() still throws std::out_of_range for z outside 1..118.
    return table.at(static_cast<std::size_t>(z - 1));
}

void FillElementTable()
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ElementValues &v = kElementValues[i];
        // Example: i = 52 (atomic number 53) is not below 52, so it takes index 0 of the second
        // array.
        const ElementText &t = i < kElementTexts001to052.size()
            ? kElementTexts001to052[i]
            : kElementTexts053to118[i - kElementTexts001to052.size()];
        table[i] = ElementRecord {v, t};
    }
}

} // namespace kemora
