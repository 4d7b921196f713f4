#include "forms/spannung.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kemora::forms {

namespace {

constexpr int kRowPitch = 19; // pixels from one row to the next
constexpr int kBorder = 2; // the picture boxes' standard border
// Where the potentials begin, as a share of the table's width.
constexpr qreal kPotentialColumn = 0.90;
// Pixel sizes of the type: the rows, the two longest rows, and the least that
// stays legible on a 96-dpi screen, for the text and for sub- and superscripts.
constexpr qreal kTextSize = 14;
constexpr qreal kSmallerSize = 12;
constexpr qreal kMinTextSize = 12;
constexpr qreal kMinScriptSize = 9;

// clang-format off
// The two tables come first, below the labels and the button.
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kControls[] = {
    {Kind::Custom, "Picture1", -1, 0, 120, 840, 5775, 5295, {}},
    {Kind::Custom, "Picture2", -1, 1, 6000, 840, 5775, 5535, {}},
    {Kind::Label, "Label1", -1, 2, 2280, 120, 7680, 330, "Elektrochemische Spannungsreihe, Standardpotentiale", arial(14.25, true), AutoSize},
    {Kind::Label, "Label2", 0, 4, 5280, 600, 480, 195, "E° in V", kStandardFont, AutoSize},
    {Kind::Label, "Label2", 1, 5, 11040, 600, 480, 195, "E° in V", kStandardFont, AutoSize},
    {Kind::Button, "Command1", -1, 3, 3840, 6360, 1815, 375, "&OK", kStandardFont, Close},
    // Where the figures come from.
    {Kind::Label, "lbl_quelle", -1, -1, 6000, 6420, 5775, 450,
     "Standardpotentiale bei 25 °C nach dem CRC-Handbuch, 97. Auflage (2016), auf zwei Dezimalen "
     "gerundet.",
     kStandardFont, WordWrap},
};
// clang-format on

QFont tableFont(qreal pixelSize)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(pixelSize * 72.0 / 96.0);
    return font;
}

// Sets a formula at `size` pixels. Qt would set sub- and superscripts at two
// thirds of that, rounded down to whole points: 8 px in the smaller rows. They
// get a size of their own instead, no less than kMinScriptSize, raised or
// lowered from the baseline by hand. The serif face draws its "+" and "−" at
// that size with grey strokes that blur into a smudge on a 96-dpi screen, so
// charge signs come from a face made for the screen, hinted to whole pixels,
// whose signs are also narrow enough for the longest rows.
void layOutFormula(QTextDocument &doc, const QString &formula, qreal size)
{
    doc.setDefaultFont(tableFont(size));
    doc.setHtml(formulaHtml(formula));
    const qreal scriptSize = std::max(kMinScriptSize, std::round(size * 0.7));
    struct Script {
        int from, to;
        bool super;
    };
    QList<Script> scripts;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const auto alignment = fragment.charFormat().verticalAlignment();
            if (alignment == QTextCharFormat::AlignSuperScript
                || alignment == QTextCharFormat::AlignSubScript)
                scripts.append({fragment.position(), fragment.position() + fragment.length(),
                    alignment == QTextCharFormat::AlignSuperScript});
        }
    }
    QTextCursor cursor(&doc);
    for (const Script &script : scripts) {
        for (int at = script.from; at < script.to; ++at) {
            QTextCharFormat format;
            format.setVerticalAlignment(QTextCharFormat::AlignNormal);
            format.setFontPointSize(scriptSize * 72.0 / 96.0);
            format.setBaselineOffset(script.super ? 45 : -25);
            if (const QChar c = doc.characterAt(at); c == u'+' || c == u'\u2212') {
                format.setFontFamilies({QStringLiteral("DejaVu Sans Mono")});
                format.setFontHintingPreference(QFont::PreferFullHinting);
            }
            cursor.setPosition(at);
            cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
    }
}

// Draws one formula at `left`, vertically centred on the row, no wider than `maxWidth`:
// a formula that would run into the next column gets a smaller type.
void drawFormula(
    QPainter &painter, const QString &formula, qreal left, qreal rowTop, qreal maxWidth, qreal size)
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    layOutFormula(doc, formula, size);
    while (doc.idealWidth() > maxWidth && size > kMinTextSize) {
        size -= 0.5;
        layOutFormula(doc, formula, size);
    }
    painter.save();
    painter.translate(left, rowTop + (kRowPitch - doc.size().height()) / 2.0);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
}

// The two longest left sides of the series are set in a smaller type.
bool smallerType(const HalfReaction &row)
{
    static const qsizetype secondLongest = [] {
        std::array<qsizetype, kSeriesRows> lengths {};
        std::transform(kElectrochemicalSeries.begin(), kElectrochemicalSeries.end(), lengths.begin(),
            [](const HalfReaction &r) { return qs(r.left).size(); });
        std::nth_element(lengths.begin(), lengths.begin() + 1, lengths.end(), std::greater<>());
        return lengths[1];
    }();
    return qs(row.left).size() >= secondLongest;
}

} // namespace

QString formulaHtml(const QString &formula)
{
    static const QString subscripts = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻");
    static const QString superPlain = QStringLiteral("0123456789+\u2212");
    QString html;
    enum { Normal, Sub, Sup } mode = Normal;
    auto switchTo = [&](decltype(mode) next) {
        if (mode == next)
            return;
        if (mode == Sub)
            html += QStringLiteral("</sub>");
        if (mode == Sup)
            html += QStringLiteral("</sup>");
        if (next == Sub)
            html += QStringLiteral("<sub>");
        if (next == Sup)
            html += QStringLiteral("<sup>");
        mode = next;
    };
    for (const QChar c : formula) {
        if (const auto i = subscripts.indexOf(c); i >= 0) {
            switchTo(Sub);
            html += QChar(char16_t(u'0' + i));
        } else if (const auto j = superscripts.indexOf(c); j >= 0) {
            switchTo(Sup);
            html += superPlain.at(j);
        } else {
            switchTo(Normal);
            html += QString(c).toHtmlEscaped();
        }
    }
    switchTo(Normal);
    return html;
}

namespace {

// What a screen reader finds in a table of the series: the table with its
// rows and two columns, and a cell for each half-reaction and potential.
class SeriesTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit SeriesTableAccessible(SeriesTable *table)
        : QAccessibleWidget(table, QAccessible::Table)
    {
    }
    ~SeriesTableAccessible() override
    {
        for (QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    SeriesTable *table() const { return static_cast<SeriesTable *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = table()->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < rowCount(); ++row) {
            for (int column = 0; column < columnCount(); ++column) {
                if (table()->cellRect(row, column).contains(at))
                    return cellAt(row, column);
            }
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        if (!table()->hasFocus() || table()->currentRow() < 0)
            return nullptr;
        return cellAt(table()->currentRow(), 0);
    }

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int columnCount() const override { return SeriesTable::kColumns; }
    int rowCount() const override { return static_cast<int>(table()->rows().size()); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QString columnDescription(int column) const override { return SeriesTable::columnTitle(column); }
    QString rowDescription(int row) const override { return QString::number(table()->firstRow() + row); }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

private:
    mutable QHash<int, QAccessible::Id> cells_;
};

class SeriesCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    SeriesCellAccessible(SeriesTable *table, int row, int column)
        : table_(table)
        , row_(row)
        , column_(column)
    {
    }

    bool isValid() const override { return table_ && row_ < static_cast<int>(table_->rows().size()); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return tableInterface()->window(); }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return tableInterface(); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value))
            return {};
        return table_->cellText(row_, column_);
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = table_->cellRect(row_, column_);
        return QRect(table_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        st.readOnly = true;
        st.focusable = true;
        st.focused = isValid() && table_->hasFocus() && table_->currentRow() == row_ && column_ == 0;
        return st;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return tableInterface(); }

private:
    QAccessibleInterface *tableInterface() const { return QAccessible::queryAccessibleInterface(table_); }

    QPointer<SeriesTable> table_;
    int row_;
    int column_;
};

QAccessibleInterface *SeriesTableAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    const int index = row * columnCount() + column;
    if (const auto found = cells_.constFind(index); found != cells_.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto *cell = new SeriesCellAccessible(table(), row, column);
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int SeriesTableAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || child->role() != QAccessible::Cell || child->parent() != this)
        return -1;
    const auto *cell = static_cast<const SeriesCellAccessible *>(child);
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface *seriesAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(SeriesTable::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new SeriesTableAccessible(static_cast<SeriesTable *>(object));
    return nullptr;
}

} // namespace

SeriesTable::SeriesTable(std::span<const HalfReaction> rows, int firstRow, QSize tableSize, QWidget *parent)
    : QWidget(parent)
    , rows_(rows)
    , firstRow_(firstRow)
    , tableSize_(tableSize)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(seriesAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAccessibleName(QStringLiteral("Spannungsreihe, Reihen %1 bis %2")
                          .arg(firstRow)
                          .arg(firstRow + static_cast<int>(rows.size()) - 1));
    // The design gives both boxes a place in the keyboard order.
    setFocusPolicy(Qt::StrongFocus);
}

QString SeriesTable::columnTitle(int column)
{
    return column == 0 ? QStringLiteral("Halbreaktion") : QStringLiteral("E° in V");
}

QString SeriesTable::cellText(int row, int column) const
{
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return {};
    const HalfReaction &r = rows_[static_cast<std::size_t>(row)];
    if (column == 0)
        return qs(r.left) + QLatin1Char(' ') + qs(kEquilibriumArrow) + QLatin1Char(' ') + qs(r.right);
    return qs(r.potential);
}

QString SeriesTable::text() const
{
    QString out;
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
        out += cellText(row, 0) + QLatin1Char('\t') + cellText(row, 1) + QLatin1Char('\n');
    return out;
}

QRect SeriesTable::rowRect(int row) const
{
    return QRect(kBorder, kBorder + row * kRowPitch, tableSize_.width(), kRowPitch);
}

QRect SeriesTable::cellRect(int row, int column) const
{
    const QRect r = rowRect(row);
    const int split = r.left() + qRound(kPotentialColumn * tableSize_.width());
    return column == 0 ? QRect(r.topLeft(), QPoint(split - 1, r.bottom()))
                       : QRect(QPoint(split, r.top()), r.bottomRight());
}

void SeriesTable::announceCurrentRow()
{
    if (hasFocus() && current_ >= 0 && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(current_ * kColumns);
        QAccessible::updateAccessibility(&focus);
    }
}

void SeriesTable::setCurrentRow(int row)
{
    row = std::clamp(row, 0, static_cast<int>(rows_.size()) - 1);
    if (row == current_)
        return;
    current_ = row;
    update();
    announceCurrentRow();
}

void SeriesTable::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        putOnClipboard(text());
        event->accept();
        return;
    }
    const int last = static_cast<int>(rows_.size()) - 1;
    const int page = std::max(1, height() / kRowPitch - 1);
    switch (event->modifiers() == Qt::NoModifier ? event->key() : 0) {
    case Qt::Key_Up:
        setCurrentRow(current_ - 1);
        break;
    case Qt::Key_Down:
        setCurrentRow(current_ + 1);
        break;
    case Qt::Key_Home:
        setCurrentRow(0);
        break;
    case Qt::Key_End:
        setCurrentRow(last);
        break;
    case Qt::Key_PageUp:
        setCurrentRow(current_ - page);
        break;
    case Qt::Key_PageDown:
        setCurrentRow(current_ + page);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SeriesTable::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (current_ < 0)
        setCurrentRow(0);
    else
        announceCurrentRow();
    update();
}

void SeriesTable::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void SeriesTable::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::HighlightedText));
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = rect();
    option.lineWidth = kBorder;
    option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);

    // The table: black on white, at its own size in the top-left corner.
    painter.translate(kBorder, kBorder);
    const QRect table(QPoint(0, 0), tableSize_);
    painter.setClipRect(table);
    painter.fillRect(table, Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = tableSize_.width();
    const qreal arrowX = 0.40 * w;
    const qreal rightX = 0.52 * w;
    const qreal potentialX = kPotentialColumn * w;
    painter.setPen(Qt::black);
    painter.setFont(tableFont(kTextSize));
    // The serif face has no equilibrium arrow; the fallback's is small, so it
    // is drawn larger to read as clearly as the formulas.
    QFont arrowFont = tableFont(20);
    arrowFont.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans")});
    int top = 0;
    for (const HalfReaction &r : rows_) {
        drawFormula(painter, qs(r.left), 2, top, arrowX - 6, smallerType(r) ? kSmallerSize : kTextSize);
        painter.setFont(arrowFont);
        painter.drawText(QRectF(arrowX, top, rightX - arrowX, kRowPitch), Qt::AlignLeft | Qt::AlignVCenter,
            qs(kEquilibriumArrow));
        painter.setFont(tableFont(kTextSize));
        drawFormula(painter, qs(r.right), rightX, top, potentialX - rightX - 4, kTextSize);
        painter.drawText(QRectF(potentialX, top, w - potentialX, kRowPitch), Qt::AlignLeft | Qt::AlignVCenter,
            qs(r.potential));
        top += kRowPitch;
    }
    // With the focus, the marked row wears the focus mark.
    if (hasFocus() && current_ >= 0)
        paintFocusMark(painter, QRect(0, current_ * kRowPitch, tableSize_.width(), kRowPitch), palette());
}

std::span<const Control> SpannungForm::controls()
{
    return kControls;
}

QWidget *SpannungForm::makeCustomControl(const Control &c, QWidget *parent)
{
    // The two tables are drawn by the window itself, into the picture boxes'
    // places.
    const std::span<const HalfReaction> all(kElectrochemicalSeries);
    if (c.name == "Picture1")
        return new SeriesTable(all.first(kSeriesLeftRows), 1, QSize(375, 343), parent);
    if (c.name == "Picture2")
        return new SeriesTable(all.subspan(kSeriesLeftRows), kSeriesLeftRows + 1, QSize(373, 359), parent);
    return FormWindow::makeCustomControl(c, parent);
}

} // namespace kemora::forms
