// Build-time helper for the desktop icon. The program's own icon picture is
// taller than wide; desktops expect a square icon, so this tool writes a
// square copy of the SVG (the same drawing, its view box widened evenly on the
// short side, so the picture stays centred) and renders that copy to PNG in
// the sizes of the icon theme. Qt's SVG renderer does the drawing, so the
// build needs no converter of its own.
//
//   kemora_icon_render SOURCE.svg SQUARE.svg PNG_DIR SIZE...
//
// writes SQUARE.svg and PNG_DIR/<size>x<size>/apps/<name of SQUARE>.png.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

void fail(const QString &message)
{
    std::fprintf(stderr, "kemora_icon_render: %s\n", qPrintable(message));
}

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

// A length attribute such as "45" or "45px"; nothing for percentages or units
// that would need a context to resolve.
std::optional<double> plainLength(QStringView text)
{
    QStringView digits = text.trimmed();
    if (digits.endsWith(u"px"))
        digits.chop(2);
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok && value > 0 ? std::optional<double>(value) : std::nullopt;
}

// Copies the document token by token; only the outermost element's size and
// view box change. The drawing itself is written back untouched.
std::optional<QByteArray> squared(const QByteArray &source)
{
    QXmlStreamReader reader(source);
    reader.setNamespaceProcessing(false);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(false);
    bool rootSeen = false;

    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartDocument())
            continue; // the declaration is written below, on a line of its own
        if (!reader.isStartElement() || rootSeen) {
            if (!reader.isEndDocument())
                writer.writeCurrentToken(reader);
            continue;
        }
        rootSeen = true;
        if (reader.qualifiedName() != u"svg") {
            fail(QStringLiteral("the outermost element is not <svg>"));
            return std::nullopt;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        const auto width = plainLength(attributes.value(QStringLiteral("width")));
        const auto height = plainLength(attributes.value(QStringLiteral("height")));
        static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
        QList<double> box;
        const QString boxText = attributes.value(QStringLiteral("viewBox")).toString();
        for (const QString &part : boxText.split(separators, Qt::SkipEmptyParts))
            box.append(part.toDouble());
        if (box.size() != 4) {
            if (!width || !height) {
                fail(QStringLiteral("the picture has neither a view box nor a plain width and height"));
                return std::nullopt;
            }
            box = {0, 0, *width, *height};
        }
        const double side = std::max(box[2], box[3]);
        const QString viewBox = QStringList {number(box[0] - (side - box[2]) / 2),
            number(box[1] - (side - box[3]) / 2), number(side), number(side)}
                                    .join(u' ');
        // The displayed size keeps the picture's scale: user units per pixel
        // stay what they were along the longer side.
        const double scale = (width && height) ? std::max(*width / box[2], *height / box[3]) : 1.0;
        const QString size = number(side * scale);

        writer.writeStartElement(reader.qualifiedName().toString());
        for (const QXmlStreamAttribute &a : attributes) {
            const QStringView name = a.qualifiedName();
            if (name == u"width" || name == u"height" || name == u"viewBox" || name == u"preserveAspectRatio")
                continue;
            writer.writeAttribute(name.toString(), a.value().toString());
        }
        writer.writeAttribute(QStringLiteral("width"), size);
        writer.writeAttribute(QStringLiteral("height"), size);
        writer.writeAttribute(QStringLiteral("viewBox"), viewBox);
    }
    if (reader.hasError()) {
        fail(QStringLiteral("unreadable SVG: %1").arg(reader.errorString()));
        return std::nullopt;
    }
    if (!rootSeen) {
        fail(QStringLiteral("the file holds no element"));
        return std::nullopt;
    }
    writer.writeEndDocument();
    out.prepend("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out.append('\n');
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fputs("usage: kemora_icon_render SOURCE.svg SQUARE.svg PNG_DIR SIZE...\n", stderr);
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString squarePath = QString::fromLocal8Bit(argv[2]);
    const QDir pngDir(QString::fromLocal8Bit(argv[3]));

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1").arg(sourcePath));
        return 1;
    }
    const auto square = squared(source.readAll());
    if (!square || !QDir().mkpath(QFileInfo(squarePath).absolutePath()) || !writeFile(squarePath, *square))
        return 1;

    QSvgRenderer renderer(*square);
    if (!renderer.isValid()) {
        fail(QStringLiteral("Qt cannot draw the square picture"));
        return 1;
    }
    const QString name = QFileInfo(squarePath).completeBaseName() + QStringLiteral(".png");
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
