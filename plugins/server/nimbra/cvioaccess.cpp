/*
 * Runs request and answer conversations over UDP with one card reader at a time. The calls that
 * reach the reader share one State, holding the socket, the reader's address and a sequence
 * number, and its mutex makes calls from several threads wait for each other. The order is
 * CV_SetCommunicationType(1), CV_UDPRun, CV_SetRemoteIPPort, the reader calls, then CV_UDPStop or
 * CV_UDPStops_All. A reader call packs its arguments into a payload, hands it to exchange() and
 * unpacks the data only when the status is 0.
 */
#include "cvioaccess.h"

#include "cv96wire.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QMutex>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace CVIOAccess {
namespace {

struct State
{
    QMutex lock;
    int type = 0;
    int fd = -1;
    bool remoteSet = false;
    sockaddr_in remote{};
    // Advanced before a request is sent and wraps from 65535 to 0. Neighbouring requests only have
    // to differ, so that exchange() can tell a late answer from the current one.
    quint16 seq = 0;
};

State &state()
{
    // A function-local static is built once, on first use, even when threads race for it.
    static State s;
    return s;
}

// The caller holds the lock. Forgetting the remote as well means a reopened socket sends nothing
// until CV_SetRemoteIPPort is called again.
void closeSocket(State &s)
{
    if (s.fd >= 0)
        ::close(s.fd);
    s.fd = -1;
    s.remoteSet = false;
}

// One request and its answer; `answer` gets the data after the status byte.
int exchange(quint8 cmd, const QByteArray &payload, QByteArray *answer = nullptr)
{
    State &s = state();
    // Held through the whole wait, so another caller may be blocked for about kAnswerTimeoutMs.
    // QMutex is not recursive by default: a function that calls exchange() must not hold the lock
    // already.
    QMutexLocker locker(&s.lock);
    if (s.type != 1 || s.fd < 0)
        return -1;
    if (!s.remoteSet)
        return 71;
    Cv96Wire::Frame request;
    request.cmd = cmd;
    request.seq = ++s.seq;
    request.payload = payload;
    const QByteArray out = Cv96Wire::encode(request);
    if (::sendto(s.fd, out.constData(), size_t(out.size()), 0, reinterpret_cast<const sockaddr *>(&s.remote),
                 sizeof(s.remote)) != out.size())
        return 1;
    QDeadlineTimer deadline(kAnswerTimeoutMs);
    char buffer[2048];
    while (!deadline.hasExpired()) {
        pollfd p{s.fd, POLLIN, 0};
        // Only the time left is waited for, so datagrams passed over below do not lengthen the
        // call.
        const int ready = ::poll(&p, 1, int(qMax<qint64>(1, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        sockaddr_in from{};
        socklen_t fromLen = sizeof(from);
        const ssize_t n = ::recvfrom(s.fd, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr *>(&from), &fromLen);
        if (n < 0)
            continue;
        // Only the reader we talk to answers.
        if (from.sin_addr.s_addr != s.remote.sin_addr.s_addr || from.sin_port != s.remote.sin_port)
            continue;
        Cv96Wire::Frame frame;
        switch (Cv96Wire::decode(QByteArray(buffer, int(n)), &frame)) {
        case Cv96Wire::Decode::BadCrc:
            return 7;
        case Cv96Wire::Decode::BadMagic:
        case Cv96Wire::Decode::BadLength:
            return 5;
        case Cv96Wire::Decode::Ok:
            break;
        }
        // A late answer to an earlier request is passed over.
        if (frame.seq != request.seq)
            continue;
        // The answer to 0x09 must come back as 0x89 and carry at least its status byte.
        if (frame.cmd != (cmd | Cv96Wire::kAnswer) || frame.payload.isEmpty())
            return 5;
        const int status = quint8(frame.payload.at(0));
        if (status == 0 && answer)
            *answer = frame.payload.mid(1);
        return status;
    }
    return 4;
}

// Fills the field with zeros and copies at most size bytes. Text as long as the field leaves no
// terminating zero, so an 8-byte serial number in serial8 is not a C string.
void copyText(const QByteArray &data, char *out, int size)
{
    std::memset(out, 0, size_t(size));
    std::memcpy(out, data.constData(), size_t(qMin<qsizetype>(data.size(), size)));
}

} // namespace

int CV_SetCommunicationType(int type)
{
    if (type != 1)
        return 71;
    QMutexLocker locker(&state().lock);
    state().type = type;
    return 0;
}

int CV_UDPRun(int port)
{
    if (port <= 0 || port > 65535)
        return 71;
    State &s = state();
    QMutexLocker locker(&s.lock);
    if (s.type != 1)
        return -1;
    closeSocket(s);
    s.fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s.fd < 0)
        return -2;
    // sin_port stays 0, so the system picks a free local port.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(s.fd, reinterpret_cast<sockaddr *>(&local), sizeof(local)) != 0) {
        closeSocket(s);
        return -3;
    }
    return 0;
}

int CV_SetRemoteIPPort(int mode, const char *ip, int port, int)
{
    State &s = state();
    QMutexLocker locker(&s.lock);
    if (s.fd < 0)
        return -1;
    // Built aside and copied into the state only after the checks, so a bad argument leaves the
    // earlier remote in force. inet_pton takes dotted IPv4 addresses, not host names.
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    if (mode != 1 || !ip || port <= 0 || port > 65535 || ::inet_pton(AF_INET, ip, &remote.sin_addr) != 1)
        return 71;
    remote.sin_port = htons(quint16(port));
    s.remote = remote;
    s.remoteSet = true;
    return 0;
}

int CV_UDPStop()
{
    State &s = state();
    QMutexLocker locker(&s.lock);
    // Stopping with no socket open gives 1 here, while CV_UDPStops_All gives 0 in that case too.
    if (s.fd < 0)
        return 1;
    closeSocket(s);
    return 0;
}

int CV_UDPStops_All()
{
    State &s = state();
    QMutexLocker locker(&s.lock);
    closeSocket(s);
    return 0;
}

int GetAddress(quint8 *address)
{
    QByteArray data;
    const int code = exchange(Cv96Wire::GetAddress, QByteArray(), &data);
    if (code == 0 && address)
        *address = data.isEmpty() ? 0 : quint8(data.at(0));
    return code;
}

int GetSerialNumber(int, char *serial8)
{
    QByteArray data;
    const int code = exchange(Cv96Wire::GetSerialNumber, QByteArray(), &data);
    if (code == 0)
        copyText(data, serial8, 8);
    return code;
}

int GetVersionInfo(int, char *version32)
{
    QByteArray data;
    const int code = exchange(Cv96Wire::GetVersionInfo, QByteArray(), &data);
    // Cut to 31 bytes so that the last byte of the 32 stays zero and ends the text.
    if (code == 0)
        copyText(data.left(31), version32, 32);
    return code;
}

int GetVersionAPI(char *version255)
{
    copyText(QByteArrayLiteral("CVIOAccess UDP 1.0"), version255, 255);
    return 0;
}

int GetUserNumber(int, quint16 *count)
{
    QByteArray data;
    const int code = exchange(Cv96Wire::GetUserNumber, QByteArray(), &data);
    if (code == 0) {
        if (data.size() != 2)
            return 5;
        *count = Cv96Wire::getU16(data, 0);
    }
    return code;
}

int ReadUserInfo(int, quint16 index, quint8 *card4, quint8 *password2, quint16 *a, quint16 *b, int)
{
    QByteArray request;
    Cv96Wire::putU16(request, index);
    QByteArray data;
    const int code = exchange(Cv96Wire::ReadUserInfo, request, &data);
    if (code == 0) {
        // Card 4, password 2 and two 16-bit numbers make 10 bytes; another size leaves the outputs
        // untouched.
        if (data.size() != 10)
            return 5;
        std::memcpy(card4, data.constData(), 4);
        std::memcpy(password2, data.constData() + 4, 2);
        *a = Cv96Wire::getU16(data, 6);
        *b = Cv96Wire::getU16(data, 8);
    }
    return code;
}

int RegistryUserInfo(int, const quint8 *card4, quint8 pass0, quint8 pass1, int a, int b, int mode)
{
    // The payload is 11 bytes: card 4, passwords 1 + 1, a and b 2 + 2, mode 1. Only the low bits
    // of a, b and mode are sent.
    QByteArray request(reinterpret_cast<const char *>(card4), 4);
    request.append(char(pass0));
    request.append(char(pass1));
    Cv96Wire::putU16(request, quint16(a));
    Cv96Wire::putU16(request, quint16(b));
    request.append(char(mode));
    return exchange(Cv96Wire::RegistryUserInfo, request);
}

int RemoveUserInfo(int, const quint8 *card4)
{
    return exchange(Cv96Wire::RemoveUserInfo, QByteArray(reinterpret_cast<const char *>(card4), 4));
}

int ReadRecordIndexFor_V4XX(int, quint32 *index)
{
    QByteArray data;
    const int code = exchange(Cv96Wire::ReadRecordIndex, QByteArray(), &data);
    if (code == 0) {
        if (data.size() != 4)
            return 5;
        *index = Cv96Wire::getU32(data, 0);
    }
    return code;
}

int ReadRecordFor_V4XX_1(int, quint32 index, quint8 *flag, quint8 *record, int)
{
    QByteArray request;
    Cv96Wire::putU32(request, index);
    request.append(char(flag ? *flag : 0));
    QByteArray data;
    const int code = exchange(Cv96Wire::ReadRecord, request, &data);
    if (code == 0) {
        // The exact size is checked before the copy; the caller's record must have room for 26
        // bytes.
        if (data.size() != Cv96Wire::kRecordSize)
            return 5;
        std::memcpy(record, data.constData(), Cv96Wire::kRecordSize);
    }
    return code;
}

int SetTime(int, const quint8 *clock7)
{
    return exchange(Cv96Wire::SetTime, QByteArray(reinterpret_cast<const char *>(clock7), 7));
}

} // namespace CVIOAccess
