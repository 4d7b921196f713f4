// Windows on a small or magnified screen. Every window lies inside the
// screen's available area; one that is larger than the area begins at its
// top-left corner, so that its title bar and menu bar can be reached. CTest
// runs this at the scale factors 2 and 1.25 on the offscreen screen of
// 800 × 800 pixels, that is on 400 × 400 and 640 × 640 device-independent pixels.
#include "test_support.h"

#include <QMenuBar>
#include <QScreen>

using namespace kemora;
using namespace kemora::test;

class TestSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { closeEverything(); }
    void mainWindowBeginsAtTheCorner();
    void secondaryWindowsStayInside_data();
    void secondaryWindowsStayInside();

private:
    forms::MainForm *main_ = nullptr;
};

namespace {

QRect availableArea(const QWidget *window)
{
    return window->screen()->availableGeometry();
}

// Empty if `frame` lies as it should within `area`: inside it along each
// axis where it fits, from its left or top edge where it does not.
QString misplacement(const QRect &frame, const QRect &area)
{
    auto along = [](int start, int length, int areaStart, int areaLength) {
        if (length <= areaLength)
            return start >= areaStart && start + length <= areaStart + areaLength;
        return start == areaStart;
    };
    if (along(frame.left(), frame.width(), area.left(), area.width())
        && along(frame.top(), frame.height(), area.top(), area.height()))
        return {};
    return QStringLiteral("frame %1,%2 %3x%4 in the area %5,%6 %7x%8")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

} // namespace

void TestSmallScreen::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), "CTest sets the scale factor");
    setUpApplication();
    main_ = startToMainWindow();
    QVERIFY(main_);
    QTRY_VERIFY(main_->isActiveWindow());
}

void TestSmallScreen::cleanup()
{
    unloadOpenWindow();
}

void TestSmallScreen::mainWindowBeginsAtTheCorner()
{
    const QRect area = availableArea(main_);
    const QRect frame = main_->frameGeometry();
    QVERIFY2(frame.width() > area.width(), "the screen is meant to be too narrow for the main window");
    const QString fault = misplacement(frame, area);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Every title of the menu bar is on the screen.
    QMenuBar *bar = main_->menuBar();
    for (QAction *title : bar->actions()) {
        const QRect onScreen(
            bar->mapToGlobal(bar->actionGeometry(title).topLeft()), bar->actionGeometry(title).size());
        QVERIFY2(area.contains(onScreen), qPrintable(title->text()));
    }
}

void TestSmallScreen::secondaryWindowsStayInside_data()
{
    addCatalogueRows();
}

void TestSmallScreen::secondaryWindowsStayInside()
{
    const app::WindowEntry &e = catalogueRow();
    // Twice: the second opening finds the window where it was left, or
    // places it anew, and must keep it inside as well.
    for (int opening = 1; opening <= 2; ++opening) {
        forms::FormWindow *w = openAsUser(e.window);
        QVERIFY(w);
        QTRY_VERIFY(w->isActiveWindow());
        const QString fault = misplacement(w->frameGeometry(), availableArea(w));
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("opening %1: ").arg(opening) + fault));
        w->close(); // the close box: the window keeps its reference and place
    }
}

QTEST_MAIN(TestSmallScreen)
#include "tst_small_screen.moc"
