#pragma once

#include "cateringrecords.h"

#include <QObject>
#include <QSqlDatabase>

class QStandardItemModel;

// Foods (cat_foods) and the menu queries of the menu page, the day-menu editor, the order
// dialog and the weekly print. Every loader returns a new model without parent (the caller's).
class FoodRepository : public QObject
{
    Q_OBJECT
public:
    explicit FoodRepository(const QSqlDatabase &db, QObject *parent = nullptr);

    // Columns of the menu models (header rows hold 0 in column 0).
    enum MenuColumn {
        ColFoodID = 0, ColTypePos, ColName, ColOrderableID, ColSegmentID, ColDate, ColPosition, ColLocked,
        ColPrice, ColTotal, ColSupplierID, ColBid, ColShortcut, ColLimit
    };

public slots:
    FoodRecord loadFood(uint foodID);
    QStandardItemModel *loadAllFood();
    QStandardItemModel *loadDayMenu(QDate date, uint segmentID, uint bid);
    QStandardItemModel *loadMenuWidgetMenu(QDate date, uint bid, int uid = -1);
    QStandardItemModel *loadPersonDayMenu(QDate date, uint segmentID, int uid, uint bid);
    QStandardItemModel *loadWeekMenu(QDate date, uint bid);
    bool addFood(FoodRecord &food);
    bool updateFood(const FoodRecord &food);
    bool deleteFood(uint foodID);
    uint loadLastfoodID();
    int loadBranchID(const QString &name);

public:
    // Money as the menus show it: two decimals, a point, a blank and the currency symbol.
    static QString money(double amount);
    // The installation's currency, the euro, whatever the program's language.
    static QString currencySymbol();

private:
    QSqlDatabase m_db;
};
