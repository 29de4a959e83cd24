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
    QString file;
    QString user;
    QString password;
    QString database;      // empty: the file chooses its database itself
    QString host;
    int port = 0;
    QString socket;
    int timeoutMs = 1800000; // never shorter than a backup may take

    void doRestore();
    bool isFinished() const { return m_finished; }

Q_SIGNALS:
    void restoreFinished(bool isRestored, QString message);

private:
    void finish(bool ok, const QString &message);

    bool m_finished = false;
    QProcess *m_process = nullptr;
    QTimer m_timer;
    std::unique_ptr<ClientOptionFile> m_optionFile;
};
