#include "paneloplugin.h"

#include "datadirhelper.h"
#include "paneloworker.h"
#include "tarvoversions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QHostAddress>

namespace {
uint number(const QSettings *s, const QString &key, uint def)
{
    bool ok = false;
    const QVariant v = s->value(key, def);
    const uint n = v.toString().trimmed().toUInt(&ok);
    return ok ? n : 0;
}
} // namespace

PaneloPlugin::PaneloPlugin(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<TransactionData>();
    qRegisterMetaType<DeviceData>();
    const QString path = settingsPath();
    if (!QFileInfo::exists(path))
        qWarning().noquote() << "PaneloPlugin: INI file not found on:" << path;
    settings = new QSettings(path, QSettings::IniFormat);
    debugLevel = int(quint8(number(settings, QStringLiteral("global/debugLevel"), 1)));
}

PaneloPlugin::~PaneloPlugin()
{
    for (QThread *t : qAsConst(threads)) {
        t->quit();
        // A thread still inside a panel call ends with it; the panel calls time out by themselves.
        if (!t->wait(10000)) {
            qWarning("PaneloPlugin: a panel thread did not end in time, waiting for it");
            t->wait();
        }
        delete t;
    }
    delete settings;
}

QString PaneloPlugin::settingsPath()
{
    // Installs that keep the file in the data directory go on reading it there: their panels
    // would otherwise stop being served after an update.
    return Panelo::settingsFile(QCoreApplication::applicationDirPath(), DataDirHelper::getDataDir(false));
}

QString PaneloPlugin::getVersion() const
{
    return QStringLiteral(PANELO_VERSION);
}

bool PaneloPlugin::start()
{
    if (!initialised)
        init();
    return true;
}

void PaneloPlugin::stop()
{
    if (debugLevel)
        qDebug("Stop PaneloPlugin..");
}

void PaneloPlugin::pause()
{
    if (debugLevel)
        qDebug("Pause PaneloPlugin..");
}

void PaneloPlugin::resume()
{
    if (debugLevel)
        qDebug("Resume PaneloPlugin..");
}

QMap<QString, QString> PaneloPlugin::getVerInfo() const
{
    // "files": no vendor library goes beside the plug-in; the panel client that takes their place
    // is built in (panelsdk) and named instead.
    QMap<QString, QString> info{{QStringLiteral("VER"), getVersion()},
                                {QStringLiteral("ostrelType"), QStringLiteral("PLG.Panelo")},
                                {QStringLiteral("TARVODB"), QStringLiteral("20.03.05")},
                                {QStringLiteral("files"), QStringLiteral("panelsdk")}};
    // The build stamp (yyMMddhhmm), left out when it does not parse.
    if (QDateTime::fromString(QStringLiteral(TARVO_BUILD_STAMP), QStringLiteral("yyMMddhhmm")).isValid())
        info.insert(QStringLiteral("BUILD"), QStringLiteral(TARVO_BUILD_STAMP));
    return info;
}

bool PaneloPlugin::init()
{
    if (initialised)
        return false;
    const quint8 level = quint8(debugLevel);
    if (level) {
        qDebug("Initializing PaneloPlugin..");
        qDebug("PaneloPlugin debugLevel = %u", level);
    }
    initialised = true;
    const uint count = number(settings, QStringLiteral("global/devices"), 1) & 0xffff;
    const uint defIds[4] = {number(settings, QStringLiteral("global/r1intId"), 1), number(settings, QStringLiteral("global/r2intId"), 1),
                            number(settings, QStringLiteral("global/r3intId"), 1), number(settings, QStringLiteral("global/r4intId"), 1)};
    const uint defTypes[4] = {number(settings, QStringLiteral("global/r1intT"), 1), number(settings, QStringLiteral("global/r2intT"), 0),
                              number(settings, QStringLiteral("global/r3intT"), 1), number(settings, QStringLiteral("global/r4intT"), 0)};
    crFlipData = settings->value(QStringLiteral("global/crFlipData"), false).toBool();
    for (uint n = 1; n <= count; ++n) {
        settings->beginGroup(QStringLiteral("device%1").arg(n));
        DeviceData d;
        d.ip = settings->value(QStringLiteral("ip")).toString().trimmed();
        d.mac = settings->value(QStringLiteral("mac")).toString().trimmed();
        d.port = quint16(number(settings, QStringLiteral("port"), 4370));
        d.name1 = settings->value(QStringLiteral("name1")).toString();
        d.name2 = settings->value(QStringLiteral("name2")).toString();
        d.name3 = settings->value(QStringLiteral("name3")).toString();
        d.name4 = settings->value(QStringLiteral("name4")).toString();
        d.password = settings->value(QStringLiteral("password")).toString();
        for (int r = 0; r < 4; ++r) {
            d.readers[r].intId = quint16(number(settings, QStringLiteral("r%1intId").arg(r + 1), defIds[r]));
            d.readers[r].intT = quint8(number(settings, QStringLiteral("r%1intT").arg(r + 1), defTypes[r]));
        }
        // Parameters are numbers: a value that is not one is sent as 0, as text from the file would
        // reach the panel's parameter command ("0,Reboot=1" reboots it).
        for (int door = 1; door <= 4; ++door)
            d.params.insert(QStringLiteral("Door%1KeepOpenTimeZone").arg(door),
                            number(settings, QStringLiteral("door%1KeepOpenTimeZone").arg(door), 0));
        settings->endGroup();
        if (d.ip.isEmpty() || d.port == 0)
            qCritical("PaneloPlugin: Device IP Address and port is required!");
        // An address only: other text is not handed to the connection.
        else if (QHostAddress(d.ip).isNull())
            qCritical("PaneloPlugin: Device %u - '%s' is not an IP address!", n, qPrintable(d.ip));
        else
            addDevice(d);
    }
    if (devices.isEmpty())
        qInfo("PaneloPlugin: no access panel configured (%s)", qPrintable(settings->fileName()));
    else if (level)
        qDebug("PaneloPlugin - Devices: %i", int(devices.size()));
    return true;
}

bool PaneloPlugin::addDevice(const DeviceData &d)
{
    if (debugLevel)
        qDebug("PaneloPlugin::addDevice(IP: %s, MAC: %s)", qPrintable(d.ip), qPrintable(d.mac));
    devices << d;
    const uint rt = number(settings, QStringLiteral("global/rtInterval"), 1000);
    const uint sync = number(settings, QStringLiteral("global/syncInterval"), 60);
    const uint ts = number(settings, QStringLiteral("global/tsInterval"), 60);
    auto *thread = new QThread;
    auto *worker = new PaneloWorker(d);
    worker->setDebuglevel(quint8(number(settings, QStringLiteral("global/debugLevel"), uint(quint8(debugLevel)))));
    worker->moveToThread(thread);
    worker->setDatabase(database);
    worker->setRtInterval(rt);
    worker->setSyncInterval(sync * 1000);
    worker->setTsInterval(ts);
    worker->setCrFlipData(crFlipData);
    connect(thread, &QThread::started, worker, &PaneloWorker::start);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &PaneloWorker::recordCreated, this, &PaneloPlugin::recordCreated);
    thread->start(QThread::LowPriority);
    threads << thread;
    workers << worker;
    return true;
}
