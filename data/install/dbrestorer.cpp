#include "dbrestorer.h"

#include "dbbackuper.h"
#include "serverprograms.h"

#include <QFileInfo>
#include <QtDebug>

DBRestorer::DBRestorer(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this]() {
        ServerPrograms::stopClientProcess(m_process, this);
        finish(false, QStringLiteral("Restorer timeout!"));
    });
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
    m_finished = false;
    if (!QFileInfo(file).isFile())
        return finish(false, QStringLiteral("This is not a file '%1'!").arg(file));
    const QFileInfo fi(program);
    if (!fi.isFile() || !fi.isExecutable())
        return finish(false, QStringLiteral("This is not a executable file '%1'!").arg(program));
    if (user.isEmpty())
        return finish(false, QStringLiteral("Username is required!"));
    if (database.isEmpty())
        return finish(false, QStringLiteral("Database name is required!"));
    if (!DBBackuper::isValidDatabaseName(database))
        return finish(false, QStringLiteral("Invalid database name '%1'!").arg(database));

    m_optionFile = std::make_unique<ClientOptionFile>(host, port, user, password, socket);
    if (!m_optionFile->isValid())
        return finish(false, QStringLiteral("Could not write the connection options!"));
    // --sandbox: a dump's client commands (\! shell, \. source, tee) are refused; only SQL runs.
    const QStringList args{m_optionFile->argument(), QStringLiteral("--sandbox"), QStringLiteral("--batch"), database};
    qDebug().noquote() << "DBRestorer - command:" << program << args.join(QLatin1Char(' ')) << "<" << file;

    m_process = new QProcess(this);
    m_process->setStandardInputFile(file);
    connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        if (!m_process)
            return;
        if (status == QProcess::NormalExit && code == 0)
            return finish(true, QStringLiteral("OK"));
        QString err = QString::fromLocal8Bit(m_process->readAllStandardError()).trimmed();
        if (err.isEmpty())
            err = m_process->errorString();
        finish(false, err);
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart && m_process)
            finish(false, m_process->errorString());
    });
    m_timer.start(timeoutMs);
    m_process->start(program, args, QIODevice::ReadOnly);
}
