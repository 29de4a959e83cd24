/*
 * Moves a whole database between the local server and a hosted one, or dumps one of them to a
 * chosen folder, with dump and restore runners that report back by signals. The button slots set
 * direction, and startMigration checks versions and starts makeDump. A migration then goes through
 * makeDumpFinished, fixDump, startImport and importFinished, while a plain dump ends in
 * makeDumpFinished. Once work has started, each path has to end in finishOperation, which undoes
 * the busy state. The steps share direction, importFile, safetyFile and savedVars, so one
 * operation must end before the next begins.
 */
#include "baldorwidget.h"
#include "ui_baldorwidget.h"

#include "dbbackuper.h"
#include "dbhelper.h"
#include "dbrestorer.h"
#include "serverprograms.h"
#include "uiservices.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QShortcut>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtDebug>

#include <cstdio>

namespace {

// Qt keeps override cursors on a stack, so each set needs exactly one restore. Tying the pair to a
// scope keeps it balanced on the early returns of init and on_butSetScheme_clicked.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// 900000 ms is 15 minutes; the limit is given to each dump and restore runner separately, not to a
// migration as a whole.
constexpr int ChildTimeoutMs = 900000;

} // namespace

// An empty ini path selects tarvo.ini beside the executable. The constructor touches no database;
// that waits for init.
BaldorWidget::BaldorWidget(const QString &ini, QWidget *parent)
    : QWidget(parent), ui(new Ui::BaldorWidget),
      iniPath(ini.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/tarvo.ini") : ini),
      tempDir(std::make_unique<QTemporaryDir>())
{
    ui->setupUi(this);
    // Migration dumps and the safety dumps of the target are written here, so the directory is
    // limited to its owner before anything is put in it.
    QFile::setPermissions(tempDir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // init runs from the event loop, not from here: it may call QCoreApplication::exit, which has
    // no effect before the loop is running.
    QTimer::singleShot(500, this, &BaldorWidget::init);
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_S), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &BaldorWidget::toggleCbFSAVisible);
    ui->cbOstrelSystemsAccount->hide();
    setWindowTitle(QStringLiteral("%1 %2").arg(windowTitle(), version()));
}

// A name may be unregistered if init stopped early or had not run yet, hence the contains check
// for each connection.
BaldorWidget::~BaldorWidget()
{
    delete ui;
    for (const QString &name : {QStringLiteral("local"), QStringLiteral("ostrel")}) {
        if (!QSqlDatabase::contains(name))
            continue;
        // Qt requires that no QSqlDatabase object still refers to a connection when it is removed.
        // Both members are therefore reset before removeDatabase.
        localDb = QSqlDatabase();
        ostrelDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
}

// Seven stars stand for the middle whatever its length, so "secret" gives "s*******t". A single
// character gives stars alone, and an empty text stays empty.
QString BaldorWidget::maskPassword(const QString &text)
{
    if (text.size() < 2)
        return text.isEmpty() ? text : QStringLiteral("*******");
    return text.left(1) + QStringLiteral("*******") + text.right(1);
}

// Decodes base64 and cuts the result at the first NUL byte: "YWJjAGQ=" holds abc, NUL, d and gives
// "abc". The bytes are read as Latin-1, so each byte becomes one character.
QString BaldorWidget::decodePassword(const QString &base64)
{
    QByteArray bytes = QByteArray::fromBase64(base64.trimmed().toLatin1());
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes);
}

// Doubling the inner backticks keeps the name a single SQL identifier: a`b becomes `a``b`.
QString BaldorWidget::quoteIdentifier(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + inner + QLatin1Char('`');
}

// The connection name decides, not the host: the local connection gets the configured socket, any
// other an empty string.
QString BaldorWidget::socketOf(const QSqlDatabase &db) const
{
    return db.connectionName() == QLatin1String("local") ? localSocket : QString();
}

// The order matters: the client programs are checked first, then the local connection is opened,
// and only then are the hosted connection registered and its fields enabled. A failure ends the
// application with exit code 1 for the programs or 2 for the database.
void BaldorWidget::init()
{
    WaitCursor wait;
    // The machine's client programs (mariadb-dump, mariadb), found as ServerPrograms names them.
    mysqldumpPath = QFileInfo(ServerPrograms::dumpProgram()).absoluteFilePath();
    mysqlPath = QFileInfo(ServerPrograms::clientProgram()).absoluteFilePath();
    // Used for the error text below; the runners get the full program paths.
    mysqlDir = QFileInfo(mysqldumpPath).absolutePath() + QLatin1Char('/');
    if (!QFileInfo(mysqldumpPath).isExecutable() || !QFileInfo(mysqlPath).isExecutable()) {
        UiServices::critical(this, windowTitle(), tr("Mysql programs not found (or not executable) on path: '%1'").arg(mysqlDir));
        QCoreApplication::exit(1);
        return;
    }
    if (!initLocalDb()) {
        const QFileInfo ini(iniPath);
        const QString where = ini.exists()
            ? tr("Settings file: %1").arg(QDir::toNativeSeparators(ini.absoluteFilePath()))
            : tr("The settings file %1 was not found in the folder %2.")
                  .arg(ini.fileName(), QDir::toNativeSeparators(ini.absolutePath()));
        UiServices::critical(this, windowTitle(), tr("Local database not initialized - check INI file!") + QStringLiteral("\n\n") + where);
        QCoreApplication::exit(2);
        return;
    }
    ui->butDumpLocal->setEnabled(true);
    ui->logLocal->appendPlainText(dbInfoText(localDb));
    // Closing keeps the connection settings. The later helpers open the connection again when they
    // need it, so it need not stay open between operations.
    localDb.close();
    // Only host and port are known at this point. Schema, user and password are filled in by
    // on_butSetScheme_clicked.
    ostrelDb = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("ostrel"));
    ostrelDb.setHostName(ostrelHost);
    ostrelDb.setPort(ostrelPort);
    ui->editSchemeName->setEnabled(true);
    ui->editSchemePass->setEnabled(true);
    connect(ui->editSchemeName, &QLineEdit::textChanged, this, &BaldorWidget::ostrelSchemaChanged, Qt::UniqueConnection);
    connect(ui->editSchemePass, &QLineEdit::textChanged, this, &BaldorWidget::ostrelSchemaChanged, Qt::UniqueConnection);
}

// Besides the local connection this fills ostrelHost, ostrelPort and the system account, which
// init, on_butSetScheme_clicked and makeDump read later. It must therefore run before the hosted
// connection is set up.
bool BaldorWidget::initLocalDb()
{
    QSettings settings(iniPath, QSettings::IniFormat);
    localDb = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("local"));
    // The DB/ keys; the installation's default password only with its warning. The local
    // server is always this machine's: its socket (DB/socket) when the default one is not it.
    DBHelper::loadDbConnectionSettings(localDb, settings);
    // Set after loadDbConnectionSettings so that it replaces any host name the settings supplied.
    localDb.setHostName(QStringLiteral("localhost"));
    localSocket = settings.value(QStringLiteral("DB/socket")).toString();
    localDb.setConnectOptions(QStringLiteral("MYSQL_OPT_RECONNECT=1;CLIENT_IGNORE_SPACE=1")
                              + (localSocket.isEmpty() ? QString() : QStringLiteral(";UNIX_SOCKET=") + localSocket));
    // The hosting server is the build's (port 3306); TARVO_OSTREL_SERVER ("host" or "host:port")
    // stands in for it, as TARVO_ACCOUNT_SERVICE_URL does for the account service.
    const QString hosting = qEnvironmentVariable("TARVO_OSTREL_SERVER", QStringLiteral(TARVO_OSTREL_HOST)).trimmed();
    // With "db1:3307" the host is db1 and the port 3307; plain "db1" gets port 3306. A colon in
    // first position does not count as a separator, and a port that is not a number becomes 0.
    const int colon = int(hosting.lastIndexOf(QLatin1Char(':')));
    ostrelHost = colon > 0 ? hosting.left(colon) : hosting;
    ostrelPort = colon > 0 ? hosting.mid(colon + 1).toInt() : 3306;
    // Both values are stored as base64. A missing user decodes to an empty string, which makes
    // makeDump fall back to the connection's own account.
    systemUser = decodePassword(settings.value(QStringLiteral("Ostrel/systemUser")).toString()).trimmed();
    systemPass = decodePassword(settings.value(QStringLiteral("Ostrel/systemPass")).toString()).trimmed();
    if (!localDb.open()) {
        qCritical().noquote() << "Local DB open ERROR:" << localDb.lastError().text();
        return false;
    }
    return true;
}

// Both texts need at least six characters, counted before trimming. This gates the button only;
// the name itself is checked on the click.
void BaldorWidget::ostrelSchemaChanged()
{
    ui->butSetScheme->setEnabled(ui->editSchemeName->text().size() > 5 && ui->editSchemePass->text().size() > 5);
}

// Hiding the box does not change its check mark, and makeDump reads the mark, not the visibility.
void BaldorWidget::toggleCbFSAVisible()
{
    ui->cbOstrelSystemsAccount->setVisible(ui->cbOstrelSystemsAccount->isHidden());
}

// Actions that involve the hosted database also need ostrelOpened, so enabling everything after an
// operation does not unlock them before a schema has been accepted.
void BaldorWidget::setButtonsEnabled(bool enabled)
{
    ui->butSetScheme->setEnabled(enabled);
    ui->butDumpLocal->setEnabled(enabled);
    ui->gBoxOptions->setEnabled(enabled);
    ui->butMigrateLocal->setEnabled(enabled && ostrelOpened);
    ui->butMigrateOstrel->setEnabled(enabled && ostrelOpened);
    ui->butDumpOstrel->setEnabled(enabled && ostrelOpened);
}

// Opens the connection if needed and leaves it open. A failed open, a failed query and a missing
// ver_db row all give an empty string, which callers must treat as unknown.
QString BaldorWidget::getTARVODBVersion(QSqlDatabase &db)
{
    if (!db.isOpen() && !db.open()) {
        qWarning().noquote() << "getTARVODBVersion - SQL ERROR:" << db.lastError().text();
        return QString();
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT value FROM vars WHERE name= 'ver_db'"))) {
        qCritical().noquote() << "SQL ERROR on getTARVODBVersion:" << q.lastError().text();
        return QString();
    }
    return q.next() ? q.value(0).toString() : QString();
}

QString BaldorWidget::dbInfoText(QSqlDatabase &db)
{
    const QString version = getTARVODBVersion(db);
    return QStringLiteral("NAME: %1\nVERSION: %2").arg(db.databaseName(), version);
}

// Takes over the schema entered by the user and tries it out. The set button stays off afterwards
// until one of the two fields is edited or an operation finishes.
void BaldorWidget::on_butSetScheme_clicked()
{
    ui->butSetScheme->setEnabled(false);
    WaitCursor wait;
    ui->butMigrateOstrel->setEnabled(false);
    ui->butMigrateLocal->setEnabled(false);
    // A new name, user or password takes effect only when a connection is opened, so the old one
    // is closed first.
    ostrelDb.close();
    // A build without the hosting server's name would reach this machine's server instead.
    if (ostrelHost.isEmpty()) {
        qCritical("The hosting server is not set (TARVO_OSTREL_HOST of the build)");
        ostrelOpened = false;
        UiServices::critical(this, windowTitle(), tr("Ostrel database not opened!"));
        return;
    }
    const QString schema = ui->editSchemeName->text().trimmed();
    // The same name rule as the settings and the wizard: the name is dropped and created again.
    if (!DBBackuper::isValidDatabaseName(schema)) {
        qCritical("The schema name is not a valid database name");
        ostrelOpened = false;
        ui->butDumpOstrel->setEnabled(false);
        UiServices::critical(this, windowTitle(), tr("'%1' is not a valid database name!").arg(schema));
        return;
    }
    QString user = schema;
    // The user name is derived from the schema name: "cdb_shop" gives "u_shop". A name without
    // "cdb_" is used unchanged as the user.
    user.replace(QStringLiteral("cdb_"), QStringLiteral("u_"));
    // The field is expected to hold the password in base64 form, as the settings file does for the
    // system account.
    const QString password = decodePassword(ui->editSchemePass->text());
    // The password is never logged, not even masked.
    qDebug() << "name:" << schema << " user:" << user;
    ostrelDb.setDatabaseName(schema);
    ostrelDb.setUserName(user);
    ostrelDb.setPassword(password);
    if (!ostrelDb.open()) {
        qCritical().noquote() << ostrelDb.lastError().text();
        ostrelOpened = false;
        ui->butDumpOstrel->setEnabled(false);
        UiServices::critical(this, windowTitle(), tr("Ostrel database not opened!"));
        return;
    }
    // Means that these credentials have opened the database, not that the connection is open now:
    // it is closed again a few lines below.
    ostrelOpened = true;
    ui->butDumpOstrel->setEnabled(true);
    ui->logOstrel->appendPlainText(dbInfoText(ostrelDb));
    ostrelDb.close();
    ui->butMigrateOstrel->setEnabled(true);
    ui->butMigrateLocal->setEnabled(true);
}

void BaldorWidget::on_butMigrateLocal_clicked()
{
    // The codes used throughout are 1 for local to hosted, 2 for hosted to local, 3 for a local
    // dump and 4 for a hosted dump. The value must be set before startMigration, which branches on
    // it.
    direction = 1;
    const QString source = tr("Local DB '%1'").arg(localDb.databaseName());
    const QString target = tr("Hosting DB '%1'").arg(ostrelDb.databaseName());
    if (UiServices::askYesNo(this, windowTitle(),
                             tr("Are you sure you want migrate %1 into %2?\n\nAll data in %2 will be lost!").arg(source, target),
                             QMessageBox::No, QMessageBox::Warning))
        startMigration();
}

void BaldorWidget::on_butMigrateOstrel_clicked()
{
    direction = 2;
    const QString source = tr("Hosting DB '%1'").arg(ostrelDb.databaseName());
    const QString target = tr("Local DB '%1'").arg(localDb.databaseName());
    if (UiServices::askYesNo(this, windowTitle(),
                             tr("Are you sure you want migrate %1 into %2?\n\nAll data in %2 will be lost!").arg(source, target),
                             QMessageBox::No, QMessageBox::Warning))
        startMigration();
}

void BaldorWidget::on_butDumpLocal_clicked()
{
    direction = 3;
    dumpDir = UiServices::instance()->getExistingDirectory(this, tr("Select directory for dump file"), QString());
    if (dumpDir.isEmpty())
        return;
    // Switched on again by startMigration if it refuses to start, otherwise by makeDumpFinished.
    ui->butDumpLocal->setEnabled(false);
    startMigration();
}

void BaldorWidget::on_butDumpOstrel_clicked()
{
    direction = 4;
    dumpDir = UiServices::instance()->getExistingDirectory(this, tr("Select directory for dump file"), QString());
    if (dumpDir.isEmpty())
        return;
    ui->butDumpOstrel->setEnabled(false);
    startMigration();
}

// Opens both connections through getTARVODBVersion. An empty version on either side fails before
// the comparison, so two failed reads cannot pass as equal versions.
bool BaldorWidget::validDatabaseVersions()
{
    const QString local = getTARVODBVersion(localDb);
    const QString ostrel = getTARVODBVersion(ostrelDb);
    qDebug() << "validDatabaseVersions - localVersion:" << local << " ostrelVersion:" << ostrel;
    if (local.isEmpty() || ostrel.isEmpty())
        return false;
    if (local == ostrel)
        return true;
    // A mismatch is left to the user when the local database is the target, but stops a migration
    // into the hosted one.
    if (direction == 2)
        return UiServices::instance()->message(this, QMessageBox::Warning, windowTitle(),
                                               tr("Database versions does not match (local: %1, ostrel: %2) start migration anyway?")
                                                   .arg(local, ostrel),
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    if (direction == 1)
        UiServices::critical(this, windowTitle(),
                             tr("Database versions does not match (local: %1, ostrel: %2) migration does not start!")
                                 .arg(local, ostrel));
    return false;
}

QString BaldorWidget::optionsText() const
{
    const auto yes = [](bool on) { return on ? QStringLiteral("YES") : QStringLiteral("NO"); };
    return QStringLiteral("OPTIONS - Routines: %1, Triggers: %2, Recreate: %3")
        .arg(yes(ui->cbDumpRoutines->isChecked()), yes(ui->cbDumpTriggers->isChecked()), yes(ui->cbReCreateDB->isChecked()));
}

// A refusal emits operationFinished directly instead of calling finishOperation, because neither
// the busy flag nor the wait cursor has been set yet.
void BaldorWidget::startMigration()
{
    if (!validDatabaseVersions()) {
        ui->logOstrel->appendPlainText(QStringLiteral("\nInvalid database versions!"));
        ui->logLocal->appendPlainText(QStringLiteral("\nInvalid database versions!"));
        if (direction == 3)
            ui->butDumpLocal->setEnabled(true);
        else if (direction == 4)
            ui->butDumpOstrel->setEnabled(true);
        emit operationFinished(false);
        return;
    }
    // The flag records that the override cursor on the next line is in place; finishOperation
    // restores the cursor only while it is set.
    m_busy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setButtonsEnabled(false);
    if (direction == 1 || direction == 3) {
        ui->logLocal->appendPlainText(QStringLiteral("\nDUMPING ...\n") + optionsText());
        // The hosted server.* variables have to be read before the import overwrites the vars
        // table; restoreDatabaseVariables writes them back afterwards.
        storeDatabaseVariables(ostrelDb);
        makeDump(localDb);
    } else {
        ui->logOstrel->appendPlainText(QStringLiteral("\nDUMPING ...\n") + optionsText());
        makeDump(ostrelDb);
    }
}

// Only starts the dump; the outcome arrives in makeDumpFinished. The runner is a child of the
// widget and is released there.
void BaldorWidget::makeDump(QSqlDatabase &db)
{
    const bool hosted = db.connectionName() == QLatin1String("ostrel");
    auto *backuper = new DBBackuper(this);
    backuper->program = mysqldumpPath;
    backuper->host = db.hostName();
    backuper->port = db.port();
    backuper->socket = socketOf(db);
    backuper->dbName = db.databaseName();
    // The system account is used when the source is hosted, the box is checked and a system user
    // is configured. If one of these is missing, the connection's own user and password apply.
    const bool system = hosted && ui->cbOstrelSystemsAccount->isChecked() && !systemUser.isEmpty();
    backuper->user = system ? systemUser : db.userName();
    backuper->password = system ? systemPass : db.password();
    // A directory here, unlike in startImport; the path of the file written comes back as the
    // result of backupFinished.
    backuper->outPath = dumpDir.isEmpty() ? tempDir->path() : dumpDir;
    backuper->recordLastBackup = false;
    backuper->timeoutMs = ChildTimeoutMs;
    // --hex-blob also matters to fixDump, which decodes each line as UTF-8: raw binary column
    // values would not survive that. --single-transaction reads transactional tables from one
    // consistent snapshot.
    QStringList options{QStringLiteral("--hex-blob"), QStringLiteral("--single-transaction")};
    options << (ui->cbDumpRoutines->isChecked() ? QStringLiteral("--routines") : QStringLiteral("--skip-routines"));
    // The skip form is needed because the dump program includes triggers by default, so leaving
    // the option out would not honour an unchecked box.
    options << (ui->cbDumpTriggers->isChecked() ? QStringLiteral("--triggers") : QStringLiteral("--skip-triggers"));
    backuper->setOptions(options);
    connect(backuper, &DBBackuper::backupFinished, this, &BaldorWidget::makeDumpFinished);
    // Consumed by this dump, so that a later migration writes to the temporary directory again.
    dumpDir.clear();
    backuper->doBackup();
}

// On success result is the path of the dump, otherwise the error text. Directions 1 and 2 go on to
// fixing and import; for 3 and 4 the dump is the end product and stays unfixed.
void BaldorWidget::makeDumpFinished(bool success, QString result)
{
    if (QObject *s = sender())
        s->deleteLater();
    QPlainTextEdit *log = nullptr;
    switch (direction) {
    case 1: log = ui->logLocal; break;
    case 2: log = ui->logOstrel; break;
    case 3: ui->butDumpLocal->setEnabled(true); log = ui->logLocal; break;
    case 4: ui->butDumpOstrel->setEnabled(true); log = ui->logOstrel; break;
    default: finishOperation(false); return;
    }
    log->appendPlainText(QStringLiteral("Dumping %1\n%2").arg(success ? QStringLiteral("SUCCESS") : QStringLiteral("FAILED"), result));
    if (success && (direction == 1 || direction == 2)) {
        log->appendPlainText(QStringLiteral("\nFIXING dump file..."));
        // fixDump blocks the interface thread, so the log line is painted first.
        QCoreApplication::processEvents();
        const bool fixed = fixDump(result);
        log->appendPlainText(QStringLiteral("Fixed %1").arg(fixed ? QStringLiteral("SUCCESS") : QStringLiteral("FAILED")));
        if (fixed) {
            startImport(result);
            return;
        }
        finishOperation(false);
        return;
    }
    finishOperation(success);
}

// Rewrites the dump through a sibling .tmp file, dropping DEFINER clauses and renaming the source
// database to the target. If opening, reading setup or writing fails, false is returned and the
// dump keeps its old content.
bool BaldorWidget::fixDump(const QString &file)
{
    // Both files in binary mode: text mode reads CR LF as LF (and on Windows writes LF as CR LF),
    // which would change the routine, trigger and view bodies the dump carries verbatim, string
    // literals in them included. Apart from the fixes the dump is copied byte for byte.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QString workPath = file + QStringLiteral(".tmp");
    QFile out(workPath);
    // Created owner-only; one left behind by an earlier run is narrowed before it is written.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate, ownerOnly) || !out.setPermissions(ownerOnly)) {
        qCritical("Can't open temporary file '%s' for write!", qPrintable(workPath));
        return false;
    }
    // "CREATE DEFINER=`root`@`localhost` PROCEDURE" loses the whole clause, so the importing user
    // becomes the definer. Otherwise the object would name an account that may not exist on the
    // target or that the user may not assign.
    static const QRegularExpression definer(QStringLiteral("DEFINER=`[^`]*`@`[^`]*`"));
    const bool fromLocal = direction == 1 || direction == 3;
    const QString source = (fromLocal ? localDb : ostrelDb).databaseName();
    const QString target = (fromLocal ? ostrelDb : localDb).databaseName();
    // Without both names there is nothing to rename (an empty quoted name would match every
    // empty quoted text of the dump).
    const bool rename = !source.isEmpty() && !target.isEmpty() && source != target;
    qint64 expected = 0;
    qint64 written = 0;
    while (!in.atEnd()) {
        QByteArray raw = in.readLine();
        const int nul = raw.indexOf('\0');
        if (nul >= 0)
            raw.truncate(nul);
        QString line = QString::fromUtf8(raw);
        line.remove(definer);
        if (rename) {
            // Only the complete quoted name matches. From shop to cdb_shop, `shop`.`orders`
            // becomes `cdb_shop`.`orders` and 'shop' becomes 'cdb_shop', while `shop_log` stays as
            // it is.
            line.replace(QLatin1Char('`') + source + QLatin1Char('`'), QLatin1Char('`') + target + QLatin1Char('`'));
            line.replace(QLatin1Char('\'') + source + QLatin1Char('\''), QLatin1Char('\'') + target + QLatin1Char('\''));
        }
        const QByteArray bytes = line.toUtf8();
        expected += bytes.size();
        // A failed write returns -1, so the sum falls short of expected and the check after the
        // loop catches it.
        written += out.write(bytes);
    }
    in.close();
    // Closing flushes buffered data, and a full disk may show up only then, so the error is
    // checked after this line.
    out.close();
    if (written != expected || out.error() != QFileDevice::NoError) {
        if (!QFile::remove(workPath))
            qWarning("Can't remove temporary file '%s'", qPrintable(workPath));
        return false;
    }
    // Replaced in one step (rename over the dump): the dump is never missing.
    return std::rename(QFile::encodeName(workPath).constData(), QFile::encodeName(file).constData()) == 0;
}

// The log of the receiving side: the hosted one for direction 1, the local one otherwise.
QPlainTextEdit *BaldorWidget::importLog() const
{
    return direction == 1 ? ui->logOstrel : ui->logLocal;
}

// Imports directly when re-creation is off. With it on, the target is dumped first and the work
// continues in safetyDumpFinished.
void BaldorWidget::startImport(const QString &file)
{
    importFile = file;
    // A path left from an earlier run would make importFinished roll the target back to outdated
    // content.
    safetyFile.clear();
    importLog()->appendPlainText(QStringLiteral("\nIMPORTING file '%1''...").arg(QFileInfo(file).fileName()));
    // An empty dump moves nothing, and with the re-creation it would leave the target empty.
    if (DBRestorer::isBlankFile(file)) {
        importFinished(false, tr("The dump file '%1' is empty, the target database is left as it was.")
                                  .arg(QDir::toNativeSeparators(file)));
        return;
    }
    if (!ui->cbReCreateDB->isChecked()) {
        runImport();
        return;
    }
    // The target is dropped only with a dump of its own to put back when the import fails.
    importLog()->appendPlainText(tr("Saving the target database before re-creating it..."));
    QSqlDatabase &db = target();
    auto *backuper = new DBBackuper(this);
    backuper->program = mysqldumpPath;
    backuper->host = db.hostName();
    backuper->port = db.port();
    backuper->socket = socketOf(db);
    backuper->dbName = db.databaseName();
    backuper->user = db.userName();
    backuper->password = db.password();
    // A full file path this time. The target- prefix and the millisecond time set it apart from
    // the migration dump in the same directory.
    backuper->outPath = QStringLiteral("%1/target-%2-%3.sql").arg(tempDir->path(), db.databaseName()).arg(QDateTime::currentMSecsSinceEpoch());
    backuper->recordLastBackup = false;
    backuper->timeoutMs = ChildTimeoutMs;
    // Routines and triggers are included whatever the boxes say, since dropping the database
    // removes them too.
    backuper->setOptions(QStringList{QStringLiteral("--hex-blob"), QStringLiteral("--single-transaction"),
                                     QStringLiteral("--routines"), QStringLiteral("--triggers")});
    connect(backuper, &DBBackuper::backupFinished, this, [this, backuper](bool ok, const QString &result) {
        backuper->deleteLater();
        safetyDumpFinished(ok, result);
    });
    backuper->doBackup();
}

// Continues startImport once the target's own dump is finished. If that dump failed, nothing is
// dropped and the import does not run.
void BaldorWidget::safetyDumpFinished(bool success, const QString &result)
{
    if (!success) {
        importLog()->appendPlainText(tr("The target database could not be saved, it is left as it was:\n%1").arg(result));
        importFinished(false, result);
        return;
    }
    // From here on a non-empty safetyFile tells importFinished that a failed import must be rolled
    // back, so it has to be set before the import starts.
    safetyFile = result;
    if (!reCreateDatabase(target())) {
        importLog()->appendPlainText(tr("The target database could not be re-created, the import goes into it as it is."));
        safetyFile.clear();
    }
    runImport();
}

// Builds a runner but does not start it. The caller connects restoreFinished first and arranges
// the deletion; the widget as parent is the fallback owner.
DBRestorer *BaldorWidget::newRestorer(const QSqlDatabase &db, const QString &file)
{
    auto *restorer = new DBRestorer(this);
    restorer->program = mysqlPath;
    restorer->dumpFile = file;
    // The runner's own host and port where the connection names none.
    if (!db.hostName().isEmpty())
        restorer->host = db.hostName();
    if (db.port() > 0)
        restorer->port = db.port();
    restorer->socket = socketOf(db);
    restorer->dbName = db.databaseName();
    restorer->user = db.userName();
    restorer->password = db.password();
    restorer->timeoutMs = ChildTimeoutMs;
    return restorer;
}

void BaldorWidget::runImport()
{
    // The hosted target always through the schema's own user.
    DBRestorer *restorer = newRestorer(target(), importFile);
    connect(restorer, &DBRestorer::restoreFinished, this, &BaldorWidget::importFinished);
    restorer->doRestore();
}

// Drops the database with all its content, so callers need a dump at hand. An invalid name is
// refused before any statement is sent.
bool BaldorWidget::reCreateDatabase(QSqlDatabase &db)
{
    if (!db.isOpen() && !db.open()) {
        qWarning().noquote() << "reCreateDatabase FAILED, ERROR: " << db.lastError().text();
        return false;
    }
    if (!DBBackuper::isValidDatabaseName(db.databaseName())) {
        qWarning().noquote() << "reCreateDatabase FAILED, not a valid database name:" << db.databaseName();
        return false;
    }
    // Two statements, each checked: in one text only the first one's result is read, so a
    // failed CREATE after the DROP was reported as done and the import had no database.
    const QString name = quoteIdentifier(db.databaseName());
    QSqlQuery q(db);
    // The || stops at the first failure, so CREATE is not attempted after a failed DROP, and
    // lastError belongs to the statement that failed.
    if (!q.exec(QStringLiteral("DROP DATABASE ") + name) || !q.exec(QStringLiteral("CREATE DATABASE ") + name)) {
        qWarning().noquote() << "reCreateDatabase FAILED, ERROR: " << q.lastError().text();
        return false;
    }
    qInfo("reCreateDatabase '%s' SUCCESSFULLY", qPrintable(db.databaseName()));
    // The session's default database went away with the DROP. Reopening later selects the newly
    // created one.
    db.close();
    return true;
}

// Reached both as the slot of a restorer and by direct calls from startImport and
// safetyDumpFinished when no import took place.
void BaldorWidget::importFinished(bool success, QString result)
{
    // The cast keeps a direct call from deleting some other sender, such as the dump runner whose
    // signal led here.
    if (qobject_cast<DBRestorer *>(sender()))
        sender()->deleteLater();
    if (direction != 1 && direction != 2) {
        finishOperation(false);
        return;
    }
    QPlainTextEdit *log = importLog();
    log->appendPlainText(QStringLiteral("Import %1").arg(success ? QStringLiteral("SUCCESS") : QStringLiteral("FAILED")));
    if (!success)
        log->appendPlainText(result);
    if (!success && !safetyFile.isEmpty()) {
        // Put the target back as it was before its re-creation.
        log->appendPlainText(tr("Restoring the target database from its own dump..."));
        const QString back = safetyFile;
        // Cleared before the attempt, so the rollback is tried once for each failed import.
        safetyFile.clear();
        if (!reCreateDatabase(target())) {
            log->appendPlainText(tr("The target database could not be re-created; its dump is %1").arg(back));
            finishOperation(false, true);
            return;
        }
        DBRestorer *restorer = newRestorer(target(), back);
        connect(restorer, &DBRestorer::restoreFinished, this, [this, restorer](bool ok, const QString &text) {
            restorer->deleteLater();
            restoreBackFinished(ok, text);
        });
        restorer->doRestore();
        return;
    }
    if (direction == 1) {
        // Added on this path alone: a rollback returns earlier, so a target restored from its own
        // dump gets back its server.* values without this entry.
        savedVars.insert(QStringLiteral("T-TARVO"), 1);
        restoreDatabaseVariables(ostrelDb);
    }
    finishOperation(success, true);
}

// Ends a rollback. The operation counts as failed even when the restore worked, because the
// migration itself did not succeed.
void BaldorWidget::restoreBackFinished(bool success, const QString &result)
{
    QPlainTextEdit *log = importLog();
    log->appendPlainText(success ? tr("The target database was restored.") : tr("The target database could not be restored:\n%1").arg(result));
    if (direction == 1)
        restoreDatabaseVariables(ostrelDb);
    finishOperation(false, true);
}

// Common end of every operation that got past the version check. The imported flag affects only
// the separator lines in the logs, not the result.
void BaldorWidget::finishOperation(bool success, bool imported)
{
    if (imported) {
        ui->logLocal->appendPlainText(QStringLiteral("\n===========================\n"));
        ui->logOstrel->appendPlainText(QStringLiteral("\n===========================\n"));
    }
    if (m_busy)
        QApplication::restoreOverrideCursor();
    m_busy = false;
    setButtonsEnabled(true);
    localDb.close();
    ostrelDb.close();
    // Emitted last, when the buttons, cursor and connections are already reset, so a connected
    // slot finds the widget idle.
    emit operationFinished(success);
}

void BaldorWidget::storeDatabaseVariables(QSqlDatabase &db)
{
    if (!db.isOpen() && !db.open()) {
        qCritical().noquote() << "SQL ERROR on storeDatabaseVariables:" << db.lastError().text();
        return;
    }
    QSqlQuery q(db);
    // The dot is literal and % matches any rest: server.url is taken, serverurl is not.
    if (!q.exec(QStringLiteral("SELECT name, value FROM vars WHERE name LIKE 'server.%'"))) {
        qCritical().noquote() << "SQL ERROR on storeDatabaseVariables:" << q.lastError().text();
        return;
    }
    // Emptied only after the query has succeeded, so the map then holds exactly the rows just
    // read.
    savedVars.clear();
    while (q.next())
        savedVars.insert(q.value(0).toString(), q.value(1));
    qDebug("storeDatabaseVariables - stored %i variables", int(savedVars.size()));
}

// Writes savedVars back as inserts that turn into updates when the name exists, which relies on a
// unique key on vars.name. Without one, repeated runs would add duplicate rows.
void BaldorWidget::restoreDatabaseVariables(QSqlDatabase &db)
{
    if (!db.isOpen() && !db.open()) {
        qCritical().noquote() << "restoreDatabaseVariables - SQL error:" << db.lastError().text();
        return;
    }
    QVariantList names;
    QVariantList values;
    // One pass fills both lists, so equal positions belong together: names[0] goes with values[0].
    for (auto it = savedVars.constBegin(); it != savedVars.constEnd(); ++it) {
        names << it.key();
        values << it.value();
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO %1.vars (name, value) VALUES (?, ?) ON DUPLICATE KEY UPDATE value = VALUES(value)")
                  .arg(quoteIdentifier(db.databaseName())));
    q.addBindValue(names);
    q.addBindValue(values);
    // execBatch runs the statement once for each list position, which is why whole lists were
    // bound to the two placeholders, in placeholder order.
    if (!q.execBatch()) {
        qCritical().noquote() << "restoreDatabaseVariables - SQL error:" << q.lastError().text();
        return;
    }
    qDebug("restoreDatabaseVariables - restored %i variables (affected rows: %i)", int(names.size()), q.numRowsAffected());
}

// Fixes a dump picked by the user, replacing that file itself. It runs synchronously and outside
// the migration sequence: m_busy stays untouched and operationFinished is not emitted.
void BaldorWidget::on_butFixDump_clicked()
{
    const QString file = UiServices::instance()->getOpenFileName(this, tr("Open (My)SQL DUMP file for DEFINER fixing"), QString(),
                                                                 tr("SQL files (*.sql);;All files (*.*)"));
    if (file.isEmpty())
        return;
    WaitCursor wait;
    ui->logLocal->appendPlainText(QStringLiteral("\nFIXING dump file '%1'...").arg(file));
    QCoreApplication::processEvents();
    const bool ok = fixDump(file);
    ui->logLocal->appendPlainText(QStringLiteral("FIXING dump file '%1' %2").arg(file, ok ? QStringLiteral("SUCCESS") : QStringLiteral("FAILED!")));
}
