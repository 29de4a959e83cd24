// Day rows, intervals and sums as the day and month screens show them; checking days and the
// stored month record.
#include "attencard.h"
#include "attendancesqlmodel.h"
#include "attendatasqlmodel.h"
#include "attenrepository.h"
#include "attendancesummary.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "timehelpers.h"

#include <QBrush>
#include <QDateTime>
#include <QTimeZone>

using TestDb::exec;
using TestDb::scalar;

namespace {
// Local midnight as epoch seconds. The zone is the system's, so two neighbouring results can lie
// 23 or 25 hours apart; tests that need the next day go through addDays and this helper instead of
// adding 86400 by hand where a clock change is near.
qint64 midnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch();
}
} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase once at the start
// and init before each test. The tests work on person 1, who is inserted only once. Rows put into
// inters stay for the later tests, because init empties just the three atten tables.
class TestAttenModels : public QObject
{
    Q_OBJECT

    QSqlDatabase db;
    const QDate day = QDate(2024, 3, 11); // a Monday

    // Stores one day of person 1 and returns its id. The names in columns and the entries in
    // values must match in order and number; an empty columns needs empty values. Names such as
    // lock and leave must come already quoted in backticks. The id is read back by person and
    // date, so a test may add a date only once.
    qint64 addDay(const QDate &d, const QString &columns, const QVariantList &values)
    {
        QStringList marks;
        // Four marks for the fixed columns uid, date, dom and dow, plus one per extra value: two
        // values give six marks, the same number as the entries of all.
        for (int i = 0; i < values.size() + 4; ++i)
            marks << QStringLiteral("?");
        QVariantList all{1, midnight(d), d.day(), d.dayOfWeek()};
        all += values;
        // The two-argument form of arg fills both places in one pass, so text put in for the first
        // cannot be taken for a place marker.
        exec(db, QStringLiteral("INSERT INTO atten (uid, `date`, dom, dow%1) VALUES (%2)")
                     .arg(columns.isEmpty() ? QString() : QStringLiteral(", ") + columns, marks.join(QLatin1Char(','))),
             all);
        return scalar(db, "SELECT id FROM atten WHERE uid = 1 AND `date` = ?", {midnight(d)});
    }

private slots:
    // A failed check in here makes Qt Test skip the tests that follow, so none of them runs on a
    // half-built schema.
    void initTestCase()
    {
        TARVO_TEST_DATABASE(created, "attenmodels");
        db = created;
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, status) VALUES (1, 1, 1)"));
    }

    // The tests count and sum over whole tables, for example SUM(checked) without a person or
    // date, so rows left by an earlier test would change their results.
    void init()
    {
        QVERIFY(exec(db, "DELETE FROM atten"));
        QVERIFY(exec(db, "DELETE FROM atten_data"));
        QVERIFY(exec(db, "DELETE FROM atten_month"));
    }

    void setDayCheckedMarksOnlyOpenRows()
    {
        const qint64 open = addDay(day, "`lock`, checked", {0, 0});
        const qint64 locked = addDay(day.addDays(1), "`lock`, checked", {3, 0});
        const qint64 done = addDay(day.addDays(2), "`lock`, checked", {0, 1});
        AttenRepository repo(nullptr);
        // The blank after the second comma is intended: the id list is accepted with spaces
        // between the numbers.
        const QString ids = QStringLiteral("%1,%2, %3").arg(open).arg(locked).arg(done);
        // Without a month calculator the rows are still marked.
        QVERIFY(repo.setDayChecked(1, 202403, ids));
        // The sum of 2 is the open row, marked now, and the row that was checked before. The
        // locked row stays at 0 and does not make the call fail, because other rows in the list
        // qualified.
        QCOMPARE(scalar(db, "SELECT SUM(checked) FROM atten"), qint64(2));
        QCOMPARE(scalar(db, "SELECT checked FROM atten WHERE id = ?", {locked}), qint64(0));
        // With nothing but a locked row in the list, or with an empty list, the result is false.
        QVERIFY(!repo.setDayChecked(QString::number(locked)));
        QVERIFY(!repo.setDayChecked(QString()));
        // Rows already checked are no failure (a second mark from a list not yet reloaded); a
        // locked or missing row still is.
        QVERIFY(repo.setDayChecked(QStringLiteral("%1,%2").arg(open).arg(done)));
        QVERIFY(repo.setDayChecked(1, 202403, QString::number(done)));
        QVERIFY(!repo.setDayChecked(QStringLiteral("%1,%2").arg(locked).arg(done + 1000)));
        // Only numbers reach the statement.
        QVERIFY(!repo.setDayChecked(QStringLiteral("%1) OR (1=1").arg(locked)));
        QVERIFY(!repo.setDayChecked(QStringLiteral("%1,-2").arg(locked)));
        QCOMPARE(scalar(db, "SELECT checked FROM atten WHERE id = ?", {locked}), qint64(0));
    }

    void monthRecordLoads()
    {
        // Both outputs start with values the loader would not produce here. That shows the
        // difference in its handling: without a record it sets result to 0 but leaves the text in
        // acv as it was.
        int result = 7;
        QString acv = QStringLiteral("untouched");
        QVERIFY(AttenMonthLoader::load(1, 202403, &acv, &result).isEmpty());
        QCOMPARE(result, 0);
        QCOMPARE(acv, QStringLiteral("untouched"));
        QVERIFY(AttenMonthLoader::load(0, 202403, &acv, &result).isEmpty());

        QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, gid, days, fond, vouchers, saldo, totalSaldo, day6sum, "
                         "day7sum, ref_holidays, holidays, holidayFond, wtaMinus, acv) "
                         "VALUES (1, 202403, NULL, 7, 7200, 12.5, 100, -300, 3600, 1800, 2, 3, 57600, 900, '3.6.2.0')"));
        const AttendanceSums sums = AttenMonthLoader::load(1, 202403, &acv, &result);
        QCOMPARE(result, 1);
        QCOMPARE(acv, QStringLiteral("3.6.2.0"));
        // 7200 seconds over 7 days are 1028.57; the average is cut to 1028, not rounded. Vouchers
        // do get rounded: 12.5 becomes 13, and 12.4 further down becomes 12.
        QCOMPARE(sums.value("avgDayFund"), 1028);
        QCOMPARE(sums.value("vouchers"), 13);
        // The weekend sum is made of two columns, day6sum and day7sum: 3600 + 1800.
        QCOMPARE(sums.value("weekends"), 5400);
        // The key names do not follow the column names. "saldo" carries the column totalSaldo and
        // "realSaldo" the column saldo; below, "holidays" carries holidayFond, while the column
        // holidays appears as "holidaysCount".
        QCOMPARE(sums.value("saldo"), -300);
        QCOMPARE(sums.value("realSaldo"), 100);
        QCOMPARE(sums.value("holidaysInWeekRefCnt"), 2);
        QCOMPARE(sums.value("holidaysCount"), 3);
        QCOMPARE(sums.value("holidays"), 57600);
        QCOMPARE(sums.value("wta_m"), 900);
        QCOMPARE(sums.value("bonus"), 0);
        // With 0 days the average must come out as 0 instead of dividing by zero. The calls below
        // also show that both output pointers can be left out.
        QVERIFY(exec(db, "UPDATE atten_month SET vouchers = 12.4, days = 0"));
        QCOMPARE(AttenMonthLoader::load(1, 202403).value("vouchers"), 12);
        QCOMPARE(AttenMonthLoader::load(1, 202403).value("avgDayFund"), 0);
    }

    void dayRowTexts()
    {
        // 90000 seconds are 25 hours. As a time of day in leave they wrap to 01:00, as a duration
        // in total they stay 25:00, so the same number checks both ways of formatting.
        addDay(day, "entry, `leave`, total, work, fond, inters, readBegin, readEnd, wore",
               {28800, 90000, 90000, 86400, 28800, "D", 3600, 10800, 0});
        addDay(day.addDays(1), "entry, `leave`, total, shift, vouchers, inters, readBegin, readEnd",
               {0, 86400, 0, 0, 0, "", 0, 7200});
        // A standby that begins and ends at the same second has no length and must add no text
        // after the "L".
        addDay(day.addDays(2), "entry, inters, readBegin, readEnd", {28800, "L", 100, 100});
        AttendanceSqlModel model;
        model.uid = 1;
        model.dateFrom = int(midnight(day));
        model.dateTo = int(midnight(day.addDays(3)));
        // The period begins on the second day, so row 0 lies before it. The 0 given as its end
        // sets no limit here: rows 1 and 2 still count as employed.
        model.setWorePeriod(uint(midnight(day.addDays(1))), 0);
        QSignalSpy refreshed(&model, &AttendanceSqlModel::refreshed);
        model.refresh();
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(model.rowCount(), 3);
        const auto text = [&](int row, int col) { return model.data(model.index(row, col)).toString(); };
        // Before the employment: dashes and the note, times wrapped at midnight.
        QCOMPARE(text(0, AttendanceSqlModel::ColLeave), QStringLiteral("01:00"));
        QCOMPARE(text(0, AttendanceSqlModel::ColTotal), QStringLiteral("25:00"));
        QCOMPARE(text(0, AttendanceSqlModel::ColShift), QStringLiteral("-"));
        QCOMPARE(text(0, AttendanceSqlModel::ColVouchers), QStringLiteral("-"));
        QCOMPARE(text(0, AttendanceSqlModel::ColLunch), QStringLiteral("--:--"));
        // The replace call takes the standby part out, so the expected text is "D mimo pracovný
        // pomer". The row does have two hours of standby (3600 to 10800), but they are not shown
        // outside the employment.
        QCOMPARE(text(0, AttendanceSqlModel::ColInters), QStringLiteral("D [POH = 02:00] mimo pracovný pomer").replace(
                                                             QStringLiteral("D [POH = 02:00] "), QStringLiteral("D ")));
        // The day name is taken from the system locale here too, so the comparison does not depend
        // on the language of the machine.
        QCOMPARE(text(0, AttendanceSqlModel::ColDom), QStringLiteral("11. %1").arg(QLocale::system().toString(day, "ddd")));
        // Employed: empty cells, readiness without a leading blank; 86400 shows 24:00.
        QCOMPARE(text(1, AttendanceSqlModel::ColLeave), QStringLiteral("24:00"));
        QCOMPARE(text(1, AttendanceSqlModel::ColEntry), QStringLiteral("00:00"));
        QCOMPARE(text(1, AttendanceSqlModel::ColLunch), QString());
        QCOMPARE(text(1, AttendanceSqlModel::ColVouchers), QString());
        QCOMPARE(text(1, AttendanceSqlModel::ColInters), QStringLiteral("[POH = 02:00]"));
        QCOMPARE(text(2, AttendanceSqlModel::ColInters), QStringLiteral("L"));
        // Off the register inside the employment: dashes, the normal interruption text.
        model.setRegistryState(uint(midnight(day.addDays(2))), 0, QStringLiteral("materská"));
        // No refresh stands between the new state and these reads: data() takes it into account at
        // once. The reason given, "materská", does not get into the interruption cell.
        QCOMPARE(text(2, AttendanceSqlModel::ColLunch), QStringLiteral("--:--"));
        QCOMPARE(text(2, AttendanceSqlModel::ColInters), QStringLiteral("L"));
        // The sums read raw values by name.
        QCOMPARE(model.attenValue(0, QStringLiteral("leave")).toInt(), 90000);
        // The month sums read the day's midnight as "date".
        QCOMPARE(model.attenValue(1, QStringLiteral("date")).toLongLong(), midnight(day.addDays(1)));
        // A row past the end and an unknown name both give an invalid value, which a caller can
        // tell from a stored 0.
        QVERIFY(!model.attenValue(3, QStringLiteral("leave")).isValid());
        QVERIFY(!model.attenValue(0, QStringLiteral("nothing")).isValid());
    }

    // A standby over midnight is shown by calendar day, whichever way its end is stored (before
    // the begin, or with a day added): 20:00-06:00 gives 4:00 on its day and 6:00 on the next,
    // and a day with a standby of its own adds the part carried in. The day list, the card and
    // the cards printed for several people show the same.
    void standbyOverMidnightByCalendarDay()
    {
        // 72000 is 20:00 and 21600 is 06:00, an end smaller than its begin. The next row stores
        // the same night as 72000 to 108000, where 108000 is 30 hours after midnight.
        addDay(day, "readBegin, readEnd", {72000, 21600});
        addDay(day.addDays(1), "readBegin, readEnd", {72000, 108000});
        addDay(day.addDays(2), "inters", {"D"});
        addDay(day.addDays(3), "readBegin, readEnd, wore", {3600, 10800, 1800});
        // The second day has 4:00 of its own up to midnight and 6:00 carried in, together 10:00.
        // The third has only the carried part. On the fourth, 1800 seconds worn stand before the
        // two hours of standby, and nothing is carried in.
        const QStringList expected = {"[POH = 04:00]", "[POH = 10:00]", "D [POH = 06:00]", "[POH = 00:30 / 02:00]"};
        AttendanceSqlModel model;
        model.uid = 1;
        model.dateFrom = int(midnight(day));
        model.dateTo = int(midnight(day.addDays(4)));
        model.refresh();
        QCOMPARE(model.rowCount(), 4);
        QStringList shown;
        for (int r = 0; r < model.rowCount(); ++r)
            shown << model.data(model.index(r, AttendanceSqlModel::ColInters)).toString();
        QCOMPARE(shown, expected);

        AttenCard::Person person;
        person.uid = 1;
        const uint from = uint(midnight(day)), to = uint(midnight(day.addDays(4)));
        AttenCard card(nullptr);
        card.setDatabase(db);
        QVERIFY(card.load(person, 202403, from, to, nullptr) >= 0);
        AttenCard cards(nullptr);
        cards.setDatabase(db);
        QList<QList<QPair<QString, QString>>> inters;
        QVERIFY(cards.loadStored({person}, 202403, from, to, &inters));
        // load and loadStored fill their cards in different ways, yet both must print the list the
        // model showed. If a card had no person, value(0) would give an empty list and the
        // comparison would fail cleanly.
        for (const AttenCard *c : {&card, &cards}) {
            QStringList printed;
            for (const QVariantMap &d : c->dayLists.value(0))
                printed << d.value(QStringLiteral("inters")).toString();
            QCOMPARE(printed, expected);
        }
    }

    void dayRowColours()
    {
        // The colours depend on whether a day has passed, so the dates are counted from today:
        // rows 0 to 2 are three, two and one days ago, row 3 is the day after tomorrow.
        const QDate past = QDate::currentDate().addDays(-3);
        addDay(past, "ok, man, checked", {1, 1, 1});          // checked manual day
        addDay(past.addDays(1), "ok", {0});                   // past, not calculated
        // The null hid makes this a free day without a holiday.
        addDay(past.addDays(2), "ok, freeDay, hid", {1, 1, QVariant()});
        addDay(QDate::currentDate().addDays(2), "ok", {0});  // future
        AttendanceSqlModel model;
        model.uid = 1;
        model.dateFrom = int(midnight(past));
        model.dateTo = int(midnight(past.addDays(10)));
        model.refresh();
        const auto colour = [&](int row, int role) {
            return model.data(model.index(row, 2), role).value<QBrush>().color();
        };
        // The checked state decides the background although the day is also a manual one, and the
        // text colour is left to the view.
        QCOMPARE(colour(0, Qt::BackgroundRole), QColor("gray"));
        QVERIFY(!model.data(model.index(0, 2), Qt::ForegroundRole).isValid());
        QCOMPARE(colour(1, Qt::BackgroundRole), QColor("#954343"));
        QCOMPARE(colour(1, Qt::ForegroundRole), QColor(Qt::white));
        QCOMPARE(colour(2, Qt::BackgroundRole), QColor("#FFC"));
        // Rows 1 and 3 both have ok 0. Only the past one gets the warning background; the future
        // one has grey text and no background.
        QVERIFY(!model.data(model.index(3, 2), Qt::BackgroundRole).isValid());
        QCOMPARE(colour(3, Qt::ForegroundRole), QColor("#AAAAAA"));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setHighlightInter(QStringLiteral("L"));
        model.setHighlightInter(QStringLiteral("L"));
        QCOMPARE(reset.count(), 1);
    }

    void intervalsAndSums()
    {
        const qint64 m = midnight(day);
        // init leaves inters alone, so iid 40 may already be there; the update clause keeps the
        // insert from failing then.
        QVERIFY(exec(db, "INSERT INTO inters (iid, name, color, shortcut) VALUES (40, 'Lekár', '#ff0000', 'L') "
                         "ON DUPLICATE KEY UPDATE name = 'Lekár'"));
        // In the order of the bound times: 08:00 to 10:00, 10:00 to 11:00, one minute at 11:00,
        // and 23:00 of the day before to 01:00.
        QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, man, request) VALUES "
                         "(1, 1, ?, 7200, 0, NULL), (1, 40, ?, 3600, 1, NULL), (1, 1001, ?, 60, 0, NULL), "
                         "(1, 1, ?, 7200, 0, NULL)",
                     {m + 8 * 3600, m + 10 * 3600, m + 11 * 3600, m - 3600}));
        AttenDataSqlModel intervals;
        intervals.uid = 1;
        intervals.dateFrom = int(m);
        intervals.dateTo = int(m + 86400);
        intervals.refresh();
        // The interval from 23:00 reaches into the day.
        QCOMPARE(intervals.rowCount(), 4);
        QCOMPARE(intervals.data(intervals.index(0, AttenDataSqlModel::ColFromTime)).toString(), QStringLiteral("23:00"));
        QCOMPARE(intervals.data(intervals.index(0, AttenDataSqlModel::ColToTime)).toString(), QStringLiteral("01:00"));
        QCOMPARE(intervals.data(intervals.index(3, AttenDataSqlModel::ColInterrupt)).toString(),
                 QStringLiteral("zaokrúhlenie"));
        QCOMPARE(intervals.data(intervals.index(2, AttenDataSqlModel::ColDur)).toString(), QStringLiteral("01:00"));

        InterSumModel all(true);
        all.uid = 1;
        all.dateFrom = int(m);
        all.dateTo = int(m + 86400);
        all.refresh();
        QCOMPARE(all.rowCount(), 3);
        // Type 1 adds 7200 only once. The night interval began before dateFrom, so the sums leave
        // it out, although the interval list above shows it.
        QCOMPARE(all.total, uint(7200 + 3600 + 60));
        InterSumModel month(false);
        month.uid = 1;
        month.dateFrom = int(m);
        month.dateTo = int(m + 86400);
        month.refresh();
        // Built with false, the model drops from three rows to two, and to one when the pseudo
        // types are hidden. The row that stays is type 40 with its hour.
        QCOMPARE(month.rowCount(), 2);
        QCOMPARE(month.data(month.index(1, 4)).toString(), QStringLiteral("~"));
        month.setHidePseudoInters(true);
        month.refresh();
        QCOMPARE(month.rowCount(), 1);
        QCOMPARE(month.data(month.index(0, 1)).toString(), QStringLiteral("01:00"));
    }

    // The month screen's sums take the Saturday and Sunday hours the calculation stored by
    // calendar day (a night from Saturday into Sunday); a day without them counts its work.
    void weekendSumsTakeStoredCalendarDayHours()
    {
        const QDate saturday(2024, 3, 16);
        const QDate sunday = saturday.addDays(1);
        // The night has 27000 seconds of work, all stored on Saturday: 7200 before midnight and
        // 19800 after it. The weekend sums must follow premiumWork, while the sum of work further
        // down still takes the 27000 from the day that holds them.
        addDay(saturday, "work, flags, premiumWork", {27000, 0, 7200});
        addDay(sunday, "work, flags, premiumWork", {0, 0, 19800});
        // Here premiumWork stays null, which is not the same as 0, so the 3600 seconds of work
        // count for this Sunday.
        addDay(sunday.addDays(7), "work, flags", {3600, 0});
        AttendanceSqlModel rows;
        rows.setDatabase(db);
        rows.uid = 1;
        rows.dateFrom = int(midnight(QDate(2024, 3, 1)));
        rows.dateTo = int(midnight(QDate(2024, 4, 1)));
        rows.refresh();
        QCOMPARE(rows.rowCount(), 3);
        AttendanceSummary summary(&rows);
        // 0x60 has bits 5 and 6 set, and the sums appear under the keys for days 6 and 7. The
        // summary reads the rows through its pointer, so they must be refreshed before
        // calculateSums and must outlive it.
        summary.setFreeDaysInWeek(0x60, true);
        summary.calculateSums();
        QCOMPARE(summary.sums.value("freeDay_6"), 7200);
        QCOMPARE(summary.sums.value("freeDay_7"), 19800 + 3600);
        QCOMPARE(summary.sums.value("weekends"), 7200 + 19800 + 3600);
        QCOMPARE(summary.sums.value("work"), 27000 + 3600);
    }

    void autumnClockChangeEnd()
    {
        if (QTimeZone::systemTimeZoneId() != "Europe/Bratislava")
            QSKIP("needs Europe/Bratislava");
        // 2024-10-27 03:00 summer time is 02:00 winter time: an interval ending then shows 03:00.
        const qint64 change = QDateTime(QDate(2024, 10, 27), QTime(1, 0), Qt::UTC).toSecsSinceEpoch();
        // The correction applies to the moment of the change alone; ten minutes later it is 0
        // again.
        QCOMPARE(AttenDataSqlModel::fallBackCorrection(uint(change)), 3600u);
        QCOMPARE(AttenDataSqlModel::fallBackCorrection(uint(change + 600)), 0u);
        // The interval begins an hour before the change, at 02:00 summer time, and ends exactly on
        // it. Its end would read 02:00 again; with the 3600 seconds added it reads 03:00.
        QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration) VALUES (1, 1, ?, 3600)", {change - 3600}));
        AttenDataSqlModel intervals;
        intervals.uid = 1;
        intervals.dateFrom = int(midnight(QDate(2024, 10, 27)));
        intervals.dateTo = int(midnight(QDate(2024, 10, 28)));
        intervals.refresh();
        QCOMPARE(intervals.data(intervals.index(0, AttenDataSqlModel::ColToTime)).toString(), QStringLiteral("03:00"));
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_MAIN(TestAttenModels)
#include "tst_attenmodels.moc"
