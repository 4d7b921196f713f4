// The program's identity: application title and version numbers.
#pragma once

#include <string>
#include <string_view>

namespace kemora {

inline constexpr std::string_view kAppTitle = "Kemora 1.1";
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRevision = 0;

// "Version 1.1.0": the three numbers in plain decimal, joined by dots.
inline std::string versionText()
{
    return "Version " + std::to_string(kVersionMajor) + '.' + std::to_string(kVersionMinor) + '.'
        + std::to_string(kVersionRevision);
}

} // namespace kemora
