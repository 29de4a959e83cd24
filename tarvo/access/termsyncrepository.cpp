/*
 * Each add method works in two steps: it inserts rows into `term_sync`, then has the sync bit of
 * the terminals concerned raised, and it stops with false at the first failing statement. Bit 2
 * goes with people rows (ref_col 'uid'), bit 1 with interruption rows ('iid'). No transaction is
 * started here, so a false from the second step can leave the inserted rows behind; a caller that
 * needs both or neither must open one on the same connection. A true result means that the
 * statements ran, not that a terminal matched.
 */
#include "termsyncrepository.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

TermSyncRepository::TermSyncRepository(QObject *parent) : QObject(parent) {}

void TermSyncRepository::setDatabase(const QSqlDatabase &db)
{
    m_db = db;
    m_hasDb = true;
}

QSqlDatabase TermSyncRepository::db() const
{
    // Looked up at each call, so without setDatabase() the statements follow whatever the default
    // connection is at that moment.
    return m_hasDb ? m_db : QSqlDatabase::database();
}

// The terminals come from `people_term`; a person on no active terminal with flag 2 inserts no row
// and still counts as success.
bool TermSyncRepository::addTermSyncPerson(uint uid, QChar type, const QString &ref)
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                             "SELECT `tid` tid, ? type, ? ref, 'uid' ref_col, ? ref_id, UNIX_TIMESTAMP() created, "
                             "2 flags FROM people_term JOIN term USING(tid) WHERE status = 1 AND uid = ? "
                             "AND (flags & 2);"));
    // The placeholders are positional: type, ref, then uid twice, first as the stored ref_id and
    // then as the WHERE condition.
    q.addBindValue(QString(type));
    q.addBindValue(ref);
    q.addBindValue(uid);
    q.addBindValue(uid);
    if (!q.exec()) {
        qCritical().noquote() << QStringLiteral("TermSyncRepository::addTermSyncPerson() ERROR: %1\nSQL: %2")
                                     .arg(q.lastError().text(), q.lastQuery());
        return false;
    }
    QSqlQuery call(db());
    call.prepare(QStringLiteral("CALL updateTermsSync(?, 2);"));
    call.addBindValue(uid);
    if (!call.exec()) {
        qCritical().noquote() << "TermSyncRepository::addTermSyncPerson() - updateTermsSync() FAILED! ERROR:"
                              << call.lastError().text();
        return false;
    }
    return true;
}

bool TermSyncRepository::addTermSyncPerson(uint tid, uint uid, QChar type, const QString &ref)
{
    QSqlQuery q(db());
    // Plain VALUES, so the row is written whatever the terminal's status; only the later
    // setTermSyn() looks at status = 1.
    q.prepare(QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                             "VALUES(?, ?, ?, 'uid', ?, UNIX_TIMESTAMP(), 2)"));
    q.addBindValue(tid);
    q.addBindValue(QString(type));
    q.addBindValue(ref);
    q.addBindValue(uid);
    if (!q.exec()) {
        qCritical().noquote() << QStringLiteral("TermSyncRepository::addTermSyncPerson() ERROR: %1\nSQL: %2")
                                     .arg(q.lastError().text(), q.lastQuery());
        return false;
    }
    return setTermSyn(tid, 2);
}

bool TermSyncRepository::addTermSyncPeople(uint tid, const QStringList &uids, QChar type)
{
    // Items are parsed and printed again as numbers: "12", " 7", "x" and "0" become "12,7". The
    // list goes into the SQL text because one placeholder binds one value and cannot stand for a
    // list of varying length.
    QStringList ids;
    for (const QString &s : uids) {
        bool ok = false;
        const uint v = s.trimmed().toUInt(&ok);
        if (ok && v)
            ids << QString::number(v);
    }
    // An empty IN() would be a syntax error, so nothing to queue ends here as success, with `syn`
    // left as it was.
    if (ids.isEmpty())
        return true;
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                             "SELECT ? tid, ? type, 'people_term' ref, 'uid' ref_col, uid ref_id, "
                             "UNIX_TIMESTAMP() created, 2 flags FROM people WHERE status = 1 AND uid IN(%1)")
                  .arg(ids.join(QLatin1Char(','))));
    q.addBindValue(tid);
    q.addBindValue(QString(type));
    if (!q.exec()) {
        qCritical().noquote() << "TermSyncRepository::addTermSyncPeople() ERROR:" << q.lastError().text();
        return false;
    }
    return setTermSyn(tid, 2);
}

bool TermSyncRepository::addTermSyncInter(uint iid, QChar type, const QString &ref)
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                             "SELECT t.tid, ?, ?, 'iid', ?, UNIX_TIMESTAMP(), 1 FROM inters_term it "
                             "JOIN term t ON t.tid = it.tid WHERE it.iid = ? AND t.status = 1 AND (t.flags & 1)"));
    q.addBindValue(QString(type));
    q.addBindValue(ref);
    q.addBindValue(iid);
    q.addBindValue(iid);
    if (!q.exec()) {
        qCritical("TermSyncRepository::addTermSyncInter() ERROR: %s", qPrintable(q.lastError().text()));
        return false;
    }
    QSqlQuery u(db());
    // Repeats the join and conditions of the INSERT above, so the bit is raised on the same
    // terminals that got a row; change both together.
    u.prepare(QStringLiteral("UPDATE term t JOIN inters_term it ON it.tid = t.tid SET t.syn = t.syn | 1 "
                             "WHERE it.iid = ? AND t.status = 1 AND (t.flags & 1)"));
    u.addBindValue(iid);
    if (!u.exec()) {
        qCritical("TermSyncRepository::addTermSyncInter() - updateTermsSync() FAILED! ERROR: %s",
                  qPrintable(u.lastError().text()));
        return false;
    }
    return true;
}

bool TermSyncRepository::addTermSyncInter(uint tid, uint iid, QChar type, const QString &ref)
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                             "VALUES(?, ?, ?, 'iid', ?, UNIX_TIMESTAMP(), 1)"));
    q.addBindValue(tid);
    q.addBindValue(QString(type));
    q.addBindValue(ref);
    q.addBindValue(iid);
    if (!q.exec()) {
        qCritical("TermSyncRepository::addTermSyncInter() ERROR: %s", qPrintable(q.lastError().text()));
        return false;
    }
    return setTermSyn(tid, 1);
}

// The OR keeps bits that are already waiting: syn 1 with bits 2 becomes 3. An unknown or inactive
// tid updates no row and still returns true.
bool TermSyncRepository::setTermSyn(uint tid, quint16 bits)
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("UPDATE term SET syn = syn | ? WHERE tid = ? AND status = 1"));
    q.addBindValue(uint(bits));
    q.addBindValue(tid);
    if (!q.exec()) {
        qCritical().noquote() << "TermSyncRepository::setTermSyn() ERROR:" << q.lastError().text();
        return false;
    }
    return true;
}
