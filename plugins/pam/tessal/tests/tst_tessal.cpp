// Tessal: the fixture month through the plug-in runner against a golden file read back by
// python3's csv module, the records on small staging tables, and the options widget.
#include "schemasetup.h"
#include "stagedtest.h"
#include "tessal.h"
#include "tessaloptwidget.h"
#include "testdatabase.h"
#include "verinfointerface.h"

#include <QSpinBox>
#include <QSqlQuery>

using namespace StagedTest;

class TstTessal : public QObject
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

void TstTessal::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("tessal"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
}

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
    QCOMPARE(inters.size(), 14);
    QVERIFY(!inters.contains(QStringLiteral("2")));
    QCOMPARE(inters.value(QStringLiteral("8")).toString(), QStringLiteral("96"));
    QVERIFY(inters.value(QStringLiteral("9")).toString().isEmpty());
    QVERIFY(o.value(QStringLiteral("CI_TEST_COMPATIBLE")).toBool() && !o.contains(QStringLiteral("withItems")));
    std::unique_ptr<PamOptionsWidget> w(pam->getOptionsWidget());
    QVERIFY(qobject_cast<TessalOptWidget *>(w.get()) || w->inherits("TessalOptWidget"));
}

void TstTessal::goldenFile()
{
    const QString folder = m_dir.filePath(QStringLiteral("golden"));
    QVERIFY(QDir().mkpath(folder));
    QVariantHash in = PamFixture::exportInput(m_month, folder, QStringLiteral("1,2,3,4,5"));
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
    QCOMPARE(rows.first(), QStringLiteral("OK %1").arg(a.result));
}

QTEST_MAIN(TstTessal)
#include "tst_tessal.moc"
