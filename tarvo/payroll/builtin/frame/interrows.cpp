/*
 * Reads atten_data rows for one person or many, and sums up run records. Both readers run on the
 * shared query of x, pass each row through counted() and return copies, so the query is free again
 * afterwards. The one-person reader goes through ItemValues, which serves selected people from
 * memory; the other runs its own statement.
 */
#include "interrows.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"

#include <QSqlError>
#include <QtDebug>

#include <algorithm>

QList<InterRow> readInterRows(DeprecatedPamExportsExec &x, int uid, const char *who, const QString &condition, bool booked)
{
    QList<InterRow> rows;
    // The condition is filled in last, so a place marker inside it is not replaced; %UID is left
    // for selectForPerson.
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT iid, ad.from, duration FROM atten_data ad WHERE (ad.from >= %1 AND ad.from < %2) "
                                                       "AND (%3) AND %UID")
                                            .arg(x.beginD)
                                            .arg(x.endD)
                                            .arg(condition),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << who << x.query.lastError().text();
        return rows;
    }
    bool moved = false;
    while (x.query.next()) {
        InterRow r{x.query.value(0).toUInt(), x.query.value(1).toLongLong(), x.query.value(2).toDouble()};
        if (booked) {
            const qint64 from = x.bookedFrom(uid, r.iid, r.from, r.duration);
            moved = moved || from != r.from;
            r.from = from;
        }
        // Tested with the booked start, so the day the row counts on decides.
        if (x.counted(uid, r.iid, r.from))
            rows << r;
    }
    // Booking can move a 22:00 row to the next midnight, past one starting at 23:00, so the order
    // by start has to be restored.
    if (moved)
        std::stable_sort(rows.begin(), rows.end(), [](const InterRow &a, const InterRow &b) { return a.from < b.from; });
    return rows;
}

QHash<int, QList<InterRow>> readInterRows(DeprecatedPamExportsExec &x, const QList<int> &uids, const char *who,
                                          const QString &condition)
{
    QHash<int, QList<InterRow>> rows;
    if (uids.isEmpty())
        return rows;
    QStringList ids;
    for (int uid : uids)
        ids << QString::number(uid);
    if (!x.exec(QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE (ad.from >= %1 AND ad.from < %2) "
                               "AND (%3) AND ad.uid IN (%4) ORDER BY ad.uid, ad.from")
                    .arg(x.beginD)
                    .arg(x.endD)
                    .arg(condition, ids.join(QLatin1Char(','))))) {
        qWarning().noquote() << who << x.query.lastError().text();
        return rows;
    }
    // A person without counted rows gets no key in the hash.
    while (x.query.next())
        if (x.counted(x.query.value(0).toInt(), x.query.value(1).toUInt(), x.query.value(2).toLongLong()))
            rows[x.query.value(0).toInt()] << InterRow{x.query.value(1).toUInt(), x.query.value(2).toLongLong(),
                                                       x.query.value(3).toDouble()};
    return rows;
}

double runHours(const QList<QVariantMap> &run, int first, int last)
{
    // With 5 records, first 3 and last -1 sum records 3 and 4.
    if (last < 0 || last > run.size())
        last = int(run.size());
    double secs = 0;
    for (int i = qMax(0, first); i < last; ++i)
        secs += run.at(i).value(QStringLiteral("dur")).toDouble();
    return secs / 3600.0;
}

int runDay(const QList<QVariantMap> &run, int i)
{
    // Needs a valid index; a record without "day" gives 0.
    return run.at(i).value(QStringLiteral("day")).toInt();
}
