// The desktop program's calculation paths on the company of kalvetdb_benchmark, with last
// month's passages:
//  1. the reference: the plug-in's engine with its database repository and a funds repository
//     on its signals, as kalvetdb_benchmark runs it, in one database;
//  2. the desktop worker (KalvetWorker) on the same company in a second database;
//  3. 300 print-time month recalculations (FakeAtten) of the company's people.
// Prints person-months per second of 1 and 2, their ratio, whether their result tables agree,
// and the time of 3.
//
//   TARVO_TEST_DB_ENV=build/testdb/server.env attendance_benchmark [people=200] [prints=300]
// (start the private server first: scripts/mariadb.sh start build/testdb)

#include "../common/benchcalculation.h"
#include "../common/benchcompany.h"
#include "../common/resultdigest.h"
#include "engine/kalvet.h"
#include "fakeatten.h"
#include "funds/fundsrepository.h"
#include "kalvetbinding.h"
#include "plugin/ikalvetplugin.h"
#include "repository/kalvetrepository.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "testdatabase.h"
#include "timehelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using BenchCompany::midnight;
using BenchCompany::scalar;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int people = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    const int prints = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 300;
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    const QDate prev = QDate::currentDate().addMonths(-1);
    const QDate month(prev.year(), prev.month(), 1);

    // The worker's database is the program's default connection, as in the desktop program.
    QSqlDatabase desk = TestDb::create(QStringLiteral("attendance_bench_desk"));
    QSqlDatabase reference = TestDb::create(QStringLiteral("attendance_bench_ref"), QStringLiteral("reference"));
    QString error;
    if (!desk.isOpen() || !reference.isOpen() || !SchemaSetup::createCurrent(desk, &error)
        || !SchemaSetup::createCurrent(reference, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    BenchCompany::create(desk, people, month);
    BenchCompany::create(reference, people, month);
    Shell::setPluginRoot(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
    IKalvetPlugin *plugin = KalvetLoader::loadPlugin();
    if (!plugin) {
        std::fprintf(stderr, "the calculation plug-in is missing\n");
        return 1;
    }
    // Both calculate last month and this one (attenPlusMonths 0).
    const double personMonths = people * 2.0;

    QElapsedTimer timer;
    const qint64 referenceMs = qMax<qint64>(1, BenchCalculation::calculateAll(plugin, reference));

    qint64 workerMs = 0;
    {
        KalvetWorker worker(desk, plugin);
        QStringList uids;
        for (int uid = 1; uid <= people; ++uid)
            uids << QString::number(uid);
        worker.setPeople(uids.join(QLatin1Char(',')));
        timer.start();
        worker.start();
        worker.wait();
        workerMs = qMax<qint64>(1, timer.elapsed());
    }

    const double refRate = personMonths * 1000.0 / double(referenceMs);
    const double workerRate = personMonths * 1000.0 / double(workerMs);
    std::printf("people: %d, passages: %lld, person-months: %.0f\n", people,
                scalar(desk, "SELECT COUNT(*) FROM inters_data"), personMonths);
    std::printf("reference (engine on the database, funds on its signals): %lld ms, %.1f person-months/s\n",
                referenceMs, refRate);
    std::printf("desktop worker: %lld ms, %.1f person-months/s (%.0f %% of the reference)\n", workerMs, workerRate,
                100.0 * workerRate / refRate);
    std::printf("fund moves: %lld, result tables equal: %s\n", scalar(desk, "SELECT COUNT(*) FROM funds_move"),
                BenchDigest::resultDigest(desk) == BenchDigest::resultDigest(reference) ? "yes" : "NO");

    FakeAtten fake;
    const uint first = uint(midnight(month));
    const uint last = uint(midnight(month.addMonths(1)));
    int rows = 0;
    timer.restart();
    for (int i = 0; i < prints; ++i) {
        fake.recalc(QString::number(i % people + 1), first, last);
        rows += fake.getAttenCount();
    }
    const qint64 printMs = timer.elapsed();
    std::printf("print-time recalculations: %d months in %lld ms (%.1f ms each, %d day rows)\n", prints, printMs,
                double(printMs) / qMax(1, prints), rows);
    return 0;
}
