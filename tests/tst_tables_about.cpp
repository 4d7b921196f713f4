// The reference tables (R- and S-phrases, electrochemical series) and the
// About window.
#include "test_support.h"

#include "forms/phrase_window.h"
#include "forms/spannung.h"

using namespace kemora;
using namespace kemora::test;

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
    void formulasGetRealSubAndSuperscripts();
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
        << "Sicherheitsratschläge (S-Sätze)" << 53 << QColor(0, 0, 255) << "S\t1\tUnter Verschluß aufbewahren"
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
    QCOMPARE(QString::fromUtf8(right->rows().front().potential.data()), QStringLiteral("-0,02"));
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
    QVERIFY(!app::windows()[forms::Window::spannung].get());
}

void TestTablesAbout::formulasGetRealSubAndSuperscripts()
{
    QCOMPARE(forms::formulaHtml(QStringLiteral("PbSO₄(s) + 2e⁻")),
        QStringLiteral("PbSO<sub>4</sub>(s) + 2e<sup>\u2212</sup>"));
    QCOMPARE(forms::formulaHtml(QStringLiteral("SO₄²⁻")), QStringLiteral("SO<sub>4</sub><sup>2\u2212</sup>"));
    QCOMPARE(forms::formulaHtml(QStringLiteral("Al³⁺ + 3e⁻")),
        QStringLiteral("Al<sup>3+</sup> + 3e<sup>\u2212</sup>"));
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
        QCOMPARE(app::windows()[forms::Window::frmAbout].get(), w); // OK keeps the reference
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
    // Other windows do not close on Esc.
    forms::FormWindow *r = open("mnu_r");
    QTest::keyClick(r, Qt::Key_Escape);
    QVERIFY(r->isVisible());
}

QTEST_MAIN(TestTablesAbout)
#include "tst_tables_about.moc"
