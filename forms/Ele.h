// The element details window: everything the program holds about the element
// chosen last on the periodic table. It reads `current_element` in its load
// step and changes no data; "&Kopieren" puts the shown information on the
// clipboard, "&OK" closes the window.
#pragma once

#include "forms/form_window.h"

#include <array>
#include <utility>

class QPlainTextEdit;

namespace kemora::forms {

class EleForm final : public FormWindow {
    Q_OBJECT
public:
    using FormWindow::FormWindow;

    static std::span<const Control> controls();

    // The text that "&Kopieren" puts on the clipboard.
    QString clipboardText() const;

protected:
    void bindControls() override;
    void unbindControls() override { ui_ = {}; }
    void loadStep() override;

private:
    void copyClicked();

    // The rows of the panel; Ele.cpp's row table has exactly as many.
    static constexpr std::size_t kPanelRows = 9;

    struct Ui {
        QPlainTextEdit *text;
        // caption and value of each row, in the order of the row table
        std::array<std::pair<QLabel *, QLabel *>, kPanelRows> rows;
    } ui_ {};
};

} // namespace kemora::forms
