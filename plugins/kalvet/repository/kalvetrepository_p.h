#pragma once

// Pieces the files of KalvetRepository share: the owner lock's name, columns read into records,
// and SQL fragments.

#include <QDateTime>
#include <QLocale>
#include <QSqlQuery>

#include "localtimecache.h"
#include "records.h"
#include "repository/sqlhelpers.h"

namespace KalvetRepositoryRows {

using namespace KalvetSql;

// The session that takes a person's calculation mark also holds this user-level lock until it
// releases the mark. The server frees the lock when that session ends, so a mark whose lock is
// free was left by a process that died and no longer holds the person.
inline QString calcOwnerLock(const QString &uid)
{
    return QStringLiteral("CONCAT('tarvo.calc.', LEFT(MD5(DATABASE()), 16), '.', %1)").arg(uid);
}

inline QString tsText(qint64 ts)
{
    return QLocale::system().toString(QDateTime::fromSecsSinceEpoch(ts), QLocale::ShortFormat);
}

inline QString boundSql(const QSqlQuery &q)
{
    return q.lastQuery();
}

inline uint u32(const Columns &c, const char *col)
{
    return c.value(col).toUInt();
}

inline int i32(const Columns &c, const char *col)
{
    return c.value(col).toInt();
}

inline bool flag(const Columns &c, const char *col)
{
    return c.value(col).toLongLong() != 0;
}

inline QVariant nullIfZero(quint32 v)
{
    return v ? QVariant(v) : QVariant();
}

// A passage of the columns id, iid, type, date, aid, tid, work, uid.
inline InterruptRecord passageOf(const QSqlQuery &q)
{
    InterruptRecord r;
    r.id = q.value(0).toUInt();
    r.iid = quint16(q.value(1).toUInt());
    r.type = quint8(q.value(2).toInt());
    r.date = q.value(3).toUInt();
    r.aid = q.value(4).toUInt();
    r.tid = q.value(5).toUInt();
    r.work = q.value(6).toInt() != 0;
    r.uid = q.value(7).toUInt();
    r.engineFlag = 0;
    r.dateTime = cachedLocalDateTime(r.date);
    return r;
}

inline AttenDataRecord manualAdrOf(const Columns &qc)
{
    AttenDataRecord r;
    r.id = u32(qc, "id");
    r.uid = u32(qc, "uid");
    r.iid = u32(qc, "iid");
    r.from = u32(qc, "from");
    r.duration = u32(qc, "duration");
    r.man = flag(qc, "man");
    r.del = flag(qc, "del");
    r.gaveWay = r.man && u32(qc, "del") == 2;
    r.request = u32(qc, "request");
    r.rounded = u32(qc, "rounded");
    r.flags = quint8(u32(qc, "flags"));
    return r;
}

inline AttenRecord storedDayOf(const Columns &qc)
{
    AttenRecord r;
    r.date = u32(qc, "date");
    r.uid = u32(qc, "uid");
    r.dom = quint8(u32(qc, "dom"));
    r.dow = quint8(u32(qc, "dow"));
    r.hid = u32(qc, "hid");
    r.saldo = i32(qc, "saldo");
    r.man = flag(qc, "man");
    r.freeDay = flag(qc, "freeDay");
    r.lock = flag(qc, "lock");
    r.ok = i32(qc, "ok");
    r.readBegin = u32(qc, "readBegin");
    r.readEnd = u32(qc, "readEnd");
    r.note = qc.value("note").toString();
    r.saldo_p = i32(qc, "saldo_p");
    r.saldo_c = i32(qc, "saldo_c");
    r.wta = i32(qc, "wta");
    r.acWta = i32(qc, "acWta");
    r.checked = flag(qc, "checked");
    r.fond = u32(qc, "fond");
    r.entry = u32(qc, "entry");
    r.leave = u32(qc, "leave");
    r.total = u32(qc, "total");
    r.work = u32(qc, "work");
    r.shift = quint8(u32(qc, "shift"));
    r.night = u32(qc, "night");
    r.vouchers = quint8(u32(qc, "vouchers"));
    r.lunch = u32(qc, "lunch");
    r.diff = i32(qc, "diff");
    r.manOvertime = quint8(u32(qc, "manOvertime"));
    r.dayDate = localDate(r.date);
    return r;
}

inline PlanRecord planOf(const Columns &qc)
{
    PlanRecord p;
    p.id = u32(qc, "id");
    p.uid = u32(qc, "uid");
    p.day = u32(qc, "day");
    p.dayDate = localDate(p.day);
    p.flexi_entry = u32(qc, "flexi_entry");
    p.flexi_leave = u32(qc, "flexi_leave");
    p.fixed_entry = u32(qc, "fixed_entry");
    p.fixed_leave = u32(qc, "fixed_leave");
    p.fond = u32(qc, "fond");
    p.locked = flag(qc, "locked");
    p.shift = quint8(u32(qc, "shift"));
    p.cycitid = u32(qc, "cycitid");
    p.break_len = u32(qc, "break_len");
    p.break_auto = u32(qc, "break_auto");
    return p;
}

// The stored days that carry manual data (the condition of loadAttenRecords).
inline constexpr const char *storedDayCondition = "(note IS NOT NULL OR man=1 OR readBegin != readEnd OR `lock`!=0 OR saldo_p > 0 "
                                       "OR saldo_c > 0 OR checked > 0 OR wta OR acWta OR manOvertime OR overtimeNote "
                                       "IS NOT NULL)";

// The person's balance at noon of the server's yesterday. Through the stored function: a
// subquery of the update would lock the day rows it reads, up to the next person's first one.
inline constexpr const char *saldoOfPerson = "COALESCE(getSaldo(p.uid, midnightFromTs(UNIX_TIMESTAMP()) - 43200), 0)";

// The new last-calculated day (the second value) where the stored one is still the one taken
// with the person (the first value); an earlier one written since is kept.
inline constexpr const char *keptLastCalc = "IF(p.lastCalc <=> ?, ?, LEAST(COALESCE(p.lastCalc, 0), ?))";

} // namespace KalvetRepositoryRows
