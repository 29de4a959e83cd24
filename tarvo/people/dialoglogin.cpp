/*
 * Logs an administrator in by one of two routes: a typed password, or a token stored on this
 * workstation and tried after a short delay. Both routes produce a LoginOutcome and end in
 * doLogin, which reports a failure or makes the administrator current and accepts the dialog. The
 * automatic route is prepared in the constructor by checkAutologin, fired by autoLoginTimer and
 * can be stopped with the check box. A separate path renews a forgotten password and sends it as a
 * picture.
 */
#include "dialoglogin.h"
#include "ui_dialoglogin.h"

#include "adminauth.h"
#include "dialogpass.h"
#include "globaldefaults.h"
#include "processglobals.h"
#include "uiservices.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QSettings>
#include <QtDebug>

namespace {
// Only marked for translation here; tr(title) looks it up at each use, in the language active
// then.
const char *title = QT_TRANSLATE_NOOP("DialogLogin", "Prihlásenie do Tarvo");
}

DialogLogin::DialogLogin(QWidget *parent, QSettings *settings)
    : QDialog(parent), ui(new Ui::DialogLogin), m_settings(settings)
{
    ui->setupUi(this);
    // m_ownSettings is set only for a store created here, so the destructor deletes that one and
    // leaves a caller's store alone. Otherwise it stays null, and deleting null does nothing.
    if (!m_settings) {
        m_ownSettings = new QSettings();
        m_settings = m_ownSettings;
    }
    m_roller = new QMovie(QStringLiteral(":/images/roller.gif"), QByteArray(), this);
    ui->labVersion->setText(QStringLiteral("Tarvo %1").arg(TarvoGlobals::programVersionNormalized));
    // One shot after 3000 ms: the user has three seconds to untick the box before the token is
    // tried.
    autoLoginTimer.setSingleShot(true);
    autoLoginTimer.setInterval(3000);
    connect(&autoLoginTimer, &QTimer::timeout, this, &DialogLogin::runAutologin);
    firstPasswordPrompt = [this](quint32 aid) {
        DialogPass dlg(aid, true, this);
        dlg.setWindowTitle(tr("Nastavte heslo hlavného administrátora"));
        return dlg.exec() == QDialog::Accepted;
    };
    // Attachments of renewal mails that went out are not kept.
    AdminAuth::purgeSentRenewalMails();
    // Comes last because it uses the settings, the animation and the timer prepared above.
    checkAutologin();
}

DialogLogin::~DialogLogin()
{
    delete ui;
    delete m_ownSettings;
}

void DialogLogin::stopRoller()
{
    m_roller->stop();
    ui->labRoller->clear();
}

// Three cases: without a stored login nothing changes; with a login alone the field is filled in;
// with a login and a token the countdown starts.
void DialogLogin::checkAutologin()
{
    if (Tarvo::debugLevel() >= 2) {
        qDebug() << "DialogLogin::checkAutologin()";
        qDebug() << "DialogLogin::checkAutologin() orgName:" << m_settings->organizationName() << " appName"
                 << m_settings->applicationName();
    }
    const AdminAuth::AutoLoginEntries e = AdminAuth::readAutoLogin(*m_settings);
    if (Tarvo::debugLevel() >= 2)
        qDebug() << "login:" << e.login;
    if (e.login.isEmpty())
        return;
    ui->cbAutologin->setChecked(true);
    ui->editLogin->setText(e.login);
    if (e.token.isEmpty())
        return; // old entries: the login is offered, the password must be typed
    ui->labRoller->setMovie(m_roller);
    m_roller->start();
    // Off during the countdown; typing in either field or unticking the box switches it on again.
    ui->pushButton->setEnabled(false);
    m_pendingLogin = e.login;
    m_pendingToken = e.token;
    autoLoginTimer.start();
}

void DialogLogin::runAutologin()
{
    if (Tarvo::debugLevel() >= 2)
        qDebug() << "DialogLogin::runAutologin()";
    stopRoller();
    // The countdown runs on while the user types. If a typed password was accepted within the
    // three seconds, result() stops a second login here.
    if (!ui->cbAutologin->isChecked() || result() == QDialog::Accepted || m_pendingToken.isEmpty())
        return;
    const AdminAuth::LoginOutcome out = AdminAuth::checkAutoLoginToken(m_pendingLogin, m_pendingToken);
    // Only a wrong token removes the stored entries. After a database error they stay, so the next
    // start can try again.
    if (out.result == AdminAuth::LoginResult::Wrong) {
        // A revoked token is of no further use on this workstation.
        AdminAuth::disableAutoLogin(*m_settings);
        m_pendingToken.clear();
    }
    // Passes false because the entries are already stored on this workstation.
    doLogin(out, false);
}

void DialogLogin::on_pushButton_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const AdminAuth::LoginOutcome out = AdminAuth::checkPassword(ui->editLogin->text(), ui->editPass->text());
    // Restored before doLogin, which may open message boxes or the password dialog.
    QApplication::restoreOverrideCursor();
    doLogin(out, ui->cbAutologin->isChecked());
}

bool DialogLogin::doLogin(const AdminAuth::LoginOutcome &out, bool remember)
{
    if (Tarvo::debugLevel() >= 2)
        qDebug() << "DialogLogin::doLogin()";
    switch (out.result) {
    case AdminAuth::LoginResult::DbError:
        UiServices::critical(this, tr(title), tr("Prihlasovacie údaje sa nepodarilo overiť!"));
        return false;
    case AdminAuth::LoginResult::Wrong:
        UiServices::warning(this, tr(title), tr("Nesprávne prihlasovacie údaje!"));
        return false;
    case AdminAuth::LoginResult::Blocked:
        // The record takes the blocked account until the next attempt; the dialog stays open.
        AdminAuth::makeCurrent(out.admin);
        UiServices::warning(this, tr(title), tr("Administrátor '%1' má blokovaný prístup!").arg(out.admin.login));
        return false;
    case AdminAuth::LoginResult::Ok:
        break;
    }
    AdminRecord admin = out.admin;
    if (out.mustSetPassword) {
        // The main administrator may not go on without a password of its own.
        if (!(firstPasswordPrompt && firstPasswordPrompt(admin.aid))) {
            UiServices::warning(this, tr(title),
                                tr("Hlavný administrátor musí mať nastavené heslo - bez neho sa nie je možné prihlásiť."));
            return false;
        }
        // The password was changed in the database after `admin` was filled. The stored one is
        // read back so that makeCurrent and enableAutoLogin work with the new value; if the reload
        // fails, the earlier one stays.
        AdminRecord reloaded;
        if (AdminAuth::loadAdmin(admin.aid, &reloaded))
            admin.pass = reloaded.pass;
    }
    // Comes before accept(), so the code waiting on the dialog finds the administrator already
    // set.
    AdminAuth::makeCurrent(admin);
    if (remember)
        AdminAuth::enableAutoLogin(*m_settings, admin);
    accept();
    return true;
}

void DialogLogin::on_cbAutologin_clicked(bool checked)
{
    if (checked)
        return;
    // Two tests, because typing enables the button while the timer still runs, and after the timer
    // has fired the button may still be off. Either state means an automatic login was under way,
    // and its stored entries are removed.
    if (!ui->pushButton->isEnabled() || autoLoginTimer.isActive()) {
        ui->editPass->clear();
        autoLoginTimer.stop();
        AdminAuth::disableAutoLogin(*m_settings);
        m_pendingToken.clear();
    }
    ui->pushButton->setEnabled(true);
    stopRoller();
}

void DialogLogin::on_editLogin_textEdited(const QString &)
{
    ui->pushButton->setEnabled(true);
}

void DialogLogin::on_editPass_textEdited(const QString &)
{
    ui->pushButton->setEnabled(true);
}

void DialogLogin::on_butResePassword_clicked()
{
    const QString login = UiServices::instance()->getText(this, tr("Obnova hesla"), tr("Prihlasovacie meno (login):"),
                                                          ui->editLogin->text());
    if (login.trimmed().isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The result is not used, so the answer below cannot depend on it.
    renewPassword(login);
    QApplication::restoreOverrideCursor();
    // One answer whether or not the login exists.
    UiServices::information(this, tr("Obnova hesla"),
                            tr("Ak prihlasovacie meno existuje a má zadanú e-mailovú adresu, nové heslo bolo "
                               "vygenerované a odoslané na túto adresu."));
}

bool DialogLogin::renewPassword(const QString &login)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << QStringLiteral("DialogLogin::renewPassword(%1)").arg(login);
    // The callback turns the new password into PNG bytes by drawing it on a label that is never
    // shown.
    return AdminAuth::renewPassword(login, [this](const QString &password) {
        auto *label = new QLabel(this);
        QFont f = font();
        // Sized in pixels to suit the fixed picture of 100 by 32.
        f.setPixelSize(12);
        label->setFont(f);
        label->setAlignment(Qt::AlignCenter);
        label->setText(password);
        label->resize(100, 32);
        label->ensurePolished();
        const QPixmap pix = label->grab(QRect(0, 0, 100, 32));
        label->deleteLater();
        // Declared before the buffer, which writes straight into it and so must not outlive it.
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        pix.save(&buf, "PNG");
        return bytes;
    });
}
