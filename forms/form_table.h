// The types of a window's tables: its controls and its lines, in twips as
// drawn in the designer. A table is a constexpr array of these, one row per
// control; the builder (form_builder.h) turns it into widgets. Twips become
// device-independent pixels through px() (15 twips = 1 px at 96 dpi), so Qt
// scales the windows on high-DPI screens.
#pragma once

#include <QFlags>
#include <QString>

#include <string_view>

namespace kemora::forms {

constexpr int px(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

inline QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// TextBox: a multi-line text box; Edit: a single-line field for a value the
// user types. Custom: a control that the window makes itself
// (FormWindow::makeCustomControl), placed, named and stacked by its row like
// every other.
enum class Kind { Label, Button, ListBox, TextBox, Edit, Picture, Frame, Custom };

// Settings beyond position and caption, combined with |.
enum Flag : unsigned {
    NoFlags = 0,
    AutoSize = 1u << 0, // the label sizes itself to its text
    AlignRight = 1u << 1, // right-aligned; an auto-sized label keeps its right edge
    AlignCenter = 1u << 2,
    WordWrap = 1u << 3, // label or text box that breaks its lines at its width
    ReadOnly = 1u << 4, // text box the user cannot change
    Sorted = 1u << 5, // list box that sorts its entries
    NoFocus = 1u << 6,
    Bordered = 1u << 7, // picture box with the standard sunken border
    Default = 1u << 8, // the button that Enter presses wherever the focus is
    Close = 1u << 10, // the window's close (or OK) button, one per window; Escape presses it
};
Q_DECLARE_FLAGS(Flags, Flag)
Q_DECLARE_OPERATORS_FOR_FLAGS(Flags)

// The tab column of a control that takes no part in the keyboard order.
inline constexpr int kNoTab = -1;

struct Font {
    std::string_view family; // empty: the window's standard dialog font
    double points = 0;
    bool bold = false;
};

inline constexpr Font kStandardFont {};
inline constexpr Font arial(double pt, bool bold = false)
{
    return {"Arial", pt, bold};
}
inline constexpr Font times(double pt, bool bold = false)
{
    return {"Times New Roman", pt, bold};
}
inline constexpr Font sansSerif(double pt, bool bold = false)
{
    return {"MS Sans Serif", pt, bold};
}

struct Control {
    Kind kind;
    std::string_view name;
    int index; // member of a control array, or -1
    int tab; // place in the keyboard order (ascending), or kNoTab
    int left, top, width, height;
    std::string_view text;
    Font font = kStandardFont;
    Flags flags = NoFlags;
    std::string_view tooltip = {};
    std::string_view parent = {}; // name of the containing frame, empty for the window
};

// Colours of a line: a fixed RGB value or a role of the palette.
enum class LineColor { WindowText, WindowBackground, Grey, White };

struct Line {
    std::string_view name;
    int index;
    int x1, y1, x2, y2;
    LineColor color = LineColor::WindowText;
    int width = 1;
};

} // namespace kemora::forms
