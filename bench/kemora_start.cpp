// Kemora's start-up as main() does it, up to the splash's first paint: prints
// that moment and ends. With --idle it goes on to the main window as a key on
// the splash does, lets it idle for a second and prints the resident set.
#include "app/application.h"
#include "app/navigation.h"
#include "bench/bench_support.h"

#include <QKeyEvent>

#include <cstdlib>
#include <cstring>

namespace {
// The moments between, for the stage table of `kemora_bench startup`.
void stage(const char *name)
{
    std::printf("stage %lld %s\n", static_cast<long long>(kemora::bench::nowNs()), name);
}
} // namespace

int main(int argc, char *argv[])
{
    using namespace kemora;
    using namespace kemora::bench;
    const bool idle = argc > 1 && std::strcmp(argv[1], "--idle") == 0;
    stage("main");
    if (!app::displayAvailable())
        return 1;
    BenchApplication application(argc, argv);
    stage("application");
    app::setUpApplication(application);
    stage("application set up");
    application.expectPaint(QStringLiteral("frmSplash"));
    app::startUp();
    stage("splash built and shown");
    if (!application.waitForPaint())
        return 2;
    std::printf("painted %lld\n", static_cast<long long>(application.paintedAt()));
    if (idle) {
        application.expectPaint(QStringLiteral("mainForm"));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(app::windows().frmSplash.get(), &press);
        if (!application.waitForPaint())
            return 3;
        idleFor(1000);
        std::printf("rss %ld\n", residentKiB());
    }
    std::fflush(stdout);
    std::_Exit(0);
}
