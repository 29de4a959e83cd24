#pragma once

#include <QSqlRecord>
#include <QString>
#include <QVariantMap>

// One row of `groups` as the group dialog writes it: column name -> value, NULL as an invalid
// QVariant of the column's type. The conversions between the dialog's controls and the
// stored values are here too.
namespace GroupRow {

// Every column the dialog writes, with the values of a new group (name empty, region 1).
QVariantMap newGroup();

// "hh:mm" of a time or duration in seconds (seconds dropped).
QString timeText(qint64 secs);
// The account limit with four-digit hours, "0040:00".
QString wtaLimitText(qint64 secs);
// NULL unless the text reads as a number above 0.
QVariant calendarId(const QString &text);
// Sum of 2^i over the checked days (0 Monday).
quint8 daysMask(const QList<bool> &checked);

} // namespace GroupRow

// Reads, writes and deletes rows of `groups` on the default connection.
namespace GroupsRepository {

// The row with the region's name as "region"; false with the reason when it cannot be read.
bool load(int gid, QSqlRecord *row, QString *error);
// The new gid, or -1 (error set). `creator` and `created` are added.
int insert(const QVariantMap &values, quint32 creator, QString *error);
// Rows changed (0 or 1), or -1 (error set). `editor` and `edited` are added.
int update(int gid, const QVariantMap &values, quint32 editor, QString *error);
// People of any status in the group; -1 on failure.
int countPeople(int gid);
// The group's cycles (with their days and own shifts), its shifts and its row in one
// transaction; nothing changes when the database refuses any of it.
bool remove(int gid, QString *error);

} // namespace GroupsRepository
