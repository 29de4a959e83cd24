#pragma once

#include <QString>
#include <QtGlobal>

// Process-wide values of a program. They are written by the main thread during start-up (and
// by the settings form) and read everywhere else.
namespace Tarvo {

// 0 means no debug output.
quint16 debugLevel();
void setDebugLevel(quint16 level);

// Folder holding the program's settings files and logs; "data" until the entry decides.
QString dataDirectory();
void setDataDirectory(const QString &dir);

// Durations and clock times are shown with seconds ("global/secondPrecision").
bool secondPrecision();
void setSecondPrecision(bool on);

// The desktop program runs as a thin client: the service calculates for it.
bool thinClient();
void setThinClient(bool on);

} // namespace Tarvo
