/*
 * Builds a current schema in a test database once, then changes rows with plain SQL and compares
 * what the triggers and stored functions left behind. The slots share that database and the server
 * time read at the start, and rows are not removed between slots, so each slot adds people under
 * pid values of its own. Inserts and updates go through one helper that returns an id or a row
 * count, and results are read back through another that returns a single value. The upgrade test
 * works on a second database, where it runs the same changes before and after one migration.
 */
#include "migrationkit.h"
#include "schemasetup.h"
#include "tarvodbmigrator.h"
#include "testdatabase.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QtTest>

// The stored routines and triggers of the central database on real inserts and updates.
class TestSchemaTriggers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void passageLowersLastCalc();
    void passageOfContinuingTypeLowersToPreviousPassage();
    void presenceAndTerminalQueue();
    void terminalQueueBeforeAndAfterUpgrade();
    void presenceRules_data();
    void presenceRules();
    void functions();
    void creationTimeIsStamped();

private:
    qint64 exec(const QString &sql, const QVariantList &values = {});
    QVariant value(const QString &sql, const QVariantList &values = {});
    uint addPerson(int pid);
    qint64 addPassage(uint uid, int iid, int type, qint64 date, const QVariant &calculatedPresent = QVariant());

    QSqlDatabase m_db;
    // Server time in seconds, read once in initTestCase and fixed for the whole run. Passages are
    // placed relative to it, and stamps written by the triggers are compared with it.
    qint64 m_now = 0;
};

// Gives the new id after an insert that generated one, otherwise the number of affected rows, and
// -1 when preparing or running fails. Callers rely on both meanings: addPerson uses the id as uid,
// while updates and deletes are compared with the number of rows they should touch.
qint64 TestSchemaTriggers::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(m_db);
    if (!q.prepare(sql)) {
        qWarning() << q.lastError().text() << sql;
        return -1;
    }
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning() << q.lastError().text() << sql;
        return -1;
    }
    return q.lastInsertId().isValid() ? q.lastInsertId().toLongLong() : q.numRowsAffected();
}

// Reads the first column of the first row. A failed query and an empty result both log a warning
// and give an invalid QVariant, for which isNull() is true and toInt() is 0, the same as for an
// SQL NULL.
QVariant TestSchemaTriggers::value(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(m_db);
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec() || !q.next()) {
        qWarning() << q.lastError().text() << sql;
        return QVariant();
    }
    return q.value(0);
}

uint TestSchemaTriggers::addPerson(int pid)
{
    return uint(exec("INSERT INTO people (pid, name, surname) VALUES (?, 'Ján', 'Testovací')", {pid}));
}

// Inserts the passage and lets the triggers run within the same statement. Without a
// calculatedPresent argument a NULL typed as LongLong is bound, so a stamp found in the row
// afterwards came from the database.
qint64 TestSchemaTriggers::addPassage(uint uid, int iid, int type, qint64 date, const QVariant &calculatedPresent)
{
    return exec("INSERT INTO inters_data (uid, iid, type, date, created, calculatedPresent) VALUES (?, ?, ?, ?, ?, ?)",
                {uid, iid, type, date, m_now, calculatedPresent.isValid() ? calculatedPresent : QVariant(QMetaType(QMetaType::LongLong))});
}

// Days are taken in the server's time zone, whatever the zone of this process.
static QTimeZone serverZone()
{
    TestDb::Server server;
    TestDb::server(&server);
    return QTimeZone(server.timeZone.toUtf8());
}

// Steps by calendar days in the server's zone instead of multiples of 86400 seconds, so the hour
// stays right across a change of summer time. For example, at(-2, 0) is the server's midnight two
// days ago.
static qint64 at(int daysFromToday, int hour)
{
    const QTimeZone zone = serverZone();
    const QDate today = QDateTime::currentDateTime().toTimeZone(zone).date();
    return QDateTime(today.addDays(daysFromToday), QTime(hour, 0), zone).toSecsSinceEpoch();
}

// Start of the server's day that contains ts. Tests pass a time less 86400 seconds to get the
// midnight of the day before: noon seven days ago less 86400 falls around noon eight days ago, so
// an hour's shift of summer time cannot move it to another day.
static qint64 midnight(qint64 ts)
{
    const QTimeZone zone = serverZone();
    return QDateTime(QDateTime::fromSecsSinceEpoch(ts, zone).date(), QTime(0, 0), zone).toSecsSinceEpoch();
}

// Runs before the other slots. Without a connection the run fails if a database is required and is
// otherwise skipped as a whole, because a skip here also skips the slots that follow.
void TestSchemaTriggers::initTestCase()
{
    m_db = TestDb::create("schema_triggers");
    if (!m_db.isOpen()) {
        if (TestDb::mustHaveDatabase())
            QFAIL(qPrintable(TestDb::lastError()));
        QSKIP(qPrintable(TestDb::lastError()));
    }
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(m_db, &error), qPrintable(error));
    // Taken from the server's clock, not this process's, because the stamps compared with it later
    // are set in the database.
    m_now = value("SELECT UNIX_TIMESTAMP()").toLongLong();
}

void TestSchemaTriggers::passageLowersLastCalc()
{
    const uint uid = addPerson(101);
    // The mark must start high, since a passage only ever lowers it here.
    exec("UPDATE people SET lastCalc = ? WHERE uid = ?", {m_now, uid});

    // Zeroed first, so that a value of at least m_now below can only come from the insert.
    exec("UPDATE vars SET value = '0' WHERE name = 'lastEntranceTime'");
    QVERIFY(addPassage(uid, 1, 1, at(-1, 8)) > 0);
    // The mark goes to midnight of the day before the passage: a passage yesterday at 08:00 gives
    // midnight two days ago.
    const qint64 dayBefore = at(-2, 0);
    QCOMPARE(value("SELECT lastCalc FROM people WHERE uid = ?", {uid}).toLongLong(), dayBefore);
    QVERIFY(value("SELECT value FROM vars WHERE name = 'lastEntranceTime'").toLongLong() >= m_now);

    // A later passage does not raise it again; an update and a delete lower it likewise.
    const qint64 later = addPassage(uid, 1, 0, m_now - 60);
    QCOMPARE(value("SELECT lastCalc FROM people WHERE uid = ?", {uid}).toLongLong(), dayBefore);
    const qint64 weekAgo = at(-7, 12);
    QCOMPARE(exec("UPDATE inters_data SET date = ? WHERE id = ?", {weekAgo, later}), 1);
    QCOMPARE(value("SELECT lastCalc FROM people WHERE uid = ?", {uid}).toLongLong(), midnight(weekAgo - 86400));
    // Raised again because the update above already left the mark at the value expected after the
    // delete; without this the delete would prove nothing.
    exec("UPDATE people SET lastCalc = ? WHERE uid = ?", {m_now, uid});
    QCOMPARE(exec("DELETE FROM inters_data WHERE id = ?", {later}), 1);
    QCOMPARE(value("SELECT lastCalc FROM people WHERE uid = ?", {uid}).toLongLong(), midnight(weekAgo - 86400));
}

void TestSchemaTriggers::passageOfContinuingTypeLowersToPreviousPassage()
{
    const uint uid = addPerson(102);
    const qint64 fiveDaysAgo = at(-5, 7);
    addPassage(uid, 1, 1, fiveDaysAgo);
    // The first passage has moved the mark too, so it is reset and the result below belongs to the
    // second passage alone.
    exec("UPDATE people SET lastCalc = ? WHERE uid = ?", {m_now, uid});
    // Leave (iid 3) continues over the following days: the mark goes back before the previous passage.
    addPassage(uid, 3, 1, m_now - 3600);
    // The plain rule would give the day before the new passage. Here the previous passage, five
    // days ago, decides, so the mark is midnight six days ago.
    QCOMPARE(value("SELECT lastCalc FROM people WHERE uid = ?", {uid}).toLongLong(), midnight(fiveDaysAgo - 86400));

    // A departure of the same type uses the plain rule.
    const uint other = addPerson(103);
    addPassage(other, 1, 1, fiveDaysAgo);
    exec("UPDATE people SET lastCalc = ? WHERE uid = ?", {m_now, other});
    addPassage(other, 3, 0, m_now - 3600);
    QCOMPARE(value("SELECT lastCalc FROM people WHERE uid = ?", {other}).toLongLong(), midnight(m_now - 3600 - 86400));
}

void TestSchemaTriggers::presenceAndTerminalQueue()
{
    const uint uid = addPerson(104);
    // Flags are bits: 8 asks for presence and 4 for the balance, so 12 takes both. The second
    // terminal asks for neither and the third has status 0, so only the first may receive tasks
    // although the person is linked to all three.
    const qint64 t1 = exec("INSERT INTO term (mac, name, status, flags) VALUES ('aa:01', 'one', 1, 12)");
    const qint64 t2 = exec("INSERT INTO term (mac, name, status, flags) VALUES ('aa:02', 'two', 1, 0)");
    const qint64 t3 = exec("INSERT INTO term (mac, name, status, flags) VALUES ('aa:03', 'three', 0, 12)");
    for (qint64 tid : {t1, t2, t3})
        exec("INSERT INTO people_term (uid, tid) VALUES (?, ?)", {uid, tid});
    // Lists the terminals with a queued update of this person for one flag, a terminal appearing
    // once for each task. With nothing queued GROUP_CONCAT gives NULL, which becomes an empty
    // string.
    auto queued = [&](int flags) {
        return value("SELECT GROUP_CONCAT(tid ORDER BY tid) FROM term_sync WHERE ref = 'people' AND ref_col = 'uid' "
                     "AND ref_id = ? AND type = 'U' AND flags = ?",
                     {uid, flags})
            .toString();
    };

    // An arrival now makes the person present and queues the presence for terminal one only.
    const qint64 arrival = addPassage(uid, 1, 1, m_now - 120);
    QCOMPARE(value("SELECT present FROM people WHERE uid = ?", {uid}).toInt(), 1);
    QCOMPARE(value("SELECT presentID FROM people WHERE uid = ?", {uid}).toLongLong(), arrival);
    // The stamp is the time of the calculation, not of the passage; the tolerance covers the time
    // spent since m_now was read.
    QVERIFY(qAbs(value("SELECT calculatedPresent FROM inters_data WHERE id = ?", {arrival}).toLongLong() - m_now) < 60);
    QCOMPARE(queued(8), QString::number(t1));
    QCOMPARE(value("SELECT syn FROM term WHERE tid = ?", {t1}).toInt(), 8);
    QCOMPARE(value("SELECT syn FROM term WHERE tid = ?", {t2}).toInt(), 0);

    // A change of the balance queues a balance task.
    QCOMPARE(exec("UPDATE people SET saldo = 3600 WHERE uid = ?", {uid}), 1);
    QCOMPARE(queued(4), QString::number(t1));
    // syn collects the bits of the queued tasks: 8 from the arrival and now 4 from the balance
    // make 12.
    QCOMPARE(value("SELECT syn FROM term WHERE tid = ?", {t1}).toInt(), 12);
    // Counts over the whole table, so an earlier slot must not queue tasks for terminals of its
    // own.
    QCOMPARE(value("SELECT COUNT(*) FROM term_sync WHERE tid <> ?", {t1}).toInt(), 0);

    // Outside the presence window: neither presence nor the given stamp change.
    const qint64 old = addPassage(uid, 1, 0, m_now - 100 * 86400, 123);
    QCOMPARE(value("SELECT calculatedPresent FROM inters_data WHERE id = ?", {old}).toLongLong(), 123);
    const qint64 future = addPassage(uid, 1, 0, m_now + 2000, 456);
    QCOMPARE(value("SELECT calculatedPresent FROM inters_data WHERE id = ?", {future}).toLongLong(), 456);
    QCOMPARE(value("SELECT CONCAT(present, '/', presentID) FROM people WHERE uid = ?", {uid}).toString(),
             QStringLiteral("1/%1").arg(arrival));

    // A departure for lunch ends the presence; deleting it brings the arrival back.
    const qint64 lunch = addPassage(uid, 2, 0, m_now - 60);
    QCOMPARE(value("SELECT CONCAT(present, '/', presentID) FROM people WHERE uid = ?", {uid}).toString(),
             QStringLiteral("0/%1").arg(lunch));
    // Terminal one is listed twice because the second presence change adds a task of its own
    // instead of merging with the first.
    QCOMPARE(queued(8), QStringLiteral("%1,%1").arg(t1));
    QCOMPARE(exec("DELETE FROM inters_data WHERE id = ?", {lunch}), 1);
    QCOMPARE(value("SELECT CONCAT(present, '/', presentID) FROM people WHERE uid = ?", {uid}).toString(),
             QStringLiteral("1/%1").arg(arrival));
    // Without the arrival the old departure decides; without any passage there is no id.
    QCOMPARE(exec("DELETE FROM inters_data WHERE id = ?", {arrival}), 1);
    QCOMPARE(value("SELECT CONCAT(present, '/', presentID) FROM people WHERE uid = ?", {uid}).toString(),
             QStringLiteral("0/%1").arg(old));
    // Moves the future passage into the past, so the delete that follows takes away a passage that
    // counts along with the old one.
    QCOMPARE(exec("UPDATE inters_data SET date = ? WHERE id = ?", {m_now - 30, future}), 1);
    QCOMPARE(exec("DELETE FROM inters_data WHERE id IN (?, ?)", {old, future}), 2);
    QVERIFY(value("SELECT presentID FROM people WHERE uid = ?", {uid}).isNull());
}

namespace {

QString text(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next()) {
        qWarning() << q.lastError().text() << sql;
        return QString();
    }
    return q.value(0).toString();
}

// Changes of two people through the people trigger; what the terminals were given.
QString queueAfterChanges(QSqlDatabase &db)
{
    QSqlQuery q(db);
    for (const char *sql : {"DELETE FROM term_sync", "UPDATE term SET syn = 0",
                            "UPDATE people SET saldo = IFNULL(saldo, 0) + 60 WHERE pid = 901",
                            "UPDATE people SET present = IF(present = 1, 0, 1) WHERE pid = 901",
                            "UPDATE people SET saldo = IFNULL(saldo, 0) + 60, present = IF(present = 1, 0, 1) WHERE pid = 901",
                            "UPDATE people SET saldo = IFNULL(saldo, 0) + 60, present = IF(present = 1, 0, 1) WHERE pid = 902",
                            "UPDATE people SET name = 'Iný' WHERE pid = 901"}) {
        if (!q.exec(QString::fromLatin1(sql)))
            qWarning() << q.lastError().text() << sql;
    }
    // Uses terminal names and the distance of ref_id from the uid of pid 901, so the text does not
    // depend on generated ids; 0 means the task refers to that person. Sorting removes the
    // influence of queue order, and '-' stands for an empty queue, since a NULL would blank out
    // the whole CONCAT.
    return text(db, "SELECT CONCAT(IFNULL((SELECT GROUP_CONCAT(CONCAT(t.name, ':', s.flags, ':', s.type, ':', s.ref, ':', "
                    "s.ref_col, ':', s.ref_id - p.uid) ORDER BY t.name, s.flags) FROM term_sync s JOIN term t ON t.tid = s.tid "
                    "JOIN people p ON p.pid = 901), '-'), ' / ', "
                    "(SELECT GROUP_CONCAT(CONCAT(name, '=', syn) ORDER BY name) FROM term))");
}

} // namespace

// A database at the level before the terminal queue lost its temporary table: the same
// changes queue the same tasks before and after the upgrade.
void TestSchemaTriggers::terminalQueueBeforeAndAfterUpgrade()
{
    const QString upgrade = QStringLiteral("M202612170900_updateTermsSync_without_temporary_table");
    QSqlDatabase db = TestDb::create(QStringLiteral("schema_upgrade"), QStringLiteral("upgrade"));
    QVERIFY2(db.isOpen(), qPrintable(TestDb::lastError()));
    Migrations::MigrationMap previous = TarvoDbMigrator::buildMigrations();
    // Removing exactly one entry proves the migration exists under this name; otherwise the
    // database would already be at the new level and both runs would test the same routine.
    QVERIFY(previous.remove(upgrade) == 1);
    Migrations::Context context(previous, db, QLatin1String(TarvoDbMigrator::trackerTable));
    QVERIFY2(context.prepare() && context.applyAll(), qPrintable(context.lastError()));
    QString error;
    QVERIFY2(SchemaSetup::seed(db, QStringLiteral("sk"), nullptr, &error), qPrintable(error));
    const QString routine = QStringLiteral("SELECT ROUTINE_DEFINITION FROM information_schema.ROUTINES WHERE "
                                           "ROUTINE_SCHEMA = DATABASE() AND ROUTINE_NAME = 'updateTermsSync'");
    // Confirms that the old body of the routine is in place before its behaviour is recorded.
    QVERIFY(text(db, routine).contains(QStringLiteral("TEMPORARY")));

    QSqlQuery q(db);
    for (const char *sql : {"INSERT INTO people (pid, name, surname) VALUES (901, 'Ján', 'A'), (902, 'Eva', 'B')",
                            "INSERT INTO term (mac, name, status, flags) VALUES ('bb:01', 'both', 1, 12), "
                            "('bb:02', 'balance', 1, 4), ('bb:03', 'none', 1, 0), ('bb:04', 'off', 0, 12), "
                            "('bb:05', 'other', 1, 12)",
                            "INSERT INTO people_term (uid, tid) SELECT p.uid, t.tid FROM people p JOIN term t "
                            "WHERE p.pid = 901 AND t.name <> 'other'"})
        QVERIFY2(q.exec(QString::fromLatin1(sql)), qPrintable(q.lastError().text()));
    const QString before = queueAfterChanges(db);
    // Balance changes go to the active terminals that take balances, presence changes to those
    // that take presence; the person without terminals and the change of a name queue nothing.
    QCOMPARE(before, QStringLiteral("balance:4:U:people:uid:0,balance:4:U:people:uid:0,both:4:U:people:uid:0,"
                                    "both:4:U:people:uid:0,both:8:U:people:uid:0,both:8:U:people:uid:0 / "
                                    "balance=4,both=12,none=0,off=0,other=0"));

    QStringList applied;
    QVERIFY2(TarvoDbMigrator::migrate(db, &applied, &error), qPrintable(error));
    // Only the migration held back may run now, so any difference in the queue would be due to it.
    QCOMPARE(applied, QStringList{upgrade});
    QVERIFY(!text(db, routine).contains(QStringLiteral("TEMPORARY")));
    QCOMPARE(queueAfterChanges(db), before);
}

// Qt Test runs presenceRules once for each row. The age is in seconds before m_now, and present is
// the expected result.
void TestSchemaTriggers::presenceRules_data()
{
    QTest::addColumn<int>("iid");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("present");
    QTest::newRow("arrival an hour ago") << 1 << 1 << 3600 << 1;
    // The same arrival as in the row above, only older: 30 * 3600 = 108000 seconds is too long ago
    // to count as present.
    QTest::newRow("arrival 30 hours ago") << 1 << 1 << 30 * 3600 << 0;
    QTest::newRow("departure from work") << 1 << 0 << 3600 << 0;
    QTest::newRow("departure for lunch") << 2 << 0 << 3600 << 0;
    QTest::newRow("departure on a business trip") << 4 << 0 << 3600 << 1;
    QTest::newRow("departure of a work alias") << 5 << 0 << 3600 << 0; // aliasWork set below
    QTest::newRow("no direction") << 1 << -1 << 3600 << 0;
}

void TestSchemaTriggers::presenceRules()
{
    QFETCH(int, iid);
    QFETCH(int, type);
    QFETCH(int, age);
    QFETCH(int, present);
    exec("UPDATE inters SET aliasWork = 1 WHERE iid = 5");
    // Static because the slot is entered anew for each data row. The first person gets pid 201,
    // and each row has a person with a single passage, so rows cannot influence one another.
    static int pid = 200;
    const uint uid = addPerson(++pid);
    addPassage(uid, iid, type, m_now - age);
    // Asks the function directly and then reads the column kept by the triggers; both must follow
    // the same rule.
    QCOMPARE(value("SELECT getPresent(?)", {uid}).toInt(), present);
    QCOMPARE(value("SELECT present FROM people WHERE uid = ?", {uid}).toInt(), present);
}

void TestSchemaTriggers::functions()
{
    const uint uid = addPerson(301);
    QCOMPARE(value("SELECT pidToUid(301)").toUInt(), uid);
    QCOMPARE(value("SELECT pidToUid(999999)").toInt(), 0);
    const qint64 tid = exec("INSERT INTO term (mac, name) VALUES ('AB:CD:EF:01', 'Vrátnica')");
    QCOMPARE(value("SELECT tidFromMac('ab:cd:ef:01')").toLongLong(), tid);
    QVERIFY(value("SELECT tidFromMac('00:00')").isNull());
    QCOMPARE(value("SELECT tidFromName('VRÁTNICA')").toLongLong(), tid);

    const qint64 g1 = exec("INSERT INTO `groups` (name, flexi) VALUES ('G1', 0)");
    const qint64 g2 = exec("INSERT INTO `groups` (name, flexi) VALUES ('G2', 0)");
    // The third argument is returned when no plan applies. With G1 since 202401 and G2 since
    // 202405, month 202312 still gives 77, 202403 gives G1, and month 0 gives the newest plan, G2.
    QCOMPARE(value("SELECT getCurrentGid(?, 202403, 77)", {uid}).toInt(), 77);
    exec("INSERT INTO groups_plan (gid, uid, since) VALUES (?, ?, 202401), (?, ?, 202405)", {g1, uid, g2, uid});
    QCOMPARE(value("SELECT getCurrentGid(?, 202312, 77)", {uid}).toInt(), 77);
    QCOMPARE(value("SELECT getCurrentGid(?, 202403, 77)", {uid}).toLongLong(), g1);
    QCOMPARE(value("SELECT getCurrentGid(?, 0, 77)", {uid}).toLongLong(), g2);
    // A new group gets the night time and days off of its defaults.
    QCOMPARE(value("SELECT CONCAT(night_begin, '/', night_end, '/', days) FROM `groups` WHERE gid = ?", {g1}).toString(),
             QStringLiteral("79200/21600/96"));

    const qint64 d1 = QDateTime(QDate(2024, 3, 4), QTime(0, 0)).toSecsSinceEpoch();
    const qint64 d2 = QDateTime(QDate(2024, 3, 5), QTime(0, 0)).toSecsSinceEpoch();
    const qint64 d3 = QDateTime(QDate(2024, 3, 6), QTime(0, 0)).toSecsSinceEpoch();
    exec("INSERT INTO atten (uid, date, saldo) VALUES (?, ?, 100), (?, ?, 200), (?, ?, NULL)", {uid, d1, uid, d2, uid, d3});
    // getSaldo takes the last known balance strictly before the given date. The NULL of 6 March is
    // skipped, so the day after it gives 200 from 5 March; asking for 5 March gives 100, and
    // asking for 4 March finds nothing.
    QCOMPARE(value("SELECT getSaldo(?, ?)", {uid, d3 + 86400}).toInt(), 200);
    QCOMPARE(value("SELECT getSaldo(?, ?)", {uid, d2}).toInt(), 100);
    QVERIFY(value("SELECT getSaldo(?, ?)", {uid, d1}).isNull());
    // Rows from the end date on no longer count: with the end on 5 March, the 200 of that day is
    // left out and the 100 of 4 March remains.
    exec("UPDATE people SET end = ? WHERE uid = ?", {d2, uid});
    QCOMPARE(value("SELECT getSaldo(?, ?)", {uid, d3 + 86400}).toInt(), 100);

    // Summer-time day: local midnight, not UTC.
    const qint64 noon = QDateTime(QDate(2026, 7, 1), QTime(12, 0), serverZone()).toSecsSinceEpoch();
    QCOMPARE(value("SELECT midnightFromTs(?)", {noon}).toLongLong(), midnight(noon));
    QCOMPARE(value("SELECT monthFromTimestamp(?)", {noon}).toInt(), 202607);
}

void TestSchemaTriggers::creationTimeIsStamped()
{
    // The insert passes 5 on purpose: a stamp of at least m_now shows that the database replaces a
    // given value and does not merely fill in a missing one.
    const qint64 gid = exec("INSERT INTO `groups` (name, flexi, created) VALUES ('Stamped', 0, 5)");
    QVERIFY(value("SELECT created FROM `groups` WHERE gid = ?", {gid}).toLongLong() >= m_now);
    const uint uid = addPerson(401);
    QVERIFY(value("SELECT created FROM people WHERE uid = ?", {uid}).toLongLong() >= m_now);
    const qint64 iid = exec("INSERT INTO inters (name, shortcut, created) VALUES ('Test', 'TST', 5)");
    QVERIFY(value("SELECT created FROM inters WHERE iid = ?", {iid}).toLongLong() >= m_now);
    QCOMPARE(value("SELECT country FROM inters WHERE iid = ?", {iid}).toString(), QStringLiteral("SK"));
    exec("INSERT INTO perms (name, title) VALUES ('x', 'X')");
    exec("INSERT INTO admins_perms (admins_aid, perms_pid, created) VALUES (1, 1, 5)");
    QVERIFY(value("SELECT created FROM admins_perms WHERE admins_aid = 1").toLongLong() >= m_now);
}

// Runs the slots under QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSchemaTriggers)
#include "tst_schematriggers.moc"
