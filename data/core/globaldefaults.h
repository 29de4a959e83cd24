#pragma once

#include "builtinaddresses.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

// Employment types: `people`.`type` is an index into this list (index 0 is "none").
QStringList employmentTypeNames();
// The index of an exact name, or -1.
int employmentTypeIndex(const QString &text);

// The calculation's pseudo-interruptions (no `inters` row): unrecognised time, rounding,
// penalty and time adjustment, in this order.
inline constexpr std::array<quint16, 4> pseudoInterruptionIds{1000, 1001, 1002, 1003};

// Shown with days locked by a later closed month.
QString lockedByClosureText();

// Process-wide values of the desktop program: initial values until start-up replaces them.
// Written by the main thread only.
struct TarvoGlobals
{
    // The data-directory lookup's last results (the data directory itself is
    // Tarvo::dataDirectory()).
    static inline QString lastDataDirectory = QStringLiteral("data");
    static inline QString lastLogDirectory = QStringLiteral("logs");
    static inline QString logFile = QStringLiteral("logs/tarvo-debug.log");
    static inline QString programVersionText = QStringLiteral("?");
    static inline QString programVersionNormalized = QStringLiteral("?");
    static inline QString dbVersionText = QStringLiteral("?");
    // Program version that the database asks for.
    static inline QString requiredProgramVersion = QStringLiteral("1.0.04");
    static inline QString languageCode;
    static inline QString techContact;       // setting techContact
    static inline QString accountToken;      // setting server.token
    static inline QString emailSender = BuiltinAddresses::mailSender(); // setting globalEmail
    static inline QString kalvetVersion;     // of the loaded calculation plug-in

    // Constants.
    static inline const QString defaultStyleSheet = QStringLiteral("tarvo_win"); // :/skin/<name>.qss
    static inline const QString pamPluginFolder = QStringLiteral("plugins/pam");
    static inline const QString dbServiceName = QStringLiteral("TARVODB");
    static inline const QString serviceName = QStringLiteral("Virto");
    static inline const QString updateBaseUrl = QStringLiteral("https://www.zelvano.sk/download");
    static inline const QString remoteSupportProgram = QStringLiteral("TeamViewerQS");
    static constexpr int closureItemRole = 100; // Qt::ItemDataRole of the month-closure model
};
