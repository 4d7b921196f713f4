// What the builder and a window's code make of the window's table: a control
// that the code binds but the table lacks (or holds as another kind of
// widget) stops the loading with an error naming both; every window of the
// catalogue loads with every control of its table; and Tab walks the
// controls in the order of the table's tab column, not of its rows.
#include "test_support.h"

#include "app/window_catalogue.h"

#include <QFrame>
#include <QLineEdit>

#include <algorithm>
#include <memory>
#include <vector>

using namespace kemora;
using namespace kemora::test;

namespace {

using forms::Control;
using forms::Kind;
using forms::kNoTab;

// clang-format off
constexpr Control kFixtureControls[] = {
    {Kind::Button, "cmdOK", -1, 0, 120, 120, 1200, 375, "&OK", forms::kStandardFont, forms::Close},
    {Kind::Label, "lblName", -1, kNoTab, 120, 600, 1200, 255, "Name"},
    {Kind::Label, "lblValue", 2, kNoTab, 120, 900, 1200, 255, "Wert"}, // member 2 of a control array
};
// The same without a control marked Close.
constexpr Control kFixtureWithoutClose[] = {
    {Kind::Button, "cmdOK", -1, 0, 120, 120, 1200, 375, "&OK"},
    {Kind::Label, "lblName", -1, kNoTab, 120, 600, 1200, 255, "Name"},
    {Kind::Label, "lblValue", 2, kNoTab, 120, 900, 1200, 255, "Wert"},
};
// clang-format on

forms::WindowDescription fixtureSpec(bool closeMarked)
{
    return {.objectName = "fixture",
        .title = "Fixture",
        .clientWidth = 3000,
        .clientHeight = 2000,
        .flags = Qt::Dialog,
        .fixedFrame = false,
        .icon = {},
        .background = {},
        .placement = forms::Placement::SystemDefault,
        .position = {},
        .controls = closeMarked ? std::span<const Control>(kFixtureControls) : kFixtureWithoutClose,
        .lines = {},
        .closeButtonKeepsReference = false};
}

// A window whose code binds one control of its table, by name, index and type.
class FixtureWindow final : public forms::FormWindow {
public:
    FixtureWindow(const forms::WindowDescription &description, QString name, int index, QString type)
        : FormWindow(description, nullptr)
        , name_(std::move(name))
        , index_(index)
        , type_(std::move(type))
    {
    }

protected:
    void bindControls() override
    {
        const std::string name = name_.toStdString();
        if (type_ == QLatin1String("QPushButton"))
            forms::bindControl<QPushButton>(this, name, index_);
        else
            forms::bindControl<QLabel>(this, name, index_);
    }
    void unbindControls() override { }

private:
    QString name_;
    int index_;
    QString type_;
};

bool isOfKind(const QWidget *w, Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return qobject_cast<const QLabel *>(w);
    case Kind::Button:
        return qobject_cast<const QPushButton *>(w);
    case Kind::ListBox:
        return qobject_cast<const QListWidget *>(w);
    case Kind::TextBox:
        return qobject_cast<const QPlainTextEdit *>(w);
    case Kind::Edit:
        return qobject_cast<const QLineEdit *>(w);
    case Kind::Picture:
        return qobject_cast<const forms::FormPicture *>(w);
    case Kind::Frame:
        return qobject_cast<const QFrame *>(w);
    case Kind::Custom:
        return true; // whatever the window makes
    }
    return false;
}

QString controlName(std::string_view name, int index)
{
    return index < 0 ? forms::qs(name) : QStringLiteral("%1(%2)").arg(forms::qs(name)).arg(index);
}

QString controlName(const QWidget *w)
{
    const QVariant index = w->property("index");
    return controlName(w->objectName().toStdString(), index.isValid() ? index.toInt() : -1);
}

// Creates and loads a catalogue window as the program does, but owned by
// the test and never shown; returns the error that stopped the loading.
QString load(const app::WindowEntry &e, std::unique_ptr<forms::FormWindow> &window)
{
    window.reset(e.create(e.description, nullptr));
    try {
        window->load();
    } catch (const forms::MissingControl &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

class TestFormBinding : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(); }
    void cleanup() { verifyNoStrayWindows(); }
    void bindingMustMatchTheTable_data();
    void bindingMustMatchTheTable();
    void everyCatalogueWindowLoads_data();
    void everyCatalogueWindowLoads();
    void keyboardOrderFollowsTabColumn_data();
    void keyboardOrderFollowsTabColumn();
};

void TestFormBinding::bindingMustMatchTheTable_data()
{
    QTest::addColumn<bool>("closeMarked"); // the table marks a close button
    QTest::addColumn<QString>("name"); // what the window's code binds
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("missing"); // the control the error names; empty: it loads
    QTest::newRow("name and type as in the table") << true << "lblName" << -1 << "QLabel"
                                                   << "";
    QTest::newRow("member of a control array") << true << "lblValue" << 2 << "QLabel"
                                               << "";
    QTest::newRow("name not in the table") << true << "lblNmae" << -1 << "QLabel"
                                           << "\"lblNmae\" of type QLabel";
    QTest::newRow("label bound as a button") << true << "lblName" << -1 << "QPushButton"
                                             << "\"lblName\" of type QPushButton";
    QTest::newRow("array member not in the table") << true << "lblValue" << 3 << "QLabel"
                                                   << "\"lblValue(3)\" of type QLabel";
    QTest::newRow("no close button marked in the table") << false << "lblName" << -1 << "QLabel"
                                                         << "\"(marked Close)\" of type QPushButton";
}

void TestFormBinding::bindingMustMatchTheTable()
{
    QFETCH(bool, closeMarked);
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, type);
    QFETCH(QString, missing);
    const forms::WindowDescription description = fixtureSpec(closeMarked);
    FixtureWindow window(description, name, index, type);
    QString error;
    try {
        window.load();
    } catch (const forms::MissingControl &e) {
        error = QString::fromUtf8(e.what());
    }
    if (missing.isEmpty()) {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(window.isLoaded());
        return;
    }
    QVERIFY2(!error.isEmpty(), "load() did not throw MissingControl");
    QVERIFY2(error.contains(QLatin1String("window \"fixture\"")), qPrintable(error));
    QVERIFY2(error.contains(missing), qPrintable(error));
    QVERIFY(!window.isLoaded());
}

void TestFormBinding::everyCatalogueWindowLoads_data()
{
    addCatalogueRows();
}

void TestFormBinding::everyCatalogueWindowLoads()
{
    const app::WindowEntry &e = catalogueRow();
    std::unique_ptr<forms::FormWindow> w;
    const QString error = load(e, w);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(w->isLoaded());
    QCOMPARE(w->objectName(), forms::qs(e.description.objectName));
    QStringList missing;
    for (const Control &c : e.description.controls) {
        const QWidget *found = forms::findControl(w.get(), c.name, c.index);
        if (!found || !isOfKind(found, c.kind))
            missing << controlName(c.name, c.index);
    }
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("controls of the table missing from the window: ")
            + missing.join(QStringLiteral(", "))));
}

void TestFormBinding::keyboardOrderFollowsTabColumn_data()
{
    everyCatalogueWindowLoads_data();
}

void TestFormBinding::keyboardOrderFollowsTabColumn()
{
    const app::WindowEntry &e = catalogueRow();
    std::unique_ptr<forms::FormWindow> w;
    const QString error = load(e, w);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The controls that take the focus, ordered by the table's tab column.
    std::vector<const Control *> rows;
    for (const Control &c : e.description.controls) {
        if (c.tab != kNoTab)
            rows.push_back(&c);
    }
    std::stable_sort(
        rows.begin(), rows.end(), [](const Control *a, const Control *b) { return a->tab < b->tab; });
    QList<QWidget *> stops;
    QStringList expected;
    for (const Control *c : rows) {
        QWidget *found = forms::findControl(w.get(), c->name, c->index);
        QVERIFY2(found, qPrintable(controlName(c->name, c->index)));
        if (found->focusPolicy() & Qt::TabFocus) {
            stops << found;
            expected << controlName(c->name, c->index);
        }
    }
    QVERIFY(!stops.isEmpty());

    // Tab from the first goes through all of them and back to the first.
    QStringList tabbed;
    QWidget *at = stops.front();
    for (qsizetype i = 0; i < stops.size(); ++i, at = nextTabStop(at))
        tabbed << controlName(at);
    QCOMPARE(tabbed, expected);
    QCOMPARE(controlName(at), expected.front());
}

QTEST_MAIN(TestFormBinding)
#include "tst_form_binding.moc"
