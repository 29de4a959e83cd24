/*
 * Stores branches and their links to people, terminals, administrators and sections with SQL
 * statements, and reads the links back. The public link methods lead into assign, which changes
 * the link rows inside atomically and then emits a signal. The slots connected here run within
 * that same transaction, read the tables again and bring `people_term`, `admins_people` and the
 * terminal queue in line. They report failure through m_propagationFailed, which assign reads
 * before the transaction may commit, so the row change has to come first and the signal second.
 * Saving a branch record and writing `bas` ties emit no signal and open no transaction.
 */
#include "branchesrepository.h"

#include "termsyncrepository.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace {

// The result is placed straight into the text of an IN(...) list, which is possible because it is
// built from numbers alone: 4 and 9 give "4,9". An empty list gives an empty text, and IN() is a
// syntax error, so callers test for an empty list before they run a statement.
QString joinIds(const QList<uint> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (uint id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

// The member functions and the terminal queue take lists of texts, so ids that were read or parsed
// as numbers are turned back here.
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
    // Each key gives exactly one row, so the result has the length and order of the keys. "3-7-12"
    // gives (3, 7, 12); a part that is not a number converts to 0, so "3-x-12" gives (3, 0, 12).
    QList<BasRecord> rows;
    for (const QString &k : keys) {
        const QStringList p = k.split(QLatin1Char('-'));
        rows << (p.size() == 3 ? BasRecord{p.at(0).toUInt(), p.at(1).toUInt(), p.at(2).toUInt()} : BasRecord{});
    }
    return rows;
}

// The null keeps the type uint, so it can be bound like any other number and is written as SQL
// NULL. Used for the columns where 0 in the record stands for no value.
QVariant nullIfZero(uint v)
{
    return v ? QVariant(v) : QVariant(QMetaType::fromType<uint>());
}

} // namespace

// The two flags choose which half of the slots is connected. Without them a change still emits its
// signal, but this object does not carry it on to the dependent tables. The section signals have
// no slot here in either case. The queue writer is a child object and is deleted together with
// this one.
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

// The same connection goes to m_termSync: writes made on a different one would lie outside the
// transaction that atomically opens, and a rollback would not reach them.
void BranchesRepository::setDatabase(const QSqlDatabase &db)
{
    m_db = db;
    m_hasDb = true;
    m_termSync->setDatabase(db);
}

// Until setDatabase is called, the application's default connection is used, looked up anew at
// each call.
QSqlDatabase BranchesRepository::database() const
{
    return m_hasDb ? m_db : QSqlDatabase::database();
}

QList<uint> BranchesRepository::parseIds(const QString &ids)
{
    return parseIds(ids.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

// Keeps the order and any duplicates. The text is trimmed before it is converted, and whatever
// toUInt rejects is dropped without an error, such as "-3" or a number beyond 32 bits. Zero is
// dropped as well, so callers only have to check for an empty result, not for single bad ids.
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

// Runs body as one unit and returns whether it succeeded. Calls may nest: only the outermost one
// looks for or opens a transaction, and an inner one just passes its result up. When the
// transaction belongs to the caller, a false result rolls nothing back here; the caller has to do
// that.
template<typename F>
bool BranchesRepository::atomically(F body)
{
    QSqlDatabase db = database();
    bool own = false;
    if (m_depth == 0) {
        // Join a transaction that the caller opened on this connection.
        QSqlQuery q(db);
        // The server is asked, because the transaction may have been opened outside this class,
        // where m_depth knows nothing of it. A query that fails counts as no open transaction.
        const bool open = q.exec(QStringLiteral("SELECT @@in_transaction")) && q.next() && q.value(0).toInt();
        if (!open) {
            if (!db.transaction()) {
                qCritical().noquote() << "BranchesRepository - transaction ERROR:" << db.lastError().text();
                return false;
            }
            own = true;
        }
    }
    // Raised while body runs, so that the slots it triggers, which call atomically themselves,
    // join in instead of starting a second transaction.
    ++m_depth;
    bool ok = body();
    --m_depth;
    if (own) {
        // Commit is tried only after body succeeded. A failed commit turns the result to false and
        // then takes the same way out as a failed body, through the rollback.
        if (ok && !db.commit()) {
            qCritical().noquote() << "BranchesRepository - commit ERROR:" << db.lastError().text();
            ok = false;
        }
        if (!ok)
            db.rollback();
    }
    return ok;
}

// Values are bound to the placeholders by position, so binds must follow the order of the question
// marks. errorText is a printf format with one %s for the driver's text. On failure that text is
// also kept in m_lastError, and changed is left as it was.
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

// Returns the new id, or 0 when the name is empty or the insert fails. Column names and values are
// collected in two lists that must grow in step, since only the position ties a value to its
// column.
quint16 BranchesRepository::addBranch(const BranchRecord &b)
{
    if (b.name.isEmpty()) {
        qWarning("BranchesRepository::addBranch() -  branch name can not be empty!");
        return 0;
    }
    QStringList cols{QStringLiteral("number"), QStringLiteral("name"), QStringLiteral("address"), QStringLiteral("note")};
    QVariantList binds{nullIfZero(b.number), b.name, b.address, b.note};
    for (int d = 1; d <= 7; ++d) {
        // A day counts as closed only when both its hours are 0, and then both columns become
        // NULL. A day with 0 and 5 is stored as 0 and 5, so a start of 0 is not lost.
        const bool closed = !b.hour(d, 0) && !b.hour(d, 1);
        cols << QStringLiteral("wh%1b").arg(d) << QStringLiteral("wh%1e").arg(d);
        binds << (closed ? QVariant(QMetaType::fromType<uint>()) : QVariant(uint(b.hour(d, 0))))
              << (closed ? QVariant(QMetaType::fromType<uint>()) : QVariant(uint(b.hour(d, 1))));
    }
    cols << QStringLiteral("mgid") << QStringLiteral("onlyRequest");
    binds << nullIfZero(b.mgid) << (b.onlyRequest ? 1 : 0);
    QStringList marks;
    // One placeholder per column: 4 leading columns, 7 days with 2 columns each and 2 closing ones
    // make 20. Taking the number from cols keeps the statement right when a column is added.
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

// Writes every listed column, not only changed ones, so the record has to be complete. Returns the
// number of affected rows, or -1 when the statement fails.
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
    // The branch id is appended last because its placeholder stands in the WHERE clause, after the
    // 20 assignments. These three values must keep the order of the three columns named just
    // above.
    binds << nullIfZero(b.number) << nullIfZero(b.mgid) << (b.onlyRequest ? 1 : 0) << uint(b.bid);
    QSqlQuery q(database());
    q.prepare(QStringLiteral("UPDATE branches SET %1 WHERE bid = ?").arg(sets.join(QLatin1String(", "))));
    for (const QVariant &v : qAsConst(binds))
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical("BranchesRepository::updateBranch - ERROR: %s", qPrintable(q.lastError().text()));
        return -1;
    }
    // Qt reports -1 when the number of rows is unknown. It is raised to 0 here, so that -1 keeps
    // its one meaning of a failed statement.
    return qMax(0, q.numRowsAffected());
}

// A record with id 0 is taken as new and inserted; any other id is updated. An update that reports
// no affected row gives false, just like a failed one.
bool BranchesRepository::saveBranch(const BranchRecord &b)
{
    if (b.bid == 0)
        return addBranch(b) > 0;
    return updateBranch(b) > 0;
}

// The common path of the eight link methods: check the ids, change the rows, signal the change,
// and let the transaction stand only if all of it worked. It returns false for branch 0, for a
// list without a valid id, for a failed statement and also when no row was affected.
bool BranchesRepository::assign(Op op, ushort bid, const QString &ids)
{
    // Indexed by the value of Op, so the order must match the enum: Op::DelTerms has the value 3
    // and picks "delBranchFromTerms".
    static const char *const names[] = {"addPeopleToBranch", "delPeopleFromBranch", "addBranchToTerms",
                                        "delBranchFromTerms", "addAdminsToBranch", "delAdminsFromBranch",
                                        "addSectionsToBranch", "delSectionsFromBranch"};
    const char *name = names[int(op)];
    if (debugLevel)
        qInfo("BranchesRepository::%s(%u, '%s')", name, uint(bid), qPrintable(ids));
    // Cleared only by an outermost call. One made while another operation is running, from a slot
    // for instance, must not wipe the error text that operation may already have set.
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
            // Selecting from `people` means that ids without a person simply give no row, where a
            // plain insert of the listed values would try to write them. A link that already
            // exists is not an error; it gets a new `since`.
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
            // Only the branch's own terminals are detached, and only they lose the branch's people:
            // a terminal of another branch named here would lose its branch and that branch's
            // people their rows on it.
            bool found = false;
            // The terminals are read before the update, because afterwards their `bid` is NULL and
            // nothing would tell which of them belonged to this branch.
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
            // The signal names just the terminals found: for "4,9" with only 4 in this branch it
            // carries "4". If none is found, the update affects no row and the operation ends
            // before the signal.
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
            // Both statements or neither: a failed `sec_branch` delete after the ties were deleted
            // would be reported as done while the sections stay assigned.
            int basChanged = 0;
            // The second delete runs only if the first succeeded. Only the count from `sec_branch`
            // reaches rows, so sections that were not assigned to the branch make the operation
            // fail, even if ties of theirs were deleted; that false result also undoes the
            // deletion when the transaction was opened here.
            done = runStatement(QStringLiteral("DELETE FROM bas WHERE bid = ? AND secid IN(%1)").arg(in), {uint(bid)},
                                "BranchesRepository::delSectionsFromBranch [bas] - ERROR: %s", &basChanged)
                   && runStatement(QStringLiteral("DELETE FROM sec_branch WHERE bid = ? AND secid IN(%1)").arg(in),
                                   {uint(bid)}, "BranchesRepository::delSectionsFromBranch [sec_branch] - ERROR: %s",
                                   &rows);
            break;
        }
        }
        // Without an affected row there is nothing to carry on, so no signal goes out.
        if (!done || rows <= 0)
            return false;
        // Reset right before the signal, so that it tells only of this change. The value returned
        // by emit is ignored; a slot that fails sets this flag instead, and it is read as soon as
        // emit returns. That requires slots that run directly, in this object's thread, not queued
        // ones.
        m_propagationFailed = false;
        // The slots rely on the rows being changed already. After people are deleted, getAids4Uid
        // no longer counts this branch for them, and after administrators are deleted, their
        // remaining branches are all that a look-up finds. Emitted earlier, both slots would find
        // the old links and keep everybody.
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
        // A failed carry-on undoes the change with it: the change alone would leave the
        // terminals, their queue and the administrators' people out of step with the branch.
        return !m_propagationFailed;
    });
    return ok;
}

// For all eight, true means that rows were changed and each connected slot succeeded. After false
// the change is rolled back, unless the call joined a transaction of the caller, who then decides
// about the rollback.
bool BranchesRepository::addPeopleToBranch(ushort bid, const QString &uids) { return assign(Op::AddPeople, bid, uids); }
bool BranchesRepository::delPeopleFromBranch(ushort bid, const QString &uids) { return assign(Op::DelPeople, bid, uids); }
bool BranchesRepository::addBranchToTerms(ushort bid, const QString &tids) { return assign(Op::AddTerms, bid, tids); }
bool BranchesRepository::delBranchFromTerms(ushort bid, const QString &tids) { return assign(Op::DelTerms, bid, tids); }
bool BranchesRepository::addAdminsToBranch(ushort bid, const QString &aids) { return assign(Op::AddAdmins, bid, aids); }
bool BranchesRepository::delAdminsFromBranch(ushort bid, const QString &aids) { return assign(Op::DelAdmins, bid, aids); }
bool BranchesRepository::addSectionsToBranch(ushort bid, const QString &secids) { return assign(Op::AddSections, bid, secids); }
bool BranchesRepository::delSectionsFromBranch(ushort bid, const QString &secids) { return assign(Op::DelSections, bid, secids); }

// Shared by inserting and deleting, for one tie or many. batch changes only the word used in the
// log message; the way of execution is the same.
bool BranchesRepository::runBas(const QList<BasRecord> &rows, bool add, bool batch)
{
    const char *op = add ? "addBAS" : "deleteBAS";
    // Row by row without a transaction: the rows before a failing one stay written.
    {
        QSqlQuery q(database());
        const QString sql = add ? QStringLiteral("INSERT INTO bas (bid, attrid, secid) VALUES (?, ?, ?) "
                                                 "ON DUPLICATE KEY UPDATE bid=VALUES(bid)")
                                : QStringLiteral("DELETE FROM bas WHERE bid = ? AND attrid = ? AND secid = ?");
        if (!q.prepare(sql)) {
            qCritical() << qUtf8Printable(QStringLiteral("BranchesRepository::%1() - prepare failed, SQL ERROR:")
                                              .arg(QLatin1String(op)))
                        << q.lastError().text();
            return false;
        }
        QVariantList bids, attrids, secids;
        for (const BasRecord &r : rows) {
            bids << r.bid;
            attrids << r.attrid;
            secids << r.secid;
        }
        // Each placeholder gets a whole column of values, which execBatch walks through in
        // parallel: the first entries of the three lists form the first row. The lists therefore
        // need equal length and the order bid, attrid, secid, which both statements share.
        q.addBindValue(bids);
        q.addBindValue(attrids);
        q.addBindValue(secids);
        if (!q.execBatch()) {
            qCritical() << qUtf8Printable(QStringLiteral("BranchesRepository::%1() - %2 failed, SQL ERROR:")
                                              .arg(QLatin1String(op),
                                                   batch ? QStringLiteral("execBatch") : QStringLiteral("exec")))
                        << q.lastError().text();
            return false;
        }
        return true;
    }
}

bool BranchesRepository::addBAS(const QStringList &keys)
{
    if (debugLevel)
        qInfo("BranchesRepository::addBAS(%s)", qPrintable(keys.join(QLatin1Char(','))));
    // An empty list returns false before any statement is prepared.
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

// A failed query and a table without branches both give an empty list; only the failure leaves a
// log entry.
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

// `failure` gets the driver's text when the query fails.
template<typename T>
T lookup(const QSqlDatabase &db, const QString &sql, uint id, const char *error, bool *ok, QString *failure)
{
    // T may be any container that takes ids with <<. The callers use a list to keep the rows as
    // they come, or a set where duplicates should fall together and membership is tested later.
    T out;
    QSqlQuery q(db);
    q.prepare(sql);
    q.addBindValue(id);
    const bool done = q.exec();
    // The result is empty both when the query fails and when nothing matches, so a caller that
    // acts on emptiness has to pass ok to tell them apart.
    if (ok)
        *ok = done;
    if (!done) {
        *failure = q.lastError().text();
        qCritical(error, qPrintable(*failure));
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
    // Only terminals with a status above 0 are returned, so people added to or removed from a
    // branch are carried on to those alone. When terminals themselves are added or removed, the
    // slots work from the ids in the signal instead, without this filter.
    return lookup<QList<uint>>(database(), QStringLiteral("SELECT tid FROM term WHERE status > 0 AND bid = ?"), bid,
                               "BranchesRepository::getTids4Branch - ERROR: %s", ok, &m_lastError);
}

QList<uint> BranchesRepository::getUids4Branch(ushort bid, bool *ok)
{
    if (debugLevel)
        qInfo("BranchesRepository::getUids4Branch(%u)", uint(bid));
    return lookup<QList<uint>>(database(), QStringLiteral("SELECT uid FROM brape WHERE bid = ?"), bid,
                               "BranchesRepository::getUids4Branch - ERROR: %s", ok, &m_lastError);
}

QList<uint> BranchesRepository::getAids4Branch(ushort bid, bool *ok)
{
    if (debugLevel)
        qInfo("BranchesRepository::getAids4Branch(%u)", uint(bid));
    return lookup<QList<uint>>(database(), QStringLiteral("SELECT aid FROM bradm WHERE bid = ?"), bid,
                               "BranchesRepository::getAids4Branch - ERROR: %s", ok, &m_lastError);
}

// Finds the administrators who share at least one branch with the person. deletePeopleFromAdmins
// uses it to see who must keep him.
QSet<uint> BranchesRepository::getAids4Uid(uint uid, bool *ok)
{
    if (debugLevel)
        qInfo("BranchesRepository::getAids4Uid(%u)", uid);
    return lookup<QSet<uint>>(database(),
                              QStringLiteral("SELECT DISTINCT ba.aid FROM bradm ba JOIN brape bp ON bp.bid = ba.bid "
                                             "WHERE bp.uid = ?"),
                              uid, "BranchesRepository::getAids4Uid - ERROR: %s", ok, &m_lastError);
}

// An empty list is a success here, as there is nothing to add, whereas deletePeopleFromTerm
// answers it with false.
bool BranchesRepository::AddPeopleToTerm(uint tid, const QStringList &uids)
{
    const QList<uint> ids = parseIds(uids);
    if (ids.isEmpty())
        return true;
    // Only the people that exist: a listed id without a person would break the key and undo the
    // whole change.
    if (!runStatement(QStringLiteral("INSERT INTO people_term (tid, uid) SELECT ?, uid FROM people WHERE uid IN(%1) "
                                     "ON DUPLICATE KEY UPDATE tid = VALUES(tid)").arg(joinIds(ids)),
                      {tid}, "BranchesRepository::AddPeopleToTerm - ERROR: %s"))
        return false;
    // The queue entry follows the table change, marked 'I' here and 'D' when people are deleted. A
    // failure inside m_termSync does not pass through runStatement, so a fixed text is set to keep
    // lastError from staying empty.
    if (m_termSync->addTermSyncPeople(tid, idTexts(ids), QLatin1Char('I')))
        return true;
    m_lastError = QStringLiteral("terminal queue not written");
    return false;
}

bool BranchesRepository::AddPeopleToTerms(ushort bid, const QStringList &uids)
{
    bool found = false;
    const QList<uint> tids = getTids4Branch(bid, &found);
    // A failed look-up fails the step: taken as no terminal, the branch's terminals would miss
    // the people while the change reports success.
    if (!found)
        return false;
    // Each terminal is tried even after one has failed, because the call stands before && ok. With
    // three terminals and a failure at the second, ok goes true, false, false.
    bool ok = true;
    for (uint tid : tids)
        ok = AddPeopleToTerm(tid, uids) && ok;
    return ok;
}

// Returns false when no valid id is left. Within an operation this is not reached, since assign
// has already refused such a list and slotFrame stops early for a branch without people.
bool BranchesRepository::deletePeopleFromTerm(uint tid, const QStringList &uids)
{
    const QList<uint> ids = parseIds(uids);
    if (debugLevel)
        qInfo("BranchesRepository::deletePeopleFromTerm(%u, '%s')", tid, qPrintable(joinIds(ids)));
    if (ids.isEmpty())
        return false;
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
    bool found = false;
    const QList<uint> tids = getTids4Branch(bid, &found);
    if (!found)
        return false;
    bool ok = true;
    for (uint tid : tids)
        ok = deletePeopleFromTerm(tid, uids) && ok;
    return ok;
}

bool BranchesRepository::AddPeopleToAdmin(ushort aid, const QStringList &uids)
{
    const QList<uint> ids = parseIds(uids);
    if (ids.isEmpty())
        return true;
    // A pair that already exists meets the duplicate clause and is set to its own value, so adding
    // people again does no harm.
    return runStatement(QStringLiteral("INSERT INTO admins_people (aid, uid) SELECT ?, uid FROM people WHERE uid IN(%1) "
                                       "ON DUPLICATE KEY UPDATE uid = VALUES(uid)").arg(joinIds(ids)),
                        {uint(aid)}, "BranchesRepository::AddPeopleToAdmins - ERROR: %s");
}

// Writes the pairs for all administrators of the branch in one statement. The join has no
// condition between administrator and person, so it yields each combination: 2 administrators and
// 3 people give 6 pairs. Either list being empty would leave an IN() without values, hence the
// early return.
bool BranchesRepository::AddPeopleToAdmins(ushort bid, const QStringList &uids)
{
    bool found = false;
    const QList<uint> aids = getAids4Branch(bid, &found);
    if (!found)
        return false;
    const QList<uint> ids = parseIds(uids);
    if (aids.isEmpty() || ids.isEmpty())
        return true;
    // The pairs of the people that exist, as for one administrator: a listed id without a
    // person would break the key and undo the whole change.
    return runStatement(QStringLiteral("INSERT INTO admins_people (aid, uid) SELECT a.aid, p.uid FROM admins a "
                                       "JOIN people p ON p.uid IN(%1) WHERE a.aid IN(%2) ORDER BY a.aid, p.uid "
                                       "ON DUPLICATE KEY UPDATE uid = VALUES(uid)")
                            .arg(joinIds(ids), joinIds(aids)),
                        {}, "BranchesRepository::AddPeopleToAdmins - ERROR: %s");
}

// An empty list gives false, so callers that may end up with nobody to remove have to check first,
// as slotDeletedAdminsFromBranch does.
bool BranchesRepository::deletePeopleFromAdmin(ushort aid, const QStringList &uids)
{
    const QList<uint> ids = parseIds(uids);
    if (debugLevel)
        qInfo("BranchesRepository::deletePeopleFromAdmin(%u, '%s')", uint(aid), qPrintable(joinIds(ids)));
    if (ids.isEmpty())
        return false;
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

// Needs the people's `brape` rows for this branch to be gone already. Say person 7 was in branches
// 3 and 5, administrator 2 has both branches and administrator 4 only branch 3. Once 7 has left
// branch 3, still holds 2, so only administrator 4 loses him.
bool BranchesRepository::deletePeopleFromAdmins(ushort bid, const QStringList &uids)
{
    const QList<uint> ids = parseIds(uids);
    if (debugLevel)
        qInfo("BranchesRepository::deletePeopleFromAdmins(%u, '%s')", uint(bid), qPrintable(joinIds(ids)));
    bool found = false;
    const QList<uint> aids = getAids4Branch(bid, &found);
    if (!found)
        return false;
    bool ok = true;
    for (uint uid : ids) {
        // The person has left this branch already: these administrators still reach him.
        const QSet<uint> still = getAids4Uid(uid, &found);
        // A failed look-up returns an empty set, which would read as nobody else reaching him and
        // take him from all the administrators. He is skipped instead, and the result turns false.
        if (!found) {
            ok = false;
            continue;
        }
        for (uint aid : aids)
            if (!still.contains(aid))
                ok = deletePeopleFromAdmin(ushort(aid), uid) && ok;
    }
    return ok;
}

// The body of both people slots, with added choosing the direction. Called from assign it runs
// inside that transaction; called directly as a slot it gets one of its own.
bool BranchesRepository::peopleFrame(const char *name, ushort bid, const QString &uids, bool added)
{
    if (debugLevel)
        qInfo("BranchesRepository::%s(%u, '%s')", name, uint(bid), qPrintable(uids));
    const QStringList list = uids.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!bid || list.isEmpty())
        return false;
    // Terminals first, then administrators.
    const bool ok = atomically([&]() {
        // The administrators are not touched once the terminals have failed, since the whole
        // change is going to be undone.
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
    // This is how assign learns of the failure, as it does not see the slot's return value.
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

// The counterpart of peopleFrame for added or removed terminals and administrators: it reads the
// people of the branch once and calls member for each id in the signal with that same list. It
// stops at the first failure.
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
        // A branch without people leaves nothing to carry on and counts as success. Passed on, the
        // empty list would make deletePeopleFromTerm return false and undo the whole change.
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
    // The administrator keeps the people that another of his branches still holds: taken away,
    // he would no longer see people he administers there, and their request rights would go.
    return slotFrame("slotDeletedAdminsFromBranch", bid, aids, [this](uint aid, const QStringList &people) {
        bool found = false;
        // Collects the people of all branches the administrator still has. His link to this branch
        // is deleted before the signal, so it no longer counts. If the branch has people 7, 8 and
        // 9 and another of his branches has 8, then kept contains 8, and 7 and 9 are taken away.
        const QSet<uint> kept = lookup<QSet<uint>>(database(),
                                                   QStringLiteral("SELECT bp.uid FROM bradm ba JOIN brape bp ON "
                                                                  "bp.bid = ba.bid WHERE ba.aid = ?"),
                                                   aid, "BranchesRepository::slotDeletedAdminsFromBranch - ERROR: %s",
                                                   &found, &m_lastError);
        // An unread set must not pass for an empty one, or he would lose the people he should
        // keep.
        if (!found)
            return false;
        QStringList gone;
        for (uint uid : parseIds(people))
            if (!kept.contains(uid))
                gone << QString::number(uid);
        // Nobody to remove is a success and has to be caught here, because deletePeopleFromAdmin
        // returns false for an empty list.
        return gone.isEmpty() || deletePeopleFromAdmin(ushort(aid), gone);
    });
}
