#include "kalvetbinding.h"
#include "kalvetloader.h"

#include "componentversions.h"
#include "engine/kalvet.h"
#include "plugin/ikalvetplugin.h"
#include "processglobals.h"
#include "funds/fundsrepository.h"
#include "repository/kalvetrepository.h"
#include "shellconfig.h"
#include "tarvowindow.h"
#include "funds/attenmonthcalculator.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QSqlError>
#include <QSqlQuery>

KalvetWorker::KalvetWorker(const QSqlDatabase &db, IKalvetPlugin *plugin, QObject *parent)
    : QThread(parent), m_plugin(plugin)
{
    const QString name = QStringLiteral("Tarvo.%1.Kalvet").arg(db.databaseName());
    if (Tarvo::debugLevel() > 1)
        qDebug("KalvetWorker - using DB connecion: %s)", qPrintable(name));
    // A second worker on the same database shares the template; the runs clone it again.
    m_db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                        : QSqlDatabase::cloneDatabase(db, name);
    if (!Tarvo::thinClient())
        initCalculator();
}

KalvetWorker::~KalvetWorker()
{
    wait();
    // The engine and the repositories hold handles of their connections: they go first.
    delete m_calculator;
    m_calculator = nullptr;
    m_calcRepository = nullptr;
    delete m_fundsRepository;
    m_fundsRepository = nullptr;
}

void KalvetWorker::initCalculator()
{
    if (!m_plugin)
        return;
    m_pluginVersion = m_plugin->version();
    Kalvet *engine = m_plugin->newCalculator();
    if (!engine)
        return;
    QObject *own = engine->ownRepository();
    if (!own || qstrcmp(own->metaObject()->className(), "KalvetRepository") != 0) {
        // Not ready, so the job client calculates instead: stopping the program here would end
        // it for a faulty plug-in.
        qCritical("KalvetWorker::initCalculator() - KalvetRepository NOT initialized in Kalvet!!!");
        delete engine;
        return;
    }
    FundsRepository *funds = m_plugin->newFundsRepository(false, nullptr);
    if (!funds) {
        // As above: the run needs the funds repository, and without one it would crash.
        qCritical("KalvetWorker::initCalculator() - the plug-in gave no funds repository");
        delete engine;
        return;
    }
    const quint8 level = quint8(Tarvo::debugLevel() & 0xff);
    m_calculator = engine;
    // The engine and its repository are one object family of the plug-in; the host reaches
    // them through their virtual operations only.
    m_calcRepository = static_cast<KalvetRepository *>(own);
    m_calcRepository->debugLevel = level;
    // Only this worker's thread uses it.
    m_calcRepository->useMutex = false;
    engine->setDebugLevel(level);
    connect(engine, SIGNAL(startCalculation(int)), this, SIGNAL(startCalculation(int)));
    connect(engine, SIGNAL(progressCalculation(int,int)), this, SIGNAL(progressCalculation(int,int)));
    connect(engine, SIGNAL(stopCalculation()), this, SIGNAL(stopCalculation()));
    connect(engine, SIGNAL(noNeedCalculation()), this, SIGNAL(noNeedCalculation()));

    m_fundsRepository = funds;
    funds->setUseMutex(false);
    funds->setDebugLevel(level);
    const int typeId = qRegisterMetaType<ADRSumDataMap>("ADRSumDataMap");
    qRegisterMetaType<ADRSumData>("ADRSumData");
    if (Tarvo::debugLevel() > 1)
        qDebug() << "MetaTypeId for ADRSumDataMap is:" << typeId;
    // The moves are written in the run's thread, inside each person's unit of writes, on the
    // calculation repository's own connection (see setDatabase below).
    funds->attachToCalculation(engine, own);
    m_ready = true;
}

const QStringList &KalvetWorker::settingNames()
{
    static const QStringList names = {
        QStringLiteral("useInterColumnCount"), QStringLiteral("attenPlusMonths"),
        QStringLiteral("freeRefDays"),         QStringLiteral("readinessPostProcess"),
        QStringLiteral("pnInter"),             QStringLiteral("manualEntrance"),
        QStringLiteral("hidePseudoInters"),    QStringLiteral("groupsPlanEnabled"),
        QStringLiteral("viewBreakInterval"),   QStringLiteral("autoCreateBreak"),
        // The engine's limit of a day's worked time, read as the service's jobs and the print
        // read it: left at its default, a trip would count otherwise here than there.
        QStringLiteral("attendanceDetail.acceptLimit")};
    return names;
}

void KalvetWorker::setForcePersonUid(const unsigned &uid)
{
    if (Tarvo::debugLevel())
        qDebug() << "KalvetWorker::setForcePersonUid(" << uid << ")";
    QMutexLocker lock(&m_mutex);
    m_forcePersonUid = uid;
}

void KalvetWorker::setRealOperation(int val)
{
    if (Tarvo::debugLevel())
        qDebug() << "KalvetWorker::setRealOperation(" << val << ")";
    QMutexLocker lock(&m_mutex);
    m_realOperation = val;
}

void KalvetWorker::setUseFlexi4Shifts(bool val)
{
    if (Tarvo::debugLevel())
        qDebug() << "KalvetWorker::setUseFlexi4Shifts(" << (val ? "true" : "false") << ")";
    QMutexLocker lock(&m_mutex);
    m_useFlexi4Shifts = val;
}

// Given by the window before each start: the run's thread reading the administrator's global
// list while the window changes it would be a data race.
void KalvetWorker::setPeople(const QString &uids)
{
    QMutexLocker lock(&m_mutex);
    m_people = uids;
}

void KalvetWorker::run()
{
    if (!m_calculator)
        return;
    // This thread's own connections, as a connection serves only the thread that made it; the
    // clones of the run before (another thread) are replaced.
    // The fund batch shares the calculation's connection: it lets go of the last one first.
    m_fundsRepository->setDatabase(QSqlDatabase(), false);
    m_calcRepository->setDatabase(m_db, true);
    m_fundsRepository->setDatabase(m_calcRepository->database(), false);

    const QHash<QString, QVariant> v = m_calcRepository->loadSettings(settingNames());
    const auto flag = [&](const char *key) { return v.value(QLatin1String(key)).toBool(); };
    const auto number = [&](const char *key, uint missing) {
        const auto it = v.constFind(QLatin1String(key));
        return it == v.constEnd() ? missing : it.value().toUInt();
    };

    KalvetSettings &s = m_calculator->settings;
    {
        QMutexLocker lock(&m_mutex);
        const QString list = m_people.trimmed().isEmpty() ? QStringLiteral("0") : m_people;
        s.people = m_forcePersonUid ? QString::number(m_forcePersonUid) : list;
        s.realOperation = quint32(m_realOperation);
        s.useFlexi4Shifts = m_useFlexi4Shifts;
    }
    s.todayMidnight = quint32(currentDayStart());
    s.useInterColumnCount = flag("useInterColumnCount");
    s.attenPlusMonths = quint8(number("attenPlusMonths", 0) + 1);
    s.freeRefDays = quint8(number("freeRefDays", 96));
    s.readinessPostProcess = flag("readinessPostProcess");
    s.pnInter = quint16(number("pnInter", 15));
    s.manualEntrance = flag("manualEntrance");
    s.hidePseudoInters = flag("hidePseudoInters");
    s.groupsPlanEnabled = flag("groupsPlanEnabled");
    s.viewBreakInterval = flag("viewBreakInterval");
    s.autoCreateBreak = flag("autoCreateBreak");
    s.workLimit = number("attendanceDetail.acceptLimit", 43200);

    m_fundsRepository->init();
    m_calculator->calculateAll();
}

AttenMonthCalculator *TarvoWindow::attenMonthCalculator()
{
    if (!m_monthCalculator && kalvetPlugin())
        m_monthCalculator = kalvetPlugin()->newAttenMonthCalculator(this);
    return m_monthCalculator;
}

FundsRepository *TarvoWindow::fundsRepository()
{
    if (!m_fundsRepository && kalvetPlugin())
        m_fundsRepository = kalvetPlugin()->newFundsRepository(true, this);
    return m_fundsRepository;
}
