#pragma once

#include "rpprecord.h"

#include <QObject>

// Writes post-processing rules.
class IReadPPRepository
{
public:
    virtual quint32 addRPP(RPPRecord &rule) = 0;
    virtual bool updateRPP(RPPRecord &rule) = 0;
    virtual bool deleteRPP(uint id) = 0;
};

// `rpp` on the default connection. Windows whose end is not after their start run over
// midnight and are stored with 86400 added to the end (0-0 stays: no window).
class ReadPPRepo : public QObject, public IReadPPRepository
{
    Q_OBJECT
public:
    explicit ReadPPRepo(QObject *parent = nullptr);

    quint8 debugLevel = 0;

    quint32 addRPP(RPPRecord &rule) override;
    // True when the update changed the rule's row; false when it failed or nothing in it changed.
    bool updateRPP(RPPRecord &rule) override;
    bool deleteRPP(uint id) override;

    static void normalizeTimes(RPPRecord &rule);
};
