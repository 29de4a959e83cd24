/*
 * Fills a freshly made schema with a company that the calculation can run on. create() writes the
 * settings, group, shift and funds first, then the people and their weekday passages in one
 * transaction. equip() builds on that: it updates the group and people that create() inserted and
 * links them to terminals, so it has to come second. Its arrivals and terminal times follow the
 * current clock and so differ between runs, unlike the rows of create().
 */
#pragma once

// The company of the database calculation benchmarks: one fixed-day group with two fund types
// and `people` people with a month of passages (doctor's visits and private leaves at random,
// seeded, so every run writes the same rows).

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include <cstdio>
#include <random>

namespace BenchCompany {

inline qint64 midnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch();
}

// Binds by position, so the values must come in the order of the question marks. A failing
// statement is printed with its error and reported as false.
inline bool run(QSqlDatabase &db, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(q.lastError().text()), qPrintable(sql));
        return false;
    }
    return true;
}

// Returns -1 when the query fails or has no row, which keeps a failure apart from a count of 0.
inline qint64 scalar(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql) && q.next() ? q.value(0).toLongLong() : -1;
}

// Everyone's last calculation is the day before `month` (its first day).
inline void create(QSqlDatabase &db, int people, const QDate &month)
{
    run(db, "REPLACE INTO vars (name, value) VALUES ('ver_db', '22.03.21')");
    run(db, "INSERT INTO groups (gid, name, flexi, checkUnrecog, vouchers, voucher_val) VALUES (1, 'office', 0, 1800, 1, 14400)");
    // The times are seconds of the day: 28800 is 8:00 and 59400 is 16:30. These 8.5 hours less the
    // 1,800-second break make the `fond` of 28,800, or 8 hours.
    run(db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, break_auto, "
            "break_len) VALUES (1, 1, 0, 28800, 0, 0, 28800, 59400, 21600, 1800)");
    // The two `iid` values, 3 and 8, are the ones that the random leaves and visits below use.
    run(db, "INSERT INTO funds (unit, iid, type) VALUES (2, 3, 0), (0, 8, 0)");

    // The generator is local and starts from the same seed in each call, so two databases filled
    // for the same people and month match. One more draw anywhere in the loop would shift all
    // later rows.
    std::mt19937 rng(20240201);
    std::uniform_int_distribution<int> jitter(-600, 600);
    std::uniform_int_distribution<int> chance(0, 99);
    db.transaction();
    QSqlQuery ins(db);
    ins.prepare("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (?, ?, ?, ?, 0)");
    const auto passage = [&](int uid, int iid, int type, qint64 when) {
        ins.addBindValue(uid);
        ins.addBindValue(iid);
        ins.addBindValue(type);
        ins.addBindValue(when);
        ins.exec();
    };
    for (int uid = 1; uid <= people; ++uid) {
        run(db, "INSERT INTO people (uid, pid, gid, begin, lastCalc, status) VALUES (?, ?, 1, ?, ?, 1)",
            {uid, uid, midnight(QDate(2020, 1, 1)), midnight(month.addDays(-1))});
        for (QDate d = month; d.month() == month.month(); d = d.addDays(1)) {
            // Qt counts Monday as 1, so 6 and 7 are the weekend.
            if (d.dayOfWeek() > 5)
                continue;
            const qint64 m = midnight(d);
            // Arrival falls between 7:45 and 8:05: 8:00 less five minutes, give or take ten.
            passage(uid, 1, 1, m + 8 * 3600 + jitter(rng) - 300);
            // In about 5 of 100 days there is an absence from 11:00 to 12:30.
            if (chance(rng) < 5) {
                passage(uid, 8, 0, m + 11 * 3600);
                passage(uid, 8, 1, m + 12 * 3600 + 1800);
            }
            // Leaving falls between 16:20 and 16:40, about 3 in 100 times with `iid` 3.
            passage(uid, chance(rng) < 3 ? 3 : 1, 0, m + 16 * 3600 + 1800 + jitter(rng));
        }
    }
    db.commit();
}

// The company's faces: names, group 1 "Dielňa" under the master group "Výroba", five
// terminals with a fifth of the people each, and today's arrivals at about 7:00.
inline void equip(QSqlDatabase &db, int people)
{
    const char *const surnames[] = {"Adamová", "Benko", "Cibulová", "Dlhý", "Erdélyi", "Fekete", "Gregor",
                                    "Horváthová", "Ivan", "Jurčo", "Kováč", "Lukáčová", "Mráz", "Novák"};
    const char *const names[] = {"Eva", "Ján", "Mária", "Peter", "Zuzana", "Martin", "Lucia", "Tomáš"};
    run(db, "INSERT INTO mastergroups (mgid, name) VALUES (1, 'Výroba')");
    run(db, "UPDATE `groups` SET parent = 1, name = 'Dielňa' WHERE gid = 1");
    db.transaction();
    QSqlQuery person(db);
    person.prepare("UPDATE people SET name = ?, surname = ? WHERE uid = ?");
    // First names repeat after 8 people and surnames after 14, so a full name returns after 56:
    // persons 1 and 57 are both Ján Benko.
    for (int uid = 1; uid <= people; ++uid) {
        person.addBindValue(QString::fromUtf8(names[uid % 8]));
        person.addBindValue(QString::fromUtf8(surnames[uid % 14]));
        person.addBindValue(uid);
        person.exec();
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const char *const terms[] = {"Vrátnica", "Sklad", "Dielňa A", "Dielňa B", "Jedáleň"};
    // Terminal 4 gets an `online` time two hours old, the others one of 30 seconds ago.
    for (int t = 1; t <= 5; ++t)
        run(db, "INSERT INTO term (tid, mac, ip, name, status, flags, online, type, ostrelID) VALUES (?, ?, ?, ?, 1, 1, ?, '', ?)",
            {t, QStringLiteral("m%1").arg(t), QStringLiteral("10.0.0.%1").arg(t), QString::fromUtf8(terms[t - 1]),
             t == 4 ? now - 7200 : now - 30, 1000 + t});
    // The arrivals below use the same formula, so everyone arrives at the terminal they are linked
    // to; person 7 gets terminal 3.
    run(db, "INSERT INTO people_term (uid, tid) SELECT uid, 1 + uid % 5 FROM people");
    // (the passage triggers write `people`: one row at a time)
    QSqlQuery arrival(db);
    arrival.prepare("INSERT INTO inters_data (uid, iid, type, `date`, created, tid) VALUES (?, 1, 1, ?, 0, ?)");
    const qint64 today = QDate::currentDate().startOfDay().toSecsSinceEpoch();
    for (int uid = 1; uid <= people; ++uid) {
        arrival.addBindValue(uid);
        // Spreads the arrivals over half an hour, from 7:00:00 to 7:29:59.
        arrival.addBindValue(today + 7 * 3600 + uid % 1800);
        arrival.addBindValue(1 + uid % 5);
        arrival.exec();
    }
    db.commit();
}

} // namespace BenchCompany
