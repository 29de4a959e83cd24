/*
 * Loads the groups for a combo box, optionally limited to one master group, and puts the master
 * group's name before the group's own when that helps to tell them apart. refresh() runs the query
 * and then works out m_hasMasterGroups, on which data() depends for the prefix. The other setters
 * take effect at the next refresh().
 */
#include "combomodelgroups.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

ComboModelGroups::ComboModelGroups(QObject *parent) : QSqlQueryModel(parent), m_allText(tr("- všetky -")) {}

void ComboModelGroups::setMasterGroup(const uint &mgId, bool refreshNow)
{
    // An unchanged id returns even with refreshNow set. As the id starts at 0, the first load of
    // the full list needs a call of refresh().
    if (mgId == m_masterGroupId)
        return;
    m_masterGroupId = mgId;
    if (refreshNow)
        refresh();
}

void ComboModelGroups::refresh()
{
    // While setDB() has not been called, m_db is invalid and QSqlQuery falls back to the default
    // connection.
    QSqlQuery q(m_db);
    // The srt column is added only for the union, whose two halves must have the same number of
    // columns.
    QString groups = QStringLiteral("SELECT g.name, g.gid, g.parent, mg.name master%1 FROM `groups` g "
                                    "LEFT JOIN mastergroups mg ON mg.mgid = g.parent")
                         .arg(m_showAll ? QStringLiteral(", 1 srt") : QString());
    if (m_masterGroupId)
        groups += QStringLiteral(" WHERE g.parent = ?");
    if (m_showAll) {
        q.prepare(QStringLiteral("SELECT ? name, 0 gid, 0 parent, '' master, 0 srt UNION ALL ") + groups
                  + QStringLiteral(" ORDER BY srt, master, name"));
        // The text's placeholder stands in the first half of the union, so it is bound before the
        // master group id.
        q.addBindValue(m_allText);
    } else {
        q.prepare(groups + QStringLiteral(" ORDER BY master, name"));
    }
    if (m_masterGroupId)
        q.addBindValue(m_masterGroupId);
    q.exec();
    setQuery(std::move(q));
    if (lastError().isValid()) {
        qCritical().noquote() << "ComboModelGroups::refresh():" << lastError().text();
        return;
    }
    m_hasMasterGroups = false;
    // With a master group chosen the loop does not run and the flag stays false: the prefix would
    // be the same on the listed groups.
    for (int r = 0; r < rowCount() && !m_masterGroupId; ++r) {
        if (record(r).value(QStringLiteral("parent")).toBool()) {
            m_hasMasterGroups = true;
            break;
        }
    }
}

QVariant ComboModelGroups::data(const QModelIndex &index, int role) const
{
    const QVariant v = QSqlQueryModel::data(index, role);
    // The all-row is row 0 when shown and keeps its plain text.
    if (role != Qt::DisplayRole || index.column() != 0 || !m_hasMasterGroups || (m_showAll && index.row() == 0))
        return v;
    const QSqlRecord r = record(index.row());
    // Group "Night" under master "Plant" shows as "[Plant] Night"; a parent of NULL or 0 gives "[-
    // žiadna -] Night".
    const QString master = r.value(QStringLiteral("parent")).toBool() ? r.value(QStringLiteral("master")).toString()
                                                                       : tr("- žiadna -");
    return QStringLiteral("[%1] %2").arg(master, v.toString());
}

int ComboModelGroups::rowOfGid(uint gid) const
{
    // Id 0 finds the all-row when it is listed; gidAt() gives that same 0 for a row out of range.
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
