// What a screen reader finds and says, in-process through QAccessible: values
// tied to their captions and heard when they change, the electrochemical
// series as two tables of cells; and what everyone relies on: a focus mark
// that stands out, values that can be selected with the mouse, and
// "Kopieren" that leaves the clipboard alone when nothing is shown and
// otherwise tells a screen reader that it copied.
#include "test_support.h"

#include "data/element_record.h"

#include <QAccessible>
#include <QLineEdit>

#include <cmath>

using namespace kemora;
using namespace kemora::test;

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { closeEverything(); }
    void valuesAreLabelledByTheirCaptions_data();
    void valuesAreLabelledByTheirCaptions();
    void elementWindowSaysItsValues();
    void chosenCompoundIsHeardWithItsValues_data();
    void chosenCompoundIsHeardWithItsValues();
    void seriesIsTwoTablesOfCells();
    void seriesTableCopiesAndMovesByKeys_data();
    void seriesTableCopiesAndMovesByKeys();
    void focusMarkStandsOut_data();
    void focusMarkStandsOut();
    void copyWithNothingShownKeepsTheClipboard_data();
    void copyWithNothingShownKeepsTheClipboard();
    void copyIsConfirmedToAScreenReader_data();
    void copyIsConfirmedToAScreenReader();
    void valuesCanBeSelectedWithTheMouse_data();
    void valuesCanBeSelectedWithTheMouse();

private:
    forms::MainForm *main_ = nullptr;
};

namespace {

// WCAG's contrast of two colours, from their relative luminances.
double contrast(const QColor &a, const QColor &b)
{
    auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    auto luminance = [&](const QColor &c) {
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

forms::FormWindow *openWindow(const QString &name, std::string_view button = "h")
{
    for (const app::WindowEntry &e : app::catalogue()) {
        if (forms::qs(e.description.objectName) == name) {
            forms::FormWindow *w = openAsUser(e.window, button);
            if (w && QTest::qWaitFor([w] { return w->isActiveWindow(); }))
                return w;
        }
    }
    return nullptr;
}

bool hasRelation(QAccessibleInterface *from, QAccessibleInterface *to, QAccessible::Relation relation)
{
    const auto relations = from->relations(relation);
    return std::any_of(relations.begin(), relations.end(),
        [to, relation](const auto &r) { return r.first == to && (r.second & relation); });
}

} // namespace

void TestAccessibility::initTestCase()
{
    setUpApplication();
    main_ = startToMainWindow();
    QVERIFY(main_);
    QTRY_VERIFY(main_->isActiveWindow());
}

void TestAccessibility::cleanup()
{
    unloadOpenWindow();
    verifyNoStrayWindows();
}

void TestAccessibility::valuesAreLabelledByTheirCaptions_data()
{
    // Caption and value of each row as the windows' designs pair them.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("captionIndex");
    QTest::addColumn<QString>("value");
    const std::tuple<const char *, int, const char *> ele[]
        = {{"Label1", 0, "elename"}, {"Label1", 1, "smbo_lbl"}, {"Label1", 3, "ordzahl_lbl"},
            {"Label1", 2, "elek_lbl"}, {"Label1", 4, "atom"}, {"Label1", 7, "dicht_lbl"},
            {"Label1", 5, "schmelz_lbl"}, {"Label1", 6, "sied_lbl"}, {"elekkonv", -1, "lbl_elekkonv"}};
    for (const auto &[caption, index, value] : ele)
        QTest::addRow("Ele %s", value) << "Ele" << caption << index << value;
    const std::pair<const char *, const char *> compound[]
        = {{"lbl_Name", "name_verb"}, {"lbl_formel", "formel"}, {"Label3", "aggre"}, {"lbl_dichte", "dichte"},
            {"lbl_molar", "molar"}, {"lbl_schmelz", "schmelz"}, {"lbl_sied", "Sied"}, {"lbl_se", "se"},
            {"lbl_bildung", "sbe"}, {"lbl_fsbe", "fsbe"}};
    for (const auto &[caption, value] : compound)
        QTest::addRow("verbauswahl %s", value) << "verbauswahl" << caption << -1 << value;
}

void TestAccessibility::valuesAreLabelledByTheirCaptions()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(int, captionIndex);
    QFETCH(QString, value);
    forms::FormWindow *w = openWindow(window, "fe");
    QVERIFY(w);
    if (window == QLatin1String("verbauswahl"))
        QVERIFY(selectEntry(control<QListWidget>(w, "lb_name"), QStringLiteral("Aluminiumbromid")));
    auto *captionLabel = control<QLabel>(w, qPrintable(caption), captionIndex);
    auto *valueLabel = control<QLabel>(w, qPrintable(value));
    QVERIFY(captionLabel && valueLabel);
    // On the screen the caption stands to the left of its value, on its row.
    QVERIFY(captionLabel->geometry().right() < valueLabel->x());
    QVERIFY(std::abs(captionLabel->y() - valueLabel->y()) < 10);

    QAccessibleInterface *c = QAccessible::queryAccessibleInterface(captionLabel);
    QAccessibleInterface *v = QAccessible::queryAccessibleInterface(valueLabel);
    QVERIFY(c && v);
    QVERIFY2(hasRelation(v, c, QAccessible::Label), "the value is not labelled by its caption");
    QVERIFY2(hasRelation(c, v, QAccessible::Labelled), "the caption does not label its value");
    // And by no other caption.
    QCOMPARE(v->relations(QAccessible::Label).size(), 1);
    QCOMPARE(v->text(QAccessible::Name), valueLabel->text());
}

void TestAccessibility::elementWindowSaysItsValues()
{
    forms::FormWindow *w = openWindow(QStringLiteral("Ele"), "fe");
    QVERIFY(w);
    // The window itself carries its values, read with it when it opens; they
    // are the record's, each after its caption.
    const ElementRecord &fe = elementRecord(26);
    const QString said = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    for (const QString &part :
        {QStringLiteral("Element: ") + forms::qs(fe.name), QStringLiteral("Symbol: ") + forms::qs(fe.smbo),
            QStringLiteral("Ordnungszahl: ") + forms::qs(fe.ordzahl),
            QStringLiteral("Atommasse in u: ") + forms::qs(fe.atommasse),
            QStringLiteral("Schmelztemp.: ") + forms::qs(fe.schmelzpunkt) + QStringLiteral(" °C"),
            QStringLiteral("Elektronenkonfiguration: ") + forms::qs(fe.konfig)})
        QVERIFY2(said.contains(part), qPrintable(part + QStringLiteral(" missing from: ") + said));
}

void TestAccessibility::chosenCompoundIsHeardWithItsValues_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("notHeard");
    // From the compound table's design: Aluminiumbromid has every value,
    // Bromethan (slot 205) lacks state, density and the thermodynamic values.
    QTest::newRow("Aluminiumbromid by name")
        << "lb_name"
        << "Aluminiumbromid"
        << QStringList {"Verbindung: Aluminiumbromid.", "Molare Masse: 266,7 g*mol^-1.",
               "Freie Standard-Bildungsenthalpie: -488 kJ*mol^-1."}
        << QStringList {};
    QTest::newRow("Bromethan, missing rows unsaid")
        << "lb_name"
        << "Bromethan (Nr. 205)" << QStringList {"Verbindung: Bromethan.", "Formel: C2H5Br."}
        << QStringList {"Aggregatzust", "Dichte", "Entropie"};
    QTest::newRow("by formula") << "lb_verb"
                                << "AlBr3" << QStringList {"Formel: AlBr3.", "Verbindung: Aluminiumbromid."}
                                << QStringList {};
}

void TestAccessibility::chosenCompoundIsHeardWithItsValues()
{
    QFETCH(QString, list);
    QFETCH(QString, entry);
    QFETCH(QStringList, heard);
    QFETCH(QStringList, notHeard);
    forms::FormWindow *w = openWindow(QStringLiteral("verbauswahl"));
    QVERIFY(w);
    auto *l = control<QListWidget>(w, qPrintable(list));
    QVERIFY(l);
    if (!selectEntry(l, entry)) {
        const QStringList all = entries(l);
        QFAIL(qPrintable(QStringLiteral("no entry %1; near it: %2")
                             .arg(entry, all.filter(entry.left(6)).join(QStringLiteral(", ")))));
    }
    // The chosen entry, as a screen reader reaches it, carries the values.
    QAccessibleInterface *listIface = QAccessible::queryAccessibleInterface(l);
    QAccessibleInterface *cell = listIface->tableInterface()->cellAt(l->currentRow(), 0);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), entry);
    const QString said = cell->text(QAccessible::Description);
    for (const QString &part : heard)
        QVERIFY2(said.contains(part), qPrintable(part + QStringLiteral(" missing from: ") + said));
    for (const QString &part : notHeard)
        QVERIFY2(!said.contains(part), qPrintable(part + QStringLiteral(" said in: ") + said));
    // The window says the same, for a reader that reads the window.
    QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description), said);
}

void TestAccessibility::seriesIsTwoTablesOfCells()
{
    forms::FormWindow *w = openWindow(QStringLiteral("spannung"));
    QVERIFY(w);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(w);
    QAccessibleInterface *left = QAccessible::queryAccessibleInterface(w->findChild<QWidget *>("Picture1"));
    QAccessibleInterface *right = QAccessible::queryAccessibleInterface(w->findChild<QWidget *>("Picture2"));
    QVERIFY(left && right);
    // The left table comes first among the window's children.
    QVERIFY(window->indexOfChild(left) >= 0);
    QVERIFY(window->indexOfChild(left) < window->indexOfChild(right));
    QStringList reactions;
    QList<double> potentials;
    double lastTop = -1;
    for (QAccessibleInterface *table : {left, right}) {
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface *t = table->tableInterface();
        QVERIFY(t);
        QCOMPARE(t->columnCount(), 2);
        QCOMPARE(table->childCount(), t->rowCount() * 2);
        QCOMPARE(t->columnDescription(1), QStringLiteral("E° in V"));
        lastTop = -1;
        for (int row = 0; row < t->rowCount(); ++row) {
            QAccessibleInterface *reaction = t->cellAt(row, 0);
            QAccessibleInterface *potential = t->cellAt(row, 1);
            QVERIFY(reaction && potential);
            QCOMPARE(reaction->role(), QAccessible::Cell);
            QCOMPARE(reaction->parent(), table);
            QCOMPARE(table->indexOfChild(potential), row * 2 + 1);
            QCOMPARE(reaction->tableCellInterface()->rowIndex(), row);
            // Rows in their order on the screen, the potential right of the reaction.
            QVERIFY(reaction->rect().top() > lastTop);
            lastTop = reaction->rect().top();
            QVERIFY(potential->rect().left() > reaction->rect().left());
            QVERIFY(table->rect().contains(reaction->rect().center()));
            // A point on the screen finds its cell (a reader's mouse review).
            QCOMPARE(table->childAt(reaction->rect().center().x(), reaction->rect().center().y()), reaction);
            QCOMPARE(
                table->childAt(potential->rect().center().x(), potential->rect().center().y()), potential);
            reactions << reaction->text(QAccessible::Name);
            potentials
                << potential->text(QAccessible::Name).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        }
    }
    QCOMPARE(left->tableInterface()->rowCount(), 18);
    QCOMPARE(right->tableInterface()->rowCount(), 19);
    QCOMPARE(left->text(QAccessible::Name), QStringLiteral("Spannungsreihe, Reihen 1 bis 18"));
    QCOMPARE(right->text(QAccessible::Name), QStringLiteral("Spannungsreihe, Reihen 19 bis 37"));
    // Telling rows of the series, and the potentials rising from row to row
    // (two rows read 1,69).
    QCOMPARE(reactions.front(), QStringLiteral("Li⁺ + e⁻ ⇌ Li(s)"));
    QCOMPARE(reactions.at(17), QStringLiteral("Pb²⁺ + 2e⁻ ⇌ Pb(s)"));
    QCOMPARE(reactions.at(18), QStringLiteral("Fe³⁺ + 3e⁻ ⇌ Fe(s)"));
    QCOMPARE(reactions.at(19), QStringLiteral("2H⁺ + 2e⁻ ⇌ H₂(g)"));
    QCOMPARE(reactions.back(), QStringLiteral("F₂(g) + 2e⁻ ⇌ 2F⁻"));
    QCOMPARE(potentials.front(), -3.04);
    QCOMPARE(potentials.at(19), 0.0);
    QCOMPARE(potentials.back(), 2.87);
    for (qsizetype i = 1; i < potentials.size(); ++i)
        QVERIFY2(potentials.at(i) >= potentials.at(i - 1), qPrintable(reactions.at(i)));
}

void TestAccessibility::seriesTableCopiesAndMovesByKeys_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("left") << "Picture1" << 18 << "Li⁺ + e⁻ ⇌ Li(s)\t-3,04"
                          << "Pb²⁺ + 2e⁻ ⇌ Pb(s)\t-0,13";
    QTest::newRow("right") << "Picture2" << 19 << "Fe³⁺ + 3e⁻ ⇌ Fe(s)\t-0,04"
                           << "F₂(g) + 2e⁻ ⇌ 2F⁻\t2,87";
}

void TestAccessibility::seriesTableCopiesAndMovesByKeys()
{
    QFETCH(QString, table);
    QFETCH(int, rows);
    QFETCH(QString, firstLine);
    QFETCH(QString, lastLine);
    forms::FormWindow *w = openWindow(QStringLiteral("spannung"));
    QVERIFY(w);
    auto *t = w->findChild<QWidget *>(table);
    // Reached by Tab as the design orders the boxes: left, right, then OK.
    QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("Picture1"));
    QCOMPARE(nextTabStop(w->findChild<QWidget *>("Picture1"))->objectName(), QStringLiteral("Picture2"));
    QCOMPARE(nextTabStop(w->findChild<QWidget *>("Picture2"))->objectName(), QStringLiteral("Command1"));
    t->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(t->hasFocus());

    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines
        = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), rows);
    QCOMPARE(lines.front(), firstLine);
    QCOMPARE(lines.back(), lastLine);

    // The arrow keys move the row a screen reader reads (the focused cell is
    // its first); the row is marked on the screen.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(t);
    QCOMPARE(iface->focusChild()->text(QAccessible::Name), firstLine.section(QLatin1Char('\t'), 0, 0));
    const QImage before = t->grab().toImage();
    QTest::keyClick(t, Qt::Key_Down);
    QVERIFY(iface->focusChild()->state().focused);
    QCOMPARE(iface->focusChild()->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(iface->focusChild(), iface->tableInterface()->cellAt(1, 0));
    QVERIFY(t->grab().toImage() != before);
    QTest::keyClick(t, Qt::Key_End);
    QCOMPARE(iface->focusChild()->text(QAccessible::Name), lastLine.section(QLatin1Char('\t'), 0, 0));
    QTest::keyClick(t, Qt::Key_Down);
    QCOMPARE(iface->focusChild()->tableCellInterface()->rowIndex(), rows - 1);
    QTest::keyClick(t, Qt::Key_Home);
    QCOMPARE(iface->focusChild()->tableCellInterface()->rowIndex(), 0);
}

void TestAccessibility::focusMarkStandsOut_data()
{
    // Where the focus is when a window opens: the H button, a list with
    // nothing chosen, a table of the series, a button.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    QTest::newRow("main window, H") << "mainForm"
                                    << "h";
    QTest::newRow("glossary list") << "lexikon"
                                   << "lb_wort";
    QTest::newRow("compound names") << "verbauswahl"
                                    << "lb_name";
    QTest::newRow("R-phrases on red") << "r_sätze"
                                      << "List1";
    QTest::newRow("S-phrases on blue") << "S_sätze"
                                       << "List1";
    QTest::newRow("About's OK") << "frmAbout"
                                << "cmdOK";
    QTest::newRow("series") << "spannung"
                            << "Picture1";
    QTest::newRow("element description") << "Ele"
                                         << "Text";
}

void TestAccessibility::focusMarkStandsOut()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QWidget *w = window == QLatin1String("mainForm") ? static_cast<QWidget *>(main_) : openWindow(window);
    QVERIFY(w);
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    auto *target = w->findChild<QWidget *>(focus);
    QVERIFY(target);
    // The window opens with the focus there; no Tab has been pressed.
    QCOMPARE(QApplication::focusWidget(), target);

    // Taken from the screen: the window around the control, with and without
    // the focus. Along the middle of its left edge, the marked pixels must
    // stand out by 3:1 from what is beside them without the mark, on both
    // sides: the window outside, the control inside.
    auto shot = [w] { return w->grab().toImage(); };
    const QImage focused = shot();
    QWidget *elsewhere = w->window() == main_ ? static_cast<QWidget *>(main_->findChild<QPushButton *>("he"))
                                              : closeButtonOf(static_cast<forms::FormWindow *>(w));
    if (elsewhere == target)
        elsewhere = w->findChild<QLabel *>();
    elsewhere->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!target->hasFocus());
    const QImage plain = shot();
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());

    const qreal dpr = focused.devicePixelRatio();
    const QRect r(target->mapTo(w, QPoint(0, 0)), target->size());
    // A table of the series marks its current row, the first.
    const auto *series = qobject_cast<forms::SeriesTable *>(target);
    const int y = qRound((r.top() + (series ? series->rowRect(0).center().y() : r.height() / 2)) * dpr);
    const int edge = qRound(r.left() * dpr);
    // The mark: the first pixels that changed, going inwards from the edge.
    int markStart = -1, markEnd = -1;
    for (int x = edge - 2; x < edge + qRound(6 * dpr); ++x) {
        if (focused.pixel(x, y) != plain.pixel(x, y)) {
            if (markStart < 0)
                markStart = x;
            markEnd = x;
        } else if (markStart >= 0) {
            break;
        }
    }
    QVERIFY2(markStart >= 0, "the focused control looks as it does without the focus");
    QVERIFY2(markEnd - markStart + 1 >= qRound(2 * dpr),
        qPrintable(QStringLiteral("the mark is %1 device pixels wide").arg(markEnd - markStart + 1)));
    // The mark's outermost and innermost pixels, and what lies next to them:
    // the window outside (past a default button's dark outline, which joins
    // the mark), the control inside.
    int out = markStart - 1;
    while (
        out > markStart - 3 && contrast(focused.pixelColor(out, y), focused.pixelColor(markStart, y)) < 1.5)
        --out;
    const QColor outside = focused.pixelColor(out, y);
    const QColor inside = focused.pixelColor(markEnd + 1, y);
    for (int x = markStart; x <= markEnd; ++x)
        QVERIFY2(contrast(focused.pixelColor(x, y), plain.pixelColor(x, y)) >= 3.0,
            qPrintable(QStringLiteral("%1 against %2 where it lies")
                           .arg(focused.pixelColor(x, y).name(), plain.pixelColor(x, y).name())));
    const QColor outer = focused.pixelColor(markStart, y);
    const QColor inner = focused.pixelColor(markEnd, y);
    QVERIFY2(contrast(outer, outside) >= 3.0,
        qPrintable(QStringLiteral("%1 against %2 outside").arg(outer.name(), outside.name())));
    QVERIFY2(contrast(inner, inside) >= 3.0,
        qPrintable(QStringLiteral("%1 against %2 inside").arg(inner.name(), inside.name())));
}

void TestAccessibility::copyWithNothingShownKeepsTheClipboard_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("glossary") << "lexikon"
                              << "copy";
    QTest::newRow("compounds") << "verbauswahl"
                               << "Command1";
    QTest::newRow("calculator") << "molmasse"
                                << "cmd_kopieren";
}

void TestAccessibility::copyWithNothingShownKeepsTheClipboard()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    forms::FormWindow *w = openWindow(window);
    QVERIFY(w);
    QGuiApplication::clipboard()->setText(QStringLiteral("was der Benutzer kopiert hat"));
    clickButton(w, qPrintable(button));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("was der Benutzer kopiert hat"));
    QVERIFY(app::openSecondaryWindow() == w);
}

void TestAccessibility::copyIsConfirmedToAScreenReader_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input"); // the list or field that gets something to copy
    QTest::addColumn<QString>("value"); // the entry chosen or the text typed there
    QTest::newRow("element") << "Ele"
                             << "cmd_druck" << QString() << QString();
    QTest::newRow("compounds") << "verbauswahl"
                               << "Command1"
                               << "lb_name"
                               << "Aluminiumbromid";
    QTest::newRow("glossary") << "lexikon"
                              << "copy"
                              << "lb_wort"
                              << "Mol";
    QTest::newRow("calculator") << "molmasse"
                                << "cmd_kopieren"
                                << "formel"
                                << "H2O";
}

// Kopieren pressed by keyboard: the text is on the clipboard, and the
// button the screen reader follows says so in its description, which Qt
// reports as a change; once the focus moves on, the button reads as before.
void TestAccessibility::copyIsConfirmedToAScreenReader()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, input);
    QFETCH(QString, value);
    forms::FormWindow *w = openWindow(window, "fe");
    QVERIFY(w);
    if (auto *list = control<QListWidget>(w, qPrintable(input)))
        QVERIFY(selectEntry(list, value));
    else if (auto *field = control<QLineEdit>(w, qPrintable(input)))
        QTest::keyClicks(field, value);
    auto *copy = control<QPushButton>(w, qPrintable(button));
    QVERIFY(copy);
    copy->setFocus();
    QTRY_VERIFY(copy->hasFocus());
    QAccessibleInterface *said = QAccessible::queryAccessibleInterface(copy);
    QVERIFY(said);
    QCOMPARE(said->text(QAccessible::Description), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    for (int time = 0; time < 2; ++time) {
        QTest::keyClick(copy, Qt::Key_Space);
        QTRY_VERIFY(QGuiApplication::clipboard()->text() != QStringLiteral("vorher"));
        QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
        QCOMPARE(said->text(QAccessible::Description), QStringLiteral("In die Zwischenablage kopiert"));
        QTest::keyClick(copy, Qt::Key_Tab);
        QTRY_VERIFY(!copy->hasFocus());
        QCOMPARE(said->text(QAccessible::Description), QString());
        // Back to the button: the next copy is confirmed again.
        copy->setFocus();
        QTRY_VERIFY(copy->hasFocus());
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    }
}

void TestAccessibility::valuesCanBeSelectedWithTheMouse_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("element: atomic mass of iron") << "Ele"
                                                  << "atom"
                                                  << "55,845";
    QTest::newRow("element: configuration of iron") << "Ele"
                                                    << "lbl_elekkonv"
                                                    << "Ar 4s^2 3d^6";
    QTest::newRow("compound: molar mass") << "verbauswahl"
                                          << "molar"
                                          << "266,7  g*mol^-1";
    QTest::newRow("compound: formula") << "verbauswahl"
                                       << "formel"
                                       << "AlBr3";
}

void TestAccessibility::valuesCanBeSelectedWithTheMouse()
{
    QFETCH(QString, window);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    forms::FormWindow *w = openWindow(window, "fe");
    QVERIFY(w);
    if (window == QLatin1String("verbauswahl"))
        QVERIFY(selectEntry(control<QListWidget>(w, "lb_name"), QStringLiteral("Aluminiumbromid")));
    auto *label = control<QLabel>(w, qPrintable(value));
    QVERIFY(label);
    QCOMPARE(label->text(), expected);
    QWidget *focusBefore = QApplication::focusWidget();
    // Dragged across with the mouse, from before its first letter to past its last.
    const int middle = label->fontMetrics().height() / 2;
    const int end = label->fontMetrics().horizontalAdvance(label->text()) + 3;
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(0, middle));
    QTest::mouseMove(label, QPoint(end / 2, middle));
    QTest::mouseMove(label, QPoint(end, middle));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(end, middle));
    QCOMPARE(label->selectedText(), expected);
    // Ctrl+C copies the selection.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    // The value takes no part in the keyboard order.
    QVERIFY(!(label->focusPolicy() & Qt::TabFocus));
    if (focusBefore)
        QVERIFY(nextTabStop(focusBefore) != label);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
