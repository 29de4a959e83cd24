/*
 * Offers shifts from one of two tables as a list and composes a readable label for each row.
 * loadShifts() and loadPlan() set the plan flag and replace the query, and data() picks the
 * wording by that flag. Both SELECTs deliver their columns in the same order, because data() reads
 * them by position.
 */
#include "combomodelshifts.h"

#include "timehelpers.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

ComboModelShifts::ComboModelShifts(QObject *parent) : QSqlQueryModel(parent)
{
}

void ComboModelShifts::loadShifts(uint gid, int dow)
{
    // Set before the query, so the flag names the requested source even when the query fails and
    // the list is emptied.
    m_plan = false;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT shift, sid, flexi_entry, flexi_leave, fixed_entry, fixed_leave, fond FROM shifts "
                             "WHERE gid=? AND dow=? ORDER BY shift"));
    q.addBindValue(gid);
    q.addBindValue(dow);
    if (!q.exec()) {
        qCritical("ComboModelShifts::loadShifts(%u, %i) - ERROR: %s", gid, dow, qPrintable(q.lastError().text()));
        clear();
        return;
    }
    setQuery(std::move(q));
}

void ComboModelShifts::loadPlan(uint uid, uint day)
{
    m_plan = true;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT shift, id, flexi_entry, flexi_leave, fixed_entry, fixed_leave, fond FROM plan p "
                             "WHERE uid=? AND p.day=?"));
    q.addBindValue(uid);
    q.addBindValue(day);
    if (!q.exec()) {
        qCritical("ComboModelShifts::loadPlan(%u, %u) - ERROR: %s", uid, day, qPrintable(q.lastError().text()));
        clear();
        return;
    }
    setQuery(std::move(q));
}

QVariant ComboModelShifts::data(const QModelIndex &item, int role) const
{
    // Only the text of column 0 is composed; the further columns keep their stored values, such as
    // the id in column 1.
    if (role != Qt::DisplayRole || item.column() != 0)
        return QSqlQueryModel::data(item, role);
    const QSqlRecord r = record(item.row());
    const uint shift = r.value(0).toUInt();
    const qint64 flexiEntry = r.value(2).toLongLong();
    const qint64 flexiLeave = r.value(3).toLongLong();
    const qint64 fixedEntry = r.value(4).toLongLong();
    const qint64 fixedLeave = r.value(5).toLongLong();
    const auto hm = [](qint64 secs) { return secsToTimeString(secs, 2, true); };

    QString number;
    // In a plan, shift 255 is shown as UD and 2 as "P2."; a group's shift 2 is shown as "2.".
    if (m_plan)
        number = shift == 255 ? tr("UD") : tr("P%1.").arg(shift);
    else
        number = tr("%1.").arg(shift);
    QString times = QStringLiteral("(");
    // A flexible time appears in brackets only where it widens the fixed one: with fixed_entry
    // 28800, a flexi_entry of 25200 is shown, 28800 or 0 is not.
    if (flexiEntry != 0 && flexiEntry < fixedEntry)
        times += QStringLiteral("[%1] ").arg(hm(flexiEntry));
    times += QStringLiteral("%1 - %2").arg(hm(fixedEntry), hm(fixedLeave));
    if (flexiLeave != 0 && flexiLeave > fixedLeave)
        times += QStringLiteral(" [%1]").arg(hm(flexiLeave));
    times += QLatin1Char(')');
    return tr("%1  %2 fond %3").arg(number, times, hm(r.value(6).toLongLong()));
}
