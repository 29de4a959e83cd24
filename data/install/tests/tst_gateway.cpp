// The service layer through a systemctl stub, the units checked by systemd-analyze, Debian's
// nginx as the TLS gateway written from the template, and the certificate request.
#include "nginxgateway.h"
#include "testports.h"
#include "serversetup.h"
#include "servicecontrol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Truncates an existing file, so a test can rewrite a state or a fragment under the same path. The
// executable flag adds the owner's execute right, which the stub scripts need to be started.
bool writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return true;
}

// A file that cannot be opened gives the same empty result as an empty one, so a test that needs
// the file to exist has to look for some content in it.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// curl's status line "<code> <redirect>" and the body.
QPair<QString, QByteArray> curl(const QString &url, const QStringList &extra = QStringList())
{
    QProcess p;
    // -k accepts a certificate that curl cannot verify, and without -L a redirect is reported
    // instead of followed. The -w text begins with a newline, so the status line can be cut from
    // the body even when the body has no final newline.
    p.start(QStringLiteral("curl"), QStringList{QStringLiteral("-sk"), QStringLiteral("--max-time"), QStringLiteral("20"),
                                                QStringLiteral("-w"), QStringLiteral("\n%{http_code} %{redirect_url}")}
                                        + extra + QStringList{url});
    p.waitForFinished(30000);
    QByteArray out = p.readAllStandardOutput();
    // The last newline is the one added by -w: a body "x\n" arrives as "x\n\n200 ", which is split
    // into the body "x\n" and the status "200" once trimmed.
    const int nl = int(out.lastIndexOf('\n'));
    return {QString::fromUtf8(out.mid(nl + 1)).trimmed(), out.left(nl)};
}

// Where dpkg itself is missing the process does not start, the wait fails and the answer is false.
bool debianHasSystemd()
{
    QProcess p;
    p.start(QStringLiteral("dpkg"), {QStringLiteral("-s"), QStringLiteral("systemd")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A non-empty CI variable turns a missing tool from a skipped test into a failed one.
bool inCi()
{
    return !qEnvironmentVariableIsEmpty("CI");
}

} // namespace

// Tests of the service layer put a local SystemdServiceControl in as the shared instance and point
// it at a stub script, whose log or state file they then read. The instance is set back to null
// before the local object goes out of scope. The gateway tests need no instance: they work on a
// ServerSetup whose folders lie in a temporary directory.
class TstGateway : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void systemctlArgumentsAndRefusedStart();
    void pendingServiceCountsAsRunning();
    void checkerAndRestarter();
    void unitsPassSystemdVerify();
    void gatewayFromTemplate();
    void redirectAlwaysHasItsPort();
    void certificateRequest();
};

// Every call reaches systemctl as an argument list; a refused start is a failure.
void TstGateway::systemctlArgumentsAndRefusedStart()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("calls.txt"));
    const QString stub = dir.filePath(QStringLiteral("systemctl"));
    // The stub writes each argument in its own brackets and ends each call with a newline, so
    // "start Virto.service" is logged as [start][Virto.service] and an argument with a blank would
    // still show as one. A start fails with exit code 1, is-active gives 3 as for an inactive
    // unit, and show answers by the property named in its third argument.
    QVERIFY(writeFile(stub,
                      "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\" >> '" + QFile::encodeName(log)
                          + "'; done\necho >> '" + QFile::encodeName(log) + "'\n"
                          "case \"$1\" in start) echo 'Job for Virto.service failed.' >&2; exit 1;;\n"
                          "is-active) exit 3;; is-enabled) echo enabled;;\n"
                          "show) case \"$3\" in Description) echo 'Tarvo helper';;\n"
                          "ExecStart) echo '{ path=/opt/tarvo/Virto ; argv[]=/opt/tarvo/Virto }';; *) echo loaded;; esac;;\n"
                          "esac\nexit 0\n",
                      true));
    SystemdServiceControl control;
    control.setProgram(stub);
    // Unit files go to the temporary folder, so the test needs no administrator rights and leaves
    // the machine's units alone.
    control.setUnitDirectory(dir.filePath(QStringLiteral("units")));
    // The static ServerSetup functions work through this instance, so from here on their calls
    // reach the stub.
    ServiceControl::setInstance(&control);
    ServiceControl::Definition d;
    d.name = QStringLiteral("Virto");
    d.program = QStringLiteral("/usr/bin/true");
    QString error;
    QVERIFY(control.install(d, &error));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("units/Virto.service"))));
    QVERIFY(ServerSetup::isServiceInstalled(QStringLiteral("Virto")));
    QVERIFY(!ServerSetup::startService(QStringLiteral("Virto"), true));
    QCOMPARE(ServerSetup::serviceStatusText(QStringLiteral("Virto")),
             QStringLiteral("The service 'Virto' is installed and not running."));
    // Names that are not valid are turned down before systemctl is called: neither this check nor
    // the next start leaves a line in the call list below.
    QVERIFY(!ServerSetup::isServiceInstalled(QStringLiteral("x;reboot")));
    QVERIFY(!ServerSetup::startService(QStringLiteral("a b"), true));
    // Not running (is-active says so): the stop is refused and never sent.
    ServiceControl::setUnit(QStringLiteral("TARVODB"), QStringLiteral("mariadb.service"));
    // The unit set above is used in place of one built from the name, so the question goes to
    // mariadb.service and not to TARVODB.service.
    QVERIFY(!ServerSetup::stopService(QStringLiteral("TARVODB")));
    ServiceControl::setInstance(nullptr);
    const QStringList calls = QString::fromUtf8(readFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The exact list fixes the order as well: daemon-reload comes before enable, since systemd
    // must read the new unit first. The start is sent without asking for the state, while the
    // status text takes two calls, LoadState for installed and is-active for running.
    QCOMPARE(calls, QStringList({QStringLiteral("[daemon-reload]"), QStringLiteral("[enable][Virto.service]"),
                                 QStringLiteral("[show][-p][LoadState][--value][Virto.service]"),
                                 QStringLiteral("[start][Virto.service]"),
                                 QStringLiteral("[show][-p][LoadState][--value][Virto.service]"),
                                 QStringLiteral("[is-active][Virto.service]"),
                                 QStringLiteral("[is-active][mariadb.service]")}));

    // The details: program, description and startup type.
    ServiceControl::setInstance(&control);
    // Each detail is taken from one stub answer: the path is cut out of the braces of ExecStart,
    // the description is used as it is, and "enabled" becomes "Auto".
    QCOMPARE(ServerSetup::serviceStatusText(QStringLiteral("Virto"), true),
             QStringLiteral("The service 'Virto' is installed and not running.\n\npath: /opt/tarvo/Virto\n"
                            "description: Tarvo helper\nstartup: Auto"));
    // An invalid name gives the short text even when details are asked for.
    QCOMPARE(ServerSetup::serviceStatusText(QStringLiteral("a b"), true),
             QStringLiteral("The service 'a b' is not installed."));
    ServiceControl::setInstance(nullptr);
}

// Only a stopped service is not running: one still starting or stopping is left alone by the
// checker and shown as running, but a start waits until it is up.
void TstGateway::pendingServiceCountsAsRunning()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state"));
    const QString log = dir.filePath(QStringLiteral("calls.txt"));
    const QString stub = dir.filePath(QStringLiteral("systemctl"));
    // The stub reads its answer from the state file at each call, so the test changes the
    // service's state by rewriting that file. The exit code is 0 only for active and reloading and
    // 3 for the rest; the state's text is printed unless --quiet is given, and only that text
    // tells activating from inactive.
    QVERIFY(writeFile(stub,
                      "#!/bin/sh\necho \"$*\" >> '" + QFile::encodeName(log) + "'\nS='" + QFile::encodeName(state)
                          + "'\ncase \"$1\" in is-active) X=$(cat \"$S\"); test \"$2\" = --quiet || echo \"$X\";\n"
                            "case \"$X\" in active|reloading) exit 0;; esac; exit 3;; show) echo loaded;; esac\nexit 0\n",
                      true));
    SystemdServiceControl control;
    control.setProgram(stub);
    ServiceControl::setInstance(&control);
    // The second value is what isServiceRunning must say: true for the first four states, false
    // only for inactive and failed.
    const QList<QPair<QByteArray, bool>> states{{"active", true},       {"reloading", true}, {"activating", true},
                                                {"deactivating", true}, {"inactive", false}, {"failed", false}};
    for (const auto &[text, running] : states) {
        QVERIFY(writeFile(state, text + '\n'));
        QCOMPARE(ServerSetup::isServiceRunning(QStringLiteral("Virto")), running);
        // The stricter question, used when a service must really be up: for "activating"
        // isServiceRunning is true but isActive is false.
        QCOMPARE(control.isActive(QStringLiteral("Virto")), text == "active" || text == "reloading");
        QCOMPARE(ServerSetup::serviceStatusText(QStringLiteral("Virto")),
                 QStringLiteral("The service 'Virto' is installed and %1.").arg(running ? QStringLiteral("running")
                                                                                         : QStringLiteral("not running")));
    }
    // The loop ended with "failed", so a pending state is put back before the checker looks.
    QVERIFY(writeFile(state, "activating\n"));
    ServiceChecker checker(QStringLiteral("Virto"));
    QSignalSpy started(&checker, &ServiceChecker::serviceStarted);
    checker.checkAndStart();
    QCOMPARE(started.size(), 0);
    ServiceControl::setInstance(nullptr);
    // The log covers the whole test, so this also shows that none of the state queries in the loop
    // sent a start.
    QVERIFY(readFile(log).count("start Virto.service") == 0);
}

// The shell's service workers on the one layer: the checker starts an installed, stopped
// service; the restarter stops it, waits until it is down and starts it again.
void TstGateway::checkerAndRestarter()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state"));
    const QString log = dir.filePath(QStringLiteral("calls.txt"));
    const QString stub = dir.filePath(QStringLiteral("systemctl"));
    // A stopped service; "start" makes it active, "stop" inactive.
    QVERIFY(writeFile(stub,
                      "#!/bin/sh\necho \"$*\" >> '" + QFile::encodeName(log) + "'\nS='" + QFile::encodeName(state)
                          + "'\ncase \"$1\" in start) touch \"$S\";; stop) rm -f \"$S\";; "
                            "is-active) test -f \"$S\"; exit $?;; show) echo loaded;; esac\nexit 0\n",
                      true));
    SystemdServiceControl control;
    control.setProgram(stub);
    ServiceControl::setInstance(&control);
    ServiceChecker checker(QStringLiteral("Virto"));
    QSignalSpy started(&checker, &ServiceChecker::serviceStarted);
    QSignalSpy checked(&checker, &ServiceChecker::doneWorking);
    checker.checkAndStart();
    // The signals are counted straight after the call without an event loop, so the worker has to
    // emit them before checkAndStart returns.
    QCOMPARE(started.size(), 1);
    QCOMPARE(checked.size(), 1);
    QVERIFY(QFileInfo::exists(state));
    checker.checkAndStart();   // running: left alone
    QCOMPARE(started.size(), 1);
    ServiceRestarter restarter(QStringLiteral("Virto"));
    QSignalSpy restarted(&restarter, &ServiceRestarter::serviceRestarted);
    restarter.doRestartService();
    QCOMPARE(restarted.size(), 1);
    // The signal alone only says that the restarter is done; its second argument tells whether the
    // restart worked.
    QVERIFY(restarted.at(0).at(1).toBool());
    // Stopped already: a stop is refused, so no caller takes it for its own.
    QVERIFY(QFile::remove(state));
    QVERIFY(!ServerSetup::stopService(QStringLiteral("Virto")));
    ServiceControl::setInstance(nullptr);
    const QStringList calls = QString::fromUtf8(readFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One start comes from the checker and one from the restarter. The second check found the
    // service running and added none.
    QCOMPARE(calls.filter(QStringLiteral("start Virto.service")).size(), 2);
    // Only the restarter's stop was sent; the refused one above is not in the log.
    QCOMPARE(calls.filter(QStringLiteral("stop Virto.service")).size(), 1);
    // indexOf compares whole lines. The last start has to follow the stop, because the first one
    // belongs to the checker and comes before it.
    QVERIFY(calls.indexOf(QStringLiteral("stop Virto.service")) < calls.lastIndexOf(QStringLiteral("start Virto.service")));
}

// The unit files the set-up writes are accepted by systemd's own checker.
void TstGateway::unitsPassSystemdVerify()
{
    const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    if (analyze.isEmpty()) {
        // A missing tool is excused only where systemd is really absent: with the package
        // installed, or in CI, the test fails instead of being skipped.
        if (debianHasSystemd())
            QFAIL("the package systemd is installed but systemd-analyze was not found");
        if (inCi())
            QFAIL("systemd-analyze is required in CI (install the package systemd)");
        QSKIP("systemd is not installed on this machine: the units were not checked with systemd-analyze verify");
    }
    QTemporaryDir dir;
    // The blanks in this folder and in the data folder below put the quoting of the unit text to
    // the test. The program must exist and be executable, as verify also looks at the command in
    // ExecStart.
    const QString program = dir.filePath(QStringLiteral("Tarvo dir/Virto"));
    QVERIFY(QDir().mkpath(QFileInfo(program).absolutePath()));
    QVERIFY(writeFile(program, "#!/bin/sh\nexit 0\n", true));
    ServiceControl::Definition virto;
    virto.name = QStringLiteral("Virto");
    virto.description = QStringLiteral("Tarvo background service");
    virto.program = program;
    virto.arguments << QStringLiteral("-e");
    virto.environment.insert(QStringLiteral("VIRTO_DATA_DIR"), dir.filePath(QStringLiteral("data 1")));
    ServiceControl::Definition db;
    db.name = QStringLiteral("TARVODB");
    db.program = program;
    db.arguments << QStringLiteral("--defaults-file=") + dir.filePath(QStringLiteral("tarvodb.ini"));
    for (const ServiceControl::Definition &d : {virto, db}) {
        const QString unit = dir.filePath(d.name + QStringLiteral(".service"));
        QVERIFY(writeFile(unit, SystemdServiceControl::unitText(d).toUtf8()));
        QProcess p;
        // Both streams are read as one, since the messages looked for below may come on standard
        // error.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(analyze, {QStringLiteral("verify"), unit});
        QVERIFY(p.waitForFinished(60000));
        const QString out = QString::fromUtf8(p.readAll());
        // The exit code is not enough, because verify can print a warning and still end with 0.
        // Any message naming this unit, such as one with "Virto.service:", fails the test;
        // messages about other units of the machine do not.
        QVERIFY2(p.exitCode() == 0 && !out.contains(d.name + QStringLiteral(".service:")), qPrintable(out));
    }
}

// The template with its fragments: the redirect keeps path and query, the service gets the
// forwarding headers, a changed port is served, a broken fragment never replaces a running
// gateway, and a stop removes the pid file.
void TstGateway::gatewayFromTemplate()
{
    // The folder need not exist: this object is only asked which nginx program would be used.
    const NginxGateway probe(QStringLiteral("/nonexistent"));
    if (!QFileInfo(probe.program()).isExecutable() || QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty()) {
        if (inCi())
            QFAIL("nginx, openssl, curl and python3 are required in CI");
        QSKIP("nginx, openssl, curl or python3 is not installed");
    }
    QTemporaryDir dir;
    const quint16 backendPort = testFreePort();
    QProcess backend;
    backend.setProcessChannelMode(QProcess::ForwardedChannels);
    // The backend answers each GET with the path it was asked for and the headers it received, so
    // the tests below can read in the body exactly what the gateway passed on.
    backend.start(QStringLiteral("python3"),
                  {QStringLiteral("-c"),
                   QStringLiteral("import http.server,sys\n"
                                  "class H(http.server.BaseHTTPRequestHandler):\n"
                                  "  def do_GET(s):\n"
                                  "    b=(s.path+'\\n'+''.join('%s: %s\\n'%(k,v) for k,v in s.headers.items())).encode()\n"
                                  "    s.send_response(200);s.send_header('Content-Length',str(len(b)));s.end_headers();s.wfile.write(b)\n"
                                  "  def log_message(s,*a): pass\n"
                                  "http.server.HTTPServer(('127.0.0.1',int(sys.argv[1])),H).serve_forever()\n"),
                   QString::number(backendPort)});
    QVERIFY(backend.waitForStarted());
    // A started process is not yet a listening one, so a fresh socket tries to connect until the
    // port answers or ten seconds have gone by.
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 QTcpSocket s;
                                 s.connectToHost(QHostAddress::LocalHost, backendPort);
                                 return s.waitForConnected(200);
                             }()),
                             10000);

    ServerSetup setup(dir.filePath(QStringLiteral("server")), dir.path());
    const quint16 http = testFreePort();
    // Not const: a later step moves the gateway to another HTTPS port.
    quint16 https = testFreePort();
    // A gateway folder delivered with the server components is taken over; the ports (and the
    // loopback address) of its fragments are kept.
    const QString distribution = setup.serverPath() + QStringLiteral("/nginx");
    QVERIFY(QDir().mkpath(distribution + QStringLiteral("/conf")));
    QVERIFY(QDir().mkpath(distribution + QStringLiteral("/html/.well-known")));
    QVERIFY(writeFile(distribution + QStringLiteral("/conf/listen.conf"),
                      "listen 127.0.0.1:" + QByteArray::number(http) + ";\n"));
    QVERIFY(writeFile(distribution + QStringLiteral("/conf/listen_ssl.conf"),
                      "listen 127.0.0.1:" + QByteArray::number(https) + " ssl;\n"));
    QVERIFY(writeFile(distribution + QStringLiteral("/html/.well-known/x.txt"), "x"));
    QVERIFY(QDir().mkpath(setup.gatewayDir() + QStringLiteral("/conf")));
    // A fragment with another port already lies in the gateway folder. The delivered one has to
    // replace it, which the listen port read after the installation shows.
    QVERIFY(writeFile(setup.gatewayDir() + QStringLiteral("/conf/listen.conf"), "listen 1;\n"));
    QVERIFY(setup.instalNginxGateway(backendPort, QStringLiteral("Virto")));
    // Clock-ins with a photo (up to 8 MiB) pass the gateway.
    QVERIFY(readFile(setup.gatewayDir() + QStringLiteral("/conf/nginx.conf")).contains("\n    client_max_body_size  8m;\n"));
    // A folder whose name begins with a dot must be copied too; a directory listing without hidden
    // entries would leave it out.
    QCOMPARE(readFile(setup.gatewayDir() + QStringLiteral("/html/.well-known/x.txt")), QByteArray("x"));
    QVERIFY(setup.isNginxRunning());
    const qint64 master = NginxGateway(setup.gatewayDir()).masterPid();
    QVERIFY(setup.isNginxRunning(master));
    // With a pid given, the question is about that very process: the gateway is running, yet the
    // number after its master's pid is refused.
    QVERIFY(!setup.isNginxRunning(master + 1));
    QCOMPARE(setup.getNginxListenPort(false), http);
    QCOMPARE(setup.getNginxListenPort(true), https);
    QVERIFY(setup.loadNginxRedirect());
    // The private key of the TLS certificate may not be readable by group or others.
    QCOMPARE(QFileInfo(setup.gatewayDir() + QStringLiteral("/ssl/cert.key")).permissions()
                 & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());

    // arg() leaves %C3%A1 alone because no digit follows the percent sign, so the escaped letter
    // reaches the gateway as written and must come back unchanged in the redirect. The redirect
    // has to name the HTTPS port, which here is not the default one.
    const auto redirect = curl(QStringLiteral("http://127.0.0.1:%1/tarvo/day?a=1&b=%C3%A1").arg(http));
    QCOMPARE(redirect.first, QStringLiteral("301 https://127.0.0.1:%1/tarvo/day?a=1&b=%C3%A1").arg(https));
    // Paths under /api are served over plain HTTP as well: the answer is 200 from the backend and
    // not 301.
    const auto passed = curl(QStringLiteral("http://127.0.0.1:%1/api/x?y=2").arg(http));
    QCOMPARE(passed.first, QStringLiteral("200"));
    QVERIFY(passed.second.startsWith("/api/x?y=2\n"));
    const auto tls = curl(QStringLiteral("https://127.0.0.1:%1/tarvo/x?q=1").arg(https));
    QCOMPARE(tls.first, QStringLiteral("200"));
    QVERIFY(tls.second.startsWith("/tarvo/x?q=1\n"));
    QVERIFY(tls.second.contains("X-Forwarded-Proto: https\n"));
    // The host is passed on without its port, which travels in a header of its own.
    QVERIFY(tls.second.contains("X-Forwarded-Host: 127.0.0.1\n"));
    QVERIFY(tls.second.contains("X-Forwarded-Addr: 127.0.0.1\n"));
    QVERIFY(tls.second.contains(QStringLiteral("X-Forwarded-Port: %1\n").arg(https).toUtf8()));

    // The gateway names the client it is connected to, whatever the client says of itself, on
    // both servers; with the service's key fragment in place it sends the key too.
    QVERIFY(writeFile(setup.gatewayDir() + QStringLiteral("/conf/virto_gateway.conf"),
                      "proxy_set_header X-Virto-Gateway \"k3y\";\n"));
    // nginx reads its fragments when it loads the configuration, so the new key counts only after
    // a restart.
    QVERIFY(setup.restartNginxProxy());
    // The client connects from a loopback address other than the gateway's own, so a header naming
    // the right address cannot be a coincidence. It also sends values of its own for the headers
    // that the gateway sets.
    const QStringList lies{QStringLiteral("--interface"), QStringLiteral("127.0.0.6"),
                           QStringLiteral("-H"), QStringLiteral("X-Real-IP: 203.0.113.9"),
                           QStringLiteral("-H"), QStringLiteral("X-Forwarded-For: 203.0.113.9"),
                           QStringLiteral("-H"), QStringLiteral("X-Virto-Gateway: forged")};
    for (const QString &url : {QStringLiteral("https://127.0.0.1:%1/tarvo/x").arg(https),
                               QStringLiteral("http://127.0.0.1:%1/api/x").arg(http)}) {
        const auto named = curl(url, lies);
        QCOMPARE(named.first, QStringLiteral("200"));
        QVERIFY2(named.second.contains("X-Real-IP: 127.0.0.6\n"), named.second.constData());
        QVERIFY2(named.second.contains("X-Forwarded-For: 127.0.0.6\n"), named.second.constData());
        QVERIFY2(named.second.contains("X-Virto-Gateway: k3y\n"), named.second.constData());
        QVERIFY2(!named.second.contains("203.0.113.9") && !named.second.contains("forged"), named.second.constData());
        // Exactly one such header: the client's value is replaced and not merely joined by a
        // second one.
        QCOMPARE(named.second.count("X-Real-IP:"), 1);
    }

    // A changed HTTPS port is served after the restart; the redirect follows it.
    https = testFreePort();
    QVERIFY(setup.setNginxListenPort(https, true));
    // The redirect port is kept in the service-port fragment, apart from the listen fragment. Both
    // must be written before the restart, or the redirect would still lead to the old port.
    QVERIFY(setup.setNginxVirtoPort(backendPort, https));
    QVERIFY(setup.restartNginxProxy());
    QCOMPARE(curl(QStringLiteral("https://127.0.0.1:%1/").arg(https)).first, QStringLiteral("200"));
    QCOMPARE(curl(QStringLiteral("http://127.0.0.1:%1/").arg(http)).first,
             QStringLiteral("301 https://127.0.0.1:%1/").arg(https));

    // A broken fragment is refused; the running gateway keeps serving.
    const qint64 pid = NginxGateway(setup.gatewayDir()).masterPid();
    QVERIFY(writeFile(setup.gatewayDir() + QStringLiteral("/conf/listen.conf"), "listen ;;\n"));
    QVERIFY(!setup.restartNginxProxy());
    // A plain start is refused in the same way, although a gateway is already running.
    QVERIFY(!setup.startNginxGateway());
    QCOMPARE(NginxGateway(setup.gatewayDir()).masterPid(), pid);
    QCOMPARE(curl(QStringLiteral("https://127.0.0.1:%1/").arg(https)).first, QStringLiteral("200"));

    setup.stopNginxGateway(false);
    // The pid file is looked for only after the processes have ended, because nginx removes it
    // while it shuts down.
    QVERIFY(NginxGateway(setup.gatewayDir()).waitStopped(10000));
    QVERIFY(!QFileInfo::exists(setup.gatewayDir() + QStringLiteral("/logs/nginx.pid")));
    // The backend serves until it is killed, and the wait lets it end before its QProcess is
    // destroyed.
    backend.kill();
    backend.waitForFinished();
}

// While the redirect is on, the service-port fragment always sets the redirect port.
void TstGateway::redirectAlwaysHasItsPort()
{
    QTemporaryDir dir;
    ServerSetup setup(dir.filePath(QStringLiteral("server")), dir.path());
    QVERIFY(setup.setNginxListenPort(8443, true));
    // The 0 gives no redirect port. With the redirect off none is needed, so the fragment must not
    // contain the variable.
    QVERIFY(setup.setNginxVirtoPort(8888, 0));
    QVERIFY(!readFile(setup.gatewayDir() + QStringLiteral("/conf/virto.conf")).contains("sslRedirectPort"));
    // Switching the redirect on rewrites the service-port fragment too: the port 8443 set for
    // listening appears there as the redirect port.
    QVERIFY(setup.setNginxRedirect(true));
    QVERIFY(readFile(setup.gatewayDir() + QStringLiteral("/conf/virto.conf")).contains("set $sslRedirectPort \t8443;\n"));
    // The service port changes to 9999 with 0 given again. Because the redirect is on, the 8443
    // must survive the rewrite.
    QVERIFY(setup.setNginxVirtoPort(9999, 0));
    const QByteArray virto = readFile(setup.gatewayDir() + QStringLiteral("/conf/virto.conf"));
    QVERIFY(virto.contains("set $virtoPort 9999;\n"));
    QVERIFY(virto.contains("set $sslRedirectPort \t8443;\n"));
    QVERIFY(setup.setNginxRedirect(false));
    QVERIFY(!setup.loadNginxRedirect());
    // Switched off, the fragment stays in place with its heading but without a location block.
    const QByteArray off = readFile(setup.gatewayDir() + QStringLiteral("/conf/redirect.conf"));
    QVERIFY(off.startsWith("# Automatically created by Tarvo on "));
    QVERIFY(!off.contains("location"));
}

// Field values cannot add name components; the key is owner-only and kept unless replaced
// on purpose.
void TstGateway::certificateRequest()
{
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()) {
        if (inCi())
            QFAIL("openssl is required in CI");
        QSKIP("openssl is not installed");
    }
    QTemporaryDir dir;
    ServerSetup setup(dir.filePath(QStringLiteral("server")), dir.path());
    // Values are trimmed, and a field of blanks only, here ST, is left out. A slash, a plus and a
    // backslash each get a backslash in front, since openssl would otherwise read them as the
    // start of another component or as an escape. The order of the fields is kept.
    const QString subject = ServerSetup::csrSubject({{QStringLiteral("CN"), QStringLiteral("  tarvo.example.sk/CN=evil ")},
                                                     {QStringLiteral("C"), QStringLiteral("SK")},
                                                     {QStringLiteral("ST"), QStringLiteral("   ")},
                                                     {QStringLiteral("O"), QStringLiteral("A \"B\" & C+OU=x\\y")}});
    QCOMPARE(subject, QStringLiteral("/CN=tarvo.example.sk\\/CN=evil/C=SK/O=A \"B\" & C\\+OU=x\\\\y"));
    QString csr, key;
    QVERIFY2(setup.generateCSR(subject, &csr, &key), qPrintable(setup.lastError()));
    QCOMPARE(key, setup.gatewayDir() + QStringLiteral("/ssl/server.key"));
    // Qt also reports the rights of the current user, who owns the file here; they are masked out
    // so that the owner's read and write are all that may remain.
    QCOMPARE(QFileInfo(key).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess p;
    p.start(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-in"), csr, QStringLiteral("-noout"),
                                        QStringLiteral("-subject"), QStringLiteral("-nameopt"), QStringLiteral("RFC2253")});
    QVERIFY(p.waitForFinished(30000));
    // RFC2253 prints the components in reverse order, so O comes first and CN last. The "/CN=evil"
    // part is still inside the one CN value, which shows that openssl took it as text.
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
             QStringLiteral("subject=O=A \\\"B\\\" & C\\+OU=x\\\\y,C=SK,CN=tarvo.example.sk/CN=evil"));
    const QByteArray firstKey = readFile(key);
    // Without the last argument an existing key makes the call fail, and the next line checks that
    // its bytes are untouched. A certificate already issued for the old key would not fit a new
    // one.
    QVERIFY(!setup.generateCSR(subject, &csr, &key));
    QCOMPARE(readFile(key), firstKey);
    // The last argument allows the replacement; only then may the key differ.
    QVERIFY(setup.generateCSR(QString(), &csr, &key, true));
    QVERIFY(readFile(key) != firstKey);
}

QTEST_GUILESS_MAIN(TstGateway)
#include "tst_gateway.moc"
