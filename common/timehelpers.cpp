/*
 * Converts between Unix times, local calendar days, durations and the texts shown for them. The
 * day functions turn seconds into a local date, step that date by the calendar and come back
 * through one midnight helper, while the duration texts all come from one formatter whose wrappers
 * pick the form. Seconds precision and the default locale are read anew at each call, so a changed
 * setting shows in the next text. Only the search for the first attendance day needs a database.
 */
#include "timehelpers.h"

#include "localclock.h"
#include "processglobals.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Going through the date instead of subtracting seconds keeps day starts right on days of 23 or 25
// hours.
QDateTime localMidnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

} // namespace

QString secsToTimeString(qint64 secs, int form, bool wrap)
{
    // Built in a buffer: long lists ask for hundreds of thousands of these.
    const quint64 magnitude = secs < 0 ? quint64(0) - quint64(secs) : quint64(secs);
    // The unsigned subtraction above also holds the magnitude of the smallest qint64, which plain
    // negation could not represent.
    quint64 hours = magnitude / 3600;
    // Exactly 86400 stays 24:00, while 90000 becomes 01:00. The test uses the signed value, so
    // negative durations keep their full hours.
    if (wrap && secs > 86400)
        hours %= 24;
    char buffer[40];
    int n = 0;
    if (secs < 0 && form != 1)
        buffer[n++] = '-';
    char digits[24];
    int d = 0;
    // Digits come out lowest first and are reversed below; the do-while yields one digit even for
    // 0 hours. For 5 hours, "5" and the padding "0" are written back as "05".
    do {
        digits[d++] = char('0' + hours % 10);
        hours /= 10;
    } while (hours);
    if (d < 2)
        digits[d++] = '0';
    while (d)
        buffer[n++] = digits[--d];
    const auto two = [&](quint64 v) {
        buffer[n++] = ':';
        buffer[n++] = char('0' + v / 10);
        buffer[n++] = char('0' + v % 10);
    };
    // Smaller units are cut off, not rounded: 5399 s gives "01" in form 1, "01:29" in form 2 and
    // "01:29:59" in form 3.
    if (form != 1)
        two(magnitude % 3600 / 60);
    if (form != 1 && form != 2)
        two(magnitude % 60);
    return QString::fromLatin1(buffer, n);
}

QString secsToString(qint64 secs)
{
    return secsToTimeString(secs, Tarvo::secondPrecision() ? 3 : 2, false);
}

QString secsToStringWrapped(qint64 secs)
{
    return secsToTimeString(secs, Tarvo::secondPrecision() ? 3 : 2, true);
}

int timeStringToSecs(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QStringList parts = trimmed.split(u':', Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return 0;
    const int hours = parts.at(0).toInt();
    const int minutes = parts.at(1).toInt();
    const int seconds = parts.size() == 3 ? parts.at(2).toInt() : 0;
    const int result = qAbs(hours) * 3600 + minutes * 60 + seconds;
    // The sign is read from the text because the hours of "-0:30" parse to plain 0; this way it
    // gives -1800. Parts that are not numbers count as 0.
    return trimmed.startsWith(u'-') ? -result : result;
}

int showSeconds()
{
    return Tarvo::secondPrecision() ? 1 : 0;
}

quint8 secondsEnabled()
{
    return Tarvo::secondPrecision() ? 1 : 0;
}

quint32 tsDayStart(quint32 ts)
{
    return quint32(localMidnight(QDateTime::fromSecsSinceEpoch(ts).date()).toSecsSinceEpoch());
}

qint64 currentDayStart()
{
    return localMidnight(QDate::currentDate()).toSecsSinceEpoch();
}

qint64 tsNextDayStart(qint64 ts)
{
    return localMidnight(QDateTime::fromSecsSinceEpoch(ts).date().addDays(1)).toSecsSinceEpoch();
}

qint64 tsPrevDayStart(qint64 ts)
{
    return localMidnight(QDateTime::fromSecsSinceEpoch(ts).date().addDays(-1)).toSecsSinceEpoch();
}

quint32 tsMonthStart(quint32 ts)
{
    const QDate d = QDateTime::fromSecsSinceEpoch(ts).date();
    return quint32(localMidnight(QDate(d.year(), d.month(), 1)).toSecsSinceEpoch());
}

quint32 tsMonthLastDay(quint32 ts)
{
    const QDate d = QDateTime::fromSecsSinceEpoch(ts).date();
    // Stepping back from the first of the next month covers every month length and the turn of the
    // year. The result is the midnight that begins the last day, not the end of the month.
    const QDate last = QDate(d.year(), d.month(), 1).addMonths(1).addDays(-1);
    return quint32(localMidnight(last).toSecsSinceEpoch());
}

quint32 tsTimeOfDay(quint32 ts)
{
    const QTime t = QDateTime::fromSecsSinceEpoch(ts).time();
    return quint32(t.hour() * 3600 + t.minute() * 60 + t.second());
}

int tsToMonthNumber(qint64 ts)
{
    return dateToMonthNumber(QDateTime::fromSecsSinceEpoch(ts).date());
}

// The numbers sort by time but are not evenly spaced: 202412 is followed by 202501, so months
// cannot be counted by subtraction.
int dateToMonthNumber(const QDate &date)
{
    return date.year() * 100 + date.month();
}

QString tsToMonthString(qint64 ts)
{
    return QDateTime::fromSecsSinceEpoch(ts).toString(QStringLiteral("yyyyMM"));
}

// The program's date form, not the system's short one: that one follows the machine, not the
// program's language, and gives a screen dates in a form its other dates do not have.
QString tsToDateString(quint32 ts)
{
    return QDateTime::fromSecsSinceEpoch(ts).date().toString(dateFormat());
}

QString tsToDateTimeString(quint32 ts)
{
    const QTime t = QDateTime::fromSecsSinceEpoch(ts).time();
    return QStringLiteral("%1 %2").arg(
        tsToDateString(ts),
        t.toString(Tarvo::secondPrecision() ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm")));
}

quint32 firstAttendanceDay()
{
    // The false keeps this lookup from opening the connection. When it is closed, the query fails
    // and the start of the current month is returned.
    QSqlQuery q(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    if (q.exec(QStringLiteral("SELECT a.date FROM atten a WHERE a.date > 0 ORDER BY a.date LIMIT 1"))
        && q.next()) {
        const quint32 day = q.value(0).toUInt();
        if (day != 0)
            return day;
    }
    return tsMonthStart(quint32(currentDayStart()));
}

int roundingIndexToSecs(int index)
{
    switch (index) {
    case 1: return 60;
    case 2: return 300;
    case 3: return 900;
    case 4: return 1800;
    case 5: return 3600;
    default: return 0;
    }
}

// Only exact steps are recognised; 600, for example, gives 0, the index for no rounding.
int roundingSecsToIndex(int secs)
{
    switch (secs) {
    case 60: return 1;
    case 300: return 2;
    case 900: return 3;
    case 1800: return 4;
    case 3600: return 5;
    default: return 0;
    }
}

QString roundingModeName(int secs)
{
    switch (secs) {
    // The Slovak texts are also the lookup keys of the translations, so rewording one detaches its
    // translations.
    case 60: return QCoreApplication::translate("TimeHelpers", "minúta");
    case 300: return QCoreApplication::translate("TimeHelpers", "5 minút");
    case 900: return QCoreApplication::translate("TimeHelpers", "15 minút");
    case 1800: return QCoreApplication::translate("TimeHelpers", "30 minút");
    case 3600: return QCoreApplication::translate("TimeHelpers", "hodina");
    default: return QCoreApplication::translate("TimeHelpers", "bez zaokrúhľovania");
    }
}

quint16 shortRoundingIndexToSecs(uint index)
{
    switch (index) {
    case 1: return 60;
    case 2: return 300;
    case 3: return 900;
    default: return 0;
    }
}

int shortRoundingSecsToIndex(quint16 secs)
{
    switch (secs) {
    case 60: return 1;
    case 300: return 2;
    case 900: return 3;
    // Steps beyond the short list select its last entry: 1800 gives index 3, which converts back
    // to 900. Other unlisted values, such as 600, give 0.
    default: return secs > 900 ? 3 : 0;
    }
}

QString dayOfWeekName(quint8 dow, bool shortForm)
{
    static const char *const longNames[] = {"Pondelok", "Utorok", "Streda", "Štvrtok",
                                            "Piatok", "Sobota", "Nedeľa"};
    static const char *const shortNames[] = {"PO", "UT", "ST", "ŠT", "PI", "SO", "NE"};
    // Both 0 and 7 land on index 6, Sunday, as does anything above 7, so the arrays are never read
    // out of range.
    const int i = (dow >= 1 && dow <= 6) ? dow - 1 : 6;
    // English and German screens get their own names: Slovak ones would be the only untranslated
    // words on them.
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::German) {
        // QLocale counts Monday as 1, hence i + 1. The short name is then cut to two capitals like
        // the Slovak ones, "Mon" becoming "MO".
        const QString name = locale.dayName(i + 1, shortForm ? QLocale::ShortFormat : QLocale::LongFormat);
        return shortForm ? name.left(2).toUpper() : name;
    }
    return QString::fromUtf8(shortForm ? shortNames[i] : longNames[i]);
}

QString dateFormat()
{
    return QLocale().language() == QLocale::English ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd.MM.yyyy");
}

QString dateTimeFormat(bool seconds)
{
    return dateFormat() + (seconds ? QStringLiteral(" hh:mm:ss") : QStringLiteral(" hh:mm"));
}

QString printedStamp(const QDateTime &at)
{
    QString date = QLocale().toString(at.date(), QLocale::ShortFormat);
    // An invalid date gives an empty text, which has no first character to change.
    if (!date.isEmpty())
        date[0] = date.at(0).toUpper();
    return date + QLatin1Char(' ') + at.time().toString(QStringLiteral("hh:mm:ss"));
}

int countClearedWeekdayBits(quint8 mask)
{
    int n = 0;
    // Bit 7 is not looked at, so a mask of 128 still gives 7.
    for (int i = 0; i < 7; ++i)
        if (!(mask & (1u << i)))
            ++n;
    return n;
}

qint64 tsFromWallClock(qint64 dayStart, qint64 secsOfDay, bool secondOccurrence, bool *skipped)
{
    // Whole days move the date and the rest becomes the clock time: 93600 is 02:00 on the next
    // day. `secsOfDay` must not be negative, because the division truncates towards zero and would
    // leave the date unchanged.
    const QDate day = QDateTime::fromSecsSinceEpoch(dayStart).date().addDays(secsOfDay / 86400);
    const QTime time = QTime(0, 0).addSecs(int(secsOfDay % 86400));
    qint64 first = 0;
    qint64 second = 0;
    localClockMoments(day, time, &first, &second);
    // A `first` still at 0 stands for a time the clock does not show that day.
    if (skipped)
        *skipped = !first;
    if (!first) {
        // Not shown by the clock that day: the moment the clock passes it, one hour on.
        const qint64 before = QDateTime(day, time, Qt::LocalTime).toSecsSinceEpoch();
        return before;
    }
    // Without a second occurrence the first is used, so `secondOccurrence` has no effect on
    // ordinary times.
    return secondOccurrence && second ? second : first;
}

// True only for the first pass through the repeated hour: 02:30 in summer time reads 02:30 again
// 3600 s later, whereas the second 02:30 is followed by 03:30.
bool isDoubledHour(qint64 ts)
{
    const QDateTime here = QDateTime::fromSecsSinceEpoch(ts);
    const QDateTime later = QDateTime::fromSecsSinceEpoch(ts + 3600);
    return here.date() == later.date() && here.time() == later.time();
}
