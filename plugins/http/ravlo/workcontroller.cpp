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
    if (kind == QLatin1String("daily"))
        processDailyData(context, filter);
    else if (kind == QLatin1String("monthly"))
        processMonthlyData(context, filter);
    else
        context.response->setError(Response::RE_InvalidApiEndpoint, kind);
}

namespace {

void answerRows(RequestContext &context, QSqlQuery &q)
{
    static const QSet<QString> hourKeys{QStringLiteral("worked")};
    const RowMapper mapper(q.record(), hourKeys);
    QByteArray json("[");
    while (q.next()) {
        if (json.size() > 1)
            json.append(',');
        else
            json.reserve(qMax(4096, q.size() * 128));
        mapper.appendJson(json, q, {});
    }
    json.append(']');
    context.response->setData(QVariant::fromValue(RawJson{json}));
}

} // namespace

void WorkController::processDailyData(RequestContext &context, const QString &filter)
{
    if (debugLevel)
        qDebug("WorkController::processDailyData() filter: '%s' aid: %u", qPrintable(filter),
               unsigned(context.admin.aid));
    const QDate day = filterToDate(filter, false);
    if (!day.isValid()) {
        context.response->setError(Response::RE_InvalidDate, filter);
        return;
    }
    QSqlQuery q(context.database);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT p.pid personId, CONCAT(p.surname, ' ', p.name) personName, a.work worked "
        "FROM atten a LEFT JOIN people p USING(uid) "
        "WHERE uid IN (SELECT ap.uid FROM admins_people ap WHERE ap.aid = :aid) AND a.date = :date "
        "ORDER BY surname, p.name, p.pid"));
    q.bindValue(QStringLiteral(":aid"), uint(context.admin.aid));
    q.bindValue(QStringLiteral(":date"), cachedLocalMidnight(day));
    if (!q.exec()) {
        const QString error = q.lastError().text();
        qWarning("WorkController::processDailyData() failed! Error: %s", qPrintable(error));
        context.response->setError(Response::RE_SQLError, error);
        return;
    }
    answerRows(context, q);
}

void WorkController::processMonthlyData(RequestContext &context, const QString &filter)
{
    if (debugLevel)
        qDebug("WorkController::processMonthlyData() filter: '%s' aid: %u", qPrintable(filter),
               unsigned(context.admin.aid));
    const QDate month = filterToDate(filter, true);
    if (!month.isValid()) {
        context.response->setError(Response::RE_InvalidMonth, filter);
        return;
    }
    QSqlQuery q(context.database);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT p.pid personId, CONCAT_WS(' ',  p.surname, p.name) personName, a.work worked "
        "FROM atten_month a LEFT JOIN people p ON p.uid = a.uid WHERE a.month = :month "
        "AND a.uid IN (SELECT ap.uid FROM admins_people ap WHERE ap.aid = :aid) "
        "ORDER BY p.surname, p.name"));
    q.bindValue(QStringLiteral(":month"), uint(month.year() * 100 + month.month()));
    q.bindValue(QStringLiteral(":aid"), uint(context.admin.aid));
    if (!q.exec()) {
        const QString error = q.lastError().text();
        qWarning("WorkController::processMonthlyData() failed! Error: %s", qPrintable(error));
        context.response->setError(Response::RE_SQLError, error);
        return;
    }
    answerRows(context, q);
}
