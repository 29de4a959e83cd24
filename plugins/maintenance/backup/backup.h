#pragma once

#include "maintenanceinterface.h"
#include "verinfointerface.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QTimer>

class DBBackuper;

// Dumps the central database on the ticked weekdays at the set time (settings in `vars`) and
// removes old dumps by age or by count. Checks once a minute in the thread the service gives it.
class Backup : public QObject, public MaintenanceInterface, public VerInfoInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.virto.MaintenanceInterface" FILE "backup.json")
    Q_INTERFACES(MaintenanceInterface VerInfoInterface)
public:
    explicit Backup(QObject *parent = nullptr);
    ~Backup() override;

    void addDatabase(const QSqlDatabase &db) override;
    QString getVersion() const override;
    QMap<QString, QString> getVerInfo() const override;

    // The dump program: TARVO_MARIADB_DUMP, else mariadb-dump from PATH.
    static QString dumpProgram();
    // "%1_????-??-??_??-??-??.sql" for the database: the names the runner gives its dumps.
    static bool isDumpOf(const QString &fileName, const QString &database);

    Q_INVOKABLE bool needBackup();
    Q_INVOKABLE bool needBackupAt(const QDateTime &now);
    Q_INVOKABLE void rotateBackups(int type, uint value);
    Q_INVOKABLE QString backupPath() const { return m_backupPath; }
    Q_INVOKABLE QString connectionName() const { return m_name; }

public slots:
    void start();
    void doBackup();
    void backuperFinished(bool success, QString result);

signals:
    void started(QString cName);
    void finished(QString cName);

private:
    void setDatabase(const QSqlDatabase &db);
    void makeConnection();
    void deleteFiles(const QStringList &files);
    bool openDb();
    quint8 level() const { return quint8(debugLevel); }

    QSqlDatabase m_source;  // handed in by the service, cloned in the plug-in's thread
    QString m_name;
    QSqlDatabase m_db;
    bool m_checking = false;
    bool m_running = false;
    QString m_backupPath;
    quint64 m_slotStamp = 0;  // slot of the check that started the running dump
    QList<QSqlDatabase> m_databases;
    QMutex m_lock;
    QTimer m_timer;
    DBBackuper *m_runner = nullptr;
};
