// Machine control against the press simulator: the start-up download reaches the
// controller about two seconds after start, first, every line with a correct check value.
#include "MotionRig.h"

#include "PressSim/SimProcess.h"
#include "QmlSignal.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Transcript lines "<ms>\t<verdict>\t<line>" split into fields.
QList<QStringList> transcript_fields(const SimProcess &sim)
{
    QList<QStringList> out;
    for (const QString &l : sim.transcript())
        out << l.split(QLatin1Char('\t'));
    return out;
}

const char *const kStartValues[] = {"m_nUseSeparateCounter=0", "m_nDestTemperature=165", "m_nDestTimerL1=20",
                                    "m_nDestTimerL2=5", "m_nDestPress=70", "m_nCurCountIndexL=1",
                                    "m_dTemperatureOffset=2.5", "m_dTempPID_P=5", "m_dTempPID_S=2", "m_nRunMode=1",
                                    "m_nInfraredOpen=0", "m_nSpeedRatio=2", "m_nLR_Delay=1"};

// The 22 lines of the start-up download of kStartValues, in order.
QStringList startup_download()
{
    return QStringList{"$100=1650", "$101=20", "$102=20", "$141=100", "$142=100", "$144=1", "$145=1", "$150=20",
                       "$151=5", "$152=0", "$153=0", "$160=20", "$161=5", "$162=0", "$163=0", "$106=2.5",
                       "$107=5", "$108=2", "$120=1", "$191=0", "$192=2", "$194=1"};
}

void set_start_values(const TestPanel &panel)
{
    QDir().mkpath(panel.projectDir() + QStringLiteral("/Config/TechLibrary/Production"));
    for (const char *kv : kStartValues) {
        const QString p = QString::fromLatin1(kv);
        panel.setPara(p.section(QLatin1Char('='), 0, 0), p.section(QLatin1Char('='), 1));
    }
}

// A command line the simulator acted on: its time and text without check value.
struct Accepted {
    qint64 ms;
    QString line;
};

QList<Accepted> accepted_lines(const SimProcess &sim)
{
    QList<Accepted> out;
    for (const QStringList &f : transcript_fields(sim))
        if (f.value(1) == QLatin1String("ok"))
            out << Accepted{f.value(0).toLongLong(), f.value(2).section(QLatin1Char('*'), 0, 0)};
    return out;
}

// Copies of one line in a row are one line.
QStringList collapsed(const QList<Accepted> &lines)
{
    QStringList out;
    for (const Accepted &a : lines)
        if (out.isEmpty() || out.last() != a.line)
            out << a.line;
    return out;
}
} // namespace

class TstMotionSim : public QObject
{
    Q_OBJECT
private slots:
    void start_up_download_reaches_the_controller();
    void late_answers_cost_a_few_resends_data();
    void late_answers_cost_a_few_resends();
    void restarted_controller_gets_everything_again_data();
    void restarted_controller_gets_everything_again();
};

void TstMotionSim::start_up_download_reaches_the_controller()
{
    TestPanel panel;
    set_start_values(panel);

    SimProcess sim(panel.root());
    QVERIFY(sim.start());
    QSignalSpy state(QmlSignal::get_instance(), &QmlSignal::update_tportstate);

    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<ZuzAvazaMotion> m(new ZuzAvazaMotion);
    m->init();
    const qint64 initDone = clock.elapsed();
    QTRY_VERIFY(!state.isEmpty() && state.last().at(0).toInt() == 1);   // opened after its wait
    QVERIFY2(initDone < 1500, qPrintable(QString::number(initDone)));
    // The work screen asks for its material as soon as it shows, before the settle time is over.
    m->handle_cmd(QStringLiteral("Qml##ChangeMaterialPara##200##15"));

    QTRY_VERIFY_WITH_TIMEOUT(!sim.transcript().isEmpty(), 8000);
    const qint64 firstLine = clock.elapsed() - initDone;
    qInfo("init() took %lld ms; first download line seen %lld ms after it", initDone, firstLine);
    QVERIFY2(firstLine >= 1900 && firstLine <= 4000, qPrintable(QString::number(firstLine)));

    const QStringList station = startup_download().mid(1, 14);
    const QStringList expected = startup_download() + QStringList{"$100=2000"} + station;
    // Once the batch is acknowledged the link goes back to polling.
    QTRY_VERIFY_WITH_TIMEOUT(sim.accepted().size() >= expected.size()
                                 && transcript_fields(sim).last().value(1) == QLatin1String("poll"),
                             15000);

    QStringList lines;
    for (const QStringList &f : transcript_fields(sim)) {
        if (f.value(1) == QLatin1String("poll"))
            continue;
        QCOMPARE(f.value(1), QStringLiteral("ok"));
        lines << f.value(2);
    }
    // A line resent before its acknowledgement arrived is one line; the material batch
    // repeats the station lines, so only neighbours are merged.
    for (int i = lines.size() - 1; i > 0; --i)
        if (lines.at(i) == lines.at(i - 1))
            lines.removeAt(i);
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(lines.at(i) + QLatin1Char('\n'), on_wire(expected.at(i)));

    m.reset();
    sim.stop();
}

// A controller busy at the start (answers held back for 1.2 s, then sent at once or
// never) or late with every answer: the download still reaches it whole and in order,
// then the poll; once it answers at once again, every line goes out once.
void TstMotionSim::late_answers_cost_a_few_resends_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("busyAtStart");
    QTest::newRow("held back 1.2 s, then all at once") << "withhold-acks 1200" << true;
    QTest::newRow("held back 1.2 s, never sent") << "withhold-acks 1200 drop" << true;
    QTest::newRow("every answer 130-230 ms late") << "delay-acks 130-230" << false;
}

void TstMotionSim::late_answers_cost_a_few_resends()
{
    QFETCH(QString, fault);
    QFETCH(bool, busyAtStart);
    TestPanel panel;
    set_start_values(panel);
    SimProcess sim(panel.root());
    QVERIFY(sim.start({QStringLiteral("--cmd"), fault}));

    std::unique_ptr<ZuzAvazaMotion> m(new ZuzAvazaMotion);
    m->set_shutdown_pause(0);
    m->init();
    const QStringList expected = startup_download();
    QTRY_VERIFY_WITH_TIMEOUT(collapsed(accepted_lines(sim)).size() >= expected.size()
                                 && transcript_fields(sim).last().value(1) == QLatin1String("poll"),
                             30000);
    const QList<Accepted> lines = accepted_lines(sim);
    QCOMPARE(collapsed(lines), expected);

    // Writes of each line once the controller answers at once again (1 s after its first answer).
    const qint64 settled = lines.first().ms + 1200 + 1000;
    QStringList after;
    for (const Accepted &a : lines)
        if (!busyAtStart || a.ms > settled)
            after << a.line;
    QStringList distinct = after;
    distinct.removeDuplicates();
    const qint64 lastLine = lines.last().ms;
    qint64 firstPoll = -1;
    for (const QStringList &f : transcript_fields(sim))
        if (f.value(1) == QLatin1String("poll") && f.value(0).toLongLong() > lastLine) {
            firstPoll = f.value(0).toLongLong();
            break;
        }
    qInfo("%d writes of %d lines, of them %d writes of %d lines counted; download %lld ms, first poll %lld ms after its "
          "last line",
          lines.size(), expected.size(), after.size(), distinct.size(), lastLine - lines.first().ms,
          firstPoll - lastLine);
    if (busyAtStart) {
        // The normal pace: one write a line, a resend or two allowed for a loaded machine.
        QVERIFY2(distinct.size() >= 10, qPrintable(after.join(QLatin1Char(' '))));
        QVERIFY2(after.size() <= distinct.size() + 2, qPrintable(after.join(QLatin1Char(' '))));
    } else {
        // An answer later than the send step costs one resend, never seven.
        QVERIFY2(after.size() <= 3 * distinct.size(), qPrintable(after.join(QLatin1Char(' '))));
    }

    m.reset();
    sim.stop();
}

// The controller restarts while the panel runs and forgets every parameter: the panel
// notices (its set point in the reports, or the reopened line) and downloads everything
// again in the start-up order; a start asked meanwhile goes out only behind that.
void TstMotionSim::restarted_controller_gets_everything_again_data()
{
    QTest::addColumn<QStringList>("restart");
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("why");
    QTest::newRow("forgets, the line stays") << QStringList{"forget"} << false << "reports set point 0 instead of 1650";
    QTest::newRow("forgets while the line is down") << QStringList{"forget", "hangup 300"} << false
                                                    << "the line was reopened";
    QTest::newRow("start asked at once") << QStringList{"forget"} << true << "start asked";
}

void TstMotionSim::restarted_controller_gets_everything_again()
{
    QFETCH(QStringList, restart);
    QFETCH(bool, start);
    QFETCH(QString, why);
    TestPanel panel;
    set_start_values(panel);
    SimProcess sim(panel.root());
    QVERIFY(sim.start());
    LogCatcher log;
    std::unique_ptr<ZuzAvazaMotion> m(new ZuzAvazaMotion);
    m->set_shutdown_pause(0);
    m->init();
    QTRY_VERIFY_WITH_TIMEOUT(collapsed(accepted_lines(sim)) == startup_download()
                                 && transcript_fields(sim).last().value(1) == QLatin1String("poll"),
                             15000);
    QTest::qWait(500);
    QVERIFY(!the_link()->setpoint_disagrees());

    const int mark = accepted_lines(sim).size();
    QElapsedTimer clock;
    clock.start();
    for (const QString &c : restart)
        QCOMPARE(sim.control(c), QStringLiteral("ok"));
    QVERIFY(sim.control(QStringLiteral("status")).contains(QStringLiteral("target 0.0 C")));
    QStringList expected = startup_download();
    if (start) {
        // The first report with the foreign set point; the operator presses start.
        QTRY_VERIFY_WITH_TIMEOUT(the_link()->setpoint_disagrees(), 5000);
        m->handle_cmd(QStringLiteral("Qml##autostart"));
        expected << QStringLiteral("M190");
    }
    QTRY_VERIFY_WITH_TIMEOUT(collapsed(accepted_lines(sim).mid(mark)) == expected
                                 && transcript_fields(sim).last().value(1) == QLatin1String("poll"),
                             15000);
    qInfo("the controller holds the panel's values again %lld ms after its restart", clock.elapsed());
    const QString status = sim.control(QStringLiteral("status"));
    QVERIFY2(status.contains(QStringLiteral("target 165.0 C")), qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral("station times 20/20 s, pressure raw 100/100")), qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral("segments left 20 5 0 0 [current 1]")), qPrintable(status));
    QStringList why_lines = log.lines.filter(QStringLiteral("controller out of step:"));
    QCOMPARE(why_lines.size(), 1);
    QVERIFY2(why_lines.first().contains(why), qPrintable(why_lines.first()));
    // Agreement again: no further download.
    QTest::qWait(1500);
    QCOMPARE(collapsed(accepted_lines(sim).mid(mark)), expected);

    m.reset();
    sim.stop();
}

QTEST_GUILESS_MAIN(TstMotionSim)
#include "tst_motion_sim.moc"
