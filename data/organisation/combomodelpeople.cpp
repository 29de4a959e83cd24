/*
 * Builds the list of active people for choice lists from the filters set beforehand, and formats
 * and colours its cells. refresh() collects joins, conditions and their values side by side, wraps
 * the statement in a union when the all-row is wanted, and binds the values by position. It also
 * stores the width of the personal numbers and the time of the refresh, which data() uses later
 * for each cell. Except for setBranch() when asked, the setters do not reload the list.
 */
#include "combomodelpeople.h"

#include "personperiod.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The row's value of a column by name; NULL and missing read as 0.
qint64 cell(const QSqlRecord &r, const char *name)
{
    return r.value(QLatin1String(name)).toLongLong();
}

} // namespace

ComboModelPeople::ComboModelPeople(QObject *parent, bool measurePid, bool loadGroupsPlanSetting)
    : QSqlQueryModel(parent), m_measurePid(measurePid)
{
    if (loadGroupsPlanSetting)
        loadUseGroupsPlan();
}

void ComboModelPeople::setRestrictedAid(const uint &aid)
{
    if (debugLevel > 1)
        qDebug("ComboModelPeople::setRestrictedAid() aid: %u", aid);
    m_aid = aid;
}

void ComboModelPeople::setUseGroupsPlan(bool use)
{
    if (debugLevel > 1)
        qDebug("ComboModelPeople::setUseGroupsPlan(%s)", use ? "true" : "false");
    m_useGroupsPlan = use;
}

void ComboModelPeople::loadUseGroupsPlan()
{
    if (debugLevel > 1)
        qDebug("ComboModelPeople::loadUseGroupsPlan()");
    // With no connection set, m_db is invalid and QSqlQuery uses the default connection, so this
    // also works from the constructor.
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT value FROM vars WHERE name='groupsPlanEnabled' LIMIT 1"))) {
        qCritical("ComboModelPeople::loadUseGroupsPlan() - ERROR: %s", qPrintable(q.lastError().text()));
        return;
    }
    // A missing row keeps the current choice, just as a failed query does.
    if (q.next())
        m_useGroupsPlan = q.value(0).toBool();
}

void ComboModelPeople::setDB(const QSqlDatabase &db, bool loadGroupsPlan)
{
    if (debugLevel > 1)
        qDebug("ComboModelPeople::setDB()");
    // The connection has to be stored first, so that the setting is read from the new database.
    m_db = db;
    if (loadGroupsPlan)
        loadUseGroupsPlan();
}

void ComboModelPeople::setBranch(uint bid, bool refreshNow)
{
    // An unchanged branch does not reload, even with refreshNow set.
    if (bid == m_bid)
        return;
    m_bid = bid;
    if (refreshNow)
        refresh(true);
}

void ComboModelPeople::refresh(bool withAllRow)
{
    if (debugLevel > 1)
        qDebug("ComboModelPeople::refresh(%s)", withAllRow ? "true" : "false");
    // Kept for data(), so that the cells of one listing are coloured as of the same moment,
    // however late they are painted.
    m_refreshTime = QDateTime::currentSecsSinceEpoch();
    // Status and administrator first: they alone decide the width of the personal numbers.
    QString conds = QStringLiteral("p.status = 1");
    // Conditions and values grow together in the same order, because the placeholders are bound by
    // position.
    QVariantList condValues;
    if (m_aid > 1) {
        conds += m_requestPeopleOnly
                     ? QStringLiteral(" AND p.uid IN (SELECT uid FROM admins_people WHERE aid = ? AND request)")
                     : QStringLiteral(" AND p.uid IN (SELECT uid FROM admins_people WHERE aid = ?)");
        condValues << m_aid;
    }
    // Has to run before the further conditions are added: the group condition names g, which this
    // statement does not join. A highest pid of 12345 gives width 5, so pid 7 shows as 00007. With
    // no matching people the length is NULL and the width becomes 0.
    if (m_measurePid) {
        QSqlQuery w(m_db);
        w.prepare(QStringLiteral("SELECT LENGTH(MAX(pid)) FROM people p WHERE ") + conds);
        for (const QVariant &v : condValues)
            w.addBindValue(v);
        if (w.exec() && w.next())
            m_pidWidth = w.value(0).toInt();
    }
    // Equal bounds, such as the initial 0 and 0, mean no period.
    const bool period = periodBegin < periodEnd;
    if (period) {
        // EXISTS keeps a person with many day rows to one line. The begin is bound twice, first
        // for the day rows and then for the end of employment, where NULL counts as still
        // employed.
        conds += QStringLiteral(" AND EXISTS (SELECT 1 FROM atten a WHERE a.uid = p.uid AND a.`date` >= ? AND a.`date` < ?)"
                                " AND (p.`end` IS NULL OR p.`end` >= ?)");
        condValues << periodBegin << periodEnd << periodBegin;
    }
    if (m_gid) {
        // g comes from a left join; this condition drops the people for whom no group was joined.
        conds += QStringLiteral(" AND g.gid = ?");
        condValues << m_gid;
    }
    // A person in several branches is listed once.
    if (m_bid) {
        conds += QStringLiteral(" AND p.uid IN (SELECT uid FROM brape WHERE bid = ?)");
        condValues << m_bid;
    }

    // With the groups plan the planned group of the period's month (without a period, of the
    // current month), else the person's own group.
    QVariantList values;
    QString joins = m_useGroupsPlan ? QStringLiteral(" LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month = monthFromTimestamp(?) "
                                                     "LEFT JOIN `groups` g ON g.gid = gm.gid")
                                    : QStringLiteral(" LEFT JOIN `groups` g ON g.gid = p.gid");
    // The month's placeholder stands in the joins, ahead of WHERE, so its value goes in before
    // condValues.
    if (m_useGroupsPlan)
        values << (period ? qint64(periodBegin) : QDateTime::currentSecsSinceEpoch());
    // Joins the branch held in the person's own row (p.bid), whereas the branch filter above goes
    // through brape.
    if (m_withOnlyRequest)
        joins += QStringLiteral(" LEFT JOIN branches b ON b.bid = p.bid");
    values << condValues;

    // The order must match the Column enum, since cells are addressed by number. Only pamId may
    // drop out, and column() makes up for that shift. rfadValue is refFundValue when refFund and
    // refFundAllDay are both set, otherwise 0.
    QString people = QStringLiteral(
        "SELECT CONCAT_WS(' ', p.title, p.name, p.surname, p.title2) name, "
        "p.title, "
        "p.name firstname, p.surname, p.title2, p.uid, p.pid, %1p.card, p.admin, g.name grp, g.gid, "
        "p.begin, p.`end`, g.holiday, g.hwFund, g.round_entry + g.round_leave + g.round_work `round`, p.lct, "
        "p.access, p.rsBegin, p.rsEnd, p.rsText, g.type, "
        "IF(g.refFund && g.refFundAllDay, g.refFundValue, 0) rfadValue").arg(m_withoutPamId ? QString() : QStringLiteral("p.pamId, "));
    // Optional columns are appended at the end, so the numbers of the earlier ones do not move.
    if (m_withOnlyRequest)
        people += QStringLiteral(", COALESCE(b.onlyRequest, 0) onlyRequest");
    if (withAllRow)
        people += QStringLiteral(", 1 ord");
    people += QStringLiteral(" FROM people p") + joins + QStringLiteral(" WHERE ") + conds;
    if (rowLimit > 0) {
        people += QStringLiteral(" LIMIT ?");
        values << rowLimit;
    }

    QString sql;
    // A column added to the people part needs a counterpart at the same place in the all-row. ord
    // is 0 here and 1 for people, which keeps this row on top whatever m_orderBy says.
    if (withAllRow) {
        // The union takes its column names from the all-row.
        sql = QStringLiteral("SELECT ? name, '' title, '' firstname, '' surname, '' title2, 0 uid, 0 pid, %4"
                             "'' card, 0 admin, '' grp, 0 gid, 0 begin, 0 `end`, 0 holiday, 0 hwFund, 0 `round`, "
                             "0 lct, 0 access, NULL rsBegin, NULL rsEnd, NULL rsText, 0 type, 0 rfadValue%1, 0 ord "
                             "UNION (%2) ORDER BY ord, %3")
                  .arg(m_withOnlyRequest ? QStringLiteral(", 0 onlyRequest") : QString(), people, m_orderBy,
                       m_withoutPamId ? QString() : QStringLiteral("'' pamId, "));
        // Goes to the front because the all-row's text is the first placeholder of the union.
        values.prepend(QStringLiteral(" %1 ").arg(tr("- všetci -")));
    } else {
        sql = people + QStringLiteral(" ORDER BY ") + m_orderBy;
    }
    QSqlQuery q(m_db);
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical().noquote() << "ComboModelPeople::refresh() ERROR:" << q.lastError().text();
        // An empty list replaces the old rows, which would no longer match the filters.
        clear();
        return;
    }
    if (debugLevel > 1)
        qDebug().noquote() << "ComboModelPeople::refresh() SQL:" << sql;
    setQuery(std::move(q));
}

uint ComboModelPeople::uidAt(int row) const
{
    // ColUid lies before pamId, so its number holds in both variants and needs no column(). A row
    // out of range gives 0, the uid of the all-row.
    return QSqlQueryModel::data(index(row, ColUid), Qt::EditRole).toUInt();
}

int ComboModelPeople::rowOfUid(uint uid) const
{
    for (int r = 0; r < rowCount(); ++r)
        if (uidAt(r) == uid)
            return r;
    return -1;
}

QVariant ComboModelPeople::data(const QModelIndex &index, int role) const
{
    const QVariant v = QSqlQueryModel::data(index, role);
    // The text is put together anew with the surname first, while the cell itself holds title,
    // first name and surname. Empty parts are skipped, and if both are empty the cell's own text
    // is used. That is the case for the all-row, whose pid of 0 also leaves out the bracketed
    // number.
    if (role == Qt::DisplayRole && index.column() == ColName && v.isValid()) {
        const QSqlRecord r = record(index.row());
        QString text;
        for (const char *part : {"surname", "firstname"}) {
            const QString s = r.value(QLatin1String(part)).toString();
            if (!s.isEmpty())
                text += s + QLatin1Char(' ');
        }
        if (text.isEmpty())
            text = r.value(QStringLiteral("name")).toString();
        const qint64 pid = cell(r, "pid");
        return pid ? QStringLiteral("[%1] %2").arg(pid, m_pidWidth, 10, QLatin1Char('0')).arg(text) : text;
    }
    // column() is needed here: access is column 18, or 17 without pamId.
    if (role == Qt::DisplayRole && index.column() == column(ColAccess) && v.isValid())
        return v.toBool() ? tr("áno") : tr("nie");
    // The column is not tested, so the whole row gets one colour, worked out from its four dates
    // and the refresh time. Without a valid colour the base model's answer stands.
    if (role == Qt::ForegroundRole && index.isValid()) {
        const QSqlRecord r = record(index.row());
        const QColor c = PersonPeriod(cell(r, "begin"), cell(r, "end"), cell(r, "rsBegin"), cell(r, "rsEnd"),
                                      m_refreshTime)
                             .color();
        return c.isValid() ? QVariant(c) : v;
    }
    return v;
}
