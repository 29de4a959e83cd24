/*
 * Answers requests for worked time, per day or per month, with one entry for each matching row.
 * process() checks the request and picks the handler by its kind. Each handler turns the filter
 * into a date, stops if that is invalid, runs its query for the current administrator and passes
 * the rows to the shared answer function.
 */
#include "workcontroller.h"

#include "localtimecache.h"
#include "ravlohelpers.h"
#include "requestcontext.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

void WorkController::process(RequestContext &context)
{
    QString kind, filter;
    if (!checkRequest(context, &kind, &filter, "WorkController::process() endpoint: '%s'"))
        return;
    // The case numbers are positions in kinds, so reordering that list means changing them too. An
    // unlisted kind gives -1 and ends in default.
    switch (kinds.indexOf(kind)) {
    case 0:
        processDailyData(context, filter);
        break;
    case 1:
        processMonthlyData(context, filter);
        break;
    default:
        context.response->setError(Response::RE_InvalidApiEndpoint, kind);
    }
}

namespace {

void answerWorkRows(RequestContext &context, QSqlQuery &q)
{
    // The key must match the alias "worked" in both queries.
    static const QSet<QString> hourKeys{QStringLiteral("worked")};
    answerRows(context, q, hourKeys);
}

} // namespace

void WorkController::processDailyData(RequestContext &context, const QString &filter)
{
    if (debugLevel)
        qDebug("WorkController::processDailyData() filter: '%s' aid: %u", qPrintable(filter),
               unsigned(context.admin.aid));
    const QDate day = requestedDate(context, filter, false);
    if (!day.isValid())
        return;
    QSqlQuery q(context.database);
    // Rows are read once from first to last, so Qt need not cache them; this has to be set before
    // the query is executed.
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT p.pid personId, CONCAT(p.surname, ' ', p.name) personName, a.work worked "
        "FROM atten a LEFT JOIN people p USING(uid) "
        "WHERE uid IN (" RAVLO_ADMIN_PEOPLE ") AND a.date = :date "
        "ORDER BY surname, p.name, p.pid"));
    q.bindValue(QStringLiteral(":aid"), uint(context.admin.aid));
    // The column is compared for equality, so the value must be exactly the local midnight of that
    // day.
    q.bindValue(QStringLiteral(":date"), cachedLocalMidnight(day));
    if (!runQuery(context, q, "WorkController::processDailyData()"))
        return;
    answerWorkRows(context, q);
}

void WorkController::processMonthlyData(RequestContext &context, const QString &filter)
{
    if (debugLevel)
        qDebug("WorkController::processMonthlyData() filter: '%s' aid: %u", qPrintable(filter),
               unsigned(context.admin.aid));
    const QDate month = requestedDate(context, filter, true);
    if (!month.isValid())
        return;
    QSqlQuery q(context.database);
    q.setForwardOnly(true);
    // CONCAT_WS skips a NULL name part, whereas CONCAT in the daily query gives NULL for the whole
    // name.
    q.prepare(QStringLiteral(
        "SELECT p.pid personId, CONCAT_WS(' ',  p.surname, p.name) personName, a.work worked "
        "FROM atten_month a LEFT JOIN people p ON p.uid = a.uid WHERE a.month = :month "
        "AND a.uid IN (" RAVLO_ADMIN_PEOPLE ") "
        "ORDER BY p.surname, p.name"));
    // The month is stored as one number: May 2024 gives 2024 * 100 + 5 = 202405.
    q.bindValue(QStringLiteral(":month"), uint(month.year() * 100 + month.month()));
    q.bindValue(QStringLiteral(":aid"), uint(context.admin.aid));
    if (!runQuery(context, q, "WorkController::processMonthlyData()"))
        return;
    answerWorkRows(context, q);
}
