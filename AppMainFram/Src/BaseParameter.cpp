#include "BaseParameter.h"

#include "global_para.h"
#include "ini_file.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

// True when the file's general section has the line "key=value" with a value
// QSettings writes as it is (letters, digits, "_", ".", "-"). Read from the file
// itself: QSettings' cache of the file does not see a same-sized rewrite by other
// means within one tick of the file clock. Anything else counts as not there.
bool BaseParameter::holds_plain(const QString &fileName, const QString &key, const QString &value)
{
    static const QRegularExpression plainKey(QStringLiteral("^[A-Za-z0-9_]+$"));
    static const QRegularExpression plainValue(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    if (!plainKey.match(key).hasMatch() || !plainValue.match(value).hasMatch())
        return false;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray prefix = key.toLatin1() + '=';
    const QByteArray want = prefix + value.toLatin1();
    bool general = true;   // keys before any section are general ones
    bool holds = false;    // as the last line of the key says
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (line.startsWith('['))
            general = line == "[General]";
        else if (general && line.startsWith(prefix))
            holds = line == want;
    }
    return holds;
}

void BaseParameter::write_key(const QString &fileName, const QString &key, const QString &value,
                              const QString &group)
{
    if (fileName.isEmpty() || key.isEmpty())
        return;
    const QString k = GlobalPara::settings_key(key, group);
    // The file already says so: no rewrite, no wait for the disk (screens write
    // the same values again on every visit).
    if (k == key && holds_plain(fileName, key, value))
        return;
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSettings s(fileName, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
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
