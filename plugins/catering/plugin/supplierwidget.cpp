#include "supplierwidget.h"
#include "ui_supplierwidget.h"

#include "cateringmodels.h"
#include "cateringoptions.h"
#include "cateringtext.h"
#include "dialogsupplier.h"
#include "supplierrepository.h"
#include "uiservices.h"

#include <QEvent>
#include <QSqlQuery>
#include <QStandardItemModel>

SupplierWidget::SupplierWidget(const QSqlDatabase &db, uint adminID, QWidget *parent)
    : QWidget(parent), ui(new Ui::SupplierWidget), m_db(db)
{
    ui->setupUi(this);
    m_suppliers = new QStandardItemModel(this);
    ui->listViewSuppliers->setModel(m_suppliers);
    connect(m_suppliers, &QStandardItemModel::itemChanged, this, &SupplierWidget::supplierToggled);
    if (!m_db.isOpen()) {
        setEnabled(false);
        return;
    }
    BranchModel branches(m_db, adminID, CateringOptions::adminKnown());
    m_branches = branches.adminBranches();
    m_branches->setParent(this);
    ui->comboBoxBranch->setModel(m_branches);
    ui->comboBoxBranch->setModelColumn(1);
    const bool ro = CateringOptions::readOnly();
    for (QWidget *w : {static_cast<QWidget *>(ui->pushButtonAdd), static_cast<QWidget *>(ui->pushButtonEdit),
                       static_cast<QWidget *>(ui->pushButtonDelete)})
        w->setEnabled(!ro);
    refresh();
}

SupplierWidget::~SupplierWidget()
{
    delete ui;
}

void SupplierWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const QString title = windowTitle();
        ui->retranslateUi(this);
        setWindowTitle(title);
        CateringText::retranslate(m_branches);
    }
    QWidget::changeEvent(event);
}

uint SupplierWidget::currentBid() const
{
    return m_branches ? m_branches->item(qMax(0, ui->comboBoxBranch->currentIndex()), 0)->text().toUInt() : 0;
}

bool SupplierWidget::branchWritable() const
{
    return m_branches && !CateringOptions::readOnly() &&
           m_branches->item(qMax(0, ui->comboBoxBranch->currentIndex()), 0)->data(BranchModel::ManagedRole).toBool();
}

uint SupplierWidget::selectedSupplier() const
{
    const QModelIndex i = ui->listViewSuppliers->currentIndex();
    return i.isValid() ? m_suppliers->item(i.row())->data().toUInt() : 0;
}

void SupplierWidget::on_comboBoxBranch_currentIndexChanged(int)
{
    refresh();
}

void SupplierWidget::refresh()
{
    if (!m_db.isOpen())
        return;
    const uint bid = currentBid();
    const bool writable = branchWritable();
    m_filling = true;
    m_suppliers->clear();
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT s.supplierID, s.name, EXISTS (SELECT 1 FROM cat_supplierbranch b WHERE b.supplierID = s.supplierID "
                             "AND b.bid <=> :bid) linked FROM cat_suppliers s ORDER BY s.name"));
    q.bindValue(QStringLiteral(":bid"), bid ? QVariant(bid) : QVariant(QMetaType(QMetaType::UInt)));
    q.exec();
    while (q.next()) {
        auto *item = new QStandardItem(q.value(1).toString());
        item->setData(q.value(0).toUInt());
        item->setCheckable(true);
        item->setEditable(false);
        item->setCheckState(q.value(2).toBool() ? Qt::Checked : Qt::Unchecked);
        if (!writable)
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        m_suppliers->appendRow(item);
    }
    ui->listWidgetMails->clear();
    q.prepare(QStringLiteral("SELECT branchMailID, mail FROM cat_branchmails WHERE bid <=> :bid ORDER BY branchMailID"));
    q.bindValue(QStringLiteral(":bid"), bid ? QVariant(bid) : QVariant(QMetaType(QMetaType::UInt)));
    q.exec();
    while (q.next()) {
        auto *item = new QListWidgetItem(q.value(1).toString(), ui->listWidgetMails);
        item->setData(Qt::UserRole, q.value(0).toUInt());
    }
    ui->lineEditMail->setEnabled(writable);
    ui->pushButtonAddMail->setEnabled(writable);
    ui->pushButtonDeleteMail->setEnabled(writable);
    m_filling = false;
}

void SupplierWidget::supplierToggled(QStandardItem *item)
{
    if (m_filling || !branchWritable())
        return;
    SupplierRepository repo(m_db);
    repo.setAccess(CateringOptions::access(m_db));
    const uint supplier = item->data().toUInt();
    if (item->checkState() == Qt::Checked)
        repo.addSupplierBranch(supplier, currentBid());
    else
        repo.deleteSupplierBranch(supplier, currentBid());
    refresh();
}

void SupplierWidget::on_pushButtonAddMail_clicked()
{
    const QString mail = ui->lineEditMail->text().trimmed();
    if (!SupplierRepository::isValidMail(mail)) {
        CateringOptions::ui()->message(this, QMessageBox::Warning, tr("Kontrolný mail strediska"), tr("Neplatná e-mailová adresa!"));
        return;
    }
    SupplierRepository repo(m_db);
    repo.setAccess(CateringOptions::access(m_db));
    if (repo.addBranchMail(currentBid(), mail))
        ui->lineEditMail->clear();
    refresh();
}

void SupplierWidget::on_pushButtonDeleteMail_clicked()
{
    QListWidgetItem *item = ui->listWidgetMails->currentItem();
    if (!item)
        return;
    if (CateringOptions::ui()->message(this, QMessageBox::Question, tr("Zmazanie mailu"),
                                       tr("Naozaj chcete zmazať mail %1?").arg(item->text()), QMessageBox::Ok | QMessageBox::Cancel,
                                       QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    SupplierRepository repo(m_db);
    repo.setAccess(CateringOptions::access(m_db));
    repo.deleteBranchMail(item->data(Qt::UserRole).toUInt());
    refresh();
}

void SupplierWidget::on_pushButtonAdd_clicked()
{
    DialogSupplier dialog(0, m_db, this);
    dialog.exec();
    refresh();
}

void SupplierWidget::on_pushButtonEdit_clicked()
{
    if (!selectedSupplier())
        return;
    DialogSupplier dialog(selectedSupplier(), m_db, this);
    dialog.exec();
    refresh();
}

void SupplierWidget::on_pushButtonDelete_clicked()
{
    const uint id = selectedSupplier();
    if (!id)
        return;
    SupplierRepository repo(m_db);
    const SupplierRecord s = repo.loadSupplier(id);
    if (CateringOptions::ui()->message(this, QMessageBox::Question, tr("Zmazanie dodávateľa!"),
                                       tr("Naozaj chcete zmazať dodávateľa %1?").arg(s.name), QMessageBox::Ok | QMessageBox::Cancel,
                                       QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    repo.deleteSupplier(s);
    refresh();
}
