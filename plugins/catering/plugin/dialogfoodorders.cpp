/*
 * Loads the people who ordered one menu item into an order model and shows them in a table. The
 * model is filled once, in the constructor, with the access level set before the load; as a child
 * of the dialog it needs no delete here.
 */
#include "dialogfoodorders.h"
#include "ui_dialogfoodorders.h"

#include "cateringoptions.h"
#include "cateringtext.h"
#include "ordermodel.h"

#include <QEvent>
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

void DialogFoodOrders::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        CateringText::retranslate(m_orders);
    }
    QDialog::changeEvent(event);
}
