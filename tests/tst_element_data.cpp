// The element table: keys, the rows and special values that are part of the
// design, the notation of every field, and the description parts.
#include "data/element_record.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace kemora;

namespace {

QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString joinedDescription(const ElementRecord &r)
{
    return q(r.beschr1) + q(r.beschr2) + q(r.beschr3) + q(r.beschr4) + q(r.beschr5);
}

QStringList fields(const ElementRecord &r)
{
    return {q(r.name), q(r.smbo), q(r.ordzahl), q(r.atommasse), q(r.dicht), q(r.schmelzpunkt),
        q(r.siedepunkt), q(r.elek), q(r.konfig)};
}

const QSet<int> kBracketedMasses = {
    43, 61, 84, 85, 86, 87, 88, 89, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
const QSet<int> kGases = {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};

} // namespace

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
    void selectingReplacesTheWholeRecord();
};

void TestElementData::keysAreCompleteAndUnique()
{
    QSet<QString> symbols;
    QSet<QString> names;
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
    QCOMPARE(q(elementRecord(104).smbo), QStringLiteral("Unq"));
    QCOMPARE(q(elementRecord(109).name), QStringLiteral("Unnilennium"));
}

void TestElementData::rowsGivenInFull_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Kohlenstoff") << 6
                                 << QStringList {"Kohlenstoff (Graphit)", "C", "6", "12.01", "2.26", "3730",
                                        "4830", "2,5", "He 2s^2 2p^2"};
    QTest::newRow("Aluminium") << 13
                               << QStringList {"Aluminium", "Al", "13", "26.98", "2.7", " 660", " 2450",
                                      "1,5", "Ne|3s2|3p1"};
    QTest::newRow("Argon") << 18
                           << QStringList {"Argon", "Ar", "18", "39.95", "1.784 g*l^-1", " -189", " -186", "",
                                  "Ne 3s^2 3p^6"};
    QTest::newRow("Arsen") << 33
                           << QStringList {"Arsen (grau)", "As", "33", "74.92", "5.72", "817p", "613subl.",
                                  "2,0", "Ar 4s^2 3d^10 4p^3"};
    QTest::newRow("Actinium") << 89
                              << QStringList {"Actinium", "Ac", "89", "[227]", "-", " 1050", " 3200", "1,1",
                                     "Rn 7s^2 6d^1"};
    QTest::newRow("Unnilhexium") << 106
                                 << QStringList {
                                        "Unnilhexium", "Unh", "106", "[262]", "-", "-", "-", "-", ""};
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
    QTest::newRow("Praseodym mass") << 59 << 3 << " 140.91";
    QTest::newRow("Calcium density") << 20 << 4 << "1,55";
    QTest::newRow("Kupfer density") << 29 << 4 << "8,96";
    QTest::newRow("Promethium density") << 61 << 4 << "";
    QTest::newRow("Bor melting") << 5 << 5 << "(2030)";
    QTest::newRow("Promethium melting") << 61 << 5 << "(1030)";
    QTest::newRow("Francium melting") << 87 << 5 << "(27)";
    QTest::newRow("Protactinium melting") << 91 << 5 << "(1230)";
    QTest::newRow("Technetium boiling") << 43 << 6 << "(4600)";
    QTest::newRow("Promethium boiling") << 61 << 6 << "(2730)";
    QTest::newRow("Francium boiling") << 87 << 6 << "(680)";
    QTest::newRow("Americium melting") << 95 << 5 << ">850";
    QTest::newRow("Protactinium boiling") << 91 << 6 << "-";
    QTest::newRow("Neptunium boiling") << 93 << 6 << "-";
    QTest::newRow("Neon electronegativity") << 10 << 7 << "-";
    QTest::newRow("Dysprosium electronegativity") << 66 << 7 << "";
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
    const QRegularExpression mass(QStringLiteral("^\\d{1,3}(\\.\\d{1,3})?$"));
    const QRegularExpression bracketed(QStringLiteral("^\\[\\d{2,3}\\]$"));
    const QRegularExpression density(QStringLiteral("^\\d{1,2}\\.\\d{1,3}$"));
    const QRegularExpression gasDensity(QStringLiteral("^\\d\\.\\d{1,4}g\\*l\\^-1$"));
    const QRegularExpression temperature(QStringLiteral("^ ?-?\\d{1,4}$"));
    const QRegularExpression parenthesised(QStringLiteral("^\\(\\d{2,4}\\)$"));
    const QRegularExpression electronegativity(QStringLiteral("^\\d,\\d$"));
    const QRegularExpression subshell(QStringLiteral("^[1-7][spdf]\\^\\d{1,2}$"));
    const QSet<QString> cores = {"He", "Ne", "Ar", "Kr", "Xe", "Rn"};
    const QSet<QString> oddConfigurations = {"Ne|3s2|3p1", "Rn 5f^6 7s^2", "Rn 5f^14 7s^2", "Kr 4d^10"};
    const QSet<int> leadingBlanks = {13, 18, 20, 51, 59, 89};

    for (int z = 1; z <= kElementCount; ++z) {
        const ElementRecord &r = elementRecord(z);
        const QString where = QStringLiteral("Z=%1 ").arg(z);

        // Atomic mass
        const QString m = q(r.atommasse);
        if (kBracketedMasses.contains(z))
            QVERIFY2(bracketed.match(m).hasMatch(), qPrintable(where + m));
        else if (z != 59)
            QVERIFY2(mass.match(m).hasMatch(), qPrintable(where + m));

        // Density
        const QString d = q(r.dicht);
        if (kGases.contains(z) && z != 18)
            QVERIFY2(gasDensity.match(d).hasMatch(), qPrintable(where + d));
        else if (z > 96 || z == 85 || z == 87 || z == 89)
            QCOMPARE(d, QStringLiteral("-"));
        else if (z != 18 && z != 20 && z != 29 && z != 61)
            QVERIFY2(density.match(d).hasMatch(), qPrintable(where + d));

        // Temperatures: blanks only where the table has them, both fields alike.
        for (const QString &t : {q(r.schmelzpunkt), q(r.siedepunkt)}) {
            if (t == QLatin1String("-") || parenthesised.match(t).hasMatch() || z == 33 || z == 95)
                continue;
            QVERIFY2(temperature.match(t).hasMatch(), qPrintable(where + t));
            QCOMPARE(t.startsWith(QLatin1Char(' ')), leadingBlanks.contains(z));
        }
        QCOMPARE(r.schmelzpunkt == "-", z >= 96);
        QCOMPARE(r.siedepunkt == "-", z >= 96 || z == 91 || z == 93);

        // Electronegativity
        const QString e = q(r.elek);
        if (z == 10 || z >= 104)
            QCOMPARE(e, QStringLiteral("-"));
        else if (QSet<int> {2, 18, 36, 54, 86, 66}.contains(z))
            QCOMPARE(e, QString());
        else
            QVERIFY2(electronegativity.match(e).hasMatch(), qPrintable(where + e));

        // Configuration: core, then subshells; the electrons add up.
        const QString c = q(r.konfig);
        if (z >= 106) {
            QCOMPARE(c, QString());
            continue;
        }
        if (oddConfigurations.contains(c))
            continue;
        QStringList parts = c.split(QLatin1Char(' '));
        int electrons = 0;
        if (cores.contains(parts.front())) {
            static const QHash<QString, int> coreElectrons
                = {{"He", 2}, {"Ne", 10}, {"Ar", 18}, {"Kr", 36}, {"Xe", 54}, {"Rn", 86}};
            electrons = coreElectrons.value(parts.takeFirst());
            QVERIFY2(parts.front().contains(QLatin1Char('s')), qPrintable(where + c));
        }
        for (const QString &p : parts) {
            QVERIFY2(subshell.match(p).hasMatch(), qPrintable(where + c));
            electrons += p.section(QLatin1Char('^'), 1).toInt();
        }
        QVERIFY2(electrons == z, qPrintable(where + c));
    }
}

void TestElementData::descriptionParts()
{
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
        if (z >= 104) {
            QVERIFY(text.isEmpty());
            continue;
        }
        const int first = static_cast<int>(q(r.beschr1).size());
        QVERIFY2(first >= 55 && first <= 1007, qPrintable(QStringLiteral("Z=%1: %2").arg(z).arg(first)));
        if (text.size() > longest)
            longest = static_cast<int>(text.size()), longestZ = z;
    }
    QCOMPARE(withPart[1], 103);
    QCOMPARE(withPart[2], 24);
    QCOMPARE(withPart[3], 12);
    QCOMPARE(withPart[4], 4);
    QCOMPARE(withPart[5], 2);
    QCOMPARE(longestZ, 17);
    QCOMPARE(longest, 1377);
    for (int z : {6, 7, 8, 16})
        QVERIFY(!elementRecord(z).beschr4.empty());

    struct Length {
        int z;
        int part;
        int length;
    };
    const Length lengths[] = {{6, 1, 55}, {6, 2, 258}, {6, 3, 598}, {6, 4, 359}, {13, 1, 714}, {18, 1, 346},
        {33, 1, 744}, {89, 1, 159}, {8, 5, 64}};
    for (const Length &l : lengths) {
        const ElementRecord &r = elementRecord(l.z);
        const std::string_view parts[] = {r.beschr1, r.beschr2, r.beschr3, r.beschr4, r.beschr5};
        QCOMPARE(q(parts[l.part - 1]).size(), l.length);
    }
    for (int z : {13, 18, 33, 89})
        QCOMPARE(q(elementRecord(z).beschr1).size(), joinedDescription(elementRecord(z)).size());
    QCOMPARE(q(elementRecord(1).beschr5), QStringLiteral(" "));
    QCOMPARE(q(elementRecord(6).beschr1),
        QStringLiteral("Diamant: Dichte 3,51g*cm^-3; Schmelztemperatur > 3550°C"));
    QCOMPARE(joinedDescription(elementRecord(61)),
        QStringLiteral("Promethium ist ein künstlich hergestelltes, radioaktives metallisches Element. "));
}

void TestElementData::joinsInsertNothing()
{
    const ElementRecord &h = elementRecord(1);
    QVERIFY(q(h.beschr1).endsWith(QStringLiteral("farblos.")));
    QVERIFY(q(h.beschr2).startsWith(QStringLiteral("Man kennt")));
    QVERIFY(joinedDescription(h).contains(QStringLiteral("farblos.Man kennt")));
    QVERIFY(joinedDescription(elementRecord(6))
                .startsWith(q(elementRecord(6).beschr1) + q(elementRecord(6).beschr2)));
}

void TestElementData::selectingReplacesTheWholeRecord()
{
    current_element = elementRecord(6);
    current_element = elementRecord(18);
    QCOMPARE(current_element, elementRecord(18));
    QVERIFY(current_element.beschr2.empty() && current_element.beschr4.empty());
    // The copy is a copy: writing it leaves the table alone.
    current_element.name = "x";
    QCOMPARE(q(elementRecord(18).name), QStringLiteral("Argon"));
}

QTEST_APPLESS_MAIN(TestElementData)
#include "tst_element_data.moc"
