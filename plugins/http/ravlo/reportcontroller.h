#pragma once

#include "iendpointcontroller.h"

#include <QDate>
#include <QSqlDatabase>
#include <QVariant>

// "report": active and present employees of a day or a month with their attendance records,
// summed per interruption type or one by one.
class ReportController : public IEndpointController
{
public:
    ReportController()
    {
        name = QStringLiteral("report");
        kinds = {QStringLiteral("daily"), QStringLiteral("monthly"), QStringLiteral("daily-detailed"), QStringLiteral("monthly-detailed")};
    }
    void process(RequestContext &context) override;

    void buildDailyData(RequestContext &context, const QString &period);
    void buildMonthlyData(RequestContext &context, const QString &period);
    void buildDailyDetailedData(RequestContext &context, const QString &period);
    void buildMonthlyDetailedData(RequestContext &context, const QString &period);
    void buildEmployeeData(RequestContext &context, const QDate &dateFrom, const QDate &dateTo);
    void buildEmployeeDetailedData(RequestContext &context, const QDate &dateFrom, const QDate &dateTo);

    // Employees of the administrator employed over the whole period; -1 when the query fails
    // (its error text in `error`).
    qint64 collectActiveEmployees(QSqlDatabase &db, const QDate &first, const QDate &last, uint aid,
                                  QString *error = nullptr);
    // Employee records of the period; an invalid variant when the query fails (its error
    // text in `error`). `present` counts the records marked present.
    QVariant collectEmployeeData(QSqlDatabase &db, const QDate &first, const QDate &last, uint aid,
                                 uint &present, QString *error = nullptr);
    QVariant collectEmployeeDetailedData(QSqlDatabase &db, const QDate &first, const QDate &last, uint aid,
                                         uint &present, QString *error = nullptr);

private:
    void buildDay(RequestContext &context, const QString &period, bool detailed, const char *debugName);
    void buildMonth(RequestContext &context, const QString &period, bool detailed, const char *debugName);
    void buildAnswer(RequestContext &context, const QDate &dateFrom, const QDate &dateTo, bool detailed);
    QVariant collect(QSqlDatabase &db, const QDate &first, const QDate &last, uint aid, uint &present,
                     bool detailed, QString *error);
};
