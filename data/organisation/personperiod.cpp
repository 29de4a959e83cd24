/*
 * Judges the stored times against one moment, where an end or rsEnd of 0 means open-ended and an
 * rsBegin of 0 means no off-register period.
 */
#include "personperiod.h"

#include <QDateTime>

PersonPeriod::PersonPeriod(qint64 b, qint64 e, qint64 rsb, qint64 rse, qint64 when)
    : begin(b), end(e), rsBegin(rsb), rsEnd(rse), at(when ? when : QDateTime::currentSecsSinceEpoch())
{
}

bool PersonPeriod::inOffRegister() const
{
    return rsBegin != 0 && rsBegin <= at && (rsEnd == 0 || rsEnd >= at);
}

QColor PersonPeriod::color() const
{
    if (at < begin || (end != 0 && end < at))
        return QColor(Qt::red);
    if (inOffRegister())
        return QColor(Qt::magenta);
    return QColor();
}

bool PersonPeriod::isActive() const
{
    // The end itself is excluded here, while color() turns red only after it.
    return at >= begin && (end == 0 || at < end) && !inOffRegister();
}
