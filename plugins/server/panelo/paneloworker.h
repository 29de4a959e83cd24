#pragma once

#include "paneloapi.h"
#include "panelorepository.h"
#include "panelotypes.h"
#include "tarvodbsettings.h"

#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QTimer>
#include <QVector>

// Serves one access panel in a thread of its own: connection, door terminals, event collection
// into passages, full and incremental synchronisation of users, authorisations and time zones.
class PaneloWorker : public QObject
{
    Q_OBJECT
public:
    explicit PaneloWorker(const DeviceData &d, QObject *parent = nullptr);
    ~PaneloWorker() override;

    void setDebuglevel(quint8 level);
    void setDatabase(const QSqlDatabase &host);
    void setRtInterval(uint ms);
    void setSyncInterval(uint ms);
    void setTsInterval(uint cycles) { tsInterval = cycles; }
    void setCrFlipData(bool on) { crFlipData = on; }

signals:
    void incomingTransaction(uint tid, TransactionData d);
    void recordCreated(QString tbl, uint id, QString token, uchar flags);

public slots:
    void start();
    void stop();
    void getRealTimeLog();
    void doSync();
    void tryConnect();
    void processTransactions();

private:
    // Drives the synchronisation step by step against the simulator.
    friend class TestPaneloWorker;

    bool init();
    bool connectDevice();
    bool reconnectDevice();
    bool dbOpen();
    QMap<QString, QString> parseParams(const QString &reply);

    // Terminals and identity
    void checkDevice();
    uint dbLoadDevices();
    uint dbAddTerminal(quint8 door);
    void createTerminals();
    bool dbUpdateTerminal(quint8 door, uint tid);
    void updateTerminals();
    QString doorName(quint8 door) const;

    // Events
    QString panelKey() const;
    int parseRealTimeLog(const QString &text);
    void loadTransactions();
    QByteArray devLoadTransactions(bool newRecordsOnly, uint fromTime, bool *ok);
    int parseTransactions(const QString &text);
    void addTransaction(const TransactionData &t);
    uint dbInsertEntrance(uint uid, quint16 iid, quint8 type, uint tid, uint date);
    void loadProgress();
    void storeProgress(const QDateTime &done, const QDateTime &firstFailed);

    // Panel tables
    void checkDeviceTimezone();
    bool setDeviceTime(const QDateTime &dt);
    bool devUpdateParams();
    bool devSetAuthorize(quint32 pin, quint32 tzId, quint8 doorMask);
    bool devDeleteAuthorize(quint32 pin, quint32 tzId);
    bool devUpdateAuthorize(quint32 pin, quint8 doorMask);
    AuthZones devLoadUserAuthorize(bool *ok);
    bool devSetTimezone(const TimezoneData &z);
    bool devDeleteTimezone(quint32 tzId);
    bool devTimezoneIsUsed(quint32 tzId);
    QVector<TimezoneData> devLoadTimezones(const QString &filter, bool *ok);
    int devAddUsers(const QList<PersonData> &list);
    QList<PersonData> devLoadUsers(const QString &filter, bool *ok);
    bool devDeleteUser(quint32 pin);
    int devDeleteUsers(const QList<QPair<quint32, quint64>> &pins);
    bool devDeleteCard(quint64 card);
    quint16 readerInterruptionId(quint8 door, quint8 inOut) const;
    quint8 readerInterruptionType(quint8 door, quint8 inOut) const;
    const ReaderSetting *reader(quint8 door, quint8 inOut) const;
    QList<QByteArray> tableLines(const QByteArray &reply) const;
    // Writes rows to a panel table several to a call; a refused batch is written row by row, so a
    // bad row never holds back the others. Returns which rows were written.
    // `errors` gets each row's error texts (empty for a row written).
    QVector<bool> setRows(const QString &table, const QList<QByteArray> &rows, QStringList *errors = nullptr);
    QString userRowText(const PersonData &p) const;
    // Checks and logs a right as devSetAuthorize does before it writes; false when it is refused.
    bool authorizeRow(quint32 pin, quint32 tzId, quint8 doorMask, QByteArray *row);

    // Full synchronisation
    void doFullSync();
    void doFullSyncZones();
    bool doFullSyncPeople();
    void doFullSyncAuthorize();
    int dbLoadZones();
    int dbLoadPeople();
    AuthZones dbLoadPZT(const QString &tidList, bool *ok);
    void processLoadPZTStack();

    // Change queue
    int dbLoadTermSyncPeople();
    int dbLoadTermSyncZones();
    int dbLoadAndProcessTermSyncTermFlags();
    void processUpdateAuthorizeStack();
    bool dbDeleteTermSync(uint tid, const QString &type, uint refId, uint created, quint16 flags,
                          const QString &refCol, const QString &refCol2, uint refId2);
    bool deleteTermSync(const TermSyncPeopleData &d);
    bool deleteTermSync(const TermSyncZoneData &d);
    void dbDeleteOldSync(uint before);
    void processTermSync();
    void processTermSyncZones();
    QString peopleRowText(const TermSyncPeopleData &d) const;
    QString zoneRowText(const TermSyncZoneData &d) const;

    PaneloApi *api;
    quint8 debugLevel = 0;
    DeviceData device;
    bool initialised = false;
    bool rtBusy = false;
    bool fullSyncDone = false;
    bool syncing = false;
    QTimer *rtTimer;
    QTimer *syncTimer;
    uint rtInterval = 1000;
    uint syncInterval = 60000;
    uint tsInterval = 60;
    uint workerNo;
    uint syncCount = 0;
    QSqlDatabase hostDb;
    QSqlDatabase db;
    QString dbName;
    PaneloRepository *mRepo = nullptr;
    QVector<TransactionData> pending;
    TarvoDbSettings *vars;
    QVector<TermSyncPeopleData> syncPeople;
    QVector<TermSyncZoneData> syncZones;
    quint32 lastFullSyncDay = 0;
    QSet<quint32> updateAuthorizeStack;
    QSet<quint32> loadPZTStack;
    bool crFlipData = false;
    QHash<quint32, quint8> userDoorMap;
    // Events that could not be stored yet are read again from the panel's table.
    bool reloadTransactions = false;
    // Progress of the event collection (the panel's ".ltime" value) and the oldest event not stored.
    QDateTime progress;
    bool progressLoaded = false;
    QDateTime failedSince;
    // The event taken last (the panel's ".lrec" value) and the newest one seen since, as
    // `Panelo::transactionMark`.
    QString takenMark;
    QString newestMark;
};
