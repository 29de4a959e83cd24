#include "attendancemockmodel.h"

#include "preview/mockdb.h"
#include "texthelpers.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QSet>

int AttendanceMockModel::attenCount() const
{
    return int(mockDB->atten.size());
}

QVariant AttendanceMockModel::attenValue(int row, const QString &f) const
{
    if (row < 0 || row >= keys.size())
        return QVariant();
    const AttenRecord r = mockDB->atten.value(keys.at(row));
    if (f == QLatin1String("hid"))
        return uint(r.hid);
    if (f == QLatin1String("day")) {
        const QDate d = QDateTime::fromSecsSinceEpoch(r.date).date();
        return QStringLiteral("%1. %2").arg(int(r.dom), 2).arg(QLocale().toString(d, QStringLiteral("ddd")));
    }
    if (f == QLatin1String("date"))
        return uint(r.date);
    if (f == QLatin1String("dom"))
        return int(r.dom);
    if (f == QLatin1String("dow"))
        return int(r.dow);
    if (f == QLatin1String("entry"))
        return uint(r.entry);
    if (f == QLatin1String("leave"))
        return uint(r.leave);
    if (f == QLatin1String("realEntry"))
        return uint(r.rawEntry);
    if (f == QLatin1String("realLeave"))
        return uint(r.rawLeave);
    if (f == QLatin1String("fond") || f == QLatin1String("fund"))
        return uint(r.fond);
    if (f == QLatin1String("work"))
        return uint(r.work);
    if (f == QLatin1String("lunch"))
        return uint(r.lunch);
    if (f == QLatin1String("night"))
        return uint(r.night);
    if (f == QLatin1String("total"))
        return uint(r.total);
    if (f == QLatin1String("readBegin"))
        return uint(r.readBegin);
    if (f == QLatin1String("readEnd"))
        return uint(r.readEnd);
    if (f == QLatin1String("vouchers"))
        return int(r.vouchers);
    if (f == QLatin1String("shift"))
        return int(r.shift);
    if (f == QLatin1String("flags"))
        return int(r.flags);
    if (f == QLatin1String("saldo"))
        return int(r.saldo);
    if (f == QLatin1String("diff"))
        return int(r.diff);
    if (f == QLatin1String("ok"))
        return int(r.ok);
    if (f == QLatin1String("freeDay"))
        return r.freeDay;
    if (f == QLatin1String("lock"))
        return r.lock;
    if (f == QLatin1String("man"))
        return r.man;
    if (f == QLatin1String("checked"))
        return r.checked;
    if (f == QLatin1String("inters"))
        return r.inters;
    // Answered, unlike the other sums' fields: without it the card's worked standby would print
    // 0 and all of it as not worked, against the month record's figures.
    if (f == QLatin1String("wore"))
        return uint(r.wore);
    // The standby and its worked part by calendar day, as the month record counts them.
    if (f == QLatin1String("standbyDay"))
        return int(standby.value({r.uid, qint64(r.date)}).standby);
    if (f == QLatin1String("woreDay"))
        return int(standby.value({r.uid, qint64(r.date)}).worked);
    // The hours on the calendar day, as the month record's Saturday, Sunday and holiday sums.
    if (f == QLatin1String("premiumWork"))
        return uint(r.premiumWork >= 0 ? r.premiumWork : r.work);
    if (f == QLatin1String("shiftStr"))
        return r.shift == 0 ? QStringLiteral("-") : planCellText(r.shift, r.flags, r.fond != 0, r.freeDay);
    return QVariant();
}

void AttendanceMockModel::trimToRange(uint firstMidnight, uint lastMidnight, const QList<StandbyRow> &before,
                                      const QList<StandbyWork> &beforeWork)
{
    standby.clear();
    if (mockDB->atten.isEmpty())
        return;
    // The standby by calendar day, the night of the day before the range included: counted on
    // the day it begins, a night past the month's end would put the next month's hours here and
    // the print would disagree with the month record.
    QList<StandbyRow> rows;
    QSet<QPair<quint32, qint64>> held;
    for (const AttenRecord &r : qAsConst(mockDB->atten)) {
        held.insert({r.uid, qint64(r.date)});
        if (r.readBegin != r.readEnd || r.wore != 0)
            rows.append({r.uid, qint64(r.date), qint64(r.readBegin), qint64(r.readEnd), qint64(r.wore)});
    }
    QList<StandbyWork> work;
    QSet<QPair<quint32, QPair<qint64, qint64>>> spans;
    const auto addWork = [&work, &spans](const StandbyWork &w) {
        if (!spans.contains({w.uid, {w.from, w.to}})) {
            spans.insert({w.uid, {w.from, w.to}});
            work.append(w);
        }
    };
    for (const AttenDataRecord &a : qAsConst(mockDB->attenData)) {
        const auto attr = mockDB->inters.constFind(quint16(a.iid));
        if (!a.del && a.duration > 0 && a.iid < 1000 && attr != mockDB->inters.constEnd() && attr->work)
            addWork({a.uid, qint64(a.from), qint64(a.from) + a.duration});
    }
    // (The stored records the recalculated ones repeat count once.)
    for (const StandbyRow &r : before)
        if (!held.contains({r.uid, r.day})) {
            rows.append(r);
            for (const StandbyWork &w : beforeWork)
                if (w.uid == r.uid)
                    addWork(w);
        }
    standby = standbyByCalendarDay(rows, work, firstMidnight, lastMidnight);
    keys.clear();
    QStringList removed;
    for (auto it = mockDB->atten.constBegin(); it != mockDB->atten.constEnd(); ++it) {
        if (it->date >= firstMidnight && it->date < lastMidnight)
            keys << it.key();
        else
            removed << it.key();
    }
    if (removed.isEmpty())
        return;
    qDebug() << "Deleting" << removed.size() << "rows from mockDB->atten..";
    for (const QString &key : qAsConst(removed))
        mockDB->atten.remove(key);
}

void InterSumMockModel::calculate(uint firstMidnight, uint lastMidnight)
{
    sums.clear();
    iids.clear();
    for (const AttenDataRecord &a : qAsConst(mockDB->attenData)) {
        // Counted in the month of the day it belongs to: a night shift's records of the next
        // morning are the shift's.
        qint64 day = tsDayStart(quint32(a.from));
        if (a.flags & AdrBookedDayBefore)
            day = tsPrevDayStart(day);
        if (a.iid > 2 && day >= qint64(firstMidnight) && day < qint64(lastMidnight))
            sums[a.iid] += a.duration;
    }
    iids = sums.keys();
}

QVariant InterSumMockModel::value(int row, int col) const
{
    if (row < 0 || row >= iids.size())
        return QVariant();
    const uint iid = iids.at(row);
    if (col == 0) {
        const auto it = mockDB->inters.constFind(quint16(iid));
        return it == mockDB->inters.constEnd() ? QString() : it->name;
    }
    if (col == 1)
        return int(sums.value(iid));
    return QVariant();
}
