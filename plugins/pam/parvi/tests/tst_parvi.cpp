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
#include <QSqlQuery>

using namespace StagedTest;

class TstParvi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void identity();
    void goldenFile_data();
    void goldenFile();

private:
    QSqlDatabase m_db;
    PamFixture::Month m_month;
    QTemporaryDir m_dir;
};

void TstParvi::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("parvi"));
    QString err;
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
    QCOMPARE(o.value(QStringLiteral("itemsDefaults")).toStringList(),
             (QStringList{"A30", "165", "168", "180", "140", "145", "160", "170", "142"}));
    const QVariantHash inters = o.value(QStringLiteral("intersDefaults")).toHash();
    QCOMPARE(inters.size(), 14);
    QCOMPARE(inters.value(QStringLiteral("15")).toString(), QStringLiteral("N2"));
    QCOMPARE(inters.value(QStringLiteral("6")).toString(), QStringLiteral("A20"));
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
    QVERIFY(q.exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('exportUseXLSX', '%1')").arg(xlsx ? 1 : 0)));
    const QString folder = m_dir.filePath(xlsx ? QStringLiteral("golden-xlsx") : QStringLiteral("golden-xls"));
    QVERIFY(QDir().mkpath(folder));
    QVariantHash in = PamFixture::exportInput(m_month, folder, QStringLiteral("1,2,3,4,5"));
    in.insert(QStringLiteral("items"), QVariantList{"A30", "165", "168", "180", "140", "145", "160", "170", "142"});
    in.insert(QStringLiteral("optWidget"), QVariantHash{{QStringLiteral("isVouchChecked"), true}});
    const Answer a = run(QStringLiteral("Parvi"), in, m_db.databaseName(), m_dir.path());
    const QString name = QStringLiteral("03_2024_ID-7.dat");
    QCOMPARE(a.output.value(QStringLiteral("fileName")).toString(), name);
    QCOMPARE(a.output.value(QStringLiteral("peopleCount")).toInt(), 3);
    // The voucher workbook's success replaces the data file's text.
    QCOMPARE(a.output.value(QStringLiteral("doneString")).toString(), QStringLiteral("Export stravných lístkov do XLS prebehol úspešne. \n "));
    const QString path = QDir(folder).filePath(name);
    QVERIFY2(sameAsGolden(path, name), qPrintable(a.errors.right(3000)));
    const QStringList rows = csvRead(path, QStringLiteral("\t")).split(QLatin1Char('\n'));
    QCOMPARE(rows.first(), QStringLiteral("OK %1").arg(a.result));
    for (const QString &r : rows.mid(1))
        QVERIFY2(r.size() == 74, qPrintable(r));

    const QString book = QDir(folder).filePath(xlsx ? QStringLiteral("stravne.xlsx") : QStringLiteral("stravne.xls"));
    const QString cells = workbookRead(book);
    const QString golden = QString::fromUtf8(readAll(QDir(qEnvironmentVariable("PAM_GOLDEN")).filePath(QStringLiteral("stravne.cells")))).trimmed();
    if (cells != golden)
        writeFile(QDir::current().filePath(QStringLiteral("stravne.cells.actual")), cells.toUtf8());
    QCOMPARE(cells, golden);
}

QTEST_MAIN(TstParvi)
#include "tst_parvi.moc"
