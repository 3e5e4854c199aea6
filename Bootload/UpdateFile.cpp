/*
 * Reads, checks and writes the panel's software-update file, which is a checksummed text header
 * followed by a payload of file records. load verifies the file in order: the magic line, the
 * header checksum, the target and version, the payload size and checksum, and then every record.
 * Only after all of these pass does it keep the entries and the digest. extract then copies one
 * entry's byte range from the same file, using the offset that load recorded. make builds the same
 * layout from a folder, so a file it writes passes load for the same target.
 */
#include "UpdateFile.h"
#include "FileSync.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <cctype>

#include <sys/stat.h>

namespace {
// The magic line is i = 0, so up to 32 further lines, including the blank line that ends the
// header, are read before the file is refused.
constexpr int kMaxHeaderLines = 32;
// A longer line comes back from readLine without its '\n' and is refused as damaged.
constexpr int kMaxLineLength = 4096;
constexpr int kMaxNameLength = 255;   // bytes of one path component, as the file system allows

// An update that lacks the program is not a whole update.
const QString kProgram = QStringLiteral("PressDeck");
}

// Clearing the entries means a failed load leaves no records that extract could be handed.
bool UpdateFile::fail(const QString &why)
{
    m_error = why;
    m_entries.clear();
    return false;
}

// Trims to 80 characters and replaces control characters with '?'. A 100-character name comes back
// as its first 80 characters plus "...".
QString UpdateFile::shown(const QString &text)
{
    QString s = text.left(80);
    for (QChar &c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::ReplacementCharacter)
            c = QLatin1Char('?');
    }
    return text.size() > s.size() ? s + QStringLiteral("...") : s;
}

// Missing parts count as 0, so "2.34" is at least "2.34.0" and the two are equal. The first
// differing part decides: "2.34" against "2.31.1" compares 34 with 31 and returns true. A part
// that is not a number also reads as 0.
bool UpdateFile::atLeast(const QString &a, const QString &b)
{
    const QVector<QStringRef> x = a.splitRef(QLatin1Char('.'));
    const QVector<QStringRef> y = b.splitRef(QLatin1Char('.'));
    for (int i = 0; i < qMax(x.size(), y.size()); ++i) {
        const int p = i < x.size() ? x.at(i).toInt() : 0;
        const int q = i < y.size() ? y.at(i).toInt() : 0;
        if (p != q)
            return p > q;
    }
    return true;
}

// An empty need is never checked. A failed C library check is reported before a Qt check, so only
// the first unmet need is named.
QString UpdateFile::unmetNeed(const QString &glibc, const QString &qt) const
{
    if (!m_needsGlibc.isEmpty() && !atLeast(glibc, m_needsGlibc))
        return QStringLiteral("the update needs C library %1, this panel has %2").arg(m_needsGlibc).arg(glibc);
    if (!m_needsQt.isEmpty() && !atLeast(qt, m_needsQt))
        return QStringLiteral("the update needs Qt %1, this panel has %2").arg(m_needsQt).arg(qt);
    return QString();
}

bool UpdateFile::isInstallablePath(const QString &path)
{
    // Absolute paths and backslashes are refused before the path is split, so no component can
    // climb out through another separator.
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
        return false;
    for (const QChar c : path) {
        // Control characters make a name that reports and shells cannot show faithfully.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::ReplacementCharacter)
            return false;
    }
    QString first;
    // Walks one '/'-separated component at a time. For "a/b" the parts are "a" (start 0) and "b"
    // (start 2), and the loop ends at start 4. A trailing or doubled slash yields an empty part
    // and is refused.
    for (int start = 0; start <= path.size();) {
        int end = path.indexOf(QLatin1Char('/'), start);
        if (end < 0)
            end = path.size();
        const QString part = path.mid(start, end - start);
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")
            || part.toUtf8().size() > kMaxNameLength)
            return false;
        if (start == 0)
            first = part;
        start = end + 1;
    }
    // The configuration tree belongs to the operator; the update state to the installer.
    return first != QLatin1String("Config") && first != QLatin1String(".update");
}

// Every field is reset first, so a refused load never keeps values from an earlier successful one.
bool UpdateFile::load(const QString &fileName, const QString &target)
{
    m_fileName = fileName;
    m_error.clear();
    m_version.clear();
    m_digest.clear();
    m_needsGlibc.clear();
    m_needsQt.clear();
    m_entries.clear();

    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot open the file: %1").arg(f.errorString()));
    if (f.size() > kMaxFileSize)
        return fail(QStringLiteral("the file is too large (%1 bytes, at most %2)").arg(f.size()).arg(kMaxFileSize));

    QCryptographicHash headerHash(QCryptographicHash::Sha256);
    QMap<QString, QString> fields;
    QByteArray headerSha;
    // Each raw line, newline included, goes into headerHash except the header-sha256 line itself.
    // This matches what make hashed, from the magic line up to that field.
    for (int i = 0;; ++i) {
        if (i > kMaxHeaderLines)
            return fail(QStringLiteral("not an update file (header too long)"));
        const QByteArray raw = f.readLine(kMaxLineLength);
        if (raw.isEmpty() || !raw.endsWith('\n'))
            return fail(i == 0 ? QStringLiteral("not an update file")
                               : QStringLiteral("the file is incomplete (header cut short)"));
        // The line without its '\n'. raw always ends in '\n' here, so nothing else is cut.
        const QByteArray line = raw.left(raw.size() - 1);
        if (i == 0) {
            if (line != kMagic)
                return fail(QStringLiteral("not an update file"));
            headerHash.addData(raw);
            continue;
        }
        // The blank line ends the header. f.pos() is then the first payload byte.
        if (line.isEmpty())
            break;
        const int eq = line.indexOf('=');
        if (eq <= 0)
            return fail(QStringLiteral("damaged header line: %1").arg(shown(QString::fromUtf8(line))));
        const QString key = QString::fromUtf8(line.left(eq));
        if (key == QLatin1String("header-sha256")) {
            headerSha = line.mid(eq + 1);
            continue;
        }
        // header-sha256 must be the last field, because anything after it would be outside the
        // checksum.
        if (!headerSha.isEmpty())
            return fail(QStringLiteral("damaged header: a field follows the header checksum"));
        headerHash.addData(raw);
        // A repeated key overwrites the earlier value, and the last one wins.
        fields.insert(key, QString::fromUtf8(line.mid(eq + 1)));
    }
    // toHex gives lowercase hex, so the stored checksum must be lowercase, as make writes it.
    if (headerSha.isEmpty() || headerHash.result().toHex() != headerSha)
        return fail(QStringLiteral("damaged header (checksum does not match)"));

    const QString fileTarget = fields.value(QStringLiteral("target"));
    if (fileTarget != target)
        return fail(QStringLiteral("the update is for \"%1\", this panel needs \"%2\"").arg(shown(fileTarget)).arg(target));
    m_version = fields.value(QStringLiteral("version"));
    // A version that is too long or holds control characters changes under shown() and is refused.
    if (m_version.isEmpty() || shown(m_version) != m_version)
        return fail(QStringLiteral("the update names no version"));
    static const QRegularExpression dotted(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    m_needsGlibc = fields.value(QStringLiteral("needs-glibc"));
    m_needsQt = fields.value(QStringLiteral("needs-qt"));
    // A need must be dotted digits such as "2.34", so atLeast never meets a part it would read as
    // 0.
    if ((!m_needsGlibc.isEmpty() && !dotted.match(m_needsGlibc).hasMatch())
        || (!m_needsQt.isEmpty() && !dotted.match(m_needsQt).hasMatch()))
        return fail(QStringLiteral("damaged header: a need is no version"));

    bool ok = false;
    const qint64 payloadSize = fields.value(QStringLiteral("payload-size")).toLongLong(&ok);
    if (!ok || payloadSize <= 0)
        return fail(QStringLiteral("damaged header: no payload size"));
    // payloadStart is where the blank line left the read position. The record walk returns here
    // after hashing.
    const qint64 payloadStart = f.pos();
    // Compared without adding: a size near the largest number must not wrap round.
    if (payloadSize != f.size() - payloadStart) {
        return fail(QStringLiteral("the file is incomplete or too long: %1 of %2 payload bytes")
                        .arg(f.size() - payloadStart).arg(payloadSize));
    }

    QCryptographicHash payloadHash(QCryptographicHash::Sha256);
    // addData reads the device to its end, which is why the walk below seeks back to payloadStart.
    if (!payloadHash.addData(&f))
        return fail(QStringLiteral("cannot read the file: %1").arg(f.errorString()));
    if (payloadHash.result().toHex() != fields.value(QStringLiteral("payload-sha256")).toLatin1())
        return fail(QStringLiteral("the file is damaged (payload checksum does not match)"));

    // The payload is intact; its records must still make sense before anything is trusted.
    f.seek(payloadStart);
    const qint64 payloadEnd = f.size();
    bool hasProgram = false;
    QSet<QString> seen;
    // Each record is a header line "<octal mode> <size> <path>\n" followed by size bytes. For "755
    // 12 PressDeck\n", the mode is 0755, the size is 12 and the bytes start at f.pos().
    while (f.pos() < payloadEnd) {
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
        // The mode is read in base 8. Any bit outside 0777, such as setuid, is refused by the next
        // check.
        e.mode = line.left(s1).toInt(&okMode, 8);
        e.size = line.mid(s1 + 1, s2 - s1 - 1).toLongLong(&okSize);
        e.path = QString::fromUtf8(line.mid(s2 + 1));
        if (!okMode || !okSize || e.size < 0 || (e.mode & ~0777))
            return fail(QStringLiteral("damaged file record for %1").arg(shown(e.path)));
        // A path whose bytes are not valid UTF-8 decodes to different text, so the round trip
        // catches it.
        if (e.path.toUtf8() != line.mid(s2 + 1))
            return fail(QStringLiteral("a file name is not valid text: %1").arg(shown(e.path)));
        if (!isInstallablePath(e.path))
            return fail(QStringLiteral("the update would write outside the program files or names a file "
                                       "the panel cannot hold: %1").arg(shown(e.path)));
        e.offset = f.pos();
        // The check uses subtraction, so a huge size cannot wrap around the end of the payload.
        if (e.size > payloadEnd - e.offset)
            return fail(QStringLiteral("damaged file record for %1").arg(shown(e.path)));
        if (seen.contains(e.path))
            return fail(QStringLiteral("the update holds %1 twice").arg(shown(e.path)));
        seen.insert(e.path);
        hasProgram = hasProgram || e.path == kProgram;
        m_entries.append(e);
        // Skips the entry's bytes to the next record. The loop ends exactly at payloadEnd, because
        // the size check above keeps every entry inside the payload.
        f.seek(e.offset + e.size);
    }
    if (!hasProgram)
        return fail(QStringLiteral("the update does not hold the program %1").arg(kProgram));
    // The header checksum also covers payload-sha256, so equal digests mean equal bytes
    // throughout.
    m_digest = headerSha;
    return true;
}

bool UpdateFile::extract(const Entry &e, const QString &destination, QString *error) const
{
    // A fresh QFile per call reopens the loaded file, so extract depends only on m_fileName and
    // the entry's offset.
    QFile in(m_fileName);
    QFile out(destination);
    // Creates the destination's parent folders, because nested payload paths may name folders that
    // do not exist yet.
    QDir().mkpath(QFileInfo(destination).absolutePath());
    if (!in.open(QIODevice::ReadOnly) || !in.seek(e.offset)
        || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot unpack %1").arg(e.path);
        return false;
    }
    // Copies in chunks of at most 64 KiB. A read that returns 0 or less before size bytes arrive
    // counts as failure.
    char buf[65536];
    for (qint64 left = e.size; left > 0;) {
        const qint64 n = in.read(buf, qMin<qint64>(left, sizeof buf));
        if (n <= 0 || out.write(buf, n) != n) {
            *error = QStringLiteral("cannot unpack %1: %2").arg(e.path).arg(out.errorString());
            return false;
        }
        left -= n;
    }
    // The data is synced to disk before the mode is set from the record.
    if (!FileSync::syncFile(out)
        || ::fchmod(out.handle(), static_cast<mode_t>(e.mode)) != 0) {
        *error = QStringLiteral("cannot write %1 to disk").arg(e.path);
        return false;
    }
    return true;
}

// The newest C library version any ELF file of the payload asks for ("GLIBC_2.34" in its
// version needs), or empty when none does.
static QString glibcNeed(const QByteArray &data)
{
    // Only files starting with the ELF magic are searched. A script or data file adds no need.
    if (!data.startsWith("\x7f" "ELF"))
        return QString();
    QString need;
    for (int at = data.indexOf("GLIBC_2."); at >= 0; at = data.indexOf("GLIBC_2.", at + 1)) {
        // at + 6 skips "GLIBC_", so the number starts at "2.". For "GLIBC_2.34" the digits and
        // dots read give "2.34".
        int end = at + 6;
        while (end < data.size() && (std::isdigit(static_cast<unsigned char>(data.at(end))) || data.at(end) == '.'))
            ++end;
        const QString v = QString::fromLatin1(data.mid(at + 6, end - at - 6));
        // Keeps the highest version found. An earlier "2.17" is replaced by a later "2.34".
        if (need.isEmpty() || !UpdateFile::atLeast(need, v))
            need = v;
    }
    return need;
}

bool UpdateFile::make(const QString &dir, const QString &out, const QString &target,
                      const QString &version, const QString &needsQt, QString *error)
{
    const QDir base(dir);
    QStringList paths;
    // Hidden files are included. isInstallablePath drops Config, .update and unsafe names, and
    // VERSION is skipped because make writes its own.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = base.relativeFilePath(it.next());
        if (isInstallablePath(rel) && rel != QLatin1String("VERSION"))
            paths << rel;
    }
    // Sorting fixes the record order, so the same folder always packs to the same payload.
    paths.sort();
    if (!paths.contains(kProgram)) {
        *error = QStringLiteral("%1 holds no program %2").arg(dir).arg(kProgram);
        return false;
    }

    QByteArray payload;
    QString needsGlibc;
    for (const QString &rel : qAsConst(paths)) {
        QFile f(base.filePath(rel));
        if (!f.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1").arg(f.fileName());
            return false;
        }
        const QByteArray data = f.readAll();
        const QString need = glibcNeed(data);
        // The update's C library need is the highest need of any of its binaries.
        if (!need.isEmpty() && (needsGlibc.isEmpty() || !atLeast(needsGlibc, need)))
            needsGlibc = need;
        // Only the owner-execute bit is carried over. A file records 0755 or 0644, never its exact
        // permissions.
        const int mode = (f.permissions() & QFileDevice::ExeOwner) ? 0755 : 0644;
        payload += QByteArray::number(mode, 8) + ' ' + QByteArray::number(data.size()) + ' '
                   + rel.toUtf8() + '\n' + data;
    }

    // The installed version travels with the files, so a rollback restores it too.
    const QByteArray versionText = version.toUtf8() + '\n';
    // VERSION is always the last record, with the version text and a newline.
    payload += "644 " + QByteArray::number(versionText.size()) + " VERSION\n" + versionText;

    QByteArray header = QByteArray(kMagic) + '\n';
    header += "target=" + target.toUtf8() + '\n';
    header += "version=" + version.toUtf8() + '\n';
    header += "payload-size=" + QByteArray::number(payload.size()) + '\n';
    header += "payload-sha256=" + QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex() + '\n';
    if (!needsGlibc.isEmpty())
        header += "needs-glibc=" + needsGlibc.toUtf8() + '\n';
    if (!needsQt.isEmpty())
        header += "needs-qt=" + needsQt.toUtf8() + '\n';
    // The header checksum is taken over every header line written so far, magic through needs-qt.
    // The extra "\n" after it is the blank line that ends the header.
    header += "header-sha256=" + QCryptographicHash::hash(header, QCryptographicHash::Sha256).toHex() + "\n\n";
    if (!FileSync::writeFile(out, header + payload)) {
        *error = QStringLiteral("cannot write %1").arg(out);
        return false;
    }
    return true;
}
