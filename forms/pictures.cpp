#include "forms/pictures.h"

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
    return cachedIcon(resource, [](const QString &file) { return QIcon(file); });
}

} // namespace kemora::forms
