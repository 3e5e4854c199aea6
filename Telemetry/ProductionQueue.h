#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// Production events waiting for the broker, oldest first, kept in a file so that
// a power cut loses none: every change replaces the file atomically before it
// counts. Bounded: when full, the oldest event goes and the loss is counted.
// Hands one event at a time to the broker link and forgets it only once the
// broker has acknowledged it, so events go out in order.
class ProductionQueue : public QObject
{
    Q_OBJECT
public:
    // what names the events in debug lines ("production", "event").
    ProductionQueue(const QString &file, int limit, QObject *parent = nullptr,
                    const QString &what = QStringLiteral("production"));

    struct Event {
        qint64 seq;
        QByteArray payload;   // JSON with "seq"
    };
    QList<Event> events() const { return m_events; }
    qint64 dropped() const { return m_dropped; }
    QString file() const { return m_file; }

public slots:
    // Reads what a previous run left.
    void load();
    // A counted piece as JSON without "seq": numbered, stored, then offered.
    void add(const QByteArray &json);
    // The link is connected and has nothing in flight.
    void link_ready();
    // The broker acknowledged event seq.
    void delivered(qint64 seq);
    // The link could not take event seq; it is offered again on the next ready.
    void not_sent(qint64 seq);

signals:
    void send(qint64 seq, const QByteArray &payload);
    void dropped_changed(qint64 dropped);

private:
    bool save();
    void offer();

    QString m_file;
    QString m_what;
    int m_limit;
    QList<Event> m_events;
    qint64 m_next = 1;
    qint64 m_dropped = 0;
    qint64 m_inFlight = 0;   // seq handed to the link, 0 when none
    bool m_ready = false;
};
