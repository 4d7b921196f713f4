// The widgets the builder makes beyond Qt's own: list, button, label,
// picture and line with the behaviour the windows share.
#pragma once

#include "forms/form_table.h"

#include <QLabel>
#include <QLine>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QWidget>

#include <utility>
#include <vector>

class QLineEdit;
class QPainter;

namespace kemora::forms {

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
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool sorted_;
};

// A multi-line text box that wears the focus mark, as a list does.
class FormTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// A double-click selects a word, and a number with a decimal comma or point
// ("7,87", "-0.5") is one word, where Qt would stop at the comma. Given the
// word Qt chose, [from, to) in `text`, the stretch of the whole number it is
// part of; the word itself if it holds no digit.
std::pair<qsizetype, qsizetype> wholeNumberAround(const QString &text, qsizetype from, qsizetype to);
// A line edit whose double-click selects such a number whole.
void selectNumbersWhole(QLineEdit *edit);

// The focus mark of the program's buttons, lists and text boxes: a frame two pixels wide
// in the palette's highlight colour (dark blue), which stands out from the
// light grey and light blue around it and from the white of a list. The
// style's own mark is a one-pixel tint that only shows after the Tab key.
// Paints it along the inside of `r`, `width` pixels wide. Where it meets
// `behind` (the colour around the widget, if given) and the dark blue would
// not stand out from it (the blue window), its outer pixel is white or black.
inline constexpr int kFocusMarkWidth = 2;
void paintFocusMark(QPainter &painter, const QRect &r, const QPalette &palette, int width = kFocusMarkWidth,
    const QColor &behind = {});

// The WCAG contrast of two colours, from their relative luminances.
double contrast(const QColor &a, const QColor &b);
// The colour, black or white, that reads better on `background`.
QColor readableTextOn(const QColor &background);

// The colour a window paints behind its controls, if it paints its own.
inline constexpr char kPaintedBackground[] = "paintedBackground";

// Draws list entries with their TABs expanded. Without stops of its own, to
// the list box's default tab stops: every 32 dialog units, that is eight
// average character widths, or farther apart where the widest key before the
// first TAB ("P303+P361+P353") needs more room. With stops (pixels from the
// text's left edge), to those, for columns that the default pitch would
// misalign. Rows that cannot be chosen (headings) read as plainly as the rest.
class TabStopDelegate final : public QStyledItemDelegate {
public:
    explicit TabStopDelegate(QObject *parent, std::vector<int> stops = {}, QString widestKey = {});

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QTextOption layout(const QFont &font) const;
    int defaultDistance(const QFontMetrics &metrics) const;

    std::vector<int> stops_;
    QString widestKey_;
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
    void paintEvent(QPaintEvent *event) override;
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
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// Ties a value label to the caption before it, for a screen reader (the
// caption labels the value, the value is labelled by the caption), and lets
// the user select the value with the mouse and copy it.
void tieValueToCaption(QLabel *caption, QLabel *value);

// The captions and values of a panel as one text to be read out, rows
// without a caption left out: "Element: Eisen. Symbol: Fe. …".
template <class Rows> QString spokenValues(const Rows &rows)
{
    QString spoken;
    for (const auto &[caption, value] : rows) {
        QString c = caption->text().trimmed();
        if (c.isEmpty())
            continue;
        if (!c.endsWith(QLatin1Char(':')))
            c += QLatin1Char(':');
        if (!spoken.isEmpty())
            spoken += QLatin1Char(' ');
        spoken += c + QLatin1Char(' ') + value->text().simplified() + QLatin1Char('.');
    }
    return spoken;
}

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
