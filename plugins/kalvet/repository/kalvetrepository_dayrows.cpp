// KalvetRepository: the day-row upsert, the plans and the month records.
#include "kalvetrepository.h"
#include "kalvetrepository_p.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSqlError>

#include "funds/attenmonthcalculator.h"

using namespace KalvetSql;
using namespace KalvetRepositoryRows;

namespace {

QVariant nullIfZeroSigned(qint32 v)
{
    return v ? QVariant(v) : QVariant();
}

} // namespace

quint16 KalvetRepository::getCrc(const AttenRecord &r) const
{
    const QString text = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11")
                             .arg(r.fond)
                             .arg(r.entry)
                             .arg(r.leave)
                             .arg(r.total)
                             .arg(r.work)
                             .arg(uint(r.shift))
                             .arg(r.night)
                             .arg(uint(r.vouchers))
                             .arg(r.lunch)
                             .arg(r.diff)
                             .arg(r.ok);
    const QByteArray bytes = text.toLatin1();
    const quint16 crc = qChecksum(QByteArrayView(bytes));
    if (debugLevel >= 2)
        qDebug("getCrc() %u CRC %u: %s", r.date, crc, bytes.constData());
    return crc;
}

namespace {

// `premiumWork`: the hours worked on the row's calendar day, which the month records and the
// payroll exports sum for Saturdays, Sundays and holidays (a night shift's hours otherwise went
// to the day it was booked to).
const QStringList &attenColumns()
{
    static const QStringList columns = {
        "uid", "date", "month", "dom", "dow", "hid", "fond", "entry", "leave", "total", "work",
        "shift", "vouchers", "lunch", "diff", "wta", "saldo", "saldo_p", "saldo_c", "ok", "note", "inters",
        "freeDay", "night", "man", "readBegin", "readEnd", "flags", "wore", "expFund", "bonus", "checked", "acWta",
        "premiumWork"};
    return columns;
}

// The upsert of `rows` day rows; a locked row keeps every value, and a row marked for
// recalculation after the run took the person's marks (ok -1, see takeDayMarks) keeps its
// mark. Its text is made once per row count, as it is the key of the prepared statement.
const QString &attenUpsert(int rows)
{
    thread_local QHash<int, QString> texts;
    const auto known = texts.constFind(rows);
    if (known != texts.cend())
        return known.value();
    static const QString head = [] {
        QStringList names;
        for (const QString &c : attenColumns()) {
            const bool quote = c == "date" || c == "entry" || c == "leave" || c == "lock";
            names << (quote ? QStringLiteral("`%1`").arg(c) : c);
        }
        return QStringLiteral("INSERT INTO atten (%1) VALUES ").arg(names.join(','));
    }();
    static const QString tail = [] {
        QStringList updates;
        for (int i = 2; i < attenColumns().size(); ++i) {
            const QString &c = attenColumns().at(i);
            const bool quote = c == "date" || c == "entry" || c == "leave" || c == "lock";
            const QString n = quote ? QStringLiteral("`%1`").arg(c) : c;
            if (c == QLatin1String("ok"))
                updates << QStringLiteral("ok = IF(`lock` OR ok = -1, ok, VALUES(ok))");
            else
                updates << QStringLiteral("%1 = IF(`lock`, %1, VALUES(%1))").arg(n);
        }
        return QStringLiteral(" ON DUPLICATE KEY UPDATE ") + updates.join(',');
    }();
    const int width = int(attenColumns().size());
    QStringList groups;
    for (int i = 0; i < rows; ++i)
        groups << namedRow(i * width, width);
    return *texts.insert(rows, head + groups.join(',') + tail);
}

} // namespace

void KalvetRepository::appendAttenRow(const AttenRecord &r, quint32 month, QList<QVariant> &values)
{
    const bool freeNoWork = r.freeDay && r.fond == 0 && r.total == 0 && r.night == 0;
    const bool bit0 = r.flags & 1;
    const bool bit12 = r.flags & 6;
    bool shiftNull;
    if (freeNoWork)
        shiftNull = !(!bit0 && bit12);
    else
        shiftNull = (bit0 && r.fond == 0) || (r.entry == 0 && !r.present && bit12);

    // Same order as attenColumns().
    values << QVariant(r.uid) << QVariant(r.date) << QVariant(month) << QVariant(int(r.dom))
           << QVariant(int(r.dow)) << nullIfZero(r.hid) << QVariant(r.fond)
           << ((r.entry == 0 && !r.present) ? QVariant() : QVariant(r.entry)) << nullIfZero(r.leave)
           << (freeNoWork ? QVariant() : QVariant(r.total)) << (freeNoWork ? QVariant() : QVariant(r.work))
           << (shiftNull ? QVariant() : QVariant(int(r.shift)))
           << (freeNoWork ? QVariant() : QVariant(int(r.vouchers)))
           << (freeNoWork ? QVariant() : QVariant(r.lunch)) << (freeNoWork ? QVariant() : QVariant(r.diff))
           << nullIfZeroSigned(r.wta) << QVariant(r.saldo) << QVariant(r.saldo_p) << QVariant(r.saldo_c)
           << QVariant((freeNoWork && r.ok == 0) ? 1 : int(r.ok))
           << (r.note.isEmpty() ? QVariant() : QVariant(r.note))
           << QVariant(r.inters.isNull() ? QStringLiteral("") : r.inters)
           << QVariant(bool(r.freeDay)) << (freeNoWork ? QVariant() : QVariant(r.night))
           << QVariant(bool(r.man)) << QVariant(r.readBegin) << QVariant(r.readEnd) << QVariant(int(r.flags))
           << QVariant(r.wore) << nullIfZero(r.expFund) << nullIfZero(r.bonus) << QVariant(bool(r.checked))
           << QVariant(r.acWta) << (r.premiumWork < 0 ? QVariant() : QVariant(quint32(r.premiumWork)));
}

int KalvetRepository::upsertAttenRows(QList<QVariant> &values, int rows, bool ladder, int *affected)
{
    const int width = int(attenColumns().size());
    for (int first = 0; first < rows;) {
        // Row counts recur from person to person (and with the ladder from batch to batch): each
        // count is prepared once. No row is sent twice: a repeated row would take the duplicate
        // key's path of the upsert.
        const int n = ladder ? ladderChunk(rows - first, 512) : qMin(500, rows - first);
        const auto st = statement(attenUpsert(n));
        QSqlQuery *q = st.get();
        QList<QVariant> &bound = boundValuesOf(*q);
        bound.resize(qsizetype(n) * width);
        std::move(values.begin() + qsizetype(first) * width, values.begin() + qsizetype(first + n) * width,
                  bound.begin());
        if (!q->exec()) {
            failureLog(q->lastError()).noquote() << logClass() + "::saveAttenRecords() ERROR:\n" + failure(*q);
            return 1;
        }
        if (affected && q->numRowsAffected() > 0)
            *affected += q->numRowsAffected();
        first += n;
    }
    return 0;
}

bool KalvetRepository::saveAttenRecords(const QMap<uint, AttenRecord> &records, QDate *firstWrited)
{
    if (debugLevel >= 1)
        qDebug("%s::saveAttenRecords(count: %u)", logClassName(), uint(records.size()));
    if (records.isEmpty())
        return false;
    forgetUnitDates();

    QMutexLocker lock(lockable());
    if (unitBroken()) {
        if (firstWrited)
            *firstWrited = QDate();
        return false;
    }
    // Inside the person's unit the unit's transaction holds the rows.
    const bool tx = !inOuterTransaction();
    if (tx && !m_db.transaction()) {
        qCritical().noquote() << logClass() + "::saveAttenRecords() - cannot start a transaction:"
                              << failure(m_db.lastError());
        if (firstWrited)
            *firstWrited = QDate();
        return false;
    }

    QHash<uint, QSet<uint>> months;
    QDate first;
    QList<QVariant> values;
    int rows = 0;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        const AttenRecord &r = it.value();
        if (r.uid == 0 || r.lock || quint8(r.man) > r.manRecalc || (m_lastDay && r.date > m_lastDay)) {
            if (debugLevel >= 1)
                qDebug().noquote() << "Skipping AttenRecord:" << attenRecordText(r);
            continue;
        }
        if (debugLevel >= 3)
            qDebug().noquote() << tsText(r.date) << attenRecordText(r);
        const quint32 month = monthKeyOf(r.date);
        appendAttenRow(r, month, m_batch.open ? m_batch.attenValues : values);
        ++rows;
        if (!first.isValid() || r.dayDate < first)
            first = r.dayDate.isValid() ? r.dayDate : localDate(r.date);
        (m_batch.open ? m_batch.months : months)[r.uid].insert(month);
    }
    // In a batch the rows go with the other people's at its end (endBatch), which stores them
    // all or none.
    if (m_batch.open) {
        m_batch.attenRows += rows;
        if (firstWrited)
            *firstWrited = first;
        return true;
    }

    int affected = 0;
    const int errors = upsertAttenRows(values, rows, false, &affected);

    // One person's days are stored whole or not at all: the engine keeps the person's mark and
    // recalculates later when this returns false.
    const bool stored = tx ? commitOrRollback("saveAttenRecords()", errors == 0) : errors == 0;
    if (firstWrited)
        *firstWrited = stored ? first : QDate();
    if (debugLevel >= 2) {
        const AttenRecord &last = records.last();
        qDebug().noquote() << logClass() + "::saveAttenRecords() - lastAttenRecord:" << attenRecordText(last)
                           << tsText(last.date);
        qDebug().noquote() << logClass() + "::saveAttenRecords() - affected rows:" << affected
                           << " errors:" << errors;
    }
    if (useMutex)
        lock.unlock();

    // A month record that cannot be written fails the save too, so that the person stays marked.
    bool monthsStored = true;
    if (stored && !months.isEmpty()) {
        createGroupsMonthRecords(months);
        monthsStored = createAttenMonthRecords(months, false) >= 0 && !m_amc->lastError().isValid();
    }
    return stored && monthsStored && !unitBroken();
}

void KalvetRepository::savePlans(const QMap<uint, PlanRecord> &plans)
{
    if (debugLevel >= 2)
        qDebug("%s::savePlans()", logClassName());
    if (plans.isEmpty())
        return;
    QMutexLocker lock(lockable());
    for (const PlanRecord &p : plans) {
        if (unitBroken())
            return;
        if (p.uid == 0 || p.locked) {
            if (debugLevel >= 1)
                qDebug().noquote() << "skipping plan:" << planRecordText(p);
            continue;
        }
        if (debugLevel >= 3)
            qDebug().noquote() << planRecordText(p);
        QSqlQuery q(m_db);
        if (p.id) {
            q.prepare(QStringLiteral("UPDATE plan SET uid=?, day=?, flexi_entry=?, flexi_leave=?, fixed_entry=?, "
                                     "fixed_leave=?, fond=? WHERE id=?"));
        } else {
            q.prepare(QStringLiteral("REPLACE INTO plan (uid, day, flexi_entry, flexi_leave, fixed_entry, "
                                     "fixed_leave, fond) VALUES(?, ?, ?, ?, ?, ?, ?)"));
        }
        q.addBindValue(p.uid);
        q.addBindValue(p.day);
        q.addBindValue(p.flexi_entry);
        q.addBindValue(p.flexi_leave);
        q.addBindValue(p.fixed_entry);
        q.addBindValue(p.fixed_leave);
        q.addBindValue(p.fond);
        if (p.id)
            q.addBindValue(p.id);
        if (!q.exec())
            qCritical().noquote() << logClass() + "::savePlans() ERROR:\n" + failure(q);
    }
}


// --- month records -----------------------------------------------------------------------------

int KalvetRepository::createAttenMonthRecords(const QHash<uint, QSet<uint>> &months, bool force)
{
    if (debugLevel >= 2)
        qDebug("%s::createAttenMonthRecords() count: %i, force: %s", logClassName(), int(months.size()),
               force ? "YES" : "NO");
    if (months.isEmpty() || unitBroken())
        return -1;
    m_amc->setDebugLevel(debugLevel);
    QMap<uint, QSet<uint>> request;
    for (auto it = months.cbegin(); it != months.cend(); ++it)
        request.insert(it.key(), it.value());
    const bool inRun = inOuterTransaction();
    m_amc->setInOuterTransaction(inRun);
    const int written = m_amc->createAttenMonthRecords(request, force);
    m_amc->setInOuterTransaction(false);
    if (m_amc->lastError().isValid())
        failure(m_amc->lastError());
    return written;
}

void KalvetRepository::createGroupsMonthRecords(const QHash<uint, QSet<uint>> &months)
{
    if (debugLevel >= 2)
        qDebug("%s::createGroupsMonthRecords()", logClassName());
    QVariantList pairs;
    for (auto it = months.cbegin(); it != months.cend(); ++it) {
        for (uint m : it.value()) {
            if (debugLevel >= 3)
                qDebug("uid: %u, month: %u", it.key(), m);
            pairs << it.key() << m;
        }
    }
    if (pairs.isEmpty() || unitBroken())
        return;
    // One statement per chunk of person-months (atomic on its own): the group of each month
    // comes from the person's group plan (its latest plan row not after the month, as the
    // function getCurrentGid answers), else the person's group.
    constexpr int ChunkPairs = 128;
    // Several chunks stand or fall together.
    const bool tx = pairs.size() > 2 * ChunkPairs && !inOuterTransaction();
    if (tx && !m_db.transaction())
        return;
    bool ok = true;
    for (int first = 0; first < pairs.size() && ok; first += 2 * ChunkPairs) {
        const int n = int(qMin<qsizetype>(2 * ChunkPairs, pairs.size() - first)) / 2;
        // Padded with the last pair: its second upsert stores the same group again.
        const int count = paddedCount(n, ChunkPairs);
        const auto qStatement = statement(
            QStringLiteral("INSERT INTO groups_month (`gid`, `uid`, `month`) SELECT COALESCE(NULLIF((SELECT "
                           "gp.`gid` FROM `groups_plan` gp WHERE gp.`uid` = m.uid AND gp.`since` <= m.month ORDER "
                           "BY gp.`since` DESC LIMIT 1), 0), p.gid) `gid`, m.uid `uid`, m.month `month` FROM (%1) m "
                           "JOIN people p ON p.uid = m.uid ON DUPLICATE KEY UPDATE `gid`=VALUES(`gid`)")
                .arg(boundRows({QStringLiteral("`uid`"), QStringLiteral("`month`")}, count)));
        QSqlQuery &q = *qStatement;
        for (int i = 0; i < 2 * n; ++i)
            q.bindValue(i, pairs.at(first + i));
        for (int i = n; i < count; ++i) {
            q.bindValue(2 * i, pairs.at(first + 2 * n - 2));
            q.bindValue(2 * i + 1, pairs.at(first + 2 * n - 1));
        }
        if (!q.exec()) {
            failureLog(q.lastError()).noquote()
                << QStringLiteral("%1::createGroupsMonthRecords - execBatch failed with ERROR: %2").arg(logClass(), failure(q));
            ok = false;
        }
    }
    if (tx)
        commitOrRollback("createGroupsMonthRecords()", ok);
}
