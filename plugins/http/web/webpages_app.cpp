// Routing of the application pages below /tarvo.
#include "webworker.h"

#include "webcommon.h"

bool WebWorker::routeAppPage(const QString &page)
{
    if (page == QLatin1String("attendance")) {
        if (!mayReadAttendance())
            return true;
        const QString sub = parts.value(2);
        if (sub == QLatin1String("detail") && parts.size() >= 4) {
            tplValues.insert(QStringLiteral("title"), t("Detail dňa"));
            if (parts.size() >= 6) {
                routeDayForms();
                return true;
            }
            // A day that is no number is day 0: the page only reads, and only the person shown.
            tplValues.insert(QStringLiteral("body"), htmlDetailPage(parts.value(3).toUInt()));
            return true;
        }
        if (sub == QLatin1String("write")) {
            routeClockIn();
            return true;
        }
        tplValues.insert(QStringLiteral("title"), t("Mesačný prehľad dochádzky"));
        tplValues.insert(QStringLiteral("body"), htmlOverviewPage(parts.last() == QLatin1String("pdf")));
        return true;
    }
    if (page == QLatin1String("requests")) {
        routeRequests();
        return true;
    }
    if (page == QLatin1String("plan")) {
        routePlan();
        return true;
    }
    if (page == QLatin1String("catering")) {
        routeCatering();
        return true;
    }
    return false;
}
