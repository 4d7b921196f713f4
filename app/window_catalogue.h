// The catalogue of the secondary windows: for each, everything that describes
// it (name, title, size, frame, icon, placement, control table) and how a
// user opens it. The open/close rule, the tests, the benchmark and the
// golden pictures all read it. A new window is a Window enumerator, one entry
// here, its form, and its command in the main menu's table; the catalogue
// check below finds any of them missing.
#pragma once

#include "forms/form_window.h"
#include "forms/mainForm.h"
#include "forms/window_id.h"

#include <QStringList>

#include <array>
#include <span>

namespace kemora::app {

using forms::kWindowCount;
using forms::Window;

// How a user opens a window: by its command in the main menu, or by an
// element button of the periodic table.
enum class OpenedBy { Menu, ElementButton };

struct WindowEntry {
    Window window;
    forms::WindowDescription description;
    OpenedBy openedBy;
    forms::FormWindow *(*create)(const forms::WindowDescription &description, QWidget *owner);
};

using WindowCatalogue = std::array<WindowEntry, kWindowCount>;

// Indexed by Window.
const WindowCatalogue &catalogue();
const WindowEntry &entry(Window window);

// The menu command that opens a window, or nullptr for a window that the
// element buttons open.
const forms::MenuItem *menuCommand(Window window);

// Everything wrong between a catalogue and a menu: an entry out of its
// place, a window without its menu command (or with two), a command for a
// window the menu may not open, an entry in a menu listed nowhere before it,
// a control table without exactly one close button. Empty when all is well.
QStringList catalogueFaults(std::span<const WindowEntry> windows, std::span<const forms::MenuItem> menu);

// The program's own catalogue and menu checked once at start-up: a fault
// ends the program, naming it.
void verifyCatalogue();

} // namespace kemora::app
