/*
 * Builds one SQL query from the stored settings and formats its result for display. The setters
 * only store values, so nothing changes on screen until refresh() runs. The SELECT list must keep
 * the order of the Column enum, because columns are found by position.
 */
#include "entrancesqlmodel.h"

#include "timehelpers.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

EntranceSqlModel::EntranceSqlModel(uint rowLimit, QObject *parent)
    : QSqlQueryModel(parent), m_rowLimit(rowLimit)
{
}

void EntranceSqlModel::setDateRange(int from, int to)
{
    // An empty or reversed range, equal ends included, is stored as 0 and 0, which refresh() takes
    // as no date condition.
    if (from < to) {
        m_from = from;
        m_to = to;
    } else {
        m_from = m_to = 0;
    }
}

void EntranceSqlModel::refresh()
{
    QStringList where;
    QVariantList binds;
    if (m_uid) {
        where << QStringLiteral("d.uid = ?");
        binds << m_uid;
    } else {
        QStringList ids;
        // Each item is parsed and written out again as a number, so only digits enter the SQL
        // text: "5, x, 7" becomes "5,7". With no number left the list is 0, as IN () is not valid
        // SQL.
        for (const QString &part : m_filterText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const uint id = part.trimmed().toUInt(&ok);
            if (ok)
                ids << QString::number(id);
        }
        where << QStringLiteral("d.uid IN (%1)").arg(ids.isEmpty() ? QStringLiteral("0") : ids.join(QLatin1Char(',')));
    }
    if (m_from < m_to) {
        where << QStringLiteral("d.`date` >= ? AND d.`date` <= ?");
        binds << m_from << m_to;
    }
    if (!m_showDeleted)
        where << QStringLiteral("d.del = 0");
    // With group plans on, the group is the one planned for the month of the passage, keyed like
    // 202403; otherwise it is the person's own group.
    const QString group = m_groupsPlan
        ? QStringLiteral("(SELECT g2.name FROM groups_month gm JOIN `groups` g2 ON g2.gid = gm.gid WHERE gm.uid = d.uid "
                         "AND gm.month = DATE_FORMAT(FROM_UNIXTIME(d.`date`), '%Y%m') LIMIT 1)")
        : QStringLiteral("g.name");
    // The id as second sort key gives passages of the same second a fixed order. The %Y%m inside
    // the group text is no place marker for arg(), as no digit follows the percent signs.
    const QString sql = QStringLiteral(
        "SELECT d.id, CONCAT_WS(' ', p.surname, p.name) user, %1 grp, d.`date`, i.name prerus, d.type, t.name term, "
        "d.created, d.face, d.uid, d.tid, d.iid, p.pid, p.name firstname, p.surname, d.del, d.aid, a.login admin, "
        "d.description, d.photo IS NOT NULL isPhoto, d.photo, p.gid, "
        "IF(d.latitude IS NULL, NULL, CONCAT(d.latitude, ',', d.longitude)) geo, p.pamId, dp.name department "
        "FROM inters_data d LEFT JOIN people p ON p.uid = d.uid LEFT JOIN `groups` g ON g.gid = p.gid "
        "LEFT JOIN inters i ON i.iid = d.iid LEFT JOIN term t ON t.tid = d.tid LEFT JOIN admins a ON a.aid = d.aid "
        "LEFT JOIN departs dp ON dp.did = p.did WHERE %2 ORDER BY d.`date` %3, d.id %3 LIMIT %4")
                            .arg(group, where.join(QStringLiteral(" AND ")),
                                 m_descending ? QStringLiteral("DESC") : QStringLiteral("ASC"))
                            .arg(m_rowLimit);
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(sql);
    // Values are bound by position, so they were collected in the order of their conditions: the
    // uid first, then the dates.
    for (const QVariant &v : qAsConst(binds))
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical().noquote() << "EntranceSqlModel::refresh() - SQL ERROR:" << q.lastError().text();
        // After a failed query the model is empty rather than showing rows of the earlier
        // settings.
        clear();
        return;
    }
    setQuery(std::move(q));
    // Headings are set after the query, since setHeaderData refuses a column the model does not
    // have yet.
    setHeaderData(ColUser, Qt::Horizontal, tr("Zamestnanec"), Qt::EditRole);
    setHeaderData(ColDate, Qt::Horizontal, tr("Čas"), Qt::EditRole);
    setHeaderData(ColPrerus, Qt::Horizontal, tr("Prerušenie"), Qt::EditRole);
    setHeaderData(ColType, Qt::Horizontal, tr("Typ"), Qt::EditRole);
    setHeaderData(ColTerm, Qt::Horizontal, tr("Terminál"), Qt::EditRole);
}

QVariant EntranceSqlModel::data(const QModelIndex &idx, int role) const
{
    // Only the display text is formatted; the edit role still gives the raw seconds and numbers.
    if (idx.isValid() && role == Qt::DisplayRole) {
        const QVariant v = QSqlQueryModel::data(idx, role);
        if (idx.column() == ColDate) {
            const uint t = v.toUInt();
            if (m_day) {
                // Wall-clock time, with the distance to the shown day (earlier or later days).
                const qint64 s = qint64(tsTimeOfDay(t)) + tsDayStart(t) - qint64(m_day);
                // A passage at 23:00 on the day before gives 82800 - 86400 = -3600, and adding a
                // day brings it back to 82800.
                return secsToStringWrapped(s < 0 ? s + 86400 : s);
            }
            return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        }
        if (idx.column() == ColType)
            return v.toInt() == 1 ? tr("príchod") : tr("odchod");
        if (idx.column() == ColCreated)
            return v.toUInt() ? QDateTime::fromSecsSinceEpoch(v.toUInt()).toString(QStringLiteral("dd.MM.yyyy hh:mm"))
                              : QString();
    }
    return QSqlQueryModel::data(idx, role);
}
