// The two hazard-label windows (R-phrases, S-phrases) are built alike: one
// list of "letter TAB number TAB text" entries in three aligned columns, and
// "&verlassen". They differ in their entries, sizes, colours and frame buttons.
#pragma once

#include "data/reference_tables.h"
#include "forms/form_window.h"

#include <span>

namespace kemora::forms {

struct PhraseWindowLayout {
    const char *objectName;
    const char *caption;
    char letter;
    std::span<const Phrase> phrases;
    int clientWidth, clientHeight;
    QColor background;
    Qt::WindowFlags frameButtons;
    int listWidth;
    int leaveLeft;
};

class PhraseWindow : public FormWindow {
    Q_OBJECT
protected:
    PhraseWindow(const PhraseWindowLayout &layout, QWidget *owner);

    void buildControls() override;
    void loadStep() override;
    void place() override { centreOnScreen(); }

private:
    const PhraseWindowLayout &layout_;
};

// The entry text of a phrase, e.g. "R\t1\tIn trockenem Zustand gefährlich".
QString phraseEntry(char letter, const Phrase &phrase);

} // namespace kemora::forms
