#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class QTcpSocket;

// Runs the service program in a temporary data directory for the tests.
class VirtoProcess
{
public:
    VirtoProcess();
    ~VirtoProcess();

    QString dataDir() const { return dir.path(); }
    // ini text per file name ("virto.ini", "tarvo.ini").
    void writeFile(const QString &name, const QByteArray &text);
    bool start(const QStringList &args, const QString &pluginDir, quint16 waitPort = 0);
    // The service's limit of open files (descriptors), set before start; 0: the caller's.
    void setDescriptorLimit(int limit) { fileLimit = limit; }
    bool stop(int *exitCode = nullptr);
    QProcess &process() { return proc; }
    QString log() const;
    // Adds a job through the jobs API; a 503 answer ("try again shortly", as while the service
    // still starts its calculation) is asked again for up to 15 s.
    static QByteArray addJob(quint16 port, const QByteArray &path, const QByteArray &extraHeaders = QByteArray());

    static QString programPath();
    static quint16 freePort();
    // Sends bytes and returns everything the server sends back until it closes (or timeout).
    static QByteArray exchange(quint16 port, const QByteArray &request, int timeoutMs = 5000);
    static QByteArray get(quint16 port, const QByteArray &path, const QByteArray &extraHeaders = QByteArray());
    // Everything the server sends on the socket until it closes (or timeout).
    static QByteArray readToEnd(QTcpSocket &socket, int timeoutMs = 5000);

private:
    QTemporaryDir dir;
    QProcess proc;
    int fileLimit = 0;
};
