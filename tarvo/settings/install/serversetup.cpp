#include "serversetup.h"

#include "serverprograms.h"
#include "servicecontrol.h"

#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QThread>
#include <QtDebug>

namespace {

quint16 g_debugLevel = 0;

bool portFree(quint16 port)
{
    QTcpServer s;
    return s.listen(QHostAddress::Any, port);
}

QString sqlText(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    v.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

} // namespace

ServerSetup::ServerSetup(const QString &serverFolder, const QString &dataDirectory, QObject *parent)
    : QObject(parent), m_serverFolder(serverFolder), m_dataDir(dataDirectory)
{
}

quint16 ServerSetup::debugLevel()
{
    return g_debugLevel;
}

void ServerSetup::setDebugLevel(quint16 level)
{
    g_debugLevel = level;
}

QString ServerSetup::virtoProgram() const
{
    if (!m_virtoProgram.isEmpty())
        return m_virtoProgram;
    return QFileInfo(m_serverFolder).absolutePath() + QStringLiteral("/Virto");
}

void ServerSetup::setDatabaseAccount(const QString &user, const QString &password)
{
    m_user = user;
    m_password = password;
}

void ServerSetup::fail(const QString &text)
{
    m_lastError = text;
    qWarning().noquote() << "ServerSetup -" << text;
}

bool ServerSetup::initialiseDataFolder()
{
    if (QFileInfo(dbDataFolder() + QStringLiteral("/mysql")).isDir())
        return true;
    if (!QDir().mkpath(dbDataFolder())) {
        fail(QStringLiteral("cannot create %1").arg(dbDataFolder()));
        return false;
    }
    QProcess p;
    QStringList args{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + dbDataFolder(),
                     QStringLiteral("--auth-root-authentication-method=socket"), QStringLiteral("--skip-test-db")};
    args << ServerPrograms::runAsArguments();
    p.start(ServerPrograms::installDbProgram(), args);
    if (!p.waitForStarted(30000) || !p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit
        || p.exitCode() != 0) {
        fail(QStringLiteral("initialising the database folder failed: %1 %2")
                 .arg(p.errorString(), QString::fromLocal8Bit(p.readAllStandardError()).trimmed()));
        return false;
    }
    return true;
}

bool ServerSetup::writeDbOptionFile(quint16 port)
{
    QSettings ini(dbOptionFile(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("mysqld/port"), port);
    ini.setValue(QStringLiteral("mysqld/datadir"), dbDataFolder());
    ini.setValue(QStringLiteral("mysqld/socket"), dbSocket());
    ini.setValue(QStringLiteral("mysqld/character-set-server"), QStringLiteral("utf8mb4"));
    ini.setValue(QStringLiteral("mysqld/collation-server"), QStringLiteral("utf8mb4_unicode_ci"));
    ini.setValue(QStringLiteral("mysqld/log-bin-trust-function-creators"), 1);
    ini.setValue(QStringLiteral("client/port"), port);
    ini.setValue(QStringLiteral("client/socket"), dbSocket());
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool ServerSetup::waitRunning(const QString &name, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!ServiceControl::instance()->isRunning(name)) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(250);
    }
    return true;
}

bool ServerSetup::createAccount()
{
    static const QRegularExpression userRe(QStringLiteral("^[A-Za-z0-9_.-]{1,80}$"));
    if (m_user.isEmpty())
        return true;
    if (!userRe.match(m_user).hasMatch()) {
        fail(QStringLiteral("invalid database user name '%1'").arg(m_user));
        return false;
    }
    QString sql;
    for (const char *host : {"localhost", "127.0.0.1", "%"}) {
        const QString account = sqlText(m_user) + QLatin1Char('@') + sqlText(QLatin1String(host));
        sql += QStringLiteral("CREATE USER IF NOT EXISTS %1 IDENTIFIED BY %2;\n").arg(account, sqlText(m_password));
        sql += QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO %1 WITH GRANT OPTION;\n").arg(account);
    }
    sql += QStringLiteral("FLUSH PRIVILEGES;\n");
    // The root account of a new data folder is reached through the socket by the system user.
    for (int attempt = 0; attempt < 30; ++attempt) {
        QProcess p;
        p.start(ServerPrograms::clientProgram(),
                {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + dbSocket(), QStringLiteral("-uroot"),
                 QStringLiteral("--batch")});
        if (!p.waitForStarted(10000)) {
            fail(QStringLiteral("the client program cannot be started: %1").arg(p.errorString()));
            return false;
        }
        p.write(sql.toUtf8());
        p.closeWriteChannel();
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return true;
        m_lastError = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        QThread::msleep(500);
    }
    fail(QStringLiteral("the database account cannot be created: %1").arg(m_lastError));
    return false;
}

quint16 ServerSetup::installDBService(const QString &name, quint16 port)
{
    if (g_debugLevel)
        qDebug().noquote() << "ServerSetup::installDBService(" << name << "," << port << ")";
    ServiceControl *ctl = ServiceControl::instance();
    if (!ServiceControl::isValidName(name)) {
        fail(QStringLiteral("invalid service name '%1'").arg(name));
        return 0;
    }
    if (ctl->isInstalled(name)) {
        fail(QStringLiteral("Service is already installed!"));
        return 0;
    }
    const QString server = ServerPrograms::serverProgram();
    if (!QFileInfo(server).isExecutable()) {
        fail(QStringLiteral("Server not found in: ") + server);
        return 0;
    }
    QString why;
    if (!ctl->isAvailable(&why)) {
        fail(why);
        return 0;
    }
    const bool fresh = !QFileInfo(dbDataFolder() + QStringLiteral("/mysql")).isDir();
    if (!initialiseDataFolder())
        return 0;

    QList<quint16> candidates;
    if (port)
        candidates << port;
    for (quint16 p : std::as_const(dbPorts))
        if (!candidates.contains(p))
            candidates << p;
    for (quint16 p : std::as_const(candidates)) {
        if (!portFree(p)) {
            if (g_debugLevel)
                qDebug() << "ServerSetup::installDBService - port in use:" << p;
            continue;
        }
        if (!writeDbOptionFile(p)) {
            fail(QStringLiteral("cannot write %1").arg(dbOptionFile()));
            return 0;
        }
        ServiceControl::Definition d;
        d.name = name;
        d.description = QStringLiteral("Tarvo database server");
        d.program = server;
        d.arguments << QStringLiteral("--defaults-file=") + dbOptionFile() << ServerPrograms::runAsArguments();
        QString error;
        if (!ctl->install(d, &error)) {
            fail(QStringLiteral("installing the service failed: %1").arg(error));
            return 0;
        }
        if (!ctl->isInstalled(name))
            continue;
        ctl->start(name, &error);
        if (waitRunning(name, 30000)) {
            if (fresh && !createAccount())
                return 0;
            return p;
        }
        fail(QStringLiteral("Service is installed, but not running!"));
        ctl->uninstall(name);
    }
    return 0;
}

quint16 ServerSetup::installVirtoService(const QString &name)
{
    if (g_debugLevel)
        qDebug().noquote() << "ServerSetup::installVirtoService(" << name << ")";
    ServiceControl *ctl = ServiceControl::instance();
    if (!ServiceControl::isValidName(name)) {
        fail(QStringLiteral("invalid service name '%1'").arg(name));
        return 0;
    }
    if (ctl->isInstalled(name)) {
        fail(QStringLiteral("Service is already installed!"));
        return 0;
    }
    const QString program = virtoProgram();
    if (!QFileInfo(program).isExecutable()) {
        fail(QStringLiteral("Service program not found: ") + program);
        return 0;
    }
    ServiceControl::Definition d;
    d.name = name;
    d.description = QStringLiteral("Tarvo background service");
    d.program = QFileInfo(program).absoluteFilePath();
    d.arguments << QStringLiteral("-e");
    d.environment.insert(QStringLiteral("VIRTO_DATA_DIR"), m_dataDir);
    QString error;
    if (!ctl->install(d, &error)) {
        fail(QStringLiteral("installing the service failed: %1").arg(error));
        return 0;
    }
    ctl->start(name, &error);
    if (!waitRunning(name, 30000)) {
        fail(QStringLiteral("Service is installed, but not running!"));
        return 0;
    }
    QSettings ini(m_dataDir + QStringLiteral("/virto.ini"), QSettings::IniFormat);
    const QVariant proxyPort = ini.value(QStringLiteral("Virto/proxyPort"), 8888);
    const quint16 port = quint16(ini.value(QStringLiteral("HTTP/port"), proxyPort).toUInt());
    return port ? port : 8888;
}

bool ServerSetup::deleteFirewallRule(const QString &name)
{
    qInfo().noquote() << "ServerSetup - firewall rule" << name << "is not needed on this platform";
    return true;
}

bool ServerSetup::createFirewallRule4Port(const QString &name, quint16 port, bool udp)
{
    qInfo().noquote() << "ServerSetup - firewall rule" << name << "for port" << port << (udp ? "UDP" : "TCP")
                      << "is not needed on this platform; open the port in the machine's firewall if it has one";
    return true;
}

void ServerSetup::resetFirewallRuleForPort(const QString &name, quint16 port)
{
    if (!deleteFirewallRule(name))
        qWarning("Can't delete firewall rule '%s'!", qPrintable(name));
    if (!createFirewallRule4Port(name, port, false))
        qWarning("Can't create firewall rule '%s'!", qPrintable(name));
}

quint16 ServerSetup::getNginxListenPort(bool tls)
{
    const QString path = gatewayFolder() + (tls ? QStringLiteral("/conf/listen_ssl.conf") : QStringLiteral("/conf/listen.conf"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical("ServerSetup::getNginxListenPort() - file '%s' can't open for read!", qPrintable(path));
        return 0;
    }
    quint16 port = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        if (!line.contains(QLatin1String("listen")))
            continue;
        const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 2)
            continue;
        QString word = words.at(1);
        word.remove(QLatin1Char(';'));
        // "127.0.0.1:8443" names an address as well; the port follows the last colon.
        const int colon = int(word.lastIndexOf(QLatin1Char(':')));
        if (colon >= 0)
            word = word.mid(colon + 1);
        port = quint16(word.toUInt());
    }
    return port;
}

bool ServerSetup::setNginxVirtoPort(quint16 virtoPort, quint16 sslPort)
{
    const QString path = gatewayFolder() + QStringLiteral("/conf/virto.conf");
    QDir().mkpath(gatewayFolder() + QStringLiteral("/conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qCritical("ServerSetup::setNginxVirtoPort() - file '%s' can't open for write!", qPrintable(path));
        return false;
    }
    QString text = QStringLiteral("# Automatically created by Tarvo on %1\n")
                       .arg(QLocale::system().toString(QDateTime::currentDateTime()));
    text += QStringLiteral("# Virto HTTP server\nset $virtoPort %1;\n").arg(virtoPort);
    text += QStringLiteral("# For use in http.server.location\nset $proxyPassURL\thttp://127.0.0.1:$virtoPort;\n");
    if (sslPort != 0)
        text += QStringLiteral("set $sslRedirectPort\t%1;\n").arg(sslPort);
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        qWarning("ServerSetup::setNginxVirtoPort() - file '%s' written short!", qPrintable(path));
        return false;
    }
    return true;
}
