#include "dialogwizard.h"
#include "ui_dialogwizard.h"

#include "componentversions.h"
#include "dbhelper.h"
#include "schemasetup.h"
#include "serversetup.h"
#include "uiservices.h"
#include "wizardupdate.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QtDebug>

DialogWizard::DialogWizard(const QString &iniPath, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogWizard), m_iniPath(iniPath)
{
    ui->setupUi(this);
    ui->stack->setCurrentIndex(PageLanguage);
    ui->butUpdIgnore->hide();
    QSettings ini(m_iniPath, QSettings::IniFormat);
    const QString lng = ini.value(QStringLiteral("global/language")).toString().toUpper();
    ui->comboLng->setCurrentIndex(lng == QLatin1String("SK") ? 1 : lng == QLatin1String("DE") ? 2 : 0);
    QSqlDatabase fields = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("wizard-fields"));
    DBHelper::loadDbConnectionSettings(fields, ini);
    ui->editHost->setText(fields.hostName());
    ui->editPort->setText(QString::number(fields.port()));
    ui->editUser->setText(fields.userName());
    ui->editSchema->setText(fields.databaseName());
    // The stored password is never shown back; an untouched field keeps it.
    fields = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("wizard-fields"));
    m_update = new WizardUpdate(this);
    connect(m_update, &WizardUpdate::stepStarted, this, [this](int step) { updateStep(step, true, false, false); });
    connect(m_update, &WizardUpdate::stepFinished, this,
            [this](int step, bool ok) { updateStep(step, false, true, ok); });
    connect(m_update, &WizardUpdate::finished, this, &DialogWizard::updateFinished);
}

DialogWizard::~DialogWizard()
{
    delete ui;
}

void DialogWizard::setDatabase(const QSqlDatabase &db, const QString &password, const QString &socket)
{
    m_db = db;
    m_password = password;
    m_socket = socket;
}

int DialogWizard::exec(ushort startPage)
{
    startWizard(startPage);
    return QDialog::exec();
}

void DialogWizard::startWizard(ushort page)
{
    switch (page) {
    case PageServer:
        checkServer();
        break;
    case PageSchema:
        checkSchema();
        break;
    default:
        ui->stack->setCurrentIndex(page < ui->stack->count() ? page : 0);
        break;
    }
}

void DialogWizard::setMark(QLabel *label, bool ok)
{
    label->setPixmap(QPixmap(ok ? QStringLiteral(":/images/ok.png") : QStringLiteral(":/images/nook.png")));
    label->setProperty("ok", ok);
}

void DialogWizard::on_comboLng_activated(int)
{
    ui->butUseLng->setEnabled(true);
}

void DialogWizard::on_comboCountry_activated(int)
{
    ui->butUseLng->setEnabled(true);
}

void DialogWizard::on_butUseLng_clicked()
{
    const int i = ui->comboLng->currentIndex();
    const QString lng = i == 1 ? QStringLiteral("SK") : i == 2 ? QStringLiteral("DE") : QStringLiteral("EN");
    QSettings ini(m_iniPath, QSettings::IniFormat);
    ini.setValue(QStringLiteral("global/language"), lng.toLower());
    ini.sync();
    setMark(ui->label_language, ini.status() == QSettings::NoError);
    ui->butUseLng->setEnabled(false);
    emit languageChanged(lng);
    checkServer();
}

void DialogWizard::checkServer()
{
    ui->stack->setCurrentIndex(PageServer);
    const bool dbInstalled = ServerSetup::isServiceInstalled(QStringLiteral("TARVODB"));
    const bool dbRunning = dbInstalled && ServerSetup::isServiceRunning(QStringLiteral("TARVODB"));
    const bool virtoInstalled = ServerSetup::isServiceInstalled(QStringLiteral("Virto"));
    const bool virtoRunning = virtoInstalled && ServerSetup::isServiceRunning(QStringLiteral("Virto"));
    setMark(ui->label_mysql_inst, dbInstalled);
    setMark(ui->label_mysql_run, dbRunning);
    setMark(ui->label_apache_inst, virtoInstalled);
    setMark(ui->label_apache_run, virtoRunning);
    setMark(ui->label_server, dbRunning && virtoRunning);
    if (dbRunning && virtoRunning)
        ui->labServer->setText(tr("Integrovaný server je nainštalovaný a spustený."));
    else if (!dbInstalled && !virtoInstalled)
        ui->labServer->setText(tr("Integrovaný server nie je na tomto počítači nainštalovaný. "
                                  "Zadajte pripojenie k databáze na inom počítači."));
    else
        ui->labServer->setText(tr("Integrovaný server nie je spustený. Spustite jeho služby v nastaveniach programu."));
}

void DialogWizard::showNoServerPage()
{
    ui->stack->setCurrentIndex(PageNoServer);
}

bool DialogWizard::testConnection(QString *error)
{
    const QString name = QStringLiteral("wizard-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        db.setHostName(ui->editHost->text().trimmed());
        db.setPort(ui->editPort->text().trimmed().toInt());
        db.setUserName(ui->editUser->text().trimmed());
        db.setDatabaseName(ui->editSchema->text().trimmed());
        db.setPassword(ui->editPass->text().isEmpty() ? DBHelper::defaultPassword() : ui->editPass->text());
        db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10"));
        ok = db.open();
        if (!ok && error)
            *error = db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

void DialogWizard::on_butTestConnect_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool ok = testConnection(&error);
    QApplication::restoreOverrideCursor();
    ui->label_schemaTest->setText(ok ? tr("Pripojenie k databáze je v poriadku.")
                                     : tr("Pripojenie k databáze zlyhalo: %1").arg(error));
    setMark(ui->label_db, ok);
}

void DialogWizard::on_butSave_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool ok = testConnection(&error);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        ui->label_schemaTest->setText(tr("Pripojenie k databáze zlyhalo, nastavenia neboli uložené: %1").arg(error));
        setMark(ui->label_db, false);
        return;
    }
    {
        QSettings ini(m_iniPath, QSettings::IniFormat);
        QString password = ui->editPass->text();
        if (password.isEmpty())   // untouched: the stored one stays
            password = ini.value(QStringLiteral("DB/pass"), DBHelper::defaultPassword()).toString();
        DBHelper::saveDbConnectionSettings(ini, ui->editHost->text().trimmed(), quint16(ui->editPort->text().toUInt()),
                                           ui->editSchema->text().trimmed(), ui->editUser->text().trimmed(), password);
        ini.sync();
    }
    QFile::setPermissions(m_iniPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ui->label_schemaTest->setText(tr("Nastavenia pripojenia boli uložené."));
    setMark(ui->label_db, true);
    ui->butDone->setEnabled(true);
}

void DialogWizard::checkSchema()
{
    ui->stack->setCurrentIndex(PageSchema);
    const bool open = m_db.isValid() && (m_db.isOpen() || m_db.open());
    QSqlQuery q(m_db);
    const bool installed = open && q.exec(QStringLiteral("SELECT value FROM vars WHERE name = 'ver_db'")) && q.next();
    setMark(ui->label_schema_inst, installed);
    QString required = requiredVersion(QStringLiteral("TARVODB"));
    const bool current = installed && (required.isEmpty() || compareVersions(q.value(0).toString(), required) >= 0);
    setMark(ui->label_schema_ver, installed && current);
    if (!open)
        ui->labSchema->setText(tr("K databáze sa nepodarilo pripojiť."));
    else if (!installed)
        ui->labSchema->setText(tr("Databáza nie je inicializovaná."));
    else
        ui->labSchema->setText(tr("Databáza je pripravená."));
}

bool DialogWizard::installSchemaHelper()
{
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = m_db.isValid() && (m_db.isOpen() || m_db.open()) && SchemaSetup::createCurrent(m_db, &error);
    QApplication::restoreOverrideCursor();
    ui->labSchema->setText(ok ? tr("Databáza bola vytvorená.") : tr("Databázu sa nepodarilo vytvoriť: %1").arg(error));
    setMark(ui->label_schema_inst, ok);
    setMark(ui->label_schema_ver, ok);
    return ok;
}

void DialogWizard::showUpdatePage(const QString &fromVersion, const QString &toVersion)
{
    m_update->fromVersion = fromVersion;
    m_update->toVersion = toVersion;
    ui->labVersion->setText(tr("Verzia databázy: %1, požadovaná verzia: %2").arg(fromVersion, toVersion));
    ui->stack->setCurrentIndex(PageUpdate);
}

void DialogWizard::on_butUpdNext_clicked()
{
    if (m_update->isRunning())
        return;
    for (QLabel *l : {ui->labUpd1, ui->labUpd2, ui->labUpd3, ui->labUpd4, ui->labUpd5, ui->labUpd6, ui->labUpd7})
        l->setEnabled(false);
    for (QLabel *m : {ui->label_upd1, ui->label_upd2, ui->label_upd3, ui->label_upd4, ui->label_upd5, ui->label_upd6,
                      ui->label_upd7})
        m->clear();
    ui->butUpdNext->setEnabled(false);
    ui->labUpdate->setText(tr("Prebieha aktualizácia databázy..."));
    m_update->db = m_db;
    m_update->password = m_password;
    m_update->socket = m_socket;
    m_update->start();
}

void DialogWizard::updateStep(int step, bool started, bool finished, bool ok)
{
    QLabel *const names[] = {ui->labUpd1, ui->labUpd2, ui->labUpd3, ui->labUpd4, ui->labUpd5, ui->labUpd6, ui->labUpd7};
    QLabel *const marks[] = {ui->label_upd1, ui->label_upd2, ui->label_upd3, ui->label_upd4, ui->label_upd5,
                             ui->label_upd6, ui->label_upd7};
    if (step < 1 || step > 7)
        return;
    if (started)
        names[step - 1]->setEnabled(true);
    if (finished)
        setMark(marks[step - 1], ok);
}

void DialogWizard::updateFinished(bool success, const QString &message)
{
    ui->labUpdate->setText(message);
    ui->label_done->setText(message);
    ui->butUpdNext->setEnabled(true);
    if (success) {
        ui->butDone->setEnabled(true);
        ui->stack->setCurrentIndex(PageDone);
    } else {
        ui->butUpdIgnore->show();
    }
}

void DialogWizard::on_butUpdIgnore_clicked()
{
    ui->butDone->setEnabled(true);
    ui->stack->setCurrentIndex(PageDone);
}

void DialogWizard::on_butSupport_clicked()
{
    UiServices::instance()->openUrl(QUrl(QStringLiteral("https://www.zelvano.sk/podpora")));
}

void DialogWizard::on_butManualSettings_clicked()
{
    ui->stack->setCurrentIndex(PageNoServer);
}

void DialogWizard::on_butGoToAccount_clicked()
{
    ui->stack->setCurrentIndex(PageAccount);
}

void DialogWizard::on_editAccountEmail_textChanged(const QString &)
{
    ui->butLogin->setEnabled(!ui->editAccountEmail->text().isEmpty() && !ui->editAccountPassword->text().isEmpty());
}

void DialogWizard::on_editAccountPassword_textChanged(const QString &arg1)
{
    on_editAccountEmail_textChanged(arg1);
}

void DialogWizard::on_butShowPass_toggled(bool checked)
{
    ui->editAccountPassword->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void DialogWizard::on_butLogin_clicked()
{
    UiServices::instance()->message(this, QMessageBox::Information, windowTitle(),
                                    tr("Táto funkcia nie je v tejto verzii programu dostupná."), QMessageBox::Ok);
}

void DialogWizard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const int lng = ui->comboLng->currentIndex();
        const int country = ui->comboCountry->currentIndex();
        ui->retranslateUi(this);
        ui->comboLng->setCurrentIndex(lng);
        ui->comboCountry->setCurrentIndex(country);
    }
    QDialog::changeEvent(event);
}
