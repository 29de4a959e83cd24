#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Control of the background services (the service and the database server) through systemd.
// `systemctl` runs with an argument list, never through a shell; without it every call
// reports that service control is unavailable.
class ServiceControl
{
public:
    struct Result
    {
        bool available = false; // systemctl could be run
        int exitCode = -1;
        QString output;
        QString message; // a text for the administrator when something failed
    };

    // The systemd unit of a service name ("Virto", "TARVODB"); ini keys "services/virtoUnit",
    // "services/databaseUnit" may name others (set with setUnit).
    static QString unitFor(const QString &serviceName);
    static void setUnit(const QString &serviceName, const QString &unit);

    static Result run(const QStringList &args, int timeoutMs = 15000);
    static bool isInstalled(const QString &serviceName);
    static bool isRunning(const QString &serviceName);
    static Result start(const QString &serviceName);
    static Result stop(const QString &serviceName);

    // The program used; tests may point it at another one.
    static QString program();
    static void setProgram(const QString &program);

    static QString unavailableText();
};

// Starts a service that is installed and not running; worker object for a thread of its own.
class ServiceChecker : public QObject
{
    Q_OBJECT
public:
    explicit ServiceChecker(const QString &serviceName, QObject *parent = nullptr);
    quint16 debugLevel = 0;
public Q_SLOTS:
    void checkAndStart();
Q_SIGNALS:
    void serviceStarted(QString name);
    void doneWorking();
private:
    QString m_name;
};

// Stops a service, waits until it is down (at most 300 s) and starts it again.
class ServiceRestarter : public QObject
{
    Q_OBJECT
public:
    explicit ServiceRestarter(const QString &serviceName, QObject *parent = nullptr);
    quint16 debugLevel = 0;
public Q_SLOTS:
    void doRestartService();
Q_SIGNALS:
    void serviceRestarted(QString name, bool success);
private:
    QString m_name;
};
