// Keyboard and screen-reader habits shared by every window: the first key in
// a list without a choice, Enter on the focused button, Escape, F10 to the
// menu bar, the periodic table walked by the arrow keys and found by typing,
// the phrase lists found by number, and the names a screen reader says.
#include "test_support.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>

using namespace kemora;
using namespace kemora::test;

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { closeEverything(); }
    void firstKeyInAnUnchosenList_data();
    void firstKeyInAnUnchosenList();
    void keysMoveOnFromAChoice_data();
    void keysMoveOnFromAChoice();
    void unchosenListShowsNoChosenRow_data();
    void unchosenListShowsNoChosenRow();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterOnAnElementButton_data();
    void enterOnAnElementButton();
    void escapeClosesEveryWindow_data();
    void escapeClosesEveryWindow();
    void arrowKeysWalkTheTable_data();
    void arrowKeysWalkTheTable();
    void typingFindsAnElement_data();
    void typingFindsAnElement();
    void typedElementOpensWithEnter();
    void keysThatFindNothingSaySo_data();
    void keysThatFindNothingSaySo();
    void phraseListsFindANumber_data();
    void phraseListsFindANumber();
    void phrasesReadWithoutTabs_data();
    void phrasesReadWithoutTabs();
    void f10TakesTheKeyboardToTheMenuBar();
    void menuBarByKeyboardOpensACommand();
    void focusComesBackWhenAWindowCloses_data();
    void focusComesBackWhenAWindowCloses();
    void spokenNames_data();
    void spokenNames();

private:
    forms::FormWindow *open(const QString &window);
    // The main window active and its button `name` with the focus; nullptr
    // when it cannot get there.
    QPushButton *focusInTable(const QString &name);
    forms::MainForm *main_ = nullptr;
};

namespace {

// The lists of the program: the entry at each end and what the window shows
// once it is chosen ("" where the window only marks the entry).
struct ListCase {
    const char *window;
    const char *list;
    const char *first;
    const char *last;
    const char *shows;
    const char *shownFirst;
    const char *shownLast;
};

// The names sort by the system's German collation: ICU's on Linux puts the
// hyphen before the comma, Windows' own the comma before the hyphen.
#if defined(Q_OS_WIN)
constexpr const char *kFirstName = "1,2,3-Propantriol";
#else
constexpr const char *kFirstName = "1-Buten";
#endif

constexpr ListCase kLists[] = {
    {"verbauswahl", "lb_name", kFirstName, "Zirconiumdioxid", "name_verb", kFirstName, "Zirconiumdioxid"},
    {"verbauswahl", "lb_verb", "(C2H5)2NH", "ZrO2", "formel", "(C2H5)2NH", "ZrO2"},
    {"lexikon", "lb_wort", "absolute Atommasse", "Zersetzungsspannung", "lbl_headline", "absolute Atommasse",
        "Zersetzungsspannung"},
    {"Hilfe", "List1", "Einleitung", "Fehler", "Text1", "Kemora ist ein Chemieprogramm",
        "Das Programm wurde von uns ausführlich getestet"},
    {"r_sätze", "List1", "R\t1\t", "R\t64\t", "", "", ""},
    {"S_sätze", "List1", "S\t1\t", "S\t62\t", "", "", ""},
    // The first and last rows here are headings: the keys pass over them.
    {"h_sätze", "List1", "H200\t", "EUH212\t", "", "", ""},
    {"p_sätze", "List1", "P101\t", "P422\t", "", "", ""},
};

// The text a label or text box shows.
QString shownText(const QWidget *window, const QString &name)
{
    const auto *w = window->findChild<QWidget *>(name);
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(w))
        return box->toPlainText();
    return QStringLiteral("<no label or text box %1>").arg(name);
}

// One row of a list as the list draws it, within the focus mark that runs
// along the list's edges.
QImage drawnRow(QListWidget *list, int row)
{
    const int mark = forms::kFocusMarkWidth;
    const QRect r = list->visualRect(list->model()->index(row, 0))
        & list->viewport()->rect().adjusted(mark, mark, -mark, -mark);
    return list->viewport()->grab(r).toImage();
}

bool hasAccessKeyMarker(QString text)
{
    return text.remove(QStringLiteral("&&")).contains(QLatin1Char('&'));
}

} // namespace

void TestKeyboard::initTestCase()
{
    setUpApplication();
    main_ = startToMainWindow();
    QVERIFY(main_);
}

void TestKeyboard::cleanup()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    unloadOpenWindow();
    QVERIFY(!app::openSecondaryWindow());
}

// Opens a secondary window the way a user does: by its menu command, or by
// the H button for the element window. Waits until it has the keyboard.
forms::FormWindow *TestKeyboard::open(const QString &window)
{
    for (const app::WindowEntry &e : app::catalogue()) {
        if (forms::qs(e.description.objectName) != window)
            continue;
        forms::FormWindow *w = openAsUser(e.window);
        if (w && QTest::qWaitFor([w] { return w->isActiveWindow(); }))
            return w;
        return nullptr;
    }
    return nullptr;
}

void TestKeyboard::firstKeyInAnUnchosenList_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("entry"); // the chosen entry begins so
    QTest::addColumn<QString>("shows"); // the label or box that reacts, or ""
    QTest::addColumn<QString>("shown"); // what it then begins with
    const std::pair<Qt::Key, const char *> keys[]
        = {{Qt::Key_Down, "Down"}, {Qt::Key_Up, "Up"}, {Qt::Key_Home, "Home"}, {Qt::Key_PageDown, "PageDown"},
            {Qt::Key_PageUp, "PageUp"}, {Qt::Key_End, "End"}};
    for (const ListCase &c : kLists) {
        for (const auto &[key, keyName] : keys) {
            const bool last = key == Qt::Key_End;
            QTest::addRow("%s %s %s", c.window, c.list, keyName)
                << QString::fromUtf8(c.window) << c.list << int(key)
                << QString::fromUtf8(last ? c.last : c.first) << c.shows
                << QString::fromUtf8(last ? c.shownLast : c.shownFirst);
        }
    }
}

void TestKeyboard::firstKeyInAnUnchosenList()
{
    QFETCH(QString, window);
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(QString, entry);
    QFETCH(QString, shows);
    QFETCH(QString, shown);
    forms::FormWindow *w = open(window);
    QVERIFY(w);
    auto *l = w->findChild<QListWidget *>(list);
    QVERIFY(l);
    l->setFocus();
    QTRY_VERIFY(l->hasFocus());
    QVERIFY(l->selectedItems().isEmpty());
    const QString before = shows.isEmpty() ? QString() : shownText(w, shows);

    QTest::keyClick(l, Qt::Key(key));
    QCOMPARE(l->selectedItems().size(), 1);
    QVERIFY2(
        l->selectedItems().front()->text().startsWith(entry), qPrintable(l->selectedItems().front()->text()));
    QCOMPARE(l->currentItem(), l->selectedItems().front());
    // The window takes the key's choice as it takes a click.
    if (!shows.isEmpty()) {
        const QString now = shownText(w, shows);
        QVERIFY2(now.startsWith(shown), qPrintable(now));
        QVERIFY(now != before);
    }
}

void TestKeyboard::keysMoveOnFromAChoice_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("from"); // row chosen by a click; -1: the last
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to"); // row chosen afterwards; -1: the last
    QTest::newRow("glossary Down from the first") << "lexikon"
                                                  << "lb_wort" << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("help End from the first") << "Hilfe"
                                             << "List1" << 0 << int(Qt::Key_End) << -1;
    QTest::newRow("names Up from the second") << "verbauswahl"
                                              << "lb_name" << 1 << int(Qt::Key_Up) << 0;
    QTest::newRow("formulas Home from the last") << "verbauswahl"
                                                 << "lb_verb" << -1 << int(Qt::Key_Home) << 0;
    QTest::newRow("R-phrases Down on the last stays") << "r_sätze"
                                                      << "List1" << -1 << int(Qt::Key_Down) << -1;
    QTest::newRow("S-phrases Up on the first stays") << "S_sätze"
                                                     << "List1" << 0 << int(Qt::Key_Up) << 0;
    // Headings are passed over: from the first H entry Up stays, from the
    // last valid P entry (row 132) Down goes on to the first withdrawn (134).
    QTest::newRow("H-statements Up on the first stays") << "h_sätze"
                                                        << "List1" << 1 << int(Qt::Key_Up) << 1;
    QTest::newRow("P-statements Down over a heading") << "p_sätze"
                                                      << "List1" << 132 << int(Qt::Key_Down) << 134;
}

void TestKeyboard::keysMoveOnFromAChoice()
{
    QFETCH(QString, window);
    QFETCH(QString, list);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    forms::FormWindow *w = open(window);
    QVERIFY(w);
    auto *l = w->findChild<QListWidget *>(list);
    QVERIFY(l);
    const int last = l->count() - 1;
    QVERIFY(selectEntry(l, l->item(from < 0 ? last : from)->text()));
    QTest::keyClick(l, Qt::Key(key));
    QCOMPARE(l->currentRow(), to < 0 ? last : to);
    QCOMPARE(l->selectedItems(), QList<QListWidgetItem *> {l->currentItem()});
}

void TestKeyboard::unchosenListShowsNoChosenRow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    for (const ListCase &c : kLists)
        QTest::addRow("%s %s", c.window, c.list) << QString::fromUtf8(c.window) << c.list;
}

void TestKeyboard::unchosenListShowsNoChosenRow()
{
    QFETCH(QString, window);
    QFETCH(QString, list);
    forms::FormWindow *w = open(window);
    QVERIFY(w);
    auto *l = w->findChild<QListWidget *>(list);
    QVERIFY(l);
    // The list without the focus, then with it: its first entry (below a
    // heading, where the list has one) looks the same.
    int first = 0;
    while (first < l->count() - 1 && !(l->item(first)->flags() & Qt::ItemIsSelectable))
        ++first;
    closeButtonOf(w)->setFocus();
    QTRY_VERIFY(!l->hasFocus());
    const QImage unfocused = drawnRow(l, first);
    l->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(l->hasFocus());
    QVERIFY(!l->currentIndex().isValid());
    QCOMPARE(drawnRow(l, first), unfocused);
    // Chosen, the row does look different.
    QTest::keyClick(l, Qt::Key_Home);
    QVERIFY(drawnRow(l, first) != unfocused);
}

void TestKeyboard::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus"); // the control that has the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("copied"); // the clipboard then begins so; null: unchanged
    const int enter = int(Qt::Key_Return);
    const int keypadEnter = int(Qt::Key_Enter);
    // Close buttons.
    QTest::newRow("Ele OK") << "Ele"
                            << "Command1" << enter << true << QString();
    QTest::newRow("verbauswahl verlassen") << "verbauswahl"
                                           << "cancel_button" << enter << true << QString();
    QTest::newRow("lexikon verlassen") << "lexikon"
                                       << "cmd_exit" << enter << true << QString();
    QTest::newRow("Hilfe verlassen") << "Hilfe"
                                     << "Command1" << keypadEnter << true << QString();
    QTest::newRow("S-Sätze verlassen") << "S_sätze"
                                       << "leave" << enter << true << QString();
    QTest::newRow("R-Sätze verlassen") << "r_sätze"
                                       << "leave" << enter << true << QString();
    QTest::newRow("spannung OK") << "spannung"
                                 << "Command1" << enter << true << QString();
    QTest::newRow("About OK") << "frmAbout"
                              << "cmdOK" << enter << true << QString();
    QTest::newRow("molmasse verlassen") << "molmasse"
                                        << "cmd_verlassen" << enter << true << QString();
    // Copy buttons: the window stays, the clipboard changes.
    QTest::newRow("Ele Kopieren") << "Ele"
                                  << "cmd_druck" << enter << false << "Element: Wasserstoff\n";
    QTest::newRow("Ele Kopieren, keypad Enter")
        << "Ele"
        << "cmd_druck" << keypadEnter << false << "Element: Wasserstoff\n";
    // Nothing shown in the glossary: the clipboard keeps what it held.
    QTest::newRow("lexikon Kopieren") << "lexikon"
                                      << "copy" << enter << false << QString();
    // No button has the focus: Enter presses none.
    QTest::newRow("lexikon Hilfe, inert") << "lexikon"
                                          << "cmd_help" << enter << false << QString();
    QTest::newRow("lexikon list") << "lexikon"
                                  << "lb_wort" << enter << false << QString();
    QTest::newRow("Ele description") << "Ele"
                                     << "Text" << enter << false << QString();
    QTest::newRow("verbauswahl description") << "verbauswahl"
                                             << "Textfeld" << keypadEnter << false << QString();
    QTest::newRow("molmasse formula") << "molmasse"
                                      << "formel" << enter << false << QString();
}

void TestKeyboard::enterPressesTheFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);
    QFETCH(QString, copied);
    forms::FormWindow *w = open(window);
    QVERIFY(w);
    auto *target = w->findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    const QString before = QStringLiteral("vorher");
    QGuiApplication::clipboard()->setText(before);

    QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(app::openSecondaryWindow() == nullptr, closes);
    const QString clipboard = QGuiApplication::clipboard()->text();
    if (copied.isNull())
        QCOMPARE(clipboard, before);
    else
        QVERIFY2(clipboard != before && clipboard.startsWith(copied), qPrintable(clipboard));
}

void TestKeyboard::enterOnAnElementButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("title"); // of the element window; empty: none opens
    QTest::newRow("Al, Enter") << "al" << int(Qt::Key_Return) << "Element Info: Aluminium";
    QTest::newRow("Fm, keypad Enter") << "rm" << int(Qt::Key_Enter) << "Element Info: Fermium";
    QTest::newRow("Og, Enter") << "og" << int(Qt::Key_Return) << "Element Info: Oganesson";
    QTest::newRow("Lanthanoide placeholder") << "Command1" << int(Qt::Key_Return) << "";
}

void TestKeyboard::enterOnAnElementButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, title);
    main_->activateWindow();
    QTRY_VERIFY(main_->isActiveWindow());
    auto *b = main_->findChild<QPushButton *>(button);
    QVERIFY(b);
    b->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(b->hasFocus());
    QTest::keyClick(b, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    forms::FormWindow *w = app::openSecondaryWindow();
    if (title.isEmpty()) {
        QVERIFY(!w);
        return;
    }
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Ele"));
    QCOMPARE(w->windowTitle(), title);
}

void TestKeyboard::escapeClosesEveryWindow_data()
{
    addCatalogueRows();
}

void TestKeyboard::escapeClosesEveryWindow()
{
    const app::WindowEntry &e = catalogueRow();
    const QString name = forms::qs(e.description.objectName);
    // What the close (or OK) button does to the program's reference: About's
    // keeps it, the others' drop it.
    forms::FormWindow *w = open(name);
    QVERIFY(w);
    QTest::mouseClick(closeButtonOf(w), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!app::openSecondaryWindow());
    const bool buttonKeepsReference = !app::windows()[e.window].isNull();

    // Escape does the same from every control that takes the keyboard, the
    // one the window opens with first.
    QStringList stops;
    w = open(name);
    QVERIFY(w);
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first && first->window() == w);
    for (QWidget *stop = first;;) {
        stops << stop->objectName();
        stop = nextTabStop(stop);
        if (stop == first)
            break;
    }
    unloadOpenWindow();
    for (const QString &stop : std::as_const(stops)) {
        w = open(name);
        QVERIFY(w);
        auto *focus = w->findChild<QWidget *>(stop);
        QVERIFY(focus);
        focus->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focus->hasFocus());
        QTest::keyClick(focus, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(
            !app::openSecondaryWindow(), qPrintable(QStringLiteral("Escape in %1 left it open").arg(stop)));
        QCOMPARE(!app::windows()[e.window].isNull(), buttonKeepsReference);
    }
}

namespace {

// A button of the main window by its name, "Command1:67" for a placeholder.
QPushButton *tableButton(const QWidget *main, const QString &name)
{
    const QStringList parts = name.split(QLatin1Char(':'));
    return control<QPushButton>(main, qPrintable(parts.front()), parts.size() > 1 ? parts.at(1).toInt() : -1);
}

QString nameOf(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(none)");
    const QVariant index = w->property("index");
    return index.isValid() ? QStringLiteral("%1:%2").arg(w->objectName()).arg(index.toInt())
                           : w->objectName();
}

} // namespace

QPushButton *TestKeyboard::focusInTable(const QString &name)
{
    main_->activateWindow();
    QPushButton *button = tableButton(main_, name);
    if (!button || !QTest::qWaitFor([this] { return main_->isActiveWindow(); }))
        return nullptr;
    button->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([button] { return button->hasFocus(); }) ? button : nullptr;
}

void TestKeyboard::arrowKeysWalkTheTable_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down;
    const int home = Qt::Key_Home, end = Qt::Key_End;
    // clang-format off
    const std::tuple<const char *, int, const char *> moves[] = {
        // Along a period, over the gap between groups 2 and 13; not the Tab zigzag.
        {"h", right, "he"}, {"he", left, "h"}, {"be", right, "b"}, {"b", left, "be"}, {"mg", right, "al"},
        {"c", right, "n"}, {"n", left, "c"},
        // At either end of a row the focus stays.
        {"h", left, "h"}, {"he", right, "he"}, {"og", right, "og"}, {"lu", right, "lu"}, {"ac", left, "ac"},
        // Through the placeholders in group 3.
        {"ba", right, "Command1:67"}, {"Command1:67", right, "hf"}, {"hf", left, "Command1:67"},
        {"ra", right, "Command1:102"}, {"Command1:102", right, "rf"},
        // Down and up the groups, over empty cells.
        {"h", down, "li"}, {"li", up, "h"}, {"he", down, "ne"}, {"ne", up, "he"}, {"be", down, "mg"},
        {"al", up, "b"}, {"fe", down, "ru"}, {"ru", down, "os"}, {"os", down, "hs"}, {"cs", up, "rb"},
        {"sc", down, "y"}, {"y", down, "Command1:67"}, {"Command1:67", down, "Command1:102"},
        // Nothing above: the focus stays.
        {"b", up, "b"}, {"sc", up, "sc"}, {"ti", up, "ti"},
        // From period 7 into the lanthanides and actinides, and back.
        {"og", down, "lu"}, {"rf", down, "la"}, {"Command1:102", down, "la"}, {"fr", down, "la"},
        {"la", down, "ac"}, {"ce", down, "th"}, {"lr", down, "lr"}, {"ac", up, "la"}, {"th", up, "ce"},
        {"lu", up, "og"}, {"la", up, "rf"}, {"ce", up, "db"},
        // The first and last of a period.
        {"fe", home, "k"}, {"fe", end, "kr"}, {"h", end, "he"}, {"he", home, "h"}, {"b", home, "li"},
        {"hf", home, "cs"}, {"rf", end, "og"}, {"la", end, "lu"}, {"lr", home, "ac"},
    };
    // clang-format on
    const QHash<int, QString> keyNames
        = {{left, "Left"}, {right, "Right"}, {up, "Up"}, {down, "Down"}, {home, "Home"}, {end, "End"}};
    for (const auto &[from, key, to] : moves)
        QTest::addRow("%s %s", from, qPrintable(keyNames.value(key))) << from << key << to;
}

void TestKeyboard::arrowKeysWalkTheTable()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    QPushButton *start = focusInTable(from);
    QVERIFY(start);
    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(nameOf(QApplication::focusWidget()), to);
    QVERIFY(!app::openSecondaryWindow());
    // The move is by the grid, on the screen as well: sideways keys keep the
    // row, Up and Down go to a row above or below.
    const QWidget *now = QApplication::focusWidget();
    if (now != start
        && (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End))
        QCOMPARE(now->y(), start->y());
    if (now != start && key == Qt::Key_Down)
        QVERIFY(now->y() > start->y());
    if (now != start && key == Qt::Key_Up)
        QVERIFY(now->y() < start->y());
}

void TestKeyboard::typingFindsAnElement_data()
{
    // What is typed, in bursts separated by a pause longer than the input
    // interval, from the H button; the button that then has the focus.
    QTest::addColumn<QStringList>("bursts");
    QTest::addColumn<QString>("to");
    QTest::newRow("F") << QStringList {"F"} << "f";
    QTest::newRow("Fe") << QStringList {"Fe"} << "fe";
    QTest::newRow("fe in small letters") << QStringList {"fe"} << "fe";
    QTest::newRow("Og") << QStringList {"Og"} << "og";
    QTest::newRow("C before Cl") << QStringList {"C"} << "c";
    QTest::newRow("Cl") << QStringList {"Cl"} << "cl";
    QTest::newRow("Fm, whose button is rm") << QStringList {"Fm"} << "rm";
    QTest::newRow("26") << QStringList {"26"} << "fe";
    QTest::newRow("1") << QStringList {"1"} << "h";
    QTest::newRow("118") << QStringList {"118"} << "og";
    QTest::newRow("57, a lanthanide") << QStringList {"57"} << "la";
    QTest::newRow("a beginning: Z, the lowest such number") << QStringList {"Z"} << "zn";
    // A pause begins a new search: "e" alone is europium, the first E.
    QTest::newRow("F, pause, e") << QStringList {"F", "e"} << "eu";
    QTest::newRow("2, pause, 6") << QStringList {"2", "6"} << "c";
    // What names nothing changes nothing.
    QTest::newRow("Q") << QStringList {"Q"} << "h";
    QTest::newRow("119") << QStringList {"119"} << "na";
    QTest::newRow("0") << QStringList {"0"} << "h";
    QTest::newRow("Fx") << QStringList {"Fx"} << "f";
}

void TestKeyboard::typingFindsAnElement()
{
    QFETCH(QStringList, bursts);
    QFETCH(QString, to);
    QVERIFY(focusInTable(QStringLiteral("h")));
    // Whatever was typed before has timed out.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    for (qsizetype i = 0; i < bursts.size(); ++i) {
        if (i > 0)
            QTest::qWait(QApplication::keyboardInputInterval() + 100);
        QTest::keyClicks(QApplication::focusWidget(), bursts.at(i));
    }
    QCOMPARE(nameOf(QApplication::focusWidget()), to);
    QVERIFY(!app::openSecondaryWindow());
}

void TestKeyboard::typedElementOpensWithEnter()
{
    QPushButton *h = focusInTable(QStringLiteral("h"));
    QVERIFY(h);
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(h, QStringLiteral("26"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    forms::FormWindow *w = app::openSecondaryWindow();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Element Info: Eisen"));
}

void TestKeyboard::keysThatFindNothingSaySo_data()
{
    // From a button, a key or typed text that moves nothing; the button that
    // keeps the focus, and what it then says to a screen reader.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("stays");
    QTest::addColumn<QString>("said");
    QTest::newRow("Left at H") << "h"
                               << "Left"
                               << "h"
                               << "Anfang der Reihe";
    QTest::newRow("Home at K") << "k"
                               << "Home"
                               << "k"
                               << "Anfang der Reihe";
    QTest::newRow("Right at Og") << "og"
                                 << "Right"
                                 << "og"
                                 << "Ende der Reihe";
    QTest::newRow("Up at B") << "b"
                             << "Up"
                             << "b"
                             << "Darüber kein Element";
    QTest::newRow("Down at Lr") << "lr"
                                << "Down"
                                << "lr"
                                << "Darunter kein Element";
    // "20" is calcium; "200" names nothing and stays there.
    QTest::newRow("typed 200") << "h"
                               << "type 200"
                               << "ca"
                               << "Kein Element mit der Ordnungszahl 200";
    QTest::newRow("typed 0") << "fe"
                             << "type 0"
                             << "fe"
                             << "Kein Element mit der Ordnungszahl 0";
    QTest::newRow("typed Q") << "h"
                             << "type Q"
                             << "h"
                             << "Kein Element, dessen Symbol mit „Q“ beginnt";
    QTest::newRow("typed Fx") << "h"
                              << "type Fx"
                              << "f"
                              << "Kein Element, dessen Symbol mit „Fx“ beginnt";
}

void TestKeyboard::keysThatFindNothingSaySo()
{
    QFETCH(QString, from);
    QFETCH(QString, keys);
    QFETCH(QString, stays);
    QFETCH(QString, said);
    QPushButton *start = focusInTable(from);
    QVERIFY(start);
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    if (keys.startsWith(QStringLiteral("type ")))
        QTest::keyClicks(start, keys.mid(5));
    else
        QTest::keyClick(start, QKeySequence::fromString(keys)[0].key());
    QWidget *focus = QApplication::focusWidget();
    QCOMPARE(nameOf(focus), stays);
    // The description of the focused button: what a screen reader says on
    // its change (the tone cannot be heard here).
    QCOMPARE(focus->accessibleDescription().trimmed(), said);
    // Said once, it is no part of the button: the next move takes it away.
    QTest::keyClick(focus, Qt::Key_Tab);
    QTRY_VERIFY(QApplication::focusWidget() != focus);
    QCOMPARE(focus->accessibleDescription(), QString());
}

void TestKeyboard::phraseListsFindANumber_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("bursts");
    QTest::addColumn<QString>("entry"); // the chosen entry begins so; empty: none chosen
    QTest::newRow("R 36") << "r_sätze" << QStringList {"36"} << "R\t36\t";
    QTest::newRow("R 3") << "r_sätze" << QStringList {"3"} << "R\t3\t";
    QTest::newRow("R 64") << "r_sätze" << QStringList {"64"} << "R\t64\t";
    QTest::newRow("R36 with its letter") << "r_sätze" << QStringList {"r36"} << "R\t36\t";
    QTest::newRow("3, pause, 6") << "r_sätze" << QStringList {"3", "6"} << "R\t6\t";
    QTest::newRow("S 47") << "S_sätze" << QStringList {"47"} << "S\t47\t";
    QTest::newRow("S 12") << "S_sätze" << QStringList {"12"} << "S\t12\t";
    // S 10 does not exist: the list stays on S 1, where "1" took it.
    QTest::newRow("S 10, none") << "S_sätze" << QStringList {"10"} << "S\t1\t";
    // No S 99: as in the statement lists, the key that matches nothing
    // begins a new search, and "9" is S 9.
    QTest::newRow("S 99, none") << "S_sätze" << QStringList {"99"} << "S\t9\t";
    QTest::newRow("S 0, none") << "S_sätze" << QStringList {"0"} << "";
}

void TestKeyboard::phraseListsFindANumber()
{
    QFETCH(QString, window);
    QFETCH(QStringList, bursts);
    QFETCH(QString, entry);
    forms::FormWindow *w = open(window);
    QVERIFY(w);
    auto *list = w->findChild<QListWidget *>(QStringLiteral("List1"));
    QVERIFY(list);
    QTRY_VERIFY(list->hasFocus());
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    for (qsizetype i = 0; i < bursts.size(); ++i) {
        if (i > 0)
            QTest::qWait(QApplication::keyboardInputInterval() + 100);
        QTest::keyClicks(list, bursts.at(i));
    }
    if (entry.isEmpty()) {
        QVERIFY(list->selectedItems().isEmpty());
        return;
    }
    QCOMPARE(list->selectedItems().size(), 1);
    QVERIFY2(list->selectedItems().front()->text().startsWith(entry),
        qPrintable(list->selectedItems().front()->text()));
    QCOMPARE(list->currentItem(), list->selectedItems().front());
}

void TestKeyboard::phrasesReadWithoutTabs_data()
{
    // Texts of the phrases as printed on the labels.
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("R 1") << "r_sätze" << 0 << "R 1: In trockenem Zustand explosionsfähig";
    QTest::newRow("R 10") << "r_sätze" << 9 << "R 10: Entzündlich";
    QTest::newRow("R 36") << "r_sätze" << 35 << "R 36: Reizt die Augen";
    QTest::newRow("S 3") << "S_sätze" << 2 << "S 3: Kühl aufbewahren";
}

void TestKeyboard::phrasesReadWithoutTabs()
{
    QFETCH(QString, window);
    QFETCH(int, row);
    QFETCH(QString, spoken);
    forms::FormWindow *w = open(window);
    QVERIFY(w);
    auto *list = w->findChild<QListWidget *>(QStringLiteral("List1"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(iface && iface->tableInterface());
    QAccessibleInterface *cell = iface->tableInterface()->cellAt(row, 0);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), spoken);
    // No entry is read with its TABs.
    for (int i = 0; i < list->count(); ++i) {
        const QString name = iface->tableInterface()->cellAt(i, 0)->text(QAccessible::Name);
        QVERIFY2(!name.contains(QLatin1Char('\t')) && name.contains(QStringLiteral(": ")), qPrintable(name));
    }
}

void TestKeyboard::f10TakesTheKeyboardToTheMenuBar()
{
    QPushButton *he = focusInTable(QStringLiteral("he"));
    QVERIFY(he);
    QMenuBar *bar = main_->menuBar();
    auto active = [bar] { return bar->activeAction() ? bar->activeAction()->objectName() : QString(); };

    QAction *datei = main_->findChild<QAction *>(QStringLiteral("mnuDatei"));
    auto drawnTitle = [bar, datei] { return bar->grab(bar->actionGeometry(datei)).toImage(); };
    const QImage plain = drawnTitle();

    // F10: the first title is highlighted, visibly, and no menu is open yet.
    QTest::keyClick(he, Qt::Key_F10);
    QVERIFY(bar->hasFocus());
    QCOMPARE(active(), QStringLiteral("mnuDatei"));
    QCOMPARE(bar->activeAction()->text(), QStringLiteral("D&atei"));
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(drawnTitle() != plain);
    // The arrows move along the titles; Down opens the highlighted one.
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(active(), QStringLiteral("mnu_tafeln"));
    QTest::keyClick(bar, Qt::Key_Down);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnu_tafeln"));
    // Escape closes the menu and keeps its title highlighted; Escape again
    // leaves the menu bar, and the focus returns to the element button.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(active(), QStringLiteral("mnu_tafeln"));
    QTest::keyClick(bar, Qt::Key_Escape);
    QCOMPARE(active(), QString());
    QTRY_VERIFY(he->hasFocus());
    QCOMPARE(drawnTitle(), plain);
    // F10 a second time leaves the menu bar too.
    QTest::keyClick(he, Qt::Key_F10);
    QVERIFY(bar->hasFocus());
    QTest::keyClick(bar, Qt::Key_F10);
    QCOMPARE(active(), QString());
    QTRY_VERIFY(he->hasFocus());
}

void TestKeyboard::menuBarByKeyboardOpensACommand()
{
    main_->activateWindow();
    QTRY_VERIFY(main_->isActiveWindow());
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_F10);
    QMenuBar *bar = main_->menuBar();
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction()->objectName(), QStringLiteral("mnueTexte"));
    QTest::keyClick(bar, Qt::Key_Return);
    QTRY_VERIFY(app::openSecondaryWindow());
    QCOMPARE(app::openSecondaryWindow()->objectName(), QStringLiteral("lexikon"));
}

void TestKeyboard::focusComesBackWhenAWindowCloses_data()
{
    // What the user does from the Fe button, one step a string: a key (sent
    // to the open menu, else to the widget with the focus), or a click on a
    // title of the menu bar. The last step closes the window that opened.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("opens");
    QTest::newRow("Alt+F, Escape, Alt+F, M, Escape")
        << QStringList {"Alt+F", "Esc", "Alt+F", "M", "Esc"} << "molmasse";
    QTest::newRow("Alt+F, M, Escape") << QStringList {"Alt+F", "M", "Esc"} << "molmasse";
    QTest::newRow("Alt+F, Escape, Escape, Alt+T, Escape")
        << QStringList {"Alt+F", "Esc", "Esc", "Alt+T", "Esc"} << "lexikon";
    QTest::newRow("F10, Right, Right, Enter, Escape")
        << QStringList {"F10", "Right", "Right", "Return", "Esc"} << "lexikon";
    QTest::newRow("Enter on Fe, Escape") << QStringList {"Return", "Esc"} << "Ele";
    QTest::newRow("click Datei, Escape, click Texte, Escape")
        << QStringList {"click mnuDatei", "Esc", "click mnueTexte", "Esc"} << "lexikon";
    QTest::newRow("click Tafeln, Escape, Alt+V, Escape")
        << QStringList {"click mnu_tafeln", "Esc", "Alt+V", "Esc"} << "verbauswahl";
}

void TestKeyboard::focusComesBackWhenAWindowCloses()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, opens);
    QPushButton *fe = focusInTable(QStringLiteral("fe"));
    QVERIFY(fe);
    QMenuBar *bar = main_->menuBar();
    QString opened;
    for (const QString &step : std::as_const(steps)) {
        if (step.startsWith(QStringLiteral("click "))) {
            auto *action = main_->findChild<QAction *>(step.mid(6));
            QVERIFY2(action, qPrintable(step));
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
        } else {
            const QKeyCombination key = QKeySequence::fromString(step)[0];
            QWidget *to = QApplication::activePopupWidget();
            if (!to)
                to = QApplication::focusWidget();
            if (!to)
                to = QApplication::activeWindow();
            QVERIFY2(to, qPrintable(step));
            QTest::keyClick(to, key.key(), key.keyboardModifiers());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (forms::FormWindow *w = app::openSecondaryWindow()) {
            QTRY_VERIFY(w->isActiveWindow());
            opened = w->objectName();
        }
    }
    QCOMPARE(opened, opens);
    QVERIFY(!app::openSecondaryWindow());
    QVERIFY(!QApplication::activePopupWidget());
    // The place in the table is kept: Fe has the focus, the arrows and
    // typing go on from there.
    QTRY_COMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("fe"));
    QVERIFY(!bar->activeAction());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("co"));
}

void TestKeyboard::spokenNames_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("frmSplash") << "frmSplash";
    QTest::newRow("mainForm") << "mainForm";
    for (const app::WindowEntry &e : app::catalogue())
        QTest::addRow("%s", e.description.objectName.data()) << forms::qs(e.description.objectName);
}

void TestKeyboard::spokenNames()
{
    QFETCH(QString, window);
    std::unique_ptr<forms::SplashForm> splash;
    QWidget *w = nullptr;
    if (window == QLatin1String("frmSplash")) {
        splash = std::make_unique<forms::SplashForm>();
        splash->load();
        w = splash.get();
    } else if (window == QLatin1String("mainForm")) {
        w = main_;
    } else {
        w = open(window);
    }
    QVERIFY(w);

    QStringList faults;
    auto check = [&faults](QAccessibleInterface *iface, const QObject *object, bool needsName) {
        const QString name = iface ? iface->text(QAccessible::Name) : QString();
        const auto *widget = qobject_cast<const QWidget *>(object);
        const QString where = QStringLiteral("%1 %2").arg(
            QLatin1String(object->metaObject()->className()), object->objectName());
        if (hasAccessKeyMarker(name) || (widget && hasAccessKeyMarker(widget->accessibleName())))
            faults << where + QStringLiteral(" says \"%1\"").arg(widget ? widget->accessibleName() : name);
        if (needsName && name.trimmed().isEmpty())
            faults << where + QStringLiteral(" has no name");
    };
    QList<QWidget *> widgets = w->findChildren<QWidget *>();
    widgets.prepend(w);
    for (QWidget *widget : widgets) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        const bool needsName = qobject_cast<QPushButton *>(widget) || qobject_cast<QListWidget *>(widget)
            || qobject_cast<QPlainTextEdit *>(widget);
        check(iface, widget, needsName);
        // The entries of the menu bar and its menus are actions, not widgets.
        if (iface && (qobject_cast<QMenuBar *>(widget) || qobject_cast<QMenu *>(widget))) {
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface *item = iface->child(i);
                check(item, item->object(), item->role() != QAccessible::Separator);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    // An element button is called by its element's name, symbol and atomic
    // number, and says when all its isotopes are radioactive.
    if (w == main_) {
        auto spoken = [this](const char *button, QAccessible::Text text) {
            return QAccessible::queryAccessibleInterface(
                main_->findChild<QPushButton *>(QLatin1String(button)))
                ->text(text);
        };
        QCOMPARE(spoken("h", QAccessible::Name), QStringLiteral("Wasserstoff, Symbol H, Ordnungszahl 1"));
        QCOMPARE(spoken("fe", QAccessible::Name), QStringLiteral("Eisen, Symbol Fe, Ordnungszahl 26"));
        QCOMPARE(spoken("rm", QAccessible::Name),
            QStringLiteral("Fermium, Symbol Fm, Ordnungszahl 100, alle Isotope radioaktiv"));
    }
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
