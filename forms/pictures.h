// The program's pictures are SVG drawings compiled in as resources; they are
// rendered at the device pixel ratio of the screen, so they stay sharp.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kemora::forms {

namespace picture {
inline const QString splashLogo = QStringLiteral(":/splash_logo.svg");
inline const QString splashMolecules = QStringLiteral(":/splash_molecules.svg");
inline const QString title = QStringLiteral(":/title.svg");
inline const QString mainIcon = QStringLiteral(":/icon_main.svg");
inline const QString waterIcon = QStringLiteral(":/icon_water.svg");
inline const QString helpIcon = QStringLiteral(":/icon_help.svg");
inline const QString aboutIcon = QStringLiteral(":/icon_about.svg");
// The same drawing on a square view box, for the window icon.
inline const QString aboutIconSquare = QStringLiteral(":/icon_about_square.svg");
inline const QString elementIcon = QStringLiteral(":/icon_element.svg");
} // namespace picture

// The picture rendered to `size` device-independent pixels.
QPixmap picturePixmap(const QString &resource, QSize size, qreal devicePixelRatio);

// A window icon from a square picture, drawn by Qt's SVG icon engine at
// whatever size and pixel ratio it is shown.
QIcon pictureIcon(const QString &resource);

} // namespace kemora::forms
