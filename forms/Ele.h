// The element details window: everything the program holds about the element
// chosen last on the periodic table. It reads `current_element` in its load
// step and changes no data; "&Kopieren" puts the shown information on the
// clipboard, "&OK" closes the window.
#pragma once

#include "forms/form_window.h"

namespace kemora::forms {

class EleForm final : public FormWindow {
    Q_OBJECT
public:
    explicit EleForm(QWidget *owner = nullptr);

    // The text that "&Kopieren" puts on the clipboard.
    QString clipboardText() const;

protected:
    void buildControls() override;
    void loadStep() override;
    void place() override { centreOverOwner(); }

private:
    void copyClicked();
};

} // namespace kemora::forms
