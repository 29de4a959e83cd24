#pragma once

#include "cateringaccess.h"
#include "cateringrecords.h"

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

// Suppliers, their order addresses and send times, the branches' control addresses and the
// supplier-to-branch links. Writes of branch data need an administrator who manages the
// branch (setAccess; none by default). Plain INSERTs: IGNORE would turn a refused row (an
// unknown supplier or branch) into a silent success. Texts longer than their columns are cut
// to fit, as IGNORE did.
class SupplierRepository : public QObject
{
    Q_OBJECT
public:
    explicit SupplierRepository(const QSqlDatabase &db, QObject *parent = nullptr);

    void setAccess(const CateringAccess &access) { m_access = access; }

    // An address as a whole: one local part, "@", a domain with a dot; no blanks.
    static bool isValidMail(const QString &mail);

    // The supplier row and exactly these order addresses (and send times, when given), in one
    // transaction.
    bool saveSupplier(SupplierRecord &supplier, const QStringList &mails, const QList<SupplierTime> *times = nullptr);

public slots:
    SupplierRecord loadSupplier(uint supplierID);
    uint loadLastSupplierID();
    bool addSupplier(SupplierRecord &supplier);
    bool updateSupplier(const SupplierRecord &supplier);
    bool deleteSupplier(const SupplierRecord &supplier);
    bool addBranchMail(uint bid, const QString &mail);
    bool editBranchMail(uint branchMailID, const QString &mail);
    bool deleteBranchMail(uint branchMailID);
    bool addSupplierMail(uint supplierID, const QString &mail);
    bool editSupplierMail(uint supplierMailID, const QString &mail);
    bool deleteSupplierMails(uint supplierID);
    bool addSupplierBranch(uint supplierID, uint bid);
    bool deleteSupplierBranch(uint supplierID, uint bid);
    bool addTime(SupplierTime *time);
    bool updateTime(SupplierTime *time);
    SupplierTime *loadTime(int proEmailID);
    bool deleteTime(int proEmailID);
    bool deleteSupplierTimes(int supplierID);

private:
    bool run(QSqlQuery &q, const char *label, const char *text);
    bool saveTimes(uint supplierID, const QList<SupplierTime> &times);
    bool branchAllowed(uint bid, const char *label);
    uint branchOfMail(uint branchMailID, bool *found);
    QSqlDatabase m_db;
    CateringAccess m_access;
};
