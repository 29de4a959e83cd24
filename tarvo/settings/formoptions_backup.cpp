// FormOptions: the backup and restore of the database (the server page).
#include "formoptions.h"
#include "ui_formoptions.h"
#include "formoptions_p.h"

#include "builtinaddresses.h"
#include "dbhelper.h"
#include "dbbackuper.h"
#include "dbrestorer.h"
#include "dialogregistry.h"
#include "serversetup.h"
#include "funds/fundsrepository.h"
#include "processglobals.h"
#include "serverprograms.h"
#include "servicecontrol.h"
#include "globalsettings.h"
#include "pampluginsmodel.h"
#include "pamsettingsrepository.h"
#include "uiservices.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSettings>
#include <QStandardItemModel>
#include <QtDebug>

using namespace OptionsPages;

namespace {

// The database named by the first USE of an SQL file, read up to its first table or row (at most
// its first megabyte); empty for none.
QString firstUsedDatabase(const QString &path)
{
    // The closing semicolon must stand on the same line, and the name ends at a backtick,
    // semicolon or space: "USE `shop`;" and "use shop;" both give shop. A line that only contains
    // USE further in does not match, because of the leading anchor.
    static const QRegularExpression use(QStringLiteral("^USE\\s+`?([^`;\\s]+)`?\\s*;"), QRegularExpression::CaseInsensitiveOption);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // The position is tested before each read, and a line longer than the 4096 limit comes in
    // pieces, so a dump with huge lines costs little memory.
    while (!f.atEnd() && f.pos() < (1 << 20)) {
        const QString line = QString::fromUtf8(f.readLine(4096)).trimmed();
        // Stopping here keeps text inside the rows, which may hold anything, from being taken for
        // a USE statement.
        if (line.startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive)
            || line.startsWith(QLatin1String("INSERT INTO"), Qt::CaseInsensitive))
            break;
        const QRegularExpressionMatch m = use.match(line);
        if (m.hasMatch())
            return m.captured(1);
    }
    return QString();
}

// The connection's address for the client programs: host, port and socket.
void connectionOf(QString *host, int *port, QString *socket)
{
    // The false asks for the connection object without opening it; only its stored parameters are
    // read.
    const QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    *host = db.hostName();
    *port = db.port() > 0 ? db.port() : 0;
    // The options are one string parted by semicolons, and 12 is the length of "UNIX_SOCKET=".
    // Without such an option *socket keeps the value the caller gave it.
    for (const QString &option : db.connectOptions().split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (option.trimmed().startsWith(QLatin1String("UNIX_SOCKET=")))
            *socket = option.trimmed().mid(12);
}

} // namespace

// Starts a backup and returns; the outcome arrives in backuperFinished(). It is also called
// directly by on_butRestoreDB_clicked(), so restoreAfterBackup and realOperationAfterBackup must
// be set before the call: they decide what happens after the backup or after a cancelled file
// dialog.
void FormOptions::on_butBackupDB_clicked()
{
    qDebug("FormOptions::on_butBackupDB_clicked()");
    // The parts run from year to second with leading zeros, so the names sort by age. Hyphens
    // stand in for the colons of the time, which Windows does not allow in file names.
    const QString proposal = QStringLiteral("%1/%2.sql").arg(
        backupPath, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")));
    ui->butBackupDB->setEnabled(false);
    const QString file = UiServices::instance()->getSaveFileName(this, tr("Zálohovať do súboru"), proposal,
                                                                 tr("SQL skripty (*.sql)"));
    // Cancelling means different things to the two waiting actions: a restore is given up, while
    // the real operation goes on without a backup. Its flag is cleared first, so that a later
    // backup does not start it again.
    if (file.isEmpty()) {
        ui->butBackupDB->setEnabled(true);
        restoreAfterBackup = false;
        if (realOperationAfterBackup) {   // no backup wanted after all
            realOperationAfterBackup = false;
            continueRealOperation();
        }
        return;
    }
    // The cursor and the Backup mode stay on while the runner works. backuperFinished() takes both
    // back, so each path past this point has to end there, or the override cursor stays on the
    // stack.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    emit databaseModeChanged(Tarvo::DatabaseMode::Backup, true);
    // Lets the cursor and the mode change show before the work begins.
    QCoreApplication::processEvents();
    auto *backuper = new DBBackuper(this);
    // Connected before doBackup(), so a failure reported from within that call is not missed.
    connect(backuper, &DBBackuper::backupFinished, this, &FormOptions::backuperFinished);
    backuper->program = ServerPrograms::dumpProgram();
    backuper->outPath = file;
    // Name and account come from the settings, while host, port and socket are taken from the
    // program's default connection below.
    backuper->dbName = settings->value(QStringLiteral("DB/dbName"), DBHelper::defaultDbName()).toString();
    backuper->user = settings->value(QStringLiteral("DB/user"), DBHelper::defaultUser()).toString();
    backuper->password = settings->value(QStringLiteral("DB/pass"), DBHelper::defaultPassword()).toString();
    connectionOf(&backuper->host, &backuper->port, &backuper->socket);
    backuper->doBackup();
}

// Ends the backup begun in on_butBackupDB_clicked() and picks the next step. A waiting restore
// comes before a waiting real operation, and a failed backup cancels both, since neither should
// change data without the copy that was asked for.
void FormOptions::backuperFinished(bool success, const QString &result)
{
    qDebug() << "FormOptions::backuperFinished(" << success << ") result:" << result;
    // Only the runner that reported goes; a direct call leaves the caller's sender alone.
    if (auto *backuper = qobject_cast<DBBackuper *>(sender()))
        backuper->deleteLater();
    QApplication::restoreOverrideCursor();
    emit databaseModeChanged(Tarvo::DatabaseMode::Backup, false);
    const QString title = tr("Záloha databázy");
    if (success) {
        // These three fields serve the restore: the time spares the user the backup question for a
        // while, the file is offered when a restore fails, and clearing lastBackupRetried allows
        // that offer once for the new backup.
        lastBackupFile = result;
        lastBackupTime = QDateTime::currentSecsSinceEpoch();
        lastBackupRetried = false;
        UiServices::information(this, title, tr("Záloha databázy bola uložená do súboru:\n\n%1").arg(result));
        // The flag goes down before restoreDB() is called, so it cannot trigger a second restore
        // after some later backup. Without an argument restoreDB() asks for the file; the new
        // backup is not chosen by itself.
        if (restoreAfterBackup) {
            restoreAfterBackup = false;
            restoreDB();
            return;
        }
        if (realOperationAfterBackup) {
            realOperationAfterBackup = false;
            refreshData(PageServer);
            ui->butBackupDB->setEnabled(true);
            continueRealOperation();
            return;
        }
    } else {
        // A restore or deletion that waited for this backup does not go on.
        restoreAfterBackup = false;
        // The real operation was waiting with its button off; it is given back only if there is a
        // funds repository to work with.
        if (realOperationAfterBackup) {
            realOperationAfterBackup = false;
            ui->butRealOperation->setEnabled(fundsRepository != nullptr);
        }
        UiServices::critical(this, title, tr("Zálohovanie databázy skončilo s chybou:\n\n%1").arg(result));
        qCritical("%s", qPrintable(result));
        // on_butRestoreDB_clicked() may have switched this button off before asking for the
        // backup, and the restore that would have switched it on again is now cancelled.
        ui->butRestoreDB->setEnabled(true);
    }
    refreshData(PageServer);
    ui->butBackupDB->setEnabled(true);
}

// Offers a fresh backup before the restore. With a yes this slot only starts the backup, and
// backuperFinished() calls restoreDB() later; otherwise restoreDB() runs straight away.
void FormOptions::on_butRestoreDB_clicked()
{
    ui->butRestoreDB->setEnabled(false);
    restoreAfterBackup = false;
    // A backup counts as fresh for 300 seconds. If it ended at second 1000, a click at 1300 goes
    // on without the question and one at 1301 asks. The comparison stands first, so no box appears
    // for a fresh one.
    if (QDateTime::currentSecsSinceEpoch() > lastBackupTime + 300
        && UiServices::askYesNo(this, tr("Obnoviť databázu zo zálohy"),
                                tr("Pred obnovením databázy zo zálohy sa dôrazne odporúča vykonať zálohu aktuálnej "
                                   "databázy.\nPrajete si vykonať zálohu?"),
                                QMessageBox::Yes, QMessageBox::Warning)) {
        // Must be set before the call, because a cancelled file dialog clears it inside that call
        // and backuperFinished() reads it afterwards.
        restoreAfterBackup = true;
        on_butBackupDB_clicked();
        QCoreApplication::processEvents();
        return;
    }
    restoreDB();
}

QString FormOptions::databaseName() const
{
    return settings->value(QStringLiteral("DB/dbName"), DBHelper::defaultDbName()).toString();
}

// The scratch database of the first load: for a live database "shop" it is "shop_restorecheck".
// prepareCheckDatabase() drops it without asking, so nothing else may be kept under this name.
QString FormOptions::checkDatabaseName() const
{
    return databaseName() + QStringLiteral("_restorecheck");
}

// Runs the restore up to the start of the client. An empty argument opens the file dialog;
// restorerFinished() passes the last backup instead. Normally the file is loaded twice: into the
// scratch database, judged by restoreCheckFinished(), and then into the emptied live one, ending
// in restorerFinished(). Every early return has to switch the restore button on again.
void FormOptions::restoreDB(const QString &chosen)
{
    const QString title = tr("Obnoviť databázu zo zálohy");
    QString file = chosen;
    if (file.isEmpty())
        file = UiServices::instance()->getOpenFileName(this, tr("Obnoviť databázu zo súboru"), backupPath,
                                                      tr("SQL skripty (*.sql)"));
    if (file.isEmpty()) {
        ui->butRestoreDB->setEnabled(true);
        return;
    }
    // A file name without folder (the recorded last backup) lies in the backup folder.
    if (QFileInfo(file).isRelative())
        file = QDir(backupPath).filePath(file);
    if (!UiServices::askYesNo(this, title,
                              tr("Naozaj si prajete obnoviť databázu zo súboru '%1'?\n\nAktuálna databáza bude "
                                 "zmazaná a bude nahradená údajmi zo súboru!")
                                  .arg(file),
                              QMessageBox::No, QMessageBox::Warning)) {
        ui->butRestoreDB->setEnabled(true);
        return;
    }
    // Nothing is dropped unless the client, the file and the connection are there.
    const QString client = ServerPrograms::clientProgram();
    // A dump made with --databases names its database (its own USE).
    const QString live = databaseName();
    // Empty means that the dump names no database before its first table, so it goes wherever the
    // client is pointed. Only then can it be tried in the scratch database.
    const QString named = QFileInfo(file).isFile() ? firstUsedDatabase(file) : QString();
    // The first check that fails supplies the message, and later ones are not run. A dump with
    // "USE shop;" is refused when the live database is "tarvo": the client would follow the USE
    // and fill shop, after tarvo had been dropped. The comparison is case-sensitive.
    QString problem;
    if (!QFileInfo(client).isFile() || !QFileInfo(client).isExecutable())
        problem = tr("Program '%1' sa nenašiel.").arg(client);
    else if (settings->value(QStringLiteral("DB/user"), DBHelper::defaultUser()).toString().isEmpty())
        problem = QStringLiteral("Username is required!");
    else if (!QFileInfo(file).isFile() || !QFileInfo(file).isReadable())
        problem = tr("Súbor '%1' sa nedá čítať.").arg(file);
    else if (DBRestorer::isBlankFile(file))
        problem = tr("Súbor '%1' je prázdny.").arg(file);
    else if (!named.isEmpty() && named != live)
        problem = tr("Súbor '%1' obnovuje inú databázu (%2).").arg(file, named);
    else if (!QSqlDatabase::database().isOpen())
        problem = tr("Databáza nie je pripojená.");
    // Neither the wait cursor nor the Restore mode is on yet, so the button is all there is to put
    // back.
    if (!problem.isEmpty()) {
        qWarning().noquote() << problem;
        UiServices::critical(this, title, tr("Obnova databázy zlyhala!\n\nChybová hláška:%1").arg(problem));
        ui->butRestoreDB->setEnabled(true);
        return;
    }
    // Stays on through both loads. restorerFinished(), or restoreCheckFinished() after a bad first
    // load, removes it together with the Restore mode.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    emit databaseModeChanged(Tarvo::DatabaseMode::Restore, true);
    // The file is loaded into a database of its own first: one the client cannot load drops nothing.
    restoreFile = file;
    // A dump of this database by name (its own USE) would load it, not the first load's own; it is
    // restored as it always was, dropped and then loaded, as is any file without that database's right.
    if (named == live || !prepareCheckDatabase(true)) {
        // This branch has two ways in. If the names are equal the scratch database was not even
        // tried, which is expected; if they differ, preparing it failed, and only that is worth a
        // warning.
        if (named != live)
            qWarning("FormOptions::restoreDB() - no database for the first load; the file is restored without it");
        // From here the old data is gone, with no first load to vouch for the file. A failure is
        // handed to restorerFinished() directly, so that the cursor, mode and button are put back
        // in one place.
        if (!dropAndCreateDatabase()) {
            restorerFinished(false, tr("Databázu sa nepodarilo pripraviť na obnovu."));
            return;
        }
        startRestorer(file, databaseName(), &FormOptions::restorerFinished);
        return;
    }
    // The live database is still untouched while this load runs; restoreCheckFinished() decides
    // whether it gets replaced.
    startRestorer(file, checkDatabaseName(), &FormOptions::restoreCheckFinished);
}

// Common to both loads: the database says where the file goes, and the member pointer says which
// slot carries on. That slot must also delete the runner, which it finds through sender().
void FormOptions::startRestorer(const QString &file, const QString &database,
                                void (FormOptions::*finished)(bool, const QString &))
{
    auto *restorer = new DBRestorer(this);
    // As with the backup, the connection comes before the start, so an immediate failure still
    // reaches the slot.
    connect(restorer, &DBRestorer::restoreFinished, this, finished);
    restorer->program = ServerPrograms::clientProgram();
    restorer->dumpFile = file;
    restorer->dbName = database;
    restorer->user = settings->value(QStringLiteral("DB/user"), DBHelper::defaultUser()).toString();
    restorer->password = settings->value(QStringLiteral("DB/pass"), DBHelper::defaultPassword()).toString();
    connectionOf(&restorer->host, &restorer->port, &restorer->socket);
    restorer->doRestore();
}

// Drops the scratch database and, with create set, makes an empty one. restoreDB() answers a false
// by restoring without the first load; restoreCheckFinished() merely logs it.
bool FormOptions::prepareCheckDatabase(bool create)
{
    const QString name = checkDatabaseName();
    // A database name cannot be bound as a query value and is pasted into the statement, so it is
    // checked first and then put in backticks. The check covers the name with its suffix.
    if (!DBBackuper::isValidDatabaseName(name)) {
        qWarning("prepareCheckDatabase() invalid database name '%s'!", qPrintable(name));
        return false;
    }
    const QString quoted = QLatin1Char('`') + name + QLatin1Char('`');
    QSqlQuery q(QSqlDatabase::database());
    // A database left by an interrupted restore would make CREATE fail, hence the drop even when a
    // new one is wanted.
    QStringList sql{QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quoted)};
    if (create)
        sql << QStringLiteral("CREATE DATABASE %1").arg(quoted);
    for (const QString &statement : qAsConst(sql)) {
        if (!q.exec(statement)) {
            qWarning("prepareCheckDatabase() SQL error: %s!", qPrintable(q.lastError().text()));
            return false;
        }
    }
    return true;
}

// Judges the first load. Only a file that loaded without error and made at least one table goes on
// to replace the live database; otherwise the restore ends here with the old data in place.
void FormOptions::restoreCheckFinished(bool loaded, const QString &loadResult)
{
    qDebug() << "FormOptions::restoreCheckFinished(" << loaded << ") result:" << loadResult;
    if (auto *restorer = qobject_cast<DBRestorer *>(sender()))
        restorer->deleteLater();
    bool success = loaded;
    QString result = loadResult;
    if (success) {
        // A file that creates no table here would leave the database empty.
        QSqlQuery q(QSqlDatabase::database());
        // A file holding nothing but comments can load without error, so the client's success is
        // not enough. The count has to be taken before the scratch database is dropped below, or
        // it would be 0 for good files too.
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = ?"));
        q.addBindValue(checkDatabaseName());
        if (!q.exec() || !q.next()) {
            success = false;
            result = q.lastError().text();
        } else if (q.value(0).toInt() == 0) {
            success = false;
            result = tr("Súbor '%1' nevytvoril v databáze žiadnu tabuľku.").arg(restoreFile);
        }
    }
    // Dropped after good and bad loads alike. A failure does not stop the restore, since the next
    // one begins by dropping the same name.
    if (!prepareCheckDatabase(false))
        qWarning("FormOptions::restoreCheckFinished() - the database of the first load was not dropped");
    if (!success) {
        // Nothing was dropped: no older backup is offered in its place.
        QApplication::restoreOverrideCursor();
        emit databaseModeChanged(Tarvo::DatabaseMode::Restore, false);
        UiServices::critical(this, tr("Obnoviť databázu zo zálohy"), tr("Obnova databázy zlyhala!\n\nChybová hláška:%1").arg(result));
        qCritical("FormOptions::restorerFinished - result: %s", qPrintable(result));
        refreshData(PageServer);
        ui->butRestoreDB->setEnabled(true);
        return;
    }
    // A failed drop ends here: the dump loaded over the old tables would mix the two databases.
    if (!dropAndCreateDatabase()) {
        // During this direct call the first load's runner is still the sender, so deleteLater()
        // reaches it a second time, which Qt allows.
        restorerFinished(false, tr("Databázu sa nepodarilo pripraviť na obnovu."));
        return;
    }
    // The same file again, now into the live database. The cursor and the Restore mode stay on
    // from the first load until restorerFinished().
    startRestorer(restoreFile, databaseName(), &FormOptions::restorerFinished);
}

// Replaces the live database with an empty one. The three statements are not undone as a group: if
// CREATE fails after DROP, the database is gone, so callers must treat false as a failed restore
// and not as "nothing happened".
bool FormOptions::dropAndCreateDatabase()
{
    if (Tarvo::debugLevel())
        qDebug("FormOptions::dropAndCreateDatabase()");
    const QString name = databaseName();
    if (name.isEmpty()) {
        qWarning("dropAndCreateDatabase() empty database name!");
        return false;
    }
    if (!DBBackuper::isValidDatabaseName(name)) {
        qWarning("dropAndCreateDatabase() invalid database name '%s'!", qPrintable(name));
        return false;
    }
    const QString quoted = QLatin1Char('`') + name + QLatin1Char('`');
    QSqlQuery q(QSqlDatabase::database());
    // Dropping the current database leaves the connection with none selected. The closing USE
    // selects the new one, so later queries on this connection find their tables.
    for (const QString &sql : {QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quoted),
                               QStringLiteral("CREATE DATABASE %1").arg(quoted), QStringLiteral("USE %1").arg(quoted)}) {
        if (!q.exec(sql)) {
            qCritical("dropAndCreateDatabase() SQL error: %s!", qPrintable(q.lastError().text()));
            return false;
        }
    }
    return true;
}

// The end of the load into the live database, also called directly when that database could not be
// prepared. Success restarts the program; failure may lead to one more try with the last backup.
void FormOptions::restorerFinished(bool success, const QString &result)
{
    qDebug() << "FormOptions::restorerFinished(" << success << ") result:" << result;
    // Only the runner that reported goes: when the database could not be prepared this runs
    // inside the restore button's own slot, whose sender is the button.
    if (auto *restorer = qobject_cast<DBRestorer *>(sender()))
        restorer->deleteLater();
    QApplication::restoreOverrideCursor();
    emit databaseModeChanged(Tarvo::DatabaseMode::Restore, false);
    const QString title = tr("Obnoviť databázu zo zálohy");
    if (success) {
        UiServices::information(this, title,
                                tr("Obnova databázy bola úspešná.\n\nPo kliknutí na OK sa aplikácia Tarvo automaticky "
                                   "reštartuje a skontroluje stav databázy.."));
        restartApp();
        return;
    }
    UiServices::critical(this, title, tr("Obnova databázy zlyhala!\n\nChybová hláška:%1").arg(result));
    qCritical("FormOptions::restorerFinished - result: %s", qPrintable(result));
    // Offered once for each backup. Without lastBackupRetried, a backup that itself cannot be
    // loaded would bring up the same question after every failure.
    if (!lastBackupFile.isEmpty() && !lastBackupRetried
        && UiServices::askYesNo(this, tr("Obnoviť databázu z poslednej zálohy"),
                                tr("Mám sa pokúsiť obnoviť databázu z poslednej zálohy '%1'?").arg(lastBackupFile))) {
        // Set before the call, because restoreDB() can come back into this method before it
        // returns.
        lastBackupRetried = true;
        restoreDB(lastBackupFile);
        return;
    }
    refreshData(PageServer);
    ui->butRestoreDB->setEnabled(true);
}

// The dialog opens at the stored path, else at the one in the settings file, else at the default
// folder.
void FormOptions::on_butBackupPath_clicked()
{
    const QString start = GlobalSettings::variableGet(QStringLiteral("maintenance.backup.path"),
                                                      settings->value(QStringLiteral("global/backups"), defaultBackupFolder()))
                              .toString();
    const QString dir = UiServices::instance()->getExistingDirectory(this, tr("Vybrať umiestnenie záloh"), start);
    if (dir.isEmpty())
        return;
    ui->editBackupPath->setText(dir);
    saveBackupPath(dir);
}

// Updates the stored variable and the member together; the member is what the file dialogs and
// relative backup names use, so the new folder counts at once.
void FormOptions::saveBackupPath(const QString &path)
{
    WaitCursor wait;
    GlobalSettings::variableSet(QStringLiteral("maintenance.backup.path"), path);
    backupPath = path;
}

void FormOptions::backupDaysChanged()
{
    WaitCursor wait;
    // One bit for each row of the list: rows 0 and 2 checked give 1 + 4 = 5, and none checked
    // gives 0. A missing row counts as unchecked.
    uint mask = 0;
    for (int i = 0; i < 7; ++i)
        if (freeDaysModel->item(i) && freeDaysModel->item(i)->checkState() == Qt::Checked)
            mask |= 1u << i;
    GlobalSettings::variableSet(QStringLiteral("maintenance.backup.days"), mask);
}

// textEdited comes from the user's typing and not from setText(), so filling the page writes
// nothing back. Each keystroke is stored as it stands.
void FormOptions::on_editMaintenanceBackupTime_textEdited(const QString &arg1)
{
    WaitCursor wait;
    GlobalSettings::variableSet(QStringLiteral("maintenance.backup.time"), arg1);
}

// activated is sent only for a choice by the user, so storing belongs here; what depends on the
// index alone is done in currentIndexChanged, which also fires when code sets the index.
void FormOptions::on_comboBackupRotateType_activated(int index)
{
    WaitCursor wait;
    GlobalSettings::variableSet(QStringLiteral("maintenance.backuprotate.type"), index);
}

void FormOptions::on_comboBackupRotateType_currentIndexChanged(int index)
{
    ui->labBackupRotateSuffix->setText(index == 1 ? tr("dní") : index == 2 ? tr("záloh") : QString());
    ui->spinBackupRotateValue->setVisible(index == 1 || index == 2);
}

// Unlike textEdited, valueChanged also fires when code sets the number, so m_loading keeps the
// loading of the page from storing values.
void FormOptions::on_spinBackupRotateValue_valueChanged(int arg1)
{
    if (m_loading)
        return;
    WaitCursor wait;
    GlobalSettings::variableSet(QStringLiteral("maintenance.backuprotate.value"), arg1);
}
