// The secondary windows by name. The program's window catalogue is indexed by
// it and sized from Count; the main menu's table names, by this type, the
// window each of its commands opens.
#pragma once

#include <cstddef>

namespace kemora::forms {

// Opened modally over the main window, one at a time. Count is no window:
// it is their number, and a new window goes before it.
enum class Window {
    Ele,
    verbauswahl,
    lexikon,
    Hilfe,
    S_saetze,
    r_saetze,
    spannung,
    frmAbout,
    h_saetze,
    p_saetze,
    molmasse,
    Count
};

inline constexpr std::size_t kWindowCount = static_cast<std::size_t>(Window::Count);

} // namespace kemora::forms
