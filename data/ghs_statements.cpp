// Looking statements up and saying them.
#include "data/ghs_statements.h"

#include <algorithm>

namespace kemora {

std::string_view ghsGroupName(GhsGroup group)
{
    switch (group) {
    case GhsGroup::Physical:
        return "Physikalische Gefahren";
    case GhsGroup::Health:
        return "Gesundheitsgefahren";
    case GhsGroup::Environmental:
        return "Umweltgefahren";
    case GhsGroup::EuSupplement:
        return "Ergänzende Hinweise der EU (EUH)";
    case GhsGroup::General:
        return "Allgemein";
    case GhsGroup::Prevention:
        return "Prävention";
    case GhsGroup::Response:
        return "Reaktion";
    case GhsGroup::Storage:
        return "Lagerung";
    case GhsGroup::Disposal:
        return "Entsorgung";
    }
    // Reached only by a GhsGroup value outside its enumerators, such as one made by a cast; the
    // caller then gets an empty heading.
    return {};
}

std::string spokenStatement(const GhsStatement &statement)
{
    std::string spoken(statement.code);
    // A withdrawn entry reads "code (nicht mehr gültig): text", so the mark comes before the text.
    if (statement.withdrawn) {
        spoken += " (";
        spoken += kWithdrawnMark;
        spoken += ')';
    }
    spoken += ": ";
    spoken += statement.text;
    return spoken;
}

namespace {

// Codes are ASCII; what is typed may not be, and then simply matches nothing.
bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The code as someone types it who leaves out the letters: the letters before
// each number go, those after it stay ("H300+H310" -> "300+310", "H360Fd" ->
// "360Fd", "EUH201A" -> "201A").
std::string numbersOnly(std::string_view code)
{
    std::string out;
    bool inNumber = false;
    for (const char c : code) {
        // A '+' starts the next code of a combination, so its leading letters are dropped again:
        // "P301+P310" gives "301+310".
        if (c == '+')
            inNumber = false;
        else if (c >= '0' && c <= '9')
            inNumber = true;
        else if (isAsciiLetter(c) && !inNumber)
            continue;
        out += c;
    }
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix, bool ignoreCase)
{
    // Keeps std::equal from reading past the end of text.
    if (prefix.size() > text.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
        [ignoreCase](char a, char b) { return ignoreCase ? asciiLower(a) == asciiLower(b) : a == b; });
}

} // namespace

std::optional<std::size_t> findStatement(std::span<const GhsStatement> list, std::string_view typed)
{
    // Blanks are dropped, so "P301 + P310" becomes "P301+P310".
    std::string key;
    for (const char c : typed)
        if (c != ' ')
            key += c;
    // Empty or blank-only input matches nothing.
    if (key.empty())
        return std::nullopt;
    // The first typed character picks the comparison. A letter compares against the full code. A
    // digit compares against the code with its letters stripped, so "318" meets the "318" of
    // "H318".
    const bool withLetters = isAsciiLetter(key.front());
    // The exact-case pass covers the whole list before any case-insensitive match, so "H360Fd"
    // finds H360Fd even where H360FD comes earlier.
    for (const bool ignoreCase : {false, true}) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The first match in list order wins, so "H3" returns the earliest code that begins
            // with it.
            const std::string_view code = list[i].code;
            if (withLetters ? startsWith(code, key, ignoreCase)
                            : startsWith(numbersOnly(code), key, ignoreCase))
                return i;
        }
    }
    return std::nullopt;
}

} // namespace kemora
