// The company the sweep seeds.
#include "controlsweep.h"
#include "controlsweep_p.h"
#include "sweepcontrol.h"
#include "fieldsweep.h"

#include "formdashboard.h"
#include "formoptions.h"
#include "funds/attenmonthcalculator.h"
#include "plugin/ikalvetplugin.h"
#include "peopleworkbook.h"
#include "screenhost.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "sweepwait.h"
#include "windowtest.h"

#include <QSqlError>
#include <algorithm>

namespace ControlSweep {

using namespace Detail;

bool Sweep::seed(QSqlDatabase &db, QString *error)
{
    const QDate today = QDate::currentDate();
    const QDate lastMonth = QDate(today.year(), today.month(), 1).addMonths(-1);
    const auto midnight = [](const QDate &d) { return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch(); };
    const qint64 since = midnight(QDate(2020, 1, 1));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QStringList sql = {
        // Three groups with their shifts, five people, a groups plan.
        "INSERT INTO `groups` (gid, name, flexi, type, shifts, days, holiday) VALUES (1, 'Kancelária', 0, 0, 1, 96, 1), "
        "(2, 'Sklad', 1, 0, 1, 96, 1), (3, 'Nočná', 0, 0, 1, 96, 0)",
        "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, break_len, break_auto) "
        "VALUES (1, 1, 0, 28800, 25200, 55800, 25200, 55800, 1800, 21600), (2, 1, 0, 28800, 21600, 64800, 25200, 55800, 1800, 21600), "
        "(3, 1, 0, 28800, 75600, 113400, 79200, 109800, 1800, 21600)",
        QStringLiteral("INSERT INTO people (uid, pid, name, surname, gid, begin, status) VALUES "
                       "(1, 1, 'Ada', 'Nová', 1, %1, 1), (2, 2, 'Boris', 'Malý', 1, %1, 1), (3, 3, 'Cyril', 'Veľký', 2, %1, 1), "
                       "(4, 4, 'Dana', 'Krátka', 2, %1, 1), (5, 5, 'Emil', 'Nočný', 3, %1, 1)").arg(since),
        QStringLiteral("INSERT INTO groups_plan (gid, uid, since) VALUES (2, 1, %1), (3, 4, %1)")
            .arg(today.addMonths(1).toString(QStringLiteral("yyyyMM"))),
        // Branches with people, sections, attributes; catering suppliers for them.
        "INSERT INTO branches (bid, name, address, note) VALUES (1, 'Sever', 'Hlavná 1', 'predajňa'), (2, 'Juh', 'Dolná 2', ''), "
        "(3, 'Západ', 'Horná 3', '')",
        "INSERT INTO sections (secid, name, note, color) VALUES (1, 'Výroba', '', '#ff0000'), (2, 'Predaj', '', '#00ff00'), "
        "(3, 'Údržba', '', '#0000ff')",
        // Two sections of the first branch and one of the second, with the attributes each section asks for
        // (the branches screen's attribute grid); section 3 is free.
        "INSERT INTO sec_branch (secid, bid) VALUES (1, 1), (2, 1), (2, 2)",
        "INSERT INTO attributes (attrid, name, note, flags) VALUES (1, 'Vodičský preukaz', '', 0), (2, 'Zdravotná prehliadka', '', 0), "
        "(3, 'Školenie BOZP', '', 0)",
        "INSERT INTO bas (bid, attrid, secid) VALUES (1, 1, 1), (1, 2, 2), (1, 3, 1), (2, 2, 2)",
        QStringLiteral("INSERT INTO people_attr (uid, attrid, number, expiration) VALUES (1, 1, 'A-1', NULL), (2, 2, 'Z-2', %1)")
            .arg(midnight(today.addYears(1))),
        // The office's two in the first branch, Dana of the warehouse in the second (the first of the
        // lists, and one of administrator 4's people); Cyril and Emil in none.
        "INSERT INTO brape (bid, uid, since) VALUES (1, 1, NULL), (1, 2, NULL), (2, 4, NULL)",
        // Administrators with limited rights: 2 and 3 read only; 4 writes on the home, attendance and
        // time-zone screens, for two people of the warehouse only.
        "INSERT INTO admins (aid, login, name, mail, status, perms) VALUES (2, 'veduci', 'Vedúci', 'veduci@example.com', 1, 3), "
        "(3, 'pozorovatel', 'Pozorovateľ', 'pozor@example.com', 1, 1), (4, 'mzdy', 'Mzdová', 'mzdy@example.com', 2, 323)",
        "INSERT INTO admins_people (aid, uid, request) VALUES (2, 1, 1), (2, 2, 0), (3, 3, 0), (4, 3, 1), (4, 4, 0)",
        "INSERT INTO bradm (bid, aid) VALUES (1, 2)",
        // Terminals, people on them, time zones and their assignment. The desktop only queues the
        // terminals' changes (the service sends them); their addresses are loopback ones all the same,
        // so that nothing a test does can reach another machine.
        QStringLiteral("INSERT INTO term (tid, mac, ip, name, type, ver, ostrelID, crNum, accNum, status, flags, online, bid) VALUES "
                       "(1, '00:1a:2b:3c:4d:5e', '127.0.0.20', 'Brána', 'PANEL', '2.4.1', 41, 128, 96, 1, 323, %1, 1), "
                       "(2, '00:1a:2b:3c:4d:5f', '127.0.0.21', 'Sklad', 'PANEL', '2.4.1', 42, 12, 9, 1, 66, 0, NULL), "
                       "(3, '00:1a:2b:3c:4d:60', '127.0.0.22', 'Jedáleň', 'PANEL', '2.4.1', 43, 3, 2, 1, 66, 0, NULL)").arg(now),
        "INSERT INTO people_term (uid, tid, grp) VALUES (1, 1, 0), (2, 1, 0), (3, 2, 0)",
        "INSERT INTO zones (zid, name, from_time, to_time, days, status) VALUES (1, 'Deň', 21600, 64800, 31, 1), "
        "(2, 'Noc', 64800, 86399, 127, 1), (3, 'Víkend', 0, 86399, 96, 1)",
        "INSERT INTO pzt (uid, zid, tid, syn) VALUES (1, 1, 1, 0), (2, 1, 1, 0), (3, 2, 2, 0)",
        // Catering (the meal types after the plug-in's own two: positions stay 1..n).
        "INSERT INTO cat_suppliers (supplierID, name, description, deadline, color, shortcut, daysto) VALUES "
        "(101, 'Kuchyňa Sever', '', '10:00:00', '#ffaa00', 'KS', 1), (102, 'Bistro', '', '09:00:00', '#00aaff', 'BI', 1)",
        "INSERT INTO cat_supplierbranch (supplierID, bid) VALUES (101, 1)",
        "INSERT INTO cat_types (typeID, name, position, informative) VALUES (101, 'Polievka', 3, 0), (102, 'Hlavné jedlo', 4, 0)",
        "INSERT INTO cat_foods (foodID, typeID, supplierID, name, description, price) VALUES (101, 101, 101, 'Gulášová', '', 1.20), "
        "(102, 102, 101, 'Rezeň', '', 5.40), (103, 102, 102, 'Šalát', '', 4.10)",
        // (the segment after the plug-in's own one)
        "INSERT INTO cat_segments (segmentID, name, start, stop, position) VALUES (101, 'Obed', '11:00:00', '13:00:00', 2)",
        // A fund of leave with moves.
        "INSERT INTO funds (fid, unit, iid, type) VALUES (1, 2, 3, 0)",
    };
    for (const QString &s : qAsConst(sql))
        if (!TestDb::exec(db, s)) {
            *error = s.left(80) + QStringLiteral(": ") + TestDb::lastError();
            return false;
        }
    const auto run = [&](const char *s, const QVariantList &binds) {
        if (TestDb::exec(db, QString::fromLatin1(s), binds))
            return true;
        *error = QString::fromLatin1(s).left(80);
        return false;
    };
    const uint monthKey = lastMonth.toString(QStringLiteral("yyyyMM")).toUInt();
    for (int uid = 1; uid <= 3; ++uid)
        if (!run("INSERT INTO funds_move (type, day, month, value, fid, uid, locked) VALUES (0, ?, ?, ?, 1, ?, 0)",
                 {midnight(QDate(today.year(), 1, 1)), QDate(today.year(), 1, 1).toString(QStringLiteral("yyyyMM")).toUInt(),
                  25, uid}))
            return false;
    // Requests: one new, one approved, one denied, on two working days two weeks ahead (a leave
    // asked for a weekend or a holiday makes no attendance and says so).
    const auto workday = [&](const QDate &d) {
        return d.dayOfWeek() <= 5 && TestDb::scalar(db, QStringLiteral("SELECT COUNT(*) FROM holidays WHERE `date` = ?"), {midnight(d)}) == 0;
    };
    QDate first = today.addDays(14);
    while (!workday(first) || !workday(first.addDays(1)))
        first = first.addDays(1);
    const qint64 ahead = midnight(first), next = midnight(first.addDays(1)), after = midnight(first.addDays(2));
    if (!run("INSERT INTO requests (rid, uid, iid, type, status, `from`, `to`, created, reason) VALUES "
             "(1, 1, 3, 1, 'N', ?, ?, ?, 'dovolenka'), (2, 2, 3, 1, 'A', ?, ?, ?, ''), (3, 3, 3, 1, 'D', ?, ?, ?, '')",
             {ahead, next - 1, now, next, after - 1, now, ahead, next - 1, now}))
        return false;
    // Last month closed for everyone: its days locked; the days before today open, with passages.
    // On the month's first two days also today and the next, without passages yet, so that the
    // current month has two open days on every date.
    const QDate monthStart(today.year(), today.month(), 1);
    const QList<QDate> days = [&] {
        QList<QDate> list;
        for (QDate d = lastMonth; d < lastMonth.addMonths(1); d = d.addDays(1))
            list << d;
        int open = 0;
        for (int back = 3; back >= 1; --back)
            if (today.addDays(-back) >= monthStart) {
                list << today.addDays(-back);
                ++open;
            }
        for (QDate d = today; open < 2; d = d.addDays(1), ++open)
            list << d;
        return list;
    }();
    int id = 0;
    for (int uid = 1; uid <= 5; ++uid) {
        for (const QDate &d : days) {
            const bool closed = d < monthStart;
            const bool work = d.dayOfWeek() <= 5;
            const bool passed = work && d < today; // a day worked, with its passages
            const qint64 day = midnight(d);
            if (!run("INSERT INTO atten (id, uid, date, month, dom, dow, ok, entry, `leave`, total, checked, man, `lock`, shift, "
                     "diff, note, freeDay, fond, flags) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, 1, 0, '', ?, ?, 0)",
                     {++id, uid, day, d.year() * 100 + d.month(), d.day(), d.dayOfWeek(), closed ? 1 : 0,
                      passed ? QVariant(day + 7 * 3600) : QVariant(),
                      passed ? QVariant(day + 15 * 3600 + 1800) : QVariant(), passed ? 28800 : 0, closed ? 1 : 0, work ? 0 : 1,
                      work ? 28800 : 0}))
                return false;
            if (passed && !closed && uid <= 3
                && (!run("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (?, 1, 1, ?, 0)", {uid, day + 7 * 3600})
                    || !run("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (?, 1, 0, ?, 0)",
                            {uid, day + 15 * 3600 + 1800})))
                return false;
        }
        if (!run("INSERT INTO atten_month (uid, month, gid, status, days, locks, oks, checks, fond, work, vouchers, diff, saldo) "
                 "VALUES (?, ?, ?, 2, ?, ?, ?, 0, 604800, 604800, 20, 0, 0)",
                 {uid, monthKey, uid <= 2 ? 1 : uid <= 4 ? 2 : 3, lastMonth.daysInMonth(), lastMonth.daysInMonth(),
                  lastMonth.daysInMonth()}))
            return false;
    }
    // The open month's records, as the calculation writes them after its days.
    QMap<uint, QSet<uint>> open;
    if (days.last() >= QDate(today.year(), today.month(), 1))
        for (uint uid = 1; uid <= 5; ++uid)
            open[uid] << uint(today.year() * 100 + today.month());
    if (!open.isEmpty()) {
        IKalvetPlugin *plugin = m_window->kalvetPlugin();
        const std::unique_ptr<AttenMonthCalculator> months(plugin ? plugin->newAttenMonthCalculator(nullptr) : nullptr);
        if (!months) {
            *error = QStringLiteral("no month calculator for the open month's records");
            return false;
        }
        months->setDB(db);
        if (months->createAttenMonthRecords(open, false) != open.size()) {
            *error = QStringLiteral("the open month's records were not written");
            return false;
        }
    }
    return run("UPDATE people SET lastCalc = ? WHERE uid > 0", {midnight(today)});
}

} // namespace ControlSweep
