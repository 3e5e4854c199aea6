#pragma once

#include "TelemetryConfig.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

class MqttLink;
class ProductionQueue;
class QThread;
class QTimer;
class ZuzAvazaSerial;

// Shop-floor telemetry: publishes the press's state, its status and one event per
// counted piece to an MQTT broker. It only listens to the UI signals the link and
// machine control already emit and reads the global store; it sends nothing on the
// command bus. The application object creates it only when the telemetry file
// switches it on; otherwise nothing of it exists.
class Telemetry : public QObject
{
    Q_OBJECT
public:
    Telemetry(const TelemetryConfig &config, const QString &queueFile, QObject *parent = nullptr);
    ~Telemetry() override;

    // Where the panel keeps the settings and the production queue.
    static QString config_file();
    static QString queue_file();
    // Telemetry when the file switches it on; nullptr (and nothing opened or written)
    // otherwise, with a debug line saying why.
    static Telemetry *start_if_enabled(QObject *parent, const QString &file = config_file());

    // The state as it is published, without the time (tests compare it).
    QByteArray state_json(bool withTime = true) const;
    // Why telemetry switched itself off after it started (empty while it runs).
    QString off_reason() const { return m_offReason; }

signals:
    void production(const QByteArray &json);
    void event(const QByteArray &json);
    void state(const QByteArray &json);

private:
    void on_count_report();
    void switch_off(const QString &why);
    void check_state();
    QString run_state() const;
    ZuzAvazaSerial *link() const;

    TelemetryConfig m_config;
    QThread *m_netThread = nullptr;
    QThread *m_diskThread = nullptr;
    MqttLink *m_link = nullptr;
    ProductionQueue *m_queue = nullptr;
    ProductionQueue *m_eventQueue = nullptr;   // event-log entries, queued like production
    QTimer *m_tick = nullptr;

    double m_act = -1;        // tenths of a degree C; -1 until the controller reports
    int m_station = 0;
    int m_countdown = 0;
    bool m_running = false;
    bool m_emergency = false;
    int m_alarm = 0;
    int m_lastCount = -1;
    qint64 m_dropped = 0;
    QByteArray m_published;   // state last handed on, without the time
    QString m_offReason;
};
