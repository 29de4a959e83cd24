// The desktop's own calculation worker after each edit of the table gives what a calculation of
// everybody from scratch gives.
#include "globalsettings.h"
#include "kalvetbinding.h"
#include "kalvetloader.h"
#include "recalckit.h"
#include "shellconfig.h"
#include "testdatabase.h"

#include <QSignalSpy>
#include <QtTest>

class TestRecalcDesktop : public QObject
{
    Q_OBJECT
private slots:
    void incrementalEqualsFull();
};

void TestRecalcDesktop::incrementalEqualsFull()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_desktop"));
    QSqlDatabase full = TestDb::create(QStringLiteral("recalc_desktop_full"), QStringLiteral("full"));
    QVERIFY2(full.isOpen(), qPrintable(TestDb::lastError()));
    GlobalSettings::setDatabase(db);
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    IKalvetPlugin *plugin = KalvetLoader::loadPlugin();
    QVERIFY(plugin);

    // One worker for the whole run, as the main window keeps it.
    KalvetWorker worker(db, plugin);
    QVERIFY(worker.isReady());
    worker.setPeople(Recalc::everybody());
    const Recalc::Path path = [&](const QList<Recalc::Mark> &marks, QString *why) {
        if (!Recalc::writeWindowMarks(db, marks)) {
            *why = QStringLiteral("marks not written");
            return false;
        }
        QSignalSpy stop(&worker, &KalvetWorker::stopCalculation);
        QSignalSpy none(&worker, &KalvetWorker::noNeedCalculation);
        worker.start();
        if (!QTest::qWaitFor([&]() { return worker.isFinished(); }, 120000)) {
            *why = QStringLiteral("the worker did not finish");
            return false;
        }
        QCoreApplication::processEvents();
        return stop.count() + none.count() == 1;
    };
    Recalc::checkEdits(db, full, plugin, path, 73);
}

QTEST_GUILESS_MAIN(TestRecalcDesktop)
#include "tst_recalc_desktop.moc"
