#pragma once

// A post-processing rule of an interruption type: one row of `rpp`. Shared by the calculation
// plug-in, which reads the rules, and the desktop program, which edits them. Window bounds are
// seconds after local midnight; an end above 86400 runs into the next day.

#include <QString>
#include <QtGlobal>

struct RPPRecord {
    quint16 id = 0;
    quint16 iid = 0;
    QString name;
    bool freeDay = false;
    quint8 condType = 0;
    quint32 condFrom = 0;
    quint32 condTo = 0;
    quint32 acceptFrom = 0;
    quint32 acceptTo = 0;
    quint8 acceptType = 0;
    quint32 acceptDuration = 0;
    quint32 acceptInterrupt = 0;

    // "|id|iid|name|freeDay|condType_condFrom|condTo|acceptType|acceptFrom|acceptTo_acceptDuration|acceptInterrupt|"
    QString toString() const;
};
