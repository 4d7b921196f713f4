// Look and feel shared by the program and its tests: the Fusion style with a
// fixed classic light palette, and the fonts of the design mapped to the
// metric-compatible families installed with the program.
#pragma once

class QApplication;

namespace kemora::app {

void setUpLookAndFeel(QApplication &app);

// Qt's own texts (context menus of the text boxes) in German, as the rest
// of the program; quietly English where the translations are not installed.
void loadGermanQtTexts(QApplication &app);

// True when a display can be reached (or Qt is told to use a platform that
// needs none); otherwise prints one line saying how to run Kemora and the
// program should end.
bool displayAvailable();

// From here on, a display that cannot be opened ends the program with the same
// one-line message and exit code 1 instead of an abort with a core dump.
void reportMissingDisplayCleanly();

} // namespace kemora::app
