#pragma once

#include <QChar>
#include <QObject>
#include <QSqlDatabase>
#include <QStandardItemModel>
#include <QStringList>

// Writer of the terminal synchronisation queue: `term_sync` rows and the `syn` bits of `term`.
// Runs on the default connection until setDatabase() names another. Every value is bound and id
// lists are built from integers (outside text never reaches the statements); a statement with an
// empty list fails and is logged. The results tell the caller whether the queue was written, so
// that a change and its queue rows commit together or not at all (failures are logged as well).
class TermSyncRepository : public QObject
{
    Q_OBJECT
public:
    // Category bits of `term.flags`, `term.syn` and `term_sync.flags`.
    enum Category : quint16 {
        SyncInters = 1, SyncPeople = 2, SyncSaldo = 4, SyncPresence = 8, SyncFunds = 16, SyncRequests = 32,
        SyncTimezones = 64, SyncHolidays = 128, SyncColorGroups = 256, SyncTermFlags = 32768
    };

    explicit TermSyncRepository(QObject *parent = nullptr);

    void setDatabase(const QSqlDatabase &db);

    // One row per active people-taking terminal of the person, then the terminals' sync bit.
    bool addTermSyncPerson(uint uid, QChar type, const QString &ref);
    // One row for that terminal, then its sync bit (active terminals only).
    bool addTermSyncPerson(uint tid, uint uid, QChar type, const QString &ref);
    // One row per listed person for one terminal ("people_term"), then its sync bit. 'I' and 'U'
    // take active people only; 'D' takes every listed person, so a former employee leaves the device.
    bool addTermSyncPeople(uint tid, const QStringList &uids, QChar type);
    // The interruption type on each active subscribed terminal holding it, or on one terminal.
    bool addTermSyncInter(uint iid, QChar type, const QString &ref);
    bool addTermSyncInter(uint tid, uint iid, QChar type, const QString &ref);
    // One row per listed existing interruption type for one terminal ("inters_term").
    bool addTermSyncInters(uint tid, const QStringList &iids, QChar type);
    // The zone's definition on each active subscribed terminal holding an assignment of it.
    bool addTermSyncTimezone(uint zid, QChar type, const QString &ref);
    // One assignment row; type 'I' also queues the zone's definition ('I', "zones").
    bool addTermSyncPZT(uint uid, uint zid, uint tid, QChar type, const QString &ref);
    // The terminal's new flags; `syn` stays as it is.
    bool addTermSyncTermFlags(uint tid, quint16 flags, QChar type);
    // A person's colour group on one terminal, or those of the listed active people.
    bool addColorGroup(uint tid, uint uid);
    bool addColorGroup(uint tid, const QStringList &uids);
    // The colour-group definitions ("vars" key "colorGroups") for every active subscribed terminal.
    bool addColorGroupsToTermSync();
    // Sets the bits in the `syn` of an active terminal: true when its row changed (false also
    // when the bits were set already or the terminal is not active).
    bool setTermSyn(uint tid, quint16 bits);

private:
    // The same for the writers above: true when the statement ran.
    bool raiseSyn(uint tid, quint16 bits, int *changed = nullptr);
    QSqlDatabase db() const;
    bool run(const char *where, const QString &sql, const QVariantList &binds, int *affected = nullptr);

    QSqlDatabase m_db;
    bool m_hasDb = false;
};

// The nine subscribable categories as a checkable list; row i stands for bit 2^i.
class SyncFlagsModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit SyncFlagsModel(QObject *parent = nullptr);

    quint16 flags() const;
    void setFlags(quint16 mask);

private:
    // The captions of the nine rows, in row order.
    QStringList m_texts;
};
