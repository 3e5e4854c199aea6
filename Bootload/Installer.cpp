#include "Installer.h"
#include "FileSync.h"
#include "UpdateFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <csignal>
#include <cstdio>

namespace {
const char *const kApplying = "applying";
const char *const kApplied = "applied";

// Stands in for a power cut at a named step: PRESSDECK_BOOTLOAD_CUT=<step> kills the
// process there, as hard as pulling the plug can from user space.
void cutPoint(const QByteArray &step)
{
    static const QByteArray cut = qgetenv("PRESSDECK_BOOTLOAD_CUT");
    if (!cut.isEmpty() && cut == step) {
        std::fflush(nullptr);
        ::kill(::getpid(), SIGKILL);
    }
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
{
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
        if (!FileSync::copyFile(it.filePath(), path(rel))) {
            *error = QStringLiteral("cannot restore %1").arg(rel);
            return false;
        }
    }
    const QByteArray added = FileSync::readFile(txn + QStringLiteral("/added"));
    for (const QByteArray &rel : added.split('\n')) {
        if (!rel.isEmpty() && UpdateFile::isInstallablePath(QString::fromUtf8(rel)))
            QFile::remove(path(QString::fromUtf8(rel)));
    }
    FileSync::syncDir(m_dir);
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
        *done << QStringLiteral("finished recording the update to version %1").arg(to);
        return true;
    }
    if (state == kApplying) {
        if (!restore(m_txn, &error)) {
            *done << QStringLiteral("rollback incomplete, tried again at the next start: %1").arg(error);
            return false;
        }
        removeTree(m_txn);
        FileSync::syncDir(m_state);
        *done << QStringLiteral("undid the change to version %1: version %2 restored").arg(to).arg(from);
        return true;
    }
    // Cut before anything was applied: the program files are untouched.
    removeTree(m_txn);
    FileSync::syncDir(m_state);
    *done << QStringLiteral("removed an unfinished update to version %1; the program was not changed").arg(to);
    return true;
}

bool Installer::install(const UpdateFile &update, QStringList *done, QString *error)
{
    if (QFileInfo::exists(m_txn)) {
        *error = QStringLiteral("an earlier update could not be cleared up");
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

    QByteArray added;
    for (const UpdateFile::Entry &e : update.entries()) {
        const QFileInfo current(path(e.path));
        if (current.isDir() || (current.exists() && !current.isFile()))
            return abandon(QStringLiteral("%1 is in the way (not a plain file)").arg(e.path));
        if (!current.exists())
            added += e.path.toUtf8() + '\n';
        else if (!FileSync::copyFile(current.filePath(), backup + QLatin1Char('/') + e.path))
            return abandon(QStringLiteral("cannot keep a copy of %1").arg(e.path));
    }
    if (!FileSync::writeFile(m_txn + QStringLiteral("/added"), added)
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

    if (!FileSync::writeFile(m_txn + QStringLiteral("/state"), kApplied)) {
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
