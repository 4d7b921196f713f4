// The application's set-up, shared by the program, its tests and the
// benchmarks; the run of the program from start to end, shared by main() and
// the start-up benchmark; the checks for a display before it starts.
#pragma once

#include <functional>
#include <memory>

class QApplication;

namespace kemora::app {

// What a caller of run() other than main() (the start-up benchmark) does
// differently; every hook may be left empty.
struct RunHooks {
    // Makes the application object; by default a plain QApplication.
    std::function<std::unique_ptr<QApplication>(int &argc, char **argv)> makeApplication;
    // Told each step of the start-up by name once it is done: "display",
    // "application", "application set up", "splash shown".
    std::function<void(const char *step)> stepDone;
    // Runs the program once the splash is up; by default the event loop.
    std::function<int(QApplication &app)> exec;
};

// The program from start to end: a missing display ends it with one line of
// advice, the application is set up, the splash starts it, and every window
// is dropped before the application object goes. Returns the exit code.
int run(int &argc, char **argv, const RunHooks &hooks = {});

// Everything the program sets on its application object before the first
// window: its names for the desktop, the Fusion style with a fixed classic
// light palette, the fonts of the design mapped to the metric-compatible
// families installed with the program, and Qt's own texts (the context menus
// of the text boxes and scroll bars) in German.
void setUpApplication(QApplication &app);

// True when a display can be reached (or Qt is told to use a platform that
// needs none); otherwise prints one line saying how to run Kemora and the
// program should end.
bool displayAvailable();

// From here on, a display that cannot be opened ends the program with the same
// one-line message and exit code 1 instead of an abort with a core dump.
void reportMissingDisplayCleanly();

} // namespace kemora::app
