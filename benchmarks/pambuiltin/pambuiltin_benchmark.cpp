// Runs each built-in payroll writer on one calculated and closed month of a generated company
// (every person selected, every code set) and prints the time per target, then the whole
// driver with every target active. Reference: reading
// the same month's day and interruption records from the database alone.
//
//   TARVO_TEST_DB_ENV=/tmp/tarvo-bench/server.env QT_QPA_PLATFORM=offscreen pambuiltin_benchmark [people=1000] [targets]
// (targets: key words separated by commas, for instance "Ifs,Spin"; the whole driver runs only
// when every target does)
// (start a private server of its own first: scripts/mariadb.sh start /tmp/tarvo-bench)

#include "../common/benchargs.h"
#include "../common/benchcompany.h"
#include "deprecatedpamexportsexec.h"
#include "engine/kalvet.h"
#include "plugin/ikalvetplugin.h"
#include "funds/fundsrepository.h"
#include "globalsettings.h"
#include "pamprogress.h"
#include "repository/kalvetrepository.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

using BenchCompany::scalar;

namespace {

// The one-minute load average of the machine, "?" where it cannot be read.
QString load()
{
    // The first line of /proc/loadavg holds fields separated by spaces, and the part before the
    // first space is kept: "0.42 0.50 0.61 ..." gives "0.42".
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readLine()).section(QLatin1Char(' '), 0, 0) : QStringLiteral("?");
}

// Stands in for the progress window during the measured exports. It draws nothing, so no painting
// enters the times, and it never reports a cancel, so an export that asks is not cut short.
class SilentProgress : public PamProgress
{
public:
    void begin(const QString &, const QString &, int) override {}
    void setValue(int) override {}
    bool wasCanceled() const override { return false; }
};

} // namespace

int main(int argc, char **argv)
{
    // The platform is chosen while QApplication is constructed, so the variable has to be set
    // before it. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int people = argc > 1 ? BenchArgs::positive(argv[1]) : 1000;
    // A negative count is how a refused first argument arrives here, and it ends in the usage text
    // before a database is created.
    if (argc > 3 || people < 0)
        return BenchArgs::usage("pambuiltin_benchmark", "[people=1000] [targets]");
    // Empty parts are dropped, so "Ifs,,Spin," gives two names. An empty list means no
    // restriction.
    const QStringList only = argc > 2 ? QString::fromLocal8Bit(argv[2]).split(QLatin1Char(','), Qt::SkipEmptyParts)
                                      : QStringList();
    if (!BenchArgs::haveDatabase("pambuiltin_benchmark"))
        return 2;
    const QDate month(2024, 2, 1);
    // Only critical messages keep any text under this pattern. Debug, info and warning output
    // disappears and does not mix with the result lines.
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));

    QSqlDatabase db = TestDb::create(QStringLiteral("pambuiltin_bench"));
    QString error;
    // The schema is created only on an open connection. When opening failed, `error` is still
    // empty and TestDb::lastError() carries the reason, hence both in the message.
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    BenchCompany::create(db, people, month);
    {
        // The calculation plug-in, as the program loads it.
        const QString pluginDir = qEnvironmentVariableIsSet("TARVO_PLUGIN_DIR")
                                      ? qEnvironmentVariable("TARVO_PLUGIN_DIR")
                                      : QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
        const QDir dir(pluginDir + QStringLiteral("/Kalvet"));
        const QStringList files = dir.entryList({QStringLiteral("*Kalvet*.so")}, QDir::Files);
        // Without a matching file the loader gets no name and instance() returns null, so a
        // missing plug-in and one with another interface both end in the check below.
        QPluginLoader loader(files.isEmpty() ? QString() : dir.filePath(files.first()));
        auto *plugin = qobject_cast<IKalvetPlugin *>(loader.instance());
        if (!plugin) {
            std::fprintf(stderr, "no calculation plug-in in %s\n", qPrintable(dir.path()));
            return 1;
        }
        Kalvet *engine = plugin->newCalculator();
        // The cast is not checked at run time: the calculator's own repository must really be a
        // KalvetRepository.
        auto *repo = static_cast<KalvetRepository *>(engine->ownRepository());
        repo->setDatabase(db, true);
        QObject owner;
        FundsRepository *funds = plugin->newFundsRepository(false, &owner);
        // The funds repository works on the database already given to the calculation's
        // repository. It gets that database, is initialised and is attached, in this order, before
        // calculateAll() runs.
        funds->setDatabase(repo->database(), false);
        funds->init();
        funds->attachToCalculation(engine, repo);
        // The calculation's today is pinned to 1 March 2024, the day after the measured month, so
        // it does not depend on the date of the run.
        engine->settings.todayMidnight = quint32(QDate(2024, 3, 1).startOfDay().toSecsSinceEpoch());
        engine->calculateAll();
        // The calculator is deleted by hand while `owner`, which was passed to the funds
        // repository, is still alive. `owner` goes only at the end of the block.
        delete engine;
    }
    // The month is closed: no day is left open.
    BenchCompany::run(db, QStringLiteral("UPDATE atten SET man = 1 WHERE ok = 0"));
    // The time runs from the creation of the company through loading the plug-in, calculating and
    // closing the month.
    std::printf("people: %d, day records: %lld, interruption records: %lld (prepared in %lld ms)\n", people,
                scalar(db, "SELECT COUNT(*) FROM atten"), scalar(db, "SELECT COUNT(*) FROM atten_data"), timer.elapsed());

    // The month is a half-open range of local midnights: 1 February 00:00 belongs to it, 1 March
    // 00:00 does not. The reference read and the exports get the same two bounds.
    const int begin = int(month.startOfDay().toSecsSinceEpoch());
    const int end = int(month.addMonths(1).startOfDay().toSecsSinceEpoch());
    timer.restart();
    qint64 rows = 0;
    // Day records are picked by their date, interruptions by their start, so an interruption that
    // begins in the month counts even if it ends after it.
    for (const char *sql : {"SELECT * FROM atten WHERE `date` >= ? AND `date` < ?",
                            "SELECT * FROM atten_data WHERE `from` >= ? AND `from` < ?"}) {
        QSqlQuery q(db);
        // Forward-only reading lets the driver do without a cache of rows already passed.
        q.setForwardOnly(true);
        q.prepare(QLatin1String(sql));
        q.addBindValue(begin);
        q.addBindValue(end);
        q.exec();
        while (q.next())
            ++rows;
    }
    std::printf("reference, reading the month's %lld rows: %lld ms (load %s)\n", rows, timer.elapsed(), qPrintable(load()));

    // Statements the server has received so far (the benchmark's own read included).
    auto statements = [&db] { return scalar(db, "SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = 'QUESTIONS'"); };
    QStringList pids;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT pid FROM people"));
    while (q.next())
        pids << q.value(0).toString();
    // The folder and the exported files in it are removed when main returns.
    QTemporaryDir out;
    // The exports are not handed this object, yet their messages are read from it after each run,
    // so it must exist before the first export and outlive the last.
    RecordingUiServices ui;
    PamProgress::install([] { return std::make_unique<SilentProgress>(); });
    // Prefixes for the interruption codes of targets that differ from the default "K". With k = 3,
    // Vema gets "1,25,3", KLEMTA and Money "N3" and the others "K3".
    const QMap<QString, QString> itemCodes{{"Vema", "1,25,"}, {"KLEMTA", "N"}, {"Money", "N"}};
    // Compared with the start of the recorded message to recognise a target without a writer, so
    // it must match the program's text exactly. Otherwise the target would be printed and judged
    // like a finished one.
    const QString notAvailable = QStringLiteral("Tento vstavaný export zatiaľ nie je k dispozícii.");
    // One target's settings: every person, every code, its own folder. "HOUR-XLS": the HOUR
    // attendance workbook alone; PARVI with its voucher workbook.
    auto store = [&](const QString &name) {
        // The part before the dash names the settings and the folder: "HOUR-XLS" is stored under
        // "HOUR", while "Ifs" stays as it is.
        const QString key = name.section(QLatin1Char('-'), 0, 0);
        auto set = [&](const QString &setting, const QVariant &v) {
            GlobalSettings::variableSet(QStringLiteral("exportPam.%1.%2").arg(key, setting), v);
        };
        QDir(out.path()).mkpath(key);
        set(QStringLiteral("active"), true);
        set(QStringLiteral("selPeople"), pids.join(QLatin1Char(',')));
        set(QStringLiteral("exportPath"), QDir(out.path()).filePath(key));
        const bool numbers = key == QLatin1String("Money") || key.startsWith(QLatin1String("Optimal"));
        // The form of the code depends on the target. For item 7, Vema gets "3,,7", Money and the
        // Optimal targets the bare number "7", and the rest "I7".
        for (int iid = 1; iid <= 15; ++iid)
            set(QStringLiteral("QtwI.%1").arg(iid), key == QLatin1String("Vema") ? QStringLiteral("3,,%1").arg(iid)
                                                  : numbers                       ? QString::number(iid)
                                                                                  : QStringLiteral("I%1").arg(iid));
        for (int k = 0; k <= 11; ++k)
            set(QStringLiteral("QtwIpse.%1").arg(k), itemCodes.value(key, QStringLiteral("K")) + QString::number(k));
        // Plain "HOUR" leaves both switches unset and so runs with the exporter's defaults; only
        // this variant sets them.
        if (name == QLatin1String("HOUR-XLS")) {
            set(QStringLiteral("XlsActive"), true);
            set(QStringLiteral("CsvActive"), false);
        }
        if (key == QLatin1String("PARVI"))
            set(QStringLiteral("vouch"), true);
    };
    bool failed = false;
    const QList<DeprecatedPamExportsExec::Target> &targets = DeprecatedPamExportsExec::driverOrder();
    QStringList names;
    for (const DeprecatedPamExportsExec::Target &t : targets) {
        names << QString::fromUtf8(t.keyWord);
        // The workbook variant is no target of the driver. It is added right behind HOUR so that
        // it gets a result line of its own.
        if (names.last() == QLatin1String("HOUR"))
            names << QStringLiteral("HOUR-XLS");
    }
    for (const QString &name : qAsConst(names)) {
        // Names are compared whole and with their case, so "HOUR" on the command line does not
        // bring in "HOUR-XLS".
        if (!only.isEmpty() && !only.contains(name))
            continue;
        // Removes the settings of the previous target. Without this it would still be active and
        // would run again inside this target's time.
        GlobalSettings::variableDel(QStringLiteral("exportPam."), true);
        store(name);
        ui.clear();
        DeprecatedPamExportsExec x;
        // The counter is read before the timer restarts, and again only after the elapsed time is
        // taken, so the reading costs no measured time. The statement count does include one
        // reading.
        const qint64 before = statements();
        timer.restart();
        x.runAllActiveExports(begin, end);
        const qint64 ms = timer.elapsed();
        const qint64 count = statements() - before;
        const QString message = ui.texts().join(QStringLiteral(" / ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Leaves before the messages are judged, so a target without a writer does not make the
        // run fail.
        if (message.startsWith(notAvailable))
            continue; // a writer not built yet
        std::printf("%-8s %6lld ms %7lld statements  %s\n", qPrintable(name), ms, count, qPrintable(message));
        // One message with an icon other than Information marks the whole run as failed, and so
        // does a target that reported nothing at all.
        for (const auto &m : ui.messages)
            failed = failed || m.icon != QMessageBox::Information;
        failed = failed || ui.messages.isEmpty();
    }

    if (!only.isEmpty())
        return failed ? 1 : 0;

    // The whole driver with every target active.
    GlobalSettings::variableDel(QStringLiteral("exportPam."), true);
    for (const DeprecatedPamExportsExec::Target &t : targets)
        store(QString::fromUtf8(t.keyWord));
    ui.clear();
    const qint64 before = statements();
    {
        // The exporter is destroyed at the end of this block, before the elapsed time is read, so
        // its destruction is part of this time. In the runs per target it is not.
        DeprecatedPamExportsExec x;
        timer.restart();
        x.runAllActiveExports(begin, end);
    }
    const qint64 ms = timer.elapsed();
    const qint64 count = statements() - before;
    // This count is only printed; the exit code comes from the runs per target.
    int written = 0;
    for (const RecordingUiServices::Message &m : ui.messages)
        written += m.icon == QMessageBox::Information ? 1 : 0;
    std::printf("all %lld targets active: %lld ms, %lld statements, %d successful messages of %lld (load %s)\n",
                qint64(targets.size()), ms, count, written, qint64(ui.messages.size()), qPrintable(load()));
    return failed ? 1 : 0;
}
