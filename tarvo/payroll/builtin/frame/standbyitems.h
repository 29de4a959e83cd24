#pragma once

#include <QHash>
#include <QList>
#include <QString>

class DeprecatedPamExportsExec;

// By calendar day: booked per record, a standby across midnight at the month's end went wholly to
// the month it began in, and the files disagreed with the statement and the month record.
// Standby by calendar day for the item functions that take its worked part, or days of their own,
// beside the item reader's standby items.
namespace StandbyItems {

struct Day
{
    qint64 date = 0;     // midnight
    qint64 standby = 0;  // seconds of standby on the day
    qint64 worked = 0;   // seconds of it worked
    bool listed = false; // a day of the rule's `listed`
    // Whole hours on the day: each standby's days add up to the whole hours of its span.
    qint64 hours = 0;
};
using Days = QHash<int, QList<Day>>; // uid -> the days, in date order

// The standby an item takes: that of the valid days meeting `source` (a condition on `atten`;
// every valid day when empty), booked on the period's days meeting `target` (every day when
// empty). The valid days meeting `listed` (and `target`) come even without standby.
struct Rule
{
    QString source;
    QString target;
    QString listed;
};

// The days of `uids` in the running period with standby or worked standby, by calendar day (the
// night before its first day carried in, the part of its last night past its end left out), and
// the listed days; false (logged) when a statement fails.
bool read(DeprecatedPamExportsExec &x, const QList<int> &uids, const Rule &rule, Days *days);

// The days of `uid` as read; for a selected person of the running writer read for all of them
// at once and kept while they and the period stay.
QList<Day> personDays(DeprecatedPamExportsExec &x, int uid, const Rule &rule, bool *ok = nullptr);

} // namespace StandbyItems
