// Renders every Kemora window to a PNG file, for the README and the software
// centres. The windows are reached the way a user reaches them: the start-up
// with its splash, the main window, then each secondary window through the
// program's open rule, with an element, a compound and a glossary term chosen
// where a window shows nothing until something is chosen.
//
//   QT_QPA_PLATFORM=offscreen kemora_screenshots DIRECTORY
//
// QWidget::grab() captures the client area with the menu bar but without the
// desktop's title bar and frame. Set QT_SCALE_FACTOR=2 for high-DPI pictures.
#include "app/application.h"
#include "app/navigation.h"
#include "forms/form_builder.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

using kemora::app::Window;

struct Shot {
    const char *file;
    Window window;
    const char *elementButton = nullptr; // the main window's button that opens it; none: open() directly
    const char *list = nullptr; // a list of the window in which to choose `entry`
    const char *entry = nullptr;
};

// clang-format off
constexpr Shot kShots[] = {
    {.file = "element-carbon.png",          .window = Window::Ele, .elementButton = "c"},
    {.file = "compound-carbon-dioxide.png", .window = Window::verbauswahl, .list = "lb_name", .entry = "Kohlenstoffdioxid"},
    {.file = "glossary-mol.png",            .window = Window::lexikon, .list = "lb_wort", .entry = "Mol"},
    {.file = "help.png",                    .window = Window::Hilfe},
    {.file = "r-phrases.png",               .window = Window::r_saetze},
    {.file = "s-phrases.png",               .window = Window::S_saetze},
    {.file = "electrochemical-series.png",  .window = Window::spannung},
    {.file = "about.png",                   .window = Window::frmAbout},
};
// clang-format on

int failures = 0;

void complain(const QString &message)
{
    std::fprintf(stderr, "kemora_screenshots: %s\n", qPrintable(message));
    ++failures;
}

// Lets pending layouts, paints and deferred deletions happen.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void save(QWidget *window, const QDir &dir, const char *file)
{
    if (!window) {
        complain(QStringLiteral("%1: the window did not open").arg(QLatin1String(file)));
        return;
    }
    settle();
    const QString path = dir.filePath(QLatin1String(file));
    if (!window->grab().save(path, "PNG"))
        complain(QStringLiteral("cannot write %1").arg(path));
}

QWidget *openWindow(const Shot &shot)
{
    using namespace kemora;
    if (shot.elementButton) {
        auto *button = qobject_cast<QPushButton *>(
            forms::findControl(app::windows().mainForm.get(), shot.elementButton, -1));
        if (!button) {
            complain(QStringLiteral("no element button %1").arg(QLatin1String(shot.elementButton)));
            return nullptr;
        }
        button->click();
    } else {
        app::open(shot.window);
    }
    settle();
    forms::FormWindow *window = app::openSecondaryWindow();
    if (window && shot.list) {
        auto *list = qobject_cast<QListWidget *>(forms::findControl(window, shot.list, -1));
        const auto items = list ? list->findItems(QString::fromUtf8(shot.entry), Qt::MatchExactly)
                                : QList<QListWidgetItem *>();
        if (items.isEmpty()) {
            const QString entry = QString::fromUtf8(shot.entry);
            complain(QStringLiteral("%1: no entry \"%2\" in %3")
                         .arg(QLatin1String(shot.file), entry, QLatin1String(shot.list)));
        } else {
            list->scrollToItem(items.front(), QAbstractItemView::PositionAtCenter);
            list->setCurrentItem(items.front());
        }
    }
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: QT_QPA_PLATFORM=offscreen kemora_screenshots DIRECTORY\n", stderr);
        return 2;
    }
    if (!kemora::app::displayAvailable())
        return 1;
    QApplication app(argc, argv);
    kemora::app::setUpApplication(app);

    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        complain(QStringLiteral("cannot create %1").arg(dir.path()));
        return 1;
    }

    kemora::app::startUp();
    save(kemora::app::windows().frmSplash.get(), dir, "splash.png");
    kemora::app::closeSplash();
    settle();
    save(kemora::app::windows().mainForm.get(), dir, "main-window.png");

    // Every window of the catalogue has its picture.
    for (const kemora::app::WindowEntry &e : kemora::app::catalogue()) {
        if (std::none_of(
                std::begin(kShots), std::end(kShots), [&](const Shot &s) { return s.window == e.window; }))
            complain(QStringLiteral("no picture of %1").arg(kemora::forms::qs(e.description.objectName)));
    }

    for (const Shot &shot : kShots) {
        QWidget *window = openWindow(shot);
        save(window, dir, shot.file);
        if (auto *open = kemora::app::openSecondaryWindow())
            open->unload(true);
        settle();
    }

    kemora::app::closeAll();
    settle();
    return failures == 0 ? 0 : 1;
}
