// The molar-mass calculator's core: masses against handbook values, the
// composition, the messages for bad input, compound names, the element table
// and the compound list as second sources, very long input, and a seeded
// random run over formula-like text.
#include "data/compound_table.h"
#include "data/element_record.h"
#include "data/molar_mass.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <random>

using namespace kemora;

namespace {

// Wraps a UTF-8 view as a QString. The size is passed explicitly, so the view need not end in a
// NUL.
QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Turns a QString back into the UTF-8 std::string that calculateMolarMass and parseDecimal take.
std::string u8(const QString &s)
{
    return s.toStdString();
}

// The answer's kind, for messages of failed checks.
QString describe(const MolarMassAnswer &answer)
{
    // Checks for the empty kind first, then for an error. The final std::get assumes that anything
    // else is a MolarMassResult.
    if (std::holds_alternative<MolarMassEmpty>(answer))
        return QStringLiteral("nothing");
    if (const auto *e = std::get_if<MolarMassError>(&answer))
        return QStringLiteral("error at %1: %2").arg(e->position).arg(q(e->message));
    const auto &r = std::get<MolarMassResult>(answer);
    // The mass is printed with four decimals and a point, for example 18.0153, so that failures
    // show more than the two digits of the result line.
    return QStringLiteral("result %1 = %2").arg(q(r.formula)).arg(r.molarMass, 0, 'f', 4);
}

// Runs the calculator on a typed input and returns its result. On any other kind of answer, qFail
// records the input and what came back, and a default result is returned so the caller can go on.
MolarMassResult result(const QString &input)
{
    const MolarMassAnswer answer = calculateMolarMass(u8(input));
    if (const auto *r = std::get_if<MolarMassResult>(&answer))
        return *r;
    QTest::qFail(qPrintable(input + QStringLiteral(": expected a result, got ") + describe(answer)), __FILE__,
        __LINE__);
    return {};
}

double germanNumber(QString text)
{
    text = text.trimmed().remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Characters (code points) of a UTF-8 text, as the messages count them.
int characters(const std::string &s)
{
    // Counts code points, not UTF-8 bytes or UTF-16 units: "H₂O" is 5 bytes but 3 characters,
    // because "₂" takes three bytes. Error positions are checked against this count.
    return int(q(s).toUcs4().size());
}

} // namespace

// Qt Test runs each slot in turn; a slot with a matching _data slot runs once per row that the
// data slot adds with newRow or addRow.
class TestMolarMass : public QObject {
    Q_OBJECT
private slots:
    void handbookMasses_data();
    void handbookMasses();
    void composition_data();
    void composition();
    void formulaAsShown_data();
    void formulaAsShown();
    void badInput_data();
    void badInput();
    void studentNotations_data();
    void studentNotations();
    void nothingTyped_data();
    void nothingTyped();
    void compoundNames_data();
    void compoundNames();
    void everyCompoundNameFindsItsFormula();
    void compoundListAgrees_data();
    void compoundListAgrees();
    void elementTableAgrees();
    void massNumberMarked_data();
    void massNumberMarked();
    void formatting_data();
    void formatting();
    void gramsAndMoles();
    void parseDecimal_data();
    void parseDecimal();
    void veryLongInput_data();
    void veryLongInput();
    void randomInput();

private:
    // One compound table, built with the test object and only read. It is reached by 1-based slot
    // numbers from several tests and from compoundListAgrees_data.
    const CompoundTable compounds_;
};

// Molar masses from the IUPAC standard atomic weights (2021, abridged), as
// handbooks give them to three decimals; Ra and Pu, which have none, with the
// mass number school tables use.
// The element table shows the abridged weights themselves, so its sums agree
// with the handbook to the third decimal and the shown value (two decimals)
// is the handbook's rounded.
void TestMolarMass::handbookMasses_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("expected");
    QTest::newRow("water") << "H2O" << 18.015;
    QTest::newRow("salt") << "NaCl" << 58.440;
    QTest::newRow("ammonium nitrate") << "NH4NO3" << 80.043;
    QTest::newRow("acetic acid, condensed") << "CH3COOH" << 60.052;
    QTest::newRow("glucose") << "C6H12O6" << 180.156;
    QTest::newRow("sucrose") << "C12H22O11" << 342.297;
    QTest::newRow("tert-butanol, group first") << "(CH3)3COH" << 74.123;
    QTest::newRow("stearic acid, group inside") << "CH3(CH2)16COOH" << 284.484;
    QTest::newRow("calcium phosphate") << "Ca3(PO4)2" << 310.174;
    QTest::newRow("aluminium sulfate") << "Al2(SO4)3" << 342.132;
    QTest::newRow("magnesium hydroxide") << "Mg(OH)2" << 58.319;
    // Square brackets around a round group nest like round ones: K4 plus Fe and 6 × (C + N).
    QTest::newRow("hexacyanoferrate, nested") << "K4[Fe(CN)6]" << 368.345;
    QTest::newRow("hexammine cobalt chloride") << "[Co(NH3)6]Cl3" << 267.469;
    QTest::newRow("copper sulfate pentahydrate") << "CuSO4·5H2O" << 249.677;
    QTest::newRow("hydrate with a star") << "CuSO4*5H2O" << 249.677;
    // A decimal count before a hydrate part multiplies that part alone: CaSO4 plus 0,5 × H2O.
    QTest::newRow("hemihydrate, comma") << "CaSO4·0,5H2O" << 145.142;
    QTest::newRow("hemihydrate, point and star") << "CaSO4*0.5H2O" << 145.142;
    QTest::newRow("soda decahydrate") << "Na2CO3·10H2O" << 286.138;
    QTest::newRow("alum") << "KAl(SO4)2·12H2O" << 474.372;
    QTest::newRow("complex with water") << "[Cu(NH3)4]SO4·H2O" << 245.741;
    // In a formula of several parts, the count before the first part multiplies that part (3 ×
    // CdSO4 + 8 × H2O). Before a single part, a count is a coefficient instead, as "2H2O" in
    // studentNotations shows.
    QTest::newRow("count before the first part") << "3CdSO4·8H2O" << 769.518;
    QTest::newRow("barium hydroxide octahydrate") << "Ba(OH)2·8H2O" << 315.464;
    QTest::newRow("uranium hexafluoride") << "UF6" << 352.018;
    // "D" is accepted as a symbol; the isotope messages in badInput name D and T as the only
    // isotopes.
    QTest::newRow("heavy water") << "D2O" << 20.027;
    QTest::newRow("radium chloride, mass number") << "RaCl2" << 296.900;
    QTest::newRow("plutonium dioxide, mass number") << "PuO2" << 275.998;
    // Subscript digits are read as counts, like the plain ones.
    QTest::newRow("subscript digits") << "H₂SO₄" << 98.072;
    QTest::newRow("blanks between tokens") << " CuSO4 · 5 H2O " << 249.677;
}

void TestMolarMass::handbookMasses()
{
    QFETCH(QString, formula);
    QFETCH(double, expected);
    const MolarMassResult r = result(formula);
    // 0,0006 allows for the handbook's rounding to the third decimal (at most 0,0005) plus a
    // little for the sum.
    QVERIFY2(std::abs(r.molarMass - expected) <= 0.0006,
        qPrintable(QStringLiteral("%1 g/mol").arg(r.molarMass, 0, 'f', 4)));
    // Builds the expected piece of the result line from the handbook value: 58.440 becomes ":
    // 58,44 g*mol^-1", with the decimal comma the line uses.
    const QString shown
        = QStringLiteral(": %1 g*mol^-1").arg(QString::number(expected, 'f', 2).replace(u'.', u','));
    QVERIFY2(q(formatResultLine(r)).contains(shown), qPrintable(q(formatResultLine(r))));
}

// Shares by mass as handbooks print them, one decimal.
void TestMolarMass::composition_data()
{
    QTest::addColumn<QString>("formula");
    // Element rows are merged and ordered by where each element first appears, which is why NH4NO3
    // has a single N row with 2 atoms.
    QTest::addColumn<QStringList>("rows"); // symbol name atoms percent, in order of first appearance
    QTest::newRow("ammonium nitrate")
        << "NH4NO3" << QStringList {"N Stickstoff 2 35,0", "H Wasserstoff 4 5,0", "O Sauerstoff 3 60,0"};
    QTest::newRow("copper sulfate pentahydrate") << "CuSO4·5H2O"
                                                 << QStringList {"Cu Kupfer 1 25,5", "S Schwefel 1 12,8",
                                                        "O Sauerstoff 9 57,7", "H Wasserstoff 10 4,0"};
    QTest::newRow("calcium phosphate")
        << "Ca3(PO4)2" << QStringList {"Ca Calcium 3 38,8", "P Phosphor 2 20,0", "O Sauerstoff 8 41,3"};
    // The half water adds fractional atoms: O is 4 + 0,5 = 4,5 and H is 2 × 0,5 = 1.
    QTest::newRow("half a water") << "CaSO4·0,5H2O"
                                  << QStringList {"Ca Calcium 1 27,6", "S Schwefel 1 22,1",
                                         "O Sauerstoff 4,5 49,6", "H Wasserstoff 1 0,7"};
    // A row's name is the element table's name cut before any bracket, as elementTableAgrees also
    // checks.
    QTest::newRow("carbon named without its modification")
        << "(CH3)3COH"
        << QStringList {"C Kohlenstoff 4 64,8", "H Wasserstoff 10 13,6", "O Sauerstoff 1 21,6"};
}

void TestMolarMass::composition()
{
    QFETCH(QString, formula);
    QFETCH(QStringList, rows);
    const MolarMassResult r = result(formula);
    QStringList got;
    double shares = 0;
    double masses = 0;
    // Each row is rebuilt as text from the same formatters the display uses, so this compares what
    // a user would read.
    for (const CompositionRow &row : r.composition) {
        got << QStringList {q(row.symbol), q(row.name), q(formatAtomCount(row.atoms)),
            q(formatPercent(row.percent))}
                   .join(QLatin1Char(' '));
        // The shares are summed as shown, that is after rounding to one decimal, and not from the
        // raw percentages.
        shares += germanNumber(q(formatPercent(row.percent)));
        masses += row.mass;
    }
    QCOMPARE(got, rows);
    // The shown shares add up to 100,0 within their rounding.
    QVERIFY2(std::abs(shares - 100.0) <= 0.05 * double(rows.size()), qPrintable(QString::number(shares)));
    // The row masses are each element's share of the molar mass, so together they rebuild it
    // exactly.
    QVERIFY(std::abs(masses - r.molarMass) < 1e-9);
}

void TestMolarMass::formulaAsShown_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    // A star becomes the middle dot, and a decimal point becomes a comma.
    QTest::newRow("star and point") << "CaSO4*0.5H2O"
                                    << "CaSO4·0,5H2O";
    // A trailing zero in a decimal count is dropped.
    QTest::newRow("trailing zero of a count") << "CaSO4·0,50H2O"
                                              << "CaSO4·0,5H2O";
    QTest::newRow("blanks") << "  Cu SO4 ·  5 H2O\t"
                            << "CuSO4·5H2O";
    QTest::newRow("dot operator") << "CuSO4⋅5H2O"
                                  << "CuSO4·5H2O";
    // Explicit counts of one are dropped, in a symbol's count and in a part's count alike.
    QTest::newRow("written ones") << "C1H4·1H2O"
                                  << "CH4·H2O";
    QTest::newRow("subscripts") << "H₂O"
                                << "H2O";
    QTest::newRow("brackets as typed") << "K4[Fe(CN)6]"
                                       << "K4[Fe(CN)6]";
    // Students write "H20" for water; it is a formula all the same (H₂₀),
    // and the calculator does not guess.
    QTest::newRow("zero typed for O") << "H20"
                                      << "H20";
}

void TestMolarMass::formulaAsShown()
{
    QFETCH(QString, input);
    QFETCH(QString, shown);
    const MolarMassResult r = result(input);
    QCOMPARE(q(r.formula), shown);
    // A formula typed as such carries no compound name.
    QVERIFY(r.compoundName.empty());
    // What is shown reads back to the same.
    const MolarMassResult again = result(shown);
    QCOMPARE(q(again.formula), shown);
    QCOMPARE(again.molarMass, r.molarMass);
}

void TestMolarMass::badInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("message");
    // Positions are 1-based characters: "X" is the third character of "CaXy". The message quotes
    // the whole unknown symbol.
    QTest::newRow("unknown symbol") << "CaXy" << 3 << "Unbekanntes Elementsymbol „Xy“ an Stelle 3";
    QTest::newRow("unknown single letter") << "JO2" << 1 << "Unbekanntes Elementsymbol „J“ an Stelle 1";
    QTest::newRow("neither symbol nor name")
        << "Ethanoll" << 1
        << "„Ethanoll“ an Stelle 1 ist weder ein Elementsymbol noch ein Name aus der Verbindungsliste";
    // An all-lower-case pair that could be one symbol or two is offered both ways, each reading
    // with its element names.
    QTest::newRow("lower case, two readings")
        << "co" << 1 << "„co“ an Stelle 1: meinten Sie „Co“ (Cobalt) oder „CO“ (Kohlenstoff und Sauerstoff)?";
    // "Na" is read as sodium first, so the unreadable piece is "cl" at 3 and has only the reading
    // Cl.
    QTest::newRow("lower case, one reading") << "Nacl" << 3 << "„cl“ an Stelle 3: meinten Sie „Cl“ (Chlor)?";
    QTest::newRow("lower case, one letter")
        << "h2o" << 1 << "„h“ an Stelle 1: meinten Sie „H“ (Wasserstoff)?";
    // "q" begins no symbol, so no reading is offered.
    QTest::newRow("lower case, no symbol")
        << "qH" << 1
        << "Der Kleinbuchstabe „q“ an Stelle 1 beginnt kein Elementsymbol; Elementsymbole beginnen mit einem "
           "Großbuchstaben";
    QTest::newRow("bracket not closed")
        << "Ca3(PO4" << 4 << "Die Klammer „(“ an Stelle 4 wird nicht geschlossen";
    // The mismatch is reported at the closing "]" at 10, naming the open "(" at 6. Counted: K4[
    // takes 1–3, Fe 4–5, "(" is 6, C N 6 take 7–9, "]" is 10.
    QTest::newRow("inner bracket not closed")
        << "K4[Fe(CN6]" << 10 << "Die Klammer „]“ an Stelle 10 passt nicht zu „(“ an Stelle 6";
    QTest::newRow("bracket closing nothing")
        << "H2O)" << 4 << "Die Klammer „)“ an Stelle 4 schließt keine geöffnete Klammer";
    // The middle dot is one character, at 7. A bracket may not span parts.
    QTest::newRow("bracket open at the dot")
        << "(CuSO4·5H2O)" << 1 << "Die Klammer „(“ an Stelle 1 wird vor „·“ an Stelle 7 nicht geschlossen";
    QTest::newRow("empty brackets") << "Ca()2" << 3 << "Die Klammer „()“ an Stelle 3 ist leer";
    // Seventeen nested brackets: the seventeenth "(" at 17 is one past the limit of 16.
    QTest::newRow("too deep") << QString(17, QLatin1Char('(')) + QStringLiteral("H")
            + QString(17, QLatin1Char(')'))
                              << 17
                              << "Die Klammer „(“ an Stelle 17 ist zu tief verschachtelt: höchstens 16 "
                                 "Klammern ineinander sind möglich";
    QTest::newRow("count zero")
        << "H0O" << 2
        << "Die Anzahl „0“ an Stelle 2 ist unmöglich: was in einer Formel steht, kommt "
           "mindestens einmal vor";
    // A part count of zero gets its own message, separate from a symbol count of zero.
    QTest::newRow("part count zero")
        << "CuSO4·0H2O" << 7
        << "Die Anzahl „0“ an Stelle 7 ist unmöglich: ein Formelteil kommt mehr als null Mal vor";
    // A count that starts with zero is taken as a mistyped letter O.
    QTest::newRow("leading zero")
        << "C02" << 2
        << "Die Anzahl „02“ an Stelle 2 beginnt mit einer Null; meinten Sie den Buchstaben „O“?";
    // One typed count above 1 000 000 is refused before any atoms are added up.
    QTest::newRow("count too large")
        << "C1000001" << 2
        << "Die Anzahl „1000001“ an Stelle 2 ist zu groß: mehr als 1 000 000 Atome eines Elements sind nicht "
           "vorgesehen";
    // The group has 500 001 C but 1 000 002 H, so H passes the limit. The error sits on the
    // group's count at 6.
    QTest::newRow("too many atoms in all")
        << "(CH2)500001" << 6
        << "An Stelle 6 kommt „H“ (Wasserstoff) auf mehr als 1 000 000 Atome; so große Anzahlen sind nicht "
           "vorgesehen";
    // Found by the fuzzer: a bracket without a count is the place.
    QTest::newRow("too many atoms at a bracket without a count")
        << "1000000(C)(C)" << 13
        << "An Stelle 13 kommt „C“ (Kohlenstoff) auf mehr als 1 000 000 Atome; so große Anzahlen sind nicht "
           "vorgesehen";
    // The limit holds over the whole formula: 600 000 + 600 000 H passes it at the second H,
    // character 9.
    QTest::newRow("too many atoms over two parts")
        << "H600000·H600000" << 9
        << "An Stelle 9 kommt „H“ (Wasserstoff) auf mehr als 1 000 000 Atome; so große Anzahlen sind nicht "
           "vorgesehen";
    // Decimals are allowed only in a part's count before it, never after a symbol.
    QTest::newRow("decimal count after a symbol") << "H2,5O" << 2
                                                  << "Die Anzahl „2,5“ an Stelle 2 hat Nachkommastellen; die "
                                                     "sind nur vor einem Formelteil möglich, wie in "
                                                     "„CaSO4·0,5H2O“";
    // At most three decimals, the same as the atom counts formatAtomCount shows.
    QTest::newRow("four decimals") << "CaSO4·0,1234H2O" << 7
                                   << "Die Anzahl „0,1234“ an Stelle 7 hat mehr als drei Nachkommastellen";
    QTest::newRow("comma without digit") << "CaSO4·0,H2O" << 7 << "Nach „0,“ an Stelle 7 fehlt eine Ziffer";
    // A number after a blank attaches to nothing, so it counts as standing alone at 3.
    QTest::newRow("number apart") << "H 2O" << 3
                                  << "Die Zahl „2“ an Stelle 3 steht ohne Elementsymbol oder Klammer davor";
    QTest::newRow("number inside a bracket")
        << "(2H2O)" << 2 << "Die Zahl „2“ an Stelle 2 steht ohne Elementsymbol oder Klammer davor";
    // A lone number has no formula to count.
    QTest::newRow("count without a formula")
        << "5" << 1 << "Auf die Anzahl „5“ an Stelle 1 folgt keine Formel";
    QTest::newRow("nothing after the dot") << "CuSO4·" << 6 << "Nach „·“ an Stelle 6 fehlt ein Formelteil";
    QTest::newRow("nothing before the dot") << "*5H2O" << 1 << "Vor „*“ an Stelle 1 fehlt ein Formelteil";
    // A second dot right after the first is reported as an empty part after the first dot at 6.
    QTest::newRow("two dots") << "CuSO4··H2O" << 6 << "Nach „·“ an Stelle 6 fehlt ein Formelteil";
    QTest::newRow("character that does not belong")
        << "H2O!" << 4 << "Das Zeichen „!“ an Stelle 4 gehört nicht in eine Formel";
    // A superscript digit on its own is not a count. Superscripts are read only as part of a
    // charge with a sign, as "SO₄²⁻" in studentNotations shows.
    QTest::newRow("superscript without a sign")
        << "SO4²" << 4 << "Das Zeichen „²“ an Stelle 4 gehört nicht in eine Formel";
    // A charge or a state mark is accepted only after a formula (see studentNotations).
    QTest::newRow("only a charge") << "2+" << 1 << "Vor der Ladung „2+“ an Stelle 1 fehlt eine Formel";
    QTest::newRow("only a state mark")
        << " (aq)" << 2 << "Vor der Zustandsangabe „(aq)“ an Stelle 2 fehlt eine Formel";
    // A charge is read only at the end, so a "+" in the middle is a foreign character.
    QTest::newRow("charge in the middle")
        << "Fe3+Cl3" << 4 << "Das Zeichen „+“ an Stelle 4 gehört nicht in eine Formel";
    // The message tail is shared by the isotope rows; %1 is filled with the isotope's name per
    // row.
    const QString isotope = QStringLiteral(
        " ist ein einzelnes Isotop (%1); gerechnet wird mit den Atommassen der Elemente in ihrer natürlichen "
        "Zusammensetzung, als Isotope gibt es nur „D“ (Deuterium) und „T“ (Tritium)");
    QTest::newRow("isotope, superscript")
        << "¹³CO2" << 1 << "„¹³C“ an Stelle 1" + isotope.arg("Kohlenstoff-13");
    QTest::newRow("isotope inside") << "H¹⁸OH" << 2 << "„¹⁸O“ an Stelle 2" + isotope.arg("Sauerstoff-18");
    QTest::newRow("hydrogen isotope, superscript")
        << "²H2O" << 1 << "„²H“ an Stelle 1" + isotope.arg("Wasserstoff-2");
    // A typed number before a symbol counts as a mass number when it names an isotope of that
    // element, as 14 does for C. "4Li" in studentNotations counts atoms instead.
    QTest::newRow("isotope, typed") << "14C" << 1 << "„14C“ an Stelle 1" + isotope.arg("Kohlenstoff-14");
    QTest::newRow("heavy isotope, typed") << "235UF6" << 1 << "„235U“ an Stelle 1" + isotope.arg("Uran-235");
    // A lower-case "n" is also offered as nitrogen; "x" in the next row gets no such offer.
    QTest::newRow("unknown count of water")
        << "CuSO4·nH2O" << 7
        << "„n“ an Stelle 7 steht für eine unbestimmte Anzahl; die molare Masse braucht dort eine Zahl, etwa "
           "„CuSO4·5H2O“ statt „CuSO4·nH2O“; oder meinten Sie „N“ (Stickstoff)?";
    QTest::newRow("unknown count x")
        << "Fe2O3 · x H2O" << 9
        << "„x“ an Stelle 9 steht für eine unbestimmte Anzahl; die molare Masse braucht dort eine Zahl, etwa "
           "„CuSO4·5H2O“ statt „CuSO4·nH2O“";
    // After a bracket, "n" gets a third wording that points to the repeating unit.
    QTest::newRow("polymer") << "(C6H10O5)n" << 10
                             << "„n“ an Stelle 10 steht für eine unbestimmte Anzahl; die molare Masse "
                                "braucht dort eine Zahl, oder "
                                "sie gilt für die Einheit in der Klammer allein";
    // A control character is named by its code point, since it cannot be shown.
    QTest::newRow("control character") << QStringLiteral("NaCl\u0001") << 5
                                       << "Das Steuerzeichen U+0001 an Stelle 5 gehört nicht in eine Formel";
    // A very long piece is quoted shortened, with an ellipsis, so the message stays short.
    QTest::newRow("long piece cut short") << QStringLiteral("H") + QString(30, QLatin1Char('9')) << 2
                                          << "Die Anzahl „99999999999999999999…“ an Stelle 2 ist zu groß: "
                                             "mehr als 1 000 000 Atome eines Elements "
                                             "sind nicht vorgesehen";
}

void TestMolarMass::badInput()
{
    QFETCH(QString, input);
    QFETCH(int, position);
    QFETCH(QString, message);
    const MolarMassAnswer answer = calculateMolarMass(u8(input));
    const auto *error = std::get_if<MolarMassError>(&answer);
    // QVERIFY2 leaves the slot when there is no error, so error is never null below.
    QVERIFY2(error, qPrintable(describe(answer)));
    QCOMPARE(q(error->message), message);
    QCOMPARE(error->position, position);
}

// What students write around a formula: a point for the "·", a charge, a
// state mark, a number before the formula. The masses are worked out from
// the abridged standard atomic weights (as in handbookMasses), the mass of
// the neutral formula; a charge changes it by 0,00055 g/mol per electron,
// below the shown digits.
void TestMolarMass::studentNotations_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("formula"); // as the result line shows it
    QTest::addColumn<double>("expected"); // g/mol
    QTest::addColumn<QStringList>("notes"); // a piece of each note, in order
    // The shared tail of every charge note; the rows below match shorter pieces of it.
    const QString electrons = QStringLiteral(" bleibt unberücksichtigt: ein Elektron hat nur 0,00055 g/mol.");
    QTest::newRow("point for the dot") << "CuSO4.5H2O"
                                       << "CuSO4·5H2O" << 249.677 << QStringList {};
    QTest::newRow("blanks around the dot") << "CuSO4 · 5 H2O"
                                           << "CuSO4·5H2O" << 249.677 << QStringList {};
    // The first point is read as the dot and the second as the decimal separator of 0,5.
    QTest::newRow("point before a half") << "CaSO4.0.5H2O"
                                         << "CaSO4·0,5H2O" << 145.142 << QStringList {};
    // An ion gets the mass of the neutral formula; the charge only adds a note.
    QTest::newRow("iron(III) ion") << "Fe3+"
                                   << "Fe" << 55.845 << QStringList {"Die Ladung 3+" + electrons};
    QTest::newRow("ammonium") << "NH4+"
                              << "NH4" << 18.039 << QStringList {"Ladung 1+ "};
    QTest::newRow("sulfate with a caret") << "SO4^2-"
                                          << "SO4" << 96.056 << QStringList {"Ladung 2− "};
    QTest::newRow("sulfate in braces") << "SO4^{2-}"
                                       << "SO4" << 96.056 << QStringList {"Ladung 2− "};
    QTest::newRow("sulfate in superscript") << "SO₄²⁻"
                                            << "SO4" << 96.056 << QStringList {"Ladung 2− "};
    // The trailing "2-" is taken as the charge, not as a count: SO4 with charge 2−.
    QTest::newRow("sulfate run together") << "SO42-"
                                          << "SO4" << 96.056 << QStringList {"Ladung 2− "};
    QTest::newRow("phosphate after a blank") << "PO4 3-"
                                             << "PO4" << 94.970 << QStringList {"Ladung 3− "};
    QTest::newRow("hexacyanoferrate(II)") << "[Fe(CN)6]4-"
                                          << "[Fe(CN)6]" << 211.953 << QStringList {"Ladung 4− "};
    QTest::newRow("oxide ion") << "O2-"
                               << "O" << 15.999 << QStringList {"Ladung 2− "};
    QTest::newRow("nitrate") << "NO3-"
                             << "NO3" << 62.004 << QStringList {"Ladung 1− "};
    // The sign may come before the number, and repeated signs are counted: "Fe+++" is 3+.
    QTest::newRow("sign before the number") << "Fe+3"
                                            << "Fe" << 55.845 << QStringList {"Ladung 3+ "};
    QTest::newRow("signs repeated") << "Fe+++"
                                    << "Fe" << 55.845 << QStringList {"Ladung 3+ "};
    QTest::newRow("solid") << "NaCl(s)"
                           << "NaCl" << 58.440
                           << QStringList {"Die Zustandsangabe „(s)“ (fest) ändert die molare Masse nicht."};
    QTest::newRow("liquid") << "H2O(l)"
                            << "H2O" << 18.015 << QStringList {"„(l)“ (flüssig)"};
    QTest::newRow("gas") << "CO2 (g)"
                         << "CO2" << 44.009 << QStringList {"„(g)“ (gasförmig)"};
    // A compound name may carry a state mark; the result shows its formula.
    QTest::newRow("name and state") << "ethanol (l)"
                                    << "C2H5OH" << 46.069 << QStringList {"„(l)“ (flüssig)"};
    QTest::newRow("ion in solution") << "Na+(aq)"
                                     << "Na" << 22.990
                                     << QStringList {"Ladung 1+ ", "„(aq)“ (in Wasser gelöst)"};
    // 2 × 18,02 = 36,04: the mass of 2 mol from the molar mass as shown.
    QTest::newRow("two formula units")
        << "2H2O"
        << "H2O" << 18.015
        << QStringList {
               "Die 2 vor H2O zählt Formeleinheiten wie in einer Reaktionsgleichung; die molare Masse gilt "
               "je Formeleinheit: 2\u00A0mol H2O wiegen 36,04\u00A0g."};
    // 3 × 32,00 = 96,00; 0,5 × 58,44 = 29,220.
    QTest::newRow("coefficient and a blank")
        << "3 O2"
        << "O2" << 31.998 << QStringList {"3\u00A0mol O2 wiegen 96,00\u00A0g."};
    QTest::newRow("half a formula unit")
        << "0,5NaCl"
        << "NaCl" << 58.440 << QStringList {"0,5\u00A0mol NaCl wiegen 29,220\u00A0g."};
    // Lithium's isotopes are 6 and 7: "4Li" counts atoms.
    QTest::newRow("not a mass number") << "4Li"
                                       << "Li" << 6.94 << QStringList {"4\u00A0mol Li wiegen 27,76\u00A0g."};
    // The notes come in a fixed order: coefficient, charge, then state.
    QTest::newRow("coefficient, state and charge")
        << "2 Cl-(aq)"
        << "Cl" << 35.45 << QStringList {"2\u00A0mol Cl wiegen 70,90\u00A0g.", "Ladung 1− ", "„(aq)“"};
}

void TestMolarMass::studentNotations()
{
    QFETCH(QString, input);
    QFETCH(QString, formula);
    QFETCH(double, expected);
    QFETCH(QStringList, notes);
    const MolarMassResult r = result(input);
    QCOMPARE(q(r.formula), formula);
    QVERIFY2(std::abs(r.molarMass - expected) <= 0.0006,
        qPrintable(QStringLiteral("%1 g/mol").arg(r.molarMass, 0, 'f', 4)));
    // The number of notes must match exactly; each piece below must be found in the note at the
    // same index.
    QCOMPARE(int(r.notes.size()), int(notes.size()));
    for (qsizetype i = 0; i < notes.size(); ++i)
        QVERIFY2(q(r.notes[std::size_t(i)]).contains(notes.at(i)), qPrintable(q(r.notes[std::size_t(i)])));
    // The formula as shown reads back to the same mass, without notes.
    const MolarMassResult again = result(formula);
    QCOMPARE(again.molarMass, r.molarMass);
    QVERIFY(again.notes.empty());
}

void TestMolarMass::nothingTyped_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    // Tab and no-break space count as blanks, so only blanks give the empty answer and not an
    // error.
    QTest::newRow("tab and no-break space") << QStringLiteral("\t\u00A0 ");
}

void TestMolarMass::nothingTyped()
{
    QFETCH(QString, input);
    QVERIFY(std::holds_alternative<MolarMassEmpty>(calculateMolarMass(u8(input))));
}

void TestMolarMass::compoundNames_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("formula");
    QTest::newRow("as listed") << "Ethanol"
                               << "Ethanol"
                               << "C2H5OH";
    QTest::newRow("small initial") << "ethanol"
                                   << "Ethanol"
                                   << "C2H5OH";
    // Names are matched without regard to case, umlauts included, and the answer gives the name as
    // listed.
    QTest::newRow("capitals and umlaut") << "PHOSPHORIGE SÄURE"
                                         << "phosphorige Säure"
                                         << "H3PO3";
    // Runs of blanks inside a name count as one, and blanks at the ends are ignored.
    QTest::newRow("blanks around and between") << "  phosphorige   Säure "
                                               << "phosphorige Säure"
                                               << "H3PO3";
    QTest::newRow("oxidation number kept") << "Blei(II,IV)-oxid"
                                           << "Blei(II,IV)-oxid"
                                           << "Pb3O4";
    // A name in brackets behind the listed name is found on its own too.
    QTest::newRow("name in brackets") << "Aceton"
                                      << "Propanon (Aceton)"
                                      << "CH3COCH3";
    QTest::newRow("name before brackets") << "Methansäure"
                                          << "Methansäure (Ameisensäure)"
                                          << "HCOOH";
    QTest::newRow("former name in brackets") << "Phosphorwasserstoff"
                                             << "Phosphan (Phosphorwasserstoff)"
                                             << "PH3";
    // A text that reads as a formula is taken as one, so neither "Co" nor "CO" gets a compound
    // name.
    QTest::newRow("formula wins over case") << "Co"
                                            << ""
                                            << "Co";
    QTest::newRow("formula CO") << "CO"
                                << ""
                                << "CO";
}

void TestMolarMass::compoundNames()
{
    QFETCH(QString, input);
    QFETCH(QString, name);
    QFETCH(QString, formula);
    const MolarMassResult r = result(input);
    QCOMPARE(q(r.compoundName), name);
    QCOMPARE(q(r.formula), formula);
    // A named compound weighs the same as its formula typed directly.
    QCOMPARE(r.molarMass, result(formula).molarMass);
}

// Every name of the list, typed as it stands, finds its own formula: no name
// reads as a formula and no second name hides it. Names listed twice carry the
// same formula.
void TestMolarMass::everyCompoundNameFindsItsFormula()
{
    // Slots run from 1 to kCompoundCount inclusive.
    for (int slot = 1; slot <= kCompoundCount; ++slot) {
        const CompoundRecord &c = compounds_.slot(slot);
        const MolarMassAnswer answer = calculateMolarMass(c.name);
        const auto *r = std::get_if<MolarMassResult>(&answer);
        QVERIFY2(r, qPrintable(q(c.name) + QStringLiteral(": ") + describe(answer)));
        QCOMPARE(q(r->compoundName), q(c.name));
        // The name's mass must match the mass of its own listed formula, which catches a name that
        // finds another entry.
        QCOMPARE(r->molarMass, result(q(c.formula)).molarMass);
    }
}

void TestMolarMass::compoundListAgrees_data()
{
    QTest::addColumn<int>("slot");
    // The row title holds slot and name, so a failure names the entry.
    for (int slot = 1; slot <= kCompoundCount; ++slot)
        QTest::addRow("%d %s", slot, qPrintable(q(compounds_.slot(slot).name))) << slot;
}

// The compound list's molar masses were written independently of the element
// table; each formula must come to its stored mass within 0,5 %.
void TestMolarMass::compoundListAgrees()
{
    QFETCH(int, slot);
    const CompoundRecord &c = compounds_.slot(slot);
    const MolarMassResult r = result(q(c.formula));
    // The stored mass is text in the tables' notation and is parsed like the element masses.
    const double stored = germanNumber(q(c.molar_mass));
    // 0,5 % of the stored mass, for example ±0,29 g/mol for a stored 58,44.
    QVERIFY2(std::abs(r.molarMass - stored) <= stored * 0.005,
        qPrintable(QStringLiteral("%1: %2 stored, %3 calculated")
                       .arg(q(c.formula), q(c.molar_mass))
                       .arg(r.molarMass)));
}

// The calculator's mass of an element alone is the number the element window
// shows, for all 118; a bracketed one is a mass number.
void TestMolarMass::elementTableAgrees()
{
    // For every entry, a single symbol must give exactly the mass the table shows.
    for (const ElementValues &e : kElementValues) {
        const MolarMassResult r = result(q(e.smbo));
        const QString shown = q(e.atommasse).trimmed();
        QCOMPARE(r.molarMass, germanNumber(shown));
        // A bracketed mass in the table must set the mass-number flag, and no other may.
        QCOMPARE(r.usesMassNumber, shown.startsWith(QLatin1Char('[')));
        QCOMPARE(r.composition.size(), std::size_t(1));
        // A single element gives one composition row, named by the table's name cut before any
        // bracket.
        QCOMPARE(q(r.composition.front().name), q(e.name).section(QLatin1Char('('), 0, 0).trimmed());
    }
}

void TestMolarMass::massNumberMarked_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("line");
    // "(mit Massenzahl)" follows the mass as soon as one element uses a mass number, even Tc
    // inside a hydrate.
    QTest::newRow("radium") << "RaCl2"
                            << "RaCl2: 296,90 g*mol^-1 (mit Massenzahl)";
    QTest::newRow("technetium in a hydrate") << "NH4TcO4·H2O"
                                             << "NH4TcO4·H2O: 197,05 g*mol^-1 (mit Massenzahl)";
    QTest::newRow("uranium has a standard weight") << "UF6"
                                                   << "UF6: 352,02 g*mol^-1";
    // A named compound shows its name, then its formula in brackets.
    QTest::newRow("named compound") << "Ethanol"
                                    << "Ethanol (C2H5OH): 46,07 g*mol^-1";
}

void TestMolarMass::massNumberMarked()
{
    QFETCH(QString, formula);
    QFETCH(QString, line);
    QCOMPARE(q(formatResultLine(result(formula))), line);
}

void TestMolarMass::formatting_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("molar mass") << "M" << 249.6849 << "249,68";
    // Two decimals, rounded: 18,0153 gives 18,02.
    QTest::newRow("molar mass, rounding up") << "M" << 18.0153 << "18,02";
    QTest::newRow("percent") << "%" << 34.996 << "35,0";
    QTest::newRow("percent, all") << "%" << 100.0 << "100,0";
    QTest::newRow("atoms whole") << "atoms" << 10.0 << "10";
    // Atom counts drop trailing zeros and show at most three decimals.
    QTest::newRow("atoms half") << "atoms" << 0.5 << "0,5";
    QTest::newRow("atoms thousandths") << "atoms" << 1.125 << "1,125";
    // Amounts show three significant digits: 10 / 58,44 = 0,17112 gives 0,171.
    QTest::newRow("amount below one") << "n" << 10 / 58.44 << "0,171";
    QTest::newRow("amount tens") << "n" << 58.44 << "58,4";
    // 9,996 rounds up into the next decade and still shows three digits: 10,0.
    QTest::newRow("amount rounding to ten") << "n" << 9.996 << "10,0";
    // Up to 9 999, the figures past the third become zeros (1234,5 gives 1230). From 12 345 on,
    // the amount is written as a power of ten.
    QTest::newRow("amount thousands") << "n" << 1234.5 << "1230";
    QTest::newRow("amount just below ten thousand") << "n" << 9994.0 << "9990";
    QTest::newRow("amount large") << "n" << 12345.0 << "1,23*10^4";
    QTest::newRow("amount thousandth") << "n" << 0.001 << "0,00100";
    QTest::newRow("amount small") << "n" << 1.7112e-5 << "1,71*10^-5";
    // Zero is a bare 0, and NaN gives an empty text.
    QTest::newRow("amount zero") << "n" << 0.0 << "0";
    QTest::newRow("amount not a number") << "n" << std::nan("") << "";
    // Masses of n mol carry the molar mass's second decimal: 58,44 g/mol
    // times 2, 10, 0,1, 1000, 0,00001 mol.
    QTest::newRow("mass of 2 mol") << "m 2" << 116.88 << "116,88";
    QTest::newRow("mass of 10 mol") << "m 10" << 584.4 << "584,4";
    QTest::newRow("mass of 0,1 mol") << "m 0.1" << 5.844 << "5,844";
    // The mole count sets the decimals: the molar mass's second decimal carried through the
    // product. So 1 mol keeps 32,00, 10 mol gives one decimal (584,4), and 0,1 mol gives three
    // (5,844).
    QTest::newRow("mass of 1 mol, trailing zero") << "m 1" << 32.0 << "32,00";
    QTest::newRow("mass of 1000 mol") << "m 1000" << 58440.0 << "58440";
    // At the extremes the mass is written as a power of ten, keeping the same four digits.
    QTest::newRow("mass of 10^5 mol") << "m 100000" << 5844000.0 << "5,844*10^6";
    QTest::newRow("mass of 10^-5 mol") << "m 0.00001" << 0.0005844 << "5,844*10^-4";
    QTest::newRow("mass of nothing") << "m 0" << 0.0 << "0";
}

void TestMolarMass::formatting()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(QString, shown);
    // Picks the formatter by kind. For "m <moles>", the mole count after the prefix is read with a
    // point as decimal separator.
    const std::string s = kind == u"M" ? formatMolarMass(value)
        : kind == u"%"                 ? formatPercent(value)
        : kind == u"atoms"             ? formatAtomCount(value)
        : kind.startsWith(u"m ")       ? formatMass(value, kind.mid(2).toDouble())
                                       : formatAmount(value);
    QCOMPARE(q(s), shown);
}

// "Wie viel mol sind 10 g NaCl?" and the way back.
void TestMolarMass::gramsAndMoles()
{
    const double salt = result(QStringLiteral("NaCl")).molarMass;
    // 10 g / 58,44 g/mol = 0,17112 mol, shown as 0,171.
    QCOMPARE(q(formatAmount(amountOfSubstance(10, salt))), QStringLiteral("0,171"));
    // From the molar mass as shown: 2 × 249,68 and 0,5 × 98,07.
    const auto grams = [](double moles, const char *formula) {
        // The mass is worked from the molar mass rounded as shown, so 2 × 249,68 = 499,36 agrees
        // with what the user sees, not with the four-decimal 249,6849.
        const double shown = shownMolarMass(result(QString::fromUtf8(formula)).molarMass);
        return q(formatMass(massOfAmount(moles, shown), moles));
    };
    QCOMPARE(grams(2, "CuSO4·5H2O"), QStringLiteral("499,36"));
    // 0,5 × 98,07 = 49,035. Half a mole adds a third decimal.
    QCOMPARE(grams(0.5, "H2SO4"), QStringLiteral("49,035"));
    QCOMPARE(grams(2, "NaCl"), QStringLiteral("116,88"));
    // A zero molar mass gives NaN rather than infinity, and NaN input stays NaN.
    QVERIFY(std::isnan(amountOfSubstance(10, 0)));
    QVERIFY(std::isnan(massOfAmount(1, std::nan(""))));
}

void TestMolarMass::parseDecimal_data()
{
    QTest::addColumn<QString>("text");
    // A NaN value in a row means the text must be rejected.
    QTest::addColumn<double>("value"); // NaN: not a number
    QTest::newRow("whole") << "10" << 10.0;
    QTest::newRow("comma") << "2,5" << 2.5;
    QTest::newRow("point") << "2.5" << 2.5;
    QTest::newRow("blanks") << " 0,1 " << 0.1;
    // A thousands point and a decimal comma together are refused, as are "inf" and exponents.
    QTest::newRow("two separators") << "1.000,5" << std::nan("");
    QTest::newRow("letters") << "abc" << std::nan("");
    QTest::newRow("empty") << "" << std::nan("");
    QTest::newRow("infinity") << "inf" << std::nan("");
    QTest::newRow("exponent") << "1e5" << std::nan("");
}

void TestMolarMass::parseDecimal()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const std::optional<double> parsed = kemora::parseDecimal(u8(text));
    // The result is empty exactly in the rows marked NaN; otherwise the value must match.
    QCOMPARE(parsed.has_value(), !std::isnan(value));
    if (parsed)
        QCOMPARE(*parsed, value);
}

void TestMolarMass::veryLongInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected"); // "result", or a piece of the message
    QTest::addColumn<double>("mass");
    // Up to the longest input read: 100 000 characters.
    QString hydrates = QStringLiteral("H2O");
    // Each "·H2O" adds four characters, since the middle dot is one UTF-16 unit. Parts are added
    // while the whole stays within kMaxFormulaLength.
    while (hydrates.size() + 4 <= kMaxFormulaLength)
        hydrates += QStringLiteral("·H2O");
    // Every part is one water, so the mass is the number of parts times 18,015.
    QTest::newRow("many parts") << hydrates << "result" << double(hydrates.count(u'·') + 1) * 18.015;
    // 20 000 groups of five characters make 100 000 characters and 20 000 × CH3.
    QTest::newRow("many groups") << QStringLiteral("(CH3)").repeated(20000) << "result" << 20000 * 15.035;
    // 100 000 H atoms, well under the limit of 1 000 000 per element.
    QTest::newRow("one symbol") << QString(100000, QLatin1Char('H')) << "result" << 100000 * 1.008;
    // 49 999 + 1 + 50 000 = 100 000 characters. It fails at the seventeenth bracket.
    QTest::newRow("deep brackets") << QString(49999, QLatin1Char('(')) + QStringLiteral("H")
            + QString(50000, QLatin1Char(')'))
                                   << "höchstens 16 Klammern" << 0.0;
    QTest::newRow("only opening") << QString(100000, QLatin1Char('[')) << "höchstens 16 Klammern" << 0.0;
    QTest::newRow("only closing") << QString(100000, QLatin1Char(')')) << "schließt keine geöffnete Klammer"
                                  << 0.0;
    // One symbol and 99 999 sevens make exactly 100 000 characters, with a count far too large.
    QTest::newRow("endless count") << QStringLiteral("H") + QString(99999, QLatin1Char('7')) << "ist zu groß"
                                   << 0.0;
    // "C40" 25 001 times is 75 003 characters and 1 000 040 C, just past the limit only at the
    // end.
    QTest::newRow("too many in the end")
        << QStringLiteral("C40").repeated(25001) << "mehr als 1 000 000 Atome" << 0.0;
    QTest::newRow("lower-case letters") << QString(100000, QLatin1Char('x')) << "Kleinbuchstabe „x“" << 0.0;
    // Blanks count toward the length: 99 997 blanks plus "H2O" is exactly the limit.
    QTest::newRow("blanks then water")
        << QString(99997, QLatin1Char(' ')) + QStringLiteral("H2O") << "result" << 18.015;
    // Longer, it is not cut short without a word: the message says so, even
    // where the rest would be a formula.
    QTest::newRow("too long")
        << QString(120000, QLatin1Char('H'))
        << "Die Eingabe ist zu lang: 120000 Zeichen, vorgesehen sind höchstens 100 000; zu "
           "viel ist alles ab Stelle 100001"
        << 0.0;
    // One trailing blank past 100 000 is enough to refuse the input.
    QTest::newRow("too long by a blank")
        << QString(100000, QLatin1Char('H')) + QLatin1Char(' ') << "100001 Zeichen" << 0.0;
}

// Long input returns with the right kind of answer; the reader is linear and
// has no recursion, so there is nothing here to time.
void TestMolarMass::veryLongInput()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(double, mass);
    const MolarMassAnswer answer = calculateMolarMass(u8(input));
    if (expected == u"result") {
        const auto *r = std::get_if<MolarMassResult>(&answer);
        // Only the first 300 characters are shown, since describe can quote a formula 100 000
        // characters long.
        QVERIFY2(r, qPrintable(describe(answer).left(300)));
        // The relative tolerance 1e-9 leaves room for rounding over up to 100 000 added terms.
        QVERIFY2(std::abs(r->molarMass - mass) < mass * 1e-9, qPrintable(QString::number(r->molarMass)));
    } else {
        const auto *e = std::get_if<MolarMassError>(&answer);
        QVERIFY2(e, qPrintable(describe(answer).left(300)));
        QVERIFY2(q(e->message).contains(expected), qPrintable(q(e->message)));
        // Error messages stay short even for inputs at the length limit, because long pieces are
        // quoted shortened.
        QVERIFY(e->message.size() < 300);
    }
}

// A seeded random run. Half the cases are formulas built from the grammar with
// their mass added up alongside, from the element table's texts; the other
// half are those formulas cut, spliced and sprinkled with characters that
// belong to formulas or not. Every error points inside the input and names
// the place; every result reads back from its own formula to the same mass.
void TestMolarMass::randomInput()
{
    // A fixed seed, so every run sees the same 200 000 inputs and a failing case number can be
    // replayed.
    std::mt19937 random(20261212);
    // Returns a value from 0 to n − 1 taken from the generator.
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    std::vector<double> masses;
    // masses is indexed like kElementValues, so one index z picks a symbol and its table mass
    // together.
    masses.reserve(kElementValues.size());
    for (const ElementValues &e : kElementValues)
        masses.push_back(germanNumber(q(e.atommasse)));

    // A group of symbols and brackets; returns its mass.
    std::function<double(std::string &, int)> group = [&](std::string &out, int depth) {
        double mass = 0;
        // One to four items per group; about a third of them get a count from 2 to 9.
        const int items = 1 + pick(4);
        for (int k = 0; k < items; ++k) {
            // Small enough that no formula built here reaches 1 000 000 atoms.
            const int count = pick(3) == 0 ? 2 + pick(8) : 1;
            double item = 0;
            if (depth < 2 && pick(4) == 0) {
                // Round or square brackets are chosen at random; the calculator treats both alike.
                const bool square = pick(2);
                out += square ? '[' : '(';
                item = group(out, depth + 1);
                out += square ? ']' : ')';
            } else {
                const int z = pick(kElementCount);
                out += kElementValues[std::size_t(z)].smbo;
                item = masses[std::size_t(z)];
            }
            // A count of one is left out, as the calculator shows formulas, so that unmangled
            // input needs no rewriting.
            if (count > 1)
                out += std::to_string(count);
            mass += item * count;
        }
        return mass;
    };
    // Pieces that either belong in formulas or cause the errors tested in badInput: brackets,
    // dots, separators, zeros, sub- and superscripts, lower case, unknown symbols, single raw
    // bytes, counts at and past the limit, and the isotopes D and T.
    const std::vector<std::string> noise = {"(", ")", "[", "]", "·", "*", ",", ".", " ", "0", "7", "₂", "²",
        "a", "co", "Xy", "\xff", "\xc2", "!", "\t", "999999", "1000001", "D", "T"};

    constexpr int kCases = 200000;
    int results = 0;
    int errors = 0;
    for (int n = 0; n < kCases; ++n) {
        std::string input;
        double expected = 0;
        // One to three parts, joined by a middle dot or a star.
        const int parts = 1 + pick(3);
        for (int p = 0; p < parts; ++p) {
            if (p > 0)
                input += pick(2) ? "·" : "*";
            double factor = 1;
            // About a third of the parts get a count, from 0,1 to 2,9. A count that comes out as
            // zero is written as 1, because a part count of zero is an error.
            if (pick(3) == 0) {
                // Whole counts from 3 on would make "3He" helium-3.
                int whole = pick(3);
                const int tenths = pick(10);
                factor = whole + tenths / 10.0;
                if (factor == 0)
                    factor = whole = 1;
                input += std::to_string(whole);
                if (tenths)
                    input += (pick(2) ? "," : ".") + std::to_string(tenths);
            }
            // Before a formula of one part, the count is a coefficient.
            expected += (parts > 1 ? factor : 1) * group(input, 0);
        }
        // Even cases stay as built and must succeed; odd cases are mangled and may fail.
        const bool mangled = n % 2 == 1;
        if (mangled) {
            const int edits = 1 + pick(3);
            // One to three edits; the empty check keeps pick from being called with a size of
            // zero.
            for (int k = 0; k < edits && !input.empty(); ++k) {
                // The edit point may be the end of the input itself.
                const std::size_t at = std::size_t(pick(int(input.size()) + 1));
                // The edits insert noise, erase up to three bytes, or splice the text before the
                // edit point onto a tail from another random point, which drops or repeats a
                // stretch. Edits work on bytes, so they can split a multi-byte character.
                switch (pick(3)) {
                case 0:
                    input.insert(at, noise[std::size_t(pick(int(noise.size())))]);
                    break;
                case 1:
                    input.erase(at, std::size_t(pick(4)));
                    break;
                default:
                    input = input.substr(0, at) + input.substr(std::size_t(pick(int(input.size()) + 1)));
                }
            }
        }
        const MolarMassAnswer answer = calculateMolarMass(input);
        // Names the case number and the input, so any failure can be found again.
        const QByteArray where
            = QByteArray("case ") + QByteArray::number(n) + ": " + QByteArray::fromStdString(input);
        if (const auto *e = std::get_if<MolarMassError>(&answer)) {
            ++errors;
            // Only mangled input may fail, and its position must lie inside the input, counted in
            // characters.
            QVERIFY2(mangled, where.constData());
            QVERIFY2(e->position >= 1 && e->position <= characters(input), where.constData());
            // "telle " matches the "Stelle " of every positioned message, followed by the reported
            // position.
            QVERIFY2(e->message.find("telle " + std::to_string(e->position)) != std::string::npos,
                (where + " / " + QByteArray::fromStdString(e->message)).constData());
        } else if (const auto *r = std::get_if<MolarMassResult>(&answer)) {
            ++results;
            QVERIFY2(std::isfinite(r->molarMass) && r->molarMass > 0, where.constData());
            QVERIFY2(!r->composition.empty(), where.constData());
            double share = 0;
            for (const CompositionRow &row : r->composition) {
                // Every atom count is positive and within the per-element limit; the raw shares
                // sum to 100 without rounding.
                QVERIFY2(row.atoms > 0 && row.atoms <= double(kMaxAtomsPerElement), where.constData());
                share += row.percent;
            }
            QVERIFY2(std::abs(share - 100) < 1e-6, where.constData());
            // Unmangled input must give the mass summed alongside from the table texts.
            if (!mangled)
                QVERIFY2(std::abs(r->molarMass - expected) <= expected * 1e-9, where.constData());
            // Any result, even of mangled input, must show a formula that reads back to itself and
            // to the same mass.
            const MolarMassAnswer again = calculateMolarMass(r->formula);
            const auto *same = std::get_if<MolarMassResult>(&again);
            // QVERIFY2 leaves the slot if same is null, so it is not dereferenced on the next
            // line.
            QVERIFY2(same && same->formula == r->formula, where.constData());
            QVERIFY2(std::abs(same->molarMass - r->molarMass) <= r->molarMass * 1e-12, where.constData());
        } else {
            // The empty answer is allowed only for input that is blank after trimming.
            QVERIFY2(q(input).trimmed().isEmpty(), where.constData());
        }
    }
    // The run covers both kinds of answer in earnest.
    QVERIFY(results > kCases / 2);
    QVERIFY(errors > kCases / 10);
}

// Builds main with a QCoreApplication and no GUI. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestMolarMass)
#include "tst_molar_mass.moc"
