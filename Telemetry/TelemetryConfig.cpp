#include "TelemetryConfig.h"

#include "ini_file.h"
#include "split_text.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {
// A settings file is a few hundred bytes; anything far larger is no settings file.
const qint64 kMaxFileBytes = 64 * 1024;
// Every change rewrites the whole queue file: beyond this it costs the panel too much.
const int kMaxQueueLimit = 10000;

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

// The text a value stands for: everything after "=", commas and ";" included.
// A ";" after white space starts a comment; a value in double quotes is taken
// between them as it is (for a password holding " ;").
QString setting_text(const QString &raw)
{
    if (raw.startsWith(QLatin1Char('"'))) {
        const int close = raw.indexOf(QLatin1Char('"'), 1);
        const QString rest = close < 0 ? QString() : raw.mid(close + 1).trimmed();
        if (close > 0 && (rest.isEmpty() || rest.startsWith(QLatin1Char(';'))))
            return raw.mid(1, close - 1);
    }
    static const QRegularExpression comment(QStringLiteral("\\s;"));
    const int at = raw.indexOf(comment);
    return at < 0 ? raw : raw.left(at).trimmed();
}

bool can_read(const QString &file)
{
    QFile f(file);
    return QFileInfo(file).isFile() && f.open(QIODevice::ReadOnly);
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
    // Read as the text it is: QSettings would turn "a,b" into a list and cut "a;b" to "a".
    QFile f(file);
    QList<IniFile::PlainEntry> entries;
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxFileBytes || !IniFile::read_plain(f.readAll(), &entries))
        return off(why, QStringLiteral("telemetry file %1 is damaged").arg(file));
    QHash<QString, QString> s;
    for (const IniFile::PlainEntry &e : entries) {
        if (e.section == QLatin1String("Telemetry"))
            s.insert(e.key, setting_text(e.value));
    }
    if (s.value(QStringLiteral("Enabled")) != QLatin1String("1"))
        return off(why, QStringLiteral("telemetry switched off in %1").arg(file));

    TelemetryConfig c;
    bool ok = false;
    c.host = s.value(QStringLiteral("Host"));
    c.port = s.value(QStringLiteral("Port"), QStringLiteral("1883")).toInt(&ok);
    if (c.host.isEmpty() || !ok || c.port < 1 || c.port > 65535)
        return off(why, QStringLiteral("telemetry file %1: Host or Port missing or wrong").arg(file));
    c.tls = s.value(QStringLiteral("Tls")) == QLatin1String("1");
    c.caFile = s.value(QStringLiteral("CaFile"));
    // Opened, not only looked at: without its CA the link would have no TLS at all.
    if (c.tls && !can_read(c.caFile))
        return off(why, QStringLiteral("telemetry file %1: Tls=1 needs a readable CaFile").arg(file));
    c.user = s.value(QStringLiteral("User"));
    c.password = s.value(QStringLiteral("Password"));
    c.pressName = s.value(QStringLiteral("PressName"));
    c.topicPrefix = s.value(QStringLiteral("TopicPrefix"), c.topicPrefix);
    while (c.topicPrefix.endsWith(QLatin1Char('/')))
        c.topicPrefix.chop(1);
    bool levelsOk = topic_level(c.pressName) && !c.topicPrefix.isEmpty();
    for (const QString &level : split_text(c.topicPrefix, QLatin1Char('/')))
        levelsOk = levelsOk && topic_level(level);
    if (!levelsOk)
        return off(why, QStringLiteral("telemetry file %1: PressName or TopicPrefix missing, or a level empty or holding + # or a control character").arg(file));
    const int limit = s.value(QStringLiteral("QueueLimit")).toInt(&ok);
    if (ok && limit > 0)
        c.queueLimit = limit;
    if (c.queueLimit > kMaxQueueLimit) {
        qDebug().noquote() << QStringLiteral("telemetry: QueueLimit %1 lowered to %2").arg(c.queueLimit).arg(kMaxQueueLimit);
        c.queueLimit = kMaxQueueLimit;
    }
    // The protocol carries the keep-alive in 16 bits.
    const int keep = s.value(QStringLiteral("KeepAlive")).toInt(&ok);
    if (ok && keep >= 5 && keep <= 65535)
        c.keepAlive = keep;
    // An hour at most: the back-off is counted in milliseconds.
    const int retry = s.value(QStringLiteral("RetryMax")).toInt(&ok);
    if (ok && retry >= 1 && retry <= 3600)
        c.retryMax = retry;
    if (QFileInfo(file).permissions() & QFileDevice::ReadOther)
        qWarning().noquote() << QStringLiteral("telemetry: %1 is readable by every user of the panel and may hold the broker password (chmod 600 it)").arg(file);
    c.enabled = true;
    if (why)
        why->clear();
    return c;
}
