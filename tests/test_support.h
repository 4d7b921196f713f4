// Shared by the window tests: the program's look and feel, finding controls by
// their design names, and clean-up that checks nothing stayed open.
#pragma once

#include "app/application.h"
#include "app/navigation.h"
#include "forms/Ele.h"
#include "forms/Hilfe.h"
#include "forms/calendar.h"
#include "forms/form_builder.h"
#include "forms/frmAbout.h"
#include "forms/lexikon.h"
#include "forms/molmasse.h"
#include "forms/phrase_window.h"
#include "forms/spannung.h"
#include "forms/verbauswahl.h"
#include "tests/open_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace kemora::test {

// A row per window of the catalogue, named after it, for table-driven tests;
// catalogueRow() gives the current row's entry.
inline void addCatalogueRows()
{
    QTest::addColumn<int>("window");
    for (const app::WindowEntry &e : app::catalogue())
        QTest::newRow(e.description.objectName.data()) << int(e.window);
}

inline const app::WindowEntry &catalogueRow()
{
    QFETCH(int, window);
    return app::entry(app::Window(window));
}

// Finds a control of a window by its design name (and index, for a control
// array), as a user would point at it; nullptr if there is none.
template <class T> T *control(const QWidget *window, const char *name, int index = -1)
{
    return qobject_cast<T *>(forms::findControl(window, name, index));
}

// The system this test is built for, by Qt's reckoning rather than the
// build's: the one the splash and the help must name.
inline QString builtFor()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#else
    return QStringLiteral("Linux");
#endif
}

// The lines of tests/fixtures/<name>, a tab-separated copy of a reference
// table: each line split into its cells, the header line first, comment lines
// ("#") left out. A fixture that cannot be read ends the test.
inline QList<QStringList> fixtureLines(const QString &name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("fixtures/") + name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read the fixture %s", qPrintable(name));
    QList<QStringList> lines;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        if (!line.startsWith(QLatin1Char('#')))
            lines.append(line.split(QLatin1Char('\t')));
    }
    return lines;
}

// The day the tests take as today: a hazard label that applies from a coming
// date is pictured and checked as it reads on this day.
inline const QDate kTestToday(2026, 12, 13);

inline void setUpApplication()
{
    app::setUpApplication(*qApp);
    forms::setToday(kTestToday);
#if defined(Q_OS_WIN)
    // The tests of the Windows build run under Wine, which has no Arial and no
    // Times New Roman: the Liberation fonts of the same metrics stand in.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
#endif
}

// Starts the program and goes past the splash, as a user pressing a key.
inline forms::MainForm *startToMainWindow()
{
    app::startUp();
    QTest::keyClick(app::windows().frmSplash, Qt::Key_Space);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return app::windows().mainForm;
}

inline void closeEverything()
{
    app::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// For the cleanup() of every window test, after it has closed what the test
// opened the ordinary way: nothing is left on the screen but the main window
// (no second secondary window, no splash, no open menu), and no secondary
// window is still loaded behind a hidden face.
inline void verifyNoStrayWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList stray;
    const QWidget *main = app::windows().mainForm.get();
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != main)
            stray << QStringLiteral("%1 (%2, visible)")
                         .arg(w->objectName(), QLatin1String(w->metaObject()->className()));
    }
    for (const forms::FormWindow *w : app::windows().secondary) {
        if (w && w->isLoaded() && !w->isVisible())
            stray << QStringLiteral("%1 (loaded, hidden)").arg(w->objectName());
    }
    QVERIFY2(stray.isEmpty(),
        qPrintable(QStringLiteral("left open after the test: ") + stray.join(QStringLiteral(", "))));
}

// Opens a window as a user does (drive::openAsUser); a path that does not
// exist fails the test with a message naming it, and gives nullptr.
inline forms::FormWindow *openAsUser(app::Window window, std::string_view elementButton = "h")
{
    const drive::Opened opened = drive::openAsUser(window, elementButton);
    if (!opened.fault.isEmpty())
        QTest::qFail(qPrintable(opened.fault), __FILE__, __LINE__);
    return opened.window;
}

// Chooses a menu command of the main window by its objectName; returns the
// window it opened. A command that does not exist fails the test, naming it.
inline forms::FormWindow *openByMenu(forms::MainForm *main, const char *action)
{
    auto *command = main->findChild<QAction *>(QString::fromLatin1(action));
    if (!command) {
        QTest::qFail(
            qPrintable(
                QStringLiteral("the main window has no menu command \"%1\"").arg(QLatin1String(action))),
            __FILE__, __LINE__);
        return nullptr;
    }
    command->trigger();
    return app::openSecondaryWindow();
}

// The close button of a window: the control its table marks Close.
inline QPushButton *closeButtonOf(const forms::FormWindow *window)
{
    const forms::Control *row = forms::closeControl(window->description().controls);
    return row ? qobject_cast<QPushButton *>(forms::findControl(window, row->name, row->index)) : nullptr;
}

// Closes whatever secondary window is open through its close button's path.
inline void unloadOpenWindow()
{
    if (auto *w = app::openSecondaryWindow())
        w->unload(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QString labelText(const QWidget *window, const char *name, int index = -1)
{
    const auto *label = control<QLabel>(window, name, index);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

inline void clickButton(const QWidget *window, const char *name, int index = -1)
{
    auto *button = control<QPushButton>(window, name, index);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Selects the first entry of a list with this text, as a click would.
inline bool selectEntry(QListWidget *list, const QString &text)
{
    const auto items = list->findItems(text, Qt::MatchExactly);
    if (items.isEmpty())
        return false;
    list->scrollToItem(items.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
    return list->selectedItems().value(0) == items.front();
}

// The next widget that Tab moves to.
inline QWidget *nextTabStop(QWidget *from)
{
    QWidget *w = from->nextInFocusChain();
    while (w != from && (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(from->window())))
        w = w->nextInFocusChain();
    return w;
}

// Why a caption is not clear of the value to its right, or nothing: the
// caption must show its whole text and end at least `gap` pixels before the
// value label starts, and so must the ink drawn in `shot`, a grab of `window`.
inline QString captionCrowdsValue(
    const QWidget *window, const QImage &shot, const QLabel *caption, const QLabel *value, int gap = 4)
{
    QString visible = caption->text();
    while (visible.endsWith(QLatin1Char(' ')))
        visible.chop(1);
    const QRect c(caption->mapTo(window, QPoint(0, 0)), caption->size());
    const QRect v(value->mapTo(window, QPoint(0, 0)), value->size());
    const QString name = caption->text() + QLatin1Char('|') + value->text();
    if (caption->fontMetrics().horizontalAdvance(visible) > c.width())
        return name + QStringLiteral(": caption cut off at %1 px").arg(c.width());
    if (c.right() + gap >= v.left())
        return name + QStringLiteral(": caption ends at %1, value starts at %2").arg(c.right()).arg(v.left());
    // The ink, in device pixels: the caption's last dark column, the value's first.
    const qreal dpr = shot.devicePixelRatio();
    const auto dark = [&](int x, const QRect &r) {
        for (int y = qRound(r.top() * dpr); y < qRound((r.bottom() + 1) * dpr); ++y)
            if (qGray(shot.pixel(x, y)) < 128)
                return true;
        return false;
    };
    int captionInk = qRound((c.right() + 1) * dpr) - 1;
    while (captionInk >= qRound(c.left() * dpr) && !dark(captionInk, c))
        --captionInk;
    int valueInk = qRound(v.left() * dpr);
    const int valueEnd = std::min(qRound((v.right() + 1) * dpr), shot.width());
    while (valueInk < valueEnd && !dark(valueInk, v))
        ++valueInk;
    if (valueInk < valueEnd && valueInk - captionInk - 1 < gap * dpr)
        return name + QStringLiteral(": %1 device pixels of visible gap").arg(valueInk - captionInk - 1);
    return {};
}

inline QStringList entries(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace kemora::test
