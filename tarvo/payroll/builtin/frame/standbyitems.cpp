/*
 * Works out standby per person and calendar day for a payroll item rule. read() loads the standby
 * rows and the work done in them, drops rows whose day fails the rule's source condition, has the
 * rest split by calendar day and merges in the listed days. personDays() serves one person from
 * that result and keeps it in the exporter's itemRows, so later people under the same rule need no
 * new query. The rule's conditions are SQL text placed into the statements as they stand.
 */
#include "standbyitems.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "standbytime.h"

#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

#include <algorithm>

namespace StandbyItems {

namespace {

using DayKey = QPair<quint32, qint64>; // (uid, midnight)

QString idList(const QList<quint32> &uids)
{
    QStringList ids;
    for (quint32 uid : uids)
        ids << QString::number(uid);
    return ids.join(QLatin1Char(','));
}

// The days of `uids` from `from` to before `to` meeting `condition`.
bool selectDays(const QSqlDatabase &db, const QList<quint32> &uids, qint64 from, qint64 to, const QString &condition,
                QSet<DayKey> *days)
{
    QSqlQuery q(db);
    // Both texts go into one arg() call, so a percent sign in the condition is not taken for a
    // place marker. The list must not be empty, as IN () is no valid SQL; read() returns before
    // that.
    q.prepare(QStringLiteral("SELECT uid, `date` FROM atten WHERE uid IN (%1) AND `date` >= ? AND `date` < ? AND (%2)")
                  .arg(idList(uids), condition));
    q.addBindValue(from);
    q.addBindValue(to);
    if (!q.exec()) {
        qWarning().noquote() << "StandbyItems::read(): SQL ERROR:" << q.lastError().text();
        return false;
    }
    while (q.next())
        days->insert({q.value(0).toUInt(), q.value(1).toLongLong()});
    return true;
}

} // namespace

bool read(DeprecatedPamExportsExec &x, const QList<int> &uids, const Rule &rule, Days *days)
{
    days->clear();
    if (uids.isEmpty())
        return true;
    const QSqlDatabase db = GlobalSettings::database();
    QList<quint32> people;
    for (int uid : uids)
        people << quint32(uid);
    const qint64 from = x.beginD, to = x.endD;
    // Calendar arithmetic instead of 86400 seconds less: the day before may have 23 or 25 hours at
    // a clock change.
    const qint64 dayBefore = QDateTime::fromSecsSinceEpoch(from).date().addDays(-1).startOfDay().toSecsSinceEpoch();
    QList<StandbyRow> rows;
    QList<StandbyWork> work;
    if (!loadStandby(db, people, dayBefore, to, &rows, &work, nullptr, StandbyValidDays))
        return false;
    if (!rule.source.isEmpty()) {
        QSet<DayKey> sources;
        if (!selectDays(db, people, dayBefore, to, QStringLiteral("ok > 0 AND (%1)").arg(rule.source), &sources))
            return false;
        // The source is tested on the day a standby row is booked on, so this comes before the
        // split, which spreads a row over calendar days.
        rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const StandbyRow &r) { return !sources.contains({r.uid, r.day}); }),
                   rows.end());
    }
    const StandbyDays split = standbyByCalendarDay(rows, work, from, to);
    const StandbyHours hours = standbyWholeHours(rows, from, to);
    QSet<DayKey> targets;
    if (!rule.target.isEmpty() && !selectDays(db, people, from, to, rule.target, &targets))
        return false;
    QSet<DayKey> listed;
    if (!rule.listed.isEmpty()) {
        QString condition = QStringLiteral("ok > 0 AND (%1)").arg(rule.listed);
        if (!rule.target.isEmpty())
            condition += QStringLiteral(" AND (%1)").arg(rule.target);
        if (!selectDays(db, people, from, to, condition, &listed))
            return false;
    }
    // The map sorts by uid, then by midnight, which gives the lists in `days` their date order.
    QMap<DayKey, Day> ordered;
    for (auto it = split.cbegin(); it != split.cend(); ++it) {
        if (it.value().standby <= 0 && it.value().worked <= 0)
            continue;
        if (!rule.target.isEmpty() && !targets.contains(it.key()))
            continue;
        ordered.insert(it.key(), Day{it.key().second, qMax<qint64>(0, it.value().standby), qMax<qint64>(0, it.value().worked), false,
                                     qMax<qint64>(0, hours.value(it.key()))});
    }
    for (const DayKey &key : std::as_const(listed)) {
        // operator[] adds a day with zero seconds where the split had none; an existing day keeps
        // its values and only gains the flag.
        Day &d = ordered[key];
        d.date = key.second;
        d.listed = true;
    }
    for (auto it = ordered.cbegin(); it != ordered.cend(); ++it)
        (*days)[int(it.key().first)] << it.value();
    return true;
}

QList<Day> personDays(DeprecatedPamExportsExec &x, int uid, const Rule &rule, bool *ok)
{
    bool read_ = true;
    QList<Day> out;
    if (!x.selectedUids.contains(uid)) {
        Days days;
        read_ = read(x, {uid}, rule, &days);
        out = days.value(uid);
    } else {
        // Kept beside the item reader's rows, under the same people and period.
        if (x.itemRowsPeople != x.selectedUids || x.itemRowsPeriod != qMakePair(x.beginD, x.endD)) {
            x.itemRows.clear();
            x.itemRowsPeople = x.selectedUids;
            x.itemRowsPeriod = qMakePair(x.beginD, x.endD);
        }
        const QString key = QStringLiteral("standby items|%1|%2|%3").arg(rule.source, rule.target, rule.listed);
        auto cached = x.itemRows.constFind(key);
        if (cached == x.itemRows.cend()) {
            Days days;
            read_ = read(x, x.selectedUids, rule, &days);
            // Only a successful read is stored, so after a failure the next call tries again. An
            // empty result is stored too.
            if (read_) {
                // The order of the five values must match the indexes read back below: date 0,
                // standby 1, worked 2, listed 3, hours 4.
                QHash<int, QList<QVariantList>> rows;
                for (auto it = days.cbegin(); it != days.cend(); ++it)
                    for (const Day &d : it.value())
                        rows[it.key()] << QVariantList{d.date, d.standby, d.worked, d.listed, d.hours};
                cached = x.itemRows.insert(key, rows);
            }
        }
        // After a failed read `cached` is still cend() and must not be dereferenced. A person
        // without days gets an empty list.
        if (read_)
            for (const QVariantList &r : cached.value().value(uid))
                out << Day{r.value(0).toLongLong(), r.value(1).toLongLong(), r.value(2).toLongLong(), r.value(3).toBool(),
                           r.value(4).toLongLong()};
    }
    if (ok)
        *ok = read_;
    return out;
}

} // namespace StandbyItems
