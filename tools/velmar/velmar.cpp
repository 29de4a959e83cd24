#include "velmar.h"

#include "datadirhelper.h"
#include "dbhelper.h"
#include "serverinterface.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QProcess>
#include <QSettings>
#include <QSocketNotifier>
#include <QSqlError>
#include <QTextStream>
#include <QtDebug>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

QString Velmar::logFileName;

namespace {

int g_signalFd[2] = {-1, -1};

void onSignal(int signal)
{
    // One byte per signal: which request it is.
    const char c = signal == SIGUSR1 ? 'p' : signal == SIGUSR2 ? 'r' : 'q';
    [[maybe_unused]] ssize_t n = ::write(g_signalFd[0], &c, 1);
}

// Signals reach the event loop through a self-pipe: SIGTERM, SIGINT and SIGHUP end it, SIGUSR1
// pauses and SIGUSR2 resumes the service (and so its plug-in).
void installSignals(QCoreApplication *app, Velmar *velmar)
{
    if (g_signalFd[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFd) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalFd[1], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [app, velmar] {
        char c = 'q';
        [[maybe_unused]] ssize_t n = ::read(g_signalFd[1], &c, 1);
        if (c == 'p') {
            qInfo("Velmar: pause requested by signal");
            velmar->pause();
        } else if (c == 'r') {
            qInfo("Velmar: resume requested by signal");
            velmar->resume();
        } else {
            qInfo("Velmar: stop requested by signal");
            app->quit();
        }
    });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGUSR2})
        ::sigaction(signal, &sa, nullptr);
}

QString systemctlProgram()
{
    return qEnvironmentVariable("VIRTO_SYSTEMCTL", QStringLiteral("systemctl"));
}

int runSystemctl(const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(systemctlProgram(), args);
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000))
        return -1;
    return p.exitCode();
}

void out(const QString &text)
{
    std::fprintf(stdout, "%s\n", qPrintable(text));
    std::fflush(stdout);
}

} // namespace

Velmar::Velmar(int argc, char **argv, const QString &name) : m_argc(argc), m_argv(argv), m_pluginName(name)
{
    for (int i = 0; i < argc; ++i)
        m_args << QString::fromLocal8Bit(argv[i]);
}

Velmar::~Velmar()
{
    if (db.isValid() && db.isOpen())
        db.close();
    delete globalSettings;
    delete dbSettings;
    delete m_app;
}

QString Velmar::pluginNameFromExecutable(const QString &path)
{
    QString name = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    name.remove(QStringLiteral("Velmar"));
    return name.trimmed();
}

void Velmar::messageHandler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    const char *prefix = "";
    switch (type) {
    case QtDebugMsg: prefix = "D: "; break;
    case QtWarningMsg: prefix = "W: "; break;
    case QtCriticalMsg: prefix = "C: "; break;
    case QtFatalMsg: prefix = "F: "; break;
    case QtInfoMsg: prefix = "I: "; break;
    }
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd-hhmmss ")) + QLatin1String(prefix)
                         + text + QLatin1Char('\n');
    bool written = false;
    if (!logFileName.isEmpty()) {
        QFile f(logFileName);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            f.write(line.toLocal8Bit());
            written = true;
        }
    }
    if (!written) {
        FILE *stream = (type == QtDebugMsg || type == QtInfoMsg) ? stdout : stderr;
        std::fputs(line.toLocal8Bit().constData(), stream);
        std::fflush(stream);
    }
    if (type == QtFatalMsg)
        std::abort();
}

QString Velmar::serviceName() const
{
    return m_pluginName.isEmpty() ? QStringLiteral("Virto Plugin service")
                                  : QStringLiteral("Virto Plugin service - %1").arg(m_pluginName);
}

QString Velmar::serviceDescription() const
{
    return m_pluginName.isEmpty() ? QStringLiteral("Service for Virto plugins")
                                  : QStringLiteral("Service for Virto plugins (%1)").arg(m_pluginName);
}

void Velmar::setPluginName(const QString &name)
{
    qDebug("Velmar::setPluginName(%s)", qPrintable(name));
    m_pluginName = name;
}

// ---- service shell -------------------------------------------------------------------------

QString Velmar::unitName() const
{
    return m_pluginName.isEmpty() ? QStringLiteral("velmar.service")
                                  : QStringLiteral("velmar-%1.service").arg(m_pluginName.toLower());
}

QString Velmar::unitPath() const
{
    return qEnvironmentVariable("VIRTO_SYSTEMD_UNIT_DIR", QStringLiteral("/etc/systemd/system")) + QLatin1Char('/')
           + unitName();
}

QString Velmar::unitText(const QString &executable, const QString &account) const
{
    QString text = QStringLiteral("[Unit]\nDescription=%1\nAfter=network-online.target mariadb.service\n"
                                  "Wants=network-online.target\n\n[Service]\nType=simple\n")
                       .arg(serviceDescription());
    text += QStringLiteral("ExecStart=\"%1\"\n").arg(executable);
    text += QStringLiteral("WorkingDirectory=%1\n").arg(QFileInfo(executable).absolutePath());
    if (!account.isEmpty())
        text += QStringLiteral("User=%1\n").arg(account);
    // 101 and 102 (no database, no plug-in) are not mended by a restart.
    text += QStringLiteral("UMask=0077\nRestart=on-failure\nRestartPreventExitStatus=101 102\nKillSignal=SIGTERM\n"
                           "TimeoutStopSec=30\n\n[Install]\nWantedBy=multi-user.target\n");
    return text;
}

int Velmar::install(const QString &account)
{
    const QString exe = QFileInfo(m_args.value(0)).absoluteFilePath();
    QFile f(unitPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(serviceName()), qPrintable(unitPath()));
        return 1;
    }
    f.write(unitText(exe, account).toUtf8());
    f.close();
    out(QStringLiteral("%1: unit written to %2").arg(serviceName(), unitPath()));
    if (runSystemctl({QStringLiteral("daemon-reload")}) != 0 || runSystemctl({QStringLiteral("enable"), unitName()}) != 0)
        return 1;
    return 0;
}

int Velmar::uninstall()
{
    runSystemctl({QStringLiteral("disable"), QStringLiteral("--now"), unitName()});
    if (QFile::exists(unitPath()) && !QFile::remove(unitPath())) {
        std::fprintf(stderr, "%s: cannot remove %s\n", qPrintable(serviceName()), qPrintable(unitPath()));
        return 1;
    }
    runSystemctl({QStringLiteral("daemon-reload")});
    return 0;
}

int Velmar::terminate()
{
    return runSystemctl({QStringLiteral("stop"), unitName()}) == 0 ? 0 : 1;
}

int Velmar::signalService(const char *signal)
{
    // The service's main process gets the signal; its self-pipe hands it to the event loop.
    return runSystemctl({QStringLiteral("kill"), QStringLiteral("--kill-who=main"),
                         QStringLiteral("--signal=") + QLatin1String(signal), unitName()}) == 0
               ? 0
               : 1;
}

int Velmar::exec()
{
    const QString option = m_args.value(1);
    const auto is = [&option](const char *a, const char *b) {
        return option == QLatin1String(a) || option == QLatin1String(b);
    };
    if (is("-install", "-i"))
        return install(m_args.value(2));
    if (is("-uninstall", "-u"))
        return uninstall();
    if (is("-terminate", "-t"))
        return terminate();
    if (is("-pause", "-p"))
        return signalService("SIGUSR1");
    if (is("-resume", "-r"))
        return signalService("SIGUSR2");
    if (is("-version", "-v")) {
        out(QStringLiteral("%1 1.0 is %2").arg(serviceName(), QFile::exists(unitPath()) ? QStringLiteral("installed")
                                                                                        : QStringLiteral("not installed")));
        return 0;
    }
    if (is("-help", "-h")) {
        out(QStringLiteral("%1 - %2\nUsage: %3 [option]\n"
                           "  (no option), -e, -exec     run the service in the foreground\n"
                           "  -i, -install [account]     write and enable the systemd unit %4\n"
                           "  -u, -uninstall             disable and remove the unit\n"
                           "  -t, -terminate             stop the running service\n"
                           "  -p, -pause                 pause the running service and its plug-in (SIGUSR1)\n"
                           "  -r, -resume                resume them (SIGUSR2)\n"
                           "  -v, -version               show whether the unit is installed\n"
                           "  --no-log                   log to the terminal\n"
                           "  --disable-message-handler  leave Qt's own message output\n"
                           "The plug-in is named by the program's file name: PaneloVelmar runs Panelo.\n"
                           "Exit codes: 101 database not opened, 102 plug-in not loaded.")
                .arg(serviceName(), serviceDescription(), QFileInfo(m_args.value(0)).fileName(), unitName()));
        return 0;
    }
    return runService();
}

int Velmar::runService()
{
    m_app = new QCoreApplication(m_argc, m_argv);
    m_app->setApplicationVersion(QStringLiteral("1.0"));
    installSignals(m_app, this);
    QMetaObject::invokeMethod(this, &Velmar::start, Qt::QueuedConnection);
    const int rc = m_app->exec();
    stop();
    return rc;
}

// ---- service operations --------------------------------------------------------------------

void Velmar::start()
{
    qDebug("Velmar::start() - plugin name: %s", qPrintable(m_pluginName));
    const QString dataDir = DataDirHelper::getDataDir(true);
    const QString globalPath = dataDir + QStringLiteral("/virto.ini");
    qInfo().noquote() << "Using INI File for global settings:" << globalPath;
    globalSettings = new QSettings(globalPath, QSettings::IniFormat);
    debugLevel = quint8(globalSettings->value(QStringLiteral("global/debugLevel"), 0).toUInt());
    if (debugLevel)
        qInfo() << "Debug level:" << debugLevel;
    const QString dbPath = dataDir + QStringLiteral("/tarvo.ini");
    if (debugLevel)
        qInfo().noquote() << "Using INI File for database settings:" << dbPath;
    dbSettings = new QSettings(dbPath, QSettings::IniFormat);
    if (!initTarvoDb()) {
        qCritical("Cannot start Plugin Service - TARVODB not initialized!");
        m_app->exit(101);
        return;
    }
    if (!loadPlugin()) {
        qCritical("Cannot start Plugin Service - Plugin '%s' not loaded!", qPrintable(m_pluginName));
        m_app->exit(102);
        return;
    }
    plugin->start();
}

void Velmar::stop()
{
    qDebug("Velmar::stop()");
    if (plugin)
        plugin->stop();
    if (db.isValid() && db.isOpen())
        db.close();
    delete globalSettings;
    globalSettings = nullptr;
    delete dbSettings;
    dbSettings = nullptr;
}

void Velmar::pause()
{
    qDebug("Velmar::pause()");
    if (plugin)
        plugin->pause();
}

void Velmar::resume()
{
    qDebug("Velmar::resume()");
    if (plugin)
        plugin->resume();
}

bool Velmar::initTarvoDb()
{
    qDebug("Velmar::initTarvoDb()");
    if (debugLevel)
        qDebug("Virto: Initializing TARVODB..");
    db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("TARVODB.CatOrderer"));
    // The DB/ keys with their defaults; the default password is a build setting, with a warning.
    DBHelper::loadDbConnectionSettings(db, *dbSettings);
    db.setConnectOptions(DBHelper::withSocketOption(QStringLiteral("MYSQL_OPT_RECONNECT=1;CLIENT_IGNORE_SPACE=1"), *dbSettings));
    if (!db.open()) {
        qCritical("Cannot open TARVODB - ERROR: %s", qPrintable(db.lastError().text()));
        return false;
    }
    return true;
}

bool Velmar::loadPlugin()
{
    qDebug("Velmar::loadPlugin()");
    if (m_pluginName.isEmpty())
        return false;
    QDir dir(QCoreApplication::applicationDirPath());
    // A program in a build's debug or release folder takes the plug-ins two levels up.
    const QString own = dir.dirName().toLower();
    if (own == QLatin1String("debug") || own == QLatin1String("release")) {
        dir.cdUp();
        dir.cdUp();
    }
    if (!dir.cd(QStringLiteral("plugins")))
        qWarning("plugins directory NOT exists!");
    if (debugLevel)
        qInfo().noquote() << "Velmar: Using plugins directory:" << dir.absolutePath();
    // The file name matched as the file system compares names (case-sensitive here), the files
    // in the order the directory lists them.
    const QStringList files = dir.entryList({m_pluginName + QStringLiteral("*.dll"), m_pluginName + QStringLiteral("*.so")},
                                            QDir::Files | QDir::CaseSensitive, QDir::Unsorted);
    int accepted = 0;
    for (const QString &file : qAsConst(files)) {
        if (debugLevel >= 2)
            qDebug().noquote() << "Checking plugin: " + file;
        auto *loader = new QPluginLoader(dir.absoluteFilePath(file), this);
        if (!loader->load()) {
            qWarning() << "Plugin" << file << "NOT loaded!\nERROR:" << loader->errorString();
            delete loader;
            continue;
        }
        QObject *instance = loader->instance();
        if (!instance) {
            qWarning() << "Plugin" << file << "instance error!";
            loader->unload();
            delete loader;
            continue;
        }
        const QString className = QString::fromLatin1(instance->metaObject()->className());
        if (!className.contains(m_pluginName, Qt::CaseInsensitive)) {
            qWarning("Plugin class name (%s) does not contains plugin name (%s) - can't load plugin!",
                     qPrintable(className), qPrintable(m_pluginName));
            loader->unload();
            delete loader;
            continue;
        }
        auto *server = qobject_cast<ServerInterface *>(instance);
        if (!server) {
            loader->unload();
            delete loader;
            continue;
        }
        server->setDebugLevel(debugLevel);
        server->setDatabase(db);
        plugin = server;
        if (debugLevel)
            qDebug("Loaded plugin '%s' (%s), version: %s", qPrintable(className), qPrintable(file),
                   qPrintable(server->getVersion()));
        // Every candidate is tried; the last one accepted is the one that runs.
        ++accepted;
    }
    return accepted > 0;
}
