// The splash: its version text, the keys that go on and those that do not,
// a click anywhere going on, what a screen reader announces, and its small
// texts clear of the handwriting behind them.
#include "test_support.h"

#include "data/element_record.h"
#include "forms/pictures.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QSignalSpy>

using namespace kemora;
using namespace kemora::test;

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(); }
    void init() { app::startUp(); }
    void cleanup()
    {
        closeEverything();
        verifyNoStrayWindows();
    }
    void loadStepSetsVersionAndFillsTable();
    void keys_data();
    void keys();
    void clicks_data();
    void clicks();
    void announcedByNameAndPrompt();
    void leftAloneStaysUp();
    void borderIsRaised_data();
    void borderIsRaised();
    void textsKeepClearOfTheHandwriting_data();
    void textsKeepClearOfTheHandwriting();
};

namespace {
forms::SplashForm *splash()
{
    return app::windows().frmSplash.get();
}
bool wentOn()
{
    QCoreApplication::processEvents();
    return !app::windows().frmSplash && app::windows().mainForm && app::windows().mainForm->isVisible();
}
} // namespace

void TestSplash::loadStepSetsVersionAndFillsTable()
{
    QCOMPARE(labelText(splash(), "lblVersion"), QStringLiteral("Version 1.1.0"));
    QCOMPARE(labelText(splash(), "lblProductName"), QStringLiteral("Kemora"));
    QCOMPARE(labelText(splash(), "lblPlatform"), QStringLiteral("für %1").arg(builtFor()));
    // The version label keeps its right edge, shared with the platform label.
    const QRect version = control<QLabel>(splash(), "lblVersion")->geometry();
    const QRect platform = control<QLabel>(splash(), "lblPlatform")->geometry();
    QCOMPARE(version.right(), platform.right());
    QCOMPARE(version.right() + 1, forms::px(6855));
    QCOMPARE(QString::fromUtf8(elementRecord(118).smbo.data()), QStringLiteral("Og"));
    QVERIFY(splash()->windowFlags() & Qt::FramelessWindowHint);
}

void TestSplash::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("goesOn");
    const int none = Qt::NoModifier;
    // Keys that type a character, Enter and Escape among them.
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << true;
    QTest::newRow("capital") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << true;
    QTest::newRow("umlaut") << int(Qt::Key_Adiaeresis) << none << "ä" << true;
    QTest::newRow("digit") << int(Qt::Key_7) << none << "7" << true;
    QTest::newRow("keypad digit") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << true;
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << true;
    QTest::newRow("enter") << int(Qt::Key_Return) << none << "\r" << true;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << true;
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << true;
    QTest::newRow("AltGr, reported as Ctrl+Alt")
        << int(Qt::Key_Q) << int(Qt::ControlModifier | Qt::AltModifier) << "@" << true;
    // Keys that type nothing, or a control character, or a command.
    QTest::newRow("shift") << int(Qt::Key_Shift) << none << "" << false;
    QTest::newRow("control") << int(Qt::Key_Control) << none << "" << false;
    QTest::newRow("alt") << int(Qt::Key_Alt) << none << "" << false;
    QTest::newRow("arrow") << int(Qt::Key_Left) << none << "" << false;
    QTest::newRow("function key") << int(Qt::Key_F5) << none << "" << false;
    QTest::newRow("delete") << int(Qt::Key_Delete) << none << "\x7f" << false;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << false;
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << "\t" << false;
    QTest::newRow("Alt+letter") << int(Qt::Key_F) << int(Qt::AltModifier) << "f" << false;
    QTest::newRow("Ctrl+letter") << int(Qt::Key_C) << int(Qt::ControlModifier) << "\x03" << false;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "\r" << false;
}

void TestSplash::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, goesOn);
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(splash(), &press);
    QCOMPARE(wentOn(), goesOn);
}

void TestSplash::clicks_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("at"); // position within the target
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<int>("button");
    // A left click anywhere goes on, whatever lies under it.
    const int left = Qt::LeftButton;
    QTest::newRow("background picture") << "imgLogo" << QPoint(40, 250) << true << left;
    QTest::newRow("frame strip above the picture") << "Frame1" << QPoint(200, 3) << true << left;
    QTest::newRow("product label") << "lblProductName" << QPoint(100, 10) << true << left;
    QTest::newRow("version label") << "lblVersion" << QPoint(5, 5) << true << left;
    QTest::newRow("prompt label") << "Label1" << QPoint(10, 5) << true << left;
    QTest::newRow("molecule picture") << "Image1" << QPoint(100, 90) << true << left;
    QTest::newRow("window margin") << "frmSplash" << QPoint(3, 100) << true << left;
    // The right button opens no menu here and does not go on.
    QTest::newRow("right click on the picture")
        << "imgLogo" << QPoint(40, 250) << false << int(Qt::RightButton);
    QTest::newRow("right click on a label") << "Label1" << QPoint(10, 5) << false << int(Qt::RightButton);
}

void TestSplash::clicks()
{
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    QFETCH(bool, goesOn);
    QFETCH(int, button);
    QWidget *w = target == QLatin1String("frmSplash") ? splash() : splash()->findChild<QWidget *>(target);
    QVERIFY(w);
    // Click where the user would: whatever widget lies there gets the press.
    const QPoint global = w->mapTo(splash(), at);
    QWidget *hit = splash()->childAt(global);
    QWidget *receiver = hit ? hit : splash();
    if (target != QLatin1String("frmSplash"))
        QVERIFY2(receiver == w || w->isAncestorOf(receiver),
            qPrintable(QStringLiteral("the click lands on %1").arg(receiver->objectName())));
    QTest::mouseClick(receiver, Qt::MouseButton(button), {}, receiver->mapFrom(splash(), global));
    QCOMPARE(wentOn(), goesOn);
}

void TestSplash::announcedByNameAndPrompt()
{
    // What a screen reader says when the splash appears: the product's name
    // as the window's name, and the prompt the window shows.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(splash());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), labelText(splash(), "lblProductName"));
    QCOMPARE(window->text(QAccessible::Description), labelText(splash(), "Label1"));
    QVERIFY(window->text(QAccessible::Description).contains(QStringLiteral("beliebige Taste")));
}

void TestSplash::leftAloneStaysUp()
{
    splash()->show();
    QSignalSpy dismissed(splash(), &forms::SplashForm::dismissed);
    // Nothing that could end it later: no timer of the splash or its controls.
    QList<QObject *> owners {splash()};
    for (QObject *child : splash()->findChildren<QObject *>())
        owners << child;
    for (QObject *owner : owners)
        QVERIFY2(QAbstractEventDispatcher::instance()->registeredTimers(owner).isEmpty(),
            qPrintable(owner->objectName()));
    // Nor anything already posted.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(dismissed.count(), 0);
    QVERIFY(splash() && splash()->isVisible());
    QVERIFY(!app::windows().mainForm);
}

void TestSplash::borderIsRaised_data()
{
    // Which pixel of the window's edge, counted inwards from the side, and
    // the colour it has.
    QTest::addColumn<QString>("side");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::newRow("top outer") << "top" << 0 << QPalette::Light;
    QTest::newRow("top inner") << "top" << 1 << QPalette::Midlight;
    QTest::newRow("left outer") << "left" << 0 << QPalette::Light;
    QTest::newRow("left inner") << "left" << 1 << QPalette::Midlight;
    QTest::newRow("bottom outer") << "bottom" << 0 << QPalette::Shadow;
    QTest::newRow("bottom inner") << "bottom" << 1 << QPalette::Dark;
    QTest::newRow("right outer") << "right" << 0 << QPalette::Shadow;
    QTest::newRow("right inner") << "right" << 1 << QPalette::Dark;
    QTest::newRow("left, within") << "left" << 2 << QPalette::Window;
    QTest::newRow("bottom, within") << "bottom" << 2 << QPalette::Window;
}

void TestSplash::borderIsRaised()
{
    QFETCH(QString, side);
    QFETCH(int, depth);
    QFETCH(QPalette::ColorRole, role);
    const QImage shot = splash()->grab().toImage();
    const int dpr = qRound(shot.devicePixelRatio());
    const int w = shot.width() / dpr;
    const int h = shot.height() / dpr;
    QPoint at; // in device-independent pixels, halfway along the side
    if (side == QLatin1String("top"))
        at = {w / 2, depth};
    else if (side == QLatin1String("left"))
        at = {depth, h / 2};
    else if (side == QLatin1String("bottom"))
        at = {w / 2, h - 1 - depth};
    else
        at = {w - 1 - depth, h / 2};
    // Every device pixel of it: crisp lines, not a blend of two.
    const QColor expected = splash()->palette().color(role);
    for (int dy = 0; dy < dpr; ++dy)
        for (int dx = 0; dx < dpr; ++dx)
            QCOMPARE(shot.pixelColor(at.x() * dpr + dx, at.y() * dpr + dy), expected);
}

void TestSplash::textsKeepClearOfTheHandwriting_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("scale");
    for (const char *label : {"lblPlatform", "lblVersion", "Label1"}) {
        for (const int scale : {1, 2})
            QTest::addRow("%s at %dx", label, scale) << label << scale;
    }
}

// Where a text's letters stand, the background picture has no ink of the
// equations (blue, unlike the light blue grid and the white paper), at
// either pixel density. The letters' band is the font's tight box of the
// text around the baseline, as the label centres it.
void TestSplash::textsKeepClearOfTheHandwriting()
{
    QFETCH(QString, label);
    QFETCH(int, scale);
    auto *text = control<QLabel>(splash(), qPrintable(label));
    auto *logo = control<forms::FormPicture>(splash(), "imgLogo");
    QVERIFY(text && logo);
    const QImage background = forms::picturePixmap(logo->picture(), logo->size(), scale)
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!background.isNull());
    const QFontMetricsF metrics(text->font());
    const QRectF letters = metrics.tightBoundingRect(text->text());
    const qreal baseline = (text->height() - metrics.height()) / 2 + metrics.ascent();
    const QPoint origin = text->mapTo(splash(), QPoint()) - logo->mapTo(splash(), QPoint());
    const QRectF band(origin.x(), origin.y() + baseline + letters.top(), text->width(), letters.height());
    const QRect device = QRectF(band.topLeft() * scale, band.size() * scale).toAlignedRect();
    int ink = 0;
    for (int y = std::max(device.top(), 0); y <= std::min(device.bottom(), background.height() - 1); ++y) {
        for (int x = std::max(device.left(), 0); x <= std::min(device.right(), background.width() - 1); ++x) {
            const QColor c = background.pixelColor(x, y);
            ink += c.blue() - c.red() > 60 && c.red() < 160 ? 1 : 0;
        }
    }
    QCOMPARE(ink, 0);
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
