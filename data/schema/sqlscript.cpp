/*
 * Turns script text into single statements and runs them one by one on a connection. The splitter
 * walks the text once, copying characters into a pending statement and moving it to the result at
 * each delimiter. Quoted text and comments are consumed whole before the delimiter test, so a
 * delimiter inside them ends nothing. No state outlives a call, so a changed delimiter lasts only
 * for its own script.
 */
#include "sqlscript.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace SqlScript {

namespace {

bool isBlank(const QString &s)
{
    for (const QChar c : s) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

} // namespace

QStringList split(const QString &script)
{
    QStringList out;
    QString delimiter = QStringLiteral(";");
    QString current;
    const int n = script.size();
    int i = 0;
    // Blank pieces are dropped, so two delimiters in a row or a trailing newline never produce an
    // empty statement for the server to reject.
    auto flush = [&]() {
        const QString s = current.trimmed();
        if (!s.isEmpty())
            out << s;
        current.clear();
    };
    while (i < n) {
        const QChar c = script.at(i);
        // A DELIMITER command stands on a line of its own at the start of a statement.
        if (isBlank(current)
            && script.mid(i, 10).compare(QLatin1String("DELIMITER "), Qt::CaseInsensitive) == 0) {
            int eol = script.indexOf(QLatin1Char('\n'), i);
            if (eol < 0)
                eol = n;
            // With "DELIMITER $$" the separator becomes "$$", and each ";" of a trigger body is
            // then copied as plain text until "DELIMITER ;" restores it. An empty argument keeps
            // the old one.
            const QString d = script.mid(i + 10, eol - i - 10).trimmed();
            if (!d.isEmpty())
                delimiter = d;
            current.clear();
            i = eol + 1;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            int j = i + 1;
            while (j < n) {
                const QChar d = script.at(j);
                // A backslash escapes the next character in strings but is ordinary inside back
                // quotes, so both characters are skipped only for the former.
                if (d == QLatin1Char('\\') && c != QLatin1Char('`')) {
                    j += 2;
                    continue;
                }
                if (d == c) {
                    if (j + 1 < n && script.at(j + 1) == c) { // doubled quote
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            current += script.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        // Two dashes open a comment only before whitespace or the end of the text; "5--3" stays an
        // expression.
        const bool dashComment = c == QLatin1Char('-') && i + 1 < n && script.at(i + 1) == QLatin1Char('-')
                                 && (i + 2 >= n || script.at(i + 2).isSpace());
        if (dashComment || c == QLatin1Char('#')) {
            int eol = script.indexOf(QLatin1Char('\n'), i);
            if (eol < 0)
                eol = n;
            // Stopping on the newline rather than after it keeps the words on either side of the
            // comment apart.
            i = eol;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && script.at(i + 1) == QLatin1Char('*')) {
            int endc = script.indexOf(QLatin1String("*/"), i + 2);
            endc = endc < 0 ? n : endc + 2;
            // Executable comments (/*! ... */) are part of the statement; others are dropped.
            if (i + 2 < n && script.at(i + 2) == QLatin1Char('!'))
                current += script.mid(i, endc - i);
            else
                current += QLatin1Char(' ');
            i = endc;
            continue;
        }
        if (script.mid(i, delimiter.size()) == delimiter) {
            flush();
            i += delimiter.size();
            continue;
        }
        current += c;
        ++i;
    }
    // The last statement may lack a delimiter.
    flush();
    return out;
}

// Opens no transaction, so statements that ran before a failing one are not undone here. A script
// without statements succeeds.
bool exec(QSqlDatabase &db, const QString &script, QString *error)
{
    const QStringList statements = split(script);
    for (const QString &statement : statements) {
        QSqlQuery q(db);
        if (!q.exec(statement)) {
            const QString text = q.lastError().text() + QStringLiteral(" in: ") + statement.left(200);
            qCritical().noquote() << "SqlScript::exec - SQL ERROR:" << text;
            if (error)
                *error = text;
            return false;
        }
    }
    return true;
}

QString readResource(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QByteArray bytes = f.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

} // namespace SqlScript
