// The calendar-day hours of the locked days filled in from their own rows: only where the locked
// month's record sums those hours, never where it sums the days as they are stored.
#include "lockedpremiumwork.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

using TestDb::exec;

qint64 at(int day, int hour = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0)).toSecsSinceEpoch();
}

QStringList lines(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        qWarning().noquote() << q.lastError().text() << sql;
        return {QStringLiteral("<error>")};
    }
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

class TestLockedPremiumWork : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void onlyWhereTheMonthRecordSumsThem();
};

// Nights from Friday 6 March 2026 into the Saturday and from the Sunday into Monday 9 March, a
// holiday, all of March locked. The month record of the version before the column summed them by
// calendar day: holiday 6:00, Saturday 6:00, Sunday 2:00; the days' work puts each night on the
// day it began.
//   1: as the version before the column left it: filled;
//   2: locked after the calculation stored the hours, the Saturday's work typed by hand (its
//      hours the typed work, NULL): the record sums the days as stored, left;
//   3: a record that sums neither: left;
//   4: a Saturday's day shift alone: nothing to fill, nothing logged.
void TestLockedPremiumWork::onlyWhereTheMonthRecordSumsThem()
{
    TARVO_TEST_DATABASE(db, "locked_premium");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(exec(db, "INSERT INTO holidays (hid, `date`, name, freeDay, rid, country) VALUES (900, ?, 'H', 1, 1, 'SK')",
                 {at(9)}));
    for (int uid = 1; uid <= 4; ++uid) {
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, begin, lastCalc, status) VALUES (?, ?, 0, ?, 1)",
                     {uid, uid, at(31)}));
        const auto day = [&](int d, int dow, int work, const QVariant &premium, int man = 0, const QVariant &hid = {}) {
            return exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, hid, work, premiumWork, man, `lock`) "
                            "VALUES (?, ?, 202603, ?, ?, ?, ?, ?, ?, 1)",
                        {uid, at(d), d, dow, hid, work, premium, man});
        };
        const QVariant none(QMetaType::fromType<int>());
        if (uid == 4) {
            QVERIFY(day(7, 6, 21600, none));
            QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration) VALUES (4, 1, ?, 21600)", {at(7, 8)}));
            QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, day6sum, day7sum, holidaySum, status) VALUES "
                             "(4, 202603, 21600, 0, 0, 3)"));
            continue;
        }
        const bool stored = uid == 2;
        QVERIFY(day(6, 5, 28800, stored ? QVariant(7200) : none));
        QVERIFY(day(7, 6, stored ? 14400 : 0, none, stored ? 1 : 0));
        QVERIFY(day(8, 7, 28800, stored ? QVariant(7200) : none));
        QVERIFY(day(9, 1, 0, stored ? QVariant(21600) : none, 0, 900));
        QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration) VALUES (?, 1, ?, 28800), (?, 1, ?, 28800)",
                     {uid, at(6, 22), uid, at(8, 22)}));
        const int saturday = uid == 1 ? 21600 : uid == 2 ? 14400 : 18000;
        QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, day6sum, day7sum, holidaySum, status) VALUES "
                         "(?, 202603, ?, 7200, 21600, 3)",
                     {uid, saturday}));
    }
    const QString days = QStringLiteral("SELECT uid, dom, work, premiumWork FROM atten ORDER BY uid, `date`");
    const QStringList before = lines(db, days);

    LockedPremiumWork::Outcome outcome;
    QVERIFY2(LockedPremiumWork::fill(db, &outcome, &error), qPrintable(error));
    QStringList expected = before;
    expected.replace(0, "1|6|28800|7200");
    expected.replace(1, "1|7|0|21600");
    expected.replace(2, "1|8|28800|7200");
    expected.replace(3, "1|9|0|21600");
    QCOMPARE(lines(db, days), expected);
    QCOMPARE(outcome.filled, (QList<LockedPremiumWork::PersonMonth>{{1u, 202603}}));
    QCOMPARE(outcome.leftAsStored, (QList<LockedPremiumWork::PersonMonth>{{2u, 202603}}));
    QCOMPARE(outcome.leftUnmatched, (QList<LockedPremiumWork::PersonMonth>{{3u, 202603}}));
    // The month record of the filled month sums its days as they are stored now.
    QCOMPARE(lines(db, "SELECT SUM(IF(dow = 6, IFNULL(premiumWork, work), 0)), SUM(IF(dow = 7, IFNULL(premiumWork, "
                       "work), 0)), SUM(IF(hid, IFNULL(premiumWork, work), 0)) FROM atten WHERE uid = 1"),
             QStringList{"21600|7200|21600"});
    const QString log = QStringLiteral("SELECT uid, `day`, kind FROM migration_log WHERE migration = '%1' ORDER BY uid")
                            .arg(QLatin1String(LockedPremiumWork::migrationName));
    const QString march = QString::number(at(1));
    QCOMPARE(lines(db, log), (QStringList{"1|" + march + "|0", "2|" + march + "|1", "3|" + march + "|2"}));

    // A second run changes nothing.
    const QStringList texts = lines(db, "SELECT `text` FROM migration_log ORDER BY id");
    QVERIFY2(LockedPremiumWork::fill(db, &outcome, &error), qPrintable(error));
    QVERIFY(outcome.filled.isEmpty());
    QCOMPARE(lines(db, days), expected);
    QCOMPARE(lines(db, "SELECT `text` FROM migration_log ORDER BY id"), texts);
}

QTEST_MAIN(TestLockedPremiumWork)
#include "tst_lockedpremiumwork.moc"
