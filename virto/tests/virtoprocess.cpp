/*
 * Runs the service program as a child process on a temporary data directory and talks to it over
 * plain TCP. Configuration goes into that directory through writeFile() before start(), which
 * hands the path to the child in its environment and can wait until the HTTP server answers.
 * addJob() and get() build on exchange(), which opens one connection per request and reads until
 * the server closes it. stop() ends the child in a test; the destructor does so for a child that
 * still runs.
 */
#include "virtoprocess.h"

#include "testports.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

VirtoProcess::VirtoProcess() = default;

// SIGTERM gives the child 10 s for its own shutdown before it is killed. The temporary directory
// is declared before the process, so it is removed after it.
VirtoProcess::~VirtoProcess()
{
    if (proc.state() != QProcess::NotRunning) {
        proc.terminate();
        if (!proc.waitForFinished(10000)) {
            proc.kill();
            proc.waitForFinished(5000);
        }
    }
}

QString VirtoProcess::programPath()
{
    const QString plugins = qEnvironmentVariable("TARVO_PLUGIN_DIR");
    // The program is expected beside the plug-in directory: /b/plugins gives /b/Virto.
    return QFileInfo(plugins).absolutePath() + QStringLiteral("/Virto");
}

quint16 VirtoProcess::freePort()
{
    if (const quint16 port = testFreePort())
        return port;
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

void VirtoProcess::writeFile(const QString &name, const QByteArray &text)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(text);
}

bool VirtoProcess::start(const QStringList &args, const QString &pluginDir, quint16 waitPort)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIRTO_DATA_DIR"), dir.path());
    env.insert(QStringLiteral("VIRTO_PLUGIN_DIR"), pluginDir);
    proc.setProcessEnvironment(env);
    proc.setProcessChannelMode(QProcess::MergedChannels);
    // The service ends with the test process, also when that crashes or is killed.
    const rlim_t limit = rlim_t(qMax(0, fileLimit));
    // Taken before the fork, as the value the child compares its parent with.
    const pid_t parent = ::getpid();
    proc.setChildProcessModifier([limit, parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A parent that ended before prctl() took effect sends no signal any more; the child sees
        // it by its changed parent and ends itself.
        if (::getppid() != parent)
            ::_exit(127);
        if (limit > 0) {
            const struct rlimit files = {limit, limit};
            ::setrlimit(RLIMIT_NOFILE, &files);
        }
    });
    proc.start(programPath(), args);
    if (!proc.waitForStarted(10000))
        return false;
    if (!waitPort)
        return true;
    // Ready once the server answers its liveness page.
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired() && proc.state() == QProcess::Running) {
        if (get(waitPort, "/ping.html").endsWith("\r\n\r\nOK"))
            return true;
        // Serves as the pause between two attempts, and returns at once when the child ends.
        proc.waitForFinished(50);
    }
    return false;
}

bool VirtoProcess::stop(int *exitCode)
{
    proc.terminate();
    const bool ended = proc.waitForFinished(15000);
    if (exitCode)
        *exitCode = proc.exitCode();
    // Tells a regular end from a crash or a timeout; the exit code itself is not judged.
    return ended && proc.exitStatus() == QProcess::NormalExit;
}

QString VirtoProcess::log() const
{
    QFile f(dir.filePath(QStringLiteral("logs/virto.log")));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

QByteArray VirtoProcess::exchange(quint16 port, const QByteArray &request, int timeoutMs)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(3000))
        return QByteArray();
    s.write(request);
    s.waitForBytesWritten(3000);
    return readToEnd(s, timeoutMs);
}

QByteArray VirtoProcess::readToEnd(QTcpSocket &socket, int timeoutMs)
{
    QByteArray answer;
    QDeadlineTimer deadline(timeoutMs);
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        // At least 1 ms, because the remaining time can reach 0 between the loop's test and this
        // call.
        socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        answer += socket.readAll();
    }
    // Bytes that came in together with the close are still in the buffer.
    answer += socket.readAll();
    return answer;
}

QByteArray VirtoProcess::addJob(quint16 port, const QByteArray &path, const QByteArray &extraHeaders)
{
    // 503 means "try again shortly" (a service still starting its calculation, or busy): asked
    // again for a bounded time.
    QDeadlineTimer deadline(15000);
    QByteArray answer = get(port, path, extraHeaders);
    while (answer.startsWith("HTTP/1.1 503") && !deadline.hasExpired()) {
        QThread::msleep(20);
        answer = get(port, path, extraHeaders);
    }
    return answer;
}

QByteArray VirtoProcess::get(quint16 port, const QByteArray &path, const QByteArray &extraHeaders)
{
    // The empty line follows directly, so each extra header must bring its own line end.
    return exchange(port, "GET " + path + " HTTP/1.1\r\nHost: localhost\r\n" + extraHeaders + "\r\n");
}
