// The molar-mass calculator's arithmetic: reads a sum formula as a student
// types it, or the name of a compound of the compound list, and answers with
// the molar mass and the share of each element, or with a German message that
// says where the formula goes wrong. The atomic masses are the element
// table's own display texts, read once, so that the calculator and the
// element window never show two different masses for one element.
//
// What the reader accepts:
// - element symbols in their proper case, all 118 of the table, and D and T
//   for the hydrogen isotopes (heavy water is in the compound list as D2O);
// - counts after a symbol or a closing bracket, 1 to 1 000 000;
// - round and square brackets, nested up to kMaxNesting levels;
// - parts joined by "·" (also "*", "⋅", "•", "∙"), each with an optional
//   leading count that may have up to three decimals, with comma or point:
//   "CuSO4·5H2O", "CaSO4·0,5H2O", "3CdSO4·8H2O";
// - subscript digits as pasted from elsewhere ("H₂O");
// - blanks between tokens, which are dropped; a blank never joins two digits
//   or two letters, so "H 2" is a symbol and a stray number;
// - what students write around a formula, set aside with a note: a point for
//   the "·" ("CuSO4.5H2O"), a charge at the end ("Fe3+", "NH4+", "SO4^2-",
//   "SO₄²⁻"), a state mark ("(s)", "(l)", "(g)", "(aq)") and a number before a
//   formula of one part ("2H2O"), which counts formula units and leaves the
//   molar mass as it is.
// Notations that cannot give a molar mass get a message of their own: an
// unknown count ("CuSO4·nH2O") and an isotope ("¹³C", "13C").
// Names are looked up first as typed, then, if the text is no valid formula,
// without regard to case: German nouns start with a capital that students
// often leave out ("ethanol"), while a formula like "Co" against "CO" lives by
// its case, so case only stops mattering once the text cannot be a formula.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kemora {

// Deeper brackets than this are refused with a message; no formula of the
// school or the lab comes near, and it keeps the work per character bounded.
inline constexpr int kMaxNesting = 16;
// The most atoms of one element a formula may hold (fractions included).
inline constexpr long long kMaxAtomsPerElement = 1'000'000;
// The longest input read, in characters; a longer one gets a message.
inline constexpr int kMaxFormulaLength = 100'000;
// The molar mass of the electron, g/mol (CODATA 2018: 5,485 799 × 10⁻⁴).
inline constexpr double kElectronMolarMass = 5.485799e-4;

// One row of the composition, in the order the elements first appear.
struct CompositionRow {
    std::string symbol; // "Cu"
    std::string name; // "Kupfer"; the element name without a modification such as "(Graphit)"
    double atoms = 0; // atoms per formula unit; 0.5 for the H of "CaSO4·0,5H2O"
    double mass = 0; // atoms × atomic mass, g/mol
    double percent = 0; // share of the molar mass, percent by mass
    bool massNumber = false; // the atomic mass is a bracketed mass number
};

struct MolarMassResult {
    std::string formula; // as shown: "CuSO4·5H2O" (blanks dropped, "·", decimal comma)
    std::string compoundName; // the compound list's name if one was looked up, else empty
    double molarMass = 0; // g/mol
    std::vector<CompositionRow> composition;
    bool usesMassNumber = false; // some atomic mass is a mass number: "(mit Massenzahl)"
    // What the reader set aside and why, one German sentence each in the
    // order of the input: a number before the formula, a charge, a state mark.
    std::vector<std::string> notes;
};

struct MolarMassError {
    std::string message; // German, names the place: "… an Stelle 3"
    int position = 0; // 1-based character (code point) of the input the message points at
};

// Nothing typed (or only blanks): neither a message nor a result.
struct MolarMassEmpty {
    friend bool operator==(MolarMassEmpty, MolarMassEmpty) = default;
};

using MolarMassAnswer = std::variant<MolarMassEmpty, MolarMassError, MolarMassResult>;

// The answer for a text typed into the formula field (UTF-8). Runs in time
// linear in the length of the text, whatever it holds.
MolarMassAnswer calculateMolarMass(std::string_view input);

// Displaying: German decimal comma, no thousands separator.
std::string formatMolarMass(double gramsPerMole); // two decimals: "249,68"
std::string formatPercent(double percent); // one decimal: "35,0"
std::string formatAtomCount(double atoms); // "5", "0,5", "2,25"
// Three significant digits, for amounts of substance and masses: "0,171",
// "58,4", "1230"; below 0,001 and from 10 000 on as "1,71*10^-5".
std::string formatAmount(double value);
// "CuSO4·5H2O: 249,68 g*mol^-1", for a name "Ethanol (C2H5OH): 46,07 g*mol^-1",
// with " (mit Massenzahl)" where it applies.
std::string formatResultLine(const MolarMassResult &result);

// A mass of `moles` mol, as precise as the two decimals of the molar mass
// make it: "116,88" for 2 mol at 58,44 g/mol, "584,4" for 10 mol, "5,844"
// for 0,1 mol; below 0,001 and from 1 000 000 on as "5,844*10^-4".
std::string formatMass(double grams, double moles);

// n = m / M and m = n · M; NaN unless the molar mass is positive.
double amountOfSubstance(double grams, double gramsPerMole);
double massOfAmount(double moles, double gramsPerMole);
// The molar mass as the calculator shows it, to two decimals. Masses are
// computed from it, so that they agree with a calculation by hand from the
// shown figure (2 × 18,02 = 36,04).
double shownMolarMass(double gramsPerMole);
// A number typed into the mass or amount field: "10", "2,5", "2.5", " 0,1 ".
std::optional<double> parseDecimal(std::string_view text);

} // namespace kemora
