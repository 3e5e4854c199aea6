/*
 * Simulates the press controller on a pseudo-terminal whose slave path is published as a symbolic
 * link under the root, while a PressModel holds the press state. Bytes read from the pty master
 * are cut into lines. Each line is classified and answered with a status report or an "ik"
 * acknowledgement, and good lines are applied to the model. Answers pass through a timed queue
 * (m_out) into a write buffer (m_tx) that is flushed whenever the master is writable. A Unix
 * control socket takes text commands that inject faults and change how acknowledgements behave,
 * and a 100 ms tick advances model time. startUp must succeed before anything is served; signals
 * reach the event loop through a self-pipe.
 */
#include "PressSimServer.h"

#include "ControlChannel.h"
#include "WireLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Only sets how often the model is advanced; onTick passes the real elapsed time, so a late tick
// still advances the model by the full interval.
constexpr int kTickMs = 100;
// Checked after every complete line has been handled, so only a trailing partial line can exceed
// it.
constexpr int kMaxLine = 1024;          // longer input without a line feed is discarded
// When a flush leaves more than this unsent, every pending byte is dropped at once.
constexpr int kMaxTx = 64 * 1024;       // output the panel has not taken yet
// Connections beyond this are still accepted, then closed immediately, so they do not wait in the
// backlog.
constexpr int kMaxClients = 16;
// Unprocessed bytes a single client may hold; a client that exceeds it is disconnected without a
// reply.
constexpr int kMaxControlInput = 64 * 1024;
// Upper bound for every millisecond argument of the control commands, which is ten minutes.
constexpr int kMaxPauseMs = 600000;
constexpr int kSplitPauseMs = 100;      // well past the panel's settle delay

// Self-pipe. onSignal writes to index 1, and the notifier installed in installSignalHandlers reads
// index 0.
int s_signalPipe[2] = {-1, -1};

// Does only an async-signal-safe write of one byte; quitting happens later in the event loop. The
// result is ignored because the pipe is non-blocking, and a full pipe already holds a pending
// wake-up.
void onSignal(int)
{
    const char c = 1;
    const ssize_t ignored = ::write(s_signalPipe[1], &c, 1);
    (void)ignored;
}

// Accepts only a whole number within [lo, hi] and leaves *out untouched on failure, so "12x"
// fails, and so does "100" when hi is 99.
bool parseInt(const QString &s, int lo, int hi, int *out)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

// Rounds Celsius to the nearest tenth, so "180.26" gives 1802.6 and then 1803. The negated range
// test also rejects NaN.
bool parseCelsius(const QString &s, int *tenths)
{
    bool ok = false;
    const double c = s.toDouble(&ok);
    if (!ok || !(c >= -40.0 && c <= 500.0))
        return false;
    *tenths = static_cast<int>(std::lround(c * 10.0));
    return true;
}

// The match is exact and case-sensitive: "On" or "yes" are refused.
bool parseOnOff(const QString &s, bool *on)
{
    if (s == QLatin1String("on") || s == QLatin1String("1")) {
        *on = true;
        return true;
    }
    if (s == QLatin1String("off") || s == QLatin1String("0")) {
        *on = false;
        return true;
    }
    return false;
}

// readlink does not terminate its output, so the length it returns is used. An error gives an
// empty array, and that never equals a stored pts name.
QByteArray readLink(const QString &path)
{
    char buf[512];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buf, sizeof buf - 1);
    return n > 0 ? QByteArray(buf, int(n)) : QByteArray();
}

}

// Only wires timers and paths here; nothing is opened until startUp.
PressSimServer::PressSimServer(const QString &root, QObject *parent)
    : QObject(parent),
      m_root(QDir(root).absolutePath()),
      m_linkPath(m_root + QStringLiteral("/dev/ttyS3")),
      m_ctlPath(ControlChannel::socketPath(m_root))
{
    // m_clock is the single time base for ticks, output due times, transcript stamps and the
    // withholding window.
    m_clock.start();
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &PressSimServer::onTick);
    m_outTimer.setSingleShot(true);
    connect(&m_outTimer, &QTimer::timeout, this, &PressSimServer::pumpOutput);
    // Ends a stop-reading pause. The notifier is checked because a hangup may have closed the port
    // during the pause.
    m_resumeRead.setSingleShot(true);
    connect(&m_resumeRead, &QTimer::timeout, this, [this] {
        if (m_readNotifier)
            m_readNotifier->setEnabled(true);
    });
    // Opens a fresh pty after a hangup or a failed read, retrying every second until it works.
    m_reappear.setSingleShot(true);
    connect(&m_reappear, &QTimer::timeout, this, [this] {
        QString error;
        if (!openPort(&error)) {
            fprintf(stderr, "presssim: %s\n", qPrintable(error));
            m_reappear.start(1000);   // try again, the panel root may be back later
        }
    });
}

// Each step of shutdown checks or clears its own state, so running it again after an explicit
// shutdown does nothing more.
PressSimServer::~PressSimServer()
{
    shutdown();
}

// Order: dev directory, control socket, transcript, socket notifier, port, then the tick. The
// first failure returns false with *error describing it.
bool PressSimServer::startUp(QString *error)
{
    if (!QDir().mkpath(m_root + QStringLiteral("/dev"))) {
        *error = QStringLiteral("cannot create ") + m_root + QStringLiteral("/dev");
        return false;
    }
    // The socket first: a second simulator on the same root must not touch
    // the first one's transcript or port.
    m_listenFd = ControlChannel::listenAt(m_ctlPath, error);
    if (m_listenFd < 0)
        return false;
    m_transcript.setFileName(m_root + QStringLiteral("/presssim.log"));
    if (!m_transcript.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot write ") + m_transcript.fileName();
        return false;
    }
    // Remembers the socket's inode so shutdown removes only the socket this instance created, not
    // one another process later bound at the same path.
    struct stat st;
    if (::stat(QFile::encodeName(m_ctlPath).constData(), &st) == 0)
        m_ctlInode = qint64(st.st_ino);
    m_listenNotifier = new QSocketNotifier(m_listenFd, QSocketNotifier::Read, this);
    connect(m_listenNotifier, &QSocketNotifier::activated, this, &PressSimServer::onControlConnection);

    if (!openPort(error))
        return false;
    // Restarts the tick baseline so the first tick advances the model only by time since startup.
    m_lastTick = m_clock.elapsed();
    m_tick.start();
    return true;
}

void PressSimServer::shutdown()
{
    closePort();
    m_reappear.stop();
    m_tick.stop();
    // deleteLater defers deleting each notifier to the event loop, which keeps this safe when
    // shutdown runs inside a notifier's own signal.
    for (auto it = m_clients.begin(); it != m_clients.end(); ++it) {
        it->notifier->setEnabled(false);
        it->notifier->deleteLater();
        ::close(it.key());
    }
    m_clients.clear();
    if (m_listenFd >= 0) {
        m_listenNotifier->setEnabled(false);
        m_listenNotifier->deleteLater();
        m_listenNotifier = nullptr;
        ::close(m_listenFd);
        m_listenFd = -1;
        struct stat st;
        // The path is unlinked only when it is still the same inode recorded in startUp.
        if (::stat(QFile::encodeName(m_ctlPath).constData(), &st) == 0 && qint64(st.st_ino) == m_ctlInode)
            ::unlink(QFile::encodeName(m_ctlPath).constData());
    }
    m_transcript.close();
}

// ---------------------------------------------------------------- the port

bool PressSimServer::openPort(QString *error)
{
    // Raw 8-bit mode at 115200 with CLOCAL set, applied to the pair through openpty.
    termios tio;
    std::memset(&tio, 0, sizeof tio);
    cfmakeraw(&tio);
    cfsetispeed(&tio, B115200);
    cfsetospeed(&tio, B115200);
    tio.c_cflag |= CLOCAL | CREAD;
    int master = -1, slave = -1;
    if (::openpty(&master, &slave, nullptr, &tio, nullptr) != 0) {
        *error = QStringLiteral("openpty: ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    // ptsname_r yields the slave device path that the published link points at.
    char name[128];
    if (::ptsname_r(master, name, sizeof name) != 0) {
        *error = QStringLiteral("ptsname: ") + QString::fromLocal8Bit(std::strerror(errno));
        ::close(master);
        ::close(slave);
        return false;
    }

    // Replace whatever is there (a link left by a killed run) in one step.
    const QByteArray link = QFile::encodeName(m_linkPath);
    // The new link is made under a temporary name and renamed over the published path, so the path
    // is replaced in one step and is never missing in between.
    const QByteArray tmp = link + ".presssim-new";
    ::unlink(tmp.constData());
    if (::symlink(name, tmp.constData()) != 0 || ::rename(tmp.constData(), link.constData()) != 0) {
        *error = QStringLiteral("cannot link %1: %2").arg(m_linkPath, QString::fromLocal8Bit(std::strerror(errno)));
        ::unlink(tmp.constData());
        ::close(master);
        ::close(slave);
        return false;
    }

    // The slave stays open here too: the master then never reports a
    // hang-up while the panel has the port closed.
    m_master = master;
    m_slave = slave;
    m_ptsName = name;
    // A port exists again, so status no longer shows "(hung up)".
    m_hungUp = false;
    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &PressSimServer::onPortReadable);
    // Starts disabled; flushWrite enables it only while m_tx holds bytes, because a writable
    // master would otherwise fire continuously.
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &PressSimServer::onPortWritable);
    fprintf(stdout, "presssim: %s -> %s, control: %s\n", qPrintable(m_linkPath), name, qPrintable(m_ctlPath));
    fflush(stdout);
    return true;
}

// Undoes openPort and returns early when no port is open. Queued and unsent output and any partial
// input are discarded with the port.
void PressSimServer::closePort()
{
    if (m_master < 0)
        return;
    for (QSocketNotifier *n : {m_readNotifier, m_writeNotifier}) {
        n->setEnabled(false);
        n->deleteLater();
    }
    m_readNotifier = m_writeNotifier = nullptr;
    m_resumeRead.stop();
    ::close(m_master);
    ::close(m_slave);
    m_master = m_slave = -1;
    // Removes the link only if it still points at this pty, so a link that another run replaced is
    // left alone.
    if (readLink(m_linkPath) == m_ptsName)
        ::unlink(QFile::encodeName(m_linkPath).constData());
    m_rx.clear();
    m_tx.clear();
    m_out.clear();
    m_outTimer.stop();
}

// Reads at most 16 chunks of 4 KiB per activation; anything left keeps the notifier active for the
// next pass of the event loop.
void PressSimServer::onPortReadable()
{
    char buf[4096];
    for (int round = 0; round < 16 && m_master >= 0; ++round) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // Zero means end of file; any error other than EINTR or EAGAIN ends up here as well.
        if (n <= 0) {
            // Should not happen while we hold the slave; start over with a new port.
            fprintf(stderr, "presssim: port read failed, reopening\n");
            closePort();
            m_reappear.start(200);
            return;
        }
        m_rx.append(buf, int(n));
        int nl;
        // Handles every complete line in order; the line feed is stripped and any other byte is
        // left to WireLine.
        while ((nl = m_rx.indexOf('\n')) >= 0) {
            const QByteArray line = m_rx.left(nl);
            m_rx.remove(0, nl + 1);
            handleLine(line);
        }
        // For example, 1500 bytes with no line feed: the first 1024 are logged as bad and all 1500
        // are discarded.
        if (m_rx.size() > kMaxLine) {
            logLine("bad", m_rx.left(kMaxLine));
            m_rx.clear();
        }
        // Checked each round so reading stops as soon as the port is closed or reading is paused.
        if (!m_readNotifier || !m_readNotifier->isEnabled())
            return;   // a "stop-reading" arrived meanwhile
    }
}

// A poll gets a report, and a bad line is only logged. A good line is acknowledged unless a
// drop-acks count consumes it, and a dropped line is not applied to the model either.
void PressSimServer::handleLine(const QByteArray &line)
{
    switch (WireLine::classify(line)) {
    case WireLine::Kind::Poll:
        logLine("poll", line);
        sendReport();
        break;
    case WireLine::Kind::Bad:
        logLine("bad", line);
        break;
    case WireLine::Kind::Good:
        if (m_dropAcks > 0) {
            --m_dropAcks;
            logLine("dropped", line);
            break;
        }
        logLine("ok", line);
        // The model is updated before any withholding, so a withheld or never-answered line still
        // takes effect.
        m_model.applyLine(WireLine::body(line));
        // The window opens at the first good line after withhold-acks. With withhold-acks 2000 and
        // lines at 10000 and 10500 ms, both acks fall due at 12000. A line at 12100 closes the
        // window and is answered normally.
        if (m_withholdMs > 0) {
            // Busy for a while: what comes in meanwhile is answered when it is over, or never.
            const qint64 now = m_clock.elapsed();
            if (m_withholdFrom < 0)
                m_withholdFrom = now;
            const qint64 end = m_withholdFrom + m_withholdMs;
            if (now < end) {
                if (!m_withholdDrop)
                    queueOutput("ik\n", int(end - now));
                break;
            }
            m_withholdMs = 0;
        }
        queueOutput("ik\n", answerDelay());
        break;
    }
}

// With delay-acks 100-300 this returns 100 + bounded(201), which is 100 to 300 inclusive. When the
// maximum does not exceed the minimum, the delay is fixed.
int PressSimServer::answerDelay()
{
    if (m_ackDelayMaxMs <= m_ackDelayMs)
        return m_ackDelayMs;
    return m_ackDelayMs + int(QRandomGenerator::global()->bounded(m_ackDelayMaxMs - m_ackDelayMs + 1));
}

// Each transcript line holds milliseconds since start, a tab, the verdict, a tab, then the line
// with control bytes turned into '?'. It is flushed per line so the file can be followed while
// running.
void PressSimServer::logLine(const char *verdict, const QByteArray &line)
{
    if (!m_transcript.isOpen())
        return;
    QByteArray text = line;
    for (char &c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    m_transcript.write(QByteArray::number(m_clock.elapsed()) + '\t' + verdict + '\t' + text + '\n');
    m_transcript.flush();
}

// The split and no-newline flags are one-shot and are cleared by this report.
void PressSimServer::sendReport()
{
    QByteArray report = m_model.report();
    if (m_noNewlineNext)
        m_noNewlineNext = false;
    else
        report += '\n';
    if (m_splitNext) {
        m_splitNext = false;
        // For a 101-byte report, 50 bytes go now and the other 51 bytes follow 100 ms later, or
        // later still if earlier output is queued.
        const int half = report.size() / 2;
        queueOutput(report.left(half));
        queueOutput(report.mid(half), kSplitPauseMs);
        return;
    }
    queueOutput(report);
}

// The due time is now plus delayMs, but never earlier than the last queued item. A short delay
// queued behind a long one therefore waits, and output order is kept. Nothing is queued without a
// port.
void PressSimServer::queueOutput(const QByteArray &bytes, int delayMs)
{
    if (m_master < 0)
        return;
    qint64 due = m_clock.elapsed() + delayMs;
    if (!m_out.empty())
        due = std::max(due, m_out.back().due);   // keep the order of the line
    m_out.push_back({due, bytes});
    pumpOutput();
}

// Moves every item that is due into m_tx, writes, and rearms the timer for the next item still
// waiting.
void PressSimServer::pumpOutput()
{
    const qint64 now = m_clock.elapsed();
    while (!m_out.empty() && m_out.front().due <= now) {
        m_tx += m_out.front().bytes;
        m_out.pop_front();
    }
    flushWrite();
    if (!m_out.empty())
        m_outTimer.start(int(std::max<qint64>(0, m_out.front().due - now)));
}

// Makes up to 64 write attempts. When the master takes nothing (EAGAIN or zero), it stops and
// relies on the write notifier to call again.
void PressSimServer::flushWrite()
{
    if (m_master < 0) {
        m_tx.clear();
        return;
    }
    for (int round = 0; round < 64 && !m_tx.isEmpty(); ++round) {
        const ssize_t n = ::write(m_master, m_tx.constData(), size_t(m_tx.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        m_tx.remove(0, int(n));
    }
    if (m_tx.size() > kMaxTx) {
        fprintf(stderr, "presssim: the panel does not read, %d bytes dropped\n", m_tx.size());
        m_tx.clear();
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_tx.isEmpty());
}

void PressSimServer::onPortWritable()
{
    flushWrite();
}

// Feeds the model the real time since the last tick rather than kTickMs.
void PressSimServer::onTick()
{
    const qint64 now = m_clock.elapsed();
    m_model.advance(now - m_lastTick);
    m_lastTick = now;
}

// ---------------------------------------------------------------- control

QString PressSimServer::helpText()
{
    return QStringLiteral(
        "Control commands:\n"
        "  help                  this list\n"
        "  status                print the state of the press\n"
        "  error <n>             report controller error code n (0 clears)\n"
        "  estop on|off          emergency stop pressed / released (work state 2)\n"
        "  preparing on|off      report the preparing state (work state 5)\n"
        "  curtain on|off        light curtain blocked / clear (error 6 while blocked)\n"
        "  temp <C>              set the actual platen temperature\n"
        "  target <C>            set the target temperature (wakes the press)\n"
        "  heat-rate <C/s>       heating speed, 0.1 to 50 degrees a second (default 4)\n"
        "  count <n>             set the piece count\n"
        "  plan <n>              set the count against the production plan\n"
        "  station 0|1           put the head on the left (0) or right (1) station\n"
        "  start                 start work, as the M-code for automatic work\n"
        "  stop                  stop work\n"
        "  drop-acks <n>         ignore the next n command lines (no acknowledgement)\n"
        "  delay-acks <ms>[-<ms>] delay every acknowledgement by ms, or by a random time\n"
        "                        in the range (0 turns it off)\n"
        "  withhold-acks <ms> [drop]  hold back the answers to the lines of the next ms\n"
        "                        from the next line on, then send them at once (drop: never)\n"
        "  forget                the controller restarts: every parameter and count is lost\n"
        "  stop-reading <ms>     stop reading the port for ms\n"
        "  garbage               send a line of garbage\n"
        "  split                 send the next status report in two chunks with a pause\n"
        "  no-newline            send the next status report without its line feed\n"
        "  hangup <ms>           close the port (hang-up), bring it back after ms\n"
        "  quit                  end the simulator");
}

// The command is whitespace-collapsed; the first word selects it and the second is its argument,
// and only withhold-acks reads a third word. Extra words are ignored and an empty line gives help.
// Every branch returns one reply line.
QString PressSimServer::execute(const QString &command)
{
    const QStringList w = command.simplified().split(QLatin1Char(' '));
    const QString word = w.value(0);
    const QString arg = w.value(1);
    const QString usage = QStringLiteral("error: usage: ");
    int n = 0;
    bool on = false;

    if (word.isEmpty() || word == QLatin1String("help"))
        return helpText();
    // Combines the model's description, port and link names, the ack settings and the raw report
    // as the panel would receive it.
    if (word == QLatin1String("status"))
        return m_model.describe()
            + QStringLiteral("\nport %1 -> %2%3\nacks: drop next %4, delay %5 ms\nreport: %6")
                  .arg(m_linkPath, QString::fromLatin1(m_ptsName),
                       m_hungUp ? QStringLiteral(" (hung up)") : QString())
                  .arg(m_dropAcks)
                  .arg(m_ackDelayMaxMs > m_ackDelayMs ? QStringLiteral("%1-%2").arg(m_ackDelayMs).arg(m_ackDelayMaxMs)
                                                      : QString::number(m_ackDelayMs))
                  .arg(QString::fromLatin1(m_model.report()));
    if (word == QLatin1String("error")) {
        if (!parseInt(arg, 0, 99, &n))
            return usage + QStringLiteral("error <0-99>");
        m_model.setError(n);
        return QStringLiteral("ok");
    }
    if (word == QLatin1String("estop") || word == QLatin1String("preparing") || word == QLatin1String("curtain")) {
        if (!parseOnOff(arg, &on))
            return usage + word + QStringLiteral(" on|off");
        if (word == QLatin1String("estop"))
            m_model.setEmergencyStop(on);
        else if (word == QLatin1String("preparing"))
            m_model.setPreparing(on);
        else
            m_model.setCurtainBlocked(on);
        return QStringLiteral("ok");
    }
    if (word == QLatin1String("temp") || word == QLatin1String("target")) {
        if (!parseCelsius(arg, &n))
            return usage + word + QStringLiteral(" <-40..500 C>");
        if (word == QLatin1String("temp"))
            m_model.setActualTenths(n);
        else
            m_model.setTargetTenths(n);
        return QStringLiteral("ok");
    }
    // Degrees per second become tenths, with halves rounded away from zero: 2.55 becomes 25.5 and
    // then 26. The accepted range gives 1 to 500.
    if (word == QLatin1String("heat-rate")) {
        bool ok = false;
        const double rate = arg.toDouble(&ok);
        if (!ok || !(rate >= 0.1 && rate <= 50.0))
            return usage + QStringLiteral("heat-rate <0.1..50 C/s>");
        m_model.setHeatRate(static_cast<int>(std::lround(rate * 10.0)));
        return QStringLiteral("ok");
    }
    if (word == QLatin1String("count") || word == QLatin1String("plan")) {
        if (!parseInt(arg, 0, PressModel::kMaxCount, &n))
            return usage + word + QStringLiteral(" <n>");
        if (word == QLatin1String("count"))
            m_model.setCount(n);
        else
            m_model.setPlanCount(n);
        return QStringLiteral("ok");
    }
    if (word == QLatin1String("station")) {
        if (!parseInt(arg, 0, 1, &n))
            return usage + QStringLiteral("station 0|1");
        m_model.setStation(n);
        return QStringLiteral("ok");
    }
    if (word == QLatin1String("start")) {
        const QString refused = m_model.start();
        return refused.isEmpty() ? QStringLiteral("ok") : QStringLiteral("refused: ") + refused;
    }
    if (word == QLatin1String("stop")) {
        m_model.stop();
        return QStringLiteral("ok");
    }
    if (word == QLatin1String("drop-acks")) {
        if (!parseInt(arg, 0, 1000000, &n))
            return usage + QStringLiteral("drop-acks <n>");
        m_dropAcks = n;
        return QStringLiteral("ok");
    }
    // "100-300" gives a random delay between 100 and 300 ms, "200" a fixed 200, and "0" no delay.
    // The upper value must not be below the lower, so "300-100" is refused.
    if (word == QLatin1String("delay-acks")) {
        int hi = 0;
        const QString lo = arg.section(QLatin1Char('-'), 0, 0);
        const QString up = arg.contains(QLatin1Char('-')) ? arg.section(QLatin1Char('-'), 1) : lo;
        if (!parseInt(lo, 0, kMaxPauseMs, &n) || !parseInt(up, n, kMaxPauseMs, &hi))
            return usage + QStringLiteral("delay-acks <ms>[-<ms>]");
        m_ackDelayMs = n;
        m_ackDelayMaxMs = hi;
        return QStringLiteral("ok");
    }
    // Only arms the window; it opens at the next good line because m_withholdFrom is reset to -1.
    // Zero turns it off, since handleLine acts only on values above zero.
    if (word == QLatin1String("withhold-acks")) {
        const QString mode = w.value(2);
        if (!parseInt(arg, 0, kMaxPauseMs, &n) || !(mode.isEmpty() || mode == QLatin1String("drop")))
            return usage + QStringLiteral("withhold-acks <ms> [drop]");
        m_withholdMs = n;
        m_withholdDrop = !mode.isEmpty();
        m_withholdFrom = -1;
        return QStringLiteral("ok");
    }
    // Replaces the model with a default one; the server's ack, port and report settings are kept.
    if (word == QLatin1String("forget")) {
        // The platen keeps its heat through the controller's restart.
        const int act = m_model.actualTenths();
        m_model = PressModel();
        m_model.setActualTenths(act);
        return QStringLiteral("ok");
    }
    // While paused, the panel's bytes wait in the pty and are read when the resume timer fires.
    if (word == QLatin1String("stop-reading")) {
        if (!parseInt(arg, 0, kMaxPauseMs, &n))
            return usage + QStringLiteral("stop-reading <ms>");
        if (!m_readNotifier)
            return QStringLiteral("error: the port is hung up");
        m_readNotifier->setEnabled(false);
        m_resumeRead.start(n);
        return QStringLiteral("ok");
    }
    if (word == QLatin1String("garbage")) {
        if (m_master < 0)
            return QStringLiteral("error: the port is hung up");
        static const char junk[] = "#$99=x##\x01\x02\xff\xfe$=##garbage*!?\n";
        // The terminator is excluded from the queued bytes, and the line is queued with no delay.
        queueOutput(QByteArray(junk, int(sizeof junk) - 1));
        return QStringLiteral("ok");
    }
    if (word == QLatin1String("split")) {
        m_splitNext = true;
        return QStringLiteral("ok");
    }
    if (word == QLatin1String("no-newline")) {
        m_noNewlineNext = true;
        return QStringLiteral("ok");
    }
    // closePort removes the link and drops pending output. The reopened pty may have a different
    // device name, and the link is pointed at it.
    if (word == QLatin1String("hangup")) {
        if (!parseInt(arg, 0, kMaxPauseMs, &n))
            return usage + QStringLiteral("hangup <ms>");
        closePort();
        m_hungUp = true;
        m_reappear.start(n);
        return QStringLiteral("ok");
    }
    // Quitting is deferred so onControlReadable can still send "bye" before the event loop ends.
    if (word == QLatin1String("quit")) {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QStringLiteral("bye");
    }
    return QStringLiteral("error: unknown command \"%1\" (try help)").arg(word);
}

// Accepts until accept fails, normally with EAGAIN, or 16 rounds pass. Each client is keyed by its
// descriptor and has its own notifier and input buffer.
void PressSimServer::onControlConnection()
{
    for (int round = 0; round < kMaxClients; ++round) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        if (m_clients.size() >= kMaxClients) {
            ::close(fd);
            continue;
        }
        auto *n = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(n, &QSocketNotifier::activated, this, [this, fd] { onControlReadable(fd); });
        m_clients.insert(fd, Client{n, QByteArray()});
    }
}

// Reads once per activation, and a zero or failed read counts as end of input. Complete lines are
// executed in order and their replies sent together in one send.
void PressSimServer::onControlReadable(int fd)
{
    auto it = m_clients.find(fd);
    if (it == m_clients.end())
        return;
    char buf[4096];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    const bool eof = n <= 0;
    if (!eof)
        it->buffer.append(buf, int(n));
    if (it->buffer.size() > kMaxControlInput) {
        closeControlClient(fd);
        return;
    }
    QByteArray replies;
    int nl;
    while ((nl = it->buffer.indexOf('\n')) >= 0) {
        const QString cmd = QString::fromUtf8(it->buffer.left(nl));
        it->buffer.remove(0, nl + 1);
        replies += execute(cmd).toUtf8() + '\n';
        it = m_clients.find(fd);   // execute() does not touch clients, but stay safe
        if (it == m_clients.end())
            return;
    }
    // At end of input, a last command without a line feed still runs, so a client can send
    // "status" with no newline and then close.
    if (eof && !it->buffer.trimmed().isEmpty()) {
        replies += execute(QString::fromUtf8(it->buffer)).toUtf8() + '\n';
        it->buffer.clear();
    }
    // Replies are short; the socket buffer takes them at once.
    const ssize_t ignored = replies.isEmpty() ? 0 : ::send(fd, replies.constData(), size_t(replies.size()), MSG_NOSIGNAL);
    (void)ignored;
    if (eof)
        closeControlClient(fd);
}

void PressSimServer::closeControlClient(int fd)
{
    auto it = m_clients.find(fd);
    if (it == m_clients.end())
        return;
    it->notifier->setEnabled(false);
    it->notifier->deleteLater();
    m_clients.erase(it);
    ::close(fd);
}

// Returns false only if the pipe cannot be created. It uses qApp, so it needs an existing
// application object. SIGTERM, SIGINT and SIGHUP quit through the pipe, and SIGPIPE is ignored.
bool PressSimServer::installSignalHandlers()
{
    if (::pipe2(s_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    auto *n = new QSocketNotifier(s_signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(n, &QSocketNotifier::activated, qApp, [] {
        char buf[16];
        // Drains every pending byte so several signals result in a single quit.
        while (::read(s_signalPipe[0], buf, sizeof buf) > 0) {
        }
        QCoreApplication::quit();
    });
    return true;
}
