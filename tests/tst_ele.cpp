// The element details window, opened through the element buttons: what it
// shows for the telling rows, and what "&Kopieren" puts on the clipboard.
#include "test_support.h"

#include "data/element_record.h"

using namespace kemora;
using namespace kemora::test;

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

private:
    forms::EleForm *open(const char *button);
    forms::MainForm *main_ = nullptr;
};

void TestEle::initTestCase()
{
    setUpApplication();
    main_ = startToMainWindow();
}

void TestEle::cleanup()
{
    unloadOpenWindow();
    verifyNoStrayWindows();
}

forms::EleForm *TestEle::open(const char *button)
{
    QTest::mouseClick(main_->findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
    return qobject_cast<forms::EleForm *>(app::windows()[app::Window::Ele].get());
}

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
                                << " 2450 °C";
    QTest::newRow("Al configuration") << "al"
                                      << "lbl_elekkonv"
                                      << "Ne|3s2|3p1";
    QTest::newRow("Al mass") << "al"
                             << "atom"
                             << "26.98";
    QTest::newRow("H caption") << "h"
                               << "caption"
                               << "Element Info: Wasserstoff";
    QTest::newRow("Cm melting") << "cm"
                                << "schmelz_lbl"
                                << "- °C";
    QTest::newRow("Cm boiling") << "cm"
                                << "sied_lbl"
                                << "- °C";
    QTest::newRow("Ar electronegativity") << "ar"
                                          << "elek_lbl"
                                          << "";
    QTest::newRow("Ar density") << "ar"
                                << "dicht_lbl"
                                << "1.784 g*l^-1";
    QTest::newRow("Pm density") << "pm"
                                << "dicht_lbl"
                                << "";
    QTest::newRow("B melting") << "b"
                               << "schmelz_lbl"
                               << "(2030) °C";
    QTest::newRow("As boiling") << "as"
                                << "sied_lbl"
                                << "613subl. °C";
    QTest::newRow("Ac mass") << "ac"
                             << "atom"
                             << "[227]";
    QTest::newRow("Ca density") << "ca"
                                << "dicht_lbl"
                                << "1,55";
    QTest::newRow("Unh configuration") << "unh"
                                       << "lbl_elekkonv"
                                       << "";
    QTest::newRow("Unh name") << "unh"
                              << "elename"
                              << "Unnilhexium";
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
    QTest::newRow("fixed note")
        << "c"
        << "Label2"
        << "[ ] Die umklammerten Werte für die Atommasse geben die Massenzahl mit der "
           "höchsten Halbwertzeit an.";
}

void TestEle::shows()
{
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(QString, text);
    forms::EleForm *ele = open(button.toLatin1().constData());
    QVERIFY(ele && ele->isVisible() && ele->isModal());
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
    QCOMPARE(shown.size(), 55 + 258 + 598 + 359);
    QVERIFY(shown.startsWith(QStringLiteral("Diamant: Dichte 3,51g*cm^-3; Schmelztemperatur > 3550°C")
        + QString::fromUtf8(c.beschr2.data(), qsizetype(c.beschr2.size()))));
    cleanup();
    ele = open("unh");
    QCOMPARE(control<QPlainTextEdit>(ele, "Text")->toPlainText(), QString());
}

void TestEle::descriptionIsReadOnlyAndFocused()
{
    forms::EleForm *ele = open("o");
    auto *text = control<QPlainTextEdit>(ele, "Text");
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(ele->focusWidget(), text);
    const QString before = text->toPlainText();
    QTest::keyClicks(text, QStringLiteral("xyz"));
    QCOMPARE(text->toPlainText(), before);
    // Keyboard order: Text, OK, Kopieren.
    QCOMPARE(nextTabStop(text)->objectName(), QStringLiteral("Command1"));
    QCOMPARE(nextTabStop(nextTabStop(text))->objectName(), QStringLiteral("cmd_druck"));
}

void TestEle::copyPutsShownInformation()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    forms::EleForm *ele = open("al");
    clickButton(ele, "cmd_druck");
    const QString copied = QGuiApplication::clipboard()->text();
    const QString description = control<QPlainTextEdit>(ele, "Text")->toPlainText();
    QCOMPARE(copied,
        QStringLiteral("Element: Aluminium\n"
                       "Symbol: Al\n"
                       "Ordnungszahl: 13\n"
                       "Elektronegativität: 1,5\n"
                       "Atommasse in u: 26.98\n"
                       "Dichte in g*cm^-3 bei 25 °C: 2.7\n"
                       "Schmelztemp.:  660 °C\n"
                       "Siedetemp.:  2450 °C\n"
                       "Elektronenkonfiguration: Ne|3s2|3p1\n"
                       "\n")
            + description + QLatin1Char('\n'));
    QVERIFY(ele->isVisible());
    // An element without description ends after its values.
    cleanup();
    ele = open("unh");
    clickButton(ele, "cmd_druck");
    QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("Elektronenkonfiguration: \n")));
}

void TestEle::okClosesAndNextElementShowsOnlyItself()
{
    forms::EleForm *ele = open("c");
    clickButton(ele, "Command1");
    QVERIFY(!app::windows()[app::Window::Ele].get()); // OK drops the reference
    QVERIFY(!app::openSecondaryWindow());
    ele = open("ar");
    QCOMPARE(ele->windowTitle(), QStringLiteral("Element Info: Argon"));
    QCOMPARE(control<QPlainTextEdit>(ele, "Text")->toPlainText(),
        QString::fromUtf8(elementRecord(18).beschr1.data(), qsizetype(elementRecord(18).beschr1.size())));
}

void TestEle::closeBoxThenAnotherElement()
{
    forms::EleForm *ele = open("c");
    ele->close();
    QVERIFY(!ele->isVisible());
    QCOMPARE(app::windows()[app::Window::Ele].get(), ele); // the close box keeps the reference
    forms::EleForm *again = open("na");
    QCOMPARE(again, ele);
    QCOMPARE(labelText(again, "elename"), QStringLiteral("Natrium"));
    QCOMPARE(labelText(again, "smbo_lbl"), QStringLiteral("Na"));
}

void TestEle::captionsKeepClearOfValues_data()
{
    QTest::addColumn<QString>("button");
    QList<std::pair<int, QString>> buttons;
    for (const QPushButton *b : main_->findChildren<QPushButton *>())
        if (const int z = b->property("atomicNumber").toInt(); z > 0)
            buttons.append({z, b->objectName()});
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(buttons.size(), 109);
    for (const auto &[z, name] : buttons)
        QTest::newRow(qPrintable(name)) << name;
}

void TestEle::captionsKeepClearOfValues()
{
    QFETCH(QString, button);
    struct Pair {
        const char *caption;
        int index;
        const char *value;
    };
    static constexpr Pair kPairs[]
        = {{"Label1", 0, "elename"}, {"Label1", 1, "smbo_lbl"}, {"Label1", 3, "ordzahl_lbl"},
            {"Label1", 2, "elek_lbl"}, {"Label1", 4, "atom"}, {"Label1", 7, "dicht_lbl"},
            {"Label1", 5, "schmelz_lbl"}, {"Label1", 6, "sied_lbl"}, {"elekkonv", -1, "lbl_elekkonv"}};
    forms::EleForm *ele = open(button.toLatin1().constData());
    QVERIFY(ele);
    QStringList problems;
    const QImage shot = ele->grab().toImage();
    for (const Pair &p : kPairs) {
        if (const QString problem = captionCrowdsValue(
                ele, shot, control<QLabel>(ele, p.caption, p.index), control<QLabel>(ele, p.value));
            !problem.isEmpty())
            problems << problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestEle)
#include "tst_ele.moc"
