#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QRunnable>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

class AttenMonthCalculator;

// One scheduled maintenance run of one database on a thread of the process-wide pool: photo
// expiry, anonymisation, one-time repairs of monthly records, month deletions, password hashing
// and presence stamps. The run registers, opens, uses, closes and removes its own connection on
// the pool thread; the creator only hands over the connection parameters.
class TarvoDbMaintainer : public QObject, public QRunnable
{
    Q_OBJECT
public:
    explicit TarvoDbMaintainer(AttenMonthCalculator *calculator = nullptr, QObject *parent = nullptr);
    ~TarvoDbMaintainer() override;

    void initAMC();
    void setDB(const QSqlDatabase &source);
    void setToken(const QString &token);
    QString connectionName() const { return cName; }
    void run() override;

    quint8 debugLevel = 0;

    // Settings flag as stored in vars: empty, "0" and "false" (any case) are false.
    static bool flagValue(const QVariant &value);

signals:
    void started(QString dbName, QString token);
    void finished(QString dbName, QString token, QString cName);

public slots:
    void doMaintenance();
    void onCreateAttenMonthRecordsProgress(uint current, uint total, uint curUid, uint curMonth);
    void onCalculateAbsentWtaTotalProgress(int current, int total, uint curUid, uint curMonth);

private:
    void doMaintenance_p();
    void maintenancePhoto(const QMap<QString, QString> &settings);
    void anonymizePeople(uint delay);
    void anonymizeAdmins(uint delay);
    void deleteAnonymizedPeople(uint delay);
    void fixHolidays();
    void createAbsentMonthRecords();
    void calculateAbsentWtaTotals();
    void deleteMonthsOutsideContract();
    void deleteMonthsInRegistryState();
    void convertPasswords();
    void recalculatePresent();
    bool openConnection();
    void dropConnection();

    QSqlDatabase db;
    QString token;
    QMutex mutex;
    AttenMonthCalculator *attenMonthCalculator = nullptr;
    QString anonymName;

    // Parameters of the database to maintain, taken on the creator's thread.
    QString dbName;
    QString cName;
    QString driver, host, user, password, options;
    int port = -1;
};
