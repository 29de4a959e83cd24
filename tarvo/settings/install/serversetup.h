#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Set-up of the local server stack of a server installation: the database server as a
// service of its own (option file "<data>/tarvodb.ini", data folder "<data>/server/data"),
// the background service, and the firewall rules. Services go through ServiceControl.
class ServerSetup : public QObject
{
    Q_OBJECT
public:
    ServerSetup(const QString &serverFolder, const QString &dataDirectory, QObject *parent = nullptr);

    static quint16 debugLevel();
    static void setDebugLevel(quint16 level);

    QList<quint16> dbPorts{3366, 3306, 3307, 3308, 3309};
    QList<quint16> httpPorts{8888, 888, 88, 8080, 808, 80};

    QString serverFolder() const { return m_serverFolder; }
    QString dataDirectory() const { return m_dataDir; }
    QString gatewayFolder() const { return m_dataDir + QStringLiteral("/gateway"); }
    QString dbOptionFile() const { return m_dataDir + QStringLiteral("/tarvodb.ini"); }
    QString dbDataFolder() const { return m_dataDir + QStringLiteral("/server/data"); }
    QString dbSocket() const { return m_dataDir + QStringLiteral("/server/mysqld.sock"); }
    // The background service's program: "Virto" beside the server folder unless set.
    QString virtoProgram() const;
    void setVirtoProgram(const QString &path) { m_virtoProgram = path; }

    void setSslRedirectEnabled(bool on) { m_sslRedirect = on; }
    bool sslRedirectEnabled() const { return m_sslRedirect; }

    // The account the programs use; created in a database server that this object initialised.
    void setDatabaseAccount(const QString &user, const QString &password);

    // Installs and starts the database server as service `name`; the port it runs on, 0 on
    // failure (also when the service is installed already or the server program is missing).
    quint16 installDBService(const QString &name, quint16 port);
    // Installs and starts the background service; its HTTP port, 0 on failure.
    quint16 installVirtoService(const QString &name);

    // Inbound firewall rules are the administrator's business on this platform: logged only.
    bool deleteFirewallRule(const QString &name);
    bool createFirewallRule4Port(const QString &name, quint16 port, bool udp);
    void resetFirewallRuleForPort(const QString &name, quint16 port);

    QString lastError() const { return m_lastError; }

    // The gateway's listening port from "conf/listen_ssl.conf" (tls) or "conf/listen.conf":
    // the second word of the last line with "listen"; 0 when the file cannot be read or has none.
    quint16 getNginxListenPort(bool tls);
    // Writes the gateway's include file "conf/virto.conf" for the service's port and, when
    // `sslPort` is not 0, the redirect port.
    bool setNginxVirtoPort(quint16 virtoPort, quint16 sslPort);

private:
    bool initialiseDataFolder();
    bool writeDbOptionFile(quint16 port);
    bool waitRunning(const QString &name, int ms);
    bool createAccount();
    void fail(const QString &text);

    QString m_serverFolder;
    QString m_dataDir;
    QString m_virtoProgram;
    bool m_sslRedirect = true;
    QString m_user;
    QString m_password;
    QString m_lastError;
};
