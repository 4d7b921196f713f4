// The program-wide window references and the one rule for opening and closing
// windows. Every window has one reference, empty at start. Opening a window
// creates it if its reference is empty, then shows it modally (which loads it
// anew). A window's close button unloads it and, but for About's OK, empties
// its reference; the close box only unloads it. Windows never open each
// other: they ask, and this unit opens.
//
// Each window has one owner, its Qt parent: the main window owns the
// secondary windows, and the program the main window and the splash. The
// references only point at the windows and clear themselves when a window goes.
#pragma once

#include "app/window_catalogue.h"
#include "forms/frmSplash.h"
#include "forms/mainForm.h"

#include <QPointer>

namespace kemora::app {

struct WindowReferences {
    QPointer<forms::SplashForm> frmSplash;
    QPointer<forms::MainForm> mainForm;
    std::array<QPointer<forms::FormWindow>, kWindowCount> secondary;

    QPointer<forms::FormWindow> &operator[](Window window)
    {
        return secondary[static_cast<std::size_t>(window)];
    }
};

WindowReferences &windows();

// Start-up: creates the splash, runs its load step and shows it.
void startUp();

// The splash's closing routine: unload it, clear its reference, create the
// main window if there is none, and show it modeless.
void closeSplash();

// Opens a secondary window by the rule above; returns at once, the window
// being modal.
void open(Window window);

// Opens `window` at one of its records (FormWindow::showRecord). A secondary
// window that is open goes first, as its close button would take it: one
// secondary window at a time.
void openAt(Window window, int record);

// F1 opens the help at the topic that explains the window in use. Over a
// secondary window, that window goes first (as openAt takes it), and once the
// help closes the main window's element button has the focus again; in the
// help, F1 only selects its topic. These give the topic, a slot of the help
// table (data/glossary.h), for a secondary window and for the main window.
int helpTopicOf(Window window);
int mainWindowHelpTopic();
// Opens the help at `topic` by the rule above.
void openHelp(int topic);

// The secondary window that is open at the moment, or nullptr.
forms::FormWindow *openSecondaryWindow();

// Drops every window; the program's end (and the tests' clean-up).
void closeAll();

// A fault of the program found while a window is made (a forms::FormFault:
// a control its code binds but its table lacks, a frame or picture that does
// not exist) never goes through Qt's event loop: the functions above catch
// it and end here. By default the message, which names the window and the
// control, goes to standard error and the program ends with status 70; a test
// puts a handler of its own in place and gets the previous one back.
using FaultHandler = void (*)(const QString &message);
FaultHandler setFaultHandler(FaultHandler handler);
void endWithFault(const QString &message);

} // namespace kemora::app
