/*
 * Renders a rule as one line of text, with numbers in decimal and the free-day flag as 1 or 0.
 */
#include "rpprecord.h"

QString RPPRecord::toString() const
{
    return QStringLiteral("|%1|%2|%3|%4|%5_%6|%7|%8|%9|%10_%11|%12|")
        .arg(id)
        .arg(iid)
        .arg(name)
        .arg(freeDay ? 1 : 0)
        .arg(condType)
        .arg(condFrom)
        .arg(condTo)
        .arg(acceptType)
        .arg(acceptFrom)
        .arg(acceptTo)
        .arg(acceptDuration)
        .arg(acceptInterrupt);
}
