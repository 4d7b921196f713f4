// The hazard-label windows are one form: a list and "&verlassen". The R- and
// S-phrases (on red and on blue) list "letter TAB number TAB text" in three
// aligned columns and say in one line that they are no longer in force; the
// H- and P-statements of today (on orange and on green) list "code TAB text"
// under the headings of their groups, the withdrawn ones last, and jump to a
// typed code; the keys that move through the list pass over the headings,
// and a screen reader hears a group's heading as the selection enters it. A
// statement too long for the list's width shows its whole text as a tooltip.
// Below the H-statements, the compounds of the compound window
// that carry the selected one; Enter or a double click shows that compound.
// The catalogue gives size, colour and frame.
#pragma once

#include "data/ghs_statements.h"
#include "data/reference_tables.h"
#include "forms/form_window.h"

#include <QElapsedTimer>

#include <span>

class QHelpEvent;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace kemora::forms {

enum class PhraseList { R, S, H, P };

class PhraseForm final : public FormWindow {
    Q_OBJECT
public:
    PhraseForm(const WindowDescription &description, PhraseList list, QWidget *owner);

    static std::span<const Control> controls(PhraseList list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void bindControls() override;
    void unbindControls() override
    {
        List1_ = nullptr;
        carriers_ = nullptr;
        carriersCaption_ = nullptr;
    }
    void loadStep() override;

private:
    void addStatements(std::span<const GhsStatement> statements, bool withHeadings);
    bool jumpToCode(const QString &typed);
    bool jumpToNumber(const QString &typed);
    // Selects the entry in `row`, with its group's heading in view.
    void choose(int row);
    // Home, End, Page Up and Page Down over the statements only; false for
    // other keys.
    bool moveOverHeadings(int key);
    // The first statement from `row` on, going by `step` (1 or -1); -1 if none.
    int statementFrom(int row, int step) const;
    void sayGroupOnEntering(QListWidgetItem *current, QListWidgetItem *previous);
    bool showCutOffText(const QHelpEvent *event);
    // The H list's compounds that carry the selected statement.
    void showCarriers();

    PhraseList list_;
    std::span<const Phrase> phrases_;
    std::span<const GhsStatement> statements_;
    std::span<const GhsStatement> withdrawn_;
    QListWidget *List1_ = nullptr;
    QListWidget *carriers_ = nullptr;
    QLabel *carriersCaption_ = nullptr;
    // Type-ahead: what was typed since the last pause, as the list's own
    // search collects it.
    QString typed_;
    QElapsedTimer sinceKey_;
    // While a typed code is looked up: the group the typing began in.
    bool typing_ = false;
    QString typedFrom_;
};

// The entry text of a phrase, e.g. "R\t10\tEntzündlich".
QString phraseEntry(char letter, const Phrase &phrase);

// What a screen reader says for a phrase, e.g. "R 10: Entzündlich".
QString spokenPhrase(char letter, const Phrase &phrase);

// The entry text of a statement, e.g. "H318\tVerursacht schwere Augenschäden.";
// a withdrawn one says so before its text.
QString statementEntry(const GhsStatement &statement);

} // namespace kemora::forms
