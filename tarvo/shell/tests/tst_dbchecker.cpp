// Start-up database checks on real schemas: the schema's size and its unwanted key, the
// one-time repair flags (old and new names), repairs that fail, and the collation of people.
#include "dbchecker.h"
#include "globalsettings.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Runs one statement and logs the SQL with the server's message when it fails, since the QVERIFY
// around a call shows just the expression.
bool exec(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        qWarning() << sql << q.lastError().text();
        return false;
    }
    return true;
}

// Returns the first column of the first row, or an invalid QVariant when the query fails or has no
// row; toInt() turns that into 0.
QVariant scalar(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql) && q.next() ? q.value(0) : QVariant();
}

} // namespace

// Each test creates the current schema in a test database, alters it to the state it needs, and
// then runs DBChecker on the same connection.
class TstDbChecker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void schemas_data();
    void schemas();
    void flags_data();
    void flags();
    void failedRepairLeavesItsFlagUnset();
    void collations_data();
    void collations();
};

// `damage` takes three forms: empty for an intact schema, "@kind count" for shrink(), or an SQL
// statement run as it stands.
void TstDbChecker::schemas_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("consistent");
    QTest::newRow("current") << "" << true;
    // Keeps the administrator with the lowest aid. The inner derived table is needed because MySQL
    // refuses to delete from a table that a subquery reads directly.
    QTest::newRow("one administrator") << "DELETE FROM admins WHERE aid > (SELECT MIN(aid) FROM (SELECT aid FROM admins) a)"
                                       << false;
    // The index keeps its name and changes its columns, so the check has to look at what the key
    // covers and not just at whether it exists.
    QTest::newRow("unique key over request") << "ALTER TABLE atten_data DROP INDEX uniq, ADD UNIQUE INDEX uniq (request)"
                                             << false;
    QTest::newRow("no catering types") << "DROP TABLE cat_types" << false;
    // The size counts, not the names: the minimums pass, one object fewer fails.
    QTest::newRow("ten routines") << "@routines 10" << true;
    QTest::newRow("nine routines") << "@routines 9" << false;
    QTest::newRow("59 tables") << "@tables 59" << false;
}

namespace {

// Drops routines or tables (never those the check reads) until `keep` of them are left.
bool shrink(QSqlDatabase &db, const QString &what, int keep)
{
    const bool routines = what == QLatin1String("routines");
    QSqlQuery q(db);
    // Tables with triggers are left out as well, because dropping a table drops its triggers and
    // would change a second count.
    if (!q.exec(routines ? QStringLiteral("SELECT routine_type, routine_name FROM information_schema.routines "
                                          "WHERE routine_schema = DATABASE() ORDER BY routine_name")
                         : QStringLiteral("SELECT 'TABLE', table_name FROM information_schema.tables WHERE table_schema = "
                                          "DATABASE() AND table_name NOT IN ('admins', 'cat_types', 'atten_data', 'vars') "
                                          "AND table_name NOT IN (SELECT event_object_table FROM information_schema.triggers "
                                          "WHERE trigger_schema = DATABASE()) "
                                          "ORDER BY table_name")))
        return false;
    // The statements are collected first and run afterwards, so the drops do not disturb the query
    // that lists the objects.
    QStringList drops;
    while (q.next())
        drops << QStringLiteral("DROP %1 `%2`").arg(q.value(0).toString(), q.value(1).toString());
    // The routine list is complete, so its size is the total. The table list leaves some out, so
    // all tables are counted separately; otherwise too few would be dropped.
    const int total = routines ? int(drops.size())
                               : scalar(db, QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                                           "WHERE table_schema = DATABASE()")).toInt();
    // A schema already below `keep` cannot serve the test case. With 12 objects and `keep` 9, the
    // loop below drops the first three by name.
    if (total < keep)
        return false;
    for (int i = 0; i < total - keep; ++i)
        if (!exec(db, drops.at(i)))
            return false;
    return true;
}

} // namespace

void TstDbChecker::schemas()
{
    QFETCH(QString, damage);
    QFETCH(bool, consistent);
    TARVO_TEST_DATABASE(db, "dbchk_schema");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    // Makes sure there are two administrators, so a row that does not touch them cannot fail the
    // check for that reason.
    if (scalar(db, QStringLiteral("SELECT COUNT(*) FROM admins")).toInt() < 2)
        QVERIFY(exec(db, QStringLiteral("INSERT INTO admins (login, pass, status) VALUES ('second', '', 1)")));
    if (!damage.isEmpty()) {
        // Lets a damage step drop a table that others refer to. The setting belongs to the
        // session, so it is switched back on the same connection before the check runs.
        QVERIFY(exec(db, QStringLiteral("SET FOREIGN_KEY_CHECKS = 0")));
        // "@routines 9" becomes the kind "routines" and the count 9.
        if (damage.startsWith(QLatin1Char('@')))
            QVERIFY(shrink(db, damage.mid(1).section(QLatin1Char(' '), 0, 0), damage.section(QLatin1Char(' '), 1).toInt()));
        else
            QVERIFY(exec(db, damage));
        QVERIFY(exec(db, QStringLiteral("SET FOREIGN_KEY_CHECKS = 1")));
    }
    DBChecker checker(db);
    QCOMPARE(checker.checkConsistency(), consistent);
    if (damage.isEmpty()) {
        QVERIFY2(checker.lastCols() >= DBChecker::MinColumns, qPrintable(QString::number(checker.lastCols())));
        QVERIFY2(checker.lastTables() >= DBChecker::MinTables, qPrintable(QString::number(checker.lastTables())));
        QCOMPARE(checker.property("lastTables").toUInt(), uint(checker.lastTables()));
        // The expected count is narrowed to quint16, the type lastCols() is compared in.
        QCOMPARE(checker.lastCols(),
                 quint16(scalar(db, QStringLiteral("SELECT COUNT(*) FROM information_schema.columns "
                                                   "WHERE table_schema = DATABASE()")).toUInt()));
        QVERIFY(checker.lastRoutines() >= DBChecker::MinRoutines);
        QVERIFY(checker.lastTriggers() >= DBChecker::MinTriggers);
    }
}

void TstDbChecker::flags_data()
{
    // A stored time means the repair has been done. A missing flag, "0" and "False" all mean it
    // still has to run.
    QTest::addColumn<QString>("stored");   // "name=value" or empty
    QTest::addColumn<bool>("repairs");
    QTest::newRow("no flag") << "" << true;
    QTest::newRow("flag set") << "personEndFixed=1700000000" << false;
    QTest::newRow("flag zero") << "personEndFixed=0" << true;
    QTest::newRow("flag false") << "personEndFixed=False" << true;
}

void TstDbChecker::flags()
{
    QFETCH(QString, stored);
    QFETCH(bool, repairs);
    TARVO_TEST_DATABASE(db, "dbchk_flags");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    if (!stored.isEmpty()) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO vars (name, value) VALUES (?, ?)"));
        q.addBindValue(stored.section(QLatin1Char('='), 0, 0));
        q.addBindValue(stored.section(QLatin1Char('='), 1));
        QVERIFY(q.exec());
    }
    // Midnight in local time. The person's end is put at 01:00 of that day, and the repair should
    // move it to 23:59:59, which is day + 86399.
    const qint64 day = QDateTime(QDate(2026, 3, 10), QTime(0, 0)).toSecsSinceEpoch();
    QVERIFY(exec(db, QStringLiteral("INSERT INTO people (uid, pid, name, `end`) VALUES (1, 1, 'A', %1)").arg(day + 3600)));
    // The settings store elsewhere: the checker points it at its own connection.
    GlobalSettings::setDatabase(QSqlDatabase());
    DBChecker checker(db);
    // Taken before the repair, so the time the repair stores in its flag cannot be smaller.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    // The return value is the number of people changed: one here, or none when the flag was
    // already set.
    QCOMPARE(checker.checkAndFixPersonEnd(), repairs ? 1u : 0u);
    QCOMPARE(scalar(db, QStringLiteral("SELECT `end` FROM people WHERE uid = 1")).toLongLong(),
             repairs ? day + 86399 : day + 3600);
    if (repairs)
        QVERIFY(scalar(db, QStringLiteral("SELECT value FROM vars WHERE name = 'personEndFixed'")).toLongLong() >= before);
    // Done once: a second run changes nothing.
    QVERIFY(exec(db, QStringLiteral("UPDATE people SET `end` = %1").arg(day + 60)));
    // The end is now 00:01, which the repair would move again if the flag did not stop it.
    QCOMPARE(checker.checkAndFixPersonEnd(), 0u);
}

// A repair whose statement fails leaves its flag unset, so it runs again at the next start.
void TstDbChecker::failedRepairLeavesItsFlagUnset()
{
    TARVO_TEST_DATABASE(db, "dbchk_fail");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO people (uid, pid, name, `end`) VALUES (1, 1, 'A', 1773140400)")));
    // With the table renamed, the repair's statement has nothing to work on and fails.
    QVERIFY(exec(db, QStringLiteral("RENAME TABLE funds_move TO funds_move_x")));
    QVERIFY(exec(db, QStringLiteral("CREATE TABLE locked_stub (x INT)")));
    DBChecker checker(db);
    QVERIFY(!checker.fundsMoveLocked_isFixed());
    // False here means failure, but the later call also returns false when it ran and locked
    // nothing. The flag is what tells the two apart.
    QVERIFY(!checker.fix_fundsMoveLocked());
    QVERIFY(!checker.fundsMoveLocked_isFixed());
    QVERIFY(exec(db, QStringLiteral("RENAME TABLE funds_move_x TO funds_move")));
    QVERIFY(!checker.fix_fundsMoveLocked());   // nothing to lock, but it ran
    QVERIFY(checker.fundsMoveLocked_isFixed());

    // Without the column `end` the update of people fails; the result is 0, the same as when
    // nobody needs repair, so the flag is checked too.
    QVERIFY(exec(db, QStringLiteral("ALTER TABLE people RENAME COLUMN `end` TO end_x")));
    QCOMPARE(checker.checkAndFixPersonEnd(), 0u);
    // The leading wildcard also catches the flag stored under a prefixed name.
    QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM vars WHERE name LIKE '%personEndFixed'")).toInt(), 0);
}

void TstDbChecker::collations_data()
{
    // The repair swaps the language part and keeps the character set, so a utf8mb4 table must not
    // end up as utf8mb3.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("general") << "utf8mb3_general_ci" << "utf8mb3_slovak_ci";
    QTest::newRow("unicode 4-byte") << "utf8mb4_unicode_ci" << "utf8mb4_slovak_ci";
    QTest::newRow("slovak already") << "utf8mb3_slovak_ci" << "utf8mb3_slovak_ci";
}

void TstDbChecker::collations()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    TARVO_TEST_DATABASE(db, "dbchk_coll");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    // The part before the first underscore is the character set: "utf8mb3_general_ci" gives
    // "utf8mb3". CONVERT TO changes the existing text columns along with the table's default.
    QVERIFY(exec(db, QStringLiteral("ALTER TABLE people CONVERT TO CHARACTER SET %1 COLLATE %2")
                         .arg(before.section(QLatin1Char('_'), 0, 0), before)));
    DBChecker checker(db);
    checker.fixTablePeopleCollation();
    // This is the table's default, which applies to columns added later; the existing columns
    // carry their own collation.
    QCOMPARE(scalar(db, QStringLiteral("SELECT table_collation FROM information_schema.tables "
                                       "WHERE table_schema = DATABASE() AND table_name = 'people'")).toString(),
             after);
    // The names themselves sort by the repaired collation.
    QCOMPARE(scalar(db, QStringLiteral("SELECT collation_name FROM information_schema.columns WHERE table_schema = "
                                       "DATABASE() AND table_name = 'people' AND column_name = 'surname'")).toString(),
             after);
}

// Nothing here needs widgets, so the test runs on a QCoreApplication without a display.
QTEST_GUILESS_MAIN(TstDbChecker)
#include "tst_dbchecker.moc"
