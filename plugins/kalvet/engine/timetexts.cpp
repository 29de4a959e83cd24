#include "engine/timetexts.h"

#include <QDateTime>
#include <QLocale>

namespace KalvetTime {

QString secsToTimeString(qint32 secs, int kind, bool wrap)
{
    qint64 value = secs;
    const bool negative = value < 0;
    if (negative)
        value = -value;
    if (wrap && value > 86400)
        value %= 86400;
    const qint64 hours = value / 3600;
    const qint64 minutes = (value % 3600) / 60;
    const qint64 seconds = value % 60;
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString text;
    switch (kind) {
    case 1:
        text = two(hours);
        break;
    case 3:
        text = QStringLiteral("%1:%2:%3").arg(two(hours), two(minutes), two(seconds));
        break;
    default:
        text = QStringLiteral("%1:%2").arg(two(hours), two(minutes));
        break;
    }
    return negative ? QLatin1Char('-') + text : text;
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
