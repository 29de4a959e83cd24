/*
 * Checks the conversions between epoch seconds, local calendar days, wall-clock times and their
 * texts, and the placing of reader records whose clock gives no offset. Most expected moments are
 * built by QDateTime in the zone of the process, so they hold with and without daylight saving;
 * checks that need a clock change are skipped or left early where there is none. Records in the
 * repeated hour are placed by the moment of reading and by the record before them. Second
 * precision and the default locale belong to the whole process, so the slots that change them set
 * them back. Only the last slot uses a database.
 */
#include "localclock.h"
#include "localtimecache.h"
#include "processglobals.h"
#include "testdatabase.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QtTest>

// Runs under a zone with daylight-saving changes and under UTC.
class TestTimeHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void durationText_data();
    void durationText();
    void secondPrecisionSwitch();
    void programLocale_data();
    void programLocale();
    void parseDuration_data();
    void parseDuration();
    void dayBoundaries();
    void daylightSavingDays();
    void cachedConversionsAgree();
    void wallClockTimes_data();
    void wallClockTimes();
    void localClockRecords_data();
    void localClockRecords();
    void localClockSeries();
    void monthNumbers();
    void roundingAndNames();
    void firstAttendanceDay();
};

// The cached conversions give what the zone gives, across both clock changes of a year and
// before 1970.
void TestTimeHelpers::cachedConversionsAgree()
{
    // Three days from each start cover the spring change, the autumn change and, in UTC, the step
    // from negative seconds through zero.
    const QList<QDate> days{QDate(2024, 3, 30), QDate(2024, 10, 26), QDate(1969, 12, 31)};
    for (const QDate &first : days) {
        const qint64 from = QDateTime(first, QTime(0, 0)).toSecsSinceEpoch();
        // Seven minutes do not divide an hour, so the samples fall on different minutes from one
        // hour to the next, while each start needs only 618 of them.
        for (qint64 t = from; t < from + 3 * 86400; t += 420) {
            const QDateTime direct = QDateTime::fromSecsSinceEpoch(t);
            QCOMPARE(cachedLocalDate(t), direct.date());
            QCOMPARE(cachedUtcOffset(t), direct.offsetFromUtc());
            // Compared as seconds, because in the repeated autumn hour two moments an hour apart
            // show the same date and time.
            QCOMPARE(cachedLocalDateTime(t).toSecsSinceEpoch(), t);
            QCOMPARE(cachedLocalDateTime(t).time(), direct.time());
            QCOMPARE(cachedLocalMidnight(direct.date()), QDateTime(direct.date(), QTime(0, 0)).toSecsSinceEpoch());
        }
    }
}

// Form 1 gives hours, 2 adds minutes, and 3 or another number such as 7 adds seconds. Units that
// are not shown are cut off, not rounded: 3599 seconds are 00:59. Hours alone lose the sign, so
// -5400 becomes 01.
void TestTimeHelpers::durationText_data()
{
    QTest::addColumn<qint64>("secs");
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << 2 << false << "00:00";
    QTest::newRow("minute short") << qint64(3599) << 2 << false << "00:59";
    QTest::newRow("negative") << qint64(-90) << 2 << false << "-00:01";
    QTest::newRow("hours only no sign") << qint64(-5400) << 1 << false << "01";
    QTest::newRow("seconds") << qint64(90061) << 3 << false << "25:01:01";
    // 90061 seconds are 25:01:01, and wrapping takes a day off. Exactly 86400 stays 24:00, and
    // negative values keep their full hours.
    QTest::newRow("wrapped") << qint64(90061) << 3 << true << "01:01:01";
    QTest::newRow("day not wrapped") << qint64(86400) << 2 << true << "24:00";
    QTest::newRow("negative never wraps") << qint64(-90061) << 3 << true << "-25:01:01";
    QTest::newRow("three-digit hours") << qint64(450000) << 2 << false << "125:00";
    QTest::newRow("other form") << qint64(61) << 7 << false << "00:01:01";
    // 5000000000 seconds are 1388888 hours and 3200 seconds, which is 53 full minutes. A 32-bit
    // value could not hold the input.
    QTest::newRow("beyond 32 bits") << qint64(5000000000LL) << 2 << false << "1388888:53";
}

void TestTimeHelpers::durationText()
{
    QFETCH(qint64, secs);
    QFETCH(int, form);
    QFETCH(bool, wrap);
    QFETCH(QString, text);
    QCOMPARE(secsToTimeString(secs, form, wrap), text);
}

// Day names and dates follow the program's language (the default locale the window sets).
void TestTimeHelpers::programLocale_data()
{
    // 5 March is used because day and month can be confused: the American row keeps the day first
    // in the program's own date, while the printed stamp follows the locale and puts the month
    // first. The printed time has the same 24-hour form in all four rows.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("monday");
    QTest::addColumn<QString>("sundayShort");
    // A print's stamp: the locale's short date.
    QTest::addColumn<QString>("printed");
    QTest::newRow("sk") << QLocale(QLocale::Slovak, QLocale::Slovakia) << "05.03.2024" << "Pondelok" << "NE"
                        << "5. 3. 2024 07:08:09";
    QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "05/03/2024" << "Monday" << "SU"
                        << "05/03/2024 07:08:09";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "05/03/2024" << "Monday" << "SU"
                           << "3/5/24 07:08:09";
    QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << "05.03.2024" << "Montag" << "SO"
                        << "05.03.24 07:08:09";
}

void TestTimeHelpers::programLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, date);
    QFETCH(QString, monday);
    QFETCH(QString, sundayShort);
    QFETCH(QString, printed);
    // A default-constructed QLocale is a copy of the current default, kept to be put back at the
    // end. roundingAndNames expects Slovak day names without setting a locale, so a German default
    // left behind would break it.
    const QLocale before;
    QLocale::setDefault(locale);
    const quint32 t = quint32(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)).toSecsSinceEpoch());
    QCOMPARE(tsToDateString(t), date);
    // dateFormat() has to be a pattern that QDate::toString accepts, and it must give the same
    // text as tsToDateString.
    QCOMPARE(QDate(2024, 3, 5).toString(dateFormat()), date);
    QCOMPARE(dayOfWeekName(1, false), monday);
    QCOMPARE(dayOfWeekName(7, true), sundayShort);
    QCOMPARE(printedStamp(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))), printed);
    QLocale::setDefault(before);
}

// With the switch off, seconds are cut: 3725 is 01:02 and not 01:02:05. The wrapped form also
// takes off a full day, so 90000 seconds, 25 hours, show as 01:00.
void TestTimeHelpers::secondPrecisionSwitch()
{
    const quint32 t = quint32(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)).toSecsSinceEpoch());
    Tarvo::setSecondPrecision(false);
    QCOMPARE(secsToString(3725), QStringLiteral("01:02"));
    QCOMPARE(secsToStringWrapped(90000), QStringLiteral("01:00"));
    QCOMPARE(showSeconds(), 0);
    // Only the end is compared, since the date in front depends on the locale.
    QVERIFY(tsToDateTimeString(t).endsWith(QStringLiteral(" 07:08")));
    Tarvo::setSecondPrecision(true);
    QCOMPARE(secsToString(3725), QStringLiteral("01:02:05"));
    QCOMPARE(int(secondsEnabled()), 1);
    QCOMPARE(tsToDateTimeString(t), tsToDateString(t) + QStringLiteral(" 07:08:09"));
    Tarvo::setSecondPrecision(false);
}

// The sign belongs to the whole text, not to the hours: in "-0:30" the hours are zero and cannot
// carry it. A part that is no number counts as zero, and a text without a colon gives zero.
void TestTimeHelpers::parseDuration_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("secs");
    QTest::newRow("spaces") << " 8:30 " << 30600;
    QTest::newRow("negative") << "-1:30" << -5400;
    QTest::newRow("negative zero hours") << "-0:30" << -1800;
    QTest::newRow("seconds") << "1:30:15" << 5415;
    // A third part counts as seconds only when it is the last: here just 1 hour and 2 minutes
    // remain, 3720 seconds.
    QTest::newRow("four parts drop seconds") << "1:2:3:4" << 3720;
    QTest::newRow("one part") << "12" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("not a number") << "x:30" << 1800;
    // The text comes from secsToTimeString, -125:01:01, so the row ties the parser to the
    // formatter, with a sign and three-digit hours.
    QTest::newRow("round trip") << secsToTimeString(-450061, 3, false) << -450061;
}

void TestTimeHelpers::parseDuration()
{
    QFETCH(QString, text);
    QFETCH(int, secs);
    QCOMPARE(timeStringToSecs(text), secs);
}

// Local time in the zone of the process, so an expected value moves with the zone under which the
// test runs.
static qint64 at(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min)).toSecsSinceEpoch();
}

void TestTimeHelpers::dayBoundaries()
{
    const quint32 t = quint32(at(2024, 2, 14, 13, 45));
    QCOMPARE(qint64(tsDayStart(t)), at(2024, 2, 14));
    QCOMPARE(tsNextDayStart(t), at(2024, 2, 15));
    QCOMPARE(qint64(tsMonthStart(t)), at(2024, 2, 1));
    // The result is the midnight that begins the last day of the month, not the month's final
    // second.
    QCOMPARE(qint64(tsMonthLastDay(t)), at(2024, 2, 29));
    QCOMPARE(qint64(tsMonthLastDay(quint32(at(2023, 2, 1)))), at(2023, 2, 28));
    QCOMPARE(qint64(tsMonthLastDay(quint32(at(2024, 12, 31, 23, 59)))), at(2024, 12, 31));
    QCOMPARE(tsPrevDayStart(at(2024, 3, 1, 0, 30)), at(2024, 2, 29));
    QCOMPARE(tsTimeOfDay(t), 13u * 3600 + 45 * 60);
    QCOMPARE(currentDayStart(), at(QDate::currentDate().year(), QDate::currentDate().month(),
                                   QDate::currentDate().day()));
}

void TestTimeHelpers::daylightSavingDays()
{
    // 2024-03-31 has 23 hours and 2024-10-27 has 25 in the zone with daylight saving.
    const bool dst = QDateTime(QDate(2024, 7, 1), QTime(12, 0)).offsetFromUtc()
        != QDateTime(QDate(2024, 1, 1), QTime(12, 0)).offsetFromUtc();
    // Days are stepped by the calendar, not by 86400 seconds. From the midnight of 27 October,
    // 86400 seconds would reach only 23:00 of the same day, and from that of 31 March already
    // 01:00 of the next.
    const qint64 spring = at(2024, 3, 31), autumn = at(2024, 10, 27);
    QCOMPARE(tsNextDayStart(spring) - spring, dst ? 82800 : 86400);
    QCOMPARE(tsNextDayStart(autumn) - autumn, dst ? 90000 : 86400);
    QCOMPARE(tsPrevDayStart(at(2024, 4, 1)), spring);
    QCOMPARE(tsPrevDayStart(at(2024, 10, 28)), autumn);
    // The last second of the 25-hour day still belongs to it.
    QCOMPARE(qint64(tsDayStart(quint32(tsNextDayStart(autumn) - 1))), autumn);
    // Clock time and distance to midnight differ after the change.
    const quint32 afternoon = quint32(at(2024, 3, 31, 15));
    // At 15:00 on the spring day only 14 hours have passed since midnight. Code that needs the
    // clock reading must therefore use tsTimeOfDay and not subtract the day's start.
    QCOMPARE(tsTimeOfDay(afternoon), 15u * 3600);
    QCOMPARE(afternoon - tsDayStart(afternoon), dst ? 14u * 3600 : 15u * 3600);
    QCOMPARE(qint64(tsMonthLastDay(quint32(spring))), spring);
    if (!dst)
        return;
    // The skipped and the repeated hour.
    bool skipped = false;
    // 02:30 does not exist on this day. It is moved on by the missing hour to 03:30, and the flag
    // reports it.
    const qint64 gap = tsFromWallClock(spring, 2 * 3600 + 1800, false, &skipped);
    QVERIFY(skipped);
    QCOMPARE(QDateTime::fromSecsSinceEpoch(gap).toString("hh:mm"), QStringLiteral("03:30"));
    // Without the third argument the first 02:30 is meant; with true it is the second, an hour
    // later.
    const qint64 first = tsFromWallClock(autumn, 2 * 3600 + 1800);
    QCOMPARE(tsFromWallClock(autumn, 2 * 3600 + 1800, true) - first, qint64(3600));
    // isDoubledHour is true in the first pass only: the same clock reading 3600 seconds later
    // gives false.
    QVERIFY(isDoubledHour(first));
    QVERIFY(!isDoubledHour(first + 3600));
    QVERIFY(!isDoubledHour(at(2024, 10, 27, 12)));
}

// A typed time of day is the wall clock of that day, on 23- and 25-hour days too.
void TestTimeHelpers::wallClockTimes_data()
{
    // The rows hold in UTC too, so none of them types a time that the spring change skips.
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("typed");
    QTest::addColumn<bool>("second");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("skipped");
    QTest::newRow("ordinary") << QDate(2024, 3, 11) << 8 * 3600 << false << "2024-03-11 08:00" << false;
    QTest::newRow("spring, before") << QDate(2024, 3, 31) << 3600 << false << "2024-03-31 01:00" << false;
    // Adding 15 hours to midnight would show 16:00 here and 14:00 on the autumn day.
    QTest::newRow("spring, after") << QDate(2024, 3, 31) << 15 * 3600 << false << "2024-03-31 15:00" << false;
    QTest::newRow("autumn, after") << QDate(2024, 10, 27) << 15 * 3600 << false << "2024-10-27 15:00" << false;
    // 25 hours mean 01:00 of the next day. Added as seconds to the midnight of this 25-hour day
    // they would reach only 00:00.
    QTest::newRow("next day") << QDate(2024, 10, 27) << 25 * 3600 << false << "2024-10-28 01:00" << false;
    // The shown text is the same for both passes. The hour between them is checked in
    // daylightSavingDays.
    QTest::newRow("autumn, repeated hour, second") << QDate(2024, 10, 27) << 2 * 3600 + 1800 << true
                                                   << "2024-10-27 02:30" << false;
}

void TestTimeHelpers::wallClockTimes()
{
    QFETCH(QDate, day);
    QFETCH(int, typed);
    QFETCH(bool, second);
    QFETCH(QString, shown);
    QFETCH(bool, skipped);
    // Starts as true, so the comparison fails if the function leaves the flag untouched.
    bool gap = true;
    const qint64 t = tsFromWallClock(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch(), typed, second, &gap);
    QCOMPARE(QDateTime::fromSecsSinceEpoch(t).toString("yyyy-MM-dd hh:mm"), shown);
    QCOMPARE(gap, skipped);
}

namespace {
// Noon in July and noon in January have the same offset in a zone without daylight saving.
bool zoneChangesClock()
{
    return QDateTime(QDate(2027, 7, 1), QTime(12, 0)).offsetFromUtc()
        != QDateTime(QDate(2027, 1, 1), QTime(12, 0)).offsetFromUtc();
}
// A moment of 31 October 2027 (or of another day) in UTC: summer time ends at 01:00 UTC.
qint64 utc(int h, int m, int day = 31, int month = 10)
{
    // The third argument is the day, not seconds: utc(23, 59, 30) is 23:59 on 30 October.
    return QDateTime(QDate(2027, month, day), QTime(h, m), Qt::UTC).toSecsSinceEpoch();
}
} // namespace

// A record of a clock without an offset, read at a moment, after a record before it.
void TestTimeHelpers::localClockRecords_data()
{
    // The expected moments are those of a zone one hour ahead of UTC in winter and two in summer.
    // On 31 October the clock shows 02:00 to 03:00 twice, from 00:00 to 01:00 UTC and from 01:00
    // to 02:00 UTC.
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<qint64>("readAt");
    QTest::addColumn<qint64>("before");
    QTest::addColumn<qint64>("moment");
    QTest::addColumn<bool>("skipped");
    const QDate autumn(2027, 10, 31);
    // The smallest value stands for no record before, as it excludes no moment.
    const qint64 none = std::numeric_limits<qint64>::min();
    QTest::newRow("before the repeated hour") << autumn << QTime(1, 59) << utc(3, 0) << none << utc(23, 59, 30) << false;
    QTest::newRow("after it") << autumn << QTime(3, 0) << utc(3, 0) << none << utc(2, 0) << false;
    // The second 02:30, at 01:30 UTC, is still ahead of the read at 00:40, so only the first
    // remains.
    QTest::newRow("read in its first pass") << autumn << QTime(2, 30) << utc(0, 40) << none << utc(0, 30) << false;
    // Both passes of 02:30 lie before the read, and the later one is taken.
    QTest::newRow("read in its second pass") << autumn << QTime(2, 30) << utc(1, 31) << none << utc(1, 30) << false;
    QTest::newRow("second pass, not yet there") << autumn << QTime(2, 50) << utc(1, 20) << none << utc(0, 50) << false;
    QTest::newRow("read later, record before in the second pass") << autumn << QTime(2, 30) << utc(3, 0) << utc(1, 5)
                                                                  << utc(1, 30) << false;
    // The first 02:30 is 00:30 UTC, before the previous record at 00:45, so the second is taken.
    QTest::newRow("read later, record before after the first pass's 02:30")
        << autumn << QTime(2, 30) << utc(3, 0) << utc(0, 45) << utc(1, 30) << false;
    QTest::newRow("the next record bounds it to the first pass") << autumn << QTime(2, 30) << utc(0, 50) << utc(0, 10)
                                                                << utc(0, 30) << false;
    // Nothing is recorded in the future: a clock a little fast is clamped to the read, one that
    // did not follow the change (an hour ahead) is read back by it.
    QTest::newRow("ahead of every bound (a fast clock)") << autumn << QTime(2, 30) << utc(0, 20) << none << utc(0, 20)
                                                        << false;
    // 03:10 is 02:10 UTC, five minutes after the read, and becomes the read itself.
    QTest::newRow("a little fast after the hour") << autumn << QTime(3, 10) << utc(2, 5) << none << utc(2, 5) << false;
    // The same 03:10 is 59 minutes ahead of this read. Taking an hour off gives 01:10 UTC, a
    // minute before the read, which fits a clock still on summer time.
    QTest::newRow("no daylight-saving rules, read after the change")
        << autumn << QTime(3, 10) << utc(1, 11) << none << utc(1, 10) << false;
    // The hour is taken off on later days too: 09:00 is 08:00 UTC, 55 minutes after the read, and
    // becomes 07:00.
    QTest::newRow("no daylight-saving rules, a winter day") << QDate(2027, 11, 1) << QTime(9, 0) << utc(7, 5, 1, 11)
                                                           << none << utc(7, 0, 1, 11) << false;
    // The skipped 02:30 stands for 01:30 UTC, as in the next row, but that is after the read at
    // 01:10. It is clamped, and the gap is still reported.
    QTest::newRow("skipped hour, read before it could be") << QDate(2027, 3, 28) << QTime(2, 30) << utc(1, 10, 28, 3)
                                                           << none << utc(1, 10, 28, 3) << true;
    QTest::newRow("skipped hour in spring") << QDate(2027, 3, 28) << QTime(2, 30) << utc(3, 0, 28, 3) << none
                                            << utc(1, 30, 28, 3) << true;
    // An invalid date gives -1, and the gap flag is false.
    QTest::newRow("invalid day") << QDate(2027, 2, 30) << QTime(2, 30) << utc(3, 0) << none << qint64(-1) << false;
}

void TestTimeHelpers::localClockRecords()
{
    if (!zoneChangesClock())
        QSKIP("the zone keeps one offset all year");
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(qint64, readAt);
    QFETCH(qint64, before);
    QFETCH(qint64, moment);
    QFETCH(bool, skipped);
    // Starts as the opposite of the expected value, so the function has to write it in each row.
    bool gap = !skipped;
    QCOMPARE(resolveLocalClock(date, time, readAt, before, &gap), moment);
    QCOMPARE(gap, skipped);
    // A date-time's own zone is not read: only what its clock shows.
    if (date.isValid())
        QCOMPARE(resolveLocalClock(QDateTime(date, time, Qt::UTC), readAt, before), moment);
}

// A reader's records in its own order: a backlog across the repeated hour read after it, the
// same hour read while it runs, and a clock put back inside it.
void TestTimeHelpers::localClockSeries()
{
    if (!zoneChangesClock())
        QSKIP("the zone keeps one offset all year");
    const auto records = [](const QList<QTime> &times) {
        QList<QDateTime> out;
        for (const QTime &t : times)
            out.append(QDateTime(QDate(2027, 10, 31), t));
        return out;
    };
    // The step back from 02:45 to 02:10 shows where the second pass begins. The records before it
    // belong to the first pass, 00:30 and 00:45 UTC, and those after it to the second, 01:10 and
    // 01:40. A lone 02:30 with the same read time is put into the second pass, as the last check
    // of this slot shows.
    const QList<QDateTime> across = records({QTime(1, 50), QTime(2, 30), QTime(2, 45), QTime(2, 10), QTime(2, 40),
                                             QTime(3, 5)});
    QCOMPARE(resolveLocalClockSeries(across, utc(3, 0)),
             (QList<qint64>{utc(23, 50, 30), utc(0, 30), utc(0, 45), utc(1, 10), utc(1, 40), utc(2, 5)}));
    // After a record already taken in the second pass, a lone record of the hour is in it too.
    QCOMPARE(resolveLocalClockSeries(records({QTime(2, 20)}), utc(3, 0), utc(1, 5)), (QList<qint64>{utc(1, 20)}));
    QCOMPARE(resolveLocalClockSeries(records({QTime(2, 30), QTime(2, 45)}), utc(0, 50)),
             (QList<qint64>{utc(0, 30), utc(0, 45)}));
    // Here a step back does not mean the second pass: 02:20 would then be 01:20 UTC, after the
    // read at 00:50. The clock was put back, so the results keep the order of the records and are
    // not ascending.
    QCOMPARE(resolveLocalClockSeries(records({QTime(2, 40), QTime(2, 20)}), utc(0, 50)),
             (QList<qint64>{utc(0, 40), utc(0, 20)}));
    // A reader without daylight-saving rules read just after the change: nothing in the future.
    QCOMPARE(resolveLocalClockSeries(records({QTime(3, 5), QTime(3, 10)}), utc(1, 11)),
             (QList<qint64>{utc(1, 5), utc(1, 10)}));
    // The invalid record keeps its place as -1, so results still match records by index, and it
    // does not act as a bound for the next one.
    QCOMPARE(resolveLocalClockSeries({QDateTime(QDate(2027, 2, 30), QTime(1, 0)), QDateTime(QDate(2027, 10, 31), QTime(2, 30))},
                                     utc(3, 0)),
             (QList<qint64>{-1, utc(1, 30)}));
}

// The number is the year times 100 plus the month of the local date. One second before the
// midnight of 1 March is still 202402.
void TestTimeHelpers::monthNumbers()
{
    QCOMPARE(tsToMonthNumber(at(2024, 3, 1)), 202403);
    QCOMPARE(tsToMonthNumber(at(2024, 3, 1) - 1), 202402);
    QCOMPARE(dateToMonthNumber(QDate(1999, 12, 31)), 199912);
    QCOMPARE(tsToMonthString(at(2024, 3, 31, 23, 59)), QStringLiteral("202403"));
}

void TestTimeHelpers::roundingAndNames()
{
    const QList<int> secs{0, 60, 300, 900, 1800, 3600};
    // The two functions must undo each other for all six steps, since a changed order in one would
    // give a stored index another meaning.
    for (int i = 0; i < secs.size(); ++i) {
        QCOMPARE(roundingIndexToSecs(i), secs[i]);
        QCOMPARE(roundingSecsToIndex(secs[i]), i);
    }
    // An unknown index gives 0 seconds and an unknown length gives index 0, both of which mean no
    // rounding.
    QCOMPARE(roundingIndexToSecs(6), 0);
    QCOMPARE(roundingSecsToIndex(120), 0);
    QCOMPARE(roundingModeName(120), QStringLiteral("bez zaokrúhľovania"));
    QCOMPARE(roundingModeName(900), QStringLiteral("15 minút"));
    QCOMPARE(shortRoundingIndexToSecs(3), quint16(900));
    QCOMPARE(shortRoundingIndexToSecs(4), quint16(0));
    QCOMPARE(shortRoundingSecsToIndex(300), 2);
    // The short list ends with 900 at index 3. 1800 seconds are not in it and still give 3, while
    // 120 gives 0.
    QCOMPARE(shortRoundingSecsToIndex(1800), 3);
    QCOMPARE(shortRoundingSecsToIndex(120), 0);

    QCOMPARE(dayOfWeekName(4, false), QStringLiteral("Štvrtok"));
    QCOMPARE(dayOfWeekName(4, true), QStringLiteral("ŠT"));
    // Both 0 and 7 are Sunday, which covers the two weekday numberings, and 200 gives Sunday as
    // well.
    QCOMPARE(dayOfWeekName(0, false), QStringLiteral("Nedeľa"));
    QCOMPARE(dayOfWeekName(7, false), QStringLiteral("Nedeľa"));
    QCOMPARE(dayOfWeekName(200, true), QStringLiteral("NE"));

    // 96 has bits 5 and 6 set, which leaves five of the seven day bits clear. Bit 7 is no day:
    // 0x80 counts as seven cleared.
    QCOMPARE(countClearedWeekdayBits(96), 5);
    QCOMPARE(countClearedWeekdayBits(0x80), 7);
    QCOMPARE(countClearedWeekdayBits(0x7f), 0);
}

void TestTimeHelpers::firstAttendanceDay()
{
    // Start of the current month, the answer when no attendance can be found. The first call has
    // to come before the test database is opened, as it checks the case without a connection. The
    // :: is needed because this slot has the same name as the function.
    const quint32 thisMonth = tsMonthStart(quint32(currentDayStart()));
    {
        // No connection at all.
        QCOMPARE(::firstAttendanceDay(), thisMonth);
    }
    TARVO_TEST_DATABASE(db, "timehelpers");
    QSqlQuery q(db);
    QVERIFY(q.exec("CREATE TABLE atten (id INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
                   "uid INT UNSIGNED NOT NULL, date INT UNSIGNED NOT NULL)"));
    // A connection with an empty table gives the same fallback.
    QCOMPARE(::firstAttendanceDay(), thisMonth);
    // The row with date 0 must be passed over, or the result would be 1970. The earliest real date
    // is inserted last, so the answer cannot come from the order of the ids, and it belongs to
    // another uid, so all of them are searched.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO atten (uid, date) VALUES (1, 0), (1, %1), (2, %2)")
                       .arg(at(2023, 11, 16)).arg(at(2023, 11, 15))));
    QCOMPARE(qint64(::firstAttendanceDay()), at(2023, 11, 15));
}

QTEST_GUILESS_MAIN(TestTimeHelpers)
#include "tst_timehelpers.moc"
