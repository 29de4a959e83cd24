// Exports one calculated and closed month of a generated company through each payroll export
// plug-in (staging included) and prints the time per target. Reference: reading the same
// month's day and interruption records from the database alone.
//
//   TARVO_TEST_DB_ENV=/tmp/tarvo-bench/server.env QT_QPA_PLATFORM=offscreen pam_plugins_benchmark [people=1000]
// (start a private server of its own first: scripts/mariadb.sh start /tmp/tarvo-bench)

#include "../common/benchargs.h"
#include "../common/benchcompany.h"
#include "engine/kalvet.h"
#include "funds/fundsrepository.h"
#include "pamexportinterface.h"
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
#include <ctime>

using BenchCompany::scalar;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int people = argc > 1 ? BenchArgs::positive(argv[1]) : 1000;
    if (argc > 2 || people < 0)
        return BenchArgs::usage("pam_plugins_benchmark", "[people=1000]");
    if (!BenchArgs::haveDatabase("pam_plugins_benchmark"))
        return 2;
    const QDate month(2024, 2, 1);
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));

    QSqlDatabase db = TestDb::create(QStringLiteral("pam_plugins_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    BenchCompany::create(db, people, month);
    {
        Kalvet engine;
        auto *repo = qobject_cast<KalvetRepository *>(engine.ownRepository());
        repo->setDatabase(db, true);
        FundsRepository funds(false);
        funds.setDatabase(repo->database(), false);
        funds.init();
        funds.attachToCalculation(&engine, repo);
        engine.settings.todayMidnight = quint32(KalvetSql::midnightOf(QDate(2024, 3, 1)));
        engine.calculateAll();
    }
    // Every month counts as closed for the export.
    BenchCompany::run(db, QStringLiteral("UPDATE atten_month SET oks = days"));
    std::printf("people: %d, day records: %lld, interruption records: %lld (prepared in %lld ms)\n", people,
                scalar(db, "SELECT COUNT(*) FROM atten"), scalar(db, "SELECT COUNT(*) FROM atten_data"), timer.elapsed());

    const uint begin = uint(month.startOfDay().toSecsSinceEpoch());
    const uint end = uint(month.addMonths(1).startOfDay().toSecsSinceEpoch());
    // Reference: the month's rows read from the database, nothing staged.
    timer.restart();
    qint64 rows = 0;
    for (const char *sql : {"SELECT * FROM atten WHERE `date` >= ? AND `date` < ?",
                            "SELECT * FROM atten_data WHERE `from` >= ? AND `from` < ?"}) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QLatin1String(sql));
        q.addBindValue(begin);
        q.addBindValue(end);
        q.exec();
        while (q.next())
            ++rows;
    }
    std::printf("reference, reading the month's %lld rows: %lld ms\n", rows, timer.elapsed());

    QTemporaryDir folder;
    int failures = 0;
    for (const char *name : {"Ulvar", "Lumera", "Tessal", "Parvi", "Brenvo", "Klemta", "Money"}) {
        QPluginLoader loader(QDir(QStringLiteral(TARVO_PAM_PLUGIN_DIR)).filePath(QLatin1String(name) + QStringLiteral(".so")));
        auto *plugin = qobject_cast<PamExportInterface *>(loader.instance());
        if (!plugin) {
            std::fprintf(stderr, "%s: %s\n", name, qPrintable(loader.errorString()));
            ++failures;
            continue;
        }
        plugin->setDatabase(db);
        const QVariantHash defaults = plugin->getOptionsData();
        QVariantHash in{{QStringLiteral("pamSettingsId"), 1u},
                        {QStringLiteral("beginDay"), begin},
                        {QStringLiteral("endDay"), end},
                        {QStringLiteral("month"), month.year() * 100 + month.month()},
                        {QStringLiteral("allPeople"), true},
                        {QStringLiteral("selPeople"), QString()},
                        {QStringLiteral("exportPath"), folder.path()},
                        {QStringLiteral("items"), defaults.value(QStringLiteral("itemsDefaults"))},
                        {QStringLiteral("inters"), defaults.value(QStringLiteral("intersDefaults"))},
                        {QStringLiteral("optWidget"), QVariantHash{{QStringLiteral("isVouchChecked"), true}}}};
        // Every target's work code, and the interruptions of the generated company.
        QVariantHash inters = in.value(QStringLiteral("inters")).toHash();
        for (const QString &iid : {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("8"), QStringLiteral("15")})
            if (inters.value(iid).toString().isEmpty())
                inters.insert(iid, QStringLiteral("K") + iid);
        in.insert(QStringLiteral("inters"), inters);
        QVariantHash out;
        timer.restart();
        const std::clock_t cpu = std::clock();
        const int result = plugin->makeExport(in, &out);
        const qint64 ms = timer.elapsed();
        // The program's own processor time beside the wall time: on a shared machine the wall time
        // also holds the waits for the processor (the database server's work is in neither).
        const qint64 cpuMs = qint64(std::clock() - cpu) * 1000 / CLOCKS_PER_SEC;
        std::printf("%-7s %6lld ms (processor %6lld ms), result %d, %s\n", name, ms, cpuMs, result,
                    qPrintable(out.value(QStringLiteral("fileName")).toString()));
        if (result <= 0) {
            std::fprintf(stderr, "%s: %s %s\n", name, qPrintable(out.value(QStringLiteral("errorString")).toString()),
                         qPrintable(out.value(QStringLiteral("doneString")).toString()));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
