// The controller link against the press simulator: what the simulated press does,
// or is made to do through its control socket, reaches the panel's status signals
// through the real line.

#include "MotionStandIn.h"
#include "TestPanel.h"

#include "BaseModule.h"
#include "PressSim/SimProcess.h"
#include "QmlSignal.h"
#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaSerial.h"

#include <QMap>
#include <QtTest>

#include <memory>

namespace {

// The values of the status signals, per signal, in order of arrival.
class Seen
{
public:
    Seen()
    {
        QmlSignal *s = QmlSignal::get_instance();
        auto add = [this](const char *name) {
            return [this, name](double v) { values[QLatin1String(name)] << v; };
        };
        m_c << QObject::connect(s, &QmlSignal::update_cur_act_temperature, add("act_temp"))
            << QObject::connect(s, &QmlSignal::update_cur_dest_temperature, add("dest_temp"))
            << QObject::connect(s, &QmlSignal::update_cur_act_heat_second, add("countdown"))
            << QObject::connect(s, &QmlSignal::update_zuzavaza_currentside, add("side"))
            << QObject::connect(s, &QmlSignal::update_zuzavaza_workcount, add("workcount"))
            << QObject::connect(s, &QmlSignal::update_zuzavaza_ErrorMsg, add("error"))
            << QObject::connect(s, &QmlSignal::update_zuzavaza_EmergencyForm, add("emergency"))
            << QObject::connect(s, &QmlSignal::update_zuzavaza_ReadyForm, add("ready"));
    }
    ~Seen()
    {
        for (const auto &c : m_c)
            QObject::disconnect(c);
    }

    // The values of one signal with repeats in a row taken out: the steps it went through.
    QList<double> steps(const QString &name) const
    {
        QList<double> out;
        for (double v : values.value(name))
            if (out.isEmpty() || out.last() != v)
                out << v;
        return out;
    }

    QMap<QString, QList<double>> values;

private:
    QList<QMetaObject::Connection> m_c;
};

QString listText(const QList<double> &l)
{
    QStringList s;
    for (double v : l)
        s << QString::number(v);
    return s.join(QLatin1Char(' '));
}

// When the controller went silent and came back, against the reports that reached the panel.
class Silence
{
public:
    Silence()
    {
        QmlSignal *s = QmlSignal::get_instance();
        clock.start();
        m_c << QObject::connect(s, &QmlSignal::update_cur_act_temperature, [this](double) {
            lastReport = clock.elapsed();
            if (staleAt >= 0 && clearedAt < 0)
                reportsWhileStale << lastReport;
        });
        m_c << QObject::connect(s, &QmlSignal::update_controller_stale, [this](bool stale) {
            changes << stale;
            if (stale) {
                staleAt = clock.elapsed();
                silentBefore = staleAt - lastReport;
            } else {
                clearedAt = clock.elapsed();
            }
        });
    }
    ~Silence()
    {
        for (const auto &c : m_c)
            QObject::disconnect(c);
    }

    QElapsedTimer clock;
    qint64 lastReport = -1;
    qint64 staleAt = -1;
    qint64 silentBefore = -1;
    qint64 clearedAt = -1;
    QList<qint64> reportsWhileStale;
    QList<bool> changes;

private:
    QList<QMetaObject::Connection> m_c;
};

} // namespace

class TestSerialSim : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestPanel> m_panel;
    std::unique_ptr<SimProcess> m_sim;
    std::unique_ptr<MotionStandIn> m_motion;
    std::unique_ptr<ZuzAvazaSerial> m_link;

private slots:
    void init()
    {
        m_panel.reset(new TestPanel);
        m_sim.reset(new SimProcess(m_panel->root()));
        QVERIFY(m_sim->start());
        m_motion.reset(new MotionStandIn);
        m_link.reset(new ZuzAvazaSerial);
        m_link->init();
        QCOMPARE(m_link->OpenSerial(), 0);
    }

    void cleanup()
    {
        m_link.reset();
        m_motion.reset();
        m_sim.reset();
        m_panel.reset();
    }

    // A target, two station times and the start go down as a batch; then the press
    // heats, presses on the left, moves, presses on the right, and the panel follows.
    void workingPressReachesThePanel()
    {
        Seen seen;
        m_link->enqueue_batch({ZuzAvazaSerial::frame_line(QStringLiteral("$100=1200")),
                               ZuzAvazaSerial::frame_line(QStringLiteral("$101=3")),
                               ZuzAvazaSerial::frame_line(QStringLiteral("$102=3")),
                               ZuzAvazaSerial::frame_line(QStringLiteral("M190"))});
        QTRY_VERIFY_WITH_TIMEOUT(m_motion->production().size() >= 2, 25000);
        QStringList accepted = m_sim->accepted();
        accepted.removeDuplicates();   // a line resent before its acknowledgement arrived
        QCOMPARE(accepted.mid(0, 4), QStringList({"$100=1200", "$101=3", "$102=3", "M190"}));

        // Heating at a few degrees a second from ambient, never past the target.
        const QList<double> temps = seen.values.value(QStringLiteral("act_temp"));
        QVERIFY(temps.size() >= 10);
        for (int i = 1; i < temps.size(); ++i)
            QVERIFY2(temps[i] >= temps[i - 1] && temps[i] <= 1200, qPrintable(listText(temps)));
        QVERIFY2(temps.last() - temps.first() >= 150, qPrintable(listText(temps)));
        QCOMPARE(seen.steps(QStringLiteral("dest_temp")), QList<double>{1200});
        // The history took one sample a second of what the controller reported.
        const TemperatureHistory &history = m_link->temperature_history();
        QVERIFY2(history.size() >= 4, qPrintable(QString::number(history.size())));
        QCOMPARE(history.at(0).set, 1200);
        QVERIFY(history.at(0).measured > history.at(history.size() - 1).measured);
        QVERIFY(temps.contains(history.at(0).measured));

        // Each pressing counts down to 1; the next one (or the move towards it) starts at 3 again.
        const QList<double> countdown = seen.steps(QStringLiteral("countdown"));
        for (int i = 1; i < countdown.size(); ++i)
            QVERIFY2(countdown[i] < countdown[i - 1] || countdown[i] == 3, qPrintable(listText(countdown)));
        QVERIFY2(countdown.count(1) >= 2 && countdown.count(2) >= 2, qPrintable(listText(countdown)));

        // Left, between the stations, right.
        const QList<double> sides = seen.steps(QStringLiteral("side"));
        QCOMPARE(sides.mid(0, 3), QList<double>({0, 2, 1}));

        // One piece per pressing, each passed on to machine control once.
        QCOMPARE(seen.steps(QStringLiteral("workcount")).mid(0, 3), QList<double>({0, 1, 2}));
        QCOMPARE(m_motion->production().mid(0, 2), QStringList({"ZuzAvazaSerial##UpdateProductionData##1",
                                                               "ZuzAvazaSerial##UpdateProductionData##2"}));
        QVERIFY(m_motion->commands.contains(QStringLiteral("ZuzAvazaSerial##ResetE05Count")));
    }

    void injectedStatesReachThePanel_data()
    {
        QTest::addColumn<QString>("inject");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("release");
        QTest::addColumn<double>("releasedValue");
        QTest::addColumn<QStringList>("toMotion");   // production messages while injected
        QStringList caughtUp;
        for (int n = 1; n <= 10; ++n)
            caughtUp << QStringLiteral("ZuzAvazaSerial##UpdateProductionData##%1").arg(n);

        const QStringList none;
        QTest::newRow("error code") << "error 5" << "error" << 5.0 << "error 0" << 0.0 << none;
        QTest::newRow("light curtain") << "curtain on" << "error" << 6.0 << "curtain off" << 0.0 << none;
        QTest::newRow("emergency stop") << "estop on" << "emergency" << 1.0 << "estop off" << 0.0 << none;
        QTest::newRow("preparing") << "preparing on" << "ready" << 1.0 << "preparing off" << 0.0 << none;
        // The panel catches up one piece per report, never by the whole jump.
        QTest::newRow("piece count jumps") << "count 10" << "workcount" << 10.0 << "count 0" << 0.0 << caughtUp;
    }

    void injectedStatesReachThePanel()
    {
        QFETCH(QString, inject);
        QFETCH(QString, signal);
        QFETCH(double, value);
        QFETCH(QString, release);
        QFETCH(double, releasedValue);
        QFETCH(QStringList, toMotion);

        Seen seen;
        m_link->enqueue_batch({ZuzAvazaSerial::frame_line(QStringLiteral("$100=300"))});
        QTRY_VERIFY_WITH_TIMEOUT(!seen.values.value(QStringLiteral("act_temp")).isEmpty(), 5000);
        QVERIFY(!seen.values.value(signal).contains(value));

        QCOMPARE(m_sim->control(inject), QStringLiteral("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(seen.values.value(signal).contains(value), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_motion->production(), toMotion, 8000);
        seen.values.clear();
        QCOMPARE(m_sim->control(release), QStringLiteral("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(seen.values.value(signal).contains(releasedValue), 5000);
        QTest::qWait(500);
        // A report on its way before the release may still carry the old value; none after.
        const QList<double> after = seen.values.value(signal);
        QVERIFY2(!after.mid(after.indexOf(releasedValue)).contains(value), qPrintable(listText(after)));
        QCOMPARE(m_motion->production(), toMotion);
    }

    // The controller stops answering, or its port goes away and comes back: the panel
    // says so about 3 s after the last report, and the first report clears it.
    void silenceIsReportedAndCleared_data()
    {
        QTest::addColumn<QString>("inject");
        QTest::addColumn<int>("minSilentMs");   // a port that cannot be opened counts at once
        QTest::newRow("reports stop") << "stop-reading 6000" << 2900;
        QTest::newRow("pty pulled and back") << "hangup 6000" << 0;
    }

    void silenceIsReportedAndCleared()
    {
        QFETCH(QString, inject);
        QFETCH(int, minSilentMs);
        QmlSignal *sig = QmlSignal::get_instance();
        m_link->enqueue_batch({ZuzAvazaSerial::frame_line(QStringLiteral("$100=300"))});
        Silence silence;
        QTRY_VERIFY_WITH_TIMEOUT(silence.lastReport >= 0, 5000);
        QVERIFY(!sig->controller_stale());
        QVERIFY(sig->controller_reported());

        QCOMPARE(m_sim->control(inject), QStringLiteral("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(sig->controller_stale(), 5000);
        QVERIFY(m_link->controller_stale());
        QVERIFY2(silence.silentBefore >= minSilentMs && silence.silentBefore <= 3500, qPrintable(QString::number(silence.silentBefore)));
        // The silent seconds stay in the history as a gap, so its time axis holds.
        const TemperatureHistory &history = m_link->temperature_history();
        QTRY_VERIFY_WITH_TIMEOUT(!history.at(0).valid, 2000);
        QCOMPARE(history.points(1).at(0), QVariant());

        QTRY_VERIFY_WITH_TIMEOUT(!sig->controller_stale(), 10000);
        QCOMPARE(silence.changes, QList<bool>({true, false}));
        // Cleared by the first report that came through, before its values were shown.
        QVERIFY(silence.reportsWhileStale.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(silence.lastReport > silence.clearedAt, 2000);
    }

    // A material download keeps the reports away for far longer than 3 s; the
    // acknowledgements show the controller is there.
    void downloadIsNoSilence()
    {
        QmlSignal *sig = QmlSignal::get_instance();
        m_link->enqueue_batch({ZuzAvazaSerial::frame_line(QStringLiteral("$100=300"))});
        Silence silence;
        QTRY_VERIFY_WITH_TIMEOUT(silence.lastReport >= 0, 5000);
        QCOMPARE(m_sim->control(QStringLiteral("delay-acks 100")), QStringLiteral("ok"));

        QStringList batch;
        for (int n = 100; n < 140; ++n)
            batch << ZuzAvazaSerial::frame_line(QStringLiteral("$%1=%2").arg(n).arg(n * 3));
        const qint64 before = silence.lastReport;
        const TemperatureHistory &history = m_link->temperature_history();
        const int samplesBefore = history.size();
        m_link->enqueue_batch(batch);
        QTRY_VERIFY_WITH_TIMEOUT(!m_link->batch_running(), 60000);   // 40 lines at 150 ms and more on a loaded machine
        QTRY_VERIFY_WITH_TIMEOUT(silence.lastReport > before + 3500, 5000);
        QVERIFY(!sig->controller_stale());
        QVERIFY(silence.changes.isEmpty());
        // Nor a gap in the history: each second of the download has its sample.
        QVERIFY2(history.size() - samplesBefore >= 4, qPrintable(QString::number(history.size() - samplesBefore)));
        for (int age = 0; age < history.size() - samplesBefore; ++age)
            QVERIFY2(history.at(age).valid && history.at(age).set == 300, qPrintable(QString::number(age)));
    }
};

QTEST_GUILESS_MAIN(TestSerialSim)
#include "tst_serial_sim.moc"
