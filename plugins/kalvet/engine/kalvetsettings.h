#pragma once

#include <QString>
#include <QtGlobal>

// Run settings of one engine; the host writes them before each calculateAll.
struct KalvetSettings {
    bool useInterColumnCount = false;
    quint8 attenPlusMonths = 1;
    quint32 realOperation = 0;
    QString people;
    quint32 todayMidnight = 0;
    quint8 freeRefDays = 96;
    bool readinessPostProcess = false;
    bool useFlexi4Shifts = false;
    bool manualEntrance = false;
    bool hidePseudoInters = false;
    bool groupsPlanEnabled = false;
    bool viewBreakInterval = false;
    bool autoCreateBreak = false;
    // The day's limit of worked time in seconds (0: none); caps the work a business trip after
    // the shift adds (booked as time not accepted instead, such a trip was lost from the day).
    quint32 workLimit = 43200;
    quint16 pnInter = 15; // read live, not part of the run snapshot
};
