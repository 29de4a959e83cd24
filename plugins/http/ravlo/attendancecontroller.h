#pragma once

#include "iendpointcontroller.h"

// "attendance": the day records of a day or the month records of a month of the
// administrator's people.
class AttendanceController : public IEndpointController
{
public:
    AttendanceController()
    {
        name = QStringLiteral("attendance");
        kinds = {QStringLiteral("daily"), QStringLiteral("monthly")};
    }
    void process(RequestContext &context) override;
    void collectDayData(RequestContext &context, const QString &filter);
    void collectMonthData(RequestContext &context, const QString &filter);
};
