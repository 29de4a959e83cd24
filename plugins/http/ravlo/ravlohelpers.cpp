#include "ravlohelpers.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "localtimecache.h"
#include "requestcontext.h"
#include "response.h"

#include <cstdio>

QStringList urlPathParts(const QUrl &url)
{
    QStringList parts = url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        parts.removeFirst();
    return parts;
}

QString filterDigits(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.isDigit() || c == QLatin1Char('-'))
            out.append(c);
    }
    return out;
}

QDate filterToDate(const QString &text, bool monthMode)
{
    bool isNumber = text.isEmpty();
    const int n = isNumber ? 0 : text.toInt(&isNumber, 10);
    if (isNumber) {
        const QDate today = QDate::currentDate();
        return monthMode ? today.addMonths(n) : today.addDays(n);
    }
    if (monthMode)
        return QDate::fromString(text, QStringLiteral("yyyy-MM"));
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

QVariant hoursValue(qint64 seconds)
{
    return QVariant(double(seconds) / 3600.0);
}

RowMapper::RowMapper(const QSqlRecord &record, const QSet<QString> &hourKeys, const QStringList &addedKeys)
{
    const int count = record.count();
    QMap<QString, int> last;
    for (int i = 0; i < count; ++i)
        last.insert(record.fieldName(i), i);
    QMap<QString, int> keys;
    for (auto it = last.cbegin(); it != last.cend(); ++it) {
        const Kind kind = hourKeys.contains(it.key())            ? Hours
                          : it.key().startsWith(QLatin1String("is")) ? Boolean
                                                                     : Plain;
        keys.insert(it.key(), int(columns.size()));
        columns.append({it.value(), it.key(), kind});
    }
    for (int i = 0; i < addedKeys.size(); ++i)
        keys.insert(addedKeys.at(i), -1 - i);
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        QByteArray key;
        Response::appendJson(key, it.key());
        key.append(':');
        members.append({key, it.value()});
    }
}

QVariant RowMapper::convert(const QSqlQuery &query, const Column &c) const
{
    const QVariant value = query.value(c.index);
    switch (c.kind) {
    case Hours:
        return hoursValue(value.isNull() ? 0 : value.toLongLong());
    case Boolean:
        return !value.isNull() && value.toBool();
    case Plain:
        break;
    }
    return value;
}

QVariantMap RowMapper::map(const QSqlQuery &query) const
{
    QVariantMap map;
    // Labels come in order: each goes to the end of the map.
    for (const Column &c : columns)
        map.insert(map.cend(), c.label, convert(query, c));
    return map;
}

QVariant RowMapper::value(const QSqlQuery &query, const QString &label) const
{
    for (const Column &c : columns) {
        if (c.label == label)
            return convert(query, c);
    }
    return QVariant();
}

void RowMapper::appendJson(QByteArray &out, const QSqlQuery &query, const QVariantList &addedValues) const
{
    out.append('{');
    bool first = true;
    for (const auto &member : members) {
        if (!first)
            out.append(',');
        first = false;
        out.append(member.first);
        if (member.second >= 0)
            Response::appendJson(out, convert(query, columns.at(member.second)));
        else
            Response::appendJson(out, addedValues.value(-1 - member.second));
    }
    out.append('}');
}

QVariantMap recordToMap(const QSqlQuery &query, const QSet<QString> &hourKeys)
{
    if (!query.isValid() || !query.isActive() || !query.isSelect())
        return QVariantMap();
    return RowMapper(query.record(), hourKeys).map(query);
}

QString localDateTimeText(qint64 ts)
{
    const QDateTime local = cachedLocalDateTime(ts);
    const QDate d = local.date();
    const QTime t = local.time();
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%04d.%02d.%02d %02d:%02d:%02d", d.year(), d.month(), d.day(),
                                t.hour(), t.minute(), t.second());
    return QString::fromLatin1(text, n);
}

QString shiftMark(quint8 shift, bool planned, bool hasFund, bool freeDay)
{
    const QString number = (planned ? QStringLiteral("P %1.") : QStringLiteral("%1.")).arg(shift);
    if (shift == 0 && !freeDay)
        return planned ? QStringLiteral("P") : QString();
    if (shift == 255)
        return QStringLiteral("UD");
    if (planned && !hasFund)
        return shift <= 1 ? QCoreApplication::translate("Ravlo", "P V") : number;
    return shift == 0 ? QString() : number;
}

QDate requestedDate(RequestContext &context, const QString &filter, bool month)
{
    const QDate date = filterToDate(filter, month);
    if (!date.isValid())
        context.response->setError(month ? Response::RE_InvalidMonth : Response::RE_InvalidDate, filter);
    return date;
}

bool runQuery(RequestContext &context, QSqlQuery &query, const char *where)
{
    if (query.exec())
        return true;
    const QString error = query.lastError().text();
    qWarning("%s failed! Error: %s", where, qPrintable(error));
    context.response->setError(Response::RE_SQLError, error);
    return false;
}

void answerRows(RequestContext &context, QSqlQuery &query, const RowMapper &mapper, int rowBytes,
                const std::function<QVariantList()> &added)
{
    QByteArray json("[");
    while (query.next()) {
        if (json.size() > 1)
            json.append(',');
        else
            json.reserve(qMax(4096, query.size() * rowBytes));
        mapper.appendJson(json, query, added ? added() : QVariantList());
    }
    json.append(']');
    context.response->setData(QVariant::fromValue(RawJson{json}));
}
