// The application's set-up, shared by the program, its tests, the benchmarks
// and the screenshot tool, and the checks for a display before it starts.
#pragma once

class QApplication;

namespace kemora::app {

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
