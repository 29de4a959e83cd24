#include "faceworker.h"

#include "facerepo.h"
#include "facestate.h"
#include "visagel.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QMetaEnum>
#include <QSet>
#include <QTimer>

template <typename E>
static const char *enumName(E value)
{
    const char *n = QMetaEnum::fromType<E>().valueToKey(int(value));
    return n ? n : "?";
}

FaceWorker::FaceWorker(uchar level, FaceRepo *faceRepo, QObject *parent)
    : QObject(parent), debugLevel(level), recognizer(new Visagel(level, QString())), repo(faceRepo)
{
    qRegisterMetaType<FaceWorker::RunMode>();
    qRegisterMetaType<FaceWorker::WorkState>();
    setState(WS_READY);
}

FaceWorker::~FaceWorker()
{
    delete recognizer;
}

void FaceWorker::setRadius(int v) { recognizer->setRadius(v); }
void FaceWorker::setNeighbors(int v) { recognizer->setNeighbors(v); }
void FaceWorker::setGridSize(int v) { recognizer->setGridSize(v); }
void FaceWorker::setThreshold(double v) { recognizer->setThreshold(v); }

bool FaceWorker::isReady() const
{
    return recognizer->trainImagesCount() > 1 && trained;
}

void FaceWorker::start(FaceWorker::RunMode mode)
{
    if (debugLevel > 0)
        qDebug() << "FaceWorker::start(" << enumName(mode) << ")";
    void (FaceWorker::*slot)() = nullptr;
    switch (mode) {
    case RM_DETECT: slot = &FaceWorker::runDetect; break;
    case RM_FACES: slot = &FaceWorker::runFaces; break;
    case RM_TRAIN: slot = &FaceWorker::runTrain; break;
    case RM_RECOGNIZE: slot = &FaceWorker::runRecognize; break;
    }
    if (!slot) {
        qCritical() << "FaceWorker::start() - run mode" << int(mode) << "is NOT IMPLEMENTED!";
        return;
    }
    // Always runs in the worker's own thread, whoever calls.
    QTimer::singleShot(10, this, slot);
}

bool FaceWorker::refuse(const char *prefix, const char *refusal)
{
    if (state == WS_READY)
        return false;
    qWarning() << prefix << enumName(state) << refusal;
    return true;
}

static QImage decode(const QByteArray &bytes)
{
    QImage img;
    img.loadFromData(bytes, "JPG");
    return img;
}

void FaceWorker::runDetect()
{
    if (debugLevel > 1)
        qDebug("FaceWorker::runDetect() count: %i", int(ids.size()));
    if (refuse("FaceWorker::runDetect() - current state is ", "can't run detection!"))
        return;
    setState(WS_DETECTING);
    emit started(RM_DETECT);
    const QList<uint> job = ids;
    QStringList list;
    uint faces = 0;
    for (uint id : job) {
        const QByteArray photo = repo->getPhotoById(id);
        const QImage image = decode(photo);
        if (debugLevel > 1)
            qDebug() << "FaceWorker::runDetect() - Image [" << id << "] data size:" << photo.size() << " img.size"
                     << image.size();
        qint8 code;
        if (image.isNull()) {
            code = badImageAsNoFace ? FS_NO_FACE : FS_ERROR;
            if (debugLevel > 1)
                qWarning("FaceWorker::runDetect() - Image is NULL!");
        } else {
            const signed char r = recognizer->detectFace(image, 0, uint(minFaceSize));
            if (debugLevel > 1)
                qDebug() << "FaceWorker::runDetect() - res:" << int(r);
            code = r < 0 ? FS_ERROR : (r > 0 ? FS_FACE : FS_NO_FACE);
            if (r > 0)
                ++faces;
            if (debugLevel > 1)
                qDebug() << "FaceWorker::runDetect() :: result" << int(code);
        }
        if ((code != FS_ERROR || writeErrorRestult) && !repo->writeResultFace(id, code))
            emit resultNotWritten(id);
        list << QString::number(id);
        emit detectDone(id, code);
    }
    if (job.size() > 1)
        emit detectAllDone(faces, uint(job.size()), list.join(QLatin1Char(',')));
    setState(WS_READY);
    emit finished(RM_DETECT);
}

QString FaceWorker::buildDescription(uint uid, int predicted, double confidence, qint8 code)
{
    if (debugLevel > 1)
        qDebug("FaceWorker::buildDescription(uid: %u, predictID: %i, confidence: %f, result: %i)", uid, predicted,
               confidence, int(code));
    return FaceData::resultDescription(writeDescription, code, confidence, predicted >= 0 && uint(predicted) == uid,
                                       facesPerPerson.value(uid, 0));
}

bool FaceWorker::writeCode(uint id, qint8 code, uint uid, int predicted, double confidence)
{
    if (writeDescription != 0)
        return repo->writeResult(id, code, buildDescription(uid, predicted, confidence, code));
    return repo->writeResultFace(id, code);
}

void FaceWorker::runRecognize()
{
    if (debugLevel > 1)
        qDebug("FaceWorker::runRecognize() count: %i", int(ids.size()));
    if (refuse("FaceWorker::runRecognize() - current state is ", "can't run recognize!"))
        return;
    if (!isReady()) {
        qWarning("FaceWorker::runRecognize() - NOT trained - can't run recognize!");
        return;
    }
    emit started(RM_RECOGNIZE);
    setState(WS_RECOGNIZING);
    const QList<uint> job = ids;
    QStringList list;
    uint matches = 0;
    for (uint id : job) {
        uint uid = 0;
        const QImage image = decode(repo->getPhotoById(id, &uid));
        int predicted = -1;
        double confidence = 0;
        const signed char r = recognizer->detectFace(image, 0, uint(minFaceSize));
        qint8 code;
        if (r < 0) {
            code = FS_ERROR;
        } else if (r == 0) {
            code = FS_NO_FACE;
        } else {
            recognizer->recognizeFace(recognizer->getDetectedImage(0), predicted, confidence);
            if (predicted < 0) {
                code = FS_UNRECOGNIZED;
            } else if (uint(predicted) == uid) {
                code = FS_MATCH;
                ++matches;
            } else {
                code = FS_MISMATCH;
            }
        }
        if (debugLevel > 0) {
            const QString line = QString::asprintf(
                "FaceWorker - recognize entrance Id: %u, uid: %u, predict ID: %i, confidence: %f, faces: %u", id, uid,
                predicted, predicted < 0 ? -1.0 : confidence, uint(facesPerPerson.value(uid, 0)));
            if (code == FS_MATCH)
                qInfo().noquote() << line;
            else
                qWarning().noquote() << line;
        }
        if (!writeCode(id, code, uid, predicted, confidence))
            emit resultNotWritten(id);
        list << QString::number(id);
        emit detectDone(id, code);
    }
    if (job.size() > 1)
        emit detectAllDone(matches, uint(job.size()), list.join(QLatin1Char(',')));
    setState(WS_READY);
    emit finished(RM_RECOGNIZE);
}

void FaceWorker::runTrain()
{
    if (debugLevel > 1)
        qDebug("FaceWorker::runTrain()");
    if (refuse("FaceWorker::runTrain() - current state is ", "can't run training!"))
        return;
    emit recognizeReady(false);
    emit started(RM_TRAIN);
    faces_train();
    setState(WS_READY);
    emit finished(RM_TRAIN);
    emit recognizeReady(isReady());
}

void FaceWorker::runFaces()
{
    if (debugLevel > 1)
        qDebug("FaceWorker::runFaces()");
    if (refuse("FaceWorker::runFaces() - current state is ", "can't process [faces]!"))
        return;
    emit recognizeReady(false);
    emit started(RM_FACES);
    setState(WS_FACES_ADD);
    const int added = faces_add();
    if (added < 0) {
        faces_train();
    } else {
        setState(WS_FACES_PREPARE);
        const int prepared = faces_prepare();
        setState(WS_FACES_REMOVE);
        const int removed = faces_remove();
        faces_train();
        if (prepared != 0 || removed != 0) {
            setState(WS_FACES_RECOGNIZE);
            if (faces_recognize() > 0)
                faces_train();
        }
    }
    emit recognizeReady(isReady());
    setState(WS_READY);
    emit finished(RM_FACES);
}

int FaceWorker::faces_add()
{
    if (debugLevel > 0)
        qDebug("FaceWorker::faces_add()");
    const int result = repo->addFaces();
    if (result < 0)
        qWarning("FaceWorker::faces_add() - result: %i", result);
    else if (debugLevel > 0)
        qInfo("FaceWorker::faces_add() - result: %i", result);
    return result;
}

int FaceWorker::faces_prepare()
{
    if (debugLevel > 0)
        qDebug("FaceWorker::faces_prepare()");
    int count = 0;
    uint after = 0;
    for (;;) {
        QList<uint> entranceIds, faceIds;
        QList<QImage> photos;
        if (!repo->loadPhotos(entranceIds, faceIds, &photos, 100, after) || faceIds.isEmpty())
            break;
        if (debugLevel > 1)
            qDebug("FaceWorker::faces_prepare() - photos: %i", int(faceIds.size()));
        for (int i = 0; i < faceIds.size(); ++i) {
            const uint faceId = faceIds.at(i), entranceId = entranceIds.at(i);
            after = qMax(after, faceId);
            const QImage photo = i < photos.size() ? photos.at(i) : QImage();
            if (photo.isNull()) {
                qWarning("FaceWorker::faces_prepare() - photo is null! (faceId: %u, entranceId: %u)", faceId, entranceId);
                continue;
            }
            const signed char r = recognizer->detectFace(photo, 0, uint(minFaceSize));
            if (r < 0) {
                // A detector failure is no verdict on the photo: the training row stays for later.
                repo->writeResultFace(entranceId, FS_ERROR);
                continue;
            }
            if (r == 0) {
                repo->writeResultFace(entranceId, FS_NO_FACE);
                repo->delFromFaces(faceId);
                continue;
            }
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            recognizer->getDetectedImage(0).save(&buffer, "JPG");
            if (repo->saveFaceData(faceId, bytes))
                ++count;
            else
                qDebug("FaceWorker::faces_prepare() - save face data for face id %u FAILED!", faceId);
        }
    }
    if (debugLevel > 0)
        qInfo("FaceWorker::faces_prepare() - saved: %u", uint(count));
    return count;
}

int FaceWorker::faces_remove()
{
    if (debugLevel > 0)
        qDebug("FaceWorker::faces_remove()");
    int sync = repo->syncDelFaces();
    if (sync < 0) {
        qWarning("FaceWorker::faces_remove() - syncDelFaces FAILED!");
        sync = 0;
    }
    const int mnt = repo->maintenanceFaces(100);
    if (mnt < 0)
        qWarning("FaceWorker::faces_remove() - maintenanceFaces FAILED!");
    const uint total = uint(sync + qMax(mnt, 0));
    if (debugLevel > 1)
        qDebug("FaceWorker::faces_remove() - sync: %i, mnt: %i, total: %u", sync, mnt, total);
    return int(total);
}

void FaceWorker::faces_train()
{
    if (debugLevel > 0)
        qDebug("FaceWorker::faces_train()");
    setState(WS_FACES_LOAD);
    faces_load();
    setState(WS_TRAINING);
    if (recognizer->train())
        trained = true;
    else
        qWarning("FaceWorker::faces_train() - train FAILED!");
}

void FaceWorker::faces_load()
{
    if (debugLevel > 0)
        qDebug("FaceWorker::faces_load()");
    recognizer->clearTrainImages();
    QList<uint> uids;
    QList<QImage> images;
    repo->loadFacesData(uids, images);
    facesPerPerson.clear();
    for (int i = 0; i < uids.size() && i < images.size(); ++i) {
        if (uids.at(i) == 0 || images.at(i).isNull())
            continue;
        recognizer->addImage4train(images.at(i), uids.at(i));
        facesPerPerson[uids.at(i)] += 1;
    }
    if (debugLevel > 0)
        qDebug("FaceWorker::faces_load() - loaded: %i", recognizer->trainImagesCount());
}

int FaceWorker::faces_recognize()
{
    if (debugLevel > 0)
        qDebug("FaceWorker::faces_recognize()");
    if (!trained)
        return 0;
    QList<uint> faceIds, refIds, uids;
    QList<QImage> images;
    repo->loadFaces(faceIds, refIds, uids, images);
    int rejected = 0;
    for (int i = 0; i < faceIds.size() && i < images.size(); ++i) {
        if (images.at(i).isNull())
            continue;
        const uint uid = uids.value(i);
        int predicted = -1;
        double confidence = 0;
        recognizer->recognizeFace(images.at(i), predicted, confidence);
        const qint8 code = predicted < 0 ? FS_UNRECOGNIZED : (uint(predicted) == uid ? FS_MATCH : FS_MISMATCH);
        writeCode(refIds.value(i), code, uid, predicted, confidence);
        if (code != FS_MATCH) {
            repo->delFromFaces(faceIds.at(i));
            ++rejected;
            qWarning("FaceWorker - self recognize => faceId: %u, refId: %u, uid: %u <> predict ID: %i, confidence: %f, "
                     "faces: %u", faceIds.at(i), refIds.value(i), uid, predicted, predicted < 0 ? -1.0 : confidence,
                     uint(facesPerPerson.value(uid, 0)));
        } else if (debugLevel > 0) {
            qInfo("FaceWorker - self recognize => faceId: %u, refId: %u, uid: %u = predict ID: %i, confidence: %f, "
                  "faces: %u", faceIds.at(i), refIds.value(i), uid, predicted, confidence,
                  uint(facesPerPerson.value(uid, 0)));
        }
    }
    return rejected;
}

void FaceWorker::setState(FaceWorker::WorkState newState)
{
    if (debugLevel > 0)
        qDebug() << "FaceWorker::setState(" << enumName(newState) << ")  oldState:" << enumName(state);
    if (newState == state)
        return;
    state = newState;
    emit stateChanged(state);
}
