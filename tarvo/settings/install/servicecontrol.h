#pragma once

#include <QMap>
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
    virtual bool isRunning(const QString &name) = 0;
    // Path of the service's executable; empty when unknown.
    virtual QString executablePath(const QString &name) = 0;
    virtual bool install(const Definition &definition, QString *error = nullptr) = 0;
    virtual bool uninstall(const QString &name, QString *error = nullptr) = 0;
    virtual bool start(const QString &name, QString *error = nullptr) = 0;
    virtual bool stop(const QString &name, QString *error = nullptr) = 0;

    // Letters, digits and "_.-@:" only, 1 to 100 characters: such a name is safe as a unit name
    // and as a program argument.
    static bool isValidName(const QString &name);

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
    QString executablePath(const QString &name) override;
    bool install(const Definition &definition, QString *error = nullptr) override;
    bool uninstall(const QString &name, QString *error = nullptr) override;
    bool start(const QString &name, QString *error = nullptr) override;
    bool stop(const QString &name, QString *error = nullptr) override;

    QString unitDirectory() const { return m_unitDir; }
    void setUnitDirectory(const QString &dir) { m_unitDir = dir; }
    // The unit file text for a definition (values quoted for systemd).
    static QString unitText(const Definition &definition);

private:
    int systemctl(const QStringList &arguments, QString *output = nullptr, QString *error = nullptr) const;

    QString m_systemctl;
    QString m_unitDir;
};
