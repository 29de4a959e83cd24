#include "forminfo.h"
#include "ui_forminfo.h"

#include "adminauth.h"
#include "componentversions.h"
#include "currentadmin.h"
#include "dialogadmin.h"
#include "dialogpass.h"
#include "globaldefaults.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "texthelpers.h"
#include "uiservices.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

namespace {

QString folderLink(const QString &path, const QString &text)
{
    return QStringLiteral("<html><head/><body><p><a href=\"file:///%1\"><span style=\"text-decoration: underline\">%2"
                          "</span></a></p></body></html>")
        .arg(path, text.toHtmlEscaped());
}

} // namespace

FormInfo::FormInfo(QWidget *parent, bool chatWindowVisible, QSettings *settings)
    : QWidget(parent), ui(new Ui::FormInfo), m_settings(settings)
{
    ui->setupUi(this);
    if (!m_settings) {
        m_ownSettings = new QSettings();
        m_settings = m_ownSettings;
    }
    ui->stackedWidget->setCurrentIndex(0);
    connect(ui->list, &QListWidget::currentRowChanged, ui->stackedWidget, &QStackedWidget::setCurrentIndex);
    connect(ui->list, &QListWidget::currentRowChanged, this, qOverload<int>(&FormInfo::refreshData));
    ui->list->setCurrentRow(0);
    ui->cbAutologin->setChecked(!AdminAuth::readAutoLogin(*m_settings).token.isEmpty());
    restrictGUI();
    QTimer::singleShot(1000, this, qOverload<>(&FormInfo::refreshData));
    ui->butChat->setEnabled(!chatWindowVisible);
    const QString licences = QCoreApplication::applicationDirPath() + QStringLiteral("/Licenses");
    ui->labLic3rd->setText(folderLink(licences, tr("Zobraziť licencie tretích strán..")));
    ui->labLic3rd->setToolTip(tr("Kliknutím zobrazíte priečinok '%1' v ktorom sú licencie tretích strán (viď. Licenčné "
                                 "podmienky - III. kapitola, odsek 2.)").arg(licences));
}

FormInfo::~FormInfo()
{
    delete ui;
    delete m_ownSettings;
}

void FormInfo::refreshData(int pageNo)
{
    if (pageNo != 0)
        return;
    ui->labAdminLogin->setText(curAdmin.login);
    ui->labAdminName->setText(curAdmin.name);
    ui->labAdminEmail->setText(curAdmin.mail);
    ui->labVersion->setText(QStringLiteral("<a href=\"https://www.zelvano.sk/verzie\">%1</a>")
                                .arg(tr("Verzia: %1").arg(TarvoGlobals::programVersionText).toHtmlEscaped()));
    int count = 0;
    ui->labVersion2->setText(installedVersionsText(true, &count));
    ui->groupBoxVersions->setVisible(count > 0);
    ui->labVersionDB->setText(GlobalSettings::variableGet(QStringLiteral("ver_db")).toString());
    const QString dir = Tarvo::dataDirectory();
    ui->labDataDir->setText(folderLink(dir, QDir::toNativeSeparators(dir)));
    ui->labDataDir->setToolTip(tr("Kliknutím zobrazíte priečinok '%1' v ktorom sú dáda aplikácie").arg(QDir::toNativeSeparators(dir)));
    // The installation credential only for the built-in account and the main administrator (by id).
    if (curAdmin.aid < 2) {
        QByteArray cred = QStringLiteral("%1:%2")
                              .arg(GlobalSettings::variableGet(QStringLiteral("LCNST")).toString(),
                                   GlobalSettings::variableGet(QStringLiteral("LCNSI")).toString())
                              .toLocal8Bit()
                              .toBase64();
        cred.replace("=", "");
        ui->lineApiToken->setText(QString::fromLatin1(cred));
        ui->lineApiToken->setCursorPosition(0);
        ui->widget_ravlo->show();
    } else {
        ui->lineApiToken->clear();
        ui->widget_ravlo->hide();
    }
}

void FormInfo::restrictGUI()
{
    ui->butEditAdmin->setEnabled(curAdmin.aid != 0);
    ui->butChangePass->setEnabled(true);
    ui->butUpdateCheck->setEnabled(true);
}

// The token is the installation's credential for the web API: hidden until asked for, so that
// it is not shown to whoever looks at the screen.
void FormInfo::on_butViewToken_clicked(bool checked)
{
    ui->lineApiToken->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void FormInfo::on_cbAutologin_clicked(bool checked)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << QStringLiteral("FormInfo::on_cbAutologin_clicked(%1)").arg(checked ? "true" : "false");
    if (checked)
        AdminAuth::enableAutoLogin(*m_settings, curAdmin);
    else
        AdminAuth::disableAutoLogin(*m_settings);
}

void FormInfo::on_butEditAdmin_clicked()
{
    if (curAdmin.aid == 0)
        return;
    auto *dlg = new DialogAdmin(this);
    dlg->setProperty("editState", QStringLiteral("edit"));
    dlg->setWindowTitle(tr("Upraviť informácie"));
    dlg->initGUI(curAdmin.aid, false);
    if (dlg->exec() == QDialog::Accepted) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        reloadAdminAccount();
        QApplication::restoreOverrideCursor();
    }
    delete dlg;
}

void FormInfo::on_butChangePass_clicked()
{
    DialogPass dlg(this);
    if (dlg.exec() == QDialog::Accepted)
        reloadAdminAccount();
}

void FormInfo::reloadAdminAccount()
{
    AdminRecord a;
    if (AdminAuth::loadAdmin(curAdmin.aid, &a)) {
        curAdmin = a;
        curAdmin.peopleUids.clear();
        curAdminId = a.aid;
        loadAdminPeopleIds();
    }
    // A password change revoked the automatic logins: a ticked box gets a new one.
    on_cbAutologin_clicked(ui->cbAutologin->isChecked());
}

void FormInfo::on_butUpdateCheck_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui->butUpdateCheck->setEnabled(false);
    emit checkUpdate();
}

void FormInfo::updatesChecked(int status)
{
    if (Tarvo::debugLevel())
        qDebug() << "FormInfo::updatesChecked()";
    const QString title = tr("Tarvo - kontrola aktualizácií");
    QApplication::restoreOverrideCursor();
    ui->butUpdateCheck->setEnabled(true);
    if (status == 0)
        UiServices::information(this, title, tr("Vaša verzia Tarvo je aktuálna"));
    else if (status < 0)
        UiServices::warning(this, title, tr("Aktualizácie sa nepodarilo skontrolovať!"));
}

void FormInfo::on_butSupport_clicked()
{
    ui->butSupport->setEnabled(false);
    const QString path = QStringLiteral("%1/%2").arg(QCoreApplication::applicationDirPath(),
                                                     TarvoGlobals::remoteSupportProgram);
    // The desktop's handler answers success for a missing file too: the client is looked for first.
    const QFileInfo client(path);
    if (!client.isFile() || !client.isExecutable() || !UiServices::instance()->openUrl(QUrl::fromLocalFile(path))) {
        qWarning() << "TeamViewer NOT start!";
        UiServices::critical(this, tr("Spustenie vzdialenej podpory"), tr("Klienta vzdialenej podpory sa nepodarilo spustiť!"));
    }
}

void FormInfo::on_butChat_clicked()
{
    UiServices::instance()->openUrl(supportTicketUrl());
}

void FormInfo::onChatWindowVisibleChanged(bool visibled)
{
    ui->butChat->setEnabled(!visibled);
}

void FormInfo::on_butLogout_clicked() {}
