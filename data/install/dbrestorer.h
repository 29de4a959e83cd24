#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <memory>

class ClientOptionFile;

// Runs an SQL file through the client program (mariadb), fed on its standard input. The
// password reaches the program in an owner-only option file, never on its command line.
class DBRestorer : public QObject
{
    Q_OBJECT
public:
    explicit DBRestorer(QObject *parent = nullptr);
    ~DBRestorer() override;

    QString program;
    QString dumpFile;
    QString user;
    QString password;
    QString dbName;
    QString host;
    int port = 0;
    QString socket;
    int timeoutMs = 1800000; // never shorter than a backup may take

    void doRestore();
    bool isFinished() const { return m_finished; }

    // The last block the client wrote to its standard error.
    QString errorText() const { return m_errorText; }

Q_SIGNALS:
    void restoreStarted();
    void restoreFinished(bool isRestored, QString message);

private Q_SLOTS:
    void restorerStarted();
    void restorerError(QProcess::ProcessError error);
    void restorerFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void restorerReadyRead();
    void restorerReadyReadError();
    void restorerStateChanged(QProcess::ProcessState newState);
    void restorerTimeout();

private:
    void finish(bool ok, const QString &message);
    // The client's last error block, else what the process knows.
    QString failureText() const;

    bool m_finished = false;
    QString m_errorText;
    QProcess *m_process = nullptr;
    QTimer m_timer;
    std::unique_ptr<ClientOptionFile> m_optionFile;
};
