/*
 * Decides which monthly attendance records may move to another closure state, and carries the
 * change out in the database. A record's state is derived from its lock total and day count;
 * takesPart applies the rules and refusal words the first one broken. ClosureStateChanger::run
 * filters the selection with them, asks the user, then calls write inside a transaction that it
 * commits or rolls back itself. write reports back through its result, the changed day count and
 * the members m_failedMain and m_blocked, which run uses to pick the closing message.
 */
#include "closurestates.h"

#include <QLocale>

#include "currentadmin.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "programstate.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {


// Turns a failed statement into a log entry and false, so callers need only test the result. The
// suffix tells apart statements on the same table, such as the main change and the blocking of
// older months.
bool execLogged(QSqlQuery &q, const char *table, const char *suffix = "")
{
    if (q.exec())
        return true;
    qCritical("FormDochUzavierka::on_butSet_clicked() [%s]%s - ERROR: %s", table, suffix,
              qPrintable(q.lastError().text()));
    return false;
}

} // namespace

// from() reads these same names. A key added only there would never be fetched by load() and would
// stay at its default.
QStringList ClosureSettings::keys()
{
    return {QStringLiteral("closure.continuousClosing"), QStringLiteral("closure.noClose4Check"),
            QStringLiteral("closure.noCloseOverFond"), QStringLiteral("closure.noCloseAbsence"),
            QStringLiteral("closure.bulkResetNegativeSaldo")};
}

ClosureSettings ClosureSettings::load()
{
    return from(GlobalSettings::variableGetMultiple(keys()));
}

// Works on any map holding these keys, so variables that were already fetched can be used without
// another query. A missing key takes the default given here: continuous closing is on, the other
// four are off.
ClosureSettings ClosureSettings::from(const QMap<QString, QVariant> &v)
{
    ClosureSettings s;
    s.continuousClosing = v.value(QStringLiteral("closure.continuousClosing"), true).toBool();
    s.noClose4Check = v.value(QStringLiteral("closure.noClose4Check"), false).toBool();
    s.noCloseOverFond = v.value(QStringLiteral("closure.noCloseOverFond"), false).toBool();
    s.noCloseAbsence = v.value(QStringLiteral("closure.noCloseAbsence"), false).toBool();
    s.bulkResetNegativeSaldo = v.value(QStringLiteral("closure.bulkResetNegativeSaldo"), false).toBool();
    return s;
}

// The lock total is compared with multiples of the day count. For 30 days, 0 is open, 1 to 30
// checked, 31 to 60 approved, 61 to 2999 locked, and 3000 or more blocked. A record with no days
// meets the first test whatever its locks are, so it counts as blocked. The tests must run from
// the highest limit down.
int ClosureStates::currentState(uint locks, uint days)
{
    // Widened to 64 bits, because 100 * days could wrap around in 32 bits and make a large count
    // look small.
    const quint64 l = locks, d = days;
    if (l >= 100 * d)
        return Blocked;
    if (l > 2 * d)
        return Locked;
    if (l > d)
        return Approved;
    if (l > 0)
        return Checked;
    return Open;
}

QString ClosureStates::stateName(int state)
{
    switch (state) {
    case Open: return QCoreApplication::translate("FormDochUzavierka", "otvorené");
    case Checked: return QCoreApplication::translate("FormDochUzavierka", "skontrolované");
    case Approved: return QCoreApplication::translate("FormDochUzavierka", "schválené");
    case Locked: return QCoreApplication::translate("FormDochUzavierka", "zamknuté");
    // Covers the blocked state and also any number outside the named ones.
    default: return QCoreApplication::translate("FormDochUzavierka", "blokované");
    }
}

// All six conditions must hold. refusal() repeats them negated and in the same order, so a change
// to one belongs in the other as well; otherwise a row could be refused without a reason.
bool ClosureStates::takesPart(const ClosureRow &row, int target, int level, const ClosureSettings &s)
{
    const int cur = currentState(row.locks, row.days);
    // With noClose4Check, days that are only in the checks count no longer pass. For 30 days with
    // 28 oks and 2 checks, an unlocked record passes without the setting and is refused with it.
    const uint inOrder = s.noClose4Check ? row.oks : row.oks + row.checks;
    // A reference fund of 0 switches this comparison off. Like the negative balance, it matters
    // only while the record is open, so a record that is already checked or higher can still be
    // moved.
    const bool overFund = s.noCloseOverFond && row.refFond != 0 && row.refFond < row.fond;
    // Blocked records are exempt from the comparison of the current state with the administrator's
    // level; the target must still be within that level.
    const bool blocked = quint64(row.locks) >= 100 * quint64(row.days);
    return (row.locks != 0 || row.days <= inOrder) // S1
        && target <= level                          // S2
        && (cur <= level || blocked)                // S3
        && target != cur                            // S4
        && !(s.noCloseAbsence && row.saldo < 0 && cur == Open) // S5
        && !(overFund && cur == Open);              // S6
}

// Returns the first broken rule only, or an empty string exactly when takesPart is true. The
// subtraction in the first message cannot wrap, as it is reached only when days exceeds inOrder:
// 30 days with 27 in order reports 3 of 30.
QString ClosureStates::refusal(const ClosureRow &row, int target, int level, const ClosureSettings &s)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("FormDochUzavierka", text); };
    const int cur = currentState(row.locks, row.days);
    const uint inOrder = s.noClose4Check ? row.oks : row.oks + row.checks;
    const bool overFund = s.noCloseOverFond && row.refFond != 0 && row.refFond < row.fond;
    const bool blocked = quint64(row.locks) >= 100 * quint64(row.days);
    // The checks of takesPart, in its order.
    if (row.locks == 0 && row.days > inOrder)
        return tr("neuzavreté dni: %1 z %2").arg(row.days - inOrder).arg(row.days);
    if (target > level)
        return tr("na tento stav nemáte oprávnenie");
    if (cur > level && !blocked)
        return tr("jej stav môže zmeniť len administrátor s vyšším oprávnením");
    if (target == cur)
        return tr("už má tento stav");
    if (s.noCloseAbsence && row.saldo < 0 && cur == Open)
        return tr("záporné saldo");
    if (overFund && cur == Open)
        return tr("odpracované nad referenčný fond");
    return QString();
}

bool ClosureStates::mayWrite()
{
    return curAdmin.status == 2 && ProgramState::writable();
}

ClosureStateChanger::ClosureStateChanger(const QSqlDatabase &db) : m_db(db) {}

// The result is inserted into the SQL text, which works without quoting because it holds only
// digits and commas. An empty list would give "IN()", a syntax error, so the list has to be
// checked for emptiness before any of the queries.
QString ClosureStateChanger::idList(const QList<uint> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (uint id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

// Finds those of the given people who have a month after monthNumber with a status above 0.
// Blocked months count too, not just locked ones. Grouping by uid returns each person once,
// however many later months match.
QList<uint> ClosureStateChanger::laterClosed(const QList<uint> &ids, int monthNumber, bool *ok)
{
    QList<uint> out;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT uid, COUNT(*) FROM atten_month WHERE uid IN(%1) AND month > ? AND status > 0 "
                             "GROUP BY uid")
                  .arg(idList(ids)));
    q.addBindValue(monthNumber);
    *ok = execLogged(q, "atten_month");
    while (*ok && q.next())
        if (q.value(1).toInt() > 0)
            out << q.value(0).toUInt();
    return out;
}

// Finds people with at least one day in the half-open range whose ok is negative and which is not
// marked man. One such day is enough, and the grouping lists the person once.
QList<QPair<uint, QString>> ClosureStateChanger::notRecalculated(const QList<uint> &ids, qint64 begin, qint64 end)
{
    QList<QPair<uint, QString>> out;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT a.uid, CONCAT_WS('', '[',pid,'] ', surname, ' ', name) person FROM  atten  a  "
                             "JOIN people p USING(uid) WHERE a.uid IN(%1) AND a.date >= ? AND a.date < ? "
                             "AND (a.ok < 0 AND a.man = 0) GROUP BY a.uid")
                  .arg(idList(ids)));
    q.addBindValue(begin);
    q.addBindValue(end);
    if (execLogged(q, "SELECT"))
        while (q.next())
            out.append({q.value(0).toUInt(), q.value(1).toString()});
    return out;
}

// A lock before the month's end locks the days still to come as well: the question says so.
ClosureStateChanger::Result ClosureStateChanger::run(QWidget *parent, const Request &r)
{
    // Cleared on each run, so that an early return cannot leave the count of a previous change
    // behind.
    m_blocked = 0;
    if (Tarvo::debugLevel() >= 1)
        qDebug("FormDochUzavierka::on_butSet_clicked()");
    if (!ClosureStates::mayWrite())
        return NotAllowed;
    // Limits the request to the four ordinary states. Blocked can therefore not be asked for; it
    // arises only in write, as a side effect of continuous closing. write limits the value the
    // same way, so the question and the stored state agree.
    const int target = qBound(0, r.target, 3);

    QList<uint> ids;
    QHash<uint, uint> daysOf;
    QStringList refused; // "[pid] person: why", for the refusal
    for (const ClosureRow &row : r.rows) {
        if (!ClosureStates::takesPart(row, target, r.level, r.settings)) {
            const QString who = row.pid.isEmpty() ? row.person : QStringLiteral("[%1] %2").arg(row.pid, row.person);
            refused << QStringLiteral("%1: %2").arg(who, ClosureStates::refusal(row, target, r.level, r.settings));
            continue;
        }
        // A row without a person, or a second row for the same person, is passed over silently and
        // is not listed as refused. The first row's day count is kept; adding it twice would raise
        // the expected row count beyond what the update can reach.
        if (row.uid == 0 || daysOf.contains(row.uid))
            continue;
        ids << row.uid;
        daysOf.insert(row.uid, row.days);
    }
    if (Tarvo::debugLevel() >= 2)
        qDebug("ids count: %d", int(ids.size()));

    // Reopening under continuous closing has to go backwards from the last closed month, so people
    // with a later closed month are taken out here. The others stay in the selection.
    if (target == 0 && r.settings.continuousClosing && !ids.isEmpty()) {
        bool ok = false;
        const QList<uint> later = laterClosed(ids, tsToMonthNumber(r.monthBegin), &ok);
        for (uint uid : later)
            ids.removeAll(uid);
        if (!later.isEmpty())
            UiServices::warning(parent, r.title,
                                QCoreApplication::translate("FormDochUzavierka", "Dochádzku nieje možné otvoriť u tých zamestnancov, ktorí majú zamknutú dochádzku "
                                   "v nasledujúcich mesiacoch (%1).\n\nDochádzku je potrebné otvárať postupne od "
                                   "posledného uzavretého mesiaca.")
                                    .arg(later.size()));
    }
    // Who was refused and why, the first twenty of them.
    QString who;
    constexpr int Shown = 20;
    if (!refused.isEmpty()) {
        // The two leading line breaks set the names apart from the sentence in the warning below.
        // The question drops one of them with mid(1), so there the names start directly under its
        // last line. With 23 refusals, 20 are listed and the extra line says 3.
        who = QStringLiteral("\n\n") + refused.mid(0, Shown).join(QLatin1Char('\n'));
        if (refused.size() > Shown)
            who += QLatin1Char('\n')
                   + QCoreApplication::translate("FormDochUzavierka", "… a ďalší (%1)").arg(refused.size() - Shown);
    }
    if (ids.isEmpty()) {
        UiServices::warning(parent, r.title,
                            QCoreApplication::translate("FormDochUzavierka", "Označeným zamestnancom nie je možné stav dochádzky zmeniť na %1!").arg(r.comboText)
                                + who);
        return NothingToChange;
    }
    const QString name = ClosureStates::stateName(target);
    // Part of the selection: the question counts both and names the ones left as they are.
    const QString question =
        refused.isEmpty()
            ? QCoreApplication::translate("FormDochUzavierka", "Označeným zamestnancom (%1) bude stav dochádzky zmenený na %2, naozaj si to prajete?")
                  .arg(ids.size())
                  .arg(name)
            : QCoreApplication::translate("FormDochUzavierka", "Označeným zamestnancom (%1 z %2) bude stav dochádzky zmenený na %3, naozaj si to prajete?")
                      .arg(ids.size())
                      .arg(ids.size() + refused.size())
                      .arg(name)
                  + QStringLiteral("\n\n")
                  + QCoreApplication::translate("FormDochUzavierka", "Bez zmeny ostanú (%1):").arg(refused.size()) + who.mid(1);
    // Nothing has been written up to this point, so declining needs no undoing.
    if (!UiServices::askYesNo(parent, r.title, question))
        return Cancelled;

    // Restores the pointer in its destructor, so each return below leaves the normal cursor. It is
    // hidden explicitly before a message box, so that the user does not answer under a wait
    // cursor.
    ClosureStates::WaitCursor cursor;
    QCoreApplication::processEvents();
    // Only closing requires recalculated days; reopening skips the check. People with such days
    // are dropped and named, and the rest go on.
    if (target != 0) {
        QStringList names;
        for (const auto &p : notRecalculated(ids, r.monthBegin, r.monthEnd)) {
            names << p.second;
            ids.removeAll(p.first);
        }
        if (!names.isEmpty()) {
            cursor.hide();
            UiServices::warning(parent, r.title,
                                QCoreApplication::translate("FormDochUzavierka", "Zmena stavu dochádzky na %1 nieje možná u zamestnancov (neprepočítaná "
                                   "dochádzka):\n%2")
                                    .arg(name, names.join(QStringLiteral(", "))));
            cursor.show();
        }
    }
    // The selection can become empty through the check above, whose warning has already told the
    // user why.
    if (ids.isEmpty())
        return NothingToChange;

    // A month's day rows are its record's days: a leaver has none after the contract's end.
    uint expected = 0;
    // The number of day rows the main update must reach. Two people with 31 and 14 days give 45.
    for (uint uid : ids)
        expected += daysOf.value(uid);

    // One transaction spans all the tables, so day, record, fund and month states cannot drift
    // apart when a later statement fails.
    if (!m_db.transaction()) {
        qCritical("ERROR: %s", qPrintable(m_db.lastError().text()));
        cursor.hide();
        UiServices::critical(parent, r.title, QCoreApplication::translate("FormDochUzavierka", "Zlyhal zápis do databázy!"));
        return Failed;
    }
    int changedDays = 0;
    const int outcome = write(r, ids, expected, &changedDays) ? 0 : 1;
    // The commit is attempted only after a successful write. A failed commit falls through to the
    // same rollback and message as a failed write.
    if (outcome == 0 && m_db.commit()) {
        if (Tarvo::debugLevel() >= 1)
            qDebug("FormDochUzavierka ::: blockedStateAffected: %d", m_blocked);
        cursor.hide();
        if (m_blocked > 0)
            UiServices::warning(parent, r.title,
                                QCoreApplication::translate("FormDochUzavierka", "Všetky staršie mesiace, ktoré neboli doteraz uzavreté sú zablokované voči "
                                   "úpravám."));
        return Changed;
    }
    // A failed commit is said, not only logged: the states seemed changed while nothing was.
    if (outcome == 0)
        qCritical("FormDochUzavierka::on_butSet_clicked() - COMMIT ERROR: %s", qPrintable(m_db.lastError().text()));
    if (!m_db.rollback())
        qCritical("FormDochUzavierka::on_butSet_clicked() - ROLLBACK ERROR: %s",
                  qPrintable(m_db.lastError().text()));
    // The rollback has undone the blocking too, so its count no longer describes anything.
    m_blocked = 0;
    cursor.hide();
    // Three cases: too few day rows changed, which shows the counts; enough day rows but another
    // main statement failed; or the main part succeeded and the blocking or the commit failed.
    if (m_failedMain && uint(changedDays) < expected)
        UiServices::critical(parent, r.title,
                             QCoreApplication::translate("FormDochUzavierka", "Pri zmene stavu dochádzky na %1 sa vyskytol problém (počet ovplyvnených riadkov v "
                                "databáze je %2/%3)!")
                                 .arg(name)
                                 .arg(changedDays)
                                 .arg(expected));
    else if (m_failedMain)
        UiServices::critical(parent, r.title, QCoreApplication::translate("FormDochUzavierka", "Pri zmene stavu dochádzky na %1 sa vyskytol problém!").arg(name));
    else
        UiServices::critical(parent, r.title, QCoreApplication::translate("FormDochUzavierka", "Zlyhal zápis do databázy!"));
    return Failed;
}

// Must run inside the transaction opened by run, since it returns false in the middle of the work
// and leaves the undoing to the caller.
bool ClosureStateChanger::write(const Request &r, const QList<uint> &ids, uint expected, int *changedDays)
{
    const QString list = idList(ids);
    const int target = qBound(0, r.target, 3);
    const int month = tsToMonthString(r.monthBegin).toInt();
    m_failedMain = false;
    // One statement with its values bound (the id list is made of numbers); -1 when it failed.
    QString executed;
    // The SQL holds one "%1" for the id list, and its question marks take the values in order. A
    // count of 0 is a success that matched nothing, which is why callers test for >= 0 and not for
    // > 0.
    const auto run = [this, &list, &executed](const char *sql, const QVariantList &values, const char *table,
                                              const char *suffix) {
        QSqlQuery q(m_db);
        q.prepare(QString::fromLatin1(sql).arg(list));
        QStringList shown;
        for (const QVariant &v : values) {
            q.addBindValue(v);
            shown << v.toString();
        }
        executed = QStringLiteral("%1 [%2]").arg(q.lastQuery(), shown.join(QStringLiteral(", ")));
        return execLogged(q, table, suffix) ? q.numRowsAffected() : -1;
    };

    *changedDays = qMax(0, run("UPDATE atten AS a SET a.lock=?, editor=?, edited= UNIX_TIMESTAMP() WHERE a.uid IN(%1) "
                               "AND a.date >= ? AND a.date < ? AND (? = 0 OR a.ok >0 OR a.man)",
                               {target, r.adminId, r.monthBegin, r.monthEnd, target}, "atten", ""));
    // When closing, the update skips days that have neither a positive ok nor man, so one
    // unfinished day shows up as a shortfall: 30 changed of 31 expected stops the change. When
    // reopening, its "? = 0" condition lets all days through.
    bool ok = uint(*changedDays) >= expected;
    if (!ok) {
        qWarning("FormDochUzavierka::on_butSet_clicked() UPDATE atten - pocet zmenenych riadkov (%i) je mensi ako "
                 "ocakavany (%i) - zmena stavu prerusena!",
                 *changedDays, int(expected));
        qDebug("%s", qPrintable(executed));
    }
    // The call stands left of "&& ok" on purpose: the statement runs, and logs its own error, even
    // after an earlier failure. Swapping the operands would skip it.
    ok = run("UPDATE atten_data AS a SET a.lock=? WHERE a.del = 0 AND a.uid IN(%1) AND a.from >= ? AND a.from < ? ",
             {target, r.monthBegin, r.monthEnd}, "atten_data", "") >= 0 && ok;
    ok = run("UPDATE funds_move SET locked=? WHERE uid IN(%1) AND day >= ? AND day < ? ",
             {target, r.monthBegin, r.monthEnd}, "funds_move", "") >= 0 && ok;
    // Stores the total that currentState later reads back: state 2 for 30 days writes 60, which is
    // approved, and state 3 writes 90, which is locked.
    ok = run("UPDATE atten_month SET `status`=?, `locks`= ? * `days`, `edited` = UNIX_TIMESTAMP(), `editorID`=? WHERE "
             "uid IN(%1) AND month = ?",
             {target, target, r.adminId, month}, "atten_month", "") >= 0 && ok;
    // Marks the failure as one of the main change. A failure in the blocking below leaves the flag
    // false, and run then shows the general database message.
    if (!ok) {
        m_failedMain = true;
        return false;
    }
    if (target == 0 || !r.settings.continuousClosing)
        return true;

    // Continuous closing: every older month still open is blocked, in the same transaction;
    // nothing is half-blocked, a failed statement here undoes the whole change.
    const int blocked = ClosureStates::Blocked;
    // Only months with status 0 are touched, so older ones already checked, approved or locked
    // keep their state. The statements below use a zero lock in the same way, and none of them has
    // a lower date limit.
    const int months = run("UPDATE atten_month SET `status`=?, `locks`= ? * `days`, `edited` = UNIX_TIMESTAMP(), "
                           "`editorID`=? WHERE uid IN(%1) AND month < ? AND `status`=0",
                           {blocked, blocked, r.adminId, month}, "atten_month", " blockedState");
    const int funds = run("UPDATE funds_move SET locked=? WHERE locked=0 AND uid IN(%1) AND day < ? ",
                          {blocked, r.monthBegin}, "funds_move", " blockedState");
    const int data = run("UPDATE atten_data AS a SET a.lock=? WHERE a.lock=0 AND a.del = 0 AND a.uid IN(%1) AND a.from < ? ",
                         {blocked, r.monthBegin}, "atten_data", " blockedState");
    const int days = run("UPDATE atten AS a SET a.lock=?, editor=?, edited= UNIX_TIMESTAMP() WHERE a.lock=0 AND a.uid "
                         "IN(%1) AND a.date < ? ",
                         {blocked, r.adminId, r.monthBegin}, "atten", " blockedState");
    // Adds month records and day rows together, so it shows whether anything was blocked rather
    // than how many months were. Fund and interruption rows are left out.
    m_blocked = qMax(0, months) + qMax(0, days);
    // All four statements have run by now, so each failure is in the log before the combined
    // result is returned.
    return months >= 0 && funds >= 0 && data >= 0 && days >= 0;
}

ClosureStates::WaitCursor::WaitCursor()
{
    show();
}

ClosureStates::WaitCursor::~WaitCursor()
{
    hide();
}

// Qt stacks override cursors, so m_on makes sure this object adds at most one, however often
// show() is called. Without a GUI application, as in a console program, the cast gives null and
// nothing happens.
void ClosureStates::WaitCursor::show()
{
    if (!m_on && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_on = true;
    }
}

// Does nothing when the cursor is not shown. An explicit hide() followed by the destructor
// therefore restores only once and does not remove an override set elsewhere.
void ClosureStates::WaitCursor::hide()
{
    if (m_on) {
        QGuiApplication::restoreOverrideCursor();
        m_on = false;
    }
}
