// Writes of the INI files killed at any moment and restarted at once.
//
// A writer killed with SIGKILL can leave lock files beside an INI file: empty ones
// (killed between creating the lock and writing its process id), ones naming a
// process id that a restart reuses, and an empty ".rmlock" from the middle of
// clearing a stale lock. QSettings would wait 30 s for any of these on the GUI thread.
//
// kill_and_restart runs a copy of this program as the writer (--writer <root> <base>),
// kills it at random moments and starts it again at once. PRESSDECK_CRASH_KILLS sets
// the number of kills (default 30; a long run by hand: scripts/soak.sh).

#include "../motion/MotionRig.h"

#include "BaseParameter.h"
#include "ParamMge/CPP/Interface/ParamMge.h"
#include "TestFiles.h"
#include "ini_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <ctime>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const char kDay[] = "2026/01/15";

// One clock for the writer and this process.
qint64 monotonic_ms()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

qint64 dead_pid()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

QByteArray comm_of(qint64 pid)
{
    return read_file(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed();
}

QByteArray lock_text(qint64 pid, const QByteArray &program)
{
    return QByteArray::number(pid) + '\n' + program + "\nhost\n";
}

// The files the writer changes, below the configuration folder of a panel root.
struct Files {
    explicit Files(const QString &config) : config(config) {}
    QString config;
    QString global() const { return config + QStringLiteral("GlobalPara.ini"); }
    QString guest() const { return config + QStringLiteral("TechLibrary/MainMaterial/Guest"); }
    QString material() const { return guest() + QStringLiteral("/0.ini"); }
    QString user() const { return guest() + QStringLiteral("/info.ini"); }
    QString own() const { return guest() + QStringLiteral("/SelfMaterial/Crash.ini"); }
    QString production() const { return config + QStringLiteral("TechLibrary/Production/ProductionCount.ini"); }
    QStringList all() const { return {global(), material(), user(), own(), production()}; }
};

// ------------------------------------------------------------ the writer child

void say(const QByteArray &line)
{
    const QByteArray l = line + '\n';
    const ssize_t n = ::write(1, l.constData(), size_t(l.size()));
    Q_UNUSED(n);
}

// When the writer's GUI thread last came round.
std::atomic<qint64> lastBeat{0};

int run_writer(const QString &root, qint64 base)
{
    QElapsedTimer started;
    started.start();
    // A watchdog beside the GUI thread reports how long it has been held (start-up
    // included), also when the kill comes in the middle of it.
    lastBeat = monotonic_ms();
    std::thread([] {
        for (;;) {
            ::usleep(20000);
            const qint64 held = monotonic_ms() - lastBeat.load();
            if (held >= 50)
                say("S " + QByteArray::number(held));
        }
    }).detach();
    Platform::setPanelRoot(root);
    const Files files(Platform::projectDir() + QStringLiteral("/Config/"));
    GlobalPara *store = GlobalPara::get_instance();
    // The port opens at once, as with the press connected.
    PtyPeer controller(root + QStringLiteral("/dev/ttyS3"));
    controller.open();
    store->set_para_path(files.config);
    store->init_parameters(files.config);

    ParamMge params;
    params.set_app_dir(root + QStringLiteral("/no-app"));
    params.init();
    ZuzAvazaMotion motion;
    motion.set_now_function([] { return QDateTime(QDate(2026, 1, 15), QTime(12, 0)); });
    motion.init();
    motion.m_timerE05->stop();
    motion.m_timerIniPara->stop();

    // What the restart found, read through the same classes the panel reads with.
    const QString tech = files.config + QStringLiteral("TechLibrary");
    auto fp = [](const QString &file, const QString &key) {
        return BaseParameter::read_key(file, key, QStringLiteral("0")).toUtf8();
    };
    say("V g " + store->try_get_para(QStringLiteral("crash_seq"), QStringLiteral("0")).toUtf8());
    say("V m " + fp(files.material(), QStringLiteral("m_nDestTemperature")));
    say("V u " + fp(files.user(), QStringLiteral("m_sPassWord")));
    say("V o " + fp(files.own(), QStringLiteral("m_nDestTemperature")));
    say("V l " + params.try_get_local_para(QStringLiteral("crash_seq"), QStringLiteral("0")).toUtf8());
    say("V total " + store->try_get_para(QStringLiteral("m_nProductionCount"), QStringLiteral("0")).toUtf8());
    say("V today " + store->try_get_para(QStringLiteral("m_nTodayProduNum"), QStringLiteral("0")).toUtf8());
    say("V record "
        + BaseParameter::try_get_path_fp_para(tech, QStringLiteral("Production"), QStringLiteral("ProductionCount.ini"),
                                              QLatin1String(kDay), QStringLiteral("0"))
              .toUtf8());
    say("R " + QByteArray::number(started.elapsed()));
    lastBeat = monotonic_ms();

    // One write per tick, in turn.
    qint64 seq = base;
    int turn = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        lastBeat = monotonic_ms();
        const QString v = QString::number(++seq);
        QByteArray tag;
        switch (turn++ % 6) {
        case 0:
            store->set_para(QStringLiteral("crash_seq"), v);
            tag = "g";
            break;
        case 1:
            BaseParameter::set_path_fp_para(files.guest(), QString(), QStringLiteral("0.ini"),
                                            QStringLiteral("m_nDestTemperature"), v);
            tag = "m";
            break;
        case 2:
            BaseParameter::set_path_fp_para(files.guest(), QString(), QStringLiteral("info.ini"),
                                            QStringLiteral("m_sPassWord"), v);
            tag = "u";
            break;
        case 3:
            ParamMge::write_ini_keys(files.own(), {{QStringLiteral("m_nDestTemperature"), v}});
            tag = "o";
            break;
        case 4:
            params.set_local_para(QStringLiteral("crash_seq"), v);
            tag = "l";
            break;
        default: {
            // As the link does for every change of the controller's count.
            ZuzAvazaSerial *link = motion.m_pZuzAvazaSerial;
            link->set_production_count(link->production_count() + 1);
            params.send_cmd(QStringLiteral("ZuzAvazaMotion"),
                            QStringLiteral("ZuzAvazaSerial##UpdateProductionData##")
                                + QString::number(link->production_count()));
            say("P " + QByteArray::number(link->production_count()) + ' ' + QByteArray::number(motion.m_nTodayProduNum));
            return;
        }
        }
        say("W " + tag + ' ' + v.toUtf8() + ' ' + QByteArray::number(monotonic_ms()));
    });
    tick.start();
    return QCoreApplication::exec();
}
} // namespace

// ------------------------------------------------------------------- the tests

class TstCrashRestart : public QObject
{
    Q_OBJECT
private slots:
    void stale_lock_is_recognised_data();
    void stale_lock_is_recognised();
    void leftover_lock_does_not_hold_up_a_write_data();
    void leftover_lock_does_not_hold_up_a_write();
    void start_up_removes_leftovers();
    void kill_and_restart();
};

void TstCrashRestart::stale_lock_is_recognised_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("stale");
    const QByteArray self = QCoreApplication::applicationName().toUtf8();
    const qint64 parent = ::getppid();
    QTest::newRow("empty, killed before its id was written") << QByteArray() << false << true;
    QTest::newRow("garbage") << QByteArray("\x01\x02zz") << false << true;
    QTest::newRow("writer no longer runs") << lock_text(dead_pid(), self) << false << true;
    QTest::newRow("own id, reused from an earlier run") << lock_text(::getpid(), self) << false << true;
    QTest::newRow("id now running another program") << lock_text(parent, "PressDeckNoSuchName") << false << true;
    QTest::newRow("another running copy of the program") << lock_text(parent, comm_of(parent)) << false << false;
    QTest::newRow("held by a writer of this process") << QByteArray() << true << false;
}

void TstCrashRestart::stale_lock_is_recognised()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, held);
    QFETCH(bool, stale);
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("x.ini.lock"));
    QLockFile holder(lock);
    if (held)
        QVERIFY(holder.tryLock(0));
    else
        write_file(lock, text);
    QCOMPARE(IniFile::remove_stale_lock(lock), stale);
    QCOMPARE(QFileInfo::exists(lock), !stale);
}

void TstCrashRestart::leftover_lock_does_not_hold_up_a_write_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<bool>("rmlock");
    const QByteArray self = QCoreApplication::applicationName().toUtf8();
    QTest::newRow("empty lock") << QByteArray() << false;
    QTest::newRow("killed writer, empty rmlock") << lock_text(dead_pid(), self) << true;
    QTest::newRow("own id from an earlier run") << lock_text(::getpid(), self) << false;
}

// Every writer of the panel, one after another, beside a lock a killed writer left:
// the global store, path-file parameters (material and user record), a rewritten
// material file and a counted piece (store totals and production file).
void TstCrashRestart::leftover_lock_does_not_hold_up_a_write()
{
    QFETCH(QByteArray, lock);
    QFETCH(bool, rmlock);
    MotionRig rig;
    const Files files(rig.panel.configDir());
    QVERIFY(ParamMge::install_factory_tree(rig.panel.projectDir() + QStringLiteral("/Config")));
    ZuzAvazaMotion *motion = rig.start();
    motion->set_now_function([] { return QDateTime(QDate(2026, 1, 15), QTime(12, 0)); });
    const QString ownNew = QFileInfo(files.own()).absolutePath() + QStringLiteral("/.Crash.ini.new");

    auto plant = [&](const QString &file) {
        write_file(file + QStringLiteral(".lock"), lock);
        if (rmlock)
            write_file(file + QStringLiteral(".lock.rmlock"), QByteArray());
    };
    auto no_locks_beside = [](const QString &file) {
        return !QFileInfo::exists(file + QStringLiteral(".lock")) && !QFileInfo::exists(file + QStringLiteral(".lock.rmlock"));
    };
    struct Writer {
        const char *what;
        QStringList locked;
        std::function<void()> write;
        std::function<bool()> written;
    };
    const QList<Writer> writers{
        {"global store", {files.global()},
         [] {
             GlobalPara::get_instance()->set_para(QStringLiteral("crash_seq"), QStringLiteral("7"));
             GlobalPara::get_instance()->save();
         },
         [&] { return read_file(files.global()).contains("crash_seq=7"); }},
        {"material key", {files.material()},
         [&] { BaseParameter::set_path_fp_para(files.guest(), QString(), QStringLiteral("0.ini"), QStringLiteral("m_nDestTemperature"), QStringLiteral("171")); },
         [&] { return read_file(files.material()).contains("m_nDestTemperature=171"); }},
        {"user record key", {files.user()},
         [&] { BaseParameter::set_path_fp_para(files.guest(), QString(), QStringLiteral("info.ini"), QStringLiteral("m_sPassWord"), QStringLiteral("123456")); },
         [&] { return read_file(files.user()).contains("m_sPassWord=123456"); }},
        {"material file rewrite", {ownNew},
         [&] { ParamMge::write_ini_keys(files.own(), ParamMge::new_material_values()); },
         [&] { return read_file(files.own()).contains("m_nSegmentCountR=1"); }},
        {"counted piece", {files.global(), files.production()},
         [&] { motion->send_cmd(QStringLiteral("ZuzAvazaMotion"), QStringLiteral("ZuzAvazaSerial##UpdateProductionData##41")); },
         [&] {
             return read_file(files.global()).contains("m_nProductionCount=41")
                 && BaseParameter::try_get_path_fp_para(files.config + "TechLibrary", "Production", "ProductionCount.ini", kDay, "0") == "1";
         }},
    };
    for (const Writer &w : writers) {
        for (const QString &f : w.locked)
            plant(f);
        QElapsedTimer t;
        t.start();
        w.write();
        const qint64 held = t.elapsed();
        // Waiting on the lock takes 30 s; anything near a second is that fault.
        QVERIFY2(held < 1000, qPrintable(QStringLiteral("%1 waited %2 ms").arg(w.what).arg(held)));
        QVERIFY2(w.written(), w.what);
        for (const QString &f : w.locked)
            QVERIFY2(no_locks_beside(f), w.what);
    }
}

// Lock files and temporary copies that interrupted writes left beside every file the
// program writes are gone once the modules have started; a lock a running writer
// holds, and the copy it is writing, stay.
void TstCrashRestart::start_up_removes_leftovers()
{
    MotionRig rig;
    const Files files(rig.panel.configDir());
    QVERIFY(ParamMge::install_factory_tree(rig.panel.projectDir() + QStringLiteral("/Config")));
    const QByteArray dead = lock_text(dead_pid(), "PressDeck");
    const QString self = QFileInfo(files.own()).absolutePath() + QLatin1Char('/');
    const QString local = files.config + QStringLiteral("Local_param_mge.ini");
    const QList<QPair<QString, QByteArray>> leftovers{
        {files.global() + ".lock", QByteArray()},
        {files.global() + ".lock.rmlock", QByteArray()},
        {files.global() + ".Ab3dE9", "[General]\ncrash"},
        {local + ".lock", dead},
        {files.material() + ".lock", QByteArray()},
        {files.user() + ".lock", dead},
        {files.user() + ".lock.rmlock", QByteArray()},
        {files.guest() + "/.1.ini.new", "[General]\n"},
        {files.guest() + "/.1.ini.new.lock", QByteArray()},
        {files.guest() + "/.1.ini.new.Zz9Yy8", "[Gen"},
        {self + "Crash.ini.Qw12Er", "[General]\n"},
        {self + "Crash.ini.lock", dead},
        {files.production() + ".Xy12Ab", "[2026]\n"},
        {files.production() + ".lock", QByteArray()},
    };
    for (const auto &l : leftovers)
        write_file(l.first, l.second);
    write_file(self + "Crash.ini", "[General]\nm_nDestTemperature=150\n");
    // A writer of this process in the middle of its write.
    QLockFile running(self + "Busy.ini.lock");
    QVERIFY(running.tryLock(0));
    write_file(self + "Busy.ini.Rt56Yu", "[Gen");

    GlobalPara::get_instance()->init_parameters(files.config);
    ParamMge params;
    params.set_app_dir(rig.panel.root() + "/no-app");
    params.init();
    rig.start();

    for (const auto &l : leftovers)
        QVERIFY2(!QFileInfo::exists(l.first), qPrintable(l.first));
    QVERIFY(QFileInfo::exists(self + "Busy.ini.lock"));
    QVERIFY(QFileInfo::exists(self + "Busy.ini.Rt56Yu"));
    QVERIFY(params.get_all_filesname(self).contains(QStringLiteral("Crash")));
    QCOMPARE(BaseParameter::read_key(self + "Crash.ini", "m_nDestTemperature", "0"), QStringLiteral("150"));
}

void TstCrashRestart::kill_and_restart()
{
    const int kills = qEnvironmentVariableIsSet("PRESSDECK_CRASH_KILLS")
        ? qEnvironmentVariableIntValue("PRESSDECK_CRASH_KILLS") : 30;
    QTemporaryDir root;
    Platform::setPanelRoot(root.path());
    const Files files(Platform::projectDir() + QStringLiteral("/Config/"));
    QVERIFY(ParamMge::install_factory_tree(Platform::projectDir() + QStringLiteral("/Config")));
    QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));

    // Per key: the values written, with the time each write returned.
    QHash<QByteArray, QList<QPair<qint64, qint64>>> written;
    qint64 pieceTotal = 0, pieceToday = 0;   // after the last piece the writer counted
    qint64 longestStall = 0, killTime = 0;
    int lostValues = 0, lostPieces = 0, pieces = 0, badFiles = 0;
    QStringList faults;

    for (int round = 0; round <= kills; ++round) {
        QProcess writer;
        writer.setProcessChannelMode(QProcess::SeparateChannels);
        writer.setStandardErrorFile(QProcess::nullDevice());
        writer.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--writer"), root.path(), QString::number(qint64(round + 1) * 1000000)});
        QVERIFY(writer.waitForStarted());
        QByteArray out;
        while (!out.contains("\nR ") && !out.startsWith("R ")) {
            QVERIFY2(writer.waitForReadyRead(60000), "the writer did not start");
            out += writer.readAllStandardOutput();
        }
        const qint64 lastKill = killTime;
        // Mostly soon after the start, now and then after more than a second of writing;
        // what it reports is read meanwhile so that it never waits on a full pipe.
        const int runFor = round % 6 == 5 ? 1000 + random.bounded(500) : 10 + random.bounded(250);
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < runFor) {
            writer.waitForReadyRead(int(qMax<qint64>(1, runFor - running.elapsed())));
            out += writer.readAllStandardOutput();
        }
        killTime = monotonic_ms();
        const qint64 pid = writer.processId();
        QVERIFY2(pid > 0, "the writer ended by itself");
        ::kill(pid_t(pid), SIGKILL);
        writer.waitForFinished();
        out += writer.readAllStandardOutput();

        // What the restart found against what was written a second before the last kill.
        for (const QByteArray &line : out.split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.value(0) == "V" && f.size() == 3) {
                const qint64 found = f[2].toLongLong();
                if (f[1] == "total" || f[1] == "today" || f[1] == "record") {
                    const qint64 want = f[1] == "total" ? pieceTotal : pieceToday;
                    if (found < want) {
                        ++lostPieces;
                        faults << QStringLiteral("round %1: %2 is %3, counted %4")
                                      .arg(round).arg(QString::fromUtf8(f[1])).arg(found).arg(want);
                    }
                    if (f[1] == "total")
                        pieceTotal = qMax(pieceTotal, found);   // a piece in flight at the kill may be in
                    continue;
                }
                qint64 want = 0;
                for (const auto &w : written.value(f[1]))
                    if (w.second <= lastKill - 1000)
                        want = qMax(want, w.first);
                if (found < want) {
                    ++lostValues;
                    faults << QStringLiteral("round %1: key %2 is %3, %4 was written a second before the kill")
                                  .arg(round).arg(QString::fromUtf8(f[1])).arg(found).arg(want);
                }
            } else if (f.value(0) == "W" && f.size() == 4) {
                written[f[1]].append({f[2].toLongLong(), f[3].toLongLong()});
            } else if (f.value(0) == "P" && f.size() == 3) {
                pieceTotal = f[1].toLongLong();
                pieceToday = f[2].toLongLong();
                ++pieces;
            } else if (f.value(0) == "S" || f.value(0) == "R") {
                longestStall = qMax(longestStall, f.value(1).toLongLong());
            }
        }

        // Every file the writer changed still reads as an INI file.
        for (const QString &file : files.all()) {
            if (!QFileInfo::exists(file))
                continue;
            QSettings ini(file, QSettings::IniFormat);
            ini.allKeys();
            if (ini.status() != QSettings::NoError) {
                ++badFiles;
                faults << QStringLiteral("round %1: %2 does not parse").arg(round).arg(file);
            }
        }

        // Now and then the rarer things a kill leaves: an empty lock beside a file,
        // or a dead writer's lock with an empty rmlock.
        const QString victim = files.all().at(random.bounded(files.all().size()));
        if (round % 3 == 1)
            write_file(victim + ".lock", QByteArray());
        else if (round % 3 == 2) {
            write_file(victim + ".lock", lock_text(dead_pid(), "tst_crash_restart"));
            write_file(victim + ".lock.rmlock", QByteArray());
        }
    }
    int values = 0;
    for (const auto &w : qAsConst(written))
        values += w.size();
    qInfo("kills %d, values written %d, pieces %d, bad files %d, lost values %d, lost pieces %d, longest stall %lld ms",
          kills, values, pieces, badFiles, lostValues, lostPieces, longestStall);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(QLatin1Char('\n'))));
    QVERIFY2(longestStall < 1000, qPrintable(QStringLiteral("the GUI thread was held %1 ms").arg(longestStall)));
    QVERIFY(pieces > 0);
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        return run_writer(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    }
    QCoreApplication app(argc, argv);
    TstCrashRestart t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_crash_restart.moc"
