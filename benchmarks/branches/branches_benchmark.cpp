// Adds 1,000 people to a branch with 10 active terminals and 5 administrators, then removes
// them, each change carried on to `people_term`, `admins_people` and the terminal queue in one
// transaction. As a reference in the same run: the bare `brape` insert and delete of the same
// people without anything carried on.
//
//   TARVO_TEST_DB_ENV=build/testdb/server.env branches_benchmark [people=1000] [rounds=3]
// (start the private server first: scripts/mariadb.sh start build/testdb)

#include "branchesrepository.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

namespace {

bool run(QSqlDatabase &db, const QString &sql)
{
    return TestDb::exec(db, sql);
}

// Takes a plain literal so the callers in main need no QString; the text must be Latin-1, which
// plain SQL is.
qint64 scalar(QSqlDatabase &db, const char *sql)
{
    return TestDb::scalar(db, QLatin1String(sql));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int people = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int rounds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3;
    // Only critical messages keep their text, so warnings and debug lines don't mix into the
    // printed results.
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));

    QSqlDatabase db = TestDb::create(QStringLiteral("branches_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    QStringList values;
    // Every twentieth person gets status 0. With 1,000 people that makes 50 such rows, and the
    // queue statement further down, which asks for status 1, covers the other 950.
    for (int i = 1; i <= people; ++i)
        values << QStringLiteral("(%1, %1, 'Meno', 'Priezvisko%1', %2)").arg(i).arg(i % 20 ? 1 : 0);
    run(db, QStringLiteral("INSERT INTO people (uid, pid, name, surname, status) VALUES ") + values.join(','));
    run(db, "INSERT INTO branches (bid, name) VALUES (1, 'Centrála')");
    for (int t = 1; t <= 10; ++t)
        run(db, QStringLiteral("INSERT INTO term (tid, mac, name, status, bid) VALUES (%1, 'mac%1', 'T%1', 1, 1)").arg(t));
    // Each administrator is tied to branch 1 through `bradm`, which gives the bare insert below
    // five `admins_people` rows per person.
    for (int a = 11; a <= 15; ++a) {
        run(db, QStringLiteral("INSERT INTO admins (aid, login, name) VALUES (%1, 'adm%1', 'Admin %1')").arg(a));
        run(db, QStringLiteral("INSERT INTO bradm (bid, aid) VALUES (1, %1)").arg(a));
    }
    // The ids become one comma-separated text that goes straight into every IN(...) and into both
    // repository calls, so all the measurements work on the same people. A count of 0 leaves it
    // empty, and the round's first insert then fails and ends the program.
    QStringList ids;
    for (int i = 1; i <= people; ++i)
        ids << QString::number(i);
    const QString list = ids.join(',');

    BranchesRepository repo(nullptr, true, true);
    QElapsedTimer timer;
    std::printf("people %d, 10 terminals, 5 administrators\n", people);
    for (int r = 1; r <= rounds; ++r) {
        timer.start();
        if (!run(db, QStringLiteral("INSERT INTO brape (bid, uid, since) SELECT 1, uid, UNIX_TIMESTAMP() FROM people "
                                    "WHERE uid IN(%1)").arg(list)))
            return 1;
        const qint64 refAdd = timer.elapsed();
        timer.start();
        // Besides being the second reference, this delete empties the branch again, so that the
        // repository's add below starts with nobody in it.
        run(db, QStringLiteral("DELETE FROM brape WHERE bid = 1 AND uid IN(%1)").arg(list));
        const qint64 refDel = timer.elapsed();

        // The rows a change carries on, bare: the same terminal, queue and administrator rows with
        // one INSERT … SELECT each, undone.
        timer.start();
        // The transaction lets the three inserts be undone together; left in place, their rows
        // would already exist when the repository adds the same people.
        db.transaction();
        run(db, QStringLiteral("INSERT INTO people_term (tid, uid) SELECT t.tid, p.uid FROM term t JOIN people p "
                               "ON p.uid IN(%1) WHERE t.bid = 1").arg(list));
        // The queue gets one row per terminal and person with status 1: 10 x 950 = 9,500 by
        // default, against 10 x 1,000 = 10,000 in `people_term`.
        run(db, QStringLiteral("INSERT INTO term_sync (tid, type, ref, ref_col, ref_id, created, flags) SELECT t.tid, 'I', "
                               "'people_term', 'uid', p.uid, UNIX_TIMESTAMP(), 2 FROM term t JOIN people p ON p.status = 1 "
                               "AND p.uid IN(%1) WHERE t.bid = 1").arg(list));
        run(db, QStringLiteral("INSERT INTO admins_people (aid, uid) SELECT ba.aid, p.uid FROM bradm ba JOIN people p "
                               "ON p.uid IN(%1) WHERE ba.bid = 1").arg(list));
        // Read before the rollback, so the bare figure holds the three inserts without the cost of
        // undoing them.
        const qint64 bare = timer.elapsed();
        db.rollback();

        timer.start();
        if (!repo.addPeopleToBranch(1, list)) {
            std::fprintf(stderr, "add failed\n");
            return 1;
        }
        const qint64 add = timer.elapsed();
        // The counts are taken between the two changes, after the add's time has been read, so
        // they fall into neither measurement.
        const qint64 terms = scalar(db, "SELECT COUNT(*) FROM people_term");
        const qint64 admins = scalar(db, "SELECT COUNT(*) FROM admins_people");
        const qint64 queued = scalar(db, "SELECT COUNT(*) FROM term_sync");
        timer.start();
        if (!repo.delPeopleFromBranch(1, list)) {
            std::fprintf(stderr, "remove failed\n");
            return 1;
        }
        const qint64 del = timer.elapsed();
        // The last three counts run while the arguments are evaluated, after the removal's time is
        // already stored. A reference that took less than a millisecond reads as 0, and its ratio
        // is printed as 0.0 instead of dividing by it.
        std::printf("round %d: add %lld ms (people_term %lld, admins_people %lld, term_sync %lld), remove %lld ms "
                    "(people_term %lld, admins_people %lld, term_sync %lld); reference brape only: add %lld ms, "
                    "remove %lld ms; %.1f x and %.1f x the reference; the added rows bare %lld ms (adding %.1f x these)\n",
                    r, add, terms, admins, queued, del, scalar(db, "SELECT COUNT(*) FROM people_term"),
                    scalar(db, "SELECT COUNT(*) FROM admins_people"), scalar(db, "SELECT COUNT(*) FROM term_sync"),
                    refAdd, refDel, refAdd ? double(add) / double(refAdd) : 0.0, refDel ? double(del) / double(refDel) : 0.0, bare,
                    bare ? double(add) / double(bare) : 0.0);
        // Queue rows outlast the removal, so they are cleared here; otherwise the next round's
        // `term_sync` counts would include this round's.
        run(db, "DELETE FROM term_sync");
    }
    return 0;
}
