/*
 * Brings workbook rows into the database in three stages: it creates the missing groups, branches
 * and departments, reads name-to-id maps, then inserts or updates one person for each usable row.
 * The names come first because a person row stores ids, and the maps must already hold the new
 * ones. Inserts go through PeopleRepository, while updates run a narrower statement built here and
 * then queue the terminal change and move the home branch. No transaction is opened here, so a row
 * that fails is skipped and the rows before it stay written.
 */
#include "peopleimporter.h"

#include "branchesrepository.h"
#include "globaldefaults.h"
#include "peoplerepository.h"
#include "peopleworkbook.h"
#include "termsyncrepository.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

using namespace PeopleWorkbook;

namespace {

// Expects a two-column select, text key first and id second. If a key occurs twice, the later row
// wins. A failed select is logged and gives an empty map, so every key looked up in it reads as id
// 0.
QHash<QString, uint> lookup(QSqlQuery &q, const QString &sql, const char *what)
{
    QHash<QString, uint> out;
    if (!q.exec(sql)) {
        qWarning().noquote() << QStringLiteral("DialogImportPeople::on_butImport_clicked() :: SQL ERROR SELECT [%1]: ")
                                    .arg(QLatin1String(what))
                             << q.lastError().text();
        return out;
    }
    while (q.next())
        out.insert(q.value(0).toString(), q.value(1).toUInt());
    return out;
}

// The values are bound by position, so `binds` has to follow the order of the question marks in
// `sql`. A failure is logged and returned, never thrown, so the caller can note the name and go
// on.
bool insertName(QSqlQuery &q, const QString &sql, const QVariantList &binds, const char *what)
{
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (q.exec())
        return true;
    qWarning().noquote() << QStringLiteral("DialogImportPeople::on_butImport_clicked() :: SQL ERROR [%1]: ").arg(QLatin1String(what))
                         << q.lastError().text();
    return false;
}

// Id 0 means "none" in the records, but the column must then hold NULL: 7 is bound as 7, 0 as a
// typed null.
QVariant nullable(uint v)
{
    return v ? QVariant(v) : QVariant(QMetaType::fromType<uint>());
}

} // namespace

QStringList PeopleImporter::repeatedIds(const QList<QStringList> &rows)
{
    QSet<QString> seen;
    QStringList out;
    for (const QStringList &r : rows) {
        // Trimming makes " 5" and "5" the same number. Rows with a blank or missing id share the
        // empty string, so two of them are reported as well.
        const QString id = r.value(ColId).trimmed();
        // The second test lists a number once however often it returns: 5, 7, 5, 5 gives just 5.
        if (seen.contains(id) && !out.contains(id))
            out << id;
        seen.insert(id);
    }
    return out;
}

uint PeopleImporter::dayStart(const QString &text)
{
    const QDate d = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    return d.isValid() ? uint(QDateTime(d, QTime(0, 0)).toSecsSinceEpoch()) : 0;
}

uint PeopleImporter::dayEnd(const QString &text)
{
    const QDate d = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    // The next day's midnight less one second, not the start plus 86399: a day on which the clocks
    // change has 23 or 25 hours. "31.12.2024" gives 31.12.2024 23:59:59 local time.
    return d.isValid() ? uint(QDateTime(d.addDays(1), QTime(0, 0)).toSecsSinceEpoch() - 1) : 0;
}

PeopleImporter::Outcome PeopleImporter::write(const QList<QStringList> &rows, const QStringList &newGroups,
                                              const QStringList &newBranches, const QStringList &newDeparts,
                                              QSqlQuery *query)
{
    Outcome out;
    QSqlQuery local;
    QSqlQuery &names = query ? *query : local;
    // The texts are looked up in the dialog's translation context, since this class has none of
    // its own.
    auto tr = [](const char *t) { return QCoreApplication::translate("DialogImportPeople", t); };
    // A new group carries a new group's values, so the insert passes in strict mode.
    for (const QString &g : newGroups) {
        if (!insertName(names, QStringLiteral("INSERT INTO `groups` (name, type, shifts, flexi, voucher_val, voucher2_val, holiday, "
                                              "created, creator, night_begin, night_end, days, checkUnrecog, bonusBegin, bonusEnd, "
                                              "harmonogram) VALUES (?, 0, 1, 0, 14401, 43201, 1, UNIX_TIMESTAMP(), ?, 79200, 21600, "
                                              "96, 1800, 50400, 79200, '')"),
                        {g, m_aid}, "groups"))
            out.notCreated << tr("skupina %1").arg(g);
    }
    // A name that cannot be created is reported but does not stop the import. People who use it
    // get id 0, stored as NULL, unless the table already holds that name.
    for (const QString &b : newBranches)
        if (!insertName(names, QStringLiteral("INSERT INTO branches (name) VALUES (?)"), {b}, "branches"))
            out.notCreated << tr("stredisko %1").arg(b);
    for (const QString &d : newDeparts)
        if (!insertName(names, QStringLiteral("INSERT INTO departs (name) VALUES (?)"), {d}, "departs"))
            out.notCreated << tr("zaradenie %1").arg(d);

    const QHash<QString, uint> groups = lookup(names, QStringLiteral("SELECT name, gid FROM `groups`"), "groups");
    const QHash<QString, uint> branches = lookup(names, QStringLiteral("SELECT name, bid FROM branches"), "branches");
    const QHash<QString, uint> departs = lookup(names, QStringLiteral("SELECT name, did FROM departs"), "departs");
    // Keyed by personal number without a filter on status, so a deleted person is found here and
    // updated, not inserted again. The map is read once before the loop and does not learn the
    // numbers inserted during it.
    const QHash<QString, uint> existing = lookup(names, QStringLiteral("SELECT pid, uid FROM people"), "people");
    // Keyed by uid, unlike the map above. It has to be read before the updates overwrite `bid`,
    // because the old home is needed later.
    const QHash<QString, uint> homes = lookup(names, QStringLiteral("SELECT uid, IFNULL(bid, 0) FROM people"), "people");
    QSet<uint> mine;
    // If this select fails the set stays empty, and a restricted administrator is then refused
    // every existing person.
    if (m_aid >= 2) {
        QSqlQuery q;
        q.prepare(QStringLiteral("SELECT uid FROM admins_people WHERE aid = ?"));
        q.addBindValue(m_aid);
        if (q.exec())
            while (q.next())
                mine.insert(q.value(0).toUInt());
    }
    const QStringList types = employmentTypeNames();
    PeopleRepository repo;
    TermSyncRepository sync;
    BranchesRepository branchLinks(nullptr, true, true);
    for (const QStringList &r : rows) {
        bool ok = false;
        const uint pid = r.value(ColId).toUInt(&ok);
        // A row without a positive whole number is passed over silently: it counts neither as
        // written nor as refused.
        if (!ok || pid == 0)
            continue;
        PersonRecord p;
        p.pid = pid;
        p.pamId = r.value(ColPamId);
        p.title = r.value(ColTitle);
        p.name = r.value(ColName);
        p.surname = r.value(ColSurname);
        p.title2 = r.value(ColTitle2);
        p.gid = groups.value(r.value(ColGroup), 0);
        p.card = r.value(ColCard);
        p.bid = branches.value(r.value(ColBranch), 0);
        p.did = departs.value(r.value(ColDepart), 0);
        // A type that is not in the list gives index -1, which is raised to 0, the first type.
        p.type = quint8(qMax(0, int(types.indexOf(r.value(ColType)))));
        p.begin = dayStart(r.value(ColBegin));
        p.end = dayEnd(r.value(ColEnd));
        p.phone = r.value(ColPhone);
        p.email = r.value(ColEmail);
        p.pass = r.value(ColPassword);
        p.tom = r.value(ColMeal) == QLatin1String("FP") ? 1 : 0;
        p.status = true;

        // The parsed number is turned back into text, so "007" in the workbook looks up "7" and
        // finds person 7.
        const uint uid = existing.value(QString::number(pid), 0);
        if (!uid) {
            // The last argument keeps an empty password cell from writing `authstr`. The call also
            // places the person in the home branch, so nothing more is done for branches on this
            // path.
            const uint newUid = repo.insertPerson(p, false, nullptr, true);
            if (!newUid)
                continue;
            ++out.written;
            // Without this link the next import by the same administrator would refuse the person
            // just created. IGNORE accepts a link that joining the branch may already have made.
            if (m_aid >= 2) {
                QSqlQuery q;
                q.prepare(QStringLiteral("INSERT IGNORE INTO admins_people (aid, uid) VALUES (?, ?)"));
                q.addBindValue(m_aid);
                q.addBindValue(newUid);
                if (!q.exec())
                    qCritical().noquote() << "SQl Error:" << q.lastError().text();
            }
            continue;
        }
        if (m_aid >= 2 && !mine.contains(uid)) {
            out.refused << QString::number(pid);
            continue;
        }
        // Only the workbook's columns change: an insert over the row would reset access, admin
        // flag, note, off-register period and creator to a new person's values. Group, begin, end
        // and status may have changed: the person's attendance is recalculated from the start.
        QString sql = QStringLiteral(
            "UPDATE people SET pamId=?, title=?, name=?, surname=?, title2=?, gid=?, card=?, bid=?, did=?, type=?, "
            "begin=?, end=?, phone=?, email=?, tom=?, status=1, lastCalc=0, edited=UNIX_TIMESTAMP(), editor=?");
        // An empty cell leaves the stored password alone. Otherwise the new one is hashed and the
        // clear-text column emptied.
        if (!p.pass.isEmpty())
            sql += QStringLiteral(", authstr=PASSWORD(?), pass=NULL");
        sql += QStringLiteral(" WHERE uid=?");
        QSqlQuery q;
        q.prepare(sql);
        // The order must match the placeholders: fifteen columns, then the editor, then the
        // password if there is one, and the uid last for WHERE. An end of 0 becomes NULL, meaning
        // open-ended, while a begin of 0 is stored as 0.
        for (const QVariant &v : QVariantList{p.pamId, p.title, p.name, p.surname, p.title2, nullable(p.gid), p.card,
                                              nullable(p.bid), nullable(p.did), int(p.type), p.begin, nullable(p.end),
                                              p.phone, p.email, int(p.tom), m_aid})
            q.addBindValue(v);
        if (!p.pass.isEmpty())
            q.addBindValue(p.pass);
        q.addBindValue(uid);
        if (!q.exec()) {
            qCritical().noquote() << "PeopleRepository:" << q.lastError().text();
            continue;
        }
        ++out.written;
        if (q.numRowsAffected() > 0)
            sync.addTermSyncPerson(uid, QLatin1Char('U'), QStringLiteral("people"));
        if (p.bid) {
            // A new home centre alone left the person in the old one too: he stood in two home
            // centres, on the old one's terminals and with its administrators. He leaves it
            // first, so nothing the new centre gives is taken away.
            const uint oldBid = homes.value(QString::number(uid), 0);
            // Moving from branch 3 to 5 removes the link to 3 here and adds 5 below. With 3 to 3,
            // or no old home, nothing is removed. A failed removal is logged and the new branch is
            // still added.
            if (oldBid && oldBid != p.bid && !branchLinks.delPeopleFromBranch(ushort(oldBid), QString::number(uid)))
                qWarning().noquote() << QStringLiteral("PeopleImporter::write() - Can't remove people %1 from branch %2!")
                                            .arg(uid)
                                            .arg(oldBid);
            repo.addPersonIntoBranch(uid, p.bid);
        }
    }
    return out;
}
