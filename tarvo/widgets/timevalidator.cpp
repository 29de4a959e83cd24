/*
 * Grades a time text from left to right, hours before minutes, so that half-typed input stays
 * editable.
 */
#include "timevalidator.h"

#include <QStringList>

TimeValidator::TimeValidator(QObject *parent) : QValidator(parent) {}

QValidator::State TimeValidator::validate(QString &input, int &pos) const
{
    if (input.startsWith(QLatin1Char(':')))
        return Intermediate;
    const QStringList parts = input.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return Intermediate;
    if (parts.at(0) == QLatin1String("-"))
        return Intermediate;
    bool ok = false;
    const int hours = parts.at(0).trimmed().toInt(&ok);
    if (!ok)
        return Invalid;
    const int limit = m_bigHour ? 10000 : 24;
    // With the cursor still in the hours, "29:00" may yet become "23:00", so it is let through;
    // with the cursor past them it is refused.
    if (qAbs(hours) >= limit)
        return pos <= 2 ? Intermediate : Invalid;
    const uint minutes = parts.at(1).trimmed().toUInt(&ok);
    if (!ok)
        return Intermediate;
    if (minutes > 59)
        return Invalid;
    return Acceptable;
}
