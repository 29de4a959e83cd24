#include "panelsdk.h"

#include "panelwire.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>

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

int SearchDevice(const char *, const char *, char *buffer)
{
    if (buffer)
        buffer[0] = '\0';
    return ErrNotAvailable;
}

int ModifyIPAddress(const char *, const char *, const char *)
{
    return ErrNotAvailable;
}

} // namespace PanelSdk
