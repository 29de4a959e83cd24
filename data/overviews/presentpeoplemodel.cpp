/*
 * Turns the settings into one SQL statement, reads its whole result into memory and serves it as a
 * table of people with the passage that decides whether they are in or out. The setters just store
 * values, so nothing changes until refresh() runs statement() and fills m_rows with cells and
 * m_keys with the numbers the proxy needs, index for index. data() makes shown text, colours and
 * tooltips from the cells, while the edit role hands out raw values. The proxy then narrows and
 * sorts without another query, reading cell() and keys() straight from this model.
 */
#include "presentpeoplemodel.h"

#include "peoplesqlmodel.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

PresentPeopleModel::PresentPeopleModel(QObject *parent) : QSqlQueryModel(parent) {}

// Takes effect at the next refresh(); until this has been called, refresh() uses the application's
// default connection.
void PresentPeopleModel::setDatabase(const QSqlDatabase &db)
{
    m_db = db;
    m_dbSet = true;
}

// The selected fields stand in the order of enum Column, because cells are addressed by those
// positions everywhere: a field added or moved here has to move in the enum as well.
QString PresentPeopleModel::statement() const
{
    // With the groups plan a person's group is the one planned for the month of the deciding
    // passage, or for the current month when there is no passage; otherwise it is joined directly
    // by gid.
    const QString groupJoin = m_useGroupsPlan
        ? QStringLiteral(" LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month =  monthFromTimestamp(IF(id.id IS NULL, "
                         "UNIX_TIMESTAMP(),id.date)) LEFT JOIN groups g ON g.gid = gm.gid ")
        : QStringLiteral(" LEFT JOIN groups g USING(gid) ");
    QString condition;
    if (!m_showInactive)
        condition += QStringLiteral(" AND p.begin <= UNIX_TIMESTAMP() AND (p.end IS NULL OR p.end >= UNIX_TIMESTAMP()) ");
    // 0 and 1 mean no restriction; a greater value, say 7, keeps the people that admins_people
    // assigns to aid 7.
    if (m_aid > 1)
        condition += QStringLiteral(" AND (p.uid IN (SELECT uid FROM `admins_people` WHERE aid = %1)) ").arg(m_aid);
    // 172800 seconds are 48 hours. Without a passage id.date is NULL and the IF yields 0, so such
    // a person is listed in absent mode. The closing condition repeats the realPresent expression
    // because WHERE cannot refer to a select alias; the two have to be changed together.
    const QString sql =
        QStringLiteral("SELECT CONCAT_WS(' ', surname, p.name) name, g.name grp, p.uid, p.pid, p.name firstname, p.surname, "
                       "i.name inter, (id.date - midnightFromTs(id.date)) tm, p.begin, p.end, id.date, id.type, g.gid, "
                       "(SELECT GROUP_CONCAT(bp.bid) FROM brape bp WHERE bp.uid = p.uid AND bp.since <= UNIX_TIMESTAMP()) "
                       "bids, IF(p.begin <= UNIX_TIMESTAMP() AND (p.end IS NULL OR p.end >= "
                       "UNIX_TIMESTAMP()), 1, 0) active, IF(p.present AND id.date >= UNIX_TIMESTAMP() - 172800, 1, 0) "
                       "realPresent, p.rsBegin, p.rsEnd FROM people p "
                       // A passage written further back than the passages' trigger looks (a backlog
                       // imported months late) leaves the deciding passage unset: the latest then,
                       // read only for those people through the person's index.
                       "LEFT JOIN (SELECT q.uid, (SELECT d.id FROM `inters_data` d JOIN `inters` di ON di.iid = d.iid "
                       "WHERE d.uid = q.uid AND d.del = 0 AND di.ignorePresent = 0 AND d.`date` <= UNIX_TIMESTAMP() + 900 "
                       "ORDER BY d.`date` DESC, d.id DESC LIMIT 1) id FROM people q WHERE q.presentID IS NULL AND q.status = 1) lp "
                       "ON lp.uid = p.uid "
                       "LEFT JOIN `inters_data` id ON id.id = IFNULL(p.presentID, lp.id) "
                       "LEFT JOIN `inters` i ON id.iid = i.iid ")
        + groupJoin + QStringLiteral("WHERE p.status=1 ") + condition
        // One row a person without grouping: every join finds at most one row, the branches are
        // read per person by their index.
        + QStringLiteral(" AND IF(p.present AND id.date >= UNIX_TIMESTAMP() - 172800, 1, 0) = %1 ").arg(m_absent ? 0 : 1)
        + QStringLiteral(" ORDER BY id.date DESC, surname, p.name;");
    return sql;
}

void PresentPeopleModel::refresh()
{
    // The reset encloses the whole exchange, so views let go of their indexes before m_rows is
    // emptied and ask again once rows and keys agree.
    beginResetModel();
    todayStart = quint32(currentDayStart());
    const QString sql = statement();
    QSqlQuery q(m_dbSet ? m_db : QSqlDatabase::database());
    m_rows.clear();
    m_keys.clear();
    // On failure both arrays stay empty and the base model is cleared too, so the list shows no
    // rows rather than the previous ones.
    if (!q.exec(sql)) {
        qCritical().noquote() << "PresentPeopleModel::refresh() ERROR:" << q.lastError().text();
        clear();
    } else {
        const int columns = q.record().count();
        // A connection that holds its rows in memory already gives them whole.
        const QVariant whole = q.result() ? q.result()->handle() : QVariant();
        // The rows are taken over only when the handle holds exactly this container type and no
        // row differs in width from the record: with 18 columns, a single row of 17 cells discards
        // them all and the loop below reads the query instead.
        bool adopted = whole.metaType() == QMetaType::fromType<QVector<QVector<QVariant>>>();
        if (adopted) {
            m_rows = whole.value<QVector<QVector<QVariant>>>();
            for (const QVector<QVariant> &row : qAsConst(m_rows))
                adopted = adopted && row.size() == columns;
            if (!adopted)
                m_rows.clear();
        }
        // size() is -1 when the driver cannot tell the number of rows, hence the test before
        // reserving.
        if (!adopted && q.size() > 0)
            m_rows.reserve(q.size());
        while (!adopted && q.next()) {
            QVector<QVariant> row(columns);
            for (int c = 0; c < columns; ++c)
                row[c] = q.value(c);
            m_rows.append(std::move(row));
        }
        // Handed over after the reading, since q must not be used once moved from. The base model
        // still supplies the column count and keeps the headers.
        setQuery(std::move(q));
        m_keys.resize(m_rows.size());
        for (int r = 0; r < m_rows.size(); ++r) {
            const QVector<QVariant> &cells = m_rows.at(r);
            if (cells.size() <= ColRsEnd)
                continue;
            Keys &k = m_keys[r];
            const QVariant &moment = cells.at(ColDate);
            // A missing date becomes -1, where toLongLong() alone would give 0; NULL period bounds
            // below do become 0.
            k.moment = moment.isNull() ? -1 : moment.toLongLong();
            k.begin = cells.at(ColBegin).toLongLong();
            k.end = cells.at(ColEnd).toLongLong();
            k.rsBegin = cells.at(ColRsBegin).toLongLong();
            k.rsEnd = cells.at(ColRsEnd).toLongLong();
        }
    }
    if (debugLevel > 1)
        qDebug().noquote() << "PresentPeopleModel SQL:" << sql;
    endResetModel();
    // The base model accepts headers only for columns it has, so they follow setQuery(); after a
    // failed query there are none to name.
    setHeaderData(ColName, Qt::Horizontal, tr("Zamestnanec"), Qt::EditRole);
    setHeaderData(ColGroup, Qt::Horizontal, tr("Skupina"), Qt::EditRole);
    setHeaderData(ColTime, Qt::Horizontal, m_absent ? tr("Odchod") : tr("Príchod"), Qt::EditRole);
}

int PresentPeopleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PresentPeopleModel::raw(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return QVariant();
    const QVector<QVariant> &cells = m_rows.at(row);
    return column >= 0 && column < cells.size() ? cells.at(column) : QVariant();
}

// The reference points into m_rows, or to a shared invalid value outside the rows, and must not be
// kept across a refresh().
const QVariant &PresentPeopleModel::cell(int row, int column) const
{
    static const QVariant none;
    if (row < 0 || row >= m_rows.size())
        return none;
    const QVector<QVariant> &cells = m_rows.at(row);
    return column >= 0 && column < cells.size() ? cells.at(column) : none;
}

const PresentPeopleModel::Keys &PresentPeopleModel::keys(int row) const
{
    static const Keys none;
    return row >= 0 && row < m_keys.size() ? m_keys.at(row) : none;
}

// Falls back to the joined name column when surname and first name are both empty. A personal
// number of 0 or NULL gives no bracket, and one longer than four digits is shown whole. The name
// is inserted last, so a percent sign in it is not taken for a placeholder.
QString PresentPeopleModel::displayName(int row) const
{
    QString text;
    const QString surname = raw(row, ColSurname).toString();
    const QString first = raw(row, ColFirstName).toString();
    if (!surname.isEmpty())
        text += surname + QLatin1Char(' ');
    if (!first.isEmpty())
        text += first + QLatin1Char(' ');
    if (text.isEmpty())
        text = raw(row, ColName).toString();
    const uint pid = raw(row, ColPid).toUInt();
    return pid ? QStringLiteral("[%1] %2").arg(pid, 4, 10, QLatin1Char('0')).arg(text) : text;
}

// "Today" is the day of the last refresh: a passage at todayStart + 30600 shows as 8:30 without a
// date, and goes on doing so past midnight until the list is refreshed.
QString PresentPeopleModel::timeText(qint64 date) const
{
    // Time of day counted in the program's zone, so it agrees with todayStart.
    if (date >= todayStart && date < qint64(todayStart) + 86400)
        return secsToString(date - tsDayStart(quint32(date)));
    return tsToDateTimeString(quint32(date));
}

// A NULL time means that the person has no passage, which gives an empty text instead of a date
// made from 0.
QString PresentPeopleModel::passageText(int row) const
{
    if (raw(row, ColTime).isNull())
        return QString();
    return QStringLiteral("%1 %2").arg(timeText(raw(row, ColDate).toLongLong()), raw(row, ColInter).toString());
}

QVariant PresentPeopleModel::data(const QModelIndex &idx, int role) const
{
    if (!idx.isValid() || idx.row() >= m_rows.size())
        return QSqlQueryModel::data(idx, role);
    const int row = idx.row();
    if (role == Qt::DisplayRole && idx.column() == ColName)
        return displayName(row);
    if (role == Qt::DisplayRole && idx.column() == ColTime && !raw(row, ColTime).isNull())
        return passageText(row);
    if (role == Qt::ToolTipRole && idx.column() == ColTime && !raw(row, ColInter).isNull())
        return QStringLiteral("%1 %2 %3").arg(raw(row, ColInter).toString(),
                                              raw(row, ColType).toInt() == 1 ? tr("príchod") : tr("odchod"),
                                              timeText(raw(row, ColDate).toLongLong()));
    // An invalid colour is returned as an empty value, which leaves the view's own text colour in
    // place.
    if (role == Qt::ForegroundRole) {
        const QColor c = PersonPeriod(raw(row, ColBegin).toLongLong(), raw(row, ColEnd).toLongLong(),
                                      raw(row, ColRsBegin).toLongLong(), raw(row, ColRsEnd).toLongLong())
                             .color();
        return c.isValid() ? QVariant(c) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const QVariant v = raw(row, idx.column());
    // NULL passage columns show as empty cells.
    if (role == Qt::DisplayRole && v.isNull())
        return QString();
    return v;
}

PresentPeopleProxyModel::PresentPeopleProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

// The filter fields are plain members, so changing them does not refilter by itself; here they are
// all reset first and the rows are then tested once.
void PresentPeopleProxyModel::resetFilter()
{
    groupId = 0;
    branchId = 0;
    groupIds.clear();
    activeOnly = true;
    invalidateFilter();
}

bool PresentPeopleProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *m = sourceModel();
    // The list's own rows are read in place; another model through its indexes.
    const auto *rows = qobject_cast<const PresentPeopleModel *>(m);
    // Both branches yield raw values, so the tests below work alike for this model and for another
    // one with the same column order.
    auto v = [&](int c) {
        return rows && !sourceParent.isValid() ? rows->cell(sourceRow, c)
                                               : m->index(sourceRow, c, sourceParent).data(Qt::EditRole);
    };
    bool pass = true;
    // A list of groups overrides the single groupId. A person without a group has an empty text
    // here, which reads as 0 and so matches no nonzero groupId.
    if (!groupIds.isEmpty())
        pass = groupIds.contains(v(PresentPeopleModel::ColGid).toString());
    else if (groupId != 0)
        pass = v(PresentPeopleModel::ColGid).toString().toInt() == groupId;
    // The keys spare converting four cells for a row. This test comes on top of the statement's
    // own: rows admitted by setShowInactive() can still be dropped here while activeOnly is set.
    if (pass && activeOnly && rows && !sourceParent.isValid()) {
        const PresentPeopleModel::Keys &k = rows->keys(sourceRow);
        pass = PersonPeriod(k.begin, k.end, k.rsBegin, k.rsEnd).isActive();
    } else if (pass && activeOnly) {
        pass = PersonPeriod(v(PresentPeopleModel::ColBegin).toLongLong(), v(PresentPeopleModel::ColEnd).toLongLong(),
                            v(PresentPeopleModel::ColRsBegin).toLongLong(), v(PresentPeopleModel::ColRsEnd).toLongLong())
                   .isActive();
    }
    // The ids are compared whole after splitting: with "3,12" branch 12 passes, while branch 1
    // does not, as it would in a plain text search.
    if (pass && branchId != 0)
        pass = v(PresentPeopleModel::ColBids).toString().split(QLatin1Char(','), Qt::SkipEmptyParts)
                   .contains(QString::number(branchId));
    return pass;
}

bool PresentPeopleProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (left.column() != PresentPeopleModel::ColTime || right.column() != PresentPeopleModel::ColTime)
        return QSortFilterProxyModel::lessThan(left, right);
    const auto *rows = qobject_cast<const PresentPeopleModel *>(sourceModel());
    // Both ways give -1 without a passage, so in ascending order those people come before anyone
    // with a date.
    auto date = [rows](const QModelIndex &index) {
        if (rows && !index.parent().isValid())
            return rows->keys(index.row()).moment;
        const QVariant v = index.sibling(index.row(), PresentPeopleModel::ColDate).data(Qt::EditRole);
        return v.isNull() ? qint64(-1) : v.toLongLong();
    };
    return date(left) < date(right);
}
