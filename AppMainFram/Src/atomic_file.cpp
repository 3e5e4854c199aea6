#include "atomic_file.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
void sync_path(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

QString AtomicFile::temp_path(const QString &target)
{
    const QFileInfo fi(target);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".new");
}

bool AtomicFile::replace(const QString &target, const std::function<bool(const QString &)> &write)
{
    const QFileInfo fi(target);
    const QString tmp = temp_path(target);
    QFile::remove(tmp);
    if (!write(tmp) || !QFileInfo(tmp).isFile()) {
        QFile::remove(tmp);
        return false;
    }
    sync_path(tmp, O_RDONLY);
    if (fi.exists())
        QFile::setPermissions(tmp, fi.permissions());
    // rename(2) swaps the name in one step; QFile::rename would refuse an existing target.
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(fi.absoluteFilePath()).constData()) != 0) {
        QFile::remove(tmp);
        return false;
    }
    // The new name itself reaches the disk with its folder.
    sync_path(fi.absolutePath(), O_RDONLY | O_DIRECTORY);
    return true;
}

bool AtomicFile::replace_with_copy(const QString &target, const QString &source)
{
    return replace(target, [&source](const QString &tmp) { return QFile::copy(source, tmp); });
}
