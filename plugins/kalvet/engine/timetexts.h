#pragma once

#include <QString>
#include <QtGlobal>

namespace KalvetTime {
// kind: 1 hours, 2 hours:minutes, 3 hours:minutes:seconds; wrap takes whole days out of the hours.
QString secsToTimeString(qint32 secs, int kind, bool wrap);
// The text of secsToTimeString, written into the end of `buffer`.
QLatin1String timeText(char (&buffer)[32], qint32 secs, int kind, bool wrap);
QString secsToHmString(qint32 secs);
QString tsToLocaleString(quint32 ts);
}
