#pragma once

#include <QDialog>
#include <QSqlDatabase>

namespace Ui {
class DialogFoodOrders;
}
class OrderModel;

// Who ordered one menu item and how many portions.
class DialogFoodOrders : public QDialog
{
    Q_OBJECT
public:
    DialogFoodOrders(const QSqlDatabase &db, uint orderableID, QWidget *parent = nullptr);
    ~DialogFoodOrders() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::DialogFoodOrders *ui;
    QSqlDatabase m_db;
    OrderModel *m_orders;
};
