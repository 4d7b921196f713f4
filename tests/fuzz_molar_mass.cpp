// libFuzzer entry for the formula reader: any bytes go in; a crash, a report
// of a sanitizer or a broken promise of the answer stops the run. Built only
// by clang with the sanitizers (the preset "fuzz", run by
// scripts/ci_sanitize.sh); the seeded random run in tst_molar_mass covers the
// same promises in every build.
#include "data/molar_mass.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool promise)
{
    if (!promise)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const kemora::MolarMassAnswer answer = kemora::calculateMolarMass(input);
    if (const auto *e = std::get_if<kemora::MolarMassError>(&answer)) {
        // Positions count characters, never more than the bytes.
        require(e->position >= 1 && static_cast<std::size_t>(e->position) <= size);
        require(e->message.find("telle " + std::to_string(e->position)) != std::string::npos);
    } else if (const auto *r = std::get_if<kemora::MolarMassResult>(&answer)) {
        require(std::isfinite(r->molarMass) && r->molarMass > 0 && !r->composition.empty());
        const kemora::MolarMassAnswer again = kemora::calculateMolarMass(r->formula);
        const auto *same = std::get_if<kemora::MolarMassResult>(&again);
        require(same && same->formula == r->formula
            && std::abs(same->molarMass - r->molarMass) <= r->molarMass * 1e-12);
    }
    return 0;
}
