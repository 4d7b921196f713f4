// The glossary ("Textdatenbank"): chemistry terms in a sorted list; the
// selected term's explanation appears under it as a headline in an editable
// box, whose present text "&Kopieren" puts on the clipboard.
#pragma once

#include "data/glossary.h"
#include "forms/form_window.h"
#include "forms/keyed_text.h"

#include <array>
#include <memory>

class QPlainTextEdit;

namespace kemora::forms {

class LexikonForm final : public FormWindow {
    Q_OBJECT
public:
    using FormWindow::FormWindow;

    static std::span<const Control> controls();
    static std::span<const Line> lines();

protected:
    void bindControls() override;
    void unbindControls() override { ui_ = {}; }
    void loadStep() override;
    void unloadStep() override;

private:
    void termSelected();
    void helpClicked();
    void copyClicked();

    struct Ui {
        FormList *lb_wort;
        QLabel *lbl_headline;
        QPlainTextEdit *Text;
    } ui_ {};
    // The window's own table: 100 slots, 1 to 39 filled while it is loaded.
    KeyedTexts<GlossaryEntry, kGlossarySlots, &GlossaryEntry::word> table_;
};

} // namespace kemora::forms
