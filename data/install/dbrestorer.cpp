#include "dbrestorer.h"

#include "clientoptionfile.h"
#include "dbbackuper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace {

#ifdef TARVO_MIGRATION_TOOL
constexpr bool MigrationTool = true;
#else
constexpr bool MigrationTool = false;
#endif

} // namespace

DBRestorer::DBRestorer(QObject *parent) : QObject(parent)
{
    if (MigrationTool) {
        host = QStringLiteral("localhost");
        port = 3306;
        timeoutMs = 900000;
    }
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DBRestorer::restorerTimeout);
    createProcess();
}

DBRestorer::~DBRestorer()
{
    m_process->disconnect(this);
    stopClient();
}

void DBRestorer::createProcess()
{
    m_process = new QProcess(this);
    connect(m_process, &QProcess::errorOccurred, this, &DBRestorer::restorerError);
    connect(m_process, &QProcess::finished, this, &DBRestorer::restorerFinished);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &DBRestorer::restorerReadyRead);
    connect(m_process, &QProcess::readyReadStandardError, this, &DBRestorer::restorerReadyReadError);
    connect(m_process, &QProcess::started, this, &DBRestorer::restorerStarted);
}

void DBRestorer::stopClient()
{
    if (m_process->state() == QProcess::NotRunning)
        return;
    m_process->kill();
    m_process->waitForFinished(5000);
}

void DBRestorer::report(bool ok, const QString &message)
{
    m_timer.stop();
    m_optionFile.reset();
    emit restoreFinished(ok, message);
}

void DBRestorer::finish(bool ok, const QString &message)
{
    if (m_finished)
        return;
    m_finished = true;
    report(ok, message);
}

bool DBRestorer::isBlankFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    char buffer[65536];
    for (;;) {
        const qint64 n = f.read(buffer, sizeof buffer);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!QByteArray::fromRawData(buffer, int(n)).trimmed().isEmpty())
            return false;
    }
}

QStringList DBRestorer::clientArguments(const QString &optionFileArgument) const
{
    // The option file must come first; a value follows its option as an argument of its own.
    QStringList args{optionFileArgument};
    if (MigrationTool)
        args << QStringLiteral("-h") << host;
    args << QStringLiteral("-u") << user;
    if (MigrationTool) {
        args << QStringLiteral("-P") << QString::number(port);
        // A port on the command line means TCP to the client; a socket given after it wins.
        if (!socket.isEmpty())
            args << QStringLiteral("-S") << socket;
    }
    // --sandbox: a dump's client commands (\! shell, \. source, tee) are refused; only SQL runs.
    args << QStringLiteral("-D") << dbName << QStringLiteral("--sandbox") << QStringLiteral("--batch");
    return args;
}

void DBRestorer::doRestore()
{
    emit restoreStarted();
    errorText.clear();
    m_finished = false;
    const QFileInfo fi(program);
    if (!fi.isFile())
        return finish(false, QStringLiteral("This is not a file '%1'!").arg(program));
    if (!fi.isExecutable())
        return finish(false, QStringLiteral("This is not a executable file '%1'!").arg(program));
    if (user.isEmpty())
        return finish(false, QStringLiteral("Username is required!"));
    if (dbName.isEmpty())
        return finish(false, QStringLiteral("Database name is required!"));
    if (!DBBackuper::isValidDatabaseName(dbName))
        return finish(false, QStringLiteral("Invalid database name '%1'!").arg(dbName));
    // The dump is fed on the client's input: one that cannot be read is refused here.
    if (!QFileInfo(dumpFile).isFile())
        return finish(false, QStringLiteral("This is not a file '%1'!").arg(dumpFile));

    m_optionFile = std::make_unique<ClientOptionFile>(host, port, user, password, socket);
    if (!m_optionFile->isValid())
        return finish(false, QStringLiteral("Could not write the connection options!"));
    const QStringList args = clientArguments(m_optionFile->argument());
    QString command = QLatin1Char('"') + QDir::toNativeSeparators(program) + QStringLiteral("\" ")
        + args.join(QLatin1Char(' ')) + QStringLiteral(" < ") + QDir::toNativeSeparators(dumpFile);
    if (!password.isEmpty())
        command.replace(password, QStringLiteral("*****"));
    qDebug().noquote() << "DBRestorer - command:" << command;

    if (m_process->state() != QProcess::NotRunning) {
        // The client of an earlier run would not end: it keeps its process, this run gets a new one.
        m_process->disconnect(this);
        m_process->deleteLater();
        createProcess();
    }
    m_process->setStandardInputFile(dumpFile);
    m_process->start(program, args, QIODevice::ReadOnly);
}

void DBRestorer::restorerStarted()
{
    m_timer.start(timeoutMs);
}

void DBRestorer::restorerTimeout()
{
    if (m_finished)
        return;
    // Set first: the end of the stopped client is no second report.
    m_finished = true;
    stopClient();
    report(false, QStringLiteral("Restorer timeout!"));
}

QString DBRestorer::failureText() const
{
    const QString text = errorText.trimmed();
    return text.isEmpty() ? m_process->errorString() : text;
}

void DBRestorer::restorerError(QProcess::ProcessError error)
{
    qDebug("DBRestorer::restorerError()");
    // A crash ends the process as well: its end reports it.
    if (error == QProcess::FailedToStart)
        finish(false, failureText());
}

void DBRestorer::restorerFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (m_finished)
        return;
    restorerReadyReadError();
    if (exitStatus == QProcess::NormalExit && exitCode == 0)
        return finish(true, QStringLiteral("OK"));
    finish(false, failureText());
}

void DBRestorer::restorerReadyRead()
{
    const QString text = QString::fromLocal8Bit(m_process->readAllStandardOutput());
    qDebug("DBRestorer::restorerReadyRead()");
    qDebug().noquote() << (MigrationTool ? "DBRestorer - Output:" : "DBRestorer:") << text;
}

void DBRestorer::restorerReadyReadError()
{
    if (m_finished)
        return;
    const QString text = readClientErrorBlock(m_process);
    if (text.isEmpty())
        return;
    // The client may write its message in several pieces: the failure names all of them.
    errorText += text;
    qWarning().noquote() << (MigrationTool ? "DBRestorer - Error:" : "DBRestorer:") << text.trimmed();
}

void DBRestorer::restorerStateChanged(QProcess::ProcessState newState)
{
    static const char *const names[] = {"NotRunning", "Starting", "Running"};
    qDebug(" DBRestorer::restorerStateChanged(%s)", names[qBound(0, int(newState), 2)]);
}
