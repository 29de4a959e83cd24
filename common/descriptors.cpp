#include "descriptors.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Async-signal-safe: runs in the child between fork and exec as well.
void cloexecFrom3()
{
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    // Kernels before 5.11: each descriptor up to the limit.
    struct rlimit lim;
    const long max = ::getrlimit(RLIMIT_NOFILE, &lim) == 0 && lim.rlim_cur != RLIM_INFINITY
                         ? long(lim.rlim_cur) : 65536L;
    for (int fd = 3; fd < max; ++fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

} // namespace

namespace Descriptors {

void markCloseOnExec()
{
    cloexecFrom3();
}

void startWithStandardOnly(QProcess &process)
{
    // QProcess's own pipe that reports a failed exec is close-on-exec already: it keeps working.
    process.setChildProcessModifier([] { cloexecFrom3(); });
}

QList<quint64> openSockets(qint64 pid)
{
    const QString dir = QStringLiteral("/proc/%1/fd").arg(pid);
    QList<quint64> inodes;
    const QStringList entries = QDir(dir).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        bool ok = false;
        if (name.toInt(&ok) <= 2 || !ok)
            continue;
        char target[64];
        const ssize_t n = ::readlink(QFile::encodeName(dir + QLatin1Char('/') + name).constData(), target, sizeof target);
        const QByteArray link(target, n > 0 ? int(n) : 0);
        if (link.startsWith("socket:[") && link.endsWith(']'))
            inodes << link.mid(8, link.size() - 9).toULongLong();
    }
    return inodes;
}

} // namespace Descriptors
