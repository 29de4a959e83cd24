#include "dialogsupplier.h"
#include "ui_dialogsupplier.h"

#include "cateringmodels.h"
#include "cateringoptions.h"
#include "dialogpromails.h"
#include "supplierrepository.h"
#include "uiservices.h"

#include <QSqlQuery>
#include <QStandardItemModel>
#include <QtDebug>

#include <algorithm>

DialogSupplier::DialogSupplier(uint supplierID, const QSqlDatabase &db, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogSupplier), m_db(db)
{
    ui->setupUi(this);
    setProperty("editState", supplierID ? "edit" : "add");
    setWindowTitle(supplierID ? tr("Úprava dodávateľa") : tr("Pridanie dodávateľa"));
    if (supplierID) {
        SupplierRepository repo(m_db);
        m_supplier = repo.loadSupplier(supplierID);
        ui->lineEditName->setText(m_supplier.name);
        ui->lineEditShortcut->setText(m_supplier.shortcut);
        ui->timeEditDeadline->setTime(m_supplier.deadline);
        ui->spinBoxDaysto->setValue(int(m_supplier.daysto));
        ui->plainTextEditDescription->setPlainText(m_supplier.description);
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("SELECT mail FROM cat_suppliermails WHERE supplierID = :id ORDER BY supplierMailID"));
        q.bindValue(QStringLiteral(":id"), supplierID);
        q.exec();
        QStringList mails;
        while (q.next())
            mails << q.value(0).toString();
        ui->plainTextEditMails->setPlainText(mails.join(QLatin1Char('\n')));
    }
    // Send times belong to a stored supplier.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->labelOdosielanie, ui->pushButtonPridatOdosielanie, ui->pushButtonUpravitOdosielanie,
                                                      ui->pushButtonZmazatOdosielanie, ui->listViewOdosielanie})
        w->setVisible(supplierID != 0);
    if (m_db.isOpen())
        loadSupplierTimes();
    on_lineEditName_textChanged(ui->lineEditName->text());
}

DialogSupplier::~DialogSupplier()
{
    delete ui;
}

void DialogSupplier::on_lineEditName_textChanged(const QString &text)
{
    ui->pushButtonSave->setEnabled(!text.trimmed().isEmpty() && !CateringOptions::readOnly());
}

void DialogSupplier::on_pushButtonSave_clicked()
{
    QStringList mails;
    for (const QString &line : ui->plainTextEditMails->toPlainText().split(QLatin1Char('\n'))) {
        const QString mail = line.trimmed();
        if (mail.isEmpty())
            continue;
        if (!SupplierRepository::isValidMail(mail)) {
            CateringOptions::ui()->message(this, QMessageBox::Warning, tr("Dodávateľ"), tr("Neplatná e-mailová adresa: %1").arg(mail));
            return;
        }
        mails << mail;
    }
    QList<SupplierTime> times;
    for (int r = 0; m_times && r < m_times->rowCount(); ++r)
        times << timeOfRow(r);
    m_supplier.name = ui->lineEditName->text().trimmed();
    m_supplier.shortcut = ui->lineEditShortcut->text().trimmed();
    m_supplier.deadline = ui->timeEditDeadline->time();
    m_supplier.daysto = uint(ui->spinBoxDaysto->value());
    m_supplier.description = ui->plainTextEditDescription->toPlainText();
    SupplierRepository repo(m_db);
    if (repo.saveSupplier(m_supplier, mails, &times))
        accept();
}

void DialogSupplier::on_pushButtonCancel_clicked()
{
    reject();
}

void DialogSupplier::loadSupplierTimes()
{
    SupplierModel suppliers(m_db);
    delete m_times;
    m_times = suppliers.loadSupplierTimes(m_supplier.supplierID);
    m_times->setParent(this);
    ui->listViewOdosielanie->setModel(m_times);
    ui->listViewOdosielanie->setModelColumn(1);
    connect(ui->listViewOdosielanie->selectionModel(), &QItemSelectionModel::currentChanged, this, &DialogSupplier::timeSelection);
    timeSelection();
}

void DialogSupplier::timeSelection()
{
    const bool current = ui->listViewOdosielanie->currentIndex().isValid();
    ui->pushButtonUpravitOdosielanie->setEnabled(current);
    ui->pushButtonZmazatOdosielanie->setEnabled(current);
}

SupplierTime DialogSupplier::timeOfRow(int row) const
{
    SupplierTime t;
    t.proMailDelayID = m_times->item(row, 0)->text().toUInt();
    t.supplierID = m_supplier.supplierID;
    t.sendtime = m_times->item(row, 3)->data(SupplierModel::TimeValueRole).toTime();
    t.daysto = m_times->item(row, 4)->data(SupplierModel::TimeValueRole).toUInt();
    return t;
}

void DialogSupplier::setTimeRow(int row, const SupplierTime &t)
{
    if (row == m_times->rowCount())
        m_times->appendRow({new QStandardItem, new QStandardItem, new QStandardItem, new QStandardItem, new QStandardItem});
    m_times->item(row, 0)->setText(QString::number(t.proMailDelayID));
    m_times->item(row, 1)->setText(SupplierModel::supplierTimeText(t.sendtime, t.daysto));
    m_times->item(row, 1)->setEditable(false);
    m_times->item(row, 2)->setData(t.supplierID, SupplierModel::TimeValueRole);
    m_times->item(row, 3)->setData(t.sendtime, SupplierModel::TimeValueRole);
    m_times->item(row, 4)->setData(t.daysto, SupplierModel::TimeValueRole);
}

// The list stays in the stored order: fewest days first, then the earliest time; no row is
// current afterwards, as after a reload.
void DialogSupplier::sortTimes()
{
    QList<QList<QStandardItem *>> rows;
    while (m_times->rowCount() > 0)
        rows << m_times->takeRow(0);
    std::stable_sort(rows.begin(), rows.end(), [](const QList<QStandardItem *> &a, const QList<QStandardItem *> &b) {
        const uint da = a.at(4)->data(SupplierModel::TimeValueRole).toUInt();
        const uint db = b.at(4)->data(SupplierModel::TimeValueRole).toUInt();
        if (da != db)
            return da < db;
        return a.at(3)->data(SupplierModel::TimeValueRole).toTime() < b.at(3)->data(SupplierModel::TimeValueRole).toTime();
    });
    for (const QList<QStandardItem *> &row : qAsConst(rows))
        m_times->appendRow(row);
    ui->listViewOdosielanie->setCurrentIndex(QModelIndex());
    timeSelection();
}

void DialogSupplier::on_pushButtonPridatOdosielanie_clicked()
{
    if (!m_times)
        return;
    SupplierTime t;
    t.supplierID = m_supplier.supplierID;
    DialogProMails dialog(&t, this);
    if (dialog.exec() == QDialog::Accepted)
        setTimeRow(m_times->rowCount(), t);
    sortTimes();
}

void DialogSupplier::on_pushButtonUpravitOdosielanie_clicked()
{
    const QModelIndex current = ui->listViewOdosielanie->currentIndex();
    if (!m_times || !current.isValid())
        return;
    SupplierTime t = timeOfRow(current.row());
    qDebug() << "proEmailDelayID: " << t.proMailDelayID;
    DialogProMails dialog(&t, this);
    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        setTimeRow(current.row(), t);
    else if (result == DialogProMails::Deleted)
        m_times->removeRow(current.row());
    sortTimes();
}

void DialogSupplier::on_pushButtonZmazatOdosielanie_clicked()
{
    const QModelIndex current = ui->listViewOdosielanie->currentIndex();
    if (!m_times || !current.isValid())
        return;
    const QString text = m_times->item(current.row(), 1)->text();
    if (CateringOptions::ui()->message(this, QMessageBox::NoIcon, tr("Zmazanie času odosielania mailu dodávateľovi!"),
                                       tr("Naozaj chcete zmazať čas %1?").arg(text), QMessageBox::Ok | QMessageBox::Cancel,
                                       QMessageBox::Cancel) == QMessageBox::Ok)
        m_times->removeRow(current.row());
    sortTimes();
}
