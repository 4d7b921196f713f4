// The periodic-table main window: one button per element, headings, period
// numbers, legend, connector lines, the title picture and the main menu. It is
// the program's only modeless window; everything else opens modally over it.
#pragma once

#include <QMainWindow>

namespace kemora::forms {

// The secondary windows that the main window asks the program to open.
enum class Window { Ele, verbauswahl, lexikon, Hilfe, S_saetze, r_saetze, spannung, frmAbout };

class MainForm final : public QMainWindow {
    Q_OBJECT
public:
    MainForm();

signals:
    // The window was closed, by "beenden" or its close box: the program ends.
    void unloaded();
    // The user chose a command or an element; the program opens the window.
    void openRequested(kemora::forms::Window window);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    void buildElementButtons(QWidget *canvas);
    void elementClicked(int atomicNumber);
};

} // namespace kemora::forms
