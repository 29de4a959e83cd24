// The service starts, reloads and stops Debian's nginx as its TLS gateway, finding the gateway
// through its pid file.
#include "virtoprocess.h"

#include "descriptors.h"
#include "nginxgateway.h"
#include "testwait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QtTest>

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

const QFileDevice::Permissions kPassThroughFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                    | QFileDevice::ExeOther;

// A program of another account that takes the service's port once it is free and prints what
// reaches it: run by this test program itself ("--impostor PORT"), under the account nobody.
int runImpostor(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const QDeadlineTimer deadline(20000);
    while (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        if (deadline.hasExpired())
            return 1;
        QThread::msleep(10);
    }
    if (::listen(fd, 16) != 0)
        return 1;
    std::printf("listening as %u\n", unsigned(::geteuid()));
    std::fflush(stdout);
    forever {
        const int client = ::accept(fd, nullptr, nullptr);
        if (client < 0)
            continue;
        char buffer[65536];
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n > 0) {
            std::printf("received: %.*s\n", int(n), buffer);
            std::fflush(stdout);
        }
        const char answer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nOK";
        ::send(client, answer, sizeof answer - 1, MSG_NOSIGNAL);
        ::close(client);
    }
}

} // namespace

class TestVirtoGateway : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsServesAndStopsGateway();
    void reloadsRunningGateway();
    void gatewayNamesTheClient();
    void comesBackAfterACrash();
    void portTakenAtTheCrashGetsNoLogin();
    void deadGatewayIsStartedAgain();

private:
    void prepare(VirtoProcess &service, quint16 httpPort, quint16 tlsPort);
    QByteArray https(quint16 port, const QString &path);
    // A program of the account nobody takes the port (root only) and reports what reaches it.
    void takePort(QProcess &impostor, quint16 port, QByteArray *heard);
    qint64 gatewayPid(const VirtoProcess &service);
    // The service's plug-ins of the test (its HTTP test plug-in).
    static QString testPlugins()
    {
        const QString found = QFINDTESTDATA("virto-plugins");
        return found.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/virto-plugins") : found;
    }
    // A gateway whose service is gone stops on its own signal.
    static void stopNginx(qint64 master)
    {
        ::kill(pid_t(master), SIGQUIT);
        QTRY_VERIFY_WITH_TIMEOUT(!alive(master), 10000);
    }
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
        "    ssl_certificate_key key.pem;\n    set $proxyPassURL http://127.0.0.1:%2;\n    location / {\n"
        "      proxy_pass $proxyPassURL;\n      proxy_set_header X-Forwarded-For $remote_addr;\n"
        "      include virto_gateway*.conf;\n"
        "    }\n  }\n}\n").arg(tlsPort).arg(httpPort).toUtf8());
    conf.close();
    // As the service makes its data folder: the gateway's workers (another account under root)
    // pass through to its socket.
    QVERIFY(QFile::setPermissions(service.dataDir(), kPassThroughFolder));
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

void TestVirtoGateway::takePort(QProcess &impostor, quint16 port, QByteArray *heard)
{
    const struct passwd *nobody = ::getpwnam("nobody");
    QVERIFY(nobody);
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    impostor.setProcessChannelMode(QProcess::MergedChannels);
    impostor.setChildProcessModifier([uid, gid] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(126);
    });
    impostor.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--impostor"), QString::number(port)});
    QTRY_VERIFY2_WITH_TIMEOUT((*heard += impostor.readAll()).contains("listening as " + QByteArray::number(uid)),
                              heard->constData(), 20000);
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
    const QString plugins = testPlugins();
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
    // nginx's workers (another account under root) pass through the data folder to their
    // temporary files and the service's socket, as they do through the one the service makes.
    QVERIFY(QFile::setPermissions(service.dataDir(), kPassThroughFolder));
    service.writeFile(QStringLiteral("tarvo.ini"), "[DB]\nhost=127.0.0.1\nport=1\nuser=x\npass=y\n");
    service.writeFile(QStringLiteral("virto.ini"),
                      QStringLiteral("[HTTP]\nport=%1\nsslProxy=true\n").arg(httpPort).toUtf8());
    const QString plugins = testPlugins();
    QVERIFY2(service.start({QStringLiteral("--no-service")}, plugins, httpPort), qPrintable(service.log()));
    QTRY_VERIFY2_WITH_TIMEOUT(alive(gatewayPid(service)), qPrintable(service.log()), 10000);
    const qint64 pid = gatewayPid(service);
    // Under root the workers run under their own account, not nobody's.
    if (::geteuid() == 0) {
        // The master forks its workers after it is up: under load a moment later.
        QList<qint64> workers;
        QTRY_VERIFY_WITH_TIMEOUT(!(workers = children(pid)).isEmpty(), 10000);
        const auto uidOf = [](qint64 w) {
            QFile status(QStringLiteral("/proc/%1/status").arg(w));
            if (!status.open(QIODevice::ReadOnly))
                return qint64(-1);
            const QByteArray text = status.readAll();
            return QRegularExpression(QStringLiteral("\nUid:\\s+(\\d+)")).match(QString::fromLatin1(text)).captured(1).toLongLong();
        };
        for (const qint64 w : workers)
            QTRY_COMPARE_WITH_TIMEOUT(uidOf(w), qint64(workerUid), 10000);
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
    // nginx's workers (another account under root) buffer it in the gateway's folder.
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
    // Both servers of the shipped configuration relay to the service's socket: with the service
    // killed and its port taken by another account, neither relays a request to the port.
    if (::geteuid() == 0) {
        QCOMPARE(::kill(pid_t(service.process().processId()), SIGKILL), 0);
        QVERIFY(service.process().waitForFinished(5000));
        QProcess impostor;
        QByteArray heard;
        takePort(impostor, httpPort, &heard);
        for (const QString &url : {QStringLiteral("https://127.0.0.1:%1/virtotest").arg(tlsPort),
                                   QStringLiteral("http://127.0.0.1:%1/virtotest").arg(plainPort)})
            QVERIFY2(!fetch(url, "127.0.0.7").contains("OK"), qPrintable(url));
        impostor.kill();
        impostor.waitForFinished(5000);
        heard += impostor.readAll();
        QVERIFY2(!heard.contains("received"), heard.constData());
        stopNginx(pid);
        return;
    }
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
    const QString plugins = testPlugins();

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

// The service killed, a program of another account takes its port at once: the gateway, still
// running, relays no login to it (plain or TLS, with the gateway's key), before the service is
// back, while the restarted service finds its port taken, nor after that start gave up. Its
// requests go to the service's Unix socket in the gateway's folder, which only the service's
// account can make.
void TestVirtoGateway::portTakenAtTheCrashGetsNoLogin()
{
    if (::geteuid() != 0) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("the program that takes the port runs under another account, which needs root");
        QSKIP("the program that takes the port runs under another account, which needs root");
    }
    VirtoProcess service;
    const quint16 httpPort = VirtoProcess::freePort();
    const quint16 tlsPort = VirtoProcess::freePort();
    prepare(service, httpPort, tlsPort);
    const QString plugins = testPlugins();
    QVERIFY2(service.start({QStringLiteral("--no-service")}, plugins, httpPort), qPrintable(service.log()));
    QTRY_VERIFY2_WITH_TIMEOUT(alive(gatewayPid(service)), qPrintable(service.log()), 10000);
    const qint64 master = gatewayPid(service);
    // A login through the gateway: the answer of the service's test route, or of whoever else.
    const auto login = [tlsPort] {
        QProcess curl;
        curl.start(QStringLiteral("curl"), {QStringLiteral("-sk"), QStringLiteral("--max-time"), QStringLiteral("5"),
                                            QStringLiteral("-w"), QStringLiteral("\nstatus=%{http_code}"),
                                            QStringLiteral("--data"), QStringLiteral("loginID=3&loginPwd=Secret-9"),
                                            QStringLiteral("https://127.0.0.1:%1/virtotest").arg(tlsPort)});
        curl.waitForFinished(10000);
        return curl.readAllStandardOutput();
    };
    QTRY_VERIFY_WITH_TIMEOUT(login().contains("method=POST"), 10000);
    QCOMPARE(::kill(pid_t(service.process().processId()), SIGKILL), 0);
    QVERIFY(service.process().waitForFinished(5000));
    QProcess impostor;
    auto stopImpostor = qScopeGuard([&impostor] {
        impostor.kill();
        impostor.waitForFinished(5000);
    });
    QByteArray heard;
    takePort(impostor, httpPort, &heard);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(alive(master));
    QByteArray answer = login();
    QVERIFY2(answer.endsWith("status=502"), (answer + '\n' + (heard += impostor.readAll())).constData());

    // Started again while the port is taken: it gives up, and still nothing reaches the port.
    QVERIFY(service.start({QStringLiteral("--no-service")}, plugins));
    answer = login();
    QVERIFY2(!answer.contains("status=200"), answer.constData());
    QVERIFY2(service.process().waitForFinished(20000), qPrintable(service.log()));
    QVERIFY(service.process().exitCode() != 0);
    answer = login();
    QVERIFY2(answer.endsWith("status=502"), answer.constData());
    heard += impostor.readAll();
    QVERIFY2(!heard.contains("received"), heard.constData());

    // Once the port is free again, the next start serves the gateway's logins.
    stopImpostor.dismiss();
    impostor.kill();
    QVERIFY(impostor.waitForFinished(5000));
    QVERIFY2(service.start({QStringLiteral("--no-service")}, plugins, httpPort), qPrintable(service.log()));
    QTRY_VERIFY_WITH_TIMEOUT(login().contains("method=POST"), 10000);
    // The gateway's requests go to the service's socket, in a folder nobody else may change.
    const QString gw = service.dataDir() + QStringLiteral("/gateway");
    QFile fragment(gw + QStringLiteral("/conf/virto_gateway.conf"));
    QVERIFY(fragment.open(QIODevice::ReadOnly));
    QVERIFY(fragment.readAll().contains("set $proxyPassURL \"http://unix:" + QFile::encodeName(gw) + "/run/virto.sock:\";"));
    struct stat run = {};
    QCOMPARE(::lstat(QFile::encodeName(gw + QStringLiteral("/run")).constData(), &run), 0);
    QCOMPARE(run.st_uid, ::geteuid());
    QCOMPARE(run.st_mode & 07777, mode_t(0711));

    QVERIFY(service.stop());
    QTRY_VERIFY_WITH_TIMEOUT(!alive(master), 10000);
}

// nginx's master and worker killed while the service runs: the next cycle of the service logs
// it and starts the gateway again; the information page tells its state.
void TestVirtoGateway::deadGatewayIsStartedAgain()
{
    VirtoProcess service;
    const quint16 httpPort = VirtoProcess::freePort();
    const quint16 tlsPort = VirtoProcess::freePort();
    prepare(service, httpPort, tlsPort);
    service.writeFile(QStringLiteral("virto.ini"),
                      QStringLiteral("[global]\ndebugLevel=1\n[Virto]\ninterval=10\n[HTTP]\nport=%1\nsslProxy=true\n")
                          .arg(httpPort).toUtf8());
    QVERIFY2(service.start({QStringLiteral("--no-service")}, QStringLiteral("/nonexistent"), httpPort),
             qPrintable(service.log()));
    QTRY_VERIFY2_WITH_TIMEOUT(alive(gatewayPid(service)), qPrintable(service.log()), 10000);
    const qint64 master = gatewayPid(service);
    QTRY_COMPARE_WITH_TIMEOUT(https(tlsPort, QStringLiteral("/ping.html")), QByteArray("OK"), 10000);
    QVERIFY(VirtoProcess::get(httpPort, "/info").contains("Gateway: <b>running (master " + QByteArray::number(master)));

    const QList<qint64> workers = children(master);
    QVERIFY(!workers.isEmpty());
    QCOMPARE(::kill(pid_t(master), SIGKILL), 0);
    for (const qint64 w : workers)
        ::kill(pid_t(w), SIGKILL);
    QElapsedTimer down;
    down.start();
    QTRY_VERIFY_WITH_TIMEOUT(!alive(master), 5000);
    QVERIFY(https(tlsPort, QStringLiteral("/ping.html")).isEmpty());

    QTRY_VERIFY2_WITH_TIMEOUT(service.log().contains(QStringLiteral("the gateway's master (pid %1) is gone").arg(master)),
                              qPrintable(service.log().right(2000)), TestWait::functionTimeoutMs());
    QTRY_VERIFY_WITH_TIMEOUT(alive(gatewayPid(service)) && gatewayPid(service) != master, 10000);
    const qint64 again = gatewayPid(service);
    QTRY_COMPARE_WITH_TIMEOUT(https(tlsPort, QStringLiteral("/ping.html")), QByteArray("OK"), 10000);
    qInfo("the gateway answers again %.1f s after it was killed (a cycle of 10 s)", double(down.elapsed()) / 1000.0);
    QVERIFY2(service.log().contains(QStringLiteral("the gateway runs again (master %1)").arg(again)),
             qPrintable(service.log().right(2000)));
    const QByteArray info = VirtoProcess::get(httpPort, "/info");
    QVERIFY2(info.contains("Gateway: <b>running (master " + QByteArray::number(again) + ", started at "), info.constData());
    QVERIFY(service.stop());
    QTRY_VERIFY_WITH_TIMEOUT(!alive(again), 10000);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--impostor") == 0)
        return runImpostor(quint16(QByteArray(argv[2]).toUInt()));
    QCoreApplication app(argc, argv);
    TestVirtoGateway test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_virtogateway.moc"
