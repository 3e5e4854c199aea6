// Randomized soak of the controller link against a stand-in on a real pseudo-terminal
// whose answers come 0-400 ms late, get lost, come twice or split over two reads.
// ctest runs it for 20 s; scripts/link-soak.sh runs it as long as asked
// (PRESSDECK_LINK_SOAK_SECONDS) and prints the figures.

#include "MotionStandIn.h"
#include "PtyPeer.h"
#include "TestPanel.h"

#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaSerial.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The controller's side: decides for every line what happens to it and keeps the
// record the figures come from. Lines are told apart by their text alone.
class SoakStandIn
{
public:
    explicit SoakStandIn(PtyPeer *peer) : m_peer(peer), m_random(20261213)
    {
        peer->answer = [this](const QByteArray &line) { return take(line); };
    }

    bool faults = true;
    QStringList heard;          // command lines heard, each once, in the order first heard
    int writes = 0;             // copies of command lines that reached the line
    int cleanWrites = 0;        // ... of them after cleanFrom
    QStringList cleanLines;     // lines first written after cleanFrom
    qint64 cleanFrom = -1;
    int takenUnheard = 0;       // the panel moved on from a line never heard
    QStringList unheardTaken;
    qint64 lastPoll = -1;
    qint64 longestPollGap = 0;
    qint64 longestLine = 0;      // first write of a line to the first write after it
    QString slowestLine;
    qint64 longestPollResume = 0;   // last write of a batch to the poll after it
    int polls = 0;

private:
    bool chance(double p) { return m_random.generateDouble() < p; }

    QByteArray take(const QByteArray &line)
    {
        const qint64 now = m_peer->elapsed();
        const QString text = QString::fromLatin1(line);
        if (text == QLatin1String("$?")) {
            if (!m_current.isEmpty())
                longestPollResume = qMax(longestPollResume, now - m_lastWrite);
            movedOn();
            if (lastPoll >= 0)
                longestPollGap = qMax(longestPollGap, now - lastPoll);
            lastPoll = now;
            ++polls;
            return report();
        }
        if (!text.contains(QLatin1Char('*')))
            return QByteArray();
        ++writes;
        m_lastWrite = now;
        if (text != m_current) {
            movedOn();
            m_current = text;
            m_currentFrom = now;
            m_currentHeard = false;
            if (cleanFrom >= 0 && now >= cleanFrom)
                cleanLines << text;
        }
        if (cleanFrom >= 0 && now >= cleanFrom)
            ++cleanWrites;
        // Lost on the way in (as a damaged line): never heard, never answered.
        if (faults && chance(0.025))
            return QByteArray();
        if (!m_currentHeard) {
            m_currentHeard = true;
            heard << text;
        }
        if (!faults)
            return m_dueMs > now ? later("ik\n", m_dueMs - now) : QByteArray("ik\n");
        // Heard, but the answer is lost on the way back.
        if (chance(0.025))
            return QByteArray();
        const QByteArray answer = chance(0.03) ? QByteArray("ik\nik\n") : QByteArray("ik\n");
        return later(answer, int(m_random.bounded(401)));
    }

    // Answers leave in the order their lines came in.
    QByteArray later(const QByteArray &answer, qint64 delayMs)
    {
        const qint64 now = m_peer->elapsed();
        qint64 due = qMax(now + delayMs, m_dueMs);
        if (faults && chance(0.05)) {
            // Split after its first byte, the rest well after the panel's read settled.
            const qint64 gap = 40 + m_random.bounded(61);
            QTimer::singleShot(int(due - now), [this, answer] { m_peer->write(answer.left(1)); });
            QTimer::singleShot(int(due + gap - now), [this, answer] { m_peer->write(answer.mid(1)); });
            due += gap;
        } else {
            QTimer::singleShot(int(due - now), [this, answer] { m_peer->write(answer); });
        }
        m_dueMs = due;
        return QByteArray();
    }

    // The panel went on to another line or to polling: it took the last one as acknowledged.
    void movedOn()
    {
        if (!m_current.isEmpty() && m_peer->elapsed() - m_currentFrom > longestLine) {
            longestLine = m_peer->elapsed() - m_currentFrom;
            slowestLine = m_current;
        }
        if (!m_current.isEmpty() && !m_currentHeard) {
            ++takenUnheard;
            unheardTaken << m_current;
        }
        m_current.clear();
    }

    static QByteArray report()
    {
        QStringList fields;
        for (int n = 99; fields.size() < 15; ++n)
            fields << QStringLiteral("$%1=0").arg(n);
        return fields.join(QStringLiteral("##")).toLatin1() + '\n';
    }

    PtyPeer *m_peer;
    QRandomGenerator m_random;
    QString m_current;
    bool m_currentHeard = false;
    qint64 m_currentFrom = 0;
    qint64 m_lastWrite = 0;
    qint64 m_dueMs = 0;
};

} // namespace

class TestLinkSoak : public QObject
{
    Q_OBJECT

private slots:
    void batchesAndPollsWithUnreliableAnswers()
    {
        const int seconds = qMax(10, qEnvironmentVariableIntValue("PRESSDECK_LINK_SOAK_SECONDS") > 0
                                         ? qEnvironmentVariableIntValue("PRESSDECK_LINK_SOAK_SECONDS")
                                         : 20);
        // The last sixth (at least 6 s) the stand-in answers every line at once.
        const qint64 faultMs = qint64(seconds) * 1000 - qMax<qint64>(6000, qint64(seconds) * 1000 / 6);

        TestPanel panel;
        MotionStandIn motion;
        PtyPeer peer(panel.root() + QStringLiteral("/dev/ttyS3"));
        QVERIFY(peer.open());
        SoakStandIn controller(&peer);
        ZuzAvazaSerial link;
        link.init();
        QCOMPARE(link.OpenSerial(), 0);

        QRandomGenerator random(31);
        QStringList queued;
        int seq = 0;
        auto batch = [&](int n) {
            QStringList lines;
            for (int i = 0; i < n; ++i, ++seq) {
                const QString line = QStringLiteral("$%1=%2").arg(150 + seq % 14).arg(seq);
                queued << line;
                lines << ZuzAvazaSerial::frame_line(line);
            }
            link.enqueue_batch(lines);
        };
        batch(22);   // as the start-up download

        QElapsedTimer clock;
        clock.start();
        QTimer driver;
        driver.setInterval(250);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (controller.faults && clock.elapsed() >= faultMs) {
                controller.faults = false;
                controller.cleanFrom = peer.elapsed() + 1000;
            }
            if (!link.batch_running()) {
                if (random.generateDouble() < 0.3)
                    batch(1 + int(random.bounded(22)));
            } else if (random.generateDouble() < 0.02) {
                batch(1 + int(random.bounded(3)));   // a command while a batch runs
            }
        });
        driver.start();
        QTest::qWait(seconds * 1000);
        driver.stop();
        // What is still queued drains; the poll follows.
        QTRY_VERIFY_WITH_TIMEOUT(!link.batch_running() && controller.polls > 0, 60000);
        QTest::qWait(500);

        // Every line heard was heard in queued order; a line missing from it was never
        // heard, and then the panel must not have gone past it.
        QStringList expected = queued;
        for (const QString &l : controller.unheardTaken)
            expected.removeAll(l.section(QLatin1Char('*'), 0, 0));
        QStringList heard;
        for (const QString &l : controller.heard)
            heard << l.section(QLatin1Char('*'), 0, 0);
        const bool inOrder = heard == expected;
        const double cleanRate = controller.cleanLines.isEmpty()
                                     ? 0.0
                                     : double(controller.cleanWrites) / controller.cleanLines.size();
        qInfo("soak %d s: lines queued %d; received by the stand-in (collapsed) %d, in queued order: %s; "
              "taken as acknowledged but never received: %d; longest poll stop %lld ms, poll back %lld ms after a "
              "batch's last write at the latest; longest line %lld ms; "
              "writes per line once delays stopped: %.2f (%d writes, %d lines); copies in all %d",
              seconds, queued.size(), heard.size(), inOrder ? "yes" : "no", controller.takenUnheard,
              controller.longestPollGap, controller.longestPollResume, controller.longestLine, cleanRate, controller.cleanWrites, int(controller.cleanLines.size()),
              controller.writes);
        QCOMPARE(controller.takenUnheard, 0);
        QVERIFY(inOrder);
        QVERIFY(!controller.cleanLines.isEmpty());
        // Resends once the stand-in answers at once: a loaded machine may add a few.
        QVERIFY2(cleanRate <= 1.2, qPrintable(QString::number(cleanRate)));
    }
};

QTEST_MAIN(TestLinkSoak)
#include "tst_link_soak.moc"
