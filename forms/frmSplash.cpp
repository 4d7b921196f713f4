#include "forms/frmSplash.h"

#include "data/element_record.h"
#include "data/version.h"
#include "forms/form_builder.h"
#include "forms/pictures.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kemora::forms {

namespace {

constexpr int kClientWidth = 7380;
constexpr int kClientHeight = 4245;

// Table order is the stacking order, bottom to top. The handwritten
// equations of the background keep clear of the small texts: the sheet sits
// high enough for the prompt to fit below its last line, and the platform
// and the version stand right of the title, above the end of the fourth line.
// clang-format off
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kControls[] = {
    {Kind::Frame, "Frame1", -1, -1, 150, 60, 7080, 4050, {}},
    {Kind::Picture, "imgLogo", -1, -1, -240, -60, 7335, 4185, {}, kStandardFont, NoFlags, {}, "Frame1"},
    {Kind::Label, "lblProductName", -1, -1, 2400, 1200, 3870, 840, "Kemora", arial(36, true), AutoSize, {}, "Frame1"},
    {Kind::Label, "lblPlatform", -1, -1, 4965, 1935, 1890, 360, "für " KEMORA_PLATFORM, arial(15.75, true), AutoSize | AlignRight, {}, "Frame1"},
    {Kind::Label, "lblVersion", -1, -1, 5970, 2295, 885, 285, "Version", arial(12, true), AutoSize | AlignRight, {}, "Frame1"},
    {Kind::Label, "Label1", -1, -1, 1680, 3720, 3690, 270, "... beliebige Taste zum Fortfahren...", arial(11.25, true), AutoSize, {}, "Frame1"},
    {Kind::Picture, "Image1", -1, -1, 0, 840, 3000, 2715, {}, kStandardFont, NoFlags, {}, "Frame1"},
};
// clang-format on

// The splash is a window of its own to a screen reader, as the main window
// is, not a pane inside something else: the reader announces it by its name.
QAccessibleInterface *splashAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(SplashForm::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

SplashForm::SplashForm()
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(splashAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("frmSplash"));
    // No title bar and no taskbar entry.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(px(kClientWidth), px(kClientHeight));
    setFocusPolicy(Qt::StrongFocus);

    build(this, kControls);
    auto *logo = bindControl<FormPicture>(this, "imgLogo");
    logo->setPicture(QLatin1String(picture::splashLogo));
    logo->setAccessibleName(QStringLiteral("Handschriftliche Reaktionsgleichungen"));
    auto *molecules = bindControl<FormPicture>(this, "Image1");
    molecules->setPicture(QLatin1String(picture::splashMolecules));
    molecules->setAccessibleName(QStringLiteral("Kugel-Stab-Modelle von Ethan und Ethen"));
    // A screen reader announces the window by the product's name and says
    // what it waits for.
    setAccessibleName(QStringLiteral("Kemora"));
    setAccessibleDescription(bindControl<QLabel>(this, "Label1")->text());

    version_ = bindControl<QLabel>(this, "lblVersion");
    // No control takes the focus, so every key reaches the window; a click
    // anywhere (a picture, a label, the frame or the margin) goes on, as a
    // key does.
    for (QWidget *w : findChildren<QWidget *>()) {
        w->setFocusPolicy(Qt::NoFocus);
        w->installEventFilter(this);
    }
}

void SplashForm::load()
{
    const int right = version_->geometry().right();
    version_->setText(qs(versionText()));
    version_->adjustSize();
    version_->move(right - version_->width() + 1, version_->y());
    FillElementTable();

    centreOnScreen(this);
}

namespace {

// Whether a key press types a character, as the splash counts them: a
// printable character, or Enter or Escape; not Tab, Backspace or Delete, and
// nothing held with Ctrl or Alt, which are commands, not typing. Ctrl and Alt
// together are how some keyboards report AltGr, which types "@" or "€".
bool typesCharacter(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers held
        = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool altGr = held == (Qt::ControlModifier | Qt::AltModifier);
    if (held != Qt::NoModifier && !altGr)
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return !altGr;
    default:
        break;
    }
    const QString text = event->text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

} // namespace

void SplashForm::keyPressEvent(QKeyEvent *event)
{
    if (typesCharacter(event)) {
        event->accept();
        emit dismissed();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SplashForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit dismissed();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SplashForm::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit dismissed();
        return;
    }
    QWidget::mousePressEvent(event);
}

void SplashForm::paintEvent(QPaintEvent *)
{
    // The fixed dialog border around the client area: the classic raised
    // edge, light and black outside, midlight and dark grey inside. Each line
    // is filled as a rectangle, so it stays one whole device-independent pixel
    // wide at any scale; bottom and right run the full length, as on a frame
    // lit from the top left.
    QPainter painter(this);
    const QPalette &pal = palette();
    const auto edge = [&](const QRect &r, QPalette::ColorRole topLeft, QPalette::ColorRole bottomRight) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), pal.color(topLeft));
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), pal.color(topLeft));
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), pal.color(bottomRight));
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), pal.color(bottomRight));
    };
    edge(rect(), QPalette::Light, QPalette::Shadow);
    edge(rect().adjusted(1, 1, -1, -1), QPalette::Midlight, QPalette::Dark);
}

} // namespace kemora::forms
