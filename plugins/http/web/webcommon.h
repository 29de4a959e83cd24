#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

// Small pure helpers of the web plug-in: escaping, decoding of forms and cookies, the checks of
// redirect targets, languages and static paths. No state, safe from any thread.
namespace Web {

// Text for HTML text and attribute values: & < > " ' are written as entities.
QString esc(const QString &text);

// One value of an application/x-www-form-urlencoded body: "+" is a blank, %XX a byte, the
// bytes UTF-8 up to a NUL (`cut` set when one was there). Text between "<" and ">" is kept as
// typed: every output escapes it.
QString decodeFormValue(const QByteArray &raw, bool *cut = nullptr);

// The form fields that carry a password.
bool isSecretField(const QString &name);

// True for "application/x-www-form-urlencoded" with or without parameters ("; charset=UTF-8").
bool isFormContentType(const QString &contentType);

// The fields of a form body; a later field of one name replaces an earlier one; items without
// exactly one "=" are ignored. `cut` gets the names of text fields that held a NUL byte (the
// photo's bytes are read raw and not counted).
QMap<QString, QString> parseForm(const QByteArray &body, QStringList *cut = nullptr);

// The bytes of one field of a form body as they were posted (decoded, not read as text), with
// parseForm's rules for repeated names and malformed items; empty when the field is absent.
QByteArray rawFormValue(const QByteArray &body, const QByteArray &name);

// "a=1; b=2" -> {a: "1", b: "2"}; later items win.
QMap<QString, QString> parseCookies(const QString &header);

// A redirect target of this site: begins with "/", no "//" or "/\" at its start, no
// backslash, no control character and no scheme. Else `fallback`.
QString localPath(const QString &target, const QString &fallback = QStringLiteral("/tarvo"));

// "SK", "EN" or "DE" (any case, surrounding blanks ignored); empty for anything else.
QString normaliseLanguage(const QString &code);

// The language of an Accept-Language header: its second part, trimmed and in upper case, where a
// browser names the plain language after a regional one ("sk-SK,sk;q=0.9" gives SK). Empty for
// a header of one or two parts. Anything may come back ("EN-US", "Q=0.9"): escape it where shown.
QString browserLanguage(const QString &acceptLanguage);

// `bytes` random bytes of the system's source as lower-case hexadecimal digits.
QString randomHex(int bytes = 32);

// Compares in time independent of where the texts differ.
bool equalSecret(const QString &a, const QString &b);

// The resource path (":/web/...") of a static request path, when the path is on the allow-list
// (files/, images/, js/, tpl/sadaka/, favicon.ico, with or without the leading "/tarvo"),
// else empty. Paths with "..", backslashes, doubled slashes or control characters are refused.
QString staticResourcePath(const QString &requestPath);

// The Content-Type of a static file by its extension.
QByteArray contentTypeFor(const QString &path);

// Login text as the limiter counts it: trimmed and lower-cased.
QString normaliseLogin(const QString &login);

// Looks like an e-mail address: something@domain.tld.
bool looksLikeEmail(const QString &text);

// Durations as hours and minutes ("07:30", "-01:05"; with seconds "07:30:15"); hours at least
// two digits.
QString duration(qint64 secs, bool withSeconds = false);

// The arguments of a JavaScript Date for `time`: "year,month,day,hours,minutes,seconds,ms" as
// plain numbers, the month counted from 0 (no leading zeros: "050" would be read as octal).
QString jsDateArguments(const QDateTime &time);

// The clock script with its start filled in: the moment of `now` in milliseconds since the
// epoch, and its offset from UTC in milliseconds, so that the script shows the wall clock of
// `now`'s zone on a device in any zone.
QString clockScript(QString script, const QDateTime &now);

// A picture as an inline PNG image tag followed by a blank.
QString pngTag(const QImage &image);

} // namespace Web
