#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

// The panel loses power without warning: what the installer relies on is forced to disk,
// and a file is replaced by renaming a finished copy over it.
namespace FileSync {

inline bool syncFile(QFile &f)
{
    return f.flush() && ::fsync(f.handle()) == 0;
}

inline void syncDir(const QString &dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Puts a finished file in place of path in one step, and records that step on disk.
inline bool replace(const QString &finished, const QString &path)
{
    if (::rename(QFile::encodeName(finished).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    syncDir(QFileInfo(path).absolutePath());
    return true;
}

// Writes data to path through a temporary file and a rename.
inline bool writeFile(const QString &path, const QByteArray &data)
{
    const QString tmp = path + QStringLiteral(".tmp");
    QFile f(tmp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size()
        || !syncFile(f)) {
        f.remove();
        return false;
    }
    f.close();
    return replace(tmp, path);
}

// Copies src to dst (through a temporary file and a rename), keeping the permissions.
inline bool copyFile(const QString &src, const QString &dst)
{
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QDir().mkpath(QFileInfo(dst).absolutePath());
    const QString tmp = dst + QStringLiteral(".tmp");
    QFile out(tmp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    char buf[65536];
    qint64 n;
    while ((n = in.read(buf, sizeof buf)) > 0) {
        if (out.write(buf, n) != n)
            return false;
    }
    if (n < 0 || !syncFile(out) || !out.setPermissions(in.permissions()))
        return false;
    out.close();
    return replace(tmp, dst);
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

} // namespace FileSync
