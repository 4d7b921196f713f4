/*
 * Shows a table of compounds in two sorted lists, one by name and one by formula, which find their
 * records through a slot number stored in each entry. Choosing an entry clears the other list,
 * fills the panel of caption and value labels from the CompoundRecord, and shows the compound's
 * CLP hazard label: pictograms, signal word, entry line, CMR mark and details. bindControls must
 * run before loadStep, which saves the captions and builds the table and both lists; unloadStep
 * drops the table. showSlot sets showing_, and the clipboard text is produced only while it is
 * set. The same label text also goes to a screen reader as the chosen entry's description.
 */
#include "forms/verbauswahl.h"

#include "forms/calendar.h"
#include "forms/pictures.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHash>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace kemora::forms {

namespace {

constexpr Font kCaptionFont = arial(9.75, true);
constexpr Font kValueFont = sansSerif(9.75);
// Shared tooltip of the melting and boiling temperature captions.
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
    {Kind::Label, "Label5", -1, -1, 240, 5760, 4695, 255, "Temperaturen: p=unter Druck, subl.=sublimiert, z=zersetzt"},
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
    // The hazard label of the chosen compound, in a band below.
    {Kind::Label, "lbl_kennz", -1, -1, 240, 6900, 4200, 240, "Kennzeichnung nach CLP-Verordnung", kCaptionFont, AutoSize},
    {Kind::Picture, "ghs_bild", 0, -1, 240, 7260, 960, 960, {}},
    {Kind::Picture, "ghs_bild", 1, -1, 1260, 7260, 960, 960, {}},
    {Kind::Picture, "ghs_bild", 2, -1, 2280, 7260, 960, 960, {}},
    {Kind::Picture, "ghs_bild", 3, -1, 3300, 7260, 960, 960, {}},
    {Kind::Picture, "ghs_bild", 4, -1, 4320, 7260, 960, 960, {}},
    {Kind::Label, "ghs_keine", -1, -1, 240, 7260, 5040, 960, {}, arial(9.75, true), WordWrap},
    {Kind::Label, "lbl_signal", -1, -1, 5520, 7260, 1230, 240, "Signalwort:", kCaptionFont, AutoSize},
    {Kind::Label, "signalwort", -1, -1, 6840, 7215, 3000, 330, {}, arial(12, true)},
    {Kind::Label, "lbl_eintrag", -1, -1, 5520, 7680, 855, 240, "Eintrag:", kCaptionFont, AutoSize},
    {Kind::Label, "eintrag", -1, -1, 6480, 7680, 4620, 480, {}, kValueFont, WordWrap},
    {Kind::Label, "cmr", -1, -1, 5520, 8220, 5580, 480, {}, arial(9.75, true), WordWrap},
    {Kind::TextBox, "ghs_text", -1, 14, 240, 8760, 10815, 2925, {}, kStandardFont, ReadOnly | WordWrap},
    {Kind::Label, "quelle", -1, -1, 240, 11790, 10815, 255, "Quelle: VO (EG) Nr. 1272/2008, Anhang VI, i. d. F. der 23. ATP. "
        "Ersetzt weder Sicherheitsdatenblatt noch Gefährdungsbeurteilung."},
};

// name, index, x1, y1, x2, y2, colour, width
constexpr Line kLines[] = {
    {"Line1", -1, 0, 720, 11640, 720},
    {"Line2", -1, 0, 720, 11640, 720, LineColor::WindowBackground, 2},
    {"Line3", -1, 5160, 960, 5160, 6600},
    {"Line4", -1, 5160, 960, 5160, 6600, LineColor::WindowBackground, 2},
    {"Line5", -1, 0, 6780, 11640, 6780},
    {"Line6", -1, 0, 6780, 11640, 6780, LineColor::WindowBackground, 2},
};
// clang-format on

// One row of the panel: caption label, value label, the record field and the
// unit appended to it.
struct PanelRow {
    // Object name of the caption label; bindControls binds it, and showSlot restores its saved
    // text or clears it.
    std::string_view caption;
    std::string_view value;
    // Pointer to a string member of CompoundRecord; showSlot reads the value through
    // record.*field.
    std::string_view CompoundRecord::*field;
    // Appended to every value, including the "-" of a missing one; showSlot compares against "-"
    // plus this unit to find missing rows.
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

// The description box shows text1 followed directly by text2, with no separator between them.
QString joined(const CompoundRecord &r)
{
    return qs(r.text1) + qs(r.text2);
}

// The German names of the pictograms GHS01 to GHS09.
constexpr const char *kPictogramNames[kPictogramCount] = {
    QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", "Explodierende Bombe"),
    QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", "Flamme"),
    QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", "Flamme über einem Kreis"),
    QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", "Gasflasche"),
    QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", "Ätzwirkung"),
    QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", "Totenkopf mit gekreuzten Knochen"),
    QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", "Ausrufezeichen"),
    QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", "Gesundheitsgefahr"),
    QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", "Umwelt"),
};

// What the marks of a minimum classification mean, for one, two and three stars.
constexpr const char *kMarkMeanings[] = {
    QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl",
        "* Mindesteinstufung: Zeigen Daten eine schwerere Gefahr, muss der Lieferant strenger einstufen."),
    QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl",
        "** Der Expositionsweg ist nicht angegeben, weil nicht belegt ist, dass andere Wege ausscheiden."),
    QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl",
        "*** Übertragen wurde nur die Wirkung auf Fruchtbarkeit oder Entwicklung, die schon früher "
        "eingestuft war; die andere ist damit nicht ausgeschlossen."),
};

// Translates under the Verbauswahl context, so strings marked with QT_TRANSLATE_NOOP in these free
// functions share one catalogue with the class's tr() calls.
QString trLabel(const char *text)
{
    return QCoreApplication::translate("kemora::forms::Verbauswahl", text);
}

// Splits a QDate into the plain year, month and day fields that isComing compares.
LabelDate labelDate(QDate day)
{
    return {day.year(), day.month(), day.day()};
}

// Formats a label date in German as the day, a full month name and a four-digit year, independent
// of the system locale.
QString longDate(LabelDate date)
{
    return QLocale(QLocale::German, QLocale::Germany)
        .toString(QDate(date.year, date.month, date.day), QStringLiteral("d. MMMM yyyy"));
}

// "Eintrag 016-020-00-8", "über den Sammeleintrag „Bleiverbindungen“ (082-001-00-6)", …
QString entryLine(const CompoundLabel &label, QDate today)
{
    // Builds the "Eintrag" line from the entry kind; the None kind uses neither index nor name.
    const QString index = qs(label.indexNumber);
    const QString name = qs(label.entryName);
    QString line;
    switch (label.entry) {
    case LabelEntry::Own:
        line = trLabel(QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", "Eintrag %1")).arg(index);
        break;
    case LabelEntry::Group:
        line = trLabel(QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", "über den Sammeleintrag „%1“ (%2)"))
                   .arg(name, index);
        break;
    case LabelEntry::ExcludedFromGroup:
        line = trLabel(QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl",
                           "vom Sammeleintrag „%1“ (%2) ausdrücklich ausgenommen"))
                   .arg(name, index);
        break;
    case LabelEntry::IsomerOnly:
        line = trLabel(QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", "eingestuft ist nur %1 (Eintrag %2)"))
                   .arg(name, index);
        break;
    case LabelEntry::None:
        line = trLabel(QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", "keiner in Anhang VI"));
        break;
    }
    // A classification that does not apply yet gets its start date appended, so the reader sees it
    // is not binding today.
    if (isComing(label, labelDate(today)))
        line += trLabel(QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", ", gilt ab %1"))
                    .arg(longDate(label.appliesFrom));
    return line;
}

// Returns an empty string for SignalWord::None; showLabel hides the signal caption on that empty
// text, and labelText leaves the line out.
QString signalText(SignalWord signal)
{
    switch (signal) {
    case SignalWord::Danger:
        return trLabel(QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", "Gefahr"));
    case SignalWord::Warning:
        return trLabel(QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl", "Achtung"));
    case SignalWord::None:
        break;
    }
    return {};
}

// Text for a compound without a harmonised classification, used as the first line of the details.
QString noEntryText()
{
    return trLabel(QT_TRANSLATE_NOOP("kemora::forms::Verbauswahl",
        "Keine harmonisierte Einstufung nach CLP-Verordnung, Anhang VI. Die Kennzeichnung legt der "
        "Hersteller fest: Etikett und Sicherheitsdatenblatt beachten."));
}

// Each entry keeps the slot it stands for, so that two entries of the same
// text still lead to two different records.
constexpr int kSlotRole = Qt::UserRole;

// The key a list is sorted and shown by: the name for the name list, the formula for the formula
// list.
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
    // Name and formula are joined with a newline, which names and formulas do not contain, so
    // "AB"+"C" and "A"+"BC" count as different pairs.
    auto bothKeys = [](const CompoundRecord &r) { return qs(r.name) + QChar(u'\n') + qs(r.formula); };
    QHash<QString, int> uses;
    QHash<QString, int> usesOfBoth;
    // The first pass counts how often each shown key and each name-formula pair occurs over slots
    // 1 to kCompoundCount.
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
        // For example, name "X" in slot 5 with formula "A" and in slot 9 with formula "B" gives "X
        // (A)" and "X (B)"; if both had formula "A" they would read "X (Nr. 5)" and "X (Nr. 9)".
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

// Accepts pictogram numbers 1 to kPictogramCount; for example 3 gives "GHS03 " followed by the
// translated name at index 2.
QString Verbauswahl::pictogramName(int pictogram)
{
    Q_ASSERT(pictogram >= 1 && pictogram <= kPictogramCount);
    return QStringLiteral("GHS0%1 ").arg(pictogram) + tr(kPictogramNames[pictogram - 1]);
}

// Returns an empty string unless the label is CMR category 1; otherwise it names each effect found
// among the hazard statements.
QString Verbauswahl::cmrMark(const CompoundLabel &label)
{
    if (!isCmrCategory1(label))
        return {};
    bool carcinogenic = false, mutagenic = false, reprotoxic = false;
    // H350 and H360 are matched by prefix, so their lettered variants count as well; mutagenicity
    // needs exactly H340.
    for (const LabelStatement &s : statementsOf(label)) {
        const std::string_view code = statementOf(s).code;
        carcinogenic |= code.starts_with("H350");
        mutagenic |= code == "H340";
        reprotoxic |= code.starts_with("H360");
    }
    QStringList effects;
    if (carcinogenic)
        effects << tr("krebserzeugend");
    if (mutagenic)
        effects << tr("keimzellmutagen");
    if (reprotoxic)
        effects << tr("reproduktionstoxisch");
    // Joins the effects German style: one effect stands alone, two become "A und B", three become
    // "A, B und C".
    QString joinedEffects = effects.takeLast();
    if (!effects.isEmpty())
        joinedEffects = effects.join(QStringLiteral(", ")) + tr(" und ") + joinedEffects;
    return tr("CMR-Stoff: %1, Kategorie 1A/1B").arg(joinedEffects);
}

// Unclassified labels give only the no-entry text and the note. Classified ones give an optional
// notice that the classification is not yet in force, then one line per statement, then the
// meanings of any stars used, then the note.
QString Verbauswahl::labelDetails(const CompoundLabel &label, QDate today)
{
    QStringList lines;
    const QString note = qs(label.note);
    if (!classifies(label)) {
        lines << noEntryText();
        if (!note.isEmpty())
            lines << note;
        return lines.join(QLatin1Char('\n'));
    }
    // The notice block ends with an empty string, which becomes a blank line before the statements
    // once the lines are joined.
    if (isComing(label, labelDate(today))) {
        lines << tr("Diese Einstufung gilt ab %1; sie darf schon vorher angewandt werden.")
                     .arg(longDate(label.appliesFrom));
        if (!label.untilThen.empty())
            lines << qs(label.untilThen);
        lines << tr("Bis dahin legt der Hersteller die Kennzeichnung fest: Etikett und Sicherheitsdatenblatt "
                    "beachten.")
              << QString();
    }
    std::array<bool, 3> marks {};
    for (const LabelStatement &s : statementsOf(label)) {
        const GhsStatement &statement = statementOf(s);
        QString line = qs(statement.code);
        // minimumMarks of n adds n stars, e.g. 2 gives "H… **: text", and records meaning n-1 so
        // it is explained once below, however many statements use it.
        if (s.minimumMarks > 0) {
            line += QLatin1Char(' ') + QString(s.minimumMarks, QLatin1Char('*'));
            marks[s.minimumMarks - 1u] = true;
        }
        line += QStringLiteral(": ") + qs(statement.text);
        if (!s.detail.empty())
            line += QStringLiteral(" (") + qs(s.detail) + QLatin1Char(')');
        lines << line;
    }
    // The star meanings follow after a blank line, in order of one, two and three stars, and only
    // those that were used.
    if (std::ranges::find(marks, true) != marks.end()) {
        lines << QString();
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (marks[i])
                lines << tr(kMarkMeanings[i]);
    }
    if (!note.isEmpty())
        lines << QString() << note;
    return lines.join(QLatin1Char('\n'));
}

// Plain-text form of the whole label; the clipboard and the chosen entry's spoken description use
// it, and zero pictogram slots are skipped.
QString Verbauswahl::labelText(const CompoundLabel &label, QDate today)
{
    QStringList lines;
    lines << tr("Kennzeichnung nach CLP-Verordnung:");
    if (pictogramCount(label) > 0) {
        QStringList names;
        for (std::uint8_t p : label.pictograms)
            if (p != 0)
                names << pictogramName(p);
        lines << tr("Piktogramme: %1").arg(names.join(QStringLiteral(", ")));
    }
    if (label.signal != SignalWord::None)
        lines << tr("Signalwort: %1").arg(signalText(label.signal));
    lines << tr("Eintrag: %1").arg(entryLine(label, today));
    if (const QString cmr = cmrMark(label); !cmr.isEmpty())
        lines << cmr;
    lines << labelDetails(label, today);
    return lines.join(QLatin1Char('\n'));
}

// Each picture box shows the pictogram in the same slot of label.pictograms and is hidden where
// that slot is 0, with the name as tooltip and accessible name.
void Verbauswahl::showLabel(const CompoundLabel &label)
{
    const QDate day = today();
    for (std::size_t i = 0; i < ui_.pictograms.size(); ++i) {
        FormPicture *picture = ui_.pictograms[i];
        const int p = label.pictograms[i];
        picture->setVisible(p != 0);
        picture->setPicture(p != 0 ? picture::ghsPictogram(p) : QString());
        const QString name = p != 0 ? pictogramName(p) : QString();
        picture->setToolTip(name);
        picture->setAccessibleName(name);
    }
    // ghs_keine covers the pictogram band and gets text only when the label classifies nothing.
    ui_.noEntry->setText(classifies(label)
            ? QString()
            : tr("Keine harmonisierte Einstufung. Das heißt nicht, dass der Stoff "
                 "ungefährlich ist."));
    const QString signal = signalText(label.signal);
    ui_.signalCaption->setVisible(!signal.isEmpty());
    ui_.signal->setText(signal);
    ui_.entryCaption->setVisible(true);
    ui_.entry->setText(entryLine(label, day));
    ui_.cmr->setText(cmrMark(label));
    ui_.details->setPlainText(labelDetails(label, day));
}

// Selects the name-list entry whose stored slot equals record, which fires itemSelectionChanged
// and so shows it; returns false when no entry carries that slot.
bool Verbauswahl::showRecord(int record)
{
    for (int row = 0; row < ui_.lb_name->count(); ++row) {
        QListWidgetItem *item = ui_.lb_name->item(row);
        if (item->data(kSlotRole).toInt() == record) {
            ui_.lb_name->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
            ui_.lb_name->scrollToItem(item);
            ui_.lb_name->setFocus();
            return true;
        }
    }
    return false;
}

// The list is Sorted, so its rows no longer follow slot order; each row's slot is found again from
// its text.
void Verbauswahl::fillList(FormList *list, Key key)
{
    const QStringList texts = entryTexts(*table_, key == Key::Name);
    list->setEntries(texts);
    // The texts are unique, so each sorted entry finds its slot again.
    QHash<QString, int> slotOf;
    // Entry texts are stored against slot numbers from 1; a text missing from this map would read
    // back as 0, which no slot uses.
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

// The static_assert keeps kRows and kReadingOrder as long as the panel row count that ui_.rows is
// built from.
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
        // tieValueToCaption pairs each value label with its caption label.
        tieValueToCaption(ui_.rows[i].first, ui_.rows[i].second);
    }
    connect(ui_.lb_name, &QListWidget::itemSelectionChanged, this, [this] { entryChosen(Key::Name); });
    connect(ui_.lb_verb, &QListWidget::itemSelectionChanged, this, [this] { entryChosen(Key::Formula); });
    connect(
        bindControl<QPushButton>(this, "Command1"), &QPushButton::clicked, this, &Verbauswahl::copyClicked);
    // The five pictogram boxes share one name and differ by index; they stay hidden until a label
    // gives them a pictogram.
    for (std::size_t i = 0; i < ui_.pictograms.size(); ++i) {
        ui_.pictograms[i] = bindControl<FormPicture>(this, "ghs_bild", static_cast<int>(i));
        ui_.pictograms[i]->hide();
    }
    ui_.noEntry = bindControl<QLabel>(this, "ghs_keine");
    ui_.signalCaption = bindControl<QLabel>(this, "lbl_signal");
    ui_.signal = bindControl<QLabel>(this, "signalwort");
    ui_.entryCaption = bindControl<QLabel>(this, "lbl_eintrag");
    ui_.entry = bindControl<QLabel>(this, "eintrag");
    ui_.cmr = bindControl<QLabel>(this, "cmr");
    ui_.source = bindControl<QLabel>(this, "quelle");
    ui_.details = bindControl<QPlainTextEdit>(this, "ghs_text");
    ui_.details->setAccessibleName(tr("Gefahrenhinweise"));
    ui_.cmr->setStyleSheet(QStringLiteral("color: #a00000"));
    tieValueToCaption(ui_.signalCaption, ui_.signal);
    tieValueToCaption(ui_.entryCaption, ui_.entry);
    // Nothing is chosen yet: the captions wait for a label to name.
    ui_.signalCaption->hide();
    ui_.entryCaption->hide();
}

// The captions are saved before showSlot can clear any of them, so it can restore a caption whose
// row the previous compound left empty.
void Verbauswahl::loadStep()
{
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        savedCaptions_[i] = ui_.rows[i].first->text();

    // A fresh table on every load; both lists are filled from it, and showing_ stays false until
    // an entry is chosen.
    table_ = std::make_unique<CompoundTable>();
    fillList(ui_.lb_name, Key::Name);
    fillList(ui_.lb_verb, Key::Formula);
    showing_ = false;
    ui_.lb_name->setFocus();
}

// Without a table, entryChosen returns early, and with showing_ false, nothing is copied.
void Verbauswahl::unloadStep()
{
    table_.reset();
    showing_ = false;
}

// Called from either list's selection signal; it returns early when the selection is empty or no
// table is loaded.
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
        // The blocker keeps this clearing from firing entryChosen for the other list.
        other->setCurrentRow(-1);
        other->clearSelection();
    }
    showSlot(table_->slot(slot));
    // shownSlot_ tells clipboardText which label to write out.
    shownSlot_ = slot;
    const CompoundLabel &label = compoundLabel(slot);
    showLabel(label);
    // The chosen entry carries the values it shows and the hazard label, so
    // that a screen reader says them with the entry, not only its name.
    const QString spoken
        = spokenValues(readingOrder()) + QLatin1Char(' ') + labelText(label, today()).simplified();
    setAccessibleDescription(spoken);
    // The description is set on the selected item and announced as a DescriptionChanged event for
    // its row, so the values are read out with the entry.
    chosen->selectedEntry()->setData(Qt::AccessibleDescriptionRole, spoken);
    QAccessibleEvent changed(chosen, QAccessible::DescriptionChanged);
    changed.setChild(chosen->row(chosen->selectedEntry()));
    QAccessible::updateAccessibility(&changed);
}

// Maps kReadingOrder to panel rows: name, formula, state, density, molar mass, melting and boiling
// points, entropy, enthalpy and free enthalpy of formation.
std::vector<std::pair<QLabel *, QLabel *>> Verbauswahl::readingOrder() const
{
    std::vector<std::pair<QLabel *, QLabel *>> rows;
    for (int i : kReadingOrder)
        rows.push_back(ui_.rows[static_cast<std::size_t>(i)]);
    return rows;
}

// The first pass restores every caption and writes value plus unit; the second clears rows whose
// value is only "-" plus unit. Clearing only after the description is set means every row starts
// from its saved caption.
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
        // For example, a missing molar mass reads "-  g*mol^-1" and matches, so both its caption
        // and value are cleared, and clipboardText later skips the row.
        if (value->text() == QStringLiteral("-") + QString::fromUtf8(kRows[i].unit)) {
            caption->clear();
            value->clear();
        }
        // Captions are auto-sized, so each one is resized after its text is restored or cleared.
        caption->adjustSize();
    }
    showing_ = true;
}

// Lists each captioned row in reading order, then the description after a blank line, the label
// text, and the source line.
QString Verbauswahl::clipboardText() const
{
    if (!showing_)
        return {};
    QString out;
    for (const auto &[captionLabel, value] : readingOrder()) {
        const QString caption = captionLabel->text();
        if (caption.isEmpty())
            continue;
        // A caption that already ends in a space, like "Molare Masse: ", gets no extra separator;
        // "Verbindung:" gets one.
        const QString separator = caption.endsWith(QLatin1Char(' ')) ? QString() : QStringLiteral(" ");
        out += caption + separator + value->text() + QLatin1Char('\n');
    }
    const QString description = ui_.Textfeld->toPlainText();
    if (!description.isEmpty())
        out += QLatin1Char('\n') + description + QLatin1Char('\n');
    out += QLatin1Char('\n') + labelText(compoundLabel(shownSlot_), today()) + QLatin1Char('\n');
    out += ui_.source->text() + QLatin1Char('\n');
    return out;
}

// Copies nothing until an entry has been shown since the last load.
void Verbauswahl::copyClicked()
{
    if (showing_)
        putOnClipboard(clipboardText());
}

} // namespace kemora::forms
