// The About window: application title, version, credits and contact.
// "&OK" is both default and cancel button, so Enter and Esc close it too.
#pragma once

#include "forms/form_window.h"

class QPushButton;

namespace kemora::forms {

class AboutForm final : public FormWindow {
    Q_OBJECT
public:
    using FormWindow::FormWindow;

    static std::span<const Control> controls();
    static std::span<const Line> lines();

protected:
    void bindControls() override;
    void unbindControls() override { ui_ = {}; }
    void loadStep() override;

private:
    struct Ui {
        QLabel *lblTitle, *lblVersion;
        QPushButton *cmdOK;
    } ui_ {};
};

} // namespace kemora::forms
