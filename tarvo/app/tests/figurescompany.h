#pragma once

// A small company for one month, November 2026 (it begins on Sunday the 1st, a holiday; Tuesday
// the 17th is a holiday too), calculated by the built calculation plug-in:
//   group 11 "Denná": a fixed day shift 07:00-15:30, fund 8:00, a 0:30 break after 6:00; the
//     weekday holiday is credited into the month fund; meal vouchers after 4:00
//   group 12 "Nočná": flexible hours, planned night shifts 22:00-06:30 with a 0:30 break inserted
//     after 6:00 (at 04:00), the working-time account, holidays not credited into the fund
//   uid 1 Anna (group 11, the whole month): leave on the 9th and 10th (an approved request,
//     the vacation fund), sick from Monday the 23rd to Friday the 27th, 07:00-15:40 otherwise
//   uid 2 Boris (group 11, employed from Monday the 16th): 06:50-15:35 on each working day
//   uid 3 Cyril (group 12, employed from Monday the 23rd): five nights; in the last one, from
//     Monday the 30th 22:00, he leaves at 05:00 on Tuesday 1 December on an errand (§) for the
//     rest of the shift
#include "currentadmin.h"
#include "kalvetbinding.h"
#include "plugin/ikalvetplugin.h"
#include "requestsrepository.h"
#include "testdatabase.h"
#include "timehelpers.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QPluginLoader>
#include <QSqlQuery>
#include <QtTest>

namespace FiguresCompany {

using TestDb::exec;

inline const QDate November(2026, 11, 1);
inline constexpr uint MonthKey = 202611;

inline qint64 at(const QDate &d, int h, int m = 0)
{
    return QDateTime(d, QTime(h, m)).toSecsSinceEpoch();
}

inline qint64 midnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch();
}

inline uint monthBegin()
{
    return uint(midnight(November));
}

inline uint monthEnd()
{
    return uint(midnight(November.addMonths(1)));
}

// The built calculation plug-in, loaded as the program loads it; null with `error` set.
inline IKalvetPlugin *loadPlugin(QPluginLoader &loader, QString *error)
{
    const QDir dir(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet"));
    const QStringList files = dir.entryList({QStringLiteral("*Kalvet*.so")}, QDir::Files);
    if (files.isEmpty()) {
        *error = QStringLiteral("calculation plug-in not built");
        return nullptr;
    }
    loader.setFileName(dir.filePath(files.first()));
    auto *plugin = qobject_cast<IKalvetPlugin *>(loader.instance());
    if (!plugin)
        *error = loader.errorString();
    return plugin;
}

inline bool passage(QSqlDatabase &db, int uid, qint64 when, bool entry, int iid = 1)
{
    return exec(db, "INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (?, ?, ?, ?, 0)",
                {uid, iid, entry ? 1 : 0, when});
}

inline bool setUp(QSqlDatabase &db)
{
    bool ok = exec(db, "REPLACE INTO vars (name, value) VALUES ('wta', '1'), ('autoCreateBreak', '1')");
    ok = ok && exec(db, "INSERT INTO `groups` (gid, name, flexi, type, shifts, days, holiday, vouchers, voucher_val) "
                        "VALUES (11, 'Denná', 0, 0, 1, 96, 1, 1, 14400)");
    ok = ok && exec(db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, "
                        "break_len, break_auto) VALUES (11, 1, 0, 28800, 25200, 55800, 25200, 55800, 1800, 21600)");
    ok = ok && exec(db, "INSERT INTO `groups` (gid, name, flexi, type, shifts, days, holiday, vouchers, voucher_val, "
                        "night, wta) VALUES (12, 'Nočná', 1, 0, 1, 96, 0, 1, 14400, 2, 1)");
    ok = ok && exec(db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, "
                        "break_len, break_auto) VALUES (12, 1, 0, 28800, 75600, 113400, 79200, 109800, 1800, 21600)");
    ok = ok && exec(db, "INSERT INTO funds (unit, iid, type) VALUES (2, 3, 0)");
    // The month's holidays at local midnights, whatever zone the test runs in.
    ok = ok && exec(db, "DELETE FROM holidays WHERE `date` >= ? AND `date` < ?",
                    {midnight(November) - 2 * 86400, midnight(November.addMonths(1)) + 2 * 86400});
    ok = ok && exec(db, "INSERT INTO holidays (`date`, name) VALUES (?, 'Sviatok všetkých svätých'), "
                        "(?, 'Deň boja za slobodu a demokraciu')",
                    {midnight(November), midnight(QDate(2026, 11, 17))});
    const qint64 before = midnight(November.addDays(-1));
    ok = ok && exec(db, "INSERT INTO people (uid, pid, gid, name, surname, status, begin, lastCalc) VALUES "
                        "(1, 11, 11, 'Anna', 'Malá', 1, ?, ?), (2, 12, 11, 'Boris', 'Veľký', 1, ?, ?), "
                        "(3, 13, 12, 'Cyril', 'Nočný', 1, ?, ?)",
                    {midnight(QDate(2025, 1, 1)), before, midnight(QDate(2026, 11, 16)), before,
                     midnight(QDate(2026, 11, 23)), before});
    for (QDate d = November; d < November.addMonths(1); d = d.addDays(1)) {
        const bool weekday = d.dayOfWeek() <= 5 && d.day() != 17;
        if (!weekday)
            continue;
        if (d.day() != 9 && d.day() != 10 && (d.day() < 23 || d.day() > 27)) {
            ok = ok && passage(db, 1, at(d, 7, 0), true) && passage(db, 1, at(d, 15, 40), false);
        }
        if (d.day() >= 16)
            ok = ok && passage(db, 2, at(d, 6, 50), true) && passage(db, 2, at(d, 15, 35), false);
    }
    for (int day : {23, 24, 25, 26, 30}) {
        const QDate d(2026, 11, day);
        ok = ok && exec(db, "INSERT INTO plan (uid, day, flexi_entry, fixed_entry, fixed_leave, flexi_leave, fond, shift, "
                            "break_len, break_auto) VALUES (3, ?, 75600, 79200, 109800, 113400, 28800, 1, 1800, 21600)",
                        {midnight(d)});
        // The month's last night he leaves at 05:00 on an errand (§) for the rest of the shift.
        ok = ok && passage(db, 3, at(d, 21, 55), true)
            && (day == 30 ? passage(db, 3, at(d.addDays(1), 5, 0), false, 7) : passage(db, 3, at(d.addDays(1), 6, 35), false));
    }
    // Sick from the 23rd to the 27th: one record per working day, as the day dialog writes it.
    for (int day = 23; day <= 27; ++day)
        ok = ok && exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (1, 15, ?, 28800, 1)",
                        {at(QDate(2026, 11, day), 7, 0)});
    return ok;
}

// The approved leave of the 9th and 10th (the request's own write).
inline bool approveLeave()
{
    RequestsRepository repo;
    RequestRecord rec;
    rec.uid = 1;
    rec.type = 1;
    rec.iid = 3;
    rec.from = quint32(midnight(QDate(2026, 11, 9)));
    rec.to = quint32(at(QDate(2026, 11, 10), 23, 59));
    const int rid = repo.addRequest(rec);
    return rid > 0 && repo.closeRequest(quint32(rid), 1, QLatin1Char('A'), QString());
}

// Everyone calculated by the desktop program's own worker.
inline void calculate(IKalvetPlugin *plugin, QSqlDatabase &db)
{
    KalvetWorker worker(db, plugin);
    QVERIFY(worker.isReady());
    worker.setPeople(QStringLiteral("1,2,3"));
    worker.start();
    QVERIFY(worker.wait(120000));
}

} // namespace FiguresCompany
