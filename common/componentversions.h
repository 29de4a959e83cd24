#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Lowest versions of the other components that this release of the desktop program works
// with, and the version texts of installed components.

// Fills the process-wide table (component key -> minimum version). Call once at start.
void initRequiredVersions();
const QMap<QString, QString> &requiredVersions();
// The minimum version of `key`, or an empty text.
QString requiredVersion(const QString &key);
// Replaces the minimum of an existing key; false (nothing added) for an unknown key.
bool setRequiredVersion(const QString &key, const QString &version);
// A version announced by the online version service under a type code: the type itself when
// it is a key, else a "PLG." code translated by componentCodeName(). False when neither is a key.
bool updateRequiredVersion(const QString &type, const QString &version);
// Every row as "key=version" on standard output.
void printComponentVersions();
// "--put-vers": adds the program's own version (normalised) under "Tarvo" and, when given, its
// build stamp under "BUILD", then prints.
void putComponentVersions(const QString &programVersion, const QString &buildStamp = QString());
// Table key of an online-service component code ("BK" -> "Backup"); other codes unchanged.
QString componentCodeName(const QString &code);

// The file's version as four dot-separated numbers, or an empty text (with a warning). Plug-ins
// carry it in their metadata ("version"), programs through TARVO_FILE_VERSION (fileversion.h).
QString fileVersionText(const QString &path);
// a * 2^24 + b * 2^16 + c * 2^8 + d of the first four parts (modulo 2^32).
quint32 versionToNumber(const QString &version);
// Pads the third and fourth parts to two characters for text comparison.
QString normalizeVersion(const QString &version);
// Compares part by part as numbers (missing parts count 0): <0, 0, >0.
int compareVersions(const QString &a, const QString &b);
// True when `version` is at least `minimum` (numeric comparison; an empty minimum is met).
bool versionAtLeast(const QString &version, const QString &minimum);

// Installed components beside the program: the service, the plug-ins and the payroll export
// plug-ins, one line each, marked when older than their minimum.
// `programDir` defaults to the folder of the running program.
QStringList installedVersionsList(bool html, const QString &programDir = QString());
QString installedVersionsText(bool html, int *count = nullptr, const QString &programDir = QString());
