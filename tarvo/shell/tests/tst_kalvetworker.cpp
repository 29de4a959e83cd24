// The desktop calculation worker against the service: one fixture company calculated by the
// worker in one database and by the running service's job API in another gives the same result
// tables, fund moves and statuses included; the worker reads its settings and people as given.
#include "../../../benchmarks/common/resultdigest.h"
#include "backgroundcalculation.h"
#include "company.h"
#include "globalsettings.h"
#include "kalvetbinding.h"
#include "plugin/ikalvetplugin.h"
#include "processglobals.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "testdatabase.h"
#include "thinclient.h"
#include "jobservice.h"
#include "virtoprocess.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace JobsCompany;

namespace {

// Three people of the job tests' group, one with a private leave (fund in minutes), one with a
// doctor's visit that ends the day (fund in days), and settings that differ from the defaults.
bool fixture(QSqlDatabase &db)
{
    QString error;
    if (!SchemaSetup::createCurrent(db, &error) || !setUp(db))
        return false;
    for (int uid = 1; uid <= 3; ++uid)
        addPerson(db, uid, 12);
    const QDate day = QDate::currentDate().addDays(-4);
    const qint64 m = midnight(day);
    return exec(db, "INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (2, 8, 0, ?, 0), (2, 8, 1, ?, 0)",
                {m + 11 * 3600, m + 12 * 3600 + 1800})
           && exec(db, "UPDATE inters_data SET iid = 3 WHERE uid = 3 AND type = 0 AND `date` BETWEEN ? AND ?",
                   {m, m + 86399})
           && exec(db, "REPLACE INTO vars (name, value) VALUES ('attenPlusMonths', '1'), ('pnInter', '20'), "
                       "('freeRefDays', '96'), ('hidePseudoInters', '1')");
}

qint64 count(QSqlDatabase &db, const char *table)
{
    return scalar(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
}

} // namespace

class TestKalvetWorker : public QObject
{
    Q_OBJECT

    QSqlDatabase db;
    IKalvetPlugin *plugin = nullptr;

    // One run of the worker; true when it ended with stopCalculation.
    bool runWorker(KalvetWorker &worker, QList<QVariantList> *progress = nullptr)
    {
        QSignalSpy stop(&worker, &KalvetWorker::stopCalculation);
        QSignalSpy none(&worker, &KalvetWorker::noNeedCalculation);
        QSignalSpy steps(&worker, &KalvetWorker::progressCalculation);
        worker.start(QThread::LowPriority);
        if (!QTest::qWaitFor([&]() { return worker.isFinished(); }, 60000))
            return false;
        QCoreApplication::processEvents();
        if (progress)
            *progress = steps;
        return stop.count() == 1 && none.isEmpty();
    }

private slots:
    void initTestCase()
    {
        TARVO_TEST_DATABASE(created, "worker_desk");
        db = created;
        QVERIFY(fixture(db));
        GlobalSettings::setDatabase(db);
        Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
        plugin = KalvetLoader::loadPlugin();
        QVERIFY(plugin);
        QCOMPARE(KalvetLoader::engineVersion, plugin->version());
    }

    void emptyPeopleListCalculatesNobody()
    {
        KalvetWorker worker(db, plugin);
        QVERIFY(worker.isReady());
        QCOMPARE(worker.connectionName(), QStringLiteral("Tarvo.%1.Kalvet").arg(db.databaseName()));
        worker.setPeople(QStringLiteral("  "));
        QSignalSpy none(&worker, &KalvetWorker::noNeedCalculation);
        QSignalSpy start(&worker, &KalvetWorker::startCalculation);
        worker.start();
        QVERIFY(worker.wait(30000));
        QCoreApplication::processEvents();
        QCOMPARE(none.count(), 1);
        QCOMPARE(start.count(), 0);
        QCOMPARE(count(db, "atten"), qint64(0));
    }

    // The window hands the low byte of its debug level to the loader before it loads.
    void windowGivesTheLoaderItsDebugLevel()
    {
        const quint16 level = Tarvo::debugLevel();
        const quint8 loaderLevel = KalvetLoader::debugLevel;
        const auto restore = qScopeGuard([level, loaderLevel]() {
            Tarvo::setDebugLevel(level);
            KalvetLoader::debugLevel = loaderLevel;
        });
        Tarvo::setDebugLevel(0x0203);
        KalvetLoader::debugLevel = 0;
        BackgroundCalculation calc(0, nullptr);
        calc.setDatabase(db);
        calc.initKalvet();
        QCOMPARE(KalvetLoader::debugLevel, quint8(3));
        QCOMPARE(calc.plugin(), plugin);
        QVERIFY(calc.isReady());
    }

    // The worker and the service calculate the same company into equal result tables.
    void workerEqualsServiceJob()
    {
        QSqlDatabase other = TestDb::create(QStringLiteral("worker_service"), QStringLiteral("service"));
        QVERIFY(other.isOpen());
        QVERIFY(fixture(other));

        {
            // A second worker on the same database shares the connection of the first.
            KalvetWorker first(db, plugin);
            KalvetWorker worker(db, plugin);
            QCOMPARE(worker.connectionName(), first.connectionName());
            worker.setPeople(QStringLiteral("3,1"));
            worker.setForcePersonUid(2);
            QList<QVariantList> steps;
            QVERIFY(runWorker(worker, &steps));
            // Forced: only person 2.
            QCOMPARE(steps, (QList<QVariantList>{{1, 1}}));
            QCOMPARE(scalar(db, "SELECT COUNT(DISTINCT uid) FROM atten"), qint64(1));
            worker.setForcePersonUid(0);
            worker.setPeople(QStringLiteral("1,2,3"));
            QVERIFY(runWorker(worker, &steps));
            QCOMPARE(steps.size(), 2);
        }
        // attenPlusMonths 1: the calculation reaches the end of next month.
        const QDate end = QDate::currentDate().addMonths(1);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid = 1 AND `date` = ?",
                        {midnight(QDate(end.year(), end.month(), end.daysInMonth()))}),
                 qint64(1));
        QVERIFY(count(db, "funds_move") > 0);
        QVERIFY(count(db, "funds_status") > 0);

        QTemporaryDir plugins;
        VirtoProcess service;
        quint16 port = 0;
        const QString notStarted = startJobService(service, plugins, other, &port);
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));
        // The job client reads the service's address from the program's database.
        QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES ('server.host', '127.0.0.1'), ('server.port', ?)",
                     {port}));
        ThinClient::setInstallationCredentials(QStringLiteral("desk@example.sk"), QStringLiteral("k3y"));
        KalvetAPI api;
        api.setPollInterval(50);
        QSignalSpy stopped(&api, &KalvetAPI::stopCalculation);
        QSignalSpy failed(&api, &KalvetAPI::noNeedCalculation);
        api.sendRequest(1, 1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(stopped.count() + failed.count() > 0, 60000);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(1).toString() + service.log()));
        QVERIFY(service.stop());

        for (const char *table : {"atten", "atten_data", "atten_month", "funds_move", "funds_status"})
            QVERIFY2(count(db, table) == count(other, table), table);
        // The settings rows differ only by the service's address.
        QVERIFY(exec(db, "DELETE FROM vars WHERE name LIKE 'server.%'"));
        QVERIFY(exec(other, "DELETE FROM vars WHERE name LIKE 'server.%'"));
        QCOMPARE(BenchDigest::resultDigest(db), BenchDigest::resultDigest(other));
    }
};

QTEST_GUILESS_MAIN(TestKalvetWorker)
#include "tst_kalvetworker.moc"
