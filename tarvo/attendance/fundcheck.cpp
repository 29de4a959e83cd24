/*
 * Decides whether an interruption may be booked against its fund: Negative when the balance falls
 * below zero, Failed when it can't be determined, otherwise Allowed.
 */
#include "fundcheck.h"

#include "dbhelper.h"
#include "funds/ifundsrepository.h"
#include "processglobals.h"

#include <QDateTime>
#include <QDebug>

FundCheck::Result FundCheck::check(IFundsRepository *funds, const QVariantMap &interval)
{
    const uint iid = interval.value(QStringLiteral("iid")).toUInt();
    // Kinds without this rule pass before `funds` is looked at, so for them it may be null.
    if (!DBHelper::getNoNegaive4Inter(iid))
        return Allowed;
    if (!funds) {
        qWarning("FormOverviewRequests - NO fundsRepository!");
        return Failed;
    }
    // Missing values read as 0, so an empty interval ends here.
    const qint64 end = interval.value(QStringLiteral("from")).toLongLong() + interval.value(QStringLiteral("duration")).toLongLong();
    if (end == 0)
        return Failed;
    // December of the year in which the interval ends.
    const uint month = uint(QDateTime::fromSecsSinceEpoch(end).date().year() * 100 + 12);
    int balance = 0;
    if (!funds->getFundStatus4AttenData(QVariantList{interval}, month, balance))
        return Failed;
    if (Tarvo::debugLevel())
        qInfo("Fund Status value: %i", balance);
    return balance < 0 ? Negative : Allowed;
}
