#include "forms/verbauswahl.h"

#include <QAccessible>
#include <QHash>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace kemora::forms {

namespace {

constexpr Font kCaptionFont = arial(9.75, true);
constexpr Font kValueFont = sansSerif(9.75);
constexpr std::string_view kTempTip = "z=zersetzlich / subl. = sublimiert";

// Focusable controls are listed in their keyboard order.
// clang-format off
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kControls[] = {
    {Kind::Label, "Label1", -1, -1, 0, 120, 11580, 660, "Verbindungen", arial(24, true), AlignCenter},
    {Kind::ListBox, "lb_name", -1, 0, 240, 960, 2775, 4155, {}, kStandardFont, Sorted},
    {Kind::Button, "cancel_button", -1, 1, 1920, 6120, 1335, 495, "&v&erlassen", kStandardFont, Close},
    {Kind::ListBox, "lb_verb", -1, 3, 3120, 960, 1815, 4155, {}, kStandardFont, Sorted},
    {Kind::Label, "Label2", -1, -1, 240, 5280, 2535, 255, "Dichte gasförmiger Stoffe bei 0°C"},
    {Kind::Label, "Label4", -1, -1, 240, 5520, 4335, 255, "Aggregatzustand: g=gasförmig, l=flüssig, s=fest"},
    {Kind::Label, "lbl_Name", -1, -1, 5520, 960, 1170, 240, "Verbindung:", kCaptionFont, AutoSize},
    {Kind::Label, "name_verb", -1, -1, 6840, 960, 3885, 315, {}, arial(9.75)},
    {Kind::Label, "lbl_formel", -1, -1, 5520, 1440, 735, 240, "Formel:", kCaptionFont, AutoSize},
    {Kind::Label, "formel", -1, -1, 6360, 1440, 1815, 255, {}, kValueFont},
    {Kind::Label, "Label3", -1, -1, 8520, 1440, 2205, 240, "Aggregatzust. bei 25°C:", kCaptionFont, AutoSize, "g=gasförmig / l=flüssig / s=fest"},
    {Kind::Label, "aggre", -1, -1, 10800, 1440, 495, 255, {}, kValueFont, NoFlags, "g=gasförmig / l=flüssig / s=fest"},
    {Kind::Label, "lbl_dichte", -1, -1, 5520, 1920, 2625, 240, "Dichte in g*cm^-3 bei 25°C: ", kCaptionFont, AutoSize, "Dichte gasförmiger Stoffe bei 0°C"},
    {Kind::Label, "dichte", -1, -1, 8160, 1920, 1695, 255, {}, kValueFont},
    {Kind::Label, "lbl_molar", -1, -1, 5520, 2400, 1425, 240, "Molare Masse: ", kCaptionFont, AutoSize},
    {Kind::Label, "molar", -1, -1, 6960, 2400, 1695, 255, {}, kValueFont},
    {Kind::Label, "lbl_schmelz", -1, -1, 5520, 2880, 1995, 240, "Schmelztemperatur: ", kCaptionFont, AutoSize, kTempTip},
    {Kind::Label, "schmelz", -1, -1, 7560, 2880, 1095, 255, {}, kValueFont},
    {Kind::Label, "lbl_sied", -1, -1, 8760, 2880, 1155, 240, "Siedetemp.:", kCaptionFont, AutoSize, kTempTip},
    {Kind::Label, "Sied", -1, -1, 9960, 2880, 1335, 255, {}, kValueFont},
    {Kind::Label, "lbl_se", -1, -1, 5520, 3360, 1785, 240, "Standard-Entropie:", kCaptionFont, AutoSize},
    {Kind::Label, "se", -1, -1, 7440, 3360, 2895, 255, {}, kValueFont},
    {Kind::Label, "lbl_bildung", -1, -1, 5520, 3840, 2715, 240, "Standard-Bildungsenthalpie:", kCaptionFont, AutoSize},
    {Kind::Label, "sbe", -1, -1, 8400, 3840, 2775, 255, {}, kValueFont},
    {Kind::Label, "lbl_fsbe", -1, -1, 5520, 4320, 3270, 240, "Freie Standard-Bildungsenthalpie:", kCaptionFont, AutoSize},
    {Kind::Label, "fsbe", -1, -1, 8880, 4320, 2175, 255, {}, kValueFont},
    {Kind::TextBox, "Textfeld", -1, 13, 5520, 4680, 5535, 1935, {}, kStandardFont, ReadOnly | WordWrap},
    {Kind::Button, "Command1", -1, 25, 3480, 6120, 1335, 495, "&Kopieren"},
};

// name, index, x1, y1, x2, y2, colour, width
constexpr Line kLines[] = {
    {"Line1", -1, 0, 720, 11640, 720},
    {"Line2", -1, 0, 720, 11640, 720, LineColor::WindowBackground, 2},
    {"Line3", -1, 5160, 960, 5160, 6600},
    {"Line4", -1, 5160, 960, 5160, 6600, LineColor::WindowBackground, 2},
};
// clang-format on

// One row of the panel: caption label, value label, the record field and the
// unit appended to it.
struct PanelRow {
    std::string_view caption;
    std::string_view value;
    std::string_view CompoundRecord::*field;
    const char *unit;
};

// In the order in which a shown compound's missing rows are hidden.
constexpr PanelRow kRows[] = {
    {"lbl_Name", "name_verb", &CompoundRecord::name, ""},
    {"Label3", "aggre", &CompoundRecord::state, ""},
    {"lbl_dichte", "dichte", &CompoundRecord::density, ""},
    {"lbl_formel", "formel", &CompoundRecord::formula, ""},
    {"lbl_fsbe", "fsbe", &CompoundRecord::free_enthalpy_of_formation, "   kJ*mol^-1"},
    {"lbl_molar", "molar", &CompoundRecord::molar_mass, "  g*mol^-1"},
    {"lbl_bildung", "sbe", &CompoundRecord::enthalpy_of_formation, "   kJ*mol^-1"},
    {"lbl_schmelz", "schmelz", &CompoundRecord::melting_point, " °C"},
    {"lbl_se", "se", &CompoundRecord::entropy, "   J*mol^-1*K^-1"},
    {"lbl_sied", "Sied", &CompoundRecord::boiling_point, " °C"},
};

// The panel from top to bottom, left to right, as the clipboard lists it.
constexpr int kReadingOrder[] = {0, 3, 1, 2, 5, 7, 9, 8, 6, 4};

QString joined(const CompoundRecord &r)
{
    return qs(r.text1) + qs(r.text2);
}

// Each entry keeps the slot it stands for, so that two entries of the same
// text still lead to two different records.
constexpr int kSlotRole = Qt::UserRole;

std::string_view keyOf(const CompoundRecord &r, bool byName)
{
    return byName ? r.name : r.formula;
}

// The entries of one list in slot order. Entries that would read the same get
// the other key in brackets; where name and formula are both the same, the
// other key would tell nothing, and the slot number stands there instead (it
// also fits the narrow formula list). The reader sees that there are two
// records and can reach each.
QStringList entryTexts(const CompoundTable &table, bool byName)
{
    auto bothKeys = [](const CompoundRecord &r) { return qs(r.name) + QChar(u'\n') + qs(r.formula); };
    QHash<QString, int> uses;
    QHash<QString, int> usesOfBoth;
    for (int slot = 1; slot <= kCompoundCount; ++slot) {
        const CompoundRecord &r = table.slot(slot);
        ++uses[qs(keyOf(r, byName))];
        ++usesOfBoth[bothKeys(r)];
    }
    QStringList texts;
    texts.reserve(kCompoundCount);
    for (int slot = 1; slot <= kCompoundCount; ++slot) {
        const CompoundRecord &r = table.slot(slot);
        QString text = qs(keyOf(r, byName));
        if (uses.value(text) > 1) {
            const QString extra = usesOfBoth.value(bothKeys(r)) > 1 ? QStringLiteral("Nr. %1").arg(slot)
                                                                    : qs(keyOf(r, !byName));
            text += QStringLiteral(" (") + extra + QLatin1Char(')');
        }
        texts << text;
    }
    return texts;
}

} // namespace

void Verbauswahl::fillList(FormList *list, Key key)
{
    const QStringList texts = entryTexts(*table_, key == Key::Name);
    list->setEntries(texts);
    // The texts are unique, so each sorted entry finds its slot again.
    QHash<QString, int> slotOf;
    for (int i = 0; i < texts.size(); ++i)
        slotOf.insert(texts.at(i), i + 1);
    Q_ASSERT(slotOf.size() == texts.size());
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        item->setData(kSlotRole, slotOf.value(item->text()));
    }
}

Verbauswahl::~Verbauswahl() = default;

std::span<const Control> Verbauswahl::controls()
{
    return kControls;
}

std::span<const Line> Verbauswahl::lines()
{
    return kLines;
}

void Verbauswahl::bindControls()
{
    static_assert(std::size(kRows) == kPanelRows && std::size(kReadingOrder) == kPanelRows);
    ui_.lb_name = bindControl<FormList>(this, "lb_name");
    ui_.lb_verb = bindControl<FormList>(this, "lb_verb");
    ui_.Textfeld = bindControl<QPlainTextEdit>(this, "Textfeld");
    // What a screen reader calls the controls that no caption names.
    ui_.lb_name->setAccessibleName(QStringLiteral("Verbindungsnamen"));
    ui_.lb_verb->setAccessibleName(QStringLiteral("Formeln"));
    ui_.Textfeld->setAccessibleName(QStringLiteral("Beschreibung"));
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        ui_.rows[i]
            = {bindControl<QLabel>(this, kRows[i].caption), bindControl<QLabel>(this, kRows[i].value)};
        tieValueToCaption(ui_.rows[i].first, ui_.rows[i].second);
    }
    connect(ui_.lb_name, &QListWidget::itemSelectionChanged, this, [this] { entryChosen(Key::Name); });
    connect(ui_.lb_verb, &QListWidget::itemSelectionChanged, this, [this] { entryChosen(Key::Formula); });
    connect(
        bindControl<QPushButton>(this, "Command1"), &QPushButton::clicked, this, &Verbauswahl::copyClicked);
}

void Verbauswahl::loadStep()
{
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        savedCaptions_[i] = ui_.rows[i].first->text();

    table_ = std::make_unique<CompoundTable>();
    fillList(ui_.lb_name, Key::Name);
    fillList(ui_.lb_verb, Key::Formula);
    showing_ = false;
    ui_.lb_name->setFocus();
}

void Verbauswahl::unloadStep()
{
    table_.reset();
    showing_ = false;
}

void Verbauswahl::entryChosen(Key key)
{
    FormList *chosen = key == Key::Name ? ui_.lb_name : ui_.lb_verb;
    FormList *other = key == Key::Name ? ui_.lb_verb : ui_.lb_name;
    const QListWidgetItem *item = chosen->selectedEntry();
    if (!item || !table_)
        return;
    const int slot = item->data(kSlotRole).toInt();
    {
        // Clearing the other list is no choice of the user: its handler stays quiet.
        const QSignalBlocker blocker(other);
        other->setCurrentRow(-1);
        other->clearSelection();
    }
    showSlot(table_->slot(slot));
    // The chosen entry carries the values it shows, so that a screen reader
    // says them with the entry, not only its name.
    const QString spoken = spokenValues(readingOrder());
    setAccessibleDescription(spoken);
    chosen->selectedEntry()->setData(Qt::AccessibleDescriptionRole, spoken);
    QAccessibleEvent changed(chosen, QAccessible::DescriptionChanged);
    changed.setChild(chosen->row(chosen->selectedEntry()));
    QAccessible::updateAccessibility(&changed);
}

std::vector<std::pair<QLabel *, QLabel *>> Verbauswahl::readingOrder() const
{
    std::vector<std::pair<QLabel *, QLabel *>> rows;
    for (int i : kReadingOrder)
        rows.push_back(ui_.rows[static_cast<std::size_t>(i)]);
    return rows;
}

void Verbauswahl::showSlot(const CompoundRecord &record)
{
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        auto [caption, value] = ui_.rows[i];
        caption->setText(savedCaptions_[i]);
        value->setText(qs(record.*kRows[i].field) + QString::fromUtf8(kRows[i].unit));
    }
    ui_.Textfeld->setPlainText(joined(record));
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        auto [caption, value] = ui_.rows[i];
        if (value->text() == QStringLiteral("-") + QString::fromUtf8(kRows[i].unit)) {
            caption->clear();
            value->clear();
        }
        caption->adjustSize();
    }
    showing_ = true;
}

QString Verbauswahl::clipboardText() const
{
    if (!showing_)
        return {};
    QString out;
    for (const auto &[captionLabel, value] : readingOrder()) {
        const QString caption = captionLabel->text();
        if (caption.isEmpty())
            continue;
        const QString separator = caption.endsWith(QLatin1Char(' ')) ? QString() : QStringLiteral(" ");
        out += caption + separator + value->text() + QLatin1Char('\n');
    }
    const QString description = ui_.Textfeld->toPlainText();
    if (!description.isEmpty())
        out += QLatin1Char('\n') + description + QLatin1Char('\n');
    return out;
}

void Verbauswahl::copyClicked()
{
    if (showing_)
        putOnClipboard(clipboardText());
}

} // namespace kemora::forms
