/*
 * Publishes a press's state and each counted piece to an MQTT link that runs on its own thread,
 * with production and event-log entries buffered in two ProductionQueue objects on a disk thread.
 * Signals from QmlSignal only update member fields; a one-second timer builds the state JSON and
 * emits state only when it differs from the last one sent. Count reports from the serial link
 * become one production event per piece, which the queue numbers, stores and offers; the link's
 * ready, delivered and not_sent signals drive each queue. Teardown posts stop, lets queued work
 * finish, waits for the disk thread without limit and for the network thread at most two seconds.
 */
#include "Telemetry.h"

#include "EventLog/EventLog.h"
#include "MqttLink.h"
#include "Platform.h"
#include "ProductionQueue.h"
#include "QmlSignal.h"
#include "global_para.h"
#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaSerial.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace {
QString para(const char *key, const char *def)
{
    // Every lookup goes to the global store at the time of the call, so values always reflect its
    // current contents.
    return GlobalPara::get_instance()->try_get_para(QString::fromLatin1(key), QString::fromLatin1(def));
}

// The preset labels of the application page's rules, in their order, looked up in
// the same translation context, so the label is the one the work screen shows.
const char *const kPresetLabels[8] = {
    QT_TRANSLATE_NOOP("Material", "主界面"), QT_TRANSLATE_NOOP("Material", "DTF"),
    QT_TRANSLATE_NOOP("Material", "MDF"),    QT_TRANSLATE_NOOP("Material", "HTV"),
    QT_TRANSLATE_NOOP("Material", "布艺"),   QT_TRANSLATE_NOOP("Material", "水晶"),
    QT_TRANSLATE_NOOP("Material", "金属板"), QT_TRANSLATE_NOOP("Material", "石板"),
};

int material_no()
{
    return para("m_strMaterialSelNameIndex", "0").toInt();
}

// A preset by its label, an own material by its name.
QString material_label(int number)
{
    // Numbers 0 to 7 take the translated preset label; any other number, negative ones included,
    // reports the stored own-material name, with M1 when none is stored.
    if (number >= 0 && number < 8)
        return QCoreApplication::translate("Material", kPresetLabels[number]);
    return para("m_strMaterialSelName", "M1");
}

double one_decimal(double v)
{
    // Rounds to tenths: 179.96 gives round(1799.6) = 1800, so 180.0; 179.94 gives 1799, so 179.9.
    return std::round(v * 10.0) / 10.0;
}

// A thread's queued work is done before it ends: quit is queued behind it.
void finish(QObject *inside)
{
    // Posted to the object's own thread, so quit runs there only after the events already queued
    // for that thread, such as a pending add or save.
    QMetaObject::invokeMethod(inside, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
}

// True once thread ended, waiting at most ms (< 0: for ever); polled, as the
// waits with a deadline are newer than the panel's Qt.
bool ended(QThread *thread, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // Checked every 2 ms; with ms = 2000 it returns false after about two seconds, with ms = -1 it
    // waits until the thread ends.
    while (!thread->isFinished()) {
        if (ms >= 0 && clock.elapsed() >= ms)
            return false;
        QThread::msleep(2);
    }
    return true;
}

// Local time with its offset, so a broker in another zone reads it right.
QString iso_now()
{
    const QDateTime t = QDateTime::currentDateTime();
    // toOffsetFromUtc keeps the same instant but makes the ISO text carry a numeric offset such as
    // +02:00 instead of none.
    return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODate);
}
} // namespace

QString Telemetry::config_file()
{
    return Platform::path(Platform::PanelPath::TelemetryConfig);
}

QString Telemetry::queue_file()
{
    return Platform::path(Platform::PanelPath::TelemetryQueue);
}

Telemetry *Telemetry::start_if_enabled(QObject *parent, const QString &file)
{
    QString why;
    // load fills why with the reason telemetry stays off; it is only logged here.
    const TelemetryConfig c = TelemetryConfig::load(file, &why);
    if (!c.enabled) {
        qDebug().noquote() << "telemetry off:" << why;
        return nullptr;
    }
    // The returned object belongs to parent through the QObject tree.
    return new Telemetry(c, queue_file(), parent);
}

Telemetry::Telemetry(const TelemetryConfig &config, const QString &queueFile, QObject *parent)
    : QObject(parent), m_config(config)
{
    QmlSignal *sig = QmlSignal::get_instance();
    // Each lambda only stores the latest value; nothing is published until check_state runs on the
    // next tick.
    connect(sig, &QmlSignal::update_cur_act_temperature, this, [this](double v) { m_act = v; });
    connect(sig, &QmlSignal::update_zuzavaza_currentside, this, [this](double v) { m_station = int(v); });
    connect(sig, &QmlSignal::update_cur_act_heat_second, this, [this](int s) { m_countdown = s; });
    connect(sig, &QmlSignal::update_zuzavaza_workui, this, [this](bool run) { m_running = run; });
    connect(sig, &QmlSignal::update_zuzavaza_EmergencyForm, this, [this](bool on) { m_emergency = on; });
    connect(sig, &QmlSignal::update_zuzavaza_ErrorMsg, this, [this](int code) { m_alarm = code; });
    connect(sig, &QmlSignal::update_zuzavaza_workcount, this, &Telemetry::on_count_report);
    // Seeds the last count from the link so pieces counted before telemetry started are not
    // reported again; without a link m_lastCount stays -1 and the first report only sets the
    // baseline.
    if (ZuzAvazaSerial *l = link())
        m_lastCount = l->production_count();

    // The queues and the link get no parent because they are moved to other threads; the
    // destructor deletes them itself.
    m_queue = new ProductionQueue(queueFile, config.queueLimit);
    // Beside the production queue, in the same folder.
    m_eventQueue = new ProductionQueue(QFileInfo(queueFile).absolutePath() + QStringLiteral("/TelemetryEvents.ini"),
                                       config.queueLimit, nullptr, QStringLiteral("event"));
    m_link = new MqttLink(config);
    m_diskThread = new QThread(this);
    m_diskThread->setObjectName(QStringLiteral("telemetry-disk"));
    m_netThread = new QThread(this);
    m_netThread->setObjectName(QStringLiteral("telemetry-net"));
    // From here on the queues live on the disk thread and the link on the network thread, so every
    // connection below between them and this object is queued.
    m_queue->moveToThread(m_diskThread);
    m_eventQueue->moveToThread(m_diskThread);
    m_link->moveToThread(m_netThread);

    connect(this, &Telemetry::production, m_queue, &ProductionQueue::add);
    connect(this, &Telemetry::state, m_link, &MqttLink::publish_state);
    connect(m_queue, &ProductionQueue::send, m_link, &MqttLink::publish_production);
    connect(m_link, &MqttLink::ready, m_queue, &ProductionQueue::link_ready);
    connect(m_link, &MqttLink::delivered, m_queue, &ProductionQueue::delivered);
    connect(m_link, &MqttLink::not_sent, m_queue, &ProductionQueue::not_sent);
    // Only the production queue's dropped count reaches state_json; the event queue's count is not
    // connected.
    connect(m_queue, &ProductionQueue::dropped_changed, this, [this](qint64 n) { m_dropped = n; });
    connect(m_link, &MqttLink::switched_off, this, &Telemetry::switch_off);
    connect(this, &Telemetry::event, m_eventQueue, &ProductionQueue::add);
    connect(m_eventQueue, &ProductionQueue::send, m_link, &MqttLink::publish_event);
    connect(m_link, &MqttLink::event_ready, m_eventQueue, &ProductionQueue::link_ready);
    connect(m_link, &MqttLink::event_delivered, m_eventQueue, &ProductionQueue::delivered);
    connect(m_link, &MqttLink::event_not_sent, m_eventQueue, &ProductionQueue::not_sent);
    if (EventLog *log = EventLog::instance())
        connect(log, &EventLog::added, this, &Telemetry::event);

    // Threads start first; load and start are then posted as queued calls so each runs on its
    // object's thread, ahead of any add posted later.
    m_diskThread->start();
    m_netThread->start();
    QMetaObject::invokeMethod(m_queue, &ProductionQueue::load, Qt::QueuedConnection);
    QMetaObject::invokeMethod(m_eventQueue, &ProductionQueue::load, Qt::QueuedConnection);
    QMetaObject::invokeMethod(m_link, &MqttLink::start, Qt::QueuedConnection);

    m_tick = new QTimer(this);
    m_tick->setInterval(1000);
    connect(m_tick, &QTimer::timeout, this, &Telemetry::check_state);
    m_tick->start();
    // Publishes the first state at once instead of a second later.
    check_state();
}

Telemetry::~Telemetry()
{
    m_tick->stop();
    // A final check posts any state that changed since the last tick; it is queued before stop, so
    // it reaches the link first.
    check_state();
    QMetaObject::invokeMethod(m_link, &MqttLink::stop, Qt::QueuedConnection);
    finish(m_link);
    finish(m_queue);
    finish(m_eventQueue);
    // The disk thread holds events not yet on disk: wait for it. The network thread
    // may hang in a name lookup or connect; it is left behind rather than waited for.
    ended(m_diskThread, -1);
    // Deleted only after the disk thread has ended, so no queued add or save can run on a deleted
    // queue.
    delete m_queue;
    delete m_eventQueue;
    if (ended(m_netThread, 2000)) {
        delete m_link;
    } else {
        qDebug() << "telemetry: broker connection still busy at exit, left behind";
        // Detached so that deleting this object does not destroy a thread that is still running;
        // the link and the thread are left alive.
        m_netThread->setParent(nullptr);
    }
}

void Telemetry::switch_off(const QString &why)
{
    // Nothing goes out, so nothing is kept for later either.
    m_offReason = why;
    m_tick->stop();
    // Only new additions are cut off: events already queued stay in memory and in their files, and
    // stopping the tick ends state publishing too.
    disconnect(this, &Telemetry::production, m_queue, &ProductionQueue::add);
    disconnect(this, &Telemetry::event, m_eventQueue, &ProductionQueue::add);
}

ZuzAvazaSerial *Telemetry::link() const
{
    return qobject_cast<ZuzAvazaSerial *>(BaseModule::get_module(QStringLiteral("ZuzAvazaSerial")));
}

void Telemetry::on_count_report()
{
    const ZuzAvazaSerial *l = link();
    if (!l)
        return;
    const int now = l->production_count();
    // A first report while m_lastCount is -1, or a count lower than the last one, only becomes the
    // new baseline; no piece is emitted.
    if (m_lastCount < 0 || now < m_lastCount) {
        // First report, or the count was cleared: nothing was pressed.
        m_lastCount = now;
        return;
    }
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString time = iso_now();
    // One event per piece: a jump from 10 to 13 emits counts 11, 12 and 13, all with the same
    // date, time and today value read from the store.
    for (int count = m_lastCount + 1; count <= now; ++count) {
        QJsonObject o;
        o.insert(QStringLiteral("date"), date);
        o.insert(QStringLiteral("time"), time);
        o.insert(QStringLiteral("count"), count);
        o.insert(QStringLiteral("today"), para("m_nTodayProduNum", "0").toInt());
        o.insert(QStringLiteral("material"), material_label(material_no()));
        o.insert(QStringLiteral("material_no"), material_no());
        emit production(QJsonDocument(o).toJson(QJsonDocument::Compact));
    }
    m_lastCount = now;
}

QString Telemetry::run_state() const
{
    if (m_emergency)
        return QStringLiteral("emergency");
    // Checks in order of precedence: emergency, then code 5, which the motion module's sleep timer
    // reports, then any other alarm, running and heating.
    if (m_alarm == 5)
        return QStringLiteral("asleep");
    if (m_alarm != 0)
        return QStringLiteral("alarm");
    if (m_running)
        return QStringLiteral("running");
    // With set 180, a reading of 1775 (177.5) is below 178 and gives heating, 1785 gives idle;
    // while m_act is -1 there is no reading and the state is idle.
    const double set = para("m_nDestTemperature", "0").toDouble();
    // Heating until the platen is within 2 degrees of the set point.
    if (m_act >= 0 && m_act / 10.0 < set - 2.0)
        return QStringLiteral("heating");
    return QStringLiteral("idle");
}

QByteArray Telemetry::state_json(bool withTime) const
{
    // Unit setting "1" means Fahrenheit: a set point of 180 is shown as 180 × 1.8 + 32 = 356.0.
    const bool fahrenheit = para("m_nCurTemeratureUnit", "0") == QLatin1String("1");
    const auto shown = [fahrenheit](double c) { return one_decimal(fahrenheit ? c * 1.8 + 32.0 : c); };
    QJsonObject o;
    // The measured temperature is left out until the controller has reported once.
    if (m_act >= 0)
        o.insert(QStringLiteral("temperature"), shown(m_act / 10.0));
    o.insert(QStringLiteral("set_temperature"), shown(para("m_nDestTemperature", "180").toDouble()));
    o.insert(QStringLiteral("unit"), fahrenheit ? QStringLiteral("F") : QStringLiteral("C"));
    // Any station value other than 1, including the starting 0, reads as left.
    o.insert(QStringLiteral("station"), m_station == 1 ? QStringLiteral("right") : QStringLiteral("left"));
    o.insert(QStringLiteral("countdown"), m_countdown);
    o.insert(QStringLiteral("run_state"), run_state());
    o.insert(QStringLiteral("alarm"), m_alarm);
    o.insert(QStringLiteral("material"), material_label(material_no()));
    o.insert(QStringLiteral("material_no"), material_no());
    o.insert(QStringLiteral("user"), para("m_curUserName", "Guest"));
    o.insert(QStringLiteral("today"), para("m_nTodayProduNum", "0").toInt());
    o.insert(QStringLiteral("total"), para("m_nProductionCount", "0").toInt());
    // The count goes in as a double, the number type QJsonObject stores.
    o.insert(QStringLiteral("dropped"), double(m_dropped));
    o.insert(QStringLiteral("version"), QStringLiteral(PRESSDECK_VERSION));
    // Without the time, two calls in the same state give equal bytes, which check_state compares.
    if (withTime)
        o.insert(QStringLiteral("time"), iso_now());
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

void Telemetry::check_state()
{
    // Checked once a second: published on change, never more often.
    const QByteArray now = state_json(false);
    // Compared without the time, so a changing clock alone never counts as a change.
    if (now == m_published)
        return;
    m_published = now;
    // A second build adds the time; the stored copy stays without it for the next comparison.
    emit state(state_json(true));
}
