/*
 * Builds and checks the datagrams of the reader protocol and reads little-endian numbers out of
 * byte arrays. A frame is "CV96", command, sequence number, payload length, payload and a CRC over
 * everything before it; decode() accepts what encode() lays out that way.
 */
#include "cv96wire.h"

namespace Cv96Wire {

// CRC-16 with polynomial 0x1021, start value 0xFFFF and the highest bit first; the text
// "123456789" gives 0x29B1.
quint16 crc16(const char *data, int size)
{
    quint16 crc = 0xFFFF;
    for (int i = 0; i < size; ++i) {
        // The cast through quint8 stops bytes from 0x80 up from being sign-extended where char is
        // signed.
        crc ^= quint16(quint8(data[i])) << 8;
        for (int b = 0; b < 8; ++b)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

void putU16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void putU32(QByteArray &out, quint32 v)
{
    putU16(out, quint16(v & 0xFFFF));
    putU16(out, quint16(v >> 16));
}

// Reading outside the array gives 0, the same as a stored zero, so callers who must tell them
// apart check the size first, as decode() does.
quint16 getU16(const QByteArray &in, int at)
{
    if (at < 0 || at + 2 > in.size())
        return 0;
    return quint16(quint8(in.at(at)) | (quint8(in.at(at + 1)) << 8));
}

quint32 getU32(const QByteArray &in, int at)
{
    return quint32(getU16(in, at)) | (quint32(getU16(in, at + 2)) << 16);
}

QByteArray encode(const Frame &frame)
{
    QByteArray out("CV96");
    out.append(char(frame.cmd));
    putU16(out, frame.seq);
    putU16(out, quint16(frame.payload.size()));
    out.append(frame.payload);
    putU16(out, crc16(out.constData(), int(out.size())));
    return out;
}

Decode decode(const QByteArray &datagram, Frame *frame)
{
    if (datagram.size() < 4 || !datagram.startsWith("CV96"))
        return Decode::BadMagic;
    if (datagram.size() < kHeader + 2)
        return Decode::BadLength;
    const int length = getU16(datagram, 7);
    // The size must match exactly, so trailing bytes are refused as well as missing ones. This
    // comes before the CRC, which relies on the length.
    if (length > kMaxPayload || datagram.size() != kHeader + length + 2)
        return Decode::BadLength;
    if (crc16(datagram.constData(), kHeader + length) != getU16(datagram, kHeader + length))
        return Decode::BadCrc;
    // The frame is written after all checks have passed; on an error the caller's frame stays as
    // it was.
    frame->cmd = quint8(datagram.at(4));
    frame->seq = getU16(datagram, 5);
    frame->payload = datagram.mid(kHeader, length);
    return Decode::Ok;
}

} // namespace Cv96Wire
