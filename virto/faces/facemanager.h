#pragma once

#include "faceworker.h"
#include "tarvodbsettings.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <QThread>
#include <QTime>
#include <QTimer>

class FaceRepo;

// The service's scheduler of face work: owns the face thread with the repository and the worker,
// collects passage ids per database and starts one job at a time; in recognition mode it keeps
// the recogniser trained. Lives in the service object's thread.
class FaceManager : public QObject
{
    Q_OBJECT
public:
    enum WorkMode { WM_DETECT = 0, WM_RECOGNIZE = 1 };
    Q_ENUM(WorkMode)
    // The manager's own stage; the scheduling does not depend on it.
    enum WorkState { WS_INIT = 0, WS_ADD = 1, WS_PREPARE = 2, WS_LOAD = 3, WS_TRAIN = 4, WS_SELF_RECOGNIZE = 5, WS_READY = 6 };
    Q_ENUM(WorkState)

    explicit FaceManager(uchar debugLevel, QObject *parent = nullptr);
    ~FaceManager() override;

    void setTarvoDB(const QSqlDatabase &db);
    void setBadImageAsNoFace(bool on);
    void setWriteErrorRestult(bool on);
    void setRetrainInterval(quint16 hours);
    void setDailyTrainTime(const QTime &time);
    void setLBPH_Radius(int v);
    void setLBPH_Neighbors(int v);
    void setLBPH_GridSize(int v);
    void setLBPH_Threshold(double v);
    void setWriteDescription(int mode);
    void setWorkMode(WorkMode mode);
    void setAutoDetectAll(bool on);
    // How long a passage whose result could not be written waits for its next round.
    void setRetryDelay(int ms) { retryTimer.setInterval(ms); }
    int retryCount() const;

    bool isRunning() const { return running; }
    bool isRecognizeReady() const { return recognizeReady; }
    QString currentDatabase() const { return databaseName; }
    int pendingCount() const;
    WorkState getWorkState() const { return workState; }
    // Logs "FaceManager - WorkState changed: <old> -> <new>" (debug level 1 or more) and emits
    // workModeChanged when the value changes.
    void setWorkState(WorkState state);

signals:
    void detectDone(uint id, qint8 isFace);
    void detectAllDone(uint faces, uint records, QString list);
    void workModeChanged(FaceManager::WorkState workMode);

public slots:
    void detectFace(uint id);
    void detectAll();
    void doStart();
    void workerStarted(FaceWorker::RunMode mode);
    void workerFinished(FaceWorker::RunMode mode);
    void detectDoneResend(uint id, qint8 isFace) { emit detectDone(id, isFace); }
    void detectAllDoneResend(uint faces, uint records, QString list) { emit detectAllDone(faces, records, list); }
    void workerStateChanged(FaceWorker::WorkState state);
    void checkFaces();
    void setRecognizeReady(bool isReady);
    void checkTrain();
    void resultNotWritten(uint id);
    void retryUnwritten();

private:
    void switchTo(const QString &name);
    void startWorker(FaceWorker::RunMode mode);
    QList<uint> nullRecords();
    void append(const QString &db, const QList<uint> &ids, bool unique);

    FaceWorker *worker = nullptr;
    FaceRepo *repo = nullptr;
    uchar debugLevel;
    bool running = false;
    // Pending passages per database name, so a switch of tenants loses none.
    QHash<QString, QList<uint>> idStack;
    // Per database name, the copy of its latest connection. `stale`: databases whose copy was made
    // anew (changed credentials) while the repository and the settings still use the old one;
    // `retired`: names of the replaced copies, whose connections go at the next switch.
    QHash<QString, QSqlDatabase> sources;
    QSet<QString> stale;
    QStringList retired;
    uint renewals = 0;
    bool autoDetectAll = false;
    QStringList scannedDatabases;
    QString databaseName;
    QString requested; // database of the latest request; served once the worker is free
    QThread faceThread;
    WorkMode workMode = WM_DETECT;
    WorkState workState = WS_INIT;
    bool recognizeReady = false;
    QString trainedFor; // database the recogniser was trained on
    QString jobDatabase; // database of the worker's latest job
    quint16 retrainInterval = 0;
    QTime dailyTrainTime;
    QTimer trainTimer;
    // Passages whose result could not be written, per database: queued again by retryTimer.
    QHash<QString, QList<uint>> unwritten;
    QTimer retryTimer;
    FaceWorker::WorkState workerState = FaceWorker::WS_INIT;
    TarvoDbSettings settings;
};
