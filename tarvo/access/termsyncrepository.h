#pragma once

#include <QChar>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

// Writer of the terminal synchronisation queue: `term_sync` rows and the `syn` bits of `term`.
// Runs on the default connection until setDatabase() names another. Every value is bound;
// the results tell the caller whether the queue was written (failures are logged as well).
class TermSyncRepository : public QObject
{
    Q_OBJECT
public:
    explicit TermSyncRepository(QObject *parent = nullptr);

    void setDatabase(const QSqlDatabase &db);

    // One row per active people-taking terminal of the person, then the terminals' sync bit.
    bool addTermSyncPerson(uint uid, QChar type, const QString &ref);
    // One row for that terminal, then its sync bit (active terminals only).
    bool addTermSyncPerson(uint tid, uint uid, QChar type, const QString &ref);
    // One row per listed active person for one terminal ("people_term"), then its sync bit.
    bool addTermSyncPeople(uint tid, const QStringList &uids, QChar type);
    // One row per active interruption-taking terminal that offers the type, then their sync bit.
    bool addTermSyncInter(uint iid, QChar type, const QString &ref);
    // One row for that terminal, then its sync bit (active terminals only).
    bool addTermSyncInter(uint tid, uint iid, QChar type, const QString &ref);
    // Sets the bits in the `syn` of an active terminal.
    bool setTermSyn(uint tid, quint16 bits);

private:
    QSqlDatabase db() const;

    QSqlDatabase m_db;
    bool m_hasDb = false;
};
