// Kemora's start-up through the program's own app::run(), up to the splash's
// first paint: prints that moment and ends. With --idle it goes on to the
// main window as a key on the splash does, lets it idle for a second and
// prints the resident set.
#include "app/application.h"
#include "app/navigation.h"
#include "bench/bench_support.h"

#include <QKeyEvent>

#include <cstring>
#include <string_view>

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
    app::RunHooks hooks;
    hooks.makeApplication = [](int &c, char **v) -> std::unique_ptr<QApplication> {
        return std::make_unique<BenchApplication>(c, v);
    };
    hooks.stepDone = [](const char *step) {
        if (std::strcmp(step, "display") == 0)
            return;
        if (std::strcmp(step, "application set up") == 0)
            static_cast<BenchApplication *>(qApp)->expectPaint(QStringLiteral("frmSplash"));
        stage(step == std::string_view("splash shown") ? "splash built and shown" : step);
    };
    hooks.exec = [idle](QApplication &a) {
        auto &application = static_cast<BenchApplication &>(a);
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
        return 0;
    };
    return app::run(argc, argv, hooks);
}
