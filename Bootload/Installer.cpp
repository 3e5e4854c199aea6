#include "Installer.h"
#include "FileSync.h"
#include "Steps.h"
#include "UpdateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace {
const char *const kApplying = "applying";
const char *const kApplied = "applied";

void cutPoint(const QByteArray &step)
{
    Steps::reached(step);
}

bool removeTree(const QString &dir)
{
    return !QFileInfo::exists(dir) || QDir(dir).removeRecursively();
}
} // namespace

Installer::Installer(const QString &programDir)
    : m_dir(QDir::cleanPath(programDir))
    , m_state(m_dir + QStringLiteral("/.update"))
    , m_txn(m_state + QStringLiteral("/txn"))
    , m_previous(m_state + QStringLiteral("/previous"))
    , m_received(m_state + QStringLiteral("/incoming"))
{
}

QString Installer::linkOnPath(const QString &rel) const
{
    QString p = m_dir;
    for (int start = 0; start < rel.size();) {
        int end = rel.indexOf(QLatin1Char('/'), start);
        if (end < 0)
            end = rel.size();
        p += QLatin1Char('/') + rel.mid(start, end - start);
        const QFileInfo fi(p);
        if (fi.isSymLink())
            return rel.left(end);
        if (!fi.exists())
            break;
        start = end + 1;
    }
    return QString();
}

QString Installer::blockedBy(const UpdateFile &update) const
{
    // Nothing is written through a link: it could lead out of the program folder.
    for (const UpdateFile::Entry &e : update.entries()) {
        const QString link = linkOnPath(e.path);
        if (!link.isEmpty())
            return QStringLiteral("%1 in the program folder is a link").arg(UpdateFile::shown(link));
    }
    return QString();
}

bool Installer::receive(const QString &file, QString *copy, QString *error)
{
    if (!linkOnPath(QStringLiteral(".update")).isEmpty() || !QDir().mkpath(m_state)
        || !FileSync::copyFile(file, m_received)) {
        dropReceived();
        *error = QStringLiteral("cannot copy the update file to the panel");
        return false;
    }
    *copy = m_received;
    return true;
}

void Installer::dropReceived()
{
    QFile::remove(m_received);
    QFile::remove(m_received + QStringLiteral(".tmp"));
}

QString Installer::installedVersion() const
{
    const QByteArray v = FileSync::readFile(path(QStringLiteral("VERSION")));
    return v.isEmpty() ? QStringLiteral("unknown") : QString::fromUtf8(v);
}

bool Installer::restore(const QString &txn, QString *error)
{
    // Copies, not renames: a cut in here leaves the backup whole for the next try.
    const QString backup = txn + QStringLiteral("/backup");
    QDirIterator it(backup, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = QDir(backup).relativeFilePath(it.next());
        if (!linkOnPath(rel).isEmpty() || !FileSync::copyFile(it.filePath(), path(rel))) {
            *error = QStringLiteral("cannot restore %1").arg(rel);
            return false;
        }
    }
    const QByteArray added = FileSync::readFile(txn + QStringLiteral("/added"));
    for (const QByteArray &rel : added.split('\n')) {
        const QString r = QString::fromUtf8(rel);
        if (!r.isEmpty() && UpdateFile::isInstallablePath(r) && linkOnPath(r).isEmpty())
            QFile::remove(path(r));
    }
    // Folders the update made, deepest first; one the operator has put files in stays.
    QStringList dirs;
    for (const QByteArray &rel : FileSync::readFile(txn + QStringLiteral("/added-dirs")).split('\n')) {
        const QString r = QString::fromUtf8(rel);
        if (!r.isEmpty() && UpdateFile::isInstallablePath(r))
            dirs << r;
    }
    std::sort(dirs.begin(), dirs.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &r : qAsConst(dirs)) {
        if (linkOnPath(r).isEmpty())
            QDir(m_dir).rmdir(r);
    }
    // The version on trial is gone with it.
    QFile::remove(m_state + QStringLiteral("/trial"));
    FileSync::syncDir(m_dir);
    FileSync::syncDir(m_state);
    return true;
}

bool Installer::commit(QString *error)
{
    removeTree(m_txn + QStringLiteral("/new"));
    if (!removeTree(m_previous) || !QDir().rename(m_txn, m_previous)) {
        *error = QStringLiteral("cannot keep the previous version");
        return false;
    }
    FileSync::syncDir(m_state);
    return true;
}

bool Installer::recover(QStringList *done)
{
    if (!QFileInfo(m_txn).isDir())
        return true;
    const QByteArray state = FileSync::readFile(m_txn + QStringLiteral("/state"));
    const QString from = QString::fromUtf8(FileSync::readFile(m_txn + QStringLiteral("/from")));
    const QString to = QString::fromUtf8(FileSync::readFile(m_txn + QStringLiteral("/to")));
    QString error;
    if (state == kApplied) {
        if (!commit(&error)) {
            *done << error;
            return false;
        }
        *done << QStringLiteral("finished recording the update to version %1").arg(to.isEmpty() ? QStringLiteral("unknown") : to);
        return true;
    }
    if (state == kApplying) {
        if (!restore(m_txn, &error)) {
            *done << QStringLiteral("rollback incomplete, tried again at the next start: %1").arg(error);
            return false;
        }
        removeTree(m_txn);
        FileSync::syncDir(m_state);
        *done << QStringLiteral("undid the change to version %1: version %2 restored")
                     .arg(to.isEmpty() ? QStringLiteral("unknown") : to)
                     .arg(from.isEmpty() ? QStringLiteral("unknown") : from);
        return true;
    }
    // Cut before anything was applied: the program files are untouched.
    removeTree(m_txn);
    FileSync::syncDir(m_state);
    *done << (to.isEmpty() ? QStringLiteral("removed an unfinished update; the program was not changed")
                           : QStringLiteral("removed an unfinished update to version %1; the program was not changed").arg(to));
    return true;
}

bool Installer::install(const UpdateFile &update, QStringList *done, QString *error)
{
    if (QFileInfo::exists(m_txn)) {
        *error = QStringLiteral("an earlier update could not be cleared up");
        return false;
    }
    const QString blocked = blockedBy(update);
    if (!blocked.isEmpty()) {
        *error = blocked + QStringLiteral("; the program was not changed");
        return false;
    }
    const QString from = installedVersion();
    const QString staged = m_txn + QStringLiteral("/new");
    const QString backup = m_txn + QStringLiteral("/backup");
    auto abandon = [&](const QString &why) {
        removeTree(m_txn);
        *error = why + QStringLiteral("; the program was not changed");
        return false;
    };

    if (!QDir().mkpath(staged))
        return abandon(QStringLiteral("cannot create %1").arg(staged));
    FileSync::writeFile(m_txn + QStringLiteral("/to"), update.version().toUtf8());
    for (const UpdateFile::Entry &e : update.entries()) {
        if (!update.extract(e, staged + QLatin1Char('/') + e.path, error))
            return abandon(*error);
    }
    cutPoint("staged");

    // The Bootload running now works: it stays at hand for the session's recovery and
    // rollback, whatever the update does to the program folder's Bootload.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString kept = m_state + QStringLiteral("/recovery/Bootload");
    if (!self.isEmpty() && self != QFileInfo(kept).canonicalFilePath()
        && !FileSync::copyFile(self, kept))
        return abandon(QStringLiteral("cannot keep the recovery tool"));

    QByteArray added;
    QByteArray addedDirs;
    for (const UpdateFile::Entry &e : update.entries()) {
        // Folders that do not exist yet, deepest first, so that a rollback can take them away.
        QByteArray missing;
        for (QString d = QFileInfo(e.path).path(); d != QLatin1String("."); d = QFileInfo(d).path()) {
            const QByteArray line = d.toUtf8() + '\n';
            if (QFileInfo::exists(path(d)) || addedDirs.contains('\n' + line) || addedDirs.startsWith(line))
                break;
            missing += line;
        }
        addedDirs += missing;
        const QFileInfo current(path(e.path));
        if (current.isDir() || (current.exists() && !current.isFile()) || current.isSymLink())
            return abandon(QStringLiteral("%1 is in the way (not a plain file)").arg(e.path));
        if (!current.exists())
            added += e.path.toUtf8() + '\n';
        else if (!FileSync::copyFile(current.filePath(), backup + QLatin1Char('/') + e.path))
            return abandon(QStringLiteral("cannot keep a copy of %1").arg(e.path));
    }
    if (!FileSync::writeFile(m_txn + QStringLiteral("/added"), added)
        || !FileSync::writeFile(m_txn + QStringLiteral("/added-dirs"), addedDirs)
        || !FileSync::writeFile(m_txn + QStringLiteral("/from"), from.toUtf8()))
        return abandon(QStringLiteral("cannot record the update"));
    cutPoint("backed-up");

    // From here on a cut is rolled back at the next start.
    if (!FileSync::writeFile(m_txn + QStringLiteral("/state"), kApplying))
        return abandon(QStringLiteral("cannot record the update"));
    int n = 0;
    for (const UpdateFile::Entry &e : update.entries()) {
        const QString target = path(e.path);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!FileSync::replace(staged + QLatin1Char('/') + e.path, target)) {
            *error = QStringLiteral("cannot put %1 in place").arg(e.path);
            QString undoError;
            if (restore(m_txn, &undoError)) {
                removeTree(m_txn);
                *error += QStringLiteral("; version %1 restored").arg(from);
            } else {
                *error += QStringLiteral("; rollback incomplete (%1), tried again at the next start").arg(undoError);
            }
            return false;
        }
        cutPoint("applying-" + QByteArray::number(++n));
    }

    // On trial before it counts as applied: a cut between the two must not leave a
    // version that nobody watches.
    if (!FileSync::writeFile(m_state + QStringLiteral("/trial"), "version " + update.version().toUtf8() + '\n')
        || !FileSync::writeFile(m_txn + QStringLiteral("/state"), kApplied)) {
        *error = QStringLiteral("cannot record the update");
        return false;
    }
    cutPoint("applied");
    if (!commit(error))
        return false;
    *done << QStringLiteral("installed version %1 (%2 files); version %3 kept for rollback")
                 .arg(update.version()).arg(update.entries().size()).arg(from);
    return true;
}

bool Installer::rollback(QStringList *done, QString *error)
{
    if (!recover(done)) {
        *error = QStringLiteral("an interrupted update could not be cleared up");
        return false;
    }
    if (!QFileInfo(m_previous + QStringLiteral("/backup")).isDir()
        && !QFileInfo(m_previous + QStringLiteral("/added")).isFile()) {
        *error = QStringLiteral("no previous version is kept");
        return false;
    }
    // The kept transaction is reopened and undone by the same code as a cut-off one,
    // so a power cut during the rollback is finished at the next start.
    if (!FileSync::writeFile(m_previous + QStringLiteral("/state"), kApplying)
        || !QDir().rename(m_previous, m_txn)) {
        *error = QStringLiteral("cannot reopen the previous version");
        return false;
    }
    FileSync::syncDir(m_state);
    return recover(done);
}
