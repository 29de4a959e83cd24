#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

namespace CateringPeople {
// The administrator's people (every person for 0 and 1, none without an administrator) of the
// branch (every branch for 0) employed on a day of the week from `monday`: (uid, label).
QList<QPair<int, QString>> employedInWeek(const QSqlDatabase &db, uint bid, const QDate &monday);
}
