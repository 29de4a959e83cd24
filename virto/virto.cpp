/*
 * Forms the core of the service: it reads the configuration, sets up the databases, creates the
 * managers and the HTTP server, loads the plug-ins and runs a periodic cycle. init() has to come
 * before start(), which uses the timer, settings and threads prepared there. The HTTP server and
 * the recalculation manager live in threads of their own and are reached mainly through queued
 * signals. Whether the information database is in use is settled once in init(); from then on it
 * decides if work goes to the one central database or to tenant databases found by token.
 */
#include "virto.h"

#include "databasemanagerinterface.h"
#include "datadirhelper.h"
#include "descriptors.h"
#include "dbhelper.h"
#include "dbmanager.h"
#include "envirosettings.h"
#include "filelog.h"
#include "httpserverwrapper.h"
#include "ikalvetplugin.h"
#include "jobsmanager.h"
#include "kalvetmanager.h"
#include "maintenanceinterface.h"
#include "schemaguard.h"
#include "serverinterface.h"
#include "servicestop.h"
#include "facemanager.h"
#include "tarvodbmaintainer.h"
#include "tarvodbsettings.h"
#include "virtoversion.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>
#include <QTimeZone>
#include <QTimer>

namespace {

// Connection names are keys valid for the whole process: setAlive() clones the first by its name,
// and the destructor removes both by theirs.
const char *const kTarvoConnection = "VIRTO.TARVODB";
const char *const kInfoConnection = "VIRTO.InfoDB";
// Shared by both connections. CLIENT_IGNORE_SPACE lets the server accept a space between a
// function's name and its parenthesis.
const char *const kConnectOptions = "MYSQL_OPT_RECONNECT=1;CLIENT_IGNORE_SPACE=1";

// Reads a key and tells whether the file or the environment supplied it.
QVariant readKey(EnviroSettings &s, const QString &key, const QVariant &def, bool *fromDefault)
{
    *fromDefault = !s.contains(key) && !qEnvironmentVariableIsSet(qPrintable(s.environmentKey(
                       s.group().isEmpty() ? key : s.group() + QLatin1Char('/') + key)));
    return s.value(key, def);
}

} // namespace

Virto::Virto(FileLog *fileLog, QObject *parent) : QObject(parent), fileLog(fileLog)
{
    // The destructor names a thread by this text when it does not end in time.
    httpThread.setObjectName(QStringLiteral("HTTP_Server"));
    kalvetThread.setObjectName(QStringLiteral("KalvetMan"));
}

// Takes things down in the order users first, then what they use: threads, pool runs, plug-ins,
// managers and last the database connections. Another order would leave running code with a
// deleted manager or an unloaded library.
Virto::~Virto()
{
    if (m_debugLevel > 1)
        qDebug("Virto::~Virto()");
    if (timer) {
        timer->stop();
        timer->deleteLater();
    }
    // Within the stop's bound (from the stop's request): what does not end by then is ended with
    // the process (ServiceStop::endNow), never by going on under a running thread.
    const auto within = [](QThread &thread) {
        // The time left counts from the stop's request, so the threads share one bound: what the
        // first one uses up is gone for the second.
        if (thread.wait(QDeadlineTimer(ServiceStop::remainingMs())))
            return;
        qCritical("Virto::~Virto() - the thread %s did not end within the stop's bound", qPrintable(thread.objectName()));
        // If the process is not ended here, the wait goes on without a limit, since destroying a
        // QThread that still runs aborts the program.
        if (!ServiceStop::endNow())
            thread.wait();
    };
    if (httpThread.isRunning()) {
        httpThread.quit();
        within(httpThread);
    }
    if (kalvetThread.isRunning()) {
        // Running calculations end with their job (the stop ends their statements), so no
        // person is left half calculated.
        kalvetThread.quit();
        within(kalvetThread);
    }
    // These threads get up to 5 s each, apart from the stop's bound. They are children of this
    // object and are deleted with it after this body.
    for (QThread *thread : qAsConst(maintenanceThreads)) {
        thread->quit();
        thread->wait(5000);
    }
    // A maintenance run on the pool uses the calculation plug-in's month calculator: the
    // plug-ins are unloaded only once it has ended.
    if (!QThreadPool::globalInstance()->waitForDone(int(ServiceStop::remainingMs()))) {
        qCritical("Virto::~Virto() - a maintenance run did not end within the stop's bound");
        if (!ServiceStop::endNow())
            QThreadPool::globalInstance()->waitForDone();
    }
    // Plug-in objects are deleted before the process's own teardown, which would otherwise
    // destroy their database handles after the SQL module is gone.
    serverPlugins.clear();
    maintenancePlugins.clear();
    // Unloading a library also deletes its root object, which is why the lists of plug-in pointers
    // are emptied before.
    for (QPluginLoader *loader : qAsConst(pluginLoaders)) {
        loader->unload();
        delete loader;
    }
    pluginLoaders.clear();
    delete faceManager;
    faceManager = nullptr;
    delete dbManager;
    dbManager = nullptr;
    // The connections of this thread are closed and removed here, where they were made.
    const QString aliveName = QStringLiteral("VIRTO.%1.Alive").arg(tarvoDb.databaseName());
    // Dropped before the removal below, because a connection counts as in use while a handle to it
    // exists. The name above is built first, as it needs the database name from this handle.
    tarvoDb = QSqlDatabase();
    for (const QString &name : {aliveName, QString::fromLatin1(kTarvoConnection),
                                QString::fromLatin1(kInfoConnection)}) {
        if (QSqlDatabase::contains(name)) {
            {
                // The inner block ends this handle before removeDatabase(). The argument false
                // keeps the lookup from opening a closed connection only to close it.
                QSqlDatabase db = QSqlDatabase::database(name, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
    }
    ServiceStop::finish();
}

// Builds the parts in the order they depend on each other: settings, databases, job manager, face
// manager, HTTP server, plug-ins. It returns true also when a database can not be opened; the
// steps that need one test it for themselves.
bool Virto::init(QCoreApplication *application)
{
    qInfo() << "Virto CORE Version:" << VIRTO_VERSION;
    app = application;
    QString dataDir = DataDirHelper::currentDataDir();
    if (dataDir.isEmpty())
        dataDir = DataDirHelper::getDataDir(true);
    const QString iniPath = dataDir + QStringLiteral("/virto.ini");
    settings = new EnviroSettings(iniPath, QSettings::IniFormat, this);

    m_debugLevel = quint8(settings->value(QStringLiteral("global/debugLevel"), 1).toUInt());
    if (m_debugLevel) {
        qDebug() << "Using INI File:" << iniPath;
        qDebug() << "Virto Debug level: (max. used debugLevel=2)" << m_debugLevel;
    }
    if (fileLog) {
        fileLog->setFlushInterval(1000);
        // The logger gets a settings object of its own, because the group opened here stays open
        // and would otherwise be put before each key read through the shared one.
        auto *logSettings = new QSettings(iniPath, QSettings::IniFormat, this);
        logSettings->beginGroup(QStringLiteral("logging"));
        fileLog->setSettings(logSettings);
    }
    excludedPlugins = EnviroSettings::commaList(settings->value(QStringLiteral("Virto/excludePlugins"), QString()));
    if (m_debugLevel && !excludedPlugins.isEmpty())
        qDebug() << "exclude plugins:" << excludedPlugins;
    // Looked at only for PaneloPlugin, in loadPlugins(): a name in this list keeps the plug-in's
    // recordCreated signal from being connected, while the plug-in itself still loads.
    pluginsWithoutJobs = EnviroSettings::commaList(settings->value(QStringLiteral("Virto/disableCreateJobPlugins"), QString()));
    const QVariant proxyPort = settings->value(QStringLiteral("Virto/proxyPort"), 8888);
    // HTTP/port wins, then Virto/proxyPort, then 8888. With only proxyPort=9000 in the file the
    // result is 9000.
    configuredHttpPort = int(settings->value(QStringLiteral("HTTP/port"), proxyPort).toUInt());
    qDebug("Virto thread: %p", (void *)QThread::currentThreadId());

    timer = new QTimer(this);
    int interval = settings->value(QStringLiteral("Virto/interval"), 60).toInt() * 1000;
    // Seconds become milliseconds with a floor of 10 s: 3 gives 3000 and is raised to 10000. A 0
    // is raised as well, so start() and resume() can not tell it from the timer's interval and
    // read the key again.
    if (interval < 10000)
        interval = 10000;
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, &Virto::doWork);

    dbManager = new DBManager;
    dbManager->debugLevel = m_debugLevel;

    {
        EnviroSettings dbSettings(dataDir + QStringLiteral("/tarvo.ini"), QSettings::IniFormat);
        if (m_debugLevel)
            qDebug("Virto: Initializing TARVODB..");
        // This registers the connection under its name without opening it. dbOpen() opens it when
        // it is first needed.
        tarvoDb = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QLatin1String(kTarvoConnection));
        dbSettings.beginGroup(QStringLiteral("DB"));
        bool defUser = false, defPass = false;
        // The desktop program's defaults: it leaves a default user or password out of the file.
        const QString host = dbSettings.value(QStringLiteral("host"), DBHelper::defaultHost()).toString();
        tarvoDb.setHostName(host);
        tarvoDb.setPort(dbSettings.value(QStringLiteral("port"), DBHelper::defaultPort()).toInt());
        tarvoDb.setDatabaseName(dbSettings.value(QStringLiteral("dbName"), DBHelper::defaultDbName()).toString());
        tarvoDb.setUserName(readKey(dbSettings, QStringLiteral("user"), DBHelper::defaultUser(), &defUser).toString());
        tarvoDb.setPassword(readKey(dbSettings, QStringLiteral("pass"), DBHelper::defaultPassword(), &defPass).toString());
        QString options = QString::fromLatin1(kConnectOptions);
        const QString socket = dbSettings.value(QStringLiteral("socket"), QString()).toString();
        // With socket=/run/my.sock the options end in ";UNIX_SOCKET=/run/my.sock"; without the key
        // they stay as they are.
        if (!socket.isEmpty())
            options += QStringLiteral(";UNIX_SOCKET=") + socket;
        tarvoDb.setConnectOptions(options);
        // The test is whether the key is present, not what it holds: a configured user equal to
        // the default gives no warning.
        if (defUser)
            qWarning("Virto: DB/user is not configured (tarvo.ini or DB_USER) - the default account "
                     "'tarvo' is used");
        if (defPass)
            qWarning("Virto: DB/pass is not configured (tarvo.ini or DB_PASS) - the installation's "
                     "default password is used; configure a password of your own");
        if (m_debugLevel)
            qDebug() << "Used TARVODB: host =" << host << " databaseName =" << tarvoDb.databaseName();
        dbManager->setTarvoDB(tarvoDb);
    }

    const QString infoPass = settings->value(QStringLiteral("InfoDB/pass"), QString()).toString();
    // The password works as the switch for hosted operation: without one the information database
    // is not even registered.
    if (!infoPass.isEmpty()) {
        if (m_debugLevel)
            qDebug("Initializing InfoDB..");
        QSqlDatabase info = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QLatin1String(kInfoConnection));
        // Opened for the short keys below and closed again before anything else is read, since the
        // rest of the code uses this object with full paths such as "Virto/interval".
        settings->beginGroup(QStringLiteral("InfoDB"));
        bool defUser = false;
        info.setHostName(settings->value(QStringLiteral("host"), QStringLiteral("localhost")).toString());
        info.setPort(settings->value(QStringLiteral("port"), 3306).toInt());
        info.setDatabaseName(settings->value(QStringLiteral("dbName"), QStringLiteral("info")).toString());
        info.setUserName(readKey(*settings, QStringLiteral("user"), QStringLiteral("zel_creator"), &defUser).toString());
        settings->endGroup();
        if (defUser)
            qWarning("Virto: InfoDB/user is not configured - the default account 'zel_creator' is used");
        info.setPassword(infoPass);
        info.setConnectOptions(QString::fromLatin1(kConnectOptions));
        dbManager->setInfoDB(info);
        // Hosted operation needs a connection that works, not only a configured one. If it fails,
        // the service goes on as a single-database installation.
        hosted = dbManager->isInfoDB();
        if (hosted && m_debugLevel)
            qDebug() << "Used InfoDB: host =" << info.hostName() << " databaseName =" << info.databaseName();
        if (!hosted)
            qWarning("InfoDB is configured, but NOT USED (not connected)!");
    }

    if (!hosted) {
        // Said at the start: a database left half upgraded is not calculated on.
        if (dbOpen())
            SchemaGuard::check(tarvoDb, tarvoDb.databaseName());
        // The job API's credential pair of a single-database installation; in hosted operation
        // a job request is admitted by its tenant's token.
        accountEmail = settings->value(QStringLiteral("Account/email"), QString()).toString();
        accountToken = settings->value(QStringLiteral("Account/token"), QString()).toString();
    }

    // Days are counted in this process's zone and by the stored functions in the server's.
    {
        // In hosted operation the central connection stays closed, so the information database is
        // asked instead.
        QSqlDatabase zoneDb = hosted ? dbManager->getInfoDB() : tarvoDb;
        bool differs = false;
        // Nothing is opened here. In single-database operation dbOpen() has been tried above; if
        // no connection is open, the note stays empty and no difference is reported.
        m_timeZoneNote = zoneDb.isOpen() ? timeZoneNote(zoneDb, &differs) : QString();
        if (differs)
            qWarning("Virto: %s - days are counted in another zone than the database's; run the "
                     "service in the database server's zone (TZ)", qPrintable(m_timeZoneNote));
    }

    // Made before the HTTP server and the recalculation manager, which both take the pointer in
    // their constructors.
    jobsManager = new JobsManager(this);
    jobsManager->debugLevel = m_debugLevel;

    initFaceManager();
    initHttpServer();

    // The HTTP server is already connected, but its thread runs only from start(). What is emitted
    // during and after the loading, such as the Kalvet version, waits as queued events until that
    // thread's event loop takes them. Creating the server after the plug-ins would lose these
    // signals.
    loadPlugins();
    emit sigEnabledPluginsChanged(excludedPlugins);
    emit sigUsedCorePluginsChanged(m_usedCorePlugins);

    // Covers each regular end of the event loop. If prepareQuit() has already stopped the service,
    // the second call returns at once.
    connect(app, &QCoreApplication::aboutToQuit, this, &Virto::stop);
    return true;
}

void Virto::initFaceManager()
{
    // Face work is on unless the central database switches it off ("faceMode" 0). In hosted
    // operation the central connection stays closed: a connection of its own reads the setting,
    // or a "faceMode" 0 would be ignored and faces processed against it.
    uint faceMode = 1;
    if (!hosted && dbOpen()) {
        TarvoDbSettings vars(tarvoDb);
        faceMode = vars.variableGet(QStringLiteral("faceMode"), 1).toUInt();
    } else if (hosted && tarvoDb.isValid()) {
        const QString name = QStringLiteral("VIRTO.FACEMODE");
        {
            // cloneDatabase() copies the connection's settings under a new name. The block around
            // it ends both the handle and the object using it before the name is removed.
            QSqlDatabase central = QSqlDatabase::cloneDatabase(tarvoDb, name);
            if (central.open()) {
                TarvoDbSettings vars(central);
                faceMode = vars.variableGet(QStringLiteral("faceMode"), 1).toUInt();
                central.close();
            } else {
                // The mode keeps its starting value of 1 here, so an unreachable database leaves
                // detection on.
                qWarning().noquote() << "Virto::initFaceManager() - faceMode not read, the central database "
                                        "cannot be opened:" << central.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }
    // No face manager is made in this case; start() and slotRecordCreated() test the pointer
    // before they use it.
    if (faceMode == 0)
        return;
    if (m_debugLevel)
        qDebug().noquote() << "Virto - Current directory is:" << QDir::currentPath();
    faceManager = new FaceManager(m_debugLevel, nullptr);
    // In hosted operation there is no single database to set: slotRecordCreated() sets the
    // tenant's one for each record.
    if (!hosted)
        faceManager->setTarvoDB(tarvoDb);
    connect(faceManager, &FaceManager::detectDone, this, &Virto::faceDetectDone);
    connect(faceManager, &FaceManager::detectAllDone, this, &Virto::faceDetectAllDone);
    faceManager->setBadImageAsNoFace(settings->value(QStringLiteral("face/badImageAsNoFace"), false).toBool());
    faceManager->setWriteErrorRestult(settings->value(QStringLiteral("face/writeErrorRestult"), true).toBool());
    // Mode 1 only detects faces. A higher value, such as 2, also recognizes them, and only then
    // are the training and LBPH settings read.
    const bool recognize = faceMode != 1;
    if (recognize) {
        faceManager->setRetrainInterval(quint16(settings->value(QStringLiteral("face/retrainInterval"), 2).toInt()));
        faceManager->setDailyTrainTime(QTime::fromString(
            settings->value(QStringLiteral("face/dailyTrainTime"), QStringLiteral("01:00")).toString(), QStringLiteral("hh:mm")));
        faceManager->setLBPH_Radius(settings->value(QStringLiteral("face/lbphRadius"), 1).toInt());
        faceManager->setLBPH_Neighbors(settings->value(QStringLiteral("face/lbphNeighbors"), 8).toInt());
        faceManager->setLBPH_GridSize(settings->value(QStringLiteral("face/lbphGridSize"), 8).toInt());
        faceManager->setLBPH_Threshold(settings->value(QStringLiteral("face/lbphThreshold"), 85.0).toDouble());
        faceManager->setWriteDescription(settings->value(QStringLiteral("face/writeDescription"), 0).toInt());
    }
    faceManager->setWorkMode(recognize ? FaceManager::WM_RECOGNIZE : FaceManager::WM_DETECT);
}

void Virto::faceDetectDone(uint id, qint8 isFace)
{
    if (m_debugLevel > 2)
        qDebug() << "Virto::faceDetectDone() ID:" << id << " isFace:" << isFace;
}

void Virto::faceDetectAllDone(uint faces, uint records, QString list)
{
    if (m_debugLevel > 0)
        qDebug("Virto::faceDetectAllDone(): [faces/records] %u/%u", faces, records);
    if (m_debugLevel > 2)
        qDebug().noquote() << "Virto::faceDetectAllDone():" << "ID list:" << list;
}

// The sign is written apart from the digits, because integer division would lose it for offsets
// under an hour: -30 gives hour 0 and minute 30, shown as "UTC-00:30". 330 becomes "UTC+05:30".
static QString utcOffsetText(int minutes)
{
    return QStringLiteral("UTC%1%2:%3")
        .arg(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(qAbs(minutes) / 60, 2, 10, QLatin1Char('0'))
        .arg(qAbs(minutes) % 60, 2, 10, QLatin1Char('0'));
}

// Compares the zones by what they do and not by their names, which may differ for equal rules. The
// server turns three wall-clock times into Unix seconds, and each has to match the conversion made
// here. With the service in Berlin and the server in UTC, noon on 15 January is 11:00 UTC here and
// 12:00 UTC there, 3600 s apart, so the zones differ.
QString Virto::timeZoneNote(const QSqlDatabase &db, bool *differs)
{
    *differs = false;
    const QString own = QStringLiteral("%1 (%2)").arg(QString::fromUtf8(QTimeZone::systemTimeZoneId()),
                                                    utcOffsetText(QDateTime::currentDateTime().offsetFromUtc() / 60));
    const QDate today = QDate::currentDate();
    // January and July find zones that agree today but differ in their summer time. Noon keeps
    // clear of the night hours in which clocks are changed.
    const QList<QDateTime> probes{QDateTime(QDate(today.year(), 1, 15), QTime(12, 0)),
                                  QDateTime(QDate(today.year(), 7, 15), QTime(12, 0)),
                                  QDateTime(today, QTime(12, 0))};
    QSqlQuery q(db);
    // The three conversions come first, so the columns 0 to 2 match the probes by index. Column 3
    // is the zone's name, with SYSTEM resolved to the host's zone, and column 4 the server's
    // present offset in minutes.
    q.prepare(QStringLiteral("SELECT UNIX_TIMESTAMP(?), UNIX_TIMESTAMP(?), UNIX_TIMESTAMP(?), "
                             "IF(@@time_zone = 'SYSTEM', @@system_time_zone, @@time_zone), "
                             "TIMESTAMPDIFF(MINUTE, UTC_TIMESTAMP(), NOW())"));
    // Bound as text without a zone, so that the server reads it in its own; a value carrying an
    // offset would defeat the comparison.
    for (const QDateTime &p : probes)
        q.addBindValue(p.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    if (!q.exec() || !q.next()) {
        // A failed query is not reported as a difference: the caller gets this process's own zone,
        // and the flag stays false.
        qWarning("Virto: the database server's time zone can not be read: %s", qPrintable(q.lastError().text()));
        return own;
    }
    // One probe that does not match is enough, and a later match does not take it back.
    for (int i = 0; i < int(probes.size()); ++i)
        *differs = *differs || q.value(i).toLongLong() != probes.at(i).toSecsSinceEpoch();
    if (!*differs)
        return own;
    return QStringLiteral("%1 differs from the database server's %2 (%3)")
        .arg(own, q.value(3).toString(), utcOffsetText(q.value(4).toInt()));
}

bool Virto::dbOpen()
{
    if (m_debugLevel > 1)
        qDebug("Virto::dbOpen()");
    // This asks only the handle's own state, not the server, so the method can be called in each
    // cycle at little cost.
    if (tarvoDb.isOpen())
        return true;
    const bool ok = tarvoDb.open();
    // The client library opens its socket without close-on-exec.
    Descriptors::markCloseOnExec();
    if (tarvoDb.lastError().isValid())
        qCritical() << "SQL ERROR:" << tarvoDb.lastError().text();
    return ok;
}

void Virto::initHttpServer()
{
    if (m_debugLevel)
        qDebug("Virto::initHttpServer()");
    m_httpPort = quint16(configuredHttpPort);
    const QStringList args = app ? app->arguments() : QStringList();
    // Argument 0 is the program itself, so "Virto 8080" listens on 8080 whatever the settings say.
    // Text that is no number, 0 and values above 65535 leave the configured port in place.
    if (args.size() >= 2) {
        bool ok = false;
        const uint p = args.at(1).toUInt(&ok);
        // Not cut to 16 bits: 65537 would listen on port 1 without a word.
        if (ok && p != 0 && p <= 65535)
            m_httpPort = quint16(p);
    }
    httpServer = new HttpServerWrapper(m_httpPort, jobsManager, dbManager, settings);
    httpServer->setDebugLevel(m_debugLevel);
    httpServer->setEnabledPlugins(excludedPlugins);
    if (!hosted)
        httpServer->setAccountCredentials(accountEmail, accountToken);
    httpServer->setTimeZoneNote(m_timeZoneNote);
    // The setters above are called directly, which is possible while the object still belongs to
    // this thread. After the move its slots are reached through connections, so that they run in
    // the HTTP thread.
    httpServer->moveToThread(&httpThread);
    // The object is deleted in the thread it lives in, as that thread finishes. The destructor
    // therefore deletes the plug-ins and managers but not this one.
    connect(&httpThread, &QThread::finished, httpServer, &QObject::deleteLater);
    connect(&httpThread, &QThread::started, httpServer, &HttpServerWrapper::start);
    connect(this, &Virto::sigStop, httpServer, &HttpServerWrapper::stop, Qt::QueuedConnection);
    connect(this, &Virto::sigPause, httpServer, &HttpServerWrapper::pause, Qt::QueuedConnection);
    connect(this, &Virto::sigResume, httpServer, &HttpServerWrapper::resume, Qt::QueuedConnection);
    connect(this, &Virto::sigKalvetVersionChanged, httpServer, &HttpServerWrapper::setKalvetVersion,
            Qt::QueuedConnection);
    connect(this, &Virto::sigUsedCorePluginsChanged, httpServer,
            &HttpServerWrapper::setUsedCorePlugins, Qt::QueuedConnection);
    connect(this, &Virto::sigEnabledPluginsChanged, httpServer,
            &HttpServerWrapper::setEnabledPlugins, Qt::QueuedConnection);
    connect(this, &Virto::sigAcWorkersCountChanged, httpServer,
            &HttpServerWrapper::acWorkersCountChange, Qt::QueuedConnection);
    // Each cycle looks at the gateway: one that died is noticed and started again.
    connect(this, &Virto::sigTimeout, httpServer, &HttpServerWrapper::watchGateway, Qt::QueuedConnection);
    // Queued back to this object's thread, so slotRecordCreated() uses the face manager and the
    // database connections there and not in the HTTP thread.
    connect(httpServer, &HttpServerWrapper::recordCreated, this, &Virto::slotRecordCreated,
            Qt::QueuedConnection);
    // A service without its HTTP port serves no one: it ends with an error, so that whoever
    // started it (the service manager) sees it and may start it again.
    connect(httpServer, &HttpServerWrapper::started, this, [](bool listening, quint16 port) {
        if (listening)
            return;
        qCritical("Virto: no HTTP on port %u - the service ends", unsigned(port));
        // Leaving the event loop emits aboutToQuit, which init() connected to stop(), so the
        // plug-ins are still stopped in the usual way.
        QCoreApplication::exit(1);
    }, Qt::QueuedConnection);
}

// Plug-ins start before the HTTP thread, so requests come in only after each of them has had its
// start() call. The result is false when a server plug-in failed, but the rest of the service is
// started all the same.
bool Virto::start()
{
    qDebug("***** START *****");
    if (m_debugLevel)
        qDebug("Virto::start() - working in thread %p", (void *)QThread::currentThreadId());
    cycle = 0;
    // An invalid time tells dailyMaintenanceDue() that there is no earlier cycle to measure a
    // missed time against.
    lastCycleAt = QDateTime();
    ServiceStop::reset();
    const bool result = startPlugins();
    httpThread.start();
    if (faceManager) {
        faceManager->setAutoDetectAll(hosted);
        if (!hosted) {
            faceManager->setTarvoDB(tarvoDb);
            // The first pass over all records waits 50 s. With the face manager as its context,
            // the call is dropped if that object is deleted before.
            QTimer::singleShot(50000, faceManager, &FaceManager::detectAll);
        }
    }
    // An interval of 0 switches the cycles off: a resume would run them all the same.
    if (settings->value(QStringLiteral("Virto/interval"), 60).toInt() != 0)
        timer->start();
    // The first sign of life is written now and not only after a full interval, or never when the
    // cycles are switched off.
    setAlive();
    running = true;
    return result;
}

void Virto::stop()
{
    // Both aboutToQuit and prepareQuit() lead here; the flag lets only the first call do the work.
    // It also makes a stop without a start do nothing.
    if (!running)
        return;
    if (m_debugLevel)
        qDebug("Virto::stop()");
    // From here the stop has its bound: the pools' runs give up, their statements are ended.
    ServiceStop::request();
    timer->stop();
    for (ServerInterface *plugin : qAsConst(serverPlugins))
        plugin->stop();
    emit sigStop();
    httpThread.quit();
    // A thread that needs longer than 5 s is waited for again in the destructor, there within the
    // stop's bound.
    httpThread.wait(5000);
    running = false;
}

void Virto::prepareQuit()
{
    if (m_debugLevel > 1)
        qDebug("Virto::prepareQuit()");
    stop();
}

// The recalculation manager gets no pause signal: its checkAll() hangs on sigTimeout, which comes
// only from the timer's cycle and so rests as well. The plug-ins and the HTTP server are told
// directly.
void Virto::pause()
{
    if (m_debugLevel)
        qDebug("Virto::pause()");
    timer->stop();
    // No cycle watches the time while paused.
    lastCycleAt = QDateTime();
    for (ServerInterface *plugin : qAsConst(serverPlugins))
        plugin->pause();
    emit sigPause();
}

bool Virto::cycleTimerActive() const
{
    return timer && timer->isActive();
}

// A maintenance time that passed during the pause is not made up for, because pause() cleared the
// time of the last cycle. The first cycle after it then depends on the exact minute alone.
void Virto::resume()
{
    if (m_debugLevel)
        qDebug("Virto::resume()");
    // An interval of 0 switches the cycles off: a resume would run them all the same.
    if (settings->value(QStringLiteral("Virto/interval"), 60).toInt() != 0)
        timer->start();
    for (ServerInterface *plugin : qAsConst(serverPlugins))
        plugin->resume();
    emit sigResume();
}

// ---------------------------------------------------------------------------------------------
// Plug-ins

int Virto::compareVersions(const QString &a, const QString &b)
{
    const QStringList pa = a.split(QLatin1Char('.'));
    const QStringList pb = b.split(QLatin1Char('.'));
    // The parts are compared as numbers, so 1.10 is newer than 1.9. A missing part counts as 0,
    // which makes 1.2 equal to 1.2.0, and so does a part that is not a plain number.
    for (int i = 0; i < qMax(pa.size(), pb.size()); ++i) {
        const uint va = i < pa.size() ? pa.at(i).toUInt() : 0;
        const uint vb = i < pb.size() ? pb.at(i).toUInt() : 0;
        if (va != vb)
            return va < vb ? -1 : 1;
    }
    return 0;
}

bool Virto::checkPluginEnabled(const QString &className) const
{
    const bool enabled = !excludedPlugins.contains(className);
    if (m_debugLevel)
        qDebug("Virto::checkPluginEnabled(%s): %s", qPrintable(className), enabled ? "ENABLED" : "DISABLED");
    return enabled;
}

// Adds an entry such as "PaneloPlugin 1.2". init() sends the whole list to the HTTP server once
// the loading is done.
void Virto::addUsedCorePlugin(const QString &className, const QString &version)
{
    m_usedCorePlugins << QStringLiteral("%1 %2").arg(className, version);
}

// Loads each library, takes its root object and sorts it by the interface it implements: server,
// calculation or maintenance. A library turned down on the way is unloaded at once. The others
// keep their loader in the list the destructor works through, as the code behind the stored
// plug-in pointers has to stay loaded.
void Virto::loadPlugins()
{
    if (m_debugLevel)
        qDebug("Virto::loadPlugins()");
    QDir dir(QCoreApplication::applicationDirPath());
    const QString override = qEnvironmentVariable("VIRTO_PLUGIN_DIR");
    if (!override.isEmpty()) {
        dir.setPath(override);
    } else {
        const QString name = dir.dirName().toLower();
        // A program in a build tree lies two levels deeper: from /src/virto/release the search
        // goes up to /src and then into /src/plugins. An installed program looks for the directory
        // beside itself.
        if (name == QLatin1String("debug") || name == QLatin1String("release")) {
            dir.cdUp();
            dir.cdUp();
        }
        if (!dir.cd(QStringLiteral("plugins")))
            qWarning("plugins directory NOT exists!");
    }
    if (m_debugLevel)
        qDebug() << "Virto: Using plugins directory:" << dir.absolutePath();
    serverPlugins.clear();
    serverPluginNames.clear();

    const QStringList files = dir.entryList({QStringLiteral("*.dll"), QStringLiteral("*.so")},
                                            QDir::Files, QDir::Unsorted);
    for (const QString &file : files) {
        if (m_debugLevel > 1)
            qDebug() << "Checking plugin: " << file;
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (suffix != QLatin1String("dll") && suffix != QLatin1String("so")) {
            if (m_debugLevel > 1)
                qDebug() << "skipping: " << file;
            continue;
        }
        auto *loader = new QPluginLoader(dir.absoluteFilePath(file), this);
        if (!loader->load()) {
            qWarning() << "Plugin" << file << "NOT loaded!\nERROR:" << loader->errorString();
            delete loader;
            continue;
        }
        QObject *object = loader->instance();
        if (!object) {
            qWarning() << "Plugin" << file << "instance error!";
            loader->unload();
            delete loader;
            continue;
        }
        // Exclusion goes by the class name of the root object and not by the file name, so a
        // library has to be loaded before it can be turned down.
        const QString className = QString::fromLatin1(object->metaObject()->className());
        if (!checkPluginEnabled(className)) {
            qWarning() << "Plugin" << className << "is NOT enabled - skipping load!";
            loader->unload();
            delete loader;
            continue;
        }
        // For an interface the cast compares the declared interface id, so it also works on
        // objects that come from another library. The order of the branches matters for an object
        // with several of these interfaces: the first match wins.
        if (auto *server = qobject_cast<ServerInterface *>(object)) {
            server->setDebugLevel(m_debugLevel);
            server->setDatabase(dbManager->getTarvoDB());
            serverPlugins << server;
            serverPluginNames.insert(server, className);
            if (m_debugLevel)
                qDebug("Loaded plugin '%s' (%s), version: %s", qPrintable(className), qPrintable(file),
                       qPrintable(server->getVersion()));
            addUsedCorePlugin(className, server->getVersion());
            // The class is known only at run time, so the connection is made by signature text.
            // Asking for the signal first avoids a connect() that could only fail.
            if (className == QLatin1String("PaneloPlugin") && !pluginsWithoutJobs.contains(className)
                && object->metaObject()->indexOfSignal("recordCreated(QString,uint,QString,uchar)") >= 0)
                connect(object, SIGNAL(recordCreated(QString,uint,QString,uchar)), this,
                        SLOT(slotRecordCreated(QString,uint,QString,uchar)));
            // Any server plug-in with this slot hears of new records, whether they were reported
            // by the HTTP server or by a plug-in: slotRecordCreated() passes them on through this
            // signal.
            if (object->metaObject()->indexOfSlot("slotRecordCreated(QString,uint,QString,uchar)") >= 0) {
                if (m_debugLevel > 1)
                    qDebug("connectig sigRecordCreated..");
                connect(this, SIGNAL(sigRecordCreated(QString,uint,QString,uchar)), object,
                        SLOT(slotRecordCreated(QString,uint,QString,uchar)));
            }
        } else if (auto *kalvet = qobject_cast<IKalvetPlugin *>(object)) {
            const QString version = kalvet->version();
            if (m_debugLevel)
                qDebug() << "Loaded plugin: " << file << " version:" << version;
            // Only a lower version is refused. With a minimum of 2.3 a plug-in 2.3.0 passes, as
            // the missing part counts as 0, and 2.2.9 does not.
            if (compareVersions(version, minKalvetVersion) < 0) {
                qCritical("Minimum Kalvet version is %s, loaded Kalvet %s can not use!",
                          qPrintable(minKalvetVersion), qPrintable(version));
                loader->unload();
                delete loader;
                continue;
            }
            addUsedCorePlugin(className, version);
            initKalvet(kalvet);
        } else if (auto *maintenance = qobject_cast<MaintenanceInterface *>(object); maintenance && !hosted) {
            // Reached only in single-database operation. When hosted, the condition fails for the
            // same library and it is unloaded in the last branch; tenants are maintained through
            // initMaintainerThread() from the cycle.
            maintenance->debugLevel = m_debugLevel;
            if (m_debugLevel)
                qDebug() << "Loaded plugin: " << file << " version:" << maintenance->getVersion();
            auto *thread = new QThread(this);
            object->moveToThread(thread);
            // The object now lives in another thread, so these connections queue the calls and
            // both slots run in this object's thread.
            connect(object, SIGNAL(started(QString)), this, SLOT(maintenancePluginStarted(QString)));
            connect(object, SIGNAL(finished(QString)), this, SLOT(maintenancePluginFinished(QString)));
            addUsedCorePlugin(className, maintenance->getVersion());
            maintenancePlugins << maintenance;
            maintenanceThreads << thread;
            thread->start();
        } else {
            loader->unload();
            delete loader;
            continue;
        }
        // Reached only by libraries that stay loaded, since each refusal above leaves the loop's
        // pass early.
        pluginLoaders << loader;
        // An additional interface, asked for whichever of the three kinds the plug-in is.
        if (auto *dbm = qobject_cast<DatabaseManagerInterface *>(object))
            dbm->setDatabaseManager(dbManager);
    }
}

void Virto::initKalvet(IKalvetPlugin *plugin)
{
    if (m_debugLevel)
        qDebug("Virto::initKalvet()");
    // Disabled or not, the library stays loaded and listed; without this setup there is no
    // recalculation manager, and kalvetPlugin is not set from it.
    if (!settings->value(QStringLiteral("Kalvet/enabled"), true).toBool()) {
        qInfo("Kalvet is disabled in virto.ini - skipping initialization");
        return;
    }
    if (kalvetPlugin) {
        qWarning("Kalvet already initialized - skipping!");
        return;
    }
    kalvetPlugin = plugin;
    kalvetPlugin->debugLevel = m_debugLevel;
    // The recalculation manager runs in its own thread and enables the job table once it is ready.
    auto *manager = new KalvetManager(plugin, dbManager, jobsManager, m_debugLevel);
    manager->setMaximumWorkers(quint16(settings->value(QStringLiteral("Kalvet/maxWorkers"), 5).toUInt()));
    // From here the manager belongs to the other thread. The maximum of workers is therefore set
    // before, by a direct call.
    manager->moveToThread(&kalvetThread);
    connect(&kalvetThread, &QThread::started, manager, &KalvetManager::start);
    connect(&kalvetThread, &QThread::finished, manager, &QObject::deleteLater);
    // Each cycle asks for a check, which then runs in the manager's thread, so the cycle does not
    // wait for it.
    connect(this, &Virto::sigTimeout, manager, &KalvetManager::checkAll, Qt::QueuedConnection);
    connect(manager, &KalvetManager::workersCountChange, this, &Virto::sigAcWorkersCountChanged,
            Qt::QueuedConnection);
    // Has to come before the blocking call below: that call waits for the event loop of this
    // thread and would never return if it were not started.
    kalvetThread.start();
    // The manager's start (in its thread, before its event loop) enables the job table: it is
    // done before anything else, the HTTP server included, may ask for a job.
    QMetaObject::invokeMethod(manager, [] {}, Qt::BlockingQueuedConnection);
    emit sigKalvetVersionChanged(plugin->version());
}

// A plug-in that does not start is reported and lowers the result to false, but the remaining ones
// are still started.
bool Virto::startPlugins()
{
    if (m_debugLevel)
        qDebug("Virto - starting plugins");
    if (serverPlugins.isEmpty() && maintenancePlugins.isEmpty())
        return true;
    bool result = true;
    for (ServerInterface *plugin : qAsConst(serverPlugins)) {
        const QString name = serverPluginNames.value(plugin);
        if (m_debugLevel)
            qInfo("Starting plugin '%s (%s)'..", qPrintable(name), qPrintable(plugin->getVersion()));
        if (!plugin->start()) {
            qWarning("Virto::startPlugins() - plugin '%s (%s)' NOT started!", qPrintable(name),
                     qPrintable(plugin->getVersion()));
            result = false;
        }
    }
    // The maintenance plug-ins were loaded for the single database only, which they are given
    // here.
    if (!hosted)
        startMaintenancePlugins(dbManager->getTarvoDB());
    return result;
}

void Virto::startMaintenancePlugins(const QSqlDatabase &db)
{
    if (m_debugLevel)
        qDebug("void Virto::startMaintenancePlugins(const QSqlDatabase&)");
    for (MaintenanceInterface *plugin : qAsConst(maintenancePlugins))
        plugin->addDatabase(db);
}

void Virto::maintenancePluginStarted(QString cName)
{
    // sender() is null when the slot is called directly and not through a signal.
    const QString from = sender() ? QString::fromLatin1(sender()->metaObject()->className())
                                  : QStringLiteral("<undefined sender>");
    if (m_debugLevel)
        qDebug("Virto::maintenancePluginStarted() %s: %s", qPrintable(from), qPrintable(cName));
}

void Virto::maintenancePluginFinished(QString cName)
{
    const QString from = sender() ? QString::fromLatin1(sender()->metaObject()->className())
                                  : QStringLiteral("<undefined sender>");
    if (m_debugLevel)
        qDebug("Virto::maintenancePluginFinished(connection: '%s'): sender: %s", qPrintable(cName),
               qPrintable(from));
}

// ---------------------------------------------------------------------------------------------
// Notifications

void Virto::slotRecordCreated(QString tbl, uint id, QString token, uchar flags)
{
    if (m_debugLevel)
        qDebug() << "Virto::slotRecordCreated() table:" << tbl << " ID:" << id
                 << " token:" << DBManager::tokenId(token) << " flags:" << flags;
    // Only rows of this table lead to work here. Bit 1 of the flags asks for face detection and
    // bit 2 for a job, so flags 3 brings both and flags 2 the job alone. Records of other tables
    // are just passed on.
    const bool passage = tbl == QLatin1String("inters_data");
    if (passage && (flags & 1) && faceManager) {
        if (hosted) {
            QSqlDatabase tenant = dbManager->getDatabase(token);
            if (tenant.isValid()) {
                // The face manager has one current database, so it is switched to the tenant's
                // before each detection.
                faceManager->setTarvoDB(tenant);
                faceManager->detectFace(id);
                // Read before the connection is closed and given up for removal. The list is
                // worked off by a cycle that has Virto/manageUnusedDbConnections switched on.
                const QString name = tenant.connectionName();
                tenant.close();
                if (!token.isEmpty())
                    dbManager->addUnusedConnection(name);
            } else {
                // The tenant's token never reaches the log: its id stands for it.
                qWarning().noquote() << "Virto::slotRecordCreated() - database" << tenant.databaseName()
                                     << "is NOT Valid! Token:" << DBManager::tokenId(token);
            }
        } else {
            faceManager->detectFace(id);
        }
    }
    if (passage && (flags & 2)) {
        if (!jobsManager || !jobsManager->addJob(5, id, 0, token))
            qWarning("Virto::slotRecordCreated() - Job NOT created!");
    }
    // Passed on last and for each table, also when the detection or the job above failed.
    emit sigRecordCreated(tbl, id, token, flags);
}

// ---------------------------------------------------------------------------------------------
// Timer cycle

bool Virto::dailyMaintenanceDue(qint64 lastRun, const QDateTime &now, uint hhmm, const QDateTime &previousCycle)
{
    // No run is on record, so one is due at once, whatever the time of day.
    if (lastRun <= 0)
        return true;
    // Within 12 hours of the last run nothing is due. With cycles 10 s apart about six fall into
    // the matching minute, and without this test each would start a run.
    if (now.toSecsSinceEpoch() <= lastRun + 43200)
        return false;
    const QTime current = now.time();
    // The time is written as a number hhmm: 01:00 gives 1 * 100 + 0 = 100, and 13:05 gives 1305.
    if (uint(current.hour() * 100 + current.minute()) == hhmm)
        return true;
    const QTime at(int(hhmm / 100), int(hhmm % 100));
    // A number such as 175 would mean minute 75, which is no time of day and is never caught up.
    // Without an earlier cycle there is no span in which the time could have been missed.
    if (!at.isValid() || !previousCycle.isValid())
        return false;
    // The latest occurrence of the time at or before now.
    QDateTime scheduled(now.date(), at, now.timeSpec());
    // Shortly after midnight the last occurrence lies on the day before: at 00:02 with a time of
    // 23:59 it is yesterday's 23:59.
    if (scheduled > now)
        scheduled = QDateTime(now.date().addDays(-1), at, now.timeSpec());
    // Catches a time that fell between two cycles. With 01:00 set and cycles at 00:58 and 01:03,
    // no cycle sees the minute itself, but 00:58 lies before 01:00, so the second one is due,
    // provided the last run was before 01:00 too.
    return previousCycle < scheduled && lastRun < scheduled.toSecsSinceEpoch();
}

// One pass of the timer: log and settings first, then unused connections, maintenance and the
// attendance check, and at the end the signal that starts the periodic work of the other threads.
void Virto::doWork()
{
    ++cycle;
    if (m_debugLevel > 1)
        qDebug("Virto::doWork() #%llu thread: %p", (unsigned long long)cycle,
               (void *)QThread::currentThreadId());
    // Keeps a cycle from starting inside another one, should a step of it process events and let
    // the timer fire again. The counter has gone up by then, so a skipped cycle counts for the
    // intervals below.
    if (cycleBusy) {
        qWarning("Virto::doWork() #%llu - previous woring is in progress - skiped!",
                 (unsigned long long)cycle);
        return;
    }
    cycleBusy = true;
    if (fileLog && !fileLog->flushOnWrite())
        fileLog->flushFile(false);
    setAlive();
    // At an interval of 60 s the logger's settings are read again every five minutes.
    if (fileLog && cycle % 5 == 0) {
        if (m_debugLevel > 1)
            qDebug("Virto ::: refreshing logger settings..");
        fileLog->refreshSettings();
    }
    // Takes up changes made to the file from outside, so the keys read in this method take effect
    // without a restart. Values that init() stored, such as the port or the excluded plug-ins,
    // stay as they were.
    settings->sync();

    const bool manageConnections =
        settings->value(QStringLiteral("Virto/manageUnusedDbConnections"), false).toBool();
    dbManager->setUnusedConnectionsEnabled(manageConnections);
    if (manageConnections) {
        if (m_debugLevel > 1)
            qDebug("Virto:: Removing unused database connections..");
        dbManager->removeUnusedConnections();
    }
    if (settings->value(QStringLiteral("Virto/maintenanceEnabled"), true).toBool() && hosted) {
        const QStringList tokens = dbManager->loadTokens4Maintenance(10);
        for (const QString &token : tokens) {
            QSqlDatabase tenant = dbManager->getDatabase(token);
            if (!tenant.isValid()) {
                qWarning("Virto (maintenance cdb): database for token '%s' is invalid!", qPrintable(DBManager::tokenId(token)));
                continue;
            }
            // The run works on a connection of its own; this thread's one is not kept open.
            const QString name = tenant.connectionName();
            tenant.close();
            // A refused run never reports its end, so maintainerFinished() would not release this
            // connection; it is done here instead.
            if (!initMaintainerThread(tenant, token))
                dbManager->addUnusedConnection(name);
        }
    }
    if (settings->value(QStringLiteral("Virto/maintenanceEnabled"), true).toBool() && !hosted) {
        const uint n = settings->value(QStringLiteral("Virto/maintenanceInterval"), 0).toUInt();
        bool run = false;
        // A set interval counts cycles and ignores the time of day: with 10 and a 60 s timer,
        // cycles 10, 20 and 30 run it, ten minutes apart. With 0 it runs daily at
        // Virto/maintenanceTime, where the default 100 means 01:00.
        if (n != 0) {
            run = cycle % n == 0;
        } else {
            const uint t = settings->value(QStringLiteral("Virto/maintenanceTime"), 100).toUInt();
            TarvoDbSettings vars(tarvoDb);
            const qint64 last = dbOpen() ? vars.variableGet(QStringLiteral("maintenance.last"), 0)
                                               .toLongLong()
                                         : 0;
            const QDateTime now = QDateTime::currentDateTime();
            if (dailyMaintenanceDue(last, now, t, lastCycleAt)) {
                // The time is stored before the run starts and is a condition for it. If it could
                // not be stored, the next cycles would find the old value and start the
                // maintenance again and again.
                if (vars.variableSet(QStringLiteral("maintenance.last"), now.toSecsSinceEpoch()))
                    run = true;
                else
                    qCritical("Virto set 'maintenance.last' to %lli failed!", now.toSecsSinceEpoch());
            }
        }
        if (run)
            initMaintainerThread(tarvoDb, QString());
    }
    // Set only after the maintenance check, which needs the time of the cycle before this one.
    lastCycleAt = QDateTime::currentDateTime();
    if (!hosted)
        checkInvalidAttendance();
    // Queued to the other threads: the HTTP server looks after its gateway and the recalculation
    // manager checks for work.
    emit sigTimeout();
    if (m_debugLevel > 1)
        qDebug("Virto::doWork() #%llu - DONE ALL TASKS", (unsigned long long)cycle);
    cycleBusy = false;
}

// Stores the present time in the central database as a sign that the service lives. It works on a
// connection of its own, so that its transaction does not mix with statements on the main one. In
// hosted operation nothing is written.
void Virto::setAlive()
{
    if (m_debugLevel > 1)
        qDebug("Virto::setAlive()");
    if (hosted)
        return;
    QMutexLocker lock(&aliveLock);
    const QString name = QStringLiteral("VIRTO.%1.Alive").arg(tarvoDb.databaseName());
    // The clone is made once and then found again by name; it stays registered until the
    // destructor, which builds the same name to remove it.
    if (!QSqlDatabase::contains(name))
        QSqlDatabase::cloneDatabase(QLatin1String(kTarvoConnection), name);
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isOpen() && !db.open()) {
        qWarning("Virto::setAlive() - can not open TARVODB!");
        return;
    }
    const bool tx = db.transaction();
    // Without a transaction the value is still written, and the commit below is then left out.
    if (!tx)
        qWarning("Virto::setAlive() - can not start database transaction! ERROR: %s",
                 qPrintable(db.lastError().text()));
    TarvoDbSettings vars(db);
    if (!vars.variableSet(QStringLiteral("VIRTO.alive"), QDateTime::currentSecsSinceEpoch()))
        qWarning("Virto: Failed write 'VIRTO.alive' into TARVODB.vars!");
    if (tx && !db.commit())
        qWarning("Virto::setAlive() - can not commit database transaction! ERROR: %s",
                 qPrintable(db.lastError().text()));
    if (m_debugLevel > 2)
        qDebug("Virto::setAlive() DONE");
}

// Hands a maintenance run to the global thread pool, at most one per database name at a time. It
// returns false when one is already under way, and the caller then keeps the duty to release its
// connection.
bool Virto::initMaintainerThread(const QSqlDatabase &db, const QString &token)
{
    if (m_debugLevel)
        qDebug("Virto::initMaintainerThread(db: %s (connection: %s), token: %s) - another databases "
               "in maintenance: %i", qPrintable(db.databaseName()), qPrintable(db.connectionName()),
               qPrintable(DBManager::tokenId(token)), int(dbInMaintenance.size()));
    if (dbInMaintenance.contains(db.databaseName())) {
        qWarning("Virto::initMaintainerThread(db: %s (connection: %s), token: %s) - database is "
                 "already in maintenance, init maintainer was terminated!",
                 qPrintable(db.databaseName()), qPrintable(db.connectionName()), qPrintable(DBManager::tokenId(token)));
        return false;
    }
    // The name is added here and removed in maintainerFinished(), which is queued to this object's
    // thread. So the set needs no lock, but a run that never reported its end would block its
    // database until the service ends.
    dbInMaintenance.insert(db.databaseName());
    // Without an initialized calculation plug-in the maintainer is created with a null calculator.
    auto *maintainer = new TarvoDbMaintainer(kalvetPlugin ? kalvetPlugin->newAttenMonthCalculator(nullptr) : nullptr);
    maintainer->debugLevel = m_debugLevel;
    maintainer->setDB(db);
    if (!token.isEmpty())
        maintainer->setToken(token);
    // Connected before the pool gets the run, which may begin at once on another thread; a later
    // connection could miss the started signal.
    connect(maintainer, &TarvoDbMaintainer::started, this, &Virto::maintainerStarted, Qt::QueuedConnection);
    connect(maintainer, &TarvoDbMaintainer::finished, this, &Virto::maintainerFinished, Qt::QueuedConnection);
    QThreadPool::globalInstance()->start(maintainer, 0);
    return true;
}

void Virto::maintainerStarted(QString dbName, QString token)
{
    if (m_debugLevel)
        qDebug("Virto::maintainerStarted(dbName: %s, token: %s) - databases in maintenance: %i",
               qPrintable(dbName), qPrintable(DBManager::tokenId(token)), int(dbInMaintenance.size()));
    // The token is empty in single-database operation, so this concerns tenants only. A failure is
    // logged and does not stop the run.
    if (hosted && !token.isEmpty() && !dbManager->setMaintenance(token))
        qWarning("Virto::maintainerStarted() - setMaintenance failed for db '%s' (token '%s')", qPrintable(dbName),
                 qPrintable(DBManager::tokenId(token)));
}

void Virto::maintainerFinished(QString dbName, QString token, QString cName)
{
    // One less than the set's size, because the finished database is taken out only at the end of
    // this method.
    if (m_debugLevel)
        qDebug("Virto::maintainerFinished(dbName: %s, token: %s, cName: %s) - databases in "
               "maintenance: %i", qPrintable(dbName), qPrintable(DBManager::tokenId(token)), qPrintable(cName),
               int(dbInMaintenance.size()) - 1);
    if (hosted && !token.isEmpty() && !dbManager->setMaintenance(token))
        qWarning("Virto::maintainerFinished() - setMaintenance failed for db '%s' (token '%s')", qPrintable(dbName),
                 qPrintable(DBManager::tokenId(token)));
    dbManager->addUnusedConnection(cName);
    // Frees the database for its next run. The name has to be the one initMaintainerThread()
    // added, or the entry would stay and refuse each later run.
    dbInMaintenance.remove(dbName);
}

// Only reports and changes no row. Times are held against the 86400 s of a day: an entry of 90000,
// or 25 hours, is listed, while a leave may go up to 172800, two days.
void Virto::checkInvalidAttendance()
{
    if (m_debugLevel > 1)
        qDebug("Virto::checkInvalidAttendance()");
    if (!dbOpen())
        return;
    QSqlQuery q(tarvoDb);
    // A row per day already (uid and date are unique): ordered, not grouped by columns it does
    // not aggregate, which failed every cycle on a server with ONLY_FULL_GROUP_BY.
    const bool ok = q.exec(QStringLiteral(
        "SELECT p.surname, p.name, p.uid, p.pid, a.month, a.dom, a.entry, a.`leave`, a.diff, a.total, "
        "FROM_UNIXTIME(p.lastCalc), FROM_UNIXTIME(p.lct) "
        "FROM atten a JOIN people p ON p.uid = a.uid "
        "WHERE (a.`leave` > 86400 * 2 OR a.entry > 86400 OR a.diff > 86400 OR a.total > 86400) "
        "AND a.month > 202309 ORDER BY a.uid, a.month, a.dom"));
    if (!ok) {
        if (q.lastError().isValid())
            qWarning("Virto::checkInvalidAttendance() FAILED!  Error: %s", qPrintable(q.lastError().text()));
        return;
    }
    QStringList lines;
    while (q.next()) {
        QStringList values;
        // The 12 is the number of selected columns; query, loop and the heading in the message
        // below have to change together.
        for (int i = 0; i < 12; ++i)
            values << q.value(i).toString();
        lines << values.join(QLatin1String(" | "));
    }
    // The count is logged also when it is 0, the table only when there are rows to show.
    qInfo("TODO 5668 - invalid attendance records: %i", int(lines.size()));
    if (!lines.isEmpty())
        qInfo("surname | name | uid | pid | month | dom | entry | leave | diff | total | lastCalc | lct \n%s",
              qPrintable(lines.join(QLatin1Char('\n'))));
}
