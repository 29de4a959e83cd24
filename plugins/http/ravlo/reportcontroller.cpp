/*
 * Turns a report request into an answer in three steps: the kind and period become a first and a
 * last day, two queries run over those days, and their results go into the response as one map.
 * Daily and monthly requests differ only in how the days are found, summed and detailed ones in
 * the query and the shape of each person's record, so the entry methods meet in buildAnswer() and
 * collect(). A failed query travels back as -1 or an invalid variant with its error text, and
 * buildAnswer() makes the error answer from it.
 */
#include "reportcontroller.h"

#include "localtimecache.h"
#include "ravlohelpers.h"
#include "requestcontext.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>
#include <QVariantMap>

void ReportController::process(RequestContext &context)
{
    QString kind, period;
    if (!checkRequest(context, &kind, &period, "ReportController::process() endpoint: '%s'"))
        return;
    // The case numbers are positions in `kinds`, which the constructor fills, so both have to be
    // changed together. "daily-detailed" is at position 2; an unknown kind gives -1 and ends in
    // the default branch.
    switch (kinds.indexOf(kind)) {
    case 0:
        buildDailyData(context, period);
        break;
    case 1:
        buildMonthlyData(context, period);
        break;
    case 2:
        buildDailyDetailedData(context, period);
        break;
    case 3:
        buildMonthlyDetailedData(context, period);
        break;
    default:
        context.response->setError(Response::RE_InvalidApiEndpoint, kind);
    }
}

void ReportController::buildDailyData(RequestContext &context, const QString &period)
{
    buildDay(context, period, false, "ReportController::buildDailyData() period: '%s' aid: %u");
}

void ReportController::buildMonthlyData(RequestContext &context, const QString &period)
{
    buildMonth(context, period, false, "ReportController::buildMonthlyData() period: '%s' aid: %u");
}

void ReportController::buildDailyDetailedData(RequestContext &context, const QString &period)
{
    buildDay(context, period, true, "ReportController::buildDailyDetailedData() period: '%s' aid: %u");
}

void ReportController::buildMonthlyDetailedData(RequestContext &context, const QString &period)
{
    buildMonth(context, period, true, "ReportController::buildMonthlyDetailedData() period: '%s' aid: %u");
}

// A day is a period whose first and last day are the same. `debugName` is used as a printf format,
// so each caller's text must hold one %s and one %u, in that order.
void ReportController::buildDay(RequestContext &context, const QString &period, bool detailed,
                                const char *debugName)
{
    if (debugLevel)
        qDebug(debugName, qPrintable(period), unsigned(context.admin.aid));
    const QDate day = requestedDate(context, period, false);
    // requestedDate() has already answered the error, so nothing is set here. The same holds for
    // the month.
    if (!day.isValid())
        return;
    if (detailed)
        buildEmployeeDetailedData(context, day, day);
    else
        buildEmployeeData(context, day, day);
}

void ReportController::buildMonth(RequestContext &context, const QString &period, bool detailed,
                                  const char *debugName)
{
    if (debugLevel)
        qDebug(debugName, qPrintable(period), unsigned(context.admin.aid));
    const QDate date = requestedDate(context, period, true);
    if (!date.isValid())
        return;
    // The date may be any day of the month, so it is widened to the full month: 2024-02 gives
    // 2024-02-01 to 2024-02-29.
    const QDate first(date.year(), date.month(), 1);
    const QDate last(date.year(), date.month(), date.daysInMonth());
    if (detailed)
        buildEmployeeDetailedData(context, first, last);
    else
        buildEmployeeData(context, first, last);
}

void ReportController::buildEmployeeData(RequestContext &context, const QDate &dateFrom, const QDate &dateTo)
{
    if (debugLevel)
        qDebug("ReportController::buildEmployeeData() '%s' .. '%s'",
               qPrintable(dateFrom.toString(QStringLiteral("yyyy-MM-dd"))),
               qPrintable(dateTo.toString(QStringLiteral("yyyy-MM-dd"))));
    buildAnswer(context, dateFrom, dateTo, false);
}

void ReportController::buildEmployeeDetailedData(RequestContext &context, const QDate &dateFrom,
                                                 const QDate &dateTo)
{
    if (debugLevel)
        qDebug("ReportController::buildEmployeeDetailedData() '%s' .. '%s'",
               qPrintable(dateFrom.toString(QStringLiteral("yyyy-MM-dd"))),
               qPrintable(dateTo.toString(QStringLiteral("yyyy-MM-dd"))));
    buildAnswer(context, dateFrom, dateTo, true);
}

// Needs the authenticated administrator in the context, as both queries are limited to the people
// of that aid. The response is set exactly once on each way out.
void ReportController::buildAnswer(RequestContext &context, const QDate &dateFrom, const QDate &dateTo,
                                   bool detailed)
{
    // A failed count or record query is answered as an error: 0 active people or no records
    // would read as a real result.
    const uint aid = context.admin.aid;
    QString error;
    const qint64 active = collectActiveEmployees(context.database, dateFrom, dateTo, aid, &error);
    // Only -1 means failure; 0 is a real count and goes on. This also makes the later cast to an
    // unsigned type harmless.
    if (active < 0) {
        context.response->setError(Response::RE_SQLError, error);
        return;
    }
    uint present = 0;
    const QVariant employees = detailed
                                   ? collectEmployeeDetailedData(context.database, dateFrom, dateTo, aid, present, &error)
                                   : collectEmployeeData(context.database, dateFrom, dateTo, aid, present, &error);
    // An empty list is still a valid variant, so a period without records is answered with an
    // empty "employeeData" and not as an error.
    if (!employees.isValid()) {
        context.response->setError(Response::RE_SQLError, error);
        return;
    }
    QVariantMap answer;
    answer.insert(QStringLiteral("activeEmployees"), qulonglong(active));
    // Stored as a QDate, which the JSON writer turns into text like "2024-05-01".
    answer.insert(QStringLiteral("dateFrom"), dateFrom);
    answer.insert(QStringLiteral("dateTo"), dateTo);
    answer.insert(QStringLiteral("employeeData"), employees);
    answer.insert(QStringLiteral("presentEmployees"), present);
    context.response->setData(answer);
}

qint64 ReportController::collectActiveEmployees(QSqlDatabase &db, const QDate &first, const QDate &last,
                                                uint aid, QString *error)
{
    if (debugLevel)
        qDebug("EmployeeAttendanceBuilder::collectActiveEmployees() '%s' .. '%s' aid: %u",
               qPrintable(first.toString(QStringLiteral("yyyy-MM-dd"))),
               qPrintable(last.toString(QStringLiteral("yyyy-MM-dd"))), aid);
    // The days' midnights of this host, as the calculation stores them: the server's
    // UNIX_TIMESTAMP() of a date takes its own zone and picks other days where the zones differ.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A person counts only when employed from the first midnight to the last one. For May 2024
    // someone who begins on May 10 is left out, while an `end` at the midnight of May 31 or no
    // `end` at all still counts.
    q.prepare(QStringLiteral(
        "SELECT COUNT(uid) FROM people p LEFT JOIN admins_people ap USING(uid) WHERE aid = :aid AND status "
        "AND begin <= :date1 AND (end IS NULL OR end >= :date2)"));
    q.bindValue(QStringLiteral(":aid"), aid);
    q.bindValue(QStringLiteral(":date1"), cachedLocalMidnight(first));
    q.bindValue(QStringLiteral(":date2"), cachedLocalMidnight(last));
    // Stays -1 unless the query runs, which is how the caller tells a failure from nobody.
    qint64 count = -1;
    if (q.exec()) {
        count = q.next() ? q.value(0).toLongLong() : 0;
    } else {
        if (error)
            *error = q.lastError().text();
        qWarning("EmployeeAttendanceBuilder::collectActiveEmployees() - SQL ERROR: %s",
                 qPrintable(q.lastError().text()));
    }
    if (debugLevel)
        qDebug("AdminContextBuilder::collectActiveEmployees() SQL: %s", qPrintable(q.executedQuery()));
    return count;
}

QVariant ReportController::collectEmployeeData(QSqlDatabase &db, const QDate &first, const QDate &last,
                                               uint aid, uint &present, QString *error)
{
    return collect(db, first, last, aid, present, false, error);
}

QVariant ReportController::collectEmployeeDetailedData(QSqlDatabase &db, const QDate &first, const QDate &last,
                                                       uint aid, uint &present, QString *error)
{
    return collect(db, first, last, aid, present, true, error);
}

// Reads the rows in person order and folds consecutive rows of one uid into one record. `present`
// is raised, not reset, so the caller has to start it at 0.
QVariant ReportController::collect(QSqlDatabase &db, const QDate &first, const QDate &last, uint aid,
                                   uint &present, bool detailed, QString *error)
{
    if (debugLevel)
        qDebug("EmployeeAttendanceBuilder::collectEmployeeData() '%s' .. '%s' aid: %u",
               qPrintable(first.toString(QStringLiteral("yyyy-MM-dd"))),
               qPrintable(last.toString(QStringLiteral("yyyy-MM-dd"))), aid);
    // Records that start from the first day's midnight up to, not including, the midnight
    // after the last day; the day differences of the first to the last day. The midnights are
    // this host's, as for the count.
    static const QString common = QStringLiteral(
        "(SELECT SUM(diff) FROM atten a WHERE a.uid = ad.uid AND a.date >= :date1 and a.date <= :date2) as diff "
        "FROM atten_data ad LEFT JOIN inters i ON ad.iid = i.iid  LEFT JOIN people p ON p.uid = ad.uid "
        "WHERE ad.iid < 1000 AND ad.del=0 AND ad.from >= :date1 AND ad.from < :date3 "
        "and ad.uid IN (" RAVLO_ADMIN_PEOPLE ") ");
    QSqlQuery q(db);
    // Rows are read once, front to back, so Qt need not keep them. Only next() may be used to move
    // through the result.
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    // Both forms must sort by uid first, because the loop below closes a record whenever the uid
    // changes; unsorted rows would split one person into several records. The detailed form gives
    // a row per record, the summed one a row per person and iid.
    if (detailed)
        q.prepare(QStringLiteral("SELECT p.uid, p.pid, p.pamId, p.surname, p.name, i.shortcut, ad.from `from`, "
                                 "ad.from+ad.duration `to`, ad.duration, ad.iid, i.present, i.work, ")
                  + common + QStringLiteral("ORDER BY ad.uid, ad.from, ad.id"));
    else
        q.prepare(QStringLiteral("SELECT p.uid, p.pid, p.pamId, p.surname, p.name, i.shortcut, SUM(duration) duration, "
                                 "ad.iid, i.present, i.work, ")
                  + common + QStringLiteral("GROUP BY ad.uid, ad.iid ORDER BY ad.uid, ad.iid"));
    q.bindValue(QStringLiteral(":date1"), cachedLocalMidnight(first));
    q.bindValue(QStringLiteral(":date2"), cachedLocalMidnight(last));
    // The day after is found by calendar and not by adding 24 hours, so days with a clock change
    // keep their real length. For the single day 2024-05-02, date1 and date2 are its midnight and
    // date3 is that of 2024-05-03.
    q.bindValue(QStringLiteral(":date3"), cachedLocalMidnight(last.addDays(1)));
    q.bindValue(QStringLiteral(":aid"), aid);
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        qWarning("AdminContextBuilder::collectEmployeeData() failed! Error: %s", qPrintable(q.lastError().text()));
        // Invalid, in contrast to the empty list that a query without rows returns.
        return QVariant();
    }
    if (debugLevel)
        qDebug("AdminContextBuilder::collectEmployeeData() SQL: %s", qPrintable(q.executedQuery()));

    // Column positions, which must follow the SELECT lists above. The two forms agree up to
    // Shortcut (5); then the summed one has the duration at 6 and iid at 7, the detailed one from,
    // to and duration at 6 to 8 and iid at 9.
    enum { Uid, Pid, PamId, Surname, Name, Shortcut, Duration, Iid, Present, Work, Diff, From = Duration,
           To = Duration + 1, Length = Duration + 2 };
    const int iidCol = detailed ? Length + 1 : Iid;
    const int presentCol = iidCol + 1;
    const int workCol = iidCol + 2;
    const int diffCol = iidCol + 3;
    const QString keyPresent = QStringLiteral("present");
    const QString keyEntries = QStringLiteral("attendanceData");

    QVariantList records;
    QVariantMap record;
    QVariantList entries;
    // 0 stands for "no row read yet", so the first row does not close an empty record.
    uint previous = 0;
    // Closes the current person: counts presence, attaches the collected entries in the detailed
    // form, and empties the state for the next one. It works on the locals by reference and so has
    // to run before anything of the new person is inserted.
    auto finish = [&] {
        if (record.value(keyPresent).toBool())
            ++present;
        if (detailed) {
            record.insert(keyEntries, entries);
            entries = QVariantList();
        }
        records.append(record);
        record = QVariantMap();
    };
    while (q.next()) {
        const uint uid = q.value(Uid).toUInt();
        if (previous != 0 && previous != uid)
            finish();
        const bool rowPresent = q.value(presentCol).toBool();
        // The detailed form writes the key on each row, so the row with the latest start decides.
        // The summed form only ever sets it to true: one present row is enough, and a person
        // without one has no such key.
        if (detailed)
            record.insert(keyPresent, rowPresent);
        else if (rowPresent)
            record.insert(keyPresent, true);
        record.insert(QStringLiteral("personId"), q.value(Pid));
        record.insert(QStringLiteral("pamId"), q.value(PamId));
        record.insert(QStringLiteral("name"), QStringLiteral("%1 %2").arg(q.value(Surname).toString(), q.value(Name).toString()));
        const double diff = q.value(diffCol).toDouble();
        // Only a surplus is shown: 5400 seconds give 1.5, while a negative sum, or NULL when there
        // are no day differences, gives 0.
        record.insert(QStringLiteral("extra"), diff > 0 ? hoursValue(qint64(diff)) : QVariant(0));
        // Rows marked as work add to the person's data above but get no entry of their own. A
        // person with nothing but such rows still appears, in the detailed form with an empty
        // list.
        if (!q.value(workCol).toBool()) {
            if (detailed) {
                QVariantMap entry;
                entry.insert(QStringLiteral("shortcut"), q.value(Shortcut).toString());
                entry.insert(QStringLiteral("from"), localDateTimeText(q.value(From).toLongLong()));
                entry.insert(QStringLiteral("to"), localDateTimeText(q.value(To).toLongLong()));
                entry.insert(QStringLiteral("duration"), hoursValue(q.value(Length).toLongLong()));
                entries.append(entry);
            } else {
                // The shortcut itself is the key, beside the fixed ones: a sum of 9000 seconds
                // becomes 2.5 under that shortcut.
                record.insert(q.value(Shortcut).toString(), hoursValue(q.value(Duration).toLongLong()));
            }
        }
        previous = uid;
    }
    // The loop closes a record only when the next person begins, so the last one is closed here.
    // Without any row the record is empty and the list stays empty too.
    if (!record.isEmpty())
        finish();
    return records;
}
