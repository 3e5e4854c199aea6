#include "MqttLink.h"

#include <QDebug>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <mosquitto.h>

#include <dlfcn.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace {
const int kConnackMs = 10000;

// libmosquitto (and the TLS libraries it needs) is loaded only when telemetry
// is switched on: a panel without it does not carry them in memory nor spend
// its start-up linking them.
struct MosqApi {
#define MOSQ_FN(name) decltype(&mosquitto_##name) f_##name = nullptr;
    MOSQ_FN(lib_init) MOSQ_FN(new) MOSQ_FN(destroy) MOSQ_FN(connect_callback_set) MOSQ_FN(publish_callback_set)
    MOSQ_FN(will_set) MOSQ_FN(username_pw_set) MOSQ_FN(tls_set) MOSQ_FN(strerror) MOSQ_FN(connack_string)
    MOSQ_FN(connect) MOSQ_FN(reconnect) MOSQ_FN(disconnect) MOSQ_FN(socket) MOSQ_FN(want_write)
    MOSQ_FN(loop_read) MOSQ_FN(loop_write) MOSQ_FN(loop_misc) MOSQ_FN(publish)
#undef MOSQ_FN
};

// nullptr when the library or one of its functions is missing.
const MosqApi *mosq_api()
{
    static MosqApi api;
    static bool ok = false;
    static std::once_flag once;
    std::call_once(once, [] {
        void *lib = dlopen("libmosquitto.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            lib = dlopen("libmosquitto.so", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return;
        ok = true;
#define MOSQ_FN(name) \
        api.f_##name = reinterpret_cast<decltype(api.f_##name)>(dlsym(lib, "mosquitto_" #name)); \
        ok = ok && api.f_##name;
        MOSQ_FN(lib_init) MOSQ_FN(new) MOSQ_FN(destroy) MOSQ_FN(connect_callback_set) MOSQ_FN(publish_callback_set)
        MOSQ_FN(will_set) MOSQ_FN(username_pw_set) MOSQ_FN(tls_set) MOSQ_FN(strerror) MOSQ_FN(connack_string)
        MOSQ_FN(connect) MOSQ_FN(reconnect) MOSQ_FN(disconnect) MOSQ_FN(socket) MOSQ_FN(want_write)
        MOSQ_FN(loop_read) MOSQ_FN(loop_write) MOSQ_FN(loop_misc) MOSQ_FN(publish)
#undef MOSQ_FN
        if (ok)
            api.f_lib_init();
    });
    return ok ? &api : nullptr;
}
} // namespace

// Only reached with a client made, hence with the library loaded.
#define MQ(name) (mosq_api()->f_##name)

MqttLink::MqttLink(const TelemetryConfig &config, QObject *parent) : QObject(parent), m_config(config)
{
}

MqttLink::~MqttLink()
{
    if (m_mosq)
        MQ(destroy)(m_mosq);
}

void MqttLink::start()
{
    if (!mosq_api()) {
        give_up(QStringLiteral("cannot load libmosquitto (Debian package libmosquitto1)"));
        return;
    }
    const QByteArray id = ("pressdeck-" + m_config.pressName).toUtf8();
    m_mosq = MQ(new)(id.constData(), true, this);
    if (!m_mosq) {
        give_up(QStringLiteral("cannot create the MQTT client"));
        return;
    }
    if (m_config.tls) {
        // Never the plain line instead: the user name and password would go out in clear.
        const int rc = MQ(tls_set)(m_mosq, QFile::encodeName(m_config.caFile).constData(), nullptr, nullptr, nullptr, nullptr);
        if (rc != MOSQ_ERR_SUCCESS) {
            const QString why = QStringLiteral("TLS set-up with ") + m_config.caFile + QStringLiteral(" failed: ")
                                + QString::fromUtf8(MQ(strerror)(rc));
            MQ(destroy)(m_mosq);
            m_mosq = nullptr;
            give_up(why);
            return;
        }
    }
    MQ(connect_callback_set)(m_mosq, &MqttLink::cb_connect);
    MQ(publish_callback_set)(m_mosq, &MqttLink::cb_publish);
    const QByteArray willTopic = m_config.topic(QStringLiteral("status")).toUtf8();
    MQ(will_set)(m_mosq, willTopic.constData(), 7, "offline", 1, true);
    if (!m_config.user.isEmpty())
        MQ(username_pw_set)(m_mosq, m_config.user.toUtf8().constData(),
                                  m_config.password.isEmpty() ? nullptr : m_config.password.toUtf8().constData());

    m_retry = new QTimer(this);
    m_retry->setSingleShot(true);
    connect(m_retry, &QTimer::timeout, this, &MqttLink::attempt);
    m_misc = new QTimer(this);
    m_misc->setInterval(1000);
    connect(m_misc, &QTimer::timeout, this, &MqttLink::on_misc);
    m_connack = new QTimer(this);
    m_connack->setSingleShot(true);
    connect(m_connack, &QTimer::timeout, this, [this] { lost(QStringLiteral("no answer from the broker")); });
    attempt();
}

void MqttLink::stop()
{
    if (m_mosq && m_connected) {
        publish(m_config.topic(QStringLiteral("status")), "offline", true);
        MQ(disconnect)(m_mosq);
        // Out before the socket closes; a few rounds at most on a live connection.
        for (int i = 0; i < 20 && MQ(want_write)(m_mosq); ++i)
            MQ(loop_write)(m_mosq, 1);
    }
    unwatch_socket();
    delete m_retry;
    delete m_misc;
    delete m_connack;
    m_retry = m_misc = m_connack = nullptr;
    if (m_mosq)
        MQ(destroy)(m_mosq);
    m_mosq = nullptr;
    m_connected = false;
}

void MqttLink::attempt()
{
    if (!m_mosq)
        return;
    // Blocking name lookup and connect: this is the telemetry thread.
    const int rc = m_everConnected
                       ? MQ(reconnect)(m_mosq)
                       : MQ(connect)(m_mosq, m_config.host.toUtf8().constData(), m_config.port, m_config.keepAlive);
    if (rc != MOSQ_ERR_SUCCESS) {
        lost(QStringLiteral("cannot reach %1:%2 (%3)").arg(m_config.host).arg(m_config.port)
                 .arg(QString::fromUtf8(rc == MOSQ_ERR_ERRNO ? strerror(errno) : MQ(strerror)(rc))));
        return;
    }
    m_everConnected = true;
    watch_socket();
    m_connack->start(kConnackMs);
    m_misc->start();
}

void MqttLink::watch_socket()
{
    unwatch_socket();
    const int fd = MQ(socket)(m_mosq);
    if (fd < 0)
        return;
    m_socket = true;
    m_readNote = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    // The int signal: the one the panel's Qt 5.12 has.
    connect(m_readNote, SIGNAL(activated(int)), this, SLOT(on_readable()));
    m_writeNote = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    connect(m_writeNote, SIGNAL(activated(int)), this, SLOT(on_writable()));
    update_write();
}

void MqttLink::unwatch_socket()
{
    m_socket = false;
    delete m_readNote;
    delete m_writeNote;
    m_readNote = m_writeNote = nullptr;
}

void MqttLink::lost(const QString &why)
{
    const bool wasUp = m_connected;
    m_connected = false;
    unwatch_socket();
    if (m_connack)
        m_connack->stop();
    if (m_misc)
        m_misc->stop();
    // The library closes its socket on a read or write error; this covers the rest.
    if (m_mosq && MQ(socket)(m_mosq) >= 0)
        MQ(disconnect)(m_mosq);
    note(QStringLiteral("%1; next try in %2 s").arg(why).arg(m_backoffMs / 1000));
    if (m_retry)
        m_retry->start(m_backoffMs);
    m_backoffMs = qMin(m_backoffMs * 2, m_config.retryMax * 1000);
    if (wasUp)
        emit connected_changed(false);
}

void MqttLink::pump(bool read)
{
    const int rc = read ? MQ(loop_read)(m_mosq, 1) : MQ(loop_write)(m_mosq, 1);
    if (rc != MOSQ_ERR_SUCCESS) {
        lost(QStringLiteral("connection to the broker lost"));
        return;
    }
    update_write();
}

void MqttLink::on_misc()
{
    if (!m_socket)
        return;
    const int rc = MQ(loop_misc)(m_mosq);
    if (rc != MOSQ_ERR_SUCCESS || MQ(socket)(m_mosq) < 0) {
        lost(QStringLiteral("broker stopped answering"));
        return;
    }
    update_write();
}

void MqttLink::update_write()
{
    if (m_writeNote)
        m_writeNote->setEnabled(MQ(want_write)(m_mosq));
}

bool MqttLink::publish(const QString &topic, const QByteArray &payload, bool retain, int *mid)
{
    const int rc = MQ(publish)(m_mosq, mid, topic.toUtf8().constData(), payload.size(), payload.constData(), 1, retain);
    update_write();
    return rc == MOSQ_ERR_SUCCESS;
}

void MqttLink::publish_state(const QByteArray &json)
{
    m_state = json;
    if (m_connected)
        publish(m_config.topic(QStringLiteral("state")), m_state, true);
}

void MqttLink::publish_production(qint64 seq, const QByteArray &payload)
{
    int mid = 0;
    if (!m_connected || !publish(m_config.topic(QStringLiteral("production")), payload, false, &mid)) {
        emit not_sent(seq);
        return;
    }
    m_production.insert(mid, seq);
}

void MqttLink::publish_event(qint64 seq, const QByteArray &payload)
{
    int mid = 0;
    if (!m_connected || !publish(m_config.topic(QStringLiteral("event")), payload, false, &mid)) {
        emit event_not_sent(seq);
        return;
    }
    m_events.insert(mid, seq);
}

void MqttLink::connack(int rc)
{
    m_connack->stop();
    if (rc != 0) {
        lost(QStringLiteral("broker refused the connection: %1").arg(QString::fromUtf8(MQ(connack_string)(rc))));
        return;
    }
    m_connected = true;
    m_backoffMs = 1000;
    note(QStringLiteral("connected to %1:%2").arg(m_config.host).arg(m_config.port));
    publish(m_config.topic(QStringLiteral("status")), "online", true);
    if (!m_state.isEmpty())
        publish(m_config.topic(QStringLiteral("state")), m_state, true);
    emit connected_changed(true);
    // An event in flight when the line dropped is sent again by the library itself.
    if (m_production.isEmpty())
        emit ready();
    if (m_events.isEmpty())
        emit event_ready();
}

void MqttLink::acknowledged(int mid)
{
    const auto ev = m_events.find(mid);
    if (ev != m_events.end()) {
        const qint64 seq = ev.value();
        m_events.erase(ev);
        emit event_delivered(seq);
        if (m_connected && m_events.isEmpty())
            emit event_ready();
        return;
    }
    const auto it = m_production.find(mid);
    if (it == m_production.end())
        return;
    const qint64 seq = it.value();
    m_production.erase(it);
    emit delivered(seq);
    if (m_connected && m_production.isEmpty())
        emit ready();
}

void MqttLink::give_up(const QString &why)
{
    qDebug().noquote() << "telemetry off:" << why;
    emit switched_off(why);
}

void MqttLink::note(const QString &line)
{
    // A broker away for hours gives one line per change, not one per try.
    const QString key = line.section(QLatin1String("; next try"), 0, 0);
    if (key == m_lastNote)
        return;
    m_lastNote = key;
    qDebug().noquote() << "telemetry:" << line;
}

void MqttLink::cb_connect(mosquitto *, void *self, int rc)
{
    static_cast<MqttLink *>(self)->connack(rc);
}

void MqttLink::cb_publish(mosquitto *, void *self, int mid)
{
    static_cast<MqttLink *>(self)->acknowledged(mid);
}
