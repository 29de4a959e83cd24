/*
 * Leads the user through stacked pages, from the language and the services of the local server to
 * a working database connection and a schema of the required version. The steps share the ini file
 * at m_iniPath: one step stores the connection there and later ones read it again, so their order
 * matters. m_db, m_password and m_socket describe the connection that the schema check and the
 * update work on. Results of checks live in the "ok" property of the mark labels, where later code
 * reads them back. The update itself runs in WizardUpdate, whose signals move the marks and the
 * final page.
 */
#include "dialogwizard.h"
#include "ui_dialogwizard.h"

#include "componentversions.h"
#include "dbbackuper.h"
#include "dbhelper.h"
#include "ostrel.h"
#include "processglobals.h"
#include "schemasetup.h"
#include "sqlscript.h"
#include "tarvodbmigrator.h"
#include "serversetup.h"
#include "uiservices.h"
#include "wizardupdate.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

DialogWizard::DialogWizard(const QString &iniPath, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogWizard), m_iniPath(iniPath)
{
    ui->setupUi(this);
    ui->stack->setCurrentIndex(PageLanguage);
    ui->butUpdIgnore->hide();
    findLocale();
    QSettings ini(m_iniPath, QSettings::IniFormat);
    // Serves only to hold the parsed settings while the fields are filled; it is never opened.
    QSqlDatabase fields = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("wizard-fields"));
    DBHelper::loadDbConnectionSettings(fields, ini);
    ui->editHost->setText(fields.hostName());
    // The field's mask takes five digits: a four-digit mask would cut a stored port above 9999
    // and the next save would store the cut one.
    ui->editPort->setText(QString::number(fields.port()));
    ui->editUser->setText(fields.userName());
    ui->editSchema->setText(fields.databaseName());
    // The stored password is never shown back; an untouched field keeps it.
    fields = QSqlDatabase();
    // Qt wants no handle to a connection left when it is removed, so `fields` is emptied first.
    QSqlDatabase::removeDatabase(QStringLiteral("wizard-fields"));
    m_setup = new ServerSetup(QCoreApplication::applicationDirPath() + QStringLiteral("/server"), Tarvo::dataDirectory(), this);
    m_update = new WizardUpdate(this);
    m_update->setDriver(this);
    connect(m_update, &WizardUpdate::stepStarted, this, [this](int step) { updateStep(step, true, false, false); });
    connect(m_update, &WizardUpdate::stepFinished, this,
            [this](int step, bool ok) { updateStep(step, false, true, ok); });
    connect(m_update, &WizardUpdate::finished, this, &DialogWizard::updateFinished);
}

namespace {
// Name of the lasting connection that openSavedConnection() creates and the destructor removes.
const char savedConnection[] = "wizard-saved";
const QString dbService = QStringLiteral("TARVODB");
const QString virtoService = QStringLiteral("Virto");

// The password of the account in a database server that the wizard initialises.
QString newPassword()
{
    // 57 letters and digits, without 0, 1, I, O and l, which are easily misread.
    static const char chars[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString p;
    // The "- 1" leaves out the terminating zero of the array: bounded(57) gives 0 to 56.
    // QRandomGenerator::system() draws from the random source of the operating system, not from a
    // seeded sequence.
    for (int i = 0; i < 24; ++i)
        p += QLatin1Char(chars[QRandomGenerator::system()->bounded(int(sizeof(chars) - 1))]);
    return p;
}

// Compares plain text and looks no name up: this computer's own network name or LAN address counts
// as another computer, and its stored connection is then left alone by changeMysqlPort(). An empty
// host counts as local.
bool isLocalHost(const QString &host)
{
    return host.isEmpty() || host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1")
           || host == QLatin1String("::1");
}
} // namespace

DialogWizard::~DialogWizard()
{
    delete ui;
    // m_db may be a handle to the saved connection, so it is released before the connection is
    // removed.
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(QLatin1String(savedConnection)))
        QSqlDatabase::removeDatabase(QLatin1String(savedConnection));
}

// Takes ownership of `setup`, which must not be null, and deletes the one used so far. Passing the
// current object again has to return early, or it would be deleted and then used.
void DialogWizard::setServerSetup(ServerSetup *setup)
{
    if (setup == m_setup)
        return;
    delete m_setup;
    m_setup = setup;
    m_setup->setParent(this);
}

// One sign is enough: the server folder or either of the two services. With just one service left,
// checkServer() therefore still tries to install the other.
bool DialogWizard::isServerInstallation() const
{
    return QFileInfo(m_setup->serverPath()).isDir() || ServerSetup::isServiceInstalled(dbService)
           || ServerSetup::isServiceInstalled(virtoService);
}

// Hands in a ready connection in place of openSavedConnection(). Copies of a QSqlDatabase refer to
// the same connection, so the caller and the wizard share it. The password and socket are kept
// beside it for the update.
void DialogWizard::setDatabase(const QSqlDatabase &db, const QString &password, const QString &socket)
{
    m_db = db;
    m_password = password;
    m_socket = socket;
}

int DialogWizard::exec(ushort startPage)
{
    m_startPage = startPage;
    // Runs before the event loop of the dialog. Starting on the server or schema page can
    // therefore install services or open message boxes before the wizard itself is visible.
    startWizard();
    return QDialog::exec();
}

void DialogWizard::findLocale()
{
    QSettings ini(m_iniPath, QSettings::IniFormat);
    // Stored in lower case and compared in upper case, so "sk" and "SK" both select index 1. The
    // system language is asked only when nothing is stored.
    QString lng = ini.value(QStringLiteral("global/language")).toString().toUpper();
    if (lng.isEmpty()) {
        const QLocale::Language system = QLocale::system().language();
        lng = system == QLocale::Slovak ? QStringLiteral("SK") : system == QLocale::German ? QStringLiteral("DE") : QString();
    }
    // The order 0 English, 1 Slovak, 2 German must agree with the mapping in
    // on_butUseLng_clicked() and with the items of the combo. An unknown language falls back to
    // English.
    ui->comboLng->setCurrentIndex(lng == QLatin1String("SK") ? 1 : lng == QLatin1String("DE") ? 2 : 0);
}

void DialogWizard::startWizard()
{
    const ushort page = m_startPage;
    switch (page) {
    case PageServer:
        // The repair of the server: done once its services run.
        checkServer();
        // checkServer() has set this property on either of its ways out, so the button follows the
        // check that has just run.
        ui->butDone->setEnabled(ui->label_server->property("ok").toBool());
        break;
    case PageSchema:
        checkSchema();
        break;
    default:
        // A page number beyond the stack falls back to page 0. Pages opened this way run no check.
        ui->stack->setCurrentIndex(page < ui->stack->count() ? page : 0);
        break;
    }
}

// The property is the part that code can read back; checkServer() and startWizard() decide by it.
// Changing the picture alone would leave those decisions on the old result.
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
    // setValue() only changes the copy in memory. The file is written here, so that status() below
    // can tell whether the write worked.
    ini.sync();
    setMark(ui->label_language, ini.status() == QSettings::NoError);
    ui->butUseLng->setEnabled(false);
    // Sent in upper case, while the ini file holds the lower-case form.
    emit languageChanged(lng);
    // The server here is checked (and installed or started); then the database to connect to
    // is looked for, found or not.
    checkServer();
    // Has to follow checkServer(), which may have stored a new local port or account; the finder
    // reads the connection from the ini file again.
    initFinder();
}

void DialogWizard::checkServer()
{
    ui->stack->setCurrentIndex(PageServer);
    m_serverErrors.clear();
    // A computer without the server is a normal case: the marks turn negative and the text asks
    // for a connection elsewhere, but no warning box opens and nothing is installed.
    if (!isServerInstallation()) {
        serviceMarks(dbService, ui->label_mysql_inst, ui->label_mysql_run);
        serviceMarks(virtoService, ui->label_apache_inst, ui->label_apache_run);
        setMark(ui->label_server, false);
        ui->labServer->setText(tr("Integrovaný server nie je na tomto počítači nainštalovaný. "
                                  "Zadajte pripojenie k databáze na inom počítači."));
        return;
    }
    // Both services are handled even when the first one fails, so one message can list the errors
    // of both.
    checkDB();
    checkWEB();
    const bool ok = ui->label_mysql_run->property("ok").toBool() && ui->label_apache_run->property("ok").toBool();
    setMark(ui->label_server, ok);
    // Both services can run and errors still be present, for instance when the gateway didn't take
    // the new Virto port. The mark is then positive, but the text and the box report the error.
    if (ok && m_serverErrors.isEmpty()) {
        ui->labServer->setText(tr("Integrovaný server je nainštalovaný a spustený."));
        return;
    }
    const QString text = tr("Integrovaný server sa nepodarilo pripraviť:") + QLatin1Char('\n')
                         + m_serverErrors.join(QLatin1Char('\n'));
    ui->labServer->setText(text);
    // After the language page initFinder() switches to another page at once, so the text in the
    // label alone could be missed.
    UiServices::warning(this, windowTitle(), text);
}

// Sets both marks from the present state of the service and returns whether it runs. A service
// that isn't installed is not asked whether it runs.
bool DialogWizard::serviceMarks(const QString &name, QLabel *installed, QLabel *running)
{
    const bool isInstalled = ServerSetup::isServiceInstalled(name);
    const bool isRunning = isInstalled && ServerSetup::isServiceRunning(name);
    setMark(installed, isInstalled);
    setMark(running, isRunning);
    return isRunning;
}

void DialogWizard::serverProgress(const QString &text)
{
    ui->labServer->setText(text);
    // Lets the new text be painted while the work blocks this thread. User input is held back, so
    // a click can't start a second action in the middle of an installation.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Shows the error at once and also collects it; checkServer() empties the list at its start and
// reports the whole of it at its end.
void DialogWizard::serverFailed(const QString &text)
{
    qWarning().noquote() << "DialogWizard -" << text;
    m_serverErrors << text;
    ui->labServer->setText(text);
}

void DialogWizard::checkDB()
{
    bool changed = false;
    if (!ServerSetup::isServiceInstalled(dbService))
        changed = installDB() != 0;
    else if (!ServerSetup::isServiceRunning(dbService))
        changed = startDB();
    // serviceMarks() stands on the left so that it runs in any case; behind `changed` it would be
    // skipped after a successful start and the marks would stay old. The port is then compared if
    // the service runs or has just been installed or started.
    if (serviceMarks(dbService, ui->label_mysql_inst, ui->label_mysql_run) || changed)
        changeMysqlPort();
}

ushort DialogWizard::installDB()
{
    serverProgress(tr("Inštalujem databázovú službu..."));
    QSettings ini(m_iniPath, QSettings::IniFormat);
    const QString user = ini.value(QStringLiteral("DB/user"), DBHelper::defaultUser()).toString();
    QString password = ini.value(QStringLiteral("DB/pass")).toString();
    // A server set up from nothing gets an account with a password of its own, never the
    // built-in one; an existing data folder keeps the account it has.
    const bool fresh = !QFileInfo(m_setup->dbDataFolder() + QStringLiteral("/mysql")).isDir();
    // Three cases. A new data folder with an empty or built-in stored password gets a generated
    // one. A new folder with a password of the user's own keeps that. An existing folder with
    // nothing stored uses the built-in one, as its account can't be changed from here.
    const bool ownPassword = fresh && (password.isEmpty() || DBHelper::isDefaultPassword(password));
    if (ownPassword)
        password = newPassword();
    else if (password.isEmpty())
        password = DBHelper::defaultPassword();
    // Must come before the installation, which sets the server up with this account.
    m_setup->setDatabaseAccount(user, password);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const quint16 port = m_setup->installDBService(dbService, 0);
    QApplication::restoreOverrideCursor();
    // Port 0 means failure, and this method passes the same meaning on to checkDB().
    if (!port) {
        serverFailed(tr("Databázovú službu sa nepodarilo nainštalovať: %1").arg(m_setup->lastError()));
        return 0;
    }
    ServerSetup::resetFirewallRuleForPort(QStringLiteral("Open port %1 for %2").arg(port).arg(dbService), port);
    // A generated password exists nowhere else in readable form, so it is stored right after the
    // installation. In the other cases changeMysqlPort(), called next by checkDB(), brings the
    // port up to date.
    if (ownPassword) {
        const QString host = ini.value(QStringLiteral("DB/host")).toString();
        saveConnection(isLocalHost(host) ? QStringLiteral("127.0.0.1") : host, port,
                       ini.value(QStringLiteral("DB/dbName"), DBHelper::defaultDbName()).toString(), user, password);
    }
    serverProgress(tr("Databázová služba bola nainštalovaná na porte %1.").arg(port));
    return port;
}

// Common part of startDB() and startVirto(). A failure goes through serverFailed() and so reaches
// the summary of checkServer().
bool DialogWizard::startServerService(const QString &name, const QString &progress, const QString &failure)
{
    serverProgress(progress);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = ServerSetup::startService(name);
    QApplication::restoreOverrideCursor();
    if (!ok)
        serverFailed(failure);
    return ok;
}

bool DialogWizard::startDB()
{
    return startServerService(dbService, tr("Spúšťam databázovú službu..."), tr("Databázovú službu sa nepodarilo spustiť."));
}

void DialogWizard::changeMysqlPort()
{
    OptionFileEditor options;
    if (!options.load(m_setup->dbOptionFile()))
        return;
    // A missing or non-numeric entry becomes 0, which the test below treats as unknown and leaves
    // the settings alone.
    const quint16 port = quint16(options.value(QStringLiteral("mysqld"), QStringLiteral("port")).toUInt());
    QSettings ini(m_iniPath, QSettings::IniFormat);
    const QString host = ini.value(QStringLiteral("DB/host")).toString();
    // A connection to another computer is left alone.
    if (!port || !isLocalHost(host)
        || (host == QLatin1String("127.0.0.1") && ini.value(QStringLiteral("DB/port")).toUInt() == port))
        return;
    // saveConnection() writes the whole connection, so the values that don't change are read and
    // passed on, with the defaults for those not stored. "localhost" is replaced even when the
    // port fits; MySQL clients on Unix take that name as the local socket, not as a TCP address.
    saveConnection(QStringLiteral("127.0.0.1"), port,
                   ini.value(QStringLiteral("DB/dbName"), DBHelper::defaultDbName()).toString(),
                   ini.value(QStringLiteral("DB/user"), DBHelper::defaultUser()).toString(),
                   ini.value(QStringLiteral("DB/pass"), DBHelper::defaultPassword()).toString());
}

void DialogWizard::checkWEB()
{
    // Only an installation is remembered. The result of a start needs no variable, because
    // serviceMarks() asks the service itself afterwards.
    bool installed = false;
    if (!ServerSetup::isServiceInstalled(virtoService))
        installed = installVirto() != 0;
    else if (!ServerSetup::isServiceRunning(virtoService))
        startVirto();
    // A new service got its gateway with it; an older one is checked against virto.ini.
    if (serviceMarks(virtoService, ui->label_apache_inst, ui->label_apache_run) && !installed)
        changeVirtoPort(true);
}

ushort DialogWizard::installVirto()
{
    serverProgress(tr("Inštalujem Virto službu..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const quint16 port = m_setup->installVirtoService(virtoService);
    QApplication::restoreOverrideCursor();
    // As in installDB(), port 0 is the failure value and the reason is in lastError().
    if (!port) {
        serverFailed(tr("Virto službu sa nepodarilo nainštalovať: %1").arg(m_setup->lastError()));
        return 0;
    }
    ServerSetup::resetFirewallRuleForPort(QStringLiteral("Allow Inbound for %1").arg(virtoService), port);
    serverProgress(tr("Virto služba bola nainštalovaná na porte %1.").arg(port));
    return port;
}

bool DialogWizard::startVirto()
{
    return startServerService(virtoService, tr("Spúšťam Virto službu..."), tr("Virto službu sa nepodarilo spustiť."));
}

void DialogWizard::changeVirtoPort(bool setNginxPort)
{
    QSettings virto(m_setup->dataDir() + QStringLiteral("/virto.ini"), QSettings::IniFormat);
    // HTTP/port wins; Virto/proxyPort is read as the fallback, and with neither present the port
    // is 0 and nothing is changed.
    const quint16 port = quint16(
        virto.value(QStringLiteral("HTTP/port"), virto.value(QStringLiteral("Virto/proxyPort"), 0)).toUInt() & 0xffff);
    // The gateway is touched only if it is installed and its configuration names another port. An
    // equal port returns here, which spares a running gateway a needless reload.
    if (!setNginxPort || !port || !m_setup->isNginxGatewayInstalled() || m_setup->fragmentVirtoPort() == port)
        return;
    // A running gateway reloads, and only after its configuration passed the test.
    if (!m_setup->setNginxVirtoPort(port, m_setup->getNginxListenPort(true))
        || (m_setup->isNginxRunning() && !m_setup->startNginxGateway()))
        serverFailed(tr("Port Virto služby sa v SSL Gateway nepodarilo zmeniť: %1").arg(m_setup->lastError()));
}

DBTestConnectStates DialogWizard::testConnectDB(const QString &host, ushort port, const QString &user,
                                                const QString &pass, const QString &schema)
{
    return ConnectAccountWidget::testConnectDB(host, port, user, pass, schema);
}

// Tries two addresses in order, the stored one and the default port on this computer, and stops at
// the first that answers. The attempts block the window, hence the wait cursor. Both use the
// stored user, password and database name.
void DialogWizard::initFinder()
{
    ui->stack->setCurrentIndex(PageFind);
    ui->labFind->setText(tr("Hľadám server v lokálnej sieti.."));
    ui->label_find_server->clear();
    ui->label_find_conf->clear();
    m_found = false;
    // Holds the stored settings for the attempts and is not opened itself.
    QSqlDatabase stored = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("wizard-finder"));
    {
        QSettings ini(m_iniPath, QSettings::IniFormat);
        DBHelper::loadDbConnectionSettings(stored, ini);
    }
    const QList<QPair<QString, int>> candidates{{stored.hostName(), stored.port()},
                                                {QStringLiteral("127.0.0.1"), int(DBHelper::defaultPort())}};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int i = 0; i < candidates.size() && !m_found; ++i) {
        const auto &c = candidates.at(i);
        if (i > 0 && c == candidates.first())
            continue;
        const DBTestConnectStates state = testConnectDB(c.first, ushort(c.second), stored.userName(), stored.password(),
                                                        stored.databaseName());
        // A server that answers but lacks the database counts as found; only the second mark turns
        // negative. The schema page can create the database later.
        if (state != DBTestFailed)
            finderResponse({{QStringLiteral("host"), c.first},
                            {QStringLiteral("port"), c.second},
                            {QStringLiteral("schema"), state == DBTestOk}});
    }
    QApplication::restoreOverrideCursor();
    // The handle is dropped before the name is removed, and the name must be free again because
    // the finder can run more than once.
    stored = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("wizard-finder"));
    finderDone(m_found);
}

void DialogWizard::finderResponse(const QVariantMap &data)
{
    // Ends the loop in initFinder(). Host and port go into the fields; user and schema keep what
    // they had.
    m_found = true;
    ui->editHost->setText(data.value(QStringLiteral("host")).toString());
    ui->editPort->setText(data.value(QStringLiteral("port")).toString());
    setMark(ui->label_find_server, true);
    setMark(ui->label_find_conf, data.value(QStringLiteral("schema")).toBool());
    ui->labFind->setText(tr("Server nájdený: %1:%2")
                             .arg(data.value(QStringLiteral("host")).toString(), data.value(QStringLiteral("port")).toString()));
}

void DialogWizard::finderDone(bool isOK)
{
    setMark(ui->label_find, isOK);
    if (!isOK) {
        // label_find_conf stays cleared: with no server found, nothing is known about its
        // database.
        setMark(ui->label_find_server, false);
        ui->labFind->setText(tr("Server sa v lokálnej sieti nenašiel."));
    }
    // Found or not: the connection is confirmed (or entered) and saved on the next page.
    showNoServerPage();
}

void DialogWizard::showNoServerPage()
{
    ui->stack->setCurrentIndex(PageNoServer);
}

// Tests what stands in the fields, not what is stored; the password is the one exception. Spaces
// around the values are cut, and a port that isn't a number becomes 0.
DBTestConnectStates DialogWizard::testConnection(QString *error)
{
    // An empty field keeps the stored password.
    const QString password = ui->editPass->text().isEmpty()
                                 ? QSettings(m_iniPath, QSettings::IniFormat)
                                       .value(QStringLiteral("DB/pass"), DBHelper::defaultPassword())
                                       .toString()
                                 : ui->editPass->text();
    return ConnectAccountWidget::testConnectDB(ui->editHost->text().trimmed(), quint16(ui->editPort->text().trimmed().toUInt()),
                                               ui->editUser->text().trimmed(), password, ui->editSchema->text().trimmed(),
                                               error);
}

void DialogWizard::on_butTestConnect_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const DBTestConnectStates state = testConnection(&error);
    QApplication::restoreOverrideCursor();
    ui->label_schemaTest->setText(state == DBTestOk         ? tr("Pripojenie k databáze je v poriadku.")
                                  : state == DBTestNoSchema ? tr("Pripojenie je OK, ale databázová schéma neexistuje!")
                                                            : tr("Pripojenie k databáze zlyhalo: %1").arg(error));
    // Stricter than on_butSave_clicked(): here a missing database gives a negative mark, while
    // saving accepts it. Nothing is stored by this test.
    setMark(ui->label_db, state == DBTestOk);
}

// Order matters: test the fields, store them, reopen from the stored values, then check the
// schema. A failed test returns before anything is written, so the previous working connection
// survives. Also called by accDbResult() with the fields filled from the account.
void DialogWizard::on_butSave_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    // A reachable server without the database: the schema page offers to create it.
    const bool ok = testConnection(&error) != DBTestFailed;
    QApplication::restoreOverrideCursor();
    if (!ok) {
        ui->label_schemaTest->setText(tr("Pripojenie k databáze zlyhalo, nastavenia neboli uložené: %1").arg(error));
        setMark(ui->label_db, false);
        return;
    }
    // Chosen by the same rule as in testConnection(), so the password that gets stored is the one
    // that has just been tested.
    QString password = ui->editPass->text();
    if (password.isEmpty())   // untouched: the stored one stays
        password = QSettings(m_iniPath, QSettings::IniFormat)
                       .value(QStringLiteral("DB/pass"), DBHelper::defaultPassword())
                       .toString();
    saveConnection(ui->editHost->text().trimmed(), quint16(ui->editPort->text().toUInt()), ui->editSchema->text().trimmed(),
                   ui->editUser->text().trimmed(), password);
    ui->label_schemaTest->setText(tr("Nastavenia pripojenia boli uložené."));
    setMark(ui->label_db, true);
    // A stored connection is enough to finish; the schema check that follows doesn't take this
    // back.
    ui->butDone->setEnabled(true);
    // Reads the connection from the ini file again, so the schema check works with exactly what
    // was stored.
    openSavedConnection();
    checkSchema();
}

void DialogWizard::saveConnection(const QString &host, quint16 port, const QString &schema, const QString &user,
                                  const QString &password)
{
    // Owner-only before the password is in it; the settings writer keeps the permissions.
    if (!QFileInfo::exists(m_iniPath)) {
        // Permissions can only be set on a file that exists, so an empty one is created first.
        // Otherwise the settings writer would create it with the default permissions and the
        // password already inside.
        QFile f(m_iniPath);
        if (f.open(QIODevice::WriteOnly))
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Covers a file that was there before and may be readable by others.
    QFile::setPermissions(m_iniPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        QSettings ini(m_iniPath, QSettings::IniFormat);
        DBHelper::saveDbConnectionSettings(ini, host, port, schema, user, password);
        // Writes to disk now, before the callers go on to read the settings or open the
        // connection.
        ini.sync();
    }
}

// Only prepares the connection; checkSchemaOpen() opens it.
void DialogWizard::openSavedConnection()
{
    const QString name = QLatin1String(savedConnection);
    m_db = QSqlDatabase();
    // An existing connection is reused, as adding the same name again would replace it under
    // handles still held. The `false` keeps Qt from opening it with the old settings.
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    // New settings have no effect on a connection that is already open.
    db.close();
    QSettings ini(m_iniPath, QSettings::IniFormat);
    DBHelper::loadDbConnectionSettings(db, ini);
    m_db = db;
    m_password = db.password();
    // The socket belongs to a connection handed in by setDatabase() and must not reach an update
    // of this one.
    m_socket.clear();
}

// Opens the connection if needed and reads the version that the database records about itself. A
// missing table and a missing row give the same answer, not installed, so an empty database and a
// failed connection differ only in m_schemaOpen.
void DialogWizard::checkSchemaOpen()
{
    m_schemaOpen = m_db.isValid() && (m_db.isOpen() || m_db.open());
    QSqlQuery q(m_db);
    m_schemaInstalled = m_schemaOpen && q.exec(QStringLiteral("SELECT value FROM vars WHERE name = 'ver_db'")) && q.next();
    m_schemaVersion = m_schemaInstalled ? q.value(0).toString() : QString();
    setMark(ui->label_schema_inst, m_schemaInstalled);
}

void DialogWizard::checkSchemaVer()
{
    const QString required = requiredVersion(QStringLiteral("TARVODB"));
    // Relies on checkSchemaOpen() having run just before. With no required version known any
    // installed schema passes, and so does one newer than required.
    m_schemaCurrent = m_schemaInstalled && (required.isEmpty() || compareVersions(m_schemaVersion, required) >= 0);
    setMark(ui->label_schema_ver, m_schemaCurrent);
}

// Decides where the wizard goes next. A current schema leads to the last page and an older one to
// the update page. Without a schema the user is asked whether to create it, provided the server
// answers; on "No" or an error the schema page stays, with the reason in its text.
void DialogWizard::checkSchema()
{
    ui->stack->setCurrentIndex(PageSchema);
    checkSchemaOpen();
    checkSchemaVer();
    if (m_schemaInstalled) {
        ui->labSchema->setText(tr("Databáza je pripravená."));
        if (m_schemaCurrent) {
            showDonePage();
        } else {
            // Must precede showUpdatePage(), which takes both versions for its text from m_update.
            setUpdateVersions(m_schemaVersion, requiredVersion(QStringLiteral("TARVODB")));
            showUpdatePage();
        }
        return;
    }
    // Nothing in it, or no database at all on a server that answers: it can be created.
    const bool reachable = m_schemaOpen || (m_db.isValid() && testConnectDB(m_db.hostName(), ushort(m_db.port()),
                                                                            m_db.userName(), m_password, QString())
                                                                  != DBTestFailed);
    // The server was also tried with an empty database name, so a missing database alone doesn't
    // end here.
    if (!reachable) {
        ui->labSchema->setText(tr("K databáze sa nepodarilo pripojiť."));
        return;
    }
    ui->labSchema->setText(tr("Databáza nie je inicializovaná."));
    if (UiServices::askYesNo(this, windowTitle(),
                             tr("Databáza '%1' nie je inicializovaná. Vytvoriť novú databázu?").arg(m_db.databaseName()),
                             QMessageBox::Yes)
        && installSchemaHelper())
        showDonePage();
}

bool DialogWizard::installSchema(QString &error)
{
    // Through the recorded migrations, so that later updates find where the database stands: a
    // schema made by the scripts alone has no tracker rows, and the next start ran the first
    // migration over it.
    QStringList applied;
    if (!SchemaSetup::applyPendingMigrations(m_db, &applied, &error))
        return false;
    // A database made here gets the starting rows of the country the program is set up for.
    if (!applied.contains(TarvoDbMigrator::buildMigrations().firstKey()))
        return true;
    // Reached only if this run applied the first migration, which means the database was new; an
    // existing one gets no starting rows. Lower case is what seed() is given, so a stored "DE" is
    // passed as "de", and a missing entry counts as "sk".
    const QString country = QSettings(m_iniPath, QSettings::IniFormat)
                                .value(QStringLiteral("global/country"), QStringLiteral("sk"))
                                .toString()
                                .toLower();
    return SchemaSetup::seed(m_db, country, nullptr, &error);
}

bool DialogWizard::mysqlImport(const QString &fileName, QString &error, bool useDBName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    return mysqlImportData(file.readAll(), error, useDBName);
}

// With useDBName the script runs inside the wizard's database. Without it the script runs on a
// separate connection that names no database, which is the only way to run CREATE DATABASE while
// connecting to that database still fails.
bool DialogWizard::mysqlImportData(const QByteArray &data, QString &error, bool useDBName)
{
    if (useDBName) {
        if (!m_db.isValid() || !(m_db.isOpen() || m_db.open())) {
            error = m_db.lastError().text();
            return false;
        }
        return SqlScript::exec(m_db, QString::fromUtf8(data), &error);
    }
    const QString name = QStringLiteral("wizard-server");
    bool ok = false;
    {
        // The clone copies the settings, not the open session, so m_db is left untouched. The
        // inner block ends the life of `server` before its name is removed.
        QSqlDatabase server = QSqlDatabase::cloneDatabase(m_db, name);
        server.setDatabaseName(QString());
        if (server.open())
            ok = SqlScript::exec(server, QString::fromUtf8(data), &error);
        else
            error = server.lastError().text();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool DialogWizard::installSchemaHelper()
{
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // If this works, the database exists and only lacks its tables, so the creation step is
    // skipped.
    bool ok = m_db.isValid() && (m_db.isOpen() || m_db.open());
    if (!ok && m_db.isValid()) {
        // The database itself is missing: create it on the server, then connect to it.
        const QString name = m_db.databaseName();
        // The name is pasted into the SQL text, as an identifier can't be bound as a parameter.
        // The check must therefore come before the statement is built.
        if (!DBBackuper::isValidDatabaseName(name))
            error = tr("Neplatný názov databázy '%1'.").arg(name);
        else if (mysqlImportData(QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1` CHARACTER SET utf8 "
                                                "COLLATE utf8_general_ci;")
                                     .arg(name)
                                     .toUtf8(),
                                 error, false)) {
            // The same connection that failed above is tried again now that the database exists.
            ok = m_db.open();
            if (!ok)
                error = m_db.lastError().text();
        }
    }
    // After an earlier failure installSchema() is skipped, and `error` keeps the first reason for
    // the message below.
    ok = ok && installSchema(error);
    QApplication::restoreOverrideCursor();
    ui->labSchema->setText(ok ? tr("Databáza bola vytvorená.") : tr("Databázu sa nepodarilo vytvoriť: %1").arg(error));
    setMark(ui->label_schema_inst, ok);
    // Both marks may turn positive together: the migrations that ran bring a new database to the
    // current version, so checkSchemaVer() isn't run again.
    setMark(ui->label_schema_ver, ok);
    return ok;
}

void DialogWizard::showDonePage()
{
    setMark(ui->label_db, true);
    ui->butDone->setEnabled(true);
    ui->stack->setCurrentIndex(PageDone);
}

void DialogWizard::setUpdateVersions(const QString &fromVersion, const QString &toVersion)
{
    m_update->fromVersion = fromVersion;
    m_update->toVersion = toVersion;
}

void DialogWizard::showUpdatePage()
{
    ui->labVersion->setText(
        tr("Verzia databázy: %1, požadovaná verzia: %2").arg(m_update->fromVersion, m_update->toVersion));
    ui->stack->setCurrentIndex(PageUpdate);
}

// This method and the following ones down to startVirtoService() pass their call on to m_update
// and keep no state here. The order of the update steps is therefore decided in WizardUpdate, not
// in the dialog.
void DialogWizard::doPelkoApiGet()
{
    m_update->doPelkoApiGet();
}

void DialogWizard::upsGetResponse(const QVariantMap &info, const QVariantMap &data)
{
    m_update->upsGetResponse(info, data);
}

void DialogWizard::startDownloader()
{
    m_update->startDownloader();
}

void DialogWizard::downloadFinished(int jobID, int errCode)
{
    m_update->downloadFinished(jobID, errCode);
}

void DialogWizard::stopVirto()
{
    m_update->stopVirto();
}

void DialogWizard::checkActiveConnections()
{
    m_update->checkActiveConnections();
}

void DialogWizard::dbUpdater_backup()
{
    m_update->dbUpdater_backup();
}

void DialogWizard::backuperFinished(bool success, const QString &result)
{
    m_update->backuperFinished(success, result);
}

void DialogWizard::dbUpdater_update()
{
    m_update->dbUpdater_update();
}

void DialogWizard::updaterProgress(int current)
{
    m_update->updaterProgress(current);
}

void DialogWizard::updaterFinished(bool success, const QString &result)
{
    m_update->updaterFinished(success, result);
}

// Not the same as startVirto(), which starts the service for the server page and reports errors
// through serverFailed(). This one belongs to the update.
void DialogWizard::startVirtoService()
{
    m_update->startVirtoService();
}

void DialogWizard::on_butUpdNext_clicked()
{
    // The steps report back through signals, so a second start during a run would mix the marks of
    // two updates.
    if (m_update->isRunning())
        return;
    // Clears the rows of an earlier failed attempt, so that the marks shown belong to this run.
    for (QLabel *l : {ui->labUpd1, ui->labUpd2, ui->labUpd3, ui->labUpd4, ui->labUpd5, ui->labUpd6, ui->labUpd7})
        l->setEnabled(false);
    for (QLabel *m : {ui->label_upd1, ui->label_upd2, ui->label_upd3, ui->label_upd4, ui->label_upd5, ui->label_upd6,
                      ui->label_upd7})
        m->clear();
    ui->butUpdNext->setEnabled(false);
    ui->labUpdate->setText(tr("Prebieha aktualizácia databázy..."));
    // Handed over just before the start and not earlier, because saving another connection
    // meanwhile replaces m_db, the password and the socket.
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
    // Steps count from 1 and the arrays from 0: step 3 uses names[2], which is labUpd3. Any number
    // outside 1 to 7 would read past the arrays, so it is ignored.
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
    // Enabled again after a failure too, so the update can be repeated from the same page.
    ui->butUpdNext->setEnabled(true);
    if (success) {
        ui->butDone->setEnabled(true);
        ui->stack->setCurrentIndex(PageDone);
    } else {
        // Hidden since the constructor and shown only after a failed update, so skipping the
        // update has to follow at least one attempt.
        ui->butUpdIgnore->show();
    }
}

void DialogWizard::on_butUpdIgnore_clicked()
{
    // Lets the wizard finish after a failed update; the database stays as that attempt left it.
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
    enableLoginButton();
}

void DialogWizard::on_editAccountPassword_textChanged(const QString &)
{
    enableLoginButton();
}

void DialogWizard::enableLoginButton()
{
    // Run on each change of either account field, and again after a login that didn't lead to a
    // connection, as the button is switched off while a request is under way.
    ui->butLogin->setEnabled(ConnectAccountWidget::canLogin(ui->editAccountEmail->text(), ui->editAccountPassword->text()));
}

void DialogWizard::on_butShowPass_toggled(bool checked)
{
    ui->editAccountPassword->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void DialogWizard::on_butLogin_clicked()
{
    // Created at the first login and kept for later ones. The signal is connected in the same
    // place, since connecting it at every click would deliver one answer several times.
    if (!m_ostrel) {
        QSettings ini(m_iniPath, QSettings::IniFormat);
        m_ostrel = ConnectAccountWidget::newOstrel(&ini, this);
        connect(m_ostrel, &Ostrel::accDbResult, this, &DialogWizard::accDbResult);
    }
    // Stays off until accDbResult() gets the answer, so one click can't send two requests.
    ui->butLogin->setEnabled(false);
    ConnectAccountWidget::requestAccount(m_ostrel, ui->editAccountEmail->text(), ui->editAccountPassword->text());
}

void DialogWizard::accDbResult(int errNo, const QString &, const QVariantMap &data)
{
    if (errNo != 0) {
        UiServices::critical(this, tr("Prihlásenie účtom"), ConnectAccountWidget::loginErrorText(errNo));
        enableLoginButton();
        return;
    }
    const AccountConnection c = ConnectAccountWidget::takeAccountConnection(data);
    // The fields are filled from the account whether or not it is ready, but nothing is stored
    // until on_butSave_clicked() has tested them.
    ui->editHost->setText(c.host);
    ui->editPort->setText(c.port);
    ui->editSchema->setText(c.name);
    ui->editUser->setText(c.user);
    ui->editPass->setText(c.password);
    // Switched before saving, so that a failed connection test shows its message on the page that
    // is visible.
    ui->stack->setCurrentIndex(PageNoServer);
    if (c.created) {
        on_butSave_clicked();
        return;
    }
    // The account isn't ready yet: the user goes back to the login page and can try again with the
    // same e-mail and password.
    ui->stack->setCurrentIndex(PageAccount);
    UiServices::information(this, tr("Prihlásenie účtom"), tr("Váš účet sa pripravuje, prihláste sa prosím o chvíľu znova."));
    enableLoginButton();
}

void DialogWizard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Both choices are remembered across the retranslation of the form, so that it can't
        // change what the user picked. Setting the index from code doesn't emit activated(), so
        // butUseLng isn't enabled by this.
        const int lng = ui->comboLng->currentIndex();
        const int country = ui->comboCountry->currentIndex();
        ui->retranslateUi(this);
        ui->comboLng->setCurrentIndex(lng);
        ui->comboCountry->setCurrentIndex(country);
    }
    QDialog::changeEvent(event);
}
