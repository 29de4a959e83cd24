#include "branchesrepository.h"

#include "termsyncrepository.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace {

QString joinIds(const QList<uint> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (uint id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

QStringList idTexts(const QList<uint> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (uint id : ids)
        parts << QString::number(id);
    return parts;
}

// "bid-attrid-secid" keys; a key of another shape gives the row (0, 0, 0).
QList<BasRecord> basRows(const QStringList &keys)
{
    QList<BasRecord> rows;
    for (const QString &k : keys) {
        const QStringList p = k.split(QLatin1Char('-'));
        rows << (p.size() == 3 ? BasRecord{p.at(0).toUInt(), p.at(1).toUInt(), p.at(2).toUInt()} : BasRecord{});
    }
    return rows;
}

QVariant nullIfZero(uint v)
{
    return v ? QVariant(v) : QVariant(QMetaType::fromType<uint>());
}

} // namespace

BranchesRepository::BranchesRepository(QObject *parent, bool connectAdded, bool connectDeleted)
    : QObject(parent), m_termSync(new TermSyncRepository(this))
{
    if (connectAdded) {
        connect(this, &BranchesRepository::sigAddedPeopleToBranch, this, &BranchesRepository::slotAddedPeopleToBranch);
        connect(this, &BranchesRepository::sigAddedBranchToTerms, this, &BranchesRepository::slotAddedBranchToTerms);
        connect(this, &BranchesRepository::sigAddedAdminsToBranch, this, &BranchesRepository::slotAddedAdminsToBranch);
    }
    if (connectDeleted) {
        connect(this, &BranchesRepository::sigDeletedPeopleFromBranch, this,
                &BranchesRepository::slotDeletedPeopleFromBranch);
        connect(this, &BranchesRepository::sigDeletedBranchFromTerms, this,
                &BranchesRepository::slotDeletedBranchFromTerms);
        connect(this, &BranchesRepository::sigDeletedAdminsFromBranch, this,
                &BranchesRepository::slotDeletedAdminsFromBranch);
    }
}

void BranchesRepository::setDatabase(const QSqlDatabase &db)
{
    m_db = db;
    m_hasDb = true;
    m_termSync->setDatabase(db);
}

QSqlDatabase BranchesRepository::database() const
{
    return m_hasDb ? m_db : QSqlDatabase::database();
}

QList<uint> BranchesRepository::parseIds(const QString &ids)
{
    return parseIds(ids.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

QList<uint> BranchesRepository::parseIds(const QStringList &ids)
{
    QList<uint> out;
    for (const QString &p : ids) {
        bool ok = false;
        const uint v = p.trimmed().toUInt(&ok);
        if (ok && v)
            out << v;
    }
    return out;
}

template<typename F>
bool BranchesRepository::atomically(F body)
{
    QSqlDatabase db = database();
    bool own = false;
    if (m_depth == 0) {
        // Join a transaction that the caller opened on this connection.
        QSqlQuery q(db);
        const bool open = q.exec(QStringLiteral("SELECT @@in_transaction")) && q.next() && q.value(0).toInt();
        if (!open) {
            if (!db.transaction()) {
                qCritical().noquote() << "BranchesRepository - transaction ERROR:" << db.lastError().text();
                return false;
            }
            own = true;
        }
    }
    ++m_depth;
    bool ok = body();
    --m_depth;
    if (own) {
        if (ok && !db.commit()) {
            qCritical().noquote() << "BranchesRepository - commit ERROR:" << db.lastError().text();
            ok = false;
        }
        if (!ok)
            db.rollback();
    }
    return ok;
}

bool BranchesRepository::runStatement(const QString &sql, const QVariantList &binds, const char *errorText,
                                      int *changed)
{
    QSqlQuery q(database());
    q.prepare(sql);
    for (const QVariant &b : binds)
        q.addBindValue(b);
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        qCritical(errorText, qPrintable(m_lastError));
        return false;
    }
    if (changed)
        *changed = q.numRowsAffected();
    return true;
}

quint16 BranchesRepository::addBranch(const BranchRecord &b)
{
    if (b.name.isEmpty()) {
        qWarning("BranchesRepository::addBranch() -  branch name can not be empty!");
        return 0;
    }
    QStringList cols{QStringLiteral("number"), QStringLiteral("name"), QStringLiteral("address"), QStringLiteral("note")};
    QVariantList binds{nullIfZero(b.number), b.name, b.address, b.note};
    for (int d = 1; d <= 7; ++d) {
        const bool closed = !b.hour(d, 0) && !b.hour(d, 1);
        cols << QStringLiteral("wh%1b").arg(d) << QStringLiteral("wh%1e").arg(d);
        binds << (closed ? QVariant(QMetaType::fromType<uint>()) : QVariant(uint(b.hour(d, 0))))
              << (closed ? QVariant(QMetaType::fromType<uint>()) : QVariant(uint(b.hour(d, 1))));
    }
    cols << QStringLiteral("mgid") << QStringLiteral("onlyRequest");
    binds << nullIfZero(b.mgid) << (b.onlyRequest ? 1 : 0);
    QStringList marks;
    marks.fill(QStringLiteral("?"), int(cols.size()));
    QSqlQuery q(database());
    q.prepare(QStringLiteral("INSERT INTO branches (%1) VALUES (%2)")
                  .arg(cols.join(QLatin1String(", ")), marks.join(QLatin1String(", "))));
    for (const QVariant &v : qAsConst(binds))
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical("BranchesRepository::addBranch - ERROR: %s", qPrintable(q.lastError().text()));
        return 0;
    }
    const uint id = q.lastInsertId().toUInt();
    return id > 0 ? quint16(id) : 0;
}

int BranchesRepository::updateBranch(const BranchRecord &b)
{
    QStringList sets{QStringLiteral("name = ?"), QStringLiteral("address = ?"), QStringLiteral("note = ?")};
    QVariantList binds{b.name, b.address, b.note};
    for (int d = 1; d <= 7; ++d) {
        const bool closed = !b.hour(d, 0) && !b.hour(d, 1);
        sets << QStringLiteral("wh%1b = ?").arg(d) << QStringLiteral("wh%1e = ?").arg(d);
        binds << (closed ? QVariant(QMetaType::fromType<uint>()) : QVariant(uint(b.hour(d, 0))))
              << (closed ? QVariant(QMetaType::fromType<uint>()) : QVariant(uint(b.hour(d, 1))));
    }
    sets << QStringLiteral("number = ?") << QStringLiteral("mgid = ?") << QStringLiteral("onlyRequest = ?");
    binds << nullIfZero(b.number) << nullIfZero(b.mgid) << (b.onlyRequest ? 1 : 0) << uint(b.bid);
    QSqlQuery q(database());
    q.prepare(QStringLiteral("UPDATE branches SET %1 WHERE bid = ?").arg(sets.join(QLatin1String(", "))));
    for (const QVariant &v : qAsConst(binds))
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical("BranchesRepository::updateBranch - ERROR: %s", qPrintable(q.lastError().text()));
        return -1;
    }
    return qMax(0, q.numRowsAffected());
}

bool BranchesRepository::saveBranch(const BranchRecord &b)
{
    if (b.bid == 0)
        return addBranch(b) > 0;
    const int changed = updateBranch(b);
    if (changed > 0)
        return true;
    if (changed < 0)
        return false;
    // Saving the stored values again is no failure as long as the branch exists.
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT 1 FROM branches WHERE bid = ?"));
    q.addBindValue(uint(b.bid));
    return q.exec() && q.next();
}

bool BranchesRepository::isAddition(Op op)
{
    return op == Op::AddPeople || op == Op::AddTerms || op == Op::AddAdmins || op == Op::AddSections;
}

bool BranchesRepository::anyExists(Op op, const QString &in)
{
    const char *table = op == Op::AddPeople ? "people" : op == Op::AddTerms ? "term" : op == Op::AddAdmins ? "admins" : "sections";
    const char *key = op == Op::AddPeople ? "uid" : op == Op::AddTerms ? "tid" : op == Op::AddAdmins ? "aid" : "secid";
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("SELECT 1 FROM %1 WHERE %2 IN(%3) LIMIT 1").arg(QLatin1String(table), QLatin1String(key), in))) {
        m_lastError = q.lastError().text();
        qCritical("BranchesRepository::anyExists - ERROR: %s", qPrintable(m_lastError));
        return false;
    }
    return q.next();
}

bool BranchesRepository::assign(Op op, ushort bid, const QString &ids)
{
    static const char *const names[] = {"addPeopleToBranch", "delPeopleFromBranch", "addBranchToTerms",
                                        "delBranchFromTerms", "addAdminsToBranch", "delAdminsFromBranch",
                                        "addSectionsToBranch", "delSectionsFromBranch"};
    const char *name = names[int(op)];
    if (debugLevel)
        qInfo("BranchesRepository::%s(%u, '%s')", name, uint(bid), qPrintable(ids));
    if (m_depth == 0)
        m_lastError.clear();
    const QList<uint> list = parseIds(ids);
    if (!bid || list.isEmpty())
        return false;
    const QString in = joinIds(list);
    const QByteArray error = QByteArray("BranchesRepository::") + name + " - ERROR: %s";
    QString signalled = ids;
    const bool ok = atomically([&]() {
        int rows = 0;
        bool done = false;
        switch (op) {
        case Op::AddPeople:
            done = runStatement(QStringLiteral("INSERT INTO brape (bid, uid, since) SELECT ?, uid, UNIX_TIMESTAMP() "
                                               "FROM people WHERE uid IN(%1) ON DUPLICATE KEY UPDATE "
                                               "since = UNIX_TIMESTAMP()").arg(in),
                                {uint(bid)}, error.constData(), &rows);
            break;
        case Op::DelPeople:
            done = runStatement(QStringLiteral("DELETE FROM brape WHERE bid = ? AND uid IN(%1)").arg(in), {uint(bid)},
                                error.constData(), &rows);
            break;
        case Op::AddTerms:
            done = runStatement(QStringLiteral("UPDATE term SET bid = ? WHERE tid IN(%1)").arg(in), {uint(bid)},
                                error.constData(), &rows);
            break;
        case Op::DelTerms: {
            // Only the branch's own terminals are detached, and only they lose the branch's people.
            bool found = false;
            QSqlQuery q(database());
            q.prepare(QStringLiteral("SELECT tid FROM term WHERE bid = ? AND tid IN(%1)").arg(in));
            q.addBindValue(uint(bid));
            QList<uint> own;
            if (q.exec()) {
                found = true;
                while (q.next())
                    own << q.value(0).toUInt();
            } else {
                qCritical(error.constData(), qPrintable(q.lastError().text()));
            }
            if (!found)
                return false;
            signalled = joinIds(own);
            done = runStatement(QStringLiteral("UPDATE term SET bid = NULL WHERE bid = ? AND tid IN(%1)").arg(in),
                                {uint(bid)}, error.constData(), &rows);
            break;
        }
        case Op::AddAdmins:
            done = runStatement(QStringLiteral("INSERT INTO bradm (bid, aid) SELECT ?, aid FROM admins WHERE aid IN(%1) "
                                               "ON DUPLICATE KEY UPDATE bid = VALUES(bid)").arg(in),
                                {uint(bid)}, error.constData(), &rows);
            break;
        case Op::DelAdmins:
            done = runStatement(QStringLiteral("DELETE FROM bradm WHERE bid = ? AND aid IN(%1)").arg(in), {uint(bid)},
                                error.constData(), &rows);
            break;
        case Op::AddSections:
            done = runStatement(QStringLiteral("INSERT INTO sec_branch (secid, bid) SELECT secid, ? FROM sections "
                                               "WHERE secid IN(%1) ON DUPLICATE KEY UPDATE bid = VALUES(bid)").arg(in),
                                {uint(bid)}, error.constData(), &rows);
            break;
        case Op::DelSections: {
            int basChanged = 0;
            done = runStatement(QStringLiteral("DELETE FROM bas WHERE bid = ? AND secid IN(%1)").arg(in), {uint(bid)},
                                "BranchesRepository::delSectionsFromBranch [bas] - ERROR: %s", &basChanged)
                   && runStatement(QStringLiteral("DELETE FROM sec_branch WHERE bid = ? AND secid IN(%1)").arg(in),
                                   {uint(bid)}, "BranchesRepository::delSectionsFromBranch [sec_branch] - ERROR: %s",
                                   &rows);
            break;
        }
        }
        if (!done)
            return false;
        const bool changed = rows > 0;
        // Nothing to change is no failure (the rows are already as asked), unless an addition
        // names nothing that exists.
        if (!changed)
            return !isAddition(op) || anyExists(op, in);
        m_propagationFailed = false;
        switch (op) {
        case Op::AddPeople: emit sigAddedPeopleToBranch(bid, ids); break;
        case Op::DelPeople:
            emit sigDeletedPeopleFromBranch(bid, ids);
            break;
        case Op::AddTerms: emit sigAddedBranchToTerms(bid, ids); break;
        case Op::DelTerms:
            emit sigDeletedBranchFromTerms(bid, signalled);
            break;
        case Op::AddAdmins: emit sigAddedAdminsToBranch(bid, ids); break;
        case Op::DelAdmins:
            emit sigDeletedAdminsFromBranch(bid, ids);
            break;
        case Op::AddSections: emit sigAddedSectionsToBranch(bid, ids); break;
        case Op::DelSections: emit sigDeletedSectionsFromBranch(bid, ids); break;
        }
        return !m_propagationFailed;
    });
    return ok;
}

bool BranchesRepository::addPeopleToBranch(ushort bid, const QString &uids) { return assign(Op::AddPeople, bid, uids); }
bool BranchesRepository::delPeopleFromBranch(ushort bid, const QString &uids) { return assign(Op::DelPeople, bid, uids); }
bool BranchesRepository::addBranchToTerms(ushort bid, const QString &tids) { return assign(Op::AddTerms, bid, tids); }
bool BranchesRepository::delBranchFromTerms(ushort bid, const QString &tids) { return assign(Op::DelTerms, bid, tids); }
bool BranchesRepository::addAdminsToBranch(ushort bid, const QString &aids) { return assign(Op::AddAdmins, bid, aids); }
bool BranchesRepository::delAdminsFromBranch(ushort bid, const QString &aids) { return assign(Op::DelAdmins, bid, aids); }
bool BranchesRepository::addSectionsToBranch(ushort bid, const QString &secids) { return assign(Op::AddSections, bid, secids); }
bool BranchesRepository::delSectionsFromBranch(ushort bid, const QString &secids) { return assign(Op::DelSections, bid, secids); }

bool BranchesRepository::runBas(const QList<BasRecord> &rows, bool add, bool batch)
{
    const char *op = add ? "addBAS" : "deleteBAS";
    return atomically([&]() {
        QSqlQuery q(database());
        const QString sql = add ? QStringLiteral("INSERT INTO bas (bid, attrid, secid) VALUES (?, ?, ?) "
                                                 "ON DUPLICATE KEY UPDATE bid=VALUES(bid)")
                                : QStringLiteral("DELETE FROM bas WHERE bid = ? AND attrid = ? AND secid = ?");
        if (!q.prepare(sql)) {
            qCritical().noquote() << QStringLiteral("BranchesRepository::%1() - prepare failed, SQL ERROR:").arg(QLatin1String(op))
                                  << q.lastError().text();
            return false;
        }
        QVariantList bids, attrids, secids;
        for (const BasRecord &r : rows) {
            bids << r.bid;
            attrids << r.attrid;
            secids << r.secid;
        }
        q.addBindValue(bids);
        q.addBindValue(attrids);
        q.addBindValue(secids);
        if (!q.execBatch()) {
            qCritical().noquote()
                << QStringLiteral("BranchesRepository::%1() - %2 failed, SQL ERROR:")
                       .arg(QLatin1String(op), batch ? QStringLiteral("execBatch") : QStringLiteral("exec"))
                << q.lastError().text();
            return false;
        }
        return true;
    });
}

bool BranchesRepository::addBAS(const QStringList &keys)
{
    if (debugLevel)
        qInfo("BranchesRepository::addBAS(%s)", qPrintable(keys.join(QLatin1Char(','))));
    return !keys.isEmpty() && runBas(basRows(keys), true, true);
}

bool BranchesRepository::deleteBAS(const QStringList &keys)
{
    if (debugLevel)
        qInfo("BranchesRepository::deleteBAS(%s)", qPrintable(keys.join(QLatin1Char(','))));
    return !keys.isEmpty() && runBas(basRows(keys), false, true);
}

bool BranchesRepository::addBAS(const BasRecord &bas)
{
    if (debugLevel)
        qInfo("BranchesRepository::addBAS(%u-%u-%u)", bas.bid, bas.attrid, bas.secid);
    return runBas({bas}, true, false);
}

bool BranchesRepository::deleteBAS(const BasRecord &bas)
{
    if (debugLevel)
        qInfo("BranchesRepository::deleteBAS(%u-%u-%u)", bas.bid, bas.attrid, bas.secid);
    return runBas({bas}, false, false);
}

QVector<quint32> BranchesRepository::loadAllBranchIds()
{
    QVector<quint32> out;
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("SELECT bid FROM branches"))) {
        qCritical("BranchesRepository::loadAllBranchIds - ERROR: %s", qPrintable(q.lastError().text()));
        return out;
    }
    while (q.next())
        out << q.value(0).toUInt();
    return out;
}

namespace {

template<typename T>
T lookup(const QSqlDatabase &db, const QString &sql, uint id, const char *error, bool *ok)
{
    T out;
    QSqlQuery q(db);
    q.prepare(sql);
    q.addBindValue(id);
    const bool done = q.exec();
    if (ok)
        *ok = done;
    if (!done) {
        qCritical(error, qPrintable(q.lastError().text()));
        return out;
    }
    while (q.next())
        out << q.value(0).toUInt();
    return out;
}

} // namespace

QList<uint> BranchesRepository::getTids4Branch(ushort bid, bool *ok)
{
    if (debugLevel)
        qInfo("BranchesRepository::getTids4Branch(%u)", uint(bid));
    return lookup<QList<uint>>(database(), QStringLiteral("SELECT tid FROM term WHERE status > 0 AND bid = ?"), bid,
                               "BranchesRepository::getTids4Branch - ERROR: %s", ok);
}

QList<uint> BranchesRepository::getUids4Branch(ushort bid, bool *ok)
{
    if (debugLevel)
        qInfo("BranchesRepository::getUids4Branch(%u)", uint(bid));
    return lookup<QList<uint>>(database(), QStringLiteral("SELECT uid FROM brape WHERE bid = ?"), bid,
                               "BranchesRepository::getUids4Branch - ERROR: %s", ok);
}

QList<uint> BranchesRepository::getAids4Branch(ushort bid, bool *ok)
{
    if (debugLevel)
        qInfo("BranchesRepository::getAids4Branch(%u)", uint(bid));
    return lookup<QList<uint>>(database(), QStringLiteral("SELECT aid FROM bradm WHERE bid = ?"), bid,
                               "BranchesRepository::getAids4Branch - ERROR: %s", ok);
}

QSet<uint> BranchesRepository::getAids4Uid(uint uid, bool *ok)
{
    if (debugLevel)
        qInfo("BranchesRepository::getAids4Uid(%u)", uid);
    return lookup<QSet<uint>>(database(),
                              QStringLiteral("SELECT DISTINCT ba.aid FROM bradm ba JOIN brape bp ON bp.bid = ba.bid "
                                             "WHERE bp.uid = ?"),
                              uid, "BranchesRepository::getAids4Uid - ERROR: %s", ok);
}

bool BranchesRepository::AddPeopleToTerm(uint tid, const QStringList &uids)
{
    const QList<uint> ids = parseIds(uids);
    if (ids.isEmpty())
        return true;
    if (!runStatement(QStringLiteral("INSERT INTO people_term (tid, uid) SELECT ?, uid FROM people WHERE uid IN(%1) "
                                     "ON DUPLICATE KEY UPDATE tid = VALUES(tid)").arg(joinIds(ids)),
                      {tid}, "BranchesRepository::AddPeopleToTerm - ERROR: %s"))
        return false;
    if (m_termSync->addTermSyncPeople(tid, idTexts(ids), QLatin1Char('I')))
        return true;
    m_lastError = QStringLiteral("terminal queue not written");
    return false;
}

// Every terminal of the branch with one statement per table.
bool BranchesRepository::AddPeopleToTerms(ushort bid, const QStringList &uids)
{
    const QList<uint> ids = parseIds(uids);
    if (ids.isEmpty())
        return true;
    if (!runStatement(QStringLiteral("INSERT INTO people_term (tid, uid) SELECT t.tid, p.uid FROM term t JOIN people p "
                                     "ON p.uid IN(%1) WHERE t.bid = ? AND t.status > 0 ORDER BY t.tid, p.uid "
                                     "ON DUPLICATE KEY UPDATE tid = VALUES(tid)").arg(joinIds(ids)),
                      {uint(bid)}, "BranchesRepository::AddPeopleToTerms - ERROR: %s"))
        return false;
    if (m_termSync->addTermSyncPeopleOfBranch(bid, ids, QLatin1Char('I')))
        return true;
    m_lastError = QStringLiteral("terminal queue not written");
    return false;
}

bool BranchesRepository::deletePeopleFromTerm(uint tid, const QStringList &uids)
{
    const QList<uint> ids = parseIds(uids);
    if (debugLevel)
        qInfo("BranchesRepository::deletePeopleFromTerm(%u, '%s')", tid, qPrintable(joinIds(ids)));
    if (ids.isEmpty())
        return true;
    if (!runStatement(QStringLiteral("DELETE FROM people_term WHERE tid = ? AND uid IN(%1)").arg(joinIds(ids)), {tid},
                      "BranchesRepository::deletePeopleFromTerm - ERROR: %s"))
        return false;
    if (m_termSync->addTermSyncPeople(tid, idTexts(ids), QLatin1Char('D')))
        return true;
    m_lastError = QStringLiteral("terminal queue not written");
    return false;
}

bool BranchesRepository::deletePeopleFromTerms(ushort bid, const QStringList &uids)
{
    if (debugLevel)
        qInfo("BranchesRepository::deletePeopleFromTerms(%u, '%s')", uint(bid), qPrintable(uids.join(QLatin1Char(','))));
    const QList<uint> ids = parseIds(uids);
    if (ids.isEmpty())
        return true;
    if (!runStatement(QStringLiteral("DELETE pt FROM people_term pt JOIN term t ON t.tid = pt.tid "
                                     "WHERE t.bid = ? AND t.status > 0 AND pt.uid IN(%1)").arg(joinIds(ids)),
                      {uint(bid)}, "BranchesRepository::deletePeopleFromTerms - ERROR: %s"))
        return false;
    if (m_termSync->addTermSyncPeopleOfBranch(bid, ids, QLatin1Char('D')))
        return true;
    m_lastError = QStringLiteral("terminal queue not written");
    return false;
}

bool BranchesRepository::AddPeopleToAdmin(ushort aid, const QStringList &uids)
{
    const QList<uint> ids = parseIds(uids);
    if (ids.isEmpty())
        return true;
    return runStatement(QStringLiteral("INSERT INTO admins_people (aid, uid) SELECT ?, uid FROM people WHERE uid IN(%1) "
                                       "ON DUPLICATE KEY UPDATE uid = VALUES(uid)").arg(joinIds(ids)),
                        {uint(aid)}, "BranchesRepository::AddPeopleToAdmins - ERROR: %s");
}

bool BranchesRepository::AddPeopleToAdmins(ushort bid, const QStringList &uids)
{
    const QList<uint> ids = parseIds(uids);
    if (ids.isEmpty())
        return true;
    return runStatement(QStringLiteral("INSERT INTO admins_people (aid, uid) SELECT ba.aid, p.uid FROM bradm ba "
                                       "JOIN people p ON p.uid IN(%1) WHERE ba.bid = ? "
                                       "ON DUPLICATE KEY UPDATE uid = VALUES(uid)").arg(joinIds(ids)),
                        {uint(bid)}, "BranchesRepository::AddPeopleToAdmins - ERROR: %s");
}

bool BranchesRepository::deletePeopleFromAdmin(ushort aid, const QStringList &uids)
{
    const QList<uint> ids = parseIds(uids);
    if (debugLevel)
        qInfo("BranchesRepository::deletePeopleFromAdmin(%u, '%s')", uint(aid), qPrintable(joinIds(ids)));
    if (ids.isEmpty())
        return true;
    return runStatement(QStringLiteral("DELETE FROM admins_people WHERE aid = ? AND uid IN(%1)").arg(joinIds(ids)),
                        {uint(aid)}, "BranchesRepository::deletePeopleFromAdmin - ERROR: %s");
}

bool BranchesRepository::deletePeopleFromAdmin(ushort aid, uint uid)
{
    if (debugLevel)
        qInfo("BranchesRepository::deletePeopleFromAdmin(aid: %u, uid: %u)", uint(aid), uid);
    return runStatement(QStringLiteral("DELETE FROM admins_people WHERE aid = ? AND uid = ?"), {uint(aid), uid},
                        "BranchesRepository::deletePeopleFromAdmin - ERROR: %s");
}

bool BranchesRepository::deletePeopleFromAdmins(ushort bid, const QStringList &uids)
{
    const QList<uint> ids = parseIds(uids);
    if (debugLevel)
        qInfo("BranchesRepository::deletePeopleFromAdmins(%u, '%s')", uint(bid), qPrintable(joinIds(ids)));
    if (ids.isEmpty())
        return true;
    // The person has left this branch already: what another branch still gives stays.
    return runStatement(QStringLiteral("DELETE ap FROM admins_people ap JOIN bradm ba ON ba.aid = ap.aid AND ba.bid = ? "
                                       "WHERE ap.uid IN(%1) AND NOT EXISTS (SELECT 1 FROM bradm ob JOIN brape op "
                                       "ON op.bid = ob.bid WHERE ob.aid = ap.aid AND op.uid = ap.uid)")
                            .arg(joinIds(ids)),
                        {uint(bid)}, "BranchesRepository::deletePeopleFromAdmins - ERROR: %s");
}

bool BranchesRepository::peopleFrame(const char *name, ushort bid, const QString &uids, bool added)
{
    if (debugLevel)
        qInfo("BranchesRepository::%s(%u, '%s')", name, uint(bid), qPrintable(uids));
    const QStringList list = uids.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!bid || list.isEmpty())
        return false;
    // Terminals first, then administrators.
    const bool ok = atomically([&]() {
        if (!(added ? AddPeopleToTerms(bid, list) : deletePeopleFromTerms(bid, list))) {
            qWarning("BranchesRepository::%s() - %s() FAILED!", name, added ? "AddPeopleToTerms" : "deletePeopleFromTerms");
            return false;
        }
        if (!(added ? AddPeopleToAdmins(bid, list) : deletePeopleFromAdmins(bid, list))) {
            qWarning("BranchesRepository::%s() - %s() FAILED!", name, added ? "AddPeopleToAdmins" : "deletePeopleFromAdmins");
            return false;
        }
        return true;
    });
    if (!ok)
        m_propagationFailed = true;
    return ok;
}

bool BranchesRepository::slotAddedPeopleToBranch(ushort bid, QString uids)
{
    return peopleFrame("slotAddedPeopleToBranch", bid, uids, true);
}

bool BranchesRepository::slotDeletedPeopleFromBranch(ushort bid, QString uids)
{
    return peopleFrame("slotDeletedPeopleFromBranch", bid, uids, false);
}

bool BranchesRepository::slotFrame(const char *name, ushort bid, const QString &ids,
                                   const std::function<bool(uint, const QStringList &)> &member)
{
    if (debugLevel)
        qInfo("BranchesRepository::%s(%u, '%s')", name, uint(bid), qPrintable(ids));
    const QList<uint> targets = parseIds(ids);
    const bool ok = atomically([&]() {
        bool found = false;
        const QList<uint> people = getUids4Branch(bid, &found);
        if (!found)
            return false;
        if (people.isEmpty())
            return true;
        const QStringList list = idTexts(people);
        for (uint id : targets)
            if (!member(id, list))
                return false;
        return true;
    });
    if (!ok)
        m_propagationFailed = true;
    return ok;
}

bool BranchesRepository::slotAddedBranchToTerms(ushort bid, QString tids)
{
    return slotFrame("slotAddedBranchToTerms", bid, tids,
                     [this](uint tid, const QStringList &people) { return AddPeopleToTerm(tid, people); });
}

bool BranchesRepository::slotDeletedBranchFromTerms(ushort bid, QString tids)
{
    return slotFrame("slotDeletedBranchFromTerms", bid, tids,
                     [this](uint tid, const QStringList &people) { return deletePeopleFromTerm(tid, people); });
}

bool BranchesRepository::slotAddedAdminsToBranch(ushort bid, QString aids)
{
    return slotFrame("slotAddedAdminsToBranch", bid, aids, [this](uint aid, const QStringList &people) {
        return AddPeopleToAdmin(ushort(aid), people);
    });
}

bool BranchesRepository::slotDeletedAdminsFromBranch(ushort bid, QString aids)
{
    // The administrator keeps the people that another of his branches still holds.
    return slotFrame("slotDeletedAdminsFromBranch", bid, aids, [this](uint aid, const QStringList &people) {
        const QList<uint> ids = parseIds(people);
        return runStatement(QStringLiteral("DELETE FROM admins_people WHERE aid = ? AND uid IN(%1) AND uid NOT IN "
                                           "(SELECT bp.uid FROM bradm ba JOIN brape bp ON bp.bid = ba.bid "
                                           "WHERE ba.aid = ?)").arg(joinIds(ids)),
                            {aid, aid}, "BranchesRepository::deletePeopleFromAdmin - ERROR: %s");
    });
}
