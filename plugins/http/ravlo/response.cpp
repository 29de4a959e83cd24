#include "response.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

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
    error = code;
    status = httpStatusOf(code);
    QString message = messageOf(code);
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

void appendString(QByteArray &out, const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out.append('"');
    for (const char ch : utf8) {
        const uchar c = uchar(ch);
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default:
            if (c < 0x20) {
                out.append("\\u00");
                out.append(hex[c >> 4]);
                out.append(hex[c & 15]);
            } else {
                out.append(ch);
            }
        }
    }
    out.append('"');
}

void appendDouble(QByteArray &out, double d)
{
    if (!std::isfinite(d)) {
        out.append("null");
        return;
    }
    if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0) {
        out.append(QByteArray::number(qint64(d)));
        return;
    }
    out.append(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
}

} // namespace

void Response::appendJson(QByteArray &out, const QVariant &value)
{
    if (!value.isValid() || value.isNull()) {
        out.append("null");
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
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
    case QMetaType::QVariantList:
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
        out.append(QByteArray::number(value.toLongLong()));
        return;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        out.append(QByteArray::number(value.toULongLong()));
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        appendDouble(out, value.toDouble());
        return;
    case QMetaType::QDate:
        appendString(out, value.toDate().toString(QStringLiteral("yyyy-MM-dd")));
        return;
    case QMetaType::QDateTime:
        appendString(out, value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        return;
    case QMetaType::QByteArray:
        appendString(out, QString::fromUtf8(value.toByteArray()));
        return;
    default:
        appendString(out, value.toString());
        return;
    }
}
