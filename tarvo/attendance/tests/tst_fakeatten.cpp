// Print-time recalculation against the stored calculation of the same month: nothing is
// written, the unlimited result equals the stored days, and the report limits are applied.
#include "attencard.h"
#include "company.h"
#include "dbloaders.h"
#include "fakeatten.h"
#include "globalsettings.h"
#include "kalvetbinding.h"
#include "preview/mockdb.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "testdatabase.h"

#include <QSet>
#include <QSignalSpy>

using namespace JobsCompany;

namespace {

// These tables are checksummed before and after a recalculation, so a write to one of them shows
// up as a difference. The vars table is among them, so a test that changes settings has to do it
// before taking its first checksum.
const QStringList checkedTables = {"atten",      "atten_data", "atten_month", "groups_month", "funds_move",
                                   "funds_status", "people",   "plan",        "inters_data",  "vars"};

// Returns one checksum per table, keyed by the table name the server reports. A failed query gives
// an empty map, and two empty maps compare equal, so the size has to be checked once against
// checkedTables.
QMap<QString, QString> checksums(QSqlDatabase &db)
{
    QMap<QString, QString> out;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("CHECKSUM TABLE ") + checkedTables.join(QLatin1Char(','))))
        while (q.next())
            out.insert(q.value(0).toString(), q.value(1).toString());
    return out;
}

} // namespace

// initTestCase() fills one month with records for three persons and lets KalvetWorker store the
// calculation; the test slots then recalculate the same month through FakeAtten and compare. The
// database is shared and Qt Test runs the slots in declaration order, so order matters:
// reportLimitsCapTheSaldo() removes its limits again at its end, and
// cardMatchesRecalculatedDaysByDate() deletes stored days, so it has to stay behind the slots that
// need the full month.
class TestFakeAtten : public QObject
{
    Q_OBJECT

    QSqlDatabase db;
    // First day of the previous calendar month.
    QDate month;
    // The month as a half-open range of midnights in seconds: first belongs to it, last is already
    // the first day of the next month. The last day's row is therefore at last - 86400.
    uint first = 0;
    uint last = 0;
    // Midnight of the month's first Saturday, the free day on which person 3 works.
    uint saturday = 0;

private:
    // Every day of the month recalculated for `uid` equals its stored row.
    void compareWithStored(FakeAtten &fake, int uid)
    {
        // The results stay in fake after this call, so the caller can go on reading the person
        // compared last.
        fake.recalc(QString::number(uid), first, last);
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT `date`, fond, work, entry, `leave`, total, diff, saldo, lunch, night, freeDay "
                                      "FROM atten WHERE uid = %1 AND `date` >= %2 AND `date` < %3 ORDER BY `date`")
                           .arg(uid)
                           .arg(first)
                           .arg(last)));
        // One index walks both sides: the stored rows come ordered by date, and the date
        // comparison on each row proves that the recalculated rows have the same order.
        int row = 0;
        while (q.next()) {
            QCOMPARE(fake.getAttenValue(row, QStringLiteral("date")).toUInt(), q.value(0).toUInt());
            for (const char *f : {"fond", "work", "entry", "leave", "total", "diff", "saldo", "lunch", "night"}) {
                // The list repeats the column order of the SELECT, with an empty entry in place of
                // the date. For example "leave" is at index 4, and q.value(4) is the stored leave.
                // A change to the SELECT has to be made here too.
                const int column = QStringList{"", "fond", "work", "entry", "leave", "total", "diff", "saldo", "lunch", "night"}
                                       .indexOf(QLatin1String(f));
                // Each arg() call fills the lowest marker still left, so uid goes last and lands
                // in %5 although that marker stands before %3 in the text.
                QVERIFY2(fake.getAttenValue(row, QLatin1String(f)).toInt() == q.value(column).toInt(),
                         qPrintable(QStringLiteral("%1 of row %2 of person %5: %3, stored %4")
                                        .arg(QLatin1String(f))
                                        .arg(row)
                                        .arg(fake.getAttenValue(row, QLatin1String(f)).toInt())
                                        .arg(q.value(column).toInt())
                                        .arg(uid)));
            }
            ++row;
        }
        // Equal counts rule out recalculated days beyond the stored ones, and the month length
        // rules out a pass on an empty or partly filled table.
        QCOMPARE(fake.getAttenCount(), row);
        QCOMPARE(row, month.daysInMonth());
    }

private slots:
    void initTestCase()
    {
        TARVO_TEST_DATABASE(created, "fakeatten");
        db = created;
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        QVERIFY(setUp(db));
        GlobalSettings::setDatabase(db);
        Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
        // addMonths() shortens the day where needed, so 31 March gives the last day of February;
        // only the year and month are kept. The previous month is used because all its days are
        // already over.
        const QDate prev = QDate::currentDate().addMonths(-1);
        month = QDate(prev.year(), prev.month(), 1);
        first = uint(midnight(month));
        last = uint(midnight(month.addMonths(1)));
        // Person 1 in the fixed day group, person 2 in a flexible group, both an hour beyond the
        // day on every weekday of last month; person 1 has a private leave on the first working
        // day from the 10th and comes late on the first from the 3rd (the days themselves may be
        // a weekend: then the month had no shortfall at all).
        QVERIFY(exec(db, "INSERT INTO groups (gid, name, flexi, checkUnrecog) VALUES (2, 'flexi', 1, 1800)"));
        // Times are seconds of the day and lengths are seconds: a fond of 28800 is 8 hours, and
        // the fixed part runs from 32400 (09:00) to 50400 (14:00).
        QVERIFY(exec(db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, "
                         "fixed_leave, break_auto, break_len) VALUES (2, 1, 0, 28800, 21600, 68400, 32400, 50400, "
                         "21600, 1800)"));
        // The month's seeded public holidays: persons 1 and 2 stay at home, person 3 comes.
        QSet<qint64> holidays;
        {
            QSqlQuery h(db);
            QVERIFY(h.exec(QStringLiteral("SELECT `date` FROM holidays WHERE `date` >= %1 AND `date` < %2").arg(first).arg(last)));
            while (h.next())
                holidays << h.value(0).toLongLong();
        }
        for (int uid = 1; uid <= 3; ++uid) {
            // Only person 2 goes into group 2. lastCalc is the day before the month, so it lies
            // before every day the tests compare.
            QVERIFY(exec(db, "INSERT INTO people (uid, pid, gid, begin, lastCalc, status) VALUES (?, ?, ?, ?, ?, 1)",
                         {uid, uid, uid == 2 ? 2 : 1, midnight(month.addYears(-1)), first - 86400}));
            for (QDate d = month; d < month.addMonths(1); d = d.addDays(1)) {
                const qint64 m = midnight(d);
                if (d.dayOfWeek() > 5 || (uid != 3 && holidays.contains(m)))
                    continue;
                // Type 1 is the arrival and type 0 the departure: 8 * 3600 - 300 is 07:55 and 17 *
                // 3600 + 1800 is 17:30.
                QVERIFY(exec(db, "INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (?, 1, 1, ?, 0), "
                                 "(?, 1, 0, ?, 0)",
                             {uid, m + 8 * 3600 - 300, uid, m + 17 * 3600 + 1800}));
            }
        }
        // Person 3, in the fixed day group as well, also works the first Saturday of the month.
        QDate sat = month;
        while (sat.dayOfWeek() != 6)
            sat = sat.addDays(1);
        saturday = uint(midnight(sat));
        // Five hours of work, from 07:00 to 12:00.
        QVERIFY(exec(db, "INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (3, 1, 1, ?, 0), (3, 1, 0, ?, 0)",
                     {saturday + 7 * 3600, saturday + 12 * 3600}));
        // Returns the given day itself when it is a working day. If the 3rd is a Saturday and the
        // Monday is no holiday, the result is the 5th.
        const auto workingDayFrom = [&holidays](QDate d) {
            while (d.dayOfWeek() > 5 || holidays.contains(midnight(d)))
                d = d.addDays(1);
            return d;
        };
        const QDate late = workingDayFrom(month.addDays(2));
        const qint64 tenth = midnight(workingDayFrom(month.addDays(9)));
        // The person goes out at 11:00 and is back at 12:30, inside the 07:55 to 17:30 presence
        // inserted above.
        QVERIFY(exec(db, "INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (1, 8, 0, ?, 0), "
                         "(1, 8, 1, ?, 0)",
                     {tenth + 11 * 3600, tenth + 12 * 3600 + 1800}));
        // The name is set here because unlimitedEqualsStored() expects exactly this text in the
        // interruption sum.
        QVERIFY(exec(db, "UPDATE inters SET name = 'Súkromne' WHERE iid = 8"));
        // Moves the arrival by 95 minutes, from 07:55 to 09:30. It changes existing records, so it
        // has to come after the inserts of the daily arrivals.
        QVERIFY(exec(db, "UPDATE inters_data SET `date` = `date` + 5700 WHERE uid = 1 AND type = 1 AND `date` "
                         "BETWEEN ? AND ?",
                     {midnight(late), midnight(late.addDays(1))}));

        KalvetWorker worker(db, KalvetLoader::loadPlugin());
        QVERIFY(worker.isReady());
        worker.setPeople(QStringLiteral("1,2,3"));
        // The spy has to be connected before start(), or a signal sent early would be missed.
        QSignalSpy stop(&worker, &KalvetWorker::stopCalculation);
        worker.start();
        // Waits up to a minute for the worker. The stored rows the tests compare with exist only
        // after it has finished, and events it posted to this thread are handled before the signal
        // is counted.
        QVERIFY(worker.wait(60000));
        QCoreApplication::processEvents();
        QCOMPARE(stop.count(), 1);
    }

    void unlimitedEqualsStored()
    {
        const auto before = checksums(db);
        // Proves that the checksum query worked, so that the later equality means something.
        QCOMPARE(before.size(), checkedTables.size());
        FakeAtten fake;
        QVERIFY(fake.hasCalculator());
        // The Saturday's work is a free day's work, kept as stored.
        QVERIFY(scalar(db, "SELECT work FROM atten WHERE uid = 3 AND freeDay = 1 AND `date` = ?", {saturday}) > 0);
        // Person 1 comes last on purpose: the sums and interruption checks below read what the
        // latest recalculation left in fake.
        for (const int uid : {3, 1})
            compareWithStored(fake, uid);
        QCOMPARE(checksums(db), before);


        // The private leave is the one interruption sum, with the type's name.
        QCOMPARE(fake.getAttenDataSumCount(), 1);
        QCOMPARE(fake.getAttenDataSumValue(0, 0).toString(), QStringLiteral("Súkromne"));
        QCOMPARE(fake.getAttenDataSumValue(0, 1).toInt(),
                 int(scalar(db, "SELECT SUM(duration) FROM atten_data WHERE uid = 1 AND iid = 8 AND del = 0")));
        // A row past the last sum gives an invalid value.
        QVERIFY(!fake.getAttenDataSumValue(1, 0).isValid());

        // Month sums over the recalculated days: the saldo is the stored one of the last day.
        const AttendanceSums sums = fake.getSums();
        // The saldo is carried from day to day, so the month's value is in the last day's row,
        // while work has to be added up over all rows.
        QCOMPARE(sums.value(QStringLiteral("saldo")),
                 int(scalar(db, "SELECT saldo FROM atten WHERE uid = 1 AND `date` = ?", {last - 86400})));
        QCOMPARE(sums.value(QStringLiteral("curSaldo")), sums.value(QStringLiteral("saldo")));
        // Without this, two zero saldos would satisfy the comparisons above.
        QVERIFY(sums.value(QStringLiteral("saldo")) != 0);
        QCOMPARE(sums.value(QStringLiteral("work")),
                 int(scalar(db, "SELECT SUM(work) FROM atten WHERE uid = 1 AND `date` >= ? AND `date` < ?",
                            {first, last})));

        // Another person: no records of the first one remain.
        fake.recalc(QStringLiteral("2"), first, last);
        // Record keys begin with the person's uid, so a key left from person 1 would start with
        // "1_". The day count below shows that the map was filled again and not just emptied.
        for (const QString &key : fake.mockDB->atten.keys())
            QVERIFY2(key.startsWith(QLatin1String("2_")), qPrintable(key));
        QCOMPARE(fake.getAttenCount(), month.daysInMonth());
        QCOMPARE(fake.getAttenDataSumCount(), 0);
    }

    void reportLimitsCapTheSaldo()
    {
        // The limit is one hour. It is written before the checksums are taken, because vars is one
        // of the checked tables.
        QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES ('dailyMax', '1'), ('overTimeLimit', '3600')"));
        const auto before = checksums(db);
        FakeAtten fake;
        fake.recalc(QStringLiteral("2"), first, last);
        QCOMPARE(checksums(db), before);
        const int stored = int(scalar(db, "SELECT saldo FROM atten WHERE uid = 2 AND `date` = ?", {last - 86400}));
        // The stored saldo has to exceed the limit, otherwise the cap would change nothing and the
        // checks below would prove nothing.
        QVERIFY2(stored > 3600, qPrintable(QString::number(stored)));
        QCOMPARE(fake.getSums().value(QStringLiteral("saldo")), 3600);
        // The cap shows in the last day's row too, not just in the month sums.
        QCOMPARE(fake.getAttenValue(fake.getAttenCount() - 1, QStringLiteral("saldo")).toInt(), 3600);
        // The worked time shrinks by what was cut from the saldo.
        QCOMPARE(fake.getSums().value(QStringLiteral("work")),
                 int(scalar(db, "SELECT SUM(work) FROM atten WHERE uid = 2 AND `date` >= ? AND `date` < ?",
                            {first, last}))
                     - (stored - 3600));

        // Under the cap a free day's work is kept as stored; the cut comes from the working days'
        // overtime only (person 3 has none), so the free days' work stays in the saldo.
        const int stored3 = int(scalar(db, "SELECT saldo FROM atten WHERE uid = 3 AND `date` = ?", {last - 86400}));
        fake.recalc(QStringLiteral("3"), first, last);
        int row = 0;
        // Stops at the row count when the Saturday is not found, which the next check turns into a
        // failure.
        while (row < fake.getAttenCount() && fake.getAttenValue(row, QStringLiteral("date")).toUInt() != saturday)
            ++row;
        QVERIFY(row < fake.getAttenCount());
        // The saldo is left out because it carries over from earlier days, where the cap may
        // already have changed it.
        for (const char *f : {"fond", "work", "entry", "leave", "total", "diff"})
            QCOMPARE(fake.getAttenValue(row, QLatin1String(f)).toInt(),
                     int(scalar(db, QStringLiteral("SELECT `%1` FROM atten WHERE uid = 3 AND `date` = ?").arg(QLatin1String(f)),
                                {saturday})));
        const int capped = fake.getSums().value(QStringLiteral("saldo"));
        QVERIFY2(capped >= 3600 && capped <= stored3, qPrintable(QStringLiteral("%1 of %2").arg(capped).arg(stored3)));
        int freeDays = 0;
        for (int r = 0; r < fake.getAttenCount(); ++r)
            if (fake.getAttenValue(r, QStringLiteral("freeDay")).toBool())
                freeDays += fake.getAttenValue(r, QStringLiteral("diff")).toInt();
        // The limit holds unless free days alone bring more: a free-day sum of 18000 gives 18000,
        // a sum of 1800 gives 3600.
        QCOMPARE(capped, qMax(3600, freeDays));
        // The slots that follow use the same database and expect no limits.
        QVERIFY(exec(db, "DELETE FROM vars WHERE name IN ('dailyMax', 'overTimeLimit')"));
    }

    void timeTexts()
    {
        FakeAtten fake;
        fake.recalc(QStringLiteral("1"), first, last);
        int weekday = 0;
        int weekend = 0;
        // Both indexes end on the last matching row. For the working day this matters: it lies
        // near the month's end, away from the late arrival and the private leave early in the
        // month.
        for (int row = 0; row < fake.getAttenCount(); ++row) {
            if (fake.getAttenValue(row, QStringLiteral("freeDay")).toBool()) {
                if (fake.getAttenValue(row, QStringLiteral("work")).toInt() == 0)
                    weekend = row;
            } else {
                weekday = row;
            }
        }
        // A zero time is shown as empty text, not as "00:00".
        QCOMPARE(fake.getAttenTimeValue(weekend, QStringLiteral("work")), QString());
        // The recorded arrival is 07:55, but the calculated entry for the fixed group is 08:00.
        QCOMPARE(fake.getAttenTimeValue(weekday, QStringLiteral("entry")), QStringLiteral("08:00"));
        const uint day = fake.getAttenValue(weekday, QStringLiteral("date")).toUInt();
        // getValue() finds the day by its midnight, not by a row index, and takes a column number:
        // 2 gives the entry text and 8 the vouchers, while 6 has no value here.
        QCOMPARE(fake.getValue(day, 2).toString(), QStringLiteral("08:00"));
        QVERIFY(!fake.getValue(day, 6).isValid());
        QCOMPARE(fake.getValue(day, 8).toInt(), fake.getAttenValue(weekday, QStringLiteral("vouchers")).toInt());
        QVERIFY(!fake.getAttenValue(0, QStringLiteral("wta")).isValid());
        // "fund" is accepted as a second name for "fond".
        QCOMPARE(fake.getAttenValue(0, QStringLiteral("fund")), fake.getAttenValue(0, QStringLiteral("fond")));
    }

    // The card under the report limits: the stored day rows give the days and their notes, the
    // recalculation its values of the same date, also when the table lacks some days.
    void cardMatchesRecalculatedDaysByDate()
    {
        const uint fourth = uint(midnight(month.addDays(3)));
        const uint fifth = uint(midnight(month.addDays(4)));
        // Removes the 1st to the 3rd, so the card's first stored row is the 4th. Matching by row
        // number instead of date would then pair it with the wrong recalculated day.
        QVERIFY(exec(db, "DELETE FROM atten WHERE uid = 1 AND `date` >= ? AND `date` < ?", {first, fourth}));
        QVERIFY(exec(db, "UPDATE atten SET note = 'piaty' WHERE uid = 1 AND `date` = ?", {fifth}));
        FakeAtten fake;
        AttenCard card(this);
        AttenCard::Person person;
        person.uid = 1;
        person.pid = 1;
        const GroupRecord group = DBHelper::loadGroup(1, false);
        const int stored = month.daysInMonth() - 3;
        // The month is passed as year * 100 + month, so March 2024 is 202403. No recalc() is
        // called in this test: the values read from fake below come from the recalculation that
        // load() runs.
        QCOMPARE(card.load(person, month.year() * 100 + month.month(), first, last, &fake, &group), stored);
        const QList<QVariantMap> days = card.dayLists.value(0);
        QCOMPARE(days.size(), stored);
        QCOMPARE(card.sumsList.size(), 1);
        // The row is looked up by date, so the test does not depend on where the recalculated days
        // start.
        int recalculatedFifth = -1;
        for (int row = 0; row < fake.getAttenCount(); ++row)
            if (fake.getAttenValue(row, QStringLiteral("date")).toUInt() == fifth)
                recalculatedFifth = row;
        QVERIFY(recalculatedFifth >= 0);
        // Card row 0 is the 4th and row 1 the 5th, which are neighbours in the recalculation as
        // well.
        QCOMPARE(days.at(0).value(QStringLiteral("day")), fake.getAttenValue(recalculatedFifth - 1, QStringLiteral("day")));
        QCOMPARE(days.at(1).value(QStringLiteral("day")), fake.getAttenValue(recalculatedFifth, QStringLiteral("day")));
        // The note was written to the stored row only, so it shows that notes come from the table
        // while the times below come from the recalculation.
        QCOMPARE(days.at(1).value(QStringLiteral("note")).toString(), QStringLiteral("piaty"));
        for (const char *key : {"entry", "leave", "work", "saldo"})
            QCOMPARE(days.at(1).value(QLatin1String(key)).toString(),
                     fake.getAttenTimeValue(recalculatedFifth, QLatin1String(key)));
    }
};

// Creates the application object and runs the slots. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFakeAtten)
#include "tst_fakeatten.moc"
