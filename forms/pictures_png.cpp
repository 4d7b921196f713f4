// The pictures as the build rendered them from their SVG drawings: "name.png"
// at the drawing's own size and "name@2x.png" at twice that. A picture shown
// at another size is scaled from the rendering with at least as many pixels.
#include "forms/pictures.h"

#include <QImage>
#include <QImageReader>

namespace kemora::forms {

namespace {

QString twiceAsLarge(const QString &resource)
{
    QString name = resource;
    return name.insert(name.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
}

} // namespace

QSize pictureSize(const QString &resource)
{
    return QImageReader(resource).size();
}

QPixmap picturePixmap(const QString &resource, QSize size, qreal devicePixelRatio)
{
    const QSize device = size * devicePixelRatio;
    QImage drawn(resource);
    if (!drawn.isNull() && device.width() > drawn.width()) {
        const QImage twice(twiceAsLarge(resource));
        if (!twice.isNull())
            drawn = twice;
    }
    QPixmap pixmap;
    if (drawn.isNull()) {
        pixmap = QPixmap(device);
        pixmap.fill(Qt::transparent);
    } else if (drawn.size() == device) {
        pixmap = QPixmap::fromImage(drawn);
    } else {
        pixmap = QPixmap::fromImage(drawn.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon pictureIcon(const QString &resource)
{
    // Both renderings as sizes of their own (32 and 64 pixels, say), not the
    // second as a 2x variant of the first that Qt would take from its name:
    // a large icon at scale 1 is then drawn from the large one.
    return cachedIcon(resource, [](const QString &file) {
        QIcon icon;
        for (const QString &rendering : {file, twiceAsLarge(file)}) {
            QImage image(rendering);
            image.setDevicePixelRatio(1);
            icon.addPixmap(QPixmap::fromImage(image));
        }
        return icon;
    });
}

} // namespace kemora::forms
