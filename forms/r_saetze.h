// The list of hazard phrases (R-Sätze), on a red window.
#pragma once

#include "forms/phrase_window.h"

namespace kemora::forms {

class RSaetze final : public PhraseWindow {
    Q_OBJECT
public:
    RSaetze(const WindowDescription &description, QWidget *owner);

    static std::span<const Control> controls();
};

} // namespace kemora::forms
