// The order server in the real service on the private MariaDB: due orders queued once per
// address with their PDF, marked sent, nothing twice; a failing mail keeps the whole order for
// the next cycle; of two tenants only the one with send times gets a worker.
#include "dinoraworker.h"
#include "schemasetup.h"
#include "serverinterface.h"
#include "testdatabase.h"
#include "virtoprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPluginLoader>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace TestDb;

// Tests the plug-in in three ways: loaded into this process without a database manager, inside a
// service that runs as a separate process on real databases, and through the static
// sendTimePassed() alone. The service can be watched only through its database and its log, so the
// steps wait on one of these with QTRY.
class TestDinora : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusesWithoutTenantManager();
    void ordersQueuedOnceAndMarked();
    void onlyTenantsWithSendTimesGetWorkers_data();
    void onlyTenantsWithSendTimesGetWorkers();
    void sendTimesAcrossClockChanges_data();
    void sendTimesAcrossClockChanges();

private:
    bool seed(QSqlDatabase &db);
    QString pdfText(const QByteArray &data, const QString &keepAs);
    // doWork() writes this line at its end, so the count is that of finished cycles.
    qint64 cycles(const VirtoProcess &s) const { return s.log().count(QStringLiteral("DinoraWorker - orderables processed.")); }

    QTemporaryDir plugins;
    QTemporaryDir tmp;
    // Access data of the test server, also written into the ini files of the services.
    Server server;
    QString pluginFile;
};

void TestDinora::initTestCase()
{
    // A machine without a database server is accepted unless mustHaveDatabase() demands one.
    QVERIFY(TestDb::server(&server) || !mustHaveDatabase());
    pluginFile = qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Dinora.so");
    QVERIFY(QFile::exists(pluginFile));
    // The link stands alone in its directory, so the service finds no other plug-in there.
    QVERIFY(QFile::link(pluginFile, plugins.filePath(QStringLiteral("Dinora.so"))));
    // A cycle a second instead of a minute.
    qputenv("TARVO_DINORA_CYCLE_MS", "1000");
}

// Fills a new schema with two orders that are due at once. Items 100 and 101 form the order of
// branch 7 and item 103, without a branch, the shared one; 102 is not locked and must stay out.
// Each order has three addresses, two of the supplier and one of its branch or, for the shared
// order, the one with NULL. A complete run therefore gives 6 mails and 3 marked items. The first
// statement that fails ends the chain with false.
bool TestDinora::seed(QSqlDatabase &db)
{
    QString error;
    if (!SchemaSetup::createCurrent(db, &error)) {
        qWarning() << error;
        return false;
    }
    // A date after today passes the filter of getOrders() whatever the segment's start, so the
    // result does not depend on the hour of the test.
    const QDate tomorrow = QDate::currentDate().addDays(1);
    // Send time: one day ahead at midnight, so the items of tomorrow are due now.
    return exec(db, "INSERT INTO branches (bid, name) VALUES (7, 'Žilina')")
           && exec(db, "INSERT INTO vars (name, value) VALUES ('globalEmail', 'jedalen@firma.sk'), ('companyName', 'Firma\x01 s.r.o.') "
                       "ON DUPLICATE KEY UPDATE value = VALUES(value)")
           && exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (1, 11, 'Jana', 'Nová', 1), (2, 12, 'Ján', 'Malý', 1)")
           && exec(db, "INSERT INTO cat_suppliers (supplierID, name, deadline, shortcut, daysto) VALUES (2, 'Kuchyňa', '10:00', 'KU', 1)")
           && exec(db, "INSERT INTO cat_suppliermails (supplierID, mail) VALUES (2, 'obj@kuchyna.sk'), (2, 'sef@kuchyna.sk')")
           && exec(db, "INSERT INTO cat_branchmails (bid, mail) VALUES (7, 'kontrola@firma.sk'), (NULL, 'vsetci@firma.sk')")
           && exec(db, "INSERT INTO cat_promailsdelay (proMailDelayID, supplierID, sendtime, daysto) VALUES (300, 2, '00:00:00', 1)")
           && exec(db, "INSERT INTO cat_foods (foodID, typeID, supplierID, name, price) VALUES (10, 2, 2, 'Guláš', 4.2), "
                       "(11, 2, 2, 'Rizoto\nx', 3.9), (12, 2, 2, 'Buchty', 2.5)")
           && exec(db, "INSERT INTO cat_segments (segmentID, name, start, stop, position) VALUES (2, 'večera', NULL, NULL, 2)")
           && exec(db, "INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, date, position, price, locked) VALUES "
                       "(100, 10, 1, 7, ?, 1, 4.2, 1), (101, 11, 1, 7, ?, 2, 3.9, 1), (102, 12, 1, 7, ?, 3, 2.5, 0), "
                       "(103, 12, 1, NULL, ?, 1, 2.5, 1)",
                   {tomorrow, tomorrow, tomorrow, tomorrow})
           && exec(db, "INSERT INTO cat_orders (orderableID, uid, quantity) VALUES (100, 1, 2), (100, 2, 1), (101, 1, 1)");
}

// Extracts the text with the external program pdftotext. The result is empty when the file cannot
// be written or the program gives nothing, and the contains() checks of the caller then fail.
QString TestDinora::pdfText(const QByteArray &data, const QString &keepAs)
{
    const QString path = tmp.filePath(QStringLiteral("order.pdf"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(data);
    f.close();
    if (const QString keep = qEnvironmentVariable("TARVO_PRINTS_KEEP"); !keep.isEmpty() && QDir().mkpath(keep)) {
        // QFile::copy() does not overwrite, so a copy from an earlier run has to go first.
        QFile::remove(QDir(keep).filePath(keepAs));
        QFile::copy(path, QDir(keep).filePath(keepAs));
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Without a service nobody hands the plug-in a database manager, so start() has to refuse.
void TestDinora::refusesWithoutTenantManager()
{
    QPluginLoader loader(pluginFile);
    auto *server = qobject_cast<ServerInterface *>(loader.instance());
    QVERIFY2(server, qPrintable(loader.errorString()));
    // Must be announced before the call; QtTest also fails the case if the message does not come.
    QTest::ignoreMessage(QtCriticalMsg, "!!! Dinora: Database manager not initialized !!!");
    QVERIFY(!server->start());
    QCOMPARE(server->getVersion(), QStringLiteral("2.1.0"));
}

// Runs in two phases. While the trigger rejects one address, only the 3 mails of the shared order
// may remain, because the rollback also takes back the supplier mails already queued for the
// branch. Without the trigger the branch's order adds its 3, which makes 6.
void TestDinora::ordersQueuedOnceAndMarked()
{
    TARVO_TEST_DATABASE(created, "dinora");
    QSqlDatabase db = created;
    QVERIFY(seed(db));
    // The branch's control address refuses mail: the branch's whole order waits.
    QVERIFY(exec(db, "CREATE TRIGGER emails_fail BEFORE INSERT ON emails FOR EACH ROW BEGIN "
                     "IF NEW.`to` = 'kontrola@firma.sk' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'test'; END IF; END"));

    VirtoProcess service;
    // There is no [InfoDB] section, so the plug-in runs its single worker on this database.
    service.writeFile("tarvo.ini", QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                                       .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    service.writeFile("virto.ini", "[global]\ndebugLevel=3\n[Virto]\ninterval=0\nmaintenanceEnabled=false\n[HTTP]\nsslProxy=false\n");
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(service.start({QString::number(port), "--no-service"}, plugins.path(), port), qPrintable(service.log()));
    QTRY_VERIFY_WITH_TIMEOUT(service.log().contains(QStringLiteral("Dinora - is info db: NO")), 10000);

    // The shared menu's order goes out: both supplier addresses and the address without branch.
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM emails"), 3LL, 30000);
    // The count may be read in the middle of a cycle, so one more finished cycle would prove
    // little; of two, at least one ran completely after the mails were counted.
    const qint64 seen = cycles(service);
    QTRY_VERIFY_WITH_TIMEOUT(cycles(service) >= seen + 2, 30000);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM emails"), 3LL);
    // This is item 103, marked with the id of the seeded send time.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_orderables WHERE sent = 300"), 1LL);
    // Item 100 belongs to the order that was rolled back, so it has no mark yet.
    QCOMPARE(scalar(db, "SELECT sent FROM cat_orderables WHERE orderableID = 100"), 0LL);

    // Once the address takes mail again, the branch's order follows, with all its addresses.
    QVERIFY(exec(db, "DROP TRIGGER emails_fail"));
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM emails"), 6LL, 30000);
    // These are items 100, 101 and 103. An order's marks are committed with its mails, so this
    // wait is short.
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM cat_orderables WHERE sent = 300"), 3LL, 10000);
    const qint64 after = cycles(service);
    QTRY_VERIFY_WITH_TIMEOUT(cycles(service) >= after + 2, 30000);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM emails"), 6LL);
    QCOMPARE(scalar(db, "SELECT sent FROM cat_orderables WHERE orderableID = 102"), 0LL);  // not locked

    const QString day = QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy"));
    QSqlQuery q(db);
    // One supplier address, which receives both orders, and the branch's control address stand for
    // all four. Sorting by mid gives the sequence of queuing, on which the last check of the
    // recipients relies.
    QVERIFY(q.exec("SELECT `to`, `from`, subject, body, type, status, uid, data FROM emails WHERE `to` IN "
                   "('kontrola@firma.sk', 'obj@kuchyna.sk') ORDER BY mid"));
    QStringList recipients;
    while (q.next()) {
        const QString to = q.value(0).toString();
        recipients << to;
        QCOMPARE(q.value(1).toString(), QStringLiteral("jedalen@firma.sk"));
        // The control character in the seeded company name becomes a blank and the name's own
        // blank follows, hence two. The segment name "obed" is not seeded here but comes with the
        // schema.
        QCOMPARE(q.value(2).toString(), QStringLiteral("Firma  s.r.o. - Objednávka - %1 obed, dodávatel: Kuchyňa").arg(day));
        QCOMPARE(q.value(4).toString(), QStringLiteral("C"));
        QCOMPARE(q.value(5).toString(), QStringLiteral("N"));
        // sendOrder() passes uid 0, which is stored as NULL.
        QVERIFY(q.value(6).isNull());
        const QString body = QString::fromUtf8(q.value(3).toByteArray());
        const QJsonObject attachment =
            QJsonDocument::fromJson(q.value(7).toByteArray()).object()[QStringLiteral("attachments")].toArray().at(0).toObject();
        QCOMPARE(attachment[QStringLiteral("type")].toString(), QStringLiteral("application/pdf"));
        QCOMPARE(attachment[QStringLiteral("name")].toString(),
                 QStringLiteral("Objednávka-%1-obed.pdf").arg(QDate::currentDate().addDays(1).toString(QStringLiteral("yyyyMMdd"))));
        // The running number in the kept name stops the PDFs of the three mails from replacing
        // each other.
        const QString pdf = pdfText(QByteArray::fromBase64(attachment[QStringLiteral("content")].toString().toLatin1()),
                                    QStringLiteral("dinora-%1-%2").arg(recipients.size()).arg(attachment[QStringLiteral("name")].toString()));
        // This food tells the orders apart: item 103 is in the shared order, while the branch's
        // own item 102 is not locked and may not show up in the other one.
        if (body.contains(QStringLiteral("Buchty"))) {
            // The shared menu's order (to the supplier, not to the branch's address).
            QCOMPARE(to, QStringLiteral("obj@kuchyna.sk"));
            // Nobody ordered item 103, so its quantity is 0, and the order is sent all the same.
            // The three line breaks are the item's own and the two before the closing sentence.
            QCOMPARE(body, QStringLiteral("0  x \tBuchty\n\n\nObjednávka sa nachádza v prílohe."));
            QVERIFY2(pdf.contains(QStringLiteral("Buchty")), qPrintable(pdf));
        } else {
            // The branch's order: a food name's line break does not reach the body.
            QVERIFY2(body.contains(QStringLiteral("3  x \tGuláš\n")), qPrintable(body));
            // Quantities are sums over the orders: 2 + 1 = 3 for item 100 above, 1 for item 101
            // here.
            QVERIFY2(body.contains(QStringLiteral("1  x \tRizoto x\n")), qPrintable(body));
            QVERIFY2(pdf.contains(QStringLiteral("Guláš")) && pdf.contains(QStringLiteral("Rizoto")), qPrintable(pdf));
            // (pdftotext joins the blanks.)
            QVERIFY2(pdf.contains(QStringLiteral("Záväzná objednávka - Firma s.r.o. %1, obed: Kuchyňa")
                                      .arg(QDate::currentDate().addDays(1).toString(QStringLiteral("d. M. yyyy")))),
                     qPrintable(pdf));
            QVERIFY(!pdf.contains(QStringLiteral("Buchty")));
            // The footer's print date is Slovak like the rest of the order.
            const QString printed = QLocale(QLocale::Slovak, QLocale::Slovakia).toString(QDate::currentDate(), QLocale::ShortFormat);
            QVERIFY2(pdf.contains(printed), qPrintable(pdf));
        }
    }
    // The shared order comes first; the branch's order follows after the trigger is dropped, with
    // the supplier's mail before the branch's, as processOrders() queues them.
    QCOMPARE(recipients, (QStringList{"obj@kuchyna.sk", "obj@kuchyna.sk", "kontrola@firma.sk"}));
    QVERIFY(service.stop());
    // Qt prints this when a connection is used outside the thread that made it.
    QVERIFY(!service.log().contains(QStringLiteral("does not belong to the calling thread")));
}

// A stop ends the tenant threads; one stuck in a database call (a table another program keeps
// locked) is ended within the service's stop all the same.
void TestDinora::onlyTenantsWithSendTimesGetWorkers_data()
{
    QTest::addColumn<bool>("stuck");
    QTest::newRow("idle") << false;
    QTest::newRow("stuck in a database call") << true;
}

// Sets up hosted operation with four databases: the main one, the info one that lists the tenants,
// tenant A with seeded send times and tenant B with the schema alone. B has to be checked but must
// not get a worker.
void TestDinora::onlyTenantsWithSendTimesGetWorkers()
{
    QFETCH(bool, stuck);
    TARVO_TEST_DATABASE(created, "dinora_main");
    QSqlDatabase mainDb = created;
    QSqlDatabase info = TestDb::create(QStringLiteral("dinora_info"), QStringLiteral("info"));
    QSqlDatabase tenantA = TestDb::create(QStringLiteral("dinora_a"), QStringLiteral("tenant.a"));
    QSqlDatabase tenantB = TestDb::create(QStringLiteral("dinora_b"), QStringLiteral("tenant.b"));
    QVERIFY(info.isOpen() && tenantA.isOpen() && tenantB.isOpen());
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(mainDb, &error), qPrintable(error));
    QVERIFY(seed(tenantA));
    QVERIFY2(SchemaSetup::createCurrent(tenantB, &error), qPrintable(error));
    QVERIFY(exec(info, "CREATE TABLE `schemas` (sid INT AUTO_INCREMENT PRIMARY KEY, token VARCHAR(64), name VARCHAR(64), "
                       "user VARCHAR(64), pass VARCHAR(255), status TINYINT, recalc BIGINT NULL, maintenance BIGINT NULL)"));
    // The pass column holds the password in Base64.
    const QString pass = QString::fromLatin1(server.password.toUtf8().toBase64());
    QVERIFY(exec(info, "INSERT INTO `schemas` (token, name, user, pass, status) VALUES ('tokA', ?, ?, ?, 1), ('tokB', ?, ?, ?, 1)",
                 {tenantA.databaseName(), server.user, pass, tenantB.databaseName(), server.user, pass}));

    VirtoProcess service;
    service.writeFile("tarvo.ini", QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                                       .arg(server.port).arg(mainDb.databaseName(), server.user, server.password).toUtf8());
    // The [InfoDB] section makes isInfoDB() true in the plug-in, so start() sets up the tenant
    // check instead of a single worker.
    service.writeFile("virto.ini", QStringLiteral("[global]\ndebugLevel=3\n[Virto]\ninterval=0\nmaintenanceEnabled=false\n"
                                                  "[HTTP]\nsslProxy=false\n[InfoDB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                                       .arg(server.port).arg(info.databaseName(), server.user, server.password).toUtf8());
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(service.start({QString::number(port), "--no-service"}, plugins.path(), port), qPrintable(service.log()));
    // checkSchemas() writes this at its end, and only with a debug level set, so the test needs
    // the debugLevel above.
    QTRY_VERIFY_WITH_TIMEOUT(service.log().contains(QStringLiteral("active workers: 1 / 2 schemas checked (total enabled schemas: 2)")), 30000);
    // The tenant's worker sends from its own thread and connection.
    QTRY_VERIFY2_WITH_TIMEOUT(scalar(tenantA, "SELECT COUNT(*) FROM emails") == 6, qPrintable(service.log()), 30000);
    QCOMPARE(scalar(tenantB, "SELECT COUNT(*) FROM emails"), 0LL);
    QCOMPARE(scalar(mainDb, "SELECT COUNT(*) FROM emails"), 0LL);
    if (stuck) {
        // The worker's next cycle waits for the table without end.
        QVERIFY(exec(tenantA, "LOCK TABLES vars WRITE"));
        // Each cycle reads vars first, in getSender(). The server's process list shows when the
        // worker is really blocked; a stop before that could meet it idle between two cycles.
        QTRY_VERIFY_WITH_TIMEOUT(scalar(tenantA, "SELECT COUNT(*) FROM information_schema.processlist "
                                                 "WHERE db = DATABASE() AND state LIKE 'Waiting for table%'") == 1,
                                 30000);
    }
    QElapsedTimer stopping;
    stopping.start();
    const bool stopped = service.stop();
    const qint64 took = stopping.elapsed();
    // Released before the checks below, since a failed one leaves the function at once and the
    // table would stay locked.
    if (stuck)
        QVERIFY(exec(tenantA, "UNLOCK TABLES"));
    QVERIFY2(stopped, qPrintable(service.log()));
    // The threads get 5 s to finish and 2 s after termination, 7 s at most; the other 5 s are room
    // for the rest of the service's stop.
    QVERIFY2(took < 12000, qPrintable(QString::number(took)));
    QVERIFY(!service.log().contains(QStringLiteral("does not belong to the calling thread")));
    // Comparing with stuck also proves the reverse: an idle worker ends without being terminated.
    // Dinora_1 is the name of the first tenant thread.
    QCOMPARE(service.log().contains(QStringLiteral("Dinora: thread Dinora_1 did not end within 5 s, terminated")), stuck);
    QVERIFY(!service.log().contains(QStringLiteral("could not be ended")));
}

// A send time is local time. On 31 October 2027 the clock shows 02:00 to 03:00 twice: a send
// time of that hour is due once its first pass has gone, also for a service that comes back
// in the second pass. In spring the skipped hour's times are due as the clock passes them.
void TestDinora::sendTimesAcrossClockChanges_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("at");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<bool>("passed");
    const QDate autumn(2027, 10, 31), spring(2027, 3, 28);
    // Instants are given in UTC because a local time in the repeated hour names two of them. In
    // Central European time the first pass is 00:00 to 01:00 UTC and the second 01:00 to 02:00
    // UTC.
    const auto utc = [](const QDate &d, int h, int m) { return QDateTime(d, QTime(h, m), Qt::UTC).toSecsSinceEpoch(); };
    QTest::newRow("a day before") << autumn.addDays(-1) << QTime(23, 0) << utc(autumn, 0, 0) << true;
    // 23:30 UTC is already 00:30 of the next day in local time, so the dates agree and the clock
    // decides: 01:00 is still ahead.
    QTest::newRow("the next day") << autumn.addDays(1) << QTime(1, 0) << utc(autumn, 23, 30) << false;
    QTest::newRow("first pass, before") << autumn << QTime(2, 20) << utc(autumn, 0, 10) << false;
    QTest::newRow("first pass, after") << autumn << QTime(2, 20) << utc(autumn, 0, 30) << true;
    // 01:10 UTC shows 02:10 for the second time, which is before 02:20, but the first 02:20 was at
    // 00:20 UTC.
    QTest::newRow("second pass, shown earlier") << autumn << QTime(2, 20) << utc(autumn, 1, 10) << true;
    QTest::newRow("second pass, after") << autumn << QTime(2, 20) << utc(autumn, 1, 30) << true;
    // 01:40 UTC is 02:40 in the second pass, so 03:30 is still ahead.
    QTest::newRow("after the hour") << autumn << QTime(3, 30) << utc(autumn, 1, 40) << false;
    QTest::newRow("spring, before the gap") << spring << QTime(2, 30) << utc(spring, 0, 50) << false;
    // 01:05 UTC is 03:05: the clock jumped from 02:00 to 03:00 without showing 02:30, which still
    // counts as passed.
    QTest::newRow("spring, past the gap") << spring << QTime(2, 30) << utc(spring, 1, 5) << true;
}

void TestDinora::sendTimesAcrossClockChanges()
{
    // Equal offsets in January and July mean a zone without clock changes, where the expected
    // values do not apply.
    if (QDateTime(QDate(2027, 7, 1), QTime(12, 0)).offsetFromUtc() == QDateTime(QDate(2027, 1, 1), QTime(12, 0)).offsetFromUtc())
        QSKIP("the zone keeps one offset all year");
    QFETCH(QDate, day);
    QFETCH(QTime, at);
    QFETCH(qint64, now);
    QFETCH(bool, passed);
    QCOMPARE(DinoraWorker::sendTimePassed(day, at, QDateTime::fromSecsSinceEpoch(now)), passed);
}

// The PDFs are made in the service's process, so a core application is enough here.
QTEST_GUILESS_MAIN(TestDinora)
#include "tst_dinora.moc"
