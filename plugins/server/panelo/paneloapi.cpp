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
    paramDescriptions = {
        {QStringLiteral("~SerialNumber"), QStringLiteral("SerialNumber of device (Read only)")},
        {QStringLiteral("LockCount"), QStringLiteral("Number of doors (locks) on the control board (Read only)")},
        {QStringLiteral("AuxInCount"), QStringLiteral("Number of auxiliary inputs (Read only)")},
        {QStringLiteral("AuxOutCount"), QStringLiteral("Number of auxiliary outputs (Read only)")},
        {QStringLiteral("ComPwd"), QStringLiteral("Communication password of the device (at most 15 characters)")},
        {QStringLiteral("MAC"), QStringLiteral("MAC address of the device (Read only)")},
        {QStringLiteral("IPAddress"), QStringLiteral("IP address of the device (factory default: 192.168.1.201)")},
        {QStringLiteral("GATEIPAddress"), QStringLiteral("Gateway address of the device")},
        {QStringLiteral("RS232BaudRate"), QStringLiteral("Baud rate of the RS232/RS485 interface")},
        {QStringLiteral("NetMask"), QStringLiteral("Subnet mask of the device")},
        {QStringLiteral("AntiPassback"), QStringLiteral("Anti-passback rule (0: none, 1: between doors 1 and 2, 2: between doors 3 and 4, 3: doors 1/2 and 3/4, 4: door 1 against doors 2/3, 5: doors 1/2 against doors 3/4)")},
        {QStringLiteral("InterLock"), QStringLiteral("Interlock rule (0: none, 1: doors 1 and 2, 2: doors 3 and 4, 3: doors 1, 2 and 3, 4: doors 1/2 and 3/4, 5: doors 1, 2, 3 and 4)")},
        {QStringLiteral("Door1ForcePassWord"), QStringLiteral("Duress password of Door 1 (at most 8 digits)")},
        {QStringLiteral("Door2ForcePassWord"), QStringLiteral("Duress password of Door 2 (at most 8 digits)")},
        {QStringLiteral("Door3ForcePassWord"), QStringLiteral("Duress password of Door 3 (at most 8 digits)")},
        {QStringLiteral("Door4ForcePassWord"), QStringLiteral("Duress password of Door 4 (at most 8 digits)")},
        {QStringLiteral("Door1SupperPassWord"), QStringLiteral("Emergency (super) password of Door 1 (at most 8 digits)")},
        {QStringLiteral("Door2SupperPassWord"), QStringLiteral("Emergency (super) password of Door 2 (at most 8 digits)")},
        {QStringLiteral("Door3SupperPassWord"), QStringLiteral("Emergency (super) password of Door 3 (at most 8 digits)")},
        {QStringLiteral("Door4SupperPassWord"), QStringLiteral("Emergency (super) password of Door 4 (at most 8 digits)")},
        {QStringLiteral("Door1CloseAndLock"), QStringLiteral("Lock Door 1 when it closes (0: no, 1: yes)")},
        {QStringLiteral("Door2CloseAndLock"), QStringLiteral("Lock Door 2 when it closes (0: no, 1: yes)")},
        {QStringLiteral("Door3CloseAndLock"), QStringLiteral("Lock Door 3 when it closes (0: no, 1: yes)")},
        {QStringLiteral("Door4CloseAndLock"), QStringLiteral("Lock Door 4 when it closes (0: no, 1: yes)")},
        {QStringLiteral("Door1SensorType"), QStringLiteral("Door sensor of Door 1 (0: none, 1: normally open, 2: normally closed)")},
        {QStringLiteral("Door2SensorType"), QStringLiteral("Door sensor of Door 2 (0: none, 1: normally open, 2: normally closed)")},
        {QStringLiteral("Door3SensorType"), QStringLiteral("Door sensor of Door 3 (0: none, 1: normally open, 2: normally closed)")},
        {QStringLiteral("Door4SensorType"), QStringLiteral("Door sensor of Door 4 (0: none, 1: normally open, 2: normally closed)")},
        {QStringLiteral("Door1Drivertime"), QStringLiteral("Lock drive time of Door 1 in seconds (0: always closed, 255: always open)")},
        {QStringLiteral("Door2Drivertime"), QStringLiteral("Lock drive time of Door 2 in seconds (0: always closed, 255: always open)")},
        {QStringLiteral("Door3Drivertime"), QStringLiteral("Lock drive time of Door 3 in seconds (0: always closed, 255: always open)")},
        {QStringLiteral("Door4Drivertime"), QStringLiteral("Lock drive time of Door 4 in seconds (0: always closed, 255: always open)")},
        {QStringLiteral("Door1Detectortime"), QStringLiteral("Door-open alarm delay of Door 1 in seconds")},
        {QStringLiteral("Door2Detectortime"), QStringLiteral("Door-open alarm delay of Door 2 in seconds")},
        {QStringLiteral("Door3Detectortime"), QStringLiteral("Door-open alarm delay of Door 3 in seconds")},
        {QStringLiteral("Door4Detectortime"), QStringLiteral("Door-open alarm delay of Door 4 in seconds")},
        {QStringLiteral("Door1VerifyType"), QStringLiteral("Verify mode for Door 1 (1:Fingerprint, 4: Card, 6:Card or fingerprint, 10:Card and fingerprint, 11: Card and password)")},
        {QStringLiteral("Door2VerifyType"), QStringLiteral("Verify mode for Door 2 (1:Fingerprint, 4: Card, 6:Card or fingerprint, 10:Card and fingerprint, 11: Card and password)")},
        {QStringLiteral("Door3VerifyType"), QStringLiteral("Verify mode for Door 3 (1:Fingerprint, 4: Card, 6:Card or fingerprint, 10:Card and fingerprint, 11: Card and password)")},
        {QStringLiteral("Door4VerifyType"), QStringLiteral("Verify mode for Door 4 (1:Fingerprint, 4: Card, 6:Card or fingerprint, 10:Card and fingerprint, 11: Card and password)")},
        {QStringLiteral("Door1MultiCardOpenDoor"), QStringLiteral("Multi-card opening of Door 1 (0: off, 1: on)")},
        {QStringLiteral("Door2MultiCardOpenDoor"), QStringLiteral("Multi-card opening of Door 2 (0: off, 1: on)")},
        {QStringLiteral("Door3MultiCardOpenDoor"), QStringLiteral("Multi-card opening of Door 3 (0: off, 1: on)")},
        {QStringLiteral("Door4MultiCardOpenDoor"), QStringLiteral("Multi-card opening of Door 4 (0: off, 1: on)")},
        {QStringLiteral("Door1FirstCardOpenDoor"), QStringLiteral("First-card normal open of Door 1 (0: off, 1: on)")},
        {QStringLiteral("Door2FirstCardOpenDoor"), QStringLiteral("First-card normal open of Door 2 (0: off, 1: on)")},
        {QStringLiteral("Door3FirstCardOpenDoor"), QStringLiteral("First-card normal open of Door 3 (0: off, 1: on)")},
        {QStringLiteral("Door4FirstCardOpenDoor"), QStringLiteral("First-card normal open of Door 4 (0: off, 1: on)")},
        {QStringLiteral("Door1ValidTZ"), QStringLiteral("Time zone in which Door 1 is active")},
        {QStringLiteral("Door2ValidTZ"), QStringLiteral("Time zone in which Door 2 is active")},
        {QStringLiteral("Door3ValidTZ"), QStringLiteral("Time zone in which Door 3 is active")},
        {QStringLiteral("Door4ValidTZ"), QStringLiteral("Time zone in which Door 4 is active")},
        {QStringLiteral("Door1KeepOpenTimeZone"), QStringLiteral("Time zone in which Door 1 stays normally open")},
        {QStringLiteral("Door2KeepOpenTimeZone"), QStringLiteral("Time zone in which Door 2 stays normally open")},
        {QStringLiteral("Door3KeepOpenTimeZone"), QStringLiteral("Time zone in which Door 3 stays normally open")},
        {QStringLiteral("Door4KeepOpenTimeZone"), QStringLiteral("Time zone in which Door 4 stays normally open")},
        {QStringLiteral("Door1Intertime"), QStringLiteral("Shortest interval between two punches at Door 1 in seconds")},
        {QStringLiteral("Door2Intertime"), QStringLiteral("Shortest interval between two punches at Door 2 in seconds")},
        {QStringLiteral("Door3Intertime"), QStringLiteral("Shortest interval between two punches at Door 3 in seconds")},
        {QStringLiteral("Door4Intertime"), QStringLiteral("Shortest interval between two punches at Door 4 in seconds")},
        {QStringLiteral("WatchDog"), QStringLiteral("Watchdog of the control board (0: off, 1: on)")},
        {QStringLiteral("Door4ToDoor2"), QStringLiteral("Run a four-door board as a two-door board (0: no, 1: yes)")},
        {QStringLiteral("Door1CancelKeepOpenDay"), QStringLiteral("Date on which the normal open of Door 1 is cancelled")},
        {QStringLiteral("Door2CancelKeepOpenDay"), QStringLiteral("Date on which the normal open of Door 2 is cancelled")},
        {QStringLiteral("Door3CancelKeepOpenDay"), QStringLiteral("Date on which the normal open of Door 3 is cancelled")},
        {QStringLiteral("Door4CancelKeepOpenDay"), QStringLiteral("Date on which the normal open of Door 4 is cancelled")},
        {QStringLiteral("BackupTime"), QStringLiteral("Hour of the daily backup to the SD card (1-24)")},
        {QStringLiteral("Reboot"), QStringLiteral("Restart the device (write 1) (Write only)")},
        {QStringLiteral("DateTime"), QStringLiteral("Date and time of the device (packed seconds since 2000)")},
        {QStringLiteral("InBIOTowWay"), QStringLiteral("Two-way (in and out) readers on the doors (0: one-way, 1: two-way)")},
        {QStringLiteral("~ZKFPVersion"), QStringLiteral("Version of the fingerprint algorithm (Read only)")},
        {QStringLiteral("~DSTF"), QStringLiteral("Daylight saving time supported (Read only)")},
        {QStringLiteral("DaylightSavingTimeOn"), QStringLiteral("Daylight saving time switched on (0: off, 1: on)")},
        {QStringLiteral("DLSTMode"), QStringLiteral("Daylight saving time mode (0: by date, 1: by week of the month)")},
        {QStringLiteral("DaylightSavingTime"), QStringLiteral("Start of the daylight saving time")},
        {QStringLiteral("StandardTime"), QStringLiteral("End of the daylight saving time")},
        {QStringLiteral("WeekOfMonth1"), QStringLiteral("Week-of-month rule 1 of the daylight saving time")},
        {QStringLiteral("WeekOfMonth2"), QStringLiteral("Week-of-month rule 2 of the daylight saving time")},
        {QStringLiteral("WeekOfMonth3"), QStringLiteral("Week-of-month rule 3 of the daylight saving time")},
        {QStringLiteral("WeekOfMonth4"), QStringLiteral("Week-of-month rule 4 of the daylight saving time")},
        {QStringLiteral("WeekOfMonth5"), QStringLiteral("Week-of-month rule 5 of the daylight saving time")},
        {QStringLiteral("WeekOfMonth6"), QStringLiteral("Week-of-month rule 6 of the daylight saving time")},
        {QStringLiteral("WeekOfMonth7"), QStringLiteral("Week-of-month rule 7 of the daylight saving time")},
        {QStringLiteral("WeekOfMonth8"), QStringLiteral("Week-of-month rule 8 of the daylight saving time")},
        {QStringLiteral("WeekOfMonth9"), QStringLiteral("Week-of-month rule 9 of the daylight saving time")},
        {QStringLiteral("WeekOfMonth10"), QStringLiteral("Week-of-month rule 10 of the daylight saving time")},
    };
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

QString PaneloApi::getSdkVersion()
{
    QByteArray buffer(256, '\0');
    const int r = PanelSdk::GetPullSDKVersion(buffer.data(), buffer.size());
    if (r < 0) {
        addError(r);
        return QString();
    }
    return QString::fromLatin1(buffer.constData()).trimmed();
}

bool PaneloApi::searchDevices(const QString &broadcast, QStringList &lines)
{
    if (debugLevel >= 1)
        qDebug("PaneloApi::searchDevices(broadcast: '%s') #%u", qPrintable(broadcast), instance);
    lines.clear();
    QByteArray buffer(PanelSdk::kSearchBufferSize, '\0');
    const int r = PanelSdk::SearchDevice("UDP", broadcast.toLatin1().constData(), buffer.data());
    if (r < 0) {
        addError(r);
        return false;
    }
    const QByteArray reply(buffer.constData());
    qInfo("PaneloApi - Searched DATA: %s", reply.constData());
    for (const QByteArray &part : reply.split('\n'))
        if (!part.isEmpty())
            lines << QString::fromLatin1(part).trimmed();
    return true;
}

bool PaneloApi::modifyIP(const QString &broadcast, const QString &mac, const QString &newIP, const QString &newMask,
                         const QString &newGateway)
{
    if (debugLevel >= 1)
        qDebug("PaneloApi::modifyIP(broadcast: '%s', mac: %s, new IP: %s, new mask: %s, new gateway: %s) #%u",
               qPrintable(broadcast), qPrintable(mac), qPrintable(newIP), qPrintable(newMask), qPrintable(newGateway),
               instance);
    QString params = QStringLiteral("MAC=") + mac + QStringLiteral(",IPAddress=") + newIP;
    if (!newMask.isEmpty())
        params += QStringLiteral(",NetMask=") + newMask;
    if (!newGateway.isEmpty())
        params += QStringLiteral(",GATEIPAddress=") + newGateway;
    const int r = PanelSdk::ModifyIPAddress("UDP", broadcast.toLatin1().constData(), params.toLatin1().constData());
    if (r < 0) {
        qWarning("PaneloApi::modifyIP() FAILED! Error No: %i", r);
        addError(r);
        return false;
    }
    qInfo("PaneloApi::modifyIP() - result: %s", qPrintable(params));
    return true;
}

QMap<QString, QString> PaneloApi::getParamsDescriptions() const
{
    QMap<QString, QString> out;
    for (auto it = paramDescriptions.cbegin(); it != paramDescriptions.cend(); ++it)
        out.insert(it.key(), it.value());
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
