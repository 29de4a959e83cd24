// Stages one calculated month of a generated company for a payroll export and builds the
// export core's records (daily and monthly worked time, sick-leave spans, every item value)
// for everyone. Reference: reading the same month's day and interruption records from the
// database alone.
//
//   TARVO_TEST_DB_ENV=/tmp/tarvo-bench/server.env QT_QPA_PLATFORM=offscreen pam_benchmark [people=1000]
// (start a private server of its own first: scripts/mariadb.sh start /tmp/tarvo-bench)

#include "../common/benchargs.h"
#include "../common/benchcompany.h"
#include "engine/kalvet.h"
#include "funds/fundsrepository.h"
#include "pamexportframe.h"
#include "repository/kalvetrepository.h"
#include "repository/sqlhelpers.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <cstdio>

using BenchCompany::scalar;

namespace {

// Prepares a calculated, closed February 2024 for a generated company and times the export core on
// it, next to a plain read of the same month's rows. BenchFrame fills in the parts a concrete
// export has to supply: one person's records and item values, and a final step that counts records
// instead of writing a file. The month must be calculated and marked closed before any export
// starts. One frame then runs the whole export in a single call, and a second one goes through the
// stages by hand so that each gets its own time.
class BenchFrame : public PamExportFrame
{
public:
    QVariantHash getOptionsData() const override { return {}; }
    QString getType() const override { return QStringLiteral("Bench"); }
    QString getVersion() const override { return QStringLiteral("1.0"); }
    // Monthly and daily values of all items and people are added together, so this is a place for
    // the results to go and not a meaningful amount.
    double itemsTotal = 0;

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.BENCH"); }
    void exportPerson(const QVariantHash &in, uint uid) override
    {
        // The three kinds of records are made first, then the item values. Each item call gets its
        // own query object on `ldb`, so no result set is shared between calls.
        exportWorkDaily(in, uid);
        exportWorkSummary(in, uid);
        exportPNOCRspans(in, uid);
        for (int item = 0; item <= 10; ++item)
            itemsTotal += getItemSummary(QSqlQuery(ldb), item, int(uid));
        // Item 11 is asked for by day only; the monthly loop above ends at 10.
        for (int item = 0; item <= 11; ++item)
            for (double v : getItemDaily(QSqlQuery(ldb), item, int(uid)))
                itemsTotal += v;
    }
    int createFiles(const QVariantHash &, QVariantHash &) override
    {
        // The result is the number of rows in the staging table `export`, or 0 when the count
        // cannot be read.
        QSqlQuery q(ldb);
        q.exec(QStringLiteral("SELECT COUNT(*) FROM export"));
        return q.next() ? q.value(0).toInt() : 0;
    }
};

} // namespace

int main(int argc, char **argv)
{
    // A platform chosen by the caller is kept. The default has to be set before QApplication is
    // constructed, as it loads the platform plug-in.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int people = argc > 1 ? BenchArgs::positive(argv[1]) : 1000;
    if (argc > 2 || people < 0)
        return BenchArgs::usage("pam_benchmark", "[people=1000]");
    // Tested before anything is created; a run without a configured database ends with 2, a failed
    // creation with 1.
    if (!BenchArgs::haveDatabase("pam_benchmark"))
        return 2;
    const QDate month(2024, 2, 1);
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));

    QSqlDatabase db = TestDb::create(QStringLiteral("pam_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    BenchCompany::create(db, people, month);
    {
        // The block ends the engine's life before the export is timed. `funds` is declared after
        // the engine it is attached to, so it is destroyed first; keep that order.
        Kalvet engine;
        auto *repo = qobject_cast<KalvetRepository *>(engine.ownRepository());
        repo->setDatabase(db, true);
        FundsRepository funds(false);
        // Takes the connection from the repository, so the repository must have received its
        // database before this line.
        funds.setDatabase(repo->database(), false);
        funds.init();
        funds.attachToCalculation(&engine, repo);
        // Sets the engine's today to 1 March 2024, the day after the exported month, so the
        // calculation does not take the real date from here.
        engine.settings.todayMidnight = quint32(KalvetSql::midnightOf(QDate(2024, 3, 1)));
        engine.calculateAll();
    }
    // Every month counts as closed for the export.
    BenchCompany::run(db, QStringLiteral("UPDATE atten_month SET oks = days"));
    std::printf("people: %d, day records: %lld, interruption records: %lld (prepared in %lld ms)\n", people,
                scalar(db, "SELECT COUNT(*) FROM atten"), scalar(db, "SELECT COUNT(*) FROM atten_data"), timer.elapsed());

    // The period is half-open, from midnight of 1 February up to but not including midnight of 1
    // March: 29 days in 2024. The `>=` and `<` of the reference queries rely on this.
    const uint begin = uint(month.startOfDay().toSecsSinceEpoch());
    const uint end = uint(month.addMonths(1).startOfDay().toSecsSinceEpoch());
    // The month is coded as 2024 * 100 + 2 = 202402. The keys of `inters` are ids written as text,
    // the values are the codes given to them.
    QVariantHash in{{QStringLiteral("beginDay"), begin},
                    {QStringLiteral("endDay"), end},
                    {QStringLiteral("month"), month.year() * 100 + month.month()},
                    {QStringLiteral("allPeople"), true},
                    {QStringLiteral("exportPath"), QDir::tempPath()},
                    {QStringLiteral("inters"), QVariantHash{{QStringLiteral("1"), QStringLiteral("W1")},
                                                            {QStringLiteral("8"), QStringLiteral("L")},
                                                            {QStringLiteral("15"), QStringLiteral("PN")}}}};

    // Reference: the month's rows read from the database, nothing staged.
    timer.restart();
    qint64 rows = 0;
    for (const char *sql : {"SELECT * FROM atten WHERE `date` >= ? AND `date` < ?",
                            "SELECT * FROM atten_data WHERE `from` >= ? AND `from` < ?"}) {
        QSqlQuery q(db);
        // Lets the driver avoid keeping rows for backward moves; it has to be set before the query
        // is executed.
        q.setForwardOnly(true);
        q.prepare(QLatin1String(sql));
        q.addBindValue(begin);
        q.addBindValue(end);
        q.exec();
        while (q.next())
            ++rows;
    }
    const qint64 readMs = timer.elapsed();

    BenchFrame frame;
    QVariantHash out;
    timer.restart();
    const int records = frame.makeExport(in, &out);
    // Read before the staging database is queried for the report, so that count is not part of the
    // export time.
    const qint64 exportMs = timer.elapsed();
    QSqlDatabase staging = frame.stagingDatabase();
    std::printf("reference, reading the month's %lld rows: %lld ms\n", rows, readMs);
    std::printf("export core (check, staging, spans, records, items) of %d people: %lld ms, %d records, "
                "%lld staged day records\n",
                int(frame.selected().size()), exportMs, records,
                scalar(staging, "SELECT COUNT(*) FROM latten"));
    // The same run step by step.
    BenchFrame steps;
    QVariantHash stepOut;
    QStringList times;
    timer.restart();
    // The order matters: the selection is made before it is checked, and the staging database is
    // opened before queries are built on `ldb`, its tables created before they are loaded, and the
    // loading done before the spans and records.
    steps.initExportVariables(in);
    steps.getAllPeopleSelected();
    steps.checkPeople(steps.selPeople, in, QSqlQuery(db), stepOut);
    // restart() returns the elapsed time and starts from zero in one call, so the steps follow
    // each other without a gap.
    times << QStringLiteral("people check %1 ms").arg(timer.restart());
    steps.openStaging();
    steps.createSQLiteTables(QSqlQuery(steps.ldb), false);
    steps.loadDataToSQLiteTables(in);
    times << QStringLiteral("staging with the month's spans %1 ms").arg(timer.restart());
    steps.spansCalc(QSqlQuery(steps.ldb), true);
    steps.getHolidaysMap();
    times << QStringLiteral("spans around %1 ms").arg(timer.restart());
    steps.runExport(in, stepOut);
    times << QStringLiteral("records and items %1 ms").arg(timer.restart());
    std::printf("steps: %s\n", qPrintable(times.join(QStringLiteral(", "))));
    if (records <= 0)
        std::fprintf(stderr, "export failed: %s\n", qPrintable(out.value(QStringLiteral("errorString")).toString()));
    // Only the single-call export decides the exit code; the run by steps contributes times alone.
    return records > 0 ? 0 : 1;
}
