/*
 * Checks FaceRecoRepo against a real database, from cloning the connection to copying, loading and
 * deleting training faces. Each test that needs tables creates its own database and a small
 * schema, adds passages with chosen states, calls the store and then compares its return values
 * with what a separate query on the source connection finds. The tests share no rows, so each can
 * be read and run alone. The last one uses a store that was never given a connection.
 */
#include "facerecorepo.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// The face library's store over a real database: the passages' photos and face states and the
// training faces copied from them.
class TestFaceRecoRepo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void connectionIsClonedOnce();
    void photosAndStates();
    void copyToFaces();
    void loadAndDelete();
    void withoutConnection();

private:
    static bool createSchema(QSqlDatabase &db);
    // Adds a passage and returns its id (0 on failure).
    static uint addPassage(QSqlDatabase &db, uint uid, const QVariant &face, bool del = false,
                           const QByteArray &photo = QByteArray("jpeg"));
    static int count(QSqlDatabase &db, const QString &sql);
};

// Creates the tables in an order the foreign keys allow: `faces` refers to both others and comes
// last. `faces.uid` must exist in `people`, while `inters_data.uid` carries no such key, so a
// passage of an unknown person can be stored but its face cannot be copied.
bool TestFaceRecoRepo::createSchema(QSqlDatabase &db)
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
        "INSERT INTO people (uid, name) VALUES (1, 'Ada'), (2, 'Bob');\n"));
}

uint TestFaceRecoRepo::addPassage(QSqlDatabase &db, uint uid, const QVariant &face, bool del,
                                  const QByteArray &photo)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO inters_data (uid, date, del, photo, face) VALUES (?, ?, ?, ?, ?)"));
    q.addBindValue(uid);
    q.addBindValue(1700000000u);
    q.addBindValue(del ? 1 : 0);
    // A null array is bound as SQL NULL, which makes a passage without a photo. An empty array
    // that is not null would be stored as an empty value.
    q.addBindValue(photo.isNull() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(photo));
    q.addBindValue(face);
    if (!q.exec()) {
        qWarning() << q.lastError().text();
        return 0;
    }
    return q.lastInsertId().toUInt();
}

// Returns the first column of the first row, so it also serves to read a single state. A failing
// statement or a result without rows gives -1.
int TestFaceRecoRepo::count(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// A null QVariant that still has the type int, bound as SQL NULL for a passage not yet judged.
static const QVariant Null = QVariant(QMetaType(QMetaType::Int));

void TestFaceRecoRepo::connectionIsClonedOnce()
{
    TARVO_TEST_DATABASE(db, "facerecorepo_conn");
    FaceRecoRepo repo(1);
    repo.setTarvoDB(db);
    const QString name = db.connectionName() + QStringLiteral(".FDR");
    QCOMPARE(repo.database().connectionName(), name);
    QCOMPARE(repo.database().databaseName(), db.databaseName());
    // setTarvoDB() only prepares the connection; a newly made clone stays closed until dbConnect()
    // or a checked operation opens it.
    QVERIFY(!repo.database().isOpen());
    QVERIFY(repo.dbConnect());
    QVERIFY(repo.dbDisconnect());

    // A second store on the same source takes the existing connection and opens it.
    FaceRecoRepo again(0);
    again.setTarvoDB(db);
    QCOMPARE(again.database().connectionName(), name);
    QVERIFY(again.database().isOpen());
    again.dbDisconnect();

    // The source connection now points at another database: its clone follows, so no state is
    // ever written into the database the name used to mean.
    TARVO_TEST_DATABASE(other, "facerecorepo_conn2");
    // Makes sure the case is the intended one: the second database has to use the same connection
    // name as the first, or no old clone would be in the way.
    QCOMPARE(other.connectionName() + QStringLiteral(".FDR"), name);
    FaceRecoRepo third(0);
    third.setTarvoDB(other);
    QCOMPARE(third.database().databaseName(), other.databaseName());
    QVERIFY(third.dbConnect());
    // Asks the server which database is in use, since the name held by the handle alone would not
    // prove where statements go.
    QSqlQuery q(third.database());
    QVERIFY(q.exec(QStringLiteral("SELECT DATABASE()")) && q.next());
    QCOMPARE(q.value(0).toString(), other.databaseName());
    third.dbDisconnect();
}

void TestFaceRecoRepo::photosAndStates()
{
    TARVO_TEST_DATABASE(db, "facerecorepo_states");
    QVERIFY(createSchema(db));
    // Bytes above 0x7f show that the photo passes through as binary data. The length 9 is two such
    // bytes and the seven of "photo-a".
    const uint a = addPassage(db, 1, Null, false, QByteArray("\xff\xd8photo-a", 9));
    const uint b = addPassage(db, 2, 1);
    // Has neither state nor photo, so it must appear in getNullRecords() and yet give an empty
    // photo.
    const uint c = addPassage(db, 2, Null, false, QByteArray());
    QVERIFY(a && b && c);

    FaceRecoRepo repo(2);
    repo.setTarvoDB(db);
    // The checked operations open the connection themselves.
    QCOMPARE(repo.getFaceById(a), QByteArray("\xff\xd8photo-a", 9));
    QVERIFY(repo.getFaceById(c).isEmpty());
    // No passage has this id, and the result is the same empty array as for a missing photo.
    QVERIFY(repo.getFaceById(a + 1000).isEmpty());

    // Passages without a state, with or without a photo.
    QCOMPARE(repo.getNullRecords(), (QList<uint>{a, c}));

    QVERIFY(repo.writeResultFace(a, -1));
    QVERIFY(repo.writeResultFace(b, 3));
    QCOMPARE(count(db, QStringLiteral("SELECT face FROM inters_data WHERE id = %1").arg(a)), -1);
    QCOMPARE(count(db, QStringLiteral("SELECT face FROM inters_data WHERE id = %1").arg(b)), 3);
    // `a` has left the list because it now holds -1: an error state is still a state.
    QCOMPARE(repo.getNullRecords(), (QList<uint>{c}));
    repo.dbDisconnect();
}

void TestFaceRecoRepo::copyToFaces()
{
    TARVO_TEST_DATABASE(db, "facerecorepo_copy");
    QVERIFY(createSchema(db));
    // Only these two pass the filter of copy2faces(). Each of the four passages below breaks one
    // condition: state 2, state 0, deleted, or no photo.
    const uint face1 = addPassage(db, 1, 1);
    const uint face2 = addPassage(db, 2, 1);
    addPassage(db, 1, 2);                           // mismatch: not a training source
    addPassage(db, 1, 0);                           // no face
    addPassage(db, 1, 1, true);                     // deleted
    addPassage(db, 1, Null, false, QByteArray());   // no photo
    QVERIFY(face1 && face2);

    FaceRecoRepo repo(0);
    repo.setTarvoDB(db);
    // Needed here because copy2faces() does not open the connection itself.
    QVERIFY(repo.dbConnect());
    QVERIFY(repo.copy2faces());
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM faces")), 2);
    // Checks person and passage as pairs, so a mix-up of uid and refId during the copy would show.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM faces WHERE data = 'jpeg' AND "
                                      "((uid = 1 AND refId = %1) OR (uid = 2 AND refId = %2))")
                           .arg(face1)
                           .arg(face2)),
             2);
    QCOMPARE(repo.getDBrecs(), 2);

    // A second run copies the same passages again while their state allows it.
    QVERIFY(repo.writeResultFace(face2, 2));
    QVERIFY(repo.copy2faces());
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM faces WHERE refId = %1").arg(face1)), 2);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM faces WHERE refId = %1").arg(face2)), 1);

    // One failing insert (unknown person) fails the run but the others still go in; faces of
    // passages deleted since are removed.
    const uint stranger = addPassage(db, 99, 3);
    QVERIFY(stranger);
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("UPDATE inters_data SET del = 1 WHERE id = %1").arg(face2)));
    QVERIFY(!repo.copy2faces());
    // The third copy of `face1` arrives although the run as a whole reports failure.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM faces WHERE refId = %1").arg(face1)), 3);
    // The copy made by the first run is gone, because the cleanup at the end of copy2faces() also
    // runs when an insert has failed.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM faces WHERE refId = %1").arg(face2)), 0);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM faces WHERE refId = %1").arg(stranger)), 0);
    repo.dbDisconnect();
}

void TestFaceRecoRepo::loadAndDelete()
{
    TARVO_TEST_DATABASE(db, "facerecorepo_load");
    QVERIFY(createSchema(db));
    FaceRecoRepo repo(2);
    repo.setTarvoDB(db);
    QVERIFY(repo.dbConnect());
    // An empty table is a success with 0 rows, unlike the -1 of a failed load.
    QCOMPARE(repo.loadFaces(), 0);
    QVERIFY(repo.vecFaces.isEmpty() && repo.vecLabels.isEmpty() && repo.vecFacesId.isEmpty()
            && repo.vecFacesRefId.isEmpty());

    const uint p1 = addPassage(db, 1, 1);
    const uint p2 = addPassage(db, 2, 3);
    const uint p3 = addPassage(db, 2, 3, true);
    QSqlQuery q(db);
    // Fixed ids make the expected lists exact. Row 6 has no data and row 7 belongs to a deleted
    // passage, one special case each for the checks below.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO faces (id, uid, data, refId) VALUES "
                                  "(5, 1, 'one', %1), (6, 2, NULL, %2), (7, 2, 'three', %3)")
                       .arg(p1)
                       .arg(p2)
                       .arg(p3)));
    QCOMPARE(repo.loadFaces(), 3);
    // The NULL in row 6 arrives as an empty array and keeps its place, so the four lists still
    // agree entry by entry.
    QCOMPARE(repo.vecFaces, (QVector<QByteArray>{"one", QByteArray(), "three"}));
    QCOMPARE(repo.vecLabels, (QVector<int>{1, 2, 2}));
    QCOMPARE(repo.vecFacesId, (QVector<int>{5, 6, 7}));
    QCOMPARE(repo.vecFacesRefId, (QVector<int>{int(p1), int(p2), int(p3)}));
    // Two and not three, since the row without data is not counted.
    QCOMPARE(repo.getDBrecs(), 2);

    // Removes row 7 only. The repeated call finds nothing more to delete and returns 0.
    QCOMPARE(repo.syncDelFaces(), 1);
    QCOMPARE(repo.syncDelFaces(), 0);
    QCOMPARE(repo.delFromFaces(6), 1);
    QCOMPARE(repo.delFromFaces(6), 0);
    // Of three rows, one went with its passage and one by id. The result also shows that a new
    // load replaces the lists and does not add to them.
    QCOMPARE(repo.loadFaces(), 1);
    QCOMPARE(repo.vecFacesId, (QVector<int>{5}));
    repo.dbDisconnect();
}

void TestFaceRecoRepo::withoutConnection()
{
    // Before setTarvoDB every operation fails with its failure value.
    FaceRecoRepo repo(0);
    // dbConnect() has no usable() check; it fails because a default QSqlDatabase has no driver
    // that could open.
    QVERIFY(!repo.dbConnect());
    // From here on usable() has to refuse before the query is touched, because the pointer is
    // still null.
    QCOMPARE(repo.loadFaces(), -1);
    QCOMPARE(repo.getDBrecs(), -1);
    QVERIFY(!repo.copy2faces());
    QVERIFY(!repo.writeResultFace(1, 1));
    QVERIFY(repo.getFaceById(1).isEmpty());
    QVERIFY(repo.getNullRecords().isEmpty());
    // For the two deletions failure looks like "nothing deleted", so 0 is expected and not -1.
    QCOMPARE(repo.delFromFaces(1), 0);
    QCOMPARE(repo.syncDelFaces(), 0);
}

// The store needs no window system, so the tests run under a plain core application.
QTEST_GUILESS_MAIN(TestFaceRecoRepo)
#include "tst_facerecorepo.moc"
