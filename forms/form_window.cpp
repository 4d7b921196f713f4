#include "forms/form_window.h"

#include "forms/pictures.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace kemora::forms {

namespace {

// Gives a control its own accessible description back when the focus
// leaves it, so that an announcement is not read again as part of the
// control the next time the user comes to it.
class AnnouncementEnd final : public QObject {
public:
    explicit AnnouncementEnd(QWidget *control)
        : QObject(control)
        , before_(control->accessibleDescription())
    {
        setObjectName(kName);
        control->installEventFilter(this);
    }

    // The one a control has, if any. Found by name: without a meta-object of
    // its own, findChild<AnnouncementEnd *> would take any child object.
    static AnnouncementEnd *of(const QWidget *control)
    {
        return dynamic_cast<AnnouncementEnd *>(
            control->findChild<QObject *>(kName, Qt::FindDirectChildrenOnly));
    }

    void said(const QString &text) { said_ = text; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) {
            auto *control = static_cast<QWidget *>(watched);
            // A description the control has given itself since stays.
            if (control->accessibleDescription() == said_)
                control->setAccessibleDescription(before_);
            control->removeEventFilter(this);
            // Out of the control's children at once: the next announcement
            // on it makes a new one.
            setParent(nullptr);
            deleteLater();
        }
        return false;
    }

private:
    static inline const QString kName = QStringLiteral("kemora_announcement_end");
    QString said_;
    const QString before_;
};

} // namespace

void announce(const QString &text)
{
    QWidget *control = QApplication::focusWidget();
    if (!control)
        control = QApplication::activeWindow();
    if (!control || text.isEmpty())
        return;
    auto *end = AnnouncementEnd::of(control);
    if (!end)
        end = new AnnouncementEnd(control);
    end->said(text);
    // The same words twice in a row are a change as well: the second copy
    // is confirmed like the first.
    if (control->accessibleDescription() == text)
        control->setAccessibleDescription(QString());
    // Qt reports the change to the screen reader, which reads the new
    // description of the control it follows.
    control->setAccessibleDescription(text);
}

void putOnClipboard(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
        announce(FormWindow::tr("In die Zwischenablage kopiert"));
    }
}

FormWindow::FormWindow(const WindowDescription &description, QWidget *owner)
    : QDialog(owner)
    , description_(description)
{
    setObjectName(qs(description.objectName));
    setWindowTitle(qs(description.title));
    setWindowFlags(description.flags);
    if (!description.icon.empty() && !QFile::exists(qs(description.icon)))
        reportFault(
            QStringLiteral("Kemora: window \"%1\" has no icon %2").arg(objectName(), qs(description.icon)));
    setWindowIcon(pictureIcon(qs(description.icon)));
    if (description.background.isValid())
        setProperty(kPaintedBackground, description.background);
    // Most windows have an ordinary sizable frame; their controls keep their
    // places, and a larger window only shows more background.
    resize(px(description.clientWidth), px(description.clientHeight));
    if (description.fixedFrame)
        setFixedSize(size());
    setSizeGripEnabled(false);
}

void FormWindow::load()
{
    if (loaded_)
        return;
    build(this, description_.controls,
        [this](const Control &c, QWidget *parent) { return makeCustomControl(c, parent); });
    buildLines(this, description_.lines);
    const Control *closeRow = closeControl(description_.controls);
    if (!closeRow)
        reportMissingControl(this, "(marked Close)", -1, "QPushButton");
    auto *close = bindControl<QPushButton>(this, closeRow->name, closeRow->index);
    connect(close, &QPushButton::clicked, this, [this] { unload(!description_.closeButtonKeepsReference); });
    bindControls();
    loaded_ = true;
    loadStep();
}

bool FormWindow::showRecord(int)
{
    return false;
}

QWidget *FormWindow::makeCustomControl(const Control &c, QWidget *)
{
    reportFault(QStringLiteral("Kemora: window \"%1\" makes no control \"%2\" of its own")
                    .arg(objectName(), qs(c.name)));
}

void FormWindow::showModal()
{
    load();
    fitIntoScreen();
    place();
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

void FormWindow::unload(bool releaseReference)
{
    if (loaded_) {
        loaded_ = false;
        hide();
        unloadStep();
        unbindControls();
        // Drop every control; the next load builds them anew. A control may be
        // the one whose click unloads the window, so it is deleted later.
        const auto children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            child->setParent(nullptr);
            child->deleteLater();
        }
        scroll_ = nullptr;
    }
    emit unloaded(releaseReference);
}

void FormWindow::fitIntoScreen()
{
    const QSize designed(px(description_.clientWidth), px(description_.clientHeight));
    const QSize room = sizeWithinScreen(this, designed);
    if (room == designed)
        return;
    if (!scroll_) {
        // The controls keep their places on a canvas of the designed size;
        // canvas and scroll area are transparent, so the window's colour
        // shows behind them as before.
        auto *scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("formScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setAutoFillBackground(false);
        scroll->viewport()->setAutoFillBackground(false);
        auto *canvas = new QWidget;
        canvas->setObjectName(QStringLiteral("formClient"));
        canvas->setFixedSize(designed);
        scroll->setWidget(canvas);
        canvas->setAutoFillBackground(false);
        const auto children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            if (child == scroll || child->isWindow())
                continue;
            const QRect at = child->geometry();
            const bool shown = !child->isHidden();
            child->setParent(canvas);
            child->setGeometry(at);
            child->setVisible(shown);
        }
        scroll->setGeometry(rect());
        scroll->show();
        scroll_ = scroll;
    }
    if (description_.fixedFrame)
        setFixedSize(room);
    else
        resize(size().boundedTo(room));
}

void FormWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (scroll_)
        scroll_->setGeometry(rect());
}

void FormWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        emit minimised();
}

void FormWindow::place()
{
    switch (description_.placement) {
    case Placement::SystemDefault:
        // Qt puts a new dialog over its owner at its first showing, guessing
        // its frame; placed here instead, it is kept on the screen as well.
        if (!testAttribute(Qt::WA_Moved))
            adjustPosition(parentWidget());
        keepOnScreen(this);
        return;
    case Placement::CentreOnScreen:
        centreOnScreen(this);
        return;
    case Placement::CentreOverOwner: {
        QWidget *owner = parentWidget();
        if (!owner || !owner->isVisible()) {
            centreOnScreen(this);
            return;
        }
        QRect frame = expectedFrame(this);
        frame.moveCenter(owner->frameGeometry().center());
        move(frame.topLeft());
        keepOnScreen(this);
        return;
    }
    case Placement::FixedOnScreen: {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
        const QMargins frame = frameMargins(this);
        move(origin + QPoint(px(description_.position.x()), px(description_.position.y()))
            - QPoint(frame.left(), frame.top()));
        // On a small or magnified screen the fixed place may lie partly off it.
        keepOnScreen(this);
        return;
    }
    }
}

void FormWindow::paintEvent(QPaintEvent *event)
{
    // The window paints its own colour: a palette colour would be inherited
    // by the controls and tint their frames and scroll bars.
    if (description_.background.isValid()) {
        QPainter painter(this);
        painter.fillRect(rect(), description_.background);
    }
    QDialog::paintEvent(event);
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    // The close box unloads the window and keeps the reference.
    event->accept();
    unload(false);
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    // A button with the focus takes Enter itself; otherwise Enter only acts
    // through a default button of the window's own (QDialog's built-in
    // handling would close any window). Escape closes every window as its
    // close (or OK) button does: the button's own path, so that About keeps
    // its reference and the others release theirs.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (const Control *row = closeControl(description_.controls)) {
            if (auto *close = qobject_cast<QPushButton *>(findControl(this, row->name, row->index))) {
                close->click();
                return;
            }
        }
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const auto buttons = findChildren<QPushButton *>();
        for (QPushButton *b : buttons) {
            if (b->isDefault()) {
                b->click();
                return;
            }
        }
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormWindow::reject()
{
    // Never close through QDialog's own reject path; see keyPressEvent.
}

} // namespace kemora::forms
