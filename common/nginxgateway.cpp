/*
 * Controls an nginx master through its command line and through signals. The object keeps no
 * process state: each query reads the pid file again, so separate programs can control the same
 * prefix. start() tests the configuration, then signals a live master or launches a new one and
 * polls for it; restart() chains stop(), waitStopped() and start(). The static functions do not
 * depend on a prefix: they prepare the workers' account and adapt the configuration text to its
 * absence.
 */
#include "nginxgateway.h"

#include "descriptors.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

// cleanPath drops a trailing slash, so the paths appended later get a single separator.
NginxGateway::NginxGateway(const QString &prefix, const QString &program)
    : m_prefix(QDir::cleanPath(prefix)), m_program(program)
{
    if (m_program.isEmpty()) {
        m_program = QStandardPaths::findExecutable(QStringLiteral("nginx"));
        if (m_program.isEmpty())
            m_program = QStringLiteral("/usr/sbin/nginx");
    }
}

QString NginxGateway::pidFile() const
{
    return m_prefix + QStringLiteral("/logs/nginx.pid");
}

// The relative paths resolve against the folder given by -p, and the pid directive must name the
// same file as pidFile(), or masterPid() would find nothing.
QStringList NginxGateway::arguments(const QStringList &extra) const
{
    // "-e" keeps the start-up error log inside the prefix (not the system's log folder).
    QStringList args{QStringLiteral("-p"), m_prefix + QLatin1Char('/'), QStringLiteral("-e"),
                     QStringLiteral("logs/error.log"), QStringLiteral("-c"), QStringLiteral("conf/nginx.conf"),
                     QStringLiteral("-g"), QStringLiteral("pid logs/nginx.pid;")};
    return args + extra;
}

bool NginxGateway::isInstalled() const
{
    const QFileInfo exe(m_program);
    return exe.isFile() && exe.isExecutable() && QFileInfo(m_prefix + QStringLiteral("/conf/nginx.conf")).isFile();
}

qint64 NginxGateway::masterPid() const
{
    QFile f(pidFile());
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qint64 pid = f.readAll().trimmed().toLongLong(&ok);
    // Signal 0 delivers nothing and only checks that the process exists and may be signalled;
    // without that permission the result is 0 as well.
    if (!ok || pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return 0;
    // A stale pid file may name a process that is no gateway any more, or another nginx.
    QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmd.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = cmd.readAll();
    return line.contains("nginx") && line.contains(QFile::encodeName(m_prefix)) ? pid : 0;
}

bool NginxGateway::testConfig(QString *error) const
{
    // Needed even for a test: nginx opens its log files then and does not create missing folders.
    QDir().mkpath(m_prefix + QStringLiteral("/logs"));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(m_prefix);
    Descriptors::startWithStandardOnly(p);
    p.start(m_program, arguments({QStringLiteral("-t"), QStringLiteral("-q")}));
    const bool finished = p.waitForStarted(10000) && p.waitForFinished(30000);
    const bool ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!ok && error) {
        // The merged channels hold what nginx wrote to stderr; errorString() serves when there was
        // no output, as when the program could not be started.
        const QString out = QString::fromLocal8Bit(p.readAll()).trimmed();
        *error = out.isEmpty() ? p.errorString() : out;
    }
    if (!finished)
        p.kill();
    return ok;
}

NginxGateway::Result NginxGateway::start(QString *error, int waitMs) const
{
    if (!isInstalled())
        return Result::NotInstalled;
    QDir().mkpath(m_prefix + QStringLiteral("/logs"));
    if (!testConfig(error))
        return Result::ConfigRejected;
    if (const qint64 pid = masterPid()) {
        // Success means only that the signal was delivered; the master rereads its configuration
        // afterwards, on its own.
        if (::kill(pid_t(pid), SIGHUP) != 0) {
            if (error)
                *error = QString::fromLocal8Bit(strerror(errno));
            return Result::Failed;
        }
        return Result::Reloaded;
    }
    // nginx puts itself in the background; its master writes the pid file once it listens.
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(m_prefix);
    // The gateway outlives its starter: it takes none of the starter's sockets and files along
    // (a listening socket it held would keep the port from a restarted service).
    Descriptors::startWithStandardOnly(p);
    p.start(m_program, arguments());
    // The process waited for here is the one that launches the background master, so its exit code
    // 0 does not yet prove a running gateway; the loop below does.
    if (!p.waitForStarted(10000) || !p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit
        || p.exitCode() != 0) {
        if (error) {
            const QString out = QString::fromLocal8Bit(p.readAll()).trimmed();
            *error = out.isEmpty() ? p.errorString() : out;
        }
        if (p.state() != QProcess::NotRunning)
            p.kill();
        return Result::Failed;
    }
    const QDeadlineTimer deadline(waitMs);
    while (!isRunning()) {
        if (deadline.hasExpired()) {
            if (error)
                *error = QStringLiteral("no running master after the start");
            return Result::Failed;
        }
        QThread::msleep(20);
    }
    return Result::Started;
}

bool NginxGateway::stop(bool fast) const
{
    const qint64 pid = masterPid();
    // The check for a positive pid matters: kill() with 0 would signal the caller's own process
    // group. True means the signal was sent, not that the master has ended.
    return pid > 0 && ::kill(pid_t(pid), fast ? SIGTERM : SIGQUIT) == 0;
}

bool NginxGateway::waitStopped(int ms) const
{
    const QDeadlineTimer deadline(ms);
    while (isRunning()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

NginxGateway::Result NginxGateway::restart(QString *error, int waitMs) const
{
    // With no master running, stop() is false and the wait is skipped. Without the wait, start()
    // could still find the old master and merely make it reload.
    if (stop(true) && !waitStopped(waitMs)) {
        if (error)
            *error = QStringLiteral("the old gateway did not end");
        return Result::Failed;
    }
    return start(error, waitMs);
}

bool NginxGateway::ensureWorkerAccount(QString *error)
{
    const QByteArray name = workerAccount().toLatin1();
    if (::getpwnam(name.constData()))
        return true;
    if (::geteuid() != 0) {
        if (error)
            *error = QStringLiteral("the account '%1' does not exist and only root can create it").arg(workerAccount());
        return false;
    }
    QString program = QStandardPaths::findExecutable(QStringLiteral("useradd"));
    // The sbin folders are often absent from an ordinary PATH, so they are searched explicitly.
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("useradd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (program.isEmpty()) {
        if (error)
            *error = QStringLiteral("useradd not found: the account '%1' is not created").arg(workerAccount());
        return false;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    Descriptors::startWithStandardOnly(p);
    p.start(program, {QStringLiteral("--system"), QStringLiteral("--user-group"), QStringLiteral("--no-create-home"),
                      QStringLiteral("--home-dir"), QStringLiteral("/nonexistent"), QStringLiteral("--shell"),
                      QStringLiteral("/usr/sbin/nologin"), QStringLiteral("--comment"),
                      QStringLiteral("Tarvo TLS gateway"), workerAccount()});
    const bool finished = p.waitForStarted(10000) && p.waitForFinished(30000);
    // Another installer may have created it meanwhile.
    if (::getpwnam(name.constData()))
        return true;
    if (error) {
        const QString out = QString::fromLocal8Bit(p.readAll()).trimmed();
        *error = QStringLiteral("the account '%1' could not be created: %2")
                     .arg(workerAccount(), out.isEmpty() ? (finished ? QStringLiteral("useradd failed") : p.errorString()) : out);
    }
    if (!finished)
        p.kill();
    return false;
}

QByteArray NginxGateway::configForMachine(const QByteArray &shipped, QString *warning)
{
    QString why;
    // An existing account needs no change, so the text is returned byte for byte.
    if (ensureWorkerAccount(&why))
        return shipped;
    if (warning)
        *warning = why + QStringLiteral("; the gateway's workers run as nginx's default account");
    QByteArray out;
    for (const QByteArray &line : shipped.split('\n')) {
        // The blank after the word keeps other directives such as "userid on;" untouched.
        // simplified() joins the reason into one line, because a line break in it would end the
        // comment and nginx would read the rest as configuration.
        if (line.trimmed().startsWith("user ") || line.trimmed().startsWith("user\t"))
            out += "# " + line.trimmed() + "  (" + why.simplified().toUtf8() + ")";
        else
            out += line;
        out += '\n';
    }
    // split() yields one piece more than there are line breaks, and each piece got one: "a\n"
    // becomes "a" and "", then "a\n\n", and the chop restores "a\n".
    out.chop(1);
    return out;
}
