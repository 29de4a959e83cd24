#include "daymenuwidget.h"
#include "ui_daymenuwidget.h"

#include "cateringoptions.h"
#include "dialogcopymenuofday.h"
#include "dialogfoodorders.h"
#include "dialogmenu.h"
#include "dialogreport.h"
#include "foodrepository.h"
#include "orderablerepository.h"
#include "orderdialog.h"

#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QLocale>
#include <QStandardItemModel>
#include <QtDebug>

DayMenuWidget::DayMenuWidget(const QDate &date, const QString &segmentName, uint segmentID, int uid, uint, uint bid,
                             const QSqlDatabase &db, QWidget *parent)
    : QWidget(parent), ui(new Ui::DayMenuWidget), m_db(db), m_segmentID(segmentID), m_uid(uid), m_bid(bid),
      m_model(new QStandardItemModel(this))
{
    ui->setupUi(this);
    ui->labelSegment->setText(segmentName);
    m_segmentName = segmentName;
    ui->tableView->setModel(m_model);
    setDate(date);
}

DayMenuWidget::~DayMenuWidget()
{
    delete ui;
}

QString DayMenuWidget::dayText() const
{
    return QLocale().toString(m_date, QStringLiteral("dddd d.M."));
}

void DayMenuWidget::setDate(const QDate &date)
{
    m_date = date;
    setProperty("tileDate", date);
    m_info.clear();
    ui->labelDay->setText(dayText());
}

void DayMenuWidget::setInfoText(const QString &text)
{
    m_info = text == QLatin1String("~default~") ? QString() : text;
    ui->labelDay->setText(m_info.isEmpty() ? dayText() : m_info);
}

void DayMenuWidget::changeEvent(QEvent *event)
{
    // The page sets its info text again before its tiles hear of the change.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->labelDay->setText(m_info.isEmpty() ? dayText() : m_info);
        setHeaderLabels();
        updateButtons();
    }
    QWidget::changeEvent(event);
}

void DayMenuWidget::setHeaderLabels()
{
    m_model->setHorizontalHeaderLabels({tr("jedlo"), tr("obj."), tr("limit")});
}

void DayMenuWidget::setTitleHidden(bool hidden)
{
    ui->labelDay->setHidden(hidden);
}

void DayMenuWidget::setBranchWritable(bool writable)
{
    m_writable = writable;
    updateButtons();
}

void DayMenuWidget::setOrdersMode(bool orders)
{
    m_orders = orders;
    updateButtons();
}

void DayMenuWidget::setModel(QStandardItemModel *week)
{
    m_model->clear();
    m_items = 0;
    m_lock = -1;
    const QString day = m_date.toString(QStringLiteral("yyyy-MM-dd"));
    QString header;
    QString headerType;
    for (int r = 0; week && r < week->rowCount(); ++r) {
        const bool isHeader = week->item(r, FoodRepository::ColFoodID)->text() == QLatin1String("0");
        if (isHeader) {
            header = week->item(r, FoodRepository::ColName)->text();
            headerType = week->item(r, FoodRepository::ColTypePos)->text();
            continue;
        }
        if (week->item(r, FoodRepository::ColDate)->text() != day ||
            week->item(r, FoodRepository::ColSegmentID)->text().toUInt() != m_segmentID)
            continue;
        if (!header.isEmpty() && week->item(r, FoodRepository::ColTypePos)->text() == headerType) {
            auto *title = new QStandardItem(header);
            QFont bold = title->font();
            bold.setBold(true);
            title->setFont(bold);
            m_model->appendRow({title, new QStandardItem, new QStandardItem});
            header.clear();
        }
        auto *name = new QStandardItem(week->item(r, FoodRepository::ColName)->text().trimmed());
        name->setToolTip(name->text());
        name->setData(week->item(r, FoodRepository::ColOrderableID)->text().toUInt(), OrderableRole);
        auto *total = new QStandardItem(week->item(r, FoodRepository::ColTotal)->text());
        total->setTextAlignment(Qt::AlignCenter);
        auto *limit = new QStandardItem(week->item(r, FoodRepository::ColLimit)->text());
        limit->setTextAlignment(Qt::AlignCenter);
        m_model->appendRow({name, total, limit});
        ++m_items;
        m_lock = qMax(m_lock, week->item(r, FoodRepository::ColLocked)->text().toInt());
    }
    setHeaderLabels();
    ui->tableView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->tableView->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ui->tableView->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    ui->tableView->setColumnHidden(2, !m_limitShown);
    ui->tableView->resizeRowsToContents();
    updateButtons();
    emit heightchanged();
}

void DayMenuWidget::updateButtons()
{
    ui->pushButtonLock->setVisible(!m_orders);
    ui->pushButtonEdit->setVisible(!m_orders);
    ui->pushButtonReport->setVisible(!m_orders);
    ui->pushButtonCopy->setVisible(!m_orders);
    ui->pushButtonCopy->setEnabled(m_writable && m_items > 0);
    ui->pushButtonReport->setEnabled(m_writable && m_items > 0);
    ui->pushButtonEdit->setEnabled(m_writable && m_lock < 1);
    ui->pushButtonOrder->setVisible(m_orders);
    ui->pushButtonLock->setToolTip(m_lock >= 1 ? tr("odomknúť") : tr("zamknúť"));
    ui->pushButtonLock->setIcon(QIcon(m_lock >= 1 ? QStringLiteral(":/images/locked.png") : QStringLiteral(":/images/unlocked.png")));
    ui->pushButtonLock->setEnabled(m_writable && m_items > 0 && m_lock < 2);
    ui->pushButtonOrder->setEnabled(m_uid > 0 && m_lock == 1 && !CateringOptions::readOnly());
    ui->labelInfo->setText(m_items == 0 ? QString() : m_lock >= 1 ? tr("menu je uzamknuté") : tr("menu je otvorené"));
}

void DayMenuWidget::on_pushButtonLock_clicked()
{
    if (!m_writable || m_items == 0 || m_lock >= 2)
        return;
    OrderableRepository items(m_db);
    items.setAccess(CateringOptions::access(m_db));
    if (items.updateLock(m_date, m_segmentID, m_bid, m_lock < 1))
        emit resetmodel();
}

void DayMenuWidget::on_pushButtonEdit_clicked()
{
    if (!m_writable || m_lock >= 1)
        return;
    DialogMenu dialog(m_date, int(m_segmentID), int(m_bid), m_segmentName, m_db, m_limitShown, this);
    if (dialog.exec() == QDialog::Accepted)
        emit resetmodel();
}

void DayMenuWidget::on_pushButtonReport_clicked()
{
    if (!m_writable || m_items == 0)
        return;
    DialogReport dialog(m_date, m_segmentID, m_bid, m_lock >= 1, m_db, this);
    dialog.exec();
}

void DayMenuWidget::on_pushButtonCopy_clicked()
{
    if (!m_writable || m_items == 0)
        return;
    DialogCopyMenuOfDay dialog(m_bid, m_date, m_db, this);
    dialog.exec();
}

void DayMenuWidget::on_pushButtonOrder_clicked()
{
    if (m_uid <= 0 || m_lock != 1)
        return;
    OrderDialog dialog(m_db, m_segmentID, m_segmentName, m_date, m_uid, CateringOptions::adminID(), m_bid, this);
    if (dialog.exec() == QDialog::Accepted)
        emit resetmodel();
}

void DayMenuWidget::on_tableView_doubleClicked(const QModelIndex &index)
{
    // Who ordered a food of the menu: administrator view only, not on type headers.
    const uint orderableID = index.isValid() ? m_model->index(index.row(), 0).data(OrderableRole).toUInt() : 0;
    if (m_orders || orderableID == 0 || !CateringOptions::access(m_db).mayReadBranch(m_bid))
        return;
    qDebug() << "Creating DialogFoodOrders of orderableID:" << orderableID;
    DialogFoodOrders dialog(m_db, orderableID, this);
    dialog.exec();
}
