#pragma once

#include <QtGlobal>

// The reader library: one UDP conversation at a time, process-wide, with a reader that speaks
// the datagrams of cv96wire.h. Every call returns 0 on success, else a reader status code,
// 4 (no answer in time), 5 (a frame that is not ours or answers another command), 7 (a frame
// whose checksum fails), 71 (bad argument) or a negative code (no UDP state).
namespace CVIOAccess {

int CV_SetCommunicationType(int type);
int CV_UDPRun(int port);
int CV_SetRemoteIPPort(int mode, const char *ip, int port, int reserved);
int CV_UDPStop();
int CV_UDPStops_All();
int GetAddress(quint8 *address);
int GetSerialNumber(int address, char *serial8);
int GetVersionInfo(int address, char *version32);
int GetVersionAPI(char *version255);
int GetUserNumber(int address, quint16 *count);
int ReadUserInfo(int address, quint16 index, quint8 *card4, quint8 *password2, quint16 *a, quint16 *b, int reserved);
int RegistryUserInfo(int address, const quint8 *card4, quint8 pass0, quint8 pass1, int a, int b, int mode);
int RemoveUserInfo(int address, const quint8 *card4);
int ReadRecordIndexFor_V4XX(int address, quint32 *index);
int ReadRecordFor_V4XX_1(int address, quint32 index, quint8 *flag, quint8 *record, int reserved);
int SetTime(int address, const quint8 *clock7);

// Time in ms a call waits for the reader's answer.
constexpr int kAnswerTimeoutMs = 400;

} // namespace CVIOAccess
