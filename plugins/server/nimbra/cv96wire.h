#pragma once

#include <QByteArray>
#include <QtGlobal>

// Datagrams between the reader library and a reader.
//   "CV96" | cmd u8 | seq u16 | length u16 | payload | crc u16      (little-endian)
// The crc (CRC-16/CCITT-FALSE) covers everything before it. An answer carries cmd | 0x80 and
// the request's seq; its payload starts with the status byte (0 success).
namespace Cv96Wire {

enum Command : quint8 {
    GetAddress = 0x01,
    GetSerialNumber = 0x02,
    GetVersionInfo = 0x03,
    GetUserNumber = 0x04,
    ReadUserInfo = 0x05,
    RegistryUserInfo = 0x06,
    RemoveUserInfo = 0x07,
    ReadRecordIndex = 0x08,
    ReadRecord = 0x09,
    SetTime = 0x0A,
};
constexpr quint8 kAnswer = 0x80;
constexpr int kHeader = 9;
constexpr int kMaxPayload = 512;
constexpr int kRecordSize = 26;

struct Frame
{
    quint8 cmd = 0;
    quint16 seq = 0;
    QByteArray payload;
};

enum class Decode { Ok, BadMagic, BadLength, BadCrc };

quint16 crc16(const char *data, int size);
QByteArray encode(const Frame &frame);
Decode decode(const QByteArray &datagram, Frame *frame);

void putU16(QByteArray &out, quint16 v);
void putU32(QByteArray &out, quint32 v);
quint16 getU16(const QByteArray &in, int at);
quint32 getU32(const QByteArray &in, int at);

} // namespace Cv96Wire
