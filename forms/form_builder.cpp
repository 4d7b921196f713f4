#include "forms/form_builder.h"

#include "forms/pictures.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QCollator>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionFrame>

namespace kemora::forms {

QFont fontFor(const Font &font)
{
    if (font.family.empty())
        return QFont();
    QFont f(qs(font.family));
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    return f;
}

namespace {

// The least visible gap between a caption and the value to its right.
constexpr int kCaptionGap = 4;
// Type condensed further than this is hard to read.
constexpr int kMinimumStretch = 80;

QWidget *parentFor(QWidget *canvas, const Control &c)
{
    if (c.parent.empty())
        return canvas;
    auto *frame = canvas->findChild<QWidget *>(qs(c.parent));
    if (!frame)
        reportFault(QStringLiteral("Kemora: window \"%1\" has no frame \"%2\" for its control \"%3\"")
                        .arg(canvas->window()->objectName(), qs(c.parent), qs(c.name)));
    return frame;
}

Qt::Alignment alignmentFor(unsigned flags)
{
    if (flags & AlignRight)
        return Qt::AlignRight | Qt::AlignTop;
    if (flags & AlignCenter)
        return Qt::AlignHCenter | Qt::AlignTop;
    return Qt::AlignLeft | Qt::AlignTop;
}

QWidget *makeLabel(const Control &c, QWidget *parent)
{
    auto *label = new FormLabel(qs(c.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignmentFor(c.flags));
    label->setWordWrap(c.flags & WordWrap);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QWidget *makeWidget(const Control &c, QWidget *parent)
{
    switch (c.kind) {
    case Kind::Label:
        return makeLabel(c, parent);
    case Kind::Button: {
        auto *button = new FormButton(qs(c.text), parent);
        button->setAutoDefault(false);
        button->setDefault(c.flags & Default);
        button->setProperty("cancelButton", bool(c.flags & Cancel));
        // A screen reader says the caption, not its access-key markers.
        button->setAccessibleName(withoutAccessKeys(qs(c.text)));
        return button;
    }
    case Kind::ListBox: {
        auto *list = new FormList(c.flags & Sorted, parent);
        list->setUniformItemSizes(true);
        return list;
    }
    case Kind::TextBox: {
        auto *edit = new QPlainTextEdit(qs(c.text), parent);
        edit->setReadOnly(c.flags & ReadOnly);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setLineWrapMode(c.flags & WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        edit->setTabChangesFocus(true);
        if (c.flags & ReadOnly)
            edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        edit->setFocusPolicy(Qt::StrongFocus);
        return edit;
    }
    case Kind::Picture: {
        auto *picture = new FormPicture(parent);
        picture->setBordered(c.flags & Bordered);
        return picture;
    }
    case Kind::Frame: {
        auto *frame = new QFrame(parent);
        frame->setFrameShape(QFrame::NoFrame);
        return frame;
    }
    }
    return nullptr;
}

// The nearest control to the right of `c` that shares its row: same parent,
// and their designed rectangles overlap vertically.
const Control *nextOnRow(std::span<const Control> controls, const Control &c)
{
    const Control *next = nullptr;
    for (const Control &other : controls) {
        if (&other == &c || other.parent != c.parent || other.left <= c.left)
            continue;
        if (other.top >= c.top + c.height || c.top >= other.top + other.height)
            continue;
        if (!next || other.left < next->left)
            next = &other;
    }
    return next;
}

// An auto-sized label hugs its text, within its designed width; a left-aligned
// caption with a value to its right on the same row also ends at least
// kCaptionGap pixels before that value. The windows were laid out for fonts
// whose hinted widths run a few pixels narrower than the metric-compatible ones
// installed here, so a caption that would overrun is set in a slightly
// condensed type instead, and the values stay where they are.
void fitCaption(QLabel *label, const Control &c, const Control *next)
{
    const bool leftAligned = !(c.flags & (AlignRight | AlignCenter));
    int room = px(c.width);
    if (leftAligned && next)
        room = std::min(room, px(next->left) - kCaptionGap - px(c.left));
    // Trailing blanks take room but show nothing.
    QString visible = qs(c.text);
    while (visible.endsWith(QLatin1Char(' ')))
        visible.chop(1);
    const int textWidth = label->fontMetrics().horizontalAdvance(visible);
    if (textWidth > room && room > 0) {
        QFont condensed = label->font();
        int stretch = std::max(kMinimumStretch, 100 * room / textWidth);
        // Hinting does not scale the advance exactly with the stretch.
        for (;; --stretch) {
            condensed.setStretch(stretch);
            if (stretch == kMinimumStretch || QFontMetrics(condensed).horizontalAdvance(visible) <= room)
                break;
        }
        label->setFont(condensed);
    }
    // Right-aligned labels keep their right edge.
    const int right = label->geometry().right();
    label->adjustSize();
    if (c.flags & AlignRight)
        label->move(right - label->width() + 1, label->y());
    // Its trailing blanks may not reach under the value either, also when the
    // window later sizes the caption to its text again.
    if (leftAligned && next)
        label->setMaximumWidth(std::max(room, 0));
}

} // namespace

void applyControl(QWidget *w, const Control &c)
{
    w->setObjectName(qs(c.name));
    if (c.index >= 0)
        w->setProperty("index", c.index);
    if (!c.font.family.empty())
        w->setFont(fontFor(c.font));
    if (!c.tooltip.empty())
        w->setToolTip(qs(c.tooltip));
    if (c.flags & NoFocus)
        w->setFocusPolicy(Qt::NoFocus);
    w->setGeometry(px(c.left), px(c.top), px(c.width), px(c.height));
}

FormList::FormList(bool sorted, QWidget *parent)
    : QListWidget(parent)
    , sorted_(sorted)
{
}

void FormList::setEntries(QStringList entries)
{
    if (sorted_) {
        QCollator collator(QLocale(QLocale::German, QLocale::Germany));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(entries.begin(), entries.end(),
            [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    }
    clear();
    addItems(entries);
}

QListWidgetItem *FormList::selectedEntry() const
{
    const auto items = selectedItems();
    return items.isEmpty() ? nullptr : items.front();
}

void FormList::keyPressEvent(QKeyEvent *event)
{
    // With nothing chosen yet, the first move chooses an end of the list
    // instead of the entry after an invisible current row.
    if (count() > 0 && selectedItems().isEmpty() && event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Home:
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
            setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
            event->accept();
            return;
        case Qt::Key_End:
            setCurrentRow(count() - 1, QItemSelectionModel::ClearAndSelect);
            event->accept();
            return;
        default:
            break;
        }
    }
    QListWidget::keyPressEvent(event);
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
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QString withoutAccessKeys(const QString &caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                plain += caption.at(++i);
            continue;
        }
        plain += caption.at(i);
    }
    return plain;
}

namespace {

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins marginsAround(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
        frame.bottom() - client.bottom()};
}

} // namespace

QMargins frameMargins(const QWidget *window)
{
    const QMargins own = marginsAround(window);
    if (!own.isNull() || window->isVisible() || (window->windowFlags() & Qt::FramelessWindowHint))
        return own;
    // Not shown yet: the window system has not told the frame. A framed
    // window on the screen, the owner first, has the frame it will get.
    QWidgetList candidates = QApplication::topLevelWidgets();
    if (const QWidget *owner = window->parentWidget())
        candidates.prepend(owner->window());
    for (const QWidget *other : candidates) {
        if (other != window && other->isVisible() && !(other->windowFlags() & Qt::FramelessWindowHint)) {
            const QMargins margins = marginsAround(other);
            if (!margins.isNull())
                return margins;
        }
    }
    return {};
}

QRect expectedFrame(const QWidget *window)
{
    // pos() is where the frame goes, also for a window that is not shown yet;
    // frameGeometry() of such a window may still hold its earlier place.
    const QMargins m = frameMargins(window);
    return {window->pos(), window->size().grownBy(m)};
}

void centreOnScreen(QWidget *window)
{
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    QRect frame = expectedFrame(window);
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
    keepOnScreen(window);
}

void keepOnScreen(QWidget *window)
{
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    const QRect frame = expectedFrame(window);
    QPoint topLeft = frame.topLeft();
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - frame.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - frame.height())));
    if (topLeft != frame.topLeft())
        window->move(topLeft);
}

QWidget *findControl(const QWidget *window, std::string_view name, int index)
{
    const auto found = window->findChildren<QWidget *>(qs(name));
    for (QWidget *w : found) {
        if (index < 0 || w->property("index").toInt() == index)
            return w;
    }
    return nullptr;
}

const Control *closeControl(std::span<const Control> controls)
{
    const auto found
        = std::find_if(controls.begin(), controls.end(), [](const Control &c) { return c.flags & Close; });
    return found == controls.end() ? nullptr : &*found;
}

void reportFault(const QString &message)
{
    throw FormFault(message.toStdString());
}

void reportMissingControl(const QWidget *window, std::string_view name, int index, const char *type)
{
    QString control = qs(name);
    if (index >= 0)
        control += QStringLiteral("(%1)").arg(index);
    const QString message = QStringLiteral("Kemora: window \"%1\" has no control \"%2\" of type %3")
                                .arg(window->objectName(), control, QLatin1String(type));
    throw MissingControl(message.toStdString());
}

void build(QWidget *canvas, std::span<const Control> controls)
{
    std::vector<std::pair<int, QWidget *>> keyboardOrder;
    for (const Control &c : controls) {
        QWidget *w = makeWidget(c, parentFor(canvas, c));
        applyControl(w, c);
        if (c.tab != kNoTab && w->focusPolicy() != Qt::NoFocus)
            keyboardOrder.emplace_back(c.tab, w);
        if (c.kind == Kind::Label && (c.flags & AutoSize))
            fitCaption(static_cast<QLabel *>(w), c, nextOnRow(controls, c));
        w->show();
    }
    std::stable_sort(keyboardOrder.begin(), keyboardOrder.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < keyboardOrder.size(); ++i)
        QWidget::setTabOrder(keyboardOrder[i - 1].second, keyboardOrder[i].second);
}

void buildLines(QWidget *canvas, std::span<const Line> lines)
{
    // Lines lie on the window background, below every control; of two lines
    // on the same spot the one listed first is drawn on top.
    for (const Line &l : lines) {
        auto *line = new FormLine(l, canvas);
        line->lower();
        line->show();
    }
}

void FormLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void FormLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

FormPicture::FormPicture(QWidget *parent)
    : QWidget(parent)
{
}

void FormPicture::setPicture(const QString &resource)
{
    if (!resource.isEmpty() && !QFile::exists(resource))
        reportFault(QStringLiteral("Kemora: window \"%1\" has no picture %2 for its control \"%3\"")
                        .arg(window()->objectName(), resource, objectName()));
    resource_ = resource;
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
        area = rect().adjusted(2, 2, -2, -2);
    }
    if (resource_.isEmpty())
        return;
    if (rendered_.isNull() || rendered_.deviceIndependentSize().toSize() != area.size()
        || rendered_.devicePixelRatio() != devicePixelRatioF())
        rendered_ = picturePixmap(resource_, area.size(), devicePixelRatioF());
    painter.drawPixmap(area.topLeft(), rendered_);
}

void FormPicture::mousePressEvent(QMouseEvent *event)
{
    event->accept();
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
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    // The widget covers the line's bounding box; a line of width w covers the
    // pixel rows (or columns) from its coordinate to coordinate + w - 1.
    const QRect box = QRect(line_.p1(), line_.p2()).normalized();
    setGeometry(box.adjusted(0, 0, width_ - 1, width_ - 1));
}

QColor FormLine::color() const
{
    switch (role_) {
    case LineColor::WindowText:
        return palette().color(QPalette::WindowText);
    case LineColor::WindowBackground:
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
    const QRect span = QRect(line_.p1() - origin, line_.p2() - origin).normalized();
    // Axis-parallel lines are filled as rectangles so they stay whole device-
    // independent pixels wide, crisp at any scale.
    if (line_.y1() == line_.y2())
        painter.fillRect(QRect(span.left(), span.top(), span.width(), width_), color());
    else
        painter.fillRect(QRect(span.left(), span.top(), width_, span.height()), color());
}

} // namespace kemora::forms
