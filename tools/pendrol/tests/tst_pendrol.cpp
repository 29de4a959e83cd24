// The monthly records tool offscreen on the private MariaDB: months filled in the program's own
// zone, missing records created, missing totals with a stored month between missing ones, and
// the emptying of the table with its question answered both ways.
#include "pendrolwidget.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "tst_kalvetrepository_db.h"
#include "ui_pendrolwidget.h"
#include "uiservices.h"

#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using TestDb::exec;
using TestDb::scalar;
using KdTest::addDay;
using KdTest::addGroup;
using KdTest::addPerson;

namespace {
qint64 at(int y, int m, int d, int h, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min)).toSecsSinceEpoch();
}
} // namespace

class TestPendrol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fixThenCreateMissing();
    void totalsAfterStoredMonth();
    void deleteAllAskedFirst();
    void lastRunShown_data();
    void lastRunShown();
    void screenshot();

private:
    QString var(const QString &name) { return value("SELECT value FROM vars WHERE name = ?", {name}); }
    QString value(const QString &sql, const QVariantList &binds)
    {
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant &b : binds)
            q.addBindValue(b);
        return q.exec() && q.next() ? q.value(0).toString() : QString();
    }
    QString log() const { return window->ui->logEdit->toPlainText(); }

    QSqlDatabase db;
    TestDb::Server server;
    QTemporaryDir dir;
    QScopedPointer<PendrolWidget> window;
    RecordingUiServices ui;
};

void TestPendrol::initTestCase()
{
    // The window takes the default connection; the test keeps its own.
    db = TestDb::create(QStringLiteral("pendrol"), QStringLiteral("test"));
    if (!db.isOpen()) {
        if (TestDb::mustHaveDatabase())
            QFAIL(qPrintable(TestDb::lastError()));
        QSKIP(qPrintable(TestDb::lastError()));
    }
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(TestDb::server(&server));
    QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES ('ver_db', '22.03.21')"));
    addGroup(db, 1);
    addPerson(db, 1, 1, uint(at(2023, 1, 1, 0)));
    addPerson(db, 2, 1, uint(at(2023, 1, 1, 0)));
    QFile ini(dir.filePath(QStringLiteral("tarvo.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The server through its socket, the port a wrong one: DB/socket is taken.
    QVERIFY(!server.socket.isEmpty());
    ini.write(QStringLiteral("[global]\ndebugLevel=1\n[DB]\nhost=localhost\nport=1\nsocket=%1\ndbName=%2\nuser=%3\npass=%4\n")
                  .arg(server.socket, db.databaseName(), server.user, server.password).toUtf8());
}

void TestPendrol::init()
{
    window.reset(new PendrolWidget(dir.filePath(QStringLiteral("tarvo.ini"))));
    window->show();
    QTRY_COMPARE(window->ui->labDbVersion->text(), QStringLiteral("22.03.21"));
    QTRY_VERIFY(log().contains(QStringLiteral("Load info SUCCESS")));
    QVERIFY(log().startsWith(QStringLiteral("Initializing Database connection..\n")));
    QVERIFY(log().contains(QStringLiteral("Loading version..\nLoad version  SUCCESS\nSucessfully connected to database\n")));
    // The settings file it read is named.
    QVERIFY(log().contains(QStringLiteral("Settings file: ")
                           + QDir::toNativeSeparators(QFileInfo(dir.filePath(QStringLiteral("tarvo.ini"))).absoluteFilePath())));
    ui.clear();
}

void TestPendrol::cleanup()
{
    window.reset();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

void TestPendrol::fixThenCreateMissing()
{
    // January complete; two days without a month, one of them an hour before midnight UTC at the
    // end of February: its month is that of this program's zone.
    addDay(db, 1, uint(at(2024, 1, 8, 0)), {{"wta", 100}});
    addDay(db, 1, uint(at(2024, 1, 9, 0)), {{"wta", 200}});
    const qint64 lateFeb = QDateTime(QDate(2024, 2, 29), QTime(23, 30), Qt::UTC).toSecsSinceEpoch();
    const qint64 midFeb = at(2024, 2, 12, 0);
    for (qint64 t : {lateFeb, midFeb})
        QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, wta) VALUES (1, ?, NULL, 1, 1, 50)", {t}));
    window->loadInfo();
    QVERIFY(window->ui->butUpdateNull->isEnabled());
    QCOMPARE(window->ui->butUpdateNull->text(), QStringLiteral("FIX 4 [atten] records"));

    window->ui->butUpdateNull->click();
    QVERIFY(log().contains(QStringLiteral("Update NULL months in [atten] table is DONE, affected rows: 2")));
    for (qint64 t : {lateFeb, midFeb})
        QCOMPARE(value("SELECT month FROM atten WHERE uid = 1 AND `date` = ?", {t}),
                 QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyyMM")));
    QVERIFY(!window->ui->butUpdateNull->isEnabled());

    QVERIFY(window->ui->butCreateMissing->isEnabled());
    window->ui->cbSaveResult->setChecked(true);
    window->ui->butCreateMissing->click();
    const qint64 months = scalar(db, "SELECT COUNT(DISTINCT month) FROM atten WHERE uid = 1");
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_month WHERE uid = 1"), months);
    QCOMPARE(scalar(db, "SELECT wta FROM atten_month WHERE uid = 1 AND month = 202401"), qint64(300));
    QVERIFY(log().contains(QStringLiteral("Creating absent records in [atten_month] table is DONE, created rows: %1").arg(months)));
    QCOMPARE(var(QStringLiteral("maintenance.createAbsentAttenMonthRecords.res")), QString::number(months));
    QVERIFY(var(QStringLiteral("maintenance.createAbsentAttenMonthRecords.end")).toLongLong() > 0);
    QCOMPARE(window->ui->labCreatedRes->text(), QStringLiteral("created %1 records").arg(months));
    QVERIFY(!window->ui->butCreateMissing->isEnabled());
    QCOMPARE(window->ui->tableAttenMonth->model()->rowCount(), int(months));
}

void TestPendrol::totalsAfterStoredMonth()
{
    // Person 2: January and March open, February stored between them.
    addDay(db, 2, uint(at(2024, 1, 10, 0)), {{"wta", 40}});
    addDay(db, 2, uint(at(2024, 2, 10, 0)), {{"wta", 60}});
    addDay(db, 2, uint(at(2024, 3, 11, 0)), {{"wta", 7}});
    QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, wtaTotal) VALUES (2, 202401, NULL), (2, 202402, 1000), "
                     "(2, 202403, NULL)"));
    window->refreshAttenMonthTable();
    QCOMPARE(window->ui->butCalculateWtaTotal->text(), QStringLiteral("Calculate missing wtaTotal (2)"));
    window->ui->cbSaveResult->setChecked(true);
    window->ui->butCalculateWtaTotal->click();
    QCOMPARE(scalar(db, "SELECT wtaTotal FROM atten_month WHERE uid = 2 AND month = 202401"), qint64(40));
    QCOMPARE(scalar(db, "SELECT wtaTotal FROM atten_month WHERE uid = 2 AND month = 202403"), qint64(1007));
    QVERIFY(log().contains(QStringLiteral("Calculate absent [atten_month].wtaTotal DONE, updated rows: 2")));
    QCOMPARE(var(QStringLiteral("maintenance.calculateAbsentAttenMonthWtaTotal.res")), QStringLiteral("2"));
    QCOMPARE(window->ui->butCalculateWtaTotal->text(), QStringLiteral("Calculate missing wtaTotal"));
    QVERIFY(!window->ui->butCalculateWtaTotal->isEnabled());
}

void TestPendrol::deleteAllAskedFirst()
{
    QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES ('maintenance.createAbsentAttenMonthRecords.res', '3'), "
                     "('maintenance.calculateAbsentAttenMonthWtaTotal.res', '2')"));
    QVERIFY(exec(db, "INSERT IGNORE INTO atten_month (uid, month, wtaTotal) VALUES (1, 202312, 5)"));
    const qint64 before = scalar(db, "SELECT COUNT(*) FROM atten_month");
    QVERIFY(before > 0);
    const QString logBefore = log();
    ui.buttonAnswers = {QMessageBox::No};
    window->ui->butDeleteAllAttenMonth->click();
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages.at(0).icon, QMessageBox::Warning);
    QCOMPARE(ui.messages.at(0).title, QStringLiteral("Delete all records in [atten_month] table!"));
    QVERIFY(ui.messages.at(0).text.startsWith(QStringLiteral("Are Your sure to delete ALL records in table [atten_month]?!")));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_month"), before);
    QCOMPARE(log(), logBefore);

    ui.buttonAnswers = {QMessageBox::Yes};
    window->ui->butDeleteAllAttenMonth->click();
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_month"), qint64(0));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name LIKE 'maintenance.createAbsentAttenMonthRecords.%'"), qint64(0));
    QCOMPARE(var(QStringLiteral("maintenance.calculateAbsentAttenMonthWtaTotal.res")), QStringLiteral("2"));
    QCOMPARE(window->ui->labCreatedRes->text(), QStringLiteral("not created"));
    QCOMPARE(window->ui->labCreatedBegin->text(), QStringLiteral("-"));
    QVERIFY(window->ui->cbSaveResult->isChecked());
    QCOMPARE(window->ui->tableAttenMonth->model()->rowCount(), 0);
}

void TestPendrol::lastRunShown_data()
{
    // beg, end, res: the stored keys (empty: none); the result text and whether "save result" is ticked.
    QTest::addColumn<QString>("beg");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("never run") << QString() << QString() << QString() << "not created" << true;
    QTest::newRow("failed") << "1700000000" << "1700000100" << "-1" << "ERROR!" << true;
    QTest::newRow("created") << "1700000000" << "1700000100" << "5" << "created 5 records" << false;
    QTest::newRow("other failure") << "1700000000" << "1700000100" << "-3" << "created -3 records" << true;
    QTest::newRow("nothing missing") << "1700000000" << "1700000100" << "0" << "0" << false;
    QTest::newRow("begun, never ended") << "1700000000" << QString() << QString() << "not created" << false;
}

void TestPendrol::lastRunShown()
{
    QFETCH(QString, beg);
    QFETCH(QString, end);
    QFETCH(QString, res);
    QVERIFY(exec(db, "DELETE FROM vars WHERE name LIKE 'maintenance.createAbsentAttenMonthRecords.%'"));
    const QStringList values{beg, end, res};
    const char *const suffixes[] = {"beg", "end", "res"};
    for (int i = 0; i < 3; ++i)
        if (!values.at(i).isEmpty())
            QVERIFY(exec(db, "INSERT INTO vars (name, value) VALUES (?, ?)",
                         {QStringLiteral("maintenance.createAbsentAttenMonthRecords.") + QLatin1String(suffixes[i]),
                          values.at(i)}));
    QFETCH(bool, ticked);
    // The box starts the other way round: the information display sets it.
    window->ui->cbSaveResult->setChecked(!ticked);
    window->loadInfo();
    QTEST(window->ui->labCreatedRes->text(), "text");
    QCOMPARE(window->ui->cbSaveResult->isChecked(), ticked);
    QCOMPARE(window->ui->labCreatedBegin->text(),
             beg.isEmpty() ? QStringLiteral("-") : QDateTime::fromSecsSinceEpoch(beg.toLongLong()).toString());
    QCOMPARE(window->ui->labCreatedEnd->text(),
             end.isEmpty() ? QStringLiteral("-") : QDateTime::fromSecsSinceEpoch(end.toLongLong()).toString());
}

// TARVO_PENDROL_SCREENSHOT=<file> renders the window in the language of TARVO_PENDROL_LANG (en, de)
// at the whole screen's size, with the progress bar shown.
void TestPendrol::screenshot()
{
    const QString file = qEnvironmentVariable("TARVO_PENDROL_SCREENSHOT");
    if (file.isEmpty())
        QSKIP("no screenshot asked for");
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/pendrol_%1").arg(qEnvironmentVariable("TARVO_PENDROL_LANG", "en"))));
    QCoreApplication::installTranslator(&translator);
    window->ui->retranslateUi(window.data());
    window->loadVersion();
    window->loadInfo();
    window->refreshTables();
    window->ui->createMissingProgress->setMaximum(10);
    window->ui->createMissingProgress->setValue(4);
    window->ui->createMissingProgress->show();
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    QTRY_COMPARE(window->size(), QGuiApplication::primaryScreen()->availableGeometry().size());
    QVERIFY(window->grab().save(file));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestPendrol)
#include "tst_pendrol.moc"
