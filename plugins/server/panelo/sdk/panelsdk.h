#pragma once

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
// Device search and address change over UDP broadcast are not offered by this library: both
// answer -13 (command not available).
int SearchDevice(const char *commType, const char *address, char *buffer);
int ModifyIPAddress(const char *commType, const char *address, const char *buffer);

// Error codes of the library itself.
enum : int {
    ErrNoResponse = -2,       // no answer within the timeout
    ErrBufferTooSmall = -3,
    ErrNotAuthorized = -8,    // call without a connection
    ErrBadData = -10,         // malformed frame: the connection is closed
    ErrNotAvailable = -13,
    ErrWrongPassword = -14,
    ErrConnectFailed = -307,
    ErrConnectionReset = -10054,
};

} // namespace PanelSdk
