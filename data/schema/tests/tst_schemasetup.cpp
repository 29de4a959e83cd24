/*
 * Checks how the schema is created and kept current: a new database against fixed lists, repeated,
 * parallel, killed and failing runs, and the helpers for SQL files and names. Tests that need a
 * database create their own, so they may change its schema freely. Three things in a database
 * steer a run: the tracker table with one row for each applied migration, a named server lock held
 * by the migrating session, and the updateDbInProgress flag in vars with the session that set it.
 * Many tests create the current schema, delete tracker rows to make migrations pending again, and
 * look at what the next run does.
 */
#include "daysofrest.h"
#include "migrationkit.h"
#include "schemasetup.h"
#include "tarvodbmigrator.h"
#include "testdatabase.h"

#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Gives the first column of every row. A failed query is logged and gives an empty list.
QStringList column(QSqlDatabase &db, const QString &sql)
{
    QStringList out;
    QSqlQuery q(db);
    if (!q.exec(sql))
        qWarning() << q.lastError().text() << sql;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// Gives the first value of the first row. A failed query and a query without rows are both logged
// and give an invalid QVariant, which toInt() reads as 0.
QVariant scalar(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next()) {
        qWarning() << q.lastError().text() << sql;
        return QVariant();
    }
    return q.value(0);
}

// The newest migration by name. A migration added after it has to be entered here, and the counts
// of 29 in the tests grow with it.
const QString lastMigration = QStringLiteral("M202701021300_atten_lockedPremiumWork");

} // namespace

// Slots ending in _data supply the rows for the slot of the same name, which then runs once for
// each row.
class TestSchemaSetup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshDatabase();
    void columnsMatchTheSchema();
    void keysMatchTheSchema();
    void secondRunChangesNothing();
    void lostTrackerRowIsRecovered_data();
    void lostTrackerRowIsRecovered();
    void concurrentRunsAreSerialised();
    void updateFlagWhileWaitingForTheLock();
    void flagOfAKilledDbinit();
    void flagOfADeadSession_data();
    void flagOfADeadSession();
    void failedMigrationStopsAndUndoes();
    void unknownTrackerRowsAreKept();
    void unreadableTrackerIsAnError();
    void premiumColumnRecalculatesNightWork();
    void putSqlWritesWithoutOverwriting();
    void schemaNames_data();
    void schemaNames();
};

void TestSchemaSetup::freshDatabase()
{
    TARVO_TEST_DATABASE(db, "schema_fresh");
    // On an empty database every known migration is pending.
    QCOMPARE(TarvoDbMigrator::pendingMigrationCount(db), TarvoDbMigrator::buildMigrations().size());
    SchemaSetup::Report report;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &report, &error), qPrintable(error));

    // The names start with a timestamp, so sorting by name is also the order in which the
    // migrations apply. The report and the tracker must both hold exactly this list.
    const QStringList names = TarvoDbMigrator::buildMigrations().keys();
    QCOMPARE(names.size(), 29);
    QCOMPARE(report.migrationsApplied, names);
    QCOMPARE(column(db, "SELECT version FROM tarvodb_migrations ORDER BY version"), names);
    QCOMPARE(report.tablesCreated, 61); // the tracker was there already
    // The 61 tables created by the run and the tracker make 62.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()").toInt(), 62);
    QCOMPARE(TarvoDbMigrator::pendingMigrationCount(db), 0);
    QCOMPARE(TarvoDbMigrator::lastAppliedMigration(db), lastMigration);
    // The tables' own comments.
    QCOMPARE(column(db, "SELECT CONCAT(TABLE_NAME, ': ', TABLE_COMMENT) FROM information_schema.TABLES "
                        "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_COMMENT <> '' ORDER BY TABLE_NAME"),
             (QStringList{"departs: departments", "emails: E-mail queue", "groups: workgroups (departments)",
                          "people_pam: priradenie zamestnancov k exportom do PaM", "sections: sections of branches",
                          "zones: timezones (access)"}));
    QCOMPARE(scalar(db, "SELECT COLUMN_COMMENT FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                        "AND TABLE_NAME = 'emails' AND COLUMN_NAME = 'mid'").toString(),
             QStringLiteral("mail ID"));
    // The last migration of the original list comes right before ours.
    QCOMPARE(names.at(17), QStringLiteral("M202403060945_ignore_time_shift"));

    // The whole list is compared, so a routine too many is found as well as a missing one.
    QStringList routines = column(db, "SELECT ROUTINE_NAME FROM information_schema.ROUTINES "
                                      "WHERE ROUTINE_SCHEMA = DATABASE() ORDER BY ROUTINE_NAME");
    QCOMPARE(routines, (QStringList{"getCurrentGid", "getPresent", "getPresentID", "getSaldo", "midnightFromTs",
                                    "monthFromTimestamp", "pidToUid", "setLastCalc", "tidFromMac", "tidFromName",
                                    "updateTermsSync"}));
    // The order is that of a collation that ignores case: t_people_au comes before t_people_BINS,
    // which a comparison by bytes would turn round.
    QCOMPARE(column(db, "SELECT CONCAT(EVENT_OBJECT_TABLE, ':', TRIGGER_NAME, ':', ACTION_TIMING, ' ', "
                        "EVENT_MANIPULATION) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = DATABASE() "
                        "ORDER BY 1"),
             (QStringList{"admins_perms:t_admins_perms_BINS:BEFORE INSERT", "groups:t_groups_BINS:BEFORE INSERT",
                          "inters:t_inters_BINS:BEFORE INSERT", "inters_data:t_AD_inters_data:AFTER DELETE",
                          "inters_data:t_AI_inters_data:AFTER INSERT", "inters_data:t_AU_inters_data:AFTER UPDATE",
                          "inters_data:t_BI_inters_data:BEFORE INSERT",
                          "inters_data:t_BU_inters_data:BEFORE UPDATE", "people:t_people_au:AFTER UPDATE",
                          "people:t_people_BINS:BEFORE INSERT", "plan:t_BU_plan:BEFORE UPDATE"}));
    // The passage triggers are in their last form (90-day presence window).
    QVERIFY(scalar(db, "SELECT ACTION_STATEMENT FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = DATABASE() "
                       "AND TRIGGER_NAME = 't_AI_inters_data'")
                .toString()
                .contains("7776000"));
    // Calls the function instead of only finding it listed: a body that refers to a missing table
    // or column fails when it runs. With no passages recorded the person is not present.
    QCOMPARE(scalar(db, "SELECT getPresent(1)").toInt(), 0);
    // No routine empties the connection's routine cache with a temporary table.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = DATABASE() "
                        "AND ROUTINE_DEFINITION LIKE '%TEMPORARY%'").toInt(), 0);
    QCOMPARE(scalar(db, "SELECT TABLE_COLLATION FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                        "AND TABLE_NAME = 'people'")
                 .toString(),
             QStringLiteral("utf8mb3_slovak_ci"));

    // Seed rows of a new database.
    QCOMPARE(column(db, "SELECT CONCAT(aid, ':', login, ':', IFNULL(pass, '-'), ':', status, ':', perms) "
                        "FROM admins ORDER BY aid"),
             (QStringList{"0:SYSTEM:*4C0D9B7A2E51F8036B9DA4E7C2F15083D6A9BE42:2:65535", "1:admin:-:2:65535"}));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters").toInt(), 15);
    // The columns run together: name Práca, shortcut P, weight -10, then work 1, next 0 and
    // present 1.
    QCOMPARE(scalar(db, "SELECT CONCAT(name, shortcut, weight, work, `next`, present) FROM inters WHERE iid = 1")
                 .toString(),
             QStringLiteral("PrácaP-10101"));
    // The days of rest of 2019 to 2035 by today's law: 15 a year to 2023, 14, 13, 11, then 13.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM holidays WHERE freeDay = 1 AND country = 'SK' AND rid = 1").toInt(), 230);
    // Both end years count: 2035 - 2019 + 1 = 17. The 230 days above are 5 x 15, then 14 + 13 +
    // 11, then 9 x 13. The dates are local midnights, so a session in a zone further west would
    // see 1 January as a day of the year before.
    QCOMPARE(scalar(db, "SELECT COUNT(DISTINCT YEAR(FROM_UNIXTIME(`date`))) FROM holidays").toInt(), 17);
    // Checks the movable days in the last year: Easter Sunday falls on 25 March 2035, so Good
    // Friday is the 23rd and Easter Monday the 26th.
    QCOMPARE(scalar(db, "SELECT GROUP_CONCAT(DATE_FORMAT(FROM_UNIXTIME(`date`), '%m-%d') ORDER BY `date`) FROM holidays "
                        "WHERE YEAR(FROM_UNIXTIME(`date`)) = 2035 AND MONTH(FROM_UNIXTIME(`date`)) IN (3, 4)")
                 .toString(),
             QStringLiteral("03-23,03-26"));
    // This is midnight of 1 January 2019 in Central European Time, 23:00 UTC of the day before.
    QCOMPARE(scalar(db, "SELECT name FROM holidays WHERE date = 1546297200").toString(),
             QStringLiteral("Deň vzniku Slovenskej republiky"));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_alergens").toInt(), 14);
    QCOMPARE(scalar(db, "SELECT CONCAT(name, '|', deadline, '|', daysto) FROM cat_suppliers").toString(),
             QStringLiteral("dodávateľ 1|00:00:00|0"));
    QCOMPARE(column(db, "SELECT CONCAT(name, '=', value) FROM vars WHERE name <> 'updateDbInProgress' ORDER BY name"),
             (QStringList{"colorGroups=#663300,#009900,#ff9900,#cc0000,#cc0099,#663399,#0033cc,#03979f",
                          "lastEntranceTime=0", "needRecalculate=0", "ver_db=22.03.21", "ver_tarvo=1.1.04"}));
    // Left out of the list above because it is the state of the run and not a setting: the
    // finished run has to leave it at 0.
    QCOMPARE(scalar(db, "SELECT value FROM vars WHERE name = 'updateDbInProgress'").toString(), QStringLiteral("0"));
    QCOMPARE(scalar(db, "SELECT CONCAT(rid, name) FROM regions").toString(), QStringLiteral("1SK"));
}

void TestSchemaSetup::columnsMatchTheSchema()
{
    TARVO_TEST_DATABASE(db, "schema_columns");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));

    // The list is compiled into the program as a resource. Blank lines and lines starting with #
    // are skipped.
    QFile f(":/expected/columns.txt");
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList expected;
    for (const QString &line : QString::fromUtf8(f.readAll()).split('\n')) {
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            expected << line.trimmed();
    }
    // Each line has five parts: table, column, type, nullable and default. Spaces inside a type
    // become underscores to keep the parts apart, and a missing default is written as "-" because
    // CONCAT_WS would drop a NULL and leave only four.
    QStringList live = column(db, "SELECT CONCAT_WS(' ', TABLE_NAME, COLUMN_NAME, REPLACE(COLUMN_TYPE, ' ', '_'), "
                                  "IS_NULLABLE, IFNULL(COLUMN_DEFAULT, '-')) FROM information_schema.COLUMNS "
                                  "WHERE TABLE_SCHEMA = DATABASE() ORDER BY TABLE_NAME, ORDINAL_POSITION");
    // Catches a query that failed or returned too little before the lists are compared. A new
    // column needs both this number and the expected list changed.
    QCOMPARE(live.size(), 605);
    // The comparison below does not depend on the order; sorting only makes the reported
    // differences easy to read.
    expected.sort();
    live.sort();
    // Comparing in both directions gathers all the differences into one message, where comparing
    // the lists directly would stop at the first.
    QStringList missing, unexpected;
    for (const QString &e : std::as_const(expected))
        if (!live.contains(e))
            missing << e;
    for (const QString &l : std::as_const(live))
        if (!expected.contains(l))
            unexpected << l;
    QVERIFY2(missing.isEmpty() && unexpected.isEmpty(),
             qPrintable("expected but not found: " + missing.join("; ") + "\nfound but not expected: "
                        + unexpected.join("; ")));
}

void TestSchemaSetup::keysMatchTheSchema()
{
    TARVO_TEST_DATABASE(db, "schema_keys");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));

    QFile f(":/expected/keys.txt");
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList expected;
    for (const QString &line : QString::fromUtf8(f.readAll()).split('\n')) {
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            expected << line.trimmed();
    }
    // One line for each index and one for each foreign key. An index line reads "table key name
    // unique columns", with "index" in place of "unique" where duplicates are allowed. A foreign
    // key line names its columns, the referenced table with its columns, and the delete and update
    // rules. The columns are joined in their order within the key, since an index on (a,b) is not
    // the same as one on (b,a).
    QStringList live = column(
        db, "SELECT CONCAT_WS(' ', TABLE_NAME, 'key', REPLACE(INDEX_NAME, ' ', '_'), IF(NON_UNIQUE, 'index', 'unique'), "
            "GROUP_CONCAT(CONCAT(COLUMN_NAME, IF(COLLATION = 'D', ' DESC', '')) ORDER BY SEQ_IN_INDEX SEPARATOR ',')) "
            "FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
            "GROUP BY TABLE_NAME, INDEX_NAME, NON_UNIQUE "
            "UNION ALL "
            "SELECT CONCAT_WS(' ', r.TABLE_NAME, 'fk', REPLACE(r.CONSTRAINT_NAME, ' ', '_'), "
            "GROUP_CONCAT(k.COLUMN_NAME ORDER BY k.ORDINAL_POSITION SEPARATOR ','), "
            "CONCAT(r.REFERENCED_TABLE_NAME, '(', GROUP_CONCAT(k.REFERENCED_COLUMN_NAME ORDER BY k.ORDINAL_POSITION "
            "SEPARATOR ','), ')'), REPLACE(r.DELETE_RULE, ' ', '_'), REPLACE(r.UPDATE_RULE, ' ', '_')) "
            "FROM information_schema.REFERENTIAL_CONSTRAINTS r JOIN information_schema.KEY_COLUMN_USAGE k "
            "ON k.CONSTRAINT_SCHEMA = r.CONSTRAINT_SCHEMA AND k.CONSTRAINT_NAME = r.CONSTRAINT_NAME "
            "AND k.TABLE_NAME = r.TABLE_NAME WHERE r.CONSTRAINT_SCHEMA = DATABASE() "
            "GROUP BY r.TABLE_NAME, r.CONSTRAINT_NAME, r.REFERENCED_TABLE_NAME, r.DELETE_RULE, r.UPDATE_RULE");
    // Indexes and foreign keys together.
    QCOMPARE(live.size(), 350);
    QStringList missing, unexpected;
    for (const QString &e : std::as_const(expected))
        if (!live.contains(e))
            missing << e;
    for (const QString &l : std::as_const(live))
        if (!expected.contains(l))
            unexpected << l;
    QVERIFY2(missing.isEmpty() && unexpected.isEmpty(),
             qPrintable("expected but not found: " + missing.join("; ") + "\nfound but not expected: "
                        + unexpected.join("; ")));
}

void TestSchemaSetup::secondRunChangesNothing()
{
    TARVO_TEST_DATABASE(db, "schema_rerun");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QSqlQuery q(db);
    // Three changes of the kind made in a database in use: a value changed, a seed row deleted and
    // a password set. A run that wrote the seed rows again would undo at least one of them.
    QVERIFY(q.exec("UPDATE vars SET value = 'kept' WHERE name = 'ver_tarvo'"));
    QVERIFY(q.exec("DELETE FROM inters WHERE iid = 12"));
    QVERIFY(q.exec("UPDATE admins SET pass = 'x' WHERE aid = 1"));

    SchemaSetup::Report report;
    QVERIFY2(SchemaSetup::createCurrent(db, &report, &error), qPrintable(error));
    QVERIFY(report.upToDate());
    // Goes through the migrator directly as well, past the report of createCurrent.
    QVERIFY(TarvoDbMigrator::migrate(db));
    QCOMPARE(scalar(db, "SELECT value FROM vars WHERE name = 'ver_tarvo'").toString(), QStringLiteral("kept"));
    // The deleted row must not come back: 15 - 1 = 14.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters").toInt(), 14);
    QCOMPARE(scalar(db, "SELECT pass FROM admins WHERE aid = 1").toString(), QStringLiteral("x"));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM tarvodb_migrations").toInt(), 29);
}

void TestSchemaSetup::lostTrackerRowIsRecovered_data()
{
    QTest::addColumn<QString>("migration");
    // Has to give a number above 0 on a healthy database, because the test checks that first.
    QTest::addColumn<QString>("probe"); // must hold after the recovery
    QTest::newRow("added column") << "M202403060945_ignore_time_shift"
                                  << "SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                     "AND TABLE_NAME = 'groups' AND COLUMN_NAME = 'ignoreTimeShift'";
    QTest::newRow("unique column") << "M202309011330_admins_token"
                                   << "SELECT COUNT(*) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = "
                                      "DATABASE() AND TABLE_NAME = 'admins' AND COLUMN_NAME = 'apiToken'";
    QTest::newRow("trigger scripts") << "M202305051338_Change_inters_data_Triggers"
                                     << "SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = "
                                        "DATABASE() AND ACTION_STATEMENT LIKE '%7776000%'";
    // The healthy count here is 0, so 1 is added to get past that check. A row left without its
    // value would make the result 2 or more.
    QTest::newRow("data fix-up") << "M202305051337_inters_data_fill_calculatedPresent"
                                 << "SELECT COUNT(*) + 1 FROM inters_data WHERE calculatedPresent IS NULL";
}

void TestSchemaSetup::lostTrackerRowIsRecovered()
{
    QFETCH(QString, migration);
    QFETCH(QString, probe);
    TARVO_TEST_DATABASE(db, "schema_recover");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    const QVariant before = scalar(db, probe);
    // Without this a probe that failed both times would compare equal and prove nothing.
    QVERIFY(before.toInt() > 0);

    // Only the record of the migration is lost; its column, key or trigger is still there. The
    // migration therefore runs against its own result and has to cope with that.
    QSqlQuery q(db);
    q.prepare("DELETE FROM tarvodb_migrations WHERE version = ?");
    q.addBindValue(migration);
    QVERIFY(q.exec());
    QCOMPARE(q.numRowsAffected(), 1);
    QCOMPARE(TarvoDbMigrator::pendingMigrationCount(db), 1);

    QStringList applied;
    QVERIFY2(TarvoDbMigrator::migrate(db, &applied, &error), qPrintable(error));
    // Only the migration without a record may run, not those that come after it in the list.
    QCOMPARE(applied, QStringList{migration});
    QCOMPARE(TarvoDbMigrator::pendingMigrationCount(db), 0);
    QCOMPARE(scalar(db, probe), before);
}

namespace {

// Creates the schema in a thread of its own and keeps the outcome for the test to read.
class MigrateThread : public QThread
{
public:
    MigrateThread(const QString &dbName, const QString &connection) : m_dbName(dbName), m_connection(connection) {}
    void run() override
    {
        // A connection may only be used in the thread that opened it, so it is opened here and not
        // in the constructor, which runs in the test's thread.
        QSqlDatabase db = TestDb::open(m_dbName, m_connection);
        ok = db.isOpen() && SchemaSetup::createCurrent(db, &report, &error);
        db.close();
    }
    // Written by run() and read by the test only after wait() has returned, so they need no mutex.
    bool ok = false;
    QString error;
    SchemaSetup::Report report;

private:
    QString m_dbName;
    QString m_connection;
};

} // namespace

void TestSchemaSetup::concurrentRunsAreSerialised()
{
    TARVO_TEST_DATABASE(db, "schema_concurrent");
    const QString name = TestDb::databaseName("schema_concurrent");
    // Both threads work on the same database but need different connection names, since Qt keeps
    // its connections in one list for the whole program.
    MigrateThread a(name, "concurrent_a"), b(name, "concurrent_b");
    a.start();
    b.start();
    // The limit is two minutes, as one thread may have to sit through the whole creation done by
    // the other before it gets its turn.
    QVERIFY(a.wait(120000));
    QVERIFY(b.wait(120000));
    QVERIFY2(a.ok, qPrintable(a.error));
    QVERIFY2(b.ok, qPrintable(b.error));
    // One of them did the work, the other found it done.
    QCOMPARE(a.report.migrationsApplied.size() + b.report.migrationsApplied.size(), 29);
    // A seed step run by both threads would show as extra rows here or as a key error in one of
    // them.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM tarvodb_migrations").toInt(), 29);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM admins").toInt(), 2);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM holidays").toInt(), 230);
}

namespace {

// Works like MigrateThread, but only applies what is missing in a database that already has its
// schema.
class PendingThread : public QThread
{
public:
    PendingThread(const QString &dbName) : m_dbName(dbName) {}
    void run() override
    {
        QSqlDatabase db = TestDb::open(m_dbName, "pending_thread");
        ok = db.isOpen() && SchemaSetup::applyPendingMigrations(db, &applied, &error);
        db.close();
    }
    bool ok = false;
    QStringList applied;
    QString error;

private:
    QString m_dbName;
};

} // namespace

void TestSchemaSetup::updateFlagWhileWaitingForTheLock()
{
    TARVO_TEST_DATABASE(db, "schema_flag");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QSqlQuery q(db);
    // Makes one migration pending, so the threads below have something to take the lock for.
    QVERIFY(q.exec("DELETE FROM tarvodb_migrations WHERE version = 'M202403060945_ignore_time_shift'"));
    // This connection plays another program that is migrating the database.
    QVERIFY(q.exec("SELECT GET_LOCK(CONCAT('tarvodb_migrate_', MD5(DATABASE())), 0)"));
    // The result 1 means the lock was granted; with a timeout of 0 the call does not wait. Named
    // locks are shared by the whole server, so the hash of the database name keeps the runs of
    // different databases apart. The lock belongs to this session and has to be released through
    // the same connection.
    QVERIFY(q.next() && q.value(0).toInt() == 1);
    // Reads the flag again at each call, as the other thread may have changed it in between.
    auto flag = [&db]() { return scalar(db, "SELECT value FROM vars WHERE name = 'updateDbInProgress'").toString(); };

    const QString name = TestDb::databaseName("schema_flag");
    {
        // Whoever waits too long gives up and says so; the flag goes back to 0.
        TarvoDbMigrator::setLockTimeoutSeconds(1);
        PendingThread impatient(name);
        impatient.start();
        QVERIFY(impatient.wait(30000));
        // The timeout is shared by all runs in this program, so it is raised again before any
        // check can leave the function. The waiting thread below needs more than one second.
        TarvoDbMigrator::setLockTimeoutSeconds(600);
        QVERIFY(!impatient.ok);
        QVERIFY2(impatient.error.contains("another program"), qPrintable(impatient.error));
        QCOMPARE(flag(), QStringLiteral("0"));
    }
    {
        // A caller that keeps its window drawn hears of the wait about once a second and may
        // give it up before the timeout.
        QList<int> heard;
        // Returning true goes on waiting and false gives up. The list has 1, 2 and then 3 entries
        // after each call, so the third call ends the wait.
        TarvoDbMigrator::setLockWaitHook([&heard](int waited) {
            heard << waited;
            return heard.size() < 3;
        });
        QString why;
        // The result 0 means the lock was not obtained. The 600 seconds allowed show that the hook
        // ended the wait and not the timeout.
        QCOMPARE(TarvoDbMigrator::takeLock(TestDb::open(name, "hook_wait"), 600, &why), 0);
        // The hook refers to a list that ends with this block, and the thread started below would
        // still call it.
        TarvoDbMigrator::setLockWaitHook({});
        QCOMPARE(heard.size(), 3);
        QCOMPARE(heard.first(), 0);
        // The third call comes after about two seconds; the wide range leaves room for a slow
        // machine.
        QVERIFY2(heard.last() >= 1 && heard.last() <= 10, qPrintable(QString::number(heard.last())));
        // The handle passed to takeLock was a temporary and is gone by now, so the name can be
        // removed.
        QSqlDatabase::removeDatabase("hook_wait");
    }
    PendingThread waiting(name);
    waiting.start();
    // The flag is the lock holder's: one that waits for the lock sets it only once it has it.
    const auto waitsForTheLock = [&db]() {
        // Another test's migration may wait on its own database's lock meanwhile.
        return scalar(db, "SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                          "WHERE DB = DATABASE() AND INFO LIKE 'SELECT GET_LOCK(%'")
            .toInt();
    };
    // Wait until the server shows the thread inside its GET_LOCK. Reading the flag any earlier
    // would prove nothing, as the thread might not have got that far. The query counting the
    // waiters does not match its own pattern, because its text starts differently.
    QTRY_COMPARE_WITH_TIMEOUT(waitsForTheLock(), 1, 20000);
    QVERIFY(!waiting.isFinished());
    QCOMPARE(flag(), QStringLiteral("0"));
    // From here the thread can get the lock, set the flag, apply its migration and clear the flag
    // again.
    QVERIFY(q.exec("SELECT RELEASE_LOCK(CONCAT('tarvodb_migrate_', MD5(DATABASE())))"));
    QVERIFY(waiting.wait(30000));
    QVERIFY2(waiting.ok, qPrintable(waiting.error));
    QCOMPARE(waiting.applied, QStringList{"M202403060945_ignore_time_shift"});
    QCOMPARE(flag(), QStringLiteral("0"));
}

namespace {

// Shows the flag and, if there is one, the row naming the session that set it:
// "updateDbInProgress=1 updateDbInProgress.session=..." during a run. A bare
// "updateDbInProgress=0" therefore also proves that the session row is gone.
QString flagOf(QSqlDatabase &db)
{
    return column(db, "SELECT CONCAT(name, '=', value) FROM vars WHERE name LIKE 'updateDbInProgress%' ORDER BY name")
        .join(QLatin1Char(' '));
}

// True only if no session holds the lock. IS_FREE_LOCK gives 0 while it is held and NULL on an
// error, and both read as not free.
bool lockFree(QSqlDatabase &db)
{
    return scalar(db, "SELECT IS_FREE_LOCK(CONCAT('tarvodb_migrate_', MD5(DATABASE())))").toInt() == 1;
}

// Runs tarvo-dbinit on the test database as an administrator would; returns the program.
QProcess *startDbinit(const QString &dbName, const QString &passwordFile, QObject *parent)
{
    TestDb::Server server;
    TestDb::server(&server);
    auto *p = new QProcess(parent);
    // Errors and normal output arrive in one stream, so a single readAll() gets every message.
    p->setProcessChannelMode(QProcess::MergedChannels);
    // The password goes by file because the arguments of a program can be seen in the process
    // list.
    QStringList args{"--database", dbName, "--user", server.user, "--password-file", passwordFile};
    // A socket, where the server has one, is used in place of host and port.
    if (!server.socket.isEmpty())
        args << "--socket" << server.socket;
    else
        args << "--host" << server.host << "--port" << QString::number(server.port);
    p->start(QStringLiteral(TARVO_DBINIT), args);
    return p;
}

} // namespace

// tarvo-dbinit killed between setting the flag and its last migration: the server lets its lock go
// with the session, and the next run finds the flag unheld, says so, migrates and clears it. A
// desktop start in between finds the flag held while the program lives.
void TestSchemaSetup::flagOfAKilledDbinit()
{
    TARVO_TEST_DATABASE(db, "schema_killed");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    const QString name = TestDb::databaseName("schema_killed");
    TestDb::Server server;
    // The server's data are needed here for the password, which the program reads from a file.
    QVERIFY(TestDb::server(&server));
    QTemporaryDir dir;
    const QString passwordFile = dir.filePath("pass");
    {
        // The inner block closes the file, so its contents are written out before the program
        // opens it. The permissions are narrowed to the owner before the password goes in.
        QFile f(passwordFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(server.password.toUtf8());
    }
    // The table comments alter `groups` (a column already there alters nothing): with them and
    // the last migration pending, an open transaction reading `groups` holds the program there.
    const QString commentsMigration = QStringLiteral("M202612311400_table_comments");
    // Two migrations are left pending: the program is stopped inside the first, and the second
    // shows that the next run carries on to the end.
    QVERIFY(TestDb::exec(db, QStringLiteral("DELETE FROM tarvodb_migrations WHERE version IN (?, ?)"),
                         {commentsMigration, lastMigration}));
    // A second session is needed: this one has to keep its transaction open while db goes on
    // asking about the state.
    QSqlDatabase reader = QSqlDatabase::cloneDatabase(db, "schema_killed_reader");
    QVERIFY(reader.open());
    // On any way out the reader lets `groups` go, or dropping the test database waits for it.
    const auto release = qScopeGuard([&reader] {
        if (reader.isOpen()) {
            reader.rollback();
            reader.close();
        }
    });
    QVERIFY(reader.transaction());
    // Reading a table inside a transaction keeps a metadata lock on it until the transaction ends,
    // and an ALTER TABLE has to wait for that lock.
    QVERIFY(TestDb::exec(reader, "SELECT COUNT(*) FROM `groups`"));
    QProcess *dbinit = startDbinit(name, passwordFile, this);
    QVERIFY(dbinit->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(flagOf(db).startsWith("updateDbInProgress=1 updateDbInProgress.session="), 20000);
    // (this database's only: other tests migrate theirs at the same time)
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                         "WHERE DB = DATABASE() AND INFO LIKE 'ALTER TABLE `groups`%'")
                                  .toInt(),
                              1, 20000);
    // The flag is set and the lock is taken, so the flag belongs to a living run.
    QCOMPARE(SchemaSetup::checkUpdateFlag(db), SchemaSetup::UpdateFlag::HeldByRun);

    // The program gets no chance to clear the flag or release its lock.
    dbinit->kill();
    QVERIFY(dbinit->waitForFinished());
    // The server session of the killed program may still be waiting for `groups`. Ending the read
    // lets it go on and end, and its lock goes with it. The server does this in its own time, so
    // the next check polls.
    QVERIFY(reader.rollback());
    reader.close();
    QTRY_VERIFY_WITH_TIMEOUT(lockFree(db), 20000);
    // The space after the 1 matters: it shows that the row naming the dead session is still there
    // as well.
    QVERIFY(flagOf(db).startsWith("updateDbInProgress=1 "));

    QProcess *again = startDbinit(name, passwordFile, this);
    QVERIFY(again->waitForFinished(120000));
    const QString out = QString::fromUtf8(again->readAll());
    QCOMPARE(again->exitCode(), 0);
    // It ran the update: it does not say that none runs, and names the session as it is.
    QVERIFY2(out.contains("an interrupted update had left updateDbInProgress set; this run took the update over and "
                          "finished it"),
             qPrintable(out));
    QVERIFY2(!out.contains("no update runs"), qPrintable(out));
    QVERIFY2(QRegularExpression("\\(session \\d+\\) is taken over").match(out).hasMatch(), qPrintable(out));
    QVERIFY2(out.contains("migration applied: " + commentsMigration), qPrintable(out));
    QVERIFY2(out.contains("migration applied: " + lastMigration), qPrintable(out));
    QVERIFY2(!out.contains("up to date"), qPrintable(out));
    // The row with the session has to go too, not only the flag's value.
    QCOMPARE(flagOf(db), QStringLiteral("updateDbInProgress=0"));
    QCOMPARE(TarvoDbMigrator::pendingMigrationCount(db), 0);
}

// A run whose session died (here: a connection closed without finishing its run) at either
// moment: before its migrations or after the last one was recorded. A flag set by hand on the
// server page has no session and stays.
void TestSchemaSetup::flagOfADeadSession_data()
{
    // With "pending" set the session dies before its last migration was recorded; "byHand" stands
    // for a flag that no run has set.
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("byHand");
    QTest::newRow("before the migrations") << true << false;
    QTest::newRow("after the last migration") << false << false;
    QTest::newRow("maintenance mode set by hand") << false << true;
}

void TestSchemaSetup::flagOfADeadSession()
{
    QFETCH(bool, pending);
    QFETCH(bool, byHand);
    TARVO_TEST_DATABASE(db, "schema_dead");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    if (pending)
        QVERIFY(TestDb::exec(db, QStringLiteral("DELETE FROM tarvodb_migrations WHERE version = ?"), {lastMigration}));
    if (byHand) {
        // Only the value is written, with no row for a session, and that is what tells this flag
        // from one left by a run.
        QVERIFY(TestDb::exec(db, "UPDATE vars SET value = '1' WHERE name = 'updateDbInProgress'"));
    } else {
        // The tag of the data row makes the connection name different for each row.
        QSqlDatabase other = QSqlDatabase::cloneDatabase(db, QStringLiteral("schema_dead_") + QTest::currentDataTag());
        QVERIFY(other.open());
        // Never finished: the program is gone before it clears the flag.
        auto *run = new SchemaSetup::UpdateRun(other);
        // The object takes the lock and sets the flag as soon as it is made, as the next check
        // shows from another session.
        QVERIFY(run->isActive());
        QCOMPARE(SchemaSetup::checkUpdateFlag(db), SchemaSetup::UpdateFlag::HeldByRun);
        // Closing the connection ends the session on the server, which frees its lock. The flag is
        // an ordinary row in vars and stays at 1.
        other.close();
        QTRY_VERIFY_WITH_TIMEOUT(lockFree(db), 20000);
    }
    // Fits both cases: with a session row after it for the dead run, and alone for the flag set by
    // hand.
    QVERIFY(flagOf(db).startsWith("updateDbInProgress=1"));

    SchemaSetup::Report report;
    QVERIFY2(SchemaSetup::createCurrent(db, &report, &error), qPrintable(error));
    // Where the session died after the last migration nothing is left to apply, and the run only
    // has the flag to clear.
    QCOMPARE(report.migrationsApplied, pending ? QStringList{lastMigration} : QStringList());
    QCOMPARE(report.staleFlagCleared, !byHand);
    QCOMPARE(report.flagSetByHand, byHand);
    // Clearing a stale flag counts as work done, so that run is not "up to date" even with an
    // empty list of migrations. With the flag set by hand nothing was changed, so it is.
    QCOMPARE(report.upToDate(), byHand);
    QCOMPARE(flagOf(db), byHand ? QStringLiteral("updateDbInProgress=1") : QStringLiteral("updateDbInProgress=0"));
    QCOMPARE(SchemaSetup::checkUpdateFlag(db), byHand ? SchemaSetup::UpdateFlag::SetByHand : SchemaSetup::UpdateFlag::Clear);
    // The lock has to be released in all three cases, also where the flag stays set.
    QVERIFY(lockFree(db));
}

void TestSchemaSetup::failedMigrationStopsAndUndoes()
{
    TARVO_TEST_DATABASE(db, "schema_kit");
    using namespace Migrations;
    // A nullable column can be added to a table that already has a row without giving a value for
    // it.
    Column extra;
    extra.name = "extra";
    extra.sqlType = "INT";
    extra.attributes = Column::Nullable;
    MigrationMap map;
    Migration m1("M1_create");
    // One command may hold several statements separated by semicolons. The table and its first row
    // are what the next migration builds on.
    m1.add(CommandPtr(new ExecuteRawSql("CREATE TABLE t (id INT PRIMARY KEY);\nINSERT INTO t VALUES (1);")));
    Migration m2("M2_broken");
    // The column is added first and the failure comes in the second command, so there is a
    // finished command to undo.
    m2.add(CommandPtr(new AddColumn("t", extra)));
    m2.add(CommandPtr(new ExecuteRawSql("INSERT INTO t (id) VALUES (2); INSERT INTO missing_table VALUES (1);")));
    Migration m3("M3_later");
    m3.add(CommandPtr(new ExecuteRawSql("CREATE TABLE t3 (id INT)")));
    // Has no commands and is put into the map only for the second part of the test.
    Migration m4("M4_empty");
    map.insert(m1.name(), m1);
    map.insert(m2.name(), m2);
    map.insert(m3.name(), m3);

    // The last argument names the tracker table, so this list of migrations has a record of its
    // own.
    Context context(map, db, "tracker");
    QVERIFY(context.prepare());
    QCOMPARE(context.unappliedMigrations(), (QStringList{"M1_create", "M2_broken", "M3_later"}));
    // The run stops at M2_broken: M3_later is not tried, although it does not depend on it.
    QVERIFY(!context.applyAll());
    QCOMPARE(context.appliedMigrations(), QStringList{"M1_create"});
    QCOMPARE(context.lastAppliedMigration(), QStringLiteral("M1_create"));
    // The added column is dropped again; the raw statement that ran keeps its row.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                        "AND TABLE_NAME = 't' AND COLUMN_NAME = 'extra'")
                 .toInt(),
             0);
    QCOMPARE(column(db, "SELECT id FROM t ORDER BY id"), (QStringList{"1", "2"}));
    // The table of the later migration must not exist yet.
    QVERIFY(!db.tables().contains("t3"));

    // A migration without commands or with an empty script fails.
    map.insert(m4.name(), m4);
    Migration m5("M5_unreadable");
    // No text is given, only a resource path that leads to no script.
    m5.add(CommandPtr(new ExecuteRawSql(QString(), ":/sql/missing.sql")));
    map.insert(m5.name(), m5);
    // A new context on the same tracker: it knows the two added migrations and finds M1_create
    // already recorded.
    Context again(map, db, "tracker");
    QVERIFY(again.prepare());
    QVERIFY(!again.apply("M4_empty"));
    QVERIFY(!again.apply("M5_unreadable"));
    // A name that is not in the map fails too.
    QVERIFY(!again.apply("M9_unknown"));
    // A single migration can be applied by name even though an earlier one, M2_broken, is still
    // missing.
    QVERIFY(again.apply("M3_later"));
    QVERIFY(db.tables().contains("t3"));
}

void TestSchemaSetup::unknownTrackerRowsAreKept()
{
    TARVO_TEST_DATABASE(db, "schema_newer");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QSqlQuery q(db);
    QVERIFY(q.exec("INSERT INTO tarvodb_migrations VALUES ('M299901010000_from_a_newer_program')"));
    // Only the program's own migrations are looked for in the tracker, so a foreign row neither
    // counts as pending nor lowers the count.
    QCOMPARE(TarvoDbMigrator::pendingMigrationCount(db), 0);
    QVERIFY(TarvoDbMigrator::migrate(db));
    // The last migration is the greatest name in the tracker, known to this program or not.
    QCOMPARE(TarvoDbMigrator::lastAppliedMigration(db), QStringLiteral("M299901010000_from_a_newer_program"));
    // The 29 own rows and the foreign one.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM tarvodb_migrations").toInt(), 30);
}

// A tracker that cannot be read counts nothing as pending: the count says so and nothing runs.
void TestSchemaSetup::unreadableTrackerIsAnError()
{
    TARVO_TEST_DATABASE(db, "schema_badtracker");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QSqlQuery q(db);
    // Without its column "version" the tracker is still there, but queries for that column fail.
    QVERIFY(q.exec("ALTER TABLE tarvodb_migrations CHANGE version name VARCHAR(255) NOT NULL"));
    // The value -1 keeps an error apart from 0, which means that nothing is pending.
    QCOMPARE(TarvoDbMigrator::pendingMigrationCount(db), -1);
    QVERIFY(!TarvoDbMigrator::migrate(db));
    QCOMPARE(TarvoDbMigrator::lastAppliedMigration(db), QString());
}

// Days calculated before the column have no calendar-day hours: a person with work past a
// midnight is calculated again from the day it is booked on (the mark: the midnight before),
// unless it ends on a locked day or lies before the employment.
void TestSchemaSetup::premiumColumnRecalculatesNightWork()
{
    TARVO_TEST_DATABASE(db, "schema_premium");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    // Turns a day and an hour of January 2026 into the seconds stored in the tables.
    const auto at = [](int day, int hour) { return QDateTime(QDate(2026, 1, day), QTime(hour, 0)).toSecsSinceEpoch(); };
    // Everybody starts out calculated up to the 20th, so a value changed by the migration stands
    // out.
    const qint64 lastCalc = at(20, 0);
    QSqlQuery q(db);
    const auto run = [&q](const QString &sql) {
        const bool ok = q.exec(sql);
        if (!ok)
            qWarning().noquote() << q.lastError().text() << sql;
        return ok;
    };
    // Two interruption types with known values replace the seed rows: type 1 counts as work and
    // type 2 does not.
    QVERIFY(run("DELETE FROM inters WHERE iid IN (1, 2)"));
    QVERIFY(run("INSERT INTO inters (iid, name, shortcut, work) VALUES (1, 'P', 'P', 1), (2, 'O', 'O', 0)"));
    for (int uid = 1; uid <= 7; ++uid)
        QVERIFY(run(QStringLiteral("INSERT INTO people (uid, pid, begin, lastCalc, status) VALUES (%1, %1, %2, %3, 1)")
                           .arg(uid)
                           .arg(uid >= 6 ? at(10, 0) : 0)
                           .arg(lastCalc)));
    // 1: a night 5th-6th; 2: a day's work and a break over midnight; 3: the same night, the 6th
    // locked; 4: a record of the night's shift booked on the day before; 5: a night after lastCalc;
    // 6 and 7, employed from the 10th: the night 5th-6th before it, and one 10th-11th; 8: the night
    // 5th-6th, only the 5th locked.
    QVERIFY(run("INSERT INTO people (uid, pid, begin, lastCalc, status) VALUES (8, 8, 0, " + QString::number(lastCalc) + ", 1)"));
    // A record of 28800 seconds from 22:00 ends at 06:00 the next day and so crosses midnight.
    // Person 2 works from 8:00 to 16:00, and the record over midnight is the break, which is no
    // work. For person 4 the record starts at 2:00 on the 8th but is booked on the 7th, which its
    // flags value of 2 marks.
    QVERIFY(run(QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, flags) VALUES (1, 1, %1, 28800, 0), "
                                  "(2, 1, %2, 28800, 0), (2, 2, %1, 28800, 0), (3, 1, %1, 28800, 0), (4, 1, %3, 7200, 2), "
                                  "(5, 1, %4, 28800, 0), (6, 1, %1, 28800, 0), (7, 1, %5, 28800, 0), (8, 1, %1, 28800, 0)")
                       .arg(at(5, 22))
                       .arg(at(5, 8))
                       .arg(at(8, 2))
                       .arg(at(25, 22))
                       .arg(at(10, 22))));
    // Person 3 has the day locked on which the night ends, person 8 only the one on which it
    // begins.
    QVERIFY(run(QStringLiteral("INSERT INTO atten (uid, `date`, month, `lock`) VALUES (3, %1, 202601, 1), (8, %2, 202601, 1)")
                    .arg(at(6, 0))
                    .arg(at(5, 0))));
    // Without its record the migration runs again, this time with the days prepared above in
    // place.
    QVERIFY(run("DELETE FROM tarvodb_migrations WHERE version = 'M202701011300_atten_premiumWork'"));
    QVERIFY2(TarvoDbMigrator::migrate(db, nullptr, &error), qPrintable(error));
    // Persons 1 and 8 go back to the 4th, the midnight before their night of the 5th. Person 4
    // goes back to the 6th for work booked on the 7th, and person 7 to the 9th for the night of
    // the 10th. Persons 2, 3, 5 and 6 keep the 20th.
    QCOMPARE(column(db, "SELECT lastCalc FROM people WHERE uid <= 8 ORDER BY uid"),
             (QStringList{QString::number(at(4, 0)), QString::number(lastCalc), QString::number(lastCalc),
                          QString::number(at(6, 0)), QString::number(lastCalc), QString::number(lastCalc),
                          QString::number(at(9, 0)), QString::number(at(4, 0))}));
}

// The function returns how many files it left alone because they were already there, and lists the
// ones it wrote.
void TestSchemaSetup::putSqlWritesWithoutOverwriting()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        // The inner block closes the file, so its text is on the disk before putSql looks at the
        // directory.
        QFile existing(dir.filePath("TARVODB_a.sql"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("mine");
    }
    QStringList written;
    // One of the six files exists already and the other five are written.
    QCOMPARE(SchemaSetup::putSql(dir.path(), &written), 1);
    QCOMPARE(written.size(), 5);
    QFile a(dir.filePath("TARVODB_a.sql"));
    QVERIFY(a.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), QByteArray("mine"));
    QFile t(dir.filePath("TARVODB.sql"));
    QVERIFY(t.open(QIODevice::ReadOnly));
    QVERIFY(t.readAll().contains("CREATE TABLE IF NOT EXISTS `people`"));
    // A second call finds all six and writes none. The list of written files may be left out.
    QCOMPARE(SchemaSetup::putSql(dir.path()), 6);
}

void TestSchemaSetup::schemaNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    // Letters, digits, the underscore, the hyphen and the dollar sign appear in the accepted
    // names.
    QTest::newRow("plain") << "tarvo" << true;
    QTest::newRow("tenant") << "tarvo_cust-01$" << true;
    QTest::newRow("empty") << "" << false;
    // Such a name would end a quoted identifier early and let the rest run as a statement of its
    // own.
    QTest::newRow("back quote") << "x`; DROP DATABASE y; --" << false;
    QTest::newRow("space") << "tar vo" << false;
    // One more than the 64 characters MySQL allows for a database name.
    QTest::newRow("too long") << QString(65, 'a') << false;
}

void TestSchemaSetup::schemaNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(SchemaSetup::isValidSchemaName(name), valid);
    // A back quote inside the name is doubled, which is how MySQL reads it as part of the name and
    // not as its end.
    QCOMPARE(SchemaSetup::quoteIdentifier("a`b"), QStringLiteral("`a``b`"));
}

// Runs without a window system, but still with an application object and its event loop for the
// processes and timed waits.
QTEST_GUILESS_MAIN(TestSchemaSetup)
#include "tst_schemasetup.moc"
