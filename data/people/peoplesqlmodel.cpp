/*
 * Builds one SQL query for the employee table and formats its result for a view. The setters only
 * store their values; refresh() turns them into SQL, runs it, fetches the rows and then has
 * retranslate() set the headings. data() formats raw values by column and takes colour and
 * strike-out from a look kept per row, which readRow() computes from the unformatted cells. The
 * colours depend on the time stored at the start of refresh(), not on the moment of painting.
 */
#include "peoplesqlmodel.h"

#include "globaldefaults.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QFont>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

PeopleSqlModel::PeopleSqlModel(QObject *parent) : QSqlQueryModel(parent), m_typeNames(employmentTypeNames())
{
    // A row number can belong to another person after a new query, so looks kept from the former
    // result must not outlive a reset.
    m_looks.clearOnReset(this);
}

void PeopleSqlModel::refresh()
{
    m_refreshTime = QDateTime::currentSecsSinceEpoch();
    QString qr;
    // CONCAT_WS leaves out NULL parts: in mode 1, pid 42 with a NULL card gives
    // "0000000042~Name~Surname". Modes other than 1 and 2 use the card itself and fall back to
    // that joined text when the card is NULL or empty.
    if (m_qrMode == 1)
        qr = QStringLiteral("CONCAT_WS('~', LPAD(pid, 10, '0'), p.name, surname, card)");
    else if (m_qrMode == 2)
        qr = QStringLiteral("CONCAT_WS('|', %1, LPAD(pid, 10, '0'), pamId)").arg(m_installation);
    else
        qr = QStringLiteral("IF( card IS NULL OR card = '', CONCAT_WS('~', LPAD(pid, 10, '0'), p.name, surname, card), card)");
    // With the plan on, the group is the one set for the current month and not the person's own
    // gid; LEFT JOIN keeps people who have none.
    const QString groupJoin = m_groupsPlan
        ? QStringLiteral("LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month =  monthFromTimestamp(UNIX_TIMESTAMP()) "
                         "LEFT JOIN groups g ON g.gid = gm.gid")
        : QStringLiteral("LEFT JOIN groups g USING(gid)");

    QString status;
    QString having;
    // One bit for each switch: active 4, inactive 2, deleted 1. Active with deleted gives 5; all
    // three give 7, which needs no condition, and none gives 0, whose contradictory condition
    // returns no rows.
    const int mask = (m_active ? 4 : 0) | (m_inactive ? 2 : 0) | (m_deleted ? 1 : 0);
    switch (mask) {
    case 7: break;
    case 6: status = QStringLiteral("p.status=1 "); break;
    case 5:
        status = QStringLiteral("(p.status=0 OR (p.begin <= UNIX_TIMESTAMP() AND (p.end IS NULL OR p.end >= UNIX_TIMESTAMP())) )");
        break;
    case 4:
        status = QStringLiteral("p.status=1 AND p.begin <= UNIX_TIMESTAMP() AND (p.end IS NULL OR p.end >= UNIX_TIMESTAMP())");
        break;
    case 3:
        status = QStringLiteral("(p.status=0 OR (p.begin > UNIX_TIMESTAMP() OR (p.end IS NOT NULL AND p.end < UNIX_TIMESTAMP())))");
        having = QStringLiteral("HAVING regState = 0");
        break;
    case 2:
        status = QStringLiteral("p.status=1 AND (p.begin > UNIX_TIMESTAMP() OR (p.end IS NOT NULL AND p.end < UNIX_TIMESTAMP()))");
        // regState is computed in the SELECT list, which WHERE can't refer to. Someone outside the
        // employment period but inside the one from rsBegin to rsEnd is dropped here.
        having = QStringLiteral("HAVING regState = 0");
        break;
    case 1: status = QStringLiteral("p.status=0 "); break;
    default: status = QStringLiteral("p.status=0 AND p.status=1"); break;
    }
    QStringList conditions;
    if (!status.isEmpty())
        conditions << status;
    if (m_adminId > 1)
        conditions << QStringLiteral("(p.uid IN (SELECT uid FROM `admins_people` WHERE aid = %1))").arg(m_adminId);
    // Kept before the administrator's restriction and the extra parts are added, so
    // lastActiveCondition() gives the status filter alone, empty when all three switches are on.
    m_lastCondition = status;
    QString where = conditions.isEmpty() ? QString() : QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND "));

    const QString xFields = m_extra.contains(QStringLiteral("fields"))
        ? QStringLiteral(", ") + m_extra.value(QStringLiteral("fields")).toString() + QLatin1Char(' ') : QString();
    const QString xJoin = m_extra.contains(QStringLiteral("join"))
        ? QLatin1Char(' ') + m_extra.value(QStringLiteral("join")).toString() + QLatin1Char(' ') : QString();
    if (m_extra.contains(QStringLiteral("where"))) {
        const QString w = m_extra.value(QStringLiteral("where")).toString();
        where = where.isEmpty() ? QStringLiteral(" WHERE ") + w : where + QStringLiteral(" AND ") + w;
    }
    if (m_extra.contains(QStringLiteral("having"))) {
        const QString h = m_extra.value(QStringLiteral("having")).toString();
        having = having.isEmpty() ? QStringLiteral(" HAVING ") + h : having + QStringLiteral(" AND ") + h;
    }

    // The order of the selected fields must match the Column enum, since cells are read by
    // position; extra fields follow fullName and start at 30. The join to people_term repeats a
    // person for each terminal; GROUP BY folds the copies and GROUP_CONCAT collects the tids.
    m_lastQuery = QStringLiteral(
                      "SELECT p.uid, pid, CONCAT_WS(' ', surname, p.name) name, phone, email, p.begin, p.end, g.name grp, "
                      "p.type, card, p.authStr, d.name depart, admin, GROUP_CONCAT(DISTINCT lt.tid) terms, description, "
                      "alert, pan, access, ")
        + qr
        + QStringLiteral(" qrdata, d.did, pamId, p.status, p.created, ac.login creator, p.edited, ae.login editor, rsBegin, "
                         "rsEnd, (IF(p.rsBegin IS NOT NULL,  p.rsBegin <= UNIX_TIMESTAMP(), 0) AND IF(p.rsEnd IS NOT NULL, "
                         "p.rsEnd >= UNIX_TIMESTAMP(), 1)) regState,CONCAT_WS(' ', title, p.name, surname, title2) fullName  ")
        + xFields + QStringLiteral("FROM people p LEFT JOIN people_term lt USING(uid) ") + groupJoin
        + QStringLiteral(" LEFT JOIN departs d USING(did) LEFT JOIN admins ac ON p.creator = ac.aid LEFT JOIN admins ae "
                         "ON p.editor = ae.aid ")
        + xJoin + where + QStringLiteral(" GROUP BY p.uid ") + having + QStringLiteral(" ORDER BY p.surname, p.name ")
        + QStringLiteral(";");
    setQuery(m_lastQuery);
    // With drivers that don't report the result size the model loads rows in batches, and
    // rowCount() would be too low without the loop.
    if (lastError().isValid())
        qCritical().noquote() << "PeopleSqlModel::refresh():" << lastError().text();
    else
        while (canFetchMore())
            fetchMore();
    retranslate();
}

void PeopleSqlModel::retranslate()
{
    m_typeNames = employmentTypeNames();
    const QList<QPair<int, QString>> headers = {
        {ColPid, tr("ID")}, {ColPamId, tr("PaM ID")}, {ColName, tr("Meno")}, {ColGroup, tr("Skupina")},
        {ColType, tr("Typ PP")}, {ColCard, tr("Karta")}, {ColDepart, tr("Zaradenie")}};
    for (const auto &h : headers)
        setHeaderData(h.first, Qt::Horizontal, h.second, Qt::EditRole);
    // The employment types, "indefinitely" and the dates in the new language.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
}

QVariant PeopleSqlModel::data(const QModelIndex &index, int role) const
{
    const QVariant v = QSqlQueryModel::data(index, role);
    const int col = index.column();
    // Comes before the date formatting, which would otherwise format the NULL of an open-ended
    // employment as timestamp 0.
    if (col == ColEnd && (role == Qt::DisplayRole || role == Qt::EditRole) && v.isNull())
        return tr("neurčito");
    if (role == Qt::DisplayRole && v.isValid() && (col == ColBegin || col == ColEnd))
        return tsToDateString(v.toUInt());
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && v.isValid()) {
        switch (col) {
        case ColPid: return QStringLiteral("%1").arg(v.toUInt(), 4, 10, QLatin1Char('0'));
        case ColType: {
            const int t = v.toInt();
            return t >= 0 && t < m_typeNames.size() ? m_typeNames.at(t) : QString();
        }
        case ColAuth: return QString(qMin(v.toString().size(), 10), QLatin1Char('*'));
        case ColTerms: return v.toString();
        default: return v;
        }
    }
    if (role == Qt::ForegroundRole && index.isValid()) {
        const QColor &c = rowLook(index.row()).color;
        return c.isValid() ? QVariant(c) : v;
    }
    if (role == Qt::FontRole && index.isValid() && rowLook(index.row()).deleted) {
        QFont f = v.canConvert<QFont>() ? v.value<QFont>() : QFont();
        f.setStrikeOut(true);
        return f;
    }
    return v;
}

PeopleSqlModel::RowLook PeopleSqlModel::readRow(int row) const
{
    // Goes straight to the base class: data() puts a word in place of a NULL end, and the period
    // needs the number.
    const auto value = [this, row](int col) { return QSqlQueryModel::data(index(row, col), Qt::EditRole); };
    RowLook look;
    look.color = PersonPeriod(value(ColBegin).toLongLong(), value(ColEnd).toLongLong(), value(ColRsBegin).toLongLong(),
                              value(ColRsEnd).toLongLong(), m_refreshTime)
                     .color();
    look.deleted = !value(ColStatus).toBool();
    return look;
}

const PeopleSqlModel::RowLook &PeopleSqlModel::rowLook(int row) const
{
    return m_looks.value(row, rowCount(), [this](int r) { return readRow(r); });
}

Qt::ItemFlags PeopleSqlModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QSqlQueryModel::flags(index);
    // Lets a view open an editor in these two columns; the class has no setData() of its own, so
    // it doesn't store what is typed there.
    if (index.column() == ColPid || index.column() == ColName)
        f |= Qt::ItemIsEditable;
    return f;
}
