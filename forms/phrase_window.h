// The two hazard-label windows, the R-phrases (on red) and the S-phrases (on
// blue), are one form: a list of "letter TAB number TAB text" entries in
// three aligned columns, and "&verlassen". They differ in their letter, their
// phrases and their control table; the catalogue gives size, colour and frame.
#pragma once

#include "data/reference_tables.h"
#include "forms/form_window.h"

#include <span>

class QListWidget;

namespace kemora::forms {

enum class PhraseList { R, S };

class PhraseForm final : public FormWindow {
    Q_OBJECT
public:
    PhraseForm(const WindowDescription &description, PhraseList list, QWidget *owner);

    static std::span<const Control> controls(PhraseList list);

protected:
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
