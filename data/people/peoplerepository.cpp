/*
 * Reads and writes the `people` table and carries each change on to what depends on it: the
 * terminal queue, branches, terminals, the PAM export selection and the funds tables. Inserts and
 * full updates share one column list and one bind-and-run helper, so a PersonRecord is stored the
 * same way by both. An insert then spreads the new person to branches and terminals, while
 * updates, card changes and deletions queue a terminal change. The helper repositories are created
 * on first use and kept, as is the "allEverywhere" setting. Failures are logged here and reach the
 * caller as return values.
 */
#include "peoplerepository.h"

#include "branchesrepository.h"
#include "globalsettings.h"
#include "peoplelinks.h"
#include "termsyncrepository.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>
#include <QtDebug>

namespace {

// 0 stands for "now"; any other value is used as the moment itself.
QString nowOr(uint at)
{
    return QString::number(at ? qint64(at) : QDateTime::currentSecsSinceEpoch());
}

// Only ids reach statement text.
QString cleanIds(const QString &uids)
{
    // Parsing and joining again leaves digits and commas: "7, x, 9" becomes "7,9". Text without a
    // valid id becomes empty, which callers have to handle.
    return PeopleLinks::joinIds(PeopleLinks::parseIds(uids));
}

// Binds the columns (and the password term's value) and runs a person write; a failure is
// logged and tells whether it was a duplicate key.
bool execPersonWrite(QSqlQuery &q, const QString &sql, const QStringList &columns, const PersonRecord &p,
                     const PersonRecord::AuthTerm &auth, bool *duplicateError)
{
    q.prepare(sql);
    // Each column name serves both as the placeholder and as the key into the record, so the
    // statement must name its placeholders after the columns.
    for (const QString &c : columns)
        q.bindValue(QLatin1Char(':') + c, p.value(c));
    // The password term may need no value. When the caller leaves the password out it passes an
    // empty AuthTerm, as the statement then has no :authstr to bind.
    if (auth.bound.isValid())
        q.bindValue(QStringLiteral(":authstr"), auth.bound);
    if (q.exec())
        return true;
    const QString e = q.lastError().text();
    qCritical().noquote() << "PeopleRepository:" << e;
    // Written on failure alone; callers reset it themselves on success. The duplicate is
    // recognised by the server's message text.
    if (duplicateError)
        *duplicateError = e.contains(QLatin1String("Duplicate entry"));
    return false;
}

} // namespace

// The uid decides between update and insert; `updateDuplicate` matters for inserts alone. 0 can
// also mean that an update changed nothing, because updatePerson returns false then.
uint IPeopleRepository::savePerson(const PersonRecord &person, bool updateDuplicate, bool keepPassword)
{
    if (person.uid)
        return updatePerson(person, nullptr, keepPassword) ? person.uid : 0;
    return insertPerson(person, updateDuplicate, nullptr, keepPassword);
}

bool IPeopleRepository::isPersonActive(uint uid)
{
    return isPersonActive(personByUid(uid));
}

bool IPeopleRepository::isPersonActive(const PersonRecord &p) const
{
    return isActiveAt(p, QDateTime::currentSecsSinceEpoch());
}

// `begin` is inclusive and an `end` of 0 means open-ended. The time of day in `end` does not
// matter: noon or 23:59:59 on 15 March both keep the person active until midnight at the start of
// 16 March.
bool IPeopleRepository::isActiveAt(const PersonRecord &p, qint64 at)
{
    if (!p.status || at < qint64(p.begin))
        return false;
    if (p.end == 0)
        return true;
    // Up to the local midnight after the day of `end`.
    const QDate endDay = QDateTime::fromSecsSinceEpoch(p.end).date();
    return at < QDateTime(endDay.addDays(1), QTime(0, 0)).toSecsSinceEpoch();
}

PeopleRepository::PeopleRepository(QObject *parent) : QObject(parent) {}

// Created on first use and owned by this object through the QObject parent, so it must not be
// deleted by callers.
BranchesRepository *PeopleRepository::branchRepository()
{
    if (!branches)
        branches = new BranchesRepository(this, true, false);
    return branches;
}

TermSyncRepository *PeopleRepository::termSync()
{
    if (!m_termSync)
        m_termSync = new TermSyncRepository(this);
    return m_termSync;
}

// Both insertPerson and updatePerson build their statements from this list. Each entry must be a
// column of `people` and a name that PersonRecord::value() knows. `created`, `authstr` and `photo`
// are missing because they are added separately where they apply.
QStringList PeopleRepository::personFields()
{
    return QStringLiteral("title,name,surname,title2,phone,email,begin,end,admin,card,pid,did,description,alert,"
                          "pan,gid,type,creator,access,lastCalc,pamId,status,rsBegin,rsEnd,rsText,bid,tom")
        .split(QLatin1Char(','));
}

// Returns 1 when stored, 0 when the card already belongs to someone else, and -1 on any other
// error. The terminals are told only after the write succeeded.
int PeopleRepository::setCard(uint uid, const QString &card)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE people SET card = :card WHERE uid = %1").arg(uid));
    q.bindValue(QStringLiteral(":card"), card);
    if (!q.exec()) {
        const QString e = q.lastError().text();
        // Compared in lower case, so the capitalisation of the server's message does not matter.
        if (e.toLower().contains(QLatin1String("duplicate"))) {
            qWarning().noquote() << e;
            return 0;
        }
        qCritical().noquote() << e;
        return -1;
    }
    termSync()->addTermSyncPerson(uid, QLatin1Char('U'), QStringLiteral("people"));
    return 1;
}

bool PeopleRepository::clearCard(uint uid)
{
    QSqlQuery q;
    // NULL, not an empty string: a unique index accepts many NULLs but just one empty value.
    if (!q.exec(QStringLiteral("UPDATE people SET card = NULL WHERE uid = %1").arg(uid))) {
        qCritical().noquote() << q.lastError().text();
        return false;
    }
    termSync()->addTermSyncPerson(uid, QLatin1Char('U'), QStringLiteral("people"));
    return true;
}

// 0 means either that no active person holds the card or that the query failed; `ok` tells the two
// apart. Deleted people are not matched.
uint PeopleRepository::findByCard(const QString &card, bool *ok)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT uid FROM people WHERE status = 1 AND card = :card LIMIT 1"));
    q.bindValue(QStringLiteral(":card"), card);
    const bool ran = q.exec();
    if (ok)
        *ok = ran;
    if (!ran) {
        qCritical().noquote() << q.lastError().text();
        return 0;
    }
    return q.next() ? q.value(0).toUInt() : 0;
}

// Returns the new uid, or 0 when nothing was stored. The follow-up steps run after the row exists,
// and their failure does not change the result: the person stays inserted.
uint PeopleRepository::insertPerson(const PersonRecord &p, bool updateDuplicate, bool *duplicateError,
                                    bool keepPassword)
{
    if (p.pid == 0)
        return 0;
    // `keepPassword` has an effect only when the record carries neither a password nor a hash.
    // With `pass` filled in, the password is written whatever the flag says.
    const bool skipPass = keepPassword && p.pass.isEmpty() && p.authstr.isEmpty();
    const QStringList fields = personFields();
    QStringList cols = fields;
    QStringList terms;
    for (const QString &f : fields)
        terms << QLatin1Char(':') + f;
    cols << QStringLiteral("created");
    terms << QStringLiteral("UNIX_TIMESTAMP()");
    const PersonRecord::AuthTerm auth = p.authstrSqlValue();
    if (!skipPass) {
        cols << QStringLiteral("authstr");
        terms << auth.term;
    }
    QString sql = QStringLiteral("INSERT INTO people (%1) VALUES(%2)").arg(cols.join(QLatin1Char(',')),
                                                                          terms.join(QLatin1Char(',')));
    // The update repeats the values offered to the insert. `created` is left out on purpose of the
    // list, so an existing person keeps the original creation time.
    if (updateDuplicate) {
        QStringList upd;
        for (const QString &f : fields)
            upd << QStringLiteral("%1=VALUES(%1)").arg(f);
        sql += QStringLiteral(" ON DUPLICATE KEY UPDATE ") + upd.join(QLatin1Char(','));
        if (!skipPass)
            sql += QStringLiteral(", authstr=VALUES(authstr)");
    }
    QSqlQuery q;
    if (!execPersonWrite(q, sql, fields, p, skipPass ? PersonRecord::AuthTerm() : auth, duplicateError))
        return 0;
    if (duplicateError)
        *duplicateError = false;
    const uint uid = q.lastInsertId().toUInt();
    addPersonIntoPam(p.pid);
    // Has to run before the test below, because this call is what loads `allEverywhere`.
    addPersonEverywhere(uid);
    // With the setting on, the person has just been added to all branches, the home one included.
    if (p.bid && !allEverywhere)
        addPersonIntoBranch(uid, p.bid);
    return uid;
}

// Writes the whole record, so `p` must also hold the stored values of the fields that are not
// meant to change. False covers invalid ids, a failed statement and a row that already had these
// values; `duplicateError` singles out the duplicate key.
bool PeopleRepository::updatePerson(const PersonRecord &p, bool *duplicateError, bool keepPassword)
{
    if (p.uid == 0 || p.pid == 0)
        return false;
    if (duplicateError)
        *duplicateError = false;
    const bool skipPass = keepPassword && p.pass.isEmpty() && p.authstr.isEmpty();
    QStringList cols = personFields();
    // The photo is written by updates and not by inserts, so a record saved without its photo
    // loaded would replace the stored one.
    cols << QStringLiteral("photo");
    QStringList sets;
    for (const QString &c : cols)
        sets << QStringLiteral("%1=:%1").arg(c);
    const PersonRecord::AuthTerm auth = p.authstrSqlValue();
    if (!skipPass)
        sets << QStringLiteral("authstr=") + auth.term;
    bool changed = false;
    // Joins a transaction that is already open, in which case the outer one decides about the
    // commit.
    const bool ok = PeopleLinks::inTransaction([&](QSqlDatabase db) {
        QSqlQuery q(db);
        if (!execPersonWrite(q, QStringLiteral("UPDATE people SET %1 WHERE uid = %2").arg(sets.join(QLatin1Char(','))).arg(p.uid),
                             cols, p, skipPass ? PersonRecord::AuthTerm() : auth, duplicateError))
            return false;
        // Read inside the body, while the query that ran the update still exists.
        changed = q.numRowsAffected() > 0;
        return true;
    });
    if (!ok || !changed)
        return false;
    // Queued only for a row that really changed, so saving an untouched record causes no terminal
    // traffic.
    termSync()->addTermSyncPerson(p.uid, QLatin1Char('U'), QStringLiteral("people"));
    return true;
}

// The row itself stays with status 0 and its uid and personal number, so records that refer to it
// still resolve. Personal details are blanked or replaced by a placeholder name, and the links to
// terminals, administrators and branches are removed.
bool PeopleRepository::deletePerson(uint uid)
{
    // All steps or none: run one by one, a failed step after the first would leave the person
    // on terminals or in branches while the deletion was reported done.
    return PeopleLinks::inTransaction([&](QSqlDatabase db) {
        QSqlQuery q(db);
        // pass: a legacy password must not stay stored in clear text.
        q.prepare(QStringLiteral("UPDATE people SET status = 0, bid = NULL, gid = NULL, did = NULL, title= NULL, "
                                 "title2 = NULL, phone = NULL, email = NULL, photo = NULL, card = NULL, pass = NULL, "
                                 "name = :anon, surname = :anon2 WHERE uid=%1").arg(uid));
        const QString anon = tr("<anonym>");
        q.bindValue(QStringLiteral(":anon"), anon);
        q.bindValue(QStringLiteral(":anon2"), anon);
        if (!q.exec()) {
            qCritical().noquote() << "PeopleRepository::deletePerson() [UPDATE people] SQL Error:"
                                  << q.lastError().text();
            return false;
        }
        // Elsewhere in this class the result of queueing is ignored; here a failure undoes the
        // whole deletion, so the terminals cannot miss it.
        if (!termSync()->addTermSyncPerson(uid, QLatin1Char('D'), QStringLiteral("people")))
            return false;
        // Each pair is a label for the log and a statement whose %1 takes the uid. The
        // `inters_data` rows are kept and lose just the photo.
        const QList<QPair<QString, QString>> steps = {
            {QStringLiteral("DELETE FROM people_term"), QStringLiteral("DELETE FROM people_term WHERE uid=%1")},
            {QStringLiteral("DELETE FROM people_attr"), QStringLiteral("DELETE FROM people_attr WHERE uid=%1")},
            {QStringLiteral("DELETE FROM admins_people"), QStringLiteral("DELETE FROM admins_people WHERE uid=%1")},
            {QStringLiteral("DELETE FROM groups_plan"), QStringLiteral("DELETE FROM groups_plan WHERE uid=%1")},
            {QStringLiteral("DELETE FROM groups_month"), QStringLiteral("DELETE FROM groups_month WHERE uid=%1")},
            {QStringLiteral("DELETE FROM brape"), QStringLiteral("DELETE FROM brape WHERE uid=%1")},
            {QStringLiteral("UPDATE inters_data"), QStringLiteral("UPDATE inters_data SET photo = NULL WHERE uid=%1")},
        };
        for (const auto &s : steps) {
            if (!q.exec(s.second.arg(uid))) {
                qCritical().noquote() << QStringLiteral("PeopleRepository::deletePerson() [%1] SQL Error:").arg(s.first)
                                      << q.lastError().text();
                return false;
            }
            // Logged before the commit, so these lines can also appear for a deletion that is
            // rolled back afterwards.
            qInfo().noquote() << QStringLiteral("PeopleRepository::deletePerson(%1) [%2] affected rows: %3")
                                     .arg(uid).arg(s.first).arg(q.numRowsAffected());
        }
        return true;
    });
}

// Only the status returns. The name, card, group and links cleared by deletePerson are gone and
// have to be entered again, and no terminal change is queued.
bool PeopleRepository::undeletePerson(uint uid)
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("UPDATE people SET status = 1 WHERE uid=%1").arg(uid))) {
        qCritical().noquote() << "PeopleRepository::undeletePerson() SQL Error:" << q.lastError().text();
        return false;
    }
    return true;
}

// The left join keeps people without a group. An unknown uid and a failed query both give a
// default record, so callers cannot tell them apart by the result.
PersonRecord PeopleRepository::personByUid(uint uid)
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT p.*, g.name grpName FROM people p LEFT JOIN groups g USING(gid) WHERE uid=%1")
                    .arg(uid))) {
        qCritical().noquote() << q.lastError().text();
        return {};
    }
    return q.next() ? PersonRecord(q) : PersonRecord();
}

PersonRecord PeopleRepository::personByPid(uint pid)
{
    // 0 is no valid personal number; inserts and updates refuse it too.
    if (!pid)
        return {};
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT p.*, g.name grpName FROM people p LEFT JOIN groups g USING(gid) WHERE pid=%1")
                    .arg(pid))) {
        qCritical().noquote() << q.lastError().text();
        return {};
    }
    return q.next() ? PersonRecord(q) : PersonRecord();
}

// Blank text means everybody, but text without a single valid id means nobody. "x,0" therefore
// gives an empty list, not the whole table.
QList<PersonRecord> PeopleRepository::loadPersons(const QString &uids)
{
    QList<PersonRecord> out;
    QString sql;
    if (uids.trimmed().isEmpty()) {
        sql = QStringLiteral("SELECT p.*, g.name grpName FROM people p LEFT JOIN groups g USING(gid)  ORDER BY pid;");
    } else {
        const QString ids = cleanIds(uids);
        // Without this return the statement would end in an empty IN(), which is a syntax error.
        if (ids.isEmpty())
            return out;
        sql = QStringLiteral("SELECT p.*, g.name grpName FROM people p LEFT JOIN groups g USING(gid) WHERE uid IN(%1) "
                             "ORDER BY pid;").arg(ids);
    }
    QSqlQuery q;
    // The rows are read once from first to last, so the driver need not keep them for going back.
    q.setForwardOnly(true);
    if (!q.exec(sql)) {
        qCritical().noquote() << q.lastError().text();
        return out;
    }
    while (q.next())
        out << PersonRecord(q);
    return out;
}

QList<PersonRecord> PeopleRepository::personList(const QString &uids)
{
    return loadPersons(uids);
}

QHash<uint, PersonRecord> PeopleRepository::personHash(const QString &uids)
{
    QHash<uint, PersonRecord> out;
    for (const PersonRecord &p : loadPersons(uids))
        out.insert(p.uid, p);
    return out;
}

// Sorted by uid, the map's key; the order by personal number from the query is lost.
QMap<uint, PersonRecord> PeopleRepository::personMap(const QString &uids)
{
    QMap<uint, PersonRecord> out;
    for (const PersonRecord &p : loadPersons(uids))
        out.insert(p.uid, p);
    return out;
}

// Adds the number to the people selected for the export, provided exactly one export variable
// matches. With none or several there is no single target and nothing is changed.
bool PeopleRepository::addPersonIntoPam(uint pid)
{
    if (!pid)
        return false;
    const QMap<QString, QVariant> active = GlobalSettings::variableGetMultiple(QStringLiteral("exportPam.%.active"));
    if (active.size() != 1)
        return false;
    QString key = active.firstKey();
    // The selection sits beside the flag: "exportPam.X.active" leads to "exportPam.X.selPeople".
    key.replace(QLatin1String("active"), QLatin1String("selPeople"));
    // Skipping empty parts keeps a first entry from becoming ",20". "12,15" with 20 added gives
    // "12,15,20".
    QStringList sel = GlobalSettings::variableGet(key).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    sel << QString::number(pid);
    return GlobalSettings::variableSet(key, sel.join(QLatin1Char(',')));
}

// Leaves `activeCount` as it was on failure. Both bounds are inclusive, and a NULL end counts as
// open-ended.
bool PeopleRepository::updateActivePersons(uint at)
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT COUNT(uid) FROM people WHERE status=1 AND begin <= %1 AND (end IS NULL OR end >= %1)")
                    .arg(nowOr(at)))
        || !q.next()) {
        qCritical().noquote() << "PeopleRepository::updateActivePersons() - SQL ERROR:" << q.lastError().text();
        return false;
    }
    activeCount = q.value(0).toUInt();
    return true;
}

uint PeopleRepository::activePersonsCount(uint at)
{
    // Preset to the largest uint, so a failed count returns 4294967295 and cannot be taken for
    // zero people.
    activeCount = ~0u;
    updateActivePersons(at);
    return activeCount;
}

uint PeopleRepository::offRegisterCount(uint at)
{
    // Marks failure in the same way as activePersonsCount. A NULL `rsBegin` means no period at
    // all, a NULL `rsEnd` one that has not finished.
    offRegisterCountValue = ~0u;
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT COUNT(uid) FROM people WHERE status AND rsBegin IS NOT NULL AND rsBegin <= %1 "
                               "AND (rsEnd IS NULL OR rsEnd >= %1)").arg(nowOr(at)))
        || !q.next()) {
        qCritical().noquote() << "PeopleRepository::offRegisterCount() - SQL ERROR:" << q.lastError().text();
        return offRegisterCountValue;
    }
    offRegisterCountValue = q.value(0).toUInt();
    return offRegisterCountValue;
}

uint PeopleRepository::allPersons(bool includeDeleted)
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT COUNT(uid) FROM people ") + (includeDeleted ? QString() : QStringLiteral(" WHERE status")))
        || !q.next()) {
        qCritical().noquote() << "PeopleRepository::allPersons() - SQL ERROR:" << q.lastError().text();
        return 0;
    }
    return q.value(0).toUInt();
}

// Deleted people count too, as their rows keep their numbers. An empty table gives NULL, which
// reads as 0, the same as a failure.
uint PeopleRepository::maxPid()
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT MAX(pid)FROM people")) || !q.next()) {
        qCritical().noquote() << "PeopleRepository::maxPid() - SQL ERROR:" << q.lastError().text();
        return 0;
    }
    return q.value(0).toUInt();
}

bool PeopleRepository::checkPersonFunds(uint uid, qint64 day)
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM funds_move WHERE uid=%1 AND day < %2").arg(uid).arg(day))
        || !q.next()) {
        qCritical().noquote() << "PeopleRepository::checkPersonFunds() - SQL ERROR:" << q.lastError().text();
        // When the query fails the answer is "there are moves", so a caller does not go on as if
        // there were none.
        return true;
    }
    return q.value(0).toLongLong() != 0;
}

// Clears the moves before `day` and the statuses of earlier months, then sets `lastCalc` back to
// one day before `day` so that the calculation resumes from there. It opens no transaction itself.
bool PeopleRepository::removePersonFunds(uint uid, qint64 day)
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("DELETE FROM funds_move WHERE uid=%1 AND day < %2").arg(uid).arg(day))) {
        qCritical().noquote() << "PeopleRepository::removePersonFunds() [delete funds_move] - SQL ERROR:"
                              << q.lastError().text();
        return false;
    }
    // False also when there was nothing to delete; the statuses and `lastCalc` are then left
    // untouched.
    if (q.numRowsAffected() <= 0)
        return false;
    const QDate d = QDateTime::fromSecsSinceEpoch(day).date();
    // Months are compared as year and month in one number: 15 March 2024 gives 202403, so statuses
    // up to 202402 go and March itself stays.
    const int month = d.year() * 100 + d.month();
    // The moves, their statuses and the recalculation mark belong together: a step that fails
    // fails the whole (the caller's transaction takes the earlier steps back).
    if (!q.exec(QStringLiteral("DELETE FROM funds_status WHERE uid=%1 AND month < %2").arg(uid).arg(month))) {
        qCritical().noquote() << "PeopleRepository::removePersonFunds() [delete funds_status] - SQL ERROR:"
                              << q.lastError().text();
        return false;
    }
    // Only ever back: an earlier day still due stays due.
    if (!q.exec(QStringLiteral("UPDATE people SET lastCalc=%2 WHERE uid=%1 AND (lastCalc IS NULL OR lastCalc > %2)")
                    .arg(uid)
                    .arg(day - 86400))) {
        qCritical().noquote() << "PeopleRepository::removePersonFunds() [update people] - SQL ERROR:"
                              << q.lastError().text();
        return false;
    }
    return true;
}

int PeopleRepository::convertPasswords()
{
    QSqlQuery q;
    // The order of the assignments matters: MySQL evaluates them from left to right, so clearing
    // `pass` first would hash NULL. Converted rows no longer match the condition, and a second run
    // returns 0.
    if (!q.exec(QStringLiteral("UPDATE people SET authstr=PASSWORD(pass), pass=NULL WHERE pass IS NOT NULL;"))) {
        qCritical().noquote() << "PeopleRepository::convertPasswords() - SQL ERROR:" << q.lastError().text();
        return -1;
    }
    return q.numRowsAffected();
}

void PeopleRepository::addPersonEverywhere(uint uid)
{
    if (!uid)
        return;
    // Read once per repository object; a later change of the setting is seen only by a new one.
    if (!settingsLoaded) {
        allEverywhere = GlobalSettings::variableGet(QStringLiteral("allEverywhere")).toBool();
        settingsLoaded = true;
    }
    if (!allEverywhere)
        return;
    // A branch that fails is logged and the others are still tried.
    for (quint32 bid : branchRepository()->loadAllBranchIds()) {
        if (!branchRepository()->addPeopleToBranch(ushort(bid), QString::number(uid)))
            qWarning().noquote() << QStringLiteral("PeopleRepository::addPersonEverywhere() - Can't add people %1 into branch %2!")
                                        .arg(uid).arg(bid);
    }
    QSqlQuery q;
    // The & binds tighter than AND, so this picks terminals with a non-zero status that also have
    // bit 2 set in `flags`.
    if (!q.exec(QStringLiteral("SELECT tid FROM term WHERE status AND flags & 2"))) {
        qCritical().noquote() << "PeopleRepository::addPersonEverywhere() load terminals failed - ERROR:"
                              << q.lastError().text();
        return;
    }
    QVariantList uids, tids;
    // The two lists must stay equally long, since the batch pairs them by position: uid 7 with
    // terminals 3 and 5 gives (7,3) and (7,5).
    while (q.next()) {
        uids << uid;
        tids << q.value(0).toUInt();
    }
    if (tids.isEmpty())
        return;
    QSqlQuery ins;
    // IGNORE skips links that already exist, such as those made when the branches were joined
    // above.
    ins.prepare(QStringLiteral("INSERT IGNORE INTO people_term (uid, tid) VALUES(?, ?)"));
    ins.addBindValue(uids);
    ins.addBindValue(tids);
    if (!ins.execBatch())
        qCritical().noquote() << "PeopleRepository::addPersonEverywhere() add person into terminals failed - ERROR:"
                              << ins.lastError().text();
}

// Both ids must be non-zero, and `bid` has to fit into 16 bits because it is narrowed for the
// call. A failure is logged here, so callers may ignore the result.
bool PeopleRepository::addPersonIntoBranch(uint uid, uint bid)
{
    if (!uid || !bid)
        return false;
    const bool ok = branchRepository()->addPeopleToBranch(ushort(bid), QString::number(uid));
    if (!ok)
        qWarning().noquote() << QStringLiteral("PeopleRepository::addPersonIntoBranch() - Can't add people %1 into branch %2!")
                                    .arg(uid).arg(bid);
    return ok;
}
