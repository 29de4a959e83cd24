// Money: the fixture month through the plug-in runner against a golden file, read back by
// python3's XML parser, and the run's outcomes on the same month.
#include "pamexportinterface.h"
#include "pamfixture.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "verinfointerface.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that cannot be opened reads as "<missing>", an empty one as no bytes, so a comparison
// tells the two apart. The "skipped" outcome relies on this: it expects an emptied file, not an
// absent one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed QVERIFY in here marks the test as failed but returns only from this helper, so the
// calling test goes on. The file is closed when `f` goes out of scope, so the bytes are there
// before a child process opens the path.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// python3's XML parser: one line per person, "id absences worked supplements" with the
// absences as type@day=hours and the supplements as name=value.
QString pythonRead(const QString &path)
{
    // The script prints one line for the month, then one per person, with "-" for an empty list or
    // for a person without an Odpracovano element. Two supplements of the same name both appear,
    // since the elements are walked one by one and not collected by name.
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, xml.etree.ElementTree as ET\n"
                            "r = ET.parse(sys.argv[1]).getroot()\n"
                            "print(r.tag, r.find('Obdobi/Mesic').text, r.find('Obdobi/Rok').text)\n"
                            "for z in r.iter('Zamestnanec'):\n"
                            "  a = ','.join(n.find('Typ').text + '@' + n.find('Zacatek/Datum').text + '=' + "
                            "n.find('Zacatek/OdpracHodin').text for n in z.find('SeznamNepritomnosti'))\n"
                            "  w = z.find('Odpracovano/OdpracHodin')\n"
                            "  s = ','.join(e.tag + '=' + e.text for e in z.find('MzdovePriplatky'))\n"
                            "  print(z.find('OsobniCislo').text, a or '-', w.text if w is not None else '-', s or '-')\n"),
             path});
    p.waitForFinished(30000);
    // Standard error is appended, so a parser error ends up in the compared text and makes the
    // comparison fail with its traceback visible.
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

// The position is the item number: 0 is the absence code for a negative daily difference, the rest
// are supplement names, and an empty entry is an item without a name. Positions 1 and 2 share one
// name on purpose of the expected output, which holds both. identity() expects this same list as
// the plug-in's defaults, so a changed default has to be changed here too.
QVariantList moneyItems()
{
    return {QStringLiteral("3"),        QStringLiteral("SobotaNedeleHodin"), QStringLiteral("SobotaNedeleHodin"),
            QStringLiteral("NocHodin"), QStringLiteral("PrescasHodin"),      QString(),
            QStringLiteral("SvatkyHodin"), QString(), QStringLiteral("PohotovostHodin"), QString(), QString()};
}

} // namespace

// identity() loads the plug-in into this process, while the other tests start the runner as a
// process of its own through run(). All share the database and the fixture month that
// initTestCase() sets up, and write under m_dir, which is removed with the object.
class TstMoney : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void identity();
    void goldenFile();
    void outcomes_data();
    void outcomes();

private:
    QVariantHash input(const QString &folder, const QString &people) const;
    // What a runner process gave back: the result number and output hash from its JSON on standard
    // output, and its standard error as text for the failure messages.
    struct Answer
    {
        int result = 0;
        QVariantHash output;
        QString errors;
    };
    Answer run(const QVariantHash &in);
    QString pluginPath() const;

    QSqlDatabase m_db;
    PamFixture::Month m_month;
    QTemporaryDir m_dir;
};

void TstMoney::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("money"));
    QString err;
    // The schema comes before the fixture, whose rows need the tables. Both steps report through
    // `err`, which QVERIFY2 prints.
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
}

// Takes the first file matching Money* in the folder named by PAM_PLUGINS, so the platform's file
// suffix does not matter. With no match the path is empty, and identity() then fails with the
// loader's error text.
QString TstMoney::pluginPath() const
{
    const QDir dir(qEnvironmentVariable("PAM_PLUGINS"));
    const QStringList files = dir.entryList({QStringLiteral("Money*")}, QDir::Files);
    return files.isEmpty() ? QString() : dir.filePath(files.first());
}

// The fixture month with Money's own default codes.
QVariantHash TstMoney::input(const QString &folder, const QString &people) const
{
    // The shared input comes first, then insert() replaces its "items" and "inters". The keys of
    // "inters" are ids as text, the values the codes to write: id 3 is written as "0", which is
    // the type goldenFile() reads back.
    QVariantHash in = PamFixture::exportInput(m_month, folder, people);
    in.insert(QStringLiteral("items"), moneyItems());
    in.insert(QStringLiteral("inters"), QVariantHash{{QStringLiteral("3"), QStringLiteral("0")},
                                                      {QStringLiteral("7"), QStringLiteral("1")},
                                                      {QStringLiteral("14"), QStringLiteral("6")},
                                                      {QStringLiteral("15"), QStringLiteral("4")}});
    return in;
}

TstMoney::Answer TstMoney::run(const QVariantHash &in)
{
    // The counter gives each run an input file of its own, input1.json, input2.json and so on, so
    // that earlier inputs stay in place for the life of the directory.
    static int n = 0;
    const QString file = m_dir.filePath(QStringLiteral("input%1.json").arg(++n));
    writeFile(file, QJsonDocument(QJsonObject::fromVariantHash(in)).toJson());
    QProcess p;
    p.start(qEnvironmentVariable("PAM_RUNNER"), {pluginPath(), file, QStringLiteral("--db"), m_db.databaseName()});
    p.waitForFinished(120000);
    Answer a;
    a.errors = QString::fromUtf8(p.readAllStandardError());
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    // -99 stands for an answer without a number, as when the runner did not start, timed out or
    // printed something other than JSON. The tests expect -1 or a count from 0 up, so such a run
    // cannot match by chance.
    a.result = o.value(QStringLiteral("result")).toInt(-99);
    a.output = o.value(QStringLiteral("output")).toObject().toVariantHash();
    return a;
}

void TstMoney::identity()
{
    QPluginLoader loader(pluginPath());
    QObject *root = loader.instance();
    QVERIFY2(root, qPrintable(loader.errorString()));
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral("com.zelvano.tarvo.PamExportInterface.Money"));
    auto *pam = qobject_cast<PamExportInterface *>(root);
    auto *ver = qobject_cast<VerInfoInterface *>(root);
    QVERIFY(pam && ver);
    // Passing false looks the connection up without opening it. It has to exist once the plug-in's
    // instance is created, under this name and on an in-memory database.
    QCOMPARE(QSqlDatabase::database(QStringLiteral("SQLiteConnectionMoney"), false).databaseName(), QStringLiteral(":memory:"));
    QCOMPARE(pam->getType(), QStringLiteral("Money"));
    QCOMPARE(pam->getVersion(), QStringLiteral("1.1.0.0"));
    QCOMPARE(ver->getVerInfo().value(QStringLiteral("ostrelType")), QStringLiteral("PLG.PAM.MONEY"));
    const QVariantHash o = pam->getOptionsData();
    QCOMPARE(o.size(), 5);
    QCOMPARE(o.value(QStringLiteral("items")).toStringList().first(), QStringLiteral("Záporný denný rozdiel (Absencia)"));
    QCOMPARE(o.value(QStringLiteral("itemsDefaults")).toList(), moneyItems());
    const QVariantHash inters = o.value(QStringLiteral("intersDefaults")).toHash();
    QCOMPARE(inters.size(), 14);
    // Id 2 is not offered at all, which leaves 14 of the ids 1 to 15.
    QVERIFY(!inters.contains(QStringLiteral("2")));
    QCOMPARE(inters.value(QStringLiteral("3")).toString(), QStringLiteral("0"));
    QCOMPARE(inters.value(QStringLiteral("15")).toString(), QStringLiteral("4"));
    // contains() is asked as well because value() gives an empty text for an absent key too: id 8
    // must be listed, but without a default code.
    QVERIFY(inters.contains(QStringLiteral("8")) && inters.value(QStringLiteral("8")).toString().isEmpty());
}

void TstMoney::goldenFile()
{
    const QString folder = m_dir.filePath(QStringLiteral("golden"));
    QVERIFY(QDir().mkpath(folder));
    const Answer a = run(input(folder, QStringLiteral("1,2,3,4,5")));
    const QString name = QStringLiteral("Dochadzka-202403-ID7.XML");
    QCOMPARE(a.output.value(QStringLiteral("fileName")).toString(), name);
    // Five people are asked for and three exported; the text below names only the one dropped for
    // days that are not closed.
    QCOMPARE(a.output.value(QStringLiteral("peopleCount")).toInt(), 3);
    QCOMPARE(a.output.value(QStringLiteral("doneString")).toString(),
             QStringLiteral("\nZamestnanec s ID: 104 bol vyradený z dôvodu neuzavretých dní."));
    // The rows of the absence lists: 13 absences and each person's item-0 record (code "3").
    QCOMPARE(a.result, 16);
    const QByteArray written = readAll(QDir(folder).filePath(name));
    const QByteArray golden = readAll(QDir(qEnvironmentVariable("PAM_GOLDEN")).filePath(QStringLiteral("Dochadzka-202403.XML")));
    // On a difference the written file is saved in the working directory as "….actual", since
    // m_dir is gone after the run and the golden file could not be compared with it.
    if (written != golden)
        writeFile(QDir::current().filePath(name + QStringLiteral(".actual")), written);
    QVERIFY2(written == golden, qPrintable(a.errors.right(2000)));

    const QStringList lines = pythonRead(QDir(folder).filePath(name)).split(QLatin1Char('\n'));
    // One line for the month and one for each of the three exported people.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QStringLiteral("MoneyData 03 2024"));
    QVERIFY2(lines.at(2).startsWith(QStringLiteral("A17 0@2024-03-11=8.00,0@2024-03-12=8.00,")), qPrintable(lines.at(2)));
    // No absences gives "-", while supplements of zero hours are still written as 0.00. The six
    // entries are the six non-empty names of moneyItems() in their order, the shared name twice.
    QCOMPARE(lines.at(3), QStringLiteral("N-3 - 160.00 SobotaNedeleHodin=0.00,SobotaNedeleHodin=0.00,NocHodin=0.00,"
                                         "PrescasHodin=0.00,SvatkyHodin=0.00,PohotovostHodin=0.00"));
}

void TstMoney::outcomes_data()
{
    // errorPart and donePart are looked for with contains(), so an empty one matches any text and
    // checks nothing. oldKept says whether the file that was there before the run must still hold
    // its old bytes.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("errorPart");
    QTest::addColumn<QString>("donePart");
    QTest::addColumn<bool>("oldKept");
    QTest::newRow("missing folder") << "missing" << -1 << "neexistuje" << "" << true;
    QTest::newRow("all people skipped") << "skipped" << 0 << "" << "zoznam ľudí je prázdny" << false;
    // A code with the separator in it stops the whole run with -1, and the message quotes the
    // code.
    QTest::newRow("separator inside a code") << "separator" << -1 << "'Noc;Hodin'" << "" << true;
    // The count is the absence list's rows: Ødegård's item-0 record alone.
    QTest::newRow("invalid XML name") << "xmlname" << 1 << "" << "1Noc Hodin" << false;
    // No one-character code: nothing counted, the file written all the same.
    QTest::newRow("no absence list") << "short" << 0 << "" << "neexistujú žiadne data" << false;
    // Only "3" has one character and counts. The three longer codes are named in the text in
    // sorted order, though the input has them as SO, NE, ABS.
    QTest::newRow("short codes named") << "shortnamed" << 1 << "" << "ABS, NE, SO" << false;
    QTest::newRow("name outside Windows-1250 kept") << "unicode" << 1 << "" << "" << false;
}

void TstMoney::outcomes()
{
    QFETCH(QString, kind);
    QFETCH(int, result);
    QFETCH(QString, errorPart);
    QFETCH(QString, donePart);
    QFETCH(bool, oldKept);
    // A folder per row keeps the file of one outcome from being taken for that of another, as the
    // file name is the same in all rows.
    const QString folder = m_dir.filePath(QStringLiteral("outcome-") + kind);
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("Dochadzka-202403-ID7.XML"));
    const QByteArray old("<old/>");
    // The old content stands under the very name the run would write, which shows whether the run
    // replaced it, emptied it or left it alone.
    writeFile(path, old);
    // Ødegård alone: no absences, worked hours and the six supplements.
    QVariantHash in = input(folder, QStringLiteral("3"));
    QVariantList items = moneyItems();
    if (kind == QLatin1String("missing"))
        in.insert(QStringLiteral("exportPath"), QDir(folder).filePath(QStringLiteral("nowhere")));
    else if (kind == QLatin1String("skipped"))
        in.insert(QStringLiteral("selPeople"), QStringLiteral("4,5"));
    else if (kind == QLatin1String("separator"))
        items[3] = QStringLiteral("Noc;Hodin");
    else if (kind == QLatin1String("xmlname"))
        items[3] = QStringLiteral("1Noc Hodin"), items[5] = QStringLiteral("Nadcas<100>"), items[7] = QStringLiteral("Zmena_II.");
    else if (kind == QLatin1String("short"))
        items = {QStringLiteral("ABS"), QStringLiteral("SO"), QStringLiteral("NE")}, in.insert(QStringLiteral("selPeople"), QStringLiteral("3"));
    else if (kind == QLatin1String("shortnamed"))
        items = {QStringLiteral("3"), QStringLiteral("SO"), QStringLiteral("NE"), QStringLiteral("ABS")};
    else if (kind == QLatin1String("unicode"))
        items[3] = QStringLiteral("NočnéHodinyŘ");
    // Inserted after the branches, because they change the local list and not the input.
    in.insert(QStringLiteral("items"), items);
    const Answer a = run(in);
    QCOMPARE(a.result, result);
    QVERIFY2(a.output.value(QStringLiteral("errorString")).toString().contains(errorPart), qPrintable(a.errors.right(1500)));
    QVERIFY2(a.output.value(QStringLiteral("doneString")).toString().contains(donePart),
             qPrintable(a.output.value(QStringLiteral("doneString")).toString()));
    const QByteArray now = readAll(path);
    // This row ends here, since an empty file is not XML and could not be read by pythonRead().
    if (kind == QLatin1String("skipped")) {
        // Nobody left: the old file is emptied; the text names nobody dropped.
        QCOMPARE(now, QByteArray());
        QVERIFY(!a.output.value(QStringLiteral("doneString")).toString().contains(QStringLiteral("s ID:")));
        return;
    }
    if (oldKept) {
        QCOMPARE(now, old);
        return;
    }
    const QString read = pythonRead(path);
    if (kind == QLatin1String("xmlname")) {
        // The two codes that are no names are left out; the valid one is written.
        QVERIFY2(read.contains(QStringLiteral("Zmena_II.=0.00")), qPrintable(read));
        // donePart covers the first refused name, 1Noc Hodin; the check on Nadcas<100> below shows
        // that the text lists the second one as well.
        QVERIFY(!read.contains(QStringLiteral("1Noc")) && !read.contains(QStringLiteral("Nadcas")));
        QVERIFY(a.output.value(QStringLiteral("doneString")).toString().contains(QStringLiteral("Nadcas<100>")));
    } else if (kind == QLatin1String("short")) {
        // With no usable code both lists are empty, yet the worked hours are still written.
        QVERIFY2(read.endsWith(QStringLiteral("N-3 - 160.00 -")), qPrintable(read));
    } else if (kind == QLatin1String("unicode")) {
        QVERIFY2(read.contains(QStringLiteral("NočnéHodinyŘ=0.00")), qPrintable(read));
        // The parser would accept the name in any declared encoding, so the raw bytes are compared
        // too: the name must stand in the file as UTF-8, in both the opening and the closing tag.
        QVERIFY(now.contains(QStringLiteral("<NočnéHodinyŘ>0.00</NočnéHodinyŘ>").toUtf8()));
    }
}

QTEST_MAIN(TstMoney)
#include "tst_money.moc"
