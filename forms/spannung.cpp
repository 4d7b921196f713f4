/*
 * Draws the electrochemical series as two custom tables on the voltage form and works out the cell
 * voltage of two chosen rows. One SeriesSelection, owned by the form, holds the chosen series rows
 * for both tables. Each change emits changed with the rows chosen before, so each table repaints
 * and tells screen readers which of its rows flipped, and the form rewrites its result label. A
 * SeriesTable maps its own rows to series rows through firstRow, turns mouse and keys into moves
 * of its mark and changes of the selection, and paints formulas through QTextDocument with sub-
 * and superscripts set by hand. The first table built installs an accessibility factory that gives
 * screen readers a table interface whose cell interfaces are created on demand and cached.
 */
#include "forms/spannung.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace kemora::forms {

namespace {

// Row rectangles, accessible cell rectangles, the focus mark and the PageUp/PageDown step all
// derive from this pitch.
constexpr int kRowPitch = 19; // pixels from one row to the next
// The table starts this far inside the widget, so painting and hit testing are both offset by the
// frame width.
constexpr int kBorder = 2; // the picture boxes' standard border
// Where the potentials begin, as a share of the table's width.
constexpr qreal kPotentialColumn = 0.90;
// Pixel sizes of the type: the rows, the two longest rows, and the least that
// stays legible on a 96-dpi screen, for the text and for sub- and superscripts.
constexpr qreal kTextSize = 14;
// Only the left sides that smallerType picks are set at this size.
constexpr qreal kSmallerSize = 12;
// drawFormula shrinks a formula in half-pixel steps but stops here. A formula set at kSmallerSize
// therefore never shrinks further.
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
    // The cell voltage of two chosen rows, or how to choose them.
    {Kind::Label, "lbl_zellspannung", -1, -1, 120, 6930, 11640, 450, {}, kStandardFont, WordWrap},
};
// clang-format on

QFont tableFont(qreal pixelSize)
{
    // Sizes arrive in pixels but QFont takes points. At 96 dpi a point is 96/72 pixels, so 14 px
    // becomes 10.5 pt.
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
    // The default font is set before the HTML so the text without a format of its own takes the
    // row size.
    doc.setDefaultFont(tableFont(size));
    doc.setHtml(formulaHtml(formula));
    // 70 % of the row size, rounded, with a floor: 14 px gives round(9.8) = 10; 12 px gives
    // round(8.4) = 8, raised to 9.
    const qreal scriptSize = std::max(kMinScriptSize, std::round(size * 0.7));
    // A half-open character range [from, to) of one sub- or superscript run, and which of the two
    // it is.
    struct Script {
        int from, to;
        bool super;
    };
    // The runs are gathered first and reformatted afterwards, so mergeCharFormat does not change
    // the fragments while they are being walked.
    QList<Script> scripts;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const auto alignment = fragment.charFormat().verticalAlignment();
            // Only text that formulaHtml wrapped in sub or sup tags arrives with these alignments.
            if (alignment == QTextCharFormat::AlignSuperScript
                || alignment == QTextCharFormat::AlignSubScript)
                scripts.append({fragment.position(), fragment.position() + fragment.length(),
                    alignment == QTextCharFormat::AlignSuperScript});
        }
    }
    QTextCursor cursor(&doc);
    for (const Script &script : scripts) {
        // Each character is formatted alone because a charge sign inside a run gets a face of its
        // own.
        for (int at = script.from; at < script.to; ++at) {
            QTextCharFormat format;
            // The alignment goes back to normal so Qt's own shrinking of scripts does not apply.
            // The raise or drop comes from the baseline offset instead.
            format.setVerticalAlignment(QTextCharFormat::AlignNormal);
            format.setFontPointSize(scriptSize * 72.0 / 96.0);
            // Qt reads the offset as a percentage of the font height: superscripts rise by 45 %
            // and subscripts drop by 25 %.
            format.setBaselineOffset(script.super ? 45 : -25);
            // U+2212 is the true minus that formulaHtml writes for a superscript minus.
            if (const QChar c = doc.characterAt(at); c == u'+' || c == u'\u2212') {
                format.setFontFamilies({QStringLiteral("DejaVu Sans Mono")});
                format.setFontHintingPreference(QFont::PreferFullHinting);
            }
            // The cursor spans exactly one character, and merging keeps whatever else that
            // character's format already holds.
            cursor.setPosition(at);
            cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
    }
}

// Draws one formula at `left`, vertically centred on the row, no wider than `maxWidth`:
// a formula that would run into the next column gets a smaller type.
void drawFormula(QPainter &painter, const QString &formula, qreal left, qreal rowTop, qreal maxWidth,
    qreal size, const QColor &colour)
{
    // Each call builds a fresh document. Its margin is zeroed so idealWidth and the height measure
    // the formula alone for the fit test and the centring.
    QTextDocument doc;
    doc.setDocumentMargin(0);
    layOutFormula(doc, formula, size);
    // Example: a left side 170 px wide against a limit of 144 px is laid out again at 13.5, 13,
    // 12.5 and 12 px. If it still overflows at 12 px, it is drawn at 12 px anyway.
    while (doc.idealWidth() > maxWidth && size > kMinTextSize) {
        size -= 0.5;
        layOutFormula(doc, formula, size);
    }
    painter.save();
    // A layout 15 px tall in a 19-pixel row starts (19 − 15) / 2 = 2 px below the row's top.
    painter.translate(left, rowTop + (kRowPitch - doc.size().height()) / 2.0);
    QAbstractTextDocumentLayout::PaintContext context;
    // The layout draws in the palette's Text colour, not with the painter's pen, so the ink is
    // passed this way.
    context.palette.setColor(QPalette::Text, colour);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
}

// The two longest left sides of the series are set in a smaller type.
bool smallerType(const HalfReaction &row)
{
    // Worked out once, on the first call, as the second-greatest length in characters among all
    // left sides.
    static const qsizetype secondLongest = [] {
        std::array<qsizetype, kSeriesRows> lengths {};
        std::transform(kElectrochemicalSeries.begin(), kElectrochemicalSeries.end(), lengths.begin(),
            [](const HalfReaction &r) { return qs(r.left).size(); });
        // Sorting by greater puts the two largest lengths in the first two slots, so lengths[1] is
        // the second largest.
        std::nth_element(lengths.begin(), lengths.begin() + 1, lengths.end(), std::greater<>());
        return lengths[1];
    }();
    // Ties count: if lengths repeat at that value, more than two rows get the smaller type.
    return qs(row.left).size() >= secondLongest;
}

// Column 0 joins both sides with the equilibrium arrow, as text for copying and screen readers.
// Any other column gives the potential.
QString rowCell(const HalfReaction &r, int column)
{
    if (column == 0)
        return qs(r.left) + QLatin1Char(' ') + qs(kEquilibriumArrow) + QLatin1Char(' ') + qs(r.right);
    return qs(r.potential);
}

const HalfReaction &seriesRowAt(int row)
{
    // A row number kept in a SeriesSelection is an index into kElectrochemicalSeries, counting
    // from zero.
    return kElectrochemicalSeries.at(static_cast<std::size_t>(row));
}

// A potential of the series in hundredths of a volt, so that differences
// come out exact.
int hundredths(const HalfReaction &r)
{
    QString figure = qs(r.potential);
    figure.replace(QChar(u'\u2212'), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('.'));
    // qRound absorbs binary error, so −0.76 × 100 comes out as exactly −76.
    return qRound(figure.toDouble() * 100);
}

// Volts with a decimal comma and a true minus sign: "−0,76 V".
QString volts(int hundredths)
{
    // The German locale gives the decimal comma, and the ASCII minus becomes U+2212: −76 turns
    // into "-0,76", then into "−0,76 V".
    return QLocale(QLocale::German, QLocale::Germany)
               .toString(hundredths / 100.0, 'f', 2)
               .replace(QLatin1Char('-'), QChar(u'\u2212'))
        + QStringLiteral(" V");
}

} // namespace

// With all rows chosen, rows_ is empty, so the full list 0 … kSeriesRows − 1 is built. Otherwise
// the rows come back as a sorted copy, lowest first.
QList<int> SeriesSelection::sortedRows() const
{
    if (all_) {
        QList<int> rows(kSeriesRows);
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }
    QList<int> rows = rows_;
    std::sort(rows.begin(), rows.end());
    return rows;
}

QString SeriesSelection::text() const
{
    // Writes one tab-separated line per chosen row in series order. With exactly two rows chosen,
    // a line with the cell voltage follows.
    QString out;
    const QList<int> rows = sortedRows();
    for (int row : rows)
        out += rowCell(seriesRowAt(row), 0) + QLatin1Char('\t') + rowCell(seriesRowAt(row), 1)
            + QLatin1Char('\n');
    if (!all_ && rows.size() == 2)
        out += cellVoltageText(rows.at(0), rows.at(1)) + QLatin1Char('\n');
    return out;
}

QString SeriesSelection::cellVoltage() const
{
    // Two rows give the voltage. Otherwise the hint counts all-rows mode as nothing chosen, so all
    // rows and no rows both get the two-step hint and one row gets the second step.
    const QList<int> rows = sortedRows();
    if (!all_ && rows.size() == 2)
        return cellVoltageText(rows.at(0), rows.at(1));
    return cellVoltageHint(all_ ? 0 : static_cast<int>(rows.size()));
}

void SeriesSelection::set(QList<int> rows, bool all)
{
    // The same rows in the same mode emit nothing. The comparison respects order, so going from
    // {3, 5} to {5, 3} still counts as a change.
    if (rows == rows_ && all == all_)
        return;
    // In all-rows mode rows_ is empty, so the full list is built from sortedRows while the old
    // mode still holds.
    const QList<int> before = all_ ? sortedRows() : rows_;
    rows_ = std::move(rows);
    all_ = all;
    // Listeners get the rows chosen before so they can find which rows flipped.
    emit changed(before);
}

void SeriesSelection::choose(int row)
{
    set({row}, false);
}

// At most two rows stay chosen. Adding a third keeps only the most recently added one: {2, 7} plus
// 4 gives {7, 4}. Taking away a chosen row may leave none.
void SeriesSelection::toggle(int row)
{
    // Out of all rows, a row added or taken away starts a new choice with it.
    if (all_) {
        choose(row);
        return;
    }
    QList<int> rows = rows_;
    if (rows.contains(row)) {
        rows.removeOne(row);
    } else {
        if (rows.size() >= 2)
            rows = {rows.back()};
        rows.append(row);
    }
    set(rows, false);
}

// Pairing a row with itself leaves that single row chosen, with no duplicate.
void SeriesSelection::pair(int first, int second)
{
    set(first == second ? QList<int> {first} : QList<int> {first, second}, false);
}

// All-rows mode is an empty list with the flag set. Code that reads the rows goes through
// sortedRows or contains.
void SeriesSelection::chooseAll()
{
    set({}, true);
}

void SeriesSelection::clear()
{
    set({}, false);
}

// Example: a left side "Zn²⁺ + 2 e⁻" and a right side "Zn(s)" give "Zn²⁺/Zn".
QString halfCellCouple(const HalfReaction &r)
{
    // A side's first substance: up to " + ", without a leading number of
    // particles or a trailing state such as "(s)".
    static const QRegularExpression number(QStringLiteral("^\\d+"));
    // Only these four states are stripped, and only at the end of the substance.
    static const QRegularExpression state(QStringLiteral("\\((s|l|g|aq)\\)$"));
    auto first = [](std::string_view side) {
        // The text before the first " + ", or the whole side if there is none.
        QString s = qs(side).section(QStringLiteral(" + "), 0, 0);
        return s.remove(number).remove(state);
    };
    return first(r.left) + QLatin1Char('/') + first(r.right);
}

QString cellVoltageText(int rowA, int rowB)
{
    // Whatever order the rows were chosen in, the higher series row is the cathode and the lower
    // one the anode.
    const HalfReaction &cathode = seriesRowAt(std::max(rowA, rowB));
    const HalfReaction &anode = seriesRowAt(std::min(rowA, rowB));
    const int eCathode = hundredths(cathode);
    const int eAnode = hundredths(anode);
    // A negative anode is put in brackets so the subtraction reads clearly. Cathode 34 and anode
    // −76 give "0,34 V − (−0,76 V) = 1,10 V", from 34 − (−76) = 110 hundredths.
    const QString subtrahend
        = eAnode < 0 ? QLatin1Char('(') + volts(eAnode) + QLatin1Char(')') : volts(eAnode);
    return QStringLiteral(
        "Zellspannung: ΔE° = E°(Kathode) − E°(Anode) = %1 − %2 = %3; Kathode: %4, Anode: %5")
        .arg(volts(eCathode), subtrahend, volts(eCathode - eAnode), halfCellCouple(cathode),
            halfCellCouple(anode));
}

// One chosen half-cell asks for the second. Any other count asks for both steps.
QString cellVoltageHint(int chosen)
{
    return chosen == 1
        ? QStringLiteral("Zellspannung: Wählen Sie die zweite Halbzelle mit Strg+Klick oder der Leertaste.")
        : QStringLiteral("Zellspannung: Wählen Sie zwei Halbzellen, die erste mit einem Klick oder den "
                         "Pfeiltasten, die zweite mit Strg+Klick oder der Leertaste.");
}

// Turns Unicode sub- and superscript characters into plain ones inside sub and sup tags and
// escapes everything else: "SO₄²⁻" becomes "SO<sub>4</sub><sup>2−</sup>".
QString formulaHtml(const QString &formula)
{
    // The position of a subscript digit here equals its value, so index i gives the digit '0' + i.
    static const QString subscripts = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻");
    // Runs parallel to superscripts: index j in one gives the plain character at j in the other,
    // and ⁻ turns into U+2212.
    static const QString superPlain = QStringLiteral("0123456789+\u2212");
    QString html;
    enum { Normal, Sub, Sup } mode = Normal;
    // Closes any open tag before opening the next one, so consecutive script characters share one
    // tag.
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
    // Closes a tag still open at the end of the formula.
    switchTo(Normal);
    return html;
}

namespace {

// What a screen reader finds in a table of the series: the table with its
// rows and two columns, and a cell for each half-reaction and potential.
class SeriesTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // Exposes the table widget to screen readers with the Table role.
    explicit SeriesTableAccessible(SeriesTable *table)
        : QAccessibleWidget(table, QAccessible::Table)
    {
    }
    // Cell interfaces are registered with QAccessible. They are deleted by their stored ids when
    // the table's interface goes.
    ~SeriesTableAccessible() override
    {
        for (QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    SeriesTable *table() const { return static_cast<SeriesTable *>(widget()); }

    // Hands out the table interface. Anything else is left to QAccessibleWidget.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        // Multi-selectable, since up to two rows, or all of them, can be chosen at once.
        st.multiSelectable = true;
        return st;
    }

    // The children are the cells only, numbered row by row: index = row × columnCount + column.
    // With two columns, child 5 is row 2, column 1.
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
        // Readers pass screen coordinates. They are mapped into the widget, where cellRect works.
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
        // The focused cell is the marked row's first column, the same child that
        // announceCurrentRow reports.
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
    int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
    // Columns count as selected only in all-rows mode, and then both at once.
    int selectedColumnCount() const override { return isColumnSelected(0) ? columnCount() : 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    QString columnDescription(int column) const override { return SeriesTable::columnTitle(column); }
    // Rows are described by their series number counting from firstRow, so the second table
    // carries on from the first one's numbering.
    QString rowDescription(int row) const override { return QString::number(table()->firstRow() + row); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        for (int row : selectedRows()) {
            for (int column = 0; column < columnCount(); ++column)
                cells << cellAt(row, column);
        }
        return cells;
    }
    QList<int> selectedColumns() const override
    {
        return isColumnSelected(0) ? QList<int> {0, 1} : QList<int> {};
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        for (int row = 0; row < rowCount(); ++row) {
            if (table()->isRowSelected(row))
                rows << row;
        }
        return rows;
    }
    // Only with all rows chosen is a column.
    bool isColumnSelected(int column) const override
    {
        return column >= 0 && column < columnCount() && table()->selection() && table()->selection()->all();
    }
    bool isRowSelected(int row) const override { return table()->isRowSelected(row); }
    // A reader chooses rows as Ctrl+click does.
    bool selectRow(int row) override
    {
        // Returns true also for a row already chosen. Only an unchosen row is toggled, so a
        // repeated call changes nothing.
        if (row < 0 || row >= rowCount() || !table()->selection())
            return false;
        // The toggle may drop an earlier row: with two rows chosen, choosing a third keeps only
        // the later of the two.
        if (!table()->isRowSelected(row))
            table()->selection()->toggle(table()->seriesRow(row));
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override
    {
        if (row < 0 || row >= rowCount() || !table()->selection())
            return false;
        // Letting go of a row that is not chosen changes nothing and still reports success.
        if (table()->isRowSelected(row))
            table()->selection()->toggle(table()->seriesRow(row));
        return true;
    }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

private:
    // Ids of the cell interfaces made so far, keyed by child index. The hash is mutable because
    // cellAt is const.
    mutable QHash<int, QAccessible::Id> cells_;
};

// A cell has no QObject of its own. It keeps a guarded pointer to the table widget with its row
// and column, and reads everything else from the widget on each call.
class SeriesCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    SeriesCellAccessible(SeriesTable *table, int row, int column)
        : table_(table)
        , row_(row)
        , column_(column)
    {
    }

    // A cell becomes invalid once the table widget is destroyed, since the QPointer turns null, or
    // when its row lies past the table's rows.
    bool isValid() const override { return table_ && row_ < static_cast<int>(table_->rows().size()); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return tableInterface()->window(); }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return tableInterface(); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    // Name and Value both give the cell's text. Other kinds of text, and invalid cells, give an
    // empty string.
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
        // cellRect is in widget coordinates. Readers expect screen coordinates, so the top-left
        // corner is mapped to global.
        return QRect(table_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        st.readOnly = true;
        st.focusable = true;
        // Only the first column of the marked row counts as focused, matching the table's
        // focusChild.
        st.focused = isValid() && table_->hasFocus() && table_->currentRow() == row_ && column_ == 0;
        st.selectable = true;
        st.selected = isSelected();
        return st;
    }
    // A cell offers only the table-cell interface.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return isValid() && table_->isRowSelected(row_); }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return tableInterface(); }

private:
    // Asks QAccessible for the table's interface, so parent() and table() return the same object
    // that holds this cell.
    QAccessibleInterface *tableInterface() const { return QAccessible::queryAccessibleInterface(table_); }

    QPointer<SeriesTable> table_;
    int row_;
    int column_;
};

// Makes a cell's interface on its first request and registers it. Later calls find the stored id
// and return the same interface.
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
    // Role and parent are checked before the static cast, so only cells of this table are read as
    // SeriesCellAccessible.
    if (!child || child->role() != QAccessible::Cell || child->parent() != this)
        return -1;
    const auto *cell = static_cast<const SeriesCellAccessible *>(child);
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

// Answers only for SeriesTable widgets, matched by class name. For anything else it returns null
// so Qt tries its other factories.
QAccessibleInterface *seriesAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(SeriesTable::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new SeriesTableAccessible(static_cast<SeriesTable *>(object));
    return nullptr;
}

} // namespace

SeriesTable::SeriesTable(std::span<const HalfReaction> rows, int firstRow, QSize tableSize,
    SeriesSelection *selection, QWidget *parent)
    : QWidget(parent)
    , rows_(rows)
    , firstRow_(firstRow)
    , tableSize_(tableSize)
    , selection_(selection)
{
    // A function-local static makes the factory install once per process, when the first table is
    // built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(seriesAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // The name gives the series numbers the table covers: firstRow 1 with 20 rows reads "Reihen 1
    // bis 20".
    setAccessibleName(QStringLiteral("Spannungsreihe, Reihen %1 bis %2")
                          .arg(firstRow)
                          .arg(firstRow + static_cast<int>(rows.size()) - 1));
    // The design gives both boxes a place in the keyboard order.
    setFocusPolicy(Qt::StrongFocus);
    // A table without a selection only shows its rows and never repaints on a change.
    if (selection_)
        connect(selection_, &SeriesSelection::changed, this, &SeriesTable::selectionChanged);
}

QString SeriesTable::columnTitle(int column)
{
    return column == 0 ? QStringLiteral("Halbreaktion") : QStringLiteral("E° in V");
}

QString SeriesTable::cellText(int row, int column) const
{
    // Rows out of range give an empty string.
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return {};
    return rowCell(rows_[static_cast<std::size_t>(row)], column);
}

bool SeriesTable::isRowSelected(int row) const
{
    return selection_ && row >= 0 && row < static_cast<int>(rows_.size())
        && selection_->contains(seriesRow(row));
}

// Undoes the firstRow offset. firstRow counts from one and series rows from zero, so with firstRow
// 21 series row 20 is table row 0. Rows of the other table give −1.
int SeriesTable::tableRow(int seriesRow) const
{
    const int row = seriesRow - (firstRow_ - 1);
    return row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
}

// A linear scan over the row rectangles. A point on the border or below the last row gives −1.
int SeriesTable::rowAt(QPoint at) const
{
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        if (rowRect(row).contains(at))
            return row;
    }
    return -1;
}

QString SeriesTable::text() const
{
    QString out;
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
        out += cellText(row, 0) + QLatin1Char('\t') + cellText(row, 1) + QLatin1Char('\n');
    return out;
}

// Row 3 spans y = 2 + 3 × 19 = 59 down to 77, across the full table width.
QRect SeriesTable::rowRect(int row) const
{
    return QRect(kBorder, kBorder + row * kRowPitch, tableSize_.width(), kRowPitch);
}

QRect SeriesTable::cellRect(int row, int column) const
{
    const QRect r = rowRect(row);
    // The potential column's left edge. For the 375-pixel table it is 2 + qRound(337.5) = 340, so
    // column 0 ends at x = 339.
    const int split = r.left() + qRound(kPotentialColumn * tableSize_.width());
    return column == 0 ? QRect(r.topLeft(), QPoint(split - 1, r.bottom()))
                       : QRect(QPoint(split, r.top()), r.bottomRight());
}

void SeriesTable::announceCurrentRow()
{
    // Tells a reader only while the table has the focus and a reader is listening. The child index
    // is the row's first cell.
    if (hasFocus() && current_ >= 0 && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(current_ * kColumns);
        QAccessible::updateAccessibility(&focus);
    }
}

void SeriesTable::setCurrentRow(int row)
{
    // A row out of range sticks to the first or last row: PageDown past the end lands on the last
    // row.
    row = std::clamp(row, 0, static_cast<int>(rows_.size()) - 1);
    // The same row again neither repaints nor announces.
    if (row == current_)
        return;
    current_ = row;
    update();
    announceCurrentRow();
}

void SeriesTable::selectionChanged(const QList<int> &before)
{
    update();
    // A reader hears of each of this table's rows chosen or let go, by its
    // cells; of many rows at once (all chosen) as one change within.
    QList<int> changed;
    // A row has changed when whether it was chosen before differs from whether it is chosen now.
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        if (before.contains(seriesRow(row)) != isRowSelected(row))
            changed << row;
    }
    // Three or more changed rows, as when all rows are chosen, are reported as one change within
    // the table.
    if (changed.size() > 2) {
        QAccessibleEvent within(this, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&within);
        return;
    }
    for (int row : std::as_const(changed)) {
        for (int column = 0; column < kColumns; ++column) {
            QAccessibleEvent event(
                this, isRowSelected(row) ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
            event.setChild(row * kColumns + column);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void SeriesTable::moveTo(int row, Qt::KeyboardModifiers modifiers)
{
    // The old mark is read before moving, so Shift can pair with the row the mark left.
    const int from = current_;
    setCurrentRow(row);
    // Ctrl moves only the mark and leaves the selection for Space to toggle.
    if (!selection_ || (modifiers & Qt::ControlModifier))
        return;
    // Example: nothing chosen, the mark on series row 4, and Shift+Down pairs rows 4 and 5. With a
    // row already chosen, the first row chosen stays as one end of the pair.
    if (modifiers & Qt::ShiftModifier) {
        // Paired with the row chosen first, or with the row the mark left.
        const int first = !selection_->rows().isEmpty() ? selection_->rows().front()
            : from >= 0                                 ? seriesRow(from)
                                                        : seriesRow(current_);
        selection_->pair(first, seriesRow(current_));
    } else {
        // A plain move chooses just the row under the mark.
        selection_->choose(seriesRow(current_));
    }
}

void SeriesTable::mousePressEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint());
    // Other buttons, clicks outside any row, and tables without a selection go to QWidget.
    if (event->button() != Qt::LeftButton || row < 0 || !selection_) {
        QWidget::mousePressEvent(event);
        return;
    }
    setCurrentRow(row);
    // Ctrl toggles the row. Shift pairs it with the first row chosen, or acts as a plain click
    // when nothing is chosen. A plain click chooses the row alone.
    if (event->modifiers() & Qt::ControlModifier)
        selection_->toggle(seriesRow(row));
    else if ((event->modifiers() & Qt::ShiftModifier) && !selection_->rows().isEmpty())
        selection_->pair(selection_->rows().front(), seriesRow(row));
    else
        selection_->choose(seriesRow(row));
    event->accept();
}

void SeriesTable::keyPressEvent(QKeyEvent *event)
{
    // Copies the chosen rows, with the voltage line for a pair, or the whole table when nothing is
    // chosen.
    if (event->matches(QKeySequence::Copy)) {
        const QString chosen = selection_ ? selection_->text() : QString();
        putOnClipboard(chosen.isEmpty() ? text() : chosen);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll) && selection_) {
        selection_->chooseAll();
        event->accept();
        return;
    }
    const int last = static_cast<int>(rows_.size()) - 1;
    // One view of rows less one, at least 1: a widget 380 px tall gives 380 / 19 − 1 = 19.
    const int page = std::max(1, height() / kRowPitch - 1);
    // The keypad flag is dropped so keypad arrows act like the others.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Any modifier besides Shift and Ctrl, such as Alt, turns the key into 0, so it falls through
    // to QWidget.
    const bool moving = (modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier)) == Qt::NoModifier;
    switch (moving ? event->key() : 0) {
    case Qt::Key_Up:
        moveTo(current_ - 1, modifiers);
        break;
    case Qt::Key_Down:
        moveTo(current_ + 1, modifiers);
        break;
    case Qt::Key_Home:
        moveTo(0, modifiers);
        break;
    case Qt::Key_End:
        moveTo(last, modifiers);
        break;
    case Qt::Key_PageUp:
        moveTo(current_ - page, modifiers);
        break;
    case Qt::Key_PageDown:
        moveTo(current_ + page, modifiers);
        break;
    // Space toggles the marked row. With no mark, no selection, or Shift held, the key goes on to
    // QWidget.
    case Qt::Key_Space:
        if (current_ < 0 || !selection_ || (modifiers & Qt::ShiftModifier)) {
            QWidget::keyPressEvent(event);
            return;
        }
        selection_->toggle(seriesRow(current_));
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
    // On the first focus the mark goes to row 0, and setCurrentRow announces it. On a later focus
    // the row already marked is announced again.
    if (current_ < 0)
        setCurrentRow(0);
    else
        announceCurrentRow();
    update();
}

void SeriesTable::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // What a copy announced on the table is gone with the focus; the table
    // describes the cell voltage again, as it stands now.
    if (selection_)
        setAccessibleDescription(selection_->cellVoltage());
    update();
}

void SeriesTable::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The widget's background, under the frame, takes the palette's HighlightedText colour.
    painter.fillRect(rect(), palette().color(QPalette::HighlightedText));
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = rect();
    option.lineWidth = kBorder;
    option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);

    // The table: black on white, at its own size in the top-left corner.
    painter.translate(kBorder, kBorder);
    // From here on, coordinates are the table's own. The clip keeps formulas and highlights off
    // the frame.
    const QRect table(QPoint(0, 0), tableSize_);
    painter.setClipRect(table);
    painter.fillRect(table, Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = tableSize_.width();
    // The columns are shares of the width. For 375 px: left sides from 2 up to 144 px, the arrow
    // from 150 to 195, right sides up to 333.5, potentials from 337.5.
    const qreal arrowX = 0.40 * w;
    const qreal rightX = 0.52 * w;
    const qreal potentialX = kPotentialColumn * w;
    painter.setPen(Qt::black);
    painter.setFont(tableFont(kTextSize));
    // The serif face has no equilibrium arrow; the fallback's is small, so it
    // is drawn larger to read as clearly as the formulas.
    QFont arrowFont = tableFont(20);
    arrowFont.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans")});
    // The Active group's colours keep chosen rows looking the same when the window is not active.
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    const QColor highlightedText = palette().color(QPalette::Active, QPalette::HighlightedText);
    int top = 0;
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        const HalfReaction &r = rows_[static_cast<std::size_t>(row)];
        // A chosen row is drawn as a chosen entry of a list.
        const bool chosen = isRowSelected(row);
        const QColor ink = chosen ? highlightedText : QColor(Qt::black);
        if (chosen)
            painter.fillRect(QRect(0, top, tableSize_.width(), kRowPitch), highlight);
        painter.setPen(ink);
        // Left sides must end 6 px before the arrow. Rows set at kSmallerSize already sit at the
        // minimum and are never shrunk.
        drawFormula(painter, qs(r.left), 2, top, arrowX - 6, smallerType(r) ? kSmallerSize : kTextSize, ink);
        painter.setFont(arrowFont);
        painter.drawText(QRectF(arrowX, top, rightX - arrowX, kRowPitch), Qt::AlignLeft | Qt::AlignVCenter,
            qs(kEquilibriumArrow));
        // Back to the row font after the arrow, for the right side and the potential.
        painter.setFont(tableFont(kTextSize));
        drawFormula(painter, qs(r.right), rightX, top, potentialX - rightX - 4, kTextSize, ink);
        painter.drawText(QRectF(potentialX, top, w - potentialX, kRowPitch), Qt::AlignLeft | Qt::AlignVCenter,
            qs(r.potential));
        top += kRowPitch;
    }
    // With the focus, the marked row wears the focus mark, with a light edge
    // where the row is chosen and as dark as the mark.
    if (hasFocus() && current_ >= 0)
        paintFocusMark(painter, QRect(0, current_ * kRowPitch, tableSize_.width(), kRowPitch), palette(),
            kFocusMarkWidth, isRowSelected(current_) ? highlight : QColor());
}

std::span<const Control> SpannungForm::controls()
{
    return kControls;
}

// Both tables share the form's selection_, so a pair may span the two. The left table takes the
// first kSeriesLeftRows rows, numbered from 1, and the right one the rest, numbered on from there.
QWidget *SpannungForm::makeCustomControl(const Control &c, QWidget *parent)
{
    // The two tables are drawn by the window itself, into the picture boxes'
    // places.
    const std::span<const HalfReaction> all(kElectrochemicalSeries);
    if (c.name == "Picture1")
        return new SeriesTable(all.first(kSeriesLeftRows), 1, QSize(375, 343), &selection_, parent);
    if (c.name == "Picture2")
        return new SeriesTable(
            all.subspan(kSeriesLeftRows), kSeriesLeftRows + 1, QSize(373, 359), &selection_, parent);
    // Any other custom control is left to FormWindow.
    return FormWindow::makeCustomControl(c, parent);
}

// Finds the result label among the loaded controls, connects it to selection changes, and shows
// the first hint.
void SpannungForm::bindControls()
{
    result_ = bindControl<QLabel>(this, "lbl_zellspannung");
    // The label lives as long as the window is loaded; so does the link.
    connect(&selection_, &SeriesSelection::changed, result_, [this] { showResult(); });
    showResult();
}

void SpannungForm::showResult()
{
    const QString text = selection_.cellVoltage();
    // If the text stays the same, nothing is sent, so a change that leaves the voltage as it was
    // stays silent.
    if (result_->text() == text)
        return;
    result_->setText(text);
    // NameChanged lets a reader pick up the label's new text.
    QAccessibleEvent named(result_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    // A reader speaks of the focused table: it carries the result too.
    for (SeriesTable *table : findChildren<SeriesTable *>())
        table->setAccessibleDescription(text);
}

} // namespace kemora::forms
