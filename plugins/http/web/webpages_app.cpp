// Routing of the pages of a running session: every page comes from the route table.
#include "webworker.h"

#include "webcommon.h"
#include "webroutes.h"

bool WebWorker::routeAppPage()
{
    const WebPageRoute *route = WebRoutes::page(parts, WebPageRoute::Page);
    if (!route)
        return false;
    route->handler(*this);
    return true;
}

void WebWorker::pageHome()
{
    if (parts.size() == 1 && parts.at(0) != QLatin1String("tarvo")) {
        addAlert(t("Požadovaná stránka '%1' nebola nájdená!").arg(Web::esc(QLatin1Char('/') + currentPath)), QStringLiteral("error"));
        statusCode = 404;
    }
    routeHomePage();
}

void WebWorker::pagePassword()
{
    tplValues.insert(QStringLiteral("title"), t("Zmena hesla"));
    tplValues.insert(QStringLiteral("body"), htmlPasswordForm());
}

void WebWorker::pageOptions()
{
    tplValues.insert(QStringLiteral("title"), t("Nastavenia"));
    tplValues.insert(QStringLiteral("body"), htmlOptionsForm());
}

void WebWorker::pageDay()
{
    tplValues.insert(QStringLiteral("title"), t("Detail dňa"));
    // A day that is no number is day 0: the page only reads, and only the person shown.
    tplValues.insert(QStringLiteral("body"), htmlDetailPage(parts.value(3).toUInt()));
}

void WebWorker::pageMonth(bool card)
{
    tplValues.insert(QStringLiteral("title"), t("Mesačný prehľad dochádzky"));
    tplValues.insert(QStringLiteral("body"), htmlOverviewPage(card));
}
