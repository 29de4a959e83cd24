#include "dbbackuper.h"

#include "clientoptionfile.h"
#include "descriptors.h"
#include "globalsettings.h"
#include "ownerfile.h"
#include "processglobals.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtDebug>

#include <cerrno>

namespace {

// Ends a dump that still runs; its signals no longer reach `receiver`.
void stopProcess(QProcess *process, QObject *receiver)
{
    if (!process)
        return;
    process->disconnect(receiver);
    process->kill();
    process->waitForFinished(5000);
}

} // namespace

QString readClientErrorBlock(QProcess *process)
{
    QByteArray bytes = process->readAllStandardError();
    const int zero = int(bytes.indexOf('\0'));
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

DBBackuper::DBBackuper(QObject *parent) : QObject(parent)
{
    // Not a fixed level of its own: the command and the dump's output would be logged at level 0 too.
    debugLevel = quint8(qMin<quint16>(Tarvo::debugLevel(), 255));
    program = QStandardPaths::findExecutable(QStringLiteral("mariadb-dump"));
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("mysqldump"));
    outPath = Tarvo::dataDirectory() + QStringLiteral("/backups");
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("timeLimit"));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &DBBackuper::backuperTimeout);
}

DBBackuper::~DBBackuper()
{
    stopProcess(m_process, this);
}

void DBBackuper::setOptions(const QString &options)
{
    dumpOptions = QProcess::splitCommand(options);
}

bool DBBackuper::isValidDatabaseName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_$][A-Za-z0-9_$-]{0,63}$"));
    return re.match(name).hasMatch();
}

QString DBBackuper::partFile() const
{
    return m_file + QStringLiteral(".part");
}

void DBBackuper::finish(bool success, const QString &result)
{
    if (m_finished)
        return;
    m_timer->stop();
    if (!success && !m_file.isEmpty())
        QFile::remove(partFile());
    if (m_process) {
        m_process->deleteLater();
        m_process = nullptr;
    }
    m_optionFile.reset();
    m_finished = true;
    emit backupFinished(success, result);
}

void DBBackuper::doBackup()
{
    if (debugLevel)
        qDebug("DBBackuper::doBackup()");
    m_finished = false;
    m_file.clear();
    m_errorText.clear();
    emit backupStarted();
    const QFileInfo fi(program);
    if (!fi.isFile())
        return finish(false, QStringLiteral("This is not a file '%1'!").arg(program));
    if (!fi.isExecutable())
        return finish(false, QStringLiteral("This is not a executable file '%1'!").arg(program));
    // A path with a suffix names the file itself; one without, or an existing folder, is the
    // folder of a new file.
    const bool named = !QFileInfo(outPath).isDir() && !QFileInfo(outPath).suffix().isEmpty();
    const QString folder = named ? QFileInfo(outPath).absolutePath() : outPath;
    if (folderFailureEnds) {
        if (!QDir().mkpath(folder))
            return finish(false, QStringLiteral("Could not create backup directory '%1'!").arg(folder));
    } else if (!named && !outPath.isEmpty() && !QFileInfo(outPath).isDir()) {
        makeFolder(outPath);
    }
    if (user.isEmpty())
        return finish(false, QStringLiteral("Username is required!"));
    if (dbName.isEmpty())
        return finish(false, QStringLiteral("Database name is required!"));
    // The name is the program's last argument: one like an option would change the run.
    if (!isValidDatabaseName(dbName))
        return finish(false, QStringLiteral("Invalid database name '%1'!").arg(dbName));

    m_optionFile = std::make_unique<ClientOptionFile>(host, port, user, password, socket);
    if (!m_optionFile->isValid())
        return finish(false, QStringLiteral("Could not write the connection options!"));
    m_file = named ? outPath
                   : QDir::cleanPath(outPath + QLatin1Char('/') +
                                     QStringLiteral("%1_%2.sql").arg(dbName, QDateTime::currentDateTime().toString(
                                                                                 QStringLiteral("yyyy-MM-dd_hh-mm-ss"))));
    // The dump goes to "<file>.part", owner-only from the start, and gets its name only when the
    // dump program succeeded: a failed run leaves no .sql file.
    QFile::remove(partFile());
    // Without its folder the dump program writes nothing either; it reports the failure itself.
    if (!OwnerFile::prepare(partFile()) && (folderFailureEnds || QFileInfo(QFileInfo(partFile()).absolutePath()).isDir()))
        return finish(false, QStringLiteral("Could not create backup file '%1'!").arg(partFile()));
    QStringList args{m_optionFile->argument()};
    args << dumpOptions << (QStringLiteral("--result-file=") + partFile()) << dbName;
    // The option file holds the password; the logged command shows only its path, and the
    // password's text is masked wherever else it occurs (a database or folder of that name).
    if (logCommand) {
        QString command = program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
        if (!password.isEmpty())
            command.replace(password, QStringLiteral("*****"));
        qDebug().noquote() << "DBBackuper - command:" << command;
    }

    m_process = new QProcess(this);
    connect(m_process, &QProcess::errorOccurred, this, &DBBackuper::backuperError);
    connect(m_process, &QProcess::finished, this, &DBBackuper::backuperFinished);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &DBBackuper::backuperReadyRead);
    connect(m_process, &QProcess::readyReadStandardError, this, &DBBackuper::backuperReadyReadError);
    connect(m_process, &QProcess::started, this, &DBBackuper::backuperStarted);
    Descriptors::startWithStandardOnly(*m_process);
    m_process->start(program, args, QIODevice::ReadOnly);
}

void DBBackuper::backuperStarted()
{
    m_timer->start(timeoutMs);
}

void DBBackuper::backuperTimeout()
{
    if (debugLevel)
        qDebug("DBBackuper::backuperTimeout()");
    stopProcess(m_process, this);
    finish(false, QStringLiteral("Backuper timeout!"));
}

QString DBBackuper::failureText() const
{
    if (!m_errorText.trimmed().isEmpty())
        return m_errorText.trimmed();
    return m_process ? m_process->errorString() : QString();
}

void DBBackuper::backuperError(QProcess::ProcessError error)
{
    qDebug("DBBackuper::backuperError()");
    // A crash ends the process as well: its end reports it, once (reported twice, the backup
    // plug-in would announce its run's end twice).
    if (error == QProcess::FailedToStart && m_process)
        finish(false, failureText());
}

void DBBackuper::backuperReadyRead()
{
    if (!m_process)
        return;
    const QByteArray out = m_process->readAllStandardOutput();
    qDebug("DBBackuper::backuperReadyRead()");
    qDebug().noquote() << "DBBackuper - Output:" << QString::fromLocal8Bit(out);
}

void DBBackuper::makeFolder(const QString &folder)
{
    qWarning().noquote() << "Backup path" << folder << "is not valid directory - trying create..";
    errno = 0;
    if (QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    else
        qCritical().noquote() << "Could not create backup directory" << folder << "ERROR:" << errno;
}

void DBBackuper::backuperReadyReadError()
{
    if (debugLevel)
        qDebug("DBBackuper::backuperReadyReadError()");
    readErrorChunk();
}

void DBBackuper::readErrorChunk()
{
    if (!m_process)
        return;
    const QString text = readClientErrorBlock(m_process);
    if (text.isEmpty())
        return;
    // The client may write its message in several pieces: the failure names all of them (the
    // last piece alone may be the end of a line, not the error).
    m_errorText += text;
    qWarning().noquote() << "DBBackuper - Error:" << text.trimmed();
}

void DBBackuper::backuperStateChanged(QProcess::ProcessState newState)
{
    static const char *const names[] = {"NotRunning", "Starting", "Running"};
    qDebug(" DBBackuper::backuperStateChanged(%s)", names[qBound(0, int(newState), 2)]);
}

void DBBackuper::backuperFinished(int exitCode, QProcess::ExitStatus status)
{
    if (!m_process)
        return;
    if (debugLevel)
        qDebug("DBBackuper::backuperFinished()");
    readErrorChunk();
    if (status != QProcess::NormalExit || exitCode != 0)
        return finish(false, failureText());
    QFile::remove(m_file);
    if (!QFile::rename(partFile(), m_file))
        return finish(false, QStringLiteral("Could not rename '%1' to '%2'!").arg(partFile(), m_file));
    if (recordLastBackup) {
        // Unix seconds: the restore question and the backup plug-in's interval read it so.
        const bool ok = GlobalSettings::variableSetMultiple(
            {{QStringLiteral("lastBackup.time"), QDateTime::currentSecsSinceEpoch()},
             {QStringLiteral("lastBackup.file"), QFileInfo(m_file).fileName()}});
        if (!ok)
            qWarning() << "DBBackuper: 'lastBackup' not saved into GlobalSettings!";
    }
    finish(true, m_file);
}
