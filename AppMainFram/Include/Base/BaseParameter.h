#pragma once

#include <QObject>
#include <QString>

// Key/value texts in one INI file (UTF-8). Every write goes to disk at once
// through QSettings' atomic replace, so a power cut leaves the old file or the
// new one, never half of one. A corrupt file reads as missing keys.
class BaseParameter
{
public:
    explicit BaseParameter(const QString &fileName = QString());

    void set_file(const QString &fileName) { m_file = fileName; }
    QString file() const { return m_file; }

    void set_para(const QString &key, const QString &value, const QString &group = QStringLiteral("General"));
    QString try_get_para(const QString &key, const QString &defaultValue, const QString &group = QStringLiteral("General")) const;

    // One key of the file path/folder/file.
    static QString path_file(const QString &path, const QString &folder, const QString &file);
    static void set_path_fp_para(const QString &path, const QString &folder, const QString &file,
                                 const QString &key, const QString &value);
    static QString try_get_path_fp_para(const QString &path, const QString &folder, const QString &file,
                                        const QString &key, const QString &defaultValue);

    // The file has key=value in its general section, value written as it is.
    static bool holds_plain(const QString &fileName, const QString &key, const QString &value);
    static void write_key(const QString &fileName, const QString &key, const QString &value,
                          const QString &group = QStringLiteral("General"));
    static QString read_key(const QString &fileName, const QString &key, const QString &defaultValue,
                            const QString &group = QStringLiteral("General"));

private:
    QString m_file;
};
