/*
 * Inserts the rows of the test company straight into the database and talks to the running service
 * over plain HTTP. The insert helpers go through exec(), which reports a failure as false, so the
 * caller has to check each result. Where a helper takes a date, it stores local midnight in
 * seconds since the epoch. call() builds one request by hand, sends it and cuts the raw answer
 * into an Answer whose parts the tests compare. Rows have to be in place before the request that
 * is to see them.
 */
#pragma once

// The company that the web API tests read: administrators with and without the permission,
// blocked and deleted ones, their people, day, month and attendance-data records.
#include "apitoken.h"
#include "testdatabase.h"
#include "virtoprocess.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

namespace RavloFixture {

// Non-ASCII on purpose: the stored hash is that of the UTF-8 bytes.
inline const QString bossToken = QString::fromUtf8("b0ss-Žltý-kôň-7Qx");
inline const QString noPermToken = QStringLiteral("n0perm-Token-41");
inline const QString blockedToken = QStringLiteral("bl0cked-Token-42");
inline const QString deletedToken = QStringLiteral("de1eted-Token-43");
inline const QString emptyToken = QStringLiteral("empty-Token-44");
inline const QString unknownToken = QStringLiteral("unkn0wn-Token-45");

inline qint64 midnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch();
}

// Clock time in the local zone: at(d, 7) is 07:00 also on a day of the summer-time change, where
// midnight(d) + 7 * 3600 would be an hour off.
inline qint64 at(const QDate &d, int h, int m = 0)
{
    return QDateTime(d, QTime(h, m)).toSecsSinceEpoch();
}

inline bool exec(QSqlDatabase &db, const QString &sql, const QVariantList &binds = {})
{
    return TestDb::exec(db, sql, binds);
}

inline bool addAdmin(QSqlDatabase &db, int aid, const QString &login, int status, int perms, int del,
                     const QString &token)
{
    return exec(db, QStringLiteral("INSERT INTO admins (aid, login, status, perms, del, apiToken) VALUES (?, ?, ?, ?, ?, ?)"),
                {aid, login, status, perms, del, hashApiToken(token)});
}

inline bool addPerson(QSqlDatabase &db, int uid, int pid, const QVariant &pamId, const QString &surname,
                      const QVariant &name, const QDate &begin, const QDate &lastDay = QDate(), int status = 1)
{
    return exec(db, QStringLiteral("INSERT INTO people (uid, pid, pamId, surname, name, begin, end, status) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {uid, pid, pamId, surname, name, midnight(begin),
                 // The last second of the last employed day.
                 lastDay.isValid() ? QVariant(midnight(lastDay.addDays(1)) - 1) : QVariant(QMetaType::fromType<qint64>()),
                 status});
}

inline bool addRecord(QSqlDatabase &db, int uid, int iid, qint64 from, int duration, int del = 0)
{
    return exec(db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (?, ?, ?, ?, ?)"),
                {uid, iid, from, duration, del});
}

// Derives the calendar columns from the day: 2 May 2024 gives month 202405, dom 2 and dow 4, as Qt
// counts from Monday = 1. extraColumns is pasted into the statement and has to name as many
// columns as extraValues holds; without extra columns the values are ignored.
inline bool addDay(QSqlDatabase &db, int uid, const QDate &day, const QString &extraColumns = QString(),
                   const QVariantList &extraValues = {})
{
    QString columns = QStringLiteral("uid, `date`, month, dom, dow");
    QString marks = QStringLiteral("?, ?, ?, ?, ?");
    QVariantList values{uid, midnight(day), day.year() * 100 + day.month(), day.day(), day.dayOfWeek()};
    if (!extraColumns.isEmpty()) {
        columns += QStringLiteral(", ") + extraColumns;
        for (int i = 0; i < extraValues.size(); ++i)
            marks += QStringLiteral(", ?");
        values += extraValues;
    }
    return exec(db, QStringLiteral("INSERT INTO atten (%1) VALUES (%2)").arg(columns, marks), values);
}

// One answer of the service: status line, headers and the parsed body.
struct Answer
{
    QByteArray statusLine;
    QByteArray head;
    QByteArray body;
    QJsonDocument json;
    bool parsed = false;

    // The code follows the nine characters of "HTTP/1.1 "; an empty status line gives 0.
    int status() const { return statusLine.mid(9, 3).toInt(); }
    QJsonArray array() const { return json.array(); }
    QJsonObject object() const { return json.object(); }
};

inline Answer call(quint16 port, const QByteArray &path, const QString &token = QString(),
                   const QByteArray &method = "GET", const QByteArray &extraHeaders = QByteArray())
{
    QByteArray request = method + ' ' + path + " HTTP/1.1\r\nHost: localhost\r\n";
    // A null token leaves the header out, an empty one sends it without a value; the tests expect
    // the same error for both.
    if (!token.isNull())
        request += "X-TARVO-AID: " + token.toUtf8() + "\r\n";
    request += extraHeaders;
    if (method == "POST")
        request += "Content-Length: 0\r\n";
    request += "\r\n";
    const QByteArray raw = VirtoProcess::exchange(port, request);
    Answer a;
    const int end = raw.indexOf("\r\n\r\n");
    a.statusLine = raw.left(raw.indexOf("\r\n"));
    // Two bytes more keep the line end of the last header, so a search for "\r\nName: value\r\n"
    // can find that one too.
    a.head = raw.left(end + 2);
    a.body = end >= 0 ? raw.mid(end + 4) : QByteArray();
    QJsonParseError error;
    a.json = QJsonDocument::fromJson(a.body, &error);
    a.parsed = error.error == QJsonParseError::NoError;
    return a;
}

inline QList<int> personIds(const QJsonArray &rows, const QString &key = QStringLiteral("personId"))
{
    QList<int> ids;
    for (const QJsonValue &v : rows)
        ids << v.toObject().value(key).toInt();
    return ids;
}

} // namespace RavloFixture
