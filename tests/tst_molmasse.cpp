// The molar-mass calculator driven as a user does: opened from the Tafeln
// menu, typed into, converted, copied and closed by keyboard and mouse. The
// molar masses and shares expected here are worked out by hand from the
// CIAAW 2021 abridged atomic weights (tests/fixtures/element_reference.tsv
// holds the same figures), not by the calculator.
#include "test_support.h"

#include "forms/molmasse.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <memory>

using namespace kemora;
using namespace kemora::test;

// Each private slot is a test, run against a calculator window that init opens afresh and cleanup
// closes again, while main_ stays the same main window for the whole run. QtTest runs the slots in
// the order declared here, not the order defined below, so contextMenusInGerman runs second.
class TestMolmasse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Runs once, after the last test and its cleanup.
    void cleanupTestCase() { closeEverything(); }
    void opensFromTafelnWithFocusOnTheFormula();
    void contextMenusInGerman();
    void compositionReadAsColumns();
    void typedFormulaShowsResult_data();
    void typedFormulaShowsResult();
    void clearingTheFormulaShowsNothing();
    void compositionIsAccessible();
    void gramsAndMoles_data();
    void gramsAndMoles();
    void newFormulaConvertsAgain();
    void notesBelowTheResult_data();
    void notesBelowTheResult();
    void pastedTooLong();
    void readOutOnceTypingPauses_data();
    void readOutOnceTypingPauses();
    void doubleClickSelectsANumberWhole_data();
    void doubleClickSelectsANumberWhole();
    void copy();
    void enterKeepsTheWindowAndEscapeCloses();
    void captionsNameTheirFields_data();
    void captionsNameTheirFields();

private:
    // Looks a line edit up by object name in the current window; type() checks the result for null
    // before using it.
    QLineEdit *field(const char *name) const { return control<QLineEdit>(window_, name); }
    // The composition list's rows as text, one string per row, in list order.
    QStringList composition() const { return entries(control<QListWidget>(window_, "lb_zusammensetzung")); }
    void type(const char *name, const QString &text);
    // Set once in initTestCase and shared by every test.
    forms::MainForm *main_ = nullptr;
    // Replaced in each init by the freshly opened calculator window.
    forms::FormWindow *window_ = nullptr;
};

// A failed check here ends the whole run, so no test starts without a main window.
void TestMolmasse::initTestCase()
{
    setUpApplication();
    main_ = startToMainWindow();
    QVERIFY(main_);
}

void TestMolmasse::init()
{
    // Every test starts from a newly opened window, reached through the menu command's object name
    // as a user would reach it.
    window_ = openByMenu(main_, "mnuMolmasse");
    QVERIFY(window_);
    // Guards against the command opening some other form.
    QCOMPARE(window_->objectName(), QStringLiteral("molmasse"));
}

void TestMolmasse::cleanup()
{
    // Some tests close the window themselves, for example with Escape, so the quit button is
    // clicked only if a window is still open.
    if (auto *w = app::openSecondaryWindow())
        clickButton(w, "cmd_verlassen");
    // The next init must open a new window, not find this one still there.
    QVERIFY(!app::openSecondaryWindow());
    verifyNoStrayWindows();
}

// Key by key, as typed; the field gets the focus first.
void TestMolmasse::type(const char *name, const QString &text)
{
    QLineEdit *edit = field(name);
    // A failed check returns from this helper only, not from the calling test.
    QVERIFY2(edit, name);
    // Focus first, so that anything tied to the focused field happens as when a user types.
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

void TestMolmasse::opensFromTafelnWithFocusOnTheFormula()
{
    auto *command = main_->findChild<QAction *>(QStringLiteral("mnuMolmasse"));
    QVERIFY(command);
    QCOMPARE(command->text(), QStringLiteral("&Molmassenrechner"));
    auto *tafeln = main_->findChild<QMenu *>(QStringLiteral("mnu_tafeln"));
    QVERIFY(tafeln && tafeln->actions().contains(command));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Molmassenrechner"));
    QVERIFY(window_->isModal());
    // Focus arrives only after the modal window is shown and activated, so the check retries until
    // it holds or times out.
    QTRY_VERIFY(field("formel")->hasFocus());
    QCOMPARE(labelText(window_, "ergebnis"), QString());
    QVERIFY(composition().isEmpty());
}

// A number as the window shows it: decimal comma, no thousands separator.
double shownNumber(const QString &text)
{
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // A text that is not a number gives -1, which lies far outside every tolerance below, so such
    // a row fails.
    return ok ? value : -1;
}

void TestMolmasse::typedFormulaShowsResult_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // the formula before the mass, or the whole message
    QTest::addColumn<double>("molarMass"); // g/mol; 0: a message, no number
    // "symbol name<TAB>atoms|contribution in g/mol|percent", in the order of first appearance
    QTest::addColumn<QStringList>("composition");
    // The masses shown come from the element table's rounded figures, so a
    // shown mass may lie 0,02 g/mol and a share 0,1 % from these.
    // Cu 63,546 + S 32,06 + 9 × O 15,999 + 10 × H 1,0080 = 249,677.
    QTest::newRow("hydrate") << "CuSO4·5H2O"
                             << "CuSO4·5H2O" << 249.677
                             << QStringList {"Cu Kupfer\t1 Atom|63.546|25.45",
                                    "S Schwefel\t1 Atom|32.06|12.84", "O Sauerstoff\t9 Atome|143.991|57.67",
                                    "H Wasserstoff\t10 Atome|10.080|4.04"};
    // 2 × N 14,007 + 4 × H + 3 × O = 80,043: 35,0 % nitrogen.
    QTest::newRow("nitrogen in ammonium nitrate")
        << "NH4NO3"
        << "NH4NO3" << 80.043
        << QStringList {"N Stickstoff\t2 Atome|28.014|35.00", "H Wasserstoff\t4 Atome|4.032|5.04",
               "O Sauerstoff\t3 Atome|47.997|59.96"};
    // A half count after the dot: Ca 40,078 + S + 4,5 × O + 1 × H = 145,142.
    QTest::newRow("hemihydrate") << "CaSO4·0,5H2O"
                                 << "CaSO4·0,5H2O" << 145.142
                                 << QStringList {"Ca Calcium\t1 Atom|40.078|27.61",
                                        "S Schwefel\t1 Atom|32.06|22.09",
                                        "O Sauerstoff\t4,5 Atome|71.996|49.60",
                                        "H Wasserstoff\t1 Atom|1.008|0.69"};
    // Position 3 counts from 1: C is 1, a is 2 and X is 3.
    QTest::newRow("unknown symbol") << "CaXy"
                                    << "Unbekanntes Elementsymbol „Xy“ an Stelle 3" << 0.0 << QStringList {};
    // C, u, S, O and 4 take positions 1 to 5, so the trailing "·" is at 6.
    QTest::newRow("half a formula") << "CuSO4·"
                                    << "Nach „·“ an Stelle 6 fehlt ein Formelteil" << 0.0 << QStringList {};
}

void TestMolmasse::typedFormulaShowsResult()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, molarMass);
    QFETCH(QStringList, composition);
    type("formel", typed);
    const QString line = labelText(window_, "ergebnis");
    // The message rows carry exactly 0.0, so the exact comparison picks the message branch.
    if (molarMass == 0) {
        // A message never comes with a number or a composition.
        QCOMPARE(line, shown);
        QVERIFY(this->composition().isEmpty());
        return;
    }
    // Formula, colon, then the mass with exactly two decimals; "NaCl: 58,44 g*mol^-1" captures
    // "NaCl" and "58,44".
    static const QRegularExpression resultLine(QStringLiteral("^(.+): (\\d+,\\d\\d) g\\*mol\\^-1$"));
    const QRegularExpressionMatch m = resultLine.match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    QCOMPARE(m.captured(1), shown);
    // The tolerance takes in the rounding of the table's figures and of the two shown decimals.
    QVERIFY2(std::abs(shownNumber(m.captured(2)) - molarMass) <= 0.02, qPrintable(line));

    const QStringList rows = this->composition();
    // Rows are compared by position, so the order of first appearance is checked as well.
    QCOMPARE(rows.size(), composition.size());
    // The first group takes "symbol name", the TAB and the atom count. The anchored mass and
    // percent columns force the greedy parts to give back the last two columns, so "H
    // Wasserstoff\t2 Atome\t2,02 g*mol^-1\t11,2 %" yields "H Wasserstoff\t2 Atome", "2,02" and
    // "11,2".
    static const QRegularExpression row(
        QStringLiteral("^(.+\\t.+)\\t(\\d+,\\d\\d) g\\*mol\\^-1\\t(\\d+,\\d) %$"));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList expected = composition.at(i).split(QLatin1Char('|'));
        const QRegularExpressionMatch r = row.match(rows.at(i));
        QVERIFY2(r.hasMatch(), qPrintable(rows.at(i)));
        QCOMPARE(r.captured(1), expected.at(0));
        QVERIFY2(
            std::abs(shownNumber(r.captured(2)) - expected.at(1).toDouble()) <= 0.02, qPrintable(rows.at(i)));
        // A share is shown with one decimal, so it may lie 0.1 from the hand-worked figure.
        QVERIFY2(
            std::abs(shownNumber(r.captured(3)) - expected.at(2).toDouble()) <= 0.1, qPrintable(rows.at(i)));
    }
}

void TestMolmasse::clearingTheFormulaShowsNothing()
{
    type("formel", QStringLiteral("NaCl"));
    QVERIFY(!labelText(window_, "ergebnis").isEmpty());
    // keyClicks leave the cursor at the end, so four Backspaces remove the four characters of
    // "NaCl".
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(field("formel"), Qt::Key_Backspace);
    QCOMPARE(field("formel")->text(), QString());
    QCOMPARE(labelText(window_, "ergebnis"), QString());
    QVERIFY(composition().isEmpty());
}

void TestMolmasse::compositionIsAccessible()
{
    // Four distinct elements are expected, in the order in which they first appear: K, Fe, C, N.
    type("formel", QStringLiteral("K4[Fe(CN)6]"));
    auto *list = control<QListWidget>(window_, "lb_zusammensetzung");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Zusammensetzung"));
    QCOMPARE(iface->childCount(), 4);
    QStringList spoken;
    for (int i = 0; i < iface->childCount(); ++i)
        spoken << iface->child(i)->text(QAccessible::Name).section(QStringLiteral(", "), 0, 2);
    QCOMPARE(spoken,
        (QStringList {QStringLiteral("K, Kalium, 4 Atome"), QStringLiteral("Fe, Eisen, 1 Atom"),
            QStringLiteral("C, Kohlenstoff, 6 Atome"), QStringLiteral("N, Stickstoff, 6 Atome")}));
}

void TestMolmasse::gramsAndMoles_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("given"); // the field typed into
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("computed"); // the other field then shows
    QTest::addColumn<bool>("message"); // and a message appears
    // NaCl: 22,990 + 35,45 = 58,44 g/mol.
    QTest::newRow("10 g salt") << "NaCl"
                               << "masse"
                               << "10"
                               << "0,171" << false;
    // 2,5 / 58,44 = 0,04278, shown as "0,0428".
    QTest::newRow("decimal comma") << "NaCl"
                                   << "masse"
                                   << "2,5"
                                   << "0,0428" << false;
    // A dot typed as decimal separator gives the same amount as the comma.
    QTest::newRow("decimal point") << "NaCl"
                                   << "masse"
                                   << "2.5"
                                   << "0,0428" << false;
    // A mass is as precise as the molar mass shown: 2 × 58,44, 10 × 58,44.
    QTest::newRow("2 mol salt") << "NaCl"
                                << "stoffmenge"
                                << "2"
                                << "116,88" << false;
    QTest::newRow("10 mol salt") << "NaCl"
                                 << "stoffmenge"
                                 << "10"
                                 << "584,4" << false;
    // 249,68 × 0,25 = 62,42.
    QTest::newRow("a quarter mol of the hydrate") << "CuSO4·5H2O"
                                                  << "stoffmenge"
                                                  << "0,25"
                                                  << "62,420" << false;
    // In each error row the computed field stays empty and a message appears in "hinweis".
    QTest::newRow("no number") << "NaCl"
                               << "masse"
                               << "zehn"
                               << "" << true;
    QTest::newRow("two commas") << "NaCl"
                                << "stoffmenge"
                                << "1,2,3"
                                << "" << true;
    // Negative quantities are refused like non-numbers.
    QTest::newRow("negative mass") << "NaCl"
                                   << "masse"
                                   << "-5"
                                   << "" << true;
    // Without a molar mass there is nothing to divide by, so the mass is not converted.
    QTest::newRow("no valid formula") << "NaXy"
                                      << "masse"
                                      << "10"
                                      << "" << true;
}

void TestMolmasse::gramsAndMoles()
{
    QFETCH(QString, formula);
    QFETCH(QString, given);
    QFETCH(QString, typed);
    QFETCH(QString, computed);
    QFETCH(bool, message);
    type("formel", formula);
    type(qPrintable(given), typed);
    // The field checked is the one not typed into: a typed mass is checked against "stoffmenge",
    // and the other way round.
    const char *other = given == QLatin1String("masse") ? "stoffmenge" : "masse";
    QCOMPARE(field(other)->text(), computed);
    // Compares whether a message is shown with whether one is expected, not its text.
    QCOMPARE(!labelText(window_, "hinweis").isEmpty(), message);
}

void TestMolmasse::newFormulaConvertsAgain()
{
    type("formel", QStringLiteral("NaCl"));
    type("masse", QStringLiteral("10"));
    QCOMPARE(field("stoffmenge")->text(), QStringLiteral("0,171"));
    // NaCl becomes KCl: 39,098 + 35,45 = 74,548 g/mol.
    field("formel")->setFocus();
    // Home then two Deletes remove "Na", and "K" is typed in front of "Cl".
    field("formel")->home(false);
    QTest::keyClick(field("formel"), Qt::Key_Delete);
    QTest::keyClick(field("formel"), Qt::Key_Delete);
    QTest::keyClicks(field("formel"), QStringLiteral("K"));
    QCOMPARE(field("formel")->text(), QStringLiteral("KCl"));
    // The amount is recomputed from the kept mass: 10 / 74,548 = 0,1341, shown as "0,134".
    QCOMPARE(field("stoffmenge")->text(), QStringLiteral("0,134"));
    // The quantity the user typed is left as typed; only the other field changes.
    QCOMPARE(field("masse")->text(), QStringLiteral("10"));
}

void TestMolmasse::notesBelowTheResult_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("notes"); // pieces of the note line, in order
    // 2 × 18,02 = 36,04.
    QTest::newRow("coefficient") << "2H2O"
                                 << "H2O: 18,02 g*mol^-1"
                                 << QStringList {
                                        "zählt Formeleinheiten", "2\u00A0mol H2O wiegen 36,04\u00A0g."};
    // The charge is left out of the shown formula: N 14,007 + 4 × 1,008 = 18,039, shown as
    // "18,04".
    QTest::newRow("ion") << "NH4+"
                         << "NH4: 18,04 g*mol^-1" << QStringList {"Ladung 1+", "Elektron"};
    // Both the charge and "(aq)" are dropped from the shown formula and named in the note instead.
    QTest::newRow("dissolved ion") << "Cu2+(aq)"
                                   << "Cu: 63,55 g*mol^-1" << QStringList {"Ladung 2+", "(in Wasser gelöst)"};
    // A plain dot between the parts is shown as "·", with an empty note line.
    QTest::newRow("student's dot") << "CuSO4.5H2O"
                                   << "CuSO4·5H2O: 249,68 g*mol^-1" << QStringList {};
}

// What the calculator set aside is said below the result, and copied with it.
void TestMolmasse::notesBelowTheResult()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(QStringList, notes);
    type("formel", typed);
    QCOMPARE(labelText(window_, "ergebnis"), result);
    const QString shown = labelText(window_, "anmerkung");
    // Each search starts where the previous piece was found, so the pieces must appear in the
    // given order.
    qsizetype from = 0;
    for (const QString &note : notes) {
        from = shown.indexOf(note, from);
        QVERIFY2(from >= 0, qPrintable(shown));
    }
    // No expected pieces means the note label must be empty, and pieces mean it must not be.
    QCOMPARE(shown.isEmpty(), notes.isEmpty());
    clickButton(window_, "cmd_kopieren");
    const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    // The result is the first copied line, and the note, if there is one, the second.
    QCOMPARE(copied.value(0), result);
    if (!notes.isEmpty())
        QCOMPARE(copied.value(1), shown);
}

// Pasted whole, and the result says that it is too long, not where a cut
// text would break off.
void TestMolmasse::pastedTooLong()
{
    // QLineEdit cuts text at its maxLength, 32767 by default. Keeping all 120000 characters
    // therefore needs the field to allow more.
    QGuiApplication::clipboard()->setText(QString(120000, QLatin1Char('H')));
    field("formel")->setFocus();
    QTest::keyClick(field("formel"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field("formel")->text().size(), 120000);
    QVERIFY2(
        labelText(window_, "ergebnis").startsWith(QStringLiteral("Die Eingabe ist zu lang: 120000 Zeichen")),
        qPrintable(labelText(window_, "ergebnis")));
    QVERIFY(composition().isEmpty());
}

void TestMolmasse::readOutOnceTypingPauses_data()
{
    QTest::addColumn<QString>("formula"); // typed first, and read out
    QTest::addColumn<QString>("field"); // then typed into, if any
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("announced"); // what the last typing reads out
    QTest::addColumn<QString>("label"); // the label that shows it, read as its text
    // An empty field means only the formula is typed, and the formula's own announcement is the
    // one checked.
    QTest::newRow("result") << "NaCl"
                            << ""
                            << ""
                            << "NaCl: 58,44 g*mol^-1"
                            << "ergebnis";
    QTest::newRow("message") << "CaXy"
                             << ""
                             << ""
                             << "Unbekanntes Elementsymbol „Xy“ an Stelle 3"
                             << "ergebnis";
    QTest::newRow("result with a note")
        << "Al3+"
        << ""
        << ""
        << "Al: 26,98 g*mol^-1 Die Ladung 3+ bleibt unberücksichtigt: ein Elektron hat nur 0,00055 g/mol."
        << "anmerkung";
    // A computed quantity is announced as the caption of its field and its value: 10 / 58,44 =
    // 0,171.
    QTest::newRow("amount") << "NaCl"
                            << "masse"
                            << "10"
                            << "Stoffmenge in mol: 0,171"
                            << "";
    QTest::newRow("mass") << "NaCl"
                          << "stoffmenge"
                          << "2"
                          << "Masse in g: 116,88"
                          << "";
    QTest::newRow("hint") << "NaCl"
                          << "masse"
                          << "zehn"
                          << "„zehn“ ist keine Zahl ab 0, z. B. 10 oder 2,5."
                          << "hinweis";
}

// A screen reader hears each new result, message or computed quantity once,
// when typing pauses, through the description of the field being typed in,
// without the focus moving; not each half-typed formula on the way. The
// labels read as what they show. (Qt hands accessibility events on only
// while a screen reader listens, which no test platform does; what the
// reader would get is checked through the accessible interfaces.)
void TestMolmasse::readOutOnceTypingPauses()
{
    QFETCH(QString, formula);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, announced);
    QFETCH(QString, label);
    // The cast is needed to connect to announced, which belongs to the calculator's own form
    // class.
    auto *form = qobject_cast<forms::MolmasseForm *>(window_);
    QVERIFY(form);
    QSignalSpy spoken(form, &forms::MolmasseForm::announced);
    // "(none)" when there is no accessible interface, so the later comparison fails and shows why.
    const auto description = [](QWidget *w) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        return iface ? iface->text(QAccessible::Description) : QStringLiteral("(none)");
    };
    type("formel", formula);
    // Nothing is announced while keys are still arriving.
    QCOMPARE(spoken.count(), 0);
    // QTRY_COMPARE waits for the pause; after it, exactly one announcement must have been made,
    // not one per typed key.
    QTRY_COMPARE(spoken.count(), 1);
    const QString typedInto = field.isEmpty() ? QStringLiteral("formel") : field;
    if (!field.isEmpty()) {
        type(qPrintable(field), typed);
        // Typing in the second field must not announce until that typing pauses too.
        QCOMPARE(spoken.count(), 1);
        QTRY_COMPARE(spoken.count(), 2);
    }
    QCOMPARE(spoken.last().at(0).toString(), announced);
    // The formula field keeps the focus only when nothing else was typed; otherwise the focus
    // stays in the second field, since the announcement moves no focus.
    QCOMPARE(this->field("formel")->hasFocus(), field.isEmpty());
    // The announcement is also what the description of the typed-in field now holds.
    QCOMPARE(description(this->field(qPrintable(typedInto))), announced);
    // The other fields carry no announcement that could go stale.
    for (const char *other : {"formel", "masse", "stoffmenge"}) {
        if (typedInto != QLatin1String(other))
            QCOMPARE(this->field(other)->accessibleDescription(), QString());
    }
    if (!label.isEmpty()) {
        auto *shown = control<QLabel>(window_, qPrintable(label));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(shown);
        QVERIFY(iface);
        // The label reads as exactly what it shows, and that text is part of what was announced.
        QCOMPARE(iface->text(QAccessible::Name), shown->text());
        QVERIFY(announced.contains(shown->text()));
    }
}

void TestMolmasse::doubleClickSelectsANumberWhole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("clicked"); // the character double-clicked
    QTest::addColumn<QString>("selected");
    // Three widget kinds times six rows make eighteen rows. The "clicked" index counts characters
    // from 0.
    for (const char *kind : {"line edit", "label", "text box"}) {
        // In "Dichte: 7,87 g/cm³" index 11 is the last 7 and index 8 the first.
        QTest::addRow("%s: decimals", kind) << kind << "Dichte: 7,87 g/cm³" << 11 << "7,87";
        QTest::addRow("%s: before the comma", kind) << kind << "Dichte: 7,87 g/cm³" << 8 << "7,87";
        // Index 8 is the 5 of "-285,8"; the minus directly before the digits is part of the
        // number.
        QTest::addRow("%s: negative", kind) << kind << "ΔH = -285,8 kJ" << 8 << "-285,8";
        QTest::addRow("%s: decimal point", kind) << kind << "2.5 mol" << 2 << "2.5";
        // Index 5 is the o of "Co"; the comma followed by a space is not a decimal comma, so only
        // "Co" is selected.
        QTest::addRow("%s: comma in a list", kind) << kind << "Fe, Co, Ni" << 5 << "Co";
        // The hyphen between the digit and the letters is not taken as a sign, so only "2" is
        // selected.
        QTest::addRow("%s: hyphen, no sign", kind) << kind << "2-Aminoethansäure" << 0 << "2";
    }
}

// Double-clicking a decimal number selects all of it, in the calculator's
// fields and in the value labels and text boxes of the other windows.
void TestMolmasse::doubleClickSelectsANumberWhole()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, clicked);
    QFETCH(QString, selected);
    QWidget *target = nullptr;
    QPoint at;
    std::function<QString()> selection;
    std::unique_ptr<QWidget> own;
    if (kind == u"line edit") {
        QLineEdit *edit = field("stoffmenge");
        edit->setText(text);
        // The first point that places the cursor before the character, a little into it.
        for (int x = 0; x < edit->width() && at.isNull(); ++x) {
            if (edit->cursorPositionAt(QPoint(x, edit->height() / 2)) == clicked + 1)
                at = QPoint(x - 3, edit->height() / 2);
        }
        target = edit;
        selection = [edit] { return edit->selectedText(); };
    } else if (kind == u"label") {
        // The label is its own top-level widget, and own deletes it when the test function ends.
        auto *label = new forms::FormLabel(text);
        own.reset(label);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->resize(400, 40);
        label->show();
        const QRect r = label->contentsRect();
        // The width of the text before the clicked character, plus 2 pixels, lands just inside
        // that character.
        at = QPoint(
            r.left() + label->fontMetrics().horizontalAdvance(text.left(clicked)) + 2, r.center().y());
        target = label;
        selection = [label] { return label->selectedText(); };
    } else {
        auto *box = new forms::FormTextBox(text);
        own.reset(box);
        box->setReadOnly(true);
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box->resize(400, 100);
        box->show();
        QTextCursor cursor(box->document());
        cursor.setPosition(clicked);
        // The cursor rectangle at position "clicked" is the caret in front of the character, so 2
        // pixels right of its centre lies in the character.
        at = box->cursorRect(cursor).center() + QPoint(2, 0);
        // A text box takes mouse events on its viewport, so the double-click goes there.
        target = box->viewport();
        selection = [box] { return box->textCursor().selectedText(); };
    }
    // A null point means no position was found for the character, and clicking there would test
    // nothing.
    QVERIFY(!at.isNull());
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    QCOMPARE(selection(), selected);
}

void TestMolmasse::copy()
{
    // The clipboard is filled first, so an unchanged clipboard shows that a message is not copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    type("formel", QStringLiteral("CaXy"));
    clickButton(window_, "cmd_kopieren");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));

    // type() adds to what is already in the field, so the field is cleared first.
    field("formel")->clear();
    type("formel", QStringLiteral("H2O"));
    clickButton(window_, "cmd_kopieren");
    // 2 × 1,0080 + 15,999 = 18,015.
    QCOMPARE(QGuiApplication::clipboard()->text(),
        QStringLiteral("H2O: 18,02 g*mol^-1\n"
                       "H Wasserstoff\t2 Atome\t2,02 g*mol^-1\t11,2 %\n"
                       "O Sauerstoff\t1 Atom\t16,00 g*mol^-1\t88,8 %\n"));
}

void TestMolmasse::enterKeepsTheWindowAndEscapeCloses()
{
    // Waits until the window is active before any key is sent.
    QTRY_VERIFY(window_->isActiveWindow());
    type("formel", QStringLiteral("NaCl"));
    for (const char *name : {"formel", "masse", "stoffmenge"}) {
        QTest::keyClick(field(name), Qt::Key_Return);
        QTest::keyClick(field(name), Qt::Key_Enter, Qt::KeypadModifier);
        // Handles pending deleteLater calls, so a window closed by the key would already be gone
        // when openSecondaryWindow is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(app::openSecondaryWindow(), window_);
    }
    // Return and keypad Enter leave the result as it was.
    QCOMPARE(labelText(window_, "ergebnis"), QStringLiteral("NaCl: 58,44 g*mol^-1"));
    // Escape closes the window, and cleanup then finds none to close.
    QTest::keyClick(field("formel"), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!app::openSecondaryWindow());
}

void TestMolmasse::captionsNameTheirFields_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("formula") << "lbl_formel"
                             << "formel"
                             << "Formel:";
    QTest::newRow("composition") << "lbl_zusammensetzung"
                                 << "lb_zusammensetzung"
                                 << "Zusammensetzung";
    QTest::newRow("mass") << "lbl_masse"
                          << "masse"
                          << "Masse in g:";
    QTest::newRow("amount") << "lbl_stoffmenge"
                            << "stoffmenge"
                            << "Stoffmenge in mol:";
}

void TestMolmasse::captionsNameTheirFields()
{
    QFETCH(QString, caption);
    QFETCH(QString, named);
    QFETCH(QString, spoken);
    auto *label = window_->findChild<QLabel *>(caption);
    auto *target = window_->findChild<QWidget *>(named);
    QVERIFY(label && target);
    // The buddy is what lets the caption's access key move the focus to this field.
    QCOMPARE(label->buddy(), target);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(target);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), spoken);
    // Qt relates a list to no caption; its name says it instead.
    if (!qobject_cast<QListWidget *>(target)) {
        bool labelled = false;
        for (const auto &[other, relation] : iface->relations(QAccessible::Label))
            labelled = labelled || other->object() == label;
        QVERIFY(labelled);
    }
    // The caption's access key takes the focus to its field.
    const QString key = label->text().section(QLatin1Char('&'), 1).left(1);
    QVERIFY(!key.isEmpty());
    QTRY_VERIFY(window_->isActiveWindow());
    auto *copyButton = control<QPushButton>(window_, "cmd_kopieren");
    // The focus starts on another control, so focus reaching the field can only come from the
    // access key.
    copyButton->setFocus();
    QTRY_VERIFY(copyButton->hasFocus());
    // QTest::keyClick takes a Latin-1 character here, and an Alt+letter key is sent in lower case.
    QTest::keyClick(copyButton, key.at(0).toLower().toLatin1(), Qt::AltModifier);
    QTRY_VERIFY(target->hasFocus());
}

// The input fields' right-click menus speak German as the rest of the
// program: Qt's own German texts are compiled in.
void TestMolmasse::contextMenusInGerman()
{
    for (const char *name : {"formel", "masse"}) {
        const std::unique_ptr<QMenu> menu(field(name)->createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(texts,
            (QStringList {"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren", "Einf&ügen",
                "Löschen", "Alles auswählen"}));
    }
}

// A screen reader reads a row of the composition as its columns, not with
// the TABs that align them: copper is 63,546 / 249,69 = 25,45 % of the hydrate.
void TestMolmasse::compositionReadAsColumns()
{
    // "*" is typed in place of "·" and must give the same hydrate. The field already has the focus
    // from when the window opened.
    QTest::keyClicks(field("formel"), QStringLiteral("CuSO4*5H2O"));
    QAccessibleInterface *list
        = QAccessible::queryAccessibleInterface(control<QListWidget>(window_, "lb_zusammensetzung"));
    QVERIFY(list && list->childCount() > 0);
    // The spoken row uses "g·mol⁻¹" rather than the shown "g*mol^-1", and rounds the share to one
    // decimal: 25,45 gives "25,5 %".
    QCOMPARE(
        list->child(0)->text(QAccessible::Name), QStringLiteral("Cu, Kupfer, 1 Atom, 63,55 g·mol⁻¹, 25,5 %"));
    // The third row is oxygen, since Cu, S and O appear in that order.
    const QString oxygen = list->child(2)->text(QAccessible::Name);
    QVERIFY2(
        oxygen.startsWith(QStringLiteral("O, Sauerstoff, 9 Atome, ")) && !oxygen.contains(QLatin1Char('\t')),
        qPrintable(oxygen));
}

// QTEST_MAIN supplies main(), which runs initTestCase, then each test between init and cleanup,
// then cleanupTestCase.
QTEST_MAIN(TestMolmasse)
#include "tst_molmasse.moc"
