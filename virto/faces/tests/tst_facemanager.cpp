#include "facemanager.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QFile>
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

private:
    static QByteArray photo(const char *name);
    static uint addPassage(QSqlDatabase &db, uint id, const QByteArray &bytes);
};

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
    addPassage(b, 7, hopper);

    FaceManager manager(0);
    manager.setWriteErrorRestult(true);
    manager.setWorkMode(FaceManager::WM_DETECT);
    QSignalSpy done(&manager, &FaceManager::detectDone);
    manager.setTarvoDB(a);
    manager.detectFace(1);
    manager.detectFace(2);
    manager.detectFace(3);
    manager.detectFace(2); // queued once
    // A passage of another tenant arrives while the first job may still run: nothing is lost.
    manager.setTarvoDB(b);
    manager.detectFace(7);
    QTRY_VERIFY_WITH_TIMEOUT(done.size() >= 4 && !manager.isRunning() && manager.pendingCount() == 0, 60000);
    QCOMPARE(done.size(), 4);
    QCOMPARE(states(a), QStringLiteral("1:1,2:0,3:-1"));
    QCOMPARE(states(b), QStringLiteral("7:1"));
}

QTEST_GUILESS_MAIN(TestFaceManager)
#include "tst_facemanager.moc"
