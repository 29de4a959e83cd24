// Recalculates one month of a generated company on the database: the engine with its own
// database repository (day records, group months, monthly records) and a funds repository on
// its signals. Prints person-months per second and the rows written.
//
//   TARVO_TEST_DB_ENV=/tmp/tarvo-bench/server.env kalvetdb_benchmark [people=200]
// (start a private server of its own first: scripts/mariadb.sh start /tmp/tarvo-bench)

#include "../common/benchargs.h"
#include "../common/benchcompany.h"
#include "../common/resultdigest.h"
#include "../common/serverstatus.h"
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

using BenchCompany::scalar;

// Setup, generation and the funds hookup all come before the first counter reading, and the row
// counts and digest after the second, so the printed speed and statement figures cover
// calculateAll. A schema that can't be created ends the run with 1, a missing database setting
// with 2.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int people = argc > 1 ? BenchArgs::positive(argv[1]) : 200;
    if (argc > 2 || people < 0)
        return BenchArgs::usage("kalvetdb_benchmark", "[people=200]");
    if (!BenchArgs::haveDatabase("kalvetdb_benchmark"))
        return 2;
    const QDate month(2024, 2, 1);
    // Critical messages alone keep their text; every other level expands to nothing, so engine
    // output doesn't mix with the report.
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));

    QSqlDatabase db = TestDb::create(QStringLiteral("kalvetdb_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    BenchCompany::create(db, people, month);
    const qint64 generateMs = timer.elapsed();

    Kalvet engine;
    auto *repo = qobject_cast<KalvetRepository *>(engine.ownRepository());
    repo->setDatabase(db, true);
    FundsRepository funds(false);
    // Takes the connection from repo, so this has to follow repo's setDatabase.
    funds.setDatabase(repo->database(), false);
    funds.init();
    // Attached before calculateAll, since signals sent earlier would not reach the funds
    // repository and its rows would be missing from the measured work.
    funds.attachToCalculation(&engine, repo);
    // 2024 is a leap year, so today is the last day of the generated month.
    engine.settings.todayMidnight = quint32(KalvetSql::midnightOf(QDate(2024, 2, 29)));
    const BenchStatus::Counts before = BenchStatus::read(db);
    timer.restart();
    engine.calculateAll();
    // At least 1 ms, because the rate below divides by it: 200 people in 4000 ms give 50
    // person-months/s.
    const qint64 ms = qMax<qint64>(1, timer.elapsed());
    const BenchStatus::Counts used = BenchStatus::read(db) - before;

    std::printf("people: %d, passages: %lld (generated in %lld ms)\n", people,
                scalar(db, "SELECT COUNT(*) FROM inters_data"), generateMs);
    std::printf("calculation on the database with funds and monthly records: %lld ms, %.1f person-months/s\n", ms,
                people * 1000.0 / double(ms));
    // The server's Queries counter includes statements run inside stored programs and Questions
    // does not; resets and prepares are subtracted too, so that they don't pass for routine work.
    std::printf("per person: %.1f statements, %.1f round trips, %.1f more statements inside routines and triggers\n",
                double(used.questions) / people, double(used.roundTrips()) / people,
                double(used.queries - used.questions - used.resets - used.prepares) / people);
    std::printf("rows: atten %lld, atten_data %lld, atten_month %lld, groups_month %lld, funds_move %lld, "
                "funds_status %lld\n",
                scalar(db, "SELECT COUNT(*) FROM atten"), scalar(db, "SELECT COUNT(*) FROM atten_data"),
                scalar(db, "SELECT COUNT(*) FROM atten_month"), scalar(db, "SELECT COUNT(*) FROM groups_month"),
                scalar(db, "SELECT COUNT(*) FROM funds_move"), scalar(db, "SELECT COUNT(*) FROM funds_status"));
    std::printf("result digest: %s\n", BenchDigest::resultDigest(db).constData());
    return 0;
}
