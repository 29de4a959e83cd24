#pragma once

// Recalculation after edits: a small company, a table of edits written through the writers the
// desktop's screens use, and a comparison of every result table with a calculation of everybody
// from scratch. The test programs run the table on one calculation path each.

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

class IKalvetPlugin;
class Kalvet;
class KalvetRepository;
class FundsRepository;

namespace Recalc {

// Local midnight of a day; a moment of a day.
qint64 day(int y, int m, int d);
qint64 at(int y, int m, int d, int h, int min);

// The fixture's people.
enum Person : quint32 { Anna = 1, Boris = 2, Cyril = 3, Dana = 4 };
QString everybody();

// What a screen asks of the main window after its write: a recalculation of one person from a
// day on (0: the window's default start, as after a change of the person).
struct Mark {
    quint32 uid = 0;
    qint64 day = 0;
};

// The company in `db` (the schema is created here) on the default connection: a group of fixed
// shifts with a night shift, the working-time account and a fund; a group of flexible time; the
// holidays of 1 November (a Sunday, the month's first day) and the company's own of 17 November
// (a Tuesday), 1 and 15 September; four people, one of them employed from the 23rd, with their
// passages of November and December.
bool createCompany(QSqlDatabase &db, QString *why);

// The company with the groups plan on: a group of its own (07:00-15:30) that is no person's,
// planned for Dana from October (the 1st is a Thursday) and for Anna from November (the 1st is
// a Sunday and a holiday); Dana is employed from 1 September and comes back to her own group in
// December, Anna is employed from 1 October. Both have their passages from their first month.
bool createPlannedCompany(QSqlDatabase &db, QString *why);

struct Edit {
    QString name;
    // Writes on the default connection; the window's recalculation requests go to `marks`.
    std::function<bool(QList<Mark> &marks, QString *why)> apply;
    // Made in a screen: the path calculates only on the screen's request, as the window does
    // (its periodic run comes much later).
    bool onAsk = false;
};

// The edits, each through the entry point its screen uses.
QList<Edit> edits();
// The edits of the table and those of October, for the company with the groups plan.
QList<Edit> plannedEdits();

// The window's recalculation request as the desktop program writes it for one person. A thin
// client marks only the day records and sends the service a job from windowMarkDay instead.
bool writeWindowMarks(QSqlDatabase &db, const QList<Mark> &marks, bool thinClient = false);
// The first day the window's request marks: what a thin client sends as the job's day.
qint64 windowMarkDay(const Mark &mark);

// The result tables (rows without row ids and time stamps, in key order), by table.
using Results = QMap<QString, QStringList>;
Results results(QSqlDatabase &db);
// What differs, a few lines per table; empty when both are equal.
QString differences(const Results &got, const Results &want);

// What the stored results of the fixture must show whatever the path: an interval that starts
// inside the attendance of the day before (a night shift past midnight) is that day's, and is
// stored so; night work is part of worked time; a day's interruptions column and its worked time
// are those of the intervals booked on it, and a month's worked time and night work are its
// days'. Answers the faults found.
QString bookingFaults(QSqlDatabase &db);

// One run of the calculation plug-in on `db` as the desktop's worker runs it: the engine with
// the funds repository on its signals, the settings from `vars`. `prepare` sees the three on
// their connection just before the run.
using Prepare = std::function<void(Kalvet &engine, KalvetRepository &repo, FundsRepository &funds)>;
// Sets a database session's clock (NOW(), UNIX_TIMESTAMP()) to `now`.
void setSessionClock(QSqlDatabase db, qint64 now);
// A run of the calculation at `now`: the engine's today and the database session's clock.
Prepare runAt(qint64 now);
bool calculate(QSqlDatabase &db, IKalvetPlugin *plugin, QString *why, const Prepare &prepare = {});

// `full` (with the schema) gets the inputs of `source`, none of its results, every person's
// mark at the start, and a calculation of everybody (`prepare` as in calculate).
bool calculateFromScratch(QSqlDatabase &source, QSqlDatabase &full, IKalvetPlugin *plugin, QString *why,
                          const Prepare &prepare = {});

// A calculation path: it calculates the default connection's database after an edit whose
// window requests are `marks`.
using Path = std::function<bool(const QList<Mark> &marks, QString *why)>;
// A further comparison after each edit (the preview's); answers the differences.
using Check = std::function<QString(const QString &edit)>;

// Creates the company in `db`, calculates it with `path`, then applies every edit in an order
// shuffled with `seed`, each followed by `path` and a comparison of all results with a
// calculation from scratch in `full` (and by `check`). Fails the current test on a difference.
// `table` replaces the edits.
void checkEdits(QSqlDatabase &db, QSqlDatabase &full, IKalvetPlugin *plugin, const Path &path, quint32 seed,
                const Check &check = {}, const QList<Edit> &table = edits());
// The same on the company with the groups plan, with plannedEdits().
void checkPlannedEdits(QSqlDatabase &db, QSqlDatabase &full, IKalvetPlugin *plugin, const Path &path,
                       quint32 seed, const Check &check = {});

// Creates the company in `db` and calculates it with `path`; then another program edits a person
// (a departure deleted, his days marked) while `path` calculates him, after the run has read his
// data and before it writes. The next run of `path` gives what a calculation from scratch gives.
void checkEditDuringRun(QSqlDatabase &db, QSqlDatabase &full, IKalvetPlugin *plugin, const Path &path);

// The people edits (the person dialog): a new group, a new begin of employment.
bool changeGroup(quint32 uid, quint32 gid, QList<Mark> &marks, QString *why);
bool moveBegin(quint32 uid, qint64 begin, QList<Mark> &marks, QString *why);
// The employee import over existing people: Cyril moves to the flexible group (from 23 November),
// Dana begins on 4 November.
bool importPeople(QString *why);

// A new request of a leave from `first` to `last` (0: not stored).
quint32 addRequest(quint32 uid, quint32 iid, qint64 first, qint64 last);
// Request `rid` approved ('A') or cancelled ('S') in the requests tab; the tab's recalculation
// request goes to `marks`.
bool closeInTab(IKalvetPlugin *plugin, quint32 rid, QChar act, QList<Mark> &marks, QString *why);

} // namespace Recalc
