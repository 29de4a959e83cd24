#pragma once

#include "reportbase.h"

// The day's attendance of every active person as a workbook (XLSX or XLS).
class DailyAttenReport : public ReportBase
{
    Q_OBJECT
public:
    DailyAttenReport(const QSqlDatabase &db, QObject *parent = nullptr);

    void doWork() override;
    void makeReport(const QStringList &to);
    // The report's mail for the workbook `file`: subject, body and the file attached.
    MailRecord makeMail(const QString &file);
    // A workbook of today into `folder`; the file's path, empty when it was not saved.
    QString writeWorkbook(const QString &folder);

    // The interruption cell: "[shortcut total-Nx]" per shortcut in ascending order.
    static QString interruptionText(const QList<QPair<QString, qint64>> &rows, bool decimal);

private:
    QString uidsFilter;
};
