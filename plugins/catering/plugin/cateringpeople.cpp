#include "cateringpeople.h"

#include "cateringoptions.h"
#include "cateringsql.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

QList<QPair<int, QString>> CateringPeople::employedInWeek(const QSqlDatabase &db, uint bid, const QDate &monday)
{
    QList<QPair<int, QString>> people;
    if (!CateringOptions::adminKnown() || !db.isOpen())
        return people;
    const quint32 aid = CateringOptions::adminID();
    qDebug() << "PeopleModel::tableQuery() ::: People model query with admin ID: " << aid << "branch ID: " << bid;
    const qint64 from = QDateTime(monday, QTime(0, 0)).toSecsSinceEpoch();
    const qint64 to = QDateTime(monday.addDays(7), QTime(0, 0)).toSecsSinceEpoch();
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT p.uid, CONCAT('[', p.pid, '] ', IFNULL(p.surname, ''), ' ', IFNULL(p.name, '')) FROM people p "
        "WHERE p.status > 0 AND (:all1 OR EXISTS (SELECT 1 FROM admins_people a WHERE a.aid = :aid AND a.uid = p.uid)) "
        "AND (:anyBranch OR EXISTS (SELECT 1 FROM brape b WHERE b.bid = :bid AND b.uid = p.uid)) "
        "AND IFNULL(p.`begin`, 0) < :to AND (p.`end` IS NULL OR p.`end` = 0 OR p.`end` >= :from) "
        "ORDER BY ") + CateringSql::slovakOrder(QStringLiteral("p.surname")) + QStringLiteral(", ") +
              CateringSql::slovakOrder(QStringLiteral("p.name")));
    q.bindValue(QStringLiteral(":all1"), aid <= 1 ? 1 : 0);
    q.bindValue(QStringLiteral(":aid"), aid);
    q.bindValue(QStringLiteral(":anyBranch"), bid == 0 ? 1 : 0);
    q.bindValue(QStringLiteral(":bid"), bid);
    q.bindValue(QStringLiteral(":to"), to);
    q.bindValue(QStringLiteral(":from"), from);
    if (!q.exec()) {
        qCritical("PeopleModel - setQuery ERROR: [%s]: %s", q.lastError().nativeErrorCode().toLocal8Bit().constData(),
                  q.lastError().text().toLocal8Bit().constData());
        return people;
    }
    while (q.next())
        people.append({q.value(0).toInt(), q.value(1).toString()});
    return people;
}

QString CateringPeople::personLabel(const QSqlDatabase &db, int uid)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT CONCAT('[', pid, '] ', surname, ' ', name) FROM people WHERE uid = :uid"));
    q.bindValue(QStringLiteral(":uid"), uid);
    if (!q.exec()) {
        qCritical("PeopleModel(loadPerson) - SQL ERROR: %s", q.lastError().text().toLocal8Bit().constData());
        return QString();
    }
    return q.next() ? q.value(0).toString() : QString();
}

QList<CateringPeople::Employment> CateringPeople::employment(const QSqlDatabase &db, const QList<int> &uids)
{
    QList<Employment> people;
    if (uids.isEmpty() || !db.isOpen())
        return people;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Ids are bound one by one: the list comes from the page's own people query.
    QStringList marks;
    for (int i = 0; i < uids.size(); ++i)
        marks << QStringLiteral("?");
    q.prepare(QStringLiteral("SELECT uid, IFNULL(`begin`, 0), IFNULL(`end`, 0) FROM people WHERE uid IN (%1)").arg(marks.join(QLatin1Char(','))));
    for (int uid : uids)
        q.addBindValue(uid);
    if (!q.exec()) {
        qCritical("PeopleModel - employment ERROR: %s", qPrintable(q.lastError().text()));
        return people;
    }
    while (q.next())
        people.append({q.value(0).toInt(), q.value(1).toLongLong(), q.value(2).toLongLong()});
    return people;
}

bool CateringPeople::isEmployedWithin(const QList<Employment> &people, int uid, const QDate &day, int days)
{
    const qint64 start = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    const qint64 end = QDateTime(day.addDays(days), QTime(0, 0)).toSecsSinceEpoch();
    for (const Employment &e : people) {
        if (e.uid != uid)
            continue;
        if ((e.begin <= start && (e.end == 0 || e.end >= start)) || (e.begin >= start && e.begin < end))
            return true;
    }
    return false;
}

QString CateringPeople::employmentPeriodText(const QList<Employment> &people, int uid)
{
    QString text;
    for (const Employment &e : people) {
        if (e.uid != uid)
            continue;
        const QString format = QStringLiteral("dd.MM.yyyy");
        text = QDateTime::fromSecsSinceEpoch(e.begin).toString(format) + QStringLiteral(" - ") +
               (e.end >= 1 ? QDateTime::fromSecsSinceEpoch(e.end).toString(format)
                           : QCoreApplication::translate("PeopleModel", "neurčito"));
    }
    return text;
}
