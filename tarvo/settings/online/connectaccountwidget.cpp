/*
 * Fills a database connection form from stored settings or from an online account login, tests it
 * and saves it. A login goes out through Ostrel and its answer returns to accDbResult(), which
 * writes the received connection into the same edit fields that manual entry uses. Testing and
 * saving read those fields, so both ways share one path from there on. While the hosted database
 * is not ready, a timer sends the login again, and the cycle ends with a save, an error or a
 * cancel.
 */
#include "connectaccountwidget.h"
#include "ui_connectaccountwidget.h"

#include "dbhelper.h"
#include "ostrel.h"
#include "pelkoapi.h"
#include "processglobals.h"
#include "texthelpers.h"
#include "uiservices.h"

#include <QProgressDialog>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTimer>
#include <QUuid>

// The settings object is kept as a plain pointer and must outlive the widget. Ostrel is a child of
// the widget and is deleted with it, so the destructor frees just the form.
ConnectAccountWidget::ConnectAccountWidget(QSettings *settings, QWidget *parent)
    : QWidget(parent), ui(new Ui::ConnectAccountWidget), m_settings(settings)
{
    // setupUi() also connects the on_<widget>_<signal> slots by name. Renaming a widget or such a
    // slot breaks its connection without a compile error.
    ui->setupUi(this);
    m_ostrel = new Ostrel(settings->value(QStringLiteral("ostrel/host"), Ostrel::defaultHost()).toString(),
                          quint16(settings->value(QStringLiteral("ostrel/port"), 80).toUInt()),
                          settings->value(QStringLiteral("ostrel/path"), Ostrel::defaultPath()).toString(), this);
    connect(m_ostrel, &Ostrel::accDbResult, this, &ConnectAccountWidget::accDbResult);
    ui->editHost->setText(settings->value(QStringLiteral("DB/host"), DBHelper::defaultHost()).toString());
    ui->editPort->setText(settings->value(QStringLiteral("DB/port"), DBHelper::defaultPort()).toString());
    ui->editSchema->setText(settings->value(QStringLiteral("DB/dbName"), DBHelper::defaultDbName()).toString());
    ui->editUser->setText(settings->value(QStringLiteral("DB/user"), DBHelper::defaultUser()).toString());
    ui->editPass->setText(settings->value(QStringLiteral("DB/pass")).toString());
    ui->stack->setCurrentWidget(ui->page_account);
}

ConnectAccountWidget::~ConnectAccountWidget()
{
    delete ui;
}

// Tries the values now in the form, saved or not, on a temporary connection, and blocks until the
// attempts are over.
DBTestConnectStates ConnectAccountWidget::testConnection()
{
    // A unique name keeps the test apart from the program's other connections, since addDatabase()
    // replaces an existing connection of the same name.
    const QString name = QStringLiteral("ConnectAccountWidget.%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    DBTestConnectStates state = DBTestFailed;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        db.setHostName(ui->editHost->text().trimmed());
        db.setPort(ui->editPort->text().trimmed().toInt());
        db.setUserName(ui->editUser->text());
        db.setPassword(ui->editPass->text());
        db.setDatabaseName(ui->editSchema->text().trimmed());
        if (db.open()) {
            state = DBTestOk;
        } else {
            qWarning() << "ConnectAccountWidget: test connection failed:" << db.lastError().text();
            // Second attempt without a schema: if it opens, the server and the login are good and
            // it was the schema that failed.
            db.setDatabaseName(QString());
            if (db.open())
                state = DBTestNoSchema;
        }
        db.close();
    }
    // Must stay outside the block above: Qt requires that no QSqlDatabase object for the
    // connection is alive when it is removed.
    QSqlDatabase::removeDatabase(name);
    return state;
}

void ConnectAccountWidget::on_butTestConnect_clicked()
{
    switch (testConnection()) {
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
}

// Saves without testing first. A port that is not a number is stored as 0. The settings are synced
// before done() is emitted, so a listener that reads the ini file finds the new values.
void ConnectAccountWidget::on_butSave_clicked()
{
    DBHelper::saveDbConnectionSettings(*m_settings, ui->editHost->text().trimmed(),
                                       quint16(ui->editPort->text().trimmed().toUInt()), ui->editSchema->text().trimmed(),
                                       ui->editUser->text(), ui->editPass->text());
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

// Called on each change of either field, so the button follows the input: with a valid e-mail,
// "abc" leaves it disabled and "abcd" enables it.
void ConnectAccountWidget::updateLoginButton()
{
    ui->butLogin->setEnabled(isValidEmail(ui->editAccountEmail->text()) && ui->editAccountPassword->text().size() > 3);
}

// Also called by the retry timer, so it reads the account fields again at each attempt. The button
// is disabled to prevent a second request while one is running; accDbResult() enables it again on
// an error or a cancel.
void ConnectAccountWidget::on_butLogin_clicked()
{
    ui->butLogin->setEnabled(false);
    ui->label_accountResult->setText(tr("Prihlasujem.."));
    // The password is encoded from its bytes in the local 8-bit encoding, into an alphabet that
    // needs no escaping in a URL.
    const QString pass = QString::fromLatin1(toUrlSafeBase64(ui->editAccountPassword->text().toLocal8Bit()));
    m_ostrel->sendAccountRequest(ui->editAccountEmail->text().trimmed(), pass, QString());
}

void ConnectAccountWidget::accDbResult(int errNo, const QString &msg, const QVariantMap &data)
{
    Q_UNUSED(msg)
    ui->label_accountResult->clear();
    if (errNo != 0) {
        UiServices::critical(this, tr("Prihlásenie účtom"),
                             errNo == 401 ? tr("Chyba autorizácie - skontrolujte zadané údaje!")
                                          : tr("Pri prihlasovaní sa vyskytol problém!\nSkúste to neskôr, alebo kontaktujte technickú podporu."));
        // The fields keep their text, so the user can correct it and try again.
        ui->butLogin->setEnabled(true);
        return;
    }
    ui->editHost->setText(data.value(QStringLiteral("host")).toString());
    ui->editPort->setText(data.value(QStringLiteral("port")).toString());
    ui->editSchema->setText(data.value(QStringLiteral("name")).toString());
    ui->editUser->setText(data.value(QStringLiteral("user")).toString());
    QByteArray pass = fromUrlSafeBase64(data.value(QStringLiteral("pass")).toString().toLatin1());
    // The decoded password may carry zero bytes after its end. It is cut at the first one, so the
    // bytes "abc\0\0" give "abc"; otherwise the zeros would become part of the password.
    const int zero = int(pass.indexOf('\0'));
    if (zero >= 0)
        pass.truncate(zero);
    ui->editPass->setText(QString::fromLatin1(pass));
    // The account's administrator login for the login dialog; its password is not kept.
    QSettings store;
    store.setValue(QStringLiteral("al"), toUrlSafeBase64(data.value(QStringLiteral("login")).toString().toUtf8()));
    store.remove(QStringLiteral("ap"));
    ui->stack->setCurrentWidget(ui->page_connect);
    // A database that is ready is saved at once from the fields just filled, and done() follows
    // from there.
    if (data.value(QStringLiteral("created")).toBool()) {
        on_butSave_clicked();
        return;
    }
    // The hosted database is still being prepared: the request is repeated every 15 s until it
    // is ready, an error arrives or the administrator cancels.
    auto *wait = new QProgressDialog(tr("Váš účet sa pripravuje, čakajte prosím.."), tr("Zrušiť"), 0, 0, this);
    wait->setObjectName(QStringLiteral("accountWait"));
    wait->setWindowModality(Qt::WindowModal);
    // The range 0 to 0 shows a busy bar without an end. Closing and resetting are switched off so
    // that the dialog stays until the timer or the user ends it.
    wait->setAutoClose(false);
    wait->setAutoReset(false);
    wait->setMinimumDuration(10);
    wait->resize(320, 120);
    wait->setValue(0);
    auto *retry = new QTimer(this);
    retry->setObjectName(QStringLiteral("accountRetry"));
    // One shot per answer: if the next answer is again "not ready", accDbResult() builds a new
    // dialog and a new timer.
    retry->setSingleShot(true);
    connect(wait, &QProgressDialog::canceled, this, [this, wait, retry]() {
        retry->stop();
        retry->deleteLater();
        wait->deleteLater();
        ui->butLogin->setEnabled(true);
    });
    connect(retry, &QTimer::timeout, this, [this, wait, retry]() {
        // Closing a QProgressDialog emits canceled(), so the handler above runs here too and
        // enables the login button. The new login must therefore come last, as it disables the
        // button again. The repeated deleteLater() calls do no harm.
        wait->close();
        wait->deleteLater();
        retry->deleteLater();
        on_butLogin_clicked();
    });
    retry->start(15000);
}
