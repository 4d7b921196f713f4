// The About window: application title, version, credits and contact.
// "&OK" is both default and cancel button, so Enter and Esc close it too.
#pragma once

#include "forms/form_window.h"

namespace kemora::forms {

class FrmAbout final : public FormWindow {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget *owner = nullptr);

protected:
    void buildControls() override;
    void loadStep() override;
    void place() override;
};

} // namespace kemora::forms
