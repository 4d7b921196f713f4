// The periodic-table main window: one button per element, headings, period
// numbers, legend, connector lines, the title picture and the main menu. It is
// the program's only modeless window; everything else opens modally over it.
#pragma once

#include "forms/window_id.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>

#include <span>
#include <string_view>
#include <vector>

class QPushButton;

namespace kemora::forms {

// One entry of the main menu: a menu that holds entries, "beenden", a
// command that opens a window, or a line between entries of a menu.
enum class MenuKind { Menu, Quit, Open, Separator };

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
    // The window came back from being minimised.
    void restored();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A button of the table in its grid cell: rows 1-7 are the periods, 8 and
    // 9 the lanthanide and actinide rows; the placeholders have no element.
    struct Cell {
        int row;
        int col;
        QPushButton *button;
        QString symbol; // empty for a placeholder
        int z; // atomic number, 0 for a placeholder
    };

    void buildMenu();
    void buildElementButtons(QWidget *canvas);
    void elementClicked(int atomicNumber);
    void moveFocusTo(QPushButton *button);
    const Cell *cellOf(const QObject *button) const;
    QPushButton *buttonAt(int row, int col) const;
    // The button an arrow key, Home or End moves to from `from`, or nullptr.
    QPushButton *neighbour(const Cell &from, int key) const;
    // The element whose symbol or atomic number the typed text names.
    QPushButton *typedElement(const QString &typed) const;
    void typeAhead(const QString &text);
    // A key that moved nothing: a short tone, and for a screen reader the
    // reason, said as the description of the button that keeps the focus.
    void signalNothing(QPushButton *stays, const QString &why);
    void takeFocusBack();

    std::vector<Cell> cells_;
    // Type-ahead: what was typed since the last pause.
    QString typed_;
    QElapsedTimer sinceKey_;
    // The button of the table that had the focus last: it gets it back when
    // the window is active again, after a window over it or its menu closed.
    QPointer<QPushButton> lastFocus_;
    // The button whose description says why a key did nothing.
    QPointer<QPushButton> signalledOn_;
};

} // namespace kemora::forms
