#pragma once

#include "serverinterface.h"
#include "verinfointerface.h"

#include <QObject>
#include <QThread>

class NimbraWorker;
class QSettings;
class QTimer;

// The service's plug-in for networked access readers: reads nimbra.ini and, on every tick of
// its timer, asks its worker for one synchronisation run unless one is still going.
class Nimbra : public QObject, public ServerInterface, public VerInfoInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.virto.ServerInterface" FILE "nimbra.json")
    Q_INTERFACES(ServerInterface VerInfoInterface)
public:
    explicit Nimbra(QObject *parent = nullptr);
    ~Nimbra() override;

    QString getVersion() const override;
    bool start() override;
    void stop() override;
    void pause() override;
    void resume() override;
    void setDebugLevel(int level) override { debugLevel = quint8(level); }
    QMap<QString, QString> getVerInfo() const override;
    QString getAppVer() const;

    quint32 synInterval() const { return m_synInterval; }
    quint32 syncCounter() const { return m_syncCounter; }
    NimbraWorker *worker() const { return m_worker; }

signals:
    void startWorker();

public slots:
    bool init();
    void doSync();

private:
    QTimer *timer;
    quint32 m_syncCounter = 0;
    quint32 m_synInterval = 60;
    bool initialized = false;
    QSettings *settings;
    NimbraWorker *m_worker = nullptr;
    QThread workerThread;
};
