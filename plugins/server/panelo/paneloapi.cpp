#include "paneloapi.h"

#include "localclock.h"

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
    // The panel's own parameter texts, as the panel's maker writes them.
    paramDescriptions = {
        {QStringLiteral("~SerialNumber"), QStringLiteral("SerialNumber of device (Read only)")},
        {QStringLiteral("LockCount"), QStringLiteral("Number of doors (locks) on the control board (Read only)")},
        {QStringLiteral("AuxInCount"), QStringLiteral("Customized input quantity (Read only)")},
        {QStringLiteral("AuxOutCount"), QStringLiteral("Customized output quantity (Read only)")},
        {QStringLiteral("ComPwd"), QStringLiteral("Communication Password. Default: null character string. Maximum: 15-bit characters (including digits and letters).")},
        {QStringLiteral("MAC"), QStringLiteral("Hardware Address (Read only)")},
        {QStringLiteral("IPAddress"), QStringLiteral("IP Address (Default: 192.168.1.201)")},
        {QStringLiteral("GATEIPAddress"), QStringLiteral("Gateway (Default value is IPAddres)")},
        {QStringLiteral("RS232BaudRate"), QStringLiteral("BaudRate (Default: 38400)")},
        {QStringLiteral("NetMask"), QStringLiteral("Subnet mask (Default: 255.255.255.0)")},
        {QStringLiteral("AntiPassback"), QString::fromUtf8("Anti-passback rule (Door 1 and Door 2 each other is anti-passback, when Door 2 will be opened before Door 1 has opened , and Door 1 can’t open two consecutive door)")},
        {QStringLiteral("InterLock"), QStringLiteral("Interlock (Door 1 and Door 2 each other is interlock. When the Door 1 in the opening , the Door 2 can only be turned off. Instead the Door 2 is opened, the Door 1 can not be opened.)")},
        {QStringLiteral("Door1ForcePassWord"), QStringLiteral("Duress Password for Door 1 (Max: 8 digits)")},
        {QStringLiteral("Door2ForcePassWord"), QStringLiteral("Duress Password for Door 2 (Max: 8 digits)")},
        {QStringLiteral("Door3ForcePassWord"), QStringLiteral("Duress Password for Door 3 (Max: 8 digits)")},
        {QStringLiteral("Door4ForcePassWord"), QStringLiteral("Duress Password for Door 4 (Max: 8 digits)")},
        {QStringLiteral("Door1SupperPassWord"), QStringLiteral("Emergency Password for Door 1 (Max: 8 digits)")},
        {QStringLiteral("Door2SupperPassWord"), QStringLiteral("Emergency Password for Door 2 (Max: 8 digits)")},
        {QStringLiteral("Door3SupperPassWord"), QStringLiteral("Emergency Password for Door 3 (Max: 8 digits)")},
        {QStringLiteral("Door4SupperPassWord"), QStringLiteral("Emergency Password for Door 4 (Max: 8 digits)")},
        {QStringLiteral("Door1CloseAndLock"), QStringLiteral("Lock at door 1 closing (1: Enabled, 0: Disabled)")},
        {QStringLiteral("Door2CloseAndLock"), QStringLiteral("Lock at door 2 closing (1: Enabled, 0: Disabled)")},
        {QStringLiteral("Door3CloseAndLock"), QStringLiteral("Lock at door 3 closing (1: Enabled, 0: Disabled)")},
        {QStringLiteral("Door4CloseAndLock"), QStringLiteral("Lock at door 4 closing (1: Enabled, 0: Disabled)")},
        {QStringLiteral("Door1SensorType"), QStringLiteral("Door 1 sensor type (0: Not available, 1: Normal open, 2: Normal closed)")},
        {QStringLiteral("Door2SensorType"), QStringLiteral("Door 2 sensor type (0: Not available, 1: Normal open, 2: Normal closed)")},
        {QStringLiteral("Door3SensorType"), QStringLiteral("Door 3 sensor type (0: Not available, 1: Normal open, 2: Normal closed)")},
        {QStringLiteral("Door4SensorType"), QStringLiteral("Door 4 sensor type (0: Not available, 1: Normal open, 2: Normal closed)")},
        {QStringLiteral("Door1Drivertime"), QStringLiteral("Lock driver time length for Door 1 (The value range is 0 to 255. 0: Normal closed, 255: Normal open, 1 to 254: Door-opening duration [seconds])")},
        {QStringLiteral("Door2Drivertime"), QStringLiteral("Lock driver time length for Door 2 (The value range is 0 to 255. 0: Normal closed, 255: Normal open, 1 to 254: Door-opening duration [seconds])")},
        {QStringLiteral("Door3Drivertime"), QStringLiteral("Lock driver time length for Door 3 (The value range is 0 to 255. 0: Normal closed, 255: Normal open, 1 to 254: Door-opening duration [seconds])")},
        {QStringLiteral("Door4Drivertime"), QStringLiteral("Lock driver time length for Door 4 (The value range is 0 to 255. 0: Normal closed, 255: Normal open, 1 to 254: Door-opening duration [seconds])")},
        {QStringLiteral("Door1Detectortime"), QStringLiteral("Timeout alarm duration of door 1 magnet (The value range is 0 to 255 [seconds])")},
        {QStringLiteral("Door2Detectortime"), QStringLiteral("Timeout alarm duration of door 2 magnet (The value range is 0 to 255 [seconds])")},
        {QStringLiteral("Door3Detectortime"), QStringLiteral("Timeout alarm duration of door 3 magnet (The value range is 0 to 255 [seconds])")},
        {QStringLiteral("Door4Detectortime"), QStringLiteral("Timeout alarm duration of door 4 magnet (The value range is 0 to 255 [seconds])")},
        {QStringLiteral("Door1VerifyType"), QStringLiteral("Verify mode for Door 1 (1:Fingerprint, 4: Card, 6:Card or fingerprint, 10:Card and fingerprint, 11: Card and password)")},
        {QStringLiteral("Door2VerifyType"), QStringLiteral("Verify mode for Door 2 (1:Fingerprint, 4: Card, 6:Card or fingerprint, 10:Card and fingerprint, 11: Card and password)")},
        {QStringLiteral("Door3VerifyType"), QStringLiteral("Verify mode for Door 3 (1:Fingerprint, 4: Card, 6:Card or fingerprint, 10:Card and fingerprint, 11: Card and password)")},
        {QStringLiteral("Door4VerifyType"), QStringLiteral("Verify mode for Door 4 (1:Fingerprint, 4: Card, 6:Card or fingerprint, 10:Card and fingerprint, 11: Card and password)")},
        {QStringLiteral("Door1MultiCardOpenDoor"), QStringLiteral("Multi-card opening for Door 1 (0: Disabled, 1: Enabled)")},
        {QStringLiteral("Door2MultiCardOpenDoor"), QStringLiteral("Multi-card opening for Door 2 (0: Disabled, 1: Enabled)")},
        {QStringLiteral("Door3MultiCardOpenDoor"), QStringLiteral("Multi-card opening for Door 3 (0: Disabled, 1: Enabled)")},
        {QStringLiteral("Door4MultiCardOpenDoor"), QStringLiteral("Multi-card opening for Door 4 (0: Disabled, 1: Enabled)")},
        {QStringLiteral("Door1FirstCardOpenDoor"), QStringLiteral("Opening the door 1 through the first card (0: Disabled, 1: First-card normal open)")},
        {QStringLiteral("Door2FirstCardOpenDoor"), QStringLiteral("Opening the door 2 through the first card (0: Disabled, 1: First-card normal open)")},
        {QStringLiteral("Door3FirstCardOpenDoor"), QStringLiteral("Opening the door 3 through the first card (0: Disabled, 1: First-card normal open)")},
        {QStringLiteral("Door4FirstCardOpenDoor"), QStringLiteral("Opening the door 4 through the first card (0: Disabled, 1: First-card normal open)")},
        {QStringLiteral("Door1ValidTZ"), QStringLiteral("Active time segment of the door 1 (time segment in which a valid punch. Default: 0 - the door is not activated)")},
        {QStringLiteral("Door2ValidTZ"), QStringLiteral("Active time segment of the door 2 (time segment in which a valid punch. Default: 0 - the door is not activated)")},
        {QStringLiteral("Door3ValidTZ"), QStringLiteral("Active time segment of the door 3 (time segment in which a valid punch. Default: 0 - the door is not activated)")},
        {QStringLiteral("Door4ValidTZ"), QStringLiteral("Active time segment of the door 4 (time segment in which a valid punch. Default: 0 - the door is not activated)")},
        {QStringLiteral("Door1KeepOpenTimeZone"), QStringLiteral("Normal-open time segment of the door 1 (Default: 0 - the parameter is not set)")},
        {QStringLiteral("Door2KeepOpenTimeZone"), QStringLiteral("Normal-open time segment of the door 2 (Default: 0 - the parameter is not set)")},
        {QStringLiteral("Door3KeepOpenTimeZone"), QStringLiteral("Normal-open time segment of the door 3 (Default: 0 - the parameter is not set)")},
        {QStringLiteral("Door4KeepOpenTimeZone"), QStringLiteral("Normal-open time segment of the door 4 (Default: 0 - the parameter is not set)")},
        {QStringLiteral("Door1Intertime"), QStringLiteral("Punch interval for Door 1 (0 means no interval [second])")},
        {QStringLiteral("Door2Intertime"), QStringLiteral("Punch interval for Door 2 (0 means no interval [second])")},
        {QStringLiteral("Door3Intertime"), QStringLiteral("Punch interval for Door 3 (0 means no interval [second])")},
        {QStringLiteral("Door4Intertime"), QStringLiteral("Punch interval for Door 4 (0 means no interval [second])")},
        {QStringLiteral("WatchDog"), QStringLiteral("MCU Watchdog (0: Disabled, 1: Enabled)")},
        {QStringLiteral("Door4ToDoor2"), QStringLiteral("4 doors turn 2 doors (0: Disabled, 1: Enabled)")},
        {QStringLiteral("Door1CancelKeepOpenDay"), QStringLiteral("The date of Cancel Normal Open for Door 1 (Read only)")},
        {QStringLiteral("Door2CancelKeepOpenDay"), QStringLiteral("The date of Cancel Normal Open for Door 2 (Read only)")},
        {QStringLiteral("Door3CancelKeepOpenDay"), QStringLiteral("The date of Cancel Normal Open for Door 3 (Read only)")},
        {QStringLiteral("Door4CancelKeepOpenDay"), QStringLiteral("The date of Cancel Normal Open for Door 4 (Read only)")},
        {QStringLiteral("BackupTime"), QStringLiteral("The time of backup SD card (The value range are 1 to 24)")},
        {QStringLiteral("Reboot"), QStringLiteral("Reboot the device (Reboot=1)")},
        {QStringLiteral("DateTime"), QStringLiteral("Synchronization time (Write only. DateTime= ((Year-2000)*12*31 + (Month -1)*31 +(Day-1))*(24*60*60) + Hour* 60*60 + Minute*60 + Second)")},
        {QStringLiteral("InBIOTowWay"), QStringLiteral("One-way / two-way Reader (0: One-way; 1: Two-way)")},
        {QStringLiteral("~ZKFPVersion"), QStringLiteral("Device fingerprint identification version (Read only. 9: 9.0 version, 10: 10.0 version)")},
        {QStringLiteral("~DSTF"), QStringLiteral("Display parameters of daylight saving time (0: Never Show - default, 1: show)")},
        {QStringLiteral("DaylightSavingTimeOn"), QStringLiteral("Enablement parameters of daylight saving time (0: Never start - default, 1: sart)")},
        {QStringLiteral("DLSTMode"), QStringLiteral("Enable mode of daylight saving time (0: mode 1, 1: mode 2)")},
        {QStringLiteral("DaylightSavingTime"), QString::fromUtf8("Mode of daylight saving time - Start time (The value have 4 bytes: “month-date-hour-minute”)")},
        {QStringLiteral("StandardTime"), QString::fromUtf8("Mode of daylight saving time - Over time (The value have 4 bytes: “month-date-hour-minute”)")},
        {QStringLiteral("WeekOfMonth1"), QString::fromUtf8("Mode 2 of daylight saving time： Month (The value range are 1 to 12)")},
        {QStringLiteral("WeekOfMonth2"), QString::fromUtf8("The begin week of daylight saving time Mode 2：XX week (The value range are 1 to 6)")},
        {QStringLiteral("WeekOfMonth3"), QString::fromUtf8("The begin day of daylight saving time Mode 2 ： XX (Sunday to Saturday. The value range are 1 to 7)")},
        {QStringLiteral("WeekOfMonth4"), QString::fromUtf8("The begin day of daylight saving time Mode 2 ： Hour (The value range are 0 to 23)")},
        {QStringLiteral("WeekOfMonth5"), QString::fromUtf8("The begin day of daylight saving time Mode 2 ： minute (The value range are 0 to 59)")},
        {QStringLiteral("WeekOfMonth6"), QString::fromUtf8("The begin day of daylight saving time Mode 2 ： Month (The value range are 1 to 12)")},
        {QStringLiteral("WeekOfMonth7"), QString::fromUtf8("The begin day of daylight saving time Mode 2 ： XX week (The value range are 1 to 6)")},
        {QStringLiteral("WeekOfMonth8"), QString::fromUtf8("The begin day of daylight saving time Mode 2 ： XX (Sunday to Saturday, The value range are 1 to 7)")},
        {QStringLiteral("WeekOfMonth9"), QString::fromUtf8("The begin day of daylight saving time Mode 2 ： Hour (The value range are 0 to 23)")},
        {QStringLiteral("WeekOfMonth10"), QString::fromUtf8("The begin day of daylight saving time Mode 2 ： Minute (The value range are 0 to 59)")},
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
    // Trimmed at both ends: a line end after the last value would go into it (the MAC, the key of
    // the panel's terminals).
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
    // Empty parts dropped: every answer ends in CR LF, and the empty entry after the last one
    // would be listed as one more panel.
    for (const QByteArray &part : reply.split('\n'))
        if (!part.isEmpty())
            lines << QString::fromLatin1(part).trimmed();
    return true;
}

bool PaneloApi::modifyIP(const QString &broadcast, const QString &mac, const QString &newIP)
{
    if (debugLevel >= 1)
        qDebug("PaneloApi::modifyIP(broadcast: '%s', mac: %s, new IP: %s) #%u", qPrintable(broadcast), qPrintable(mac),
               qPrintable(newIP), instance);
    const QString params = QStringLiteral("MAC=") + mac + QStringLiteral(",IPAddress=") + newIP;
    if (PanelSdk::ModifyIPAddress("UDP", broadcast.toLatin1().constData(), params.toLatin1().constData()) < 0) {
        qWarning("PaneloApi::modifyIP() FAILED!");
        return false;
    }
    qInfo("PaneloApi::modifyIP() - result: %s", qPrintable(params));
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

QDateTime panelClockTime(const QDate &date, const QTime &time, bool *skipped)
{
    if (skipped)
        *skipped = false;
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    const QDateTime local(date, time);
    if (local.isValid())
        return local;
    return QDateTime::fromSecsSinceEpoch(resolveLocalClock(date, time, std::numeric_limits<qint64>::max(),
                                                           std::numeric_limits<qint64>::min(), skipped));
}

QDateTime decodeDeviceTime(quint32 value, bool *skipped)
{
    int y, mo, d, h, mi, s;
    PanelWire::decodeTime(value, &y, &mo, &d, &h, &mi, &s);
    return panelClockTime(QDate(y, mo, d), QTime(h, mi, s), skipped);
}
