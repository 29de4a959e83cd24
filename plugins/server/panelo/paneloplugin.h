#pragma once

#include "panelotypes.h"
#include "serverinterface.h"
#include "verinfointerface.h"

#include <QList>
#include <QObject>
#include <QSettings>
#include <QThread>

class PaneloWorker;

// The access-panel plug-in of the service: one worker thread per panel of panelo.ini.
class PaneloPlugin : public QObject, public ServerInterface, public VerInfoInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.virto.ServerInterface" FILE "panelo.json")
    Q_INTERFACES(ServerInterface VerInfoInterface)
public:
    explicit PaneloPlugin(QObject *parent = nullptr);
    ~PaneloPlugin() override;

    QString getVersion() const override;
    bool start() override;
    void stop() override;
    void pause() override;
    void resume() override;
    QMap<QString, QString> getVerInfo() const override;

    static QString settingsPath();

public slots:
    bool init();
    bool addDevice(const DeviceData &d);

signals:
    void recordCreated(QString tbl, uint id, const QString &token, uchar flags);

private:
    QSettings *settings;
    bool initialised = false;
    QList<QThread *> threads;
    QList<PaneloWorker *> workers;
    QList<DeviceData> devices;
    bool crFlipData = false;
};
