#include "buildstamp.h"

#include <QDateTime>
#include <QLocale>

// buildtime.cpp: the only unit that expands the compiler's date and time, so that no other
// object changes with every build.
extern const char *const virtoBuildDate;
extern const char *const virtoBuildTime;

namespace BuildStamp {

QString fromTexts(const char *dateText, const char *timeText)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // Days below 10 come padded with a blank ("Mar  5 2026").
    const QDate date = en.toDate(QString::fromLatin1(dateText).simplified(), QStringLiteral("MMM d yyyy"));
    const QTime time = QTime::fromString(QString::fromLatin1(timeText), QStringLiteral("hh:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return QString();
    return QDateTime(date, time).toString(QStringLiteral("yyMMddhhmm"));
}

QString current()
{
    return fromTexts(virtoBuildDate, virtoBuildTime);
}

} // namespace BuildStamp
