#pragma once

#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQueryModel>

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
// those he does not manage are grey with a tool tip (and not enabled for editing).
class BranchModel : public QObject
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
