// The compound window: two sorted lists, names and formulas; a click on an
// entry of either shows the values of the record it stands for (entries that
// would read alike are told apart in brackets) in the panel on the right,
// hiding every missing value together with its caption. Below, a band shows
// the compound's hazard label as EU law sets it (pictograms, signal word,
// hazard statements, the entry it comes from), or says plainly that there is
// no harmonised label. The window builds the compound table in its load step
// and drops it when it unloads.
#pragma once

#include "data/compound_label.h"
#include "data/compound_table.h"
#include "forms/form_window.h"

#include <QDate>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class QPlainTextEdit;

namespace kemora::forms {

class Verbauswahl final : public FormWindow {
    Q_OBJECT
public:
    using FormWindow::FormWindow;
    ~Verbauswahl() override;

    static std::span<const Control> controls();
    static std::span<const Line> lines();

    // Chooses the compound in slot `record` in the name list.
    bool showRecord(int record) override;

    // The text that "&Kopieren" puts on the clipboard; empty while no
    // compound is shown.
    QString clipboardText() const;

    // The hazard label of `label` as text, one line per item, as the
    // clipboard and a screen reader get it.
    static QString labelText(const CompoundLabel &label, QDate today);
    // The statements of a label and what the band says beside them, as the
    // text box shows them.
    static QString labelDetails(const CompoundLabel &label, QDate today);
    // "GHS05 Ätzwirkung"
    static QString pictogramName(int pictogram);
    // The CMR mark, or empty for a label without a statement of category 1A/1B.
    static QString cmrMark(const CompoundLabel &label);

protected:
    void bindControls() override;
    void unbindControls() override { ui_ = {}; }
    void loadStep() override;
    void unloadStep() override;

private:
    enum class Key { Name, Formula };
    void fillList(FormList *list, Key key);
    void entryChosen(Key key);
    void showSlot(const CompoundRecord &record);
    void showLabel(const CompoundLabel &label);
    void copyClicked();
    // Caption and value label of each panel row, as the clipboard lists them.
    std::vector<std::pair<QLabel *, QLabel *>> readingOrder() const;

    // The rows of the panel; verbauswahl.cpp's row table has exactly as many.
    static constexpr std::size_t kPanelRows = 10;

    struct Ui {
        FormList *lb_name, *lb_verb;
        QPlainTextEdit *Textfeld;
        // caption and value label of each panel row, in the order of kRows
        std::array<std::pair<QLabel *, QLabel *>, kPanelRows> rows;
        // the label band
        std::array<FormPicture *, 5> pictograms;
        QLabel *noEntry, *signalCaption, *signal, *entryCaption, *entry, *cmr, *source;
        QPlainTextEdit *details;
    } ui_ {};
    int shownSlot_ = 0;
    std::unique_ptr<CompoundTable> table_;
    std::array<QString, kPanelRows> savedCaptions_;
    bool showing_ = false;
};

} // namespace kemora::forms
