// The periodic-table main window: one button per element, headings, period
// numbers, legend, connector lines, the title picture and the main menu. It is
// the program's only modeless window; everything else opens modally over it.
#pragma once

#include <QMainWindow>

namespace kemora::forms {

class MainForm final : public QMainWindow {
    Q_OBJECT
public:
    MainForm();

signals:
    // The window was closed, by "beenden" or its close box: the program ends.
    void unloaded();
    // The user chose a menu command (by its objectName, "mnuverbind"); the
    // program opens the window that the command stands for.
    void commandChosen(const QString &command);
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
