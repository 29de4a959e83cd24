#include "formoptions.h"
#include "ui_formoptions.h"

#include "currentadmin.h"
#include "dbhelper.h"
#include "dialogsendtestemail.h"
#include "globaldefaults.h"
#include "globalsettings.h"
#include "uiservices.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QProcess>
#include <QSqlDatabase>
#include <QSettings>
#include <QtDebug>

bool ComboBoxEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        if (auto *combo = qobject_cast<QComboBox *>(watched); combo && !combo->hasFocus()) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {

struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

FormOptions::FormOptions(QSettings *settingsFile, QObject *fundsRepository, QWidget *parent, const QVariantMap &options)
    : QWidget(parent), ui(new Ui::FormOptions), settings(settingsFile)
{
    ui->setupUi(this);
    if (fundsRepository)
        fundsRepository->setParent(this);
    const QString sender = TarvoGlobals::emailSender;
    ui->editGlobalEmail->setPlaceholderText(sender);
    const QString tip = tr("Hlavná e-mailová adresa sa používa ako e-mail odosielateľa (napr. v potvrdzujúcich e-mailoch "
                           "žiadaniek), keď nieje možné získať adresu inak (napr. z karty zamestnanca). V prípade že "
                           "adresu nevyplníte, použije sa adresa ")
                        + sender + QLatin1Char('.');
    ui->editGlobalEmail->setToolTip(tip);
    ui->label_52->setToolTip(tip);
    // The stored password is never shown back; an empty field keeps it.
    ui->editSmtpPass->setPlaceholderText(tr("(nezmenené)"));
    connect(ui->list, &QListWidget::currentRowChanged, this, qOverload<int>(&FormOptions::refreshData));
    connect(ui->editSmtpHost, &QLineEdit::textEdited, this, &FormOptions::smtpSettingsChanged);
    connect(ui->editSmtpUser, &QLineEdit::textEdited, this, &FormOptions::smtpSettingsChanged);
    connect(ui->editSmtpPass, &QLineEdit::textEdited, this, &FormOptions::smtpSettingsChanged);
    connect(ui->spinSmtpPort, &QSpinBox::valueChanged, this, &FormOptions::smtpSettingsChanged);
    connect(ui->comboSmtpType, &QComboBox::currentIndexChanged, this, &FormOptions::smtpSettingsChanged);
    connect(ui->comboSmtpMethod, &QComboBox::currentIndexChanged, this, &FormOptions::smtpSettingsChanged);
    connect(ui->cbMailUseReplyTo, &QCheckBox::clicked, this, &FormOptions::smtpSettingsChanged);
    auto *filter = new ComboBoxEventFilter(this);
    for (QComboBox *combo : findChildren<QComboBox *>())
        combo->installEventFilter(filter);
    restrictGUI();
    const int page = options.value(QStringLiteral("pageNo"), 0).toInt();
    if (ui->list->currentRow() == page)
        refreshData(page);
    else
        ui->list->setCurrentRow(page);
}

FormOptions::~FormOptions()
{
    delete ui;
}

void FormOptions::restrictGUI()
{
    // An administrator with limited rights only sees the stored connection.
    if (curAdmin.status < 2) {
        ui->butTestConnect->hide();
        ui->butSave->hide();
        for (QLineEdit *e : {ui->editHost, ui->editPort, ui->editUser, ui->editPass, ui->editSchema})
            e->setEnabled(false);
    }
}

void FormOptions::restartApp()
{
    QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    QCoreApplication::quit();
}

void FormOptions::refreshData(int pageNo)
{
    if (pageNo == PageDB) {
        settings->sync();
        ui->editHost->setText(settings->value(QStringLiteral("DB/host"), DBHelper::defaultHost()).toString());
        ui->editPort->setText(settings->value(QStringLiteral("DB/port"), DBHelper::defaultPort()).toString());
        ui->editSchema->setText(settings->value(QStringLiteral("DB/dbName"), DBHelper::defaultDbName()).toString());
        ui->editUser->setText(settings->value(QStringLiteral("DB/user"), DBHelper::defaultUser()).toString());
        ui->editPass->setText(settings->value(QStringLiteral("DB/pass"), DBHelper::defaultPassword()).toString());
        return;
    }
    if (pageNo != PageMail)
        return;
    m_loading = true;
    const QStringList keys{QStringLiteral("globalEmail"), QStringLiteral("mailingType"), QStringLiteral("smtpHost"),
                           QStringLiteral("smtpPort"),    QStringLiteral("smtpUser"),    QStringLiteral("smtpPass"),
                           QStringLiteral("smtpType"),    QStringLiteral("smtpMethod"),  QStringLiteral("mailingUseReplyTo")};
    const QMap<QString, QVariant> v = GlobalSettings::variableGetMultiple(keys);
    ui->editGlobalEmail->setText(v.value(QStringLiteral("globalEmail")).toString());
    ui->comboMailingType->setCurrentIndex(v.value(QStringLiteral("mailingType"), 0).toInt());
    ui->editSmtpHost->setText(v.value(QStringLiteral("smtpHost")).toString());
    ui->spinSmtpPort->setValue(v.value(QStringLiteral("smtpPort"), 465).toInt());
    ui->editSmtpUser->setText(v.value(QStringLiteral("smtpUser")).toString());
    ui->editSmtpPass->clear();
    ui->comboSmtpType->setCurrentIndex(v.value(QStringLiteral("smtpType"), 1).toInt());
    ui->comboSmtpMethod->setCurrentIndex(v.value(QStringLiteral("smtpMethod"), 0).toInt());
    const QString reply = v.value(QStringLiteral("mailingUseReplyTo")).toString().trimmed();
    ui->cbMailUseReplyTo->setChecked(!reply.isEmpty() && reply != QLatin1String("0")
                                     && reply.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0);
    ui->groupBoxSmtp->setEnabled(ui->comboMailingType->currentIndex() == 1);
    ui->butSaveSmtp->setEnabled(false);
    m_loading = false;
}

void FormOptions::on_butTestConnect_clicked()
{
    qDebug("FormOptions::on_butTestConnect_clicked()");
    ui->butTestConnect->setEnabled(false);
    ui->butSave->setEnabled(false);
    const QString name = QStringLiteral("FormOptions::on_butTestConnect_clicked");
    const QString title = tr("Tarvo - overenie databázovej prípojky");
    int outcome = 0;   // 2 connected, 1 server only, 0 nothing
    {
        WaitCursor wait;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        db.setHostName(ui->editHost->text());
        db.setPort(int(ui->editPort->text().toUInt()));
        db.setDatabaseName(ui->editSchema->text());
        db.setUserName(ui->editUser->text());
        db.setPassword(ui->editPass->text());
        if (db.open()) {
            outcome = 2;
        } else {
            db.setDatabaseName(QString());
            if (db.open())
                outcome = 1;
        }
        db.close();
    }
    if (outcome == 2)
        UiServices::information(this, title, tr("Pripojenie k databáze je OK"));
    else if (outcome == 1)
        UiServices::warning(this, title, tr("Pripojenie je OK, ale databázová schéma neexistuje!"));
    else
        UiServices::critical(this, title, tr("Pripojenie k databáze zlyhalo!"));
    ui->butTestConnect->setEnabled(true);
    ui->butSave->setEnabled(true);
}

void FormOptions::on_butSave_clicked()
{
    qDebug("FormOptions::on_butSave_clicked()");
    const uint port = ui->editPort->text().toUInt();
    if (port > 65535) {
        UiServices::warning(this, tr("Tarvo - uloženie nastavení"), tr("Port musí byť číslo od 0 do 65535."));
        return;
    }
    ui->butSave->setEnabled(false);
    DBHelper::saveDbConnectionSettings(*settings, ui->editHost->text(), quint16(port), ui->editSchema->text(),
                                       ui->editUser->text(), ui->editPass->text());
    settings->sync();
    if (UiServices::askYesNo(this, tr("Tarvo - uloženie nastavení"),
                             tr("Nastavenia boli uložené\nZmena databázovej prípojky sa prejaví po reštarte Tarvo.\n\n"
                                "Reštartovať teraz?"))) {
        restartApp();
        return;
    }
    ui->butSave->setEnabled(true);
}

void FormOptions::on_editGlobalEmail_editingFinished()
{
    const QString address = ui->editGlobalEmail->text().trimmed();
    bool ok;
    {
        WaitCursor wait;
        ok = GlobalSettings::variableSet(QStringLiteral("globalEmail"), address);
    }
    if (ok)
        TarvoGlobals::emailSender = address;
}

void FormOptions::on_comboMailingType_activated(int index)
{
    WaitCursor wait;
    if (!GlobalSettings::variableSet(QStringLiteral("mailingType"), index))
        qWarning("FormOptions: 'mailingType' not stored in database!");
}

void FormOptions::on_comboMailingType_currentIndexChanged(int index)
{
    ui->groupBoxSmtp->setEnabled(index == 1);
}

void FormOptions::smtpSettingsChanged()
{
    if (!m_loading)
        ui->butSaveSmtp->setEnabled(true);
}

void FormOptions::on_butSaveSmtp_clicked()
{
    ui->butSaveSmtp->setEnabled(false);
    QMap<QString, QVariant> values{{QStringLiteral("smtpHost"), ui->editSmtpHost->text()},
                                   {QStringLiteral("smtpPort"), ui->spinSmtpPort->value()},
                                   {QStringLiteral("smtpUser"), ui->editSmtpUser->text()},
                                   {QStringLiteral("smtpType"), ui->comboSmtpType->currentIndex()},
                                   {QStringLiteral("smtpMethod"), ui->comboSmtpMethod->currentIndex()},
                                   {QStringLiteral("mailingUseReplyTo"), ui->cbMailUseReplyTo->isChecked()}};
    // Base64 of the password's UTF-8 bytes, as the mail plug-in reads it; an untouched field
    // keeps the stored password.
    if (!ui->editSmtpPass->text().isEmpty())
        values.insert(QStringLiteral("smtpPass"), ui->editSmtpPass->text().toUtf8().toBase64());
    bool ok;
    {
        WaitCursor wait;
        ok = GlobalSettings::variableSetMultiple(values);
    }
    if (ok) {
        ui->editSmtpPass->clear();
        UiServices::information(this, ui->butSaveSmtp->text(),
                                tr("Nastavenia SMTP servera boli uložené.\n\nZmeny sa prejavia do 1 min.\n"
                                   "Reštartovaním Virto služby sa zmeny aplikujú okamžite."));
    } else {
        qWarning("FormOptions: SMTP settings not stored in database!");
        UiServices::critical(this, ui->butSaveSmtp->text(), tr("Nastavenia SMTP servera sa nepodarilo uložiť do databázy!"));
        ui->butSaveSmtp->setEnabled(true);
    }
}

void FormOptions::on_butSendTestEmail_clicked()
{
    DialogSendTestEmail dialog(TarvoGlobals::emailSender);
    dialog.exec();
}

void FormOptions::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const int row = ui->list->currentRow();
        ui->retranslateUi(this);
        ui->list->setCurrentRow(row);
        refreshData(PageGlobal);
    }
    QWidget::changeEvent(event);
}
