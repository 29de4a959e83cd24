/*
 * Answers attendance requests with one row per day record or month record, chosen by the second
 * path part. process() validates the request and picks a collector; the collector turns the filter
 * into a date, runs its query and lets answerRows() convert the result. Each helper that fails has
 * already put the error in the response, so the callers just return. The SQL aliases are the keys
 * of the answer and also steer the conversion of values, so an alias and its entry in hourKeys
 * must change together.
 */
#include "attendancecontroller.h"

#include "localtimecache.h"
#include "ravlohelpers.h"
#include "requestcontext.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

void AttendanceController::process(RequestContext &context)
{
    QString kind, filter;
    if (!checkRequest(context, &kind, &filter, "AttendanceController::process() endpoint: '%s'"))
        return;
    // The case numbers are positions in the list set by the constructor: 0 is "daily", 1 is
    // "monthly". Reordering that list would swap the answers. An unknown or missing kind gives -1
    // and ends in the default branch.
    switch (kinds.indexOf(kind)) {
    case 0:
        collectDayData(context, filter);
        break;
    case 1:
        collectMonthData(context, filter);
        break;
    default:
        context.response->setError(Response::RE_InvalidApiEndpoint, kind);
    }
}

void AttendanceController::collectDayData(RequestContext &context, const QString &filter)
{
    if (debugLevel)
        qDebug("AttendanceController::collectDayData() filter: '%s' aid: %u", qPrintable(filter),
               unsigned(context.admin.aid));
    // The filter is a day offset or a full date: "0" is today, "-1" yesterday, "2022-03-05" that
    // day.
    const QDate day = requestedDate(context, filter, false);
    if (!day.isValid())
        return;
    QSqlQuery q(context.database);
    // answerRows() reads the result once from start to end, so the driver need not keep rows for
    // going back.
    q.setForwardOnly(true);
    // Must be set before the query runs; decimal columns then arrive as doubles, not as strings.
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    // Aliases that begin with "is" become true or false in recordToMap(), and those in hourKeys
    // become hours. A readiness that ends past midnight gets a day added so that the end stays
    // after the begin: begin 79200 (22:00) and end 21600 (06:00) give 108000, sent as 22.0 and
    // 30.0. The holiday text is the name alone or, with a local name, "name (local name)"; without
    // a holiday it stays NULL.
    q.prepare(QStringLiteral(
        "SELECT p.pid personId, p.pamId pamId, CONCAT(p.surname, ' ', p.name) personName, "
        "DATE(FROM_UNIXTIME(a.date)) day, a.dow dayOfWeek, a.entry clockIn, a.leave clockOut, "
        "a.total total, a.work worked, a.shift shiftNo, a.night nightWork, a.vouchers foodUnits, "
        "a.lunch `break`, a.diff diff, a.saldo saldo, a.wta workTimeAccount, saldo_p paid, "
        "saldo_c cancelled, a.ok status, "
        "IF(h.localName IS NULL OR h.localName='', h.name, CONCAT_WS('', h.name, ' (', h.localName, ')')) holiday, "
        "a.lock locked, a.inters interruptions, a.bonus bonus, a.note note, a.freeDay isFreeDay, "
        "a.fond fond, a.man isManual, a.checked isChecked, readBegin readinessBegin, "
        "IF(readEnd < readBegin, readEnd + 86400, readEnd) readinessEnd, wore readinessWorked, "
        "manOvertime isManualOvertime, overtimeNote overtimeNote, (flags & 1) isPlan "
        "FROM atten a LEFT JOIN people p USING(uid) LEFT JOIN holidays h USING(hid) "
        "WHERE uid IN (" RAVLO_ADMIN_PEOPLE ") AND a.date = :date "
        "ORDER BY surname, p.name, p.pid"));
    // The SQL text above has no ":aid" of its own; the placeholder belongs to the
    // RAVLO_ADMIN_PEOPLE fragment, which limits the rows by administrator.
    q.bindValue(QStringLiteral(":aid"), uint(context.admin.aid));
    // The comparison is for equality, so the bound value has to be the exact timestamp stored for
    // that day, its local midnight.
    q.bindValue(QStringLiteral(":date"), cachedLocalMidnight(day));
    if (!runQuery(context, q, "AttendanceController::collectDayData()"))
        return;
    // These columns hold seconds and are sent as hours; 27000 becomes 7.5 and NULL becomes 0.
    // Counts such as foodUnits must stay out of the set, or they would be divided by 3600.
    static const QSet<QString> hourKeys{
        QStringLiteral("clockIn"), QStringLiteral("clockOut"), QStringLiteral("total"),
        QStringLiteral("worked"), QStringLiteral("nightWork"), QStringLiteral("break"),
        QStringLiteral("diff"), QStringLiteral("saldo"), QStringLiteral("workTimeAccount"),
        QStringLiteral("paid"), QStringLiteral("cancelled"), QStringLiteral("bonus"),
        QStringLiteral("fond"), QStringLiteral("readinessBegin"), QStringLiteral("readinessEnd"),
        QStringLiteral("readinessWorked")};
    // Runs on each row after its conversion, so "fond" and "diff" are already hours here and
    // "isPlan" and "isFreeDay" are booleans.
    answerRows(context, q, hourKeys, [](QVariantMap &row) {
        const QVariant shiftNo = row.value(QStringLiteral("shiftNo"));
        const quint8 shift = shiftNo.isNull() ? 0 : quint8(shiftNo.toUInt());
        // The readable mark is added under its own key; the number stays available as "shiftNo".
        row.insert(QStringLiteral("shift"),
                   shiftMark(shift, row.value(QStringLiteral("isPlan")).toBool(),
                             row.value(QStringLiteral("fond")).toDouble() != 0, row.value(QStringLiteral("isFreeDay")).toBool()));
        // Only a surplus counts as extra: a diff of 1.5 gives 1.5, while -2 gives 0.
        const double diff = row.value(QStringLiteral("diff")).toDouble();
        row.insert(QStringLiteral("extra"), diff > 0 ? diff : 0.0);
    });
}

void AttendanceController::collectMonthData(RequestContext &context, const QString &filter)
{
    if (debugLevel)
        qDebug("AttendanceController::collectMonthData() filter: '%s' aid: %u", qPrintable(filter),
               unsigned(context.admin.aid));
    // In month mode an offset counts months, so "-1" is the previous month, and a written filter
    // has the form "2022-03".
    const QDate month = requestedDate(context, filter, true);
    if (!month.isValid())
        return;
    // Months are matched as one number, year times 100 plus month: March 2022 is 202203.
    const uint monthKey = uint(month.year() * 100 + month.month());
    QSqlQuery q(context.database);
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    // The left joins keep a month record whose group, master group or editor row is absent; the
    // joined names are then NULL. CONCAT_WS skips a NULL part, so a person with only a surname
    // still gets a name. No alias here begins with "is", so no value is turned into a boolean.
    q.prepare(QStringLiteral(
        "SELECT a.month month, p.pid personId, p.pamId pamId, CONCAT_WS(' ',  p.surname, p.name) personName, "
        "a.gid groupId, g.name groupName, mg.name masterGroupName, p.did departmentId, "
        "a.status lockedStatus, a.locks daysLocked, a.days days, a.oks daysOK, a.checks daysChecked, "
        "a.fond fond, a.work worked, a.vouchers foodUnits, a.diff diff, a.saldo saldo, a.saldo_p paid, "
        "a.saldo_c cancelled, adm.login editor, FROM_UNIXTIME(a.edited) edited, a.ref_fond referenceFond, "
        "a.night nightWork, a.break `break`, a.bonus bonus, a.workDays workDays, a.holidays holidays, "
        "a.wfond weekFond, a.ref_workDays referenceWorkDays, a.ref_holidays referenceHolidays, "
        "a.ref_wFond referenceWeekFond, a.curSaldo saldoCurrent, a.planSaldo saldoPlaned, "
        "a.totalSaldo saldoTotal, a.workDaysVal workDaysWorked, a.day6sum day6worked, "
        "a.day7sum day7worked, a.holidayFond holidayFond, a.holidaySum holidaysWorked, "
        "a.wta workTimeAccount, a.wtaPlus workTimeAccountPlus, a.wtaMinus workTimeAccountMinus, "
        "a.wtaTotal workTimeAccountTotal, a.readiness readiness, a.readWorked readinessWorked, "
        "a.acv versionAC "
        "FROM atten_month a LEFT JOIN people p ON p.uid = a.uid "
        "LEFT JOIN `groups` g ON a.gid = g.gid LEFT JOIN mastergroups mg ON g.parent = mg.mgId "
        "LEFT JOIN admins adm ON a.editorID = adm.aid "
        "WHERE a.month = :month AND a.uid IN (" RAVLO_ADMIN_PEOPLE ") "
        "ORDER BY p.surname, p.name"));
    q.bindValue(QStringLiteral(":month"), monthKey);
    q.bindValue(QStringLiteral(":aid"), uint(context.admin.aid));
    if (!runQuery(context, q, "AttendanceController::collectMonthData()"))
        return;
    // Day counts such as "workDays", "holidays" and "daysOK" are left out on purpose of the
    // conversion and reach the client unchanged; "workDaysWorked" and "holidaysWorked" are times
    // despite their names.
    static const QSet<QString> hourKeys{
        QStringLiteral("fond"), QStringLiteral("worked"), QStringLiteral("diff"), QStringLiteral("saldo"),
        QStringLiteral("paid"), QStringLiteral("cancelled"), QStringLiteral("referenceFond"),
        QStringLiteral("nightWork"), QStringLiteral("break"), QStringLiteral("bonus"),
        QStringLiteral("weekFond"), QStringLiteral("referenceWeekFond"), QStringLiteral("saldoCurrent"),
        QStringLiteral("saldoPlaned"), QStringLiteral("saldoTotal"), QStringLiteral("workDaysWorked"),
        QStringLiteral("day6worked"), QStringLiteral("day7worked"), QStringLiteral("holidayFond"),
        QStringLiteral("holidaysWorked"), QStringLiteral("workTimeAccount"),
        QStringLiteral("workTimeAccountPlus"), QStringLiteral("workTimeAccountMinus"),
        QStringLiteral("workTimeAccountTotal"), QStringLiteral("readiness"), QStringLiteral("readinessWorked")};
    // Month rows have no shift, so only the surplus is added, by the same rule as for days.
    answerRows(context, q, hourKeys, [](QVariantMap &row) {
        const double diff = row.value(QStringLiteral("diff")).toDouble();
        row.insert(QStringLiteral("extra"), diff > 0 ? diff : 0.0);
    });
}
