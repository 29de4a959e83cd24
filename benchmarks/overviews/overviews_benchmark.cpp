// For a company of 1,000 people, against a reference measured in the same run (one plain SELECT
// of the same people rows):
//  1. the presence refresh of the home screen (half of them present, one deciding passage each,
//     two branches), both lists with their display texts;
//  2. the fund balance print model for 5 funds (three balances and an entitlement each), with
//     the display texts of every cell.
//
//   TARVO_TEST_DB_ENV=build/testdb/server.env overviews_benchmark [people=1000] [runs=5]
// (start the private server first: scripts/mariadb.sh start build/testdb)

#include "fundsstatusprintmodel.h"
#include "presentpeoplemodel.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <cstdio>

// Fills a fresh database with generated people, then times two models against plain SELECTs and
// prints milliseconds per run. People, passages and branches go in first and the presence loop
// measures them; funds, balances and moves are inserted only after that loop, so they cannot weigh
// on its timings. The time counters are sums over all runs and are divided by the run count only
// when printed. The exit code is 0 when the row counts match the generated data, 1 without a
// database and 2 when a count differs.
int main(int argc, char **argv)
{
    // Must come before QApplication, whose constructor picks the platform plug-in; it also
    // replaces any platform set by the caller.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int people = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;
    // Under this pattern only critical messages have any text, so debug output and warnings do not
    // mix with the results.
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    QSqlDatabase db = TestDb::create(QStringLiteral("overviews_bench"));
    QString error;
    // The schema is created only on an open connection; if opening failed, `error` stays empty and
    // lastError() carries the reason.
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    TestDb::exec(db, "INSERT INTO `groups` (gid, name, flexi) VALUES (3, 'A', 0)");
    TestDb::exec(db, "INSERT INTO inters (iid, name, shortcut) VALUES (500, 'Práca', 'XP')");
    TestDb::exec(db, "INSERT INTO branches (bid, name) VALUES (1, 'Sever'), (2, 'Juh')");
    // One transaction spans all inserts of the loop; otherwise autocommit would commit every row
    // separately and filling would take far longer.
    db.transaction();
    QSqlQuery p(db), d(db), b(db);
    p.prepare("INSERT INTO people (uid, pid, gid, name, surname, status, begin, present, presentID) VALUES (?, ?, 3, ?, ?, 1, ?, ?, ?)");
    d.prepare("INSERT INTO inters_data (id, uid, iid, type, `date`, created) VALUES (?, ?, 500, ?, ?, 0)");
    b.prepare("INSERT INTO brape (bid, uid, since) VALUES (?, ?, 0)");
    // The uid doubles as the passage id, so presentID points at the person's own row in
    // inters_data. Uid 7 gets type 1, present 1, a passage 420 seconds ago and branch 2; uid 8
    // gets type 0, present 0, 480 seconds and branch 1.
    for (int uid = 1; uid <= people; ++uid) {
        // Binding is by position, so the calls must keep the order of the placeholders; after
        // exec() the positions start again from the first.
        d.addBindValue(uid);
        d.addBindValue(uid);
        d.addBindValue(uid % 2);
        d.addBindValue(now - 60 * uid);
        d.exec();
        p.addBindValue(uid);
        p.addBindValue(uid);
        p.addBindValue(QStringLiteral("Meno%1").arg(uid));
        p.addBindValue(QStringLiteral("Priezvisko%1").arg(uid));
        p.addBindValue(now - 86400 * 400);
        p.addBindValue(uid % 2);
        p.addBindValue(uid);
        p.exec();
        b.addBindValue(1 + uid % 2);
        b.addBindValue(uid);
        b.exec();
    }
    db.commit();

    QElapsedTimer t;
    // Nanosecond sums over all runs; `rows` by contrast is overwritten and keeps the last run's
    // count.
    qint64 reference = 0;
    qint64 refresh = 0;
    qint64 statements = 0;
    int rows = 0;
    for (int i = 0; i < runs; ++i) {
        t.start();
        QSqlQuery q(db);
        // The rows are only stepped through, no value is read, so this is the bare cost of the
        // statement and its transfer.
        q.exec("SELECT p.uid, p.pid, p.name, p.surname, p.begin, p.end FROM people p WHERE p.status=1 ORDER BY surname");
        while (q.next()) {
        }
        reference += t.nsecsElapsed();
        t.start();
        // Both models are built anew inside the timed part, so their construction counts in every
        // run.
        PresentPeopleModel present;
        present.refresh();
        // The model hands out its rows in portions; without draining it, rowCount() would give
        // only the part loaded so far and the final check would fail.
        while (present.canFetchMore())
            present.fetchMore();
        PresentPeopleModel absent;
        absent.setAbsent(true);
        absent.refresh();
        while (absent.canFetchMore())
            absent.fetchMore();
        rows = present.rowCount() + absent.rowCount();
        // The display texts of every row, as the view draws them.
        for (int r = 0; r < present.rowCount(); ++r) {
            // data() without a role asks for the display text; the result is dropped because only
            // the time to make it matters.
            present.index(r, PresentPeopleModel::ColName).data();
            present.index(r, PresentPeopleModel::ColTime).data();
        }
        refresh += t.nsecsElapsed();
        // The two models' statements alone, their rows read in order.
        const QStringList sql{present.query().lastQuery(), absent.query().lastQuery()};
        // The SQL texts were collected before this start, so only executing them and stepping
        // through their rows is counted.
        t.start();
        for (const QString &text : sql) {
            QSqlQuery plain(db);
            plain.exec(text);
            while (plain.next()) {
            }
        }
        statements += t.nsecsElapsed();
    }
    // Five funds with balances in three months and an entitlement for every person.
    db.transaction();
    QSqlQuery f(db), st(db), mv(db);
    const int year = QDate::currentDate().year();
    // Local midnight of 1 January in epoch seconds, used as the day of every entitlement move.
    const qint64 newYear = QDateTime(QDate(year, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    // Gives iids 600 to 604, fids 80 to 84 and units 0, 1, 2, 0, 1.
    for (int k = 0; k < 5; ++k) {
        TestDb::exec(db, "INSERT INTO inters (iid, name, shortcut) VALUES (?, ?, ?)",
                     {600 + k, QStringLiteral("Fond %1").arg(k), QStringLiteral("F%1").arg(k)});
        TestDb::exec(db, "INSERT INTO funds (fid, unit, iid) VALUES (?, ?, ?)", {80 + k, k % 3, 600 + k});
    }
    st.prepare("INSERT INTO funds_status (uid, fid, month, value) VALUES (?, ?, ?, ?)");
    mv.prepare("INSERT INTO funds_move (type, day, month, value, fid, uid) VALUES (1, ?, ?, ?, ?, ?)");
    for (int uid = 1; uid <= people; ++uid) {
        for (int k = 0; k < 5; ++k) {
            // Months are coded as year * 100 + month: in 2024 these are 202312, 202403 and 202412.
            // With 1,000 people that makes 15,000 balance rows and 5,000 moves.
            for (const int month : {(year - 1) * 100 + 12, year * 100 + 3, year * 100 + 12}) {
                st.addBindValue(uid);
                st.addBindValue(80 + k);
                st.addBindValue(month);
                // Varies by person and fund and also goes below zero: uid 100 with k = 2 gets 1000
                // - 1400 = -400.
                st.addBindValue(uid * 10 - k * 700);
                st.exec();
            }
            mv.addBindValue(newYear);
            mv.addBindValue(year * 100 + 1);
            mv.addBindValue(2000);
            mv.addBindValue(80 + k);
            mv.addBindValue(uid);
            mv.exec();
        }
    }
    db.commit();
    QStringList ids;
    for (int uid = 1; uid <= people; ++uid)
        ids << QString::number(uid);
    qint64 print = 0, printQuery = 0, rowsAlone = 0;
    int printRows = 0;
    for (int i = 0; i < runs; ++i) {
        // The rows the model stands on: the same people's balances and entitlement moves, read plainly.
        t.start();
        QSqlQuery plain(db);
        plain.exec(QStringLiteral("SELECT uid, fid, month, value FROM funds_status WHERE uid IN (%1)").arg(ids.join(',')));
        while (plain.next()) {
        }
        // Running the same query object again discards the first result, which has been read to
        // its end by now.
        plain.exec(QStringLiteral("SELECT uid, fid, value FROM funds_move WHERE type = 1 AND uid IN (%1)").arg(ids.join(',')));
        while (plain.next()) {
        }
        rowsAlone += t.nsecsElapsed();
        t.start();
        FundsStatusPrintModel m;
        m.peopleList = ids.join(QLatin1Char(','));
        // The middle month is June, for which no balance row was stored; the nearest earlier one
        // is March. People and months are set before refresh().
        m.setMonths(uint((year - 1) * 100 + 12), uint(year * 100 + 6), uint(year * 100 + 12));
        m.refresh();
        // An intermediate reading: the timer runs on, so `print` below includes this time and the
        // difference between the two is the cells' share.
        printQuery += t.nsecsElapsed();
        printRows = m.rowCount();
        for (int r = 0; r < m.rowCount(); ++r)
            for (int c = 0; c <= FundsStatusPrintModel::COL_VALUE4; ++c)
                m.index(r, c).data();
        print += t.nsecsElapsed();
    }

    std::printf("people %d, rows listed %d, runs %d\n", people, rows, runs);
    // Nanoseconds / 1e6 gives milliseconds: a sum of 50,000,000 over 5 runs prints as 10.0. The
    // ratios need no division by runs, since both sums cover the same number of them.
    std::printf("reference: plain people SELECT      %8.1f ms per run\n", reference / 1e6 / runs);
    std::printf("presence refresh (in and out, texts) %8.1f ms per run (%.1f x reference; its two statements alone "
                "%.1f ms)\n", refresh / 1e6 / runs, double(refresh) / double(reference), statements / 1e6 / runs);
    std::printf("fund balance print model (%d rows)   %8.1f ms per run (%.1f x reference; its query and rows %.1f ms, "
                "the cells' texts the rest); the people's balance and move rows alone %.1f ms (%.1f x these)\n",
                printRows, print / 1e6 / runs, double(print) / double(reference), printQuery / 1e6 / runs,
                rowsAlone / 1e6 / runs, double(print) / double(rowsAlone));
    // Every person must be listed once, present or absent, and have one print row per fund: 1,000
    // people need 1,000 and 5,000 rows.
    return rows == people && printRows == people * 5 ? 0 : 2;
}
