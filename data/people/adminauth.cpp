/*
 * Checks administrator logins, writes and renews passwords, and issues and revokes automatic-login
 * tokens. Both login ways prepare a query and hand it to evaluate(), which turns the row into a
 * LoginOutcome; makeCurrent() then puts an accepted record into the global state. A token lies in
 * plain form in the workstation's settings, while the vars table holds only a name derived from
 * its hash, with the account's aid as value. Functions that write a password delete the account's
 * tokens in the same transaction, so a committed change leaves no older automatic login valid.
 */
#include "adminauth.h"

#include "mailrepository.h"

#include "globaldefaults.h"
#include "globalsettings.h"
#include "pelkoapi.h"
#include "processglobals.h"
#include "texthelpers.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

namespace {

// revokeAllAutoLoginTokens() repeats this prefix literally in its LIKE pattern; both must change
// together.
const char *tokenPrefix = "alt.";

// Gives the name of the vars row for a token: the 4 characters of the prefix and the first 60 of
// the 64 hex digits, 64 characters in all. Issuing, checking and revoking meet only through this
// name, so another hash or length would orphan the tokens already stored.
QString tokenKey(const QString &token)
{
    const QByteArray h = QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QLatin1String(tokenPrefix) + QString::fromLatin1(h.left(60));
}

// Cuts at the first zero byte: the bytes of "abc", a zero and "xy" give "abc". Without a zero byte
// the whole array is used.
QString upToZero(const QByteArray &b)
{
    const int z = b.indexOf('\0');
    return QString::fromUtf8(z < 0 ? b : b.left(z));
}

// The query must already stand on a row. Columns are read by name, so their order in the table
// does not matter.
AdminRecord adminFromQuery(const QSqlQuery &q)
{
    AdminRecord a;
    a.aid = quint32(q.value(QStringLiteral("aid")).toUInt());
    a.login = q.value(QStringLiteral("login")).toString();
    a.name = q.value(QStringLiteral("name")).toString();
    a.mail = q.value(QStringLiteral("mail")).toString();
    a.pass = q.value(QStringLiteral("pass")).toString();
    a.status = quint8(q.value(QStringLiteral("status")).toUInt());
    // Accounts 0 and 1 get 65535 (the low 16 bits all set) whatever their row says; loadAdmin()
    // puts the stored value back.
    a.perms = a.aid < 2 ? 65535u : q.value(QStringLiteral("perms")).toUInt();
    return a;
}

// Expects a query that is prepared and bound but not yet executed. An unknown login and a wrong
// password both yield no row and so the same result, Wrong.
AdminAuth::LoginOutcome evaluate(QSqlQuery &q)
{
    AdminAuth::LoginOutcome out;
    if (!q.exec()) {
        out.result = AdminAuth::LoginResult::DbError;
        out.error = q.lastError().text();
        qCritical().noquote() << "SQL Error:" << out.error;
        return out;
    }
    if (!q.next()) {
        out.result = AdminAuth::LoginResult::Wrong;
        return out;
    }
    out.admin = adminFromQuery(q);
    const bool deleted = q.value(QStringLiteral("del")).toBool();
    // Blocked is reported only after the row has matched, so a caller with a wrong password gets
    // Wrong for a blocked account as well.
    out.result = (out.admin.status == 0 || deleted) ? AdminAuth::LoginResult::Blocked : AdminAuth::LoginResult::Ok;
    return out;
}

} // namespace

// Every place trims the same way, the password dialog too: the login trims what is typed, so a
// password stored with its blanks could never be used there.
QString AdminAuth::normalizePassword(const QString &password)
{
    return password.trimmed();
}

QString AdminAuth::sharedSeedHash()
{
    return QStringLiteral("*4C0D9B7A2E51F8036B9DA4E7C2F15083D6A9BE42");
}

AdminAuth::LoginOutcome AdminAuth::checkPassword(const QString &loginText, const QString &password)
{
    const QString login = loginText.trimmed();
    const QString pass = normalizePassword(password);
    QSqlQuery q;
    // Decided on the trimmed text: a password of blanks only is treated as no password.
    if (!pass.isEmpty()) {
        // The built-in account never matches the hash that old installations shared.
        q.prepare(QStringLiteral("SELECT * FROM admins WHERE login = :login AND pass = PASSWORD(:pass) "
                                 "AND NOT (aid = 0 AND pass = :seed)"));
        q.bindValue(QStringLiteral(":login"), login);
        q.bindValue(QStringLiteral(":pass"), pass);
        q.bindValue(QStringLiteral(":seed"), sharedSeedHash());
    } else {
        // Without a password only an account without one; never the built-in account.
        q.prepare(QStringLiteral("SELECT * FROM admins WHERE login = :login AND pass IS NULL AND aid > 0"));
        q.bindValue(QStringLiteral(":login"), login);
    }
    LoginOutcome out = evaluate(q);
    // Only account 1 is asked to set a password. A NULL in pass reads as an empty string, which is
    // what the test relies on.
    if (out.result == LoginResult::Ok && out.admin.aid == 1 && out.admin.pass.isEmpty())
        out.mustSetPassword = true;
    return out;
}

AdminAuth::LoginOutcome AdminAuth::checkAutoLoginToken(const QString &login, const QString &token)
{
    // The default outcome is Wrong, so a workstation without entries is turned down without a
    // query.
    if (login.isEmpty() || token.isEmpty())
        return {};
    QSqlQuery q;
    // The token's row must exist, its value must be the account's aid and the login must belong to
    // that same account. The value is text, written as "7" for aid 7, hence the CAST.
    q.prepare(QStringLiteral("SELECT a.* FROM admins a JOIN vars v ON v.name = :key AND v.value = CAST(a.aid AS CHAR) "
                             "WHERE a.login = :login"));
    q.bindValue(QStringLiteral(":key"), tokenKey(token));
    q.bindValue(QStringLiteral(":login"), login);
    LoginOutcome out = evaluate(q);
    if (out.result == LoginResult::Ok && out.admin.aid == 1 && out.admin.pass.isEmpty())
        out.mustSetPassword = true;
    return out;
}

void AdminAuth::makeCurrent(const AdminRecord &admin)
{
    curAdmin = admin;
    // The list copied from the argument is dropped before loading, so it cannot stand in for one
    // that failed to load. Such a failure is only logged; the administrator stays current.
    curAdmin.peopleUids.clear();
    curAdminId = admin.aid;
    if (!loadAdminPeopleIds())
        qWarning() << "People Uids NOT Loaded!";
}

// A missing account returns false without touching `error`, a failed query fills it. `out` is
// written only on success, so it must not be null.
bool AdminAuth::loadAdmin(quint8 aid, AdminRecord *out, QString *error)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM admins WHERE aid = :aid"));
    q.bindValue(QStringLiteral(":aid"), uint(aid));
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        qCritical().noquote() << "SQL Error: " << q.lastError().text();
        return false;
    }
    if (!q.next())
        return false;
    *out = adminFromQuery(q);
    // Undoes the 65535 from adminFromQuery(), so the caller sees the permissions that the row
    // really holds.
    out->perms = q.value(QStringLiteral("perms")).toUInt();
    return true;
}

// 43 characters out of 64 possible ones give 43 x 6 = 258 bits. The plain token exists only in the
// return value, as the database gets just its derived name; an empty string means that it could
// not be stored.
QString AdminAuth::issueAutoLoginToken(quint8 aid)
{
    const QString token = randomString(43, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"));
    if (!GlobalSettings::variableSet(tokenKey(token), QString::number(aid)))
        return QString();
    return token;
}

bool AdminAuth::revokeAutoLoginToken(const QString &token)
{
    // Nothing to revoke counts as success, which lets enableAutoLogin() and disableAutoLogin()
    // pass an absent entry.
    if (token.isEmpty())
        return true;
    return GlobalSettings::variableDel(tokenKey(token));
}

// Callers that have a transaction open pass its connection, so that a rollback brings the tokens
// back too. Finding no token to delete is still a success.
bool AdminAuth::revokeAllAutoLoginTokens(quint8 aid, QSqlDatabase db, QString *error)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM vars WHERE name LIKE 'alt.%' AND value = :aid"));
    q.bindValue(QStringLiteral(":aid"), QString::number(aid));
    if (!q.exec()) {
        qCritical().noquote() << "AdminAuth::revokeAllAutoLoginTokens() SQL ERROR:" << q.lastError().text();
        if (error)
            *error = q.lastError().text();
        return false;
    }
    return true;
}

// The entries hold a random token ("at"), not the account's password hash ("ap") or the password
// ("ar"): those lay in the user's settings file as they were. Old ones are removed when read.
AdminAuth::AutoLoginEntries AdminAuth::readAutoLogin(QSettings &settings)
{
    AutoLoginEntries e;
    e.login = upToZero(fromUrlSafeBase64(settings.value(QStringLiteral("al")).toByteArray()));
    e.token = settings.value(QStringLiteral("at")).toString();
    if (settings.contains(QStringLiteral("ap")) || settings.contains(QStringLiteral("ar"))) {
        e.hadLegacy = true;
        settings.remove(QStringLiteral("ap"));
        settings.remove(QStringLiteral("ar"));
        // Written out at once, so the old entries leave the settings file now and not at some
        // later save.
        settings.sync();
    }
    return e;
}

bool AdminAuth::enableAutoLogin(QSettings &settings, const AdminRecord &admin)
{
    // The old token is revoked while "at" still holds it: its row name can be computed only from
    // the plain token, which is overwritten below.
    revokeAutoLoginToken(settings.value(QStringLiteral("at")).toString());
    const QString token = issueAutoLoginToken(admin.aid);
    settings.remove(QStringLiteral("ap"));
    settings.remove(QStringLiteral("ar"));
    // Without a new token the remaining entries go as well, since the old token has been revoked
    // and a kept login would be of no use.
    if (token.isEmpty()) {
        settings.remove(QStringLiteral("al"));
        settings.remove(QStringLiteral("at"));
        settings.sync();
        return false;
    }
    settings.setValue(QStringLiteral("al"), toUrlSafeBase64(admin.login.toUtf8()));
    settings.setValue(QStringLiteral("at"), token);
    settings.sync();
    return true;
}

void AdminAuth::disableAutoLogin(QSettings &settings)
{
    // Must come before the removal, which deletes the only source of the token.
    revokeAutoLoginToken(settings.value(QStringLiteral("at")).toString());
    for (const char *k : {"al", "at", "ap", "ar"})
        settings.remove(QLatin1String(k));
    settings.sync();
}

// The UPDATE itself compares the old password in its WHERE, so checking and writing are one step
// with no gap between them.
int AdminAuth::changePassword(quint8 aid, const QString &oldPassword, const QString &newPassword, QString *error)
{
    const QString oldPass = normalizePassword(oldPassword);
    const QString newPass = normalizePassword(newPassword);
    QSqlDatabase db = QSqlDatabase::database();
    if (!db.transaction()) {
        if (error)
            *error = db.lastError().text();
        return -1;
    }
    QSqlQuery q(db);
    // Three cases: both given replaces the password, only the old one given sets NULL, and an
    // empty old one matches only an account whose pass is NULL.
    if (!oldPass.isEmpty() && !newPass.isEmpty()) {
        q.prepare(QStringLiteral("UPDATE admins SET pass = PASSWORD(:new) WHERE aid = :aid AND pass = PASSWORD(:old)"));
        q.bindValue(QStringLiteral(":new"), newPass);
        q.bindValue(QStringLiteral(":old"), oldPass);
    } else if (!oldPass.isEmpty()) {
        q.prepare(QStringLiteral("UPDATE admins SET pass = NULL WHERE aid = :aid AND pass = PASSWORD(:old)"));
        q.bindValue(QStringLiteral(":old"), oldPass);
    } else {
        q.prepare(QStringLiteral("UPDATE admins SET pass = PASSWORD(:new) WHERE aid = :aid AND pass IS NULL"));
        q.bindValue(QStringLiteral(":new"), newPass);
    }
    q.bindValue(QStringLiteral(":aid"), uint(aid));
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        qCritical().noquote() << "SQL Error:" << q.lastError().text();
        db.rollback();
        return -1;
    }
    // No row matched, so the old password was wrong for this account. Its tokens stay as they are.
    if (q.numRowsAffected() <= 0) {
        db.rollback();
        return 0;
    }
    // A failed revocation takes the new password back as well, so the account keeps its previous
    // password together with its tokens.
    if (!revokeAllAutoLoginTokens(aid, db)) {
        db.rollback();
        return -1;
    }
    return db.commit() ? 1 : -1;
}

bool AdminAuth::setPassword(quint8 aid, const QString &password, QString *error)
{
    const QString pass = normalizePassword(password);
    QSqlDatabase db = QSqlDatabase::database();
    // Checked: without its transaction a failed revocation would leave the new password written.
    if (!db.transaction()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    // Stored as NULL and not as the hash of an empty text, because checkPassword() looks for `pass
    // IS NULL` when nothing was typed.
    if (pass.isEmpty()) {
        q.prepare(QStringLiteral("UPDATE admins SET pass = NULL WHERE aid = :aid"));
    } else {
        q.prepare(QStringLiteral("UPDATE admins SET pass = PASSWORD(:pass) WHERE aid = :aid"));
        q.bindValue(QStringLiteral(":pass"), pass);
    }
    q.bindValue(QStringLiteral(":aid"), uint(aid));
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        db.rollback();
        return false;
    }
    if (!revokeAllAutoLoginTokens(aid, db, error)) {
        db.rollback();
        return false;
    }
    return db.commit();
}

// Capital O and small l are absent, which keeps 0 and 1 from being mistaken for them when the
// password is read from a picture. The remaining 64 characters give 6 bits each, 48 for the 8
// used.
QString AdminAuth::renewalAlphabet()
{
    return QStringLiteral("ABCDEFGHIJKLMNPQRSTUVWXYZ_abcdefghijkmnopqrstuvwxyz-0123456789+*");
}

// False covers all refusals alike, from an unknown login to a database error; details go only to
// the log. `drawImage` must be callable and receives the new password in plain form.
bool AdminAuth::renewPassword(const QString &loginText, const std::function<QByteArray(const QString &)> &drawImage)
{
    const QString login = loginText.trimmed();
    if (login.isEmpty())
        return false;
    // Each renewal first clears the pictures of earlier mails already sent. Its result is ignored,
    // so a failure here does not stop the renewal.
    purgeSentRenewalMails();
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT aid, mail FROM admins WHERE login = :login AND status > 0 AND del = 0"));
    q.bindValue(QStringLiteral(":login"), login);
    if (!q.exec()) {
        qCritical().noquote() << "DialogLogin::renewPassword() - SQL error:" << q.lastError().text();
        return false;
    }
    if (!q.next())
        return false;
    const quint8 aid = quint8(q.value(0).toUInt());
    const QString mail = q.value(1).toString().trimmed();
    // The built-in account has no mailbox of its own; its password is set by the installation.
    if (aid == 0 || mail.isEmpty())
        return false;
    // Checked before anything is written: with no sender the old password must remain, as the new
    // one could not be delivered.
    const QString from = GlobalSettings::variableGet(QStringLiteral("globalEmail"), TarvoGlobals::emailSender).toString();
    if (from.trimmed().isEmpty()) {
        qCritical() << "DialogLogin::renewPassword() - no sender address (globalEmail)";
        return false;
    }
    const QString password = randomString(8, renewalAlphabet());
    // Drawn before the transaction opens, so the account's row is not held locked in the meantime.
    const QByteArray png = drawImage(password);
    QJsonObject att;
    att.insert(QStringLiteral("type"), QMimeDatabase().mimeTypeForData(png).name());
    att.insert(QStringLiteral("name"), QStringLiteral("pass.png"));
    att.insert(QStringLiteral("content"), QString::fromLatin1(png.toBase64()));
    QJsonObject doc;
    doc.insert(QStringLiteral("attachments"), QJsonArray{att});

    QSqlDatabase db = QSqlDatabase::database();
    if (!db.transaction()) {
        qCritical().noquote() << "DialogLogin::renewPassword() - SQL error:" << db.lastError().text();
        return false;
    }
    QSqlQuery u(db);
    u.prepare(QStringLiteral("UPDATE admins SET pass = PASSWORD(:pass) WHERE aid = :aid"));
    u.bindValue(QStringLiteral(":pass"), password);
    u.bindValue(QStringLiteral(":aid"), uint(aid));
    bool ok = u.exec();
    if (ok) {
        MailRecord renewal;
        renewal.type = QLatin1Char('I');
        renewal.from = from;
        renewal.to = mail;
        renewal.subject = QStringLiteral("Tarvo - obnova hesla");
        renewal.body = QStringLiteral("Nové heslo pre prístup do programu Tarvo sa nachádza v prílohe.\n\n\n"
                                      "Tento e-mail bol vygenerovaný automaticky dochádzkovým systémom Tarvo.");
        renewal.aid = aid;
        renewal.data = QJsonDocument(doc).toJson(QJsonDocument::Indented);
        MailRepository queue;
        // The queue works on the connection of the open transaction, so the mail and the password
        // are kept or dropped together.
        queue.setDatabase(db);
        queue.debugLevel = quint8(Tarvo::debugLevel());
        ok = queue.addMail(renewal) > 0;
    } else {
        qCritical().noquote() << "DialogLogin::renewPassword() - SQL error:" << u.lastError().text();
    }
    // Skipped when an earlier step failed, as everything is then rolled back below.
    ok = ok && revokeAllAutoLoginTokens(aid, db);
    if (!ok) {
        db.rollback();
        return false;
    }
    return db.commit();
}

int AdminAuth::purgeSentRenewalMails()
{
    QSqlQuery q;
    // Unsent mails keep their data because the attachment is still needed. Rows already emptied
    // are left out, so the returned number counts only those cleared now; -1 means an error.
    if (!q.exec(QStringLiteral("UPDATE emails SET data = NULL WHERE type = 'I' AND data IS NOT NULL "
                               "AND (done IS NOT NULL OR apiID IS NOT NULL)"))) {
        qCritical().noquote() << "AdminAuth::purgeSentRenewalMails() SQL ERROR:" << q.lastError().text();
        return -1;
    }
    return q.numRowsAffected();
}

// 27 characters of the system's cryptographic generator, the form of a Base64 SHA-1: a hash of a
// UUID is only as unpredictable as the UUID's generator.
QString AdminAuth::generateApiToken()
{
    // The alphabet contains + and /, so a token has to be percent-encoded when it is put into a
    // URL query.
    return randomString(27, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"));
}

