// The glossary and the help window: sorting, selection by mouse and keys,
// joined texts, copying the box's present text, the glossary's help heard by
// a screen reader, and starting afresh.
#include "test_support.h"

#include <QAccessible>
#include <QMenu>

#include <memory>

using namespace kemora;
using namespace kemora::test;

// Tests of the glossary window, opened by the menu action mnueTexte, and of the help window,
// opened by mnuhelp. Both are reached through the one main window that initTestCase starts for the
// whole run.
class TestLexikonHilfe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    // Runs once after the last test. The per-test cleanup runs after each test function.
    void cleanupTestCase() { closeEverything(); }
    void glossaryOpens();
    void glossarySortedOrder();
    void glossarySelection_data();
    void glossarySelection();
    void glossaryArrowKeys();
    void copyBeforeAnySelection();
    void copyTakesTypedText();
    void glossaryHelpExplainsTheWindow();
    void glossaryHelpIsHeard();
    void contextMenusInGerman();
    void glossaryReopensAfresh();
    void helpOpens();
    void helpTopics_data();
    void helpTopics();
    void helpReopensWithWelcome();

private:
    // Opens a window through the main window's menu action with that object name and returns it,
    // so each test reaches its window the way a user does.
    forms::FormWindow *open(const char *action) { return openByMenu(main_, action); }
    // Set once in initTestCase and shared by every test. No test deletes it.
    forms::MainForm *main_ = nullptr;
};

// Runs once before the first test: the application set-up first, then the main window that every
// open() goes through.
void TestLexikonHilfe::initTestCase()
{
    setUpApplication();
    main_ = startToMainWindow();
}

// After each test the open window is unloaded and no other window may remain. A test that leaves a
// window behind fails here instead of disturbing the next test.
void TestLexikonHilfe::cleanup()
{
    unloadOpenWindow();
    verifyNoStrayWindows();
}

void TestLexikonHilfe::glossaryOpens()
{
    forms::FormWindow *w = open("mnueTexte");
    QCOMPARE(w->objectName(), QStringLiteral("lexikon"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Chemie-Lexikon "));
    QCOMPARE(labelText(w, "Label1"), QStringLiteral("Textdatenbank"));
    // The list holds 40 terms and none is chosen at first, so the headline and the box both start
    // empty.
    QCOMPARE(control<QListWidget>(w, "lb_wort")->count(), 40);
    QVERIFY(control<QListWidget>(w, "lb_wort")->selectedItems().isEmpty());
    QCOMPARE(labelText(w, "lbl_headline"), QString());
    QCOMPARE(control<QPlainTextEdit>(w, "Text")->toPlainText(), QString());
    // The box accepts typing, which copyTakesTypedText relies on.
    QVERIFY(!control<QPlainTextEdit>(w, "Text")->isReadOnly());
    QStringList focusOrder;
    // Starting at the list, each pass records a name and then steps to the next tab stop. Five
    // names give the order lb_wort, Text, cmd_exit, cmd_help, copy; the step taken after the fifth
    // name is not checked.
    QWidget *x = control<QListWidget>(w, "lb_wort");
    for (int i = 0; i < 5; ++i, x = nextTabStop(x))
        focusOrder << x->objectName();
    QCOMPARE(focusOrder, (QStringList {"lb_wort", "Text", "cmd_exit", "cmd_help", "copy"}));
}

void TestLexikonHilfe::glossarySortedOrder()
{
    // entries returns the list texts in their shown order. The sort ignores case and puts Ü next
    // to U: "Überspannung" lies between "Puffersysteme" and "Verbrennung", not after the Z entry.
    const QStringList e = entries(control<QListWidget>(open("mnueTexte"), "lb_wort"));
    QCOMPARE(e.mid(0, 3), (QStringList {"absolute Atommasse", "Aktivierungsenergie", "Anionen"}));
    // mid(36) takes the last four of the 40 entries, indices 36 to 39.
    QCOMPARE(
        e.mid(36), (QStringList {"Puffersysteme", "Überspannung", "Verbrennung", "Zersetzungsspannung"}));
    // Example: if Brennstoffzellen is at index 5, indices 6 to 10 must start with "chemische" in
    // either case, and index 11 must be Elektrochemische Korrosion. Lowercase "chemische" falls
    // between B and E only when case is ignored.
    const qsizetype brennstoff = e.indexOf(QStringLiteral("Brennstoffzellen"));
    QCOMPARE(e.indexOf(QStringLiteral("Elektrochemische Korrosion")), brennstoff + 6);
    for (qsizetype i = brennstoff + 1; i <= brennstoff + 5; ++i)
        QVERIFY2(e[i].startsWith(QStringLiteral("chemische"), Qt::CaseInsensitive), qPrintable(e[i]));
}

void TestLexikonHilfe::glossarySelection_data()
{
    // Each row pairs a term with the exact text the box must show for it. The Mol row checks a
    // long text of several sentences, the Kationen row a single sentence.
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("text");
    QTest::newRow("Mol")
        << "Mol"
        << "Mol ist die Einheit der Stoffmenge. 1 mol eines Stoffes enthält genau 6,02214076*10^23 "
           "Teilchen, zum Beispiel Atome, Moleküle oder Ionen. Diese Teilchenzahl pro Mol heißt "
           "Avogadro-Konstante (6,02214076*10^23 mol^-1). Seit dem 20. Mai 2019 ist ihr Wert genau "
           "festgelegt und wird nicht mehr gemessen. Zum Rechnen genügt meist 6,022*10^23 mol^-1. "
           "Früher war das Mol über den Kohlenstoff festgelegt: 1 mol enthielt so viele Teilchen, wie "
           "Atome in 12 g des Kohlenstoffisotops C-12 enthalten sind.";
    QTest::newRow("Kationen") << "Kationen"
                              << "Kationen sind elektrisch positiv geladene Ionen (z. B. Na+).";
}

void TestLexikonHilfe::glossarySelection()
{
    QFETCH(QString, term);
    QFETCH(QString, text);
    forms::FormWindow *w = open("mnueTexte");
    // The row fails at once if selectEntry reports that it could not choose the term.
    QVERIFY(selectEntry(control<QListWidget>(w, "lb_wort"), term));
    // The headline repeats the chosen term exactly.
    QCOMPARE(labelText(w, "lbl_headline"), term);
    QCOMPARE(control<QPlainTextEdit>(w, "Text")->toPlainText(), text);
}

void TestLexikonHilfe::glossaryArrowKeys()
{
    forms::FormWindow *w = open("mnueTexte");
    auto *list = control<QListWidget>(w, "lb_wort");
    QVERIFY(selectEntry(list, QStringLiteral("absolute Atommasse")));
    // The Down key only moves the current row. That move alone, with no click, must update both
    // the headline and the text.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(labelText(w, "lbl_headline"), QStringLiteral("Aktivierungsenergie"));
    QVERIFY(!control<QPlainTextEdit>(w, "Text")->toPlainText().isEmpty());
}

void TestLexikonHilfe::copyBeforeAnySelection()
{
    forms::FormWindow *w = open("mnueTexte");
    // Known clipboard text, so the test can tell whether Kopieren wrote anything.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    clickButton(w, "copy");
    // Nothing is shown: what the user copied before stays.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("old"));
}

void TestLexikonHilfe::copyTakesTypedText()
{
    forms::FormWindow *w = open("mnueTexte");
    auto *text = control<QPlainTextEdit>(w, "Text");
    QVERIFY(selectEntry(control<QListWidget>(w, "lb_wort"), QStringLiteral("Oxid")));
    // The cursor is moved to the end so the typed words are appended. Kopieren must take the box's
    // present contents, not the stored text of the term.
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, QStringLiteral(" Eigene Notiz"));
    clickButton(w, "copy");
    QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral(" Eigene Notiz")));
    QCOMPARE(labelText(w, "lbl_headline"), QStringLiteral("Oxid")); // the headline is not copied
    // The clipboard must not begin with the headline and a line break, so only the box's text is
    // copied.
    QVERIFY(!QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Oxid\n")));
    // The next selection replaces the edited text.
    QVERIFY(selectEntry(control<QListWidget>(w, "lb_wort"), QStringLiteral("Luft")));
    // Choosing another term overwrites the box, so the typed note is gone.
    QVERIFY(!text->toPlainText().contains(QStringLiteral("Eigene Notiz")));
}

void TestLexikonHilfe::glossaryHelpExplainsTheWindow()
{
    // "Hilfe" shows, in the window itself, how the glossary is used: under
    // the headline "Hilfe", naming the window's buttons. No window opens.
    forms::FormWindow *w = open("mnueTexte");
    auto *list = control<QListWidget>(w, "lb_wort");
    auto *box = control<QPlainTextEdit>(w, "Text");
    QVERIFY(selectEntry(list, QStringLiteral("Mol")));
    // The help button is checked as enabled even while a term is shown.
    QVERIFY(control<QPushButton>(w, "cmd_help")->isEnabled());
    clickButton(w, "cmd_help");
    // The glossary is still the open secondary window, and the Hilfe slot of app::windows() holds
    // nothing.
    QCOMPARE(app::openSecondaryWindow(), w);
    QVERIFY(!app::windows()[app::Window::Hilfe].get());
    QCOMPARE(labelText(w, "lbl_headline"), QStringLiteral("Hilfe"));
    const QString help = box->toPlainText();
    // The help text must name cmd_exit and copy by their captions, with access-key markers
    // removed. Renaming one of these buttons without changing the help fails here.
    for (const char *button : {"cmd_exit", "copy"}) {
        const QString caption = forms::withoutAccessKeys(control<QPushButton>(w, button)->text());
        QVERIFY2(help.contains(caption), qPrintable(caption));
    }
    // No term stays chosen; choosing one shows it again, and Kopieren takes
    // what the box shows.
    QVERIFY(list->selectedItems().isEmpty());
    clickButton(w, "copy");
    // The clipboard then holds exactly the help text, since Kopieren copies whatever the box
    // shows.
    QCOMPARE(QGuiApplication::clipboard()->text(), help);
    QVERIFY(selectEntry(list, QStringLiteral("Kationen")));
    QCOMPARE(labelText(w, "lbl_headline"), QStringLiteral("Kationen"));
    QVERIFY(box->toPlainText() != help);
}

// "Hilfe" pressed by keyboard keeps the focus on the button, so a screen
// reader hears the help from there (as the button's description, which
// Qt reports as a change) until the focus moves on.
void TestLexikonHilfe::glossaryHelpIsHeard()
{
    forms::FormWindow *w = open("mnueTexte");
    auto *help = control<QPushButton>(w, "cmd_help");
    help->setFocus();
    // QTRY_VERIFY waits, because focus may arrive only once the window has become active.
    QTRY_VERIFY(help->hasFocus());
    // Space presses the focused button, so this is a keyboard press rather than a mouse click.
    QTest::keyClick(help, Qt::Key_Space);
    QVERIFY(help->hasFocus());
    const QString shown = control<QPlainTextEdit>(w, "Text")->toPlainText();
    QVERIFY(shown.contains(QStringLiteral("Kopieren")));
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(help);
    // The button's accessible description equals exactly what the box shows.
    QCOMPARE(button->text(QAccessible::Description), shown);
    // Tab moves the focus on. Once the focus has left, the description must be empty again.
    QTest::keyClick(help, Qt::Key_Tab);
    QTRY_VERIFY(!help->hasFocus());
    QCOMPARE(button->text(QAccessible::Description), QString());
}

void TestLexikonHilfe::contextMenusInGerman()
{
    // The glossary's box takes typing, so its context menu offers every edit.
    forms::FormWindow *w = open("mnueTexte");
    auto *box = control<QPlainTextEdit>(w, "Text");
    box->setPlainText(QStringLiteral("Mol"));
    box->selectAll();
    // createStandardContextMenu hands back a menu that the caller owns. The unique_ptr deletes it
    // when the test ends.
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList texts;
    // Separators are skipped. Each text is cut at the first tab, so "&Rückgängig" followed by a
    // tab and its shortcut leaves only "&Rückgängig".
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0); // the shortcut follows a TAB
    }
    // Order and access-key markers both count, since the & signs stay in the compared texts.
    QCOMPARE(texts,
        (QStringList {"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren", "Einf&ügen",
            "Löschen", "Alles auswählen"}));
    // The shortcuts beside them; which keys they are depends on the desktop.
    QCOMPARE(QKeySequence(QStringLiteral("Ctrl+Shift+Z")).toString(QKeySequence::NativeText),
        QStringLiteral("Strg+Umschalt+Z"));
    // The scroll bars' menu, which Qt builds only while it is shown.
    QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"), QStringLiteral("Hierher scrollen"));
    // The scroll-bar strings are checked through QCoreApplication::translate under the QScrollBar
    // context, because no such menu exists to inspect.
    QCOMPARE(QCoreApplication::translate("QScrollBar", "Page down"), QStringLiteral("Eine Seite nach unten"));
}

void TestLexikonHilfe::glossaryReopensAfresh()
{
    forms::FormWindow *w = open("mnueTexte");
    QVERIFY(selectEntry(control<QListWidget>(w, "lb_wort"), QStringLiteral("Mol")));
    // cmd_exit must destroy the window, leaving its slot in app::windows() empty. The second open
    // therefore builds a new glossary with nothing chosen.
    clickButton(w, "cmd_exit");
    QVERIFY(!app::windows()[app::Window::lexikon].get());
    w = open("mnueTexte");
    QVERIFY(control<QListWidget>(w, "lb_wort")->selectedItems().isEmpty());
    QCOMPARE(labelText(w, "lbl_headline"), QString());
    QCOMPARE(control<QPlainTextEdit>(w, "Text")->toPlainText(), QString());
}

void TestLexikonHilfe::helpOpens()
{
    forms::FormWindow *w = open("mnuhelp");
    QCOMPARE(w->objectName(), QStringLiteral("Hilfe"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Hilfe"));
    // Eight topics in a fixed order that is not alphabetical: Einleitung first, Fehler last.
    QCOMPARE(entries(control<QListWidget>(w, "List1")),
        (QStringList {"Einleitung", "Systemvoraussetzungen", "Periodensystem", "Verbindungen",
            "Textdatenbank", "Tafeln", "Tastatur", "Fehler"}));
    QCOMPARE(control<QPlainTextEdit>(w, "Text1")->toPlainText(),
        QStringLiteral("Willkommen bei der Hilfe! Klicken Sie das gewünschte Thema an."));
}

void TestLexikonHilfe::helpTopics_data()
{
    // Each row names a topic and the exact start and end of its text. The middle is not checked,
    // except for the single extra check on Fehler.
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::newRow("Systemvoraussetzungen") << "Systemvoraussetzungen"
                                           << "Linux: Debian 12 oder ein anderes Linux mit Qt 6.4"
                                           << "zeigen die Fenster Bildlaufleisten.";
    QTest::newRow("Fehler") << "Fehler"
                            << "Das Programm wurde von uns ausführlich getestet"
                            << "richten Sie bitte an support@kemora.example.";
    QTest::newRow("Tafeln") << "Tafeln"
                            << "Unter dem Menüpunkt Tafeln finden Sie noch einige Informationstafeln. "
                               "Wählen Sie mit der Maus eine aus und die Tafel wird geöffnet. Die "
                               "Elektrochemische Spannungsreihe"
                            << "springt sie zu diesem Satz.";
    // The keys, the values that can be copied, and what F1 does.
    QTest::newRow("Tastatur") << "Tastatur"
                              << "Kemora lässt sich ganz mit der Tastatur bedienen. Im Periodensystem "
                                 "führen die Pfeiltasten von Element zu Element"
                              << "auf einmal in die Zwischenablage.";
    // The Einleitung text must end with a space after "enthalten.", so trailing whitespace is part
    // of what is checked.
    QTest::newRow("Einleitung") << "Einleitung"
                                << "Kemora ist ein Chemieprogramm"
                                << "enthalten. ";
}

void TestLexikonHilfe::helpTopics()
{
    QFETCH(QString, topic);
    QFETCH(QString, start);
    QFETCH(QString, end);
    forms::FormWindow *w = open("mnuhelp");
    QVERIFY(selectEntry(control<QListWidget>(w, "List1"), topic));
    const QString text = control<QPlainTextEdit>(w, "Text1")->toPlainText();
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QVERIFY2(text.endsWith(end), qPrintable(text));
    // Fehler also has one sentence in its middle checked, including the space that follows it.
    if (topic == QLatin1String("Fehler"))
        QVERIFY(text.contains(QStringLiteral("Richtigkeit der Daten übernehmen. ")));
}

void TestLexikonHilfe::helpReopensWithWelcome()
{
    forms::FormWindow *w = open("mnuhelp");
    QVERIFY(selectEntry(control<QListWidget>(w, "List1"), QStringLiteral("Tafeln")));
    // This time the window is closed by close() rather than a button. The reopened window must
    // show the welcome text with no topic chosen, as on a first open.
    w->close();
    w = open("mnuhelp");
    QCOMPARE(control<QPlainTextEdit>(w, "Text1")->toPlainText(),
        QStringLiteral("Willkommen bei der Hilfe! Klicken Sie das gewünschte Thema an."));
    QVERIFY(control<QListWidget>(w, "List1")->selectedItems().isEmpty());
}

QTEST_MAIN(TestLexikonHilfe)
#include "tst_lexikon_hilfe.moc"
