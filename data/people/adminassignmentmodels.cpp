/*
 * Feeds two table models for one administrator: the people assigned to them, each with a request
 * flag, and the branches that are assigned or still unassigned. Administrator, group and
 * free-branch settings are only stored, so they take effect at the next refresh(), which builds
 * the SQL anew. The people model copies its records into m_rows and serves the view from there; a
 * ticked box goes through setData() to saveRequest() and reaches the cached row only once the
 * database has accepted it. Cells are addressed by column number, so the order of the SELECT lists
 * must match data(), setData(), flags() and headerData().
 */
#include "adminassignmentmodels.h"

#include "processglobals.h"

#include <QSqlError>
#include <QtDebug>

AdminsPeopleModel::AdminsPeopleModel(QObject *parent) : QAbstractTableModel(parent) {}

void AdminsPeopleModel::refresh()
{
    // The reset spans the whole reload because the column count can change too: columnCount() is 0
    // for an empty list.
    beginResetModel();
    // Positions used elsewhere: 0 pid, 1 person, 2 uid, 3 grp, 4 request, 5 pamId. CONCAT_WS skips
    // NULL parts, so a person lacking one of the names still gets a text.
    QString sql = QStringLiteral("SELECT pid, CONCAT_WS(' ', surname, p.name) person, ap.uid, g.name grp, ap.request, "
                                 "p.pamId FROM admins_people ap  JOIN people p USING(uid) ");
    // With the groups plan the group comes from the groups_month row of the current month. Both
    // variants use LEFT JOIN, so a person without a group stays in the list with grp NULL.
    sql += m_groupsPlan ? QStringLiteral("LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month =  "
                                         "monthFromTimestamp(UNIX_TIMESTAMP()) LEFT JOIN groups g ON g.gid = gm.gid")
                        : QStringLiteral("LEFT JOIN groups g USING(gid)");
    sql += QStringLiteral(" WHERE p.status=1 AND aid = %1").arg(m_aid);
    // A group id of 0 means no filter. Any other value also drops people without a group, because
    // NULL never equals a number.
    if (m_gid)
        sql += QStringLiteral(" AND g.gid = %1 ").arg(m_gid);
    sql += QStringLiteral(" ORDER BY p.surname, p.name;");
    // Emptied before the query runs, so a failed one leaves an empty list and not the rows of the
    // previously shown administrator.
    m_rows.clear();
    m_query = QSqlQuery();
    if (m_query.exec(sql)) {
        while (m_query.next())
            m_rows.append(m_query.record());
    } else {
        qCritical().noquote() << "AdminsPeopleModel::refresh() ERROR:" << m_query.lastError().text();
    }
    endResetModel();
}

// Counts in the cached rows without asking the database. setData() keeps them current; a direct
// call of saveRequest() does not touch them until the next refresh().
int AdminsPeopleModel::checkedRequestCount() const
{
    int n = 0;
    for (const QSqlRecord &r : m_rows)
        n += r.value(4).toBool() ? 1 : 0;
    return n;
}

// True means that the assignment exists and holds the wanted state. Reusing m_query here is
// possible because refresh() has already copied its records into m_rows.
bool AdminsPeopleModel::saveRequest(uint aid, uint uid, bool state)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << QStringLiteral("AdminsPeopleModel::saveRequest(aid: %1, uid: %2, state: %3)")
                                  .arg(aid).arg(uid).arg(int(state));
    if (!m_query.exec(QStringLiteral("UPDATE admins_people SET request=%1 WHERE aid=%2 AND uid=%3")
                          .arg(state ? 1 : 0).arg(aid).arg(uid))) {
        qCritical().noquote() << "AdminsPeopleModel::saveRequest() ERROR:" << m_query.lastError().text();
        return false;
    }
    if (m_query.numRowsAffected() > 0)
        return true;
    // A flag that already holds the state changes no row; the assignment must still be there.
    if (!m_query.exec(QStringLiteral("SELECT 1 FROM admins_people WHERE aid=%1 AND uid=%2").arg(aid).arg(uid))) {
        qCritical().noquote() << "AdminsPeopleModel::saveRequest() ERROR:" << m_query.lastError().text();
        return false;
    }
    // Setting 1 where 1 is stored affects 0 rows, yet this SELECT finds the pair and the result is
    // true; for a pair that is not assigned it finds nothing and the result is false.
    return m_query.next();
}

int AdminsPeopleModel::rowCount(const QModelIndex &) const
{
    return m_rows.size();
}

int AdminsPeopleModel::columnCount(const QModelIndex &) const
{
    return m_rows.isEmpty() ? 0 : m_rows.first().count();
}

QVariant AdminsPeopleModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    const QSqlRecord &r = m_rows.at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 4)
        return r.value(4).toBool() ? Qt::Checked : Qt::Unchecked;
    // The request column gives no text, so its 0 or 1 does not appear beside the check box.
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && index.column() != 4)
        return r.value(index.column());
    return QVariant();
}

bool AdminsPeopleModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= m_rows.size())
        return false;
    qDebug() << "AdminsPeopleModel::setData()" << index.row() << index.column() << role << value;
    // Only the request column, and only while it is editable: a check state set on another cell,
    // or on a read-only list, would otherwise write the person's request flag.
    if (role != Qt::CheckStateRole || index.column() != 4 || !m_requestsEditable)
        return false;
    // Only Qt::Checked (2) switches the flag on; Qt::PartiallyChecked (1) counts as off.
    const bool checked = value.toInt() == Qt::Checked;
    const uint uid = m_rows.at(index.row()).value(2).toUInt();
    // Database first: when the write fails, the cached row and the view keep the old state.
    if (!saveRequest(m_aid, uid, checked))
        return false;
    m_rows[index.row()].setValue(4, checked ? 1 : 0);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    // The signal carries a step of +1 or -1, not the total; checkedRequestCount() gives the total.
    emit requestCountChanged(checked ? 1 : -1);
    return true;
}

QVariant AdminsPeopleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole)) {
        const bool tip = role == Qt::ToolTipRole;
        switch (section) {
        case 0: return tip ? tr("Osobné číslo zamestnanca") : tr("ID");
        case 1: return tr("Zamestnanec");
        case 3: return tr("Skupina");
        case 4:
            return tip ? tr("Schvaľovať žiadanky a dostávať e-mailové upozornenia o nich pre daného zamestnanca")
                       : tr("Žiadanky");
        case 5: return QStringLiteral("pamId");
        // Section 2 (uid) ends up in the base class, which shows the section number plus one, here
        // 3.
        default: break;
        }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags AdminsPeopleModel::flags(const QModelIndex &index) const
{
    if (index.column() == 4 && m_requestsEditable)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

BranchesAdminsModel::BranchesAdminsModel(QObject *parent) : QSqlQueryModel(parent) {}

void BranchesAdminsModel::refresh()
{
    // Both queries return the same three columns, so the header code below fits either list.
    const QString sql = m_showFree
        ? QStringLiteral("SELECT number, name, bid FROM branches b WHERE bid NOT IN(SELECT bid FROM bradm WHERE aid=%1)  "
                         "ORDER BY b.name")
        : QStringLiteral("SELECT number, name, bid FROM branches b LEFT JOIN bradm ba USING(bid) WHERE aid = %1 "
                         "ORDER BY b.name");
    setQuery(sql.arg(m_aid));
    if (lastError().isValid()) {
        qCritical().noquote() << "BranchesAdminsModel - SQL ERROR:" << lastError().text();
        return;
    }
    // Captions follow the query because setHeaderData() refuses sections that the model does not
    // have yet.
    setHeaderData(0, Qt::Horizontal, tr("ID"));
    setHeaderData(0, Qt::Horizontal, tr("Číselné označenie strediska"), Qt::ToolTipRole);
    setHeaderData(1, Qt::Horizontal, tr("Názov"));
}
