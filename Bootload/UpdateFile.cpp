#include "UpdateFile.h"
#include "FileSync.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <sys/stat.h>

namespace {
constexpr int kMaxHeaderLines = 32;
constexpr int kMaxLineLength = 4096;
constexpr int kMaxEntries = 10000;

// An update that lacks the program is not a whole update.
const QString kProgram = QStringLiteral("PressDeck");
}

bool UpdateFile::fail(const QString &why)
{
    m_error = why;
    m_entries.clear();
    return false;
}

bool UpdateFile::isInstallablePath(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\'))
        || path.contains(QLatin1Char('\n')) || path.contains(QChar(0)))
        return false;
    QString first;
    for (int start = 0; start <= path.size();) {
        int end = path.indexOf(QLatin1Char('/'), start);
        if (end < 0)
            end = path.size();
        const QString part = path.mid(start, end - start);
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
        if (start == 0)
            first = part;
        start = end + 1;
    }
    // The configuration tree belongs to the operator; the update state to the installer.
    return first != QLatin1String("Config") && first != QLatin1String(".update");
}

bool UpdateFile::load(const QString &fileName, const QString &target)
{
    m_fileName = fileName;
    m_error.clear();
    m_version.clear();
    m_entries.clear();

    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot open the file: %1").arg(f.errorString()));

    QCryptographicHash headerHash(QCryptographicHash::Sha256);
    QMap<QString, QString> fields;
    QByteArray headerSha;
    for (int i = 0;; ++i) {
        if (i > kMaxHeaderLines)
            return fail(QStringLiteral("not an update file (header too long)"));
        const QByteArray raw = f.readLine(kMaxLineLength);
        if (raw.isEmpty() || !raw.endsWith('\n'))
            return fail(i == 0 ? QStringLiteral("not an update file")
                               : QStringLiteral("the file is incomplete (header cut short)"));
        const QByteArray line = raw.left(raw.size() - 1);
        if (i == 0) {
            if (line != kMagic)
                return fail(QStringLiteral("not an update file"));
            headerHash.addData(raw);
            continue;
        }
        if (line.isEmpty())
            break;
        const int eq = line.indexOf('=');
        if (eq <= 0)
            return fail(QStringLiteral("damaged header line: %1").arg(QString::fromUtf8(line)));
        const QString key = QString::fromUtf8(line.left(eq));
        if (key == QLatin1String("header-sha256")) {
            headerSha = line.mid(eq + 1);
            continue;
        }
        if (!headerSha.isEmpty())
            return fail(QStringLiteral("damaged header: a field follows the header checksum"));
        headerHash.addData(raw);
        fields.insert(key, QString::fromUtf8(line.mid(eq + 1)));
    }
    if (headerSha.isEmpty() || headerHash.result().toHex() != headerSha)
        return fail(QStringLiteral("damaged header (checksum does not match)"));

    const QString fileTarget = fields.value(QStringLiteral("target"));
    if (fileTarget != target)
        return fail(QStringLiteral("the update is for \"%1\", this panel needs \"%2\"").arg(fileTarget).arg(target));
    m_version = fields.value(QStringLiteral("version"));
    if (m_version.isEmpty())
        return fail(QStringLiteral("the update names no version"));

    bool ok = false;
    const qint64 payloadSize = fields.value(QStringLiteral("payload-size")).toLongLong(&ok);
    if (!ok || payloadSize <= 0)
        return fail(QStringLiteral("damaged header: no payload size"));
    const qint64 payloadStart = f.pos();
    if (f.size() != payloadStart + payloadSize) {
        return fail(QStringLiteral("the file is incomplete or too long: %1 of %2 payload bytes")
                        .arg(f.size() - payloadStart).arg(payloadSize));
    }

    QCryptographicHash payloadHash(QCryptographicHash::Sha256);
    if (!payloadHash.addData(&f))
        return fail(QStringLiteral("cannot read the file: %1").arg(f.errorString()));
    if (payloadHash.result().toHex() != fields.value(QStringLiteral("payload-sha256")).toLatin1())
        return fail(QStringLiteral("the file is damaged (payload checksum does not match)"));

    // The payload is intact; its records must still make sense before anything is trusted.
    f.seek(payloadStart);
    bool hasProgram = false;
    while (f.pos() < payloadStart + payloadSize) {
        if (m_entries.size() >= kMaxEntries)
            return fail(QStringLiteral("too many files in the update"));
        const QByteArray raw = f.readLine(kMaxLineLength);
        if (!raw.endsWith('\n'))
            return fail(QStringLiteral("damaged file record"));
        const QByteArray line = raw.left(raw.size() - 1);
        const int s1 = line.indexOf(' ');
        const int s2 = s1 < 0 ? -1 : line.indexOf(' ', s1 + 1);
        if (s2 < 0)
            return fail(QStringLiteral("damaged file record"));
        Entry e;
        bool okMode = false, okSize = false;
        e.mode = line.left(s1).toInt(&okMode, 8);
        e.size = line.mid(s1 + 1, s2 - s1 - 1).toLongLong(&okSize);
        e.path = QString::fromUtf8(line.mid(s2 + 1));
        if (!okMode || !okSize || e.size < 0 || (e.mode & ~0777))
            return fail(QStringLiteral("damaged file record for %1").arg(e.path));
        if (!isInstallablePath(e.path))
            return fail(QStringLiteral("the update would write outside the program files: %1").arg(e.path));
        e.offset = f.pos();
        if (e.offset + e.size > payloadStart + payloadSize)
            return fail(QStringLiteral("damaged file record for %1").arg(e.path));
        for (const Entry &other : qAsConst(m_entries)) {
            if (other.path == e.path)
                return fail(QStringLiteral("the update holds %1 twice").arg(e.path));
        }
        hasProgram = hasProgram || e.path == kProgram;
        m_entries.append(e);
        f.seek(e.offset + e.size);
    }
    if (!hasProgram)
        return fail(QStringLiteral("the update does not hold the program %1").arg(kProgram));
    return true;
}

bool UpdateFile::extract(const Entry &e, const QString &destination, QString *error) const
{
    QFile in(m_fileName);
    QFile out(destination);
    QDir().mkpath(QFileInfo(destination).absolutePath());
    if (!in.open(QIODevice::ReadOnly) || !in.seek(e.offset)
        || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot unpack %1").arg(e.path);
        return false;
    }
    char buf[65536];
    for (qint64 left = e.size; left > 0;) {
        const qint64 n = in.read(buf, qMin<qint64>(left, sizeof buf));
        if (n <= 0 || out.write(buf, n) != n) {
            *error = QStringLiteral("cannot unpack %1: %2").arg(e.path).arg(out.errorString());
            return false;
        }
        left -= n;
    }
    if (!FileSync::syncFile(out)
        || ::fchmod(out.handle(), static_cast<mode_t>(e.mode)) != 0) {
        *error = QStringLiteral("cannot write %1 to disk").arg(e.path);
        return false;
    }
    return true;
}

bool UpdateFile::make(const QString &dir, const QString &out, const QString &target,
                      const QString &version, QString *error)
{
    const QDir base(dir);
    QStringList paths;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = base.relativeFilePath(it.next());
        if (isInstallablePath(rel) && rel != QLatin1String("VERSION"))
            paths << rel;
    }
    paths.sort();
    if (!paths.contains(kProgram)) {
        *error = QStringLiteral("%1 holds no program %2").arg(dir).arg(kProgram);
        return false;
    }

    QByteArray payload;
    for (const QString &rel : qAsConst(paths)) {
        QFile f(base.filePath(rel));
        if (!f.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1").arg(f.fileName());
            return false;
        }
        const QByteArray data = f.readAll();
        const int mode = (f.permissions() & QFileDevice::ExeOwner) ? 0755 : 0644;
        payload += QByteArray::number(mode, 8) + ' ' + QByteArray::number(data.size()) + ' '
                   + rel.toUtf8() + '\n' + data;
    }

    // The installed version travels with the files, so a rollback restores it too.
    const QByteArray versionText = version.toUtf8() + '\n';
    payload += "644 " + QByteArray::number(versionText.size()) + " VERSION\n" + versionText;

    QByteArray header = QByteArray(kMagic) + '\n';
    header += "target=" + target.toUtf8() + '\n';
    header += "version=" + version.toUtf8() + '\n';
    header += "payload-size=" + QByteArray::number(payload.size()) + '\n';
    header += "payload-sha256=" + QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex() + '\n';
    header += "header-sha256=" + QCryptographicHash::hash(header, QCryptographicHash::Sha256).toHex() + "\n\n";
    if (!FileSync::writeFile(out, header + payload)) {
        *error = QStringLiteral("cannot write %1").arg(out);
        return false;
    }
    return true;
}
