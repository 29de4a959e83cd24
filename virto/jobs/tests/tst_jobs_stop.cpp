// The service stopped (SIGTERM) while a run of its pools waits on a lock another client holds:
// the daily maintenance's photo update, a calculation job. It ends within the stop's bound, tries
// nothing again after the stop, and "END" is the last line it logs.
#include "company.h"
#include "schemasetup.h"
#include "servicestop.h"
#include "testwait.h"
#include "virtoprocess.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace JobsCompany;

class TestJobsStop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stopEndsWithinItsBound_data();
    void stopEndsWithinItsBound();

private:
    QTemporaryDir plugins;
    TestDb::Server server;
};

void TestJobsStop::initTestCase()
{
    QVERIFY(TestDb::server(&server) || !TestDb::mustHaveDatabase());
    QVERIFY(linkKalvet(plugins.path()));
}

void TestJobsStop::stopEndsWithinItsBound_data()
{
    QTest::addColumn<bool>("maintenance"); // else a calculation job
    QTest::addColumn<bool>("asService");   // run as the unit runs it, else as a console program
    QTest::newRow("maintenance's photo update") << true << false;
    QTest::newRow("calculation job, as a service") << false << true;
}

void TestJobsStop::stopEndsWithinItsBound()
{
    QFETCH(bool, maintenance);
    QFETCH(bool, asService);
    const QString name = QStringLiteral("jobs_stop_%1").arg(maintenance ? "maintenance" : "job");
    TARVO_TEST_DATABASE(db, name);
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(setUp(db));
    addPerson(db, 1, 3);
    // A passage photo the maintenance removes (older than its 60 days).
    QVERIFY(exec(db, "INSERT INTO inters_data (uid, iid, type, `date`, created, photo) VALUES (1, 1, 1, ?, 0, 'jpeg')",
                 {midnight(QDate::currentDate().addDays(-90)) + 30000}));

    // Another client holds the rows the run writes first: the photo's passage, the person.
    QSqlDatabase holder = QSqlDatabase::cloneDatabase(db, name + QStringLiteral("_holder"));
    QVERIFY(holder.open());
    auto release = qScopeGuard([&holder] {
        holder.rollback();
        holder.close();
    });
    QVERIFY(holder.transaction());
    QVERIFY(exec(holder, maintenance ? "SELECT id FROM inters_data WHERE photo IS NOT NULL FOR UPDATE"
                                     : "SELECT uid FROM people WHERE uid = 1 FOR UPDATE"));

    VirtoProcess service;
    const quint16 port = VirtoProcess::freePort();
    service.writeFile(QStringLiteral("tarvo.ini"), tarvoIni(server, db));
    // The first cycle (10 s after the start) runs the daily maintenance that never ran.
    service.writeFile(QStringLiteral("virto.ini"),
                      QStringLiteral("[global]\ndebugLevel=1\n[Virto]\ninterval=%1\nmaintenanceEnabled=%2\n"
                                     "[HTTP]\nsslProxy=false\n[Account]\nemail=stop@example.com\ntoken=k3y\n")
                          .arg(maintenance ? 10 : 600)
                          .arg(maintenance ? "true" : "false")
                          .toUtf8());
    QStringList args{QString::number(port)};
    if (!asService)
        args << QStringLiteral("--no-service");
    QVERIFY2(service.start(args, plugins.path(), port), qPrintable(service.log()));
    if (!maintenance) {
        const QByteArray credential = "Authorization: ZELAC " + QByteArray("stop@example.com").toBase64() + ":k3y\r\n";
        const QByteArray answer = VirtoProcess::addJob(port, "/attcal/add/1/3", credential);
        QVERIFY2(answer.startsWith("HTTP/1.1 201"), answer.constData());
    }
    // The run's statement waits for the holder's lock: nothing else of this database runs for
    // seconds.
    const auto waiting = [&db] {
        return scalar(db, "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = ? AND COMMAND IN ('Query', 'Execute') "
                          "AND TIME >= 2 AND ID <> CONNECTION_ID() AND (INFO LIKE 'UPDATE%' OR INFO LIKE 'INSERT%' "
                          "OR INFO LIKE 'DELETE%')",
                      {db.databaseName()});
    };
    QTRY_VERIFY2_WITH_TIMEOUT(waiting() >= 1, qPrintable(service.log().right(3000)), TestWait::functionTimeoutMs());

    QElapsedTimer clock;
    clock.start();
    service.process().terminate();
    // Far above the bound: before, the process ran on for as long as the lock was held.
    const bool ended = service.process().waitForFinished(ServiceStop::BoundMs + 60000);
    const qint64 took = clock.elapsed();
    const QString log = service.log();
    QVERIFY2(ended, qPrintable(log.right(3000)));
    qInfo("the service ended %.2f s after SIGTERM (the bound: %d s)", double(took) / 1000.0, ServiceStop::BoundMs / 1000);
    // The bound, and a margin for a loaded machine's scheduling.
    QVERIFY2(took < ServiceStop::BoundMs + 3000, qPrintable(log.right(3000)));
    QCOMPARE(service.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(service.process().exitCode(), 0);
    // Nothing is tried again after the stop, and "END" is the last line.
    const qsizetype stopAt = log.indexOf(QStringLiteral("Virto: stop requested by signal"));
    QVERIFY2(stopAt >= 0, qPrintable(log.right(3000)));
    QVERIFY2(!log.mid(stopAt).contains(QStringLiteral("tried again")), qPrintable(log.mid(stopAt)));
    const QStringList lines = log.trimmed().split(QLatin1Char('\n'));
    QVERIFY2(lines.last().endsWith(QStringLiteral("*****   END   *****")), qPrintable(log.right(3000)));
    QVERIFY(!log.contains(QStringLiteral("did not end within")));
    if (maintenance)
        QVERIFY2(log.contains(QStringLiteral("the maintenance of '%1' ends before").arg(db.databaseName())),
                 qPrintable(log.mid(stopAt)));
    // The holder's rows are as they were: the run's statement was ended, not applied.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE photo IS NOT NULL"), qint64(1));
    QVERIFY(holder.rollback());
}

QTEST_GUILESS_MAIN(TestJobsStop)
#include "tst_jobs_stop.moc"
