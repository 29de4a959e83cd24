#pragma once

#include <QDate>
#include <QDialog>
#include <QSqlDatabase>

namespace Ui {
class OrderDialog;
}
class FoodRepository;
class OrderProxyModel;
namespace Rivavada {
class PeopleModel;
}
using Rivavada::PeopleModel;
class OrderRepository;
class QStandardItemModel;
class TotalDelegate;

// One person's order of one day and serving segment: the locked menu with the portions of
// each food, changed with "-" and "+" or typed (0 to 255); confirming stores every food row
// under its item's order limit.
class OrderDialog : public QDialog
{
    Q_OBJECT
public:
    OrderDialog(const QSqlDatabase &db, uint segmentID, const QString &segmentName, const QDate &date, int uid,
                uint adminID, uint bid, QWidget *parent = nullptr);
    ~OrderDialog() override;

public slots:
    void recalculate();
    void on_pushButtonCancel_clicked();
    void on_pushButtonOk_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setCodeTexts();
    QSqlDatabase db;
    Ui::OrderDialog *ui;
    QString personName;
    QString segmentName;
    QDate date;
    uint bid;
    uint adminID;
    int uid;
    PeopleModel *peopleModel = nullptr;
    OrderProxyModel *proxy = nullptr;
    FoodRepository *foodRepository = nullptr;
    OrderRepository *orderRepository = nullptr;
    QStandardItemModel *model = nullptr;
    QStandardItemModel *removed = nullptr;
    TotalDelegate *delegate = nullptr;
};
