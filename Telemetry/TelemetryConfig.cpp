#include "TelemetryConfig.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace {
// A name that is one topic level: no separators, no wildcards.
bool topic_level(const QString &s)
{
    static const QRegularExpression bad(QStringLiteral("[/+#\\x00-\\x1f]"));
    return !s.isEmpty() && !s.contains(bad);
}

TelemetryConfig off(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return TelemetryConfig();
}
} // namespace

QString TelemetryConfig::topic(const QString &leaf) const
{
    return topicPrefix + QLatin1Char('/') + pressName + QLatin1Char('/') + leaf;
}

TelemetryConfig TelemetryConfig::load(const QString &file, QString *why)
{
    if (!QFileInfo(file).isFile())
        return off(why, QStringLiteral("no telemetry file %1").arg(file));
    QSettings s(file, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    if (s.status() != QSettings::NoError)
        return off(why, QStringLiteral("telemetry file %1 is damaged").arg(file));
    s.beginGroup(QStringLiteral("Telemetry"));
    if (s.value(QStringLiteral("Enabled")).toString().trimmed() != QLatin1String("1"))
        return off(why, QStringLiteral("telemetry switched off in %1").arg(file));

    TelemetryConfig c;
    bool ok = false;
    c.host = s.value(QStringLiteral("Host")).toString().trimmed();
    c.port = s.value(QStringLiteral("Port"), QStringLiteral("1883")).toString().trimmed().toInt(&ok);
    if (c.host.isEmpty() || !ok || c.port < 1 || c.port > 65535)
        return off(why, QStringLiteral("telemetry file %1: Host or Port missing or wrong").arg(file));
    c.tls = s.value(QStringLiteral("Tls")).toString().trimmed() == QLatin1String("1");
    c.caFile = s.value(QStringLiteral("CaFile")).toString().trimmed();
    if (c.tls && !QFileInfo(c.caFile).isFile())
        return off(why, QStringLiteral("telemetry file %1: Tls=1 needs a readable CaFile").arg(file));
    c.user = s.value(QStringLiteral("User")).toString();
    c.password = s.value(QStringLiteral("Password")).toString();
    c.pressName = s.value(QStringLiteral("PressName")).toString().trimmed();
    c.topicPrefix = s.value(QStringLiteral("TopicPrefix"), c.topicPrefix).toString().trimmed();
    while (c.topicPrefix.endsWith(QLatin1Char('/')))
        c.topicPrefix.chop(1);
    if (!topic_level(c.pressName) || c.topicPrefix.isEmpty() || c.topicPrefix.contains(QRegularExpression(QStringLiteral("[+#]"))))
        return off(why, QStringLiteral("telemetry file %1: PressName or TopicPrefix missing or holds / + #").arg(file));
    const int limit = s.value(QStringLiteral("QueueLimit"), c.queueLimit).toString().toInt(&ok);
    if (ok && limit > 0)
        c.queueLimit = limit;
    const int keep = s.value(QStringLiteral("KeepAlive"), c.keepAlive).toString().toInt(&ok);
    if (ok && keep >= 5)
        c.keepAlive = keep;
    const int retry = s.value(QStringLiteral("RetryMax"), c.retryMax).toString().toInt(&ok);
    if (ok && retry >= 1)
        c.retryMax = retry;
    c.enabled = true;
    if (why)
        why->clear();
    return c;
}
