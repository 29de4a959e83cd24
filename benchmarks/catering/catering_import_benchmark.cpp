// Imports a CSV of foods, each with a menu item, into an empty catalogue: the small file
// (reference) and the large one in the same run, rows per second for both and the ratio of
// their times.
//
//   TARVO_TEST_DB_ENV=/tmp/tarvo-bench/server.env catering_import_benchmark [large=2000] [small=200] [rounds=3]

#include "benchargs.h"
#include "cateringaccess.h"
#include "foodcsv.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Builds the text with quoted fields, since the price has a decimal comma and the allergens field
// a comma of its own. Prices run from 2,50 to 10,50 and the dates cycle through 60 days: row 1
// costs 3,50 on 2030-01-08, and row 61 falls on that date again.
QString csv(int rows)
{
    QString text = QStringLiteral("id,dodavatel,typ,nazov,popis,cena,alergeny,datum,vydaj,stredisko\r\n");
    const QDate start(2030, 1, 7);
    for (int i = 1; i <= rows; ++i)
        text += QStringLiteral("\"\",\"Kuchyňa\",\"Hlavné jedlo\",\"Jedlo č. %1\",\"Popis jedla %1\",\"%2,50\",\"1, 7\",\"%3\",\"obed\",\"\"\r\n")
                    .arg(i)
                    .arg(i % 9 + 2)
                    .arg(start.addDays(i % 60).toString(Qt::ISODate));
    return text;
}

// Returns the import's time in milliseconds, or -1 when the database can't be made or the import
// is incomplete. Size and round are both part of the database name, which keeps the runs apart.
double importOnce(int rows, int round)
{
    const QString dbName = QStringLiteral("catering_bench_%1_%2").arg(rows).arg(round);
    QSqlDatabase db = TestDb::create(dbName, dbName);
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return -1;
    }
    // Every row of the CSV names this supplier, so the two spellings must stay the same.
    TestDb::exec(db, QStringLiteral("INSERT INTO cat_suppliers (name, deadline, daysto) VALUES ('Kuchyňa', '10:00', 1)"));
    // The text is built before the clock starts, which leaves its cost out of the result.
    const QString text = csv(rows);
    QElapsedTimer timer;
    timer.start();
    const FoodCsv::ImportResult r = FoodCsv::importText(db, text, CateringAccess::admin(db, 0));
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    // Both counts must match the row number; a partial import would look fast, so it yields no
    // time at all.
    if (r.foodsWritten != rows || r.itemsWritten != rows) {
        std::fprintf(stderr, "import wrote %d foods and %d items of %d\n", r.foodsWritten, r.itemsWritten, rows);
        return -1;
    }
    db.close();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!BenchArgs::haveDatabase("catering_import_benchmark"))
        return 69;
    const int large = argc > 1 ? BenchArgs::positive(argv[1]) : 2000;
    const int small = argc > 2 ? BenchArgs::positive(argv[2]) : 200;
    const int rounds = argc > 3 ? BenchArgs::positive(argv[3]) : 3;
    // BenchArgs::positive gives -1 for anything but a whole number of at least 1, so one sign test
    // per argument is enough.
    if (large < 0 || small < 0 || rounds < 0)
        return BenchArgs::usage("catering_import_benchmark", "[large=2000] [small=200] [rounds=3]");
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    QList<double> smallMs, largeMs;
    // The two sizes alternate within a round, so a slow spell of the machine is likelier to touch
    // both than just one.
    for (int round = 1; round <= rounds; ++round) {
        const double s = importOnce(small, round);
        const double l = importOnce(large, round);
        if (s < 0 || l < 0)
            return 1;
        smallMs << s;
        largeMs << l;
        std::printf("round %d: %d rows %.0f ms (%.0f rows/s), %d rows %.0f ms (%.0f rows/s), ratio %.2f\n", round, small, s,
                    small / s * 1000, large, l, large / l * 1000, l / s);
    }
    std::sort(smallMs.begin(), smallMs.end());
    std::sort(largeMs.begin(), largeMs.end());
    // With 3 rounds this picks index 1, the middle; with 4 it picks index 2, the upper of the two
    // middle times. Each size is sorted on its own, so the two medians may come from different
    // rounds.
    const double s = smallMs.at(smallMs.size() / 2), l = largeMs.at(largeMs.size() / 2);
    std::printf("median: %d rows %.0f ms (%.0f rows/s), %d rows %.0f ms (%.0f rows/s), time ratio %.2f for %.0fx the rows\n", small,
                s, small / s * 1000, large, l, large / l * 1000, l / s, double(large) / small);
    return 0;
}
