// The page frame: session steps of every page, menus, home, login, password and options pages.
#include "webworker.h"

#include "presentpeoplemodel.h"

#include "tarvodbsettings.h"
#include "timehelpers.h"
#include "webcommon.h"
#include "webroutes.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrlQuery>

// Turns the short code that travels in the "m" query parameter, or is set by routePage() itself,
// into a translated sentence. An unknown or empty code gives an empty string, which the caller
// takes as "no alert", so text typed into the address is never shown. The result is plain text and
// the caller escapes it.
QString WebWorker::loginMessage(const QString &code) const
{
    if (code == QLatin1String("pass"))
        return t("Heslo bolo úspešne zmenené, pri nasledujúcom prihlásení použite nové heslo");
    if (code == QLatin1String("ended"))
        return t("Mimo pracovný pomer!");
    if (code == QLatin1String("blocked"))
        return t("Prístup správcu bol zablokovaný.");
    if (code == QLatin1String("expired"))
        return t("Prihlásenie vypršalo, prihláste sa znova.");
    return QString();
}

// Runs for each page in a fixed order: logout, login page when there is no session, access check,
// selections, posted forms, menu and header, then the page itself. Each early return leaves either
// template values, a raw response or an ended session behind, and the later steps must not run
// after it.
void WebWorker::routePage()
{
    // The segments count from the site part: /tarvo/login gives "tarvo" and "login", so index 1 is
    // the page. value() returns an empty string when the path is shorter, so no length check is
    // needed here.
    const QString page = parts.value(1);
    const bool twoSegments = parts.size() == 2;

    // Logout: with the form token of the session (link or form), else a question.
    if (session.isValid() && WebRoutes::page(parts, WebPageRoute::Logout)) {
        // A posted logout carries the token in its body, the menu link carries it in the query as
        // "t". The session ends only when the token matches, so a bare visit to the logout path
        // gets the question instead.
        const QString given = method == QLatin1String("POST")
                                  ? postData.value(QStringLiteral("csrf"))
                                  : QUrlQuery(requestUrl).queryItemValue(QStringLiteral("t"));
        if (Web::equalSecret(given, session.csrf)) {
            endSession(QString());
            return;
        }
        tplValues.insert(QStringLiteral("title"), t("Odhlásenie"));
        tplValues.insert(QStringLiteral("body"),
                         QStringLiteral("<form method=\"post\" action=\"%1/tarvo/logout\" class=\"text-center\">"
                                        "<button type=\"submit\" class=\"btn btn-primary\" name=\"logout\">%2</button></form>")
                             .arg(pathPrefix, t("Odhlásiť")));
        return;
    }

    if (!session.isValid()) {
        // The login page, for any path.
        if (staleToken && method == QLatin1String("GET"))
            addCookie(QStringLiteral("token"), QString(), true);
        // The idle check is called before code.isEmpty() is tested, so it runs even when the
        // address already names a code. That code still wins: "expired" is filled in only when "m"
        // was empty.
        QString code = QUrlQuery(requestUrl).queryItemValue(QStringLiteral("m"));
        // A session that ended for idleness says so on its next page.
        if (staleToken && SessionStore::instance().takeIdleEnd(cookies.value(QStringLiteral("token")), nowSecs())
            && code.isEmpty())
            code = QStringLiteral("expired");
        // The alert style follows the code: "pass" is shown as done, "ended" as a warning, and the
        // rest, such as "blocked" and "expired", as info.
        const QString msg = loginMessage(code);
        if (!msg.isEmpty())
            addAlert(Web::esc(msg), code == QLatin1String("pass") ? QStringLiteral("done")
                                    : code == QLatin1String("ended") ? QStringLiteral("warning") : QStringLiteral("info"));
        // Remembers where to go after login. A request for /tarvo/plan gives "/tarvo/plan", while
        // the login page passes on the "r" it was called with, so the target survives another
        // round of the form. Logout and an empty path give no target, otherwise a login could lead
        // straight back to logout.
        QString returnPath;
        if (!(twoSegments && (page == QLatin1String("login") || page == QLatin1String("logout"))) && !parts.isEmpty())
            returnPath = QLatin1Char('/') + currentPath;
        if (twoSegments && page == QLatin1String("login"))
            returnPath = QUrlQuery(requestUrl).queryItemValue(QStringLiteral("r"), QUrl::FullyDecoded);
        tplValues.insert(QStringLiteral("title"), t("prihlásenie"));
        tplValues.insert(QStringLiteral("page-description"), t("Pre vstup do dochádzkového systému sa vyžaduje prihlásenie"));
        // The "r" value comes from the address, so it goes through Web::localPath() before it is
        // put into the form. An empty result simply leaves the parameter out.
        tplValues.insert(QStringLiteral("body"), htmlLoginForm(QString(), Web::localPath(returnPath, QString())));
        return;
    }

    // The session's person or administrator must still be allowed in. Only the database's
    // answer decides: an error (the database gone a moment) ended every session that made a
    // request, as if blocked or out of employment; now it is answered and the session stays.
    if (session.isAdmin) {
        bool ok = false, failed = false;
        admin = dbGetAdmin(session.id, &ok, &failed);
        // failed has to be tested before ok: ok starts as false, and a query that could not run
        // would otherwise end the session as "blocked".
        if (failed) {
            rawResponse = renderDatabaseUnavailable();
            return;
        }
        if (!ok) {
            endSession(QStringLiteral("blocked"));
            return;
        }
        // Reached only for an accepted administrator. Empty parts are dropped, so "3,,7" gives two
        // ids and an empty string gives an empty list rather than one blank id.
        adminPeopleUids = admin.peopleUids.split(QLatin1Char(','), Qt::SkipEmptyParts);
    } else {
        bool failed = false;
        const QVariantMap self = dbGetPerson(session.id, 0, &failed);
        if (failed) {
            rawResponse = renderDatabaseUnavailable();
            return;
        }
        // A NULL or absent end converts to 0, which means employment without an end date.
        const qint64 end = self.value(QStringLiteral("end")).toLongLong();
        // An empty record here means the person was not found, because a failed query has already
        // returned. The time is compared with tsNextDayStart(end) and not with end itself, so the
        // last day of employment still counts as allowed.
        if (self.isEmpty() || self.value(QStringLiteral("status")).toUInt() != 1 || (end != 0 && nowSecs() >= tsNextDayStart(end))) {
            endSession(QStringLiteral("ended"));
            return;
        }
    }
    showSecs = cookies.value(QStringLiteral("cbOptSec")) == QLatin1String("on");
    groupsPlanEnabled = settings->variableGet(QStringLiteral("groupsPlanEnabled"), false).toBool();
    processSelections();
    // The record read above served only the access check. The person used by the pages is read
    // here for currentUid and currentMonth, which for an administrator is not the session's own
    // id.
    person = dbGetPerson(currentUid, currentMonth);

    // The password form is recognised by its changePass field, as it sends no formName. The route
    // table must keep a Field route of that name, because the result of find() is used directly.
    // When the handler sets a redirect, no page is built.
    if (method == QLatin1String("POST") && postData.contains(QStringLiteral("changePass"))) {
        QString lng = language;
        WebRoutes::find(WebWriteRoute::Field, QStringLiteral("changePass"))->handler(*this, lng);
        if (!redirectTo.isEmpty())
            return;
    }

    // A posted form: its handler, and on success the page its "url" names.
    const QString formName = postData.value(QStringLiteral("formName"));
    if (!formName.isEmpty()) {
        // The handler gets lng by reference and may change it. The language is then switched
        // whether or not the handler reported success, and before the menu is built, since the
        // menu texts are translated at that moment.
        QString lng = language;
        const WebWriteRoute *route = WebRoutes::find(WebWriteRoute::Frame, formName);
        // An unknown form name finds no route, so done is false and the page of the request's own
        // path is shown.
        const bool done = route && route->handler(*this, lng);
        if (lng != language && !changeLanguageTo(lng)) {
            qWarning("WebWorker::buildResponse() - change language to '%s' failed!", qPrintable(lng));
            addAlert(t("Jazyk sa nepodarilo zmeniť na %1!").arg(Web::esc(lng)), QStringLiteral("info"));
        }
        const QString url = Web::localPath(postData.value(QStringLiteral("url")), QString());
        // Replaces the path within the same request, without a redirect. This must come before the
        // menu and header, which take the active link and the return address from parts and
        // currentPath. After a failed handler the path stays, so the user sees the posted page
        // again.
        if (done && !url.isEmpty()) {
            splitUrlPath(url, parts);
            currentPath = parts.join(QLatin1Char('/'));
        }
    }

    // Must run before htmlMainMenu() and before the home page, as both only read the list filled
    // here.
    buildMenuLinks(parts);
    tplValues.insert(QStringLiteral("header"),
                     QStringLiteral("<div class=\"col-md-6\">%1: <span class=\"bold\">%2</span></div><div class=\"col-md-6\">%3</div>")
                         .arg(t("Prihlásený"), Web::esc(session.isAdmin ? adminDisplayName() : personFullName(person)),
                              htmlUserButtons()));
    tplValues.insert(QStringLiteral("main-nav"), htmlMainMenu());

    // The page of the path, from the route table; any other path of a running session gets the
    // page frame with its default body.
    routeAppPage();
}

void WebWorker::routeHomePage()
{
    tplValues.insert(QStringLiteral("title"), t("Hlavná stránka"));
    // Who may see everybody's presence: the built-in administrators and those with the first right.
    if (session.isAdmin && (admin.isSystemAdmin() || (admin.perms & 1))) {
        tplValues.insert(QStringLiteral("body"), htmlPresentPage());
        return;
    }
    tplValues.insert(QStringLiteral("page-description"), t("Vyberte si z ponuky požadovanú akciu"));
    tplValues.insert(QStringLiteral("body"), htmlHomePage());
}

// Writes count only on success and returns false otherwise, leaving the caller's value as it was.
bool WebWorker::dbGetPresentCount(int &count)
{
    // The administrator's own people, as the lists beside it: the whole company was counted.
    QSqlQuery q(db);
    // Counts active people whose employment has begun and has not ended; a NULL end is open-ended.
    // The subquery is added only for aid above 1, the same limit that htmlPresentPage() gives to
    // its lists.
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM people WHERE status=1 AND begin <= UNIX_TIMESTAMP() "
                             "AND (end IS NULL OR end >= UNIX_TIMESTAMP())")
              + (admin.aid > 1 ? QStringLiteral(" AND uid IN (SELECT uid FROM admins_people WHERE aid = ?)") : QString()));
    // This condition must stay the same as the one that adds the placeholder, or the number of
    // bound values would not match the statement.
    if (admin.aid > 1)
        q.addBindValue(admin.aid);
    if (!q.exec() || !q.next()) {
        if (q.lastError().isValid())
            qCritical().noquote() << "WebWorker::dbGetPresentCount() - ERROR: \n" << q.lastError().text();
        return false;
    }
    count = q.value(0).toInt();
    return true;
}

// The caption and the time heading go into the HTML as they are, so callers must pass text that is
// ready for it. Names and times from the model are escaped here. An empty model gives a table with
// a heading and no rows.
QString WebWorker::htmlPresentTable(const PresentPeopleModel &model, const QString &caption, const QString &timeHeading) const
{
    QString out = QStringLiteral("<div class=\"table-scroll\"><table id=\"present-info\" class=\"fullWidth grid\">\n<caption>%1</caption>\n"
                                 "<thead><tr><th></th><th>%2</th><th>%3</th></tr></thead>\n<tbody>\n")
                      .arg(caption, t("Zamestnanec"), timeHeading);
    // The row number fills %1 first, then both texts are filled in by one arg() call. In that call
    // inserted text is not searched again, so a name containing "%3" stays as it is.
    for (int row = 0; row < model.rowCount(); ++row)
        out += QStringLiteral("<tr><td class=\"thead alRight\">%1</td><td>%2</td><td>%3</td></tr>\n")
                   .arg(row + 1)
                   .arg(Web::esc(model.index(row, PresentPeopleModel::ColName).data().toString()),
                        Web::esc(model.index(row, PresentPeopleModel::ColTime).data().toString()));
    return out + QStringLiteral("</tbody>\n</table></div>\n");
}

// One model serves both tables. Each setAbsent() is followed by refresh() before the row count and
// rows are read, and the first table is already turned into text when the model switches to the
// absent people.
QString WebWorker::htmlPresentPage()
{
    int active = 0;
    // A failed count is shown as 0, so the page with both lists still appears.
    if (!dbGetPresentCount(active))
        active = 0;
    QString out = QStringLiteral("<div class=\"row fadeIn animated\">\n<div class=\"col-md-6 col-sm-12\">\n");
    PresentPeopleModel model;
    // The level is capped before it is narrowed to eight bits: 256 would otherwise wrap to 0 and
    // turn the output off.
    model.debugLevel = quint8(qMin<int>(debugLevel, 255));
    model.setDatabase(db);
    model.setUseGroupsPlan(groupsPlanEnabled);
    // Ids 0 and 1 see everybody, another administrator his own people.
    model.setRestrictedAid(admin.aid > 1 ? admin.aid : 0);
    model.setAbsent(false);
    model.refresh();
    tplValues.insert(QStringLiteral("page-description"), t("Prítomní zamestnanci %1 / %2").arg(model.rowCount()).arg(active));
    out += htmlPresentTable(model, t("Prítomní zamestnanci (%1)").arg(model.rowCount()), t("Príchod")) + QStringLiteral("<p>&nbsp;</p>");
    model.setAbsent(true);
    model.refresh();
    out += htmlPresentTable(model, t("Neprítomní zamestnanci (%1)").arg(model.rowCount()), t("Odchod"));
    return out + QStringLiteral("</div>\n</div>\n");
}

// Rebuilds the list from scratch, so a second call leaves no duplicates, and without a valid
// session the list stays empty. Texts and addresses are stored unescaped; the methods that print
// them do the escaping.
void WebWorker::buildMenuLinks(const QStringList &segments)
{
    if (debugLevel)
        qDebug().noquote() << "WebWorker::buildMenuLinks(" + segments.join(QLatin1Char('/')) + QLatin1Char(')');
    menuLinks.clear();
    if (!session.isValid())
        return;
    const QString s2 = segments.value(1);
    const QString s3 = segments.value(2);
    // The reading entry is active for every attendance path except the writing one, so
    // /tarvo/attendance without a third segment marks it too. An administrator has no writing
    // entry, so on /tarvo/attendance/write none of his links is marked.
    const bool attendance = segments.size() >= 2 && s2 == QLatin1String("attendance");
    const QString read = pathPrefix + QStringLiteral("/tarvo/attendance/read");
    // The list depends on the kind of session only; the pages check access themselves.
    if (session.isAdmin)
        menuLinks.append({read, t("Dochádzka"), t("Dochádzka zamestnancov"), attendance && s3 != QLatin1String("write")});
    else
        menuLinks.append({read, t("Prezeranie"), t("Prezeranie dochádzky"), attendance && s3 != QLatin1String("write")});
    if (!session.isAdmin)
        menuLinks.append({pathPrefix + QStringLiteral("/tarvo/attendance/write"), t("Zápis"), t("Zápis dochádzky"),
                          attendance && segments.size() >= 3 && s3 == QLatin1String("write")});
    menuLinks.append({pathPrefix + QStringLiteral("/tarvo/requests"), t("Žiadanky"), t("Žiadanky"),
                      segments.size() >= 2 && s2 == QLatin1String("requests")});
    if (session.isAdmin)
        menuLinks.append({pathPrefix + QStringLiteral("/tarvo/plan"), t("Plán"), t("Plán dochádzky"),
                          segments.size() >= 2 && s2 == QLatin1String("plan")});
    menuLinks.append({pathPrefix + QStringLiteral("/tarvo/catering"), t("Strava"), t("Strava"),
                      segments.size() >= 2 && s2 == QLatin1String("catering")});
}

// Needs buildMenuLinks() to have run for this request. An entry lacking its address, label or
// title is left out, and htmlHomePage() applies the same rule, so both show the same set.
QString WebWorker::htmlMainMenu() const
{
    if (debugLevel)
        qDebug("WebWorker::htmlMainMenu()");
    QString out = QStringLiteral("<ul class=\"nav navbar-nav\">\n");
    for (const MenuLink &m : menuLinks) {
        if (m.url.isEmpty() || m.label.isEmpty() || m.title.isEmpty())
            continue;
        out += QStringLiteral("  <li><a href=\"%1\" class=\"%2\" title=\"%3\">%4</a></li>\n")
                   .arg(Web::esc(m.url), m.active ? QStringLiteral("is-active") : QString(), Web::esc(m.title),
                        Web::esc(m.label));
    }
    return out + QStringLiteral("</ul>\n");
}

// Prints the menu links as large buttons. It uses the longer title as the button text, where the
// menu shows the label.
QString WebWorker::htmlHomePage() const
{
    if (debugLevel)
        qDebug("WebWorker::htmlHomePage()");
    QString out = QStringLiteral("<div class=\"row fadeIn animated\">\n");
    for (const MenuLink &m : menuLinks) {
        if (m.url.isEmpty() || m.label.isEmpty() || m.title.isEmpty())
            continue;
        out += QStringLiteral("<div class=\"row text-center form-group\"><a class=\"btn btn-primary btn-lg btn-home\" href=\"%1\">%2</a></div>\n")
                   .arg(Web::esc(m.url), Web::esc(m.title));
    }
    return out + QStringLiteral("</div>\n");
}

QString WebWorker::htmlUserButtons() const
{
    // All values must go in through one arg() call. The encoded path can contain sequences such as
    // "%20", which a following chained arg() would take for a placeholder. The path starts with a
    // slash and has no prefix, because the options form adds pathPrefix itself.
    return QStringLiteral("<div class=\"btn-group btn-group-xs pull-right\" role=\"group\">"
                          "<a class=\"btn btn-info\" href=\"%1/tarvo/password\">%2</a>"
                          "<a class=\"btn btn-default\" href=\"%1/tarvo/options?redir=%3\" title=\"%4\"><i class=\"fa fa-cog\"></i></a>"
                          "<a class=\"btn btn-default\" id=\"logoutLink\" href=\"%1/tarvo/logout?%5\">%6</a></div>")
        .arg(pathPrefix, t("Zmeniť heslo"), Web::esc(QString::fromLatin1(QUrl::toPercentEncoding(QLatin1Char('/') + currentPath, "/"))),
             t("Nastavenia"), csrfQuery(), t("Odhlásiť"));
}

// The return path travels in the form's address, for example /tarvo/login?r=/tarvo/plan, with
// slashes left readable by the encoding. routePage() reads it back fully decoded when the login
// page is shown again. The login name can be filled in again, the password field is always blank.
QString WebWorker::htmlLoginForm(const QString &login, const QString &returnPath) const
{
    QString action = pathPrefix + QStringLiteral("/tarvo/login");
    if (!returnPath.isEmpty())
        action += QStringLiteral("?r=") + QString::fromLatin1(QUrl::toPercentEncoding(returnPath, "/"));
    return QStringLiteral(
               "<div class=\"col-md-4 col-sm-12 col-form\">\n"
               "<h2 class=\"title-style-2\">%1</h2>\n"
               "<form name=\"login\" id=\"loginForm\" method=\"post\" action=\"%2\">\n"
               "<div class=\"form-group\"><input type=\"text\" class=\"form-control\" name=\"loginID\" id=\"loginID\" value=\"%3\" placeholder=\"%4\" autocomplete=\"username\" autofocus></div>\n"
               "<div class=\"form-group\"><input type=\"password\" class=\"form-control\" name=\"loginPwd\" id=\"loginPwd\" value=\"\" placeholder=\"%5\" autocomplete=\"current-password\"></div>\n"
               "<input type=\"hidden\" name=\"wasLogin\" value=\"ok\">\n"
               "<button type=\"submit\" class=\"btn btn-primary pull-right\" name=\"login\" id=\"loginBut\">%6</button>\n"
               "</form></div>\n")
        .arg(t("Prihlásenie"), Web::esc(action), Web::esc(login), t("Osobné číslo zamestnanca / e-mail správcu"),
             t("Heslo"), t("Prihlásiť"));
}

// The hidden changePass field is what routePage() looks for. With no formName and no "url" in the
// form, the general form step is skipped and the path stays unchanged.
QString WebWorker::htmlPasswordForm() const
{
    return QStringLiteral(
               "<div class=\"row\"><div class=\"col-md-4 col-md-offset-4 col-sm-12 col-form\">\n"
               "<h2 class=\"title-style-2\">%1</h2>\n"
               "<form name=\"pass\" id=\"passForm\" method=\"post\" action=\"%2/tarvo/password\">\n"
               "<div class=\"form-group\"><input type=\"password\" class=\"form-control\" name=\"oldPass\" placeholder=\"%3\" autocomplete=\"current-password\"></div>\n"
               "<div class=\"form-group\"><input type=\"password\" class=\"form-control\" name=\"newPass\" placeholder=\"%4\" autocomplete=\"new-password\"></div>\n"
               "<div class=\"form-group\"><input type=\"password\" class=\"form-control\" name=\"newPass2\" placeholder=\"%5\" autocomplete=\"new-password\"></div>\n"
               "<input type=\"hidden\" name=\"changePass\" value=\"ok\">\n"
               "<button type=\"submit\" class=\"btn btn-primary pull-right\" name=\"apply\">%6</button>\n"
               "</form></div></div>\n")
        .arg(t("Zmena hesla"), pathPrefix, t("Aktuálne heslo"), t("Nové heslo"), t("Zopakovať heslo"), t("Potvrdiť"));
}

QString WebWorker::htmlLanguageForm() const
{
    if (debugLevel == 1)
        qDebug("WebWorker::htmlLanguageForm()");
    else if (debugLevel > 1)
        qDebug().noquote() << "WebWorker::htmlLanguageForm() - cook:" << cookies.value(QStringLiteral("lng"))
                           << " dta:" << postData.value(QStringLiteral("lng"));
    // The choice posted, else the one of the cookie, else the one stored with the user: a page
    // shown in the browser's language marks none.
    QString code = postData.contains(QStringLiteral("lng")) ? postData.value(QStringLiteral("lng")) : cookies.value(QStringLiteral("lng"));
    if (code.isEmpty())
        code = session.lng;
    QString out = QStringLiteral("<div class=\"col-md-3 col-sm-12 form-group\">    <label>%1:</label>\n</div>\n").arg(t("Jazyk"));
    out += QStringLiteral("<div class=\"col-md-9 col-sm-12 form-group\">");
    // The labels are only marked for translation here and are translated by t() in the loop, so
    // they follow the language of the current request. The values are compared exactly: "SK"
    // checks the first button, "sk" checks none.
    const struct { const char *id, *value, *label, *name; } languages[] = {
        {"lngSk", "SK", QT_TRANSLATE_NOOP("WebWorker", "Slovenský"), "Slovak"},
        {"lngEn", "EN", QT_TRANSLATE_NOOP("WebWorker", "Anglický"), "English"},
        {"lngDe", "DE", QT_TRANSLATE_NOOP("WebWorker", "Nemecký"), "Deutsch"},
    };
    for (const auto &l : languages)
        out += QStringLiteral("    <div class=\"row\"><input type=\"radio\" id=\"%1\" name=\"lng\"  value=\"%2\" %3> %4 (%5)</div>\n")
                   .arg(QLatin1String(l.id), QLatin1String(l.value),
                        code == QLatin1String(l.value) ? QStringLiteral("checked") : QString(), t(l.label),
                        QLatin1String(l.name));
    return out + QStringLiteral("</div>\n");
}

QString WebWorker::htmlOptionsForm() const
{
    // The page the form goes back to: a local path of this site only.
    QString redir = Web::localPath(QUrlQuery(requestUrl).queryItemValue(QStringLiteral("redir"), QUrl::FullyDecoded),
                                   QStringLiteral("/tarvo/options"));
    // The test looks for the words anywhere in the path. It keeps a saved form from leading to the
    // logout or login page and falls back to the options page.
    if (redir.contains(QLatin1String("logout")) || redir.contains(QLatin1String("login")))
        redir = QStringLiteral("/tarvo/options");
    // A posted form without the box means it was cleared; the request's cookie is the old choice.
    const bool posted = postData.value(QStringLiteral("formName")) == QLatin1String("optionsForm");
    // The box has no value attribute, so browsers send "on" when it is ticked and nothing at all
    // when it is not. The cookie holds the same "on", so one comparison serves both sources.
    const QString secs = posted ? postData.value(QStringLiteral("cbOptSec")) : cookies.value(QStringLiteral("cbOptSec"));
    // The same address is used twice, as the form's action and as the hidden "url" that
    // routePage() opens after the handler succeeds. With redir=/tarvo/plan both are the prefix
    // followed by /tarvo/plan. The language block is inserted in the same arg() call, so its text
    // is not searched for placeholders.
    return QStringLiteral(
               "<div class=\"col-md-4 col-sm-12 col-form\">\n"
               "<h2 class=\"title-style-2\">%1</h2>\n"
               "<form name=\"options\" id=\"optionsForm\" method=\"post\" action=\"%2%3\">\n"
               "<div class=\"row\">%4</div>\n"
               "<div class=\"row\"><div class=\"col-md-12 form-group\"><input type=\"checkbox\" id=\"cbSec\" name=\"cbOptSec\" %5>&nbsp;%6</div></div>\n"
               "<div class=\"row\">&nbsp;</div>\n"
               "<button type=\"submit\" class=\"btn btn-primary pull-right\" name=\"applyOpt\" id=\"applyOpt\">%7</button>\n"
               "<input type=\"hidden\" name=\"formName\" value=\"optionsForm\">\n"
               "<input type=\"hidden\" name=\"url\" value=\"%2%3\">\n"
               "</form></div>\n")
        .arg(t("Nastavenia"), pathPrefix, Web::esc(redir), htmlLanguageForm(),
             secs == QLatin1String("on") ? QStringLiteral("checked") : QString(), t("Zobraziť sekundy"), t("Potvrdiť"));
}

// Uses neither the session nor the database, so the answer shows only that the program responds
// and which version is running.
QString WebWorker::htmlAlivePage() const
{
    return QStringLiteral("<h2>Tarvo Web is alive!</h2>\nVersion: %1\n").arg(version());
}
