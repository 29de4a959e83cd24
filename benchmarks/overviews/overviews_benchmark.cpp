// Presence refresh of the desktop program's home screen for a company of 1,000 people (half of
// them present, one deciding passage each, two branches), against a reference measured in the
// same run: one plain SELECT of the same people rows. Prints both times and their ratio.
//
//   TARVO_TEST_DB_ENV=build/testdb/server.env overviews_benchmark [people=1000] [runs=5]
// (start the private server first: scripts/mariadb.sh start build/testdb)

#include "presentpeoplemodel.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int people = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    QSqlDatabase db = TestDb::create(QStringLiteral("overviews_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    TestDb::exec(db, "INSERT INTO `groups` (gid, name, flexi) VALUES (3, 'A', 0)");
    TestDb::exec(db, "INSERT INTO inters (iid, name, shortcut) VALUES (500, 'Práca', 'XP')");
    TestDb::exec(db, "INSERT INTO branches (bid, name) VALUES (1, 'Sever'), (2, 'Juh')");
    db.transaction();
    QSqlQuery p(db), d(db), b(db);
    p.prepare("INSERT INTO people (uid, pid, gid, name, surname, status, begin, present, presentID) VALUES (?, ?, 3, ?, ?, 1, ?, ?, ?)");
    d.prepare("INSERT INTO inters_data (id, uid, iid, type, `date`, created) VALUES (?, ?, 500, ?, ?, 0)");
    b.prepare("INSERT INTO brape (bid, uid, since) VALUES (?, ?, 0)");
    for (int uid = 1; uid <= people; ++uid) {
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
    qint64 reference = 0;
    qint64 refresh = 0;
    int rows = 0;
    for (int i = 0; i < runs; ++i) {
        t.start();
        QSqlQuery q(db);
        q.exec("SELECT p.uid, p.pid, p.name, p.surname, p.begin, p.end FROM people p WHERE p.status=1 ORDER BY surname");
        while (q.next()) {
        }
        reference += t.nsecsElapsed();
        t.start();
        PresentPeopleModel present;
        present.refresh();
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
            present.index(r, PresentPeopleModel::ColName).data();
            present.index(r, PresentPeopleModel::ColTime).data();
        }
        refresh += t.nsecsElapsed();
    }
    std::printf("people %d, rows listed %d, runs %d\n", people, rows, runs);
    std::printf("reference: plain people SELECT      %8.1f ms per run\n", reference / 1e6 / runs);
    std::printf("presence refresh (in and out, texts) %8.1f ms per run (%.1f x reference)\n", refresh / 1e6 / runs,
                double(refresh) / double(reference));
    return rows == people ? 0 : 2;
}
