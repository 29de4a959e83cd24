#pragma once

#include "databasemanagerinterface.h"
#include "mailnames.h"
#include "serverinterface.h"
#include "verinfointerface.h"

#include <QMap>
#include <QObject>
#include <QSettings>
#include <QThread>
#include <QTimer>

class MailingPluginWorker;

// The service's mail plug-in: one worker thread per database whose queue holds mails (hosted
// operation), or one worker on the central database.
class MailingPlugin : public QObject, public ServerInterface, public DatabaseManagerInterface, public VerInfoInterface
{
    Q_OBJECT
#ifdef MAIL_MANDRILL
    Q_PLUGIN_METADATA(IID "com.zelvano.virto.ServerInterface" FILE "mandrill.json")
#else
    Q_PLUGIN_METADATA(IID "com.zelvano.virto.ServerInterface" FILE "mailing.json")
#endif
    Q_INTERFACES(ServerInterface DatabaseManagerInterface VerInfoInterface)
public:
    explicit MailingPlugin(QObject *parent = nullptr);
    ~MailingPlugin() override;

    QString getVersion() const override;
    bool start() override;
    void stop() override;
    void pause() override;
    void resume() override;
    QMap<QString, QString> getVerInfo() const override;

    quint32 queueInterval() const { return interval; }
    int checkInterval() const { return checkTimer.interval(); }

public slots:
    void checkSchemas();
    MailingPluginWorker *createWorker(const QSqlDatabase &db);

private:
    quint32 interval = 10000;
    QTimer checkTimer;
    QMap<QString, MailingPluginWorker *> workers;
    QList<QThread *> threads;
    QThread singleThread;
    QSettings *settings;
};
