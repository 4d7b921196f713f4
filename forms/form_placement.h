// Where top-level windows go: their frames, centred or kept on the screen.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace kemora::forms {

// The frame around a top-level window's client area. Before a window is first
// shown the window system has not told it yet; the frame of a window on the
// screen (the owner's, as a rule) stands in for it.
QMargins frameMargins(const QWidget *window);
// Where a top-level window's frame lies, or will lie once it is shown.
QRect expectedFrame(const QWidget *window);

// Moves a top-level window so that its frame is centred on the available area
// of its screen, and never off it.
void centreOnScreen(QWidget *window);
// The size of the client area that lets a top-level window's frame fit the
// available area of its screen, no larger than `client`.
QSize sizeWithinScreen(const QWidget *window, QSize client);

// Moves a top-level window as little as needed to bring its frame inside the
// available area of its screen (its top-left corner first, if it is larger).
void keepOnScreen(QWidget *window);

} // namespace kemora::forms
