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

// One half-reaction: left side, right side and standard potential in volts,
// written as shown (decimal comma). Formulas use Unicode sub- and superscripts.
struct HalfReaction {
    std::string_view left;
    std::string_view right;
    std::string_view potential;
};

inline constexpr int kSeriesRows = 37;
inline constexpr int kSeriesLeftRows = 18; // rows 1-18 form the left table
extern const std::array<HalfReaction, kSeriesRows> kElectrochemicalSeries;

} // namespace kemora
