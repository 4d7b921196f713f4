// Pictures of the windows as a user sees them, compared pixel by pixel with
// the reference pictures in tests/golden: the splash, the main window, every
// window of the catalogue (a window added to the catalogue is pictured too,
// and fails until it has a reference), the element window for telling
// elements, the compound window for telling compounds, and the lists
// scrolled to telling places.
//
// A picture that differs is written with a difference picture (changed
// pixels red, the rest pale) to golden-out/ in the build's tests directory.
// After a deliberate change of a window, take the new pictures as references:
//
//     cmake --build build --target update-golden
//
// (the same as KEMORA_UPDATE_GOLDEN=1 ctest --test-dir build -R tst_golden);
// it rewrites only the pictures that changed, then review and commit tests/golden.
//
// The pictures are the same on every Debian 12 machine with the program's
// packages: the test runs on the offscreen platform at a fixed scale, sees
// only the fonts of fonts-liberation2 and fonts-dejavu-core with fixed
// rendering settings, and shows no blinking text cursor and no mouse hover.
// tst_golden_2x takes a few of the pictures again at scale factor 2.
//
// The Qt and FreeType versions the references were made with are recorded in
// tests/golden/made-with.txt (rewritten with them); a failure names both when
// this run's differ, since they draw text and curves a little differently.
//
// The screenshots in docs/screenshots are some of these pictures, taken from
// the same states by the same test: `cmake --build build --target screenshots`.
#include "test_support.h"

#include "app/window_catalogue.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QSet>

#include <algorithm>
#include <functional>
#include <vector>

using namespace kemora;
using namespace kemora::test;

namespace {

const QString kReferences = QStringLiteral(KEMORA_GOLDEN_DIR);
const QString kOutput = QStringLiteral(KEMORA_GOLDEN_OUT);
#if defined(Q_OS_WIN)
// Under Wine, on the display and in the prefix the script prepares.
const QString kRegenerate = QStringLiteral("KEMORA_UPDATE_GOLDEN=1 scripts/test_windows.sh -R '^tst_golden'");
#else
const QString kRegenerate = QStringLiteral("cmake --build " KEMORA_BUILD_DIR " --target update-golden");
#endif

// The versions that draw the pictures, as a line each: "Qt 6.4.2".
QString drawingVersions()
{
    return QStringLiteral("Qt %1\nFreeType %2\n")
        .arg(QLatin1String(qVersion()), QStringLiteral(KEMORA_FREETYPE_VERSION));
}

const QString kMadeWith = QDir(kReferences).filePath(QStringLiteral("made-with.txt"));

QString recordedVersions()
{
    QFile file(kMadeWith);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// Why the pictures may differ without a change of the program, or nothing.
QString versionNote()
{
    const QString recorded = recordedVersions();
    if (recorded == drawingVersions())
        return {};
    auto oneLine = [](QString s) { return s.trimmed().replace(QLatin1Char('\n'), QLatin1String(", ")); };
    return QStringLiteral(" The references were made with %1 (%2); this run draws with %3, which may "
                          "render text and curves differently.")
        .arg(recorded.isEmpty() ? QStringLiteral("unrecorded versions") : oneLine(recorded), kMadeWith,
            oneLine(drawingVersions()));
}

// The pictures that are also the screenshots in docs/screenshots, by the
// file name they have there.
const QHash<QString, QString> kScreenshots = {
    {"frmSplash", "splash.png"},
    {"mainForm", "main-window.png"},
    {"Ele-C", "element-carbon.png"},
    {"verbauswahl-Kohlenstoffdioxid", "compound-carbon-dioxide.png"},
    {"verbauswahl-Kaliumdichromat", "compound-potassium-dichromate.png"},
    {"lexikon-Ueberspannung", "glossary-ueberspannung.png"},
    {"Hilfe", "help.png"},
    {"r_saetze", "r-phrases.png"},
    {"S_saetze", "s-phrases.png"},
    {"spannung", "electrochemical-series.png"},
    {"frmAbout", "about.png"},
};

bool updating()
{
    return qEnvironmentVariableIntValue("KEMORA_UPDATE_GOLDEN") == 1;
}

bool atScale2()
{
    return qApp->devicePixelRatio() == 2.0;
}

// Set before the application exists: what would otherwise come from the
// machine, the desktop or the shell the test is started from.
void pinEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_SCALE_FACTOR") != "2")
        qputenv("QT_SCALE_FACTOR", "1");
    for (const char *variable : {"QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI",
             "QT_USE_PHYSICAL_DPI", "QT_ENABLE_HIGHDPI_SCALING", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
             "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
        qunsetenv(variable);
    qputenv("FONTCONFIG_FILE", KEMORA_GOLDEN_FONTCONFIG);
    qputenv("LC_ALL", "C.UTF-8");
}

// The fonts that fonts.conf lets the test see, and the generic names Qt adds;
// in the Windows build the fonts of the test's font folder.
#if defined(Q_OS_WIN)
const QSet<QString> kInstalledFamilies
    = {"DejaVu Sans", "Liberation Mono", "Liberation Sans", "Liberation Serif", "MS Sans Serif"};
#else
const QSet<QString> kInstalledFamilies = {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif",
    "Liberation Mono", "Liberation Sans", "Liberation Serif", "Monospace", "Sans Serif", "Serif"};
#endif
// The families the program's fonts resolve to. The Windows build's tests see
// Wine's MS Sans Serif and the Liberation fonts standing in for Arial and
// Times New Roman (tests/CMakeLists.txt), and no fontconfig.
#if defined(Q_OS_WIN)
const QSet<QString> kWindowFamilies = {"MS Sans Serif", "Liberation Sans", "Liberation Serif"};
#else
const QSet<QString> kWindowFamilies = {"Liberation Sans", "Liberation Serif"};
#endif

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

forms::MainForm *mainWindow()
{
    auto &refs = app::windows();
    if (!refs.mainForm) {
        if (!refs.frmSplash)
            app::startUp();
        app::closeSplash();
        settle();
    }
    return refs.mainForm;
}

forms::FormWindow *clickElement(const char *button)
{
    mainWindow();
    return openAsUser(app::Window::Ele, button);
}

// Opens a catalogue window as a user does: by its menu command; the element
// window by the first element's button.
forms::FormWindow *openWindow(const app::WindowEntry &e)
{
    mainWindow();
    return openAsUser(e.window);
}

forms::FormWindow *openWindow(app::Window window)
{
    return openWindow(app::entry(window));
}

QListWidget *list(const QWidget *window, const char *name)
{
    return control<QListWidget>(window, name);
}

// Chooses an entry of a list as a click on it would.
forms::FormWindow *choose(app::Window window, const char *listName, const QString &entry)
{
    forms::FormWindow *w = openWindow(window);
    QListWidget *l = list(w, listName);
    const auto items = l->findItems(entry, Qt::MatchExactly);
    if (items.isEmpty())
        return nullptr;
    l->scrollToItem(items.front());
    l->setCurrentItem(items.front());
    return w;
}

forms::FormWindow *scrolledToEnd(app::Window window, const char *listName)
{
    forms::FormWindow *w = openWindow(window);
    list(w, listName)->scrollToBottom();
    return w;
}

// At scale factor 2 the offscreen screen leaves 400 × 400 pixels, less than
// most windows need, and a window then fits the screen with scroll bars.
// Its picture shows it at the size it was designed for, where it has none.
void showAtDesignedSize(QWidget *window)
{
    QSize designed;
    if (const auto *form = qobject_cast<forms::FormWindow *>(window))
        designed
            = QSize(forms::px(form->description().clientWidth), forms::px(form->description().clientHeight));
    else if (auto *main = qobject_cast<forms::MainForm *>(window))
        designed = main->findChild<QWidget *>(QStringLiteral("mainFormClient"))->size()
            + QSize(0, main->menuBar()->height());
    if (designed.isValid() && window->size() != designed) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->resize(designed);
        settle();
    }
}

// The file name of a picture: ASCII, umlauts spelt out.
QString fileName(std::string_view objectName)
{
    QString name = forms::qs(objectName);
    const std::pair<const char16_t *, const char *> umlauts[]
        = {{u"ä", "ae"}, {u"ö", "oe"}, {u"ü", "ue"}, {u"Ä", "Ae"}, {u"Ö", "Oe"}, {u"Ü", "Ue"}, {u"ß", "ss"}};
    for (const auto &[umlaut, spelt] : umlauts)
        name.replace(QString::fromUtf16(umlaut), QLatin1String(spelt));
    return name;
}

struct Picture {
    QString name; // of the reference file, without ".png"
    std::function<QWidget *()> show; // brings the window into the pictured state
};

const std::vector<Picture> &pictures()
{
    using app::Window;
    static const std::vector<Picture> all = [] {
        std::vector<Picture> p;
        p.push_back({QStringLiteral("frmSplash"), [] {
                         app::closeAll();
                         settle();
                         app::startUp();
                         return static_cast<QWidget *>(app::windows().frmSplash.get());
                     }});
        p.push_back({QStringLiteral("mainForm"), [] { return static_cast<QWidget *>(mainWindow()); }});
        for (const app::WindowEntry &e : app::catalogue())
            p.push_back(
                {fileName(e.description.objectName), [&e] { return static_cast<QWidget *>(openWindow(e)); }});
        // The element window for the longest description, a metal with every
        // value, and the first, a middle and the last of the superheavy
        // elements, of which little is measured ("Ele" itself shows hydrogen).
        for (const char *button : {"c", "al", "rf", "ds", "og"}) {
            QString symbol = QString::fromLatin1(button);
            symbol[0] = symbol[0].toUpper();
            p.push_back({QStringLiteral("Ele-") + symbol,
                [button] { return static_cast<QWidget *>(clickElement(button)); }});
        }
        // The compound window with a full record, a short one (slots 183 on,
        // most rows hidden) and a full one with hidden rows and a description.
        // Bromethan is there twice; the short record is entry "Nr. 205".
        // Then hazard labels: five pictograms, a group entry, a note on the
        // hydrate, no harmonised entry, and an entry that applies from 2027.
        const std::pair<const char *, const char *> compounds[] = {{"Kohlenstoffdioxid", "Kohlenstoffdioxid"},
            {"Bromethan", "Bromethan (Nr. 205)"}, {"Aluminiumhydroxid", "Aluminiumhydroxid"},
            {"Kaliumdichromat", "Kaliumdichromat"}, {"Bleinitrat", "Blei(II)-nitrat"},
            {"Kupfersulfat", "Kupfer(II)-sulfat"}, {"Natriumchlorid", "Natriumchlorid"}, {"Ozon", "Ozon"}};
        for (const auto &compound : compounds) {
            const char *entry = compound.second;
            p.push_back({QStringLiteral("verbauswahl-") + QLatin1String(compound.first), [entry] {
                             return static_cast<QWidget *>(
                                 choose(Window::verbauswahl, "lb_name", QString::fromLatin1(entry)));
                         }});
        }
        // Sorted with the umlaut among its base letters: "Ethansäure" before
        // "Ethansäuremethylester" and "Ethen".
        p.push_back({QStringLiteral("verbauswahl-names-Ethansaeure"), [] {
                         forms::FormWindow *w = openWindow(Window::verbauswahl);
                         QListWidget *names = list(w, "lb_name");
                         names->scrollToItem(
                             names->findItems(QStringLiteral("Ethansäure"), Qt::MatchExactly).value(0),
                             QAbstractItemView::PositionAtTop);
                         return static_cast<QWidget *>(w);
                     }});
        p.push_back({QStringLiteral("verbauswahl-names-end"),
            [] { return static_cast<QWidget *>(scrolledToEnd(Window::verbauswahl, "lb_name")); }});
        p.push_back({QStringLiteral("verbauswahl-formulas-end"),
            [] { return static_cast<QWidget *>(scrolledToEnd(Window::verbauswahl, "lb_verb")); }});
        // The glossary's end, with its one term under an umlaut chosen.
        p.push_back({QStringLiteral("lexikon-Ueberspannung"), [] {
                         forms::FormWindow *w
                             = choose(Window::lexikon, "lb_wort", QStringLiteral("Überspannung"));
                         if (w)
                             list(w, "lb_wort")->scrollToBottom();
                         return static_cast<QWidget *>(w);
                     }});
        p.push_back({QStringLiteral("Hilfe-Periodensystem"), [] {
                         return static_cast<QWidget *>(
                             choose(Window::Hilfe, "List1", QStringLiteral("Periodensystem")));
                     }});
        // The calculator with a hydrate's composition and 10 g converted.
        p.push_back({QStringLiteral("molmasse-CuSO4"), [] {
                         forms::FormWindow *w = openWindow(Window::molmasse);
                         if (w) {
                             QTest::keyClicks(w->findChild<QLineEdit *>(QStringLiteral("formel")),
                                 QStringLiteral("CuSO4·5H2O"));
                             QTest::keyClicks(
                                 w->findChild<QLineEdit *>(QStringLiteral("masse")), QStringLiteral("10"));
                         }
                         return static_cast<QWidget *>(w);
                     }});
        // H350 chosen: the compounds that carry it, below the statements.
        p.push_back({QStringLiteral("h_saetze-H350"), [] {
                         forms::FormWindow *w = openWindow(Window::h_saetze);
                         if (w) {
                             QListWidget *statements = list(w, "List1");
                             QTest::keyClicks(statements, QStringLiteral("H350"));
                         }
                         return static_cast<QWidget *>(w);
                     }});
        p.push_back({QStringLiteral("r_saetze-end"),
            [] { return static_cast<QWidget *>(scrolledToEnd(Window::r_saetze, "List1")); }});
        p.push_back({QStringLiteral("S_saetze-end"),
            [] { return static_cast<QWidget *>(scrolledToEnd(Window::S_saetze, "List1")); }});
        return p;
    }();
    return all;
}

// Also pictured at scale factor 2: drawn text, pictures and lines that must
// stay sharp.
const QSet<QString> kAlsoAtScale2 = {"frmSplash", "mainForm", "Ele-C", "Ele-Og", "spannung", "molmasse-CuSO4",
    "h_saetze", "verbauswahl-Kaliumdichromat", "verbauswahl-Bleinitrat", "verbauswahl-Kupfersulfat",
    "verbauswahl-Natriumchlorid", "verbauswahl-Ozon"};

QString referenceFile(const QString &name, bool scale2)
{
    return name + (scale2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

struct Comparison {
    qint64 differing = 0;
    QRect where;
    QImage picture; // changed pixels red (magenta outside one of the two), the rest pale
};

Comparison compare(const QImage &actual, const QImage &reference)
{
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage r = reference.convertToFormat(QImage::Format_ARGB32);
    Comparison c;
    c.picture = QImage(a.size().expandedTo(r.size()), QImage::Format_RGB32);
    for (int y = 0; y < c.picture.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(c.picture.scanLine(y));
        const auto *pa = y < a.height() ? reinterpret_cast<const QRgb *>(a.constScanLine(y)) : nullptr;
        const auto *pr = y < r.height() ? reinterpret_cast<const QRgb *>(r.constScanLine(y)) : nullptr;
        for (int x = 0; x < c.picture.width(); ++x) {
            const bool inA = pa && x < a.width();
            const bool inR = pr && x < r.width();
            if (inA && inR && pa[x] == pr[x]) {
                const int pale = 255 - (255 - qGray(pr[x])) / 4;
                out[x] = qRgb(pale, pale, pale);
                continue;
            }
            ++c.differing;
            c.where |= QRect(x, y, 1, 1);
            out[x] = inA && inR ? qRgb(255, 0, 0) : qRgb(255, 0, 255);
        }
    }
    return c;
}

// The same pixels in a smaller file: with a palette where the picture has at
// most 256 colours, without an alpha channel where it is opaque.
bool savePicture(const QImage &image, const QString &path)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    bool opaque = true;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            colours.insert(line[x]);
            opaque = opaque && qAlpha(line[x]) == 255;
        }
    }
    QImage compact = opaque ? argb.convertToFormat(QImage::Format_RGB32) : argb;
    if (colours.size() <= 256) {
        QList<QRgb> palette(colours.begin(), colours.end());
        std::sort(palette.begin(), palette.end());
        compact
            = argb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
    }
    // Quality 0 is the PNG writer's strongest compression.
    return compact.save(path, "PNG", 0) && compare(QImage(path), image).differing == 0;
}

// The widgets of a window whose font resolves to a family other than the
// program's; a fallback would change from machine to machine.
QStringList foreignFonts(QWidget *window)
{
    QStringList foreign;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->isVisibleTo(window))
            continue;
        const QString family = QFontInfo(w->font()).family();
        if (!kWindowFamilies.contains(family))
            foreign << QStringLiteral("%1 (%2): %3")
                           .arg(w->objectName(), QLatin1String(w->metaObject()->className()), family);
    }
    return foreign;
}

} // namespace

class TestGolden : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { closeEverything(); }
    void onlyThePinnedFontsAreSeen();
    void windows_data();
    void windows();
    void everyReferenceHasItsPicture();
    void referencesRecordTheirVersions();
};

void TestGolden::initTestCase()
{
    setUpApplication();
    // A text box with the focus shows its cursor steadily instead of blinking.
    QApplication::setCursorFlashTime(0);
    QVERIFY(QDir().mkpath(kOutput));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QVERIFY(qApp->devicePixelRatio() == 1.0 || qApp->devicePixelRatio() == 2.0);
}

void TestGolden::cleanup()
{
    unloadOpenWindow();
    if (app::windows().frmSplash) {
        app::closeSplash();
        settle();
    }
    verifyNoStrayWindows();
}

void TestGolden::onlyThePinnedFontsAreSeen()
{
    const QStringList families = QFontDatabase::families();
    const QSet<QString> seen(families.begin(), families.end());
    QCOMPARE(seen, kInstalledFamilies);
}

void TestGolden::windows_data()
{
    QTest::addColumn<int>("picture");
    const auto &all = pictures();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!atScale2() || kAlsoAtScale2.contains(all[i].name))
            QTest::newRow(qPrintable(all[i].name)) << int(i);
    }
}

void TestGolden::windows()
{
    QFETCH(int, picture);
    const Picture &p = pictures()[std::size_t(picture)];
    QWidget *window = p.show();
    QVERIFY2(window, "the window did not open, or has no such list entry");
    settle();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QStringList foreign = foreignFonts(window);
    QVERIFY2(foreign.isEmpty(),
        qPrintable(
            QStringLiteral("fonts outside the pinned families: ") + foreign.join(QStringLiteral("; "))));

    showAtDesignedSize(window);
    const QImage actual = window->grab().toImage();
    const QString screenshots = qEnvironmentVariable("KEMORA_SCREENSHOTS_DIR");
    if (!screenshots.isEmpty() && !atScale2() && kScreenshots.contains(p.name)) {
        const QString shot = QDir(screenshots).filePath(kScreenshots.value(p.name));
        QVERIFY2(savePicture(actual, shot), qPrintable(shot));
    }
    const QString file = referenceFile(p.name, atScale2());
    const QString referencePath = QDir(kReferences).filePath(file);
    const QString newPath = QDir(kOutput).filePath(file);
    const QImage reference(referencePath);
    if (updating()) {
        if (reference.isNull() || compare(actual, reference).differing > 0) {
            QVERIFY2(savePicture(actual, referencePath), qPrintable(referencePath));
            qInfo("new reference %s", qPrintable(referencePath));
        }
        return;
    }
    if (reference.isNull()) {
        savePicture(actual, newPath);
        QFAIL(qPrintable(
            QStringLiteral("no reference picture %1 for \"%2\" yet; the window as drawn now is %3. "
                           "To take it as the reference: %4")
                .arg(referencePath, p.name, newPath, kRegenerate)
            + versionNote()));
    }
    QString diffPath = newPath;
    diffPath.replace(QLatin1String(".png"), QLatin1String(".diff.png"));
    const Comparison c = compare(actual, reference);
    if (c.differing == 0) {
        // What an earlier run left for this picture is out of date.
        QFile::remove(newPath);
        QFile::remove(diffPath);
        return;
    }
    savePicture(actual, newPath);
    savePicture(c.picture, diffPath);
    QFAIL(qPrintable(
        QStringLiteral("\"%1\" differs from %2 in %3 pixels within (%4,%5 %6x%7)%8; the window as "
                       "drawn now is %9, the differences in red in %10. If the change is intended, "
                       "take the new pictures as references: %11")
            .arg(p.name, referencePath)
            .arg(c.differing)
            .arg(c.where.x())
            .arg(c.where.y())
            .arg(c.where.width())
            .arg(c.where.height())
            .arg(actual.size() == reference.size() ? QString()
                                                   : QStringLiteral(", size %1x%2 instead of %3x%4")
                                                         .arg(actual.width())
                                                         .arg(actual.height())
                                                         .arg(reference.width())
                                                         .arg(reference.height()))
            .arg(newPath, diffPath, kRegenerate)
        + versionNote()));
}

void TestGolden::referencesRecordTheirVersions()
{
    if (updating() && recordedVersions() != drawingVersions()) {
        QFile file(kMadeWith);
        QVERIFY2(
            file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(drawingVersions().toUtf8()) > 0,
            qPrintable(kMadeWith));
    }
    // Both versions are there to be named in a failure.
    const QStringList lines = recordedVersions().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith(QLatin1String("Qt 6.")), qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(QLatin1String("FreeType 2.")), qPrintable(lines[1]));
}

void TestGolden::everyReferenceHasItsPicture()
{
    // A reference without a picture is left over from a renamed or removed one.
    QSet<QString> expected;
    for (const Picture &p : pictures()) {
        expected << referenceFile(p.name, false);
        if (kAlsoAtScale2.contains(p.name))
            expected << referenceFile(p.name, true);
    }
    QStringList orphans;
    const QDir dir(kReferences);
    for (const QString &file : dir.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        if (expected.contains(file))
            continue;
        if (updating())
            QVERIFY2(QFile::remove(dir.filePath(file)), qPrintable(file));
        else
            orphans << file;
    }
    QVERIFY2(orphans.isEmpty(),
        qPrintable(QStringLiteral("reference pictures of no window in %1: %2; remove them with git rm")
                       .arg(kReferences, orphans.join(QStringLiteral(", ")))));
}

int main(int argc, char *argv[])
{
    pinEnvironment();
    QApplication app(argc, argv);
    // As QTEST_MAIN does: fonts sized for 96 dpi whatever the screen says.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestGolden test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_golden.moc"
