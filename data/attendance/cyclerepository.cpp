/*
 * Loads, saves and deletes shift cycles as a whole: the cycle row, its days and the shifts made
 * just for it. A CycleRecord carries everything between the steps, and the ids in it decide what
 * saveCycle updates or inserts and what deleteCycle removes. A day without a shift is stored with
 * a NULL sid and read back as a free day. Saving and deleting run in a transaction on the default
 * connection; deleteCycle can also join one the caller has opened.
 */
#include "cyclerepository.h"

#include "processglobals.h"
#include "texthelpers.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QtDebug>

CycleRepository::CycleRepository(QObject *parent) : QObject(parent) {}

// cid is filled in only once the cycle's row is found, so a cid of 0 tells the caller that nothing
// was loaded.
CycleRecord CycleRepository::loadCycle(uint cid)
{
    CycleRecord c;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM cycles WHERE cid = ?"));
    q.addBindValue(cid);
    if (!q.exec()) {
        qCritical("CycleRepository::loadCycle() - SQL ERROR: %s", qPrintable(q.lastError().text()));
        return c;
    }
    if (!q.next()) {
        qWarning("CycleRepository::loadCycle() - cycle record not found in database for the cid=%u", cid);
        return c;
    }
    c.cid = cid;
    c.name = q.value(QStringLiteral("name")).toString();
    c.shortcut = q.value(QStringLiteral("shortcut")).toString();
    c.gid = q.value(QStringLiteral("gid")).toUInt();
    c.note = q.value(QStringLiteral("note")).toString();

    // The LEFT JOIN keeps days that have no shift; for them s.sid is NULL and freeDay is 1. The
    // order by day matters, as saveCycle numbers the days by their place in the vector.
    q.prepare(QStringLiteral("SELECT ci.id, ci.cid, ci.sid, ci.day, s.shift, s.gid, s.fond, s.flexi_entry, "
                             "s.flexi_leave, s.fixed_entry, s.fixed_leave, s.dow, s.break_len, s.break_begin, "
                             "s.break_end, s.break_auto, s.calculate_meal_unit, s.sid IS NULL freeDay "
                             "FROM cycle_items ci LEFT JOIN shifts s ON s.sid = ci.sid WHERE ci.cid = ? ORDER BY ci.day"));
    q.addBindValue(cid);
    if (!q.exec()) {
        qCritical("CycleRepository::loadCycle() - SQL ERROR: %s", qPrintable(q.lastError().text()));
        return c;
    }
    while (q.next()) {
        // NULL reads as 0 here. A shift without a group thus gets gid 0, which is how deleteCycle
        // recognises a user-defined one.
        auto u = [&q](const char *n) { return q.value(QLatin1String(n)).toUInt(); };
        CycleItemRecord it;
        it.id = u("id");
        it.cid = u("cid");
        it.sid = u("sid");
        it.day = qint16(q.value(QStringLiteral("day")).toInt());
        it.freeDay = q.value(QStringLiteral("freeDay")).toBool();
        // A non-zero shift.sid keeps saveCycle from inserting the loaded shift a second time.
        it.shift.sid = it.sid;
        it.shift.shift = quint8(u("shift"));
        it.shift.gid = u("gid");
        it.shift.fond = u("fond");
        it.shift.flexi_entry = u("flexi_entry");
        it.shift.flexi_leave = u("flexi_leave");
        it.shift.fixed_entry = u("fixed_entry");
        it.shift.fixed_leave = u("fixed_leave");
        it.shift.dow = quint8(u("dow"));
        it.shift.break_len = u("break_len");
        it.shift.break_begin = u("break_begin");
        it.shift.break_end = u("break_end");
        it.shift.break_auto = u("break_auto");
        it.shift.calculate_meal_unit = q.value(QStringLiteral("calculate_meal_unit")).toBool();
        c.items << it;
    }
    return c;
}

// Of the ids created here only the cycle's cid goes back into `cycle`. A stored cycle's days are
// deleted and inserted anew, and a new shift still has shift.sid 0 in the record, so load the
// cycle again before saving or deleting with it.
bool CycleRepository::saveCycle(CycleRecord &cycle)
{
    QSqlDatabase db = QSqlDatabase::database();
    if (!db.transaction()) {
        qCritical("CycleRepository::saveCycle() - [START TRANSACTION] SQL ERROR: %s", qPrintable(db.lastError().text()));
        return false;
    }
    const uint oldCid = cycle.cid;
    // The cycle's own row fails critically; its days only with a warning.
    auto fail = [&](const char *what, const QSqlQuery &q, bool critical = false) {
        if (critical)
            qCritical("CycleRepository::saveCycle() - [%s] SQL ERROR: %s", what, qPrintable(q.lastError().text()));
        else
            qWarning("CycleRepository::saveCycle() - [%s] SQL ERROR: %s", what, qPrintable(q.lastError().text()));
        db.rollback();
        // A new cycle goes back to cid 0; if it kept the rolled-back id, a second attempt would
        // try to update a row that does not exist.
        cycle.cid = oldCid;
        return false;
    };
    auto text = [](const QString &s) { return s.isNull() ? QString(QLatin1String("")) : s; };
    // The executed statement, at debug level 2 and more.
    auto logSql = [](const char *what, const QSqlQuery &q) {
        if (Tarvo::debugLevel() >= 2)
            qDebug("CycleRepository::saveCycle() - [%s] SQL: %s", what, qPrintable(q.lastQuery()));
    };

    QSqlQuery q(db);
    if (cycle.cid) {
        q.prepare(QStringLiteral("UPDATE cycles SET name = ?, shortcut = ?, note = ?, gid = ? WHERE cid = ?"));
        q.addBindValue(text(cycle.name));
        q.addBindValue(text(cycle.shortcut));
        q.addBindValue(text(cycle.note));
        q.addBindValue(cycle.gid);
        q.addBindValue(cycle.cid);
        if (!q.exec())
            return fail("UPDATE cycles", q, true);
        q.prepare(QStringLiteral("DELETE FROM cycle_items WHERE cid = ?"));
        q.addBindValue(cycle.cid);
        const bool deleted = q.exec();
        logSql("DELETE FROM cycle_items", q);
        if (!deleted)
            return fail("DELETE FROM cycle_items", q);
    } else {
        q.prepare(QStringLiteral("INSERT INTO cycles (name, shortcut, note, gid) VALUES (?, ?, ?, ?)"));
        q.addBindValue(text(cycle.name));
        q.addBindValue(text(cycle.shortcut));
        q.addBindValue(text(cycle.note));
        q.addBindValue(cycle.gid);
        if (!q.exec()) {
            logSql("INSERT INTO cycles", q);
            return fail("INSERT INTO cycles", q, true);
        }
        cycle.cid = q.lastInsertId().toUInt();
    }

    QVariantList rows;
    int n = 0;
    for (const CycleItemRecord &it : std::as_const(cycle.items)) {
        QVariant sid;
        // shift.sid decides whether a shift is new, but it.sid is what the day stores. Choosing an
        // existing shift therefore means setting both: with shift.sid 12 and it.sid 0 the day is
        // stored without a shift. Changes to a shift whose shift.sid is set are not written.
        if (!it.freeDay && it.shift.sid == 0) {
            const ShiftRecord &s = it.shift;
            q.prepare(QStringLiteral(
                "INSERT INTO shifts (shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, dow, "
                "break_len, break_begin, break_end, break_auto) VALUES (?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                "ON DUPLICATE KEY UPDATE fond = VALUES(fond), flexi_entry = VALUES(flexi_entry), "
                "flexi_leave = VALUES(flexi_leave), fixed_entry = VALUES(fixed_entry), fixed_leave = VALUES(fixed_leave), "
                "break_len = VALUES(break_len), break_begin = VALUES(break_begin), break_end = VALUES(break_end), "
                "break_auto = VALUES(break_auto)"));
            // Eleven values for eleven question marks; gid has none, as the statement sets it to
            // NULL, which makes the shift a user-defined one.
            for (const QVariant &v : QVariantList{uint(s.shift), s.fond, s.flexi_entry, s.flexi_leave, s.fixed_entry,
                                                 s.fixed_leave, uint(s.dow), s.break_len, s.break_begin, s.break_end,
                                                 s.break_auto})
                q.addBindValue(v);
            if (!q.exec())
                return fail("INSERT INTO shifts", q);
            logSql("INSERT INTO shifts", q);
            sid = q.lastInsertId().toUInt();
        } else if (it.sid) {
            sid = it.sid;
        } else {
            sid = QVariant(QMetaType::fromType<uint>());
        }
        // Days are numbered by place and it.day is ignored: items with days 1, 2 and 5 are stored
        // as 1, 2 and 3.
        ++n;
        rows << cycle.cid << sid << n;
    }
    if (n) {
        QStringList marks;
        // One group per day: 2 days give "(?, ?, ?),(?, ?, ?)", filled in order by the 6 values in
        // rows. Without days the statement is skipped, since VALUES needs at least one group.
        marks.fill(QStringLiteral("(?, ?, ?)"), n);
        q.prepare(QStringLiteral("INSERT INTO cycle_items (cid, sid, day) VALUES %1 ON DUPLICATE KEY UPDATE day = VALUES(day)")
                      .arg(marks.join(QLatin1Char(','))));
        for (const QVariant &v : std::as_const(rows))
            q.addBindValue(v);
        const bool inserted = q.exec();
        logSql("INSERT INTO cycle_items", q);
        if (!inserted)
            return fail("INSERT INTO cycle_items", q);
    }
    if (!db.commit()) {
        qCritical("CycleRepository::saveCycle() - [COMMIT] SQL ERROR: %s", qPrintable(db.lastError().text()));
        db.rollback();
        cycle.cid = oldCid;
        return false;
    }
    return true;
}

// Works from the ids in the record, so it should be freshly loaded. Days with id 0 are passed
// over, and a shift is collected only when it has a sid and no group; a group's shifts stay.
bool CycleRepository::deleteCycle(const CycleRecord &cycle, bool inTransaction)
{
    QList<uint> itemIds, shiftIds;
    for (const CycleItemRecord &it : cycle.items) {
        if (it.id)
            itemIds << it.id;
        if (it.shift.sid && it.shift.gid == 0)
            shiftIds << it.shift.sid;
    }
    if (!cycle.cid)
        return false;
    // The cycle goes with its days and its own shifts, or nothing goes.
    // A second START TRANSACTION would commit the caller's open one.
    QSqlDatabase db = QSqlDatabase::database();
    if (!inTransaction && !db.transaction()) {
        qWarning("CycleRepository::deleteCycle() - [START TRANSACTION] SQL ERROR: %s", qPrintable(db.lastError().text()));
        return false;
    }
    QSqlQuery q(db);
    // `ids` must not be empty, as IN() with nothing inside is a syntax error; hence the checks
    // before the first two calls. On failure a transaction opened here is already rolled back, so
    // the callers just return.
    const auto run = [&](const char *what, const QString &sql, const QList<uint> &ids) {
        q.prepare(sql.arg(idPlaceholders(ids.size())));
        bindIds(q, ids);
        if (q.exec())
            return true;
        qWarning("CycleRepository::deleteCycle() - [%s] SQL ERROR: %s", what, qPrintable(q.lastError().text()));
        if (!inTransaction)
            db.rollback();
        return false;
    };
    // Days go first: the shift delete spares each sid that cycle_items still names, so with this
    // cycle's days in place its own shifts would stay. That subquery leaves out NULL sids because
    // NOT IN against a list containing NULL is never true, and one free day in any cycle would
    // keep all the shifts.
    if (!itemIds.isEmpty() && !run("DELETE FROM cycle_items", QStringLiteral("DELETE FROM cycle_items WHERE id IN(%1)"), itemIds))
        return false;
    // Shifts another cycle's days still use stay with it (a duplicated cycle shares them): their
    // refused delete rolled the whole delete back, so neither cycle nor their group could go.
    if (!shiftIds.isEmpty()
        && !run("DELETE FROM shifts",
                QStringLiteral("DELETE FROM shifts WHERE sid IN(%1) AND sid NOT IN "
                               "(SELECT ci.sid FROM cycle_items ci WHERE ci.sid IS NOT NULL)"),
                shiftIds))
        return false;
    if (!run("DELETE FROM cycles", QStringLiteral("DELETE FROM cycles WHERE cid IN(%1)"), {cycle.cid}))
        return false;
    if (!inTransaction && !db.commit()) {
        qWarning("CycleRepository::deleteCycle() - [COMMIT] SQL ERROR: %s", qPrintable(db.lastError().text()));
        db.rollback();
        return false;
    }
    return true;
}

// A missing or unreadable cycle loads with cid 0, for which deleteCycle returns false before
// opening a transaction.
bool CycleRepository::deleteCycleById(uint cid, bool inTransaction)
{
    return deleteCycle(loadCycle(cid), inTransaction);
}
