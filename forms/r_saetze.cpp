#include "forms/r_saetze.h"

namespace kemora::forms {

namespace {
const PhraseWindowLayout kLayout {
    "r_sätze",
    "Gefahrenhinweise (R-Sätze)",
    'R',
    kRPhrases,
    8940,
    6360,
    QColor(255, 0, 0),
    Qt::WindowMinimizeButtonHint,
    8655,
    6720,
};
} // namespace

RSaetze::RSaetze(QWidget *owner)
    : PhraseWindow(kLayout, owner)
{
}

} // namespace kemora::forms
