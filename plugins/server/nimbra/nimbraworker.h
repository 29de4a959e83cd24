#pragma once

#include "nimbratypes.h"

#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

#include <atomic>
#include <memory>

class CV96Control;
class QSettings;
class QThread;
namespace NimbraLog {
class FileLog;
}

// Keeps the readers of nimbra.ini in step with the central database: cards of the people
// assigned to each reader, the readers' events as passages, their clocks; passages that
// could not be written wait in the local cache nimbra.db for a recovery pass.
class NimbraWorker : public QObject
{
    Q_OBJECT
public:
    NimbraWorker(QSettings *ini, quint32 synInterval, QObject *parent = nullptr);
    ~NimbraWorker() override;

    bool init();
    bool running() const { return m_running.load(); }

    // The key a card is compared and registered by: upper case, padded with leading zeros to
    // eight hexadecimal digits, the last eight of a longer text. Compared as stored, a card
    // written in lower case never matched the reader's, and its passages were lost.
    static QString padCard(const QString &card);
    static bool isCardNumber(const QString &key);

    bool loadDevices();
    bool locDbCheckTable(const QString &table);
    bool locDbCreateSchema();
    bool locDbSetDevice(const ReaderDevice &device);
    bool locDbSetLastSyn(quint32 did);
    bool locDbSetLastSynTime(quint32 did);
    bool locDbAddMarkColumn();
    // The next record to read and `ReaderEvent::mark()` of the one before it (empty: unknown).
    bool locDbSetEvents(quint32 did, quint32 count, const QString &mark);
    bool locDbAddEvent(const ReaderDevice &device, const ReaderEvent &event, quint32 direction, const QString &note);
    bool locDbSetEventSync(quint32 eid, bool settled);
    int locDbDeleteSyncEvents();
    int locDbDeleteBadEvents();
    bool locDbClearDevices();
    void locDbDeleteOtherDevices(const QStringList &macs);

    bool tarvoDbSetTerminal(const ReaderDevice &device);
    bool TARVODBGetCards(const QString &mac, QStringList &cards);
    int tarvoDBSaveEvent(const QString &card, const QString &mac, const QString &description, qint32 date,
                         quint32 iid, quint8 direction, QString &error);

    quint8 debugLevel = 0;
    quint32 timeSynInterval = 1440;
    quint32 interruptionID = 13;
    quint32 synInterval = 60;
    quint32 recoveryInterval = 10;
    quint32 runCounter = 0;
    QString dataDir;

signals:
    void started();
    void finished();

public slots:
    void start();
    void run();
    void initTARVODB();
    bool connectTARVODB();
    bool disconnectTARVODB();
    bool reconnectTARVODB();
    bool initLocDB();
    bool connectLocDB();
    bool disconnectLocDB();
    bool reconnectLocDB();

private:
    void turn(ReaderDevice &device, quint32 now, bool recovery);
    void syncPeople(const ReaderDevice &device, const QMap<quint32, QString> &readerCards, const QStringList &central,
                    bool *changed);
    void recover(const ReaderDevice &device);
    // Connections registered on another thread are registered again on the calling one.
    void adoptConnections();
    void logLine(const QString &text);

    QSettings *ini;
    std::unique_ptr<NimbraLog::FileLog> log;
    std::unique_ptr<CV96Control> api;
    QSqlDatabase locDb;
    QSqlDatabase tarvoDb;
    QThread *connectionThread = nullptr;
    QMap<QString, QMap<QString, quint32>> cardsMap;
    std::atomic<bool> m_running{false};
};
