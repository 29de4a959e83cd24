// The text-file payroll plug-ins (Zudiv, Varnel, Vozor, Krotel): the fixture month through the
// plug-in runner against golden files read back by an independent reader, the run's outcomes on
// the same month, sick leave to the month's end, and the field formats.
#include "pamexportinterface.h"
#include "pamfixture.h"
#include "pamtestkit.h"
#include "pamtextexport.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "verinfointerface.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QProcess>
#include <QProgressDialog>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using TestDb::exec;
using namespace PamTestKit;

namespace {

// The independent reader (python3 csv and slicing, cp1250, CR LF on every line).
QStringList pythonRead(const QString &kind, const QString &path)
{
    // The reader script's path comes from the environment variable PAM_READER, so the test has to
    // be started with it set. When it is unset, python3 gets an empty script name and there is no
    // reader output to compare with.
    return readerLines(QStringLiteral("python3"), {qEnvironmentVariable("PAM_READER"), kind, path}, 30000);
}

// Gives the name a plug-in is expected to choose for March 2024. The same name finds the written
// file, labels the golden file and places the old file in outcomes(). A plug-in that is not in the
// table yields an empty string, so a new one needs an entry here first.
QString fileOf(const QString &plugin)
{
    // The four names spell the month differently: 2024_03, 032024 (Varnel and Krotel) and 202403.
    // A change of period in the fixture has to be carried into each of them.
    static const QHash<QString, QString> names{{QStringLiteral("Zudiv"), QStringLiteral("dochadzka_2024_03-ID7.txt")},
                                               {QStringLiteral("Varnel"), QStringLiteral("DS032024-ID7.txt")},
                                               {QStringLiteral("Vozor"), QStringLiteral("dochadzka_202403-ID7.txt")},
                                               {QStringLiteral("Krotel"), QStringLiteral("oddox_032024-ID7.txt")}};
    return names.value(plugin);
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one database and one
// fixture month. identity() therefore sees the plug-ins before an export has run in this process,
// and a test that alters the month has to restore it for the ones after it.
class TstPamText : public QObject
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
    void sickLeaveToMonthEnd_data();
    void sickLeaveToMonthEnd();
    void fieldFormats_data();
    void fieldFormats();

private:
    // A QSqlDatabase is a handle: this copy uses the same connection as the one opened in
    // initTestCase(), so statements run through it act on the same test database.
    QSqlDatabase m_db;
    PamFixture::Month m_month;
    // Removed together with the test object. Tests make their own subfolder in it, named after the
    // test and the row, so that a file left by one run cannot satisfy the check of another.
    QTemporaryDir m_dir;
};

// Runs once before the other slots. A failed check here makes Qt Test skip them, so they can take
// the schema and the loaded month for granted.
void TstPamText::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("pamtext"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    // The month is loaded after the schema is created, because its records need the tables.
    // m_month keeps what the later calls of defaultInput() build their input from.
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
}

// itemsDefaults runs parallel to the plug-in's list of item names, and item5 and item8 are the
// names at the zero-based positions 5 and 8. An empty code stands for an item or type without a
// default: Vozor has none for type 1, and its last two items have none either.
void TstPamText::identity_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("itemsDefaults");
    QTest::addColumn<QString>("item5");
    QTest::addColumn<QString>("item8");
    QTest::addColumn<QStringList>("codes"); // of types 1, 3, 8, 15
    QTest::newRow("Zudiv") << "Zudiv" << "1.0.0.0"
                           << QStringList{"A", "SO", "NE", "NO", "NAD", "NADW", "SVp", "2ZM", "POH", "SJL", "SJP"}
                           << "Nadčas 0-100% (víkendy)" << "Pohotovosť" << QStringList{"P", "D", "L", "PN"};
    QTest::newRow("Varnel") << "Varnel" << "1.0.0.0"
                            << QStringList{"N8", "SO", "NE", "NOC", "NC1", "NC2", "SV", "2SM", "POH", "", ""}
                            << "Nadčas 0-100% (víkendy)" << "Pohotovosť" << QStringList{"P1", "N1", "N4", "N7"};
    QTest::newRow("Vozor") << "Vozor" << "1.0.0.0"
                           << QStringList{"16", "17", "17", "18", "19", "20", "21", "22", "23", "", ""}
                           << "Nadčas 50%" << "Pohotovosť" << QStringList{"", "3", "8", "15"};
    // Krotel differs in shape from the others: ten items instead of eleven, another version, and a
    // different item at position 8. Its items 8 and 9 share the code 97086, so a code does not
    // identify an item here; the position does.
    QTest::newRow("Krotel") << "Krotel" << "1.0.1.0"
                            << QStringList{"677", "931", "932", "9053", "767", "", "9871", "", "97086", "97086"}
                            << "Nadčas 0-100% (víkendy)" << "Stravné jednotky (lístky)" << QStringList{"", "611", "6361", "651"};
}

void TstPamText::identity()
{
    QFETCH(QString, plugin);
    QFETCH(QString, version);
    QFETCH(QStringList, itemsDefaults);
    QFETCH(QString, item5);
    QFETCH(QString, item8);
    QFETCH(QStringList, codes);
    QPluginLoader loader(pluginPath(plugin));
    // instance() loads the library and creates the root object, or returns null with the reason in
    // errorString(). The object stays loaded after the loader goes out of scope.
    QObject *root = loader.instance();
    QVERIFY2(root, qPrintable(loader.errorString()));
    // The interface id ends in the plug-in's name, so it differs for each of the four and is
    // compared as a whole, not by its common prefix.
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(),
             QStringLiteral("com.zelvano.tarvo.PamExportInterface.") + plugin);
    // Both interfaces are reached from the same root object. qobject_cast gives null for one that
    // the object does not implement, hence the check before either is used.
    auto *pam = qobject_cast<PamExportInterface *>(root);
    auto *ver = qobject_cast<VerInfoInterface *>(root);
    QVERIFY(pam && ver);
    // The staging database is registered under the plug-in's name when it is built (Krotel's at
    // each run, under "SQLiteConnection"), not opened.
    const QString staging = QStringLiteral("SQLiteConnection") + plugin;
    // Holds for a plug-in that has been built but not yet run, which is why this belongs before
    // the slots that export in this process.
    QCOMPARE(QSqlDatabase::contains(staging), plugin != QLatin1String("Krotel"));
    if (plugin == QLatin1String("Krotel"))
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("SQLiteConnection")));
    else
        QCOMPARE(QSqlDatabase::database(staging, false).databaseName(), QStringLiteral(":memory:"));
    QCOMPARE(pam->getType(), plugin);
    QCOMPARE(pam->getVersion(), version);
    QVERIFY(!pam->getOptionsWidget());
    QCOMPARE(ver->getVerInfo().value(QStringLiteral("ostrelType")), QStringLiteral("PLG.PAM.") + plugin.toUpper());
    QCOMPARE(ver->getVerInfo().value(QStringLiteral("TARVODB")), QStringLiteral("21.07.09"));
    // The options travel as a loosely typed hash: "items" and "itemsDefaults" are lists matched by
    // position, while "intersDefaults" maps a type id, written as text, to its code.
    const QVariantHash o = pam->getOptionsData();
    QCOMPARE(o.value(QStringLiteral("itemsDefaults")).toStringList(), itemsDefaults);
    const QStringList names = o.value(QStringLiteral("items")).toStringList();
    QCOMPARE(names.size(), itemsDefaults.size());
    QCOMPARE(names.at(5), item5);
    QCOMPARE(names.at(8), item8);
    const QVariantHash inters = o.value(QStringLiteral("intersDefaults")).toHash();
    QCOMPARE(inters.size(), 14);
    QVERIFY(!inters.contains(QStringLiteral("2")) && !inters.contains(QStringLiteral("16")));
    QStringList got;
    for (const char *iid : {"1", "3", "8", "15"}) {
        // The key is checked apart from its value because a lookup of an absent key also gives an
        // empty string. Vozor's type 1 expects "", and without this line it would pass even if the
        // type were not offered.
        QVERIFY(inters.contains(QLatin1String(iid)));
        got << inters.value(QLatin1String(iid)).toString();
    }
    QCOMPARE(got, codes);
}

// The samples use the default codes from identity_data(): L and N4 for type 8, 15 and 651 for type
// 15. Zudiv's record carries one duration twice, as 4.00 hours and as 240.00 minutes; Vozor's 480
// minutes are 8 hours.
void TstPamText::goldenFile_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("sample"); // one record as the reader sees it
    QTest::newRow("Zudiv") << "Zudiv" << "zudiv" << 0
                           << "0A17 / 0 / 202403 / Šťastný Ľubomír / L / Lekár / 4.00 / 240.00 /  /  /  / 2024-03-06 / 2024-03-06 / 1 / Denná /  / ";
    QTest::newRow("Varnel") << "Varnel" << "varnel" << 0 << "2024 / 3 / A17 / N4 / 4.00 / 06032024 /  / ";
    QTest::newRow("Vozor") << "Vozor" << "vozor" << 0 << "102 / 15 / 480 / 1";
    QTest::newRow("Krotel") << "Krotel" << "krotel" << 0 << "102 / 651 / 0 / 20240301 / 20240308 /  / 2403";
}

// Checks one export in two independent ways: byte for byte against the golden file, then by
// content through the Python reader. The second catches a golden file that was itself recorded
// from wrong output.
void TstPamText::goldenFile()
{
    QFETCH(QString, plugin);
    QFETCH(QString, reader);
    QFETCH(QString, sample);
    const QString folder = m_dir.filePath(QStringLiteral("golden-") + plugin);
    QVERIFY(QDir().mkpath(folder));
    // Five people are selected and three are expected in the file. The runner's JSON goes beside
    // the export folder, not into it.
    const RunnerAnswer answer = runThroughRunner(plugin, defaultInput(m_month, plugin, folder, QStringLiteral("1,2,3,4,5")),
                                                 m_dir.filePath(plugin + QStringLiteral(".json")), m_db);
    QVERIFY(answer.finished);
    QCOMPARE(answer.exitCode, 0);
    const QVariantHash &out = answer.output;
    const int result = answer.result;
    const QString name = fileOf(plugin);
    QCOMPARE(out.value(QStringLiteral("fileName")).toString(), name);
    QCOMPARE(out.value(QStringLiteral("peopleCount")).toInt(), 3);
    // Novák's unclosed day drops him; Kováčová left in February. Only Zudiv writes names, and
    // Ødegård's are outside Windows-1250.
    QString done = QStringLiteral("\nZamestnanec s ID: 104 bol vyradený z dôvodu neuzavretých dní.");
    if (plugin == QLatin1String("Zudiv"))
        done += QStringLiteral("\nZnaky, ktoré kódová stránka Windows-1250 nepozná, boli nahradené znakom \"?\" (Ødegård Søren).");
    QCOMPARE(out.value(QStringLiteral("doneString")).toString(), done);

    const QString path = QDir(folder).filePath(name);
    compareWithGolden(readAll(path), name, answer.errorText);
    // A failed check inside a helper returns from that helper alone. Without this test the slot
    // would go on and report follow-up failures from the reader as well.
    if (QTest::currentTestFailed())
        return;

    const QStringList read = pythonRead(reader, path);
    // Ties the plug-in's return value to the file: a successful run answers with the number of
    // lines it wrote, as counted by the reader.
    QCOMPARE(read.first(), QStringLiteral("lines=%1").arg(result));
    // contains() on a string list matches a whole entry, so the sample must agree with a record in
    // each field, the empty ones included.
    QVERIFY2(read.contains(sample), qPrintable(read.join(QLatin1Char('\n'))));
}

void TstPamText::outcomes_data()
{
    // kind: what the row does to the run; result; text expected in errorString or doneString;
    // whether the old file must be left as it was.
    QTest::addColumn<QString>("plugin");
    // Each kind is matched by name in outcomes(). One without a branch there would run the plain
    // export with nothing changed, so a new kind needs both places.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("errorPart");
    QTest::addColumn<QString>("donePart");
    QTest::addColumn<bool>("oldKept");
    const QString openFailed = QStringLiteral("Výstupný súbor sa nepodarilo otvoriť pre zápis!");
    const QString cancelled = QStringLiteral("Export bol prerušený, výstupný súbor nebol zapísaný.");
    const QString empty = QStringLiteral("zoznam ľudí je prázdny");
    const QString check = QStringLiteral("Zoznam zamestnancov pre export nebolo možné načítať");
    for (const char *plugin : {"Zudiv", "Varnel", "Vozor", "Krotel"}) {
        const QByteArray p(plugin);
        QTest::newRow(p + " unwritable folder") << plugin << "unwritable" << -1 << openFailed << "" << true;
        // A cancelled run counts as a normal end with nothing written: the result is 0 and the
        // message goes to doneString. The rows with -1 put theirs in errorString instead.
        QTest::newRow(p + " cancel after two people") << plugin << "cancel" << 0 << "" << cancelled << true;
        QTest::newRow(p + " all people skipped") << plugin << "skipped" << 0 << "" << empty << false;
        QTest::newRow(p + " failed people check") << plugin << "check" << -1 << check << "" << true;
    }
    // A value that would break the record layout stops the run, and the message quotes it. For
    // Zudiv that is the comma, for Varnel and Vozor the bar. Krotel's fields have fixed widths, so
    // there the length matters: "A1700000" has 8 characters, one more than the 7 that
    // fieldFormats() pads an id to.
    QTest::newRow("Zudiv comma in a code") << "Zudiv" << "code" << -1 << "'P,N'" << "" << true;
    QTest::newRow("Zudiv comma in a name") << "Zudiv" << "name" << -1 << "'Šťastný, st. Ľubomír'" << "" << true;
    QTest::newRow("Zudiv comma in a group") << "Zudiv" << "group" << -1 << "'Denná, ranná'" << "" << true;
    QTest::newRow("Zudiv name outside Windows-1250") << "Zudiv" << "unicode" << 20 << "" << "(Ødegård Søren)" << false;
    QTest::newRow("Varnel bar in a code") << "Varnel" << "code" << -1 << "'P|N'" << "" << true;
    QTest::newRow("Varnel bar in a payroll id") << "Varnel" << "id" << -1 << "'A|17'" << "" << true;
    QTest::newRow("Vozor bar in a code") << "Vozor" << "code" << -1 << "'P|N'" << "" << true;
    QTest::newRow("Vozor code outside Windows-1250") << "Vozor" << "unicode" << 1 << "" << "(Šťastný Ľubomír)" << false;
    QTest::newRow("Krotel code wider than its field") << "Krotel" << "code" << -1 << "'P,N,15'" << "" << true;
    QTest::newRow("Krotel payroll id wider than its field") << "Krotel" << "id" << -1 << "'A1700000'" << "" << true;
}

// Each row plants an old file, changes one thing in the input, the database or the folder, runs
// the plug-in in this process, and then looks at the answer and at what became of the old file.
void TstPamText::outcomes()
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
    // The old content sits under the very name the run will use. Finding it unchanged afterwards
    // shows that the failed or cancelled run did not replace or truncate it.
    writeFile(path, old);

    QVariantHash in = defaultInput(m_month, plugin, folder, QStringLiteral("1,2,3,4,5"));
    QVariantHash inters = in.value(QStringLiteral("inters")).toHash();
    // Changes to the shared database are paired with the statement that reverses them, handed to
    // this object. Later rows and slots read the same month, so a new kind that alters a table
    // needs its undoWith() too.
    OutcomeRun setup(m_db);
    if (kind == QLatin1String("unwritable")) {
        if (!setup.lockFolder(folder))
            QSKIP("the folder cannot be made read-only here");
    } else if (kind == QLatin1String("cancel")) {
        setup.cancelAtSecondStep();
    } else if (kind == QLatin1String("skipped")) {
        // These are the two people that the golden run selects but leaves out, the one with the
        // unclosed day and the one who left in February. With them alone the list ends up empty.
        in.insert(QStringLiteral("selPeople"), QStringLiteral("4,5"));
    } else if (kind == QLatin1String("check")) {
        // Taking the table away makes the query behind the people check fail with a database
        // error, which must end in -1 and not be mistaken for an empty list.
        exec(m_db, "RENAME TABLE atten_month TO atten_month_away");
        setup.undoWith("RENAME TABLE atten_month_away TO atten_month");
    } else if (kind == QLatin1String("code")) {
        inters.insert(QStringLiteral("15"), plugin == QLatin1String("Zudiv")   ? QStringLiteral("P,N")
                                            : plugin == QLatin1String("Krotel") ? QStringLiteral("P,N,15")
                                                                                : QStringLiteral("P|N"));
    } else if (kind == QLatin1String("id")) {
        const QString id = plugin == QLatin1String("Krotel") ? QStringLiteral("A1700000") : QStringLiteral("A|17");
        exec(m_db, "UPDATE people SET pamId=? WHERE uid=1", {id});
        setup.undoWith("UPDATE people SET pamId='A17' WHERE uid=1");
    } else if (kind == QLatin1String("name")) {
        exec(m_db, "UPDATE people SET surname='Šťastný, st.' WHERE uid=1");
        setup.undoWith("UPDATE people SET surname='Šťastný' WHERE uid=1");
    } else if (kind == QLatin1String("group")) {
        exec(m_db, "UPDATE `groups` SET name='Denná, ranná' WHERE gid=1");
        setup.undoWith("UPDATE `groups` SET name='Denná' WHERE gid=1");
    } else if (kind == QLatin1String("unicode")) {
        // One person: Ødegård's work days (Zudiv), or Šťastný's doctor's visit under a code.
        const bool zudiv = plugin == QLatin1String("Zudiv");
        in.insert(QStringLiteral("selPeople"), zudiv ? QStringLiteral("3") : QStringLiteral("1"));
        // With the items emptied and a single type left in the codes, the file holds one kind of
        // record. Vozor's is then known to the byte: "LĚKAŘ€Ø" keeps its first six characters in
        // Windows-1250 and ends in "?", followed by 240 minutes on day 6. Zudiv's name loses three
        // letters, Ø, å and ø.
        in.insert(QStringLiteral("items"), QVariantList{});
        inters = zudiv ? QVariantHash{{QStringLiteral("1"), QStringLiteral("P")}}
                       : QVariantHash{{QStringLiteral("8"), QStringLiteral("LĚKAŘ€Ø")}};
    }
    // The branches above edit a local copy of the codes, so it has to be put back into the input,
    // whichever kind ran.
    in.insert(QStringLiteral("inters"), inters);

    PamExportInterface *pam = loadPlugin(plugin);
    QVERIFY(pam);
    QVariantHash out;
    const int got = setup.run(pam, in, &out);
    PamTestKit::checkOutcome(got, out, result, errorPart, donePart);
    if (QTest::currentTestFailed())
        return;
    // Covers failure, cancel and empty list alike: no file name is announced for any of them. An
    // errorString is present for a negative result and absent for 0.
    if (result <= 0) {
        QVERIFY(!out.contains(QStringLiteral("fileName")));
        QCOMPARE(out.contains(QStringLiteral("errorString")), result < 0);
    }
    const QByteArray now = readAll(path);
    if (kind == QLatin1String("skipped")) {
        // Nobody left: the old file is emptied, and the text is the empty list's alone.
        QCOMPARE(now, QByteArray());
        QCOMPARE(out.value(QStringLiteral("doneString")).toString(), PamInlineExport::emptyListText());
        return;
    }
    if (oldKept) {
        QCOMPARE(now, old);
        // Besides the old content, the folder must hold that one file and nothing else, so a run
        // that stops cannot leave a visible half-written file beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{fileOf(plugin)});
        return;
    }
    // The character outside the code page became "?".
    if (plugin == QLatin1String("Zudiv"))
        QVERIFY2(now.contains(",?deg?rd S?ren,P,"), now.constData());
    else
        QCOMPARE(now, QByteArray("A17|L\xcc" "KA\xd8\x80?|240|6\r\n"));
}

void TstPamText::runSteps_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::newRow("Zudiv") << "Zudiv";
    QTest::newRow("Varnel") << "Varnel";
    QTest::newRow("Vozor") << "Vozor";
    QTest::newRow("Krotel") << "Krotel";
}

void TstPamText::runSteps()
{
    // The dialog from the start, only the coded absences staged; the months around the period are not staged.
    QFETCH(QString, plugin);
    const QString folder = m_dir.filePath(QStringLiteral("steps-") + plugin);
    QVERIFY(QDir().mkpath(folder));
    checkInlineRun(loadPlugin(plugin), defaultInput(m_month, plugin, folder, QStringLiteral("1,2,3,4,5")), false);
}

// The days form one record with summed hours: the 20th to the 31st are 12 days of 28800 s, 12 ×
// 8.00 = 96.00, and to the 30th 11 × 8.00 = 88.00. The last two rows each break one condition of
// the "X": the end one day too early, and a type that does not get it.
void TstPamText::sickLeaveToMonthEnd_data()
{
    // Whole days of one type from the 20th for Ødegård; Varnel marks "X" on sick leave and
    // family care that run to the month's last day.
    QTest::addColumn<int>("iid");
    QTest::addColumn<int>("lastDay");
    QTest::addColumn<QString>("line");
    QTest::newRow("sick leave to the 31st") << 15 << 31 << "2024|3|N-3|N7|96.00|20032024|31032024|X";
    QTest::newRow("family care to the 31st") << 14 << 31 << "2024|3|N-3|N6|96.00|20032024|31032024|X";
    QTest::newRow("sick leave to the 30th") << 15 << 30 << "2024|3|N-3|N7|88.00|20032024|30032024|";
    QTest::newRow("vacation to the 31st") << 3 << 31 << "2024|3|N-3|N1|96.00|20032024|31032024|";
}

void TstPamText::sickLeaveToMonthEnd()
{
    QFETCH(int, iid);
    QFETCH(int, lastDay);
    QFETCH(QString, line);
    for (int d = 20; d <= lastDay; ++d) {
        // Each day's start is built from its date and local time. Adding 86400 s per day would
        // move the 06:00 by an hour where summer time begins within the range.
        const QDateTime at(QDate(2024, 3, d), QTime(6, 0));
        QVERIFY(exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (3, ?, ?, 28800, 0)",
                     {iid, at.toSecsSinceEpoch()}));
    }
    const QString folder = m_dir.filePath(QStringLiteral("sick-%1-%2").arg(iid).arg(lastDay));
    QVERIFY(QDir().mkpath(folder));
    QVariantHash in = defaultInput(m_month, QStringLiteral("Varnel"), folder, QStringLiteral("3"));
    in.insert(QStringLiteral("items"), QVariantList{});
    QVariantHash inters = in.value(QStringLiteral("inters")).toHash();
    // Type 1 carries the work days. Without its code, and with the items emptied above, the
    // absence is what remains to be exported, so the whole file can be compared with one line.
    inters.remove(QStringLiteral("1"));
    in.insert(QStringLiteral("inters"), inters);
    QVariantHash out;
    const int got = loadPlugin(QStringLiteral("Varnel"))->makeExport(in, &out);
    // Deleted before the comparisons, since a failed QCOMPARE leaves the function at once and the
    // next row would find these days still there. It removes whatever uid 3 has of this type, so
    // the fixture must not hold such records of its own.
    QVERIFY(exec(m_db, "DELETE FROM atten_data WHERE uid=3 AND iid=?", {iid}));
    QCOMPARE(got, 1);
    QCOMPARE(readAll(QDir(folder).filePath(fileOf(QStringLiteral("Varnel")))), line.toLatin1() + "\r\n");
}

// 18 s are 0.005 h and round up to 0.01, while 17 s are 0.0047 h and give 0.00. The general format
// keeps six significant digits and drops trailing zeros, so 1/60 becomes 0.0166667 and a million
// switches to the exponent form.
void TstPamText::fieldFormats_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << "fixed2" << 27000 / 3600.0 << "7.50";
    QTest::newRow("two decimals of 18 s") << "fixed2" << 18 / 3600.0 << "0.01";
    QTest::newRow("two decimals of 17 s") << "fixed2" << 17 / 3600.0 << "0.00";
    QTest::newRow("general: whole minutes") << "general" << 28800 / 60.0 << "480";
    QTest::newRow("general: half a minute") << "general" << 5430 / 60.0 << "90.5";
    QTest::newRow("general: one second") << "general" << 1 / 60.0 << "0.0166667";
    QTest::newRow("general: a quarter") << "general" << 15 / 60.0 << "0.25";
    QTest::newRow("general: a million") << "general" << 1e6 << "1e+06";
    // Hours are padded on the left to 5 characters, ids on the right to 7. Longer text comes back
    // uncut, "123.25" with 6 characters and "12345678" with 8, so padding alone does not keep a
    // record's width.
    QTest::newRow("hours field") << "hours" << 7.5 << " 7.50";
    QTest::newRow("hours field full") << "hours" << 123.25 << "123.25";
    QTest::newRow("id field") << "id" << 123.0 << "123    ";
    QTest::newRow("id field long") << "id" << 12345678.0 << "12345678";
    QTest::newRow("date field empty") << "date" << 0.0 << "        ";
}

// The value column is a double for each kind. The id is turned back into an integer before it is
// padded, and the date row ignores its value and pads an empty string to 8 blanks.
void TstPamText::fieldFormats()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(QString, text);
    QString got;
    if (kind == QLatin1String("fixed2"))
        got = PamTextExport::fixed2(value);
    else if (kind == QLatin1String("general"))
        got = PamTextExport::general(value);
    else if (kind == QLatin1String("hours"))
        got = PamTextExport::padded(PamTextExport::fixed2(value), 5, false);
    else if (kind == QLatin1String("id"))
        got = PamTextExport::padded(QString::number(qint64(value)), 7, true);
    else
        got = PamTextExport::padded(QString(), 8, false);
    QCOMPARE(got, text);
}

// With the widgets module in use this main creates a QApplication, which the progress dialog of
// the in-process runs needs. The moc file is included below because the Q_OBJECT class is defined
// in this source file.
QTEST_MAIN(TstPamText)
#include "tst_pamtext.moc"
