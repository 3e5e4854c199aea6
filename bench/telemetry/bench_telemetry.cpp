// bench_telemetry: what telemetry costs the panel when the broker is down.
//
// Two runs in one process on throw-away panel roots, each with the real link and
// machine control fed status reports every 200 ms over a pseudo-terminal and a
// piece counted every 2 s: telemetry off, then telemetry on with a broker address
// on 127.0.0.1 where nothing listens (refused, reconnect back-off, events queued on
// disk). Prints the longest gap between the ticks of a 1 ms GUI-thread timer (the
// longest stall), the 99th percentile gap and the CPU time of the whole process.
//
// Usage: bench_telemetry [--seconds N]
// Prints figures only; nothing is judged.

#include "MotionRig.h"

#include "Telemetry/ProductionQueue.h"
#include "Telemetry/Telemetry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTcpServer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double cpu_seconds()
{
    rusage u;
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

QByteArray report(int count, int temp)
{
    return QStringLiteral("$99=%1##$100=1650##$102=20##$103=12##$105=0##$110=1##$120=1##$122=%2##$123=0##"
                          "$130=0##$135=0##$143=100##$144=1##$145=1##$146=250\n").arg(temp).arg(count).toLatin1();
}

struct Figures {
    double maxGapMs = 0, p99Ms = 0, cpuPercent = 0;
    int pieces = 0, queued = 0;
};

Figures run(bool telemetryOn, int seconds, int refusedPort)
{
    MotionRig rig;
    if (telemetryOn) {
        QFile f(Telemetry::config_file());
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("[Telemetry]\nEnabled=1\nHost=127.0.0.1\nPort=%1\nPressName=bench\n").arg(refusedPort).toUtf8());
    }
    rig.start();
    Telemetry *t = Telemetry::start_if_enabled(nullptr);

    int count = 1, tick = 0;
    QTimer feed;
    QObject::connect(&feed, &QTimer::timeout, [&] {
        // A piece every ten reports; each new count is reported twice, as the link wants.
        if (++tick % 10 == 0)
            ++count;
        rig.controller->write(report(count, 1600 + tick % 50));
    });
    feed.start(200);

    std::vector<double> gaps;
    QElapsedTimer clock, last;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        gaps.push_back(last.nsecsElapsed() / 1e6);
        last.restart();
    });
    {
        QEventLoop settle;   // start-up is not what is measured
        QTimer::singleShot(1000, &settle, &QEventLoop::quit);
        settle.exec();
    }
    const double cpu0 = cpu_seconds();
    clock.start();
    last.start();
    probe.start(1);
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    probe.stop();
    feed.stop();
    Figures f;
    f.cpuPercent = (cpu_seconds() - cpu0) * 100.0 / (clock.nsecsElapsed() / 1e9);
    std::sort(gaps.begin(), gaps.end());
    if (!gaps.empty()) {
        f.maxGapMs = gaps.back();
        f.p99Ms = gaps[size_t(gaps.size() * 0.99)];
    }
    f.pieces = the_link() ? the_link()->production_count() : 0;
    delete t;
    ProductionQueue q(Telemetry::queue_file(), 100000);
    q.load();
    f.queued = q.events().size();
    return f;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    int seconds = 20;
    const QStringList args = app.arguments();
    const int i = args.indexOf(QStringLiteral("--seconds"));
    if (i >= 0 && i + 1 < args.size())
        seconds = qMax(2, args.at(i + 1).toInt());
    int port = 0;
    {
        QTcpServer s;   // a free port, closed again: connects to it are refused
        s.listen(QHostAddress::LocalHost, 0);
        port = s.serverPort();
    }
    const Figures off = run(false, seconds, port);
    const Figures on = run(true, seconds, port);
    std::printf("bench_telemetry: %d s per run, status report every 200 ms, a piece every 2 s\n", seconds);
    std::printf("%-34s %14s %14s %10s %8s %8s\n", "run", "longest stall", "99th pct gap", "CPU", "pieces", "queued");
    std::printf("%-34s %11.2f ms %11.2f ms %8.2f %% %8d %8s\n", "telemetry off", off.maxGapMs, off.p99Ms, off.cpuPercent, off.pieces, "-");
    std::printf("%-34s %11.2f ms %11.2f ms %8.2f %% %8d %8d\n", "telemetry on, broker down (refused)", on.maxGapMs, on.p99Ms, on.cpuPercent, on.pieces, on.queued);
    return 0;
}
