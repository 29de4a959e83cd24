#include "dbrestorer.h"

#include "dbbackuper.h"
#include "serverprograms.h"

#include <QFileInfo>
#include <QtDebug>

DBRestorer::DBRestorer(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DBRestorer::restorerTimeout);
}

DBRestorer::~DBRestorer()
{
    ServerPrograms::stopClientProcess(m_process, this);
}

void DBRestorer::finish(bool ok, const QString &message)
{
    if (m_finished)
        return;
    m_timer.stop();
    if (m_process) {
        m_process->deleteLater();
        m_process = nullptr;
    }
    m_optionFile.reset();
    m_finished = true;
    emit restoreFinished(ok, message);
}

void DBRestorer::doRestore()
{
    emit restoreStarted();
    m_errorText.clear();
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
    // --sandbox: a dump's client commands (\! shell, \. source, tee) are refused; only SQL runs.
    const QStringList args{m_optionFile->argument(), QStringLiteral("--sandbox"), QStringLiteral("--batch"), dbName};
    qDebug().noquote() << "DBRestorer - command:" << program << args.join(QLatin1Char(' ')) << "<" << dumpFile;

    m_process = new QProcess(this);
    m_process->setStandardInputFile(dumpFile);
    connect(m_process, &QProcess::errorOccurred, this, &DBRestorer::restorerError);
    connect(m_process, &QProcess::finished, this, &DBRestorer::restorerFinished);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &DBRestorer::restorerReadyRead);
    connect(m_process, &QProcess::readyReadStandardError, this, &DBRestorer::restorerReadyReadError);
    connect(m_process, &QProcess::started, this, &DBRestorer::restorerStarted);
    m_process->start(program, args, QIODevice::ReadOnly);
}

void DBRestorer::restorerStarted()
{
    m_timer.start(timeoutMs);
}

void DBRestorer::restorerTimeout()
{
    ServerPrograms::stopClientProcess(m_process, this);
    finish(false, QStringLiteral("Restorer timeout!"));
}

QString DBRestorer::failureText() const
{
    if (!m_errorText.trimmed().isEmpty())
        return m_errorText.trimmed();
    return m_process ? m_process->errorString() : QString();
}

void DBRestorer::restorerError(QProcess::ProcessError error)
{
    qDebug("DBRestorer::restorerError()");
    // A crash ends the process as well: its end reports it.
    if (error == QProcess::FailedToStart && m_process)
        finish(false, failureText());
}

void DBRestorer::restorerFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (!m_process)
        return;
    restorerReadyReadError();
    if (exitStatus == QProcess::NormalExit && exitCode == 0)
        return finish(true, QStringLiteral("OK"));
    finish(false, failureText());
}

void DBRestorer::restorerReadyRead()
{
    if (!m_process)
        return;
    qDebug("DBRestorer::restorerReadyRead()");
    qDebug().noquote() << "DBRestorer:" << QString::fromLocal8Bit(m_process->readAllStandardOutput());
}

void DBRestorer::restorerReadyReadError()
{
    if (!m_process)
        return;
    const QString text = readClientErrorBlock(m_process);
    if (text.isEmpty())
        return;
    // The client may write its message in several pieces: the failure names all of them.
    m_errorText += text;
    qWarning().noquote() << "DBRestorer:" << text.trimmed();
}

void DBRestorer::restorerStateChanged(QProcess::ProcessState newState)
{
    static const char *const names[] = {"NotRunning", "Starting", "Running"};
    qDebug(" DBRestorer::restorerStateChanged(%s)", names[qBound(0, int(newState), 2)]);
}
