#pragma once

#include <QtGlobal>

class QWidget;

// The Unix time of a wall-clock time typed for the day that starts at `dayStart`: a time in the
// skipped spring hour is moved an hour on (the user is told), a time in the repeated autumn hour
// is asked about (summer or winter time).
qint64 typedDayTime(QWidget *parent, qint64 dayStart, qint64 secsOfDay);

// Seconds the clock shows more at `time` than at the local midnight that begins its day: 3600
// after a forward change, -3600 after a backward one, else 0.
int dayClockShift(uint time);
