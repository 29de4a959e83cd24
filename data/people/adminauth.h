#pragma once

#include "apitoken.h"
#include "currentadmin.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <functional>

class QSettings;

// Administrator passwords, logins, automatic-login tokens, password renewal and API tokens.
// GUI-free; statements run on the default connection with every typed value bound.
// Passwords are never logged.
namespace AdminAuth {

// Every path trims a typed password the same way before it is hashed or compared.
QString normalizePassword(const QString &password);

enum class LoginResult { Ok, Wrong, Blocked, DbError };

struct LoginOutcome
{
    LoginResult result = LoginResult::Wrong;
    AdminRecord admin;       // filled for Ok and Blocked
    bool mustSetPassword = false; // the main administrator without a password
    QString error;           // driver text for DbError
};

// Login with a typed password (empty: only an account without password matches; the
// built-in account needs a password of its own).
LoginOutcome checkPassword(const QString &login, const QString &password);
// Automatic login with a workstation token.
LoginOutcome checkAutoLoginToken(const QString &login, const QString &token);

// Makes `admin` the logged-in administrator (curAdmin, curAdminId and the visible people).
void makeCurrent(const AdminRecord &admin);
// Reads one account; false when missing or on error.
bool loadAdmin(quint8 aid, AdminRecord *out, QString *error = nullptr);

// Automatic-login tokens: a random token per workstation, kept in the database only as a hash.
QString issueAutoLoginToken(quint8 aid);
bool revokeAutoLoginToken(const QString &token);
bool revokeAllAutoLoginTokens(quint8 aid, QSqlDatabase db = QSqlDatabase::database(), QString *error = nullptr);

// The workstation's automatic-login entries ("al" the login, "at" the token) in `settings`.
// Legacy entries holding the password ("ar") or its hash ("ap") are removed when read.
struct AutoLoginEntries
{
    QString login;
    QString token;
    bool hadLegacy = false;
};
AutoLoginEntries readAutoLogin(QSettings &settings);
// Issues a token for the administrator and stores the entries (revoking the previous token).
bool enableAutoLogin(QSettings &settings, const AdminRecord &admin);
// Removes the entries and revokes this workstation's token.
void disableAutoLogin(QSettings &settings);

// Own password change: the old password must match (empty: the account has none); the new
// one (empty: none) is hashed by the database. Revokes the account's automatic logins.
// 1 changed, 0 no row matched, -1 database error (in `error`).
int changePassword(quint8 aid, const QString &oldPassword, const QString &newPassword, QString *error = nullptr);
// Sets a password without the old one (installation, administrator dialog); empty removes it.
bool setPassword(quint8 aid, const QString &password, QString *error = nullptr);

// Renewal of a forgotten password: for an existing, not blocked, not deleted account with an
// e-mail address a random password is stored and an e-mail with `drawImage(password)` (PNG
// bytes) attached is queued, both in one transaction. True when that happened.
bool renewPassword(const QString &login, const std::function<QByteArray(const QString &)> &drawImage);
// Removes the attachment of renewal e-mails that have been sent.
int purgeSentRenewalMails();
QString renewalAlphabet();

// API tokens: 27 characters of the Base64 alphabet; only their hash is stored.
QString generateApiToken();
// Their hash is the one function of common/apitoken.h, shared with the web API.
using ::hashApiToken;

// Hash of the built-in account's password that old installations share.
QString sharedSeedHash();

} // namespace AdminAuth
