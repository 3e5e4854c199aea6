#include "ini_file.h"

#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTextCodec>

#include "split_text.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// Whether the holder named in a lock file (QLockFile writes its process id, then its
// program name) may still be running. A program other than the named one behind that
// id took the id over, as after a reboot; this process cannot be inside a write now.
bool holder_may_run(int fd)
{
    char buf[256] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0)
        return false;
    const QByteArray text(buf, int(n));
    const int eol = text.indexOf('\n');
    bool ok = false;
    const qint64 pid = text.left(eol).toLongLong(&ok);
    if (!ok || pid <= 0 || pid == qint64(::getpid()))
        return false;
    if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH)
        return false;
    // The kernel's name of the program (readable for every user's processes) keeps 15 characters.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    const QString program = comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : QString();
    const QByteArray second = eol < 0 ? QByteArray() : text.mid(eol + 1, text.indexOf('\n', eol + 1) - eol - 1);
    const QString named = QFileInfo(QString::fromUtf8(second)).fileName();
    return program.isEmpty() || named.isEmpty() || program.left(15) == named.left(15);
}

// Files that a write killed half-way leaves beside "X.ini": QSaveFile's copy
// "X.ini.AbC123", and the hidden copy ".X.ini.new" of a rename-over write
// (which has its own QSaveFile copy and lock files).
const QRegularExpression &lock_name()
{
    static const QRegularExpression re(QStringLiteral("\\.ini(\\.new)?\\.lock(\\.rmlock)?$"));
    return re;
}
const QRegularExpression &temp_name()
{
    static const QRegularExpression re(QStringLiteral("(^\\..+\\.ini\\.new|\\.ini(\\.new)?\\.[A-Za-z0-9]{6})$"));
    return re;
}
} // namespace

bool IniFile::remove_stale_lock(const QString &lockFile)
{
    const QByteArray name = QFile::encodeName(lockFile);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bool removed = false;
    // Held while deciding and removing, as Qt does, so a holder cannot take it meanwhile.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && !holder_may_run(fd))
        removed = ::unlink(name.constData()) == 0;
    ::close(fd);
    if (removed)
        qDebug() << "removed a lock file no running process holds:" << lockFile;
    return removed;
}

void IniFile::release_stale_locks(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    remove_stale_lock(fileName + QStringLiteral(".lock.rmlock"));
    remove_stale_lock(fileName + QStringLiteral(".lock"));
}

bool IniFile::sync(QSettings &settings)
{
    release_stale_locks(settings.fileName());
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QStringList IniFile::remove_leftovers(const QString &dir, bool recursive)
{
    QStringList removed;
    if (dir.isEmpty())
        return removed;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    QStringList temps;
    while (it.hasNext()) {
        const QString f = it.next();
        if (lock_name().match(it.fileName()).hasMatch()) {
            if (remove_stale_lock(f))
                removed << f;
        } else if (temp_name().match(it.fileName()).hasMatch()) {
            temps << f;
        }
    }
    // After the locks: a copy whose writer still holds its lock is still being written.
    for (const QString &f : qAsConst(temps)) {
        const QString writer = f.endsWith(QLatin1String(".new")) ? f : f.left(f.length() - 7);
        if (QFile::exists(writer + QStringLiteral(".lock")))
            continue;
        qDebug() << "removing an interrupted write:" << f;
        if (QFile::remove(f))
            removed << f;
    }
    return removed;
}

bool IniFile::read_plain(const QByteArray &bytes, QList<PlainEntry> *entries)
{
    QTextCodec::ConverterState state;
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0)
        return false;
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    QString section;
    for (QString line : split_text(text, QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        for (const QChar c : line) {
            if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                return false;
        }
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')))
                return false;
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return false;
        entries->append({section, line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
    return true;
}
