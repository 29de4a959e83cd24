#include "peopleitems.h"

#include "deprecatedpamexportsexec.h"

#include <QSqlError>
#include <QtDebug>

namespace PeopleItems {

using ItemValues::Item;

QList<Days> read(DeprecatedPamExportsExec &x, const QList<const Item *> &items, const QList<int> &uids, const char *who)
{
    QList<Days> out(items.size());
    QStringList columns;
    QList<int> firstColumn; // of each item: its condition, then its value column(s)
    for (const Item *item : items) {
        firstColumn << int(columns.size()) + 2;
        if (!item)
            continue;
        columns << QStringLiteral("(%1)").arg(QString::fromLatin1(item->condition));
        if (item->kind == Item::Standby)
            columns << QStringLiteral("readBegin") << QStringLiteral("readEnd");
        else
            columns << QString::fromLatin1(item->column);
    }
    if (columns.isEmpty() || uids.isEmpty())
        return out;
    QStringList ids;
    for (int uid : uids)
        ids << QString::number(uid);
    if (!x.exec(QStringLiteral("SELECT at.uid, at.date, %1 FROM atten at WHERE (at.date >= %2 AND at.date < %3) AND (ok > 0) "
                               "AND at.uid IN (%4) ORDER BY at.uid, at.date")
                    .arg(columns.join(QStringLiteral(", ")))
                    .arg(x.beginD)
                    .arg(x.endD)
                    .arg(ids.join(QLatin1Char(','))))) {
        if (who)
            qWarning().noquote() << who << x.query.lastError().text();
        else
            qWarning().noquote() << x.query.lastError().text();
        return out;
    }
    struct Row
    {
        int uid;
        qint64 date;
        QVariantList values;
    };
    QList<Row> rows;
    while (x.query.next()) {
        Row r{x.query.value(0).toInt(), x.query.value(1).toLongLong(), {}};
        for (int c = 2; c < columns.size() + 2; ++c)
            r.values << x.query.value(c);
        rows << r;
    }
    for (const Row &r : rows) {
        const auto value = [&r](int c) { return r.values.value(c - 2); };
        for (int i = 0; i < items.size(); ++i) {
            const Item *item = items.at(i);
            const int c = firstColumn.at(i);
            if (!item || value(c).toInt() == 0)
                continue;
            double seconds = value(c + 1).toDouble();
            if (item->kind == Item::Standby)
                seconds = double(ItemValues::standbySpan(r.date, qint64(seconds), qint64(value(c + 2).toDouble())));
            else if (item->kind == Item::Absolute)
                seconds = qAbs(seconds);
            else if (item->kind == Item::Premium) {
                // The hours worked on the calendar day, which a night shift from the day before
                // gives a day without work of its own.
                seconds = double(ItemValues::premiumSeconds(x, r.uid, r.date, qint64(seconds)));
                if (seconds <= 0)
                    continue;
            }
            out[i][r.uid] << Day{r.date, seconds};
        }
    }
    return out;
}

} // namespace PeopleItems
