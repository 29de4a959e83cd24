/*
 * Runs systemctl as a child process and turns its exit code into answers about services. Queries
 * and commands go through ServiceControl::run(), which blocks until the process ends or its time
 * limit passes. ServiceChecker and ServiceRestarter chain such calls and report by signal, so
 * their slots belong on a worker thread. The unit names and the program name are shared by all
 * callers and guarded by one mutex.
 */
#include "servicecontrol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace {
QMutex g_mutex;
QHash<QString, QString> g_units{{QStringLiteral("Virto"), QStringLiteral("virto.service")},
                                {QStringLiteral("TARVODB"), QStringLiteral("mariadb.service")}};
QString g_program = QStringLiteral("systemctl");
}

QString ServiceControl::unitFor(const QString &serviceName)
{
    QMutexLocker lock(&g_mutex);
    // A name that is not in the table gets the suffix: "cron" gives "cron.service".
    return g_units.value(serviceName, serviceName + QStringLiteral(".service"));
}

void ServiceControl::setUnit(const QString &serviceName, const QString &unit)
{
    QMutexLocker lock(&g_mutex);
    // An empty unit keeps the present mapping, so a blank setting cannot erase a default.
    if (!unit.isEmpty())
        g_units.insert(serviceName, unit);
}

QString ServiceControl::program()
{
    QMutexLocker lock(&g_mutex);
    return g_program;
}

void ServiceControl::setProgram(const QString &program)
{
    QMutexLocker lock(&g_mutex);
    g_program = program;
}

QString ServiceControl::unavailableText()
{
    return QCoreApplication::translate("ServiceControl",
                                       "Správa služieb nie je na tomto počítači dostupná (systemctl sa nenašiel).");
}

ServiceControl::Result ServiceControl::run(const QStringList &args, int timeoutMs)
{
    Result result;
    // program() has released the mutex before the child runs, so a slow command does not hold up
    // other threads.
    const QString exe = QStandardPaths::findExecutable(program());
    if (exe.isEmpty()) {
        result.message = unavailableText();
        return result;
    }
    QProcess process;
    // Error text joins the normal output, so the complaint of a failed command ends up in
    // `message`.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(exe, args);
    if (!process.waitForStarted(5000)) {
        result.message = unavailableText();
        return result;
    }
    result.available = true;
    if (!process.waitForFinished(timeoutMs)) {
        // Waits for the killed child so that it is gone before `process` is destroyed. The result
        // keeps available = true with exitCode -1: the tool ran but gave no answer.
        process.kill();
        process.waitForFinished(1000);
        result.message = QCoreApplication::translate("ServiceControl", "Príkaz správy služieb neodpovedal včas.");
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (result.exitCode != 0)
        result.message = result.output;
    return result;
}

bool ServiceControl::isInstalled(const QString &serviceName)
{
    const Result r = run({QStringLiteral("list-unit-files"), QStringLiteral("--no-legend"), unitFor(serviceName)});
    // The unit has to appear in the listing too, so an empty listing with exit code 0 counts as
    // not installed.
    return r.available && r.exitCode == 0 && r.output.contains(unitFor(serviceName));
}

bool ServiceControl::isRunning(const QString &serviceName)
{
    const Result r = run({QStringLiteral("is-active"), QStringLiteral("--quiet"), unitFor(serviceName)});
    // Also false when systemctl is unavailable or times out, so false does not prove that the
    // service is down.
    return r.available && r.exitCode == 0;
}

ServiceControl::Result ServiceControl::start(const QString &serviceName)
{
    return run({QStringLiteral("start"), unitFor(serviceName)}, 60000);
}

ServiceControl::Result ServiceControl::stop(const QString &serviceName)
{
    return run({QStringLiteral("stop"), unitFor(serviceName)}, 60000);
}

ServiceChecker::ServiceChecker(const QString &serviceName, QObject *parent)
    : QObject(parent), m_name(serviceName)
{
}

void ServiceChecker::checkAndStart()
{
    if (debugLevel)
        qDebug("ServiceChecker::checkAndStart(%s)", qPrintable(m_name));
    if (QStandardPaths::findExecutable(ServiceControl::program()).isEmpty()) {
        qWarning("ServiceChecker: service '%s' not checked - %s", qPrintable(m_name),
                 qPrintable(ServiceControl::unavailableText()));
    } else if (!ServiceControl::isInstalled(m_name)) {
        qWarning("ServiceChecker: service '%s' is not installed!", qPrintable(m_name));
    } else if (!ServiceControl::isRunning(m_name)) {
        const ServiceControl::Result r = ServiceControl::start(m_name);
        // Exit code 0 alone is not enough: a service can end right after its start, so its state
        // is asked again.
        if (r.exitCode == 0 && ServiceControl::isRunning(m_name)) {
            qInfo("ServiceChecker: service '%s' started", qPrintable(m_name));
            emit serviceStarted(m_name);
        } else {
            qWarning("ServiceChecker: service '%s' not started! %s", qPrintable(m_name), qPrintable(r.message));
        }
    }
    // Emitted on every path, so a listener can end the thread whatever the outcome.
    emit doneWorking();
}

ServiceRestarter::ServiceRestarter(const QString &serviceName, QObject *parent)
    : QObject(parent), m_name(serviceName)
{
}

void ServiceRestarter::doRestartService()
{
    const ServiceControl::Result stopped = ServiceControl::stop(m_name);
    qInfo("ServiceRestarter: STOP service %s %s", qPrintable(m_name), stopped.exitCode == 0 ? "SUCCESS" : "FAILED!");
    QThread::sleep(5);
    const QDeadlineTimer deadline(300 * 1000);
    // The start below follows even if the stop failed or the deadline passed. With both commands
    // at their 60 s limit, the whole can take about 60 + 5 + 300 + 60 = 425 s.
    while (ServiceControl::isRunning(m_name) && !deadline.hasExpired())
        QThread::sleep(1);
    const ServiceControl::Result started = ServiceControl::start(m_name);
    qInfo("ServiceRestarter: START service %s %s", qPrintable(m_name), started.exitCode == 0 ? "SUCCESS" : "FAILED!");
    emit serviceRestarted(m_name, stopped.exitCode == 0 && started.exitCode == 0);
}
