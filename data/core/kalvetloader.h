#pragma once

#include <QString>

class IKalvetPlugin;
class Kalvet;

// Finds the calculation plug-in in the program's own plug-in folder ("<plugins>/Kalvet").
namespace KalvetLoader {

// Debug level handed to the plug-in when it is loaded, and the engine version it reported.
extern quint8 debugLevel;
extern QString engineVersion;

// The plug-in's interface, or null (logged). Loaded once per process.
IKalvetPlugin *loadPlugin();
// The plug-in's shared engine, or a new engine owned by the caller; null without the plug-in.
Kalvet *loadKalvet(bool newInstance);

} // namespace KalvetLoader
