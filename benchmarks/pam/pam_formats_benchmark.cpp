// Exports one calculated and closed month of a generated company through every payroll export
// plug-in of the text, direct and CSV families and prints the time of each. References from the
// same run: reading the month's day and interruption records alone, and the export core with the
// common records (the staged route every staged plug-in takes).
//
//   TARVO_TEST_DB_ENV=/tmp/tarvo-bench/server.env QT_QPA_PLATFORM=offscreen pam_formats_benchmark [people=1000]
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
#include <QPluginLoader>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

using BenchCompany::scalar;

namespace {

// The staged route without a file format: every common record of every person.
class BenchFrame : public PamExportFrame
{
public:
    // Offers no default items or codes; main passes the codes for this frame in the input instead.
    QVariantHash getOptionsData() const override { return {}; }
    QString getType() const override { return QStringLiteral("Bench"); }
    QString getVersion() const override { return QStringLiteral("1.0"); }

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.BENCH"); }
    // No item values are asked for, so this reference holds only the daily work and sick-leave
    // records on top of the staging itself.
    void exportPerson(const QVariantHash &in, uint uid) override
    {
        exportWorkDaily(in, uid);
        exportPNOCRspans(in, uid);
    }
    // Writes no file; returns how many rows the staging table `export` holds, or 0 if the count
    // cannot be read.
    int createFiles(const QVariantHash &, QVariantHash &) override
    {
        QSqlQuery q(ldb);
        q.exec(QStringLiteral("SELECT COUNT(*) FROM export"));
        return q.next() ? q.value(0).toInt() : 0;
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Keeps a platform set by the caller and otherwise runs without a display; QApplication reads
    // the variable when constructed, so this cannot move below it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int people = argc > 1 ? BenchArgs::positive(argv[1]) : 1000;
    if (argc > 2 || people < 0)
        return BenchArgs::usage("pam_formats_benchmark", "[people=1000]");
    // Exit code 2 means that no database is configured, 1 that creating it or at least one plug-in
    // failed.
    if (!BenchArgs::haveDatabase("pam_formats_benchmark"))
        return 2;
    const QDate month(2024, 2, 1);
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));

    QSqlDatabase db = TestDb::create(QStringLiteral("pam_formats_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    // Covers generating and calculating the company, which is printed as preparation and kept out
    // of the export times.
    QElapsedTimer timer;
    timer.start();
    BenchCompany::create(db, people, month);
    {
        // The engine, its repository and the funds live only in this block, so they are gone
        // before the first export. The funds are attached before calculateAll(), because attaching
        // them later could not affect this calculation.
        Kalvet engine;
        auto *repo = qobject_cast<KalvetRepository *>(engine.ownRepository());
        repo->setDatabase(db, true);
        FundsRepository funds(false);
        funds.setDatabase(repo->database(), false);
        funds.init();
        funds.attachToCalculation(&engine, repo);
        // Fixes the engine's today at the day after the exported month, independent of the day the
        // benchmark is run.
        engine.settings.todayMidnight = quint32(KalvetSql::midnightOf(QDate(2024, 3, 1)));
        engine.calculateAll();
    }
    // Every month counts as closed for the export.
    BenchCompany::run(db, QStringLiteral("UPDATE atten_month SET oks = days"));
    std::printf("people: %d, day records: %lld, interruption records: %lld (prepared in %lld ms)\n", people,
                scalar(db, "SELECT COUNT(*) FROM atten"), scalar(db, "SELECT COUNT(*) FROM atten_data"), timer.elapsed());

    // Start of the month, inclusive; `end` is the first midnight of March and exclusive, so the 29
    // days of February 2024 are covered and a record at exactly `end` is not counted.
    const uint begin = uint(month.startOfDay().toSecsSinceEpoch());
    const uint end = uint(month.addMonths(1).startOfDay().toSecsSinceEpoch());
    // Removed together with its contents when main returns, so the exported files do not pile up
    // between runs. It must outlive all the exports below.
    QTemporaryDir folder;
    // Common input for every export. It is const and each run works on its own copy, so codes
    // added for one plug-in never reach the next.
    const QVariantHash base{{QStringLiteral("beginDay"), begin},
                            {QStringLiteral("endDay"), end},
                            {QStringLiteral("month"), month.year() * 100 + month.month()},
                            {QStringLiteral("allPeople"), true},
                            {QStringLiteral("pamSettingsId"), 1},
                            {QStringLiteral("exportPath"), folder.path()}};

    // References: the month's rows read from the database, and the staged core.
    timer.restart();
    qint64 rows = 0;
    for (const char *sql : {"SELECT * FROM atten WHERE `date` >= ? AND `date` < ?",
                            "SELECT * FROM atten_data WHERE `from` >= ? AND `from` < ?"}) {
        QSqlQuery q(db);
        // Set before execution so that the driver need not keep the rows already passed.
        q.setForwardOnly(true);
        q.prepare(QLatin1String(sql));
        q.addBindValue(begin);
        q.addBindValue(end);
        q.exec();
        while (q.next())
            ++rows;
    }
    std::printf("reference, reading the month's %lld rows: %lld ms\n", rows, timer.elapsed());
    {
        BenchFrame frame;
        QVariantHash in = base, out;
        // Only these two ids get a code for the reference run.
        in.insert(QStringLiteral("inters"), QVariantHash{{QStringLiteral("1"), QStringLiteral("W1")},
                                                         {QStringLiteral("15"), QStringLiteral("PN")}});
        // Started after the input is built, so only makeExport() is measured.
        timer.restart();
        const int records = frame.makeExport(in, &out);
        std::printf("reference, export core with daily work and sick-leave records: %lld ms (%d records)\n",
                    timer.elapsed(), records);
    }

    // Every plug-in with its own default codes, as a new export setting has them.
    const QDir plugins(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins/pam"));
    int failures = 0;
    for (const char *name : {"Zudiv", "Varnel", "Vozor", "Krotel", "Ketlo", "Reroz", "Dorvex", "Ulvet", "Vessla", "Taloma"}) {
        QPluginLoader loader(plugins.filePath(QLatin1String(name) + QStringLiteral(".so")));
        // The cast of a null instance is null too, so the test below catches both a library that
        // does not load and one that does not offer this interface.
        auto *pam = qobject_cast<PamExportInterface *>(loader.instance());
        if (!pam) {
            std::fprintf(stderr, "%s: %s\n", name, qPrintable(loader.errorString()));
            // A plug-in that cannot be loaded is counted and skipped; the others are still
            // measured.
            ++failures;
            continue;
        }
        // Loading the library and asking for its defaults happen before the timer starts and are
        // not part of the printed time.
        const QVariantHash o = pam->getOptionsData();
        QVariantHash in = base, out;
        // If the plug-in names no defaults, the missing key gives an empty list here and an empty
        // hash below.
        in.insert(QStringLiteral("items"), o.value(QStringLiteral("itemsDefaults")).toList());
        QVariantHash inters = o.value(QStringLiteral("intersDefaults")).toHash();
        // insert() replaces an existing value, so id 1 has the code W1 in every plug-in whatever
        // its own default was.
        inters.insert(QStringLiteral("1"), QStringLiteral("W1"));
        in.insert(QStringLiteral("inters"), inters);
        timer.restart();
        const int result = pam->makeExport(in, &out);
        // Taken before printing, so slow terminal output does not count.
        const qint64 ms = timer.elapsed();
        std::printf("%-7s %6lld ms  result %d\n", name, ms, result);
        // Zero counts as a failure as well as a negative result. Both message texts are printed,
        // whichever of them was filled in.
        if (result <= 0) {
            std::fprintf(stderr, "%s: %s%s\n", name, qPrintable(out.value(QStringLiteral("errorString")).toString()),
                         qPrintable(out.value(QStringLiteral("doneString")).toString()));
            ++failures;
        }
    }
    // One failure among the plug-ins is enough for exit code 1, but only after all of them have
    // had their turn.
    return failures == 0 ? 0 : 1;
}
