// Kemora's benchmarks, one command each; bench/run.sh runs them all and
// prints the table. Every figure is taken against something measured in the
// same run, so the machine's speed cancels out as far as it can.
//
//   kemora_bench startup [pairs]  process start to the splash's first paint,
//                                 against an empty Qt window, in alternating runs
//   kemora_bench memory [pairs]   resident set with the main window idle,
//                                 against the same empty window
//   kemora_bench latency [reps]   input to the first paint of the window it opens
//   kemora_bench cycles [count [window]]  open and close every secondary
//                                 window (or the one named) `count` times;
//                                 growth of live QObjects and of the RSS
//
// The start-up and memory runs start bench programs beside this one; latency
// and cycles drive the real windows in this process through the window system
// layer, as a user's input arrives.
#include "app/application.h"
#include "app/navigation.h"
#include "bench/bench_support.h"
#include "tests/open_window.h"

#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// posix_spawn hands this environment to each child, so it gets the same QT_QPA_PLATFORM and
// display as this process.
extern char **environ;

// Qt calls these hooks for every QObject made and destroyed (the table that
// debugging tools use); here they keep a count.
extern Q_DECL_IMPORT quintptr qtHookData[];

namespace {

using namespace kemora;
using namespace kemora::bench;

// ---- small statistics ----

double median(std::vector<double> v)
{
    // An empty series gives 0 rather than failing.
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    // Works on a copy, so the caller's order is kept. For example, {3, 1, 2} gives 2, and {4, 1,
    // 3, 2} gives (2 + 3) / 2 = 2.5.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double worst(const std::vector<double> &v)
{
    // An empty series counts as 0 ms.
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

const char *platformName()
{
    // Worked out once. The static string keeps the returned c_str() valid for every later row.
    static std::string name = [] {
        const QByteArray qpa = qgetenv("QT_QPA_PLATFORM");
        // With QT_QPA_PLATFORM unset or starting with "xcb", the label is "xcb, Xvfb". Any other
        // value, such as "offscreen", is shown as it stands.
        if (!qpa.isEmpty() && !qpa.startsWith("xcb"))
            return qpa.toStdString();
        return std::string("xcb, Xvfb");
    }();
    return name.c_str();
}

// One row of the result table.
void row(const char *what, const std::string &measured, const std::string &result, const char *goal, bool ok)
{
    // Prints one row of a Markdown-style table: what, platform, measured values, result, goal,
    // verdict.
    std::printf("| %s (%s) | %s | %s | %s | %s |\n", what, platformName(), measured.c_str(), result.c_str(),
        goal, ok ? "met" : "MISSED");
    std::fflush(stdout);
}

std::string format(const char *fmt, double a, double b = 0, double c = 0)
{
    char buffer[256];
    // Always passes three doubles, so fmt may use at most three conversions, all of them for
    // doubles. Arguments it does not use are ignored.
    std::snprintf(buffer, sizeof buffer, fmt, a, b, c);
    return buffer;
}

// ---- child processes ----

std::string besideMe(const char *program)
{
    char self[4096];
    // readlink does not terminate the path, so n is used as its length.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, std::size_t(n)) : std::string();
    // Keeps everything up to and including the last slash. If readlink failed, rfind gives npos,
    // npos + 1 wraps to 0, and only the bare program name is returned.
    dir = dir.substr(0, dir.rfind('/') + 1);
    return dir + program;
}

// What a child reported. started and painted share the CLOCK_MONOTONIC clock, so their difference
// is the child's whole start-up.
struct ChildResult {
    qint64 started = 0; // just before the process was created
    qint64 painted = 0; // its first paint, on the same clock
    long rssKiB = -1;
    bool ok = false;
    std::vector<std::pair<std::string, qint64>> stages; // name, moment
};

ChildResult runChild(const std::string &program, bool idle)
{
    ChildResult r;
    int out[2];
    if (pipe(out) != 0)
        return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout goes into the pipe, and the child drops the read end so only the parent
    // holds it.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string arg0 = program;
    std::string arg1 = "--idle";
    // Without --idle, the null in the second slot ends argv there.
    char *argv[] = {arg0.data(), idle ? arg1.data() : nullptr, nullptr};
    pid_t pid = 0;
    // Taken before posix_spawn, so process creation itself counts toward start-up.
    r.started = nowNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end, or the read loop below would never see end of file.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return r;
    }
    std::string text;
    char buffer[512];
    // Reads until the child's stdout closes, normally when it exits.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long painted = 0;
    // The offset 8 skips "painted ", and 4 skips "rss ". A missing line leaves painted at 0 and
    // rssKiB at -1.
    if (const auto at = text.find("painted "); at != std::string::npos)
        painted = std::atoll(text.c_str() + at + 8);
    if (const auto at = text.find("rss "); at != std::string::npos)
        r.rssKiB = std::atol(text.c_str() + at + 4);
    r.painted = painted;
    // Each "stage <ns> <name>" line is parsed. strtoll stops at the space after the number, and
    // the name runs from the next character to the end of the line.
    for (std::size_t at = text.find("stage "); at != std::string::npos; at = text.find("stage ", at + 6)) {
        char *end = nullptr;
        const long long moment = std::strtoll(text.c_str() + at + 6, &end, 10);
        const std::size_t eol = text.find('\n', at);
        const std::size_t nameAt = std::size_t(end - text.c_str()) + 1;
        r.stages.emplace_back(text.substr(nameAt, eol - nameAt), moment);
    }
    // A child only counts if it exited with 0 and reported a paint after it was started. A missing
    // "painted" line leaves 0, which fails this test.
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && painted > r.started;
    return r;
}

// Pairs of runs, Kemora and the yardstick, taking turns which goes first.
template <class F> bool alternate(int pairs, F &&measure)
{
    const std::string kemora = besideMe("kemora_bench_start");
    const std::string baseline = besideMe("kemora_bench_baseline");
    // One pair first that counts for nothing: it fills the file cache.
    runChild(kemora, false);
    runChild(baseline, false);
    for (int i = 0; i < pairs; ++i) {
        // Even pairs start Kemora first and odd pairs the baseline, but measure always gets
        // Kemora's result first.
        const bool kemoraFirst = i % 2 == 0;
        ChildResult first = runChild(kemoraFirst ? kemora : baseline, false);
        ChildResult second = runChild(kemoraFirst ? baseline : kemora, false);
        // One failed child ends the whole series with false.
        if (!first.ok || !second.ok)
            return false;
        measure(kemoraFirst ? first : second, kemoraFirst ? second : first);
    }
    return true;
}

int startup(int pairs)
{
    std::vector<double> kemora, baseline, ratio;
    using Stages = std::vector<std::pair<std::string, std::vector<double>>>;
    Stages kemoraStages, baselineStages;
    // Turns the stage moments into durations from the stage before, with a final "first paint"
    // stage. For example, started at 100 ms, main at 103, application at 110 and painted at 150
    // gives 3, 7 and 40 ms. Stages are matched by position, under the name from the first run.
    auto addStages = [](Stages &stages, const ChildResult &c) {
        qint64 previous = c.started;
        for (std::size_t i = 0; i <= c.stages.size(); ++i) {
            const bool last = i == c.stages.size();
            const std::string name = last ? "first paint" : c.stages[i].first;
            const qint64 moment = last ? c.painted : c.stages[i].second;
            if (stages.size() <= i)
                stages.emplace_back(name, std::vector<double>());
            stages[i].second.push_back((moment - previous) / 1e6);
            previous = moment;
        }
    };
    const bool ok = alternate(pairs, [&](const ChildResult &k, const ChildResult &b) {
        addStages(kemoraStages, k);
        addStages(baselineStages, b);
        kemora.push_back((k.painted - k.started) / 1e6);
        baseline.push_back((b.painted - b.started) / 1e6);
        // A ratio within each pair, so the verdict is the median ratio rather than the ratio of
        // the medians.
        ratio.push_back(kemora.back() / baseline.back());
        std::printf("  pair %2zu: kemora %7.2f ms, baseline %7.2f ms, ratio %.3f\n", ratio.size(),
            kemora.back(), baseline.back(), ratio.back());
    });
    if (!ok) {
        std::printf("start-up: a child process failed\n");
        return 1;
    }
    for (const auto &[who, stages] :
        {std::pair {"Kemora", &kemoraStages}, std::pair {"baseline", &baselineStages}}) {
        std::printf("  %s's start-up by stage, median ms from the stage before:\n", who);
        const char *from = "process created";
        for (const auto &[name, ms] : *stages) {
            std::printf("    %-24s → %-24s %7.2f\n", from, name.c_str(), median(ms));
            // from points into the name held by the stages vector, which stays alive throughout
            // the loop.
            from = name.c_str();
        }
    }
    const double r = median(ratio);
    row("start-up to splash painted, median of pairs",
        format(
            "Kemora %.1f ms, baseline %.1f ms (%.0f pairs)", median(kemora), median(baseline), double(pairs)),
        format("%.2f×", r), "≤ 1.25×", r <= 1.25);
    return 0;
}

// Unlike start-up, there is no warm-up pair here. Each child runs with --idle so that it prints
// its resident set.
int memory(int pairs)
{
    const std::string kemora = besideMe("kemora_bench_start");
    const std::string baseline = besideMe("kemora_bench_baseline");
    std::vector<double> k, b, diff;
    for (int i = 0; i < pairs; ++i) {
        const bool kemoraFirst = i % 2 == 0;
        ChildResult first = runChild(kemoraFirst ? kemora : baseline, true);
        ChildResult second = runChild(kemoraFirst ? baseline : kemora, true);
        const ChildResult &kr = kemoraFirst ? first : second;
        const ChildResult &br = kemoraFirst ? second : first;
        // An rssKiB of -1 means the child printed no "rss" line or could not read /proc.
        if (!kr.ok || !br.ok || kr.rssKiB < 0 || br.rssKiB < 0) {
            std::printf("memory: a child process failed\n");
            return 1;
        }
        k.push_back(kr.rssKiB / 1024.0);
        b.push_back(br.rssKiB / 1024.0);
        diff.push_back(k.back() - b.back());
        std::printf("  pair %d: kemora %.1f MiB, baseline %.1f MiB\n", i + 1, k.back(), b.back());
    }
    const double d = median(diff);
    row("resident set, main window idle", format("Kemora %.1f MiB, baseline %.1f MiB", median(k), median(b)),
        format("+%.1f MiB", d), "≤ +10 MB", d * 1024 * 1024 <= 10e6);
    return 0;
}

// ---- driving the real windows ----

BenchApplication *benchApp()
{
    // The cast holds only because main builds a BenchApplication for latency and cycles.
    return static_cast<BenchApplication *>(QCoreApplication::instance());
}

// A few passes let queued work run. The final DeferredDelete pass actually destroys the objects
// that were deleteLater'd, so they do not linger between measurements.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

forms::MainForm *mainWindow()
{
    return app::windows().mainForm.get();
}

void clickIn(QWidget *widget)
{
    // The click goes through the top-level QWindow at the widget's centre, mapped into that
    // window's coordinates, so it travels the path of real input.
    QWindow *window = widget->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, widget->mapTo(widget->window(), widget->rect().center()));
}

void closeSecondary(bool byCloseBox)
{
    // With no secondary window open, there is nothing to close.
    forms::FormWindow *w = app::openSecondaryWindow();
    if (!w)
        return;
    if (byCloseBox) {
        w->close();
    } else {
        // The control table's close button, looked up among the window's children by name and
        // index.
        const forms::Control *close = forms::closeControl(w->description().controls);
        clickIn(qobject_cast<QPushButton *>(forms::findControl(w, close->name, close->index)));
    }
    settle();
}

QList<QPushButton *> elementButtons()
{
    QList<QPushButton *> out;
    // Element buttons are recognised by their atomicNumber property and sorted by it, which gives
    // periodic-table order.
    for (QPushButton *b : mainWindow()->findChildren<QPushButton *>()) {
        if (b->property("atomicNumber").isValid())
            out << b;
    }
    std::sort(out.begin(), out.end(), [](const QPushButton *a, const QPushButton *b) {
        return a->property("atomicNumber").toInt() < b->property("atomicNumber").toInt();
    });
    return out;
}

bool toMainWindow()
{
    BenchApplication *a = benchApp();
    // The splash must be painted before the key press, and the key press on the splash then opens
    // the main window.
    a->expectPaint(QStringLiteral("frmSplash"));
    app::startUp();
    if (!a->waitForPaint())
        return false;
    a->expectPaint(QStringLiteral("mainForm"));
    QTest::keyClick(app::windows().frmSplash->windowHandle(), Qt::Key_X);
    if (!a->waitForPaint())
        return false;
    settle();
    return mainWindow() != nullptr;
}

// Input, then the wait for the first paint of the window it opens: milliseconds.
template <class F> double timeToPaint(const QString &window, F &&input)
{
    BenchApplication *a = benchApp();
    // Pending events are handled before the expectation is set, so an earlier paint of the same
    // window cannot end the wait.
    settle();
    a->expectPaint(window);
    const qint64 t0 = nowNs();
    input();
    // A timeout after waitForPaint's default 10 s gives -1, which record counts as a failure.
    if (!a->waitForPaint())
        return -1;
    return (a->paintedAt() - t0) / 1e6;
}

struct Series {
    std::string name;
    std::vector<double> ms;
};

int latency(int reps)
{
    std::vector<Series> all;
    int failures = 0;
    // Series are kept in the order their names first appear, found by a linear search on the name.
    auto record = [&](const std::string &name, double ms) {
        if (ms < 0) {
            ++failures;
            std::printf("  %s: no paint\n", name.c_str());
            return;
        }
        auto it = std::find_if(all.begin(), all.end(), [&](const Series &s) { return s.name == name; });
        if (it == all.end())
            it = all.insert(all.end(), Series {name, {}});
        it->ms.push_back(ms);
    };

    // A key on the splash: every time a fresh start, as the program has one.
    for (int i = 0; i < reps; ++i) {
        // Each repetition starts the program afresh and closes everything afterwards, so each
        // splash key press reaches a new splash.
        BenchApplication *a = benchApp();
        a->expectPaint(QStringLiteral("frmSplash"));
        app::startUp();
        // The splash's own paint is waited for, but its result is not checked. A missing paint
        // shows up in the measurement that follows.
        a->waitForPaint();
        settle();
        record("splash → main window", timeToPaint(QStringLiteral("mainForm"), [] {
            QTest::keyClick(app::windows().frmSplash->windowHandle(), Qt::Key_X);
        }));
        app::closeAll();
        settle();
    }

    if (!toMainWindow()) {
        std::printf("latency: the main window did not come up\n");
        return 1;
    }
    // Collected once, while the main window stays up for the rest of the run.
    const QList<QPushButton *> elements = elementButtons();
    // Repetitions outermost, so that every window is measured throughout the run.
    for (int i = 0; i < reps; ++i) {
        for (const app::WindowEntry &t : app::catalogue()) {
            const forms::MenuItem *command = app::menuCommand(t.window);
            // Windows opened by element buttons have no menu command and are measured in the
            // element loop below.
            if (!command)
                continue;
            record("menu " + std::string(command->name) + " → " + std::string(t.description.objectName),
                timeToPaint(forms::qs(t.description.objectName), [&t] { drive::openAsUser(t.window); }));
            // Even repetitions close through the close button and odd ones through the close box,
            // so both ways are covered.
            closeSecondary(i % 2 == 1);
        }
        for (QPushButton *button : elements) {
            record("element " + button->objectName().toStdString() + " → Ele",
                timeToPaint(QStringLiteral("Ele"), [button] { clickIn(button); }));
            closeSecondary(i % 2 == 1);
        }
    }

    std::vector<double> splash, menus, elementsMs;
    std::printf("  %-36s %8s %8s\n", "input → window", "median", "worst");
    const Series *slowestElement = nullptr;
    for (const Series &s : all) {
        // Element series are pooled into one figure and printed apart, and the series with the
        // largest worst time is remembered.
        if (s.name.rfind("element ", 0) == 0) {
            elementsMs.insert(elementsMs.end(), s.ms.begin(), s.ms.end());
            if (!slowestElement || worst(s.ms) > worst(slowestElement->ms))
                slowestElement = &s;
            continue;
        }
        std::printf("  %-36s %8.2f %8.2f\n", s.name.c_str(), median(s.ms), worst(s.ms));
        // Any series that is neither an element nor a menu series is the splash series.
        std::vector<double> &group = s.name.rfind("menu ", 0) == 0 ? menus : splash;
        group.insert(group.end(), s.ms.begin(), s.ms.end());
    }
    // The per-element medians in one block, periodic-table order.
    std::printf("  element buttons, median / worst in ms:\n ");
    int column = 0;
    for (const Series &s : all) {
        if (s.name.rfind("element ", 0) != 0)
            continue;
        // The text between "element " and the next space, which is the button's objectName. For
        // example, "element H → Ele" gives "H".
        const std::string symbol = s.name.substr(8, s.name.find(' ', 8) - 8);
        std::printf(" %-3s %5.1f/%5.1f", symbol.c_str(), median(s.ms), worst(s.ms));
        // Six elements per printed line.
        if (++column % 6 == 0)
            std::printf("\n ");
    }
    std::printf("\n");

    auto summarise = [&](const char *what, const std::vector<double> &ms, const std::string &extra) {
        const double m = median(ms);
        const double w = worst(ms);
        // Targets are a median under 16 ms and a worst case under 33 ms.
        row(what, format("%.0f inputs", double(ms.size())) + extra,
            format("median %.1f ms, worst %.1f ms", m, w), "median < 16 ms, worst < 33 ms", m < 16 && w < 33);
    };
    summarise("key on splash → main window painted", splash, "");
    summarise("element button → details painted", elementsMs,
        slowestElement ? ", slowest: " + slowestElement->name.substr(8, slowestElement->name.find(' ', 8) - 8)
                       : std::string());
    summarise("menu command → window painted", menus, " (7 commands)");
    if (failures)
        std::printf("latency: %d inputs painted nothing\n", failures);
    // Any input that painted nothing makes the command fail.
    return failures ? 1 : 0;
}

// ---- open/close cycles ----

qint64 hookedObjects = 0;

// Both hooks only move a counter, so the count means something only as a difference between two
// moments.
void countMade(QObject *)
{
    ++hookedObjects;
}
void countGone(QObject *)
{
    --hookedObjects;
}

// The hooks are written only when the table declares at least five slots, so slots 3 and 4 exist.
void installObjectHooks()
{
    // Layout: [0] version, [1] size, [2] Qt version, [3] add, [4] remove.
    if (qtHookData[1] >= 5) {
        qtHookData[3] = reinterpret_cast<quintptr>(&countMade);
        qtHookData[4] = reinterpret_cast<quintptr>(&countGone);
    }
}

// Every QObject reachable from the application and its windows.
int liveObjectsInTree()
{
    // A widget or window is also reachable as a child of another object. The seen set counts each
    // object once.
    QSet<const QObject *> seen;
    std::vector<const QObject *> todo {QCoreApplication::instance()};
    for (QWidget *w : QApplication::allWidgets())
        todo.push_back(w);
    for (QWindow *w : QGuiApplication::allWindows())
        todo.push_back(w);
    while (!todo.empty()) {
        const QObject *o = todo.back();
        todo.pop_back();
        if (seen.contains(o))
            continue;
        seen.insert(o);
        for (const QObject *child : o->children())
            todo.push_back(child);
    }
    return int(seen.size());
}

int cycles(int count, const QString &only)
{
    if (!toMainWindow()) {
        std::printf("cycles: the main window did not come up\n");
        return 1;
    }
    const QList<QPushButton *> elements = elementButtons();
    // Each cycle opens every catalogued window, or only the one named. It passes element button i
    // modulo their number, by objectName, to the opening step.
    auto cycle = [&](int i) {
        for (const app::WindowEntry &t : app::catalogue()) {
            if (!only.isEmpty() && only != forms::qs(t.description.objectName))
                continue;
            drive::openAsUser(t.window, elements.at(i % elements.size())->objectName().toStdString());
            settle();
            // Both ways out: the close button drops the window, the close box keeps it.
            closeSecondary(i % 2 == 1);
        }
    };
    // Installed before the warm-up, but the baseline count is taken after it, so only growth
    // across the measured cycles counts.
    installObjectHooks();
    // A few rounds first: caches, fonts and the first of each window settle.
    for (int i = 0; i < 20; ++i)
        cycle(i);
    settle();
    const int treeBefore = liveObjectsInTree();
    const qint64 hookedBefore = hookedObjects;
    const long rssBefore = residentKiB();
    const qint64 t0 = nowNs();
    for (int i = 0; i < count; ++i) {
        cycle(i);
        // Progress every 1000 cycles. mallinfo2 gives the heap in use (uordblks), the heap arena
        // size and the mmapped blocks (hblkhd).
        if ((i + 1) % 1000 == 0) {
            const struct mallinfo2 heap = mallinfo2();
            std::printf("  %6d cycles: %d objects in the tree, %+lld made since the start, RSS %+ld KiB, "
                        "heap in use %zu KiB of %zu KiB (+%zu KiB mmapped)\n",
                i + 1, liveObjectsInTree(), static_cast<long long>(hookedObjects - hookedBefore),
                residentKiB() - rssBefore, heap.uordblks / 1024, heap.arena / 1024, heap.hblkhd / 1024);
            std::fflush(stdout);
        }
    }
    settle();
    const int treeAfter = liveObjectsInTree();
    const qint64 hookedAfter = hookedObjects;
    const long rssAfter = residentKiB();
    // The untrimmed RSS is taken first, and that is what the verdict uses. The trimmed figure only
    // shows how much was free heap held by malloc.
    malloc_trim(0);
    const long rssTrimmed = residentKiB();
    std::printf("  %d cycles in %.1f s; RSS %ld → %ld KiB (%ld KiB after malloc_trim)\n", count,
        (nowNs() - t0) / 1e9, rssBefore, rssAfter, rssTrimmed);
    // The larger of the two growths decides. For example, tree +0 and hooks +3 gives +3, and the
    // goal is missed.
    const long objectGrowth = std::max<long>(treeAfter - treeBefore, long(hookedAfter - hookedBefore));
    row("live QObjects after open/close cycles",
        format("%.0f cycles × %.0f windows; tree %.0f → ", count, only.isEmpty() ? 8 : 1, treeBefore)
            + format("%.0f, hooks %+.0f", treeAfter, double(hookedAfter - hookedBefore)),
        format("%+.0f objects", double(objectGrowth)), "no growth", objectGrowth <= 0);
    const double growthMiB = (rssAfter - rssBefore) / 1024.0;
    row("RSS growth after open/close cycles",
        format("%.1f → %.1f MiB", rssBefore / 1024.0, rssAfter / 1024.0), format("%+.2f MiB", growthMiB),
        "≤ 2 MB", (rssAfter - rssBefore) * 1024.0 <= 2e6);
    app::closeAll();
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: kemora_bench startup|memory|latency|cycles [count]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return usage();
    const std::string command = argv[1];
    // A missing, zero or non-numeric count gives 0, which picks each command's default below.
    const int count = argc > 2 ? std::atoi(argv[2]) : 0;
    if (command == "startup")
        return startup(count > 0 ? count : 15);
    if (command == "memory")
        return memory(count > 0 ? count : 5);
    // startup and memory run before this point because they need no QApplication here; their
    // children build their own.
    if (command != "latency" && command != "cycles")
        return usage();
    if (!app::displayAvailable())
        return 1;
    // Qt sees only the program name, so the bench's own arguments never reach QApplication.
    int qtArgc = 1;
    BenchApplication application(qtArgc, argv);
    app::setUpApplication(application);
    // An optional third argument restricts cycles to the window with that objectName.
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const int result
        = command == "latency" ? latency(count > 0 ? count : 20) : cycles(count > 0 ? count : 10000, only);
    // Windows are closed while the application object still exists.
    app::closeAll();
    return result;
}
