#pragma once

#include "dbupdater.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <memory>

class DBBackuper;
class Downloader;
class PelkoAPI;
class QTemporaryDir;

// The wizard's database update, seven steps in a chain: (1) the "tarvodb" update list,
// (2) checked downloads into an owner-only temporary folder, (3) the service stopped,
// (4) no other connection to the database, (5) a backup, (6) the scripts applied, (7) the
// service started again. A failed step after the stop still starts the service again. No
// widgets: the wizard's page shows the signals.
class WizardUpdate : public QObject
{
    Q_OBJECT
public:
    explicit WizardUpdate(QObject *parent = nullptr);
    ~WizardUpdate() override;

    // The connection whose database is updated (also used for the connection check).
    QSqlDatabase db;
    QString password;       // of the connection's user, for the client programs
    QString socket;         // optional, for the client programs
    QString fromVersion;
    QString toVersion;
    QString serviceName = QStringLiteral("Virto");
    QString backupFolder;   // filled from "maintenance.backup.path" at the backup step
    QString pelkoBaseUrl;   // empty: the default
    QString tempParent;     // empty: the system's temporary folder

    void start();
    bool isRunning() const { return m_step > 0; }
    QString backupFile() const { return m_backupFile; }
    // The object whose slots of the names below run the steps and receive the helpers' reports
    // (this one unless set): the wizard passes each step through its own slots, which call
    // these again.
    void setDriver(QObject *driver) { m_driver = driver; }

Q_SIGNALS:
    void stepStarted(int step);
    void stepFinished(int step, bool success);
    // `message` tells the outcome; after a backup it says where the backup is.
    void finished(bool success, QString message);

public Q_SLOTS:
    // Step 1: the update list of type "tarvodb" from the online service.
    void doPelkoApiGet();
    void upsGetResponse(const QVariantMap &info, const QVariantMap &data);
    // Step 2: the checked downloads.
    void startDownloader();
    void downloadFinished(int jobID, int errCode);
    // Step 3: the service stopped.
    void stopVirto();
    // Step 4: no other connection to the database.
    void checkActiveConnections();
    // Step 5: a backup.
    void dbUpdater_backup();
    void backuperFinished(bool success, const QString &result);
    // Step 6: the scripts applied.
    void dbUpdater_update();
    void updaterProgress(int current);
    void updaterFinished(bool success, const QString &result);
    // Step 7: the service started again.
    void startVirtoService();

private:
    QObject *driver() const { return m_driver ? m_driver : const_cast<WizardUpdate *>(this); }
    void next(const char *slot);
    void downloadNext();
    void fail(const QString &why);
    void done(bool success, const QString &message);
    void begin(int step);
    void end(bool success);

    int m_step = 0;
    bool m_stoppedService = false;
    QString m_failure;
    QString m_backupFile;
    QList<DlUpdFile> m_files;
    int m_download = -1;
    int m_job = 0;
    std::unique_ptr<QTemporaryDir> m_temp;
    PelkoAPI *m_pelko = nullptr;
    Downloader *m_downloader = nullptr;
    DBBackuper *m_backuper = nullptr;
    DBUpdater *m_updater = nullptr;
    QObject *m_driver = nullptr;
    QString m_applying;
};
