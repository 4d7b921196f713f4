#include "forms/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kemora::forms {

QPixmap picturePixmap(const QString &resource, QSize size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(resource);
    const QSize natural = renderer.defaultSize();
    // A picture stretched to a rectangle of another shape is drawn at its own
    // proportions and then scaled: drawing the SVG under a non-uniform scale
    // takes Qt's slow path and costs ten times as long.
    const bool stretched = natural.isValid() && natural.scaled(size, Qt::KeepAspectRatio) != size;
    const QSize target = stretched ? natural.scaled(size, Qt::KeepAspectRatioByExpanding) : size;
    QPixmap pixmap(target * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(target * devicePixelRatio)));
    }
    if (stretched)
        pixmap = pixmap.scaled(size * devicePixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon pictureIcon(const QString &resource)
{
    QSvgRenderer renderer(resource);
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    const QSize natural = renderer.defaultSize();
    for (int side : {16, 24, 32, 48, 64, 128}) {
        QSize size = natural.scaled(side, side, Qt::KeepAspectRatio);
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        const QPointF offset((side - size.width()) / 2.0, (side - size.height()) / 2.0);
        renderer.render(&painter, QRectF(offset, QSizeF(size)));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace kemora::forms
