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

#include <QListWidget>
#include <QPushButton>

#include <span>
#include <stdexcept>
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

enum class Kind { Label, Button, ListBox, TextBox, Picture, Frame };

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
    Cancel = 1u << 9, // the button that Escape presses
    Close = 1u << 10, // the window's close (or OK) button, one per window
};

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
// A caption as a screen reader should say it: "&v&erlassen" is "verlassen".
QString withoutAccessKeys(const QString &caption);

// Creates the controls under `canvas` in table order, which is the stacking
// order (bottom to top); the tab column, not the row order, sets the keyboard
// order. Lines are drawn below every control. An auto-sized caption stays
// within its designed width and ends at least 4 px before the next control on
// its row, in a condensed type where its text needs it.
void build(QWidget *canvas, std::span<const Control> controls);
// Gives a widget made elsewhere the name, font, tooltip and place of its row.
void applyControl(QWidget *widget, const Control &c);
void buildLines(QWidget *canvas, std::span<const Line> lines);

// The frame around a top-level window's client area. Before a window is first
// shown the window system has not told it yet; the frame of a window on the
// screen (the owner's, as a rule) stands in for it.
QMargins frameMargins(const QWidget *window);
// Where a top-level window's frame lies, or will lie once it is shown.
QRect expectedFrame(const QWidget *window);

// Moves a top-level window so that its frame is centred on the available area
// of its screen, and never off it.
void centreOnScreen(QWidget *window);
// Moves a top-level window as little as needed to bring its frame inside the
// available area of its screen (its top-left corner first, if it is larger).
void keepOnScreen(QWidget *window);

// A window's table and its code disagree, or a frame or picture it names does
// not exist: a fault of the program. Thrown while a window is built, never
// through Qt's event loop: the one place in app/ that makes windows catches
// it and ends the program with its message.
class FormFault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
[[noreturn]] void reportFault(const QString &message);

// A window's table names a control that the window's code does not find (or
// finds as another kind of widget).
class MissingControl : public FormFault {
public:
    using FormFault::FormFault;
};

QWidget *findControl(const QWidget *window, std::string_view name, int index);
// The row of a table marked Close, or nullptr if there is none.
const Control *closeControl(std::span<const Control> controls);
[[noreturn]] void reportMissingControl(
    const QWidget *window, std::string_view name, int index, const char *type);

// Binds a form's typed member to the control of this name (and index, for a
// control array) once the controls are built; throws MissingControl, naming
// the window and the control, if there is no such control of type T.
template <class T> T *bindControl(const QWidget *window, std::string_view name, int index = -1)
{
    if (auto *found = qobject_cast<T *>(findControl(window, name, index)))
        return found;
    reportMissingControl(window, name, index, T::staticMetaObject.className());
}

// A list box. A sorted one sorts its entries the way its readers expect:
// alphabetically, case ignored, umlauts with their base letters
// ("Überspannung" among the U's). Lists act on the selection, not on the
// current row: a list that merely gets the focus has chosen nothing, and then
// the first arrow key, Home or End chooses the first (End: the last) entry.
class FormList : public QListWidget {
    Q_OBJECT
public:
    explicit FormList(bool sorted, QWidget *parent = nullptr);
    void setEntries(QStringList entries);
    // The selected entry, or nullptr.
    QListWidgetItem *selectedEntry() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool sorted_;
};

// A push button that Enter presses while it has the focus, as the space bar
// does; a window's default button (About's OK) answers Enter wherever the
// focus is.
class FormButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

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
