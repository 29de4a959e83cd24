/*
 * Plays a reader over UDP: its users, stored records and clock live in memory, and a fixture
 * object fills them at construction. A datagram is decoded, counted under its operation name,
 * matched against the planted faults and, if none applies, handed to answer(), whose data goes
 * back behind a status byte. Text commands work on the same users, records and faults without
 * passing through the socket, so a record can be added even while the reader is switched off. The
 * clock is kept as an offset from the computer's, so it runs on between requests.
 */
#include "readersim.h"

#include "cv96wire.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QUdpSocket>

using namespace Cv96Wire;

namespace {
// These names serve as keys for both the request counters and the planted faults, and the fault
// command accepts no others. A command byte missing here is counted as "unknown" and so cannot be
// given a fault.
const QHash<quint8, QString> kOps = {
    {GetAddress, QStringLiteral("address")},        {GetSerialNumber, QStringLiteral("serial")},
    {GetVersionInfo, QStringLiteral("version")},    {GetUserNumber, QStringLiteral("usercount")},
    {ReadUserInfo, QStringLiteral("readuser")},     {RegistryUserInfo, QStringLiteral("adduser")},
    {RemoveUserInfo, QStringLiteral("deluser")},    {ReadRecordIndex, QStringLiteral("recindex")},
    {ReadRecord, QStringLiteral("record")},         {SetTime, QStringLiteral("settime")},
};

// The high nibble holds the tens and the low nibble the units: 0x59 gives 5 * 10 + 9 = 59.
int fromBcd(quint8 b)
{
    return (b >> 4) * 10 + (b & 0x0F);
}
} // namespace

ReaderSim::ReaderSim(const QJsonObject &f, QObject *parent) : QObject(parent), socket(new QUdpSocket(this))
{
    serial = f.value(QStringLiteral("serial")).toString(QStringLiteral("SIM00001"));
    version = f.value(QStringLiteral("version")).toString(QStringLiteral("CV96 4.12"));
    quint16 index = 0;
    // An entry is either plain card text or an object with its own index, and numbering goes on
    // from the last index used: a card, an object with index 5 and another card land at 0, 5 and
    // 6. The same card may appear under several indexes.
    for (const QJsonValue &u : f.value(QStringLiteral("users")).toArray()) {
        if (u.isObject())
            index = quint16(u.toObject().value(QStringLiteral("index")).toInt());
        users.insert(index, cardFromText(u.isObject() ? u.toObject().value(QStringLiteral("card")).toString() : u.toString()));
        ++index;
    }
    for (const QJsonValue &r : f.value(QStringLiteral("records")).toArray()) {
        const QJsonObject o = r.toObject();
        records.append({qint64(o.value(QStringLiteral("ts")).toDouble()), cardFromText(o.value(QStringLiteral("card")).toString()),
                        quint16(o.value(QStringLiteral("code")).toInt()), {}});
    }
    // Text without an offset is read as local time. Keeping the difference instead of the moment
    // lets a reader that starts in 2001 still tick once a second.
    if (f.contains(QStringLiteral("clock")))
        clockOffset = QDateTime::fromString(f.value(QStringLiteral("clock")).toString(), Qt::ISODate).toSecsSinceEpoch()
                      - QDateTime::currentSecsSinceEpoch();
    connect(socket, &QUdpSocket::readyRead, this, &ReaderSim::onDatagram);
}

bool ReaderSim::listen(quint16 port)
{
    // Port 0 lets the system choose a free port, which port() then reports.
    return socket->bind(QHostAddress::LocalHost, port);
}

quint16 ReaderSim::port() const
{
    return socket->localPort();
}

// Turns eight hex digits of either case into four bytes. A missing or unreadable pair becomes
// zero, as toUInt() returns 0 on failure, so "1F2E" gives 1F 2E 00 00; digits past the eighth are
// ignored.
QByteArray ReaderSim::cardFromText(const QString &text)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(text.mid(i * 2, 2).toUInt(nullptr, 16));
    return out;
}

qint64 ReaderSim::readerNow() const
{
    return QDateTime::currentSecsSinceEpoch() + clockOffset;
}

void ReaderSim::onDatagram()
{
    // One readyRead can stand for several datagrams, so the queue is emptied before returning.
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram d = socket->receiveDatagram();
        // The datagram has already been taken from the socket, so a request sent while the reader
        // is off is lost and is not answered after it comes back on. It is not counted either.
        if (off)
            continue;
        Frame request;
        if (decode(d.data(), &request) != Decode::Ok)
            continue;
        const QString op = kOps.value(request.cmd, QStringLiteral("unknown"));
        // Counted before the faults are looked at, so a request that is dropped or refused still
        // shows up in the state.
        requests[op] += 1;
        Frame reply;
        reply.cmd = request.cmd | kAnswer;
        reply.seq = request.seq;
        auto fault = faults.find(op);
        if (fault != faults.end()) {
            // Copied because the entry may be erased on the next lines while its kind and variant
            // are still needed.
            const Fault f = fault.value();
            // With a count of 2 the first request lowers it to 1 and the second to 0, which
            // removes the fault, though it still strikes that second request. A negative count is
            // never lowered and lasts until the fault is replaced or cleared.
            if (fault->count > 0 && --fault->count == 0)
                faults.erase(fault);
            if (f.kind == QLatin1String("drop"))
                continue;
            if (f.kind == QLatin1String("fail")) {
                // The answer is the status byte alone; the request is not carried out.
                reply.payload = QByteArray(1, char(f.code));
                socket->writeDatagram(encode(reply), d.senderAddress(), quint16(d.senderPort()));
                continue;
            }
            // A damaged answer; the request itself is not carried out.
            reply.payload = QByteArray(1, '\0');
            // The sound frame is built first and then spoiled in one respect. A variant not named
            // below falls to the last branch, which alters the final byte.
            QByteArray bytes = encode(reply);
            if (f.variant == QLatin1String("magic"))
                bytes[0] = 'X';
            else if (f.variant == QLatin1String("length"))
                bytes.chop(3);
            else if (f.variant == QLatin1String("seq")) {
                // The number is changed before encoding again, so the frame is well formed and
                // just belongs to another request.
                reply.seq = quint16(reply.seq + 7);
                bytes = encode(reply);
            } else if (f.variant == QLatin1String("cmd")) {
                reply.cmd = quint8(reply.cmd + 1);
                bytes = encode(reply);
            } else
                bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x5A);
            socket->writeDatagram(bytes, d.senderAddress(), quint16(d.senderPort()));
            continue;
        }
        int status = 0;
        const QByteArray data = answer(request.cmd, request.payload, &status);
        // Data follows the status byte only on success, so whatever answer() returns next to a
        // failure status is not sent.
        reply.payload = QByteArray(1, char(status)) + (status == 0 ? data : QByteArray());
        socket->writeDatagram(encode(reply), d.senderAddress(), quint16(d.senderPort()));
    }
}

// Carries out one request and returns the data for the reply. The caller sets the status to 0
// beforehand; it is written here just to report a failure.
QByteArray ReaderSim::answer(quint8 cmd, const QByteArray &p, int *status)
{
    QByteArray out;
    switch (cmd) {
    case GetAddress:
        return QByteArray(1, '\0');
    case GetSerialNumber:
        return serial.toLatin1().left(8);
    case GetVersionInfo:
        return version.toLatin1().left(31);
    case GetUserNumber:
        putU16(out, quint16(users.size()));
        return out;
    case ReadUserInfo: {
        const quint16 index = getU16(p, 0);
        // Removing a user leaves a gap in the indexes, since the others keep theirs. Asking for a
        // gap fails with 55, so a client cannot take the user count as the highest index.
        if (!users.contains(index)) {
            *status = 55;
            return out;
        }
        out = users.value(index) + QByteArray(2, '\0');
        putU16(out, 0);
        putU16(out, 0);
        return out;
    }
    case RegistryUserInfo: {
        if (p.size() < 4) {
            *status = 71;
            return out;
        }
        const QByteArray card = p.left(4);
        // Adding a card that is already held succeeds and changes nothing, so repeating a request
        // whose answer got lost does no harm.
        if (!users.values().contains(card)) {
            quint16 index = 0;
            // Takes the lowest free index: with 0 and 2 in use the new card gets 1.
            while (users.contains(index))
                ++index;
            users.insert(index, card);
        }
        return out;
    }
    case RemoveUserInfo: {
        const QByteArray card = p.left(4);
        bool found = false;
        // Goes through all users, so a card held twice disappears completely. erase() returns the
        // following entry, which is why the iterator is advanced only in the other branch.
        for (auto it = users.begin(); it != users.end();) {
            if (it.value() == card) {
                it = users.erase(it);
                found = true;
            } else {
                ++it;
            }
        }
        if (!found)
            *status = 54;
        return out;
    }
    case ReadRecordIndex:
        // The index of the newest record; 0 as well while there is none.
        putU32(out, records.isEmpty() ? 0u : quint32(records.size() - 1));
        return out;
    case ReadRecord: {
        const quint32 index = getU32(p, 0);
        // This failure is what tells an empty reader from one with a single record, as the newest
        // index is 0 for both.
        if (index >= quint32(records.size())) {
            *status = 1;
            return out;
        }
        const Record &r = records.at(int(index));
        const QDateTime t = QDateTime::fromSecsSinceEpoch(r.ts);
        out = QByteArray(4, '\0') + r.card;
        putU16(out, r.code);
        // Fields written by "swipeat" go out unchanged, even an impossible date; other records
        // show their timestamp in local time.
        const QList<int> f = r.fields.size() == 6 ? r.fields
                                                  : QList<int>{t.date().year(), t.date().month(), t.date().day(),
                                                               t.time().hour(), t.time().minute(), t.time().second()};
        // The weekday stands between month and day and comes from the timestamp. Qt numbers Sunday
        // 7, and the remainder makes it 0.
        for (int v : {f[0], f[1], t.date().dayOfWeek() % 7, f[2], f[3], f[4], f[5], 0})
            putU16(out, quint16(v));
        return out;
    }
    case SetTime: {
        if (p.size() != 7) {
            *status = 51;
            return out;
        }
        // Six BCD bytes from the two-digit year down to the second are followed by the weekday,
        // Monday 1 to Sunday 7: 24 03 09 14 05 07 06 is Saturday 9 March 2024, 14:05:07. A weekday
        // that does not fit the date is refused like an invalid date.
        const QDate date(2000 + fromBcd(quint8(p[0])), fromBcd(quint8(p[1])), fromBcd(quint8(p[2])));
        const QTime time(fromBcd(quint8(p[3])), fromBcd(quint8(p[4])), fromBcd(quint8(p[5])));
        if (!date.isValid() || !time.isValid() || fromBcd(quint8(p[6])) != date.dayOfWeek()) {
            *status = 51;
            return out;
        }
        // The reader's clock shows local time without an offset: in the hour repeated in autumn,
        // of the two moments that show it, the one nearer the computer's clock.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        qint64 shown = QDateTime(date, time).toSecsSinceEpoch();
        // Both candidates are worked out before the loop starts, so replacing the shown moment
        // does not shift the second one. Outside a repeated hour neither shows the same time and
        // the first reading stands.
        for (qint64 other : {shown - 3600, shown + 3600}) {
            const QDateTime o = QDateTime::fromSecsSinceEpoch(other);
            if (o.date() == date && o.time() == time && qAbs(other - now) < qAbs(shown - now))
                shown = other;
        }
        clockOffset = shown - now;
        ++timesSet;
        return out;
    }
    default:
        *status = 6;
        return out;
    }
}

QJsonObject ReaderSim::state() const
{
    QJsonArray u;
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        u.append(QJsonObject{{QStringLiteral("index"), it.key()}, {QStringLiteral("card"), QString::fromLatin1(it.value().toHex().toUpper())}});
    QJsonObject req;
    for (auto it = requests.cbegin(); it != requests.cend(); ++it)
        req.insert(it.key(), it.value());
    return {{QStringLiteral("users"), u},
            {QStringLiteral("records"), records.size()},
            {QStringLiteral("clock"), double(readerNow())},
            {QStringLiteral("timesSet"), timesSet},
            {QStringLiteral("requests"), req},
            {QStringLiteral("off"), off}};
}

// The first word selects the command and the reply is a list of lines. A missing argument reads as
// empty text, so it becomes 0 as a number and four zero bytes as a card.
QStringList ReaderSim::command(const QStringList &a)
{
    const QString cmd = a.value(0);
    if (cmd == QLatin1String("swipe")) {
        // Without a time the swipe is stamped by the reader's own clock, which may be years off.
        const qint64 ts = a.size() > 3 ? a.at(3).toLongLong() : readerNow();
        records.append({ts, cardFromText(a.value(1)), quint16(a.value(2).toUInt()), {}});
        return {QString::number(records.size() - 1)};
    }
    if (cmd == QLatin1String("swipeat")) {
        QList<int> fields;
        // The six values are stored unchecked, which is how a test gets a record with month 13 or
        // hour 25.
        for (int i = 3; i < 9; ++i)
            fields << a.value(i).toInt();
        records.append({0, cardFromText(a.value(1)), quint16(a.value(2).toUInt()), fields});
        return {QString::number(records.size() - 1)};
    }
    if (cmd == QLatin1String("clear")) {
        records.clear();
        return {QStringLiteral("OK")};
    }
    if (cmd == QLatin1String("backlog")) {
        // The arguments are count, card, code, first time and step: "backlog 3 1F2E4D5A 0 1000 60"
        // adds records at 1000, 1060 and 1120. The reply is the total now held, not the number
        // added.
        const int count = a.value(1).toInt();
        const qint64 first = a.value(4).toLongLong();
        const qint64 step = a.value(5).toLongLong();
        for (int i = 0; i < count; ++i)
            records.append({first + i * step, cardFromText(a.value(2)), quint16(a.value(3).toUInt()), {}});
        return {QString::number(records.size())};
    }
    if (cmd == QLatin1String("users")) {
        QStringList out;
        for (auto it = users.cbegin(); it != users.cend(); ++it)
            out << QStringLiteral("%1 %2").arg(it.key()).arg(QString::fromLatin1(it.value().toHex().toUpper()));
        return out;
    }
    if (cmd == QLatin1String("count"))
        return {QString::number(records.size())};
    if (cmd == QLatin1String("clock"))
        return {QString::number(readerNow())};
    if (cmd == QLatin1String("off") || cmd == QLatin1String("on")) {
        off = cmd == QLatin1String("off");
        return {QStringLiteral("OK")};
    }
    if (cmd == QLatin1String("state"))
        return {QString::fromUtf8(QJsonDocument(state()).toJson(QJsonDocument::Compact))};
    if (cmd == QLatin1String("fault")) {
        const QString kind = a.value(1);
        if (kind == QLatin1String("clear")) {
            faults.clear();
            return {QStringLiteral("OK")};
        }
        // The words after the kind are the operation and then: for "fail" a code and a count, for
        // "badframe" a variant and a count, for "drop" a count. A count left out means one
        // request.
        Fault f;
        f.kind = kind;
        if (kind == QLatin1String("fail")) {
            f.code = a.value(3).toInt();
            f.count = a.size() > 4 ? a.at(4).toInt() : 1;
        } else if (kind == QLatin1String("badframe")) {
            f.variant = a.value(3, QStringLiteral("crc"));
            f.count = a.size() > 4 ? a.at(4).toInt() : 1;
        } else if (kind == QLatin1String("drop")) {
            f.count = a.size() > 3 ? a.at(3).toInt() : 1;
        } else {
            return {QStringLiteral("ERR fault")};
        }
        if (!kOps.values().contains(a.value(2)))
            return {QStringLiteral("ERR op")};
        // An operation has at most one fault, so a new one replaces the old.
        faults.insert(a.value(2), f);
        return {QStringLiteral("OK")};
    }
    return {QStringLiteral("ERR command")};
}
