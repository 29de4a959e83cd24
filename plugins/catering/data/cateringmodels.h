#pragma once

#include <QDate>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QTime>

class QStandardItemModel;

// List models of the catering tables (read-only; writes go through the repositories).

class FoodModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit FoodModel(const QSqlDatabase &db, QObject *parent = nullptr);
    void refresh();

private:
    QSqlDatabase m_db;
};

class TypeModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit TypeModel(const QSqlDatabase &db, QObject *parent = nullptr);
    void refresh();

private:
    QSqlDatabase m_db;
};

class AlergenModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit AlergenModel(const QSqlDatabase &db, QObject *parent = nullptr);
    void refresh();
    QStringList loadFoodAlergens(uint foodID);
    // Every allergen, those of the food checked; owned by the caller.
    QStandardItemModel *checkableAlergens(uint foodID);

private:
    QSqlDatabase m_db;
};

class SegmentModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit SegmentModel(const QSqlDatabase &db, QObject *parent = nullptr);
    void refresh();

private:
    QSqlDatabase m_db;
};

// Search words over name and description (as wildcards "*word*"), and the meal type.
class FoodProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit FoodProxyModel(QObject *parent = nullptr);

public slots:
    void textCatcher(const QString &text);
    void typeCatcher(int typeID = 0);

protected:
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_text;
    int m_type = 0;
};

// Branches of an administrator: a first row "- bez strediska -" (id 0), then every branch;
// those he does not manage are grey, disabled and carry a tool tip. The administrator 0
// manages every branch; while the host names no administrator (`adminKnown` false) none.
class BranchModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    BranchModel(const QSqlDatabase &db, uint adminID, bool adminKnown, QObject *parent = nullptr);
    QStandardItemModel *adminBranches();
    static constexpr int ManagedRole = Qt::UserRole + 1;

private:
    QSqlDatabase m_db;
    uint m_aid;
    bool m_known;
};

// The day menu without empty meal types: headers only above items of their type; columns
// name and ordered portions (and the limit when shown); with a supplier only its items with
// ordered portions.
class MenuProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit MenuProxyModel(QObject *parent = nullptr, int supplierID = -1);
    void setShowLimit(bool show) { m_showLimit = show; }

protected:
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_supplierID;
    bool m_showLimit = false;
};

// One day and serving segment of the week menu (FoodRepository::loadMenuWidgetMenu): the items
// of the day, each meal type's header above them; for a person (uid not -1) only the items the
// person ordered. Columns name and portions, and the limit when shown.
class DayMenuProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    DayMenuProxyModel(const QDate &date, int segmentID, int uid, QObject *parent = nullptr);
    void setShowLimit(bool show);

public slots:
    void setDate(const QDate &date);
    void setUid(int uid);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;

private:
    bool isDayItem(int sourceRow, const QModelIndex &parent) const;
    int m_uid;
    int m_segmentID;
    QDate m_date;
    bool m_showLimit = false;
};

// Suppliers and addresses of a branch (0: the shared menu); every model is new, the caller's,
// but the list of all suppliers, which the model holds itself.
class SupplierModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit SupplierModel(const QSqlDatabase &db, QObject *parent = nullptr);
    // Every supplier as the model's own rows: column 0 supplierID, 1 name; false on an error.
    bool loadAllSuppliers();
    // Column 0 supplierID, 1 name; with more than one a first row "0", "- všetci dodávatelia -".
    QStandardItemModel *checkableSuppliers(uint bid);
    // Every supplier and its link to the branch (0: no branch), oldest first: column 0 supplierID,
    // 1 name (checked when linked; user-checkable when `checkable`), 2 description, 3 deadline,
    // 4 link (non-zero when linked), 5 shortcut, 6 daysto.
    QStandardItemModel *loadBranchLinks(uint bid, bool checkable);
    // Column 0 branchMailID, 1 mail, 2 bid.
    QStandardItemModel *loadBranchMails(uint bid);
    // Column 0 supplierID, 1 mail (empty for a supplier without address); one supplier's rows together.
    QStandardItemModel *loadSupplierMails(uint supplierID, uint bid);
    // Send times, fewest days first, then the earliest: column 0 proMailDelayID, 1 "hh:mm - N dní
    // pred výdajom."; 2 supplierID, 3 sendtime, 4 daysto in role TimeValueRole only.
    QStandardItemModel *loadSupplierTimes(uint supplierID);
    // The supplier's order addresses: column 0 supplierMailID, 1 mail (not editable), 2 supplierID.
    QStandardItemModel *loadMailsOfSupplier(uint supplierID);
    static constexpr int TimeValueRole = Qt::UserRole + 1;
    static QString supplierTimeText(const QTime &sendtime, uint daysto);

private:
    QSqlDatabase m_db;
};
