/*
 * Decides whether a fund may take an interval, by asking the funds repository for the projected
 * balance and refusing one below zero. The single-interval form works out the December to ask for
 * and passes on to the list form, which prepares the repository before the question.
 */
#include "fundcheck.h"

#include "dbhelper.h"
#include "funds/fundsrepository.h"
#include "processglobals.h"

#include <QDateTime>
#include <QDebug>

void FundCheck::prepare(IFundsRepository *funds)
{
    // The class lives in the calculation plug-in: recognised by its meta-object's name, called
    // through its virtual functions.
    auto *object = dynamic_cast<QObject *>(funds);
    if (!object || !object->inherits("FundsRepository"))
        return;
    auto *own = static_cast<FundsRepository *>(object);
    own->setDebugLevel(uchar(qMin<quint16>(Tarvo::debugLevel(), 255)));
    own->init();
}

FundCheck::Result FundCheck::check(IFundsRepository *funds, const QVariantMap &interval)
{
    // An interval ending on 10 March 2024 is checked at 202412. An end of 0 gives an empty list
    // and month 0, which the list form answers with Failed if the type is restricted.
    const qint64 end = interval.value(QStringLiteral("from")).toLongLong() + interval.value(QStringLiteral("duration")).toLongLong();
    // December of the year in which the interval ends.
    const uint month = end ? uint(QDateTime::fromSecsSinceEpoch(end).date().year() * 100 + 12) : 0;
    return check(funds, interval.value(QStringLiteral("iid")).toUInt(), end ? QVariantList{interval} : QVariantList(),
                 month);
}

FundCheck::Result FundCheck::check(IFundsRepository *funds, uint iid, const QVariantList &intervals, uint month)
{
    // Asked first, so an unrestricted type is Allowed even without a repository or intervals.
    if (!DBHelper::getNoNegaive4Inter(iid))
        return Allowed;
    if (!funds) {
        qWarning("FormOverviewRequests - NO fundsRepository!");
        return Failed;
    }
    if (month == 0 || intervals.isEmpty())
        return Failed;
    prepare(funds);
    int balance = 0;
    if (!funds->getFundStatus4AttenData(intervals, month, balance))
        return Failed;
    if (Tarvo::debugLevel())
        qInfo("Fund Status value: %i", balance);
    return balance < 0 ? Negative : Allowed;
}
