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
//   needs-glibc=2.34          (optional: the oldest C library the binaries run on)
//   needs-qt=5.15.8           (optional: the oldest Qt they run on)
//   header-sha256=<hex of every header byte before this line>
//
// The payload is a run of files, each "<mode octal> <size> <path>\n" and its bytes.
// Paths are relative to the program folder and never reach into Config.
// A file over kMaxFileSize bytes or kMaxEntries files is refused unread.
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
    // Two loads with the same digest read the same bytes (the header checksum covers
    // the payload checksum).
    QByteArray digest() const { return m_digest; }
    QString needsGlibc() const { return m_needsGlibc; }
    QString needsQt() const { return m_needsQt; }
    // Why this panel cannot run the update, or empty when it can.
    QString unmetNeed(const QString &glibc, const QString &qt) const;
    const QVector<Entry> &entries() const { return m_entries; }

    // Copies one entry's bytes to an open file.
    bool extract(const Entry &e, const QString &destination, QString *error) const;

    // Packs every file below dir (but Config and the update state) into an update file.
    // The C library need is read from the binaries; the Qt need is given (the version built with).
    static bool make(const QString &dir, const QString &out, const QString &target,
                     const QString &version, const QString &needsQt, QString *error);

    // A payload path the installer may write: relative, no "..", not the configuration tree.
    static bool isInstallablePath(const QString &path);

    // True when version a is at least b, comparing dotted numbers ("2.34" >= "2.31.1").
    static bool atLeast(const QString &a, const QString &b);
    // A text taken from a refused file, fit for a report line.
    static QString shown(const QString &text);

    static constexpr const char *kMagic = "PRESSDECK-UPDATE 1";
    static constexpr qint64 kMaxFileSize = 256ll * 1024 * 1024;
    static constexpr int kMaxEntries = 10000;

private:
    bool fail(const QString &why);

    QString m_fileName;
    QString m_error;
    QString m_version;
    QByteArray m_digest;
    QString m_needsGlibc;
    QString m_needsQt;
    QVector<Entry> m_entries;
};
