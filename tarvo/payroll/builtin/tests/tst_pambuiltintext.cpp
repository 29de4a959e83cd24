// The built-in text writers of Kodas, Reroz, Varnel, the text summary, the three Optimal clones,
// Vozor, Prolmy, Perm and Vessla on the shared fixture month: each file against a golden file
// written by hand and read back by python's csv module, the writers' outcomes in one table and
// the run rules that need rows of their own.
#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "pamfixture.h"
#include "pamprogress.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

using TestDb::exec;

namespace {

// Takes the place of a progress window and lets a test cancel an export at a chosen step. Titles
// and ranges passed to begin() are ignored; the step value alone decides, and the writer learns of
// it when it next asks wasCanceled().
class ScriptedProgress : public PamProgress
{
public:
    // Static because the objects are made by the factory installed in initTestCase(), so a test
    // has no instance to configure. Any negative value means never cancel. init() puts it back to
    // -1 so that one row's cancellation cannot reach the next.
    static inline int cancelAt = -1;
    void begin(const QString &, const QString &, int) override {}
    void setValue(int value) override
    {
        // The first half of the test is needed for the default: step 0 is already >= -1 and would
        // cancel every run. With cancelAt 2, steps 0 and 1 pass and step 2 cancels. Comparing with
        // >= also catches a writer that jumps over the exact value.
        if (cancelAt >= 0 && value >= cancelAt)
            m_cancelled = true;
    }
    bool wasCanceled() const override { return m_cancelled; }

private:
    // Once set it stays set for the life of the object, whatever values follow. Being a member and
    // not static, it starts as false in each object the factory makes.
    bool m_cancelled = false;
};

QString sourceDir()
{
    // The variable is read on every call and has to hold the root of the source tree. Without it
    // the path begins at "/tarvo" and readAll() returns its "<missing ...>" text in place of the
    // golden file.
    return qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/tarvo/payroll/builtin/tests");
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives a marker with its path instead of an empty array. An
    // absent file therefore cannot pass for an empty one, and two absent files under different
    // paths still compare as different.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing ") + path.toUtf8() + ">";
}

// The rows python's csv module reads from `path` (Windows-1250, CR LF), fields joined by tabs.
QString pythonRows(const QString &path, const QString &delimiter)
{
    QProcess p;
    // The arguments go to the process as a list, without a shell, so a "|" or ";" delimiter and a
    // path with spaces arrive unchanged.
    p.start(QStringLiteral("python3"), {sourceDir() + QStringLiteral("/readers/readtext.py"), path, delimiter});
    // A reader that does not start, exceeds 60 seconds or exits with an error gives a text and not
    // an assertion. The caller compares the result with the expected rows, so the reader's own
    // error output appears in the failed comparison.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("reader failed: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// QVERIFY returns from this helper alone. After a failed store the test is marked as failed, but
// storeTarget() and the test function carry on.
void set(const QString &key, const QVariant &value)
{
    QVERIFY(GlobalSettings::variableSet(key, value));
}

// One target as the settings dialog stores it; codes "iid=code", item codes by position.
void storeTarget(const QString &kw, const QString &people, const QString &folder, const QStringList &inters,
                 const QStringList &items)
{
    set(QStringLiteral("exportPam.%1.active").arg(kw), true);
    set(QStringLiteral("exportPam.%1.selPeople").arg(kw), people);
    set(QStringLiteral("exportPam.%1.exportPath").arg(kw), folder);
    // "3=D" becomes the key ending in QtwI.3 with the value "D". The value is everything after the
    // first "=", so a code may itself contain "=" or, as in the "3=D;1" row, a separator.
    for (const QString &c : inters)
        set(QStringLiteral("exportPam.%1.QtwI.%2").arg(kw, c.section(QLatin1Char('='), 0, 0)), c.section(QLatin1Char('='), 1));
    // Empty entries are not stored but still use up their index, so ",,,NOC" writes the single key
    // QtwIpse.3. An empty list and a list with one empty string both store nothing.
    for (int i = 0; i < items.size(); ++i)
        if (!items.at(i).isEmpty())
            set(QStringLiteral("exportPam.%1.QtwIpse.%2").arg(kw).arg(i), items.at(i));
}

// Success text for n records. The tests compare messages as whole strings, so the space before the
// line break is part of the expectation.
QString done(int n)
{
    return QStringLiteral("Export prebehol úspešne. \nPočet zapísaných záznamov: %1").arg(n);
}

// Codes in the "iid=code" form storeTarget() takes. The SQL in the tables below uses iid 3 for
// vacation rows and iid 15 for sick leave.
const QStringList Std{"3=D", "8=L", "15=PN"};
// The order matters, since storeTarget() saves each code under its index: "ABS" is 0, "NOC" is 3,
// "N25" is 4 and "POH" is 8.
const QStringList Nine{"ABS", "SO", "NE", "NOC", "N25", "N100", "SV", "Z2", "POH"};
// These selection ids are not the uid column of the tables: 101 goes with uid 1 and 103 with uid
// 3. Person 104 is left out by the writers, so a run over all four yields output for three people
// at most.
const QString AllPeople = QStringLiteral("101,102,103,104");

} // namespace

// The fixture is loaded once and shared by all the tests, so each test has to leave it as found:
// settings are cleared in init(), changed rows are rolled back by the test itself. runMonth() is
// kept out of the slots section because QtTest would run a private slot as a test.
class TstPamBuiltinText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void goldenFiles_data();
    void goldenFiles();
    void writerOutcomes_data();
    void writerOutcomes();
    void runRules_data();
    void runRules();
    void kodasAndRerozInOneFolder();

private:
    void runMonth(int addMonths = 0);

    // The connection opened in initTestCase(). Tests that alter rows open and roll back their
    // transaction on it.
    QSqlDatabase m_db;
    // Filled by the fixture loader. Its first day is 1 March 2024, from which runMonth() and the
    // "@next" placeholder derive their timestamps.
    PamFixture::Month m_month;
};

// The schema has to exist before the fixture rows are loaded. A failed step ends this function at
// once, and QtTest then runs none of the tests.
void TstPamBuiltinText::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("pambuiltintext"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
    PamProgress::install([] { return std::make_unique<ScriptedProgress>(); });
}

// QtTest calls this before each data row, not just before each test function. runMonth() exports
// whatever targets are active, so one left from the previous row would run again and add its own
// files and messages.
void TstPamBuiltinText::init()
{
    GlobalSettings::variableDel(QStringLiteral("exportPam."), true);
    ScriptedProgress::cancelAt = -1;
}

// Runs the active targets for the fixture month moved by addMonths. The end passed is the start of
// the following month: 0 gives 1 March 00:00 to 1 April 00:00. Both ends come from the calendar
// and not from adding days of 86400 seconds, so a clock change within the month does not move the
// end off midnight.
void TstPamBuiltinText::runMonth(int addMonths)
{
    const QDate first = m_month.first.addMonths(addMonths);
    DeprecatedPamExportsExec x;
    x.runAllActiveExports(int(first.startOfDay().toSecsSinceEpoch()), int(first.addMonths(1).startOfDay().toSecsSinceEpoch()));
}

// Each target string needs all three bars even when a part is empty, as in "Txt|...||", because
// goldenFiles() reads the four parts by index. The delimiter serves both the python reader and the
// split of the golden lines.
void TstPamBuiltinText::goldenFiles_data()
{
    QTest::addColumn<QStringList>("targets"); // "keyWord|people|codes,...|items,..."
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QStringList>("messages"); // the writers' last messages

    const QString std = Std.join(QLatin1Char(','));
    const QString nine = Nine.join(QLatin1Char(','));
    QTest::newRow("Kodas") << QStringList{"Kodas|" + AllPeople + "|" + std + "|" + nine} << QStringList{"dochadzka032024.txt"}
                           << ";" << QStringList{done(19)};
    // "1=P" goes in front of the shared codes so that work rows are exported as well; Kodas above
    // runs without it.
    QTest::newRow("Reroz") << QStringList{"Reroz|" + AllPeople + "|1=P," + std + "|" + nine}
                           << QStringList{"dochadzka032024.txt"} << "," << QStringList{done(74)};
    QTest::newRow("Varnel") << QStringList{"Varnel|" + AllPeople + "|1=P," + std + "|" + nine} << QStringList{"DS032024.txt"}
                            << "|" << QStringList{done(79)};
    // The summary needs neither codes nor items. Its four records are the header and one line for
    // each of the three people who are not left out.
    QTest::newRow("Txt") << QStringList{"Txt|" + AllPeople + "||"} << QStringList{"sumar_032024.txt"} << "|"
                         << QStringList{done(4) + QStringLiteral("\nZnaky, ktoré kódová stránka Windows-1250 nepozná, boli nahradené znakom \"?\" (Ødegård Søren).")};
    // The three clones at once, each with its own people, codes and file.
    QTest::newRow("Optimal") << QStringList{"Optimal|" + AllPeople + "|3=3,8=1005,15=15|" + nine,
                                            "Optimal2|101|3=2000,8=1030|", "Optimal3|102|15=15|,,,NOC"}
                             << QStringList{"DOCH-202403.csv", "DOCH2-202403.csv", "DOCH3-202403.csv"} << ";"
                             << QStringList{done(26), done(6), done(3)};
    QTest::newRow("Vozor") << QStringList{"Vozor|" + AllPeople + "|" + std + "|" + nine}
                           << QStringList{"dochadzka_202403.txt"} << "|" << QStringList{done(37)};
    // N25 is the fourth code here and is stored under index 3, while in Nine it has index 4.
    QTest::newRow("Prolmy") << QStringList{"Prolmy|" + AllPeople + "|1=P," + std + "|ABS,SO,NE,N25"}
                            << QStringList{"DOCH_202403.csv"} << ";" << QStringList{done(10)};
    QTest::newRow("Perm") << QStringList{"Perm|101,103|1=P|"} << QStringList{"doch032024.txt"} << ";" << QStringList{done(41)};
    QTest::newRow("Vessla") << QStringList{"Vessla|" + AllPeople + "|" + std + "|" + nine}
                            << QStringList{"vessla202403.csv"} << ";" << QStringList{done(37)};
}

// Stores the row's targets, exports once and then checks each file twice: byte for byte against
// the golden file, and field by field through python. The messages are compared last.
void TstPamBuiltinText::goldenFiles()
{
    QFETCH(QStringList, targets);
    QFETCH(QStringList, files);
    QFETCH(QString, delimiter);
    QFETCH(QStringList, messages);

    // All targets of a row write into this one folder, so their file names have to differ: a
    // second target with the same name does not overwrite the first one's file.
    QTemporaryDir out;
    for (const QString &t : targets) {
        // Empty codes are dropped, but empty item codes are kept because their position is their
        // key.
        const QStringList p = t.split(QLatin1Char('|'));
        storeTarget(p.at(0), p.at(1), out.path(), p.at(2).split(QLatin1Char(','), Qt::SkipEmptyParts),
                    p.at(3).split(QLatin1Char(',')));
    }
    // Has to exist before the run in order to collect the messages the writers show.
    RecordingUiServices ui;
    runMonth();

    for (const QString &file : files) {
        // The row's name is put in front, giving "golden/Kodas-dochadzka032024.txt". Without it
        // Kodas and Reroz, which write the same file name, would share one golden file.
        const QString golden = sourceDir() + QStringLiteral("/golden/") + QString::fromLatin1(QTest::currentDataTag()) +
                               QLatin1Char('-') + file;
        const QByteArray expected = readAll(golden);
        const QByteArray written = readAll(out.filePath(file));
        // With the variable set to a folder, the differing output is saved there under the golden
        // file's name. This has to come before QCOMPARE, which leaves the function on a mismatch;
        // in a row with several files, the ones after the first difference are therefore not
        // dumped.
        if (written != expected && qEnvironmentVariableIsSet("TARVO_GOLDEN_DUMP")) {
            QFile dump(qEnvironmentVariable("TARVO_GOLDEN_DUMP") + QLatin1Char('/') + QFileInfo(golden).fileName());
            if (dump.open(QIODevice::WriteOnly))
                dump.write(written);
        }
        QCOMPARE(written, expected);

        // The independent reader sees the golden file's fields.
        QString rows;
        // Splitting at LF leaves a CR at the end of each line, which chopped(1) removes, and an
        // empty piece after the last line, which is skipped. "A17;L;4.00;06;06" becomes the same
        // five fields joined by tabs. The plain split matches python's reading only while no
        // golden field is quoted.
        for (const QByteArray &line : expected.split('\n')) {
            if (!line.isEmpty())
                rows += QTextCodec::codecForName("Windows-1250")->toUnicode(line.chopped(1)).split(delimiter).join(QLatin1Char('\t')) +
                        QLatin1Char('\n');
        }
        QCOMPARE(pythonRows(out.filePath(file), delimiter), rows);
    }
    // Guards the index below, which would start negative with too few messages. Only the last
    // messages count: with three expected and four shown, the loop starts at index 1 and earlier
    // ones are ignored.
    QVERIFY(ui.messages.size() >= messages.size());
    QStringList shown;
    for (int i = int(ui.messages.size() - messages.size()); i < ui.messages.size(); ++i)
        shown << ui.messages.at(i).text;
    QCOMPARE(shown, messages);
}

// One row for each way a run can end. The fileText column is either literal file content or a
// keyword in angle brackets that writerOutcomes() resolves.
void TstPamBuiltinText::writerOutcomes_data()
{
    QTest::addColumn<QString>("target");  // key word
    QTest::addColumn<QString>("folder");  // "@" the test's folder
    QTest::addColumn<QString>("people");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<int>("month");       // months after March
    QTest::addColumn<QString>("setup");   // statements before the run, ";"-separated
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message"); // the last message
    QTest::addColumn<QString>("fileText"); // "<old>" the file before the run

    const QString openFailed = QStringLiteral("Výstupný súbor sa nepodarilo otvoriť pre zápis! \nUistite sa, či nie je "
                                              "otvorený v inom programe.");
    // Two different causes lead to this text: every selected person was left out, or nobody has a
    // record to write because no code is set.
    const QString empty = QStringLiteral("Export neprebehol, pretože zoznam ľudí je prázdny!  \nVšetci požadovaní ľudia "
                                         "boli možno vyradení z dôvodu neuzavretých dní.   \nPrekontrolujte prosím "
                                         "nastavenia a spustite export znovu.");
    // An empty folder gives only the first sentence of the message, whereas a relative folder, as
    // in the next row, gives the full text with the advice.
    QTest::newRow("empty folder, short text") << "Kodas" << "" << "101" << "3=D" << -1 << 0 << "" << "dochadzka032024.txt"
                                              << "Tarvo PaM Export KODAS-KIS"
                                              << "Výstupný súbor sa nepodarilo otvoriť pre zápis!" << "<old>";
    QTest::newRow("relative folder") << "Varnel" << "exports" << "101" << "3=D" << -1 << 0 << "" << "DS032024.txt"
                                     << "Tarvo PaM Export Varnel" << openFailed << "<old>";
    // A folder in the file's place: the file cannot be written.
    QTest::newRow("unwritable file") << "Vessla" << "@" << "101" << "3=D" << -1 << 0 << "" << "vessla202403.csv"
                                     << "Tarvo PaM Export VESSLA" << openFailed << "<folder>";
    // The progress cancels when step 2 is reported, and the message names two people. The third
    // person is selected so that work remains at that point, and the file must stay as it was.
    QTest::newRow("cancel after two people")
        << "Vozor" << "@" << "101,102,103" << "3=D,15=PN" << 2 << 0 << "" << "dochadzka_202403.txt"
        << "Tarvo PaM Export VOZOR" << "Export bol prerušený po 2 ľuďoch. \nSúbor nebol zapísaný." << "<old>";
    QTest::newRow("all people skipped") << "Vessla" << "@" << "104" << "3=D" << -1 << 0 << "" << "vessla202403.csv"
                                        << "Tarvo PaM Export VESSLA" << empty << "<old>";
    // Person 101 does have rows in March, but none of them has a code, so the writer ends with the
    // same message as for an empty list.
    QTest::newRow("no code configured") << "Vozor" << "@" << "101" << "" << -1 << 0 << "" << "dochadzka_202403.txt"
                                        << "Tarvo PaM Export VOZOR" << empty << "<old>";
    // The summary's header is its first record: a file with the header alone.
    QTest::newRow("summary without people") << "Txt" << "@" << "104" << "" << -1 << 0 << "" << "sumar_032024.txt"
                                            << "Tarvo PaM Export txt sumár" << done(1) << "<header>";
    // The codes column is split at commas only, so "D;1" reaches the settings whole. It then
    // contains the delimiter of the Prolmy file, which stops the export and leaves the old file.
    QTest::newRow("separator in a code") << "Prolmy" << "@" << "101" << "3=D;1" << -1 << 0 << "" << "DOCH_202403.csv"
                                         << "Tarvo PaM Export PROLMY"
                                         << QStringLiteral("Hodnotu \"D;1\" (Šťastný Ľubomír) nie je možné zapísať do "
                                                           "súboru, pretože obsahuje oddeľovač. \nExport bol zastavený, "
                                                           "súbor nebol zapísaný.")
                                         << "<old>";
    // A vacation row at 00:00 on 1 April belongs to April only.
    const QString april = "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 3, @next, 28800, 0)";
    // The inserted row starts exactly at the end passed to the export and must not appear: the
    // five lines are the vacation of 11 to 15 March. Its duration is in seconds, and 28800 / 3600
    // gives the "8:00" of the next row.
    QTest::newRow("next 1st in March") << "Vessla" << "@" << "101" << "3=D" << -1 << 0 << april << "vessla202403.csv"
                                       << "Tarvo PaM Export VESSLA" << done(5)
                                       << "A17;11.03.2024;D;8:00\r\nA17;12.03.2024;D;8:00\r\nA17;13.03.2024;D;8:00\r\n"
                                          "A17;14.03.2024;D;8:00\r\nA17;15.03.2024;D;8:00\r\n";
    // The same inserted row, now exported with month 1, so that the run covers April and the row
    // lies exactly on its start. Both rows together pin the range as including its start and
    // excluding its end.
    QTest::newRow("next 1st in April") << "Vessla" << "@" << "101" << "3=D" << -1 << 1
                                       << april + ";DELETE FROM atten WHERE date >= @next AND ok = 0" << "vessla202404.csv"
                                       << "Tarvo PaM Export VESSLA" << done(1) << "A17;01.04.2024;D;8:00\r\n";
    // Work outside shifts 1 to 3 stops the whole export; nothing is written.
    QTest::newRow("early stop")
        << "Perm" << "@" << "101,103" << "" << -1 << 0
        << "UPDATE atten SET shift = 0 WHERE uid = 3 AND date = UNIX_TIMESTAMP('2024-03-05')" << "doch032024.txt"
        << "Tarvo PaM Export PERM3 - predčasné ukončenie exportu"
        << QStringLiteral("Našli sa odpracované hodiny v inej zmene ako 1-3, export pre PERM3 by bol neplatný!  "
                          "\nPrekontrolujte prosím nastavenia a dochádzku. \nZamestnanec ID: N-3, nezaradených odpr. "
                          "hodín: 8")
        << "<old>";
    // The second record is the header, so done(2) stands for one person. The file is still
    // written, and the message adds the affected name after the count.
    QTest::newRow("name outside Windows-1250")
        << "Txt" << "@" << "103" << "" << -1 << 0 << "" << "sumar_032024.txt" << "Tarvo PaM Export txt sumár"
        << done(2) + QStringLiteral("\nZnaky, ktoré kódová stránka Windows-1250 nepozná, boli nahradené znakom \"?\" "
                                    "(Ødegård Søren).")
        << "<written>";
}

// Prepares the folder and the rows, runs a single target and compares the last message and the
// file left behind. Item codes are never set here.
void TstPamBuiltinText::writerOutcomes()
{
    QFETCH(QString, target);
    QFETCH(QString, folder);
    QFETCH(QString, people);
    QFETCH(QString, codes);
    QFETCH(int, cancelAt);
    QFETCH(int, month);
    QFETCH(QString, setup);
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, fileText);

    QTemporaryDir dir;
    folder.replace(QLatin1String("@"), dir.path());
    // A folder bearing the file's name blocks the writer whatever rights the test's user has,
    // which a read-only file would not do for an administrator.
    if (fileText == QLatin1String("<folder>")) {
        QVERIFY(QDir(dir.path()).mkdir(file));
    } else {
        // Known content shows later whether the writer touched the file. The QFile goes out of
        // scope with this block, so the text is on disk and the file is closed before the export
        // opens it.
        QFile old(dir.filePath(file));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    // Taken from the fixture month and not from the month column: "@next" is 1 April 00:00 in the
    // April run too.
    const qint64 next = m_month.first.addMonths(1).startOfDay().toSecsSinceEpoch();
    // The setup changes shared rows, and the rollback after the run restores them. Setups must
    // therefore keep to INSERT, UPDATE and DELETE, as a statement that changes the schema would
    // commit the transaction in MySQL.
    QVERIFY(exec(m_db, QStringLiteral("START TRANSACTION")));
    const QStringList statements = setup.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Taken by value because replace() changes the string. The setup was split at each ";", so no
    // statement may contain one within a value.
    for (QString s : statements)
        QVERIFY(exec(m_db, s.replace(QLatin1String("@next"), QString::number(next))));

    storeTarget(target, people, folder, codes.split(QLatin1Char(','), Qt::SkipEmptyParts), {});
    ScriptedProgress::cancelAt = cancelAt;
    RecordingUiServices ui;
    runMonth(month);
    // Comes before the checks, since a failed one leaves the function and would leave the
    // transaction open for the following rows.
    QVERIFY(exec(m_db, QStringLiteral("ROLLBACK")));

    QVERIFY(!ui.messages.isEmpty());
    QCOMPARE(ui.messages.last().title, title);
    QCOMPARE(ui.messages.last().text, message);
    const QByteArray written = readAll(dir.filePath(file));
    // "<header>" asks for the right beginning and exactly one CR LF, with \xe8 being "č" in
    // Windows-1250. "<written>" looks for the line with each unknown letter turned into "?". Any
    // other text is compared whole through Latin-1, which keeps every byte as one character.
    if (fileText == QLatin1String("<old>"))
        QCOMPARE(written, QByteArray("old\r\n"));
    else if (fileText == QLatin1String("<folder>"))
        QVERIFY(QFileInfo(dir.filePath(file)).isDir());
    else if (fileText == QLatin1String("<header>"))
        QVERIFY(written.startsWith("Os.\xe8.|Zamestnanec|") && written.count("\r\n") == 1);
    else if (fileText == QLatin1String("<written>"))
        QVERIFY2(written.contains("\r\nN-3|S?ren ?deg?rd|"), written.constData());
    else
        QCOMPARE(QString::fromLatin1(written), fileText);
}

// Each row changes the attendance of one person and lists every line the file must then hold. The
// rules concern where a run of days begins and ends, and whether days or rows are counted.
void TstPamBuiltinText::runRules_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("people");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("file");
    // Empty strings hold the positions: the fifth entry "N25" is stored under index 4.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("lines"); // the person's lines, in order

    // Durations are seconds, so 14400 gives "4.00" in the files, and del = 1 marks a deleted row.
    // UNIX_TIMESTAMP works in the database session's time zone while runMonth() uses the
    // process's, so the two have to agree for days to fall where the lines expect them.
    const QString row = QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES ");
    // Vacation again on the 25th, apart from the run of the 11th to the 15th; payroll id 0042.
    QTest::newRow("Optimal: runs over consecutive days only, the person number as stored")
        << "Optimal" << "101" << "3=3,8=1005"
        << "DELETE FROM atten_data WHERE uid = 1 AND `from` >= UNIX_TIMESTAMP('2024-03-16') AND `from` < "
           "UNIX_TIMESTAMP('2024-03-26');" +
               row + "(1, 3, UNIX_TIMESTAMP('2024-03-25 08:00'), 28800, 0);UPDATE people SET pamId = '0042' WHERE uid = 1"
        << "DOCH-202403.csv" << QStringList{"", "", "", "", "N25"}
        << QStringList{"0042;;1005;;4.00;;6;;;;2024;03;", "0042;;3;;11;;15;;;;2024;03;", "0042;;3;;25;;25;;;;2024;03;",
                       "0042;;N25;;3.00;;0;;;;2024;03;"};
    // Sick leave over the month's end: one mark for the live row of 1 April, none for the deleted one.
    QTest::newRow("Varnel: a run into the next month")
        << "Varnel" << "103" << "15=PN"
        << row + "(3, 15, UNIX_TIMESTAMP('2024-03-30 08:00'), 28800, 0), (3, 15, UNIX_TIMESTAMP('2024-03-31 08:00'), 28800, 0), "
                 "(3, 15, UNIX_TIMESTAMP('2024-04-01 08:00'), 28800, 0), (3, 15, UNIX_TIMESTAMP('2024-04-01 09:00'), 3600, 1)"
        << "DS032024.txt" << QStringList{} << QStringList{"2024|3|N-3|PN|16.00|30032024|31032024|X"};
    // Sick leave on the 4th and 5th and again on the 7th: two runs, then vacation in days.
    QTest::newRow("Kodas: runs end at a gap")
        << "Kodas" << "103" << "3=D,15=PN"
        << "DELETE FROM atten_data WHERE uid = 3 AND `from` >= UNIX_TIMESTAMP('2024-03-04') AND `from` < "
           "UNIX_TIMESTAMP('2024-03-09');" +
               row + "(3, 15, UNIX_TIMESTAMP('2024-03-04 08:00'), 28800, 0), (3, 15, UNIX_TIMESTAMP('2024-03-05 08:00'), 28800, 0), "
                 "(3, 15, UNIX_TIMESTAMP('2024-03-07 08:00'), 14400, 0), (3, 3, UNIX_TIMESTAMP('2024-03-08 08:00'), 28800, 0)"
        << "dochadzka032024.txt" << QStringList{} << QStringList{"N-3;PN;2.00;04;05", "N-3;PN;0.50;07;07", "N-3;D;1.00;08;08"};
    // Sick leave Thursday to Tuesday without rows on the weekend is one run; vacation needs the next day.
    QTest::newRow("Optimal: sick leave goes on over days without rows")
        << "Optimal" << "103" << "3=3,15=15"
        << "DELETE FROM atten_data WHERE uid = 3 AND `from` >= UNIX_TIMESTAMP('2024-03-04') AND `from` < "
           "UNIX_TIMESTAMP('2024-03-15');" +
               row + "(3, 15, UNIX_TIMESTAMP('2024-03-07 08:00'), 28800, 0), (3, 15, UNIX_TIMESTAMP('2024-03-08 08:00'), 28800, 0), "
                 "(3, 15, UNIX_TIMESTAMP('2024-03-11 08:00'), 28800, 0), (3, 15, UNIX_TIMESTAMP('2024-03-12 08:00'), 28800, 0), "
                 "(3, 3, UNIX_TIMESTAMP('2024-03-13 08:00'), 28800, 0)"
        << "DOCH-202403.csv" << QStringList{} << QStringList{"N-3;;15;;7;;12;;;;2024;03;", "N-3;;3;;13;;13;;;;2024;03;"};
    // A sick day split in two rows counts once: in the run's days and in its hours.
    QTest::newRow("Elall: a day's second sick-leave row joins its run")
        << "Elall" << "103" << "3=D,15=PN"
        << "DELETE FROM atten_data WHERE uid = 3 AND `from` >= UNIX_TIMESTAMP('2024-03-04') AND `from` < "
           "UNIX_TIMESTAMP('2024-03-09');" +
               row + "(3, 15, UNIX_TIMESTAMP('2024-03-04 08:00'), 28800, 0), (3, 15, UNIX_TIMESTAMP('2024-03-05 08:00'), 14400, 0), "
                 "(3, 15, UNIX_TIMESTAMP('2024-03-05 12:00'), 14400, 0), (3, 3, UNIX_TIMESTAMP('2024-03-06 08:00'), 28800, 0)"
        << "Dochadzka_202403.txt" << QStringList{}
        << QStringList{"   N-3 PN04.03.202405.03.2024 2.0 16.00", "   N-3  D06.03.202406.03.2024 0.0  8.00"};
    // Sick leave from 29 February to the month's last day, which also holds family care: the run
    // goes on from February (no first day) however the next record closes it.
    const QString away = QStringLiteral("DELETE FROM atten_data WHERE uid = 3 AND `from` >= UNIX_TIMESTAMP('2024-02-29') AND "
                                        "`from` < UNIX_TIMESTAMP('2024-04-01');");
    // Starts with the row of 29 February, so every row the loop adds begins with a comma to
    // continue the same VALUES list.
    QString sickMonth = row + "(3, 15, UNIX_TIMESTAMP('2024-02-29 08:00'), 28800, 0)";
    // Adds 8 hours for each day of March, padded to two digits. The 31 days make 248 hours, seen
    // in the expected line as "31.0" directly followed by "248.00"; the February day makes the
    // first date blank but is not counted.
    for (int d = 1; d <= 31; ++d)
        sickMonth += QStringLiteral(", (3, 15, UNIX_TIMESTAMP('2024-03-%1 08:00'), 28800, 0)").arg(d, 2, 10, QLatin1Char('0'));
    QTest::newRow("Elall: a run to the month's last day beside family care of that day")
        << "Elall" << "103" << "14=OCR,15=PN"
        << away + sickMonth + ", (3, 14, UNIX_TIMESTAMP('2024-03-31 16:00'), 14400, 0)" << "Dochadzka_202403.txt" << QStringList{}
        << QStringList{"   N-3 PN          31.03.202431.0248.00", "   N-3OCR31.03.202431.03.2024 1.0  4.00"};
    // The same continuation when a gap ends the run.
    QTest::newRow("Elall: a run from the month before ended by a gap")
        << "Elall" << "103" << "15=PN"
        << away + row + "(3, 15, UNIX_TIMESTAMP('2024-02-29 08:00'), 28800, 0), (3, 15, UNIX_TIMESTAMP('2024-03-01 08:00'), 28800, 0), "
                 "(3, 15, UNIX_TIMESTAMP('2024-03-02 08:00'), 28800, 0), (3, 15, UNIX_TIMESTAMP('2024-03-05 08:00'), 28800, 0)"
        << "Dochadzka_202403.txt" << QStringList{}
        << QStringList{"   N-3 PN          02.03.2024 2.0 16.00", "   N-3 PN05.03.202405.03.2024 1.0  8.00"};
    // A business trip of three days: from the first day's begin to the last day's end.
    QTest::newRow("Qi: a run of days ends with its last day")
        << "Qi" << "103" << "4=SC"
        << away + row + "(3, 4, UNIX_TIMESTAMP('2024-03-04 08:00'), 28800, 0), (3, 4, UNIX_TIMESTAMP('2024-03-05 08:00'), 28800, 0), "
                 "(3, 4, UNIX_TIMESTAMP('2024-03-06 07:00'), 21600, 0), (3, 4, UNIX_TIMESTAMP('2024-03-08 08:00'), 7200, 0)"
        << "mzdsl.txt" << QStringList{}
        << QStringList{"N-3\tMarch 2024\tSC\t\t\t\t2024-03-04 08:00:00.000\t2024-03-06 13:00:00.000\t3.00\t22.00\t\t\t\t6",
                       "N-3\tMarch 2024\tSC\t\t\t\t2024-03-08 08:00:00.000\t2024-03-08 10:00:00.000\t0.25\t2.00\t\t\t\t6"};
    // The hours are 8 + 4 + 4 = 16.00, the same as with an undivided 31 March. The 8 hours of 1
    // April are not added; they only cause the "X" at the end.
    QTest::newRow("Varnel: a split last day stays in the run")
        << "Varnel" << "103" << "15=PN"
        << row + "(3, 15, UNIX_TIMESTAMP('2024-03-30 08:00'), 28800, 0), (3, 15, UNIX_TIMESTAMP('2024-03-31 08:00'), 14400, 0), "
                 "(3, 15, UNIX_TIMESTAMP('2024-03-31 12:00'), 14400, 0), (3, 15, UNIX_TIMESTAMP('2024-04-01 08:00'), 28800, 0)"
        << "DS032024.txt" << QStringList{} << QStringList{"2024|3|N-3|PN|16.00|30032024|31032024|X"};
    // A work row on a day without stored work writes no record, but it ends the sick-leave run.
    QTest::newRow("Varnel: a work row without work ends a run")
        << "Varnel" << "103" << "1=P,15=PN"
        << "UPDATE atten SET work = 0 WHERE uid = 3;DELETE FROM atten_data WHERE uid = 3 AND `from` >= "
           "UNIX_TIMESTAMP('2024-03-01') AND `from` < UNIX_TIMESTAMP('2024-04-01');" +
               row + "(3, 15, UNIX_TIMESTAMP('2024-03-04 08:00'), 28800, 0), (3, 15, UNIX_TIMESTAMP('2024-03-05 08:00'), 14400, 0), "
                 "(3, 1, UNIX_TIMESTAMP('2024-03-05 12:00'), 14400, 0), (3, 15, UNIX_TIMESTAMP('2024-03-06 08:00'), 28800, 0)"
        << "DS032024.txt" << QStringList{}
        << QStringList{"2024|3|N-3|PN|12.00|04032024|05032024|", "2024|3|N-3|PN|8.00|06032024|06032024|"};
    // Sickness categories count days: the 4th has two rows, so the 6th is the third day (380).
    const QString noWork = QStringLiteral("UPDATE atten SET work = 0 WHERE uid = 3;DELETE FROM atten_data WHERE uid = 3 AND "
                                          "`from` >= UNIX_TIMESTAMP('2024-02-01') AND `from` < UNIX_TIMESTAMP('2024-04-01');");
    // The output still has one line for each row, so the 4th appears twice. If rows were counted,
    // the 6th would be the fourth day and would get 381, as the fourth day does in the next row.
    QTest::newRow("Reroz: a sick day with two rows is one day")
        << "Reroz" << "103" << "15=PN"
        << noWork + row + "(3, 15, UNIX_TIMESTAMP('2024-03-04 08:00'), 14400, 0), (3, 15, UNIX_TIMESTAMP('2024-03-04 12:00'), 14400, 0), "
                          "(3, 15, UNIX_TIMESTAMP('2024-03-05 08:00'), 28800, 0), (3, 15, UNIX_TIMESTAMP('2024-03-06 08:00'), 28800, 0)"
        << "dochadzka032024.txt" << QStringList{}
        << QStringList{"N-3,380,4.00,04.03.2024", "N-3,380,4.00,04.03.2024", "N-3,380,8.00,05.03.2024", "N-3,380,8.00,06.03.2024"};
    // Two days of February (the 28th in two rows) go before: the 1st of March is the third day, the 2nd the fourth.
    QTest::newRow("Reroz: days of the month before, not rows")
        << "Reroz" << "103" << "15=PN"
        << noWork + row + "(3, 15, UNIX_TIMESTAMP('2024-02-28 08:00'), 14400, 0), (3, 15, UNIX_TIMESTAMP('2024-02-28 12:00'), 14400, 0), "
                          "(3, 15, UNIX_TIMESTAMP('2024-02-29 08:00'), 28800, 0), (3, 15, UNIX_TIMESTAMP('2024-03-01 08:00'), 28800, 0), "
                          "(3, 15, UNIX_TIMESTAMP('2024-03-02 08:00'), 28800, 0)"
        << "dochadzka032024.txt" << QStringList{} << QStringList{"N-3,380,8.00,01.03.2024", "N-3,381,8.00,02.03.2024"};
}

// Works like writerOutcomes() but checks only the file, and there the complete list of lines. The
// codes are split without dropping empty parts, so each row needs at least one code.
void TstPamBuiltinText::runRules()
{
    QFETCH(QString, target);
    QFETCH(QString, people);
    QFETCH(QString, codes);
    QFETCH(QString, setup);
    QFETCH(QString, file);
    QFETCH(QStringList, items);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    QVERIFY(exec(m_db, QStringLiteral("START TRANSACTION")));
    for (const QString &s : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        QVERIFY(exec(m_db, s));
    storeTarget(target, people, dir.path(), codes.split(QLatin1Char(',')), items);
    RecordingUiServices ui;
    runMonth();
    QVERIFY(exec(m_db, QStringLiteral("ROLLBACK")));
    // The last CR LF would leave an empty entry, hence SkipEmptyParts; an empty line inside the
    // file would go unnoticed for the same reason. If no file was written, the "<missing ...>"
    // marker shows up as the only line.
    const QStringList written = QString::fromLatin1(readAll(dir.filePath(file))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(written, lines);
}

// Both targets write the same name: in one folder the later one keeps the first file and says so.
void TstPamBuiltinText::kodasAndRerozInOneFolder()
{
    QTemporaryDir dir;
    storeTarget(QStringLiteral("Kodas"), QStringLiteral("101"), dir.path(), Std, {});
    storeTarget(QStringLiteral("Reroz"), QStringLiteral("101"), dir.path(), Std, {});
    RecordingUiServices ui;
    runMonth();
    // An exact count, so any additional message fails the test. The first is the success of Kodas
    // with its six records, the second is the refusal by Reroz.
    QCOMPARE(ui.messages.size(), 2);
    QCOMPARE(ui.messages.at(0).text, done(6));
    QCOMPARE(ui.messages.at(1).title, QStringLiteral("Tarvo PaM Export REROZ"));
    QCOMPARE(ui.messages.at(1).text, QStringLiteral("Súbor %1 už v tomto behu zapísal Tarvo PaM Export KODAS-KIS, preto "
                                                    "nebol prepísaný. \nNastavte tomuto exportu iný priečinok.")
                                         .arg(dir.filePath(QStringLiteral("dochadzka032024.txt"))));
    // Kodas separates fields with ";" and Reroz with ",", so this first line shows that the file
    // still holds the output of Kodas.
    QVERIFY(readAll(dir.filePath(QStringLiteral("dochadzka032024.txt"))).startsWith("A17;L;4.00;06;06\r\n"));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it; without it the meta-object that QtTest uses to find the slots would
// be missing at link time.
QTEST_MAIN(TstPamBuiltinText)
#include "tst_pambuiltintext.moc"
