// The hazard label of every compound, checked against the reference copy of
// the harmonised CLP classification (tests/fixtures/compound_ghs.tsv, read at
// test time, not the program's table), and as the compound window shows it:
// pictograms with their names, the no-entry text without a pictogram, the CMR
// mark, a label that applies from a coming date, the clipboard and what a
// screen reader is given; and the H-statement window's list of the compounds
// that carry the selected statement.
#include "test_support.h"

#include "data/compound_label.h"
#include "data/compound_table.h"
#include "data/molar_mass.h"
#include "forms/verbauswahl.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

using namespace kemora;
using namespace Qt::StringLiterals;

namespace {

struct ReferenceLabel {
    int slot = 0;
    QString name, formula, match, indexNumber, appliesFrom, signal, note;
    QStringList pictograms, codes;
};

// The rows of the reference, by slot.
const QList<ReferenceLabel> &reference()
{
    static const QList<ReferenceLabel> rows = [] {
        QList<ReferenceLabel> out;
        const QList<QStringList> lines = test::fixtureLines(u"compound_ghs.tsv"_s);
        const QStringList header = lines.value(0);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList &cells = lines[i];
            if (cells.size() != header.size())
                qFatal("compound_ghs.tsv: line %lld has %lld columns", i + 1, cells.size());
            auto cell
                = [&](const char *column) { return cells.value(header.indexOf(QLatin1String(column))); };
            ReferenceLabel r;
            r.slot = cell("slot").toInt();
            r.name = cell("name_de");
            r.formula = cell("formula");
            r.match = cell("match");
            r.indexNumber = cell("index_no");
            r.appliesFrom = cell("in_application_from");
            r.signal = cell("signal_word");
            r.note = cell("note_de");
            r.pictograms = cell("pictograms").split(u' ', Qt::SkipEmptyParts);
            r.codes = (cell("h_codes") + u' ' + cell("euh_codes")).split(u' ', Qt::SkipEmptyParts);
            out.append(r);
        }
        return out;
    }();
    return rows;
}

QString code(const LabelStatement &s)
{
    return forms::qs(statementOf(s).code);
}

QStringList codesOf(const CompoundLabel &label)
{
    QStringList codes;
    for (const LabelStatement &s : statementsOf(label))
        codes << code(s);
    return codes;
}

QStringList pictogramsOf(const CompoundLabel &label)
{
    QStringList out;
    for (std::uint8_t p : label.pictograms)
        if (p != 0)
            out << u"GHS0%1"_s.arg(p);
    return out;
}

// Atoms per element of a formula, as the calculator reads it.
QMap<QString, double> composition(const QString &formula)
{
    QMap<QString, double> atoms;
    const MolarMassAnswer answer = calculateMolarMass(formula.toStdString());
    if (const auto *result = std::get_if<MolarMassResult>(&answer))
        for (const CompositionRow &row : result->composition)
            atoms[QString::fromStdString(row.symbol)] += row.atoms;
    return atoms;
}

const QHash<QString, LabelEntry> kEntryOf = {
    {u"eigener Eintrag"_s, LabelEntry::Own},
    {u"Sammeleintrag"_s, LabelEntry::Group},
    {u"ausgenommen"_s, LabelEntry::ExcludedFromGroup},
    {u"nur Isomer"_s, LabelEntry::IsomerOnly},
    {u"keine"_s, LabelEntry::None},
};

bool isCmrCode(const QString &c)
{
    return c == u"H340"_s || c == u"H350"_s || c == u"H350i"_s || c.startsWith(u"H360"_s);
}

forms::Verbauswahl *compoundWindowWith(const QString &entry)
{
    auto *w = qobject_cast<forms::Verbauswahl *>(test::openAsUser(app::Window::verbauswahl));
    if (!w)
        return nullptr;
    auto *names = w->findChild<QListWidget *>(u"lb_name"_s);
    if (!test::selectEntry(names, entry))
        return nullptr;
    return w;
}

} // namespace

class TestCompoundLabel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void everyCompound_data();
    void everyCompound();
    void compoundsCarrying_data();
    void compoundsCarrying();
    void comingLabel();
    void labelTableNamesItsCompounds();

    void band_data();
    void band();
    void noEntryShowsNoPictogram();
    void copiedAndSpoken();
    void hStatementWindowListsCompounds();
};

void TestCompoundLabel::initTestCase()
{
    test::setUpApplication();
    test::startToMainWindow();
    QCOMPARE(reference().size(), qsizetype(kCompoundLabels.size()));
}

void TestCompoundLabel::cleanup()
{
    test::unloadOpenWindow();
}

void TestCompoundLabel::everyCompound_data()
{
    QTest::addColumn<int>("row");
    for (qsizetype i = 0; i < reference().size(); ++i)
        QTest::addRow("%d %s", reference()[i].slot, qPrintable(reference()[i].name)) << int(i);
}

// Each compound's label is the reference's entry: kind, index number,
// pictograms in order, signal word, statements, and the CMR mark exactly
// where a statement of category 1A/1B stands. The compound in the slot is the
// reference's (same elements in the same numbers, however the formula is
// written).
void TestCompoundLabel::everyCompound()
{
    QFETCH(int, row);
    const ReferenceLabel &r = reference()[row];
    const CompoundLabel &label = compoundLabel(r.slot);
    QCOMPARE(label.slot, r.slot);

    const CompoundTable table;
    const QString formula = forms::qs(table.slot(r.slot).formula);
    const auto expectedAtoms = composition(r.formula);
    QVERIFY2(!expectedAtoms.isEmpty(), qPrintable(r.formula));
    QCOMPARE(composition(formula), expectedAtoms);

    QVERIFY2(kEntryOf.contains(r.match), qPrintable(r.match));
    QCOMPARE(label.entry, kEntryOf.value(r.match));
    if (label.entry == LabelEntry::ExcludedFromGroup) {
        // The reference names the group entry in its note.
        QVERIFY2(r.note.contains(forms::qs(label.indexNumber)), qPrintable(r.note));
    } else {
        QCOMPARE(forms::qs(label.indexNumber), r.indexNumber);
    }
    QCOMPARE(pictogramsOf(label), r.pictograms);
    const QHash<QString, SignalWord> signalOf = {{u"Gefahr"_s, SignalWord::Danger},
        {u"Achtung"_s, SignalWord::Warning}, {QString(), SignalWord::None}};
    QCOMPARE(label.signal, signalOf.value(r.signal, SignalWord(-1)));

    QStringList expected = r.codes;
    QStringList actual = codesOf(label);
    expected.sort();
    actual.sort();
    QCOMPARE(actual, expected);
    for (const LabelStatement &s : statementsOf(label)) {
        QVERIFY(!statementOf(s).withdrawn);
        QVERIFY(!statementOf(s).text.empty());
    }
    QCOMPARE(isCmrCategory1(label), std::ranges::any_of(r.codes, isCmrCode));
    QCOMPARE(forms::Verbauswahl::cmrMark(label).isEmpty(), !isCmrCategory1(label));

    if (classifies(label)) {
        const QDate from = QDate::fromString(r.appliesFrom, Qt::ISODate);
        QCOMPARE(QDate(label.appliesFrom.year, label.appliesFrom.month, label.appliesFrom.day), from);
    } else {
        QCOMPARE(pictogramCount(label), 0);
        QCOMPARE(label.signal, SignalWord::None);
    }
}

void TestCompoundLabel::compoundsCarrying_data()
{
    QTest::addColumn<QString>("code");
    for (const char *c : {"H350", "H360Df", "H314", "H220", "EUH014", "H370"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

// The compounds listed for a statement are those whose reference row has it.
void TestCompoundLabel::compoundsCarrying()
{
    QFETCH(QString, code);
    QList<int> expected;
    for (const ReferenceLabel &r : reference())
        if (r.codes.contains(code))
            expected << r.slot;
    QVERIFY(!expected.isEmpty());
    const std::vector<int> found = kemora::compoundsCarrying(code.toStdString());
    QCOMPARE(QList<int>(found.begin(), found.end()), expected);
}

// Ozone's entry of the 23rd adaptation applies from 1 February 2027: before
// that day it is shown as coming, with what holds until then; from it on as
// in force.
void TestCompoundLabel::comingLabel()
{
    const auto ozone
        = std::ranges::find_if(reference(), [](const ReferenceLabel &r) { return r.name == u"Ozon"_s; });
    QVERIFY(ozone != reference().end());
    const CompoundLabel &label = compoundLabel(ozone->slot);
    const QString before = forms::Verbauswahl::labelText(label, QDate(2027, 1, 31));
    const QString from = forms::Verbauswahl::labelText(label, QDate(2027, 2, 1));
    QVERIFY2(before.contains(u"gilt ab 1. Februar 2027"_s), qPrintable(before));
    QVERIFY2(before.contains(u"Bis dahin"_s), qPrintable(before));
    QVERIFY2(!from.contains(u"gilt ab"_s), qPrintable(from));
    QVERIFY2(!from.contains(u"Bis dahin"_s), qPrintable(from));
    // Either way the statements are there.
    for (const QString &text : {before, from})
        QVERIFY(text.contains(u"H270: "_s) && text.contains(u"H410: "_s));
}

// The label table names each compound by the name and formula the compound
// table gives it, so that a maintainer reviewing a row sees the right one.
void TestCompoundLabel::labelTableNamesItsCompounds()
{
    QFile file(QFINDTESTDATA("../data/compound_labels.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const CompoundTable table;
    int rows = 0;
    bool header = true;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).remove(u'\n');
        if (line.startsWith(u'#') || line.isEmpty() || std::exchange(header, false))
            continue;
        const QStringList cells = line.split(u'\t');
        const int slot = cells.value(0).toInt();
        QCOMPARE(slot, ++rows);
        QCOMPARE(cells.value(1), forms::qs(table.slot(slot).name));
        QCOMPARE(cells.value(2), forms::qs(table.slot(slot).formula));
    }
    QCOMPARE(rows, kCompoundCount);
}

void TestCompoundLabel::band_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("pictograms");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("entryLine");
    QTest::addColumn<bool>("cmr");
    QTest::addColumn<QStringList>("inDetails");
    // The names of the pictograms as the reference's README gives them.
    QTest::newRow("five pictograms, CMR")
        << u"Kaliumdichromat"_s
        << QStringList {u"GHS03 Flamme über einem Kreis"_s, u"GHS08 Gesundheitsgefahr"_s,
               u"GHS06 Totenkopf mit gekreuzten Knochen"_s, u"GHS05 Ätzwirkung"_s, u"GHS09 Umwelt"_s}
        << u"Gefahr"_s << u"Eintrag 024-002-00-6"_s << true
        << QStringList {u"H350: Kann Krebs erzeugen."_s, u"H372 **: "_s, u"** Der Expositionsweg"_s};
    QTest::newRow("group entry") << u"Blei(II)-nitrat"_s
                                 << QStringList {u"GHS08 Gesundheitsgefahr"_s, u"GHS07 Ausrufezeichen"_s,
                                        u"GHS09 Umwelt"_s}
                                 << u"Gefahr"_s
                                 << u"über den Sammeleintrag „Bleiverbindungen“ (082-001-00-6)"_s << true
                                 << QStringList {u"H360Df: "_s};
    QTest::newRow("note on the hydrate")
        << u"Kupfer(II)-sulfat"_s << QStringList {u"GHS07 Ausrufezeichen"_s, u"GHS09 Umwelt"_s}
        << u"Achtung"_s << u"Eintrag 029-004-00-0"_s << false
        << QStringList {u"Pentahydrat"_s, u"029-023-00-4"_s};
    QTest::newRow("excluded from a group")
        << u"Bariumsulfat"_s << QStringList {} << QString()
        << u"vom Sammeleintrag „Bariumsalze“ (056-002-00-7) ausdrücklich ausgenommen"_s << false
        << QStringList {u"Sicherheitsdatenblatt"_s};
    QTest::newRow("coming") << u"Ozon"_s
                            << QStringList {u"GHS03 Flamme über einem Kreis"_s, u"GHS08 Gesundheitsgefahr"_s,
                                   u"GHS06 Totenkopf mit gekreuzten Knochen"_s, u"GHS09 Umwelt"_s}
                            << u"Gefahr"_s << u"Eintrag 008-004-00-4, gilt ab 1. Februar 2027"_s << false
                            << QStringList {u"Bis dahin hat Ozon keine harmonisierte Einstufung."_s};
}

// The band shows the chosen compound's label: each pictogram with its name
// as tooltip and accessible name, the signal word, the entry, the CMR mark
// and the statements.
void TestCompoundLabel::band()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, pictograms);
    QFETCH(QString, signal);
    QFETCH(QString, entryLine);
    QFETCH(bool, cmr);
    QFETCH(QStringList, inDetails);
    forms::Verbauswahl *w = compoundWindowWith(entry);
    QVERIFY(w);
    QStringList shown;
    for (int i = 0; i < 5; ++i) {
        auto *picture = qobject_cast<QWidget *>(forms::findControl(w, "ghs_bild", i));
        QVERIFY(picture);
        if (!picture->isVisible())
            continue;
        QCOMPARE(picture->toolTip(), picture->accessibleName());
        shown << picture->accessibleName();
    }
    QCOMPARE(shown, pictograms);
    QCOMPARE(test::labelText(w, "signalwort"), signal);
    QCOMPARE(test::labelText(w, "eintrag"), entryLine);
    QCOMPARE(!test::labelText(w, "cmr").isEmpty(), cmr);
    const QString details = w->findChild<QPlainTextEdit *>(u"ghs_text"_s)->toPlainText();
    for (const QString &part : inDetails)
        QVERIFY2(details.contains(part), qPrintable(details));
}

// A compound without a harmonised entry shows no pictogram and no signal
// word, and says what that means rather than nothing.
void TestCompoundLabel::noEntryShowsNoPictogram()
{
    for (const QString &entry : {u"Kaliumdichromat"_s, u"Natriumchlorid"_s}) {
        // Kaliumdichromat first: its pictograms must not stay behind.
        forms::Verbauswahl *w = compoundWindowWith(entry);
        QVERIFY(w);
        if (entry != u"Natriumchlorid"_s)
            continue;
        for (int i = 0; i < 5; ++i)
            QVERIFY(!qobject_cast<QWidget *>(forms::findControl(w, "ghs_bild", i))->isVisible());
        QVERIFY(test::labelText(w, "signalwort").isEmpty());
        QVERIFY(test::labelText(w, "ghs_keine").contains(u"nicht, dass der Stoff ungefährlich ist"_s));
        QVERIFY(w->findChild<QPlainTextEdit *>(u"ghs_text"_s)
                    ->toPlainText()
                    .contains(u"Etikett und Sicherheitsdatenblatt beachten"_s));
    }
}

// Kopieren takes the label along with the values; a screen reader is given
// it with the chosen entry.
void TestCompoundLabel::copiedAndSpoken()
{
    forms::Verbauswahl *w = compoundWindowWith(u"Natriumhydroxid"_s);
    QVERIFY(w);
    test::clickButton(w, "Command1");
    const QString copied = QGuiApplication::clipboard()->text();
    for (const QString &part : {u"Piktogramme: GHS05 Ätzwirkung"_s, u"Signalwort: Gefahr"_s,
             u"H314: Verursacht schwere Verätzungen der Haut und schwere Augenschäden."_s,
             u"VO (EG) Nr. 1272/2008"_s})
        QVERIFY2(copied.contains(part), qPrintable(copied));
    auto *names = w->findChild<QListWidget *>(u"lb_name"_s);
    const QString spoken = names->selectedItems().value(0)->data(Qt::AccessibleDescriptionRole).toString();
    QVERIFY2(spoken.contains(u"Signalwort: Gefahr"_s) && spoken.contains(u"H314"_s), qPrintable(spoken));
}

// The H-statement window lists, for the selected statement, the compounds
// that carry it; choosing one opens the compound window at that compound.
void TestCompoundLabel::hStatementWindowListsCompounds()
{
    forms::FormWindow *h = test::openAsUser(app::Window::h_saetze);
    QVERIFY(h);
    auto *statements = h->findChild<QListWidget *>(u"List1"_s);
    QVERIFY(statements);
    const QStringList rows = test::entries(statements);
    const auto row = std::ranges::find_if(rows, [](const QString &e) { return e.startsWith(u"H350\t"_s); });
    QVERIFY(row != rows.end());
    QVERIFY(test::selectEntry(statements, *row));
    auto *carriers = h->findChild<QListWidget *>(u"verbindungen"_s);
    QVERIFY(carriers);
    QStringList expected;
    const CompoundTable table;
    for (int slot : kemora::compoundsCarrying("H350"))
        if (!expected.contains(forms::qs(table.slot(slot).name)))
            expected << forms::qs(table.slot(slot).name);
    QStringList listed = test::entries(carriers);
    QVERIFY(listed.contains(u"Kaliumdichromat"_s));
    expected.sort(Qt::CaseInsensitive);
    QCOMPARE(listed, expected);

    // Enter on an entry opens the compound window with that compound chosen.
    QVERIFY(test::selectEntry(carriers, u"Kaliumdichromat"_s));
    carriers->setFocus();
    QTest::keyClick(carriers, Qt::Key_Return);
    QTRY_VERIFY(app::openSecondaryWindow() && app::openSecondaryWindow()->objectName() == u"verbauswahl"_s);
    QCOMPARE(test::labelText(app::openSecondaryWindow(), "name_verb"), u"Kaliumdichromat"_s);
}

QTEST_MAIN(TestCompoundLabel)
#include "tst_compound_label.moc"
