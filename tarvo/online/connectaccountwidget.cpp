/*
 * Fills one set of connection fields either from the saved settings and typing or from the account
 * service's answer, and saves from those fields in both cases. A login goes out through Ostrel and
 * comes back in accDbResult(), which either schedules the save or waits and sends the login again.
 * Saving writes the settings and emits done(). The static functions use no widget state, so they
 * can be called without this screen.
 */
#include "connectaccountwidget.h"
#include "ui_connectaccountwidget.h"

#include "dbhelper.h"
#include "ostrel.h"
#include "pelkoapi.h"
#include "processglobals.h"
#include "texthelpers.h"
#include "uiservices.h"

#include <QApplication>
#include <QProgressDialog>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTimer>
#include <QDateTime>

// Keeps the settings pointer without owning it, so the settings object must outlive the widget.
// Keys missing from the settings are shown with the DBHelper defaults, and a save writes those out
// as well.
ConnectAccountWidget::ConnectAccountWidget(QSettings *settings, QWidget *parent)
    : QWidget(parent), ui(new Ui::ConnectAccountWidget), m_settings(settings)
{
    // setupUi() also connects the on_<object>_<signal> slots by name. Renaming a form object or
    // such a slot breaks the connection without a compile error.
    ui->setupUi(this);
    m_ostrel = newOstrel(settings, this);
    connect(m_ostrel, &Ostrel::accDbResult, this, &ConnectAccountWidget::accDbResult);
    ui->editHost->setText(settings->value(QStringLiteral("DB/host"), DBHelper::defaultHost()).toString());
    // The port's mask takes five digits: a port above 9999 would be shown, and saved, cut.
    ui->editPort->setText(settings->value(QStringLiteral("DB/port"), DBHelper::defaultPort()).toString());
    ui->editSchema->setText(settings->value(QStringLiteral("DB/dbName"), DBHelper::defaultDbName()).toString());
    ui->editUser->setText(settings->value(QStringLiteral("DB/user"), DBHelper::defaultUser()).toString());
    ui->editPass->setText(settings->value(QStringLiteral("DB/pass"), DBHelper::defaultPassword()).toString());
    ui->stack->setCurrentWidget(ui->page_account);
}

ConnectAccountWidget::~ConnectAccountWidget()
{
    delete ui;
}

// A new client on each call, handed to the given parent. Host, port and path fall back separately,
// so the settings may override just one of them.
Ostrel *ConnectAccountWidget::newOstrel(QSettings *settings, QObject *parent)
{
    return new Ostrel(settings->value(QStringLiteral("ostrel/host"), Ostrel::defaultHost()).toString(),
                      quint16(settings->value(QStringLiteral("ostrel/port"), 80).toUInt()),
                      settings->value(QStringLiteral("ostrel/path"), Ostrel::defaultPath()).toString(), parent);
}

// The mail loses surrounding spaces, but the password is sent exactly as typed. Base64 only puts
// its bytes into characters that fit a URL; it does not hide them.
void ConnectAccountWidget::requestAccount(Ostrel *ostrel, const QString &mail, const QString &password)
{
    ostrel->sendAccountRequest(mail.trimmed(), QString::fromLatin1(toUrlSafeBase64(password.toLocal8Bit())), QString());
}

// 401 is the one code blamed on the entered data; any other number gets the general message to try
// later.
QString ConnectAccountWidget::loginErrorText(int errNo)
{
    return errNo == 401 ? tr("Chyba autorizácie - skontrolujte zadané údaje!")
                        : tr("Pri prihlasovaní sa vyskytol problém!\nSkúste to neskôr, alebo kontaktujte technickú podporu.");
}

// "abc" is refused and "abcd" accepted.
bool ConnectAccountWidget::canLogin(const QString &mail, const QString &password)
{
    return isValidEmail(mail) && password.size() > 3;
}

// Keys missing from the answer become empty strings, and a missing "created" counts as not ready.
// Calling this has a side effect: it also updates the stored login.
AccountConnection ConnectAccountWidget::takeAccountConnection(const QVariantMap &data)
{
    AccountConnection c;
    c.host = data.value(QStringLiteral("host")).toString();
    c.port = data.value(QStringLiteral("port")).toString();
    c.name = data.value(QStringLiteral("name")).toString();
    c.user = data.value(QStringLiteral("user")).toString();
    QByteArray pass = fromUrlSafeBase64(data.value(QStringLiteral("pass")).toString().toLatin1());
    // The decoded bytes may carry zero bytes after the password; everything from the first one is
    // cut, so "abc\0\0" gives "abc". Otherwise the zeros would become part of the password string.
    const int zero = int(pass.indexOf('\0'));
    if (zero >= 0)
        pass.truncate(zero);
    c.password = QString::fromLatin1(pass);
    c.created = data.value(QStringLiteral("created")).toBool();
    // The account's administrator login for the login dialog; its password is not kept.
    QSettings store;
    store.setValue(QStringLiteral("al"), toUrlSafeBase64(data.value(QStringLiteral("login")).toString().toUtf8()));
    store.remove(QStringLiteral("ap"));
    return c;
}

// Tries the full connection first and, if that fails, the same server and login without a
// database. The second success leaves the schema as the cause. The call blocks until the driver
// answers.
DBTestConnectStates ConnectAccountWidget::testConnectDB(const QString &host, quint16 port, const QString &user,
                                                        const QString &pass, const QString &schema, QString *error,
                                                        const QString &connectionName)
{
    if (Tarvo::debugLevel())
        qDebug() << "ConnectAccountWidget::testConnectDB(" << host << port << user << schema << ")";
    const bool keep = !connectionName.isEmpty();
    // A name of its own keeps the test away from the program's default connection.
    const QString name = keep ? connectionName
                              : QStringLiteral("ConnectAccountWidget::testConnectDB_%1").arg(QDateTime::currentSecsSinceEpoch());
    DBTestConnectStates state = DBTestFailed;
    // Reusing a registered name would make Qt warn about a duplicate connection.
    if (keep && QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    {
        // The handle lives in its own block because it must be gone before removeDatabase() below;
        // otherwise Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        db.setHostName(host);
        db.setPort(port);
        db.setUserName(user);
        db.setPassword(pass);
        db.setDatabaseName(schema);
        if (db.open()) {
            state = DBTestOk;
        } else {
            qWarning() << "ConnectAccountWidget: test connection failed:" << db.lastError().text();
            // Holds the error of the first attempt, so a caller that gets DBTestNoSchema also
            // finds the reason here.
            if (error)
                *error = db.lastError().text();
            db.setDatabaseName(QString());
            if (db.open())
                state = DBTestNoSchema;
        }
        db.close();
    }
    if (!keep)
        QSqlDatabase::removeDatabase(name);
    return state;
}

// Tests what the fields show now, saved or not. Host, port and schema are trimmed, while spaces in
// the user and password count. A port that is empty or not a number becomes 0.
DBTestConnectStates ConnectAccountWidget::testConnection()
{
    return testConnectDB(ui->editHost->text().trimmed(), quint16(ui->editPort->text().trimmed().toUInt()),
                         ui->editUser->text(), ui->editPass->text(), ui->editSchema->text().trimmed());
}

void ConnectAccountWidget::on_butTestConnect_clicked()
{
    if (Tarvo::debugLevel())
        qDebug("ConnectAccountWidget::on_butTestConnect_clicked()");
    // Both buttons go off before the events are processed below, so a waiting click can start
    // neither a second test nor a save.
    ui->butTestConnect->setEnabled(false);
    ui->butSave->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the disabled buttons and the cursor be drawn, since the test then blocks the event
    // loop.
    QCoreApplication::processEvents();
    const DBTestConnectStates state = testConnection();
    switch (state) {
    case DBTestOk:
        ui->label_schemaTest->setText(tr("Pripojenie k databáze je OK"));
        break;
    case DBTestNoSchema:
        ui->label_schemaTest->setText(tr("Pripojenie je OK, ale databázová schéma neexistuje!"));
        break;
    default:
        ui->label_schemaTest->setText(tr("Pripojenie k databáze zlyhalo!"));
        break;
    }
    ui->butTestConnect->setEnabled(true);
    ui->butSave->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

// Saves the fields without requiring a test. The timer in accDbResult() calls it as well, after
// putting the account's values into the same fields.
void ConnectAccountWidget::on_butSave_clicked()
{
    if (Tarvo::debugLevel())
        qDebug("ConnectAccountWidget::on_butSave_clicked()");
    // Stays disabled: the main window replaces this screen.
    setEnabled(false);
    DBHelper::saveDbConnectionSettings(*m_settings, ui->editHost->text().trimmed(),
                                       quint16(ui->editPort->text().trimmed().toUInt()), ui->editSchema->text().trimmed(),
                                       ui->editUser->text(), ui->editPass->text());
    // The values have to be written out before done() is emitted, so that whoever reacts to it can
    // read them.
    m_settings->sync();
    emit done();
}

void ConnectAccountWidget::on_butGoToAccount_clicked()
{
    ui->stack->setCurrentWidget(ui->page_account);
}

void ConnectAccountWidget::on_butManualSettings_clicked()
{
    ui->stack->setCurrentWidget(ui->page_connect);
}

void ConnectAccountWidget::on_editAccountEmail_textChanged(const QString &arg1)
{
    Q_UNUSED(arg1)
    updateLoginButton();
}

void ConnectAccountWidget::on_editAccountPassword_textChanged(const QString &arg1)
{
    Q_UNUSED(arg1)
    updateLoginButton();
}

void ConnectAccountWidget::updateLoginButton()
{
    ui->butLogin->setEnabled(canLogin(ui->editAccountEmail->text(), ui->editAccountPassword->text()));
}

// Runs for a click and again for each repeat while the database is being prepared; each run reads
// the mail and password from the fields.
void ConnectAccountWidget::on_butLogin_clicked()
{
    ui->butLogin->setEnabled(false);
    // Qt stacks override cursors. The flag keeps it to one push per pending request, matched by
    // the one restore in accDbResult().
    if (!m_waitCursor) {
        m_waitCursor = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    requestAccount(m_ostrel, ui->editAccountEmail->text(), ui->editAccountPassword->text());
}

void ConnectAccountWidget::enableLoginButton()
{
    if (Tarvo::debugLevel())
        qDebug("ConnectAccountWidget::enableLoginButton()");
    ui->butLogin->setEnabled(true);
}

void ConnectAccountWidget::on_butShowPass_toggled(bool checked)
{
    ui->editAccountPassword->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

// Ends in one of three ways: an error message with the login enabled again, a save when the
// database is ready, or a wait that repeats the login.
void ConnectAccountWidget::accDbResult(int errNo, const QString &msg, const QVariantMap &data)
{
    // The reply's connection data are never logged.
    if (Tarvo::debugLevel())
        qDebug() << "ConnectAccountWidget::accDbResult(" << errNo << msg << ")";
    if (m_waitCursor) {
        m_waitCursor = false;
        QApplication::restoreOverrideCursor();
    }
    if (errNo != 0) {
        UiServices::critical(this, tr("Prihlásenie účtom"), loginErrorText(errNo));
        ui->butLogin->setEnabled(true);
        return;
    }
    const AccountConnection c = takeAccountConnection(data);
    ui->editHost->setText(c.host);
    ui->editPort->setText(c.port);
    ui->editSchema->setText(c.name);
    ui->editUser->setText(c.user);
    ui->editPass->setText(c.password);
    if (c.created) {
        // The delay lets this handler return to m_ostrel, which emitted the signal, before done()
        // leads to the screen being replaced. The timer is bound to this widget and does not fire
        // once it is destroyed.
        QTimer::singleShot(100, this, &ConnectAccountWidget::on_butSave_clicked);
        return;
    }
    // The hosted database is still being prepared: the request is repeated every 15 s until it
    // is ready, an error arrives or the administrator cancels.
    auto *wait = new QProgressDialog(tr("Váš účet sa pripravuje, čakajte prosím.."), tr("Zrušiť"), 0, 0, this);
    wait->setObjectName(QStringLiteral("accountWait"));
    wait->setWindowModality(Qt::WindowModal);
    wait->setAutoClose(false);
    wait->setAutoReset(false);
    // Shown almost at once; Qt would otherwise hold the dialog back for 4 seconds.
    wait->setMinimumDuration(10);
    wait->resize(320, 120);
    wait->setValue(0);
    auto *retry = new QTimer(this);
    retry->setObjectName(QStringLiteral("accountRetry"));
    // One shot is enough: an answer that is still not ready comes through accDbResult() again and
    // builds a new dialog and timer.
    retry->setSingleShot(true);
    connect(wait, &QProgressDialog::canceled, this, [wait, retry]() {
        // Stopped first, so that no further login goes out after the cancel.
        retry->stop();
        retry->deleteLater();
        wait->deleteLater();
    });
    connect(wait, &QProgressDialog::canceled, this, &ConnectAccountWidget::enableLoginButton);
    connect(retry, &QTimer::timeout, this, [this, wait, retry]() {
        // Closing a QProgressDialog emits canceled(), so both cancel handlers run here too. The
        // second deleteLater() on each object does no harm, but the login button has just been
        // enabled. That is why on_butLogin_clicked() comes last: it disables the button again for
        // the new request.
        wait->close();
        wait->deleteLater();
        retry->deleteLater();
        on_butLogin_clicked();
    });
    retry->start(15000);
}
