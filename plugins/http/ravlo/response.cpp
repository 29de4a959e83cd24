/*
 * Holds the outcome of a request, an HTTP status with either data or an error object, and writes
 * such values as JSON. setError() derives both the status and the message from one code, so the
 * two cannot disagree. appendJson() walks a variant recursively and hands each leaf to a small
 * helper; all of them append to the same buffer, which avoids a temporary string per node.
 */
#include "response.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>
#include <charconv>
#include <cstdio>

// An invalid variant leaves what is stored as it is. The status is not touched, so data set after
// an error would go out with the error's status; callers return once they have set an error.
void Response::setData(const QVariant &data)
{
    if (data.isValid())
        stored = data;
}

void Response::setError(ResponseErrors code)
{
    setError(code, QString());
}

void Response::setError(ResponseErrors code, const QString &argument)
{
    // The last error wins and replaces data stored before. For example RE_BadMethod with "POST"
    // gives status 405 and the message "Method 'POST' is not allowed!".
    error = code;
    status = httpStatusOf(code);
    QString message = messageOf(code);
    // The database's own text reaches the client only in developer mode; others get a fixed
    // sentence. The mode therefore has to be set before this call.
    if (code == RE_SQLError)
        message = developerMode ? message.arg(argument) : QStringLiteral("Database error");
    else if (message.contains(QLatin1String("%1")))
        message = message.arg(argument);
    QVariantMap object;
    object.insert(QStringLiteral("code"), int(code));
    object.insert(QStringLiteral("message"), message);
    stored = object;
}

int Response::httpStatusOf(ResponseErrors code)
{
    // There is no default branch, so that compilers can warn when a new code is missing here. A
    // value outside the list falls through to 500.
    switch (code) {
    case RE_None: return 200;
    case RE_BadMethod: return 405;
    case RE_InvalidApiEndpoint:
    case RE_InvalidDate:
    case RE_InvalidMonth: return 400;
    case RE_MissingAdminToken:
    case RE_NoAdmin:
    case RE_InvalidID:
    case RE_InvalidTenant: return 401;
    case RE_InvalidAdmin:
    case RE_NoAdminPermission: return 403;
    case RE_SQLError: return 500;
    case RE_NoDatabase: return 503;
    }
    return 500;
}

QString Response::messageOf(ResponseErrors code)
{
    switch (code) {
    case RE_None: return QString();
    case RE_BadMethod: return QStringLiteral("Method '%1' is not allowed!");
    case RE_InvalidApiEndpoint: return QStringLiteral("Invalid API endpoint '%1'!");
    case RE_InvalidDate: return QStringLiteral("Invalid date '%1'!");
    case RE_InvalidMonth: return QStringLiteral("Invalid month '%1'!");
    case RE_MissingAdminToken: return QStringLiteral("Missing administrator token!");
    case RE_NoAdmin: return QStringLiteral("Invalid administrator token!");
    case RE_InvalidAdmin: return QStringLiteral("Administrator is blocked!");
    case RE_InvalidID: return QStringLiteral("Administrator could not be verified!");
    case RE_NoAdminPermission: return QStringLiteral("Admin has insufficient permissions to acceess this endpoint!");
    case RE_InvalidTenant: return QStringLiteral("Invalid tenant token!");
    case RE_SQLError: return QStringLiteral("SQL Error: '%1'");
    case RE_NoDatabase: return QStringLiteral("Database not available!");
    }
    return QString();
}

QByteArray Response::body() const
{
    QByteArray out;
    out.reserve(256);
    appendJson(out, stored);
    return out;
}

namespace {

void appendString(QByteArray &out, QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    const qsizetype n = text.size();
    const qsizetype start = out.size();
    // At most six bytes per character (\u00XX), then cut to what was written.
    out.resize(start + n * 6 + 2);
    char *p = out.data() + start;
    *p++ = '"';
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            switch (c) {
            case '"': *p++ = '\\'; *p++ = '"'; break;
            case '\\': *p++ = '\\'; *p++ = '\\'; break;
            case '\b': *p++ = '\\'; *p++ = 'b'; break;
            case '\f': *p++ = '\\'; *p++ = 'f'; break;
            case '\n': *p++ = '\\'; *p++ = 'n'; break;
            case '\r': *p++ = '\\'; *p++ = 'r'; break;
            case '\t': *p++ = '\\'; *p++ = 't'; break;
            default:
                if (c < 0x20) {
                    *p++ = '\\'; *p++ = 'u'; *p++ = '0'; *p++ = '0';
                    *p++ = hex[c >> 4];
                    *p++ = hex[c & 15];
                } else {
                    *p++ = char(c);
                }
            }
            continue;
        }
        char32_t code = c;
        // A surrogate pair is joined into one code point, and the ++i skips its second half. A
        // half without its partner cannot be written in UTF-8 and becomes U+FFFD.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode()))
            code = QChar::surrogateToUcs4(c, text[++i].unicode());
        else if (QChar::isSurrogate(c))
            code = 0xfffd;
        // The usual UTF-8 lengths of two, three and four bytes. U+0105 is below 0x800 and gives c4
        // (c0 | 4) and 85 (80 | 5).
        if (code < 0x800) {
            *p++ = char(0xc0 | (code >> 6));
            *p++ = char(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            *p++ = char(0xe0 | (code >> 12));
            *p++ = char(0x80 | ((code >> 6) & 0x3f));
            *p++ = char(0x80 | (code & 0x3f));
        } else {
            *p++ = char(0xf0 | (code >> 18));
            *p++ = char(0x80 | ((code >> 12) & 0x3f));
            *p++ = char(0x80 | ((code >> 6) & 0x3f));
            *p++ = char(0x80 | (code & 0x3f));
        }
    }
    *p++ = '"';
    out.resize(p - out.data());
}

// std::to_chars ignores the locale, so the decimal sign is always a point, and it writes the
// shortest text that reads back as the same double. 32 characters hold any 64-bit integer or
// double in that form, so the result needs no error check.
template<typename T>
void appendNumber(QByteArray &out, T value)
{
    char text[32];
    const auto r = std::to_chars(text, text + sizeof text, value);
    out.append(text, r.ptr - text);
}

// Without a time only the date is written. The time is given as it stands, with no zone:
// "2024-05-02 08:30:00".
void appendDate(QByteArray &out, const QDate &d, const QTime *t)
{
    if (!d.isValid()) {
        out.append("null");
        return;
    }
    char text[40];
    const int n = t ? std::snprintf(text, sizeof text, "\"%04d-%02d-%02d %02d:%02d:%02d\"", d.year(), d.month(),
                                    d.day(), t->hour(), t->minute(), t->second())
                    : std::snprintf(text, sizeof text, "\"%04d-%02d-%02d\"", d.year(), d.month(), d.day());
    out.append(text, n);
}

void appendDouble(QByteArray &out, double d)
{
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(d)) {
        out.append("null");
        return;
    }
    // Whole values are written as integers, so 100000.0 gives 100000 and not 1e+05. The limit is
    // 2^53, up to which doubles hold each integer exactly; it also keeps the cast within the range
    // of qint64.
    if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0) {
        appendNumber(out, qint64(d));
        return;
    }
    appendNumber(out, d);
}

} // namespace

void Response::appendJson(QByteArray &out, const QVariant &value)
{
    // A variant can have a type and still be null, as Qt SQL returns for NULL columns. Without the
    // second test such a value would be written as 0 or an empty string.
    if (!value.isValid() || value.isNull()) {
        out.append("null");
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        // Read in place to avoid a copy. QVariantMap is sorted by key, so an object's members come
        // out in key order and not in the order they were inserted.
        const QVariantMap &map = *static_cast<const QVariantMap *>(value.constData());
        out.append('{');
        bool first = true;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!first)
                out.append(',');
            first = false;
            appendString(out, it.key());
            out.append(':');
            appendJson(out, it.value());
        }
        out.append('}');
        return;
    }
    case QMetaType::QVariantList: {
        const QVariantList &list = *static_cast<const QVariantList *>(value.constData());
        out.append('[');
        for (int i = 0; i < list.size(); ++i) {
            if (i)
                out.append(',');
            appendJson(out, list.at(i));
        }
        out.append(']');
        return;
    }
    case QMetaType::QStringList: {
        const QVariantList list = value.toList();
        out.append('[');
        for (int i = 0; i < list.size(); ++i) {
            if (i)
                out.append(',');
            appendJson(out, list.at(i));
        }
        out.append(']');
        return;
    }
    case QMetaType::Bool:
        out.append(value.toBool() ? "true" : "false");
        return;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
        appendNumber(out, value.toLongLong());
        return;
    // Kept apart from the signed types so that values above the largest qint64 do not turn
    // negative.
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        appendNumber(out, value.toULongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        appendDouble(out, value.toDouble());
        return;
    case QMetaType::QString:
        appendString(out, *static_cast<const QString *>(value.constData()));
        return;
    case QMetaType::QDate:
        appendDate(out, value.toDate(), nullptr);
        return;
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        const QTime time = dt.time();
        appendDate(out, dt.date(), &time);
        return;
    }
    // The bytes are taken as UTF-8 text; sequences that are not valid UTF-8 come out as
    // replacement characters.
    case QMetaType::QByteArray:
        appendString(out, QString::fromUtf8(value.toByteArray()));
        return;
    // Other types are written as their text, always quoted. One that Qt cannot turn into text
    // gives an empty string, so the JSON stays well formed.
    default:
        appendString(out, value.toString());
        return;
    }
}
