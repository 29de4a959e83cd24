#include "panelwire.h"

#include <QtEndian>

namespace PanelWire {

namespace {
const char kMagic[4] = {'Z', 'P', 'F', '1'};

void putU32(QByteArray &b, quint32 v)
{
    char raw[4];
    qToBigEndian(v, raw);
    b.append(raw, 4);
}
} // namespace

const char *opName(quint8 op)
{
    switch (op) {
    case OpConnect: return "connect";
    case OpDisconnect: return "disconnect";
    case OpGetParam: return "getparam";
    case OpSetParam: return "setparam";
    case OpGetCount: return "getcount";
    case OpGetData: return "getdata";
    case OpSetData: return "setdata";
    case OpDeleteData: return "deletedata";
    case OpControl: return "control";
    case OpRtLog: return "rtlog";
    case OpSearch: return "search";
    case OpModifyIp: return "modifyip";
    }
    return "unknown";
}

QByteArray encode(const Frame &f)
{
    QByteArray body;
    body.append(f.kind);
    body.append(char(f.op));
    putU32(body, f.seq);
    putU32(body, quint32(f.code));
    char raw[2];
    qToBigEndian(quint16(f.fields.size()), raw);
    body.append(raw, 2);
    for (const QByteArray &field : f.fields) {
        putU32(body, quint32(field.size()));
        body.append(field);
    }
    QByteArray out(kMagic, 4);
    putU32(out, quint32(body.size()));
    out.append(body);
    qToBigEndian(qChecksum(body), raw);
    out.append(raw, 2);
    return out;
}

ReadResult take(QByteArray &buffer, Frame *out)
{
    const int have = int(qMin<qsizetype>(buffer.size(), 4));
    if (memcmp(buffer.constData(), kMagic, size_t(have)) != 0)
        return ReadResult::Malformed;
    if (buffer.size() < 8)
        return ReadResult::NeedMore;
    const quint32 len = qFromBigEndian<quint32>(buffer.constData() + 4);
    if (len > MaxBody || len < 12)
        return ReadResult::Malformed;
    if (quint64(buffer.size()) < 8ull + len + 2)
        return ReadResult::NeedMore;
    const QByteArray body = buffer.mid(8, len);
    const quint16 crc = qFromBigEndian<quint16>(buffer.constData() + 8 + len);
    if (crc != qChecksum(body))
        return ReadResult::Malformed;
    const char *p = body.constData();
    Frame f;
    f.kind = p[0];
    f.op = quint8(p[1]);
    f.seq = qFromBigEndian<quint32>(p + 2);
    f.code = qint32(qFromBigEndian<quint32>(p + 6));
    const quint16 count = qFromBigEndian<quint16>(p + 10);
    quint32 pos = 12;
    for (quint16 i = 0; i < count; ++i) {
        if (pos + 4 > len)
            return ReadResult::Malformed;
        const quint32 flen = qFromBigEndian<quint32>(p + pos);
        pos += 4;
        if (flen > len - pos)
            return ReadResult::Malformed;
        f.fields << QByteArray(p + pos, int(flen));
        pos += flen;
    }
    if (pos != len || (f.kind != 'Q' && f.kind != 'A'))
        return ReadResult::Malformed;
    buffer.remove(0, int(8 + len + 2));
    *out = f;
    return ReadResult::Complete;
}

quint32 encodeTime(int year, int month, int day, int hour, int minute, int second)
{
    if (year < 2000)
        return 0;
    return ((quint32(year - 2000) * 12 * 31 + quint32(month - 1) * 31 + quint32(day - 1)) * 86400u)
           + quint32(hour) * 3600 + quint32(minute) * 60 + quint32(second);
}

void decodeTime(quint32 value, int *year, int *month, int *day, int *hour, int *minute, int *second)
{
    *year = int(value / 32140800) + 2000;
    *month = int((value / 2678400) % 12) + 1;
    *day = int((value / 86400) % 31) + 1;
    *hour = int((value / 3600) % 24);
    *minute = int((value / 60) % 60);
    *second = int(value % 60);
}

} // namespace PanelWire
