#pragma once

#include <QObject>
#include <QStringList>

class FileLog;
class QCoreApplication;
class Virto;

// Service shell on Linux: runs the service object in the foreground under a service manager
// (systemd), stops it cleanly on SIGTERM or SIGINT, and installs, removes and stops its
// systemd unit. Messages meant for the system's event log go to syslog.
class VirtoService : public QObject
{
    Q_OBJECT
public:
    VirtoService(int argc, char **argv);
    ~VirtoService() override;

    void setLogger(FileLog *log);
    // Dispatches the service-control options or runs the service; returns the exit code.
    int exec();

    void start();
    void stop();
    void pause();
    void resume();

    static QString unitName() { return QStringLiteral("virto.service"); }
    static QString unitText(const QString &executable, const QString &account);
    // The options, as -h and --help print them.
    static QString helpText();
    // What -v prints: the version and whether the unit is installed.
    static QString versionText();
    static void logToSystem(int priority, const QString &message);

private:
    int runService();
    int install(const QString &account, const QString &password);
    int uninstall();
    int terminate();
    static int systemctl(const QStringList &args, QString *output = nullptr);
    static bool haveSystemd();
    static QString unitPath();

    int m_argc;
    char **m_argv;
    QStringList m_args;
    Virto *m_virto = nullptr;
    bool m_initialized = false;
    FileLog *m_fileLog = nullptr;
    QCoreApplication *m_app = nullptr;
};

// Makes SIGTERM, SIGINT (and SIGHUP) quit the application's event loop through a self-pipe.
void installQuitSignals(QCoreApplication *app);
