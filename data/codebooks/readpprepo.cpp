/*
 * Stores post-processing rules in `rpp` through prepared statements. An insert and an update both
 * shift the time windows in the caller's own record first, then bind it through one shared helper,
 * so the placeholders of both statements have to follow that helper's order. SQL errors go to the
 * log and the caller sees only 0 or false.
 */
#include "readpprepo.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

namespace {

// Binds eleven values by position, from iid to acceptInterrupt. A new column has to be added here
// and at the same place in both statements; the update binds its id after these.
void bindRule(QSqlQuery &q, const RPPRecord &r)
{
    q.addBindValue(uint(r.iid));
    q.addBindValue(r.name);
    q.addBindValue(int(r.freeDay));
    q.addBindValue(uint(r.condType));
    q.addBindValue(r.condFrom);
    q.addBindValue(r.condTo);
    q.addBindValue(r.acceptFrom);
    q.addBindValue(r.acceptTo);
    q.addBindValue(uint(r.acceptType));
    q.addBindValue(r.acceptDuration);
    // 0 stands for no type and goes in as a typed NULL, since the column accepts only NULL or an
    // existing type.
    q.addBindValue(r.acceptInterrupt ? QVariant(r.acceptInterrupt) : QVariant(QMetaType::fromType<uint>()));
}

} // namespace

ReadPPRepo::ReadPPRepo(QObject *parent) : QObject(parent) {}

void ReadPPRepo::normalizeTimes(RPPRecord &rule)
{
    // 79200-21600 becomes 79200-108000, and a second pass leaves that alone because the end is now
    // later. Equal non-zero ends become a full day: 28800-28800 gives 28800-115200.
    if ((rule.condFrom || rule.condTo) && rule.condFrom >= rule.condTo)
        rule.condTo += 86400;
    if ((rule.acceptFrom || rule.acceptTo) && rule.acceptFrom >= rule.acceptTo)
        rule.acceptTo += 86400;
}

quint32 ReadPPRepo::addRPP(RPPRecord &rule)
{
    if (debugLevel >= 2)
        qDebug().noquote() << "ReadPPRepo::addRPP(" + rule.toString() + ")";
    normalizeTimes(rule);
    QSqlQuery q;
    // A clash with a unique key overwrites the row already there instead of failing.
    q.prepare(QStringLiteral(
        "INSERT INTO rpp (iid, name, freeDay, condType, condFrom, condTo, acceptFrom, acceptTo, acceptType, "
        "acceptDuration, acceptInterrupt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON DUPLICATE KEY UPDATE "
        "iid = VALUES(iid), name = VALUES(name), freeDay = VALUES(freeDay), condType = VALUES(condType), "
        "condFrom = VALUES(condFrom), condTo = VALUES(condTo), acceptFrom = VALUES(acceptFrom), "
        "acceptTo = VALUES(acceptTo), acceptType = VALUES(acceptType), acceptDuration = VALUES(acceptDuration), "
        "acceptInterrupt = VALUES(acceptInterrupt)"));
    bindRule(q, rule);
    if (!q.exec()) {
        const QString error = q.lastError().text();
        if (error.toLower().contains(QLatin1String("duplicate")))
            qWarning().noquote() << "ReadPPRepo::addRPP:" << error;
        else
            qCritical().noquote() << "ReadPPRepo::addRPP:" << error;
        return 0;
    }
    return q.lastInsertId().toUInt();
}

bool ReadPPRepo::updateRPP(RPPRecord &rule)
{
    if (debugLevel >= 2)
        qDebug().noquote() << "ReadPPRepo::updateRPP(" + rule.toString() + ")";
    normalizeTimes(rule);
    QSqlQuery q;
    q.prepare(QStringLiteral(
        "UPDATE rpp SET iid = ?, name = ?, freeDay = ?, condType = ?, condFrom = ?, condTo = ?, acceptFrom = ?, "
        "acceptTo = ?, acceptType = ?, acceptDuration = ?, acceptInterrupt = ? WHERE id = ?"));
    bindRule(q, rule);
    q.addBindValue(uint(rule.id));
    if (!q.exec()) {
        qCritical().noquote() << "ReadPPRepo::updateRPP:" << q.lastError().text();
        return false;
    }
    // The server counts changed rows: an unchanged rule affects none.
    return q.numRowsAffected() == 1;
}

bool ReadPPRepo::deleteRPP(uint id)
{
    if (debugLevel >= 2)
        qDebug().noquote() << "ReadPPRepo::deleteRPP(" << id << ")";
    QSqlQuery q;
    q.prepare(QStringLiteral("DELETE FROM rpp WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec()) {
        qCritical().noquote() << "ReadPPRepo::deleteRPP:" << q.lastError().text();
        return false;
    }
    // An id without a row also gives false, but logs nothing.
    return q.numRowsAffected() == 1;
}
