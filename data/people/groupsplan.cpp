/*
 * Keeps the planned groups of people by month and carries each change over to the attendance data
 * that depends on it. add() and del() go through write(), which by default also rebuilds
 * `groups_month` and marks the person's days for recalculation in the same transaction. replace()
 * switches this follow-up off for its two writes and does it once itself. GroupsPlanModel only
 * reads one person's plan, through the default connection, and must be refreshed after a change.
 */
#include "groupsplan.h"

#include "peoplelinks.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

GroupsPlanRepo::GroupsPlanRepo(QObject *parent) : QObject(parent) {}

QSqlDatabase GroupsPlanRepo::db() const
{
    // Without setDatabase() the default connection is looked up at each call.
    return m_hasDb ? m_db : QSqlDatabase::database();
}

QString GroupsPlanRepo::describe(const GroupsPlanRecord &r) const
{
    return QStringLiteral("G: %1, U: %2, S: %3").arg(r.gid).arg(r.uid).arg(r.since);
}

uint GroupsPlanRepo::monthFromTimestamp(uint ts)
{
    // Uses local time: 1710504000, in the middle of March 2024, gives 202403. Such numbers sort
    // like the months themselves, so SQL can compare them directly.
    return QDateTime::fromSecsSinceEpoch(ts).toString(QStringLiteral("yyyyMM")).toUInt();
}

uint GroupsPlanRepo::monthFromDate(const QDate &date)
{
    // An invalid date gives an empty text and so 0, which updateGroupsMonth() and
    // markForRecalculation() refuse.
    return date.toString(QStringLiteral("yyyyMM")).toUInt();
}

bool GroupsPlanRepo::write(const char *what, const QString &sql, const GroupsPlanRecord &r)
{
    if (debugLevel >= 2)
        qDebug().noquote() << QStringLiteral("GroupsPlanRepo::%1(%2)").arg(QLatin1String(what), describe(r));
    // since is not tested here, but with auto update on, markForRecalculation() refuses month 0
    // and the write fails.
    if (!r.isComplete())
        return false;
    const auto body = [&] {
        QSqlQuery q(db());
        q.prepare(sql);
        // Values are bound by position, so each statement passed in must have its placeholders in
        // the order gid, uid, since.
        q.addBindValue(r.gid);
        q.addBindValue(r.uid);
        q.addBindValue(r.since);
        if (!q.exec()) {
            qCritical().noquote() << QStringLiteral("GroupsPlanRepo::%1 - ERROR[%2]: %3")
                                         .arg(QLatin1String(what), q.lastError().nativeErrorCode(), q.lastError().text());
            return false;
        }
        // A statement that changes no row counts as failed, for example a delete of a plan row
        // that is already gone.
        if (q.numRowsAffected() <= 0)
            return false;
        if (!m_autoUpdate)
            return true;
        // The result is not used, since false also means that no month row changed, as for a
        // person without attendance days.
        updateGroupsMonth(r.uid, r.since);
        // The row and its recalculation mark go together: a row written without the mark was
        // reported as written while no calculation took the new group.
        return markForRecalculation(r.uid, r.since);
    };
    // Without auto update there is a single statement, which needs no transaction of its own. This
    // also lets replace() call add() and del() inside its open transaction.
    return m_autoUpdate ? atomically(body) : body();
}

// `body` in one transaction on the repository's connection (or the default connection's open one).
bool GroupsPlanRepo::atomically(const std::function<bool()> &body)
{
    QSqlDatabase conn = db();
    if (conn.connectionName() == QLatin1String(QSqlDatabase::defaultConnection))
        return PeopleLinks::inTransaction([&](QSqlDatabase) { return body(); });
    // Only one transaction may be open on this connection: MySQL commits the running one when
    // another begins, so atomically() must not be nested here.
    if (!conn.transaction()) {
        qCritical().noquote() << QStringLiteral("GroupsPlanRepo - ERROR[%1]: %2")
                                     .arg(conn.lastError().nativeErrorCode(), conn.lastError().text());
        return false;
    }
    // Commits only when the body succeeded and its transaction is still open; a failed commit also
    // ends in the rollback below.
    if (body() && PeopleLinks::transactionStillOpen(conn)) {
        if (conn.commit())
            return true;
    }
    conn.rollback();
    return false;
}

bool GroupsPlanRepo::markForRecalculation(uint uid, uint month)
{
    // 202403 splits into 2024 and 3, so day becomes 1 March and mark 29 February 2024, both at
    // local midnight. A number such as 202413 is no valid date and is refused.
    const QDate first(int(month / 100), int(month % 100), 1);
    if (!uid || !first.isValid())
        return false;
    const qint64 day = first.startOfDay().toSecsSinceEpoch();
    // The mark only moves back: to the day before the month.
    const qint64 mark = first.addDays(-1).startOfDay().toSecsSinceEpoch();
    QSqlQuery q(db());
    // Locked days keep their results; only unlocked days from the first of the month on are
    // marked.
    q.prepare(QStringLiteral("UPDATE atten SET ok = -1 WHERE `lock` = 0 AND uid = ? AND `date` >= ?"));
    q.addBindValue(uid);
    q.addBindValue(day);
    bool ok = q.exec();
    if (ok) {
        // The condition on lastCalc leaves an earlier value alone, so a recalculation already due
        // from further back isn't shortened.
        q.prepare(QStringLiteral("UPDATE people SET lastCalc = ? WHERE uid = ? AND lastCalc > ?"));
        q.addBindValue(mark);
        q.addBindValue(uid);
        q.addBindValue(mark);
        ok = q.exec();
    }
    // The second statement runs only after the first succeeded, so q still holds the error of the
    // one that failed.
    if (!ok)
        qCritical().noquote() << QStringLiteral("GroupsPlanRepo::markForRecalculation - ERROR[%1]: %2")
                                     .arg(q.lastError().nativeErrorCode(), q.lastError().text());
    return ok;
}

bool GroupsPlanRepo::add(const GroupsPlanRecord &r)
{
    // A row that collides with a unique key is overwritten with the new values instead of failing.
    return write("add", QStringLiteral("INSERT INTO groups_plan (gid, uid, since) VALUES(?, ?, ?) ON DUPLICATE KEY UPDATE "
                                       "gid=VALUES(gid), uid=VALUES(uid), since=VALUES(since);"), r);
}

bool GroupsPlanRepo::del(const GroupsPlanRecord &r)
{
    return write("del", QStringLiteral("DELETE FROM groups_plan WHERE gid = ? AND uid = ? AND since = ?"), r);
}

bool GroupsPlanRepo::replace(const GroupsPlanRecord &old, const GroupsPlanRecord &r)
{
    if (!old.isComplete() || !r.isComplete())
        return false;
    // With the flag off, write() opens no inner transaction and does no follow-up per step. The
    // old value is restored after success and failure alike. The follow-up below runs even if the
    // caller had switched auto update off.
    const bool autoUpdate = m_autoUpdate;
    m_autoUpdate = false;
    const auto body = [&] {
        if (!del(old) || !add(r))
            return false;
        // Starts at the earlier month because both ranges are affected: moving a plan from 202403
        // to 202405 changes March and April too. Only r.uid is rebuilt, so both records must
        // belong to the same person.
        updateGroupsMonth(r.uid, qMin(old.since, r.since));
        return markForRecalculation(r.uid, qMin(old.since, r.since));
    };
    // Delete and add in one transaction: a failed add lost the old row while the edit looked done.
    const bool ok = atomically(body);
    m_autoUpdate = autoUpdate;
    return ok;
}

bool GroupsPlanRepo::updateGroupsMonth(uint uid, uint month)
{
    if (debugLevel >= 2)
        qDebug().noquote() << QStringLiteral("GroupsPlanRepo::updateGroupsMonth(%1, %2)").arg(uid).arg(month);
    if (!uid || !month)
        return false;
    QSqlQuery q(db());
    // Builds one row for each month from the given one on that has days in `atten`; months without
    // days get none. A month whose group resolves to NULL is skipped, so a row stored for it
    // earlier stays as it was.
    q.prepare(QStringLiteral(
        "INSERT INTO groups_month (gid, uid, month) "
        "SELECT g.gid, g.uid, g.month FROM (SELECT getCurrentGid(a.uid, monthFromTimestamp(a.date), p.gid) gid, a.uid, "
        "monthFromTimestamp(a.date) month FROM atten a JOIN people p ON p.uid = a.uid WHERE a.uid = ? "
        "AND monthFromTimestamp(a.date) >= ? GROUP BY monthFromTimestamp(a.date)) g WHERE g.gid IS NOT NULL "
        "ON DUPLICATE KEY UPDATE gid=VALUES(gid), uid=VALUES(uid), month=VALUES(month)"));
    q.addBindValue(uid);
    q.addBindValue(month);
    if (!q.exec()) {
        qCritical().noquote() << QStringLiteral("GroupsPlanRepo::updateGroupsMonth - ERROR[%1]: %2")
                                     .arg(q.lastError().nativeErrorCode(), q.lastError().text());
        return false;
    }
    return q.numRowsAffected() > 0;
}

uint GroupsPlanRepo::getCurrentGid(uint uid, uint month, bool fallback)
{
    if (!uid)
        return 0;
    QSqlQuery q(db());
    if (month) {
        // The latest plan not after the month applies. With group 3 since 202401 and group 7 since
        // 202405, month 202403 gives 3, 202405 gives 7, and 202312 finds no plan.
        q.prepare(QStringLiteral("SELECT gid FROM groups_plan WHERE uid = ? AND since <= ? ORDER BY since DESC LIMIT 1"));
        q.addBindValue(uid);
        q.addBindValue(month);
    } else {
        // Month 0 stands for the current month by the database server's clock.
        q.prepare(QStringLiteral("SELECT gid FROM groups_plan WHERE uid = ? AND since <= DATE_FORMAT(CURDATE(), '%Y%m') "
                                 "ORDER BY since DESC LIMIT 1"));
        q.addBindValue(uid);
    }
    if (!q.exec()) {
        qCritical().noquote() << QStringLiteral("GroupsPlanRepo::getCurrentGid [groups_plan] - ERROR[%1]: %2")
                                     .arg(q.lastError().nativeErrorCode(), q.lastError().text());
        return 0;
    }
    // A plan row with gid 0 counts as no plan and goes on to the fallback, the group stored with
    // the person. The result 0 means no group as well as a failed query.
    if (q.next() && q.value(0).toUInt())
        return q.value(0).toUInt();
    if (!fallback)
        return 0;
    q.prepare(QStringLiteral("SELECT gid FROM people WHERE uid = ?"));
    q.addBindValue(uid);
    if (!q.exec()) {
        qCritical().noquote() << QStringLiteral("GroupsPlanRepo::getCurrentGid [people] - ERROR[%1]: %2")
                                     .arg(q.lastError().nativeErrorCode(), q.lastError().text());
        return 0;
    }
    return q.next() ? q.value(0).toUInt() : 0;
}

GroupsPlanModel::GroupsPlanModel(QObject *parent) : QSqlQueryModel(parent) {}

void GroupsPlanModel::setUid(uint uid)
{
    // The signal is sent only for a real change. The rows of the previous person stay until
    // refresh() is called.
    if (uid == m_uid)
        return;
    m_uid = uid;
    emit uidChanged(uid);
}

void GroupsPlanModel::refresh()
{
    QSqlQuery q;
    // The LEFT JOIN keeps plan rows whose group no longer exists, with an empty name. The third
    // column, gid, is there for planRecord().
    q.prepare(QStringLiteral("SELECT since, g.name grp, gp.gid FROM groups_plan gp LEFT JOIN `groups` g USING(gid) "
                             "WHERE uid = ? ORDER BY since"));
    q.addBindValue(m_uid);
    q.exec();
    setQuery(std::move(q));
    if (lastError().isValid())
        qWarning().noquote() << QStringLiteral("GroupsPlanModel - SQL ERROR [%1]: %2")
                                    .arg(lastError().nativeErrorCode(), lastError().text());
    setHeaderData(0, Qt::Horizontal, tr("Od"), Qt::EditRole);
    setHeaderData(1, Qt::Horizontal, tr("Skupina"), Qt::EditRole);
}

GroupsPlanRecord GroupsPlanModel::planRecord(int row) const
{
    GroupsPlanRecord r;
    r.uid = m_uid;
    // A row out of range returns a record with gid 0, which is incomplete and so refused by the
    // repository's writes.
    if (row < 0 || row >= rowCount())
        return r;
    const QSqlRecord rec = record(row);
    r.gid = rec.value(QStringLiteral("gid")).toUInt();
    r.since = rec.value(QStringLiteral("since")).toUInt();
    return r;
}

QVariant GroupsPlanModel::data(const QModelIndex &index, int role) const
{
    const QVariant v = QSqlQueryModel::data(index, role);
    // Only the display text changes, 202403 to "03 / 2024"; the edit role keeps the number that
    // planRecord() reads through record().
    if (index.column() == 0 && role == Qt::DisplayRole)
        return QDate::fromString(v.toString(), QStringLiteral("yyyyMM")).toString(QStringLiteral("MM / yyyy"));
    return v;
}
