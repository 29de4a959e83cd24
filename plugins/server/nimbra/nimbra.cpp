/*
 * Drives the periodic synchronisation from a timer in the plug-in's own thread, while the work is
 * done by a NimbraWorker living in workerThread. start() builds and initialises the worker once
 * through init(), then starts the timer; a tick goes to doSync(), which emits startWorker() and so
 * queues a run in the worker's thread. Plug-in and worker read the same QSettings object, which
 * belongs to the plug-in and has to outlive the worker.
 */
#include "nimbra.h"

#include "datadirhelper.h"
#include "nimbratypes.h"
#include "nimbraworker.h"
#include "tarvoversions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QtDebug>

Nimbra::Nimbra(QObject *parent) : QObject(parent)
{
    QString registryKey = QCoreApplication::applicationDirPath();
    registryKey.replace(QLatin1Char('/'), QLatin1Char('|'));
    qDebug().noquote() << "DataDirHelper - registry key:" << registryKey;
    const QString path = DataDirHelper::getDataDir(true) + QStringLiteral("/nimbra.ini");
    if (!QFileInfo(path).isFile())
        qWarning().noquote() << "Nimbra: INI file not found on:" << path;
    settings = new QSettings(path, QSettings::IniFormat);
    // A missing key gives the default, but text that is no number gives 0: synInterval=abc becomes
    // 0 and is then raised to 10 below.
    const auto number = [this](const QString &key, quint32 def) -> quint32 {
        if (!settings->contains(key))
            return def;
        bool ok = false;
        const uint v = settings->value(key).toString().trimmed().toUInt(&ok);
        return ok ? v : 0;
    };
    nimbraDebugLevel = number(QStringLiteral("global/debugLevel"), 0);
    m_synInterval = number(QStringLiteral("global/synInterval"), 60);
    if (m_synInterval <= 9)
        m_synInterval = 10;
    timer = new QTimer(this);
    // The setting is in seconds and QTimer takes milliseconds: 60 becomes 60000.
    timer->setInterval(int(m_synInterval * 1000));
}

Nimbra::~Nimbra()
{
    timer->stop();
    if (m_worker) {
        if (workerThread.isRunning()) {
            // The worker is destroyed in its own thread, where its database connections are used:
            // the pending deletion is carried out as that thread finishes. wait() therefore also
            // waits for a run still going. Without a running thread nothing would process
            // deleteLater(), hence the plain delete below.
            m_worker->deleteLater();
            workerThread.quit();
            workerThread.wait();
        } else {
            delete m_worker;
        }
        m_worker = nullptr;
    }
    delete settings;
}

QString Nimbra::getVersion() const
{
    return QStringLiteral(NIMBRA_VERSION);
}

bool Nimbra::init()
{
    if (debugLevel > 0)
        qDebug("Nimbra::init()");
    // A worker left by a failed attempt is dropped; start() comes back here until init() has
    // succeeded.
    delete m_worker;
    m_worker = new NimbraWorker(settings, m_synInterval);
    m_worker->debugLevel = quint8(debugLevel);
    // Runs in the caller's thread, before the move, and sets nimbraDebugLevel from the INI file,
    // which the plug-in's own level then follows.
    if (!m_worker->init()) {
        qWarning("Nimbra: Worker not initialized properly!");
        return false;
    }
    m_worker->moveToThread(&workerThread);
    if (quint32(quint8(debugLevel)) != nimbraDebugLevel)
        debugLevel = int(quint8(nimbraDebugLevel));
    // The worker now belongs to another thread, so the emission is queued and start() runs there
    // without blocking this one.
    connect(this, &Nimbra::startWorker, m_worker, &NimbraWorker::start);
    connect(timer, &QTimer::timeout, this, &Nimbra::doSync);
    workerThread.start(QThread::InheritPriority);
    return true;
}

bool Nimbra::start()
{
    if (debugLevel > 0)
        qDebug("Starting NIMBRA..");
    if (!initialized)
        initialized = init();
    // Started even after a failed init(). The timeout is connected only when init() succeeds, so
    // until then the ticks have no effect.
    timer->start();
    if (initialized && debugLevel > 0)
        qDebug("NIMBRA was started");
    return initialized;
}

void Nimbra::stop()
{
    if (debugLevel > 0)
        qDebug("NIMBRA was stoped");
    // Only further ticks are prevented; a run already going in the worker's thread continues to
    // its end.
    timer->stop();
}

void Nimbra::pause()
{
    if (debugLevel > 0)
        qDebug("NIMBRA was paused");
    timer->stop();
}

void Nimbra::resume()
{
    if (debugLevel > 0)
        qDebug("NIMBRA was resumed");
    timer->start();
}

void Nimbra::doSync()
{
    ++m_syncCounter;
    if (debugLevel > 0)
        qDebug() << "Nimbra::doSync()" << m_syncCounter;
    if (!m_worker) {
        qCritical("Nimbra: Worker not created!");
        return;
    }
    // A run longer than the interval makes ticks be skipped rather than pile up in the worker's
    // queue.
    if (m_worker->running()) {
        qWarning("Nimbra: Worker is already running - start skipped!");
        return;
    }
    emit startWorker();
}

QMap<QString, QString> Nimbra::getVerInfo() const
{
    // "files": no vendor library goes beside the plug-in; the readers' client that takes its place
    // is built in (cvioaccess) and named instead.
    QMap<QString, QString> info{{QStringLiteral("VER"), getVersion()},
                                {QStringLiteral("ostrelType"), QStringLiteral("PLG.Nimbra")},
                                {QStringLiteral("TARVODB"), QStringLiteral("20.03.05")},
                                {QStringLiteral("files"), QStringLiteral("cvioaccess")}};
    // The build stamp of the programs (yyMMddhhmm), left out when it does not parse.
    const QDateTime built = QDateTime::fromString(QStringLiteral(TARVO_BUILD_STAMP), QStringLiteral("yyMMddhhmm"));
    // Only validity matters here: a two-digit year parses into the 1900s, but the stamp is
    // inserted as text.
    if (built.isValid())
        info.insert(QStringLiteral("BUILD"), QStringLiteral(TARVO_BUILD_STAMP));
    return info;
}

QString Nimbra::getAppVer() const
{
    QString out = QStringLiteral("NIMBRA plugin");
    QFile f(QStringLiteral(":/files/version.txt"));
    if (!f.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "Canot open for read: " + f.fileName();
        return out;
    }
    out += QString::fromUtf8(f.readLine()).trimmed();
    // The time comes from the host program's executable, not from the plug-in's own file.
    const QDateTime modified = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    return out + QStringLiteral(" (BUILD: %1)").arg(modified.toString(QStringLiteral("yyMMddhhmm")));
}
