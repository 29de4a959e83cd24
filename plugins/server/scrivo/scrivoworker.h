#pragma once

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QTimer>

class ReportBase;

// The automatic reports of one database, checked once a minute.
class ScrivoWorker : public QObject
{
    Q_OBJECT
public:
    // A worker of its own thread clones the connection there (a connection belongs to the thread
    // that makes it); one in the host's thread runs on the host's connection as given.
    enum ConnectionUse { CloneInItsThread, UseAsGiven };
    ScrivoWorker(const QSqlDatabase &db, QObject *parent = nullptr, ConnectionUse use = CloneInItsThread);
    ~ScrivoWorker() override;

    QString connectionName() const { return name; }

public slots:
    void activateReports();
    bool start();
    void stop();
    void pause();
    void resume();

private:
    QList<ReportBase *> reports;
    QTimer *timer;
    QSqlDatabase source;  // handed in
    QSqlDatabase db;
    QString name;
    ConnectionUse connectionUse;
};
