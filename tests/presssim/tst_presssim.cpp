// The press simulator through its real pseudo-terminal and control socket.

#include "PressSim/SimProcess.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include <memory>

namespace {

// The panel's end of the line.
class PortEnd
{
public:
    explicit PortEnd(const QString &path)
    {
        // Non-blocking, so a read after poll never stalls the test; O_NOCTTY keeps the terminal
        // from becoming the test's controlling terminal.
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd >= 0) {
            termios t;
            ::tcgetattr(m_fd, &t);
            // Raw mode stops the line discipline from echoing or translating bytes, so a carriage
            // return or a missing line feed passes between the test and the simulator exactly as
            // sent.
            cfmakeraw(&t);
            ::tcsetattr(m_fd, TCSANOW, &t);
        }
    }
    ~PortEnd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }

    // Uses a single write call and returns true only when every byte went out in it, so a short or
    // failed write makes the calling QVERIFY fail.
    bool write(const QByteArray &bytes) { return ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size(); }

    // Whatever arrives within timeoutMs, returned as soon as a line feed came.
    // *hangUp is set when the far end went away.
    QByteArray readLine(int timeoutMs = 2000, bool *hangUp = nullptr)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            // Lines already buffered by an earlier read are handed out first, one per call, with
            // their line feed kept; anything after the first line feed stays in m_buf for the next
            // call.
            const int nl = m_buf.indexOf('\n');
            if (nl >= 0) {
                const QByteArray line = m_buf.left(nl + 1);
                m_buf.remove(0, nl + 1);
                return line;
            }
            pollfd p{m_fd, POLLIN, 0};
            // Waits at most for the time left, but never less than 1 ms, so the loop sleeps rather
            // than spins near the deadline; a timeout or an interrupted poll just rechecks the
            // clock.
            if (::poll(&p, 1, int(qMax<qint64>(1, timeoutMs - t.elapsed()))) <= 0)
                continue;
            char buf[512];
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n > 0) {
                m_buf.append(buf, int(n));
            } else if (n == 0 || (p.revents & POLLHUP)) {
                if (hangUp)
                    *hangUp = true;
                break;
            }
        }
        // On timeout or hang-up the partial buffer is returned without a line feed and then
        // dropped, which is how a cut report or the head of a split one is seen; an empty result
        // means nothing arrived.
        const QByteArray rest = m_buf;
        m_buf.clear();
        return rest;
    }

private:
    int m_fd = -1;
    QByteArray m_buf;
};

// Appends the check value the simulator expects, which is the decimal XOR of every byte of text,
// then a line feed: for $100=1800 the bytes XOR to 33, giving $100=1800*33, and for $109=1 the
// value is 16.
QByteArray withCheck(const QByteArray &text)
{
    int x = 0;
    for (char c : text)
        x ^= static_cast<unsigned char>(c);
    return text + '*' + QByteArray::number(x) + '\n';
}

// number -> value of one status report line
QMap<int, int> fields(const QByteArray &line)
{
    QMap<int, int> out;
    // Reports separate their fields with ##, so splitting on # leaves empty parts between them,
    // which are skipped below; $99=250##$100=1800 gives {99: 250, 100: 1800}.
    const QList<QByteArray> parts = line.trimmed().split('#');
    for (const QByteArray &p : parts) {
        if (p.isEmpty())
            continue;
        const int eq = p.indexOf('=');
        // The key is the text between the leading $ and the =, and the value is what follows; a
        // repeated number keeps the last value.
        out.insert(p.mid(1, eq - 1).toInt(), p.mid(eq + 1).toInt());
    }
    return out;
}

}

// Each test runs against a freshly started simulator in its own temporary directory and reaches it
// through the pseudo-terminal in m_port and through m_sim's control calls.
class TstPressSim : public QObject
{
    Q_OBJECT

private:
    // Sends the status query and returns the next line, which is the report when nothing else is
    // pending.
    QByteArray query()
    {
        m_port->write("$?\n");
        return m_port->readLine();
    }
    // Value of one field in a fresh report, or -1 when the report lacks that number or no line
    // came within the read timeout.
    int reported(int number) { return fields(query()).value(number, -1); }

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<SimProcess> m_sim;
    std::unique_ptr<PortEnd> m_port;

private slots:
    // Order matters: the port path is only known once the simulator has started.
    void init()
    {
        m_root.reset(new QTemporaryDir);
        m_sim.reset(new SimProcess(m_root->path()));
        QVERIFY(m_sim->start());
        m_port.reset(new PortEnd(m_sim->portPath()));
        QVERIFY(m_port->isOpen());
    }
    void cleanup()
    {
        // The panel end is closed before the simulator goes, and the directory it ran in is
        // removed last.
        m_port.reset();
        m_sim.reset();
        m_root.reset();
    }

    void acknowledgesOnlyRightCheckValues_data()
    {
        // Accepted rows carry check values as withCheck computes them; each rejected row breaks
        // one rule, with a wrong value, a changed payload, a zero-padded or empty check, none at
        // all, or a carriage return before the line feed.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("acknowledged");
        QTest::newRow("temperature") << QByteArray("$100=1800*33\n") << true;
        QTest::newRow("m-code") << QByteArray("M190*117\n") << true;
        QTest::newRow("beeper") << QByteArray("$109=1*16\n") << true;
        QTest::newRow("query form") << QByteArray("$100*21\n") << true;
        QTest::newRow("check off by one") << QByteArray("$100=1800*34\n") << false;
        QTest::newRow("value changed") << QByteArray("$100=1900*33\n") << false;
        QTest::newRow("leading zero") << QByteArray("$100=1800*033\n") << false;
        QTest::newRow("no check digits") << QByteArray("$100=1800*\n") << false;
        QTest::newRow("no check value") << QByteArray("M190\n") << false;
        QTest::newRow("carriage return") << QByteArray("M190*117\r\n") << false;
    }
    void acknowledgesOnlyRightCheckValues()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, acknowledged);
        QVERIFY(m_port->write(line));
        // A status query behind it: what comes first tells whether the line was answered.
        QVERIFY(m_port->write("$?\n"));
        const QByteArray first = m_port->readLine();
        // An acknowledgement is the line ik; a rejected line gets no answer, so the report is the
        // first thing read.
        QCOMPARE(first == "ik\n", acknowledged);
        if (!acknowledged)
            QVERIFY2(first.startsWith("$99="), first.constData());
        else
            QVERIFY(m_port->readLine().startsWith("$99="));
        // The transcript has both lines in order, with time stamps and verdicts.
        const QStringList t = m_sim->transcript();
        // Exactly two entries, for the command and the query, each tab-separated into time stamp,
        // verdict and text.
        QCOMPARE(t.size(), 2);
        const QStringList sent = t.at(0).split(QLatin1Char('\t'));
        const QStringList poll = t.at(1).split(QLatin1Char('\t'));
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.at(1), acknowledged ? QString("ok") : QString("bad"));
        // A carriage return is logged as ? and the line feed is dropped, so the CR/LF row is
        // logged as M190*117?.
        QCOMPARE(sent.at(2).toLatin1(), QByteArray(line).replace('\r', '?').replace('\n', ""));
        QCOMPARE(poll.mid(1), QStringList({"poll", "$?"}));
        bool ok1 = false, ok2 = false;
        // Both time stamps must parse as integers, and they must not go backwards.
        QVERIFY(sent.at(0).toLongLong(&ok1) <= poll.at(0).toLongLong(&ok2));
        QVERIFY(ok1 && ok2);
    }

    void answersQueryWithOneReport()
    {
        QVERIFY(m_port->write("$?\n"));
        const QByteArray line = m_port->readLine();
        QVERIFY2(line.endsWith('\n'), line.constData());
        QVERIFY(line.size() < 300);
        // Split on ## this gives 15 fields, and each must be $number=integer, with a minus sign
        // allowed.
        const QStringList f = QString::fromLatin1(line.trimmed()).split(QStringLiteral("##"));
        QCOMPARE(f.size(), 15);
        const QRegularExpression field(QStringLiteral("^\\$\\d+=-?\\d+$"));
        for (const QString &s : f)
            QVERIFY2(field.match(s).hasMatch(), qPrintable(s));
        const QMap<int, int> v = fields(line);
        // Every one of these twelve numbers must appear; the other three of the 15 fields are not
        // pinned down here.
        for (int n : {99, 100, 102, 103, 105, 110, 122, 123, 130, 143, 144, 145})
            QVERIFY2(v.contains(n), qPrintable(QString::number(n)));
        QCOMPARE(v.value(110), 0);
        QCOMPARE(v.value(130), 0);
        // Exactly one line per query.
        QCOMPARE(m_port->readLine(300), QByteArray());
    }

    void controlCommandShowsInNextReport_data()
    {
        // target takes degrees and is reported in tenths, so 185.5 becomes 1855; the on commands
        // set fields 110 or 130 to the codes given.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("value");
        QTest::newRow("error") << "error 5" << 130 << 5;
        QTest::newRow("target") << "target 185.5" << 100 << 1855;
        QTest::newRow("count") << "count 42" << 122 << 42;
        QTest::newRow("plan") << "plan 7" << 123 << 7;
        QTest::newRow("station") << "station 1" << 105 << 1;
        QTest::newRow("emergency stop") << "estop on" << 110 << 2;
        QTest::newRow("preparing") << "preparing on" << 110 << 5;
        QTest::newRow("light curtain") << "curtain on" << 130 << 6;
    }
    void controlCommandShowsInNextReport()
    {
        QFETCH(QString, command);
        QFETCH(int, number);
        QFETCH(int, value);
        // The control reply must be ok before the report is read, so the change is already in
        // place when the query is answered.
        QCOMPARE(m_sim->control(command), QStringLiteral("ok"));
        QCOMPARE(reported(number), value);
    }

    // Downloaded parameters and M-codes drive a pressing cycle.
    void pressesWithDownloadedParameters()
    {
        const QList<QByteArray> batch = {"$100=1800", "$120=1", "$141=114", "$142=100",
                                         "$150=1", "$160=1", "$144=0", "M190"};
        // Each line gets its check value and must be acknowledged before the next is sent, so the
        // accepted list matches the sending order.
        for (const QByteArray &l : batch) {
            QVERIFY(m_port->write(withCheck(l)));
            QCOMPARE(m_port->readLine(), QByteArray("ik\n"));
        }
        QCOMPARE(m_sim->accepted(), QStringList({"$100=1800", "$120=1", "$141=114", "$142=100",
                                                 "$150=1", "$160=1", "$144=0", "M190"}));
        QMap<int, int> r = fields(query());
        // After M190, field 110 reads 1, and the downloaded target of 1800 is reported back
        // unchanged.
        QCOMPARE(r.value(110), 1);
        QCOMPARE(r.value(100), 1800);
        QCOMPARE(r.value(105), 0);
        QCOMPARE(r.value(103), 1);
        QCOMPARE(r.value(143), 114);
        const int startTemp = r.value(99);
        QVERIFY(startTemp >= 250 && startTemp < 1800);   // heating, not there yet
        // One pressing later: counted, and the head goes to the right station and presses there.
        QTRY_COMPARE_WITH_TIMEOUT(reported(122), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(reported(143), 100, 5000);
        QCOMPARE(reported(105), 1);

        QVERIFY(m_port->write(withCheck("M200")));
        QCOMPARE(m_port->readLine(), QByteArray("ik\n"));
        // After M200, fields 110 and 143 drop back to 0, while field 99 has kept rising past its
        // value from before the cycle.
        r = fields(query());
        QCOMPARE(r.value(110), 0);
        QCOMPARE(r.value(143), 0);
        QVERIFY(r.value(99) > startTemp);

        // Asleep until a new target arrives.
        QVERIFY(m_port->write(withCheck("$135=1")));
        QCOMPARE(m_port->readLine(), QByteArray("ik\n"));
        QCOMPARE(reported(135), 1);
        // While 135 is 1 the control start command is refused; a new target from the panel clears
        // 135.
        QVERIFY(m_sim->control("start").startsWith(QStringLiteral("refused")));
        QVERIFY(m_port->write(withCheck("$100=1700")));
        QCOMPARE(m_port->readLine(), QByteArray("ik\n"));
        r = fields(query());
        QCOMPARE(r.value(135), 0);
        QCOMPARE(r.value(100), 1700);
    }

    void appliesCommandsGivenAtStart()
    {
        // The panel end is closed before the second start, and a new one is opened on the path the
        // simulator then reports; the --cmd pairs are applied before the first query, so target
        // 150 reads back as 1500.
        m_port.reset();
        QVERIFY(m_sim->start({"--cmd", "target 150", "--cmd", "count 9"}));
        m_port.reset(new PortEnd(m_sim->portPath()));
        const QMap<int, int> r = fields(query());
        QCOMPARE(r.value(100), 1500);
        QCOMPARE(r.value(122), 9);
    }

    void injectsLinkFaults()
    {
        // drop-acks: the first line goes unanswered, its resend is answered.
        QCOMPARE(m_sim->control("drop-acks 1"), QStringLiteral("ok"));
        QVERIFY(m_port->write(withCheck("$100=1800")));
        // The 300 ms of silence shows the first line got no answer, and the transcript's first
        // entry marks it dropped.
        QCOMPARE(m_port->readLine(300), QByteArray());
        QVERIFY(m_port->write(withCheck("$100=1800")));
        QCOMPARE(m_port->readLine(), QByteArray("ik\n"));
        QCOMPARE(m_sim->transcript().first().section(QLatin1Char('\t'), 1, 1), QStringLiteral("dropped"));

        // no-newline: the next report lacks its line feed, the one after is whole.
        QCOMPARE(m_sim->control("no-newline"), QStringLiteral("ok"));
        QVERIFY(m_port->write("$?\n"));
        // 400 ms is long enough for the report to arrive, and readLine then returns its bytes
        // without a line feed.
        const QByteArray cut = m_port->readLine(400);
        QVERIFY2(cut.startsWith("$99=") && !cut.endsWith('\n'), cut.constData());
        // query returns the next whole line, which shows the fault lasts for one report only.
        QVERIFY(query().endsWith('\n'));

        // split: the first chunk arrives alone, the rest well after the panel's 30 ms settle delay.
        QCOMPARE(m_sim->control("split"), QStringLiteral("ok"));
        QVERIFY(m_port->write("$?\n"));
        QElapsedTimer t;
        t.start();
        // A 60 ms read takes the first chunk only; the rest arrives later, and the elapsed time
        // must reach 50 ms.
        const QByteArray head = m_port->readLine(60);
        QVERIFY2(!head.isEmpty() && !head.contains('\n'), head.constData());
        const QByteArray tail = m_port->readLine();
        QVERIFY(t.elapsed() >= 50);
        // Head and tail together form one full report of 15 fields.
        QCOMPARE(fields(head + tail).size(), 15);

        // garbage: one line that is no report.
        QCOMPARE(m_sim->control("garbage"), QStringLiteral("ok"));
        const QByteArray junk = m_port->readLine();
        QVERIFY(junk.endsWith('\n'));
        // A full report has 15 fields joined by ##, which makes 28 # characters and 29 parts, so
        // the junk line must split differently.
        QVERIFY(junk.split('#').size() != 29);

        // delay-acks: acknowledgements come late.
        QCOMPARE(m_sim->control("delay-acks 200"), QStringLiteral("ok"));
        t.restart();
        QVERIFY(m_port->write(withCheck("$109=1")));
        QCOMPARE(m_port->readLine(), QByteArray("ik\n"));
        // Checking for 150 rather than 200 ms leaves room for timer slack when the delay is
        // measured.
        QVERIFY(t.elapsed() >= 150);

        // Unknown control commands answer with an error: prefix, and help lists the hangup
        // command.
        QVERIFY(m_sim->control("bogus").startsWith(QStringLiteral("error:")));
        QVERIFY(m_sim->control("help").contains(QStringLiteral("hangup <ms>")));
    }

    void hangsUpAndReappears()
    {
        QCOMPARE(m_sim->control("hangup 300"), QStringLiteral("ok"));
        bool hungUp = false;
        // The panel end must see the hang-up within 1 s; the port link is gone at that moment and
        // must be back within 3 s.
        m_port->readLine(1000, &hungUp);
        QVERIFY(hungUp);
        QVERIFY(!QFileInfo::exists(m_sim->portPath()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_sim->portPath()), 3000);
        // The old descriptor is dropped, and a new PortEnd opens the link that has reappeared.
        m_port.reset(new PortEnd(m_sim->portPath()));
        QVERIFY(m_port->isOpen());
        QVERIFY(query().startsWith("$99="));
    }

    void stopReadingHoldsThePanelsLines()
    {
        QCOMPARE(m_sim->control("stop-reading 400"), QStringLiteral("ok"));
        QElapsedTimer t;
        t.start();
        // While reading is stopped this line waits unread, so its acknowledgement arrives only
        // after about 400 ms, checked here with 100 ms to spare.
        QVERIFY(m_port->write(withCheck("$101=15")));
        QCOMPARE(m_port->readLine(), QByteArray("ik\n"));
        QVERIFY(t.elapsed() >= 300);
    }

    // A demonstration can heat faster (or slower) than the press; nonsense speeds are refused.
    void heatRateSetsHeatingSpeed()
    {
        // Zero, above 50, a word instead of a number and no argument are each refused.
        for (const char *bad : {"heat-rate 0", "heat-rate 51", "heat-rate fast", "heat-rate"})
            QVERIFY2(m_sim->control(bad).startsWith(QStringLiteral("error:")), bad);
        QVERIFY(m_sim->control("status").contains(QStringLiteral("heating 4.0 C/s")));
        // temp 25 sets the starting point, so at 50 C/s the 175 degrees up to the target take 3.5
        // s.
        QCOMPARE(m_sim->control("temp 25"), QStringLiteral("ok"));
        QCOMPARE(m_sim->control("heat-rate 50"), QStringLiteral("ok"));
        QCOMPARE(m_sim->control("target 200"), QStringLiteral("ok"));
        QVERIFY(m_sim->control("status").contains(QStringLiteral("heating 50.0 C/s")));
        // From cold to 200 C in about 4 s; the default speed would take 44 s.
        QTRY_COMPARE_WITH_TIMEOUT(reported(99), 2000, 15000);
    }

    void terminationRemovesLinkAndSocket()
    {
        // The control socket sits in the simulator's root directory under this fixed name.
        const QString ctl = m_root->path() + QStringLiteral("/presssim.ctl");
        QVERIFY(QFileInfo::exists(ctl));
        m_sim->stop();
        // A clean stop exits with code 0 and removes both the port link and the socket file.
        QCOMPARE(m_sim->exitCode(), 0);
        QVERIFY(!QFileInfo::exists(m_sim->portPath()));
        QVERIFY(!QFileInfo::exists(ctl));
        // A killed run leaves a dangling link and a dead socket; the next start replaces both.
        QVERIFY(QFile::link(QStringLiteral("/nonexistent/pts/9"), m_sim->portPath()));
        const int dead = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // qstrncpy cuts the path to fit sun_path and always ends it with a null byte.
        qstrncpy(addr.sun_path, QFile::encodeName(ctl).constData(), sizeof addr.sun_path);
        QCOMPARE(::bind(dead, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
        ::close(dead);
        // start must succeed despite both stale files, and the new port and control socket must
        // both answer.
        QVERIFY(m_sim->start());
        m_port.reset(new PortEnd(m_sim->portPath()));
        QVERIFY(query().startsWith("$99="));
        QVERIFY(m_sim->control("status").contains(QStringLiteral("temperature")));
    }
};

QTEST_GUILESS_MAIN(TstPressSim)
#include "tst_presssim.moc"
