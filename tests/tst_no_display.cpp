// Started where no display can be opened, the program says so in one line
// and ends with exit code 1: no abort, no core dump.
#include <QProcess>
#include <QTest>

class TestNoDisplay : public QObject {
    Q_OBJECT
private slots:
    void oneClearLine_data();
    void oneClearLine();
};

// Two rows: one with DISPLAY unset, one naming a display number where no server is expected; both
// must end the same way.
void TestNoDisplay::oneClearLine_data()
{
    QTest::addColumn<QString>("display");
    QTest::newRow("no DISPLAY") << QString();
    QTest::newRow("unreachable DISPLAY") << QStringLiteral(":4711");
}

void TestNoDisplay::oneClearLine()
{
    QFETCH(QString, display);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM and WAYLAND_DISPLAY are removed so Qt cannot pick another platform or a
    // Wayland connection instead of failing on X.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    QProcess kemora;
    kemora.setProcessEnvironment(env);
    kemora.start(QStringLiteral(KEMORA_BINARY), {});
    // A hang past 20 seconds fails the test.
    QVERIFY(kemora.waitForFinished(20000));
    // NormalExit rules out death by a signal such as an abort.
    QCOMPARE(kemora.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kemora.exitCode(), 1);
    const QStringList lines
        = QString::fromUtf8(kemora.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.front().contains(QStringLiteral("xvfb-run")));
}

QTEST_APPLESS_MAIN(TestNoDisplay)
#include "tst_no_display.moc"
