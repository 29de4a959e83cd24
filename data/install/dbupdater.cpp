/*
 * Runs a list of SQL scripts through the database client, one process per script, driven by the
 * event loop. startUpdate() checks the settings and the list, then doUpdate() checks one file,
 * writes a new option file and starts the client; updaterFinished() moves m_current on and
 * schedules doUpdate() again until m_count is reached. Apart from destruction, each way a run ends
 * leads through finish(), which sends updateFinished once, guarded by m_running. A failed script
 * ends the run, so the scripts after it, which may build on it, are not started.
 */
#include "dbupdater.h"

#include "dbbackuper.h"
#include "serverprograms.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtDebug>

DBUpdater::DBUpdater(QObject *parent) : QObject(parent)
{
    // Started anew for each client in updaterStarted(), so the limit applies per script: three
    // scripts at 300000 ms may take 15 minutes in all.
    m_timer.setSingleShot(true);
    // The client is stopped at the time-out: a run reported as failed would otherwise go on
    // changing the schema behind its caller and report a second time.
    connect(&m_timer, &QTimer::timeout, this, [this]() {
        // stopClientProcess() cuts the signals before it kills; otherwise the end of the killed
        // client would reach updaterFinished(), which would report a crash in place of the
        // time-out.
        ServerPrograms::stopClientProcess(m_process, this);
        finish(false, QStringLiteral("updater timedout!"));
    });
}

DBUpdater::~DBUpdater()
{
    ServerPrograms::stopClientProcess(m_process, this);
}

bool DBUpdater::hasDigest(const DlUpdFile &file)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    return hex.match(file.sha256).hasMatch();
}

QString DBUpdater::noDigestText(const DlUpdFile &file)
{
    return QStringLiteral("The update list gives no digest for '%1': it is not run!").arg(file.localPath);
}

bool DBUpdater::checkScript(const DlUpdFile &file, QString *why)
{
    auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    QFile f(file.localPath);
    if (!QFileInfo(file.localPath).isFile() || !f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("This is not a file '%1'!").arg(file.localPath));
    if (!hasDigest(file))
        return fail(noDigestText(file));
    const QByteArray bytes = f.readAll();
    // A size of -1 means the list gave none; 0 is a real size and demands an empty file.
    if (file.size >= 0 && bytes.size() != file.size)
        return fail(QStringLiteral("The size of '%1' does not match the update list!").arg(file.localPath));
    // toHex() yields lower case, so a digest listed in capitals is lowered before the comparison.
    if (!file.sha256.isEmpty()
        && QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() != file.sha256.toLower().toLatin1())
        return fail(QStringLiteral("The digest of '%1' does not match the update list!").arg(file.localPath));
    // The client's own commands that reach the machine: "\!" and "system" at a line's start.
    static const QRegularExpression shell(QStringLiteral("^\\s*(\\\\!|system\\s)"),
                                          QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    // The pattern works on lines, not on parsed SQL: a line "  SYSTEM ls" is refused even inside a
    // multi-line string, while a line starting with system_id passes, because white space must
    // follow the word.
    if (shell.match(QString::fromUtf8(bytes)).hasMatch())
        return fail(QStringLiteral("The script '%1' runs a command of the machine and is refused!").arg(file.localPath));
    return true;
}

// The process goes by deleteLater() because this may run inside one of its own signals. m_running
// is cleared before the report is sent, so a receiver can call startUpdate() from its slot without
// being turned away.
void DBUpdater::finish(bool success, const QString &result)
{
    m_timer.stop();
    if (m_process) {
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
    }
    m_optionFile.reset();
    if (!m_running)
        return;
    m_running = false;
    emit updateFinished(success, result);
}

void DBUpdater::startUpdate(const QList<DlUpdFile> &files)
{
    qDebug("DBUpdater::startUpdate()");
    if (m_running)
        return;
    m_files = files;
    m_count = int(files.size());
    // Set before the checks: finish() sends no report while m_running is false, so an early
    // refusal would stay silent.
    m_running = true;
    if (m_count == 0)
        return finish(false, QStringLiteral("no files!"));
    const QFileInfo fi(program);
    if (!fi.isFile())
        return finish(false, QStringLiteral("This is not a file '%1'!").arg(program));
    if (!fi.isExecutable())
        return finish(false, QStringLiteral("This is not a executable file '%1'!").arg(program));
    if (!DBBackuper::isValidDatabaseName(dbName))
        return finish(false, QStringLiteral("Invalid database name '%1'!").arg(dbName));
    // A list with an entry that cannot be verified is not started at all.
    for (const DlUpdFile &file : std::as_const(m_files))
        if (!hasDigest(file))
            return finish(false, noDigestText(file));
    m_current = 0;
    // The first script starts from the event loop, after this method has returned; the refusals
    // above are reported before it returns.
    QTimer::singleShot(1, this, &DBUpdater::doUpdate);
}

void DBUpdater::doUpdate()
{
    if (!m_running || m_current < 0 || m_current >= m_count)
        return;
    const DlUpdFile &file = m_files.at(m_current);
    qDebug() << "DBUpdater::doUpdate():" << file.localPath;
    QString why;
    // The contents are checked just before their own run, so a bad third script is found only
    // after the first two have been applied.
    if (!checkScript(file, &why))
        return finish(false, why);
    m_optionFile = std::make_unique<ClientOptionFile>(host, port, user, password, socket);
    if (!m_optionFile->isValid())
        return finish(false, QStringLiteral("Could not write the connection options!"));
    m_process = new QProcess(this);
    m_process->setStandardInputFile(file.localPath);
    connect(m_process, &QProcess::errorOccurred, this, &DBUpdater::updaterError);
    connect(m_process, &QProcess::finished, this, &DBUpdater::updaterFinished);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &DBUpdater::updaterReadyRead);
    connect(m_process, &QProcess::readyReadStandardError, this, &DBUpdater::updaterReadyReadError);
    connect(m_process, &QProcess::started, this, &DBUpdater::updaterStarted);
    emit updateProgress(m_current);
    // No shell: an argument list; --sandbox keeps the script inside the SQL session.
    m_process->start(program,
                     {m_optionFile->argument(), QStringLiteral("--sandbox"), QStringLiteral("--batch"), dbName},
                     QIODevice::ReadOnly);
}

void DBUpdater::updaterStarted()
{
    qDebug("DBUpdater::updaterStarted()");
    // A timer, not a blocking wait: waiting here froze the window for up to five minutes per script.
    m_timer.start(timeoutMs);
}

// A client that never started sends no finished signal, and its timer is not running yet, so the
// run has to be ended here.
void DBUpdater::updaterError(QProcess::ProcessError error)
{
    qDebug("DBUpdater::updaterError()");
    // A crash ends the process as well: its end reports it.
    if (error == QProcess::FailedToStart && m_process)
        finish(false, m_process->errorString());
}

void DBUpdater::updaterReadyRead()
{
    if (!m_process)
        return;
    qDebug("DBUpdater::updaterReadyRead()");
    qDebug() << "Output:" << m_process->readAllStandardOutput();
}

void DBUpdater::updaterReadyReadError()
{
    if (!m_process)
        return;
    qDebug("DBUpdater::updaterReadyReadError()");
    const QString text = readClientErrorBlock(m_process);
    if (text.isEmpty())
        return;
    m_errorText += text;
    qWarning().noquote() << "Error:" << text.trimmed();
}

void DBUpdater::updaterFinished(int exitCode, QProcess::ExitStatus status)
{
    qDebug() << "DBUpdater::updaterFinished(" << exitCode << status << ")";
    if (!m_process)
        return;
    m_timer.stop();
    // Takes in error text still waiting in the pipe before the message is chosen below.
    updaterReadyReadError();
    if (status != QProcess::NormalExit || exitCode != 0) {
        const QString error = m_errorText.trimmed().isEmpty() ? m_process->errorString() : m_errorText.trimmed();
        return finish(false, error);
    }
    m_process->deleteLater();
    m_process = nullptr;
    m_optionFile.reset();
    ++m_current;
    // With three files m_current goes through 0, 1 and 2, and the run succeeds when it reaches 3.
    if (m_current < m_count)
        QTimer::singleShot(1, this, &DBUpdater::doUpdate);
    else
        finish(true, QCoreApplication::translate("DBUpdater", "Všetky aktualizácie boli aplikované"));
}
