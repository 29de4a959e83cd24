#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QSettings;
class ServerInterface;

// Runs one server plug-in of the service as a service of its own. The plug-in's name comes from
// the program's file name (PaneloVelmar runs "Panelo"); the plug-in is taken from the
// program's "plugins" folder, else from the program's folder.
class Velmar : public QObject
{
    Q_OBJECT
public:
    Velmar(int argc, char **argv, const QString &pluginName);
    ~Velmar() override;

    // Dispatches the service-control options or runs the service; the exit code.
    int exec();

    void start();
    void stop();
    void pause();
    void resume();
    bool initTarvoDb();
    bool loadPlugin();

    QString pluginName() const { return m_pluginName; }
    void setPluginName(const QString &name);
    QString serviceName() const;
    QString serviceDescription() const;
    QString unitName() const;
    QString unitText(const QString &executable, const QString &account) const;

    static QString pluginNameFromExecutable(const QString &path);
    static QString logFileName;
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text);

private:
    int runService();
    int install(const QString &account);
    int uninstall();
    int terminate();
    int signalService(const char *signal);
    QString unitPath() const;

    int m_argc;
    char **m_argv;
    QStringList m_args;
    QString m_pluginName;
    ServerInterface *plugin = nullptr;
    QSettings *globalSettings = nullptr;
    QSettings *dbSettings = nullptr;
    quint8 debugLevel = 0;
    QSqlDatabase db;
    QCoreApplication *m_app = nullptr;
};
