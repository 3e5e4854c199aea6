// bench_startup: what starting the panel costs, on an installed panel root.
//
//   1. Time from process start (fork and exec included) to the first frame of the
//      main window, and to the first frame that holds the work screen.
//   2. Resident memory (VmRSS) 10 s after the work screen was first drawn.
//   3. CPU used while idle (no work running, platen at its set point) over the
//      next 10 s, with the link polling the press simulator, and the frames drawn.
//   4. With --page URL: the same memory, CPU and frame figures once that page is
//      shown in place of the work screen (the temperature history, for one).
//
// The measured process is this program started again with --panel: it does what
// PressDeck's main() does, plus a hook on the window's frames. The parent starts
// the simulator first, as run.sh does, and reads the child's /proc entries.
//
// Usage: bench_startup --root <installed panel root> [--runs N] [--settle S]
//                      [--cpu-seconds S] [--presssim PATH] [--page URL]
// Prints figures only.

#include "PressSim/SimProcess.h"
#include "PressDeck/CPP/Tools/acppmain.h"
#include "Platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTextCodec>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

qint64 bootNs()
{
    timespec ts;
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// ---------------------------------------------------------------- the panel (child)

std::atomic<bool> g_anyFrame{false};
std::atomic<bool> g_workSynced{false};
std::atomic<bool> g_workFrame{false};
std::atomic<int> g_frames{0};
int g_paints = 0;   // paints of a canvas on the page shown by "show"

class PaintCounter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
public slots:
    void count() { ++g_paints; }
};

bool holdsWorkScreen(QQuickItem *pageArea)
{
    const QList<QQuickItem *> items = pageArea->childItems();
    for (QQuickItem *i : items)
        if (i->objectName() == QLatin1String("ZuzAvazaDesigner"))
            return true;
    return false;
}

// Frames may be drawn on the render thread: the hooks only read the item tree
// while the GUI thread is blocked for synchronizing, and print with stdio.
void hookFrames(QQuickWindow *w)
{
    QQuickItem *pageArea = w->property("pageArea").value<QQuickItem *>();
    QObject::connect(w, &QQuickWindow::beforeSynchronizing, w, [pageArea] {
        if (!g_workSynced && pageArea && holdsWorkScreen(pageArea))
            g_workSynced = true;
    }, Qt::DirectConnection);
    QObject::connect(w, &QQuickWindow::frameSwapped, w, [] {
        ++g_frames;
        const qint64 now = bootNs();
        if (!g_anyFrame.exchange(true)) {
            printf("frame %lld\n", now);
            fflush(stdout);
        }
        if (g_workSynced && !g_workFrame.exchange(true)) {
            printf("work %lld\n", now);
            fflush(stdout);
        }
    }, Qt::DirectConnection);

    // The harness asks on stdin: "frames" (frames drawn so far) and "show <url>".
    auto *in = new QSocketNotifier(0, QSocketNotifier::Read, w);
    QObject::connect(in, &QSocketNotifier::activated, w, [w, pageArea, in] {
        char line[512];
        if (!fgets(line, sizeof line, stdin)) {
            in->setEnabled(false);
            return;
        }
        const QString cmd = QString::fromUtf8(line).trimmed();
        if (cmd == QLatin1String("frames")) {
            printf("frames %d\n", g_frames.load());
        } else if (cmd == QLatin1String("paints")) {
            printf("paints %d\n", g_paints);
        } else if (cmd.startsWith(QLatin1String("show "))) {
            QVariant page;
            QMetaObject::invokeMethod(w, "show_qml", Q_RETURN_ARG(QVariant, page),
                                      Q_ARG(QVariant, cmd.mid(5)),
                                      Q_ARG(QVariant, QVariant::fromValue<QObject *>(pageArea)));
            QObject *shown = page.value<QObject *>();
            if (QObject *canvas = shown ? shown->findChild<QObject *>(QStringLiteral("canvas")) : nullptr)
                QObject::connect(canvas, SIGNAL(painted()), new PaintCounter(canvas), SLOT(count()));
            printf("shown %d\n", shown ? 1 : 0);
        }
        fflush(stdout);
    });
}

// Hooks the frames of the main window as it is shown, before its first frame.
class ShowWatcher : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *w = qobject_cast<QQuickWindow *>(watched)) {
                hookFrames(w);
                QCoreApplication::instance()->removeEventFilter(this);
            }
        }
        return false;
    }
};

void watchWindows()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new ShowWatcher(app));
}

int runPanel(int argc, char *argv[])
{
    // The panel's own start-up as main() runs it; the watcher comes in with the application object.
    qAddPreRoutine(watchWindows);
    return ACppMain::run_application(argc, argv);
}

// ---------------------------------------------------------------- the harness (parent)

struct ProcStat {
    qint64 cpuTicks = -1;   // utime + stime
};

ProcStat readStat(qint64 pid)
{
    ProcStat s;
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return s;
    const QByteArray text = f.readAll();
    // The command name may hold spaces: fields count from the last ')'.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 13)
        s.cpuTicks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
    return s;
}

QString statusField(qint64 pid, const char *name)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray prefix = QByteArray(name) + ':';
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray &l : lines)
        if (l.startsWith(prefix))
            return QString::fromLatin1(l.mid(prefix.size())).simplified();
    return QString();
}

double kib2mib(const QString &field)
{
    return field.section(QLatin1Char(' '), 0, 0).toDouble() / 1024.0;
}

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int pollsIn(const QStringList &transcript, qint64 fromMs, qint64 toMs)
{
    int n = 0;
    for (const QString &l : transcript) {
        const QStringList f = l.split(QLatin1Char('\t'));
        if (f.size() >= 2 && f.at(1) == QLatin1String("poll")) {
            const qint64 t = f.at(0).toLongLong();
            if (t >= fromMs && t < toMs)
                ++n;
        }
    }
    return n;
}

qint64 lastTranscriptMs(const QStringList &transcript)
{
    return transcript.isEmpty() ? 0 : transcript.last().section(QLatin1Char('\t'), 0, 0).toLongLong();
}

struct Run {
    double frameMs = -1;
    double workMs = -1;
};

// Starts the panel and waits for its first frames; the process keeps running.
Run startPanel(QProcess &panel, const QString &self)
{
    Run r;
    panel.setProgram(self);
    panel.setArguments({QStringLiteral("--panel")});
    panel.setStandardErrorFile(QProcess::nullDevice());
    const qint64 t0 = bootNs();
    panel.start();
    if (!panel.waitForStarted(10000))
        return r;
    QByteArray out;
    QElapsedTimer limit;
    limit.start();
    while ((r.frameMs < 0 || r.workMs < 0) && limit.elapsed() < 30000) {
        if (!panel.waitForReadyRead(200)) {
            if (panel.state() != QProcess::Running)
                break;
            continue;
        }
        out += panel.readAllStandardOutput();
        int nl;
        while ((nl = out.indexOf('\n')) >= 0) {
            const QList<QByteArray> w = out.left(nl).split(' ');
            out.remove(0, nl + 1);
            if (w.size() != 2)
                continue;
            const double ms = (w.at(1).toLongLong() - t0) / 1e6;
            if (w.at(0) == "frame")
                r.frameMs = ms;
            else if (w.at(0) == "work")
                r.workMs = ms;
        }
    }
    return r;
}

// One question to the panel and the number of its answer ("frames 123").
int ask(QProcess &panel, const QByteArray &question, const QByteArray &answer)
{
    panel.readAllStandardOutput();
    panel.write(question + '\n');
    QByteArray out;
    QElapsedTimer limit;
    limit.start();
    while (limit.elapsed() < 5000) {
        panel.waitForReadyRead(200);
        out += panel.readAllStandardOutput();
        const int at = out.indexOf(answer + ' ');
        const int nl = at < 0 ? -1 : out.indexOf('\n', at);
        if (nl > at)
            return out.mid(at + answer.size() + 1, nl - at - answer.size() - 1).toInt();
    }
    return -1;
}

void stopPanel(QProcess &panel)
{
    panel.terminate();
    if (!panel.waitForFinished(5000)) {
        panel.kill();
        panel.waitForFinished(5000);
    }
}

int runHarness(const QString &root, const QString &simBinary, int runs, int settleS, int cpuS, const QString &page)
{
    const QString project = root + Platform::panelPath(Platform::PanelPath::ProjectDir);
    if (!QFileInfo::exists(project + QStringLiteral("/Config"))) {
        fprintf(stderr, "bench_startup: %s holds no installed panel; first run\n"
                        "  cmake --install <build> --prefix %s\n",
                qPrintable(project), qPrintable(root));
        return 2;
    }
    qputenv("PRESSDECK_PANEL_ROOT", root.toLocal8Bit());

    SimProcess sim(root, simBinary);
    if (!sim.start()) {
        fprintf(stderr, "bench_startup: the press simulator did not start (%s)\n", qPrintable(simBinary));
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    const long hz = sysconf(_SC_CLK_TCK);

    printf("== bench_startup: panel root %s, platform %s%s\n", qPrintable(root),
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM"))
                                                        : "xcb",
           qEnvironmentVariableIsSet("DISPLAY") ? qPrintable(QStringLiteral(" (DISPLAY=%1)").arg(qEnvironmentVariable("DISPLAY")))
                                                : "");
    printf("-- process start (fork, exec) to first frame; to first frame with the work screen\n");
    QProcess panel;
    for (int i = 1; i <= runs; ++i) {
        const Run r = startPanel(panel, self);
        if (r.frameMs < 0 || r.workMs < 0) {
            printf("run %d: no frame within 30 s (exit status %d)\n", i, panel.exitCode());
            stopPanel(panel);
            return 1;
        }
        printf("run %d: first frame %7.1f ms, work screen %7.1f ms\n", i, r.frameMs, r.workMs);
        if (i < runs) {
            stopPanel(panel);
            pause(500);
        }
    }

    // The last panel keeps running: memory once it has settled, then CPU while idle.
    const qint64 pid = panel.processId();
    pause(qMax(0, settleS * 1000 - 1000));
    // Idle means the platen at its set point, as most of a working day: no
    // temperature text changing on every report.
    const QString status = sim.control(QStringLiteral("status"));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("target ([0-9.]+) C")).match(status);
    if (m.hasMatch())
        sim.control(QStringLiteral("temp ") + m.captured(1));
    pause(1000);
    const QString press = sim.control(QStringLiteral("status")).section(QLatin1Char('\n'), 0, 1);
    printf("-- %d s after the work screen\n", settleS);
    printf("VmRSS %.1f MiB (peak VmHWM %.1f MiB), threads %s\n", kib2mib(statusField(pid, "VmRSS")),
           kib2mib(statusField(pid, "VmHWM")), qPrintable(statusField(pid, "Threads")));

    auto idle = [&] {
        const ProcStat a = readStat(pid);
        const int framesBefore = ask(panel, "frames", "frames");
        const int paintsBefore = ask(panel, "paints", "paints");
        const qint64 fromMs = lastTranscriptMs(sim.transcript());
        QElapsedTimer wall;
        wall.start();
        pause(cpuS * 1000);
        const ProcStat b = readStat(pid);
        const double seconds = wall.nsecsElapsed() / 1e9;
        const int frames = ask(panel, "frames", "frames") - framesBefore;
        const int paints = ask(panel, "paints", "paints") - paintsBefore;
        const int polls = pollsIn(sim.transcript(), fromMs, fromMs + qint64(seconds * 1000));
        const double cpu = double(b.cpuTicks - a.cpuTicks) / hz;
        printf("-- idle for %.1f s, %d status polls answered; press: %s\n", seconds, polls,
               qPrintable(QString(press).replace(QLatin1Char('\n'), QLatin1String("; "))));
        printf("CPU %.2f s user+system = %.1f %% of one core (tick %.0f ms)\n", cpu, 100.0 * cpu / seconds,
               1000.0 / hz);
        printf("frames drawn %d = %.2f per second; canvas paints %d = %.2f per second\n", frames,
               frames / seconds, paints, paints / seconds);
    };
    idle();

    if (!page.isEmpty()) {
        if (ask(panel, "show " + page.toUtf8(), "shown") != 1) {
            printf("page %s not shown\n", qPrintable(page));
        } else {
            pause(settleS * 1000);
            printf("-- %d s after showing %s\n", settleS, qPrintable(page));
            printf("VmRSS %.1f MiB (peak VmHWM %.1f MiB), threads %s\n", kib2mib(statusField(pid, "VmRSS")),
                   kib2mib(statusField(pid, "VmHWM")), qPrintable(statusField(pid, "Threads")));
            idle();
        }
    }

    stopPanel(panel);
    sim.stop();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--panel") == 0)
            return runPanel(argc, argv);

    QCoreApplication app(argc, argv);
    QString root = qEnvironmentVariable("PRESSDECK_PANEL_ROOT");
#ifdef PRESSSIM_BIN
    QString simBinary = QStringLiteral(PRESSSIM_BIN);
#else
    QString simBinary = QCoreApplication::applicationDirPath() + QStringLiteral("/presssim");
#endif
    int runs = 3, settle = 10, cpuSeconds = 10;
    QString page;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--root") && hasValue) {
            root = args.at(++i);
        } else if (a == QLatin1String("--runs") && hasValue) {
            runs = qMax(1, args.at(++i).toInt());
        } else if (a == QLatin1String("--settle") && hasValue) {
            settle = qMax(1, args.at(++i).toInt());
        } else if (a == QLatin1String("--cpu-seconds") && hasValue) {
            cpuSeconds = qMax(1, args.at(++i).toInt());
        } else if (a == QLatin1String("--presssim") && hasValue) {
            simBinary = args.at(++i);
        } else if (a == QLatin1String("--page") && hasValue) {
            page = args.at(++i);
        } else {
            fprintf(stderr, "usage: bench_startup --root <installed panel root> [--runs N] [--settle S] "
                            "[--cpu-seconds S] [--presssim PATH] [--page URL]\n");
            return 2;
        }
    }
    if (root.isEmpty()) {
        fprintf(stderr, "bench_startup: no panel root (--root or PRESSDECK_PANEL_ROOT)\n");
        return 2;
    }
    return runHarness(QDir(root).absolutePath(), simBinary, runs, settle, cpuSeconds, page);
}

#include "bench_startup.moc"
