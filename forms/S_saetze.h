// The list of safety phrases (S-Sätze), on a blue window.
#pragma once

#include "forms/phrase_window.h"

namespace kemora::forms {

class SSaetze final : public PhraseWindow {
    Q_OBJECT
public:
    SSaetze(const WindowDescription &description, QWidget *owner);

    static std::span<const Control> controls();
};

} // namespace kemora::forms
