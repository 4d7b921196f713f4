// The windows of the hazard (H, EUH) and precautionary (P) statements, opened
// from the menu as a user does: every code of the reference files in its
// window with its text, the group headings in the regulation's order,
// jumping to a typed code, moving by keys over the headings, what a screen
// reader says for an entry and for a group it enters, the whole text of a
// statement cut off at the list's edge, and text that reads on each
// hazard-label window's colour.
#include "ghs_reference.h"
#include "test_support.h"

#include <QAccessible>
#include <QScrollBar>
#include <QToolTip>

#include <cmath>

using namespace kemora;
using namespace kemora::test;
using namespace Qt::StringLiterals;

namespace {

// WCAG 2 relative luminance and contrast ratio, written out here so that the
// test does not take the program's own choice of text colour on trust.
double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isHeading(const QListWidgetItem *item)
{
    return !(item->flags() & Qt::ItemIsSelectable);
}

// The heading a code stands under, by its letters and first digit.
QString headingOfCode(const QString &code)
{
    if (code.startsWith(u"EUH"_s))
        return u"Ergänzende Hinweise der EU (EUH)"_s;
    const QStringList h = {u"Physikalische Gefahren"_s, u"Gesundheitsgefahren"_s, u"Umweltgefahren"_s};
    const QStringList p = {u"Allgemein"_s, u"Prävention"_s, u"Reaktion"_s, u"Lagerung"_s, u"Entsorgung"_s};
    const int digit = code.at(1).digitValue();
    return code.startsWith(QLatin1Char('H')) ? h.value(digit - 2) : p.value(digit - 1);
}

const char *const kWithdrawnHeading = "Nicht mehr gültig (nur noch auf älteren Etiketten)";

// The reference's row for a code, from either file.
ReferenceRow referenceRow(const QString &code)
{
    for (const char *file : kReferences) {
        for (const ReferenceRow &row : readReference(file)) {
            if (row.code == code)
                return row;
        }
    }
    return {};
}

// What a screen reader should say for a code, written from the reference.
QString spokenFromReference(const QString &code)
{
    const ReferenceRow row = referenceRow(code);
    const QString mark = validity(row) == Validity::Withdrawn ? u" (nicht mehr gültig)"_s : QString();
    return code + mark + u": "_s + expectedShown(row).value_or(u"<no text>"_s);
}

// The valid codes of a reference file that begin with `prefix`, in order.
QStringList validCodes(const char *file, const QString &prefix)
{
    QStringList codes;
    for (const ReferenceRow &row : readReference(file)) {
        if (validity(row) == Validity::Valid && row.code.startsWith(prefix))
            codes << row.code;
    }
    return codes;
}

QString withdrawnCodes(const char *file, bool last)
{
    QStringList codes;
    for (const ReferenceRow &row : readReference(file)) {
        if (validity(row) == Validity::Withdrawn)
            codes << row.code;
    }
    return last ? codes.value(codes.size() - 1) : codes.value(0);
}

// Whether the list shows the whole height of an entry (its width may run on).
bool inView(const QListWidget *list, const QListWidgetItem *item)
{
    const QRect rect = list->visualItemRect(item);
    return rect.top() >= 0 && rect.bottom() < list->viewport()->height();
}

QString codeOf(const QListWidgetItem *item)
{
    return item ? item->text().section(QLatin1Char('\t'), 0, 0) : QString();
}

// Presses a key by its name, or types a code.
void press(QListWidget *list, const QString &step)
{
    static const QHash<QString, Qt::Key> keys
        = {{u"Home"_s, Qt::Key_Home}, {u"End"_s, Qt::Key_End}, {u"Up"_s, Qt::Key_Up},
            {u"Down"_s, Qt::Key_Down}, {u"PageUp"_s, Qt::Key_PageUp}, {u"PageDown"_s, Qt::Key_PageDown}};
    if (const auto key = keys.constFind(step); key != keys.cend())
        QTest::keyClick(list, *key);
    else
        QTest::keyClicks(list, step);
}

} // namespace

class TestGhsWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { closeEverything(); }
    void everyReferenceCodeInItsWindow_data();
    void everyReferenceCodeInItsWindow();
    void groupsInOrder_data();
    void groupsInOrder();
    void typingACodeJumpsToIt_data();
    void typingACodeJumpsToIt();
    void spokenEntry_data();
    void spokenEntry();
    void keysPassOverHeadings_data();
    void keysPassOverHeadings();
    void pagesPassOverHeadings_data();
    void pagesPassOverHeadings();
    void enteringAGroupSaysItsHeading_data();
    void enteringAGroupSaysItsHeading();
    void cutOffStatementShowsItsText_data();
    void cutOffStatementShowsItsText();
    void textReadsOnTheWindowColour_data();
    void textReadsOnTheWindowColour();
    void oldPhrasesPointToToday_data();
    void oldPhrasesPointToToday();

private:
    QListWidget *openList(const QString &action, const QString &name);
    forms::MainForm *main_ = nullptr;
};

void TestGhsWindows::initTestCase()
{
    setUpApplication();
    main_ = startToMainWindow();
    QVERIFY(main_);
}

void TestGhsWindows::cleanup()
{
    unloadOpenWindow();
    verifyNoStrayWindows();
}

QListWidget *TestGhsWindows::openList(const QString &action, const QString &name)
{
    forms::FormWindow *w = openByMenu(main_, action.toLatin1().constData());
    if (!w || w->objectName() != name)
        return nullptr;
    return control<QListWidget>(w, "List1");
}

// The entries a user can choose, in order, against the reference files: the
// valid rows in the reference's order, then the withdrawn ones marked, and
// nothing else (no UN-only row, no row the files lack).
void TestGhsWindows::everyReferenceCodeInItsWindow_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("expected");
    const std::pair<const char *, const char *> windows[] = {{"mnu_h", "h_sätze"}, {"mnu_p", "p_sätze"}};
    for (std::size_t i = 0; i < std::size(kReferences); ++i) {
        QStringList valid;
        QStringList withdrawn;
        for (const ReferenceRow &row : readReference(kReferences[i])) {
            const Validity v = validity(row);
            if (v == Validity::UnOnly)
                continue;
            const std::optional<QString> shown = expectedShown(row);
            QVERIFY2(shown, qPrintable(row.code));
            if (v == Validity::Valid)
                valid << row.code + u"\t"_s + *shown;
            else
                withdrawn << row.code + u"\t(nicht mehr gültig) "_s + *shown;
        }
        QTest::newRow(kReferences[i])
            << windows[i].first << QString::fromUtf8(windows[i].second) << valid + withdrawn;
    }
}

void TestGhsWindows::everyReferenceCodeInItsWindow()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QStringList, expected);
    QListWidget *list = openList(action, window);
    QVERIFY(list);
    QStringList shown;
    for (int row = 0; row < list->count(); ++row) {
        if (!isHeading(list->item(row)))
            shown << list->item(row)->text();
    }
    QCOMPARE(shown, expected);
    QVERIFY(list->selectedItems().isEmpty());
}

void TestGhsWindows::groupsInOrder_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("H") << u"mnu_h"_s << u"h_sätze"_s
                       << QStringList {u"Physikalische Gefahren"_s, u"Gesundheitsgefahren"_s,
                              u"Umweltgefahren"_s, u"Ergänzende Hinweise der EU (EUH)"_s,
                              QString::fromUtf8(kWithdrawnHeading)};
    QTest::newRow("P") << u"mnu_p"_s << u"p_sätze"_s
                       << QStringList {u"Allgemein"_s, u"Prävention"_s, u"Reaktion"_s, u"Lagerung"_s,
                              u"Entsorgung"_s, QString::fromUtf8(kWithdrawnHeading)};
}

// The headings stand between the groups, cannot be chosen, and every valid
// entry stands under the heading its code belongs to.
void TestGhsWindows::groupsInOrder()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QStringList, headings);
    QListWidget *list = openList(action, window);
    QVERIFY(list);
    QVERIFY(isHeading(list->item(0)));
    QStringList seen;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        if (isHeading(item)) {
            QVERIFY(!(item->flags() & Qt::ItemIsEnabled));
            seen << item->text();
            continue;
        }
        const QString code = item->text().section(QLatin1Char('\t'), 0, 0);
        const bool withdrawn = item->text().contains(u"\t(nicht mehr gültig) "_s);
        QCOMPARE(seen.last(), withdrawn ? QString::fromUtf8(kWithdrawnHeading) : headingOfCode(code));
    }
    QCOMPARE(seen, headings);
    // Clicking a heading chooses nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QVERIFY(list->selectedItems().isEmpty());
}

void TestGhsWindows::typingACodeJumpsToIt_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::newRow("H3") << u"mnu_h"_s << u"h_sätze"_s << u"H3"_s << u"H300"_s;
    QTest::newRow("318 without letter") << u"mnu_h"_s << u"h_sätze"_s << u"318"_s << u"H318"_s;
    QTest::newRow("euh0 in small letters") << u"mnu_h"_s << u"h_sätze"_s << u"euh0"_s << u"EUH014"_s;
    QTest::newRow("withdrawn EUH059") << u"mnu_h"_s << u"h_sätze"_s << u"EUH059"_s << u"EUH059"_s;
    QTest::newRow("P combination") << u"mnu_p"_s << u"p_sätze"_s << u"301+310"_s << u"P301+P310"_s;
    QTest::newRow("P after a miss starts anew") << u"mnu_p"_s << u"p_sätze"_s << u"P9P5"_s << u"P501"_s;
}

void TestGhsWindows::typingACodeJumpsToIt()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QString, typed);
    QFETCH(QString, code);
    QListWidget *list = openList(action, window);
    QVERIFY(list);
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClicks(list, typed);
    const auto chosen = list->selectedItems();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.front()->text().section(QLatin1Char('\t'), 0, 0), code);
    QCOMPARE(list->currentItem(), chosen.front());
}

void TestGhsWindows::spokenEntry_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("H318") << u"mnu_h"_s << u"h_sätze"_s << u"H318"_s
                          << u"H318: Verursacht schwere Augenschäden."_s;
    QTest::newRow("withdrawn P281")
        << u"mnu_p"_s << u"p_sätze"_s << u"P281"_s
        << u"P281 (nicht mehr gültig): Vorgeschriebene persönliche Schutzausrüstung "
           "verwenden."_s;
}

// What a screen reader says for an entry: code and text, no TAB between.
void TestGhsWindows::spokenEntry()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QString, code);
    QFETCH(QString, spoken);
    QListWidget *list = openList(action, window);
    QVERIFY(list);
    int row = -1;
    for (int r = 0; r < list->count(); ++r) {
        if (list->item(r)->text().startsWith(code + QLatin1Char('\t')))
            row = r;
    }
    QVERIFY(row >= 0);
    QAccessibleInterface *accessibleList = QAccessible::queryAccessibleInterface(list);
    QVERIFY(accessibleList);
    QCOMPARE(
        accessibleList->text(QAccessible::Name), code.left(code.startsWith(u"EUH"_s) ? 3 : 1) + u"-Sätze"_s);
    QAccessibleInterface *entry = accessibleList->child(row);
    QVERIFY(entry);
    QCOMPARE(entry->text(QAccessible::Name), spoken);
}

void TestGhsWindows::keysPassOverHeadings_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("code");
    const QStringList physical = validCodes("h_statements.tsv", u"H2"_s);
    const QStringList health = validCodes("h_statements.tsv", u"H3"_s);
    const QStringList general = validCodes("p_statements.tsv", u"P1"_s);
    const QStringList prevention = validCodes("p_statements.tsv", u"P2"_s);
    QTest::newRow("H: Home from the middle")
        << u"mnu_h"_s << u"h_sätze"_s << QStringList {u"H318"_s, u"Home"_s} << physical.first();
    QTest::newRow("H: Home at once") << u"mnu_h"_s << u"h_sätze"_s << QStringList {u"Home"_s}
                                     << physical.first();
    QTest::newRow("H: End") << u"mnu_h"_s << u"h_sätze"_s << QStringList {u"H318"_s, u"End"_s}
                            << withdrawnCodes("h_statements.tsv", true);
    QTest::newRow("H: Down into the next group")
        << u"mnu_h"_s << u"h_sätze"_s << QStringList {physical.last(), u"Down"_s} << health.first();
    QTest::newRow("H: Up into the group before")
        << u"mnu_h"_s << u"h_sätze"_s << QStringList {health.first(), u"Up"_s} << physical.last();
    QTest::newRow("H: Down into the withdrawn ones")
        << u"mnu_h"_s << u"h_sätze"_s
        << QStringList {validCodes("h_statements.tsv", u"EUH"_s).last(), u"Down"_s}
        << withdrawnCodes("h_statements.tsv", false);
    QTest::newRow("P: Home") << u"mnu_p"_s << u"p_sätze"_s << QStringList {u"P501"_s, u"Home"_s}
                             << general.first();
    QTest::newRow("P: End") << u"mnu_p"_s << u"p_sätze"_s << QStringList {u"P101"_s, u"End"_s}
                            << withdrawnCodes("p_statements.tsv", true);
    QTest::newRow("P: Up into the group before")
        << u"mnu_p"_s << u"p_sätze"_s << QStringList {prevention.first(), u"Up"_s} << general.last();
}

// Home, End and the arrows go to statements only: the headings between the
// groups cannot be chosen, and a key must not stop at them.
void TestGhsWindows::keysPassOverHeadings()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QString, code);
    QListWidget *list = openList(action, window);
    QVERIFY(list);
    QTRY_VERIFY(list->hasFocus());
    for (const QString &step : std::as_const(steps))
        press(list, step);
    const auto chosen = list->selectedItems();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(codeOf(chosen.front()), code);
    QCOMPARE(list->currentItem(), chosen.front());
    QVERIFY(inView(list, chosen.front()));
    // The first statement has its group's heading in view above it.
    if (steps.last() == u"Home"_s)
        QCOMPARE(list->verticalScrollBar()->value(), 0);
}

void TestGhsWindows::pagesPassOverHeadings_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::newRow("H") << u"mnu_h"_s << u"h_sätze"_s;
    QTest::newRow("P") << u"mnu_p"_s << u"p_sätze"_s;
}

// Page Down from the top reaches the last statement in steps of at most a
// list's height, never stopping on a heading; Page Up goes back the same way.
void TestGhsWindows::pagesPassOverHeadings()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    QListWidget *list = openList(action, window);
    QVERIFY(list);
    QTRY_VERIFY(list->hasFocus());
    press(list, u"Home"_s);
    const int first = list->currentRow();
    int last = list->count() - 1;
    while (isHeading(list->item(last)))
        --last;
    const int visibleRows = list->viewport()->height() / list->visualItemRect(list->item(first)).height();
    for (const auto &[key, end] : {std::pair {u"PageDown"_s, last}, std::pair {u"PageUp"_s, first}}) {
        int steps = 0;
        while (list->currentRow() != end) {
            const int before = list->currentRow();
            press(list, key);
            const int now = list->currentRow();
            QVERIFY2(now != before, qPrintable(u"%1 stays on row %2"_s.arg(key).arg(before)));
            QVERIFY(std::abs(now - before) <= visibleRows + 1);
            QVERIFY2(!isHeading(list->item(now)), qPrintable(list->item(now)->text()));
            QCOMPARE(list->selectedItems().value(0), list->item(now));
            QVERIFY(inView(list, list->item(now)));
            QVERIFY(++steps <= list->count());
        }
        // At the end, the key stays there.
        press(list, key);
        QCOMPARE(list->currentRow(), end);
    }
}

void TestGhsWindows::enteringAGroupSaysItsHeading_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("heard");
    const QStringList physical = validCodes("h_statements.tsv", u"H2"_s);
    const QStringList health = validCodes("h_statements.tsv", u"H3"_s);
    const QString withdrawn = withdrawnCodes("h_statements.tsv", false);
    QTest::newRow("Home enters the first group")
        << u"mnu_h"_s << u"h_sätze"_s << QStringList {u"Home"_s}
        << u"Physikalische Gefahren: "_s + spokenFromReference(physical.first());
    QTest::newRow("within a group, the statement alone")
        << u"mnu_h"_s << u"h_sätze"_s << QStringList {u"Home"_s, u"Down"_s}
        << spokenFromReference(physical.at(1));
    QTest::newRow("a typed code in another group")
        << u"mnu_h"_s << u"h_sätze"_s << QStringList {u"Home"_s, u"H318"_s}
        << u"Gesundheitsgefahren: "_s + spokenFromReference(u"H318"_s);
    QTest::newRow("Down into the next group")
        << u"mnu_h"_s << u"h_sätze"_s << QStringList {physical.last(), u"Down"_s}
        << u"Gesundheitsgefahren: "_s + spokenFromReference(health.first());
    QTest::newRow("Up into the group before")
        << u"mnu_h"_s << u"h_sätze"_s << QStringList {health.first(), u"Up"_s}
        << u"Physikalische Gefahren: "_s + spokenFromReference(physical.last());
    QTest::newRow("back within the group")
        << u"mnu_h"_s << u"h_sätze"_s << QStringList {health.at(1), u"Up"_s}
        << spokenFromReference(health.first());
    QTest::newRow("the withdrawn ones")
        << u"mnu_h"_s << u"h_sätze"_s << QStringList {withdrawn}
        << QString::fromUtf8(kWithdrawnHeading) + u": "_s + spokenFromReference(withdrawn);
    QTest::newRow("P: Home") << u"mnu_p"_s << u"p_sätze"_s << QStringList {u"P501"_s, u"Home"_s}
                             << u"Allgemein: "_s + spokenFromReference(u"P101"_s);
}

// What a screen reader hears when the selection moves: the group's heading
// first when the selection comes from another group, the statement alone
// within a group; and every entry but the chosen one reads as before.
void TestGhsWindows::enteringAGroupSaysItsHeading()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QString, heard);
    QListWidget *list = openList(action, window);
    QVERIFY(list);
    QTRY_VERIFY(list->hasFocus());
    for (const QString &step : std::as_const(steps))
        press(list, step);
    QAccessibleInterface *accessibleList = QAccessible::queryAccessibleInterface(list);
    QVERIFY(accessibleList);
    QCOMPARE(accessibleList->child(list->currentRow())->text(QAccessible::Name), heard);
    for (int row = 0; row < list->count(); ++row) {
        if (row == list->currentRow() || isHeading(list->item(row)))
            continue;
        const QString name = accessibleList->child(row)->text(QAccessible::Name);
        QVERIFY2(name.startsWith(codeOf(list->item(row))), qPrintable(name));
    }
}

void TestGhsWindows::cutOffStatementShowsItsText_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("scrolledRight");
    QTest::addColumn<bool>("tip");
    QTest::newRow("long P305+P351+P338")
        << u"mnu_p"_s << u"p_sätze"_s << u"P305+P351+P338"_s << false << true;
    QTest::newRow("long EUH207") << u"mnu_h"_s << u"h_sätze"_s << u"EUH207"_s << false << true;
    QTest::newRow("short H318 fits") << u"mnu_h"_s << u"h_sätze"_s << u"H318"_s << false << false;
    QTest::newRow("short P101 fits") << u"mnu_p"_s << u"p_sätze"_s << u"P101"_s << false << false;
    QTest::newRow("short H318 scrolled out at its start")
        << u"mnu_h"_s << u"h_sätze"_s << u"H318"_s << true << true;
}

// A statement that does not fit the list's width (or whose start is scrolled
// out of view) shows its whole text when the mouse rests on it; one that is
// shown whole has no tooltip.
void TestGhsWindows::cutOffStatementShowsItsText()
{
#if defined(Q_OS_WIN)
    // Under Wine the Windows build shows the tooltip for statements that fit
    // as well, and one stays on the screen after hideText(); not understood
    // yet (docs/windows.md).
    QSKIP("tooltips of the statement lists are not yet checked in the Windows build");
#endif
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QString, code);
    QFETCH(bool, scrolledRight);
    QFETCH(bool, tip);
    QListWidget *list = openList(action, window);
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible());
    QTRY_VERIFY(!QToolTip::isVisible());
    const auto items = list->findItems(code + u"\t"_s, Qt::MatchStartsWith);
    QCOMPARE(items.size(), 1);
    list->scrollToItem(items.front());
    if (scrolledRight)
        list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    const QRect rect = list->visualItemRect(items.front()).intersected(list->viewport()->rect());
    QVERIFY(!rect.isEmpty());
    QHelpEvent event(QEvent::ToolTip, rect.center(), list->viewport()->mapToGlobal(rect.center()));
    QApplication::sendEvent(list->viewport(), &event);
    QCOMPARE(QToolTip::isVisible(), tip);
    if (tip)
        QCOMPARE(QToolTip::text(), spokenFromReference(code));
    QToolTip::hideText();
}

void TestGhsWindows::textReadsOnTheWindowColour_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::newRow("R") << u"mnu_r"_s << u"r_sätze"_s << u"lbl_heute"_s;
    QTest::newRow("S") << u"mnu_s"_s << u"S_sätze"_s << u"lbl_heute"_s;
    QTest::newRow("H") << u"mnu_h"_s << u"h_sätze"_s << u"lbl_stand"_s;
    QTest::newRow("P") << u"mnu_p"_s << u"p_sätze"_s << u"lbl_stand"_s;
}

// The note below each list reads on the window's colour (WCAG AA, 4.5:1),
// and the window of today's statements wears a colour of its own.
void TestGhsWindows::textReadsOnTheWindowColour()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QString, label);
    forms::FormWindow *w = openByMenu(main_, action.toLatin1().constData());
    QVERIFY(w);
    QCOMPARE(w->objectName(), window);
    const QColor background = w->background();
    QVERIFY(background.isValid());
    QCOMPARE(w->grab().toImage().pixelColor(2, 2), background);
    auto *note = control<QLabel>(w, label.toLatin1().constData());
    const QColor text = note->palette().color(QPalette::WindowText);
    QVERIFY2(contrastRatio(text, background) >= 4.5,
        qPrintable(
            u"%1 on %2: %3:1"_s.arg(text.name(), background.name()).arg(contrastRatio(text, background))));
    // The text is drawn in that colour: some pixel of the label has it.
    const QImage drawn = note->grab().toImage();
    bool found = false;
    for (int y = 0; y < drawn.height() && !found; ++y)
        for (int x = 0; x < drawn.width() && !found; ++x)
            found = drawn.pixelColor(x, y) == text;
    QVERIFY(found);
    if (window.startsWith(QLatin1Char('h')) || window.startsWith(QLatin1Char('p'))) {
        for (const app::WindowEntry &e : app::catalogue()) {
            if (e.window != app::Window::h_saetze && e.window != app::Window::p_saetze
                && e.description.background.isValid())
                QVERIFY2(e.description.background != background, e.description.objectName.data());
        }
    }
}

void TestGhsWindows::oldPhrasesPointToToday_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::newRow("R") << u"mnu_r"_s << u"r_sätze"_s;
    QTest::newRow("S") << u"mnu_s"_s << u"S_sätze"_s;
}

// The R- and S-windows say, below their list and clear of the button, that
// they were in force until 2010 for substances and until 2015 for mixtures,
// and name where today's statements are.
void TestGhsWindows::oldPhrasesPointToToday()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    forms::FormWindow *w = openByMenu(main_, action.toLatin1().constData());
    QVERIFY(w);
    QCOMPARE(w->objectName(), window);
    auto *note = control<QLabel>(w, "lbl_heute");
    QCOMPARE(note->text(),
        u"Galt für Stoffe bis November 2010, für Gemische bis Mai 2015; heute gelten die H- und P-Sätze "
        u"(Menü Tafeln > Gefahrstoffe)."_s);
    const QRect list = control<QListWidget>(w, "List1")->geometry();
    const QRect button = control<QPushButton>(w, "leave")->geometry();
    QVERIFY(note->geometry().top() >= list.bottom());
    QVERIFY(note->geometry().right() < button.left());
    QVERIFY(w->rect().contains(note->geometry()));
    // The whole text fits: word-wrapped, it needs no more than the label's height.
    QVERIFY(note->heightForWidth(note->width()) <= note->height());
}

QTEST_MAIN(TestGhsWindows)
#include "tst_ghs_windows.moc"
