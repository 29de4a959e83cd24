/*
 * Builds a database with known people, administrators and settings, starts the service on it and
 * reads tables back as text. start creates the database and passes it to startOn, which creates
 * the schema, inserts the base rows, runs setupBeforeStart, writes the two ini files and only then
 * starts the service. seedCompany changes and extends those base rows over the same connection, so
 * it needs a startOn that succeeded. These steps end at the first failure and leave a message in
 * the caller's error string.
 */
#include "webfixture.h"

#include "schemasetup.h"
#include "testdatabase.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

bool WebFixture::start(const QString &name, QString *error, const QByteArray &virtoIniExtra)
{
    const QSqlDatabase created = TestDb::create(name);
    if (!created.isOpen()) {
        *error = QStringLiteral("no test database: ") + TestDb::lastError();
        return false;
    }
    // The open connection is not enough: the service connects by itself, so startOn needs the
    // server's port and account for the ini file.
    TestDb::Server server;
    if (!TestDb::server(&server)) {
        *error = QStringLiteral("no database server");
        return false;
    }
    return startOn(created, server, error, virtoIniExtra);
}

bool WebFixture::startOn(const QSqlDatabase &database, const TestDb::Server &server, QString *error,
                         const QByteArray &virtoIniExtra)
{
    // Kept before anything can fail, since seedCompany and the statements below run on this
    // member.
    db = database;
    if (!SchemaSetup::createCurrent(db, error))
        return false;
    // The order matters: the UPDATE of lastCalc reaches only people already inserted, so a person
    // added by setupBeforeStart must bring a lastCalc of their own.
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
        // The seeded main administrator (aid 1) administers every person.
        "UPDATE admins SET pass = PASSWORD('Admin-1'), name = 'Main Admin' WHERE aid = 1",
    };
    // The test's statements come after the base rows, so they can change them, and before the
    // service starts.
    for (const QString &sql : setup + setupBeforeStart) {
        if (!TestDb::exec(db, sql)) {
            *error = QStringLiteral("setup failed: ") + sql;
            return false;
        }
    }
    // Kept in the member too, so that a test can point its WebClient at it.
    port = VirtoProcess::freePort();
    // The three texts go into one arg() call, which replaces them in a single pass: a password
    // holding "%4" is not taken for a placeholder, as it could be with chained calls.
    service.writeFile(QStringLiteral("tarvo.ini"),
                      QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    // virtoIniExtra lands right behind the [HTTP] keys, so lines without a section heading of
    // their own belong to [HTTP].
    service.writeFile(QStringLiteral("virto.ini"),
                      "[global]\ndebugLevel=0\n[Virto]\ninterval=600\n"
                      "[HTTP]\nport=1\nsslProxy=false\nthreads=4\n" + virtoIniExtra);
    // A pluginDir set by the test wins over the environment variable. On failure the service's log
    // goes into the message, as the reason is most likely found there.
    if (!service.start({QString::number(port), QStringLiteral("--no-service")},
                       pluginDir.isEmpty() ? qEnvironmentVariable("TARVO_PLUGIN_DIR") : pluginDir, port)) {
        *error = QStringLiteral("service did not start: ") + service.log();
        return false;
    }
    return true;
}

void WebFixture::stop()
{
    // A service that is already gone ended by itself, perhaps in a crash, so its exit code and the
    // last 3000 bytes of its output are printed. Nothing is returned: a test does not fail through
    // this alone. A fixture whose service was never started comes here too.
    if (service.process().state() == QProcess::NotRunning) {
        qWarning("The service ended early (exit %d): %s\n%s", service.process().exitCode(),
                 service.process().readAll().right(3000).constData(), qPrintable(service.log().right(3000)));
        return;
    }
    if (service.process().state() != QProcess::NotRunning)
        service.stop();
}

bool WebFixture::seedCompany(QString *error)
{
    // Puts the failed statement into the message and returns false, on which the callers give up
    // at once; rows written before that stay.
    const auto run = [&](const QString &sql, const QVariantList &binds = {}) {
        if (TestDb::exec(db, sql, binds))
            return true;
        *error = QStringLiteral("seed failed: ") + sql;
        return false;
    };
    // Calculated up to a few days ago, so that the service's recalculation of a clock-in is short.
    if (!run("UPDATE people SET lastCalc = ?, `begin` = ? WHERE uid = 101",
             {QDate::currentDate().addDays(-3).startOfDay().toSecsSinceEpoch(),
             QDate::currentDate().addMonths(-1).startOfDay().toSecsSinceEpoch()}))
        return false;
    // Three calculated days of the current month for employee 101, one with a passage.
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    // Year and month in one number: November 2024 gives 2024 * 100 + 11 = 202411.
    const uint month = uint(first.year() * 100 + first.month());
    for (int d = 0; d < 3; ++d) {
        // Days are added to the date and turned into seconds afterwards. Adding 86400 seconds
        // instead would miss midnight after a change to or from summer time.
        const QDate day = first.addDays(d);
        if (!run("INSERT INTO atten (uid, `date`, month, dom, dow, fond, shift, ok, entry, `leave`, work) "
                 "VALUES (101, ?, ?, ?, ?, 28800, 1, 1, 25200, 55800, 28800)",
                 {day.startOfDay().toSecsSinceEpoch(), month, day.day(), day.dayOfWeek()}))
        return false;
    }
    // Days of the month's end in each closure state: finalized, checked, locked, blocked.
    const QList<int> locks{1, 2, 3, 100};
    // i runs from 0 to 3, which gives the 24th to the 27th: days that February has too, and clear
    // of the 1st to the 3rd filled above, so no day is inserted twice.
    for (int i = 0; i < locks.size(); ++i) {
        const QDate day = first.addDays(23 + i);
        if (!run("INSERT INTO atten (uid, `date`, month, dom, dow, fond, shift, ok, `lock`) "
                 "VALUES (101, ?, ?, ?, ?, 28800, 1, 1, ?)",
                 {day.startOfDay().toSecsSinceEpoch(), month, day.day(), day.dayOfWeek(), locks.at(i)}))
        return false;
    }
    // Interruptions written by hand on the second day, so that the month's last column holds
    // what a person's month holds: a doctor's visit and a business trip.
    if (!run("INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES "
             "(101, 8, ?, 7200, 1), (101, 4, ?, 10800, 1)",
             {first.addDays(1).startOfDay().toSecsSinceEpoch() + 28800,
             first.addDays(1).startOfDay().toSecsSinceEpoch() + 36000}))
        return false;
    // Person 104 has a day of the month too, so that both of boss's people are offered.
    if (!run("INSERT INTO atten (uid, `date`, month, dom, dow, fond, shift, ok) VALUES (104, ?, ?, 1, ?, 28800, 1, 1)",
             {first.startOfDay().toSecsSinceEpoch(), month, first.dayOfWeek()}))
        return false;
    // A requestable leave, a day fund, the addresses of the approval mails; boss handles the
    // requests of both his people.
    if (!run("UPDATE inters SET request = 33 WHERE iid = 3"))
        return false;
    // Types requested in whole days only and up to half days.
    if (!run("UPDATE inters SET request = 1 WHERE iid = 9"))
        return false;
    if (!run("UPDATE inters SET request = 17 WHERE iid = 8"))
        return false;
    // startOn gave this pair request 0. The condition names both aid and uid, so the other
    // administrators' rows stay as they are.
    if (!run("UPDATE admins_people SET request = 1 WHERE aid = 5 AND uid = 104"))
        return false;
    // The working-time account shown in the summary; a long dish name on the menu.
    if (!run("INSERT INTO vars (name, value) VALUES ('wta', '1') "
             "ON DUPLICATE KEY UPDATE value = VALUES(value)"))
        return false;
    if (!run("UPDATE `groups` SET refFund = 1, refFundAllDay = 1, refFundValue = 28800 WHERE gid = 1"))
        return false;
    // Of the people only 101 and 105 get an address; startOn's INSERT names none, which leaves the
    // others to the column's default.
    if (!run("UPDATE people SET email = 'jan@firma.sk' WHERE uid = 101"))
        return false;
    if (!run("UPDATE people SET email = 'oto@firma.sk' WHERE uid = 105"))
        return false;
    // ON DUPLICATE KEY UPDATE lets this succeed whether or not the schema already brought a row of
    // that name.
    if (!run("INSERT INTO vars (name, value) VALUES ('globalEmail', 'tarvo@firma.sk') "
             "ON DUPLICATE KEY UPDATE value = VALUES(value)"))
        return false;
    // The passage lies 25200 seconds after midnight of the 1st, the same value as the entry of
    // that day in atten above, so the two tables agree.
    if (!run("INSERT INTO inters_data (uid, iid, type, tid, `date`, created, description, del) "
             "VALUES (101, 1, 1, 0, ?, ?, 'door 1', 0)",
             {first.startOfDay().toSecsSinceEpoch() + 25200, first.startOfDay().toSecsSinceEpoch()}))
        return false;
    // The catering menu two days ahead: two soups and a main dish, one item per food type a segment.
    const QString menuDay = QDate::currentDate().addDays(2).toString(Qt::ISODate);
    // Types, suppliers and segments come before the foods and orderables that refer to their ids.
    // One arg() call fills all three "%1" with the menu's day.
    for (const QString &sql : {
             QStringLiteral("INSERT INTO cat_types (typeID, name) VALUES (101, 'Polievka'), (102, 'Hlavné jedlo')"),
             QStringLiteral("INSERT INTO cat_suppliers (supplierID, name, deadline, daysto) VALUES (101, 'Kuchyňa', '23:59:59', 1)"),
             QStringLiteral("INSERT INTO cat_segments (segmentID, name, start, stop, position) VALUES (101, 'Obed', '11:00', '13:00', 1)"),
             QStringLiteral("INSERT INTO cat_foods (foodID, typeID, supplierID, name, price) VALUES (1, 101, 101, 'Cesnaková polievka so syrom a krutónmi', 1.2), "
                            "(2, 101, 101, 'Hrachová', 1.2), (3, 102, 101, 'Guláš', 4.5)"),
             QStringLiteral("INSERT INTO cat_orderables (orderableID, foodID, segmentID, `date`, position, price, locked) VALUES "
                            "(21, 1, 101, '%1', 1, 1.2, 1), (22, 2, 101, '%1', 2, 1.2, 1), (23, 3, 101, '%1', 3, 4.5, 1)").arg(menuDay),
             QStringLiteral("INSERT INTO vars (name, value) VALUES ('cat_orderLimit', '1')")})
        if (!run(sql))
            return false;
    return true;
}

// The rows come in the order the database gives them, so a statement whose result is compared
// before and after a request should carry its own ORDER BY.
QStringList tableRows(QSqlDatabase &db, const QList<const char *> &statements)
{
    QStringList rows;
    for (const char *sql : statements) {
        QSqlQuery q(db);
        // The rows gathered so far are dropped here, so that a failed statement cannot pass for a
        // shorter result.
        if (!q.exec(QString::fromLatin1(sql)))
            return {q.lastError().text()};
        while (q.next()) {
            QStringList row;
            // The column count is read from the result, so each statement may select columns of
            // its own.
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i).toString();
            rows << row.join(QLatin1Char(','));
        }
        // Written even when a statement found no row: a row that moves from one table to another
        // still changes the list.
        rows << QStringLiteral("--");
    }
    return rows;
}
