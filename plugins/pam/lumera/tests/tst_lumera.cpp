// Lumera: the fixture month through the plug-in runner against a golden file (the workbook cell
// by cell, read by python3-openpyxl), the items and records on small staging tables, and the
// options widget.
#include "keptprints.h"
#include "lumera.h"
#include "lumeraoptwidget.h"
#include "schemasetup.h"
#include "stagedtest.h"
#include "testdatabase.h"
#include "verinfointerface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QSqlQuery>

using namespace StagedTest;

// The fixture database and month are loaded once by initTestCase() and shared by the two tests
// that run the whole plug-in, goldenFile() and failedSave(). These write to separate folders under
// m_dir, "golden" and "blocked", so neither meets the other's workbook. items() needs none of this
// state: it fills the staging tables of a Lumera object of its own.
class TstLumera : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void identity();
    void goldenFile();
    void failedSave();
    void payrollIds_data();
    void payrollIds();
    void items_data();
    void items();
    void optionsWidget();

private:
    QSqlDatabase m_db;
    PamFixture::Month m_month;
    QTemporaryDir m_dir;
};

// A failure here makes Qt Test skip all the test functions, so they may rely on m_db and m_month
// being filled.
void TstLumera::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("lumera"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
    // Payroll ids of this target: personal number and legal relationship.
    QSqlQuery q(m_db);
    // One id with a relation and one without, so that the run meets both cases: "1017.2" splits
    // into "1017" and "2", while "0103" has no dot and takes relation "1". The ids are text, which
    // keeps the leading zero.
    QVERIFY(q.exec(QStringLiteral("UPDATE people SET pamId='1017.2' WHERE uid=1")));
    QVERIFY(q.exec(QStringLiteral("UPDATE people SET pamId='0103' WHERE uid=3")));
}

// Loads the built plug-in as the host would, through its metadata and interfaces, so a wrong IID,
// a missing Q_INTERFACES entry or a changed default shows up without running an export.
void TstLumera::identity()
{
    QPluginLoader loader(pluginPath(QStringLiteral("Lumera")));
    QObject *root = loader.instance();
    QVERIFY2(root, qPrintable(loader.errorString()));
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral("com.zelvano.tarvo.PamExportInterface.Lumera"));
    auto *pam = qobject_cast<PamExportInterface *>(root);
    auto *ver = qobject_cast<VerInfoInterface *>(root);
    QVERIFY(pam && ver);
    QCOMPARE(pam->getType(), QStringLiteral("Lumera"));
    QCOMPARE(pam->getVersion(), QStringLiteral("1.2.0.0"));
    QCOMPARE(ver->getVerInfo().value(QStringLiteral("ostrelType")), QStringLiteral("PLG.PAM.LUMERA"));
    const QVariantHash o = pam->getOptionsData();
    const QStringList names = o.value(QStringLiteral("items")).toStringList();
    // Item names and default codes are matched by position. Index 7 is the holiday compensation
    // and its default code is "210"; inserting an item in the middle would shift the codes of
    // those behind it.
    QCOMPARE(names.size(), 12);
    QCOMPARE(names.at(7), QStringLiteral("Náhrada za sviatok"));
    QCOMPARE(o.value(QStringLiteral("itemsDefaults")).toStringList(),
             (QStringList{"", "", "", "", "230", "231", "411", "210", "", "", "5259", ""}));
    const QVariantHash inters = o.value(QStringLiteral("intersDefaults")).toHash();
    QCOMPARE(inters.size(), 14);
    QCOMPARE(inters.value(QStringLiteral("1")).toString(), QStringLiteral("100"));
    QCOMPARE(inters.value(QStringLiteral("10")).toString(), QStringLiteral("105"));
    QVERIFY(inters.value(QStringLiteral("15")).toString().isEmpty());
}

void TstLumera::goldenFile()
{
    const QString folder = m_dir.filePath(QStringLiteral("golden"));
    QVERIFY(QDir().mkpath(folder));
    QVariantHash in = PamFixture::exportInput(m_month, folder, QStringLiteral("1,2,3,4,5"));
    // All twelve items get a code, including those whose default is empty, so that no item drops
    // out of the golden file for lack of one.
    in.insert(QStringLiteral("items"), QVariantList{"ABS", "SO", "NE", "NOC", "230", "231", "411", "210", "ZM2", "POH", "5259", "5260"});
    const Answer a = run(QStringLiteral("Lumera"), in, m_db.databaseName(), m_dir.path());
    // Follows the plug-in's pattern "%1_%2_Lumera-%3_PAM.xlsx" with the month padded to two
    // digits.
    const QString name = QStringLiteral("03_2024_Lumera-7_PAM.xlsx");
    QCOMPARE(a.output.value(QStringLiteral("fileName")).toString(), name);
    QCOMPARE(a.output.value(QStringLiteral("peopleCount")).toInt(), 3);
    QVERIFY2(a.output.value(QStringLiteral("doneString")).toString().endsWith(QStringLiteral("(ID: 104)")),
             qPrintable(a.output.value(QStringLiteral("doneString")).toString() + a.errors.right(3000)));
    TestPrints::keep(QDir(folder).filePath(name));
    const QString cells = workbookRead(QDir(folder).filePath(name));
    const QString golden = QString::fromUtf8(readAll(QDir(qEnvironmentVariable("PAM_GOLDEN")).filePath(QStringLiteral("lumera-202403.cells")))).trimmed();
    // The actual cells are written before the comparison because a failing QCOMPARE leaves the
    // function at once. The file can then be compared with the golden one, or replace it after an
    // intended change of the format.
    if (cells != golden)
        writeFile(QDir::current().filePath(QStringLiteral("lumera-202403.cells.actual")), cells.toUtf8());
    QCOMPARE(cells, golden);
    // The result counts fewer rows than the dump has lines. The cells equal a trimmed text here,
    // so a dump of 12 lines holds 11 line breaks and stands for a result of 10.
    QCOMPARE(cells.count(QLatin1Char('\n')) - 1, a.result);
    // Every cell in the book's default format: no widths, alignment or fitting to a page of its own.
    const QString layout = python(QStringLiteral("import sys, openpyxl\n"
                                                 "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                                 "widths = [k for k, d in ws.column_dimensions.items() if d.customWidth]\n"
                                                 "aligned = [c.coordinate for r in ws.iter_rows() for c in r if c.alignment.horizontal]\n"
                                                 "fit = ws.sheet_properties.pageSetUpPr and ws.sheet_properties.pageSetUpPr.fitToPage\n"
                                                 "print(widths, aligned, bool(fit))\n"),
                                  {QDir(folder).filePath(name)});
    // Two empty Python lists and False: no column with a width of its own, no cell with a
    // horizontal alignment, no fitting to a page.
    QCOMPARE(layout, QStringLiteral("[] [] False"));
}

// A workbook that cannot be saved answers -1 and still names its file and people.
void TstLumera::failedSave()
{
    const QString folder = m_dir.filePath(QStringLiteral("blocked"));
    const QString name = QStringLiteral("03_2024_Lumera-7_PAM.xlsx");
    // A directory that already bears the workbook's name blocks the save, which works whatever
    // rights the test user has, unlike a read-only folder.
    QVERIFY(QDir().mkpath(QDir(folder).filePath(name)));
    QVariantHash in = PamFixture::exportInput(m_month, folder, QStringLiteral("1,2,3,4,5"));
    in.insert(QStringLiteral("items"), QVariantList{"ABS"});
    const Answer a = run(QStringLiteral("Lumera"), in, m_db.databaseName(), m_dir.path());
    QCOMPARE(a.result, -1);
    QVERIFY2(a.output.value(QStringLiteral("errorString")).toString().contains(name), qPrintable(a.errors.right(3000)));
    QCOMPARE(a.output.value(QStringLiteral("fileName")).toString(), name);
    QCOMPARE(a.output.value(QStringLiteral("peopleCount")).toInt(), 3);
    // The failed run must also leave what stood in its way as it was.
    QVERIFY(QFileInfo(QDir(folder).filePath(name)).isDir());
}

// The default relation "1" stands for a missing dot, not for an empty part: "1234" gives "1", but
// "1234." gives an empty relation. Parts after the second are dropped.
void TstLumera::payrollIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("relation");
    QTest::newRow("no relation") << "1234" << "1234" << "1";
    QTest::newRow("with relation") << "1234.2" << "1234" << "2";
    QTest::newRow("trailing dot") << "1234." << "1234" << "";
    QTest::newRow("more parts") << "1234.2.9" << "1234" << "2";
    QTest::newRow("empty") << "" << "" << "1";
}

void TstLumera::payrollIds()
{
    QFETCH(QString, id);
    QFETCH(QString, number);
    QFETCH(QString, relation);
    const auto [n, r] = Lumera::splitPayrollId(id);
    QCOMPARE(n, number);
    QCOMPARE(r, relation);
}

void TstLumera::items_data()
{
    // Day records "dom,dow,hid,work,diff,readBegin,readEnd,lock,expFund,saldo_c", the lowest lock
    // level, the group's holiday flags "irrTime,hwFund,rFund,holiday", and the month's values
    // "item=value" of the items that are not 0 (with the work row's hours as "work").
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<int>("closType");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("values");
    // The first standby runs over midnight, from 22:00 (79200) to 6:00 (21600), and gives 8 h. The
    // second, from 8:00 to 9:59, gives 7140 s or 1.98 h. The sum of 9.98 h must come out as 9, so
    // the hours are cut and not rounded.
    QTest::newRow("standby of every day, in whole hours")
        << QStringList{"4,1,0,0,0,79200,21600,0,0,0", "9,6,0,0,0,28800,35940,0,0,0"} << 0 << "0,0,0,0" << false << "9=9";
    // The daily differences are summed before the sign is looked at: -7200 + 1800 = -5400 s, or
    // 1.5 h of absence. Counting only the negative day would give 2.
    QTest::newRow("absence as the negative balance of the month")
        << QStringList{"4,1,0,28800,-7200,0,0,0,0,0", "5,2,0,28800,1800,0,0,0,0,0"} << 0 << "0,0,0,0" << false
        << "0=1.5 work=16";
    // Both days are Saturdays. The one with lock 1 is below level 2 and its 8 h vanish from the
    // Saturday item and from the work row alike; the one with lock 2 stays with 4 h, so the level
    // itself is included.
    QTest::newRow("days below the closure level are left out")
        << QStringList{"2,6,0,28800,0,0,0,1,0,0", "9,6,0,14400,0,0,0,2,0,0"} << 2 << "0,0,0,0" << false << "1=4 work=4";
    // With the group's holiday flag at 0, both funds count: 28800 + 21600 = 50400 s, or 14 h.
    QTest::newRow("holiday compensation of every holiday")
        << QStringList{"1,5,1,0,0,0,0,0,28800,0", "29,5,2,0,0,0,0,0,21600,0"} << 0 << "0,0,0,0" << false << "7=14";
    // With the flag at 1, the second holiday falls away because its dow is 6, a Saturday, which
    // leaves 28800 s, or 8 h.
    QTest::newRow("holiday compensation on weekdays only")
        << QStringList{"1,5,1,0,0,0,0,0,28800,0", "30,6,2,0,0,0,0,0,21600,0"} << 0 << "0,0,0,1" << false << "7=8";
    // 576000 s are 160 h, and the 36000 s in saldo_c take 10 h off. The figure for one day is
    // unreal on purpose of the sum only: it stands for a month's hours.
    QTest::newRow("cancelled overtime off the worked time")
        << QStringList{"4,1,0,576000,0,0,0,0,0,36000"} << 0 << "0,0,0,0" << true << "work=150";
}

// Calls the item and work calculations directly, without a runner or a source database. The
// staging must be opened before its tables are created, and the tables must exist before the rows
// below go in.
void TstLumera::items()
{
    QFETCH(QStringList, days);
    QFETCH(int, closType);
    QFETCH(QString, group);
    QFETCH(bool, cancelled);
    QFETCH(QString, values);
    Lumera l;
    QVERIFY(l.openStaging());
    l.createSQLiteTables(QSqlQuery(l.ldb), false);
    // The staged days carry only a day of the month, so the month has to be set by hand here; 1
    // March 2024 fits the dow values of the data rows.
    l.exportDate = QDate(2024, 3, 1);
    l.closType = quint8(closType);
    l.cancelledOvertime = cancelled;
    l.inters = {{"1", "100"}};
    QSqlQuery q(l.ldb);
    QVERIFY(q.exec(QStringLiteral("INSERT INTO lpeople (uid, pid, irrTime, hwFund, rFund, holiday) VALUES (1, 7, %1)").arg(group)));
    for (const QString &d : days)
        QVERIFY(q.exec(QStringLiteral("INSERT INTO latten (uid, ok, dom, dow, hid, work, diff, readBegin, readEnd, lock, "
                                      "expFund, saldo_c) VALUES (1, 1, %1)")
                           .arg(d)));
    // No shift past midnight: each day's hours on its calendar day are its work.
    QVERIFY(q.exec(QStringLiteral("UPDATE latten SET premium = work")));
    // Items with the value 0 are left out, so a data row also proves that the items it does not
    // name stay at 0.
    QStringList got;
    for (int item = 0; item <= 11; ++item)
        if (const double v = l.getItemSummary(QSqlQuery(l.stagingDatabase()), item, 1); v != 0)
            got << QStringLiteral("%1=%2").arg(item).arg(v);
    // Fills the export table that the next query reads. Where the expected text has no "work=",
    // the query must find no row at all, as a row with 0 h would add "work=0".
    l.exportWorkSummary({}, 1);
    QVERIFY(q.exec(QStringLiteral("SELECT item5 FROM export")));
    if (q.next())
        got << QStringLiteral("work=%1").arg(q.value(0).toDouble());
    QCOMPARE(got.join(QLatin1Char(' ')), values);
}

void TstLumera::optionsWidget()
{
    LumeraOptWidget w;
    auto *combo = w.findChild<QComboBox *>(QStringLiteral("comboClosureType"));
    auto *box = w.findChild<QCheckBox *>(QStringLiteral("cbCancelledOvertime"));
    QVERIFY(combo && box);
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->itemText(3), QStringLiteral("zamknutá"));
    // Empty options show the first level and an unticked box, and showing them must not write
    // these defaults into the options.
    w.setOptions({});
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(!box->isChecked() && w.getOptions().isEmpty());
    w.setOptions({{"closType", 2}, {"cancelledOvertime", true}});
    QCOMPARE(combo->currentIndex(), 2);
    QVERIFY(box->isChecked());
    // The user's pick writes the level, also the one already shown.
    QVERIFY(QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 2)));
    QCOMPARE(w.getOptions().value("closType").toInt(), 2);
    // The box was ticked by setOptions(), so the click clears it and the stored value turns to
    // false.
    box->click();
    QCOMPARE(w.getOptions(), (QVariantHash{{"closType", 2}, {"cancelledOvertime", false}}));

    // The plug-in brings the level icons itself: its form shows them outside the desktop program
    // (the program's own pictures, linked into this test, are taken away first).
    Q_CLEANUP_RESOURCE(tarvo_images);
    PamExportInterface *pam = load(QStringLiteral("Lumera"));
    QVERIFY(pam);
    // The widget is created without a parent, so the test owns it and has to delete it.
    std::unique_ptr<PamOptionsWidget> own(pam->getOptionsWidget());
    auto *levels = own->findChild<QComboBox *>(QStringLiteral("comboClosureType"));
    QVERIFY(levels);
    QVERIFY(levels->itemIcon(0).isNull());
    // The pixmap is asked for because a QIcon built from a path that does not exist is not itself
    // null; only its picture is. The first entry is left out, as it has no icon.
    for (int i = 1; i < 4; ++i)
        QVERIFY2(!levels->itemIcon(i).pixmap(24).isNull(), qPrintable(levels->itemText(i)));
    // Puts the program's pictures back for whatever runs later in this process.
    Q_INIT_RESOURCE(tarvo_images);
}

QTEST_MAIN(TstLumera)
#include "tst_lumera.moc"
