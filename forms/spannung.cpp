#include "forms/spannung.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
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

SeriesTable::SeriesTable(std::span<const HalfReaction> rows, QSize tableSize, QWidget *parent)
    : QWidget(parent)
    , rows_(rows)
    , tableSize_(tableSize)
{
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
    const qreal potentialX = 0.90 * w;
    painter.setPen(Qt::black);
    painter.setFont(tableFont(kTextSize));
    // The serif face has no double arrow; the fallback's is small, so it is
    // drawn larger to read as clearly as the formulas.
    QFont arrowFont = tableFont(20);
    arrowFont.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans")});
    int top = 0;
    for (const HalfReaction &r : rows_) {
        drawFormula(painter, qs(r.left), 2, top, arrowX - 6, smallerType(r) ? kSmallerSize : kTextSize);
        painter.setFont(arrowFont);
        painter.drawText(QRectF(arrowX, top, rightX - arrowX, kRowPitch), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("⇔"));
        painter.setFont(tableFont(kTextSize));
        drawFormula(painter, qs(r.right), rightX, top, potentialX - rightX - 4, kTextSize);
        painter.drawText(QRectF(potentialX, top, w - potentialX, kRowPitch), Qt::AlignLeft | Qt::AlignVCenter,
            qs(r.potential));
        top += kRowPitch;
    }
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
    if (c.name == "Picture1") {
        auto *left = new SeriesTable(all.first(kSeriesLeftRows), QSize(375, 343), parent);
        left->setAccessibleName(QStringLiteral("Spannungsreihe, Reihen 1 bis 18"));
        return left;
    }
    if (c.name == "Picture2") {
        auto *right = new SeriesTable(all.subspan(kSeriesLeftRows), QSize(373, 359), parent);
        right->setAccessibleName(QStringLiteral("Spannungsreihe, Reihen 19 bis 37"));
        return right;
    }
    return FormWindow::makeCustomControl(c, parent);
}

} // namespace kemora::forms
