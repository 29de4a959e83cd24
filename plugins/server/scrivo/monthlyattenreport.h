#pragma once

#include "reportbase.h"

// The month to date of every person employed today as an XLSX workbook with formulas.
class MonthlyAttenReport : public ReportBase
{
    Q_OBJECT
public:
    MonthlyAttenReport(const QSqlDatabase &db, QObject *parent = nullptr);

    void doWork() override;
    void makeReport(const QStringList &to);
    // The report's mail for the workbook `file`: subject, body and the file attached.
    MailRecord makeMail(const QString &file);
    QString writeWorkbook(const QString &folder);
};
