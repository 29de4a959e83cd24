#pragma once

#include <QString>
#include <QtGlobal>

namespace KalvetTime {
// kind: 1 hours (no sign), 2 hours:minutes, any other hours:minutes:seconds; wrap takes whole days
// out of the hours of a positive value of more than a day.
QString secsToTimeString(qint32 secs, int kind, bool wrap);
// The text of secsToTimeString, written into the end of `buffer`.
QLatin1String timeText(char (&buffer)[32], qint32 secs, int kind, bool wrap);
QString secsToHmString(qint32 secs);
QString tsToLocaleString(quint32 ts);
}
