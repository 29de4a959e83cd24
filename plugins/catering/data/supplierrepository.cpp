/*
 * Stores suppliers with their mail addresses, send times and branch links, and the control
 * addresses of branches. saveSupplier and deleteSupplier open a transaction and call the smaller
 * methods inside it; those open none themselves, so they also work alone. Most writes are prepared
 * by their method and executed by run, which turns a failure into a report and false. Methods that
 * change data of a branch ask branchAllowed first. A branch ID of 0 in the code corresponds to
 * NULL in the tables.
 */
#include "supplierrepository.h"

#include "cateringfailure.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace {

// An invalid time is stored as midnight, not as NULL, so it reads back as a valid 00:00 and can no
// longer be told from a time that was really midnight.
QVariant timeValue(const QTime &t)
{
    return QVariant(t.isValid() ? t : QTime(0, 0));
}

// Turns 0 into a typed NULL. Reading the column with toUInt gives 0 again, so the mapping holds in
// both directions.
QVariant nullableBid(uint bid)
{
    return bid ? QVariant(bid) : QVariant(QMetaType(QMetaType::UInt));
}

} // namespace

SupplierRepository::SupplierRepository(const QSqlDatabase &db, QObject *parent) : QObject(parent), m_db(db)
{
    // Makes the record usable by name in queued signals and slot calls.
    qRegisterMetaType<SupplierRecord>("SupplierRecord");
}

bool SupplierRepository::isValidMail(const QString &mail)
{
    // Static, so the expression is built on the first call and reused afterwards.
    static const QRegularExpression rx(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+")));
    return rx.match(mail).hasMatch();
}

// Executes a query that the caller has already prepared and bound. With a text the failure is
// reported under that message; with a null text it is only logged. True means the statement ran,
// even if it matched no row.
bool SupplierRepository::run(QSqlQuery &q, const char *label, const char *text)
{
    if (q.exec())
        return true;
    if (text)
        CateringFailure::report("SupplierRepository", label, q.lastError(), text);
    else
        CateringFailure::log("SupplierRepository", label, q.lastError());
    return false;
}

// The page's branch list is the only other check: a dialog left open across a rights change, or
// a caller that passes any branch id, would let an administrator rewrite another branch's
// control addresses and supplier links.
bool SupplierRepository::branchAllowed(uint bid, const char *label)
{
    if (m_access.mayWriteBranch(bid))
        return true;
    // A refusal goes to the log only. Callers return false at once, so no statement that changes
    // the branch's data is run.
    qWarning("SupplierRepository(%s) - branch %u is not managed by the administrator", label, bid);
    return false;
}

// Starts from a fresh record, so an unknown ID gives the default values and no report. Only an SQL
// error is reported.
SupplierRecord SupplierRepository::loadSupplier(uint supplierID)
{
    SupplierRecord r;
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("SELECT supplierID, name, description, deadline, shortcut, daysto FROM cat_suppliers WHERE supplierID='%1'")
                   .arg(supplierID))
        && q.next()) {
        r.supplierID = q.value(QStringLiteral("supplierID")).toUInt();
        r.name = q.value(QStringLiteral("name")).toString();
        r.description = q.value(QStringLiteral("description")).toString();
        r.deadline = q.value(QStringLiteral("deadline")).toTime();
        r.shortcut = q.value(QStringLiteral("shortcut")).toString();
        r.daysto = q.value(QStringLiteral("daysto")).toUInt();
    }
    if (q.lastError().isValid())
        CateringFailure::report("SupplierRepository", "loadSupplier", q.lastError(), QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa načítať dodávateľa!"));
    return r;
}

// MAX over an empty table still returns one row, holding NULL, which toUInt turns into 0. Failures
// also give 0 and are only logged. To learn the ID of a row just inserted, rely on addSupplier,
// since this value may belong to another client's insert.
uint SupplierRepository::loadLastSupplierID()
{
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("SELECT MAX(supplierID) AS supplierID FROM cat_suppliers")) && q.next())
        return q.value(0).toUInt();
    if (q.lastError().isValid())
        CateringFailure::log("SupplierRepository", "loadLastSupplierID", q.lastError());
    return 0;
}

// Sets s.supplierID after a successful insert and leaves it alone on failure. Name and shortcut
// are cut to 64 and 5 characters for the database only; the record keeps the full text.
bool SupplierRepository::addSupplier(SupplierRecord &s)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO cat_suppliers (name, description, deadline, shortcut, daysto) "
                             "VALUES (:name, :description, :deadline, :shortcut, :daysto)"));
    q.bindValue(QStringLiteral(":name"), s.name.left(64));
    q.bindValue(QStringLiteral(":description"), s.description);
    q.bindValue(QStringLiteral(":deadline"), timeValue(s.deadline));
    q.bindValue(QStringLiteral(":shortcut"), s.shortcut.left(5));
    q.bindValue(QStringLiteral(":daysto"), s.daysto);
    if (!run(q, "adding - addSupplier", QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa pridať dodávateľa!")))
        return false;
    // The last insert ID belongs to this query's own insert, so inserts by other connections do
    // not disturb it.
    s.supplierID = q.lastInsertId().toUInt();
    return true;
}

// Applies the same cuts and the same midnight rule as addSupplier; keep the two in step when a
// column changes.
bool SupplierRepository::updateSupplier(const SupplierRecord &s)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE cat_suppliers SET name=:name, description=:description, deadline=:deadline, "
                             "shortcut=:shortcut, daysto=:daysto WHERE supplierID=:supplierID"));
    q.bindValue(QStringLiteral(":name"), s.name.left(64));
    q.bindValue(QStringLiteral(":description"), s.description);
    q.bindValue(QStringLiteral(":deadline"), timeValue(s.deadline));
    q.bindValue(QStringLiteral(":shortcut"), s.shortcut.left(5));
    q.bindValue(QStringLiteral(":daysto"), s.daysto);
    q.bindValue(QStringLiteral(":supplierID"), s.supplierID);
    return run(q, "updating - updateSupplier", QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa upraviť dodávateľa!"));
}

// Saves the supplier, its mail addresses and, if given, its send times as one unit. An ID of 0
// adds a supplier. The mail list replaces the stored one completely, while a null times pointer
// leaves the send times untouched and an empty list removes them all. Starting a transaction
// commits an open one in MySQL, so callers must not have one running.
bool SupplierRepository::saveSupplier(SupplierRecord &s, const QStringList &mails, const QList<SupplierTime> *times)
{
    if (!m_db.transaction()) {
        CateringFailure::report("SupplierRepository", "saving", m_db.lastError(), QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa uložiť dodávateľa!"));
        return false;
    }
    // addSupplier overwrites the ID in the record. The old value tells an addition from an update
    // below and is put back if the save fails.
    const uint oldID = s.supplierID;
    bool ok = oldID ? updateSupplier(s) : addSupplier(s);
    // A supplier just added has no addresses yet, so only an existing one needs them cleared
    // before the list is inserted.
    if (ok && oldID)
        ok = deleteSupplierMails(s.supplierID);
    for (const QString &m : mails) {
        if (!ok)
            break;
        ok = addSupplierMail(s.supplierID, m);
    }
    if (ok && times)
        ok = saveTimes(s.supplierID, *times);
    // A failed commit falls through to the rollback like any failed step before it.
    if (ok && m_db.commit())
        return true;
    m_db.rollback();
    // The rollback removed a newly added row, so the record returns to ID 0 and a second attempt
    // inserts again.
    s.supplierID = oldID;
    return false;
}

// Brings the stored send times in line with the list by deleting, updating and inserting. With 3,
// 5 and 8 stored and entries carrying the IDs 5, 0 and 99, rows 3 and 8 are deleted, 5 is updated,
// and the other two entries are inserted under new IDs. It returns at the first failure, leaving
// the caller's transaction to undo the earlier steps.
bool SupplierRepository::saveTimes(uint supplierID, const QList<SupplierTime> &times)
{
    // Stored send times keep their ids: the order server marks sent items with them.
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT proMailDelayID FROM cat_promailsdelay WHERE supplierID = :id"));
    q.bindValue(QStringLiteral(":id"), supplierID);
    if (!run(q, "loading - saveTimes", QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa načítať časy odosielania emailov dodávatelovi.")))
        return false;
    QSet<quint32> stored;
    while (q.next())
        stored.insert(q.value(0).toUInt());
    // The stored IDs that the list still contains; every other stored row is deleted next.
    QSet<quint32> kept;
    for (const SupplierTime &t : times)
        if (stored.contains(t.proMailDelayID))
            kept.insert(t.proMailDelayID);
    for (quint32 id : qAsConst(stored))
        if (!kept.contains(id) && !deleteTime(int(id)))
            return false;
    // Works on copies, because the loop changes the IDs; the caller's list therefore does not
    // receive those of new rows.
    for (SupplierTime t : times) {
        // The entry always goes to the supplier being saved, whichever one it named before.
        t.supplierID = supplierID;
        // An ID not stored for this supplier is treated as new. Without this, an entry copied from
        // another supplier would update and take over that supplier's row.
        if (!stored.contains(t.proMailDelayID))
            t.proMailDelayID = 0;
        if (!(t.proMailDelayID ? updateTime(&t) : addTime(&t)))
            return false;
    }
    return true;
}

// Removes the addresses and send times before the supplier itself, all in one transaction. Branch
// links are not removed here: the failure message asks the user to cancel them, and to delete the
// supplier's meals, first.
bool SupplierRepository::deleteSupplier(const SupplierRecord &s)
{
    const char *failed = QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa zmazať dodávateľa! Skúste najprv zrušiť priradenie strediska a zmazať jedlá priradené dodávateľovi.");
    // Without a transaction the e-mails and send times would be gone even when the supplier stays.
    if (!m_db.transaction()) {
        CateringFailure::report("SupplierRepository", "deleting - deleteSupplier", m_db.lastError(), failed);
        return false;
    }
    deleteSupplierMails(s.supplierID);
    deleteSupplierTimes(int(s.supplierID));
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM cat_suppliers WHERE supplierID=:supplierID"));
    q.bindValue(QStringLiteral(":supplierID"), s.supplierID);
    // The commit is tried only after the supplier's row was deleted without an error.
    if (q.exec() && m_db.commit())
        return true;
    // A failed DELETE leaves its error on the query, a failed commit on the connection. It is
    // copied before the rollback, which could replace the connection's last error.
    const QSqlError e = q.lastError().isValid() ? q.lastError() : m_db.lastError();
    m_db.rollback();
    CateringFailure::report("SupplierRepository", "deleting - deleteSupplier", e, failed);
    return false;
}

// Stores at most 45 characters of the address, whereas supplier addresses may have 64.
bool SupplierRepository::addBranchMail(uint bid, const QString &mail)
{
    if (!branchAllowed(bid, "adding - addBranchMail"))
        return false;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO cat_branchmails (bid, mail) VALUES (:bid, :mail)"));
    q.bindValue(QStringLiteral(":bid"), nullableBid(bid));
    q.bindValue(QStringLiteral(":mail"), mail.left(45));
    return run(q, "adding - addBranchMail", QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa pridať kontrolný mail strediska!"));
}

// Returns 0 both for a mail without a branch and for one that was not found; *found tells the two
// apart. The pointer must not be null.
uint SupplierRepository::branchOfMail(uint branchMailID, bool *found)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT bid FROM cat_branchmails WHERE branchMailID = :id"));
    q.bindValue(QStringLiteral(":id"), branchMailID);
    *found = q.exec() && q.next();
    return *found ? q.value(0).toUInt() : 0;
}

// The caller passes only the mail's ID, so the branch for the rights check is read from the stored
// row.
bool SupplierRepository::editBranchMail(uint branchMailID, const QString &mail)
{
    bool found = false;
    const uint bid = branchOfMail(branchMailID, &found);
    if (found && !branchAllowed(bid, "updating - editBranchMail"))
        return false;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE cat_branchmails SET mail=:mail WHERE branchMailID=:branchMailID"));
    q.bindValue(QStringLiteral(":mail"), mail.left(45));
    q.bindValue(QStringLiteral(":branchMailID"), branchMailID);
    return run(q, "updating - editBranchMail", QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa upraviť kontrolný mail strediska!"));
}

// Looks up the owning branch before the delete, since the row that names it is gone afterwards.
bool SupplierRepository::deleteBranchMail(uint branchMailID)
{
    bool found = false;
    const uint bid = branchOfMail(branchMailID, &found);
    if (found && !branchAllowed(bid, "deleting - deleteBranchMail"))
        return false;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM cat_branchmails WHERE branchMailID=:branchMailID"));
    q.bindValue(QStringLiteral(":branchMailID"), branchMailID);
    return run(q, "deleting - deleteBranchMail", QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa zmazať kontrolný mail strediska!"));
}

// Adds one row per call and does not look for an equal address. saveSupplier calls it for each
// entry after clearing the old ones.
bool SupplierRepository::addSupplierMail(uint supplierID, const QString &mail)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO cat_suppliermails (supplierID, mail) VALUES (:supplierID, :mail)"));
    q.bindValue(QStringLiteral(":supplierID"), supplierID);
    q.bindValue(QStringLiteral(":mail"), mail.left(64));
    return run(q, "adding - addSupplierMail", QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa pridať mail dodávateľa!"));
}

// Changes a single address in place and keeps its ID, whereas saveSupplier deletes and inserts the
// rows anew.
bool SupplierRepository::editSupplierMail(uint supplierMailID, const QString &mail)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE cat_suppliermails SET mail=:mail WHERE supplierMailID=:supplierMailID"));
    q.bindValue(QStringLiteral(":mail"), mail.left(64));
    q.bindValue(QStringLiteral(":supplierMailID"), supplierMailID);
    return run(q, "updating - editSupplierMail", QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa upraviť mail dodávateľa!"));
}

// Having nothing to delete counts as success, so saveSupplier can go on for a supplier without
// addresses.
bool SupplierRepository::deleteSupplierMails(uint supplierID)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM cat_suppliermails WHERE supplierID=:supplierID"));
    q.bindValue(QStringLiteral(":supplierID"), supplierID);
    return run(q, "deleting - deleteSuppliermails", QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa zmazať maily dodávateľa!"));
}

// Linking a supplier to a numbered branch twice succeeds both times but leaves one row, because
// the SELECT yields nothing to insert when the link exists.
bool SupplierRepository::addSupplierBranch(uint supplierID, uint bid)
{
    if (!branchAllowed(bid, "adding - supplierBranch"))
        return false;
    QSqlQuery q(m_db);
    if (bid) {
        // A link that exists already is kept once.
        q.prepare(QStringLiteral("INSERT INTO cat_supplierbranch (supplierID, bid) SELECT :supplierID, :bid FROM DUAL "
                                 "WHERE NOT EXISTS (SELECT 1 FROM cat_supplierbranch WHERE supplierID = :supplierID2 AND bid = :bid2)"));
        q.bindValue(QStringLiteral(":bid"), bid);
        q.bindValue(QStringLiteral(":supplierID2"), supplierID);
        q.bindValue(QStringLiteral(":bid2"), bid);
    } else {
        // Branch 0 is written as NULL, the form that deleteSupplierBranch looks for.
        q.prepare(QStringLiteral("INSERT INTO cat_supplierbranch (supplierID, bid) VALUES (:supplierID, NULL)"));
    }
    // Both statements contain this placeholder, so it is bound once after the choice.
    q.bindValue(QStringLiteral(":supplierID"), supplierID);
    return run(q, "adding - supplierBranch", QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa priradiť dodávateľa k stredisku!"));
}

// In SQL "bid = NULL" is never true, so branch 0 needs its own statement with IS NULL, which has
// no :bid to bind.
bool SupplierRepository::deleteSupplierBranch(uint supplierID, uint bid)
{
    if (!branchAllowed(bid, "deleting - supplierBranch"))
        return false;
    QSqlQuery q(m_db);
    q.prepare(bid ? QStringLiteral("DELETE FROM cat_supplierbranch WHERE supplierID=:supplierID AND bid=:bid")
                  : QStringLiteral("DELETE FROM cat_supplierbranch WHERE supplierID=:supplierID AND bid IS NULL"));
    q.bindValue(QStringLiteral(":supplierID"), supplierID);
    if (bid)
        q.bindValue(QStringLiteral(":bid"), bid);
    return run(q, "deleting - supplierBranch", QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa zrušiť priradenie dodávateľa k stredisku!"));
}

// Writes the new row's ID back into *t on success, so the same object can go to updateTime later.
// The supplier ID must be set beforehand.
bool SupplierRepository::addTime(SupplierTime *t)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO cat_promailsdelay (supplierID, sendtime, daysto) VALUES (:supplierID, :sendtime, :daysto)"));
    q.bindValue(QStringLiteral(":supplierID"), t->supplierID);
    q.bindValue(QStringLiteral(":sendtime"), timeValue(t->sendtime));
    q.bindValue(QStringLiteral(":daysto"), t->daysto);
    if (!run(q, "adding - addTime", QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa pridať čas odosielania emailov dodávatelovi.")))
        return false;
    t->proMailDelayID = q.lastInsertId().toUInt();
    return true;
}

// Rewrites the whole row, including the supplier it belongs to, so *t must be filled completely.
// An ID without a row changes nothing and still gives true.
bool SupplierRepository::updateTime(SupplierTime *t)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE cat_promailsdelay SET supplierID=:supplierID, sendtime=:sendtime, daysto=:daysto "
                             "WHERE proMailDelayID=:proMailDelayID"));
    q.bindValue(QStringLiteral(":supplierID"), t->supplierID);
    q.bindValue(QStringLiteral(":sendtime"), timeValue(t->sendtime));
    q.bindValue(QStringLiteral(":daysto"), t->daysto);
    q.bindValue(QStringLiteral(":proMailDelayID"), t->proMailDelayID);
    return run(q, "updating - updateTime", QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa upraviť čas odosielania emailov dodávatelovi."));
}

// Returns a new object that is not kept here, so the caller must delete it. It is never null: an
// unknown ID or a failed query gives default values.
SupplierTime *SupplierRepository::loadTime(int proEmailID)
{
    auto *t = new SupplierTime;
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("SELECT proMailDelayID, supplierID, sendtime, daysto FROM cat_promailsdelay WHERE proMailDelayID='%1'")
                   .arg(proEmailID))
        && q.next()) {
        t->proMailDelayID = q.value(0).toUInt();
        t->supplierID = q.value(1).toUInt();
        t->sendtime = q.value(2).toTime();
        t->daysto = q.value(3).toUInt();
    }
    if (q.lastError().isValid())
        CateringFailure::report("SupplierRepository", "loadTime", q.lastError(),
                                QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa načítať  čas odosielania emailov dodávatelovi."));
    return t;
}

// Deletes one send time by its own ID, not by the supplier's; saveTimes uses it for rows missing
// from the new list.
bool SupplierRepository::deleteTime(int proEmailID)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM cat_promailsdelay WHERE proMailDelayID=:proMailDelayID"));
    q.bindValue(QStringLiteral(":proMailDelayID"), proEmailID);
    return run(q, "deleting - deleteTime", QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa zrušiť čas odosielania emailov dodávatelovi."));
}

// Takes the supplier's ID and removes all its send times in one statement. deleteSupplier calls it
// within its transaction, so it must not start or commit one.
bool SupplierRepository::deleteSupplierTimes(int supplierID)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM cat_promailsdelay WHERE supplierID=:supplierID"));
    q.bindValue(QStringLiteral(":supplierID"), supplierID);
    return run(q, "deleting - deleteSupplierTimes", QT_TRANSLATE_NOOP("SupplierRepository", "Nepodarilo sa zrušiť časy odosielania emailov dodávatelovi."));
}
