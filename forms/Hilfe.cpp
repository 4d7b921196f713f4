#include "forms/Hilfe.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace kemora::forms {

namespace {

// clang-format off
constexpr Control kControls[] = {
    {Kind::ListBox, "List1", -1, 0, 240, 480, 2295, 3180, {}},
    {Kind::TextBox, "Text1", -1, 1, 2880, 480, 3615, 3135,
     "Willkommen bei der Hilfe! Klicken Sie das gewünschte Thema an.", kStandardFont, WordWrap},
    {Kind::Button, "Command1", -1, 2, 4680, 3840, 1815, 375, "&verlassen", kStandardFont, Close},
};
// clang-format on

} // namespace

HilfeForm::~HilfeForm() = default;

std::span<const Control> HilfeForm::controls()
{
    return kControls;
}

void HilfeForm::bindControls()
{
    ui_.List1 = bindControl<FormList>(this, "List1");
    ui_.Text1 = bindControl<QPlainTextEdit>(this, "Text1");
    // What a screen reader calls the controls that no caption names.
    ui_.List1->setAccessibleName(QStringLiteral("Hilfethemen"));
    ui_.Text1->setAccessibleName(QStringLiteral("Hilfetext"));
    connect(ui_.List1, &QListWidget::itemSelectionChanged, this, &HilfeForm::topicSelected);
}

void HilfeForm::loadStep()
{
    table_ = std::make_unique<std::array<HelpTopic, kHelpSlots>>();
    std::copy(kHelpTopicTable.begin(), kHelpTopicTable.end(), table_->begin());
    QStringList titles;
    for (int slot = 0; slot < kHelpTopics; ++slot)
        titles << qs((*table_)[static_cast<std::size_t>(slot)].title);
    ui_.List1->setEntries(titles);
    ui_.List1->setFocus();
}

void HilfeForm::unloadStep()
{
    table_.reset();
}

void HilfeForm::topicSelected()
{
    const QListWidgetItem *item = ui_.List1->selectedEntry();
    if (!item || !table_)
        return;
    for (int slot = 0; slot < kHelpTopics; ++slot) {
        const HelpTopic &t = (*table_)[static_cast<std::size_t>(slot)];
        if (qs(t.title) == item->text())
            ui_.Text1->setPlainText(qs(t.text1) + qs(t.text2));
    }
}

} // namespace kemora::forms
