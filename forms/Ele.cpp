#include "forms/Ele.h"

#include "data/element_record.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace kemora::forms {

namespace {

constexpr std::string_view kGasDensityNote = "Gase: Dichte in g*l^-1 bei 0 °C und 1013 hPa";

// clang-format off
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kControls[] = {
    {Kind::Label, "Label1", 0, -1, 360, 240, 1080, 330, "Element:", times(14.25, true), AutoSize},
    {Kind::Label, "elename", -1, -1, 1560, 240, 3495, 495, "Label2", times(14.25)},
    {Kind::Label, "Label1", 1, -1, 360, 840, 810, 285, "Symbol:", times(12, true), AutoSize},
    {Kind::Label, "smbo_lbl", -1, -1, 1320, 840, 855, 255, "Label3", times(12)},
    {Kind::Label, "Label1", 3, -1, 4920, 840, 1440, 285, "Ordnungszahl:", times(12, true), AutoSize},
    {Kind::Label, "ordzahl_lbl", -1, -1, 6480, 840, 1095, 255, "Label4", times(12)},
    {Kind::Label, "Label1", 2, -1, 360, 1320, 2250, 285, "Elektronegativität:", times(12, true), AutoSize},
    {Kind::Label, "elek_lbl", -1, -1, 2640, 1320, 2175, 255, "Label3", times(12)},
    {Kind::Label, "Label1", 4, -1, 4920, 1320, 1665, 285, "Atommasse in u:", times(12, true), AutoSize},
    {Kind::Label, "atom", -1, -1, 6720, 1320, 1815, 375, "Label3", times(12)},
    {Kind::Label, "Label1", 7, -1, 360, 1800, 2865, 285, "Dichte in g*cm^-3 bei 25 °C:", times(12, true), AutoSize, kGasDensityNote},
    {Kind::Label, "dicht_lbl", -1, -1, 3360, 1800, 1455, 375, "Label3", times(12)},
    // The gases' densities carry their own unit and are taken at 0 °C.
    {Kind::Label, "lbl_gasdichte", -1, -1, 4920, 1860, 3615, 255, kGasDensityNote},
    {Kind::Label, "Label1", 5, -1, 360, 2280, 1440, 285, "Schmelztemp.:", times(12, true), AutoSize},
    {Kind::Label, "schmelz_lbl", -1, -1, 1800, 2280, 2055, 255, "Label3", times(12)},
    {Kind::Label, "Label1", 6, -1, 360, 2760, 1185, 285, "Siedetemp.:", times(12, true), AutoSize},
    {Kind::Label, "sied_lbl", -1, -1, 1800, 2760, 2055, 255, "Label3", times(12)},
    {Kind::Label, "Label2", -1, -1, 6120, 2880, 2535, 735,
     "[ ] Die umklammerten Werte für die Atommasse geben die Massenzahl mit der höchsten Halbwertszeit an.",
     kStandardFont, WordWrap},
    {Kind::Label, "elekkonv", -1, -1, 360, 3240, 2520, 285, "Elektronenkonfiguration:", times(12, true), AutoSize},
    {Kind::Label, "lbl_elekkonv", -1, -1, 3000, 3240, 3015, 255, "Label3", times(12)},
    // What the marks beside the temperatures mean.
    {Kind::Label, "lbl_zeichen", -1, -1, 360, 3660, 8175, 255,
     "p: nur unter Druck   subl.: sublimiert bei Normaldruck   ( ): geschätzt oder unsicher"},
    // Focus order: Text, Command1, cmd_druck.
    {Kind::TextBox, "Text", -1, 0, 120, 3960, 8415, 2775, "Text1", sansSerif(9.75), ReadOnly | WordWrap},
    {Kind::Button, "Command1", -1, 1, 6840, 2280, 1695, 495, "&OK", kStandardFont, Close},
    {Kind::Button, "cmd_druck", -1, 2, 5280, 2280, 1455, 495, "&Kopieren"},
};

// One row of the panel: its caption (a member of the control array Label1,
// or elekkonv), its value label, the record's field and the unit after it.
// From top to bottom, left to right, as the clipboard lists them.
// caption, caption index, value, field, unit
constexpr struct PanelRow {
    std::string_view caption;
    int captionIndex;
    std::string_view value;
    std::string_view ElementValues::*field;
    std::string_view unit;
} kRows[] = {
    {"Label1", 0, "elename", &ElementValues::name, ""},
    {"Label1", 1, "smbo_lbl", &ElementValues::smbo, ""},
    {"Label1", 3, "ordzahl_lbl", &ElementValues::ordzahl, ""},
    {"Label1", 2, "elek_lbl", &ElementValues::elek, ""},
    {"Label1", 4, "atom", &ElementValues::atommasse, ""},
    {"Label1", 7, "dicht_lbl", &ElementValues::dicht, ""},
    {"Label1", 5, "schmelz_lbl", &ElementValues::schmelzpunkt, " °C"},
    {"Label1", 6, "sied_lbl", &ElementValues::siedepunkt, " °C"},
    {"elekkonv", -1, "lbl_elekkonv", &ElementValues::konfig, ""},
};
// clang-format on

// A value as the panel shows it: the field's text with its unit, or "-"
// without a unit where the table knows no value (an empty field or "-").
QString shownValue(std::string_view field, std::string_view unit)
{
    const QString value = qs(field);
    if (value.trimmed().isEmpty() || value.trimmed() == QLatin1String("-"))
        return QStringLiteral("-");
    return value + qs(unit);
}

} // namespace

std::span<const Control> EleForm::controls()
{
    return kControls;
}

void EleForm::bindControls()
{
    static_assert(std::size(kRows) == kPanelRows, "one bound pair of labels per row of the table");
    for (std::size_t i = 0; i < kPanelRows; ++i) {
        ui_.rows[i] = {bindControl<QLabel>(this, kRows[i].caption, kRows[i].captionIndex),
            bindControl<QLabel>(this, kRows[i].value)};
        tieValueToCaption(ui_.rows[i].first, ui_.rows[i].second);
    }
    ui_.text = bindControl<QPlainTextEdit>(this, "Text");
    // What a screen reader calls the description box, which no caption names.
    ui_.text->setAccessibleName(QStringLiteral("Beschreibung"));
    connect(bindControl<QPushButton>(this, "cmd_druck"), &QPushButton::clicked, this, &EleForm::copyClicked);
}

void EleForm::loadStep()
{
    const ElementRecord &e = current_element;
    setWindowTitle(QStringLiteral("Element Info: ") + qs(e.name));
    for (std::size_t i = 0; i < kPanelRows; ++i)
        ui_.rows[i].second->setText(shownValue(e.*kRows[i].field, kRows[i].unit));
    ui_.text->setPlainText(qs(e.beschr1) + qs(e.beschr2) + qs(e.beschr3) + qs(e.beschr4) + qs(e.beschr5));
    // A screen reader says the values with the window, not only the
    // description box that has the focus.
    setAccessibleDescription(spokenValues(ui_.rows));
    ui_.text->setFocus();
}

QString EleForm::clipboardText() const
{
    QString out;
    for (const auto &[caption, value] : ui_.rows)
        out += caption->text() + QLatin1Char(' ') + value->text() + QLatin1Char('\n');
    const QString description = ui_.text->toPlainText();
    if (!description.isEmpty())
        out += QLatin1Char('\n') + description + QLatin1Char('\n');
    return out;
}

void EleForm::copyClicked()
{
    putOnClipboard(clipboardText());
}

} // namespace kemora::forms
