#include "ravlohelpers.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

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

QVariantMap recordToMap(const QSqlQuery &query, const QSet<QString> &hourKeys)
{
    QVariantMap map;
    if (!query.isValid() || !query.isActive() || !query.isSelect())
        return map;
    const QSqlRecord record = query.record();
    const int count = record.count();
    for (int i = 0; i < count; ++i) {
        const QString label = record.fieldName(i);
        const QVariant value = query.value(i);
        if (hourKeys.contains(label))
            map.insert(label, hoursValue(value.isNull() ? 0 : value.toLongLong()));
        else if (label.startsWith(QLatin1String("is")))
            map.insert(label, !value.isNull() && value.toBool());
        else
            map.insert(label, value);
    }
    return map;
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
