// The glossary ("Textdatenbank") and help texts. An explanation is stored in
// parts that are shown joined with nothing in between.
#pragma once

#include <array>
#include <string_view>

namespace kemora {

struct GlossaryEntry {
    std::string_view word;
    std::string_view text1;
    std::string_view text2;
    std::string_view text3;
};

inline constexpr int kGlossaryTerms = 40;
inline constexpr int kGlossarySlots = 100;
extern const std::array<GlossaryEntry, kGlossaryTerms> kGlossaryEntries;

struct HelpTopic {
    std::string_view title;
    std::string_view text1;
    std::string_view text2;
};

inline constexpr int kHelpTopics = 8;
inline constexpr int kHelpSlots = 30;
extern const std::array<HelpTopic, kHelpTopics> kHelpTopicTable;

} // namespace kemora
