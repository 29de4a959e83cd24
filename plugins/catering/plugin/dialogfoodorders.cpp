#include "dialogfoodorders.h"
#include "ui_dialogfoodorders.h"

#include "cateringoptions.h"
#include "ordermodel.h"

#include <QHeaderView>

DialogFoodOrders::DialogFoodOrders(const QSqlDatabase &db, uint orderableID, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogFoodOrders), m_db(db), m_orders(new OrderModel(db, this))
{
    ui->setupUi(this);
    m_orders->setAccess(CateringOptions::access(m_db));
    m_orders->orderPeopleList(orderableID);
    ui->tableView->setModel(m_orders);
    if (m_orders->rowCount() > 0) {
        ui->tableView->resizeColumnToContents(0);
        ui->tableView->setColumnWidth(1, 200);
    }
}

DialogFoodOrders::~DialogFoodOrders()
{
    delete ui;
}
