// The glossary ("Textdatenbank"): chemistry terms in a sorted list; the
// selected term's explanation appears under it as a headline in an editable
// box, whose present text "&Kopieren" puts on the clipboard.
#pragma once

#include "data/glossary.h"
#include "forms/form_window.h"

#include <memory>

namespace kemora::forms {

class Lexikon final : public FormWindow {
    Q_OBJECT
public:
    explicit Lexikon(QWidget *owner = nullptr);
    ~Lexikon() override;

protected:
    void buildControls() override;
    void loadStep() override;
    void unloadStep() override;
    void place() override { centreOverOwner(); }

private:
    void termSelected();
    void copyClicked();

    // The window's own table: 100 slots, 1 to 39 filled while it is loaded.
    std::unique_ptr<std::array<GlossaryEntry, kGlossarySlots>> table_;
};

} // namespace kemora::forms
