// Brenvo and Klemta: the fixture month through the plug-in runner against a golden file, the
// run's outcomes on the same month, and the record building on small staging tables.
#include "pamfixture.h"
#include "predzpexport.h"
#include "schemasetup.h"
#include "testdatabase.h"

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

using TestDb::exec;

namespace {

// An unreadable file gives the text "<missing>", so it can't be taken for an empty one and shows
// up in the output of a failed comparison.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The bytes go out unchanged, as the file is not opened in text mode. A failed QVERIFY here marks
// the test as failed but returns only from this helper; the caller runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Reads the file with python3's XML parser: "root N" with the number of Predzp elements and
// the texts of their first three children, one line each.
// The writer on staging tables of its own.
class PredzpUnderTest : public PredzpExport
{
public:
    // The type name feeds ostrelType, the file name pattern and the translation context. The using
    // lines below make two protected methods callable, so that records() can run them without a
    // whole export.
    QString getType() const override { return QStringLiteral("Brenvo"); }
    using PredzpExport::exportPerson;
    using PredzpExport::writeContent;
};

// Prints one line for the root (tag, year, month, number of entries) and one for each entry:
// Cislo, CisloMS, Hodiny, DatumOd and the null attribute of DochazkaOd, which is the closing "1"
// in the expected lines. Standard error is appended, so a file that is no valid XML yields the
// parser's message and fails the comparison with it.
QString pythonRead(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, xml.etree.ElementTree as ET\n"
                            "r = ET.parse(sys.argv[1]).getroot()\n"
                            "ps = r.findall('Predzp')\n"
                            "print(r.tag, r.find('Obdobi/Rok').text, r.find('Obdobi/Mesic').text, len(ps))\n"
                            "for p in ps: print(p.find('Cislo').text, p.find('CisloMS').text, p.find('Hodiny').text, "
                            "p.find('DatumOd').text, p.find('DochazkaOd').get('null'))\n"),
             path});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

} // namespace

// QtTest runs the slots in the order of their declaration, with initTestCase first. It fills m_db
// and m_month, which goldenFile and outcomes share, so a test that changes the database must put
// it back. Both splitDayWithoutAbsence and records work on databases of their own.
class TstPredzp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void identity();
    void goldenFile_data();
    void goldenFile();
    void splitDayWithoutAbsence();
    void outcomes_data();
    void outcomes();
    void records_data();
    void records();

private:
    QString pluginPath(const QString &name) const;
    PamExportInterface *load(const QString &name);

    QSqlDatabase m_db;
    PamFixture::Month m_month;
    // Every test makes its own subfolder in here; the directory is removed together with the test
    // object.
    QTemporaryDir m_dir;
};

// The schema has to exist before the fixture is loaded into it. If a check fails here, QtTest does
// not run the other tests.
void TstPredzp::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("predzp"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
}

// Looks in the folder named by PAM_PLUGINS for a file starting with the name, whatever its suffix.
// Of several matches the first by name is taken; none gives an empty path, with which loading
// fails.
QString TstPredzp::pluginPath(const QString &name) const
{
    const QDir dir(qEnvironmentVariable("PAM_PLUGINS"));
    const QStringList files = dir.entryList({name + QStringLiteral("*")}, QDir::Files);
    return files.isEmpty() ? QString() : dir.filePath(files.first());
}

// The loader's destructor does not unload the library, so the returned pointer stays valid after
// this method. The object belongs to the plug-in and must not be deleted. Later calls return the
// same instance, so the rows of outcomes run one after another on one object. A plug-in that can't
// be loaded gives null.
PamExportInterface *TstPredzp::load(const QString &name)
{
    QPluginLoader loader(pluginPath(name));
    return qobject_cast<PamExportInterface *>(loader.instance());
}

// Checks what a host sees of each plug-in before any export: IID, version, staging connection and
// the option defaults.
void TstPredzp::identity()
{
    for (const QString &name : {QStringLiteral("Brenvo"), QStringLiteral("Klemta")}) {
        // A loader of its own instead of load(), because the error text and the metadata are read
        // from it as well.
        QPluginLoader loader(pluginPath(name));
        QObject *root = loader.instance();
        QVERIFY2(root, qPrintable(loader.errorString()));
        QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(),
                 QStringLiteral("com.zelvano.tarvo.PamExportInterface.") + name);
        auto *pam = qobject_cast<PamExportInterface *>(root);
        auto *ver = qobject_cast<VerInfoInterface *>(root);
        QVERIFY(pam && ver);
        // The connection is registered when the plug-in object is constructed, so it must exist as
        // soon as instance() has returned. The false only looks it up without opening it.
        QCOMPARE(QSqlDatabase::database(QStringLiteral("SQLiteConnection") + name, false).databaseName(),
                 QStringLiteral(":memory:"));
        QCOMPARE(pam->getType(), name);
        QCOMPARE(pam->getVersion(), QStringLiteral("1.0.0.0"));
        QVERIFY(!pam->getOptionsWidget());
        const QMap<QString, QString> info = ver->getVerInfo();
        QCOMPARE(info.value(QStringLiteral("ostrelType")), QStringLiteral("PLG.PAM.") + name.toUpper());
        QCOMPARE(info.value(QStringLiteral("VER")), QStringLiteral("1.0.0.0"));

        const QVariantHash o = pam->getOptionsData();
        // Three collections (items, itemsDefaults, intersDefaults) and the two needIid flags.
        QCOMPARE(o.size(), 5);
        const QStringList names = o.value(QStringLiteral("items")).toStringList();
        QCOMPARE(names.size(), 11);
        QCOMPARE(names.first(), QStringLiteral("Záporné saldo (Absencia)"));
        QCOMPARE(o.value(QStringLiteral("itemsDefaults")).toStringList(),
                 (QStringList{"214", "450", "450", "454", "004", "", "457", "", "", "", ""}));
        const QVariantHash inters = o.value(QStringLiteral("intersDefaults")).toHash();
        QCOMPARE(inters.size(), 14);
        // Id 2 must be absent, while id 4 must be present with an empty code. A lookup by value()
        // returns an empty string in both cases, hence the contains() checks.
        QVERIFY(!inters.contains(QStringLiteral("2")));
        QVERIFY(inters.contains(QStringLiteral("4")) && inters.value(QStringLiteral("4")).toString().isEmpty());
        QCOMPARE(inters.value(QStringLiteral("15")).toString(), QStringLiteral("200"));
        QCOMPARE(inters.value(QStringLiteral("9")).toString(), QStringLiteral("241"));
    }
    // The loop above has already proved that both plug-ins load, so the pointers are not checked
    // again here.
    QCOMPARE(load(QStringLiteral("Brenvo"))->getOptionsData(), load(QStringLiteral("Klemta"))->getOptionsData());
}

// Both rows are compared with one and the same golden file.
void TstPredzp::goldenFile_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::newRow("Brenvo") << QStringLiteral("Brenvo");
    QTest::newRow("Klemta") << QStringLiteral("Klemta");
}

// Runs the plug-in in a process of its own through the runner and compares the written file byte
// by byte, line ends and indentation included.
void TstPredzp::goldenFile()
{
    // Both plug-ins write the same entries; only the file name differs.
    QFETCH(QString, plugin);
    const QString folder = m_dir.filePath(QStringLiteral("golden-") + plugin);
    QVERIFY(QDir().mkpath(folder));
    const QString input = m_dir.filePath(plugin + QStringLiteral(".json"));
    // The runner is a separate program, so the input travels as a JSON file and the database by
    // its name. All five people are selected here.
    writeFile(input, QJsonDocument(QJsonObject::fromVariantHash(
                                       PamFixture::exportInput(m_month, folder, QStringLiteral("1,2,3,4,5"))))
                         .toJson());
    QProcess p;
    p.start(qEnvironmentVariable("PAM_RUNNER"), {pluginPath(plugin), input, QStringLiteral("--db"), m_db.databaseName()});
    QVERIFY(p.waitForFinished(120000));
    // Kept for the message of the golden comparison further down, where the log of the plug-in
    // helps to explain a difference.
    const QByteArray stderrText = p.readAllStandardError();
    QCOMPARE(p.exitCode(), 0);
    // The runner answers on standard output with a JSON object: "result" is the number makeExport
    // returns, "output" the hash it fills.
    const QJsonObject answer = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    const QVariantHash out = answer.value(QStringLiteral("output")).toObject().toVariantHash();
    // The pattern of PredzpExport filled in: year and two-digit month as 202403, then the id 7.
    const QString name = plugin + QStringLiteral("-202403-ID7.xml");
    QCOMPARE(out.value(QStringLiteral("fileName")).toString(), name);
    QCOMPARE(out.value(QStringLiteral("peopleCount")).toInt(), 3);
    // Novák's unclosed day drops him (by his personal number); Kováčová left in February.
    QCOMPARE(out.value(QStringLiteral("doneString")).toString(),
             QStringLiteral("\nZamestnanec s ID: 104 bol vyradený z dôvodu neuzavretých dní."));

    const QByteArray written = readAll(QDir(folder).filePath(name));
    // After a wanted change of the format this file in PAM_GOLDEN has to be replaced, and it then
    // holds for both plug-ins.
    const QByteArray golden = readAll(QDir(qEnvironmentVariable("PAM_GOLDEN")).filePath(QStringLiteral("predzp-202403.xml")));
    // The temporary folder is gone after the run, so a differing file is saved in the current
    // directory, where it can be compared with the golden one.
    if (written != golden)
        writeFile(QDir::current().filePath(name + QStringLiteral(".actual")), written);
    QVERIFY2(written == golden, stderrText.right(2000).constData());

    // An independent reader sees the same entries; the result counts the entries written.
    const QString read = pythonRead(QDir(folder).filePath(name));
    // One line for the root and one for each entry, hence the minus 1 when the lines are compared
    // with the result.
    const QStringList lines = read.trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("TabPredzp 2024 3 %1").arg(answer.value(QStringLiteral("result")).toInt()));
    QCOMPARE(lines.size() - 1, answer.value(QStringLiteral("result")).toInt());
    // One entry checked in full: four hours on 6 March with code L, and the person number filled
    // up to six characters.
    QVERIFY2(lines.contains(QStringLiteral("000A17 L 4.00 20240306 00:00:00:000 1")), qPrintable(read));
}

// A split day, 06:00-10:00 and 16:00-20:00 in a group of 07:00-15:30 with both slices accepted,
// is calculated by the calculation plug-in: the six hours between the parts are the break, the
// day is 8:00. The file holds the month's work and no absence ("214", the negative balance) at
// all: every day of the month is balanced.
void TstPredzp::splitDayWithoutAbsence()
{
    // A database and a month of its own, so m_db and m_month stay as the other tests expect them.
    QSqlDatabase db = TestDb::create(QStringLiteral("predzp_split"), QStringLiteral("predzp_split"));
    QVERIFY2(db.isOpen(), qPrintable(TestDb::lastError()));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    PamFixture::Month month;
    QVERIFY2(PamFixture::load(db, &month, &err, QStringLiteral("fixture-splitday.json")), qPrintable(err));
    // The table atten keys its days by the seconds since the epoch at local midnight.
    const qint64 day = QDate(2024, 2, 13).startOfDay().toSecsSinceEpoch();
    // 28800 s are 8:00, and a diff of 0 means a balanced day. Checking the calculated day first
    // separates a wrong calculation from a wrong export.
    QCOMPARE(TestDb::scalar(db, "SELECT work FROM atten WHERE uid=1 AND date=?", {day}), qint64(28800));
    QCOMPARE(TestDb::scalar(db, "SELECT diff FROM atten WHERE uid=1 AND date=?", {day}), qint64(0));

    const QString folder = m_dir.filePath(QStringLiteral("split"));
    QVERIFY(QDir().mkpath(folder));
    QVariantHash in = PamFixture::exportInput(month, folder, QStringLiteral("1"));
    QVariantList items;
    // The plug-in's own defaults give item 0, the negative balance, the code "214". With an empty
    // code the item would be skipped anyway, and its absence from the file would prove nothing.
    for (const QString &code : load(QStringLiteral("Brenvo"))->getOptionsData().value(QStringLiteral("itemsDefaults")).toStringList())
        items << code;
    in.insert(QStringLiteral("items"), items);
    const QString input = m_dir.filePath(QStringLiteral("split.json"));
    writeFile(input, QJsonDocument(QJsonObject::fromVariantHash(in)).toJson());
    QProcess p;
    p.start(qEnvironmentVariable("PAM_RUNNER"),
            {pluginPath(QStringLiteral("Brenvo")), input, QStringLiteral("--db"), db.databaseName()});
    QVERIFY(p.waitForFinished(120000));
    const QByteArray stderrText = p.readAllStandardError();
    QVERIFY2(p.exitCode() == 0, stderrText.right(2000).constData());
    const QJsonObject answer = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    // The name comes from the answer, so an export that wrote no file stops at the check below.
    // The comparison after it covers the whole output: one entry of 21 x 8 = 168 hours and no
    // other.
    const QString name = answer.value(QStringLiteral("output")).toObject().value(QStringLiteral("fileName")).toString();
    QVERIFY2(!name.isEmpty(), stderrText.right(2000).constData());
    // 21 working days of 8:00.
    QCOMPARE(pythonRead(QDir(folder).filePath(name)).trimmed(),
             QStringLiteral("TabPredzp 2024 2 1\n000A17 W1 168.00 20240201 00:00:00:000 1"));
}

// Each row is one way a run can end, always with an older file of the same name in the folder.
void TstPredzp::outcomes_data()
{
    // kind: what the row does to the run; result; text expected in errorString or doneString;
    // whether the old file must be left as it was.
    QTest::addColumn<QString>("kind");
    // In these rows -1 stands for a run that ended with an error, 0 for one that was cancelled or
    // had no entry to write, and 1 for a single entry.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("errorPart");
    QTest::addColumn<QString>("donePart");
    // True asks for the old bytes unchanged and for no other file in the folder, false for a new
    // file in its place.
    QTest::addColumn<bool>("oldKept");
    QTest::newRow("unwritable folder") << "unwritable" << -1 << "Výstupný súbor sa nepodarilo otvoriť pre zápis!" << "" << true;
    QTest::newRow("missing folder") << "missing" << -1 << "neexistuje" << "" << true;
    // A cancelled run is no error, so the result is 0, yet the old file must survive. The next row
    // has the same result but replaces the file.
    QTest::newRow("cancel after two people") << "cancel" << 0 << "" << "Export bol prerušený" << true;
    QTest::newRow("all people skipped") << "skipped" << 0 << "" << "zoznam ľudí je prázdny" << false;
    QTest::newRow("failed people check") << "check" << -1 << "Zoznam zamestnancov pre export nebolo možné načítať" << "" << true;
    // The records are joined with ";", so a code containing one would split into more than five
    // values. The run must stop and name the code.
    QTest::newRow("separator inside a code") << "separator" << -1 << "'P;N'" << "" << true;
    QTest::newRow("no records with hours") << "nohours" << 0 << "" << "neexistujú žiadne data" << false;
    QTest::newRow("code outside Windows-1250 kept") << "unicode" << 1 << "" << "" << false;
}

// Prepares the situation named by kind, calls makeExport, undoes the preparation and only then
// compares. The order matters because a failed QCOMPARE leaves the function at once.
void TstPredzp::outcomes()
{
    QFETCH(QString, kind);
    QFETCH(int, result);
    QFETCH(QString, errorPart);
    QFETCH(QString, donePart);
    QFETCH(bool, oldKept);

    const QString folder = m_dir.filePath(QStringLiteral("outcome-") + kind);
    QVERIFY(QDir().mkpath(folder));
    // Exactly the name the export is going to use; with another one the old file could not be
    // overwritten and the check would be empty.
    const QString path = QDir(folder).filePath(QStringLiteral("Brenvo-202403-ID7.xml"));
    const QByteArray old("<old file/>\r\n");
    writeFile(path, old);

    QVariantHash in = PamFixture::exportInput(m_month, folder, QStringLiteral("1,2,3,4,5"));
    QVariantHash inters = in.value(QStringLiteral("inters")).toHash();
    // Declared out here so that the timer outlives the branch that creates it and is still running
    // during makeExport.
    std::unique_ptr<QTimer> canceller;
    // Remembers whether chattr worked, so that the flag is taken off again only where it was set.
    bool locked = false;
    if (kind == QLatin1String("unwritable")) {
        // Root writes into a read-only folder: make it immutable where that is possible.
        locked = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
        if (!locked)
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Neither way is certain to stop a privileged user, so a trial write shows whether the
        // folder is really closed. If it is not, the row is skipped rather than failed.
        QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("the folder cannot be made read-only here");
        }
    } else if (kind == QLatin1String("missing")) {
        // This subfolder is never created. The old file lies one level higher and has to stay
        // untouched.
        in.insert(QStringLiteral("exportPath"), QDir(folder).filePath(QStringLiteral("nowhere")));
    } else if (kind == QLatin1String("cancel")) {
        // makeExport blocks this thread, so the timer can fire only while the export lets events
        // be processed. With an interval of 0 it fires on every such occasion, finds the progress
        // dialog among the top-level widgets and cancels it once its value has reached 2.
        canceller = std::make_unique<QTimer>();
        QObject::connect(canceller.get(), &QTimer::timeout, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->value() >= 2)
                    p->cancel();
        });
        canceller->start(0);
    } else if (kind == QLatin1String("skipped")) {
        // These are the two people that the full run in goldenFile leaves out, so nobody remains.
        in.insert(QStringLiteral("selPeople"), QStringLiteral("4,5"));
    } else if (kind == QLatin1String("check")) {
        // Without this table the check of the people can't be read. The name is restored directly
        // after the export, as the next rows use the same database.
        exec(m_db, "RENAME TABLE atten_month TO atten_month_away");
    } else if (kind == QLatin1String("separator")) {
        inters.insert(QStringLiteral("15"), QStringLiteral("P;N"));
    } else if (kind == QLatin1String("nohours")) {
        // Ødegård alone, with no codes for his work or his items.
        in.insert(QStringLiteral("selPeople"), QStringLiteral("3"));
        // Without the key exportPerson reads an empty work code and writes no record of worked
        // hours.
        inters.remove(QStringLiteral("1"));
    } else if (kind == QLatin1String("unicode")) {
        // Only id 8 has a code and the item list is empty, so this person can yield nothing but
        // entries of that kind. The code holds a letter that Windows-1250 lacks and an "&" that
        // XML must escape.
        in.insert(QStringLiteral("selPeople"), QStringLiteral("1"));
        inters = QVariantHash{{QStringLiteral("8"), QStringLiteral("Lékař&Ø")}};
        in.insert(QStringLiteral("items"), QVariantList{});
    }
    // inters is a copy taken from the input, so the changes take effect only when it is put back.
    in.insert(QStringLiteral("inters"), inters);

    // Loaded into this process instead of through the runner, since the cancelling timer has to
    // reach the dialog of the export.
    PamExportInterface *plugin = load(QStringLiteral("Brenvo"));
    QVERIFY(plugin);
    QVariantHash out;
    const int got = plugin->makeExport(in, &out);
    if (kind == QLatin1String("check"))
        exec(m_db, "RENAME TABLE atten_month_away TO atten_month");
    if (locked)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    // Gives the folder back its write permission, so the temporary directory can be removed at the
    // end.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(got, result);
    // An empty expected text is contained in every string, so rows that leave it empty check
    // nothing at this point.
    QVERIFY2(out.value(QStringLiteral("errorString")).toString().contains(errorPart),
             qPrintable(out.value(QStringLiteral("errorString")).toString()));
    QVERIFY2(out.value(QStringLiteral("doneString")).toString().contains(donePart),
             qPrintable(out.value(QStringLiteral("doneString")).toString()));
    if (result <= 0) {
        // Of the rows without entries only "nohours" reports a file name. The "skipped" row writes
        // its file too but does not name it, and errorString exists only with a negative result.
        QCOMPARE(out.contains(QStringLiteral("fileName")), kind == QLatin1String("nohours"));
        QCOMPARE(out.contains(QStringLiteral("errorString")), result < 0);
    }
    const QByteArray now = readAll(path);
    // Nobody to export and people without records must lead to the same bytes: the head with its
    // period, the root closed, and CR LF at each line end, the last one included.
    if (kind == QLatin1String("skipped") || kind == QLatin1String("nohours")) {
        // The file of this run replaces the old one: its period and no entry. The text is the
        // run's alone, without the people dropped.
        QCOMPARE(now, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TabPredzp>\r\n    <Obdobi>\r\n        "
                                 "<Rok>2024</Rok>\r\n        <Mesic>3</Mesic>\r\n    </Obdobi>\r\n</TabPredzp>\r\n"));
        QVERIFY(!out.value(QStringLiteral("doneString")).toString().contains(QStringLiteral("s ID:")));
        return;
    }
    if (oldKept) {
        QCOMPARE(now, old);
        // A half-written or temporary file left beside the old one would fail here.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Brenvo-202403-ID7.xml")});
    }
    // The first check looks at the raw bytes, with UTF-8 and the escaped "&"; the reader further
    // down must get the plain code back.
    if (kind == QLatin1String("unicode")) {
        // The code keeps its characters in UTF-8, escaped; only the doctor's visit has that code.
        QVERIFY2(now.contains(QStringLiteral("<CisloMS>Lékař&amp;Ø</CisloMS>").toUtf8()), now.constData());
        QVERIFY(out.value(QStringLiteral("doneString")).toString().isEmpty());
        QVERIFY(pythonRead(path).contains(QStringLiteral("000A17 Lékař&Ø 4.00 20240306 00:00:00:000 1")));
    }
}

// Each row feeds the staging tables directly and lists the export rows in the order of insertion:
// the month's work, then the absences by timestamp, then the items by index and day.
void TstPredzp::records_data()
{
    // One person (uid 1) in March 2024: day records "dom,dow,work,diff,readBegin,readEnd,vouchers,tom",
    // interruption entries "iid,duration,dom,kod"; the export rows "item0|item1|item2|item3" (day only).
    QTest::addColumn<QString>("number");
    // Becomes the entry "1" of inters; empty means that no record of worked hours is expected.
    QTest::addColumn<QString>("workCode");
    QTest::addColumn<QVariantList>("items");
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("rows");
    // 4444444 s / 3600 = 1234.5678 hours, which six significant digits cut to 1234.57. The record
    // is dated the first of the month, although the work was done on the 4th.
    QTest::newRow("work hours in six digits, short id padded")
        << "42" << "W" << QVariantList{} << QStringList{"4,1,4444444,0,0,0,0,0"} << QStringList{}
        << QStringList{"000042|W|1234.57|20240301"};
    // The day has 28800 s of work, but without a work code it gives no record. The entry with
    // duration 0 is dropped, and the missing number becomes six zeros.
    QTest::newRow("no work code, no person number")
        << "" << "" << QVariantList{} << QStringList{"4,1,28800,0,0,0,0,0"} << QStringList{"3,28800,5,D", "8,0,6,L"}
        << QStringList{"000000|D|8.00|20240305"};
    // Seven characters are not cut to six. With no day staged the sum is 0, and the work record is
    // still stored, with "0". The two entries of the 6th stay apart: 5400 s as 1.50 and 3600 s as
    // 1.00.
    QTest::newRow("long and lettered ids")
        << "1234567" << "W" << QVariantList{} << QStringList{} << QStringList{"8,5400,6,L", "8,3600,6,L"}
        << QStringList{"1234567|W|0|20240301", "1234567|L|1.50|20240306", "1234567|L|1.00|20240306"};
    // A diff of -7200 gives 2.00 hours of absence, and 5400 s of work on day-of-week 6 gives 1.50.
    // Standby from 79200 to 21600 crosses midnight: 86400 - 79200 = 7200 s, so 2.00 on the 12th
    // and 6.00 on the 13th. Vouchers count under STR with tom 0 and under PRI with tom 1. The
    // twelfth code has index 11, which the loop over the items does not reach.
    QTest::newRow("daily items: absence, weekend, standby over midnight, vouchers")
        << "AB12" << "" << QVariantList{"ABS", "SO", "", "", "", "", "", "", "POH", "STR", "PRI", "NEVER"}
        << QStringList{"4,1,21600,-7200,0,0,1,0", "9,6,5400,5400,0,0,0,0", "12,2,28800,0,79200,21600,2,0",
                       "13,3,28800,0,28800,28800,1,1"}
        << QStringList{}
        << QStringList{"00AB12|ABS|2.00|20240304", "00AB12|SO|1.50|20240309", "00AB12|POH|2.00|20240312",
                       "00AB12|POH|6.00|20240313", "00AB12|STR|1.00|20240304", "00AB12|STR|2.00|20240312",
                       "00AB12|PRI|1.00|20240313"};
}

// Sets the state by hand that a whole run would prepare, then calls exportPerson and writeContent
// on it one after the other.
void TstPredzp::records()
{
    QFETCH(QString, number);
    QFETCH(QString, workCode);
    QFETCH(QVariantList, items);
    QFETCH(QStringList, days);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, rows);
    PredzpUnderTest w;
    // The staging database must be open before the tables are created in it, and both must be done
    // before the rows below are inserted.
    QVERIFY(w.openStaging());
    w.createSQLiteTables(QSqlQuery(w.ldb), false);
    // The period is held in several fields that have to agree: writeContent takes the year from
    // exportYear and the month from exportDate.
    w.exportDate = QDate(2024, 3, 1);
    w.exportMonth = 3;
    w.exportYear = QStringLiteral("2024");
    // An empty number is left out altogether, which tests the lookup of a uid without an entry.
    if (!number.isEmpty())
        w.exportNumbers.insert(1, number);
    w.inters = workCode.isEmpty() ? QVariantHash{} : QVariantHash{{QStringLiteral("1"), workCode}};
    w.items = items;
    QSqlQuery q(w.ldb);
    for (const QString &d : days) {
        const QStringList v = d.split(QLatin1Char(','));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO latten (uid, dom, dow, work, diff, readBegin, readEnd, vouchers, tom) "
                                      "VALUES (1, %1)").arg(v.join(QLatin1Char(',')))));
    }
    // No shift past midnight: each day's hours on its calendar day are its work.
    QVERIFY(q.exec(QStringLiteral("UPDATE latten SET premium = work")));
    // Rising timestamps keep the entries in the order of the test row, since exportPerson sorts by
    // them.
    int ts = 0;
    for (const QString &e : entries) {
        const QStringList v = e.split(QLatin1Char(','));
        q.prepare(QStringLiteral("INSERT INTO latten_data (uid, iid, duration, dom, month, kod, timestamp) VALUES (1,?,?,?,3,?,?)"));
        for (const QString &x : v)
            q.addBindValue(x);
        q.addBindValue(++ts);
        QVERIFY(q.exec());
    }
    // exportPerson does not use its first argument, so an empty hash will do.
    w.exportPerson({}, 1);
    QStringList got;
    QVERIFY(q.exec(QStringLiteral("SELECT item0, item1, item2, item3, item4 FROM export ORDER BY id")));
    while (q.next()) {
        // The end date is not part of the expected rows and is checked here: the last of March for
        // the month's work, the start date for all others.
        QCOMPARE(q.value(4).toString(), q.value(1).toString() == workCode ? QStringLiteral("20240331 00:00:00:000")
                                                                           : q.value(3).toString());
        got << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString().left(8)}
                   .join(QLatin1Char('|'));
    }
    QCOMPARE(got, rows);

    // Entries without hours are counted but not written.
    QByteArray content;
    // Starts at -1, so the comparison below also shows that writeContent sets the count itself.
    int count = -1;
    QStringList notes;
    QString error;
    QVERIFY(w.writeContent(content, count, notes, error));
    QCOMPARE(count, int(rows.size()));
    // Rows with "|0|" are stored but get no element. The row of the long id has three records, so
    // the count is 3 and the file holds two entries.
    QCOMPARE(int(content.count("<Predzp>")), int(rows.size() - rows.filter(QStringLiteral("|0|")).size()));
    if (workCode == QLatin1String("W") && number == QLatin1String("42"))
        QVERIFY(content.contains("<Hodiny>1234.57</Hodiny>"));
}

// With Qt Widgets linked this creates a QApplication, which the progress dialog of the export and
// the search for it in outcomes need.
QTEST_MAIN(TstPredzp)
#include "tst_predzp.moc"
