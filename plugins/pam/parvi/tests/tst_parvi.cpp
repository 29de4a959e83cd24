// Parvi: the fixture month through the plug-in runner against golden files (the data file byte
// for byte, the voucher workbook cell by cell in both kinds), read back by python3, the records
// on small staging tables, and the options widget.
#include "parvi.h"
#include "parvioptwidget.h"
#include "schemasetup.h"
#include "stagedtest.h"
#include "testdatabase.h"
#include "verinfointerface.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QSqlQuery>

using namespace StagedTest;

// goldenFile() runs the built plug-in in the runner process, and identity() loads it here. The
// remaining tests use the classes directly, without the database of initTestCase(), so they can
// set members such as the items and the month themselves.
class TstParvi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void identity();
    void goldenFile_data();
    void goldenFile();
    void fixedWidth_data();
    void fixedWidth();
    void overtimeDays_data();
    void overtimeDays();
    void failedItemQuery();
    void optionsWidget();

private:
    QSqlDatabase m_db;
    PamFixture::Month m_month;
    QTemporaryDir m_dir;
};

void TstParvi::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("parvi"));
    QString err;
    // The tables have to exist before the fixture month is loaded into them.
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
}

void TstParvi::identity()
{
    QPluginLoader loader(pluginPath(QStringLiteral("Parvi")));
    QObject *root = loader.instance();
    QVERIFY2(root, qPrintable(loader.errorString()));
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral("com.zelvano.tarvo.PamExportInterface.Parvi"));
    auto *pam = qobject_cast<PamExportInterface *>(root);
    auto *ver = qobject_cast<VerInfoInterface *>(root);
    QVERIFY(pam && ver);
    QCOMPARE(pam->getType(), QStringLiteral("Parvi"));
    QCOMPARE(pam->getVersion(), QStringLiteral("1.4.1.0"));
    QCOMPARE(ver->getVerInfo().value(QStringLiteral("ostrelType")), QStringLiteral("PLG.PAM.PARVI"));
    const QVariantHash o = pam->getOptionsData();
    QCOMPARE(o.value(QStringLiteral("items")).toStringList().size(), 9);
    QCOMPARE(o.value(QStringLiteral("items")).toStringList().last(), QStringLiteral("Pracovná pohotovosť aktívna"));
    // Codes are compared by position, as the position is the item number that getItemDaily() goes
    // by.
    QCOMPARE(o.value(QStringLiteral("itemsDefaults")).toStringList(),
             (QStringList{"A30", "165", "168", "180", "140", "145", "160", "170", "142"}));
    const QVariantHash inters = o.value(QStringLiteral("intersDefaults")).toHash();
    QCOMPARE(inters.size(), 14);
    QCOMPARE(inters.value(QStringLiteral("15")).toString(), QStringLiteral("N2"));
    QCOMPARE(inters.value(QStringLiteral("6")).toString(), QStringLiteral("A20"));
    // Id 4 is offered, as the count of 14 above includes it, but has no default code.
    QVERIFY(inters.value(QStringLiteral("4")).toString().isEmpty());
}

void TstParvi::goldenFile_data()
{
    QTest::addColumn<bool>("xlsx");
    QTest::newRow("voucher workbook as XLSX") << true;
    QTest::newRow("voucher workbook as XLS") << false;
}

void TstParvi::goldenFile()
{
    QFETCH(bool, xlsx);
    QSqlQuery q(m_db);
    // The plug-in asks for this setting by name and gets it as text, "1" or "0". Both data rows
    // use the same database, so REPLACE overwrites what the row before has set.
    QVERIFY(q.exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('exportUseXLSX', '%1')").arg(xlsx ? 1 : 0)));
    // A folder for each kind, so that a file left by the first row cannot stand in for one the
    // second failed to write.
    const QString folder = m_dir.filePath(xlsx ? QStringLiteral("golden-xlsx") : QStringLiteral("golden-xls"));
    QVERIFY(QDir().mkpath(folder));
    QVariantHash in = PamFixture::exportInput(m_month, folder, QStringLiteral("1,2,3,4,5"));
    in.insert(QStringLiteral("items"), QVariantList{"A30", "165", "168", "180", "140", "145", "160", "170", "142"});
    // isNegDiffChecked is left out and so counts as off; item 4 then takes positive differences
    // only.
    in.insert(QStringLiteral("optWidget"), QVariantHash{{QStringLiteral("isVouchChecked"), true}});
    const Answer a = run(QStringLiteral("Parvi"), in, m_db.databaseName(), m_dir.path());
    const QString name = QStringLiteral("03_2024_ID-7.dat");
    QCOMPARE(a.output.value(QStringLiteral("fileName")).toString(), name);
    QCOMPARE(a.output.value(QStringLiteral("peopleCount")).toInt(), 3);
    // The voucher workbook's success replaces the data file's text.
    QCOMPARE(a.output.value(QStringLiteral("doneString")).toString(), QStringLiteral("Export stravných lístkov do XLS prebehol úspešne. \n "));
    const QString path = QDir(folder).filePath(name);
    QVERIFY2(sameAsGolden(path, name), qPrintable(a.errors.right(3000)));
    // With a tab as separator each line comes back whole, blanks included, which the length check
    // below needs. The first line reports the number of rows and has to agree with the run's
    // result.
    const QStringList rows = csvRead(path, QStringLiteral("\t")).split(QLatin1Char('\n'));
    QCOMPARE(rows.first(), QStringLiteral("OK %1").arg(a.result));
    // 74 is the full width of the seven padded fields: 20 + 4 + 5 × 10.
    for (const QString &r : rows.mid(1))
        QVERIFY2(r.size() == 74, qPrintable(r));

    const QString book = QDir(folder).filePath(xlsx ? QStringLiteral("stravne.xlsx") : QStringLiteral("stravne.xls"));
    // The cells are compared as text, not the file's bytes, so that one golden file serves both
    // XLSX and XLS.
    const QString cells = workbookRead(book);
    const QString golden = QString::fromUtf8(readAll(QDir(qEnvironmentVariable("PAM_GOLDEN")).filePath(QStringLiteral("stravne.cells")))).trimmed();
    // Kept in the working directory, since the workbook itself disappears with m_dir.
    if (cells != golden)
        writeFile(QDir::current().filePath(QStringLiteral("stravne.cells.actual")), cells.toUtf8());
    QCOMPARE(cells, golden);
}

void TstParvi::fixedWidth_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("line");
    // Already ten characters wide, as store() puts it into the row, so the padding leaves it
    // unchanged.
    const QString zero = QStringLiteral("      0.00");
    QTest::newRow("usual row, 74 characters")
        << QStringList{"12345", "ABC", "01.03.2024", "01.03.2024", zero, "7.50", zero, "", "", ""}
        << QStringLiteral("12345               ABC 01.03.202401.03.2024      0.00      7.50      0.00");
    // The empty day still takes up its ten columns, so the last day stays in its place.
    QTest::newRow("span continued: ten blanks for the first day")
        << QStringList{"102", "N2", "", "08.03.2024", "8.00", "64.00", zero, "", "", ""}
        << QStringLiteral("102                 N2            08.03.2024      8.00     64.00      0.00");
    // The id has 23 characters and the code 5, which makes 28 where 24 are planned: the line grows
    // to 78 characters. The value 1234567.50 fills its ten columns exactly, with no blank before
    // it.
    QTest::newRow("long id and code written whole, the rest shifted")
        << QStringList{"ABCDEFGHIJKLMNOPQRSTUVW", "CODE5", "01.03.2024", "01.03.2024", zero, "1234567.50", zero, "", "", ""}
        << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWCODE501.03.202401.03.2024      0.001234567.50      0.00");
}

void TstParvi::fixedWidth()
{
    QFETCH(QStringList, items);
    QFETCH(QString, line);
    QCOMPARE(Parvi::fixedLine(items), line);
}

void TstParvi::overtimeDays_data()
{
    // Day records "dom,diff,ok"; the option for negative differences; item 4 and 5 rows "code|day|value".
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QStringList>("rows");
    // In hours these are -0.5 on the 4th, 1 on the 5th and 2 on the 6th. The 6th has ok = 0 and
    // must not appear in either row.
    const QStringList days{"4,-1800,1", "5,3600,1", "6,7200,0"};
    QTest::newRow("positive differences of approved days") << days << false << QStringList{"140|05.03.2024|1.00", "145|05.03.2024|1.00"};
    // Only item 4 (140) takes the negative day; item 5 (145) keeps to positive ones.
    QTest::newRow("negative differences as well")
        << days << true << QStringList{"140|04.03.2024|-0.50", "140|05.03.2024|1.00", "145|05.03.2024|1.00"};
}

void TstParvi::overtimeDays()
{
    QFETCH(QStringList, days);
    QFETCH(bool, negative);
    QFETCH(QStringList, rows);
    Parvi p;
    // Opens the staging database that `p.ldb` refers to, so it has to come before the tables are
    // created and `q` is made.
    QVERIFY(p.openStaging());
    p.createSQLiteTables(QSqlQuery(p.ldb), false);
    // Supplies the month and year for the day numbers: day 5 becomes 05.03.2024.
    p.beginDate = QDate(2024, 3, 1);
    p.personalNumber = QStringLiteral("42");
    // Positions 0 to 3 are empty and 6 to 8 missing, so of the nine items only 4 and 5 can store
    // rows.
    p.items = {"", "", "", "", "140", "145"};
    p.isNegDiffChecked = negative;
    QSqlQuery q(p.ldb);
    // Each entry is spliced in as the last three values, dom, diff and ok, for person 1.
    for (const QString &d : days)
        QVERIFY(q.exec(QStringLiteral("INSERT INTO latten (uid, dom, diff, ok) VALUES (1, %1)").arg(d)));
    p.exportBonusItems({}, 1);
    QStringList got;
    // The order by id is the order of insertion: all days of item 4, then those of item 5.
    QVERIFY(q.exec(QStringLiteral("SELECT item1, item2, item5, item3, item4, item6 FROM export ORDER BY id")));
    while (q.next()) {
        // item3 is the last day and must equal the first, item2, as a row covers a single day.
        // item4 is the zero, padded to ten characters.
        QCOMPARE(q.value(3).toString(), q.value(1).toString());
        QCOMPARE(q.value(4).toString().size(), 10);
        got << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()}.join(QLatin1Char('|'));
    }
    QCOMPARE(got, rows);
}

// An item query that fails is logged under the reader's name and gives no days.
void TstParvi::failedItemQuery()
{
    Parvi p;
    QVERIFY(p.openStaging()); // no staging tables
    // Has to be announced before the call that logs it. The test also fails when no such message
    // comes, so this checks the log text itself.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Parvi::getItemDaily ::: SQLite ERROR: \\(SELECT "
                                                                         "readBegin, readEnd FROM latten \\) :: .+")));
    QVERIFY(p.getItemDaily(QSqlQuery(p.stagingDatabase()), 8, 1).isEmpty());
}

void TstParvi::optionsWidget()
{
    ParviOptWidget w;
    auto *vouchers = w.findChild<QCheckBox *>(QStringLiteral("cbVouch"));
    auto *negative = w.findChild<QCheckBox *>(QStringLiteral("cbNegDiff"));
    QVERIFY(vouchers && negative);
    QCOMPARE(vouchers->text(), QStringLiteral("Exportovať aj stravné lístky do \"stravne.xls\""));
    // Without the key isVouchChecked its box has to be cleared, not left as it was.
    w.setOptions({{"isNegDiffChecked", true}});
    QVERIFY(!vouchers->isChecked() && negative->isChecked());
    // click() acts like a user's click and emits clicked(), which runs the slots that write to the
    // options.
    vouchers->click();
    negative->click();
    // The voucher key was not in the hash given to setOptions(), so it can only come from the
    // click.
    QCOMPARE(w.getOptions(), (QVariantHash{{"isVouchChecked", true}, {"isNegDiffChecked", false}}));
}

QTEST_MAIN(TstParvi)
#include "tst_parvi.moc"
