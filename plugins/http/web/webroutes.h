#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class WebWorker;

// A posted form: the page code that dispatches it, where the page posts it and what it writes.
// Every form goes through this table; the password form is found by its field "changePass".
struct WebWriteRoute
{
    // Field: a form found by a field of its own rather than by "formName".
    enum Site { Frame, Catering, Requests, Field };

    const char *formName; // the posted "formName" ("changePass" for the password form)
    Site site;            // the page code that dispatches it
    const char *path;     // where the page posts it ("<day>" a day's midnight, "<rid>" a request)
    const char *entity;   // attendance, plan, catering, requests, settings, password
    // Runs the form; true when the page the form's "url" names follows. `language` is the
    // session's language, changed by the options form.
    bool (*handler)(WebWorker &worker, QString &language);
};

// A path the plug-in answers. The router takes every page from this table: a path that matches
// no row gets the page frame with its default body.
struct WebPageRoute
{
    // Read: shows what the session may see; Write: the path itself writes (the clock-in);
    // Session: logs in or out.
    enum Kind { Read, Write, Session };
    // When the router answers it: before the database (generated files), the login post, the
    // logout, or a page of the running session.
    enum Stage { Files, Login, Logout, Page };

    const char *name;   // unique
    // "/tarvo/..." with literal segments, "<x>" for any one segment and a trailing "..." for any
    // further segments (none too). The first segment "tarvo" stands for any segment, as links
    // only name the interface there, unless `exactFirst`.
    const char *path;
    Kind kind;
    Stage stage;
    const char *entity;
    void (*handler)(WebWorker &worker);
    bool exactFirst = false;
    bool postOnly = false; // only a POST of the form field `field` matches
    const char *field = nullptr;
};

namespace WebRoutes {
const QList<WebWriteRoute> &writes();
// The route of a form posted to a site, null when the site dispatches no such form.
const WebWriteRoute *find(WebWriteRoute::Site site, const QString &formName);

const QList<WebPageRoute> &pages();
// The first page route of `stage` that the path segments (after the tenant prefix) match; null
// for none. `posted` holds the form's field names of a POST, empty otherwise.
const WebPageRoute *page(const QStringList &parts, WebPageRoute::Stage stage, const QStringList &posted = {});
bool matches(const WebPageRoute &route, const QStringList &parts);
}
