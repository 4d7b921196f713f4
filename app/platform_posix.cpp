// Linux and other systems with X11 or Wayland: the design's typefaces mapped
// to the Liberation families of the same metrics, and a clean message when no
// display can be reached.
#include "app/application.h"
#include "app/platform.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace kemora::app {

void mapDesignFonts()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

namespace {

constexpr const char *kNoDisplay = "Kemora: keine Anzeige gefunden (DISPLAY ist nicht gesetzt oder nicht "
                                   "erreichbar). Ohne Bildschirm starten mit: xvfb-run -a kemora\n";

QtMessageHandler previousHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg
        && (message.contains(QLatin1String("could not connect to display"))
            || message.contains(QLatin1String("no Qt platform plugin could be initialized")))) {
        std::fputs(kNoDisplay, stderr);
        std::_Exit(1);
    }
    if (type != QtFatalMsg
        && (message.contains(QLatin1String("could not connect to display"))
            || message.contains(QLatin1String("Could not load the Qt platform plugin"))))
        return; // followed by the fatal message above
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void reportMissingDisplayCleanly()
{
    previousHandler = qInstallMessageHandler(messageHandler);
}

bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    std::fputs(kNoDisplay, stderr);
    return false;
}

} // namespace kemora::app
