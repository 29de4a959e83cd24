// A calculation whose writes meet lock conflicts (a deadlock, a lock wait timeout) runs them
// again and ends with what a calculation from scratch gives; a conflict it recovers from is a
// warning, and only people it gives up on are errors, reported and left due.
#include "backgroundcalculation.h"
#include "engine/kalvet.h"
#include "funds/fundsrepository.h"
#include "kalvetloader.h"
#include "recalckit.h"
#include "repository/kalvetrepository.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "testdatabase.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The program's warnings and errors while it lives.
class LogLines
{
public:
    // The lock is held until the previous handler is stored: a message from another thread
    // meanwhile waits in handler() and then finds both statics set. They serve one LogLines at a
    // time.
    LogLines()
    {
        QMutexLocker lock(&s_mutex);
        s_lines = &m_lines;
        s_previous = qInstallMessageHandler(&LogLines::handler);
    }
    // The old handler goes back first; then the list is detached under the lock, so a handler call
    // still under way in another thread cannot append to a destroyed list.
    ~LogLines()
    {
        qInstallMessageHandler(s_previous);
        QMutexLocker lock(&s_mutex);
        s_lines = nullptr;
    }
    QStringList of(QtMsgType type) const
    {
        QMutexLocker lock(&s_mutex);
        QStringList out;
        for (const auto &l : m_lines)
            if (l.first == type)
                out << l.second;
        return out;
    }

private:
    // Keeps warnings and critical messages, and passes messages of every type on to the previous
    // handler. The inner block ends the lock before that, so slow output there does not hold up
    // threads that want to append.
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        {
            QMutexLocker lock(&s_mutex);
            if (s_lines && (type == QtWarningMsg || type == QtCriticalMsg))
                s_lines->append({type, text});
        }
        if (s_previous)
            s_previous(type, context, text);
    }
    static inline QMutex s_mutex;
    static inline QList<QPair<QtMsgType, QString>> *s_lines = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    QList<QPair<QtMsgType, QString>> m_lines;
};

// Calls back on the engine's and the funds repository's signals (the plug-in is loaded, not
// linked: the signals are connected by name).
class Watcher : public QObject
{
    Q_OBJECT
public:
    std::function<void(uint)> onFailed;
    std::function<void()> onStopped;
    std::function<void(int)> onFundsFailed;
    // Names in SIGNAL and SLOT are matched at run time: after a changed signature the connect
    // fails with a warning and the callback stays silent. The slots leave out the trailing text
    // argument, which Qt allows.
    void watch(QObject *engine, QObject *funds)
    {
        connect(engine, SIGNAL(calculationFailed(uint,QString)), this, SLOT(failed(uint)));
        connect(engine, SIGNAL(stopCalculation()), this, SLOT(stopped()));
        connect(funds, SIGNAL(fundMovesBatchFailed(uint,int,QString)), this, SLOT(fundsFailed(uint,int)));
    }
public slots:
    void failed(uint uid)
    {
        if (onFailed)
            onFailed(uid);
    }
    void stopped()
    {
        if (onStopped)
            onStopped();
    }
    void fundsFailed(uint, int error)
    {
        if (onFundsFailed)
            onFundsFailed(error);
    }
};

// Logs the statement with the server's error on failure. While a LogLines lives, that warning
// lands in its list too.
bool run(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    qWarning().noquote() << "test statement failed:" << sql << q.lastError().text();
    return false;
}

} // namespace

// Each data row gets newly prepared databases; what the tests share is the plug-in that
// initTestCase loads. A hindered run is compared with one that met no conflict, so a test also has
// to prove that the conflict really happened.
class TestRecalcConflicts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void conflictsAreRecovered_data();
    void conflictsAreRecovered();
    void fundsWaitForAnotherSession();
    void windowMarksWaitInTheBackground_data();
    void windowMarksWaitInTheBackground();

private:
    // The company calculated, then its results from 1 September on marked for recalculation and
    // those of `dropped` (tables) deleted, so that the next run writes them anew.
    void prepareCompany(QSqlDatabase &db, const QStringList &dropped);
    IKalvetPlugin *plugin = nullptr;
};

// The plug-in's directory comes from the environment. If loading fails, the failed check here
// makes Qt Test skip the test functions.
void TestRecalcConflicts::initTestCase()
{
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    plugin = KalvetLoader::loadPlugin();
    QVERIFY(plugin);
}

void TestRecalcConflicts::prepareCompany(QSqlDatabase &db, const QStringList &dropped)
{
    QString why;
    QVERIFY2(Recalc::createCompany(db, &why), qPrintable(why));
    QVERIFY2(Recalc::calculate(db, plugin, &why), qPrintable(why));
    QList<Recalc::Mark> marks;
    // everybody() gives the ids as text separated by commas; each becomes a mark on 1 September
    // 2026.
    for (const QString &uid : Recalc::everybody().split(QLatin1Char(',')))
        marks.append({uid.toUInt(), Recalc::day(2026, 9, 1)});
    QVERIFY(Recalc::writeWindowMarks(db, marks));
    // A table name cannot be a bound value, so it is put into the text. With the rows gone the
    // next run has to insert them, which is what the INSERT cases of the conflict test need to
    // fire their trigger.
    for (const QString &t : dropped)
        QVERIFY(run(db, QStringLiteral("DELETE FROM `%1`").arg(t)));
}

// The statement `event` of the table fails with `code` (the server's conflict numbers) for the
// first `conflicts` runs of it on the calculation's session.
void TestRecalcConflicts::conflictsAreRecovered_data()
{
    // `condition` is SQL put into the trigger's IF: "1" lets any row of the event meet the
    // conflict, while the `atten` case narrows it to the update that takes `ok` from -1 to -2.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("conflicts");
    QTest::addColumn<bool>("givenUp");

    QTest::newRow("funds moves, a deadlock") << "funds_move" << "INSERT" << "1" << 1213 << 1 << false;
    QTest::newRow("funds moves, a lock wait") << "funds_move" << "INSERT" << "1" << 1205 << 1 << false;
    QTest::newRow("funds statuses, three deadlocks") << "funds_status" << "INSERT" << "1" << 1213 << 3 << false;
    QTest::newRow("month records, a deadlock") << "atten_month" << "INSERT" << "1" << 1213 << 1 << false;
    QTest::newRow("day marks taken, a deadlock") << "atten" << "UPDATE" << "NEW.ok = -2 AND OLD.ok = -1" << 1213 << 1
                                                 << false;
    // The count is far above what the retries use up, so each attempt fails until the run gives
    // up. With 3, the count goes 3, 2, 1, 0 and the next attempt passes.
    QTest::newRow("funds moves, deadlocks without end") << "funds_move" << "INSERT" << "1" << 1213 << 100000 << true;
}

void TestRecalcConflicts::conflictsAreRecovered()
{
    QFETCH(QString, table);
    QFETCH(QString, event);
    QFETCH(QString, condition);
    QFETCH(int, code);
    QFETCH(int, conflicts);
    QFETCH(bool, givenUp);

    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_conflicts"));
    QSqlDatabase full = TestDb::create(QStringLiteral("recalc_conflicts_full"), QStringLiteral("conflicts_full"));
    QVERIFY2(full.isOpen(), qPrintable(TestDb::lastError()));
    QString why;
    QVERIFY2(SchemaSetup::createCurrent(full, &why), qPrintable(why));
    // The first calculation is done before the trigger exists. The trigger counts in a user
    // variable because that keeps its new value when the failed statement is rolled back; a count
    // in a table would be rolled back with it and the conflict would repeat without end.
    prepareCompany(db, {QStringLiteral("funds_move"), QStringLiteral("funds_status"), QStringLiteral("atten_month")});
    // Only the session that set the count meets the conflicts.
    QVERIFY(run(db, QStringLiteral("CREATE TRIGGER test_conflict BEFORE %1 ON `%2` FOR EACH ROW IF @conflicts > 0 AND "
                                   "%3 THEN SET @conflicts = @conflicts - 1; SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = "
                                   "%4, MESSAGE_TEXT = 'test conflict'; END IF")
                        .arg(event, table, condition)
                        .arg(code)));

    QList<uint> failed;
    // -1 stays if the stop signal does not arrive, and -2 means that the count could not be read;
    // both fail the check after the run.
    qint64 left = -1;
    {
        // The block ends the log's life before the later calculations, so their messages do not
        // mix with those of the hindered run.
        LogLines log;
        Watcher watcher;
        const auto prepare = [&](Kalvet &engine, KalvetRepository &repo, FundsRepository &funds) {
            // Set through the repository's own connection, since a user variable belongs to one
            // session and the trigger reads that of the session that writes.
            QVERIFY(run(repo.database(), QStringLiteral("SET @conflicts = %1").arg(conflicts)));
            watcher.watch(static_cast<QObject *>(&engine), static_cast<QObject *>(&funds));
            watcher.onFailed = [&failed](uint uid) {
                if (!failed.contains(uid))
                    failed << uid;
            };
            // The callback runs after `prepare` has returned, so it keeps its own copy of the
            // connection handle. It has to ask on this session, as another would not see the
            // count.
            QSqlDatabase conn = repo.database();
            watcher.onStopped = [&left, conn] {
                QSqlQuery q(conn);
                left = q.exec(QStringLiteral("SELECT @conflicts")) && q.next() ? q.value(0).toLongLong() : -2;
            };
        };
        QVERIFY2(Recalc::calculate(db, plugin, &why, prepare), qPrintable(why));
        // A count that went down proves that the trigger fired. Without this check a run that
        // never touched the table would pass as recovered.
        QVERIFY2(left >= 0 && left < conflicts, "the conflict was not met");
        const QStringList errors = log.of(QtCriticalMsg);
        if (givenUp) {
            QVERIFY(!failed.isEmpty());
            QVERIFY2(!errors.filter(QStringLiteral("NOT calculated, the person stays due: test conflict")).isEmpty(),
                     qPrintable(errors.join('\n')));
        } else {
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
            QCOMPARE(failed, QList<uint>());
            // The batch that met it is run again whole.
            const QStringList warnings = log.of(QtWarningMsg);
            QVERIFY2(!warnings.filter(QStringLiteral("tried again after: test conflict")).isEmpty(),
                     qPrintable(warnings.join('\n')));
        }
    }
    // People given up on stay due: the next run stores them.
    if (givenUp)
        QVERIFY2(Recalc::calculate(db, plugin, &why), qPrintable(why));
    QVERIFY2(Recalc::calculateFromScratch(db, full, plugin, &why), qPrintable(why));
    const QString diff = Recalc::differences(Recalc::results(db), Recalc::results(full));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// Another session holds the fund tables while the run writes them, until the run has met the
// lock wait once: the funds are written again, as a calculation from scratch writes them.
void TestRecalcConflicts::fundsWaitForAnotherSession()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_conflicts_wait"));
    QSqlDatabase full = TestDb::create(QStringLiteral("recalc_conflicts_wait_full"), QStringLiteral("wait_full"));
    QVERIFY2(full.isOpen(), qPrintable(TestDb::lastError()));
    QString why;
    QVERIFY2(SchemaSetup::createCurrent(full, &why), qPrintable(why));
    prepareCompany(db, {QStringLiteral("funds_move"), QStringLiteral("funds_status")});

    // A connection of its own is needed: locks do not block the session that holds them.
    QSqlDatabase holder = QSqlDatabase::cloneDatabase(db, QStringLiteral("conflicts.holder"));
    QVERIFY(holder.open());
    // The row locks last until the transaction ends, so the rollback in onFundsFailed is what lets
    // the run go on.
    QVERIFY(holder.transaction());
    QVERIFY(run(holder, QStringLiteral("SELECT * FROM funds_move FOR UPDATE")));
    QVERIFY(run(holder, QStringLiteral("SELECT * FROM funds_status FOR UPDATE")));
    int met = 0;
    QList<uint> failed;
    {
        LogLines log;
        Watcher watcher;
        const auto prepare = [&](Kalvet &engine, KalvetRepository &repo, FundsRepository &funds) {
            // The server's default wait is 50 seconds; one second on the calculation's session
            // keeps the test short.
            QVERIFY(run(repo.database(), QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1")));
            watcher.watch(static_cast<QObject *>(&engine), static_cast<QObject *>(&funds));
            // The first timeout finds `met` at 0 and frees the tables; later ones just raise the
            // count. Other error numbers are neither counted nor release anything.
            watcher.onFundsFailed = [&](int error) {
                if (error == 1205 && met++ == 0)
                    holder.rollback();
            };
            watcher.onFailed = [&failed](uint uid) { failed << uid; };
        };
        QVERIFY2(Recalc::calculate(db, plugin, &why, prepare), qPrintable(why));
        const QStringList errors = log.of(QtCriticalMsg);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY(!log.of(QtWarningMsg).filter(QStringLiteral("tried again after: Lock wait timeout")).isEmpty());
    }
    // Frees the tables also when no timeout came. The handle must be emptied before
    // removeDatabase, which otherwise warns that the connection is still in use.
    holder.rollback();
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("conflicts.holder"));
    QVERIFY(met > 0);
    QCOMPARE(failed, QList<uint>());
    QVERIFY2(Recalc::calculateFromScratch(db, full, plugin, &why), qPrintable(why));
    const QString diff = Recalc::differences(Recalc::results(db), Recalc::results(full));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestRecalcConflicts::windowMarksWaitInTheBackground_data()
{
    // Both statements lock rows of person 2, the one the test marks: moving the marks back touches
    // the day rows as well as the person's row.
    QTest::addColumn<QString>("held");
    QTest::newRow("the person's days") << "SELECT * FROM atten WHERE uid = 2 FOR UPDATE";
    QTest::newRow("the person's row") << "SELECT * FROM people WHERE uid = 2 FOR UPDATE";
}

// A calculation holds rows of the person whose marks the window moves back: the window waits
// only briefly, the marks are written once the rows are free, and they are the marks written
// without the wait.
void TestRecalcConflicts::windowMarksWaitInTheBackground()
{
    QFETCH(QString, held);
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_conflicts_marks"));
    QString why;
    QVERIFY2(Recalc::createCompany(db, &why), qPrintable(why));
    QVERIFY2(Recalc::calculate(db, plugin, &why), qPrintable(why));
    const qint64 from = Recalc::day(2026, 11, 10);
    // One text for all that marking changes, the days as date:ok and then lastCalc:calc after a
    // bar. The days are ordered so that two texts can be compared, and the single arg fills both
    // places of %1.
    const auto marks = [&db](uint uid) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT (SELECT GROUP_CONCAT(`date`, ':', ok ORDER BY `date`) FROM atten WHERE uid = %1), "
                              "(SELECT CONCAT(lastCalc, ':', calc) FROM people WHERE uid = %1)").arg(uid));
        return q.next() ? q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() : QStringLiteral("none");
    };
    BackgroundCalculation window(10000, nullptr);
    window.setDatabase(db);
    // Without a wait first: the marks the person must get; then calculated again.
    window.doChangeLastCalc(LastCalcPerson, 2, uint(from));
    QVERIFY(!window.marksPending());
    const QString unhindered = marks(2);
    QVERIFY(unhindered.contains(QStringLiteral(":-1")));
    QVERIFY2(Recalc::calculate(db, plugin, &why), qPrintable(why));
    // The calculation has replaced the marks, so the comparison at the end cannot pass on what the
    // first marking left behind.
    QVERIFY(marks(2) != unhindered);

    QSqlDatabase holder = QSqlDatabase::cloneDatabase(db, QStringLiteral("conflicts.marks"));
    QVERIFY(holder.open());
    QVERIFY(holder.transaction());
    QVERIFY(run(holder, held));
    QElapsedTimer waited;
    waited.start();
    window.doChangeLastCalc(LastCalcPerson, 2, uint(from));
    // The call runs in the window's thread, so it must come back soon although the rows are still
    // held.
    QVERIFY2(waited.elapsed() < 5000, qPrintable(QString::number(waited.elapsed())));
    QVERIFY(window.marksPending());
    // qWait runs the event loop, which gives timers a chance to try again; with the rows still
    // locked the marks must stay pending.
    QTest::qWait(200);
    QVERIFY(window.marksPending());
    holder.rollback();
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("conflicts.marks"));
    QTRY_VERIFY_WITH_TIMEOUT(!window.marksPending(), 60000);
    QCOMPARE(marks(2), unhindered);
}

// The classes with Q_OBJECT are declared in a .cpp, so their generated code has to be included at
// the end.
QTEST_MAIN(TestRecalcConflicts)
#include "tst_recalc_conflicts.moc"
