#include "orderdialog.h"
#include "ui_orderdialog.h"

#include "cateringoptions.h"
#include "foodrepository.h"
#include "orderrepository.h"
#include "uiservices.h"

#include <QDateTime>
#include <QHeaderView>
#include <QSpinBox>
#include <QStandardItemModel>

OrderDialog::OrderDialog(const QDate &date, uint segmentID, uint bid, uint uid, const QSqlDatabase &db, QWidget *parent)
    : QDialog(parent), ui(new Ui::OrderDialog), m_db(db), m_uid(uid)
{
    ui->setupUi(this);
    setWindowTitle(tr("Objednávka"));
    ui->labelTitle->setText(QLocale().toString(date, QStringLiteral("dddd d.M.yyyy")));
    FoodRepository foods(m_db);
    QScopedPointer<QStandardItemModel> menu(foods.loadPersonDayMenu(date, segmentID, int(uid), bid));
    ui->tableWidget->setColumnCount(3);
    ui->tableWidget->setHorizontalHeaderLabels({tr("jedlo"), tr("cena"), tr("počet")});
    const int last = menu->rowCount() - 1;  // the totals row
    for (int r = 0; r < last; ++r) {
        const QString position = menu->item(r, 6)->text();
        const bool header = menu->item(r, 0)->text() == QLatin1String("0");
        const bool informative = menu->item(r, 11)->text() == QLatin1String("1");
        // Headings and informative foods of the menu are shown; other foods only when locked.
        if (position.isEmpty() || (position != QLatin1String("0") && menu->item(r, 7)->text() != QLatin1String("1")))
            continue;
        const int row = ui->tableWidget->rowCount();
        ui->tableWidget->insertRow(row);
        auto *name = new QTableWidgetItem(menu->item(r, 2)->text().trimmed());
        if (header) {
            QFont bold = name->font();
            bold.setBold(true);
            name->setFont(bold);
        }
        ui->tableWidget->setItem(row, 0, name);
        if (header || informative)
            continue;
        ui->tableWidget->setItem(row, 1, new QTableWidgetItem(FoodRepository::money(menu->item(r, 8)->text().toDouble())));
        auto *spin = new QSpinBox;
        spin->setRange(0, 255);
        const int stored = menu->item(r, 9)->text().toInt();
        spin->setValue(stored);
        spin->setEnabled(!CateringOptions::readOnly());
        connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, &OrderDialog::recalculate);
        ui->tableWidget->setCellWidget(row, 2, spin);
        m_rows << Row{menu->item(r, 3)->text().toUInt(), menu->item(r, 2)->text().trimmed(), menu->item(r, 8)->text().toDouble(), stored, spin};
    }
    ui->tableWidget->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->pushButtonOk->setEnabled(false);
    recalculate();
    ui->pushButtonOk->setEnabled(false);
}

OrderDialog::~OrderDialog()
{
    delete ui;
}

QSpinBox *OrderDialog::quantityEditor(uint orderableID) const
{
    for (const Row &r : m_rows)
        if (r.orderableID == orderableID)
            return r.spin;
    return nullptr;
}

void OrderDialog::recalculate()
{
    int quantity = 0;
    double amount = 0;
    for (const Row &r : qAsConst(m_rows)) {
        quantity += r.spin->value();
        amount += r.spin->value() * r.price;
    }
    ui->labelTotal->setText(tr("Celkom: %1 ks, %2").arg(quantity).arg(FoodRepository::money(amount)));
    ui->pushButtonOk->setEnabled(!CateringOptions::readOnly());
}

void OrderDialog::on_pushButtonOk_clicked()
{
    OrderRepository orders(m_db);
    orders.setAccess(CateringOptions::access(m_db));
    const QDateTime now = QDateTime::currentDateTime();
    const QString ordered = QStringLiteral("Tarvo-adminID: %1, %2")
                                .arg(CateringOptions::adminID())
                                .arg(now.toString(QStringLiteral("d.M.yyyy, H:m:s")));
    for (const Row &r : qAsConst(m_rows)) {
        OrderRecord o;
        o.orderableID = r.orderableID;
        o.uid = m_uid;
        o.quantity = uint(r.spin->value());
        o.ordered = ordered;
        const OrderRepository::Outcome out = orders.storeOrder(o);
        switch (out.status) {
        case OrderRepository::Outcome::Stored:
            break;
        case OrderRepository::Outcome::LimitExhausted:
            CateringOptions::ui()->message(this, QMessageBox::Warning, tr("Potvrdenie objednávky"),
                                           tr("Jedlo <i>%1</i> nemôže byť objednané (vyčerpaný limit)!").arg(r.name.toHtmlEscaped()));
            break;
        case OrderRepository::Outcome::LimitExceeded:
            CateringOptions::ui()->message(this, QMessageBox::Warning, tr("Potvrdenie objednávky"),
                                           tr("Jedlo <i>%1</i> nemôže byť objednané v požadovanom množstve!").arg(r.name.toHtmlEscaped()) +
                                               QStringLiteral("<br/><br/>") + tr("Objednateľné množstvo: %2").arg(out.available));
            break;
        case OrderRepository::Outcome::NotAllowed:
            CateringOptions::ui()->message(this, QMessageBox::Warning, tr("Potvrdenie objednávky"),
                                           tr("Objednávky tohto zamestnanca nespravujete."));
            break;
        default:
            CateringOptions::ui()->message(this, QMessageBox::Critical, tr("Chyba databázy"), tr("Nepodarilo sa uložiť objednávku!"));
            break;
        }
    }
    accept();
}

void OrderDialog::on_pushButtonCancel_clicked()
{
    reject();
}
