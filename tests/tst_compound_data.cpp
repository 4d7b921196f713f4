// The compound table: keys, names, duplicates, states, the notation of each
// field, the description slots, the reaction arrows, and every molar mass
// against its formula.
#include "test_support.h"

#include "data/compound_table.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <stdexcept>

using namespace kemora;

namespace {

QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Today's atomic weights by symbol: the abridged standard atomic weights of
// the reference (tests/fixtures/element_reference.tsv), which the element
// window and the molar-mass calculator show as well, and deuterium, the one
// nuclide a formula names (2,0141: AME2020, 2,014 101 78 u).
const QHash<QString, double> &atomicWeights()
{
    static const QHash<QString, double> weights = [] {
        QHash<QString, double> w {{QStringLiteral("D"), 2.0141}};
        const QList<QStringList> lines = kemora::test::fixtureLines(QStringLiteral("element_reference.tsv"));
        const qsizetype symbol = lines.front().indexOf(QStringLiteral("symbol"));
        const qsizetype weight = lines.front().indexOf(QStringLiteral("atomic_weight"));
        for (const QStringList &cells : lines.mid(1)) {
            QString text = cells.value(weight);
            if (!text.startsWith(QLatin1Char('[')))
                w.insert(cells.value(symbol), text.toDouble());
        }
        return w;
    }();
    return weights;
}

// Molar mass of a formula such as "C3H5(OH)3" or "(NH4)2SO4" from the weights
// above; -1 for a symbol that is no element or has no standard weight.
double formulaMass(const QString &formula)
{
    const QHash<QString, double> &mass = atomicWeights();
    QList<double> stack = {0};
    for (qsizetype i = 0; i < formula.size();) {
        auto count = [&]() {
            int n = 0;
            while (i < formula.size() && formula[i].isDigit())
                n = n * 10 + formula[i++].digitValue();
            return n ? n : 1;
        };
        const QChar c = formula[i];
        if (c == u'(') {
            stack.append(0);
            ++i;
        } else if (c == u')') {
            ++i;
            if (stack.size() < 2)
                return -1;
            const double group = stack.takeLast() * count();
            stack.last() += group;
        } else if (c.isUpper()) {
            QString symbol(c);
            ++i;
            if (i < formula.size() && formula[i].isLower())
                symbol += formula[i++];
            if (!mass.contains(symbol))
                return -1;
            stack.last() += mass.value(symbol) * count();
        } else {
            return -1;
        }
    }
    return stack.size() == 1 ? stack.front() : -1;
}

const QList<int> kDescribed = {3, 4, 6, 7, 9, 23, 24, 26, 27, 30, 32, 34, 35, 45, 48, 50, 53, 55, 56, 59, 60,
    64, 66, 71, 72, 77, 80, 84, 85, 86, 87, 88, 96, 99, 100, 101, 102, 103, 104, 106, 108, 109, 112, 113, 114,
    123, 149, 150, 155, 156, 160, 161, 162, 173, 175, 185, 189, 192, 195, 196, 197, 239};
const QList<int> kTwoParts = {3, 4, 6, 7, 9, 59, 66, 72, 86, 96, 99, 100, 102, 112, 114};

} // namespace

class TestCompoundData : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void emptySlotsAndRange();
    void names();
    void duplicates();
    void sameCompoundSameValues_data();
    void sameCompoundSameValues();
    void recordsGivenInFull_data();
    void recordsGivenInFull();
    void states();
    void notation();
    void descriptions();
    void equilibria_data();
    void equilibria();
    void handbookValues_data();
    void handbookValues();
    void meltingAboveSublimationIsUnderPressure();
    void liquefiedGasDensities_data();
    void liquefiedGasDensities();
    void molarMassesMatchFormulas();

private:
    CompoundTable table_;
};

void TestCompoundData::keys_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("formula");
    QTest::newRow("first") << 1 << "Aluminiumbromid"
                           << "AlBr3";
    QTest::newRow("phosphate") << 33 << "Calciumphosphat"
                               << "Ca3(PO4)2";
    QTest::newRow("chromium(III) chloride") << 37 << "Chrom(III)-chlorid"
                                            << "CrCl3";
    QTest::newRow("hydrogen fluoride") << 47 << "Fluorwasserstoff"
                                       << "HF";
    QTest::newRow("iron(II) sulfide") << 45 << "Eisen(II)-sulfid"
                                      << "FeS";
    QTest::newRow("pyrite") << 46 << "Eisendisulfid (Pyrit)"
                            << "FeS2";
    QTest::newRow("acetate") << 82 << "Natriumacetat"
                             << "CH3COONa";
    QTest::newRow("phosphorige") << 93 << "phosphorige Säure"
                                 << "H3PO3";
    QTest::newRow("silver iodide") << 107 << "Silberiodid"
                                   << "AgI";
    QTest::newRow("last inorganic") << 118 << "Zinksulfid"
                                    << "ZnS";
    QTest::newRow("first organic") << 119 << "2-Aminoethansäure"
                                   << "NH2CH2COOH";
    QTest::newRow("palmitic") << 157 << "Hexadecansäure (Palmitinsäure)"
                              << "C15H31COOH";
    QTest::newRow("glycerol") << 176 << "1,2,3-Propantriol (Glycerin)"
                              << "C3H5(OH)3";
    QTest::newRow("last organic") << 182 << "Trichlorethansäure"
                                  << "Cl3CCOOH";
    QTest::newRow("acetamide") << 185 << "Acetamid (Essigsäureamid)"
                               << "CH3CONH2";
    QTest::newRow("antimony(III) oxide") << 196 << "Antimon(III)-oxid"
                                         << "Sb2O3";
    QTest::newRow("barium acetate") << 198 << "Bariumacetat"
                                    << "Ba(CH3COO)2";
    QTest::newRow("chromium(III) nitrate") << 217 << "Chrom(III)-nitrat"
                                           << "Cr(NO3)3";
    QTest::newRow("chlorate") << 231 << "Aluminiumchlorat"
                              << "Al(ClO3)3";
    QTest::newRow("gold") << 290 << "Gold(III)-chlorid"
                          << "AuCl3";
    QTest::newRow("cadmium carbonate") << 296 << "Cadmiumcarbonat"
                                       << "CdCO3";
    QTest::newRow("ozone") << 342 << "Ozon"
                           << "O3";
    QTest::newRow("phosphane") << 343 << "Phosphan (Phosphorwasserstoff)"
                               << "PH3";
    QTest::newRow("hydrogen selenide") << 350 << "Selenwasserstoff"
                                       << "H2Se";
    QTest::newRow("last") << 371 << "Caesiumoxid"
                          << "Cs2O";
}

void TestCompoundData::keys()
{
    QFETCH(int, slot);
    QFETCH(QString, name);
    QFETCH(QString, formula);
    QCOMPARE(q(table_.slot(slot).name), name);
    QCOMPARE(q(table_.slot(slot).formula), formula);
}

void TestCompoundData::emptySlotsAndRange()
{
    for (int slot = 1; slot <= kCompoundCount; ++slot) {
        const CompoundRecord &r = table_.slot(slot);
        QVERIFY2(
            !r.name.empty() && !r.formula.empty() && r.state.size() == 1, qPrintable(QString::number(slot)));
    }
    for (int slot = kCompoundCount + 1; slot <= kCompoundSlots; ++slot) {
        const CompoundRecord &r = table_.slot(slot);
        QVERIFY(r.name.empty() && r.formula.empty() && r.state.empty() && r.text1.empty());
    }
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table_.slot(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table_.slot(375));
}

void TestCompoundData::duplicates()
{
    QHash<QString, QList<int>> names;
    QHash<QString, QList<int>> formulas;
    for (int slot = 1; slot <= kCompoundCount; ++slot) {
        names[q(table_.slot(slot).name)] << slot;
        formulas[q(table_.slot(slot).formula)] << slot;
    }
    QHash<QString, QList<int>> twiceNames;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.value().size() > 1)
            twiceNames.insert(it.key(), it.value());
    QHash<QString, QList<int>> twiceFormulas;
    for (auto it = formulas.cbegin(); it != formulas.cend(); ++it)
        if (it.value().size() > 1)
            twiceFormulas.insert(it.key(), it.value());
    const QHash<QString, QList<int>> expectedNames
        = {{"Calciumcarbonat", {27, 207}}, {"Bromethan", {124, 205}}, {"Chlorbenzol", {132, 214}},
            {"Blei(II)-chromat", {201, 269}}, {"Cadmiumchlorid", {206, 294}}};
    const QHash<QString, QList<int>> expectedFormulas
        = {{"CaCO3", {27, 207}}, {"C2H5Br", {124, 205}}, {"C6H5Cl", {132, 214}}, {"C6H12", {138, 159}},
            {"PbCrO4", {201, 269}}, {"B2O3", {202, 277}}, {"CdCl2", {206, 294}}};
    QCOMPARE(twiceNames, expectedNames);
    QCOMPARE(twiceFormulas, expectedFormulas);
    // A compound listed twice shows the same figures in both places; C6H12
    // is two compounds, cyclohexane and 1-hexene.
    for (auto it = twiceFormulas.cbegin(); it != twiceFormulas.cend(); ++it) {
        if (it.key() == QStringLiteral("C6H12"))
            continue;
        const CompoundRecord &a = table_.slot(it.value().at(0));
        const CompoundRecord &b = table_.slot(it.value().at(1));
        QCOMPARE(q(a.molar_mass), q(b.molar_mass));
        QCOMPARE(q(a.melting_point), q(b.melting_point));
        QCOMPARE(q(a.boiling_point), q(b.boiling_point));
    }
}

// The compounds listed twice, with the handbook's figures (CRC Handbook of
// Chemistry and Physics, 97th ed., 2016, tables of the physical constants of
// organic and of inorganic compounds). Calcium carbonate keeps the
// decomposition at 825 °C that both of its records give.
void TestCompoundData::sameCompoundSameValues_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("melting");
    QTest::addColumn<QString>("boiling");
    QTest::newRow("bromoethane, CRC -118,6 / 38,5") << 124 << 205 << "-118,6"
                                                    << "38,5";
    QTest::newRow("chlorobenzene, CRC -45,31 / 131,72") << 132 << 214 << "-45,3"
                                                        << "131,7";
    QTest::newRow("chloroacetic acid, CRC 63 / 189,3") << 134 << 215 << "63"
                                                       << "189,3";
    QTest::newRow("lead(II) chromate, CRC 844, decomposes") << 201 << 269 << "844"
                                                            << "z";
    QTest::newRow("boron oxide, CRC 450 / 1860") << 202 << 277 << "450"
                                                 << "1860";
    QTest::newRow("cadmium chloride, CRC 568 / 960") << 206 << 294 << "568"
                                                     << "960";
    QTest::newRow("calcium carbonate") << 27 << 207 << "825z"
                                       << "-";
}

void TestCompoundData::sameCompoundSameValues()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, melting);
    QFETCH(QString, boiling);
    for (int slot : {first, second}) {
        QCOMPARE(q(table_.slot(slot).melting_point), melting);
        QCOMPARE(q(table_.slot(slot).boiling_point), boiling);
    }
}

// One way of writing names: a second, older or trivial name stands in
// brackets after a blank, "Propanon (Aceton)", never after a comma; a bracket
// without a blank holds an oxidation number, "Blei(II)-oxid". A metal that
// forms ions of several charges is named with the charge (Stock number) or
// with the count of the other element, "Titandioxid"; left as they are: the
// hydrides named after hydrogen and two compounds whose metal has no simple
// charge, Mn3C and NiAs.
void TestCompoundData::names()
{
    const QStringList severalCharges = {"Antimon", "Arsen", "Bismut", "Blei", "Cer", "Chrom", "Cobalt",
        "Eisen", "Gallium", "Germanium", "Gold", "Kupfer", "Mangan", "Molybdän", "Nickel", "Osmium",
        "Quecksilber", "Ruthenium", "Titan", "Uran", "Vanadium", "Wolfram", "Zinn"};
    const QRegularExpression secondName(QStringLiteral("\\((?=[^)]*\\p{Ll})"));
    const QRegularExpression countOrCharge(QStringLiteral("^(\\(|di|tri|tetra|penta|wasserstoff$)"));
    for (int slot = 1; slot <= kCompoundCount; ++slot) {
        const QString name = q(table_.slot(slot).name);
        const QString where = QStringLiteral("slot %1: %2").arg(slot).arg(name);
        QVERIFY2(!name.contains(QStringLiteral(", ")), qPrintable(where));
        for (const QRegularExpressionMatch &m : secondName.globalMatch(name))
            QVERIFY2(m.capturedStart() > 0 && name.at(m.capturedStart() - 1) == u' ', qPrintable(where));
        if (slot == 319 || slot == 337)
            continue;
        for (const QString &metal : severalCharges) {
            if (name.startsWith(metal))
                QVERIFY2(countOrCharge.match(name.mid(metal.size())).hasMatch(), qPrintable(where));
        }
    }
}

void TestCompoundData::recordsGivenInFull_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("1") << 1
                       << QStringList {"Aluminiumbromid", "s", "AlBr3", "3,2", "266,7", "97,4", "257", "-516",
                              "163", "-488"};
    QTest::newRow("3") << 3
                       << QStringList {"Aluminiumhydroxid", "s", "Al(OH)3", "2,4", "78", ">170", "-", "-1277",
                              "-", "-"};
    QTest::newRow("64") << 64
                        << QStringList {"Kohlenstoffdioxid", "g", "CO2", "1,977g*l^-1", "44", "-56,6p",
                               "-78,4subl.", "-393", "214", "-394"};
    QTest::newRow("123") << 123
                         << QStringList {"Benzol (Benzen)", "l", "C6H6", "0,874", "78,1", "5,5", "80,1",
                                "83(g)", "269(g)", "130(g)"};
    QTest::newRow("183") << 183
                         << QStringList {
                                "Acenaphthen", "-", "C12H10", "-", "154,21", "90-93", "279", "-", "-", "-"};
    QTest::newRow("195") << 195
                         << QStringList {"Antimon(III)-chlorid", "-", "SbCl3", "-", "228,11", "73", "223",
                                "-", "-", "-"};
}

void TestCompoundData::recordsGivenInFull()
{
    QFETCH(int, slot);
    QFETCH(QStringList, fields);
    const CompoundRecord &r = table_.slot(slot);
    const QStringList actual
        = {q(r.name), q(r.state), q(r.formula), q(r.density), q(r.molar_mass), q(r.melting_point),
            q(r.boiling_point), q(r.enthalpy_of_formation), q(r.entropy), q(r.free_enthalpy_of_formation)};
    QCOMPARE(actual, fields);
}

void TestCompoundData::states()
{
    QHash<QString, int> counts;
    for (int slot = 1; slot <= kCompoundCount; ++slot) {
        const CompoundRecord &r = table_.slot(slot);
        counts[q(r.state)]++;
        if (slot >= 183) {
            // The later compounds carry name, formula, molar mass and temperatures only.
            for (std::string_view v :
                {r.state, r.density, r.enthalpy_of_formation, r.entropy, r.free_enthalpy_of_formation})
                QVERIFY2(v == "-", qPrintable(QString::number(slot)));
        }
    }
    // Every state is that of the compound at 25 °C; the two "-" of slots
    // 1-182 are SO3 and lactic acid, whose state at 25 °C depends on the form.
    QCOMPARE(counts.value("-"), 191);
    QCOMPARE(counts.value("s"), 112);
    QCOMPARE(counts.value("l"), 39);
    QCOMPARE(counts.value("g"), 29);
    QCOMPARE(q(table_.slot(103).state), QStringLiteral("-"));
    QCOMPARE(q(table_.slot(165).state), QStringLiteral("-"));
}

void TestCompoundData::notation()
{
    const QRegularExpression density(QStringLiteral(
        "^(-|\\d+,\\d+(\\((l(, -?\\d+(,\\d+)?°C)?|-?\\d+(,\\d+)?°C)\\))?|\\d+,\\d+g\\*l\\^-1)$"));
    const QRegularExpression liquefied(QStringLiteral("\\(l, -?\\d+(,\\d+)?°C\\)$"));
    const QRegularExpression molar(QStringLiteral("^\\d+(,\\d{1,2})?$"));
    const QRegularExpression temperature(
        QStringLiteral("^(-|z|> ?\\d+|ca\\. \\d+|-?\\d+(,\\d+)?(--?\\d+(,\\d+)?)?(z|p|subl\\.)?)$"));
    const QRegularExpression thermo(QStringLiteral("^(-|-?\\d+(,\\d+)?(\\((g|l)\\))?)$"));
    const QRegularExpression formula(QStringLiteral("^[A-Z()][A-Za-z0-9()]*$"));
    for (int slot = 1; slot <= kCompoundCount; ++slot) {
        const CompoundRecord &r = table_.slot(slot);
        const QString where = QStringLiteral("slot %1: ").arg(slot);
        QVERIFY2(QStringLiteral("slg-").contains(q(r.state)), qPrintable(where + q(r.state)));
        QVERIFY2(formula.match(q(r.formula)).hasMatch(), qPrintable(where + q(r.formula)));
        QVERIFY2(density.match(q(r.density)).hasMatch(), qPrintable(where + q(r.density)));
        // Every number with the decimal comma, the two last ones of 183 and
        // 185 included.
        QVERIFY2(molar.match(q(r.molar_mass)).hasMatch(), qPrintable(where + q(r.molar_mass)));
        for (std::string_view t : {r.melting_point, r.boiling_point})
            QVERIFY2(temperature.match(q(t)).hasMatch(), qPrintable(where + q(t)));
        for (std::string_view t : {r.enthalpy_of_formation, r.entropy, r.free_enthalpy_of_formation})
            QVERIFY2(thermo.match(q(t)).hasMatch(), qPrintable(where + q(t)));
        // A gas's density at 0 °C carries its unit; no liquid or solid does.
        if (q(r.density).endsWith(QStringLiteral("g*l^-1")))
            QCOMPARE(q(r.state), QStringLiteral("g"));
        // A gas shows the density of the gas, or that of its liquid marked as
        // such, with the temperature of the measurement: a liquefied gas
        // changes its density by about 0,1 % per kelvin. For HF and N2O3 no
        // handbook temperature for the figure is at hand yet.
        if (r.state == "g" && r.density != "-") {
            if (slot == 47 || slot == 111)
                QVERIFY2(q(r.density).endsWith(QStringLiteral("(l)")), qPrintable(where + q(r.density)));
            else
                QVERIFY2(q(r.density).endsWith(QStringLiteral("g*l^-1"))
                        || liquefied.match(q(r.density)).hasMatch(),
                    qPrintable(where + q(r.density)));
        }
    }
    QCOMPARE(q(table_.slot(6).density), QStringLiteral("0,77g*l^-1"));
    QCOMPARE(q(table_.slot(8).boiling_point), QStringLiteral("200z"));
    QCOMPARE(q(table_.slot(2).boiling_point), QStringLiteral("180subl."));
}

void TestCompoundData::descriptions()
{
    for (int slot = 1; slot <= kCompoundCount; ++slot) {
        const CompoundRecord &r = table_.slot(slot);
        const QString text = q(r.text1) + q(r.text2);
        const QString where = QStringLiteral("slot %1").arg(slot);
        QCOMPARE(!text.isEmpty(), kDescribed.contains(slot));
        QCOMPARE(!r.text2.empty(), kTwoParts.contains(slot));
        QVERIFY2(text.size() <= 555 && !text.contains(QLatin1Char('\n')), qPrintable(where));
        if (kTwoParts.contains(slot))
            QVERIFY2(r.text1.back() == ' ' || r.text2.front() == ' ', qPrintable(where));
    }
    QCOMPARE(q(table_.slot(3).text1),
        QStringLiteral(
            "Aluminiumhydroxid kann aus Lösungen als gallertartiger Niederschlag ausgefällt werden. "));
    QCOMPARE(
        q(table_.slot(3).text2), QStringLiteral("Reagiert mit starken Säuren und Basen unter Salzbildung."));
    QCOMPARE(q(table_.slot(64).text1).size(), 253);
    QCOMPARE(q(table_.slot(123).text1).size(), 388);
    QCOMPARE(q(table_.slot(161).text1), QStringLiteral("-"));
    QCOMPARE(q(table_.slot(197).text1), QStringLiteral("-"));
}

// Reactions that reach an equilibrium are written with the equilibrium
// arrow ⇌, the others with "--->".
void TestCompoundData::equilibria_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("equation");
    QTest::newRow("ammonia in water") << 6 << "NH3 + H2O ⇌ NH4+ + OH-";
    QTest::newRow("ammonia synthesis") << 6 << "N2 + 3 H2 ⇌ 2 NH3";
    QTest::newRow("ammonium chloride") << 7 << "NH4Cl ⇌ NH3 + HCl";
    QTest::newRow("chromate") << 53 << "2 CrO4^2- + 2 H+ ⇌ Cr2O7^2- + H2O";
    QTest::newRow("carbonic acid") << 64 << "CO2 + H2O ⇌ H2CO3";
    QTest::newRow("dinitrogen tetroxide") << 112 << "2 NO2 ⇌ N2O4";
    QTest::newRow("acetic acid") << 150 << "CH3COOH + H2O ⇌ CH3COO- + H3O+";
    QTest::newRow("methanol synthesis") << 162 << "CO + 2 H2 ⇌ CH3OH";
    QTest::newRow("one way: quicklime") << 27 << "CaCO3 ---> CaO + CO2";
    QTest::newRow("antimony trichloride in water") << 195 << "SbCl3 + H2O ⇌ SbOCl + 2 HCl";
}

void TestCompoundData::equilibria()
{
    QFETCH(int, slot);
    QFETCH(QString, equation);
    const CompoundRecord &r = table_.slot(slot);
    const QString text = q(r.text1) + q(r.text2);
    QVERIFY2(text.contains(equation), qPrintable(text));
}

// Values checked against handbooks (CRC Handbook, "Physical Constants of
// Inorganic Compounds"): these solids sublime at normal pressure and melt only
// under pressure; methyl acetoacetate is a liquid far below 0 °C.
void TestCompoundData::handbookValues_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("melting");
    QTest::addColumn<QString>("boiling");
    QTest::newRow("ZnS") << 118 << "1700p"
                         << "1185subl.";
    QTest::newRow("P4O10") << 94 << "562p"
                           << "360subl.";
    QTest::newRow("N2O5") << 110 << "41p"
                          << "32,4subl.";
    QTest::newRow("NiCl2") << 338 << "1009p"
                           << "985subl.";
    QTest::newRow("Hg2Br2") << 344 << "405p"
                            << "390subl.";
    QTest::newRow("methyl acetoacetate") << 188 << "-80"
                                         << "171,7";
}

void TestCompoundData::handbookValues()
{
    QFETCH(int, slot);
    QFETCH(QString, melting);
    QFETCH(QString, boiling);
    QCOMPARE(q(table_.slot(slot).melting_point), melting);
    QCOMPARE(q(table_.slot(slot).boiling_point), boiling);
}

// A solid that sublimes at normal pressure can melt only under pressure, so
// a melting point above the sublimation temperature must carry the "p".
void TestCompoundData::meltingAboveSublimationIsUnderPressure()
{
    const QRegularExpression plain(QStringLiteral("^-?\\d+(,\\d+)?$"));
    auto number = [](QString s) {
        s.remove(QStringLiteral("subl."));
        return s.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    int sublimating = 0;
    for (int slot = 1; slot <= kCompoundCount; ++slot) {
        const CompoundRecord &r = table_.slot(slot);
        const QString melting = q(r.melting_point);
        const QString boiling = q(r.boiling_point);
        if (!boiling.endsWith(QStringLiteral("subl.")))
            continue;
        ++sublimating;
        if (plain.match(melting).hasMatch())
            QVERIFY2(number(melting) <= number(boiling),
                qPrintable(QStringLiteral("slot %1 %2: %3 / %4").arg(slot).arg(q(r.name), melting, boiling)));
    }
    QVERIFY(sublimating >= 10);
}

// The densities of liquefied gases with the temperature each handbook figure
// belongs to (CRC Handbook of Chemistry and Physics, Merck Index, GESTIS).
void TestCompoundData::liquefiedGasDensities_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("density");
    QTest::newRow("bromomethane, CRC 1,6755 at 20 °C") << 125 << "Brommethan"
                                                       << "1,676(l, 20°C)";
    QTest::newRow("1,3-butadiene, CRC 0,6149 at 25 °C") << 127 << "1,3-Butadien"
                                                        << "0,615(l, 25°C)";
    QTest::newRow("1-butene, CRC 0,5951 at 20 °C") << 131 << "1-Buten"
                                                   << "0,595(l, 20°C)";
    QTest::newRow("chloroethane, Merck 0,9214 at 0 °C") << 133 << "Chlorethan"
                                                        << "0,92(l, 0°C)";
    QTest::newRow("vinyl chloride, CRC 0,9106 at 20 °C") << 135 << "Chlorethen"
                                                         << "0,911(l, 20°C)";
    QTest::newRow("acetaldehyde, 0,784 at 20 °C") << 147 << "Ethanal"
                                                  << "0,784(l, 20°C)";
    QTest::newRow("formaldehyde, Merck 0,815 at -20 °C") << 161 << "Methanal"
                                                         << "0,815(l, -20°C)";
    QTest::newRow("propyne, Merck 0,7062 at -50 °C") << 178 << "Propin"
                                                     << "0,706(l, -50°C)";
    QTest::newRow("N2O4 liquid, CRC 1,45 at 20 °C") << 112 << "Stickstoffdioxid"
                                                    << "1,45(l, 20°C)";
}

void TestCompoundData::liquefiedGasDensities()
{
    QFETCH(int, slot);
    QFETCH(QString, name);
    QFETCH(QString, density);
    const CompoundRecord &r = table_.slot(slot);
    QCOMPARE(q(r.name), name);
    QCOMPARE(q(r.state), QStringLiteral("g"));
    QCOMPARE(q(r.density), density);
}

// Every shown molar mass is the mass of its key formula by today's atomic
// weights, rounded to the digits shown: "158,3" for CrCl3 must be 158,3 and
// not 158,4, and a molybdenum compound is reckoned with 95,95, not with the
// former 95,94 or 95,96. A figure exactly halfway may round either way. This
// also ties every key formula to the named compound: a search by formula finds
// the substance whose values are shown.
void TestCompoundData::molarMassesMatchFormulas()
{
    for (int slot = 1; slot <= kCompoundCount; ++slot) {
        const CompoundRecord &r = table_.slot(slot);
        const QString shown = q(r.molar_mass);
        const double expected = formulaMass(q(r.formula));
        QVERIFY2(expected > 0, qPrintable(QStringLiteral("slot %1: %2").arg(slot).arg(q(r.formula))));
        const qsizetype comma = shown.indexOf(QLatin1Char(','));
        const int digits = comma < 0 ? 0 : int(shown.size() - comma - 1);
        const double stored = QString(shown).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        QVERIFY2(qAbs(stored - expected) <= 0.5 * std::pow(10.0, -digits) + 1e-9,
            qPrintable(QStringLiteral("slot %1 %2: %3 shown, %4 from the formula")
                           .arg(slot)
                           .arg(q(r.formula), shown)
                           .arg(expected, 0, 'f', digits + 1)));
    }
    QCOMPARE(q(table_.slot(37).molar_mass), QStringLiteral("158,3")); // CrCl3
    QCOMPARE(q(table_.slot(290).molar_mass), QStringLiteral("303,32")); // AuCl3
    QCOMPARE(q(table_.slot(327).molar_mass), QStringLiteral("143,95")); // MoO3
}

QTEST_APPLESS_MAIN(TestCompoundData)
#include "tst_compound_data.moc"
