#include "heldholidays.h"

namespace HeldHolidays {

QString forPersonSql(const QString &h, const QString &uid)
{
    // The person's day of the date, in a month whose record is in a closure state or with a
    // locked day.
    return QStringLiteral("(%1.withdrawn = 0 OR EXISTS (SELECT 1 FROM atten hk WHERE hk.uid = %2 AND hk.`date` = %1.`date` "
                          "AND (hk.`lock` <> 0 OR EXISTS (SELECT 1 FROM atten_month hm WHERE hm.uid = hk.uid AND hm.`month` = hk.`month` "
                          "AND hm.`status` <> 0) OR EXISTS (SELECT 1 FROM atten hl WHERE hl.uid = hk.uid "
                          "AND hl.`month` = hk.`month` AND hl.`lock` <> 0))))")
        .arg(h, uid);
}

QString forPersonSql(const QString &h, quint32 uid)
{
    return forPersonSql(h, QString::number(uid));
}

QString inForceSql(const QString &h)
{
    return QStringLiteral("(%1.withdrawn = 0)").arg(h);
}

} // namespace HeldHolidays
