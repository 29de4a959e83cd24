#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

class ClientOptionFile;

// What a database client wrote to its error channel since the last read, up to a NUL byte.
QString readClientErrorBlock(QProcess *process);

// A dump of one database through the dump program (mariadb-dump) into a file
// "<output folder>/<database>_<yyyy-MM-dd_hh-mm-ss>.sql", owner-only, written as ".part" and
// renamed on success. The password reaches the program in an owner-only option file, never on
// its command line. Each run reports once; a run past its time limit is killed.
class DBBackuper : public QObject
{
    Q_OBJECT
public:
    explicit DBBackuper(QObject *parent = nullptr);
    ~DBBackuper() override;

    // The dump program: the machine's mariadb-dump unless set.
    QString program;
    // A path with a suffix ("x.sql") that is no folder is the file itself; default the data
    // directory's "backups".
    QString outPath;
    QString dbName;
    QString user;
    QString password;
    QString host;          // empty: the program's default
    int port = 0;          // 0: the program's default
    QString socket;
    // Record "lastBackup.time" and "lastBackup.file" in the settings store after success.
    bool recordLastBackup = true;
    // Measured from the program's start.
    int timeoutMs = 1800000;
    // 0: warnings, failures, the command, the program's output and its errors; 1: also the
    // other steps. The program's debug level unless set.
    quint8 debugLevel = 0;
    // A missing folder that cannot be made ends the run. When false it is made owner-only, a
    // failure is only logged and the dump program is started all the same (it fails on the
    // missing folder with its own complaint).
    bool folderFailureEnds = true;
    // Log the command line (it never holds the password).
    bool logCommand = true;

    // Option text placed between the connection options and the result file; split into words
    // like a command line (quotes respected), never given to a shell. The whole database with
    // its routines and triggers ("--single-transaction -R --triggers") unless set.
    void setOptions(const QString &options);
    void setOptions(const QStringList &options) { dumpOptions = options; }
    const QStringList &options() const { return dumpOptions; }

    void doBackup();
    bool isFinished() const { return m_finished; }

    static bool isValidDatabaseName(const QString &name);

    // The last block the dump program wrote to its standard error.
    QString errorText() const { return m_errorText; }

Q_SIGNALS:
    void backupStarted();
    void backupFinished(bool success, QString result);

private Q_SLOTS:
    void backuperStarted();
    void backuperError(QProcess::ProcessError error);
    void backuperFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void backuperReadyRead();
    void backuperReadyReadError();
    void backuperStateChanged(QProcess::ProcessState newState);
    void backuperTimeout();

private:
    void finish(bool success, const QString &result);
    void readErrorChunk();
    // Makes the output folder the service's way: warning, owner-only folder, critical line.
    void makeFolder(const QString &folder);
    QString partFile() const;
    // The program's last error block, else what the process knows.
    QString failureText() const;

    QStringList dumpOptions{QStringLiteral("--single-transaction"), QStringLiteral("-R"), QStringLiteral("--triggers")};
    QString m_errorText;
    bool m_finished = false;
    QProcess *m_process = nullptr;
    QTimer *m_timer = nullptr;
    QString m_file;
    std::unique_ptr<ClientOptionFile> m_optionFile;
};
