#include "app/application.h"

#include "app/navigation.h"
#include "app/platform.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QTranslator>

namespace kemora::app {

namespace {

void setUpLookAndFeel()
{
    mapDesignFonts();

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The colours of the windows are part of their design; a fixed palette
    // keeps them readable on dark desktop themes too.
    const QColor face(192, 192, 192);
    QPalette pal;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Window, face);
        pal.setColor(group, QPalette::Button, face);
        pal.setColor(group, QPalette::Base, Qt::white);
        pal.setColor(group, QPalette::AlternateBase, QColor(240, 240, 240));
        pal.setColor(group, QPalette::WindowText, Qt::black);
        pal.setColor(group, QPalette::Text, Qt::black);
        pal.setColor(group, QPalette::ButtonText, Qt::black);
        pal.setColor(group, QPalette::Light, Qt::white);
        pal.setColor(group, QPalette::Midlight, QColor(223, 223, 223));
        pal.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        pal.setColor(group, QPalette::Dark, QColor(128, 128, 128));
        pal.setColor(group, QPalette::Shadow, Qt::black);
        pal.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        pal.setColor(group, QPalette::HighlightedText, Qt::white);
        pal.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        pal.setColor(group, QPalette::ToolTipText, Qt::black);
        pal.setColor(group, QPalette::PlaceholderText, QColor(128, 128, 128));
        pal.setColor(group, QPalette::Link, QColor(0, 0, 255));
        pal.setColor(group, QPalette::BrightText, Qt::white);
    }
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    QApplication::setPalette(pal);

    // With a palette of the application's own, every control built anew adds
    // its style pixmaps to Qt's pixmap cache under new keys, and Qt 6.4 lets
    // that memory grow with each window opened; the windows draw as fast
    // without the cache.
    QPixmapCache::setCacheLimit(0);

    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8);
    QApplication::setFont(font);
}

} // namespace

void setUpApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("kemora"));
    // Window titles are the windows' own, without the program's name appended.
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("kemora"));
    setUpLookAndFeel();
    // Qt's own texts (the context menus of text fields, the scroll bars' menu,
    // key names in shortcuts) from Qt's German translation, compiled in.
    auto *qtTexts = new QTranslator(&app);
    if (qtTexts->load(QStringLiteral(":/i18n/qtbase_de.qm")))
        QApplication::installTranslator(qtTexts);
}

int run(int &argc, char **argv, const RunHooks &hooks)
{
    const auto step = [&](const char *name) {
        if (hooks.stepDone)
            hooks.stepDone(name);
    };
    if (!displayAvailable())
        return 1;
    reportMissingDisplayCleanly();
    step("display");
    const std::unique_ptr<QApplication> app = hooks.makeApplication
        ? hooks.makeApplication(argc, argv)
        : std::make_unique<QApplication>(argc, argv);
    step("application");
    setUpApplication(*app);
    step("application set up");
    startUp();
    step("splash shown");
    const int result = hooks.exec ? hooks.exec(*app) : QApplication::exec();
    closeAll();
    return result;
}

} // namespace kemora::app
