// The program's pictures are SVG drawings compiled in as resources; they are
// rendered at the device pixel ratio of the screen, so they stay sharp.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kemora::forms {

namespace picture {
inline constexpr const char *splashLogo = ":/splash_logo.svg";
inline constexpr const char *splashMolecules = ":/splash_molecules.svg";
inline constexpr const char *title = ":/title.svg";
inline constexpr const char *mainIcon = ":/icon_main.svg";
inline constexpr const char *waterIcon = ":/icon_water.svg";
inline constexpr const char *helpIcon = ":/icon_help.svg";
inline constexpr const char *aboutIcon = ":/icon_about.svg";
// The same drawing on a square view box, for the window icon.
inline constexpr const char *aboutIconSquare = ":/icon_about_square.svg";
inline constexpr const char *elementIcon = ":/icon_element.svg";
} // namespace picture

// The picture rendered to `size` device-independent pixels.
QPixmap picturePixmap(const QString &resource, QSize size, qreal devicePixelRatio);

// A window icon from a square picture, drawn by Qt's SVG icon engine at
// whatever size and pixel ratio it is shown.
QIcon pictureIcon(const QString &resource);

} // namespace kemora::forms
