#pragma once

#include "dbhelper.h"
#include "records.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

// Loaders of the desktop program over the DBHelper handle. Main thread only.
namespace DBHelper {

// The group `id` (byPerson false), or the group that applies to person `id` in `month`
// (year * 100 + month; 0 = the current month), with its shifts. gid 0 when none.
GroupRecord loadGroup(quint32 id, bool byPerson, quint32 month = 0);
// The shifts of a group without shifts (`shifts` 0, whose map loadGroup leaves empty): the day
// template its days are calculated by, for the writers that size a day from it. Nothing
// changes for another group or one whose map is filled.
void loadDayTemplate(GroupRecord &group);

// Every interruption type, by iid (the map is emptied first).
void loadInterruptAttributes(QMap<quint32, InterruptAttributes> &out);
// Interruption types that employees may request.
void loadRequestIIDs(QSet<quint32> &out);
// One `atten_data` row (keys id, uid, iid, from, duration, man, del, request, lock, rounded,
// flags); empty when there is none.
QVariantMap loadAttenData(quint32 id);
// "shortcut = name" of every interruption type, the pseudo-interruptions and standby, joined
// with ", "; a null text when the types cannot be read.
QString getIntersLegend();
// Inserts holidays (maps with date, name, localName, freeDay, country); the number inserted,
// -1 when the statement cannot be prepared.
int importHolidays(const QVariantList &rows);
// The address of the service's web server from the "server." settings; empty without host.
QUrl webServerUrl();

} // namespace DBHelper
