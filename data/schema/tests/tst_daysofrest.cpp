// The days of rest of a fresh database, and the migration that takes the withdrawn ones out of
// a database seeded by an older version (the seed of that version is a resource of this test).
#include "daysofrest.h"
#include "schemasetup.h"
#include "tarvodbmigrator.h"
#include "testdatabase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimeZone>
#include <QtTest>

namespace {

using TestDb::exec;
using TestDb::scalar;

const QTimeZone &zone()
{
    static const QTimeZone z(QByteArrayLiteral("Europe/Bratislava"));
    return z;
}

// A day as the seed stores it, whatever the process's time zone.
qint64 at(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), zone()).toSecsSinceEpoch();
}

QString monthDay(qint64 ts)
{
    return QDateTime::fromSecsSinceEpoch(ts, zone()).toString(QStringLiteral("MM-dd"));
}

QStringList lines(QSqlDatabase &db, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    QStringList out;
    if (!q.exec()) {
        qWarning().noquote() << q.lastError().text() << sql;
        return {QStringLiteral("<error>")};
    }
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// The days of rest of region 1 in a year, as "MM-dd".
QStringList daysOfRest(QSqlDatabase &db, int year)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT `date` FROM holidays WHERE freeDay = 1 AND rid = 1 AND country = 'SK' "
                             "AND `date` >= ? AND `date` < ? ORDER BY `date`"));
    q.addBindValue(at(year, 1, 1));
    q.addBindValue(at(year + 1, 1, 1));
    QStringList out;
    if (!q.exec())
        qWarning().noquote() << q.lastError().text();
    while (q.next())
        out << monthDay(q.value(0).toLongLong());
    return out;
}

QString migration()
{
    return QLatin1String(DaysOfRest::migrationName);
}

// A database as an older version left it: its seed, and the calendar migration not yet run.
bool makeOldDatabase(QSqlDatabase &db)
{
    QString error;
    if (!SchemaSetup::createCurrent(db, &error)) {
        qWarning().noquote() << error;
        return false;
    }
    return exec(db, QStringLiteral("DELETE FROM holidays"))
        && SchemaSetup::runScript(db, QStringLiteral(":/old/holidays_sk_old.sql"), &error)
        && exec(db, QStringLiteral("DELETE FROM tarvodb_migrations WHERE version = ?"), {migration()});
}

qint64 hidOf(QSqlDatabase &db, qint64 date)
{
    return scalar(db, QStringLiteral("SELECT hid FROM holidays WHERE `date` = ? AND rid = 1"), {date});
}

bool runMigration(QSqlDatabase &db, QStringList *applied)
{
    QString error;
    if (!TarvoDbMigrator::migrate(db, applied, &error)) {
        qWarning().noquote() << error;
        return false;
    }
    return true;
}

} // namespace

class TestDaysOfRest : public QObject
{
    Q_OBJECT
    QSqlDatabase m_fresh;

private Q_SLOTS:
    void initTestCase();
    void freshDatabaseFollowsTheLaw_data();
    void freshDatabaseFollowsTheLaw();
    void freshDatabaseEveryYear();
    void migrationMendsTheOpenMonths();
    void lockedMonths_data();
    void lockedMonths();
    void failedCommitChangesNothing();
    void editedDayAcrossTheUpgrade_data();
    void editedDayAcrossTheUpgrade();
    void closureDecidesPerPersonAndMonth();
    void noticeNamesThePeopleWhoKeepTheDay();
    void oldDumpRestoredGivesTheSame();
};

void TestDaysOfRest::initTestCase()
{
    m_fresh = TestDb::create(QStringLiteral("daysofrest_fresh"), QStringLiteral("daysofrest_fresh"));
    if (!m_fresh.isOpen()) {
        if (TestDb::mustHaveDatabase())
            QFAIL(qPrintable(TestDb::lastError()));
        QSKIP("no test database");
    }
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(m_fresh, &error), qPrintable(error));
}

void TestDaysOfRest::freshDatabaseFollowsTheLaw_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("days");
    // 1 September is no day of rest from 2024 on, 17 November none from 2025 on, 8 May and
    // 15 September none in 2026 only. Easter: 31 March 2024, 20 April 2025, 5 April 2026,
    // 28 March 2027.
    QTest::newRow("2024") << 2024
                          << QStringList{"01-01", "01-06", "03-29", "04-01", "05-01", "05-08", "07-05",
                                         "08-29", "09-15", "11-01", "11-17", "12-24", "12-25", "12-26"};
    QTest::newRow("2025") << 2025
                          << QStringList{"01-01", "01-06", "04-18", "04-21", "05-01", "05-08", "07-05",
                                         "08-29", "09-15", "11-01", "12-24", "12-25", "12-26"};
    QTest::newRow("2026") << 2026
                          << QStringList{"01-01", "01-06", "04-03", "04-06", "05-01", "07-05", "08-29", "11-01",
                                         "12-24", "12-25", "12-26"};
    QTest::newRow("2027") << 2027
                          << QStringList{"01-01", "01-06", "03-26", "03-29", "05-01", "05-08", "07-05",
                                         "08-29", "09-15", "11-01", "12-24", "12-25", "12-26"};
}

void TestDaysOfRest::freshDatabaseFollowsTheLaw()
{
    QFETCH(int, year);
    QFETCH(QStringList, days);
    QCOMPARE(daysOfRest(m_fresh, year), days);
}

void TestDaysOfRest::freshDatabaseEveryYear()
{
    QSqlDatabase &db = m_fresh;
    // 15 a year before the amendments, then 14, 13, 11 and 13 from 2027 on.
    QMap<int, int> expected;
    for (int y = 2019; y <= 2023; ++y)
        expected.insert(y, 15);
    expected.insert(2024, 14);
    expected.insert(2025, 13);
    expected.insert(2026, 11);
    for (int y = 2027; y <= 2035; ++y)
        expected.insert(y, 13);
    QMap<int, int> found;
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT `date`, name, localName, freeDay, country, rid FROM holidays")));
    while (q.next()) {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong(), zone());
        QVERIFY2(local.time() == QTime(0, 0), qPrintable(local.toString(Qt::ISODate)));
        QVERIFY(!q.value(1).toString().isEmpty());
        QVERIFY(q.value(2).isNull());
        QCOMPARE(q.value(3).toInt(), 1);
        QCOMPARE(q.value(4).toString(), QStringLiteral("SK"));
        QCOMPARE(q.value(5).toInt(), 1);
        ++found[local.date().year()];
    }
    QCOMPARE(found, expected);
    // The migration ran before the seed and had nothing to do.
    QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM tarvodb_migrations WHERE version = ?"), {migration()}), 1);
    QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM migration_log")), 0);

    // The file says which law and which state of it it follows.
    QFile seed(QStringLiteral(":/sql/holidays_sk.sql"));
    QVERIFY(seed.open(QIODevice::ReadOnly));
    const QString header = QString::fromUtf8(seed.readAll()).section(QStringLiteral("INSERT"), 0, 0);
    QVERIFY(header.contains(QStringLiteral("Act No. 241/1993 Coll.")));
    QVERIFY(header.contains(QStringLiteral("consolidation packages")));
    QVERIFY(header.contains(QStringLiteral("state of 2026")));
}

// September 2025 is locked, October 2025 on is open. The open months lose the withdrawn days,
// the people whose calculated days carried them are calculated again, the days of the locked
// period stay and are logged, an administrator's own rows stay, and a second run changes nothing.
void TestDaysOfRest::migrationMendsTheOpenMonths()
{
    TARVO_TEST_DATABASE(db, "daysofrest_migration");
    QVERIFY(makeOldDatabase(db));
    QCOMPARE(daysOfRest(db, 2026).size(), 15);

    // An administrator renamed the seed's 17 November 2026, retyped 1 September 2027 in capitals
    // and entered 8 May 2026 in a region of its own.
    QVERIFY(exec(db, QStringLiteral("UPDATE holidays SET name = 'Deň boja za slobodu a demokraciu (firma)' "
                                    "WHERE `date` = ?"),
                 {at(2026, 11, 17)}));
    QVERIFY(exec(db, QStringLiteral("UPDATE holidays SET name = 'DEŇ ÚSTAVY SLOVENSKEJ REPUBLIKY' WHERE `date` = ?"),
                 {at(2027, 9, 1)}));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO regions (rid, name) VALUES (2, 'Východ')")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO holidays (`date`, name, rid) VALUES (?, 'Deň víťazstva nad fašizmom', 2)"),
                 {at(2026, 5, 8)}));

    // Person 1 (region 1) is calculated to 30 December 2026, September 2025 locked; person 2's
    // group follows region 2, whose 17 November 2025 is a working day.
    QVERIFY(exec(db, QStringLiteral("INSERT INTO groups (gid, name, flexi, rid) VALUES (1, 'G1', 0, 1), (2, 'G2', 0, 2)")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO people (uid, pid, gid, begin, lastCalc, status) VALUES "
                                    "(1, 1, 1, ?, ?, 1), (2, 2, 2, ?, ?, 1)"),
                 {at(2020, 1, 1), at(2026, 12, 30), at(2020, 1, 1), at(2026, 12, 30)}));
    const qint64 sep2025 = hidOf(db, at(2025, 9, 1));
    const qint64 nov2025 = hidOf(db, at(2025, 11, 17));
    const qint64 sep2026 = hidOf(db, at(2026, 9, 15));
    QVERIFY(sep2025 > 0 && nov2025 > 0 && sep2026 > 0);
    const QString day = QStringLiteral("INSERT INTO atten (uid, `date`, `month`, dom, hid, ok, `lock`, man) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    QVERIFY(exec(db, day, {1, at(2025, 9, 1), 202509, 1, sep2025, 1, 3, 0}));
    QVERIFY(exec(db, day, {1, at(2025, 9, 2), 202509, 2, QVariant(), 1, 3, 0}));
    QVERIFY(exec(db, day, {1, at(2025, 11, 17), 202511, 17, nov2025, 1, 0, 0}));
    QVERIFY(exec(db, day, {1, at(2026, 9, 15), 202609, 15, sep2026, 1, 0, 1})); // edited by hand
    QVERIFY(exec(db, day, {1, at(2026, 9, 16), 202609, 16, QVariant(), 1, 0, 0}));
    QVERIFY(exec(db, day, {2, at(2025, 11, 17), 202511, 17, QVariant(), 1, 0, 0}));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO atten_month (uid, `month`, gid, `status`, days, locks) "
                                    "VALUES (1, 202509, 1, 3, 30, 90)")));

    QStringList applied;
    QVERIFY(runMigration(db, &applied));
    QCOMPARE(applied, QStringList{migration()});

    // The locked September 2025 keeps its day; September 2024, which no closure touched, and
    // the rest are mended.
    QCOMPARE(daysOfRest(db, 2024),
             (QStringList{"01-01", "01-06", "03-29", "04-01", "05-01", "05-08", "07-05", "08-29", "09-15",
                          "11-01", "11-17", "12-24", "12-25", "12-26"}));
    QCOMPARE(daysOfRest(db, 2025),
             (QStringList{"01-01", "01-06", "04-18", "04-21", "05-01", "05-08", "07-05", "08-29", "09-01", "09-15",
                          "11-01", "12-24", "12-25", "12-26"}));
    QCOMPARE(daysOfRest(db, 2026), (QStringList{"01-01", "01-06", "04-03", "04-06", "05-01", "07-05", "08-29",
                                                "11-01", "11-17", "12-24", "12-25", "12-26"}));
    QCOMPARE(daysOfRest(db, 2027), (QStringList{"01-01", "01-06", "03-26", "03-29", "05-01", "05-08", "07-05",
                                                "08-29", "09-01", "09-15", "11-01", "12-24", "12-25", "12-26"}));
    QCOMPARE(daysOfRest(db, 2035).size(), 13);
    QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM holidays WHERE rid = 1")), 255 - 25 + 1 + 2);
    // The administrator's rows as they were.
    QCOMPARE(lines(db, QStringLiteral("SELECT name FROM holidays WHERE `date` IN (?, ?) ORDER BY `date`"),
                   {at(2026, 11, 17), at(2027, 9, 1)}),
             (QStringList{"Deň boja za slobodu a demokraciu (firma)", "DEŇ ÚSTAVY SLOVENSKEJ REPUBLIKY"}));
    QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM holidays WHERE rid = 2 AND `date` = ?"), {at(2026, 5, 8)}), 1);

    // The calculated days: the locked one keeps its holiday, the open ones lose it and are
    // marked (the day edited by hand keeps its mark and, its fund unknown, is listed), the
    // others are untouched.
    const QString days = QStringLiteral("SELECT uid, dom, `month`, IFNULL(hid, 0) > 0, ok, `lock` FROM atten "
                                        "ORDER BY uid, `date`");
    QCOMPARE(lines(db, days), (QStringList{"1|1|202509|1|1|3", "1|2|202509|0|1|3", "1|17|202511|0|-1|0",
                                           "1|15|202609|0|1|0", "1|16|202609|0|1|0", "2|17|202511|0|1|0"}));
    QCOMPARE(scalar(db, QStringLiteral("SELECT hid FROM atten WHERE uid = 1 AND `date` = ?"), {at(2025, 9, 1)}), sep2025);
    // Person 1 is calculated again from 17 November 2025; person 2's days carried none of them.
    QCOMPARE(lines(db, QStringLiteral("SELECT uid, lastCalc FROM people ORDER BY uid")),
             (QStringList{QStringLiteral("1|%1").arg(at(2025, 11, 16)), QStringLiteral("2|%1").arg(at(2026, 12, 30))}));

    // The day left in the month locked for person 1 and the edited day are logged, not told yet.
    QCOMPARE(lines(db, QStringLiteral("SELECT migration, `day`, uid, kind, `text`, IFNULL(shown, 0), IFNULL(shownBy, 0) "
                                      "FROM migration_log ORDER BY `day`")),
             (QStringList{QStringLiteral("%1|%2|1|0|Deň ústavy Slovenskej republiky|0|0").arg(migration()).arg(at(2025, 9, 1)),
                          QStringLiteral("%1|%2|1|1|Sedembolestná Panna Mária|0|0").arg(migration()).arg(at(2026, 9, 15))}));

    // Told once: the first call takes them, a later one finds nothing.
    bool ok = false;
    const QList<DaysOfRest::LeftDay> told = DaysOfRest::takeUntoldLeftDays(db, 1, &ok);
    QVERIFY(ok);
    QCOMPARE(told.size(), 2);
    QCOMPARE(told.at(0).date, at(2025, 9, 1));
    QCOMPARE(told.at(0).kind, int(DaysOfRest::KeptInLockedMonth));
    QCOMPARE(told.at(0).uid, 1u);
    QCOMPARE(told.at(0).name, QStringLiteral("Deň ústavy Slovenskej republiky"));
    QCOMPARE(DaysOfRest::dayOf(told.at(0).date), QDate(2025, 9, 1));
    QCOMPARE(told.at(1).date, at(2026, 9, 15));
    QCOMPARE(told.at(1).kind, int(DaysOfRest::EditedDayToCheck));
    QVERIFY(DaysOfRest::takeUntoldLeftDays(db, 5, &ok).isEmpty());
    QVERIFY(ok);
    QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM migration_log WHERE shownBy = 1 AND shown > 0")), 2);

    // A second run (its tracker row lost) changes nothing, the log and its told state included.
    const auto snapshot = [&db]() {
        return lines(db, QStringLiteral("SELECT * FROM holidays ORDER BY hid"))
            + lines(db, QStringLiteral("SELECT id, uid, `date`, hid, ok, `lock`, man FROM atten ORDER BY id"))
            + lines(db, QStringLiteral("SELECT uid, lastCalc, calc FROM people ORDER BY uid"))
            + lines(db, QStringLiteral("SELECT * FROM migration_log ORDER BY id"));
    };
    const QStringList before = snapshot();
    QVERIFY(exec(db, QStringLiteral("DELETE FROM tarvodb_migrations WHERE version = ?"), {migration()}));
    QVERIFY(runMigration(db, &applied));
    QCOMPARE(applied, QStringList{migration()});
    QCOMPARE(snapshot(), before);
    DaysOfRest::Outcome outcome;
    QString error;
    QVERIFY2(DaysOfRest::amend(db, &outcome, &error), qPrintable(error));
    QVERIFY(outcome.removed.isEmpty());
    QCOMPARE(outcome.left, QList<qint64>{at(2025, 9, 1)});
    QVERIFY(outcome.marked.isEmpty());
    QVERIFY(outcome.toCheck.isEmpty());
    QCOMPARE(snapshot(), before);
}

// What locks a month: a closure state of a day or of a month record in that month itself.
void TestDaysOfRest::lockedMonths_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QVariantList>("binds");
    QTest::addColumn<QList<qint64>>("left");
    // Whether the person has a calculated day of each withdrawn date that carries it.
    QTest::addColumn<bool>("carried");
    const QString day = QStringLiteral("INSERT INTO atten (uid, `date`, `month`, dom, `lock`) VALUES (1, ?, ?, ?, ?)");
    const QString month = QStringLiteral("INSERT INTO atten_month (uid, `month`, `status`, days, locks) VALUES (1, ?, ?, 30, 0)");
    QTest::newRow("nothing locked") << QString() << QVariantList() << QList<qint64>() << true;
    QTest::newRow("a checked day of September 2026")
        << day << QVariantList{at(2026, 9, 30), 202609, 30, 1} << QList<qint64>{at(2026, 9, 1), at(2026, 9, 15)} << true;
    QTest::newRow("a blocked month record of May 2026")
        << month << QVariantList{202605, 100} << QList<qint64>{at(2026, 5, 8)} << true;
    QTest::newRow("an open month record of December 2035") << month << QVariantList{203512, 0} << QList<qint64>() << true;
    // A lock on the last day of August leaves September open, and no earlier month is locked by it.
    QTest::newRow("a locked 31 August 2026") << day << QVariantList{at(2026, 8, 31), 202608, 31, 3} << QList<qint64>() << true;
    // A locked month with no day that refers to the holiday keeps nothing.
    QTest::newRow("a blocked month record of May 2026, no day carrying the 8th")
        << month << QVariantList{202605, 100} << QList<qint64>() << false;
    QTest::newRow("a checked day of September 2026, no day carrying the 1st or 15th")
        << day << QVariantList{at(2026, 9, 30), 202609, 30, 1} << QList<qint64>() << false;
}

void TestDaysOfRest::lockedMonths()
{
    QFETCH(QString, setup);
    QFETCH(QVariantList, binds);
    QFETCH(QList<qint64>, left);
    QFETCH(bool, carried);
    TARVO_TEST_DATABASE(db, "daysofrest_locks");
    QVERIFY(makeOldDatabase(db));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO people (uid, pid, begin, status) VALUES (1, 1, 0, 1)")));
    for (const DaysOfRest::SeedDay &seed : DaysOfRest::withdrawnSeedDays()) {
        const QDate d = DaysOfRest::dayOf(seed.date);
        if (carried)
            QVERIFY(exec(db, QStringLiteral("INSERT INTO atten (uid, `date`, `month`, dom, hid, ok) VALUES (1, ?, ?, ?, ?, 1)"),
                         {seed.date, d.year() * 100 + d.month(), d.day(), hidOf(db, seed.date)}));
    }
    if (!setup.isEmpty())
        QVERIFY(exec(db, setup, binds));
    DaysOfRest::Outcome outcome;
    QString error;
    QVERIFY2(DaysOfRest::amend(db, &outcome, &error), qPrintable(error));
    QCOMPARE(outcome.left, left);
    QCOMPARE(outcome.removed.size() + outcome.left.size(), 25);
    QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM migration_log")), left.size());
    QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM holidays")), 230 + left.size());
}

// The whole change is one transaction: a commit the server refuses leaves the database as it
// was and the migration pending.
void TestDaysOfRest::failedCommitChangesNothing()
{
    TARVO_TEST_DATABASE(db, "daysofrest_commit");
    QVERIFY(makeOldDatabase(db));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO people (uid, pid, begin, status) VALUES (1, 1, 0, 1)")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO atten (uid, `date`, `month`, dom, `lock`) VALUES (1, ?, 202509, 2, 3)"),
                 {at(2025, 9, 2)}));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO atten (uid, `date`, `month`, dom, hid) VALUES (1, ?, 202509, 1, ?)"),
                 {at(2025, 9, 1), hidOf(db, at(2025, 9, 1))}));
    const qint64 holidays = scalar(db, QStringLiteral("SELECT COUNT(*) FROM holidays"));
    QString error;
    {
        TestDb::CommitBlocker blocker(db);
        QVERIFY(blocker.isActive());
        QVERIFY(!DaysOfRest::amend(db, nullptr, &error));
    }
    QVERIFY(!error.isEmpty());
    QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM holidays")), holidays);
    QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM migration_log")), 0);
    QCOMPARE(TarvoDbMigrator::pendingMigrationCount(db), 1);
    // Once the server takes commits again, the migration does its work.
    QStringList applied;
    QVERIFY(runMigration(db, &applied));
    QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM holidays")), 230 + 1);
    QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM migration_log")), 1);
}

namespace {

// Rows of every table, by name.
QMap<QString, qint64> rowCounts(QSqlDatabase &db)
{
    QMap<QString, qint64> out;
    for (const QString &t : db.tables(QSql::Tables))
        out.insert(t, scalar(db, QStringLiteral("SELECT COUNT(*) FROM `%1`").arg(t)));
    return out;
}

} // namespace

// A person of a group with Saturday and Sunday off worked 8 h on 17 November 2025, a day the old
// seed still had as a day of rest, and the day was edited by hand: fund 0, a free day, +8:00.
// Across the upgrade the day's fund and kind of day become the calendar's; the clerk's figures stay,
// and a figure the new fund makes doubtful lists the day.
void TestDaysOfRest::editedDayAcrossTheUpgrade_data()
{
    QTest::addColumn<int>("groupDays");
    QTest::addColumn<int>("diff");
    QTest::addColumn<int>("expFund");
    QTest::addColumn<QVariantList>("plan"); // fond, locked; empty for none
    QTest::addColumn<QString>("after");     // hid|fond|freeDay|work|diff|saldo|ok|man
    QTest::addColumn<bool>("listed");
    const int h8 = 8 * 3600;
    QTest::newRow("the calculation's difference") << 96 << h8 << h8 << QVariantList()
                                                  << QStringLiteral("0|28800|0|28800|0|0|1|1") << false;
    QTest::newRow("a difference typed by hand") << 96 << 7200 << h8 << QVariantList()
                                                << QStringLiteral("0|28800|0|28800|7200|7200|1|1") << true;
    QTest::newRow("a fund nobody knows") << 96 << h8 << 0 << QVariantList()
                                         << QStringLiteral("0|0|1|28800|28800|28800|1|1") << true;
    QTest::newRow("a plan typed with the holiday's fund") << 96 << h8 << h8 << QVariantList{0, 1}
                                                          << QStringLiteral("0|0|1|28800|28800|28800|1|1") << true;
    QTest::newRow("a planned six-hour day") << 96 << h8 << h8 << QVariantList{6 * 3600, 0}
                                            << QStringLiteral("0|21600|0|28800|7200|7200|1|1") << false;
    QTest::newRow("Monday off in the group") << 97 << h8 << h8 << QVariantList()
                                             << QStringLiteral("0|0|1|28800|28800|28800|1|1") << false;
}

void TestDaysOfRest::editedDayAcrossTheUpgrade()
{
    QFETCH(int, groupDays);
    QFETCH(int, diff);
    QFETCH(int, expFund);
    QFETCH(QVariantList, plan);
    QFETCH(QString, after);
    QFETCH(bool, listed);
    TARVO_TEST_DATABASE(db, "daysofrest_edited");
    QVERIFY(makeOldDatabase(db));
    const qint64 nov17 = at(2025, 11, 17);
    const qint64 hid = hidOf(db, nov17);
    QVERIFY(hid > 0);
    QVERIFY(exec(db, QStringLiteral("INSERT INTO groups (gid, name, flexi, rid, days) VALUES (1, 'G1', 0, 1, ?)"),
                 {groupDays}));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO people (uid, pid, gid, begin, lastCalc, status, surname, name) "
                                    "VALUES (1, 1, 1, ?, ?, 1, 'Nováková', 'Eva')"),
                 {at(2025, 8, 1), at(2025, 11, 30)}));
    // November 2025 as the old version calculated it: 19 working days of 8 h and the holiday.
    const QString day = QStringLiteral("INSERT INTO atten (uid, `date`, `month`, dom, dow, hid, fond, `work`, diff, saldo, "
                                       "ok, man, freeDay, expFund) VALUES (1, ?, 202511, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?)");
    for (int d = 1; d <= 30; ++d) {
        const QDate date(2025, 11, d);
        const qint64 ts = at(2025, 11, d);
        const bool weekend = date.dayOfWeek() >= 6;
        if (ts == nov17)
            QVERIFY(exec(db, day, {ts, d, date.dayOfWeek(), hid, 0, 28800, diff, diff, 1, 1, expFund}));
        else
            QVERIFY(exec(db, day, {ts, d, date.dayOfWeek(), QVariant(), weekend ? 0 : 28800, weekend ? 0 : 28800, 0,
                                   0, 0, int(weekend), weekend ? 0 : 28800}));
    }
    if (!plan.isEmpty())
        QVERIFY(exec(db, QStringLiteral("INSERT INTO plan (uid, `day`, fond, locked) VALUES (1, ?, ?, ?)"),
                     {nov17, plan.at(0), plan.at(1)}));
    const QString novemberFund = QStringLiteral("SELECT SUM(fond) FROM atten WHERE uid = 1 AND `month` = 202511");
    const QString edited = QStringLiteral("SELECT IFNULL(hid, 0), fond, freeDay, `work`, diff, saldo, ok, man FROM atten "
                                          "WHERE uid = 1 AND `date` = ?");
    const qint64 fundBefore = scalar(db, novemberFund);
    QCOMPARE(fundBefore, 152 * 3600);
    const QStringList dayBefore = lines(db, edited, {nov17});
    const QMap<QString, qint64> before = rowCounts(db);

    QStringList applied;
    QVERIFY(runMigration(db, &applied));
    QCOMPARE(applied, QStringList{migration()});

    QCOMPARE(lines(db, edited, {nov17}), QStringList{after});
    // Every table keeps its rows but the withdrawn seed rows and the log of the days to look at.
    QMap<QString, qint64> expected = before;
    expected[QStringLiteral("holidays")] -= 25;
    expected[QStringLiteral("migration_log")] += listed ? 1 : 0;
    expected[QStringLiteral("tarvodb_migrations")] += 1;
    const QMap<QString, qint64> counts = rowCounts(db);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        QVERIFY2(expected.value(it.key(), -1) == it.value(),
                 qPrintable(QStringLiteral("%1: %2 rows, %3 expected").arg(it.key()).arg(it.value()).arg(expected.value(it.key(), -1))));
    QCOMPARE(counts.keys(), expected.keys());
    QCOMPARE(lines(db, QStringLiteral("SELECT uid, `day`, kind FROM migration_log")),
             listed ? QStringList{QStringLiteral("1|%1|1").arg(nov17)} : QStringList());
    QCOMPARE(scalar(db, QStringLiteral("SELECT lastCalc FROM people WHERE uid = 1")), at(2025, 11, 16));
    if (QByteArray(QTest::currentDataTag()) == "the calculation's difference")
        QCOMPARE(scalar(db, novemberFund), 160 * 3600);
    qInfo().noquote() << "edited day before:" << dayBefore.join(QString()) << "after:" << after
                      << "November fund (h):" << fundBefore / 3600 << "->" << scalar(db, novemberFund) / 3600
                      << "rows: atten" << before.value(QStringLiteral("atten")) << "->" << counts.value(QStringLiteral("atten"))
                      << "holidays" << before.value(QStringLiteral("holidays")) << "->"
                      << counts.value(QStringLiteral("holidays")) << "migration_log"
                      << before.value(QStringLiteral("migration_log")) << "->" << counts.value(QStringLiteral("migration_log"));

    // A second run changes nothing.
    const QStringList snapshot = lines(db, QStringLiteral("SELECT * FROM atten ORDER BY id"))
        + lines(db, QStringLiteral("SELECT * FROM migration_log ORDER BY id"));
    QVERIFY(exec(db, QStringLiteral("DELETE FROM tarvodb_migrations WHERE version = ?"), {migration()}));
    QVERIFY(runMigration(db, &applied));
    QCOMPARE(lines(db, QStringLiteral("SELECT * FROM atten ORDER BY id"))
                 + lines(db, QStringLiteral("SELECT * FROM migration_log ORDER BY id")),
             snapshot);
    QCOMPARE(rowCounts(db), counts);
}

// The closure locks a person's month, not the database: a company whose data start in August
// 2025 and whose September 2025 is locked for one person keeps 1 September 2025 for him alone
// (the row stays, withdrawn, and the other person's day of it is an ordinary day again) and loses
// 1 September 2024; a month locked for a person in another region keeps nothing of region 1. The
// notice names the person and the month.
void TestDaysOfRest::closureDecidesPerPersonAndMonth()
{
    TARVO_TEST_DATABASE(db, "daysofrest_perperson");
    QVERIFY(makeOldDatabase(db));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO regions (rid, name) VALUES (2, 'Východ')")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO groups (gid, name, flexi, rid) VALUES (1, 'G1', 0, 1), (2, 'G2', 0, 2)")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO people (uid, pid, gid, begin, lastCalc, status, surname, name) VALUES "
                                    "(1, 1, 1, ?, ?, 1, 'Horváth', 'Ján'), (2, 2, 1, ?, ?, 1, 'Kováčová', 'Mária'), "
                                    "(3, 3, 2, ?, ?, 1, 'Tóth', 'Peter')"),
                 {at(2025, 8, 1), at(2025, 12, 31), at(2025, 8, 1), at(2025, 12, 31), at(2025, 8, 1), at(2025, 12, 31)}));
    const qint64 sep2025 = hidOf(db, at(2025, 9, 1));
    const qint64 nov2025 = hidOf(db, at(2025, 11, 17));
    const QString day = QStringLiteral("INSERT INTO atten (uid, `date`, `month`, dom, hid, ok, `lock`) VALUES (?, ?, ?, ?, ?, 1, ?)");
    // Horváth's September is locked; Kováčová's is open; Tóth (region 2) has November locked.
    QVERIFY(exec(db, day, {1, at(2025, 9, 1), 202509, 1, sep2025, 3}));
    QVERIFY(exec(db, day, {2, at(2025, 9, 1), 202509, 1, sep2025, 0}));
    QVERIFY(exec(db, day, {2, at(2025, 11, 17), 202511, 17, nov2025, 0}));
    QVERIFY(exec(db, day, {3, at(2025, 11, 17), 202511, 17, QVariant(), 3}));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO atten_month (uid, `month`, gid, `status`, days, locks) VALUES "
                                    "(1, 202509, 1, 3, 30, 90), (3, 202511, 2, 3, 30, 90)")));

    DaysOfRest::Outcome outcome;
    QString error;
    QVERIFY2(DaysOfRest::amend(db, &outcome, &error), qPrintable(error));
    QCOMPARE(outcome.left, QList<qint64>{at(2025, 9, 1)});
    QVERIFY(outcome.removed.contains(at(2024, 9, 1)));
    QVERIFY(outcome.removed.contains(at(2025, 11, 17)));
    QCOMPARE(outcome.marked, QList<uint>{2});
    QCOMPARE(lines(db, QStringLiteral("SELECT uid, `month`, IFNULL(hid, 0) > 0, ok FROM atten ORDER BY uid, `date`")),
             (QStringList{"1|202509|1|1", "2|202509|0|-1", "2|202511|0|-1", "3|202511|0|1"}));
    QCOMPARE(scalar(db, QStringLiteral("SELECT withdrawn FROM holidays WHERE hid = ?"), {sep2025}), 1);

    bool ok = false;
    const QList<DaysOfRest::LeftDay> told = DaysOfRest::takeUntoldLeftDays(db, 1, &ok);
    QVERIFY(ok);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.at(0).date, at(2025, 9, 1));
    QCOMPARE(told.at(0).person, QStringLiteral("Horváth Ján"));
    QCOMPARE(told.at(0).kind, int(DaysOfRest::KeptInLockedMonth));
}

// The notice names the people who keep the day and no one else: not a person whose month
// record is closed but who has no day of it, not the rows an earlier build logged (a person
// whose month was open, a row without a person), not a day the run deletes.
void TestDaysOfRest::noticeNamesThePeopleWhoKeepTheDay()
{
    TARVO_TEST_DATABASE(db, "daysofrest_notice");
    QVERIFY(makeOldDatabase(db));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO groups (gid, name, flexi, rid) VALUES (1, 'G1', 0, 1)")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO people (uid, pid, gid, begin, lastCalc, status, surname, name) VALUES "
                                    "(1, 1, 1, ?, ?, 1, 'Horváth', 'Ján'), (2, 2, 1, ?, ?, 1, 'Kováčová', 'Mária'), "
                                    "(3, 3, 1, ?, ?, 1, 'Tóth', 'Peter')"),
                 {at(2025, 8, 1), at(2025, 12, 31), at(2025, 8, 1), at(2025, 12, 31), at(2025, 8, 1), at(2025, 12, 31)}));
    const qint64 sep = at(2025, 9, 1);
    const qint64 nov = at(2025, 11, 17);
    QVERIFY(exec(db, QStringLiteral("INSERT INTO atten (uid, `date`, `month`, dom, hid, ok, `lock`) VALUES "
                                    "(1, ?, 202509, 1, ?, 1, 3), (3, ?, 202511, 17, ?, 1, 0)"),
                 {sep, hidOf(db, sep), nov, hidOf(db, nov)}));
    // Kováčová's September record is closed; she has no day of the 1st.
    QVERIFY(exec(db, QStringLiteral("INSERT INTO atten_month (uid, `month`, gid, `status`, days, locks) VALUES "
                                    "(1, 202509, 1, 3, 30, 90), (2, 202509, 1, 3, 30, 90)")));
    const QString log = QStringLiteral("INSERT INTO migration_log (migration, created, `day`, uid, kind, `text`, shown) "
                                       "VALUES (?, 1, ?, ?, 0, 'x', ?)");
    QVERIFY(exec(db, log, {migration(), sep, 0, QVariant()}));
    QVERIFY(exec(db, log, {migration(), sep, 3, 1767225600}));
    QVERIFY(exec(db, log, {migration(), nov, 3, QVariant()}));

    DaysOfRest::Outcome outcome;
    QString error;
    QVERIFY2(DaysOfRest::amend(db, &outcome, &error), qPrintable(error));
    QCOMPARE(outcome.left, QList<qint64>{sep});
    QVERIFY(outcome.removed.contains(nov));
    bool ok = false;
    QStringList told;
    for (const DaysOfRest::LeftDay &d : DaysOfRest::takeUntoldLeftDays(db, 1, &ok))
        told << QStringLiteral("%1 %2 %3").arg(DaysOfRest::dayOf(d.date).toString(Qt::ISODate), d.person).arg(d.kind);
    QVERIFY(ok);
    QCOMPARE(told, QStringList{"2025-09-01 Horváth Ján 0"});
    QCOMPARE(lines(db, QStringLiteral("SELECT `day`, uid FROM migration_log ORDER BY id")),
             QStringList{QStringLiteral("%1|1").arg(sep)});
}

namespace {

// Runs a client program of the server with an owner-only option file; false with its output.
bool client(const QString &program, const QStringList &args, const QString &in, const QString &out, QString *why)
{
    TestDb::Server server;
    if (!TestDb::server(&server, why))
        return false;
    static QTemporaryDir dir;
    const QString options = dir.filePath(QStringLiteral("client.cnf"));
    QFile f(options);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString text = QStringLiteral("[client]\nuser=%1\npassword=%2\n").arg(server.user, server.password);
    text += server.socket.isEmpty() ? QStringLiteral("host=%1\nport=%2\n").arg(server.host).arg(server.port)
                                    : QStringLiteral("socket=%1\n").arg(server.socket);
    f.write(text.toUtf8());
    f.close();
    QProcess p;
    if (!in.isEmpty())
        p.setStandardInputFile(in);
    if (!out.isEmpty())
        p.setStandardOutputFile(out);
    p.start(program, QStringList{QStringLiteral("--defaults-extra-file=") + options} + args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *why = program + QStringLiteral(": ") + QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    return true;
}

// What the upgrade decides, without the moments it ran at.
QStringList upgraded(QSqlDatabase &db)
{
    return lines(db, QStringLiteral("SELECT * FROM holidays ORDER BY hid"))
        + lines(db, QStringLiteral("SELECT * FROM atten ORDER BY id"))
        + lines(db, QStringLiteral("SELECT * FROM atten_month ORDER BY id"))
        + lines(db, QStringLiteral("SELECT uid, lastCalc, calc FROM people ORDER BY uid"))
        + lines(db, QStringLiteral("SELECT migration, `day`, uid, kind, `text`, shown FROM migration_log ORDER BY id"));
}

} // namespace

// A dump of the older version's database restored into an empty one and upgraded gives what
// the upgrade in place gives.
void TestDaysOfRest::oldDumpRestoredGivesTheSame()
{
    TARVO_TEST_DATABASE(db, "daysofrest_dumped");
    QVERIFY(makeOldDatabase(db));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO groups (gid, name, flexi, rid) VALUES (1, 'G1', 0, 1)")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO people (uid, pid, gid, begin, lastCalc, status, surname, name) "
                                    "VALUES (1, 1, 1, ?, ?, 1, 'Nováková', 'Eva')"),
                 {at(2025, 8, 1), at(2025, 12, 31)}));
    const QString day = QStringLiteral("INSERT INTO atten (uid, `date`, `month`, dom, hid, fond, `work`, diff, saldo, ok, "
                                       "`lock`, man, freeDay, expFund) VALUES (1, ?, ?, ?, ?, 0, 28800, 28800, 28800, 1, ?, ?, 1, 28800)");
    QVERIFY(exec(db, day, {at(2025, 9, 1), 202509, 1, hidOf(db, at(2025, 9, 1)), 3, 0}));
    QVERIFY(exec(db, day, {at(2025, 11, 17), 202511, 17, hidOf(db, at(2025, 11, 17)), 0, 1}));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO atten_month (uid, `month`, gid, `status`, days, locks) "
                                    "VALUES (1, 202509, 1, 3, 30, 90)")));

    QTemporaryDir dir;
    const QString dump = dir.filePath(QStringLiteral("old.sql"));
    QString why;
    QVERIFY2(client(QStringLiteral("mariadb-dump"),
                    {QStringLiteral("--routines"), QStringLiteral("--triggers"), QStringLiteral("--single-transaction"),
                     db.databaseName()},
                    QString(), dump, &why),
             qPrintable(why));
    QSqlDatabase restored = TestDb::create(QStringLiteral("daysofrest_restored"), QStringLiteral("daysofrest_restored"));
    QVERIFY2(restored.isOpen(), qPrintable(TestDb::lastError()));
    QVERIFY2(client(QStringLiteral("mariadb"), {restored.databaseName()}, dump, QString(), &why), qPrintable(why));

    QStringList applied;
    QVERIFY(runMigration(db, &applied));
    QCOMPARE(applied, QStringList{migration()});
    QVERIFY(runMigration(restored, &applied));
    QCOMPARE(applied, QStringList{migration()});
    const QStringList inPlace = upgraded(db);
    QCOMPARE(upgraded(restored), inPlace);
    // The upgrade did its work: the edited day got its fund, the locked one kept its holiday.
    QCOMPARE(lines(db, QStringLiteral("SELECT `month`, IFNULL(hid, 0) > 0, fond, freeDay, diff FROM atten ORDER BY `date`")),
             (QStringList{"202509|1|0|1|28800", "202511|0|28800|0|0"}));
}

QTEST_GUILESS_MAIN(TestDaysOfRest)
#include "tst_daysofrest.moc"
