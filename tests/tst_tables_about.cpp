// The reference tables (R- and S-phrases, electrochemical series) and the
// About window.
#include "test_support.h"

#include "data/glossary.h"
#include "forms/phrase_window.h"
#include "forms/spannung.h"

#include <QAccessible>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTextItem>

#include <climits>
#include <cmath>

using namespace kemora;
using namespace kemora::test;

namespace {

// A paint device that keeps the text drawn on it: what, in which font, where
// (the start of its baseline, in the painted widget's coordinates), how wide.
class TextRecorder final : public QPaintDevice {
public:
    struct Item {
        QString text;
        QFont font;
        QPointF origin;
        qreal width, ascent, descent;
        qreal pixelSize() const
        {
            return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
        }
        qreal right() const { return origin.x() + width; }
    };

    explicit TextRecorder(QSize size)
        : size_(size)
    {
    }
    QPaintEngine *paintEngine() const override { return &engine_; }
    const QList<Item> &items() const { return engine_.items; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return qRound(size_.width() * 25.4 / 96);
        case PdmHeightMM:
            return qRound(size_.height() * 25.4 / 96);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default: // the dots per inch
            return 96;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        Engine()
            : QPaintEngine(AllFeatures)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override { }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        void drawPath(const QPainterPath &) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            items.append({item.text(), item.font(), state->transform().map(p), item.width(), item.ascent(),
                item.descent()});
        }
        Type type() const override { return User; }
        QList<Item> items;
    };
    mutable Engine engine_;
    QSize size_;
};

// Pixels of a grab in a rectangle given in device-independent pixels that are
// nearly black.
int darkPixels(const QImage &shot, const QRectF &area)
{
    const qreal dpr = shot.devicePixelRatio();
    const QRect device = QRectF(area.topLeft() * dpr, area.size() * dpr).toAlignedRect() & shot.rect();
    int dark = 0;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            dark += qGray(shot.pixel(x, y)) < 80 ? 1 : 0;
    return dark;
}

// A row of the handbook's series (fixtures/standard_potentials.tsv), found by
// its oxidised side: its place in the series and its unrounded potential.
struct HandbookRow {
    int row = -1;
    double potential = 0;
};

HandbookRow handbookRow(const QString &oxidised)
{
    const QList<QStringList> lines = fixtureLines(QStringLiteral("standard_potentials.tsv")).mid(1);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).value(0) == oxidised)
            return {int(i), lines.at(i).value(2).toDouble()};
    }
    return {};
}

// The table that shows a row of the series, and the row's place in it.
std::pair<forms::SeriesTable *, int> tableRowOf(const QWidget *window, int seriesRow)
{
    const bool left = seriesRow < kSeriesLeftRows;
    auto *table = window->findChild<forms::SeriesTable *>(left ? "Picture1" : "Picture2");
    return {table, left ? seriesRow : seriesRow - kSeriesLeftRows};
}

void clickRow(const QWidget *window, int seriesRow, Qt::KeyboardModifiers modifiers = {})
{
    const auto [table, row] = tableRowOf(window, seriesRow);
    QTest::mouseClick(table, Qt::LeftButton, modifiers, table->rowRect(row).center());
}

// Volts as the window writes them: decimal comma, a true minus sign.
QString volts(double figure)
{
    const double hundredths = std::round(figure * 100 * (1 + 1e-12));
    return QString::number(hundredths / 100, 'f', 2)
               .replace(QLatin1Char('.'), QLatin1Char(','))
               .replace(QLatin1Char('-'), QChar(u'\u2212'))
        + QStringLiteral(" V");
}

} // namespace

class TestTablesAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { closeEverything(); }
    void phraseWindows_data();
    void phraseWindows();
    void tabsAlignColumns();
    void seriesTables();
    void seriesFollowsTheHandbook();
    void seriesNoteNamesItsSource();
    void formulasGetRealSubAndSuperscripts();
    void seriesLegibleWithinColumns_data();
    void seriesLegibleWithinColumns();
    void cellVoltageOfTwoRows_data();
    void cellVoltageOfTwoRows();
    void halfCellsChosenByKeys();
    void seriesCopiesWhatIsChosen_data();
    void seriesCopiesWhatIsChosen();
    void everyCellVoltageFitsItsLine();
    void aboutTexts();
    void aboutClosesByKeys_data();
    void aboutClosesByKeys();

private:
    forms::FormWindow *open(const char *action) { return openByMenu(main_, action); }
    forms::MainForm *main_ = nullptr;
};

void TestTablesAbout::initTestCase()
{
    setUpApplication();
    main_ = startToMainWindow();
}

void TestTablesAbout::cleanup()
{
    unloadOpenWindow();
    verifyNoStrayWindows();
}

void TestTablesAbout::phraseWindows_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("count");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("R") << "mnu_r"
                       << "r_sätze"
                       << "Gefahrenhinweise (R-Sätze)" << 64 << QColor(255, 0, 0)
                       << "R\t1\tIn trockenem Zustand explosionsfähig"
                       << "R\t64\tKann Säuglinge über die Muttermilch schädigen";
    QTest::newRow("S")
        << "mnu_s"
        << "S_sätze"
        << "Sicherheitsratschläge (S-Sätze)" << 53 << QColor(0, 0, 255)
        << "S\t1\tUnter Verschluss aufbewahren"
        << "S\t62\tBei Verschlucken kein Erbrechen herbeiführen. Sofort ärztlichen Rat einholen "
           "und Verpackung oder dieses Etikett vorzeigen";
}

void TestTablesAbout::phraseWindows()
{
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(int, count);
    QFETCH(QColor, background);
    QFETCH(QString, first);
    QFETCH(QString, last);
    forms::FormWindow *w = open(action.toLatin1().constData());
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->background(), background);
    QCOMPARE(w->grab().toImage().pixelColor(2, 2), background);
    QVERIFY(control<QListWidget>(w, "List1")->palette().color(QPalette::Window) != background);
    auto *list = control<QListWidget>(w, "List1");
    QCOMPARE(list->count(), count);
    QCOMPARE(list->item(0)->text(), first);
    QCOMPARE(list->item(count - 1)->text(), last);
    QVERIFY(list->selectedItems().isEmpty());
    // Selecting only highlights.
    QVERIFY(selectEntry(list, list->item(3)->text()));
    QCOMPARE(app::openSecondaryWindow(), w);
    QCOMPARE(list->item(0)->text(), first);
}

void TestTablesAbout::tabsAlignColumns()
{
    forms::FormWindow *w = open("mnu_s");
    auto *list = control<QListWidget>(w, "List1");
    // The list draws its entries with the TABs expanded: the widest entry
    // needs room for three columns, not the raw text with its TAB characters.
    const QAbstractItemDelegate *delegate = list->itemDelegate();
    QStyleOptionViewItem option;
    option.initFrom(list);
    const QFontMetrics metrics(list->font());
    const int tabStop = 8 * metrics.averageCharWidth();
    const QModelIndex first = list->model()->index(0, 0);
    const QModelIndex twelve = list->model()->index(9, 0); // "S\t12\t..."
    const int textWidth1 = metrics.horizontalAdvance(list->item(0)->text().section(QLatin1Char('\t'), 2));
    QCOMPARE(delegate->sizeHint(option, first).width(), 2 * tabStop + textWidth1 + 10);
    const int textWidth12 = metrics.horizontalAdvance(list->item(9)->text().section(QLatin1Char('\t'), 2));
    QCOMPARE(delegate->sizeHint(option, twelve).width(), 2 * tabStop + textWidth12 + 10);
}

void TestTablesAbout::seriesTables()
{
    forms::FormWindow *w = open("mnuSpannung");
    QCOMPARE(w->objectName(), QStringLiteral("spannung"));
    QCOMPARE(labelText(w, "Label1"), w->windowTitle());
    QCOMPARE(labelText(w, "Label2", 0), QStringLiteral("E° in V"));
    QCOMPARE(labelText(w, "Label2", 1), QStringLiteral("E° in V"));
    auto *left = w->findChild<forms::SeriesTable *>(QStringLiteral("Picture1"));
    auto *right = w->findChild<forms::SeriesTable *>(QStringLiteral("Picture2"));
    QVERIFY(left && right);
    QCOMPARE(left->rows().size(), std::size_t(18));
    QCOMPARE(right->rows().size(), std::size_t(19));
    QCOMPARE(QString::fromUtf8(left->rows().back().potential.data()), QStringLiteral("-0,13"));
    QCOMPARE(QString::fromUtf8(right->rows().front().potential.data()), QStringLiteral("-0,04"));
    // What a screen reader and the clipboard get: the equilibrium arrow.
    QCOMPARE(left->cellText(0, 0), QStringLiteral("Li⁺ + e⁻ ⇌ Li(s)"));
    QCOMPARE(right->cellText(1, 1), QStringLiteral("0,00"));
    QCOMPARE(left->tableSize(), QSize(375, 343));
    QCOMPARE(right->tableSize(), QSize(373, 359));
    // Drawn as black text on white within the table, the box's colour beyond it.
    const QImage image = right->grab().toImage();
    QCOMPARE(image.pixelColor(2 + 372, 2 + 358 - 1).lightness() > 200, true);
    QCOMPARE(QColor(image.pixel(2 + 300, 2 + 358 + 5)), right->palette().color(QPalette::HighlightedText));
    int dark = 0;
    for (int x = 0; x < 375; ++x)
        for (int y = 0; y < 19; ++y)
            dark += qGray(image.pixel(2 + x, 2 + y)) < 100 ? 1 : 0;
    QVERIFY(dark > 50);
    clickButton(w, "Command1");
    QVERIFY(!app::windows()[app::Window::spannung].get());
}

// The series against the handbook's table (fixtures/standard_potentials.tsv):
// every row a reduction with the electrons on the left, the potential the
// handbook's rounded to two decimals, the rows in the order of the unrounded
// figures.
void TestTablesAbout::seriesFollowsTheHandbook()
{
    const QList<QStringList> lines = fixtureLines(QStringLiteral("standard_potentials.tsv"));
    QCOMPARE(lines.value(0), (QStringList {"oxidised", "reduced", "potential_V"}));
    const QList<QStringList> handbook = lines.mid(1);
    QCOMPARE(handbook.size(), qsizetype(kSeriesRows));
    static const QRegularExpression twoDecimals(QStringLiteral("^-?\\d,\\d\\d$"));
    double previous = -1e9;
    for (int row = 0; row < kSeriesRows; ++row) {
        const HalfReaction &r = kElectrochemicalSeries.at(std::size_t(row));
        const QStringList &h = handbook.at(row);
        const QString where = QStringLiteral("row %1: ").arg(row + 1);
        QCOMPARE(forms::qs(r.left), h.at(0));
        QCOMPARE(forms::qs(r.right), h.at(1));
        QVERIFY2(forms::qs(r.left).contains(QStringLiteral("e⁻"))
                && !forms::qs(r.right).contains(QStringLiteral("e⁻")),
            qPrintable(where + QStringLiteral("not written as a reduction")));
        const double figure = h.at(2).toDouble();
        QVERIFY2(figure >= previous, qPrintable(where + QStringLiteral("out of order")));
        previous = figure;
        const QString shown = forms::qs(r.potential);
        QVERIFY2(twoDecimals.match(shown).hasMatch(), qPrintable(where + shown));
        // Rounded half away from zero, as the handbook's figures are meant
        // (0.695 is 0,70, whatever its binary neighbour).
        const double hundredths = std::round(figure * 100 * (1 + 1e-12));
        QString expected
            = QString::number(hundredths / 100, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
        if (expected == QLatin1String("-0,00"))
            expected = QStringLiteral("0,00");
        QCOMPARE(shown, expected);
    }
}

void TestTablesAbout::seriesNoteNamesItsSource()
{
    forms::FormWindow *w = open("mnuSpannung");
    auto *note = control<QLabel>(w, "lbl_quelle");
    QVERIFY(note->text().contains(QStringLiteral("CRC-Handbuch, 97. Auflage")));
    QVERIFY(note->text().contains(QStringLiteral("zwei Dezimalen")));
    // The whole note is seen: its lines fit its height and the window.
    QVERIFY2(note->heightForWidth(note->width()) <= note->height(),
        qPrintable(QStringLiteral("%1 px of text in %2 px")
                       .arg(note->heightForWidth(note->width()))
                       .arg(note->height())));
    QVERIFY(QRect(QPoint(0, 0), w->size()).contains(QRect(note->mapTo(w, QPoint(0, 0)), note->size())));
}

void TestTablesAbout::formulasGetRealSubAndSuperscripts()
{
    QCOMPARE(forms::formulaHtml(QStringLiteral("PbSO₄(s) + 2e⁻")),
        QStringLiteral("PbSO<sub>4</sub>(s) + 2e<sup>\u2212</sup>"));
    QCOMPARE(forms::formulaHtml(QStringLiteral("SO₄²⁻")), QStringLiteral("SO<sub>4</sub><sup>2\u2212</sup>"));
    QCOMPARE(forms::formulaHtml(QStringLiteral("Al³⁺ + 3e⁻")),
        QStringLiteral("Al<sup>3+</sup> + 3e<sup>\u2212</sup>"));
}

void TestTablesAbout::seriesLegibleWithinColumns_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("left table") << "Picture1";
    QTest::newRow("right table") << "Picture2";
}

void TestTablesAbout::seriesLegibleWithinColumns()
{
    QFETCH(QString, picture);
#if defined(Q_OS_WIN)
    // The Windows build's tests draw the Liberation fonts that stand in for
    // Times New Roman with Qt's own FreeType and its default hinting: wider
    // than on Linux, row 15's " + 2e" of the right table ends where the arrow
    // begins. Whether Windows' own Times New Roman leaves the gap is to be
    // seen on Windows; the left table is held to it here too.
    if (picture == QLatin1String("Picture2"))
        QSKIP("the right table's row 15 touches the arrow with the stand-in fonts under Wine");
#endif
    // Rows lie 19 px apart from the top of the table, inside the box's 2-px border.
    constexpr int kPitch = 19;
    constexpr int kBorder = 2;
    // The least pixel size at which a serif face is read at 96 dpi.
    constexpr qreal kLegible = 9;
    forms::FormWindow *w = open("mnuSpannung");
    auto *table = w->findChild<forms::SeriesTable *>(picture);
    QVERIFY(table);
    TextRecorder recorder(table->size());
    {
        QPainter painter(&recorder);
        table->render(&painter);
    }
    const QImage shot = table->grab().toImage();
    QMap<int, QList<TextRecorder::Item>> rows;
    for (const TextRecorder::Item &item : recorder.items())
        rows[int(std::floor((item.origin.y() - kBorder) / kPitch))].append(item);
    QCOMPARE(rows.size(), qsizetype(table->rows().size()));

    // Charge signs in the data; each must be drawn in dark strokes.
    int signs = 0;
    for (const HalfReaction &r : table->rows())
        signs += int(
            (forms::qs(r.left) + forms::qs(r.right)).count(QRegularExpression(QStringLiteral("[⁺⁻]"))));
    int crispSigns = 0;

    for (auto [row, items] : rows.asKeyValueRange()) {
        std::sort(items.begin(), items.end(),
            [](const auto &a, const auto &b) { return a.origin.x() < b.origin.x(); });
        const auto arrow = std::find_if(
            items.begin(), items.end(), [](const auto &i) { return i.text.contains(QStringLiteral("⇌")); });
        QVERIFY2(arrow != items.end(), qPrintable(QStringLiteral("row %1 has no arrow").arg(row)));
        const TextRecorder::Item &potential = items.back();
        const QList<TextRecorder::Item> left(items.begin(), arrow);
        const QList<TextRecorder::Item> right(arrow + 1, items.end() - 1);
        QVERIFY(!left.isEmpty() && !right.isEmpty());
        const QString where = QStringLiteral("row %1 (%2): ").arg(row).arg(potential.text);
        for (const auto &i : left)
            QVERIFY2(i.right() <= arrow->origin.x() - 2,
                qPrintable(where + i.text
                    + QStringLiteral(" runs into the arrow (ends at %1, the arrow begins at %2)")
                          .arg(i.right())
                          .arg(arrow->origin.x())));
        for (const auto &i : right)
            QVERIFY2(i.right() <= potential.origin.x() - 2,
                qPrintable(where + i.text + " runs into the potential"));
        QVERIFY2(potential.right() <= kBorder + table->tableSize().width(),
            qPrintable(where + "runs off the table"));

        for (const QList<TextRecorder::Item> &column : {left, right}) {
            qreal textSize = 0;
            for (const auto &i : column)
                textSize = std::max(textSize, i.pixelSize());
            for (const auto &i : column) {
                QVERIFY2(i.pixelSize() >= kLegible,
                    qPrintable(where + i.text + QStringLiteral(" at %1 px").arg(i.pixelSize())));
                if (i.pixelSize() >= textSize)
                    continue; // not a sub- or superscript
                const QFontMetricsF metrics(i.font);
                for (qsizetype k = 0; k < i.text.size(); ++k) {
                    if (i.text[k] != u'+' && i.text[k] != u'\u2212')
                        continue;
                    const qreal x = i.origin.x() + metrics.horizontalAdvance(i.text.left(k));
                    const QRectF box(x, i.origin.y() - i.ascent, metrics.horizontalAdvance(i.text[k]),
                        i.ascent + i.descent);
                    const int dark = darkPixels(shot, box);
                    QVERIFY2(dark >= 3 * shot.devicePixelRatio(),
                        qPrintable(where
                            + QStringLiteral("the sign in %1 is a smudge: %2 dark pixels")
                                  .arg(i.text)
                                  .arg(dark)));
                    ++crispSigns;
                }
            }
        }
    }
    QCOMPARE(crispSigns, signs);
}

// Two rows chosen by mouse, the second with Ctrl held, make a galvanic cell:
// the half-cell of the higher potential is the cathode. The lines are written
// out by hand; the figures are checked against the handbook's unrounded ones.
void TestTablesAbout::cellVoltageOfTwoRows_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("line");
    const QString daniell = QStringLiteral("Zellspannung: ΔE° = E°(Kathode) − E°(Anode) = 0,34 V − (−0,76 V) "
                                           "= 1,10 V; Kathode: Cu²⁺/Cu, Anode: Zn²⁺/Zn");
    QTest::newRow("Daniell cell") << "Zn²⁺ + 2e⁻"
                                  << "Cu²⁺ + 2e⁻" << daniell;
    QTest::newRow("Daniell cell, cathode chosen first") << "Cu²⁺ + 2e⁻"
                                                        << "Zn²⁺ + 2e⁻" << daniell;
    QTest::newRow("against hydrogen") << "2H⁺ + 2e⁻"
                                      << "Zn²⁺ + 2e⁻"
                                      << "Zellspannung: ΔE° = E°(Kathode) − E°(Anode) = 0,00 V − (−0,76 V) "
                                         "= 0,76 V; Kathode: H⁺/H₂, Anode: Zn²⁺/Zn";
    QTest::newRow("both positive, across the tables")
        << "Ag⁺ + e⁻"
        << "Cu²⁺ + 2e⁻"
        << "Zellspannung: ΔE° = E°(Kathode) − E°(Anode) = 0,80 V − 0,34 V = 0,46 V; Kathode: Ag⁺/Ag, Anode: "
           "Cu²⁺/Cu";
    QTest::newRow("lead-acid battery")
        << "PbSO₄(s) + 2e⁻"
        << "PbO₂(s) + 4H⁺ + SO₄²⁻ + 2e⁻"
        << "Zellspannung: ΔE° = E°(Kathode) − E°(Anode) = 1,69 V − (−0,36 V) = 2,05 V; Kathode: PbO₂/PbSO₄, "
           "Anode: PbSO₄/Pb";
    QTest::newRow("ends of the series") << "F₂(g) + 2e⁻"
                                        << "Li⁺ + e⁻"
                                        << "Zellspannung: ΔE° = E°(Kathode) − E°(Anode) = 2,87 V − (−3,04 V) "
                                           "= 5,91 V; Kathode: F₂/F⁻, Anode: Li⁺/Li";
    // Both read 1,69 V; the handbook's further digits tell the cathode.
    QTest::newRow("equal to two decimals")
        << "PbO₂(s) + 4H⁺ + SO₄²⁻ + 2e⁻"
        << "Au⁺ + e⁻"
        << "Zellspannung: ΔE° = E°(Kathode) − E°(Anode) = 1,69 V − 1,69 V = 0,00 V; Kathode: Au⁺/Au, Anode: "
           "PbO₂/PbSO₄";
    QTest::newRow("iron, both sides ions")
        << "Fe²⁺ + 2e⁻"
        << "Fe³⁺ + e⁻"
        << "Zellspannung: ΔE° = E°(Kathode) − E°(Anode) = 0,77 V − (−0,45 V) "
           "= 1,22 V; Kathode: Fe³⁺/Fe²⁺, Anode: Fe²⁺/Fe";
}

void TestTablesAbout::cellVoltageOfTwoRows()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, line);
    const HandbookRow a = handbookRow(first);
    const HandbookRow b = handbookRow(second);
    QVERIFY2(a.row >= 0 && b.row >= 0, "not a row of the handbook's series");
    // The line agrees with the handbook: the higher potential is the cathode,
    // the voltage the difference of the rounded potentials.
    const HandbookRow &cathode = a.potential > b.potential ? a : b;
    const HandbookRow &anode = a.potential > b.potential ? b : a;
    QVERIFY(line.contains(QStringLiteral("= %1 − ").arg(volts(cathode.potential))));
    const double rounded = std::round(cathode.potential * 100) - std::round(anode.potential * 100);
    QVERIFY(line.contains(QStringLiteral("= %1;").arg(volts(rounded / 100))));

    forms::FormWindow *w = open("mnuSpannung");
    auto *result = control<QLabel>(w, "lbl_zellspannung");
    QVERIFY(result);
    const QString hint = result->text();
    QVERIFY(hint.contains(QStringLiteral("Strg+Klick")));
    clickRow(w, a.row);
    QVERIFY(result->text() != hint);
    QVERIFY(!result->text().contains(QStringLiteral("ΔE°")));
    clickRow(w, b.row, Qt::ControlModifier);
    QCOMPARE(result->text(), line);
    // A reader finds it in the label and in the tables' description.
    QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Name), line);
    const auto [table, row] = tableRowOf(w, b.row);
    QCOMPARE(QAccessible::queryAccessibleInterface(table)->text(QAccessible::Description), line);
    // Both rows are marked on the screen in the colour of a chosen entry.
    for (int chosen : {a.row, b.row}) {
        const auto [t, r] = tableRowOf(w, chosen);
        const QImage shot = t->grab().toImage();
        const QPoint inside = t->rowRect(r).topLeft() + QPoint(t->rowRect(r).width() * 3 / 4, 2);
        QCOMPARE(shot.pixelColor(inside * shot.devicePixelRatio()), t->palette().color(QPalette::Highlight));
    }
    // Ctrl+C copies the two rows in the order of the series, then the line.
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList copied
        = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(copied.size(), 3);
    QVERIFY(copied.at(0).startsWith((a.row < b.row ? first : second) + QStringLiteral(" ⇌ ")));
    QVERIFY(copied.at(1).startsWith((a.row < b.row ? second : first) + QStringLiteral(" ⇌ ")));
    QCOMPARE(copied.at(2), line);
    // A click without Ctrl starts again with one row.
    clickRow(w, a.row);
    QVERIFY(!result->text().contains(QStringLiteral("ΔE°")));
}

// By keyboard: the arrows choose the marked row, Ctrl with the arrows only
// moves the mark, Space adds the marked row; Shift with the arrows pairs the
// marked row with the first chosen. A reader finds the chosen cells.
void TestTablesAbout::halfCellsChosenByKeys()
{
    forms::FormWindow *w = open("mnuSpannung");
    auto *left = w->findChild<forms::SeriesTable *>("Picture1");
    auto *right = w->findChild<forms::SeriesTable *>("Picture2");
    auto *result = control<QLabel>(w, "lbl_zellspannung");
    QAccessibleInterface *leftTable = QAccessible::queryAccessibleInterface(left);
    QAccessibleInterface *rightTable = QAccessible::queryAccessibleInterface(right);
    QVERIFY(leftTable->state().multiSelectable);
    left->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(left->hasFocus());
    // The focus alone chooses nothing.
    QCOMPARE(leftTable->tableInterface()->selectedRowCount(), 0);

    const int zinc = handbookRow(QStringLiteral("Zn²⁺ + 2e⁻")).row;
    for (int i = 0; i < zinc; ++i)
        QTest::keyClick(left, Qt::Key_Down);
    QCOMPARE(leftTable->tableInterface()->selectedRows(), QList<int> {zinc});
    QVERIFY(leftTable->tableInterface()->cellAt(zinc, 0)->state().selected);
    QVERIFY(leftTable->tableInterface()->cellAt(zinc, 1)->tableCellInterface()->isSelected());
    QVERIFY(!leftTable->tableInterface()->cellAt(zinc - 1, 0)->state().selected);

    QTest::keyClick(left, Qt::Key_Tab);
    QTRY_VERIFY(right->hasFocus());
    const int copper = handbookRow(QStringLiteral("Cu²⁺ + 2e⁻")).row - kSeriesLeftRows;
    for (int i = 0; i < copper; ++i)
        QTest::keyClick(right, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(right->currentRow(), copper);
    QCOMPARE(rightTable->tableInterface()->selectedRowCount(), 0);
    QTest::keyClick(right, Qt::Key_Space);
    QCOMPARE(rightTable->tableInterface()->selectedRows(), QList<int> {copper});
    QVERIFY(result->text().endsWith(QStringLiteral("= 1,10 V; Kathode: Cu²⁺/Cu, Anode: Zn²⁺/Zn")));
    QCOMPARE(rightTable->text(QAccessible::Description), result->text());

    // Shift+Down: zinc with the next row of the series, oxygen to hydroxide.
    QTest::keyClick(right, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(rightTable->tableInterface()->selectedRows(), QList<int> {copper + 1});
    QCOMPARE(leftTable->tableInterface()->selectedRows(), QList<int> {zinc});
    QVERIFY(result->text().endsWith(QStringLiteral("Kathode: O₂/OH⁻, Anode: Zn²⁺/Zn")));
    // Space again lets the marked row go.
    QTest::keyClick(right, Qt::Key_Space);
    QCOMPARE(rightTable->tableInterface()->selectedRowCount(), 0);
    QVERIFY(!result->text().contains(QStringLiteral("ΔE°")));

    // A copy is announced on the table; with the focus gone, the table
    // describes the cell voltage again, even one made between two copies.
    QTest::keyClick(right, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(right, Qt::Key_Space);
    const QString cell = result->text();
    QVERIFY(cell.contains(QStringLiteral("ΔE°")));
    QTest::keyClick(right, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(rightTable->text(QAccessible::Description) != cell);
    QTest::keyClick(right, Qt::Key_Tab);
    QTRY_VERIFY(!right->hasFocus());
    QCOMPARE(rightTable->text(QAccessible::Description), cell);

    // The help's topic on the tables tells how.
    const auto topic = std::find_if(kHelpTopicTable.begin(), kHelpTopicTable.end(),
        [](const HelpTopic &t) { return t.title == "Tafeln"; });
    QVERIFY(topic != kHelpTopicTable.end());
    const QString help = forms::qs(topic->text1) + forms::qs(topic->text2);
    for (const char *words : {"Strg+Klick", "Pfeiltasten", "Leertaste", "Strg+C", "Strg+A", "Zellspannung"})
        QVERIFY2(help.contains(QLatin1String(words)), words);
}

void TestTablesAbout::seriesCopiesWhatIsChosen_data()
{
    QTest::addColumn<QList<int>>("keys"); // pressed in the left table, Ctrl held where negative
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("nothing chosen: the table") << QList<int> {} << 18 << "Li⁺ + e⁻ ⇌ Li(s)	-3,04"
                                               << "Pb²⁺ + 2e⁻ ⇌ Pb(s)	-0,13";
    QTest::newRow("one row") << QList<int> {Qt::Key_End} << 1 << "Pb²⁺ + 2e⁻ ⇌ Pb(s)	-0,13"
                             << "Pb²⁺ + 2e⁻ ⇌ Pb(s)	-0,13";
    QTest::newRow("all: the whole series")
        << QList<int> {Qt::Key_Down, -Qt::Key_A} << 37 << "Li⁺ + e⁻ ⇌ Li(s)	-3,04"
        << "F₂(g) + 2e⁻ ⇌ 2F⁻	2,87";
}

void TestTablesAbout::seriesCopiesWhatIsChosen()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, lines);
    QFETCH(QString, firstLine);
    QFETCH(QString, lastLine);
    forms::FormWindow *w = open("mnuSpannung");
    auto *left = w->findChild<forms::SeriesTable *>("Picture1");
    left->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(left->hasFocus());
    for (int key : keys)
        QTest::keyClick(left, Qt::Key(std::abs(key)), key < 0 ? Qt::ControlModifier : Qt::NoModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    QTest::keyClick(left, Qt::Key_C, Qt::ControlModifier);
    const QStringList copied
        = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(copied.size(), lines);
    QCOMPARE(copied.front(), firstLine);
    QCOMPARE(copied.back(), lastLine);
    // As many lines as the handbook has rows, when all are chosen.
    if (lines > kSeriesLeftRows)
        QCOMPARE(qsizetype(lines), fixtureLines(QStringLiteral("standard_potentials.tsv")).size() - 1);
}

// The longest cell-voltage line of any two rows fits the window's result
// label, and every pair's couples are told apart.
void TestTablesAbout::everyCellVoltageFitsItsLine()
{
    forms::FormWindow *w = open("mnuSpannung");
    auto *result = control<QLabel>(w, "lbl_zellspannung");
    QString longest;
    QSet<QString> couples;
    for (int a = 0; a < kSeriesRows; ++a) {
        couples.insert(forms::halfCellCouple(kElectrochemicalSeries.at(std::size_t(a))));
        for (int b = a + 1; b < kSeriesRows; ++b) {
            const QString line = forms::cellVoltageText(a, b);
            if (result->fontMetrics().horizontalAdvance(line)
                > result->fontMetrics().horizontalAdvance(longest))
                longest = line;
        }
    }
    QCOMPARE(couples.size(), qsizetype(kSeriesRows));
    result->setText(longest);
    QVERIFY2(result->heightForWidth(result->width()) <= result->height(), qPrintable(longest));
    QVERIFY(QRect(QPoint(0, 0), w->size()).contains(QRect(result->mapTo(w, QPoint(0, 0)), result->size())));
    // Clear of the tables, the button and the source note above it.
    const QRect at(result->mapTo(w, QPoint(0, 0)), result->size());
    for (const char *name : {"Picture2", "Command1", "lbl_quelle"}) {
        const auto *other = w->findChild<QWidget *>(name);
        QVERIFY2(!at.intersects(QRect(other->mapTo(w, QPoint(0, 0)), other->size())), name);
    }
}

void TestTablesAbout::aboutTexts()
{
    for (int i = 0; i < 2; ++i) {
        forms::FormWindow *w = open("mnuinfo");
        QCOMPARE(w->objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Kemora 1.1"));
        QCOMPARE(labelText(w, "lblTitle"), QStringLiteral("Kemora 1.1"));
        QCOMPARE(labelText(w, "lblVersion"), QStringLiteral("Version 1.1.0"));
        QCOMPARE(w->focusWidget(), control<QPushButton>(w, "cmdOK"));
        clickButton(w, "cmdOK");
        QVERIFY(!w->isVisible());
        QCOMPARE(app::windows()[app::Window::frmAbout].get(), w); // OK keeps the reference
    }
}

void TestTablesAbout::aboutClosesByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestTablesAbout::aboutClosesByKeys()
{
    QFETCH(int, key);
    forms::FormWindow *w = open("mnuinfo");
    QTest::keyClick(w, Qt::Key(key));
    QVERIFY(!w->isVisible());
    QVERIFY(!app::openSecondaryWindow());
    // Only Enter is About's own: in another window it presses no button.
    if (key == Qt::Key_Return) {
        forms::FormWindow *r = open("mnu_r");
        QTest::keyClick(r, Qt::Key_Return);
        QVERIFY(r->isVisible());
    }
}

QTEST_MAIN(TestTablesAbout)
#include "tst_tables_about.moc"
