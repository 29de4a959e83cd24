#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

namespace CateringPeople {
// The administrator's people (every person for 0 and 1, none without an administrator) of the
// branch (every branch for 0) employed on a day of the week from `monday`: (uid, "[pid] surname name").
QList<QPair<int, QString>> employedInWeek(const QSqlDatabase &db, uint bid, const QDate &monday);

// "[pid] surname name" of any person; empty when unknown (or a name part is missing).
QString personLabel(const QSqlDatabase &db, int uid);

// Beginning and end of a person's employment (Unix seconds; an end of 0 is open-ended).
struct Employment
{
    int uid = 0;
    qint64 begin = 0;
    qint64 end = 0;
};
QList<Employment> employment(const QSqlDatabase &db, const QList<int> &uids);
// Employed at some time in the `days` days from the local midnight of `day`; false for a uid
// not in the list.
bool isEmployedWithin(const QList<Employment> &people, int uid, const QDate &day, int days);
// "dd.MM.yyyy - dd.MM.yyyy", or "neurčito" in place of an open end; empty for an unknown uid.
QString employmentPeriodText(const QList<Employment> &people, int uid);
}
