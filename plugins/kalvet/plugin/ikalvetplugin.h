#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtPlugin>

#include "verinfointerface.h"

class Kalvet;
class FundsRepository;
class AttenMonthCalculator;
class KalvetRepositoryIP;
struct MockDB;

// Factory of the calculation plug-in. The host writes debugLevel right after casting the
// instance; every object created afterwards gets that level.
class IKalvetPlugin
{
public:
    virtual ~IKalvetPlugin() = default;

    virtual Kalvet *sharedCalculator() = 0;
    virtual Kalvet *newCalculator() = 0;
    virtual QString version() const = 0;
    virtual FundsRepository *newFundsRepository(bool initNow, QObject *parent) = 0;
    virtual AttenMonthCalculator *newAttenMonthCalculator(QObject *parent) = 0;
    virtual KalvetRepositoryIP *newRepositoryIP(MockDB *db) = 0;

    quint8 debugLevel = 0;
};

#define IKalvetPlugin_iid "com.zelvano.Tarvo.KalvetPluginInterface"
Q_DECLARE_INTERFACE(IKalvetPlugin, IKalvetPlugin_iid)

