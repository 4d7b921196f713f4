#include "forms/form_placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kemora::forms {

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

QSize sizeWithinScreen(const QWidget *window, QSize client)
{
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return client;
    const QMargins m = frameMargins(window);
    return client.boundedTo(area.size().shrunkBy(m));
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

} // namespace kemora::forms
