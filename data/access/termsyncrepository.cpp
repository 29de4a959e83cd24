/*
 * Each change is queued in two steps: a `term_sync` row describes it, then a bit in `term.syn`
 * marks the terminal as having work of that category. Writers that are given a terminal insert for
 * it directly, while the others find the terminals in SQL through the link tables, the terminal's
 * status and its category flag. The statements pass through run(), apart from one SELECT, and a
 * false result stops most writers before the bit is raised. No transaction is opened here, so a
 * failed second step leaves the inserted row for the caller to roll back. SyncFlagsModel shows the
 * same category bits as check boxes.
 */
#include "termsyncrepository.h"

#include "texthelpers.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace {

// Placeholders of an IN list; none for an empty list, whose statement then fails and is logged.
QString inList(const QList<uint> &ids)
{
    // The number of placeholders must equal the number of values withIds() appends, so both get
    // the same list.
    return ids.isEmpty() ? QString() : idPlaceholders(ids.size());
}

// `binds` followed by the ids of an IN list.
QVariantList withIds(QVariantList binds, const QList<uint> &ids)
{
    // Binding is by position, so the ids can only serve an IN list that comes after the
    // statement's other placeholders.
    for (uint id : ids)
        binds << id;
    return binds;
}

} // namespace

TermSyncRepository::TermSyncRepository(QObject *parent) : QObject(parent) {}

void TermSyncRepository::setDatabase(const QSqlDatabase &db)
{
    m_db = db;
    // The flag records that a connection was chosen, even one that is closed or invalid; without
    // it db() falls back to the default connection.
    m_hasDb = true;
}

QSqlDatabase TermSyncRepository::db() const
{
    // Looked up for each statement, so the repository may be created before the default connection
    // is opened.
    return m_hasDb ? m_db : QSqlDatabase::database();
}

// Runs one statement; a failure is logged as "<what> ERROR: <driver text>".
bool TermSyncRepository::run(const char *what, const QString &sql, const QVariantList &binds, int *affected)
{
    QSqlQuery q(db());
    q.prepare(sql);
    // Values are bound in list order and have to follow the question marks from left to right.
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        QString line = QStringLiteral("TermSyncRepository::%1 ERROR: %2").arg(QLatin1String(what), q.lastError().text());
        // A person's row names its statement as well (its values are bound, not in the text).
        if (qstrcmp(what, "addTermSyncPerson()") == 0)
            line += QStringLiteral("\nSQL: ") + sql;
        qCritical().noquote() << line;
        return false;
    }
    // Written on success only; a caller that reads the count must initialise it.
    if (affected)
        *affected = q.numRowsAffected();
    return true;
}

bool TermSyncRepository::addTermSyncPerson(uint uid, QChar type, const QString &ref)
{
    // The uid is bound twice, as ref_id and in the WHERE clause. There `flags` means the
    // terminal's column, since a WHERE clause cannot see the alias of the selected constant 2. A
    // person on no matching terminal gives an INSERT of zero rows, which still succeeds.
    if (!run("addTermSyncPerson()",
             QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                            "SELECT `tid` tid, ? type, ? ref, 'uid' ref_col, ? ref_id, UNIX_TIMESTAMP() created, "
                            "2 flags FROM people_term JOIN term USING(tid) WHERE status = 1 AND uid = ? "
                            "AND (flags & 2)"),
             {QString(type), ref, uid, uid}))
        return false;
    // The procedure receives the person rather than a terminal, as the INSERT above does not
    // report which terminals it chose. Its label differs from the one run() compares, so a failure
    // here is logged without the SQL text.
    return run("addTermSyncPerson() - updateTermsSync() FAILED!", QStringLiteral("CALL updateTermsSync(?, 2)"),
               {uid});
}

bool TermSyncRepository::addTermSyncPerson(uint tid, uint uid, QChar type, const QString &ref)
{
    // Neither the terminal's status nor its flags are checked here: an inactive terminal gets the
    // row, but raiseSyn() leaves its bit alone.
    if (!run("addTermSyncPerson()",
             QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                            "VALUES(?, ?, ?, 'uid', ?, UNIX_TIMESTAMP(), 2)"),
             {tid, QString(type), ref, uid}))
        return false;
    return raiseSyn(tid, SyncPeople);
}

bool TermSyncRepository::addTermSyncPeople(uint tid, const QStringList &uids, QChar type)
{
    // Texts that are no usable id drop out here; if none remains, the statement below fails and
    // the bit is not raised.
    const QList<uint> ids = numericIds(uids);
    // Removals reach the device whatever the person's status: a former employee would keep
    // opening the door.
    const QString status = type == QLatin1Char('D') ? QString() : QStringLiteral("status = 1 AND ");
    // Selecting from `people` drops unknown ids and writes one row for an id listed twice. The
    // binds follow the text: tid, type, then the ids.
    if (!run("addTermSyncPeople()",
             QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                            "SELECT ? tid, ? type, 'people_term' ref, 'uid' ref_col, uid ref_id, "
                            "UNIX_TIMESTAMP() created, 2 flags FROM people WHERE %1uid IN(%2)")
                 .arg(status, inList(ids)),
             withIds({tid, QString(type)}, ids)))
        return false;
    return raiseSyn(tid, SyncPeople);
}

bool TermSyncRepository::addTermSyncInter(uint iid, QChar type, const QString &ref)
{
    // Type 5 held by terminals 2, 3 and 4, with 3 inactive and the others subscribed, gives rows
    // for 2 and 4.
    if (!run("addTermSyncInter()",
             QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                            "SELECT `tid` tid, ? type, ? ref, 'iid' ref_col, ? ref_id, UNIX_TIMESTAMP() created, "
                            "1 flags FROM inters_term JOIN term USING(tid) WHERE status = 1 AND iid = ? "
                            "AND (flags & 1)"),
             {QString(type), ref, iid, iid}))
        return false;
    // The terminals are read with the same conditions as the INSERT, so the bit goes to those that
    // got a row, provided the tables do not change in between.
    QList<uint> tids;
    {
        // The inner block ends the SELECT's query object before the UPDATE runs on the same
        // connection.
        QSqlQuery q(db());
        q.prepare(QStringLiteral("SELECT it.tid FROM inters_term it JOIN term t ON it.tid = t.tid WHERE t.status = 1 "
                                 "AND iid = ? AND (t.flags & 1)"));
        q.addBindValue(iid);
        if (!q.exec()) {
            qCritical().noquote() << "TermSyncRepository::addTermSyncInter() - updateTermsSync() FAILED! ERROR:"
                                  << q.lastError().text();
            return false;
        }
        while (q.next())
            tids << q.value(0).toUInt();
    }
    // No subscribed terminal is a success with nothing to mark; an UPDATE with an empty IN list
    // would fail instead.
    if (tids.isEmpty())
        return true;
    return run("addTermSyncInter() - updateTermsSync() FAILED!",
               QStringLiteral("UPDATE `term` SET `syn` = (`syn` | 1 ) WHERE `tid` IN (%1)").arg(idPlaceholders(tids.size())),
               withIds({}, tids));
}

bool TermSyncRepository::addTermSyncInter(uint tid, uint iid, QChar type, const QString &ref)
{
    if (!run("addTermSyncInter()",
             QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                            "VALUES(?, ?, ?, 'iid', ?, UNIX_TIMESTAMP(), 1)"),
             {tid, QString(type), ref, iid}))
        return false;
    return raiseSyn(tid, SyncInters);
}

bool TermSyncRepository::addTermSyncInters(uint tid, const QStringList &iids, QChar type)
{
    const QList<uint> ids = numericIds(iids);
    // Ids without a row in `inters` are dropped by the SELECT. If none of them exists, nothing is
    // inserted, yet the statement succeeds and the bit is still raised.
    if (!run("addTermSyncInters()",
             QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                            "SELECT ? tid, ? type, 'inters_term' ref, 'iid' ref_col, iid ref_id, "
                            "UNIX_TIMESTAMP() created, 1 flags FROM inters WHERE iid IN(%1)")
                 .arg(inList(ids)),
             withIds({tid, QString(type)}, ids)))
        return false;
    return raiseSyn(tid, SyncInters);
}

bool TermSyncRepository::addTermSyncTimezone(uint zid, QChar type, const QString &ref)
{
    // `pzt` can hold the zone once per person on the same terminal; GROUP BY reduces that to one
    // definition row per terminal.
    if (!run("addTermSyncTimezone()",
             QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                            "SELECT `tid` tid, ? type, ? ref, 'zid' ref_col, ? ref_id, UNIX_TIMESTAMP() created, "
                            "64 flags FROM pzt JOIN term t USING(tid) WHERE zid = ? AND t.status = 1 "
                            "AND (t.flags & 64) GROUP BY t.tid"),
             {QString(type), ref, zid, zid}))
        return false;
    // One statement, not a text of four around a temporary table: there a failed update (a later
    // statement of the text) would go unreported.
    return run("addTermSyncTimezone() - update terminals FAILED!",
               QStringLiteral("UPDATE `term` SET `syn` = (`syn` | 64) WHERE status > 0 AND (flags & 64) AND tid IN "
                              "(SELECT tid FROM pzt WHERE zid = ?)"),
               {zid});
}

bool TermSyncRepository::addTermSyncPZT(uint uid, uint zid, uint tid, QChar type, const QString &ref)
{
    // The zone goes into the first reference pair and the person into the second, so the bind
    // order differs from the parameter order.
    if (!run("addTermSyncPZT()",
             QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, ref_col2, ref_id2, created, "
                            "flags) VALUES(?, ?, ?, 'zid', ?, 'uid', ?, UNIX_TIMESTAMP(), 64)"),
             {tid, QString(type), ref, zid, uid}))
        return false;
    // A failed definition is remembered rather than returned at once, so that the terminal of the
    // assignment row is still marked.
    bool ok = true;
    // The definition goes to the terminals that `pzt` lists for the zone, so `tid` is among them
    // only if some assignment of the zone to it is stored there.
    if (type == QLatin1Char('I'))
        ok = addTermSyncTimezone(zid, QLatin1Char('I'), QStringLiteral("zones"));
    // run() stands left of the && so that the UPDATE is executed even when `ok` is false. It tests
    // neither status nor flags, unlike the zone update above.
    return run("addTermSyncPZT() - update terminals FAILED!",
               QStringLiteral("UPDATE `term` SET `syn` = (`syn` | 64) WHERE `tid` = ?"), {tid})
        && ok;
}

bool TermSyncRepository::addTermSyncTermFlags(uint tid, quint16 flags, QChar type)
{
    // The new flags travel in ref_id: flags 65 are stored as ref_col 'flags' with ref_id 65.
    return run("addTermSyncTermFlags()",
               QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, ref_col2, ref_id2, created, "
                              "flags) VALUES(?, ?, 'term', 'flags', ?, NULL, NULL, UNIX_TIMESTAMP(), 32768)"),
               {tid, QString(type), uint(flags)});
}

bool TermSyncRepository::addColorGroup(uint tid, uint uid)
{
    // The person's status is not checked here, in contrast to the list variant, which selects
    // active people.
    if (!run("addColorGroup()",
             QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                            "VALUES(?, 'U', 'people_term', 'uid', ?, UNIX_TIMESTAMP(), 256)"),
             {tid, uid}))
        return false;
    return raiseSyn(tid, SyncColorGroups);
}

bool TermSyncRepository::addColorGroup(uint tid, const QStringList &uids)
{
    const QList<uint> ids = numericIds(uids);
    if (!run("addColorGroup() - INSERT INTO `term_sync` FAILED!",
             QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                            "SELECT ? tid, 'U' type, 'people_term' ref, 'uid' ref_col, uid ref_id, "
                            "UNIX_TIMESTAMP() created, 256 flags FROM people WHERE status = 1 AND uid IN(%1)")
                 .arg(inList(ids)),
             withIds({tid}, ids)))
        return false;
    return raiseSyn(tid, SyncColorGroups);
}

bool TermSyncRepository::addColorGroupsToTermSync()
{
    // The definitions are one shared setting without an id of their own, hence ref_id 0. Both
    // statements run even if the first fails, and the result needs both.
    const bool inserted =
        run("addColorGroupsToTermSync() - INSERT INTO `term_sync` FAILED!",
            QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                           "SELECT tid, 'U' type, 'vars' ref, 'colorGroups' ref_col, 0 ref_id, UNIX_TIMESTAMP() "
                           "created, 256 flags FROM term t WHERE t.status = 1 AND (t.flags & 256)"),
            {});
    const bool marked = run("addColorGroupsToTermSync() - Update `term` FAILED!",
                            QStringLiteral("UPDATE `term` SET syn = syn | 256 WHERE status = 1 AND (flags & 256)"), {});
    return inserted && marked;
}

bool TermSyncRepository::raiseSyn(uint tid, quint16 bits, int *changed)
{
    // The OR keeps bits of other categories: syn 2 raised by 4 becomes 6. An update that matches
    // or changes no row still counts as success here.
    return run("setTermSyn()", QStringLiteral("UPDATE term SET syn = syn | ? WHERE tid = ? AND status = 1"),
               {uint(bits), tid}, changed);
}

bool TermSyncRepository::setTermSyn(uint tid, quint16 bits)
{
    int changed = 0;
    // The count is examined only after a successful run; it stays 0 when the statement fails.
    return raiseSyn(tid, bits, &changed) && changed > 0;
}

SyncFlagsModel::SyncFlagsModel(QObject *parent)
    : QStandardItemModel(9, 1, parent),
      m_texts{tr("prerušenia"), tr("zamestnanci"), tr("saldá"),   tr("prítomnosť"),     tr("fondy"),
              tr("žiadanky"),   tr("časové zóny"), tr("sviatky"), tr("farebné skupiny")}
{
    for (int i = 0; i < m_texts.size(); ++i) {
        auto *item = new QStandardItem(m_texts.at(i));
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        // Stops the caption from being edited; the check box can still be toggled.
        item->setEditable(false);
        setItem(i, 0, item);
    }
}

quint16 SyncFlagsModel::flags() const
{
    quint16 mask = 0;
    // Checked rows 1, 6 and 8 give 2 + 64 + 256 = 322.
    for (int i = 0; i < rowCount(); ++i)
        if (index(i, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            mask |= quint16(1u << i);
    return mask;
}

void SyncFlagsModel::setFlags(quint16 mask)
{
    // Bits above the last row are ignored, so 32768 | 511 is read back by flags() as 511. Rows
    // whose bit is missing are unchecked, so no earlier choice remains.
    for (int i = 0; i < rowCount(); ++i)
        setData(index(i, 0), (mask & (1u << i)) ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}
