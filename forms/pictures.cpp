#include "forms/pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QtMath>

#include <QSvgRenderer>
#include <algorithm>

namespace kemora::forms {

QSize pictureSize(const QString &resource)
{
    return QSvgRenderer(resource).defaultSize();
}

QPixmap picturePixmap(const QString &resource, QSize size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(resource);
    const QSize natural = renderer.defaultSize();
    const QSize device = size * devicePixelRatio;
    QPixmap pixmap;
    if (renderer.isValid() && natural.isValid() && natural != size) {
        // A picture stretched to another size is drawn at its own size, or a
        // whole multiple of it for high-DPI screens, and then scaled as a
        // bitmap: Qt's SVG renderer takes a slow path for the splash's fine
        // rotated grid under any other scale, ten times as long.
        const int factor = std::max(1, qCeil(qreal(device.width()) / natural.width()));
        QPixmap drawn(natural * factor);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(natural * factor)));
        painter.end();
        pixmap = drawn.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        pixmap = QPixmap(device);
        pixmap.fill(Qt::transparent);
        if (renderer.isValid()) {
            QPainter painter(&pixmap);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
        }
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon pictureIcon(const QString &resource)
{
    // One icon per picture for the whole run: the icon engine keeps the sizes
    // it has drawn, so a window opened anew does not render its icon again.
    // They go with the application object, not in the static clean-up after it.
    static QHash<QString, QIcon> icons;
    static const bool droppedWithApplication = [] {
        qAddPostRoutine([] { icons.clear(); });
        return true;
    }();
    Q_UNUSED(droppedWithApplication);
    auto found = icons.find(resource);
    if (found == icons.end())
        found = icons.insert(resource, QIcon(resource));
    return *found;
}

} // namespace kemora::forms
