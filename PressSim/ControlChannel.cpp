#include "ControlChannel.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// sun_path holds 108 bytes; a deeper root is reached through a directory
// descriptor so the address stays short.
struct Address {
    sockaddr_un addr;
    int dirFd = -1;
    bool ok = false;

    explicit Address(const QString &path)
    {
        std::memset(&addr, 0, sizeof addr);
        addr.sun_family = AF_UNIX;
        QByteArray p = QFile::encodeName(path);
        if (p.size() >= int(sizeof addr.sun_path)) {
            const int slash = p.lastIndexOf('/');
            const QByteArray dir = slash > 0 ? p.left(slash) : QByteArray("/");
            dirFd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dirFd < 0)
                return;
            p = "/proc/self/fd/" + QByteArray::number(dirFd) + p.mid(slash);
            if (p.size() >= int(sizeof addr.sun_path))
                return;
        }
        std::memcpy(addr.sun_path, p.constData(), size_t(p.size()));
        ok = true;
    }
    ~Address()
    {
        if (dirFd >= 0)
            ::close(dirFd);
    }
    Address(const Address &) = delete;
    Address &operator=(const Address &) = delete;
    const sockaddr *sa() const { return reinterpret_cast<const sockaddr *>(&addr); }
};

QString errnoText(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

}

namespace ControlChannel {

QString socketPath(const QString &root)
{
    return root + QStringLiteral("/presssim.ctl");
}

int connectTo(const QString &path, QString *error)
{
    Address a(path);
    if (!a.ok) {
        *error = QStringLiteral("socket path too long: ") + path;
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = errnoText("socket");
        return -1;
    }
    if (::connect(fd, a.sa(), sizeof a.addr) != 0) {
        *error = errnoText("connect");
        ::close(fd);
        return -1;
    }
    return fd;
}

int listenAt(const QString &path, QString *error)
{
    Address a(path);
    if (!a.ok) {
        *error = QStringLiteral("socket path too long: ") + path;
        return -1;
    }
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
        QString ignored;
        const int probe = connectTo(path, &ignored);
        if (probe >= 0) {
            ::close(probe);
            *error = QStringLiteral("another simulator is running on ") + path;
            return -1;
        }
        if (!S_ISSOCK(st.st_mode)) {
            *error = QStringLiteral("not a socket: ") + path;
            return -1;
        }
        ::unlink(QFile::encodeName(path).constData());
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = errnoText("socket");
        return -1;
    }
    if (::bind(fd, a.sa(), sizeof a.addr) != 0 || ::listen(fd, 8) != 0) {
        *error = errnoText("bind");
        ::close(fd);
        return -1;
    }
    return fd;
}

bool send(const QString &root, const QString &command, QByteArray *reply, QString *error, int timeoutMs)
{
    const int fd = connectTo(socketPath(root), error);
    if (fd < 0)
        return false;
    QByteArray out = command.toUtf8();
    out.replace('\n', ' ');
    out += '\n';
    const char *p = out.constData();
    qint64 left = out.size();
    for (int round = 0; round < 1000 && left > 0; ++round) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = errnoText("write");
            ::close(fd);
            return false;
        }
        p += n;
        left -= n;
    }
    if (left > 0) {
        *error = QStringLiteral("command not delivered");
        ::close(fd);
        return false;
    }
    ::shutdown(fd, SHUT_WR);

    QElapsedTimer t;
    t.start();
    char buf[4096];
    for (;;) {
        const qint64 rest = timeoutMs - t.elapsed();
        if (rest <= 0) {
            *error = QStringLiteral("no answer within %1 ms").arg(timeoutMs);
            ::close(fd);
            return false;
        }
        pollfd pfd{fd, POLLIN, 0};
        const int r = ::poll(&pfd, 1, int(rest));
        if (r == 0 || (r < 0 && errno == EINTR))
            continue;
        if (r < 0) {
            *error = errnoText("poll");
            ::close(fd);
            return false;
        }
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = errnoText("read");
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        reply->append(buf, int(n));
        if (reply->size() > 1 << 20)
            break;
    }
    ::close(fd);
    return true;
}

}
