#pragma once

#include "databasemanagerinterface.h"
#include "serverinterface.h"
#include "verinfointerface.h"

#include <QMap>
#include <QObject>
#include <QSqlDatabase>

class DinoraWorker;
class QThread;
class QTimer;

// Catering order server: one worker on the central database, or in hosted operation one
// low-priority thread per tenant that has supplier send times (checked after start and then
// every hour).
class Dinora : public QObject, public ServerInterface, public DatabaseManagerInterface, public VerInfoInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.virto.ServerInterface" FILE "dinora.json")
    Q_INTERFACES(ServerInterface DatabaseManagerInterface VerInfoInterface)
public:
    explicit Dinora(QObject *parent = nullptr);
    ~Dinora() override;

    QString getVersion() const override;
    bool start() override;
    void stop() override;
    void pause() override;
    void resume() override;
    void setDebugLevel(int level) override { debugLevel = level & 0xff; }
    void setDatabase(const QSqlDatabase &db) override;
    QMap<QString, QString> getVerInfo() const override;

    int workerCount() const { return workers.size() + (singleWorker ? 1 : 0); }

public slots:
    void checkSchemas();
    DinoraWorker *createWorker(QSqlDatabase db);
    bool checkCatering(QSqlDatabase &db);
    void handleTimer();

private:
    void endThreads();
    void toWorkers(const char *slot);

    DinoraWorker *singleWorker = nullptr;
    QTimer *checkTimer;
    QMap<QString, DinoraWorker *> workers;
    QList<QThread *> workerThreads;
};
