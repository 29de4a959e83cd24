#pragma once

#include <QList>
#include <QString>

class WebWorker;

// A posted form that writes: the page code that dispatches it, where the page posts it and what
// it writes. Every form write goes through this table; the clock-in and the password form are
// dispatched by their paths.
struct WebWriteRoute
{
    enum Site { Frame, Catering, Requests };

    const char *formName; // the posted "formName"
    Site site;            // the page code that dispatches it
    const char *path;     // where the page posts it ("<day>" a day's midnight, "<rid>" a request)
    const char *entity;   // attendance, plan, catering, requests, settings
    // Runs the form; true when the page the form's "url" names follows. `language` is the
    // session's language, changed by the options form.
    bool (*handler)(WebWorker &worker, QString &language);
};

namespace WebRoutes {
const QList<WebWriteRoute> &writes();
// The route of a form posted to a site, null when the site dispatches no such form.
const WebWriteRoute *find(WebWriteRoute::Site site, const QString &formName);
}
