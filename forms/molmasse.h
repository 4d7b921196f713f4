// The molar-mass calculator: the student types a sum formula (or the name of
// a compound of the compound list) and sees, while typing, its molar mass or
// what is wrong with it, the share of each element, and the conversion
// between a mass in grams and an amount of substance in moles. The
// arithmetic lives in data/molar_mass.h; this window only shows it. What
// changes while the user types is read out to a screen reader once the
// typing pauses, without moving the focus.
#pragma once

#include "data/molar_mass.h"
#include "forms/form_window.h"

#include <QTimer>

#include <optional>

class QLineEdit;

namespace kemora::forms {

class MolmasseForm final : public FormWindow {
    Q_OBJECT
public:
    using FormWindow::FormWindow;

    static std::span<const Control> controls();

    // The text that "&Kopieren" puts on the clipboard: the result line, the
    // notes and the composition; empty while no formula is valid.
    QString clipboardText() const;

signals:
    // What was just read out to a screen reader, once typing paused.
    void announced(const QString &text);

protected:
    void bindControls() override;
    void unbindControls() override { ui_ = {}; }
    void loadStep() override;
    void unloadStep() override;

private:
    // Which of the two fields the user filled last; the other is computed.
    enum class Given { Mass, Amount };
    void formulaEdited();
    void quantityEdited(Given given);
    void convert();
    void copyClicked();
    // After a change: the announcement waits until typing pauses.
    void changed();
    void announce();

    struct Ui {
        QLineEdit *formel, *masse, *stoffmenge;
        QLabel *ergebnis, *anmerkung, *hinweis;
        FormList *lb_zusammensetzung;
    } ui_ {};
    std::optional<MolarMassResult> result_;
    Given given_ = Given::Mass;
    QTimer settle_;
    // What was last read out, piece by piece: the result with its notes,
    // the computed quantity, the hint.
    QStringList announced_;
    // The field whose description holds the last announcement.
    QLineEdit *announcedOn_ = nullptr;
};

} // namespace kemora::forms
