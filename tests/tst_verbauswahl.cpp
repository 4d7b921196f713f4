// The compound window: sorted lists, the search that shows the last matching
// slot, the hiding of missing rows with their captions, and copying.
#include "test_support.h"

using namespace kemora;
using namespace kemora::test;

class TestVerbauswahl : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase() { closeEverything(); }
    void opensWithBothListsSortedAndNothingShown();
    void laterSlotWins_data();
    void laterSlotWins();
    void missingRowsVanishWithCaptions();
    void fullRecordRestoresEverything();
    void markersKeepTheirPlaceBeforeTheUnit_data();
    void markersKeepTheirPlaceBeforeTheUnit();
    void choosingInOneListClearsTheOther();
    void descriptionShownAndReadOnly();
    void copy();
    void reopenStartsAfresh();
    void captionsKeepClearOfValues_data();
    void captionsKeepClearOfValues();

private:
    QListWidget *names() const { return control<QListWidget>(window_, "lb_name"); }
    QListWidget *formulas() const { return control<QListWidget>(window_, "lb_verb"); }
    QStringList panel() const;
    forms::MainForm *main_ = nullptr;
    forms::FormWindow *window_ = nullptr;
};

namespace {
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
    main_->findChild<QAction *>(QStringLiteral("mnuverbind"))->trigger();
    window_ = app::openSecondaryWindow();
    QVERIFY(window_);
    QCOMPARE(window_->objectName(), QStringLiteral("verbauswahl"));
}

void TestVerbauswahl::cleanup()
{
    if (auto *w = app::openSecondaryWindow())
        clickButton(w, "cancel_button");
    QVERIFY(!app::windows()[app::Window::verbauswahl].get());
    verifyNoStrayWindows();
}

QStringList TestVerbauswahl::panel() const
{
    QStringList out;
    for (std::size_t i = 0; i < std::size(kCaptions); ++i)
        out << labelText(window_, kCaptions[i]) + QLatin1Char('|') + labelText(window_, kValues[i]);
    return out;
}

void TestVerbauswahl::opensWithBothListsSortedAndNothingShown()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral("Verbindung auswählen"));
    QCOMPARE(labelText(window_, "Label1"), QStringLiteral("Verbindungen"));
    QCOMPARE(names()->count(), 371);
    QCOMPARE(formulas()->count(), 371);
    // Alphabetical: the initial letters, case and accents aside, never go back.
    for (QListWidget *list : {names(), formulas()}) {
        QString previous;
        for (const QString &entry : entries(list)) {
            const QString initial = entry.normalized(QString::NormalizationForm_D).left(1).toCaseFolded();
            if (!initial.at(0).isLetter())
                continue;
            QVERIFY2(previous <= initial, qPrintable(entry));
            previous = initial;
        }
        QVERIFY(list->selectedItems().isEmpty());
    }
    QCOMPARE(entries(names()).count(QStringLiteral("Bromethan")), 2);
    QCOMPARE(entries(formulas()).count(QStringLiteral("C6H12")), 2);
    QVERIFY(!entries(names()).contains(QString()));
    QCOMPARE(labelText(window_, "name_verb"), QString());
    QCOMPARE(labelText(window_, "lbl_fsbe"), QStringLiteral("Freie Standard-Bildungsenthalpie:"));
    QCOMPARE(control<QPlainTextEdit>(window_, "Textfeld")->toPlainText(), QString());
    QStringList focusOrder;
    QWidget *w = names();
    for (int i = 0; i < 5; ++i, w = nextTabStop(w))
        focusOrder << w->objectName();
    QCOMPARE(focusOrder, (QStringList {"lb_name", "cancel_button", "lb_verb", "Textfeld", "Command1"}));
}

void TestVerbauswahl::laterSlotWins_data()
{
    QTest::addColumn<bool>("byFormula");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("entry"); // which of the two equal entries is clicked
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("shownFormula");
    QTest::newRow("Bromethan") << false << "Bromethan" << 0 << "Bromethan"
                               << "C2H5Br";
    QTest::newRow("C6H12 first entry") << true << "C6H12" << 0 << "1-Hexen"
                                       << "C6H12";
    QTest::newRow("C6H12 second entry") << true << "C6H12" << 1 << "1-Hexen"
                                        << "C6H12";
    QTest::newRow("Calciumcarbonat") << false << "Calciumcarbonat" << 1 << "Calciumcarbonat"
                                     << "CCaO3";
}

void TestVerbauswahl::laterSlotWins()
{
    QFETCH(bool, byFormula);
    QFETCH(QString, key);
    QFETCH(int, entry);
    QFETCH(QString, shownName);
    QFETCH(QString, shownFormula);
    QListWidget *list = byFormula ? formulas() : names();
    QListWidgetItem *item = list->findItems(key, Qt::MatchExactly).at(entry);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QCOMPARE(labelText(window_, "name_verb"), shownName);
    QCOMPARE(labelText(window_, "formel"), shownFormula);
}

void TestVerbauswahl::missingRowsVanishWithCaptions()
{
    QVERIFY(selectEntry(names(), QStringLiteral("Bromethan")));
    // Slot 205: name, formula, molar mass and temperatures only.
    QCOMPARE(panel(),
        (QStringList {"Verbindung:|Bromethan", "|", "|", "Formel:|C2H5Br", "|",
            "Molare Masse: |108,97  g*mol^-1", "|", "Schmelztemperatur: |-118,6 °C", "|",
            "Siedetemp.:|38,5 °C"}));
}

void TestVerbauswahl::fullRecordRestoresEverything()
{
    QVERIFY(selectEntry(names(), QStringLiteral("Acenaphthen")));
    QCOMPARE(labelText(window_, "molar"), QStringLiteral("154.21  g*mol^-1"));
    QCOMPARE(labelText(window_, "lbl_dichte"), QString());
    QVERIFY(selectEntry(names(), QStringLiteral("Aluminiumbromid")));
    QCOMPARE(panel(),
        (QStringList {"Verbindung:|Aluminiumbromid", "Aggregatzust. bei 25°C:|s",
            "Dichte in g*cm^-3 bei 25°C: |2,6", "Formel:|AlBr3",
            "Freie Standard-Bildungsenthalpie:|-488   kJ*mol^-1", "Molare Masse: |266,7  g*mol^-1",
            "Standard-Bildungsenthalpie:|-516   kJ*mol^-1", "Schmelztemperatur: |97,4 °C",
            "Standard-Entropie:|163   J*mol^-1*K^-1", "Siedetemp.:|257 °C"}));
    QCOMPARE(control<QPlainTextEdit>(window_, "Textfeld")->toPlainText(), QString());
    // Captions size themselves to their text again.
    QVERIFY(control<QLabel>(window_, "lbl_dichte")->width() > 100);
}

void TestVerbauswahl::markersKeepTheirPlaceBeforeTheUnit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("200z") << "Ammoniumnitrat"
                          << "Sied"
                          << "200z °C";
    QTest::newRow("180subl.") << "Aluminiumchlorid"
                              << "Sied"
                              << "180subl. °C";
    QTest::newRow("gas density") << "Ammoniak"
                                 << "dichte"
                                 << "0,77g*l^-1";
    QTest::newRow("(g) values") << "Benzol(Benzen)"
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
    QVERIFY(selectEntry(formulas(), QStringLiteral("CO2")));
    QVERIFY(names()->selectedItems().isEmpty());
    QCOMPARE(formulas()->selectedItems().value(0)->text(), QStringLiteral("CO2"));
    QCOMPARE(labelText(window_, "name_verb"), QStringLiteral("Kohlenstoffdioxid"));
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
    QCOMPARE(text->toPlainText(), QStringLiteral("-"));
}

void TestVerbauswahl::copy()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("unchanged"));
    clickButton(window_, "Command1");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("unchanged")); // nothing shown
    QVERIFY(selectEntry(names(), QStringLiteral("Bromethan")));
    clickButton(window_, "Command1");
    QCOMPARE(QGuiApplication::clipboard()->text(),
        QStringLiteral("Verbindung: Bromethan\nFormel: C2H5Br\nMolare Masse: 108,97  g*mol^-1\n"
                       "Schmelztemperatur: -118,6 °C\nSiedetemp.: 38,5 °C\n"));
    QVERIFY(selectEntry(names(), QStringLiteral("Aluminiumhydroxid")));
    clickButton(window_, "Command1");
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(
        copied.startsWith(QStringLiteral("Verbindung: Aluminiumhydroxid\nFormel: Al(OH)3\n"
                                         "Aggregatzust. bei 25°C: s\nDichte in g*cm^-3 bei 25°C: 2,4\n")));
    QVERIFY(copied.endsWith(
        QStringLiteral("\n\nAluminiumhydroxid kann aus Lösungen als gallertartiger Niederschlag "
                       "ausgefällt werden. Reagiert mit starken Säuren und Basen unter "
                       "Salzbildung.\n")));
}

void TestVerbauswahl::reopenStartsAfresh()
{
    QVERIFY(selectEntry(names(), QStringLiteral("Wasser")));
    window_->close(); // the close box keeps the reference
    QCOMPARE(app::windows()[app::Window::verbauswahl].get(), window_);
    init();
    QVERIFY(names()->selectedItems().isEmpty());
    QCOMPARE(names()->count(), 371);
    QCOMPARE(labelText(window_, "name_verb"), QString());
    QCOMPARE(labelText(window_, "lbl_Name"), QStringLiteral("Verbindung:"));
}

void TestVerbauswahl::captionsKeepClearOfValues_data()
{
    QTest::addColumn<QString>("compound");
    QTest::newRow("every row shown") << "Aluminiumbromid";
    QTest::newRow("values with a minus") << "Kohlenstoffdioxid";
    QTest::newRow("temperature marker") << "Ammoniumnitrat";
}

void TestVerbauswahl::captionsKeepClearOfValues()
{
    QFETCH(QString, compound);
    QVERIFY(selectEntry(names(), compound));
    QStringList problems;
    const QImage shot = window_->grab().toImage();
    for (std::size_t i = 0; i < std::size(kCaptions); ++i) {
        if (const QString problem = captionCrowdsValue(
                window_, shot, control<QLabel>(window_, kCaptions[i]), control<QLabel>(window_, kValues[i]));
            !problem.isEmpty())
            problems << problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestVerbauswahl)
#include "tst_verbauswahl.moc"
