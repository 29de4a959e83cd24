// Ulvar: the fixture month through the plug-in runner against four golden files read back by
// python3's csv module, the records on small staging tables, and the options widget.
#include "schemasetup.h"
#include "stagedtest.h"
#include "testdatabase.h"
#include "ulvar.h"
#include "ulvaroptwidget.h"
#include "verinfointerface.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

using namespace StagedTest;

class TstUlvar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void identity();
    void goldenFiles();

private:
    QSqlDatabase m_db;
    PamFixture::Month m_month;
    QTemporaryDir m_dir;
};

void TstUlvar::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("ulvar"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
    // Categories decide the bonus items: Šťastný a civil servant, Ďurčová under the labour code.
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("INSERT INTO departs (did, name) VALUES (11, 'ŠS'), (12, 'ZP')")));
    QVERIFY(q.exec(QStringLiteral("UPDATE people SET did=11 WHERE uid=1")));
    QVERIFY(q.exec(QStringLiteral("UPDATE people SET did=12 WHERE uid=2")));
}

void TstUlvar::identity()
{
    QPluginLoader loader(pluginPath(QStringLiteral("Ulvar")));
    QObject *root = loader.instance();
    QVERIFY2(root, qPrintable(loader.errorString()));
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral("com.zelvano.tarvo.PamExportInterface.Ulvar"));
    auto *pam = qobject_cast<PamExportInterface *>(root);
    auto *ver = qobject_cast<VerInfoInterface *>(root);
    QVERIFY(pam && ver);
    QCOMPARE(pam->getType(), QStringLiteral("Ulvar"));
    QCOMPARE(pam->getVersion(), QStringLiteral("1.0.1.0"));
    QCOMPARE(ver->getVerInfo().value(QStringLiteral("ostrelType")), QStringLiteral("PLG.PAM.ULVAR"));
    const QVariantHash o = pam->getOptionsData();
    const QStringList names = o.value(QStringLiteral("items")).toStringList();
    const QStringList defaults = o.value(QStringLiteral("itemsDefaults")).toStringList();
    QCOMPARE(names.size(), 20);
    QCOMPARE(defaults.size(), 20);
    QCOMPARE(names.at(12), QStringLiteral("Zvýh. práca noc (ZP)"));
    QCOMPARE(defaults.at(12), QStringLiteral("1Z65"));
    QCOMPARE(o.value(QStringLiteral("excludeInters")).toString(), QStringLiteral("1,2"));
    const QVariantHash inters = o.value(QStringLiteral("intersDefaults")).toHash();
    QCOMPARE(inters.size(), 13);
    QVERIFY(!inters.contains(QStringLiteral("1")) && !inters.contains(QStringLiteral("2")));
    for (const char *empty : {"5", "9", "12", "14", "15"})
        QVERIFY(inters.contains(QLatin1String(empty)) && inters.value(QLatin1String(empty)).toString().isEmpty());
    QCOMPARE(inters.value(QStringLiteral("3")).toString(), QStringLiteral("0100"));
}

void TstUlvar::goldenFiles()
{
    const QString folder = m_dir.filePath(QStringLiteral("golden"));
    QVERIFY(QDir().mkpath(folder));
    QVariantHash in = PamFixture::exportInput(m_month, folder, QStringLiteral("1,2,3,4,5"));
    QVariantList items;
    for (int i = 0; i < 20; ++i)
        items << QStringLiteral("I%1").arg(i);
    in.insert(QStringLiteral("items"), items);
    const Answer a = run(QStringLiteral("Ulvar"), in, m_db.databaseName(), m_dir.path());
    QCOMPARE(a.output.value(QStringLiteral("fileName")).toString(),
             QStringLiteral("IMP_202403_IT2001.CSV, IMP_202403_IT2010.CSV, IMP_202403_IT2011.CSV a IMP_202403_IT2003.CSV"));
    QCOMPARE(a.output.value(QStringLiteral("peopleCount")).toInt(), 3);
    QCOMPARE(a.output.value(QStringLiteral("doneString")).toString(),
             QStringLiteral("\nZamestnanec s ID: 104 bol vyradený z dôvodu neuzavretých dní."));
    int lines = 0;
    for (const auto &[infotype, fields] : Ulvar::infotypes()) {
        const QString name = QStringLiteral("IMP_202403_%1.CSV").arg(infotype);
        const QString path = QDir(folder).filePath(name);
        QVERIFY2(sameAsGolden(path, name), qPrintable(name + a.errors.right(3000)));
        const QStringList rows = csvRead(path, QStringLiteral(";")).split(QLatin1Char('\n'));
        QVERIFY2(rows.first().startsWith(QStringLiteral("OK ")), qPrintable(rows.first()));
        lines += rows.first().mid(3).toInt();
        for (const QString &r : rows.mid(1))
            QVERIFY2(r.count(QLatin1Char('|')) == fields - 1, qPrintable(r));
    }
    QCOMPARE(lines, a.result);
}

QTEST_MAIN(TstUlvar)
#include "tst_ulvar.moc"
