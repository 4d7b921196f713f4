// What differs between the systems Kemora is built for, each in a unit of its
// own (platform_posix.cpp, platform_windows.cpp; CMake picks one): the
// typefaces of the windows, and the check for a display with its one-line
// advice (displayAvailable() and reportMissingDisplayCleanly(), declared in
// application.h).
#pragma once

namespace kemora::app {

// The windows name the typefaces of their design, MS Sans Serif, Arial and
// Times New Roman. Windows has them; elsewhere they are mapped to the
// metric-compatible families installed with the program.
void mapDesignFonts();

} // namespace kemora::app
