// The service's recalculation jobs, on one worker and on five, after each edit of the table give
// what a calculation of everybody from scratch gives, also after an edit made while a job
// calculates the person. The desktop program is a thin client: it marks the day records and
// sends the person's job; the service's periodic check adds its job for everybody due.
#include "dbmanager/dbmanager.h"
#include "ikalvetplugin.h"
#include "jobsmanager.h"
#include "kalvetmanager.h"
#include "recalckit.h"
#include "testdatabase.h"

#include <QDir>
#include <QPluginLoader>
#include <QtTest>

class TestRecalcService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void incrementalEqualsFull_data();
    void incrementalEqualsFull();
    void groupsPlanIncrementalEqualsFull();
    void editDuringRun();

private:
    // Runs `test` on `db` with the service's jobs on `workers` workers as the path.
    void withJobs(QSqlDatabase &db, int workers, const std::function<void(const Recalc::Path &)> &test);

    QPluginLoader loader;
    IKalvetPlugin *plugin = nullptr;
};

void TestRecalcService::initTestCase()
{
    const QDir dir(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet"));
    const QStringList libs = dir.entryList({QStringLiteral("*.so")}, QDir::Files);
    QVERIFY2(!libs.isEmpty(), "no calculation plug-in");
    loader.setFileName(dir.filePath(libs.first()));
    plugin = qobject_cast<IKalvetPlugin *>(loader.instance());
    QVERIFY2(plugin, qPrintable(loader.errorString()));
}

void TestRecalcService::incrementalEqualsFull_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("one worker") << 1 << 74u;
    QTest::newRow("five workers") << 5 << 75u;
    QTest::newRow("five workers, another order") << 5 << 77u;
}

void TestRecalcService::withJobs(QSqlDatabase &db, int workers, const std::function<void(const Recalc::Path &)> &test)
{
    DBManager dbManager;
    dbManager.setTarvoDB(db);
    JobsManager jobs;
    KalvetManager manager(plugin, &dbManager, &jobs, 0);
    manager.setMaximumWorkers(quint16(workers));
    // Four people are enough for a part each.
    manager.setMinimumPartPeople(1);
    manager.start();
    const Recalc::Path path = [&](const QList<Recalc::Mark> &marks, QString *why) {
        if (!Recalc::writeWindowMarks(db, marks, true)) {
            *why = QStringLiteral("marks not written");
            return false;
        }
        const QDeadlineTimer deadline(300000);
        // Waits for the jobs from `first` on; false (with the cause) when one is left or failed.
        const auto finish = [&](uint first) {
            const auto finished = [&]() {
                for (uint id = first; id <= jobs.getLastJobId(); ++id)
                    if (jobs.getJob(id).jobId == id && jobs.getJob(id).finished == 0)
                        return false;
                return true;
            };
            if (!QTest::qWaitFor(finished, int(qMax<qint64>(0, deadline.remainingTime())))) {
                *why = QStringLiteral("jobs not finished");
                return false;
            }
            for (uint id = first; id <= jobs.getLastJobId(); ++id) {
                const KalvetJob job = jobs.getJob(id);
                if (!job.error.isEmpty()) {
                    *why = QStringLiteral("job %1: %2").arg(id).arg(job.error);
                    return false;
                }
            }
            return true;
        };
        uint first = jobs.getLastJobId() + 1;
        for (const Recalc::Mark &m : marks)
            jobs.addJob(3, m.uid, uint(Recalc::windowMarkDay(m)), QString());
        manager.checkAll();
        if (!finish(first))
            return false;
        // The service's periodic check runs again until it finds nobody due: a person whose
        // last calculated day it moved back while a job stored him is calculated by its next run.
        forever {
            first = jobs.getLastJobId() + 1;
            manager.checkAll();
            if (!finish(first))
                return false;
            quint32 calculated = 0;
            for (uint id = first; id <= jobs.getLastJobId(); ++id)
                calculated += jobs.getJob(id).peopleCount;
            if (calculated == 0)
                return true;
            if (deadline.hasExpired()) {
                *why = QStringLiteral("people still due after the service's checks");
                return false;
            }
        }
    };
    test(path);
}

void TestRecalcService::incrementalEqualsFull()
{
    QFETCH(int, workers);
    QFETCH(quint32, seed);
    const QString tag = QStringLiteral("%1_%2").arg(workers).arg(seed);
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_service_%1").arg(tag));
    QSqlDatabase full = TestDb::create(QStringLiteral("recalc_service_full_%1").arg(tag), QStringLiteral("full_%1").arg(tag));
    QVERIFY2(full.isOpen(), qPrintable(TestDb::lastError()));
    withJobs(db, workers, [&](const Recalc::Path &path) {
        Recalc::checkEdits(db, full, plugin, path, seed, {}, Recalc::edits());
    });
}

void TestRecalcService::groupsPlanIncrementalEqualsFull()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_service_plan"));
    QSqlDatabase full = TestDb::create(QStringLiteral("recalc_service_plan_full"), QStringLiteral("plan_full"));
    QVERIFY2(full.isOpen(), qPrintable(TestDb::lastError()));
    withJobs(db, 5, [&](const Recalc::Path &path) { Recalc::checkPlannedEdits(db, full, plugin, path, 79); });
}

void TestRecalcService::editDuringRun()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_service_during"));
    QSqlDatabase full = TestDb::create(QStringLiteral("recalc_service_during_full"), QStringLiteral("during_full"));
    QVERIFY2(full.isOpen(), qPrintable(TestDb::lastError()));
    withJobs(db, 1, [&](const Recalc::Path &path) { Recalc::checkEditDuringRun(db, full, plugin, path); });
}

QTEST_MAIN(TestRecalcService)
#include "tst_recalc_service.moc"
