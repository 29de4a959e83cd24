#include "facemanager.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// Face states of passages with real photographs, given by the manager and its worker thread.
class TestFaceManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void detectionAcrossTwoDatabases();
    void recognitionOnlyWithOwnDatabasesFaces();
    void workStateChangeLoggedOnce();
    void changedPasswordTakesEffect();
    void unwrittenResultIsDueAgain();

private:
    static QByteArray photo(const char *name);
    static uint addPassage(QSqlDatabase &db, uint id, const QByteArray &bytes);
};

void TestFaceManager::workStateChangeLoggedOnce()
{
    FaceManager quiet(0);
    QSignalSpy quietSpy(&quiet, &FaceManager::workModeChanged);
    quiet.setWorkState(FaceManager::WS_LOAD); // no log line below debug level 1
    QCOMPARE(quietSpy.count(), 1);

    FaceManager manager(1);
    QCOMPARE(manager.getWorkState(), FaceManager::WS_INIT);
    QSignalSpy spy(&manager, &FaceManager::workModeChanged);
    QTest::ignoreMessage(QtInfoMsg, "FaceManager - WorkState changed: WS_INIT -> WS_TRAIN");
    manager.setWorkState(FaceManager::WS_TRAIN);
    manager.setWorkState(FaceManager::WS_TRAIN); // unchanged: neither a line nor a signal
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().value<FaceManager::WorkState>(), FaceManager::WS_TRAIN);
    QCOMPARE(manager.getWorkState(), FaceManager::WS_TRAIN);
}

QByteArray TestFaceManager::photo(const char *name)
{
    QFile f(qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/libs/visagel/tests/data/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

uint TestFaceManager::addPassage(QSqlDatabase &db, uint id, const QByteArray &bytes)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO inters_data (id, uid, iid, type, date, created, photo) VALUES (?, 1, 1, 1, ?, ?, ?)"));
    q.addBindValue(id);
    q.addBindValue(1700000000 + id);
    q.addBindValue(1700000000 + id);
    q.addBindValue(bytes);
    if (!q.exec())
        qWarning() << q.lastError().text();
    return id;
}

using TestDb::scalar;

static QString states(QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(id, ':', COALESCE(face, 'null')) ORDER BY id) FROM inters_data"));
    return q.next() ? q.value(0).toString() : QString();
}

void TestFaceManager::detectionAcrossTwoDatabases()
{
    TARVO_TEST_DATABASE(a, "faces_a");
    QSqlDatabase b = TestDb::create(QStringLiteral("faces_b"), QStringLiteral("b"));
    QVERIFY(b.isOpen());
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(a, &err), qPrintable(err));
    QVERIFY2(SchemaSetup::createCurrent(b, &err), qPrintable(err));
    for (QSqlDatabase *db : {&a, &b})
        QVERIFY(QSqlQuery(*db).exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname) VALUES (1, 1, 'Grace', 'Hopper')")));
    const QByteArray hopper = photo("hopper.jpg"), coffee = photo("coffee.jpg");
    QVERIFY(!hopper.isEmpty() && !coffee.isEmpty());
    addPassage(a, 1, hopper);
    addPassage(a, 2, coffee);
    addPassage(a, 3, QByteArray("not a picture"));
    // Photos are JPEG: a face in another format is not read.
    QByteArray png;
    QBuffer pngBuffer(&png);
    QVERIFY(pngBuffer.open(QIODevice::WriteOnly) && QImage::fromData(hopper).convertToFormat(QImage::Format_Grayscale8).save(&pngBuffer, "PNG", 9));
    QVERIFY(png.size() < 65535);
    addPassage(a, 4, png);
    addPassage(b, 7, hopper);

    FaceManager manager(0);
    manager.setWriteErrorRestult(true);
    manager.setWorkMode(FaceManager::WM_DETECT);
    QSignalSpy done(&manager, &FaceManager::detectDone);
    manager.setTarvoDB(a);
    manager.detectFace(1);
    manager.detectFace(2);
    manager.detectFace(3);
    manager.detectFace(4);
    manager.detectFace(2); // queued once
    // A passage of another tenant arrives while the first job may still run: nothing is lost.
    manager.setTarvoDB(b);
    manager.detectFace(7);
    QTRY_VERIFY_WITH_TIMEOUT(done.size() >= 5 && !manager.isRunning() && manager.pendingCount() == 0, 90000);
    QCOMPARE(done.size(), 5);
    QCOMPARE(states(a), QStringLiteral("1:1,2:0,3:-1,4:-1"));
    QCOMPARE(states(b), QStringLiteral("7:1"));
    // Serving b now, the manager keeps none of its connections to a open: only the test's own.
    QCOMPARE(scalar(a, "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = DATABASE()"), 1);
}

// A result the database refuses (three attempts) stays due: a later round writes it, with no
// restart and no new passage.
void TestFaceManager::unwrittenResultIsDueAgain()
{
    TARVO_TEST_DATABASE(db, "faces_retry");
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname) VALUES (1, 1, 'Grace', 'Hopper')")));
    QSqlQuery q(db);
    QVERIFY2(q.exec(QStringLiteral("CREATE TABLE face_block (x INT)")), qPrintable(q.lastError().text()));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO face_block VALUES (1)")));
    QVERIFY2(q.exec(QStringLiteral("CREATE TRIGGER face_refused BEFORE UPDATE ON inters_data FOR EACH ROW "
                                   "IF NOT (NEW.face <=> OLD.face) AND EXISTS (SELECT 1 FROM face_block) THEN "
                                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF")),
             qPrintable(q.lastError().text()));
    addPassage(db, 1, photo("hopper.jpg"));

    FaceManager manager(0);
    manager.setRetryDelay(300);
    manager.setWorkMode(FaceManager::WM_DETECT);
    QSignalSpy done(&manager, &FaceManager::detectDone);
    manager.setTarvoDB(db);
    manager.detectFace(1);
    QTRY_VERIFY_WITH_TIMEOUT(done.size() >= 1 && !manager.isRunning(), 60000);
    QCOMPARE(states(db), QStringLiteral("1:null"));
    // Refused again in the rounds while the database refuses; due all along.
    QTRY_VERIFY_WITH_TIMEOUT(done.size() >= 3, 30000);
    QCOMPARE(states(db), QStringLiteral("1:null"));
    QVERIFY(manager.retryCount() + manager.pendingCount() > 0 || manager.isRunning());
    QVERIFY(q.exec(QStringLiteral("DELETE FROM face_block")));
    QTRY_COMPARE_WITH_TIMEOUT(states(db), QStringLiteral("1:1"), 30000);
    // Written: nothing is due any more.
    QTRY_VERIFY_WITH_TIMEOUT(!manager.isRunning() && manager.retryCount() == 0 && manager.pendingCount() == 0, 30000);
}

static QByteArray jpeg(const QImage &img)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG", 90);
    return bytes;
}

void TestFaceManager::recognitionOnlyWithOwnDatabasesFaces()
{
    TARVO_TEST_DATABASE(a, "reco_a");
    QSqlDatabase b = TestDb::create(QStringLiteral("reco_b"), QStringLiteral("reco.b"));
    QVERIFY(b.isOpen());
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(a, &err), qPrintable(err));
    QVERIFY2(SchemaSetup::createCurrent(b, &err), qPrintable(err));
    // Person 1 is someone else in each database.
    QVERIFY(QSqlQuery(a).exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname) VALUES (1, 1, 'Grace', 'Hopper')")));
    QVERIFY(QSqlQuery(b).exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname) VALUES (1, 1, 'Eileen', 'Collins')")));
    // The work mode is the service's choice; neither database carries a face setting of its own.
    const QImage hopper = QImage::fromData(photo("hopper.jpg"), "JPG");
    const QImage collins = QImage::fromData(photo("collins.jpg"), "JPG");
    QVERIFY(!hopper.isNull() && !collins.isNull());
    const auto cut = [&hopper](int dx, int dy) { return hopper.copy(dx, dy, hopper.width() - 12, hopper.height() - 12); };
    const QList<QImage> training = {cut(0, 0), cut(12, 4), cut(4, 12), cut(6, 6), cut(12, 12), cut(0, 12),
                                    hopper.scaled(hopper.size() * 0.9), hopper.mirrored(true, false)};
    for (int i = 0; i < training.size(); ++i)
        addPassage(a, uint(i + 1), jpeg(training.at(i)));

    FaceManager manager(0);
    manager.setWorkMode(FaceManager::WM_RECOGNIZE);
    manager.setTarvoDB(a);
    manager.checkFaces(); // the first faces run, otherwise due 20 s after the mode is set
    QTRY_COMPARE_WITH_TIMEOUT(scalar(a, "SELECT COUNT(*) FROM vars WHERE name = 'VIRTO.face.lastMaintenance'"), 1, 90000);
    QCOMPARE(scalar(a, "SELECT COUNT(*) FROM faces WHERE data IS NOT NULL"), training.size());

    addPassage(a, 20, jpeg(cut(7, 9).scaled(hopper.size() * 1.05)));
    manager.detectFace(20);
    QTRY_COMPARE_WITH_TIMEOUT(scalar(a, "SELECT face FROM inters_data WHERE id = 20"), 3, 90000);
    // B's person 1 is not A's person 1: detection only, never a match from A's faces.
    addPassage(b, 30, jpeg(collins));
    manager.setTarvoDB(b);
    manager.detectFace(30);
    QTRY_COMPARE_WITH_TIMEOUT(scalar(b, "SELECT COALESCE(face, -9) FROM inters_data WHERE id = 30"), 1, 90000);
    QCOMPARE(scalar(b, "SELECT COUNT(*) FROM faces"), 0);

    // A retraining on A reports readiness after it finished; a passage of B that waited for it
    // still gets no verdict from A's faces, even one that shows A's person 1.
    QTRY_VERIFY_WITH_TIMEOUT(!manager.isRunning(), 90000);
    manager.setTarvoDB(a);
    QVERIFY(QSqlQuery(a).exec(QStringLiteral("DELETE FROM vars WHERE name = 'VIRTO.face.lastTrain'")));
    manager.setRetrainInterval(1);
    manager.checkTrain();
    QVERIFY(manager.isRunning());
    addPassage(b, 31, jpeg(cut(7, 9).scaled(hopper.size() * 1.05)));
    manager.setTarvoDB(b);
    manager.detectFace(31);
    // Readiness comes after the training's end: what waited for it goes with the next request.
    QTRY_VERIFY_WITH_TIMEOUT(!manager.isRunning() && manager.isRecognizeReady(), 90000);
    addPassage(b, 32, jpeg(collins));
    manager.detectFace(32);
    QTRY_COMPARE_WITH_TIMEOUT(scalar(b, "SELECT COALESCE(face, -9) FROM inters_data WHERE id = 31"), 1, 90000);
    QTRY_COMPARE_WITH_TIMEOUT(scalar(b, "SELECT COALESCE(face, -9) FROM inters_data WHERE id = 32"), 1, 90000);
    QCOMPARE(scalar(b, "SELECT COUNT(*) FROM faces"), 0);
}

// A tenant's stored password changes and the service hands over connections with the new one:
// the repository and the settings are connected anew, also where the old connections had been
// closed meanwhile, and the connections made with the old password are gone.
void TestFaceManager::changedPasswordTakesEffect()
{
    TARVO_TEST_DATABASE(a, "cred_a");
    QSqlDatabase b = TestDb::create(QStringLiteral("cred_b"), QStringLiteral("cred.b"));
    QVERIFY(b.isOpen());
    QString err;
    for (QSqlDatabase *db : {&a, &b}) {
        QVERIFY2(SchemaSetup::createCurrent(*db, &err), qPrintable(err));
        QVERIFY(QSqlQuery(*db).exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname) VALUES (1, 1, 'Grace', 'Hopper')")));
    }
    const QByteArray hopper = photo("hopper.jpg"), coffee = photo("coffee.jpg");
    QVERIFY(!hopper.isEmpty() && !coffee.isEmpty());
    addPassage(a, 1, hopper);
    addPassage(a, 2, coffee);
    addPassage(b, 7, hopper);
    const QString account = QStringLiteral("fcred_%1").arg(QCoreApplication::applicationPid());
    QVERIFY(TestDb::exec(a, QStringLiteral("CREATE USER '%1'@'localhost' IDENTIFIED BY 'first-pass'").arg(account)));
    auto dropAccount = qScopeGuard([&] { TestDb::exec(a, QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(account)); });
    for (QSqlDatabase *db : {&a, &b})
        QVERIFY(TestDb::exec(a, QStringLiteral("GRANT ALL ON `%1`.* TO '%2'@'localhost'").arg(db->databaseName(), account)));
    const auto setPassword = [&](const char *password) {
        return TestDb::exec(a, QStringLiteral("ALTER USER '%1'@'localhost' IDENTIFIED BY '%2'").arg(account, QLatin1String(password)));
    };
    // As the service gets a tenant's connection: one name per tenant, made with the stored values.
    FaceManager manager(0);
    manager.setWriteErrorRestult(true);
    manager.setWorkMode(FaceManager::WM_DETECT);
    const auto serve = [&](const QSqlDatabase &db, const QString &name, const char *password, uint id) {
        if (QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
        {
            QSqlDatabase tenant = QSqlDatabase::cloneDatabase(db, name);
            tenant.setUserName(account);
            tenant.setPassword(QLatin1String(password));
            manager.setTarvoDB(tenant);
        }
        manager.detectFace(id);
    };
    const auto faceCopies = [] {
        QStringList names = QSqlDatabase::connectionNames().filter(QStringLiteral("tenant.a.FaceSource"));
        names.sort();
        return names;
    };

    serve(a, QStringLiteral("tenant.a"), "first-pass", 1);
    QTRY_COMPARE_WITH_TIMEOUT(states(a), QStringLiteral("1:1,2:null"), 90000);
    QTRY_VERIFY_WITH_TIMEOUT(!manager.isRunning(), 90000);
    // Serving b closes the connections to a.
    serve(b, QStringLiteral("tenant.b"), "first-pass", 7);
    QTRY_COMPARE_WITH_TIMEOUT(states(b), QStringLiteral("7:1"), 90000);
    QTRY_VERIFY_WITH_TIMEOUT(!manager.isRunning(), 90000);
    QVERIFY(setPassword("second-pass"));
    serve(a, QStringLiteral("tenant.a"), "second-pass", 2);
    QTRY_COMPARE_WITH_TIMEOUT(states(a), QStringLiteral("1:1,2:0"), 90000);
    QTRY_VERIFY_WITH_TIMEOUT(!manager.isRunning(), 90000);
    QCOMPARE(faceCopies(), QStringList({QStringLiteral("tenant.a.FaceSource.1"), QStringLiteral("tenant.a.FaceSource.1.FaceRepo"),
                                        QStringLiteral("tenant.a.FaceSource.1.FaceSettings")}));

    // Changed again while a is the database served: the open connections are replaced at once.
    QVERIFY(setPassword("third-pass"));
    addPassage(a, 3, QByteArray("not a picture"));
    serve(a, QStringLiteral("tenant.a"), "third-pass", 3);
    QCOMPARE(faceCopies(), QStringList({QStringLiteral("tenant.a.FaceSource.2"), QStringLiteral("tenant.a.FaceSource.2.FaceRepo"),
                                        QStringLiteral("tenant.a.FaceSource.2.FaceSettings")}));
    QTRY_COMPARE_WITH_TIMEOUT(states(a), QStringLiteral("1:1,2:0,3:-1"), 90000);
    QTRY_VERIFY_WITH_TIMEOUT(!manager.isRunning(), 90000);
    // The same credentials again change nothing.
    serve(a, QStringLiteral("tenant.a"), "third-pass", 3);
    QCOMPARE(faceCopies().first(), QStringLiteral("tenant.a.FaceSource.2"));
}

QTEST_GUILESS_MAIN(TestFaceManager)
#include "tst_facemanager.moc"
