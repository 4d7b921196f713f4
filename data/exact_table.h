// The compiled-in tables are braced lists of records. A std::array initialised
// from a list that is one record short fills the gap with an empty record and
// says nothing; exactly<N>() makes the array only from a list of N records, so
// an edit that loses or adds a record stops the build at the table.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace kemora {

template <std::size_t N, class Record, std::size_t M>
constexpr std::array<Record, N> exactly(Record (&&records)[M])
{
    static_assert(M == N, "the table must hold exactly as many records as its declaration says");
    return std::to_array(std::move(records));
}

} // namespace kemora
