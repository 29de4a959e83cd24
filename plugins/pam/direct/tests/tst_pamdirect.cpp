// The payroll plug-ins that read the central database directly (Vessla, Taloma): the fixture
// month through the plug-in runner against golden files read back by python's csv module, the
// run's outcomes, their options widgets, and the rules a golden file cannot show.
#include "pamexportinterface.h"
#include "pamfixture.h"
#include "pamtestkit.h"
#include "pammaps.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "verinfointerface.h"
#include "vesslarules.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QProcess>
#include <QProgressDialog>
#include <QSqlQuery>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <tuple>

using TestDb::exec;
using namespace PamTestKit;

namespace {

// Reads an exported file back with python3 and the script named in the PAM_READER environment
// variable, so that the content is judged by a reader independent of the plug-in. kind is handed
// to the script to tell it which layout to expect.
QStringList pythonRead(const QString &kind, const QString &path)
{
    return readerLines(QStringLiteral("python3"), {qEnvironmentVariable("PAM_READER"), kind, path}, 30000);
}

// The fixture month with the plug-in's default codes; Vessla's sick leave under "01" and its
// work under "ODPR", Taloma as csv.
QVariantHash input(const PamFixture::Month &month, const QString &plugin, const QString &folder, const QString &people)
{
    QVariantHash in = PamFixture::exportInput(month, folder, people);
    // The defaults come from the plug-in itself, so a changed default shows up in the golden
    // comparison without a second list to keep here.
    const QVariantHash o = loadPlugin(plugin)->getOptionsData();
    QVariantHash inters = o.value(QStringLiteral("intersDefaults")).toHash();
    if (plugin == QLatin1String("Vessla")) {
        inters.insert(QStringLiteral("1"), QStringLiteral("ODPR"));
        // The zero-padded key is deliberate: normalizeIntersKeys() turns "015" into "15", so this
        // also exercises padded keys from a stored setting. The plain "15" has to go, because two
        // keys that normalise to the same one would compete for a single entry.
        inters.insert(QStringLiteral("015"), QStringLiteral("01"));
        inters.remove(QStringLiteral("15"));
    } else {
        in.insert(QStringLiteral("optWidget"), QVariantHash{{QStringLiteral("fileTypeCSV"), true}});
    }
    in.insert(QStringLiteral("items"), o.value(QStringLiteral("itemsDefaults")).toList());
    // Put in last, after the edits above; inters is a copy, and changes to it do not reach the
    // plug-in's own defaults.
    in.insert(QStringLiteral("inters"), inters);
    return in;
}

} // namespace

// The tests share one database and one temporary folder. Each export test therefore writes into a
// subfolder of its own, and a test that changes rows puts them back, so that the next one again
// starts from the fixture month. m_month is filled once and then only read; a test that needs
// another month works on a copy or overrides single input keys.
class TstPamDirect : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void identity();
    void goldenFiles_data();
    void goldenFiles();
    void outcomes_data();
    void outcomes();
    void timeFormat();
    void optionWidgets();
    void durationToStr_data();
    void durationToStr();
    void sickSpans_data();
    void sickSpans();
    void codeMaps();
    void sickLeaveAcrossYearEnd();
    void holidayWorkOnce();
    void negativeBalanceByDay();
    void runningMonthWithoutDaysToCome();
    void talomaNamesWhoBeginsLater();

private:
    QSqlDatabase m_db;
    PamFixture::Month m_month;
    QTemporaryDir m_dir;
};

// Runs before all the tests. The schema must exist before the fixture's rows can be loaded, and
// the fixture fills m_month, from which the tests build their export input.
void TstPamDirect::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("pamdirect"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    // A copied QSqlDatabase refers to the same connection, so the member and the local db are
    // interchangeable.
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
}

// Checks what the host sees of a plug-in before any export: the interface id in its metadata, both
// interfaces on the root object, its name and version, and the shape of its default options.
void TstPamDirect::identity()
{
    struct Expected
    {
        const char *name, *version;
        int items;
        const char *firstDefault, *code15;
    };
    for (const Expected &e : {Expected{"Vessla", "1.2.7", 8, "SO_HOD", ""}, Expected{"Taloma", "1.1.1", 10, "1015", "2"}}) {
        const QString name = QLatin1String(e.name);
        QPluginLoader loader(pluginPath(name));
        QObject *root = loader.instance();
        QVERIFY2(root, qPrintable(loader.errorString()));
        // The id carries the plug-in's name as its last part, so it differs between the two
        // plug-ins although both implement the same C++ interface.
        QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(),
                 QStringLiteral("com.zelvano.tarvo.PamExportInterface.") + name);
        // qobject_cast to an interface succeeds only if the class lists it in Q_INTERFACES, so
        // this also guards that declaration.
        auto *pam = qobject_cast<PamExportInterface *>(root);
        auto *ver = qobject_cast<VerInfoInterface *>(root);
        QVERIFY(pam && ver);
        QCOMPARE(pam->getType(), name);
        QCOMPARE(pam->getVersion(), QLatin1String(e.version));
        QCOMPARE(ver->getVerInfo().value(QStringLiteral("ostrelType")), QStringLiteral("PLG.PAM.") + name.toUpper());
        QCOMPARE(ver->getVerInfo().value(QStringLiteral("TARVODB")), QStringLiteral("20.03.17"));
        const QVariantHash o = pam->getOptionsData();
        // Items and their default codes are parallel lists matched by position, so both must have
        // the same length.
        QCOMPARE(o.value(QStringLiteral("items")).toStringList().size(), e.items);
        QCOMPARE(o.value(QStringLiteral("itemsDefaults")).toStringList().size(), e.items);
        QCOMPARE(o.value(QStringLiteral("itemsDefaults")).toStringList().first(), QLatin1String(e.firstDefault));
        const QVariantHash inters = o.value(QStringLiteral("intersDefaults")).toHash();
        QVERIFY(!inters.contains(QStringLiteral("2")));
        QCOMPARE(inters.value(QStringLiteral("15")).toString(), QLatin1String(e.code15));
    }
}

// files is a flat list of pairs, a file name followed by the reader kind for it. Vessla has two
// pairs because it writes the sick leave into a file of its own. sample is one line that must
// appear in what the reader prints; Taloma's is the four-hour record of 6 March for person A17.
void TstPamDirect::goldenFiles_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QStringList>("files"); // name, reader kind, ...
    QTest::addColumn<QString>("sample");
    QTest::newRow("Vessla") << "Vessla"
                            << QStringList{"vessla202403_ID-7.csv", "vessla", "vessla_PN_202403_ID-7.csv", "vesslapn"}
                            << "102 /  / 01 /  / 08.03.2024";
    QTest::newRow("Taloma") << "Taloma" << QStringList{"AM202403-ID7.csv", "taloma"} << "A17 / 4 / 06.03.2024 / 4.00";
}

// Exports all five fixture people, compares each file with its golden copy byte source first, then
// reads it back through python and checks the totals that the plug-in reported against what is
// really in the files.
void TstPamDirect::goldenFiles()
{
    QFETCH(QString, plugin);
    QFETCH(QStringList, files);
    QFETCH(QString, sample);
    const QString folder = m_dir.filePath(QStringLiteral("golden-") + plugin);
    QVERIFY(QDir().mkpath(folder));
    const RunnerAnswer answer = runThroughRunner(plugin, input(m_month, plugin, folder, QStringLiteral("1,2,3,4,5")),
                                                 m_dir.filePath(plugin + QStringLiteral(".json")), m_db);
    // An answer can be missing or come from a run that ended badly, so both are ruled out before
    // its output is used.
    QVERIFY(answer.finished);
    QCOMPARE(answer.exitCode, 0);
    const QVariantHash &out = answer.output;
    const int result = answer.result;
    int lines = 0;
    QStringList read;
    // Steps by two over the name and kind pairs.
    for (int i = 0; i < files.size(); i += 2) {
        const QString path = QDir(folder).filePath(files.at(i));
        compareWithGolden(readAll(path), files.at(i), answer.errorText);
        // A failed check inside a helper returns only from the helper, so the test has to look for
        // the failure and stop by itself.
        if (QTest::currentTestFailed())
            return;
        const QStringList r = pythonRead(files.at(i + 1), path);
        // The reader's first line is "lines=" and a count; the six characters are cut off, so
        // "lines=12" adds 12. When the line looks different, the whole reader output becomes the
        // failure message.
        QVERIFY2(r.first().startsWith(QStringLiteral("lines=")), qPrintable(r.join(QLatin1Char('\n'))));
        lines += r.first().mid(6).toInt();
        read += r;
    }
    QVERIFY2(read.contains(sample), qPrintable(read.join(QLatin1Char('\n'))));
    if (plugin == QLatin1String("Taloma")) {
        // Taloma's return value is the number of lines written, so it has to agree with the
        // reader's count.
        QCOMPARE(result, lines);
        QCOMPARE(out.value(QStringLiteral("fileName")).toString(), QDir(folder).filePath(files.first()));
        // Novák's unclosed month is named; Kováčová left before March.
        QCOMPARE(out.value(QStringLiteral("peopleCount")).toInt(), 3);
        QVERIFY2(out.value(QStringLiteral("doneString")).toString().endsWith(QStringLiteral("(ID: 104)")),
                 qPrintable(out.value(QStringLiteral("doneString")).toString()));
    } else {
        // Vessla reports the sick-leave file's lines, its header among them.
        QCOMPARE(result, 1);
        QVERIFY(!out.contains(QStringLiteral("fileName")));
        // Each line ends with CRLF, the header's too, so counting the line ends counts the lines.
        // More than one proves that the file holds data and not just the header.
        const int sickLines = int(readAll(QDir(folder).filePath(files.at(2))).count("\r\n"));
        QVERIFY(sickLines > 1);
        QCOMPARE(out.value(QStringLiteral("doneString")).toString(),
                 QStringLiteral("Export prebehol úspešne. \nPočet zapísaných záznamov: %1").arg(sickLines));
    }
}

// One row per way a run can end. kind selects the preparation in outcomes(), errorPart and
// donePart are pieces of the expected texts, and oldKept says whether the files of an earlier
// export must survive unchanged. A negative result means an error, while a cancelled run ends with
// 0 and no error text.
void TstPamDirect::outcomes_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("errorPart");
    QTest::addColumn<QString>("donePart");
    QTest::addColumn<bool>("oldKept");
    const QString openFailed = QStringLiteral("Výstupný súbor sa nepodarilo otvoriť pre zápis!");
    const QString check = QStringLiteral("Zoznam zamestnancov pre export nebolo možné načítať");
    for (const char *plugin : {"Vessla", "Taloma"}) {
        const QByteArray p(plugin);
        QTest::newRow(p + " unwritable folder") << plugin << "unwritable" << -1 << openFailed << "" << true;
        QTest::newRow(p + " relative folder") << plugin << "relative" << -1 << "nie je úplná cesta" << "" << true;
        QTest::newRow(p + " file name taken by a folder") << plugin << "blocked" << -1 << "nieje zapisovateľný" << "" << true;
        QTest::newRow(p + " failed people check") << plugin << "check" << -1 << check << "" << true;
        QTest::newRow(p + " separator in a code") << plugin << "code" << -1 << "oddeľovač" << "" << true;
        // The result 1 has a different meaning for each plug-in: success for Vessla, one written
        // line for Taloma. The run succeeds although a character is lost, and the closing text
        // names the person concerned.
        QTest::newRow(p + " code outside Windows-1250") << plugin << "unicode" << 1 << "" << "(A17)" << false;
    }
    QTest::newRow("Vessla cancel after two people") << "Vessla" << "cancel" << 0 << "" << "Export bol prerušený" << true;
    // Nobody with data: both files with their headers alone.
    const QString headersOnly = QStringLiteral("Export prebehol úspešne. \nPočet zapísaných záznamov: 1");
    // With and without earlier files in the folder the outcome must be the same: an old file is
    // replaced by the bare header, and a missing one is created.
    QTest::newRow("Vessla nobody with data") << "Vessla" << "nodata" << 1 << "" << headersOnly << false;
    QTest::newRow("Vessla nobody with data, empty folder") << "Vessla" << "nodataFresh" << 1 << "" << headersOnly << false;
    // Nothing to write is not an error for Taloma, but neither may it wipe the earlier file,
    // unlike Vessla's header-only export above.
    QTest::newRow("Taloma all people skipped") << "Taloma" << "skipped" << 0 << "" << "" << true;
}

// Plants old files, brings about the situation named by kind, runs the export and then checks the
// return value, the texts and what is left in the folder. The situations with header-only files
// and with a blocked name have checks of their own and return early; the rest follow oldKept.
void TstPamDirect::outcomes()
{
    QFETCH(QString, plugin);
    QFETCH(QString, kind);
    QFETCH(int, result);
    QFETCH(QString, errorPart);
    QFETCH(QString, donePart);
    QFETCH(bool, oldKept);
    const bool vessla = plugin == QLatin1String("Vessla");
    const QString folder = m_dir.filePath(QStringLiteral("outcome-%1-%2").arg(plugin, kind));
    QVERIFY(QDir().mkpath(folder));
    const QStringList names = vessla ? QStringList{QStringLiteral("vessla202403_ID-7.csv"), QStringLiteral("vessla_PN_202403_ID-7.csv")}
                                     : QStringList{QStringLiteral("AM202403-ID7.csv")};
    const QByteArray old("old payroll file\r\n");
    // Written before the folder is locked below, since afterwards it would no longer accept them.
    for (const QString &n : names)
        writeFile(QDir(folder).filePath(n), old);

    QVariantHash in = input(m_month, plugin, folder, QStringLiteral("1,2,3,4,5"));
    QVariantHash inters = in.value(QStringLiteral("inters")).toHash();
    OutcomeRun setup(m_db);
    if (kind == QLatin1String("unwritable")) {
        // A lock by file permissions does not hold for every user, root for one, and without it
        // the row would test nothing.
        if (!setup.lockFolder(folder))
            QSKIP("the folder cannot be made read-only here");
    } else if (kind == QLatin1String("blocked")) {
        // The file has to go first, as a folder cannot be created under a name that is taken.
        QVERIFY(QFile::remove(QDir(folder).filePath(names.first())));
        QVERIFY(QDir(folder).mkdir(names.first()));
    } else if (kind == QLatin1String("relative")) {
        in.insert(QStringLiteral("exportPath"), QStringLiteral("payroll"));
    } else if (kind == QLatin1String("check")) {
        // Each plug-in loses the table its people check depends on, people for Vessla and
        // atten_month for Taloma. Renaming makes the query fail but keeps the rows, and the
        // reverse statement is registered right after it.
        const char *table = vessla ? "people" : "atten_month";
        exec(m_db, QStringLiteral("RENAME TABLE %1 TO %1_away").arg(QLatin1String(table)));
        setup.undoWith(QStringLiteral("RENAME TABLE %1_away TO %1").arg(QLatin1String(table)));
    } else if (kind == QLatin1String("code")) {
        // Each code holds the separator of that plug-in's own file: a semicolon for Vessla, a
        // comma for Taloma, which input() has set to csv.
        inters.insert(QStringLiteral("8"), vessla ? QStringLiteral("L;Z") : QStringLiteral("L,Z"));
    } else if (kind == QLatin1String("unicode")) {
        // Šťastný alone, only his doctor's visit under a code the code page lacks in part.
        in.insert(QStringLiteral("selPeople"), QStringLiteral("1"));
        in.insert(QStringLiteral("items"), QVariantList{});
        // Replaces the whole map instead of adding to it, so that a single line is exported and
        // the files can be compared byte by byte at the end.
        inters = QVariantHash{{QStringLiteral("8"), QStringLiteral("LĚKAŘ€Ø")}};
    } else if (kind == QLatin1String("cancel")) {
        // Stops the run while people are still being processed; the old files must then be intact,
        // so a partial export must not have reached them.
        setup.cancelAtSecondStep();
    } else if (kind == QLatin1String("nodataFresh")) {
        in.insert(QStringLiteral("selPeople"), QStringLiteral("5"));
        for (const QString &n : names)
            QVERIFY(QFile::remove(QDir(folder).filePath(n)));
    } else if (kind == QLatin1String("nodata")) {
        in.insert(QStringLiteral("selPeople"), QStringLiteral("5"));
    } else if (kind == QLatin1String("skipped")) {
        in.insert(QStringLiteral("selPeople"), QStringLiteral("4,5"));
    }
    // Only now, because some of the branches above changed the local copy.
    in.insert(QStringLiteral("inters"), inters);

    PamExportInterface *pam = loadPlugin(plugin);
    QVERIFY(pam);
    QVariantHash out;
    const int got = setup.run(pam, in, &out);
    PamTestKit::checkOutcome(got, out, result, errorPart, donePart);
    if (QTest::currentTestFailed())
        return;
    // errorString is present exactly when the result is negative, so a caller may rely on either
    // sign of failure.
    QCOMPARE(out.contains(QStringLiteral("errorString")), result < 0);
    if (kind == QLatin1String("nodataFresh") || kind == QLatin1String("nodata")) {
        QCOMPARE(readAll(QDir(folder).filePath(names.at(0))), QByteArray("OC;DATUM;KOD;HOD;\r\n"));
        QCOMPARE(readAll(QDir(folder).filePath(names.at(1))), QByteArray("OC;MENO;TYP_NEMOCI_KOD;OD;DO;\r\n"));
        return;
    }
    if (kind == QLatin1String("blocked")) {
        // The message must name the path that is in the way. Vessla's second file must be
        // untouched as well, although nothing blocks it; for Taloma mid(1) is empty and the loop
        // does nothing.
        QVERIFY(out.value(QStringLiteral("errorString")).toString().contains(names.first()));
        for (const QString &n : names.mid(1))
            QCOMPARE(readAll(QDir(folder).filePath(n)), old);
        return;
    }
    if (oldKept) {
        for (const QString &n : names)
            QCOMPARE(readAll(QDir(folder).filePath(n)), old);
        // The count also catches leftovers, such as a temporary or half-written file beside the
        // old ones.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), names.size());
        return;
    }
    // Only the code outside Windows-1250 gets this far. In that code page Ě is CC, Ř is D8 and €
    // is 80, while Ø has no place and becomes a question mark. The same four hours read 4:00 in
    // Vessla's file and 4.00 in Taloma's.
    const QByteArray now = readAll(QDir(folder).filePath(names.first()));
    QCOMPARE(now, vessla ? QByteArray("OC;DATUM;KOD;HOD;\r\nA17;06.03.2024;L\xcc" "KA\xd8\x80?;4:00;\r\n")
                         : QByteArray("A17,L\xcc" "KA\xd8\x80?,06.03.2024,4.00\r\n"));
}

// isTimeDec changes only how hours are written: 4.00 here against 4:00 in outcomes(), where the
// option is not set. The sick-leave file is still written, with its header alone, because the code
// map has no sick leave.
void TstPamDirect::timeFormat()
{
    // The same doctor's visit in decimal hours.
    const QString folder = m_dir.filePath(QStringLiteral("decimal"));
    QVERIFY(QDir().mkpath(folder));
    QVariantHash in = input(m_month, QStringLiteral("Vessla"), folder, QStringLiteral("1"));
    in.insert(QStringLiteral("items"), QVariantList{});
    in.insert(QStringLiteral("inters"), QVariantHash{{QStringLiteral("8"), QStringLiteral("LZ")}});
    in.insert(QStringLiteral("optWidget"), QVariantHash{{QStringLiteral("isTimeDec"), true}});
    QVariantHash out;
    QCOMPARE(loadPlugin(QStringLiteral("Vessla"))->makeExport(in, &out), 1);
    QCOMPARE(readAll(QDir(folder).filePath(QStringLiteral("vessla202403_ID-7.csv"))),
             QByteArray("OC;DATUM;KOD;HOD;\r\nA17;06.03.2024;LZ;4.00;\r\n"));
    QCOMPARE(readAll(QDir(folder).filePath(QStringLiteral("vessla_PN_202403_ID-7.csv"))),
             QByteArray("OC;MENO;TYP_NEMOCI_KOD;OD;DO;\r\n"));
}

// Checks that the widgets tell a shown default from a stored choice, keep settings they do not
// know, and follow the program's language.
void TstPamDirect::optionWidgets()
{
    // Vessla: a new setting shows text hours; a click stores the choice.
    std::unique_ptr<PamOptionsWidget> v(loadPlugin(QStringLiteral("Vessla"))->getOptionsWidget());
    QVERIFY(v);
    v->setOptions({});
    auto *dec = v->findChild<QRadioButton *>(QStringLiteral("rbTimeDec"));
    auto *str = v->findChild<QRadioButton *>(QStringLiteral("rbTimeStr"));
    QVERIFY(dec && str);
    QVERIFY(str->isChecked());
    // Showing the default must not store it, or merely opening the options would alter a setting
    // that nobody touched.
    QVERIFY(v->getOptions().isEmpty());
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    dec->click();
    QCOMPARE(v->getOptions(), (QVariantHash{{QStringLiteral("isTimeDec"), true}}));
    str->click();
    QCOMPARE(v->getOptions(), (QVariantHash{{QStringLiteral("isTimeDec"), false}}));
    v->setOptions({{QStringLiteral("isTimeDec"), true}, {QStringLiteral("other"), 1}});
    QVERIFY(dec->isChecked());
    // A key the widget does not know has to come back unchanged, so that it does not delete
    // settings written by something else.
    QCOMPARE(v->getOptions().value(QStringLiteral("other")).toInt(), 1);
    v->grab().save(QDir::current().filePath(QStringLiteral("vesslaoptwidget.png")));

    // Taloma: txt until csv is chosen; both buttons write their state.
    std::unique_ptr<PamOptionsWidget> t(loadPlugin(QStringLiteral("Taloma"))->getOptionsWidget());
    QVERIFY(t);
    t->setOptions({});
    auto *csv = t->findChild<QRadioButton *>(QStringLiteral("rbCSV"));
    auto *txt = t->findChild<QRadioButton *>(QStringLiteral("rbTXT"));
    QVERIFY(csv && txt && txt->isChecked());
    QVERIFY(t->getOptions().isEmpty());
    t->setOptions({{QStringLiteral("fileTypeCSV"), true}});
    QVERIFY(csv->isChecked());
    QCOMPARE(t->getOptions(),
             (QVariantHash{{QStringLiteral("fileTypeCSV"), true}, {QStringLiteral("fileTypeTXT"), false}}));
    // Both keys stored as false is not the same as no keys: the empty setting above shows txt,
    // this one shows csv.
    t->setOptions({{QStringLiteral("fileTypeCSV"), false}, {QStringLiteral("fileTypeTXT"), false}});
    QVERIFY(csv->isChecked());
    t->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.get()));
    txt->click();
    QCOMPARE(t->getOptions(),
             (QVariantHash{{QStringLiteral("fileTypeCSV"), false}, {QStringLiteral("fileTypeTXT"), true}}));
    t->grab().save(QDir::current().filePath(QStringLiteral("talomaoptwidget.png")));

    // The program's language decides the widgets' texts.
    for (const auto &[language, vessla, taloma] :
         {std::tuple{QLocale::German, "Zeitformat:", "Endung (Typ) der Exportdatei:"},
          std::tuple{QLocale::English, "Time format:", "Extension (type) of the export file:"},
          std::tuple{QLocale::Slovak, "Formát času:", "Prípona (typ) exportného súboru:"}}) {
        // The default locale is changed before the widgets are built, because the translation is
        // chosen from QLocale() at that time. Slovak comes last on purpose of the check: it has no
        // translator, so its texts appear only if the English one was removed. It also stays the
        // default for the tests that follow.
        QLocale::setDefault(QLocale(language));
        std::unique_ptr<PamOptionsWidget> vw(loadPlugin(QStringLiteral("Vessla"))->getOptionsWidget());
        std::unique_ptr<PamOptionsWidget> tw(loadPlugin(QStringLiteral("Taloma"))->getOptionsWidget());
        QCOMPARE(vw->findChild<QLabel *>(QStringLiteral("label"))->text(), QString::fromUtf8(vessla));
        QCOMPARE(tw->findChild<QLabel *>(QStringLiteral("label_75"))->text(), QString::fromUtf8(taloma));
    }
}

// Hours are not wrapped at a day, so 90000 s give 25:00, and seconds are cut off, not rounded:
// 3599 s are 59 minutes and 59 seconds and read 0:59. Minutes have two digits, hours as many as
// they need.
void TstPamDirect::durationToStr_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("7:30") << qint64(27000) << "7:30";
    QTest::newRow("under an hour") << qint64(3599) << "0:59";
    QTest::newRow("over a day") << qint64(90000) << "25:00";
    QTest::newRow("under a minute") << qint64(59) << "0:00";
}

void TstPamDirect::durationToStr()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(VesslaRules::durationToStr(seconds), text);
}

void TstPamDirect::sickSpans_data()
{
    // Records "dom.month:duration:code" of June 2024 (30 days) with the days around it.
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("spans");
    // 3, 4 and 5 June follow one another and form one span; the 8th is not the day after the 5th
    // and opens another.
    QTest::newRow("a gap splits") << QStringList{"3.6:1:01", "4.6:1:01", "5.6:1:01", "8.6:1:01"}
                                  << QStringList{"03.06.2024-05.06.2024 01", "08.06.2024-08.06.2024 01"};
    // A second record of the 5th is not the next day either, so it closes the first span and
    // starts a new one, which the 6th then continues.
    QTest::newRow("a second record of a day splits") << QStringList{"5.6:1:01", "5.6:1:01", "6.6:1:01"}
                                                     << QStringList{"05.06.2024-05.06.2024 01", "05.06.2024-06.06.2024 01"};
    // A change of code on the following day does not split the span; the code of its first day
    // counts for all of it.
    QTest::newRow("the first day's code stays") << QStringList{"10.6:1:02", "11.6:1:03"}
                                                << QStringList{"10.06.2024-11.06.2024 02"};
    QStringList wholeMonth{"31.5:1:01"};
    for (int d = 1; d <= 30; ++d)
        wholeMonth << QStringLiteral("%1.6:1:01").arg(d);
    // Sick on 31 May and on 1 July as well, so neither end lies in June: both dates stay empty and
    // only the dash and the code are left.
    QTest::newRow("through the whole month and beyond") << (wholeMonth << "1.7:1:01") << QStringList{"- 01"};
    // The two cases of an open end apart: the first span began before June and lacks its start,
    // the second goes on into July and lacks its end.
    QTest::newRow("across both borders with a gap")
        << QStringList{"31.5:1:01", "1.6:1:01", "2.6:1:01", "29.6:1:01", "30.6:1:01", "1.7:1:01"}
        << QStringList{"-02.06.2024 01", "29.06.2024- 01"};
    // A record of zero length on 31 May does not count as sickness, so the span begins in June and
    // its first date is given.
    QTest::newRow("a day before without length") << QStringList{"31.5:0:01", "1.6:1:01"} << QStringList{"01.06.2024-01.06.2024 01"};
    // Days outside the month only decide whether an end is open; alone they make no span.
    QTest::newRow("other months only") << QStringList{"31.5:1:01", "1.7:1:01"} << QStringList{};
}

// Turns the short notation into records and the spans back into text. "31.5:0:01" becomes day 31,
// month 5, duration 0 and code 01; the order of the fields must match that of SickDay.
void TstPamDirect::sickSpans()
{
    QFETCH(QStringList, records);
    QFETCH(QStringList, spans);
    QVector<VesslaRules::SickDay> days;
    for (const QString &r : records) {
        const QStringList p = r.split(QLatin1Char(':'));
        const QStringList d = p.at(0).split(QLatin1Char('.'));
        days.append({d.at(0).toInt(), d.at(1).toInt(), p.at(1).toLongLong(), p.at(2)});
    }
    QStringList got;
    for (const VesslaRules::SickSpan &s : VesslaRules::sickSpans(days, 2024, 6))
        got << QStringLiteral("%1-%2 %3").arg(s.from, s.to, s.kod);
    QCOMPARE(got, spans);
}

// "03" loses its leading zero, and a key that is not a number ends up under "0". In the list an
// empty entry keeps its place, so that the codes after it stay matched to their items: "c" remains
// at index 2.
void TstPamDirect::codeMaps()
{
    const QVariantHash n = normalizeIntersKeys({{QStringLiteral("03"), QStringLiteral("D")},
                                                {QStringLiteral("8"), QStringLiteral("L")},
                                                {QStringLiteral("x"), QStringLiteral("?")}});
    QCOMPARE(n, (QVariantHash{{QStringLiteral("3"), QStringLiteral("D")},
                              {QStringLiteral("8"), QStringLiteral("L")},
                              {QStringLiteral("0"), QStringLiteral("?")}}));
    QCOMPARE(listToIndexHash({QStringLiteral("a"), QString(), QStringLiteral("c")}),
             (QVariantHash{{QStringLiteral("0"), QStringLiteral("a")}, {QStringLiteral("1"), QString()}, {QStringLiteral("2"), QStringLiteral("c")}}));
}

// The day before 1 January belongs to another year as well as another month, which a comparison of
// month numbers alone would get wrong.
void TstPamDirect::sickLeaveAcrossYearEnd()
{
    // Ødegård sick from 29 December 2023 to 5 January 2024: the January span has no first day.
    for (QDate d(2023, 12, 29); d <= QDate(2024, 1, 5); d = d.addDays(1))
        QVERIFY(exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (3, 15, ?, 28800, 0)",
                     {QDateTime(d, QTime(8, 0)).toSecsSinceEpoch()}));
    const QString folder = m_dir.filePath(QStringLiteral("yearend"));
    QVERIFY(QDir().mkpath(folder));
    // A copy, so that the shared month stays as it is. endDay is the first moment after the month,
    // hence 1 February.
    PamFixture::Month january = m_month;
    january.beginDay = uint(QDate(2024, 1, 1).startOfDay().toSecsSinceEpoch());
    january.endDay = uint(QDate(2024, 2, 1).startOfDay().toSecsSinceEpoch());
    january.month = 202401;
    QVariantHash in = PamFixture::exportInput(january, folder, QStringLiteral("3"));
    in.insert(QStringLiteral("items"), QVariantList{});
    in.insert(QStringLiteral("inters"), QVariantHash{{QStringLiteral("15"), QStringLiteral("01")}});
    QVariantHash out;
    const int got = loadPlugin(QStringLiteral("Vessla"))->makeExport(in, &out);
    // Cleaned up before the results are compared, since a failed QCOMPARE leaves the function at
    // once and would hand these rows to the next test.
    exec(m_db, "DELETE FROM atten_data WHERE uid=3 AND iid=15");
    QCOMPARE(got, 1);
    QCOMPARE(readAll(QDir(folder).filePath(QStringLiteral("vessla_PN_202401_ID-7.csv"))),
             QByteArray("OC;MENO;TYP_NEMOCI_KOD;OD;DO;\r\nN-3;;01;;05.01.2024;\r\n"));
}

void TstPamDirect::holidayWorkOnce()
{
    // Šťastný works Good Friday in two records (08:00-11:00, 12:00-16:30): the day's 7.5 hours
    // of holiday work go into the file once.
    const qint64 day = QDate(2024, 3, 29).startOfDay().toSecsSinceEpoch();
    // Exactly one row for the day is required, as the values saved next are read from it and later
    // written back to it.
    QCOMPARE(TestDb::scalar(m_db, "SELECT COUNT(*) FROM atten WHERE uid=1 AND date=?", {day}), qint64(1));
    const qint64 work = TestDb::scalar(m_db, "SELECT work FROM atten WHERE uid=1 AND date=?", {day});
    const qint64 ok = TestDb::scalar(m_db, "SELECT ok FROM atten WHERE uid=1 AND date=?", {day});
    const qint64 hid = TestDb::scalar(m_db, "SELECT hid FROM atten WHERE uid=1 AND date=?", {day});
    // 27000 s are the 7.5 hours of the day as a whole, the sum of the two records below (10800 and
    // 16200 s). A query that joined the day with its records and took the day's total from each
    // row would write it twice.
    QVERIFY(exec(m_db, "UPDATE atten SET work=27000, ok=1, hid=1 WHERE uid=1 AND date=?", {day}));
    const qint64 first = QDateTime(QDate(2024, 3, 29), QTime(8, 0)).toSecsSinceEpoch();
    const qint64 second = QDateTime(QDate(2024, 3, 29), QTime(12, 0)).toSecsSinceEpoch();
    QVERIFY(exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 1, ?, 10800, 0), (1, 1, ?, 16200, 0)",
                 {first, second}));
    const QString folder = m_dir.filePath(QStringLiteral("holiday"));
    QVERIFY(QDir().mkpath(folder));
    QVariantHash in = PamFixture::exportInput(m_month, folder, QStringLiteral("1"));
    // Items and codes are both empty, so the SV_PRAC line has the file to itself and a second copy
    // would show at once.
    in.insert(QStringLiteral("items"), QVariantList{});
    in.insert(QStringLiteral("inters"), QVariantHash{});
    QVariantHash out;
    const int got = loadPlugin(QStringLiteral("Vessla"))->makeExport(in, &out);
    exec(m_db, "DELETE FROM atten_data WHERE uid=1 AND iid=1 AND `from` IN (?, ?)", {first, second});
    exec(m_db, "UPDATE atten SET work=?, ok=?, hid=? WHERE uid=1 AND date=?", {work, ok, hid, day});
    QCOMPARE(got, 1);
    QCOMPARE(readAll(QDir(folder).filePath(QStringLiteral("vessla202403_ID-7.csv"))),
             QByteArray("OC;DATUM;KOD;HOD;\r\nA17;29.03.2024;SV_PRAC;7:30;\r\n"));
}

void TstPamDirect::negativeBalanceByDay()
{
    // Šťastný half an hour short on 4 and 5 March: Taloma's absence item gives each day its own
    // half hour, not the running balance (1 hour on the 5th).
    QVERIFY(exec(m_db, "CREATE TABLE atten_keep AS SELECT * FROM atten WHERE uid=1"));
    // Levels every day first, so that the two days set below are the only ones with a shortfall.
    QVERIFY(exec(m_db, "UPDATE atten SET diff=0, saldo=0 WHERE uid=1"));
    // diff is the day's own shortfall, always -1800 s, while saldo is the running balance passed
    // in. They agree on the first short day and differ on the second.
    const auto shortDay = [this](int dom, int saldo) {
        return exec(m_db, "UPDATE atten SET diff=-1800, saldo=?, ok=1 WHERE uid=1 AND date=?",
                    {saldo, QDate(2024, 3, dom).startOfDay().toSecsSinceEpoch()});
    };
    QVERIFY(shortDay(4, -1800));
    // The day that matters: 1800 s give 0.50, whereas the balance of 3600 s would give 1.00.
    QVERIFY(shortDay(5, -3600));
    const QString folder = m_dir.filePath(QStringLiteral("balance"));
    QVERIFY(QDir().mkpath(folder));
    QVariantHash in = input(m_month, QStringLiteral("Taloma"), folder, QStringLiteral("1"));
    in.insert(QStringLiteral("items"), QVariantList{QStringLiteral("1015")});
    in.insert(QStringLiteral("inters"), QVariantHash{});
    QVariantHash out;
    const int got = loadPlugin(QStringLiteral("Taloma"))->makeExport(in, &out);
    // The order counts: the changed rows go, the kept ones return, and only then is the copy
    // dropped. Refilling the original table keeps its keys, which CREATE TABLE AS SELECT does not
    // copy.
    exec(m_db, "DELETE FROM atten WHERE uid=1");
    exec(m_db, "INSERT INTO atten SELECT * FROM atten_keep");
    exec(m_db, "DROP TABLE atten_keep");
    QCOMPARE(got, 2);
    QCOMPARE(readAll(QDir(folder).filePath(QStringLiteral("AM202403-ID7.csv"))),
             QByteArray("A17,1015,04.03.2024,0.50\r\nA17,1015,05.03.2024,0.50\r\n"));
}

// The month running now through Taloma and Vessla: Šťastný's month record counts its days closed,
// his days from today on have their fund and no work, and a vacation is planned on the last day.
// He is exported, and no day from today on reaches a file: no absence (Taloma's 1015) for the
// days to come, no vacation line.
void TstPamDirect::runningMonthWithoutDaysToCome()
{
    // Uses the real date, so the split between past days and days to come moves with the day on
    // which the test runs; on the 1st there are no past days at all.
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1), last = first.addMonths(1).addDays(-1);
    const int monthKey = first.year() * 100 + first.month();
    // days and oks are both the length of the month, so the record looks complete even though part
    // of the month has yet to come. Only the dates can keep those days out.
    QVERIFY(exec(m_db, "REPLACE INTO atten_month (uid, month, days, oks, checks) VALUES (1, ?, ?, ?, 0)",
                 {monthKey, first.daysInMonth(), first.daysInMonth()}));
    qint64 saldo = 0;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        const bool past = d < today;
        // A past day has work equal to its fund and leaves the balance alone; today and each later
        // day take off 28800 s. With three such days the month ends at -86400.
        saldo -= past ? 0 : 28800;
        QVERIFY(exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, dow, ok, fond, work, diff, saldo) "
                           "VALUES (1, ?, ?, ?, ?, 1, 28800, ?, ?, ?)",
                     {d.startOfDay().toSecsSinceEpoch(), monthKey, d.day(), d.dayOfWeek(), past ? 28800 : 0,
                      past ? 0 : -28800, saldo}));
    }
    // On the last day of the month, which is never in the past; at the latest it is today.
    const qint64 vacation = QDateTime(last, QTime(8, 0)).toSecsSinceEpoch();
    QVERIFY(exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 3, ?, 28800, 0)", {vacation}));
    QStringList daysToCome;
    // Starts with today, which counts as a day to come, and uses the date format of the files.
    for (QDate d = today; d <= last; d = d.addDays(1))
        daysToCome << d.toString(QStringLiteral("dd.MM.yyyy"));
    for (const QString &plugin : {QStringLiteral("Taloma"), QStringLiteral("Vessla")}) {
        const QString folder = m_dir.filePath(QStringLiteral("running-") + plugin);
        QVERIFY(QDir().mkpath(folder));
        QVariantHash in = input(m_month, plugin, folder, QStringLiteral("1"));
        in.insert(QStringLiteral("beginDay"), uint(first.startOfDay().toSecsSinceEpoch()));
        // The end is exclusive again: the start of the next month, not the last day.
        in.insert(QStringLiteral("endDay"), uint(first.addMonths(1).startOfDay().toSecsSinceEpoch()));
        in.insert(QStringLiteral("month"), monthKey);
        QVariantHash out;
        loadPlugin(plugin)->makeExport(in, &out);
        QVERIFY2(!out.contains(QStringLiteral("errorString")), qPrintable(out.value(QStringLiteral("errorString")).toString()));
        // Without this the checks below would also pass if he had been left out altogether and the
        // file were empty.
        if (plugin == QLatin1String("Taloma"))
            QCOMPARE(out.value(QStringLiteral("peopleCount")).toInt(), 1);
        QString files;
        // Reads whatever files the plug-in wrote, so Vessla's sick-leave file is searched too.
        // Latin-1 maps each byte to one character, which is enough for finding digits, dots and
        // commas.
        for (const QString &name : QDir(folder).entryList(QDir::Files))
            files += QString::fromLatin1(readAll(QDir(folder).filePath(name)));
        // With the commas on both sides only a whole field matches, not the same digits inside
        // another value.
        QVERIFY2(!files.contains(QStringLiteral(",1015,")), qPrintable(plugin + QLatin1Char('\n') + files));
        for (const QString &day : daysToCome)
            QVERIFY2(!files.contains(day), qPrintable(plugin + QLatin1Char(' ') + day + QLatin1Char('\n') + files));
    }
    QVERIFY(exec(m_db, "DELETE FROM atten WHERE uid = 1 AND month = ?", {monthKey}));
    QVERIFY(exec(m_db, "DELETE FROM atten_data WHERE uid = 1 AND `from` = ?", {vacation}));
    QVERIFY(exec(m_db, "DELETE FROM atten_month WHERE uid = 1 AND month = ?", {monthKey}));
}

// Taloma passes over, unnamed, only a person whose employment ended before the month: one with
// unclosed days who begins after it is named with the others left out.
void TstPamDirect::talomaNamesWhoBeginsLater()
{
    const QString folder = m_dir.filePath(QStringLiteral("begins-later"));
    QVERIFY(QDir().mkpath(folder));
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("SELECT `begin` FROM people WHERE uid = 4")) && q.next());
    // Kept as a QVariant so that the very same value goes back, a NULL included.
    const QVariant begin = q.value(0);
    // Moves the start of person 4 to ten days after the end of the exported month; endDay is
    // already the first moment outside it.
    QVERIFY(exec(m_db, "UPDATE people SET `begin` = ? WHERE uid = 4", {qint64(m_month.endDay) + 10 * 86400}));
    QVariantHash out;
    loadPlugin(QStringLiteral("Taloma"))->makeExport(input(m_month, QStringLiteral("Taloma"), folder, QStringLiteral("1,4,5")), &out);
    // Put back before the text is examined, so a failed check does not leave the person changed.
    QVERIFY(exec(m_db, "UPDATE people SET `begin` = ? WHERE uid = 4", {begin}));
    const QString done = out.value(QStringLiteral("doneString")).toString();
    // The count in front of the list is 1 and the list holds 104 alone, so person 5, also selected
    // but gone before the month, is neither counted nor named.
    QVERIFY2(done.contains(QStringLiteral("= 1\n(ID: 104)")), qPrintable(done));
}

// In a build with widgets QTEST_MAIN sets up a QApplication, which optionWidgets() needs. The moc
// file is included below because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(TstPamDirect)
#include "tst_pamdirect.moc"
