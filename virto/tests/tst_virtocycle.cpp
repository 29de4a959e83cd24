// One timer cycle of the service object on the real database: heartbeat, maintenance schedule
// and the diagnostic attendance query; the central connection as the desktop program stores it.
#include "dbhelper.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "virto.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

namespace {
// The face thread and maintenance runs on pool threads log while the test thread does: the store
// is locked.
QMutex g_lock;
QStringList g_messages;
QtMessageHandler g_previous = nullptr;
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&g_lock);
        g_messages << message;
    }
    if (type != QtDebugMsg)
        g_previous(type, context, message);
}
QStringList messages()
{
    QMutexLocker lock(&g_lock);
    return g_messages;
}
void clearMessages()
{
    QMutexLocker lock(&g_lock);
    g_messages.clear();
}
} // namespace

class TestVirtoCycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cycleWritesHeartbeatAndDailyMaintenanceOnce();
    void maintenanceEveryNthCycle();
    void resumeKeepsTheTimerOffWithoutInterval();
    void invalidAttendanceIsReported();
    void desktopsDefaultPasswordConnects();

private:
    void writeIni(const QByteArray &virtoIni);
    void writeTarvoIni();
    QVariant var(const QString &name);
    int dueMessages() const;

    QSqlDatabase db;
    QTemporaryDir dir;
};

void TestVirtoCycle::initTestCase()
{
    TARVO_TEST_DATABASE(created, "virto_cycle");
    db = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    writeTarvoIni();
    qputenv("VIRTO_DATA_DIR", dir.path().toUtf8());
    qputenv("VIRTO_PLUGIN_DIR", dir.filePath(QStringLiteral("none")).toUtf8());
    g_previous = qInstallMessageHandler(capture);
}

void TestVirtoCycle::cleanupTestCase()
{
    // Maintenance runs still going log into the store until they end.
    QThreadPool::globalInstance()->waitForDone();
    qInstallMessageHandler(g_previous);
}

void TestVirtoCycle::writeTarvoIni()
{
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    QFile tarvo(dir.filePath(QStringLiteral("tarvo.ini")));
    QVERIFY(tarvo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    tarvo.write(QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                    .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
}

void TestVirtoCycle::writeIni(const QByteArray &virtoIni)
{
    QFile f(dir.filePath(QStringLiteral("virto.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(virtoIni);
}

QVariant TestVirtoCycle::var(const QString &name)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT value FROM vars WHERE name = ?"));
    q.addBindValue(name);
    return q.exec() && q.next() ? q.value(0) : QVariant();
}

int TestVirtoCycle::dueMessages() const
{
    return int(messages().filter(QStringLiteral("another databases in maintenance")).size());
}

void TestVirtoCycle::cycleWritesHeartbeatAndDailyMaintenanceOnce()
{
    // The day must not change under the cycles below: a run begun in a day's last minutes
    // starts after midnight's minute.
    const auto nearMidnight = [] {
        const QTime now = QTime::currentTime();
        return now >= QTime(23, 59) || now < QTime(0, 1);
    };
    QTRY_VERIFY_WITH_TIMEOUT(!nearMidnight(), 150000);
    QSqlQuery(db).exec(QStringLiteral("DELETE FROM vars WHERE name IN ('VIRTO.alive', 'maintenance.last')"));
    // Midnight: today's time has always passed, whatever the hour the test runs at.
    writeIni("[global]\ndebugLevel=1\n[HTTP]\nsslProxy=false\n[Virto]\nmaintenanceTime=0\n");
    const auto stampDaysAgo = [this](int days) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("UPDATE vars SET value = ? WHERE name = 'maintenance.last'"));
        q.addBindValue(QDateTime::currentDateTime().addDays(-days).toSecsSinceEpoch());
        return q.exec();
    };
    {
        Virto virto(nullptr);
        QVERIFY(virto.init(QCoreApplication::instance()));
        clearMessages();
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        virto.doWork();
        QVERIFY(var(QStringLiteral("VIRTO.alive")).toLongLong() >= before);
        // Never ran: due at once, stamped in vars.
        const qint64 last = var(QStringLiteral("maintenance.last")).toLongLong();
        QVERIFY(last >= before);
        QCOMPARE(dueMessages(), 1);
        // The same day it is not due again, however many cycles come.
        virto.doWork();
        virto.doWork();
        QCOMPARE(dueMessages(), 1);
        QCOMPARE(var(QStringLiteral("maintenance.last")).toLongLong(), last);
        // An old stamp is not caught up at another time of day than the one set.
        QVERIFY(stampDaysAgo(2));
        virto.doWork();
        QCOMPARE(dueMessages(), 1);
        QVERIFY(messages().filter(QStringLiteral("checkInvalidAttendance() FAILED")).isEmpty());
    }
    // In the minute of the time set it is due once more (tried again should the minute end
    // between reading the clock and the cycle).
    bool inMinute = false;
    for (int attempt = 0; attempt < 3 && !inMinute; ++attempt) {
        QVERIFY(stampDaysAgo(2));
        const QTime at = QTime::currentTime();
        writeIni(QStringLiteral("[global]\ndebugLevel=1\n[HTTP]\nsslProxy=false\n[Virto]\nmaintenanceTime=%1\n")
                     .arg(at.hour() * 100 + at.minute())
                     .toLatin1());
        Virto virto(nullptr);
        QVERIFY(virto.init(QCoreApplication::instance()));
        clearMessages();
        virto.doWork();
        const QTime after = QTime::currentTime();
        inMinute = after.hour() == at.hour() && after.minute() == at.minute();
        if (inMinute)
            QCOMPARE(dueMessages(), 1);
    }
    QVERIFY(inMinute);
}

void TestVirtoCycle::maintenanceEveryNthCycle()
{
    writeIni("[global]\ndebugLevel=1\n[HTTP]\nsslProxy=false\n[Virto]\nmaintenanceInterval=3\n");
    Virto virto(nullptr);
    QVERIFY(virto.init(QCoreApplication::instance()));
    clearMessages();
    QList<int> due;
    for (int cycle = 1; cycle <= 7; ++cycle) {
        const int before = dueMessages();
        virto.doWork();
        if (dueMessages() > before)
            due << cycle;
    }
    QCOMPARE(due, QList<int>({3, 6}));
}

void TestVirtoCycle::resumeKeepsTheTimerOffWithoutInterval()
{
    for (const int interval : {0, 60}) {
        writeIni(QStringLiteral("[global]\ndebugLevel=1\n[HTTP]\nsslProxy=false\n[Virto]\ninterval=%1\n"
                                "maintenanceEnabled=false\n")
                     .arg(interval)
                     .toLatin1());
        Virto virto(nullptr);
        QVERIFY(virto.init(QCoreApplication::instance()));
        virto.pause();
        QVERIFY(!virto.cycleTimerActive());
        virto.resume();
        QCOMPARE(virto.cycleTimerActive(), interval != 0);
    }
}

void TestVirtoCycle::invalidAttendanceIsReported()
{
    QSqlQuery q(db);
    QVERIFY2(q.exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname) VALUES (901, 901, 'Eva', 'Nova')")),
             qPrintable(q.lastError().text()));
    QVERIFY2(q.exec(QStringLiteral("INSERT INTO atten (uid, month, dom, entry, `leave`, total, diff) "
                                   "VALUES (901, 202401, 5, 100, 200000, 100, 0)")),
             qPrintable(q.lastError().text()));
    writeIni("[global]\ndebugLevel=1\n[HTTP]\nsslProxy=false\n[Virto]\nmaintenanceEnabled=false\n");
    Virto virto(nullptr);
    QVERIFY(virto.init(QCoreApplication::instance()));
    clearMessages();
    virto.doWork();
    QVERIFY2(messages().contains(QStringLiteral("TODO 5668 - invalid attendance records: 1")),
             qPrintable(messages().join(QLatin1Char('\n'))));
    QVERIFY(!messages().filter(QStringLiteral("Nova | Eva | 901 | 901 | 202401 | 5 | 100 | 200000")).isEmpty());
    // The same on a server with ONLY_FULL_GROUP_BY (the central connection's session here).
    QSqlDatabase central = QSqlDatabase::database(QStringLiteral("VIRTO.TARVODB"), false);
    QVERIFY(TestDb::exec(central, QStringLiteral("SET SESSION sql_mode = CONCAT(@@sql_mode, ',ONLY_FULL_GROUP_BY')")));
    clearMessages();
    virto.checkInvalidAttendance();
    QVERIFY2(messages().contains(QStringLiteral("TODO 5668 - invalid attendance records: 1")),
             qPrintable(messages().join(QLatin1Char('\n'))));
}

// The desktop program leaves the installation's default password out of tarvo.ini: the service
// takes the same default and reaches the database.
void TestVirtoCycle::desktopsDefaultPasswordConnects()
{
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    qputenv("TARVO_DB_DEFAULT_PASSWORD", server.password.toUtf8());
    auto restore = qScopeGuard([this] {
        qunsetenv("TARVO_DB_DEFAULT_PASSWORD");
        writeTarvoIni();
    });
    {
        QFile::remove(dir.filePath(QStringLiteral("tarvo.ini")));
        QSettings ini(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
        DBHelper::saveDbConnectionSettings(ini, QStringLiteral("127.0.0.1"), quint16(server.port), db.databaseName(),
                                           server.user, server.password);
    }
    QVERIFY(!QSettings(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat).contains(QStringLiteral("DB/pass")));
    writeIni("[global]\ndebugLevel=1\n[HTTP]\nsslProxy=false\n[Virto]\nmaintenanceEnabled=false\n");
    clearMessages();
    Virto virto(nullptr);
    QVERIFY(virto.init(QCoreApplication::instance()));
    QVERIFY(!messages().filter(QStringLiteral("DB/pass is not configured")).isEmpty());
    QVERIFY(virto.dbOpen());
    // The value itself is never logged.
    QVERIFY(messages().filter(server.password).isEmpty());
}

QTEST_GUILESS_MAIN(TestVirtoCycle)
#include "tst_virtocycle.moc"
