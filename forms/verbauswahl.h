// The compound window: two sorted lists, names and formulas; a click on an
// entry of either shows that compound's values in the panel on the right,
// hiding every missing value together with its caption. The window builds the
// compound table in its load step and drops it when it unloads.
#pragma once

#include "data/compound_table.h"
#include "forms/form_window.h"

#include <array>
#include <memory>

class QListWidget;

namespace kemora::forms {

class Verbauswahl final : public FormWindow {
    Q_OBJECT
public:
    explicit Verbauswahl(QWidget *owner = nullptr);
    ~Verbauswahl() override;

    // The text that "&Kopieren" puts on the clipboard; empty while no
    // compound is shown.
    QString clipboardText() const;

protected:
    void buildControls() override;
    void loadStep() override;
    void unloadStep() override;
    void place() override { centreOverOwner(); }

private:
    enum class Key { Name, Formula };
    void entryChosen(Key key);
    void showSlot(const CompoundRecord &record);
    void copyClicked();

    std::unique_ptr<CompoundTable> table_;
    std::array<QString, 10> savedCaptions_;
    bool showing_ = false;
};

} // namespace kemora::forms
