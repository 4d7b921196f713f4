// The program's pictures are SVG drawings compiled in as resources; they are
// rendered at the device pixel ratio of the screen, so they stay sharp. Where
// the build has no Qt SVG (the Windows build), it renders each drawing to PNG
// at its own size and at twice that ("name.png", "name@2x.png"), the
// resources end in ".png" instead (KEMORA_PICTURE_SUFFIX, set by CMake), and
// pictures_png.cpp scales those.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kemora::forms {

namespace picture {
inline constexpr const char *splashLogo = ":/splash_logo" KEMORA_PICTURE_SUFFIX;
inline constexpr const char *splashMolecules = ":/splash_molecules" KEMORA_PICTURE_SUFFIX;
inline constexpr const char *title = ":/title" KEMORA_PICTURE_SUFFIX;
inline constexpr const char *mainIcon = ":/icon_main" KEMORA_PICTURE_SUFFIX;
inline constexpr const char *waterIcon = ":/icon_water" KEMORA_PICTURE_SUFFIX;
inline constexpr const char *helpIcon = ":/icon_help" KEMORA_PICTURE_SUFFIX;
inline constexpr const char *aboutIcon = ":/icon_about" KEMORA_PICTURE_SUFFIX;
// The same drawing on a square view box, for the window icon.
inline constexpr const char *aboutIconSquare = ":/icon_about_square" KEMORA_PICTURE_SUFFIX;
inline constexpr const char *elementIcon = ":/icon_element" KEMORA_PICTURE_SUFFIX;
// The hazard pictogram GHS0n, n from 1 to 9.
inline QString ghsPictogram(int n)
{
    return QStringLiteral(":/ghs0%1" KEMORA_PICTURE_SUFFIX).arg(n);
}
} // namespace picture

// The size the picture is drawn at, in device-independent pixels.
QSize pictureSize(const QString &resource);

// The picture rendered to `size` device-independent pixels.
QPixmap picturePixmap(const QString &resource, QSize size, qreal devicePixelRatio);

// A window icon from a square picture, drawn by Qt's SVG icon engine at
// whatever size and pixel ratio it is shown (or scaled from the PNG renderings).
QIcon pictureIcon(const QString &resource);

// The icon of `resource`, made by `make` the first time it is asked for and
// kept for the whole run: the icon engine keeps the sizes it has drawn, so a
// window opened anew does not render its icon again. The icons go with the
// application object, not in the static clean-up after it.
QIcon cachedIcon(const QString &resource, QIcon (*make)(const QString &resource));

} // namespace kemora::forms
