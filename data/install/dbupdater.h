#pragma once

#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <memory>

class ClientOptionFile;

// One entry of a database update list, downloaded to `localPath`. `sha256` comes with the list
// (`size` when the list gives it); a file without a listed digest, or one that does not match
// it, is never run.
struct DlUpdFile
{
    uint vid = 0;
    QString ver;
    QString url;
    QString localPath;
    QString sha256;
    qint64 size = -1;
};

// Applies downloaded SQL update scripts to the database one after the other, each fed to the
// client program (mariadb --sandbox) on its standard input. The password reaches the client in
// an owner-only option file. A script that fails its check, contains a client shell escape or
// fails on the server ends the run; scripts applied before stay applied. One report per run.
class DBUpdater : public QObject
{
    Q_OBJECT
public:
    explicit DBUpdater(QObject *parent = nullptr);
    ~DBUpdater() override;

    QString program;
    QString user;
    QString password;
    QString dbName;
    QString host;
    int port = 0;
    QString socket;
    int timeoutMs = 300000;

    QString errorText() const { return m_errorText; }
    int current() const { return m_current; }

    // Whether the file matches its list entry's digest (and size, when listed) and holds no
    // client command that leaves the SQL session ("\!" or "system"); `why` says what is wrong.
    static bool checkScript(const DlUpdFile &file, QString *why = nullptr);
    // Whether the entry carries a SHA-256 digest to check the file against.
    static bool hasDigest(const DlUpdFile &file);

Q_SIGNALS:
    void updateProgress(int current);
    void updateFinished(bool success, QString result);

public Q_SLOTS:
    void startUpdate(const QList<DlUpdFile> &files);
    void doUpdate();

private Q_SLOTS:
    void updaterStarted();
    void updaterError(QProcess::ProcessError error);
    void updaterFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void updaterReadyRead();
    void updaterReadyReadError();

private:
    void finish(bool success, const QString &result);
    static QString noDigestText(const DlUpdFile &file);

    QList<DlUpdFile> m_files;
    int m_current = -1;
    int m_count = 0;
    bool m_running = false;
    QString m_errorText;
    QProcess *m_process = nullptr;
    QTimer m_timer;
    std::unique_ptr<ClientOptionFile> m_optionFile;
};
