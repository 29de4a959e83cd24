// The closure's summary reports on a full database:
//  1. the annual worked-hours report of 500 people (default) with a day row for every day of
//     last year, against reading the same day rows with one plain SELECT;
//  2. the daily attendance report over two months of 100 people by 61 days with the
//     interruption summary, against one plain SELECT of those day and interruption rows.
//
//   TARVO_TEST_DB_ENV=build/testdb/server.env reports_benchmark [people=500] [dailyPeople=100]
// (start the private server first: scripts/mariadb.sh start build/testdb)

#include "annualreport.h"
#include "dailyattenreport.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Times two spreadsheet reports against plain SELECTs of the rows they are based on. fill() writes
// a whole past year of day rows and interruptions for people numbered from 1, and chosen() builds
// the matching list of people in memory, so the reports and the statements cover the same uids.
// main() fills once and then, for each report, times the SELECT first and the report second with
// one shared timer, which is why every reading is taken before the next restart.
bool fill(QSqlDatabase &db, int people, const QDate &from, const QDate &to)
{
    TestDb::exec(db, "INSERT INTO `groups` (gid, name, flexi) VALUES (1, 'Skupina', 0)");
    for (int uid = 1; uid <= people; ++uid) {
        if (!TestDb::exec(db, "INSERT INTO people (uid, pid, name, surname, status, gid, begin) VALUES (?, ?, 'Meno', 'Priezvisko', 1, 1, ?)",
                          {uid, uid, QDate(2000, 1, 1).startOfDay().toSecsSinceEpoch()}))
            return false;
        QStringList a, d;
        QVariantList ab, dbinds;
        // The end date is excluded. Stepping by calendar day and asking for the start of each
        // keeps the stamps at local midnight even when a day has 23 or 25 hours.
        for (QDate day = from; day < to; day = day.addDays(1)) {
            const qint64 t = day.startOfDay().toSecsSinceEpoch();
            // Five places per day to fill, in the order bound on the next line; the other values
            // are fixed. A year of 365 days binds 1,825 values in one statement per person.
            a << "(?,?,?,?,?,28800,27000,-1800,1,3600,0)";
            ab << uid << t << day.year() * 100 + day.month() << day.day() << day.dayOfWeek();
            // Days 7, 14, 21 and 28 of a month get two interruption rows each, which makes 96 per
            // person and year.
            if (day.day() % 7 == 0) {
                d << "(?,3,?,1800,0)" << "(?,1001,?,60,0)";
                dbinds << uid << t + 8 * 3600 << uid << t + 9 * 3600;
            }
        }
        // Without the check for an empty list, a range that has no such day would send an INSERT
        // with nothing after VALUES.
        if (!TestDb::exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, work, diff, ok, night, bonus) VALUES " + a.join(','), ab)
            || (!d.isEmpty() && !TestDb::exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES " + d.join(','), dbinds)))
            return false;
    }
    return true;
}

// The uids run from 1 as in fill(), so a list no longer than the filled company finds day rows for
// everyone in it.
QList<ReportKit::Person> chosen(int people)
{
    QList<ReportKit::Person> out;
    for (int uid = 1; uid <= people; ++uid) {
        ReportKit::Person p;
        p.uid = uint(uid);
        p.pid = uint(uid);
        p.name = QStringLiteral("Priezvisko Meno");
        p.group = QStringLiteral("Skupina");
        out << p;
    }
    return out;
}

// Reads the timer without stopping or resetting it.
double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int people = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    const int dailyPeople = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100;
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    // Last year is complete, so all of its days lie in the past.
    const int year = QDate::currentDate().year() - 1;
    QSqlDatabase db = TestDb::create(QStringLiteral("reports_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    QElapsedTimer t;
    t.start();
    // The first day of the next year is the excluded end, so a leap year gives 366 days.
    if (!fill(db, people, QDate(year, 1, 1), QDate(year + 1, 1, 1))) {
        std::fprintf(stderr, "fill failed\n");
        return 1;
    }
    std::printf("filled %d people x %d days in %.1f s\n", people, QDate(year, 1, 1).daysTo(QDate(year + 1, 1, 1)), seconds(t));
    QTemporaryDir dir;

    // 1. Annual worked hours.
    t.restart();
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT uid, date, work FROM atten"));
    qint64 rows = 0;
    // Steps through the rows without reading their values, so the reference covers running the
    // statement and moving over its result.
    while (q.next())
        ++rows;
    const double reference = seconds(t);
    AnnualReport::Options annual;
    annual.kind = AnnualReport::Work;
    t.restart();
    const ReportKit::Result a = AnnualReport::write(dir.filePath("annual.xlsx"), year, chosen(people), annual);
    const double annualSecs = seconds(t);
    std::printf("annual worked hours, %d people, %lld day rows: %.2f s (saved %d); plain SELECT of the rows: %.2f s (aim 5 s)\n",
                people, rows, annualSecs, int(a.saved), reference);

    // 2. Daily attendance over two months.
    const QDate first(year, 11, 1);
    QList<QDate> days;
    // Runs from 1 November up to, but not including, 1 January: 30 + 31 = 61 days, all within the
    // filled year.
    for (QDate d = first; d < first.addMonths(2); d = d.addDays(1))
        days << d;
    t.restart();
    q.prepare(QStringLiteral("SELECT uid, date, fond, work, diff, expFund, night, bonus FROM atten WHERE uid <= ? AND date >= ? AND date < ?"));
    // Values are bound by position, so they must follow the order of the question marks. The limit
    // on uid selects the same people as chosen(dailyPeople).
    q.addBindValue(dailyPeople);
    q.addBindValue(first.startOfDay().toSecsSinceEpoch());
    q.addBindValue(first.addMonths(2).startOfDay().toSecsSinceEpoch());
    q.exec();
    rows = 0;
    while (q.next())
        ++rows;
    // The timer keeps running and the row count keeps growing: 100 people give 6,100 day rows and,
    // with 8 marked days of two records, 1,600 interruption rows, 7,700 in all.
    q.prepare(QStringLiteral("SELECT uid, `from`, iid, duration FROM atten_data WHERE uid <= ? AND `from` >= ? AND `from` < ?"));
    q.addBindValue(dailyPeople);
    q.addBindValue(first.startOfDay().toSecsSinceEpoch());
    q.addBindValue(first.addMonths(2).startOfDay().toSecsSinceEpoch());
    q.exec();
    while (q.next())
        ++rows;
    const double dailyReference = seconds(t);
    DailyAttenReport::Options daily;
    // Asks for the interruption summary, the counterpart of the second SELECT in the reference.
    daily.inters = true;
    t.restart();
    const ReportKit::Result b = DailyAttenReport::write(dir.filePath("daily.xlsx"), first, days, chosen(dailyPeople), daily);
    const double dailySecs = seconds(t);
    std::printf("daily attendance over two months, %d people x %d days (%d sheet rows): %.2f s (saved %d); plain SELECT of "
                "the %lld rows: %.2f s (aim 10 s)\n",
                dailyPeople, int(days.size()), b.rows, dailySecs, int(b.saved), rows, dailyReference);
    // 2 means that a report was not saved, while 1 is used above when the database could not be
    // set up.
    return a.saved && b.saved ? 0 : 2;
}
