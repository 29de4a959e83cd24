#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

class QSqlQuery;

// Short texts of the attendance screens.

// "%1_%2" of the shift number and the ISO day of week of `ts` (0 without the day).
QString makeShiftKey(quint32 ts, quint8 shift, bool withDay);
// Shift text of a day cell; bit 0 of `flags` marks a day with a stored plan.
QString planCellText(quint8 shift, quint8 flags, bool hasFund, bool freeDay);
// The code of the first interruption of a day record's interruption text.
QString shiftCodeFromText(const QString &text);
// From the first "[" to the first "]" inclusive, or a null text.
QString bracketedPart(const QString &text);
// Input mask of a duration sample: digits become "9", "-" becomes "#".
QString maskDigits(const QString &text, bool prefix);
bool isValidEmail(const QString &text);
// The positive whole numbers of a comma-separated id list joined again with ","; `none` when
// there are none. Only this text, never the caller's, goes into a statement.
QString numericIdList(const QString &ids, const QString &none = QStringLiteral("0"));
// The same for a list of ids; empty when nothing is left, so the caller issues no statement.
QString numericIdList(const QStringList &ids);
// The positive whole numbers of an id list in their order; other parts are dropped.
QList<uint> numericIds(const QStringList &ids);
// The same for a comma-separated list.
QList<uint> numericIds(const QString &ids);
// "?,?,?" for an IN list of `count` bound ids; "NULL" for none, so "x IN (NULL)" matches nothing.
QString idPlaceholders(qsizetype count);
// Binds `ids` as the next positional values of a prepared statement, in order.
void bindIds(QSqlQuery &q, const QList<uint> &ids);
bool isDuplicateEntryError(const QString &databaseError);
// "T-TARVO" in a thin client, else "Tarvo".
QString appCodeName();
// https://<support host>/ticket; the host is TARVO_SUPPORT_HOST from the environment or the
// build's default.
QUrl supportTicketUrl();
// `count` characters drawn from `alphabet` with the system's cryptographic generator.
QString randomString(int count, const QString &alphabet);
