// The hazard statements (H, and the EU's own EUH) and the precautionary
// statements (P) that have stood on labels in the EU since the R- and
// S-phrases went out of use: code, German text as shown, and the group the
// regulation files them under. The wording and its few editorial rules are
// described at the head of data/h_statements.tsv.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kemora {

// An enum rather than the heading text: a row cannot name a group that does
// not exist, order is comparable, and the heading is written once in
// ghsGroupName() instead of on every row.
enum class GhsGroup {
    // H statements, by the first digit of the code, then the EU's own.
    Physical,
    Health,
    Environmental,
    EuSupplement,
    // P statements, by the first digit of the code.
    General,
    Prevention,
    Response,
    Storage,
    Disposal,
};

struct GhsStatement {
    std::string_view code; // "H318", "EUH014", "P303+P361+P353"
    std::string_view text; // German, as a user reads it (see data/h_statements.tsv)
    GhsGroup group;
    // No longer a valid EU statement; kept so that an older label can still
    // be read, and only ever shown with kWithdrawnMark.
    bool withdrawn = false;
};

// The heading of a group, e.g. "Gesundheitsgefahren".
std::string_view ghsGroupName(GhsGroup group);

inline constexpr std::string_view kWithdrawnMark = "nicht mehr gültig";

// What a screen reader says for an entry: "H318: Verursacht schwere
// Augenschäden."; a withdrawn one says so after its code.
std::string spokenStatement(const GhsStatement &statement);

// The row that typing a code jumps to: the first whose code begins with what
// was typed, with or without its letters ("H3" and "3" find H300, "318"
// H318, "EUH0" EUH014, "301+310" P301+P310). A combination is found by the
// code it starts with. Letters match in either case, but a row whose code
// matches in the typed case comes first (H360Fd before H360FD for "H360Fd").
// Blanks are ignored, so "P301 + P310" as the regulation prints it also
// works. Nothing typed, or no such code: std::nullopt.
std::optional<std::size_t> findStatement(std::span<const GhsStatement> list, std::string_view typed);

} // namespace kemora

// The tables themselves, made from data/h_statements.tsv and
// data/p_statements.tsv at build time: kHStatements and kPStatements, the
// valid statements by code as the annexes number them, each combination
// right after the single statement it begins with; kWithdrawnHStatements and
// kWithdrawnPStatements, the withdrawn or annulled ones in their former
// order.
#include "data/ghs_statement_table.h" // IWYU pragma: export
