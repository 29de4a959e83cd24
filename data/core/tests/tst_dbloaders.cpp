/*
 * Runs the DBHelper loaders against a real database that holds the full schema, created once in
 * initTestCase. Most tests insert their own rows under ids of their own and read them back through
 * a loader, so rows stay behind for the tests that follow. Tests that rename or empty a shared
 * table put it back before they end. Failure paths are provoked by renaming a table away and
 * expecting the loader's log line.
 */
#include "dbloaders.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// The loaders on the full central schema.
class TestDbLoaders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void groupOfPerson_data();
    void groupOfPerson();
    void groupShifts();
    void groupDefaultsAndConversions();
    void interruptAttributes();
    void requestTypesAndAttenData();
    void legend();
    void holidays();
    void webServerUrl_data();
    void webServerUrl();

private:
    // Logs the database error together with the statement, so a failed QVERIFY around it can be
    // traced to its SQL.
    bool exec(const QString &sql)
    {
        QSqlQuery q(m_db);
        if (!q.exec(sql)) {
            qWarning().noquote() << q.lastError().text() << sql;
            return false;
        }
        return true;
    }
    QSqlDatabase m_db;
};

// A skip or failure here keeps all the other tests from running. A missing database only skips,
// unless mustHaveDatabase() demands one.
void TestDbLoaders::initTestCase()
{
    m_db = TestDb::create(QStringLiteral("loaders"));
    if (!m_db.isOpen()) {
        if (TestDb::mustHaveDatabase())
            QFAIL(qPrintable(TestDb::lastError()));
        QSKIP(qPrintable(TestDb::lastError()));
    }
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(m_db, &error), qPrintable(error));
    DBHelper::resetDatabase();
    // Each groupOfPerson row sets this variable itself, so a value that came with the schema must
    // not remain.
    QVERIFY(exec("DELETE FROM vars WHERE name = 'groupsPlanEnabled'"));
    // Group 3 is the own group of both people; groups 5 and 7 are reached only through the plan.
    QVERIFY(exec("INSERT INTO `groups` (gid, name, flexi, type, shifts) VALUES "
                 "(3, 'own', 0, 0, 1), (5, 'plan A', 0, 0, 1), (7, 'plan B', 0, 0, 1)"));
    QVERIFY(exec("INSERT INTO people (uid, gid, pid) VALUES (1, 3, 1), (2, 3, 2)"));
    // Person 1 is planned into group 5 from 202401 and group 7 from 202406. Person 2's single row
    // starts in 201801, so it covers the current month whenever the test runs.
    QVERIFY(exec("INSERT INTO groups_plan (gid, uid, since) VALUES (5, 1, 202401), (7, 1, 202406), "
                 "(5, 2, 201801)"));
}

// The plan row with the latest start not after the month wins: 202405 still gives group 5, 202406
// gives 7. Before the first row, or with the plan off or unset, the person's own group 3 applies.
// Month 0 stands for the current month.
void TestDbLoaders::groupOfPerson_data()
{
    QTest::addColumn<QString>("planEnabled"); // null: no row in vars
    QTest::addColumn<quint32>("uid");
    QTest::addColumn<quint32>("month");
    QTest::addColumn<quint32>("gid");
    QTest::newRow("plan, first row") << "1" << 1u << 202405u << 5u;
    QTest::newRow("plan, second row") << "1" << 1u << 202406u << 7u;
    QTest::newRow("plan, later") << "1" << 1u << 202412u << 7u;
    QTest::newRow("plan, before every row") << "1" << 1u << 202312u << 3u;
    QTest::newRow("plan, current month") << "1" << 2u << 0u << 5u;
    QTest::newRow("plan off") << "0" << 1u << 202406u << 3u;
    QTest::newRow("no setting") << QString() << 1u << 202406u << 3u;
    QTest::newRow("no setting, current month") << QString() << 2u << 0u << 3u;
    QTest::newRow("unknown person") << "1" << 99u << 202406u << 0u;
}

void TestDbLoaders::groupOfPerson()
{
    QFETCH(QString, planEnabled);
    QFETCH(quint32, uid);
    QFETCH(quint32, month);
    QFETCH(quint32, gid);
    QVERIFY(exec("DELETE FROM vars WHERE name = 'groupsPlanEnabled'"));
    // A null text leaves the variable without a row, which is a different case from a stored "0".
    if (!planEnabled.isNull())
        QVERIFY(exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('groupsPlanEnabled', '%1')")
                         .arg(planEnabled)));
    // With true the first argument is a person's uid; the tests below pass false and a gid.
    const GroupRecord g = DBHelper::loadGroup(uid, true, month);
    QCOMPARE(g.gid, gid);
    // Holds for the unknown person too, whose default record also has 96 days.
    QCOMPARE(g.days, quint8(96));
    QVERIFY(exec("DELETE FROM vars WHERE name = 'groupsPlanEnabled'"));
}

void TestDbLoaders::groupShifts()
{
    // Group 20 has shifts by weekday (type 1), group 21 the same shifts every day (type 0), and
    // group 22 declares 0 shifts although a shift row exists for it.
    QVERIFY(exec("INSERT INTO `groups` (gid, name, flexi, type, shifts) VALUES "
                 "(20, 'weekly', 0, 1, 2), (21, 'same every day', 0, 0, 12), (22, 'no model', 0, 1, 0)"));
    QString rows;
    // Two shifts on five days make the ten valid rows. Entry is shift * 21600 and leave is 28800
    // later, so shift 2 runs from 43200 to 72000.
    for (int dow = 1; dow <= 5; ++dow)
        for (int shift = 1; shift <= 2; ++shift)
            rows += QStringLiteral("(20, %1, %2, 28800, 0, 0, %3, %4),")
                        .arg(shift).arg(dow).arg(shift * 21600).arg(shift * 21600 + 28800);
    rows += QStringLiteral("(20, 1, 0, 1, 0, 0, 0, 0),");              // day 0 of a weekly group
    rows += QStringLiteral("(21, 2, 0, 2, 0, 0, 0, 0), (21, 10, 0, 10, 0, 0, 0, 0),");
    rows += QStringLiteral("(21, 1, 3, 3, 0, 0, 0, 0),");              // a day of a daily group
    rows += QStringLiteral("(22, 1, 1, 4, 0, 0, 0, 0)");
    QVERIFY(exec("INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, "
                 "fixed_leave) VALUES " + rows));

    const GroupRecord weekly = DBHelper::loadGroup(20, false);
    QCOMPARE(weekly.shiftRecords.size(), 10);
    // Keys are "shift_dow", so "2_5" is shift 2 on day 5.
    QCOMPARE(weekly.shiftRecords.firstKey(), QStringLiteral("1_1"));
    QCOMPARE(weekly.shiftRecords.lastKey(), QStringLiteral("2_5"));
    // A weekly group drops rows for day 0, which would otherwise raise the count to 11.
    QVERIFY(!weekly.shiftRecords.contains("1_0"));
    const ShiftRecord s = weekly.shiftRecords.value("2_3");
    QCOMPARE(int(s.shift), 2);
    QCOMPARE(int(s.dow), 3);
    QCOMPARE(s.gid, 20u);
    QCOMPARE(s.fixed_entry, 43200u);
    QCOMPARE(s.fixed_leave, 72000u);
    QVERIFY(s.calculate_meal_unit); // column default

    // A daily group keeps only its day 0 rows, so "1_3" is missing. As the keys are text, shift 10
    // sorts before shift 2.
    const GroupRecord daily = DBHelper::loadGroup(21, false);
    QCOMPARE(daily.shiftRecords.keys(), (QStringList{"10_0", "2_0"})); // text order of keys
    // The stored row is ignored because the group's own shift count is 0.
    QCOMPARE(DBHelper::loadGroup(22, false).shiftRecords.size(), 0);
}

void TestDbLoaders::groupDefaultsAndConversions()
{
    // Id 0 and an id without a row both give the default record, and neither is expected to log
    // anything.
    for (quint32 id : {0u, 999u}) {
        const GroupRecord g = DBHelper::loadGroup(id, false);
        QCOMPARE(g.gid, 0u);
        QVERIFY(g.name.isEmpty());
        QCOMPARE(g.days, quint8(96));
        QVERIFY(g.shiftRecords.isEmpty());
    }
    // The values are picked for their conversions: negative numbers, a NULL, a flag above 1 and a
    // number too large for its field.
    QVERIFY(exec("INSERT INTO `groups` (gid, name, flexi, type, shifts, adjust_entry, break2, "
                 "refFundValue, checkLess, holiday, disOverLessInterval, days, night_begin, wta) "
                 "VALUES (30, 'Ranná ČR', 1, 0, 0, -300, 70000, NULL, 600, 3, -2, 65, 79200, 1)"));
    const GroupRecord g = DBHelper::loadGroup(30, false);
    QCOMPARE(g.gid, 30u);
    QCOMPARE(g.name, QStringLiteral("Ranná ČR"));
    QVERIFY(g.flexi);
    QCOMPARE(g.adjust_entry, -300);
    // 70000 does not fit into 16 bits and wraps: 70000 - 65536 = 4464.
    QCOMPARE(g.break2, quint16(4464));
    // The NULL column is read as 0.
    QCOMPARE(g.refFundValue, 0);
    QCOMPARE(g.checkLess, 600);
    // Not named in the insert, so this is a default, as are rid and ignoreTimeShift below.
    QCOMPARE(g.checkUnrecog, 1800);
    // The column holds 3; any value but 0 counts as true.
    QVERIFY(g.holiday);
    QCOMPARE(g.disOverLessInterval, qint8(-2));
    QCOMPARE(g.days, quint8(65));
    QCOMPARE(g.night_begin, 79200u);
    QVERIFY(g.wta);
    QCOMPARE(g.rid, 1u);
    QVERIFY(!g.ignoreTimeShift);

    // A broken table: the default record and one log line.
    QVERIFY(exec("RENAME TABLE shifts TO shifts_gone"));
    // Group 30 was inserted with 0 shifts; the count is raised so that the loader has shifts to
    // look for in the missing table.
    QVERIFY(exec("UPDATE `groups` SET shifts = 1 WHERE gid = 30"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^DBHelper::loadGroup\\(\\) ERROR:"));
    const GroupRecord noShifts = DBHelper::loadGroup(30, false);
    // The group's own fields survive the failure; only the shift map stays empty.
    QCOMPARE(noShifts.gid, 30u);
    QVERIFY(noShifts.shiftRecords.isEmpty());
    // The later tests use the same schema, so the table gets its name back.
    QVERIFY(exec("RENAME TABLE shifts_gone TO shifts"));
}

void TestDbLoaders::interruptAttributes()
{
    // Each checked column gets a distinctive value where its type allows, so that a mixed-up
    // column shows in the comparisons below.
    QVERIFY(exec("INSERT INTO inters (iid, name, shortcut, work, autoentry, autoentry_val, "
                 "autoleave_val, durat, round, nextBreak, checkDelay, request, ignore_shift_meal) VALUES "
                 "(500, 'Služobná cesta', 'SC', 1, 2, -3600, 7200, 1, 900, 1200, 30, 1, 1)"));
    QMap<quint32, InterruptAttributes> map;
    // A stale entry shows that the loader replaces the map instead of adding to it.
    map.insert(99999, InterruptAttributes());
    DBHelper::loadInterruptAttributes(map);
    QSqlQuery q(m_db);
    QVERIFY(q.exec("SELECT COUNT(*) FROM inters"));
    QVERIFY(q.next());
    // Counted in the database, because the schema brings rows of its own besides 500.
    QCOMPARE(map.size(), q.value(0).toInt());
    QVERIFY(!map.contains(99999));
    const InterruptAttributes a = map.value(500);
    QCOMPARE(a.iid, quint16(500));
    QVERIFY(a.work);
    QCOMPARE(int(a.autoentry), 2);
    QCOMPARE(a.autoentry_val, -3600);
    QCOMPARE(a.autoleave_val, 7200);
    QCOMPARE(int(a.durat), 1);
    QCOMPARE(a.round, 900u);
    QCOMPARE(a.nextBreak, quint16(1200));
    QCOMPARE(a.checkDelay, 30u);
    QCOMPARE(a.request, quint16(1));
    QVERIFY(a.ignore_shift_meal);
    QCOMPARE(a.shortcut, QStringLiteral("SC"));
    // The row has a name, but this loader leaves the field empty; callers cannot rely on it.
    QVERIFY(a.name.isEmpty());
}

void TestDbLoaders::requestTypesAndAttenData()
{
    // Clears the flag everywhere, also on row 500 from the test before, so that exactly the ids
    // set below are found.
    QVERIFY(exec("UPDATE inters SET request = 0"));
    // The old id 42 must vanish even though the query finds no rows.
    QSet<quint32> ids{42};
    DBHelper::loadRequestIIDs(ids); // nothing requestable, nothing logged
    QVERIFY(ids.isEmpty());
    QVERIFY(exec("UPDATE inters SET request = 1 WHERE iid IN (1, 3)"));
    DBHelper::loadRequestIIDs(ids);
    QCOMPARE(ids, (QSet<quint32>{1, 3}));

    // An unknown id gives an empty map, which is how a caller can tell that there is no such
    // record.
    QVERIFY(DBHelper::loadAttenData(12345).isEmpty());
    QVERIFY(exec("INSERT INTO atten_data (id, uid, iid, `from`, duration, man, request) "
                 "VALUES (77, 1, 3, 1700000000, 28800, 1, NULL)"));
    const QVariantMap adr = DBHelper::loadAttenData(77);
    // QVariantMap sorts its keys, so the list is alphabetical and not in column order. It must
    // match exactly: a column added to or dropped from the loader fails here.
    QCOMPARE(adr.keys(), (QStringList{"del", "duration", "flags", "from", "id", "iid", "lock", "man",
                                      "request", "rounded", "uid"}));
    QCOMPARE(adr.value("from").toUInt(), 1700000000u);
    QCOMPARE(adr.value("duration").toUInt(), 28800u);
    // A NULL column keeps its key and holds a null value, so contains() alone does not tell
    // whether it is set.
    QVERIFY(adr.value("request").isNull());
    QVERIFY(!adr.contains("note"));
}

void TestDbLoaders::legend()
{
    // CREATE TABLE AS SELECT copies the rows but not the keys, so the copy serves only to refill
    // the real table afterwards.
    QVERIFY(exec("CREATE TABLE inters_saved AS SELECT * FROM inters"));
    // Other tables may refer to these rows, and the checks would stop the delete. The setting
    // belongs to this connection's session, so the statements up to its reset must run on the same
    // connection.
    QVERIFY(exec("SET FOREIGN_KEY_CHECKS = 0"));
    QVERIFY(exec("DELETE FROM inters"));
    // Inserted with iid 2 first: the legend has to order by iid. The entries after the two types
    // are fixed text that follows whatever the table holds.
    QVERIFY(exec("INSERT INTO inters (iid, name, shortcut) VALUES (2, 'Dovolenka', 'D'), (1, 'Práca', 'P')"));
    QCOMPARE(DBHelper::getIntersLegend(),
             QStringLiteral("P = Práca, D = Dovolenka, ! = neuznané, ~ = zaokrúhlenie, "
                            "!! = penalizácia, -> = posun, POH = Pohotovosť"));
    QVERIFY(exec("RENAME TABLE inters TO inters_gone"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^DBHelper::getIntersLegend\\(\\) SQl ERROR:"));
    // A null text marks the failed query, as opposed to one that is merely empty.
    QVERIFY(DBHelper::getIntersLegend().isNull());
    QVERIFY(exec("RENAME TABLE inters_gone TO inters"));
    QVERIFY(exec("DELETE FROM inters"));
    QVERIFY(exec("INSERT INTO inters SELECT * FROM inters_saved"));
    QVERIFY(exec("DROP TABLE inters_saved"));
    QVERIFY(exec("SET FOREIGN_KEY_CHECKS = 1"));
}

void TestDbLoaders::holidays()
{
    QCOMPARE(DBHelper::importHolidays({}), 0);
    // The dates are local midnight in seconds, so the value depends on the time zone of the
    // machine; the query below uses the same number.
    const qint64 day1 = QDateTime(QDate(2041, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    const qint64 day2 = QDateTime(QDate(2041, 1, 6), QTime(0, 0)).toSecsSinceEpoch();
    auto row = [](qint64 date, const char *name, const char *local) {
        return QVariantMap{{"date", date}, {"name", name}, {"localName", QString::fromUtf8(local)},
                           {"freeDay", 1}, {"country", "SK"}};
    };
    // The second row repeats day1 and is refused. The third must still be stored, so one failed
    // insert does not end the import, and the result counts the stored rows: 2.
    const QVariantList rows{row(day1, "New Year", "Nový rok"),
                            row(day1, "Duplicate", "Duplikát"),
                            row(day2, "Epiphany", "Zjavenie Pána")};
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^DBHelper::importHolidays\\(\\) - insert failed - Error:"));
    QCOMPARE(DBHelper::importHolidays(rows), 2);
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("SELECT name, localName, rid FROM holidays WHERE date = %1").arg(day1)));
    QVERIFY(q.next());
    // The two names change places on import: the column name takes the local one and localName the
    // given one.
    QCOMPARE(q.value(0).toString(), QStringLiteral("Nový rok")); // the local name is shown
    QCOMPARE(q.value(1).toString(), QStringLiteral("New Year"));
    QCOMPARE(q.value(2).toInt(), 1);
    QCOMPARE(DBHelper::getLastHolidayDate("SK"), QDate(2041, 1, 6));
    // One message is expected for each of the three rows, since all their dates are stored by now
    // and every insert fails.
    for (int i = 0; i < rows.size(); ++i)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("insert failed"));
    QCOMPARE(DBHelper::importHolidays(rows), 0);
}

// Ports 80 and 443 both give https without a port, whatever the ssl value. On other ports ssl
// decides, except for the hosted database server, whose name is replaced by the web server's,
// always with https and with the port kept. A similar host name under another domain is left
// alone. Without a host the address is empty.
void TestDbLoaders::webServerUrl_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("ssl");
    QTest::addColumn<bool>("tenantDb");
    QTest::addColumn<QString>("url");
    QTest::newRow("plain") << "10.0.0.5" << "88" << "0" << false << "http://10.0.0.5:88";
    QTest::newRow("secure") << "10.0.0.5" << "8443" << "1" << false << "https://10.0.0.5:8443";
    QTest::newRow("443") << "10.0.0.5" << "443" << "0" << false << "https://10.0.0.5";
    QTest::newRow("80 is https too") << "10.0.0.5" << "80" << QString() << false << "https://10.0.0.5";
    QTest::newRow("no host") << QString() << "88" << "1" << false << "";
    QTest::newRow("hosted database server") << "cdb3.zelvano.sk" << "88" << "0" << false
                                            << "https://web.tarvo.zelvano.sk:88";
    QTest::newRow("only one fragment") << "cdb3.example.sk" << "88" << "0" << false
                                       << "http://cdb3.example.sk:88";
    // The url column is not compared for this row: the expected path is built from the real
    // database name in the test.
    QTest::newRow("tenant database") << "10.0.0.5" << "443" << "0" << true << "https://10.0.0.5/";
}

void TestDbLoaders::webServerUrl()
{
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, ssl);
    QFETCH(bool, tenantDb);
    QFETCH(QString, url);

    QSqlDatabase db = m_db;
    // The tenant case needs a database with its own name, as the name becomes part of the address.
    // It gets a connection of its own and only the vars table.
    if (tenantDb) {
        db = TestDb::create(QStringLiteral("cdb_acme"), QStringLiteral("tenant"));
        QVERIFY(db.isOpen());
        QVERIFY(TestDb::execScript(db, QStringLiteral(
            "CREATE TABLE vars (name VARCHAR(64) NOT NULL PRIMARY KEY, value BLOB NULL);")));
    }
    QSqlQuery q(db);
    // Removes the settings of the previous data row, so that a null value below really means a
    // missing row.
    QVERIFY(q.exec("DELETE FROM vars WHERE name LIKE 'server.%'"));
    const QList<QPair<QString, QString>> values{{"server.host", host}, {"server.port", port}, {"server.ssl", ssl}};
    for (const auto &v : values) {
        if (v.second.isNull())
            continue;
        q.prepare("INSERT INTO vars (name, value) VALUES (?, ?)");
        q.addBindValue(v.first);
        q.addBindValue(v.second);
        QVERIFY(q.exec());
    }
    // Points DBHelper at the database under test; the reset at the end undoes this for whatever
    // runs next.
    DBHelper::setDatabase(db);
    const QUrl got = DBHelper::webServerUrl();
    if (tenantDb) {
        // Each underscore in the database name becomes a slash, so a name ending in "cdb_acme"
        // gives a path ending in "cdb/acme".
        const QString path = u'/' + QString(db.databaseName()).replace(u'_', u'/');
        // Makes sure that the name has an underscore to replace; otherwise the path check would
        // prove little.
        QVERIFY(db.databaseName().contains("cdb_"));
        QCOMPARE(got.toString(), QStringLiteral("https://10.0.0.5") + path);
    } else {
        QCOMPARE(got.toString(), url);
    }
    DBHelper::resetDatabase();
}

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestDbLoaders)
#include "tst_dbloaders.moc"
