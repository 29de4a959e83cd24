// Login, logout, the session's checks, the administrator's context, password and options.
#include "webworker.h"

#include "adminauth.h"
#include "combomodelpeople.h"
#include "logthrottle.h"
#include "tarvodbsettings.h"
#include "timehelpers.h"
#include "webcommon.h"

#include <QDate>
#include <QRegularExpression>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrlQuery>

// Works in a fixed order: build the limiter key, ask the limiter, query the account, then settle
// the attempt. Each path past the limiter ends in attempt.succeeded() or attempt.failed(), so a
// new early return here has to pick one. A refusal renders the login form again with the typed
// login and the return path; success answers with a redirect.
QByteArray WebWorker::handleLogin()
{
    // The login is trimmed, the password is taken exactly as typed. toUInt() gives 0 for text that
    // is no number, so pid is usable only together with isNumber.
    const QString loginText = postData.value(QStringLiteral("loginID")).trimmed();
    const QString password = postData.value(QStringLiteral("loginPwd"));
    bool isNumber = false;
    const uint pid = loginText.toUInt(&isNumber);
    const bool withoutPassword = settings->variableGet(QStringLiteral("webLoginWithoutPass"), false).toBool();
    if (debugLevel)
        qDebug("webLoginWithoutPass: %s", withoutPassword ? "true" : "false");
    // One reading of the clock serves the limiter, the end of employment, the login time and the
    // session store, so they cannot disagree within a request.
    const qint64 now = nowSecs();
    const QString returnPath = QUrlQuery(requestUrl).queryItemValue(QStringLiteral("r"), QUrl::FullyDecoded);

    // Failures count per person found, not per spelling: "01001", "+1001" and "1001" are one
    // employee, an administrator's login and mail one administrator.
    const QString limiterKey = limiterLogin(loginText, isNumber ? pid : 0);
    const auto refuse = [&] {
        addAlert(t("Bol dosiahnutý limit neplatných pokusov o prihlásenie - prístup je blokovaný na %1min!, ")
                     .arg(LoginLimiter::invalidLoginsBlockMinutes), QStringLiteral("error"));
        tplValues.insert(QStringLiteral("title"), t("prihlásenie"));
        tplValues.insert(QStringLiteral("page-description"), t("Pre vstup do dochádzkového systému sa vyžaduje prihlásenie"));
        tplValues.insert(QStringLiteral("body"), htmlLoginForm(loginText, returnPath));
        return renderPage();
    };
    // A plain look at the limiter before an attempt is opened: a login already blocked gets no
    // Attempt and no password query.
    if (overInvalidLoginsLimit(limiterKey))
        return refuse();
    // Counted and checked as one step: parallel guesses get no more checks than the limit.
    LoginLimiter::Attempt attempt(tenantToken, limiterKey, now);
    if (attempt.blockedUntil())
        return refuse();

    SessionRecord record;
    bool found = false;
    bool failed = false;
    // A number above 0 is looked up among the people only, so an administrator whose login is
    // "1001" would not be found by it. "0" and non-numeric text go to the administrators. An empty
    // password that is not permitted runs no query, leaves found false and ends as a failed
    // attempt.
    if (isNumber && pid > 0) {
        if (!password.isEmpty() || withoutPassword)
            found = dbUserLogin(pid, password, withoutPassword, &record, &failed);
    } else if (!loginText.isEmpty() && !password.isEmpty()) {
        // Administrators always need a password.
        found = dbAdminLogin(loginText, password, &record, &failed);
    }
    // The database did not answer: no verdict on the login, which is not counted as failed (it
    // was taken for wrong credentials and, three times over, blocked the login).
    if (failed) {
        attempt.succeeded();
        return renderDatabaseUnavailable();
    }
    // The end is the last day of the employment: over from the midnight after it. The right
    // password of an ended employee is no failure: refused with its reason, not counted.
    if (found && !record.isAdmin && record.employmentEnd != 0 && now >= tsNextDayStart(record.employmentEnd)) {
        attempt.succeeded();
        addAlert(t("Mimo pracovný pomer!"), QStringLiteral("warning"));
        tplValues.insert(QStringLiteral("title"), t("prihlásenie"));
        tplValues.insert(QStringLiteral("page-description"), t("Pre vstup do dochádzkového systému sa vyžaduje prihlásenie"));
        tplValues.insert(QStringLiteral("body"), htmlLoginForm(loginText, returnPath));
        return renderPage();
    }
    // isValid() is asked in addition to found because the administrator with aid 0 is a legal
    // account, so the id alone cannot tell a filled record from an empty one.
    if (found && record.isValid()) {
        attempt.succeeded();
        record.loginTime = uint(now);
        record.tenantToken = tenantToken;
        // At least one minute: a setting of 0 or less gives 60 seconds, 15 gives 900, so a session
        // cannot be idle from its first second.
        record.idleSecs = qint64(qMax(1, settingsIdleMinutes)) * 60;
        // A login sent from a browser that still has a session replaces that session; otherwise
        // the old entry would stay in the store after its cookie is overwritten.
        if (!sessionToken.isEmpty())
            SessionStore::instance().remove(sessionToken);
        // add() refusing the token makes the loop draw another one, so the cookie set below
        // carries a token under which the store has this record.
        QString token;
        do
            token = QString::fromLatin1(generateToken(record.id));
        while (!SessionStore::instance().add(token, record, now));
        if (debugLevel > 1)
            qDebug("token: <%d hexadecimal digits>", int(token.size()));
        addCookie(QStringLiteral("token"), token);
        // An empty stored language would wipe the language the browser chose.
        if (!record.lng.isEmpty())
            addCookie(QStringLiteral("lng"), Web::normaliseLanguage(record.lng), false, false);
        // The return path can carry the prefix that the browser sees. With the prefix "/x",
        // "/x/tarvo/plan" becomes "/tarvo/plan", while "/xy/tarvo" stays whole because the slash
        // is part of the comparison. The stripping comes before localPath(), which gets the path
        // without the prefix.
        QString target = returnPath;
        if (!pathPrefix.isEmpty() && target.startsWith(pathPrefix + QLatin1Char('/')))
            target = target.mid(pathPrefix.size());
        target = Web::localPath(target);
        // Going back to the logout page would end the session just opened, and the login page has
        // no more use. The words are searched anywhere in the target, so a path that merely
        // contains "login" also leads to the start page.
        if (target.contains(QLatin1String("login")) || target.contains(QLatin1String("logout")))
            target = QStringLiteral("/tarvo");
        return renderRedirect(target);
    }
    // Reached for a wrong password, an unknown login and missing input alike; the user sees the
    // same message for all of them.
    attempt.failed();
    // Any client may send logins: a bounded number of lines a minute.
    static LogThrottle refusedLines(30);
    int leftOut = 0;
    if (refusedLines.allow(now, &leftOut)) {
        // Cut to 64 characters, and control characters below 0x20 become "?", so a line break in
        // the typed login cannot split the log entry into two lines.
        const QString shown = QString(loginText.left(64)).replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f]")),
                                                                  QStringLiteral("?"));
        if (leftOut > 0)
            qWarning().noquote() << "WebWorker: login refused for" << shown
                                 << QStringLiteral("(%1 refused logins before it not logged)").arg(leftOut);
        else
            qWarning().noquote() << "WebWorker: login refused for" << shown;
    }
    if (alerts.isEmpty())
        addAlert(t("Prihlasovacie údaje sú nesprávne!"), QStringLiteral("error"));
    tplValues.insert(QStringLiteral("title"), t("prihlásenie"));
    tplValues.insert(QStringLiteral("page-description"), t("Pre vstup do dochádzkového systému sa vyžaduje prihlásenie"));
    tplValues.insert(QStringLiteral("body"), htmlLoginForm(loginText, returnPath));
    return renderPage();
}

// Turns the current response into a 503 page. The status is set and the headers are reset before
// the page is rendered; the caller returns the result as its whole answer.
QByteArray WebWorker::renderDatabaseUnavailable()
{
    statusCode = 503;
    statusText = QStringLiteral("Service Unavailable");
    resetHeaders();
    tplValues.insert(QStringLiteral("title"), t("Databáza nie je dostupná"));
    tplValues.insert(QStringLiteral("body"), htmlErrorBox(503));
    addAlert(t("Databáza nie je dostupná, skúste to znova."), QStringLiteral("error"));
    return renderPage();
}

QByteArray WebWorker::generateToken(uint id) const
{
    if (debugLevel)
        qDebug("WebWorker::generateToken()");
    // Random, not derived from the id or the time: a token must not be guessed.
    Q_UNUSED(id)
    return Web::randomHex(32).toLatin1();
}

// Expects the key built by limiterLogin(), not the login as typed. The result is used as a yes or
// no: 0 means not blocked, any other value is the time since when. It only reads the limiter and
// counts nothing.
qint64 WebWorker::overInvalidLoginsLimit(const QString &login) const
{
    const qint64 now = nowSecs();
    if (debugLevel > 1) {
        qDebug("WebWorker::overInvalidLoginsLimit(%s) ", qPrintable(login.left(64)));
        qDebug() << "WebWorker::overInvalidLoginsLimit() - times:"
                 << LoginLimiter::instance().failureTimes(tenantToken, login, now);
    }
    return LoginLimiter::instance().blockedSince(tenantToken, login, now);
}

// Builds the key under which the limiter counts. "01001" is parsed to 1001 and gives "#pid:1001"
// when that person exists, "?pid:1001" when not. The leading "#" marks an account that was found,
// "?" one that was not, so typed text cannot produce the key of a real account. A failed query
// also ends in a "?" key.
QString WebWorker::limiterLogin(const QString &loginText, uint pid)
{
    if (loginText.isEmpty())
        return loginText;
    QSqlQuery q(db);
    // The person's status is not asked: a blocked or archived person still has one key for all
    // spellings of the number.
    if (pid > 0) {
        q.prepare(QStringLiteral("SELECT 1 FROM people WHERE pid = :pid LIMIT 1"));
        q.bindValue(QStringLiteral(":pid"), pid);
        if (q.exec() && q.next())
            return QStringLiteral("#pid:") + QString::number(pid);
        return QStringLiteral("?pid:") + QString::number(pid);
    }
    // Login and mail lead to the same aid. ORDER BY aid keeps the choice stable if the text is the
    // login of one account and the mail of another.
    q.prepare(QStringLiteral("SELECT aid FROM admins WHERE del = 0 AND (login = :login OR mail = :mail) ORDER BY aid LIMIT 1"));
    q.bindValue(QStringLiteral(":login"), loginText);
    q.bindValue(QStringLiteral(":mail"), loginText);
    if (q.exec() && q.next())
        return QStringLiteral("#aid:") + q.value(0).toString();
    // A text that finds no account, cut to a bounded length.
    return QLatin1Char('?') + loginText.left(256);
}

// Finds a person by the typed number and fills *out only when a row matches. False with *failed
// unset means wrong credentials, false with *failed set means the query did not run; handleLogin()
// counts only the first against the limit.
bool WebWorker::dbUserLogin(uint pid, const QString &password, bool withoutPassword, SessionRecord *out, bool *failed)
{
    if (failed)
        *failed = false;
    if (debugLevel)
        qDebug("WebWorker::dbUserLogin(%u, %s)", pid, withoutPassword ? "true" : "false");
    QSqlQuery q(db);
    // Only an active person (status 1): a blocked or archived one logged in with his password.
    if (withoutPassword && password.isEmpty()) {
        // Without a password only a person who has none stored gets in. Someone with a stored
        // password is not matched here and must type it, even when the setting permits logins
        // without one.
        q.prepare(QStringLiteral("SELECT uid, lng, `end` FROM people WHERE pid = :pid AND status = 1 "
                                 "AND (authstr IS NULL OR authstr = '') LIMIT 1"));
    } else {
        // Also used when passwords are optional but one was typed. The hash is computed by the
        // database, so it must be the same PASSWORD() that dbChangePass() stores with.
        q.prepare(QStringLiteral("SELECT uid, lng, `end` FROM people WHERE pid = :pid AND status = 1 "
                                 "AND authstr = PASSWORD(:pass) LIMIT 1"));
        q.bindValue(QStringLiteral(":pass"), password);
    }
    q.bindValue(QStringLiteral(":pid"), pid);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbUserLogin() SQl ERROR:" << q.lastError().text() << "\nSQL:" << q.lastQuery();
        if (failed)
            *failed = true;
        return false;
    }
    if (!q.next()) {
        if (debugLevel > 1)
            qDebug().noquote() << "WebWorker::dbUserLogin - SQL:" << q.lastQuery();
        return false;
    }
    *out = SessionRecord();
    // The session's id is the uid, not the pid the person typed; the later queries on people in
    // this class use uid. A NULL end becomes 0, which handleLogin() takes as no end of employment.
    out->id = q.value(0).toUInt();
    out->lng = q.value(1).toString();
    out->employmentEnd = q.value(2).toLongLong();
    return out->id != 0;
}

bool WebWorker::dbAdminLogin(const QString &login, const QString &password, SessionRecord *out, bool *failed)
{
    if (failed)
        *failed = false;
    if (debugLevel)
        qDebug().noquote() << "WebWorker::dbAdminLogin(" + login.left(64) + QLatin1Char(')');
    // The same normalisation is applied when dbChangePass() stores an administrator's password;
    // changing it on one side only would lock administrators out. A password with nothing left
    // after it is refused without a query and counts as a failed login.
    const QString pass = AdminAuth::normalizePassword(password);
    if (login.isEmpty() || pass.isEmpty())
        return false;
    // AdminAuth's rules: an active, not deleted account; the built-in account never with the
    // hash that old installations shared.
    const QString column = Web::looksLikeEmail(login) ? QStringLiteral("mail") : QStringLiteral("login");
    QSqlQuery q(db);
    // %1 is replaced by one of two fixed column names chosen above. The typed text itself reaches
    // the statement only as a bound value.
    q.prepare(QStringLiteral("SELECT aid, login, lng FROM admins WHERE status > 0 AND del = 0 AND %1 = :login "
                             "AND pass = PASSWORD(:pass) AND NOT (aid = 0 AND pass = :seed) LIMIT 1").arg(column));
    q.bindValue(QStringLiteral(":login"), login);
    q.bindValue(QStringLiteral(":pass"), pass);
    q.bindValue(QStringLiteral(":seed"), AdminAuth::sharedSeedHash());
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbAdminLogin() SQl ERROR:" << q.lastError().text() << "\nSQL:" << q.lastQuery();
        if (failed)
            *failed = true;
        return false;
    }
    if (!q.next()) {
        if (debugLevel > 1)
            qDebug().noquote() << "WebWorker::dbAdminLogin - SQL:" << q.lastQuery();
        return false;
    }
    *out = SessionRecord();
    out->isAdmin = true;
    out->id = q.value(0).toUInt();
    out->login = q.value(1).toString();
    out->lng = q.value(2).toString();
    return out->isValid();
}

// Checks the password of the session's own user: 1 for a match, 0 for none, -1 when the database
// did not answer, so callers must not treat the result as a bool. allowEmpty concerns employees
// only and is ignored for an administrator.
int WebWorker::dbCheckPass(const QString &oldPass, bool allowEmpty)
{
    if (debugLevel)
        qDebug("WebWorker::dbCheckPass( *****,  %s)", allowEmpty ? "true" : "false");
    QSqlQuery q(db);
    if (session.isAdmin) {
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM admins WHERE aid = :id AND status > 0 AND del = 0 "
                                 "AND pass = PASSWORD(:pass)"));
        q.bindValue(QStringLiteral(":pass"), AdminAuth::normalizePassword(oldPass));
    } else if (allowEmpty && oldPass.isEmpty()) {
        // Leaving the old password empty matches only a person with none stored; one who has a
        // password gets 0 here and is told that the old one is wrong.
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM people WHERE uid = :id AND (authstr IS NULL OR authstr = '')"));
    } else {
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM people WHERE uid = :id AND authstr = PASSWORD(:pass)"));
        q.bindValue(QStringLiteral(":pass"), oldPass);
    }
    q.bindValue(QStringLiteral(":id"), session.id);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbCheckPass() SQl ERROR:" << q.lastError().text() << "\nSQL:" << q.lastQuery();
        return -1;
    }
    return q.next() && q.value(0).toInt() > 0 ? 1 : 0;
}

// Stores the new password for the session's own user without checking the old one, so
// dbCheckPass() has to come first. True means the account exists and now has this password, even
// if no row had to change.
bool WebWorker::dbChangePass(const QString &newPass)
{
    if (debugLevel)
        qDebug("WebWorker::dbChangePass(*****)");
    QSqlQuery q(db);
    if (session.isAdmin) {
        q.prepare(QStringLiteral("UPDATE admins SET pass = PASSWORD(:pass), edited = UNIX_TIMESTAMP(), editor = :id "
                                 "WHERE aid = :id2 AND status > 0 AND del = 0"));
        // An administrator's password is stored normalised, an employee's exactly as typed,
        // matching what dbAdminLogin() and dbUserLogin() compare. The session id is bound twice
        // for an administrator: as the editor and as the account to change.
        q.bindValue(QStringLiteral(":pass"), AdminAuth::normalizePassword(newPass));
        q.bindValue(QStringLiteral(":id2"), session.id);
    } else {
        q.prepare(QStringLiteral("UPDATE people SET authstr = PASSWORD(:pass) WHERE uid = :id"));
        q.bindValue(QStringLiteral(":pass"), newPass);
    }
    q.bindValue(QStringLiteral(":id"), session.id);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbChangePass() SQl ERROR:" << q.lastError().text() << "\nSQL:" << q.lastQuery();
        return false;
    }
    if (session.isAdmin)
        AdminAuth::revokeAllAutoLoginTokens(quint8(session.id), db);
    if (q.numRowsAffected() > 0)
        return true;
    // A password equal to the old one changes no row: still saved, when the account is there.
    QSqlQuery exists(db);
    exists.prepare(session.isAdmin ? QStringLiteral("SELECT 1 FROM admins WHERE aid = :id AND status > 0 AND del = 0")
                                   : QStringLiteral("SELECT 1 FROM people WHERE uid = :id"));
    exists.bindValue(QStringLiteral(":id"), session.id);
    return exists.exec() && exists.next();
}

// Stores the language for the session's user and changes neither the session nor the cookie;
// processOptionsForm() does that once this has succeeded.
bool WebWorker::dbSaveLanguage(const QString &code)
{
    if (debugLevel)
        qDebug("WebWorker::dbSaveLanguage(%s)", qPrintable(code));
    QSqlQuery q(db);
    if (session.isAdmin)
        q.prepare(QStringLiteral("UPDATE admins SET lng = :lng WHERE aid = :id AND status > 0"));
    else
        q.prepare(QStringLiteral("UPDATE people SET lng = :lng WHERE uid = :id"));
    // An empty code is written as NULL. On the next login it is read back as an empty string, and
    // handleLogin() then leaves the browser's language cookie alone.
    q.bindValue(QStringLiteral(":lng"), code.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(code));
    q.bindValue(QStringLiteral(":id"), session.id);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbSaveLanguage() SQl ERROR:" << q.lastError().text() << "\nSQL:" << q.lastQuery();
        return false;
    }
    return true;
}

// Loads an active administrator together with the people he may see. Three outcomes: *ok set;
// neither flag set when there is no usable account; *failed set on a database error. The returned
// record can be partly filled while *ok is false, so look at *ok first. ok must point to a bool,
// failed may be null.
AdminRecord WebWorker::dbGetAdmin(uint aid, bool *ok, bool *failed)
{
    if (debugLevel)
        qDebug("WebWorker::dbGetAdmin(%u)", aid);
    AdminRecord a;
    *ok = false;
    if (failed)
        *failed = false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT aid, login, name, mail, status, perms FROM admins "
                             "WHERE aid = :aid AND status > 0 AND del = 0"));
    q.bindValue(QStringLiteral(":aid"), aid);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbGetAdmin() SQl ERROR:" << q.lastError().text() << "\nSQL:" << q.lastQuery();
        if (failed)
            *failed = true;
        return a;
    }
    if (!q.next())
        return a;
    a.aid = q.value(0).toUInt();
    a.login = q.value(1).toString();
    a.name = q.value(2).toString();
    a.mail = q.value(3).toString();
    a.status = quint8(q.value(4).toUInt());
    a.perms = q.value(5).toUInt();
    // The id 0 is accepted only for the login "system", in any letter case. Another account with
    // aid 0 comes back with its fields filled but *ok still false.
    if (a.aid == 0 && a.login.toLower() != QLatin1String("system"))
        return a;
    *ok = true;
    QSqlQuery p(db);
    // A system administrator gets all active people. The constant 0 keeps the two-column layout
    // for the loop below, so his requestUids stays empty; checkCurAdminUid() lets him through
    // before it looks at that set.
    if (a.isSystemAdmin()) {
        p.prepare(QStringLiteral("SELECT uid, 0 FROM people WHERE status = 1"));
    } else {
        p.prepare(QStringLiteral("SELECT ap.uid, ap.request FROM admins_people ap JOIN people p USING(uid) "
                                 "WHERE ap.aid = :aid AND p.status = 1"));
        p.bindValue(QStringLiteral(":aid"), a.aid);
    }
    if (!p.exec()) {
        qCritical().noquote() << "WebWorker: Cannot load from admin_people, ERROR:" << p.lastError().text();
        // Without his people the administrator's pages would be empty, not refused.
        *ok = false;
        if (failed)
            *failed = true;
        return a;
    }
    // One pass fills both results: all uids go into the comma-separated list, such as "3,7,12",
    // and those with the request flag also into requestUids. An administrator without people gets
    // an empty string and still counts as loaded.
    QStringList uids;
    while (p.next()) {
        const uint uid = p.value(0).toUInt();
        uids << QString::number(uid);
        if (p.value(1).toBool())
            a.requestUids.insert(uid);
    }
    a.peopleUids = uids.join(QLatin1Char(','));
    if (debugLevel > 1)
        qDebug("WebWorker::dbGetAdmin() - peopleUids: %s", qPrintable(a.peopleUids));
    return a;
}

// Tells whether the current administrator may deal with a person, and with requestRight also with
// his requests. It relies on admin and adminPeopleUids having been filled beforehand; an empty
// login means no administrator is loaded and refuses. A system administrator passes for any
// number, even 0 or an unknown uid, so callers test the uid themselves.
bool WebWorker::checkCurAdminUid(uint uid, bool requestRight) const
{
    if (debugLevel > 1)
        qDebug("WebWorker::checkCurAdminUid(%u) - curAdmin.aid: %u (login: %s)", uid, admin.aid, qPrintable(admin.login));
    if (admin.login.isEmpty())
        return false;
    if (admin.isSystemAdmin())
        return true;
    if (!adminPeopleUids.contains(QString::number(uid)))
        return false;
    return !requestRight || admin.requestUids.contains(uid);
}

// Stricter than checkCurAdminUid(): an ordinary administrator also needs a status of at least 2,
// so with status 1 he can select his people but not edit them. An employee's session is refused,
// even for his own uid.
bool WebWorker::mayEditPerson(uint uid) const
{
    if (!session.isAdmin)
        return false;
    if (admin.isSystemAdmin())
        return true;
    return admin.status >= 2 && checkCurAdminUid(uid);
}

// Prepares the one people model of this worker. It is created on first use and reused later, so
// the filters an earlier caller set are cleared first. The returned pointer is shared: another
// call resets the filters and reloads the list for whoever still holds it.
ComboModelPeople *WebWorker::setupPeopleModel()
{
    if (peopleModel) {
        peopleModel->setBranch(0, false);
        peopleModel->setGroup(0);
        peopleModel->setRequestPeopleOnly(false);
    } else {
        peopleModel = new ComboModelPeople(this, true, false);
        peopleModel->setWithoutPamId(true);
    }
    peopleModel->periodBegin = 0;
    peopleModel->periodEnd = 0;
    peopleModel->debugLevel = debugLevel;
    peopleModel->setDB(db, false);
    peopleModel->setUseGroupsPlan(groupsPlanEnabled);
    // Limits the list to the administrator's own people; a system administrator passes 0 instead
    // of his aid. It has to be set before refresh(), like the other settings here.
    peopleModel->setRestrictedAid(admin.isSystemAdmin() ? 0 : admin.aid);
    peopleModel->refresh(false);
    return peopleModel;
}

// Returns the person with the data of his group. An empty map means uid 0, no such person or a
// failed query; only *failed tells the last case apart. The group is joined with LEFT JOIN, so a
// person without one is still found, with null group values.
QVariantMap WebWorker::dbGetPerson(uint uid, uint forMonth, bool *failed)
{
    if (debugLevel)
        qDebug("WebWorker::dbGetPerson(%u)", uid);
    QVariantMap p;
    if (failed)
        *failed = false;
    if (!uid)
        return p;
    // A month is written as year * 100 + month, so May 2024 is 202405. Anything below 200001, such
    // as a 0 for no month, becomes the current month.
    if (forMonth < 200001)
        forMonth = uint(QDate::currentDate().year() * 100 + QDate::currentDate().month());
    // The group of the month with the groups plan, else the person's own.
    const QString join = groupsPlanEnabled
                             ? QStringLiteral("LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month = :month "
                                              "LEFT JOIN `groups` g ON g.gid = gm.gid")
                             : QStringLiteral("LEFT JOIN `groups` g ON g.gid = p.gid");
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT p.uid, p.pid, p.title, p.name, p.surname, p.title2, p.gid, p.bid, p.`begin`, p.`end`, "
                             "p.status, p.email, p.lng, p.wta, g.name grp, g.holiday, g.hwFund, g.refFund, g.refFundValue, "
                             "g.refFundAllDay FROM people p %1 WHERE p.uid = :uid").arg(join));
    // Only the join for the groups plan contains :month, so it is bound only then.
    if (groupsPlanEnabled)
        q.bindValue(QStringLiteral(":month"), forMonth);
    q.bindValue(QStringLiteral(":uid"), uid);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbGetPerson() SQl ERROR:" << q.lastError().text() << "\nSQL:" << q.lastQuery();
        if (failed)
            *failed = true;
        return p;
    }
    if (!q.next())
        return p;
    // These keys follow the SELECT's column order, and the loop's 20 is their number: a column
    // added or moved must be changed in all three places. Some names differ from the columns:
    // column 14, g.name, becomes "group", and g.refFund becomes "grpRefFund". With the groups plan
    // "gid" is still the person's own group, while the group values come from the month's group.
    static const char *const names[] = {"uid", "pid", "title", "name", "surname", "title2", "gid", "bid", "begin", "end",
                                        "status", "email", "lng", "wta", "group", "holiday", "hwFund", "grpRefFund",
                                        "grpRefFundValue", "grpRefFundAllDay"};
    for (int i = 0; i < 20; ++i)
        p.insert(QString::fromLatin1(names[i]), q.value(i));
    return p;
}

// Reads the person's own group from people.gid, without regard to the groups plan, unlike
// dbGetPerson(). The hash stays empty for an unknown person, one without a group or a failed
// query, so readers need defaults.
QVariantHash WebWorker::dbGetGroupData(uint uid)
{
    if (debugLevel)
        qDebug("WebWorker::dbGetGroupData(%u)", uid);
    QVariantHash data;
    QSqlQuery q(db);
    // refFundValue counts only when refFund is exactly 1; for any other value "refFund" in the
    // result is 0.
    q.prepare(QStringLiteral("SELECT IF(refFund = 1, refFundValue, 0) rfnd, days, noHolidays, holidayBonus FROM `groups` "
                             "WHERE gid = (SELECT gid FROM people WHERE uid = :uid LIMIT 1)"));
    q.bindValue(QStringLiteral(":uid"), uid);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbGetGroupData() SQl ERROR:" << q.lastError().text() << "\nSQL:" << q.lastQuery();
        return data;
    }
    if (q.next()) {
        data.insert(QStringLiteral("refFund"), q.value(0).toUInt());
        data.insert(QStringLiteral("freeDays"), q.value(1).toUInt());
        data.insert(QStringLiteral("noHolidays"), q.value(2).toBool());
        data.insert(QStringLiteral("holidayBonus"), q.value(3).toBool());
    }
    return data;
}

QString WebWorker::personFullName(const QVariantMap &p) const
{
    // Title, name, surname and the title after the name, each present key joined with a blank.
    QStringList parts;
    for (const char *k : {"title", "name", "surname", "title2"}) {
        const QString key = QString::fromLatin1(k);
        if (p.contains(key))
            parts << p.value(key).toString();
    }
    // A map from dbGetPerson() has all four keys, so an empty title still adds an empty part.
    // trimmed() removes the blanks this leaves at the two ends.
    return parts.join(QLatin1Char(' ')).trimmed();
}

QString WebWorker::adminDisplayName() const
{
    // Both values go into one arg() call, which replaces them in a single pass: a "%2" inside a
    // login would not be taken for a placeholder.
    return admin.name.isEmpty() ? admin.login : QStringLiteral("%1 (%2)").arg(admin.login, admin.name);
}

// Clears the login's cookies and this worker's own state. It does not touch the session store;
// endSession() removes the entry there first. The cookies for language and seconds are kept, as
// they are the browser's choice.
void WebWorker::doLogout()
{
    if (debugLevel)
        qDebug("WebWorker::doLogout()");
    addCookie(QStringLiteral("token"), QString(), true);
    addCookie(QStringLiteral("personUid"), QString(), true);
    addCookie(QStringLiteral("monthIdx"), QString(), true);
    addCookie(QStringLiteral("branchId"), QString(), true);
    session = SessionRecord();
    admin = AdminRecord();
    adminPeopleUids.clear();
    person.clear();
    currentUid = 0;
}

// Ends the running session and sends the browser to the login page. The answer is the redirectTo
// set here; the returned array is empty. messageCode goes into the link as it is, so it must be a
// plain word such as "pass".
QByteArray WebWorker::endSession(const QString &messageCode)
{
    // The session's entry goes first, with its files.
    if (!sessionToken.isEmpty()) {
        SessionStore::instance().remove(sessionToken);
        TempFileStore::instance().prune(sessionToken);
    }
    // Cleared only now, because the store and the temporary files above are found by this token.
    sessionToken.clear();
    doLogout();
    redirectTo = messageCode.isEmpty() ? QStringLiteral("/tarvo/login")
                                       : QStringLiteral("/tarvo/login?m=") + messageCode;
    return QByteArray();
}

// Gives the earliest attendance date in seconds, not rounded to its month; generateMonths() does
// that. An empty table or a failed query gives the first day of the current month, so the month
// list still has an entry.
qint64 WebWorker::dbFindFirstMonth()
{
    if (debugLevel > 1)
        qDebug("WebWorker::dbFindFirstMonth()");
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT a.date FROM atten a WHERE a.date > 0 ORDER BY a.date LIMIT 1")) && q.next()
        && q.value(0).toLongLong() > 0)
        return q.value(0).toLongLong();
    const QDate today = QDate::currentDate();
    return QDate(today.year(), today.month(), 1).startOfDay().toSecsSinceEpoch();
}

// Fills months with the newest first, so the index counts backwards in time. With attenPlusMonths
// 2 in May 2024 the list starts 07 / 2024, 06 / 2024, 05 / 2024: the current month sits at index
// attenPlusMonths, which processSelections() relies on.
void WebWorker::generateMonths()
{
    if (debugLevel > 1)
        qDebug("WebWorker::generateMonths()");
    months.clear();
    // From the last selectable month back to the first month with attendance data.
    QDate first = QDateTime::fromSecsSinceEpoch(dbFindFirstMonth()).date();
    if (debugLevel > 1)
        qDebug().noquote() << "WebWorker firstDate: " << first.toString(Qt::ISODate);
    // Both ends are set to the first of their month, so the loop's comparison includes the oldest
    // month whatever day its first record has.
    first = QDate(first.year(), first.month(), 1);
    // The server holds the limit the setting's page shows (0..12 months ahead).
    attenPlusMonths = uint(qBound(0, settings->variableGet(QStringLiteral("attenPlusMonths"), 0).toInt(), 12));
    const QDate today = QDate::currentDate();
    QDate d = QDate(today.year(), today.month(), 1).addMonths(int(attenPlusMonths));
    if (debugLevel > 1)
        qDebug().noquote() << "WebWorker lastDate: " << d.toString(Qt::ISODate);
    // A first month after the last one leaves the last one alone.
    if (first > d)
        first = d;
    while (d >= first) {
        months << d.toString(QStringLiteral("MM / yyyy"));
        d = d.addMonths(-1);
    }
}

// Works out person, month and group for the page. A posted value wins and is remembered in a
// cookie, otherwise the cookie counts. For an administrator, admin and adminPeopleUids must be
// loaded before this call, as the choice of person is checked against them.
void WebWorker::processSelections()
{
    const bool isPost = method == QLatin1String("POST");
    // Person: an employee is always himself; an administrator only within his people.
    if (session.isAdmin) {
        bool ok = false;
        uint uid = 0;
        if (isPost && postData.contains(QStringLiteral("personUid"))) {
            uid = postData.value(QStringLiteral("personUid")).toUInt(&ok);
            if (ok)
                addCookie(QStringLiteral("personUid"), QString::number(uid));
            if (debugLevel)
                qDebug("UID from POST: %u", uid);
        } else if (cookies.contains(QStringLiteral("personUid"))) {
            uid = cookies.value(QStringLiteral("personUid")).toUInt(&ok);
            if (debugLevel)
                qDebug("UID from COOKIE: %u", uid);
        }
        // The right is checked on every request, for a posted uid and for one from the cookie,
        // since both come from the browser and the administrator's people may have changed since.
        // An unreadable, zero or foreign uid becomes 0 and leads to the default below.
        currentUid = ok && uid && checkCurAdminUid(uid) ? uid : 0;
        // Without a choice the first of the administrator's people.
        ComboModelPeople *people = setupPeopleModel();
        // Stops at the first person that passes the check. If none does, currentUid stays 0,
        // meaning that no person is selected.
        for (int row = 0; !currentUid && row < people->rowCount(); ++row)
            if (checkCurAdminUid(people->uidAt(row)))
                currentUid = people->uidAt(row);
        if (debugLevel && currentUid && !ok)
            qDebug("UID from model: %u", currentUid);
    } else {
        currentUid = session.id;
        if (debugLevel)
            qDebug("UID from token: %u", currentUid);
    }
    bool ok = false;
    if (isPost && postData.contains(QStringLiteral("monthIdx"))) {
        const int idx = postData.value(QStringLiteral("monthIdx")).toInt(&ok);
        monthIdx = ok ? idx : 0;
        addCookie(QStringLiteral("monthIdx"), QString::number(monthIdx));
    } else if (cookies.contains(QStringLiteral("monthIdx"))) {
        monthIdx = cookies.value(QStringLiteral("monthIdx")).toInt();
        if (debugLevel)
            qDebug("curMonthIdx from COOKIE: %i", monthIdx);
    }
    if (isPost && postData.contains(QStringLiteral("groupId"))) {
        groupId = postData.value(QStringLiteral("groupId")).toUInt();
        addCookie(QStringLiteral("groupId"), QString::number(groupId));
    } else if (cookies.contains(QStringLiteral("groupId"))) {
        groupId = cookies.value(QStringLiteral("groupId")).toUInt();
        if (debugLevel)
            qDebug("groupId from COOKIE: %u", groupId);
    }
    // Must run before the index is checked: it sets both the size of the list and attenPlusMonths,
    // the position of the current month.
    generateMonths();
    // No valid monthIdx shows the current month: month 0 printed the card without its month and
    // left the month select on another month than the table.
    if (monthIdx < 0 || monthIdx >= months.size())
        monthIdx = int(attenPlusMonths); // the current month
    // The list's text is turned back into a date by putting a day in front: "05 / 2024" is parsed
    // as "01 / 05 / 2024" and gives 202405. The format has to match the one in generateMonths();
    // otherwise currentMonth becomes 0.
    const QDate m = QDate::fromString(QStringLiteral("01 / ") + months.value(monthIdx), QStringLiteral("dd / MM / yyyy"));
    currentMonth = m.isValid() ? uint(m.year() * 100 + m.month()) : 0;
}

// Runs the checks on the input before asking the database. The returned array is empty in every
// case: after a refusal an alert is set and the page follows, after success redirectTo points to
// the login page.
QByteArray WebWorker::processPasswordForm()
{
    const QString oldPass = postData.value(QStringLiteral("oldPass"));
    const QString newPass = postData.value(QStringLiteral("newPass"));
    const QString newPass2 = postData.value(QStringLiteral("newPass2"));
    // Only an employee can be excused from the old password, and only under the setting. Whether
    // he really has none stored is decided later by dbCheckPass().
    const bool withoutPassword = !session.isAdmin
                                 && settings->variableGet(QStringLiteral("webLoginWithoutPass"), false).toBool();
    if ((oldPass.isEmpty() && !withoutPassword) || newPass.isEmpty() || newPass2.isEmpty()) {
        addAlert(t("Všetky 3 údaje sú povinné!"), QStringLiteral("error"));
        return QByteArray();
    }
    if (newPass != newPass2) {
        addAlert(t("Nové heslá sa nezhodujú!"), QStringLiteral("error"));
        return QByteArray();
    }
    // The desktop's rules: a stored "a", the old password again or blanks (stored as '', which
    // locked the account out of the web and the desktop) were taken here.
    const QString typed = AdminAuth::normalizePassword(newPass);
    // The rules look at the normalised text, so surrounding characters that normalisation drops do
    // not count towards the length of 4. dbChangePass() gets the password as typed and normalises
    // it itself for an administrator.
    if (typed.isEmpty()) {
        addAlert(t("Heslo nemôže byť prázdne!"), QStringLiteral("error"));
        return QByteArray();
    }
    if (typed.size() < 4) {
        addAlert(t("Nové heslo musí mať aspoň 4 znaky!"), QStringLiteral("error"));
        return QByteArray();
    }
    if (typed == AdminAuth::normalizePassword(oldPass)) {
        addAlert(t("Nové heslo musí byť iné ako staré!"), QStringLiteral("error"));
        return QByteArray();
    }
    const int r = dbCheckPass(oldPass, withoutPassword);
    if (r == 0) {
        addAlert(t("Staré heslo nieje správne!"), QStringLiteral("error"));
        return QByteArray();
    }
    if (r < 0) {
        addAlert(t("Heslo sa nepodarilo overiť!"), QStringLiteral("error"));
        return QByteArray();
    }
    if (!dbChangePass(newPass)) {
        addAlert(t("Heslo nebolo zmenené!"), QStringLiteral("warning"));
        return QByteArray();
    }
    // Every session of this user ends; he logs in again with the new password.
    SessionStore::instance().removeUser(session.tenantToken, session.isAdmin, session.id);
    // removeUser() above reads the tenant, the kind of user and the id from session, which
    // endSession() clears through doLogout(); the two calls cannot be swapped.
    return endSession(QStringLiteral("pass"));
}

// False means the form was not this one or was refused, with nothing changed. True means at least
// the seconds were set, even if saving the language failed. lng is written only when the new
// language was stored, so the caller can compare or use it directly.
bool WebWorker::processOptionsForm(QString &lng)
{
    if (debugLevel == 1) {
        qDebug("WebWorker::processOptionsForm()");
    } else if (debugLevel > 1) {
        // A copy is logged, with the form's "csrf" value taken out; postData itself stays complete
        // for the code that follows.
        QMap<QString, QString> shown = postData;
        shown.remove(QStringLiteral("csrf"));
        qDebug() << "WebWorker::processOptionsForm() - data:" << shown;
    }
    // Only the submitted form, not a stray field of another one.
    if (!postData.contains(QStringLiteral("applyOpt")))
        return false;
    // The language is one of the form's three; anything else changes nothing.
    // Seconds are on only for a posted "on"; any other value is off.
    const bool secsPosted = postData.value(QStringLiteral("cbOptSec")) == QLatin1String("on");
    // An empty language is accepted and means that only the seconds change. An unknown code stops
    // the form before anything is applied, which is why showSecs and its cookie are set only after
    // this check.
    const QString raw = postData.value(QStringLiteral("lng"));
    if (!raw.isEmpty() && raw != QLatin1String("SK") && raw != QLatin1String("EN") && raw != QLatin1String("DE")) {
        addAlert(t("Nastavenie jazyka sa nepodarilo uložiť!"), QStringLiteral("error"));
        return false;
    }
    showSecs = secsPosted;
    addCookie(QStringLiteral("cbOptSec"), secsPosted ? QStringLiteral("on") : QStringLiteral("off"), false, false);
    if (!raw.isEmpty()) {
        if (!dbSaveLanguage(raw)) {
            // The seconds are set; the language stays as it was.
            addAlert(t("Nastavenie jazyka sa nepodarilo uložiť!"), QStringLiteral("warning"));
            return true;
        }
        // Session, cookie and caller get the new language only after the database has it, so a
        // failed save leaves all of them on the old one.
        session.lng = raw;
        addCookie(QStringLiteral("lng"), raw, false, false);
        // The caller switches to it after this form's alerts.
        lng = raw;
    }
    addAlert(t("Nastavenia boli zmenené"), QStringLiteral("info"));
    return true;
}
