#include "itemvalues.h"

#include "deprecatedpamexportsexec.h"

#include "globalsettings.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <QtDebug>

namespace ItemValues {

namespace {

// Rows held in memory behind a QSqlQuery, so that the item functions read a person's share of
// a statement run once for every selected person as they read their own statement.
class MemoryResult : public QSqlResult
{
public:
    MemoryResult(const QSqlDriver *driver, const QList<QVariantList> &rows) : QSqlResult(driver), m_rows(rows)
    {
        setSelect(true);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }

protected:
    QVariant data(int i) override { return m_rows.at(at()).value(i); }
    bool isNull(int i) override { return m_rows.at(at()).value(i).isNull(); }
    bool reset(const QString &) override { return false; }
    bool fetch(int i) override
    {
        if (i < 0 || i >= m_rows.size())
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(int(m_rows.size()) - 1); }
    int size() override { return int(m_rows.size()); }
    int numRowsAffected() override { return -1; }

private:
    const QList<QVariantList> m_rows;
};

QString itemSql(DeprecatedPamExportsExec &x, const Item &item, const QString &who)
{
    const QString columns = item.kind == Item::Standby ? QStringLiteral("readBegin, readEnd") : QString::fromLatin1(item.column);
    return QStringLiteral("SELECT uid, at.date, %1 FROM atten at WHERE (at.date >= %2 AND at.date < %3) AND (%4) "
                          "AND (ok > 0) AND (%5)")
        .arg(columns)
        .arg(x.beginD)
        .arg(x.endD)
        .arg(QString::fromLatin1(item.condition), who);
}

} // namespace

bool selectItem(DeprecatedPamExportsExec &x, const Item &item, int uid, const QString &order)
{
    // A selected person of the running writer: the item is read once for all selected people
    // (ordered as one person's statement gives its rows) and the person's rows are served from
    // memory. Others, and an ordered or limited read, go to the database alone.
    if (order.isEmpty() && x.selectedUids.contains(uid)) {
        if (x.itemRowsPeople != x.selectedUids || x.itemRowsPeriod != qMakePair(x.beginD, x.endD)) {
            x.itemRows.clear();
            x.itemRowsPeople = x.selectedUids;
            x.itemRowsPeriod = qMakePair(x.beginD, x.endD);
        }
        const QString key = itemSql(x, item, QStringLiteral("at.uid=?"));
        auto cached = x.itemRows.find(key);
        if (cached == x.itemRows.end()) {
            QStringList ids;
            for (int id : qAsConst(x.selectedUids))
                ids << QString::number(id);
            if (!x.exec(itemSql(x, item, QStringLiteral("at.uid IN (%1)").arg(ids.join(QLatin1Char(',')))) +
                        QStringLiteral(" ORDER BY at.uid, at.date"))) {
                qWarning().noquote() << x.query.lastError().text();
                return false;
            }
            QHash<int, QList<QVariantList>> rows;
            const int columns = x.query.record().count();
            while (x.query.next()) {
                QVariantList row;
                row.reserve(columns);
                for (int c = 0; c < columns; ++c)
                    row << x.query.value(c);
                rows[x.query.value(0).toInt()] << row;
            }
            cached = x.itemRows.insert(key, rows);
        }
        const QList<QVariantList> rows = cached->value(uid);
        x.sqlText = itemSql(x, item, QStringLiteral("at.uid=%1").arg(uid));
        x.query = QSqlQuery(new MemoryResult(GlobalSettings::database().driver(), rows));
        return true;
    }
    QString sql = itemSql(x, item, QStringLiteral("at.uid=%1").arg(uid));
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    if (!x.exec(sql)) {
        qWarning().noquote() << x.query.lastError().text();
        return false;
    }
    return true;
}

double itemSeconds(DeprecatedPamExportsExec &x, const Item &item)
{
    switch (item.kind) {
    case Item::Standby:
        return double(standbySpan(x.query.value(1).toLongLong(), qint64(x.query.value(2).toDouble()), qint64(x.query.value(3).toDouble())));
    case Item::Absolute:
        return qAbs(x.query.value(2).toDouble());
    case Item::Plain:
        break;
    }
    return x.query.value(2).toDouble();
}

} // namespace ItemValues
