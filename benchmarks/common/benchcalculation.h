#pragma once

// The calculation plug-in's engine on a database with a funds repository on its signals, as the
// calculation benchmarks run it: everybody from their last calculation to today.

#include "engine/kalvet.h"
#include "funds/fundsrepository.h"
#include "plugin/ikalvetplugin.h"
#include "repository/kalvetrepository.h"
#include "timehelpers.h"

#include <QElapsedTimer>
#include <QSqlDatabase>

namespace BenchCalculation {

// The engine's run in milliseconds.
inline qint64 calculateAll(IKalvetPlugin *plugin, QSqlDatabase &db)
{
    Kalvet *engine = plugin->newCalculator();
    auto *repo = static_cast<KalvetRepository *>(engine->ownRepository());
    repo->setDatabase(db, true);
    FundsRepository *funds = plugin->newFundsRepository(false, nullptr);
    funds->setDatabase(db, true);
    funds->init();
    QObject::connect(engine, SIGNAL(sigBeginCalculation(uint,uint)), funds, SLOT(batchFundMovesStart(uint,uint)));
    QObject::connect(engine, SIGNAL(sigFundMoves(uint,int,uint,int,ADRSumDataMap)), funds,
                     SLOT(setFundMoves(uint,int,uint,int,ADRSumDataMap)));
    QObject::connect(engine, SIGNAL(sigEndCalculation(uint,uint,QDate)), funds, SLOT(batchFundMovesEnd(uint,uint,QDate)));
    engine->settings.todayMidnight = quint32(currentDayStart());
    QElapsedTimer timer;
    timer.start();
    engine->calculateAll();
    const qint64 ms = timer.elapsed();
    delete engine;
    delete funds;
    return ms;
}

} // namespace BenchCalculation
