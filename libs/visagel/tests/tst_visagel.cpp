/*
 * Runs a real Visagel object against three photos from the Qt resources and checks its return
 * values, face images and labels. QtTest calls initTestCase() first and then the other slots in
 * declaration order, so the photos are loaded before detect_data() derives its rows from them.
 * Tests build their own Visagel and share only the photos. The usual recognition path is: make a
 * variant of a photo, detect, copy the first face, queue it with a label, train, then recognise a
 * face from a differently altered photo. A successful detection replaces the object's earlier
 * faces, so the helpers hand on copies.
 */
#include "visagel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Detection, training and recognition on real portraits (two people) and a photo without a face,
// with variants made here: shifts, brightness, scale, mirroring, other pixel formats.
class TestVisagel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // QtTest pairs this with detect() by the name suffix and runs detect() once for each row added
    // here.
    void detect_data();
    void detect();
    void failedDetectionKeepsEarlierFaces();
    void detectScalesToMaxSize();
    void faceImagesOutliveNextDetection();
    void unreadableCascadeIsAFailure();
    void cascadeReadAtEveryDetection();
    void nothingWrittenToCurrentDirectory();
    void trainingNeedsThreeImages();
    void failedTrainingKeepsModel();
    void recognisesPeople();
    void rejectsUnknownPersonUnderThreshold();
    void recognitionOfGarbage();
    void storeWithoutDatabase();

private:
    static QImage load(const QString &name);
    static QImage shifted(const QImage &img, int dx, int dy);
    static QImage brightened(const QImage &img, int delta);
    static QImage rescaled(const QImage &img, double factor);
    static QList<QImage> trainingVariants(const QImage &img);
    static QImage heldOutVariant(const QImage &img);
    // A copy of the first face found in `photo`, or a null image.
    static QImage faceOf(Visagel &v, const QImage &photo);
    void train(Visagel &v, const QList<QPair<QImage, uint>> &people);

    // Filled once by initTestCase() and then only read; the helpers return altered copies.
    QImage hopper;
    QImage collins;
    QImage coffee;
};

// Passed as `minObjSize`; detect() also checks that no returned face is narrower or lower than
// this.
static constexpr uint MinFace = 60;
// The labels differ from each other, from -1 (nobody) and from the start values 3 and 5 used
// below, so a label left untouched cannot pass for a prediction.
static constexpr uint Hopper = 11;
static constexpr uint Collins = 27;

// Gives a null image both when the resource cannot be opened and when its bytes do not decode;
// initTestCase() turns either into a failure.
QImage TestVisagel::load(const QString &name)
{
    QFile file(QStringLiteral(":/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return QImage::fromData(file.readAll(), "JPG");
}

// Cuts a window 12 pixels smaller than the photo at (dx, dy). Offsets must stay within 0 to 12: at
// 12 the window ends exactly at the photo's edge, beyond it QImage::copy() would fill in pixels
// that are not in the photo.
QImage TestVisagel::shifted(const QImage &img, int dx, int dy)
{
    return img.copy(dx, dy, img.width() - 12, img.height() - 12);
}

QImage TestVisagel::brightened(const QImage &img, int delta)
{
    // Four-byte pixels are what makes the cast of a scan line to QRgb valid. scanLine() detaches,
    // so the caller's image keeps its pixels even if the conversion had nothing to do.
    QImage out = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            // Each channel is clamped because qRgb() keeps only the low eight bits: 250 + 30 = 280
            // becomes 255 here, but would wrap to 24 and turn a highlight nearly black.
            line[x] = qRgb(qBound(0, qRed(p) + delta, 255), qBound(0, qGreen(p) + delta, 255),
                           qBound(0, qBlue(p) + delta, 255));
        }
    }
    return out;
}

QImage TestVisagel::rescaled(const QImage &img, double factor)
{
    // The target box is truncated to whole pixels and the aspect ratio wins over it, so one side
    // can come out slightly smaller than width or height times `factor`.
    return img.scaled(int(img.width() * factor), int(img.height() * factor), Qt::KeepAspectRatio,
                      Qt::SmoothTransformation);
}

QList<QImage> TestVisagel::trainingVariants(const QImage &img)
{
    // Eight images for each photo: three crops, two brightness levels, two sizes and a mirror
    // image. The count matters to recognisesPeople(), which expects 16 for two people.
    return {shifted(img, 0, 0),     shifted(img, 12, 4),        shifted(img, 4, 12),
            brightened(img, 30),    brightened(img, -30),       rescaled(img, 0.9),
            rescaled(img, 1.15),    img.mirrored(true, false)};
}

QImage TestVisagel::heldOutVariant(const QImage &img)
{
    // Offset, scale and brightness all differ from those in trainingVariants(), so recognition is
    // tested on an image the model has not been trained with.
    return brightened(rescaled(shifted(img, 7, 9), 1.05), 15);
}

QImage TestVisagel::faceOf(Visagel &v, const QImage &photo)
{
    // Covers both 0 (no face) and -1 (detector failed); callers that must tell them apart call
    // detectFace() themselves.
    if (v.detectFace(photo, 0, MinFace) < 1)
        return QImage();
    // Kept past the next detection: a copy.
    return v.getDetectedImage(0).copy();
}

// Starts from an empty queue and leaves it full, so afterwards it holds eight images for each
// person. Detection runs on the same `v`, so faces found before the call are replaced.
void TestVisagel::train(Visagel &v, const QList<QPair<QImage, uint>> &people)
{
    v.clearTrainImages();
    for (const auto &person : people) {
        for (const QImage &variant : trainingVariants(person.first)) {
            const QImage face = faceOf(v, variant);
            QVERIFY(!face.isNull());
            v.addImage4train(face, person.second);
        }
    }
    QVERIFY(v.train());
}

void TestVisagel::initTestCase()
{
    hopper = load(QStringLiteral("hopper.jpg"));
    collins = load(QStringLiteral("collins.jpg"));
    coffee = load(QStringLiteral("coffee.jpg"));
    // When this function fails, QtTest skips the tests, so they may rely on all three photos being
    // valid.
    QVERIFY(!hopper.isNull());
    QVERIFY(!collins.isNull());
    QVERIFY(!coffee.isNull());
}

void TestVisagel::detect_data()
{
    QTest::addColumn<QImage>("photo");
    QTest::addColumn<int>("expected"); // 1 = at least one face

    const QImage grey = hopper.convertToFormat(QImage::Format_Grayscale8);
    QImage palette = grey.convertToFormat(QImage::Format_Indexed8);
    // A palette that is not the grey ramp: index values are not the grey values.
    QVector<QRgb> reversed;
    // Shows the same picture as `grey` through inverted indexes. A grey value of 200 is stored as
    // index 55, and entry 55 of the table is 255 - 55 = 200 again.
    QImage reversedIdx(grey.size(), QImage::Format_Indexed8);
    for (int i = 0; i < 256; ++i)
        reversed.append(qRgb(255 - i, 255 - i, 255 - i));
    // The table has to be set before the pixels: setPixel() on an indexed image rejects an index
    // that has no table entry.
    reversedIdx.setColorTable(reversed);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            reversedIdx.setPixel(x, y, 255 - qGray(grey.pixel(x, y)));

    QTest::newRow("portrait") << hopper << 1;
    QTest::newRow("second portrait") << collins << 1;
    QTest::newRow("no face") << coffee << 0;
    QTest::newRow("greyscale") << grey << 1;
    QTest::newRow("grey palette") << palette << 1;
    // The index values are taken, not the colours: the detector sees the face inverted.
    QTest::newRow("reversed grey palette") << reversedIdx << 0;
    QTest::newRow("rgb888") << hopper.convertToFormat(QImage::Format_RGB888) << 1;
    // The formats the conversion does not take: an error, never "no face".
    QTest::newRow("argb") << hopper.convertToFormat(QImage::Format_ARGB32) << -1;
    QTest::newRow("argb premultiplied")
        << hopper.convertToFormat(QImage::Format_ARGB32_Premultiplied) << -1;
    QTest::newRow("rgb16") << hopper.convertToFormat(QImage::Format_RGB16) << -1;
    QTest::newRow("mirrored") << hopper.mirrored(true, false) << 1;
    // A valid image smaller than MinFace on both sides: nothing can be found whatever its pixels
    // hold, and the answer must be 0, not -1.
    QTest::newRow("tiny picture") << QImage(8, 8, QImage::Format_RGB32) << 0;
    QTest::newRow("null image") << QImage() << -1;
    // fromData() gives a null image when decoding fails, so the detector is handed the same kind
    // of input as in the row above.
    QTest::newRow("undecodable bytes")
        << QImage::fromData(QByteArray("\xff\xd8\xff\xe0 not really a jpeg"), "JPG") << -1;
}

void TestVisagel::detect()
{
    QFETCH(QImage, photo);
    QFETCH(int, expected);
    // A new object for each row: a failed detection keeps earlier faces, so with a shared object
    // the null check in the else branch would see the faces of a previous row.
    Visagel v(0);
    const int found = v.detectFace(photo, 0, MinFace);
    if (expected == 1) {
        QVERIFY2(found >= 1, qPrintable(QString::number(found)));
        for (int i = 0; i < found; ++i) {
            const QImage face = v.getDetectedImage(uint(i));
            QVERIFY(face.width() >= int(MinFace) && face.height() >= int(MinFace));
        }
        // Valid indexes end at found - 1; the one after it must give a null image.
        QVERIFY(v.getDetectedImage(uint(found)).isNull());
        const QPixmap marked = v.getMarkedFrame();
        // A `maxSize` of 0 means no scaling, so the marked frame has the size of the photo.
        QCOMPARE(marked.size(), photo.size());
        QVERIFY(!v.getDetectedFace(0).isNull());
    } else {
        // An exact comparison, because 0 and -1 are different answers to the caller.
        QCOMPARE(found, expected);
        QVERIFY(v.getDetectedImage(0).isNull());
    }
}

void TestVisagel::failedDetectionKeepsEarlierFaces()
{
    Visagel v(0);
    QVERIFY(v.detectFace(hopper, 0, MinFace) >= 1);
    // Copied so that the comparison below has pixels of its own and would notice if the failed
    // calls changed the detection's buffer.
    const QImage face = v.getDetectedImage(0).copy();
    // detectFace() returns a signed char; the cast gives both sides of QCOMPARE the same type.
    QCOMPARE(v.detectFace(QImage(), 0, MinFace), qint8(-1));
    QCOMPARE(v.detectFace(hopper.convertToFormat(QImage::Format_ARGB32), 0, MinFace), qint8(-1));
    // A detection that did not run leaves the last one's faces.
    QCOMPARE(v.getDetectedImage(0), face);
}

void TestVisagel::detectScalesToMaxSize()
{
    const QImage big = rescaled(hopper, 2.0); // 512 x 600
    Visagel v(0);
    QVERIFY(v.detectFace(big, 300, MinFace) >= 1);
    const QPixmap marked = v.getMarkedFrame();
    // The larger side is brought down to 300: 600 becomes 300, and 512 is halved with it to 256.
    QCOMPARE(marked.size(), QSize(256, 300));
    const QImage face = v.getDetectedImage(0);
    // Faces are cut from the scaled picture, so their sizes are in its pixels, not in those of
    // `big`.
    QVERIFY(face.width() < 256 && face.height() < 300);

    // The outlines are drawn on the marked frame, not on the cut faces.
    auto countGreen = [](const QImage &img) {
        // The conversion gives one pixel layout to compare; the mask then drops the unused top
        // byte, leaving pure green as 0x00ff00.
        const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                n += (rgb.pixel(x, y) & 0xffffff) == 0x00ff00;
        return n;
    };
    // The one-pixel outline of a square with side w has 4 * (w - 1) pixels, as the corners are
    // shared: 236 for w = 60. More faces only add to the count, hence the lower bound.
    QVERIFY(countGreen(marked.toImage()) >= 4 * (face.width() - 1));
    QCOMPARE(countGreen(face), 0);
}

void TestVisagel::faceImagesOutliveNextDetection()
{
    // A face of a 24-bit photo is a copy; one of a 32-bit photo shares the detection's pixels and
    // is copied by the caller that keeps it.
    Visagel v(0);
    QVERIFY(v.detectFace(hopper.convertToFormat(QImage::Format_RGB888), 0, MinFace) >= 1);
    const QImage face = v.getDetectedImage(0);
    // The reference has to be taken before the next detections; `face` itself is held across them
    // and compared at the end.
    const QImage kept = face.copy();
    QVERIFY(v.detectFace(collins, 0, MinFace) >= 1);
    QCOMPARE(v.detectFace(coffee, 0, MinFace), qint8(0));
    QCOMPARE(face, kept);
}

void TestVisagel::unreadableCascadeIsAFailure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString broken = dir.filePath(QStringLiteral("broken.xml"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Well-formed XML without a cascade in it, so the file exists and opens but gives no detector.
    file.write("<?xml version=\"1.0\"?>\n<opencv_storage><x>1</x></opencv_storage>\n");
    // Closing flushes the text to disk before Visagel is given the path.
    file.close();

    // A detector that cannot work says so (-1); it never reports "no face".
    Visagel v(0, broken);
    QCOMPARE(v.detectFace(hopper, 0, MinFace), qint8(-1));
    // The photo without a face must give -1 as well; a 0 here would look like a correct answer and
    // hide the failure.
    QCOMPARE(v.detectFace(coffee, 0, MinFace), qint8(-1));

    // A cascade path that does not exist falls back to the built-in cascade.
    Visagel fallback(0, dir.filePath(QStringLiteral("missing.xml")));
    QVERIFY(fallback.detectFace(hopper, 0, MinFace) >= 1);
}

void TestVisagel::cascadeReadAtEveryDetection()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        Visagel builtIn(0);
        QVERIFY(builtIn.detectFace(hopper, 0, MinFace) >= 1);
    }
    const QString path = dir.filePath(QStringLiteral("cascade.xml"));
    // The built-in cascade serves as a known good file, so only its later removal can explain the
    // change in result.
    QVERIFY(QFile::copy(QStringLiteral(":/frontalface.xml"), path));
    Visagel v(0, path);
    QVERIFY(v.detectFace(hopper, 0, MinFace) >= 1);
    // Gone while the object lives: every later detection fails.
    QVERIFY(QFile::remove(path));
    QCOMPARE(v.detectFace(hopper, 0, MinFace), qint8(-1));
    QCOMPARE(v.detectFace(coffee, 0, MinFace), qint8(-1));
}

void TestVisagel::nothingWrittenToCurrentDirectory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString before = QDir::currentPath();
    // The current directory belongs to the whole process, so the old one is remembered and put
    // back for the tests that follow.
    QVERIFY(QDir::setCurrent(dir.path()));
    {
        Visagel v(0);
        QVERIFY(v.detectFace(hopper, 0, MinFace) >= 1);
    }
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Restored before the check, because a failing QVERIFY2 returns at once and `dir` is deleted
    // on return.
    QDir::setCurrent(before);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(',')));
}

void TestVisagel::trainingNeedsThreeImages()
{
    Visagel v(0);
    const QImage face = faceOf(v, hopper);
    QVERIFY(!face.isNull());
    v.addImage4train(face, Hopper);
    v.addImage4train(brightened(face, 20), Hopper);
    QCOMPARE(v.trainImagesCount(), 2);
    QVERIFY(!v.train());

    // Not trained yet: no prediction.
    int label = 5;
    double confidence = 7;
    v.recognizeFace(face, label, confidence);
    QCOMPARE(label, -1);
    QCOMPARE(confidence, 0.0);

    // The third image reaches the minimum; the two queued before the failed attempt still count.
    v.addImage4train(brightened(face, -20), Hopper);
    QVERIFY(v.train());
    v.recognizeFace(face, label, confidence);
    QCOMPARE(label, int(Hopper));
    // Training does not empty the queue; the caller does.
    QCOMPARE(v.trainImagesCount(), 3);
    v.clearTrainImages();
    QCOMPARE(v.trainImagesCount(), 0);
}

void TestVisagel::failedTrainingKeepsModel()
{
    Visagel v(0);
    train(v, {{hopper, Hopper}, {collins, Collins}});
    v.clearTrainImages();
    // One image is below the minimum of three. It belongs to the other person, so a model built
    // from it could not name Hopper below.
    v.addImage4train(faceOf(v, collins), Collins);
    QVERIFY(!v.train());
    int label = -1;
    double confidence = 0;
    v.recognizeFace(faceOf(v, heldOutVariant(hopper)), label, confidence);
    QCOMPARE(label, int(Hopper));
}

void TestVisagel::recognisesPeople()
{
    Visagel v(0);
    train(v, {{hopper, Hopper}, {collins, Collins}});
    // Two people with eight variants each.
    QCOMPARE(v.trainImagesCount(), 16);

    const QImage hopperFace = faceOf(v, heldOutVariant(hopper));
    QVERIFY(!hopperFace.isNull());
    // The first face of the last detection stays available after a recognition.
    const QImage cut = v.getDetectedImage(0);

    int label = -1;
    double hopperDistance = 0;
    v.recognizeFace(hopperFace, label, hopperDistance);
    QCOMPARE(label, int(Hopper));
    QCOMPARE(v.getDetectedImage(0), cut);
    // The face is brought to a fixed 128 x 128 for recognition, whatever size it was cut at.
    QCOMPARE(v.getRecoFace().size(), QSize(128, 128));

    double collinsDistance = 0;
    v.recognizeFace(faceOf(v, heldOutVariant(collins)), label, collinsDistance);
    QCOMPARE(label, int(Collins));

    // The same face in greyscale is still its person.
    v.recognizeFace(hopperFace.convertToFormat(QImage::Format_Grayscale8), label, hopperDistance);
    QCOMPARE(label, int(Hopper));
}

void TestVisagel::rejectsUnknownPersonUnderThreshold()
{
    Visagel v(0);
    train(v, {{hopper, Hopper}});

    int label = -1;
    double own = 0;
    double other = 0;
    const QImage ownFace = faceOf(v, heldOutVariant(hopper));
    const QImage otherFace = faceOf(v, collins);
    // Without a threshold the nearest person is always named.
    v.recognizeFace(otherFace, label, other);
    QCOMPARE(label, int(Hopper));
    v.recognizeFace(ownFace, label, own);
    QCOMPARE(label, int(Hopper));
    qInfo("distance: own %.2f, other person %.2f", own, other);
    // Requires a clear gap before a threshold is placed in it: with own = 50 and other = 70, 60 <
    // 70 holds and the threshold becomes 60.
    QVERIFY(own * 1.2 < other);

    // Applies to the model already trained; no new train() is needed. The midpoint accepts the
    // smaller distance and rejects the larger.
    v.setThreshold((own + other) / 2);
    v.recognizeFace(ownFace, label, own);
    QCOMPARE(label, int(Hopper));
    v.recognizeFace(otherFace, label, other);
    QCOMPARE(label, -1);
}

void TestVisagel::recognitionOfGarbage()
{
    Visagel v(0);
    train(v, {{hopper, Hopper}});
    // Arbitrary start values, so that the expected -1 and 0 must have been written by the call.
    int label = 3;
    double confidence = 4;
    v.recognizeFace(QImage(), label, confidence);
    QCOMPARE(label, -1);
    QCOMPARE(confidence, 0.0);
    // Unreadable training images are not queued.
    v.clearTrainImages();
    v.addImage4train(QImage(), Hopper);
    QCOMPARE(v.trainImagesCount(), 0);
}

void TestVisagel::storeWithoutDatabase()
{
    // Image work needs no database; the database operations fail cleanly without one.
    Visagel v(0);
    QVERIFY(!v.dbConnect());
    // -1 marks a failed load or count, as opposed to 0 rows; delFromFaces() below reports 0
    // instead.
    QCOMPARE(v.loadFaces(), -1);
    QVERIFY(v.getVecFaces().isEmpty() && v.getVecLabels().isEmpty());
    QCOMPARE(v.getDBrecords(), -1);
    QVERIFY(!v.copy2faces());
    QVERIFY(!v.writeResultFace(1, 1));
    QCOMPARE(v.delFromFaces(1), 0);
    QVERIFY(v.detectFace(hopper, 0, MinFace) >= 1);
}

// The tests use QPixmap, which needs a GUI application object; this macro creates it. The moc
// output is included because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestVisagel)
#include "tst_visagel.moc"
