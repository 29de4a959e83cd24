#include "mailingplugin.h"

#include "dbmanager.h"
#include "mailingpluginworker.h"
#include "mailsettings.h"
#include "servicestop.h"

#include <QDeadlineTimer>
#include <QLocale>
#include <QSslSocket>
#include <QtDebug>

MailingPlugin::MailingPlugin(QObject *parent) : QObject(parent)
{
    settings = new QSettings(MailSettings::iniPath(), QSettings::IniFormat, this);
    settings->beginGroup(QStringLiteral(MAIL_PLUGIN_NAME));
    const quint64 seconds = settings->value(QStringLiteral("interval"), 10).toUInt();
    interval = seconds * 1000 <= 4999 ? 5000 : quint32(seconds * 1000);
    const uint check = settings->value(QStringLiteral("checkInterval"), 3600).toUInt();
    checkTimer.setInterval(check < 10 ? 10000 : int(check * 1000));
    connect(&checkTimer, &QTimer::timeout, this, &MailingPlugin::checkSchemas);
}

MailingPlugin::~MailingPlugin()
{
    checkTimer.stop();
    // Asked to stop, a session in progress gives up (its mail stays pending) and the threads end
    // together within 10 s, or within what is left of the service's stop. A running QThread is
    // never destroyed (Qt ends the process for it): one still running then ends with the process.
    QList<QThread *> all = threads;
    all << &singleThread;
    for (QThread *t : qAsConst(all)) {
        t->requestInterruption();
        t->quit();
    }
    const QDeadlineTimer deadline(qMin<qint64>(10000, ServiceStop::remainingMs()));
    for (QThread *t : qAsConst(all)) {
        if (t->wait(deadline))
            continue;
        qCritical("%s: worker thread %s did not end", MAIL_PLUGIN_NAME, qPrintable(t->objectName()));
        if (!ServiceStop::endNow())
            t->wait();
    }
    qDeleteAll(threads);
}

QString MailingPlugin::getVersion() const
{
#ifdef MAIL_MANDRILL
    return QStringLiteral(MANDRILL_VERSION);
#else
    return QStringLiteral(MAILING_VERSION);
#endif
}

QMap<QString, QString> MailingPlugin::getVerInfo() const
{
    QMap<QString, QString> info;
    info.insert(QStringLiteral("VER"), getVersion());
#ifdef MAIL_MANDRILL
    info.insert(QStringLiteral("ostrelType"), QStringLiteral("PLG.MD"));
#else
    info.insert(QStringLiteral("ostrelType"), QStringLiteral("PLG.ML"));
#endif
    const QDateTime built = QLocale(QLocale::English, QLocale::UnitedStates)
                                .toDateTime(QString::fromLatin1(__DATE__ " " __TIME__).simplified(),
                                            QStringLiteral("MMM d yyyy hh:mm:ss"));
    if (built.isValid())
        info.insert(QStringLiteral("BUILD"), built.toString(QStringLiteral("yyMMddhhmm")));
    info.insert(QStringLiteral("TARVODB"), QStringLiteral("20.03.05"));
    return info;
}

bool MailingPlugin::start()
{
    const quint8 level = quint8(debugLevel);
    if (level)
        qDebug("%s::start()", MAIL_PLUGIN_NAME);
    if (!QSslSocket::supportsSsl()) {
        qCritical("!!! %s: Support for SSL NOT FOUND - aborting.. !!!", MAIL_PLUGIN_NAME);
        return false;
    }
    if (!dbManager) {
        qCritical("!!! %s: Database manager not initialized !!!", MAIL_PLUGIN_NAME);
        return false;
    }
    if (dbManager->isInfoDB()) {
        qInfo("%s - is info db: %s", MAIL_PLUGIN_NAME, "YES");
        QTimer::singleShot(1000, this, &MailingPlugin::checkSchemas);
        checkTimer.start();
        return true;
    }
    qInfo("%s - is info db: %s", MAIL_PLUGIN_NAME, "NO");
    auto *worker = new MailingPluginWorker;
    worker->debugLevel = level;
    worker->setDB(dbManager->getTarvoDB());
    worker->setTimeInterval(interval);
    worker->moveToThread(&singleThread);
    connect(&singleThread, &QThread::started, worker, &MailingPluginWorker::start);
    connect(&singleThread, &QThread::finished, worker, &QObject::deleteLater);
    singleThread.start(QThread::LowPriority);
    return true;
}

void MailingPlugin::checkSchemas()
{
    const quint8 level = quint8(debugLevel);
    if (level)
        qDebug("%s::checkSchemas()", MAIL_PLUGIN_NAME);
    const quint32 total = dbManager->tokensCount(1);
    if (total == 0)
        return;
    const uint limit = settings->value(QStringLiteral("checkSchemasLimit"), 1000).toUInt();
    uint offset = 0;
    quint32 seen = 0;
    // Ends on an empty page too (tenants switched off meanwhile, a failed read) and never
    // runs with a page size of 0.
    while (limit > 0 && seen < total) {
        const QStringList page = dbManager->loadTokens(limit, offset);
        if (page.isEmpty())
            break;
        for (const QString &token : page) {
            if (workers.contains(token))
                continue;
            QSqlDatabase tenant = dbManager->getDatabase(token);
            if (!tenant.isValid())
                continue;
            MailingPluginWorker *worker = createWorker(tenant);
            const QString name = tenant.connectionName();
            if (tenant.isOpen())
                tenant.close();
            dbManager->addUnusedConnection(name);
            if (!worker)
                continue;
            auto *thread = new QThread;
            thread->setObjectName(QStringLiteral(MAIL_PLUGIN_NAME "_%1").arg(threads.size() + 1));
            worker->moveToThread(thread);
            worker->setTimeInterval(interval);
            connect(thread, &QThread::started, worker, &MailingPluginWorker::start);
            connect(thread, &QThread::finished, worker, &QObject::deleteLater);
            workers.insert(token, worker);
            threads << thread;
            thread->start(QThread::LowPriority);
        }
        offset += limit;
        seen += page.size();
    }
    if (level)
        qInfo("%s::checkSchemas() - active workers: %i / %u schemas checked (total enabled schemas: %u)", MAIL_PLUGIN_NAME,
              int(workers.size()), seen, total);
}

MailingPluginWorker *MailingPlugin::createWorker(const QSqlDatabase &db)
{
    const quint8 level = quint8(debugLevel);
    if (level)
        qDebug("%s::createWorker(%s)", MAIL_PLUGIN_NAME, qPrintable(db.databaseName()));
    auto *worker = new MailingPluginWorker;
    worker->debugLevel = level;
    worker->setDB(db);
    if (worker->checkEmails())
        return worker;
    delete worker;
    return nullptr;
}

void MailingPlugin::stop()
{
    if (debugLevel)
        qDebug("%s::stop()", MAIL_PLUGIN_NAME);
    checkTimer.stop();
}

void MailingPlugin::pause()
{
    if (debugLevel)
        qDebug("%s::pause()", MAIL_PLUGIN_NAME);
}

void MailingPlugin::resume()
{
    if (debugLevel)
        qDebug("%s::resume()", MAIL_PLUGIN_NAME);
}
