#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The software-update file: a text header, a blank line, then the payload.
//
//   PRESSDECK-UPDATE 1
//   target=PressDeck-armhf
//   version=1.0.1
//   payload-size=<bytes>
//   payload-sha256=<hex>
//   header-sha256=<hex of every header byte before this line>
//
// The payload is a run of files, each "<mode octal> <size> <path>\n" and its bytes.
// Paths are relative to the program folder and never reach into Config.
class UpdateFile
{
public:
    struct Entry {
        QString path;
        int mode = 0644;
        qint64 offset = 0;   // of the file's bytes in the update file
        qint64 size = 0;
    };

    // Reads and checks the whole file; false with a reason when it is not a complete,
    // intact update for this target. Nothing is written.
    bool load(const QString &fileName, const QString &target);

    QString error() const { return m_error; }
    QString fileName() const { return m_fileName; }
    QString version() const { return m_version; }
    const QVector<Entry> &entries() const { return m_entries; }

    // Copies one entry's bytes to an open file.
    bool extract(const Entry &e, const QString &destination, QString *error) const;

    // Packs every file below dir (but Config and the update state) into an update file.
    static bool make(const QString &dir, const QString &out, const QString &target,
                     const QString &version, QString *error);

    // A payload path the installer may write: relative, no "..", not the configuration tree.
    static bool isInstallablePath(const QString &path);

    static constexpr const char *kMagic = "PRESSDECK-UPDATE 1";

private:
    bool fail(const QString &why);

    QString m_fileName;
    QString m_error;
    QString m_version;
    QVector<Entry> m_entries;
};
