// Machine control: the controller lines each command leaves in the link's buffer,
// the sleep timer, production records and start-up housekeeping.
#include "MotionRig.h"

#include "BaseParameter.h"
#include "QmlSignal.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Store values shared by the segment and download tables.
QStringList base_store(bool separate)
{
    // Each call builds a fresh list of "key=value" store entries. The two counter modes differ
    // only in m_nUseSeparateCounter, so rows built from either can be compared line for line. Rows
    // extend the list with `<<`. In "set_temperature 180.5", the appended m_nDestTemperature entry
    // is the one that reaches the wire, which shows the later entry wins.
    return {QStringLiteral("m_nUseSeparateCounter=") + (separate ? "1" : "0"),
            "m_nDestTemperature=180",
            "m_nDestTimerL1=11", "m_nDestTimerL2=12", "m_nDestTimerL3=13", "m_nDestTimerL4=14",
            "m_nDestTimerR1=21", "m_nDestTimerR2=22", "m_nDestTimerR3=23", "m_nDestTimerR4=24",
            "m_nDestPress=80", "m_nDestPressL=70", "m_nDestPressR=140",
            "m_nCurCountIndexL=2", "m_nCurCountIndexR=1",
            "m_nDestTimer=35",
            "m_dTemperatureOffset=-1.5", "m_dTempPID_P=0.000113392", "m_dTempPID_S=1000000",
            "m_nRunMode=1", "m_nInfraredOpen=1", "m_nSpeedRatio=3", "m_nLR_Delay=2"};
}

// Numbers consecutive controller parameters from `first` onwards. For example, seq(150, kLeft)
// gives "$150=11", "$151=12", "$152=13" and "$153=14", which is a whole segment table as it goes
// out.
QStringList seq(int first, const QStringList &values)
{
    QStringList out;
    for (int i = 0; i < values.size(); ++i)
        out << QStringLiteral("$%1=%2").arg(first + i).arg(values.at(i));
    return out;
}

// These repeat the m_nDestTimerL1..L4 and m_nDestTimerR1..R4 values of base_store. seq(150, kLeft)
// and seq(160, kRight) therefore describe the tables the module sends from that store.
const QStringList kLeft{"11", "12", "13", "14"};
const QStringList kRight{"21", "22", "23", "24"};

// Reads an INI file back through QSettings with the writer's codec. The keys are sorted so
// comparisons do not depend on the order in which QSettings lists them.
QStringList keys_of(const QString &file)
{
    QSettings s(file, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    QStringList k = s.allKeys();
    k.sort();
    return k;
}

// Every key gets the value "7". Only the set of keys matters to the pruning checks. sync() puts
// the file on disk before the module, which opens it separately, reads it.
void write_records(const QString &file, const QStringList &keys)
{
    QSettings s(file, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    for (const QString &k : keys)
        s.setValue(k, QStringLiteral("7"));
    s.sync();
}

// Filters the shell commands the panel recorded, keeping those that contain `needle` in their
// recorded order. It is used where other start-up commands may surround the one being checked.
QStringList journal_matching(const TestPanel &p, const QString &needle)
{
    QStringList out;
    for (const QString &l : p.commands())
        if (l.contains(needle))
            out << l;
    return out;
}
} // namespace

// Commands wait out their link pauses on timers: true once the module has
// handled every command given to it.
static bool settled(ZuzAvazaMotion *m, int timeoutMs = 5000)
{
    // qWaitFor keeps the event loop running, so the timers that carry each command's pauses can
    // fire. It returns false after the timeout, which makes the caller's QVERIFY fail instead of
    // hanging.
    return QTest::qWaitFor([m] { return m->is_idle(); }, timeoutMs);
}

// Most slots come in pairs: a `_data` function builds rows and the slot of the same name runs once
// per row. Each run gets a fresh rig from init().
class TstMotion : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void lines_on_the_wire_data();
    void lines_on_the_wire();
    void check_values_and_white_space();
    void temperature_direction_data();
    void temperature_direction();
    void refused_commands_data();
    void refused_commands();
    void later_batch_queues_behind();
    void run_control_never_goes_out_on_its_own_data();
    void run_control_never_goes_out_on_its_own();
    void command_during_a_pause_runs_after_it();
    void pause_runs_on_a_timer();

    void sleep_timer_threshold();
    void wake_up_data();
    void wake_up();
    void run_commands_signal_the_screen();
    void delete_counter_data();
    void delete_counter();
    void countdown_segments_are_relayed();
    void relays_and_sound();
    void calib_pressure_data();
    void calib_pressure();
    void port_wrappers_by_name();

    void production_three_pressings_then_midnight();
    void records_pruned_to_thirty_dates_data();
    void records_pruned_to_thirty_dates();
    void records_need_the_production_folder();
    void clearcount_empties_files_and_counts();
    void plan_reset();
    void lockfile_cleanup_data();
    void lockfile_cleanup();
    void start_up();

private:
    // Owns the rig. That covers the store, the panel, the port, the optional peer on the other end
    // and the module, which the rig starts and can destroy through rig->motion.
    std::unique_ptr<MotionRig> rig;
};

void TstMotion::init()
{
    // QtTest calls init() before every test function and before every data row. Store values,
    // recorded shell commands, queued lines and sleep counters therefore never carry over from one
    // case to the next.
    rig.reset(new MotionRig);
}

void TstMotion::cleanup()
{
    // Destroying the rig also destroys the module it started, along with any timer the module
    // still has pending.
    rig.reset();
}

// ---------------------------------------------------------------- lines

void TstMotion::lines_on_the_wire_data()
{
    // A row gives the store entries, the command passed to handle_cmd, and the exact lines
    // expected in the link's buffer, in order and without check values.
    QTest::addColumn<QStringList>("store");
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QStringList>("lines");

    const QStringList sep = base_store(true);
    const QStringList com = base_store(false);

    // Temperatures go out in tenths: 180 becomes $100=1800. With a common counter, $101 and $102
    // both take the first left time (15), and the right table $160..$163 repeats the left one. The
    // offset 0 and the PID values 5 and 2 go out as $106, $107 and $108, and the run mode as $120.
    QTest::newRow("set_para, the worked example")
        << QStringList{"m_nUseSeparateCounter=0", "m_nDestTemperature=180", "m_nDestTimerL1=15",
                       "m_nDestTimerL2=0", "m_nDestTimerL3=0", "m_nDestTimerL4=0", "m_dTemperatureOffset=0",
                       "m_dTempPID_P=5", "m_dTempPID_S=2", "m_nRunMode=1"}
        << "Qml##set_para"
        << QStringList{"$100=1800", "$101=15", "$102=15", "$150=15", "$151=0", "$152=0", "$153=0",
                       "$160=15", "$161=0", "$162=0", "$163=0", "$106=0", "$107=5", "$108=2", "$120=1"};
    // In separate mode, $102 and the right table come from the R timers, and $144 and $145 carry
    // the stored indices 2 and 1. A stored 1000000 goes out in the form "1e+06", not as the digits
    // written in the store.
    QTest::newRow("ini_para separate")
        << sep << "Qml##ini_para"
        << QStringList{"$100=1800", "$101=11", "$102=21", "$141=100", "$142=200", "$144=2", "$145=1"}
               + seq(150, kLeft) + seq(160, kRight)
               + QStringList{"$106=-1.5", "$107=0.000113392", "$108=1e+06", "$120=1", "$191=1", "$192=3", "$194=2"};
    // In common mode, both presses share one value, both index lines take the left index (2), and
    // the right table is the left one again.
    QTest::newRow("ini_para common")
        << com << "Qml##ini_para"
        << QStringList{"$100=1800", "$101=11", "$102=11", "$141=114", "$142=114", "$144=2", "$145=2"}
               + seq(150, kLeft) + seq(160, kLeft)
               + QStringList{"$106=-1.5", "$107=0.000113392", "$108=1e+06", "$120=1", "$191=1", "$192=3", "$194=2"};
    // Argument 200 becomes $100=2000 and overrides the stored 180. The second argument, 15,
    // changes no line. The batch stops after the segment tables, so nothing from $106 onwards goes
    // out.
    QTest::newRow("ChangeMaterialPara: temperature from the argument, no machine block")
        << sep << "Qml##ChangeMaterialPara##200##15"
        << QStringList{"$100=2000", "$101=11", "$102=21", "$141=100", "$142=200", "$144=2", "$145=1"}
               + seq(150, kLeft) + seq(160, kRight);
    QTest::newRow("set_temperature 180.5")
        << (QStringList(com) << "m_nDestTemperature=180.5") << "Qml##set_temperature"
        << QStringList{"$100=1805", "$106=-1.5"};
    QTest::newRow("set_press common 80 psi") << com << "Qml##set_press" << QStringList{"$141=114", "$142=114"};
    QTest::newRow("set_press separate") << (QStringList(sep) << "m_nDestPressR=1") << "Qml##set_press"
                                        << QStringList{"$141=100", "$142=1"};
    // A stored time of 12.5 is not an integer and is read as 0 rather than rounded. The stored
    // left index 0 selects segment L1, and common mode repeats it on the right.
    QTest::newRow("a time of 12.5 reads 0") << (QStringList(com) << "m_nCurCountIndexL=0" << "m_nDestTimerL1=12.5")
                                            << "Qml##set_time" << QStringList{"$150=0", "$160=0"};
    // With nothing stored, every value the command reads goes out as 0. The command is still sent.
    QTest::newRow("empty store sends zeros") << QStringList() << "Qml##set_temperature"
                                             << QStringList{"$100=0", "$106=0"};
    // A negative zero, whether integer or real, is written without its sign.
    QTest::newRow("negative zero goes out as 0")
        << QStringList{"m_nDestTemperature=-0", "m_dTemperatureOffset=-0.0"} << "Qml##set_temperature"
        << QStringList{"$100=0", "$106=0"};

    // Only the exact lowercase "true" gives 1. Any other text, "True" included, gives 0 rather
    // than a refusal.
    QTest::newRow("CountBee true") << com << "Qml##CountBee##true" << QStringList{"$111=1"};
    QTest::newRow("CountBee other") << com << "Qml##CountBee##True" << QStringList{"$111=0"};
    QTest::newRow("run_Bee") << com << "Qml##run_Bee" << QStringList{"$109=1"};
    QTest::newRow("Grating") << com << "Qml##Grating##0" << QStringList{"$193=0"};
    QTest::newRow("infrared") << com << "Qml##infrared##1" << QStringList{"$191=1"};
    QTest::newRow("RunMode") << com << "Qml##RunMode##0" << QStringList{"$120=0"};
    QTest::newRow("setLR_Delay") << com << "Qml##setLR_Delay##-3" << QStringList{"$194=-3"};
    // Blanks leave the argument as they leave every line; what remains must be an integer.
    QTest::newRow("setLR_Delay with blanks") << com << "Qml##setLR_Delay## 3 0" << QStringList{"$194=30"};
    // The blank is removed from the middle of the argument, so "1 2" becomes the integer 12, not
    // the first number alone.
    QTest::newRow("infrared with blanks") << com << "Qml##infrared##1 2" << QStringList{"$191=12"};
    // A tab and a carriage return are stripped like blanks and are accepted. A line feed, by
    // contrast, refuses the command (see refused_commands).
    QTest::newRow("setWorkSpeed with a tab") << com << "Qml##setWorkSpeed##\t2\r" << QStringList{"$192=2"};
    // A leading plus sign passes the integer check and is sent as written, not normalised.
    QTest::newRow("setWorkSpeed") << com << "Qml##setWorkSpeed##+2" << QStringList{"$192=+2"};
    // Run-control words carry no argument and map to a single M line each.
    QTest::newRow("autostart") << com << "Qml##autostart" << QStringList{"M190"};
    QTest::newRow("autostop") << com << "Qml##autostop" << QStringList{"M200"};
    QTest::newRow("Reset") << com << "Qml##Reset" << QStringList{"M210"};
    QTest::newRow("MoveRight") << com << "Qml##MoveRight" << QStringList{"M211"};
    QTest::newRow("CalibMoveLength") << com << "Qml##CalibMoveLength" << QStringList{"M999"};
    QTest::newRow("ResetMotor") << com << "Qml##ResetMotor" << QStringList{"M777"};

    // Station time segments, both counter modes.
    QTest::newRow("set_time separate") << sep << "Qml##set_time" << QStringList{"$152=13", "$161=22"};
    QTest::newRow("set_time common ignores the right") << com << "Qml##set_time" << QStringList{"$152=13", "$162=13"};
    // The fields after the type are the segment index and the time. Append sets the side's index
    // line and that segment's time. In common mode AppendL is mirrored onto $145 and $163, but
    // AppendR is never mirrored onto the left.
    QTest::newRow("AppendL separate") << sep << "Qml##Update_DestTime##AppendL##3##40"
                                      << QStringList{"$144=3", "$153=40"};
    QTest::newRow("AppendL common") << com << "Qml##Update_DestTime##AppendL##3##40"
                                    << QStringList{"$144=3", "$153=40", "$145=3", "$163=40"};
    QTest::newRow("AppendR separate") << sep << "Qml##Update_DestTime##AppendR##1##30"
                                      << QStringList{"$145=1", "$161=30"};
    QTest::newRow("AppendR common") << com << "Qml##Update_DestTime##AppendR##1##30"
                                    << QStringList{"$145=1", "$161=30"};
    // Delete sends the side's whole table as read from the store, not just the removed segment.
    // DeleteL in common mode sends the right table with the left values as well. DeleteR sends
    // only the right table in both modes.
    QTest::newRow("DeleteL separate") << sep << "Qml##Update_DestTime##DeleteL##1##0" << seq(150, kLeft);
    QTest::newRow("DeleteL common") << com << "Qml##Update_DestTime##DeleteL##1##0"
                                    << seq(150, kLeft) + seq(160, kLeft);
    QTest::newRow("DeleteR separate") << sep << "Qml##Update_DestTime##DeleteR##1##0" << seq(160, kRight);
    QTest::newRow("DeleteR common") << com << "Qml##Update_DestTime##DeleteR##1##0" << seq(160, kRight);
    QTest::newRow("UpdateL separate") << sep << "Qml##Update_DestTime##UpdateL##0##9" << QStringList{"$150=9"};
    QTest::newRow("UpdateL common") << com << "Qml##Update_DestTime##UpdateL##0##9"
                                    << QStringList{"$150=9", "$160=9"};
    QTest::newRow("UpdateR separate") << sep << "Qml##Update_DestTime##UpdateR##0##12" << QStringList{"$160=12"};
    QTest::newRow("UpdateR common") << com << "Qml##Update_DestTime##UpdateR##0##12" << QStringList{"$160=12"};
    // A non-numeric index is read as 0, unlike an out-of-range number, which refuses the command.
    QTest::newRow("UpdateL index text reads 0") << com << "Qml##Update_DestTime##UpdateL##x##9"
                                                << QStringList{"$150=9", "$160=9"};
    // An unknown type still passes the field checks and opens a batch that has no lines.
    // lines_on_the_wire then finds batch_running() true, unlike a refused command.
    QTest::newRow("unknown type queues an empty batch") << com << "Qml##Update_DestTime##Foo##1##2" << QStringList();
    QTest::newRow("Change_IndexL separate") << sep << "Qml##Change_IndexL##2" << QStringList{"$144=2"};
    QTest::newRow("Change_IndexL common") << com << "Qml##Change_IndexL##2" << QStringList{"$144=2", "$145=2"};
    QTest::newRow("Change_IndexR separate") << sep << "Qml##Change_IndexR##2" << QStringList{"$145=2"};
    QTest::newRow("Change_IndexR common") << com << "Qml##Change_IndexR##2" << QStringList{"$145=2"};
    // Change_Separate resets both indices to 0 and resends both presses and both tables. The right
    // values come from the R timers or from the left ones, depending on the stored mode.
    QTest::newRow("Change_Separate separate")
        << sep << "Qml##Change_Separate"
        << QStringList{"$141=100", "$142=200", "$144=0", "$145=0"} + seq(150, kLeft) + seq(160, kRight);
    QTest::newRow("Change_Separate common")
        << com << "Qml##Change_Separate"
        << QStringList{"$141=114", "$142=114", "$144=0", "$145=0"} + seq(150, kLeft) + seq(160, kLeft);
}

void TstMotion::lines_on_the_wire()
{
    QFETCH(QStringList, store);
    QFETCH(QString, cmd);
    QFETCH(QStringList, lines);
    ZuzAvazaMotion *m = rig->start();
    // The store is filled after start, so what matters is the values the command reads when it
    // runs, not anything loaded at start-up.
    rig->setStore(store);
    m->handle_cmd(cmd);
    QVERIFY(settled(m));
    // on_wire gives the form in which lines sit in the buffer, with check value and line feed, for
    // example "$100=1800*33\n".
    QCOMPARE(queued_lines(), on_wire(lines));
    // Every transmitting command leaves the link in its batch state.
    QVERIFY(m->m_pZuzAvazaSerial->batch_running());
}

void TstMotion::check_values_and_white_space()
{
    ZuzAvazaMotion *m = rig->start();
    rig->setStore({"m_nDestTemperature=180"});
    m->handle_cmd(QStringLiteral("Qml##set_temperature"));
    QVERIFY(settled(m));
    m->handle_cmd(QStringLiteral("Qml##autostart"));
    QVERIFY(settled(m));
    m->handle_cmd(QStringLiteral("Qml##run_Bee"));
    QVERIFY(settled(m));
    // RunGcode removes blanks, tabs and carriage returns inside the text, splits at line feeds and
    // drops the lines left empty. "$194= 3 0" becomes "$194=30", and "M 211" becomes "M211". That
    // gives 2 + 1 + 1 + 2 = 6 lines in all.
    m->RunGcode(QStringLiteral("$194= 3 0\n \t\r\nM 211\r\n"));
    const QStringList lines = queued_lines();
    QCOMPARE(lines.size(), 6);
    // Examples worked by hand, then the rest against this test's own check value.
    QCOMPARE(lines.at(0), QStringLiteral("$100=1800*33\n"));
    QCOMPARE(lines.at(2), QStringLiteral("M190*117\n"));
    QCOMPARE(lines.at(3), QStringLiteral("$109=1*16\n"));
    QCOMPARE(lines, on_wire(QStringList{"$100=1800", "$106=0", "M190", "$109=1", "$194=30", "M211"}));
}

void TstMotion::temperature_direction_data()
{
    // The actual temperature is reported in tenths and compared with the target 180.5, which is
    // 1805. Equal or below sets m_nTempUp to "1", and above sets it to "0".
    QTest::addColumn<int>("actual");
    QTest::addColumn<QString>("up");
    QTest::newRow("equal heats") << 1805 << "1";
    QTest::newRow("one tenth above cools") << 1806 << "0";
    QTest::newRow("below heats") << 300 << "1";
}

void TstMotion::temperature_direction()
{
    QFETCH(int, actual);
    QFETCH(QString, up);
    ZuzAvazaMotion *m = rig->start();
    // m_nTempUp starts as "x", so either outcome is a visible write rather than a leftover value.
    rig->setStore({"m_nDestTemperature=180.5", "m_nTempUp=x"});
    // The status report goes through the link's receive path, so actual_temperature() is set
    // before the command compares against it.
    m->m_pZuzAvazaSerial->handle_received(status_report(99, actual));
    QCOMPARE(m->m_pZuzAvazaSerial->actual_temperature(), actual);
    m->handle_cmd(QStringLiteral("Qml##set_temperature"));
    QVERIFY(settled(m));
    QCOMPARE(rig->panel.para(QStringLiteral("m_nTempUp")), up);
    QCOMPARE(queued_lines().value(0), on_wire(QStringLiteral("$100=1805")));
}

void TstMotion::refused_commands_data()
{
    // Every row here must leave no trace: no line, no batch, no shell command, no signal and no
    // changed count or tare.
    QTest::addColumn<QStringList>("store");
    QTest::addColumn<QString>("cmd");
    const QStringList com = base_store(false);

    // Both the tag and the word are matched exactly and case-sensitively.
    QTest::newRow("word in other case") << com << "Qml##Set_para";
    QTest::newRow("unknown word") << com << "Qml##set_paraX";
    QTest::newRow("updataParam tag") << com << "updataParam";
    QTest::newRow("ParamMge tag") << com << "ParamMge##getParam";
    QTest::newRow("unknown tag") << com << "Foo##set_para";

    // Arguments that would go into a line as text must be plain integers.
    QTest::newRow("Grating with a second line") << com << "Qml##Grating##1\n$135=1";
    QTest::newRow("Grating with a trailing line feed") << com << "Qml##Grating##1\n";
    QTest::newRow("Grating empty") << com << "Qml##Grating##";
    QTest::newRow("Grating missing") << com << "Qml##Grating";
    QTest::newRow("setLR_Delay blanks inside a real") << com << "Qml##setLR_Delay##3 .5";
    QTest::newRow("setLR_Delay blanks only") << com << "Qml##setLR_Delay## \t";
    // A "*" inside an argument is not a digit, so a ready-made check value cannot be passed
    // through.
    QTest::newRow("RunMode with a check value") << com << "Qml##RunMode##1*49";
    QTest::newRow("setLR_Delay real") << com << "Qml##setLR_Delay##3.5";
    QTest::newRow("setWorkSpeed sign only") << com << "Qml##setWorkSpeed##-";
    QTest::newRow("set_production text") << com << "Qml##set_production##abc";
    QTest::newRow("set_production missing") << com << "Qml##set_production";
    // Only ASCII digits count. A full-width digit is refused even though it stands for a number.
    QTest::newRow("Change_IndexL full-width digit") << com << QStringLiteral("Qml##Change_IndexL##\uFF12");
    QTest::newRow("Change_IndexR assignment") << com << "Qml##Change_IndexR##1\n$100=9999";

    // Segment indices outside 0 to 3.
    QTest::newRow("Change_IndexL 4") << com << "Qml##Change_IndexL##4";
    QTest::newRow("Change_IndexR -1") << com << "Qml##Change_IndexR##-1";
    QTest::newRow("AppendL 4") << com << "Qml##Update_DestTime##AppendL##4##40";
    QTest::newRow("UpdateR -1") << com << "Qml##Update_DestTime##UpdateR##-1##12";
    QTest::newRow("AppendL index beyond int") << com << "Qml##Update_DestTime##AppendL##4294967296##40";
    QTest::newRow("Change_IndexL beyond int") << com << "Qml##Change_IndexL##99999999999";
    // The index read from the store is checked as well, not only one given as an argument. In
    // separate mode, a bad index on either side refuses the whole command.
    QTest::newRow("set_time stored index 7") << (QStringList(com) << "m_nCurCountIndexL=7") << "Qml##set_time";
    QTest::newRow("set_time separate, both out of range")
        << (base_store(true) << "m_nCurCountIndexL=4" << "m_nCurCountIndexR=-2") << "Qml##set_time";

    // Missing arguments.
    QTest::newRow("Update_DestTime three fields") << com << "Qml##Update_DestTime##UpdateL##1";
    QTest::newRow("CountBee") << com << "Qml##CountBee";
    QTest::newRow("E05") << com << "Qml##E05";
    QTest::newRow("ChangeMaterialPara") << com << "Qml##ChangeMaterialPara";
    QTest::newRow("CalibPressure") << com << "Qml##CalibPressure";
    QTest::newRow("set_backimg") << com << "Qml##set_backimg";
    QTest::newRow("delete_counter one field") << com << "Qml##delete_counter##1";
    QTest::newRow("UpdateProductionData") << com << "ZuzAvazaSerial##UpdateProductionData";
    QTest::newRow("empty command") << com << "";
    QTest::newRow("tag only") << com << "Qml";
}

void TstMotion::refused_commands()
{
    QFETCH(QStringList, store);
    QFETCH(QString, cmd);
    ZuzAvazaMotion *m = rig->start();
    rig->setStore(store);
    // Shell commands recorded during start-up are cleared, so anything the refused command runs
    // would show.
    rig->panel.clearCommands();
    QSignalSpy img(QmlSignal::get_instance(), &QmlSignal::update_zuzavaza_Backimg);
    QSignalSpy del(m, &ZuzAvazaMotion::update_delete_counter);
    // "none" separates an absent entry from a stored one. A refused UpdateProductionData must not
    // count, and a refused CalibPressure must never write m_nTareValue.
    const QString todayBefore = rig->panel.para(QStringLiteral("m_nTodayProduNum"), QStringLiteral("none"));

    m->handle_cmd(cmd);
    QVERIFY(settled(m));

    QCOMPARE(queued_lines(), QStringList());
    QVERIFY(!m->m_pZuzAvazaSerial->batch_running());   // nothing loaded
    QCOMPARE(rig->panel.commands(), QStringList());
    QCOMPARE(img.count(), 0);
    QCOMPARE(del.count(), 0);
    QCOMPARE(rig->panel.para(QStringLiteral("m_nTodayProduNum"), QStringLiteral("none")), todayBefore);
    QCOMPARE(rig->panel.para(QStringLiteral("m_nTareValue"), QStringLiteral("none")), QStringLiteral("none"));
}

// The second batch is appended behind the first in the link's buffer; it does not replace it.
void TstMotion::later_batch_queues_behind()
{
    ZuzAvazaMotion *m = rig->start();
    rig->setStore(base_store(false));
    m->handle_cmd(QStringLiteral("Qml##set_press"));
    QVERIFY(settled(m));
    m->handle_cmd(QStringLiteral("Qml##Change_IndexR##3"));
    QVERIFY(settled(m));
    QCOMPARE(queued_lines(), on_wire(QStringList{"$141=114", "$142=114", "$145=3"}));
}

// Three ways the start line can end up unacknowledged: sent while the line is down, dropped when
// the line goes down, or never answered.
void TstMotion::run_control_never_goes_out_on_its_own_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("queued while the line is hung up") << "queued";
    QTest::newRow("unacknowledged when the line hangs up") << "pending";
    QTest::newRow("unacknowledged by a silent controller") << "silent";
}

// Start pressed while the controller cannot hear it: the press must not start by
// itself when the line comes back. Parameter lines still go out.
void TstMotion::run_control_never_goes_out_on_its_own()
{
    QFETCH(QString, when);
    // The peer on the other end of the port answers a line only if it contains a check value and
    // `answering` is true. An empty reply means silence. `answering` is captured by reference, so
    // changing it later switches the peer on.
    rig->controller.reset(new PtyPeer(rig->portPath()));
    PtyPeer *peer = rig->controller.get();
    QVERIFY(peer->open());
    bool answering = when == QLatin1String("queued");
    peer->answer = [&answering](const QByteArray &l) {
        return answering && l.contains('*') ? QByteArray("ik\n") : QByteArray();
    };
    ZuzAvazaMotion *m = rig->start();
    ZuzAvazaSerial *link = m->m_pZuzAvazaSerial;
    rig->setStore({"m_nDestTemperature=180", "m_nDestTimer=35"});
    rig->panel.setPara(QStringLiteral("m_strMessageInfo"), QStringLiteral("old"));
    QSignalSpy box(QmlSignal::get_instance(), &QmlSignal::qml_test);

    // In "queued", the line is down before either command, so both wait in the buffer. In the
    // other cases both commands go out to a peer that does not answer.
    if (when == QLatin1String("queued")) {
        peer->hangUp();
        QTRY_VERIFY(!link->is_open());
        m->handle_cmd(QStringLiteral("Qml##autostart"));
        QVERIFY(settled(m));
        m->handle_cmd(QStringLiteral("Qml##set_temperature"));
        QVERIFY(settled(m));
    } else {
        m->handle_cmd(QStringLiteral("Qml##autostart"));
        QVERIFY(settled(m));
        m->handle_cmd(QStringLiteral("Qml##set_temperature"));
        QVERIFY(settled(m));
        // At least two received lines, the first being M190 with its check value, show that the
        // start was sent and resent without an answer before the line changes.
        QTRY_VERIFY(peer->lines.size() >= 2);   // the start went out and was resent, unanswered
        QCOMPARE(peer->lines.first().text, QByteArray("M190*117"));
        // "pending" then drops the line with the start still unacknowledged. "silent" keeps the
        // line open but never answers.
        if (when == QLatin1String("pending"))
            peer->hangUp();
    }
    // Exactly one screen message with empty text is expected. The stored message replaces "old",
    // so a stale message cannot pass for it.
    QTRY_COMPARE_WITH_TIMEOUT(box.count(), 1, 5000);
    QCOMPARE(box.first().at(0).toString(), QString());
    QCOMPARE(rig->panel.para(QStringLiteral("m_strMessageInfo")), QStringLiteral("控制板未连接，命令未发送"));

    // The controller is back, with nobody at the press.
    peer->lines.clear();
    answering = true;
    // In "silent" the line never went down, so there is nothing to reopen.
    if (when != QLatin1String("silent"))
        QVERIFY(peer->open());
    // "$?" is left out of the comparison. The wait ends once it is the last line the peer has
    // received.
    QTRY_VERIFY_WITH_TIMEOUT(!peer->lines.isEmpty() && peer->lines.last().text == "$?", 8000);
    QStringList sent;
    for (const PtyPeer::Line &l : qAsConst(peer->lines))
        if (l.text != "$?")
            sent << QString::fromLatin1(l.text);
    // Resends repeat lines, so each distinct line is kept once, at its first place.
    sent.removeDuplicates();
    // The set_temperature batch still goes out first. M190 must not appear anywhere, whether sent,
    // resent or replayed.
    QCOMPARE(sent.mid(0, 2), QStringList({QStringLiteral("$100=1800*33"), QStringLiteral("$106=0*30")}));
    QVERIFY2(sent.filter(QStringLiteral("M190")).isEmpty(), qPrintable(sent.join(QLatin1Char(' '))));
    // A reopened line may lead to a restarted controller: everything is downloaded again.
    if (when == QLatin1String("silent"))
        QCOMPARE(sent.size(), 2);
    else
        QVERIFY2(sent.size() == 22 && sent.last() == QStringLiteral("$194=0*21"), qPrintable(sent.join(QLatin1Char(' '))));
    // Reconnecting must not raise a second screen message.
    QCOMPARE(box.count(), 1);
}

void TstMotion::command_during_a_pause_runs_after_it()
{
    ZuzAvazaMotion *m = rig->start();
    rig->setStore(base_store(false));
    // With the count already at kSleepTicks, the next tick puts the press to sleep.
    m->m_nTimeOutE05 = ZuzAvazaMotion::kSleepTicks;
    // Arrive while "set_para" is inside its pauses: a sleep tick, then a screen command.
    QTimer::singleShot(10, m, [m] { m->timer_update_E05(); });
    QTimer::singleShot(25, m, [m] { m->handle_cmd(QStringLiteral("Qml##Reset")); });
    m->handle_cmd(QStringLiteral("Qml##set_para"));
    QVERIFY(settled(m));

    const QStringList lines = queued_lines();
    // The 15 set_para lines stay together. The later events queue behind them rather than
    // interleaving.
    QCOMPARE(lines.size(), 15 + 6);
    QCOMPARE(lines.first(), on_wire(QStringLiteral("$100=1800")));
    QCOMPARE(lines.at(14), on_wire(QStringLiteral("$120=1")));
    // The tick put the press to sleep, then "Reset" moved it and woke it up, in that order.
    QCOMPARE(lines.mid(15), on_wire(QStringList{"$135=1", "M210", "$100=1800", "$101=35", "$102=35", "$106=-1.5"}));
    // The wake that Reset caused leaves the module awake, so the sleep tick did not win.
    QCOMPARE(m->m_nE05Std, 0);
}

// A command returns at once: its pause runs on a timer, so nothing of it is
// queued yet; its lines follow the pause. A module that goes in the middle of
// a pause leaves nothing behind that could run later.
void TstMotion::pause_runs_on_a_timer()
{
    ZuzAvazaMotion *m = rig->start();
    rig->setStore({"m_nDestTemperature=180"});
    m->handle_cmd(QStringLiteral("Qml##set_temperature"));
    // handle_cmd has returned, but the pause is still pending, so the module is not idle and
    // nothing is queued.
    QVERIFY(!m->is_idle());
    QCOMPARE(queued_lines(), QStringList());
    QVERIFY(settled(m));
    QCOMPARE(queued_lines(), on_wire(QStringList{"$100=1800", "$106=0"}));

    m->handle_cmd(QStringLiteral("Qml##autostart"));
    // The module is destroyed in the middle of the autostart pause, which leaves `m` dangling; it
    // is not used again. The wait gives any surviving timer time to queue M190.
    rig->motion.reset();
    QTest::qWait(120);
    QCOMPARE(queued_lines(), QStringList());
}

// ---------------------------------------------------------------- sleep timer and run control

void TstMotion::sleep_timer_threshold()
{
    ZuzAvazaMotion *m = rig->start();
    // The sleep timer ticks every 10 s.
    QCOMPARE(m->m_timerE05->interval(), 10000);
    QSignalSpy err(QmlSignal::get_instance(), &QmlSignal::update_zuzavaza_ErrorMsg);
    // 360 ticks of 10 s make one hour. Each tick reports error 0 and sends nothing.
    for (int tick = 1; tick <= 360; ++tick)
        m->timer_update_E05();
    QVERIFY(settled(m));
    QCOMPARE(err.count(), 360);
    for (const QList<QVariant> &a : qAsConst(err))
        QCOMPARE(a.at(0).toInt(), 0);
    QCOMPARE(queued_lines(), QStringList());

    err.clear();
    // The 361st tick reports 5, queues one $135=1 and marks the press asleep in m_nE05Std.
    m->timer_update_E05();   // 361
    QVERIFY(settled(m));
    QCOMPARE(err.count(), 1);
    QCOMPARE(err.at(0).at(0).toInt(), 5);
    QCOMPARE(queued_lines(), on_wire(QStringList{"$135=1"}));
    QCOMPARE(m->m_nE05Std, 1);

    // Further ticks keep reporting 5, but the sleep line is not sent a second time while m_nE05Std
    // stays 1.
    m->timer_update_E05();   // 362
    QVERIFY(settled(m));
    QCOMPARE(err.count(), 2);
    QCOMPARE(err.at(1).at(0).toInt(), 5);
    QCOMPARE(queued_lines(), on_wire(QStringList{"$135=1"}));
}

void TstMotion::wake_up_data()
{
    QTest::addColumn<bool>("separate");
    QTest::addColumn<bool>("asleep");
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QStringList>("lines");

    // The four wake lines come from a common store: the target temperature, m_nDestTimer (35) for
    // both $101 and $102, and the offset.
    const QStringList wake4{"$100=1800", "$101=35", "$102=35", "$106=-1.5"};
    // E05##0 sends three lines whether the press is asleep or not, and no $101.
    QTest::newRow("E05##0 awake still sends") << false << false << "Qml##E05##0"
                                              << QStringList{"$100=1800", "$102=35", "$106=-1.5"};
    QTest::newRow("E05##0 asleep") << false << true << "Qml##E05##0"
                                   << QStringList{"$100=1800", "$102=35", "$106=-1.5"};
    QTest::newRow("E05##1 asleep sends nothing more") << false << true << "Qml##E05##1" << QStringList();
    QTest::newRow("ResetE05Count awake") << false << false << "Qml##ResetE05Count" << QStringList();
    QTest::newRow("ResetE05Count asleep common") << false << true << "Qml##ResetE05Count" << wake4;
    QTest::newRow("ResetE05Count from the link") << false << true << "ZuzAvazaSerial##ResetE05Count" << wake4;
    // In separate mode, waking sends the first segment of each side (11 and 21) instead of
    // m_nDestTimer.
    QTest::newRow("ResetE05Count asleep separate: first segments")
        << true << true << "Qml##ResetE05Count" << QStringList{"$100=1800", "$101=11", "$102=21", "$106=-1.5"};
    // A run command sends its own line first and the wake lines after it. infrared does neither:
    // it sends only its line and leaves the press asleep.
    QTest::newRow("Reset asleep: M210 first") << false << true << "Qml##Reset" << QStringList{"M210"} + wake4;
    QTest::newRow("Grating asleep") << false << true << "Qml##Grating##1" << QStringList{"$193=1"} + wake4;
    QTest::newRow("RunMode asleep") << false << true << "Qml##RunMode##1" << QStringList{"$120=1"} + wake4;
    QTest::newRow("autostart asleep") << false << true << "Qml##autostart" << QStringList{"M190"} + wake4;
    QTest::newRow("infrared asleep does not wake") << false << true << "Qml##infrared##1" << QStringList{"$191=1"};
}

void TstMotion::wake_up()
{
    QFETCH(bool, separate);
    QFETCH(bool, asleep);
    QFETCH(QString, cmd);
    QFETCH(QStringList, lines);
    ZuzAvazaMotion *m = rig->start();
    rig->setStore(base_store(separate));
    if (asleep) {
        // The press is put to sleep through the screen command rather than the timer, which sets
        // m_nE05Std to 1.
        m->handle_cmd(QStringLiteral("Qml##E05##1"));
        QVERIFY(settled(m));
        QCOMPARE(m->m_nE05Std, 1);
    }
    // Lines that were already queued, such as the sleep lines, are skipped so that only this
    // command's lines are compared.
    const int before = queued_lines().size();   // the lines that put it to sleep
    // A non-zero count makes the reset to 0 visible.
    m->m_nTimeOutE05 = 100;
    m->handle_cmd(cmd);
    QVERIFY(settled(m));
    QCOMPARE(queued_lines().mid(before), on_wire(lines));
    // Only E05##1 and infrared leave a sleeping press asleep. Every other command here clears both
    // m_nE05Std and the tick count, including on an awake press.
    const bool stillAsleep = asleep && (cmd.endsWith(QLatin1String("E05##1")) || cmd.contains(QLatin1String("infrared")));
    QCOMPARE(m->m_nE05Std, stillAsleep ? 1 : 0);
    if (!stillAsleep)
        QCOMPARE(m->m_nTimeOutE05, 0);
}

void TstMotion::run_commands_signal_the_screen()
{
    ZuzAvazaMotion *m = rig->start();
    rig->setStore({"m_nDestTimer=35"});
    QSignalSpy heat(QmlSignal::get_instance(), &QmlSignal::update_cur_act_heat_second);
    QSignalSpy stop(QmlSignal::get_instance(), &QmlSignal::update_print_stopwork);
    m->m_nTimeOutE05 = 200;
    m->handle_cmd(QStringLiteral("Qml##autostart"));
    QVERIFY(settled(m));
    QCOMPARE(heat.count(), 1);
    // autostart reports the stored m_nDestTimer (35) as the heating seconds and restarts the sleep
    // count.
    QCOMPARE(heat.at(0).at(0).toInt(), 35);
    QCOMPARE(m->m_nTimeOutE05, 0);
    m->handle_cmd(QStringLiteral("Qml##autostop"));
    QVERIFY(settled(m));
    QCOMPARE(stop.count(), 1);
    QCOMPARE(queued_lines(), on_wire(QStringList{"M190", "M200"}));
}

void TstMotion::delete_counter_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("index");
    QTest::newRow("two fields") << "Qml##delete_counter##1" << 0 << 0 << 0;
    // The third field is the index and the second is the side. A non-numeric side reads as 0. With
    // only two fields nothing is emitted. No case sends a line or opens a batch.
    QTest::newRow("three fields") << "Qml##delete_counter##1##2" << 1 << 1 << 2;
    QTest::newRow("text reads 0") << "Qml##delete_counter##x##3" << 1 << 0 << 3;
}

void TstMotion::delete_counter()
{
    QFETCH(QString, cmd);
    QFETCH(int, emitted);
    QFETCH(int, side);
    QFETCH(int, index);
    ZuzAvazaMotion *m = rig->start();
    QSignalSpy spy(m, &ZuzAvazaMotion::update_delete_counter);
    m->handle_cmd(cmd);
    QVERIFY(settled(m));
    QCOMPARE(spy.count(), emitted);
    if (emitted) {
        QCOMPARE(spy.at(0).at(0).toInt(), side);
        QCOMPARE(spy.at(0).at(1).toInt(), index);
    }
    QCOMPARE(queued_lines(), QStringList());
    QVERIFY(!m->m_pZuzAvazaSerial->batch_running());
}

void TstMotion::countdown_segments_are_relayed()
{
    ZuzAvazaMotion *m = rig->start();
    QSignalSpy left(m, &ZuzAvazaMotion::update_countdownID_L);
    QSignalSpy right(m, &ZuzAvazaMotion::update_countdownID_R);
    // The link's signals reach the module's signals before emit returns, each with its argument
    // unchanged.
    emit m->m_pZuzAvazaSerial->sig_update_countdownID_L(2);
    emit m->m_pZuzAvazaSerial->sig_update_countdownID_R(3);
    QCOMPARE(left.count(), 1);
    QCOMPARE(left.at(0).at(0).toInt(), 2);
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.at(0).at(0).toInt(), 3);
}

void TstMotion::relays_and_sound()
{
    ZuzAvazaMotion *m = rig->start();
    // The link is closed before any of these commands run.
    m->CloseSerial();   // the sound needs no link
    QVERIFY(settled(m));
    rig->panel.clearCommands();
    QSignalSpy img(QmlSignal::get_instance(), &QmlSignal::update_zuzavaza_Backimg);
    QSignalSpy first(QmlSignal::get_instance(), &QmlSignal::update_zuzavaza_FirstOnTemper);

    // The file name is passed through to the screen unchanged, non-ASCII characters included.
    m->handle_cmd(QStringLiteral("Qml##set_backimg##背景2.png"));
    QVERIFY(settled(m));
    QCOMPARE(img.count(), 1);
    QCOMPARE(img.at(0).at(0).toString(), QStringLiteral("背景2.png"));
    m->handle_cmd(QStringLiteral("Qml##set_FirstOnTemper"));
    QVERIFY(settled(m));
    m->handle_cmd(QStringLiteral("Qml##set_FirstOnTemper##1"));
    QVERIFY(settled(m));
    // set_FirstOnTemper signals with or without an argument.
    QCOMPARE(first.count(), 2);
    m->handle_cmd(QStringLiteral("Qml##update_show_recv"));
    QVERIFY(settled(m));
    m->handle_cmd(QStringLiteral("Qml##speeker"));
    QVERIFY(settled(m));
    m->handle_cmd(QStringLiteral("Qml##Grating##1"));
    QVERIFY(settled(m));
    // Across the five commands, exactly these two shell commands run, in this order.
    QCOMPARE(rig->panel.commands(), (QStringList{"aplay /home/tpuser/Music/44.wav &",
                                                 "echo 0 > /sys/class/gpio/gpio362/value"}));
    // With the link closed, Grating's line is still queued.
    QCOMPARE(queued_lines(), on_wire(QStringList{"$193=1"}));
}

void TstMotion::calib_pressure_data()
{
    QTest::addColumn<QString>("arg");
    QTest::addColumn<int>("reading");
    QTest::addColumn<QString>("tare");
    QTest::addColumn<QString>("ratio");
    // Zero point stores the reading as the tare, in the store and in the link, and leaves the
    // ratio alone. With tare 1000 and reading 3000, the span stores 0.005. A reading equal to the
    // tare leaves a zero difference, and then the ratio is neither stored nor changed.
    QTest::newRow("zero point") << "0" << 5000 << "5000" << "unset";
    QTest::newRow("span") << "1" << 3000 << "1000" << "0.005";
    QTest::newRow("span equal to tare keeps the ratio") << "1" << 1000 << "1000" << "unset";
}

void TstMotion::calib_pressure()
{
    QFETCH(QString, arg);
    QFETCH(int, reading);
    QFETCH(QString, tare);
    QFETCH(QString, ratio);
    ZuzAvazaMotion *m = rig->start();
    // The stored tare (1000) and calibration weight are what the span computes from.
    rig->setStore({"m_nTareValue=1000", "m_dCalibWeight=10.05"});
    ZuzAvazaSerial *link = m->m_pZuzAvazaSerial;
    const double ratioBefore = link->adc_ratio();
    link->set_pressure_reading(reading);
    m->handle_cmd(QStringLiteral("Qml##CalibPressure##") + arg);
    QVERIFY(settled(m));
    QCOMPARE(rig->panel.para(QStringLiteral("m_nTareValue")), tare);
    if (arg == QLatin1String("0"))
        QCOMPARE(link->tare(), reading);
    QCOMPARE(rig->panel.para(QStringLiteral("m_dADCratio"), QStringLiteral("unset")), ratio);
    if (ratio == QLatin1String("unset"))
        QCOMPARE(link->adc_ratio(), ratioBefore);
    else
        QCOMPARE(link->adc_ratio(), 0.005);
    QCOMPARE(queued_lines(), QStringList());
}

void TstMotion::port_wrappers_by_name()
{
    ZuzAvazaMotion *m = rig->start();
    QSignalSpy state(QmlSignal::get_instance(), &QmlSignal::update_tportstate);
    QSignalSpy names(QmlSignal::get_instance(), &QmlSignal::update_tportname);

    // Calling by name shows these wrappers are reachable through the meta-object system, as the
    // screen would call them.
    QVERIFY(QMetaObject::invokeMethod(m, "closeSerial"));
    QVERIFY(settled(m));
    QVERIFY(!state.isEmpty());
    // Closing reports state 0 and stores 0 for both the open flag and the card connection.
    QCOMPARE(state.last().at(0).toInt(), 0);
    QCOMPARE(rig->panel.para(QStringLiteral("m_nSerialisOpen")), QStringLiteral("0"));
    QCOMPARE(rig->panel.para(QStringLiteral("m_nCardConnectStd")), QStringLiteral("0"));

    // Listed while closed: an open port cannot be probed.
    rig->panel.setPara(QStringLiteral("m_nSerialTotalNum"), QStringLiteral("9"));
    QVERIFY(QMetaObject::invokeMethod(m, "refreshPort"));
    QCOMPARE(rig->panel.para(QStringLiteral("m_nSerialTotalNum")), QStringLiteral("1"));
    QCOMPARE(rig->panel.para(QStringLiteral("m_sPortName_0")), QStringLiteral("ttyS3"));
    QCOMPARE(names.last().at(0).toStringList(), QStringList{"ttyS3"});

    // Starting from -7 shows that a value was returned.
    int opened = -7;
    QVERIFY(QMetaObject::invokeMethod(m, "openSerial", Q_RETURN_ARG(int, opened)));
    QCOMPARE(opened, 0);
}

// ---------------------------------------------------------------- production

void TstMotion::production_three_pressings_then_midnight()
{
    ZuzAvazaMotion *m = rig->start();
    QDateTime now(QDate(2024, 3, 10), QTime(23, 58, 0));
    // The clock is captured by reference, so changing `now` moves the module's clock between
    // calls.
    m->set_now_function([&now] { return now; });

    // Each report adds one to today's count whatever its argument. The argument itself is stored
    // as m_nProductionCount, so the last report, 43, is what remains.
    for (int n = 1; n <= 3; ++n) {
        m->handle_cmd(QStringLiteral("ZuzAvazaSerial##UpdateProductionData##%1").arg(n + 40));
        QVERIFY(settled(m));
        QCOMPARE(m->m_nTodayProduNum, n);
        QCOMPARE(rig->panel.para(QStringLiteral("m_nTodayProduNum")), QString::number(n));
    }
    QCOMPARE(rig->panel.para(QStringLiteral("m_nProductionCount")), QStringLiteral("43"));
    QCOMPARE(rig->panel.para(QStringLiteral("m_curDate")), QStringLiteral("2024-03-10"));
    // Records are keyed by "yyyy/MM/dd", and the value is today's count.
    QCOMPARE(keys_of(rig->recordFile()), QStringList{"2024/03/10"});
    QCOMPARE(BaseParameter::read_key(rig->recordFile(), QStringLiteral("2024/03/10"), QString()), QStringLiteral("3"));

    // Past midnight, the day's count restarts at 1 and the new date is stored. The previous day's
    // record stays unchanged.
    now = QDateTime(QDate(2024, 3, 11), QTime(0, 0, 5));
    m->handle_cmd(QStringLiteral("ZuzAvazaSerial##UpdateProductionData##44"));
    QVERIFY(settled(m));
    QCOMPARE(m->m_nTodayProduNum, 1);
    QCOMPARE(m->m_curDate, QDate(2024, 3, 11));
    QCOMPARE(rig->panel.para(QStringLiteral("m_curDate")), QStringLiteral("2024-03-11"));
    QCOMPARE(keys_of(rig->recordFile()), (QStringList{"2024/03/10", "2024/03/11"}));
    QCOMPARE(BaseParameter::read_key(rig->recordFile(), QStringLiteral("2024/03/10"), QString()), QStringLiteral("3"));
    QCOMPARE(BaseParameter::read_key(rig->recordFile(), QStringLiteral("2024/03/11"), QString()), QStringLiteral("1"));
    // Counting sends nothing to the controller.
    QCOMPARE(queued_lines(), QStringList());
}

void TstMotion::records_pruned_to_thirty_dates_data()
{
    // A row gives how many older dated records exist, other keys that are not valid dates, and how
    // many of the oldest must go. Today's record is added by the pressing itself, so 30 older
    // dates make 31 and one goes.
    QTest::addColumn<int>("olderDates");
    QTest::addColumn<QStringList>("otherKeys");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QDate>("clock");
    const QDate today(2024, 6, 30);
    QTest::newRow("31 dates") << 30 << QStringList() << 1 << today;
    QTest::newRow("40 entries, 5 not dates")
        << 34 << QStringList{"note", "total/all", "2024/13/01", "2023/02/30", "abc/de/fg"} << 5 << today;
    QTest::newRow("30 dates") << 29 << QStringList{"note"} << 0 << today;
    // A dead clock battery: the day's record is the oldest date, and it stays.
    QTest::newRow("clock behind the records") << 30 << QStringList() << 1 << QDate(2000, 1, 1);
}

void TstMotion::records_pruned_to_thirty_dates()
{
    QFETCH(int, olderDates);
    QFETCH(QStringList, otherKeys);
    QFETCH(int, removed);
    QFETCH(QDate, clock);

    const QDate today(2024, 6, 30);
    QStringList dated;
    // Written out of order: the pruning sorts by date, not by key order.
    for (int i = olderDates; i >= 1; --i)
        dated << today.addDays(-i * 3).toString(QStringLiteral("yyyy/MM/dd"));
    QStringList shuffled = dated;
    // Half the list is rotated to the front so the file order differs from date order.
    std::rotate(shuffled.begin(), shuffled.begin() + shuffled.size() / 2, shuffled.end());
    write_records(rig->recordFile(), shuffled + otherKeys);

    ZuzAvazaMotion *m = rig->start();
    m->set_now_function([clock] { return QDateTime(clock, QTime(12, 0)); });
    LogCatcher log;
    m->handle_cmd(QStringLiteral("ZuzAvazaSerial##UpdateProductionData##1"));
    QVERIFY(settled(m));

    QStringList expected = dated.mid(removed) + otherKeys;
    expected << clock.toString(QStringLiteral("yyyy/MM/dd"));
    expected.sort();
    QCOMPARE(keys_of(rig->recordFile()), expected);

    const int total = olderDates + 1;
    // The summary line reports the total dated records, the limit of 30 and the count removed. It
    // appears only when something is removed, and it is followed by one line per deleted key,
    // oldest first.
    const QString over = QStringLiteral("发现 %1 条记录，超过最大限制 %2 条，将删除最旧的 %3 条记录。").arg(total).arg(30).arg(removed);
    QCOMPARE(log.lines.contains(over), removed > 0);
    QStringList deletedLines;
    for (const QString &l : qAsConst(log.lines))
        if (l.startsWith(QStringLiteral("已删除旧记录:")))
            deletedLines << l;
    QStringList expectedDeleted;
    for (int i = 0; i < removed; ++i)
        expectedDeleted << QStringLiteral("已删除旧记录: ") + dated.at(i);
    QCOMPARE(deletedLines, expectedDeleted);
}

void TstMotion::records_need_the_production_folder()
{
    // Without the production folder, counting carries on in memory and in the store. No record is
    // written, and the folder is not created.
    QDir(rig->productionDir()).removeRecursively();
    ZuzAvazaMotion *m = rig->start();
    m->handle_cmd(QStringLiteral("ZuzAvazaSerial##UpdateProductionData##5"));
    QVERIFY(settled(m));
    QCOMPARE(m->m_nTodayProduNum, 1);
    QCOMPARE(rig->panel.para(QStringLiteral("m_nProductionCount")), QStringLiteral("5"));
    QVERIFY(!QDir(rig->productionDir()).exists());
}

void TstMotion::clearcount_empties_files_and_counts()
{
    ZuzAvazaMotion *m = rig->start();
    const QDate day(2024, 3, 10);
    m->set_now_function([day] { return QDateTime(day, QTime(9, 0)); });
    m->handle_cmd(QStringLiteral("ZuzAvazaSerial##UpdateProductionData##8"));
    QVERIFY(settled(m));
    m->m_pZuzAvazaSerial->set_production_count(8);
    const QString dir = rig->productionDir() + QLatin1Char('/');
    // These files sit next to the record file. The ones whose names begin with "Production" are
    // meant to go; "production.txt" differs only in case, and Other.ini does not match.
    for (const char *name : {"ProductionCount.ini.lock", "Production_old.ini", "Productionlog.txt", "Other.ini", "production.txt"}) {
        QFile f(dir + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    rig->panel.clearCommands();
    QSignalSpy count(QmlSignal::get_instance(), &QmlSignal::update_zuzavaza_workcount);

    m->handle_cmd(QStringLiteral("Qml##clearcount"));
    QVERIFY(settled(m));

    QStringList left = QDir(rig->productionDir()).entryList(QDir::Files, QDir::Name);
    // Of the five names, only those beginning with "Production" are deleted. ProductionCount.ini
    // remains, and the record file is emptied to zero bytes instead of being removed.
    QCOMPARE(left, (QStringList{"Other.ini", "ProductionCount.ini", "production.txt"}));
    QCOMPARE(QFileInfo(rig->recordFile()).size(), qint64(0));
    // Clearing sends one line to the controller, zeroes every count and signals the screen with 0.
    // It keeps the current date and runs exactly one shell command.
    QCOMPARE(queued_lines(), on_wire(QStringList{"$122=0"}));
    QCOMPARE(rig->panel.para(QStringLiteral("m_nProductionCount")), QStringLiteral("0"));
    QCOMPARE(rig->panel.para(QStringLiteral("m_nTodayProduNum")), QStringLiteral("0"));
    QCOMPARE(m->m_nTodayProduNum, 0);
    QCOMPARE(m->m_pZuzAvazaSerial->production_count(), 0);
    QCOMPARE(m->m_curDate, day);
    QCOMPARE(rig->panel.para(QStringLiteral("m_curDate")), QStringLiteral("2024-03-10"));
    QCOMPARE(count.count(), 1);
    QCOMPARE(count.at(0).at(0).toDouble(), 0.0);
    QCOMPARE(rig->panel.commands(), QStringList{"chmod 777 /home/tpuser/Public/Zemtor/Config/TechLibrary -R"});

    // Counting resumes on the same day at 1.
    m->handle_cmd(QStringLiteral("ZuzAvazaSerial##UpdateProductionData##1"));
    QVERIFY(settled(m));
    QCOMPARE(m->m_nTodayProduNum, 1);
}

void TstMotion::plan_reset()
{
    ZuzAvazaMotion *m = rig->start();
    // The controller reports the plan complete.
    rig->setStore({"m_nUseProductionSet=1", "m_nProductionSet=5"});
    // With the plan in use and set to 5, this report marks the plan done in the link and in the
    // store.
    m->m_pZuzAvazaSerial->handle_received(status_report(123, 5));
    QCOMPARE(m->m_pZuzAvazaSerial->production_done(), 1);
    QCOMPARE(rig->panel.para(QStringLiteral("m_nProductionDone")), QStringLiteral("1"));
    // set_production##0 sends $195=0 and clears the done flag in both places.
    m->handle_cmd(QStringLiteral("Qml##set_production##0"));
    QVERIFY(settled(m));
    QCOMPARE(queued_lines(), on_wire(QStringList{"$195=0"}));
    QCOMPARE(m->m_pZuzAvazaSerial->production_done(), 0);
    QCOMPARE(rig->panel.para(QStringLiteral("m_nProductionDone")), QStringLiteral("0"));
}

void TstMotion::lockfile_cleanup_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QStringList>("locks");
    QTest::newRow("both") << true << QStringList{"ProductionCount.ini.lock", "ProductionCount.ini.lock.rmlock"};
    QTest::newRow("none") << true << QStringList();
    QTest::newRow("folder missing") << false << QStringList();
}

void TstMotion::lockfile_cleanup()
{
    QFETCH(bool, folder);
    QFETCH(QStringList, locks);
    ZuzAvazaMotion *m = rig->start();
    const QString dir = rig->productionDir();
    if (!folder)
        QDir(dir).removeRecursively();
    for (const QString &name : locks) {
        QFile f(dir + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1234");
    }
    LogCatcher log;
    // Called directly with the folder and the base name of the files whose locks are checked.
    m->check_lockfile(dir, QStringLiteral("ProductionCount"));

    if (!folder) {
        // A missing folder produces exactly one log line and nothing else.
        QCOMPARE(log.lines, QStringList{QStringLiteral("文件夹不存在: ") + dir});
        return;
    }
    QStringList found;
    for (const QString &l : qAsConst(log.lines))
        if (l.startsWith(QStringLiteral("发现锁文件:")))
            found << l;
    QStringList expectedFound;
    for (const QString &name : locks)
        expectedFound << QStringLiteral("发现锁文件: ") + dir + QLatin1Char('/') + name;
    QCOMPARE(found, expectedFound);
    // Each lock found produces a success line and a size line. The size is 4 because four bytes
    // were written.
    QCOMPARE(log.lines.count(QStringLiteral("  已成功删除")), locks.size());
    QCOMPARE(log.lines.count(QStringLiteral("  文件大小: 4 字节")), locks.size());
    QCOMPARE(log.lines.last(), QStringLiteral("锁文件清理完成，共清理 %1 个文件").arg(locks.size()));
    // With no locks, only the summary line is logged.
    if (locks.isEmpty())
        QCOMPARE(log.lines.size(), 1);
    for (const QString &name : locks)
        QVERIFY(!QFileInfo::exists(dir + QLatin1Char('/') + name));
    // Cleaning the locks must not touch the record file itself.
    QVERIFY(QFileInfo::exists(rig->recordFile()));
}

void TstMotion::start_up()
{
    // Stale locks of a power cut, a stored day and count.
    for (const char *name : {"ProductionCount.ini.lock", "ProductionCount.ini.lock.rmlock"}) {
        QFile f(rig->productionDir() + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The store carries a date and a count that start-up must restore, and m_nGratingOpen 0, which
    // start-up overwrites.
    rig->setStore(base_store(true) << "m_curDate=2024-02-29" << "m_nTodayProduNum=17" << "m_nGratingOpen=0");
    QSignalSpy state(QmlSignal::get_instance(), &QmlSignal::update_tportstate);

    QElapsedTimer clock;
    clock.start();
    ZuzAvazaMotion *m = rig->start(false);
    const qint64 initDone = clock.elapsed();

    // Start-up runs this network setup as one shell command among others.
    QVERIFY(journal_matching(rig->panel, QStringLiteral("ifconfig")).contains(
        QStringLiteral("bash -c \"ifconfig eth0 192.168.0.11 netmask 255.255.255.0\"")));
    QVERIFY(!QFileInfo::exists(rig->productionDir() + QStringLiteral("/ProductionCount.ini.lock")));
    QVERIFY(!QFileInfo::exists(rig->productionDir() + QStringLiteral("/ProductionCount.ini.lock.rmlock")));
    QVERIFY(QFileInfo::exists(rig->recordFile()));
    QVERIFY(m->m_pZuzAvazaSerial);
    // The link lives in the module's thread, so its signals and timers run on the same event loop.
    QCOMPARE(m->m_pZuzAvazaSerial->thread(), m->thread());
    // The port opens after its wait, on a timer.
    QTRY_VERIFY(!state.isEmpty() && state.last().at(0).toInt() == 1);
    QCOMPARE(m->m_curDate, QDate(2024, 2, 29));
    QCOMPARE(m->m_nTodayProduNum, 17);
    // Start-up stores "1" whatever was stored before.
    QCOMPARE(rig->panel.para(QStringLiteral("m_nGratingOpen")), QStringLiteral("1"));
    QVERIFY(m->m_timerE05->isActive());
    QCOMPARE(m->m_timerE05->interval(), 10000);

    // init() does not wait for the settle delay; the download follows about 2 s later.
    // The work screen's batch of the first frame waits for it and goes out behind it.
    QCOMPARE(queued_lines(), QStringList());
    // A batch given before the download must not go out ahead of it. It stays unsent, and the send
    // timer is not yet running.
    m->handle_cmd(QStringLiteral("Qml##ChangeMaterialPara##200##15"));
    QVERIFY(settled(m));
    QCOMPARE(queued_lines(), QStringList());
    QVERIFY(!m->m_pZuzAvazaSerial->send_timer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!queued_lines().isEmpty(), 6000);
    const qint64 downloadAt = clock.elapsed() - initDone;
    // The download has to arrive between about 1.9 s and 4 s after init() returns. The material
    // batch follows it directly.
    QVERIFY2(downloadAt >= 1900 && downloadAt <= 4000, qPrintable(QString::number(downloadAt)));
    QCOMPARE(queued_lines(),
             on_wire(QStringList{"$100=1800", "$101=11", "$102=21", "$141=100", "$142=200", "$144=2", "$145=1"}
                     + seq(150, kLeft) + seq(160, kRight)
                     + QStringList{"$106=-1.5", "$107=0.000113392", "$108=1e+06", "$120=1", "$191=1", "$192=3",
                                   "$194=2"}
                     + QStringList{"$100=2000", "$101=11", "$102=21", "$141=100", "$142=200", "$144=2", "$145=1"}
                     + seq(150, kLeft) + seq(160, kRight)));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstMotion)
#include "tst_motion.moc"
