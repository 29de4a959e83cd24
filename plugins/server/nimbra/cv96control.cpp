/*
 * Talks to one card reader at a time through the reader library: opens and closes the UDP link,
 * reads and changes the card list, fetches event records and sets the clock. Calls come in the
 * order initAPI(), udpConnect(), the reader operations, udpDisconnect(). Library codes are turned
 * into log text by returnCodeText() and into plain results for the caller. Event records flow from
 * readEvent() into loadEvents(), which finds where to start, and then through resolveTimes(),
 * which settles their local times as one series. The debug level is a global shared by all
 * instances.
 */
#include "cv96control.h"

#include "cv96wire.h"
#include "cvioaccess.h"
#include "localclock.h"

#include <QDateTime>
#include <QThread>
#include <QtDebug>

#include <limits>

using namespace CVIOAccess;

quint32 nimbraDebugLevel = 0;

namespace {
// The bound matters for a text that fills its buffer, such as an eight-character serial number in
// getDevSN(): there is no NUL to stop at. The result is a copy, so it outlives the caller's local
// buffer.
QByteArray latinUpToNul(const char *data, int size)
{
    return QByteArray(data, int(qstrnlen(data, uint(size))));
}
} // namespace

// Overwrites the global level, so the most recently created object decides how much all of them
// log.
CV96Control::CV96Control(quint8 debugLevel)
{
    nimbraDebugLevel = debugLevel;
}

QString CV96Control::returnCodeText(int code)
{
    static const QMap<int, QString> texts = {
        {0, QStringLiteral("success")},
        {1, QStringLiteral("command execute fail")},
        {4, QStringLiteral("timeout")},
        {5, QStringLiteral("data packet flow incorrect")},
        {6, QStringLiteral("unknown command")},
        {7, QStringLiteral("command checkout error")},
        {8, QStringLiteral("Unknown Internal Error")},
        {48, QStringLiteral("EEPROM operating error")},
        {49, QStringLiteral("FLASH operation failed")},
        {50, QStringLiteral("Administrator password error")},
        {51, QStringLiteral("Time format error")},
        {52, QStringLiteral("Have no authroziation with the device")},
        {53, QStringLiteral("Password format error")},
        {54, QStringLiteral("Current card doesn\u2019t exist")},
        {55, QStringLiteral("Current index have no card")},
        {69, QStringLiteral("Open serial port error")},
        {71, QStringLiteral("Parameter error")},
    };
    // A code missing from the table still appears in the text: 9 gives "[9] Unknown error [9]".
    const QString text = texts.value(code, QStringLiteral("Unknown error [%1]").arg(code));
    return QStringLiteral("[%1] %2").arg(code).arg(text);
}

// Adds 6 for each ten, which moves the tens digit into the high four bits: 23 becomes 23 + 2 * 6 =
// 35, or 0x23. Holds for 0 to 99; larger values do not fit two digits.
quint8 CV96Control::toBcd(int value)
{
    return quint8(value + (value / 10) * 6);
}

// Seven BCD bytes in the order year, month, day, hour, minute, second, weekday. Tuesday 5 March
// 2024, 14:07:09 gives 24 03 05 14 07 09 02 in hex. Qt counts weekdays from Monday = 1 to Sunday =
// 7, and the year must lie between 2000 and 2099 to fit one byte.
QByteArray CV96Control::clockRecord(const QDateTime &local)
{
    const QDate d = local.date();
    const QTime t = local.time();
    QByteArray out;
    for (int v : {d.year() - 2000, d.month(), d.day(), t.hour(), t.minute(), t.second(), d.dayOfWeek()})
        out.append(char(toBcd(v)));
    return out;
}

// Always gives four bytes, the length the library calls read through the bare pointer. "04A1B2C3"
// becomes 04 A1 B2 C3; a pair that is missing, cut short or not hexadecimal becomes 00, so "04A"
// gives 04 00 00 00. Digits past the eighth are ignored.
QByteArray CV96Control::cardBytes(const QString &card)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const QString pair = card.mid(i * 2, 2);
        const uint v = pair.size() == 2 ? pair.toUInt(&ok, 16) : 0;
        out[i] = ok ? char(v) : '\0';
    }
    return out;
}

// Reverse of cardBytes(): eight upper-case digits with leading zeros kept, so the same card gives
// the same text in the user list and in the events. The pointer must have four readable bytes.
QString CV96Control::cardText(const quint8 *b)
{
    return QString::asprintf("%02X%02X%02X%02X", b[0], b[1], b[2], b[3]);
}

bool CV96Control::initAPI()
{
    if (nimbraDebugLevel > 0)
        qDebug("CV96Control::initAPI");
    const int code = CV_SetCommunicationType(1);
    if (code == 0)
        return true;
    qCritical().noquote() << "CV96Control::initAPI() - CV_SetCommunicationType() return:" << returnCodeText(code);
    return false;
}

QString CV96Control::getApiVer()
{
    if (nimbraDebugLevel >= 2)
        qDebug("CV96Control::getApiVer");
    char buffer[255] = {};
    GetVersionAPI(buffer);
    return QString::fromLatin1(latinUpToNul(buffer, sizeof(buffer)));
}

// Uses GetAddress() as a probe and drops the address it returns; the first answer ends the loop.
// With 0 tries nothing is asked and the result is false.
bool CV96Control::isConnected(quint8 tries)
{
    int code = -1;
    // The counter is an int, so the loop ends even for 255 tries, where a quint8 counter would
    // wrap.
    for (int attempt = 1; attempt <= tries; ++attempt) {
        quint8 a = 0;
        code = GetAddress(&a);
        if (nimbraDebugLevel >= 2)
            qDebug().noquote() << "CV96Control::isConnected()" << attempt << "ret:" << returnCodeText(code);
        if (code == 0)
            return true;
    }
    if (nimbraDebugLevel > 0)
        qDebug().noquote() << "CV96Control::isConnected() return:" << returnCodeText(code);
    return false;
}

// Starts the library's UDP side on the port first, then names the reader as the remote end, and
// reports success only when the reader itself answers. Neither library call alone proves that a
// reader is there.
bool CV96Control::udpConnect(const QString &ip, quint16 port)
{
    if (nimbraDebugLevel > 0)
        qDebug().noquote() << "CV96Control::udpConnect(" << ip << port << ")";
    int code = CV_UDPRun(port);
    if (code != 0) {
        qCritical().noquote() << "CV96Control::udpConnect() - CV_UDPRun() return:" << returnCodeText(code);
        // A negative code also stops all UDP communication of the library; positive ones, such as
        // 4 (timeout), are just logged and reported.
        if (code < 0)
            stopAllUDPCommunications();
        return false;
    }
    code = CV_SetRemoteIPPort(1, ip.toLatin1().constData(), port, 0);
    if (code != 0) {
        qCritical().noquote() << "CV96Control::udpConnect() - CV_SetRemoteIPPort() return:" << returnCodeText(code);
        if (code < 0)
            stopAllUDPCommunications();
        return false;
    }
    QThread::msleep(100);
    return isConnected(3);
}

// True means that the reader answered before the stop and no longer does afterwards. A link that
// was already silent gives false, and the library's stop is then not called.
bool CV96Control::udpDisconnect()
{
    if (nimbraDebugLevel > 0)
        qDebug("CV96Control::udpDisconnect");
    if (!isConnected(3))
        return false;
    if (CV_UDPStop() != 0)
        return false;
    return !isConnected(3);
}

void CV96Control::stopAllUDPCommunications()
{
    if (nimbraDebugLevel > 0)
        qDebug("CV96Control::stopAllUDPCommunications()");
    const int code = CV_UDPStops_All();
    if (code != 0)
        qCritical().noquote() << "CV96Control::stopAllUDPCommunications() - CV_UDPStops_All() return:"
                              << returnCodeText(code);
}

QString CV96Control::getDevSN()
{
    if (nimbraDebugLevel > 0)
        qDebug("CV96Control::getDevSN");
    quint8 a = 0;
    int code = GetAddress(&a);
    // A failed address query is just logged here and the serial number is still asked for, unlike
    // in getUsersCount(), which gives up.
    if (code != 0)
        qWarning().noquote() << "CV96Control::getDevSN() - GetAddress() return:" << returnCodeText(code);
    char buffer[8] = {};
    code = GetSerialNumber(address, buffer);
    if (code == 0)
        return QString::fromLatin1(latinUpToNul(buffer, 8));
    qCritical().noquote() << "CV96Control::getDevSN() - GetSerialNumber() return:" << returnCodeText(code);
    return QString();
}

QString CV96Control::getDevVer()
{
    char buffer[32] = {};
    const int code = GetVersionInfo(address, buffer);
    if (code == 0) {
        const QString text = QString::fromLatin1(latinUpToNul(buffer, 32));
        qDebug().noquote() << "verzia:" << text;
        return text;
    }
    qCritical().noquote() << "CV96Control::getDevVer() - GetVersionInfo() return:" << returnCodeText(code);
    return QString();
}

// -1 marks a failure and must be kept apart from 0, an empty reader: getUsers() treats the first
// as an error and the second as a complete, empty list.
int CV96Control::getUsersCount()
{
    quint8 a = 0;
    int code = GetAddress(&a);
    if (code != 0) {
        qWarning().noquote() << "CV96Control::getUsersCount() - GetAddress() return:" << returnCodeText(code);
        return -1;
    }
    quint16 count = 0;
    code = GetUserNumber(address, &count);
    if (code == 0)
        return count;
    qCritical().noquote() << "CV96Control::getUsersCount() - GetUserNumber() return:" << returnCodeText(code);
    return -1;
}

bool CV96Control::getUsers(QMap<quint32, QString> &users)
{
    users.clear();
    const int n = getUsersCount();
    if (n < 0)
        return false;
    int counted = 0;
    // Card indexes may have gaps, so the loop runs until it has met as many cards as the reader
    // reports. With 2 cards at indexes 0 and 3 it reads 0, 1, 2 and 3. The upper limit is the
    // range of the 16-bit index passed to the library; the counter is wider so that it can pass
    // the limit and end.
    for (quint32 index = 0; counted < n && index <= 0xFFFF; ++index) {
        quint8 card[4] = {};
        quint8 password[2] = {};
        quint16 a = 0, b = 0;
        const int code = ReadUserInfo(address, quint16(index), card, password, &a, &b, 0);
        // 55 is the library's answer for an index without a card: a gap, not a failure, and not
        // counted.
        if (code == 55)
            continue;
        if (code != 0) {
            // A list read only in part would make the caller remove or add cards wrongly.
            qCritical().noquote() << "CV96Control::getUsers() - ReadUserInfo() return:" << returnCodeText(code);
            return false;
        }
        ++counted;
        users.insert(index, cardText(card));
    }
    // Fewer cards than announced after the whole index range means an incomplete list, so the
    // caller gets false.
    return counted == n;
}

bool CV96Control::addUser(const QString &card)
{
    // The array is held in a local variable because the library gets a raw pointer into it.
    const QByteArray bytes = cardBytes(card);
    const int code = RegistryUserInfo(address, reinterpret_cast<const quint8 *>(bytes.constData()), 0, 0, 0, 0, 255);
    if (code == 0)
        return true;
    qCritical().noquote() << "CV96Control::addUser() - RegistryUserInfo() return:" << returnCodeText(code);
    return false;
}

bool CV96Control::delUser(const QString &card)
{
    const QByteArray bytes = cardBytes(card);
    const int code = RemoveUserInfo(address, reinterpret_cast<const quint8 *>(bytes.constData()));
    if (code == 0)
        return true;
    qCritical().noquote() << "CV96Control::delUser() - RemoveUserInfo() return:" << returnCodeText(code);
    return false;
}

quint32 CV96Control::getEventsCount()
{
    quint8 a = 0;
    int code = GetAddress(&a);
    if (code != 0) {
        qWarning().noquote() << "CV96Control::getEventsCount() - GetAddress() return:" << returnCodeText(code);
        // All bits set cannot be mistaken for an empty reader, which gives 0. loadEvents() checks
        // for this value before it does any arithmetic with the index.
        return quint32(-1);
    }
    quint32 newest = 0;
    code = ReadRecordIndexFor_V4XX(address, &newest);
    if (code == 0)
        return newest;
    qCritical().noquote() << "CV96Control::getEventsCount() - ReadRecordIndexFor_V4XX() return:" << returnCodeText(code);
    return quint32(-1);
}

bool CV96Control::recordTime(int year, int month, int day, int hour, int minute, int second, qint32 *ts)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return false;
    // The moment of a time the reader shows twice in autumn is settled over the whole read
    // (resolveTimes); one of the hour skipped in spring is a clock not yet put forward.
    const qint64 secs = resolveLocalClock(date, time, std::numeric_limits<qint64>::max());
    // Leaving out 0 keeps that value free: readEvent() stores 0 for a record without a usable
    // time, and resolveTimes() skips such records. On false, *ts is left unchanged.
    if (secs <= 0 || secs > std::numeric_limits<qint32>::max())
        return false;
    *ts = qint32(secs);
    return true;
}

// Works from the stamp text, not from the ts already stored, because the shown clock time is what
// the series has to interpret. Records with ts 0 are left out, so `at` remembers which event each
// entry of `shown` belongs to: if event 1 of 0 to 2 has a bad time, `at` holds 0 and 2.
void CV96Control::resolveTimes(QList<ReaderEvent> &events, qint64 readAt)
{
    QList<QDateTime> shown;
    QList<int> at;
    for (int i = 0; i < events.size(); ++i) {
        if (events.at(i).ts == 0)
            continue;
        const QString &stamp = events.at(i).stamp;
        // UTC is just a carrier for the displayed digits here. As local time, Qt could shift or
        // settle an hour that is skipped or repeated at a clock change before the resolver sees
        // it.
        shown.append(QDateTime(QDate::fromString(stamp.left(10), Qt::ISODate),
                               QTime::fromString(stamp.mid(11), QStringLiteral("hh:mm:ss")), Qt::UTC));
        at.append(i);
    }
    const QList<qint64> moments = resolveLocalClockSeries(shown, readAt);
    for (int k = 0; k < at.size(); ++k)
        if (moments.at(k) > 0 && moments.at(k) <= std::numeric_limits<qint32>::max())
            events[at.at(k)].ts = qint32(moments.at(k));
}

int CV96Control::readEvent(quint32 index, quint8 *flag, ReaderEvent *e)
{
    quint8 record[Cv96Wire::kRecordSize] = {};
    const int code = ReadRecordFor_V4XX_1(address, index, flag, record, 0);
    if (code != 0) {
        qCritical().noquote() << "CV96Control::loadEvents() - ReadRecordFor_V4XX_1() return:" << returnCodeText(code);
        return code;
    }
    // The fields are taken by fixed byte offsets, little-endian: the card in bytes 4 to 7, the
    // code in the low byte at 8, then year at 10, month at 12, day at 16, hour at 18, minute at 20
    // and second at 22. Bytes 14 and 15 are not used.
    const QByteArray r(reinterpret_cast<const char *>(record), sizeof(record));
    *e = ReaderEvent();
    e->card = cardText(record + 4);
    e->code = quint8(Cv96Wire::getU16(r, 8) & 0xFF);
    const int f[6] = {Cv96Wire::getU16(r, 10), Cv96Wire::getU16(r, 12), Cv96Wire::getU16(r, 16),
                      Cv96Wire::getU16(r, 18), Cv96Wire::getU16(r, 20), Cv96Wire::getU16(r, 22)};
    e->stamp = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", f[0], f[1], f[2], f[3], f[4], f[5]);
    // An impossible time does not drop the record: it stays in the list with ts 0 and its original
    // text in badTime, so the indexes of the list remain without gaps.
    if (!recordTime(f[0], f[1], f[2], f[3], f[4], f[5], &e->ts)) {
        e->ts = 0;
        e->badTime = e->stamp;
    }
    return 0;
}

quint32 CV96Control::loadEvents(quint32 fromIndex, QList<ReaderEvent> &events, const QString &mark, Reset *reset,
                                QString *found)
{
    events.clear();
    if (reset)
        *reset = Reset::None;
    const quint32 newest = getEventsCount();
    if (newest == quint32(-1))
        return fromIndex;
    quint8 flag = 5;
    // The bookmark is the next index to read, so it may lie one past the newest record. With
    // newest 9, bookmark 10 means nothing new and 11 means records have vanished. The 64-bit sum
    // keeps the addition from wrapping.
    if (quint64(newest) + 1 < fromIndex) {
        qWarning().noquote() << "CV96Control::loadEvents() - the reader's newest record" << newest
                             << "lies before the bookmark" << fromIndex << "- reading from its first record";
        fromIndex = 0;
        if (reset)
            *reset = Reset::Fewer;
    } else if (fromIndex > 0 && !mark.isEmpty()) {
        // As many records or more than before, yet perhaps other ones: the record before the
        // bookmark tells.
        ReaderEvent before;
        // Returns the unchanged bookmark with an empty list and Reset::None, so one failed read
        // does not make the caller start over. The flag variable is passed on to the later reads
        // as the library left it.
        if (readEvent(fromIndex - 1, &flag, &before) != 0)
            return fromIndex;
        if (before.mark() != mark) {
            qWarning().noquote() << "CV96Control::loadEvents() - record" << fromIndex - 1 << "is" << before.mark()
                                 << "where" << mark << "was read - reading from the first record";
            if (found)
                *found = before.mark();
            fromIndex = 0;
            if (reset)
                *reset = Reset::Other;
        }
    }
    // True when the bookmark is exactly one past the newest record. After a reset fromIndex is 0
    // and the reading goes on.
    if (newest < fromIndex)
        return fromIndex;
    // Oldest first from the bookmark up to the newest record: a long backlog is taken over
    // several runs, none skipped. An empty reader answers its first read with a failure.
    const quint32 last = qMin<quint64>(newest, quint64(fromIndex) + kMaxEvents - 1);
    for (quint32 index = fromIndex; index <= last; ++index) {
        ReaderEvent e;
        if (readEvent(index, &flag, &e) != 0)
            break;
        events.append(e);
    }
    // Done after the loop, on the whole list, because the order of the records helps decide which
    // of two possible moments a repeated autumn hour means.
    resolveTimes(events, QDateTime::currentSecsSinceEpoch());
    // The returned start plus the size of the list is the index after the last record read, even
    // when the loop stopped early.
    return fromIndex;
}

bool CV96Control::setTime()
{
    // Sends this machine's local time, matching the reader's clock, which carries no offset.
    const QByteArray clock = clockRecord(QDateTime::currentDateTime());
    const int code = SetTime(address, reinterpret_cast<const quint8 *>(clock.constData()));
    if (code == 0)
        return true;
    qCritical().noquote() << "CV96Control::setTime() - return:" << returnCodeText(code);
    return false;
}
