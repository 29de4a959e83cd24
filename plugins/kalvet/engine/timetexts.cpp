#include "engine/timetexts.h"

#include <QDateTime>
#include <QLocale>

namespace KalvetTime {

namespace {

// Writes v with at least two digits in front of `end`; answers the new start.
char *twoDigitsBefore(char *end, qint64 v)
{
    int digits = 0;
    do {
        *--end = char('0' + v % 10);
        v /= 10;
        ++digits;
    } while (v != 0);
    if (digits < 2)
        *--end = '0';
    return end;
}

} // namespace

QLatin1String timeText(char (&buffer)[32], qint32 secs, int kind, bool wrap)
{
    const bool negative = secs < 0;
    const qint64 value = negative ? -qint64(secs) : qint64(secs);
    qint64 hours = value / 3600;
    // Only a positive value of more than a day wraps.
    if (wrap && secs > 86400)
        hours %= 24;
    const qint64 minutes = (value % 3600) / 60;
    const qint64 seconds = value % 60;
    char *end = buffer + sizeof buffer;
    char *begin = end;
    if (kind != 1 && kind != 2) {
        begin = twoDigitsBefore(begin, seconds);
        *--begin = ':';
    }
    if (kind != 1) {
        begin = twoDigitsBefore(begin, minutes);
        *--begin = ':';
    }
    begin = twoDigitsBefore(begin, hours);
    // The hours alone carry no sign.
    if (negative && kind != 1)
        *--begin = '-';
    return QLatin1String(begin, end);
}

QString secsToTimeString(qint32 secs, int kind, bool wrap)
{
    char buffer[32];
    return QString(timeText(buffer, secs, kind, wrap));
}

QString secsToHmString(qint32 secs)
{
    return secsToTimeString(secs, 2, false);
}

QString tsToLocaleString(quint32 ts)
{
    return QLocale::system().toString(QDateTime::fromSecsSinceEpoch(ts), QLocale::ShortFormat);
}

} // namespace KalvetTime
