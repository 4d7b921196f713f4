// Build-time helper for the desktop icon: renders the square icon picture to
// PNG in the sizes of the icon theme. Qt's SVG renderer does the drawing, so
// the build needs no converter of its own.
//
//   kemora_icon_render ICON.svg PNG_DIR NAME SIZE...
//
// writes PNG_DIR/<size>x<size>/apps/NAME.png.

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

#include <cstdio>

namespace {

void fail(const QString &message)
{
    std::fprintf(stderr, "kemora_icon_render: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fputs("usage: kemora_icon_render ICON.svg PNG_DIR NAME SIZE...\n", stderr);
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QDir pngDir(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]) + QStringLiteral(".png");

    QSvgRenderer renderer(sourcePath);
    if (!renderer.isValid()) {
        fail(QStringLiteral("Qt cannot draw %1").arg(sourcePath));
        return 1;
    }
    const QSize natural = renderer.defaultSize();
    if (natural.width() != natural.height()) {
        fail(QStringLiteral("%1 is not square").arg(sourcePath));
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size <= 0 || size > 4096) {
            fail(QStringLiteral("not a size: %1").arg(QString::fromLocal8Bit(argv[i])));
            return 1;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        const QString sub = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = pngDir.filePath(sub + u'/' + name);
        if (!pngDir.mkpath(sub) || !image.save(path, "PNG")) {
            fail(QStringLiteral("cannot write %1").arg(path));
            return 1;
        }
    }
    return 0;
}
