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
    ScrivoWorker(const QSqlDatabase &db, QObject *parent = nullptr);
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
    QSqlDatabase source;  // handed in; the worker's own connection is made in its thread
    QSqlDatabase db;
    QString name;
};
