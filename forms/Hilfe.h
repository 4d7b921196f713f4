// The built-in help: its topics in a list; the selected topic's text
// appears in the box on the right. F1 opens it at the topic of the window in
// use: a record of the help is a topic.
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

    // Selects the topic in slot `record` of the help table, as a click on it.
    bool showRecord(int record) override;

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
    // The window's own table: 30 slots, the first kHelpTopics filled while it
    // is loaded.
    KeyedTexts<HelpTopic, kHelpSlots, &HelpTopic::title> table_;
};

} // namespace kemora::forms
