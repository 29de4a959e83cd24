/*
 * Classifies one person's day by asking the plan, then the holidays, then the weekday mask, and
 * stops at the first that answers. A plan row therefore outranks a holiday, even with a `fond` of
 * 0.
 */
#include "alldayrule.h"

#include "heldholidays.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace AllDayRule {

Kind kind(const QSqlDatabase &db, uint uid, uint day, uint freeWeekdays)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT fond FROM plan WHERE uid = ? AND day = ? AND del = 0"));
    q.addBindValue(uid);
    q.addBindValue(day);
    if (!q.exec()) {
        qCritical().noquote() << "AllDayRule::kind() - SQL ERROR:" << q.lastError().text();
        return Working;
    }
    if (q.next())
        return q.value(0).toUInt() > 0 ? Working : FreeDay;
    q.prepare(QStringLiteral("SELECT 1 FROM holidays h WHERE h.freeDay AND h.`date` = ? AND ")
              + HeldHolidays::forPersonSql(QStringLiteral("h"), quint32(uid)));
    q.addBindValue(day);
    if (!q.exec())
        qCritical().noquote() << "AllDayRule::kind() - SQL ERROR:" << q.lastError().text();
    else if (q.next())
        return Holiday;
    // An invalid date gives 0, which `dow > 0` keeps from becoming a negative shift. With mask 96
    // a Saturday (6) tests bit 5, value 32, and is a FreeDay.
    const int dow = QDateTime::fromSecsSinceEpoch(day).date().dayOfWeek();
    return dow > 0 && (freeWeekdays & (1u << (dow - 1))) ? FreeDay : Working;
}

} // namespace AllDayRule
