#include "facemanager.h"

#include "connectionclone.h"
#include "facerepo.h"

#include <QDateTime>
#include <QDebug>
#include <QMetaEnum>

#include <utility>

FaceManager::FaceManager(uchar level, QObject *parent) : QObject(parent), debugLevel(level)
{
    faceThread.setObjectName(QStringLiteral("Face"));
    repo = new FaceRepo(level, nullptr);
    repo->moveToThread(&faceThread);
    worker = new FaceWorker(level, repo, nullptr);
    worker->moveToThread(&faceThread);
    connect(worker, &FaceWorker::detectDone, this, &FaceManager::detectDoneResend);
    connect(worker, &FaceWorker::detectAllDone, this, &FaceManager::detectAllDoneResend);
    connect(worker, &FaceWorker::started, this, &FaceManager::workerStarted);
    connect(worker, &FaceWorker::finished, this, &FaceManager::workerFinished);
    connect(worker, &FaceWorker::stateChanged, this, &FaceManager::workerStateChanged);
    connect(worker, &FaceWorker::recognizeReady, this, &FaceManager::setRecognizeReady);
    faceThread.start();
    trainTimer.setInterval(60000);
    connect(&trainTimer, &QTimer::timeout, this, &FaceManager::checkTrain);
    connect(worker, &FaceWorker::resultNotWritten, this, &FaceManager::resultNotWritten);
    retryTimer.setSingleShot(true);
    retryTimer.setInterval(60000);
    connect(&retryTimer, &QTimer::timeout, this, &FaceManager::retryUnwritten);
}

int FaceManager::retryCount() const
{
    int n = 0;
    for (const QList<uint> &l : unwritten)
        n += l.size();
    return n;
}

void FaceManager::resultNotWritten(uint id)
{
    // The job's database: the worker writes into it until it is free.
    QList<uint> &list = unwritten[jobDatabase];
    if (!list.contains(id))
        list << id;
    qWarning("FaceManager - the face result of passage %u was not written; it is due again in %d s", id,
             retryTimer.interval() / 1000);
    if (!retryTimer.isActive())
        retryTimer.start();
}

void FaceManager::retryUnwritten()
{
    for (auto it = unwritten.cbegin(); it != unwritten.cend(); ++it)
        append(it.key(), it.value(), true);
    unwritten.clear();
    if (!running && pendingCount() > 0)
        doStart();
}

FaceManager::~FaceManager()
{
    trainTimer.stop();
    // The repository's connection belongs to the face thread: it is closed and removed there.
    FaceRepo *r = repo;
    FaceWorker *w = worker;
    QMetaObject::invokeMethod(repo, [r, w] {
        delete w;
        const QString name = r->database().connectionName();
        r->dbDisconnect();
        delete r;
        if (!name.isEmpty())
            QSqlDatabase::removeDatabase(name);
    }, Qt::QueuedConnection);
    faceThread.quit();
    faceThread.wait();
}

int FaceManager::pendingCount() const
{
    int n = 0;
    for (const QList<uint> &l : idStack)
        n += l.size();
    return n;
}

void FaceManager::setBadImageAsNoFace(bool on)
{
    if (debugLevel > 0)
        qDebug() << "FaceManager::setBadImageAsNoFace(" << (on ? "true" : "false") << ")";
    worker->badImageAsNoFace = on;
}

void FaceManager::setWriteErrorRestult(bool on)
{
    if (debugLevel > 0)
        qDebug() << "FaceManager::setWriteErrorRestult(" << (on ? "true" : "false") << ")";
    worker->writeErrorRestult = on;
}

void FaceManager::setAutoDetectAll(bool on)
{
    if (debugLevel > 0)
        qDebug() << "FaceManager::setAutoDetectAll(" << (on ? "true" : "false") << ")";
    autoDetectAll = on;
}

void FaceManager::setRetrainInterval(quint16 hours)
{
    if (debugLevel > 0)
        qInfo() << "FaceManager::setRetrainInterval(" << hours << ")";
    retrainInterval = hours;
}

void FaceManager::setDailyTrainTime(const QTime &time)
{
    if (debugLevel > 0)
        qInfo() << "FaceManager::setDailyTrainTime(" << time << ")";
    dailyTrainTime = time;
}

void FaceManager::setLBPH_Radius(int v)
{
    if (debugLevel > 0)
        qInfo() << "FaceManager::setLBPH_Radius(" << v << ")";
    worker->setRadius(v);
}

void FaceManager::setLBPH_Neighbors(int v)
{
    if (debugLevel > 0)
        qInfo() << "FaceManager::setLBPH_Neighbors(" << v << ")";
    worker->setNeighbors(v);
}

void FaceManager::setLBPH_GridSize(int v)
{
    if (debugLevel > 0)
        qInfo() << "FaceManager::setLBPH_GridSize(" << v << ")";
    worker->setGridSize(v);
}

void FaceManager::setLBPH_Threshold(double v)
{
    if (debugLevel > 0)
        qInfo() << "FaceManager::setLBPH_Threshold(" << v << ")";
    worker->setThreshold(v);
}

void FaceManager::setWriteDescription(int mode)
{
    if (debugLevel > 0)
        qInfo("setWriteDescription(%i)", mode);
    worker->setWriteDescription(mode);
}

void FaceManager::setWorkMode(WorkMode mode)
{
    if (debugLevel > 0)
        qInfo() << "FaceManager - WorkMode changed: " << mode;
    workMode = mode;
    if (mode == WM_RECOGNIZE) {
        QTimer::singleShot(20000, this, &FaceManager::checkFaces);
        if (retrainInterval > 0)
            trainTimer.start();
    } else {
        trainTimer.stop();
    }
}

namespace {

// The same database reached with the same account, password and options.
bool sameCredentials(const QSqlDatabase &a, const QSqlDatabase &b)
{
    return sameConnectionTarget(a, b) && a.password() == b.password();
}

} // namespace

void FaceManager::setTarvoDB(const QSqlDatabase &db)
{
    const QString name = db.databaseName();
    QSqlDatabase cached = sources.value(name);
    if (!cached.isValid() || !sameCredentials(cached, db)) {
        // A parameter copy of its own: the caller's connection may be removed once handed back.
        QString copy = db.connectionName() + QStringLiteral(".FaceSource");
        const bool renewed = cached.isValid();
        if (renewed) {
            // The stored host, account or password of the database changed. The repository's
            // and the settings' connections still carry the old ones: they are made anew from a
            // copy of another name at the next switch, and the old ones removed then.
            const QString replaced = cached.connectionName();
            cached = QSqlDatabase();
            sources.remove(name);
            QSqlDatabase::removeDatabase(replaced);
            retired << replaced;
            stale.insert(name);
        }
        if (renewed || retired.contains(copy))
            copy += QLatin1Char('.') + QString::number(++renewals);
        if (QSqlDatabase::contains(copy))
            QSqlDatabase::removeDatabase(copy);
        sources.insert(name, QSqlDatabase::cloneDatabase(db, copy));
    }
    requested = name;
    if (name == databaseName && !stale.contains(name))
        return;
    // A running job keeps its database; the switch happens when the worker is free.
    if (!running)
        switchTo(name);
}

void FaceManager::switchTo(const QString &name)
{
    const QSqlDatabase db = sources.value(name);
    // The connections made from replaced copies; none is in use once the switch is done.
    const QStringList old = std::exchange(retired, QStringList());
    FaceRepo *r = repo;
    // Runs in the face thread, so the repository's connection is made, used and removed there.
    QMetaObject::invokeMethod(repo, [r, db, old] {
        r->setTarvoDB(db);
        for (const QString &source : old)
            if (QSqlDatabase::contains(source + QStringLiteral(".FaceRepo")))
                QSqlDatabase::removeDatabase(source + QStringLiteral(".FaceRepo"));
    }, Qt::BlockingQueuedConnection);
    const QString settingsName = db.connectionName() + QStringLiteral(".FaceSettings");
    const QString previous = settings.database().connectionName();
    settings = TarvoDbSettings();
    settings = TarvoDbSettings(cloneConnection(db, settingsName, previous));
    settings.openDatabase();
    for (const QString &source : old)
        if (QSqlDatabase::contains(source + QStringLiteral(".FaceSettings")))
            QSqlDatabase::removeDatabase(source + QStringLiteral(".FaceSettings"));
    databaseName = name;
    stale.remove(name);
}

QList<uint> FaceManager::nullRecords()
{
    QList<uint> ids;
    FaceRepo *r = repo;
    QMetaObject::invokeMethod(repo, [r, &ids] { ids = r->getNullRecords(); }, Qt::BlockingQueuedConnection);
    return ids;
}

void FaceManager::append(const QString &db, const QList<uint> &ids, bool unique)
{
    QList<uint> &list = idStack[db];
    for (uint id : ids)
        if (!unique || !list.contains(id))
            list << id;
}

void FaceManager::detectFace(uint id)
{
    if (debugLevel > 0)
        qDebug() << "FaceManager::detectFace(" << id << ")";
    const QString target = requested.isEmpty() ? databaseName : requested;
    if (autoDetectAll && !running && target == databaseName && !scannedDatabases.contains(databaseName)) {
        append(databaseName, nullRecords(), true);
        scannedDatabases << databaseName;
    }
    append(target, {id}, true);
    if (debugLevel > 1)
        qDebug() << "\nFaceManager::detectFace()::: idStack = " << idStack.value(target);
    if (!running)
        doStart();
}

void FaceManager::detectAll()
{
    if (debugLevel > 0)
        qDebug("FaceManager::detectAll()");
    if (running) {
        QTimer::singleShot(1000, this, &FaceManager::detectAll);
        return;
    }
    append(databaseName, nullRecords(), false);
    if (debugLevel > 1)
        qDebug("FaceManager::detectAll() - count: %i", int(idStack.value(databaseName).size()));
    if (!idStack.value(databaseName).isEmpty())
        doStart();
}

void FaceManager::doStart()
{
    if (debugLevel > 1)
        qDebug() << "FaceManager::doStart() running =" << (running ? "true" : "false");
    if (running)
        return;
    if (idStack.value(databaseName).isEmpty()) {
        // Another database may have passages waiting.
        QString next;
        for (auto it = idStack.cbegin(); it != idStack.cend(); ++it)
            if (!it.value().isEmpty() && sources.contains(it.key())) {
                next = it.key();
                break;
            }
        if (next.isEmpty()) {
            qWarning("FaceManager::doStart() - stack is empty, terminate");
            return;
        }
        switchTo(next);
        if (autoDetectAll && !scannedDatabases.contains(databaseName)) {
            append(databaseName, nullRecords(), true);
            scannedDatabases << databaseName;
        }
    }
    if (workMode == WM_RECOGNIZE && !recognizeReady) {
        qWarning("FaceManager::doStart() - can't recognize, terminate");
        return;
    }
    if (stale.contains(databaseName))
        switchTo(databaseName);
    worker->setIds(idStack.take(databaseName));
    // A recogniser trained on another database knows other people under the same ids: the
    // passages of this one get detection states only.
    const bool recognize = workMode == WM_RECOGNIZE && trainedFor == databaseName;
    if (workMode == WM_RECOGNIZE && !recognize)
        qWarning("FaceManager::doStart() - recogniser trained on '%s', detection only for '%s'",
                 qPrintable(trainedFor), qPrintable(databaseName));
    startWorker(recognize ? FaceWorker::RM_RECOGNIZE : FaceWorker::RM_DETECT);
}

void FaceManager::startWorker(FaceWorker::RunMode mode)
{
    running = true;
    jobDatabase = databaseName;
    worker->start(mode);
}

void FaceManager::workerStarted(FaceWorker::RunMode mode)
{
    if (debugLevel > 1)
        qDebug() << "FaceManager::workerStarted() - mode:" << mode;
    running = true;
}

void FaceManager::workerFinished(FaceWorker::RunMode mode)
{
    if (debugLevel > 1)
        qDebug() << "FaceManager::workerFinished() - mode:" << mode;
    running = false;
    // Credentials that changed during the job take effect now.
    if (stale.contains(databaseName))
        switchTo(databaseName);
    if (mode == FaceWorker::RM_FACES) {
        settings.openDatabase();
        settings.variableSet(QStringLiteral("VIRTO.face.lastMaintenance"), QDateTime::currentSecsSinceEpoch());
    }
    if (pendingCount() > 0)
        doStart();
    else if (debugLevel > 0)
        qInfo("FaceWorker FINISHED");
}

void FaceManager::setWorkState(WorkState state)
{
    if (state == workState)
        return;
    if (debugLevel > 0) {
        const QMetaEnum names = QMetaEnum::fromType<WorkState>();
        qInfo("FaceManager - WorkState changed: %s -> %s", names.valueToKey(workState), names.valueToKey(state));
    }
    workState = state;
    emit workModeChanged(state);
}

void FaceManager::workerStateChanged(FaceWorker::WorkState state)
{
    if (debugLevel > 1)
        qDebug() << "FaceManager::workerStateChanged:" << state;
    if (workerState == FaceWorker::WS_TRAINING && state != FaceWorker::WS_TRAINING) {
        settings.openDatabase();
        settings.variableSet(QStringLiteral("VIRTO.face.lastTrain"), QDateTime::currentSecsSinceEpoch());
    }
    workerState = state;
}

void FaceManager::setRecognizeReady(bool isReady)
{
    if (debugLevel > 0)
        qDebug() << "FaceManager::setRecognizeReady(" << (isReady ? "true" : "false") << ")";
    recognizeReady = isReady;
    // A training job reports its readiness after it finished, when the manager may already have
    // switched to another database: the recogniser belongs to the job's database.
    trainedFor = isReady ? jobDatabase : QString();
}

void FaceManager::checkFaces()
{
    if (debugLevel > 0)
        qDebug("FaceManager::checkFaces()");
    if (running) {
        qWarning("FaceManager::checkFaces() - worker is running, can't check fases!");
        QTimer::singleShot(60000, this, &FaceManager::checkFaces);
        return;
    }
    startWorker(FaceWorker::RM_FACES);
}

void FaceManager::checkTrain()
{
    if (debugLevel > 0)
        qDebug("FaceManager::checkTrain()");
    const QTime now = QTime::currentTime();
    const int nowHM = now.hour() * 100 + now.minute();
    const int trainHM = dailyTrainTime.isValid() ? dailyTrainTime.hour() * 100 + dailyTrainTime.minute() : -1;
    // A recogniser that could not be trained yet (too few faces) is retried with a full faces
    // run once per retrain interval: waiting for a restart, no passage would get its result and
    // the pending ids would pile up for as long as the service runs.
    if (workMode == WM_RECOGNIZE && !recognizeReady && !running && workerState == FaceWorker::WS_READY
        && retrainInterval > 0) {
        const qint64 last = settings.variableGet(QStringLiteral("VIRTO.face.lastMaintenance"), 0).toLongLong();
        if (QDateTime::currentSecsSinceEpoch() >= last + qint64(retrainInterval) * 3600 || nowHM == trainHM) {
            startWorker(FaceWorker::RM_FACES);
        }
        return;
    }
    if (workMode != WM_RECOGNIZE || !recognizeReady || workerState != FaceWorker::WS_READY || retrainInterval == 0
        || running) {
        qWarning("FaceManager::checkTrain() - can't check train, terminated");
        return;
    }
    const qint64 lastTrain = settings.variableGet(QStringLiteral("VIRTO.face.lastTrain"), 0).toLongLong();
    const qint64 nowSecs = QDateTime::currentSecsSinceEpoch();
    if (nowSecs < lastTrain + qint64(retrainInterval) * 3600 && nowHM != trainHM) {
        if (debugLevel > 1)
            qInfo("FaceManager::checkTrain() - retrain not need, last train ago: %lli sec.", nowSecs - lastTrain);
        return;
    }
    startWorker(nowHM == trainHM ? FaceWorker::RM_FACES : FaceWorker::RM_TRAIN);
}
