#pragma once

#include <QObject>
#include <QStringList>

class DBManager;
class HttpServer;
class JobsManager;
class QSettings;

// Owns the HTTP server inside the service's HTTP thread: created there on the first start,
// given every setting stored so far, and driven by queued calls from the service object.
class HttpServerWrapper : public QObject
{
    Q_OBJECT
public:
    HttpServerWrapper(quint16 port, JobsManager *jobsManager, DBManager *dbManager,
                      QSettings *settings, QObject *parent = nullptr);
    ~HttpServerWrapper() override;

    void setAccountCredentials(const QString &email, const QString &token);
    void setTimeZoneNote(const QString &note) { m_timeZoneNote = note; }
    HttpServer *server() const { return m_server; }

    // A failed listen is tried again this many times in all, this far apart.
    static constexpr int kListenAttempts = 5;
    static constexpr int kListenRetryMs = 1000;

signals:
    void recordCreated(QString tbl, uint id, QString token, uchar flags);
    // After the first successful listen, or after the last failed attempt (listening false).
    void started(bool listening, quint16 port);

public slots:
    void start();
    void stop();
    void pause();
    void resume();
    void setDebugLevel(uchar level);
    void setKalvetVersion(const QString &value);
    void setUsedCorePlugins(const QStringList &value);
    void setEnabledPlugins(const QStringList &plugins);
    void acWorkersCountChange(uint busy, uint free);
    void watchGateway();

private:
    void init();
    void tryListen();

    HttpServer *m_server = nullptr;
    quint16 m_port;
    bool m_initialized = false;
    int m_listenAttempt = 0;
    bool m_stopped = false;
    JobsManager *m_jobsManager;
    DBManager *m_dbManager;
    QSettings *m_settings;
    quint8 m_debugLevel = 0;
    QString m_kalvetVersion;
    QStringList m_corePlugins;
    QStringList m_plugins;
    QString m_accountEmail;
    QString m_accountToken;
    QString m_timeZoneNote;
};
