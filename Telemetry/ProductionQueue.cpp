/*
 * Keeps a bounded, numbered list of JSON events in an INI file and hands them one at a time to a
 * link. load rebuilds the list and the next sequence number from the file. add stamps a payload
 * with the next seq, trims the list to the limit and rewrites the file through save, then offers.
 * offer emits send only while the link has reported ready and nothing is in flight. delivered
 * removes the acknowledged event and offers the next; not_sent clears the in-flight mark and waits
 * for the next link_ready.
 */
#include "ProductionQueue.h"

#include "atomic_file.h"
#include "ini_file.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace {
// Keys sort in queue order.
QString event_key(qint64 seq)
{
    // Zero-padded to twelve digits so the plain string sort in load follows numeric order: seq 7
    // becomes Events/000000000007, which sorts before Events/000000000010.
    return QStringLiteral("Events/%1").arg(seq, 12, 10, QLatin1Char('0'));
}
} // namespace

ProductionQueue::ProductionQueue(const QString &file, int limit, QObject *parent, const QString &what)
    : QObject(parent), m_file(file), m_what(what), m_limit(qMax(1, limit))
{
}

void ProductionQueue::load()
{
    m_events.clear();
    if (!QFileInfo(m_file).isFile())
        return;
    QSettings s(m_file, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    // Next is at least 1 and is later raised past every loaded seq, so a missing or damaged
    // counter never hands out a number still held in the file.
    m_next = qMax<qint64>(1, s.value(QStringLiteral("Queue/Next")).toLongLong());
    m_dropped = qMax<qint64>(0, s.value(QStringLiteral("Queue/Dropped")).toLongLong());
    s.beginGroup(QStringLiteral("Events"));
    QStringList keys = s.childKeys();
    keys.sort();
    for (const QString &k : qAsConst(keys)) {
        bool ok = false;
        const qint64 seq = k.toLongLong(&ok);
        const QByteArray payload = s.value(k).toString().toUtf8();
        // A damaged entry is skipped, never sent half.
        if (!ok || seq <= 0 || !QJsonDocument::fromJson(payload).isObject())
            continue;
        m_events << Event{seq, payload};
        m_next = qMax(m_next, seq + 1);
    }
    // The file may hold more events than the current limit, for example after the limit was
    // lowered; the oldest go first and each one counts as dropped.
    while (m_events.size() > m_limit) {
        m_events.removeFirst();
        ++m_dropped;
    }
    if (!m_events.isEmpty() || m_dropped)
        qDebug().noquote() << "telemetry:" << m_events.size() << m_what << "events waiting," << m_dropped << "dropped so far";
    // Emitted even when the count has not changed, so the owner learns the count read from the
    // file.
    emit dropped_changed(m_dropped);
}

void ProductionQueue::add(const QByteArray &json)
{
    QJsonObject o = QJsonDocument::fromJson(json).object();
    // The new seq replaces any "seq" already in the input; input that is no JSON object gives an
    // event holding only seq.
    const qint64 seq = m_next++;
    o.insert(QStringLiteral("seq"), double(seq));
    m_events << Event{seq, QJsonDocument(o).toJson(QJsonDocument::Compact)};
    bool droppedOne = false;
    while (m_events.size() > m_limit) {
        // The one in flight stays: the broker may already hold it.
        const int victim = m_events.first().seq == m_inFlight && m_events.size() > 1 ? 1 : 0;
        // With limit 1 and event 5 in flight, adding 6 gives [5, 6]; the first is in flight, so
        // index 1 goes and 6 itself is dropped.
        m_events.removeAt(victim);
        ++m_dropped;
        droppedOne = true;
    }
    if (droppedOne)
        qDebug().noquote() << "telemetry:" << m_what << "queue full," << m_dropped << "events dropped";
    // The file is written before the event is offered, so an event is on disk before send can go
    // out for it.
    if (!save())
        qDebug() << "telemetry: cannot write" << m_file;
    if (droppedOne)
        emit dropped_changed(m_dropped);
    offer();
}

void ProductionQueue::link_ready()
{
    m_ready = true;
    offer();
}

void ProductionQueue::delivered(qint64 seq)
{
    // An acknowledgement for anything but the event in flight is ignored, so a late or repeated
    // one cannot remove a later event.
    if (seq != m_inFlight)
        return;
    m_inFlight = 0;
    for (int i = 0; i < m_events.size(); ++i) {
        if (m_events.at(i).seq == seq) {
            m_events.removeAt(i);
            break;
        }
    }
    save();
    offer();
}

void ProductionQueue::not_sent(qint64 seq)
{
    if (seq == m_inFlight)
        m_inFlight = 0;
    // The event stays first in the list, so the next link_ready makes offer send the same seq
    // again.
    m_ready = false;
}

void ProductionQueue::offer()
{
    if (!m_ready || m_inFlight || m_events.isEmpty())
        return;
    // Ready is used up by each send: the link must report ready again before the next event goes
    // out.
    m_inFlight = m_events.first().seq;
    m_ready = false;
    emit send(m_inFlight, m_events.first().payload);
}

bool ProductionQueue::save()
{
    // All events and both counters are written into the temporary file that AtomicFile::replace
    // puts in place of m_file; the result of IniFile::sync decides success.
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    return AtomicFile::replace(m_file, [this](const QString &tmp) {
        QSettings s(tmp, QSettings::IniFormat);
        s.setIniCodec("UTF-8");
        s.setValue(QStringLiteral("Queue/Next"), QString::number(m_next));
        s.setValue(QStringLiteral("Queue/Dropped"), QString::number(m_dropped));
        for (const Event &e : qAsConst(m_events))
            s.setValue(event_key(e.seq), QString::fromUtf8(e.payload));
        return IniFile::sync(s);
    });
}
