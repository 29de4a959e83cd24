/*
 * Creates calculators and repositories on request and gives each the plug-in's current debugLevel,
 * so a level changed later doesn't reach objects made before. One calculator is shared and belongs
 * to the plug-in; the others pass to the caller or to the parent given.
 */
#include "plugin/kalvetplugin.h"

#include "engine/kalvet.h"
#include "preview/kalvetrepositoryip.h"

#include <QDateTime>
#include <QLocale>

#include "funds/fundsrepository.h"
#include "funds/attenmonthcalculator.h"

KalvetPlugin::KalvetPlugin(QObject *parent)
    : QObject(parent)
{
}

KalvetPlugin::~KalvetPlugin() = default;

Kalvet *KalvetPlugin::sharedCalculator()
{
    // Created on first use and, as a child of this object, deleted with it; callers must not
    // delete it.
    if (!m_shared) {
        m_shared = new Kalvet(this);
        m_shared->setDebugLevel(debugLevel);
    }
    return m_shared;
}

Kalvet *KalvetPlugin::newCalculator()
{
    // Without a parent, deleting this calculator is up to the caller.
    auto *engine = new Kalvet(static_cast<QObject *>(nullptr));
    engine->setDebugLevel(debugLevel);
    return engine;
}

QString KalvetPlugin::version() const
{
    return QString::fromLatin1(KalvetVersion::engine);
}

FundsRepository *KalvetPlugin::newFundsRepository(bool initNow, QObject *parent)
{
    auto *repo = new FundsRepository(initNow, parent);
    repo->setDebugLevel(debugLevel);
    return repo;
}

AttenMonthCalculator *KalvetPlugin::newAttenMonthCalculator(QObject *parent)
{
    auto *calc = new AttenMonthCalculator(parent);
    calc->setDebugLevel(debugLevel);
    return calc;
}

KalvetRepositoryIP *KalvetPlugin::newRepositoryIP(MockDB *db)
{
    auto *repo = new KalvetRepositoryIP(db);
    // Set before the caller can use setDatabase(), which copies this level to its reader.
    repo->debugLevel = debugLevel;
    return repo;
}

QString KalvetPlugin::buildStamp(const char *dateText, const char *timeText)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // __DATE__ pads a one-digit day with a second space, so "Mar  5" has to become "Mar 5" before
    // "MMM d" can match. The fixed English locale reads the month name whatever the system's
    // language.
    const QString dateStr = QString::fromLatin1(dateText).simplified();
    const QDate date = en.toDate(dateStr, QStringLiteral("MMM d yyyy"));
    const QTime time = QTime::fromString(QString::fromLatin1(timeText), QStringLiteral("hh:mm:ss"));
    return QDateTime(date, time).toString(QStringLiteral("yyMMddhhmm"));
}

QMap<QString, QString> KalvetPlugin::getVerInfo() const
{
    QMap<QString, QString> info;
    info.insert(QStringLiteral("VER"), QString::fromLatin1(KalvetVersion::engine));
    info.insert(QStringLiteral("ostrelType"), QStringLiteral("PLG.Kalvet"));
    info.insert(QStringLiteral("BUILD"), buildStamp(__DATE__, __TIME__));
    info.insert(QStringLiteral("TARVODB"), QString::fromLatin1(KalvetVersion::requiredDb));
    return info;
}
