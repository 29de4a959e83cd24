// The CSV and spreadsheet payroll plug-ins (Ketlo, Reroz, Dorvex, Ulvet): the fixture month
// through the plug-in runner against golden files read back by python's csv module, openpyxl and
// xlrd, the run's outcomes on the same month, and the sick-leave day codes.
#include "pamexportinterface.h"
#include "pamfixture.h"
#include "pamtestkit.h"
#include "rerozrules.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "verinfointerface.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using TestDb::exec;
using namespace PamTestKit;

namespace {

// Runs one of the reader scripts from the PAM_READERS folder and returns its output as lines.
// PAM_PYTHON picks the interpreter; python3 is used when it is unset.
QStringList pythonRead(const QString &script, const QStringList &args)
{
    return readerLines(qEnvironmentVariable("PAM_PYTHON", QStringLiteral("python3")),
                       QStringList{QDir(qEnvironmentVariable("PAM_READERS")).filePath(script)} + args, 60000);
}

// The name a run over March 2024 gives its file. The flag matters for Ulvet alone, where it picks
// the extension; a plug-in missing from the table gets an empty string.
QString fileOf(const QString &plugin, bool xlsx = true)
{
    static const QHash<QString, QString> names{{QStringLiteral("Ketlo"), QStringLiteral("dochadzka_2024_03-ID7.csv")},
                                               {QStringLiteral("Reroz"), QStringLiteral("dochadzka-032024-ID7.csv")},
                                               {QStringLiteral("Dorvex"), QStringLiteral("tarvo032024-ID7.csv")}};
    if (plugin == QLatin1String("Ulvet"))
        return xlsx ? QStringLiteral("032024_ULVET-ID7.xlsx") : QStringLiteral("032024_ULVET-ID7.xls");
    return names.value(plugin);
}

} // namespace

// Qt Test runs the slots in the order they are declared, each once per row of its _data partner.
// They share one database and one loaded month, so a test that changes a table has to put it back,
// or the rows after it export something else.
class TstPamCsv : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void identity_data();
    void identity();
    void goldenFile_data();
    void goldenFile();
    void outcomes_data();
    void outcomes();
    void runSteps_data();
    void runSteps();
    void sickDayCodes_data();
    void sickDayCodes();
    void sickLeaveAcrossYearEnd();
    void progressLabel_data();
    void progressLabel();

private:
    QSqlDatabase m_db;
    PamFixture::Month m_month;
    // One temporary folder for the whole run. Tests make a subfolder of their own per row, because
    // some checks list a folder and expect exactly one file in it.
    QTemporaryDir m_dir;
};

void TstPamCsv::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("pamcsv"));
    QString err;
    // A failed check in initTestCase keeps Qt Test from running the other slots, so they can rely
    // on m_db and m_month being filled.
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
}

void TstPamCsv::identity_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("items");
    QTest::addColumn<QStringList>("defaults"); // the first four item codes
    QTest::addColumn<QStringList>("codes");    // of types 3, 8, 15
    QTest::addColumn<bool>("widget");
    QTest::newRow("Ketlo") << "Ketlo" << "1.2.0.0" << 12 << QStringList{"", "3124", "3123", "3132"}
                           << QStringList{"2111", "2141", ""} << true;
    QTest::newRow("Reroz") << "Reroz" << "1.0.0.0" << 11 << QStringList{"306", "120", "124", "233"}
                           << QStringList{"230", "235", "380"} << false;
    QTest::newRow("Dorvex") << "Dorvex" << "1.0.0.0" << 7 << QStringList{"DM295", "DM234", "DM235", "DM232"}
                            << QStringList{"DM281", "DM284", ""} << true;
    // Ulvet has a single item, so its list of defaults is one long; the test compares only as many
    // codes as the row gives.
    QTest::newRow("Ulvet") << "Ulvet" << "1.0.0.0" << 1 << QStringList{"A"} << QStringList{"R", "OPP1", "PN"} << false;
}

void TstPamCsv::identity()
{
    QFETCH(QString, plugin);
    QFETCH(QString, version);
    QFETCH(int, items);
    QFETCH(QStringList, defaults);
    QFETCH(QStringList, codes);
    QFETCH(bool, widget);
    QPluginLoader loader(pluginPath(plugin));
    QObject *root = loader.instance();
    QVERIFY2(root, qPrintable(loader.errorString()));
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral("com.zelvano.tarvo.PamExportInterface.") + plugin);
    auto *pam = qobject_cast<PamExportInterface *>(root);
    auto *ver = qobject_cast<VerInfoInterface *>(root);
    QVERIFY(pam && ver);
    // The staging database is registered under the plug-in's own name when it is built, not opened.
    const QString staging = QStringLiteral("SQLiteConnection") + plugin;
    QVERIFY2(QSqlDatabase::contains(staging), qPrintable(QSqlDatabase::connectionNames().join(QLatin1Char(' '))));
    // The false keeps database() from opening the connection, so looking at its settings does not
    // change its state.
    QCOMPARE(QSqlDatabase::database(staging, false).databaseName(), QStringLiteral(":memory:"));
    QCOMPARE(QSqlDatabase::database(staging, false).driverName(), QStringLiteral("QSQLITE"));
    QCOMPARE(pam->getType(), plugin);
    QCOMPARE(pam->getVersion(), version);
    QCOMPARE(ver->getVerInfo().value(QStringLiteral("ostrelType")), QStringLiteral("PLG.PAM.") + plugin.toUpper());
    const QVariantHash o = pam->getOptionsData();
    QCOMPARE(o.value(QStringLiteral("items")).toStringList().size(), items);
    // mid() cuts the plug-in's list to the length of the expected one: Ketlo has 12 items but only
    // the first four codes are compared.
    QCOMPARE(o.value(QStringLiteral("itemsDefaults")).toStringList().mid(0, defaults.size()), defaults);
    const QVariantHash inters = o.value(QStringLiteral("intersDefaults")).toHash();
    // The types are looked up by their number as text. A type without an entry gives an empty
    // string, so the empty code expected for type 15 of Ketlo and Dorvex covers both a missing
    // entry and an empty one.
    QCOMPARE((QStringList{inters.value("3").toString(), inters.value("8").toString(), inters.value("15").toString()}), codes);
    // The caller owns the widget; the unique_ptr deletes it at the end of the row. Reroz and Ulvet
    // are expected to return null here.
    std::unique_ptr<PamOptionsWidget> w(pam->getOptionsWidget());
    QCOMPARE(bool(w), widget);
    if (w) {
        // The check box sets nothing: the widget gives back what it was given.
        w->setOptions({{QStringLiteral("a"), 1}});
        // click() toggles the box and sends its signals as a user's click would, so any slot tied
        // to it has run before the options are read.
        w->findChild<QCheckBox *>(QStringLiteral("cbXXX"))->click();
        QCOMPARE(w->getOptions(), (QVariantHash{{QStringLiteral("a"), 1}}));
    }
}

void TstPamCsv::goldenFile_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<bool>("xlsx");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("golden");
    QTest::newRow("Ketlo") << "Ketlo" << true << "ketlo" << fileOf("Ketlo");
    QTest::newRow("Reroz") << "Reroz" << true << "reroz" << fileOf("Reroz");
    QTest::newRow("Dorvex") << "Dorvex" << true << "dorvex" << fileOf("Dorvex");
    // Both workbook formats are held against the same cell listing, so an XLS run must give the
    // same cells as an XLSX run.
    QTest::newRow("Ulvet XLSX") << "Ulvet" << true << "book" << "ulvet-032024.cells";
    QTest::newRow("Ulvet XLS") << "Ulvet" << false << "book" << "ulvet-032024.cells";
}

void TstPamCsv::goldenFile()
{
    QFETCH(QString, plugin);
    QFETCH(bool, xlsx);
    QFETCH(QString, reader);
    QFETCH(QString, golden);
    // The flag becomes 1 or 0 in the folder name, so the two Ulvet rows write to golden-Ulvet-1
    // and golden-Ulvet-0 and cannot meet each other's file.
    const QString folder = m_dir.filePath(QStringLiteral("golden-%1-%2").arg(plugin).arg(xlsx));
    QVERIFY(QDir().mkpath(folder));
    // Without this row in vars Ulvet writes XLSX, which is what the rows with xlsx set expect.
    // Deleting it first also clears a value left in the table.
    exec(m_db, "DELETE FROM vars WHERE name='exportUseXLSX'");
    if (!xlsx)
        exec(m_db, "INSERT INTO vars (name, value) VALUES ('exportUseXLSX', 'false')");
    const RunnerAnswer answer = runThroughRunner(plugin, defaultInput(m_month, plugin, folder, QStringLiteral("1,2,3,4,5")),
                                                 m_dir.filePath(plugin + QStringLiteral(".json")), m_db);
    // Removed before the first check, since a failing check leaves the function at once and the
    // setting would then reach the following rows.
    exec(m_db, "DELETE FROM vars WHERE name='exportUseXLSX'");
    QVERIFY(answer.finished);
    const QByteArray &stderrText = answer.errorText;
    QCOMPARE(answer.exitCode, 0);
    const QVariantHash &out = answer.output;
    const int result = answer.result;
    const QString name = fileOf(plugin, xlsx);
    QCOMPARE(out.value(QStringLiteral("fileName")).toString(), name);
    // Person 104 was asked for among the five but has days not closed, so the run of every plug-in
    // has to name that number.
    QString done = QStringLiteral("\nZamestnanec s ID: 104 bol vyradený z dôvodu neuzavretých dní.");
    if (plugin == QLatin1String("Dorvex"))
        done += QStringLiteral("\nZnaky, ktoré kódová stránka Windows-1250 nepozná, boli nahradené znakom \"?\" (Ødegård Søren).");
    QCOMPARE(out.value(QStringLiteral("doneString")).toString(), done);
    // Ulvet counts the workbook's rows (Ødegård has no coded day), the others everybody.
    QCOMPARE(out.value(QStringLiteral("peopleCount")).toInt(), plugin == QLatin1String("Ulvet") ? 2 : 3);

    const QString path = QDir(folder).filePath(name);
    if (reader == QLatin1String("book")) {
        const QStringList cells = pythonRead(QStringLiteral("readbook.py"), {path});
        const QByteArray got = cells.join(QLatin1Char('\n')).toUtf8() + '\n';
        const QByteArray expected = readAll(QDir(qEnvironmentVariable("PAM_GOLDEN")).filePath(golden));
        // On a difference the cells just read are written to the working folder for comparison
        // with the golden file. The extra .xlsx or .xls keeps the two formats apart, as they share
        // one golden name.
        if (got != expected)
            writeFile(QDir::current().filePath(golden + (xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".xls")) + QStringLiteral(".actual")), got);
        QVERIFY2(got == expected, stderrText.right(2000).constData());
        // The result must equal the number of filled day cells. A line reads row, column, text:
        // the pattern takes rows 1 and 2, which leaves out the header row 0, columns from 4 on,
        // where day 1 stands, and texts that start with a capital letter, as the codes do.
        QCOMPARE(result, int(cells.filter(QRegularExpression(QStringLiteral("^[12],([4-9]|[1-3][0-9]),[A-Z]"))).size()));
        return;
    }
    compareWithGolden(readAll(path), golden, stderrText);
    // A failed check inside compareWithGolden returns from that helper only, so the failure has to
    // be asked for here before going on.
    if (QTest::currentTestFailed())
        return;
    const QStringList read = pythonRead(QStringLiteral("readcsv.py"), {reader, path});
    // The reader's first line carries its own count of records, which must agree with the number
    // the run returned.
    QCOMPARE(read.first(), QStringLiteral("lines=%1").arg(result));
}

void TstPamCsv::outcomes_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("errorPart");
    QTest::addColumn<QString>("donePart");
    // True when the payroll file that lay in the folder before the run must survive it byte for
    // byte.
    QTest::addColumn<bool>("oldKept");
    const QString openFailed = QStringLiteral("Výstupný súbor sa nepodarilo otvoriť pre zápis!");
    const QString cancelled = QStringLiteral("Export bol prerušený, výstupný súbor nebol zapísaný.");
    const QString empty = QStringLiteral("zoznam ľudí je prázdny");
    const QString check = QStringLiteral("Zoznam zamestnancov pre export nebolo možné načítať");
    // These four outcomes are the same for the whole family. The result is -1 for an error and 0
    // for a run that was cancelled or had nobody to export, and the expected text is looked for in
    // the error or in the closing message accordingly.
    for (const char *plugin : {"Ketlo", "Reroz", "Dorvex", "Ulvet"}) {
        const QByteArray p(plugin);
        QTest::newRow(p + " unwritable folder") << plugin << "unwritable" << -1 << openFailed << "" << true;
        QTest::newRow(p + " cancel after two people") << plugin << "cancel" << 0 << "" << cancelled << true;
        QTest::newRow(p + " all people skipped") << plugin << "skipped" << 0 << "" << empty << false;
        QTest::newRow(p + " failed people check") << plugin << "check" << -1 << check << "" << true;
    }
    // No code configured: nothing to export for anybody (Dorvex still writes everybody's line).
    for (const char *plugin : {"Ketlo", "Reroz", "Ulvet"})
        QTest::newRow(QByteArray(plugin) + " no data") << plugin << "nodata" << 0 << "" << "neexistujú žiadne data" << false;
    // The separator differs by format: a semicolon in a name stops Ketlo and Dorvex, while for
    // Reroz it is the comma in a code that would add a column.
    QTest::newRow("Ketlo semicolon in a name") << "Ketlo" << "name" << -1 << "'Šťastný; st. Ľubomír'" << "" << true;
    QTest::newRow("Dorvex semicolon in a name") << "Dorvex" << "name" << -1 << "'Šťastný; st. Ľubomír'" << "" << true;
    QTest::newRow("Reroz comma in a code") << "Reroz" << "code" << -1 << "'3,80'" << "" << true;
    // The result is 1 because Dorvex writes one line per person; the two absences meet in one
    // field of that line.
    QTest::newRow("Dorvex two interruptions under one code add up") << "Dorvex" << "samecode" << 1 << "" << "" << false;
    QTest::newRow("Dorvex a code without a field of its own") << "Dorvex" << "extracode" << 1 << ""
                                                              << "Ďurčová Zuzana Ing. (102): DM290 64.00 h" << false;
    // The staged records cannot be read back for the workbook.
    QTest::newRow("Ulvet records unreadable") << "Ulvet" << "unreadable" << -1 << "Exportné záznamy sa nepodarilo načítať" << ""
                                              << false;
    // The family has no test mode: the input's "mode" is not read and the run writes its file.
    QTest::newRow("Dorvex mode test runs as any run") << "Dorvex" << "testmode" << 1 << "" << "" << false;
    QTest::newRow("Ulvet two codes on one day both shown") << "Ulvet" << "twocodes" << 7 << "" << "" << false;
}

void TstPamCsv::outcomes()
{
    QFETCH(QString, plugin);
    QFETCH(QString, kind);
    QFETCH(int, result);
    QFETCH(QString, errorPart);
    QFETCH(QString, donePart);
    QFETCH(bool, oldKept);
    const QString folder = m_dir.filePath(QStringLiteral("outcome-%1-%2").arg(plugin, kind));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(fileOf(plugin));
    const QByteArray old("old payroll file\r\n");
    // An older file under the very name the run will use shows afterwards whether the run replaced
    // it or left it alone.
    writeFile(path, old);

    QVariantHash in = defaultInput(m_month, plugin, folder, QStringLiteral("1,2,3,4,5"));
    QVariantHash inters = in.value(QStringLiteral("inters")).toHash();
    OutcomeRun setup(m_db);
    // Declared outside the branches so that the timer made for one kind is still alive while the
    // export runs further down.
    std::unique_ptr<QTimer> dropper;
    if (kind == QLatin1String("unwritable")) {
        // Where the folder cannot be locked the run would simply succeed, so the row is skipped
        // instead of failing.
        if (!setup.lockFolder(folder))
            QSKIP("the folder cannot be made read-only here");
    } else if (kind == QLatin1String("cancel")) {
        setup.cancelAtSecondStep();
    } else if (kind == QLatin1String("skipped")) {
        // Neither of these two people gets through the check of the month, so the list that is
        // left is empty.
        in.insert(QStringLiteral("selPeople"), QStringLiteral("4,5"));
    } else if (kind == QLatin1String("nodata")) {
        // Items and interruption types carry codes separately; both have to be emptied, or one of
        // them would still give records.
        in.insert(QStringLiteral("items"), QVariantList());
        inters.clear();
    } else if (kind == QLatin1String("check")) {
        // With the table gone the query itself fails, which must be reported as an error and not
        // taken for an empty list of people.
        exec(m_db, "RENAME TABLE atten_month TO atten_month_away");
        setup.undoWith("RENAME TABLE atten_month_away TO atten_month");
    } else if (kind == QLatin1String("name")) {
        // Surname and name are joined with a blank, so the error has to quote the value as
        // 'Šťastný; st. Ľubomír'.
        exec(m_db, "UPDATE people SET surname='Šťastný;' , name='st. Ľubomír' WHERE uid=1");
        setup.undoWith("UPDATE people SET surname='Šťastný', name='Ľubomír' WHERE uid=1");
    } else if (kind == QLatin1String("code")) {
        inters.insert(QStringLiteral("15"), QStringLiteral("3,80"));
    } else if (kind == QLatin1String("samecode")) {
        // Šťastný's doctor's visit and his vacation under one code: 4 + 40 hours.
        in.insert(QStringLiteral("selPeople"), QStringLiteral("1"));
        // Type 8 has DM284 as its Dorvex default, so giving type 3 the same code brings both
        // absences into one field.
        inters.insert(QStringLiteral("3"), QStringLiteral("DM284"));
    } else if (kind == QLatin1String("extracode")) {
        // Ďurčová's 64 hours of sick leave under DM290, which has no field of the 28.
        in.insert(QStringLiteral("selPeople"), QStringLiteral("2"));
        inters.insert(QStringLiteral("15"), QStringLiteral("DM290"));
    } else if (kind == QLatin1String("unreadable")) {
        // Once the people loop has ended, a table of the same name without the staged columns
        // hides the staging table.
        dropper = std::make_unique<QTimer>();
        // A zero timer fires on each pass of the event loop, which the export reaches while it
        // updates its progress dialog. The handler waits until the dialog stands at its maximum; a
        // maximum of 0 is passed over, because value and maximum could then agree before any
        // person was done.
        connect(dropper.get(), &QTimer::timeout, [t = dropper.get(), plugin] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->maximum() > 0 && p->value() == p->maximum()) {
                    // The query must use the plug-in's own connection, since a temporary table is
                    // visible only there. SQLite looks up a plain table name among temporary
                    // tables first, so a read of export now finds the one with the lone column x.
                    QSqlQuery hide(QSqlDatabase::database(QStringLiteral("SQLiteConnection") + plugin, false));
                    QVERIFY2(hide.exec(QStringLiteral("CREATE TEMP TABLE export (x INT)")), qPrintable(hide.lastError().text()));
                    // Stopped after the first success, because creating the same table again on
                    // the next tick would fail.
                    t->stop();
                }
        });
        dropper->start(0);
    } else if (kind == QLatin1String("testmode")) {
        // The keys below describe a test run with a prepared database and a working folder. The
        // plug-in must ignore them and write its ordinary file.
        in.insert(QStringLiteral("selPeople"), QStringLiteral("1"));
        in.insert(QStringLiteral("mode"), QStringLiteral("test"));
        in.insert(QStringLiteral("dbName"), QStringLiteral("prepared.db"));
        in.insert(QStringLiteral("testWorkPath"), folder);
    } else if (kind == QLatin1String("twocodes")) {
        // A paragraph hour on the doctor's day.
        in.insert(QStringLiteral("selPeople"), QStringLiteral("1"));
        inters.insert(QStringLiteral("7"), QStringLiteral("PAR"));
        // 3600 seconds from 16:00 on 6 March, the day of the doctor's visit, so that day ends up
        // with two coded entries.
        exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 7, ?, 3600, 0)",
             {QDateTime(QDate(2024, 3, 6), QTime(16, 0)).toSecsSinceEpoch()});
        setup.undoWith("DELETE FROM atten_data WHERE uid=1 AND iid=7");
    }
    // toHash() gave a copy, so the codes changed in the branches reach the export only when the
    // hash is put back.
    in.insert(QStringLiteral("inters"), inters);

    PamExportInterface *pam = loadPlugin(plugin);
    QVERIFY(pam);
    QVariantHash out;
    const int got = setup.run(pam, in, &out);
    // The connection belongs to the plug-in and outlives this row, so the hiding table has to go
    // before the next run. The prefix temp. keeps the statement away from the real staging table.
    if (dropper)
        QSqlQuery(QSqlDatabase::database(QStringLiteral("SQLiteConnection") + plugin, false)).exec(QStringLiteral("DROP TABLE IF EXISTS temp.export"));
    PamTestKit::checkOutcome(got, out, result, errorPart, donePart);
    if (QTest::currentTestFailed())
        return;
    // The key must be absent, not merely empty, when the run did not fail.
    QCOMPARE(out.contains(QStringLiteral("errorString")), result < 0);
    if (kind == QLatin1String("skipped")) {
        // Nobody to export: the text says so alone, without naming the dropped.
        QCOMPARE(out.value(QStringLiteral("doneString")).toString(),
                 QStringLiteral("Export neprebehol, pretože zoznam ľudí je prázdny!  \nVšetci požadovaní ľudia boli možno "
                                "vyradení z dôvodu neuzavretých dní.   \nPrekontrolujte prosím nastavenia a spustite export "
                                "znovu."));
    }
    if (oldKept) {
        QCOMPARE(readAll(path), old);
        // The listing must hold the old file alone, so a stopped run may not leave a partial or
        // temporary file beside it either.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{fileOf(plugin)});
        return;
    }
    if (kind == QLatin1String("skipped") || kind == QLatin1String("nodata") || kind == QLatin1String("unreadable")) {
        // The older file is replaced: an empty file, the workbook with its header row alone.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{fileOf(plugin)});
        if (plugin == QLatin1String("Ulvet")) {
            const QStringList cells = pythonRead(QStringLiteral("readbook.py"), {path});
            QCOMPARE(cells.value(0), QStringLiteral("Tarvo export"));
            // One line for the sheet name, four leading columns and 31 days of March make 36
            // lines, and no line for a person. Columns count from 0, so the 31st day is column 4 +
            // 30 = 34, as the last line shows.
            QCOMPARE(cells.size(), 1 + 4 + 31);
            QCOMPARE(cells.value(1), QStringLiteral("0,0,Stredisko,F0F0F0"));
            QCOMPARE(cells.last(), QStringLiteral("0,34,31.,F0F0F0"));
        } else {
            QCOMPARE(readAll(path), QByteArray());
        }
        // Nobody to export sets neither count nor name; no data sets both.
        const bool noData = kind == QLatin1String("nodata");
        // An unreadable staging table counts as not noData here, so that failed run must leave out
        // the name and the count just as a run with nobody does.
        QCOMPARE(out.contains(QStringLiteral("fileName")), noData);
        QCOMPARE(out.contains(QStringLiteral("peopleCount")), noData);
        if (noData) {
            QCOMPARE(out.value(QStringLiteral("fileName")).toString(), fileOf(plugin));
            // Without codes the workbook has no rows to count, hence 0 for Ulvet, while the others
            // still count the three people who passed the check.
            QCOMPARE(out.value(QStringLiteral("peopleCount")).toInt(), plugin == QLatin1String("Ulvet") ? 0 : 3);
            QCOMPARE(out.value(QStringLiteral("doneString")).toString(),
                     QStringLiteral("Export neprebehol, pretože neexistujú žiadne data pre export! \nPrekontrolujte prosím "
                                    "nastavenia a spustite export znovu."));
        }
        return;
    }
    if (kind == QLatin1String("twocodes")) {
        // The doctor's day keeps both entries in its cell; nothing is overwritten.
        const QStringList cells = pythonRead(QStringLiteral("readbook.py"), {path});
        // Row 1 is the person and column 9 is the 6th, as day 1 stands in column 4. The text lists
        // 4 hours of the doctor's visit and then the added hour under PAR.
        QVERIFY2(cells.contains(QStringLiteral("1,9,OPP1 4, PAR 1,-")), qPrintable(cells.join(QLatin1Char('\n'))));
        QCOMPARE(out.value(QStringLiteral("doneString")).toString(), QString());
    }
    if (kind == QLatin1String("extracode")) {
        // The file keeps its 28 fields and is the one a run without the code writes; the run
        // names the hours that reached no field, and whose they are.
        const QByteArray file = readAll(path);
        const QList<QByteArray> lines = file.split('\n');
        // Splitting at the line feed leaves the carriage return at the end of the line, so the
        // expected header ends with it.
        QCOMPARE(lines.value(0), QByteArray(";;Os.c;Meno;Odprac;D_DM281;P_DM284;;NV_DM294;;;A_DM295;P-S_DM289;;;;;"
                                             "Sv.nahrada_DM283;Sv.odpr_DM242;Nadcas_DM247;;;;So_DM234;Ne_DM235;Noc_DM232;;\r"));
        // trimmed() takes off the carriage return. Empty fields count too, so 28 fields mean 27
        // semicolons even where nothing stands between them.
        QCOMPARE(lines.value(1).trimmed().split(';').size(), 28);
        QCOMPARE(out.value(QStringLiteral("doneString")).toString(),
                 QStringLiteral("\nHodiny kódov, pre ktoré súbor nemá pole, neboli exportované: Ďurčová Zuzana Ing. (102): "
                                "DM290 64.00 h."));
        // The comparison run gets a folder of its own, because both runs produce the same file
        // name and the second would overwrite the first.
        const QString without = m_dir.filePath(QStringLiteral("outcome-Dorvex-withoutcode"));
        QVERIFY(QDir().mkpath(without));
        // A type with no code at all is left out silently, so the second run must give the same
        // bytes but no message about lost hours.
        inters.remove(QStringLiteral("15"));
        in.insert(QStringLiteral("inters"), inters);
        in.insert(QStringLiteral("exportPath"), without);
        QVariantHash plain;
        QCOMPARE(pam->makeExport(in, &plain), 1);
        QCOMPARE(readAll(QDir(without).filePath(fileOf(plugin))), file);
        QCOMPARE(plain.value(QStringLiteral("doneString")).toString(), QString());
    }
    if (kind == QLatin1String("testmode")) {
        QCOMPARE(out.value(QStringLiteral("fileName")).toString(), fileOf(plugin));
        // A17 is Šťastný's personal number, so his line did reach the file.
        QVERIFY(readAll(path).contains("A17"));
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("TMP"))));
    }
    if (kind == QLatin1String("samecode")) {
        // The first line of the reader's answer is the count, so the person's line is number 1.
        // After the name come the worked hours, 0.00 under DM281, which the vacation has left, and
        // 4 + 40 = 44.00 under DM284.
        const QStringList read = pythonRead(QStringLiteral("readcsv.py"), {QStringLiteral("dorvex"), path});
        QVERIFY2(read.value(1).startsWith(QStringLiteral(" /  / A17 / Šťastný Ľubomír / 119.00 / 0.00 / 44.00 / ")),
                 qPrintable(read.join(QLatin1Char('\n'))));
    }
}

void TstPamCsv::runSteps_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::newRow("Ketlo") << "Ketlo";
    QTest::newRow("Reroz") << "Reroz";
    QTest::newRow("Dorvex") << "Dorvex";
    QTest::newRow("Ulvet") << "Ulvet";
}

void TstPamCsv::runSteps()
{
    // The dialog from the start, only the coded absences staged; the months around the period
    // are staged with their spans.
    QFETCH(QString, plugin);
    const QString folder = m_dir.filePath(QStringLiteral("steps-") + plugin);
    QVERIFY(QDir().mkpath(folder));
    // The same helper checks all four plug-ins, each writing to its own folder with the five
    // people of the other tests.
    checkInlineRun(loadPlugin(plugin), defaultInput(m_month, plugin, folder, QStringLiteral("1,2,3,4,5")), true);
}

void TstPamCsv::sickDayCodes_data()
{
    // Days of sickness carried from the month before, the month's whole-day sick spans, and the
    // day codes of the month's first days (or of the listed days).
    QTest::addColumn<int>("carried");
    QTest::addColumn<QString>("spans");
    QTest::addColumn<QString>("codes");
    // The expected codes follow the day of the sickness, not of the month: 380 for days 1 to 3,
    // 381 for days 4 to 10 and 411 from day 11.
    QTest::newRow("starts on the 1st") << 0 << "1-12" << "1:380 3:380 4:381 10:381 11:411 12:411";
    // Four carried days make the 1st the fifth day of the sickness. The 6th is then the tenth and
    // still 381, and the 7th is the eleventh and becomes 411.
    QTest::newRow("four days of January before") << 4 << "1-10" << "1:381 6:381 7:411 10:411";
    QTest::newRow("across the year end: 29 to 31 December") << 3 << "1-5" << "1:381 5:381";
    // The count starts again with the second span: the 20th is its first day, so 381 begins on the
    // 23rd.
    QTest::newRow("two spans count apart") << 0 << "3-5,20-25" << "3:380 5:380 20:380 22:380 23:381 25:381";
    // The span begins on the 2nd, so it does not continue the sickness of the month before and the
    // nine days are not added.
    QTest::newRow("carried days only from the 1st") << 9 << "2-4" << "2:380 4:380";
}

void TstPamCsv::sickDayCodes()
{
    QFETCH(int, carried);
    QFETCH(QString, spans);
    QFETCH(QString, codes);
    // Each span becomes a pair of first and last day, both included: "3-5" gives (3, 5) and covers
    // three days.
    QList<QPair<int, int>> list;
    for (const QString &s : spans.split(QLatin1Char(','))) {
        const QStringList d = s.split(QLatin1Char('-'));
        list << qMakePair(d.at(0).toInt(), d.at(1).toInt());
    }
    const QMap<int, QString> got = RerozRules::pnDayCodes(carried, list);
    for (const QString &c : codes.split(QLatin1Char(' '))) {
        const QStringList p = c.split(QLatin1Char(':'));
        // Only the listed days are compared. A day missing from the map gives an empty string,
        // which fails against its code.
        QCOMPARE(got.value(p.at(0).toInt()), p.at(1));
    }
}

void TstPamCsv::sickLeaveAcrossYearEnd()
{
    // Ødegård sick from 29 December 2023 to 5 January 2024, January closed: the first of January
    // is the fourth day of the sickness.
    for (QDate d(2023, 12, 29); d <= QDate(2024, 1, 5); d = d.addDays(1))
        QVERIFY(exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (3, 15, ?, 28800, 0)",
                     {QDateTime(d, QTime(8, 0)).toSecsSinceEpoch()}));
    // January needs its month row with all 31 days closed, otherwise the run would drop the person
    // over open days.
    QVERIFY(exec(m_db, "INSERT INTO atten_month (uid, month, days, oks, checks) VALUES (3, 202401, 31, 31, 0)"));
    const QString folder = m_dir.filePath(QStringLiteral("yearend"));
    QVERIFY(QDir().mkpath(folder));
    // A copy, so the month shared by the other tests stays March. The end is the first moment of 1
    // February, not the last of January.
    PamFixture::Month january = m_month;
    january.beginDay = uint(QDate(2024, 1, 1).startOfDay().toSecsSinceEpoch());
    january.endDay = uint(QDate(2024, 2, 1).startOfDay().toSecsSinceEpoch());
    january.month = 202401;
    QVariantHash in = PamFixture::exportInput(january, folder, QStringLiteral("3"));
    // With no item codes the file can hold nothing but the sick days, which keeps the expected
    // text to five lines.
    in.insert(QStringLiteral("items"), QVariantList{});
    in.insert(QStringLiteral("inters"), QVariantHash{{QStringLiteral("15"), QStringLiteral("380")}});
    QVariantHash out;
    const int got = loadPlugin(QStringLiteral("Reroz"))->makeExport(in, &out);
    // The rows go before the first comparison, as a failing one would leave them behind for later
    // tests.
    exec(m_db, "DELETE FROM atten_data WHERE uid=3 AND iid=15");
    exec(m_db, "DELETE FROM atten_month WHERE uid=3 AND month=202401");
    // Five lines for 1 to 5 January: the three December days are counted into the sickness but not
    // exported. They make these the fourth to eighth days, so each line has 381 although the type
    // was given as 380, and 28800 seconds read as 8.00 hours.
    QCOMPARE(got, 5);
    QCOMPARE(readAll(QDir(folder).filePath(QStringLiteral("dochadzka-012024-ID7.csv"))),
             QByteArray("N-3,381,8.00,01.01.2024\r\nN-3,381,8.00,02.01.2024\r\nN-3,381,8.00,03.01.2024\r\n"
                        "N-3,381,8.00,04.01.2024\r\nN-3,381,8.00,05.01.2024\r\n"));
}


void TstPamCsv::progressLabel_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("label");
    QTest::newRow("Ketlo") << "Ketlo" << "Exportujem Ketlo...";
    // The label need not match the plug-in's name: Dorvex shows it in capitals.
    QTest::newRow("Dorvex") << "Dorvex" << "Exportujem DORVEX...";
}

void TstPamCsv::progressLabel()
{
    QFETCH(QString, plugin);
    QFETCH(QString, label);
    const QString folder = m_dir.filePath(QStringLiteral("label-%1").arg(plugin));
    QVERIFY(QDir().mkpath(folder));
    PamExportInterface *pam = loadPlugin(plugin);
    QVERIFY(pam);
    // The label the dialog shows; the run is cancelled at once.
    QString shown;
    // makeExport does not return until the run is over, so the dialog can be looked at only from a
    // timer that fires inside the run's own event handling.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&shown] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->isVisible()) {
                shown = p->labelText();
                // Cancelling ends the run early, which is why the result expected below is 0
                // although the input has people to export.
                p->cancel();
            }
    });
    watcher.start(0);
    QVariantHash out;
    QCOMPARE(pam->makeExport(defaultInput(m_month, plugin, folder, QStringLiteral("1,2,3")), &out), 0);
    // The text stays empty if no dialog was ever visible, so this also fails when the run shows
    // none.
    QCOMPARE(shown, label);
}

// QTEST_MAIN sets up the application object that the option widgets and progress dialogs need
// before any slot runs.
QTEST_MAIN(TstPamCsv)
#include "tst_pamcsv.moc"
