// KalvetRepository: the writes and inserts of attendance data rows.
#include "kalvetrepository.h"
#include "kalvetrepository_p.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSqlError>

using namespace KalvetSql;
using namespace KalvetRepositoryRows;

void KalvetRepository::saveADRList(const QList<AttenDataRecord> &adrs)
{
    if (debugLevel >= 2)
        qDebug("%s::saveADRList()", logClassName());
    QMap<uint, QList<const AttenDataRecord *>> rows;
    for (const AttenDataRecord &r : adrs) {
        if (debugLevel >= 3)
            qDebug().noquote() << attenDataRecordText(r);
        if (!r.man)
            rows[r.uid] << &r;
    }
    QMutexLocker lock(lockable());
    if (unitBroken())
        return;
    // The unit's person gets the replacement prepared by deleteOldADRs, also without new rows.
    if (m_unit.open && (m_unit.adrPending || rows.contains(m_unit.uid))) {
        const qint64 from = m_unit.adrPending ? m_unit.adrFrom : -1;
        m_unit.adrPending = false;
        writeADRs(m_unit.uid, from, rows.take(m_unit.uid), "saveADRList()");
    }
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        writeADRs(it.key(), -1, it.value(), "saveADRList()");
}

bool KalvetRepository::setManualADRsGaveWay(const QList<AttenDataRecord> &adrs, bool gaveWay)
{
    QMutexLocker lock(lockable());
    if (unitBroken())
        return false;
    for (const AttenDataRecord &r : adrs) {
        // A twin with the same start and the new del would collide with the unique key: a row
        // given way before goes first; a live one stays and the write fails.
        // (Bound only when it runs: the statement is cached, and values bound but not executed
        // would stay on it for the next call.)
        std::shared_ptr<QSqlQuery> twin;
        if (gaveWay) {
            twin = statement(QStringLiteral("DELETE FROM atten_data WHERE uid = ? AND `from` = ? AND del = 2 AND id <> ?"));
            twin->addBindValue(r.uid);
            twin->addBindValue(r.from);
            twin->addBindValue(r.id);
        }
        // A live one, or one that comes back, may move off a start the day's work took.
        const auto q = statement(QStringLiteral(
            "UPDATE atten_data SET del = ?, `from` = ? WHERE id = ? AND man = 1 AND (del = ? OR del = 0) AND `lock` = 0"));
        q->addBindValue(gaveWay ? 2 : 0);
        q->addBindValue(r.from);
        q->addBindValue(r.id);
        q->addBindValue(gaveWay ? 0 : 2);
        const QList<QSqlQuery *> steps = gaveWay ? QList<QSqlQuery *>{twin.get(), q.get()} : QList<QSqlQuery *>{q.get()};
        for (QSqlQuery *step : steps) {
            if (!step->exec()) {
                failureLog(step->lastError()).noquote() << logClass() + "::setManualADRsGaveWay() ERROR:\n" + failure(*step) + "\n"
                        + boundSql(*step);
                return false;
            }
        }
        if (m_batch.open)
            m_batch.manualWritten.insert(r.id, {gaveWay, r.from});
    }
    return true;
}

bool KalvetRepository::writeADRs(uint uid, qint64 deleteFrom, const QList<const AttenDataRecord *> &rows,
                                 const char *method)
{
    const auto logFailure = [&](QSqlQuery &q) {
        failureLog(q.lastError()).noquote() << logClass() + QStringLiteral("::%1 ERROR:\n").arg(QLatin1String(method)) + failure(q)
                + "\n" + boundSql(q);
    };
    // New rows by key; of equal keys the last one counts, as an upsert of them all would leave it.
    QMap<quint32, const AttenDataRecord *> wanted;
    for (const AttenDataRecord *r : rows)
        wanted.insert(r->from, r);
    qint64 lowest = deleteFrom;
    if (!wanted.isEmpty() && (lowest < 0 || qint64(wanted.firstKey()) < lowest))
        lowest = wanted.firstKey();
    QMultiMap<quint32, StoredAdr> stored;
    const Batch::Loads *loads = lowest >= 0 ? batchLoads(uid, lowest) : nullptr;
    if (inUnit(uid))
        forgetUnitDates();
    if (lowest < 0)
        return true;
    if (loads) {
        // Read before the batch's own writes of hand rows: those given way, back or moved
        // are taken as written, or a moved row would be seen at the start it left.
        for (StoredAdr a : loads->adrs) {
            const auto written = m_batch.manualWritten.constFind(a.id);
            if (written != m_batch.manualWritten.cend()) {
                a.del = written->del;
                a.from = written->from;
            }
            if (a.from >= lowest)
                stored.insert(a.from, a);
        }
    } else {
        const auto q = statement(QStringLiteral("SELECT id, `from`, iid, duration, request, flags, del, man, `lock` "
                                                "FROM atten_data WHERE uid = ? AND `from` >= ?"));
        q->addBindValue(uid);
        q->addBindValue(lowest);
        if (!q->exec()) {
            logFailure(*q);
            return false;
        }
        while (q->next())
            stored.insert(q->value(1).toUInt(),
                          {q->value(0).toUInt(), q->value(1).toUInt(), q->value(2).toUInt(), q->value(3).toUInt(),
                           q->value(4).toUInt(), quint8(q->value(5).toUInt()), q->value(6).toBool(),
                           q->value(7).toBool(), q->value(8).toBool()});
        q->finish();
    }

    QVariantList gone;
    QList<const AttenDataRecord *> inserts;
    QList<QPair<quint32, const AttenDataRecord *>> updates;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const StoredAdr &st = it.value();
        const auto w = wanted.constFind(it.key());
        if (!st.del && w != wanted.cend()) {
            const AttenDataRecord *r = w.value();
            if (!st.lock && (st.iid != r->iid || st.duration != quint32(r->duration) || st.man || st.flags != r->flags
                             || st.request != r->request))
                updates << qMakePair(st.id, r);
            continue;
        }
        if (deleteFrom >= 0 && qint64(it.key()) >= deleteFrom && !st.man && !st.lock)
            gone << st.id;
    }
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        bool present = false;
        for (auto s = stored.constFind(it.key()); s != stored.cend() && s.key() == it.key() && !present; ++s)
            present = !s->del;
        if (!present)
            inserts << it.value();
    }

    bool ok = true;
    constexpr int Chunk = 500;
    for (int first = 0; ok && first < gone.size(); first += Chunk) {
        const int n = int(qMin<qsizetype>(Chunk, gone.size() - first));
        const auto q = statement(QStringLiteral("DELETE FROM atten_data WHERE id IN(%1) AND man=0 AND `lock`=0")
                                     .arg(placeholders(n)));
        for (int k = 0; k < n; ++k)
            q->bindValue(k, gone.at(first + k));
        if (!(ok = q->exec()))
            logFailure(*q);
    }
    for (int i = 0; ok && i < updates.size(); ++i) {
        const AttenDataRecord *r = updates.at(i).second;
        const auto q = statement(QStringLiteral("UPDATE atten_data SET iid=?, duration=?, man=0, flags=?, request=? "
                                                "WHERE id=? AND `lock`=0"));
        q->addBindValue(r->iid);
        q->addBindValue(qint32(r->duration));
        q->addBindValue(int(r->flags));
        q->addBindValue(nullIfZero(r->request));
        q->addBindValue(updates.at(i).first);
        if (!(ok = q->exec()))
            logFailure(*q);
    }
    QList<NewAdr> rowsToInsert;
    for (const AttenDataRecord *r : qAsConst(inserts))
        rowsToInsert.append({uid, r->iid, r->from, qint32(r->duration), int(r->flags), r->request});
    // In a batch the new rows go with the other people's at its end; rows of this person still
    // waiting there are dropped where this call deletes.
    if (m_batch.open && inUnit(uid)) {
        if (deleteFrom >= 0)
            m_batch.adrs.removeIf([&](const NewAdr &a) { return a.uid == uid && qint64(a.from) >= deleteFrom; });
        if (ok)
            m_batch.adrs.append(rowsToInsert);
        return ok;
    }
    return ok && insertADRs(rowsToInsert);
}

namespace {

// The insert of `rows` new attendance data rows, made once per row count.
const QString &adrInsert(int rows)
{
    thread_local QHash<int, QString> texts;
    const auto known = texts.constFind(rows);
    if (known != texts.cend())
        return known.value();
    QStringList groups;
    for (int k = 0; k < rows; ++k)
        groups << QStringLiteral("(%1, %2, %3, %4, %5, 0, %6)")
                      .arg(placeholderName(6 * k), placeholderName(6 * k + 1), placeholderName(6 * k + 2),
                           placeholderName(6 * k + 3), placeholderName(6 * k + 4), placeholderName(6 * k + 5));
    return *texts.insert(rows, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, flags, man, request) "
                                              "VALUES ")
                                   + groups.join(QStringLiteral(", ")));
}

} // namespace

bool KalvetRepository::insertADRs(const QList<NewAdr> &rows)
{
    // Rows cannot repeat here, so a batch is cut into chunks of the ladder's sizes: a few
    // prepared statements serve every row count.
    for (int first = 0; first < rows.size();) {
        const int n = ladderChunk(int(qMin<qsizetype>(512, rows.size() - first)), 512);
        const auto q = statement(adrInsert(n));
        QList<QVariant> &bound = boundValuesOf(*q);
        bound.resize(qsizetype(n) * 6);
        auto out = bound.begin();
        for (int k = 0; k < n; ++k) {
            const NewAdr &r = rows.at(first + k);
            *out++ = QVariant(r.uid);
            *out++ = QVariant(r.iid);
            *out++ = QVariant(r.from);
            *out++ = QVariant(r.duration);
            *out++ = QVariant(r.flags);
            *out++ = nullIfZero(r.request);
        }
        if (!q->exec()) {
            failureLog(q->lastError()).noquote() << logClass() + "::saveADRList() ERROR:\n" + failure(*q) + "\n" + boundSql(*q);
            return false;
        }
        first += n;
    }
    return true;
}
