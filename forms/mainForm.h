// The periodic-table main window: one button per element, headings, period
// numbers, legend, connector lines, the title picture and the main menu. It is
// the program's only modeless window; everything else opens modally over it.
#pragma once

#include "forms/window_id.h"

#include <QMainWindow>

#include <span>
#include <string_view>

namespace kemora::forms {

// One entry of the main menu: a menu that holds entries, "beenden", or a
// command that opens a window.
enum class MenuKind { Menu, Quit, Open };

struct MenuItem {
    std::string_view name; // objectName of the menu's action
    std::string_view text;
    std::string_view parent; // name of the menu it sits in, listed before it; empty: the menu bar
    MenuKind kind;
    Window opens = Window::Count; // for MenuKind::Open
};

class MainForm final : public QMainWindow {
    Q_OBJECT
public:
    MainForm();

    // The main menu, in the order of its entries.
    static std::span<const MenuItem> menu();

signals:
    // The window was closed, by "beenden" or its close box: the program ends.
    void unloaded();
    // The user chose a menu command that opens this window; the program
    // opens it.
    void commandChosen(kemora::forms::Window window);
    // The user chose an element, now in `current_element`; the program
    // opens the element window.
    void elementChosen();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildMenu();
    void buildElementButtons(QWidget *canvas);
    void elementClicked(int atomicNumber);
};

} // namespace kemora::forms
