#include "panelsdk.h"

#include "panelwire.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QAtomicInteger>
#include <QDateTime>
#include <QHash>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QSet>
#include <QUdpSocket>

#include <cstring>

namespace PanelSdk {

namespace {

thread_local int t_lastError = 0;

struct Connection
{
    QTcpSocket socket;
    int timeout = 5000;
    quint32 seq = 0;
    QByteArray buffer;
    bool broken = false;
};

// One request and its answer; a negative code for transport failures.
int call(Connection *c, quint8 op, const QList<QByteArray> &fields, QList<QByteArray> *answer)
{
    if (!c)
        return ErrNotAuthorized;
    if (c->broken || c->socket.state() != QAbstractSocket::ConnectedState)
        return ErrConnectionReset;
    PanelWire::Frame req;
    req.kind = 'Q';
    req.op = op;
    req.seq = ++c->seq;
    req.fields = fields;
    c->socket.write(PanelWire::encode(req));
    QDeadlineTimer deadline(c->timeout);
    if (!c->socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime())))
        && c->socket.bytesToWrite() > 0) {
        c->broken = true;
        c->socket.abort();
        return c->socket.state() == QAbstractSocket::ConnectedState ? ErrNoResponse : ErrConnectionReset;
    }
    for (;;) {
        PanelWire::Frame reply;
        const auto r = PanelWire::take(c->buffer, &reply);
        if (r == PanelWire::ReadResult::Malformed) {
            c->broken = true;
            c->socket.abort();
            return ErrBadData;
        }
        if (r == PanelWire::ReadResult::Complete) {
            if (reply.kind != 'A' || reply.op != op || reply.seq != req.seq) {
                c->broken = true;
                c->socket.abort();
                return ErrBadData;
            }
            if (answer)
                *answer = reply.fields;
            return reply.code;
        }
        if (deadline.hasExpired()) {
            // A late answer would be taken for the next call's: the connection is given up.
            c->broken = true;
            c->socket.abort();
            return ErrNoResponse;
        }
        if (c->socket.state() != QAbstractSocket::ConnectedState) {
            c->broken = true;
            // A frame cut off by the closed connection is a malformed answer.
            return c->buffer.isEmpty() ? ErrConnectionReset : ErrBadData;
        }
        if (c->socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            c->buffer += c->socket.readAll();
        else if (c->socket.state() != QAbstractSocket::ConnectedState) {
            const QByteArray rest = c->socket.readAll();
            if (rest.isEmpty()) {
                c->broken = true;
                return c->buffer.isEmpty() ? ErrConnectionReset : ErrBadData;
            }
            c->buffer += rest;
        }
    }
}

int copyOut(const QByteArray &data, char *buffer, int size)
{
    if (!buffer || size <= 0)
        return ErrBufferTooSmall;
    if (data.size() >= size)
        return ErrBufferTooSmall;
    memcpy(buffer, data.constData(), size_t(data.size()));
    buffer[data.size()] = '\0';
    return 0;
}

QByteArray text(const char *s)
{
    return s ? QByteArray(s) : QByteArray();
}

} // namespace

Handle Connect(const char *params)
{
    QString ip;
    int port = 4370, timeout = 5000;
    QByteArray password;
    for (const QByteArray &part : text(params).split(',')) {
        const int eq = part.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = part.left(eq).trimmed().toLower();
        const QByteArray value = part.mid(eq + 1);
        if (key == "ipaddress")
            ip = QString::fromLatin1(value.trimmed());
        else if (key == "port")
            port = value.toInt();
        else if (key == "timeout")
            timeout = value.toInt();
        else if (key == "passwd")
            password = value;
    }
    const QHostAddress address(ip);
    if (address.isNull() || port <= 0 || port > 65535) {
        t_lastError = ErrConnectFailed;
        return nullptr;
    }
    auto *c = new Connection;
    c->timeout = timeout > 0 ? timeout : 5000;
    c->socket.connectToHost(address, quint16(port));
    if (!c->socket.waitForConnected(c->timeout)) {
        const bool refused = c->socket.error() == QAbstractSocket::ConnectionRefusedError;
        t_lastError = refused ? 10061 : 10060;
        delete c;
        return nullptr;
    }
    c->socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const int code = call(c, PanelWire::OpConnect, {password}, nullptr);
    if (code != 0) {
        t_lastError = code;
        delete c;
        return nullptr;
    }
    t_lastError = 0;
    return c;
}

void Disconnect(Handle h)
{
    auto *c = static_cast<Connection *>(h);
    if (!c)
        return;
    if (!c->broken && c->socket.state() == QAbstractSocket::ConnectedState) {
        const int saved = c->timeout;
        c->timeout = qMin(saved, 1000);
        call(c, PanelWire::OpDisconnect, {}, nullptr);
    }
    c->socket.abort();
    delete c;
}

int PullLastError()
{
    return t_lastError;
}

int GetDeviceParam(Handle h, char *buffer, int bufferSize, const char *items)
{
    QList<QByteArray> answer;
    const int code = call(static_cast<Connection *>(h), PanelWire::OpGetParam, {text(items)}, &answer);
    if (code < 0)
        return code;
    return copyOut(answer.value(0), buffer, bufferSize);
}

int SetDeviceParam(Handle h, const char *items)
{
    return call(static_cast<Connection *>(h), PanelWire::OpSetParam, {text(items)}, nullptr);
}

int GetDeviceDataCount(Handle h, const char *table, const char *filter, const char *options)
{
    return call(static_cast<Connection *>(h), PanelWire::OpGetCount,
                {text(table), text(filter), text(options)}, nullptr);
}

int GetDeviceData(Handle h, char *buffer, int bufferSize, const char *table, const char *fields,
                  const char *filter, const char *options)
{
    QList<QByteArray> answer;
    const int code = call(static_cast<Connection *>(h), PanelWire::OpGetData,
                          {text(table), text(fields), text(filter), text(options)}, &answer);
    if (code < 0)
        return code;
    const int copied = copyOut(answer.value(0), buffer, bufferSize);
    return copied < 0 ? copied : code;
}

int SetDeviceData(Handle h, const char *table, const char *data, const char *options)
{
    return call(static_cast<Connection *>(h), PanelWire::OpSetData, {text(table), text(data), text(options)},
                nullptr);
}

int DeleteDeviceData(Handle h, const char *table, const char *data, const char *options)
{
    return call(static_cast<Connection *>(h), PanelWire::OpDeleteData,
                {text(table), text(data), text(options)}, nullptr);
}

int ControlDevice(Handle h, int operationId, int param1, int param2, int param3, int param4,
                  const char *options)
{
    const QList<QByteArray> fields = {QByteArray::number(operationId), QByteArray::number(param1),
                                      QByteArray::number(param2), QByteArray::number(param3),
                                      QByteArray::number(param4), text(options)};
    return call(static_cast<Connection *>(h), PanelWire::OpControl, fields, nullptr);
}

int GetRTLog(Handle h, char *buffer, int bufferSize)
{
    QList<QByteArray> answer;
    const int code = call(static_cast<Connection *>(h), PanelWire::OpRtLog,
                          {QByteArray::number(bufferSize)}, &answer);
    if (code < 0)
        return code;
    const int copied = copyOut(answer.value(0), buffer, bufferSize);
    return copied < 0 ? copied : code;
}

namespace {

struct Target
{
    QHostAddress host;
    quint16 port;
};

// "host[:port]" entries separated by commas or blanks; nothing usable gives an empty list.
QList<Target> searchTargets(const char *address)
{
    QList<Target> out;
    const QStringList entries = QString::fromLatin1(address ? address : "")
                                    .split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
    for (const QString &e : entries) {
        const int colon = e.lastIndexOf(QLatin1Char(':'));
        bool ok = true;
        const quint16 port = colon > 0 ? quint16(e.mid(colon + 1).toUInt(&ok)) : kSearchPort;
        const QHostAddress host(colon > 0 ? e.left(colon) : e);
        if (!ok || port == 0 || host.isNull() || host.protocol() != QAbstractSocket::IPv4Protocol)
            return {};
        out.append({host, port});
    }
    return out;
}

QHash<QByteArray, QByteArray> pairs(const QByteArray &text)
{
    QHash<QByteArray, QByteArray> out;
    for (const QByteArray &p : text.split(',')) {
        const int eq = p.indexOf('=');
        if (eq > 0)
            out.insert(p.left(eq).trimmed(), p.mid(eq + 1).trimmed());
    }
    return out;
}

// Sends `frame` to every target and hands each valid answer to `take` until the time is up or
// `take` says it has enough.
template <typename Take>
bool udpRound(const QList<Target> &targets, const PanelWire::Frame &frame, int waitMs, Take take)
{
    QUdpSocket socket;
    if (!socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0))
        return false;
    const QByteArray bytes = PanelWire::encode(frame);
    for (const Target &t : targets)
        socket.writeDatagram(bytes, t.host, t.port);
    QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired()) {
        if (!socket.hasPendingDatagrams() && !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            continue;
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram d = socket.receiveDatagram(PanelWire::MaxBody);
            QByteArray data = d.data();
            PanelWire::Frame reply;
            if (PanelWire::take(data, &reply) != PanelWire::ReadResult::Complete || !data.isEmpty())
                continue;
            if (reply.kind != 'A' || reply.op != frame.op || reply.seq != frame.seq)
                continue;
            if (take(d, reply))
                return true;
        }
    }
    return true;
}

quint32 udpSeq()
{
    static QAtomicInteger<quint32> seq(1);
    return seq.fetchAndAddRelaxed(1) ^ quint32(QDateTime::currentMSecsSinceEpoch() << 8);
}

} // namespace

int SearchDevice(const char *commType, const char *address, char *buffer)
{
    if (!buffer)
        return ErrDataParameter;
    buffer[0] = '\0';
    const QList<Target> targets = searchTargets(address);
    if (qstricmp(commType, "UDP") != 0 || targets.isEmpty())
        return ErrDataParameter;
    PanelWire::Frame req;
    req.op = PanelWire::OpSearch;
    req.seq = udpSeq();
    QByteArray out;
    QSet<QByteArray> macs;
    QSet<QString> answered;
    const bool ok = udpRound(targets, req, kSearchWaitMs, [&](const QNetworkDatagram &d, const PanelWire::Frame &reply) {
        const QByteArray line = reply.fields.value(0).trimmed();
        const QByteArray mac = pairs(line).value("MAC").toUpper();
        if (line.contains('\n') || line.contains('\r') || mac.isEmpty() || macs.contains(mac))
            return false;
        if (out.size() + line.size() + 2 >= kSearchBufferSize)
            return true;
        macs.insert(mac);
        out += line + "\r\n";
        answered.insert(QStringLiteral("%1:%2").arg(QHostAddress(d.senderAddress().toIPv4Address()).toString()).arg(d.senderPort()));
        // Every panel addressed by itself has answered.
        for (const Target &t : targets)
            if (!answered.contains(QStringLiteral("%1:%2").arg(t.host.toString()).arg(t.port)))
                return false;
        return true;
    });
    if (!ok)
        return ErrConnectFailed;
    std::memcpy(buffer, out.constData(), size_t(out.size()));
    buffer[out.size()] = '\0';
    return int(macs.size());
}

int ModifyIPAddress(const char *commType, const char *address, const char *params)
{
    const QList<Target> targets = searchTargets(address);
    const QByteArray text(params ? params : "");
    const QHash<QByteArray, QByteArray> values = pairs(text);
    const QByteArray mac = values.value("MAC").toUpper();
    const auto isAddress = [](const QByteArray &v) {
        const QHostAddress a(QString::fromLatin1(v));
        return !a.isNull() && a.protocol() == QAbstractSocket::IPv4Protocol;
    };
    // Only these four pairs, each once: nothing else reaches the panel's settings.
    const QList<QByteArray> pieces = text.split(',');
    for (const QByteArray &p : pieces)
        if (!QList<QByteArray>{"MAC", "IPAddress", "NetMask", "GATEIPAddress"}.contains(p.left(p.indexOf('=')))
            || !p.contains('='))
            return ErrDataParameter;
    if (values.size() != pieces.size())
        return ErrDataParameter;
    if (qstricmp(commType, "UDP") != 0 || targets.isEmpty() || mac.isEmpty() || !isAddress(values.value("IPAddress"))
        || (values.contains("NetMask") && !isAddress(values.value("NetMask")))
        || (values.contains("GATEIPAddress") && !isAddress(values.value("GATEIPAddress"))))
        return ErrDataParameter;
    PanelWire::Frame req;
    req.op = PanelWire::OpModifyIp;
    req.seq = udpSeq();
    req.fields = {text};
    int code = ErrNoResponse;
    if (!udpRound(targets, req, kSearchWaitMs, [&](const QNetworkDatagram &, const PanelWire::Frame &reply) {
            if (reply.fields.value(0).toUpper() != mac)
                return false;
            code = reply.code;
            return true;
        }))
        return ErrConnectFailed;
    return code;
}

int GetPullSDKVersion(char *buffer, int bufferSize)
{
    const QByteArray version("2.2.0.220 (panelsdk)");
    if (!buffer || bufferSize <= version.size())
        return ErrBufferTooSmall;
    std::memcpy(buffer, version.constData(), size_t(version.size()) + 1);
    return 0;
}

} // namespace PanelSdk
