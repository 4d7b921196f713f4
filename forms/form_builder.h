// The one builder that turns a window's table of controls into widgets.
// Every window describes its layout as a constexpr table in twips, as drawn
// in the designer; the builder converts twips to device-independent pixels
// (15 twips = 1 px at 96 dpi), so Qt scales the windows on high-DPI screens.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <span>
#include <string_view>

class QListWidget;
class QListWidgetItem;

namespace kemora::forms {

constexpr int px(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

inline QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

enum class Kind { Label, Button, ListBox, TextBox, Picture, Frame };

// Settings beyond position and caption, combined with |.
enum Flag : unsigned {
    NoFlags = 0,
    AutoSize = 1u << 0, // the label sizes itself to its text
    AlignRight = 1u << 1, // right-aligned; an auto-sized label keeps its right edge
    AlignCenter = 1u << 2,
    WordWrap = 1u << 3,
    ReadOnly = 1u << 4, // text box the user cannot change
    Sorted = 1u << 5, // list box that sorts its entries
    NoFocus = 1u << 6,
    Bordered = 1u << 7, // picture box with the standard sunken border
};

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
    int left, top, width, height;
    std::string_view text;
    Font font = kStandardFont;
    unsigned flags = NoFlags;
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

QFont fontFor(const Font &font);

// Creates the controls under `canvas` in table order (which is the stacking
// order, bottom to top) and returns nothing: windows find their controls by
// objectName. Lines are drawn below every control. An auto-sized caption stays
// within its designed width and ends at least 4 px before the next control on
// its row, in a condensed type where its text needs it.
void build(QWidget *canvas, std::span<const Control> controls);
// Gives a widget made elsewhere the name, font, tooltip and place of its row.
void applyControl(QWidget *widget, const Control &c);
// Fills a sorted list box: alphabetical, case ignored, umlauts with their
// base letters ("Überspannung" among the U's).
void fillSorted(QListWidget *list, QStringList entries);
// The selected entry of a list box, or nullptr. Lists act on selection, not on
// the current row: a list that merely gets the focus has chosen nothing.
QListWidgetItem *selectedEntry(const QListWidget *list);
void buildLines(QWidget *canvas, std::span<const Line> lines);

// Moves a top-level window so that its frame is centred on its screen.
void centreOnScreen(QWidget *window);

// Finds a control of the window by objectName (and index for control arrays).
template <class T> T *control(const QWidget *window, const char *name, int index = -1)
{
    const auto found = window->findChildren<T *>(QString::fromLatin1(name));
    for (T *w : found) {
        if (index < 0 || w->property("index").toInt() == index)
            return w;
    }
    return nullptr;
}

// A label that takes clicks without passing them on, as a label on the
// window does: it has no behaviour of its own and does not trigger its parent's.
class FormLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A picture control: paints an SVG resource scaled to its rectangle, sharp at
// every device pixel ratio. Emits clicked().
class FormPicture : public QWidget {
    Q_OBJECT
public:
    explicit FormPicture(QWidget *parent = nullptr);
    void setPicture(const QString &resource);
    QString picture() const { return resource_; }
    void setBordered(bool bordered) { bordered_ = bordered; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString resource_;
    bool bordered_ = false;
    QPixmap rendered_; // the picture at the size and pixel ratio last painted
};

// A straight line drawn on the window background, below the controls.
class FormLine : public QWidget {
    Q_OBJECT
public:
    FormLine(const Line &line, QWidget *parent);
    QLine line() const { return line_; }
    QColor color() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLine line_;
    LineColor role_;
    int width_;
};

} // namespace kemora::forms
