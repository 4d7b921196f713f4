#include "forms/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace kemora::forms {

FormWindow::FormWindow(QWidget *owner, int clientWidthTwips, int clientHeightTwips)
    : QDialog(owner)
{
    // Most windows have an ordinary sizable frame; their controls keep their
    // places, and a larger window only shows more background.
    resize(px(clientWidthTwips), px(clientHeightTwips));
    setSizeGripEnabled(false);
}

void FormWindow::load()
{
    if (loaded_)
        return;
    buildControls();
    loaded_ = true;
    loadStep();
}

void FormWindow::showModal()
{
    load();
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
        // Drop every control; the next load builds them anew. A control may be
        // the one whose click unloads the window, so it is deleted later.
        const auto children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            child->setParent(nullptr);
            child->deleteLater();
        }
    }
    emit unloaded(releaseReference);
}

void FormWindow::centreOnScreen()
{
    forms::centreOnScreen(this);
}

void FormWindow::centreOverOwner()
{
    QWidget *owner = parentWidget();
    if (!owner || !owner->isVisible()) {
        centreOnScreen();
        return;
    }
    QRect frame = frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    move(frame.topLeft());
}

void FormWindow::setBackground(const QColor &color)
{
    // Painted by the window itself: a palette colour would be inherited by
    // the controls and tint their frames and scroll bars.
    background_ = color;
    update();
}

void FormWindow::paintEvent(QPaintEvent *event)
{
    if (background_.isValid()) {
        QPainter painter(this);
        painter.fillRect(rect(), background_);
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
    // Enter and Escape only act through a default or cancel button of the
    // window's own; QDialog's built-in handling would close any window.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const auto buttons = findChildren<QPushButton *>();
        for (QPushButton *b : buttons) {
            const bool cancel = b->property("cancelButton").toBool();
            if ((event->key() == Qt::Key_Escape && cancel)
                || (event->key() != Qt::Key_Escape && b->isDefault())) {
                b->click();
                return;
            }
        }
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
