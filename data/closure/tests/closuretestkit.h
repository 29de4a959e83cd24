#pragma once

// Set-up shared by the closure tests, and readers of written files through independent
// programs: pdftotext/pdfinfo for PDF files, openpyxl (XLSX) and xlrd (XLS) for workbooks.

#include "currentadmin.h"
#include "programstate.h"
#include "testdatabase.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QtDebug>

namespace ClosureTestKit {

// The month of today and the one before, as the closure screens start on them.
inline QDate thisMonth()
{
    return QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
}
inline QDate lastMonth()
{
    return thisMonth().addMonths(-1);
}

// The local midnight of `d`, and its month's key (yyyymm).
inline qint64 midnight(const QDate &d)
{
    return d.startOfDay().toSecsSinceEpoch();
}
inline int key(const QDate &d)
{
    return d.year() * 100 + d.month();
}

// An administrator with the closure rights and `status` in the normal mode.
inline void login(int status)
{
    curAdmin = AdminRecord();
    curAdmin.aid = 1;
    curAdmin.status = quint8(status);
    curAdmin.perms = 3u << 8;
    ProgramState::setState(ProgramState::Normal);
}

// Stores `vars` (name to value) in the table `vars`, replacing what stood under those names.
inline void setVars(QSqlDatabase &db, const QVariantMap &vars)
{
    for (auto it = vars.cbegin(); it != vars.cend(); ++it)
        TestDb::exec(db, QStringLiteral("REPLACE INTO vars (name, value) VALUES (?, ?)"), {it.key(), it.value()});
}

// The stored value of the variable `name`, or "<none>".
inline QString storedVar(QSqlDatabase &db, const char *name)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT value FROM vars WHERE name = ?"));
    q.addBindValue(QString::fromLatin1(name));
    return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("<none>");
}

// The standard output of a program, or a null text when it fails.
inline QString runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        qWarning() << program << p.readAllStandardError();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A copy of a written print in $TARVO_PRINTS_KEEP, where the run asks for one (under `name`, else
// the file's own name).
inline void keepPrint(const QString &file, const QString &name = QString())
{
    const QString keep = qEnvironmentVariable("TARVO_PRINTS_KEEP");
    if (keep.isEmpty() || !QFile::exists(file))
        return;
    QDir().mkpath(keep);
    const QString to = QDir(keep).filePath(name.isEmpty() ? QFileInfo(file).fileName() : name);
    QFile::remove(to);
    QFile::copy(file, to);
}

inline QString pdfText(const QString &file)
{
    keepPrint(file);
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

inline int pdfPages(const QString &file)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(runTool(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The workbook as dump_workbook.py gives it (openpyxl for XLSX, xlrd for XLS).
inline QJsonObject dumpWorkbook(const QString &file)
{
    // Debian's interpreter carries python3-openpyxl and python3-xlrd.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                            : QStringLiteral("python3");
    const QString script = qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/libs/sheets/tests/dump_workbook.py");
    return QJsonDocument::fromJson(runTool(python, {script, file}).toUtf8()).object();
}

inline QJsonArray workbookSheets(const QString &file)
{
    return dumpWorkbook(file).value(QStringLiteral("sheets")).toArray();
}

inline QJsonObject cellOf(const QJsonObject &sheet, int row, int col)
{
    return sheet.value(QStringLiteral("cells")).toObject().value(QStringLiteral("%1,%2").arg(row).arg(col)).toObject();
}

inline QJsonValue valueOf(const QJsonObject &sheet, int row, int col)
{
    return cellOf(sheet, row, col).value(QStringLiteral("value"));
}

// Merged ranges as "r1,r2,c1,c2" (zero-based) for both readers.
inline QStringList merges(const QJsonObject &sheet)
{
    QStringList out;
    static const QRegularExpression a1(QStringLiteral("^([A-Z]+)(\\d+):([A-Z]+)(\\d+)$"));
    const auto col = [](const QString &letters) {
        int c = 0;
        for (QChar ch : letters)
            c = c * 26 + (ch.unicode() - 'A' + 1);
        return c - 1;
    };
    for (const QJsonValue &v : sheet.value(QStringLiteral("merges")).toArray()) {
        const QRegularExpressionMatch m = a1.match(v.toString());
        if (m.hasMatch())
            out << QStringLiteral("%1,%2,%3,%4")
                       .arg(m.captured(2).toInt() - 1)
                       .arg(m.captured(4).toInt() - 1)
                       .arg(col(m.captured(1)))
                       .arg(col(m.captured(3)));
        else
            out << v.toString();
    }
    return out;
}

} // namespace ClosureTestKit
