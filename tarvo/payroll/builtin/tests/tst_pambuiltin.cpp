// The built-in payroll exports on the shared fixture month (calculated and closed on the
// database): the driver's messages, each target's file against a golden file written by hand
// and read back by an independent reader, the writers' outcomes and the shared operations.
#include "builtinwriter.h"
#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "interrows.h"
#include "localdays.h"
#include "pamfixture.h"
#include "pamprogress.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

using TestDb::exec;

namespace {

// Cancels when the loop reaches person `cancelAt` (-1: never); calls `onValue` on each step.
class ScriptedProgress : public PamProgress
{
public:
    // Static, because the dialog is created by the factory given to PamProgress::install() and a
    // test never holds the instance. The test sets the script before the run, and init() resets it
    // so that it does not reach the next test.
    static inline int cancelAt = -1;
    static inline std::function<void(int)> onValue;
    static inline QStringList labels;
    void begin(const QString &label, const QString &, int) override { labels << label; }
    void setValue(int value) override
    {
        // The callback comes before the cancel check, so it also sees the step on which the run is
        // cancelled. With cancelAt 2 the steps 0 and 1 pass and the step with value 2 sets the
        // flag.
        if (onValue)
            onValue(value);
        if (cancelAt >= 0 && value >= cancelAt)
            m_cancelled = true;
    }
    bool wasCanceled() const override { return m_cancelled; }

private:
    // Kept per dialog, unlike the static script, so a cancelled dialog does not hand its state on
    // to the next one.
    bool m_cancelled = false;
};

QString goldenDir()
{
    // Taken from the environment so that the tests can run from any build folder. The same
    // variable leads to the Python readers, so both the golden files and the readers depend on it
    // being set.
    return qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/tarvo/payroll/builtin/tests/golden");
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives a marker with its path instead of an empty result. A
    // missing file therefore differs from an empty one in every comparison, and the failure output
    // shows which path was tried.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing ") + path.toUtf8() + ">";
}

// The rows python's csv module reads from `path` (Windows-1250, CR LF), fields joined by tabs.
QString pythonRows(const QString &path, const QString &delimiter, bool quoted)
{
    QProcess p;
    QStringList args{qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/tarvo/payroll/builtin/tests/readers/readtext.py"),
                     path, delimiter};
    if (quoted)
        args << QStringLiteral("quoted");
    p.start(QStringLiteral("python3"), args);
    // A reader that cannot start, runs longer than 60 seconds or ends with an error gives a text
    // beginning with "reader failed". That text takes part in the comparison like any other, so it
    // shows up in the test output.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("reader failed: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The element tree python's XML parser reads from `path`.
QString pythonXml(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/tarvo/payroll/builtin/tests/readers/readxml.py"), path});
    // Returned as text, as in pythonRows(). Two failed calls could return the same text and
    // compare equal, which is why goldenFiles() also checks the beginning of the result.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("reader failed: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

void set(const QString &key, const QVariant &value)
{
    // QVERIFY leaves only the function it stands in. A setting that cannot be stored marks the
    // test as failed, but the calling helper and the test itself go on to their next line.
    QVERIFY(GlobalSettings::variableSet(key, value));
}

// Removes every built-in target's settings.
void clearTargets()
{
    GlobalSettings::variableDel(QStringLiteral("exportPam."), true);
}

// One target as the settings dialog stores it: active, people, folder and codes.
void storeTarget(const QString &kw, const QString &people, const QString &folder, const QMap<int, QString> &inters,
                 const QStringList &items)
{
    set(QStringLiteral("exportPam.%1.active").arg(kw), true);
    set(QStringLiteral("exportPam.%1.selPeople").arg(kw), people);
    set(QStringLiteral("exportPam.%1.exportPath").arg(kw), folder);
    // Interruption codes are stored under their iid and may have gaps. An iid that is not in the
    // map gets no setting at all.
    for (auto it = inters.cbegin(); it != inters.cend(); ++it)
        set(QStringLiteral("exportPam.%1.QtwI.%2").arg(kw).arg(it.key()), it.value());
    // Item codes are stored under their position, so the first entry belongs to keyCode 0. An
    // empty list stores no item setting, which is not the same as storing an empty code;
    // moneyOvertimeItem() depends on that difference.
    for (int i = 0; i < items.size(); ++i)
        set(QStringLiteral("exportPam.%1.QtwIpse.%2").arg(kw).arg(i), items.at(i));
}

// The rows with iid 3 are vacation, 8 is the visit written as "L" and 15 is sick leave. Work (1)
// and family care (14) get no code here, so a test that needs a line for them has to add one.
const QMap<int, QString> StdInters{{3, "D"}, {8, "L"}, {15, "PN"}};

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init() and cleanup()
// around each test and around each data row. All of them share one database filled once by
// initTestCase(), while init() and cleanup() reset only the settings and the progress script. A
// test that adds or changes rows therefore has to put them back itself, or later golden files and
// counts would shift.
class TstPamBuiltin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void metaMethods();
    void driverMessages_data();
    void driverMessages();
    void secondRunIsRefused();
    void goldenFiles_data();
    void goldenFiles();
    void writerOutcomes_data();
    void writerOutcomes();
    void sameFileTwice();
    void runningMonthWithoutDaysToCome();
    void withoutLinesWritesItsFile_data();
    void withoutLinesWritesItsFile();
    void moneyStopsWithoutAbsences();
    void moneyOvertimeItem_data();
    void moneyOvertimeItem();
    void zudivQuotedFields_data();
    void zudivQuotedFields();
    void sharedOperations();
    void localDays();
    void partBItems_data();
    void partBItems();
    void spinMarksTheHolidayOfThePerson();
    void summarising_data();
    void summarising();

private:
    // Runs the driver for the fixture month (or `month` first days from it).
    void runMonth(DeprecatedPamExportsExec &x, int addMonths = 0);

    // The connection stays the same for the whole class; the exporting objects are created anew in
    // the tests and find the data through the same database.
    QSqlDatabase m_db;
    PamFixture::Month m_month;
    // Shared by the tests that look only at messages. Tests that check the content or the absence
    // of a file make a folder of their own, so that a file left by an earlier run cannot be
    // mistaken for a result.
    QTemporaryDir m_dir;
};

void TstPamBuiltin::initTestCase()
{
    // The macro introduces the variable db used below. The order matters: the tables must exist
    // before the fixture is loaded, and the progress factory must be in place before the first
    // export asks for a dialog.
    TARVO_TEST_DATABASE(db, QStringLiteral("pambuiltin"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
    // Each request gets a new ScriptedProgress, so no test opens a real window or waits for a
    // user.
    PamProgress::install([] { return std::make_unique<ScriptedProgress>(); });
}

void TstPamBuiltin::init()
{
    // Cleared before the test as well as after it, so that settings present at the start of the
    // first test cannot add a target to its run.
    clearTargets();
    ScriptedProgress::cancelAt = -1;
    // secondRunIsRefused() stores a lambda that refers to its local variables. Once that test has
    // returned, calling it would reach variables that no longer exist, so it must be gone before
    // the next run.
    ScriptedProgress::onValue = nullptr;
    ScriptedProgress::labels.clear();
}

void TstPamBuiltin::cleanup()
{
    clearTargets();
}

void TstPamBuiltin::runMonth(DeprecatedPamExportsExec &x, int addMonths)
{
    // The period is half open, from local midnight of the first day to local midnight of the next
    // month's first day. With addMonths 0 that is 1 March up to, but without, 1 April 2024; with 1
    // it is April.
    const QDate first = m_month.first.addMonths(addMonths);
    x.runAllActiveExports(int(first.startOfDay().toSecsSinceEpoch()), int(first.addMonths(1).startOfDay().toSecsSinceEpoch()));
}

void TstPamBuiltin::metaMethods()
{
    DeprecatedPamExportsExec x;
    const QMetaObject *mo = x.metaObject();
    // Subtracting methodOffset() leaves out what is inherited from the base class. The total and
    // the positions 0, 34, 63 and 76 are pinned, so adding, removing or moving a signal, slot or
    // invokable method fails here even when nothing else does.
    QCOMPARE(mo->methodCount() - mo->methodOffset(), 77);
    QCOMPARE(mo->method(mo->methodOffset()).name(), QByteArray("gotoPamSettings"));
    QCOMPARE(mo->method(mo->methodOffset() + 34).name(), QByteArray("xlsExportHour"));
    QCOMPARE(mo->method(mo->methodOffset() + 63).name(), QByteArray("getKlemtawIpseCode"));
    QCOMPARE(mo->method(mo->methodOffset() + 63).parameterCount(), 3);
    QCOMPARE(mo->method(mo->methodOffset() + 76).name(), QByteArray("getRefFund"));
    QString out;
    // A call by name through the meta-object, as opposed to a direct C++ call. It works only while
    // the method stays registered with a QString argument and a QString result.
    QVERIFY(QMetaObject::invokeMethod(&x, "remove1st0from", Q_RETURN_ARG(QString, out), Q_ARG(QString, "07:30")));
    QCOMPARE(out, QStringLiteral("7:30"));
    QCOMPARE(DeprecatedPamExportsExec::driverOrder().size(), 34);
    // Each driver entry names its slot as text, which the compiler cannot check. An entry with
    // clone set must have a slot that takes one QString, the others a slot without arguments; a
    // misspelt name gives index -1.
    for (const auto &t : DeprecatedPamExportsExec::driverOrder())
        QVERIFY2(mo->indexOfMethod(QMetaObject::normalizedSignature(
                     (QByteArray(t.slot) + (t.clone ? "(QString)" : "()")).constData())) >= 0,
                 t.slot);
}

void TstPamBuiltin::driverMessages_data()
{
    // The people inserted by the test get the ids from 3001 upwards, and "@" in the next column
    // stands for all of them. The last column counts how often gotoPamSettings is emitted.
    QTest::addColumn<int>("unclosed");        // extra people with an unclosed day
    QTest::addColumn<QString>("activeTargets"); // key word=people;...
    QTest::addColumn<QStringList>("expected");  // message texts in order
    QTest::addColumn<int>("settingsSignals");

    const QString none = QStringLiteral("V nastavení PAM nie je aktivovaný ani jeden export. \nZaškrtnite políčko "
                                        "\"Aktívny\" vo formulári želaného PAM.");
    // The argument is the list of target names as it appears in the message, including the blank
    // in front of the first one.
    auto noPeople = [](const QString &names) {
        return QStringLiteral("Nastavenia PAM %1 sú aktivované, ale nie sú priradení ľudia, ktorí majú byť exportovaní. "
                              "\n\nKliknite na príslušné tlačidlo PAM a na karte \"Priradení zamestnanci\" pridajte "
                              "zamestnancov,  alebo deaktivujte export odškrtnutím políčka \"Aktívny\" vo formulári "
                              "želaného PAM.")
            .arg(names);
    };
    // count is the number of people left out, listed the number of ids that are printed. They
    // differ only when the list is shortened, and then cut adds the dots behind the last id.
    auto unclosed = [](int count, int first, int listed, bool cut) {
        QStringList ids;
        for (int i = 0; i < listed; ++i)
            ids << QString::number(first + i);
        return QStringLiteral("Nebudú sa exportovať ľudia, ktorí nemajú uzavreté všetky dni! \nPočet ľudí vynechaných "
                              "z exportu = %1 \n(ID:  %2%3)")
            .arg(count)
            .arg(ids.join(QLatin1Char('|')), cut ? QStringLiteral(" ... ") : QString());
    };
    const QString empty = QStringLiteral("Export neprebehol, pretože zoznam ľudí je prázdny!  \nVšetci požadovaní ľudia "
                                         "boli možno vyradení z dôvodu neuzavretých dní.   \nPrekontrolujte prosím "
                                         "nastavenia a spustite export znovu.");
    // With no active target there is one message and one request to open the settings. When people
    // are merely left out for open days the signal is not expected, since the settings are not
    // what has to change.
    QTest::newRow("nothing active") << 0 << QString() << QStringList{none} << 1;
    // Novák (104) has an unclosed day: listed as 0104, then the writer has nobody left.
    QTest::newRow("novak unclosed") << 0 << QStringLiteral("Taloma=104") << QStringList{unclosed(1, 104, 1, false).replace("104", "0104"), empty} << 0;
    // These two rows mark the limit of the list. Sixty ids, 3001 to 3060, are printed in full;
    // with 61 people only the first 59, up to 3059, are printed and the dots follow, while the
    // count still says 61.
    QTest::newRow("60 unclosed") << 60 << QStringLiteral("Taloma=@") << QStringList{unclosed(60, 3001, 60, false), empty} << 0;
    QTest::newRow("61 unclosed") << 61 << QStringLiteral("Taloma=@") << QStringList{unclosed(61, 3001, 59, true), empty} << 0;
    // The target without people is named after the others have run.
    QTest::newRow("active without people") << 0 << QStringLiteral("Abra=;Taloma=104")
                                           << QStringList{unclosed(1, 104, 1, false).replace("104", "0104"), empty,
                                                          noPeople(QStringLiteral(" ABRA"))}
                                           << 1;
    // The message shows the display name of a target, not its key word, and joins several names
    // with a comma in one message.
    QTest::newRow("two without people") << 0 << QStringLiteral("Abra=;Ketlo=")
                                        << QStringList{noPeople(QStringLiteral(" ABRA, KETLO Trenčín"))} << 1;
}

void TstPamBuiltin::driverMessages()
{
    QFETCH(int, unclosed);
    QFETCH(QString, activeTargets);
    QFETCH(QStringList, expected);
    QFETCH(int, settingsSignals);

    QStringList extra;
    for (int i = 0; i < unclosed; ++i) {
        const int uid = 3001 + i;
        // The payroll id equals the uid, so the ids expected in the message can be computed from
        // the first one.
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO people (uid, pid, surname, name) VALUES (?, ?, 'Test', 'X')"), {uid, uid}));
        // Two unclosed days each: one person counts once.
        for (int d = 4; d <= 5; ++d)
            QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten (uid, date, ok, man) VALUES (?, ?, 0, 0)"),
                         {uid, m_month.first.addDays(d).startOfDay().toSecsSinceEpoch()}));
        extra << QString::number(uid);
    }
    // A text such as "Abra=;Taloma=104" gives two targets, the first with an empty list of people.
    // Skipping empty parts makes an empty text mean that no target is stored.
    for (const QString &t : activeTargets.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString kw = t.section(QLatin1Char('='), 0, 0);
        QString people = t.section(QLatin1Char('='), 1);
        if (people == QLatin1String("@"))
            people = extra.join(QLatin1Char(','));
        storeTarget(kw, people, m_dir.path(), StdInters, {});
    }

    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    // The spy has to be connected before the run, because the signal is emitted while runMonth()
    // is still working.
    QSignalSpy spy(&x, &DeprecatedPamExportsExec::gotoPamSettings);
    runMonth(x);
    // The whole list is compared, so an additional message or a different order fails as well as a
    // wrong text.
    QCOMPARE(ui.texts(), expected);
    for (const auto &m : ui.messages)
        QVERIFY(m.title.startsWith(QStringLiteral("Tarvo PaM Export")));
    QCOMPARE(spy.count(), settingsSignals);

    // The inserted people have open days in the fixture month. Left in place they could change the
    // messages of later rows, so days and people above 3000 are both removed.
    if (unclosed) {
        QVERIFY(exec(m_db, QStringLiteral("DELETE FROM atten WHERE uid > 3000")));
        QVERIFY(exec(m_db, QStringLiteral("DELETE FROM people WHERE uid > 3000")));
    }
}

void TstPamBuiltin::secondRunIsRefused()
{
    storeTarget(QStringLiteral("Taloma"), QStringLiteral("101,102"), m_dir.path(), StdInters, {});
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    int nested = 0;
    // Called from setValue(), that is from inside the running export. The references stay valid
    // because runMonth() below returns before the locals go out of scope.
    ScriptedProgress::onValue = [&](int) {
        ++nested;
        QVERIFY(x.isRunning());
        runMonth(x); // a second click while the progress dialog is open
    };
    runMonth(x);
    // Without this check the test would also pass if the progress dialog were never stepped and
    // the nested call never made.
    QVERIFY(nested > 0);
    // The running flag has to be cleared at the end, otherwise the object would refuse each later
    // run too.
    QVERIFY(!x.isRunning());
    QCOMPARE(ui.messages.size(), 1); // the one writer's result, no second run
    QCOMPARE(ui.messages.first().icon, QMessageBox::Information);
}

void TstPamBuiltin::goldenFiles_data()
{
    QTest::addColumn<QString>("keyWord");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("inters"); // "iid=code"
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<QString>("message");

    // n counts the written records, a header line included where the target has one.
    auto done = [](int n) { return QStringLiteral("Export prebehol úspešne. \nPočet zapísaných záznamov: %1").arg(n); };
    const QStringList std{"3=D", "8=L", "15=PN"};
    // Nine codes for the items 0 to 8. Taloma has an item 9 as well and gets "ODP" as a tenth
    // code.
    const QStringList nine{"ABS", "SO", "NE", "NOC", "N25", "N100", "SV", "Z2", "POH"};
    QTest::newRow("Taloma") << QStringLiteral("Taloma") << (nine + QStringList{"ODP"}) << std
                            << QStringLiteral("AM202403.csv") << QStringLiteral(",") << false << done(40);
    QTest::newRow("HOUR") << QStringLiteral("HOUR") << nine << std << QStringLiteral("tarvo032024.csv")
                          << QStringLiteral(";") << false << done(53);
    QTest::newRow("Abra") << QStringLiteral("Abra") << nine << std << QStringLiteral("abratest032024.txt")
                          << QStringLiteral("|") << false << done(53);
    QTest::newRow("Cora") << QStringLiteral("Cora") << nine << std << QStringLiteral("PM202403.txt")
                          << QStringLiteral("|") << false << done(53);
    QTest::newRow("Zudiv") << QStringLiteral("Zudiv") << nine << std << QStringLiteral("dochadzka_2024_03.txt")
                           << QStringLiteral(",") << true << done(54);
    // Ketlo also gets a code for work (iid 1). Its message has a second sentence because a name in
    // the fixture holds letters that Windows-1250 lacks; the golden file has "?" in their place.
    QTest::newRow("Ketlo") << QStringLiteral("Ketlo") << nine << (std + QStringList{"1=PR"}) << QStringLiteral("dochadzka_2024_03.txt")
                           << QStringLiteral(";") << false
                           << done(14) + QStringLiteral("\nZnaky, ktoré kódová stránka Windows-1250 nepozná, boli "
                                                        "nahradené znakom \"?\" (Ødegård Søren).");
    QTest::newRow("Tessal") << QStringLiteral("Tessal") << nine << std << QStringLiteral("ds032024.txt")
                            << QStringLiteral("|") << false << done(33);
    // The empty delimiter marks a file of fixed columns, which the reader for separated text
    // cannot check. Only the comparison of bytes applies to it.
    QTest::newRow("Krotel") << QStringLiteral("Krotel") << nine << std << QStringLiteral("oddox.txt")
                            << QString() << false << done(42);
    // These codes contain the separator of the file on purpose: each of them fills several
    // neighbouring columns, so "4,,95" supplies three fields, the middle one empty. In the Taloma
    // file a comma inside a code stops the export instead, see writerOutcomes().
    QTest::newRow("Vema") << QStringLiteral("Vema")
                          << QStringList{"1,25,", "1,50,", "1,20,", "1,30,", "1,100,", "1,40,", "1,41,"}
                          << QStringList{"3=4,,95", "8=3,,60", "15=7,,100"} << QStringLiteral("dmeszm.csv")
                          << QStringLiteral(",") << false << done(11);
    // "xml" is no delimiter but a marker that makes goldenFiles() compare element trees.
    QTest::newRow("KLEMTA") << QStringLiteral("KLEMTA") << nine << std << QStringLiteral("Klemta-202403.XML")
                            << QStringLiteral("xml") << false << done(53);
    QTest::newRow("Money") << QStringLiteral("Money") << QStringList{"5", "SO", "NE", "NOC", "N25", "N100", "SV", "Z2", "POH"}
                           << QStringList{"3=7", "8=SP", "15=8", "1=X"} << QStringLiteral("Dochadzka-202403.XML")
                           << QStringLiteral("xml") << false << QStringLiteral("Export prebehol úspešne.");
}

void TstPamBuiltin::goldenFiles()
{
    QFETCH(QString, keyWord);
    QFETCH(QStringList, items);
    QFETCH(QStringList, inters);
    QFETCH(QString, file);
    QFETCH(QString, delimiter);
    QFETCH(bool, quoted);
    QFETCH(QString, message);

    // A new folder for each row, so the file read below can only come from this run.
    QTemporaryDir out;
    QMap<int, QString> codes;
    // Only the first "=" separates the number from the code, and commas are left alone: "3=4,,95"
    // becomes iid 3 with the code "4,,95".
    for (const QString &c : inters)
        codes.insert(c.section(QLatin1Char('='), 0, 0).toInt(), c.section(QLatin1Char('='), 1));
    storeTarget(keyWord, QStringLiteral("101,102,103,104"), out.path(), codes, items);
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    runMonth(x);
    // The key word goes in front of the file name because Zudiv and Ketlo both write
    // dochadzka_2024_03.txt and would otherwise need the same golden file.
    const QByteArray golden = readAll(goldenDir() + QLatin1Char('/') + keyWord + QLatin1Char('-') + file);
    const QByteArray written = readAll(out.filePath(file));
    // With the variable set to an existing folder, a differing result is saved there for
    // comparison by hand. The test still fails on the next check; the golden file itself is not
    // touched.
    if (written != golden && qEnvironmentVariableIsSet("TARVO_GOLDEN_DUMP")) {
        QFile dump(qEnvironmentVariable("TARVO_GOLDEN_DUMP") + QLatin1Char('/') + keyWord + QLatin1Char('-') + file);
        if (dump.open(QIODevice::WriteOnly))
            dump.write(written);
    }
    QCOMPARE(written, golden);
    // The last message is the result of the writer. Earlier ones may be present, as one of the
    // four people has an open day and is reported first.
    QCOMPARE(ui.messages.last().icon, QMessageBox::Information);
    QCOMPARE(ui.messages.last().text, message);

    // The independent reader sees the same fields (XML: the same elements).
    if (delimiter == QLatin1String("xml")) {
        QCOMPARE(pythonXml(out.filePath(file)), pythonXml(goldenDir() + QLatin1Char('/') + keyWord + QLatin1Char('-') + file));
        // If the reader failed for both files in the same way, the two texts could be equal and
        // the comparison above would prove nothing.
        QVERIFY(!pythonXml(out.filePath(file)).startsWith(QLatin1String("reader failed")));
        return;
    }
    if (delimiter.isEmpty()) // fixed width
        return;
    QString expectedRows;
    // Splitting at LF leaves the CR at the end of each line, and chopped(1) takes it off. The
    // piece behind the last line end is empty and is skipped.
    for (const QByteArray &line : golden.split('\n')) {
        if (line.isEmpty())
            continue;
        QString text = QTextCodec::codecForName("Windows-1250")->toUnicode(line.chopped(1));
        // The Python reader returns the fields without their quotes, so they are removed here too.
        // The split below knows nothing of quoting, so a quoted golden file must not have the
        // delimiter inside a field.
        if (quoted)
            text.remove(QLatin1Char('"'));
        expectedRows += text.split(delimiter).join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    QCOMPARE(pythonRows(out.filePath(file), delimiter, quoted), expectedRows);
}

void TstPamBuiltin::writerOutcomes_data()
{
    // "@" is replaced by the temporary folder, so "@/missing" is a folder below it that does not
    // exist. An old file is put into the temporary folder before each run, and the last column
    // tells what must be in it afterwards.
    QTest::addColumn<QString>("folder"); // "@" the test's folder
    QTest::addColumn<QString>("people");
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<QString>("vacationCode");
    QTest::addColumn<int>("month"); // months after March
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("fileText"); // expected content, "<old>" the file before the run

    const QString openFailed = QStringLiteral("Výstupný súbor sa nepodarilo otvoriť pre zápis! \nUistite sa, či nie je "
                                              "otvorený v inom programe.");
    // Three folders that cannot be used give the same message. The old file has to stay as it was,
    // also for the empty and the relative folder, where nothing may land in the test's folder.
    QTest::newRow("empty folder") << QString() << "101" << -1 << "D" << 0 << openFailed << "<old>";
    QTest::newRow("relative folder") << "exports" << "101" << -1 << "D" << 0 << openFailed << "<old>";
    QTest::newRow("missing folder") << "@/missing" << "101" << -1 << "D" << 0 << openFailed << "<old>";
    // The writer stops at the third step, after two complete people, and their lines are
    // discarded: the old file survives instead of being replaced by a partial one.
    QTest::newRow("cancel after two people")
        << "@" << "101,102,103" << 2 << "D" << 0
        << QStringLiteral("Export bol prerušený po 2 ľuďoch. \nSúbor nebol zapísaný.") << "<old>";
    // In contrast to a cancelled or refused run, a run that has nobody left to export does replace
    // the old file, by an empty one.
    QTest::newRow("all people skipped")
        << "@" << "104" << -1 << "D" << 0
        << QStringLiteral("Export neprebehol, pretože zoznam ľudí je prázdny!  \nVšetci požadovaní ľudia boli možno "
                          "vyradení z dôvodu neuzavretých dní.   \nPrekontrolujte prosím nastavenia a spustite export "
                          "znovu.")
        << "";
    QTest::newRow("separator in a code")
        << "@" << "101" << -1 << "D,1" << 0
        << QStringLiteral("Hodnotu \"D,1\" (Šťastný Ľubomír) nie je možné zapísať do súboru, pretože obsahuje "
                          "oddeľovač. \nExport bol zastavený, súbor nebol zapísaný.")
        << "<old>";
    // A vacation row at 00:00 on 1 April belongs to April only.
    QTest::newRow("next 1st in March")
        << "@" << "101" << -1 << "D" << 0 << QStringLiteral("Export prebehol úspešne. \nPočet zapísaných záznamov: 6")
        << "A17,L,06.03.2024,4.00\r\nA17,D,11.03.2024,8.00\r\nA17,D,12.03.2024,8.00\r\nA17,D,13.03.2024,8.00\r\n"
           "A17,D,14.03.2024,8.00\r\nA17,D,15.03.2024,8.00\r\n";
    // The same midnight row as in the March case. March has one line of code L and five vacation
    // days, which makes 6; April has this row alone, which makes 1.
    QTest::newRow("next 1st in April") << "@" << "101" << -1 << "D" << 1
                                       << QStringLiteral("Export prebehol úspešne. \nPočet zapísaných záznamov: 1")
                                       << "A17,D,01.04.2024,8.00\r\n";
}

void TstPamBuiltin::writerOutcomes()
{
    QFETCH(QString, folder);
    QFETCH(QString, people);
    QFETCH(int, cancelAt);
    QFETCH(QString, vacationCode);
    QFETCH(int, month);
    QFETCH(QString, message);
    QFETCH(QString, fileText);

    QTemporaryDir dir;
    folder.replace(QLatin1String("@"), dir.path());
    const QString name = month ? QStringLiteral("AM202404.csv") : QStringLiteral("AM202403.csv");
    // The old content makes the difference visible between a file left alone, a file emptied and a
    // file rewritten.
    QFile old(dir.filePath(name));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
    old.close();
    const qint64 nextFirst = m_month.first.addMonths(1).startOfDay().toSecsSinceEpoch();
    // Midnight of the next month's first day is exactly the end of the March period and the start
    // of the April period, so the row tests both borders.
    QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 3, ?, 28800, 0)"),
                 {nextFirst}));

    storeTarget(QStringLiteral("Taloma"), people, folder, {{3, vacationCode}, {8, "L"}}, {});
    ScriptedProgress::cancelAt = cancelAt;
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    // April is not calculated: its open days would leave the person out.
    if (month)
        QVERIFY(exec(m_db, QStringLiteral("DELETE FROM atten WHERE date >= ? AND ok = 0"), {nextFirst}));
    runMonth(x, month);
    // Removed before the checks, because a failed check leaves the function at once and the row
    // would then appear in later tests.
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM atten_data WHERE `from` = ?"), {nextFirst}));

    QVERIFY(!ui.messages.isEmpty());
    QCOMPARE(ui.messages.last().text, message);
    QCOMPARE(ui.messages.last().title, QStringLiteral("Tarvo PaM Export Taloma"));
    // "<old>" is translated back into the text written above; other expected texts are compared as
    // they are, with their CR LF.
    QCOMPARE(QString::fromLatin1(readAll(dir.filePath(name))), fileText == QLatin1String("<old>") ? QStringLiteral("old\r\n") : fileText);
}

// The month running now: Šťastný's days before today worked, those from today on with their fund
// and no work (the last one not closed yet), a vacation planned on the last day; Neskorý begins
// next month. Nobody is named (days from today on are not counted), and no day from today on is
// read: no absence for the days to come, no vacation line.
void TstPamBuiltin::runningMonthWithoutDaysToCome()
{
    // The test depends on the day it runs. On the first of a month no day is past, and on the last
    // only one day, today, is still to come.
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1), last = first.addMonths(1).addDays(-1);
    // The key of the month in the form used by the month column, for example 202403 for March
    // 2024. It is also what the cleanup below uses to find the inserted days.
    const int monthKey = first.year() * 100 + first.month();
    QVERIFY(exec(m_db, "INSERT INTO people (uid, pid, surname, name, begin) VALUES (3101, 3101, 'Neskorý', 'X', ?)",
                 {first.addMonths(1).startOfDay().toSecsSinceEpoch()}));
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        // Today already counts as a day to come. Such a day gets work 0 and diff -28800, which
        // would give eight hours of "ABS" if the export read it.
        const bool past = d < today;
        QVERIFY(exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, dow, ok, man, fond, work, diff) "
                           "VALUES (1, ?, ?, ?, ?, ?, 0, 28800, ?, ?)",
                     {d.startOfDay().toSecsSinceEpoch(), monthKey, d.day(), d.dayOfWeek(), d == last ? 0 : 1,
                      past ? 28800 : 0, past ? 0 : -28800}));
    }
    const qint64 vacation = QDateTime(last, QTime(8, 0)).toSecsSinceEpoch();
    QVERIFY(exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 3, ?, 28800, 0)", {vacation}));
    QTemporaryDir dir;
    storeTarget(QStringLiteral("Taloma"), QStringLiteral("101,3101"), dir.path(), StdInters, {QStringLiteral("ABS")});
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    // The current month is passed directly, since runMonth() counts its months from the fixture's
    // first day.
    x.runAllActiveExports(int(first.startOfDay().toSecsSinceEpoch()), int(first.addMonths(1).startOfDay().toSecsSinceEpoch()));
    // The inserted rows go before the first check, so that a failure does not leave an additional
    // person and a second calculated month in the database.
    QVERIFY(exec(m_db, "DELETE FROM people WHERE uid = 3101"));
    QVERIFY(exec(m_db, "DELETE FROM atten WHERE uid = 1 AND month = ?", {monthKey}));
    QVERIFY(exec(m_db, "DELETE FROM atten_data WHERE uid = 1 AND `from` = ?", {vacation}));
    QVERIFY2(ui.texts().filter(QStringLiteral("Nebudú sa exportovať")).isEmpty(), qPrintable(ui.texts().join('|')));
    QString files;
    // All files of the folder are read, because the name contains the current month and the test
    // looks only for content that must not be there.
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
        files += QString::fromLatin1(readAll(QDir(dir.path()).filePath(name)));
    QVERIFY2(!files.contains(QStringLiteral(",ABS,")), qPrintable(files));
    // The dates are searched in the form the Taloma lines use. From today to the last day none of
    // them may occur, whatever the code in front of it.
    for (QDate d = today; d <= last; d = d.addDays(1))
        QVERIFY2(!files.contains(d.toString(QStringLiteral("dd.MM.yyyy"))), qPrintable(files));
}

// A run for nobody still replaces the file: empty, with its header alone, or a document without
// people, so that an earlier month's file does not pass for this one's.
void TstPamBuiltin::withoutLinesWritesItsFile_data()
{
    QTest::addColumn<QString>("keyWord");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("content"); // the file's start; "" an empty file

    // The texts come from BuiltinWriter itself, so this test checks which message is chosen and
    // not its wording; writerOutcomes() has the wording written out.
    const QString empty = BuiltinWriter::emptyListText();
    QTest::newRow("Krotel") << "Krotel" << "oddox.txt" << empty << QByteArray();
    QTest::newRow("Klemtaw") << "Klemtaw" << "MZDZMIMP.TXT" << empty << QByteArray();
    QTest::newRow("Qi") << "Qi" << "mzdsl.txt" << empty << QByteArray();
    QTest::newRow("Taloma") << "Taloma" << "AM202403.csv" << empty << QByteArray();
    QTest::newRow("KLEMTA") << "KLEMTA" << "Klemta-202403.XML" << empty << QByteArray();
    QTest::newRow("Ketlo") << "Ketlo" << "dochadzka_2024_03.txt" << empty << QByteArray();
    // The header counts as a record here, so a file with nothing but its header reports success
    // with 1 and not the message for an empty list.
    QTest::newRow("Vema header alone")
        << "Vema" << "dmeszm.csv" << BuiltinWriter::successText(1)
        << QByteArray("*dmeszm;oscis,cicin,var,dzdrdat,vymazat,odmdr,psvdr,neodr,prndr,zac,kon,pulden,hodiny,pracvn,"
                      "cinnost,zakazka;\r\n");
    QTest::newRow("Zudiv header alone")
        << "Zudiv" << "dochadzka_2024_03.txt" << BuiltinWriter::successText(1)
        << QByteArray("os_cislo,ppv,obdobi,prijmeni_jmeno_titul,cislo_uc,nazev_uc,odprac_hod,odprac_min,odprac_dny,"
                      "odprac_proc,koruny,datum_od,datum_do,stredisko,nazev_str,kategorie,op\r\n");
    // Only the beginning is given, since an XML file is tested for its structure and not compared
    // as a whole.
    QTest::newRow("Money document without people") << "Money" << "Dochadzka-202403.XML" << empty << QByteArray("<?xml");
}

void TstPamBuiltin::withoutLinesWritesItsFile()
{
    QFETCH(QString, keyWord);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    // The old file shows that the run really replaces it. Without it, an empty result could not be
    // told from a file that had been there and stayed untouched.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
    old.close();
    clearTargets();
    storeTarget(keyWord, QStringLiteral("104"), dir.path(), StdInters, {}); // Novák: an unclosed day
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    runMonth(x);
    QCOMPARE(ui.messages.last().text, message);
    const QByteArray written = readAll(path);
    // For separated and fixed-width files the content is the entire file, and an empty value means
    // an empty file. Only a value that starts with "<?xml" takes the other branch.
    if (content.isEmpty() || !content.startsWith("<?xml")) {
        QCOMPARE(written, content);
    } else {
        // The list element has to be present and empty, and no person element may occur: a valid
        // document about nobody.
        QVERIFY2(written.startsWith(content) && written.contains("<SeznamZamestnancu/>") &&
                     !written.contains("<Zamestnanec>"),
                 written.constData());
    }
}

// Zudiv and Ketlo write the same name: in one folder the later one keeps the first file.
void TstPamBuiltin::sameFileTwice()
{
    QTemporaryDir dir;
    storeTarget(QStringLiteral("Zudiv"), QStringLiteral("101"), dir.path(), StdInters, {});
    storeTarget(QStringLiteral("Ketlo"), QStringLiteral("101"), dir.path(), StdInters, {});
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    runMonth(x);
    QCOMPARE(ui.messages.size(), 2);
    // The header and the six lines of person 101 make 7. The second target would have written to
    // the same path, so its message names the path and the target that came first.
    QCOMPARE(ui.messages.at(0).text, QStringLiteral("Export prebehol úspešne. \nPočet zapísaných záznamov: 7"));
    QCOMPARE(ui.messages.at(1).title, QStringLiteral("Tarvo PaM Export KETLO Trenčín"));
    QCOMPARE(ui.messages.at(1).text,
             QStringLiteral("Súbor %1 už v tomto behu zapísal Tarvo PaM Export ZUDIV Software, preto nebol prepísaný. "
                            "\nNastavte tomuto exportu iný priečinok.")
                 .arg(dir.filePath(QStringLiteral("dochadzka_2024_03.txt"))));
    // The file still begins with the header of the first target, so the refusal came before
    // anything was overwritten.
    QVERIFY(readAll(dir.filePath(QStringLiteral("dochadzka_2024_03.txt"))).startsWith("os_cislo,"));
}

// The overtime sum takes item 4 when its setting reads as a number of 0 or more (an empty code
// reads 0), item 5 when it is missing or below 0. An item without a code gives no hours, so the
// sum shows which item was taken (Ďurčová's overtime: 9.37 h).
void TstPamBuiltin::moneyOvertimeItem_data()
{
    // An invalid QVariant stands for a setting that is not stored at all, which has to differ from
    // one stored with an empty text.
    QTest::addColumn<QVariant>("item4");
    QTest::addColumn<QString>("item5");
    QTest::addColumn<QByteArray>("overtime");
    // In each row only one outcome fits one item. With item 4 missing, 9.37 can come only from
    // item 5, since that is the item with a code.
    QTest::newRow("missing: item 5") << QVariant() << "N100" << QByteArray("9.37");
    QTest::newRow("below 0: item 5") << QVariant(QStringLiteral("-1")) << "" << QByteArray("0.00");
    // The empty code reads as 0, which is enough to choose item 4, and item 4 without a code gives
    // 0.00 although item 5 has one. Were item 5 taken, the result would be 9.37.
    QTest::newRow("empty: item 4") << QVariant(QString()) << "N100" << QByteArray("0.00");
    QTest::newRow("a code: item 4") << QVariant(QStringLiteral("N25")) << "" << QByteArray("9.37");
}

void TstPamBuiltin::moneyOvertimeItem()
{
    QFETCH(QVariant, item4);
    QFETCH(QString, item5);
    QFETCH(QByteArray, overtime);

    QTemporaryDir dir;
    storeTarget(QStringLiteral("Money"), QStringLiteral("102"), dir.path(), {{3, "7"}}, {});
    // storeTarget() got no items, so skipping this call leaves the setting missing.
    if (item4.isValid())
        set(QStringLiteral("exportPam.Money.QtwIpse.4"), item4);
    if (!item5.isEmpty())
        set(QStringLiteral("exportPam.Money.QtwIpse.5"), item5);
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    runMonth(x);
    const QByteArray xml = readAll(dir.filePath(QStringLiteral("Dochadzka-202403.XML")));
    // The text is searched with its element around it, so a 9.37 elsewhere in the document does
    // not count.
    QVERIFY2(xml.contains("<PrescasHodin>" + overtime + "</PrescasHodin>"), xml.constData());
}

// The person's absences cannot be read: no file that looks complete, the export stops.
void TstPamBuiltin::moneyStopsWithoutAbsences()
{
    QTemporaryDir dir;
    storeTarget(QStringLiteral("Money"), QStringLiteral("101"), dir.path(), {{3, "7"}}, {});
    QSqlQuery q(m_db);
    // Renaming the column makes the statement that reads the absences fail while the table and its
    // rows remain, so the original state returns with a second rename.
    QVERIFY(q.exec(QStringLiteral("ALTER TABLE atten_data RENAME COLUMN del TO del_gone")));
    RecordingUiServices ui;
    {
        // The inner block ends the object, and with it the query it holds, before the table is
        // altered again. The column gets its name back before the checks, as later tests need it
        // even when this one fails.
        DeprecatedPamExportsExec x;
        runMonth(x);
    }
    QVERIFY(q.exec(QStringLiteral("ALTER TABLE atten_data RENAME COLUMN del_gone TO del")));
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages.first().text,
             QStringLiteral("Neprítomnosti pre Šťastný Ľubomír sa nepodarilo načítať z databázy. \nExport bol zastavený, "
                            "súbor nebol zapísaný."));
    // No file at all, as opposed to the empty one of a run for nobody: here the data exist but
    // could not be read.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Dochadzka-202403.XML"))));
}

void TstPamBuiltin::zudivQuotedFields_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("group");
    // In the expected lines the payroll id is "0A17" where the Taloma file has "A17", and the
    // comma inside the quotes belongs to the field: "Šťastný, st. Ľubomír" is one field, not two.
    QTest::addColumn<QString>("line"); // the person's first record; empty: the run is refused

    QTest::newRow("comma in the name")
        << "Šťastný, st." << "Denná"
        << "\"0A17\",0,\"202403\",\"Šťastný, st. Ľubomír\",\"L\",\"Lekár\",4.00,240.00,,,,2024-03-06,2024-03-06,\"1\",\"Denná\",,,";
    QTest::newRow("comma in the group")
        << "Šťastný" << "Denná, ranná"
        << "\"0A17\",0,\"202403\",\"Šťastný Ľubomír\",\"L\",\"Lekár\",4.00,240.00,,,,2024-03-06,2024-03-06,\"1\",\"Denná, ranná\",,,";
    QTest::newRow("quote in the name") << "Šťastný \"st.\"" << "Denná" << "";
}

// Zudiv's text fields are quoted without an escape: a comma inside them is written as it is,
// a quote would end the field and stops the run.
void TstPamBuiltin::zudivQuotedFields()
{
    QFETCH(QString, surname);
    QFETCH(QString, group);
    QFETCH(QString, line);

    // Šťastný (101) of group 1 "Denná" gets the name and group name for this run only.
    struct Restore
    {
        QSqlDatabase db;
        // The destructor also runs when a failed check returns early. The two texts have to match
        // the fixture, since later tests read the same person and group.
        ~Restore()
        {
            exec(db, QStringLiteral("UPDATE people SET surname = 'Šťastný' WHERE uid = 1"));
            exec(db, QStringLiteral("UPDATE `groups` SET name = 'Denná' WHERE gid = 1"));
        }
    } restore{m_db};
    QVERIFY(exec(m_db, QStringLiteral("UPDATE people SET surname = ? WHERE uid = 1"), {surname}));
    QVERIFY(exec(m_db, QStringLiteral("UPDATE `groups` SET name = ? WHERE gid = 1"), {group}));

    QTemporaryDir dir;
    storeTarget(QStringLiteral("Zudiv"), QStringLiteral("101"), dir.path(), StdInters, {});
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    runMonth(x);
    QCOMPARE(ui.messages.size(), 1);
    const QString file = dir.filePath(QStringLiteral("dochadzka_2024_03.txt"));
    if (line.isEmpty()) {
        QCOMPARE(ui.messages.first().icon, QMessageBox::Critical);
        QCOMPARE(ui.messages.first().text,
                 QStringLiteral("Hodnotu \"%1 Ľubomír\" (%1 Ľubomír) nie je možné zapísať do súboru, pretože obsahuje "
                                "oddeľovač. \nExport bol zastavený, súbor nebol zapísaný.")
                     .arg(surname));
        // The refusal comes before the file is created, so nothing is left in the folder.
        QVERIFY(!QFile::exists(file));
        return;
    }
    QCOMPARE(ui.messages.first().icon, QMessageBox::Information);
    QVERIFY2(ui.messages.first().text.startsWith(QStringLiteral("Export prebehol úspešne.")), qPrintable(ui.messages.first().text));
    const QStringList lines = QTextCodec::codecForName("Windows-1250")->toUnicode(readAll(file)).split(QStringLiteral("\r\n"));
    // A file with a header alone splits into two parts, the header and the empty rest behind the
    // last CR LF. More than two parts means that index 1 is a record.
    QVERIFY(lines.size() > 2);
    QCOMPARE(lines.at(1), line);
}

void TstPamBuiltin::sharedOperations()
{
    DeprecatedPamExportsExec x;
    x.pnInter = 15;
    x.ocrInter = 14;
    // The repeated 4 and the repeated 1 in the input show that each occurrence of a listed person
    // is removed, while order and duplicates of the others are kept.
    x.noClosHuman = {4, 4, 7};
    QCOMPARE(x.removeNoClosHuman({1, 4, 2, 1, 7}), (QList<int>{1, 2, 1}));
    x.noClosHuman.clear();
    QCOMPARE(x.removeNoClosHuman({3, 3}), (QList<int>{3, 3}));

    // Only one leading zero is removed: "00:15" keeps its second one, "10:00" does not change, and
    // a single "0" becomes empty.
    const QList<QPair<QString, QString>> zeros{{"07:30", "7:30"}, {"00:15", "0:15"}, {"10:00", "10:00"}, {"", ""}, {"0", ""}};
    for (const auto &z : zeros)
        QCOMPARE(x.remove1st0from(z.first), z.second);
    QCOMPARE(x.ts2ISOformat(uint(QDateTime(QDate(2024, 3, 1), QTime(7, 30)).toSecsSinceEpoch())),
             QStringLiteral("2024-03-01T07:30:00"));

    // Ďurčová's sick leave runs from 26 February to 8 March; Šťastný's vacation 11 to 15 March.
    const QDateTime march(m_month.first, QTime(12, 0));
    // 2024 is a leap year, so 26 to 29 February are 4 days. Only the part of the run that lies in
    // the month before counts, not the days in March.
    QCOMPARE(x.getPrevMonthInter(march, 2, 15), 4);
    QCOMPARE(x.getPrevMonthInter(march, 2, 3), 0);
    // The vacation ended on 15 March and does not reach the end of the month, so seen from April
    // there is no run to continue.
    QCOMPARE(x.getPrevMonthInter(QDateTime(QDate(2024, 4, 10), QTime(0, 0)), 1, 3), 0);
    // The same leave seen from February: its days in March, 1 to 8, are 8.
    QCOMPARE(x.getNextMonthInter(QDateTime(QDate(2024, 2, 10), QTime(0, 0)), 2, 15), 8);
    // A short work row after the sick leave of 29 February and of 1 March: the leave still runs
    // through those days, whichever row comes last.
    const qint64 feb29 = QDate(2024, 2, 29).startOfDay().toSecsSinceEpoch() + 17 * 3600;
    for (const qint64 from : {feb29, feb29 + 86400})
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (2, 1, ?, 1800, 0)"),
                     {from}));
    QCOMPARE(x.getPrevMonthInter(march, 2, 15), 4);
    // Asked for work instead, the row added at 17:00 on 29 February is a run of a single day.
    QCOMPARE(x.getPrevMonthInter(march, 2, 1), 1);
    QCOMPARE(x.getNextMonthInter(QDateTime(QDate(2024, 2, 10), QTime(0, 0)), 2, 15), 8);
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM atten_data WHERE uid = 2 AND iid = 1 AND `from` IN (?, ?)"),
                 {feb29, feb29 + 86400}));

    // Turns the spans into a short text of day, seconds and the "isWork" flag: "16:0:0" is the
    // 16th with no duration and the flag false.
    auto days = [](const QList<QVariantMap> &spans) {
        QStringList out;
        for (const QVariantMap &s : spans)
            out << QStringLiteral("%1:%2:%3").arg(s.value("day").toUInt()).arg(s.value("dur").toDouble()).arg(s.value("isWork").toBool());
        return out.join(QLatin1Char(' '));
    };
    // Sick leave every calendar day 1 to 8; the weekend 2 and 3 is no holiday.
    QCOMPARE(days(x.getSpanOfInt(1, march, 2, 15)),
             QStringLiteral("1:28800:1 2:28800:1 3:28800:1 4:28800:1 5:28800:1 6:28800:1 7:28800:1 8:28800:1"));
    QCOMPARE(days(x.getSpanOfInt(1, march, 1, 3)),
             QStringLiteral("11:28800:1 12:28800:1 13:28800:1 14:28800:1 15:28800:1"));
    // Starting on the 13th leaves out the earlier days of the same run, so the day passed in is
    // the start of the result and not just a day inside the run.
    QCOMPARE(days(x.getSpanOfInt(13, march, 1, 3)), QStringLiteral("13:28800:1 14:28800:1 15:28800:1"));
    // A holiday on a Saturday gives "isWork" false; the next month's first day is not scanned.
    const qint64 sat = QDate(2024, 3, 16).startOfDay().toSecsSinceEpoch();
    QVERIFY(exec(m_db, QStringLiteral("INSERT INTO holidays (hid, `date`, name, localName, freeDay, country, rid) VALUES (90, ?, 'x', 'x', 1, 'SK', 1)"), {sat}));
    QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 3, ?, 0, 0)"),
                 {sat + 8 * 3600}));
    // Only kept here. It serves as reference for the next step and is compared with its expected
    // text at the end, after the rows have been removed.
    const QString withSaturday = days(x.getSpanOfInt(1, march, 1, 3));
    // The Saturday's holiday withdrawn by the law and held for Šťastný alone, whose locked day
    // still carries it: every path reads it for him, and for nobody else.
    QVariantList satDay;
    {
        // The person may or may not have a row for that Saturday. An empty list records that there
        // was none, and the cleanup then deletes the row instead of updating it.
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("SELECT hid, `lock` FROM atten WHERE uid = 1 AND `date` = ?"));
        q.addBindValue(sat);
        QVERIFY(q.exec());
        if (q.next())
            satDay = {q.value(0), q.value(1)};
    }
    QVERIFY(exec(m_db, QStringLiteral("UPDATE holidays SET withdrawn = 1 WHERE hid = 90")));
    QVERIFY(exec(m_db, satDay.isEmpty()
                           ? QStringLiteral("INSERT INTO atten (uid, `date`, `month`, dom, hid, `lock`) VALUES (1, ?, 202403, 16, 90, 3)")
                           : QStringLiteral("UPDATE atten SET hid = 90, `lock` = 3 WHERE uid = 1 AND `date` = ?"),
                 {sat}));
    QCOMPARE(days(x.getSpanOfInt(1, march, 1, 3)), withSaturday);

    // Runs found in a person's rows already read agree with runs read from the database: for the
    // month, for a period from the 10th (earlier days are read) and for two months, where a run
    // of March stops at 1 April. Kováčová's family care on 30 and 31 March and on 1 April.
    const qint64 care = QDate(2024, 3, 30).startOfDay().toSecsSinceEpoch() + 9 * 3600;
    // The rows are 24 hours apart. Starting at 09:00 keeps each on its own date even where the
    // clock changes on 31 March, which moves the local time by an hour only.
    for (int d = 0; d < 3; ++d)
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (5, 14, ?, 28800, 0)"),
                     {care + d * 86400}));
    const QList<QPair<QDate, QDate>> periods{{m_month.first, m_month.first.addMonths(1)},
                                             {m_month.first.addDays(9), m_month.first.addMonths(1)},
                                             {m_month.first, m_month.first.addMonths(2)}};
    for (const auto &period : periods) {
        DeprecatedPamExportsExec y;
        y.pnInter = 15;
        y.ocrInter = 14;
        y.beginD = int(period.first.startOfDay().toSecsSinceEpoch());
        y.endD = int(period.second.startOfDay().toSecsSinceEpoch());
        int compared = 0;
        for (uint uid = 1; uid <= 5; ++uid) {
            // The rows are read once per person and handed to one variant of getSpanOfInt(), while
            // the other reads the database itself. Both must agree from each row of the period as
            // a starting point.
            const QList<InterRow> rows = readInterRows(y, int(uid), "sharedOperations");
            for (const InterRow &row : rows) {
                const QDate date = row.date();
                QCOMPARE(days(y.getSpanOfInt(date.day(), date, uid, row.iid, rows)),
                         days(y.getSpanOfInt(date.day(), row.at(), uid, row.iid)));
                ++compared;
            }
        }
        // Guards against a loop that compares nothing because no rows were read.
        QVERIFY(compared > 20);
        // Ďurčová's sick leave from the 1st: read from the database when the period starts later.
        QCOMPARE(days(y.getSpanOfInt(1, m_month.first, 2, 15, readInterRows(y, 2, "sharedOperations"))),
                 days(x.getSpanOfInt(1, march, 2, 15)));
        // In the period of two months the row of 1 April is among the rows read, and still the run
        // ends with the 31st.
        QCOMPARE(days(y.getSpanOfInt(30, QDate(2024, 3, 30), 5, 14, readInterRows(y, 5, "sharedOperations"))),
                 QStringLiteral("30:28800:1 31:28800:1"));
    }
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM atten_data WHERE uid = 5 AND iid = 14")));
    // Either the row inserted above is deleted, or hid and lock get back the values the row had
    // before.
    if (satDay.isEmpty())
        QVERIFY(exec(m_db, QStringLiteral("DELETE FROM atten WHERE uid = 1 AND `date` = ?"), {sat}));
    else
        QVERIFY(exec(m_db, QStringLiteral("UPDATE atten SET hid = ?, `lock` = ? WHERE uid = 1 AND `date` = ?"),
                     {satDay.value(0), satDay.value(1), sat}));

    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM atten_data WHERE `from` = ?"), {sat + 8 * 3600}));
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM holidays WHERE hid = 90")));
    QCOMPARE(withSaturday, QStringLiteral("11:28800:1 12:28800:1 13:28800:1 14:28800:1 15:28800:1 16:0:0"));

    // A day's second row of the run's type adds to the day's record; a run read from the row after
    // another interruption of the same day starts with that row, not with the day's first row.
    const qint64 tuesday = QDate(2024, 3, 12).startOfDay().toSecsSinceEpoch();
    const qint64 wednesday = tuesday + 86400;
    // On Tuesday the 12th a half hour of iid 8 at 16:00 separates the day's vacation from another
    // half hour of vacation at 16:30. Wednesday gets an additional half hour with nothing in
    // between.
    const QList<QPair<int, qint64>> extra{{8, tuesday + 16 * 3600}, {3, tuesday + 16 * 3600 + 1800}, {3, wednesday + 16 * 3600}};
    for (const auto &[iid, from] : extra)
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, ?, ?, 1800, 0)"),
                     {iid, from}));
    {
        DeprecatedPamExportsExec y;
        y.beginD = int(m_month.beginDay);
        y.endD = int(m_month.endDay);
        const QList<InterRow> rows = readInterRows(y, 1, "sharedOperations");
        // Read from the 11th, the run stops at the row of iid 8 on Tuesday, so the half hour at
        // 16:30 is not part of it and the 12th shows 28800 alone.
        QCOMPARE(days(y.getSpanOfInt(11, march, 1, 3)), QStringLiteral("11:28800:1 12:28800:1"));
        int after = 0;
        // Finds the vacation row at 16:30, the one right behind the other interruption.
        while (after < rows.size() && rows.at(after).from != tuesday + 16 * 3600 + 1800)
            ++after;
        QVector<bool> taken(rows.size(), false);
        // Starting there, the 12th has only its 1800 s, and the 13th has 28800 + 1800 = 30600 in
        // one record.
        QCOMPARE(days(y.runFrom(rows, after, 1, &taken)), QStringLiteral("12:1800:1 13:30600:1 14:28800:1 15:28800:1"));
        // One row on the 12th, two on the 13th and one each on the 14th and 15th make 5 rows used
        // for 4 records.
        QCOMPARE(int(std::count(taken.cbegin(), taken.cend(), true)), 5);
    }
    // The duration of 1800 tells the added rows from the person's own vacation on the same two
    // days.
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM atten_data WHERE uid = 1 AND duration = 1800 AND `from` >= ? AND `from` < ?"),
                 {tuesday, wednesday + 86400}));

    QCOMPARE(x.getRefFund(1), 0.0);
    QVERIFY(exec(m_db, QStringLiteral("UPDATE `groups` SET refFund = 1, refFundValue = 27000, refFundAllDay = 1 WHERE gid = 1")));
    // 27000 s are 7.5 hours; the group had no reference fund before, which gives 0.
    QCOMPARE(x.getRefFund(1), 7.5);
    QVERIFY(exec(m_db, QStringLiteral("UPDATE `groups` SET refFund = 0, refFundValue = 0, refFundAllDay = 0 WHERE gid = 1")));
}

// The day table gives the dates and times QDateTime gives, on the days of both clock changes
// and outside its days.
void TstPamBuiltin::localDays()
{
    // Both months contain a change of the clock in Central Europe, so each has a day of 23 or 25
    // hours on which counting in steps of 86400 s would go wrong.
    for (const QDate &first : {QDate(2024, 3, 1), QDate(2024, 10, 1)}) {
        const qint64 from = first.startOfDay().toSecsSinceEpoch();
        const qint64 to = first.addMonths(1).startOfDay().toSecsSinceEpoch();
        const LocalDays days(from, to);
        // The range begins and ends two hours outside the table. A step of 1799 s is not a divisor
        // of the hour, so the samples drift through the minutes and seconds instead of hitting the
        // same ones each time.
        for (qint64 t = from - 7200; t < to + 7200; t += 1799) {
            const QDateTime at = QDateTime::fromSecsSinceEpoch(t);
            QCOMPARE(days.date(t), at.date());
            QCOMPARE(days.time(t), at.time());
        }
        // Also asks for the day before the table and for the first two days after it.
        for (QDate d = first.addDays(-1); d <= first.addMonths(1).addDays(1); d = d.addDays(1))
            QCOMPARE(days.midnight(d), QDateTime(d, QTime(0, 0)).toSecsSinceEpoch());
    }
}

// Item functions of targets whose writers come later, on Ďurčová's month (uid 2, payroll id
// 102): standby 22:00 to 06:00 on the 26th (2 h on it, 6 h on the 27th) and 08:00 to 09:30 on the 30th, night work 1.5 h on
// the 21st (work until 23:30) and 8 h on Sunday the 24th.
void TstPamBuiltin::partBItems_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<QStringList>("lines");
    // Minutes, so the 1.5 hours of the 30th appear as 90. The rows below that write hours have
    // 1:00 or 1.00 for the same standby.
    QTest::newRow("Vozor standby minutes") << "Vozor" << 8 << QStringList{"102|P|120|26", "102|P|360|27", "102|P|90|30"};
    QTest::newRow("Vessla standby h:mm") << "Vessla" << 8 << QStringList{"102;26.03.2024;P;2:00", "102;27.03.2024;P;6:00", "102;30.03.2024;P;1:00"};
    QTest::newRow("Kodas standby") << "Kodas" << 8 << QStringList{"102;P;2.00;26;26", "102;P;6.00;27;27", "102;P;1.00;30;30"};
    // One line for the month: 1.50 on the 21st and 7.50 on the 24th, the day values in the Spin
    // row, make 9.00.
    QTest::newRow("Sotrak night total") << "Sotrak" << 3 << QStringList{"1;32024;102;0;P;9.00;0;0"};
    QTest::newRow("Lumera standby") << "Lumera" << 8 << QStringList{"102,P,2.00", "102,P,6.00", "102,P,1.00"};
    // The item number of standby is not the same for all targets: it is 9 here, 7 for Nugget and 8
    // in the other standby rows.
    QTest::newRow("Optimal standby") << "Optimal" << 9 << QStringList{"102;;P;;2.00;;0;;;;2024;03;", "102;;P;;6.00;;0;;;;2024;03;", "102;;P;;1.00;;0;;;;2024;03;"};
    // The standby of the three days in one sum, 2 + 6 + 1 = 9.00, with the 30th counted as 1.
    QTest::newRow("Nugget standby sum") << "Nugget" << 7 << QStringList{"1;32024;102;0;P;9.00;0;0"};
    QTest::newRow("Elall standby") << "Elall" << 8
                                   << QStringList{"   102  P26.03.202426.03.2024 0.0  2.00", "   102  P27.03.202427.03.2024 0.0  6.00",
                                                  "   102  P30.03.202430.03.2024 0.0  1.00"};
    QTest::newRow("Spin night") << "Spin" << 3
                                << QStringList{"102\tP\t21.03.2024\t21.03.2024\t1\t1\t1.50\t0\t0\t0\t0",
                                               "102\tP\t24.03.2024\t24.03.2024\t1\t1\t7.50\t0\t0\t0\t0"};
    QTest::newRow("Qi night day lines") << "Qi" << 3
                                        << QStringList{"102\tMarch 2024\tP\t\t\t\t\t\t0.00\t1.50\t\t\t\t6",
                                                       "102\tMarch 2024\tP\t\t\t\t\t\t0.00\t7.50\t\t\t\t6"};
}

void TstPamBuiltin::partBItems()
{
    QFETCH(QString, target);
    QFETCH(int, keyCode);
    QFETCH(QStringList, lines);
    DeprecatedPamExportsExec x;
    // No driver runs here, so the test itself fills what the item functions read: the period, the
    // payroll id of the person and the code of the item.
    x.beginD = int(m_month.beginDay);
    x.endD = int(m_month.endDay);
    x.uid2pidMap.insert(2, QStringLiteral("102"));
    x.itemCodes.insert(QStringLiteral("exportPam.%1.QtwIpse.%2").arg(target).arg(keyCode), QStringLiteral("P"));
    const QString pid = QStringLiteral("102");
    const QDate when = m_month.first;
    if (target == QLatin1String("Vozor"))
        x.getVozorIpseCode(keyCode, 2, pid);
    else if (target == QLatin1String("Vessla"))
        x.getVesslaIpseCode(keyCode, 2);
    else if (target == QLatin1String("Kodas"))
        x.getKodasIpseCode(keyCode, 2);
    else if (target == QLatin1String("Sotrak"))
        x.getSotrakIpseCode(keyCode, 2, pid, 0);
    else if (target == QLatin1String("Lumera"))
        x.getLumeraIpseCode(keyCode, 2, pid, when, 0);
    else if (target == QLatin1String("Optimal"))
        x.getOptimalIpseCode(keyCode, 2, 102, QStringLiteral("exportPam.Optimal."));
    else if (target == QLatin1String("Nugget"))
        x.getNuggetIpseCode(keyCode, 2, pid);
    else if (target == QLatin1String("Elall"))
        x.getElallIpseCode(keyCode, 2);
    else if (target == QLatin1String("Spin"))
        x.getSpinIpseCode(keyCode, 2, pid);
    else if (target == QLatin1String("Qi"))
        x.getQiIpseCode(keyCode, 2, pid, when, {}, {});
    // The complete list is compared, so the order of the days counts too.
    QCOMPARE(x.exportList, lines);

    // Without a code nothing is produced.
    x.exportList.clear();
    x.itemCodes.clear();
    x.getVozorIpseCode(keyCode, 2, pid);
    QVERIFY(x.exportList.isEmpty());
}

// Spin marks a weekend day's line 0 where the day is the person's holiday: a day of rest the law
// withdrew counts only while the person's locked day of it carries it.
void TstPamBuiltin::spinMarksTheHolidayOfThePerson()
{
    const qint64 sunday = QDate(2024, 3, 24).startOfDay().toSecsSinceEpoch();
    QVERIFY(exec(m_db, QStringLiteral("INSERT INTO holidays (hid, `date`, name, localName, freeDay, country, rid, withdrawn) "
                                      "VALUES (91, ?, 'x', 'x', 1, 'SK', 1, 1)"),
                 {sunday}));
    // The state of the day is saved before the guard below is created, because the guard writes
    // these values back.
    QVariantList before;
    {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("SELECT hid, `lock` FROM atten WHERE uid = 2 AND `date` = ?"));
        q.addBindValue(sunday);
        QVERIFY(q.exec() && q.next());
        before = {q.value(0), q.value(1)};
    }
    // Runs on each way out of the function, also after a failed check inside the loop.
    const auto restore = qScopeGuard([this, &before, sunday]() {
        exec(m_db, QStringLiteral("UPDATE atten SET hid = ?, `lock` = ? WHERE uid = 2 AND `date` = ?"),
             {before.value(0), before.value(1), sunday});
        exec(m_db, QStringLiteral("DELETE FROM holidays WHERE hid = 91"));
    });
    // Both cases have a locked day; only hid differs. With the withdrawn holiday on the day the
    // mark is 0, without it the Sunday is treated as an ordinary one and gets 1.
    const struct
    {
        QVariant hid;
        int lock;
        QString mark;
    } cases[] = {{91, 3, "0"}, {QVariant(), 3, "1"}};
    for (const auto &c : cases) {
        QVERIFY(exec(m_db, QStringLiteral("UPDATE atten SET hid = ?, `lock` = ? WHERE uid = 2 AND `date` = ?"),
                     {c.hid, c.lock, sunday}));
        DeprecatedPamExportsExec x;
        x.beginD = int(m_month.beginDay);
        x.endD = int(m_month.endDay);
        x.uid2pidMap.insert(2, QStringLiteral("102"));
        x.itemCodes.insert(QStringLiteral("exportPam.Spin.QtwIpse.3"), QStringLiteral("P"));
        x.getSpinIpseCode(3, 2, QStringLiteral("102"));
        // The line of the 21st comes first, so index 1 is the Sunday. value() gives an empty text
        // when the line is missing, which fails the comparison instead of reading past the end.
        QCOMPARE(x.exportList.value(1), QStringLiteral("102\tP\t24.03.2024\t24.03.2024\t1\t%1\t7.50\t0\t0\t0\t0").arg(c.mark));
    }
}

void TstPamBuiltin::summarising_data()
{
    QTest::addColumn<bool>("sotrak");
    QTest::addColumn<QString>("vouchers");
    QTest::addColumn<QStringList>("in");
    QTest::addColumn<QStringList>("out");
    QTest::newRow("lumera empty") << false << QString() << QStringList{} << QStringList{};
    // Equal person and code are added, 1.50 + 2.25 = 3.75, and a value that is no number counts as
    // 0. The order is that of text, so "12" comes before "9".
    QTest::newRow("lumera by text order")
        << false << QString() << QStringList{"12,N50,1.50", "9,N50,1.00", "12,N50,2.25", "12,A1,x"}
        << QStringList{"12,A1,0.00", "12,N50,3.75", "9,N50,1.00"};
    // Lines that differ only in the value become one: 2.00 + 1.50 = 3.50.
    QTest::newRow("sotrak sum") << true << QString() << QStringList{"4711|1|PN|||2.00|H|", "4711|1|PN|||1.50|H|"}
                                << QStringList{"4711|1|PN|||3.50|H|"};
    // The mark in the last field is set anew whatever it was: lines with the voucher code SL get
    // K, the others H. The input has them the other way round to show that.
    QTest::newRow("sotrak vouchers")
        << true << QStringLiteral("SL") << QStringList{"7|1|SL|||20.00|H|", "7|1|N|||1.00|K|", "6|1|SL|||1.00|H|"}
        << QStringList{"6|1|SL|||1.00|K|", "7|1|N|||1.00|H|", "7|1|SL|||20.00|K|"};
    // The values are added only within one day and code, 2.00 + 1.50 = 3.50, and the earlier day
    // moves to the front.
    QTest::newRow("ifs same day and code") << false << QStringLiteral("ifs")
                                           << QStringList{"2026-03-05;A1;2.00", "2026-03-05;A1;1.50", "2026-03-04;B2;1.00",
                                                          "2026-03-05;B0;1.00"}
                                           << QStringList{"2026-03-04;B2;1.00", "2026-03-05;A1;3.50", "2026-03-05;B0;1.00"};
    // A line without the "|" fields cannot be summed. It is neither changed nor lost and goes
    // behind the summed ones.
    QTest::newRow("sotrak other lines kept") << true << QString() << QStringList{"7;SL;2.00", "7|1|N|||1.00|H|"}
                                             << QStringList{"7|1|N|||1.00|H|", "7;SL;2.00"};
}

void TstPamBuiltin::summarising()
{
    QFETCH(bool, sotrak);
    QFETCH(QString, vouchers);
    QFETCH(QStringList, in);
    QFETCH(QStringList, out);
    DeprecatedPamExportsExec x;
    // "ifs" in this column is a marker for a third method, which takes its lines from exportList
    // instead of a parameter.
    if (vouchers == QLatin1String("ifs")) {
        x.exportList = in;
        QCOMPARE(x.solveSameCodeInDay(), out);
        return;
    }
    // The voucher codes are read from the setting of item 10, so an empty column leaves it missing
    // and no line is treated as a voucher.
    if (!vouchers.isEmpty())
        x.itemCodes.insert(QStringLiteral("exportPam.Sotrak.QtwIpse.10"), vouchers);
    QCOMPARE(sotrak ? x.expListSumarizeSotrak(in) : x.expListSumarizeLumera(in), out);
}

QTEST_MAIN(TstPamBuiltin)
#include "tst_pambuiltin.moc"
