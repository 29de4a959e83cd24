#include "facerecognize.h"

#include "facerecorepo.h"
#include "matconv.h"

#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QtGlobal>

#include <opencv2/imgproc.hpp>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

static void initCascadeResource()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(visagel_cascade);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

const char *const BuiltInCascade = ":/frontalface.xml";

// Pixmaps need a GUI application (a QPixmap without one aborts the process): a service without
// one gets a null pixmap.
QPixmap toPixmap(QImage image)
{
    if (image.isNull())
        return QPixmap();
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        qWarning() << "FaceRecognize - pixmaps need a QGuiApplication; use the image instead";
        return QPixmap();
    }
    // The rvalue form converts in place (fromImageInPlace is not public in Qt 6).
    return QPixmap::fromImage(std::move(image));
}

// A grey copy made with `code`. An empty matrix gives an empty one (the conversion would throw);
// a one-channel matrix is grey already and is copied.
cv::Mat greyOf(const cv::Mat &image, int code)
{
    cv::Mat grey;
    if (image.empty())
        return grey;
    if (image.channels() == 1)
        grey = image.clone();
    else
        cv::cvtColor(image, grey, code);
    return grey;
}

} // namespace

FaceRecognize::FaceRecognize(FaceRecoRepo *store, const QString &cascadePath, QObject *parent)
    : QObject(parent),
      store(store),
      model(cv::face::LBPHFaceRecognizer::create(1, 8, 8, 8, DBL_MAX))
{
    qDebug() << "LBPHFaceRecognizer::create() :: Compiled by Qt" << QT_VERSION_STR;
    // The built-in cascade is read from the resource in memory, never copied to
    // "frontalface-autogen.xml" in the working directory: where that is not writable the copy
    // ended the process, and a file of that name planted there replaced the cascade.
    if (!cascadePath.isEmpty() && QFile(cascadePath).open(QIODevice::ReadOnly | QIODevice::Text))
        cascadeFile = cascadePath.toUtf8();
    else
        cascadeFile = BuiltInCascade;
    if (store)
        connect(store, &FaceRecoRepo::sendProgressDBload, this, &FaceRecognize::sendProgressCsv);
}

FaceRecognize::~FaceRecognize()
{
    if (store)
        store->dbDisconnect();
}

bool FaceRecognize::loadCascade()
{
    cascade = cv::CascadeClassifier();
    try {
        cv::FileStorage fs;
        if (cascadeFile == BuiltInCascade) {
            initCascadeResource();
            QFile file(QString::fromLatin1(cascadeFile));
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray xml = file.readAll();
                fs.open(std::string(xml.constData(), size_t(xml.size())),
                        cv::FileStorage::READ | cv::FileStorage::MEMORY);
            }
        } else {
            fs.open(cascadeFile.toStdString(), cv::FileStorage::READ);
        }
        if (fs.isOpened())
            cascade.read(fs.getFirstTopLevelNode());
    } catch (const cv::Exception &e) {
        // A file that is no cascade throws: taken as one that does not load.
        qWarning() << "FaceRecognize - cascade" << cascadeFile << "is not readable:" << e.what();
        cascade = cv::CascadeClassifier();
    }
    if (cascade.empty()) {
        qWarning("FaceRecognize::FaceDetect()  Error loading HAAR Cascade XML\n");
        return false;
    }
    return true;
}

cv::Mat FaceRecognize::getFrame()
{
    if (!camera.isOpened())
        return cv::Mat();
    camera.read(frame);
    if (frame.empty())
        qWarning() << "FaceRecognize::getFrame() ::: frame is empty!";
    return frame;
}

QPixmap FaceRecognize::getRecoFace()
{
    return toPixmap(MatConv::cvMatToQImage(recoFace));
}

void FaceRecognize::loadFaces()
{
    if (store)
        store->loadFaces();
}

void FaceRecognize::setRadius(int radius)
{
    model->setRadius(radius);
}

void FaceRecognize::setNeighbors(int neighbors)
{
    model->setNeighbors(neighbors);
}

void FaceRecognize::setGridSize(int gridSize)
{
    model->setGridX(gridSize);
    model->setGridY(gridSize);
}

void FaceRecognize::setThreshold(double threshold)
{
    model->setThreshold(threshold);
}

qint8 FaceRecognize::runCascade(const cv::Mat &grey, uint minObjSize)
{
    cv::Mat equalised;
    cv::equalizeHist(grey, equalised);
    std::vector<cv::Rect> found;
    try {
        const int minSide = int(qMin<uint>(minObjSize, INT_MAX));
        cascade.detectMultiScale(equalised, found, 1.1, 2, 0, cv::Size(minSide, minSide), cv::Size());
    } catch (const cv::Exception &e) {
        // Caught: an exception of the detector would end the service.
        qWarning() << "FaceRecognize::detectFace() - detection failed:" << e.what();
        return -1;
    }
    detectedFaces = found;
    cleanFrame = frame.clone();
    for (const cv::Rect &r : detectedFaces) {
        const int cx = r.x + r.width / 2;
        const int cy = r.y + r.height / 2;
        const int left = int(std::lround(cx - r.width / 2.0));
        const int right = int(std::lround(cx + r.width / 2.0));
        const int top = int(std::lround(cy - r.height / 2.0));
        const int bottom = int(std::lround(cy + r.height / 2.0));
        const cv::Scalar green(0, 255, 0);
        cv::line(frame, {left, top}, {right, top}, green, 1, cv::LINE_8);
        cv::line(frame, {right, top}, {right, bottom}, green, 1, cv::LINE_8);
        cv::line(frame, {right, bottom}, {left, bottom}, green, 1, cv::LINE_8);
        cv::line(frame, {left, bottom}, {left, top}, green, 1, cv::LINE_8);
    }
    markedFrame = frame;
    // Counts past the range of the result saturate rather than wrap to a negative "error".
    return qint8(qMin<size_t>(detectedFaces.size(), 127));
}

qint8 FaceRecognize::detectFace(const QImage &img, uint maxSize, uint minObjSize)
{
    QImage image = img;
    if (maxSize != 0)
        image = image.scaled(int(qMin<uint>(maxSize, INT_MAX)), int(qMin<uint>(maxSize, INT_MAX)),
                             Qt::KeepAspectRatio, Qt::FastTransformation);
    frame = MatConv::QImageToCvMat(image);
    if (!loadCascade())
        return -1;
    if (frame.empty())
        return -1;
    return runCascade(greyOf(frame, cv::COLOR_BGR2GRAY), minObjSize);
}

qint8 FaceRecognize::detectFaceMat(cv::Mat img, uint maxSize, uint minObjSize)
{
    Q_UNUSED(maxSize);
    frame = img;
    if (!loadCascade())
        return -1;
    if (frame.empty())
        return -1;
    return runCascade(greyOf(frame, cv::COLOR_RGB2GRAY), minObjSize);
}

cv::Mat FaceRecognize::getFaceMatByIndex(uint ind)
{
    if (detectedFaces.empty())
        return cv::Mat();
    if (ind >= detectedFaces.size()) {
        qWarning() << "FaceRecognize::getFaceByIndex() ERROR: Prekročený index";
        ind = uint(detectedFaces.size() - 1);
    }
    return cleanFrame(detectedFaces[ind]);
}

QPixmap FaceRecognize::getMarkedFrame()
{
    return toPixmap(MatConv::cvMatToQImage(markedFrame));
}

QPixmap FaceRecognize::getFaceByIndex(uint ind)
{
    if (ind >= detectedFaces.size()) {
        qWarning() << "FaceRecognize::getFaceByIndex() ERROR: Prekročený index";
        return QPixmap();
    }
    return toPixmap(MatConv::cvMatToQImage(cleanFrame(detectedFaces[ind])));
}

QImage FaceRecognize::getDetectedImage(uint ind)
{
    if (ind >= detectedFaces.size()) {
        qWarning() << "FaceRecognize::getDetectedImege() ERROR: Prekročený index";
        return QImage();
    }
    return MatConv::cvMatToQImage(cleanFrame(detectedFaces[ind]));
}

void FaceRecognize::pushToVectors(const QImage &img, uint uid)
{
    // An image that does not convert is not queued: the grey conversion would throw.
    const cv::Mat face = greyOf(MatConv::QImageToCvMat(img), cv::COLOR_RGB2GRAY);
    if (face.empty()) {
        qWarning() << "FaceRecognize::pushToVectors() - image of" << uid << "cannot be converted; skipped";
        return;
    }
    trainImages.push_back(face);
    trainLabels.push_back(int(uid));
}

bool FaceRecognize::trainModel()
{
    qDebug() << "FaceRecognize::trainModel() ::: Training start....";
    QString status = QStringLiteral("(success)");
    bool ok = false;
    if (trainImages.size() < 3) {
        qWarning() << QStringLiteral("FaceRecognize::trainModel() ::: ERROR: Neplatné Training "
                                     "data! images=%1 položiek, labels=%2 položiek")
                          .arg(trainImages.size())
                          .arg(trainLabels.size());
        status = QStringLiteral("(failed)");
    } else {
        try {
            model->train(trainImages, trainLabels);
            ok = true;
        } catch (const cv::Exception &e) {
            qWarning() << "FaceRecognize::trainModel() ::: exception caught: " << e.what();
            status = QStringLiteral("(failed due to train() exception)");
        }
    }
    qDebug() << "FaceRecognize::trainModel() ::: Training end." << status;
    return ok;
}

void FaceRecognize::recognizeFace(const QImage &img, int &label, double &confidence)
{
    // No event processing here: a queued call in the caller's thread (the service deletes its face
    // worker and this object that way at shutdown) would run in the middle of the caller's job.
    label = -1;
    confidence = 0;
    frame = MatConv::QImageToCvMat(img);
    const cv::Mat grey = greyOf(frame, cv::COLOR_BGR2GRAY);
    if (grey.empty()) {
        qWarning() << "FaceRecognize::recognizeFace() - the face image cannot be converted";
        return;
    }
    cv::equalizeHist(grey, grey);
    cv::resize(grey, recoFace, cv::Size(128, 128), 0, 0, cv::INTER_LINEAR);
    // An untrained model throws on prediction.
    if (model->empty()) {
        qWarning() << "FaceRecognize::recognizeFace() - the model is not trained yet";
        return;
    }
    try {
        model->predict(recoFace, label, confidence);
    } catch (const cv::Exception &e) {
        qWarning() << "FaceRecognize::recognizeFace() - prediction failed:" << e.what();
        label = -1;
        confidence = 0;
    }
}
