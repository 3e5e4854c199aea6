// bench_events: how often the event log writes to the flash.
//
//   bench_events [--minutes N]     an hour of work played N times faster (default 60:
//                                  one minute of wall time), then an hour with an
//                                  alarm that comes and goes every 2 s
//   bench_events --fill ROOT [N]   writes a journal of N entries (default 10,000) into
//                                  the panel root ROOT, for bench_ui's event-history route
//
// The writes counted are the log's own: appends (one write and one fdatasync each),
// rewrites and session marks. The bytes are what the process handed to the block
// layer (/proc/self/io write_bytes; 0 on tmpfs). Prints figures, judges nothing.

#include "EventLog/EventLog.h"
#include "Platform.h"
#include "global_para.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {
qint64 write_bytes()
{
    QFile f(QStringLiteral("/proc/self/io"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("write_bytes:"))
            return l.mid(12).trimmed().toLongLong();
    return -1;
}

struct Step {
    int second;          // into the hour
    const char *kind;
    const char *code;
    const char *value;
};

// A working hour: the operator starts and stops automatic work a few times, changes
// material and user, one alarm comes and goes, the machine sleeps and wakes once.
const Step kHour[] = {
    {30, "user", "", "Tom"}, {60, "material", "", "DTF"}, {90, "work_start", "", ""}, {900, "work_stop", "", ""},
    {960, "material", "", "HTV"}, {1000, "work_start", "", ""}, {1500, "alarm", "E02", ""},
    {1560, "alarm_end", "E02", "60"}, {1600, "work_stop", "", ""}, {1700, "work_start", "", ""},
    {2400, "estop", "estop", ""}, {2410, "estop_end", "estop", "10"}, {2420, "work_stop", "", ""},
    {2500, "sleep", "E05", ""}, {3300, "wake", "E05", "800"}, {3400, "work_start", "", ""},
    {3590, "work_stop", "", ""},
};

// Plays steps over an hour squeezed into wallMs; returns (writes, bytes).
QPair<int, qint64> play(EventLog &log, const QVector<Step> &steps, int wallMs, int flushMs)
{
    log.set_flush_delay(flushMs);
    const int w0 = log.disk_writes();
    const qint64 b0 = write_bytes();
    QElapsedTimer clock;
    clock.start();
    for (const Step &s : steps) {
        const qint64 at = qint64(s.second) * wallMs / 3600;
        while (clock.elapsed() < at)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        EventLog::note(QString::fromLatin1(s.kind), QString::fromLatin1(s.code), QString::fromLatin1(s.value));
    }
    while (clock.elapsed() < wallMs + flushMs * 2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return qMakePair(log.disk_writes() - w0, write_bytes() - b0);
}

int fill(const QString &root, int n)
{
    Platform::setPanelRoot(root);
    EventLog log(EventLog::panel_folder());
    const QDateTime now = QDateTime::currentDateTime();
    static const char *const kinds[][2] = {{"work_start", ""}, {"alarm", "E01"}, {"alarm_end", "E01"},
                                           {"work_stop", ""}, {"material", ""}, {"estop", "estop"},
                                           {"estop_end", "estop"}, {"user", ""}};
    for (int i = 0; i < n; ++i) {
        EventLog::Entry e;
        e.time = now.addSecs(qint64(i - n) * 60);
        e.kind = QString::fromLatin1(kinds[i % 8][0]);
        e.code = QString::fromLatin1(kinds[i % 8][1]);
        e.value = e.kind.endsWith(QLatin1String("_end")) ? QString::number(i % 300) : QString();
        e.material = QStringLiteral("DTF");
        e.user = QStringLiteral("Guest");
        log.add(e);
    }
    log.flush();
    printf("%d entries in %s\n", log.size(), qPrintable(log.journal_file()));
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--fill") && args.size() >= 3)
        return fill(args.at(2), args.size() >= 4 ? args.at(3).toInt() : EventLog::kMaxEntries);
    const int speed = args.value(1) == QLatin1String("--minutes") ? qMax(1, args.value(2).toInt()) : 60;

    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-events-XXXXXX"));
    Platform::setPanelRoot(dir.path());
    GlobalPara::get_instance()->set_para_path(dir.path() + QStringLiteral("/store/"));
    EventLog log(EventLog::panel_folder());
    log.open();
    const int wallMs = 3600 * 1000 / speed;
    // The flush delay shrinks with the hour, so an entry waits as long in hour time.
    const int flushMs = qMax(1, EventLog::kFlushDelayMs / speed);

    const QVector<Step> hour(std::begin(kHour), std::end(kHour));
    const auto normal = play(log, hour, wallMs, flushMs);
    QVector<Step> flapping;
    for (int s = 0; s < 3600; s += 2)
        flapping << Step{s, s % 4 ? "alarm_end" : "alarm", "E01", s % 4 ? "2" : ""};
    const auto storm = play(log, flapping, wallMs, flushMs);
    log.close();

    printf("| hour of work (played %dx faster, entries wait %d s before a write) | entries | disk writes | bytes to disk |\n"
           "|---|---:|---:|---:|\n", speed, EventLog::kFlushDelayMs / 1000);
    printf("| normal: %d operator and machine events | %d | %d | %lld |\n", hour.size(), hour.size(), normal.first,
           normal.second);
    printf("| alarm coming and going every 2 s | %d | %d | %lld |\n", flapping.size(), storm.first,
           storm.second);
    printf("| per start and clean exit (session marks) | - | 2 | - |\n");
    return 0;
}
