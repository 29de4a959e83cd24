// The job client against the real service: a person's recalculation asked over the job API is
// calculated by the service, and a wrong credential is refused.
#include "company.h"
#include "globalsettings.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "thinclient.h"
#include "jobservice.h"
#include "virtoprocess.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace JobsCompany;

// Runs the job client in this process against a service process started once in initTestCase. Both
// tests share that service and its database, and Qt Test runs the slots in declaration order.
class TestThinClientService : public QObject
{
    Q_OBJECT

    QSqlDatabase db;
    // Declared before the service so that it is destroyed after it: members are torn down in
    // reverse order.
    QTemporaryDir plugins;
    VirtoProcess service;
    quint16 port = 0;

private slots:
    void initTestCase()
    {
        TARVO_TEST_DATABASE(created, "thin_service");
        db = created;
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        QVERIFY(setUp(db));
        // Returns an error text, empty on success, and fills in the port the tests compare
        // against.
        const QString failed = startJobService(service, plugins, db, &port);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        GlobalSettings::setDatabase(db);
    }

    void personRecalculatedByTheService()
    {
        addPerson(db, 1, 3);
        const qint64 from = midnight(QDate::currentDate().addDays(-5));
        ThinClient::setInstallationCredentials(QStringLiteral("desk@example.sk"), QStringLiteral("k3y"));
        KalvetAPI api;
        // The test never hands the port to the client, so a match shows the client found it by
        // itself.
        QCOMPARE(api.client()->apiPort(), port);
        api.setPollInterval(50);
        // The spies must exist before sendRequest, or an early signal would go uncounted.
        QSignalSpy stopped(&api, &KalvetAPI::stopCalculation);
        QSignalSpy failed(&api, &KalvetAPI::noNeedCalculation);
        QSignalSpy progress(&api, &KalvetAPI::progressCalculation);
        api.sendRequest(3, 1, uint(from));
        // Either outcome ends the wait, so a refusal is reported at once instead of after 30
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(stopped.count() + failed.count() > 0, 30000);
        // value() yields a default on an empty spy, so building the message is harmless when
        // nothing failed.
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(1).toString() + service.log()));
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(progress.last(), (QVariantList{1, 1}));
        QVERIFY(api.jobId() > 0);
        // Yesterday lies inside the requested range, which starts five days back.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid = 1 AND `date` = ? AND entry IS NOT NULL",
                        {midnight(QDate::currentDate().addDays(-1))}),
                 qint64(1));
    }

    void wrongCredentialIsRefused()
    {
        // The credentials are static and replace those left by the previous test.
        ThinClient::setInstallationCredentials(QStringLiteral("desk@example.sk"), QStringLiteral("wrong"));
        KalvetAPI api;
        QSignalSpy failed(&api, &KalvetAPI::noNeedCalculation);
        api.sendRequest(1, 1, 0);
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.first().first().toInt(), 401);
        QVERIFY(failed.first().at(1).toString().startsWith(QStringLiteral("BAD status 401")));
    }

    void cleanupTestCase()
    {
        QVERIFY(service.stop());
    }
};

QTEST_GUILESS_MAIN(TestThinClientService)
#include "tst_thinclientservice.moc"
