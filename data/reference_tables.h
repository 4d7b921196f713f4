// The fixed reference tables: hazard (R) and safety (S) phrases, and the
// electrochemical series.
#pragma once

#include <array>
#include <string_view>

namespace kemora {

struct Phrase {
    int number;
    std::string_view text; // German label wording, no closing full stop
};

extern const std::array<Phrase, 64> kRPhrases;
extern const std::array<Phrase, 53> kSPhrases;

// One half-reaction, written as a reduction: the oxidised form with the
// electrons it takes up on the left, the reduced form on the right, and the
// standard potential in volts as shown (decimal comma, two decimals).
// Formulas use Unicode sub- and superscripts.
struct HalfReaction {
    std::string_view left;
    std::string_view right;
    std::string_view potential;
};

inline constexpr int kSeriesRows = 37;
inline constexpr int kSeriesLeftRows = 18; // rows 1-18 form the left table
extern const std::array<HalfReaction, kSeriesRows> kElectrochemicalSeries;
// The arrow between the two sides of every reaction the program writes.
inline constexpr std::string_view kEquilibriumArrow = "⇌";

} // namespace kemora
