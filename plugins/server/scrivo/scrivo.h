/*
 * Declares the plugin object that starts, tracks and ends the report workers; start() decides
 * whether `single` or the pair of `workers` and `threads` is used.
 */
#pragma once

#include "databasemanagerinterface.h"
#include "serverinterface.h"
#include "verinfointerface.h"

#include <QMap>
#include <QObject>
#include <QThread>
#include <QTimer>

class ScrivoWorker;

// Automatic reports: one worker on the central database, or one thread per tenant whose
// daily or monthly report is switched on.
class Scrivo : public QObject, public ServerInterface, public DatabaseManagerInterface, public VerInfoInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.virto.ServerInterface" FILE "scrivo.json")
    Q_INTERFACES(ServerInterface DatabaseManagerInterface VerInfoInterface)
public:
    explicit Scrivo(QObject *parent = nullptr);
    ~Scrivo() override;

    QMap<QString, QString> getVerInfo() const override;
    QString getVersion() const override;
    bool start() override;
    void stop() override;
    void pause() override;
    void resume() override;

public slots:
    void checkSchemas();
    ScrivoWorker *createWorker(QSqlDatabase db);
    bool checkScrivo(QSqlDatabase &db);
    void handleTimer();

private:
    void endThreads();

    QTimer *timer;
    // Set only when the database is not an info database; a child of this object.
    ScrivoWorker *single = nullptr;
    int checkInterval = 3600000;
    // Tenant token to worker. The map does not own the workers: each is deleted when its thread
    // finishes.
    QMap<QString, ScrivoWorker *> workers;
    // Created without a parent; endThreads() ends and deletes them.
    QList<QThread *> threads;
};
