/*
 * Shows one person's menu for a day and stores the order made from it. The constructor loads the
 * menu into an item model, moves out the rows that do not belong in the dialog, opens the portion
 * cells for editing and shows the result through a filtering proxy. An edit reaches recalculate()
 * through the proxy and renews the sums; confirming then sends the food rows to the order
 * repository one by one. With a closed database the model stays null, and both the title and the
 * confirming step allow for that.
 */
#include "orderdialog.h"
#include "ui_orderdialog.h"

#include "cateringoptions.h"
#include "cateringtext.h"
#include "foodrepository.h"
#include "orderproxymodel.h"
#include "orderrepository.h"
#include "peoplemodel.h"
#include "totaldelegate.h"
#include "uiservices.h"

#include <QDateTime>
#include <QEvent>
#include <QHeaderView>
#include <QStandardItemModel>

OrderDialog::OrderDialog(const QSqlDatabase &db, uint segmentID, const QString &segmentName, const QDate &date, int uid,
                         uint adminID, uint bid, QWidget *parent)
    : QDialog(parent), db(db), ui(new Ui::OrderDialog), segmentName(segmentName), date(date), bid(bid), adminID(adminID),
      uid(uid)
{
    ui->setupUi(this);
    ui->tableViewMenu->setStyleSheet(QStringLiteral("border: 1px solid #B3D8FF; border-radius: 2px; background: #E6F2FF;"));
    QFont warningFont = ui->labelwarning->font();
    warningFont.setPixelSize(22);
    ui->labelwarning->setFont(warningFont);
    ui->labelwarning->setMargin(5);
    ui->labelwarning->setHidden(date >= QDate::currentDate());

    if (db.isOpen()) {
        foodRepository = new FoodRepository(db, this);
        orderRepository = new OrderRepository(db, this);
        orderRepository->setAccess(CateringOptions::access(db));
        proxy = new OrderProxyModel(this);
        removed = new QStandardItemModel(this);
        delegate = new TotalDelegate(this);
        ui->tableViewMenu->setItemDelegate(delegate);
        model = foodRepository->loadPersonDayMenu(date, segmentID, uid, bid);
        // The dialog becomes the owner of the loaded model and deletes it with its other children.
        model->setParent(this);

        // Only foods of a menu locked for ordering (lock 1) stay, with the headings, the
        // informative foods and the totals row.
        for (int r = model->rowCount() - 1; r >= 0; --r) {
            // Going from the last row up keeps the numbers of the rows still to come valid when
            // one is taken out. Column 6 decides first: empty goes, "0" stays, and a value such as
            // "12" stays only with "1" in column 7.
            const QString position = model->item(r, 6)->text();
            if (position.isEmpty() || (position != QLatin1String("0") && model->item(r, 7)->text() != QLatin1String("1"))) {
                // takeRow() hands over the items without deleting them; the second model takes
                // them and frees them with the dialog.
                removed->appendRow(model->takeRow(r));
                continue;
            }
            if (position == QLatin1String("0") && model->item(r, 11)->text() != QLatin1String("1")) {
                QFont bold = model->item(r, 2)->font();
                bold.setWeight(QFont::Bold);
                model->item(r, 2)->setData(bold, Qt::FontRole);
            }
        }
        // The proxy has no source yet, so the changes to flags and colours below do not reach
        // recalculate(); only changes made after setSourceModel() can.
        connect(proxy, &QAbstractItemModel::dataChanged, this, &OrderDialog::recalculate);

        // Only the portions of orderable foods can be edited. The other cells are disabled but
        // keep the text colour of enabled ones: they are a menu to read, not a greyed-out one.
        const QBrush white(Qt::white, Qt::SolidPattern);
        const QBrush text(ui->tableViewMenu->palette().color(QPalette::Active, QPalette::Text));
        const int last = model->rowCount() - 1;
        for (int r = 0; r <= last; ++r) {
            for (int c = 0; c < model->columnCount(); ++c)
                if (QStandardItem *item = model->item(r, c)) {
                    item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
                    item->setForeground(text);
                }
            const QString foodID = model->item(r, 0)->text();
            // The last row holds the totals. It, the headings ("0"), rows without an ID and
            // informative foods ("1" in column 11) keep their cells disabled.
            if (r < last && !foodID.isEmpty() && foodID != QLatin1String("0") &&
                model->item(r, 11)->text() != QLatin1String("1")) {
                QStandardItem *portions = model->item(r, 9);
                Qt::ItemFlags flags = (portions->flags() | Qt::ItemIsEditable | Qt::ItemIsEnabled) & ~Qt::ItemIsSelectable;
                if (CateringOptions::readOnly())
                    flags &= ~Qt::ItemIsEditable;
                portions->setFlags(flags);
                portions->setBackground(white);
            }
        }

        proxy->setSourceModel(model);
        proxy->invalidate();
        peopleModel = new PeopleModel(db, this);
        personName = peopleModel->loadPerson(uid);
        ui->tableViewMenu->setModel(proxy);
        ui->tableViewMenu->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        ui->tableViewMenu->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    // Square "-" and "+" buttons.
    const int side = ui->tableViewMenu->rowHeight(1) > 0 ? ui->tableViewMenu->rowHeight(1)
                                                          : ui->tableViewMenu->verticalHeader()->defaultSectionSize();
    // These are the proxy's columns: 1 shows source column 6 and 3 shows source column 10. The
    // side falls back to the default height because rowHeight(1) is 0 in a view without a second
    // row.
    ui->tableViewMenu->setColumnWidth(1, side);
    ui->tableViewMenu->setColumnWidth(3, side);
    // The title uses the person's name and the model, so this call has to come after both are
    // loaded.
    setCodeTexts();
}

OrderDialog::~OrderDialog()
{
    delete ui;
}

void OrderDialog::setCodeTexts()
{
    if (model)
        setWindowTitle(tr("Objednávka - %1 - %2 - %3").arg(personName, date.toString(QStringLiteral("d. M. yyyy")), segmentName));
    else
        setWindowTitle(tr("Tvorba/úprava objednávky"));
    ui->labelwarning->setText(tr("<font color= #cc0001>Pozor, snažíte sa vytvoriť objednávku na starý dátum!</font>"));
}

void OrderDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() resets the texts from the form, so those set in code have to be put back
        // after it.
        ui->retranslateUi(this);
        setCodeTexts();
        CateringText::retranslate(model);
    }
    QDialog::changeEvent(event);
}

void OrderDialog::recalculate()
{
    // The sums written below change the same model and would come back through the proxy as
    // dataChanged, calling this slot from within itself. An early return would lose the
    // connection, so the function must run through to the connect().
    disconnect(proxy, &QAbstractItemModel::dataChanged, this, &OrderDialog::recalculate);
    const int rows = model->rowCount();
    int all = 0;
    // A heading takes the portions of the rows of its type below it, and the last row takes the
    // sum of the headings: foods with 2 and 1 under one type and 4 under another give 3, 4 and 7.
    // This holds as long as a type has a single heading, placed above its foods.
    for (int h = 0; h < rows - 1; ++h) {
        if (model->item(h, 0)->text() != QLatin1String("0"))
            continue;
        const QString type = model->item(h, 1)->text();
        int sum = 0;
        for (int r = h + 1; r < rows - 1; ++r)
            if (model->item(r, 1)->text() == type)
                sum += model->item(r, 9)->data(Qt::EditRole).toInt();
        model->item(h, 9)->setData(sum, Qt::EditRole);
        all += sum;
    }
    if (rows > 0)
        model->item(rows - 1, 9)->setData(all, Qt::EditRole);
    ui->pushButtonOk->setEnabled(!CateringOptions::readOnly());
    connect(proxy, &QAbstractItemModel::dataChanged, this, &OrderDialog::recalculate);
}

void OrderDialog::on_pushButtonOk_clicked()
{
    if (!model || CateringOptions::readOnly())
        return;
    const QString ordered = QStringLiteral("Tarvo-adminID: %1, %2")
                                .arg(adminID)
                                .arg(QDateTime::currentDateTime().toString(QStringLiteral("d.M.yyyy, H:m:s")));
    UiServices *services = CateringOptions::ui();
    // The totals row is left out. Foods are sent whether changed or not, and with a quantity of 0
    // too, since that is how an earlier order is taken back.
    for (int i = 0; i < model->rowCount() - 1; ++i) {
        if (model->item(i, 0)->text() == QLatin1String("0"))
            continue;
        OrderRecord record;
        record.orderableID = model->item(i, 3)->text().toUInt();
        record.uid = uint(uid);
        record.quantity = model->item(i, 9)->data(Qt::EditRole).toUInt();
        record.ordered = ordered;
        // Limit check, delete and insert in one transaction; a cancellation always passes.
        const OrderRepository::Outcome out = orderRepository->storeOrder(record);
        // A refused or failed food only brings up a message; the loop goes on with the next one,
        // so foods stored before it stay stored and accept() closes the dialog in the end.
        switch (out.status) {
        case OrderRepository::Outcome::Stored:
            break;
        case OrderRepository::Outcome::LimitExhausted:
            // The name is escaped because the message is rich text, where a "<" in it would be
            // read as markup.
            services->message(this, QMessageBox::Warning, tr("Potvrdenie objednávky"),
                              tr("Jedlo <i>%1</i> nemôže byť objednané (vyčerpaný limit)!")
                                  .arg(orderRepository->getFoodName(record.orderableID).toHtmlEscaped()));
            break;
        case OrderRepository::Outcome::LimitExceeded:
            services->message(this, QMessageBox::Warning, tr("Potvrdenie objednávky"),
                              tr("Jedlo <i>%1</i> nemôže byť objednané v požadovanom množstve!")
                                      .arg(orderRepository->getFoodName(record.orderableID).toHtmlEscaped()) +
                                  QStringLiteral("<br/><br/>") + tr("Objednateľné množstvo: %2").arg(out.available));
            break;
        case OrderRepository::Outcome::NotAllowed:
            services->message(this, QMessageBox::Warning, tr("Potvrdenie objednávky"),
                              tr("Objednávky tohto zamestnanca nespravujete."));
            break;
        case OrderRepository::Outcome::Failed:
            // The whole change was rolled back: the stored order stays as it was.
            services->message(this, QMessageBox::Critical, tr("Chyba databázy"),
                              out.failedStep == OrderRepository::Outcome::LimitCheck ? tr("Nepodarilo sa skontrolovať limit!")
                              : out.failedStep == OrderRepository::Outcome::Delete  ? tr("Nepodarilo sa zrušiť objednávku!")
                              : out.failedStep == OrderRepository::Outcome::Add     ? tr("Nepodarilo sa pridať objednávku!")
                                                                                     : tr("Nepodarilo sa uložiť objednávku!"));
            break;
        default:
            services->message(this, QMessageBox::Critical, tr("Chyba databázy"), tr("Nepodarilo sa uložiť objednávku!"));
            break;
        }
    }
    accept();
}

void OrderDialog::on_pushButtonCancel_clicked()
{
    reject();
}
