#pragma once

// What a measured window does once its first screen is drawn: it prints the
// boot-clock time of its first frames, settles, measures its own resident
// memory, idle CPU and longest GUI-thread stall, then runs its taps and times
// each from the mouse press to the first frame that shows what the tap opened.
// Shared by the hello-world window and the panel so both are measured alike.
//
// Output lines on stdout, one figure each:
//   frame <ns>          first frame (boot clock)
//   ready <ns>          first frame of the screen that counts as shown
//   complete <ns>       first frame of that screen complete (when asked for)
//   rss <MiB>           VmRSS after the settle time
//   cpu <percent> <s>   CPU of one core over the idle time
//   fps <per second>    frames drawn over the idle time
//   paints <per second> canvas paints over the idle time (when counted)
//   stall <max ms> <p99 ms> <ticks>
//   tap <name> <ms> <what opened>     (ms -1: nothing opened within 3 s)
//   done

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace UiAgent {

inline qint64 bootNs()
{
    timespec ts;
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

inline double cpuSeconds()
{
    rusage u;
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

inline double rssMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray &l : lines)
        if (l.startsWith("VmRSS:"))
            return l.mid(6).simplified().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

inline void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

inline void say(const QByteArray &line)
{
    fputs(line.constData(), stdout);
    fputc('\n', stdout);
    fflush(stdout);
}

// Gaps between the ticks of a 1 ms precise timer while the event loop runs for ms.
inline std::vector<qint64> tickGaps(int ms)
{
    std::vector<qint64> gaps;
    gaps.reserve(size_t(ms) + 1000);
    QElapsedTimer clock;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    qint64 last = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        gaps.push_back(now - last);
        last = now;
    });
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    clock.start();
    tick.start(1);
    loop.exec();
    return gaps;
}

// The longest gap (the longest stall of the thread) and the 99th percentile.
inline void probeStall(int ms)
{
    std::vector<qint64> gaps = tickGaps(ms);
    if (gaps.empty())
        gaps.push_back(0);
    std::sort(gaps.begin(), gaps.end());
    const double maxMs = gaps.back() / 1e6;
    const double p99 = gaps[std::min(gaps.size() - 1, size_t(0.99 * gaps.size()))] / 1e6;
    say(QByteArray("stall ") + QByteArray::number(maxMs, 'f', 2) + ' ' + QByteArray::number(p99, 'f', 2) + ' '
        + QByteArray::number(qulonglong(gaps.size())));
}

struct Options {
    int settleMs = 3000;
    int idleMs = 60000;
    int stallMs = 10000;
};

// Watches the frames of one window. opened() and shown() are asked while the
// GUI thread is blocked for synchronizing, so they may read the item tree.
class Agent
{
public:
    explicit Agent(QQuickWindow *w) : m_window(w)
    {
        QObject::connect(w, &QQuickWindow::beforeSynchronizing, w, [this] {
            if (!m_shownSynced && shown && shown())
                m_shownSynced = true;
            if (!m_completeSynced && complete && complete())
                m_completeSynced = true;
            if (m_tapPending && !m_openSynced && opened && opened())
                m_openSynced = true;
        }, Qt::DirectConnection);
        QObject::connect(w, &QQuickWindow::frameSwapped, w, [this] {
            const qint64 now = bootNs();
            ++m_frames;
            if (!m_anyFrame.exchange(true))
                say("frame " + QByteArray::number(now));
            if (m_shownSynced && !m_shownFrame.exchange(true))
                say("ready " + QByteArray::number(now));
            if (m_completeSynced && !m_completeFrame.exchange(true))
                say("complete " + QByteArray::number(now));
            if (m_openSynced && m_tapPending && m_tapDone == 0)
                m_tapDone = now;
        }, Qt::DirectConnection);
    }

    QQuickWindow *window() const { return m_window; }
    // Boot-clock time of the frame that ended the last tap (0: none).
    qint64 lastTapFrameNs() const { return m_tapDone; }
    bool isShown() const { return m_shownFrame; }

    // Taps at pos (window coordinates) and returns the milliseconds from the
    // press to the first frame after opened() holds; -1 if it never did.
    double tap(QPointF pos, const std::function<bool()> &openedFn, int timeoutMs = 3000)
    {
        opened = openedFn;
        m_openSynced = false;
        m_tapDone = 0;
        m_tapPending = true;
        const QPoint p = pos.toPoint();
        const qint64 t0 = bootNs();
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, p);
        m_window->update();   // a tap that changes nothing visible still ends on a frame
        // A real event loop: QML timers and animations run in it as in exec().
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (m_tapDone != 0)
                loop.quit();
        });
        check.start(1);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        m_tapPending = false;
        opened = nullptr;
        return m_tapDone == 0 ? -1 : (m_tapDone - t0) / 1e6;
    }

    // Settle, memory, idle CPU, stall; then taps() and "done".
    // Starts once the screen is shown: no nested event loop before that, so the
    // start-up runs exactly as without the agent.
    void measureWhenShown(const Options &o, const std::function<void(Agent &)> &taps)
    {
        whenShown([this, o, taps] { measure(o, taps); });
    }

    void whenShown(const std::function<void()> &run)
    {
        auto *poll = new QTimer(m_window);
        poll->start(10);
        QObject::connect(poll, &QTimer::timeout, m_window, [this, poll, run] {
            // A screen that is still being made (the panel's work screen waits in
            // a pause of its start, with the event loop running) is left to finish.
            if (!m_shownFrame || (complete && !m_completeFrame))
                return;
            poll->deleteLater();
            run();
        });
    }

    void measure(const Options &o, const std::function<void(Agent &)> &taps)
    {
        measureIdle(o);
        probeStall(o.stallMs);
        if (taps)
            taps(*this);
        say("done");
    }

    // Memory after the settle time, then CPU, frames and (given a count of
    // them) canvas paints over the idle time.
    void measureIdle(const Options &o, const std::function<int()> &paints = nullptr)
    {
        pause(o.settleMs);
        say("rss " + QByteArray::number(rssMiB(), 'f', 1));
        const double c0 = cpuSeconds();
        const int f0 = m_frames;
        const int p0 = paints ? paints() : 0;
        const qint64 w0 = bootNs();
        pause(o.idleMs);
        const double seconds = (bootNs() - w0) / 1e9;
        say("cpu " + QByteArray::number(100.0 * (cpuSeconds() - c0) / seconds, 'f', 2) + ' '
            + QByteArray::number(seconds, 'f', 1));
        say("fps " + QByteArray::number((m_frames - f0) / seconds, 'f', 2));
        if (paints)
            say("paints " + QByteArray::number((paints() - p0) / seconds, 'f', 2));
    }

    std::function<bool()> shown;
    std::function<bool()> complete;   // optional: when the shown screen is complete
    std::function<bool()> opened;

private:
    QQuickWindow *m_window;
    std::atomic<bool> m_anyFrame{false};
    std::atomic<bool> m_shownSynced{false};
    std::atomic<bool> m_shownFrame{false};
    std::atomic<bool> m_completeSynced{false};
    std::atomic<bool> m_completeFrame{false};
    std::atomic<bool> m_tapPending{false};
    std::atomic<bool> m_openSynced{false};
    std::atomic<qint64> m_tapDone{0};
    std::atomic<int> m_frames{0};
};

// "--settle MS --idle MS --stall MS" from the arguments, defaults otherwise.
inline Options options(const QStringList &args)
{
    Options o;
    for (int i = 0; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--settle"))
            o.settleMs = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--idle"))
            o.idleMs = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--stall"))
            o.stallMs = args.at(i + 1).toInt();
    }
    return o;
}

} // namespace UiAgent
