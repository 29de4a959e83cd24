#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// SQL scripts as the command-line client reads them: statements end with the current
// delimiter (";" unless a DELIMITER line changes it), so stored-program bodies with
// BEGIN ... END stay whole. Quotes, back-quoted names and comments are respected.
namespace SqlScript {

QStringList split(const QString &script);

// Runs every statement of the script on `db`, in order, and stops at the first failure.
// On failure `error` gets the driver's text and the start of the failing statement.
bool exec(QSqlDatabase &db, const QString &script, QString *error = nullptr);

// Text of a resource (or file) decoded as UTF-8 up to its first zero byte; empty when it
// cannot be opened.
QString readResource(const QString &path);

} // namespace SqlScript
