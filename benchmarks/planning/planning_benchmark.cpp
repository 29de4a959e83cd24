// The plan grid of a company with a calculated month:
//  reference: one plain read of the month's day records (all columns the grid needs);
//  1. a refresh of the plan grid model (aim under 2 s for 500 people);
//  2. planning one shift on every working day of everybody, with the recalculation marks
//     (aim under 10 s);
//  3. switching person in the monthly overview (aim under 0.3 s), against the reference of
//     one plain read of a person's day rows and month record.
//
//   TARVO_TEST_DB_ENV=/tmp/tarvo-bench/server.env planning_benchmark [people=500]

#include "../common/benchargs.h"
#include "attendancesqlmodel.h"
#include "combomodelpeople.h"
#include "currentadmin.h"
#include "dbloaders.h"
#include "formdochmesprehlad.h"
#include "globalsettings.h"
#include "planmodel.h"
#include "planwriter.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "ui_formdochmesprehlad.h"
#include "uiservices.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {
// Local midnight as stored in the day records. It is computed from the date and not by adding
// 86400 seconds, so it also holds after a clock change.
uint midnight(const QDate &d)
{
    return uint(QDateTime(d, QTime(0, 0)).toSecsSinceEpoch());
}

// Runs one statement and prints the database's error text on failure, which names the cause of a
// wrong preparation.
bool run(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    return false;
}
} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication, which picks the platform when constructed. Unlike a default, this
    // replaces a value from the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int people = argc > 1 ? BenchArgs::positive(argv[1]) : 500;
    if (people < 0)
        return BenchArgs::usage(argv[0], "[people=500]");
    if (!BenchArgs::haveDatabase(argv[0]))
        return 69;
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    QSqlDatabase db = TestDb::create(QStringLiteral("planning_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    // Last month is complete on any day of the run. addMonths() shortens the day where needed, so
    // 31 March gives the end of February, and only the year and month are used.
    const QDate prev = QDate::currentDate().addMonths(-1);
    const QDate first(prev.year(), prev.month(), 1);
    // Year and month as one number: February 2024 is 202402.
    const uint month = uint(first.year() * 100 + first.month());
    run(db, "INSERT INTO `groups` (gid, name, flexi, shifts) VALUES (1, 'office', 0, 1)");
    // Times are in seconds: entry at 21600 (06:00) and leave at 50400 (14:00) are 28800 apart, the
    // eight hours of `fond`.
    run(db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) "
            "VALUES (1, 1, 0, 28800, 21600, 50400, 21600, 50400)");
    run(db, "INSERT INTO branches (bid, name) VALUES (1, 'North'), (2, 'South')");
    QStringList persons, memberships, days;
    for (int p = 1; p <= people; ++p) {
        // Odd numbers go to branch 2 and even ones to branch 1. The membership rows below use the
        // same formula and must agree with it.
        persons << QStringLiteral("(%1, %1, 'Person%1', 'P', 1, 1, %2)").arg(p).arg(p % 2 + 1);
        memberships << QStringLiteral("(%1, %2)").arg(p % 2 + 1).arg(p);
        for (QDate d = first; d.month() == first.month(); d = d.addDays(1)) {
            // Days 6 and 7 are Saturday and Sunday. They get no hours and are marked free, which
            // later keeps them out of the planned cells.
            const bool weekend = d.dayOfWeek() > 5;
            days << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, 1, 1, %8)")
                        .arg(p)
                        .arg(midnight(d))
                        .arg(month)
                        .arg(d.day())
                        .arg(d.dayOfWeek())
                        .arg(weekend ? 0 : 28800)
                        .arg(weekend ? 0 : 28800)
                        .arg(weekend ? 1 : 0);
        }
    }
    run(db, QStringLiteral("INSERT INTO people (uid, pid, surname, name, status, gid, bid) VALUES ") + persons.join(','));
    run(db, QStringLiteral("INSERT INTO brape (bid, uid) VALUES ") + memberships.join(','));
    // Splits the rows so that no statement grows too long for the server: 500 people and 31 days
    // make 15500 rows, sent as three statements of 5000 and one of 500.
    for (int i = 0; i < days.size(); i += 5000)
        run(db, QStringLiteral("INSERT INTO atten (uid, `date`, month, dom, dow, fond, total, shift, ok, freeDay) VALUES ")
                    + days.mid(i, 5000).join(','));

    QElapsedTimer timer;
    timer.start();
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT a.date, a.uid, a.fond, a.total, a.shift, a.diff, a.ok, a.hid, a.inters, a.freeDay, "
                              "a.lock FROM atten a WHERE a.month = %1")
                   .arg(month));
        int rows = 0;
        while (q.next())
            ++rows;
    }
    const qint64 referenceMs = timer.elapsed();

    PlanModel model;
    // The database, month and margins are all set before refresh(), so the one timed call loads
    // the final view.
    model.setDatabase(db);
    model.setMonth(month);
    model.setShowDaysBefore(7);
    model.setShowDaysAfter(7);
    model.setRecreation(2);
    model.setMinHoursPause(12);
    timer.restart();
    model.refresh();
    const qint64 refreshMs = timer.elapsed();

    // Collects what will be planned. The grid also shows seven days on either side, so a date must
    // lie in the half-open period; free days and days without employment drop out. 500 people with
    // 21 working days give 10500 cells.
    QList<PlanDayCell> cells;
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = model.firstDayColumn(); c < model.columnCount(); ++c) {
            const PlanDayCell cell = model.dayCell(model.index(r, c));
            if (cell.date >= model.periodFrom() && cell.date < model.periodTo() && !cell.freeDay && cell.employed)
                cells << cell;
        }
    ShiftRecord shift;
    shift.shift = 1;
    // Loaded before the timer starts, so only planning is measured.
    const GroupRecord group = DBHelper::loadGroup(1, false);
    timer.restart();
    // The returned number is compared with the number of cells at the end, so a day that was not
    // planned makes the run fail.
    const int written = PlanWriter::makePlanFromShift(cells, shift, group);
    const qint64 planMs = timer.elapsed();

    std::printf("people %d, month %u, %d day records\n", people, month, int(days.size()));
    std::printf("reference: plain read of the month's day records   %6lld ms\n", referenceMs);
    std::printf("plan grid refresh (%d rows, %d columns)        %6lld ms  (aim < 2000)\n", model.rowCount(),
                model.columnCount(), refreshMs);
    std::printf("plan one shift on %d working days + marks      %6lld ms  (aim < 10000)\n", written, planMs);

    // The calculated month as the overview reads it: month records and a few interruptions.
    QStringList months, data;
    // The first interruption starts 36000 seconds after midnight on the 10th, at 10:00, and lasts
    // an hour. The second is a day later and lasts half an hour.
    const uint tenth = midnight(first.addDays(9));
    for (int p = 1; p <= people; ++p) {
        // 20 * 28800 = 576000 seconds, 160 hours, fill both `fond` and `work`. It is a fixed
        // sample value, whatever the month's real number of working days.
        months << QStringLiteral("(%1, %2, 1, 1, %3, %4, %4)").arg(p).arg(month).arg(first.daysInMonth()).arg(20 * 28800);
        data << QStringLiteral("(%1, 3, %2, 3600, 0)").arg(p).arg(tenth + 36000)
             << QStringLiteral("(%1, 8, %2, 1800, 0)").arg(p).arg(tenth + 86400 + 36000);
    }
    run(db, QStringLiteral("INSERT INTO atten_month (uid, month, gid, status, days, fond, work) VALUES ") + months.join(','));
    run(db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES ") + data.join(','));
    // The settings and the recorder for messages are in place before the form is created, because
    // the form is built and initialised on them.
    GlobalSettings::setDatabase(db);
    RecordingUiServices ui;
    curAdmin.status = 2;
    FormDochMesPrehlad form(nullptr, nullptr, nullptr,
                            {{QStringLiteral("person"), 1u}, {QStringLiteral("month"), first.toString(QStringLiteral("MM / yyyy"))}});
    form.init();
    // At most 50 switches, and fewer when there are not enough people: 30 people give 29. The loop
    // starts at index 1 because the form was opened for person 1.
    const int switches = qMin(50, people - 1);
    qint64 readMs = 0, switchMs = 0, slowest = 0;
    for (int i = 1; i <= switches; ++i) {
        // Index i of the people model and index i of the combo box must mean the same person. The
        // check after the refresh relies on it.
        const uint uid = form.peopleModel->uidAt(i);
        timer.restart();
        {
            // The reference fetches the rows and drops them. The block closes the query before the
            // form is switched.
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.exec(QStringLiteral("SELECT * FROM atten WHERE uid = %1 AND `date` >= %2 AND `date` < %3")
                       .arg(uid)
                       .arg(midnight(first))
                       .arg(midnight(first.addMonths(1))));
            while (q.next()) {
            }
            q.exec(QStringLiteral("SELECT * FROM atten_month WHERE uid = %1 AND month = %2").arg(uid).arg(month));
            while (q.next()) {
            }
        }
        readMs += timer.elapsed();
        form.form()->comboPerson->setCurrentIndex(i);
        // Restarted after the combo box has changed, so only refreshData() is timed, not what the
        // change of index itself sets off.
        timer.restart();
        form.refreshData();
        const qint64 ms = timer.elapsed();
        switchMs += ms;
        slowest = qMax(slowest, ms);
        // A quick refresh proves nothing if it shows the wrong data, so the form must show the
        // chosen person and one row per day of the month.
        if (form.uid != uid || form.attenModel->rowCount() != first.daysInMonth()) {
            std::fprintf(stderr, "the overview shows uid %u with %d rows\n", form.uid, form.attenModel->rowCount());
            return 1;
        }
    }
    // With one person there are no switches, and the division by at least 1 then prints 0.
    std::printf("reference: plain read of a person's month        %6.1f ms\n", double(readMs) / qMax(1, switches));
    std::printf("monthly overview, switching person (%d times)   %6.1f ms  (slowest %lld, aim < 300)\n", switches,
                double(switchMs) / qMax(1, switches), slowest);
    if (!ui.messages.isEmpty())
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(ui.texts().join(QLatin1Char('|'))));
    // Success means that each collected cell was planned and no message appeared. The aims for the
    // times are only printed and do not change the exit code.
    return written == cells.size() && ui.messages.isEmpty() ? 0 : 1;
}
