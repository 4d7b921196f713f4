// The molar-mass calculator: the student types a sum formula (or the name of
// a compound of the compound list) and sees, while typing, its molar mass or
// what is wrong with it, the share of each element, and the conversion
// between a mass in grams and an amount of substance in moles. The
// arithmetic lives in data/molar_mass.h; this window only shows it.
#pragma once

#include "data/molar_mass.h"
#include "forms/form_window.h"

#include <optional>

class QLineEdit;

namespace kemora::forms {

class MolmasseForm final : public FormWindow {
    Q_OBJECT
public:
    using FormWindow::FormWindow;

    static std::span<const Control> controls();

    // The text that "&Kopieren" puts on the clipboard: the result line and
    // the composition; empty while no formula is valid.
    QString clipboardText() const;

protected:
    void bindControls() override;
    void unbindControls() override { ui_ = {}; }
    void loadStep() override;
    void unloadStep() override { result_.reset(); }

private:
    // Which of the two fields the user filled last; the other is computed.
    enum class Given { Mass, Amount };
    void formulaEdited();
    void quantityEdited(Given given);
    void convert();
    void copyClicked();

    struct Ui {
        QLineEdit *formel, *masse, *stoffmenge;
        QLabel *ergebnis, *hinweis;
        FormList *lb_zusammensetzung;
    } ui_ {};
    std::optional<MolarMassResult> result_;
    Given given_ = Given::Mass;
};

} // namespace kemora::forms
