// The compound window: sorted lists whose every entry leads to its own record,
// the hiding of missing rows with their captions, and copying.
#include "test_support.h"

#include <QHash>
#include <QSet>

using namespace kemora;
using namespace kemora::test;

// Test fixture for the compound window: initTestCase starts the application and its main window
// once, init opens a fresh compound window before every test function, and cleanup closes it
// again, so window_ changes from test to test while main_ stays the same.
class TestVerbauswahl : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase() { closeEverything(); }
    void opensWithBothListsSortedAndNothingShown();
    void entriesThatReadAlikeAreTold();
    void duplicateKeysLeadToTheirRecord_data();
    void duplicateKeysLeadToTheirRecord();
    void everyRecordReachable_data();
    void everyRecordReachable();
    void longDensitiesFit_data();
    void longDensitiesFit();
    void missingRowsVanishWithCaptions();
    void fullRecordRestoresEverything();
    void markersKeepTheirPlaceBeforeTheUnit_data();
    void markersKeepTheirPlaceBeforeTheUnit();
    void choosingInOneListClearsTheOther();
    void descriptionShownAndReadOnly();
    void copy();
    void temperatureMarksExplained();
    void reopenStartsAfresh();
    void captionsKeepClearOfValues_data();
    void captionsKeepClearOfValues();

private:
    // Both list accessors look their list up by object name on every call, so they follow window_
    // after reopenStartsAfresh calls init again.
    QListWidget *names() const { return control<QListWidget>(window_, "lb_name"); }
    QListWidget *formulas() const { return control<QListWidget>(window_, "lb_verb"); }
    // Builds one "caption|value" string per panel row, in the pairing order of kCaptions and
    // kValues. A hidden row, whose caption and value are both empty, reads "|".
    QStringList panel() const;
    forms::MainForm *main_ = nullptr;
    forms::FormWindow *window_ = nullptr;
};

namespace {
// kCaptions and kValues are parallel arrays: index i of each names the caption and the value label
// of one panel row. For example, "Label3" is paired with the state value "aggre". Their order
// fixes the order of panel() and the pairs that captionsKeepClearOfValues checks.
const char *const kCaptions[] = {"lbl_Name", "Label3", "lbl_dichte", "lbl_formel", "lbl_fsbe", "lbl_molar",
    "lbl_bildung", "lbl_schmelz", "lbl_se", "lbl_sied"};
const char *const kValues[]
    = {"name_verb", "aggre", "dichte", "formel", "fsbe", "molar", "sbe", "schmelz", "se", "Sied"};
} // namespace

void TestVerbauswahl::initTestCase()
{
    setUpApplication();
    main_ = startToMainWindow();
}

void TestVerbauswahl::init()
{
    // Opens the compound window the way a user does, through the menu action, rather than by
    // opening the window directly.
    main_->findChild<QAction *>(QStringLiteral("mnuverbind"))->trigger();
    window_ = app::openSecondaryWindow();
    QVERIFY(window_);
    // Ensures that the secondary window now open is the compound window, not some other one.
    QCOMPARE(window_->objectName(), QStringLiteral("verbauswahl"));
}

void TestVerbauswahl::cleanup()
{
    // QtTest runs cleanup after a failed test function too, so a window left open by a failure is
    // closed here with its cancel button.
    if (auto *w = app::openSecondaryWindow())
        clickButton(w, "cancel_button");
    // Closing with cancel must drop the registry's reference to the window, unlike the close box
    // (see reopenStartsAfresh).
    QVERIFY(!app::windows()[app::Window::verbauswahl].get());
    verifyNoStrayWindows();
}

QStringList TestVerbauswahl::panel() const
{
    QStringList out;
    // std::size gives 10 here, one string per row.
    for (std::size_t i = 0; i < std::size(kCaptions); ++i)
        out << labelText(window_, kCaptions[i]) + QLatin1Char('|') + labelText(window_, kValues[i]);
    return out;
}

void TestVerbauswahl::opensWithBothListsSortedAndNothingShown()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral("Verbindung auswählen"));
    QCOMPARE(labelText(window_, "Label1"), QStringLiteral("Verbindungen"));
    // Both lists must hold the same number of entries, one per record.
    QCOMPARE(names()->count(), 371);
    QCOMPARE(formulas()->count(), 371);
    // Alphabetical: the initial letters, case and accents aside, never go back.
    for (QListWidget *list : {names(), formulas()}) {
        QString previous;
        for (const QString &entry : entries(list)) {
            // NFD splits an accented letter into its base letter and a combining mark, so left(1)
            // keeps the base letter and case folding evens out capitals. For example, "Äthanol"
            // yields "a".
            const QString initial = entry.normalized(QString::NormalizationForm_D).left(1).toCaseFolded();
            // Entries that begin with a digit or a sign are left out of the order check.
            if (!initial.at(0).isLetter())
                continue;
            // Only the initials are compared, so the order within one initial letter is not
            // checked here. The first letter always passes, because previous starts empty.
            QVERIFY2(previous <= initial, qPrintable(entry));
            previous = initial;
        }
        QVERIFY(list->selectedItems().isEmpty());
    }
    // A blank name entry would be a row that leads nowhere.
    QVERIFY(!entries(names()).contains(QString()));
    QCOMPARE(labelText(window_, "name_verb"), QString());
    // The captions are already present before anything is chosen; only the values are empty.
    QCOMPARE(labelText(window_, "lbl_fsbe"), QStringLiteral("Freie Standard-Bildungsenthalpie:"));
    QCOMPARE(control<QPlainTextEdit>(window_, "Textfeld")->toPlainText(), QString());
    QStringList focusOrder;
    QWidget *w = names();
    // Follows six tab stops from the name list. The expected order puts the cancel button between
    // the two lists.
    for (int i = 0; i < 6; ++i, w = nextTabStop(w))
        focusOrder << w->objectName();
    QCOMPARE(focusOrder,
        (QStringList {"lb_name", "cancel_button", "lb_verb", "Textfeld", "ghs_text", "Command1"}));
}

// A name or formula shared by two records is shown with the other key, and
// where both are shared, with the slot instead; every entry reads differently,
// also as drawn, cut to the width of its list.
void TestVerbauswahl::entriesThatReadAlikeAreTold()
{
    const CompoundTable table;
    // The raw names and formulas of the table. Any list entry not among them is one that carries
    // an added suffix.
    QSet<QString> plainNames;
    QSet<QString> plainFormulas;
    for (int slot = 1; slot <= kCompoundCount; ++slot) {
        plainNames << QString::fromUtf8(table.slot(slot).name);
        plainFormulas << QString::fromUtf8(table.slot(slot).formula);
    }
    // Keeps, in list order, only the entries that differ from every raw value of the table.
    auto told = [](const QStringList &all, const QSet<QString> &plain) {
        QStringList out;
        for (const QString &e : all)
            if (!plain.contains(e))
                out << e;
        return out;
    };
    // The order is by text, not by number: "(Nr. 207)" comes before "(Nr. 27)" because the third
    // character '0' sorts before '7'.
    QCOMPARE(told(entries(names()), plainNames),
        (QStringList {"Blei(II)-chromat (Nr. 201)", "Blei(II)-chromat (Nr. 269)", "Bromethan (Nr. 124)",
            "Bromethan (Nr. 205)", "Cadmiumchlorid (Nr. 206)", "Cadmiumchlorid (Nr. 294)",
            "Calciumcarbonat (Nr. 207)", "Calciumcarbonat (Nr. 27)", "Chlorbenzol (Nr. 132)",
            "Chlorbenzol (Nr. 214)"}));
    // The formula C6H12 is shared by records with different names, so its entries get the name as
    // suffix. The name Bromethan is shared as well, so C2H5Br gets the slot number instead.
    QCOMPARE(told(entries(formulas()), plainFormulas),
        (QStringList {"B2O3 (Bor(III)-oxid)", "B2O3 (Boroxid)", "C2H5Br (Nr. 124)", "C2H5Br (Nr. 205)",
            "C6H12 (1-Hexen)", "C6H12 (Cyclohexan)", "C6H5Cl (Nr. 132)", "C6H5Cl (Nr. 214)",
            "CaCO3 (Nr. 207)", "CaCO3 (Nr. 27)", "CdCl2 (Nr. 206)", "CdCl2 (Nr. 294)", "PbCrO4 (Nr. 201)",
            "PbCrO4 (Nr. 269)"}));
    for (QListWidget *list : {names(), formulas()}) {
        QHash<QString, QString> drawn; // as drawn -> the entry
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *item = list->item(row);
            // The item's text keeps a few pixels from both edges of its row.
            const int room = list->visualItemRect(item).width() - 8;
            // Elides the text the way a row too narrow for it would draw it. Two entries that
            // differ only after the cut would then look the same.
            const QString shown = list->fontMetrics().elidedText(item->text(), Qt::ElideRight, room);
            QVERIFY2(!drawn.contains(shown),
                qPrintable(QStringLiteral("%1 / %2: %3").arg(drawn.value(shown), item->text(), shown)));
            drawn.insert(shown, item->text());
        }
    }
}

void TestVerbauswahl::duplicateKeysLeadToTheirRecord_data()
{
    // byFormula chooses the list to pick from. The label and value columns name one panel value
    // that tells this record apart from its namesake.
    QTest::addColumn<bool>("byFormula");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::newRow("C6H12: cyclohexane") << true << "C6H12 (Cyclohexan)"
                                        << "Cyclohexan"
                                        << "schmelz"
                                        << "6,6 °C";
    QTest::newRow("C6H12: 1-hexene") << true << "C6H12 (1-Hexen)"
                                     << "1-Hexen"
                                     << "schmelz"
                                     << "-139,8 °C";
    QTest::newRow("Bromethan: full record") << false << "Bromethan (Nr. 124)"
                                            << "Bromethan"
                                            << "dichte"
                                            << "1,460(20°C)";
    QTest::newRow("Bromethan: short record") << false << "Bromethan (Nr. 205)"
                                             << "Bromethan"
                                             << "Sied"
                                             << "38,5 °C";
    QTest::newRow("C2H5Br: full record") << true << "C2H5Br (Nr. 124)"
                                         << "Bromethan"
                                         << "dichte"
                                         << "1,460(20°C)";
    QTest::newRow("Calciumcarbonat: full record") << false << "Calciumcarbonat (Nr. 27)"
                                                  << "Calciumcarbonat"
                                                  << "dichte"
                                                  << "2,71";
    QTest::newRow("CaCO3: short record") << true << "CaCO3 (Nr. 207)"
                                         << "Calciumcarbonat"
                                         << "formel"
                                         << "CaCO3";
}

void TestVerbauswahl::duplicateKeysLeadToTheirRecord()
{
    QFETCH(bool, byFormula);
    QFETCH(QString, entry);
    QFETCH(QString, shownName);
    QFETCH(QString, label);
    QFETCH(QString, value);
    // selectEntry's result is checked, so a missing entry fails here instead of leaving the panel
    // from an earlier choice.
    QVERIFY(selectEntry(byFormula ? formulas() : names(), entry));
    QCOMPARE(labelText(window_, "name_verb"), shownName);
    // labelText takes a const char * object name, hence the conversion to Latin-1.
    QCOMPARE(labelText(window_, label.toLatin1().constData()), value);
}

void TestVerbauswahl::everyRecordReachable_data()
{
    QTest::addColumn<bool>("byFormula");
    // The whole sweep runs once per list, since the name and formula lists attach their suffixes
    // differently.
    QTest::newRow("names") << false;
    QTest::newRow("formulas") << true;
}

// Choosing every entry of a list in turn shows every filled slot once: each
// record as often as the table holds it. Records are told apart by what the
// panel shows of them.
void TestVerbauswahl::everyRecordReachable()
{
    QFETCH(bool, byFormula);
    // Joins fields with '|' into one key, so that a table record and the panel it produces can be
    // compared as one string.
    auto shown
        = [](std::initializer_list<QString> fields) { return QStringList(fields).join(QLatin1Char('|')); };
    // Strips a trailing unit. For example, "108,97  g*mol^-1" with "  g*mol^-1" becomes "108,97".
    // Text without the unit, such as an empty label, is returned unchanged.
    auto bare = [](const QString &text, const char *unit) {
        const QString u = QString::fromUtf8(unit);
        return text.endsWith(u) ? text.chopped(u.size()) : text;
    };
    // The table writes "-" for a missing value, and the panel shows nothing for it, so both map to
    // an empty field.
    auto orEmpty = [](std::string_view v) { return v == "-" ? QString() : QString::fromUtf8(v); };
    const CompoundTable table;
    QHash<QString, int> expected;
    for (int slot = 1; slot <= kCompoundCount; ++slot) {
        const CompoundRecord &r = table.slot(slot);
        // Density is taken raw, because its value label shows the table text with no unit
        // appended, e.g. "1,460(20°C)".
        ++expected[shown({QString::fromUtf8(r.name), QString::fromUtf8(r.formula), orEmpty(r.density),
            orEmpty(r.molar_mass), orEmpty(r.melting_point), orEmpty(r.boiling_point)})];
    }
    QListWidget *list = byFormula ? formulas() : names();
    QHash<QString, int> seen;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        // The item must be scrolled into the viewport first; otherwise its visual rectangle lies
        // outside it and the click would miss it.
        list->scrollToItem(item);
        // A real mouse click, so the chosen record is shown through the same path a user takes.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        // Confirms that the click landed on the intended item before its panel is read.
        QVERIFY2(list->selectedItems().value(0) == item, qPrintable(item->text()));
        ++seen[shown({labelText(window_, "name_verb"), labelText(window_, "formel"),
            labelText(window_, "dichte"), bare(labelText(window_, "molar"), "  g*mol^-1"),
            bare(labelText(window_, "schmelz"), " °C"), bare(labelText(window_, "Sied"), " °C")})];
    }
    // Equal sizes, together with every expected key having its count in seen, mean seen holds no
    // record that the table lacks.
    QCOMPARE(seen.size(), expected.size());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(seen.value(it.key()) == it.value(), qPrintable(it.key()));
}

// The densities with the longest text, in the value label of the design's
// width (113 px), are shown whole.
void TestVerbauswahl::longDensitiesFit_data()
{
    QTest::addColumn<QString>("compound");
    QTest::addColumn<QString>("text");
    // The first three rows carry a state and a temperature in parentheses, which makes them the
    // longest density texts.
    QTest::newRow("Propin") << "Propin"
                            << "0,706(l, -50°C)";
    QTest::newRow("Methanal") << "Methanal"
                              << "0,815(l, -20°C)";
    QTest::newRow("Brommethan") << "Brommethan"
                                << "1,676(l, 20°C)";
    QTest::newRow("gas at 0 °C") << "Kohlenstoffdioxid"
                                 << "1,977g*l^-1";
}

void TestVerbauswahl::longDensitiesFit()
{
    QFETCH(QString, compound);
    QFETCH(QString, text);
    QVERIFY(selectEntry(names(), compound));
    auto *label = control<QLabel>(window_, "dichte");
    QCOMPARE(label->text(), text);
    // The full text's advance is compared with contentsRect, which excludes the label's margins,
    // so the text fits without eliding or clipping.
    const int needed = label->fontMetrics().horizontalAdvance(text);
    QVERIFY2(needed <= label->contentsRect().width(),
        qPrintable(QStringLiteral("%1 px for %2 px").arg(needed).arg(label->contentsRect().width())));
}

void TestVerbauswahl::missingRowsVanishWithCaptions()
{
    // The "Nr. 205" suffix picks the shorter of the two Bromethan records.
    QVERIFY(selectEntry(names(), QStringLiteral("Bromethan (Nr. 205)")));
    // Slot 205: name, formula, molar mass and temperatures only.
    QCOMPARE(panel(),
        (QStringList {"Verbindung:|Bromethan", "|", "|", "Formel:|C2H5Br", "|",
            "Molare Masse: |108,97  g*mol^-1", "|", "Schmelztemperatur: |-118,6 °C", "|",
            "Siedetemp.:|38,5 °C"}));
}

void TestVerbauswahl::fullRecordRestoresEverything()
{
    // Acenaphthen comes first because its density row is hidden. The fuller record that follows
    // must then bring back every hidden caption.
    QVERIFY(selectEntry(names(), QStringLiteral("Acenaphthen")));
    QCOMPARE(labelText(window_, "molar"), QStringLiteral("154,21  g*mol^-1"));
    QCOMPARE(labelText(window_, "lbl_dichte"), QString());
    QVERIFY(selectEntry(names(), QStringLiteral("Aluminiumbromid")));
    QCOMPARE(panel(),
        (QStringList {"Verbindung:|Aluminiumbromid", "Aggregatzust. bei 25°C:|s",
            "Dichte in g*cm^-3 bei 25°C: |3,2", "Formel:|AlBr3",
            "Freie Standard-Bildungsenthalpie:|-488   kJ*mol^-1", "Molare Masse: |266,7  g*mol^-1",
            "Standard-Bildungsenthalpie:|-516   kJ*mol^-1", "Schmelztemperatur: |97,4 °C",
            "Standard-Entropie:|163   J*mol^-1*K^-1", "Siedetemp.:|257 °C"}));
    // Aluminiumbromid has no description text, so the field stays empty.
    QCOMPARE(control<QPlainTextEdit>(window_, "Textfeld")->toPlainText(), QString());
    // Captions size themselves to their text again.
    QVERIFY(control<QLabel>(window_, "lbl_dichte")->width() > 100);
}

void TestVerbauswahl::markersKeepTheirPlaceBeforeTheUnit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    // Each row checks that a mark or inner unit stays glued to the number and that the unit
    // follows after its usual spacing. For example, "200z" becomes "200z °C", not "200 °C z".
    QTest::newRow("200z") << "Ammoniumnitrat"
                          << "Sied"
                          << "200z °C";
    QTest::newRow("180subl.") << "Aluminiumchlorid"
                              << "Sied"
                              << "180subl. °C";
    QTest::newRow("gas density") << "Ammoniak"
                                 << "dichte"
                                 << "0,77g*l^-1";
    // Enthalpy values take three spaces before their unit, as with "83(g)   kJ*mol^-1".
    QTest::newRow("(g) values") << "Benzol (Benzen)"
                                << "sbe"
                                << "83(g)   kJ*mol^-1";
    QTest::newRow("pressure") << "Kohlenstoffdioxid"
                              << "schmelz"
                              << "-56,6p °C";
}

void TestVerbauswahl::markersKeepTheirPlaceBeforeTheUnit()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QVERIFY(selectEntry(names(), name));
    QCOMPARE(labelText(window_, label.toLatin1().constData()), text);
}

void TestVerbauswahl::choosingInOneListClearsTheOther()
{
    QVERIFY(selectEntry(names(), QStringLiteral("Wasser")));
    // "CO2" is a formula entry with no suffix, because no other record shares it.
    QVERIFY(selectEntry(formulas(), QStringLiteral("CO2")));
    QVERIFY(names()->selectedItems().isEmpty());
    QCOMPARE(formulas()->selectedItems().value(0)->text(), QStringLiteral("CO2"));
    QCOMPARE(labelText(window_, "name_verb"), QStringLiteral("Kohlenstoffdioxid"));
    // The clearing works in both directions: choosing in the name list clears the formula list.
    QVERIFY(selectEntry(names(), QStringLiteral("Wasser")));
    QVERIFY(formulas()->selectedItems().isEmpty());
    QCOMPARE(labelText(window_, "formel"), QStringLiteral("H2O"));
    // A "-" state hides the state row.
    QVERIFY(selectEntry(names(), QStringLiteral("Acetanilid")));
    QCOMPARE(labelText(window_, "Label3"), QString());
    QCOMPARE(labelText(window_, "aggre"), QString());
}

void TestVerbauswahl::descriptionShownAndReadOnly()
{
    QVERIFY(selectEntry(names(), QStringLiteral("Aluminiumhydroxid")));
    auto *text = control<QPlainTextEdit>(window_, "Textfeld");
    QCOMPARE(text->toPlainText(),
        QStringLiteral(
            "Aluminiumhydroxid kann aus Lösungen als gallertartiger Niederschlag ausgefällt werden. "
            "Reagiert mit starken Säuren und Basen unter Salzbildung."));
    QVERIFY(text->isReadOnly());
    QVERIFY(selectEntry(names(), QStringLiteral("Methanal")));
    // Unlike the state row, a "-" description is shown as it stands instead of being hidden.
    QCOMPARE(text->toPlainText(), QStringLiteral("-"));
}

// Every mark that a temperature of the table carries ("192,6p", "180subl.",
// "770z"; not a range such as "90-93") is explained in the window's legend.
void TestVerbauswahl::temperatureMarksExplained()
{
    // The legend label that explains each mark as "mark=...".
    const QString legend = labelText(window_, "Label5");
    // Matches a leading number: an optional "ca. ", ">" or "<", an optional minus, digits with an
    // optional decimal comma, and an optional range. Anchored at the start, so only this prefix is
    // removed. For example, "180subl." leaves "subl.", and "90-93" leaves nothing.
    const QRegularExpression number(QStringLiteral("^(ca\\. |>|<)?-?[0-9]+(,[0-9]+)?(-[0-9]+(,[0-9]+)?)?"));
    const CompoundTable table;
    QSet<QString> marks;
    for (int slot = 1; slot <= kCompoundCount; ++slot) {
        for (std::string_view value : {table.slot(slot).melting_point, table.slot(slot).boiling_point}) {
            // A string_view need not end in a null byte, so its data and size are passed together.
            QString mark = QString::fromUtf8(value.data(), qsizetype(value.size()));
            mark.remove(number);
            if (!mark.isEmpty() && mark != QStringLiteral("-"))
                marks << mark.trimmed();
        }
    }
    // Guards against the loop passing with no marks found, for instance if the pattern ever
    // removed whole values.
    QVERIFY(marks.contains(QStringLiteral("subl.")));
    for (const QString &mark : marks)
        QVERIFY2(
            legend.contains(mark + QLatin1Char('=')), qPrintable(mark + QStringLiteral(" in ") + legend));
}

void TestVerbauswahl::copy()
{
    // A sentinel text shows whether copying changed the clipboard at all.
    QGuiApplication::clipboard()->setText(QStringLiteral("unchanged"));
    clickButton(window_, "Command1");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("unchanged")); // nothing shown
    QVERIFY(selectEntry(names(), QStringLiteral("Bromethan (Nr. 205)")));
    clickButton(window_, "Command1");
    // The values, then the hazard label (tst_compound_label checks what it says).
    const QString bromethan = QGuiApplication::clipboard()->text();
    // Only the rows that are present are copied, one per line, with the caption's own trailing
    // space folded into a single space: "Molare Masse: " followed by "108,97" gives "Molare Masse:
    // 108,97". A blank line then precedes the hazard label.
    QVERIFY2(bromethan.startsWith(
                 QStringLiteral("Verbindung: Bromethan\nFormel: C2H5Br\nMolare Masse: 108,97  g*mol^-1\n"
                                "Schmelztemperatur: -118,6 °C\nSiedetemp.: 38,5 °C\n\n"
                                "Kennzeichnung nach CLP-Verordnung:\n")),
        qPrintable(bromethan));
    QVERIFY(selectEntry(names(), QStringLiteral("Aluminiumhydroxid")));
    clickButton(window_, "Command1");
    const QString copied = QGuiApplication::clipboard()->text();
    // The copy order differs from the panel order: the formula follows the name, ahead of the
    // state and the density.
    QVERIFY(
        copied.startsWith(QStringLiteral("Verbindung: Aluminiumhydroxid\nFormel: Al(OH)3\n"
                                         "Aggregatzust. bei 25°C: s\nDichte in g*cm^-3 bei 25°C: 2,4\n")));
    // The description, then the label.
    QVERIFY(copied.contains(
        QStringLiteral("\n\nAluminiumhydroxid kann aus Lösungen als gallertartiger Niederschlag "
                       "ausgefällt werden. Reagiert mit starken Säuren und Basen unter "
                       "Salzbildung.\n\nKennzeichnung nach CLP-Verordnung:\n")));
}

void TestVerbauswahl::reopenStartsAfresh()
{
    QVERIFY(selectEntry(names(), QStringLiteral("Wasser")));
    window_->close(); // the close box keeps the reference
    // The registry still holds the same window object after the close box.
    QCOMPARE(app::windows()[app::Window::verbauswahl].get(), window_);
    // Reopening through the menu must reset the kept window: no selection, the full list, an empty
    // panel and the captions restored.
    init();
    QVERIFY(names()->selectedItems().isEmpty());
    QCOMPARE(names()->count(), 371);
    QCOMPARE(labelText(window_, "name_verb"), QString());
    QCOMPARE(labelText(window_, "lbl_Name"), QStringLiteral("Verbindung:"));
}

void TestVerbauswahl::captionsKeepClearOfValues_data()
{
    QTest::addColumn<QString>("compound");
    // The rows cover a fully filled panel, values beginning with a minus, and a temperature with a
    // mark, each of which changes a value's width.
    QTest::newRow("every row shown") << "Aluminiumbromid";
    QTest::newRow("values with a minus") << "Kohlenstoffdioxid";
    QTest::newRow("temperature marker") << "Ammoniumnitrat";
}

void TestVerbauswahl::captionsKeepClearOfValues()
{
    QFETCH(QString, compound);
    QVERIFY(selectEntry(names(), compound));
    QStringList problems;
    // One screenshot taken after the choice serves every caption and value pair.
    const QImage shot = window_->grab().toImage();
    for (std::size_t i = 0; i < std::size(kCaptions); ++i) {
        if (const QString problem = captionCrowdsValue(
                window_, shot, control<QLabel>(window_, kCaptions[i]), control<QLabel>(window_, kValues[i]));
            !problem.isEmpty())
            problems << problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

// QTEST_MAIN supplies main() for this test class. The .moc include that follows is required
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestVerbauswahl)
#include "tst_verbauswahl.moc"
