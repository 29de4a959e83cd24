#pragma once

#include <QtGlobal>

// Client library of the access panels: the calls the panel plug-in and the panel tools make.
// Every call blocks the calling thread until the panel answered or the connection's timeout
// passed; a handle belongs to the thread that connected it. Results: 0 or more is success
// (GetDeviceData and GetDeviceDataCount give a row count), a negative value is an error code.
namespace PanelSdk {

using Handle = void *;

// params: "protocol=TCP,ipaddress=%1,port=%2,timeout=%3,passwd=%4". Null on failure, with the
// code in PullLastError().
Handle Connect(const char *params);
void Disconnect(Handle h);
// The code of the last failed Connect of the calling thread.
int PullLastError();

int GetDeviceParam(Handle h, char *buffer, int bufferSize, const char *items);
int SetDeviceParam(Handle h, const char *items);
int GetDeviceDataCount(Handle h, const char *table, const char *filter, const char *options);
int GetDeviceData(Handle h, char *buffer, int bufferSize, const char *table, const char *fields,
                  const char *filter, const char *options);
int SetDeviceData(Handle h, const char *table, const char *data, const char *options);
int DeleteDeviceData(Handle h, const char *table, const char *data, const char *options);
int ControlDevice(Handle h, int operationId, int param1, int param2, int param3, int param4,
                  const char *options);
int GetRTLog(Handle h, char *buffer, int bufferSize);
// Search and address change over UDP ("UDP" only). `address`: the broadcast address, or
// several "host[:port]" entries separated by commas (port kSearchPort when left out).
// SearchDevice writes one record line per panel ("MAC=..,IP=..,NetMask=..,GATEIPAddress=..,
// SN=..,Device=..,Ver=..", each ending with CR LF) into `buffer` (at most kSearchBufferSize
// bytes with the closing zero) and returns the number of panels. ModifyIPAddress sends
// "MAC=..,IPAddress=..[,NetMask=..][,GATEIPAddress=..]" and returns the code of the panel with
// that MAC, or ErrNoResponse when none answered.
int SearchDevice(const char *commType, const char *address, char *buffer);
int ModifyIPAddress(const char *commType, const char *address, const char *buffer);
// The library's version text.
int GetPullSDKVersion(char *buffer, int bufferSize);

constexpr quint16 kSearchPort = 4371;
constexpr int kSearchBufferSize = 65536;
constexpr int kSearchWaitMs = 1500;

// Error codes of the library itself.
enum : int {
    ErrNoResponse = -2,       // no answer within the timeout
    ErrBufferTooSmall = -3,
    ErrNotAuthorized = -8,    // call without a connection
    ErrBadData = -10,         // malformed frame: the connection is closed
    ErrDataParameter = -11,
    ErrNotAvailable = -13,
    ErrWrongPassword = -14,
    ErrConnectFailed = -307,
    ErrConnectionReset = -10054,
};

} // namespace PanelSdk
