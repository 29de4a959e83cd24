/*
 * Holds the shared steps of the endpoint controllers, from cutting up the path to sending rows. A
 * filter goes through filterDigits() and requestedDate(), a prepared query through runQuery(), and
 * its result through answerRows(), which converts each record with recordToMap(). requestedDate()
 * and runQuery() set the response error themselves, so a caller only has to stop.
 */
#include "ravlohelpers.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "localtimecache.h"
#include "requestcontext.h"
#include "response.h"

#include <cstdio>

QStringList urlPathParts(const QUrl &url)
{
    QStringList parts = url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Drops the plug-in's own part: "/ravlo/attendance/daily" leaves "attendance" and "daily".
    if (!parts.isEmpty())
        parts.removeFirst();
    return parts;
}

// Text without digits or hyphens, such as "abc", comes out empty, which filterToDate() reads as
// offset 0.
QString filterDigits(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.isDigit() || c == QLatin1Char('-'))
            out.append(c);
    }
    return out;
}

QDate filterToDate(const QString &text, bool monthMode)
{
    bool isNumber = text.isEmpty();
    // A text that converts as a whole is an offset: "-1" is one day or month back. "2022-03" fails
    // on its inner hyphen and is parsed as a date below.
    const int n = isNumber ? 0 : text.toInt(&isNumber, 10);
    if (isNumber) {
        const QDate today = QDate::currentDate();
        // addMonths() shortens the day where needed, so 31 March with -1 gives the end of February
        // and not an invalid date.
        return monthMode ? today.addMonths(n) : today.addDays(n);
    }
    if (monthMode)
        return QDate::fromString(text, QStringLiteral("yyyy-MM"));
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

QVariant hoursValue(qint64 seconds)
{
    return QVariant(double(seconds) / 3600.0);
}

QVariantMap recordToMap(const QSqlQuery &query, const QSet<QString> &hourKeys)
{
    QVariantMap map;
    // The query must stand on a row; otherwise the map is empty.
    if (!query.isValid() || !query.isActive() || !query.isSelect())
        return map;
    const QSqlRecord record = query.record();
    const int count = record.count();
    for (int i = 0; i < count; ++i) {
        const QString label = record.fieldName(i);
        const QVariant value = query.value(i);
        // The hour set is tested before the "is" prefix. NULL becomes 0 hours or false in these
        // two branches but stays NULL in the last. The prefix test looks at letters only, so an
        // alias like "issued" would turn into a boolean.
        if (hourKeys.contains(label))
            map.insert(label, hoursValue(value.isNull() ? 0 : value.toLongLong()));
        else if (label.startsWith(QLatin1String("is")))
            map.insert(label, !value.isNull() && value.toBool());
        else
            map.insert(label, value);
    }
    return map;
}

QString localDateTimeText(qint64 ts)
{
    const QDateTime local = cachedLocalDateTime(ts);
    const QDate d = local.date();
    const QTime t = local.time();
    char text[32];
    // A four-digit year gives 19 characters, such as "2022.03.05 14:07:09", well within the
    // buffer.
    const int n = std::snprintf(text, sizeof text, "%04d.%02d.%02d %02d:%02d:%02d", d.year(), d.month(), d.day(),
                                t.hour(), t.minute(), t.second());
    return QString::fromLatin1(text, n);
}

// The order of the tests decides. Shift 0 on a normal day is "P" if planned, else empty; 255 is
// "UD" even when planned. Planned without fund, 0 or 1 gives "P V" and 2 gives "P 2.". What
// remains is the number, "2." or "P 2.", or nothing for 0 on a free day.
QString shiftMark(quint8 shift, bool planned, bool hasFund, bool freeDay)
{
    const QString number = (planned ? QStringLiteral("P %1.") : QStringLiteral("%1.")).arg(shift);
    if (shift == 0 && !freeDay)
        return planned ? QStringLiteral("P") : QString();
    if (shift == 255)
        return QStringLiteral("UD");
    if (planned && !hasFund)
        return shift <= 1 ? QCoreApplication::translate("Ravlo", "P V") : number;
    return shift == 0 ? QString() : number;
}

QDate requestedDate(RequestContext &context, const QString &filter, bool month)
{
    const QDate date = filterToDate(filter, month);
    if (!date.isValid())
        context.response->setError(month ? Response::RE_InvalidMonth : Response::RE_InvalidDate, filter);
    return date;
}

// Placeholders must be bound before the call; on success the query stands before its first row, as
// answerRows() expects.
bool runQuery(RequestContext &context, QSqlQuery &query, const char *where)
{
    if (query.exec())
        return true;
    const QString error = query.lastError().text();
    qWarning("%s failed! Error: %s", where, qPrintable(error));
    context.response->setError(Response::RE_SQLError, error);
    return false;
}

void answerRows(RequestContext &context, QSqlQuery &query, const QSet<QString> &hourKeys,
                const std::function<void(QVariantMap &)> &add)
{
    // A result without rows is sent as an empty list, not as an error.
    QVariantList rows;
    while (query.next()) {
        QVariantMap row = recordToMap(query, hourKeys);
        if (add)
            add(row);
        rows.append(row);
    }
    context.response->setData(rows);
}
