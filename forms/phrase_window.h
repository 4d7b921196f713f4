// The two hazard-label windows (R-phrases, S-phrases) are built alike: one
// list of "letter TAB number TAB text" entries in three aligned columns, and
// "&verlassen". They differ in their entries, sizes, colours and frame buttons.
#pragma once

#include "data/reference_tables.h"
#include "forms/form_window.h"

#include <span>

class QListWidget;

namespace kemora::forms {

class PhraseWindow : public FormWindow {
    Q_OBJECT
protected:
    PhraseWindow(
        const WindowDescription &description, char letter, std::span<const Phrase> phrases, QWidget *owner);

    void bindControls() override;
    void unbindControls() override { List1_ = nullptr; }
    void loadStep() override;

private:
    char letter_;
    std::span<const Phrase> phrases_;
    QListWidget *List1_ = nullptr;
};

// The entry text of a phrase, e.g. "R\t10\tEntzündlich".
QString phraseEntry(char letter, const Phrase &phrase);

} // namespace kemora::forms
