#include "forms/phrase_window.h"

#include "data/compound_label.h"
#include "data/compound_table.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QToolTip>

#include <algorithm>
#include <optional>

namespace kemora::forms {

namespace {

// clang-format off
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kRControls[] = {
    {Kind::ListBox, "List1", -1, 0, 120, 240, 8655, 5520, {}},
    {Kind::Label, "lbl_heute", -1, kNoTab, 120, 5850, 6480, 450, "Galt für Stoffe bis November 2010, für Gemische bis Mai 2015; heute gelten die H- und P-Sätze (Menü Tafeln > Gefahrstoffe).", kStandardFont, WordWrap},
    {Kind::Button, "leave", -1, 1, 6720, 5880, 2055, 375, "&verlassen", kStandardFont, Close},
};
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kSControls[] = {
    {Kind::ListBox, "List1", -1, 0, 120, 240, 11295, 5520, {}},
    {Kind::Label, "lbl_heute", -1, kNoTab, 120, 5850, 9120, 450, "Galt für Stoffe bis November 2010, für Gemische bis Mai 2015; heute gelten die H- und P-Sätze (Menü Tafeln > Gefahrstoffe).", kStandardFont, WordWrap},
    {Kind::Button, "leave", -1, 1, 9360, 5880, 2055, 375, "&verlassen", kStandardFont, Close},
};
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kHControls[] = {
    {Kind::ListBox, "List1", -1, 0, 120, 240, 11295, 5520, {}},
    // The compounds of the compound window that carry the selected statement.
    {Kind::Label, "lbl_verbindungen", -1, kNoTab, 120, 5880, 11295, 255, {}, kStandardFont},
    {Kind::ListBox, "verbindungen", -1, 1, 120, 6150, 11295, 1800, {}},
    {Kind::Label, "lbl_stand", -1, kNoTab, 120, 8130, 9120, 450, "Wortlaut der Verordnung (EG) Nr. 1272/2008 (CLP), Anhang III, in der Fassung vom 1. Juli 2026.", kStandardFont, WordWrap},
    {Kind::Button, "leave", -1, 2, 9360, 8160, 2055, 375, "&verlassen", kStandardFont, Close},
};
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kPControls[] = {
    {Kind::ListBox, "List1", -1, 0, 120, 240, 11295, 5520, {}},
    {Kind::Label, "lbl_stand", -1, kNoTab, 120, 5850, 9120, 450, "Wortlaut der Verordnung (EG) Nr. 1272/2008 (CLP), Anhang IV, in der Fassung vom 1. Juli 2026.", kStandardFont, WordWrap},
    {Kind::Button, "leave", -1, 1, 9360, 5880, 2055, 375, "&verlassen", kStandardFont, Close},
};
// clang-format on

bool isStatementList(PhraseList list)
{
    return list == PhraseList::H || list == PhraseList::P;
}

char letterOf(PhraseList list)
{
    constexpr char letters[] = {'R', 'S', 'H', 'P'};
    return letters[static_cast<int>(list)];
}

// A statement's plain spoken text, kept so that its accessible text can
// lose the group's heading again (Qt::UserRole holds its code).
constexpr int kSpokenRole = Qt::UserRole + 1;

bool isHeading(const QListWidgetItem *item)
{
    return !(item->flags() & Qt::ItemIsSelectable);
}

// The heading of the group the entry in `row` stands in.
QString headingAbove(const QListWidget *list, int row)
{
    for (; row >= 0; --row) {
        if (isHeading(list->item(row)))
            return list->item(row)->text();
    }
    return {};
}

QListWidgetItem *headingItem(const QString &text, const QFont &listFont)
{
    auto *item = new QListWidgetItem(text);
    item->setFlags(Qt::NoItemFlags);
    QFont bold = listFont;
    bold.setBold(true);
    item->setFont(bold);
    return item;
}

} // namespace

QString phraseEntry(char letter, const Phrase &phrase)
{
    return QString(QLatin1Char(letter)) + QLatin1Char('\t') + QString::number(phrase.number)
        + QLatin1Char('\t') + qs(phrase.text);
}

QString spokenPhrase(char letter, const Phrase &phrase)
{
    return QStringLiteral("%1 %2: %3").arg(QLatin1Char(letter)).arg(phrase.number).arg(qs(phrase.text));
}

QString statementEntry(const GhsStatement &statement)
{
    QString entry = qs(statement.code) + QLatin1Char('\t');
    if (statement.withdrawn)
        entry += QLatin1Char('(') + qs(kWithdrawnMark) + QStringLiteral(") ");
    return entry + qs(statement.text);
}

PhraseForm::PhraseForm(const WindowDescription &description, PhraseList list, QWidget *owner)
    : FormWindow(description, owner)
    , list_(list)
{
    switch (list) {
    case PhraseList::R:
        phrases_ = kRPhrases;
        break;
    case PhraseList::S:
        phrases_ = kSPhrases;
        break;
    case PhraseList::H:
        statements_ = kHStatements;
        withdrawn_ = kWithdrawnHStatements;
        break;
    case PhraseList::P:
        statements_ = kPStatements;
        withdrawn_ = kWithdrawnPStatements;
        break;
    }
}

std::span<const Control> PhraseForm::controls(PhraseList list)
{
    switch (list) {
    case PhraseList::R:
        return kRControls;
    case PhraseList::S:
        return kSControls;
    case PhraseList::H:
        return kHControls;
    case PhraseList::P:
        return kPControls;
    }
    return {};
}

void PhraseForm::bindControls()
{
    List1_ = bindControl<QListWidget>(this, "List1");
    // What a screen reader calls the list: "R-Sätze" … "P-Sätze".
    List1_->setAccessibleName(QString(QLatin1Char(letterOf(list_))) + QStringLiteral("-Sätze"));
    QString widestCode;
    const QFontMetrics metrics(List1_->font());
    for (const auto statements : {statements_, withdrawn_}) {
        for (const GhsStatement &s : statements) {
            if (metrics.horizontalAdvance(qs(s.code)) > metrics.horizontalAdvance(widestCode))
                widestCode = qs(s.code);
        }
    }
    List1_->setItemDelegate(new TabStopDelegate(List1_, {}, widestCode));
    // The note below the list is written in whichever of black and white
    // reads on the window's colour.
    const char *note = isStatementList(list_) ? "lbl_stand" : "lbl_heute";
    auto *label = bindControl<QLabel>(this, note);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, readableTextOn(background()));
    label->setPalette(palette);
    if (list_ == PhraseList::H) {
        carriersCaption_ = bindControl<QLabel>(this, "lbl_verbindungen");
        carriersCaption_->setPalette(palette);
        carriers_ = bindControl<QListWidget>(this, "verbindungen");
        // Names side by side in rows, as many as the width holds.
        carriers_->setFlow(QListView::LeftToRight);
        carriers_->setWrapping(true);
        carriers_->setResizeMode(QListView::Adjust);
        carriers_->setUniformItemSizes(false);
        carriers_->setGridSize(QSize(px(3600), carriers_->fontMetrics().height() + 4));
        carriersCaption_->setBuddy(carriers_);
        connect(List1_, &QListWidget::currentItemChanged, this, [this] { showCarriers(); });
        connect(carriers_, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
            emit openRequested(Window::verbauswahl, item->data(Qt::UserRole).toInt());
        });
        showCarriers();
    }
    if (isStatementList(list_)) {
        // Headings are bold and as wide as they are: rows differ in size.
        List1_->setUniformItemSizes(false);
        connect(List1_, &QListWidget::currentItemChanged, this, &PhraseForm::sayGroupOnEntering);
        List1_->viewport()->installEventFilter(this);
    }
    List1_->installEventFilter(this);
}

void PhraseForm::addStatements(std::span<const GhsStatement> statements, bool withHeadings)
{
    std::optional<GhsGroup> group;
    for (const GhsStatement &s : statements) {
        if (withHeadings && group != s.group) {
            group = s.group;
            List1_->addItem(headingItem(qs(ghsGroupName(s.group)), List1_->font()));
        }
        auto *item = new QListWidgetItem(statementEntry(s));
        item->setData(Qt::UserRole, qs(s.code));
        const QString spoken = QString::fromStdString(spokenStatement(s));
        item->setData(Qt::AccessibleTextRole, spoken);
        item->setData(kSpokenRole, spoken);
        List1_->addItem(item);
    }
}

void PhraseForm::loadStep()
{
    const char letter = letterOf(list_);
    for (const Phrase &phrase : phrases_) {
        auto *item = new QListWidgetItem(phraseEntry(letter, phrase));
        item->setData(Qt::UserRole, phrase.number);
        // Read as "R 36: Reizt die Augen", not with the TABs between.
        item->setData(Qt::AccessibleTextRole, spokenPhrase(letter, phrase));
        List1_->addItem(item);
    }
    addStatements(statements_, true);
    if (!withdrawn_.empty()) {
        List1_->addItem(headingItem(
            QStringLiteral("Nicht mehr gültig (nur noch auf älteren Etiketten)"), List1_->font()));
        addStatements(withdrawn_, false);
    }
    List1_->setFocus();
}

void PhraseForm::showCarriers()
{
    carriers_->clear();
    const QListWidgetItem *current = List1_->currentItem();
    const QString code = current ? current->data(Qt::UserRole).toString() : QString();
    if (code.isEmpty()) {
        carriersCaption_->setText(tr("Verbindungen in Kemora mit dem gewählten Gefahrenhinweis:"));
        carriers_->setAccessibleName(tr("Verbindungen mit dem gewählten Gefahrenhinweis"));
        return;
    }
    const CompoundTable table;
    // A compound the table holds twice is listed once.
    QStringList names;
    for (int slot : compoundsCarrying(code.toStdString())) {
        const QString name = qs(table.slot(slot).name);
        if (names.contains(name))
            continue;
        names << name;
        auto *item = new QListWidgetItem(name);
        item->setData(Qt::UserRole, slot);
        carriers_->addItem(item);
    }
    carriers_->sortItems();
    const int count = carriers_->count();
    carriersCaption_->setText(count == 0
            ? tr("Keine Verbindung in Kemora trägt %1.").arg(code)
            : tr("Verbindungen in Kemora mit %1 (%n, Eingabetaste öffnet die Verbindung):", nullptr, count)
                  .arg(code));
    carriers_->setAccessibleName(tr("Verbindungen mit %1").arg(code));
}

bool PhraseForm::jumpToNumber(const QString &typed)
{
    // "36", or with the list's letter before it: "R36", "r 36".
    QString digits = typed;
    if (!digits.isEmpty() && digits.at(0).toUpper() == QLatin1Char(letterOf(list_)))
        digits = digits.mid(1).trimmed();
    bool isNumber = false;
    const int number = digits.toInt(&isNumber);
    if (!isNumber)
        return false;
    for (int row = 0; row < List1_->count(); ++row) {
        QListWidgetItem *item = List1_->item(row);
        if (item->data(Qt::UserRole).toInt() == number) {
            choose(row);
            return true;
        }
    }
    return false;
}

bool PhraseForm::jumpToCode(const QString &typed)
{
    const std::string utf8 = typed.toStdString();
    std::optional<std::size_t> found = findStatement(statements_, utf8);
    std::span<const GhsStatement> in = statements_;
    if (!found) {
        found = findStatement(withdrawn_, utf8);
        in = withdrawn_;
    }
    if (!found)
        return false;
    const QString code = qs(in[*found].code);
    for (int row = 0; row < List1_->count(); ++row) {
        QListWidgetItem *item = List1_->item(row);
        if (item->data(Qt::UserRole).toString() == code) {
            choose(row);
            return true;
        }
    }
    return false;
}

void PhraseForm::choose(int row)
{
    QListWidgetItem *item = List1_->item(row);
    List1_->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    // The heading right above a group's first statement comes into view
    // with it, as far as the list's height allows.
    if (row > 0 && isHeading(List1_->item(row - 1)))
        List1_->scrollToItem(List1_->item(row - 1));
    List1_->scrollToItem(item);
}

int PhraseForm::statementFrom(int row, int step) const
{
    for (; row >= 0 && row < List1_->count(); row += step) {
        if (!isHeading(List1_->item(row)))
            return row;
    }
    return -1;
}

bool PhraseForm::moveOverHeadings(int key)
{
    // The list's own Home, End and page keys stop short of a heading, which
    // cannot be chosen: Home would stay where it is, Page Up stop in the
    // middle. The arrows pass over headings by themselves.
    const int current = List1_->currentRow();
    int target = -1;
    switch (key) {
    case Qt::Key_Home:
        target = statementFrom(0, 1);
        break;
    case Qt::Key_End:
        target = statementFrom(List1_->count() - 1, -1);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // In a list where nothing is chosen yet, the first key chooses the
        // first statement, as in every list of the program.
        if (List1_->selectedItems().isEmpty()) {
            target = statementFrom(0, 1);
            break;
        }
        // As many rows on as the list shows at once, then to the nearest
        // statement that way (or, at the list's end, back from it).
        const int step = key == Qt::Key_PageDown ? 1 : -1;
        int row = std::max(current, 0);
        int room = List1_->viewport()->height() - List1_->visualItemRect(List1_->item(row)).height();
        while (row + step >= 0 && row + step < List1_->count()) {
            room -= List1_->visualItemRect(List1_->item(row + step)).height();
            if (room < 0)
                break;
            row += step;
        }
        target = statementFrom(row, step);
        if (target < 0)
            target = statementFrom(row, -step);
        break;
    }
    default:
        return false;
    }
    if (target >= 0)
        choose(target);
    return true;
}

// A screen reader says the entry the selection moves to. Entering a group
// from another one (or the list from nowhere) it says the group's heading
// first, "Gesundheitsgefahren: H300: Lebensgefahr bei Verschlucken.", as it
// names a table or a list on entering it; that holds whichever way the group
// is entered: from above, from below or by a typed code (which counts from
// where the typing began: "H318" passes H300 and H310 on its way). Within a group it
// says the statements alone, since the heading at every step would only
// delay them. The heading is part of the entry's accessible text only while
// the entry is current: the reader asks for the text once the focus moved.
void PhraseForm::sayGroupOnEntering(QListWidgetItem *current, QListWidgetItem *previous)
{
    if (!List1_)
        return;
    if (previous && !isHeading(previous))
        previous->setData(Qt::AccessibleTextRole, previous->data(kSpokenRole));
    if (!current || isHeading(current))
        return;
    const QString group = headingAbove(List1_, List1_->row(current));
    const QString left = typing_ ? typedFrom_
        : previous               ? headingAbove(List1_, List1_->row(previous))
                                 : QString();
    if (group != left)
        current->setData(
            Qt::AccessibleTextRole, group + QStringLiteral(": ") + current->data(kSpokenRole).toString());
}

bool PhraseForm::showCutOffText(const QHelpEvent *event)
{
    // A statement longer than the list is wide, or scrolled out of view at
    // its start, shows its whole text as a tooltip; one that fits shows none.
    QListWidgetItem *item = List1_->itemAt(event->pos());
    if (!item || isHeading(item))
        return false;
    const QRect shown = List1_->visualItemRect(item);
    QStyleOptionViewItem option;
    option.initFrom(List1_->viewport());
    option.font = List1_->font();
    const int needed = List1_->itemDelegate()->sizeHint(option, List1_->indexFromItem(item)).width();
    if (shown.left() >= 0 && shown.left() + needed <= List1_->viewport()->width())
        return false;
    QToolTip::showText(event->globalPos(), item->data(kSpokenRole).toString(), List1_->viewport(), shown);
    return true;
}

bool PhraseForm::eventFilter(QObject *watched, QEvent *event)
{
    if (List1_ && watched == List1_->viewport() && event->type() == QEvent::ToolTip)
        return showCutOffText(static_cast<QHelpEvent *>(event)) || FormWindow::eventFilter(watched, event);
    if (watched == List1_ && event->type() == QEvent::KeyPress && isStatementList(list_)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && moveOverHeadings(key->key()))
            return true;
    }
    // Typing a code jumps to it ("H3", "318"; "36" to R 36): the list's own
    // search would compare the start of the entries' texts, letters only.
    if (watched == List1_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()) {
            const auto jump = [this](const QString &t) {
                return isStatementList(list_) ? jumpToCode(t) : jumpToNumber(t);
            };
            if (!sinceKey_.isValid() || sinceKey_.elapsed() > QApplication::keyboardInputInterval()) {
                typed_.clear();
                const int row = List1_->currentRow();
                typedFrom_ = row < 0 ? QString() : headingAbove(List1_, row);
            }
            sinceKey_.start();
            typed_ += text;
            typing_ = true;
            // What no code begins with starts a new search with this key.
            if (!jump(typed_) && typed_ != text) {
                typed_ = text;
                jump(typed_);
            }
            typing_ = false;
            return true;
        }
    }
    return FormWindow::eventFilter(watched, event);
}

} // namespace kemora::forms
