// Recalculates one month of a generated company on the database: the engine with its own
// database repository (day records, group months, monthly records) and a funds repository on
// its signals. Prints person-months per second and the rows written.
//
//   TARVO_TEST_DB_ENV=build/testdb/server.env kalvetdb_benchmark [people=200]
// (start the private server first: scripts/mariadb.sh start build/testdb)

#include "../common/resultdigest.h"
#include "engine/kalvet.h"
#include "funds/fundsrepository.h"
#include "repository/kalvetrepository.h"
#include "repository/sqlhelpers.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <random>

namespace {

bool run(QSqlDatabase &db, const QString &sql, const QVariantList &binds = {})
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

qint64 scalar(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql) && q.next() ? q.value(0).toLongLong() : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int people = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    const QDate month(2024, 2, 1);
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));

    QSqlDatabase db = TestDb::create(QStringLiteral("kalvetdb_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    run(db, "REPLACE INTO vars (name, value) VALUES ('ver_db', '22.03.21')");
    run(db, "INSERT INTO groups (gid, name, flexi, checkUnrecog, vouchers, voucher_val) VALUES (1, 'office', 0, 1800, 1, 14400)");
    run(db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, break_auto, "
            "break_len) VALUES (1, 1, 0, 28800, 0, 0, 28800, 59400, 21600, 1800)");
    run(db, "INSERT INTO funds (unit, iid, type) VALUES (2, 3, 0), (0, 8, 0)");

    std::mt19937 rng(20240201);
    std::uniform_int_distribution<int> jitter(-600, 600);
    std::uniform_int_distribution<int> chance(0, 99);
    QElapsedTimer timer;
    timer.start();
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
            {uid, uid, KalvetSql::midnightOf(QDate(2020, 1, 1)), KalvetSql::midnightOf(month.addDays(-1))});
        for (QDate d = month; d.month() == month.month(); d = d.addDays(1)) {
            if (d.dayOfWeek() > 5)
                continue;
            const qint64 m = KalvetSql::midnightOf(d);
            passage(uid, 1, 1, m + 8 * 3600 + jitter(rng) - 300);
            if (chance(rng) < 5) {
                passage(uid, 8, 0, m + 11 * 3600);
                passage(uid, 8, 1, m + 12 * 3600 + 1800);
            }
            passage(uid, chance(rng) < 3 ? 3 : 1, 0, m + 16 * 3600 + 1800 + jitter(rng));
        }
    }
    db.commit();
    const qint64 generateMs = timer.elapsed();

    Kalvet engine;
    auto *repo = qobject_cast<KalvetRepository *>(engine.ownRepository());
    repo->setDatabase(db, true);
    FundsRepository funds(false);
    funds.setDatabase(repo->database(), false);
    funds.init();
    funds.attachToCalculation(&engine, repo);
    engine.settings.todayMidnight = quint32(KalvetSql::midnightOf(QDate(2024, 2, 29)));
    timer.restart();
    engine.calculateAll();
    const qint64 ms = qMax<qint64>(1, timer.elapsed());

    std::printf("people: %d, passages: %lld (generated in %lld ms)\n", people,
                scalar(db, "SELECT COUNT(*) FROM inters_data"), generateMs);
    std::printf("calculation on the database with funds and monthly records: %lld ms, %.1f person-months/s\n", ms,
                people * 1000.0 / double(ms));
    std::printf("rows: atten %lld, atten_data %lld, atten_month %lld, groups_month %lld, funds_move %lld, "
                "funds_status %lld\n",
                scalar(db, "SELECT COUNT(*) FROM atten"), scalar(db, "SELECT COUNT(*) FROM atten_data"),
                scalar(db, "SELECT COUNT(*) FROM atten_month"), scalar(db, "SELECT COUNT(*) FROM groups_month"),
                scalar(db, "SELECT COUNT(*) FROM funds_move"), scalar(db, "SELECT COUNT(*) FROM funds_status"));
    std::printf("result digest: %s\n", BenchDigest::resultDigest(db).constData());
    return 0;
}
