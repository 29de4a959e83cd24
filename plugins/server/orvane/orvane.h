#pragma once

#include "serverinterface.h"
#include "verinfointerface.h"

#include <QObject>
#include <QThread>

// Imports people and passages of the foreign attendance system into the central database, in
// a worker thread of its own.
class Orvane : public QObject, public ServerInterface, public VerInfoInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.virto.ServerInterface" FILE "orvane.json")
    Q_INTERFACES(ServerInterface VerInfoInterface)
public:
    explicit Orvane(QObject *parent = nullptr);
    ~Orvane() override;

    QString getVersion() const override;
    bool start() override;
    void stop() override;
    void pause() override;
    void resume() override;
    QMap<QString, QString> getVerInfo() const override;

    // Seconds × 1000; 0 or a value that is not a number would poll the foreign server without
    // pause, and becomes this.
    static constexpr quint32 kMinimumIntervalMs = 1000;
    static quint32 intervalFromSetting(const QVariant &seconds);

signals:
    void sigPause();
    void sigResume();

private:
    quint32 interval = 60000;
    QThread thread;
};
