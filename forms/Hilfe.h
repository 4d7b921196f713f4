// The built-in help: seven topics in a list; the selected topic's text
// appears in the box on the right.
#pragma once

#include "data/glossary.h"
#include "forms/form_window.h"

#include <memory>

namespace kemora::forms {

class HilfeForm final : public FormWindow {
    Q_OBJECT
public:
    explicit HilfeForm(QWidget *owner = nullptr);
    ~HilfeForm() override;

protected:
    void buildControls() override;
    void loadStep() override;
    void unloadStep() override;

private:
    void topicSelected();

    // The window's own table: 30 slots, 1 to 7 filled while it is loaded.
    std::unique_ptr<std::array<HelpTopic, kHelpSlots>> table_;
};

} // namespace kemora::forms
