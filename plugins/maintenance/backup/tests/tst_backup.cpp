// The backup plug-in, loaded as the service loads it, against the private MariaDB: the schedule,
// a dump restored into a fresh database, a failed dump, rotation and the slot bookkeeping.
#include "clientoptionfile.h"
#include "maintenanceinterface.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "testwait.h"
#include "verinfointerface.h"
#include "virtoprocess.h"

#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

using namespace TestDb;

namespace {
// Permission bits of a path. A failed stat gives 0xffff, which no value masked with 0777 can
// equal, so a missing file fails a comparison instead of passing for some mode.
uint mode(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? uint(st.st_mode & 0777) : 0xffff;
}

// The number under which a slot is booked: 4 March 2024 02:30 becomes 2403040230. Later slots give
// larger numbers within a century, and the value is too big for a signed 32-bit integer.
quint64 stamp(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyMMddhhmm")).toULongLong();
}

// Monday 4 March 2024.
const QDate kMonday(2024, 3, 4);

// The log lines written while it lives, passed on to the test's own handler.
class LogCapture
{
public:
    LogCapture()
    {
        // Set before the handler is installed, because the handler reaches the instance only
        // through this pointer. One capture at a time, for the same reason.
        s_current = this;
        m_previous = qInstallMessageHandler(handler);
    }
    ~LogCapture()
    {
        // The old handler goes back first; clearing the pointer before that would let a message
        // arrive with no instance to take it.
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList lines;

private:
    // Static because Qt takes a plain function pointer.
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        s_current->lines << message;
        // Qt Test ticks off its ignoreMessage expectations in the previous handler, so a message
        // swallowed here would make failedDumpLeavesNoFileAndNoRecord fail.
        s_current->m_previous(type, context, message);
    }
    static LogCapture *s_current;
    QtMessageHandler m_previous = nullptr;
};
LogCapture *LogCapture::s_current = nullptr;
} // namespace

// Qt Test runs the slots in the order declared. They share one plug-in instance and one database;
// init() wipes the settings in between, and each test sets those it needs.
class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pluginAnswersTheServiceInterfaces();
    void schedule_data();
    void schedule();
    void slowDumpIsCutOff();
    void dumpRestoresToTheSameTables();
    void failedDumpLeavesNoFileAndNoRecord();
    void folderThatCannotBeMadeFailsInTheDump();
    void slotOfTheCheckIsBooked();
    void rotation_data();
    void rotation();
    // Has to stay last: it deletes the shared plug-in instance.
    void serviceDumpsOnItsSchedule();

private:
    bool needAt(const QDateTime &now);
    void setVars(const QMap<QString, QVariant> &values);
    QString vars(const QString &key);
    QString writeScript(const QString &name, const QByteArray &body);
    bool runDump();
    QMap<QString, QString> checksums(QSqlDatabase &other);

    QSqlDatabase db;
    Server server;
    QTemporaryDir tmp;
    // The same object as `maintenance` below, seen as a QObject. Neither pointer may be used once
    // serviceDumpsOnItsSchedule has deleted it.
    QObject *plugin = nullptr;
    MaintenanceInterface *maintenance = nullptr;
};

void TestBackup::initTestCase()
{
    TARVO_TEST_DATABASE(created, "backup");
    db = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(TestDb::server(&server));
    // The accented names make the restore test also cover the character set: a dump that mangled
    // them would change the table's checksum.
    QVERIFY(exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES "
                     "(1, 11, 'Ján', 'Šťastný', 1), (2, 12, 'Eva', 'Nová', 1)"));

    qputenv("VIRTO_DATA_DIR", tmp.path().toUtf8());

    // Destroying the loader does not unload the library, so the instance outlives this function.
    QPluginLoader loader(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Backup.so"));
    plugin = loader.instance();
    QVERIFY2(plugin, qPrintable(loader.errorString()));
    // The test knows the plug-in only through its interfaces and its meta-object, which is why the
    // other methods are called by name with invokeMethod.
    maintenance = qobject_cast<MaintenanceInterface *>(plugin);
    QVERIFY(maintenance);
    maintenance->debugLevel = 2;
    maintenance->addDatabase(db);
    // A second database changes nothing: the first one is backed up.
    QSqlDatabase other = QSqlDatabase::cloneDatabase(db, QStringLiteral("other"));
    // Another database name, so that pluginAnswersTheServiceInterfaces can tell from the
    // connection name which of the two was taken.
    other.setDatabaseName(QStringLiteral("mysql"));
    maintenance->addDatabase(other);
}

// Runs before each test and before each data row, so no row sees the bookings of the one before.
// The pattern also covers the `maintenance.backuprotate.` settings; the desktop's
// `lastBackup.time` lies outside it and is named separately.
void TestBackup::init()
{
    QVERIFY(exec(db, "DELETE FROM vars WHERE name LIKE 'maintenance.backup%' OR name = 'lastBackup.time'"));
    qunsetenv("TARVO_MARIADB_DUMP");
}

void TestBackup::pluginAnswersTheServiceInterfaces()
{
    QVERIFY(plugin->inherits("Backup"));
    QCOMPARE(maintenance->getVersion(), QStringLiteral("1.2.4"));
    const auto info = qobject_cast<VerInfoInterface *>(plugin)->getVerInfo();
    QCOMPARE(info.value("ostrelType"), QStringLiteral("PLG.BK"));
    QCOMPARE(info.value("TARVODB"), QStringLiteral("20.03.05"));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{10}$")).match(info.value("BUILD")).hasMatch());
    QString name;
    QVERIFY(QMetaObject::invokeMethod(plugin, "connectionName", Q_RETURN_ARG(QString, name)));
    QVERIFY(name.startsWith(QStringLiteral("VIRTO.Backup.")));
    // The name ends in the database of the first addDatabase call; had the second replaced it,
    // this would be `mysql`.
    QVERIFY(name.endsWith(QLatin1Char('.') + db.databaseName()));
}

// Runs one check as if the clock showed `now`. The call is direct, as the plug-in lives in this
// thread, so the answer is there on return. A check also has side effects the tests rely on: it
// takes over the backup path and remembers the slot that a finished dump will book.
bool TestBackup::needAt(const QDateTime &now)
{
    // Stays false if the call fails; the warning then tells this from a true "not due".
    bool need = false;
    if (!QMetaObject::invokeMethod(plugin, "needBackupAt", Q_RETURN_ARG(bool, need), Q_ARG(QDateTime, now)))
        qWarning("needBackupAt not called");
    return need;
}

// REPLACE overwrites an earlier value, so a test may set the same key again. A failed QVERIFY
// leaves only this helper: the test is marked failed, but the caller runs on.
void TestBackup::setVars(const QMap<QString, QVariant> &values)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES (?, ?)", {it.key(), it.value()}));
}

// A missing row, a failed query and an empty value all give an empty string, so isEmpty() in the
// tests stands for "not booked". The bytes are decoded as UTF-8 here, whatever type the driver
// reports for the column.
QString TestBackup::vars(const QString &key)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT value FROM vars WHERE name = ?"));
    q.addBindValue(key);
    return q.exec() && q.next() ? QString::fromUtf8(q.value(0).toByteArray()) : QString();
}

void TestBackup::schedule_data()
{
    QTest::addColumn<QVariant>("days");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<qint64>("doneAgo");     // minutes before now of the booked slot; -1 none
    QTest::addColumn<qint64>("lastAgo");     // seconds since the plug-in's last dump; -1 none
    QTest::addColumn<qint64>("desktopAgo");  // seconds since the desktop's last dump; -1 none
    QTest::addColumn<bool>("need");

    // One minute past the 02:30 slot that most rows use.
    const QDateTime mon0231(kMonday, QTime(2, 31));
    const QDateTime sun0231(kMonday.addDays(6), QTime(2, 31));
    const QDateTime tue0231(kMonday.addDays(1), QTime(2, 31));
    // 127 is 1111111 in binary: all seven weekday bits are set.
    QTest::newRow("every day, after the slot") << QVariant(127) << "02:30" << mon0231 << -1LL << -1LL << -1LL << true;
    QTest::newRow("before the slot") << QVariant(127) << "02:30" << mon0231.addSecs(-120) << -1LL << -1LL << -1LL << false;
    // 65 = 1 + 64: bit 0 is Monday and bit 6 is Sunday, here 10 March. Tuesday's bit, worth 2, is
    // not set, so the next row is not due.
    QTest::newRow("Monday and Sunday: Sunday") << QVariant(65) << "02:30" << sun0231 << -1LL << -1LL << -1LL << true;
    QTest::newRow("Monday and Sunday: Tuesday") << QVariant(65) << "02:30" << tue0231 << -1LL << -1LL << -1LL << false;
    // 256 is bit 8 alone; cut to 8 bits it is 0, the same as no days.
    QTest::newRow("only the low 8 bits count") << QVariant(256) << "02:30" << mon0231 << -1LL << -1LL << -1LL << false;
    QTest::newRow("no days") << QVariant(0) << "02:30" << mon0231 << -1LL << -1LL << -1LL << false;
    QTest::newRow("slot done today") << QVariant(127) << "02:30" << mon0231 << 1LL << -1LL << -1LL << false;
    // The check is at 03:01. 31 minutes earlier is 02:30 the same day, so 2403040230 is booked
    // while the slot asked for is 2403040300. The last dump, an hour old, is beyond the
    // five-minute pause.
    QTest::newRow("a later slot the same day") << QVariant(127) << "03:00" << mon0231.addSecs(1800) << 31LL << 3600LL << -1LL << true;
    // 1441 minutes are a day and a minute: from Monday 02:31 back to Sunday 02:30, so Monday's
    // slot is still open.
    QTest::newRow("yesterday's slot done") << QVariant(127) << "02:30" << mon0231 << 1441LL << 86400LL << -1LL << true;
    // The slot itself is due here; only the dump made less than 300 seconds ago holds it back. The
    // two desktop rows pin down the limit: 299 still blocks, 300 no longer does.
    QTest::newRow("own dump 299 s ago") << QVariant(127) << "02:30" << mon0231 << 1441LL << 299LL << -1LL << false;
    QTest::newRow("desktop dump 299 s ago") << QVariant(127) << "02:30" << mon0231 << -1LL << -1LL << 299LL << false;
    QTest::newRow("desktop dump 300 s ago") << QVariant(127) << "02:30" << mon0231 << -1LL << -1LL << 300LL << true;
    // The check at 00:01 is due only if the unreadable time counts as 00:00; read as any time
    // after 00:01, it would not be.
    QTest::newRow("bad time is midnight") << QVariant(127) << "2:3x" << QDateTime(kMonday, QTime(0, 1)) << -1LL << -1LL << -1LL << true;
}

void TestBackup::schedule()
{
    QFETCH(QVariant, days);
    QFETCH(QString, time);
    QFETCH(QDateTime, now);
    QFETCH(qint64, doneAgo);
    QFETCH(qint64, lastAgo);
    QFETCH(qint64, desktopAgo);
    QFETCH(bool, need);
    setVars({{"maintenance.backup.days", days}, {"maintenance.backup.time", time}});
    // A value of -1 writes nothing, so the row is tested with the variable absent, not zero.
    if (doneAgo >= 0) {
        // The booked slot: the day's stamp at the configured time of that day.
        const QDateTime slotDay = now.addSecs(-doneAgo * 60);
        // Only the date comes from doneAgo; the time is fixed at 02:30 even in the row whose
        // configured time is 03:00, which is what makes that row's booking an earlier slot.
        setVars({{"maintenance.backup.done", stamp(QDateTime(slotDay.date(), QTime(2, 30)))}});
    }
    // Both last-dump times are Unix seconds, taken relative to the row's `now` and not to the real
    // clock.
    if (lastAgo >= 0)
        setVars({{"maintenance.backup.last", now.toSecsSinceEpoch() - lastAgo}});
    if (desktopAgo >= 0)
        setVars({{"lastBackup.time", now.toSecsSinceEpoch() - desktopAgo}});
    QCOMPARE(needAt(now), need);
}

QString TestBackup::writeScript(const QString &name, const QByteArray &body)
{
    const QString path = tmp.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write("#!/bin/sh\n" + body);
    // Closed before use: the content has to be on file, and Linux refuses to run a file that is
    // still open for writing.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Starts a dump through the plug-in's own check and waits for its end. True means only that the
// run ended, not that the dump succeeded: the failure tests expect true as well. False means that
// no dump began or that none ended within two minutes.
bool TestBackup::runDump()
{
    // Due now: every day, slot at midnight.
    setVars({{"maintenance.backup.days", 127}, {"maintenance.backup.time", "00:00"}});
    // Both spies exist before the call, as `started` is expected while start() is still running;
    // it is counted right after, without an event loop in between.
    QSignalSpy finished(plugin, SIGNAL(finished(QString)));
    QSignalSpy started(plugin, SIGNAL(started(QString)));
    QMetaObject::invokeMethod(plugin, "start");
    if (started.count() != 1)
        return false;
    // The count is looked at first: wait() waits for a further signal, so one that had already
    // come would cost the whole timeout and return false.
    return finished.count() == 1 || finished.wait(120000);
}

// Describes a database as a map from table name to checksum, plus the number of routines and
// triggers, so that two databases can be compared key by key. A table whose query fails is left
// out instead of reported, so callers must check the size and the keys too.
QMap<QString, QString> TestBackup::checksums(QSqlDatabase &d)
{
    QMap<QString, QString> out;
    QSqlQuery tables(d);
    // DATABASE() keeps the query free of a name, so it serves the original and the restored copy
    // alike. Views are left out, as they hold no rows of their own.
    tables.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = DATABASE() "
                               "AND table_type = 'BASE TABLE'"));
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    for (const QString &t : names) {
        QSqlQuery q(d);
        // The plug-in books the dump in `vars` after it was made.
        const QString sql = t == QLatin1String("vars")
                                ? QStringLiteral("SELECT COUNT(*), SUM(CRC32(CONCAT(name, '=', IFNULL(value, '')))) FROM vars "
                                                 "WHERE name NOT LIKE 'maintenance.backup.%'")
                                : QStringLiteral("CHECKSUM TABLE `%1`").arg(t);
        // Column 1 is the checksum in both queries. Column 0 is passed over: CHECKSUM TABLE puts
        // the database name there, which differs between the two.
        if (q.exec(sql) && q.next())
            out.insert(t, q.value(1).toString());
    }
    for (const char *kind : {"ROUTINES", "TRIGGERS"}) {
        QSqlQuery q(d);
        const QString schemaColumn = qstrcmp(kind, "ROUTINES") == 0 ? "routine_schema" : "trigger_schema";
        q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.%1 WHERE %2 = DATABASE()").arg(kind, schemaColumn));
        out.insert(QString::fromLatin1(kind), q.next() ? q.value(0).toString() : QString());
    }
    return out;
}

void TestBackup::slowDumpIsCutOff()
{
    const QString dir = tmp.filePath("slow");
    const QString pidFile = tmp.filePath("slow.pid");
    // The shell writes its process id and then becomes `sleep` through exec, so the id in the file
    // is that of the very process the time limit has to end.
    qputenv("TARVO_MARIADB_DUMP", writeScript("dumpslow.sh", "echo $$ > '" + pidFile.toUtf8() + "'\nexec sleep 600\n").toUtf8());
    setVars({{"maintenance.backup.path", dir}, {"maintenance.backup.days", 127}, {"maintenance.backup.time", "00:00"}});
    QSignalSpy finished(plugin, SIGNAL(finished(QString)));
    QMetaObject::invokeMethod(plugin, "start");
    // Five minutes, counted from the program's start.
    QTimer *limit = nullptr;
    // Looks for a running timer by its object name among all descendants of the plug-in. It is
    // polled, because the timer is armed only after the program has started.
    auto armed = [&]() {
        const auto timers = plugin->findChildren<QTimer *>(QStringLiteral("timeLimit"));
        for (QTimer *t : timers)
            if (t->isActive())
                limit = t;
        return limit != nullptr;
    };
    QTRY_VERIFY(armed());
    QCOMPARE(limit->interval(), 300000);
    // The shell creates the file before echo fills it, so existence alone could yield an empty id.
    QTRY_VERIFY(QFile::exists(pidFile) && QFile(pidFile).size() > 0);
    QFile pidText(pidFile);
    QVERIFY(pidText.open(QIODevice::ReadOnly));
    const QByteArray pid = pidText.readAll().trimmed();
    QCOMPARE(finished.count(), 0);
    // Expected before the timeout slot is called by hand on the timer's parent, which spares the
    // test the real five minutes.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Backuper failed! Error:.*Backuper timeout!"));
    // Its time is up.
    QVERIFY(QMetaObject::invokeMethod(limit->parent(), "backuperTimeout"));
    QTRY_COMPARE(finished.count(), 1);
    // An ended process keeps its /proc entry until its parent has collected it, so this asks for
    // both.
    QVERIFY(!QFile::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid)));  // the program was ended
    // An empty list also results if the folder was never made; either way no partial dump remains.
    QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList());
    QVERIFY(vars("maintenance.backup.done").isEmpty());
}

void TestBackup::dumpRestoresToTheSameTables()
{
    // The empty path is the default folder below the working folder, made owner-only.
    QTemporaryDir work;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    const QString argvFile = tmp.filePath("argv.txt");
    // The wrapper notes its arguments one per line and then becomes the real dump program, so the
    // dump is genuine and its command line can be inspected afterwards.
    qputenv("TARVO_MARIADB_DUMP", writeScript("dumpwrap.sh", "printf '%s\\n' \"$@\" > '" + argvFile.toUtf8() +
                                                                  "'\nexec mariadb-dump \"$@\"\n").toUtf8());
    setVars({{"maintenance.backup.path", ""}, {"maintenance.backuprotate.type", 0}});
    const QDate checked = QDate::currentDate();
    const bool ran = runDump();
    // Put back before `ran` is verified: a failing QVERIFY returns at once, and later tests would
    // be left in a folder that is deleted with `work`.
    QDir::setCurrent(previous);
    QVERIFY(ran);

    const QString file = vars("maintenance.backup.file");
    QVERIFY2(QRegularExpression(QStringLiteral("^%1_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.sql$")
                                    .arg(db.databaseName())).match(file).hasMatch(), qPrintable(file));
    const QString folder = work.filePath("server/backups");
    const QString path = folder + QLatin1Char('/') + file;
    QVERIFY(QFile::exists(path));
    QCOMPARE(mode(path), 0600u);
    QCOMPARE(mode(folder), 0700u);
    // The slot of the day the check ran (a run begun at 23:59:59 checks the next day's).
    const quint64 done = vars("maintenance.backup.done").toULongLong();
    QVERIFY2(done == stamp(QDateTime(checked, QTime(0, 0))) || done == stamp(QDateTime(checked.addDays(1), QTime(0, 0))),
             qPrintable(QString::number(done)));
    QVERIFY(qAbs(vars("maintenance.backup.last").toLongLong() - QDateTime::currentSecsSinceEpoch()) < 120);

    // The password reached the program in no argument.
    QFile argv(argvFile);
    QVERIFY(argv.open(QIODevice::ReadOnly));
    const QByteArray args = argv.readAll();
    // MariaDB programs accept this option only as the first argument. It names the file that
    // carries the login.
    QVERIFY(args.startsWith("--defaults-extra-file="));
    // The password must not be empty, since every text contains the empty string and the check
    // would say nothing.
    QVERIFY(!server.password.isEmpty() && !args.contains(server.password.toUtf8()));

    // The dump restored into a fresh database gives the same tables, routines and triggers.
    QSqlDatabase restored = create(QStringLiteral("backup_restore"), QStringLiteral("restored"));
    QVERIFY(restored.isOpen());
    // With a socket the host and port are left blank, so the client connects by one way only.
    ClientOptionFile options(server.socket.isEmpty() ? server.host : QString(), server.socket.isEmpty() ? server.port : 0,
                             server.user, server.password, server.socket);
    QProcess client;
    client.setStandardInputFile(path);
    client.start(QStringLiteral("mariadb"), {options.argument(), restored.databaseName()});
    QVERIFY(client.waitForFinished(120000));
    QVERIFY2(client.exitCode() == 0, client.readAllStandardError().constData());
    const auto before = checksums(db);
    // checksums() hides failed queries; without a minimum size, two nearly empty maps would
    // compare as equal.
    QVERIFY(before.size() > 20);
    const auto after = checksums(restored);
    // The keys are compared first, to catch a table missing on one side; the loop then names the
    // table that differs.
    QCOMPARE(after.keys(), before.keys());
    for (const QString &t : before.keys())
        QVERIFY2(after.value(t) == before.value(t), qPrintable(t));

    // The slot is booked: the next check finds nothing to do.
    QSignalSpy started(plugin, SIGNAL(started(QString)));
    QMetaObject::invokeMethod(plugin, "start");
    QCOMPARE(started.count(), 0);
}

void TestBackup::failedDumpLeavesNoFileAndNoRecord()
{
    const QString dir = tmp.filePath("failed");
    qputenv("TARVO_MARIADB_DUMP", writeScript("dumpfail.sh",
                                              "for a in \"$@\"; do case \"$a\" in --result-file=*) "
                                              "echo '-- partial' > \"${a#--result-file=}\";; esac; done\n"
                                              "echo 'first' >&2; echo 'Got error: 1045' >&2; exit 2\n").toUtf8());
    setVars({{"maintenance.backup.path", dir}});
    // The dump program's complaint reaches the log as it is written, whatever the debug level.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DBBackuper - Error:.*Got error: 1045",
                                                           QRegularExpression::DotMatchesEverythingOption));
    LogCapture log;
    QVERIFY(runDump());
    // The error slot says so at the debug level; the command line is not logged.
    QVERIFY(log.lines.contains(QStringLiteral("DBBackuper::backuperReadyReadError()")));
    for (const QString &line : qAsConst(log.lines))
        QVERIFY2(!line.contains(QLatin1String("command")) && !line.contains(QLatin1String("--result-file")), qPrintable(line));
    QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList());
    QVERIFY(vars("maintenance.backup.done").isEmpty());
    // An entry here would also hold back the retry below, by the five-minute pause after a dump.
    QVERIFY(vars("maintenance.backup.last").isEmpty());
    // Not booked: the next check tries again.
    QVERIFY(runDump());
}

// A folder that cannot be made is logged; the dump program is started all the same and its
// complaint about the missing folder is the failure.
void TestBackup::folderThatCannotBeMadeFailsInTheDump()
{
    // A plain file where the parent folder should be makes creation fail even for root, whom
    // missing permissions would not stop.
    QFile blocker(tmp.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString dir = tmp.filePath("blocker/dumps");
    const QString argvFile = tmp.filePath("argv-blocked.txt");
    qputenv("TARVO_MARIADB_DUMP", writeScript("dumpblocked.sh", "printf '%s\\n' \"$@\" > '" + argvFile.toUtf8() +
                                                                     "'\nexec mariadb-dump \"$@\"\n").toUtf8());
    setVars({{"maintenance.backup.path", dir}});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Backup path .*/blocker/dumps is not valid directory - trying create\\.\\.$"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Could not create backup directory .*/blocker/dumps ERROR: \\d+$"));
    // The client's message may come in pieces, each logged; the failure names the whole of it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^DBBackuper - Error:"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Backuper failed! Error:.*blocker/dumps/"));
    QVERIFY(runDump());
    QFile argv(argvFile);
    QVERIFY(argv.open(QIODevice::ReadOnly));
    QVERIFY(argv.readAll().contains("--result-file=" + QFile::encodeName(dir) + '/'));
    // The file in the way must not have been replaced by a folder.
    QVERIFY(QFileInfo(tmp.filePath("blocker")).isFile());
    QVERIFY(vars("maintenance.backup.done").isEmpty());
}

void TestBackup::slotOfTheCheckIsBooked()
{
    // A check just before midnight books that day's slot, whenever the dump ends.
    setVars({{"maintenance.backup.days", 127}, {"maintenance.backup.time", "23:58"},
             {"maintenance.backuprotate.type", 0}});
    const QDateTime beforeMidnight(kMonday, QTime(23, 59));
    QVERIFY(needAt(beforeMidnight));
    // Stands in for the end of a dump. The booking must be 2403042358, from the check above,
    // although the real clock is at another day.
    QMetaObject::invokeMethod(plugin, "backuperFinished", Q_ARG(bool, true), Q_ARG(QString, tmp.filePath("x.sql")));
    QCOMPARE(vars("maintenance.backup.done").toULongLong(), stamp(QDateTime(kMonday, QTime(23, 58))));
    // Only the file name is recorded, without its folder.
    QCOMPARE(vars("maintenance.backup.file"), QStringLiteral("x.sql"));
    // The next day's slot is still due.
    setVars({{"maintenance.backup.last", 0}});
    QVERIFY(needAt(QDateTime(kMonday.addDays(1), QTime(23, 59))));
}

void TestBackup::rotation_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<uint>("value");
    QTest::addColumn<QStringList>("kept");

    // Ten dumps of this database, one a week old per step (index 0 the newest), plus strangers.
    QTest::newRow("count 7 keeps the seven newest") << 2 << 7u << QStringList{"0", "1", "2", "3", "4", "5", "6"};
    QTest::newRow("count 10 keeps all") << 2 << 10u << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // Dump i is 7i + 1 days old: number 8 is 57 days and stays, number 9 is 64 and goes. With 20
    // days, number 2 (15 days) stays and number 3 (22 days) goes.
    QTest::newRow("age 60 days") << 1 << 60u << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8"};
    QTest::newRow("age 20 days") << 1 << 20u << QStringList{"0", "1", "2"};
    // Taken literally, an age limit of 0 days would remove all ten.
    QTest::newRow("value 0 removes nothing") << 1 << 0u << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    QTest::newRow("unknown type removes nothing") << 3 << 1u << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
}

void TestBackup::rotation()
{
    QFETCH(int, type);
    QFETCH(uint, value);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    const QString name = db.databaseName();
    const QDateTime now = QDateTime::currentDateTime();
    auto touch = [&](const QString &file, const QDateTime &mtime) {
        QFile f(dir.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("--");
        // Flushed before the time is set; a later write of buffered data would move the
        // modification time to now.
        f.flush();
        QVERIFY(f.setFileTime(mtime, QFileDevice::FileModificationTime));
    };
    // The dates in the names run against the file times: number 0 is named 10 January but is the
    // newest, number 9 is named 19 January and is the oldest. Sorting by name would keep the wrong
    // ones.
    for (int i = 0; i < 10; ++i)
        touch(QStringLiteral("%1_2024-01-%2_01-00-00.sql").arg(name).arg(10 + i), now.addDays(-7 * i - 1));
    // Near misses of the dump pattern: another database, no date, a database whose name merely
    // begins the same, and an extra suffix. All are three years old, so age would not spare them.
    const QStringList strangers{QStringLiteral("other_2020-01-01_01-00-00.sql"), name + QStringLiteral("_old.sql"),
                                name + QStringLiteral("_x_2020-01-01_01-00-00.sql"),
                                name + QStringLiteral("_2020-01-01_01-00-00.sql.part")};
    for (const QString &s : strangers)
        touch(s, now.addYears(-3));

    setVars({{"maintenance.backup.days", 127}, {"maintenance.backup.path", dir.path()}});
    needAt(QDateTime(kMonday, QTime(12, 0)));  // takes the backup path
    QMetaObject::invokeMethod(plugin, "rotateBackups", Q_ARG(int, type), Q_ARG(uint, value));

    QStringList expected = strangers;
    for (const QString &i : kept)
        expected << QStringLiteral("%1_2024-01-%2_01-00-00.sql").arg(name).arg(10 + i.toInt());
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    // Both sides are sorted the same way, so only the set of files counts.
    expected.sort();
    left.sort();
    QCOMPARE(left, expected);
}

void TestBackup::serviceDumpsOnItsSchedule()
{
    // The service alone runs the schedule now.
    delete plugin;
    plugin = nullptr;
    const QString folder = tmp.filePath("service");
    setVars({{"maintenance.backup.days", 127}, {"maintenance.backup.time", "00:00"},
             {"maintenance.backup.path", folder}, {"maintenance.backuprotate.type", 2},
             {"maintenance.backuprotate.value", 1}});
    QTemporaryDir plugins;
    // A folder holding just this link, so the service finds no other plug-in there.
    QVERIFY(QFile::link(qEnvironmentVariable("TARVO_PLUGIN_DIR") + "/Backup.so", plugins.filePath("Backup.so")));
    VirtoProcess service;
    service.writeFile("tarvo.ini", QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                                       .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    service.writeFile("virto.ini", "[global]\ndebugLevel=1\n[Virto]\ninterval=0\nmaintenanceEnabled=false\n"
                                   "[HTTP]\nsslProxy=false\n");
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(service.start({QString::number(port), "--no-service"}, plugins.path(), port), qPrintable(service.log()));
    // The first check comes a minute after the start.
    QTRY_VERIFY_WITH_TIMEOUT(!vars("maintenance.backup.done").isEmpty(), TestWait::functionTimeoutMs());
    const QString file = vars("maintenance.backup.file");
    QVERIFY(QFile::exists(folder + QLatin1Char('/') + file));
    QCOMPARE(mode(folder + QLatin1Char('/') + file), 0600u);
    // The dump is booked before the old ones are rotated away; the run ends after that.
    QTRY_VERIFY2_WITH_TIMEOUT(service.log().contains("Virto::maintenancePluginFinished"), qPrintable(service.log().right(3000)),
                              TestWait::functionTimeoutMs());
    // Stopped before the log is read, so that the lines of the shutdown are checked too.
    service.stop();
    const QString log = service.log();
    QVERIFY(!log.contains(server.password));
    // Part of Qt's warning when an SQL connection is used outside the thread that made it; the
    // plug-in has to use its own clone there.
    QVERIFY(!log.contains("does not belong to the calling thread"));
}

// No display is needed, but the application object is: process ends and timers arrive through its
// event loop.
QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
