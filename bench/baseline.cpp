// The yardstick for start-up and memory: one empty Qt Widgets window of the
// splash's size, built with the same flags as Kemora. Prints the moment its
// first paint is done; with --idle it then stays up for a second and prints
// its resident set.
#include "bench/bench_support.h"

#include <QWidget>

#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    using namespace kemora::bench;
    std::printf("stage %lld main\n", static_cast<long long>(nowNs()));
    const bool idle = argc > 1 && std::strcmp(argv[1], "--idle") == 0;
    BenchApplication app(argc, argv);
    std::printf("stage %lld application\n", static_cast<long long>(nowNs()));
    QWidget window;
    window.setObjectName(QStringLiteral("baseline"));
    window.resize(492, 283);
    app.expectPaint(QStringLiteral("baseline"));
    window.show();
    if (!app.waitForPaint())
        return 2;
    std::printf("painted %lld\n", static_cast<long long>(app.paintedAt()));
    if (idle) {
        idleFor(1000);
        std::printf("rss %ld\n", residentKiB());
    }
    std::fflush(stdout);
    std::_Exit(0);
}
