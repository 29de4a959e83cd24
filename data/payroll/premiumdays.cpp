#include "premiumdays.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtDebug>

namespace PremiumDays {

bool read(const QSqlDatabase &db, const QList<uint> &uids, qint64 begin, qint64 end, Days &days)
{
    days.clear();
    if (end <= begin)
        return true;
    QList<uint> people;
    for (const uint uid : uids)
        if (uid != 0)
            people << uid;
    // The figures the calculation stored with each day (the days whose hours differ from their
    // work), for a chunk of people at a time.
    constexpr int Chunk = 500;
    for (int first = 0; first < people.size(); first += Chunk) {
        const QList<uint> chunk = people.mid(first, Chunk);
        QStringList marks;
        for (int i = 0; i < chunk.size(); ++i)
            marks << QStringLiteral("?");
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT uid, `date`, premiumWork FROM atten WHERE uid IN (%1) AND `date` >= ? AND "
                                 "`date` < ? AND premiumWork IS NOT NULL")
                      .arg(marks.join(QLatin1Char(','))));
        for (const uint uid : chunk)
            q.addBindValue(uid);
        q.addBindValue(begin);
        q.addBindValue(end);
        if (!q.exec()) {
            qCritical().noquote() << "PremiumDays::read - SQL ERROR:" << q.lastError().text();
            return false;
        }
        while (q.next())
            days.insert({q.value(0).toUInt(), q.value(1).toLongLong()}, q.value(2).toLongLong());
    }
    return true;
}

} // namespace PremiumDays
