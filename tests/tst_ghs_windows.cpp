// The windows of the hazard (H, EUH) and precautionary (P) statements, opened
// from the menu as a user does: every code of the reference files in its
// window with its text, the group headings in the regulation's order,
// jumping to a typed code, what a screen reader says for an entry, and text
// that reads on each hazard-label window's colour.
#include "ghs_reference.h"
#include "test_support.h"

#include <QAccessible>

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
