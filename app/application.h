// Look and feel shared by the program and its tests: the Fusion style with a
// fixed classic light palette, and the fonts of the design mapped to the
// metric-compatible families installed with the program.
#pragma once

class QApplication;

namespace kemora::app {

void setUpLookAndFeel(QApplication &app);

// True when a display can be reached (or Qt is told to use a platform that
// needs none); otherwise prints one line saying how to run Kemora and the
// program should end.
bool displayAvailable();

} // namespace kemora::app
