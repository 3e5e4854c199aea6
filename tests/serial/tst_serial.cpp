// The controller link against a real pseudo-terminal standing in for the controller.

#include "PtyPeer.h"
#include "MotionStandIn.h"
#include "TestPanel.h"

#include "BaseModule.h"
#include "QmlSignal.h"
#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaSerial.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <ctime>
#include <memory>

namespace {

// Everything the link reports, as "signal:value" in order.
class Reports
{
public:
    // Subscribes to the shared QmlSignal instance and to the link's two segment signals, turning
    // every emission into one "name:value" entry in arrival order. The connection handles are
    // stored so the destructor can detach exactly these handlers and leave any others on the same
    // singleton in place.
    explicit Reports(ZuzAvazaSerial *link)
    {
        QmlSignal *s = QmlSignal::get_instance();
        // Every value passes through a double, so a bool arrives as 0 or 1 and a whole number
        // prints without decimals: update_zuzavaza_workui(true) is stored as "workui:1", and 950
        // from update_cur_act_temperature as "act_temp:950".
        auto add = [this](const char *name, double v) { list << QStringLiteral("%1:%2").arg(QLatin1String(name)).arg(v); };
        m_c << QObject::connect(s, &QmlSignal::update_cur_act_temperature, [=](double v) { add("act_temp", v); })
            << QObject::connect(s, &QmlSignal::update_cur_dest_temperature, [=](double v) { add("dest_temp", v); })
            << QObject::connect(s, &QmlSignal::update_cur_dest_time, [=](int v) { add("dest_time", v); })
            << QObject::connect(s, &QmlSignal::update_cur_act_heat_second, [=](int v) { add("countdown", v); })
            << QObject::connect(s, &QmlSignal::update_zuzavaza_currentside, [=](double v) { add("side", v); })
            << QObject::connect(s, &QmlSignal::update_zuzavaza_workui, [=](bool v) { add("workui", v); })
            << QObject::connect(s, &QmlSignal::update_zuzavaza_ReadyForm, [=](bool v) { add("ready", v); })
            << QObject::connect(s, &QmlSignal::update_zuzavaza_EmergencyForm, [=](bool v) { add("emergency", v); })
            << QObject::connect(s, &QmlSignal::update_zuzavaza_workcount, [=](double v) { add("workcount", v); })
            << QObject::connect(s, &QmlSignal::update_zuzavaza_setprdcount, [=](double v) { add("setprd", v); })
            << QObject::connect(s, &QmlSignal::update_zuzavaza_SetPrdDoneForm, [=](bool v) { add("prddone", v); })
            << QObject::connect(s, &QmlSignal::update_zuzavaza_ErrorMsg, [=](int v) { add("error", v); })
            << QObject::connect(s, &QmlSignal::update_zuzavaza_press, [=](double v) { add("press", v); })
            << QObject::connect(s, &QmlSignal::update_zuzavaza_ambienttemp, [=](double v) { add("ambient", v); })
            << QObject::connect(s, &QmlSignal::update_zuzavaza_humidity, [=](double v) { add("humidity", v); })
            << QObject::connect(s, &QmlSignal::qml_fresh_parameter, [=] { add("fresh", 1); })
            << QObject::connect(link, &ZuzAvazaSerial::sig_update_countdownID_L, [=](int v) { add("segL", v); })
            << QObject::connect(link, &ZuzAvazaSerial::sig_update_countdownID_R, [=](int v) { add("segR", v); });
    }
    // Detaching here matters because QmlSignal outlives each test. Without it, a Reports created
    // on a test slot's stack would keep receiving signals after the slot returned and write into a
    // destroyed list.
    ~Reports()
    {
        for (const auto &c : m_c)
            QObject::disconnect(c);
    }
    // Left public so tests can compare it directly or drop the last entry.
    QStringList list;

private:
    QList<QMetaObject::Connection> m_c;
};

// A status report of 15 fields (or `count`): the given numbers first, then
// numbers the link does not know.
QByteArray report(const QList<QPair<int, int>> &fields, int count = 15, bool lineFeed = true)
{
    QStringList parts;
    for (const auto &f : fields)
        parts << QStringLiteral("$%1=%2").arg(f.first).arg(f.second);
    // Padding starts at key 150 and stops once the count is reached. When more fields are given
    // than count, nothing is added and the report simply has more fields.
    for (int n = 150; parts.size() < count; ++n)
        parts << QStringLiteral("$%1=1").arg(n);
    return parts.join(QStringLiteral("##")).toLatin1() + (lineFeed ? "\n" : "");
}

// Turns the peer's recorded lines into strings, taken as Latin-1, so they can be compared with
// QStringList literals.
QStringList texts(const QVector<PtyPeer::Line> &lines)
{
    QStringList out;
    for (const auto &l : lines)
        out << QString::fromLatin1(l.text);
    return out;
}

// std::clock measures processor time used by this process, not wall time. Tests use it to show the
// link does not spin while it waits on a dead or reconnecting line.
double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// Longest gap between the ticks of a 1 ms timer while the event loop runs for ms.
qint64 longestStall(int ms)
{
    // A call that blocks the event loop delays the 1 ms PreciseTimer, so the largest gap between
    // ticks is the length of the worst block. The first gap is measured from the moment the clock
    // starts.
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, worst = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        worst = qMax(worst, now - last);
        last = now;
    });
    tick.start(1);
    // qWait keeps processing events, so the timer and the link both run during the measurement.
    QTest::qWait(ms);
    return worst;
}

// Three lines already framed as frame_line produces them, each with a "*" checksum and a line
// feed; the frameLine rows show the same text for the first and third. Tests compare them with the
// peer's records through bare().
const QStringList kBatch = {QStringLiteral("$100=1800*33\n"), QStringLiteral("$106=0*49\n"), QStringLiteral("M190*117\n")};

} // namespace

class TestSerial : public QObject
{
    Q_OBJECT

private:
    // Torn down in cleanup in the reverse of creation; the link comes first because it holds the
    // port on the peer's device.
    std::unique_ptr<TestPanel> m_panel;
    std::unique_ptr<PtyPeer> m_peer;
    std::unique_ptr<MotionStandIn> m_motion;
    std::unique_ptr<ZuzAvazaSerial> m_link;

    // The peer's device sits under the panel's root, so the link finds the pseudo-terminal at the
    // same path it would use on the machine.
    QString devicePath() const { return m_panel->root() + QStringLiteral("/dev/ttyS3"); }

    // Replacing m_link destroys any earlier link first. A non-zero result from OpenSerial gives
    // null, so QVERIFY(openLink()) fails the test instead of continuing with a closed port.
    ZuzAvazaSerial *openLink()
    {
        m_link.reset(new ZuzAvazaSerial());
        m_link->init();
        if (m_link->OpenSerial() != 0)
            return nullptr;
        return m_link.get();
    }

    // Lines the link wrote, in order, without the status polls.
    QStringList batchLines() const
    {
        // Removes every "$?" poll but keeps repeated copies of batch lines. Callers that want each
        // line once call removeDuplicates themselves.
        QStringList out = texts(m_peer->lines);
        out.removeAll(QStringLiteral("$?"));
        return out;
    }

    // Drops the last character, the trailing line feed, because the peer records lines without it:
    // "M190*117\n" becomes "M190*117".
    static QString bare(const QString &line) { return line.left(line.size() - 1); }

private slots:
    // The peer is created here but not opened. Each test opens it itself, and missingDeviceFails
    // leaves it closed so that no device exists at the path.
    void init()
    {
        m_panel.reset(new TestPanel);
        m_peer.reset(new PtyPeer(devicePath()));
        m_motion.reset(new MotionStandIn);
    }

    void cleanup()
    {
        // The link closes its port while the peer's device still exists.
        m_link.reset();
        m_motion.reset();
        m_peer.reset();
        m_panel.reset();
    }

    // The ring keeps the newest samples in order and never more than its size.
    void temperatureHistoryWraps_data()
    {
        // The ring has room for five samples. The rows cover empty, partly filled, exactly full,
        // and wrapped once and many times; in each wrapped row only five samples remain.
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("kept");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("part filled") << 3 << 3;
        QTest::newRow("exactly full") << 5 << 5;
        QTest::newRow("wrapped once") << 7 << 5;
        QTest::newRow("wrapped many times") << 23 << 5;
    }

    void temperatureHistoryWraps()
    {
        QFETCH(int, added);
        QFETCH(int, kept);
        // Sample i stores measured i*10 and set i*100, and at(age) counts back from the newest.
        // With added 7 and kept 5, at(0) is 70/700 and at(4) is 30/300.
        TemperatureHistory ring(5);
        for (int i = 1; i <= added; ++i)
            ring.add(i * 10, i * 100);
        QCOMPARE(ring.size(), kept);
        QCOMPARE(ring.capacity(), 5);
        for (int age = 0; age < kept; ++age) {
            QCOMPARE(ring.at(age).measured, (added - age) * 10);
            QCOMPARE(ring.at(age).set, (added - age) * 100);
        }
        // Reading one past the oldest kept sample gives a zero, invalid entry rather than an older
        // value.
        QCOMPARE(ring.at(kept).measured, 0);   // beyond the oldest: nothing
        QVERIFY(!ring.at(kept).valid);
        // A ring built without a size holds 1800 samples.
        QCOMPARE(TemperatureHistory().capacity(), 1800);
    }

    // What a chart gets: every step-th second from the newest, silent seconds
    // as undefined values, across the ring's wrap.
    void temperatureHistoryPoints_data()
    {
        // A default QVariant is invalid; it stands for a second with no sample.
        const QVariant gap;
        QTest::addColumn<int>("step");
        QTest::addColumn<QVariantList>("points");
        // After eight entries with the sixth a gap, the five-slot ring holds entries 4 to 8. Read
        // newest first, that is 80/800, 70/700, gap, 50/500, 40/400. Step 2 takes ages 0, 2 and 4,
        // step 9 reaches only age 0, and step 0 behaves like step 1.
        QTest::newRow("every second") << 1 << QVariantList{80, 800, 70, 700, gap, gap, 50, 500, 40, 400};
        QTest::newRow("every other") << 2 << QVariantList{80, 800, gap, gap, 40, 400};
        QTest::newRow("step beyond the ring") << 9 << QVariantList{80, 800};
        QTest::newRow("step 0 read as 1") << 0 << QVariantList{80, 800, 70, 700, gap, gap, 50, 500, 40, 400};
    }

    void temperatureHistoryPoints()
    {
        QFETCH(int, step);
        QFETCH(QVariantList, points);
        TemperatureHistory ring(5);
        for (int i = 1; i <= 8; ++i) {
            // The sixth second is recorded with add_gap, so the gap sits in the middle of the ring
            // after it has wrapped.
            if (i == 6)
                ring.add_gap();
            else
                ring.add(i * 10, i * 100);
        }
        QCOMPARE(ring.points(step), points);
        // An empty ring yields an empty list, not a list of gaps.
        QCOMPARE(TemperatureHistory().points(1), QVariantList());
    }

    void frameLine_data()
    {
        // Each row pairs an unframed line with the exact framed text expected. The checksums are
        // compared as given.
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("framed");
        QTest::newRow("temperature") << "$100=1800" << "$100=1800*33\n";
        QTest::newRow("m-code") << "M190" << "M190*117\n";
        QTest::newRow("flag") << "$109=1" << "$109=1*16\n";
        QTest::newRow("query") << "$99" << "$99*36\n";
        // Blanks and tabs are removed before the checksum is taken, so "$194= 3 0\t" frames the
        // same as "$194=30".
        QTest::newRow("white space removed") << "$194= 3 0\t" << "$194=30*38\n";
    }

    void frameLine()
    {
        QFETCH(QString, raw);
        QFETCH(QString, framed);
        QCOMPARE(ZuzAvazaSerial::frame_line(raw), framed);
    }

    // The peer answers "ik\n" to every framed line and stays silent for polls. The test waits
    // until four polls have gone out, so the batch has ended well before the checks.
    void batchIsAcknowledgedThenPolled()
    {
        QVERIFY(m_peer->open());
        m_peer->answer = [](const QByteArray &l) { return l.contains('*') ? QByteArray("ik\n") : QByteArray(); };
        QVERIFY(openLink());
        m_link->enqueue_batch(kBatch);
        QTRY_VERIFY_WITH_TIMEOUT(texts(m_peer->lines).count(QStringLiteral("$?")) >= 4, 5000);

        const QVector<PtyPeer::Line> lines = m_peer->lines;
        // The three batch lines appear first and in order, each written once. Everything after
        // them must be a poll, so no acknowledged line was written again.
        QCOMPARE(texts(lines).mid(0, 3), QStringList({bare(kBatch[0]), bare(kBatch[1]), bare(kBatch[2])}));
        for (int i = 3; i < lines.size(); ++i)
            QCOMPARE(lines[i].text, QByteArray("$?"));
        // One step ends the batch, the poll follows one poll period later.
        const qint64 firstPoll = lines[3].ms - lines[2].ms;
        // The first poll follows the last batch line by 250 to 900 ms, and later polls come 120 to
        // 400 ms apart. The bounds are loose so a slow machine still passes.
        QVERIFY2(firstPoll >= 250 && firstPoll <= 900, qPrintable(QString::number(firstPoll)));
        for (int i = 4; i < lines.size(); ++i) {
            const qint64 gap = lines[i].ms - lines[i - 1].ms;
            QVERIFY2(gap >= 120 && gap <= 400, qPrintable(QString::number(gap)));
        }
        // Once finished, the batch leaves no running flag, no queued lines and no pending line
        // behind.
        QVERIFY(!m_link->batch_running());
        QCOMPARE(m_link->queued_lines(), QStringList());
        QVERIFY(m_link->pending_line().isEmpty());
    }

    void acknowledgementRule_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("repeated");   // index of the line written again and again
        QTest::newRow("silence") << QByteArray() << 0;
        QTest::newRow("ok is no acknowledgement") << QByteArray("ok\n") << 0;
        QTest::newRow("two ik advance by one") << QByteArray("ik ik\n") << 1;
        QTest::newRow("ik inside a longer reply") << QByteArray("$0:ikk\n") << 1;
    }

    void acknowledgementRule()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, repeated);
        QVERIFY(m_peer->open());
        bool first = true;
        // Only the first line the peer receives gets the row's reply. Later lines get nothing, so
        // after any credit the next line is never acknowledged.
        m_peer->answer = [&](const QByteArray &) {
            const QByteArray r = first ? reply : QByteArray();
            first = false;
            return r;
        };
        QVERIFY(openLink());
        m_link->enqueue_batch(kBatch);
        // In one second the link has time for several resends.
        QTest::qWait(1000);

        QStringList sent = texts(m_peer->lines);
        QCOMPARE(sent.value(0), bare(kBatch[0]));
        if (repeated == 1)
            sent.removeFirst();
        // Resends 120 to 400 ms apart fit at least four copies into the second, and the join shows
        // what was sent if this fails.
        QVERIFY2(sent.size() >= 4, qPrintable(sent.join(QLatin1Char('|'))));
        // Every remaining write is the same line, so the batch never moved past it without an
        // acknowledgement.
        QCOMPARE(sent.count(bare(kBatch[repeated])), sent.size());
        // Index in m_peer->lines of the first copy of the repeated line, from which the resend
        // gaps are checked.
        const int from = m_peer->lines.size() - sent.size();
        for (int i = from + 1; i < m_peer->lines.size(); ++i) {
            const qint64 gap = m_peer->lines[i].ms - m_peer->lines[i - 1].ms;
            QVERIFY2(gap >= 120 && gap <= 400, qPrintable(QString::number(gap)));
        }
        // An unacknowledged line keeps the batch running indefinitely.
        QVERIFY(m_link->batch_running());
    }

    // A controller that answers each line late, and one line never: an answer to an
    // earlier copy must not count for the line after it.
    void lateAcknowledgementNeverCreditsTheNextLine_data()
    {
        QTest::addColumn<int>("latency");
        // 130 ms answers fall inside one send step; 230 ms answers arrive after the link has
        // already resent.
        QTest::newRow("inside the send step") << 130;
        QTest::newRow("longer than the send step") << 230;
    }

    void lateAcknowledgementNeverCreditsTheNextLine()
    {
        QFETCH(int, latency);
        QStringList batch;
        // Six framed lines, "$150=0" to "$155=5". The fourth is the one the peer refuses to answer
        // while withholding is set.
        for (int i = 0; i < 6; ++i)
            batch << ZuzAvazaSerial::frame_line(QStringLiteral("$%1=%2").arg(150 + i).arg(i));
        const QByteArray withheld = bare(batch[3]).toLatin1();
        bool withholding = true;
        QVERIFY(m_peer->open());
        // Answers are scheduled rather than returned, so each "ik" reaches the link latency ms
        // later. By then the link may have written another copy or moved to the next line, which
        // is the case under test.
        m_peer->answer = [&](const QByteArray &l) {
            if (l.contains('*') && (l != withheld || !withholding))
                QTimer::singleShot(latency, [this] { m_peer->write("ik\n"); });
            return QByteArray();
        };
        QVERIFY(openLink());
        m_link->enqueue_batch(batch);
        QTRY_VERIFY_WITH_TIMEOUT(texts(m_peer->lines).count(QString::fromLatin1(withheld)) >= 3, 5000);
        QTest::qWait(1500);

        QStringList sent = texts(m_peer->lines);
        QCOMPARE(sent.last(), QString::fromLatin1(withheld));
        sent.removeDuplicates();
        QCOMPARE(sent, QStringList({bare(batch[0]), bare(batch[1]), bare(batch[2]), bare(batch[3])}));
        QCOMPARE(m_link->pending_line(), batch[3]);

        // Once the controller takes the line, the rest follows in order, each line once acknowledged.
        withholding = false;
        // The first poll only comes after the last line is acknowledged, so its arrival marks the
        // end of the batch.
        QTRY_VERIFY_WITH_TIMEOUT(texts(m_peer->lines).contains(QStringLiteral("$?")), 10000);
        QStringList all = batchLines();
        all.removeDuplicates();
        // After deduplication all six lines appear in order, so no line was skipped by an answer
        // meant for an earlier one.
        QCOMPARE(all, QStringList({bare(batch[0]), bare(batch[1]), bare(batch[2]), bare(batch[3]), bare(batch[4]),
                                   bare(batch[5])}));
    }

    // An answer split after its "i", the "k" well after the read settled: one answer,
    // and no line goes out between its halves.
    void splitAnswerIsOneAnswer()
    {
        QVERIFY(m_peer->open());
        int answered = 0;
        m_peer->answer = [&](const QByteArray &l) {
            // Only the first framed line is answered, with "i" at once and "k\n" 80 ms later from
            // a single-shot timer. No later line gets any reply.
            if (l.contains('*') && answered++ == 0) {
                QTimer::singleShot(80, [this] { m_peer->write("k\n"); });
                return QByteArray("i");
            }
            return QByteArray();
        };
        QVERIFY(openLink());
        m_link->enqueue_batch(kBatch);
        QTRY_VERIFY_WITH_TIMEOUT(texts(m_peer->lines).count(bare(kBatch[1])) >= 3, 5000);
        QStringList sent = texts(m_peer->lines);
        QCOMPARE(sent.count(bare(kBatch[0])), 1);
        QCOMPARE(sent.count(bare(kBatch[2])), 0);
        QCOMPARE(m_link->acknowledged(), 1);
    }

    void secondBatchGoesOutBehindTheFirst()
    {
        QVERIFY(m_peer->open());
        const QStringList second = {QStringLiteral("$200=5*9\n"), QStringLiteral("M3*116\n")};
        bool queued = false;
        // The second batch is queued from inside the answer to the first line the peer sees, while
        // the first batch is still being sent.
        m_peer->answer = [&](const QByteArray &l) {
            if (!queued) {
                queued = true;
                m_link->enqueue_batch(second);   // while the first batch still runs
            }
            return l.contains('*') ? QByteArray("ik\n") : QByteArray();
        };
        QVERIFY(openLink());
        m_link->enqueue_batch(kBatch);
        QTRY_VERIFY_WITH_TIMEOUT(texts(m_peer->lines).contains(QStringLiteral("$?")), 10000);
        const QStringList sent = texts(m_peer->lines);
        const QStringList expected = {bare(kBatch[0]), bare(kBatch[1]), bare(kBatch[2]), bare(second[0]),
                                      bare(second[1]), QStringLiteral("$?")};
        // The second batch follows the first without interleaving, and only then does polling
        // start.
        QCOMPARE(sent.mid(0, 6), expected);
    }

    void overfullBatchIsHeldBack()
    {
        QVERIFY(m_peer->open());
        m_peer->answer = [](const QByteArray &l) { return l.contains('*') ? QByteArray("ik\n") : QByteArray(); };
        QVERIFY(openLink());
        QStringList big;
        // 999 framed lines of "$300=n", enough that together with kBatch they would overrun the
        // slot buffer, as the later comment states.
        for (int i = 0; i < 999; ++i)
            big << ZuzAvazaSerial::frame_line(QStringLiteral("$300=%1").arg(i));
        // The last slot is saved so the test can show the refused batch wrote nothing into the
        // buffer.
        const QString guard = m_link->buffer_slot(ZuzAvazaSerial::kSlots - 1);

        m_link->enqueue_batch(kBatch);
        m_link->enqueue_batch(big);   // 3 + 999 slots would run past the end
        // Only kBatch is queued. The whole large batch waits as held lines, and the last slot is
        // unchanged.
        QCOMPARE(m_link->queued_lines(), kBatch);
        QCOMPARE(m_link->held_line_count(), 999);
        QCOMPARE(m_link->buffer_slot(ZuzAvazaSerial::kSlots - 1), guard);

        // Six writes cover kBatch plus the first three held lines. This shows the held batch moved
        // into the buffer once the first one finished, with nothing left held and the batch still
        // running.
        QTRY_VERIFY_WITH_TIMEOUT(m_peer->lines.size() >= 6, 5000);
        const QStringList expected = {bare(kBatch[0]), bare(kBatch[1]), bare(kBatch[2]), bare(big[0]),
                                      bare(big[1]), bare(big[2])};
        QCOMPARE(texts(m_peer->lines).mid(0, 6), expected);
        QCOMPARE(m_link->queued_lines().size(), 999);
        QCOMPARE(m_link->held_line_count(), 0);
        QVERIFY(m_link->batch_running());

        // A batch larger than the whole buffer goes out in buffer-sized parts.
        m_link.reset();
        m_link.reset(new ZuzAvazaSerial());
        QStringList huge = big + big;
        // 1998 lines fill exactly kSlots slots. The rest is held, and the last slot holds the line
        // with that index.
        m_link->enqueue_batch(huge);
        QCOMPARE(m_link->queued_lines().size(), ZuzAvazaSerial::kSlots);
        QCOMPARE(m_link->held_line_count(), huge.size() - ZuzAvazaSerial::kSlots);
        QCOMPARE(m_link->buffer_slot(ZuzAvazaSerial::kSlots - 1), huge[ZuzAvazaSerial::kSlots - 1]);
    }

    void statusReports_data()
    {
        // Each read is written on its own with a 120 ms pause. keys are "name=value" globals set
        // on the panel before the link opens; toMotion lists the commands MotionStandIn records.
        QTest::addColumn<QList<QByteArray>>("reads");   // each arrives as a read of its own
        QTest::addColumn<QStringList>("keys");          // global keys set before
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<QStringList>("toMotion");

        const QStringList none;
        // The padding fields with keys 150 and up produce no report; only the two known fields do.
        QTest::newRow("temperatures") << QList<QByteArray>{report({{99, 950}, {100, 900}})} << none
                                      << QStringList{"act_temp:950", "dest_temp:900"} << none;
        // A report one field short of fifteen is discarded whole, while a thirty-field report is
        // accepted.
        QTest::newRow("14 fields ignored") << QList<QByteArray>{report({{99, 950}}, 14)} << none << none << none;
        QTest::newRow("30 fields") << QList<QByteArray>{report({{99, 10}, {130, 5}}, 30)} << none
                                   << QStringList{"act_temp:10", "error:5"} << none;
        // Both reports come in one read, and only the second value appears.
        QTest::newRow("two reports in one read")
            << QList<QByteArray>{report({{99, 100}}) + report({{99, 200}})} << none << QStringList{"act_temp:200"} << none;
        // The report is cut off before its line feed, which comes in a later read. Nothing is
        // reported for it even after the line feed arrives.
        QTest::newRow("report without its line feed")
            << QList<QByteArray>{report({{99, 950}}, 15, false), QByteArray("\n")} << none << none << none;
        QTest::newRow("pressure 100") << QList<QByteArray>{report({{143, 100}})} << none << QStringList{"press:70"} << none;
        QTest::newRow("pressure 101") << QList<QByteArray>{report({{143, 101}})} << none << QStringList{"press:71"} << none;
        QTest::newRow("times, station, segments, error")
            << QList<QByteArray>{report({{102, 30}, {103, 12}, {105, 1}, {144, 2}, {145, 3}, {130, 0}})} << none
            << QStringList{"dest_time:30", "countdown:12", "side:1", "segL:2", "segR:3", "error:0"} << none;
        // m_nProductionCount starts at 3. The first 7 sends nothing to motion, and the second and
        // third each send the next count, 4 and then 5. production_count ends at 5.
        QTest::newRow("piece count jumps by one per report once seen twice")
            << QList<QByteArray>{report({{122, 7}}), report({{122, 7}}), report({{122, 7}})} << none
            << QStringList{"workcount:7", "workcount:7", "workcount:7"}
            << QStringList{"ZuzAvazaSerial##UpdateProductionData##4", "ZuzAvazaSerial##UpdateProductionData##5"};
        // A single deviating value such as 93 is still reported but sends no production command.
        QTest::newRow("garbled piece count digit")
            << QList<QByteArray>{report({{122, 3}}), report({{122, 93}}), report({{122, 3}}), report({{122, 3}})} << none
            << QStringList{"workcount:3", "workcount:93", "workcount:3", "workcount:3"} << none;
        // The second read is a fifteen-field report whose first field "$122=4?" is malformed. The
        // whole report is dropped, so no workcount comes from it.
        QTest::newRow("garbled piece count field")
            << QList<QByteArray>{report({{122, 3}}), QByteArray("$122=4?##") + report({{99, 5}}, 14),
                                 report({{122, 3}})}
            << none << QStringList{"workcount:3", "workcount:3"} << none;
        // 4 is never seen twice in a row, so no command goes out.
        QTest::newRow("new piece count seen once, then back")
            << QList<QByteArray>{report({{122, 4}}), report({{122, 3}}), report({{122, 4}})} << none
            << QStringList{"workcount:4", "workcount:3", "workcount:4"} << none;
        QTest::newRow("piece count unchanged")
            << QList<QByteArray>{report({{122, 3}}), report({{122, 0}})} << none << QStringList{"workcount:3", "workcount:0"}
            << none;
        // With plan mode on and a target of 50, 49 and 50 are reported as setprd. The third report
        // gives prddone:1 instead of setprd:51, and the panel then holds m_nProductionDone=1.
        QTest::newRow("plan reached once")
            << QList<QByteArray>{report({{123, 49}}), report({{123, 50}}), report({{123, 51}})}
            << QStringList{"m_nUseProductionSet=1", "m_nProductionSet=50"}
            << QStringList{"setprd:49", "setprd:50", "prddone:1"} << none;
        QTest::newRow("plan mode off") << QList<QByteArray>{report({{123, 50}})} << QStringList{"m_nProductionSet=50"}
                                       << none << none;
        // Each work state gives its own mix of signals. Only state 1 also sends ResetE05Count to
        // motion, and state 3 is stored without any report.
        QTest::newRow("work state 0") << QList<QByteArray>{report({{110, 0}})} << none
                                      << QStringList{"workui:0", "ready:0", "emergency:0"} << none;
        QTest::newRow("work state 1") << QList<QByteArray>{report({{110, 1}})} << none
                                      << QStringList{"workui:1", "emergency:0"}
                                      << QStringList{"ZuzAvazaSerial##ResetE05Count"};
        QTest::newRow("work state 2") << QList<QByteArray>{report({{110, 2}})} << none << QStringList{"emergency:1"} << none;
        QTest::newRow("work state 5") << QList<QByteArray>{report({{110, 5}})} << none << QStringList{"ready:1"} << none;
        QTest::newRow("work state 3 only stored") << QList<QByteArray>{report({{110, 3}})} << none << none << none;
        // A report with one bad field is not read in part.
        QTest::newRow("malformed fields")
            << QList<QByteArray>{QByteArray("$99=abc##99=5##$99##$99=1=2##") + report({{100, 7}}, 11)} << none
            << none << none;
        // A leading empty field brings the count to fifteen but still spoils the whole report.
        QTest::newRow("one empty field") << QList<QByteArray>{QByteArray("##") + report({{100, 7}}, 14)} << none
                                         << none << none;
        QTest::newRow("value with a sign and blanks")
            << QList<QByteArray>{QByteArray("$130= +5##") + report({{100, 7}}, 14)} << none << none << none;
        QTest::newRow("value too large for a number")
            << QList<QByteArray>{QByteArray("$99=99999999999##") + report({{100, 7}}, 14)} << none << none << none;
        // A plain minus sign is read as a number, unlike "+5" with a blank.
        QTest::newRow("negative value") << QList<QByteArray>{report({{130, -1}})} << none << QStringList{"error:-1"}
                                        << none;
    }

    void statusReports()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, reported);
        QFETCH(QStringList, toMotion);

        // Set before the link opens, since the piece-count rows count on from 3.
        m_panel->setPara(QStringLiteral("m_nProductionCount"), QStringLiteral("3"));
        for (const QString &kv : keys)
            m_panel->setPara(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
        QVERIFY(m_peer->open());
        QVERIFY(openLink());
        // Attached after openLink, so anything emitted while opening is left out of the list.
        Reports seen(m_link.get());
        for (const QByteArray &r : reads) {
            m_peer->write(r);
            QTest::qWait(120);
        }
        // A last report of its own marks the end of what went before.
        m_peer->write(report({{99, 4242}}));
        QTRY_VERIFY(seen.list.contains(QStringLiteral("act_temp:4242")));
        seen.list.removeLast();
        QCOMPARE(seen.list, reported);
        QCOMPARE(m_motion->commands, toMotion);

        // Some rows check state that no signal shows, selected by their data tag.
        if (QByteArray(QTest::currentDataTag()) == "piece count jumps by one per report once seen twice")
            QCOMPARE(m_link->production_count(), 5);
        if (QByteArray(QTest::currentDataTag()) == "plan reached once") {
            QCOMPARE(m_panel->para(QStringLiteral("m_nProductionDone")), QStringLiteral("1"));
            QCOMPARE(m_link->production_done(), 1);
        }
        if (QByteArray(QTest::currentDataTag()) == "work state 3 only stored")
            QCOMPARE(m_link->work_state(), 3);
    }

    void repliesDuringBatchAreNoReports()
    {
        QVERIFY(m_peer->open());
        QVERIFY(openLink());
        Reports seen(m_link.get());
        // The peer gives no answers here. A full status report written while the first batch line
        // is pending contains no "ik".
        m_link->enqueue_batch(kBatch);
        QTRY_VERIFY(!m_peer->lines.isEmpty());
        m_peer->write(report({{99, 950}}));
        QTest::qWait(300);
        // The report neither counts as an acknowledgement nor is applied as a status report while
        // a batch line is pending.
        QCOMPARE(m_link->pending_line(), kBatch[0]);   // no "ik" in it: no acknowledgement
        QCOMPARE(m_link->acknowledged(), 0);
        QCOMPARE(seen.list, QStringList());             // and it is no status report either
    }

    void busCommands()
    {
        QVERIFY(m_peer->open());
        QVERIFY(openLink());
        Reports seen(m_link.get());
        // Watches the port-state signal, where 1 is open and 0 is closed, as the later checks
        // expect.
        QSignalSpy port(QmlSignal::get_instance(), &QmlSignal::update_tportstate);

        BaseModule::bus_send(QStringLiteral("ZuzAvazaSerial"), QStringLiteral("Qml##update_UIValue"));
        BaseModule::bus_send(QStringLiteral("ZuzAvazaSerial"), QStringLiteral("Qml##fresh_parameter"));
        BaseModule::bus_send(QStringLiteral("ZuzAvazaSerial"), QStringLiteral("Qml##clearsize"));
        BaseModule::bus_send(QStringLiteral("ZuzAvazaSerial"), QStringLiteral("Qml##importFile##x"));
        BaseModule::bus_send(QStringLiteral("ZuzAvazaSerial"), QStringLiteral("Other##fresh_parameter"));
        // Compared with no wait, so these commands take effect within bus_send. clearsize,
        // importFile and the "Other" prefix add nothing to the list.
        QCOMPARE(seen.list, QStringList({"act_temp:30", "ambient:30", "humidity:30", "fresh:1"}));

        BaseModule::bus_send(QStringLiteral("ZuzAvazaSerial"), QStringLiteral("Qml##DataSend##$1=2##x\n"));
        // Everything after "DataSend##" goes out as written, "##" and line feed included, without
        // framing.
        QTRY_COMPARE(m_peer->raw, QByteArray("$1=2##x\n"));

        BaseModule::bus_send(QStringLiteral("ZuzAvazaSerial"), QStringLiteral("Qml##CloseSerial"));
        // Closing happens at once, but opening runs from a timer, hence the QTRY wait below.
        QVERIFY(!m_link->port()->isOpen());
        QCOMPARE(port.last().at(0).toInt(), 0);
        BaseModule::bus_send(QStringLiteral("ZuzAvazaSerial"), QStringLiteral("Qml##OpenSerial"));
        QTRY_VERIFY(m_link->port()->isOpen());   // the wait before opening runs on a timer
        QCOMPARE(port.last().at(0).toInt(), 1);
        QCOMPARE(m_panel->para(QStringLiteral("m_nSerialisOpen")), QStringLiteral("1"));
        QCOMPARE(m_panel->para(QStringLiteral("m_nCardConnectStd")), QStringLiteral("1"));
    }

    void missingDeviceFails()
    {
        // QtMessageHandler is a plain function pointer, so the lambda cannot capture. A static
        // pointer carries the counter into it instead.
        int notFound = 0;
        static int *counter = nullptr;
        counter = &notFound;
        QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            if (m.contains(QStringLiteral("设备不存在，检查硬件连接...")))
                ++*counter;
        });
        m_link.reset(new ZuzAvazaSerial());
        QSignalSpy port(QmlSignal::get_instance(), &QmlSignal::update_tportstate);
        QElapsedTimer t;
        t.start();
        // The peer was never opened, so no device exists at the path and every attempt fails.
        const int result = m_link->OpenSerial();
        const qint64 took = t.elapsed();
        // The previous handler is restored before any check, so a failing QCOMPARE returning early
        // cannot leave this one installed.
        qInstallMessageHandler(previous);

        QCOMPARE(result, -1);
        // The test expects 100 failed attempts, one message each, spread over 1 to 5 seconds
        // before OpenSerial gives up with -1.
        QCOMPARE(notFound, 100);
        QVERIFY2(took >= 1000 && took < 5000, qPrintable(QString::number(took)));
        QCOMPARE(port.count(), 1);
        QCOMPARE(port.last().at(0).toInt(), 0);
        QCOMPARE(m_panel->para(QStringLiteral("m_nSerialisOpen")), QStringLiteral("0"));
        QCOMPARE(m_panel->para(QStringLiteral("m_nCardConnectStd")), QStringLiteral("0"));
        // A failed open reports port state 0 once, writes 0 to both panel parameters, and leaves
        // no send or poll timer behind.
        QVERIFY(!m_link->is_open());
        QVERIFY(!m_link->send_timer() && !m_link->poll_timer());
    }

    void permissionIsRepaired()
    {
        QVERIFY(m_peer->open());
        // Another holder of the port makes the first attempts fail with a permission error.
        std::atomic<bool> held(false);
        const QString device = devicePath();
        // The thread holds the port for 300 ms. If it cannot open the port, held stays false and
        // the QVERIFY below fails rather than testing nothing.
        std::unique_ptr<QThread> other(QThread::create([&held, device] {
            QSerialPort p;
            p.setPortName(device);
            if (!p.open(QIODevice::ReadWrite))
                return;
            held = true;
            QThread::msleep(300);
            p.close();
        }));
        other->start();
        QTRY_VERIFY(held || other->isFinished());
        QVERIFY(held);
        m_link.reset(new ZuzAvazaSerial());
        const int result = m_link->OpenSerial();
        // Joined before the checks so the thread never outlives the locals it captured.
        other->wait();
        QCOMPARE(result, 0);
        // The link must have run this command on the panel and then opened the port with result 0.
        QVERIFY(m_panel->commands().contains(QStringLiteral("sudo chmod 666 /dev/ttyS3")));
    }

    void portListAndStopBits()
    {
        QVERIFY(m_peer->open());
        // A second pseudo-terminal gives the port list two entries.
        PtyPeer second(m_panel->root() + QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(second.open());
        // m_nStopBit of 1 is expected to give two stop bits, checked both on the QSerialPort and
        // in the terminal settings.
        m_panel->setPara(QStringLiteral("m_nStopBit"), QStringLiteral("1"));
        QVERIFY(openLink());

        QCOMPARE(m_panel->para(QStringLiteral("m_nSerialTotalNum")), QStringLiteral("2"));
        QCOMPARE(m_panel->para(QStringLiteral("m_sPortName_0")), QStringLiteral("ttyS3"));
        QCOMPARE(m_panel->para(QStringLiteral("m_sPortName_1")), QStringLiteral("ttyUSB0"));
        QCOMPARE(m_link->port()->stopBits(), QSerialPort::TwoStop);
        termios t;
        // tcgetattr on the slave side shows the settings the link applied: CSTOPB for two stop
        // bits and 115200 baud output.
        QCOMPARE(::tcgetattr(m_peer->slaveFd(), &t), 0);
        QVERIFY(t.c_cflag & CSTOPB);
        QCOMPARE(::cfgetospeed(&t), speed_t(B115200));
        // The link's own port is taken, so only the other one can be opened.
        QCOMPARE(m_link->get_portnamelist(), QStringList{QStringLiteral("ttyUSB0")});
    }

    void hangUpReopensOnce()
    {
        QVERIFY(m_peer->open());
        QVERIFY(openLink());
        // Opening twice more on an open link must not add extra handlers, which the single
        // act_temp entry at the end confirms.
        QCOMPARE(m_link->OpenSerial(), 0);   // reopened: still one handler per notification
        QCOMPARE(m_link->OpenSerial(), 0);
        QSignalSpy port(QmlSignal::get_instance(), &QmlSignal::update_tportstate);
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpuSeconds();

        // Static for the same reason as in missingDeviceFails: the handler cannot capture.
        static int notices = 0;
        notices = 0;
        QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            if (m.contains(QStringLiteral("trying to reconnect")))
                ++notices;
        });
        // The far end hangs up and comes straight back. The link should log one reconnect notice
        // and report 0 then 1, 800 to 2500 ms after the hang-up.
        m_peer->hangUp();
        QVERIFY(m_peer->open());   // the far end comes straight back
        QTRY_VERIFY_WITH_TIMEOUT(port.count() >= 2, 5000);
        const qint64 reopenedAfter = t.elapsed();
        QTest::qWait(2000);
        const double cpu = cpuSeconds() - cpu0;
        qInstallMessageHandler(previous);

        QCOMPARE(notices, 1);
        QCOMPARE(port.count(), 2);
        QCOMPARE(port.at(0).at(0).toInt(), 0);
        QCOMPARE(port.at(1).at(0).toInt(), 1);
        QVERIFY2(reopenedAfter >= 800 && reopenedAfter <= 2500, qPrintable(QString::number(reopenedAfter)));
        // Less than one CPU second over the whole wait shows the reconnect does not busy-loop.
        QVERIFY2(cpu < 1.0, qPrintable(QString::number(cpu)));

        Reports seen(m_link.get());
        m_peer->write(report({{99, 777}}));
        // The extra 100 ms catches a second handler that would add a duplicate entry.
        QTRY_COMPARE(seen.list, QStringList{"act_temp:777"});
        QTest::qWait(100);
        QCOMPARE(seen.list, QStringList{"act_temp:777"});
    }

    void deadLineIsCheapAndRecovers()
    {
        QVERIFY(m_peer->open());
        m_peer->answer = [](const QByteArray &l) { return l.contains('*') ? QByteArray("ik\n") : QByteArray(); };
        QVERIFY(openLink());
        // A one-line batch that finishes quickly, so only polls are running when the line dies.
        m_link->enqueue_batch({kBatch[0]});
        QTRY_VERIFY(texts(m_peer->lines).contains(QStringLiteral("$?")));

        QSignalSpy port(QmlSignal::get_instance(), &QmlSignal::update_tportstate);
        const double cpu0 = cpuSeconds();
        m_peer->hangUp();
        QTest::qWait(3000);
        const double cpu = cpuSeconds() - cpu0;
        // Three seconds against a hung-up line must cost less than 0.6 CPU seconds.
        QVERIFY2(cpu < 0.6, qPrintable(QString::number(cpu)));
        QTRY_VERIFY_WITH_TIMEOUT(!m_link->is_open(), 5000);   // a loaded machine may notice late

        // Cleared so only lines written after the reopen are counted.
        m_peer->lines.clear();
        QVERIFY(m_peer->open());
        // Loose waits: a loaded CI machine may be slow to reopen.
        QTRY_VERIFY_WITH_TIMEOUT(m_link->is_open(), 8000);
        QCOMPARE(port.last().at(0).toInt(), 1);
        // Polling carries on with the new line.
        QTRY_VERIFY_WITH_TIMEOUT(texts(m_peer->lines).count(QStringLiteral("$?")) >= 2, 6000);
    }

    void stalledReaderDoesNotBlock()
    {
        QVERIFY(m_peer->open());
        m_peer->answer = [](const QByteArray &l) { return l.contains('*') ? QByteArray("ik\n") : QByteArray(); };
        QVERIFY(openLink());
        // The peer stops draining the line, so the link's writes back up.
        m_peer->setReading(false);

        m_link->enqueue_batch(kBatch);
        const qint64 stall = longestStall(1500);   // about ten send steps against a full line
        // A 1.5 s stall test with a 100 ms limit shows that writing against a full line does not
        // block the event loop.
        QVERIFY2(stall < 100, qPrintable(QString::number(stall)));
        // The unread bytes are exactly one copy of the first line, so resends are not stacked
        // behind one another.
        QCOMPARE(m_link->port()->bytesToWrite(), qint64(kBatch[0].size()));   // one copy, not a pile

        m_peer->setReading(true);
        QTRY_VERIFY_WITH_TIMEOUT(texts(m_peer->lines).contains(QStringLiteral("$?")), 5000);
        // Once reading resumes, the three lines go out in order, each acknowledged, and polling
        // starts.
        QStringList sent = batchLines();
        sent.removeDuplicates();
        QCOMPARE(sent, QStringList({bare(kBatch[0]), bare(kBatch[1]), bare(kBatch[2])}));
    }
};

// QTEST_MAIN supplies main with an application object. The moc include is needed because
// TestSerial is a Q_OBJECT declared in this .cpp file.
QTEST_MAIN(TestSerial)
#include "tst_serial.moc"
