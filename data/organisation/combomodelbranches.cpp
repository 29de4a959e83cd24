/*
 * Loads the branch list for a combo box and translates between rows and branch ids. refresh() has
 * to run after a change of connection, text or showEmpty, because these are read only there.
 */
#include "combomodelbranches.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

ComboModelBranches::ComboModelBranches(QObject *parent) : QSqlQueryModel(parent), m_emptyText(tr("- žiadne -")) {}

void ComboModelBranches::refresh()
{
    QSqlQuery q(m_hasDb ? m_db : QSqlDatabase::database());
    if (showEmpty) {
        // The constant uo sorts the pseudo row (0) before the branches (1) whatever their names
        // are.
        q.prepare(QStringLiteral("SELECT ? name, 0 bid, 0 mgid, 0 uo UNION ALL "
                                 "SELECT name, bid, mgid, 1 uo FROM branches ORDER BY uo, name"));
        q.addBindValue(m_emptyText);
    } else {
        q.prepare(QStringLiteral("SELECT name, bid, mgid FROM branches ORDER BY name"));
    }
    q.exec();
    setQuery(std::move(q));
    if (lastError().isValid())
        qCritical() << "ComboModelBranches::refresh() - ERROR:" << lastError().text();
}

int ComboModelBranches::rowOfBid(uint bid) const
{
    // Searching for bid 0 finds the pseudo row when it is shown.
    for (int r = 0; r < rowCount(); ++r) {
        if (record(r).value(QStringLiteral("bid")).toUInt() == bid)
            return r;
    }
    return -1;
}

uint ComboModelBranches::bidAt(int row) const
{
    // A combo box without a selection passes -1 and gets 0, the same id as the pseudo row.
    if (row < 0 || row >= rowCount())
        return 0;
    return record(row).value(QStringLiteral("bid")).toUInt();
}

uint ComboModelBranches::mgidAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return record(row).value(QStringLiteral("mgid")).toUInt();
}
