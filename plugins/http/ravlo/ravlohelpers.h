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
class RowMapper;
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

// recordToMap for every row of one query: the columns are looked at once. A row can also be
// written straight as the JSON object that Response would write for its map, with `addedKeys`
// (values given per row) merged in as if inserted after the columns.
class RowMapper
{
public:
    RowMapper(const QSqlRecord &record, const QSet<QString> &hourKeys, const QStringList &addedKeys = {});
    QVariantMap map(const QSqlQuery &query) const;
    // The converted value of a column of the current row (invalid for an unknown label).
    QVariant value(const QSqlQuery &query, const QString &label) const;
    void appendJson(QByteArray &out, const QSqlQuery &query, const QVariantList &addedValues) const;

private:
    enum Kind { Plain, Hours, Boolean };
    struct Column
    {
        int index;
        QString label;
        Kind kind;
    };
    QVariant convert(const QSqlQuery &query, const Column &c) const;

    QList<Column> columns; // in label order, one per label (the last column of a label)
    // JSON members in key order: the quoted key with its colon, and the column (index into
    // `columns`) or the added value (-1 - its position).
    QList<QPair<QByteArray, int>> members;
};

// "yyyy.MM.dd hh:mm:ss" of a Unix time in local time.
QString localDateTimeText(qint64 ts);

// The day-type mark of a day record: "P", "UD", "P V", empty text or "%1." of the shift
// ("P %1." on planned days).
QString shiftMark(quint8 shift, bool planned, bool hasFund, bool freeDay);

// The day (`month`: the month) a request's filter names; an invalid one is answered as an error.
QDate requestedDate(RequestContext &context, const QString &filter, bool month);
// Runs the prepared query; a failure is logged as "<where> failed! Error: ..." and answered.
bool runQuery(RequestContext &context, QSqlQuery &query, const char *where);
// Answers every row of the query as a JSON array of objects; `added` gives the values of the
// mapper's added keys for the current row (about `rowBytes` each).
void answerRows(RequestContext &context, QSqlQuery &query, const RowMapper &mapper, int rowBytes,
                const std::function<QVariantList()> &added = {});
