/*
 * Turns a person's staged attendance into lines of id, code, minutes and day. buildRecords()
 * stores a row for each interruption entry of at least a minute, then one for each coded item and
 * day with a positive value. readBackSql() gives the order in which the rows are read again, and
 * lineOf() joins each with "|".
 */
#include "vozor.h"

#include <QSqlError>
#include <QtDebug>

namespace {

// The position in this list is the item number: the defaults in getOptionsData() and the loop in
// buildRecords() count the same way, so a new name needs a change in all three.
const char *const itemNames[] = {
    QT_TRANSLATE_NOOP("Vozor", "Záporné saldo (Absencia)"),
    QT_TRANSLATE_NOOP("Vozor", "Práca v sobotu"),
    QT_TRANSLATE_NOOP("Vozor", "Práca v nedeľu"),
    QT_TRANSLATE_NOOP("Vozor", "Práca v noci"),
    QT_TRANSLATE_NOOP("Vozor", "Nadčas 25%"),
    QT_TRANSLATE_NOOP("Vozor", "Nadčas 50%"),
    QT_TRANSLATE_NOOP("Vozor", "Odpracovaný sviatok"),
    QT_TRANSLATE_NOOP("Vozor", "Práca na II. zmene"),
    QT_TRANSLATE_NOOP("Vozor", "Pohotovosť"),
    QT_TRANSLATE_NOOP("Vozor", "Stravné jednotky (lístky)"),
    QT_TRANSLATE_NOOP("Vozor", "Stravné jednotky (príspevok)"),
};

} // namespace

Vozor::Vozor(QObject *parent) : PamTextExport(parent)
{
    registerStagingConnection(QStringLiteral("SQLiteConnectionVozor"));
}

QVariantHash Vozor::getOptionsData() const
{
    installTranslations(QStringLiteral("pam_inline"));
    QStringList names;
    for (const char *name : itemNames)
        names << tr(name);
    const QStringList defaults{QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("17"), QStringLiteral("18"),
                               QStringLiteral("19"), QStringLiteral("20"), QStringLiteral("21"), QStringLiteral("22"),
                               QStringLiteral("23"), QString(),            QString()};
    // Every type's code is its id, work has none.
    QVariantHash inters{{QStringLiteral("1"), QString()}};
    for (int iid = 3; iid <= 15; ++iid)
        inters.insert(QString::number(iid), QString::number(iid));
    return {{QStringLiteral("items"), names},
            {QStringLiteral("itemsDefaults"), defaults},
            {QStringLiteral("intersDefaults"), inters},
            {QStringLiteral("needIid_PN"), true},
            {QStringLiteral("needIid_OCR"), true}};
}

QString Vozor::exportColumns() const
{
    // item3 holds the day as INT so that day 2 sorts before day 10; as TEXT it would come after
    // it.
    return QStringLiteral("item0 TEXT,item1 TEXT,item2 TEXT,item3 INT");
}

void Vozor::buildRecords(const QVariantHash &, uint uid)
{
    {
        // Every entry its own line, in whole minutes.
        QSqlQuery &q = staged(QStringLiteral("SELECT kod, duration, dom FROM latten_data WHERE uid=? AND iid > 1 AND "
                                             "kod <> '' ORDER BY dom, timestamp, id"));
        q.addBindValue(uid);
        // A failed query is only logged: next() then returns false, and the items below are still
        // stored.
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT * FROM latten_data ) :: ")
                                        + q.lastError().text();
        while (q.next()) {
            // Cut to whole minutes: 5430 s gives 90, while 59 s gives 0 and therefore no line.
            const qint64 minutes = q.value(1).toLongLong() / 60;
            if (minutes > 0)
                store({exportNumber, q.value(0).toString(), QString::number(minutes), q.value(2).toString()});
        }
    }
    for (int k = 0; k <= 10; ++k) {
        const QString code = items.value(k).toString();
        if (code.isEmpty())
            continue;
        // The 60.0 makes the values minutes, where Zudiv calls without it to get hours. The map
        // yields the days in ascending order.
        const QMap<int, double> days = getItemDaily(k, uid, 60.0);
        for (auto it = days.cbegin(); it != days.cend(); ++it)
            if (it.value() > 0)
                store({exportNumber, code, general(it.value()), QString::number(it.key())});
    }
}

QString Vozor::readBackSql() const
{
    return QStringLiteral("SELECT * FROM export ORDER BY item0, item3, id");
}

QString Vozor::lineOf(const QSqlQuery &row) const
{
    // The stored values start at index 1, which is item0.
    return QStringList{row.value(1).toString(), row.value(2).toString(), row.value(3).toString(), row.value(4).toString()}
        .join(QLatin1Char('|'));
}
