// The pictures of the Windows build are PNG renderings made at build time by
// kemora_picture_render; they must be what the Linux build draws from the
// same SVG at the same sizes, pixel for pixel, at 1x and 2x. The program
// icon file it writes for Windows holds one PNG image per size asked for.
#include "forms/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kemora;

namespace {

// Runs the tool and waits up to 60 seconds. A timeout, a crash or a nonzero exit code stores the
// tool's standard error in *error and returns false. error must not be null.
bool render(const QStringList &arguments, QString *error)
{
    QProcess tool;
    tool.start(QStringLiteral(KEMORA_PICTURE_RENDER), arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        *error = QString::fromLocal8Bit(tool.readAllStandardError());
        return false;
    }
    return true;
}

// Reads size bytes starting at at, least significant first, by walking from the last byte down and
// shifting. For example, the bytes 03 00 give 3. The caller must check beforehand that at + size
// lies within bytes.
quint32 littleEndian(const QByteArray &bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

} // namespace

class TestPictureRender : public QObject {
    Q_OBJECT
private slots:
    void sameAsDrawn_data();
    void sameAsDrawn();
    void iconFile();
};

void TestPictureRender::sameAsDrawn_data()
{
    QTest::addColumn<QString>("resource");
    // One row per picture resource, named by its path.
    for (const char *resource :
        {forms::picture::splashLogo, forms::picture::splashMolecules, forms::picture::title,
            forms::picture::mainIcon, forms::picture::waterIcon, forms::picture::helpIcon,
            forms::picture::aboutIcon, forms::picture::aboutIconSquare, forms::picture::elementIcon})
        QTest::newRow(resource) << QString::fromLatin1(resource);
}

void TestPictureRender::sameAsDrawn()
{
    QFETCH(QString, resource);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The tool reads the file as the build passes it; the resource is the same drawing.
    const QString svg = dir.filePath(QFileInfo(resource).fileName());
    QVERIFY(QFile::copy(resource, svg));
    QString error;
    QVERIFY2(render({QStringLiteral("png"), svg, dir.path()}, &error), qPrintable(error));
    const QString base = dir.filePath(QFileInfo(resource).completeBaseName());
    const QSize size = forms::pictureSize(resource);
    QVERIFY(!size.isEmpty());
    for (const int factor : {1, 2}) {
        const QString png = base + (factor == 1 ? QString() : QStringLiteral("@2x")) + QStringLiteral(".png");
        // Both images are brought to the same format, so == compares pixels rather than storage
        // layouts.
        const QImage rendered = QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(!rendered.isNull(), qPrintable(png));
        QImage drawn = forms::picturePixmap(resource, size, factor)
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // For example, a 32 × 32 design must give 64 × 64 pixels at factor 2.
        QCOMPARE(rendered.size(), size * factor);
        // The drawn image takes the file's pixel ratio, so the comparison turns on size and
        // pixels.
        drawn.setDevicePixelRatio(rendered.devicePixelRatio());
        QVERIFY2(
            rendered == drawn, qPrintable(QStringLiteral("%1 differs at %2x").arg(resource).arg(factor)));
    }
}

void TestPictureRender::iconFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString svg = dir.filePath(QStringLiteral("icon.svg"));
    QVERIFY(QFile::copy(QString::fromLatin1(forms::picture::aboutIconSquare), svg));
    const QString ico = dir.filePath(QStringLiteral("kemora.ico"));
    QString error;
    // In ico mode the arguments are the SVG, the output file and then each side length wanted.
    QVERIFY2(render({QStringLiteral("ico"), svg, ico, QStringLiteral("16"), QStringLiteral("48"),
                        QStringLiteral("256")},
                 &error),
        qPrintable(error));
    QFile file(ico);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The 6-byte header and three 16-byte directory entries must be present before littleEndian
    // reads them.
    QVERIFY(bytes.size() > 6 + 3 * 16);
    // The first header field is reserved and must be zero.
    QCOMPARE(littleEndian(bytes, 0, 2), 0u);
    QCOMPARE(littleEndian(bytes, 2, 2), 1u); // an icon
    // The image count must equal the number of sizes asked for.
    QCOMPARE(littleEndian(bytes, 4, 2), 3u);
    int side = 0;
    for (const int expected : {16, 48, 256}) {
        // Entries follow the header in the order asked: 16 at 6, 48 at 22, 256 at 38.
        const int entry = 6 + 16 * side++;
        QCOMPARE(int(littleEndian(bytes, entry, 1)), expected % 256); // 256 is written as 0
        // Bytes 8–11 of an entry give the image's length, and bytes 12–15 give its offset in the
        // file.
        const int length = int(littleEndian(bytes, entry + 8, 4));
        const int offset = int(littleEndian(bytes, entry + 12, 4));
        // Keeps the slice taken by mid() inside the file.
        QVERIFY(offset + length <= bytes.size());
        // Decoding the slice as PNG checks that each image is stored as a PNG at the side asked
        // for.
        const QImage image = QImage::fromData(bytes.mid(offset, length), "PNG");
        QCOMPARE(image.size(), QSize(expected, expected));
    }
}

QTEST_MAIN(TestPictureRender)
#include "tst_picture_render.moc"
