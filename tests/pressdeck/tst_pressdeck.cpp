// The main module against a throw-away panel root: commands are journaled,
// the watchdog is a plain stand-in file, the USB disk a folder.
#include "PressDeck/CPP/Interface/PressDeck.h"
#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaMotion.h"

#include "atomic_file.h"
#include "Platform.h"
#include "QmlSignal.h"
#include "TestPanel.h"
#include "global_para.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
// Resolves an absolute device path through Platform::path, so expected commands and file checks
// are built the same way in every test and the root is never hard-coded.
QString panel(const QString &panelPath)
{
    return Platform::path(panelPath);
}

// Exact shell text expected when the buzzer line is driven; for example buzzer(1) gives "echo 1 >
// <root>/sys/class/gpio/gpio362/value".
QString buzzer(int on)
{
    return QStringLiteral("echo %1 > %2").arg(on).arg(panel(QStringLiteral("/sys/class/gpio/gpio362/value")));
}

// Each brightness change is expected as this pair: the driver value is written first, then 1 is
// written to start. QCOMPARE on lists checks order, so a swapped pair fails.
QStringList backlight(int param)
{
    return {QStringLiteral("echo %1 > %2").arg(param).arg(panel(QStringLiteral("/sys/kernel/debug/dispdbg/param"))),
            QStringLiteral("echo 1 > %1").arg(panel(QStringLiteral("/sys/kernel/debug/dispdbg/start")))};
}

// Expected on every start, both inside the installation commands and as the first entry of a later
// start.
QString chownWatchdog()
{
    return QStringLiteral("sudo chown tpuser %1").arg(panel(QStringLiteral("/dev/watchdog")));
}

// A missing or unreadable file reads as an empty array. Tests that must tell absence from empty
// content check QFileInfo::exists separately.
QByteArray readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Parent folders are created first, so deep panel paths can be seeded directly. A failed QVERIFY
// here returns only from this helper; the failure is recorded, but the calling test runs on.
void writeFile(const QString &file, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Forces GlobalPara to save, then reads the saved file back, giving a byte snapshot of every
// stored parameter. Comparing two snapshots proves that a command changed nothing persistent.
QByteArray storeFile()
{
    GlobalPara::get_instance()->save();
    return readAll(GlobalPara::get_instance()->file_name());
}
} // namespace

// Each test slot gets a fresh TestPanel from init(), builds its own PressDeck through start() or
// startQuiet(), and cleanup() tears both down again.
class TstPressDeck : public QObject
{
    Q_OBJECT

    TestPanel *m_panel = nullptr;
    // Stays null until start(); cleanup() closes and deletes the deck only when one was made.
    PressDeck *m_deck = nullptr;

    // A later start: the installation fix has run before.
    void start(bool firstStart = false)
    {
        // Unless a first start is requested, the empty marker file is created beforehand, so
        // init() takes the later-start path and the journal begins with the watchdog chown instead
        // of the installation commands.
        if (!firstStart)
            writeFile(panel(QStringLiteral("/home/tpuser/fixNoAudioOutput.txt")), QByteArray());
        // The constructor alone runs no commands. The start commands checked by the tests appear
        // once init() runs.
        m_deck = new PressDeck();
        m_deck->init();
    }
    void startQuiet()
    {
        start();
        // Drops the start commands from the journal, so a test compares only what its own command
        // caused.
        m_panel->clearCommands();
    }
    // Commands reach the module over the bus under the name "pressdeck". Most effects are checked
    // right after the call returns; timer-driven effects are awaited with QTRY.
    void send(const QString &cmd) { BaseModule::bus_send(QStringLiteral("pressdeck"), cmd); }
    QString watchdogFile() const { return panel(QStringLiteral("/dev/watchdog")); }

private slots:
    void init();
    void cleanup();

    void installation_fix_on_first_and_later_start();
    void start_values_and_saved_brightness_data();
    void start_values_and_saved_brightness();
    void without_watchdog_device_nothing_is_written();
    void watchdog_fed_each_second_and_closed_once();
    void software_update_disarms_watchdog_first();
    void progress_ticker_data();
    void progress_ticker();
    void brightness_data();
    void brightness();
    void volume_data();
    void volume();
    void key_click_data();
    void key_click();
    void display_switches();
    void machine_time_read();
    void machine_time_set();
    void machine_time_refuses_other_text_data();
    void machine_time_refuses_other_text();
    void language_update_replaces_installed_files_only();
    void language_update_failure_keeps_installed_file();
    void language_update_refuses_links_data();
    void language_update_refuses_links();
    void language_update_without_usb_folder_data();
    void language_update_without_usb_folder();
    void update_file_check_data();
    void update_file_check();
    void open_pdf_passes_path_as_one_argument_data();
    void open_pdf_passes_path_as_one_argument();
    void open_pdf_stays_on_the_disk_data();
    void open_pdf_stays_on_the_disk();
    void folder_choice_data();
    void folder_choice();
    void commands_without_effect_data();
    void commands_without_effect();
    void production_done_question_data();
    void production_done_question();
    void screens_can_call_the_module();
    void port_calls_reach_machine_control();
};

void TstPressDeck::init()
{
    // Tests assume a root with none of their files in it; the first test, for example, verifies
    // that the audio marker is absent before starting.
    m_panel = new TestPanel;
}

void TstPressDeck::cleanup()
{
    // The watchdog test shows that closedog is a no-op once the descriptor is closed, so calling
    // it here after a test already closed it does no harm.
    if (m_deck) {
        m_deck->closedog();   // tests must not leak the stand-in descriptor
        delete m_deck;
        m_deck = nullptr;
    }
    // The deck goes first, while the panel it was started against still exists.
    delete m_panel;
    m_panel = nullptr;
}

void TstPressDeck::installation_fix_on_first_and_later_start()
{
    const QString marker = panel(QStringLiteral("/home/tpuser/fixNoAudioOutput.txt"));
    QVERIFY(!QFileInfo::exists(marker));

    // First start: the marker is absent, so the installation commands run and the marker file is
    // created.
    start(true);
    QVERIFY(QFileInfo(marker).isFile());
    const QStringList first = m_panel->commands();
    const QStringList fix{
        QStringLiteral("gpasswd -a tpuser pulse-access"),
        QStringLiteral("sudo sed -i  \"s/root/tpuser/\" %1").arg(panel(QStringLiteral("/etc/slim.conf"))),
        chownWatchdog(),
        QStringLiteral("sudo reboot"),
    };
    // The first four journal entries must be exactly these commands, in this order, ending with
    // the reboot.
    QCOMPARE(first.mid(0, 4), fix);
    QCOMPARE(first.value(4), buzzer(0));   // the fix comes before everything else

    delete m_deck;
    m_deck = nullptr;
    m_panel->clearCommands();
    // firstStart is true again, yet the marker now exists from the first start. The module itself
    // therefore chooses the later path by the marker, with no help from the helper.
    start(true);
    QStringList later{chownWatchdog(), buzzer(0)};
    later << backlight(100);
    QCOMPARE(m_panel->commands(), later);
}

// The driver value in these rows equals 200 minus the brightness used, e.g. 40 gives 160 and 100
// gives 100. A stored value is clamped to 40..200, and an unparsable one falls back to 100.
void TstPressDeck::start_values_and_saved_brightness_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("bright");
    QTest::addColumn<int>("param");
    QTest::newRow("none stored") << QString() << "100" << 100;
    QTest::newRow("40") << "40" << "40" << 160;
    QTest::newRow("200") << "200" << "200" << 0;
    QTest::newRow("no number stored") << "abc" << "100" << 100;
    QTest::newRow("too high stored") << "99999999999" << "200" << 0;
    // A dark screen stored by an older version comes back readable.
    QTest::newRow("0 stored") << "0" << "40" << 160;
    QTest::newRow("below the floor stored") << "39" << "40" << 160;
    QTest::newRow("negative stored") << "-2147483648" << "40" << 160;
}

void TstPressDeck::start_values_and_saved_brightness()
{
    QFETCH(QString, stored);
    QFETCH(QString, bright);
    QFETCH(int, param);
    // A null value leaves the key unset, which differs from storing an empty string.
    if (!stored.isNull())
        m_panel->setPara(QStringLiteral("m_nBright"), stored);
    // Both flags are preset to 0 to show that the start writes them back as 1.
    m_panel->setPara(QStringLiteral("m_nNeedCheckDoubleExe"), QStringLiteral("0"));
    m_panel->setPara(QStringLiteral("m_nNeedSetPara"), QStringLiteral("0"));

    start();

    QStringList expected{chownWatchdog(), buzzer(0)};
    expected << backlight(param);
    QCOMPARE(m_panel->commands(), expected);
    // The stored brightness itself is rewritten to the clamped value, e.g. "39" becomes "40".
    QCOMPARE(m_panel->para(QStringLiteral("m_nBright")), bright);
    const QList<QPair<QString, QString>> values{
        {"m_nUserType", "0"}, {"m_nMachType", "4"}, {"m_nRunSide", "0"}, {"m_nNeedSetPara", "1"},
        {"m_nNeedCheckDoubleExe", "1"}, {"m_sUpdFile", "KestrelK9Max"},
    };
    for (const auto &kv : values)
        QCOMPARE(m_panel->para(kv.first), kv.second);
}

void TstPressDeck::without_watchdog_device_nothing_is_written()
{
    start();
    // With no /dev/watchdog, the recorded open result is -1 and no time-out is read.
    QCOMPARE(m_panel->para(QStringLiteral("test_watchdog_return")), QStringLiteral("-1"));
    QCOMPARE(m_panel->para(QStringLiteral("test_watchdog_timeout")), QStringLiteral("0"));
    // Waiting past one feed period shows that no feed creates the file.
    QTest::qWait(1300);
    m_deck->closedog();
    QVERIFY(!QFileInfo::exists(watchdogFile()));
    // Not even the /dev folder is created under the root.
    QVERIFY(!QFileInfo::exists(panel(QStringLiteral("/dev"))));
}

void TstPressDeck::watchdog_fed_each_second_and_closed_once()
{
    // An empty plain file lets the open succeed. Each feed adds one byte, so the file size counts
    // the feeds.
    writeFile(watchdogFile(), QByteArray());
    QElapsedTimer clock;
    clock.start();
    start();
    const QString fd = m_panel->para(QStringLiteral("test_watchdog_return"));
    QVERIFY(fd.toInt() >= 0);
    QCOMPARE(fd, QString::number(m_deck->watchdog_fd()));
    // A plain file answers no time-out query.
    QCOMPARE(m_panel->para(QStringLiteral("test_watchdog_timeout")), QStringLiteral("0"));

    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(watchdogFile()).size(), qint64(1), 2500);
    const qint64 firstFeed = clock.elapsed();
    // The windows are wide to absorb scheduling delays; the first feed comes about one second
    // after start, and later feeds about a second apart.
    QVERIFY2(firstFeed >= 800 && firstFeed <= 1800, qPrintable(QString::number(firstFeed)));
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(watchdogFile()).size(), qint64(2), 2500);
    const qint64 gap = clock.elapsed() - firstFeed;
    QVERIFY2(gap >= 700 && gap <= 1600, qPrintable(QString::number(gap)));

    m_deck->closedog();
    // The second call must be a no-op: the descriptor is already -1, and nothing more is written.
    m_deck->closedog();
    QCOMPARE(m_deck->watchdog_fd(), -1);
    const QByteArray content = readAll(watchdogFile());
    // One zero byte per feed, then a single 'V', the magic-close character of the Linux watchdog
    // interface.
    QCOMPARE(content, QByteArray(content.size() - 1, '\0') + 'V');
    // After closing, the feed timer must not write again.
    QTest::qWait(1300);
    QCOMPARE(readAll(watchdogFile()), content);
}

void TstPressDeck::software_update_disarms_watchdog_first()
{
    writeFile(watchdogFile(), QByteArray());
    startQuiet();
    QVERIFY(m_deck->watchdog_fd() >= 0);
    // The update closes the watchdog (fd -1, trailing 'V'), and the only journaled command is the
    // bootloader path.
    send(QStringLiteral("Qml##update_sys"));
    QCOMPARE(m_deck->watchdog_fd(), -1);
    QVERIFY(readAll(watchdogFile()).endsWith('V'));
    QCOMPARE(m_panel->commands(), QStringList{panel(QStringLiteral("/home/tpuser/Public/Zemtor/Bootload"))});
}

// The optional fifth field picks the signal: absent or 0 reports file progress, 1 reports photo
// progress, and any other value reports nothing at all.
void TstPressDeck::progress_ticker_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<int>("kind");   // -1: reports nothing
    QTest::newRow("kind absent") << "Qml##start_takephoto_progress##0.5##0.52" << 0;
    QTest::newRow("kind 0") << "Qml##start_takephoto_progress##0.5##0.52##0" << 0;
    QTest::newRow("kind 1") << "Qml##start_takephoto_progress##0.5##0.52##1" << 1;
    QTest::newRow("kind 2") << "Qml##start_takephoto_progress##0.5##0.52##2" << -1;
}

void TstPressDeck::progress_ticker()
{
    QFETCH(QString, cmd);
    QFETCH(int, kind);
    startQuiet();
    QmlSignal *s = QmlSignal::get_instance();
    QSignalSpy file(s, &QmlSignal::update_file_trans_progress);
    QSignalSpy photo(s, &QmlSignal::update_takephoto_trans_progress);

    QElapsedTimer clock;
    clock.start();
    send(cmd);
    if (kind < 0) {
        // Longer than three ticks normally take, so a silent kind is shown to stay silent.
        QTest::qWait(450);
        QCOMPARE(file.count() + photo.count(), 0);
        return;
    }
    QSignalSpy &reports = kind == 0 ? file : photo;
    QSignalSpy &silent = kind == 0 ? photo : file;
    QTRY_VERIFY_WITH_TIMEOUT(reports.count() >= 3, 2000);
    const qint64 threeSteps = clock.elapsed();
    // Three reports must arrive between 240 and 1200 ms after the command.
    QVERIFY2(threeSteps >= 240 && threeSteps <= 1200, qPrintable(QString::number(threeSteps)));
    // The progress steps by 0.01 from 0.5 and then holds at the end value 0.52. Doubles are
    // compared with a tolerance, and the failure message prints 17 digits.
    const QList<double> expected{0.51, 0.52, 0.52};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(qAbs(reports.at(i).at(0).toDouble() - expected.at(i)) < 1e-9,
                 qPrintable(QString::number(reports.at(i).at(0).toDouble(), 'g', 17)));
    // Only the chosen signal fires; the other one stays at zero.
    QCOMPARE(silent.count(), 0);

    send(QStringLiteral("Qml##stop_takephoto_progress"));
    // The count is taken right after the stop; over the next 350 ms it must not grow.
    const int stopped = reports.count();
    QTest::qWait(350);
    QCOMPARE(reports.count(), stopped);
}

// Values are clamped to 40..200 before the driver value (200 minus brightness) is computed. Even
// values beyond int range, like "99999999999999999999", clamp to 200 rather than failing.
void TstPressDeck::brightness_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("param");
    QTest::newRow("40") << "40" << "40" << 160;
    QTest::newRow("200") << "200" << "200" << 0;
    // Never darker than the floor: 0 left the screen black with no way back.
    QTest::newRow("0") << "0" << "40" << 160;
    QTest::newRow("just below the floor") << "39" << "40" << 160;
    // Out of range: limited before the driver value is computed.
    QTest::newRow("just above") << "201" << "200" << 0;
    QTest::newRow("huge") << "99999999999999999999" << "200" << 0;
    QTest::newRow("largest int") << "2147483647" << "200" << 0;
    QTest::newRow("negative") << "-1" << "40" << 160;
    QTest::newRow("most negative int") << "-2147483648" << "40" << 160;
    // No number: the brightness stays as it was (100 from the start), nothing runs.
    QTest::newRow("no number") << "abc" << "100" << -1;
    // The whole text must parse, so "40abc" is refused rather than read as 40.
    QTest::newRow("number then text") << "40abc" << "100" << -1;
    QTest::newRow("not a number") << "nan" << "100" << -1;
}

void TstPressDeck::brightness()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);
    QFETCH(int, param);
    startQuiet();
    send(QStringLiteral("Qml##SetBright##") + value);
    QCOMPARE(m_panel->para(QStringLiteral("m_nBright")), stored);
    // A refused value journals nothing; an accepted one journals exactly the backlight pair.
    QCOMPARE(m_panel->commands(), param < 0 ? QStringList() : backlight(param));
}

// Stored volume is clamped to 0..40. The expected mixer level equals 40 minus that volume, but
// never less than 10: 25 gives 15, and 35 gives 10.
void TstPressDeck::volume_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("level");   // -1: no command
    QTest::newRow("35") << "35" << "35" << 10;
    QTest::newRow("30") << "30" << "30" << 10;
    QTest::newRow("25") << "25" << "25" << 15;
    QTest::newRow("0") << "0" << "0" << 40;
    QTest::newRow("just above") << "41" << "40" << 10;
    QTest::newRow("huge") << "99999999999999999999" << "40" << 10;
    QTest::newRow("negative") << "-5" << "0" << 40;
    QTest::newRow("most negative int") << "-2147483648" << "0" << 40;
    // Text that is not a number leaves the key unset, which the "unset" default on the read makes
    // visible.
    QTest::newRow("no number") << "loud" << "unset" << -1;
}

void TstPressDeck::volume()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);
    QFETCH(int, level);
    startQuiet();
    send(QStringLiteral("Qml##SetVolume##") + value);
    QCOMPARE(m_panel->para(QStringLiteral("m_nVolume"), QStringLiteral("unset")), stored);
    QCOMPARE(m_panel->commands(),
             level < 0 ? QStringList()
                       : QStringList{QStringLiteral("amixer -D hw:audiocodec cset name='digital volume' %1").arg(level)});
}

// With clicks enabled, a press writes 1 and later 0, while a release or an empty argument writes
// only 0. With clicks off or the key unset, nothing is written.
void TstPressDeck::key_click_data()
{
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QList<int>>("buzzerWrites");
    QTest::newRow("click off, press") << "0" << "1" << QList<int>();
    QTest::newRow("click unset, press") << QString() << "1" << QList<int>();
    QTest::newRow("click on, press") << "1" << "1" << QList<int>{1, 0};
    QTest::newRow("click on, release") << "1" << "0" << QList<int>{0};
    QTest::newRow("click on, empty argument") << "1" << "" << QList<int>{0};
}

void TstPressDeck::key_click()
{
    QFETCH(QString, enabled);
    QFETCH(QString, arg);
    QFETCH(QList<int>, buzzerWrites);
    startQuiet();
    QStringList commands;
    for (int on : buzzerWrites)
        commands << buzzer(on);
    if (!enabled.isNull())
        m_panel->setPara(QStringLiteral("m_nEnableBtnBee"), enabled);
    QElapsedTimer clock;
    clock.start();
    send(QStringLiteral("Qml##Bee##") + arg);
    // The command must return at once; the later write of 0 comes from a timer, not from a
    // blocking wait.
    QVERIFY(clock.elapsed() < 500);
    // The click ends on a timer.
    QTRY_COMPARE(m_panel->commands(), commands);
}

void TstPressDeck::display_switches()
{
    startQuiet();
    QmlSignal *s = QmlSignal::get_instance();
    QSignalSpy templ(s, &QmlSignal::update_showTempl);
    QSignalSpy humidy(s, &QmlSignal::update_showHumidy);
    // Each switch emits its own signal exactly once, carrying the sent value as an integer.
    send(QStringLiteral("Qml##SetShowTempl##1"));
    send(QStringLiteral("Qml##SetShowHumidy##0"));
    QCOMPARE(templ.count(), 1);
    QCOMPARE(templ.at(0).at(0).toInt(), 1);
    QCOMPARE(humidy.count(), 1);
    QCOMPARE(humidy.at(0).at(0).toInt(), 0);
}

void TstPressDeck::machine_time_read()
{
    startQuiet();
    QSignalSpy spy(QmlSignal::get_instance(), &QmlSignal::update_MachineTime);
    send(QStringLiteral("Qml##GetMachineTime"));
    QCOMPARE(spy.count(), 1);
    const QString text = spy.at(0).at(0).toString();
    // The reported time must parse in exactly this format and lie within 5 seconds of the test's
    // clock.
    const QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVERIFY2(when.isValid(), qPrintable(text));
    QVERIFY(qAbs(when.secsTo(QDateTime::currentDateTime())) <= 5);
}

void TstPressDeck::machine_time_set()
{
    startQuiet();
    QSignalSpy box(QmlSignal::get_instance(), &QmlSignal::qml_test);
    // Preset so the test can show that setting the time clears the pending message command.
    m_panel->setPara(QStringLiteral("m_strMessageCmd"), QStringLiteral("Qml##old"));

    QElapsedTimer clock;
    clock.start();
    // Single-digit fields are accepted and passed to date -s unchanged, inside single quotes.
    send(QStringLiteral("Qml##SetMachineTime##2024-2-29 13:5:9"));
    // The command returns within a second, and the box signal comes later, so it is awaited.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE(box.count(), 1);   // the box follows the write by a short pause

    const QStringList cmds = m_panel->commands();
    // Exactly two commands: the date set, then a bash -c call that reads the hardware clock.
    QCOMPARE(cmds.size(), 2);
    QCOMPARE(cmds.at(0), QStringLiteral("sudo date -s '2024-2-29 13:5:9'"));
    QVERIFY2(cmds.at(1).startsWith(QStringLiteral("bash -c ")) && cmds.at(1).contains(QStringLiteral("sudo -S hwclock --show")),
             qPrintable(cmds.at(1)));
    // Nothing ran, so the clock read gave nothing.
    QCOMPARE(readAll(panel(QStringLiteral("/home/tpuser/qmo_test.txt"))), QByteArray("2024-2-29 13:5:9\n\n"));
    QCOMPARE(box.count(), 1);
    // The box signal carries an empty string; the shown text is in m_strMessageInfo, and
    // m_strMessageCmd is emptied.
    QCOMPARE(box.at(0).at(0).toString(), QString());
    QCOMPARE(m_panel->para(QStringLiteral("m_strMessageInfo")), QStringLiteral("日期时间设置成功"));
    QCOMPARE(m_panel->para(QStringLiteral("m_strMessageCmd"), QStringLiteral("unset")), QString());
}

// Only digits in the form Y-M-D H:M:S, with a single space, pass; the year has at most four
// digits. Each row here must produce no command, no box and no log file.
void TstPressDeck::machine_time_refuses_other_text_data()
{
    QTest::addColumn<QString>("cmd");
    const QString set = QStringLiteral("Qml##SetMachineTime##");
    QTest::newRow("quote break-out") << set + "2024-1-1 1:1:1'; sudo reboot; '";
    QTest::newRow("command substitution") << set + "$(sudo reboot)";
    QTest::newRow("trailing line feed") << set + "2024-1-1 1:1:1\n";
    QTest::newRow("five digits") << set + "20245-1-1 1:1:1";
    QTest::newRow("letter") << set + "2024-1-1a 1:1:1";
    QTest::newRow("two spaces") << set + "2024-1-1  1:1:1";
    QTest::newRow("date only") << set + "2024-1-1";
    QTest::newRow("non-ASCII digits") << set + QString::fromUtf8("٢٠٢٤-1-1 1:1:1");
    QTest::newRow("empty") << set;
    // No value field at all, not even an empty one.
    QTest::newRow("missing") << "Qml##SetMachineTime";
}

void TstPressDeck::machine_time_refuses_other_text()
{
    QFETCH(QString, cmd);
    startQuiet();
    QSignalSpy box(QmlSignal::get_instance(), &QmlSignal::qml_test);
    send(cmd);
    QCOMPARE(m_panel->commands(), QStringList());
    QCOMPARE(box.count(), 0);
    QVERIFY(!QFileInfo::exists(panel(QStringLiteral("/home/tpuser/qmo_test.txt"))));
}

// Only files already installed are replaced: XX exists only on the disk and is ignored, and DE has
// no copy on the disk and stays as it was.
void TstPressDeck::language_update_replaces_installed_files_only()
{
    const QString usb = panel(QStringLiteral("/mnt/disk/Language"));
    const QString installed = panel(QStringLiteral("/home/tpuser/Public/Zemtor/Language"));
    writeFile(usb + "/Translate_EN.qm", "new EN");
    writeFile(usb + "/Translate_XX.qm", "not installed");
    writeFile(installed + "/Translate_EN.qm", "old EN");
    writeFile(installed + "/Translate_DE.qm", "old DE");
    startQuiet();
    QSignalSpy box(QmlSignal::get_instance(), &QmlSignal::qml_test);

    send(QStringLiteral("Qml##update_lang"));

    QCOMPARE(readAll(installed + "/Translate_EN.qm"), QByteArray("new EN"));
    QCOMPARE(readAll(installed + "/Translate_DE.qm"), QByteArray("old DE"));
    // Listing hidden files too shows that no temporary copy is left behind beside the installed
    // files.
    QCOMPARE(QDir(installed).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"Translate_DE.qm", "Translate_EN.qm"}));
    // The only command is one recursive chmod of the installed folder.
    QCOMPARE(m_panel->commands(), QStringList{QStringLiteral("chmod 777 %1 -R").arg(installed)});
    QCOMPARE(box.count(), 1);
    QCOMPARE(m_panel->para(QStringLiteral("m_strMessageInfo")), QStringLiteral("语言包更新完成,请重新开机!"));
    QCOMPARE(m_panel->para(QStringLiteral("m_strMessageCmd"), QStringLiteral("unset")), QString());
}

void TstPressDeck::language_update_failure_keeps_installed_file()
{
    const QString usb = panel(QStringLiteral("/mnt/disk/Language"));
    const QString installed = panel(QStringLiteral("/home/tpuser/Public/Zemtor/Language"));
    writeFile(usb + "/Translate_EN.qm", "new EN");
    writeFile(installed + "/Translate_EN.qm", "old EN");
    // Nothing can be written where the copy would go.
    QVERIFY(QDir().mkpath(AtomicFile::temp_path(installed + "/Translate_EN.qm")));
    startQuiet();
    QSignalSpy box(QmlSignal::get_instance(), &QmlSignal::qml_test);

    send(QStringLiteral("Qml##update_lang"));

    // The installed file keeps its old content, and the single box reports the failure text.
    QCOMPARE(readAll(installed + "/Translate_EN.qm"), QByteArray("old EN"));
    QCOMPARE(box.count(), 1);
    QCOMPARE(m_panel->para(QStringLiteral("m_strMessageInfo")), QStringLiteral("语言包更新失败,请联系售后!"));
}

void TstPressDeck::language_update_refuses_links_data()
{
    QTest::addColumn<bool>("folderLink");
    QTest::newRow("file on the stick links to a panel file") << false;
    QTest::newRow("language folder on the stick links into the panel") << true;
}

// Either the file on the disk or the Language folder itself is a symbolic link into the panel. In
// both cases the installed file stays, and the failure text names the refused file after a
// newline.
void TstPressDeck::language_update_refuses_links()
{
    QFETCH(bool, folderLink);
    const QString usb = panel(QStringLiteral("/mnt/disk/Language"));
    const QString installed = panel(QStringLiteral("/home/tpuser/Public/Zemtor/Language"));
    const QString secret = panel(QStringLiteral("/home/tpuser/secret/Translate_EN.qm"));
    writeFile(secret, "panel file");
    writeFile(installed + "/Translate_EN.qm", "old EN");
    QVERIFY(QDir().mkpath(panel(QStringLiteral("/mnt/disk"))));
    if (folderLink) {
        // The whole Language folder becomes a link to the folder that holds the panel file.
        QVERIFY(QFile::link(QFileInfo(secret).absolutePath(), usb));
    } else {
        QVERIFY(QDir().mkpath(usb));
        QVERIFY(QFile::link(secret, usb + "/Translate_EN.qm"));
    }
    startQuiet();
    QSignalSpy box(QmlSignal::get_instance(), &QmlSignal::qml_test);

    send(QStringLiteral("Qml##update_lang"));

    QCOMPARE(readAll(installed + "/Translate_EN.qm"), QByteArray("old EN"));
    QCOMPARE(box.count(), 1);
    QCOMPARE(m_panel->para(QStringLiteral("m_strMessageInfo")),
             QStringLiteral("语言包更新失败,请联系售后!\nTranslate_EN.qm"));
}

void TstPressDeck::language_update_without_usb_folder_data()
{
    QTest::addColumn<bool>("plainFile");
    QTest::newRow("missing") << false;
    QTest::newRow("a file, not a folder") << true;
}

// A missing Language folder, or a plain file in its place, ends the update silently: no box, no
// command.
void TstPressDeck::language_update_without_usb_folder()
{
    QFETCH(bool, plainFile);
    if (plainFile)
        writeFile(panel(QStringLiteral("/mnt/disk/Language")), "x");
    startQuiet();
    QSignalSpy box(QmlSignal::get_instance(), &QmlSignal::qml_test);
    send(QStringLiteral("Qml##update_lang"));
    QCOMPARE(box.count(), 0);
    QCOMPARE(m_panel->commands(), QStringList());
}

// When nothing is stored, the module looks in "D:/". The box text embeds whichever path was
// searched.
void TstPressDeck::update_file_check_data()
{
    QTest::addColumn<QString>("stored");   // "<tmp>" stands for a fresh folder
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("boxShown");
    QTest::newRow("default path") << QString() << false << true;
    QTest::newRow("folder without file") << "<tmp>" << false << true;
    QTest::newRow("folder with file") << "<tmp>" << true << false;
}

void TstPressDeck::update_file_check()
{
    QFETCH(QString, stored);
    QFETCH(bool, withFile);
    QFETCH(bool, boxShown);
    QString path = QStringLiteral("D:/");
    if (!stored.isNull()) {
        // A real folder under the root replaces the default so the presence of Zemtor.upd can be
        // controlled.
        path = m_panel->root() + QStringLiteral("/udisk");
        QDir().mkpath(path);
        m_panel->setPara(QStringLiteral("m_strUpdatePath"), path);
        if (withFile)
            writeFile(path + "/Zemtor.upd", "x");
    }
    startQuiet();
    QSignalSpy box(QmlSignal::get_instance(), &QmlSignal::qml_test);
    send(QStringLiteral("Qml##update_Zemtor"));
    QCOMPARE(box.count(), boxShown ? 1 : 0);
    if (boxShown)
        QCOMPARE(m_panel->para(QStringLiteral("m_strMessageInfo")),
                 QStringLiteral("Zemtor.upd升级程序不在") + path + QStringLiteral("目录下"));
    // The check itself journals nothing, whether or not the file is there.
    QCOMPARE(m_panel->commands(), QStringList());
}

void TstPressDeck::open_pdf_passes_path_as_one_argument_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "manual.pdf";
    QTest::newRow("shell text in the name") << "a b; sudo reboot $(id).PDF";
}

// The path is journaled as evince plus one argument, quoted only when it holds a space. The shell
// text in the second row stays inside that one argument.
void TstPressDeck::open_pdf_passes_path_as_one_argument()
{
    QFETCH(QString, name);
    startQuiet();
    const QString file = panel(QStringLiteral("/mnt/disk/")) + name;
    send(QStringLiteral("Qml##openPDF##") + file);
    const QString arg = file.contains(QLatin1Char(' ')) ? QLatin1Char('"') + file + QLatin1Char('"') : file;
    QCOMPARE(m_panel->commands(), QStringList{QStringLiteral("evince ") + arg});
}

void TstPressDeck::open_pdf_stays_on_the_disk_data()
{
    QTest::addColumn<QString>("path");
    // Each row leaves /mnt/disk: by climbing with "..", by being relative, by pointing elsewhere
    // under the root, or by passing through a link.
    QTest::newRow("climbing off the disk") << "/mnt/disk/../../home/tpuser/qmo_test.txt";
    QTest::newRow("relative") << "../../x.pdf";
    QTest::newRow("below the panel root, off the disk") << "/home/tpuser/x.pdf";
    QTest::newRow("through a link on the disk") << "/mnt/disk/Out/x.pdf";
}

void TstPressDeck::open_pdf_stays_on_the_disk()
{
    QFETCH(QString, path);
    QVERIFY(QDir().mkpath(panel(QStringLiteral("/mnt/disk"))));
    // Out is a link to /home/tpuser, so the last row looks like a path on the disk but resolves
    // off it.
    QVERIFY(QFile::link(panel(QStringLiteral("/home/tpuser")), panel(QStringLiteral("/mnt/disk/Out"))));
    startQuiet();
    send(QStringLiteral("Qml##openPDF##") + path);
    QCOMPARE(m_panel->commands(), QStringList());
}

// The chooser starts at the stored folder, or at "D:\\" when nothing is stored or the value is
// "0". On cancel, that start folder is stored, so "disk, stored 0, cancelled" ends as "D:\\".
void TstPressDeck::folder_choice_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("chosen");   // empty: cancelled
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("result");
    QTest::newRow("import, nothing stored, chosen") << "set_importPath" << "m_strUpdatePath" << QString()
                                                    << "/media/usb" << "D:\\" << "/media/usb";
    QTest::newRow("import, stored, cancelled") << "set_importPath" << "m_strUpdatePath" << "/data"
                                               << QString() << "/data" << "/data";
    QTest::newRow("disk, stored 0, cancelled") << "set_UDiskPath" << "m_strUDiskPath" << "0"
                                               << QString() << "D:\\" << "D:\\";
    QTest::newRow("disk, stored, chosen") << "set_UDiskPath" << "m_strUDiskPath" << "/a"
                                          << "/b" << "/a" << "/b";
}

void TstPressDeck::folder_choice()
{
    QFETCH(QString, cmd);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, chosen);
    QFETCH(QString, start);
    QFETCH(QString, result);
    if (!stored.isNull())
        m_panel->setPara(key, stored);
    startQuiet();
    QStringList asked;
    // An injected chooser replaces the dialog; it records the title and start folder and returns
    // the row's choice.
    m_deck->set_folder_chooser([&](const QString &title, const QString &from) {
        asked << title << from;
        return chosen;
    });
    QSignalSpy fresh(QmlSignal::get_instance(), &QmlSignal::qml_fresh_parameter);
    send(QStringLiteral("Qml##") + cmd);
    QCOMPARE(asked, (QStringList{QStringLiteral("文件路径"), start}));
    QCOMPARE(m_panel->para(key), result);
    // The parameter refresh fires exactly once, whether the choice was made or cancelled.
    QCOMPARE(fresh.count(), 1);
}

// Tags and words are case-sensitive, and commands missing their value are ignored. "get_Zemtor" is
// not handled here, and "sendfile" is accepted but does nothing.
void TstPressDeck::commands_without_effect_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::newRow("unknown word") << "Qml##NoSuchWord##40";
    QTest::newRow("word in other case") << "Qml##setbright##40";
    QTest::newRow("unknown tag") << "Other##SetBright##40";
    QTest::newRow("tag in other case") << "qml##SetBright##40";
    QTest::newRow("tag only") << "Qml";
    QTest::newRow("empty word") << "Qml##";
    QTest::newRow("empty") << "";
    QTest::newRow("for another module") << "Qml##get_Zemtor";
    QTest::newRow("accepted, no effect") << "Qml##sendfile##a.txt";
    QTest::newRow("brightness without value") << "Qml##SetBright";
    QTest::newRow("brightness with empty value") << "Qml##SetBright##";
    QTest::newRow("volume without value") << "Qml##SetVolume";
    QTest::newRow("click without argument") << "Qml##Bee";
    QTest::newRow("document without path") << "Qml##openPDF";
    QTest::newRow("ticker without end") << "Qml##start_takephoto_progress##0.5";
    QTest::newRow("switch without value") << "Qml##SetShowTempl";
}

void TstPressDeck::commands_without_effect()
{
    QFETCH(QString, cmd);
    // Clicks are enabled so that a stray key-click command would show up in the journal.
    m_panel->setPara(QStringLiteral("m_nEnableBtnBee"), QStringLiteral("1"));
    startQuiet();
    const QByteArray before = storeFile();
    QmlSignal *s = QmlSignal::get_instance();
    QSignalSpy box(s, &QmlSignal::qml_test);
    QSignalSpy fresh(s, &QmlSignal::qml_fresh_parameter);
    QSignalSpy progress(s, &QmlSignal::update_file_trans_progress);
    QSignalSpy templ(s, &QmlSignal::update_showTempl);

    send(cmd);
    // Gives any timer-driven effect a chance to show before the checks.
    QTest::qWait(250);

    QCOMPARE(m_panel->commands(), QStringList());
    QCOMPARE(storeFile(), before);
    QCOMPARE(box.count() + fresh.count() + progress.count() + templ.count(), 0);
}

// The button column indexes byRole: 0 is the accept button and 1 the other one. The result is 1 or
// 2 for those buttons, and 0 when the window is closed.
void TstPressDeck::production_done_question_data()
{
    QTest::addColumn<int>("button");   // -1: the window is closed instead
    QTest::addColumn<int>("result");
    QTest::newRow("set quantity") << 0 << 1;
    QTest::newRow("leave production mode") << 1 << 2;
    QTest::newRow("window closed") << -1 << 0;
}

void TstPressDeck::production_done_question()
{
    QFETCH(int, button);
    QFETCH(int, result);
    startQuiet();
    QString shownText;
    QStringList labels;
    // The real modal box, answered once it is up.
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failed QVERIFY returns only from this lambda; the comparisons after the call then
        // fail.
        QVERIFY(box);
        shownText = box->windowTitle() + QLatin1Char('|') + box->text();
        QAbstractButton *byRole[2] = {nullptr, nullptr};
        for (QAbstractButton *b : box->buttons()) {
            labels << QString::number(box->buttonRole(b)) + QLatin1Char(' ') + b->text();
            // Any button whose role is not accept goes into slot 1. The labels record each role
            // number with its text, so both are checked.
            byRole[box->buttonRole(b) == QMessageBox::AcceptRole ? 0 : 1] = b;
        }
        if (button < 0)
            box->close();
        else
            byRole[button]->click();
    });
    // The title and text passed in must appear as the window title and message text.
    QCOMPARE(m_deck->show_question_productionDone(QStringLiteral("T"), QStringLiteral("I")), result);
    QCOMPARE(shownText, QStringLiteral("T|I"));
    QCOMPARE(labels, (QStringList{QStringLiteral("%1 设置产量").arg(QMessageBox::AcceptRole),
                                  QStringLiteral("%1 切换非产量模式").arg(QMessageBox::RejectRole)}));
}

void TstPressDeck::screens_can_call_the_module()
{
    // These methods and the signal must be known to the meta-object by name, which is how screens
    // reach the module.
    const QMetaObject &mo = PressDeck::staticMetaObject;
    for (const char *method : {"closedog()", "exitSoft()", "show_question_productionDone(QString,QString)",
                               "openSerial()", "closeSerial()", "refreshPort()"})
        QVERIFY2(mo.indexOfMethod(method) >= 0, method);
    QVERIFY(mo.indexOfSignal("update_reloadSoft()") >= 0);

    // Without the machine-control module the port calls are harmless.
    startQuiet();
    // No machine-control module is registered, so the port calls below find nothing to call.
    QVERIFY(!BaseModule::get_module(QStringLiteral("ZuzAvazaMotion")));
    m_deck->openSerial();
    m_deck->closeSerial();
    m_deck->refreshPort();
    m_deck->exitSoft();
    QCOMPARE(m_panel->commands(), QStringList());
}

void TstPressDeck::port_calls_reach_machine_control()
{
    startQuiet();
    // Not started: it has no link, so nothing touches a port.
    ZuzAvazaMotion motion;
    QmlSignal *s = QmlSignal::get_instance();
    QSignalSpy names(s, &QmlSignal::update_tportname);
    QSignalSpy state(s, &QmlSignal::update_tportstate);
    m_panel->setPara(QStringLiteral("m_nSerialisOpen"), QStringLiteral("1"));

    m_deck->refreshPort();
    QCOMPARE(names.count(), 1);
    // With no link, refreshing the ports reports a total of zero.
    QCOMPARE(m_panel->para(QStringLiteral("m_nSerialTotalNum")), QStringLiteral("0"));
    m_deck->closeSerial();
    QTRY_COMPARE(state.count(), 1);   // the close waits out its pause
    QCOMPARE(state.at(0).at(0).toInt(), 0);
    QCOMPARE(m_panel->para(QStringLiteral("m_nSerialisOpen")), QStringLiteral("0"));
    // Called last, with no check; it only has to return without failing.
    m_deck->openSerial();
}

// QTEST_MAIN builds a QApplication here, which the modal question box needs.
QTEST_MAIN(TstPressDeck)
#include "tst_pressdeck.moc"
