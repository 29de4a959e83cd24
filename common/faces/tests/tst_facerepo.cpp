/*
 * Checks FaceRepo and the description texts against a real MySQL-type server, since joins, foreign
 * keys and deadlocks are part of what is tested. Each database test gets its own database from
 * TARVO_TEST_DATABASE, creates the tables where it needs them, adds passages with addPassage() and
 * points a repository at the connection. Results are then read back with count() or a separate
 * query, so the repository's writes are not judged by its own reads. The last test adds a second
 * thread and a transaction that collide on purpose.
 */
#include "facerepo.h"
#include "facestate.h"
#include "testdatabase.h"

#include <QBuffer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

// A real JPEG, so that it decodes; its 16 x 12 size is what prepareAndLoad() looks for after
// decoding.
static QByteArray jpeg(QColor colour = Qt::darkCyan)
{
    QImage img(16, 12, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG");
    return bytes;
}

// Training faces and face states over a real database.
class TestFaceRepo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void description_data();
    void description();
    void connection();
    void photosAndStates();
    void addFaces();
    void prepareAndLoad();
    void removal();
    void maintenanceKeepsNewest();
    void withoutConnection();
    void resultWrittenAfterDeadlock();

private:
    static bool createSchema(QSqlDatabase &db);
    static uint addPassage(QSqlDatabase &db, uint uid, const QVariant &face, bool del = false,
                           const QByteArray &photo = jpeg(), uint date = 1700000000u);
    static int count(QSqlDatabase &db, const QString &sql);
};

// A null with a type, which is bound as SQL NULL and not as 0, the value of FS_NO_FACE.
static const QVariant Null = QVariant(QMetaType(QMetaType::Int));

// Holds the columns that the repository's statements use. The foreign key from `faces.uid` to
// `people` matters to addFaces(), which needs an insert that the server refuses; only persons 1 to
// 3 exist.
bool TestFaceRepo::createSchema(QSqlDatabase &db)
{
    return TestDb::execScript(db, QStringLiteral(
        "CREATE TABLE people (uid INT(10) UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,\n"
        "  name VARCHAR(45)) ENGINE=InnoDB;\n"
        "CREATE TABLE inters_data (id INT(10) UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,\n"
        "  uid INT(10) UNSIGNED NOT NULL, date INT(10) UNSIGNED NOT NULL DEFAULT 0,\n"
        "  del TINYINT(1) UNSIGNED NOT NULL DEFAULT 0, photo BLOB NULL, face TINYINT(1) NULL,\n"
        "  description VARCHAR(255) NULL, INDEX (face)) ENGINE=InnoDB;\n"
        "CREATE TABLE faces (id INT(10) UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,\n"
        "  uid INT(10) UNSIGNED NOT NULL, data BLOB NULL, refId INT(10) UNSIGNED NOT NULL,\n"
        "  CONSTRAINT fk_faces_people1 FOREIGN KEY (uid) REFERENCES people (uid),\n"
        "  CONSTRAINT fk_faces_inters_data1 FOREIGN KEY (refId) REFERENCES inters_data (id)\n"
        "    ON DELETE RESTRICT ON UPDATE CASCADE) ENGINE=InnoDB;\n"
        "INSERT INTO people (uid, name) VALUES (1, 'Ada'), (2, 'Bob'), (3, 'Cyril');\n"));
}

// Returns the new id, or 0 on failure. Generated ids start at 1, so a plain QVERIFY() on the
// result is enough.
uint TestFaceRepo::addPassage(QSqlDatabase &db, uint uid, const QVariant &face, bool del,
                              const QByteArray &photo, uint date)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO inters_data (uid, date, del, photo, face) VALUES (?, ?, ?, ?, ?)"));
    q.addBindValue(uid);
    q.addBindValue(date);
    q.addBindValue(del ? 1 : 0);
    // A default-constructed QByteArray stands for a passage without a photo and has to reach the
    // table as NULL, which is what the repository's selections test for.
    q.addBindValue(photo.isNull() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(photo));
    q.addBindValue(face);
    if (!q.exec()) {
        qWarning() << q.lastError().text();
        return 0;
    }
    return q.lastInsertId().toUInt();
}

// Gives the first column of the first row. -100 stands for a failed query or no row and -99 for
// NULL, so neither is confused with a stored state such as -1.
int TestFaceRepo::count(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -100;
    return q.value(0).isNull() ? -99 : q.value(0).toInt();
}

void TestFaceRepo::description_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("confidence");
    QTest::addColumn<bool>("match");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << 3 << 12.5 << true << QString();
    QTest::newRow("short, no face") << 1 << 0 << 0.0 << false << "no face detected";
    // Only FS_NO_FACE has a text of its own; a detector failure goes the ordinary way and shows
    // distance 0.
    QTest::newRow("short, detector failure") << 1 << -1 << 0.0 << false << "confidence: 0";
    QTest::newRow("short, match") << 1 << 3 << 41.0625 << true << "confidence: 41.0625";
    QTest::newRow("long, no face") << 2 << 0 << 0.0 << false << "res: 0, no face detected";
    QTest::newRow("long, detector failure")
        << 2 << -1 << 0.0 << false << "res: -1, confidence: 0, predict ID NOT match, faces: 7";
    // Mode 5 shows that any mode other than 0 and 1 gives the long form.
    QTest::newRow("long, match")
        << 5 << 3 << 35.25 << true << "res: 3, confidence: 35.25, predict ID match, faces: 7";
}

void TestFaceRepo::description()
{
    QFETCH(int, mode);
    QFETCH(int, code);
    QFETCH(double, confidence);
    QFETCH(bool, match);
    QFETCH(QString, text);
    // The face count is fixed at 7, which the long texts above contain.
    const QString got = FaceData::resultDescription(mode, qint8(code), confidence, match, 7);
    QCOMPARE(got, text);
    // QCOMPARE() takes a null and an empty string as equal, so the null result of mode 0 needs
    // this separate check.
    QCOMPARE(got.isNull(), text.isNull());
}

void TestFaceRepo::connection()
{
    TARVO_TEST_DATABASE(db, "facerepo_conn");
    const QString name = db.connectionName() + QStringLiteral(".FaceRepo");
    FaceRepo repo(1);
    repo.setTarvoDB(db);
    QCOMPARE(repo.database().connectionName(), name);
    QVERIFY(repo.dbConnect());
    QVERIFY(repo.dbDisconnect());
    // Made while `repo` still holds the clone, so both use the connection of the same name.
    FaceRepo again(0);
    again.setTarvoDB(db);
    QVERIFY(again.database().isOpen()); // the existing connection, opened
    again.dbDisconnect();

    // Pointed at another database, the clone follows instead of writing to the old one.
    TARVO_TEST_DATABASE(other, "facerepo_conn2");
    FaceRepo third(0);
    third.setTarvoDB(other);
    QVERIFY(third.checkDB());
    QSqlQuery q(third.database());
    QVERIFY(q.exec(QStringLiteral("SELECT DATABASE()")) && q.next());
    QCOMPARE(q.value(0).toString(), other.databaseName());
    third.dbDisconnect();
}

void TestFaceRepo::photosAndStates()
{
    TARVO_TEST_DATABASE(db, "facerepo_states");
    QVERIFY(createSchema(db));
    const QByteArray photo = jpeg();
    const uint a = addPassage(db, 2, Null, false, photo);
    const uint b = addPassage(db, 1, Null, false, QByteArray());
    const uint c = addPassage(db, 1, 1);
    QVERIFY(a && b && c);

    FaceRepo repo(2);
    repo.setTarvoDB(db);
    // 77 is no person's uid, so it shows whether getPhotoById() wrote to the variable: it does for
    // an existing row and does not for a missing one.
    uint uid = 77;
    QCOMPARE(repo.getPhotoById(a, &uid), photo);
    QCOMPARE(uid, 2u);
    uid = 77;
    QVERIFY(repo.getPhotoById(a + 100, &uid).isEmpty());
    QCOMPARE(uid, 77u);

    // Only passages with a photo wait for a state.
    QCOMPARE(repo.getNullRecords(), (QList<uint>{a}));

    // A stored error is a state too, and takes the passage out of getNullRecords().
    QVERIFY(repo.writeResultFace(a, FS_ERROR));
    QCOMPARE(count(db, QStringLiteral("SELECT face FROM inters_data WHERE id = %1").arg(a)), -1);
    const QString text = FaceData::resultDescription(2, FS_MATCH, 33.5, true, 4);
    QVERIFY(repo.writeResult(c, FS_MATCH, text));
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT face, description FROM inters_data WHERE id = %1").arg(c)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 3);
    QCOMPARE(q.value(1).toString(), text);
    // Nothing is left waiting: `a` has state -1, `b` has no photo and `c` has state 3.
    QVERIFY(repo.getNullRecords().isEmpty());
    repo.dbDisconnect();
}

void TestFaceRepo::addFaces()
{
    TARVO_TEST_DATABASE(db, "facerepo_add");
    QVERIFY(createSchema(db));
    FaceRepo repo(0);
    repo.setTarvoDB(db);
    // With no passages the result is 0, not an error.
    QCOMPARE(repo.addFaces(), 0);

    const uint unverified = addPassage(db, 1, Null);
    const uint face = addPassage(db, 2, FS_FACE);
    const uint match = addPassage(db, 3, FS_MATCH);
    // Qualifies by its state but gets a face by hand below, so addFaces() must pass it over.
    const uint known = addPassage(db, 1, FS_FACE);
    // The four states that must not lead to a training face.
    for (int state : {FS_ERROR, FS_NO_FACE, FS_MISMATCH, FS_UNRECOGNIZED})
        QVERIFY(addPassage(db, 1, state));
    QVERIFY(addPassage(db, 1, FS_FACE, true));              // deleted
    QVERIFY(addPassage(db, 1, FS_FACE, false, QByteArray())); // without photo
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("INSERT INTO faces (uid, refId) VALUES (1, %1)").arg(known)));

    // Three passages remain: `unverified`, `face` and `match`.
    QCOMPARE(repo.addFaces(), 3);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM faces WHERE data IS NULL AND ("
                                      "(uid = 1 AND refId = %1) OR (uid = 2 AND refId = %2) OR "
                                      "(uid = 3 AND refId = %3))")
                           .arg(unverified)
                           .arg(face)
                           .arg(match)),
             3);
    // A second run finds nothing to add. The total of 4 is those three and the face inserted by
    // hand.
    QCOMPARE(repo.addFaces(), 0);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM faces")), 4);

    // A failing insert (a passage of a person who does not exist) is reported as such.
    QVERIFY(addPassage(db, 99, FS_FACE));
    // Person 99 breaks the foreign key. That is no lock conflict, so the insert is not tried again
    // and -2 comes back.
    QCOMPARE(repo.addFaces(), -2);
    repo.dbDisconnect();
}

void TestFaceRepo::prepareAndLoad()
{
    TARVO_TEST_DATABASE(db, "facerepo_prepare");
    QVERIFY(createSchema(db));
    const uint p1 = addPassage(db, 1, Null);
    // Passes the selection because the photo is not NULL; that it does not decode shows only on
    // loading.
    const uint p2 = addPassage(db, 2, Null, false, QByteArray("not a jpeg"));
    const uint p3 = addPassage(db, 3, Null);
    FaceRepo repo(0);
    repo.setTarvoDB(db);
    QCOMPARE(repo.addFaces(), 3);

    // Pages in face id order; a photo that does not decode comes as a null image.
    QList<uint> entrances, faces;
    QList<QImage> photos;
    QVERIFY(repo.loadPhotos(entrances, faces, &photos, 2));
    QCOMPARE(entrances, (QList<uint>{p1, p2}));
    QCOMPARE(photos.size(), 2);
    QCOMPARE(photos.at(0).size(), QSize(16, 12));
    QVERIFY(photos.at(1).isNull());
    // The lists are appended to, so after the second page they hold all three passages.
    QVERIFY(repo.loadPhotos(entrances, faces, &photos, 2, faces.last()));
    QCOMPARE(entrances, (QList<uint>{p1, p2, p3}));
    QList<uint> e2, f2;
    // Nothing lies after the last face, so the call returns false and leaves both lists empty for
    // the next one.
    QVERIFY(!repo.loadPhotos(e2, f2, nullptr, 2, faces.last()));
    // Limit 0 reads everything, here without requesting the photos.
    QVERIFY(repo.loadPhotos(e2, f2, nullptr, 0));
    QCOMPARE(f2, faces);

    QVERIFY(repo.saveFaceData(faces.at(0), jpeg(Qt::red)));
    // saveFaceData() stores the bytes unchecked; this face counts as prepared and comes back below
    // as a null image.
    QVERIFY(repo.saveFaceData(faces.at(2), QByteArray("broken")));
    QVERIFY(!repo.saveFaceData(faces.at(2) + 100, jpeg()));
    // Cleared because loadPhotos() would append to the earlier ids.
    e2.clear();
    f2.clear();
    QVERIFY(repo.loadPhotos(e2, f2, nullptr, 100));
    // Only the middle face still has no data.
    QCOMPARE(f2, (QList<uint>{faces.at(1)}));

    QList<uint> uids;
    QList<QImage> images;
    repo.loadFacesData(uids, images);
    QCOMPARE(uids, (QList<uint>{1, 3}));
    QCOMPARE(images.size(), 2);
    QVERIFY(!images.at(0).isNull());
    QVERIFY(images.at(1).isNull());

    QList<uint> ids, refIds, uids2;
    QList<QImage> images2;
    repo.loadFaces(ids, refIds, uids2, images2);
    QCOMPARE(ids, (QList<uint>{faces.at(0), faces.at(2)}));
    QCOMPARE(refIds, (QList<uint>{p1, p3}));
    QCOMPARE(uids2, uids);
    QCOMPARE(images2.size(), 2);
    repo.dbDisconnect();
}

// Covers both ways to remove a face: through its deleted passage and by its own id.
void TestFaceRepo::removal()
{
    TARVO_TEST_DATABASE(db, "facerepo_remove");
    QVERIFY(createSchema(db));
    const uint p1 = addPassage(db, 1, FS_FACE);
    const uint p2 = addPassage(db, 1, FS_FACE);
    FaceRepo repo(2);
    repo.setTarvoDB(db);
    QCOMPARE(repo.addFaces(), 2);
    QCOMPARE(repo.syncDelFaces(), 0);
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("UPDATE inters_data SET del = 1 WHERE id = %1").arg(p1)));
    QCOMPARE(repo.syncDelFaces(), 1);
    // One face is left, so the first row that count() reads is the one that must belong to `p2`.
    QCOMPARE(count(db, QStringLiteral("SELECT refId FROM faces")), int(p2));
    const int faceId = count(db, QStringLiteral("SELECT id FROM faces"));
    QVERIFY(repo.delFromFaces(uint(faceId)));
    // The row is already gone, and deleting nothing is reported as false.
    QVERIFY(!repo.delFromFaces(uint(faceId)));
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM faces")), 0);
    repo.dbDisconnect();
}

void TestFaceRepo::maintenanceKeepsNewest()
{
    TARVO_TEST_DATABASE(db, "facerepo_maintenance");
    QVERIFY(createSchema(db));
    // Person 1: 103 faces, of which the passages dated 1000, 1001 and 1002 are the oldest
    // (inserted out of date order); person 2: 100 faces, at the limit.
    QVERIFY(db.transaction());
    for (uint i = 0; i < 103; ++i) {
        // Odd i give 5000 + i, and even i from 6 on give 6000 + i. The even i below 6, that is 0,
        // 2 and 4, give 1000, 1001 and 1002. A removal by id instead of date would take i = 0, 1
        // and 2 and leave the passage dated 1002, which the check below would find.
        const uint date = (i % 2) ? 5000 + i : (i < 6 ? 1000 + i / 2 : 6000 + i);
        QVERIFY(addPassage(db, 1, FS_FACE, false, QByteArray("x"), date));
    }
    // Dates 10 to 109 are older than all of person 1's, so choosing the oldest faces across
    // persons would wrongly hit person 2.
    for (uint i = 0; i < 100; ++i)
        QVERIFY(addPassage(db, 2, FS_FACE, false, QByteArray("x"), 10 + i));
    // The repository reads through its own connection and sees the passages only once they are
    // committed.
    QVERIFY(db.commit());
    FaceRepo repo(0);
    repo.setTarvoDB(db);
    // The one-byte photos are enough, as addFaces() asks only whether a photo exists: 103 + 100
    // faces.
    QCOMPARE(repo.addFaces(), 203);

    // Limits below 1 remove nothing, which the unchanged count of 203 confirms.
    QCOMPARE(repo.maintenanceFaces(0), 0);
    QCOMPARE(repo.maintenanceFaces(-5), 0);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM faces")), 203);
    // Person 1 is 3 over the limit, and person 2 is exactly at it.
    QCOMPARE(repo.maintenanceFaces(100), 3);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM faces f JOIN inters_data d ON "
                                      "d.id = f.refId WHERE f.uid = 1 AND d.date < 2000")),
             0);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM faces WHERE uid = 1")), 100);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM faces WHERE uid = 2")), 100);
    QCOMPARE(repo.maintenanceFaces(100), 0);
    repo.dbDisconnect();
}

void TestFaceRepo::withoutConnection()
{
    // Before setTarvoDB nothing runs, not even on another connection of the program.
    TARVO_TEST_DATABASE(db, "facerepo_none");
    QVERIFY(createSchema(db));
    // A passage that addFaces() would pick up, so a statement that reached this database by
    // mistake would leave a trace.
    QVERIFY(addPassage(db, 1, FS_FACE));
    FaceRepo repo(0);
    QVERIFY(!repo.checkDB());
    QCOMPARE(repo.addFaces(), -1);
    QCOMPARE(repo.syncDelFaces(), -1);
    QVERIFY(!repo.writeResultFace(1, FS_NO_FACE));
    QVERIFY(repo.getNullRecords().isEmpty());
    QVERIFY(repo.getPhotoById(1).isEmpty());
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM faces")), 0);
    // Still FS_FACE: the FS_NO_FACE written above must not have arrived.
    QCOMPARE(count(db, QStringLiteral("SELECT face FROM inters_data")), 1);
}

// Forces a deadlock and checks that writeResultFace() gets through it. The transaction holds the
// person's row; the job locks the passage and waits for the person; the transaction then asks for
// the passage, which closes the circle. The expected warning is part of the proof, since Qt Test
// fails the test if the ignored message never appears.
void TestFaceRepo::resultWrittenAfterDeadlock()
{
    TARVO_TEST_DATABASE(db, "facerepo_deadlock");
    QVERIFY(createSchema(db));
    // As the passage triggers do, a face state touches the person's row, which the calculation
    // of the person holds.
    QVERIFY(TestDb::execScript(db, QStringLiteral(
        "ALTER TABLE people ADD COLUMN touched INT NOT NULL DEFAULT 0;\n"
        "CREATE TABLE scratch (id INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, v INT) ENGINE=InnoDB;\n"
        "CREATE TRIGGER t_face AFTER UPDATE ON inters_data FOR EACH ROW\n"
        "  UPDATE people SET touched = touched + 1 WHERE uid = NEW.uid;\n")));
    const uint passage = addPassage(db, 1, Null);
    QVERIFY(passage);
    // The face job's statement is running, that is, waiting for a lock (counted in this test's
    // database only: the server serves the other tests too).
    const auto waiting = [&db] {
        // The repository's update is a prepared statement, which the server lists as 'Execute'.
        // The transaction's own statements are sent as plain text and are not counted.
        return TestDb::scalar(db, QStringLiteral("SELECT COUNT(*) FROM information_schema.processlist "
                                                 "WHERE db = DATABASE() AND command = 'Execute' AND info LIKE 'UPDATE %'"));
    };

    // The calculation: a transaction that has written much, holding the person's row.
    QSqlDatabase calc = TestDb::open(db.databaseName(), QStringLiteral("facerepo_calc"));
    QVERIFY(calc.isOpen());
    QVERIFY(calc.transaction());
    QSqlQuery c(calc);
    QStringList rows;
    // InnoDB prefers to roll back the transaction that changed fewer rows. These 50 rows make the
    // calculation the heavier one, so the job is reliably the one to be ended.
    for (int i = 0; i < 50; ++i)
        rows << QStringLiteral("(%1)").arg(i);
    QVERIFY(c.exec(QStringLiteral("INSERT INTO scratch (v) VALUES %1").arg(rows.join(QLatin1Char(',')))));
    // Takes the lock on person 1 that the job's trigger will need, and holds it until the commit.
    QVERIFY(c.exec(QStringLiteral("UPDATE people SET touched = touched + 1 WHERE uid = 1")));

    // The face job writes its result in a thread of its own and waits for the person's row.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^FaceRepo::writeResultFace\\(\\) - tried again after error 1213")));
    bool written = false;
    // Copied for the thread, because a database connection may be used only in the thread that
    // created it.
    const QString name = db.databaseName();
    QThread *job = QThread::create([&written, name, passage] {
        QSqlDatabase own = TestDb::open(name, QStringLiteral("facerepo_job"));
        {
            // The inner block ends the repository before its source connection is closed.
            FaceRepo repo(0);
            repo.setTarvoDB(own);
            written = repo.writeResultFace(passage, FS_MATCH);
            repo.dbDisconnect();
        }
        own.close();
    });
    job->start();
    // A failed check leaves the function early, so the cleanup runs from a guard. The rollback
    // comes first: it frees the locks the job may be waiting for, without which wait() could block
    // for long. The thread object is deleted only after the thread has ended.
    auto release = qScopeGuard([&calc, job] {
        calc.rollback();
        job->wait();
        delete job;
        calc.close();
    });
    // The job has to hold the passage's row and be waiting for the person before the next update,
    // or no deadlock would arise.
    QTRY_COMPARE_WITH_TIMEOUT(waiting(), 1, 20000);
    // The calculation now needs the passage's row: the server ends the smaller transaction, the
    // face job's, and the job runs its statement again.
    QVERIFY2(c.exec(QStringLiteral("UPDATE inters_data SET description = 'calc' WHERE id = %1").arg(passage)),
             qPrintable(c.lastError().text()));
    // The job's second attempt is now waiting, this time for the passage's row that the
    // calculation holds; the commit lets it go on.
    QTRY_COMPARE_WITH_TIMEOUT(waiting(), 1, 20000);
    QVERIFY(calc.commit());
    QVERIFY(job->wait(60000));

    // Read only after wait() has returned, so the thread's write to `written` is complete.
    QVERIFY(written);
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT face, description FROM inters_data WHERE id = %1").arg(passage)));
    QVERIFY(q.next());
    // Both changes survive, because each statement sets a different column of the same row.
    QCOMPARE(q.value(0).toInt(), int(FS_MATCH));
    QCOMPARE(q.value(1).toString(), QStringLiteral("calc"));
    // The calculation twice (its own change and its passage's trigger), the face result once.
    QCOMPARE(count(db, QStringLiteral("SELECT touched FROM people WHERE uid = 1")), 3);
}

// An application object without a GUI is enough, since QImage does not need one.
QTEST_GUILESS_MAIN(TestFaceRepo)
#include "tst_facerepo.moc"
