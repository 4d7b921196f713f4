// The element table: keys, the rows and special values that are part of the
// design, the notation of every field, and the description parts.
#include "data/element_record.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <utility>

using namespace kemora;

namespace {

// Converts with an explicit length, so the view need not end in a null byte. Lengths measured on
// the result count UTF-16 units, as the window's text does.
QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The parts are joined with nothing in between, as the details window shows them. Any blank
// between two sentences must sit inside a part.
QString joinedDescription(const ElementRecord &r)
{
    return q(r.beschr1) + q(r.beschr2) + q(r.beschr3) + q(r.beschr4) + q(r.beschr5);
}

// The nine table fields in a fixed order. specialValues addresses them by index: 3 is the mass, 4
// the density, 5 and 6 the temperatures, 7 the electronegativity and 8 the configuration.
QStringList fields(const ElementRecord &r)
{
    return {q(r.name), q(r.smbo), q(r.ordzahl), q(r.atommasse), q(r.dicht), q(r.schmelzpunkt),
        q(r.siedepunkt), q(r.elek), q(r.konfig)};
}

// Atomic numbers whose mass is a mass number in brackets; every other element needs a plain
// decimal mass.
const QSet<int> kBracketedMasses = {43, 61, 84, 85, 86, 87, 88, 89, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102,
    103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118};

// Elements from 104 on were made only atom by atom: their configurations are
// calculated and carry this marker.
constexpr int kFirstSuperheavy = 104;
// The leading blank belongs to the mark, so chopping the mark's length leaves no trailing blank.
const QString kPredicted = QStringLiteral(" (?)");

// The temporary name and symbol that the IUPAC rules of 1979 give to atomic
// number z: one root per digit, "ium" at the end.
std::pair<QString, QString> systematicName(int z)
{
    static const char *const roots[]
        = {"nil", "un", "bi", "tri", "quad", "pent", "hex", "sept", "oct", "enn"};
    QString name;
    QString symbol;
    // Each decimal digit of z picks its root. For example, 112 gives "un", "un", "bi"; "Ununbi"
    // ends in i, so it takes "um" and becomes "Ununbium" with symbol "Uub".
    for (const QChar digit : QString::number(z)) {
        const QString root = QLatin1String(roots[digit.digitValue()]);
        // "enn" before "nil" loses an n, "bi" and "tri" before "ium" an i.
        name += name.endsWith(QLatin1String("nn")) && root.startsWith(QLatin1Char('n')) ? root.mid(1) : root;
        // The symbol takes the first letter of each root, so it has as many letters as z has
        // digits.
        symbol += root.front();
    }
    name += name.endsWith(QLatin1Char('i')) ? QStringLiteral("um") : QStringLiteral("ium");
    name.front() = name.front().toUpper();
    symbol.front() = symbol.front().toUpper();
    return {name, symbol};
}

// "[Rn] 5f14 6d2 7s2" in the reference's notation as core and subshells,
// "Rn 7s^2 5f^14 6d^2" in the table's.
QStringList configurationParts(QString configuration)
{
    // Both notations lose their brackets and carets, are split at single blanks and are sorted.
    // "[Rn] 5f14 6d2 7s2" and "Rn 7s^2 5f^14 6d^2" both become "5f14", "6d2", "7s2", "Rn". Empty
    // parts are kept, so a doubled blank would make the lists differ.
    configuration.remove(QLatin1Char('[')).remove(QLatin1Char(']')).remove(QLatin1Char('^'));
    QStringList parts = configuration.split(QLatin1Char(' '));
    std::sort(parts.begin(), parts.end());
    return parts;
}
// Elements whose density is given in the gas unit. Argon's field "1,784 g*l^-1" has a blank before
// the unit that gasDensity does not allow, so the notation check leaves argon to its full row.
const QSet<int> kGases = {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};

} // namespace

// Runs without a QApplication. The table is filled once in initTestCase, before any test reads
// elementRecord.
class TestElementData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { FillElementTable(); }
    void keysAreCompleteAndUnique();
    void rowsGivenInFull_data();
    void rowsGivenInFull();
    void specialValues_data();
    void specialValues();
    void notationOfEveryField();
    void descriptionParts();
    void joinsInsertNothing();
    void textsSayWhatHoldsToday_data();
    void textsSayWhatHoldsToday();
    void noOutdatedWordingLeft();
    void selectingReplacesTheWholeRecord();
    void superheavyAgainstReference_data();
    void superheavyAgainstReference();
    void noTemporaryNamesLeft();
};

void TestElementData::keysAreCompleteAndUnique()
{
    QSet<QString> symbols;
    QSet<QString> names;
    // Each row's own atomic number must match its position, and its name and symbol must be
    // present. Both sets reaching kElementCount shows that no name or symbol repeats.
    for (int z = 1; z <= kElementCount; ++z) {
        const ElementRecord &r = elementRecord(z);
        QCOMPARE(q(r.ordzahl), QString::number(z));
        QVERIFY2(!r.name.empty() && !r.smbo.empty(), qPrintable(QString::number(z)));
        symbols.insert(q(r.smbo));
        names.insert(q(r.name));
    }
    QCOMPARE(symbols.size(), kElementCount);
    QCOMPARE(names.size(), kElementCount);
    // A few keys whose spelling is part of the design.
    QCOMPARE(q(elementRecord(6).name), QStringLiteral("Kohlenstoff (Graphit)"));
    QCOMPARE(q(elementRecord(15).name), QStringLiteral("Phosphor (weiß)"));
    QCOMPARE(q(elementRecord(16).name), QStringLiteral("Schwefel(monoklin)"));
    QCOMPARE(q(elementRecord(33).name), QStringLiteral("Arsen (grau)"));
    QCOMPARE(q(elementRecord(34).name), QStringLiteral("Selen (grau)"));
    QCOMPARE(q(elementRecord(91).name), QStringLiteral("Protactinium"));
    QCOMPARE(q(elementRecord(117).name), QStringLiteral("Tenness"));
    QCOMPARE(q(elementRecord(111).name), QStringLiteral("Roentgenium"));
}

// Full rows fix every field as text, blanks and marks included. Aluminium's temperatures start
// with a blank, argon's electronegativity is an empty string, and seaborgium shows "-" for every
// unknown value.
void TestElementData::rowsGivenInFull_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Kohlenstoff") << 6
                                 << QStringList {"Kohlenstoff (Graphit)", "C", "6", "12,011", "2,26", "4489p",
                                        "3825subl.", "2,55", "He 2s^2 2p^2"};
    QTest::newRow("Aluminium") << 13
                               << QStringList {"Aluminium", "Al", "13", "26,982", "2,7", " 660", " 2519",
                                      "1,61", "Ne 3s^2 3p^1"};
    QTest::newRow("Argon") << 18
                           << QStringList {"Argon", "Ar", "18", "39,95", "1,784 g*l^-1", " -189", " -186", "",
                                  "Ne 3s^2 3p^6"};
    QTest::newRow("Arsen") << 33
                           << QStringList {"Arsen (grau)", "As", "33", "74,922", "5,72", "817p", "613subl.",
                                  "2,18", "Ar 4s^2 3d^10 4p^3"};
    QTest::newRow("Actinium") << 89
                              << QStringList {"Actinium", "Ac", "89", "[227]", "10", " 1050", " 3197", "1,1",
                                     "Rn 7s^2 6d^1"};
    QTest::newRow("Seaborgium") << 106
                                << QStringList {"Seaborgium", "Sg", "106", "[269]", "-", "-", "-", "-",
                                       "Rn 7s^2 5f^14 6d^4 (?)"};
}

void TestElementData::rowsGivenInFull()
{
    QFETCH(int, z);
    QFETCH(QStringList, expected);
    QCOMPARE(fields(elementRecord(z)), expected);
}

void TestElementData::specialValues_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("field"); // 0-based index into fields()
    QTest::addColumn<QString>("value");
    // Praseodymium's mass starts with a blank, which is why the notation check exempts element 59
    // from the mass pattern.
    QTest::newRow("Praseodym mass") << 59 << 3 << " 140,91";
    QTest::newRow("Calcium density") << 20 << 4 << "1,55";
    QTest::newRow("Kupfer density") << 29 << 4 << "8,96";
    QTest::newRow("Promethium density") << 61 << 4 << "7,26";
    QTest::newRow("Bor melting") << 5 << 5 << "2077";
    QTest::newRow("Helium melting") << 2 << 5 << "-272p";
    // Figures in parentheses are estimates; the notation check accepts them without further rules.
    QTest::newRow("Astat melting") << 85 << 5 << "(302)";
    QTest::newRow("Promethium melting") << 61 << 5 << "(1042)";
    QTest::newRow("Francium melting") << 87 << 5 << "(27)";
    QTest::newRow("Protactinium melting") << 91 << 5 << "(1568)";
    QTest::newRow("Technetium boiling") << 43 << 6 << "(4265)";
    QTest::newRow("Promethium boiling") << 61 << 6 << "(3000)";
    QTest::newRow("Francium boiling") << 87 << 6 << "(677)";
    QTest::newRow("Americium melting") << 95 << 5 << "1176";
    QTest::newRow("Protactinium boiling") << 91 << 6 << "(4027)";
    QTest::newRow("Neptunium boiling") << 93 << 6 << "-";
    QTest::newRow("Neon electronegativity") << 10 << 7 << "-";
    QTest::newRow("Dysprosium electronegativity") << 66 << 7 << "1,22";
    QTest::newRow("Tellur electronegativity") << 52 << 7 << "2,1";
    // These configurations do not start with an s subshell after the core, so the notation check
    // skips them and only these rows pin them.
    QTest::newRow("Plutonium configuration") << 94 << 8 << "Rn 5f^6 7s^2";
    QTest::newRow("Nobelium configuration") << 102 << 8 << "Rn 5f^14 7s^2";
    QTest::newRow("Palladium configuration") << 46 << 8 << "Kr 4d^10";
    QTest::newRow("Hydrogen configuration") << 1 << 8 << "1s^1";
    QTest::newRow("Helium configuration") << 2 << 8 << "1s^2";
}

void TestElementData::specialValues()
{
    QFETCH(int, z);
    QFETCH(int, field);
    QFETCH(QString, value);
    QCOMPARE(fields(elementRecord(z)).at(field), value);
}

void TestElementData::notationOfEveryField()
{
    // Up to three integer digits and up to four decimals, such as 12,011; no blank is allowed.
    const QRegularExpression mass(QStringLiteral("^\\d{1,3}(,\\d{1,4})?$"));
    // Mass numbers in brackets have two or three digits, such as [227].
    const QRegularExpression bracketed(QStringLiteral("^\\[\\d{2,3}\\]$"));
    const QRegularExpression density(QStringLiteral("^\\d{1,2}(,\\d{1,3})?$"));
    // One integer digit, with the unit written directly after the figure, such as "0,089g*l^-1".
    const QRegularExpression gasDensity(QStringLiteral("^\\d,\\d{1,4}g\\*l\\^-1$"));
    // A melting point may carry "p" (only under pressure), a boiling point
    // "subl." (sublimes); only helium, carbon and arsenic need them.
    const QRegularExpression melting(QStringLiteral("^ ?-?\\d{1,4}p?$"));
    const QRegularExpression boiling(QStringLiteral("^ ?-?\\d{1,4}(subl\\.)?$"));
    // Only these elements' temperatures may end in a mark; every other temperature must end in a
    // digit.
    const QSet<int> marked = {2, 6, 33};
    const QRegularExpression parenthesised(QStringLiteral("^\\(\\d{2,4}\\)$"));
    // As the handbooks print Pauling's values: two decimals, one where the
    // scale gives no more.
    const QRegularExpression electronegativity(QStringLiteral("^\\d,\\d{1,2}$"));
    const QRegularExpression subshell(QStringLiteral("^[1-7][spdf]\\^\\d{1,2}$"));
    const QSet<QString> cores = {"He", "Ne", "Ar", "Kr", "Xe", "Rn"};
    const QSet<QString> oddConfigurations = {"Rn 5f^6 7s^2", "Rn 5f^14 7s^2", "Kr 4d^10"};
    // The only elements whose temperature fields begin with a blank.
    const QSet<int> leadingBlanks = {13, 18, 20, 51, 59, 89};

    for (int z = 1; z <= kElementCount; ++z) {
        const ElementRecord &r = elementRecord(z);
        const QString where = QStringLiteral("Z=%1 ").arg(z);

        // Atomic mass
        const QString m = q(r.atommasse);
        // Element 59 is left out because its mass " 140,91" starts with a blank, which the pattern
        // forbids.
        if (kBracketedMasses.contains(z))
            QVERIFY2(bracketed.match(m).hasMatch(), qPrintable(where + m));
        else if (z != 59)
            QVERIFY2(mass.match(m).hasMatch(), qPrintable(where + m));

        // Density
        const QString d = q(r.dicht);
        // The branch order matters. Gases other than argon need the gas notation; elements from
        // 100 on, astatine and francium have "-"; argon is left to its full row; all others need
        // the solid notation.
        if (kGases.contains(z) && z != 18)
            QVERIFY2(gasDensity.match(d).hasMatch(), qPrintable(where + d));
        else if (z >= 100 || z == 85 || z == 87)
            QCOMPARE(d, QStringLiteral("-"));
        else if (z != 18)
            QVERIFY2(density.match(d).hasMatch(), qPrintable(where + d));

        // Temperatures: blanks only where the table has them, both fields alike.
        for (const auto &[t, notation] :
            {std::pair(q(r.schmelzpunkt), &melting), std::pair(q(r.siedepunkt), &boiling)}) {
            // A dash or an estimate in parentheses skips every later check of the field, the blank
            // rule included.
            if (t == QLatin1String("-") || parenthesised.match(t).hasMatch())
                continue;
            QVERIFY2(notation->match(t).hasMatch(), qPrintable(where + t));
            // The blank rule holds both ways: the listed elements must have the blank, and no
            // other element may.
            QCOMPARE(t.startsWith(QLatin1Char(' ')), leadingBlanks.contains(z));
            if (!marked.contains(z))
                QVERIFY2(t.back().isDigit(), qPrintable(where + t));
        }
        // Every element from 104 on, and none below, lacks a melting point.
        QCOMPARE(r.schmelzpunkt == "-", z >= 104);
        // Boiling points are missing from 99 on, and also for 93, 97 and 98.
        QCOMPARE(r.siedepunkt == "-", z >= 99 || z == 93 || z == 97 || z == 98);

        // Electronegativity
        const QString e = q(r.elek);
        // Neon and the superheavy elements show "-", while helium, argon and radon leave the field
        // empty; the two forms are kept apart.
        if (z == 10 || z >= 104)
            QCOMPARE(e, QStringLiteral("-"));
        else if (QSet<int> {2, 18, 86}.contains(z))
            QCOMPARE(e, QString());
        else
            QVERIFY2(electronegativity.match(e).hasMatch(), qPrintable(where + e));

        // Configuration: core, then subshells; the electrons add up.
        QString c = q(r.konfig);
        QCOMPARE(c.endsWith(kPredicted), z >= kFirstSuperheavy);
        // Superheavy configurations lose their " (?)" before the electrons are counted.
        c.chop(z >= kFirstSuperheavy ? kPredicted.size() : 0);
        if (oddConfigurations.contains(c))
            continue;
        QStringList parts = c.split(QLatin1Char(' '));
        int electrons = 0;
        // For example, aluminium's "Ne 3s^2 3p^1" counts 10 for the neon core plus 2 and 1, which
        // makes 13. Hydrogen's "1s^1" has no core and counts 1.
        if (cores.contains(parts.front())) {
            static const QHash<QString, int> coreElectrons
                = {{"He", 2}, {"Ne", 10}, {"Ar", 18}, {"Kr", 36}, {"Xe", 54}, {"Rn", 86}};
            electrons = coreElectrons.value(parts.takeFirst());
            // The first subshell after a core must be an s subshell.
            QVERIFY2(parts.front().contains(QLatin1Char('s')), qPrintable(where + c));
        }
        for (const QString &p : parts) {
            QVERIFY2(subshell.match(p).hasMatch(), qPrintable(where + c));
            // The figure after the caret is the subshell's electron count.
            electrons += p.section(QLatin1Char('^'), 1).toInt();
        }
        QVERIFY2(electrons == z, qPrintable(where + c));
    }
}

void TestElementData::descriptionParts()
{
    // Counts by part number; index 0 stays unused, so part i is counted in withPart[i].
    int withPart[6] = {};
    int longest = 0;
    int longestZ = 0;
    for (int z = 1; z <= kElementCount; ++z) {
        const ElementRecord &r = elementRecord(z);
        const std::string_view parts[] = {r.beschr1, r.beschr2, r.beschr3, r.beschr4, r.beschr5};
        for (int i = 0; i < 5; ++i)
            withPart[i + 1] += parts[i].empty() ? 0 : 1;
        const QString text = joinedDescription(r);
        QVERIFY2(!text.contains(QLatin1Char('\n')), qPrintable(QString::number(z)));
        const int first = static_cast<int>(q(r.beschr1).size());
        // Every first part must be between 55 characters, carbon's length, and 1007.
        QVERIFY2(first >= 55 && first <= 1007, qPrintable(QStringLiteral("Z=%1: %2").arg(z).arg(first)));
        // Only a strictly longer text replaces the record, so on a tie the lower atomic number is
        // kept. The checks below expect chlorine, element 17, with 1377 characters.
        if (text.size() > longest)
            longest = static_cast<int>(text.size()), longestZ = z;
    }
    // Every element has a first part; the later counts show how few elements use more.
    QCOMPARE(withPart[1], kElementCount);
    QCOMPARE(withPart[2], 24);
    QCOMPARE(withPart[3], 12);
    QCOMPARE(withPart[4], 4);
    QCOMPARE(withPart[5], 2);
    QCOMPARE(longestZ, 17);
    QCOMPARE(longest, 1377);
    // Carbon, nitrogen, oxygen and sulphur each have at least four parts.
    for (int z : {6, 7, 8, 16})
        QVERIFY(!elementRecord(z).beschr4.empty());

    struct Length {
        int z;
        int part;
        int length;
    };
    // Exact lengths of chosen parts in UTF-16 units. Carbon's four add up to the 1270 that the
    // details window test expects.
    const Length lengths[] = {{6, 1, 55}, {6, 2, 258}, {6, 3, 598}, {6, 4, 359}, {13, 1, 714}, {18, 1, 346},
        {33, 1, 744}, {89, 1, 159}, {8, 5, 64}};
    for (const Length &l : lengths) {
        const ElementRecord &r = elementRecord(l.z);
        const std::string_view parts[] = {r.beschr1, r.beschr2, r.beschr3, r.beschr4, r.beschr5};
        QCOMPARE(q(parts[l.part - 1]).size(), l.length);
    }
    // For these elements, the first part is the whole description.
    for (int z : {13, 18, 33, 89})
        QCOMPARE(q(elementRecord(z).beschr1).size(), joinedDescription(elementRecord(z)).size());
    // Hydrogen's fifth part is a single blank, so it counts as present in the tally above.
    QCOMPARE(q(elementRecord(1).beschr5), QStringLiteral(" "));
    QCOMPARE(q(elementRecord(6).beschr1),
        QStringLiteral("Diamant: Dichte 3,51g*cm^-3; Schmelztemperatur > 3550°C"));
}

void TestElementData::joinsInsertNothing()
{
    // Hydrogen's first part carries the blank after its last sentence.
    const ElementRecord &h = elementRecord(1);
    QVERIFY(q(h.beschr1).endsWith(QStringLiteral("farblos. ")));
    QVERIFY(q(h.beschr2).startsWith(QStringLiteral("Man kennt")));
    // The joined text therefore has exactly one blank between the two sentences.
    QVERIFY(joinedDescription(h).contains(QStringLiteral("farblos. Man kennt")));
    // Carbon's first part ends with the diamond's figure, its second begins
    // with the full stop after it.
    QVERIFY(
        joinedDescription(elementRecord(6)).contains(QStringLiteral("> 3550°C. Graphit, die beständigste")));
}

// Statements that stopped being true, each with what the description says
// now and the wording that must be gone.
void TestElementData::textsSayWhatHoldsToday_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("gone");
    QTest::newRow("hydrogen: isotopes made beyond the natural three")
        << 1 << QStringList {"drei natürliche Isotope", "Schwerere Isotope wurden nur künstlich erzeugt"}
        << "Man kennt drei Isotope";
    QTest::newRow("terbium: energy-saving lamps off the EU market since 2023")
        << 65 << QStringList {"dienten als Leuchtstoffe", "seit 2023"} << "dienen als";
    QTest::newRow("promethium: discovered 1945 at Oak Ridge, traces in uranium ores")
        << 61 << QStringList {"Marinsky", "Glendenin", "Coryell", "1945", "Oak Ridge", "Spuren in Uranerzen"}
        << "künstlich hergestelltes, radioaktives metallisches Element";
    QTest::newRow("iridium: the boundary's present name")
        << 77 << QStringList {"Kreide-Paläogen-Grenze"} << "Tertiär";
    QTest::newRow("mercury: dental amalgam banned in the EU since 2025")
        << 80 << QStringList {"diente lange für Zahnfüllungen", "seit dem 1. Januar 2025"}
        << "etwa für Zahnfüllungen";
    QTest::newRow("mercury: fluorescent lamps are history")
        << 80 << QStringList {"leuchtete in Leuchtstoff"} << "Quecksilberdampf leuchtet ";
    QTest::newRow("plutonium: Pluto a dwarf planet since 2006")
        << 94 << QStringList {"damals als neunter Planet", "seit 2006", "Zwergplaneten"}
        << "dem Planeten Pluto";
    QTest::newRow("lawrencium: Berkeley and Dubna credited jointly in 1992; 266Lr lives about 11 h")
        << 103 << QStringList {"Berkeley", "Dubna", "IUPAC", "IUPAP", "1992", "Lawrencium-266", "elf Stunden"}
        << "Alle Isotope sind kurzlebig";
    QTest::newRow("flerovium: the 1998 event never confirmed")
        << 114 << QStringList {"Dezember 1998", "nie bestätigt", "späteren Versuchen", "Livermore"}
        << "beobachteten im Dezember 1998";
}

void TestElementData::textsSayWhatHoldsToday()
{
    QFETCH(int, z);
    QFETCH(QStringList, present);
    QFETCH(QString, gone);
    // Each fragment in present must occur in the joined description and gone must not. A failure
    // message names the fragment at fault.
    const QString text = joinedDescription(elementRecord(z));
    for (const QString &p : present)
        QVERIFY2(text.contains(p), qPrintable(p));
    QVERIFY2(!text.contains(gone), qPrintable(gone));
}

// Wording that no description may use any more: one spelling of the
// half-life, today's name of the Cretaceous-Paleogene boundary, and the
// equilibrium arrow instead of the double arrow of logic.
void TestElementData::noOutdatedWordingLeft()
{
    // Matching is by substring, so a longer word that contains one of these, such as
    // "Kreide-Tertiär-Grenze", is caught as well.
    const QStringList outdated = {"Halbwertzeit", "Kreide und Tertiär", "Kreide-Tertiär", "⇔", "<=>"};
    for (int z = 1; z <= kElementCount; ++z) {
        const QString text = joinedDescription(elementRecord(z));
        for (const QString &word : outdated)
            QVERIFY2(!text.contains(word), qPrintable(QStringLiteral("Z=%1: %2").arg(z).arg(word)));
    }
}

void TestElementData::selectingReplacesTheWholeRecord()
{
    // Carbon is selected first, so any field kept from it would show after argon is assigned.
    current_element = elementRecord(6);
    current_element = elementRecord(18);
    QCOMPARE(current_element, elementRecord(18));
    // Carbon has a second and a fourth part but argon has neither, so empty parts here prove that
    // they were overwritten.
    QVERIFY(current_element.beschr2.empty() && current_element.beschr4.empty());
    // The copy is a copy: writing it leaves the table alone.
    current_element.name = "x";
    QCOMPARE(q(elementRecord(18).name), QStringLiteral("Argon"));
}

void TestElementData::superheavyAgainstReference_data()
{
    // Copied from the reference table of elements 104-118 (superheavy.tsv:
    // Z, symbol, German name, mass number of the longest-lived isotope,
    // predicted configuration), not from the element table.
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("configuration");
    // clang-format off
    QTest::newRow("104") << 104 << "Rf" << "Rutherfordium" << "[267]" << "[Rn] 5f14 6d2 7s2";
    QTest::newRow("105") << 105 << "Db" << "Dubnium"       << "[268]" << "[Rn] 5f14 6d3 7s2";
    QTest::newRow("106") << 106 << "Sg" << "Seaborgium"    << "[269]" << "[Rn] 5f14 6d4 7s2";
    QTest::newRow("107") << 107 << "Bh" << "Bohrium"       << "[270]" << "[Rn] 5f14 6d5 7s2";
    QTest::newRow("108") << 108 << "Hs" << "Hassium"       << "[269]" << "[Rn] 5f14 6d6 7s2";
    QTest::newRow("109") << 109 << "Mt" << "Meitnerium"    << "[278]" << "[Rn] 5f14 6d7 7s2";
    QTest::newRow("110") << 110 << "Ds" << "Darmstadtium"  << "[281]" << "[Rn] 5f14 6d8 7s2";
    QTest::newRow("111") << 111 << "Rg" << "Roentgenium"   << "[282]" << "[Rn] 5f14 6d9 7s2";
    QTest::newRow("112") << 112 << "Cn" << "Copernicium"   << "[285]" << "[Rn] 5f14 6d10 7s2";
    QTest::newRow("113") << 113 << "Nh" << "Nihonium"      << "[286]" << "[Rn] 5f14 6d10 7s2 7p1";
    QTest::newRow("114") << 114 << "Fl" << "Flerovium"     << "[289]" << "[Rn] 5f14 6d10 7s2 7p2";
    QTest::newRow("115") << 115 << "Mc" << "Moscovium"     << "[290]" << "[Rn] 5f14 6d10 7s2 7p3";
    QTest::newRow("116") << 116 << "Lv" << "Livermorium"   << "[293]" << "[Rn] 5f14 6d10 7s2 7p4";
    QTest::newRow("117") << 117 << "Ts" << "Tenness"       << "[294]" << "[Rn] 5f14 6d10 7s2 7p5";
    QTest::newRow("118") << 118 << "Og" << "Oganesson"     << "[294]" << "[Rn] 5f14 6d10 7s2 7p6";
    // clang-format on
}

void TestElementData::superheavyAgainstReference()
{
    QFETCH(int, z);
    QFETCH(QString, symbol);
    QFETCH(QString, name);
    QFETCH(QString, mass);
    QFETCH(QString, configuration);
    const ElementRecord &r = elementRecord(z);
    QCOMPARE(q(r.smbo), symbol);
    QCOMPARE(q(r.name), name);
    QCOMPARE(q(r.ordzahl), QString::number(z));
    QCOMPARE(q(r.atommasse), mass);
    // Single atoms only: nothing was weighed, melted or boiled.
    QCOMPARE((QStringList {q(r.dicht), q(r.schmelzpunkt), q(r.siedepunkt), q(r.elek)}),
        QStringList(4, QStringLiteral("-")));
    // The table orders the subshells its own way; the same ones, marked as predicted.
    QString konfig = q(r.konfig);
    QVERIFY(konfig.endsWith(kPredicted));
    konfig.chop(kPredicted.size());
    // Compared as sorted parts, because the table puts 7s^2 first while the reference puts it
    // after 6d.
    QCOMPARE(configurationParts(konfig), configurationParts(configuration));
    // In the table's own order, the core comes first, then 7s^2, 5f^14 and 6d.
    QVERIFY(konfig.startsWith(QStringLiteral("Rn 7s^2 5f^14 6d^")));

    // The description names the element and the temporary name it had before.
    const QString text = joinedDescription(r);
    QVERIFY(!text.isEmpty());
    QVERIFY2(text.contains(name), qPrintable(name));
    // For 104 this gives "Unnilquadium (Unq)", and the description must contain it in exactly that
    // form.
    const auto [temporary, temporarySymbol] = systematicName(z);
    QVERIFY2(text.contains(temporary + QStringLiteral(" (") + temporarySymbol + QLatin1Char(')')),
        qPrintable(temporary));
    QVERIFY2(text.size() >= 350, qPrintable(QString::number(text.size())));
    // A predicted configuration is said to be one.
    QVERIFY(text.contains(QStringLiteral("Elektronenkonfiguration ist"))
        && text.contains(QStringLiteral("berechnet")));
}

// The temporary names are history: no value shows one, and a description
// mentions only its own element's, as the name it had before.
void TestElementData::noTemporaryNamesLeft()
{
    // Two fixed results pin the naming rules: the plain join with "enn" for 109, and the "um"
    // ending after "bi" for 112.
    QCOMPARE(systematicName(109), std::pair(QStringLiteral("Unnilennium"), QStringLiteral("Une")));
    QCOMPARE(systematicName(112), std::pair(QStringLiteral("Ununbium"), QStringLiteral("Uub")));
    // Matches any word that starts with "Unnil" or "Unun", the temporary names of 100 to 119,
    // together with its lowercase tail.
    const QRegularExpression temporaryName(QStringLiteral("Un(nil|un)[a-z]*"));
    for (int z = 1; z <= kElementCount; ++z) {
        const ElementRecord &r = elementRecord(z);
        for (const QString &f : fields(r))
            QVERIFY2(!f.contains(temporaryName), qPrintable(QStringLiteral("Z=%1 %2").arg(z).arg(f)));
        // A superheavy element's temporary symbol must not appear as a whole field.
        if (z >= kFirstSuperheavy)
            QVERIFY(!fields(r).contains(systematicName(z).second));
        auto matches = temporaryName.globalMatch(joinedDescription(r));
        while (matches.hasNext()) {
            const QString found = matches.next().captured();
            // A temporary name in a description must be the element's own, and only from 104 on.
            // "Unnilquadium" passes in rutherfordium's text but would fail anywhere else.
            QVERIFY2(z >= kFirstSuperheavy && found == systematicName(z).first,
                qPrintable(QStringLiteral("Z=%1 %2").arg(z).arg(found)));
        }
    }
}

QTEST_APPLESS_MAIN(TestElementData)
#include "tst_element_data.moc"
