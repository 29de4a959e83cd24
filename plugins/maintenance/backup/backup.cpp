/*
 * Dumps a database on the weekdays and at the time set in its settings, then thins out old dumps.
 * A timer calls start(), which opens a connection cloned from the first database handed over and
 * asks needBackupAt() whether a slot is due. If so, doBackup() hands the job to a DBBackuper,
 * whose signal leads to backuperFinished(); that books the slot, rotates the folder and clears the
 * flags. needBackupAt() has to come before doBackup(), because it also sets the folder and the
 * slot stamp that the later steps use. m_checking and m_running turn away a start() that comes
 * meanwhile.
 */
#include "backup.h"

#include "dbbackuper.h"
#include "tarvodbsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QStandardPaths>
#include <QThread>
#include <QtDebug>

#include "datadirhelper.h"

namespace {

const QString kDefaultPath = QStringLiteral("server/backups");
// One dump may run five minutes from the program's start, unless "Backup/timeout" of virto.ini
// (seconds) gives a larger database the time its dump takes.
constexpr int kTimeLimitS = 300;

// Looked up anew for each dump. A missing, unreadable, zero or negative setting falls back to 300
// s, that is 300000 ms; "900" gives 900000.
int timeLimitMs()
{
    const QString dir = DataDirHelper::currentDataDir().isEmpty() ? DataDirHelper::getDataDir(false)
                                                                  : DataDirHelper::currentDataDir();
    QSettings ini(dir + QStringLiteral("/virto.ini"), QSettings::IniFormat);
    bool ok = false;
    const int s = ini.value(QStringLiteral("Backup/timeout"), kTimeLimitS).toInt(&ok);
    return (ok && s > 0 ? s : kTimeLimitS) * 1000;
}

// Text that is no time counts as midnight, so such a slot is due from the first check of the day.
QTime slotTime(const QVariant &value)
{
    const QTime t = QTime::fromString(QString::fromUtf8(value.toByteArray()).trimmed(), QStringLiteral("hh:mm"));
    return t.isValid() ? t : QTime(0, 0);
}

// 2 November 2026 at 02:30 becomes 2611020230. Later slots give larger numbers, so stamps can be
// compared directly; the value is already beyond a signed 32-bit integer.
quint64 slotStamp(const QDate &date, const QTime &time)
{
    return QDateTime(date, time).toString(QStringLiteral("yyMMddhhmm")).toULongLong();
}

QString text(const QVariant &v)
{
    return v.userType() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
}

} // namespace

Backup::Backup(QObject *parent) : QObject(parent)
{
    // The first check comes a minute after construction, and a slot is noticed by the first tick
    // at or after its time.
    m_timer.setInterval(60000);
    connect(&m_timer, &QTimer::timeout, this, &Backup::start);
    m_timer.start();
}

Backup::~Backup()
{
    m_timer.stop();
    delete m_runner;
    // After the application object the connection registry is gone (plug-ins unloaded at exit).
    if (m_db.isValid() && QCoreApplication::instance()) {
        m_db.close();
        // Our own handle has to be let go before removeDatabase(), or Qt warns that the connection
        // is still in use.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
}

QString Backup::getVersion() const
{
    return QStringLiteral(BACKUP_VERSION);
}

QMap<QString, QString> Backup::getVerInfo() const
{
    QMap<QString, QString> info;
    info.insert(QStringLiteral("VER"), getVersion());
    info.insert(QStringLiteral("ostrelType"), QStringLiteral("PLG.BK"));
    // __DATE__ pads a one-digit day with a second space, which simplified() folds so that "d"
    // matches. The month name is English whatever the system's language, hence the fixed locale.
    const QDateTime built = QLocale(QLocale::English, QLocale::UnitedStates)
                                .toDateTime(QString::fromLatin1(__DATE__ " " __TIME__).simplified(),
                                            QStringLiteral("MMM d yyyy hh:mm:ss"));
    if (built.isValid())
        info.insert(QStringLiteral("BUILD"), built.toString(QStringLiteral("yyMMddhhmm")));
    info.insert(QStringLiteral("TARVODB"), QStringLiteral("20.03.05"));
    return info;
}

// The environment variable wins unchecked, then the search path, then /usr/bin. The result is
// never empty, so a missing program comes to light only when the dump is started.
QString Backup::dumpProgram()
{
    const QString env = qEnvironmentVariable("TARVO_MARIADB_DUMP");
    if (!env.isEmpty())
        return env;
    QString p = QStandardPaths::findExecutable(QStringLiteral("mariadb-dump"));
    if (p.isEmpty())
        p = QStandardPaths::findExecutable(QStringLiteral("mariadb-dump"), {QStringLiteral("/usr/bin")});
    return p.isEmpty() ? QStringLiteral("/usr/bin/mariadb-dump") : p;
}

// The rest after the database name must be exactly a stamp. For "firm",
// "firm_2026-11-02_02-30-00.sql" matches, while "firm_old_2026-11-02_02-30-00.sql" does not, so
// rotation leaves the dumps of a database with a longer name alone.
bool Backup::isDumpOf(const QString &fileName, const QString &database)
{
    static const QRegularExpression stamp(QStringLiteral("^_....-..-.._..-..-..\\.sql$"));
    return fileName.startsWith(database) && stamp.match(fileName.mid(database.size())).hasMatch();
}

// The first database becomes the source of the dumps; later ones are only added to the list.
// setDatabase() takes no lock itself, as this method already holds it.
void Backup::addDatabase(const QSqlDatabase &db)
{
    QMutexLocker locker(&m_lock);
    if (level() > 1)
        qDebug("Backup::addDatabase(%s): %s", qPrintable(db.databaseName()), qPrintable(db.connectionName()));
    if (m_databases.isEmpty())
        setDatabase(db);
    m_databases << db;
}

void Backup::setDatabase(const QSqlDatabase &db)
{
    // The object's address in the name keeps the connections of two instances apart in Qt's global
    // registry.
    m_name = QStringLiteral("VIRTO.Backup.%1.%2").arg(quintptr(this), 0, 16).arg(db.databaseName());
    if (level() > 1)
        qDebug("Backup::setDatabase(%s): %s", qPrintable(db.databaseName()), qPrintable(m_name));
    if (m_db.isOpen())
        m_db.close();
    m_source = db;
}

void Backup::makeConnection()
{
    // A connection belongs to the thread that made it, so the clone is made here, in the
    // plug-in's thread, and not where the service hands the database over.
    if (m_db.isValid() || !m_source.isValid())
        return;
    // An existing connection of this name is fetched without opening it, and a clone starts closed
    // as well; openDb() does the opening. The settings below are copied in both cases, so a reused
    // connection follows the source too.
    m_db = QSqlDatabase::contains(m_name) ? QSqlDatabase::database(m_name, false)
                                           : QSqlDatabase::cloneDatabase(m_source, m_name);
    m_db.setDatabaseName(m_source.databaseName());
    m_db.setUserName(m_source.userName());
    m_db.setPassword(m_source.password());
}

bool Backup::openDb()
{
    return m_db.isOpen() || m_db.open();
}

void Backup::start()
{
    if (level())
        qDebug("Backup::start()");
    // m_checking covers the decision below, m_running the dump itself, which may outlast several
    // ticks.
    if (m_checking || m_running) {
        if (level())
            qWarning("void Backup::start() Can not start backup, because previous not finished!");
        return;
    }
    QMutexLocker locker(&m_lock);
    makeConnection();
    if (!m_db.isValid()) {
        if (level())
            qWarning("void Backup::start() Can not start backup - invalid database for backup");
        return;
    }
    m_checking = true;
    // A failure is only logged here: needBackupAt() tries once more and answers false if the
    // database stays closed.
    if (!openDb() && m_db.lastError().isValid())
        qCritical("Backup::start() - SQL ERROR: %s", qPrintable(m_db.lastError().text()));
    if (needBackup()) {
        emit started(m_name);
        doBackup();
    } else if (level()) {
        qInfo("void Backup::start() - backup is not needed");
    }
    // The settings are read by now; backuperFinished() opens the connection again for the booking.
    m_db.close();
    m_checking = false;
}

bool Backup::needBackup()
{
    return needBackupAt(QDateTime::currentDateTime());
}

// More than a question: a true answer leaves the target folder in m_backupPath and the slot in
// m_slotStamp for the dump that follows. The connection stays open for the caller to close.
bool Backup::needBackupAt(const QDateTime &now)
{
    if (level() > 1)
        qDebug("Backup::needBackup()");
    if (m_running) {
        if (level())
            qWarning("Backup::needBackup() - backup is in progress, terminate!");
        return false;
    }
    makeConnection();
    if (!openDb()) {
        qWarning("Backup::needBackup() - database '%s' (connection '%s' NOT opened - backup terminate!",
                 qPrintable(m_db.databaseName()), qPrintable(m_db.connectionName()));
        return false;
    }
    const TarvoDbSettings vars(m_db);
    const QMap<QString, QVariant> v = vars.variableGetMultiple(
        QStringList{QStringLiteral("maintenance.backup.days"), QStringLiteral("maintenance.backup.path"),
                    QStringLiteral("maintenance.backup.time"), QStringLiteral("maintenance.backup.last"),
                    QStringLiteral("maintenance.backup.done"), QStringLiteral("lastBackup.time")});
    // A bit mask of weekdays, bit 0 being Monday; 0 switches the backup off.
    const uint days = text(v.value(QStringLiteral("maintenance.backup.days"))).toUInt() & 0xff;
    if (days == 0)
        return false;
    const qint64 nowS = now.toSecsSinceEpoch();
    // Unix seconds of the desktop program's last dump.
    const qint64 desktopLast = text(v.value(QStringLiteral("lastBackup.time"))).toLongLong();
    // Holds back for the 299 seconds after the desktop dump: one at second 1000 blocks up to 1299,
    // and 1300 is free again. A missing setting reads as 0 and blocks nothing.
    if (desktopLast + 299 >= nowS)
        return false;
    // An empty path is the default folder, never the root.
    const QString path = text(v.value(QStringLiteral("maintenance.backup.path"))).trimmed();
    m_backupPath = path.isEmpty() ? kDefaultPath : path;
    // A mask of 31 means Monday to Friday: Saturday is day 6, its bit is 32, and 31 & 32 is 0.
    if (!(days & (1u << (now.date().dayOfWeek() - 1))))
        return false;
    const QTime slot = slotTime(v.value(QStringLiteral("maintenance.backup.time"), QByteArray("00:00")));
    const quint64 stamp = slotStamp(now.date(), slot);
    const qint64 last = text(v.value(QStringLiteral("maintenance.backup.last"))).toLongLong();
    if (last + 299 >= nowS)
        return false;
    // Any later time of the same day still qualifies, so a program started at 10:00 makes up for
    // the 02:30 slot. After midnight the stamp is the new day's and the missed slot is dropped.
    if (now.time() < slot)
        return false;
    // Lets each slot through once. With 2611020230 done, moving the time to 14:00 gives 2611021400
    // and a second dump that day, while moving it to 01:00 takes effect the next day.
    if (text(v.value(QStringLiteral("maintenance.backup.done"))).toULongLong() >= stamp)
        return false;
    // The dump that follows is booked under this slot, also when it ends after midnight.
    m_slotStamp = stamp;
    return true;
}

void Backup::doBackup()
{
    if (level())
        qDebug("Backup::doBackup()");
    // Set before the runner starts, so that even a result reported from within its doBackup()
    // finds the flag set and clears it for good.
    m_running = true;
    delete m_runner;
    m_runner = new DBBackuper(this);
    connect(m_runner, &DBBackuper::backupFinished, this, &Backup::backuperFinished);
    m_runner->program = dumpProgram();
    m_runner->outPath = QDir::toNativeSeparators(m_backupPath);
    m_runner->dbName = m_db.databaseName();
    m_runner->user = m_db.userName();
    m_runner->password = m_db.password();
    // The connection's own server: on Linux the dump program's default (its compiled-in
    // socket) is not the server of TARVODB, which runs with a socket or port of its own.
    m_runner->host = m_db.hostName();
    // QSqlDatabase reports an unset port as -1, which is passed on as 0.
    m_runner->port = m_db.port() > 0 ? m_db.port() : 0;
    // Takes the option at the start or after a semicolon, up to the next one: "A=1;
    // UNIX_SOCKET=/run/db.sock" gives "/run/db.sock". Without it the runner's socket is left
    // untouched.
    static const QRegularExpression socketOption(QStringLiteral("(?:^|;)\\s*UNIX_SOCKET=([^;]*)"));
    const auto m = socketOption.match(m_db.connectOptions());
    if (m.hasMatch())
        m_runner->socket = m.captured(1).trimmed();
    m_runner->debugLevel = quint8(level());
    m_runner->recordLastBackup = false;
    m_runner->timeoutMs = timeLimitMs();
    // A folder that cannot be made is logged; the dump program then fails on it. A new folder is
    // owner-only: the dumps hold the whole database.
    m_runner->folderFailureEnds = false;
    m_runner->logCommand = false;
    // A single transaction lets InnoDB tables be read from one consistent snapshot while others go
    // on writing; -R adds the stored routines.
    m_runner->setOptions(QStringList{QStringLiteral("--single-transaction"), QStringLiteral("-R"),
                                     QStringLiteral("--triggers")});
    m_runner->doBackup();
}

// On success `result` is the path of the dump, otherwise the error text.
void Backup::backuperFinished(bool success, QString result)
{
    if (level())
        qDebug() << "Backup::backuperFinished(" << (success ? "true" : "false") << ") result:" << result;
    if (m_runner) {
        // The runner is the sender of the signal being handled, so it must outlive this call;
        // deletion waits for the event loop.
        m_runner->deleteLater();
        m_runner = nullptr;
    }
    // Nothing is booked after a failure, so a later tick of the same day finds the slot still open
    // and tries again.
    if (!success) {
        qCritical() << "Backuper failed! Error:" << result;
    } else {
        if (!openDb() && m_db.lastError().isValid())
            qCritical("Backup::start() - SQL ERROR: %s", qPrintable(m_db.lastError().text()));
        TarvoDbSettings vars(m_db);
        const QMap<QString, QVariant> values{
            {QStringLiteral("maintenance.backup.last"), QDateTime::currentSecsSinceEpoch()},
            {QStringLiteral("maintenance.backup.file"), QFileInfo(result).fileName()},
            {QStringLiteral("maintenance.backup.done"), m_slotStamp}};
        if (!vars.variableSetMultiple(values))
            qWarning("Backup: 'lastBackup' not saved into GlobalSettings!");
        const QMap<QString, QVariant> rotate = vars.variableGetMultiple(QStringLiteral("maintenance.backuprotate."));
        bool ok = false;
        // Missing settings mean type 1 and value 60: dumps older than 60 days go. A stored 0 or
        // text that is no number gives 0 and turns the rotation off.
        int type = text(rotate.value(QStringLiteral("maintenance.backuprotate.type"))).toInt(&ok);
        if (!rotate.contains(QStringLiteral("maintenance.backuprotate.type")))
            type = 1;
        uint value = text(rotate.value(QStringLiteral("maintenance.backuprotate.value"))).toUInt();
        if (!rotate.contains(QStringLiteral("maintenance.backuprotate.value")))
            value = 60;
        if (type != 0)
            rotateBackups(type, value);
    }
    m_db.close();
    emit finished(m_name);
    // Cleared after the signal, so a start() called directly from a slot of finished() is still
    // turned away.
    m_running = false;
    m_checking = false;
}

// Type 1 removes by age in days, type 2 keeps the `value` newest; other types choose nothing. It
// runs after a successful dump, so the new file counts among those kept.
void Backup::rotateBackups(int type, uint value)
{
    if (level())
        qDebug("Backup::rotateBackups(%i, %u)", type, value);
    if (type == 0 || value == 0)
        return;
    const QString database = m_db.databaseName();
    const QString mask = database + QStringLiteral("_????" "-??" "-??_??" "-??" "-??.sql");
    QDir dir(m_backupPath);
    QFileInfoList files;
    const QFileInfoList all = dir.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &fi : all)
        if (isDumpOf(fi.fileName(), database))
            files << fi;
    // Newest first, which the count rule relies on; files of equal time stay in name order.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() > b.lastModified();
    });
    if (level() > 1)
        qInfo("Backup: files in backup directory '%s': %i", qPrintable(m_backupPath), int(files.size()));
    if (files.isEmpty()) {
        qWarning("Backup: can't find files in backup directory '%s' by filter mask '%s'!", qPrintable(m_backupPath),
                 qPrintable(mask));
        return;
    }
    QStringList chosen;
    if (type == 1) {
        // 60 days are 5184000 seconds. The cast comes before the minus sign, as negating an
        // unsigned value would wrap to a huge positive one.
        const QDateTime limit = QDateTime::currentDateTime().addSecs(-qint64(value) * 86400);
        const QString fmt = QLocale::system().dateTimeFormat(QLocale::ShortFormat);
        if (level())
            qDebug("Backup::rotateBackups(%i, %u) - searching for files older than %s", type, value,
                   qPrintable(limit.toString(fmt)));
        // Age is the file's modification time, not the stamp in its name.
        for (const QFileInfo &fi : qAsConst(files)) {
            if (level() > 1)
                qDebug("Backup::rotateBackups(%i, %u) - checking file: '%s' - time: %s", type, value,
                       qPrintable(fi.fileName()), qPrintable(fi.lastModified().toString(fmt)));
            if (fi.lastModified().isValid() && fi.lastModified() < limit)
                chosen << fi.absoluteFilePath();
        }
    } else if (type == 2) {
        // With value 3 and five files, indexes 3 and 4 go, the two oldest; with three files or
        // fewer none does.
        for (int i = int(value); i < files.size(); ++i)
            chosen << files.at(i).absoluteFilePath();
    }
    if (!chosen.isEmpty()) {
        if (level())
            qDebug("Backup: removing %i old backup file(s)..", int(chosen.size()));
        deleteFiles(chosen);
    }
}

void Backup::deleteFiles(const QStringList &files)
{
    if (level())
        qDebug("Backup::deleteFiles(count: %i)", int(files.size()));
    if (files.isEmpty())
        return;
    // A file that cannot be removed is logged and the rest still go; it stays in the folder for
    // the next rotation to consider.
    for (const QString &f : files) {
        if (!QFile::remove(f))
            qWarning("Backup: can't remove file '%s'!", qPrintable(f));
        else if (level() > 1)
            qInfo("Backup: file '%s' was removed", qPrintable(f));
    }
    if (level())
        qDebug("Backup: %u old backup file(s) removed", uint(files.size()));
}
