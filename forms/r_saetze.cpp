/*
 * Supplies the R-phrase window's controls, a list box and a closing button, and builds the window
 * as a PhraseWindow given 'R' and kRPhrases.
 */
#include "forms/r_saetze.h"

namespace kemora::forms {

namespace {

// clang-format off
constexpr Control kControls[] = {
    {Kind::ListBox, "List1", -1, 0, 120, 240, 8655, 5520, {}},
    {Kind::Button, "leave", -1, 1, 6720, 5880, 2055, 375, "&verlassen", kStandardFont, Close},
};
// clang-format on

} // namespace

RSaetze::RSaetze(const WindowDescription &description, QWidget *owner)
    : PhraseWindow(description, 'R', kRPhrases, owner)
{
}

std::span<const Control> RSaetze::controls()
{
    return kControls;
}

} // namespace kemora::forms
