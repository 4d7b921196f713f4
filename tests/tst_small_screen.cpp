// Windows on a small or magnified screen. Every window lies inside the
// screen's available area; one whose design is larger than the area fits it
// and shows scroll bars, so that every control can be reached, in the
// keyboard order of its design. CTest runs this at the scale factors 2 and
// 1.25 on the offscreen screen of 800 × 800 pixels, that is on 400 × 400 and
// 640 × 640 device-independent pixels.
#include "test_support.h"

#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using namespace kemora;
using namespace kemora::test;

class TestSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { closeEverything(); }
    void mainWindowFitsAndScrolls();
    void arrowKeysScrollTheTable();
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

// Why a control cannot be brought into view by the scroll bars of `scroll`,
// or nothing: each bar is moved as a user would drag it, just far enough for
// the control's far edge to come into view; a control larger than the view
// must show its near edge and, dragged on, its far edge.
QString unreachable(QScrollArea *scroll, QWidget *control)
{
    // What lies within the window's designed area: a headline may be
    // designed wider than its window.
    const QRect r
        = QRect(control->mapTo(scroll->widget(), QPoint(0, 0)), control->size()) & scroll->widget()->rect();
    const QRect view = scroll->viewport()->rect();
    auto shown = [&] { return r.translated(scroll->widget()->mapTo(scroll->viewport(), QPoint(0, 0))); };
    QStringList why;
    auto along = [&](QScrollBar *bar, int start, int end, int room, bool horizontal) {
        auto edgeIn = [&](bool far) {
            const QRect s = shown();
            const int edge = horizontal ? (far ? s.right() : s.left()) : (far ? s.bottom() : s.top());
            return edge >= (horizontal ? view.left() : view.top())
                && edge <= (horizontal ? view.right() : view.bottom());
        };
        bar->setValue(std::min(start, std::max(bar->minimum(), end - room)));
        if (end - start <= room) {
            if (!edgeIn(false) || !edgeIn(true))
                why << (horizontal ? QStringLiteral("across") : QStringLiteral("down"));
            return;
        }
        bar->setValue(start);
        const bool nearEdge = edgeIn(false);
        bar->setValue(end - room);
        if (!nearEdge || !edgeIn(true))
            why << (horizontal ? QStringLiteral("its width") : QStringLiteral("its height"));
    };
    along(scroll->horizontalScrollBar(), r.left(), r.right() + 1, view.width(), true);
    along(scroll->verticalScrollBar(), r.top(), r.bottom() + 1, view.height(), false);
    if (why.isEmpty())
        return {};
    return QStringLiteral("%1 (%2,%3 %4x%5 in %6x%7) cannot be seen %8")
        .arg(control->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(view.width())
        .arg(view.height())
        .arg(why.join(QStringLiteral(", ")));
}

// The scroll bars a scroll area shows, as "hv", "h", "v" or "".
QString barsShown(const QScrollArea *scroll)
{
    return QString(scroll->horizontalScrollBar()->isVisible() ? QStringLiteral("h") : QString())
        + (scroll->verticalScrollBar()->isVisible() ? QStringLiteral("v") : QString());
}

// The bars a canvas of `content` needs in a viewport of `room`.
QString barsNeeded(QSize content, QSize room)
{
    // A bar takes room from the other direction.
    const int bar = 20;
    bool h = content.width() > room.width();
    bool v = content.height() > room.height();
    h = h || (v && content.width() > room.width() - bar);
    v = v || (h && content.height() > room.height() - bar);
    return QString(h ? QStringLiteral("h") : QString()) + (v ? QStringLiteral("v") : QString());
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

void TestSmallScreen::mainWindowFitsAndScrolls()
{
    const QRect area = availableArea(main_);
    const QRect frame = main_->frameGeometry();
    const QString fault = misplacement(frame, area);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(frame.width() <= area.width() && frame.height() <= area.height());
    // Every title of the menu bar is on the screen.
    QMenuBar *bar = main_->menuBar();
    for (QAction *title : bar->actions()) {
        const QRect onScreen(
            bar->mapToGlobal(bar->actionGeometry(title).topLeft()), bar->actionGeometry(title).size());
        QVERIFY2(area.contains(onScreen), qPrintable(title->text()));
    }
    // The table is larger than the window: scroll bars where it does not fit.
    auto *scroll = main_->findChild<QScrollArea *>();
    QVERIFY(scroll);
    const QSize table(forms::px(11490), forms::px(7740));
    QVERIFY2(table.width() > scroll->width(), "the screen is meant to be too narrow for the table");
    QCOMPARE(barsShown(scroll), barsNeeded(table, scroll->size()));
    // Every button can be brought into view.
    QStringList faults;
    for (QPushButton *b : main_->findChildren<QPushButton *>()) {
        const QString why = unreachable(scroll, b);
        if (!why.isEmpty())
            faults << why;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestSmallScreen::arrowKeysScrollTheTable()
{
    // Moved to by the keyboard, a button comes into view.
    auto *scroll = main_->findChild<QScrollArea *>();
    auto *h = main_->findChild<QPushButton *>(QStringLiteral("h"));
    h->setFocus(Qt::TabFocusReason);
    scroll->ensureWidgetVisible(h);
    auto inView = [scroll](const char *name) {
        const auto *b = scroll->findChild<QPushButton *>(QLatin1String(name));
        return b
            && scroll->viewport()->rect().contains(
                QRect(b->mapTo(scroll->viewport(), QPoint(0, 0)), b->size()));
    };
    QVERIFY(inView("h"));
    QTest::keyClick(h, Qt::Key_End);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("he"));
    QVERIFY(inView("he"));
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("103"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lr"));
    QVERIFY(inView("lr"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(inView(qPrintable(QApplication::focusWidget()->objectName())));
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
        const QSize designed(forms::px(e.description.clientWidth), forms::px(e.description.clientHeight));
        auto *scroll = w->findChild<QScrollArea *>(QStringLiteral("formScroll"));
        if (designed.width() <= w->width() && designed.height() <= w->height()) {
            QVERIFY(!scroll);
        } else {
            // Too large: it fits the screen, and scrolls.
            QVERIFY(w->frameGeometry().width() <= availableArea(w).width());
            QVERIFY(w->frameGeometry().height() <= availableArea(w).height());
            QVERIFY(scroll);
            QCOMPARE(scroll->geometry(), w->rect());
            QCOMPARE(barsShown(scroll), barsNeeded(designed, scroll->size()));
            // Every control of its table can be brought into view, and Tab
            // visits them in the order of the table's tab column.
            QStringList faults;
            std::vector<std::pair<int, QString>> tabOrder;
            for (const forms::Control &c : e.description.controls) {
                QWidget *control = forms::findControl(w, c.name, c.index);
                QVERIFY(control);
                if (!control->isVisible())
                    continue;
                const QString why = unreachable(scroll, control);
                if (!why.isEmpty())
                    faults << why;
                if (c.tab != forms::kNoTab && (control->focusPolicy() & Qt::TabFocus))
                    tabOrder.emplace_back(c.tab, control->objectName());
            }
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
            std::stable_sort(tabOrder.begin(), tabOrder.end(),
                [](const auto &a, const auto &b) { return a.first < b.first; });
            QStringList expected, visited;
            for (const auto &stop : tabOrder)
                expected << stop.second;
            QWidget *stop = w->findChild<QWidget *>(expected.front());
            for (qsizetype i = 0; i < expected.size(); ++i, stop = nextTabStop(stop))
                visited << stop->objectName();
            QCOMPARE(visited, expected);
        }
        w->close(); // the close box: the window keeps its reference and place
    }
}

QTEST_MAIN(TestSmallScreen)
#include "tst_small_screen.moc"
