#include "webfixture.h"

#include "schemasetup.h"
#include "testdatabase.h"

bool WebFixture::start(const QString &name, QString *error, const QByteArray &virtoIniExtra)
{
    db = TestDb::create(name);
    if (!db.isOpen()) {
        *error = QStringLiteral("no test database: ") + TestDb::lastError();
        return false;
    }
    if (!SchemaSetup::createCurrent(db, error))
        return false;
    const QStringList setup = {
        "INSERT INTO `groups` (gid, name, flexi, shifts) VALUES (1, 'Výroba', 0, 1)",
        "INSERT INTO shifts (sid, shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) "
        "VALUES (1, 1, 1, 28800, 21600, 50400, 21600, 50400)",
        "INSERT INTO admins (aid, login, name, mail, pass, status, perms) VALUES "
        "(5, 'boss', 'Big <b>Boss</b>', 'boss@firma.sk', PASSWORD('Secret-1'), 2, 3), "
        "(6, 'reader', 'Reader', 'reader@firma.sk', PASSWORD('Reader-1'), 1, 2), "
        "(7, 'gone', 'Gone', NULL, PASSWORD('Gone-pass1'), 2, 3), "
        "(8, 'limited', 'Limited', NULL, PASSWORD('Limit-1'), 2, 3), "
        "(9, 'noperm', 'No Perm', NULL, PASSWORD('Noperm-1'), 2, 1)",
        "INSERT INTO people (uid, pid, name, surname, status, `begin`, `end`, authstr, gid) VALUES "
        "(101, 1001, 'Ján', '<script>alert(1)</script>', 1, 0, NULL, PASSWORD('emp-pass1'), 1), "
        "(102, 1002, 'Eva', 'Ended', 1, 0, 1000000, PASSWORD('emp-pass2'), 1), "
        "(103, 1003, 'Peter', 'Nopass', 1, 0, NULL, NULL, 1), "
        "(104, 1004, 'Mária', 'Changer', 1, 0, NULL, PASSWORD('old-pass4'), 1), "
        "(105, 1005, 'Oto', 'Other', 1, 0, NULL, PASSWORD('other-pass5'), 1)",
        "INSERT INTO term (tid, mac, name, type, status, ip) VALUES (50, 'T:R:V:W:E:B', 'Tarvo Web', 'WEB', 1, '0.0.0.0')",
        "INSERT INTO people_term (uid, tid) VALUES (101, 50), (104, 50)",
        "INSERT INTO inters_term (iid, tid) VALUES (1, 50)",
        // Calculated up to a few days ago, as in a live database: the service's jobs stay short.
        "UPDATE people SET lastCalc = UNIX_TIMESTAMP(CURDATE() - INTERVAL 3 DAY)",
        "INSERT INTO admins_people (aid, uid, request) VALUES (5, 101, 1), (5, 104, 0), (6, 101, 0), (9, 101, 0)",
    };
    for (const QString &sql : setup) {
        if (!TestDb::exec(db, sql)) {
            *error = QStringLiteral("setup failed: ") + sql;
            return false;
        }
    }
    TestDb::Server server;
    if (!TestDb::server(&server)) {
        *error = QStringLiteral("no database server");
        return false;
    }
    port = VirtoProcess::freePort();
    service.writeFile(QStringLiteral("tarvo.ini"),
                      QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    service.writeFile(QStringLiteral("virto.ini"),
                      "[global]\ndebugLevel=0\n[Virto]\ninterval=600\n"
                      "[HTTP]\nport=1\nsslProxy=false\nthreads=4\n" + virtoIniExtra);
    if (!service.start({QString::number(port), QStringLiteral("--no-service")},
                       qEnvironmentVariable("TARVO_PLUGIN_DIR"), port)) {
        *error = QStringLiteral("service did not start: ") + service.log();
        return false;
    }
    return true;
}

void WebFixture::stop()
{
    if (service.process().state() == QProcess::NotRunning) {
        qWarning("The service ended early (exit %d): %s\n%s", service.process().exitCode(),
                 service.process().readAll().right(3000).constData(), qPrintable(service.log().right(3000)));
        return;
    }
    if (service.process().state() != QProcess::NotRunning)
        service.stop();
}
