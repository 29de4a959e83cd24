/*
 * Turns one HTTP request at a time into the complete bytes of its answer, status line and headers
 * included, for a multi-tenant attendance site. buildResponse drives the work: static files are
 * answered first, then the request state is reset, and headers, tenant, session, form and language
 * are read in that order before the login or a page route makes the content. Page code leaves its
 * result in shared members (template values, alerts, headers, a redirect target or raw bytes), and
 * the render methods turn these into the answer. The order matters: the tenant picks the database,
 * the database holds the session's idle limit, and the session decides whether a POST needs a form
 * token. Each worker has a database connection of its own, while sessions and generated files come
 * from stores reached through shared instances.
 */
#include "webworker.h"
#include "webroutes.h"

#include "builtinaddresses.h"
#include "combomodelpeople.h"
#include "dbmanager.h"
#include "descriptors.h"
#include "logthrottle.h"
#include "tarvodbsettings.h"
#include "webcommon.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUrlQuery>

const QStringList WebWorker::requestTypeLetters = {QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("S")};

// The database handle is still an invalid one here; setDatabaseManager or setDatabase supplies the
// real connection later. Until loadGlobalEmail has read the settings, globalEmail is the built-in
// sender. The timer is a child of the worker and fires once a minute (60000 ms), so cleaning needs
// a running event loop in the worker's thread.
WebWorker::WebWorker(QObject *parent) : HttpPluginWorker(parent)
{
    defaultEmail = BuiltinAddresses::mailSender();
    globalEmail = defaultEmail;
    settings = std::make_unique<TarvoDbSettings>(db);
    cleanupTimer = new QTimer(this);
    cleanupTimer->setInterval(60000);
    connect(cleanupTimer, &QTimer::timeout, this, &WebWorker::deleteExpiredFiles);
    cleanupTimer->start();
}

WebWorker::~WebWorker()
{
    // The people model's query goes before its connection.
    delete peopleModel;
    peopleModel = nullptr;
    // The name is copied first, because db is replaced by an empty handle before removeDatabase
    // needs it.
    const QString name = db.connectionName();
    const bool own = name.startsWith(QLatin1String("VIRTO.WEB."));
    // Only a connection that setDatabase created carries this prefix and is removed from Qt's
    // registry. The settings object and the handle are given up before removeDatabase, since Qt
    // expects no QSqlDatabase copy or query of a connection to be in use when it is removed.
    if (own) {
        db.close();
        settings.reset();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    if (debugLevel > 1)
        qDebug("WebWorker: DESTROYED");
}

// Whole seconds since 1970 in UTC, the unit of term.online, of the connection's idle check and of
// the times handed to the session store.
qint64 WebWorker::nowSecs() const
{
    return QDateTime::currentSecsSinceEpoch();
}

// The Slovak source text is itself the lookup key, in the context "WebWorker", and also the
// fallback: a text without a translation appears in Slovak rather than empty. Changing the wording
// of a source text therefore detaches it from its translation. Placeholders such as %1 come back
// unfilled, for the caller to fill with arg().
QString WebWorker::t(const char *slovak, const char *disambiguation) const
{
    if (language != QLatin1String("SK")) {
        const QString tr = translator.translate("WebWorker", slovak, disambiguation);
        if (!tr.isEmpty())
            return tr;
    }
    return QString::fromUtf8(slovak);
}

// Returns whether texts will really appear in the requested language. On failure `language` keeps
// its old value but the translator is empty, so t() falls back to the Slovak source;
// chooseLanguage then switches to SK to make the two agree.
bool WebWorker::changeLanguageTo(const QString &code)
{
    if (debugLevel)
        qDebug("WebWorker::changeLanguageTo(%s)", qPrintable(code));
    const QString lng = Web::normaliseLanguage(code);
    if (lng.isEmpty()) {
        // No translation of such a language: the translator is left empty, as after a failed load.
        loadedLanguage.clear();
        (void)translator.load(QString());
        return false;
    }
    // The translator decides, not `language`: a failed load keeps `language` and empties it.
    if (lng == QLatin1String("SK")) {
        // Slovak needs no file, and the translator keeps what it had. With EN loaded, a request in
        // SK followed by one in EN reads no file again, because loadedLanguage is still "EN".
        language = lng;
        return true;
    }
    if (loadedLanguage != lng) {
        // The code is upper case inside the program and lower case in the file name: "EN" gives
        // web_en.qm in the translations folder.
        const QString file = QStringLiteral("%1/web_%2.qm").arg(translationsFolder, lng.toLower());
        // A failed load empties the translator: nothing is loaded any more.
        loadedLanguage.clear();
        if (!translator.load(file)) {
            qWarning("WebWorker: translation %s cannot be loaded", qPrintable(file));
            return false;
        }
        // Set only after a successful load, so that a language whose file failed is tried again by
        // the next request that asks for it.
        loadedLanguage = lng;
    }
    language = lng;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Database

void WebWorker::setDatabaseManager(DBManager *manager)
{
    if (debugLevel)
        qDebug("WebWorker::setDatabaseManager()");
    // Stored even when null; useTenantDatabase and takeTenantPrefix test it before use. A null
    // manager leaves hasMainDb and the current connection as they were.
    dbManager = manager;
    if (!manager)
        return;
    // An info database holds no application data for this worker to use directly: hasMainDb stays
    // false, and buildResponse then has to find a tenant and its database for each request that
    // gets past the file routes.
    if (manager->isInfoDB()) {
        hasMainDb = false;
        return;
    }
    hasMainDb = true;
    setDatabase(manager->getTarvoDB());
}

// Gives the worker a private clone of the source connection, because a QSqlDatabase connection may
// be used only in the thread that created it. Calling it again for the same database, host and
// port changes nothing, so it is cheap to call on every request.
void WebWorker::setDatabase(const QSqlDatabase &source)
{
    // One connection of this worker's own, named after the worker.
    const QString name = QStringLiteral("VIRTO.WEB.%1").arg(quintptr(this), 0, 16);
    if (debugLevel)
        qDebug("WebWorker::setDatabase(%s): %s", qPrintable(source.databaseName()), qPrintable(name));
    if (db.isValid() && db.connectionName() == name && db.databaseName() == source.databaseName()
        && db.hostName() == source.hostName() && db.port() == source.port())
        return;
    if (db.isOpen())
        db.close();
    // The terminal id is a key in the term table of one database. Kept across a change of tenant,
    // it would point to a foreign row or to none, so dbSetTerminal has to look it up again.
    if (db.databaseName() != source.databaseName())
        terminalId = 0;
    // Both handles to the old connection are emptied before removeDatabase, and only then is the
    // name free for the new clone. Removing the connection while a handle still used it would make
    // Qt warn and leave that handle unusable.
    db = QSqlDatabase();
    settings->setDatabase(QSqlDatabase());
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    db = QSqlDatabase::cloneDatabase(source, name);
    settings->setDatabase(db);
    // cloneDatabase copies the connection's settings but does not open it, so it is normally
    // initDatabase that opens it here. The e-mail setting is read only when there is an open
    // connection to read it from.
    if (db.isOpen() || initDatabase())
        loadGlobalEmail();
}

// Makes sure that db is open and returns whether it is. An invalid handle fails silently, since no
// database was set; a failed open is logged and also shown to the user as an alert.
bool WebWorker::initDatabase()
{
    // A connection idle for a while is checked before a request uses it (the server may have
    // closed it); a dead one is opened again.
    const qint64 now = nowSecs();
    // The check costs a round trip, so it is made only after more than 60 seconds without use:
    // last used at 100, a call at 160 skips it and a call at 161 sends it. A failed ping closes
    // the connection, and the code below opens it anew.
    if (db.isOpen() && now - lastDbUse > 60) {
        QSqlQuery ping(db);
        if (!ping.exec(QStringLiteral("SELECT 1")))
            db.close();
    }
    lastDbUse = now;
    if (db.isOpen())
        return true;
    if (!db.isValid())
        return false;
    if (!db.open()) {
        qWarning().noquote() << "WebWorker: database cannot be opened:" << db.lastError().text();
        addAlert(t("Nepodarilo sa pripojiť k databáze!")
                     + QStringLiteral("<br /><br /><b>ERROR:</b> %1").arg(Web::esc(db.lastError().text())),
                 QStringLiteral("error"));
        return false;
    }
    // Tells buildResponse that the connection was opened through this method and has to be closed
    // once the answer is made.
    dbOpenedHere = true;
    // The connection's socket stays out of every program the service starts.
    Descriptors::markCloseOnExec();
    QSqlQuery q(db);
    // Sets the character set of this session on the server, so it has to be repeated after each
    // open. Its result is not checked: a refusal does not fail the open.
    q.exec(QStringLiteral("SET NAMES utf8mb4"));
    return true;
}

// Compares the server's own error code, which Qt delivers as text, with the two codes after which
// a statement may be repeated. Any other code, an empty one included, means that a repeat is not
// worth trying.
bool WebWorker::isRetryable(const QSqlError &error)
{
    return error.nativeErrorCode() == QLatin1String("1213") || error.nativeErrorCode() == QLatin1String("1205");
}

void WebWorker::closeDatabase()
{
    if (db.isOpen())
        db.close();
    dbOpenedHere = false;
}

// An address stored as an empty string counts as not set, just like a missing one, so globalEmail
// falls back to the built-in sender in both cases.
void WebWorker::loadGlobalEmail()
{
    globalEmail = settings->variableGet(QStringLiteral("globalEmail"), defaultEmail).toString();
    if (globalEmail.isEmpty())
        globalEmail = defaultEmail;
}

// Switches the worker to the database of a tenant. True means that a valid connection is set up,
// not that it is open: whether it opens is settled by initDatabase.
bool WebWorker::useTenantDatabase(const QString &token)
{
    if (!dbManager)
        return false;
    QSqlDatabase tenant = dbManager->getDatabase(token);
    // A valid handle alone is not enough: its name must be the one that belongs to this token in
    // this thread. Otherwise the request could run on the data of another tenant.
    if (!tenant.isValid() || tenant.connectionName() != DBManager::threadConnectionName(token)) {
        qWarning("Database %s (connection: %s) is INVALID!", qPrintable(tenant.databaseName()),
                 qPrintable(tenant.connectionName()));
        return false;
    }
    setDatabase(tenant);
    return db.isValid();
}

// Looks the terminal up by its MAC address. A missing row or an SQL error leaves terminalId alone,
// so the return value says whether an id is known, not whether this query found it.
bool WebWorker::dbLoadTerminalID()
{
    if (debugLevel > 1)
        qDebug("WebWorker::dbLoadTerminalID()");
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT tid FROM term WHERE mac = :mac LIMIT 1"));
    q.bindValue(QStringLiteral(":mac"), terminalMac);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbLoadTerminalID() - SQL ERROR:" << q.lastError().text();
        return terminalId != 0;
    }
    if (q.next())
        terminalId = q.value(0).toUInt();
    return terminalId != 0;
}

// Marks this web terminal as online. With a known id its row is updated; without one a row is
// inserted. True means that a row was affected, so false does not always stand for an SQL error.
bool WebWorker::dbSetTerminal()
{
    if (debugLevel > 1)
        qDebug("WebWorker::dbSetTerminal()");
    if (!db.isOpen() && !initDatabase())
        return false;
    if (!terminalId)
        dbLoadTerminalID();
    QSqlQuery q(db);
    if (terminalId) {
        q.prepare(QStringLiteral("UPDATE term SET status = 1, online = :now WHERE tid = :tid"));
        q.bindValue(QStringLiteral(":now"), nowSecs());
        q.bindValue(QStringLiteral(":tid"), terminalId);
    } else {
        // If a row with the same unique key already exists, for example because another worker
        // inserted it after the lookup, the statement updates that row instead of failing.
        q.prepare(QStringLiteral("INSERT INTO term SET ip = '0.0.0.0', mac = :mac, name = 'Tarvo Web', "
                                 "online = :now, status = 1, type = 'WEB' "
                                 "ON DUPLICATE KEY UPDATE ip = VALUES(ip), mac = VALUES(mac), name = VALUES(name), "
                                 "online = VALUES(online), status = VALUES(status), type = VALUES(type)"));
        q.bindValue(QStringLiteral(":mac"), terminalMac);
        q.bindValue(QStringLiteral(":now"), nowSecs());
    }
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbSetTerminal() - SQL ERROR:" << q.lastError().text();
        return false;
    }
    return q.numRowsAffected() > 0;
}

// Asks whether the person is assigned to this worker's terminal. It relies on terminalId, so
// dbSetTerminal has to come first. An SQL error counts as "not assigned", which denies rather than
// grants.
bool WebWorker::dbCheckPerson(uint uid)
{
    if (debugLevel > 1)
        qDebug("WebWorker::dbCheckPerson(%u)", uid);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM people_term WHERE uid = :uid AND tid = :tid"));
    q.bindValue(QStringLiteral(":uid"), uid);
    q.bindValue(QStringLiteral(":tid"), terminalId);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbCheckPerson() - SQL ERROR:" << q.lastError().text();
        return false;
    }
    return q.next() && q.value(0).toUInt() > 0;
}

// The same test for inters_term as dbCheckPerson makes for people_term, with the same dependence
// on terminalId and the same refusal on an SQL error.
bool WebWorker::dbCheckInter(uint iid)
{
    if (debugLevel > 1)
        qDebug("WebWorker::dbCheckInter(%u)", iid);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM inters_term WHERE iid = :iid AND tid = :tid"));
    q.bindValue(QStringLiteral(":iid"), iid);
    q.bindValue(QStringLiteral(":tid"), terminalId);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbCheckInter() - SQL ERROR:" << q.lastError().text();
        return false;
    }
    return q.next() && q.value(0).toUInt() > 0;
}

// ---------------------------------------------------------------------------------------------
// Per-request state and answers

void WebWorker::resetHeaders()
{
    headers.clear();
    tplValues.clear();
    headers.append({QStringLiteral("Content-Type"), QStringLiteral("text/html; charset=utf-8")});
}

// Back to an anonymous request with status 200. The month index starts at -1 because 0 would be a
// valid position in a list.
void WebWorker::resetState()
{
    currentUid = 0;
    groupId = 0;
    currentMonth = 0;
    monthIdx = -1;
    session = SessionRecord();
    admin = AdminRecord();
    adminPeopleUids.clear();
    statusCode = 200;
    statusText = QStringLiteral("OK");
}

// Clears what belongs to one user's request, so that the next user served by this worker sees
// nothing of it. The connection, the terminal id and the loaded translation are kept on purpose,
// as they are costly to set up. It has to run before the headers are read, because it empties
// reqHeaders and cookies.
void WebWorker::resetRequest()
{
    resetHeaders();
    resetState();
    // A worker serves the requests of many users: no alert outlives its own request.
    alerts.clear();
    postData.clear();
    formBody.clear();
    cutFields.clear();
    cookies.clear();
    reqHeaders.clear();
    parts.clear();
    currentPath.clear();
    pathPrefix.clear();
    tenantToken.clear();
    sessionToken.clear();
    person.clear();
    months.clear();
    showSecs = false;
    viaTls = false;
    staleToken = false;
    browserLanguage.clear();
    menuLinks.clear();
}

// The text is put into the page as HTML, so callers escape the foreign parts of it with Web::esc
// first. The type becomes part of a CSS class in htmlAlerts.
void WebWorker::addAlert(const QString &html, const QString &type)
{
    alerts.append({type, html});
}

// Adds a header for each call, so several cookies can go out with one answer. For example, name
// "lng", value "EN", neither expired nor HttpOnly, gives "lng=EN; Path=/; SameSite=Lax", with ";
// Secure" added when the browser came over TLS. It has to be called after readRequestHeaders,
// which sets viaTls. With expire set the value is left out and the date lies in the past, which
// makes the browser delete the cookie.
void WebWorker::addCookie(const QString &name, const QString &value, bool expire, bool httpOnly)
{
    QString c = QStringLiteral("%1=%2; Path=/").arg(name, expire ? QString() : value);
    if (expire)
        c += QStringLiteral("; Max-Age=0; Expires=Thu, 01 Jan 1970 00:00:00 GMT");
    if (httpOnly)
        c += QStringLiteral("; HttpOnly");
    c += QStringLiteral("; SameSite=Lax");
    if (viaTls)
        c += QStringLiteral("; Secure");
    headers.append({QStringLiteral("Set-Cookie"), c});
}

// operator[] creates a missing key with an empty text, so the first piece needs no special case.
void WebWorker::appendTplValue(const QString &key, const QString &text)
{
    tplValues[key] += text;
}

void WebWorker::setPageNotFound()
{
    tplValues.insert(QStringLiteral("title"), t("Stránka neexistuje!"));
    tplValues.insert(QStringLiteral("body"), htmlErrorBox(404));
    tplValues.insert(QStringLiteral("page-description"), t("Neimplementovaná entita!"));
}

// Fills the list with the non-empty parts of the path behind the tenant prefix and returns their
// count: with the prefix "/cdb/firm", "/cdb/firm/a//b" gives "a" and "b", so 2. An empty url
// leaves the list as it was and returns its present size.
int WebWorker::splitUrlPath(const QString &url, QStringList &out) const
{
    if (url.isEmpty())
        return int(out.size());
    QString path = url;
    if (!pathPrefix.isEmpty() && path.contains(pathPrefix))
        path = path.mid(pathPrefix.size());
    out = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return int(out.size());
}

// Any dot anywhere in the path counts. buildResponse uses this to pick out static files, so the
// address of a page must not contain a dot, or it never reaches the router.
bool WebWorker::isFileName(const QString &path)
{
    return path.contains(QLatin1Char('.'));
}

// No image gives an empty result instead of a bare prefix, so a caller can test the result itself.
QByteArray WebWorker::jpegDataUrl(const QByteArray &jpeg)
{
    return jpeg.isEmpty() ? QByteArray() : QByteArrayLiteral("data:image/jpeg;base64,") + jpeg.toBase64();
}

QString WebWorker::tplPath(const QString &fileName) const
{
    return QStringLiteral("%1/%2/%3").arg(tplRoot, tplTheme, fileName);
}

// Replaces every occurrence of the tag, and puts the value in as it is, without escaping. A tag
// that is not in the text changes nothing.
void WebWorker::replaceTplTag(QString &text, const QString &tag, const QString &value)
{
    text.replace(QStringLiteral("[#%1#]").arg(tag), value);
}

// A missing file, an unreadable one and an empty one all return no bytes; only the first two are
// logged. Text mode turns line ends of "\r\n" into "\n".
QByteArray WebWorker::readTextFile(const QString &fileName) const
{
    const QString path = tplPath(fileName);
    QFile f(path);
    if (!f.exists()) {
        qWarning("WEB: File %s does NOT exists!", qPrintable(path));
        return QByteArray();
    }
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("WEB: Cannot open file %s for read!", qPrintable(path));
        return QByteArray();
    }
    return f.readAll();
}

QString WebWorker::readTplFile(const QString &fileName) const
{
    QByteArray bytes = readTextFile(fileName);
    // The text ends at the first NUL byte, as a C string would: the bytes "abc\0def" give "abc".
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

QString WebWorker::csrfQuery() const
{
    return QStringLiteral("t=") + session.csrf;
}

QString WebWorker::htmlErrorBox(int code) const
{
    return QStringLiteral("<div class=\"clearfix\"><table class=\"err-box\" align=\"center\">  <tr>    "
                          "<td><img src=\"/tarvo/images/face-uncertain.png\" /></td>    "
                          "<td><span class=\"err-text\">%1</span></td>  </tr></table></div>\n")
        .arg(code);
}

// Takes the alerts out of the list while building them, so each is shown in one page only. "done"
// and "error" become the Bootstrap classes "success" and "danger"; other types, such as "info",
// are used as they are.
QString WebWorker::htmlAlerts()
{
    QString out;
    for (const Alert &a : qAsConst(alerts)) {
        QString cls = a.type;
        if (a.type == QLatin1String("done"))
            cls = QStringLiteral("success");
        else if (a.type == QLatin1String("error"))
            cls = QStringLiteral("danger");
        // Both values go into one arg() call, which fills them in a single pass: a "%1" or "%2"
        // inside an alert's own text stays as it is.
        out += QStringLiteral("<div class=\"alert alert-%1 alert-dismissible\" role=\"alert\">"
                              "<button type=\"button\" class=\"close\" data-dismiss=\"alert\" aria-label=\"Close\">"
                              "<span aria-hidden=\"true\">&times;</span></button>%2</div>\n")
                   .arg(cls, a.html);
    }
    alerts.clear();
    return out;
}

QString WebWorker::readResourceText(const QString &path) const
{
    QFile f(path);
    if (!f.exists()) {
        qWarning("WEB: File %s does NOT exists!", qPrintable(path));
        return QString();
    }
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("WEB: Cannot open file %s for read!", qPrintable(path));
        return QString();
    }
    return QString::fromUtf8(f.readAll());
}

// Only the id is escaped here; title, body and footer are taken as finished HTML. An empty footer
// selects the template without a footer part. If the template cannot be read, the result is empty
// and the dialog is simply absent from the page.
QString WebWorker::htmlModal(const QString &id, const QString &title, const QString &body,
                             const QString &footer) const
{
    QString tpl = readTplFile(footer.isEmpty() ? QStringLiteral("modal-no-footer.html") : QStringLiteral("modal.html"));
    if (tpl.isEmpty())
        return tpl;
    replaceTplTag(tpl, QStringLiteral("modal-id"), Web::esc(id));
    replaceTplTag(tpl, QStringLiteral("modal-title"), title);
    replaceTplTag(tpl, QStringLiteral("modal-body"), body);
    if (!footer.isEmpty())
        replaceTplTag(tpl, QStringLiteral("modal-footer"), footer);
    return tpl;
}

// A table wider than its box says that it scrolls sideways: a line above it, while it does. On a
// phone (390 px) the month table's columns right of the shift were otherwise out of sight.
QString WebWorker::scrollHintScript() const
{
    // The translated text travels in an attribute of the script tag, escaped as HTML, so no
    // quoting for JavaScript is needed. It is read at once, because document.currentScript is set
    // only while the script first runs and is null by the time mark() is called from an event. One
    // pixel of difference is tolerated for rounding: a box of 390 with content of 391 gets no
    // hint, with 392 it does.
    return QStringLiteral("<script data-hint=\"%1\">\n(function () {\n"
                          "  var text = document.currentScript.getAttribute('data-hint');\n"
                          "  function mark() {\n"
                          "    document.querySelectorAll('.table-scroll, .table-container').forEach(function (s) {\n"
                          "      var more = s.scrollWidth > s.clientWidth + 1;\n"
                          "      var hint = s.previousElementSibling;\n"
                          "      if (!(hint && hint.classList.contains('scroll-hint'))) {\n"
                          "        if (!more) return;\n"
                          "        hint = document.createElement('div');\n"
                          "        hint.className = 'scroll-hint';\n"
                          "        hint.textContent = text;\n"
                          "        s.parentNode.insertBefore(hint, s);\n"
                          "      }\n"
                          "      hint.style.display = more ? '' : 'none';\n"
                          "    });\n"
                          "  }\n"
                          "  window.addEventListener('load', mark);\n"
                          "  window.addEventListener('resize', mark);\n"
                          // Late fonts and scripts change a table's width without resizing the window.
                          "  if (window.ResizeObserver) {\n"
                          "    var seen = new ResizeObserver(mark);\n"
                          "    document.querySelectorAll('.table-scroll, .table-container').forEach(function (s) {\n"
                          "      seen.observe(s);\n"
                          "      if (s.firstElementChild) seen.observe(s.firstElementChild);\n"
                          "    });\n"
                          "  }\n"
                          "  if (document.fonts && document.fonts.ready) document.fonts.ready.then(mark);\n"
                          "})();\n</script>\n")
        .arg(Web::esc(t("Tabuľka pokračuje vpravo - posuňte ju do strany")));
}

// Assembles the whole answer from status, headers and the values collected in tplValues. It
// empties the alert list through htmlAlerts, so a second call for the same request would lack the
// alerts.
QByteArray WebWorker::renderPage()
{
    // A status set without its own text gets its standard phrase (never "403 OK").
    const QString reason = statusText.isEmpty() || (statusCode != 200 && statusText == QLatin1String("OK"))
                               ? httpReasonPhrase(statusCode) : statusText;
    // An unreadable template gives an empty page text; the answer then has its headers and an
    // empty body.
    QString page = readTplFile(QStringLiteral("page.html"));
    const QString title = tplValues.value(QStringLiteral("title"));
    // Alerts come before the page's own content. They are collected only now, so those added while
    // the page was being made are included.
    QString content = htmlAlerts();
    content += tplValues.contains(QStringLiteral("body")) ? tplValues.value(QStringLiteral("body")) : htmlAlivePage();
    // Every POST form of a logged-in page, also those of its dialogs, carries the session's form token.
    QString closure = tplValues.value(QStringLiteral("closure"));
    // Without the hidden field the POST would be refused by formTokenMissing. Only the content and
    // the closure are searched, so a POST form placed in another template value gets no token.
    if (session.isValid() && !session.csrf.isEmpty()) {
        // The attribute must be written with double quotes, in any letter case: method="POST"
        // matches, method='post' does not. The whole opening tag is captured, so that the field
        // can be placed right behind it.
        static const QRegularExpression form(QStringLiteral("(<form\\b[^>]*\\bmethod=\"post\"[^>]*>)"),
                                             QRegularExpression::CaseInsensitiveOption);
        const QString field = QStringLiteral("\\1<input type=\"hidden\" name=\"csrf\" value=\"%1\">").arg(session.csrf);
        content.replace(form, field);
        closure.replace(form, field);
    }
    // One pass over the template: a value's own text is never read as a tag.
    const QMap<QString, QString> values = {
        {QStringLiteral("lang"), language.isEmpty() ? QStringLiteral("sk") : language.toLower()},
        {QStringLiteral("title"), title.isEmpty() ? QStringLiteral("Tarvo Web") : QStringLiteral("Tarvo Web - ") + title},
        {QStringLiteral("head"), tplValues.value(QStringLiteral("head"))},
        {QStringLiteral("page-description"), tplValues.value(QStringLiteral("page-description"))},
        {QStringLiteral("navbar-top"), tplValues.value(QStringLiteral("header"))},
        {QStringLiteral("main-header"), QStringLiteral("<a class=\"navbar-brand\" href=\"%1/tarvo\">Tarvo Web</a>\n\n").arg(pathPrefix)},
        {QStringLiteral("main-nav"), tplValues.value(QStringLiteral("main-nav"))},
        // Without a menu (the login and error pages) the bar has no menu button.
        {QStringLiteral("nav-class"), tplValues.value(QStringLiteral("main-nav")).isEmpty() ? QStringLiteral(" no-menu") : QString()},
        {QStringLiteral("page-title"), title},
        {QStringLiteral("main-content"), content},
        {QStringLiteral("tpl-path"), QStringLiteral("/tarvo/tpl/%1").arg(tplTheme)},
        // The tag stood in the pages as it is ("[#meta-description#]"): the site's own words.
        {QStringLiteral("meta-description"), Web::esc(t("Tarvo Web - dochádzkový systém"))},
        {QStringLiteral("footer-top"), tplValues.value(QStringLiteral("footer-top"))},
        {QStringLiteral("footer-main"), tplValues.value(QStringLiteral("footer"))},
        {QStringLiteral("footer-bottom"), QStringLiteral("<div class=\"container\"><div class=\"row\"><div class=\"col-sm-6\">"
                                                         "<small>%1: %2</small></div><div class=\"col-sm-6 text-right\">"
                                                         "<a href=\"https://www.zelvano.sk\" target=\"_blank\" rel=\"noopener noreferrer\">Zelvano</a>"
                                                         "</div></div></div>").arg(t("Verzia"), version())},
        {QStringLiteral("closure"), closure},
        {QStringLiteral("scripts"), tplValues.value(QStringLiteral("scripts")) + scrollHintScript()},
    };
    QString out;
    out.reserve(page.size() + content.size() + 4096);
    // Tag names consist of lower-case letters and hyphens only; a tag with a digit, an underscore
    // or a capital letter is not recognised and stays visible in the page.
    static const QRegularExpression tag(QStringLiteral("\\[#([a-z-]+)#\\]"));
    // `last` is the end of the template text already copied. With the template "a[#title#]b" the
    // tag starts at 1 and ends at 10: "a" is copied, the value follows, last becomes 10, and the
    // line after the loop adds "b".
    int last = 0;
    auto it = tag.globalMatch(page);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(page).mid(last, m.capturedStart() - last);
        const auto v = values.constFind(m.captured(1));
        // A tag without an entry in the map is dropped, so the template's brackets do not reach
        // the browser.
        if (v != values.constEnd())
            out += *v;
        last = m.capturedEnd();
    }
    out += QStringView(page).mid(last);

    QByteArray head = QStringLiteral("HTTP/1.1 %1 %2\r\n").arg(statusCode).arg(reason).toUtf8();
    // A sorted copy, so the member list keeps the order in which headers were added. The sort has
    // to be stable: headers of the same name, such as several Set-Cookie lines, stay in their
    // order, and with two cookies of one name the later one wins in the browser.
    QList<QPair<QString, QString>> sorted = headers;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &h : qAsConst(sorted))
        head += (h.first + QStringLiteral(": ") + h.second + QStringLiteral("\r\n")).toUtf8();
    head += "\r\n";
    if (debugLevel > 1) {
        qDebug("WebWorker::renderPage(%u, %s)", uint(statusCode), qPrintable(reason));
        qDebug("WebWorker::renderPage() - RAW HEADERS:");
        // The session cookie is a secret: its value stays out of the log.
        for (const auto &h : qAsConst(sorted))
            qDebug().noquote() << h.first
                               << (h.first == QLatin1String("Set-Cookie") && h.second.startsWith(QLatin1String("token="))
                                       ? QStringLiteral("token=<hidden>") : h.second);
    }
    return head + out.toUtf8();
}

// Can be called at any point of a request, since resetHeaders discards what was built so far.
// Alerts added before the call survive it and are shown above the general one, which is how
// buildResponse explains the exact cause. An empty reason becomes the standard phrase of the code
// in renderPage.
QByteArray WebWorker::renderErrorPage(quint16 code, const QString &reason)
{
    if (debugLevel > 1 || (debugLevel && code > 200))
        qDebug("WebWorker::renderErrorPage(%u, %s)", uint(code),
               qPrintable(reason.isEmpty() ? httpReasonPhrase(code) : reason));
    statusCode = code;
    statusText = reason;
    // No header bar and no menu.
    resetHeaders();
    tplValues.insert(QStringLiteral("title"), t("Chyba %1").arg(code));
    tplValues.insert(QStringLiteral("body"), htmlErrorBox(code));
    if (code == 403)
        addAlert(t("Na zobrazenie stránky nemáte dostatočné oprávnenia!"), QStringLiteral("error"));
    else if (code == 404)
        addAlert(t("Požadovaná stránka nebola nájdená!"), QStringLiteral("error"));
    else
        addAlert(t("Nešpecifikovaná chyba!"), QStringLiteral("error"));
    return renderPage();
}

// Sends the collected headers too, so a cookie set by the same request reaches the browser along
// with the redirect.
QByteArray WebWorker::renderRedirect(const QString &path)
{
    QByteArray out = "HTTP/1.1 302 Found\r\n";
    QList<QPair<QString, QString>> sorted = headers;
    // A generated file is named by this site's own URL (scheme, host and port of the request).
    const bool ownFile = path.startsWith(QLatin1String("/tarvo/tmpf/"));
    // The request's URL supplies scheme, host and port, as corrected by readRequestHeaders; query
    // and fragment are removed so that the old request's parameters do not stick to the file's
    // address.
    QUrl target = requestUrl;
    target.setPath(path);
    target.setQuery(QString());
    target.setFragment(QString());
    // Any other target stays a path on this site, and the tenant prefix is put in front of it.
    // Without the prefix the browser would leave its tenant's part of the site.
    sorted.append({QStringLiteral("Location"), ownFile ? target.toString(QUrl::FullyEncoded) : pathPrefix + Web::localPath(path)});
    sorted.append({QStringLiteral("Cache-Control"), QStringLiteral("no-store")});
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &h : qAsConst(sorted))
        out += (h.first + QStringLiteral(": ") + h.second + QStringLiteral("\r\n")).toUtf8();
    return out + "\r\n";
}

// Writes its own fixed headers and ignores the member list, so a cookie added with addCookie does
// not go out with such an answer. The body is appended byte for byte.
QByteArray WebWorker::renderRaw(const QByteArray &contentType, const QByteArray &body, quint16 code)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(code) + ' ' + httpReasonPhrase(code).toUtf8() + "\r\n";
    out += "Cache-Control: no-store\r\nContent-Type: " + contentType + "\r\nX-Content-Type-Options: nosniff\r\n\r\n";
    return out + body;
}

// Uses none of the request's state, which is why buildResponse can call it before resetRequest.
// Whatever yields no bytes, be it a path without a resource, a failed open or an empty file, is
// answered with 404.
QByteArray WebWorker::getFileHtml(const QString &path)
{
    if (debugLevel > 1)
        qDebug("WebWorker::getFileHtml(%s)", qPrintable(path));
    const QDateTime now = QDateTime::currentDateTime();
    const QString resource = Web::staticResourcePath(path);
    if (debugLevel > 1)
        qDebug("WebWorker::getFileHtml() - file: '%s'", qPrintable(resource));
    // Missing files are asked for by clients: their lines are bounded.
    static LogThrottle fileLines(30);
    const auto leftOutNote = [](int leftOut) {
        return leftOut > 0 ? QStringLiteral(" - %1 more before it not logged").arg(leftOut) : QString();
    };
    QByteArray content;
    // One month ahead, used for both Expires and max-age so that the two agree. From 1 January to
    // 1 February these are 31 days, or 2678400 seconds, if the local clock does not shift in
    // between.
    QDateTime expires = now.addMonths(1);
    if (!resource.isEmpty()) {
        QFile f(resource);
        if (f.open(QIODevice::ReadOnly)) {
            content = f.readAll();
        } else {
            int leftOut = 0;
            if (fileLines.allow(&leftOut))
                qWarning("WebWorker::getFileHtml() - can not open file '%s' for read!%s", qPrintable(resource),
                         qPrintable(leftOutNote(leftOut)));
        }
    }
    if (content.isEmpty()) {
        int leftOut = 0;
        if (fileLines.allow(&leftOut))
            qWarning("WebWorker::getFileHtml() - file '%s' not found, or can´t open for read!%s", qPrintable(path.left(200)),
                     qPrintable(leftOutNote(leftOut)));
        return QByteArrayLiteral("HTTP/1.1 404 File not found\r\n\r\n");
    }
    // HTTP dates need English day and month names; the C locale gives them whatever the language
    // of the system is.
    const QLocale c = QLocale::c();
    QByteArray out = "HTTP/1.1 200 OK\r\n";
    out += "Content-Type: " + Web::contentTypeFor(path) + "\r\n";
    // HTTP dates are GMT: a local time with its offset is misread by browsers and caches.
    out += "Expires: " + c.toString(expires.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1() + "\r\n";
    out += "Cache-Control: public, max-age=" + QByteArray::number(now.secsTo(expires)) + "\r\n";
    const QDateTime modified = QFileInfo(resource).lastModified();
    if (modified.isValid())
        out += "Last-Modified: " + c.toString(modified.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1() + "\r\n";
    // The tag is a hash of the content, so it stays the same across restarts and changes when the
    // file's bytes change. MD5 only serves as a fingerprint here.
    out += "ETag: \"" + QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex() + "\"\r\n\r\n";
    if (debugLevel > 1)
        qDebug("WebWorker::getFileHtml(%s) - HTML header for file '%s':\n%s", qPrintable(path), qPrintable(resource),
               out.constData());
    return out + content;
}

// Runs from each worker's timer, although the stores it cleans are shared. Repeated runs do no
// harm: what one worker has removed, the next no longer finds. The list of removed names serves
// the log only.
void WebWorker::deleteExpiredFiles()
{
    TempFileStore &store = TempFileStore::instance();
    if (debugLevel)
        qDebug("WebWorker::deleteExpiredFiles() - count: %i", store.count());
    // Idle sessions end here too, whether or not their browsers come back.
    SessionStore::instance().prune(nowSecs());
    QStringList removed;
    store.prune(QString(), &removed);
    if (debugLevel > 1)
        for (const QString &name : qAsConst(removed))
            qDebug("WebWorker:: deleting temporary file '%s'", qPrintable(name));
}

// The lookup takes the session token together with the name, so findCookieSession must have run
// before. A name that is not found and a file that cannot be opened get the same 404.
QByteArray WebWorker::getTempFile(const QString &name)
{
    if (debugLevel > 1)
        qDebug("WebWorker::getFileHtml(/tarvo/tmpf/%s)", qPrintable(name));
    const QString path = TempFileStore::instance().find(name, sessionToken);
    if (debugLevel > 1)
        qDebug("WebWorker::getFileHtml() - file: '%s'", qPrintable(path));
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        // Names are guessed by clients: the lines are bounded.
        static LogThrottle fileLines(30);
        const auto leftOutNote = [](int leftOut) {
            return leftOut > 0 ? QStringLiteral(" - %1 more before it not logged").arg(leftOut) : QString();
        };
        int leftOut = 0;
        if (fileLines.allow(&leftOut))
            qWarning("WebWorker::getFileHtml() - can not open file '%s' for read!%s", qPrintable(name.left(200)),
                     qPrintable(leftOutNote(leftOut)));
        return QByteArrayLiteral("HTTP/1.1 404 File not found\r\n\r\n");
    }
    const QByteArray content = f.readAll();
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale c = QLocale::c();
    QByteArray out = "HTTP/1.1 200 OK\r\n";
    out += "Content-Type: " + Web::contentTypeFor(name) + "\r\n";
    out += "Content-Disposition: inline; filename=\"" + name.toLatin1() + "\"\r\n";
    // The lifetime is counted from this answer, not from the file's creation, and equals max-age
    // below. "private" keeps shared caches from storing a file that belongs to one session.
    out += "Expires: " + c.toString(now.addSecs(TempFileStore::lifeSecs).toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1() + "\r\n";
    out += "Cache-Control: private, max-age=" + QByteArray::number(TempFileStore::lifeSecs) + "\r\n";
    out += "X-Content-Type-Options: nosniff\r\n\r\n";
    if (debugLevel > 1)
        qDebug("WebWorker::getFileHtml(%s) - HTML header for file '%s':\n%s", qPrintable(name), qPrintable(path),
               out.constData());
    return out + content;
}

// ---------------------------------------------------------------------------------------------
// The router

void WebWorker::readRequestHeaders(const QStringList &headerLines)
{
    for (const QString &line : headerLines) {
        // Split at the first ":": a header sent without the blank ("Content-Length:12") was lost,
        // and the body with it.
        const int colon = line.indexOf(QLatin1Char(':'));
        // Skips a line without a colon (-1) and one that starts with it (0), which has no name.
        if (colon <= 0)
            continue;
        // Names are stored in lower case, so lookups must use lower case as well. Of a repeated
        // header the last one counts. Only the first colon splits, so "Host: localhost:8080" keeps
        // its port in the value.
        reqHeaders.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    // Links to this site name the host the browser asked for (the Host header), on the port it
    // connected to: a session cookie of 127.0.0.1 is not sent to localhost.
    {
        static const QRegularExpression nameRe(QStringLiteral("^[A-Za-z0-9.-]{1,253}$"));
        QString host = reqHeaders.value(QStringLiteral("host"));
        if (host.startsWith(QLatin1Char('['))) {
            // An IPv6 address stands in brackets because it contains colons itself: "[::1]:8080"
            // is cut to "::1". The colon test then refuses an IPv4 address written in brackets.
            host = host.mid(1).section(QLatin1Char(']'), 0, 0);
            if (!QHostAddress(host).isNull() && host.contains(QLatin1Char(':')))
                requestUrl.setHost(host);
        } else {
            // "localhost:8080" becomes "localhost". A name that does not fit the pattern is
            // ignored, and requestUrl keeps the host it came with.
            host = host.section(QLatin1Char(':'), 0, 0);
            if (nameRe.match(host).hasMatch())
                requestUrl.setHost(host);
        }
    }
    // The server passes X-Forwarded-* on only from the gateway or a trusted proxy: anyone
    // else's are dropped before they get here.
    {
        const QString proto = reqHeaders.value(QStringLiteral("x-forwarded-proto")).toLower();
        // Any other value, or none, leaves the scheme alone and viaTls false, so cookies are then
        // sent without "Secure".
        if (proto == QLatin1String("https") || proto == QLatin1String("http")) {
            requestUrl.setScheme(proto);
            viaTls = proto == QLatin1String("https");
        }
        // The forwarded address first; a forwarded host name wins over it.
        static const QRegularExpression hostRe(QStringLiteral("^[A-Za-z0-9.-]{1,253}$"));
        const QString addr = reqHeaders.value(QStringLiteral("x-forwarded-addr"));
        if (hostRe.match(addr).hasMatch())
            requestUrl.setHost(addr);
        const QString host = reqHeaders.value(QStringLiteral("x-forwarded-host")).section(QLatin1Char(':'), 0, 0);
        if (hostRe.match(host).hasMatch())
            requestUrl.setHost(host);
        bool ok = false;
        const uint port = reqHeaders.value(QStringLiteral("x-forwarded-port")).toUInt(&ok);
        // A missing or non-numeric header fails the conversion, and 0 or 65536 fails the range
        // check; the port of the request then stays.
        if (ok && port > 0 && port < 65536)
            requestUrl.setPort(int(port));
    }
    cookies = Web::parseCookies(reqHeaders.value(QStringLiteral("cookie")));
    // The dumps leave out the session token.
    if (debugLevel > 2) {
        // Works on a copy: masking the values in reqHeaders itself would destroy the cookies for
        // the rest of the request.
        QMap<QString, QString> shown = reqHeaders;
        for (const char *secret : {"cookie", "authorization"})
            if (shown.contains(QLatin1String(secret)))
                shown.insert(QLatin1String(secret), QStringLiteral("<hidden>"));
        qDebug() << "headerMap:" << shown;
    }
    if (debugLevel > 1) {
        qDebug("Cookies:");
        for (auto it = cookies.constBegin(); it != cookies.constEnd(); ++it)
            qDebug().noquote() << it.key() + QLatin1Char('=')
                                      + (it.key() == QLatin1String("token") ? QStringLiteral("<hidden>") : it.value());
    }
}

// Takes the tenant off the front of the path. With cloudWord "cdb", "/cdb/firm/x" looks up
// "cdb_firm", sets pathPrefix to "/cdb/firm" and leaves "x" as the only part, so routes need not
// know about tenants. A path without a prefix succeeds with an empty tenant; false means that a
// prefix is there but names no known one.
bool WebWorker::takeTenantPrefix(QString *pathTenant)
{
    if (parts.size() >= 2 && parts.at(0) == cloudWord) {
        static const QRegularExpression nameRe(QStringLiteral("^[A-Za-z0-9_]{1,60}$"));
        const QString name = cloudWord + QLatin1Char('_') + parts.at(1);
        if (dbManager && nameRe.match(parts.at(1)).hasMatch())
            *pathTenant = dbManager->tokenForName(name);
        // *pathTenant must come in empty: it is written only if there is a manager and the name is
        // well-formed, so an empty value here covers a bad name and an unknown tenant alike.
        if (pathTenant->isEmpty())
            return false;
        pathPrefix = QLatin1Char('/') + parts.at(0) + QLatin1Char('/') + parts.at(1);
        parts = parts.mid(2);
    }
    currentPath = parts.join(QLatin1Char('/'));
    tenantToken = *pathTenant;
    return true;
}

// Only looks the session up; renewSession applies the idle limit later. staleToken stays true if
// the browser sent a token that the store does not know.
void WebWorker::findCookieSession(const QString &pathTenant)
{
    const QString cookieToken = cookies.value(QStringLiteral("token"));
    if (cookieToken.isEmpty())
        return;
    SessionRecord found;
    staleToken = true;
    if (SessionStore::instance().peek(cookieToken, &found, nowSecs())) {
        staleToken = false;
        // Without a prefix in the path, a hosted session supplies the tenant itself, so that later
        // steps open that tenant's database.
        if (pathTenant.isEmpty() && !found.tenantToken.isEmpty() && hasMainDb == false)
            tenantToken = found.tenantToken;
        // A session is accepted only for its own tenant. A cookie from tenant A on a path of
        // tenant B leaves the request anonymous, though the token is not stale.
        if (found.tenantToken == tenantToken) {
            session = found;
            sessionToken = cookieToken;
        }
    }
}

// Has to run after the request's database is set, since each tenant has its own idle limit. The
// default is 60 minutes.
void WebWorker::renewSession()
{
    settingsIdleMinutes = settings->variableGet(QStringLiteral("webSessionIdleMinutes"), 60).toInt();
    if (sessionToken.isEmpty())
        return;
    SessionRecord fresh;
    // At least one minute applies, so a stored 0, a negative number or a text that is no number
    // gives 60 seconds instead of ending every session at once; 60 gives 3600. The product is
    // computed in 64 bits so that a large setting cannot overflow.
    if (SessionStore::instance().find(sessionToken, qint64(qMax(1, settingsIdleMinutes)) * 60, &fresh, nowSecs())) {
        session = fresh;
    } else {
        // The session found earlier is dropped together with its token, and the rest of the
        // request runs as if nobody were logged in.
        session = SessionRecord();
        sessionToken.clear();
        staleToken = true;
    }
}

// Each source is asked only if the ones before it gave no language, and an unsupported code counts
// as none. It runs after renewSession, so that the language of an expired session is not used.
void WebWorker::chooseLanguage()
{
    // Language: the cookie, the user's stored one, the browser's; English when none.
    QString lng = Web::normaliseLanguage(cookies.value(QStringLiteral("lng")));
    if (lng.isEmpty() && session.isValid())
        lng = Web::normaliseLanguage(session.lng);
    browserLanguage = Web::browserLanguage(reqHeaders.value(QStringLiteral("accept-language")));
    if (lng.isEmpty())
        lng = browserLanguage;
    if (lng.isEmpty())
        lng = QStringLiteral("EN");
    if (!changeLanguageTo(lng)) {
        qWarning("WebWorker::buildResponse() - change language to '%s' failed!", qPrintable(lng));
        // No translation: the Slovak texts, this alert's too.
        changeLanguageTo(QStringLiteral("SK"));
        if (session.isValid())
            addAlert(t("Jazyk sa nepodarilo zmeniť na %1!").arg(Web::esc(lng)), QStringLiteral("info"));
    }
}

// True means that the request must be refused. A request with form data is checked even if its
// method is not POST, so a changed method does not get round the token. Without a session there is
// nothing to protect yet, and the login form cannot know a token.
bool WebWorker::formTokenMissing(bool isLoginPost, const QString &decodedPath)
{
    // postData must already be parsed here. A form without the field yields an empty value, which
    // is compared with the session's token like any other.
    if (!session.isValid() || (method != QLatin1String("POST") && postData.isEmpty()) || isLoginPost
        || Web::equalSecret(postData.value(QStringLiteral("csrf")), session.csrf))
        return false;
    static LogThrottle refusedLines(30);
    int leftOut = 0;
    if (refusedLines.allow(&leftOut))
        qWarning("WebWorker: POST without the session's form token refused (%s)%s", qPrintable(decodedPath.left(200)),
                 leftOut > 0 ? qPrintable(QStringLiteral(" - %1 more before it not logged").arg(leftOut)) : "");
    return true;
}

// The single entry for a request. Each step needs the results of those before it, so they cannot
// be reordered freely. Every path returns a complete answer, headers included.
QByteArray WebWorker::buildResponse(const QString &requestMethod, const QUrl &url,
                                    const QStringList &headerLines, const QByteArray &body)
{
    const QString decodedPath = url.path(QUrl::FullyDecoded);
    if (debugLevel > 1) {
        // The query stays out of the log: it may carry a form token.
        qDebug("WebWorker::buildResponse(%s, %s, %d, %d)", qPrintable(requestMethod),
               qPrintable(url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)), int(headerLines.size()),
               int(body.size()));
        qDebug("PATH: %s", qPrintable(decodedPath));
    } else if (debugLevel) {
        qDebug("WebWorker::buildResponse()");
    }

    // Static files: before any tenant, database or session work (the session's generated files
    // are served below, to their session only).
    if (isFileName(decodedPath) && !decodedPath.startsWith(QLatin1String("/tarvo/tmpf/"), Qt::CaseInsensitive))
        return getFileHtml(decodedPath);

    // Comes before any member is filled, since it clears them all; what an earlier request left
    // behind must not be seen by the checks below.
    resetRequest();
    method = requestMethod.toUpper();
    requestUrl = url;
    parts = decodedPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (debugLevel > 1)
        qDebug() << "pathParts:" << parts;
    readRequestHeaders(headerLines);

    // Tenant prefix /cdb/<name>.
    QString pathTenant;
    // The refusal happens before a session is looked up, so only the cookie can choose the
    // language here, and English is used without one.
    if (!takeTenantPrefix(&pathTenant)) {
        language = Web::normaliseLanguage(cookies.value(QStringLiteral("lng")));
        changeLanguageTo(language.isEmpty() ? QStringLiteral("EN") : language);
        addAlert(QStringLiteral("Database schema not found!"), QStringLiteral("error"));
        return renderErrorPage(404, QStringLiteral("Not found"));
    }

    // The session of the cookie; in hosted operation its tenant must be the path's. Its idle
    // limit of this request is checked once this request's tenant settings are read.
    findCookieSession(pathTenant);

    // Generated files: only to the session that made them, from any worker.
    if (WebRoutes::page(parts, WebPageRoute::Files))
        return getTempFile(parts.at(2));

    // With a main database its connection was set by setDatabaseManager and stays. Otherwise the
    // tenant, from the path or from the session, decides, and a request without a usable one ends
    // here with 404.
    if (!hasMainDb) {
        if (tenantToken.isEmpty() || !useTenantDatabase(tenantToken)) {
            language = QString();
            changeLanguageTo(Web::normaliseLanguage(cookies.value(QStringLiteral("lng"))).isEmpty()
                                 ? QStringLiteral("EN") : cookies.value(QStringLiteral("lng")));
            addAlert(t("Požadovaná stránka '%1' nebola nájdená!").arg(Web::esc(decodedPath)), QStringLiteral("error"));
            return renderErrorPage(404);
        }
    }
    // The connection this request opened is closed when its answer is made.
    struct Closer {
        // The closer is a local object of this method, so the worker outlives it. Its destructor
        // runs at every return below, after the answer's bytes have been built, so page code can
        // still query while rendering.
        WebWorker *w;
        ~Closer()
        {
            if (w->dbOpenedHere)
                w->closeDatabase();
        }
    } closer{this};

    initDatabase();
    if (hasMainDb || !tenantToken.isEmpty())
        dbSetTerminal();
    renewSession();

    if (!body.isEmpty() && Web::isFormContentType(reqHeaders.value(QStringLiteral("content-type")))) {
        // Parsed before the language, login and token steps, as the last two look at the fields. A
        // body of another content type leaves postData empty. cutFields receives the names of
        // fields with a NUL byte.
        postData = Web::parseForm(body, &cutFields);
        formBody = body;
    }
    chooseLanguage();

    // Every POST of a logged-in session carries its form token; the login form has none.
    const bool isLoginPost = WebRoutes::page(parts, WebPageRoute::Login, postData.keys()) != nullptr;
    if (formTokenMissing(isLoginPost, decodedPath)) {
        addAlert(t("Formulár nie je platný, načítajte stránku znova."), QStringLiteral("error"));
        buildMenuLinks(parts);
        return renderErrorPage(403);
    }
    // A value with a NUL byte was stored cut short ("ab%00cd" as "ab"): the form is refused with
    // its field, and nothing is written.
    if (!cutFields.isEmpty() && (session.isValid() || isLoginPost)) {
        addAlert(t("Pole '%1' obsahuje neplatný znak (NUL), nič nebolo uložené!").arg(Web::esc(cutFields.join(QStringLiteral(", ")))),
                 QStringLiteral("error"));
        buildMenuLinks(parts);
        return renderErrorPage(400);
    }

    if (isLoginPost)
        return handleLogin();

    // The page leaves its result in one of three places, asked in this order: a redirect, raw
    // bytes, or the template values that renderPage uses.
    routePage();
    if (!redirectTo.isEmpty()) {
        // Copied and cleared before rendering, because the member outlives the request and would
        // otherwise redirect the next one too.
        const QString target = redirectTo;
        redirectTo.clear();
        return renderRedirect(target);
    }
    if (!rawResponse.isEmpty()) {
        QByteArray raw;
        // Moves the bytes out without copying them and leaves the member empty for the next
        // request.
        raw.swap(rawResponse);
        return raw;
    }
    return renderPage();
}
