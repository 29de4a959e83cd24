// Waiting one-person jobs of a tenant taken by one worker together: each ends with its own state
// (calculated, person held by another process or not due, person failed) and the result rows are
// those of the same jobs run one by one, also when the failed batch cannot clear its marks.
#include "company.h"
#include "dbmanager/dbmanager.h"
#include "ikalvetplugin.h"
#include "kalvetmanager.h"
#include "resultdigest.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QPluginLoader>
#include <QSignalSpy>

using namespace JobsCompany;

namespace {
// 41 to 44 are calculated, 45 is held by another process (nothing to calculate for its job),
// 46's day records are refused, 47 was calculated today up to a day beyond the horizon.
const QList<uint> People{41, 42, 43, 44, 45, 46, 47};
constexpr uint Held = 45;
constexpr uint Refused = 46;
constexpr uint NotDue = 47;

struct Outcome {
    qint64 count, done, failed;
    bool error;
    bool operator==(const Outcome &o) const
    {
        return count == o.count && done == o.done && failed == o.failed && error == o.error;
    }
};

char *toString(const Outcome &o)
{
    return qstrdup(QStringLiteral("%1/%2 failed %3%4").arg(o.done).arg(o.count).arg(o.failed)
                       .arg(o.error ? QStringLiteral(" error") : QString()).toUtf8().constData());
}
} // namespace

class TestJobsTogether : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void waitingJobsShareOneRun();

private:
    void resetResults();
    Outcome outcome(const KalvetJob &job) const
    {
        return {job.peopleCount, job.peopleDone, job.peopleFailed, !job.error.isEmpty()};
    }

    QSqlDatabase db;
    QPluginLoader loader;
    IKalvetPlugin *plugin = nullptr;
    QMap<uint, qint64> firstLastCalc;
    QSqlDatabase other;  // the other process
};

void TestJobsTogether::initTestCase()
{
    TARVO_TEST_DATABASE(created, "jobs_together");
    db = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(setUp(db));
    for (uint uid : People)
        addPerson(db, int(uid), 3);
    QVERIFY(exec(db, "UPDATE people SET lastCalc=? WHERE uid=?", {midnight(QDate::currentDate().addYears(1)), NotDue}));
    QVERIFY(exec(db, QStringLiteral("CREATE TRIGGER t_refuse BEFORE INSERT ON atten FOR EACH ROW "
                                    "IF NEW.uid = %1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused day'; END IF")
                         .arg(Refused)));
    other = QSqlDatabase::cloneDatabase(db, QStringLiteral("other"));
    QVERIFY(other.open());
    QCOMPARE(scalar(other, "SELECT GET_LOCK(CONCAT('tarvo.calc.', LEFT(MD5(DATABASE()), 16), '.', ?), 0)", {Held}),
             qint64(1));
    // The first person's mark cannot be cleared without a result (as when that update meets a
    // deadlock): a failed batch must still let its people go.
    QVERIFY(exec(db, QStringLiteral("CREATE TRIGGER t_keep_mark BEFORE UPDATE ON people FOR EACH ROW "
                                    "IF NEW.uid = %1 AND NEW.calc = 0 AND OLD.calc <> 0 AND NEW.lastCalc <=> OLD.lastCalc "
                                    "THEN SIGNAL SQLSTATE '40001' SET MESSAGE_TEXT = 'mark kept'; END IF")
                         .arg(People.first())));
    QSqlQuery q(db);
    QVERIFY(q.exec("SELECT uid, lastCalc FROM people"));
    while (q.next())
        firstLastCalc.insert(q.value(0).toUInt(), q.value(1).toLongLong());

    QVERIFY(!kalvetPluginFile().isEmpty());
    loader.setFileName(kalvetPluginFile());
    plugin = qobject_cast<IKalvetPlugin *>(loader.instance());
    QVERIFY2(plugin, qPrintable(loader.errorString()));
}

void TestJobsTogether::resetResults()
{
    for (const char *table : {"atten", "atten_data", "atten_month", "groups_month", "funds_move", "funds_status", "plan"})
        QVERIFY(exec(db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
    for (auto it = firstLastCalc.constBegin(); it != firstLastCalc.constEnd(); ++it)
        QVERIFY(exec(db, "UPDATE people SET lastCalc=?, calc=0, lct=0, saldo=0, wta=0 WHERE uid=?", {it.value(), it.key()}));
    // Another process holds this person's calculation; that one was calculated today.
    QVERIFY(exec(db, "UPDATE people SET calc=UNIX_TIMESTAMP() WHERE uid=?", {Held}));
    QVERIFY(exec(db, "UPDATE people SET lct=UNIX_TIMESTAMP() WHERE uid=?", {NotDue}));
}

void TestJobsTogether::waitingJobsShareOneRun()
{
    DBManager dbManager;
    dbManager.setTarvoDB(db);
    JobsManager jobs;
    KalvetManager manager(plugin, &dbManager, &jobs, 0);
    manager.setMaximumWorkers(1);
    manager.start();
    QSignalSpy counts(&manager, &KalvetManager::workersCountChange);
    const auto runs = [&counts]() {
        int n = 0;
        for (const QList<QVariant> &c : qAsConst(counts))
            n += c.at(0).toUInt() == 1 && c.at(1).toUInt() == 0 ? 1 : 0;
        return n;
    };

    // One by one: each job is added once the one before has finished.
    resetResults();
    QMap<uint, Outcome> alone;
    for (uint uid : People) {
        const uint id = uint(jobs.addJob(3, uid, 0, QString()));
        QTRY_VERIFY_WITH_TIMEOUT(jobs.getJob(id).finished != 0, 60000);
        alone.insert(uid, outcome(jobs.getJob(id)));
    }
    QCOMPARE(runs(), People.size());
    const QByteArray oneByOne = BenchDigest::resultDigest(db);

    // Together: every job waits while no worker may run, then one worker takes them all.
    resetResults();
    counts.clear();
    manager.setMaximumWorkers(0);
    QMap<uint, uint> ids;
    for (uint uid : People)
        ids.insert(uid, uint(jobs.addJob(3, uid, 0, QString())));
    for (uint id : qAsConst(ids))
        QCOMPARE(jobs.getJob(id).started, qint64(0));
    manager.setMaximumWorkers(1);
    manager.checkWaitingJobs();
    for (uint id : qAsConst(ids))
        QTRY_VERIFY_WITH_TIMEOUT(jobs.getJob(id).finished != 0, 60000);
    QCOMPARE(runs(), 1);
    QCOMPARE(BenchDigest::resultDigest(db), oneByOne);

    for (uint uid : People) {
        const KalvetJob job = jobs.getJob(ids.value(uid));
        QCOMPARE(outcome(job), alone.value(uid));
        QVERIFY(job.workerId > 0);
        const Outcome expected = uid == Refused  ? Outcome{1, 1, 1, true}
                                 : uid == NotDue || uid == Held ? Outcome{0, 0, 0, false}
                                                 : Outcome{1, 1, 0, false};
        QCOMPARE(outcome(job), expected);
    }
    QVERIFY2(jobs.getJob(ids.value(Refused)).error.contains(QLatin1String("refused day")),
             qPrintable(jobs.getJob(ids.value(Refused)).error));
    QCOMPARE(scalar(db, "SELECT COUNT(DISTINCT uid) FROM atten WHERE entry IS NOT NULL"), qint64(4));
    QCOMPARE(scalar(db, "SELECT lastCalc FROM people WHERE uid=?", {Refused}), firstLastCalc.value(Refused));
    QCOMPARE(scalar(db, "SELECT lastCalc FROM people WHERE uid=?", {Held}), firstLastCalc.value(Held));
}

QTEST_GUILESS_MAIN(TestJobsTogether)
#include "tst_jobs_together.moc"
