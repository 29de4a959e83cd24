#pragma once

#include <QString>
#include <QStringList>

// Control of the nginx TLS gateway that lives in one folder (the prefix): configuration
// conf/nginx.conf, logs and the pid file logs/nginx.pid inside it. The master process is found
// through that pid file only, so another nginx on the machine is never taken for the gateway.
// The desktop program and the service both use it. Blocking; no Qt event loop needed.
class NginxGateway
{
public:
    // `program` empty: nginx on PATH, else /usr/sbin/nginx.
    explicit NginxGateway(const QString &prefix, const QString &program = QString());

    QString prefix() const { return m_prefix; }
    QString program() const { return m_program; }
    QString pidFile() const;
    // The arguments that make nginx use the prefix, its configuration and its pid file.
    QStringList arguments(const QStringList &extra = QStringList()) const;

    // The program is executable and the configuration exists.
    bool isInstalled() const;
    // The pid of the running master of this prefix; 0 when none runs.
    qint64 masterPid() const;
    bool isRunning() const { return masterPid() > 0; }

    // `nginx -t` on the configuration; the program's complaint in `error` when it fails.
    bool testConfig(QString *error = nullptr) const;

    enum class Result { Started, Reloaded, NotInstalled, ConfigRejected, Failed };
    // Starts the gateway after a configuration test, or makes a running one reload it (also
    // only after the test). Waits up to `waitMs` for a new master's pid file.
    Result start(QString *error = nullptr, int waitMs = 5000) const;
    // Sends the stop (fast) or quit (graceful) signal; false when none runs or it failed.
    bool stop(bool fast) const;
    // Waits until the master of this prefix has ended; true when it has.
    bool waitStopped(int ms) const;
    // Stops a running gateway, waits for the old master to end and starts it again.
    Result restart(QString *error = nullptr, int waitMs = 10000) const;

    // The account the gateway's workers run under ("user" of the shipped configuration).
    static QString workerAccount() { return QStringLiteral("tarvo-gateway"); }
    // Makes sure the workers' account exists: as root it is created (a system account without
    // login or home). False, with the reason, when it neither exists nor could be created.
    static bool ensureWorkerAccount(QString *error = nullptr);
    // The shipped configuration as it is written on this machine: where the workers' account
    // does not exist and cannot be created, its "user" line is left out (nginx's workers then
    // run as its default account) and `warning` says so.
    static QByteArray configForMachine(const QByteArray &shipped, QString *warning = nullptr);

private:
    QString m_prefix;
    QString m_program;
};
