#pragma once

#include <QByteArray>
#include <QList>

// Framing of the panel protocol, shared by the client library and the simulator.
//
// A frame: "ZPF1", the body length (u32, big-endian), the body, and a CRC-16 (u16) of the body.
// Body: kind ('Q' request, 'A' answer), operation (u8), sequence number (u32), result code
// (i32, 0 in requests), field count (u16) and the fields, each a u32 length and its bytes.
namespace PanelWire {

enum Op : quint8 {
    OpConnect = 1,
    OpDisconnect,
    OpGetParam,
    OpSetParam,
    OpGetCount,
    OpGetData,
    OpSetData,
    OpDeleteData,
    OpControl,
    OpRtLog,
    // Over UDP, one frame per datagram, no connection: a search answers with the panel's
    // record line; an address change carries "MAC=..,IPAddress=..[,NetMask=..][,GATEIPAddress=..]"
    // and only the panel of that MAC answers.
    OpSearch,
    OpModifyIp,
};

const char *opName(quint8 op);

constexpr quint32 MaxBody = 16 * 1024 * 1024;

struct Frame
{
    char kind = 'Q';
    quint8 op = 0;
    quint32 seq = 0;
    qint32 code = 0;
    QList<QByteArray> fields;
};

QByteArray encode(const Frame &f);

// Takes one frame off the front of `buffer`.
enum class ReadResult { NeedMore, Complete, Malformed };
ReadResult take(QByteArray &buffer, Frame *out);

// The panel's clock: seconds on a calendar of 12 months of 31 days from the year 2000.
quint32 encodeTime(int year, int month, int day, int hour, int minute, int second);
void decodeTime(quint32 value, int *year, int *month, int *day, int *hour, int *minute, int *second);

} // namespace PanelWire
