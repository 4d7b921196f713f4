// Random input against the whole program, the way an impatient user would
// hammer it: clicks anywhere in the active window, keys (letters, digits, Tab,
// Enter, Esc, arrows, Alt with access keys), list choices by mouse and by
// keyboard, menu commands, text typed and pasted into the text boxes (control
// characters, lone surrogates, up to 10 MB), copies. Every input goes through
// the window system layer, so Qt's modal blocking applies as it does for a user.
//
// After every step the window rule must hold: at most one secondary window is
// open, it is modal over the main window, and the main window takes no input
// while it is. Read-only boxes must keep their text, and what "&Kopieren" puts
// on the clipboard must be what the window shows.
//
// KEMORA_MONKEY_EVENTS sets the number of steps (default 2000), spread over the
// input mixes below; KEMORA_MONKEY_SEED a number or "random". The seed is
// printed, and a failure names the seed, the step and the steps before it;
// KEMORA_MONKEY_TRACE=1 prints every step as it is taken.
#include "test_support.h"

#include "forms/Ele.h"
#include "forms/lexikon.h"
#include "forms/verbauswahl.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <vector>

using namespace kemora;
using namespace kemora::test;

namespace {

// What one step does.
enum class Step {
    Click, // left, right or double click at a random point of the active window
    Hover, // a mouse move without buttons
    Key, // a letter, digit or punctuation key, some with Shift or Ctrl
    Navigate, // Tab, Backtab, Enter, Esc, arrows, Home, End, page keys, Space
    AccessKey, // Alt with an access key of the active window, or any letter
    ListByMouse, // a click on an entry of a list box
    ListByKeyboard, // arrows, page keys and letters in a list box
    MenuCommand, // a command of the main menu, by mouse, keyboard or action
    Element, // an element button of the periodic table
    Type, // text typed into a text box
    Paste, // text put on the clipboard and pasted into a text box
    Copy, // Ctrl+A/Ctrl+C in a box, or the window's "&Kopieren"
    Close, // the window's close button, close box, Esc or access key
    ProbeMain, // input to the main window while a secondary window is open
    Count
};

constexpr std::array<const char *, int(Step::Count)> kStepNames
    = {"click", "hover", "key", "navigate", "access key", "list by mouse", "list by keyboard", "menu command",
        "element", "type", "paste", "copy", "close", "probe main window"};

using Weights = std::array<int, int(Step::Count)>;

// The secondary windows, as the program's catalogue describes them.
const app::WindowEntry *caseFor(const QString &objectName)
{
    for (const app::WindowEntry &e : app::catalogue()) {
        if (objectName == forms::qs(e.description.objectName))
            return &e;
    }
    return nullptr;
}

// The text boxes that show data and take no input: the read-only ones.
bool showsDataOnly(const QWidget *box)
{
    const app::WindowEntry *e = caseFor(box->window()->objectName());
    if (!e)
        return false;
    for (const forms::Control &c : e->description.controls) {
        if (c.kind == forms::Kind::TextBox && (c.flags & forms::ReadOnly)
            && box->objectName() == forms::qs(c.name))
            return true;
    }
    return false;
}

// Counts the main window's requests to open a window.
struct RequestCounter {
    qsizetype n = 0;
    qsizetype count() const { return n; }
};

constexpr qsizetype kMaxPaste = qsizetype {10} * 1024 * 1024;
constexpr int kLongPaste = 256 * 1024;

// Qt's offscreen platform says so for every raise(); nothing to learn from it.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}

quint64 seedFromEnvironment()
{
    const QByteArray value = qgetenv("KEMORA_MONKEY_SEED");
    if (value == "random")
        return QRandomGenerator::system()->generate64();
    bool ok = false;
    const quint64 seed = value.toULongLong(&ok);
    return ok ? seed : 20240611;
}

int eventsFromEnvironment()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("KEMORA_MONKEY_EVENTS", &ok);
    return ok && events > 0 ? events : 2000;
}

class Monkey {
public:
    explicit Monkey(quint64 seed)
        : seed_(seed)
        , rng_(seed)
    {
    }

    forms::MainForm *main() const { return app::windows().mainForm.get(); }

    // ---- random choices ----
    int below(int n) { return n <= 1 ? 0 : int(rng_() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class C> auto &pick(C &container) { return container[below(int(std::size(container)))]; }

    Step pickStep(const Weights &weights)
    {
        int total = 0;
        for (int w : weights)
            total += w;
        int r = below(total);
        for (int i = 0; i < int(Step::Count); ++i) {
            if (r < weights[i])
                return Step(i);
            r -= weights[i];
        }
        return Step::Click;
    }

    // ---- the log of recent steps, for the failure message ----
    void note(const QString &what)
    {
        log_.push_back(QStringLiteral("#%1 %2").arg(step_).arg(what));
        if (trace_)
            std::fprintf(stderr, "%s\n", qPrintable(log_.back()));
        if (log_.size() > 25)
            log_.pop_front();
    }
    QString history() const
    {
        QStringList lines(log_.begin(), log_.end());
        return lines.join(QLatin1Char('\n'));
    }
    QString failure(const QString &problem) const
    {
        return QStringLiteral("%1\nat step %2 of this row (KEMORA_MONKEY_SEED=%3); the steps before it:\n%4")
            .arg(problem)
            .arg(step_)
            .arg(seed_)
            .arg(history());
    }

    // ---- the windows ----
    forms::FormWindow *secondary() const { return app::openSecondaryWindow(); }

    // Where input goes now: the modal window if one is up, else the main window.
    QWidget *activeWindow() const
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        return main();
    }

    static QWindow *handle(QWidget *window) { return window ? window->windowHandle() : nullptr; }

    static QPoint inWindow(const QWidget *widget, QPoint pos) { return widget->mapTo(widget->window(), pos); }

    // Some context menus (a scroll bar's) run a loop of their own until they
    // close. Before each input, leave a note for such a loop: it gets the
    // popups handled as between steps. Outside such a loop the note does nothing.
    void guardNestedLoops()
    {
        QTimer::singleShot(0, qApp, [this] {
            if (QThread::currentThread()->loopLevel() > 0 && QApplication::activePopupWidget()) {
                note(QStringLiteral("(a menu runs its own loop)"));
                resolvePopups();
            }
        });
    }

    void click(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers mods = {}, bool twice = false)
    {
        QWindow *w = handle(widget->window());
        if (!w)
            return;
        guardNestedLoops();
        if (twice)
            QTest::mouseDClick(w, button, mods, inWindow(widget, pos));
        else
            QTest::mouseClick(w, button, mods, inWindow(widget, pos));
    }

    // A key with its modifiers, pressed and released. A key may close its
    // window on the way (Space on a close button acts on release), so every
    // release after it is sent only while the window is still there.
    void key(QWidget *window, Qt::Key code, const QString &text = {}, Qt::KeyboardModifiers mods = {})
    {
        const QPointer<QWindow> w = handle(window);
        if (!w)
            return;
        guardNestedLoops();
        QTest::sendKeyEvent(QTest::Press, w, code, text, mods);
        if (!w)
            return;
        QTest::simulateEvent(w, false, code, mods, text, false);
        struct Modifier {
            Qt::KeyboardModifier flag;
            Qt::Key key;
        };
        static constexpr Modifier modifiers[]
            = {{Qt::MetaModifier, Qt::Key_Meta}, {Qt::AltModifier, Qt::Key_Alt},
                {Qt::ControlModifier, Qt::Key_Control}, {Qt::ShiftModifier, Qt::Key_Shift}};
        Qt::KeyboardModifiers held = mods;
        for (const Modifier &m : modifiers) {
            if (!(mods & m.flag))
                continue;
            if (!w)
                return;
            held &= ~m.flag;
            QTest::simulateEvent(w, false, m.key, held, QString(), false);
        }
    }

    template <class T> QList<T *> visibleChildren(const QWidget *window) const
    {
        QList<T *> out;
        if (!window)
            return out;
        for (T *child : window->findChildren<T *>()) {
            if (child->isVisible() && child->window() == window)
                out << child;
        }
        return out;
    }

    // ---- text ----
    QChar randomChar()
    {
        static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0"
                                                       "123456789 .,;:-_+*/()[]{}<>=?!\"'#%&$@|~^`\\"
                                                       "äöüÄÖÜß°µ²³€→⇔₂₃⁺⁻αβγΔΩ");
        switch (below(20)) {
        case 0:
            return QChar(char16_t(below(32))); // C0 controls, NUL included
        case 1:
            return QChar(char16_t(0xD800 + below(0x800))); // a lone surrogate half
        case 2: {
            static const char16_t odd[] = {0x7f, 0x85, 0xa0, 0xad, 0x200b, 0x200e, 0x200f, 0x202e, 0x2028,
                0x2029, 0xfeff, 0xfffd, 0xfffe, 0xffff, 0x0301, 0x05d0, 0x0627, 0x0e01, 0x4e2d, 0x1100};
            return QChar(pick(odd));
        }
        case 3:
            return QLatin1Char('\n');
        default:
            return alphabet.at(below(int(alphabet.size())));
        }
    }

    QString randomText(qsizetype length, bool printableOnly = false)
    {
        QString text;
        text.reserve(length);
        while (text.size() < length) {
            if (printableOnly) {
                static const QString plain = QStringLiteral("abcdefghijklmnopqrstuvwxyzÄÖÜäöüß0123456789 ");
                text += plain.at(below(int(plain.size())));
            } else if (below(40) == 0 && length - text.size() >= 2) {
                text += QString::fromUtf16(u"\U0001F9EA"); // a paired surrogate: test tube
            } else {
                text += randomChar();
            }
        }
        text.truncate(length);
        return text;
    }

    // Mostly short, sometimes long, rarely huge. A big text is a random piece
    // repeated, with a line break now and then, and one long line sometimes.
    QString pasteText(qsizetype length)
    {
        if (length <= 4096)
            return randomText(length);
        QString piece = randomText(4096);
        if (!chance(20)) {
            for (qsizetype i = 60 + below(40); i < piece.size(); i += 60 + below(40))
                piece[i] = QLatin1Char('\n');
        }
        QString text;
        text.reserve(length);
        while (text.size() < length)
            text += piece;
        text.truncate(length);
        return text;
    }

    qsizetype pasteLength()
    {
        const int r = below(1000);
        if (r < 900)
            return below(4097);
        if (r < 995)
            return 4096 + below(kLongPaste);
        return kLongPaste + below(int(kMaxPaste - kLongPaste) + 1);
    }

    // ---- keeping the state sane between steps ----

    // A popup (a menu or a context menu) grabs all input until it goes. Leave
    // it by keyboard or mouse, choosing items on the way, but never "beenden".
    void resolvePopups()
    {
        for (int round = 0; round < 30; ++round) {
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup)
                return;
            auto *menu = qobject_cast<QMenu *>(popup);
            const QAction *active = menu ? menu->activeAction() : nullptr;
            const bool safe = active && active->objectName() != QLatin1String("mnuend");
            const int r = below(10);
            if (r < 3 && safe) {
                note(QStringLiteral("popup: Enter on %1").arg(active->text()));
                key(popup, Qt::Key_Return, QStringLiteral("\r"));
            } else if (r < 6) {
                static const Qt::Key arrows[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left};
                const Qt::Key k = pick(arrows);
                note(QStringLiteral("popup: key %1").arg(QKeySequence(k).toString()));
                key(popup, k);
            } else if (r < 8 && menu) {
                QList<QAction *> choices;
                for (QAction *a : menu->actions()) {
                    if (!a->isSeparator() && a->isVisible() && a->objectName() != QLatin1String("mnuend"))
                        choices << a;
                }
                if (choices.isEmpty())
                    continue;
                QAction *a = pick(choices);
                note(QStringLiteral("popup: click %1").arg(a->text()));
                click(popup, menu->actionGeometry(a).center());
            } else {
                note(QStringLiteral("popup: Esc"));
                key(popup, Qt::Key_Escape, QStringLiteral("\x1b"));
            }
            settleEvents();
        }
        while (QWidget *popup = QApplication::activePopupWidget()) {
            note(QStringLiteral("popup: closed by hand"));
            popup->close();
        }
    }

    // An access key presses its button and clicks it a moment later, from a
    // timer; wait for that click so that every step ends where it began.
    static bool buttonHeldDown()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            for (const QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
                if (b->isDown() && b->isVisible())
                    return true;
            }
        }
        return false;
    }

    static void settleEvents()
    {
        QCoreApplication::processEvents();
        for (int i = 0; i < 50 && buttonHeldDown(); ++i) {
            QTimer::singleShot(200, qApp, [] {}); // never wait for nothing
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void settle()
    {
        settleEvents();
        resolvePopups();
        settleEvents();
        // There is no window manager here to hand the focus back to the main
        // window when a secondary window goes; do what it would do.
        if (!QApplication::activeWindow()) {
            activeWindow()->activateWindow();
            settleEvents();
        }
        forms::FormWindow *w = secondary();
        if (w && w != lastOpen_)
            ++opened_[w->objectName()];
        lastOpen_ = w;
    }

    // The window rule, and the state every window must be in. Empty if all is well.
    QString checkRule() const
    {
        const forms::MainForm *mainForm = main();
        if (!mainForm || !mainForm->isVisible())
            return QStringLiteral("the main window is gone");
        if (QApplication::activePopupWidget())
            return QStringLiteral("a popup stayed open");
        QList<const forms::FormWindow *> open;
        for (const QWidget *w : QApplication::topLevelWidgets()) {
            const auto *form = qobject_cast<const forms::FormWindow *>(w);
            if (form && form->isVisible())
                open << form;
            if (form && form->isLoaded() != form->isVisible())
                return QStringLiteral("%1 is %2 but %3")
                    .arg(form->objectName(), form->isLoaded() ? "loaded" : "unloaded",
                        form->isVisible() ? "visible" : "hidden");
        }
        if (open.size() > 1) {
            QStringList names;
            for (const auto *w : open)
                names << w->objectName();
            return QStringLiteral("%1 secondary windows open: %2").arg(open.size()).arg(names.join(", "));
        }
        if (open.isEmpty()) {
            if (QApplication::activeModalWidget())
                return QStringLiteral("a modal window without a secondary window: %1")
                    .arg(QApplication::activeModalWidget()->objectName());
            if (app::openSecondaryWindow())
                return QStringLiteral("the program thinks %1 is open")
                    .arg(app::openSecondaryWindow()->objectName());
            return {};
        }
        const forms::FormWindow *w = open.front();
        if (app::openSecondaryWindow() != w)
            return QStringLiteral("%1 is open but the program does not know it").arg(w->objectName());
        if (!w->isModal() || w->windowModality() != Qt::ApplicationModal)
            return QStringLiteral("%1 is not application modal").arg(w->objectName());
        if (w->parentWidget() != mainForm)
            return QStringLiteral("%1 does not belong to the main window").arg(w->objectName());
        if (QApplication::activeModalWidget() != w)
            return QStringLiteral("%1 is not the active modal window").arg(w->objectName());
        if (!w->windowHandle() || w->windowHandle()->transientParent() != mainForm->windowHandle())
            return QStringLiteral("%1 does not stand over the main window").arg(w->objectName());
        return {};
    }

    // ---- the steps ----

    void doClick(QWidget *window)
    {
        const QPoint pos(below(window->width()), below(window->height()));
        const int r = below(10);
        if (r < 6) {
            note(QStringLiteral("click %1 at (%2,%3)").arg(window->objectName()).arg(pos.x()).arg(pos.y()));
            click(window, pos);
        } else if (r < 8) {
            note(QStringLiteral("double click %1 at (%2,%3)")
                     .arg(window->objectName())
                     .arg(pos.x())
                     .arg(pos.y()));
            click(window, pos, Qt::LeftButton, {}, true);
        } else if (r < 9) {
            note(QStringLiteral("right click %1 at (%2,%3)")
                     .arg(window->objectName())
                     .arg(pos.x())
                     .arg(pos.y()));
            click(window, pos, Qt::RightButton);
        } else {
            note(QStringLiteral("shift click %1 at (%2,%3)")
                     .arg(window->objectName())
                     .arg(pos.x())
                     .arg(pos.y()));
            click(window, pos, Qt::LeftButton, Qt::ShiftModifier);
        }
    }

    void doHover(QWidget *window)
    {
        const QPoint pos(below(window->width()), below(window->height()));
        note(QStringLiteral("hover %1 at (%2,%3)").arg(window->objectName()).arg(pos.x()).arg(pos.y()));
        QTest::mouseMove(handle(window), pos);
    }

    void doKey(QWidget *window)
    {
        static const QString keys = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789.,-+ ");
        const QChar c = keys.at(below(int(keys.size())));
        Qt::KeyboardModifiers mods;
        QString text(c);
        const int r = below(10);
        if (r == 0 && c.isLetter()) {
            mods = Qt::ControlModifier;
            text = QString(QChar(char16_t(c.unicode() - u'a' + 1)));
        } else if (r < 3) {
            mods = Qt::ShiftModifier;
            text = c.toUpper();
        }
        const Qt::Key code = c.isLetterOrNumber()
            ? Qt::Key(c.toUpper().unicode())
            : (c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key(c.unicode()));
        note(QStringLiteral("key %1 in %2")
                 .arg(QKeySequence(int(code) | int(mods)).toString(), window->objectName()));
        key(window, code, text, mods);
    }

    void doNavigate(QWidget *window)
    {
        struct K {
            Qt::Key code;
            const char *text;
            Qt::KeyboardModifiers mods;
        };
        static const K keys[] = {
            {Qt::Key_Tab, "\t", {}},
            {Qt::Key_Backtab, "", Qt::ShiftModifier},
            {Qt::Key_Return, "\r", {}},
            {Qt::Key_Enter, "\r", Qt::KeypadModifier},
            {Qt::Key_Escape, "\x1b", {}},
            {Qt::Key_Left, "", {}},
            {Qt::Key_Right, "", {}},
            {Qt::Key_Up, "", {}},
            {Qt::Key_Down, "", {}},
            {Qt::Key_Home, "", {}},
            {Qt::Key_End, "", {}},
            {Qt::Key_PageUp, "", {}},
            {Qt::Key_PageDown, "", {}},
            {Qt::Key_Space, " ", {}},
            {Qt::Key_Down, "", Qt::ShiftModifier},
            {Qt::Key_End, "", Qt::ControlModifier},
            {Qt::Key_Delete, "\x7f", {}},
            {Qt::Key_Backspace, "\b", {}},
            {Qt::Key_Alt, "", {}},
            {Qt::Key_F10, "", {}},
        };
        const K &k = pick(keys);
        note(QStringLiteral("key %1 in %2")
                 .arg(QKeySequence(int(k.code) | int(k.mods)).toString(), window->objectName()));
        key(window, k.code, QString::fromLatin1(k.text), k.mods);
    }

    void doAccessKey(QWidget *window)
    {
        QList<QChar> letters;
        auto collect = [&](const QString &caption) {
            for (qsizetype i = caption.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < caption.size();
                 i = caption.indexOf(QLatin1Char('&'), i + 2)) {
                if (caption.at(i + 1).isLetterOrNumber())
                    letters << caption.at(i + 1).toLower();
            }
        };
        for (const QPushButton *b : visibleChildren<QPushButton>(window))
            collect(b->text());
        if (auto *bar = window->findChild<QMenuBar *>()) {
            for (const QAction *a : bar->actions())
                collect(a->text());
        }
        QChar c = letters.isEmpty() || chance(25) ? QChar(char16_t(u'a' + below(26))) : pick(letters);
        note(QStringLiteral("Alt+%1 in %2").arg(c, window->objectName()));
        key(window, Qt::Key(c.toUpper().unicode()), QString(c), Qt::AltModifier);
    }

    QListWidget *someList(QWidget *window)
    {
        const auto lists = visibleChildren<QListWidget>(window);
        return lists.isEmpty() ? nullptr : lists.at(below(int(lists.size())));
    }

    // Returns a problem, or empty.
    QString doListByMouse(QWidget *window)
    {
        QListWidget *list = someList(window);
        if (!list || list->count() == 0) {
            doClick(window);
            return {};
        }
        const int row = below(list->count());
        QListWidgetItem *item = list->item(row);
        list->scrollToItem(item);
        const QRect rect = list->visualItemRect(item);
        const QPoint pos = list->viewport()->mapTo(list, rect.center());
        const bool plain = chance(85);
        note(QStringLiteral("%1 entry %2 \"%3\" of %4.%5")
                 .arg(plain ? "click" : "ctrl+click")
                 .arg(row)
                 .arg(item->text().left(30), window->objectName(), list->objectName()));
        const QPointer<QListWidget> guard(list);
        click(list, pos, Qt::LeftButton, plain ? Qt::NoModifier : Qt::ControlModifier);
        settleEvents();
        // The glossary shows the term that was chosen.
        if (plain && guard && window->objectName() == QLatin1String("lexikon")
            && list->selectedItems().value(0) == item) {
            const QString headline = labelText(window, "lbl_headline");
            if (headline != item->text())
                return QStringLiteral("lexikon shows \"%1\" for the chosen \"%2\"")
                    .arg(headline, item->text());
        }
        return {};
    }

    void doListByKeyboard(QWidget *window)
    {
        const QPointer<QListWidget> list = someList(window);
        const QPointer<QWidget> alive(window);
        if (!list) {
            doNavigate(window);
            return;
        }
        if (!list->hasFocus() && list->count() > 0) {
            // A user clicks into the list to give it the focus.
            QListWidgetItem *item = list->item(below(list->count()));
            list->scrollToItem(item);
            note(QStringLiteral("click into %1.%2").arg(window->objectName(), list->objectName()));
            click(list, list->viewport()->mapTo(list, list->visualItemRect(item).center()));
            settleEvents();
        }
        static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp,
            Qt::Key_Home, Qt::Key_End, Qt::Key_Space};
        const int presses = 1 + below(5);
        for (int i = 0; i < presses && alive && list && list->isVisible(); ++i) {
            if (chance(30)) {
                const QChar c(char16_t(u'a' + below(26)));
                note(QStringLiteral("type %1 in %2").arg(c, list->objectName()));
                key(window, Qt::Key(c.toUpper().unicode()), QString(c));
            } else {
                const Qt::Key k = pick(keys);
                note(QStringLiteral("key %1 in %2").arg(QKeySequence(k).toString(), list->objectName()));
                key(window, k, k == Qt::Key_Space ? QStringLiteral(" ") : QString());
            }
        }
    }

    QAction *menuAction(const char *name) const
    {
        return main()->findChild<QAction *>(QString::fromLatin1(name));
    }

    void doMenuCommand()
    {
        // Every command of the main menu's table that opens a window.
        static const std::vector<std::string> commands = [] {
            std::vector<std::string> names;
            for (const forms::MenuItem &item : forms::MainForm::menu()) {
                if (item.kind == forms::MenuKind::Open)
                    names.emplace_back(item.name);
            }
            return names;
        }();
        QAction *action = menuAction(pick(commands).c_str());
        QMenuBar *bar = main()->menuBar();
        const int how = below(3);
        if (how == 0 || secondary()) {
            // With a window open no user can reach the menu; the program's own
            // rule must still refuse a second window.
            note(QStringLiteral("trigger %1").arg(action->objectName()));
            action->trigger();
            return;
        }
        // Through the menu bar: the path of menus down to the command.
        QList<QAction *> path {action};
        for (QObject *o = action->parent(); auto *menu = qobject_cast<QMenu *>(o); o = o->parent())
            path.prepend(menu->menuAction());
        if (how == 1) {
            note(QStringLiteral("menu by mouse to %1").arg(action->objectName()));
            click(bar, bar->actionGeometry(path.front()).center());
            for (qsizetype i = 1; i < path.size(); ++i) {
                settleEvents();
                auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!popup)
                    return;
                click(popup, popup->actionGeometry(path.at(i)).center());
            }
            return;
        }
        // By keyboard: Alt with the title's access key, then arrows and Enter.
        const QString title = path.front()->text();
        const qsizetype amp = title.indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= title.size()) {
            note(QStringLiteral("trigger %1").arg(action->objectName()));
            action->trigger();
            return;
        }
        const QChar c = title.at(amp + 1).toLower();
        note(QStringLiteral("menu by keyboard, Alt+%1 to %2").arg(c).arg(action->objectName()));
        key(main(), Qt::Key(c.toUpper().unicode()), QString(c), Qt::AltModifier);
        for (qsizetype i = 1; i < path.size(); ++i) {
            settleEvents();
            auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!popup)
                return;
            for (int guard = 0; guard < 10 && popup->activeAction() != path.at(i); ++guard)
                key(popup, Qt::Key_Down);
            key(popup, Qt::Key_Return, QStringLiteral("\r"));
        }
    }

    QString doElement()
    {
        const auto buttons = main()->findChildren<QPushButton *>();
        QList<QPushButton *> elements;
        for (QPushButton *b : buttons) {
            if (b->property("atomicNumber").isValid())
                elements << b;
        }
        QPushButton *button = pick(elements);
        const bool wasOpen = secondary() != nullptr;
        if (chance(80) || wasOpen) {
            note(QStringLiteral("click element %1").arg(button->objectName()));
            click(button, button->rect().center());
        } else {
            note(QStringLiteral("Space on element %1").arg(button->objectName()));
            button->setFocus(Qt::TabFocusReason);
            key(main(), Qt::Key_Space, QStringLiteral(" "));
        }
        settleEvents();
        if (!wasOpen && (!secondary() || secondary()->objectName() != QLatin1String("Ele")))
            return QStringLiteral("element %1 opened no element window").arg(button->objectName());
        return {};
    }

    QPlainTextEdit *someBox(QWidget *window, bool preferEditable)
    {
        const auto boxes = visibleChildren<QPlainTextEdit>(window);
        QList<QPlainTextEdit *> editable;
        for (QPlainTextEdit *b : boxes) {
            if (!b->isReadOnly())
                editable << b;
        }
        if (preferEditable && !editable.isEmpty() && chance(80))
            return pick(editable);
        return boxes.isEmpty() ? nullptr : boxes.at(below(int(boxes.size())));
    }

    void focusBox(QPlainTextEdit *box)
    {
        const QPoint pos(below(box->viewport()->width()), below(box->viewport()->height()));
        click(box, box->viewport()->mapTo(box, pos));
        settleEvents();
    }

    QString readOnlyKept(const QPointer<QPlainTextEdit> &box, const QString &before) const
    {
        if (box && box->isVisible() && showsDataOnly(box) && box->toPlainText() != before)
            return QStringLiteral("the read-only box %1.%2 changed")
                .arg(box->window()->objectName(), box->objectName());
        return {};
    }

    QString doType(QWidget *window)
    {
        QPointer<QPlainTextEdit> box = someBox(window, true);
        if (!box) {
            doKey(window);
            return {};
        }
        focusBox(box);
        if (!box)
            return {};
        const QString before = box->toPlainText();
        const QString text = randomText(1 + below(40));
        note(QStringLiteral("type %1 characters into %2.%3")
                 .arg(text.size())
                 .arg(window->objectName(), box->objectName()));
        for (qsizetype i = 0; i < text.size() && box && box->hasFocus(); ++i) {
            QString unit(text.at(i));
            if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                unit += text.at(++i);
            const QChar c = unit.at(0);
            const Qt::Key code = c.unicode() < 128 && c.isLetterOrNumber() ? Qt::Key(c.toUpper().unicode())
                : c == QLatin1Char('\n')                                   ? Qt::Key_Return
                                                                           : Qt::Key_unknown;
            key(window, code, unit);
        }
        return readOnlyKept(box, before);
    }

    QString doPaste(QWidget *window, qsizetype length)
    {
        QPointer<QPlainTextEdit> box = someBox(window, true);
        if (!box) {
            doKey(window);
            return {};
        }
        focusBox(box);
        if (!box || !box->hasFocus())
            return {};
        const bool printable = chance(30) && length < 100000;
        const QString text = printable ? randomText(length, true) : pasteText(length);
        QGuiApplication::clipboard()->setText(text);
        const QString before = box->toPlainText();
        note(QStringLiteral("paste %1 characters%2 into %3.%4")
                 .arg(length)
                 .arg(printable ? " of plain text" : "")
                 .arg(window->objectName(), box->objectName()));
        key(window, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        if (QString problem = readOnlyKept(box, before); !problem.isEmpty())
            return problem;
        if (printable && box && !box->isReadOnly() && !text.isEmpty() && !box->toPlainText().contains(text))
            return QStringLiteral("the pasted text is not in %1.%2")
                .arg(window->objectName(), box->objectName());
        return {};
    }

    // The largest paste, into the glossary's text box, which takes input.
    QString doHugePaste()
    {
        if (forms::FormWindow *w = secondary(); w && w->objectName() != QLatin1String("lexikon")) {
            note(QStringLiteral("close box of %1").arg(w->objectName()));
            w->close();
        }
        settle();
        if (!secondary()) {
            note(QStringLiteral("trigger mnueTexte"));
            menuAction("mnueTexte")->trigger();
            settle();
        }
        QWidget *window = secondary();
        auto *box = window ? control<QPlainTextEdit>(window, "Text") : nullptr;
        if (!box || box->isReadOnly())
            return QStringLiteral("no glossary text box to paste into");
        focusBox(box);
        const QString text = pasteText(kMaxPaste);
        QGuiApplication::clipboard()->setText(text);
        note(QStringLiteral("paste %1 characters into lexikon.Text").arg(text.size()));
        key(window, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        // Every character arrives; a line break may come in as a paragraph
        // end, and a CR LF pair as one.
        const qsizetype arriving = text.size() - text.count(QStringLiteral("\r\n"));
        if (box->document()->characterCount() <= arriving)
            return QStringLiteral("the glossary box holds %1 characters after pasting %2, of which %3 arrive")
                .arg(box->document()->characterCount())
                .arg(text.size())
                .arg(arriving);
        return {};
    }

    QString doCopy(QWidget *window)
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (chance(50)) {
            if (QPlainTextEdit *box = someBox(window, false)) {
                focusBox(box);
                note(QStringLiteral("Ctrl+A, Ctrl+C in %1.%2").arg(window->objectName(), box->objectName()));
                key(window, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
                key(window, Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
                return {};
            }
        }
        QPushButton *copy = nullptr;
        for (QPushButton *b : visibleChildren<QPushButton>(window)) {
            if (b->text() == QLatin1String("&Kopieren"))
                copy = b;
        }
        if (!copy) {
            doAccessKey(window);
            return {};
        }
        clipboard->setText(QStringLiteral("(vorher)"));
        if (chance(50)) {
            note(QStringLiteral("click Kopieren in %1").arg(window->objectName()));
            click(copy, copy->rect().center());
        } else {
            note(QStringLiteral("Alt+K in %1").arg(window->objectName()));
            key(window, Qt::Key_K, QStringLiteral("k"), Qt::AltModifier);
        }
        settleEvents();
        if (secondary() != window)
            return {};
        // What the clipboard must hold, taken from what the window shows, not
        // from the window's own idea of it: the glossary's box as it stands;
        // every value shown on a panel and its description.
        const QString copied = clipboard->text();
        if (qobject_cast<forms::LexikonForm *>(window)) {
            // An empty box leaves what the clipboard held.
            QString text = control<QPlainTextEdit>(window, "Text")->toPlainText();
            if (text.isEmpty())
                text = QStringLiteral("(vorher)");
            if (copied != text)
                return QStringLiteral("Kopieren in lexikon put %1 characters on the clipboard instead of %2")
                    .arg(copied.size())
                    .arg(text.size());
            return {};
        }
        static const char *const eleValues[] = {"elename", "smbo_lbl", "ordzahl_lbl", "elek_lbl", "atom",
            "dicht_lbl", "schmelz_lbl", "sied_lbl", "lbl_elekkonv", "Text"};
        static const char *const compoundValues[] = {"name_verb", "aggre", "dichte", "formel", "fsbe",
            "molar", "sbe", "schmelz", "se", "Sied", "Textfeld"};
        const bool ele = qobject_cast<forms::EleForm *>(window);
        if (!ele && !qobject_cast<forms::Verbauswahl *>(window))
            return {};
        QStringList shown;
        for (const char *name : ele ? std::span<const char *const>(eleValues) : compoundValues) {
            const auto *box = control<QPlainTextEdit>(window, name);
            const QString text = box ? box->toPlainText() : labelText(window, name);
            if (!text.trimmed().isEmpty())
                shown << text;
        }
        // A compound window with nothing chosen has nothing to copy.
        if (shown.isEmpty()) {
            if (copied != QLatin1String("(vorher)"))
                return QStringLiteral("Kopieren in %1 with nothing shown changed the clipboard to \"%2\"")
                    .arg(window->objectName(), copied.left(80));
            return {};
        }
        for (const QString &text : shown) {
            if (!copied.contains(text))
                return QStringLiteral("Kopieren in %1 left \"%2\" off the clipboard")
                    .arg(window->objectName(), text.left(80));
        }
        return {};
    }

    QString doClose()
    {
        forms::FormWindow *w = secondary();
        if (!w) {
            doMenuCommand();
            return {};
        }
        const app::WindowEntry *c = caseFor(w->objectName());
        if (!c)
            return QStringLiteral("unknown window %1").arg(w->objectName());
        QPushButton *button = closeButtonOf(w);
        const int how = below(4);
        bool mustClose = true;
        if (how == 0 && button) {
            note(QStringLiteral("click %1 in %2").arg(button->objectName(), w->objectName()));
            click(button, button->rect().center());
        } else if (how == 1 && button) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
            const QChar c0 = mnemonic.isEmpty() ? QChar() : QChar(char16_t(mnemonic[0].key())).toLower();
            if (c0.isNull()) {
                w->close();
            } else {
                note(QStringLiteral("Alt+%1 in %2").arg(c0).arg(w->objectName()));
                key(w, mnemonic[0].key(), QString(c0), Qt::AltModifier);
            }
            mustClose = false; // another button of the window may share the letter
        } else if (how == 2) {
            note(QStringLiteral("Esc in %1").arg(w->objectName()));
            key(w, Qt::Key_Escape, QStringLiteral("\x1b"));
            mustClose = false;
        } else {
            note(QStringLiteral("close box of %1").arg(w->objectName()));
            w->close();
        }
        settleEvents();
        if (mustClose && secondary())
            return QStringLiteral("%1 is still open after closing it").arg(secondary()->objectName());
        if (!secondary())
            closed_.insert(forms::qs(c->description.objectName));
        return {};
    }

    // Input to the main window while a secondary window is up must go nowhere.
    QString doProbeMain(RequestCounter &requests)
    {
        const QPointer<forms::FormWindow> w = secondary();
        if (!w)
            return {};
        const QString name = w->objectName();
        const qsizetype before = requests.count();
        QWidget *focusBefore = main()->focusWidget();
        // Sometimes with a context menu of the modal window open first: the
        // click that closes a popup must not reach a blocked window either.
        if (QPlainTextEdit *box = someBox(w, false); box && chance(30)) {
            note(QStringLiteral("context menu in %1.%2").arg(w->objectName(), box->objectName()));
            click(box, box->rect().center(), Qt::RightButton);
        }
        // The main window's own buttons; the secondary windows are its children too.
        QList<QPushButton *> buttons = visibleChildren<QPushButton>(main());
        QPushButton *target = pick(buttons);
        const int how = below(4);
        if (how == 0) {
            note(QStringLiteral("probe: click %1 on the main window").arg(target->objectName()));
            click(target, target->rect().center());
        } else if (how == 1) {
            note(QStringLiteral("probe: Space on the main window"));
            key(main(), Qt::Key_Space, QStringLiteral(" "));
        } else if (how == 2) {
            static const char mnemonics[] = {'t', 'v', 'a', 'f'};
            const char m = pick(mnemonics);
            note(QStringLiteral("probe: Alt+%1 on the main window").arg(QLatin1Char(m)));
            key(main(), Qt::Key(QChar::fromLatin1(m).toUpper().unicode()), QString(QLatin1Char(m)),
                Qt::AltModifier);
        } else {
            const QPoint pos(below(main()->width()), below(main()->height()));
            note(QStringLiteral("probe: click the main window at (%1,%2)").arg(pos.x()).arg(pos.y()));
            click(main(), pos);
        }
        settleEvents();
        resolvePopups();
        settleEvents();
        // A key is the active window's: its own access keys may close it.
        // A click on the main window must leave it as it was.
        const bool keyboard = how == 1 || how == 2;
        if (!keyboard && (!w || secondary() != w))
            return QStringLiteral("%1 closed through a click on the main window").arg(name);
        if (requests.count() != before)
            return QStringLiteral("the main window asked for a window while %1 was open").arg(name);
        // A key that closed the window (its own access key) gives the main
        // window's focus back to the element button that had it.
        const bool closedByKey = keyboard && (!w || secondary() != w);
        if (!closedByKey && main()->focusWidget() != focusBefore)
            return QStringLiteral("the focus moved in the main window while %1 was open").arg(name);
        if (target->isDown())
            return QStringLiteral("%1 of the main window is pressed while %2 is open")
                .arg(target->objectName(), name);
        return {};
    }

    QString doStep(Step s, RequestCounter &requests)
    {
        QWidget *window = activeWindow();
        switch (s) {
        case Step::Click:
            doClick(window);
            return {};
        case Step::Hover:
            doHover(window);
            return {};
        case Step::Key:
            doKey(window);
            return {};
        case Step::Navigate:
            doNavigate(window);
            return {};
        case Step::AccessKey:
            doAccessKey(window);
            return {};
        case Step::ListByMouse:
            return doListByMouse(window);
        case Step::ListByKeyboard:
            doListByKeyboard(window);
            return {};
        case Step::MenuCommand:
            doMenuCommand();
            return {};
        case Step::Element:
            return doElement();
        case Step::Type:
            return doType(window);
        case Step::Paste:
            return doPaste(window, pasteLength());
        case Step::Copy:
            return doCopy(window);
        case Step::Close:
            return doClose();
        case Step::ProbeMain:
            return doProbeMain(requests);
        case Step::Count:
            break;
        }
        return {};
    }

    int step_ = 0;
    QMap<QString, int> opened_;
    QSet<QString> closed_;
    std::array<int, int(Step::Count)> done_ {};
    QPointer<forms::FormWindow> lastOpen_;

private:
    // KEMORA_MONKEY_TRACE=1 prints every step as it goes, for a crash.
    const bool trace_ = qEnvironmentVariableIsSet("KEMORA_MONKEY_TRACE");
    quint64 seed_;
    std::mt19937_64 rng_;
    std::deque<QString> log_;
};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void monkey_data();
    void monkey();
    void everyWindowOpenedAndClosed();
    void cleanupTestCase();

private:
    quint64 seed_ = 0;
    int events_ = 0;
    int rows_ = 0;
    std::unique_ptr<Monkey> monkey_;
    RequestCounter requests_;
};

void TestMonkey::initTestCase()
{
    previousHandler = qInstallMessageHandler(quietHandler);
    setUpApplication();
    seed_ = seedFromEnvironment();
    events_ = eventsFromEnvironment();
    qInfo("monkey: seed %llu, %d steps (KEMORA_MONKEY_SEED, KEMORA_MONKEY_EVENTS)", seed_, events_);
    monkey_ = std::make_unique<Monkey>(seed_);
    Monkey &m = *monkey_;

    // The splash first: keys without a character and right clicks leave it up,
    // then a character or a left click on its picture goes on.
    app::startUp();
    forms::SplashForm *splash = app::windows().frmSplash.get();
    QVERIFY(splash);
    QCoreApplication::processEvents();
    const int noise = m.below(12);
    for (int i = 0; i < noise; ++i) {
        static const Qt::Key silent[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Left, Qt::Key_Down,
            Qt::Key_F1, Qt::Key_F5, Qt::Key_Home, Qt::Key_CapsLock};
        if (m.chance(60)) {
            const Qt::Key k = m.pick(silent);
            m.note(QStringLiteral("splash: key %1").arg(QKeySequence(k).toString()));
            m.key(splash, k);
        } else {
            const QPoint pos(m.below(splash->width()), m.below(splash->height()));
            m.note(QStringLiteral("splash: right click at (%1,%2)").arg(pos.x()).arg(pos.y()));
            m.click(splash, pos, Qt::RightButton);
        }
        Monkey::settleEvents();
        QVERIFY2(app::windows().frmSplash && !app::windows().mainForm,
            qPrintable(m.failure("the splash went on")));
    }
    if (m.chance(50)) {
        const QChar c(char16_t(u'a' + m.below(26)));
        m.note(QStringLiteral("splash: key %1").arg(c));
        m.key(splash, Qt::Key(c.toUpper().unicode()), QString(c));
    } else {
        auto *frame = control<QWidget>(splash, "Frame1");
        m.note(QStringLiteral("splash: click the picture"));
        m.click(frame, QPoint(frame->width() - 20, frame->height() - 10));
    }
    Monkey::settleEvents();
    QVERIFY2(!app::windows().frmSplash && m.main() && m.main()->isVisible(),
        qPrintable(m.failure("the splash did not go on")));
    requests_ = {};
    connect(m.main(), &forms::MainForm::commandChosen, this, [this] { ++requests_.n; });
    connect(m.main(), &forms::MainForm::elementChosen, this, [this] { ++requests_.n; });
}

void TestMonkey::monkey_data()
{
    QTest::addColumn<Weights>("weights");
    // click hover key navigate access list-mouse list-keys menu element type paste copy close probe
    QTest::newRow("mixed") << Weights {12, 3, 6, 8, 5, 8, 6, 6, 6, 6, 4, 5, 7, 6};
    QTest::newRow("mouse") << Weights {30, 6, 1, 2, 1, 12, 2, 6, 10, 1, 1, 4, 6, 6};
    QTest::newRow("keyboard") << Weights {3, 0, 18, 20, 10, 2, 12, 8, 3, 6, 2, 4, 6, 6};
    QTest::newRow("text") << Weights {6, 1, 6, 6, 3, 6, 3, 8, 2, 18, 12, 10, 5, 4};
    rows_ = 4;
}

void TestMonkey::monkey()
{
    QFETCH(Weights, weights);
    Monkey &m = *monkey_;
    QVERIFY(m.main());
    const int steps = std::max(1, events_ / rows_);
    const bool hugePaste = QByteArray(QTest::currentDataTag()) == "text";
    const int hugeAt = hugePaste ? m.below(steps) : -1;
    for (m.step_ = 0; m.step_ < steps; ++m.step_) {
        const Step s = m.step_ == hugeAt ? Step::Paste : m.pickStep(weights);
        const QString problem = m.step_ == hugeAt ? m.doHugePaste() : m.doStep(s, requests_);
        QVERIFY2(problem.isEmpty(), qPrintable(m.failure(problem)));
        m.settle();
        const QString broken = m.checkRule();
        QVERIFY2(broken.isEmpty(), qPrintable(m.failure(broken)));
        ++m.done_[int(s)];
    }
    QStringList opened;
    for (auto it = m.opened_.cbegin(); it != m.opened_.cend(); ++it)
        opened << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    QStringList done;
    for (int i = 0; i < int(Step::Count); ++i)
        done << QStringLiteral("%1 %2").arg(QLatin1String(kStepNames[i])).arg(m.done_[i]);
    qInfo("steps so far: %s", qPrintable(done.join(", ")));
    qInfo("windows opened so far: %s", qPrintable(opened.join(", ")));
}

void TestMonkey::everyWindowOpenedAndClosed()
{
    // A short run may miss a window: open and close what it did not.
    Monkey &m = *monkey_;
    for (const app::WindowEntry &c : app::catalogue()) {
        const QString name = forms::qs(c.description.objectName);
        if (m.opened_.contains(name) && m.closed_.contains(name))
            continue;
        if (forms::FormWindow *open = m.secondary())
            closeButtonOf(open)->click();
        m.settle();
        openAsUser(c.window, "he");
        m.settle();
        QVERIFY2(m.secondary() && m.secondary()->objectName() == name, qPrintable(name));
        QVERIFY2(m.checkRule().isEmpty(), qPrintable(m.checkRule()));
        QPushButton *close = closeButtonOf(m.secondary());
        m.click(close, close->rect().center());
        m.settle();
        QVERIFY2(!m.secondary(), qPrintable(name));
        QVERIFY2(m.checkRule().isEmpty(), qPrintable(m.checkRule()));
    }
}

void TestMonkey::cleanupTestCase()
{
    // "beenden" ends the program, so it can only be the last step; half of the
    // runs take it, by the keyboard as a user would.
    Monkey &m = *monkey_;
    if (m.main() && m.chance(50)) {
        if (forms::FormWindow *open = m.secondary())
            open->close();
        m.settle();
        m.key(m.main(), Qt::Key_A, QStringLiteral("a"), Qt::AltModifier);
        QCoreApplication::processEvents();
        if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            QCOMPARE(popup->activeAction()->objectName(), QStringLiteral("mnuend"));
            m.key(popup, Qt::Key_Return, QStringLiteral("\r"));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!app::windows().mainForm);
        for (const QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }
    requests_ = {};
    closeEverything();
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
