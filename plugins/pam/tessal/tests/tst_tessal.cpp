// Tessal: the fixture month through the plug-in runner against a golden file read back by
// python3's csv module, the records on small staging tables, and the options widget.
#include "schemasetup.h"
#include "stagedtest.h"
#include "tessal.h"
#include "tessaloptwidget.h"
#include "testdatabase.h"
#include "verinfointerface.h"

#include <QLabel>
#include <QSpinBox>
#include <QSqlQuery>

using namespace StagedTest;

// Qt Test runs initTestCase() first and then the slots in the order declared. Only goldenFile()
// uses the database and the fixture month kept in the members; spans() fills its own staging
// tables.
class TstTessal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void identity();
    void goldenFile();
    void spans_data();
    void spans();
    void optionsWidget();
    void germanTexts();

private:
    QSqlDatabase m_db;
    PamFixture::Month m_month;
    QTemporaryDir m_dir;
};

// Creates the schema and loads the fixture month. A failure here makes Qt Test skip the remaining
// tests.
void TstTessal::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("tessal"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    // A copy of QSqlDatabase refers to the same connection; goldenFile() needs its database name.
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
}

// Loads the built plug-in as a library, so the metadata, both interfaces and the option defaults
// are checked as a host program would see them.
void TstTessal::identity()
{
    QPluginLoader loader(pluginPath(QStringLiteral("Tessal")));
    QObject *root = loader.instance();
    QVERIFY2(root, qPrintable(loader.errorString()));
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral("com.zelvano.tarvo.PamExportInterface.Tessal"));
    auto *pam = qobject_cast<PamExportInterface *>(root);
    auto *ver = qobject_cast<VerInfoInterface *>(root);
    QVERIFY(pam && ver);
    QCOMPARE(pam->getType(), QStringLiteral("Tessal"));
    QCOMPARE(pam->getVersion(), QStringLiteral("1.1.0.0"));
    QCOMPARE(ver->getVerInfo().value(QStringLiteral("ostrelType")), QStringLiteral("PLG.PAM.TESSAL"));
    const QVariantHash o = pam->getOptionsData();
    QCOMPARE(o.value(QStringLiteral("items")).toStringList().size(), 11);
    QCOMPARE(o.value(QStringLiteral("items")).toStringList().first(), QStringLiteral("Záporné saldo (Absencia)"));
    QCOMPARE(o.value(QStringLiteral("itemsDefaults")).toStringList(),
             (QStringList{"15", "", "", "18", "2", "5", "7", "19", "", "", ""}));
    const QVariantHash inters = o.value(QStringLiteral("intersDefaults")).toHash();
    // Ids 1 and 3 to 15, which makes 14; id 2 is not offered.
    QCOMPARE(inters.size(), 14);
    QVERIFY(!inters.contains(QStringLiteral("2")));
    QCOMPARE(inters.value(QStringLiteral("8")).toString(), QStringLiteral("96"));
    QVERIFY(inters.value(QStringLiteral("9")).toString().isEmpty());
    QVERIFY(o.value(QStringLiteral("CI_TEST_COMPATIBLE")).toBool() && !o.contains(QStringLiteral("withItems")));
    std::unique_ptr<PamOptionsWidget> w(pam->getOptionsWidget());
    // The plug-in can carry its own copy of the widget's meta-object, and qobject_cast then fails
    // although the class is the same. inherits() compares by name.
    QVERIFY(qobject_cast<TessalOptWidget *>(w.get()) || w->inherits("TessalOptWidget"));
}

// Runs the whole export on the fixture month and compares the file with the stored one, then has
// it parsed again by an independent reader.
void TstTessal::goldenFile()
{
    const QString folder = m_dir.filePath(QStringLiteral("golden"));
    QVERIFY(QDir().mkpath(folder));
    QVariantHash in = PamFixture::exportInput(m_month, folder, QStringLiteral("1,2,3,4,5"));
    // All eleven items get a code here, also those whose default is empty, since an item without a
    // code would be missing from the file.
    in.insert(QStringLiteral("items"), QVariantList{"15", "SO", "NE", "18", "2", "5", "7", "19", "POH", "STL", "STP"});
    const Answer a = run(QStringLiteral("Tessal"), in, m_db.databaseName(), m_dir.path());
    const QString name = QStringLiteral("ds032024_ID-7.txt");
    QCOMPARE(a.output.value(QStringLiteral("fileName")).toString(), name);
    QCOMPARE(a.output.value(QStringLiteral("peopleCount")).toInt(), 3);
    QCOMPARE(a.output.value(QStringLiteral("doneString")).toString(),
             QStringLiteral("\nZamestnanec s ID: 104 bol vyradený z dôvodu neuzavretých dní."));
    const QString path = QDir(folder).filePath(name);
    QVERIFY2(sameAsGolden(path, QStringLiteral("ds032024_ID-7.txt")), qPrintable(a.errors.right(3000)));
    const QStringList rows = csvRead(path, QStringLiteral("|")).split(QLatin1Char('\n'));
    // The number the export returned must agree with what the reader reports in its first line.
    QCOMPARE(rows.first(), QStringLiteral("OK %1").arg(a.result));
}

void TstTessal::spans_data()
{
    // Rows "month,dom,iid,duration,fund,kod" of the months around (latten_data_around) and of the
    // export month (latten_data, its month implied); the sickness-benefit rows written, as
    // "item3|item4|item5|item6|item7".
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QStringList>("around");
    QTest::addColumn<QStringList>("period");
    QTest::addColumn<QStringList>("rows");
    // The December span ends on day 31, the last of its month, so the January span has an empty
    // start. Three days of 28800 out of 28800 seconds give 3.00.
    QTest::newRow("sick leave continued across the year end")
        << QDate(2025, 1, 1) << QStringList{"12,30,15,28800,28800,PN", "12,31,15,28800,28800,PN"}
        << QStringList{"1,15,28800,28800,PN", "2,15,28800,28800,PN", "3,15,28800,28800,PN"}
        << QStringList{"PN|3.00||03012025|"};
    // February 2024 has 29 days. A span that ends on the 28th does not reach the month end, so the
    // start date stays.
    QTest::newRow("a gap before the month end keeps the first day")
        << QDate(2024, 3, 1) << QStringList{"2,27,15,28800,28800,PN", "2,28,15,28800,28800,PN"}
        << QStringList{"1,15,28800,28800,PN", "2,15,28800,28800,PN"} << QStringList{"PN|2.00|01032024|02032024|"};
    // 14400 of 28800 seconds make 0.50 of a day. The part day on the 10th (7200 seconds, 0.25) is
    // a span of its own and splits three consecutive days into three rows.
    QTest::newRow("injury, quarantine, a part day and a split span")
        << QDate(2024, 3, 1) << QStringList{}
        << QStringList{"5,20,28800,28800,KAR", "7,21,14400,28800,UR", "9,14,28800,28800,OCR", "10,14,7200,28800,OCR",
                       "11,14,28800,28800,OCR"}
        << QStringList{"KAR|1.00|05032024|05032024|k", "UR|0.50|07032024|07032024|u", "OCR|1.00|09032024|09032024|",
                       "OCR|0.25|10032024|10032024|", "OCR|1.00|11032024|11032024|"};
    // 30 February, 31 April, day 0 and 32 March do not exist. Only 1 March is left, and the false
    // February day must not count as the end of that month.
    QTest::newRow("days outside the scanned months are skipped")
        << QDate(2024, 3, 1) << QStringList{"2,30,15,28800,28800,PN", "4,31,15,28800,28800,PN", "4,0,15,28800,28800,PN"}
        << QStringList{"32,15,28800,28800,PN", "1,15,28800,28800,PN"} << QStringList{"PN|1.00|01032024|01032024|"};
}

// Fills by hand the fields that a run would take from its input, then checks the rows
// exportPNOCRspans() leaves in the export table.
void TstTessal::spans()
{
    QFETCH(QDate, month);
    QFETCH(QStringList, around);
    QFETCH(QStringList, period);
    QFETCH(QStringList, rows);
    Tessal t;
    // Opens t.ldb, which the table creation and every query below work on.
    QVERIFY(t.openStaging());
    t.createSQLiteTables(QSqlQuery(t.ldb), false);
    t.beginDate = month;
    t.monthNumber = month.month();
    t.yearText = QString::number(month.year());
    t.monthText = month.toString(QStringLiteral("MM"));
    t.selectedUids = {1};
    t.personalNumber = QStringLiteral("42");
    // Codes by interruption id. iidMD keeps its 0, while 14 and 15 are recognised through the
    // initial values of iidOCR and iidPN.
    t.inters = {{"14", "OCR"}, {"15", "PN"}, {"20", "KAR"}, {"21", "UR"}};
    t.iidKar = 20;
    t.iidUr = 21;
    QSqlQuery q(t.ldb);
    for (const QString &r : around) {
        const QStringList v = r.split(QLatin1Char(','));
        q.prepare(QStringLiteral("INSERT INTO latten_data_around (uid, month, dom, iid, duration, fund, kod) VALUES (1,?,?,?,?,?,?)"));
        for (const QString &x : v)
            q.addBindValue(x);
        QVERIFY(q.exec());
    }
    for (const QString &r : period) {
        const QStringList v = r.split(QLatin1Char(','));
        q.prepare(QStringLiteral("INSERT INTO latten_data (uid, month, dom, iid, duration, fund, kod) VALUES (1,?,?,?,?,?,?)"));
        // Bound ahead of the row's own values, because month is the first placeholder and the
        // period rows do not contain it.
        q.addBindValue(month.month());
        for (const QString &x : v)
            q.addBindValue(x);
        QVERIFY(q.exec());
    }
    // Both passes must come before exportPNOCRspans(), which reads the spans of the month and
    // looks for their beginnings in those around it.
    t.spansCalc(QSqlQuery(t.ldb), false);
    t.spansCalc(QSqlQuery(t.ldb), true);
    t.exportPNOCRspans({}, 1);
    QStringList got;
    QVERIFY(q.exec(QStringLiteral("SELECT item3, item4, item5, item6, item7, item0, item1, pid FROM export ORDER BY id")));
    while (q.next()) {
        QCOMPARE(q.value(5).toString(), t.yearText);
        QCOMPARE(q.value(6).toString(), t.monthText);
        got << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                           q.value(4).toString()}
                   .join(QLatin1Char('|'));
    }
    QCOMPARE(got, rows);
}

void TstTessal::optionsWidget()
{
    TessalOptWidget w;
    auto *md = w.findChild<QSpinBox *>(QStringLiteral("spinMD"));
    auto *pu = w.findChild<QSpinBox *>(QStringLiteral("spinPU"));
    QVERIFY(md && pu);
    // The boxes already stand at 0, so setting 0 emits no signal and no key is written into the
    // options.
    w.setOptions({});
    QVERIFY(w.getOptions().isEmpty());
    // Out of the spin box's range: shown as 99 and written back as shown; in range: kept.
    w.setOptions({{"iidMD", 150}, {"iidUr", 21}, {"extra", "x"}});
    // 150 is limited to 99, and the change signal writes 99 over the 150 in the options. The
    // unknown key "extra" is kept, and iidKar, missing and so 0, is not added.
    QCOMPARE(md->value(), 99);
    QCOMPARE(w.getOptions(), (QVariantHash{{"iidMD", 99}, {"iidUr", 21}, {"extra", "x"}}));
    // A step made in the box has to reach the options through the slot, from 21 to 22.
    pu->stepUp();
    QCOMPARE(w.getOptions().value("iidUr").toInt(), 22);
    w.findChild<QSpinBox *>(QStringLiteral("spinKar"))->setValue(7);
    QCOMPARE(w.getOptions().value("iidKar").toInt(), 7);
}

// Switches the default locale and asks the same object again, which shows that the language is
// decided at each call and not when the plug-in is created.
void TstTessal::germanTexts()
{
    // The program's language decides; Slovak needs no translator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Tessal t;
    QCOMPARE(t.getOptionsData().value(QStringLiteral("items")).toStringList().value(3), QStringLiteral("Nacht - Stunden"));
    std::unique_ptr<PamOptionsWidget> w(t.getOptionsWidget());
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Mutterschaftsurlaub:  "));
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    QCOMPARE(t.getOptionsData().value(QStringLiteral("items")).toStringList().value(3), QStringLiteral("Nočné - hodiny"));
}

QTEST_MAIN(TstTessal)
#include "tst_tessal.moc"
