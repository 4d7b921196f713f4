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
#include <QLineEdit>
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

Qt::Alignment alignmentFor(Flags flags)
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

QWidget *makeWidget(const Control &c, QWidget *parent, const CustomControl &custom)
{
    switch (c.kind) {
    case Kind::Custom:
        if (!custom)
            reportFault(QStringLiteral("Kemora: window \"%1\" makes no control \"%2\" of its own")
                            .arg(parent->window()->objectName(), qs(c.name)));
        return custom(c, parent);
    case Kind::Label:
        return makeLabel(c, parent);
    case Kind::Button: {
        auto *button = new FormButton(qs(c.text), parent);
        button->setAutoDefault(false);
        button->setDefault(c.flags & Default);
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
        auto *edit = new FormTextBox(qs(c.text), parent);
        edit->setReadOnly(c.flags & ReadOnly);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setLineWrapMode(c.flags & WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        edit->setTabChangesFocus(true);
        if (c.flags & ReadOnly)
            edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        edit->setFocusPolicy(Qt::StrongFocus);
        return edit;
    }
    case Kind::Edit: {
        auto *edit = new QLineEdit(qs(c.text), parent);
        edit->setReadOnly(c.flags & ReadOnly);
        edit->setAlignment(
            c.flags & AlignRight ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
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

void build(QWidget *canvas, std::span<const Control> controls, const CustomControl &custom)
{
    std::vector<std::pair<int, QWidget *>> keyboardOrder;
    for (const Control &c : controls) {
        QWidget *w = makeWidget(c, parentFor(canvas, c), custom);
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

} // namespace kemora::forms
