/*
 * Writes zones and their assignments to people and terminals, and queues the matching sync rows
 * through `m_sync`. Assignment writes open a transaction with `begin()`, stop at the first failing
 * step and hand the outcome to `finish()`, which commits or rolls back. The helpers each fetch the
 * default connection, so they all work inside that same transaction. Affected-row counts steer the
 * flow: negative means failure, 0 that no row changed.
 */
#include "timezonerepository.h"

#include "termsyncrepository.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace {

void logError(const char *op, const QSqlQuery &q)
{
    qCritical().noquote() << QStringLiteral("TimezoneRepository::%1() - SQL ERROR: \"%2\"")
                                 .arg(QLatin1String(op), q.lastError().text());
}

// Runs `sql` with `binds`; -1 on failure (logged), else the affected rows.
int exec(const char *op, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        logError(op, q);
        return -1;
    }
    return q.numRowsAffected();
}

// "(?, ?, ?), ..." for the (uid, zid, tid) of each record; their values go to `binds`.
QString tuples(const QList<PZTRecord> &list, QVariantList *binds)
{
    QStringList t;
    for (const PZTRecord &r : list) {
        // Placeholders and binds follow the column order `(uid, zid, tid)` of the DELETE in
        // `delPZT()`.
        t << QStringLiteral("(?, ?, ?)");
        *binds << r.uid << r.zid << r.tid;
    }
    return t.join(QStringLiteral(", "));
}

// Starts the write's transaction; a failed start is logged and nothing is written.
bool begin(const char *op)
{
    QSqlDatabase db = QSqlDatabase::database();
    if (db.transaction())
        return true;
    qCritical().noquote() << QStringLiteral("TimezoneRepository::%1() - SQL ERROR: \"%2\"")
                                 .arg(QLatin1String(op), db.lastError().text());
    return false;
}

// Commits when `ok`, else rolls back; returns `ok` and the commit's result.
bool finish(const char *op, bool ok)
{
    QSqlDatabase db = QSqlDatabase::database();
    // A failed commit goes on to the rollback below as well, so that no open transaction is left
    // for the next `begin()`.
    if (ok && db.commit())
        return true;
    if (ok)
        qCritical().noquote() << QStringLiteral("TimezoneRepository::%1() - SQL ERROR: \"%2\"")
                                     .arg(QLatin1String(op), db.lastError().text());
    db.rollback();
    return false;
}

} // namespace

TimezoneRepository::TimezoneRepository(QObject *parent)
    : QObject(parent), m_sync(new TermSyncRepository(this))
{
}

// Queues nothing, as no terminal holds a new zone before its first assignment.
uint TimezoneRepository::addTimezone(const TimezoneRecord &zone)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("INSERT INTO zones (name, from_time, to_time, days, status) VALUES (?, ?, ?, ?, ?)"));
    q.addBindValue(zone.name);
    q.addBindValue(zone.from_time);
    q.addBindValue(zone.to_time);
    q.addBindValue(uint(zone.days));
    q.addBindValue(uint(zone.status));
    if (!q.exec()) {
        logError("addTimezone", q);
        return 0;
    }
    return q.lastInsertId().toUInt();
}

bool TimezoneRepository::setTimezone(const TimezoneRecord &zone)
{
    if (exec("setTimezone",
             QStringLiteral("UPDATE zones SET name = ?, from_time = ?, to_time = ?, days = ?, status = ? WHERE zid = ?"),
             {zone.name, zone.from_time, zone.to_time, uint(zone.days), uint(zone.status), zone.zid})
        < 0)
        return false;
    // Reached with 0 affected rows too, so saving an unchanged zone queues its definition again.
    m_sync->addTermSyncTimezone(zone.zid, QLatin1Char('U'), QStringLiteral("zones"));
    // True also when nothing changed: a zone saved unchanged is stored, not a failure.
    return true;
}

bool TimezoneRepository::deleteTimezone(uint zid)
{
    // `<= 0` joins a failed statement with a zid that has no row, so a repeated delete gives false
    // and queues no second 'D'.
    if (exec("deleteTimezone", QStringLiteral("DELETE FROM zones WHERE zid = ?"), {zid}) <= 0)
        return false;
    m_sync->addTermSyncTimezone(zid, QLatin1Char('D'), QStringLiteral("zones"));
    return true;
}

bool TimezoneRepository::addPZT(const PZTRecord &a)
{
    // The assignment, its membership and its queue row in one transaction.
    if (!begin("addPZT"))
        return false;
    // `n` is 1 for a new row, 2 for an existing one whose `syn` changed and 0 for an identical
    // one. Only a positive `n` queues the assignment, but the membership is written for 0 as well.
    const int n = exec("addPZT",
                       QStringLiteral("INSERT INTO pzt (uid, zid, tid, syn) VALUES (?, ?, ?, ?) "
                                      "ON DUPLICATE KEY UPDATE syn = VALUES(syn)"),
                       {a.uid, a.zid, a.tid, uint(a.syn)});
    bool ok = n >= 0
        && exec("addPZT",
                QStringLiteral("INSERT INTO people_term (uid, tid, syn) VALUES (?, ?, 0) "
                               "ON DUPLICATE KEY UPDATE syn = VALUES(syn)"),
                {a.uid, a.tid})
            >= 0;
    if (ok && n > 0)
        ok = m_sync->addTermSyncPZT(a.uid, a.zid, a.tid, QLatin1Char('I'), QStringLiteral("pzt"));
    // `finish()` stands first so that the transaction is closed even when `n` is 0; the membership
    // is then committed although the result is false.
    return finish("addPZT", ok) && n > 0;
}

int TimezoneRepository::addPZT(const QList<PZTRecord> &list)
{
    if (list.isEmpty())
        return 0;
    // One transaction for the batch: its assignments, memberships and queue rows are all written
    // or none.
    if (!begin("addPZT"))
        return -1;
    QStringList values;
    QVariantList valueBinds;
    // Groups the people by terminal for the membership writes below; `terms` keeps the order of
    // first appearance, which a QHash does not. Records (10, z, 1), (11, z, 1), (10, z, 2), (11,
    // z, 1) give terms 1, 2 with the lists 10, 11, 11 and 10.
    QHash<uint, QStringList> byTerm;
    QList<uint> terms;
    for (const PZTRecord &r : list) {
        values << QStringLiteral("(?, ?, ?, ?)");
        valueBinds << r.uid << r.zid << r.tid << uint(r.syn);
        // Must be tested before `byTerm[r.tid]` below, which creates the entry.
        if (!byTerm.contains(r.tid))
            terms << r.tid;
        byTerm[r.tid] << QString::number(r.uid);
    }
    const int count = exec("addPZT",
                           QStringLiteral("INSERT INTO pzt (uid, zid, tid, syn) VALUES %1 "
                                          "ON DUPLICATE KEY UPDATE syn = VALUES(syn)")
                               .arg(values.join(QStringLiteral(", "))),
                           valueBinds);
    bool ok = count >= 0;
    // The count covers the whole batch, so one written row queues every record, stored ones
    // included: four records of which two are new give count 2 and four calls. After a failure `ok
    // &&` skips the remaining calls.
    if (ok && count > 0)
        for (const PZTRecord &r : list)
            ok = ok && m_sync->addTermSyncPZT(r.uid, r.zid, r.tid, QLatin1Char('I'), QStringLiteral("pzt"));
    // Runs for a count of 0 too, so sending a stored batch again still writes the memberships and
    // queues the people.
    for (uint tid : qAsConst(terms)) {
        if (!ok)
            break;
        QStringList members;
        QVariantList memberBinds;
        for (const QString &uid : byTerm.value(tid)) {
            members << QStringLiteral("(?, ?, 0)");
            memberBinds << uid.toUInt() << tid;
        }
        ok = exec("addPZT",
                  QStringLiteral("INSERT INTO people_term (uid, tid, syn) VALUES %1 "
                                 "ON DUPLICATE KEY UPDATE syn = VALUES(syn)")
                      .arg(members.join(QStringLiteral(", "))),
                  memberBinds)
                >= 0
            && m_sync->addTermSyncPeople(tid, byTerm.value(tid), QLatin1Char('I'));
    }
    // -1, not 0, for a failure: 0 is a batch stored already, which the window must not report
    // as a failed write.
    return finish("addPZT", ok) ? count : -1;
}

bool TimezoneRepository::delPZT(const PZTRecord &a)
{
    // Both 0 and -1 become false here; the list form tells them apart.
    return delPZT(QList<PZTRecord>{a}) > 0;
}

int TimezoneRepository::delPZT(const QList<PZTRecord> &list)
{
    if (list.isEmpty())
        return 0;
    if (!begin("delPZT"))
        return -1;
    QVariantList binds;
    // `tuples()` fills `binds` as it builds the text, so this must come before `exec()` reads
    // them.
    const QString sql = QStringLiteral("DELETE FROM pzt WHERE (uid, zid, tid) IN (%1)").arg(tuples(list, &binds));
    const int n = exec("delPZT", sql, binds);
    bool ok = n >= 0;
    // The total decides for the batch: three records with two stored rows give `n` 2 and three 'D'
    // calls, while 0 queues nothing.
    if (ok && n > 0)
        for (const PZTRecord &r : list)
            ok = ok && m_sync->addTermSyncPZT(r.uid, r.zid, r.tid, QLatin1Char('D'), QStringLiteral("pzt"));
    // -1 for a failure, apart from 0: rows removed meanwhile by someone else are no failure.
    return finish("delPZT", ok) ? n : -1;
}
