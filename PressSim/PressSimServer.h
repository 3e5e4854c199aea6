#pragma once

#include "PressModel.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>

class QSocketNotifier;

// The controller's side of the serial line on a pseudo-terminal linked at
// <root>/dev/ttyS3, the control socket, the transcript and the model clock.
class PressSimServer : public QObject
{
    Q_OBJECT
public:
    explicit PressSimServer(const QString &root, QObject *parent = nullptr);
    ~PressSimServer() override;

    // Creates the transcript, the control socket and the port link.
    bool startUp(QString *error);
    // Removes the link and the socket (only if they are still ours).
    void shutdown();

    // Runs one control command and returns its reply.
    QString execute(const QString &command);

    static QString helpText();

    // SIGTERM, SIGINT and SIGHUP end the event loop cleanly.
    static bool installSignalHandlers();

private:
    struct Pending {
        qint64 due;
        QByteArray bytes;
    };

    bool openPort(QString *error);
    void closePort();
    void onPortReadable();
    void onPortWritable();
    void handleLine(const QByteArray &line);
    void logLine(const char *verdict, const QByteArray &line);
    void queueOutput(const QByteArray &bytes, int delayMs = 0);
    void pumpOutput();
    void flushWrite();
    void sendReport();
    int answerDelay();

    void onControlConnection();
    void onControlReadable(int fd);
    void closeControlClient(int fd);
    void onTick();

    QString m_root;
    QString m_linkPath;
    QString m_ctlPath;
    QByteArray m_ptsName;
    PressModel m_model;
    QElapsedTimer m_clock;
    qint64 m_lastTick = 0;
    QTimer m_tick;

    int m_master = -1;
    int m_slave = -1;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QByteArray m_rx;
    QByteArray m_tx;                 // accepted for writing, not yet taken by the pty
    std::deque<Pending> m_out;       // scheduled output, in order
    QTimer m_outTimer;
    QTimer m_resumeRead;
    QTimer m_reappear;
    bool m_hungUp = false;

    int m_listenFd = -1;
    qint64 m_ctlInode = 0;
    QSocketNotifier *m_listenNotifier = nullptr;
    struct Client {
        QSocketNotifier *notifier;
        QByteArray buffer;
    };
    QHash<int, Client> m_clients;

    QFile m_transcript;

    // Fault injections.
    int m_dropAcks = 0;
    int m_ackDelayMs = 0;
    int m_ackDelayMaxMs = 0;         // above m_ackDelayMs: each answer late by a random time in between
    int m_withholdMs = 0;            // answers to lines of this long a time are held back
    bool m_withholdDrop = false;     // ... and never sent
    qint64 m_withholdFrom = -1;      // the first line of that time
    bool m_splitNext = false;
    bool m_noNewlineNext = false;
};
