/*
 * Drives the whole path from stored photos to face states with real pictures and a real database.
 * Photos of two people are inserted as passages, FaceRepo copies them to the training faces, and
 * Visagel cuts the faces out and trains on them. Four new passages are then detected, recognised
 * and given a state, one for each expected outcome. The steps share one database and one Visagel
 * object, and each builds on the rows and the model left by the step before, so their order
 * matters.
 */
#include "facerepo.h"
#include "facestate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "visagel.h"

#include <QBuffer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// Passage photos in the central schema go through the face repository and the library:
// training faces are cut, stored, loaded and trained on, and new passages get their states.
class TestFacePipeline : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void photosToStates();

private:
    static QImage load(const QString &name);
    static QByteArray jpeg(const QImage &img);
    static QImage variant(const QImage &img, int dx, int dy, int brightness);
    uint addPassage(uint uid, const QByteArray &photo);

    QSqlDatabase db;
    // Taken from the first row of `inters` once the schema exists, and written into each passage,
    // so it must be set before addPassage() is called.
    uint iid = 0;
    // Moves on by 60 with each passage, which gives every one its own time.
    uint date = 1780000000;
};

// Used for the training photos and for the new passages alike, so both are detected under the same
// size limit.
static constexpr uint MinFace = 60;

// Gives a null image if the resource cannot be opened or decoded.
QImage TestFacePipeline::load(const QString &name)
{
    QFile file(QStringLiteral(":/data/") + name);
    return file.open(QIODevice::ReadOnly) ? QImage::fromData(file.readAll(), "JPG") : QImage();
}

QByteArray TestFacePipeline::jpeg(const QImage &img)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG");
    return bytes;
}

// Cuts a window 10 pixels narrower and lower than the picture, starting at (dx, dy). Offsets from
// 0 to 10 therefore stay inside it: at dx = 10 the window ends exactly at the right edge.
QImage TestFacePipeline::variant(const QImage &img, int dx, int dy, int brightness)
{
    // The conversion to RGB32 makes each pixel one QRgb, which the cast of the scan line below
    // depends on.
    QImage out = img.copy(dx, dy, img.width() - 10, img.height() - 10)
                     .convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        // Clamping keeps a channel from running over: 250 + 20 becomes 255, and 3 - 10 becomes 0.
        for (int x = 0; x < out.width(); ++x)
            line[x] = qRgb(qBound(0, qRed(line[x]) + brightness, 255),
                           qBound(0, qGreen(line[x]) + brightness, 255),
                           qBound(0, qBlue(line[x]) + brightness, 255));
    }
    return out;
}

uint TestFacePipeline::addPassage(uint uid, const QByteArray &photo)
{
    QSqlQuery q(db);
    // No face state is given here; the later steps look these passages up by their missing state.
    q.prepare(QStringLiteral("INSERT INTO inters_data (uid, iid, type, date, created, photo) "
                             "VALUES (?, ?, 1, ?, ?, ?)"));
    q.addBindValue(uid);
    q.addBindValue(iid);
    q.addBindValue(date);
    q.addBindValue(date);
    q.addBindValue(photo);
    date += 60;
    if (!q.exec()) {
        qWarning() << q.lastError().text();
        // Database ids start at 1, so 0 can mean failure and callers can put the result straight
        // into QVERIFY.
        return 0;
    }
    return q.lastInsertId().toUInt();
}

void TestFacePipeline::photosToStates()
{
    TARVO_TEST_DATABASE(central, "facepipeline");
    db = central;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QSqlQuery q(db);
    QVERIFY2(q.exec(QStringLiteral("INSERT INTO people (uid, pid) VALUES (1, 1), (2, 2)")),
             qPrintable(q.lastError().text()));
    QVERIFY(q.exec(QStringLiteral("SELECT iid FROM inters ORDER BY iid LIMIT 1")) && q.next());
    iid = q.value(0).toUInt();

    const QImage hopper = load(QStringLiteral("hopper.jpg"));
    const QImage collins = load(QStringLiteral("collins.jpg"));
    QVERIFY(!hopper.isNull() && !collins.isNull());
    const QList<QPoint> shifts{{0, 0}, {10, 3}, {3, 10}, {6, 6}};
    for (const QPoint &s : shifts) {
        // Brightness follows the x shift for one person and the y shift for the other. The shift
        // (10, 3) gives +20 here and -1 in the next line.
        QVERIFY(addPassage(1, jpeg(variant(hopper, s.x(), s.y(), s.x() * 3 - 10))));
        QVERIFY(addPassage(2, jpeg(variant(collins, s.x(), s.y(), s.y() * 3 - 10))));
    }
    // A grey JPEG takes a different pixel format through the conversion than the colour photos do.
    QVERIFY(addPassage(1, jpeg(hopper.convertToFormat(QImage::Format_Grayscale8))));
    const uint noFace = addPassage(1, jpeg(load(QStringLiteral("coffee.jpg"))));
    // Begins with the JPEG start marker but holds no picture, so decoding gives a null image. The
    // length covers all 12 bytes.
    const uint garbage = addPassage(2, QByteArray("\xff\xd8 truncated", 12));
    QVERIFY(noFace && garbage);

    FaceRepo repo(0);
    repo.setTarvoDB(db);
    Visagel visagel(0);
    // Four shifts for two people make 8, and the grey photo, the one without a face and the
    // unreadable one bring it to 11.
    QCOMPARE(repo.addFaces(), 11);

    // Preparation: cut the face out of each photo; a photo without a face loses its row, an
    // unreadable one keeps it for later (a detector failure is not "no face").
    QList<uint> entrances, faceIds;
    QList<QImage> photos;
    QVERIFY(repo.loadPhotos(entrances, faceIds, &photos, 0));
    for (int i = 0; i < photos.size(); ++i) {
        if (photos.at(i).isNull())
            continue;
        const qint8 found = visagel.detectFace(photos.at(i), 0, MinFace);
        if (found <= 0) {
            // The detector's result is stored as the state itself, so its 0 for "nothing found"
            // has to equal FS_NO_FACE, as checked after the loop.
            QVERIFY(repo.writeResultFace(entrances.at(i), found));
            QVERIFY(repo.delFromFaces(faceIds.at(i)));
        } else {
            QVERIFY(repo.saveFaceData(faceIds.at(i), jpeg(visagel.getDetectedImage(0))));
        }
    }
    // toInt() turns NULL into 0 as well, so isNull() is needed to tell a written state from none.
    QCOMPARE(q.exec(QStringLiteral("SELECT face FROM inters_data WHERE id = %1").arg(noFace))
                 && q.next() && !q.value(0).isNull() && q.value(0).toInt() == FS_NO_FACE,
             true);
    QList<uint> unprepared, unpreparedFaces;
    QVERIFY(repo.loadPhotos(unprepared, unpreparedFaces, nullptr, 0));
    QCOMPARE(unprepared, (QList<uint>{garbage}));

    QList<uint> uids;
    QList<QImage> faces;
    repo.loadFacesData(uids, faces);
    // Of the 11 copies the one without a face was deleted and the unreadable one is still
    // unprepared, which leaves 9.
    QCOMPARE(uids.size(), 9);
    visagel.clearTrainImages();
    for (int i = 0; i < faces.size(); ++i) {
        QVERIFY(!faces.at(i).isNull());
        visagel.addImage4train(faces.at(i), uids.at(i));
    }
    QVERIFY(visagel.train());

    // The earlier passages were judged by detection jobs before.
    QVERIFY(q.exec(QStringLiteral("UPDATE inters_data SET face = 1 WHERE face IS NULL")));
    // The update above also set this passage to 1, so its error state is written afterwards. With
    // no NULL state left, the next getNullRecords() returns new passages only.
    QVERIFY(repo.writeResultFace(garbage, FS_ERROR));

    // New passages: the person's own face, someone else's face, no face, an unreadable photo.
    const uint own = addPassage(1, jpeg(variant(hopper, 5, 8, 12)));
    // Recorded for person 2 but showing person 1, which must end as a mismatch.
    const uint other = addPassage(2, jpeg(variant(hopper, 8, 2, -5)));
    const uint empty = addPassage(2, jpeg(load(QStringLiteral("coffee.jpg"))));
    const uint broken = addPassage(1, QByteArray("no photo at all"));
    QCOMPARE(repo.getNullRecords(), (QList<uint>{own, other, empty, broken}));
    // The list is fetched once for the loop, so the states written inside do not change what it
    // runs over.
    for (uint id : repo.getNullRecords()) {
        uint uid = 0;
        const QImage photo = QImage::fromData(repo.getPhotoById(id, &uid), "JPG");
        int predicted = -1;
        double confidence = 0;
        // Remains the result when detectFace() returns a negative value, as is expected for the
        // unreadable photo.
        qint8 code = FS_ERROR;
        const qint8 found = visagel.detectFace(photo, 0, MinFace);
        if (found == 0) {
            code = FS_NO_FACE;
        } else if (found > 0) {
            visagel.recognizeFace(visagel.getDetectedImage(0), predicted, confidence);
            // The sign is tested first because uint(-1) would be a huge person number. For `own`,
            // prediction 1 equals uid 1 and matches; for `other`, prediction 1 against uid 2 is a
            // mismatch.
            code = predicted < 0 ? FS_UNRECOGNIZED
                                 : (uint(predicted) == uid ? FS_MATCH : FS_MISMATCH);
        }
        QVERIFY(repo.writeResult(id, code,
                                 FaceData::resultDescription(2, code, confidence,
                                                             uint(predicted) == uid, 5)));
    }
    // Ids grow with each insert, so starting at `own` selects just the four new passages.
    QVERIFY(q.exec(QStringLiteral("SELECT id, face, description FROM inters_data WHERE id >= %1 "
                                  "ORDER BY id")
                       .arg(own)));
    QHash<uint, int> states;
    while (q.next()) {
        states.insert(q.value(0).toUInt(), q.value(1).toInt());
        qInfo() << q.value(0).toUInt() << q.value(2).toString();
    }
    QCOMPARE(states.value(own), int(FS_MATCH));
    QCOMPARE(states.value(other), int(FS_MISMATCH));
    QCOMPARE(states.value(empty), int(FS_NO_FACE));
    QCOMPARE(states.value(broken), int(FS_ERROR));
    repo.dbDisconnect();
}

QTEST_GUILESS_MAIN(TestFacePipeline)
#include "tst_facepipeline.moc"
