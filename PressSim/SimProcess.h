#pragma once

// Test helper: runs the press simulator for a panel root.
//
//   SimProcess sim(root);
//   QVERIFY(sim.start());              // waits for <root>/dev/ttyS3
//   sim.control("error 5");            // returns the simulator's reply
//   QStringList lines = sim.transcript();
//   sim.stop();                        // also done by the destructor
//
// Transcript lines are "<ms>\t<verdict>\t<line>", verdict one of
// ok (check value right, acted on and acknowledged), bad (wrong check value,
// no answer), dropped (check value right, ignored by "drop-acks"),
// poll (the status query).

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

class SimProcess
{
public:
#ifdef PRESSSIM_BIN
    explicit SimProcess(const QString &root, const QString &binary = QStringLiteral(PRESSSIM_BIN))
#else
    SimProcess(const QString &root, const QString &binary)
#endif
        : m_root(root), m_binary(binary)
    {
    }
    ~SimProcess() { stop(); }
    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;

    QString root() const { return m_root; }
    QString portPath() const { return m_root + QStringLiteral("/dev/ttyS3"); }
    QString transcriptPath() const { return m_root + QStringLiteral("/presssim.log"); }

    // Starts the simulator (extra arguments, e.g. {"--cmd", "temp 180"}) and
    // waits until its port link exists. False when it did not come up.
    bool start(const QStringList &extraArgs = QStringList(), int timeoutMs = 10000)
    {
        stop();
        // A link left by a killed run may still be there: wait for a new one.
        const qint64 staleLink = linkInode();
        m_proc.setProgram(m_binary);
        m_proc.setArguments(QStringList{QStringLiteral("--root"), m_root} + extraArgs);
        // Inherited descriptors: a full pipe can never stall the simulator.
        m_proc.setProcessChannelMode(QProcess::ForwardedChannels);
        m_proc.start();
        if (!m_proc.waitForStarted(timeoutMs))
            return false;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            const qint64 link = linkInode();
            if (link != 0 && link != staleLink && QFileInfo::exists(portPath()))
                return true;
            if (m_proc.waitForFinished(20))
                return false;
        }
        return false;
    }

    bool isRunning() const { return m_proc.state() == QProcess::Running; }

    // Sends one control command through the simulator's control socket and
    // returns its reply (empty when it could not be delivered).
    QString control(const QString &command, int timeoutMs = 5000) const
    {
        QProcess client;
        client.setProgram(m_binary);
        client.setArguments({QStringLiteral("--root"), m_root, QStringLiteral("--send"), command});
        client.start();
        if (!client.waitForFinished(timeoutMs)) {
            client.kill();
            client.waitForFinished(1000);
            return QString();
        }
        return QString::fromUtf8(client.readAllStandardOutput()).trimmed();
    }

    // Every transcript line so far.
    QStringList transcript() const
    {
        QFile f(transcriptPath());
        if (!f.open(QIODevice::ReadOnly))
            return QStringList();
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // The command lines the simulator acted on, without check value:
    // "$100=1800", "M190" ... (a resent line appears each time it was accepted).
    QStringList accepted() const
    {
        QStringList out;
        const QStringList lines = transcript();
        for (const QString &l : lines) {
            const QStringList f = l.split(QLatin1Char('\t'));
            if (f.size() >= 3 && f.at(1) == QLatin1String("ok"))
                out << f.at(2).section(QLatin1Char('*'), 0, 0);
        }
        return out;
    }

    // SIGTERM, so it removes its link and socket; kill if it hangs.
    void stop()
    {
        if (m_proc.state() == QProcess::NotRunning)
            return;
        m_proc.terminate();
        if (!m_proc.waitForFinished(5000)) {
            m_proc.kill();
            m_proc.waitForFinished(5000);
        }
    }

    int exitCode() const { return m_proc.exitCode(); }

private:
    qint64 linkInode() const
    {
        struct stat st;
        return ::lstat(QFile::encodeName(portPath()).constData(), &st) == 0 ? qint64(st.st_ino) : 0;
    }

    QString m_root;
    QString m_binary;
    QProcess m_proc;
};
