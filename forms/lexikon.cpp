#include "forms/lexikon.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace kemora::forms {

namespace {

// Focusable controls in keyboard order: lb_wort, Text, cmd_exit, cmd_help, copy.
// clang-format off
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kControls[] = {
    {Kind::Label, "Label1", -1, 0, 0, 0, 9015, 615, "Textdatenbank", arial(26.25, true), AlignCenter},
    {Kind::ListBox, "lb_wort", -1, 1, 240, 1200, 2775, 4545, {}, kStandardFont, Sorted},
    {Kind::Label, "lbl_headline", -1, 2, 3240, 960, 5655, 375, {}, arial(14.25, true)},
    {Kind::TextBox, "Text", -1, 3, 3240, 1440, 5535, 4335, {}, kStandardFont, WordWrap},
    {Kind::Button, "cmd_exit", -1, 4, 360, 6120, 2175, 375, "&verlassen", kStandardFont, Close},
    {Kind::Button, "cmd_help", -1, 5, 3360, 6120, 2175, 375, "&Hilfe"},
    {Kind::Button, "copy", -1, 6, 6480, 6120, 2175, 375, "&Kopieren"},
};

// name, index, x1, y1, x2, y2, colour, width
constexpr Line kLines[] = {
    {"Line1", -1, 120, 720, 9000, 720},
    {"Line2", -1, 120, 720, 9000, 720, LineColor::WindowBackground, 2},
};
// clang-format on

// What "&Hilfe" shows in the text box.
constexpr std::string_view kGlossaryHelp
    = "Wählen Sie links einen Begriff, mit der Maus oder mit den Pfeiltasten; seine Erklärung erscheint "
      "hier. Der Text lässt sich ändern und markieren. „Kopieren“ legt den hier gezeigten Text in die "
      "Zwischenablage, „verlassen“ (oder die Taste Esc) schließt das Lexikon.";

} // namespace

std::span<const Control> LexikonForm::controls()
{
    return kControls;
}

std::span<const Line> LexikonForm::lines()
{
    return kLines;
}

void LexikonForm::bindControls()
{
    ui_.lb_wort = bindControl<FormList>(this, "lb_wort");
    ui_.lbl_headline = bindControl<QLabel>(this, "lbl_headline");
    ui_.Text = bindControl<QPlainTextEdit>(this, "Text");
    // What a screen reader calls the controls that no caption names.
    ui_.lb_wort->setAccessibleName(QStringLiteral("Begriffe"));
    ui_.Text->setAccessibleName(QStringLiteral("Erklärung"));
    connect(ui_.lb_wort, &QListWidget::itemSelectionChanged, this, &LexikonForm::termSelected);
    // "&Hilfe" explains the window in the window itself: no secondary
    // window opens another.
    connect(
        bindControl<QPushButton>(this, "cmd_help"), &QPushButton::clicked, this, &LexikonForm::helpClicked);
    connect(bindControl<QPushButton>(this, "copy"), &QPushButton::clicked, this, &LexikonForm::copyClicked);
}

void LexikonForm::loadStep()
{
    ui_.lb_wort->setEntries(table_.fill(kGlossaryEntries));
    ui_.lb_wort->setFocus();
}

void LexikonForm::unloadStep()
{
    table_.drop();
}

void LexikonForm::termSelected()
{
    const QListWidgetItem *item = ui_.lb_wort->selectedEntry();
    const GlossaryEntry *e = item ? table_.find(item->text()) : nullptr;
    if (!e)
        return;
    ui_.lbl_headline->setText(qs(e->word));
    ui_.Text->setPlainText(qs(e->text1) + qs(e->text2) + qs(e->text3));
}

void LexikonForm::helpClicked()
{
    // No term stays chosen: the box shows the help, not the term's text.
    ui_.lb_wort->clearSelection();
    ui_.lb_wort->setCurrentItem(nullptr);
    ui_.lbl_headline->setText(QStringLiteral("Hilfe"));
    ui_.Text->setPlainText(QString::fromUtf8(kGlossaryHelp));
    // The focus stays on the button, so a screen reader would not hear what
    // appeared in the box unless it is said.
    announce(ui_.Text->toPlainText());
}

void LexikonForm::copyClicked()
{
    // With nothing shown, what the user copied before stays on the clipboard.
    const QString text = ui_.Text->toPlainText();
    if (!text.isEmpty())
        putOnClipboard(text);
}

} // namespace kemora::forms
