#include "cateringpeople.h"

#include "cateringoptions.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

QList<QPair<int, QString>> CateringPeople::employedInWeek(const QSqlDatabase &db, uint bid, const QDate &monday)
{
    QList<QPair<int, QString>> people;
    if (!CateringOptions::adminKnown() || !db.isOpen())
        return people;
    const quint32 aid = CateringOptions::adminID();
    const qint64 from = QDateTime(monday, QTime(0, 0)).toSecsSinceEpoch();
    const qint64 to = QDateTime(monday.addDays(7), QTime(0, 0)).toSecsSinceEpoch();
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT p.uid, CONCAT(IFNULL(p.surname, ''), ' ', IFNULL(p.name, ''), ' (', p.pid, ')') FROM people p "
        "WHERE p.status > 0 AND (:all1 OR EXISTS (SELECT 1 FROM admins_people a WHERE a.aid = :aid AND a.uid = p.uid)) "
        "AND (:anyBranch OR EXISTS (SELECT 1 FROM brape b WHERE b.bid = :bid AND b.uid = p.uid)) "
        "AND IFNULL(p.`begin`, 0) < :to AND (p.`end` IS NULL OR p.`end` = 0 OR p.`end` >= :from) "
        "ORDER BY p.surname COLLATE utf8_slovak_ci, p.name COLLATE utf8_slovak_ci"));
    q.bindValue(QStringLiteral(":all1"), aid <= 1 ? 1 : 0);
    q.bindValue(QStringLiteral(":aid"), aid);
    q.bindValue(QStringLiteral(":anyBranch"), bid == 0 ? 1 : 0);
    q.bindValue(QStringLiteral(":bid"), bid);
    q.bindValue(QStringLiteral(":to"), to);
    q.bindValue(QStringLiteral(":from"), from);
    if (!q.exec()) {
        qCritical("PeopleModel - tableQuery ERROR: %s", qPrintable(q.lastError().text()));
        return people;
    }
    while (q.next())
        people.append({q.value(0).toInt(), q.value(1).toString()});
    return people;
}
