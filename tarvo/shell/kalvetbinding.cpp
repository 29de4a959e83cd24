#include "kalvetbinding.h"

#include "componentversions.h"
#include "engine/kalvet.h"
#include "plugin/ikalvetplugin.h"
#include "processglobals.h"
#include "repository/kalvetrepository.h"
#include "shellconfig.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QSqlError>
#include <QSqlQuery>

namespace KalvetLoader {

IKalvetPlugin *loadPlugin()
{
    static IKalvetPlugin *plugin = nullptr;
    static bool tried = false;
    if (tried)
        return plugin;
    tried = true;
    // Only the program's own plug-in folder: no library search path, no current folder.
    const QDir dir(Shell::pluginRoot() + QStringLiteral("/Kalvet"));
    const QStringList files = dir.entryList(QDir::Files);
    for (const QString &file : files) {
        const QString path = dir.absoluteFilePath(file);
        if (!QLibrary::isLibrary(path))
            continue;
        auto *loader = new QPluginLoader(path);
        QObject *instance = loader->instance();
        auto *candidate = instance ? qobject_cast<IKalvetPlugin *>(instance) : nullptr;
        if (!candidate) {
            qWarning("KalvetLoader: '%s' is not the calculation plug-in: %s", qPrintable(path),
                     qPrintable(loader->errorString()));
            loader->unload();
            delete loader;
            continue;
        }
        const QString minimum = requiredVersion(QStringLiteral("Kalvet"));
        if (!minimum.isEmpty() && !versionAtLeast(candidate->version(), minimum)) {
            qCritical("KalvetLoader: plug-in version %s is below the required %s", qPrintable(candidate->version()),
                      qPrintable(minimum));
            loader->unload();
            delete loader;
            continue;
        }
        candidate->debugLevel = quint8(qMin<quint16>(Tarvo::debugLevel(), 255));
        qInfo("KalvetLoader: loaded '%s' version %s", qPrintable(path), qPrintable(candidate->version()));
        plugin = candidate;
        return plugin;
    }
    qWarning("KalvetLoader: calculation plug-in not found in '%s'", qPrintable(dir.absolutePath()));
    return nullptr;
}

} // namespace KalvetLoader

KalvetWorker::KalvetWorker(const QSqlDatabase &db, IKalvetPlugin *plugin, QObject *parent)
    : QThread(parent), m_db(db), m_plugin(plugin)
{
}

KalvetWorker::~KalvetWorker()
{
    quit();
    wait();
}

void KalvetWorker::setForcePersonUid(uint uid)
{
    QMutexLocker lock(&m_mutex);
    m_forceUid = uid;
}

void KalvetWorker::setRealOperation(int time)
{
    QMutexLocker lock(&m_mutex);
    m_realOperation = time;
}

void KalvetWorker::setUseFlexi4Shifts(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_useFlexi4Shifts = on;
}

void KalvetWorker::setPeople(const QString &uids)
{
    QMutexLocker lock(&m_mutex);
    m_people = uids;
}

void KalvetWorker::run()
{
    QString people;
    int realOperation;
    bool flexi;
    {
        QMutexLocker lock(&m_mutex);
        people = m_forceUid ? QString::number(m_forceUid) : m_people;
        realOperation = m_realOperation;
        flexi = m_useFlexi4Shifts;
        ++m_runNo;
    }
    if (!isReady() || people.trimmed().isEmpty()) {
        emit noNeedCalculation();
        return;
    }
    const QString name = QStringLiteral("KalvetWorker.%1").arg(quintptr(this), 0, 16);
    {
        QSqlDatabase db = QSqlDatabase::cloneDatabase(m_db, name);
        if (!db.open()) {
            qCritical("KalvetWorker::run() - SQL ERROR: %s", qPrintable(db.lastError().text()));
            emit noNeedCalculation();
        } else {
            quint8 plusMonths = 1;
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT value FROM vars WHERE name = ?"));
            q.addBindValue(QStringLiteral("attenPlusMonths"));
            if (q.exec() && q.next())
                plusMonths = quint8(q.value(0).toUInt());
            q.finish();

            Kalvet *engine = m_plugin->newCalculator();
            // The engine's own repository works on a clone of this thread's connection.
            if (auto *repo = static_cast<KalvetRepository *>(engine->ownRepository()))
                repo->setDatabase(db, true);
            else
                qCritical("KalvetWorker::run() - the calculation plug-in has no database repository");
            engine->settings.people = people;
            engine->settings.realOperation = quint32(qMax(0, realOperation));
            engine->settings.useFlexi4Shifts = flexi;
            engine->settings.attenPlusMonths = plusMonths;
            engine->settings.todayMidnight =
                quint32(QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch());
            connect(engine, SIGNAL(startCalculation(int)), this, SIGNAL(startCalculation(int)), Qt::DirectConnection);
            connect(engine, SIGNAL(progressCalculation(int,int)), this, SIGNAL(progressCalculation(int,int)),
                    Qt::DirectConnection);
            connect(engine, SIGNAL(stopCalculation()), this, SIGNAL(stopCalculation()), Qt::DirectConnection);
            connect(engine, SIGNAL(noNeedCalculation()), this, SIGNAL(noNeedCalculation()), Qt::DirectConnection);
            engine->calculateAll();
            delete engine;
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
}
