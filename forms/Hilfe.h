// The built-in help: seven topics in a list; the selected topic's text
// appears in the box on the right.
#pragma once

#include "data/glossary.h"
#include "forms/form_window.h"
#include "forms/keyed_text.h"

#include <array>
#include <memory>

class QPlainTextEdit;

namespace kemora::forms {

class HilfeForm final : public FormWindow {
    Q_OBJECT
public:
    using FormWindow::FormWindow;

    static std::span<const Control> controls();

protected:
    void bindControls() override;
    void unbindControls() override { ui_ = {}; }
    void loadStep() override;
    void unloadStep() override;

private:
    void topicSelected();

    struct Ui {
        FormList *List1;
        QPlainTextEdit *Text1;
    } ui_ {};
    // The window's own table: 30 slots, 1 to 7 filled while it is loaded.
    KeyedTexts<HelpTopic, kHelpSlots, &HelpTopic::title> table_;
};

} // namespace kemora::forms
