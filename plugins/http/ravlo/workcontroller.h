#pragma once

#include "iendpointcontroller.h"

// "work": worked hours per person of a day or a month.
class WorkController : public IEndpointController
{
public:
    WorkController()
    {
        name = QStringLiteral("work");
        kinds = {QStringLiteral("daily"), QStringLiteral("monthly")};
    }
    void process(RequestContext &context) override;
    void processDailyData(RequestContext &context, const QString &filter);
    void processMonthlyData(RequestContext &context, const QString &filter);
};
