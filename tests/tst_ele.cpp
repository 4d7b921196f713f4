// The element details window, opened through the element buttons: what it
// shows for the telling rows, and what "&Kopieren" puts on the clipboard.
#include "test_support.h"

#include "data/element_record.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace kemora;
using namespace kemora::test;

// Qt Test runs each private slot as a test function, calling its _data slot first when there is
// one to build the rows. The main window is started once and shared through main_. cleanup runs
// after every test function and every data row, so each starts with no details window open.
class TestEle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { closeEverything(); }
    void cleanup();
    void shows_data();
    void shows();
    void descriptionJoinsParts();
    void descriptionIsReadOnlyAndFocused();
    void copyPutsShownInformation();
    void okClosesAndNextElementShowsOnlyItself();
    void closeBoxThenAnotherElement();
    void captionsKeepClearOfValues_data();
    void captionsKeepClearOfValues();
    void valuesAgreeWithReference_data();
    void valuesAgreeWithReference();
    void changedFiguresFollowTheirSource_data();
    void changedFiguresFollowTheirSource();
    void everyValueInTheTablesNotation();

private:
    // Clicks the main window's button with that object name, then returns what the window registry
    // holds under app::Window::Ele, cast to EleForm. The result is null if the slot is empty or
    // holds another type, so tests check it before use.
    forms::EleForm *open(const char *button);
    // Finds an element button by its integer "atomicNumber" property rather than by object name.
    // Returns the first match's object name, or an empty string when no button carries z.
    QString buttonOf(int z) const;
    // Set once in initTestCase; every test looks up element buttons among this window's children.
    forms::MainForm *main_ = nullptr;
};

void TestEle::initTestCase()
{
    setUpApplication();
    // Every test clicks buttons of this one main window; nothing restarts it between tests.
    main_ = startToMainWindow();
}

void TestEle::cleanup()
{
    // Some tests also call this directly when they open two elements in a row, so the second open
    // meets an empty registry slot. verifyNoStrayWindows then checks that unloading left no extra
    // windows behind.
    unloadOpenWindow();
    verifyNoStrayWindows();
}

QString TestEle::buttonOf(int z) const
{
    // A button without the property reads as 0 through toInt.
    for (const QPushButton *b : main_->findChildren<QPushButton *>())
        if (b->property("atomicNumber").toInt() == z)
            return b->objectName();
    return {};
}

forms::EleForm *TestEle::open(const char *button)
{
    QTest::mouseClick(main_->findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
    return qobject_cast<forms::EleForm *>(app::windows()[app::Window::Ele].get());
}

// Each row gives the button to click, the object name of the label to read and the exact text,
// blanks included. "caption" stands for the window title. Aluminium's " 660 °C" keeps the leading
// blank of the table field " 660" and adds " °C".
void TestEle::shows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("Al caption") << "al"
                                << "caption"
                                << "Element Info: Aluminium";
    QTest::newRow("Al melting") << "al"
                                << "schmelz_lbl"
                                << " 660 °C";
    QTest::newRow("Al boiling") << "al"
                                << "sied_lbl"
                                << " 2519 °C";
    QTest::newRow("Al configuration") << "al"
                                      << "lbl_elekkonv"
                                      << "Ne 3s^2 3p^1";
    // Masses keep the table's German decimal comma: 26,982, not 26.982.
    QTest::newRow("Al mass") << "al"
                             << "atom"
                             << "26,982";
    QTest::newRow("H caption") << "h"
                               << "caption"
                               << "Element Info: Wasserstoff";
    QTest::newRow("Cm melting") << "cm"
                                << "schmelz_lbl"
                                << "1340 °C";
    QTest::newRow("Cm boiling") << "cm"
                                << "sied_lbl"
                                << "3110 °C";
    // A value the table does not know is a dash, without a unit.
    QTest::newRow("Fm boiling") << "rm"
                                << "sied_lbl"
                                << "-";
    QTest::newRow("Og melting") << "og"
                                << "schmelz_lbl"
                                << "-";
    QTest::newRow("Ar electronegativity") << "ar"
                                          << "elek_lbl"
                                          << "-";
    // Argon's density carries the gas unit g*l^-1 from its table field, while a solid such as
    // promethium shows the bare figure.
    QTest::newRow("Ar density") << "ar"
                                << "dicht_lbl"
                                << "1,784 g*l^-1";
    QTest::newRow("Pm density") << "pm"
                                << "dicht_lbl"
                                << "7,26";
    QTest::newRow("B melting") << "b"
                               << "schmelz_lbl"
                               << "2077 °C";
    // A sublimation mark stays between the figure and the unit, as the table writes "3825subl.".
    QTest::newRow("C boiling") << "c"
                               << "sied_lbl"
                               << "3825subl. °C";
    QTest::newRow("C electronegativity") << "c"
                                         << "elek_lbl"
                                         << "2,55";
    QTest::newRow("As boiling") << "as"
                                << "sied_lbl"
                                << "613subl. °C";
    // A mass number in brackets keeps its brackets.
    QTest::newRow("Ac mass") << "ac"
                             << "atom"
                             << "[227]";
    QTest::newRow("Ca density") << "ca"
                                << "dicht_lbl"
                                << "1,55";
    // A calculated configuration is shown with its " (?)" mark.
    QTest::newRow("Og configuration") << "og"
                                      << "lbl_elekkonv"
                                      << "Rn 7s^2 5f^14 6d^10 7p^6 (?)";
    QTest::newRow("Sg name") << "sg"
                             << "elename"
                             << "Seaborgium";
    QTest::newRow("Og name") << "og"
                             << "elename"
                             << "Oganesson";
    QTest::newRow("Og mass") << "og"
                             << "atom"
                             << "[294]";
    QTest::newRow("Ds density") << "ds"
                                << "dicht_lbl"
                                << "-";
    // The button named "rm" opens Fermium, so the "Fm boiling" row above reaches Fermium through
    // it too.
    QTest::newRow("Fm through rm") << "rm"
                                   << "elename"
                                   << "Fermium";
    QTest::newRow("Ne electronegativity") << "ne"
                                          << "elek_lbl"
                                          << "-";
    QTest::newRow("C symbol") << "c"
                              << "smbo_lbl"
                              << "C";
    QTest::newRow("C number") << "c"
                              << "ordzahl_lbl"
                              << "6";
    // This note in Label2 is read on carbon's window only.
    QTest::newRow("fixed note")
        << "c"
        << "Label2"
        << "[ ] Die umklammerten Werte für die Atommasse geben die Massenzahl mit der "
           "höchsten Halbwertszeit an.";
}

void TestEle::shows()
{
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(QString, text);
    forms::EleForm *ele = open(button.toLatin1().constData());
    // The window must be visible and modal straight after the click.
    QVERIFY(ele && ele->isVisible() && ele->isModal());
    // "caption" is not a label name; it selects the window title instead of labelText.
    if (label == QLatin1String("caption"))
        QCOMPARE(ele->windowTitle(), text);
    else
        QCOMPARE(labelText(ele, label.toLatin1().constData()), text);
}

void TestEle::descriptionJoinsParts()
{
    forms::EleForm *ele = open("c");
    const ElementRecord &c = elementRecord(6);
    const QString shown = control<QPlainTextEdit>(ele, "Text")->toPlainText();
    // Carbon's four description parts are 55, 258, 598 and 359 characters long, as the element
    // data test fixes them. A total of 1270 shows that all four are joined with nothing added or
    // lost.
    QCOMPARE(shown.size(), 55 + 258 + 598 + 359);
    // The diamond fragment of the first part must be followed directly by the second part, with no
    // blank or line break between them.
    QVERIFY(shown.startsWith(QStringLiteral("Diamant: Dichte 3,51g*cm^-3; Schmelztemperatur > 3550°C")
        + QString::fromUtf8(c.beschr2.data(), qsizetype(c.beschr2.size()))));
    // Unloads the carbon window so the next open creates a fresh one. Qt Test calls cleanup again
    // when the function ends.
    cleanup();
    // Hydrogen's first part ends with a sentence and its second begins the
    // next one: nothing is put between them.
    ele = open("h");
    QVERIFY(
        control<QPlainTextEdit>(ele, "Text")->toPlainText().contains(QStringLiteral("farblos. Man kennt")));
}

void TestEle::descriptionIsReadOnlyAndFocused()
{
    forms::EleForm *ele = open("o");
    auto *text = control<QPlainTextEdit>(ele, "Text");
    QVERIFY(text->isReadOnly());
    // The vertical scroll bar stays visible even when the text fits.
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Focus is on the description as the window opens, so it is the start of the tab order checked
    // below.
    QCOMPARE(ele->focusWidget(), text);
    const QString before = text->toPlainText();
    // Typing into the read-only field must leave the text exactly as it was.
    QTest::keyClicks(text, QStringLiteral("xyz"));
    QCOMPARE(text->toPlainText(), before);
    // Keyboard order: Text, OK, Kopieren.
    QCOMPARE(nextTabStop(text)->objectName(), QStringLiteral("Command1"));
    QCOMPARE(nextTabStop(nextTabStop(text))->objectName(), QStringLiteral("cmd_druck"));
}

void TestEle::copyPutsShownInformation()
{
    // The clipboard is preset, so a copy button that wrote nothing would leave "old" and fail the
    // comparison.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    forms::EleForm *ele = open("al");
    clickButton(ele, "cmd_druck");
    const QString copied = QGuiApplication::clipboard()->text();
    const QString description = control<QPlainTextEdit>(ele, "Text")->toPlainText();
    // The copy lists each shown value on a labelled line, then an empty line, the description and
    // a closing newline. "Schmelztemp.:  660 °C" has two blanks: one after the colon, plus the
    // value's own leading blank.
    QCOMPARE(copied,
        QStringLiteral("Element: Aluminium\n"
                       "Symbol: Al\n"
                       "Ordnungszahl: 13\n"
                       "Elektronegativität: 1,61\n"
                       "Atommasse in u: 26,982\n"
                       "Dichte in g*cm^-3 bei 25 °C: 2,7\n"
                       "Schmelztemp.:  660 °C\n"
                       "Siedetemp.:  2519 °C\n"
                       "Elektronenkonfiguration: Ne 3s^2 3p^1\n"
                       "\n")
            + description + QLatin1Char('\n'));
    // Copying leaves the window open.
    QVERIFY(ele->isVisible());
    // A calculated configuration is copied with its mark.
    cleanup();
    ele = open("og");
    clickButton(ele, "cmd_druck");
    // The empty line follows the configuration and its mark, and Oganesson's description starts
    // right after it with the element's name.
    QVERIFY(QGuiApplication::clipboard()->text().contains(
        QStringLiteral("Elektronenkonfiguration: Rn 7s^2 5f^14 6d^10 7p^6 (?)\n\nOganesson ")));
}

void TestEle::okClosesAndNextElementShowsOnlyItself()
{
    forms::EleForm *ele = open("c");
    // Command1 is the OK button; unlike the close box, it unloads the window.
    clickButton(ele, "Command1");
    QVERIFY(!app::windows()[app::Window::Ele].get()); // OK drops the reference
    // With the details window gone, no secondary window may remain open.
    QVERIFY(!app::openSecondaryWindow());
    ele = open("ar");
    QCOMPARE(ele->windowTitle(), QStringLiteral("Element Info: Argon"));
    // Argon has a single description part, so its text must be beschr1 alone. Anything left over
    // from carbon's four parts would make it longer.
    QCOMPARE(control<QPlainTextEdit>(ele, "Text")->toPlainText(),
        QString::fromUtf8(elementRecord(18).beschr1.data(), qsizetype(elementRecord(18).beschr1.size())));
}

void TestEle::closeBoxThenAnotherElement()
{
    forms::EleForm *ele = open("c");
    // The close box is used here, not OK.
    ele->close();
    QVERIFY(!ele->isVisible());
    QCOMPARE(app::windows()[app::Window::Ele].get(), ele); // the close box keeps the reference
    // Opening another element reuses the hidden window object, which must now show sodium's values
    // instead of carbon's.
    forms::EleForm *again = open("na");
    QCOMPARE(again, ele);
    QCOMPARE(labelText(again, "elename"), QStringLiteral("Natrium"));
    QCOMPARE(labelText(again, "smbo_lbl"), QStringLiteral("Na"));
}

void TestEle::captionsKeepClearOfValues_data()
{
    QTest::addColumn<QString>("button");
    // Buttons are collected with their atomic numbers and sorted, so the rows run in atomic order
    // whatever order findChildren returns. Buttons without a positive atomic number are skipped.
    QList<std::pair<int, QString>> buttons;
    for (const QPushButton *b : main_->findChildren<QPushButton *>())
        if (const int z = b->property("atomicNumber").toInt(); z > 0)
            buttons.append({z, b->objectName()});
    std::sort(buttons.begin(), buttons.end());
    // There must be one button per element, 118 in all; a missing or doubled button changes the
    // count.
    QCOMPARE(buttons.size(), 118);
    for (const auto &[z, name] : buttons)
        QTest::newRow(qPrintable(name)) << name;
}

void TestEle::captionsKeepClearOfValues()
{
    QFETCH(QString, button);
    // Pairs each caption label with the value label it must not crowd. Captions are found by
    // object name plus an index, because several of them share the name Label1.
    struct Pair {
        const char *caption;
        int index;
        const char *value;
    };
    // The index follows Label1's position among its namesakes, so the indices do not run in the
    // order of the value labels.
    static constexpr Pair kPairs[]
        = {{"Label1", 0, "elename"}, {"Label1", 1, "smbo_lbl"}, {"Label1", 3, "ordzahl_lbl"},
            {"Label1", 2, "elek_lbl"}, {"Label1", 4, "atom"}, {"Label1", 7, "dicht_lbl"},
            {"Label1", 5, "schmelz_lbl"}, {"Label1", 6, "sied_lbl"}, {"elekkonv", -1, "lbl_elekkonv"}};
    forms::EleForm *ele = open(button.toLatin1().constData());
    QVERIFY(ele);
    QStringList problems;
    // One grab of the whole window is taken, and every pair is judged on that same image.
    const QImage shot = ele->grab().toImage();
    for (const Pair &p : kPairs) {
        // captionCrowdsValue reports a problem as a non-empty string. All pairs are checked before
        // the test fails, so one failure names every crowded pair of that element.
        if (const QString problem = captionCrowdsValue(
                ele, shot, control<QLabel>(ele, p.caption, p.index), control<QLabel>(ele, p.value));
            !problem.isEmpty())
            problems << problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

namespace {

// A number as the window shows it: the first German decimal number in the
// text, whatever stands around it ("[227]", "(2076) °C", "817p °C",
// "0,089g*l^-1"); none for "-", "- °C" or an empty label.
std::optional<double> shownNumber(const QString &text, int *decimals = nullptr)
{
    // The pattern is static, so it is compiled once for all calls. It takes an optional minus,
    // digits and an optional comma with digits: " -189 °C" gives -189, "(2076) °C" gives 2076, and
    // "3825subl. °C" stops before the letters.
    static const QRegularExpression number(QStringLiteral("-?\\d+(,\\d+)?"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    if (decimals)
        *decimals = int(m.capturedLength(1)) - (m.capturedLength(1) > 0 ? 1 : 0);
    return m.captured(0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// A figure of the reference file (decimal point); none for an empty cell.
std::optional<double> referenceNumber(const QString &cell, int *decimals = nullptr)
{
    // The brackets of a mass number are dropped, so "[227]" reads as 227.
    const QString digits = QString(cell).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    if (digits.isEmpty())
        return std::nullopt;
    // Decimals are the digits after the point: "1.784" gives 3 and "660" gives 0.
    if (decimals)
        *decimals = digits.contains(QLatin1Char('.'))
            ? int(digits.size() - digits.indexOf(QLatin1Char('.')) - 1)
            : 0;
    return digits.toDouble();
}

// A configuration as a set of terms, so that "Ar 4s^1 3d^5" and the
// reference's "[Ar] 3d5 4s1" compare equal whatever the order of subshells.
QStringList configurationTerms(QString text)
{
    // "[Ar] 3d5 4s1" becomes "Ar 3d5 4s1", and "Ar 4s^1 3d^5" becomes "Ar 4s1 3d5"; after
    // splitting and sorting the two lists are equal. A " (?)" mark stays as its own term "(?)".
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']')).remove(QLatin1Char('^'));
    QStringList terms = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    terms.sort();
    return terms;
}

// One shown value to check against the reference: the label's object name, the reference column,
// and a second column that is also accepted, or null when there is none.
struct Quantity {
    const char *label;
    const char *column;
    const char *alsoColumn;
    // Atomic masses and electronegativities are the reference value rounded
    // to the digits shown; measured figures may differ from it by one unit of
    // the last digit, as they do between handbooks.
    bool rounded;
};

// The five values checked for each element. The configuration is compared separately, term by
// term.
constexpr Quantity kQuantities[] = {
    {"atom", "atomic_weight", nullptr, true},
    {"dicht_lbl", "density", "density_also", false},
    {"schmelz_lbl", "melting_point_C", "melting_point_C_also", false},
    {"sied_lbl", "boiling_point_C", "boiling_point_C_also", false},
    {"elek_lbl", "electronegativity", nullptr, true},
};

// Shown values that differ from the reference file on purpose, each with the
// handbook that still prints it.
struct Exception {
    int z;
    const char *label;
    // Only whether a reason exists matters to the check; exceptionFor hands it back as a non-null
    // flag.
    const char *reason;
};

// Each listed value must disagree with the reference. Once one agrees, the test asks for its entry
// to be removed, so stale entries cannot stay.
constexpr Exception kExceptions[] = {
    {5, "sied_lbl", "boron boils at 4000 °C in the CRC Handbook; bodr 4002, libelemental 3927"},
    {50, "dicht_lbl",
        "white tin 7,287 g/cm³ in the CRC Handbook (inorganic compounds); libelemental 7,265, "
        "periodictable 7,31"},
    {61, "elek_lbl",
        "no value on the revised scale (no thermochemical data); 1,1 is the estimate printed "
        "between Nd 1,14 and Sm 1,17"},
    {63, "elek_lbl", "no value on the revised scale; the estimate 1,2 lies between Sm 1,17 and Gd 1,20"},
    {65, "elek_lbl", "no value on the revised scale; the estimate 1,2 lies between Gd 1,20 and Dy 1,22"},
    {70, "elek_lbl", "no value on the revised scale; the estimate 1,1 is printed for divalent Yb"},
    {90, "schmelz_lbl", "thorium melts at 1750 °C in the CRC Handbook; bodr 1755, libelemental 1842"},
    {93, "sied_lbl", "no agreed boiling point: bodr 3902, libelemental 4000 °C"},
    {103, "elek_lbl", "a prediction (1,3 like the other late actinides); the reference has none"},
};

// Melting and boiling points brought to today's handbook figures, each with
// its source: fixtures/changed_figures.tsv.
struct ChangedFigure {
    int z;
    QString label;
    QString shown; // as the window shows it, before " °C"
    double figure; // the source's value
    // old is the figure shown before the change, which the shown one must differ from; source is
    // printed when the shown value strays from figure.
    QString old;
    QString source;
};

const QList<ChangedFigure> &changedFigures()
{
    // Built on the first call and kept for the whole run. The first line is the header, so cells
    // are found by column name and the file's column order does not matter. A column missing from
    // the header gives index -1, and value() then returns an empty string.
    static const QList<ChangedFigure> figures = [] {
        QList<ChangedFigure> out;
        const QList<QStringList> lines = fixtureLines(QStringLiteral("changed_figures.tsv"));
        const QStringList header = lines.value(0);
        for (const QStringList &cells : lines.mid(1)) {
            auto cell
                = [&](const char *column) { return cells.value(header.indexOf(QLatin1String(column))); };
            out.append({cell("Z").toInt(), cell("label"), cell("shown"), cell("figure").toDouble(),
                cell("old"), cell("source")});
        }
        return out;
    }();
    return figures;
}

// Values listed in the changed-figures file are checked against their own source rather than the
// reference table.
bool changedFigure(int z, const QString &label)
{
    return std::any_of(changedFigures().begin(), changedFigures().end(),
        [&](const ChangedFigure &f) { return f.z == z && f.label == label; });
}

// Returns the recorded reason, or nullptr when the value has no exception.
const char *exceptionFor(int z, const QString &label)
{
    for (const Exception &e : kExceptions)
        if (e.z == z && label == QLatin1String(e.label))
            return e.reason;
    return nullptr;
}

} // namespace

// The first line of the reference file is its header. Each later line becomes one row: a hash from
// column name to cell, named by atomic number and the second cell.
void TestEle::valuesAgreeWithReference_data()
{
    QStringList header;
    QTest::addColumn<int>("z");
    QTest::addColumn<QVariantHash>("reference");
    int rows = 0;
    for (const QStringList &cells : fixtureLines(QStringLiteral("element_reference.tsv"))) {
        if (header.isEmpty()) {
            header = cells;
            continue;
        }
        // A line with a cell too many or too few fails the data function, since its hash would
        // pair cells with the wrong columns.
        QCOMPARE(cells.size(), header.size());
        QVariantHash reference;
        for (qsizetype i = 0; i < cells.size(); ++i)
            reference.insert(header[i], cells[i]);
        const int z = cells[0].toInt();
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(z).arg(cells[1]))) << z << reference;
        ++rows;
    }
    // The reference covers 103 elements; a lost or extra line changes the count.
    QCOMPARE(rows, 103);
}

void TestEle::valuesAgreeWithReference()
{
    QFETCH(int, z);
    QFETCH(QVariantHash, reference);
    forms::EleForm *ele = open(buttonOf(z).toLatin1().constData());
    QVERIFY(ele);
    // The shown atomic number confirms that buttonOf opened the right element.
    QCOMPARE(labelText(ele, "ordzahl_lbl"), QString::number(z));
    QStringList problems;
    for (const Quantity &q : kQuantities) {
        const QString label = QString::fromLatin1(q.label);
        // Figures brought to today's handbooks answer to their own source.
        if (changedFigure(z, label))
            continue;
        const QString shownText = labelText(ele, q.label);
        int shownDecimals = 0;
        const std::optional<double> shown = shownNumber(shownText, &shownDecimals);
        bool agrees = false;
        // The main column is tried first, then the alternative; one agreeing column is enough.
        for (const char *column : {q.column, q.alsoColumn}) {
            if (!column)
                continue;
            const QString cell = reference.value(QString::fromLatin1(column)).toString();
            int referenceDecimals = 0;
            const std::optional<double> expected = referenceNumber(cell, &referenceDecimals);
            // A value missing on both sides, such as "-" against an empty main cell, counts as
            // agreement. An empty alternative cell alone never does.
            if (column == q.column && !shown && !expected)
                agrees = true;
            if (!shown || !expected)
                continue;
            // A reference coarser than the label ("6", "1.7") decides no finer digit.
            const double unit = std::pow(10.0, -std::min(shownDecimals, referenceDecimals));
            // Rounded values may differ by half a unit of the last compared digit, measured ones
            // by a whole unit. The small factor absorbs floating-point error at the exact bound.
            // For example, "660" against "660.32" gives unit 1 and agrees, and "26,982" against
            // "26.9815" gives tolerance 0.0005 and agrees.
            const double tolerance = (q.rounded ? unit / 2 : unit) * (1 + 1e-9);
            // A bracketed mass number must be shown in brackets and a plain one without them,
            // whatever the figures.
            const bool bracketed = cell.startsWith(QLatin1Char('['));
            // Electronegativities carry the digits the handbooks print.
            const bool digits = label != QLatin1String("elek_lbl") || shownDecimals == referenceDecimals;
            if (std::abs(*shown - *expected) <= tolerance
                && bracketed == shownText.trimmed().startsWith(QLatin1Char('[')) && digits)
                agrees = true;
        }
        const char *exception = exceptionFor(z, label);
        // An exception that now agrees and a disagreement without an exception both count as
        // problems. All of them are gathered before the test fails.
        if (agrees && exception)
            problems << QStringLiteral("%1 \"%2\" agrees now, drop its exception").arg(label, shownText);
        else if (!agrees && !exception)
            problems << QStringLiteral("%1 \"%2\" against %3 %4")
                            .arg(label, shownText, reference.value(QString::fromLatin1(q.column)).toString(),
                                q.alsoColumn ? reference.value(QString::fromLatin1(q.alsoColumn)).toString()
                                             : QString());
    }
    // Configurations agree when they hold the same terms in any order.
    if (configurationTerms(labelText(ele, "lbl_elekkonv"))
        != configurationTerms(reference.value(QStringLiteral("configuration")).toString()))
        problems << QStringLiteral("configuration \"%1\" against %2")
                        .arg(labelText(ele, "lbl_elekkonv"),
                            reference.value(QStringLiteral("configuration")).toString());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

// One row per changed figure, named by atomic number and label.
void TestEle::changedFiguresFollowTheirSource_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("figure");
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("source");
    for (const ChangedFigure &f : changedFigures())
        QTest::addRow("%d %s", f.z, qPrintable(f.label))
            << f.z << f.label << f.shown << f.figure << f.old << f.source;
    // An empty list fails here rather than yielding a test with no rows.
    QVERIFY(!changedFigures().isEmpty());
}

void TestEle::changedFiguresFollowTheirSource()
{
    QFETCH(int, z);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QFETCH(double, figure);
    QFETCH(QString, old);
    QFETCH(QString, source);
    forms::EleForm *ele = open(buttonOf(z).toLatin1().constData());
    QVERIFY(ele);
    // The label must show exactly the file's shown figure followed by " °C", with nothing in
    // front.
    QCOMPARE(labelText(ele, label.toLatin1().constData()), shown + QStringLiteral(" °C"));
    // A changed figure must really differ from the one it replaced.
    QVERIFY(shown != old);
    // The shown figure is the source's, rounded to whole degrees (estimates
    // in brackets: to the nearest degree of the estimate).
    const std::optional<double> number = shownNumber(shown);
    QVERIFY(number);
    // For example, a source figure of 1750.4 allows a shown 1750 but not 1751. On failure the
    // source is printed.
    QVERIFY2(std::abs(*number - figure) <= 0.5 + 1e-9, qPrintable(source));
}

// Every value in the table's notation: German decimal commas, a dash without
// a unit where no value is known; and every mark beside a temperature and the
// gases' own unit explained in the window.
void TestEle::everyValueInTheTablesNotation()
{
    // Digit, point, digit catches a decimal point where the table uses a comma. "subl." does not
    // match, since a letter stands before its point.
    static const QRegularExpression decimalPoint(QStringLiteral("\\d\\.\\d"));
    struct Mark {
        QString inValue; // how it stands in a value
        QString inLegend; // how the legend names it
    };
    // Each mark appears twice: as it ends a value, and as the legend in lbl_zeichen explains it.
    const Mark marks[] = {{QStringLiteral("p °C"), QStringLiteral("p: nur unter Druck")},
        {QStringLiteral("subl. °C"), QStringLiteral("subl.: sublimiert")},
        {QStringLiteral(") °C"), QStringLiteral("( ): geschätzt")}};
    QSet<QString> marksShown;
    bool gasShown = false;
    QStringList problems;
    // Every element button is opened in turn within this one function; buttons without a positive
    // atomic number are not elements.
    for (const QPushButton *b : main_->findChildren<QPushButton *>()) {
        if (b->property("atomicNumber").toInt() <= 0)
            continue;
        forms::EleForm *ele = open(b->objectName().toLatin1().constData());
        QVERIFY(ele);
        for (const Quantity &q : kQuantities) {
            const QString text = labelText(ele, q.label);
            const QString where
                = b->objectName() + QLatin1Char(' ') + QLatin1String(q.label) + QStringLiteral(": ");
            if (text.contains(decimalPoint))
                problems << where + text;
            // An empty label, or a dash that still carries a unit ("- °C") or stands inside other
            // text, breaks the rule of a bare "-". Negative temperatures such as " -189 °C" pass,
            // because no blank follows their minus.
            if (text.trimmed().isEmpty() || text.startsWith(QStringLiteral("- "))
                || text.contains(QStringLiteral(" - ")))
                problems << where + QLatin1Char('"') + text + QLatin1Char('"');
            for (const Mark &m : marks)
                if (text.endsWith(m.inValue)) {
                    // Marks are recorded as seen, so the end of the test can check that each one
                    // occurred at least once.
                    marksShown.insert(m.inLegend);
                    if (!labelText(ele, "lbl_zeichen").contains(m.inLegend))
                        problems << where + text + QStringLiteral(" without its legend");
                }
            if (text.contains(QStringLiteral("g*l^-1"))) {
                gasShown = true;
                // The caption names g*cm^-3 at 25 °C; the note says what holds for gases.
                const QString note = labelText(ele, "lbl_gasdichte");
                // The gas note must name the gas unit and 0 °C, and must also be the tooltip of
                // the density caption, Label1 at index 7.
                if (!note.contains(QStringLiteral("g*l^-1")) || !note.contains(QStringLiteral("0 °C"))
                    || control<QLabel>(ele, "Label1", 7)->toolTip() != note)
                    problems << where + text + QStringLiteral(" without the gases' note");
            }
        }
        // Unloads this element's window before the next button is clicked, as Qt Test would do
        // between separate test functions.
        cleanup();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    // The table has values with each mark, and gases.
    QCOMPARE(marksShown.size(), qsizetype(std::size(marks)));
    QVERIFY(gasShown);
}

QTEST_MAIN(TestEle)
#include "tst_ele.moc"
