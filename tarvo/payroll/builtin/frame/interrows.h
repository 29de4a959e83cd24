#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

class DeprecatedPamExportsExec;

// A person's interruption records of the period, read once so that the run helpers may use
// the shared query meanwhile.
struct InterRow
{
    uint iid = 0;
    qint64 from = 0;
    double duration = 0;

    QDateTime at() const { return QDateTime::fromSecsSinceEpoch(from); }
    QDate date() const { return at().date(); }
    int day() const { return date().day(); }
};

// Rows of `uid` in [beginD, endD) meeting `condition` (default: not deleted), ordered by
// `from`, without the work rows of days on which the month counts no work. A failed statement
// is logged with `who` and gives no rows. With `booked`, a work row booked on the next day
// counts there (DeprecatedPamExportsExec::bookedFrom), starting at its midnight.
QList<InterRow> readInterRows(DeprecatedPamExportsExec &x, int uid, const char *who,
                              const QString &condition = QStringLiteral("del = 0"), bool booked = false);

// The rows of each of `uids` as the function above gives them, read with one statement.
QHash<int, QList<InterRow>> readInterRows(DeprecatedPamExportsExec &x, const QList<int> &uids, const char *who,
                                          const QString &condition = QStringLiteral("del = 0"));

// Sum of the "dur" values of run records [first, last) in hours.
double runHours(const QList<QVariantMap> &run, int first = 0, int last = -1);
// Day of month of run record `i`.
int runDay(const QList<QVariantMap> &run, int i);
