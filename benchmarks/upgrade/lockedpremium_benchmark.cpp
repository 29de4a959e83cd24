// The upgrade's fill of the locked days' calendar-day hours on a generated company: `people`
// people over `months` months from January 2024 (half of them on nights from Sunday to Thursday
// and on every other Friday and Saturday, half on day shifts), calculated, every month but the
// last locked, the locked days' hours taken away as the version before the column left them;
// then the migration alone, timed, and run a second time. Prints the time, the statements and
// what it filled against what the calculation had stored.
//
//   TARVO_TEST_DB_ENV=/tmp/tarvo-bench/server.env lockedpremium_benchmark [people=200] [months=12]
// (start a private server of its own first: scripts/mariadb.sh start /tmp/tarvo-bench)

#include "../common/benchargs.h"
#include "../common/benchcompany.h"
#include "../common/serverstatus.h"
#include "engine/kalvet.h"
#include "funds/fundsrepository.h"
#include "lockedpremiumwork.h"
#include "repository/kalvetrepository.h"
#include "repository/sqlhelpers.h"
#include "schemasetup.h"
#include "tarvodbmigrator.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using BenchCompany::midnight;
using BenchCompany::run;
using BenchCompany::scalar;

namespace {

// Fills the empty schema with one group, one shift and each person's raw passages from `first` up
// to, but not including, `end`. Nothing is calculated here; the engine does that later from these
// rows.
void createCompany(QSqlDatabase &db, int people, const QDate &first, const QDate &end)
{
    run(db, "REPLACE INTO vars (name, value) VALUES ('ver_db', '22.03.21')");
    // The night bounds are seconds from midnight: 79200 is 22:00 and 108000 is 30:00, that is
    // 06:00 the next day, the same span as the night passages below.
    run(db, "INSERT INTO `groups` (gid, name, flexi, vouchers, voucher_val, night, night_begin, night_end, checkUnrecog, "
            "rid) VALUES (1, 'shifts', 1, 1, 16200, 1, 79200, 108000, 1800, 1)");
    // The fixed times, 28800 and 59400, are 08:00 and 16:30, matching the day passages below.
    run(db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, break_auto, "
            "break_len) VALUES (1, 1, 0, 28800, 21600, 86340, 28800, 59400, 21600, 1800)");
    // One transaction holds all the people and passages, so the server doesn't commit after every
    // row.
    db.transaction();
    QSqlQuery ins(db);
    ins.prepare("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (?, 1, ?, ?, ?)");
    // Values bind by position, so their order must follow the column list; the same moment goes
    // into both `date` and `created`.
    const auto passage = [&](int uid, int type, qint64 when) {
        ins.addBindValue(uid);
        ins.addBindValue(type);
        ins.addBindValue(when);
        ins.addBindValue(when);
        ins.exec();
    };
    for (int uid = 1; uid <= people; ++uid) {
        run(db, "INSERT INTO people (uid, pid, gid, begin, lastCalc, status) VALUES (?, ?, 1, ?, ?, 1)",
            {uid, uid, midnight(QDate(2020, 1, 1)), midnight(first.addDays(-1))});
        const bool nights = uid % 2 == 0;
        for (QDate d = first; d < end; d = d.addDays(1)) {
            const qint64 m = midnight(d);
            const int dow = d.dayOfWeek();
            if (nights) {
                // Week number plus half the uid sets who works this weekend: in week 1 uid 2 gives
                // 1 + 1 = 2 and works, uid 4 gives 1 + 2 = 3 and is off. The next week they swap.
                const bool weekend = (dow == 5 || dow == 6) && (d.weekNumber() + uid / 2) % 2 == 0;
                if (dow == 7 || dow <= 4 || weekend) {
                    passage(uid, 1, m + 22 * 3600);
                    // The shift ends on the following day, so a night begun on the last generated
                    // day leaves its closing passage on `end` itself.
                    passage(uid, 0, midnight(d.addDays(1)) + 6 * 3600);
                }
            } else if (dow <= 5) {
                passage(uid, 1, m + 8 * 3600);
                passage(uid, 0, m + 16 * 3600 + 1800);
            }
        }
    }
    db.commit();
}

// Removes the migration's record so that the migrator takes it up again, then times the migrator
// alone. Returns the milliseconds, or -1 on failure, and then `used` is left unset.
qint64 msOf(QSqlDatabase &db, const QString &migration, QString *error, BenchStatus::Counts *used)
{
    run(db, "DELETE FROM tarvodb_migrations WHERE version = ?", {migration});
    const BenchStatus::Counts before = BenchStatus::read(db);
    QElapsedTimer timer;
    timer.start();
    if (!TarvoDbMigrator::migrate(db, nullptr, error))
        return -1;
    // Read before the second status query, so that query isn't part of the time.
    const qint64 ms = timer.elapsed();
    *used = BenchStatus::read(db) - before;
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int people = argc > 1 ? BenchArgs::positive(argv[1]) : 200;
    const int months = argc > 2 ? BenchArgs::positive(argv[2]) : 12;
    if (argc > 3 || people < 0 || months < 0 || months > 36)
        return BenchArgs::usage("lockedpremium_benchmark", "[people=200] [months=12 (at most 36)]");
    if (!BenchArgs::haveDatabase("lockedpremium_benchmark"))
        return 2;
    // Only warnings and critical messages produce text; debug and info output would otherwise mix
    // with the results.
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}%{if-warning}%{message}%{endif}"));
    const QDate first(2024, 1, 1);
    const QDate end = first.addMonths(months);
    // Year and month as one number: 12 months from January 2024 end on 2024-12-31, giving 202412.
    // It compares directly with the `month` columns.
    const int lastMonth = end.addDays(-1).year() * 100 + end.addDays(-1).month();

    QSqlDatabase db = TestDb::create(QStringLiteral("lockedpremium_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    createCompany(db, people, first, end);
    Kalvet engine;
    auto *repo = qobject_cast<KalvetRepository *>(engine.ownRepository());
    repo->setDatabase(db, true);
    FundsRepository funds(false);
    // The repository must have its database by now, since the funds take theirs from it. They are
    // also attached before calculateAll(), so that the calculation runs with them.
    funds.setDatabase(repo->database(), false);
    funds.init();
    funds.attachToCalculation(&engine, repo);
    // The engine's today is the day after the generated range, whatever the real date, so the same
    // arguments give the same calculated days.
    engine.settings.todayMidnight = quint32(KalvetSql::midnightOf(end));
    engine.calculateAll();
    // Locked as the closure locks them, the hours of the locked days as the version before the
    // column left them.
    run(db, "UPDATE atten SET `lock` = 3 WHERE month < ?", {lastMonth});
    // The month's `locks` is the total of its days' lock values: 31 days at 3 give 93. With months
    // = 1 no month lies before the last, so nothing is locked.
    run(db, "UPDATE atten_month SET status = 3, locks = 3 * days WHERE month < ?", {lastMonth});
    // The calculated hours must be copied before the next statement clears them; the comparison at
    // the end joins against this table.
    run(db, "CREATE TABLE bench_calculated AS SELECT id, premiumWork FROM atten WHERE `lock` <> 0");
    run(db, "UPDATE atten SET premiumWork = NULL WHERE `lock` <> 0");
    const qint64 generateMs = timer.elapsed();

    const QString migration = QLatin1String(LockedPremiumWork::migrationName);
    BenchStatus::Counts used, again;
    const BenchStatus::Cpu cpu0 = BenchStatus::cpu();
    const qint64 ms = msOf(db, migration, &error, &used);
    const BenchStatus::Cpu cpu = BenchStatus::cpu() - cpu0;
    // Row count, sum and number of NULLs, taken after each run and joined with slashes. NULLs are
    // counted apart because the sum treats them as 0, so a NULL turned into 0 still shows as a
    // change.
    const QString digest = QStringLiteral("SELECT COUNT(*), SUM(IFNULL(premiumWork, 0)), SUM(premiumWork IS NULL) FROM atten");
    QSqlQuery q(db);
    q.exec(digest);
    q.next();
    const QString first1 = q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() + QLatin1Char('/') + q.value(2).toString();
    // After a failed first run the second is skipped, which keeps the first error text for the
    // message below.
    const qint64 secondMs = ms < 0 ? -1 : msOf(db, migration, &error, &again);
    if (ms < 0 || secondMs < 0) {
        std::fprintf(stderr, "migration failed: %s\n", qPrintable(error));
        return 1;
    }
    q.exec(digest);
    q.next();
    const QString second = q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() + QLatin1Char('/') + q.value(2).toString();

    const qint64 lockedMonths = scalar(db, "SELECT COUNT(*) FROM atten_month WHERE status <> 0");
    std::printf("people: %d, months: %d, locked person-months: %lld, locked days: %lld (generated and calculated in %lld ms)\n",
                people, months, lockedMonths, scalar(db, "SELECT COUNT(*) FROM atten WHERE `lock` <> 0"), generateMs);
    // The divisor is at least 1, so a run with no locked months prints an average instead of
    // dividing by zero.
    std::printf("the fill's migration: %lld ms (%.2f ms a locked person-month), client CPU %.2f s, server CPU %.2f s\n", ms,
                double(ms) / double(qMax<qint64>(1, lockedMonths)), cpu.client, cpu.server);
    std::printf("statements: %lld (%.1f a locked person-month), round trips %lld\n", used.questions,
                double(used.questions) / double(qMax<qint64>(1, lockedMonths)), used.roundTrips());
    std::printf("logged: filled %lld, left as stored %lld, left matching neither %lld\n",
                scalar(db, "SELECT COUNT(*) FROM migration_log WHERE migration = '" + migration + "' AND kind = 0"),
                scalar(db, "SELECT COUNT(*) FROM migration_log WHERE migration = '" + migration + "' AND kind = 1"),
                scalar(db, "SELECT COUNT(*) FROM migration_log WHERE migration = '" + migration + "' AND kind = 2"));
    // A NULL premiumWork counts as the day's `work` on both sides. With work 28800, a row left
    // NULL matches a calculated 28800 but is counted against a calculated 25200. The <=> operator
    // also treats two NULLs as equal.
    std::printf("locked days whose hours differ from the calculation's: %lld\n",
                scalar(db, "SELECT COUNT(*) FROM atten a JOIN bench_calculated c ON c.id = a.id WHERE "
                           "NOT (COALESCE(a.premiumWork, a.work) <=> COALESCE(c.premiumWork, a.work))"));
    std::printf("second run: %lld ms, %lld statements, rows %s (first %s)\n", secondMs, again.questions,
                second == first1 ? "unchanged" : "CHANGED", qPrintable(first1));
    return 0;
}
