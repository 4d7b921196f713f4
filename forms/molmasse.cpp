#include "forms/molmasse.h"

#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace kemora::forms {

namespace {

// clang-format off
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kControls[] = {
    {Kind::Label, "lbl_formel", -1, -1, 240, 300, 1200, 285, "&Formel:", kStandardFont, AutoSize},
    {Kind::Edit, "formel", -1, 0, 1500, 225, 6900, 345, {}, kStandardFont, NoFlags,
     "Summenformel wie CuSO4·5H2O oder Ca3(PO4)2, oder der Name einer Verbindung"},
    {Kind::Label, "ergebnis", -1, -1, 240, 720, 8160, 510, {}, arial(9.75, true), WordWrap},
    {Kind::Label, "lbl_zusammensetzung", -1, -1, 240, 1320, 2400, 285, "&Zusammensetzung:", kStandardFont, AutoSize},
    {Kind::ListBox, "lb_zusammensetzung", -1, 1, 240, 1620, 8160, 2295, {}},
    {Kind::Label, "lbl_masse", -1, -1, 240, 4170, 1200, 285, "&Masse in g:", kStandardFont, AutoSize},
    {Kind::Edit, "masse", -1, 2, 1500, 4095, 1800, 345, {}},
    {Kind::Label, "lbl_stoffmenge", -1, -1, 3720, 4170, 1860, 285, "&Stoffmenge in mol:", kStandardFont, AutoSize},
    {Kind::Edit, "stoffmenge", -1, 3, 5640, 4095, 1800, 345, {}},
    {Kind::Label, "hinweis", -1, -1, 240, 4560, 8160, 285, {}, kStandardFont, WordWrap},
    {Kind::Button, "cmd_kopieren", -1, 4, 5280, 5400, 1455, 495, "&Kopieren"},
    {Kind::Button, "cmd_verlassen", -1, 5, 6945, 5400, 1455, 495, "&verlassen", kStandardFont, Close},
};
// clang-format on

// The columns of the composition (element, atoms, mass, share), from the
// entry's left edge; wide enough for "Rf Rutherfordium" and "1000000 Atome".
const std::vector<int> kColumns = {px(2250), px(3750), px(5850)};

QString fromStd(const std::string &s)
{
    return QString::fromStdString(s);
}

QString compositionEntry(const CompositionRow &row)
{
    const QString atoms = fromStd(formatAtomCount(row.atoms));
    return fromStd(row.symbol) + QLatin1Char(' ') + fromStd(row.name) + QLatin1Char('\t') + atoms
        + (row.atoms == 1 ? QStringLiteral(" Atom") : QStringLiteral(" Atome")) + QLatin1Char('\t')
        + fromStd(formatMolarMass(row.mass)) + QStringLiteral(" g*mol^-1\t")
        + fromStd(formatPercent(row.percent)) + QStringLiteral(" %");
}

} // namespace

std::span<const Control> MolmasseForm::controls()
{
    return kControls;
}

void MolmasseForm::bindControls()
{
    ui_.formel = bindControl<QLineEdit>(this, "formel");
    ui_.masse = bindControl<QLineEdit>(this, "masse");
    ui_.stoffmenge = bindControl<QLineEdit>(this, "stoffmenge");
    ui_.ergebnis = bindControl<QLabel>(this, "ergebnis");
    ui_.hinweis = bindControl<QLabel>(this, "hinweis");
    ui_.lb_zusammensetzung = bindControl<FormList>(this, "lb_zusammensetzung");
    // Each caption names its field for a screen reader and takes the focus
    // there with its access key.
    bindControl<QLabel>(this, "lbl_formel")->setBuddy(ui_.formel);
    bindControl<QLabel>(this, "lbl_zusammensetzung")->setBuddy(ui_.lb_zusammensetzung);
    bindControl<QLabel>(this, "lbl_masse")->setBuddy(ui_.masse);
    bindControl<QLabel>(this, "lbl_stoffmenge")->setBuddy(ui_.stoffmenge);
    ui_.lb_zusammensetzung->setAccessibleName(QStringLiteral("Zusammensetzung"));
    ui_.lb_zusammensetzung->setItemDelegate(new TabStopDelegate(ui_.lb_zusammensetzung, kColumns));
    // A message that appears while typing is read out without moving the focus.
    ui_.ergebnis->setAccessibleName(QStringLiteral("Ergebnis"));
    ui_.hinweis->setAccessibleName(QStringLiteral("Hinweis"));

    connect(ui_.formel, &QLineEdit::textEdited, this, &MolmasseForm::formulaEdited);
    connect(ui_.masse, &QLineEdit::textEdited, this, [this] { quantityEdited(Given::Mass); });
    connect(ui_.stoffmenge, &QLineEdit::textEdited, this, [this] { quantityEdited(Given::Amount); });
    connect(bindControl<QPushButton>(this, "cmd_kopieren"), &QPushButton::clicked, this,
        &MolmasseForm::copyClicked);
}

void MolmasseForm::loadStep()
{
    result_.reset();
    given_ = Given::Mass;
    ui_.formel->setFocus();
}

void MolmasseForm::formulaEdited()
{
    const MolarMassAnswer answer = calculateMolarMass(ui_.formel->text().toStdString());
    result_.reset();
    ui_.lb_zusammensetzung->clear();
    QString line;
    if (const auto *error = std::get_if<MolarMassError>(&answer)) {
        line = fromStd(error->message);
    } else if (const auto *result = std::get_if<MolarMassResult>(&answer)) {
        result_ = *result;
        line = fromStd(formatResultLine(*result));
        for (const CompositionRow &row : result->composition)
            ui_.lb_zusammensetzung->addItem(compositionEntry(row));
    }
    ui_.ergebnis->setText(line);
    ui_.formel->setAccessibleDescription(line);
    convert();
}

void MolmasseForm::quantityEdited(Given given)
{
    given_ = given;
    convert();
}

// Fills the field the user did not type into from the one he did.
void MolmasseForm::convert()
{
    QLineEdit *source = given_ == Given::Mass ? ui_.masse : ui_.stoffmenge;
    QLineEdit *target = given_ == Given::Mass ? ui_.stoffmenge : ui_.masse;
    target->clear();
    ui_.hinweis->clear();
    const QString typed = source->text().trimmed();
    if (typed.isEmpty())
        return;
    const std::optional<double> value = parseDecimal(typed.toStdString());
    if (!value || *value < 0) {
        ui_.hinweis->setText(QStringLiteral("„%1“ ist keine Zahl ab 0, z. B. 10 oder 2,5.").arg(typed));
        return;
    }
    if (!result_) {
        ui_.hinweis->setText(QStringLiteral("Erst eine gültige Formel eingeben."));
        return;
    }
    const double other = given_ == Given::Mass ? amountOfSubstance(*value, result_->molarMass)
                                               : massOfAmount(*value, result_->molarMass);
    target->setText(fromStd(formatAmount(other)));
}

QString MolmasseForm::clipboardText() const
{
    if (!result_)
        return {};
    QString out = fromStd(formatResultLine(*result_)) + QLatin1Char('\n');
    for (const CompositionRow &row : result_->composition)
        out += compositionEntry(row) + QLatin1Char('\n');
    return out;
}

void MolmasseForm::copyClicked()
{
    if (result_)
        putOnClipboard(clipboardText());
}

} // namespace kemora::forms
