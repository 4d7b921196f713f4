#include "forms/phrase_window.h"

#include <QListWidget>
#include <QPushButton>

namespace kemora::forms {

namespace {

// clang-format off
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kRControls[] = {
    {Kind::ListBox, "List1", -1, 0, 120, 240, 8655, 5520, {}},
    {Kind::Button, "leave", -1, 1, 6720, 5880, 2055, 375, "&verlassen", kStandardFont, Close},
};
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kSControls[] = {
    {Kind::ListBox, "List1", -1, 0, 120, 240, 11295, 5520, {}},
    {Kind::Button, "leave", -1, 1, 9360, 5880, 2055, 375, "&verlassen", kStandardFont, Close},
};
// clang-format on

} // namespace

QString phraseEntry(char letter, const Phrase &phrase)
{
    return QString(QLatin1Char(letter)) + QLatin1Char('\t') + QString::number(phrase.number)
        + QLatin1Char('\t') + qs(phrase.text);
}

PhraseForm::PhraseForm(const WindowDescription &description, PhraseList list, QWidget *owner)
    : FormWindow(description, owner)
    , letter_(list == PhraseList::R ? 'R' : 'S')
    , phrases_(
          list == PhraseList::R ? std::span<const Phrase>(kRPhrases) : std::span<const Phrase>(kSPhrases))
{
}

std::span<const Control> PhraseForm::controls(PhraseList list)
{
    return list == PhraseList::R ? std::span<const Control>(kRControls) : kSControls;
}

void PhraseForm::bindControls()
{
    List1_ = bindControl<QListWidget>(this, "List1");
    // What a screen reader calls the list: "R-Sätze" or "S-Sätze".
    List1_->setAccessibleName(QString(QLatin1Char(letter_)) + QStringLiteral("-Sätze"));
    List1_->setItemDelegate(new TabStopDelegate(List1_));
}

void PhraseForm::loadStep()
{
    for (const Phrase &phrase : phrases_)
        List1_->addItem(phraseEntry(letter_, phrase));
    List1_->setFocus();
}

} // namespace kemora::forms
