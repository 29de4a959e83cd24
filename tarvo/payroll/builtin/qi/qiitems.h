#pragma once

#include "ifs/peopleitems.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>

class DeprecatedPamExportsExec;

namespace QiExport {

// A Qi line's month, "MMMM yyyy": the system locale's long month name and the year.
QString periodText(const QDate &d);

// The days of items 0 to 6 of each of `uids`, read with one statement; an item without a code
// has none.
QList<PeopleItems::Days> itemDays(DeprecatedPamExportsExec &x, const QList<int> &uids);

// Appends a person's lines of item `keyCode` (0 to 6) to `exportList` from the person's `days`
// of that item.
void appendItemLines(DeprecatedPamExportsExec &x, int keyCode, const QString &curPid, const QDate &when,
                     const QHash<uint, QHash<QString, QDateTime>> &mapBeginEnd, const QMap<uint, uint> &fundMap,
                     const QList<PeopleItems::Day> &days);

} // namespace QiExport
