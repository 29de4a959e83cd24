#pragma once

#include <QString>
#include <QVector>

// Vessla's rules for hours and sick leave.
namespace VesslaRules {

// "7:30" for 27000 s: hours and two-digit minutes, both cut toward zero.
QString durationToStr(qint64 seconds);
// Codes whose interruptions go to the sick-leave file.
bool isSickLeaveCode(const QString &code);

// One sick-leave record of a person (day and month of its start, its length and code).
struct SickDay
{
    int dom = 0;
    int month = 0;
    qint64 duration = 0;
    QString kod;
};
struct SickSpan
{
    QString from;
    QString to;
    QString kod;
};
// Runs of consecutive sick days of the month `month` of `year`, in the records' order; a border
// is empty where the sickness goes on past the month (a record with a length on the day before
// the month or on the day after it).
QVector<SickSpan> sickSpans(const QVector<SickDay> &days, int year, int month);
// The same from the records of the month alone, in their order, with the sickness on the day
// before the month (`prevSick`) and on the day after it (`nextSick`) known.
QVector<SickSpan> monthSpans(const QVector<SickDay> &monthDays, bool prevSick, bool nextSick, int year, int month);

} // namespace VesslaRules
