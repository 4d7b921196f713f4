// What the benchmarks share: a clock that means the same in every process, the
// moment a window has been painted, the resident set and the live QObjects.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace kemora::bench {

// CLOCK_MONOTONIC is one clock for the whole machine, so a time taken in the
// driver before it starts a process compares with one taken in that process.
inline qint64 nowNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Resident set of this process in KiB, from /proc.
inline long residentKiB()
{
    std::FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1)
            break;
    }
    std::fclose(f);
    return kib;
}

// An application that tells when a window has been painted: when the outermost
// event during which a widget of that window received its paint event has been
// handled completely, that is after the whole window is drawn and flushed; or,
// for a window painted outside any event, when its last widget was painted.
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;

    using Match = std::function<bool(const QWidget *window)>;

    // The next paint of a window that `match` accepts sets paintedAt().
    void expectPaint(Match match)
    {
        match_ = std::move(match);
        painting_ = false;
        paintedAt_ = 0;
        lastPaintEnd_ = 0;
    }
    void expectPaint(const QString &objectName)
    {
        expectPaint([objectName](const QWidget *w) { return w->objectName() == objectName; });
    }

    qint64 paintedAt() const { return paintedAt_; }

    // Handles events until the expected paint is done; false after `limitMs`.
    bool waitForPaint(int limitMs = 10000)
    {
        const qint64 deadline = nowNs() + qint64(limitMs) * 1'000'000;
        QTimer guard; // wakes the wait below if nothing else does
        guard.start(std::max(1, limitMs / 10));
        while (!paintedAt_ && nowNs() < deadline)
            processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // A window can be painted straight from show(), outside any event:
        // then its paint ended with the last paint event of its widgets.
        if (!paintedAt_ && painting_)
            paintedAt_ = lastPaintEnd_;
        return paintedAt_ != 0;
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool paint = match_ && !paintedAt_ && event->type() == QEvent::Paint && receiver->isWidgetType()
            && match_(static_cast<QWidget *>(receiver)->window());
        if (paint)
            painting_ = true;
        ++depth_;
        const bool result = QApplication::notify(receiver, event);
        --depth_;
        if (paint)
            lastPaintEnd_ = nowNs();
        if (painting_ && depth_ == 0 && !paintedAt_) {
            paintedAt_ = nowNs();
            painting_ = false;
        }
        return result;
    }

private:
    Match match_;
    bool painting_ = false;
    qint64 paintedAt_ = 0;
    qint64 lastPaintEnd_ = 0;
    int depth_ = 0;
};

// Lets the application handle events, as an idle program does, for a while.
inline void idleFor(int ms)
{
    QTimer done;
    done.setSingleShot(true);
    done.start(ms);
    while (done.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace kemora::bench
