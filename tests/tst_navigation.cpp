// The open/close rule: every command opens its window modally over the main
// window, one at a time; close buttons drop the reference, the close box and
// About's OK keep it; every opening starts from the load step.
#include "test_support.h"

#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>

using namespace kemora;
using namespace kemora::test;

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { closeEverything(); }
    void commands_data();
    void commands();
    void accessKeysOnTheMenuBar_data();
    void accessKeysOnTheMenuBar();
    void mainWindowTakesNoInputWhileOneIsOpen();
    void beendenEndsTheProgram();

private:
    forms::MainForm *main_ = nullptr;
};

void TestNavigation::initTestCase()
{
    setUpApplication();
    main_ = startToMainWindow();
}

void TestNavigation::cleanup()
{
    unloadOpenWindow();
    QVERIFY(!app::openSecondaryWindow());
    verifyNoStrayWindows();
}

void TestNavigation::commands_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("closeButton");
    QTest::addColumn<bool>("closeButtonKeepsReference");
    QTest::newRow("S-Sätze") << "mnu_s"
                             << "S_sätze"
                             << "leave" << false;
    QTest::newRow("R-Sätze") << "mnu_r"
                             << "r_sätze"
                             << "leave" << false;
    QTest::newRow("Spannungsreihe") << "mnuSpannung"
                                    << "spannung"
                                    << "Command1" << false;
    QTest::newRow("Texte") << "mnueTexte"
                           << "lexikon"
                           << "cmd_exit" << false;
    QTest::newRow("Verbindungen") << "mnuverbind"
                                  << "verbauswahl"
                                  << "cancel_button" << false;
    QTest::newRow("Hilfe") << "mnuhelp"
                           << "Hilfe"
                           << "Command1" << false;
    QTest::newRow("Info") << "mnuinfo"
                          << "frmAbout"
                          << "cmdOK" << true;
}

void TestNavigation::commands()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QString, closeButton);
    QFETCH(bool, closeButtonKeepsReference);

    auto trigger = [&] {
        main_->findChild<QAction *>(action)->trigger();
        return app::openSecondaryWindow();
    };
    forms::FormWindow *w = trigger();
    QVERIFY(w);
    QCOMPARE(w->objectName(), window);
    QVERIFY(w->isModal() && w->isVisible());
    QCOMPARE(w->windowModality(), Qt::ApplicationModal);

    // A second command while it is open opens nothing more.
    main_->findChild<QAction *>(QStringLiteral("mnuinfo"))->trigger();
    QCOMPARE(app::openSecondaryWindow(), w);

    // Its close button: the window is gone, or kept but unloaded.
    const QPointer<forms::FormWindow> before(w);
    clickButton(w, closeButton.toLatin1().constData());
    QVERIFY(!app::openSecondaryWindow());
    QCOMPARE(!before.isNull(), closeButtonKeepsReference);
    forms::FormWindow *again = trigger();
    QVERIFY(again->isLoaded());

    // The close box unloads and keeps the reference; the next opening loads anew.
    again->close();
    QVERIFY(!again->isLoaded());
    QCOMPARE(trigger(), again);
    QVERIFY(again->isLoaded() && again->isVisible());
}

void TestNavigation::accessKeysOnTheMenuBar_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window");
    QTest::newRow("Alt+T") << int(Qt::Key_T) << "lexikon";
    QTest::newRow("Alt+V") << int(Qt::Key_V) << "verbauswahl";
}

void TestNavigation::accessKeysOnTheMenuBar()
{
    QFETCH(int, key);
    QFETCH(QString, window);
    main_->activateWindow();
    QTest::keyClick(main_, Qt::Key(key), Qt::AltModifier);
    QTRY_VERIFY(app::openSecondaryWindow());
    QCOMPARE(app::openSecondaryWindow()->objectName(), window);
}

void TestNavigation::mainWindowTakesNoInputWhileOneIsOpen()
{
    main_->findChild<QAction *>(QStringLiteral("mnuhelp"))->trigger();
    forms::FormWindow *help = app::openSecondaryWindow();
    QVERIFY(help);
    QCOMPARE(QApplication::activeModalWidget(), help);
    // Qt blocks input to the main window while an application-modal window is up.
    QVERIFY(QApplication::activeModalWidget() != main_);
    QTest::mouseClick(main_->findChild<QPushButton *>(QStringLiteral("h")), Qt::LeftButton);
    QCOMPARE(app::openSecondaryWindow(), help);
}

void TestNavigation::beendenEndsTheProgram()
{
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    // Windows that are unloaded but still referenced when the program ends.
    clickButton(openByMenu(main_, "mnuinfo"), "cmdOK");
    openByMenu(main_, "mnuhelp")->close();
    QVERIFY(app::windows()[forms::Window::frmAbout].get() && app::windows()[forms::Window::Hilfe].get());
    main_->findChild<QAction *>(QStringLiteral("mnuend"))->trigger();
    QVERIFY(!main_->isVisible());
    QVERIFY(!app::windows().mainForm);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Windows closed by their close box (About, after its OK too) went with
    // the main window; their references let go instead of deleting them twice.
    QVERIFY(!app::windows()[forms::Window::frmAbout].get());
    QVERIFY(!app::windows()[forms::Window::Hilfe].get());
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
