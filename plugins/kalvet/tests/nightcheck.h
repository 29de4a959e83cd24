#pragma once

// Night work is worked time: no day shows more night work than worked time (a break is taken
// out of the night where it lies in it). Where the calculation put a day's work or night on the
// next day (a shift carried whole: the next day's flag 0x02; the night counted on the day it is
// finished: this day's flag 0x04), the days are checked together. The calculation's tests run
// this check over every day they calculate.

#include "records.h"

#include <QDateTime>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace NightCheck {

struct Day
{
    qint64 work = 0;
    qint64 night = 0;
    quint8 flags = 0;
};
using Days = QMap<quint32, QMap<qint64, Day>>; // person -> midnight -> day

inline QString hm(qint64 s)
{
    return QStringLiteral("%1:%2").arg(s / 3600).arg(s % 3600 / 60, 2, 10, QLatin1Char('0'));
}

// The days whose night work is above their worked time, as "person 2, 2027-01-01: night 8:00
// over 7:30 worked".
inline QStringList faults(const Days &days)
{
    QStringList out;
    for (auto person = days.cbegin(); person != days.cend(); ++person) {
        qint64 first = -1, work = 0, night = 0;
        const auto close = [&]() {
            if (night > work)
                out << QStringLiteral("person %1, %2: night %3 over %4 worked")
                           .arg(person.key())
                           .arg(QDateTime::fromSecsSinceEpoch(first).date().toString(Qt::ISODate), hm(night), hm(work));
            first = -1;
            work = night = 0;
        };
        for (auto d = person->cbegin(); d != person->cend(); ++d) {
            if (first < 0)
                first = d.key();
            work += d->work;
            night += d->night;
            const auto next = std::next(d);
            const bool joined = next != person->cend() && next.key() - d.key() <= 90000
                && ((d->flags & AttenNightToNext) || (next->flags & AttenCarriedFromPrevious));
            if (!joined)
                close();
        }
    }
    return out;
}

inline QStringList faults(const QMap<quint32, QMap<quint32, AttenRecord>> &records)
{
    Days days;
    for (auto person = records.cbegin(); person != records.cend(); ++person)
        for (const AttenRecord &r : *person)
            days[person.key()].insert(r.date, Day{qint64(r.work), qint64(r.night), r.flags});
    return faults(days);
}

// The day rows of `db`.
inline QStringList faults(QSqlDatabase db)
{
    Days days;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT uid, `date`, IFNULL(work, 0), IFNULL(night, 0), flags FROM atten")))
        return {QStringLiteral("day rows not read")};
    while (q.next())
        days[q.value(0).toUInt()].insert(q.value(1).toLongLong(),
                                         Day{q.value(2).toLongLong(), q.value(3).toLongLong(), quint8(q.value(4).toUInt())});
    return faults(days);
}

} // namespace NightCheck
