#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>

// Whether a program that only uses the database (the service) may calculate on it: only on a
// whole schema. On a half-done upgrade (migrations pending, an update running, interrupted or
// set by hand) it calculates nothing; the reason is logged when it changes and kept for the
// service's information page. A flag an interrupted update left with nothing pending is cleared.
namespace SchemaGuard {

// Empty when calculations may run on `db`, else why not. `label` names the database in the log
// and on the page (its name, or a tenant's id).
QString check(QSqlDatabase &db, const QString &label);
// The databases whose calculations wait, each with its reason.
QMap<QString, QString> waiting();

} // namespace SchemaGuard
