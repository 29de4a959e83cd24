// Lumera: the fixture month through the plug-in runner against a golden file (the workbook cell
// by cell, read by python3-openpyxl), the items and records on small staging tables, and the
// options widget.
#include "lumera.h"
#include "lumeraoptwidget.h"
#include "schemasetup.h"
#include "stagedtest.h"
#include "testdatabase.h"
#include "verinfointerface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSqlQuery>

using namespace StagedTest;

class TstLumera : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void identity();
    void goldenFile();

private:
    QSqlDatabase m_db;
    PamFixture::Month m_month;
    QTemporaryDir m_dir;
};

void TstLumera::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("lumera"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
    // Payroll ids of this target: personal number and legal relationship.
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("UPDATE people SET pamId='1017.2' WHERE uid=1")));
    QVERIFY(q.exec(QStringLiteral("UPDATE people SET pamId='0103' WHERE uid=3")));
}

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
    in.insert(QStringLiteral("items"), QVariantList{"ABS", "SO", "NE", "NOC", "230", "231", "411", "210", "ZM2", "POH", "5259", "5260"});
    const Answer a = run(QStringLiteral("Lumera"), in, m_db.databaseName(), m_dir.path());
    const QString name = QStringLiteral("03_2024_Lumera-7_PAM.xlsx");
    QCOMPARE(a.output.value(QStringLiteral("fileName")).toString(), name);
    QCOMPARE(a.output.value(QStringLiteral("peopleCount")).toInt(), 3);
    QVERIFY2(a.output.value(QStringLiteral("doneString")).toString().endsWith(QStringLiteral("(ID: 104)")),
             qPrintable(a.output.value(QStringLiteral("doneString")).toString() + a.errors.right(3000)));
    const QString cells = workbookRead(QDir(folder).filePath(name));
    const QString golden = QString::fromUtf8(readAll(QDir(qEnvironmentVariable("PAM_GOLDEN")).filePath(QStringLiteral("lumera-202403.cells")))).trimmed();
    if (cells != golden)
        writeFile(QDir::current().filePath(QStringLiteral("lumera-202403.cells.actual")), cells.toUtf8());
    QCOMPARE(cells, golden);
    QCOMPARE(cells.count(QLatin1Char('\n')) - 1, a.result);
}

QTEST_MAIN(TstLumera)
#include "tst_lumera.moc"
