#include "data/molar_mass.h"

#include "data/compound_table.h"
#include "data/element_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kemora {

namespace {

// The symbols the reader knows: the elements by atomic number - 1, then the
// two hydrogen isotopes that formulas name by a letter of their own.
constexpr int kDeuterium = kElementCount;
constexpr int kTritium = kElementCount + 1;
constexpr int kSymbolCount = kElementCount + 2;

// Counts are kept in thousandths of an atom so that a part such as
// "0,125H2O" stays exact; the limit of atoms per element in those units.
constexpr std::int64_t kMilli = 1000;
constexpr std::int64_t kMaxMilli = kMaxAtomsPerElement * kMilli;
constexpr int kMaxDecimals = 3;
// Longer pieces of the input are cut short when a message quotes them.
constexpr int kMaxQuoted = 20;

struct Species {
    std::string symbol;
    std::string name;
    double mass = std::numeric_limits<double>::quiet_NaN();
    bool massNumber = false;
};

bool isAsciiBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isAsciiBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isAsciiBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::optional<double> readDecimal(std::string_view text)
{
    std::string s(trimmed(text));
    bool digit = false;
    int separators = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char &c = s[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == ',' || c == '.') {
            c = '.';
            ++separators;
        } else if (!(c == '-' && i == 0)) {
            return std::nullopt;
        }
    }
    if (!digit || separators > 1)
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc {} || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

// The element table writes masses as it shows them: "1,0080", " 140,91",
// "[294]" for the mass number of an element without a standard atomic weight.
const std::array<Species, kSymbolCount> &species()
{
    static const std::array<Species, kSymbolCount> table = [] {
        std::array<Species, kSymbolCount> t;
        for (std::size_t i = 0; i < kElementValues.size(); ++i) {
            const ElementValues &v = kElementValues[i];
            Species &s = t[i];
            s.symbol = trimmed(v.smbo);
            // "Kohlenstoff (Graphit)", "Schwefel(monoklin)": the element, not the modification.
            s.name = trimmed(v.name.substr(0, v.name.find('(')));
            std::string_view mass = trimmed(v.atommasse);
            s.massNumber = mass.size() > 2 && mass.front() == '[' && mass.back() == ']';
            if (s.massNumber)
                mass = mass.substr(1, mass.size() - 2);
            s.mass = readDecimal(mass).value_or(std::numeric_limits<double>::quiet_NaN());
        }
        // Masses of the nuclides 2H and 3H.
        t[kDeuterium] = {"D", "Deuterium", 2.014, false};
        t[kTritium] = {"T", "Tritium", 3.016, false};
        return t;
    }();
    return table;
}

bool isUpper(char32_t c)
{
    return c >= U'A' && c <= U'Z';
}

bool isLower(char32_t c)
{
    return c >= U'a' && c <= U'z';
}

const Species &speciesOf(int z)
{
    return species()[static_cast<std::size_t>(z)];
}

// Where a symbol of an uppercase letter and an optional lowercase one (0 for
// none) sits in the symbol index: 26 rows of 27.
constexpr std::size_t kSymbolSlots = std::size_t {26} * 27;

std::size_t symbolSlot(char32_t upper, char32_t lower)
{
    const std::size_t second = lower == 0 ? 0 : std::size_t {lower - U'a'} + 1;
    return std::size_t {upper - U'A'} * 27 + second;
}

// The symbol of an uppercase letter and an optional lowercase one (0 for
// none); -1 if there is no such symbol.
int symbolIndex(char32_t upper, char32_t lower)
{
    static const std::array<std::int16_t, kSymbolSlots> index = [] {
        std::array<std::int16_t, kSymbolSlots> t;
        t.fill(-1);
        for (int z = 0; z < kSymbolCount; ++z) {
            const std::string &s = speciesOf(z).symbol;
            const char32_t first = s.empty() ? 0 : static_cast<unsigned char>(s[0]);
            const char32_t second = s.size() == 2 ? static_cast<unsigned char>(s[1]) : 0;
            if (isUpper(first) && s.size() <= 2 && (second == 0 || isLower(second)))
                t[symbolSlot(first, second)] = static_cast<std::int16_t>(z);
        }
        return t;
    }();
    if (!isUpper(upper) || (lower != 0 && !isLower(lower)))
        return -1;
    return index[symbolSlot(upper, lower)];
}

bool isBlank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u2009' || c == U'\u202F';
}

// "·" and what people type or paste for it.
bool isAdductDot(char32_t c)
{
    return c == U'\u00B7' || c == U'*' || c == U'\u22C5' || c == U'\u2022' || c == U'\u2219';
}

bool isOpening(char32_t c)
{
    return c == U'(' || c == U'[';
}

bool isClosing(char32_t c)
{
    return c == U')' || c == U']';
}

bool isDecimalSeparator(char32_t c)
{
    return c == U',' || c == U'.';
}

// 0-9 for ASCII and subscript digits, -1 for anything else.
int digitValue(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (c >= U'\u2080' && c <= U'\u2089')
        return static_cast<int>(c - U'\u2080');
    return -1;
}

// 0-9 for superscript digits ("¹³C", "SO₄²⁻"), -1 for anything else.
int superscriptValue(char32_t c)
{
    switch (c) {
    case U'\u2070':
        return 0;
    case U'\u00B9':
        return 1;
    case U'\u00B2':
        return 2;
    case U'\u00B3':
        return 3;
    default:
        return c >= U'\u2074' && c <= U'\u2079' ? static_cast<int>(c - U'\u2070') : -1;
    }
}

// +1 or -1 for the sign of a charge, typed or superscript; 0 for anything else.
int chargeSign(char32_t c)
{
    if (c == U'+' || c == U'\u207A')
        return 1;
    if (c == U'-' || c == U'\u2212' || c == U'\u207B')
        return -1;
    return 0;
}

bool isSuperscriptSign(char32_t c)
{
    return c == U'\u207A' || c == U'\u207B';
}

char32_t matchingOpening(char32_t closing)
{
    return closing == U')' ? U'(' : U'[';
}

// One character of the input: its code point (kInvalid for a byte that is no
// UTF-8) and where its bytes lie.
constexpr char32_t kInvalid = 0xFFFFFFFF;

struct Char {
    char32_t cp;
    std::size_t begin;
    std::size_t end;
};

std::vector<Char> decode(std::string_view s)
{
    std::vector<Char> out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int length = 0;
        char32_t cp = 0;
        char32_t least = 0;
        if (b < 0x80) {
            length = 1;
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            length = 2;
            cp = b & 0x1F;
            least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
            cp = b & 0x0F;
            least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
            cp = b & 0x07;
            least = 0x10000;
        }
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= s.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            valid = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        valid = valid && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!valid) {
            out.push_back({kInvalid, i, i + 1});
            ++i;
        } else {
            out.push_back({cp, i, i + static_cast<std::size_t>(length)});
            i += static_cast<std::size_t>(length);
        }
    }
    return out;
}

std::string place(int position)
{
    return " an Stelle " + std::to_string(position);
}

std::string speciesLabel(int z)
{
    const Species &s = speciesOf(z);
    return "„" + s.symbol + "“ (" + s.name + ")";
}

struct ParseError {
    MolarMassError error;
};

// What a formula comes to: thousandths of atoms per symbol and the order of
// first appearance.
struct Parsed {
    std::string formula;
    std::array<std::int64_t, kSymbolCount> milli {};
    std::vector<int> order;
    std::array<int, kSymbolCount> firstPosition {};
    // Set aside: the number before a formula of one part ("2" of "2H2O", in
    // thousandths, and as shown), the charge ("Fe3+": 3) and the state mark
    // ("aq").
    std::int64_t coefficient = kMilli;
    std::string coefficientText;
    int charge = 0;
    std::string state;
};

// Reads a formula in one pass from left to right. Brackets keep a frame of
// counts each; closing one multiplies only the symbols it touched into the
// frame below, so the work stays linear in the input.
class FormulaReader {
public:
    explicit FormulaReader(std::string_view input)
        : input_(input)
        , chars_(decode(input))
        , frames_(1)
        , end_(chars_.size())
    {
    }

    bool blank() const
    {
        return std::all_of(chars_.begin(), chars_.end(), [](const Char &c) { return isBlank(c.cp); });
    }

    std::size_t length() const { return chars_.size(); }

    // After read(), also one that failed: the state mark set aside, and the
    // input before it (and before a charge).
    const std::string &state() const { return parsed_.state; }
    std::string_view withoutSetAside() const
    {
        return input_.substr(0, end_ < chars_.size() ? chars_[end_].begin : input_.size());
    }

    Parsed read()
    {
        setAsideState();
        setAsideCharge();
        skipBlanks();
        if (i_ == end_)
            throw nothingBefore();
        startPart(std::nullopt);
        while (i_ < end_) {
            const char32_t c = chars_[i_].cp;
            if (isBlank(c)) {
                ++i_;
            } else if (isAdductDot(c) || c == U'.') {
                // A point between parts is the "·" as a keyboard has it
                // ("CuSO4.5H2O"); inside a count it is a decimal point.
                const std::size_t dot = i_;
                endPart(dot);
                ++i_;
                parsed_.formula += "·";
                skipBlanks();
                startPart(dot);
            } else if (isUpper(c)) {
                readSymbol();
            } else if (isLower(c)) {
                throw caseError();
            } else if (isOpening(c)) {
                open();
            } else if (isClosing(c)) {
                close();
            } else if (digitValue(c) >= 0) {
                const std::size_t start = i_;
                skipDigits();
                throw fail(start,
                    "Die Zahl " + quote(start, i_) + place(position(start))
                        + " steht ohne Elementsymbol oder Klammer davor");
            } else if (superscriptValue(c) >= 0) {
                std::size_t after = i_;
                while (superscriptValue(at(after)) >= 0)
                    ++after;
                const int z = symbolAt(after);
                if (z >= 0)
                    throw isotope(i_, after, z);
                throw strayCharacter(i_);
            } else {
                throw strayCharacter(i_);
            }
        }
        endPart(std::nullopt);
        if (parts_ == 1 && isotopeSymbol_ >= 0)
            throw isotope(partStart_, multiplierEnd_, isotopeSymbol_);
        if (parts_ == 1 && multiplier_ != kMilli)
            setAsideCoefficient();
        return std::move(parsed_);
    }

private:
    struct Frame {
        std::array<std::int64_t, kSymbolCount> count {};
        std::vector<int> touched;
        std::size_t opening = 0;
        bool filled = false;

        void reset()
        {
            for (const int z : touched)
                count[static_cast<std::size_t>(z)] = 0;
            touched.clear();
            filled = false;
        }
    };

    int position(std::size_t index) const { return static_cast<int>(index) + 1; }

    char32_t at(std::size_t index) const { return index < end_ ? chars_[index].cp : 0; }

    ParseError fail(std::size_t index, std::string message) const
    {
        return ParseError {{std::move(message), position(index)}};
    }

    // The input from character `from` up to `to`, in German quotes, cut short if long.
    std::string quote(std::size_t from, std::size_t to) const
    {
        const bool cut = to - from > static_cast<std::size_t>(kMaxQuoted);
        const std::size_t last = cut ? from + kMaxQuoted : to;
        return "„" + std::string(input_.substr(chars_[from].begin, chars_[last - 1].end - chars_[from].begin))
            + (cut ? "…“" : "“");
    }

    void skipBlanks()
    {
        while (i_ < end_ && isBlank(chars_[i_].cp))
            ++i_;
    }

    void skipDigits()
    {
        while (digitValue(at(i_)) >= 0)
            ++i_;
    }

    ParseError strayCharacter(std::size_t index) const
    {
        const char32_t c = chars_[index].cp;
        if (c == kInvalid)
            return fail(
                index, "Ein ungültiges Zeichen" + place(position(index)) + " gehört nicht in eine Formel");
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            static constexpr char hex[] = "0123456789ABCDEF";
            std::string code = "U+00";
            code += hex[(c >> 4) & 0xF];
            code += hex[c & 0xF];
            return fail(
                index, "Das Steuerzeichen " + code + place(position(index)) + " gehört nicht in eine Formel");
        }
        return fail(index,
            "Das Zeichen " + quote(index, index + 1) + place(position(index))
                + " gehört nicht in eine Formel");
    }

    // A count after a symbol or a closing bracket: 1 if none is written.
    std::int64_t readCount()
    {
        if (digitValue(at(i_)) < 0)
            return 1;
        const std::size_t start = i_;
        std::int64_t value = 0;
        while (digitValue(at(i_)) >= 0) {
            if (value <= kMaxAtomsPerElement)
                value = value * 10 + digitValue(at(i_));
            ++i_;
        }
        // A point here parts the formula ("CuSO4.5H2O"); a comma cannot.
        if (at(i_) == U',' && digitValue(at(i_ + 1)) >= 0) {
            ++i_;
            skipDigits();
            throw fail(start,
                countAt(start)
                    + " hat Nachkommastellen; die sind nur vor einem Formelteil möglich, wie in "
                      "„CaSO4·0,5H2O“");
        }
        if (value == 0)
            throw fail(start,
                countAt(start) + " ist unmöglich: was in einer Formel steht, kommt mindestens einmal vor");
        if (digitValue(at(start)) == 0)
            throw leadingZero(start);
        if (value > kMaxAtomsPerElement)
            throw tooLargeCount(start);
        if (value != 1)
            parsed_.formula += std::to_string(value);
        return value;
    }

    // "Die Anzahl „02“ an Stelle 2", for a count that ends before i_.
    std::string countAt(std::size_t start) const
    {
        return "Die Anzahl " + quote(start, i_) + place(position(start));
    }

    ParseError leadingZero(std::size_t start) const
    {
        return fail(start, countAt(start) + " beginnt mit einer Null; meinten Sie den Buchstaben „O“?");
    }

    ParseError tooLargeCount(std::size_t start) const
    {
        return fail(start,
            countAt(start) + " ist zu groß: mehr als 1 000 000 Atome eines Elements sind nicht vorgesehen");
    }

    ParseError tooManyAtoms(int z, std::size_t index) const
    {
        return fail(index,
            "An Stelle " + std::to_string(position(index)) + " kommt " + speciesLabel(z)
                + " auf mehr als 1 000 000 Atome; so große Anzahlen sind nicht vorgesehen");
    }

    // The count before a part, "5" in "CuSO4·5H2O" or "0,5" in "CaSO4·0,5H2O",
    // in thousandths; 1000 if none is written.
    std::int64_t readMultiplier()
    {
        if (digitValue(at(i_)) < 0)
            return kMilli;
        const std::size_t start = i_;
        std::int64_t whole = 0;
        while (digitValue(at(i_)) >= 0) {
            if (whole <= kMaxAtomsPerElement)
                whole = whole * 10 + digitValue(at(i_));
            ++i_;
        }
        const bool zeroFirst = digitValue(at(start)) == 0 && i_ - start > 1;
        std::int64_t fraction = 0;
        int decimals = 0;
        std::string fractionText;
        if (isDecimalSeparator(at(i_))) {
            ++i_;
            if (digitValue(at(i_)) < 0)
                throw fail(start, "Nach " + quote(start, i_) + place(position(start)) + " fehlt eine Ziffer");
            while (digitValue(at(i_)) >= 0) {
                if (decimals < kMaxDecimals) {
                    fraction = fraction * 10 + digitValue(at(i_));
                    fractionText += static_cast<char>('0' + digitValue(at(i_)));
                }
                decimals = std::min(decimals + 1, kMaxDecimals + 1);
                ++i_;
            }
            if (decimals > kMaxDecimals)
                throw fail(start, countAt(start) + " hat mehr als drei Nachkommastellen");
        }
        if (zeroFirst)
            throw leadingZero(start);
        if (whole > kMaxAtomsPerElement)
            throw tooLargeCount(start);
        for (int d = decimals; d < kMaxDecimals; ++d)
            fraction *= 10;
        const std::int64_t milli = whole * kMilli + fraction;
        if (milli == 0)
            throw fail(start, countAt(start) + " ist unmöglich: ein Formelteil kommt mehr als null Mal vor");
        while (!fractionText.empty() && fractionText.back() == '0')
            fractionText.pop_back();
        if (milli != kMilli)
            parsed_.formula += std::to_string(whole) + (fractionText.empty() ? "" : "," + fractionText);
        return milli;
    }

    // The start of a part: its count, then the formula itself. `dot` is the
    // "·" before it, if any.
    void startPart(std::optional<std::size_t> dot)
    {
        const auto missingPart = [&](std::size_t d, const char *where) {
            return fail(
                d, std::string(where) + quote(d, d + 1) + place(position(d)) + " fehlt ein Formelteil");
        };
        if (dot && (isAdductDot(at(i_)) || at(i_) == U'.' || i_ >= end_))
            throw missingPart(*dot, "Nach ");
        if (isAdductDot(at(i_)) || at(i_) == U'.')
            throw missingPart(i_, "Vor ");
        ++parts_;
        partStart_ = i_;
        const std::size_t formulaBefore = parsed_.formula.size();
        multiplier_ = readMultiplier();
        multiplierEnd_ = i_;
        multiplierText_ = parsed_.formula.substr(formulaBefore);
        // "13C" alone is carbon-13 rather than 13 carbon atoms; "2H2O" stays a
        // count, and so does a count before one of several parts ("12CaO·7Al2O3").
        if (parts_ == 1 && multiplierEnd_ > partStart_ && multiplier_ % kMilli == 0) {
            const int z = symbolAt(i_);
            if (z >= 0 && looksLikeMassNumber(multiplier_ / kMilli, z))
                isotopeSymbol_ = z;
        }
        skipBlanks();
        if (isLower(at(i_)) && isUnknownCount(i_))
            throw unknownCount(i_);
    }

    void endPart(std::optional<std::size_t> dot)
    {
        if (depth_ > 0) {
            const std::size_t opening = frames_[depth_].opening;
            const std::string base = "Die Klammer " + quote(opening, opening + 1) + place(position(opening));
            if (dot)
                throw fail(opening,
                    base + " wird vor " + quote(*dot, *dot + 1) + place(position(*dot))
                        + " nicht geschlossen");
            throw fail(opening, base + " wird nicht geschlossen");
        }
        Frame &part = frames_[0];
        // Only a count can make a part that holds nothing: anything else
        // either adds a symbol or fails.
        if (!part.filled)
            throw fail(partStart_,
                "Auf die Anzahl " + quote(partStart_, multiplierEnd_) + place(position(partStart_))
                    + " folgt keine Formel");
        for (const int z : part.touched) {
            std::int64_t &total = parsed_.milli[static_cast<std::size_t>(z)];
            total += part.count[static_cast<std::size_t>(z)] * multiplier_;
            if (total > kMaxMilli)
                throw tooManyAtoms(z, partStart_);
        }
        part.reset();
    }

    void add(Frame &frame, int z, std::int64_t count, std::size_t index)
    {
        std::int64_t &n = frame.count[static_cast<std::size_t>(z)];
        if (n == 0)
            frame.touched.push_back(z);
        n += count;
        // The part's count is read before its formula, and brackets only
        // multiply further, so too many atoms show as soon as they are added.
        if (n > kMaxMilli / multiplier_)
            throw tooManyAtoms(z, index);
        frame.filled = true;
    }

    void readSymbol()
    {
        const std::size_t start = i_;
        std::size_t run = start + 1;
        while (isLower(at(run)))
            ++run;
        // A symbol of two letters may be followed by a lower-case letter
        // that starts no symbol ("Nacl"); that letter gets its own message.
        int z = -1;
        std::size_t end = run;
        if (run - start == 1) {
            z = symbolIndex(at(start), 0);
        } else {
            z = symbolIndex(at(start), at(start + 1));
            if (z >= 0)
                end = start + 2;
        }
        if (z < 0) {
            if (end - start > 2 && start == partStart_ && partStart_ == firstNonBlank())
                throw fail(start,
                    quote(start, end) + place(position(start))
                        + " ist weder ein Elementsymbol noch ein Name aus der Verbindungsliste");
            throw fail(start, "Unbekanntes Elementsymbol " + quote(start, end) + place(position(start)));
        }
        const auto zi = static_cast<std::size_t>(z);
        if (parsed_.firstPosition[zi] == 0) {
            parsed_.firstPosition[zi] = position(start);
            parsed_.order.push_back(z);
        }
        parsed_.formula += species()[zi].symbol;
        i_ = end;
        add(frames_[depth_], z, readCount(), start);
    }

    std::size_t firstNonBlank() const
    {
        std::size_t k = 0;
        while (k < chars_.size() && isBlank(chars_[k].cp))
            ++k;
        return k;
    }

    // A symbol in lower case: the symbols it could have meant, one symbol of
    // two letters or two of one ("co": "Co" or "CO").
    ParseError caseError() const
    {
        const std::size_t start = i_;
        const char32_t first = at(start);
        const char32_t second = at(start + 1);
        const char32_t upper = first - U'a' + U'A';
        std::vector<std::pair<std::string, std::string>> meant;
        if (isLower(second)) {
            const int pair = symbolIndex(upper, second);
            if (pair >= 0)
                meant.emplace_back(speciesOf(pair).symbol, speciesOf(pair).name);
            const int a = symbolIndex(upper, 0);
            const int b = symbolIndex(second - U'a' + U'A', 0);
            if (a >= 0 && b >= 0)
                meant.emplace_back(speciesOf(a).symbol + speciesOf(b).symbol,
                    speciesOf(a).name + " und " + speciesOf(b).name);
        }
        std::size_t end = meant.empty() ? start + 1 : start + 2;
        if (meant.empty()) {
            const int single = symbolIndex(upper, 0);
            if (single < 0)
                return fail(start,
                    "Der Kleinbuchstabe " + quote(start, end) + place(position(start))
                        + " beginnt kein Elementsymbol; Elementsymbole beginnen mit einem Großbuchstaben");
            meant.emplace_back(speciesOf(single).symbol, speciesOf(single).name);
        }
        std::string message = quote(start, end) + place(position(start)) + ": meinten Sie ";
        for (std::size_t k = 0; k < meant.size(); ++k)
            message += (k ? " oder „" : "„") + meant[k].first + "“ (" + meant[k].second + ")";
        return fail(start, message + "?");
    }

    void open()
    {
        if (depth_ == static_cast<std::size_t>(kMaxNesting))
            throw fail(i_,
                "Die Klammer " + quote(i_, i_ + 1) + place(position(i_))
                    + " ist zu tief verschachtelt: höchstens " + std::to_string(kMaxNesting)
                    + " Klammern ineinander sind möglich");
        // Frames are made as deep as the input goes and reused after.
        if (++depth_ == frames_.size())
            frames_.emplace_back();
        Frame &frame = frames_[depth_];
        frame.reset();
        frame.opening = i_;
        parsed_.formula += static_cast<char>(chars_[i_].cp);
        ++i_;
    }

    void close()
    {
        const std::size_t closing = i_;
        const std::string which = "Die Klammer " + quote(closing, closing + 1) + place(position(closing));
        if (depth_ == 0)
            throw fail(closing, which + " schließt keine geöffnete Klammer");
        Frame &frame = frames_[depth_];
        if (at(frame.opening) != matchingOpening(at(closing)))
            throw fail(closing,
                which + " passt nicht zu " + quote(frame.opening, frame.opening + 1)
                    + place(position(frame.opening)));
        if (!frame.filled)
            throw fail(frame.opening,
                "Die Klammer " + quote(frame.opening, closing + 1) + place(position(frame.opening))
                    + " ist leer");
        parsed_.formula += static_cast<char>(chars_[i_].cp);
        ++i_;
        const std::size_t countStart = i_;
        if ((at(i_) == U'n' || at(i_) == U'x') && !isLower(at(i_ + 1)))
            throw unknownCount(i_);
        const std::int64_t count = readCount();
        Frame &below = frames_[depth_ - 1];
        // Too many atoms show at the count, or at the bracket if it has none.
        const std::size_t where = i_ > countStart ? countStart : closing;
        for (const int z : frame.touched)
            add(below, z, frame.count[static_cast<std::size_t>(z)] * count, where);
        frame.reset();
        --depth_;
    }

    // The symbol that begins at `index`, as readSymbol() would read it; -1 for none.
    int symbolAt(std::size_t index) const
    {
        if (!isUpper(at(index)))
            return -1;
        if (isLower(at(index + 1))) {
            const int pair = symbolIndex(at(index), at(index + 1));
            if (pair >= 0)
                return pair;
        }
        return symbolIndex(at(index), 0);
    }

    // Whether `number` before element `z` reads as a mass number: more than
    // the protons and near the atomic mass, from a little below it ("6Li",
    // "³He", not "4Li") to a little above ("14C", "18O", "238U"). Hydrogen is left
    // out, so that "2H2O" stays two formula units; its isotopes have "D" and "T".
    static bool looksLikeMassNumber(std::int64_t number, int z)
    {
        if (z <= 0 || z >= kElementCount || number <= z + 1)
            return false;
        const double mass = speciesOf(z).mass;
        const auto a = static_cast<double>(number);
        return std::isfinite(mass) && a >= mass - std::max(1.1, 0.05 * mass)
            && a <= mass + std::max(2.5, 0.05 * mass);
    }

    // "¹³C" or "13C": the digits from `from` to `to`, then the symbol of `z`.
    ParseError isotope(std::size_t from, std::size_t to, int z) const
    {
        std::int64_t number = 0;
        for (std::size_t k = from; k < to && number < kMaxAtomsPerElement; ++k)
            number = number * 10 + std::max(digitValue(at(k)), superscriptValue(at(k)));
        const Species &s = speciesOf(z);
        return fail(from,
            quote(from, to + s.symbol.size()) + place(position(from)) + " ist ein einzelnes Isotop (" + s.name
                + "-" + std::to_string(number)
                + "); gerechnet wird mit den Atommassen der Elemente in ihrer natürlichen "
                  "Zusammensetzung, als Isotope gibt es nur „D“ (Deuterium) und „T“ (Tritium)");
    }

    // "n" or "x" for a count: before a formula ("CuSO4·nH2O").
    bool isUnknownCount(std::size_t index) const
    {
        if (at(index) != U'n' && at(index) != U'x')
            return false;
        std::size_t next = index + 1;
        while (isBlank(at(next)))
            ++next;
        return isUpper(at(next)) || isOpening(at(next));
    }

    // The "n" of "CuSO4·nH2O" or of "(C2H4)n".
    ParseError unknownCount(std::size_t index) const
    {
        const bool afterBracket = index > 0 && isClosing(at(index - 1));
        std::string message = quote(index, index + 1) + place(position(index))
            + " steht für eine unbestimmte Anzahl; die molare Masse braucht dort eine Zahl"
            + (afterBracket ? ", oder sie gilt für die Einheit in der Klammer allein"
                            : ", etwa „CuSO4·5H2O“ statt „CuSO4·nH2O“");
        if (at(index) == U'n' && !afterBracket)
            message += "; oder meinten Sie „N“ (Stickstoff)?";
        return fail(index, message);
    }

    // A state mark at the end, "(s)", "(l)", "(g)" or "(aq)", is set aside.
    void setAsideState()
    {
        std::size_t e = end_;
        while (e > 0 && isBlank(chars_[e - 1].cp))
            --e;
        if (e < 3 || chars_[e - 1].cp != U')')
            return;
        std::size_t open = e - 1;
        std::string letters;
        while (open > 0 && isLower(chars_[open - 1].cp) && letters.size() < 2)
            letters.insert(letters.begin(), static_cast<char>(chars_[--open].cp));
        if (open == 0 || chars_[open - 1].cp != U'(')
            return;
        if (letters != "s" && letters != "l" && letters != "g" && letters != "aq")
            return;
        --open;
        parsed_.state = letters;
        setAsideFrom_ = open;
        setAsideTo_ = e;
        end_ = open;
    }

    // A charge at the end, "Fe3+", "NH4+", "SO4^2-", "SO4 2-", "Fe+3",
    // "SO₄²⁻", is set aside. Digits right before the sign with nothing between
    // are the charge after a single symbol ("Fe3+", "O2-"), after "]"
    // ("[Fe(CN)6]3-") and alone, a count otherwise ("NH4+", "NO3-"); of two or more
    // digits the last is the charge ("SO42-", "PO43-").
    void setAsideCharge()
    {
        std::size_t e = end_;
        while (e > 0 && isBlank(chars_[e - 1].cp))
            --e;
        std::size_t k = e;
        const bool braced = k > 0 && chars_[k - 1].cp == U'}';
        if (braced)
            --k;
        const auto asciiDigit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
        int sign = 0;
        int signs = 0;
        bool superscript = false;
        bool signFirst = false;
        std::size_t digitsFrom = k;
        std::size_t digitsTo = k;
        if (k > 0 && chargeSign(chars_[k - 1].cp) != 0) {
            sign = chargeSign(chars_[k - 1].cp);
            superscript = isSuperscriptSign(chars_[k - 1].cp);
            while (k > 0 && chargeSign(chars_[k - 1].cp) == sign
                && isSuperscriptSign(chars_[k - 1].cp) == superscript) {
                --k;
                ++signs;
            }
            digitsTo = k;
            while (k > 0
                && (superscript ? superscriptValue(chars_[k - 1].cp) >= 0 : asciiDigit(chars_[k - 1].cp)))
                --k;
            digitsFrom = k;
        } else {
            while (k > 0 && asciiDigit(chars_[k - 1].cp))
                --k;
            if (k == digitsTo || k == 0 || chargeSign(chars_[k - 1].cp) == 0
                || isSuperscriptSign(chars_[k - 1].cp))
                return;
            digitsFrom = k;
            sign = chargeSign(chars_[--k].cp);
            signs = 1;
            signFirst = true;
        }
        const std::size_t digits = digitsTo - digitsFrom;
        if ((signs > 1 && digits > 0) || (braced && (k == 0 || chars_[--k].cp != U'{')))
            return;
        const bool caret = k > 0 && chars_[k - 1].cp == U'^';
        if (caret)
            --k;
        std::size_t core = k;
        while (core > 0 && isBlank(chars_[core - 1].cp))
            --core;
        const bool marked = superscript || signFirst || braced || caret || core < k;
        const auto number = [&](std::size_t from, std::size_t to) {
            int n = 0;
            for (std::size_t d = from; d < to; ++d)
                n = n * 10 + std::max(digitValue(chars_[d].cp), superscriptValue(chars_[d].cp));
            return n;
        };
        int charge = signs;
        if (digits > 0 && marked) {
            if (digits > 2)
                return;
            charge = number(digitsFrom, digitsTo);
        } else if (digits > 0) {
            const int last = number(digitsTo - 1, digitsTo);
            if (digits >= 2 && last > 0) {
                charge = last;
                core = digitsTo - 1;
            } else if (digits == 1 && last > 0
                && (singleSymbolUpTo(digitsFrom) || blankUpTo(digitsFrom)
                    || chars_[digitsFrom - 1].cp == U']')) {
                charge = last;
            } else {
                core = digitsTo;
            }
        }
        if (charge == 0)
            return;
        if (core > 0) {
            const char32_t last = chars_[core - 1].cp;
            if (!isUpper(last) && !isLower(last) && digitValue(last) < 0 && !isClosing(last))
                return;
        }
        parsed_.charge = sign * charge;
        setAsideFrom_ = core;
        while (isBlank(chars_[setAsideFrom_].cp))
            ++setAsideFrom_;
        setAsideTo_ = e;
        end_ = core;
    }

    bool blankUpTo(std::size_t to) const
    {
        return std::all_of(chars_.begin(), chars_.begin() + static_cast<std::ptrdiff_t>(to),
            [](const Char &c) { return isBlank(c.cp); });
    }

    // Whether the input up to `to` is one element symbol, blanks around it aside.
    bool singleSymbolUpTo(std::size_t to) const
    {
        std::size_t from = 0;
        while (from < to && isBlank(chars_[from].cp))
            ++from;
        if (from == to || !isUpper(chars_[from].cp))
            return false;
        const std::size_t length = to - from;
        return length == 1 || (length == 2 && isLower(chars_[from + 1].cp));
    }

    // Only a charge or a state mark, no formula before it.
    ParseError nothingBefore() const
    {
        const std::string what = parsed_.charge != 0 ? "der Ladung " : "der Zustandsangabe ";
        return fail(setAsideFrom_,
            "Vor " + what + quote(setAsideFrom_, setAsideTo_) + place(position(setAsideFrom_))
                + " fehlt eine Formel");
    }

    // A number before a formula of one part counts formula units: it stays
    // out of the molar mass and goes into a note.
    void setAsideCoefficient()
    {
        for (const int z : parsed_.order) {
            std::int64_t &n = parsed_.milli[static_cast<std::size_t>(z)];
            n = n * kMilli / multiplier_;
            if (n > kMaxMilli)
                throw tooManyAtoms(
                    z, static_cast<std::size_t>(parsed_.firstPosition[static_cast<std::size_t>(z)] - 1));
        }
        parsed_.coefficient = multiplier_;
        parsed_.coefficientText = multiplierText_;
        parsed_.formula.erase(0, multiplierText_.size());
    }

    std::string_view input_;
    std::vector<Char> chars_;
    std::vector<Frame> frames_;
    // The end of the formula proper: the input without a charge or state mark.
    std::size_t end_;
    std::size_t depth_ = 0;
    std::size_t i_ = 0;
    int parts_ = 0;
    std::size_t partStart_ = 0;
    std::int64_t multiplier_ = kMilli;
    std::size_t multiplierEnd_ = 0;
    std::string multiplierText_;
    int isotopeSymbol_ = -1; // the symbol after a leading mass number ("13C")
    // What was set aside at the end, for a message when nothing is left before it.
    std::size_t setAsideFrom_ = 0;
    std::size_t setAsideTo_ = 0;
    Parsed parsed_;
};

std::string chargeText(int charge)
{
    return std::to_string(std::abs(charge)) + (charge > 0 ? "+" : "−");
}

std::string stateNote(const std::string &state)
{
    const std::string_view meaning = state == "s" ? "fest"
        : state == "l"                            ? "flüssig"
        : state == "g"                            ? "gasförmig"
                                                  : "in Wasser gelöst";
    return "Die Zustandsangabe „(" + state + ")“ (" + std::string(meaning)
        + ") ändert die molare Masse nicht.";
}

// The notes on what the reader set aside, in the order of the input.
void addNotes(const Parsed &parsed, MolarMassResult &result)
{
    if (parsed.coefficient != kMilli) {
        const std::string &n = parsed.coefficientText;
        const double units = static_cast<double>(parsed.coefficient) / static_cast<double>(kMilli);
        result.notes.push_back("Die " + n + " vor " + result.formula
            + " zählt Formeleinheiten wie in einer Reaktionsgleichung; die molare Masse gilt je "
              "Formeleinheit: "
            + n + "\u00A0mol " + result.formula + " wiegen "
            + formatMass(massOfAmount(units, shownMolarMass(result.molarMass)), units) + "\u00A0g.");
    }
    if (parsed.charge != 0)
        result.notes.push_back("Die Ladung " + chargeText(parsed.charge)
            + " bleibt unberücksichtigt: ein Elektron hat nur 0,00055 g/mol.");
    if (!parsed.state.empty())
        result.notes.push_back(stateNote(parsed.state));
}

std::variant<MolarMassError, MolarMassResult> evaluate(const Parsed &parsed)
{
    MolarMassResult result;
    result.formula = parsed.formula;
    for (const int z : parsed.order) {
        const auto zi = static_cast<std::size_t>(z);
        const Species &s = species()[zi];
        if (!std::isfinite(s.mass) || s.mass <= 0)
            return MolarMassError {"Für " + speciesLabel(z) + place(parsed.firstPosition[zi])
                    + " kennt die Elementtabelle keine Atommasse",
                parsed.firstPosition[zi]};
        CompositionRow row;
        row.symbol = s.symbol;
        row.name = s.name;
        row.atoms = static_cast<double>(parsed.milli[zi]) / static_cast<double>(kMilli);
        row.mass = row.atoms * s.mass;
        row.massNumber = s.massNumber;
        result.molarMass += row.mass;
        result.usesMassNumber = result.usesMassNumber || s.massNumber;
        result.composition.push_back(std::move(row));
    }
    for (CompositionRow &row : result.composition)
        row.percent = row.mass / result.molarMass * 100.0;
    addNotes(parsed, result);
    return result;
}

std::variant<MolarMassError, MolarMassResult> evaluateFormula(FormulaReader &reader)
{
    try {
        return evaluate(reader.read());
    } catch (const ParseError &e) {
        return e.error;
    }
}

// Blanks at the ends dropped, runs of blanks inside made one space, so that
// "phosphorige  Säure " finds "phosphorige Säure".
std::string normalisedName(std::string_view s)
{
    std::string out;
    bool gap = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool nbsp = s.substr(i, 2) == "\u00A0";
        if (isAsciiBlank(s[i]) || nbsp) {
            gap = true;
            i += nbsp ? 1 : 0;
            continue;
        }
        if (gap && !out.empty())
            out += ' ';
        gap = false;
        out += s[i];
    }
    return out;
}

// Lower case for ASCII and the German capitals with umlaut (UTF-8 "Ä" is
// C3 84, "ä" C3 A4).
std::string folded(std::string s)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        char &c = s[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < s.size()) {
            auto &next = reinterpret_cast<unsigned char &>(s[i + 1]);
            if (next == 0x84 || next == 0x96 || next == 0x9C)
                next = static_cast<unsigned char>(next + 0x20);
            ++i;
        }
    }
    return s;
}

struct NameKey {
    std::string name; // normalised
    std::string foldedName;
    const CompoundRecord *record;
};

// Every compound under its full name and the names it carries inside:
// "Benzol(Benzen)" also as "Benzol" and "Benzen", "Acetamid, Essigsäureamid"
// as either. A bracket holding an oxidation number, as in "Blei(II)-oxid" or
// "Eisen(II,III)-oxid", is part of the name.
std::vector<NameKey> buildNameKeys()
{
    static const CompoundTable table;
    std::vector<NameKey> keys;
    const auto addKey = [&](std::string_view name, const CompoundRecord *r) {
        std::string n = normalisedName(name);
        if (!n.empty())
            keys.push_back({n, folded(n), r});
    };
    for (int slot = 1; slot <= kCompoundSlots; ++slot) {
        const CompoundRecord &r = table.slot(slot);
        if (!isFilled(r))
            continue;
        const std::string_view name = r.name;
        addKey(name, &r);
        const std::size_t open = name.rfind('(');
        if (!name.empty() && name.back() == ')' && open != std::string_view::npos) {
            const std::string_view inner = name.substr(open + 1, name.size() - open - 2);
            if (std::any_of(inner.begin(), inner.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
                addKey(name.substr(0, open), &r);
                addKey(inner, &r);
            }
        }
        if (name.find(", ") == std::string_view::npos)
            continue;
        for (std::size_t from = 0;;) {
            const std::size_t comma = name.find(", ", from);
            addKey(name.substr(from, comma == std::string_view::npos ? comma : comma - from), &r);
            if (comma == std::string_view::npos)
                break;
            from = comma + 2;
        }
    }
    return keys;
}

const CompoundRecord *findCompound(std::string_view input, bool ignoreCase)
{
    static const std::vector<NameKey> keys = buildNameKeys();
    // No name is long; a long input need not be copied and compared.
    if (input.size() > 200)
        return nullptr;
    const std::string name = normalisedName(input);
    const std::string key = ignoreCase ? folded(name) : name;
    for (const NameKey &k : keys) {
        if ((ignoreCase ? k.foldedName : k.name) == key)
            return k.record;
    }
    return nullptr;
}

MolarMassAnswer compoundAnswer(const CompoundRecord &record)
{
    FormulaReader reader(record.formula);
    auto answer = evaluateFormula(reader);
    if (auto *result = std::get_if<MolarMassResult>(&answer)) {
        result->compoundName = record.name;
        return std::move(*result);
    }
    return std::get<MolarMassError>(answer);
}

std::string withComma(std::string s)
{
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return {};
    std::array<char, 400> buffer {};
    const auto [end, ec] = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    if (ec != std::errc {})
        return {};
    return withComma(std::string(buffer.data(), end));
}

bool positiveFinite(double value)
{
    return std::isfinite(value) && value > 0;
}

} // namespace

MolarMassAnswer calculateMolarMass(std::string_view input)
{
    FormulaReader reader(input);
    if (reader.blank())
        return MolarMassEmpty {};
    if (reader.length() > static_cast<std::size_t>(kMaxFormulaLength))
        return MolarMassError {"Die Eingabe ist zu lang: " + std::to_string(reader.length())
                + " Zeichen, vorgesehen sind höchstens 100 000; zu viel ist alles ab Stelle "
                + std::to_string(kMaxFormulaLength + 1),
            kMaxFormulaLength + 1};
    if (const CompoundRecord *r = findCompound(input, false))
        return compoundAnswer(*r);
    auto answer = evaluateFormula(reader);
    if (auto *result = std::get_if<MolarMassResult>(&answer))
        return std::move(*result);
    if (const CompoundRecord *r = findCompound(input, true))
        return compoundAnswer(*r);
    // A name with a state mark: "Ethanol (l)".
    if (!reader.state().empty()) {
        const std::string_view name = reader.withoutSetAside();
        const CompoundRecord *r = findCompound(name, false);
        if (!r)
            r = findCompound(name, true);
        if (r) {
            MolarMassAnswer named = compoundAnswer(*r);
            if (auto *result = std::get_if<MolarMassResult>(&named))
                result->notes.push_back(stateNote(reader.state()));
            return named;
        }
    }
    return std::get<MolarMassError>(answer);
}

std::string formatMolarMass(double gramsPerMole)
{
    return fixed(gramsPerMole, 2);
}

std::string formatPercent(double percent)
{
    return fixed(percent, 1);
}

std::string formatAtomCount(double atoms)
{
    std::string s = fixed(atoms, kMaxDecimals);
    if (s.find(',') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == ',')
            s.pop_back();
    }
    return s;
}

namespace {

// `value` rounded to `digits` significant digits, as "1,71*10^-5" below
// 10^`least` and from 10^`most` on, else in plain figures.
std::string significant(double value, int digits, int least, int most)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0";
    // The scientific form rounds once; both notations are written from its
    // digits and exponent, so 9,996 to three digits becomes "10,0".
    std::array<char, 64> buffer {};
    const auto [end, ec] = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, digits - 1);
    if (ec != std::errc {})
        return {};
    const std::string scientific(buffer.data(), end);
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0),
        scientific.data() + scientific.size(), exponent);
    const std::string mantissa = scientific.substr(0, e);
    if (exponent < least || exponent >= most)
        return withComma(mantissa) + "*10^" + std::to_string(exponent);
    if (exponent < digits - 1)
        return fixed(value, digits - 1 - exponent);
    std::string figures;
    for (const char c : mantissa) {
        if (c != '.')
            figures += c;
    }
    return figures + std::string(static_cast<std::size_t>(exponent - (digits - 1)), '0');
}

} // namespace

std::string formatAmount(double value)
{
    return significant(value, 3, -3, 4);
}

std::string formatMass(double grams, double moles)
{
    if (!std::isfinite(grams) || !std::isfinite(moles))
        return {};
    if (grams == 0)
        return "0";
    if (moles <= 0)
        return {};
    // The molar mass is good to its second decimal; n mol carry that to the
    // decimal n·0,01 falls on: 2 mol to the second, 10 mol to the first.
    const int decimals = 2 - static_cast<int>(std::floor(std::log10(moles) + 1e-9));
    const int digits = static_cast<int>(std::floor(std::log10(grams))) + 1 + decimals;
    return significant(grams, std::clamp(digits, 1, 15), -3, 6);
}

std::string formatResultLine(const MolarMassResult &result)
{
    std::string line
        = result.compoundName.empty() ? result.formula : result.compoundName + " (" + result.formula + ")";
    line += ": " + formatMolarMass(result.molarMass) + " g*mol^-1";
    if (result.usesMassNumber)
        line += " (mit Massenzahl)";
    return line;
}

double amountOfSubstance(double grams, double gramsPerMole)
{
    return positiveFinite(gramsPerMole) ? grams / gramsPerMole : std::numeric_limits<double>::quiet_NaN();
}

double massOfAmount(double moles, double gramsPerMole)
{
    return positiveFinite(gramsPerMole) ? moles * gramsPerMole : std::numeric_limits<double>::quiet_NaN();
}

double shownMolarMass(double gramsPerMole)
{
    return std::round(gramsPerMole * 100.0) / 100.0;
}

std::optional<double> parseDecimal(std::string_view text)
{
    return readDecimal(text);
}

} // namespace kemora
