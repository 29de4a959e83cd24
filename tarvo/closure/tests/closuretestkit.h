#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtDebug>

namespace ClosureTestKit {

// The standard output of a program, or a null text when it fails.
inline QString runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << program << p.readAllStandardError();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The workbook as the independent readers see it (openpyxl for XLSX, xlrd for XLS).
inline QJsonObject dumpWorkbook(const QString &file)
{
    // Debian's interpreter carries python3-openpyxl and python3-xlrd.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                            : QStringLiteral("python3");
    return QJsonDocument::fromJson(
               runTool(python, {qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/libs/sheets/tests/dump_workbook.py"),
                                file})
                   .toUtf8())
        .object();
}

} // namespace ClosureTestKit
