/*
 * Takes the program's main database connection from registration to a state the forms can use.
 * initSqlDB registers and configures the default connection, an open method connects it, and the
 * checking, migrating and settings steps then work through the same m_db, so they need it open.
 * checkDB gives one verdict that both serverNeedsMigration and checkDatabase build on. Results go
 * back as return values, while progress and errors for the user leave through statusMessage. Other
 * holders of the connection learn of a replacement through databaseRegistered and must drop their
 * copy at once.
 */
#include "databasestart.h"

#include "builtinaddresses.h"
#include "dbchecker.h"
#include "dbhelper.h"
#include "globaldefaults.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "schemasetup.h"
#include "servicecontrol.h"
#include "shellconfig.h"
#include "tarvodbmigrator.h"
#include "thinclient.h"
#include "uiservices.h"

#ifdef TARVO_HAS_UPGRADE
#include "tarvomigrate.h"
#endif

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QWidget>

namespace {

// One hook for the whole process, not one for each DatabaseStart. While it is empty,
// doMigrateServices takes the route chosen by TARVO_HAS_UPGRADE.
InstallationUpgradeHook g_upgradeHook;

// A stored setting counts as true when it is not empty and neither "0" nor "false".
bool countsAsTrue(const QVariant &value)
{
    // A null or blank value gives an empty text and so false. " False " is trimmed, compared
    // without regard to case and also false, while "1", "yes" or even "00" count as true.
    const QString text = value.toString().trimmed();
    return !text.isEmpty() && text != QLatin1String("0") && text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

// While another program holds the migration lock, the window is drawn again about once a second
// and its status says what it waits for: a plain wait froze it for up to the lock's timeout.
class LockWaitStatus
{
public:
    // The callback is copied into the hook, so the caller may pass a temporary lambda. Whatever
    // that lambda captures by pointer has to live until the destructor takes the hook out again.
    explicit LockWaitStatus(std::function<void(const QString &)> status)
    {
        TarvoDbMigrator::setLockWaitHook([status](int waited) {
            status(QCoreApplication::translate("TarvoWindow", "Databázu aktualizuje iný program, čakám (%1 s / %2 s)..")
                       .arg(waited)
                       .arg(TarvoDbMigrator::lockTimeoutSeconds()));
            // The waiting code holds this thread, so the new text is painted only if events run
            // here. User input is held back, otherwise a click could start another action in the
            // middle of the migration.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return true;
        });
    }
    // Runs on every way out of the scope, early returns included. A hook left behind would still
    // call into the captured object after that object is gone.
    ~LockWaitStatus() { TarvoDbMigrator::setLockWaitHook({}); }
    // Not copyable: the end of a copy would clear the hook while the first object still relies on
    // it.
    LockWaitStatus(const LockWaitStatus &) = delete;
    LockWaitStatus &operator=(const LockWaitStatus &) = delete;
};

} // namespace

// Replaces the hook set before; an empty function brings back the built-in route.
void setInstallationUpgradeHook(InstallationUpgradeHook hook)
{
    g_upgradeHook = std::move(hook);
}

// Registers nothing yet: m_db stays invalid until initSqlDB. The settings object is not owned, is
// used without a null test and must outlive this object.
DatabaseStart::DatabaseStart(QSettings *ini, QWidget *dialogParent, QObject *parent)
    : QObject(parent), m_ini(ini), m_dialogParent(dialogParent)
{
}

// Covers the case that nobody closed the connection earlier. After an earlier closeDatabase the
// handle has no name, so the second run removes nothing.
DatabaseStart::~DatabaseStart()
{
    closeDatabase();
}

void DatabaseStart::closeDatabase()
{
    // The name has to be read first, because the handle loses it when it is reset below.
    const QString name = m_db.connectionName();
    if (m_db.isOpen())
        m_db.close();
    // Qt expects no handle on a connection when it is removed: it warns that the connection is
    // still in use, and queries left on it stop working. Hence this handle and the one in
    // GlobalSettings are reset before removeDatabase.
    m_db = QSqlDatabase();
    GlobalSettings::setDatabase(QSqlDatabase());
    if (!name.isEmpty() && QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
}

void DatabaseStart::showStatus(const QString &message, int timeout, bool error)
{
    emit statusMessage(message, timeout, error);
}

// The parent is held by a QPointer, so a widget destroyed meanwhile gives an empty title instead
// of a dangling access.
QString DatabaseStart::windowTitle() const
{
    return m_dialogParent ? m_dialogParent->windowTitle() : QString();
}

// The server installation is set up (again) when its database folder is missing or empty, the
// database server's service is not installed, the database is unknown
// to the server or the database check finds any problem; tested in that order.
bool DatabaseStart::serverNeedsMigration()
{
    const QFileInfo dbDir(Tarvo::dataDirectory() + QStringLiteral("/db"));
    // A plain file with this name counts as a missing folder too. This test and the service test
    // come before any connection attempt, as they need no running database server.
    if (!dbDir.exists() || !dbDir.isDir() || QDir(dbDir.filePath()).isEmpty())
        return true;
    // The database server is the machine's own program, run by the unit the set-up installs
    // for this data directory: the unit being installed is what counts.
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::validTarvodbServiceLocation()");
    ServiceControl *services = ServiceControl::instance();
    const QString service = QStringLiteral("TARVODB");
    const bool located = services->isInstalled(service);
    if (Tarvo::debugLevel() > 1)
        qDebug() << "servicePath: " << services->executablePath(service) << " appPath:" << Shell::programDir();
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::validTarvodbServiceLocation(): %s", located ? "YES" : "NO");
    if (!located)
        return true;
    // A successful open is kept, so a later openTARVODB or openTARVODBInteractive returns at once.
    if (!m_db.isOpen() && !m_db.open()) {
        // Only the server's answer that it does not know the database asks for a set-up. Other
        // failures, such as a stopped server or a refused login, give false and show up again when
        // the database is opened for work.
        if (m_db.lastError().text().contains(QLatin1String("unknown database"), Qt::CaseInsensitive))
            return true;
        return false;
    }
    // A database without its schema is no reason for a set-up here, since checkDatabaseMigrate
    // fills it. Note that checkDB does more than look: it stores the versions it read and, when
    // all checks pass, runs the data repairs.
    return databaseHasSchema() && checkDB() != DbCheckOk;
}

// ---------------------------------------------------------------------------------------------
// Database

bool DatabaseStart::initSqlDB(bool force)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::initSqlDB()");
    // The program's main connection is the application's default one: the forms use it.
    const QString name = QLatin1String(QSqlDatabase::defaultConnection);
    // The first call registers the connection. A later call without force keeps the registration
    // and just loads the settings again; with force, or after a call that ended invalid, the
    // connection is closed, removed and registered anew.
    if (!m_dbInitialised || force) {
        if (m_db.isOpen())
            m_db.close();
        // Listeners get this invalid handle and overwrite their copies with it. They have to be
        // connected directly: a queued delivery would arrive after removeDatabase below, with the
        // old copies still held.
        m_db = QSqlDatabase();
        // Whoever holds the old registration lets it go first.
        emit databaseRegistered(m_db);
        if (QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        emit databaseRegistered(m_db);
    }
    DBHelper::loadDbConnectionSettings(m_db, *m_ini);
    // The first option lets the client library connect again by itself after the server dropped
    // the connection; what belonged to the old session, such as locks and temporary tables, is
    // lost then. The second allows a space between a function's name and its bracket in SQL.
    QString options = QStringLiteral("MYSQL_OPT_RECONNECT=1;CLIENT_IGNORE_SPACE=1");
    const QString socket = m_ini->value(QStringLiteral("DB/socket")).toString();
    if (!socket.isEmpty())
        options += QStringLiteral(";UNIX_SOCKET=") + socket;
    // Qt applies connect options when the connection is opened. If it is already open here, they
    // wait for the next open.
    m_db.setConnectOptions(options);
    if (m_db.hostName().isEmpty())
        m_db.setHostName(QStringLiteral("127.0.0.1"));
    if (Tarvo::debugLevel())
        qDebug() << "initSqlDB() Host: " << m_db.hostName() << " port:" << m_db.port() << " dbName:" << m_db.databaseName();
    // Valid means that the MySQL driver was loaded, not that the server answers. With the driver
    // missing the result is false, and the next call registers the connection again.
    m_dbInitialised = m_db.isValid();
    return m_dbInitialised;
}

// Makes one attempt and opens no box: a failure is left in the status as an error.
// openTARVODBInteractive is the variant that asks the user and tries again.
bool DatabaseStart::openTARVODB()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::openTARVODB()");
    if (m_db.isOpen())
        return true;
    showStatus(QCoreApplication::translate("TarvoWindow", "Pripájam sa k databáze, čakajte.."));
    // open() blocks this thread, so the wait cursor is set before it. Override cursors form a
    // stack, so each set needs its restore, done here before the result is looked at and before
    // any return.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = m_db.open();
    QApplication::restoreOverrideCursor();
    if (!ok) {
        qCritical("openTARVODB() - ERROR: %s", qPrintable(m_db.lastError().text()));
        showStatus(QCoreApplication::translate("TarvoWindow", "Nepodarilo sa pripojiť k databáze, SQL chyba: %1").arg(m_db.lastError().text()), 0, true);
        return false;
    }
    showStatus(QCoreApplication::translate("TarvoWindow", "Pripojenie k databáze prebehlo úspešne"), 10000);
    return true;
}

// Repeats the attempt until the connection opens or the user declines another try, so it can stay
// here for as long as the box is open.
bool DatabaseStart::openTARVODBInteractive()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::openTARVODBInteractive()");
    if (m_db.isOpen())
        return true;
    for (;;) {
        showStatus(QCoreApplication::translate("TarvoWindow", "Pripájam sa k databáze, čakajte.."));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool ok = m_db.open();
        QApplication::restoreOverrideCursor();
        if (ok) {
            showStatus(QCoreApplication::translate("TarvoWindow", "Pripojenie k databáze prebehlo úspešne"), 10000);
            return true;
        }
        const QSqlError error = m_db.lastError();
        // The first arg call fills %1 with the host and %2 with the error in one pass. The port
        // then takes the %3 that is left, although it stands before %2 in the text.
        showStatus(QCoreApplication::translate("TarvoWindow", "Nepodarilo sa pripojiť k databáze (host: %1, port: %3)!\nProblém: \n%2")
                              .arg(m_db.hostName(), error.text())
                              .arg(m_db.port()),
                          0, true);
        qWarning() << "TarvoWindow::openTARVODBInteractive - database not opened - ERROR:" << error.nativeErrorCode()
                   << error.text();
        // 1040 is MySQL's code for too many connections; Qt hands it over as text. It gets its own
        // wording because the server is running and a new try can succeed as soon as another
        // client disconnects.
        QString question = error.nativeErrorCode() == QLatin1String("1040")
            ? QCoreApplication::translate("TarvoWindow", "Nepodarilo sa pripojiť k databáze - bol dosiahnutý maximálny limit spojení k serveru!")
            : QCoreApplication::translate("TarvoWindow", "Nepodarilo sa pripojiť k databáze!\nPopis problému: \n%1!").arg(error.text());
        question += QStringLiteral("\n\n") + QCoreApplication::translate("TarvoWindow", "Pokúsiť sa o pripojenie znova?");
        // Any answer but Yes ends the loop. The box runs its own event loop, in which the
        // connection may have been opened by other code, so the real state is returned rather than
        // a plain false.
        if (UiServices::instance()->message(m_dialogParent, QMessageBox::Critical, windowTitle(), question,
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            != QMessageBox::Yes)
            return m_db.isOpen();
    }
}

// The vars table serves as the mark of an installed schema. A failed query gives false just like a
// missing table, so call it on an open connection.
bool DatabaseStart::databaseHasSchema()
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE() AND table_name = ?"));
    q.addBindValue(QStringLiteral("vars"));
    return q.exec() && q.next() && q.value(0).toInt() > 0;
}

// Stops at the first problem, so the result names one problem even when there are several. The
// order is program version, database version, consistency, then time; the repairs at the end run
// only on a database that passed them all.
CheckDatabaseResult DatabaseStart::checkDB()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::checkDB()");
    DBChecker checker(m_db);
    checker.setProgramVersion(QLatin1String(Shell::programVersion));
    // Replaces the version the checker picked in its constructor. An empty minimum leaves the
    // checker's own one in force.
    if (!m_minDbVersion.isEmpty())
        checker.setRequiredDbVersion(m_minDbVersion);

    const bool tarvoOk = checker.checkTarvoVersion();
    // Read even after a failed check, because it tells the two kinds of failure apart: a filled
    // text means the database was last recorded by a newer program, an empty one that no version
    // could be read.
    m_dbTarvoVersion = checker.recordedVersion();
    if (!m_dbTarvoVersion.isEmpty())
        TarvoGlobals::requiredProgramVersion = m_dbTarvoVersion;
    // With no recorded version the verdict is left to checkDBVersion, which reads the same vars
    // table and fails if that cannot be read.
    if (!tarvoOk && !m_dbTarvoVersion.isEmpty())
        return DbForNewerProgram;

    const bool dbOk = checker.checkDBVersion();
    m_dbVersionText = checker.databaseVersion();
    // The global text shows "?" for an unread version, while m_dbVersionText stays empty and so
    // can be tested.
    TarvoGlobals::dbVersionText = m_dbVersionText.isEmpty() ? QStringLiteral("?") : m_dbVersionText;
    if (!dbOk) {
        showStatus(QCoreApplication::translate("TarvoWindow", "Databáza je zastaralá - nie je možné spustiť Tarvo v. %1 nad databázou v. %2!")
                              .arg(QLatin1String(Shell::programVersion), checker.databaseVersion()),
                          0, true);
        return DbTooOld;
    }
    if (!checker.checkConsistency()) {
        showStatus(QCoreApplication::translate("TarvoWindow", "Databáza je nekonzistentná!"), 0, true);
        return DbInconsistent;
    }
    // Three outcomes: 1 passes, 0 is a real difference between the clocks, below 0 means the
    // server could not be asked.
    const qint8 zone = checker.checkTimezone();
    if (zone == 0)
        return DbTimeMismatch;
    if (zone < 0)
        return DbTimezoneUnverified;

    // The repairs do not influence the verdict: a failed one is logged by the checker and the
    // database still counts as good. A count of 0 stands for nothing changed, repaired earlier or
    // failed.
    const uint ends = checker.checkAndFixPersonEnd();
    if (ends && Tarvo::debugLevel())
        qDebug("TarvoWindow::checkDB(): End time fixed on %u person(s)", ends);
    // fix_fundsMoveLocked does not look at its own done flag, so it has to be asked for here;
    // checkAndFixPersonEnd above tests its flag itself.
    if (!checker.fundsMoveLocked_isFixed())
        checker.fix_fundsMoveLocked();
    checker.fixTablePeopleCollation();
    return DbCheckOk;
}

// Returns whether the program goes on, not whether the database is in order: true also comes back
// when the user carries on despite a problem. That case is told apart by emergencyModeChosen,
// emitted before the return.
bool DatabaseStart::checkDatabase()
{
    const CheckDatabaseResult result = checkDB();
    if (result == DbCheckOk)
        return true;
    QString text;
    switch (result) {
    case DbTooOld:
        text = QCoreApplication::translate("TarvoWindow", "Databáza je zastaralá (potrebná verzia databázy %1)!").arg(m_minDbVersion);
        break;
    case DbInconsistent:
        text = QCoreApplication::translate("TarvoWindow", "Databáza nie je konzistentná!");
        break;
    case DbTimezoneUnverified:
        text = QCoreApplication::translate("TarvoWindow", "Nepodarilo sa overiť časovú zónu!");
        break;
    case DbTimeMismatch:
        text = QCoreApplication::translate("TarvoWindow", "Čas na vašom počítači sa príliš líši od času na serveri!<br />\nSkontrolujte nastavenia času (časová zóna musí byť rovnaká)");
        break;
    case DbForNewerProgram:
        text = QCoreApplication::translate("TarvoWindow", "Databáza je určená k novšej verzii programu Tarvo (%1)!").arg(m_dbTarvoVersion);
        break;
    // Already returned above; listed so that the switch names every result and a compiler can warn
    // about one added later.
    case DbCheckOk:
        break;
    }
    text += QStringLiteral("<br />")
        + QCoreApplication::translate("TarvoWindow", "<b>Nie je zaručená správna funkčnosť Tarvo a preto je odporúčané program ukončiť!</b><br /><br />"
             "<b>Ukončiť program Tarvo?</b><ul><li>Stlačením \"Áno\" sa program zatvorí</li>"
             "<li>Stlačením \"Nie\" sa spustí v núdzovom režime</li></ul>");
    const auto answer = UiServices::instance()->message(m_dialogParent, QMessageBox::Warning, QCoreApplication::translate("TarvoWindow", "Tarvo - problém s databázou"),
                                                        text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Yes, which is also the default button, ends the program. Every other answer leads to the
    // emergency mode.
    if (answer == QMessageBox::Yes)
        return false;
    emit emergencyModeChosen();
    return true;
}

// Brings the schema up to date by one of three routes: an empty database is created whole, one
// with nothing pending is left alone, and pending migrations run under the update flag. True means
// that the start may go on.
bool DatabaseStart::checkDatabaseMigrate()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::checkDatabaseMigrate()");
    // Must be a named object: a temporary would drop the hook at the end of this statement. It
    // lives until the method returns and so covers both the creation and the migration.
    const LockWaitStatus waitStatus([this](const QString &text) { showStatus(text); });
    if (!databaseHasSchema()) {
        // A new, empty database gets the whole current schema.
        showStatus(QCoreApplication::translate("TarvoWindow", "Vytváram databázovú schému.."));
        QString error;
        SchemaSetup::Report report;
        if (!SchemaSetup::createCurrent(m_db, &report, &error)) {
            qCritical("TarvoWindow - schema set-up failed: %s", qPrintable(error));
            showStatus(QCoreApplication::translate("TarvoWindow", "Databázové migrácie sa nepodarilo aplikovať!"), 0, true);
            return false;
        }
        GlobalSettings::variableSet(QStringLiteral("updateDbInProgress"), 0);
        showStatus(QCoreApplication::translate("TarvoWindow", "Databázové migrácie (%1) boli aplikované").arg(report.migrationsApplied.size()));
        return true;
    }
    // With 3 pending the update below runs and the status says (3). With 0 the method ends without
    // touching the update flag, so an ordinary start does not announce an update to other
    // programs.
    const int count = TarvoDbMigrator::pendingMigrationCount(m_db);
    if (count == 0)
        return true;
    // The tracker could not be read: the start fails with the error, never "(-1)" migrations.
    if (count < 0) {
        qCritical("TarvoWindow - the database migrations cannot be read!");
        showStatus(QCoreApplication::translate("TarvoWindow", "Databázové migrácie sa nepodarilo aplikovať!"), 0, true);
        return false;
    }
    if (Tarvo::debugLevel())
        qDebug("unaplied database migrations: %i", count);
    showStatus(QCoreApplication::translate("TarvoWindow", "Aplikujem databázové migrácie (%1)..").arg(count));
    QString error;
    // Stays false when the run cannot become active, so that case ends in the same error report as
    // a failed migration, with the text taken from run.error().
    bool ok = false;
    {
        // The flag is tied to this session's migration lock: a program killed meanwhile leaves
        // a flag the next start finds unheld.
        SchemaSetup::UpdateRun run(m_db);
        if (run.isActive()) {
            m_updateDbInProgress = true;
            if (run.clearedStaleFlag())
                reportStaleUpdateFlag();
            // Gives the window a chance to paint the status before migrate() takes over this
            // thread.
            QCoreApplication::processEvents();
            ok = TarvoDbMigrator::migrate(m_db, nullptr, &error);
            // Called whether or not the migration succeeded, so a failed one does not leave the
            // flag set. If finish() itself fails, the member stays true, since the stored flag may
            // still stand; the migration's own result is not changed by that.
            if (!run.finish())
                qWarning("setUpdateDbInProgress() FAILED!");
            else
                m_updateDbInProgress = false;
        } else {
            error = run.error();
        }
    }
    if (!ok) {
        qCritical("TarvoWindow - TarvoDbMigrator::migrate() failed! %s", qPrintable(error));
        showStatus(QCoreApplication::translate("TarvoWindow", "Databázové migrácie sa nepodarilo aplikovať!"), 0, true);
        return false;
    }
    // The number counted before the run; it is not read again.
    showStatus(QCoreApplication::translate("TarvoWindow", "Databázové migrácie (%1) boli aplikované").arg(count));
    return true;
}

// Slot form of checkDatabaseMigrate: the work runs inside the call, and the signal follows once it
// is over, on failure too.
void DatabaseStart::startDatabaseMigration()
{
    emit databaseMigrationDone(checkDatabaseMigrate());
}

// True also means that there was nothing to do. The routes are tried in order: the hook, the
// upgrade of older data, then the first set-up of the services on a server installation.
bool DatabaseStart::doMigrateServices()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::doMigrateServices()");
    if (g_upgradeHook)
        return g_upgradeHook(m_dialogParent, m_isServer);
#ifdef TARVO_HAS_UPGRADE
    // A local object, so its signal connections end with this method. That works because
    // doMigrate() reports its progress while it runs.
    TarvoMigrate migrate(QCoreApplication::applicationFilePath(), Tarvo::dataDirectory(), m_isServer);
    // An older installation with 0 steps does not count as an upgrade: a server goes on to the
    // service set-up below, a client returns true.
    if (migrate.migrateAvailable() && migrate.steps() > 0) {
        migrate.setParentWidget(m_dialogParent);
        if (Tarvo::debugLevel())
            qDebug("TarvoWindow::doMigrate() - migrate steps: %i", migrate.steps());
        // The total goes out before the first progress value, so a receiver can set its range in
        // time.
        emit sigMigrateSteps(migrate.steps());
        showStatus(QCoreApplication::translate("TarvoWindow", "Spúšťa sa migrácia dát zo staršej verzie Tarvo (%1)").arg(migrate.oldVersion()));
        connect(&migrate, &TarvoMigrate::migrateProgress, this, &DatabaseStart::slotMigrateProgress);
        QCoreApplication::processEvents();
        return migrate.doMigrate();
    }
    // The same doMigrate() serves here without older data. It is connected to the other slot
    // because no step total was announced, so no sigMigrateProgress should follow.
    if (m_isServer) {
        showStatus(QCoreApplication::translate("TarvoWindow", "Spúšťa sa inicializácia služieb"));
        QCoreApplication::processEvents();
        connect(&migrate, &TarvoMigrate::migrateProgress, this, &DatabaseStart::slotInitServicesProgress);
        return migrate.doMigrate();
    }
    return true;
#else
    qInfo("TarvoWindow::doMigrateServices() - upgrade of an older installation is not part of this build - skipped");
    return true;
#endif
}

void DatabaseStart::slotMigrateProgress(int val, const QString &txt, bool isError)
{
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::slotMigrateProgress() :" << val << txt;
    showStatus(QCoreApplication::translate("TarvoWindow", "Migrácia: %1").arg(txt), 0, isError);
    emit sigMigrateProgress(val);
}

// Unlike slotMigrateProgress it passes on just the text; the value goes to the debug log.
void DatabaseStart::slotInitServicesProgress(int val, const QString &txt, bool isError)
{
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::slotInitServicesProgress() :" << val << txt;
    showStatus(QCoreApplication::translate("TarvoWindow", "Inicializácia služieb: %1").arg(txt), 0, isError);
}

// As a slot it returns nothing, so the outcome of the commit is seen in the debug log alone.
void DatabaseStart::commitDB()
{
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::commitDB()");
    const bool ok = m_db.commit();
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::commitDB():" << ok;
}

// The member follows the stored variable only when the write succeeded, so updateDbInProgress()
// does not report a state the database does not hold. It takes no migration lock, unlike the
// UpdateRun in checkDatabaseMigrate.
void DatabaseStart::setUpdateDbInProgress(bool inProgress)
{
    if (GlobalSettings::variableSet(QStringLiteral("updateDbInProgress"), inProgress ? 1 : 0))
        m_updateDbInProgress = inProgress;
    else
        qWarning("setUpdateDbInProgress() FAILED!");
}

// Shared by the two places that can meet such a flag, the start of a migration and the loading of
// settings. The message stays for 30 seconds and is not marked as an error, because the flag is
// already cleared.
void DatabaseStart::reportStaleUpdateFlag()
{
    qWarning("DatabaseStart - the update flag of an interrupted database update was cleared, no update runs");
    showStatus(QCoreApplication::translate("TarvoWindow", "Príznak prebiehajúcej aktualizácie databázy ostal po prerušenej "
                                                          "aktualizácii - žiadna aktualizácia neprebieha, príznak bol zrušený"),
               30000);
}

void DatabaseStart::loadGlobalSettings()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::loadGlobalSettings()");
    // Both helpers are given the connection before anything is read, as the read below names no
    // connection of its own.
    GlobalSettings::setDatabase(m_db);
    DBHelper::setDatabase(m_db);
    const QMap<QString, QVariant> values = GlobalSettings::variableGetMultiple(
        QStringList{QStringLiteral("server.token"), QStringLiteral("globalEmail"), QStringLiteral("techContact"),
                    QStringLiteral("kalvet.changeLastCalcMode"), QStringLiteral("updateDbInProgress")});
    m_serverToken = values.value(QStringLiteral("server.token")).toString();
    // The built-in sender steps in only when the result has no such key; an address stored as
    // empty stays empty.
    m_globalEmail = values.value(QStringLiteral("globalEmail"), BuiltinAddresses::mailSender()).toString();
    TarvoGlobals::emailSender = m_globalEmail;
    m_techContact = values.value(QStringLiteral("techContact")).toString();
    TarvoGlobals::techContact = m_techContact;
    TarvoGlobals::accountToken = m_serverToken;
    // The value stored in the database wins over the one in the local settings, and 1 is used when
    // neither has it. A text that is no number becomes 0.
    emit changeLastCalcModeLoaded(values.contains(QStringLiteral("kalvet.changeLastCalcMode"))
                                      ? values.value(QStringLiteral("kalvet.changeLastCalcMode")).toUInt()
                                      : m_ini->value(QStringLiteral("kalvet/changeLastCalcMode"), 1).toUInt());
    m_updateDbInProgress = countsAsTrue(values.value(QStringLiteral("updateDbInProgress"), false));
    // A flag whose migration run is gone (killed) blocks nobody.
    if (m_updateDbInProgress) {
        // A set flag is compared with the actual state. StaleCleared resets the member and tells
        // the user, Clear means the flag went away between the two reads and resets it silently,
        // and with any other answer the update counts as running.
        const SchemaSetup::UpdateFlag flag = SchemaSetup::checkUpdateFlag(m_db);
        if (flag == SchemaSetup::UpdateFlag::StaleCleared || flag == SchemaSetup::UpdateFlag::Clear)
            m_updateDbInProgress = false;
        if (flag == SchemaSetup::UpdateFlag::StaleCleared)
            reportStaleUpdateFlag();
    }
    // Credentials of the service's job API (thin-client operation); never logged.
    ThinClient::setServerToken(m_serverToken);
    // These two come from the local settings file, not from the database as the server token does.
    ThinClient::setInstallationCredentials(m_ini->value(QStringLiteral("Account/email")).toString(),
                                           m_ini->value(QStringLiteral("Account/token")).toString());
}

