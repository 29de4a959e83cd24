#include "servicecontrol.h"

#include "serversetup.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtDebug>

namespace {

ServiceControl *g_control = nullptr;
QMutex g_unitMutex;
QHash<QString, QString> g_units;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

QString unitName(const QString &name)
{
    return ServiceControl::unitFor(name);
}

// A word of an ExecStart= line or a value of Environment=: double-quoted, with systemd's
// specifiers ("%") and variable expansion ("$") made literal.
QString quoted(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    v.replace(QLatin1Char('"'), QLatin1String("\\\""));
    v.replace(QLatin1Char('%'), QLatin1String("%%"));
    v.replace(QLatin1Char('$'), QLatin1String("$$"));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

} // namespace

bool ServiceControl::isValidName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_.@:-]{1,100}$"));
    return re.match(name).hasMatch();
}

QString ServiceControl::unitFor(const QString &name)
{
    QMutexLocker lock(&g_unitMutex);
    return g_units.value(name, name + QStringLiteral(".service"));
}

void ServiceControl::setUnit(const QString &name, const QString &unit)
{
    QString base = unit;
    if (base.endsWith(QLatin1String(".service")))
        base.chop(8);
    if (!isValidName(name) || !isValidName(base))
        return;
    QMutexLocker lock(&g_unitMutex);
    g_units.insert(name, base + QStringLiteral(".service"));
}

QString ServiceControl::statusText(const QString &name, bool withDetails)
{
    if (!isInstalled(name))
        return QStringLiteral("The service '%1' is not installed.").arg(name);
    QString text = QStringLiteral("The service '%1' is %2 and %3.")
                       .arg(name, QStringLiteral("installed"),
                            isRunning(name) ? QStringLiteral("running") : QStringLiteral("not running"));
    if (withDetails)
        text += QStringLiteral("\n\npath: %1\ndescription: %2\nstartup: %3")
                    .arg(executablePath(name), description(name),
                         startsOnDemand(name) ? QStringLiteral("Manual") : QStringLiteral("Auto"));
    return text;
}

ServiceControl *ServiceControl::instance()
{
    static SystemdServiceControl systemd;
    return g_control ? g_control : &systemd;
}

void ServiceControl::setInstance(ServiceControl *control)
{
    g_control = control;
}

SystemdServiceControl::SystemdServiceControl()
{
    m_systemctl = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    if (m_systemctl.isEmpty())
        m_systemctl = QStandardPaths::findExecutable(QStringLiteral("systemctl"),
                                                     {QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    m_unitDir = qEnvironmentVariable("TARVO_SYSTEMD_UNIT_DIR", QStringLiteral("/etc/systemd/system"));
    const QString stub = qEnvironmentVariable("TARVO_SYSTEMCTL");
    if (!stub.isEmpty())
        setProgram(stub);
}

void SystemdServiceControl::setProgram(const QString &program)
{
    m_systemctl = program;
    m_explicitProgram = true;
}

bool SystemdServiceControl::isAvailable(QString *why) const
{
    if (m_systemctl.isEmpty()) {
        setError(why, QStringLiteral("services cannot be controlled: the program systemctl was not found"));
        return false;
    }
    if (!m_explicitProgram && !QFileInfo(QStringLiteral("/run/systemd/system")).isDir()) {
        setError(why, QStringLiteral("services cannot be controlled: systemd is not running on this machine"));
        return false;
    }
    return true;
}

int SystemdServiceControl::systemctl(const QStringList &arguments, QString *output, QString *error) const
{
    QString why;
    if (!isAvailable(&why)) {
        qWarning().noquote() << "SystemdServiceControl -" << why;
        setError(error, why);
        return -1;
    }
    QProcess p;
    p.start(m_systemctl, arguments);
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) {
        setError(error, QStringLiteral("systemctl %1: %2").arg(arguments.join(QLatin1Char(' ')), p.errorString()));
        p.kill();
        return -1;
    }
    if (output)
        *output = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    const int code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (code != 0)
        setError(error, QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
    return code;
}

bool SystemdServiceControl::isInstalled(const QString &name)
{
    if (!isValidName(name))
        return false;
    QString out;
    if (systemctl({QStringLiteral("show"), QStringLiteral("-p"), QStringLiteral("LoadState"), QStringLiteral("--value"),
                   unitName(name)},
                  &out)
        != 0)
        return false;
    return out == QLatin1String("loaded");
}

bool SystemdServiceControl::isRunning(const QString &name)
{
    if (!isValidName(name))
        return false;
    // is-active prints the unit's state; it succeeds for "active" and "reloading" only.
    QString out;
    if (systemctl({QStringLiteral("is-active"), unitName(name)}, &out) == 0)
        return true;
    return out == QLatin1String("activating") || out == QLatin1String("deactivating")
        || out == QLatin1String("reloading") || out == QLatin1String("refreshing");
}

bool SystemdServiceControl::isActive(const QString &name)
{
    if (!isValidName(name))
        return false;
    return systemctl({QStringLiteral("is-active"), QStringLiteral("--quiet"), unitName(name)}) == 0;
}

QString SystemdServiceControl::executablePath(const QString &name)
{
    if (!isValidName(name))
        return QString();
    QString out;
    if (systemctl({QStringLiteral("show"), QStringLiteral("-p"), QStringLiteral("ExecStart"), QStringLiteral("--value"),
                   unitName(name)},
                  &out)
        != 0)
        return QString();
    // "{ path=/usr/bin/x ; argv[]=... }"
    static const QRegularExpression re(QStringLiteral("path=([^ ;]+)"));
    const auto m = re.match(out);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString SystemdServiceControl::description(const QString &name)
{
    if (!isValidName(name))
        return QString();
    QString out;
    if (systemctl({QStringLiteral("show"), QStringLiteral("-p"), QStringLiteral("Description"), QStringLiteral("--value"),
                   unitName(name)},
                  &out)
        != 0)
        return QString();
    return out;
}

bool SystemdServiceControl::startsOnDemand(const QString &name)
{
    if (!isValidName(name))
        return true;
    // Started with the machine when enabled; any other state (disabled, static, masked) or an
    // unreadable one means on demand.
    QString out;
    systemctl({QStringLiteral("is-enabled"), unitName(name)}, &out);
    return !out.startsWith(QLatin1String("enabled"));
}

QString SystemdServiceControl::unitText(const Definition &d)
{
    QString text;
    text += QStringLiteral("[Unit]\nDescription=%1\nAfter=network.target\n\n[Service]\nType=simple\n")
                .arg(QString(d.description.isEmpty() ? d.name : d.description).simplified());
    QStringList words{quoted(d.program)};
    for (const QString &a : d.arguments)
        words << quoted(a);
    text += QStringLiteral("ExecStart=%1\n").arg(words.join(QLatin1Char(' ')));
    for (auto it = d.environment.cbegin(); it != d.environment.cend(); ++it)
        text += QStringLiteral("Environment=%1\n").arg(quoted(it.key() + QLatin1Char('=') + it.value()));
    if (!d.user.isEmpty())
        text += QStringLiteral("User=%1\n").arg(d.user);
    text += QStringLiteral("Restart=on-failure\n\n[Install]\nWantedBy=multi-user.target\n");
    return text;
}

bool SystemdServiceControl::install(const Definition &d, QString *error)
{
    if (!isValidName(d.name) || (!d.user.isEmpty() && !isValidName(d.user))) {
        setError(error, QStringLiteral("invalid service name '%1'").arg(d.name));
        return false;
    }
    if (!QFileInfo(d.program).isAbsolute()) {
        setError(error, QStringLiteral("the service program must be an absolute path: '%1'").arg(d.program));
        return false;
    }
    QString why;
    if (!isAvailable(&why)) {
        setError(error, why);
        return false;
    }
    QDir().mkpath(m_unitDir);
    QSaveFile f(QDir(m_unitDir).filePath(unitName(d.name)));
    if (!f.open(QIODevice::WriteOnly)) {
        setError(error, f.errorString());
        return false;
    }
    f.write(unitText(d).toUtf8());
    if (!f.commit()) {
        setError(error, f.errorString());
        return false;
    }
    if (systemctl({QStringLiteral("daemon-reload")}, nullptr, error) != 0)
        return false;
    return systemctl({QStringLiteral("enable"), unitName(d.name)}, nullptr, error) == 0;
}

bool SystemdServiceControl::uninstall(const QString &name, QString *error)
{
    if (!isValidName(name))
        return false;
    systemctl({QStringLiteral("disable"), unitName(name)}, nullptr, error);
    const QString file = QDir(m_unitDir).filePath(unitName(name));
    if (QFile::exists(file) && !QFile::remove(file)) {
        setError(error, QStringLiteral("cannot remove %1").arg(file));
        return false;
    }
    return systemctl({QStringLiteral("daemon-reload")}, nullptr, error) == 0;
}

bool SystemdServiceControl::start(const QString &name, QString *error)
{
    return isValidName(name) && systemctl({QStringLiteral("start"), unitName(name)}, nullptr, error) == 0;
}

bool SystemdServiceControl::stop(const QString &name, QString *error)
{
    if (!isValidName(name))
        return false;
    // systemctl stops an inactive unit "successfully": a service that was not running is refused,
    // so that no caller records a stop it did not make.
    if (!isRunning(name)) {
        setError(error, QStringLiteral("the service '%1' is not running").arg(name));
        return false;
    }
    if (systemctl({QStringLiteral("stop"), unitName(name)}, nullptr, error) != 0)
        return false;
    // Stopped when it says so within ten queries 200 ms apart.
    for (int i = 0; i < 10; ++i) {
        if (!isRunning(name))
            return true;
        QThread::msleep(200);
    }
    setError(error, QStringLiteral("the service '%1' did not stop").arg(name));
    return false;
}

ServiceChecker::ServiceChecker(const QString &name, QObject *parent) : QObject(parent), serviceName(name)
{
}

void ServiceChecker::checkAndStart()
{
    if (debug)
        qDebug("ServiceChecker::checkAndStart()");
    if (!ServerSetup::isServiceInstalled(serviceName)) {
        if (debug)
            qWarning() << "ServiceChecker: service" << serviceName << "is not installed!";
    } else if (!ServerSetup::isServiceRunning(serviceName)) {
        // The system's start command; whether the service came up is asked afterwards.
        ServerSetup::startService(serviceName, false);
        QThread::sleep(3);
        if (ServerSetup::isServiceRunning(serviceName)) {
            if (debug)
                qDebug() << "ServiceChecker: service" << serviceName << "started";
            emit serviceStarted(serviceName);
        } else {
            qWarning() << "ServiceChecker: service" << serviceName << "not started!";
        }
    }
    emit doneWorking();
}

ServiceRestarter::ServiceRestarter(const QString &name, QObject *parent) : QObject(parent), serviceName(name)
{
}

void ServiceRestarter::doRestartService()
{
    if (debug)
        qDebug() << "ServiceRestarter::doRestartService():" << serviceName;
    const bool stopped = ServerSetup::stopService(serviceName);
    if (!stopped)
        qWarning() << "ServiceRestarter: STOP service" << serviceName << "FAILED!";
    else if (debug)
        qDebug() << "ServiceRestarter: STOP service" << serviceName << "SUCCESS";
    QThread::sleep(5);
    for (int i = 0; i < 300 && ServerSetup::isServiceRunning(serviceName); ++i)
        QThread::sleep(1);
    // The service manager's own start request.
    const bool started = ServerSetup::startService(serviceName, true);
    if (!started)
        qWarning() << "ServiceRestarter: START service" << serviceName << "FAILED!";
    else if (debug)
        qDebug() << "ServiceRestarter: START service" << serviceName << "SUCCESS";
    emit serviceRestarted(serviceName, stopped && started);
}
