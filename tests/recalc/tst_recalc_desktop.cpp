// The desktop's own calculation worker after each edit of the table gives what a calculation of
// everybody from scratch gives, also after an edit made while it calculates the person.
#include "globalsettings.h"
#include "kalvetbinding.h"
#include "kalvetloader.h"
#include "recalckit.h"
#include "shellconfig.h"
#include "testdatabase.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The worker's run after the window's recalculation requests, as the main window starts it.
Recalc::Path desktopPath(KalvetWorker &worker, QSqlDatabase &db)
{
    // The path keeps references, so the worker and the database must outlive it; the tests hold
    // both as locals and use the path within one call. A false result fails the edit's check in
    // the caller.
    return [&worker, &db](const QList<Recalc::Mark> &marks, QString *why) {
        if (!Recalc::writeWindowMarks(db, marks)) {
            *why = QStringLiteral("marks not written");
            return false;
        }
        // Both spies exist before the start, so that even a run that ends at once is counted.
        QSignalSpy stop(&worker, &KalvetWorker::stopCalculation);
        QSignalSpy none(&worker, &KalvetWorker::noNeedCalculation);
        worker.start();
        // Waits with the event loop running, for up to two minutes. The same worker is started
        // again by the next call, so this one must not return true before it has finished.
        if (!QTest::qWaitFor([&]() { return worker.isFinished(); }, 120000)) {
            *why = QStringLiteral("the worker did not finish");
            return false;
        }
        QCoreApplication::processEvents();
        // A run ends either calculated or with nothing to do: 1 + 0 and 0 + 1 pass, while no
        // signal or both count as a failure.
        return stop.count() + none.count() == 1;
    };
}

} // namespace

// The tests differ in the kit's check they run and share the path. Each has a pair of databases
// and a worker of its own, so no marks pass from one to the next.
class TestRecalcDesktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void incrementalEqualsFull();
    void groupsPlanIncrementalEqualsFull();
    void editDuringRun();

private:
    IKalvetPlugin *plugin = nullptr;
};

void TestRecalcDesktop::initTestCase()
{
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    plugin = KalvetLoader::loadPlugin();
    QVERIFY(plugin);
}

void TestRecalcDesktop::incrementalEqualsFull()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_desktop"));
    QSqlDatabase full = TestDb::create(QStringLiteral("recalc_desktop_full"), QStringLiteral("full"));
    QVERIFY2(full.isOpen(), qPrintable(TestDb::lastError()));
    // A global that each test points at its own database, set before the worker is built.
    GlobalSettings::setDatabase(db);
    // One worker for the whole run, as the main window keeps it.
    KalvetWorker worker(db, plugin);
    QVERIFY(worker.isReady());
    worker.setPeople(Recalc::everybody());
    Recalc::checkEdits(db, full, plugin, desktopPath(worker, db), 73);
}

void TestRecalcDesktop::groupsPlanIncrementalEqualsFull()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_desktop_plan"));
    QSqlDatabase full = TestDb::create(QStringLiteral("recalc_desktop_plan_full"), QStringLiteral("plan_full"));
    QVERIFY2(full.isOpen(), qPrintable(TestDb::lastError()));
    GlobalSettings::setDatabase(db);
    KalvetWorker worker(db, plugin);
    QVERIFY(worker.isReady());
    worker.setPeople(Recalc::everybody());
    Recalc::checkPlannedEdits(db, full, plugin, desktopPath(worker, db), 78);
}

void TestRecalcDesktop::editDuringRun()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_desktop_during"));
    QSqlDatabase full = TestDb::create(QStringLiteral("recalc_desktop_during_full"), QStringLiteral("during_full"));
    QVERIFY2(full.isOpen(), qPrintable(TestDb::lastError()));
    GlobalSettings::setDatabase(db);
    KalvetWorker worker(db, plugin);
    QVERIFY(worker.isReady());
    // The people are given before the path first starts the worker, here the whole company, as the
    // comparison covers everybody.
    worker.setPeople(Recalc::everybody());
    Recalc::checkEditDuringRun(db, full, plugin, desktopPath(worker, db));
}

QTEST_MAIN(TestRecalcDesktop)
#include "tst_recalc_desktop.moc"
