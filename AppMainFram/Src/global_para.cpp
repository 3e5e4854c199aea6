#include "global_para.h"

#include "ini_file.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QThread>
#include <QSettings>
#include <QTextCodec>
#include <QTimer>

GlobalPara *GlobalPara::get_instance()
{
    static GlobalPara *instance = new GlobalPara();
    return instance;
}

GlobalPara::GlobalPara(QObject *parent) : QObject(parent)
{
    m_flush = new QTimer(this);
    m_flush->setSingleShot(true);
    m_flush->setInterval(300);
    connect(m_flush, &QTimer::timeout, this, &GlobalPara::save);
}

GlobalPara::~GlobalPara()
{
    save();
    delete m_settings;
}

void GlobalPara::set_para_path(const QString &path)
{
    m_path = path;
}

QString GlobalPara::file_name() const
{
    return QDir(m_path).filePath(QStringLiteral("GlobalPara.ini"));
}

void GlobalPara::init_parameters(const QString &path)
{
    if (!path.isEmpty())
        m_path = path;
    if (m_settings) {
        IniFile::sync(*m_settings);
        delete m_settings;
    }
    QDir().mkpath(m_path);
    // Before anything here is opened: what a write killed half-way left behind
    // (this store and the modules' local stores).
    IniFile::remove_leftovers(m_path, false);
    m_settings = new QSettings(file_name(), QSettings::IniFormat);
    m_settings->setIniCodec("UTF-8");
    if (m_settings->status() != QSettings::NoError)
        qDebug() << "global store unreadable, starting with defaults:" << file_name();
}

void GlobalPara::set_flush_delay(int ms)
{
    m_flush->setInterval(ms);
}

QString GlobalPara::settings_key(const QString &key, const QString &group)
{
    if (group.isEmpty() || group == QLatin1String("General"))
        return key;
    return group + QLatin1Char('/') + key;
}

QString GlobalPara::to_text(const QVariant &v)
{
    // A hand-edited value with bare commas reads back as a list.
    if (v.type() == QVariant::StringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

void GlobalPara::set_para(const QString &key, const QString &value, const QString &group)
{
    if (!m_settings)
        init_parameters();
    const QString k = settings_key(key, group);
    // Screens store the same values again on every visit; only a change is saved.
    if (m_settings->contains(k) && to_text(m_settings->value(k)) == value)
        return;
    m_settings->setValue(k, value);
    schedule_save();
    if (group == QLatin1String("General"))
        emit para_changed(key, value);
}

QString GlobalPara::get_para(const QString &key, const QString &group)
{
    return try_get_para(key, QString(), group);
}

QString GlobalPara::try_get_para(const QString &key, const QString &defaultValue, const QString &group)
{
    if (!m_settings)
        init_parameters();
    const QString k = settings_key(key, group);
    if (!m_settings->contains(k))
        return defaultValue;
    return to_text(m_settings->value(k));
}

bool GlobalPara::contains(const QString &key, const QString &group)
{
    if (!m_settings)
        init_parameters();
    return m_settings->contains(settings_key(key, group));
}

void GlobalPara::schedule_save()
{
    // Coalesce bursts, but never let the first change of a burst wait longer than the delay.
    if (QCoreApplication::instance() && !m_flush->isActive())
        m_flush->start();
    else if (!QCoreApplication::instance())
        save();
}

bool GlobalPara::save_pending() const
{
    return m_flush && m_flush->isActive();
}

void GlobalPara::save()
{
    m_flush->stop();
    if (m_settings)
        IniFile::sync(*m_settings);
}

void GlobalPara::msleep(int ms)
{
    // A plain sleep. Screens and modules never wait this way on the GUI thread:
    // their pauses are timers, so nothing runs inside a handler meanwhile.
    if (ms > 0)
        QThread::msleep(unsigned(ms));
}
