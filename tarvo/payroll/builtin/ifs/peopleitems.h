#pragma once

#include "itemvalues.h"

#include <QHash>
#include <QList>

class DeprecatedPamExportsExec;

// Computed items of many people read with one statement: the valid days (ok > 0) of the period
// are read once, with every item's condition as a column of its own. A standby item gives the
// calendar days with standby and the days of its condition.
namespace PeopleItems {

struct Day
{
    qint64 date = 0;
    double seconds = 0; // the item's value (standby: the day's by calendar day; absolute items without sign)
    double worked = 0;  // standby: the day's worked standby
    double hours = 0;   // standby: the day's whole hours (one standby's days add up to its span's)
};
using Days = QHash<int, QList<Day>>; // uid -> the days meeting the item's condition, in date order

// One entry per entry of `items` (an empty one for a null item). A failed statement is logged
// (after `who`, when given) and gives no days.
QList<Days> read(DeprecatedPamExportsExec &x, const QList<const ItemValues::Item *> &items, const QList<int> &uids,
                 const char *who = nullptr);

} // namespace PeopleItems
