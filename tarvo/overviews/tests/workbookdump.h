#pragma once

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

// A workbook as the independent reader sees it (xlrd for .xls, openpyxl for .xlsx): "sheets",
// each with "name", "cells" by "row,col", "merges" and page set-up; empty when it cannot be read.
inline QJsonObject dumpWorkbook(const QString &file)
{
    QProcess p;
    // Debian's interpreter carries python3-xlrd and python3-openpyxl.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                            : QStringLiteral("python3");
    p.start(python, {qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/libs/sheets/tests/dump_workbook.py"), file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << p.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

inline QJsonObject firstSheetOf(const QString &file)
{
    return dumpWorkbook(file).value(QStringLiteral("sheets")).toArray().first().toObject();
}

inline QJsonObject cellOf(const QJsonObject &sheet, int row, int col)
{
    return sheet.value(QStringLiteral("cells")).toObject().value(QStringLiteral("%1,%2").arg(row).arg(col)).toObject();
}

inline QVariant cellValue(const QJsonObject &sheet, int row, int col)
{
    return cellOf(sheet, row, col).value(QStringLiteral("value")).toVariant();
}
