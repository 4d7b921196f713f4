/*
 * Implements the widgets that the builder creates, each a Qt widget with changed behaviour: lists
 * that can sort with German collation and let a first arrow key pick an end, text boxes, labels
 * and line edits whose double-click selects a whole number, buttons that Enter presses, pictures
 * rendered from resources and cached, and lines filled as rectangles. Lists, text boxes and
 * buttons draw a focus mark over their own painting; in a scroll area the frame holds its outer
 * part and the viewport the rest, repainted after each scroll. wholeNumberAround is the one
 * number-selection rule shared by the double-click handlers.
 */
#include "forms/form_widgets.h"

#include "forms/form_builder.h"
#include "forms/pictures.h"

#include <QApplication>
#include <QCollator>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace kemora::forms {

FormList::FormList(bool sorted, QWidget *parent)
    : QListWidget(parent)
    , sorted_(sorted)
{
}

void FormList::setEntries(QStringList entries)
{
    if (sorted_) {
        // German collation without case sorts Ä with A rather than after Z, as a plain code-point
        // order would. The stable sort keeps entries that compare equal in their given order.
        QCollator collator(QLocale(QLocale::German, QLocale::Germany));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(entries.begin(), entries.end(),
            [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    }
    // clear() drops every earlier entry and the selection, so a second call replaces the list
    // rather than appending to it.
    clear();
    addItems(entries);
}

QListWidgetItem *FormList::selectedEntry() const
{
    const auto items = selectedItems();
    // With several rows selected, only the first in selectedItems() order is returned. With none
    // selected it returns nullptr, which callers must test.
    return items.isEmpty() ? nullptr : items.front();
}

void FormList::keyPressEvent(QKeyEvent *event)
{
    // With nothing chosen yet, the first move chooses an end of the list
    // instead of the entry after an invisible current row; a heading row
    // that cannot be chosen is passed over.
    auto choosable = [this](int row) { return item(row)->flags() & Qt::ItemIsSelectable; };
    // Only plain keys on a non-empty list with no selection take this path. With a selection, or
    // with Shift or Ctrl held, Qt's own navigation runs.
    if (count() > 0 && selectedItems().isEmpty() && event->modifiers() == Qt::NoModifier) {
        int row = 0;
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Home:
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
            // Walks down past unselectable rows but stops at the last row, so a list made only of
            // headings still gets a current row. With rows 0 and 1 as headings, Down selects row
            // 2.
            while (row < count() - 1 && !choosable(row))
                ++row;
            setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            event->accept();
            return;
        case Qt::Key_End:
            // End starts from the bottom and walks up past headings, stopping at row 0.
            row = count() - 1;
            while (row > 0 && !choosable(row))
                --row;
            setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            event->accept();
            return;
        default:
            break;
        }
    }
    QListWidget::keyPressEvent(event);
}

double contrast(const QColor &a, const QColor &b)
{
    // Each channel is linearised and weighted into a relative luminance, and the ratio of the
    // lighter to the darker, each plus 0.05, runs from 1 for equal colours to 21 for black on
    // white: (1 + 0.05) / (0 + 0.05).
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    auto luminance = [&](const QColor &c) {
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextOn(const QColor &background)
{
    // Ties go to black. On grey 0x808080 the luminance is about 0.216, so black gives about 5.3
    // and white about 3.95, and black is chosen.
    return contrast(Qt::black, background) >= contrast(Qt::white, background) ? QColor(Qt::black)
                                                                              : QColor(Qt::white);
}

void paintFocusMark(
    QPainter &painter, const QRect &r, const QPalette &palette, int width, const QColor &behind)
{
    // A zero or negative width paints nothing. paintViewportMark relies on this when the frame is
    // already as wide as the mark.
    if (width <= 0)
        return;
    // Four filled bands of width w along the inside edges of `at`. They overlap at the corners,
    // which does not matter with one opaque colour.
    auto ring = [&painter](const QRect &at, int w, const QColor &colour) {
        painter.fillRect(QRect(at.left(), at.top(), at.width(), w), colour);
        painter.fillRect(QRect(at.left(), at.bottom() - w + 1, at.width(), w), colour);
        painter.fillRect(QRect(at.left(), at.top(), w, at.height()), colour);
        painter.fillRect(QRect(at.right() - w + 1, at.top(), w, at.height()), colour);
    };
    // The Active highlight is used even in an inactive window, so the mark keeps one colour.
    const QColor mark = palette.color(QPalette::Active, QPalette::Highlight);
    ring(r, width, mark);
    constexpr double kEnough = 3.0;
    // Where the highlight is too close to the colour behind (a ratio below 3), a 1-pixel ring in
    // black or white, whichever reads better there, goes over the mark's outer edge so it still
    // shows.
    if (behind.isValid() && contrast(mark, behind) < kEnough)
        ring(r, 1, readableTextOn(behind));
}

namespace {

// A list or text box paints its frame itself, its viewport the rest of the
// mark inside it; the viewport scrolls its pixels, the mark along its edges
// with them, so it is painted anew after a scroll.
void paintFrameMark(QAbstractScrollArea *area)
{
    QPainter painter(area);
    // A window that paints its own background publishes its colour in this property. Otherwise the
    // palette's Window colour is taken as what lies behind the mark.
    const QVariant painted = area->window()->property(kPaintedBackground);
    const QColor behind
        = painted.isValid() ? painted.value<QColor>() : area->palette().color(QPalette::Window);
    paintFocusMark(
        painter, area->rect(), area->palette(), std::min(area->frameWidth(), kFocusMarkWidth), behind);
}

void paintViewportMark(QAbstractScrollArea *area)
{
    QPainter painter(area->viewport());
    // The viewport carries the part of the mark that the frame is too thin for. With a 1-pixel
    // frame and, say, a 3-pixel mark, the frame holds one band and the viewport the other two. No
    // colour behind is passed here, so no contrast ring is drawn inside.
    paintFocusMark(painter, area->viewport()->rect(), area->palette(), kFocusMarkWidth - area->frameWidth());
}

void markScrolled(QAbstractScrollArea *area)
{
    // A repaint is needed only when the viewport holds part of the mark. Its scrolled pixels would
    // otherwise carry the bands away from its edges.
    if (area->hasFocus() && area->frameWidth() < kFocusMarkWidth)
        area->viewport()->update();
}

} // namespace

bool FormList::event(QEvent *event)
{
    // The list's own Paint events, which draw its frame, come through event(); the mark goes on
    // after the base handler has drawn. The viewport's paint events reach paintEvent instead.
    const bool handled = QListWidget::event(event);
    if (event->type() == QEvent::Paint && hasFocus())
        paintFrameMark(this);
    return handled;
}

void FormList::paintEvent(QPaintEvent *event)
{
    // This runs for the viewport, so its share of the mark is laid over the rows just drawn.
    QListWidget::paintEvent(event);
    if (hasFocus())
        paintViewportMark(this);
}

void FormList::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    markScrolled(this);
}

bool FormTextBox::event(QEvent *event)
{
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint && hasFocus())
        paintFrameMark(this);
    return handled;
}

void FormTextBox::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (hasFocus())
        paintViewportMark(this);
}

void FormTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    // Within the paragraph: the document's positions past its start.
    const QTextBlock block = cursor.block();
    const qsizetype start = block.position();
    // wholeNumberAround works in positions within the paragraph's text, so the document positions
    // are shifted by the block's start and then back again.
    const auto [from, to]
        = wholeNumberAround(block.text(), cursor.selectionStart() - start, cursor.selectionEnd() - start);
    // Setting the start first and then the end with KeepAnchor anchors the selection at the
    // number's start.
    cursor.setPosition(static_cast<int>(start + from));
    cursor.setPosition(static_cast<int>(start + to), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

namespace {

bool isSign(QChar c)
{
    // U+2212 is the typographic minus sign, and it is taken like the ASCII hyphen-minus.
    return c == u'-' || c == u'\u2212';
}

// Selects a number whole where the double-click lands on one; elsewhere the
// line edit selects as it always does.
class NumberSelection final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        // Returning false leaves the event to the line edit. Only a left double-click in a field
        // with normal echo is considered, so password fields keep their own behaviour.
        if (!edit || event->type() != QEvent::MouseButtonDblClick
            || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton
            || edit->echoMode() != QLineEdit::Normal)
            return false;
        const QString text = edit->text();
        const qsizetype at = edit->cursorPositionAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        // The character clicked: the one after the position, or before it at the end.
        const qsizetype on = at < text.size() ? at : at - 1;
        if (on < 0 || !(text.at(on).isDigit() || text.at(on) == u',' || text.at(on) == u'.'))
            return false;
        const auto [from, to] = wholeNumberAround(text, on, on + 1);
        // A lone separator with no digit on both sides comes back with width 1 and is left to Qt;
        // a single digit is still selected.
        if (to - from <= 1 && !text.at(on).isDigit())
            return false;
        edit->setSelection(static_cast<int>(from), static_cast<int>(to - from));
        // Returning true consumes the double-click, so the line edit does not replace this
        // selection with its own word selection.
        return true;
    }
};

} // namespace

// from and to bound a half-open range, and the result is either that range unchanged or one
// widened over the whole number. In "pH 7,87 bei", a click on "8" (5 to 6) reaches the comma at 4
// and the "7" at 3 to the left and the "7" at 6 to the right, giving 3 to 7, "7,87".
std::pair<qsizetype, qsizetype> wholeNumberAround(const QString &text, qsizetype from, qsizetype to)
{
    const auto digit = [&](qsizetype i) { return i >= 0 && i < text.size() && text.at(i).isDigit(); };
    const auto separator = [&](qsizetype i) {
        return i >= 0 && i < text.size() && (text.at(i) == u',' || text.at(i) == u'.');
    };
    bool hasDigit = false;
    for (qsizetype i = from; i < to; ++i)
        hasDigit = hasDigit || digit(i);
    // A separator clicked between two digits belongs to the number too.
    if (!hasDigit && !(to - from == 1 && separator(from) && digit(from - 1) && digit(to)))
        return {from, to};
    // Only digits and single separators between digits: "7,87", "1.000,5".
    const auto numeric
        = [&](qsizetype i) { return digit(i) || (separator(i) && digit(i - 1) && digit(i + 1)); };
    // Any character in the range that is neither a digit nor a separator between digits, such as a
    // letter in a word selection, leaves the range as it was.
    for (qsizetype i = from; i < to; ++i) {
        if (!numeric(i))
            return {from, to};
    }
    // Grows to each side while the next character is still part of a number. A separator is taken
    // only between two digits, so "7," stops before the comma.
    while (numeric(from - 1))
        --from;
    while (numeric(to))
        ++to;
    // A minus sign before it, where it is no hyphen ("2-Aminoethansäure").
    if (from > 0 && isSign(text.at(from - 1))
        && (from == 1 || text.at(from - 2).isSpace() || text.at(from - 2) == u'('))
        --from;
    // The minus is included in "pH -3" and "(-3)", and left out in "C-14".
    return {from, to};
}

void selectNumbersWhole(QLineEdit *edit)
{
    // The filter is a child of the edit, so Qt deletes it along with the edit.
    edit->installEventFilter(new NumberSelection(edit));
}

void FormTextBox::scrollContentsBy(int dx, int dy)
{
    QPlainTextEdit::scrollContentsBy(dx, dy);
    markScrolled(this);
}

void FormList::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // Qt makes the first row current when a list gets the focus; without a
    // selection that row would wear the focus frame as if it were chosen.
    if (selectedItems().isEmpty())
        selectionModel()->clearCurrentIndex();
}

void FormButton::keyPressEvent(QKeyEvent *event)
{
    // Qt lets Enter press only default and auto-default buttons; auto-default
    // ones would also wear the default frame whenever they have the focus.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, which is masked out so it counts as plain. Enter with
    // Shift, Ctrl or Alt goes on to Qt.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        // click() emits clicked() as a mouse click would, so any button with the focus is pressed,
        // not only the default one.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void FormButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    // Inside the button's outline, which a default button already draws
    // in the highlight colour.
    if (hasFocus()) {
        QPainter painter(this);
        // Inset by one pixel to stay inside the outline. No colour behind is given, so no contrast
        // ring is added.
        paintFocusMark(painter, rect().adjusted(1, 1, -1, -1), palette());
    }
}

void FormLabel::mousePressEvent(QMouseEvent *event)
{
    // A value the user can select takes the press for its selection.
    if (textInteractionFlags() & Qt::TextSelectableByMouse)
        QLabel::mousePressEvent(event);
    // The press is accepted in every case, which keeps it from reaching the widget under the
    // label.
    event->accept();
}

void FormLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (textInteractionFlags() & Qt::TextSelectableByMouse)
        QLabel::mouseReleaseEvent(event);
    event->accept();
}

void FormLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (!(textInteractionFlags() & Qt::TextSelectableByMouse) || !hasSelectedText())
        return;
    const qsizetype start = selectionStart();
    // Same widening as in text boxes; the label's selection start and the length of its selected
    // text give the range within text().
    const auto [from, to] = wholeNumberAround(text(), start, start + selectedText().size());
    setSelection(static_cast<int>(from), static_cast<int>(to - from));
}

void tieValueToCaption(QLabel *caption, QLabel *value)
{
    // The buddy makes the caption's access key move the focus to the value. Making the value
    // mouse-selectable lets FormLabel pass presses on to it and widen double-clicks to whole
    // numbers.
    caption->setBuddy(value);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

FormPicture::FormPicture(QWidget *parent)
    : QWidget(parent)
{
}

void FormPicture::setPicture(const QString &resource)
{
    // An empty resource clears the picture. A path that does not exist is a program fault, and
    // reportFault throws FormFault.
    if (!resource.isEmpty() && !QFile::exists(resource))
        reportFault(QStringLiteral("Kemora: window \"%1\" has no picture %2 for its control \"%3\"")
                        .arg(window()->objectName(), resource, objectName()));
    resource_ = resource;
    // Dropping the cached pixmap makes the next paint render the new picture.
    rendered_ = QPixmap();
    update();
}

void FormPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect area = rect();
    if (bordered_) {
        QStyleOptionFrame option;
        option.initFrom(this);
        option.rect = rect();
        option.lineWidth = 2;
        option.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
        // The sunken frame takes 2 pixels on each side, so a 100×60 box leaves 96×56 for the
        // picture.
        area = rect().adjusted(2, 2, -2, -2);
    }
    if (resource_.isEmpty())
        return;
    // The picture is rendered again only when the drawing area or the device pixel ratio differs
    // from the cached pixmap's, as after a resize or a move to a screen with another scale.
    if (rendered_.isNull() || rendered_.deviceIndependentSize().toSize() != area.size()
        || rendered_.devicePixelRatio() != devicePixelRatioF())
        rendered_ = picturePixmap(resource_, area.size(), devicePixelRatioF());
    painter.drawPixmap(area.topLeft(), rendered_);
}

void FormPicture::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Every press is accepted so that none reaches the parent, but only the left button emits
    // clicked().
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

FormLine::FormLine(const Line &line, QWidget *parent)
    : QWidget(parent)
    , line_(px(line.x1), px(line.y1), px(line.x2), px(line.y2))
    , role_(line.color)
    , width_(line.width)
{
    setObjectName(qs(line.name));
    if (line.index >= 0)
        setProperty("index", line.index);
    // Presses pass through the line to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    // The widget covers the line's bounding box; a line of width w covers the
    // pixel rows (or columns) from its coordinate to coordinate + w - 1.
    const QRect box = QRect(line_.p1(), line_.p2()).normalized();
    // The box grows by w - 1 to the right and downwards, so either orientation fits. A line from
    // (10,20) to (50,20) of width 2 gets a box of 42 by 2 at (10,20).
    setGeometry(box.adjusted(0, 0, width_ - 1, width_ - 1));
}

QColor FormLine::color() const
{
    switch (role_) {
    case LineColor::WindowText:
        return palette().color(QPalette::WindowText);
    case LineColor::WindowBackground:
        // The window-background colour is taken from the palette's Base role.
        return palette().color(QPalette::Base);
    case LineColor::Grey:
        return QColor(0x80, 0x80, 0x80);
    case LineColor::White:
        return QColor(0xff, 0xff, 0xff);
    }
    return Qt::black;
}

void FormLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPoint origin = pos();
    // The line's points are in the parent's coordinates. Subtracting pos() moves them into the
    // widget, whose top-left is the box's corner.
    const QRect span = QRect(line_.p1() - origin, line_.p2() - origin).normalized();
    // Axis-parallel lines are filled as rectangles so they stay whole device-
    // independent pixels wide, crisp at any scale.
    if (line_.y1() == line_.y2())
        painter.fillRect(QRect(span.left(), span.top(), span.width(), width_), color());
    else
        painter.fillRect(QRect(span.left(), span.top(), width_, span.height()), color());
}

TabStopDelegate::TabStopDelegate(QObject *parent, std::vector<int> stops, QString widestKey)
    : QStyledItemDelegate(parent)
    , stops_(std::move(stops))
    , widestKey_(std::move(widestKey))
{
}

int TabStopDelegate::defaultDistance(const QFontMetrics &metrics) const
{
    const int average = metrics.averageCharWidth();
    // Without explicit stops, the tab distance is the larger of eight average characters and the
    // widest key plus two, so the next column never starts inside a key. With an average of 6 px
    // and a 70-pixel key that gives 82 px.
    return std::max(8 * average, metrics.horizontalAdvance(widestKey_) + 2 * average);
}

QTextOption TabStopDelegate::layout(const QFont &font) const
{
    QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setWrapMode(QTextOption::NoWrap);
    if (stops_.empty()) {
        layout.setTabStopDistance(defaultDistance(QFontMetrics(font)));
    } else {
        QList<QTextOption::Tab> tabs;
        for (int stop : stops_)
            tabs << QTextOption::Tab(stop, QTextOption::LeftTab);
        layout.setTabs(tabs);
    }
    return layout;
}

void TabStopDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // Clearing the text lets the style paint only the background, selection and focus. The text is
    // then drawn afterwards with its tabs laid out.
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(2, 0, 0, 0);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(
        QPalette::Active, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(area, text, layout(opt.font));
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QFontMetrics metrics(option.font);
    // The tab array ends with a zero.
    std::vector<int> stops = stops_;
    // QFontMetricsF::size reads the stops as a zero-terminated array, so a copy gets the 0 and
    // stops_ stays unchanged. With no stops, a fixed tab distance is passed and the array pointer
    // is null.
    stops.push_back(0);
    const QSizeF text
        = QFontMetricsF(option.font)
              .size(Qt::TextSingleLine | Qt::TextExpandTabs, index.data().toString(),
                  stops_.empty() ? defaultDistance(metrics) : 0, stops_.empty() ? nullptr : stops.data());
    // Only the width is replaced: the expanded text plus 10 px. The height stays as the base
    // delegate computed it.
    size.setWidth(qRound(text.width()) + 10);
    return size;
}

} // namespace kemora::forms
