#pragma once

#include "builtinaddresses.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSqlDatabase>
#include <QTime>
#include <QVariant>

class QTimer;
class RptEngine;
struct DataSetInfo;

// Sends the catering orders of one database: every cycle it finds the locked menu items whose
// supplier's send moment has passed, groups them per supplier, segment, day and branch, and
// queues one mail with the order PDF to each supplier and branch address. The items are
// marked sent only when every mail of their order was queued with its PDF.
class DinoraWorker : public QObject
{
    Q_OBJECT
public:
    struct DueOrderable
    {
        quint32 orderableID = 0;
        quint32 supplierID = 0;
        quint32 segmentID = 0;
        QDate date;
        int bid = 0;
        QString name;
        int quantity = 0;
        QString segmentName;
        QString supplierName;
        int proMailDelayID = -1;
    };
    struct SendTimeEntry
    {
        int proMailDelayID = 0;
        int supplierID = 0;
        int daysto = 0;
        QTime sendtime;
    };

    // `db` is the source of the worker's own connection, which start() makes in the thread
    // the worker runs in.
    explicit DinoraWorker(const QSqlDatabase &db, QObject *parent = nullptr);
    ~DinoraWorker() override;

    // Used when `globalEmail` is missing or empty, as the desktop program does.
    static QString defaultSender() { return BuiltinAddresses::mailSender(); }
    // The cycle in ms: 60 s, or TARVO_DINORA_CYCLE_MS (tests).
    static int cycleMs();
    // A name as it may stand in a subject or a body line: control characters become blanks.
    static QString plain(const QString &text);
    // Whether a supplier's send time `at` (local time) on `day` has passed at `now`; a time of
    // the hour repeated in autumn has passed once its first pass has.
    static bool sendTimePassed(const QDate &day, const QTime &at, const QDateTime &now);

public slots:
    void start();
    void pause();
    void resume();
    void doWork();
    void setValue(const int recNo, const QString paramName, QVariant &paramValue, const int reportPage);
    void setDSInfo(DataSetInfo &dsInfo);

private:
    void getSender();
    void getCompanyName();
    void getSupplierMails();
    void getBranchMails();
    void loadSupplierTimes();
    void getOrders();
    void processOrders();
    bool sendOrder(const QString &to, const QList<DueOrderable> &group);
    bool setSent(const QList<DueOrderable> &group);

    QTimer *timer;
    QSqlDatabase source;
    QSqlDatabase database;
    QString connectionName;
    QList<DueOrderable> dueOrders;
    QList<QPair<quint32, QString>> supplierMails;
    QList<SendTimeEntry> sendTimes;
    QList<QPair<int, QString>> branchMails;
    QString sender;
    QString subject;
    QString organisationName;
    RptEngine *report = nullptr;
    QList<DueOrderable> lines;
    QDate orderDate;
    QString segmentName;
    QString supplierName;
};
