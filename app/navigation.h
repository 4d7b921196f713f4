// The program-wide window references and the one rule for opening and closing
// windows. Every window class has one reference, empty at start. Opening a
// window creates it if its reference is empty, then shows it modally (which
// loads it anew). A window's close button unloads it and empties its
// reference; the close box only unloads it. Windows never open each other:
// they ask, and this unit opens.
#pragma once

#include "forms/Ele.h"
#include "forms/Hilfe.h"
#include "forms/S_saetze.h"
#include "forms/frmAbout.h"
#include "forms/frmSplash.h"
#include "forms/lexikon.h"
#include "forms/mainForm.h"
#include "forms/r_saetze.h"
#include "forms/spannung.h"
#include "forms/verbauswahl.h"

#include <memory>

namespace kemora::app {

struct WindowReferences {
    std::unique_ptr<forms::FrmSplash> frmSplash;
    std::unique_ptr<forms::MainForm> mainForm;
    std::unique_ptr<forms::EleForm> Ele;
    std::unique_ptr<forms::Verbauswahl> verbauswahl;
    std::unique_ptr<forms::Lexikon> lexikon;
    std::unique_ptr<forms::HilfeForm> Hilfe;
    std::unique_ptr<forms::SSaetze> S_saetze;
    std::unique_ptr<forms::RSaetze> r_saetze;
    std::unique_ptr<forms::Spannung> spannung;
    std::unique_ptr<forms::FrmAbout> frmAbout;
};

WindowReferences &windows();

// Start-up: creates the splash, runs its load step and shows it.
void startUp();

// The splash's closing routine: unload it, clear its reference, create the
// main window if there is none, and show it modeless.
void closeSplash();

// Opens a secondary window by the rule above; returns at once, the window
// being modal.
void open(forms::Window window);

// The secondary window that is open at the moment, or nullptr.
forms::FormWindow *openSecondaryWindow();

// Drops every window; the program's end (and the tests' clean-up).
void closeAll();

} // namespace kemora::app
