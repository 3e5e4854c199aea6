#include "BaseParameter.h"

#include "global_para.h"
#include "ini_file.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

BaseParameter::BaseParameter(const QString &fileName) : m_file(fileName) {}

void BaseParameter::set_para(const QString &key, const QString &value, const QString &group)
{
    write_key(m_file, key, value, group);
}

QString BaseParameter::try_get_para(const QString &key, const QString &defaultValue, const QString &group) const
{
    return read_key(m_file, key, defaultValue, group);
}

QString BaseParameter::path_file(const QString &path, const QString &folder, const QString &file)
{
    QString p = path;
    if (!folder.isEmpty())
        p += QLatin1Char('/') + folder;
    p += QLatin1Char('/') + file;
    return QDir::cleanPath(p);
}

void BaseParameter::set_path_fp_para(const QString &path, const QString &folder, const QString &file,
                                     const QString &key, const QString &value)
{
    write_key(path_file(path, folder, file), key, value);
}

QString BaseParameter::try_get_path_fp_para(const QString &path, const QString &folder, const QString &file,
                                            const QString &key, const QString &defaultValue)
{
    return read_key(path_file(path, folder, file), key, defaultValue);
}

void BaseParameter::write_key(const QString &fileName, const QString &key, const QString &value,
                              const QString &group)
{
    if (fileName.isEmpty() || key.isEmpty())
        return;
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSettings s(fileName, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    const QString k = GlobalPara::settings_key(key, group);
    // The file already says so: no rewrite, no wait for the disk (screens write
    // the same values again on every visit).
    if (s.status() == QSettings::NoError && s.contains(k) && GlobalPara::to_text(s.value(k)) == value)
        return;
    s.setValue(k, value);
    if (!IniFile::sync(s))
        qDebug() << "could not write" << key << "to" << fileName;
}

QString BaseParameter::read_key(const QString &fileName, const QString &key, const QString &defaultValue,
                                const QString &group)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return defaultValue;
    QSettings s(fileName, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    const QString k = GlobalPara::settings_key(key, group);
    if (!s.contains(k))
        return defaultValue;
    return GlobalPara::to_text(s.value(k));
}
