/*
 * Fills a form from its own copy of one supplier record and writes it back through the repository.
 * The mail addresses live in a list model that the add, edit and delete slots change in memory;
 * Save reads its rows and hands them over together with the record. Send times go another way:
 * their slots open a dialog or delete a row in the repository, then load the list again. The
 * repository and the models exist only if the database was open at construction, so the slots that
 * need them test for null first.
 */
#include "dialogsupplier.h"
#include "ui_dialogsupplier.h"

#include "cateringmodels.h"
#include "cateringoptions.h"
#include "dialogpromails.h"
#include "supplierrepository.h"
#include "uiservices.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QtDebug>

DialogSupplier::DialogSupplier(const SupplierRecord &supplier, const QSqlDatabase &db, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogSupplier), m_db(db), m_supplier(supplier),
      m_mailPattern(QRegularExpression::anchoredPattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b")),
                    QRegularExpression::CaseInsensitiveOption)
{
    ui->setupUi(this);
    ui->plainTextEditDesc->setStyleSheet(QStringLiteral("background-color: white"));
    // An id of 0 marks a supplier that is not stored yet. The flag decides whether the fields are
    // filled, whether Delete can work and whether the send times are shown at all.
    const bool stored = m_supplier.supplierID != 0;
    setProperty("editState", stored ? "edit" : "add");
    if (stored) {
        ui->lineEditName->setText(m_supplier.name);
        ui->plainTextEditDesc->setPlainText(m_supplier.description);
        ui->lineEditShortcut->setText(m_supplier.shortcut);
        ui->timeEdit->setTime(m_supplier.deadline);
        ui->spinBox->setValue(int(m_supplier.daysto));
    }
    // m_times is still null here, so this call sets only the window title; the times loaded
    // further down arrive with their texts made.
    setCodeTexts();
    ui->pushButtonDelete->setEnabled(stored && !CateringOptions::readOnly());
    ui->pushButtonSave->setEnabled(!CateringOptions::readOnly());
    // Send times belong to a stored supplier.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->labelOdosielanie, ui->pushButtonPridatOdosielanie, ui->pushButtonUpravitOdosielanie,
                                                      ui->pushButtonZmazatOdosielanie, ui->listViewOdosielanie})
        w->setVisible(stored);
    if (m_db.isOpen()) {
        m_repository = new SupplierRepository(m_db, this);
        m_repository->setAccess(CateringOptions::access(m_db));
        m_model = new SupplierModel(m_db, this);
        loadSupplierMails();
        // A model just loaded has no current row and no selection signal has come yet, so the
        // button states are set by hand.
        mailSelection();
        loadSupplierTimes();
        timeSelection();
    }
}

DialogSupplier::~DialogSupplier()
{
    delete ui;
}

// Makes the texts that come from code rather than from the form. The text in column 1 is built
// again from the raw values kept under TimeValueRole in columns 3 and 4, because the shown text is
// already in one language and cannot be translated from itself.
void DialogSupplier::setCodeTexts()
{
    setWindowTitle(m_supplier.supplierID ? tr("Upraviť dodávateľa - ") + m_supplier.name : tr("Pridať dodávateľa"));
    for (int r = 0; m_times && r < m_times->rowCount(); ++r)
        m_times->item(r, 1)->setText(SupplierModel::supplierTimeText(m_times->item(r, 3)->data(SupplierModel::TimeValueRole).toTime(),
                                                                     m_times->item(r, 4)->data(SupplierModel::TimeValueRole).toUInt()));
}

void DialogSupplier::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Has to run before setCodeTexts: it puts the form's own title back, which would otherwise
        // replace the one with the supplier's name.
        ui->retranslateUi(this);
        setCodeTexts();
    }
    QDialog::changeEvent(event);
}

bool DialogSupplier::isSupplierMail(const QString &mail) const
{
    // The pattern is written in capitals and matches without regard to case. Being anchored, it
    // must cover the whole text: a domain ending of two letters passes, one of five fails, and so
    // does a good address with a space or a second address after it.
    return !mail.isEmpty() && m_mailPattern.match(mail).hasMatch();
}

void DialogSupplier::loadSupplierMails()
{
    if (!m_model)
        return;
    // On the first load the pointer is null and the delete does nothing. Later loads drop the old
    // model together with address changes that were not saved.
    delete m_mails;
    m_mails = m_model->loadMailsOfSupplier(m_supplier.supplierID);
    // The dialog takes the loaded model as its child, so the last one is freed with the dialog.
    m_mails->setParent(this);
    ui->listViewSupplierMails->setModel(m_mails);
    ui->listViewSupplierMails->setModelColumn(1);
    // setModel gives the view a new selection model, so this connection must come after it and be
    // made again on each load.
    connect(ui->listViewSupplierMails->selectionModel(), &QItemSelectionModel::selectionChanged, this, &DialogSupplier::mailSelection);
}

void DialogSupplier::loadSupplierTimes()
{
    if (!m_model)
        return;
    // Same steps as for the addresses. This load runs after each change of a send time, so the
    // list shows what is stored and not what a dialog was given.
    delete m_times;
    m_times = m_model->loadSupplierTimes(m_supplier.supplierID);
    m_times->setParent(this);
    ui->listViewOdosielanie->setModel(m_times);
    ui->listViewOdosielanie->setModelColumn(1);
    connect(ui->listViewOdosielanie->selectionModel(), &QItemSelectionModel::selectionChanged, this, &DialogSupplier::timeSelection);
}

void DialogSupplier::mailSelection()
{
    // Read-only mode is not asked here: address changes stay in memory, and Save, the one way to
    // store them, is blocked in that mode.
    const bool current = ui->listViewSupplierMails->currentIndex().isValid();
    ui->pushButtonUpravit->setEnabled(current);
    ui->pushButtonZmazat->setEnabled(current);
}

void DialogSupplier::timeSelection()
{
    // Unlike the addresses, a send time is changed in the database at once, so these two buttons
    // also depend on read-only mode.
    const bool current = ui->listViewOdosielanie->currentIndex().isValid();
    ui->pushButtonUpravitOdosielanie->setEnabled(current && !CateringOptions::readOnly());
    ui->pushButtonZmazatOdosielanie->setEnabled(current && !CateringOptions::readOnly());
}

void DialogSupplier::on_pushButtonPridat_clicked()
{
    if (!m_mails)
        return;
    const QString mail = CateringOptions::ui()->getText(this, tr("Pridanie emailu dodávateľa"), tr("Email: "), QString());
    // An empty text or one that does not fit the pattern leaves the list as it was, without a
    // message.
    if (!isSupplierMail(mail))
        return;
    auto *address = new QStandardItem(mail);
    address->setEditable(false);
    // Column 1 is the one the view shows and Save reads, so later edits go there; column 0 only
    // gets the address as first typed.
    m_mails->appendRow({new QStandardItem(mail), address});
}

void DialogSupplier::on_pushButtonUpravit_clicked()
{
    const QModelIndex current = ui->listViewSupplierMails->currentIndex();
    if (!m_mails || !current.isValid())
        return;
    QStandardItem *address = m_mails->item(current.row(), 1);
    // The prompt starts with the present address. A text that does not fit the pattern leaves that
    // address in place.
    const QString mail = CateringOptions::ui()->getText(this, tr("Úprava emailu dodávateľa"), tr("Email: "), address->text());
    if (isSupplierMail(mail))
        address->setText(mail);
}

void DialogSupplier::on_listViewSupplierMails_doubleClicked(const QModelIndex &)
{
    // The clicked index is not needed, since the edit slot works on the view's current row.
    on_pushButtonUpravit_clicked();
}

void DialogSupplier::on_pushButtonZmazat_clicked()
{
    const QModelIndex current = ui->listViewSupplierMails->currentIndex();
    if (!m_mails || !current.isValid())
        return;
    if (CateringOptions::ui()->message(nullptr, QMessageBox::NoIcon, tr("Zmazanie mailu dodávateľa!"),
                                       tr("Naozaj chcete zmazať mail %1?").arg(m_mails->item(current.row(), 1)->text()),
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok)
        m_mails->removeRow(current.row());
    // After a removal the current row may be another one or none, so the buttons are set again.
    mailSelection();
}

void DialogSupplier::on_pushButtonPridatOdosielanie_clicked()
{
    if (!m_repository || CateringOptions::readOnly())
        return;
    // Only the supplier is filled in; proMailDelayID keeps its default, whereas the edit slot sets
    // it from the chosen row.
    SupplierTime time;
    time.supplierID = m_supplier.supplierID;
    DialogProMails dialog(m_db, &time, this);
    dialog.exec();
    // Done whatever the dialog returned. The new model has no current row, so timeSelection then
    // turns the edit and delete buttons off until a time is chosen.
    loadSupplierTimes();
    timeSelection();
}

void DialogSupplier::on_pushButtonUpravitOdosielanie_clicked()
{
    const QModelIndex current = ui->listViewOdosielanie->currentIndex();
    if (!m_times || !current.isValid() || CateringOptions::readOnly())
        return;
    SupplierTime time;
    // Column 0 holds the id as text and is not shown; the dialog gets the id and the supplier, not
    // the time in the row.
    time.proMailDelayID = m_times->item(current.row(), 0)->text().toUInt();
    time.supplierID = m_supplier.supplierID;
    qDebug() << "proEmailDelayID: " << time.proMailDelayID;
    DialogProMails dialog(m_db, &time, this);
    dialog.exec();
    loadSupplierTimes();
    timeSelection();
}

void DialogSupplier::on_pushButtonZmazatOdosielanie_clicked()
{
    const QModelIndex current = ui->listViewOdosielanie->currentIndex();
    if (!m_times || !current.isValid() || CateringOptions::readOnly())
        return;
    if (CateringOptions::ui()->message(nullptr, QMessageBox::NoIcon, tr("Zmazanie času odosielania mailu dodávateľovi!"),
                                       tr("Naozaj chcete zmazať čas %1?").arg(m_times->item(current.row(), 1)->text()),
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok)
        m_repository->deleteTime(int(m_times->item(current.row(), 0)->text().toUInt()));
    // Runs after Cancel too, so the list loses its current row either way.
    loadSupplierTimes();
    timeSelection();
}

void DialogSupplier::on_pushButtonSave_clicked()
{
    if (!m_repository || CateringOptions::readOnly())
        return;
    // The record takes the form's values before the save is tried. If the save fails they stay in
    // m_supplier, and the next click reads the form anew.
    m_supplier.name = ui->lineEditName->text();
    m_supplier.description = ui->plainTextEditDesc->toPlainText();
    m_supplier.deadline = ui->timeEdit->time();
    m_supplier.shortcut = ui->lineEditShortcut->text();
    m_supplier.daysto = uint(ui->spinBox->value());
    QStringList mails;
    // Rows are read in list order from column 1, where added and edited addresses both end up.
    for (int r = 0; m_mails && r < m_mails->rowCount(); ++r)
        mails << m_mails->item(r, 1)->text();
    // The supplier and exactly these addresses, or nothing (the dialog stays open then).
    if (m_repository->saveSupplier(m_supplier, mails))
        done(1);
}

void DialogSupplier::on_pushButtonCancel_clicked()
{
    done(0);
}

void DialogSupplier::on_pushButtonDelete_clicked()
{
    // A supplier with id 0 has no stored row to delete. Past this check the dialog closes whether
    // or not the repository deleted anything.
    if (!m_repository || m_supplier.supplierID == 0 || CateringOptions::readOnly())
        return;
    done(m_repository->deleteSupplier(m_supplier) ? 2 : 0);
}
