/*
 * Gathers the helpers of the web pages: escaping, decoding of forms and cookies, checks of paths,
 * language codes, random values, and text forms of times and images. The functions work on their
 * arguments and keep nothing that changes between calls. Form input enters through parseForm,
 * which decodes but does not escape, so a value must pass esc when it is written into HTML. Input
 * that is refused gives an empty string or the caller's fallback instead of an error.
 */
#include "webcommon.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

namespace Web {

QString esc(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    // One pass over the source, so the "&" of an inserted entity is not escaped again. Text that
    // is already escaped would be: "&lt;" becomes "&amp;lt;", so esc belongs at the output, once.
    // Both quotes are replaced, which lets the result stand in an attribute with either.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

QString decodeFormValue(const QByteArray &raw, bool *cut)
{
    QByteArray b = raw;
    // "+" must be replaced before the percent-decoding: "a%2Bb+c" gives "a+b c", while the other
    // order would turn the typed plus into a space too.
    b.replace('+', ' ');
    b = QByteArray::fromPercentEncoding(b);
    // The text ends at the first NUL: "ab%00cd" gives "ab", and cut tells the caller that
    // something was lost.
    const int nul = b.indexOf('\0');
    if (nul >= 0)
        b.truncate(nul);
    if (cut)
        *cut = nul >= 0;
    // Text between "<" and ">" was dropped here ("tlak <90 a >60" stored "tlak 60"): what a
    // person typed is kept; every page, mail and label escapes it.
    return QString::fromUtf8(b);
}

bool isSecretField(const QString &name)
{
    return name == QLatin1String("loginPwd") || name == QLatin1String("pass") || name == QLatin1String("oldPass")
        || name == QLatin1String("newPass") || name == QLatin1String("newPass2");
}

// Browsers send "application/x-www-form-urlencoded; charset=UTF-8": the exact value alone lost
// such a form.
bool isFormContentType(const QString &contentType)
{
    // A charset parameter is taken: browsers send one, and the form was lost with it.
    const QString type = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return type == QLatin1String("application/x-www-form-urlencoded");
}

QMap<QString, QString> parseForm(const QByteArray &body, QStringList *cut)
{
    QMap<QString, QString> out;
    // Split while still encoded: a typed "&" or "=" arrives as %26 or %3D and so stays inside its
    // value.
    const QList<QByteArray> items = body.split('&');
    for (const QByteArray &item : items) {
        const QList<QByteArray> kv = item.split('=');
        // An item needs exactly one "=": "a=" is kept with an empty value, "a" and "a=b=c" are
        // skipped.
        if (kv.size() != 2)
            continue;
        // Names are percent-encoded by browsers too; undecoded, such a field was lost.
        const QString name = decodeFormValue(kv.at(0));
        if (name.isEmpty())
            continue;
        bool nul = false;
        // A repeated name keeps its last value, as in rawFormValue.
        out.insert(name, decodeFormValue(kv.at(1), &nul));
        // Each cut field is reported once, img_data not at all. The list is only added to, so the
        // caller passes an empty one.
        if (cut && nul && name != QLatin1String("img_data") && !cut->contains(name))
            cut->append(name);
    }
    return out;
}

QByteArray rawFormValue(const QByteArray &body, const QByteArray &name)
{
    // Decodes like decodeFormValue but stays with bytes: no end at a NUL and no reading as UTF-8,
    // so %E1 remains the single byte 0xE1 instead of becoming a replacement character.
    const auto decoded = [](QByteArray b) {
        b.replace('+', ' ');
        return QByteArray::fromPercentEncoding(b);
    };
    QByteArray out;
    for (const QByteArray &item : body.split('&')) {
        const QList<QByteArray> kv = item.split('=');
        if (kv.size() == 2 && decoded(kv.at(0)) == name)
            out = decoded(kv.at(1));
    }
    return out;
}

QMap<QString, QString> parseCookies(const QString &header)
{
    QMap<QString, QString> out;
    const QStringList items = header.split(QLatin1Char(';'));
    for (const QString &item : items) {
        // Only the first "=" splits, so a value ending in "==" stays whole. Values are not
        // percent-decoded here.
        const int eq = item.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        out.insert(item.left(eq).trimmed(), item.mid(eq + 1).trimmed());
    }
    return out;
}

QString localPath(const QString &target, const QString &fallback)
{
    if (target.isEmpty() || target.at(0) != QLatin1Char('/'))
        return fallback;
    // "//host/x" starts with a slash but leads a browser to another host, and browsers read "\" as
    // "/", so "/\host" does the same.
    if (target.size() > 1 && (target.at(1) == QLatin1Char('/') || target.at(1) == QLatin1Char('\\')))
        return fallback;
    // Browsers drop tabs and line breaks from an address, which would turn a slash, a tab and a
    // slash into "//" after the check above. A line break could also split a header the target is
    // written into.
    for (const QChar c : target) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('\\'))
            return fallback;
    }
    // A scheme or authority that a browser could still find ("/:" is harmless, "/x:y" too).
    const QUrl url(target, QUrl::StrictMode);
    if (!url.isValid() || !url.scheme().isEmpty() || !url.host().isEmpty())
        return fallback;
    return target;
}

QString normaliseLanguage(const QString &code)
{
    // " sk " gives "SK"; a code outside the three gives an empty string, which the caller must
    // take as no language.
    const QString c = code.trimmed().toUpper();
    if (c == QLatin1String("SK") || c == QLatin1String("EN") || c == QLatin1String("DE"))
        return c;
    return QString();
}

QString browserLanguage(const QString &acceptLanguage)
{
    // Items and their parameters alike: "sk-SK,sk;q=0.9" gives sk-SK, sk, q=0.9.
    QString header = acceptLanguage;
    header.replace(QLatin1Char(','), QLatin1Char(';'));
    const QStringList parts = header.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // "sk-SK,sk;q=0.9" has three parts and gives "SK"; "sk-SK,sk" has only two and gives an empty
    // string.
    if (parts.size() <= 2)
        return QString();
    // The second part as it stands, whatever it is: a code without a translation fails later.
    return parts.at(1).trimmed().toUpper();
}

QString randomHex(int bytes)
{
    QByteArray b(bytes, '\0');
    // system() draws from the operating system's random source, not from a generator seeded in the
    // program. bounded(256) gives 0 to 255, and each byte becomes two digits: 16 bytes make 32
    // characters.
    QRandomGenerator *gen = QRandomGenerator::system();
    for (int i = 0; i < bytes; ++i)
        b[i] = char(gen->bounded(256));
    return QString::fromLatin1(b.toHex());
}

bool equalSecret(const QString &a, const QString &b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    if (x.size() != y.size())
        return false;
    // Differences are collected over all bytes instead of returning at the first one, so the time
    // taken does not tell how many leading bytes were right.
    unsigned diff = 0;
    for (int i = 0; i < x.size(); ++i)
        diff |= unsigned(uchar(x.at(i)) ^ uchar(y.at(i)));
    return diff == 0;
}

QString staticResourcePath(const QString &requestPath)
{
    QString p = requestPath;
    for (const QChar c : p) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('\\'))
            return QString();
    }
    if (!p.startsWith(QLatin1Char('/')) || p.contains(QLatin1String("//")))
        return QString();
    // Cuts 6 of the 7 characters and so keeps the slash: "/TARVO/js/app.js" becomes "/js/app.js",
    // the form the checks below expect.
    if (p.startsWith(QLatin1String("/tarvo/"), Qt::CaseInsensitive))
        p = p.mid(6);
    const QStringList segments = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &s : segments) {
        // ".." would climb out of the allowed folders. Any leading dot is refused, while a dot
        // inside a name, as in "app.min.js", passes.
        if (s == QLatin1String("..") || s == QLatin1String(".") || s.startsWith(QLatin1Char('.')))
            return QString();
    }
    if (p == QLatin1String("/favicon.ico"))
        return QStringLiteral(":/web/favicon.ico");
    if (p == QLatin1String("/pdf.png") || p == QLatin1String("/excel.png") || p == QLatin1String("/html.png"))
        return QStringLiteral(":/web/images") + p;
    static const char *const allowed[] = {"/files/", "/images/", "/js/", "/tpl/sadaka/"};
    for (const char *prefix : allowed) {
        // The folder itself is no resource: "/js/" alone gives an empty string. Unlike "/tarvo/"
        // above, these prefixes must match in case.
        if (p.startsWith(QLatin1String(prefix)) && p.size() > int(qstrlen(prefix)))
            return QStringLiteral(":/web") + p;
    }
    return QString();
}

QByteArray contentTypeFor(const QString &path)
{
    // Text types carry their charset: Slovak text of a script or style was mis-decoded without it.
    const QString ext = path.section(QLatin1Char('.'), -1).toLower();
    static const QMap<QString, QByteArray> types = {
        {QStringLiteral("css"), "text/css; charset=utf-8"},
        {QStringLiteral("js"), "application/javascript; charset=utf-8"},
        {QStringLiteral("html"), "text/html; charset=utf-8"},
        {QStringLiteral("png"), "image/png"},
        {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("jpeg"), "image/jpeg"},
        {QStringLiteral("gif"), "image/gif"},
        {QStringLiteral("svg"), "image/svg+xml"},
        {QStringLiteral("ico"), "image/vnd.microsoft.icon"},
        {QStringLiteral("woff"), "font/woff"},
        {QStringLiteral("woff2"), "font/woff2"},
        {QStringLiteral("ttf"), "font/ttf"},
        {QStringLiteral("otf"), "font/otf"},
        {QStringLiteral("eot"), "application/vnd.ms-fontobject"},
        {QStringLiteral("pdf"), "application/pdf"},
        {QStringLiteral("map"), "application/json"},
    };
    // Only the text behind the last dot counts; without a dot the whole path is looked up, matches
    // nothing and gets the general binary type.
    return types.value(ext, "application/octet-stream");
}

QString normaliseLogin(const QString &login)
{
    return login.trimmed().toLower();
}

bool looksLikeEmail(const QString &text)
{
    // More than four characters, the first "@" at index 2 or later, and two characters or more
    // after the first "." behind it.
    if (text.size() <= 4)
        return false;
    const int at = text.indexOf(QLatin1Char('@'));
    if (at < 2)
        return false;
    const int dot = text.indexOf(QLatin1Char('.'), at);
    return dot >= 0 && text.size() - dot - 1 >= 2;
}

QString duration(qint64 secs, bool withSeconds)
{
    // The sign is taken off first, as division and remainder of a negative number would put a
    // minus into both parts: -5400 is worked out as 5400, "01:30", and returned as "-01:30".
    // Left-out seconds are cut, not rounded: 3599 gives "00:59". Hours may pass two digits: 360000
    // gives "100:00".
    const bool negative = secs < 0;
    const qint64 a = negative ? -secs : secs;
    QString out = QStringLiteral("%1:%2").arg(a / 3600, 2, 10, QLatin1Char('0'))
                      .arg((a % 3600) / 60, 2, 10, QLatin1Char('0'));
    if (withSeconds)
        out += QStringLiteral(":%1").arg(a % 60, 2, 10, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + out : out;
}

QString jsDateArguments(const QDateTime &time)
{
    const QDate d = time.date();
    const QTime t = time.time();
    // JavaScript counts months from 0, hence the - 1: 5 March 2024, 07:08:09.010 gives
    // "2024,2,5,7,8,9,10".
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
        .arg(d.year())
        .arg(d.month() - 1)
        .arg(d.day())
        .arg(t.hour())
        .arg(t.minute())
        .arg(t.second())
        .arg(t.msec());
}

QString clockScript(QString script, const QDateTime &now)
{
    // The moment, not the local time: in the hour repeated in autumn a local time is ambiguous.
    script.replace(QLatin1String("[#begin-date-js#]"), QString::number(now.toMSecsSinceEpoch()));
    // offsetFromUtc gives seconds and JavaScript counts in milliseconds: one hour ahead, 3600,
    // becomes 3600000.
    script.replace(QLatin1String("[#server-offset-js#]"), QString::number(qint64(now.offsetFromUtc()) * 1000));
    return script;
}

QString pngTag(const QImage &image)
{
    // The PNG is written to memory and put into the tag itself, so the page needs no further
    // request or route for the image.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,%1\"> ").arg(QString::fromLatin1(png.toBase64()));
}

} // namespace Web
