#pragma once

#include <QString>
#include <QStringList>

// Comma-separated positive integers of `ids` for an IN list; items that are no numbers, and 0,
// are left out. Empty when nothing is left: callers then issue no statement.
inline QString numericIdList(const QStringList &ids)
{
    QStringList out;
    for (const QString &s : ids) {
        bool ok = false;
        const uint v = s.trimmed().toUInt(&ok);
        if (ok && v)
            out << QString::number(v);
    }
    return out.join(QLatin1Char(','));
}
