// The event log: its file format, its bound, a writer killed at any moment, the
// entries the link and machine control give for real situations with the press
// simulator, and the USB export as Python's csv module reads it.
//
// The soak runs a copy of this program as the writer (--writer <root> <run>) and
// kills it at random moments; PRESSDECK_EVENT_KILLS sets how often (default 12).

#include "EventLog/EventLog.h"
#include "EventLog/EventRecorder.h"
#include "Platform.h"
#include "PressSim/SimProcess.h"
#include "QmlSignal.h"
#include "TestPanel.h"
#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaMotion.h"
#include "global_para.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
// Builds an entry with the given time, kind and value, and a fixed material and user. The code is
// left empty. Callers that need another material, user or code overwrite those fields on the
// returned copy.
EventLog::Entry entry(const QDateTime &t, const QString &kind, const QString &value = QString())
{
    EventLog::Entry e;
    e.time = t;
    e.kind = kind;
    e.value = value;
    e.material = QStringLiteral("DTF");
    e.user = QStringLiteral("Guest");
    return e;
}

// Returns the file's lines, or an empty list when the file cannot be opened. Only the one empty
// string left after a final newline is dropped. So "h\na\n" gives two lines, while "h\na" (a
// cut-off last line) also gives two, with the partial line kept.
QStringList file_lines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// An empty array stands for both an unreadable file and an empty one; callers here do not tell
// them apart.
QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and every byte was written; an existing file is truncated first.
bool write_text(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// The writer child: adds entries quickly, writes every 20th, says which were written.
int run_writer(const QString &root, const QString &run)
{
    // Points this child at the parent's panel root, so that EventLog::panel_folder() names the
    // same folder the parent opens after the kill.
    Platform::setPanelRoot(root);
    GlobalPara::get_instance()->set_para_path(root + QStringLiteral("/store/"));
    EventLog log(EventLog::panel_folder());
    log.open();
    // The parent waits for this first line before it starts its random delay. So a kill always
    // lands after open() has returned.
    std::printf("open\n");
    std::fflush(stdout);
    // The loop never ends by itself; the only way out is the parent's SIGKILL.
    for (int seq = 1;; ++seq) {
        // The value is "<run>-<seq>", e.g. run 3, entry 41 gives "3-41". The parent keeps only its
        // own run's prefix and checks that the sequence has no gaps.
        EventLog::Entry e = entry(QDateTime(), QStringLiteral("work_start"), run + QLatin1Char('-') + QString::number(seq));
        e.material = QStringLiteral("M,\"%1\"").arg(seq);   // quoted fields are cut too
        log.add(e);
        // The line is printed only after flush() returns, so "flushed N" promises N entries on
        // disk. Killed after entry 67, the last line read is "flushed 60": at least 60 entries
        // must be found, and 61 to 67 may be lost.
        if (seq % 20 == 0) {
            log.flush();
            std::printf("flushed %d\n", seq);
            // stdout is a pipe here, so it is buffered. Without this flush the lines would still
            // sit in the buffer when SIGKILL ends the process, and the parent would never read
            // them.
            std::fflush(stdout);
        }
        ::usleep(300);
    }
}
} // namespace

class TstEventLog : public QObject
{
    Q_OBJECT
private slots:
    void lines_round_trip_data();
    void lines_round_trip();
    void damaged_lines_are_refused();
    void previous_stop_data();
    void previous_stop();
    void power_cut_is_told_by_a_new_boot();
    void bound_drops_the_oldest();
    void old_entries_and_damage_are_dropped_at_start();
    void page_rows_and_counts();
    void writer_killed_at_any_moment();
    void situations_through_the_link();
    void export_reads_in_python_csv();
};

// The rows exercise the CSV quoting: separators and quotes inside a field, non-ASCII text, and
// empty fields.
void TstEventLog::lines_round_trip_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("user");
    QTest::newRow("plain") << "DTF" << "Guest";
    QTest::newRow("comma and quotes") << "a,b \"c\"" << "Tom";
    QTest::newRow("chinese") << "布艺" << "张三";
    QTest::newRow("empty") << "" << "";
}

void TstEventLog::lines_round_trip()
{
    QFETCH(QString, material);
    QFETCH(QString, user);
    EventLog::Entry e = entry(QDateTime(QDate(2026, 12, 1), QTime(8, 9, 10)), QStringLiteral("alarm_end"), QStringLiteral("75"));
    e.code = QStringLiteral("E01");
    e.material = material;
    e.user = user;
    EventLog::Entry back;
    // line() and parse() must be exact inverses. The time has no milliseconds, so a format at
    // whole seconds still gives back an equal QDateTime.
    QVERIFY(EventLog::parse(EventLog::line(e), &back));
    QCOMPARE(back.time, e.time);
    QCOMPARE(QStringList({back.kind, back.code, back.value, back.material, back.user}),
             QStringList({e.kind, e.code, e.value, e.material, e.user}));
}

void TstEventLog::damaged_lines_are_refused()
{
    EventLog::Entry e;
    // Each line is broken in one way: a field short, an unclosed quote, a cut-off time, a time
    // that does not parse, an empty kind, and text after a closing quote inside a field.
    for (const char *l : {"2026-12-01 08:09:10,alarm,E01,,DTF", "2026-12-01 08:09:10,alarm,E01,,\"DT", "2026-12-01 08:0",
                          "nonsense,alarm,E01,,DTF,Guest", "2026-12-01 08:09:10,,E01,,DTF,Guest",
                          "2026-12-01 08:09:10,alarm,\"E0\"1,,DTF,Guest"})
        QVERIFY2(!EventLog::parse(QString::fromUtf8(l), &e), l);
}

// "session" is the mark the last run left ("clean" or "running", then its boot id); "boot" is the
// current boot id. A "running" mark with the same boot is a crash. With a different boot it is a
// crash only when the watchdog reset the system, otherwise a power cut.
void TstEventLog::previous_stop_data()
{
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("boot");
    QTest::addColumn<bool>("watchdog");
    QTest::addColumn<QString>("kind");
    QTest::newRow("never ran") << "" << "b1" << false << "first";
    QTest::newRow("clean exit") << "clean\nb0\n" << "b1" << false << "clean";
    QTest::newRow("died, system still up") << "running\nb1\n" << "b1" << false << "crash";
    QTest::newRow("new boot, watchdog reset") << "running\nb0\n" << "b1" << true << "crash";
    QTest::newRow("new boot, no watchdog") << "running\nb0\n" << "b1" << false << "power_cut";
}

void TstEventLog::previous_stop()
{
    QFETCH(QString, session);
    QFETCH(QString, boot);
    QFETCH(bool, watchdog);
    QFETCH(QString, kind);
    QCOMPARE(EventLog::stop_kind(session, boot, watchdog), kind);
}

void TstEventLog::power_cut_is_told_by_a_new_boot()
{
    TestPanel panel;
    // The boot id file lives under the test panel's root; its folder is created first, because the
    // fresh root has none.
    const QString bootId = Platform::path(Platform::PanelPath::BootId);
    QDir().mkpath(QFileInfo(bootId).absolutePath());
    QVERIFY(write_text(bootId, "boot-1\n"));
    QString running;
    {
        EventLog log(EventLog::panel_folder());
        // The first open of an empty folder reports "first". The session mark is copied while this
        // log is still open, so the copy holds the running state.
        QCOMPARE(log.open(), QStringLiteral("first"));
        running = QString::fromUtf8(read_all(log.session_file()));
    }
    // Power gone while running: the mark still says so, and the system booted anew.
    QVERIFY(write_text(EventLog::panel_folder() + QStringLiteral("/EventSession.txt"), running.toUtf8()));
    QVERIFY(write_text(bootId, "boot-2\n"));
    EventLog log(EventLog::panel_folder());
    // Same session mark but a new boot id, with no watchdog: the log reads this as a power cut. It
    // records the cause as the code of the new run's "start" entry.
    QCOMPARE(log.open(), QStringLiteral("power_cut"));
    QCOMPARE(log.entries().back().kind, QStringLiteral("start"));
    QCOMPARE(log.entries().back().code, QStringLiteral("power_cut"));
}

void TstEventLog::bound_drops_the_oldest()
{
    TestPanel panel;
    const QString folder = EventLog::panel_folder();
    // Entries are dated from ten days back, one second apart, so their time order matches their
    // numeric values.
    const QDateTime t0 = QDateTime::currentDateTime().addDays(-10);
    {
        EventLog log(folder);
        log.set_clock([] { return QDateTime::currentDateTime(); });
        // One entry more than the bound is added, so the oldest, value "1", is dropped and values
        // 2 to kMaxEntries + 1 remain.
        for (int i = 1; i <= EventLog::kMaxEntries + 1; ++i) {
            log.add(entry(t0.addSecs(i), QStringLiteral("work_start"), QString::number(i)));
            // Flushing only every 500 entries lets the write count checked below show whether
            // appends are batched.
            if (i % 500 == 0)
                log.flush();
        }
        QCOMPARE(log.size(), EventLog::kMaxEntries);
        QCOMPARE(log.entries().front().value, QStringLiteral("2"));
        QCOMPARE(log.entries().back().value, QString::number(EventLog::kMaxEntries + 1));
        // Well past the slack: the file is rewritten with only what is kept.
        for (int i = EventLog::kMaxEntries + 2; i <= EventLog::kMaxEntries + EventLog::kCompactSlack + 600; ++i) {
            log.add(entry(t0.addSecs(i), QStringLiteral("work_stop"), QString::number(i)));
            if (i % 500 == 0)
                log.flush();
        }
        log.flush();
        // The limit counts the header line, so the journal may run past the bound by at most
        // kCompactSlack entries before it is rewritten.
        QVERIFY(file_lines(log.journal_file()).size() <= EventLog::kMaxEntries + EventLog::kCompactSlack + 1);
        // Far more than 40 entries were added, so writes must happen in batches, not once per
        // entry.
        QVERIFY(log.disk_writes() < 40);
    }
    EventLog again(folder);
    again.open();
    // The start entry of the new run pushed out one more.
    QCOMPARE(again.size(), EventLog::kMaxEntries);
    // The last value added is kMaxEntries + kCompactSlack + 600, so the kept entries run from
    // kCompactSlack + 601. The new run's start entry pushes that one out too, leaving
    // kCompactSlack + 602 at the front.
    QCOMPARE(again.entries().front().value, QString::number(EventLog::kCompactSlack + 600 + 2));
    QCOMPARE(again.entries().back().kind, QStringLiteral("start"));
}

void TstEventLog::old_entries_and_damage_are_dropped_at_start()
{
    TestPanel panel;
    const QString folder = EventLog::panel_folder();
    const QDateTime now = QDateTime::currentDateTime();
    QDir().mkpath(folder);
    QFile f(folder + QStringLiteral("/Events.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The journal is written by hand, as a previous run would have left it. There is no session
    // file, so open() still reports "first".
    f.write((EventLog::header() + QLatin1Char('\n')).toUtf8());
    // One day past the age limit, so open() must drop this entry.
    f.write((EventLog::line(entry(now.addDays(-EventLog::kMaxDays - 1), QStringLiteral("alarm"), QStringLiteral("old"))) + QLatin1Char('\n')).toUtf8());
    f.write((EventLog::line(entry(now.addDays(-2), QStringLiteral("alarm"), QStringLiteral("kept"))) + QLatin1Char('\n')).toUtf8());
    f.write("2026-12-01 08:0");   // a power cut in the middle of an append
    f.close();

    EventLog log(folder);
    QCOMPARE(log.open(), QStringLiteral("first"));
    // Two entries: the "kept" one and the start entry open() adds. The stale entry and the cut-off
    // tail are both gone.
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.entries().front().value, QStringLiteral("kept"));
    log.flush();
    const QStringList lines = file_lines(log.journal_file());
    // After the flush the file holds the header and exactly those two entries; the damaged tail is
    // no longer on disk.
    QCOMPARE(lines.size(), 3);
    for (const QString &l : lines.mid(1)) {
        EventLog::Entry e;
        QVERIFY2(EventLog::parse(l, &e), qPrintable(l));
    }
}

void TstEventLog::page_rows_and_counts()
{
    TestPanel panel;
    EventLog log(EventLog::panel_folder());
    const QDateTime now = QDateTime::currentDateTime();
    // A fixed clock makes the seven-day window of alarm_counts() start from the same moment the
    // rows are dated from.
    log.set_clock([now] { return now; });
    const struct {
        int daysAgo;
        const char *kind;
        const char *code;
    } rows[] = {{9, "alarm", "E01"}, {5, "alarm", "E01"}, {4, "work_start", ""}, {3, "alarm", "E02"},
                {2, "alarm_end", "E02"}, {1, "estop", "estop"}, {1, "alarm", "E01"}, {0, "language", ""}};
    for (const auto &r : rows) {
        EventLog::Entry e = entry(now.addDays(-r.daysAgo), QString::fromLatin1(r.kind));
        e.code = QString::fromLatin1(r.code);
        log.add(e);
    }
    QCOMPARE(log.count(QStringLiteral("all")), 8);
    // The six are the four "alarm" rows, the "alarm_end" and the "estop"; only "work_start" counts
    // as work.
    QCOMPARE(log.count(QStringLiteral("alarms")), 6);
    QCOMPARE(log.count(QStringLiteral("work")), 1);
    // Newest first.
    QCOMPARE(log.row(QStringLiteral("all"), 0).value(QStringLiteral("kind")).toString(), QStringLiteral("language"));
    // Both rows dated one day ago hold index 0 and 1 of the alarms view. The later-added "alarm
    // E01" comes first, the earlier-added "estop" second. Index 5 is the oldest, the E01 of nine
    // days ago.
    QCOMPARE(log.row(QStringLiteral("alarms"), 0).value(QStringLiteral("code")).toString(), QStringLiteral("E01"));
    QCOMPARE(log.row(QStringLiteral("alarms"), 5).value(QStringLiteral("code")).toString(), QStringLiteral("E01"));
    // An index past the end gives an empty map rather than an error.
    QVERIFY(log.row(QStringLiteral("alarms"), 6).isEmpty());
    // Last 7 days: E01 twice (the one 9 days ago is out), E02 and the emergency stop once.
    QStringList counts;
    // The counts show that "alarm_end" E02 is not counted a second time, and that an "estop"
    // counts as an alarm under its own code.
    for (const QVariant &v : log.alarm_counts(7)) {
        const QVariantMap m = v.toMap();
        counts << m.value(QStringLiteral("code")).toString() + QLatin1Char('=') + m.value(QStringLiteral("count")).toString();
    }
    QCOMPARE(counts, (QStringList{"E01=2", "E02=1", "estop=1"}));
}

void TstEventLog::writer_killed_at_any_moment()
{
    TestPanel panel;
    const QString folder = EventLog::panel_folder();
    // The variable is read only when set, so an unset variable gives the default of 12 rather than
    // the 0 that qEnvironmentVariableIntValue returns.
    const int kills = qEnvironmentVariableIsSet("PRESSDECK_EVENT_KILLS") ? qEnvironmentVariableIntValue("PRESSDECK_EVENT_KILLS") : 12;
    for (int run = 1; run <= kills; ++run) {
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        // The child is this same program; main() sees "--writer" and runs run_writer instead of
        // the tests.
        child.setArguments({QStringLiteral("--writer"), panel.root(), QString::number(run)});
        child.start();
        QVERIFY(child.waitForStarted());
        // Waits for the child's "open" line, so the log file exists before the kill can land.
        QVERIFY(child.waitForReadyRead(10000));
        // A delay of 30 to 399 ms spreads the kill over adds, flushes and pauses from run to run.
        QTest::qWait(QRandomGenerator::global()->bounded(30, 400));
        // Never kill(0): a writer without a pid would take the whole process group along.
        QVERIFY(child.processId() > 0);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(5000));
        int flushed = 0;
        // Output still in the pipe is read after death. The last "flushed" line wins, as the
        // counts only grow.
        for (const QByteArray &l : child.readAllStandardOutput().split('\n')) {
            if (l.startsWith("flushed "))
                flushed = l.mid(8).toInt();
        }

        EventLog log(folder);
        // The killed writer never closed its log and the boot id is unchanged, so the next open
        // reports a crash.
        QCOMPARE(log.open(), QStringLiteral("crash"));
        // Nothing damaged is left in the file, and every entry the writer said it had
        // written is there, in order: only the unwritten few are lost.
        const QStringList lines = file_lines(log.journal_file());
        QCOMPARE(lines.value(0), EventLog::header());
        QStringList values;
        for (const QString &l : lines.mid(1)) {
            EventLog::Entry e;
            QVERIFY2(EventLog::parse(l, &e), qPrintable(l));
            // Earlier runs' entries stay in the same journal, so only this run's prefix is
            // collected.
            if (e.value.startsWith(QString::number(run) + QLatin1Char('-')))
                values << e.value;
        }
        // More entries than promised is allowed: a flush may finish but its line may never be
        // printed before the kill.
        QVERIFY2(values.size() >= flushed, qPrintable(QStringLiteral("run %1: %2 entries written, %3 found")
                                                          .arg(run).arg(flushed).arg(values.size())));
        // Found entries must be exactly 1 to n in order. For run 2 with 45 found, the values run
        // "2-1" to "2-45" with no gap or repeat.
        for (int seq = 1; seq <= values.size(); ++seq)
            QCOMPARE(values.at(seq - 1), QStringLiteral("%1-%2").arg(run).arg(seq));
        qInfo("run %d: %d entries said written, %d found", run, flushed, int(values.size()));
        // Closed cleanly here; the next writer marks its run as running again.
    }
}

void TstEventLog::situations_through_the_link()
{
    TestPanel panel;
    QDir().mkpath(panel.projectDir() + QStringLiteral("/Config/TechLibrary/Production"));
    // Every entry logged below must carry this material, which shows entries take material from
    // the store.
    panel.setPara(QStringLiteral("m_strMaterialSelName"), QStringLiteral("DTF"));
    panel.setPara(QStringLiteral("m_curUserName"), QStringLiteral("Guest"));
    SimProcess sim(panel.root());
    QVERIFY(sim.start());
    EventLog log(EventLog::panel_folder());
    log.open();
    // Store changes reach the log only through this connection; the final "user" case depends on
    // it.
    QMetaObject::Connection watch =
        connect(GlobalPara::get_instance(), &GlobalPara::para_changed, &log, &EventRecorder::setting_changed);
    std::unique_ptr<ZuzAvazaMotion> motion(new ZuzAvazaMotion);
    motion->set_shutdown_pause(0);
    motion->init();
    motion->m_timerE05->stop();
    // Cases start only after the motion module has heard from the simulated controller, so the
    // first simulator command is not missed.
    QTRY_VERIFY_WITH_TIMEOUT(QmlSignal::get_instance()->controller_reported(), 10000);

    // What one step does: simulator commands ("sim ...") or bus commands to machine
    // control ("bus ...") or a store change ("key=value"), and the entries it gives,
    // as "kind code", a "+" when the value is a duration of at least one second.
    const struct {
        QStringList steps;
        QStringList entries;
    } cases[] = {
        {{"sim error 1"}, {"alarm E01"}},
        {{"sim error 0"}, {"alarm_end E01 +"}},
        {{"sim error 2", "sim error 3"}, {"alarm E02", "alarm_end E02", "alarm E03"}},
        {{"sim error 0"}, {"alarm_end E03 +"}},
        {{"sim error 6"}, {"curtain E06"}},
        {{"sim error 0"}, {"curtain_end E06 +"}},
        {{"sim estop on"}, {"estop estop"}},
        {{"sim estop off"}, {"estop_end estop +"}},
        {{"sim stop-reading 5000"}, {"silence silence", "silence_end silence +"}},
        {{"bus Qml##E05##1"}, {"sleep E05"}},
        {{"bus Qml##E05##0"}, {"wake E05 +"}},
        {{"bus Qml##autostart", "bus Qml##autostop"}, {"work_start ", "work_stop "}},
        {{"m_curUserName=Tom"}, {"user "}},
    };
    for (const auto &c : cases) {
        // Each case is judged only on the entries added after this mark.
        const int before = log.size();
        for (const QString &step : c.steps) {
            if (step.startsWith(QLatin1String("sim ")))
                QCOMPARE(sim.control(step.mid(4)), QStringLiteral("ok"));
            else if (step.startsWith(QLatin1String("bus ")))
                motion->handle_cmd(step.mid(4));
            else
                panel.setPara(step.section(QLatin1Char('='), 0, 0), step.section(QLatin1Char('='), 1));
            // Each state is held a while, as a real one is.
            QTest::qWait(1300);
        }
        QTRY_VERIFY_WITH_TIMEOUT(log.size() >= before + c.entries.size(), 10000);
        // Repeated reports of the same state add nothing.
        QTest::qWait(600);
        QStringList got;
        for (int i = before; i < log.size(); ++i) {
            const EventLog::Entry &e = log.entries()[size_t(i)];
            // A duration counts when the value is at least 1. So "alarm_end E01" with value "2"
            // becomes "alarm_end E01 +", and with value "0" gets no "+".
            const bool duration = !e.value.isEmpty() && e.value.toInt() >= 1;
            // Only end and wake entries can get a "+"; start-type entries carry no duration.
            const bool wantsDuration = e.kind.endsWith(QLatin1String("_end")) || e.kind == QLatin1String("wake");
            got << e.kind + QLatin1Char(' ') + e.code + (wantsDuration && duration ? QStringLiteral(" +") : QString());
            QCOMPARE(e.material, QStringLiteral("DTF"));
        }
        QStringList want = c.entries;
        // A change of code within 1.3 s may last under a second.
        if (want.contains(QStringLiteral("alarm_end E02")))
            got.replaceInStrings(QStringLiteral("alarm_end E02 +"), QStringLiteral("alarm_end E02"));
        QCOMPARE(got, want);
    }
    disconnect(watch);
    // The motion module is destroyed while the simulator still runs, and only then is the
    // simulator stopped.
    motion.reset();
    sim.stop();
}

void TstEventLog::export_reads_in_python_csv()
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 missing");
    TestPanel panel;
    EventLog log(EventLog::panel_folder());
    const QDateTime t(QDate(2026, 12, 3), QTime(10, 0, 0));
    // Covers a separator, quotes, a leading "=", non-ASCII text and a leading "-".
    const QStringList materials{"DTF", "a,b", "say \"hi\"", "=cmd|' /C calc'!A0", "布艺", "-1+2"};
    for (int i = 0; i < materials.size(); ++i) {
        EventLog::Entry e = entry(t.addSecs(i), QStringLiteral("material"), QString::number(i));
        e.material = materials.at(i);
        log.add(e);
    }
    const QString path = panel.root() + QStringLiteral("/events.csv");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The caller supplies the header labels; the first exported row is exactly these.
    f.write(log.export_csv({QStringLiteral("时间"), QStringLiteral("事件"), QStringLiteral("代码"), QStringLiteral("数值"),
                            QStringLiteral("材质"), QStringLiteral("用户")}));
    f.close();

    QProcess py;
    py.start(QStringLiteral("python3"),
             {QStringLiteral("-c"), QStringLiteral("import csv,json,sys\n"
                                                   "rows=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline='')))\n"
                                                   "print(json.dumps(rows))"),
              path});
    QVERIFY(py.waitForFinished(20000));
    QCOMPARE(py.exitCode(), 0);
    const QJsonArray rows = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
    // One header row plus one row per entry. The time check below shows rows run oldest first,
    // unlike row(), which is newest first.
    QCOMPARE(rows.size(), materials.size() + 1);
    QCOMPARE(rows.at(0).toArray().at(0).toString(), QStringLiteral("时间"));
    QStringList read;
    for (int i = 1; i < rows.size(); ++i) {
        const QJsonArray r = rows.at(i).toArray();
        QCOMPARE(r.size(), 6);
        QCOMPARE(r.at(0).toString(), t.addSecs(i - 1).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        read << r.at(4).toString();
    }
    // A text a spreadsheet would run as a formula arrives as plain text.
    QCOMPARE(read, (QStringList{"DTF", "a,b", "say \"hi\"", "'=cmd|' /C calc'!A0", "布艺", "'-1+2"}));
}

int main(int argc, char *argv[])
{
    // The writer mode needs the mode flag, a root and a run number. It returns without creating
    // the test object, so QTest never runs in the child.
    if (argc >= 4 && std::strcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        return run_writer(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TstEventLog t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_event_log.moc"
