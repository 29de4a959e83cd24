#pragma once

// The cases of the person and trip tables with their hand figures, for the tests that enter the
// same cases through the program's other ways in: a case's steps carry what they enter, so that
// another path can enter it its own way, and the table's check runs on whatever steps it is given.

#include "recalckit.h"

#include <QDate>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>

class IKalvetPlugin;

namespace HandCases {

using Recalc::Mark;
// Enters something; the recalculation its screen asks of the main window goes to `marks`.
using Enter = std::function<bool(QList<Mark> &marks, QString *why)>;

// One entry of a case.
struct Step {
    enum Kind {
        Own,     // kept on its own way by every path (an acceptance, a record, a setting)
        Passage, // a passage: `uid`, `day`, `time`, `iid`, `direction`
        AllDay,  // a whole-day interruption `iid` over `day`..`last`
        Request, // a leave `iid` over `day`..`last`, asked for and approved
        Change,  // the passage of `uid` at `day` `time` moved to `to`; the desktop's paths keep its own way
        Remove,  // the passage of `uid` at `day` `time` deleted; likewise
    };
    Step() = default;
    // A step of its own way only (kind Own), from any callable of the form of Enter.
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Step>
                                                      && std::is_invocable_r_v<bool, F &, QList<Mark> &, QString *>>>
    Step(F f) : enter(std::move(f)) {}
    bool operator()(QList<Mark> &marks, QString *why) const { return enter(marks, why); }

    Kind kind = Own;
    quint32 uid = 0;
    QDate day;
    QString time;
    quint32 iid = 1;
    int direction = 1; // 1 arrival, 0 departure
    QDate last;
    QString to;
    Enter enter; // the table's own way
};
using Steps = QList<Step>;

// The person table (January 2027, a day worker and a night worker): its columns and rows into
// the current test function's data.
void personCases();
// The person table's company in `db` (empty, its schema made here), the current row's people
// employed from `begin` to `end` (invalid: open).
bool createPersonCompany(QSqlDatabase &db, const QDate &begin, const QDate &end, QString *why);
// What in `db` differs from the current row's hand figures of the days and months.
QStringList personFigures(QSqlDatabase db, bool manualMark = true);
// Runs the current row of the person table with `steps` (each followed by the recalculation it
// asks for) and compares the result with the row's hand figures. Without `manualMark` the days'
// mark of a record entered by hand ("M") is left out: for a path that enters by hand what the
// row enters by passages.
void checkPersonCase(IKalvetPlugin *plugin, const Steps &steps, bool manualMark = true);
// The overview's whole-day interruption over days of January, as the person table enters it.
Step personWholeDay(quint32 uid, quint32 iid, const QDate &first, const QDate &last);
// The personal number of a person of the person table.
inline quint32 personPid(quint32 uid) { return 100 + uid; }

// The trip table (one person, the day group 07:00-15:30): columns and rows, the current row's
// passages as steps typed into the day dialog, and its check.
void tripCases();
Steps tripSteps();
void checkTripCase(IKalvetPlugin *plugin, const Steps &steps);
// The current row's company in `db` (empty, its schema made here), and what in `db` differs from
// its hand figures of the days and the month.
bool createTripCompany(QSqlDatabase &db, QString *why);
QStringList tripFigures(QSqlDatabase db);
inline QDate tripBegin() { return QDate(2027, 1, 4); }
inline quint32 tripPid() { return 101; }

} // namespace HandCases

Q_DECLARE_METATYPE(HandCases::Steps)
