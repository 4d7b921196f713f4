/*
 * Builds the help window from its three-row control table, fills the topic list from the help
 * table on load, and shows the selected topic's text whenever the list selection changes.
 * showRecord selects a row the way a click would. Unloading drops the table, and topics are looked
 * up in it only while it holds the filled slots.
 */
#include "forms/Hilfe.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace kemora::forms {

namespace {

// clang-format off
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kControls[] = {
    {Kind::ListBox, "List1", -1, 0, 240, 480, 2295, 3180, {}},
    {Kind::TextBox, "Text1", -1, 1, 2880, 480, 3615, 3135,
     "Willkommen bei der Hilfe! Klicken Sie das gewünschte Thema an.", kStandardFont, WordWrap},
    {Kind::Button, "Command1", -1, 2, 4680, 3840, 1815, 375, "&verlassen", kStandardFont, Close},
};
// clang-format on

} // namespace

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
    // The list's selection signal drives the text box, so a click, a key and showRecord all reach
    // topicSelected the same way.
    connect(ui_.List1, &QListWidget::itemSelectionChanged, this, &HilfeForm::topicSelected);
}

void HilfeForm::loadStep()
{
    ui_.List1->setEntries(table_.fill(kHelpTopicTable));
    ui_.List1->setFocus();
}

bool HilfeForm::showRecord(int record)
{
    // Rejects a call before the window is loaded or for a row outside the list: with 5 entries,
    // records 0 to 4 are accepted and 5 returns false.
    if (!isLoaded() || record < 0 || record >= ui_.List1->count())
        return false;
    // Changing the selection emits itemSelectionChanged, which runs topicSelected and shows the
    // topic's text.
    ui_.List1->setCurrentRow(record, QItemSelectionModel::ClearAndSelect);
    ui_.List1->scrollToItem(ui_.List1->item(record));
    ui_.List1->setFocus();
    return true;
}

void HilfeForm::unloadStep()
{
    table_.drop();
}

void HilfeForm::topicSelected()
{
    const QListWidgetItem *item = ui_.List1->selectedEntry();
    // The topic is looked up by the title shown in the list. No selection, or a title not in the
    // table, leaves the text box as it was.
    if (const HelpTopic *t = item ? table_.find(item->text()) : nullptr)
        ui_.Text1->setPlainText(qs(t->text1) + qs(t->text2));
}

} // namespace kemora::forms
