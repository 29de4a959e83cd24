#include "peoplelinks.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtDebug>

namespace {

bool run(QSqlQuery &q, const QString &sql, const char *where, QString *error)
{
    if (q.exec(sql))
        return true;
    const QString text = q.lastError().text();
    qCritical().noquote() << where << "- ERROR:" << text;
    if (error && error->isEmpty())
        *error = text;
    return false;
}

} // namespace

int &PeopleLinks::transactionDepth()
{
    static int depth = 0;
    return depth;
}

QList<quint32> PeopleLinks::parseIds(const QString &ids)
{
    QList<quint32> out;
    const QStringList parts = ids.split(QLatin1Char(','));
    for (const QString &p : parts) {
        bool ok = false;
        const uint v = p.trimmed().toUInt(&ok);
        if (ok && v)
            out << v;
    }
    return out;
}

QString PeopleLinks::joinIds(const QList<quint32> &ids)
{
    QStringList parts;
    for (quint32 id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

bool PeopleLinks::queuePersonForTerminals(QSqlDatabase db, quint32 uid, QChar type, const QString &ref)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                             "SELECT `tid` tid, :type type, :ref ref, 'uid' ref_col, :uid ref_id, "
                             "UNIX_TIMESTAMP() created, 2 flags FROM people_term JOIN term USING(tid) "
                             "WHERE status = 1 AND uid = :uid2 AND (flags & 2);"));
    q.bindValue(QStringLiteral(":type"), QString(type));
    q.bindValue(QStringLiteral(":ref"), ref);
    q.bindValue(QStringLiteral(":uid"), uid);
    q.bindValue(QStringLiteral(":uid2"), uid);
    if (!q.exec()) {
        qCritical().noquote() << "TermSyncRepository::addTermSyncPerson() ERROR:" << q.lastError().text();
        return false;
    }
    if (!q.exec(QStringLiteral("CALL updateTermsSync(%1, 2);").arg(uid))) {
        qCritical().noquote() << "TermSyncRepository::addTermSyncPerson() - updateTermsSync() FAILED! ERROR:"
                              << q.lastError().text();
        return false;
    }
    return true;
}

bool PeopleLinks::addAdminsToBranch(quint16 bid, const QString &aids, QString *error)
{
    const QList<quint32> ids = parseIds(aids);
    if (!bid || ids.isEmpty())
        return false;
    return inTransaction([&](QSqlDatabase db) {
        QSqlQuery q(db);
        const QString list = joinIds(ids);
        if (!run(q, QStringLiteral("INSERT INTO bradm (bid, aid) SELECT %1 bid, aid FROM admins WHERE aid IN(%2) "
                                   "ON DUPLICATE KEY UPDATE bid=%1").arg(bid).arg(list),
                 "BranchesRepository::addAdminsToBranch", error))
            return false;
        // Every person of the branch goes to each administrator.
        return run(q, QStringLiteral("INSERT INTO admins_people (aid, uid) SELECT a.aid, bp.uid FROM brape bp "
                                     "JOIN admins a ON a.aid IN(%2) WHERE bp.bid = %1 "
                                     "ON DUPLICATE KEY UPDATE uid=VALUES(uid)").arg(bid).arg(list),
                   "BranchesRepository::slotAddedAdminsToBranch", error);
    });
}

bool PeopleLinks::delAdminsFromBranch(quint16 bid, const QString &aids, QString *error)
{
    const QList<quint32> ids = parseIds(aids);
    if (!bid || ids.isEmpty())
        return false;
    return inTransaction([&](QSqlDatabase db) {
        QSqlQuery q(db);
        const QString list = joinIds(ids);
        if (!run(q, QStringLiteral("DELETE FROM bradm WHERE bid = %1 AND aid IN(%2)").arg(bid).arg(list),
                 "BranchesRepository::delAdminsFromBranch", error))
            return false;
        return run(q, QStringLiteral("DELETE FROM admins_people WHERE aid IN(%2) AND uid IN"
                                     "(SELECT uid FROM brape WHERE bid = %1)").arg(bid).arg(list),
                   "BranchesRepository::slotDeletedAdminsFromBranch", error);
    });
}

bool PeopleLinks::addPeopleToBranch(quint16 bid, const QString &uids, QString *error)
{
    const QList<quint32> ids = parseIds(uids);
    if (!bid || ids.isEmpty())
        return false;
    return inTransaction([&](QSqlDatabase db) {
        QSqlQuery q(db);
        const QString list = joinIds(ids);
        if (!run(q, QStringLiteral("INSERT INTO brape (bid, uid, since) SELECT %1 bid, uid, UNIX_TIMESTAMP() since "
                                   "FROM people WHERE uid IN(%2) ON DUPLICATE KEY UPDATE since=UNIX_TIMESTAMP()")
                            .arg(bid).arg(list),
                 "BranchesRepository::addPeopleToBranch", error))
            return false;
        if (q.numRowsAffected() <= 0)
            return false;
        // The branch's terminals: new assignments with their queue rows.
        QList<QPair<quint32, quint32>> added; // (tid, uid)
        if (!run(q, QStringLiteral("SELECT t.tid, p.uid FROM term t JOIN people p ON p.uid IN(%2) "
                                   "LEFT JOIN people_term pt ON pt.tid = t.tid AND pt.uid = p.uid "
                                   "WHERE t.bid = %1 AND pt.uid IS NULL").arg(bid).arg(list),
                 "BranchesRepository::slotAddedPeopleToBranch", error))
            return false;
        while (q.next())
            added.append({q.value(0).toUInt(), q.value(1).toUInt()});
        for (const auto &tu : added) {
            if (!run(q, QStringLiteral("INSERT IGNORE INTO people_term (uid, tid) VALUES(%1, %2)")
                                .arg(tu.second).arg(tu.first),
                     "BranchesRepository::slotAddedPeopleToBranch", error))
                return false;
            if (!run(q, QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                                       "SELECT tid, 'I', 'people', 'uid', %2, UNIX_TIMESTAMP(), 2 FROM term "
                                       "WHERE tid = %1 AND (flags & 2)").arg(tu.first).arg(tu.second),
                     "TermSyncRepository::addTermSyncPerson()", error))
                return false;
            if (!run(q, QStringLiteral("UPDATE term SET syn = syn | 2 WHERE tid = %1 AND status = 1 AND (flags & 2)")
                                .arg(tu.first),
                     "TermSyncRepository::addTermSyncPerson()", error))
                return false;
        }
        // The branch's administrators.
        return run(q, QStringLiteral("INSERT INTO admins_people (aid, uid) SELECT ba.aid, p.uid FROM bradm ba "
                                     "JOIN people p ON p.uid IN(%2) WHERE ba.bid = %1 "
                                     "ON DUPLICATE KEY UPDATE uid=VALUES(uid)").arg(bid).arg(list),
                   "BranchesRepository::slotAddedPeopleToBranch", error);
    });
}

QList<quint32> PeopleLinks::loadAllBranchIds()
{
    QList<quint32> out;
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT bid FROM branches"))) {
        qCritical().noquote() << "BranchesRepository::loadAllBranchIds - ERROR:" << q.lastError().text();
        return out;
    }
    while (q.next())
        out << q.value(0).toUInt();
    return out;
}
