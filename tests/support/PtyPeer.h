#pragma once

// The far end of the controller line for tests: a real pseudo-terminal whose
// slave is linked where the panel expects its serial device.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QSocketNotifier>
#include <QString>
#include <QVector>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>

class PtyPeer
{
public:
    struct Line {
        QByteArray text;   // without its line feed
        qint64 ms;         // since the peer was created
    };

    explicit PtyPeer(const QString &linkPath) : m_link(linkPath) { m_clock.start(); }
    ~PtyPeer() { hangUp(); }

    // Creates the pty and links its slave at the link path.
    bool open()
    {
        hangUp();
        if (::openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0)
            return false;
        termios t;
        ::tcgetattr(m_slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(m_slave, TCSANOW, &t);
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        QDir().mkpath(QFileInfo(m_link).absolutePath());
        QFile::remove(m_link);
        if (!QFile::link(QString::fromLocal8Bit(::ptsname(m_master)), m_link))
            return false;
        m_notifier.reset(new QSocketNotifier(m_master, QSocketNotifier::Read));
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readMaster(); });
        return true;
    }

    // The far end goes away: closing the master hangs the line up. The link goes
    // too: its pty number is free again and another test's new pty may take it.
    void hangUp()
    {
        m_notifier.reset();
        if (m_master >= 0) {
            ::close(m_master);
            QFile::remove(m_link);
        }
        if (m_slave >= 0)
            ::close(m_slave);
        m_master = m_slave = -1;
    }

    void write(const QByteArray &bytes)
    {
        qint64 done = 0;
        while (m_master >= 0 && done < bytes.size()) {
            const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0)
                done += n;
            else if (errno != EAGAIN && errno != EINTR)
                break;
        }
    }

    // A controller that stops (or resumes) reading what the panel sends.
    // Output on the line is held (as by XOFF), so the panel's writes wait in its own buffer.
    void setReading(bool on)
    {
        if (m_slave >= 0)
            ::tcflow(m_slave, on ? TCOON : TCOOFF);
        if (m_notifier)
            m_notifier->setEnabled(on);
        if (on)
            readMaster();
    }

    int slaveFd() const { return m_slave; }
    qint64 elapsed() const { return m_clock.elapsed(); }

    // Lines received so far.
    QVector<Line> lines;
    QByteArray raw;
    // Reply to each complete line; empty: stay silent.
    std::function<QByteArray(const QByteArray &)> answer;

private:
    void readMaster()
    {
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n <= 0)
                break;
            raw.append(buf, int(n));
            m_partial.append(buf, int(n));
        }
        int nl;
        while ((nl = m_partial.indexOf('\n')) >= 0) {
            const QByteArray line = m_partial.left(nl);
            m_partial.remove(0, nl + 1);
            lines.append({line, m_clock.elapsed()});
            if (answer) {
                const QByteArray reply = answer(line);
                if (!reply.isEmpty())
                    write(reply);
            }
        }
    }

    QString m_link;
    int m_master = -1;
    int m_slave = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QByteArray m_partial;
    QElapsedTimer m_clock;
};
