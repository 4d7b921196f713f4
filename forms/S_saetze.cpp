#include "forms/S_saetze.h"

namespace kemora::forms {

namespace {
const PhraseWindowLayout kLayout {
    "S_sätze",
    "Sicherheitsratschläge (S-Sätze)",
    'S',
    kSPhrases,
    11640,
    6360,
    QColor(0, 0, 255),
    Qt::WindowFlags(),
    11295,
    9360,
};
} // namespace

SSaetze::SSaetze(QWidget *owner)
    : PhraseWindow(kLayout, owner)
{
}

} // namespace kemora::forms
