#include "dialogsupplier.h"
#include "ui_dialogsupplier.h"

#include "cateringoptions.h"
#include "supplierrepository.h"
#include "uiservices.h"

#include <QSqlQuery>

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
        q.prepare(QStringLiteral("SELECT sendtime, daysto FROM cat_promailsdelay WHERE supplierID = :id ORDER BY daysto DESC, sendtime"));
        q.bindValue(QStringLiteral(":id"), supplierID);
        q.exec();
        QStringList times;
        while (q.next())
            times << q.value(0).toTime().toString(QStringLiteral("HH:mm")) + QLatin1Char(' ') + q.value(1).toString();
        ui->plainTextEditTimes->setPlainText(times.join(QLatin1Char('\n')));
    }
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
    for (const QString &line : ui->plainTextEditTimes->toPlainText().split(QLatin1Char('\n'))) {
        const QStringList parts = line.simplified().split(QLatin1Char(' '));
        if (line.trimmed().isEmpty())
            continue;
        SupplierTime t;
        t.sendtime = QTime::fromString(parts.value(0), QStringLiteral("H:mm"));
        bool ok = false;
        t.daysto = parts.value(1, QStringLiteral("0")).toUInt(&ok);
        if (!t.sendtime.isValid() || !ok || parts.size() > 2) {
            CateringOptions::ui()->message(this, QMessageBox::Warning, tr("Dodávateľ"), tr("Neplatný čas odosielania: %1").arg(line));
            return;
        }
        times << t;
    }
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
