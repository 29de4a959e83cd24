#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QtGlobal>

// Durations and Unix times as the attendance screens show them. Days are Unix times of local
// midnight; all conversions use the machine's local time zone.

// Form 1: hours only (no sign); 2: [-]HH:MM; other: [-]HH:MM:SS. Hours have at least two
// digits and no upper limit; with `wrap`, more than 86400 s wraps the hours at 24.
QString secsToTimeString(qint64 secs, int form, bool wrap);
// HH:MM, or HH:MM:SS while seconds are shown.
QString secsToString(qint64 secs);
QString secsToStringWrapped(qint64 secs);
// "[-]H:M[:S]" back to seconds; 0 for fewer than two parts.
int timeStringToSecs(const QString &text);
int showSeconds();
quint8 secondsEnabled();

quint32 tsDayStart(quint32 ts);
qint64 currentDayStart();
qint64 tsNextDayStart(qint64 ts);
qint64 tsPrevDayStart(qint64 ts);
quint32 tsMonthStart(quint32 ts);
quint32 tsMonthLastDay(quint32 ts);
// Seconds of the local clock time (differs from the distance to midnight on DST days).
quint32 tsTimeOfDay(quint32 ts);
// year * 100 + month
int tsToMonthNumber(qint64 ts);
int dateToMonthNumber(const QDate &date);
QString tsToMonthString(qint64 ts);
QString tsToDateString(quint32 ts);
QString tsToDateTimeString(quint32 ts);
// The first day with a calculated attendance record (default connection), or the first day of
// the current month when there is none.
quint32 firstAttendanceDay();

// Rounding steps offered as list indexes: 1 minute, 5, 15, 30 minutes, 1 hour.
int roundingIndexToSecs(int index);
int roundingSecsToIndex(int secs);
QString roundingModeName(int secs);
// The short list: 1, 5 and 15 minutes.
quint16 shortRoundingIndexToSecs(uint index);
int shortRoundingSecsToIndex(quint16 secs);

// Name of an ISO day of week (1 = Monday; any other value is Sunday) in the program's language:
// the Slovak names, or the English or German ones when the default locale is set to that language.
QString dayOfWeekName(quint8 dow, bool shortForm);
// The program's date and date-time formats for lists and date fields: "dd/MM/yyyy" when the
// default locale is English, else "dd.MM.yyyy".
QString dateFormat();
QString dateTimeFormat(bool seconds);
// When a workbook was printed, in the form the report engine prints it on a PDF ("<Date>
// <Time>"): the default locale's short date and the time with seconds.
QString printedStamp(const QDateTime &at);
// Number of clear bits 0..6 of a free-day mask (bit 0 Monday); 96 gives 5.
int countClearedWeekdayBits(quint8 mask);

// The Unix time at which the local clock shows `secsOfDay` (hours * 3600 + minutes * 60 +
// seconds, more than a day reaching into the next days) on the day that starts at `dayStart`.
// Every time typed for a day goes through here, so 23- and 25-hour days keep the wall clock.
// A time in the hour skipped in spring gives the moment one hour later on the clock and sets
// `skipped`; a time in the hour repeated in autumn gives its first (summer-time) occurrence, or
// the second one with `secondOccurrence`.
qint64 tsFromWallClock(qint64 dayStart, qint64 secsOfDay, bool secondOccurrence = false, bool *skipped = nullptr);
// True when the local clock shows the time of `ts` again one hour later (the repeated autumn hour).
bool isDoubledHour(qint64 ts);
