#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// Set-up and control of the local server stack of a server installation: the database server
// as service "TARVODB" (option file "<data>/tarvodb.ini", data folder "<data>/db"), the
// background service, the nginx TLS gateway in "<data>/gateway" and the firewall rules (logged
// only). Services go through ServiceControl; the gateway through NginxGateway, the same code
// the service uses.
class ServerSetup : public QObject
{
    Q_OBJECT
public:
    ServerSetup(const QString &serverFolder, const QString &dataDirectory, QObject *parent = nullptr);

    static quint16 debugLevel();
    static void setDebugLevel(quint16 level);

    QList<quint16> dbPorts{3366, 3306, 3307, 3308, 3309};
    QList<quint16> httpPorts{8888, 888, 88, 8080, 808, 80};

    QString serverPath() const { return m_serverFolder; }
    QString dataDir() const { return m_dataDir; }
    QString gatewayDir() const { return m_dataDir + QStringLiteral("/gateway"); }
    QString dbOptionFile() const { return m_dataDir + QStringLiteral("/tarvodb.ini"); }
    QString dbDataFolder() const { return m_dataDir + QStringLiteral("/db"); }
    QString dbSocket() const { return m_dataDir + QStringLiteral("/tmp/tarvodb.sock"); }
    // The background service's program: "Virto" beside the server folder unless set.
    QString virtoProgram() const;
    void setVirtoProgram(const QString &path) { m_virtoProgram = path; }

    void setSslRedirectEnabled(bool on) { m_sslRedirect = on; }
    bool sslRedirectEnabled() const { return m_sslRedirect; }

    // The account the programs use; created in a database server that this object initialised.
    void setDatabaseAccount(const QString &user, const QString &password);

    QString lastError() const { return m_lastError; }

    // Services, by name, on the service layer.
    static bool isServiceInstalled(const QString &name);
    static bool isServiceRunning(const QString &name);
    static QString serviceStatusText(const QString &name, bool withDetails = false);
    // `immediate` false waits up to 60 s until the service runs; a refused start is false (an
    // unjudged start reported a service that is not installed as started).
    static bool startService(const QString &name, bool immediate = false);
    static bool stopService(const QString &name);
    static bool restartService(const QString &name, bool immediate = false);
    static bool uninstallService(const QString &name);

    // Installs and starts the database server as service `name` on the first free candidate
    // port (`preferredPort` first when not 0); the port, 0 on failure.
    quint16 installDBService(const QString &name, quint16 preferredPort);
    // Installs and starts the background service and its gateway; its HTTP port, 0 on failure.
    quint16 installVirtoService(const QString &name);

    bool isServerPathValid() const;
    static bool copyRecursively(const QString &source, const QString &target);
    // Copies the folder tree `source` into `target` (created when missing), every entry with
    // its subfolders, replacing files of the same name.
    static bool copyDir(const QString &source, const QString &target);

    // Inbound rules of the machine's own firewall front end (ufw, or firewalld), one per name:
    // ufw keeps the name as the rule's comment, firewalld as a service of its own. Without an
    // active front end nothing is changed and that is logged. A rule that is not there deletes
    // without failure; a tool that does not run, or refuses a new rule, fails (logged).
    static bool deleteFirewallRule(const QString &name);
    static bool createFirewallRule4Port(const QString &name, quint16 port, bool udp);
    static void resetFirewallRuleForPort(const QString &name, quint16 port);

    // Gateway.
    QString nginxExePath() const;
    void setNginxProgram(const QString &path) { m_nginxProgram = path; }
    bool instalNginxGateway(quint16 virtoPort, const QString &serviceName);
    // Writes conf/nginx.conf from the template (and conf/mime.types when missing).
    bool writeNginxMainConfig();
    bool isNginxGatewayInstalled() const;
    // This installation's gateway runs (`pid` 0), or runs with that master process id.
    bool isNginxRunning(qint64 pid = 0) const;
    // Starts the gateway, or makes it reload; both only after the configuration test.
    bool startNginxGateway();
    void stopNginxGateway(bool fast);
    // Stops, waits for the old master to end, starts again.
    bool restartNginxProxy();
    // The port of conf/listen_ssl.conf (ssl) or conf/listen.conf: the last "listen" line; 0
    // when the file cannot be read or has none.
    quint16 getNginxListenPort(bool ssl) const;
    bool setNginxListenPort(quint16 port, bool ssl);
    // conf/virto.conf; while the redirect is on, `sslPort` 0 takes the HTTPS listen port.
    bool setNginxVirtoPort(quint16 virtoPort, quint16 sslPort);
    // The service port that conf/virto.conf sets; 0 when unknown.
    quint16 fragmentVirtoPort() const;
    // conf/redirect.conf; turning it on makes sure that virto.conf sets $sslRedirectPort.
    bool setNginxRedirect(bool enable);
    bool loadNginxRedirect() const;
    // The gateway's self-signed certificate ssl/cert.pem with the key ssl/cert.key (0600).
    bool instalSSLCertificate();
    // A 4096-bit key ssl/server.key (0600) and the request ssl/server.csr. An existing key is
    // kept (false, lastError set) unless `replaceKey`: the caller asks first.
    bool generateCSR(const QString &subject, QString *csrFile, QString *keyFile, bool replaceKey = false);
    // The "-subj" text of (field, value) pairs: values trimmed, empty ones left out, "\", "/"
    // and "+" escaped so that a value cannot add a name component.
    static QString csrSubject(const QList<QPair<QString, QString>> &fields);
    // A quoted SQL text with its quotes doubled (the account script runs with
    // NO_BACKSLASH_ESCAPES, so a backslash is an ordinary character).
    static QString sqlText(const QString &value);
    // The statements that create the installation's account on a new server.
    static QString accountScript(const QString &user, const QString &password);

public Q_SLOTS:
    // Writes the option file's keys for one port, line by line: comments, includes and
    // every other line stay as they are.
    bool setMysqlConfig(quint16 port, const QString &baseDir, const QString &dataDir, const QString &tmpDir);
    bool validatePath(const QString &path);

private:
    bool initialiseDataFolder();
    bool waitRunning(const QString &name, int ms);
    bool createAccount(quint16 port);
    bool writeFragment(const QString &file, const QString &text, const char *who);
    void fail(const QString &text);

    QString m_serverFolder;
    QString m_dataDir;
    QString m_virtoProgram;
    QString m_nginxProgram;
    bool m_sslRedirect = true;
    QString m_user;
    QString m_password;
    QString m_lastError;
};

// Line-wise editing of a MariaDB option file: sets keys in groups and keeps everything else.
class OptionFileEditor
{
public:
    bool load(const QString &path);
    // Replaces the key's line in the group ("-" and "_" alike) or adds it at the group's end
    // (the group is appended when missing).
    void setValue(const QString &group, const QString &key, const QString &value);
    bool contains(const QString &group, const QString &key) const;
    // The key's value in the group, quotes removed; empty when missing.
    QString value(const QString &group, const QString &key) const;
    bool save(const QString &path) const;
    QStringList lines() const { return m_lines; }

private:
    int findKey(const QString &group, const QString &key, int *groupEnd) const;
    QStringList m_lines;
};
