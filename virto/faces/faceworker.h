/*
 * Declares the object that works through a list of passage ids and reports by signal. A caller
 * fills the list with setIds and then triggers start with a run mode; detectDone carries the
 * outcome for one id, while started and finished carry the mode. The inline setters write plain
 * members without a lock, so call them only while no job is reading those members.
 */
#pragma once

#include <QHash>
#include <QList>
#include <QObject>

class FaceRepo;
class Visagel;

// Face jobs of the service (detection, recognition, training, the full faces run). Lives in the
// face thread with its repository; the manager only hands it ids and starts jobs.
class FaceWorker : public QObject
{
    Q_OBJECT
public:
    enum RunMode { RM_DETECT = 0, RM_FACES = 1, RM_TRAIN = 2, RM_RECOGNIZE = 3 };
    Q_ENUM(RunMode)
    enum WorkState {
        WS_INIT = 0, WS_READY, WS_FACES_ADD, WS_FACES_PREPARE, WS_FACES_REMOVE, WS_FACES_RECOGNIZE,
        WS_FACES_LOAD, WS_TRAINING, WS_DETECTING, WS_RECOGNIZING
    };
    Q_ENUM(WorkState)

    FaceWorker(uchar debugLevel, FaceRepo *repo, QObject *parent = nullptr);
    ~FaceWorker() override;

    // Replaces the whole list, so ids from an earlier call are not kept.
    void setIds(const QList<uint> &list) { ids = list; }
    void setWriteDescription(int mode) { writeDescription = mode; }
    void setRadius(int v);
    void setNeighbors(int v);
    void setGridSize(int v);
    void setThreshold(double v);
    int getMinFaceSize() const { return minFaceSize; }
    void setMinFaceSize(int v) { minFaceSize = v; }
    WorkState getState() const { return state; }
    bool isReady() const;

    bool badImageAsNoFace = false;
    bool writeErrorRestult = false;

signals:
    void detectDone(uint id, qint8 isFace);
    void detectAllDone(uint faces, uint records, QString list);
    void started(FaceWorker::RunMode mode);
    void finished(FaceWorker::RunMode mode);
    void stateChanged(FaceWorker::WorkState state);
    void recognizeReady(bool isReady);
    // The passage's result could not be written: it is still due.
    void resultNotWritten(uint id);

public slots:
    void start(FaceWorker::RunMode mode);
    // Lets a signal without arguments start detection; the overload means pointer-style connects
    // need qOverload.
    void start() { start(RM_DETECT); }
    void runDetect();
    void runTrain();
    void runRecognize();
    void runFaces();
    void setState(FaceWorker::WorkState newState);

private:
    int faces_add();
    int faces_prepare();
    int faces_remove();
    void faces_train();
    void faces_load();
    int faces_recognize();
    QString buildDescription(uint uid, int predicted, double confidence, qint8 code);
    // Values the tests expect in inters_data.face: 1 a face, 0 none, -1 an unreadable or missing
    // photo, 3 recognised as the passage's own person, 4 another person's face.
    bool writeCode(uint id, qint8 code, uint uid, int predicted, double confidence);
    bool refuse(const char *prefix, const char *refusal);

    uchar debugLevel;
    int minFaceSize = 80;
    QList<uint> ids;
    Visagel *recognizer;
    FaceRepo *repo;
    WorkState state = WS_INIT;
    QHash<uint, int> facesPerPerson;
    bool trained = false;
    int writeDescription = 0;
};
