// Build-time helper for a build without Qt SVG (the Windows build): run on the
// build machine with its own Qt SVG, it renders the program's SVG pictures to
// PNG the way forms/pictures.cpp draws them, and the program icon to a Windows
// icon file.
//
//   kemora_picture_render png PICTURE.svg PNG_DIR
//       writes PNG_DIR/PICTURE.png at the drawing's own size and
//       PNG_DIR/PICTURE@2x.png at twice that;
//   kemora_picture_render ico ICON.svg FILE.ico SIZE...
//       writes one icon file with a PNG image per size.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

#include <cstdio>
#include <vector>

namespace {

void fail(const QString &message)
{
    std::fprintf(stderr, "kemora_picture_render: %s\n", qPrintable(message));
}

// As the program draws a picture at a whole multiple of its size.
QImage render(QSvgRenderer &renderer, QSize size, bool smooth)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        if (smooth) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        }
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image;
}

bool writePngs(QSvgRenderer &renderer, const QString &source, const QString &dir)
{
    const QString base = QFileInfo(source).completeBaseName();
    if (!QDir().mkpath(dir)) {
        fail(QStringLiteral("cannot make %1").arg(dir));
        return false;
    }
    for (const int factor : {1, 2}) {
        const QString path = QDir(dir).filePath(
            base + (factor == 1 ? QString() : QStringLiteral("@2x")) + QStringLiteral(".png"));
        if (!render(renderer, renderer.defaultSize() * factor, false).save(path, "PNG")) {
            fail(QStringLiteral("cannot write %1").arg(path));
            return false;
        }
    }
    return true;
}

void putLe(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// An icon file: a directory of the images, each a PNG, as Windows reads them
// since Vista.
bool writeIco(QSvgRenderer &renderer, const QString &path, const std::vector<int> &sizes)
{
    std::vector<QByteArray> images;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!render(renderer, QSize(size, size), true).save(&buffer, "PNG")) {
            fail(QStringLiteral("cannot encode the %1 pixel image").arg(size));
            return false;
        }
        images.push_back(png);
    }
    QByteArray out;
    putLe(out, 0, 2); // reserved
    putLe(out, 1, 2); // an icon, not a cursor
    putLe(out, quint32(sizes.size()), 2);
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const quint32 side = sizes[i] >= 256 ? 0 : quint32(sizes[i]); // 0 stands for 256
        putLe(out, side, 1);
        putLe(out, side, 1);
        putLe(out, 0, 1); // no palette
        putLe(out, 0, 1);
        putLe(out, 1, 2); // colour planes
        putLe(out, 32, 2); // bits per pixel
        putLe(out, quint32(images[i].size()), 4);
        putLe(out, offset, 4);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &png : images)
        out.append(png);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (argc < 4 || (mode != "png" && mode != "ico") || (mode == "ico" && argc < 5)) {
        std::fputs("usage: kemora_picture_render png PICTURE.svg PNG_DIR\n"
                   "       kemora_picture_render ico ICON.svg FILE.ico SIZE...\n",
            stderr);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[2]);
    const QString target = QString::fromLocal8Bit(argv[3]);
    QSvgRenderer renderer(source);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        fail(QStringLiteral("Qt cannot draw %1").arg(source));
        return 1;
    }
    if (mode == "png")
        return writePngs(renderer, source, target) ? 0 : 1;
    std::vector<int> sizes;
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size <= 0 || size > 256) {
            fail(QStringLiteral("not an icon size: %1").arg(QString::fromLocal8Bit(argv[i])));
            return 1;
        }
        sizes.push_back(size);
    }
    return writeIco(renderer, target, sizes) ? 0 : 1;
}
