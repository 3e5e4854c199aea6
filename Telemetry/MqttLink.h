#pragma once

#include "TelemetryConfig.h"

#include <QByteArray>
#include <QHash>
#include <QObject>

struct mosquitto;
class QSocketNotifier;
class QTimer;

// The connection to the broker, run in a thread of its own: name lookup, connect
// and every read and write happen there, never in the GUI thread. libmosquitto is
// driven from this thread's event loop (socket notifiers and a one-second timer),
// so nothing spins while the broker is away. Reconnects back off from 1 s to RetryMax.
class MqttLink : public QObject
{
    Q_OBJECT
public:
    explicit MqttLink(const TelemetryConfig &config, QObject *parent = nullptr);
    ~MqttLink() override;

public slots:
    void start();
    // "offline" (retained), a clean disconnect, and everything of the thread released.
    void stop();
    // Retained; the last one is published again after every reconnect.
    void publish_state(const QByteArray &json);
    // QoS 1; delivered(seq) once the broker acknowledged it.
    void publish_production(qint64 seq, const QByteArray &payload);
    // An event-log entry, QoS 1 on "event"; event_delivered(seq) once acknowledged.
    void publish_event(qint64 seq, const QByteArray &payload);

private slots:
    void on_readable() { pump(true); }
    void on_writable() { pump(false); }

signals:
    // Connected with no production event in flight.
    void ready();
    void delivered(qint64 seq);
    void not_sent(qint64 seq);
    void connected_changed(bool up);
    // Nothing was or will be sent: the connection cannot be set up as configured.
    void switched_off(const QString &why);
    // The same three for the event-log entries, which travel beside the production events.
    void event_ready();
    void event_delivered(qint64 seq);
    void event_not_sent(qint64 seq);

private:
    void attempt();
    void watch_socket();
    void unwatch_socket();
    void lost(const QString &why);
    // Reads or writes what the socket is ready for.
    void pump(bool read);
    void on_misc();
    void update_write();
    bool publish(const QString &topic, const QByteArray &payload, bool retain, int *mid = nullptr);
    void connack(int rc);
    void acknowledged(int mid);
    void note(const QString &line);
    void give_up(const QString &why);

    static void cb_connect(mosquitto *, void *self, int rc);
    static void cb_publish(mosquitto *, void *self, int mid);

    TelemetryConfig m_config;
    mosquitto *m_mosq = nullptr;
    QSocketNotifier *m_readNote = nullptr;
    QSocketNotifier *m_writeNote = nullptr;
    QTimer *m_retry = nullptr;      // next connect attempt
    QTimer *m_misc = nullptr;       // keep-alive and resends
    QTimer *m_connack = nullptr;    // a broker that takes the connection and never answers
    int m_backoffMs = 1000;
    bool m_everConnected = false;   // first attempt connects, later ones reconnect
    bool m_connected = false;
    bool m_socket = false;
    QHash<int, qint64> m_production;   // message id -> event in flight
    QHash<int, qint64> m_events;       // message id -> event-log entry in flight
    QByteArray m_state;
    QString m_lastNote;
};
