// Opens a secondary window the way a user does: by its command in the main
// menu, or by an element button. Shared by the tests, the benchmark and the
// golden pictures, so that all of them reach a window by the same path and a
// path that does not exist (a menu command or button missing from the main
// window) is a message, not a crash. Needs no test library.
#pragma once

#include "app/navigation.h"
#include "app/window_catalogue.h"
#include "forms/form_builder.h"

#include <QAction>
#include <QPushButton>
#include <QString>

#include <string_view>

namespace kemora::drive {

struct Opened {
    forms::FormWindow *window = nullptr; // the window now open; nullptr on a fault
    QString fault; // what went wrong, naming the window and the missing path
};

// `elementButton`: the main window's button (objectName) that opens the
// element window; windows with a menu command ignore it.
inline Opened openAsUser(app::Window window, std::string_view elementButton = "h")
{
    const app::WindowEntry &e = app::entry(window);
    const QString name = forms::qs(e.description.objectName);
    forms::MainForm *main = app::windows().mainForm;
    if (!main)
        return {nullptr, QStringLiteral("%1: there is no main window to open it from").arg(name)};
    if (e.openedBy == app::OpenedBy::ElementButton) {
        auto *button = qobject_cast<QPushButton *>(forms::findControl(main, elementButton, -1));
        if (!button)
            return {nullptr,
                QStringLiteral("%1: the main window has no element button \"%2\"")
                    .arg(name, forms::qs(elementButton))};
        button->click();
    } else {
        const forms::MenuItem *command = app::menuCommand(window);
        if (!command)
            return {nullptr, QStringLiteral("%1: the main menu has no command for it").arg(name)};
        auto *action = main->findChild<QAction *>(forms::qs(command->name));
        if (!action)
            return {nullptr,
                QStringLiteral("%1: the main window has no menu command \"%2\"")
                    .arg(name, forms::qs(command->name))};
        action->trigger();
    }
    forms::FormWindow *open = app::openSecondaryWindow();
    if (!open)
        return {nullptr, QStringLiteral("%1: no window opened").arg(name)};
    if (open->objectName() != name)
        return {nullptr, QStringLiteral("%1: %2 opened instead").arg(name, open->objectName())};
    return {open, {}};
}

} // namespace kemora::drive
