#pragma once

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class QSqlQuery;
class QSqlRecord;
struct RequestContext;

// The people the requesting administrator may see (":aid" bound), for "uid IN (...)".
#define RAVLO_ADMIN_PEOPLE "SELECT ap.uid FROM admins_people ap WHERE ap.aid = :aid"

// The fully decoded path split at "/" without empty parts and without the plug-in prefix:
// /ravlo/attendance/daily/2024-05-02 gives attendance, daily, 2024-05-02.
QStringList urlPathParts(const QUrl &url);

// The decimal digits (any script) and "-" signs of the text, in order.
QString filterDigits(const QString &text);

// Empty text or a whole number n: today plus n days (n months in month mode). Other text is
// read as "yyyy-MM-dd" ("yyyy-MM", day 1, in month mode); what does not read is invalid.
QDate filterToDate(const QString &text, bool monthMode);

// Seconds as hours (a double).
QVariant hoursValue(qint64 seconds);

// The current row of a SELECT keyed by column label: hour keys as hours (NULL gives 0.0),
// labels starting with "is" as booleans, the rest as read. Empty for an inactive query.
QVariantMap recordToMap(const QSqlQuery &query, const QSet<QString> &hourKeys);

// "yyyy.MM.dd hh:mm:ss" of a Unix time in local time.
QString localDateTimeText(qint64 ts);

// The day-type mark of a day record: "P", "UD", "P V", empty text or "%1." of the shift
// ("P %1." on planned days).
QString shiftMark(quint8 shift, bool planned, bool hasFund, bool freeDay);

// The day (`month`: the month) a request's filter names; an invalid one is answered as an error.
QDate requestedDate(RequestContext &context, const QString &filter, bool month);
// Runs the prepared query; a failure is logged as "<where> failed! Error: ..." and answered.
bool runQuery(RequestContext &context, QSqlQuery &query, const char *where);
// Answers every row of the query as a list of its recordToMap objects; `add` puts the
// endpoint's own keys into each.
void answerRows(RequestContext &context, QSqlQuery &query, const QSet<QString> &hourKeys,
                const std::function<void(QVariantMap &)> &add = {});
