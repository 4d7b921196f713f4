// The compound record: twelve display texts per compound. "-" in fields 1-10
// means "no value"; the compound window hides such a row with its caption.
#pragma once

#include <array>
#include <string_view>

namespace kemora {

struct CompoundRecord {
    std::string_view name;
    std::string_view state;
    std::string_view formula;
    std::string_view density;
    std::string_view molar_mass;
    std::string_view melting_point;
    std::string_view boiling_point;
    std::string_view enthalpy_of_formation;
    std::string_view entropy;
    std::string_view free_enthalpy_of_formation;
    std::string_view text1;
    std::string_view text2;
};

// A filled slot: the lists show each compound by its name and its formula.
constexpr bool isFilled(const CompoundRecord &r)
{
    return !r.name.empty() && !r.formula.empty();
}

// Compounds put into the lists, and slots a search runs over.
inline constexpr int kCompoundCount = 371;
inline constexpr int kCompoundSlots = 374;

// The compiled-in constants in slot order: slots 1-118 (inorganic, full
// values), 119-182 (organic, full values), 183-371 (name, formula, molar mass
// and temperatures only).
extern const std::array<CompoundRecord, 118> kCompounds001to118;
extern const std::array<CompoundRecord, 64> kCompounds119to182;
extern const std::array<CompoundRecord, 189> kCompounds183to371;

} // namespace kemora
