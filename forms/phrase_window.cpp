#include "forms/phrase_window.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextOption>

namespace kemora::forms {

namespace {

// clang-format off
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kRControls[] = {
    {Kind::ListBox, "List1", -1, 0, 120, 240, 8655, 5520, {}},
    {Kind::Button, "leave", -1, 1, 6720, 5880, 2055, 375, "&verlassen", kStandardFont, Close},
};
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kSControls[] = {
    {Kind::ListBox, "List1", -1, 0, 120, 240, 11295, 5520, {}},
    {Kind::Button, "leave", -1, 1, 9360, 5880, 2055, 375, "&verlassen", kStandardFont, Close},
};
// clang-format on

// Draws list entries with their TABs expanded to the list box's default tab
// stops: every 32 dialog units, that is eight average character widths.
class TabStopDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const QRect area
            = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(2, 0, 0, 0);
        QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
        layout.setWrapMode(QTextOption::NoWrap);
        layout.setTabStopDistance(tabDistance(QFontMetrics(opt.font)));
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(
            opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(area, text, layout);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QFontMetrics metrics(option.font);
        const QSizeF text = QFontMetricsF(option.font)
                                .size(Qt::TextSingleLine | Qt::TextExpandTabs, index.data().toString(),
                                    tabDistance(metrics));
        size.setWidth(qRound(text.width()) + 10);
        return size;
    }

private:
    static int tabDistance(const QFontMetrics &metrics) { return 8 * metrics.averageCharWidth(); }
};

} // namespace

QString phraseEntry(char letter, const Phrase &phrase)
{
    return QString(QLatin1Char(letter)) + QLatin1Char('\t') + QString::number(phrase.number)
        + QLatin1Char('\t') + qs(phrase.text);
}

PhraseForm::PhraseForm(const WindowDescription &description, PhraseList list, QWidget *owner)
    : FormWindow(description, owner)
    , letter_(list == PhraseList::R ? 'R' : 'S')
    , phrases_(
          list == PhraseList::R ? std::span<const Phrase>(kRPhrases) : std::span<const Phrase>(kSPhrases))
{
}

std::span<const Control> PhraseForm::controls(PhraseList list)
{
    return list == PhraseList::R ? std::span<const Control>(kRControls) : kSControls;
}

void PhraseForm::bindControls()
{
    List1_ = bindControl<QListWidget>(this, "List1");
    // What a screen reader calls the list: "R-Sätze" or "S-Sätze".
    List1_->setAccessibleName(QString(QLatin1Char(letter_)) + QStringLiteral("-Sätze"));
    List1_->setItemDelegate(new TabStopDelegate(List1_));
}

void PhraseForm::loadStep()
{
    for (const Phrase &phrase : phrases_)
        List1_->addItem(phraseEntry(letter_, phrase));
    List1_->setFocus();
}

} // namespace kemora::forms
