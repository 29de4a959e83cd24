#include "dialogsupplier.h"
#include "ui_dialogsupplier.h"

#include "cateringmodels.h"
#include "cateringoptions.h"
#include "dialogpromails.h"
#include "supplierrepository.h"
#include "uiservices.h"

#include <QEvent>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QtDebug>

#include <algorithm>

DialogSupplier::DialogSupplier(uint supplierID, const QSqlDatabase &db, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogSupplier), m_db(db)
{
    ui->setupUi(this);
    setProperty("editState", supplierID ? "edit" : "add");
    ui->plainTextEditDesc->setStyleSheet(QStringLiteral("background-color: white"));
    if (supplierID) {
        SupplierRepository repo(m_db);
        m_supplier = repo.loadSupplier(supplierID);
        ui->lineEditName->setText(m_supplier.name);
        ui->lineEditShortcut->setText(m_supplier.shortcut);
        ui->timeEdit->setTime(m_supplier.deadline);
        ui->spinBox->setValue(int(m_supplier.daysto));
        ui->plainTextEditDesc->setPlainText(m_supplier.description);
    }
    setCodeTexts();
    ui->pushButtonDelete->setEnabled(supplierID != 0 && !CateringOptions::readOnly());
    // Send times belong to a stored supplier.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->labelOdosielanie, ui->pushButtonPridatOdosielanie, ui->pushButtonUpravitOdosielanie,
                                                      ui->pushButtonZmazatOdosielanie, ui->listViewOdosielanie})
        w->setVisible(supplierID != 0);
    if (m_db.isOpen()) {
        loadSupplierMails();
        loadSupplierTimes();
    }
    on_lineEditName_textChanged(ui->lineEditName->text());
}

DialogSupplier::~DialogSupplier()
{
    delete ui;
}

void DialogSupplier::setCodeTexts()
{
    setWindowTitle(m_supplier.supplierID ? tr("Upraviť dodávateľa - ") + m_supplier.name : tr("Pridať dodávateľa"));
    for (int r = 0; m_times && r < m_times->rowCount(); ++r) {
        const SupplierTime t = timeOfRow(r);
        m_times->item(r, 1)->setText(SupplierModel::supplierTimeText(t.sendtime, t.daysto));
    }
}

void DialogSupplier::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setCodeTexts();
    }
    QDialog::changeEvent(event);
}

void DialogSupplier::on_lineEditName_textChanged(const QString &text)
{
    ui->pushButtonSave->setEnabled(!text.trimmed().isEmpty() && !CateringOptions::readOnly());
}

void DialogSupplier::on_pushButtonSave_clicked()
{
    QStringList mails;
    for (int r = 0; m_mails && r < m_mails->rowCount(); ++r)
        mails << m_mails->item(r, 1)->text();
    QList<SupplierTime> times;
    for (int r = 0; m_times && r < m_times->rowCount(); ++r)
        times << timeOfRow(r);
    m_supplier.name = ui->lineEditName->text().trimmed();
    m_supplier.shortcut = ui->lineEditShortcut->text().trimmed();
    m_supplier.deadline = ui->timeEdit->time();
    m_supplier.daysto = uint(ui->spinBox->value());
    m_supplier.description = ui->plainTextEditDesc->toPlainText();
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

bool DialogSupplier::isSupplierMail(const QString &mail)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b")),
        QRegularExpression::CaseInsensitiveOption);
    return !mail.isEmpty() && pattern.match(mail).hasMatch();
}

void DialogSupplier::loadSupplierMails()
{
    SupplierModel suppliers(m_db);
    delete m_mails;
    m_mails = suppliers.loadMailsOfSupplier(m_supplier.supplierID);
    m_mails->setParent(this);
    ui->listViewSupplierMails->setModel(m_mails);
    ui->listViewSupplierMails->setModelColumn(1);
    connect(ui->listViewSupplierMails->selectionModel(), &QItemSelectionModel::currentChanged, this, &DialogSupplier::mailSelection);
    mailSelection();
}

void DialogSupplier::mailSelection()
{
    const bool current = ui->listViewSupplierMails->currentIndex().isValid();
    ui->pushButtonUpravit->setEnabled(current);
    ui->pushButtonZmazat->setEnabled(current);
}

void DialogSupplier::on_pushButtonPridat_clicked()
{
    if (!m_mails)
        return;
    const QString mail = CateringOptions::ui()->getText(this, tr("Pridanie emailu dodávateľa"), tr("Email: "), QString());
    if (!isSupplierMail(mail))
        return;
    auto *address = new QStandardItem(mail);
    address->setEditable(false);
    m_mails->appendRow({new QStandardItem(mail), address});
}

void DialogSupplier::on_pushButtonUpravit_clicked()
{
    const QModelIndex current = ui->listViewSupplierMails->currentIndex();
    if (!m_mails || !current.isValid())
        return;
    QStandardItem *address = m_mails->item(current.row(), 1);
    const QString mail = CateringOptions::ui()->getText(this, tr("Úprava emailu dodávateľa"), tr("Email: "), address->text());
    if (isSupplierMail(mail))
        address->setText(mail);
}

void DialogSupplier::on_listViewSupplierMails_doubleClicked(const QModelIndex &)
{
    on_pushButtonUpravit_clicked();
}

void DialogSupplier::on_pushButtonZmazat_clicked()
{
    const QModelIndex current = ui->listViewSupplierMails->currentIndex();
    if (!m_mails || !current.isValid())
        return;
    if (CateringOptions::ui()->message(this, QMessageBox::NoIcon, tr("Zmazanie mailu dodávateľa!"),
                                       tr("Naozaj chcete zmazať mail %1?").arg(m_mails->item(current.row(), 1)->text()),
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok)
        m_mails->removeRow(current.row());
    mailSelection();
}

void DialogSupplier::on_pushButtonDelete_clicked()
{
    if (m_supplier.supplierID == 0 || CateringOptions::readOnly())
        return;
    if (CateringOptions::ui()->message(this, QMessageBox::Question, tr("Zmazanie dodávateľa!"),
                                       tr("Naozaj chcete zmazať dodávateľa %1?").arg(m_supplier.name),
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    SupplierRepository repo(m_db);
    done(repo.deleteSupplier(m_supplier) ? 2 : 0);
}
