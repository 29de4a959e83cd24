#include "panelotypes.h"

#include "localclock.h"
#include "paneloapi.h"

#include <QFileInfo>

bool TimezoneData::operator==(const TimezoneData &o) const
{
    if (zid != o.zid || from_time != o.from_time || to_time != o.to_time || days != o.days || tzId != o.tzId)
        return false;
    return samePacked(o);
}

bool TimezoneData::samePacked(const TimezoneData &o) const
{
    if (tzId != o.tzId)
        return false;
    for (int i = 0; i < 7; ++i)
        if (dayTimes[i] != o.dayTimes[i])
            return false;
    return true;
}

namespace Panelo {

quint32 hhmm(quint32 seconds, bool isEnd)
{
    if (isEnd && (seconds == 0 || seconds >= 86400))
        return 2359;
    seconds %= 86400;
    return (seconds / 3600) * 100 + (seconds % 3600) / 60;
}

TimezoneData makeZone(quint32 zid, quint32 fromTime, quint32 toTime, quint32 days)
{
    TimezoneData z;
    z.zid = zid;
    z.from_time = fromTime;
    z.to_time = toTime;
    z.days = days & 0x7f;
    z.tzId = zid ? zid + 1 : 0;
    const quint32 packed = hhmm(fromTime) * 65536 + hhmm(toTime, true);
    for (int i = 0; i < 7; ++i)
        z.dayTimes[i] = (z.days & (1u << i)) ? packed : 0;
    return z;
}

QString cardHex(quint64 card)
{
    return QString::number(card, 16).toUpper();
}

QString cardNumber(quint64 card, quint8 level)
{
    return level >= 3 || card == 0 ? QString::number(card) : QStringLiteral("***");
}

QString cardHexText(quint64 card, quint8 level)
{
    return level >= 3 || card == 0 ? cardHex(card) : QStringLiteral("***") + cardHex(card).right(2);
}

QString cardText(quint64 card, quint8 level)
{
    return QStringLiteral("%1 [%2]").arg(cardNumber(card, level), cardHexText(card, level));
}

QString personText(const PersonData &p, quint8 level)
{
    return QStringLiteral("uid: %1, pin: %2, card: %3, authDoor: %4, begin: %5, end: %6")
        .arg(p.uid).arg(p.pin).arg(cardText(p.card, level)).arg(p.authDoor).arg(p.begin).arg(p.end);
}

QString timezoneText(const TimezoneData &z)
{
    QString s = QStringLiteral("%1|%2-%3|%4 \t %5").arg(z.zid).arg(z.from_time).arg(z.to_time).arg(z.days).arg(z.tzId);
    for (quint32 v : z.dayTimes)
        s += QLatin1Char('|') + QString::number(v);
    return s;
}

QString transactionText(const TransactionData &t, quint8 level)
{
    // An event's card in lower-case hexadecimal, masked like every card below level 3.
    const QString card = level >= 3 || t.cardNo == 0
                             ? QStringLiteral("%1 [%2]").arg(t.cardNo).arg(QString::number(t.cardNo, 16))
                             : cardText(t.cardNo, level);
    return QStringLiteral("%1 P:%2, C:%3, D:%4, T:%5, S:%6")
        .arg(t.time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
        .arg(t.pin)
        .arg(card)
        .arg(t.door)
        .arg(t.eventType)
        .arg(t.inOutState);
}

void resolveMoments(QVector<TransactionData> &events, qint64 readAt)
{
    QList<QDateTime> shown;
    shown.reserve(events.size());
    for (const TransactionData &t : qAsConst(events))
        shown.append(t.time);
    const QList<qint64> moments = resolveLocalClockSeries(shown, readAt);
    for (qsizetype i = 0; i < events.size(); ++i)
        events[i].moment = moments.at(i);
}

QString transactionMark(const TransactionData &t)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(encodeDeviceTime(t.time))
        .arg(t.pin)
        .arg(t.cardNo)
        .arg(t.door)
        .arg(t.eventType)
        .arg(t.inOutState);
}

quint32 todayYmd()
{
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toUInt();
}

quint32 ymdFromTime(quint32 unixTime, bool isEnd)
{
    if (isEnd && unixTime == 0)
        return 29991231;
    const QDateTime dt = QDateTime::fromSecsSinceEpoch(qint64(unixTime));
    if (!dt.isValid())
        return 0;
    return dt.date().toString(QStringLiteral("yyyyMMdd")).toUInt();
}

quint64 flipCardBytes(const QString &hex, bool *ok)
{
    QString t = hex.trimmed();
    if (t.size() % 2)
        t = QStringLiteral("0%1").arg(t);
    QString flipped;
    for (int i = t.size() - 2; i >= 0; i -= 2)
        flipped += t.mid(i, 2);
    return flipped.toULongLong(ok, 16);
}

quint64 cardFromDb(const QString &text, bool flip)
{
    bool ok = false;
    const quint64 card = flip ? flipCardBytes(text, &ok) : text.trimmed().toULongLong(&ok, 16);
    return ok ? card : 0;
}

QString settingsFile(const QString &programDir, const QString &dataDir)
{
    const QString beside = programDir + QStringLiteral("/panelo.ini");
    if (QFileInfo::exists(beside) || dataDir.isEmpty())
        return beside;
    const QString data = dataDir + QStringLiteral("/panelo.ini");
    return QFileInfo::exists(data) ? data : beside;
}

} // namespace Panelo
