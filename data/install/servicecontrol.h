#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// Control of the machine's background services (installed, running, executable, install,
// start, stop, remove) behind one replaceable layer. The default one drives systemd through
// `systemctl`; tests install their own.
class ServiceControl
{
public:
    struct Definition
    {
        QString name;
        QString description;
        QString program;                  // absolute path of the executable
        QStringList arguments;
        QMap<QString, QString> environment;
        QString user;                     // empty: the service manager's default
    };

    virtual ~ServiceControl() = default;

    // False with a reason when services cannot be controlled on this machine.
    virtual bool isAvailable(QString *why = nullptr) const = 0;
    virtual bool isInstalled(const QString &name) = 0;
    // True unless stopped: a start or stop still pending counts as running.
    virtual bool isRunning(const QString &name) = 0;
    // Up and no longer starting: what a start waits for.
    virtual bool isActive(const QString &name) { return isRunning(name); }
    // Path of the service's executable; empty when unknown.
    virtual QString executablePath(const QString &name) = 0;
    // The service's description; empty when unknown.
    virtual QString description(const QString &name) { Q_UNUSED(name); return QString(); }
    // True when the service starts on demand only (or its configuration cannot be read).
    virtual bool startsOnDemand(const QString &name) { Q_UNUSED(name); return true; }
    virtual bool install(const Definition &definition, QString *error = nullptr) = 0;
    virtual bool uninstall(const QString &name, QString *error = nullptr) = 0;
    virtual bool start(const QString &name, QString *error = nullptr) = 0;
    virtual bool stop(const QString &name, QString *error = nullptr) = 0;

    // Letters, digits and "_.-@:" only, 1 to 100 characters: such a name is safe as a unit name
    // and as a program argument.
    static bool isValidName(const QString &name);

    // The systemd unit of a service name: "<name>.service" unless set otherwise (the ini keys
    // "services/virtoUnit" and "services/databaseUnit" may name the machine's own units).
    static QString unitFor(const QString &name);
    // An empty or invalid unit is ignored.
    static void setUnit(const QString &name, const QString &unit);

    // "The service '%1' is not installed." or "The service '%1' is installed and running." (or
    // "not running"); with details the program path, description and startup type follow.
    QString statusText(const QString &name, bool withDetails = false);

    // The layer in use: a systemd one until another is set.
    static ServiceControl *instance();
    // Sets `control` (not owned); null restores the default.
    static void setInstance(ServiceControl *control);
};

// systemd through `systemctl` with argument lists; units are written as files
// "<name>.service" into the unit folder (default /etc/systemd/system, or TARVO_SYSTEMD_UNIT_DIR).
class SystemdServiceControl : public ServiceControl
{
public:
    SystemdServiceControl();

    bool isAvailable(QString *why = nullptr) const override;
    bool isInstalled(const QString &name) override;
    bool isRunning(const QString &name) override;
    bool isActive(const QString &name) override;
    QString executablePath(const QString &name) override;
    QString description(const QString &name) override;
    bool startsOnDemand(const QString &name) override;
    bool install(const Definition &definition, QString *error = nullptr) override;
    bool uninstall(const QString &name, QString *error = nullptr) override;
    bool start(const QString &name, QString *error = nullptr) override;
    bool stop(const QString &name, QString *error = nullptr) override;

    // The systemctl program; tests may point it at a stub (then systemd need not run).
    QString program() const { return m_systemctl; }
    void setProgram(const QString &program);

    QString unitDirectory() const { return m_unitDir; }
    void setUnitDirectory(const QString &dir) { m_unitDir = dir; }
    // The unit file text for a definition (values quoted for systemd).
    static QString unitText(const Definition &definition);

private:
    int systemctl(const QStringList &arguments, QString *output = nullptr, QString *error = nullptr) const;

    QString m_systemctl;
    bool m_explicitProgram = false;
    QString m_unitDir;
};

// Starts a service that is installed and not running; worker object for a thread of its own.
class ServiceChecker : public QObject
{
    Q_OBJECT
public:
    explicit ServiceChecker(const QString &serviceName, QObject *parent = nullptr);
    bool debug = false;
    QString serviceName;
Q_SIGNALS:
    void serviceStarted(QString serviceName);
    void doneWorking();
public Q_SLOTS:
    void checkAndStart();
};

// Stops a service, waits until it is down (5 s, then at most 300 more seconds) and starts it
// again; worker object for a thread of its own.
class ServiceRestarter : public QObject
{
    Q_OBJECT
public:
    explicit ServiceRestarter(const QString &serviceName, QObject *parent = nullptr);
    bool debug = false;
    QString serviceName;
Q_SIGNALS:
    void serviceRestarted(QString name, bool status);
public Q_SLOTS:
    void doRestartService();
};
