// The compound table of the compound window: 374 numbered slots, 1 to 371
// filled from the compiled-in records, 372 to 374 empty.
#pragma once

#include "data/compound_record.h"

#include <array>

namespace kemora {

class CompoundTable {
public:
    // Builds the table from the constants.
    CompoundTable();

    // The record in slot 1..374; throws std::out_of_range for any other slot.
    const CompoundRecord &slot(int number) const;

private:
    std::array<CompoundRecord, kCompoundSlots> slots_ {};
};

} // namespace kemora
