/*
 * Gives the S-phrase window its list and close button, and hands the letter 'S' and kSPhrases to
 * the shared PhraseWindow base.
 */
#include "forms/S_saetze.h"

namespace kemora::forms {

namespace {

// clang-format off
constexpr Control kControls[] = {
    {Kind::ListBox, "List1", -1, 0, 120, 240, 11295, 5520, {}},
    {Kind::Button, "leave", -1, 1, 9360, 5880, 2055, 375, "&verlassen", kStandardFont, Close},
};
// clang-format on

} // namespace

SSaetze::SSaetze(const WindowDescription &description, QWidget *owner)
    : PhraseWindow(description, 'S', kSPhrases, owner)
{
}

std::span<const Control> SSaetze::controls()
{
    return kControls;
}

} // namespace kemora::forms
