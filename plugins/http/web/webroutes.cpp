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
    static bool password(WebWorker &w, QString &)
    {
        w.processPasswordForm();
        return false;
    }

    // Pages. The login, logout and generated-file routes are answered by the router's own steps.
    static void none(WebWorker &) {}
    static void home(WebWorker &w) { w.pageHome(); }
    static void password(WebWorker &w) { w.pagePassword(); }
    static void options(WebWorker &w) { w.pageOptions(); }
    static void dayForm(WebWorker &w)
    {
        if (w.mayReadAttendance())
            w.routeDayForms();
    }
    static void day(WebWorker &w)
    {
        if (w.mayReadAttendance())
            w.pageDay();
    }
    static void month(WebWorker &w)
    {
        if (w.mayReadAttendance())
            w.pageMonth(false);
    }
    static void card(WebWorker &w)
    {
        if (w.mayReadAttendance())
            w.pageMonth(true);
    }
    static void clockIn(WebWorker &w, void (WebWorker::*step)())
    {
        if (w.mayReadAttendance() && w.clockInOpen())
            (w.*step)();
    }
    static void clockInList(WebWorker &w) { clockIn(w, &WebWorker::clockInList); }
    static void clockInPost(WebWorker &w) { clockIn(w, &WebWorker::clockInPost); }
    static void clockInForm(WebWorker &w) { clockIn(w, &WebWorker::clockInForm); }
    static void clockInShown(WebWorker &w) { clockIn(w, &WebWorker::clockInShown); }
    static void clockInWithdraw(WebWorker &w) { clockIn(w, &WebWorker::clockInWithdraw); }
    static void clockInInvalid(WebWorker &w) { clockIn(w, &WebWorker::clockInInvalid); }
    // A request form posted to any requests page runs first; its page then follows.
    static void requests(WebWorker &w, void (WebWorker::*step)())
    {
        if (w.dispatchRequestForms())
            w.routeAppPage();
        else
            (w.*step)();
    }
    static void requestShifts(WebWorker &w) { requests(w, &WebWorker::requestsShifts); }
    static void requestInters(WebWorker &w) { requests(w, &WebWorker::requestsInters); }
    static void requestNew(WebWorker &w) { requests(w, &WebWorker::requestsForm); }
    static void requestEdit(WebWorker &w) { requests(w, &WebWorker::requestsForm); }
    static void requestDecision(WebWorker &w) { requests(w, &WebWorker::requestsDecision); }
    static void requestDetail(WebWorker &w) { requests(w, &WebWorker::requestsDetail); }
    static void requestList(WebWorker &w) { requests(w, &WebWorker::requestsList); }
    static void plan(WebWorker &w) { w.routePlan(); }
    static void catering(WebWorker &w) { w.routeCatering(); }
};

const QList<WebWriteRoute> &WebRoutes::writes()
{
    using R = WebWriteRoute;
    using H = WebRouteHandlers;
    static const QList<WebWriteRoute> routes{
        {"entranceForm", R::Frame, "/tarvo/attendance/detail/<day>/add/ent", "attendance", &H::entrance},
        {"deleteEntranceForm", R::Frame, "/tarvo/attendance/detail/<day>/del/ent/<id>", "attendance", &H::deleteEntrance},
        {"interForm", R::Frame, "/tarvo/attendance/detail/<day>/add/ad", "attendance", &H::inter},
        {"deleteInterForm", R::Frame, "/tarvo/attendance/detail/<day>/del/ad/<id>", "attendance", &H::deleteInter},
        {"optionsForm", R::Frame, "/tarvo/options", "settings", &H::options},
        {"planEntranceForm", R::Frame, "/tarvo/plan", "plan", &H::planEntrance},
        {"planEditForm", R::Frame, "/tarvo/plan", "plan", &H::planEdit},
        {"changePass", R::Field, "/tarvo/password", "password", &H::password},
        {"orderForm", R::Catering, "/tarvo/catering/<offset>", "catering", &H::order},
        {"requestForm", R::Requests, "/tarvo/requests/add", "requests", &H::request},
        {"requestStatForm", R::Requests, "/tarvo/requests/<rid>/<a|d|s>", "requests", &H::requestStatement},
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

const QList<WebPageRoute> &WebRoutes::pages()
{
    using P = WebPageRoute;
    using H = WebRouteHandlers;
    // First match wins: the longer paths of a page before its shorter ones.
    static const QList<WebPageRoute> routes{
        {"file", "/tarvo/tmpf/<name>", P::Read, P::Files, "files", &H::none, true},
        {"login", "/tarvo/login", P::Session, P::Login, "session", &H::none, false, true, "wasLogin"},
        {"logout", "/tarvo/logout", P::Session, P::Logout, "session", &H::none},
        {"home", "/", P::Read, P::Page, "presence", &H::home},
        {"password", "/tarvo/password", P::Read, P::Page, "password", &H::password},
        {"options", "/tarvo/options", P::Read, P::Page, "settings", &H::options},
        {"dayForm", "/tarvo/attendance/detail/<day>/<action>/<kind>/...", P::Read, P::Page, "attendance", &H::dayForm},
        {"day", "/tarvo/attendance/detail/<day>/...", P::Read, P::Page, "attendance", &H::day},
        {"clockIn", "/tarvo/attendance/write", P::Read, P::Page, "attendance", &H::clockInList},
        {"clockInCheck", "/tarvo/attendance/write/check", P::Write, P::Page, "attendance", &H::clockInPost},
        {"clockInForm", "/tarvo/attendance/write/<iid>", P::Read, P::Page, "attendance", &H::clockInForm},
        {"clockInShown", "/tarvo/attendance/write/check/<id>", P::Read, P::Page, "attendance", &H::clockInShown},
        {"clockInDel", "/tarvo/attendance/write/del/<id>", P::Write, P::Page, "attendance", &H::clockInWithdraw},
        {"clockInOther", "/tarvo/attendance/write/...", P::Read, P::Page, "attendance", &H::clockInInvalid},
        {"card", "/tarvo/attendance/.../pdf", P::Read, P::Page, "attendance", &H::card},
        {"month", "/tarvo/attendance/...", P::Read, P::Page, "attendance", &H::month},
        {"requestShifts", "/tarvo/requests/shifts/<day>/...", P::Read, P::Page, "requests", &H::requestShifts},
        {"requestInters", "/tarvo/requests/inters/<uid>/...", P::Read, P::Page, "requests", &H::requestInters},
        {"requestNew", "/tarvo/requests/add/...", P::Read, P::Page, "requests", &H::requestNew},
        {"requestEdit", "/tarvo/requests/<#>/edit/...", P::Read, P::Page, "requests", &H::requestEdit},
        {"requestDecision", "/tarvo/requests/<#>/[a|d|s]/...", P::Read, P::Page, "requests", &H::requestDecision},
        {"requestDetail", "/tarvo/requests/<#>/...", P::Read, P::Page, "requests", &H::requestDetail},
        {"requests", "/tarvo/requests/...", P::Read, P::Page, "requests", &H::requestList},
        {"plan", "/tarvo/plan/...", P::Read, P::Page, "plan", &H::plan},
        {"catering", "/tarvo/catering/...", P::Read, P::Page, "catering", &H::catering},
    };
    return routes;
}

namespace {

bool segmentMatches(const QString &pattern, const QString &segment)
{
    if (pattern == QLatin1String("<#>")) {
        bool ok = false;
        return segment.toUInt(&ok) > 0 && ok;
    }
    if (pattern.startsWith(QLatin1Char('<')))
        return true;
    if (pattern.startsWith(QLatin1Char('['))) {
        const QStringList choices = pattern.mid(1, pattern.size() - 2).split(QLatin1Char('|'));
        return choices.contains(segment, Qt::CaseInsensitive);
    }
    return pattern == segment;
}

bool segmentsMatch(const QStringList &pattern, int p, const QStringList &parts, int i)
{
    if (p == pattern.size())
        return i == parts.size();
    if (pattern.at(p) == QLatin1String("...")) {
        for (int rest = i; rest <= parts.size(); ++rest)
            if (segmentsMatch(pattern, p + 1, parts, rest))
                return true;
        return false;
    }
    return i < parts.size() && segmentMatches(pattern.at(p), parts.at(i)) && segmentsMatch(pattern, p + 1, parts, i + 1);
}

} // namespace

bool WebRoutes::matches(const WebPageRoute &route, const QStringList &parts)
{
    const QString path = QLatin1String(route.path);
    // The home page: no segment, or one.
    if (path == QLatin1String("/"))
        return parts.size() <= 1;
    QStringList pattern = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (pattern.isEmpty() || parts.isEmpty())
        return false;
    if (route.exactFirst && parts.first() != pattern.first())
        return false;
    return segmentsMatch(pattern, 1, parts, 1);
}

const WebPageRoute *WebRoutes::page(const QStringList &parts, WebPageRoute::Stage stage, const QStringList &posted)
{
    for (const WebPageRoute &r : pages()) {
        if (r.stage != stage || !matches(r, parts))
            continue;
        if (r.postOnly && !posted.contains(QLatin1String(r.field)))
            continue;
        return &r;
    }
    return nullptr;
}
