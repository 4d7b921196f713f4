// The periodic-table window: the element buttons at their grid places with
// the window's own captions and tooltips, the focus chain, labels, lines and
// the menu tree with its access keys.
#include "test_support.h"

#include "data/element_record.h"
#include "forms/mainForm.h"

#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <algorithm>

using namespace kemora;
using namespace kemora::test;

// Tests of the main periodic-table window: element button placement, captions, tooltips and spoken
// names, the focus order, labels, lines and menus. main_ is started once and shared by every test
// and data function.
class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { closeEverything(); }
    void window();
    void buttons_data();
    void buttons();
    void everyElementHasOneButton();
    void buttonTextsAgreeWithTheElementRecords();
    void everyButtonOpensTheElementItShows_data();
    void everyButtonOpensTheElementItShows();
    void placeholders();
    void focusChain();
    void labels_data();
    void labels();
    void groupNumbers_data();
    void groupNumbers();
    void etchedRuleAndConnectors();
    void menuTree_data();
    void menuTree();
    void hazardMenuTodayFirst();
    void everyMenuEntryHasItsOwnAccessKey();
    void resizeMovesNothing();

private:
    forms::MainForm *main_ = nullptr;
};

void TestMainForm::initTestCase()
{
    setUpApplication();
    main_ = startToMainWindow();
    // Every later test and data function dereferences main_, so the run stops here if start-up
    // gave nothing.
    QVERIFY(main_);
}

void TestMainForm::cleanup()
{
    unloadOpenWindow();
    verifyNoStrayWindows();
}

void TestMainForm::window()
{
    QCOMPARE(main_->objectName(), QStringLiteral("mainForm"));
    QCOMPARE(main_->windowTitle(), QStringLiteral("Kemora 1.1"));
    QVERIFY(!main_->isModal());
    const QWidget *client = main_->findChild<QWidget *>(QStringLiteral("mainFormClient"));
    // The client area has a fixed size of 766 by 516 and the given background colour. The first
    // focus lies on h, the button that focusChain starts from.
    QCOMPARE(client->size(), QSize(766, 516));
    QCOMPARE(client->palette().color(QPalette::Window), QColor(192, 192, 255));
    QVERIFY(!main_->windowIcon().isNull());
    QCOMPARE(main_->focusWidget()->objectName(), QStringLiteral("h"));
}

void TestMainForm::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    // Positions are given in the design's units and converted with forms::px before comparing.
    // Each step of 600 is one group to the right or one period down, and every button is 33 by 33
    // pixels.
    QTest::addColumn<QPoint>("topLeftTwips");
    // Corners and rows of the table, and the captions the window owns.
    QTest::newRow("H") << "h"
                       << "H"
                       << "Wasserstoff" << QPoint(120, 1560);
    QTest::newRow("He") << "he"
                        << "He"
                        << "Helium" << QPoint(120 + 17 * 600, 1560);
    QTest::newRow("F") << "f"
                       << "F"
                       << "Fluor" << QPoint(120 + 16 * 600, 1560 + 600);
    // Example: Sr is in group 2 and period 5, so x = 120 + 600 = 720 and y = 1560 + 4 * 600 =
    // 3960, both in design units.
    QTest::newRow("Sr") << "sr"
                        << "Sr"
                        << "Strontium" << QPoint(720, 1560 + 4 * 600);
    QTest::newRow("Mo") << "mo"
                        << "Mo"
                        << "Molybdän" << QPoint(120 + 5 * 600, 1560 + 4 * 600);
    // A trailing '*' on a caption marks an element whose isotopes are all radioactive, as the
    // legend label Label6 says.
    QTest::newRow("Tc") << "tc"
                        << "Tc*"
                        << "Technetium" << QPoint(120 + 6 * 600, 1560 + 4 * 600);
    QTest::newRow("Cs") << "cs"
                        << "Cs"
                        << "Caesium" << QPoint(120, 1560 + 5 * 600);
    QTest::newRow("Hf") << "hf"
                        << "Hf"
                        << "Hafnium" << QPoint(120 + 3 * 600, 1560 + 5 * 600);
    // 209Bi, bismuth's only natural isotope, decays (alpha, 2003).
    QTest::newRow("Bi") << "bi"
                        << "Bi*"
                        << "Bismut" << QPoint(120 + 14 * 600, 1560 + 5 * 600);
    QTest::newRow("Fr") << "fr"
                        << "Fr*"
                        << "Francium" << QPoint(120, 1560 + 6 * 600);
    // Period 7 runs from group 4 to group 18 below hafnium to radon.
    QTest::newRow("Rf") << "rf"
                        << "Rf*"
                        << "Rutherfordium" << QPoint(120 + 3 * 600, 1560 + 6 * 600);
    QTest::newRow("Mt") << "mt"
                        << "Mt*"
                        << "Meitnerium" << QPoint(120 + 8 * 600, 1560 + 6 * 600);
    QTest::newRow("Ds") << "ds"
                        << "Ds*"
                        << "Darmstadtium" << QPoint(120 + 9 * 600, 1560 + 6 * 600);
    QTest::newRow("Cn") << "cn"
                        << "Cn*"
                        << "Copernicium" << QPoint(120 + 11 * 600, 1560 + 6 * 600);
    QTest::newRow("Ts") << "ts"
                        << "Ts*"
                        << "Tenness" << QPoint(120 + 16 * 600, 1560 + 6 * 600);
    QTest::newRow("Og") << "og"
                        << "Og*"
                        << "Oganesson" << QPoint(120 + 17 * 600, 1560 + 6 * 600);
    // The lanthanide row starts at x 1800 and y 6360, the actinide row at the same x and y 6960.
    // Each element in these rows is 600 further right.
    QTest::newRow("La") << "la"
                        << "La"
                        << "Lanthan" << QPoint(1800, 6360);
    QTest::newRow("Ho") << "ho"
                        << "Ho"
                        << "Holmium" << QPoint(1800 + 10 * 600, 6360);
    QTest::newRow("Lu") << "lu"
                        << "Lu"
                        << "Lutetium" << QPoint(1800 + 14 * 600, 6360);
    QTest::newRow("Ac") << "ac"
                        << "Ac*"
                        << "Actinium" << QPoint(1800, 6960);
    QTest::newRow("U") << "u"
                       << "U*"
                       << "Uran" << QPoint(1800 + 3 * 600, 6960);
    // Fermium's button is looked up by the object name rm, which focusChain also uses.
    QTest::newRow("Fm") << "rm"
                        << "Fm*"
                        << "Fermium" << QPoint(1800 + 11 * 600, 6960);
    QTest::newRow("No") << "no"
                        << "No*"
                        << "Nobelium" << QPoint(1800 + 13 * 600, 6960);
    QTest::newRow("Lr") << "lr"
                        << "Lr*"
                        << "Lawrencium" << QPoint(1800 + 14 * 600, 6960);
}

void TestMainForm::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(QPoint, topLeftTwips);
    auto *button = main_->findChild<QPushButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), tooltip);
    // Both position and size are compared, so a button moved or resized by a single pixel fails.
    QCOMPARE(button->geometry(), QRect(forms::px(topLeftTwips.x()), forms::px(topLeftTwips.y()), 33, 33));
}

void TestMainForm::everyElementHasOneButton()
{
    // seen collects atomic numbers and names collects object names. Buttons without the
    // atomicNumber property, such as the placeholders, are skipped.
    QSet<int> seen;
    QSet<QString> names;
    for (auto *button : main_->findChildren<QPushButton *>()) {
        const QVariant z = button->property("atomicNumber");
        if (!z.isValid())
            continue;
        // A number already seen fails the test and reports the button's name.
        QVERIFY2(!seen.contains(z.toInt()), qPrintable(button->objectName()));
        seen.insert(z.toInt());
        names.insert(button->objectName());
        // The button copies its own element: Z for Z.
        QTest::mouseClick(button, Qt::LeftButton);
        // The click stores the element in current_element. Its ordzahl bytes are read as UTF-8
        // with their own length and must equal the button's number in decimal.
        QCOMPARE(QString::fromUtf8(current_element.ordzahl.data(), qsizetype(current_element.ordzahl.size())),
            QString::number(z.toInt()));
        // The element window opened by the click is unloaded, and the deferred delete is delivered
        // at once, so the next click starts with no element window open.
        app::openSecondaryWindow()->unload(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Every element known today, 1 to 118.
    QCOMPARE(seen.size(), 118);
    QCOMPARE(names.size(), 118);
    QCOMPARE(*std::max_element(seen.cbegin(), seen.cend()), 118);
}

void TestMainForm::buttonTextsAgreeWithTheElementRecords()
{
    // Caption, tooltip and what a screen reader says of every element button,
    // checked against the element records rather than the button table, so
    // that two swapped or mistyped rows of the table show. A record's name may
    // carry the form it describes ("Kohlenstoff (Graphit)"); the button names
    // the element.
    QStringList wrong;
    int checked = 0;
    for (const auto *button : main_->findChildren<QPushButton *>()) {
        const QVariant atomicNumber = button->property("atomicNumber");
        if (!atomicNumber.isValid())
            continue;
        const int z = atomicNumber.toInt();
        const QString name = button->objectName();
        // An out-of-range number is recorded and skipped, so elementRecord is only called with 1
        // to kElementCount.
        if (z < 1 || z > kElementCount) {
            wrong << QStringLiteral("%1: no element record %2").arg(name).arg(z);
            continue;
        }
        const ElementRecord &r = elementRecord(z);
        QString element = forms::qs(r.name);
        // Example: "Kohlenstoff (Graphit)" is cut before the '(' and trimmed, giving
        // "Kohlenstoff". A name without '(' gives indexOf -1, and left(-1) returns the whole name.
        element = element.left(element.indexOf(QLatin1Char('('))).trimmed();
        const QString symbol = forms::qs(r.smbo);
        const bool radioactive = button->text().endsWith(QLatin1Char('*'));
        // The radioactivity marker is removed before comparing, so "Tc*" is compared as "Tc".
        const QString caption = radioactive ? button->text().chopped(1) : button->text();
        if (caption != symbol)
            wrong << QStringLiteral("%1: caption %2, element %3 has the symbol %4")
                         .arg(name, button->text())
                         .arg(z)
                         .arg(symbol);
        if (button->toolTip() != element)
            wrong << QStringLiteral("%1: tooltip %2 for %3").arg(name, button->toolTip(), element);
        // Name, symbol and atomic number in one breath, from the record.
        const QString spoken
            = QStringLiteral("%1, Symbol %2, Ordnungszahl %3").arg(element, symbol, forms::qs(r.ordzahl))
            + (radioactive ? QStringLiteral(", alle Isotope radioaktiv") : QString());
        if (button->accessibleName() != spoken)
            wrong << QStringLiteral("%1: spoken as %2").arg(name, button->accessibleName());
        ++checked;
    }
    // Every mismatch is collected and reported in one failure. checked > 0 keeps the test from
    // passing when no button carries the property.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    QVERIFY(checked > 0);
}

void TestMainForm::everyButtonOpensTheElementItShows_data()
{
    // One row per element button, read from the live main_. QtTest runs initTestCase before any
    // test's data function, so main_ already exists here.
    QTest::addColumn<QString>("button");
    for (const auto *button : main_->findChildren<QPushButton *>()) {
        if (button->property("atomicNumber").isValid())
            QTest::newRow(qPrintable(button->objectName())) << button->objectName();
    }
}

void TestMainForm::everyButtonOpensTheElementItShows()
{
    // Checked against the element records by the symbol on the button, not
    // against the button table's own numbers.
    QFETCH(QString, button);
    auto *b = main_->findChild<QPushButton *>(button);
    QVERIFY(b);
    QString symbol = b->text();
    if (symbol.endsWith(QLatin1Char('*'))) // all isotopes radioactive
        symbol.chop(1);
    const auto &table = elementTable();
    // Linear search of the element table by symbol; the first record with that symbol wins.
    const auto record = std::find_if(
        table.begin(), table.end(), [&](const ElementRecord &r) { return forms::qs(r.smbo) == symbol; });
    QVERIFY2(record != table.end(),
        qPrintable(QStringLiteral("button \"%1\": no element has the symbol %2").arg(button, symbol)));
    // The tooltip and the spoken name give the element's name as its window
    // does, without the modification the window adds ("Kohlenstoff (Graphit)").
    const QString name = forms::qs(record->name).remove(QRegularExpression(QStringLiteral(" ?\\(.*\\)$")));
    QCOMPARE(b->toolTip(), name);
    QVERIFY2(
        b->accessibleName().startsWith(name + QStringLiteral(", Symbol ") + symbol + QStringLiteral(", ")),
        qPrintable(b->accessibleName()));

    // Clicked through the main window, as a user clicks.
    QTest::mouseClick(main_->windowHandle(), Qt::LeftButton, {}, b->mapTo(main_, b->rect().center()));
    forms::FormWindow *ele = app::openSecondaryWindow();
    QVERIFY2(ele && ele->objectName() == QLatin1String("Ele"),
        qPrintable(QStringLiteral("button \"%1\" opened no element window").arg(button)));
    // The element window must show the symbol printed on the button. On failure the message names
    // the element that opened instead.
    const QString shown = labelText(ele, "smbo_lbl");
    QVERIFY2(shown == symbol,
        qPrintable(QStringLiteral("button \"%1\" (caption \"%2\") opened the element window of %3 (%4)")
                       .arg(button, b->text(), shown, labelText(ele, "elename"))));
    // The element window shows the record's full name, modification included, unlike the button's
    // tooltip.
    QCOMPARE(labelText(ele, "elename"), forms::qs(record->name));
    QCOMPARE(labelText(ele, "ordzahl_lbl"), forms::qs(record->ordzahl));
    // The element window is closed through its Command1 button before cleanup checks for stray
    // windows.
    clickButton(ele, "Command1");
}

void TestMainForm::placeholders()
{
    // Entries 67 and 102 of the Command1 group are the two series placeholders. The actinide one
    // is narrower, 17 pixels wide against 33.
    auto *lanthanides = control<QPushButton>(main_, "Command1", 67);
    auto *actinides = control<QPushButton>(main_, "Command1", 102);
    QVERIFY(lanthanides && actinides);
    QCOMPARE(lanthanides->toolTip(), QStringLiteral("Lanthanoide"));
    QCOMPARE(actinides->toolTip(), QStringLiteral("Actinoide"));
    QCOMPARE(lanthanides->geometry(), QRect(88, 304, 33, 33));
    QCOMPARE(actinides->geometry(), QRect(88, 344, 17, 33));
    // The placeholder has no caption, but it does have a spoken name.
    QVERIFY(lanthanides->text().isEmpty() && !lanthanides->accessibleName().isEmpty());
    // What each stands for, in words: its name and the atomic numbers.
    QVERIFY2(
        lanthanides->accessibleName().startsWith(QStringLiteral("Lanthanoide, Ordnungszahlen 57 bis 71")),
        qPrintable(lanthanides->accessibleName()));
    QVERIFY2(actinides->accessibleName().startsWith(QStringLiteral("Actinoide, Ordnungszahlen 89 bis 103")),
        qPrintable(actinides->accessibleName()));
    // A click opens nothing and takes the focus to the first element of the
    // row it stands for: the one in the row's label's line, furthest left.
    main_->activateWindow();
    QTRY_VERIFY(main_->isActiveWindow());
    // Among element buttons whose vertical centre lies within 20 pixels of the label's y, returns
    // the leftmost. For Label2 that is la, and for Label3 it is ac.
    const auto firstOfRow = [this](const char *rowLabel) {
        const QLabel *label = control<QLabel>(main_, rowLabel);
        QPushButton *first = nullptr;
        for (QPushButton *b : main_->findChildren<QPushButton *>()) {
            const int middle = b->geometry().center().y();
            if (b->property("atomicNumber").isValid() && middle > label->y() - 20 && middle < label->y() + 20
                && (!first || b->x() < first->x()))
                first = b;
        }
        return first;
    };
    QTest::mouseClick(lanthanides, Qt::LeftButton);
    // No window opens from a placeholder.
    QVERIFY(!app::openSecondaryWindow());
    QCOMPARE(QApplication::focusWidget(), firstOfRow("Label2"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("la"));
    actinides->setFocus(Qt::TabFocusReason);
    // Return on the focused actinide placeholder must behave like the click on the lanthanide one:
    // the focus moves to the series' first element.
    QTest::keyClick(actinides, Qt::Key_Return);
    QVERIFY(!app::openSecondaryWindow());
    QCOMPARE(QApplication::focusWidget(), firstOfRow("Label3"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ac"));
}

void TestMainForm::focusChain()
{
    // Tab visits the buttons in the order of the design's focus column.
    const QStringList expected = {"h", "he", "li", "be", "ne", "f", "o", "n", "c", "b", "mg", "na", "ca", "k",
        "ti", "sc", "ar", "cl", "s", "p", "si", "al", "ga", "as", "se", "nb", "zn", "cu", "ni", "co", "fe",
        "mn", "cr", "v", "sr", "rb"};
    QWidget *w = main_->findChild<QPushButton *>(QStringLiteral("h"));
    for (const QString &name : expected) {
        QCOMPARE(w->objectName(), name);
        w = w->nextInFocusChain();
        // Skips widgets without focus and anything that is not a push button, such as labels in
        // the chain.
        while (w->focusPolicy() == Qt::NoFocus || !qobject_cast<QPushButton *>(w))
            w = w->nextInFocusChain();
    }
    // Around the placeholders and to the last place.
    auto next = [](QWidget *from) {
        QWidget *n = from->nextInFocusChain();
        while (!qobject_cast<QPushButton *>(n))
            n = n->nextInFocusChain();
        return n;
    };
    QCOMPARE(next(main_->findChild<QPushButton *>(QStringLiteral("hf")))->objectName(),
        QStringLiteral("Command1"));
    // The lanthanide placeholder, entry 67, comes between hf and ba in the chain.
    QCOMPARE(next(control<QPushButton>(main_, "Command1", 67))->objectName(), QStringLiteral("ba"));
    // Period 7 from the right, as in the design's order for it: Og to Rf, the
    // actinide placeholder, Ra, Fr; then the actinides.
    const QStringList period7 = {"la", "og", "ts", "lv", "mc", "fl", "nh", "cn", "rg", "ds", "mt", "hs", "bh",
        "sg", "db", "rf", "Command1", "ra", "fr", "cf"};
    // Each name's successor must be the next name in the list. "Command1" is resolved to entry
    // 102, the actinide placeholder.
    for (qsizetype i = 0; i + 1 < period7.size(); ++i) {
        QWidget *from = period7[i] == QLatin1String("Command1") ? control<QPushButton>(main_, "Command1", 102)
                                                                : main_->findChild<QPushButton *>(period7[i]);
        QVERIFY(from);
        QCOMPARE(next(from)->objectName(), period7[i + 1]);
    }
    // The actinide row ends with md, no and then rm, Fermium's button.
    QCOMPARE(next(main_->findChild<QPushButton *>(QStringLiteral("md")))->objectName(), QStringLiteral("no"));
    QCOMPARE(next(main_->findChild<QPushButton *>(QStringLiteral("no")))->objectName(), QStringLiteral("rm"));
}

void TestMainForm::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("Hauptgruppe left") << "Label4" << 0 << "Hauptgruppe";
    // The runs of spaces are checked as part of the text, since they set the numerals over their
    // columns.
    QTest::newRow("I II") << "Label5" << 0 << "     I            II";
    QTest::newRow("III to VIII") << "Label5" << 1
                                 << "       III          IV          V           VI         VII        VIII";
    QTest::newRow("Nebengruppe") << "Label8" << -1 << "Nebengruppe";
    QTest::newRow("subgroups") << "Label9" << -1
                               << " III           IV          V          VI          VII                     "
                                  "    VIII                    I            II";
    QTest::newRow("legend") << "Label6" << -1 << "*) Alle Isotope dieses Elements sind radioaktiv";
    QTest::newRow("Lanthanoide") << "Label2" << -1 << "Lanthanoide";
    QTest::newRow("Actinoide") << "Label3" << -1 << "Actinoide";
    // Label7 entry 6 reads "2" and entry 2 reads "7", so the entries do not follow period order.
    QTest::newRow("period 2") << "Label7" << 6 << "2";
    QTest::newRow("period 7") << "Label7" << 2 << "7";
}

void TestMainForm::labels()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, text);
    QCOMPARE(labelText(main_, name.toLatin1().constData(), index), text);
}

// The IUPAC group numbers, each over the column of its group: the column is
// found by the element that heads the group in period 1 to 4, and the number
// stands beneath the Roman numeral of the group, clear of every button.
void TestMainForm::groupNumbers_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("roman");
    QTest::addColumn<int>("romanIndex");
    // One button per group: the element at the top of its column among periods 1 to 4, in group
    // order.
    const char *const heads[] = {
        "h", "be", "sc", "ti", "v", "cr", "mn", "fe", "co", "ni", "cu", "zn", "b", "c", "n", "o", "f", "he"};
    for (int group = 1; group <= 18; ++group) {
        // Example: group 3 is a subgroup, giving Label9 with -1. Group 2 gives Label5 entry 0, and
        // group 13 gives Label5 entry 1.
        const bool subgroup = group >= 3 && group <= 12;
        QTest::addRow("%d", group) << group << QString::fromLatin1(heads[group - 1])
                                   << (subgroup ? "Label9" : "Label5")
                                   << (subgroup            ? -1
                                              : group <= 2 ? 0
                                                           : 1);
    }
}

void TestMainForm::groupNumbers()
{
    QFETCH(int, group);
    QFETCH(QString, head);
    QFETCH(QString, roman);
    QFETCH(int, romanIndex);
    // Entry n of lbl_gruppe must read n.
    QLabel *number = control<QLabel>(main_, "lbl_gruppe", group);
    QCOMPARE(number->text(), QString::number(group));
    const QLabel *numeral = control<QLabel>(main_, roman.toLatin1().constData(), romanIndex);
    // The same type as the Roman numerals.
    QCOMPARE(number->font(), numeral->font());
    const QPushButton *top = main_->findChild<QPushButton *>(head);
    QVERIFY(top);
    const QRect shown = number->geometry();
    // The centres match exactly and the text is centred, so the number sits over its column's
    // middle.
    QCOMPARE(shown.center().x(), top->geometry().center().x());
    QCOMPARE(number->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Below the numerals' line of text, above the column's first button.
    QVERIFY(shown.top() >= numeral->geometry().top() + numeral->fontMetrics().height());
    QVERIFY(shown.top() + number->fontMetrics().height() <= top->geometry().top());
    // Only a strip one text line high at the label's top is tested against every button. Empty
    // space below that line is not tested.
    for (const QPushButton *b : main_->findChildren<QPushButton *>())
        QVERIFY2(!b->geometry().intersects(
                     QRect(shown.topLeft(), QSize(shown.width(), number->fontMetrics().height()))),
            qPrintable(b->objectName()));
}

void TestMainForm::etchedRuleAndConnectors()
{
    auto *dark = main_->findChild<forms::FormLine *>(QStringLiteral("Line1"));
    auto *light = main_->findChild<forms::FormLine *>(QStringLiteral("Line2"));
    QVERIFY(dark && light);
    // Both lines lie on the same coordinates, one black and one white.
    QCOMPARE(dark->line(), light->line());
    QCOMPARE(dark->color(), QColor(Qt::black));
    QCOMPARE(light->color(), QColor(Qt::white));
    // The dark line lies over the light one, and both under every button.
    const auto order = dark->parentWidget()->children();
    QVERIFY(order.indexOf(dark) > order.indexOf(light));
    QVERIFY(order.indexOf(light) < order.indexOf(main_->findChild<QPushButton *>(QStringLiteral("h"))));
    // Two connector lines are checked at exact pixel coordinates.
    QCOMPARE(main_->findChild<forms::FormLine *>(QStringLiteral("Line3"))->line(), QLine(112, 328, 112, 416));
    QCOMPARE(main_->findChild<forms::FormLine *>(QStringLiteral("Line7"))->line(), QLine(16, 480, 40, 480));
}

void TestMainForm::menuTree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("parentMenu"); // empty: on the menu bar
    QTest::newRow("Datei") << "mnuDatei"
                           << "D&atei"
                           << "";
    QTest::newRow("beenden") << "mnuend"
                             << "&beenden"
                             << "mnuDatei";
    QTest::newRow("Tafeln") << "mnu_tafeln"
                            << "Ta&feln"
                            << "";
    QTest::newRow("Gefahrstoffe") << "mmnu_gefahr"
                                  << "&Gefahrstoffe"
                                  << "mnu_tafeln";
    QTest::newRow("H-Sätze") << "mnu_h"
                             << "&H-Sätze: Gefahrenhinweise"
                             << "mmnu_gefahr";
    QTest::newRow("P-Sätze") << "mnu_p"
                             << "&P-Sätze: Sicherheitshinweise"
                             << "mmnu_gefahr";
    QTest::newRow("R-Sätze") << "mnu_r"
                             << "&R-Sätze: Gefahrenhinweise (bis 2015)"
                             << "mmnu_gefahr";
    QTest::newRow("S-Sätze") << "mnu_s"
                             << "&S-Sätze: Sicherheitsratschläge (bis 2015)"
                             << "mmnu_gefahr";
    QTest::newRow("Spannungsreihe") << "mnuSpannung"
                                    << "&Elektrochemische Spannungsreihe"
                                    << "mnu_tafeln";
    QTest::newRow("Texte") << "mnueTexte"
                           << "&Texte"
                           << "";
    QTest::newRow("Verbindungen") << "mnuverbind"
                                  << "&Verbindungen"
                                  << "";
    QTest::newRow("?") << "mnuHilfe"
                       << "?"
                       << "";
    QTest::newRow("Hilfe") << "mnuhelp"
                           << "&Hilfe"
                           << "mnuHilfe";
    QTest::newRow("Info") << "mnuinfo"
                          << "&Info"
                          << "mnuHilfe";
}

void TestMainForm::menuTree()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, parentMenu);
    QAction *action = main_->findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    // No menu entry has a shortcut or can be checked.
    QVERIFY(action->shortcut().isEmpty());
    QVERIFY(!action->isCheckable());
    const QList<QAction *> siblings = parentMenu.isEmpty() ? main_->menuBar()->actions()
                                                           : main_->findChild<QMenu *>(parentMenu)->actions();
    QVERIFY(siblings.contains(action));
    if (parentMenu.isEmpty()) {
        // For menu-bar entries the position on the bar must match this list. For submenu entries,
        // membership is all that is checked.
        const QStringList bar = {"D&atei", "Ta&feln", "&Texte", "&Verbindungen", "?"};
        QCOMPARE(main_->menuBar()->actions().indexOf(action), bar.indexOf(text));
    }
}

void TestMainForm::hazardMenuTodayFirst()
{
    // The statements in force, a line, then the phrases of before 2015.
    const auto *menu = main_->findChild<QMenu *>(QStringLiteral("mmnu_gefahr"));
    QVERIFY(menu);
    QStringList entries;
    for (const QAction *a : menu->actions())
        entries << (a->isSeparator() ? QStringLiteral("—") : a->objectName());
    QCOMPARE(entries, (QStringList {"mnu_h", "mnu_p", "—", "mnu_r", "mnu_s"}));
    // Each entry names the title of the window it opens, and only the former
    // ones say they are history.
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const bool former
            = a->objectName() == QStringLiteral("mnu_r") || a->objectName() == QStringLiteral("mnu_s");
        // Only mnu_r and mnu_s may end with the former-phrases suffix.
        QCOMPARE(a->text().endsWith(QStringLiteral(" (bis 2015)")), former);
        // Triggering opens the window. Its title is read before unloading, so cleanup finds
        // nothing left open.
        a->trigger();
        forms::FormWindow *w = app::openSecondaryWindow();
        QVERIFY(w);
        const QString title = w->windowTitle();
        unloadOpenWindow();
        // "Gefahrenhinweise (H-Sätze)" and "&H-Sätze: Gefahrenhinweise" name the same.
        const QRegularExpression parts(QStringLiteral("^(.+) \\(([HPRS]-Sätze)\\)$"));
        const QRegularExpressionMatch m = parts.match(title);
        QVERIFY2(m.hasMatch(), qPrintable(title));
        QVERIFY2(a->text()
                     .remove(QLatin1Char('&'))
                     .startsWith(m.captured(2) + QStringLiteral(": ") + m.captured(1)),
            qPrintable(a->text()));
    }
}

void TestMainForm::everyMenuEntryHasItsOwnAccessKey()
{
    // Within one menu (the menu bar included) every entry has an access key,
    // none the same, and no two entries read alike. The "?" title stands
    // alone as it is.
    QList<QList<QAction *>> menus {main_->menuBar()->actions()};
    // Each QMenu's actions form one group and the bar's actions another, so the same key may
    // appear in two different menus.
    for (const QMenu *m : main_->findChildren<QMenu *>())
        menus << m->actions();
    for (const QList<QAction *> &actions : std::as_const(menus)) {
        QStringList keys;
        QStringList texts;
        for (const QAction *a : actions) {
            if (a->isSeparator() || a->text() == QStringLiteral("?"))
                continue;
            // mnemonic yields Alt plus the letter after '&', or nothing if no letter is marked.
            // Keys are compared as strings.
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            QVERIFY2(!key.isEmpty(), qPrintable(a->text()));
            QVERIFY2(!keys.contains(key.toString()), qPrintable(a->text()));
            keys << key.toString();
            // The texts without '&' must differ as well, so "&Hilfe" and "Hilf&e" in one menu
            // would fail here.
            const QString plain = a->text().remove(QLatin1Char('&'));
            QVERIFY2(!texts.contains(plain), qPrintable(plain));
            texts << plain;
        }
    }
}

void TestMainForm::resizeMovesNothing()
{
    auto *h = main_->findChild<QPushButton *>(QStringLiteral("h"));
    const QRect before = h->geometry();
    main_->resize(400, 300);
    // Events are processed so the resize takes effect before h's geometry is read. Both shrinking
    // and growing must leave h exactly where it was.
    QCoreApplication::processEvents();
    QCOMPARE(h->geometry(), before);
    main_->resize(1000, 800);
    QCoreApplication::processEvents();
    QCOMPARE(h->geometry(), before);
}

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
