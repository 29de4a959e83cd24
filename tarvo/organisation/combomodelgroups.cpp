#include "combomodelgroups.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

ComboModelGroups::ComboModelGroups(QObject *parent) : QSqlQueryModel(parent), m_allText(tr("- všetky -")) {}

void ComboModelGroups::refresh()
{
    QSqlQuery q;
    const QString groups = QStringLiteral(
        "SELECT g.name, g.gid, IFNULL(m.name, '') mgname, 1 uo FROM `groups` g "
        "LEFT JOIN mastergroups m ON m.mgid = g.parent");
    if (m_showAll) {
        q.prepare(QStringLiteral("SELECT ? name, 0 gid, '' mgname, 0 uo UNION ALL ") + groups
                  + QStringLiteral(" ORDER BY uo, mgname, name"));
        q.addBindValue(m_allText);
    } else {
        q.prepare(groups + QStringLiteral(" ORDER BY mgname, name"));
    }
    q.exec();
    setQuery(std::move(q));
    if (lastError().isValid())
        qCritical().noquote() << "ComboModelGroups::refresh() - ERROR:" << lastError().text();
}

int ComboModelGroups::rowOfGid(uint gid) const
{
    for (int r = 0; r < rowCount(); ++r) {
        if (record(r).value(QStringLiteral("gid")).toUInt() == gid)
            return r;
    }
    return -1;
}

uint ComboModelGroups::gidAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return record(row).value(QStringLiteral("gid")).toUInt();
}
