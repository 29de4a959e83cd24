// Month sums over a small table of day rows: each case gives rows and settings and the keys it
// checks.
#include "attendancesummary.h"
#include "iattendancesummarymodel.h"
#include "timehelpers.h"

#include <QtTest>

namespace {

using Row = QVariantMap;

// Serves rows straight from memory. A key that a row lacks comes back as an invalid QVariant,
// which converts to 0 or false, so a case only has to set the fields it is about.
class RowsModel : public IAttendanceSummaryModel
{
public:
    QList<Row> rows;
    int attenCount() const override { return int(rows.size()); }
    QVariant attenValue(int row, const QString &f) const override
    {
        return row >= 0 && row < rows.size() ? rows.at(row).value(f) : QVariant();
    }
};

// A working day: fund 8 h, the given work, saldo and day of week.
Row day(int dow, int work, int saldo, qint64 date = 0)
{
    // Lunch and vouchers are fixed, so their sums just count these days: two of them give 3600 and
    // 2.
    return Row{{"fond", 28800}, {"work", work}, {"dow", dow}, {"saldo", saldo}, {"total", work},
               {"date", date}, {"lunch", 1800}, {"vouchers", 1}};
}

Row freeDay(int dow, int work = 0, int saldo = 0)
{
    return Row{{"fond", 0}, {"work", work}, {"dow", dow}, {"freeDay", true}, {"total", work}, {"saldo", saldo}};
}

// The row is taken by value and an existing key is overwritten, so calls can be nested and can
// also replace a default such as fond.
Row with(Row r, const QString &key, const QVariant &value)
{
    r.insert(key, value);
    return r;
}

// Expected value of a key that must not exist.
constexpr int absent = -999999;

// Cases fill this by position, so the member order matters: {false, false, 0, 0, true} sets only
// allHolidayWork.
struct Settings {
    bool inWeek = false;
    bool inWeekend = false;
    // Seconds per day; 0 means that there is no reference fund.
    uint refFund = 0;
    uchar mode = 0;
    bool allHolidayWork = false;
};

} // namespace

// Needed to carry the type in a test data column; the macro has to stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(QList<Row>)
Q_DECLARE_METATYPE(Settings)

class TestAttendanceSummary : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with sums() by the _data suffix and runs sums() once per row. Column
    // names and types must match the QFETCH lines there.
    void sums_data()
    {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QVariantMap>("expected");

        // Ten days of distance keep both dates on their side of today even if midnight or a clock
        // change falls into the run.
        const qint64 past = currentDayStart() - 10 * 86400;
        const qint64 future = currentDayStart() + 10 * 86400;
        // A minDayFund of -1 means that no day was counted; a counted free day gives 0, as in the
        // next case.
        QTest::newRow("no rows") << QList<Row>{} << Settings{}
                                 << QVariantMap{{"monthFund", 0}, {"minDayFund", -1}, {"saldo", 0}, {"curSaldo", 0},
                                                {"weekFund", 0}};
        // Work is 30600 + 27000 + 3600 = 61200, while workdays leaves out the Sunday. Row saldos
        // are running values, not parts of a sum: the worked Sunday comes last with 0, so the
        // result is 0 and not 1800.
        QTest::newRow("week with weekend")
            << QList<Row>{day(1, 30600, 1800, past), day(2, 27000, 0, past), freeDay(6), freeDay(7, 3600, 0)}
            << Settings{}
            << QVariantMap{{"monthFund", 57600}, {"work", 61200}, {"workdays", 57600}, {"workdaysCount", 2},
                           {"avgDayFund", 28800}, {"weekFund", 5 * 28800}, {"minDayFund", 0}, {"maxDayFund", 28800},
                           {"weekends", 3600}, {"freeDay_7", 3600}, {"freeDay_6", 0}, {"freeDay_1", absent},
                           {"lunchBreakSum", 3600},
                           {"vouchers", 2}, {"saldo", 0}, {"curSaldo", 0}, {"refWeekFund", 0}};
        // Either bit in "ok" is enough to drop a row, and minDayFund stays at -1 as if there were
        // no rows.
        QTest::newRow("excluded row changes nothing")
            << QList<Row>{with(day(1, 99999, 5000), "ok", 0x20), with(day(2, 1, 7), "ok", 0x40)} << Settings{}
            << QVariantMap{{"monthFund", 0}, {"minDayFund", -1}, {"work", 0}, {"saldo", 0}};
        QTest::newRow("current saldo stops before today")
            << QList<Row>{day(1, 30600, 1800, past), day(2, 30600, 3600, future)} << Settings{}
            << QVariantMap{{"saldo", 3600}, {"curSaldo", 1800}};
        QTest::newRow("free day without record keeps the saldo")
            << QList<Row>{day(5, 30600, 1800, past), freeDay(6, 0, 999)} << Settings{}
            << QVariantMap{{"saldo", 1800}, {"curSaldo", 1800}};
        // The row has no freeDay key, only the flag. Despite the in-week setting the fund stays at
        // 28800, the Thursday alone. The row's own fund is 0, so the 28800 under holidays does not
        // come from it.
        QTest::newRow("flag marks free, never a holiday to credit")
            << QList<Row>{with(with(with(day(3, 0, 0), "fond", 0), "flags", 1), "hid", 4), day(4, 28800, 0)}
            << Settings{true, false}
            << QVariantMap{{"workdaysCount", 1}, {"holidaysCount", 1}, {"monthFund", 28800}, {"holidays", 28800},
                           {"holidaysRefCount", 1}, {"holidaysInWeekRefCnt", 1}};
        // Worked on, the holiday is in the fund but no holiday not worked.
        QTest::newRow("weekday holiday credited into the fund")
            << QList<Row>{with(freeDay(3, 3600), "hid", 4), day(4, 28800, 0)} << Settings{true, false}
            << QVariantMap{{"monthFund", 57600}, {"holidays", 0}, {"holidaysWorked", 3600},
                           {"avgDayFund", 28800}, {"saldo", 0}};
        QTest::newRow("Saturday holiday without the weekend setting")
            << QList<Row>{with(freeDay(6, 3600), "hid", 4)} << Settings{}
            << QVariantMap{{"holidaysWorked", 0}, {"holidaysCount", 1}, {"holidays", 0}};
        // Same row as in the case before; only the last setting differs, and it brings the 3600
        // in.
        QTest::newRow("Saturday holiday, all holiday work")
            << QList<Row>{with(freeDay(6, 3600), "hid", 4)} << Settings{false, false, 0, 0, true}
            << QVariantMap{{"holidaysWorked", 3600}, {"holidaysCount", 1}};
        // The plan saldo is 57600 - 54000 = 3600. It is added to the last row saldo: 900 + 3600 =
        // 4500.
        QTest::newRow("reference fund, mode 0")
            << QList<Row>{day(1, 28800, 600), day(2, 28800, 900)} << Settings{false, false, 27000, 0}
            << QVariantMap{{"refMonthFund", 54000}, {"plan_saldo", 3600}, {"saldo", 4500}, {"workdaysRefCount", 2},
                           {"refWeekFund", 5 * 27000}};
        // 60000 - 57600 = 2400; the row saldos are 0, so the result cannot come from them.
        QTest::newRow("mode 1: work minus fund")
            << QList<Row>{day(1, 30000, 0), day(2, 30000, 0)} << Settings{false, false, 0, 1}
            << QVariantMap{{"saldo", 2400}};
        QTest::newRow("mode 2 without reference fund is mode 1")
            << QList<Row>{day(1, 30000, 0), day(2, 30000, 0)} << Settings{false, false, 0, 2}
            << QVariantMap{{"saldo", 2400}, {"plan_saldo", 0}, {"refMonthFund", 0}};
        // The reference fund replaces the day funds: 60000 - 2 * 27000 = 6000.
        QTest::newRow("mode 2 with reference fund")
            << QList<Row>{day(1, 30000, 0), day(2, 30000, 0)} << Settings{false, false, 27000, 2}
            << QVariantMap{{"saldo", 6000}};
        // The plan saldo is not added here, although a reference fund is set.
        QTest::newRow("mode 3: last saldo")
            << QList<Row>{day(1, 30000, 100), day(2, 30000, 200)} << Settings{false, false, 27000, 3}
            << QVariantMap{{"saldo", 200}};
        // wta_m holds the minus part as a positive number; the middle row has no wta and adds
        // nothing.
        QTest::newRow("working-time account")
            << QList<Row>{with(day(1, 0, 0), "wta", -3600), day(2, 0, 0), with(day(3, 0, 0), "wta", 1800)}
            << Settings{} << QVariantMap{{"wta", -1800}, {"wta_p", 1800}, {"wta_m", 3600}};
        QTest::newRow("readiness and paid saldo")
            << QList<Row>{with(with(with(day(1, 0, 0), "readBegin", 3600), "readEnd", 7200), "saldo_p", 600)}
            << Settings{} << QVariantMap{{"readiness", 3600}, {"saldo_p", 600}};
        // Standby from 22:00 past midnight ends after the day's own length; the month list gives
        // such an end a day added.
        const auto night = [](const QDate &date, int end) {
            return with(with(day(1, 0, 0, date.startOfDay().toSecsSinceEpoch()), "readBegin", 79200), "readEnd", end);
        };
        // Both forms of the end give the same length: 21600 + 86400 - 79200 = 28800.
        QTest::newRow("standby past midnight")
            << QList<Row>{night(QDate(2024, 3, 12), 21600), night(QDate(2024, 3, 13), 21600 + 86400)} << Settings{}
            << QVariantMap{{"readiness", 2 * 28800}};
        // The day has 23 hours, so 21600 + 82800 - 79200 = 25200, in both forms. This relies on a
        // local time zone that changes its clocks on this date.
        QTest::newRow("standby into summer time")
            << QList<Row>{night(QDate(2024, 3, 31), 21600), night(QDate(2024, 3, 31), 21600 + 86400)} << Settings{}
            << QVariantMap{{"readiness", 2 * 25200}};
        // With 25 hours in the day: 21600 + 90000 - 79200 = 32400.
        QTest::newRow("standby into winter time")
            << QList<Row>{night(QDate(2024, 10, 27), 21600)} << Settings{} << QVariantMap{{"readiness", 32400}};
    }

    void sums()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(Settings, settings);
        QFETCH(QVariantMap, expected);
        RowsModel model;
        model.rows = rows;
        AttendanceSummary summary(&model);
        summary.holidayInWeekIntoFund = settings.inWeek;
        summary.holidayInWeekendIntoFund = settings.inWeekend;
        summary.refFund = settings.refFund;
        summary.setSaldoMode(settings.mode);
        summary.setAllHolidayWork(settings.allHolidayWork);
        // Runs after all settings are in place, since the sums depend on them.
        summary.calculateSums();
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
            if (it.value().toInt() == absent) {
                QVERIFY2(!summary.sums.contains(it.key()), qPrintable(it.key()));
                continue;
            }
            // Checked before the value, as a lookup alone could not tell a missing key from a
            // stored 0.
            QVERIFY2(summary.sums.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(summary.sums.value(it.key()), it.value().toInt());
        }
        // Indexed access follows the keys; other indexes give 0.
        QCOMPARE(summary.sumValue(0), summary.sums.value(QStringLiteral("monthFund")));
        QCOMPARE(summary.sumValue(21), summary.sums.value(QStringLiteral("curSaldo")));
        // Pins the position of the key; in the working-time account case both sides are 3600.
        QCOMPARE(summary.sumValue(28), summary.sums.value(QStringLiteral("wta_m")));
        QCOMPARE(summary.sumValue(29), 0);
    }

    void settingsSurviveRuns()
    {
        RowsModel model;
        AttendanceSummary summary(&model);
        // Bit dow - 1 marks a free day: 0x40 is Sunday, 0x60 Saturday and Sunday. The second
        // argument selects the reference mask, which must not overwrite the group's.
        summary.setFreeDaysInWeek(0x40, false);
        summary.setFreeDaysInWeek(0x60, true);
        QCOMPARE(summary.freeDaysInWeek(false), uchar(0x40));
        model.rows = {day(6, 28800, 0)};
        summary.calculateSums();
        // Saturday is a working day of the group but a free reference day.
        QCOMPARE(summary.sums.value(QStringLiteral("weekends")), 28800);
        QCOMPARE(summary.sums.value(QStringLiteral("workdaysRefCount")), 0);
        // A second run on the same object must start from zero instead of adding to the 28800, yet
        // keep the masks.
        model.rows.clear();
        summary.calculateSums();
        QCOMPARE(summary.sums.value(QStringLiteral("weekends")), 0);
        QCOMPARE(summary.freeDaysInWeek(false), uchar(0x40));
    }
};

QTEST_GUILESS_MAIN(TestAttendanceSummary)
#include "tst_attendancesummary.moc"
