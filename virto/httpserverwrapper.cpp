/*
 * Keeps one HttpServer behind a stable object: settings may arrive before the server exists, are
 * stored here and handed over when the first start() creates it; later changes are stored and
 * passed straight on. start() then tries to listen, repeating on a timer, and reports the outcome
 * through started(). stop() ends both the listening and any pending retry but keeps the server for
 * another start().
 */
#include "httpserverwrapper.h"

#include "httpserver.h"

#include <QDebug>
#include <QTimer>

HttpServerWrapper::HttpServerWrapper(quint16 port, JobsManager *jobsManager, DBManager *dbManager,
                                     QSettings *settings, QObject *parent)
    : QObject(parent), m_port(port), m_jobsManager(jobsManager), m_dbManager(dbManager),
      m_settings(settings)
{
}

HttpServerWrapper::~HttpServerWrapper()
{
    if (m_debugLevel > 1)
        qDebug("HttpServerWrapper::~HttpServerWrapper()");
    // The server was created without a parent, so nothing else in this class frees it; it is
    // stopped first, while still a whole object.
    if (m_server) {
        m_server->stop();
        delete m_server;
        m_server = nullptr;
    }
    if (m_debugLevel > 1)
        qInfo("HttpServerWrapper destructed");
}

void HttpServerWrapper::init()
{
    // A start() after a stop() comes through here again and must reuse the existing server, not
    // make a second one.
    if (m_initialized)
        return;
    m_initialized = true;
    if (m_debugLevel > 1)
        qDebug("HttpServerWrapper::init()");
    m_server = new HttpServer(m_port, m_jobsManager, m_dbManager, m_settings);
    m_server->setDebugLevel(m_debugLevel);
    m_server->setKalvetVersion(m_kalvetVersion);
    m_server->setUsedCorePlugins(m_corePlugins);
    m_server->setEnabledPlugins(m_plugins);
    m_server->setAccountCredentials(m_accountEmail, m_accountToken);
    m_server->setTimeZoneNote(m_timeZoneNote);
    // Signal to signal: receivers can connect to the wrapper before there is a server.
    connect(m_server, &HttpServer::recordCreated, this, &HttpServerWrapper::recordCreated);
}

void HttpServerWrapper::start()
{
    if (m_debugLevel > 1)
        qDebug("HttpServerWrapper::start()");
    init();
    // Each start() gets the full number of attempts, whatever an earlier one used up.
    m_listenAttempt = 0;
    m_stopped = false;
    tryListen();
}

void HttpServerWrapper::tryListen()
{
    // The port may still be held a moment (a previous run ending): tried a few times, then the
    // service is told that it has no HTTP port.
    if (m_stopped)
        return;
    ++m_listenAttempt;
    if (m_server->start()) {
        emit started(true, m_server->listenPort());
        return;
    }
    // With 5 attempts 1000 ms apart, attempts 1 to 4 each schedule another and the fifth falls
    // through to the failure report, about 4 seconds after the first. The timer leaves the
    // thread's event loop running between attempts.
    if (m_listenAttempt < kListenAttempts) {
        qWarning("HttpServer: listen on port %u tried %d of %d times; trying again in %d ms",
                 unsigned(m_port), m_listenAttempt, kListenAttempts, kListenRetryMs);
        QTimer::singleShot(kListenRetryMs, this, &HttpServerWrapper::tryListen);
        return;
    }
    qCritical("HttpServer: listen on port %u FAILED %d times: no HTTP", unsigned(m_port), kListenAttempts);
    emit started(false, m_port);
}

void HttpServerWrapper::stop()
{
    if (m_debugLevel > 1)
        qDebug("HttpServerWrapper::stop()");
    m_stopped = true; // no further attempt to listen
    if (m_server)
        m_server->stop();
}

void HttpServerWrapper::pause()
{
    if (m_debugLevel > 1)
        qDebug("HttpServerWrapper::pause()");
    if (m_server)
        m_server->pause();
}

void HttpServerWrapper::resume()
{
    if (m_debugLevel > 1)
        qDebug("HttpServerWrapper::resume()");
    if (m_server)
        m_server->resume();
}

void HttpServerWrapper::setDebugLevel(uchar level)
{
    m_debugLevel = level;
    if (m_server)
        m_server->setDebugLevel(level);
}

void HttpServerWrapper::setKalvetVersion(const QString &value)
{
    m_kalvetVersion = value;
    if (m_server)
        m_server->setKalvetVersion(value);
}

void HttpServerWrapper::setUsedCorePlugins(const QStringList &value)
{
    // An unchanged list is not passed on to the server.
    if (value == m_corePlugins)
        return;
    m_corePlugins = value;
    if (m_server)
        m_server->setUsedCorePlugins(value);
}

void HttpServerWrapper::setEnabledPlugins(const QStringList &plugins)
{
    if (plugins == m_plugins)
        return;
    m_plugins = plugins;
    if (m_server)
        m_server->setEnabledPlugins(plugins);
}

void HttpServerWrapper::acWorkersCountChange(uint busy, uint free)
{
    // The counts are not stored: those arriving before the first start() are dropped, and init()
    // has none to hand over.
    if (m_server)
        m_server->acWorkersCountChange(busy, free);
}

void HttpServerWrapper::watchGateway()
{
    if (m_server)
        m_server->watchGateway();
}

void HttpServerWrapper::setAccountCredentials(const QString &email, const QString &token)
{
    m_accountEmail = email;
    m_accountToken = token;
    if (m_server)
        m_server->setAccountCredentials(email, token);
}
