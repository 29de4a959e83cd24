#include "webroutes.h"

#include "webworker.h"

// The handlers are the worker's own: this table reaches them as a friend.
struct WebRouteHandlers
{
    static bool entrance(WebWorker &w, QString &) { return w.processEntranceForm(); }
    static bool deleteEntrance(WebWorker &w, QString &) { return w.processDeleteEntranceForm(); }
    static bool inter(WebWorker &w, QString &) { return w.processInterForm(); }
    static bool deleteInter(WebWorker &w, QString &) { return w.processDeleteInterForm(); }
    static bool options(WebWorker &w, QString &lng) { return w.processOptionsForm(lng); }
    static bool planEntrance(WebWorker &w, QString &) { return w.processPlanEntranceForm(); }
    static bool planEdit(WebWorker &w, QString &) { return w.processPlanEditForm(); }
    static bool order(WebWorker &w, QString &) { return w.checkOrderLimits(); }
    static bool request(WebWorker &w, QString &) { return w.processRequestForm(); }
    static bool requestStatement(WebWorker &w, QString &) { return w.processRequestStatementForm(); }
};

const QList<WebWriteRoute> &WebRoutes::writes()
{
    using R = WebWriteRoute;
    static const QList<WebWriteRoute> routes{
        {"entranceForm", R::Frame, "/tarvo/attendance/detail/<day>/add/ent", "attendance", &WebRouteHandlers::entrance},
        {"deleteEntranceForm", R::Frame, "/tarvo/attendance/detail/<day>/del/ent/<id>", "attendance", &WebRouteHandlers::deleteEntrance},
        {"interForm", R::Frame, "/tarvo/attendance/detail/<day>/add/ad", "attendance", &WebRouteHandlers::inter},
        {"deleteInterForm", R::Frame, "/tarvo/attendance/detail/<day>/del/ad/<id>", "attendance", &WebRouteHandlers::deleteInter},
        {"optionsForm", R::Frame, "/tarvo/options", "settings", &WebRouteHandlers::options},
        {"planEntranceForm", R::Frame, "/tarvo/plan", "plan", &WebRouteHandlers::planEntrance},
        {"planEditForm", R::Frame, "/tarvo/plan", "plan", &WebRouteHandlers::planEdit},
        {"orderForm", R::Catering, "/tarvo/catering/<offset>", "catering", &WebRouteHandlers::order},
        {"requestForm", R::Requests, "/tarvo/requests/add", "requests", &WebRouteHandlers::request},
        {"requestStatForm", R::Requests, "/tarvo/requests/<rid>/<a|d|s>", "requests", &WebRouteHandlers::requestStatement},
    };
    return routes;
}

const WebWriteRoute *WebRoutes::find(WebWriteRoute::Site site, const QString &formName)
{
    for (const WebWriteRoute &r : writes())
        if (r.site == site && formName == QLatin1String(r.formName))
            return &r;
    return nullptr;
}
