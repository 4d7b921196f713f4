#include "forms/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kemora::forms {

QPixmap picturePixmap(const QString &resource, QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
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
