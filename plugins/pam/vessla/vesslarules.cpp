/*
 * Formats durations, picks out sick-leave codes and joins sick days into runs. sickSpans() reduces
 * the records to those of one month plus two flags for the days around it. monthSpans() then
 * builds the runs from these alone.
 */
#include "vesslarules.h"

#include <QDate>

namespace VesslaRules {

QString durationToStr(qint64 seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'));
}

bool isSickLeaveCode(const QString &code)
{
    static const QStringList codes{QStringLiteral("01"), QStringLiteral("01a"), QStringLiteral("02"), QStringLiteral("03"),
                                   QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("06a")};
    return codes.contains(code);
}

QVector<SickSpan> sickSpans(const QVector<SickDay> &days, int year, int month)
{
    // SickDay holds no year, so `days` may cover only this month and its surroundings, not the
    // same month of two years.
    const QDate first(year, month, 1);
    const QDate previous = first.addDays(-1), next = first.addMonths(1);
    // Whether the sickness is recorded on the day before the month and on the day after it (the
    // last record of that day decides).
    const auto sickOn = [&days](const QDate &d) {
        bool sick = false;
        for (const SickDay &s : days)
            if (s.month == d.month() && s.dom == d.day())
                sick = s.duration > 0;
        return sick;
    };
    QVector<SickDay> monthDays;
    for (const SickDay &s : days)
        if (s.month == month)
            monthDays << s;
    return monthSpans(monthDays, sickOn(previous), sickOn(next), year, month);
}

QVector<SickSpan> monthSpans(const QVector<SickDay> &monthDays, bool prevSick, bool nextSick, int year, int month)
{
    const int lastDay = QDate(year, month, 1).daysInMonth();
    QVector<SickSpan> spans;
    bool open = false;
    int lastDom = 0;
    for (const SickDay &s : monthDays) {
        const QString date = QDate(year, month, s.dom).toString(QStringLiteral("dd.MM.yyyy"));
        const QString to = s.dom == lastDay && nextSick ? QString() : date;
        // With records on days 1, 2, 3 and 5 and prevSick set, days 2 and 3 move the end of the
        // first run, which goes from an empty border to the 3rd, and day 5 opens a second one.
        // Days are joined only if they come in ascending order.
        if (open && s.dom == lastDom + 1) {
            spans.last().to = to;
        } else {
            spans.append({s.dom == 1 && prevSick ? QString() : date, to, s.kod});
            open = true;
        }
        lastDom = s.dom;
    }
    return spans;
}

} // namespace VesslaRules
