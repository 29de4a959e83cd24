#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <memory>

class ClientOptionFile;

// Runs an SQL file through the client program (mariadb), fed on its standard input. The
// password reaches the program in an owner-only option file, never on its command line.
//
// Two builds of this class exist: the desktop program's (library tarvo_dbrestorer) and the
// migration tool's (baldor_dbrestorer, TARVO_MIGRATION_TOOL defined), which starts with host
// "localhost" and port 3306, gives the client host, user and port on its command line, logs the
// client's output and errors as "DBRestorer - Output:" / "DBRestorer - Error:" and allows 15
// minutes.
class DBRestorer : public QObject
{
    Q_OBJECT
public:
    explicit DBRestorer(QObject *parent = nullptr);
    ~DBRestorer() override;

    QString program;
    QString dumpFile;
    // What the client wrote to its standard error during the current run.
    QString errorText;
    QString user;
    QString password;
    QString dbName;
    QString host;
    int port = 0;
    QString socket;
    // Never shorter than a backup may take: a restore still running would be reported as failed
    // and the form would offer another drop of the database.
    int timeoutMs = 1800000;

    bool isFinished() const { return m_finished; }

    // The arguments of the client for the current settings; the first is the option file.
    QStringList clientArguments(const QString &optionFileArgument) const;

    // A file that holds nothing but white space (a restore from it would leave an empty
    // database). False for a file that cannot be read.
    static bool isBlankFile(const QString &path);

Q_SIGNALS:
    void restoreStarted();
    void restoreFinished(bool success, QString result);

public Q_SLOTS:
    void doRestore();

private Q_SLOTS:
    void restorerStarted();
    void restorerError(QProcess::ProcessError error);
    void restorerFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void restorerReadyRead();
    void restorerReadyReadError();
    void restorerStateChanged(QProcess::ProcessState newState);
    void restorerTimeout();

private:
    void createProcess();
    // Ends the current run with its one report.
    void finish(bool ok, const QString &message);
    void report(bool ok, const QString &message);
    void stopClient();
    // The client's error text, else what the process knows.
    QString failureText() const;

    QProcess *m_process = nullptr;
    bool m_finished = false;
    QTimer m_timer;
    std::unique_ptr<ClientOptionFile> m_optionFile;
};
