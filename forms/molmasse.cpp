#include "forms/molmasse.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <limits>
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
    {Kind::Label, "anmerkung", -1, -1, 240, 1260, 8160, 630, {}, kStandardFont, WordWrap},
    {Kind::Label, "lbl_zusammensetzung", -1, -1, 240, 1950, 2400, 285, "&Zusammensetzung:", kStandardFont, AutoSize},
    {Kind::ListBox, "lb_zusammensetzung", -1, 1, 240, 2250, 8160, 1665, {}},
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

// The result line and, below it, the notes on what the reader set aside.
QString notesOf(const MolarMassResult &result)
{
    QStringList notes;
    for (const std::string &note : result.notes)
        notes << fromStd(note);
    return notes.join(QLatin1Char(' '));
}

// The same row as a screen reader says it, its columns separated by commas
// instead of TABs: "Cu, Kupfer, 1 Atom, 63,55 g·mol⁻¹, 25,5 %".
QString spokenCompositionEntry(const CompositionRow &row)
{
    const QString atoms = fromStd(formatAtomCount(row.atoms));
    return fromStd(row.symbol) + QStringLiteral(", ") + fromStd(row.name) + QStringLiteral(", ") + atoms
        + (row.atoms == 1 ? QStringLiteral(" Atom, ") : QStringLiteral(" Atome, "))
        + fromStd(formatMolarMass(row.mass)) + QStringLiteral(" g·mol⁻¹, ")
        + fromStd(formatPercent(row.percent)) + QStringLiteral(" %");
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
    ui_.anmerkung = bindControl<QLabel>(this, "anmerkung");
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
    // The result, the notes and the hint are read as what they say; what
    // kind of text each is, is their description.
    ui_.ergebnis->setAccessibleDescription(QStringLiteral("Ergebnis"));
    ui_.anmerkung->setAccessibleDescription(QStringLiteral("Anmerkung"));
    // A note starts right under the result, however many lines it takes.
    ui_.anmerkung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui_.hinweis->setAccessibleDescription(QStringLiteral("Hinweis"));
    // A pasted text is not cut short at Qt's 32 767 characters: the formula
    // reader says when it is too long.
    ui_.formel->setMaxLength(std::numeric_limits<int>::max());
    for (QLineEdit *edit : {ui_.formel, ui_.masse, ui_.stoffmenge})
        selectNumbersWhole(edit);
    settle_.setSingleShot(true);
    connect(&settle_, &QTimer::timeout, this, &MolmasseForm::announce);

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
    announced_.clear();
    announcedOn_ = nullptr;
    ui_.formel->setFocus();
}

void MolmasseForm::unloadStep()
{
    settle_.stop();
    result_.reset();
}

void MolmasseForm::formulaEdited()
{
    const MolarMassAnswer answer = calculateMolarMass(ui_.formel->text().toStdString());
    result_.reset();
    ui_.lb_zusammensetzung->clear();
    QString line;
    QString notes;
    if (const auto *error = std::get_if<MolarMassError>(&answer)) {
        line = fromStd(error->message);
    } else if (const auto *result = std::get_if<MolarMassResult>(&answer)) {
        result_ = *result;
        line = fromStd(formatResultLine(*result));
        notes = notesOf(*result);
        for (const CompositionRow &row : result->composition) {
            auto *item = new QListWidgetItem(compositionEntry(row), ui_.lb_zusammensetzung);
            item->setData(Qt::AccessibleTextRole, spokenCompositionEntry(row));
        }
    }
    ui_.ergebnis->setText(line);
    ui_.anmerkung->setText(notes);
    convert();
    changed();
}

void MolmasseForm::quantityEdited(Given given)
{
    given_ = given;
    convert();
    changed();
}

void MolmasseForm::changed()
{
    // The pause after which typing counts as done, as for type-ahead.
    settle_.start(QApplication::keyboardInputInterval());
}

// Reads out what changed since the last announcement, as a polite live
// region would: through the description of the field being typed in, which
// a screen reader speaks for the focused control without moving the focus.
// The labels that changed report their new text as their name.
void MolmasseForm::announce()
{
    QLineEdit *computed = given_ == Given::Mass ? ui_.stoffmenge : ui_.masse;
    const QLabel *caption = bindControl<QLabel>(this, given_ == Given::Mass ? "lbl_stoffmenge" : "lbl_masse");
    const QString quantity = computed->text().isEmpty()
        ? QString()
        : withoutAccessKeys(caption->text()) + QLatin1Char(' ') + computed->text();
    const QString result
        = QStringList {ui_.ergebnis->text(), ui_.anmerkung->text()}.join(QLatin1Char(' ')).trimmed();
    const QStringList now {result, quantity, ui_.hinweis->text()};
    QStringList news;
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (now.at(i) != announced_.value(i) && !now.at(i).isEmpty())
            news << now.at(i);
    }
    announced_ = now;
    for (QLabel *label : {ui_.ergebnis, ui_.anmerkung, ui_.hinweis}) {
        QAccessibleEvent event(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (news.isEmpty())
        return;
    auto *focused = qobject_cast<QLineEdit *>(focusWidget());
    if (!focused)
        focused = ui_.formel;
    if (announcedOn_ && announcedOn_ != focused)
        announcedOn_->setAccessibleDescription(QString());
    announcedOn_ = focused;
    // The same words twice in a row would not be read again.
    const QString text = news.join(QStringLiteral(". "));
    if (focused->accessibleDescription() == text)
        focused->setAccessibleDescription(QString());
    focused->setAccessibleDescription(text);
    emit announced(text);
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
    // A mass keeps the precision of the molar mass it is computed from, as
    // shown: 2 mol at 58,44 g/mol are 116,88 g.
    target->setText(given_ == Given::Mass
            ? fromStd(formatAmount(amountOfSubstance(*value, result_->molarMass)))
            : fromStd(formatMass(massOfAmount(*value, shownMolarMass(result_->molarMass)), *value)));
}

QString MolmasseForm::clipboardText() const
{
    if (!result_)
        return {};
    QString out = fromStd(formatResultLine(*result_)) + QLatin1Char('\n');
    if (const QString notes = notesOf(*result_); !notes.isEmpty())
        out += notes + QLatin1Char('\n');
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
