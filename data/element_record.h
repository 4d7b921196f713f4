// The element record: fourteen display texts per element. Every value is
// shown exactly as stored; nothing in the program parses or converts it.
#pragma once

#include <array>
#include <string_view>

namespace kemora {

inline constexpr int kElementCount = 118;

// The compiled-in constants are split into the values (fields 1 to 9) and
// the description parts (fields 10 to 14), indexed by atomic number - 1.
struct ElementValues {
    std::string_view name;
    std::string_view smbo;
    std::string_view ordzahl;
    std::string_view atommasse;
    std::string_view dicht;
    std::string_view schmelzpunkt;
    std::string_view siedepunkt;
    std::string_view elek;
    std::string_view konfig;

    friend bool operator==(const ElementValues &, const ElementValues &) = default;
};

struct ElementText {
    std::string_view beschr1;
    std::string_view beschr2;
    std::string_view beschr3;
    std::string_view beschr4;
    std::string_view beschr5;

    friend bool operator==(const ElementText &, const ElementText &) = default;
};

// The element record: fields 1 to 9 (the values), then 10 to 14 (the
// description parts), fourteen texts in all.
struct ElementRecord : ElementValues, ElementText {
    friend bool operator==(const ElementRecord &, const ElementRecord &) = default;
};

extern const std::array<ElementValues, kElementCount> kElementValues;
// Descriptions of elements 1-52 and 53-118.
extern const std::array<ElementText, 52> kElementTexts001to052;
extern const std::array<ElementText, 66> kElementTexts053to118;

// The element table, filled once at start-up by FillElementTable and
// read-only afterwards. Index = atomic number - 1.
const std::array<ElementRecord, kElementCount> &elementTable();
// The record of atomic number z (1..118).
const ElementRecord &elementRecord(int z);
void FillElementTable();

// The element chosen last on the periodic table; empty until the first click.
extern ElementRecord current_element;

} // namespace kemora
