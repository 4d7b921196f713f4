#include "forms/Ele.h"

#include "data/element_record.h"
#include "forms/pictures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kemora::forms {

namespace {

constexpr int kClientWidth = 8685;
constexpr int kClientHeight = 6900;

// clang-format off
constexpr Control kControls[] = {
    {Kind::Label, "Label1", 0, 360, 240, 1080, 330, "Element:", times(14.25, true), AutoSize},
    {Kind::Label, "elename", -1, 1560, 240, 3495, 495, "Label2", times(14.25)},
    {Kind::Label, "Label1", 1, 360, 840, 810, 285, "Symbol:", times(12, true), AutoSize},
    {Kind::Label, "smbo_lbl", -1, 1320, 840, 855, 255, "Label3", times(12)},
    {Kind::Label, "Label1", 3, 4920, 840, 1440, 285, "Ordnungszahl:", times(12, true), AutoSize},
    {Kind::Label, "ordzahl_lbl", -1, 6480, 840, 1095, 255, "Label4", times(12)},
    {Kind::Label, "Label1", 2, 360, 1320, 2250, 285, "Elektronennegativität:", times(12, true), AutoSize},
    {Kind::Label, "elek_lbl", -1, 2640, 1320, 2175, 255, "Label3", times(12)},
    {Kind::Label, "Label1", 4, 4920, 1320, 1665, 285, "Atommasse in u:", times(12, true), AutoSize},
    {Kind::Label, "atom", -1, 6720, 1320, 1815, 375, "Label3", times(12)},
    {Kind::Label, "Label1", 7, 360, 1800, 2865, 285, "Dichte in g*cm^-3 bei 25 °C:", times(12, true), AutoSize},
    {Kind::Label, "dicht_lbl", -1, 3360, 1800, 1455, 375, "Label3", times(12)},
    {Kind::Label, "Label1", 5, 360, 2280, 1440, 285, "Schmelztemp.:", times(12, true), AutoSize},
    {Kind::Label, "schmelz_lbl", -1, 1800, 2280, 2055, 255, "Label3", times(12)},
    {Kind::Label, "Label1", 6, 360, 2760, 1185, 285, "Siedetemp.:", times(12, true), AutoSize},
    {Kind::Label, "sied_lbl", -1, 1800, 2760, 2055, 255, "Label3", times(12)},
    {Kind::Label, "Label2", -1, 6120, 2880, 2535, 735,
     "[ ] Die umklammerten Werte für die Atomasse geben die Massezahl mit der höchsten Halbwertzeit an.",
     kStandardFont, WordWrap},
    {Kind::Label, "elekkonv", -1, 360, 3240, 2520, 285, "Elektronenkonfiguration:", times(12, true), AutoSize},
    {Kind::Label, "lbl_elekkonv", -1, 3000, 3240, 3015, 255, "Label3", times(12)},
    // Focus order: Text, Command1, cmd_druck.
    {Kind::TextBox, "Text", -1, 120, 3720, 8415, 3015, "Text1", sansSerif(9.75), ReadOnly},
    {Kind::Button, "Command1", -1, 6840, 2280, 1695, 495, "&OK"},
    {Kind::Button, "cmd_druck", -1, 5280, 2280, 1455, 495, "&Kopieren"},
};
// clang-format on

// The rows of the window as the clipboard text lists them: caption, value.
struct Row {
    const char *caption;
    int captionIndex; // -1: the label "elekkonv"
    const char *value;
};
constexpr Row kRows[] = {
    {"Label1", 0, "elename"},
    {"Label1", 1, "smbo_lbl"},
    {"Label1", 3, "ordzahl_lbl"},
    {"Label1", 2, "elek_lbl"},
    {"Label1", 4, "atom"},
    {"Label1", 7, "dicht_lbl"},
    {"Label1", 5, "schmelz_lbl"},
    {"Label1", 6, "sied_lbl"},
    {"elekkonv", -1, "lbl_elekkonv"},
};

} // namespace

EleForm::EleForm(QWidget *owner)
    : FormWindow(owner, kClientWidth, kClientHeight)
{
    setObjectName(QStringLiteral("Ele"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setWindowIcon(pictureIcon(picture::elementIcon));
}

void EleForm::buildControls()
{
    build(this, kControls);
    connect(control<QPushButton>(this, "Command1"), &QPushButton::clicked, this, [this] { unload(true); });
    connect(control<QPushButton>(this, "cmd_druck"), &QPushButton::clicked, this, &EleForm::copyClicked);
}

void EleForm::loadStep()
{
    const ElementRecord &e = current_element;
    const QString celsius = QStringLiteral(" °C");
    setWindowTitle(QStringLiteral("Element Info: ") + qs(e.name));
    control<QLabel>(this, "elename")->setText(qs(e.name));
    control<QLabel>(this, "smbo_lbl")->setText(qs(e.smbo));
    control<QLabel>(this, "elek_lbl")->setText(qs(e.elek));
    control<QLabel>(this, "atom")->setText(qs(e.atommasse));
    control<QLabel>(this, "schmelz_lbl")->setText(qs(e.schmelzpunkt) + celsius);
    control<QLabel>(this, "sied_lbl")->setText(qs(e.siedepunkt) + celsius);
    control<QLabel>(this, "dicht_lbl")->setText(qs(e.dicht));
    control<QLabel>(this, "lbl_elekkonv")->setText(qs(e.konfig));
    control<QLabel>(this, "ordzahl_lbl")->setText(qs(e.ordzahl));
    auto *text = control<QPlainTextEdit>(this, "Text");
    text->setPlainText(qs(e.beschr1) + qs(e.beschr2) + qs(e.beschr3) + qs(e.beschr4) + qs(e.beschr5));
    text->setFocus();
}

QString EleForm::clipboardText() const
{
    QString out;
    for (const Row &row : kRows) {
        const QLabel *caption = control<QLabel>(this, row.caption, row.captionIndex);
        out += caption->text() + QLatin1Char(' ') + control<QLabel>(this, row.value)->text()
            + QLatin1Char('\n');
    }
    const QString description = control<QPlainTextEdit>(this, "Text")->toPlainText();
    if (!description.isEmpty())
        out += QLatin1Char('\n') + description + QLatin1Char('\n');
    return out;
}

void EleForm::copyClicked()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(clipboardText());
}

} // namespace kemora::forms
