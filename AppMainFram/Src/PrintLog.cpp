#include "PrintLog.h"

#include "Platform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const qint64 kMaxLogBytes = 1024 * 1024;
}

PrintLog::PrintLog(QObject *parent) : QObject(parent) {}

QString PrintLog::log_file()
{
    return Platform::projectDir() + QStringLiteral("/Log/PressDeck.log");
}

QString PrintLog::get_time() const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

void PrintLog::append(const QString &level, const QString &text)
{
    const QString file = log_file();
    QDir().mkpath(QFileInfo(file).absolutePath());
    // One old generation is kept so the log never fills the panel's disk.
    if (QFileInfo(file).size() > kMaxLogBytes) {
        QFile::remove(file + QStringLiteral(".1"));
        QFile::rename(file, file + QStringLiteral(".1"));
    }
    QFile f(file);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write((get_time() + QStringLiteral(" [") + level + QStringLiteral("] ") + text + QLatin1Char('\n')).toUtf8());
}

void PrintLog::vlog(const QString &text)
{
    append(QStringLiteral("V"), text);
    emit qml_vlog(text);
}

void PrintLog::dlog(const QString &text)
{
    append(QStringLiteral("D"), text);
    emit qml_dlog(text);
}

void PrintLog::wlog(const QString &text)
{
    append(QStringLiteral("W"), text);
    emit qml_wlog(text);
}

void PrintLog::elog(const QString &text)
{
    append(QStringLiteral("E"), text);
    emit qml_elog(text);
}
