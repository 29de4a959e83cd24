// The service starts, reloads and stops Debian's nginx as its TLS gateway, finding the gateway
// through its pid file.
#include "virtoprocess.h"

#include "descriptors.h"
#include "nginxgateway.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QtTest>

#include <csignal>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

class TestVirtoGateway : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsServesAndStopsGateway();
    void reloadsRunningGateway();
    void gatewayNamesTheClient();
    void comesBackAfterACrash();

private:
    void prepare(VirtoProcess &service, quint16 httpPort, quint16 tlsPort);
    QByteArray https(quint16 port, const QString &path);
    qint64 gatewayPid(const VirtoProcess &service);
    static bool alive(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) == 0; }
    static QList<qint64> children(qint64 pid);
    // What the descriptors above 2 of a process refer to (sockets, pipes, files).
    static QSet<QString> openFiles(qint64 pid);
    QString nginx = QStringLiteral("/usr/sbin/nginx");
    QTemporaryDir certDir;
};

void TestVirtoGateway::initTestCase()
{
    if (!QFileInfo(nginx).isExecutable() || QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty())
        QSKIP("nginx, openssl or curl is not installed (scripts/install-deps.sh installs them)");
    // One self-signed certificate (a quick EC key) serves every gateway of the test.
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                   QStringLiteral("-nodes"), QStringLiteral("-keyout"), certDir.filePath(QStringLiteral("key.pem")),
                   QStringLiteral("-out"), certDir.filePath(QStringLiteral("cert.pem")), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost")});
    QVERIFY(openssl.waitForFinished(30000) && openssl.exitCode() == 0);
}

void TestVirtoGateway::prepare(VirtoProcess &service, quint16 httpPort, quint16 tlsPort)
{
    const QString gw = service.dataDir() + QStringLiteral("/gateway");
    QVERIFY(QDir().mkpath(gw + QStringLiteral("/conf")) && QDir().mkpath(gw + QStringLiteral("/logs")));
    for (const QString &name : {QStringLiteral("key.pem"), QStringLiteral("cert.pem")})
        QVERIFY(QFile::copy(certDir.filePath(name), gw + QStringLiteral("/conf/") + name));
    QFile conf(gw + QStringLiteral("/conf/nginx.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral(
        "worker_processes 1;\nerror_log logs/error.log;\n"
        "events { worker_connections 64; }\n"
        "http {\n  access_log off;\n  client_body_temp_path logs/body;\n  proxy_temp_path logs/proxy;\n"
        "  fastcgi_temp_path logs/fcgi;\n  uwsgi_temp_path logs/uwsgi;\n  scgi_temp_path logs/scgi;\n"
        "  server {\n    listen 127.0.0.1:%1 ssl;\n    ssl_certificate cert.pem;\n"
        "    ssl_certificate_key key.pem;\n    location / {\n"
        "      proxy_pass http://127.0.0.1:%2;\n      proxy_set_header X-Forwarded-For $remote_addr;\n"
        "      include virto_gateway*.conf;\n"
        "    }\n  }\n}\n").arg(tlsPort).arg(httpPort).toUtf8());
    conf.close();
    service.writeFile(QStringLiteral("tarvo.ini"), "[DB]\nhost=127.0.0.1\nport=1\nuser=x\npass=y\n");
    service.writeFile(QStringLiteral("virto.ini"),
                      QStringLiteral("[global]\ndebugLevel=1\n[HTTP]\nport=%1\nsslProxy=true\n")
                          .arg(httpPort).toUtf8());
}

QByteArray TestVirtoGateway::https(quint16 port, const QString &path)
{
    QProcess curl;
    curl.start(QStringLiteral("curl"), {QStringLiteral("-sk"), QStringLiteral("--max-time"), QStringLiteral("5"),
                                        QStringLiteral("https://127.0.0.1:%1%2").arg(port).arg(path)});
    curl.waitForFinished(10000);
    return curl.readAllStandardOutput();
}

qint64 TestVirtoGateway::gatewayPid(const VirtoProcess &service)
{
    QFile f(service.dataDir() + QStringLiteral("/gateway/logs/nginx.pid"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : 0;
}

QList<qint64> TestVirtoGateway::children(qint64 pid)
{
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(name));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == pid)
            found << name.toLongLong();
    }
    return found;
}

QSet<QString> TestVirtoGateway::openFiles(qint64 pid)
{
    QSet<QString> files;
    const QString dir = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString &fd : QDir(dir).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (fd.toInt() > 2) {
            char target[4096];
            const ssize_t n = ::readlink(QFile::encodeName(dir + QLatin1Char('/') + fd).constData(), target, sizeof target);
            // Anonymous inodes (eventfd, epoll) carry no identity in their name.
            if (n > 0 && !QByteArray(target, int(n)).startsWith("anon_inode:"))
                files << QString::fromLocal8Bit(target, int(n));
        }
    return files;
}

void TestVirtoGateway::startsServesAndStopsGateway()
{
    VirtoProcess service;
    const quint16 httpPort = VirtoProcess::freePort();
    const quint16 tlsPort = VirtoProcess::freePort();
    prepare(service, httpPort, tlsPort);
    QVERIFY2(service.start({QStringLiteral("--no-service")}, QStringLiteral("/nonexistent"), httpPort),
             qPrintable(service.log()));
    // nginx writes its pid file on its own time after the service answers.
    QTRY_VERIFY2_WITH_TIMEOUT(alive(gatewayPid(service)), qPrintable(service.log()), 10000);
    const qint64 pid = gatewayPid(service);
    QTRY_COMPARE_WITH_TIMEOUT(https(tlsPort, QStringLiteral("/ping.html")), QByteArray("OK"), 10000);
    // Relayed requests are not local: the diagnostic pages stay closed through the gateway.
    QVERIFY(https(tlsPort, QStringLiteral("/info")).contains("<title>Virto - 403 Forbidden</title>"));
    QVERIFY(service.stop());
    QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), 10000);
}

void TestVirtoGateway::reloadsRunningGateway()
{
    VirtoProcess service;
    const quint16 httpPort = VirtoProcess::freePort();
    const quint16 tlsPort = VirtoProcess::freePort();
    prepare(service, httpPort, tlsPort);
    const QString gw = service.dataDir() + QStringLiteral("/gateway/");
    // A gateway already running (started as the desktop program would) is reloaded, not doubled.
    // It read the key of the service's previous start.
    const QByteArray oldKey(64, 'e');
    QFile keyFile(gw + QStringLiteral("conf/virto_gateway.conf"));
    QVERIFY(keyFile.open(QIODevice::WriteOnly));
    keyFile.write("proxy_set_header X-Virto-Gateway \"" + oldKey + "\";\n");
    keyFile.close();
    QProcess first;
    first.start(nginx, {QStringLiteral("-p"), gw, QStringLiteral("-c"), QStringLiteral("conf/nginx.conf"),
                        QStringLiteral("-g"), QStringLiteral("pid logs/nginx.pid;")});
    QVERIFY(first.waitForFinished(10000) && first.exitCode() == 0);
    QTRY_VERIFY_WITH_TIMEOUT(alive(gatewayPid(service)), 5000);
    const qint64 pid = gatewayPid(service);
    QString plugins = QFINDTESTDATA("virto-plugins");
    if (plugins.isEmpty())
        plugins = QCoreApplication::applicationDirPath() + QStringLiteral("/virto-plugins");
    QVERIFY2(service.start({QStringLiteral("--no-service")}, plugins, httpPort), qPrintable(service.log()));
    QTRY_VERIFY_WITH_TIMEOUT(service.log().contains(QStringLiteral("reloading nginx")), 5000);
    QCOMPARE(gatewayPid(service), pid);
    QTRY_COMPARE_WITH_TIMEOUT(https(tlsPort, QStringLiteral("/ping.html")), QByteArray("OK"), 10000);
    // Once the gateway's workers of before the reload have ended, the previous key names no
    // gateway any more; this start's key does.
    QVERIFY(keyFile.open(QIODevice::ReadOnly));
    const QByteArray newKey = QRegularExpression(QStringLiteral("X-Virto-Gateway \"([0-9a-f]{64})\""))
                                  .match(QString::fromLatin1(keyFile.readAll())).captured(1).toLatin1();
    QVERIFY(!newKey.isEmpty() && newKey != oldKey);
    const auto claim = [httpPort](const QByteArray &key) {
        return VirtoProcess::get(httpPort, "/virtotest", "X-Virto-Gateway: " + key + "\r\nX-Real-IP: 203.0.113.9\r\n");
    };
    QTRY_VERIFY_WITH_TIMEOUT(claim(oldKey).contains("\nclient=\n"), 10000);
    QVERIFY(claim(newKey).contains("\nclient=203.0.113.9\n"));
    QVERIFY(https(tlsPort, QStringLiteral("/virtotest")).contains("\nclient=127.0.0.1\n"));
    QVERIFY(service.stop());
    QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), 10000);
}

// The shipped configuration with the fragments the desktop program writes: the service takes the
// client's address from the gateway it started, never from what a client says of itself.
void TestVirtoGateway::gatewayNamesTheClient()
{
    VirtoProcess service;
    const quint16 httpPort = VirtoProcess::freePort();
    const quint16 plainPort = VirtoProcess::freePort();
    const quint16 tlsPort = VirtoProcess::freePort();
    const QString gw = service.dataDir() + QStringLiteral("/gateway");
    const QString conf = gw + QStringLiteral("/conf/");
    QVERIFY(QDir().mkpath(conf) && QDir().mkpath(gw + QStringLiteral("/logs")) && QDir().mkpath(gw + QStringLiteral("/ssl")));
    // Written as the installation writes it: with the workers' account where it exists or can be
    // created (as root), else without it and with a warning.
    QFile shipped(qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/data/install/conf/nginx.conf"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QString warning;
    const QByteArray mainConf = NginxGateway::configForMachine(shipped.readAll(), &warning);
    const struct passwd *account = ::getpwnam(NginxGateway::workerAccount().toLatin1().constData());
    QCOMPARE(warning.isEmpty(), account != nullptr);
    if (::geteuid() == 0)
        QVERIFY2(account, qPrintable(warning));
    const uid_t workerUid = account ? account->pw_uid : uid_t(-1);
    QCOMPARE(mainConf.contains("\nuser  tarvo-gateway;\n"), account != nullptr);
    // An old key lives on in workers of before a reload for a bounded time only.
    QVERIFY(mainConf.contains("\nworker_shutdown_timeout  10s;\n"));
    {
        QFile out(conf + QStringLiteral("nginx.conf"));
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(mainConf) == mainConf.size());
    }
    QVERIFY(QFile::copy(QStringLiteral("/etc/nginx/mime.types"), conf + QStringLiteral("mime.types")));
    QVERIFY(QFile::copy(certDir.filePath(QStringLiteral("key.pem")), gw + QStringLiteral("/ssl/cert.key")));
    QVERIFY(QFile::copy(certDir.filePath(QStringLiteral("cert.pem")), gw + QStringLiteral("/ssl/cert.pem")));
    const auto write = [&conf](const char *name, const QByteArray &text) {
        QFile f(conf + QLatin1String(name));
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    QVERIFY(write("listen.conf", "listen 127.0.0.1:" + QByteArray::number(plainPort) + ";\n"));
    QVERIFY(write("listen_ssl.conf", "listen 127.0.0.1:" + QByteArray::number(tlsPort) + " ssl;\n"));
    QVERIFY(write("redirect.conf", "\n"));
    // As the desktop program writes it (tst_gateway checks that it does).
    QVERIFY(write("virto.conf", "set $virtoPort " + QByteArray::number(httpPort) + ";\n"
                                "set $proxyPassURL \thttp://127.0.0.1:$virtoPort;\n"
                                "proxy_set_header X-Real-IP $remote_addr;\n"
                                "proxy_set_header X-Forwarded-For $remote_addr;\n"));
    service.writeFile(QStringLiteral("tarvo.ini"), "[DB]\nhost=127.0.0.1\nport=1\nuser=x\npass=y\n");
    service.writeFile(QStringLiteral("virto.ini"),
                      QStringLiteral("[HTTP]\nport=%1\nsslProxy=true\n").arg(httpPort).toUtf8());
    QString plugins = QFINDTESTDATA("virto-plugins");
    if (plugins.isEmpty())
        plugins = QCoreApplication::applicationDirPath() + QStringLiteral("/virto-plugins");
    QVERIFY2(service.start({QStringLiteral("--no-service")}, plugins, httpPort), qPrintable(service.log()));
    QTRY_VERIFY2_WITH_TIMEOUT(alive(gatewayPid(service)), qPrintable(service.log()), 10000);
    const qint64 pid = gatewayPid(service);
    // Under root the workers run under their own account, not nobody's.
    if (::geteuid() == 0) {
        const QList<qint64> workers = children(pid);
        QVERIFY(!workers.isEmpty());
        for (const qint64 w : workers) {
            QFile status(QStringLiteral("/proc/%1/status").arg(w));
            QVERIFY(status.open(QIODevice::ReadOnly));
            const QByteArray text = status.readAll();
            const QByteArray uid = QRegularExpression(QStringLiteral("\nUid:\\s+(\\d+)")).match(QString::fromLatin1(text)).captured(1).toLatin1();
            QCOMPARE(uid.toUInt(), uint(workerUid));
        }
    }
    // The key of this start is the service's and the gateway's alone.
    const QFileInfo key(conf + QStringLiteral("virto_gateway.conf"));
    QVERIFY(key.isFile());
    QCOMPARE(key.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());

    const QByteArray spoof = "203.0.113.9";
    const QStringList lies{QStringLiteral("-H"), QStringLiteral("X-Real-IP: ") + QString::fromLatin1(spoof),
                           QStringLiteral("-H"), QStringLiteral("X-Forwarded-For: ") + QString::fromLatin1(spoof),
                           QStringLiteral("-H"), QStringLiteral("Forwarded: for=") + QString::fromLatin1(spoof),
                           QStringLiteral("-H"), QStringLiteral("X-Virto-Gateway: ") + QString(64, QLatin1Char('a')),
                           QStringLiteral("-H"), QStringLiteral("X-Forwarded-Proto: ftp"),
                           QStringLiteral("-H"), QStringLiteral("X-Forwarded-Host: evil.example")};
    // The forwarding lines the plug-in was handed.
    const auto forwarded = [](const QByteArray &answer) {
        const int at = answer.indexOf("\nforwarded=");
        return at < 0 ? QList<QByteArray>{"(none)"}
                      : answer.mid(at + 11, answer.indexOf('\n', at + 1) - at - 11).split('|');
    };
    const auto fetch = [&lies](const QString &url, const char *from) {
        QProcess curl;
        curl.start(QStringLiteral("curl"), QStringList{QStringLiteral("-sk"), QStringLiteral("--max-time"), QStringLiteral("5"),
                                                       QStringLiteral("--interface"), QString::fromLatin1(from)}
                                               + lies + QStringList{url});
        curl.waitForFinished(10000);
        return curl.readAllStandardOutput();
    };
    // Through either server of the gateway, from 127.0.0.7: that is the client, whatever it says.
    // The scheme and host the plug-in hears of are the gateway's.
    for (const QString &url : {QStringLiteral("https://127.0.0.1:%1/virtotest").arg(tlsPort),
                               QStringLiteral("http://127.0.0.1:%1/virtotest").arg(plainPort)}) {
        QByteArray answer;
        QTRY_VERIFY_WITH_TIMEOUT((answer = fetch(url, "127.0.0.7")).contains("method=GET"), 10000);
        QVERIFY2(answer.contains("\nclient=127.0.0.7\n"), answer.constData());
        QVERIFY2(!answer.contains(spoof), answer.constData());
        const QList<QByteArray> lines = forwarded(answer);
        QVERIFY2(lines.contains("X-Forwarded-Proto: " + url.section(QLatin1Char(':'), 0, 0).toLatin1()),
                 answer.constData());
        QVERIFY2(lines.contains("X-Forwarded-Host: 127.0.0.1"), answer.constData());
        QVERIFY2(!answer.contains("ftp") && !answer.contains("evil.example"), answer.constData());
    }
    // Straight to the service, from a loopback address and with a made-up key: the socket's
    // address is the client's, and the plug-in learns of no other.
    for (const char *from : {"127.0.0.1", "127.0.0.8"}) {
        const QByteArray direct = fetch(QStringLiteral("http://127.0.0.1:%1/virtotest").arg(httpPort), from);
        QVERIFY2(direct.contains("\nclient=\nforwarded=\n"), direct.constData());
        QVERIFY2(!direct.contains(spoof), direct.constData());
    }
    // A clock-in's photo is larger than nginx's own default limit (1 MiB): it passes the gateway.
    // nginx's workers (another account under root) buffer it in the gateway's folder: they pass
    // through the data folder as they do through the one the service makes.
    QVERIFY(QFile::setPermissions(service.dataDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                         | QFileDevice::ExeOther));
    QTemporaryFile photo;
    QVERIFY(photo.open() && photo.write(QByteArray(3 * 1024 * 1024, 'p')) == 3 * 1024 * 1024 && photo.flush());
    QProcess upload;
    upload.start(QStringLiteral("curl"), {QStringLiteral("-sk"), QStringLiteral("--max-time"), QStringLiteral("20"),
                                          QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-w"),
                                          QStringLiteral("%{http_code}"), QStringLiteral("--data-binary"),
                                          QLatin1Char('@') + photo.fileName(),
                                          QStringLiteral("https://127.0.0.1:%1/virtotest").arg(tlsPort)});
    QVERIFY(upload.waitForFinished(30000));
    QFile gatewayLog(gw + QStringLiteral("/logs/error.log"));
    const QByteArray status = upload.readAllStandardOutput();
    QVERIFY2(status == "200", (status + '\n' + (gatewayLog.open(QIODevice::ReadOnly) ? gatewayLog.readAll().right(2000) : QByteArray())).constData());
    QVERIFY(service.stop());
    QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), 10000);
}

// A service killed beside its running gateway comes back: the gateway holds none of its sockets
// or files, so the port is free for the next start, which reloads the gateway. A service whose
// port another program holds ends with an error rather than run without HTTP.
void TestVirtoGateway::comesBackAfterACrash()
{
    VirtoProcess service;
    const quint16 httpPort = VirtoProcess::freePort();
    const quint16 tlsPort = VirtoProcess::freePort();
    prepare(service, httpPort, tlsPort);
    QString plugins = QFINDTESTDATA("virto-plugins");
    if (plugins.isEmpty())
        plugins = QCoreApplication::applicationDirPath() + QStringLiteral("/virto-plugins");

    {
        QTcpServer holder;
        QVERIFY(holder.listen(QHostAddress::LocalHost, httpPort));
        QVERIFY(service.start({QStringLiteral("--no-service")}, plugins));
        QVERIFY2(service.process().waitForFinished(20000), qPrintable(service.log()));
        QCOMPARE(service.process().exitStatus(), QProcess::NormalExit);
        QVERIFY(service.process().exitCode() != 0);
        QVERIFY2(service.log().contains(QStringLiteral("trying again")), qPrintable(service.log()));
        QVERIFY2(service.log().contains(QStringLiteral("the service ends")), qPrintable(service.log()));
    }

    QVERIFY2(service.start({QStringLiteral("--no-service")}, plugins, httpPort), qPrintable(service.log()));
    QTRY_VERIFY2_WITH_TIMEOUT(alive(gatewayPid(service)), qPrintable(service.log()), 10000);
    const qint64 master = gatewayPid(service);
    QTRY_COMPARE_WITH_TIMEOUT(https(tlsPort, QStringLiteral("/ping.html")), QByteArray("OK"), 10000);
    const qint64 pid = service.process().processId();
    const QList<quint64> sockets = Descriptors::openSockets(pid);
    QVERIFY(!sockets.isEmpty());
    // Its own log files and the gateway's folder aside, the gateway has nothing of the service's.
    QSet<QString> own = openFiles(pid);
    const QList<qint64> gateway = QList<qint64>{master} + children(master);
    QVERIFY(gateway.size() >= 2);
    for (const qint64 p : gateway) {
        QSet<QString> shared = openFiles(p) & own;
        shared.remove(QStringLiteral("/dev/null"));
        // The date runs' clock library keeps a shared-memory file open in every process.
        for (const QString &f : QSet<QString>(shared))
            if (f.startsWith(QLatin1String("/dev/shm/faketime_shm_")))
                shared.remove(f);
        QVERIFY2(shared.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(p).arg(QStringList(shared.values()).join(QLatin1Char(' ')))));
        for (const quint64 inode : Descriptors::openSockets(p))
            QVERIFY(!sockets.contains(inode));
    }

    QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
    QVERIFY(service.process().waitForFinished(5000));
    QVERIFY(alive(master));
    QVERIFY2(service.start({QStringLiteral("--no-service")}, plugins, httpPort), qPrintable(service.log()));
    QTRY_VERIFY_WITH_TIMEOUT(service.log().contains(QStringLiteral("reloading nginx")), 5000);
    QCOMPARE(gatewayPid(service), master);
    QTRY_COMPARE_WITH_TIMEOUT(https(tlsPort, QStringLiteral("/ping.html")), QByteArray("OK"), 10000);
    QVERIFY(service.stop());
    QTRY_VERIFY_WITH_TIMEOUT(!alive(master), 10000);
}

QTEST_GUILESS_MAIN(TestVirtoGateway)
#include "tst_virtogateway.moc"
