#include "paneloapi.h"

#include "sdk/panelsdk.h"
#include "sdk/panelwire.h"

#include <QAtomicInteger>
#include <QHostAddress>

namespace {
QAtomicInteger<quint32> g_apiCount;
}

PaneloApi::PaneloApi()
{
    // -10 and -9 (malformed or corrupted data) also give up the connection: nothing read after a
    // bad frame can be trusted.
    reconnectCodes = {-2, 10060, 10061, -10053, -10054, -10, -9};
    instance = ++g_apiCount;
}

bool PaneloApi::connect(const QString &ip, quint16 port)
{
    if (debugLevel >= 1)
        qDebug("PaneloApi::connect(ip: %s, port: %u) #%u", qPrintable(ip), port, instance);
    if (handle)
        disconnect();
    const QString params = QStringLiteral("protocol=TCP,ipaddress=%1,port=%2,timeout=%3,passwd=%4")
                               .arg(ip).arg(port).arg(timeout).arg(password);
    handle = PanelSdk::Connect(params.toLocal8Bit().constData());
    if (!handle) {
        const int code = PanelSdk::PullLastError();
        if (code != 0)
            addError(code);
    }
    reconnect = false;
    return handle != nullptr;
}

void PaneloApi::disconnect()
{
    if (debugLevel >= 1)
        qDebug("PaneloApi::disconnect() #%u", instance);
    if (handle) {
        PanelSdk::Disconnect(handle);
        handle = nullptr;
    }
}

QString PaneloApi::getParam(const QString &items)
{
    if (debugLevel >= 2)
        qDebug("PaneloApi::getParam(%s) #%u", qPrintable(items), instance);
    QByteArray buffer(2048, '\0');
    const int r = PanelSdk::GetDeviceParam(handle, buffer.data(), buffer.size(), items.toLocal8Bit().constData());
    if (r != 0) {
        addError(r);
        return QString();
    }
    return QString::fromLatin1(buffer.constData()).trimmed();
}

bool PaneloApi::setParam(const QString &items)
{
    if (debugLevel >= 2)
        qDebug("PaneloApi::setParam(%s) #%u", qPrintable(items), instance);
    const int r = PanelSdk::SetDeviceParam(handle, items.toLocal8Bit().constData());
    if (r != 0) {
        addError(r);
        return false;
    }
    return true;
}

int PaneloApi::getDataCount(const QString &table, const QString &filter, const QString &options)
{
    if (debugLevel >= 1)
        qDebug("PaneloApi::getDataCount(table: %s, filter: %s, options: %s) #%u", qPrintable(table),
               qPrintable(filter), qPrintable(options), instance);
    const int r = PanelSdk::GetDeviceDataCount(handle, table.toLocal8Bit().constData(),
                                               filter.toLocal8Bit().constData(),
                                               options.toLocal8Bit().constData());
    if (r < 0)
        addError(r);
    return r;
}

QByteArray PaneloApi::getData(const QString &table, const QString &fields, const QString &filter,
                              const QString &options, bool *ok)
{
    if (debugLevel >= 1)
        qDebug("PaneloApi::getData(table: '%s', fields: '%s', filter: '%s', options: '%s') #%u",
               qPrintable(table), qPrintable(fields), qPrintable(filter), qPrintable(options), instance);
    QByteArray buffer(10485760, '\0');
    const int r = PanelSdk::GetDeviceData(handle, buffer.data(), buffer.size(), table.toLocal8Bit().constData(),
                                          fields.toLocal8Bit().constData(), filter.toLocal8Bit().constData(),
                                          options.toLocal8Bit().constData());
    if (ok)
        *ok = r >= 0;
    if (r < 0) {
        addError(r);
        return QByteArray();
    }
    QByteArray reply(buffer.constData());
    int start = 0;
    while (start < reply.size() && isspace(uchar(reply.at(start))))
        ++start;
    return reply.mid(start);
}

bool PaneloApi::setData(const QString &table, const QByteArray &data, const QString &options)
{
    if (debugLevel >= 1)
        qDebug("PaneloApi::setData(table: %s, data: %s) #%u", qPrintable(table),
               debugLevel >= 3 || table != QLatin1String("user") ? data.constData() : "<user row>", instance);
    const int r = PanelSdk::SetDeviceData(handle, table.toLocal8Bit().constData(), data.constData(),
                                          options.toLocal8Bit().constData());
    if (r != 0) {
        addError(r);
        return false;
    }
    return true;
}

bool PaneloApi::deleteData(const QString &table, const QString &data)
{
    if (debugLevel >= 1)
        qDebug("PaneloApi::deleteData(table: %s, data: %s) #%u", qPrintable(table),
               debugLevel >= 3 || !data.contains(QLatin1String("CardNo")) ? qPrintable(data) : "<card row>",
               instance);
    const int r = PanelSdk::DeleteDeviceData(handle, table.toLocal8Bit().constData(),
                                             data.toLocal8Bit().constData(), nullptr);
    if (r < 0) {
        addError(r);
        return false;
    }
    return true;
}

bool PaneloApi::deviceControl(int operationID, int param1, int param2, int param3)
{
    if (debugLevel >= 1)
        qDebug("PaneloApi::deviceControl(operationID: %i, param1: %i, param2: %i, param3: %i) #%u",
               operationID, param1, param2, param3, instance);
    const int r = PanelSdk::ControlDevice(handle, operationID, param1, param2, param3, 0, "");
    if (r < 0) {
        addError(r);
        return false;
    }
    return true;
}

bool PaneloApi::deviceControl(int doorID, int doorState)
{
    if (debugLevel >= 1)
        qDebug("PaneloApi::deviceControl(doorID: %i, doorState: %i) #%u", doorID, doorState, instance);
    return doorState ? deviceControl(1, doorID, 1, doorState) : deviceControl(4, doorID, 0, 0);
}

QString PaneloApi::getRealTimeLog()
{
    if (debugLevel >= 3)
        qDebug("PaneloApi::getRealTimeLog() #%u", instance);
    if (reconnect)
        return QString();
    char buffer[256];
    memset(buffer, 0, sizeof buffer);
    const int r = PanelSdk::GetRTLog(handle, buffer, int(sizeof buffer));
    if (r < 0) {
        addError(r);
        return QString();
    }
    return QString::fromLatin1(buffer, int(qstrnlen(buffer, sizeof buffer))).trimmed();
}

void PaneloApi::addError(int code)
{
    addError(code, errorText(code));
}

void PaneloApi::addError(int code, const QString &text)
{
    if (reconnectCodes.contains(code)) {
        if (!reconnect && (code == PanelSdk::ErrBadData || code == -9))
            qWarning("PaneloApi #%u - malformed data from the panel (%s): the connection is dropped and made again",
                     instance, qPrintable(text));
        reconnect = true;
    }
    errors << text;
    if (debugLevel >= 3)
        qDebug("PaneloApi::addError(%i, '%s') #%u need reconnect: %s", code, qPrintable(text), instance,
               reconnect ? "YES" : "NO");
}

QStringList PaneloApi::getErrors()
{
    QStringList out;
    out.swap(errors);
    return out;
}

QString PaneloApi::takeFirstError()
{
    return errors.isEmpty() ? QString() : errors.takeFirst();
}

QString PaneloApi::errorText(int code)
{
    static const QHash<int, const char *> texts = {
        {10035, "Resources temporarily unavailable."},
        {10038, "An operation was attempted on something that is not a socket."},
        {10054, "Connection reset by peer"},
        {10060, "Connection timed out"},
        {10061, "Connection refused"},
        {10065, "No route to host."},
        {-307, "Connection attempt failed"},
        {-306, "HOST error"},
        {-305, "SOCKET error"},
        {-304, "Invalid SOCKET"},
        {-303, "Fail to get the protocol type"},
        {-302, "Incorrect version number"},
        {-301, "Requested TCP/IP version error"},
        {-206, "Start of a serial interface agent program fails and the cause generally relies in inexistence or occupation of the serial interface."},
        {-203, "Communication initialization fails"},
        {-202, "Fail to invoke the interface"},
        {-201, "LoadLibrary failure"},
        {-108, "Invalid options"},
        {-107, "Fail to get the table structure"},
        {-106, "Data overflow: The delivered data is more than 4 MB in length"},
        {-105, "Data errors occur during data resolution."},
        {-104, "Real-time event data error"},
        {-103, "The sequence of fields is not consistent"},
        {-102, "The total number of fields is not consistent"},
        {-101, "In the table structure, the Condition field does not exit"},
        {-100, "The table structure does not exist"},
        {-99, "Unknown error"},
        {-17, "The file does not exist"},
        {-16, "Fail to read the file"},
        {-15, "Fail to write the file"},
        {-14, "The communication password is not correct"},
        {-13, "Command error: This command is not available"},
        {-12, "The command is not executed correctly"},
        {-11, "Data parameter error"},
        {-10, "Data error: PullSDK cannot resolve the data"},
        {-9, "Data error: The CRC result is failure"},
        {-8, "The connection is not authorized"},
        {-7, "The command is repeated"},
        {-6, "The length of the decompressed data is not consistent with the expected length"},
        {-5, "The length of the read data is not correct"},
        {-4, "The decompression fails"},
        {-3, "The buffer is not enough"},
        {-2, "The command has no response"},
        {-1, "The command is not sent successfully"},
    };
    const auto it = texts.constFind(code);
    return it == texts.constEnd() ? QStringLiteral("Unknown error (%1)").arg(code) : QString::fromLatin1(it.value());
}

QString PaneloApi::eventTypeText(uint type)
{
    static const QHash<uint, const char *> texts = {
        {0, "Normal Punch Open"}, {1, "Punch during Normal Open Time Zone"},
        {2, "First Card Normal Open (Punch Card)"}, {3, "Multi-Card Open (Punching Card)"},
        {4, "Emergency Password Open"}, {5, "Open during Normal Open Time Zone"},
        {6, "Linkage Event Triggered"}, {7, "Cancel Alarm"}, {8, "Remote Opening"}, {9, "Remote Closing"},
        {10, "Disable Intraday Normal Open Time Zone"}, {11, "Enable Intraday Normal Open Time Zone"},
        {12, "Open Auxiliary Output"}, {13, "Close Auxiliary Output"}, {14, "Press Fingerprint Open"},
        {15, "Multi-Card Open (Press Fingerprint)"}, {16, "Press Fingerprint during Normal Open Time Zone"},
        {17, "Card plus Fingerprint Open"}, {18, "First Card Normal Open (Press Fingerprint)"},
        {19, "First Card Normal Open (Card plus Fingerprint)"}, {20, "Too Short Punch Interval"},
        {21, "Door Inactive Time Zone (Punch Card)"}, {22, "Illegal Time Zone"}, {23, "Access Denied"},
        {24, "Anti-Passback"}, {25, "Interlock"}, {26, "Multi-Card Authentication (Punching Card)"},
        {27, "Unregistered Card"}, {28, "Opening Timeout"}, {29, "Card Expired"}, {30, "Password Error"},
        {31, "Too Short Fingerprint Pressing Interval"}, {32, "Multi-Card Authentication (Press Fingerprint)"},
        {33, "Fingerprint Expired"}, {34, "Unregistered Fingerprint"},
        {35, "Door Inactive Time Zone (Press Fingerprint)"}, {36, "Door Inactive Time Zone (Exit Button)"},
        {37, "Failed to Close during Normal Open Time Zone"}, {101, "Duress Password Open"},
        {102, "Opened Accidentally"}, {103, "Duress Fingerprint Open"}, {200, "Door Opened Correctly"},
        {201, "Door Closed Correctly"}, {202, "Exit button Open"}, {203, "Multi-Card Open (Card plus Fingerprint)"},
        {204, "Normal Open Time Zone Over"}, {205, "Remote Normal Opening"}, {206, "Device Start"},
        {220, "Auxiliary Input Disconnected"}, {221, "Auxiliary Input Shorted"},
        {255, "Actually that obtain door status and alarm status"},
    };
    const auto it = texts.constFind(type);
    return it == texts.constEnd() ? QStringLiteral("Unknown event type (%1)!").arg(type) : QString::fromLatin1(it.value());
}

QHash<QString, QVariant> PaneloApi::parseParams(const QByteArray &reply)
{
    QHash<QString, QVariant> out;
    for (const QByteArray &piece : reply.split(',')) {
        const QList<QByteArray> parts = piece.split('=');
        if (parts.size() != 2) {
            qWarning("PaneloApi::parseParams() - pair '%s' is NOT valid!", piece.constData());
            continue;
        }
        out.insert(QString::fromLatin1(parts.at(0).constData()), parts.at(1));
    }
    return out;
}

quint32 encodeDeviceTime(const QDateTime &dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    if (!d.isValid())
        return 0;
    return PanelWire::encodeTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

QDateTime decodeDeviceTime(quint32 value)
{
    int y, mo, d, h, mi, s;
    PanelWire::decodeTime(value, &y, &mo, &d, &h, &mi, &s);
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}
