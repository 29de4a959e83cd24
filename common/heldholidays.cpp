#include "heldholidays.h"

namespace HeldHolidays {

namespace {

// The day row `a` of `atten` lies in a month the closure locked for its person: the day itself
// locked, the month record in a closure state, or a locked day of the month.
QString lockedMonthOf(const QString &a)
{
    return QStringLiteral("(%1.`lock` <> 0 OR EXISTS (SELECT 1 FROM atten_month hm WHERE hm.uid = %1.uid "
                          "AND hm.`month` = %1.`month` AND hm.`status` <> 0) OR EXISTS (SELECT 1 FROM atten hl "
                          "WHERE hl.uid = %1.uid AND hl.`month` = %1.`month` AND hl.`lock` <> 0))")
        .arg(a);
}

} // namespace

QString lockedMonthSql(const QString &a)
{
    return lockedMonthOf(a);
}

QString forPersonSql(const QString &h, const QString &uid)
{
    return QStringLiteral("(%1.withdrawn = 0 OR EXISTS (SELECT 1 FROM atten hk WHERE hk.uid = %2 AND hk.`date` = %1.`date` "
                          "AND hk.hid = %1.hid AND %3))")
        .arg(h, uid, lockedMonthOf(QStringLiteral("hk")));
}

QString forPersonSql(const QString &h, quint32 uid)
{
    return forPersonSql(h, QString::number(uid));
}

QString inForceSql(const QString &h)
{
    return QStringLiteral("(%1.withdrawn = 0)").arg(h);
}

QString heldWithdrawnSql()
{
    return QStringLiteral("SELECT ha.uid, h.`date` FROM holidays h JOIN atten ha ON ha.`date` = h.`date` "
                          "WHERE h.withdrawn <> 0 AND ha.hid = h.hid AND h.`date` >= ? AND h.`date` < ? AND %1")
        .arg(lockedMonthOf(QStringLiteral("ha")));
}

} // namespace HeldHolidays
