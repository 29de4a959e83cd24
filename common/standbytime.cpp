#include "standbytime.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtDebug>

#include <tuple>

namespace {

QString idList(const QList<quint32> &uids)
{
    QStringList ids;
    for (quint32 uid : uids)
        ids << QString::number(uid);
    return ids.join(QLatin1Char(','));
}

bool failed(QSqlQuery &q, QString *error)
{
    const QString text = q.lastError().text();
    qWarning().noquote() << "standbyByCalendarDay(): SQL ERROR:" << text;
    if (error)
        *error = text;
    return false;
}

} // namespace

bool standbyByCalendarDay(const QSqlDatabase &db, const QList<quint32> &uids, qint64 from, qint64 to,
                          StandbyDays *days, QString *error)
{
    days->clear();
    if (uids.isEmpty() || to <= from)
        return true;
    struct Row {
        quint32 uid;
        qint64 day, next, begin, end, wore;
        StandbyParts parts;
    };
    QList<Row> rows;
    const qint64 dayBefore = QDateTime::fromSecsSinceEpoch(from).date().addDays(-1).startOfDay().toSecsSinceEpoch();
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT uid, `date`, readBegin, readEnd, wore FROM atten WHERE uid IN (%1) AND "
                                 "`date` >= ? AND `date` < ? AND (readBegin <> readEnd OR wore <> 0) ORDER BY uid, `date`")
                      .arg(idList(uids)));
        q.addBindValue(dayBefore);
        q.addBindValue(to);
        if (!q.exec())
            return failed(q, error);
        while (q.next()) {
            Row r;
            r.uid = q.value(0).toUInt();
            r.day = q.value(1).toLongLong();
            r.next = QDateTime::fromSecsSinceEpoch(r.day).date().addDays(1).startOfDay().toSecsSinceEpoch();
            r.begin = q.value(2).toLongLong();
            r.end = q.value(3).toLongLong();
            r.wore = q.value(4).toLongLong();
            r.parts = standbyParts(r.day, r.begin, r.end);
            // (Worked standby on a day without a standby of its own stays that day's.)
            if (r.parts.own + r.parts.past > 0 || r.wore != 0)
                rows << r;
        }
    }
    // The work inside a standby past its midnight, for the standby that reaches past it with work.
    QHash<QPair<quint32, qint64>, qint64> workedPast;
    bool anyPast = false;
    for (const Row &r : qAsConst(rows))
        anyPast = anyPast || (r.parts.past > 0 && r.wore > 0);
    if (anyPast) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT d.uid, d.`from`, d.duration FROM atten_data d JOIN inters i ON i.iid = d.iid "
                                 "WHERE d.uid IN (%1) AND d.del = 0 AND i.work = 1 AND d.iid < 1000 AND d.duration > 0 "
                                 "AND d.`from` >= ? AND d.`from` < ? ORDER BY d.uid, d.`from`")
                      .arg(idList(uids)));
        q.addBindValue(dayBefore);
        q.addBindValue(QDateTime::fromSecsSinceEpoch(to).date().addDays(1).startOfDay().toSecsSinceEpoch());
        if (!q.exec())
            return failed(q, error);
        QList<std::tuple<quint32, qint64, qint64>> work;
        while (q.next())
            work.append({q.value(0).toUInt(), q.value(1).toLongLong(), q.value(1).toLongLong() + q.value(2).toLongLong()});
        for (const Row &r : qAsConst(rows)) {
            if (r.parts.past <= 0 || r.wore <= 0)
                continue;
            const qint64 start = r.day + r.begin;
            const qint64 end = r.next + r.parts.past;
            qint64 past = 0;
            for (const auto &[uid, a, b] : work)
                if (uid == r.uid && a >= start && b <= end)
                    past += qMax<qint64>(0, b - qMax(a, r.next));
            workedPast.insert({r.uid, r.day}, qMin(past, r.wore));
        }
    }
    for (const Row &r : qAsConst(rows)) {
        const qint64 past = workedPast.value({r.uid, r.day});
        if (r.day >= from) {
            StandbyDay &d = (*days)[{r.uid, r.day}];
            d.standby += r.parts.own;
            d.worked += r.wore - past;
        }
        if (r.parts.past > 0 && r.next >= from && r.next < to) {
            StandbyDay &n = (*days)[{r.uid, r.next}];
            n.standby += r.parts.past;
            n.worked += past;
        }
    }
    return true;
}
