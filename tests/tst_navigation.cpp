// The open/close rule: every command opens its window modally over the main
// window, one at a time, and the main window takes no input meanwhile; close
// buttons drop the reference, the close box and About's OK keep it; every
// opening starts from the load step.
#include "test_support.h"

#include "data/element_record.h"
#include "forms/pictures.h"

#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>

#include <vector>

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
    void mainWindowTakesNoInputWhileOneIsOpen_data();
    void mainWindowTakesNoInputWhileOneIsOpen();
    void windowIconsSquareAndCentred_data();
    void windowIconsSquareAndCentred();
    void minimisedTogether_data();
    void minimisedTogether();
    void catalogueAndMenuAgree_data();
    void catalogueAndMenuAgree();
    void faultWhileOpeningEndsWithItsMessage();
    void f1OpensTheHelpAtTheTopic_data();
    void f1OpensTheHelpAtTheTopic();
    void beendenEndsTheProgram(); // last: the main window is gone after it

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

void TestNavigation::mainWindowTakesNoInputWhileOneIsOpen_data()
{
    addCatalogueRows();
}

void TestNavigation::mainWindowTakesNoInputWhileOneIsOpen()
{
    const app::WindowEntry &e = catalogueRow();
    // Opened as a user opens it: by its menu command, or by an element button.
    forms::FormWindow *open = openAsUser(e.window);
    QVERIFY(open);
    QCOMPARE(open->objectName(), forms::qs(e.description.objectName));
    QCOMPARE(QApplication::activeModalWidget(), open);
    QVERIFY(QApplication::activeModalWidget() != main_);

    // Input for the main window goes through its QWindow, where the window
    // system's events arrive and where Qt blocks them for a modal window.
    QWindow *mainWindow = main_->windowHandle();
    QVERIFY(mainWindow);
    auto *carbon = main_->findChild<QPushButton *>(QStringLiteral("c"));
    const QPoint onCarbon = carbon->mapTo(main_, carbon->rect().center());
    QAction *texte = main_->findChild<QAction *>(QStringLiteral("mnueTexte"));
    const QPoint onTexte = main_->menuBar()->mapTo(main_, main_->menuBar()->actionGeometry(texte).center());
    QWidget *focusBefore = main_->focusWidget();
    // Another element than the one under the click, so that a click getting
    // through would show.
    current_element = elementRecord(1);
    const ElementRecord elementBefore = current_element;
    QSignalSpy pressed(carbon, &QPushButton::pressed);
    QSignalSpy elementChosen(main_, &forms::MainForm::elementChosen);
    QSignalSpy commandChosen(main_, &forms::MainForm::commandChosen);

    QTest::mouseClick(mainWindow, Qt::LeftButton, {}, onCarbon);
    QTest::mouseClick(mainWindow, Qt::LeftButton, {}, onTexte);
    QTest::keyClick(mainWindow, Qt::Key_Tab);
    QTest::keyClick(mainWindow, Qt::Key_Space);
    QTest::keyClick(mainWindow, Qt::Key_V, Qt::AltModifier);
    QCoreApplication::processEvents();

    QCOMPARE(pressed.count(), 0);
    QVERIFY(!carbon->isDown());
    QCOMPARE(elementChosen.count(), 0);
    QCOMPARE(commandChosen.count(), 0);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(main_->focusWidget(), focusBefore);
    QVERIFY(current_element == elementBefore);
    QCOMPARE(app::openSecondaryWindow(), open);
    QVERIFY(open->isVisible() && open->isLoaded());

    // A click that reaches a button by another path than the window system
    // still opens nothing more: one secondary window at a time.
    QTest::mouseClick(main_->findChild<QPushButton *>(QStringLiteral("h")), Qt::LeftButton);
    QCOMPARE(app::openSecondaryWindow(), open);
    pressed.clear();
    elementChosen.clear();

    // Closed, the same input reaches the main window again: Tab moves on,
    // and a click on an element button opens its element.
    unloadOpenWindow();
    QVERIFY(!app::openSecondaryWindow());
    QTest::keyClick(mainWindow, Qt::Key_Tab);
    QVERIFY(main_->focusWidget() != focusBefore);
    QTest::mouseClick(mainWindow, Qt::LeftButton, {}, onCarbon);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(elementChosen.count(), 1);
    QVERIFY(app::openSecondaryWindow());
    QCOMPARE(app::openSecondaryWindow()->objectName(), QStringLiteral("Ele"));
}

namespace {

using forms::MenuItem;
using forms::MenuKind;

// A small menu for the fixtures below, taken from the program's and then spoilt.
std::vector<MenuItem> programMenu()
{
    const auto menu = forms::MainForm::menu();
    return {menu.begin(), menu.end()};
}

std::vector<app::WindowEntry> programCatalogue()
{
    return {app::catalogue().begin(), app::catalogue().end()};
}

// clang-format off
constexpr forms::Control kNoCloseButton[] = {
    {forms::Kind::Button, "cmdOK", -1, 0, 120, 120, 1200, 375, "&OK"},
};
// clang-format on

} // namespace

void TestNavigation::minimisedTogether_data()
{
    // The windows whose frame has a minimise button.
    QTest::addColumn<int>("window");
    for (const app::WindowEntry &e : app::catalogue()) {
        if (e.description.flags & Qt::WindowMinimizeButtonHint)
            QTest::newRow(e.description.objectName.data()) << int(e.window);
    }
}

void TestNavigation::minimisedTogether()
{
    const app::WindowEntry &e = catalogueRow();
    forms::FormWindow *w = openAsUser(e.window);
    QVERIFY(w);
    QTRY_VERIFY(w->isActiveWindow());
    // Minimised, the modal window takes the main window along: no window of
    // the program stays on the screen unable to take input.
    w->setWindowState(w->windowState() | Qt::WindowMinimized);
    QTRY_VERIFY(main_->isMinimized());
    QCOMPARE(app::openSecondaryWindow(), w);
    // The main window's entry brings both back, the modal window on top.
    main_->setWindowState(main_->windowState() & ~Qt::WindowMinimized);
    QTRY_VERIFY(!w->isMinimized());
    QVERIFY(!main_->isMinimized());
    QVERIFY(w->isVisible());
    QTRY_VERIFY(w->isActiveWindow());
}

void TestNavigation::catalogueAndMenuAgree_data()
{
    QTest::addColumn<std::vector<app::WindowEntry>>("windows");
    QTest::addColumn<std::vector<MenuItem>>("menu");
    QTest::addColumn<QString>("fault"); // part of the one fault expected; empty: none

    QTest::newRow("the program's own") << programCatalogue() << programMenu() << QString();

    auto menu = programMenu();
    std::erase_if(menu, [](const MenuItem &m) { return m.opens == app::Window::lexikon; });
    QTest::newRow("a window without its command")
        << programCatalogue() << menu << "lexikon has 0 menu commands instead of one";

    menu = programMenu();
    menu.push_back({"mnuhelp2", "&Hilfe", "mnuHilfe", MenuKind::Open, app::Window::Hilfe});
    QTest::newRow("a window with two commands")
        << programCatalogue() << menu << "Hilfe has 2 menu commands instead of one";

    menu = programMenu();
    menu.push_back({"mnuele", "&Element", {}, MenuKind::Open, app::Window::Ele});
    QTest::newRow("a command for the element window")
        << programCatalogue() << menu << "menu command mnuele opens Ele, which the element buttons open";

    menu = programMenu();
    menu.push_back({"mnuextra", "&Mehr", {}, MenuKind::Open, app::Window::Count});
    QTest::newRow("a command for no window")
        << programCatalogue() << menu << "menu command mnuextra opens no window of the catalogue";

    menu = programMenu();
    menu.push_back({"mnunew", "&Neu", "mnuDatie", MenuKind::Quit});
    QTest::newRow("an entry in a misspelt menu")
        << programCatalogue() << menu << "menu entry mnunew sits in mnuDatie";

    auto windows = programCatalogue();
    std::swap(windows[2], windows[3]);
    QTest::newRow("two entries swapped") << windows << programMenu() << "is listed out of its place";

    windows = programCatalogue();
    windows[1].description.controls = kNoCloseButton;
    QTest::newRow("a table without a close button")
        << windows << programMenu() << "verbauswahl has 0 controls marked Close instead of one button";
}

void TestNavigation::catalogueAndMenuAgree()
{
    QFETCH(std::vector<app::WindowEntry>, windows);
    QFETCH(std::vector<MenuItem>, menu);
    QFETCH(QString, fault);
    const QStringList faults = app::catalogueFaults(windows, menu);
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        return;
    }
    QVERIFY2(!faults.isEmpty(), "no fault found");
    QVERIFY2(
        faults.join(QStringLiteral("; ")).contains(fault), qPrintable(faults.join(QStringLiteral("; "))));
}

namespace {
QStringList faultsReported;
void recordFault(const QString &message)
{
    faultsReported << message;
}
} // namespace

void TestNavigation::faultWhileOpeningEndsWithItsMessage()
{
    // A window whose code binds a control its table lacks: the fault is
    // caught where windows are opened, not thrown through the event loop of
    // the menu command, and the message names window and control.
    struct Broken final : forms::FormWindow {
        using FormWindow::FormWindow;
        void bindControls() override { forms::bindControl<QLabel>(this, "lblMissing"); }
        void unbindControls() override { }
    };
    auto &slot = const_cast<app::WindowEntry &>(app::entry(app::Window::Hilfe));
    const auto create = slot.create;
    slot.create = [](const forms::WindowDescription &d, QWidget *owner) -> forms::FormWindow * {
        return new Broken(d, owner);
    };
    faultsReported.clear();
    const app::FaultHandler previous = app::setFaultHandler(recordFault);
    openByMenu(main_, "mnuhelp");
    app::setFaultHandler(previous);
    slot.create = create;
    QCOMPARE(faultsReported.size(), 1);
    QVERIFY2(faultsReported.front().contains(QLatin1String("window \"Hilfe\""))
            && faultsReported.front().contains(QLatin1String("\"lblMissing\"")),
        qPrintable(faultsReported.front()));
    // Nothing half-built is left open or referenced.
    QVERIFY(!app::openSecondaryWindow());
    QVERIFY(!app::windows()[app::Window::Hilfe]);
}

void TestNavigation::f1OpensTheHelpAtTheTopic_data()
{
    // Where F1 is pressed ("" for the main window, with Fe focused), and the
    // help topic that then is selected.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("topic");
    QTest::newRow("main window") << ""
                                 << "Periodensystem";
    QTest::newRow("Ele") << "Ele"
                         << "Periodensystem";
    QTest::newRow("verbauswahl") << "verbauswahl"
                                 << "Verbindungen";
    QTest::newRow("lexikon") << "lexikon"
                             << "Textdatenbank";
    QTest::newRow("Hilfe") << "Hilfe"
                           << "Tastatur";
    QTest::newRow("S_sätze") << "S_sätze"
                             << "Tafeln";
    QTest::newRow("r_sätze") << "r_sätze"
                             << "Tafeln";
    QTest::newRow("h_sätze") << "h_sätze"
                             << "Tafeln";
    QTest::newRow("p_sätze") << "p_sätze"
                             << "Tafeln";
    QTest::newRow("spannung") << "spannung"
                              << "Tafeln";
    QTest::newRow("molmasse") << "molmasse"
                              << "Tafeln";
    QTest::newRow("frmAbout") << "frmAbout"
                              << "Einleitung";
}

void TestNavigation::f1OpensTheHelpAtTheTopic()
{
    QFETCH(QString, window);
    QFETCH(QString, topic);
    main_->activateWindow();
    QTRY_VERIFY(main_->isActiveWindow());
    auto *fe = main_->findChild<QPushButton *>(QStringLiteral("fe"));
    fe->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(fe->hasFocus());
    if (!window.isEmpty()) {
        const auto found = std::find_if(app::catalogue().begin(), app::catalogue().end(),
            [&](const app::WindowEntry &e) { return forms::qs(e.description.objectName) == window; });
        QVERIFY(found != app::catalogue().end());
        forms::FormWindow *w = openAsUser(found->window, "fe");
        QVERIFY(w);
        QTRY_VERIFY(w->isActiveWindow());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // Only the help is open, at the topic, with its text beside it.
    QTRY_VERIFY(
        app::openSecondaryWindow() && app::openSecondaryWindow()->objectName() == QStringLiteral("Hilfe"));
    forms::FormWindow *help = app::openSecondaryWindow();
    QTRY_VERIFY(help->isActiveWindow());
    for (const forms::FormWindow *w : app::windows().secondary)
        QVERIFY(!w || w == help || (!w->isVisible() && !w->isLoaded()));
    auto *list = control<forms::FormList>(help, "List1");
    // The request is queued: the window it came from finishes its key first.
    auto selected = [list] { return list->selectedEntry() ? list->selectedEntry()->text() : QString(); };
    QTRY_COMPARE(selected(), topic);
    QVERIFY(list->hasFocus());
    const auto entry = std::find_if(kHelpTopicTable.begin(), kHelpTopicTable.end(),
        [&](const HelpTopic &h) { return forms::qs(h.title) == topic; });
    QVERIFY(entry != kHelpTopicTable.end());
    QCOMPARE(control<QPlainTextEdit>(help, "Text1")->toPlainText(),
        forms::qs(entry->text1) + forms::qs(entry->text2));
    // Escape closes the help, and the table has its place back.
    QTest::keyClick(list, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!app::openSecondaryWindow());
    QTRY_VERIFY(fe->hasFocus());
}

void TestNavigation::beendenEndsTheProgram()
{
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    // Windows that are unloaded but still referenced when the program ends.
    clickButton(openByMenu(main_, "mnuinfo"), "cmdOK");
    openByMenu(main_, "mnuhelp")->close();
    QVERIFY(app::windows()[app::Window::frmAbout].get() && app::windows()[app::Window::Hilfe].get());
    main_->findChild<QAction *>(QStringLiteral("mnuend"))->trigger();
    QVERIFY(!main_->isVisible());
    QVERIFY(!app::windows().mainForm);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Windows closed by their close box (About, after its OK too) went with
    // the main window; their references let go instead of deleting them twice.
    QVERIFY(!app::windows()[app::Window::frmAbout].get());
    QVERIFY(!app::windows()[app::Window::Hilfe].get());
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

namespace {
// The box of an image's pixels that are not transparent.
QRect drawnBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    return box;
}
} // namespace

void TestNavigation::windowIconsSquareAndCentred_data()
{
    QTest::addColumn<QString>("action"); // the command that opens the window; none: the main window
    // A picture that is not square, of which the icon is a square version.
    QTest::addColumn<QString>("picture");
    QTest::newRow("Hauptfenster") << ""
                                  << "";
    QTest::newRow("S-Sätze") << "mnu_s"
                             << "";
    QTest::newRow("R-Sätze") << "mnu_r"
                             << "";
    QTest::newRow("Spannungsreihe") << "mnuSpannung"
                                    << "";
    QTest::newRow("Texte") << "mnueTexte"
                           << "";
    QTest::newRow("Verbindungen") << "mnuverbind"
                                  << "";
    QTest::newRow("Hilfe") << "mnuhelp"
                           << "";
    QTest::newRow("Info") << "mnuinfo" << forms::picture::aboutIcon;
    QTest::newRow("Element") << "element"
                             << "";
}

void TestNavigation::windowIconsSquareAndCentred()
{
    QFETCH(QString, action);
    QFETCH(QString, picture);
    const QWidget *w = main_;
    if (action == QLatin1String("element")) {
        QTest::mouseClick(main_->findChild<QPushButton *>(QStringLiteral("c")), Qt::LeftButton);
        w = app::openSecondaryWindow();
    } else if (!action.isEmpty()) {
        w = openByMenu(main_, action.toLatin1().constData());
    }
    QVERIFY(w);
    QRect drawn;
    for (const int side : {16, 32, 64}) {
        const QImage icon = w->windowIcon().pixmap(QSize(side, side), 1.0).toImage();
        QCOMPARE(icon.size(), QSize(side, side));
        drawn = drawnBox(icon);
        QVERIFY2(drawn.width() * drawn.height() > side * side / 4, "the icon is (nearly) empty");
    }
    if (picture.isEmpty())
        return;
    // The picture stands in the middle of the square, in its own proportions.
    QVERIFY(qAbs(drawn.left() - (63 - drawn.right())) <= 1);
    const QImage original = forms::picturePixmap(picture, forms::pictureSize(picture), 4).toImage();
    const QRect box = drawnBox(original);
    const qreal expected = qreal(box.width()) / box.height();
    const qreal shown = qreal(drawn.width()) / drawn.height();
    QVERIFY2(qAbs(shown - expected) < 0.05,
        qPrintable(QStringLiteral("%1 instead of %2").arg(shown).arg(expected)));
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
