// bench_link: what the controller link costs the GUI thread.
//
//   1. One status report through ZuzAvazaSerial::handle_received, and parse_status alone.
//   2. The link polling the press simulator on a throw-away panel root: the longest gap
//      between the ticks of a 1 ms timer (the longest stall of the thread), the 99th
//      percentile gap, the status reports received and the CPU time used.
//
// Usage: bench_link [--seconds N] [--reports N] [--presssim PATH]
// Prints figures only; a stall of 16 ms or more (one frame at 60 Hz) is marked, never failed.

#include "TestPanel.h"
#include "UiAgent.h"

#include "BaseModule.h"
#include "PressSim/SimProcess.h"
#include "QmlSignal.h"
#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaSerial.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const double kFrameMs = 16.0;

// Takes what the link sends to machine control, as the real module would.
class MotionStandIn : public BaseModule
{
public:
    MotionStandIn() : BaseModule(QStringLiteral("ZuzAvazaMotion")) {}
    void handle_cmd(QString) override { ++messages; }
    int messages = 0;
};

double cpuSeconds()
{
    rusage u;
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A report as the controller sends it: the fifteen numbers the simulator reports.
QByteArray statusReport(int workState)
{
    return QByteArrayLiteral("$99=1648##$100=1650##$102=20##$103=12##$105=0##$110=")
           + QByteArray::number(workState)
           + QByteArrayLiteral("##$120=1##$122=57##$123=0##$130=0##$135=0##$143=100##$144=1##$145=1##$146=250\n");
}

// Mean microseconds per call of fn over n calls (after a short warm-up).
template <typename Fn>
double meanMicros(int n, Fn fn)
{
    for (int i = 0; i < 1000; ++i)
        fn();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i)
        fn();
    return t.nsecsElapsed() / 1000.0 / n;
}

void reportCost(int n)
{
    printf("== one status report (%d calls each, no UI connected to the signals)\n", n);
    MotionStandIn motion;
    ZuzAvazaSerial link;
    link.init();
    link.set_production_count(57);   // the count as reported: no production message each time
    for (int workState : {0, 1}) {
        const QByteArray report = statusReport(workState);
        const double us = meanMicros(n, [&] { link.handle_received(report); });
        printf("handle_received, press %-7s  %8.2f us per report  (%d bytes, 15 fields)\n",
               workState == 0 ? "idle" : "working", us, report.size());
    }
    const QString text = QString::fromUtf8(statusReport(1));
    QVector<QPair<int, int>> fields;
    volatile int sink = 0;
    const double us = meanMicros(n, [&] {
        ZuzAvazaSerial::parse_status(text, &fields);
        sink = sink + fields.size();
    });
    printf("parse_status alone            %8.2f us per report\n", us);
}

struct Gaps {
    std::vector<qint64> ns;
    double maxMs() const { return ns.empty() ? 0 : *std::max_element(ns.begin(), ns.end()) / 1e6; }
    double percentileMs(double p) const
    {
        if (ns.empty())
            return 0;
        std::vector<qint64> s = ns;
        std::sort(s.begin(), s.end());
        const size_t i = std::min(s.size() - 1, size_t(p * s.size()));
        return s[i] / 1e6;
    }
};

Gaps probe(int ms)
{
    Gaps g;
    g.ns = UiAgent::tickGaps(ms);
    return g;
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

int pollingStall(const TestPanel &panel, int seconds, const QString &simBinary)
{
    printf("\n== link polling the press simulator for %d s\n", seconds);

    // The probe timer alone, so its own share of the CPU time is known.
    const int baseMs = std::min(seconds, 3) * 1000;
    double cpu0 = cpuSeconds();
    const Gaps idle = probe(baseMs);
    const double idleCpuPerS = (cpuSeconds() - cpu0) / (baseMs / 1000.0);
    printf("probe alone (%d s): longest gap %.2f ms, CPU %.1f ms per s\n", baseMs / 1000, idle.maxMs(),
           idleCpuPerS * 1000);

    SimProcess sim(panel.root(), simBinary);
    if (!sim.start()) {
        fprintf(stderr, "bench_link: the press simulator %s did not start\n", qPrintable(simBinary));
        return 1;
    }
    MotionStandIn motion;
    ZuzAvazaSerial link;
    link.init();
    if (link.OpenSerial() != 0) {
        fprintf(stderr, "bench_link: cannot open the link\n");
        return 1;
    }
    int reports = 0;
    QObject::connect(QmlSignal::get_instance(), &QmlSignal::update_cur_act_temperature, [&] { ++reports; });

    // A target, station times and the start: the press heats, presses and moves
    // while it is polled, so every field of the reports changes now and then.
    const QStringList batch = {QStringLiteral("$100=1650"), QStringLiteral("$101=5"), QStringLiteral("$102=5"),
                               QStringLiteral("M190")};
    QStringList lines;
    for (const QString &b : batch)
        lines << ZuzAvazaSerial::frame_line(b);
    link.enqueue_batch(lines);
    printf("batch %s, then polling every %d ms\n", qPrintable(batch.join(QLatin1Char(' '))), link.poll_period());
    if (!waitFor([&] { return reports > 0; }, 10000)) {
        fprintf(stderr, "bench_link: no status report within 10 s\n");
        return 1;
    }

    reports = 0;
    motion.messages = 0;
    cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    const Gaps g = probe(seconds * 1000);
    const double cpu = cpuSeconds() - cpu0;
    const double wallS = wall.nsecsElapsed() / 1e9;

    const double stall = g.maxMs();
    printf("ticks %zu, longest stall %.2f ms, 99th percentile gap %.2f ms\n", g.ns.size(), stall,
           g.percentileMs(0.99));
    printf("status reports received %d (%.1f per s), messages to machine control %d\n", reports, reports / wallS,
           motion.messages);
    printf("CPU time %.3f s in %.1f s (%.2f %% of one core; probe alone %.2f %%)\n", cpu, wallS,
           100.0 * cpu / wallS, 100.0 * idleCpuPerS);
    printf("longest stall %.2f ms against %.0f ms: %s\n", stall, kFrameMs, stall < kFrameMs ? "OK" : "TOO SLOW");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    setvbuf(stdout, nullptr, _IOLBF, 0);   // figures in order with the simulator's own line
    // The link's debug lines are for the panel's log, not for these figures.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));

    int seconds = 30;
    int calls = 100000;
    QString simBinary = QCoreApplication::applicationDirPath() + QStringLiteral("/presssim");
#ifdef PRESSSIM_BIN
    if (!QFileInfo::exists(simBinary))
        simBinary = QStringLiteral(PRESSSIM_BIN);
#endif
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--seconds") && hasValue) {
            seconds = std::max(1, args.at(++i).toInt());
        } else if (a == QLatin1String("--reports") && hasValue) {
            calls = std::max(1, args.at(++i).toInt());
        } else if (a == QLatin1String("--presssim") && hasValue) {
            simBinary = args.at(++i);
        } else {
            fprintf(stderr, "usage: bench_link [--seconds N] [--reports N] [--presssim PATH]\n");
            return 2;
        }
    }

    TestPanel panel;   // a throw-away panel root: the link's keys, the port link, the simulator
    reportCost(calls);
    return pollingStall(panel, seconds, simBinary);
}
