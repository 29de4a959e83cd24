#include "serviceshell.h"

#include "servicestop.h"
#include "virto.h"
#include "virtoversion.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <thread>
#include <cstdio>
#include <sys/socket.h>
#include <syslog.h>
#include <unistd.h>

namespace {

int g_signalFd[2] = {-1, -1};
int g_stopFd[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(g_signalFd[0], &c, 1);
    n = ::write(g_stopFd[0], &c, 1);
}

// The service manager's control program (replaceable for tests).
QString systemctlProgram()
{
    return qEnvironmentVariable("VIRTO_SYSTEMCTL", QStringLiteral("systemctl"));
}

void out(const QString &text)
{
    std::fprintf(stdout, "%s\n", qPrintable(text));
    std::fflush(stdout);
}

void err(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
}

} // namespace

void installQuitSignals(QCoreApplication *app)
{
    if (g_signalFd[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalFd) != 0)
        return;
    // The stop's bound runs from the signal, also while the main thread waits on the database.
    if (g_stopFd[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_stopFd) == 0) {
        std::thread([] {
            char c;
            while (::read(g_stopFd[1], &c, 1) < 0 && errno == EINTR) {
            }
            ServiceStop::request();
        }).detach();
    }
    auto *notifier = new QSocketNotifier(g_signalFd[1], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [app] {
        char c;
        [[maybe_unused]] ssize_t n = ::read(g_signalFd[1], &c, 1);
        qInfo("Virto: stop requested by signal");
        app->quit();
    });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
}

VirtoService::VirtoService(int argc, char **argv) : m_argc(argc), m_argv(argv)
{
    qDebug("VirtoService::VirtoService()");
    for (int i = 0; i < argc; ++i)
        m_args << QString::fromLocal8Bit(argv[i]);
}

VirtoService::~VirtoService()
{
    qDebug("VirtoService::~VirtoService()");
    if (m_virto) {
        if (m_virto->isRunning())
            m_virto->stop();
        delete m_virto;
    }
    delete m_app;
}

void VirtoService::setLogger(FileLog *log)
{
    qDebug("VirtoService::setLogger(%p)", (void *)log);
    m_fileLog = log;
}

void VirtoService::logToSystem(int priority, const QString &message)
{
    ::openlog("Virto", LOG_PID, LOG_DAEMON);
    ::syslog(priority, "%s", qPrintable(message));
    ::closelog();
}

QString VirtoService::unitPath()
{
    const QString dir = qEnvironmentVariable("VIRTO_SYSTEMD_UNIT_DIR", QStringLiteral("/etc/systemd/system"));
    return dir + QLatin1Char('/') + unitName();
}

QString VirtoService::unitText(const QString &executable, const QString &account)
{
    QString text;
    text += QStringLiteral("[Unit]\nDescription=Tarvo Helper Service\n"
                           "After=network-online.target mariadb.service\nWants=network-online.target\n\n");
    text += QStringLiteral("[Service]\nType=simple\n");
    text += QStringLiteral("ExecStart=\"%1\"\n").arg(executable);
    text += QStringLiteral("WorkingDirectory=%1\n").arg(QFileInfo(executable).absolutePath());
    if (!account.isEmpty())
        text += QStringLiteral("User=%1\n").arg(account);
    // Logs and data the service writes are readable by its own account only.
    text += QStringLiteral("UMask=0077\n");
    text += QStringLiteral("Restart=on-failure\nRestartPreventExitStatus=2\nKillSignal=SIGTERM\n"
                           "TimeoutStopSec=30\n\n[Install]\nWantedBy=multi-user.target\n");
    return text;
}

bool VirtoService::haveSystemd()
{
    return QFileInfo(QStringLiteral("/run/systemd/system")).isDir()
           && !QStandardPaths::findExecutable(systemctlProgram()).isEmpty();
}

int VirtoService::systemctl(const QStringList &args, QString *output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(systemctlProgram(), args);
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000))
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(p.readAll()).trimmed();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

int VirtoService::install(const QString &account, const QString &password)
{
    if (!password.isEmpty())
        out(QStringLiteral("Virto: a password is not used on this system; the unit runs as '%1'")
                .arg(account));
    const QString path = unitPath();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        err(QStringLiteral("Virto: cannot write %1: %2 (installing the service needs root rights)")
                .arg(path, f.errorString()));
        return 1;
    }
    f.write(unitText(QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath(), account).toUtf8());
    f.close();
    out(QStringLiteral("Virto: unit written to %1").arg(path));
    if (!haveSystemd()) {
        err(QStringLiteral("Virto: systemd is not running on this machine; the unit was written but "
                           "not enabled"));
        return 1;
    }
    QString text;
    if (systemctl({QStringLiteral("daemon-reload")}, &text) != 0
        || systemctl({QStringLiteral("enable"), unitName()}, &text) != 0) {
        err(QStringLiteral("Virto: systemctl failed: %1").arg(text));
        return 1;
    }
    out(QStringLiteral("Virto: service installed and enabled (start it with: systemctl start %1)")
            .arg(unitName()));
    return 0;
}

int VirtoService::uninstall()
{
    const QString path = unitPath();
    if (!QFile::exists(path)) {
        err(QStringLiteral("Virto: the service is not installed (%1 does not exist)").arg(path));
        return 1;
    }
    if (haveSystemd())
        systemctl({QStringLiteral("disable"), QStringLiteral("--now"), unitName()});
    if (!QFile::remove(path)) {
        err(QStringLiteral("Virto: cannot remove %1 (removing the service needs root rights)").arg(path));
        return 1;
    }
    if (haveSystemd())
        systemctl({QStringLiteral("daemon-reload")});
    out(QStringLiteral("Virto: service uninstalled"));
    return 0;
}

int VirtoService::terminate()
{
    if (!haveSystemd()) {
        err(QStringLiteral("Virto: systemd is not running on this machine; stop the service with "
                           "SIGTERM to its process"));
        return 1;
    }
    QString text;
    if (systemctl({QStringLiteral("stop"), unitName()}, &text) != 0) {
        err(QStringLiteral("Virto: systemctl stop failed: %1").arg(text));
        return 1;
    }
    out(QStringLiteral("Virto: service stopped"));
    return 0;
}

QString VirtoService::versionText()
{
    return QStringLiteral("The service Virto " VIRTO_VERSION " is %1")
        .arg(QFile::exists(unitPath()) ? QStringLiteral("installed") : QStringLiteral("not installed"));
}

QString VirtoService::helpText()
{
    return QStringLiteral(
               "Virto " VIRTO_VERSION " - Tarvo Helper Service\n"
               "Usage: Virto [option]\n"
               "  (no option), -e, -exec     run the service in the foreground\n"
               "  <port>                     run it with this HTTP port\n"
               "  --no-service               run as a console program\n"
               "  -i, -install [account]     write and enable the systemd unit %1\n"
               "  -u, -uninstall             disable and remove the unit\n"
               "  -t, -terminate             stop the running service\n"
               "  -v, -version               show the version and whether the unit is installed\n"
               "  -p, -pause; -r, -resume    refused: the service does not accept pause and continue\n"
               "  -c, -command <n>           refused: the service takes no custom commands\n"
               "  --version                  show the version and the build stamp\n"
               "  --put-update-list          print the files of an update\n"
               "  --no-log                   write no log file\n"
               "  --disable-message-handler  log to the terminal only\n"
               "  --old-file-logger          write each log line straight to the file\n"
               "  -h, --help                 show this text\n"
               "The data directory (virto.ini, tarvo.ini, logs/) is VIRTO_DATA_DIR, else the one\n"
               "recorded for this program, else the user's application data folder.")
        .arg(unitName());
}

int VirtoService::exec()
{
    const QString option = m_args.value(1);
    auto is = [&option](const char *longName, const char *shortName) {
        return option == QLatin1String(longName) || option == QLatin1String(shortName);
    };
    if (is("-install", "-i"))
        return install(m_args.value(2), m_args.value(3));
    if (is("-uninstall", "-u"))
        return uninstall();
    if (is("-terminate", "-t"))
        return terminate();
    // The service can be stopped; it accepts neither pause and continue nor custom commands.
    if (is("-pause", "-p") || is("-resume", "-r")) {
        err(QStringLiteral("Virto: %1 is not supported: the service does not accept pause and continue, "
                           "it can only be started and stopped").arg(option));
        return 1;
    }
    if (is("-command", "-c")) {
        err(QStringLiteral("Virto: %1 is not supported: the service takes no custom commands").arg(option));
        return 1;
    }
    if (is("-version", "-v")) {
        out(versionText());
        return 0;
    }
    if (is("-help", "-h")) {
        out(helpText());
        return 0;
    }
    return runService();
}

int VirtoService::runService()
{
    m_app = new QGuiApplication(m_argc, m_argv);
    installQuitSignals(m_app);
    start();
    const int rc = m_app->exec();
    stop();
    logToSystem(LOG_INFO, QStringLiteral("Virto stopped (code %1)").arg(rc));
    return rc;
}

void VirtoService::start()
{
    qDebug("VirtoService::start()");
    if (!m_initialized) {
        m_virto = new Virto(m_fileLog);
        m_virto->init(m_app);
        m_initialized = true;
    }
    if (!m_virto->start()) {
        const QString text = QStringLiteral("Virto not started properly!");
        logToSystem(LOG_ERR, text);
        qCritical() << text;
        // Leaves the event loop at once with the code that tells the service manager not to restart.
        QMetaObject::invokeMethod(m_app, [this] { m_app->exit(2); }, Qt::QueuedConnection);
        return;
    }
    logToSystem(LOG_INFO, QStringLiteral("Virto " VIRTO_VERSION " started"));
}

void VirtoService::stop()
{
    if (m_virto)
        m_virto->stop();
}

void VirtoService::pause()
{
    if (m_virto)
        m_virto->pause();
}

void VirtoService::resume()
{
    if (m_virto)
        m_virto->resume();
}
