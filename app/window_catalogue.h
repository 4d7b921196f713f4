// The catalogue of the secondary windows: for each, everything that describes
// it (name, title, size, frame, icon, placement, control table, close button)
// and the menu command that opens it. The open/close rule, the tests, the
// benchmark and the screenshot tool all read it; a new window is one entry
// here plus its form.
#pragma once

#include "forms/form_window.h"

#include <array>
#include <string_view>

namespace kemora::app {

// The secondary windows, opened modally over the main window one at a time.
enum class Window { Ele, verbauswahl, lexikon, Hilfe, S_saetze, r_saetze, spannung, frmAbout };
inline constexpr int kWindowCount = 8;

struct WindowEntry {
    Window window;
    forms::WindowDescription description;
    // The objectName of the menu command that opens the window; empty for
    // the element window, which the element buttons open.
    std::string_view menuCommand;
    forms::FormWindow *(*create)(const forms::WindowDescription &description, QWidget *owner);
};

using WindowCatalogue = std::array<WindowEntry, kWindowCount>;

// Indexed by Window.
const WindowCatalogue &catalogue();
const WindowEntry &entry(Window window);
// The entry whose menu command has this objectName, or nullptr.
const WindowEntry *entryForCommand(std::string_view command);

} // namespace kemora::app
