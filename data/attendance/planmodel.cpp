/*
 * Fills and paints the monthly shift plan, one row per person and branch. The SQL result supplies
 * columns 0 to 27, then come the fund balances and then one column per day, both of which are only
 * placeholders in the query. refresh() loads everything in a fixed order, since each step uses the
 * previous ones: holidays, day columns, funds, main query, sections, day cells, balances. data()
 * then answers from these caches by column range, and checkPlanCells() marks breaches of the rest
 * rules in the loaded cells without touching the database.
 */
#include "planmodel.h"
#include "heldholidays.h"

#include "datahelpers.h"
#include "globaldefaults.h"
#include "texthelpers.h"
#include "texthelpers.h"
#include "timehelpers.h"

#include <QBrush>
#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QMultiHash>
#include <QPainter>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

namespace {

// Local midnight in Unix seconds. Holidays, day columns and request days are all matched by this
// exact value, so they have to be built the same way.
uint dayStart(const QDate &d)
{
    return uint(QDateTime(d, QTime(0, 0)).toSecsSinceEpoch());
}

} // namespace

// Shift 255 reads "UD" and 0 reads "-"; other shifts show their number. The compact form ends
// there, the long one adds the fixed hours or the note that there is no plan. fixedLeave may
// exceed a day's length here, because loadDayCells() moves the end of a night shift to the next
// day.
QString planShiftText(const PlanDayCell &cell, bool compact)
{
    const QString number = cell.shift == 255 ? QStringLiteral("UD")
                           : cell.shift == 0 ? QStringLiteral("-")
                                             : QString::number(cell.shift);
    if (compact)
        return number;
    if (cell.hasPlan)
        return QStringLiteral("(%1) %2 - %3")
            .arg(number, secsToStringWrapped(cell.fixedEntry), secsToStringWrapped(cell.fixedLeave));
    return QStringLiteral("(%1) %2").arg(number, QCoreApplication::translate("QObject", "bez plánu"));
}

QString PlanDayCell::label(bool compact) const
{
    return planShiftText(*this, compact);
}

// Walks each row once from left to right and marks two breaches: too many days without the
// required rest, and too short a pause between shifts. With recreation 2 at most 5 working days
// may follow each other, so after two free days the sixth planned day is marked. Days before
// `from` are counted but never marked, so a run that began in the previous month still tells. A
// limit of 0 turns its own check off.
void checkPlanCells(QVector<QVector<PlanDayCell>> &cells, uint from, uchar recreation, uchar minHoursPause,
                    bool flexiTime)
{
    const int maxWorkDays = recreation <= 6 ? 7 - recreation : 0;
    const qint64 minPause = qint64(minHoursPause) * 3600;
    const QString restText = PlanModel::tr("Nedodržaný odpočinok");
    const QString pauseText = PlanModel::tr("Nedodržaná prestávka medzi zmenami");
    for (QVector<PlanDayCell> &row : cells) {
        quint16 freeRun = 0;
        quint16 workRun = 0;
        // Far enough back that the first day of the row never seems to follow a free day.
        int lastFree = -10;
        qint64 prevEnd = 0;
        for (int d = 0; d < row.size(); ++d) {
            PlanDayCell &c = row[d];
            if (c.freeDay) {
                ++freeRun;
                lastFree = d;
                // A free day that does not yet complete the rest counts into the run like a
                // working day. With recreation 2, one free day after four working days makes the
                // run 5; a second one sets it to 0.
                if (freeRun < recreation)
                    ++workRun;
                else
                    workRun = 0;
            } else {
                // Free days are forgotten only on the second day after the last of them. A single
                // working day between two free days therefore keeps the count, and free, work,
                // free still adds up to a rest of two.
                if (d - lastFree >= 2)
                    freeRun = 0;
                // While the rest is incomplete, a planned day lengthens the run, unless it carries
                // an absence code, which leaves the run as it is. After a full rest, or on a day
                // without a plan, the run starts anew at 1, or at 0 with a code.
                if (freeRun < recreation && c.hasPlan) {
                    if (c.code.isEmpty())
                        ++workRun;
                } else {
                    workRun = c.code.isEmpty() ? 1 : 0;
                }
            }
            c.planError = false;
            c.workDaysRun = workRun;
            // The rest breach is tested first and hides a short pause on the same day, as a cell
            // holds one error text.
            if (recreation && workRun > maxWorkDays && !c.freeDay && c.date >= from) {
                c.planError = true;
                c.planErrorText = restText;
            } else if (minHoursPause && c.hasPlan && prevEnd && c.date >= from && c.code.isEmpty()) {
                const qint64 start = flexiTime ? c.shiftBegin : c.fixedEntry;
                // Both ends are absolute times, so night shifts need no special case. A shift
                // ending at 22:00 (79200) and the next starting at 06:00 (21600) give 86400 -
                // 79200 + 21600 = 28800, eight hours, which breaks a minimum of 12.
                const qint64 pause = (qint64(c.date) - prevEnd) + start;
                if (pause < minPause) {
                    c.planError = true;
                    c.planErrorText = pauseText;
                }
            }
            // A day without a plan has no hours, so its own midnight becomes the previous end and
            // the next pause is about a day or longer. A cell without a record gives 0, which
            // skips the pause check on the following day.
            prevEnd = c.date ? qint64(c.date) + (flexiTime ? c.shiftEnd : c.fixedLeave) : 0;
        }
    }
}

// An invalid colour leaves the picture transparent and the mark black; on a valid one the mark
// takes a contrasting colour. An empty markText falls back to the default letter.
QPixmap planCellPixmap(const QColor &color, bool framed, const QSize &size, bool mark, const QString &markText)
{
    QPixmap pix(size);
    pix.fill(color.isValid() ? color : QColor(Qt::transparent));
    QPainter p(&pix);
    if (framed) {
        p.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
        p.setBrush(color);
        p.drawRect(0, 0, size.width() - 2, size.height() - 2);
    }
    if (mark) {
        p.setPen(color.isValid() ? contrastColor(color, true) : QColor(Qt::black));
        p.drawText(pix.rect(), Qt::AlignCenter, markText.isEmpty() ? PlanModel::tr("Ž") : markText);
    }
    return pix;
}

// Draws one stripe per colour of a comma-separated list. Two colours at 5 x 18 give a picture 10
// wide, or 12 with the frame. An empty list gives a null pixmap, and a name Qt does not know is
// drawn white so that its stripe keeps its place.
QPixmap sectionsPixmap(const QString &colors, bool framed, const QSize &size)
{
    const QStringList names = colors.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (names.isEmpty())
        return QPixmap();
    QPixmap pix(int(names.size()) * size.width() + (framed ? 2 : 0), size.height());
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    int x = framed ? 1 : 0;
    for (const QString &name : names) {
        const QColor c = QColor::isValidColorName(name) ? QColor(name) : QColor(Qt::white);
        p.setPen(QPen(c, 1, Qt::SolidLine));
        p.setBrush(c);
        p.drawRect(x, 0, size.width(), size.height());
        x += size.width();
    }
    if (framed) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, pix.width() - 2, size.height() - 2);
    }
    return pix;
}

// The legend keys are the ones dayData() picks for the background, so a renamed key would lose its
// colour there. The lock pictures are loaded once here, because data() asks for them again and
// again while painting.
PlanModel::PlanModel(QObject *parent) : QSqlQueryModel(parent)
{
    m_legend.insert(QStringLiteral("free"), {tr("voľný deň"), QColor(QStringLiteral("#FFC"))});
    m_legend.insert(QStringLiteral("holiday"), {tr("Sviatok"), QColor(QStringLiteral("#CFC"))});
    m_legend.insert(QStringLiteral("orange"), {tr("nenaplánovaný deň"), QColor(QStringLiteral("#D16B04"))});
    m_legend.insert(QStringLiteral("red"), {tr("neukončený deň"), QColor(QStringLiteral("#954343"))});
    m_legend.insert(QStringLiteral("unactive"), {tr("neprepočítaný deň"), QColor(QStringLiteral("#34839d"))});
    m_legend.insert(QStringLiteral("gray"), {tr("mimo pracovný pomer"), QColor(QStringLiteral("gray"))});
    m_legend.insert(QStringLiteral("error"), {tr("Chyba v plánovaní"), QColor(QStringLiteral("red"))});
    m_legend.insert(QStringLiteral("regstate"), {tr("mimoevidenčný stav"), QColor(Qt::darkMagenta)});
    m_finalized = QPixmap(QStringLiteral(":/images/finalized.png"));
    m_checked = QPixmap(QStringLiteral(":/images/checked.png"));
    m_locked = QPixmap(QStringLiteral(":/images/locked.png"));
    m_blocked = QPixmap(QStringLiteral(":/images/blocked.png"));
}

// Switches from a whole month to a free range, with `to` exclusive. Clearing m_month matters,
// since refresh() would otherwise overwrite the range with the month's limits. Nothing is loaded
// until refresh().
void PlanModel::setPeriod(uint from, uint to)
{
    m_month = 0;
    m_from = from;
    m_to = to;
}

// The group only decides which rows are bold, so a reset for repainting is enough and no query
// runs.
void PlanModel::setGroup4Plan(uint gid)
{
    if (gid == m_group4Plan)
        return;
    beginResetModel();
    m_group4Plan = gid;
    endResetModel();
}

// Checks the cells already loaded against the new limit, without a query. The two setters below
// work the same way.
void PlanModel::setRecreation(uchar days)
{
    if (days == m_recreation)
        return;
    m_recreation = days;
    checkPlan();
}

void PlanModel::setMinHoursPause(uchar hours)
{
    if (hours == m_minHoursPause)
        return;
    m_minHoursPause = hours;
    checkPlan();
}

void PlanModel::setFlexiTime(bool on)
{
    if (on == m_flexiTime)
        return;
    m_flexiTime = on;
    checkPlan();
}

// The mode changes the header texts as well as the cells, so the day columns are built again, but
// only once refresh() has set the first day. The returned day list is not needed, because neither
// the first day nor the count has changed.
void PlanModel::setViewMode(PlanModel::DaysViewMode mode)
{
    beginResetModel();
    m_viewMode = mode;
    if (m_firstDay.isValid())
        buildDayColumns(m_firstDay, int(m_firstDay.daysTo(m_lastDay)));
    retranslate();
    endResetModel();
}

// Errors can appear or vanish in any row, hence a reset of the whole model instead of single
// change signals.
void PlanModel::checkPlan()
{
    beginResetModel();
    checkPlanCells(m_cells, m_from, m_recreation, m_minHoursPause, m_flexiTime);
    endResetModel();
}

// Builds the header, tip and query column of each day and counts the days of the period. Holiday
// names must be loaded before, as they decide both the tip and the counts. Returns the midnights
// in column order, which loadDayCells() uses to find a record's column.
QVector<uint> PlanModel::buildDayColumns(const QDate &first, int count)
{
    m_dayHeaders.clear();
    m_dayTips.clear();
    m_daySelects.clear();
    m_workDays = m_holidays = m_weekdayHolidays = 0;
    QVector<uint> days;
    const QLocale locale;
    for (int i = 0; i < count; ++i) {
        const QDate d = first.addDays(i);
        m_dayHeaders << locale.toString(d, m_viewMode == DVMode_COMPACT ? QStringLiteral("d.\nddd")
                                                                        : QStringLiteral("ddd d. M."));
        // A constant column named by position, such as "5 day1" when the first day is a Friday. It
        // only gives the query model a column for the day; the shown content comes from m_cells.
        m_daySelects << QStringLiteral("%1 day%2").arg(d.dayOfWeek()).arg(i + 1);
        const uint ts = dayStart(d);
        days << ts;
        QString tip = locale.toString(d, QStringLiteral("dddd d. M. yyyy"));
        const bool isHoliday = m_holidayNames.contains(ts);
        if (isHoliday)
            tip = QStringLiteral("%1 - %2").arg(tip, m_holidayNames.value(ts));
        m_dayTips << tip;
        // The extra days shown before and after the period are not counted. A holiday on a
        // Wednesday raises m_holidays and m_weekdayHolidays but not m_workDays; one on a Sunday
        // raises m_holidays alone.
        if (ts >= m_from && ts < m_to) {
            const bool weekday = d.dayOfWeek() <= 5;
            if (weekday && !isHoliday)
                ++m_workDays;
            else if (weekday) {
                ++m_weekdayHolidays;
                ++m_holidays;
            } else if (isHoliday)
                ++m_holidays;
        }
    }
    return days;
}

// Maps midnights to names for the half-open range, with the local name in brackets when there is
// one. If the query fails, the map stays empty and all days count as ordinary ones.
void PlanModel::loadHolidays(uint from, uint to)
{
    m_holidayNames.clear();
    // A withdrawn holiday is an ordinary day in the shared calendar: its row stays only for the
    // locked months that still carry it, and was shown as a holiday to everybody.
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT h.date, IF(h.localName IS NULL OR h.localName='', h.name, "
                               "CONCAT_WS('', h.name, ' (', h.localName, ')')) holiday FROM holidays h "
                               "WHERE h.date >= %1 AND h.date < %2 AND %3")
                    .arg(from)
                    .arg(to)
                    .arg(HeldHolidays::inForceSql(QStringLiteral("h"))))) {
        qCritical() << "PlanModel::loadHolidays():" << q.lastError().text();
        return;
    }
    while (q.next())
        m_holidayNames.insert(q.value(0).toUInt(), q.value(1).toString());
}

// Reads everything the grid shows. The flag turns away a nested call, which would rebuild the
// caches while this one is still filling them.
void PlanModel::refresh()
{
    if (m_refreshing) {
        qWarning("PlanModel::refresh() - skipping (refresh in progress)");
        return;
    }
    m_refreshing = true;
    m_today = uint(currentDayStart());

    QString monthCond;
    QDate monthFirst;
    // A month takes precedence over a range: 202403 sets the period from 1 March to 1 April, the
    // latter exclusive. A range is filtered by dates instead of the month column.
    if (m_month) {
        monthFirst = QDate(int(m_month / 100), int(m_month % 100), 1);
        m_from = dayStart(monthFirst);
        m_to = dayStart(monthFirst.addMonths(1));
        monthCond = QStringLiteral(" AND a.month = %1").arg(m_month);
    } else {
        monthFirst = QDateTime::fromSecsSinceEpoch(m_from).date();
        monthCond = QStringLiteral(" AND a.date >= %1 AND a.date < %2").arg(m_from).arg(m_to);
    }
    const uint month = m_month ? m_month : uint(dateToMonthNumber(monthFirst));
    // Balances are shown for December of the same year, so 202403 gives 202412.
    const uint balanceMonth = (month / 100) * 100 + 12;
    // The shown days may reach beyond the period on both sides. m_lastDay is the first day no
    // longer shown: March with 2 days before and 3 after has 31 + 5 = 36 columns.
    m_firstDay = QDateTime::fromSecsSinceEpoch(m_from).date().addDays(-m_daysBefore);
    m_lastDay = QDateTime::fromSecsSinceEpoch(m_to).date().addDays(m_daysAfter);
    const uint rangeFrom = dayStart(m_firstDay);
    const uint rangeTo = dayStart(m_lastDay);
    const int dayCount = int(m_firstDay.daysTo(m_lastDay));

    loadHolidays(rangeFrom, rangeTo);
    m_days = buildDayColumns(m_firstDay, dayCount);
    const QString fundSelect = loadFundColumns(month);
    // The fixed columns end at 27, so with three funds the days start at column 31. A change in
    // the fixed part of the main query has to be followed here and wherever else 28 is used.
    m_firstDayColumn = uchar(28 + m_fundIds.size());
    // The group comes from the month's own assignment when groups are planned by month, otherwise
    // from the person. Both joins name the table g, so the queries below need not know which one
    // is used.
    const QString groupJoin = m_groupsPlan ? QStringLiteral("LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month = %1 "
                                                            "LEFT JOIN groups g ON g.gid = gm.gid ")
                                                 .arg(month)
                                           : QStringLiteral("LEFT JOIN groups g USING(gid) ");
    runMainQuery(monthCond, groupJoin, fundSelect);

    m_secUids.clear();
    m_secColors.clear();
    m_secNames.clear();
    m_secIds.clear();
    m_rowSection.clear();
    m_uidRow.clear();
    QVector<uint> uids;
    QVector<uint> rowUids;
    QMultiHash<uint, int> rowsOfUid;
    // A person in several branches has several rows. uids takes each person once for the queries,
    // rowsOfUid keeps all the rows, and m_uidRow ends up with the last one.
    for (int r = 0; r < rowCount(); ++r) {
        const uint uid = QSqlQueryModel::data(index(r, PM_COL_UID)).toUInt();
        if (!rowsOfUid.contains(uid))
            uids << uid;
        rowUids << uid;
        m_uidRow.insert(uid, r);
        rowsOfUid.insert(uid, r);
    }
    const QString uidList = idPlaceholders(uids.size());
    if (!uids.isEmpty())
        loadSections(groupJoin, uids, uidList);
    QHash<uint, int> sectionIndex;
    // Walked backwards so that the first entry would win if a uid came twice.
    for (int i = int(m_secUids.size()) - 1; i >= 0; --i)
        sectionIndex.insert(m_secUids.at(i), i);
    // Rows of people without a loaded section entry get -1, for which sectionText() returns an
    // empty text.
    for (int r = 0; r < rowCount(); ++r)
        m_rowSection.insert(r, sectionIndex.value(rowUids.at(r), -1));

    // Sized before loading, because loadDayCells() writes by row and day index. A cell that no
    // record fills stays a default one.
    m_cells = QVector<QVector<PlanDayCell>>(rowCount(), QVector<PlanDayCell>(dayCount));
    m_planSums = QVector<int>(dayCount, 0);
    QSet<QPair<uint, uint>> requestDays;
    if (m_showRequests && !uids.isEmpty())
        requestDays = loadRequestDays(uids, uidList, rangeFrom, rangeTo);
    if (!uids.isEmpty())
        loadDayCells(uids, uidList, rangeFrom, rangeTo, rowsOfUid, requestDays);
    m_balances.clear();
    if (!m_fundIds.isEmpty() && !uids.isEmpty())
        loadBalances(uids, uidList, balanceMonth);

    retranslate();
    // Runs last, on complete rows. With both limits at 0 there is nothing to check, and the extra
    // model reset is spared.
    if (m_recreation || m_minHoursPause)
        checkPlan();
    m_refreshing = false;
}

// Funds shown as balance columns: their headers and tips, and their part of the main query.
QString PlanModel::loadFundColumns(uint month)
{
    // Each fund adds a column such as "7 AS fid_7," to the query. Its value is only a placeholder;
    // fundData() takes the balance from m_balances. The trailing comma is wanted, since the day
    // columns are appended right after it.
    QString fundSelect;
    m_fundIds.clear();
    m_fundHeaders.clear();
    m_fundTips.clear();
    m_fundUnits.clear();
    m_fundNoNegative.clear();
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("SELECT fid, name, shortcut, f.unit, noNegative FROM funds f "
                              "LEFT JOIN inters i USING(iid) WHERE f.info;"))) {
        // The tips name 31 December of the shown year, matching the month for which refresh()
        // loads the balances.
        const QString yearEnd = QDate(int(month / 100), 12, 31).toString(QStringLiteral("dd. MM. yyyy"));
        while (q.next()) {
            const uint fid = q.value(0).toUInt();
            fundSelect += QStringLiteral("%1 AS fid_%1,").arg(fid);
            m_fundIds << fid;
            const uchar unit = uchar(q.value(3).toUInt());
            m_fundUnits.insert(uchar(fid), unit);
            m_fundHeaders << q.value(2).toString();
            const QString unitName = unit == 0   ? tr("sekundy")
                                     : unit == 1 ? tr("hodiny")
                                     : unit == 2 ? tr("dni")
                                                 : QString();
            m_fundTips << tr("Zostatok fondu %1 k %2 [%3]").arg(q.value(1).toString(), yearEnd, unitName);
            m_fundNoNegative.insert(uchar(fid), q.value(4).toBool());
        }
    } else {
        // After a failure the grid simply has no fund columns, and the days start at 28.
        qCritical() << "PlanModel::refresh() [funds]:" << q.lastError().text();
    }
    return fundSelect;
}

// One row per branch membership of every person of the filter, with the month's sums.
void PlanModel::runMainQuery(const QString &monthCond, const QString &groupJoin, const QString &fundSelect)
{
    // Each filter left at 0 is skipped, and the set ones are combined with AND.
    QString conds = monthCond;
    if (m_gid)
        conds += QStringLiteral(" AND g.gid = %1 ").arg(m_gid);
    if (m_did)
        conds += QStringLiteral(" AND p.did = %1").arg(m_did);
    if (m_bid)
        conds += QStringLiteral(" AND bp.bid = %1").arg(m_bid);
    // Administrators 0 and 1 see everybody; a higher id sees only the people assigned to it.
    if (m_aid > 1)
        conds += QStringLiteral(" AND (a.uid IN (SELECT uid FROM `admins_people` WHERE aid = %1)) ").arg(m_aid);

    // Fund columns have to precede the day columns, as m_firstDayColumn counts on it. With funds
    // but no days a comma would be left at the end, so it is cut off.
    QString columnsTail = fundSelect + m_daySelects.join(QLatin1Char(','));
    if (columnsTail.endsWith(QLatin1Char(',')))
        columnsTail.chop(1);
    if (!columnsTail.isEmpty())
        columnsTail.prepend(QStringLiteral(", "));
    // Soft-deleted plan rows do not count.
    const QString mainSql =
        QStringLiteral(
            "SELECT p.pid, CONCAT_WS(' ', p.surname, p.name) person, b.name branch, g.name grp, NULL sections, g.gid, "
            "SUM(IF(a.freeDay OR pl.fond=0 OR (a.ok > 31), 0, 1)) days, p.type, "
            "IF(g.refFund, g.refFundValue, 0) refFund, SUM(a.fond) fond, "
            "SUM(IF(pl.fond IS NULL OR (a.ok > 31), 0, pl.fond)) plan, NULL diff, a.uid, p.begin, p.end, "
            "SUM(a.lock) locks, p.did, NULL secIds, NULL secNames, g.holiday, g.HAWD, p.rsBegin rsBegin, "
            "p.rsEnd rsEnd, p.rsText rsText, "
            "SUM(IF((a.ok > 31 AND a.dow < 6) OR (a.ok < 32 AND a.hid AND a.freeDay AND !g.HAWD AND !g.holiday), 1, 0)) "
            "offDays, SUM(IF(a.fond && !a.diff && !a.work, 1, 0)) noDiffDays, "
            "SUM(IF(a.freeDay AND a.hid AND (pl.fond IS NULL OR pl.fond=0) AND !a.fond AND g.holiday AND !g.HAWD, 1, 0)) "
            "numHolidays, hb.onlyRequest")
        + columnsTail + QStringLiteral(" FROM atten a LEFT JOIN plan pl ON pl.uid = a.uid AND pl.day = a.date AND pl.del = 0 "
                         "LEFT JOIN people p ON p.uid = a.uid ")
        + groupJoin
        + QStringLiteral(" LEFT JOIN brape bp ON p.uid = bp.uid LEFT JOIN branches b ON bp.bid = b.bid "
                         "LEFT JOIN branches hb ON p.bid = hb.bid WHERE p.status = 1 ")
        + conds + QStringLiteral(" GROUP BY b.bid, p.uid ORDER BY b.name, g.name, p.surname, p.name");
    // The rows start from attendance records, so somebody without any in the period is not listed.
    // Joining the memberships repeats each record per branch, but grouping by branch and person
    // keeps the sums of each row single.
    setQuery(mainSql, m_db);
    // The query model fetches rows in portions. refresh() sizes the cells and collects the people
    // by rowCount(), so all rows must be in before it goes on.
    while (canFetchMore())
        fetchMore();
    if (lastError().isValid())
        qCritical() << "PlanModel::refresh() [main query]:" << lastError().text();
}

// The sections of the people (colours, ids and names).
void PlanModel::loadSections(const QString &groupJoin, const QVector<uint> &uids, const QString &uidList)
{
    // A section is listed when it belongs to one of the person's branches and requires an
    // attribute the person holds unexpired. Grouping gives one record per person with
    // comma-separated colours, ids and names. bindIds() supplies the values for the placeholders
    // in uidList.
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT p.uid, GROUP_CONCAT(DISTINCT s.color) sections, GROUP_CONCAT(DISTINCT s.secid) "
                             "secIds, GROUP_CONCAT(DISTINCT s.name) secNames FROM people p ")
              + groupJoin
              + QStringLiteral(" LEFT JOIN brape bp ON p.uid = bp.uid LEFT JOIN people_attr pa ON pa.uid = p.uid "
                               "AND (pa.expiration IS NULL OR pa.expiration > UNIX_TIMESTAMP()) LEFT JOIN bas ON "
                               "bas.bid = bp.bid AND bas.attrid = pa.attrid LEFT JOIN sections s ON s.secid = "
                               "bas.secid WHERE p.uid IN(%1) GROUP BY p.uid ORDER BY g.name, p.surname, p.name;")
                    .arg(uidList));
    bindIds(q, uids);
    if (q.exec()) {
        while (q.next()) {
            m_secUids << q.value(0).toUInt();
            m_secColors << q.value(1).toString();
            m_secIds << q.value(2).toString();
            m_secNames << q.value(3).toString();
        }
    } else {
        qCritical() << "PlanModel::refresh() [sections]:" << q.lastError().text();
    }
}

// The days of the range that the people's open or approved requests cover.
QSet<QPair<uint, uint>> PlanModel::loadRequestDays(const QVector<uint> &uids, const QString &uidList, uint rangeFrom,
                                                   uint rangeTo) const
{
    // The condition takes every request that overlaps the range, including one that covers it
    // completely. The days it adds may lie outside the shown range; they do no harm, since
    // loadDayCells() asks only for exact person and day pairs.
    QSet<QPair<uint, uint>> requestDays;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT r.uid, r.type, r.from, r.to FROM requests r WHERE r.status IN('N','A') AND "
                             "( (r.from >= %1 AND r.to <= %2) OR (r.from <= %1 AND r.to <= %2 AND r.to >= %1) OR "
                             "(r.from >= %1 AND r.from <= %2 AND r.to >= %2) OR (r.from <= %1 AND r.to >= %2)) "
                             "AND uid IN(%3)")
                  .arg(rangeFrom)
                  .arg(rangeTo)
                  .arg(uidList));
    bindIds(q, uids);
    if (q.exec()) {
        while (q.next()) {
            const uint uid = q.value(0).toUInt();
            QDate d = QDateTime::fromSecsSinceEpoch(q.value(2).toLongLong()).date();
            const QDate last = QDateTime::fromSecsSinceEpoch(q.value(3).toLongLong()).date();
            // Stepping by calendar date and not by 86400 seconds keeps each key at local midnight
            // across a clock change. The last day is included.
            for (; d <= last; d = d.addDays(1))
                requestDays.insert({uid, dayStart(d)});
        }
    } else {
        qCritical() << "PlanModel::refresh() [requests]:" << q.lastError().text();
    }
    return requestDays;
}

// The day cells of every row, and the planned fund of each day.
void PlanModel::loadDayCells(const QVector<uint> &uids, const QString &uidList, uint rangeFrom, uint rangeTo,
                             const QMultiHash<uint, int> &rowsOfUid, const QSet<QPair<uint, uint>> &requestDays)
{
    QHash<uint, int> dayIndex;
    // Each displayed day's length once: local-time conversions per record were slow at a
    // thousand people.
    QVector<uint> dayLengths(m_days.size());
    // The length is 86400 seconds except where the clocks change, when it is usually 82800 or
    // 90000.
    for (int i = 0; i < m_days.size(); ++i) {
        dayIndex.insert(m_days.at(i), i);
        dayLengths[i] = uint(tsNextDayStart(m_days.at(i)) - m_days.at(i));
    }
    // Interruption codes that do not take the place of the shift in the cell.
    static const QStringList ignored{QStringLiteral("!"), QStringLiteral("~"), QStringLiteral("!!"),
                                     QStringLiteral("->"), QStringLiteral("?"), QStringLiteral("O")};
    // One record per person, day and branch membership: the day sums count a person once
    // per branch he is planned in.
    QSqlQuery q(m_db);
    // The records are read once from first to last, so the driver need not keep them for going
    // back.
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
                  "SELECT a.date, a.uid, a.fond, a.total, a.shift, a.diff, a.ok, a.hid, a.inters, a.freeDay, a.lock, "
                  "pl.fond plFond, pl.shift plShift, pl.flexi_entry, pl.fixed_entry, pl.fixed_leave, pl.flexi_leave, "
                  "s.color sectColor, "
                  "((p.begin IS NULL OR p.begin <= a.date) AND (p.end IS NULL OR p.end >= a.date)) status, "
                  "(p.rsBegin IS NOT NULL AND p.rsBegin <= a.date AND (p.rsEnd IS NULL OR p.rsEnd >= a.date)) regState, "
                  "p.rsText FROM atten a LEFT JOIN plan pl ON pl.uid = a.uid AND pl.day = a.date AND pl.del = 0 "
                  "LEFT JOIN sections s ON s.secid = pl.secid LEFT JOIN people p ON p.uid = a.uid "
                  "LEFT JOIN brape bp ON bp.uid = a.uid "
                  "WHERE a.date >= %1 AND a.date < %2 AND a.uid IN(%3)")
                  .arg(rangeFrom)
                  .arg(rangeTo)
                  .arg(uidList));
    bindIds(q, uids);
    if (!q.exec()) {
        qCritical() << "PlanModel::refresh() [days data]:" << q.lastError().text();
        return;
    }
    while (q.next()) {
        PlanDayCell c;
        c.date = q.value(0).toUInt();
        // Only the displayed days are stored.
        const int d = dayIndex.value(c.date, -1);
        if (d < 0)
            continue;
        c.uid = q.value(1).toUInt();
        c.freeDay = q.value(9).toBool();
        c.holiday = q.value(7).toUInt() != 0;
        c.hasPlan = !q.value(11).isNull();
        c.ok = qint8(q.value(6).toInt());
        c.past = c.date < m_today;
        c.negativeDiff = q.value(5).toInt() < 0;
        c.employed = q.value(18).toBool();
        c.offRegister = q.value(19).toBool();
        if (c.offRegister)
            c.offRegisterText = q.value(20).toString();
        c.lock = uchar(qMin(q.value(10).toUInt(), 255u));
        c.locked = c.lock != 0;
        // A coming day shows the planned shift; today and past days show the one recorded in
        // attendance.
        c.shift = uchar(c.date > m_today ? q.value(12).toUInt() : q.value(4).toUInt());
        c.flexiEntry = q.value(13).toUInt();
        c.fixedEntry = q.value(14).toUInt();
        c.fixedLeave = q.value(15).toUInt();
        c.flexiLeave = q.value(16).toUInt();
        const uint dayLength = dayLengths.at(d);
        // An end before the start belongs to the next day. A shift from 22:00 to 06:00 has 79200
        // and 21600, and its end becomes 108000 on an ordinary day. The comparisons below rely on
        // ends that are already moved.
        if (c.flexiLeave < c.flexiEntry)
            c.flexiLeave += dayLength;
        if (c.fixedLeave < c.fixedEntry)
            c.fixedLeave += dayLength;
        // Finds the widest span of the shift. With fixed hours 08:00 to 14:00 and flexible ones
        // 06:00 to 18:00 it is 06:00 to 18:00. If only the end is flexible, the start stays at the
        // fixed entry, and without usable flexible hours the fixed ones hold. checkPlanCells()
        // measures pauses by this span when flexible time is on.
        if (c.flexiEntry < c.flexiLeave && c.flexiEntry < c.fixedEntry) {
            c.hasFlexi = true;
            c.shiftBegin = c.flexiEntry;
            c.shiftEnd = qMax(c.flexiLeave, c.fixedLeave);
        } else if (c.flexiEntry < c.flexiLeave && c.fixedLeave < c.flexiLeave) {
            c.hasFlexi = true;
            c.shiftBegin = c.fixedEntry;
            c.shiftEnd = c.flexiLeave;
        } else {
            c.shiftBegin = c.fixedEntry;
            c.shiftEnd = c.fixedLeave;
        }
        const QString color = q.value(17).toString();
        if (!color.isEmpty())
            c.sectionColor = QColor(color);
        const QString inters = q.value(8).toString();
        // The interruption replaces the shift only on a day with a non-zero state, some total time
        // and no shortfall. An ignored code is cleared together with its name, so the cell falls
        // back to the shift.
        if (c.ok != 0 && q.value(3).toInt() != 0 && q.value(5).toInt() >= 0) {
            c.code = shiftCodeFromText(inters);
            c.interName = bracketedPart(inters);
            if (ignored.contains(c.code)) {
                c.code.clear();
                c.interName.clear();
            }
        }
        const int plFond = q.value(11).toInt();
        // A plan with a zero fund is a planned day off, marked "PV" unless an interruption has
        // already given a code. hasPlan has to be tested as well, because a missing plan also
        // reads as 0.
        if (c.hasPlan && plFond == 0) {
            c.freeDay = true;
            if (c.code.isEmpty()) {
                c.code = QStringLiteral("PV");
                if (c.interName.isEmpty())
                    c.interName = c.code;
            }
        }
        c.request = !requestDays.isEmpty() && requestDays.contains({c.uid, c.date});
        // The day looks the same in each of the person's branch rows, so the cell is copied to all
        // of them. Equal keys lie next to each other in the hash, hence the stop at the first
        // other key.
        for (auto it = rowsOfUid.constFind(c.uid); it != rowsOfUid.cend() && it.key() == c.uid; ++it)
            m_cells[it.value()][d] = c;
        // For someone in two branches a planned 28800 comes in two records and adds 57600.
        m_planSums[d] += plFond;
    }
}

// The funds' balances at the year's end (the latest month up to it).
void PlanModel::loadBalances(const QVector<uint> &uids, const QString &uidList, uint balanceMonth)
{
    // Takes the newest balance of each person and fund that is not later than the given month. If
    // a fund's last entry is from 202409, that one is shown for 202412.
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT uid, fid, value FROM funds_status s WHERE (s.uid IN(%1)) AND (s.month = "
                             "(SELECT MAX(month) FROM funds_status fs WHERE fs.uid = s.uid AND fs.fid = s.fid AND "
                             "fs.month <= %2)) ")
                  .arg(uidList)
                  .arg(balanceMonth));
    bindIds(q, uids);
    if (q.exec()) {
        while (q.next())
            m_balances[q.value(0).toUInt()].insert(uchar(q.value(1).toUInt()), q.value(2).toInt());
    } else {
        qCritical() << "PlanModel::refresh() [fund status data]:" << q.lastError().text();
    }
}

// Sets the headers of all three column groups, and is called after each query and each change of
// the view mode. Columns given no tip keep the one they have.
void PlanModel::retranslate()
{
    const auto set = [this](int col, const QString &text, const QString &tip = QString()) {
        setHeaderData(col, Qt::Horizontal, text, Qt::DisplayRole);
        if (!tip.isNull())
            setHeaderData(col, Qt::Horizontal, tip, Qt::ToolTipRole);
    };
    if (columnCount() == 0)
        return;
    set(PM_COL_PID, tr("ID"));
    set(PM_COL_PERSON, tr("Zamestnanec"));
    set(PM_COL_BRANCH, tr("Stredisko"));
    set(PM_COL_GRP, tr("Skupina"));
    set(PM_COL_SECTIONS, tr("Sekcie"),
        tr("Povolené sekcie na základe priradených atribútov k zamestnancovi a priradených atribútov k sekciám na "
           "stredisku"));
    set(PM_COL_TYPE, tr("Typ PP"), tr("Typ pracovného pomeru"));
    set(PM_COL_RFUND, tr("R. fond"),
        tr("Referenčný fond (referenčný denný fond definovaný v skupine vynásobený počtom dní pre plánovanie)"));
    set(PM_COL_FOND, tr("Fond"), tr("Súčet denných fondov v mesiaci"));
    set(PM_COL_PLAN, tr("Plán"), tr("Súčet plánovaných denných fondov v mesiaci"));
    set(PM_COL_DIFF, tr("Rozdiel"), tr("Rozdiel plánu a fondu"));
    // The second limit matters after a failed query, when there may be more day headers than
    // columns.
    for (int i = 0; i < m_dayHeaders.size() && m_firstDayColumn + i < columnCount(); ++i)
        set(m_firstDayColumn + i, m_dayHeaders.at(i), m_dayTips.at(i));
    for (int i = 0; i < m_fundHeaders.size(); ++i)
        set(28 + i, m_fundHeaders.at(i), m_fundTips.at(i));
}

// Any index outside the loaded days gives a default cell, so callers need no range checks of their
// own.
PlanDayCell PlanModel::dayCell(const QModelIndex &index) const
{
    const int d = index.column() - m_firstDayColumn;
    if (!index.isValid() || d < 0 || index.row() >= m_cells.size() || d >= m_cells.at(index.row()).size())
        return PlanDayCell();
    return m_cells.at(index.row()).at(d);
}

// Gives a label such as "[000042] Name", with the number padded to six digits, or an empty text
// when the person is not in the grid.
QString PlanModel::personLabel(uint uid) const
{
    const int row = m_uidRow.value(uid, -1);
    if (row < 0)
        return QString();
    return QStringLiteral("[%1] %2")
        .arg(rowValue(row, PM_COL_PID, Qt::EditRole).toString(), 6, QLatin1Char('0'))
        .arg(rowValue(row, PM_COL_PERSON).toString());
}

// Reads the query result past this class's own data(). The formatting code in fixedData() depends
// on that: it gets raw values and does not call itself again.
QVariant PlanModel::rowValue(int row, int column, int role) const
{
    return QSqlQueryModel::data(index(row, column), role);
}

// The number of days the reference fund is multiplied by. If the group has either of its two
// holiday flags set, 21 working days, 1 weekday holiday and 2 off days give 21 + 1 - 2 = 20.
// Otherwise it is the plain 21.
int PlanModel::planningDays(int row) const
{
    if (rowValue(row, PM_COL_HOLIDAY).toBool() || rowValue(row, PM_COL_HAWD).toBool())
        return m_workDays + m_weekdayHolidays - rowValue(row, PM_COL_OFF_DAYS).toInt();
    return m_workDays;
}

// Picks colours for 0, names for 1 and ids for any other value, as comma-separated text.
QString PlanModel::sectionText(int row, int which) const
{
    const int i = m_rowSection.value(row, -1);
    if (i < 0)
        return QString();
    return which == 0 ? m_secColors.value(i) : which == 1 ? m_secNames.value(i) : m_secIds.value(i);
}

// The cell shows the first three letters in capitals with a full stop, the tip the whole name. An
// unknown type gives empty texts.
QVariant PlanModel::employmentTypeData(int type, int role)
{
    const QString name = employmentTypeNames().value(type);
    if (role == Qt::DisplayRole)
        return name.isEmpty() ? QString() : QStringLiteral("%1.").arg(name.left(3).toUpper());
    if (role == Qt::ToolTipRole)
        return name;
    return QVariant();
}

// The later column range is tested first, since day columns also satisfy the test for funds. Rows
// for which no cells are loaded yet are answered by the query model.
QVariant PlanModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_cells.size())
        return QSqlQueryModel::data(index, role);
    if (index.column() >= m_firstDayColumn)
        return dayData(index, role);
    if (index.column() >= 28)
        return fundData(index, role);
    return fixedData(index, role);
}

// The summed locks only tell whether there is any lock at all, as a sum cannot name a state. Day
// locks 1, 1 and 3 add up to 5, but the highest, 3, selects the locked picture.
QVariant PlanModel::lockPicture(int row) const
{
    if (!rowValue(row, PM_COL_LOCKS).toInt() || row >= m_cells.size())
        return QVariant();
    // The picture of the month's state, its highest day lock: the checked state's picture for
    // every lock showed a locked month as checked.
    // Only the month's own days: a locked day shown before or after it is another month's state.
    uchar state = 0;
    for (const PlanDayCell &c : m_cells.at(row))
        if (c.date >= m_from && c.date < m_to)
            state = qMax(state, c.lock);
    switch (state) {
    case 1: return m_finalized;
    case 2: return m_checked;
    case 3: return m_locked;
    case 100: return m_blocked;
    default: return QVariant();
    }
}

// Computes the columns that the query leaves empty or raw. Roles not handled in a case break out
// of the switch and end at the query model.
QVariant PlanModel::fixedData(const QModelIndex &index, int role) const
{
    const int row = index.row();
    const int col = index.column();
    if (role == Qt::FontRole && col != PM_COL_TYPE) {
        if (m_group4Plan && rowValue(row, PM_COL_GID).toUInt() == m_group4Plan) {
            QFont f;
            f.setWeight(QFont::Bold);
            return f;
        }
        return QSqlQueryModel::data(index, role);
    }
    const QVariant right = QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    // (read only for the columns that use it: the view asks every cell for seven roles)
    const auto referenceFund = [this, row]() { return rowValue(row, PM_COL_RFUND).toLongLong(); };
    switch (col) {
    case PM_COL_PERSON:
        if (role == Qt::ToolTipRole)
            return tr("ID: %1").arg(rowValue(row, PM_COL_PID).toString(), 6, QLatin1Char('0'));
        if (role == Qt::DecorationRole)
            return lockPicture(row);
        break;
    case PM_COL_GRP:
        if (role == Qt::ToolTipRole)
            return tr("Referenčný fond: <b>%1</b><br />Pracovných dní: <b>%2</b><br />Sviatkov: <b>%3</b><br />Dní pre "
                      "plánovanie: <b>%4</b>")
                .arg(secsToTimeString(referenceFund() * planningDays(row), 2, false))
                .arg(m_workDays)
                .arg(m_holidays)
                .arg(planningDays(row));
        break;
    case PM_COL_SECTIONS:
        // No text is drawn, as the coloured stripes stand for the sections. The other roles still
        // supply the colours and names.
        if (role == Qt::DisplayRole)
            return QVariant();
        if (role == Qt::EditRole)
            return sectionText(row, 0);
        if (role == Qt::ToolTipRole)
            return sectionText(row, 1).replace(QLatin1Char(','), QStringLiteral(", "));
        if (role == Qt::DecorationRole)
            return sectionsPixmap(sectionText(row, 0), false, QSize(5, 18));
        break;
    case PM_COL_TYPE:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return employmentTypeData(rowValue(row, PM_COL_TYPE).toInt(), role);
        if (role == Qt::EditRole)
            return rowValue(row, PM_COL_TYPE).toInt();
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        break;
    case PM_COL_RFUND:
        if (role == Qt::DisplayRole) {
            // A daily reference fund of 28800 over 21 planning days shows 604800 seconds. Groups
            // without a reference fund leave the cell blank.
            const qint64 rfund = referenceFund();
            return rfund ? secsToString(rfund * planningDays(row)) : QString();
        }
        if (role == Qt::ToolTipRole)
            return tr("Pracovných dní: <b>%1</b><br />Sviatkov: <b>%2</b><br />Dní pre plánovanie: <b>%3</b> ")
                .arg(m_workDays)
                .arg(m_holidays)
                .arg(planningDays(row));
        if (role == Qt::TextAlignmentRole)
            return right;
        break;
    case PM_COL_FOND: {
        const qint64 fond = rowValue(row, PM_COL_FOND).toLongLong();
        if (role == Qt::DisplayRole)
            return fond ? secsToString(fond) : QString();
        // The edit value differs from the shown sum when there is a reference fund: it is then
        // that fund times the planned working days of the row.
        if (role == Qt::EditRole) {
            const qint64 rfund = referenceFund();
            return rfund ? QVariant(rfund * rowValue(row, PM_COL_DAYS).toLongLong()) : QVariant(uint(fond));
        }
        if (role == Qt::ToolTipRole)
            return tr("Naplánovaných pracovných dní: %1").arg(rowValue(row, PM_COL_DAYS).toInt());
        if (role == Qt::TextAlignmentRole)
            return right;
        break;
    }
    case PM_COL_PLAN:
        if (role == Qt::DisplayRole) {
            const qint64 plan = rowValue(row, PM_COL_PLAN).toLongLong();
            return plan ? secsToString(plan) : QString();
        }
        if (role == Qt::TextAlignmentRole)
            return right;
        break;
    case PM_COL_DIFF: {
        if (role == Qt::TextAlignmentRole)
            return right;
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            break;
        const qint64 plan = rowValue(row, PM_COL_PLAN).toLongLong();
        const qint64 rfund = referenceFund();
        // With a reference fund, a plan of 576000 against 21 x 28800 = 604800 gives -28800, one
        // day short. Without it the plan is compared with the summed daily funds. The call needs
        // this-> because the parameter hides the method index().
        const qint64 diff = rfund == 0 ? plan - data(this->index(row, PM_COL_FOND), Qt::EditRole).toLongLong()
                                       : plan - qint64(planningDays(row)) * rfund;
        if (role == Qt::EditRole)
            return diff;
        return diff ? secsToString(diff) : QString();
    }
    case PM_COL_SEC_IDS:
        if (role == Qt::EditRole)
            return sectionText(row, 2);
        break;
    case PM_COL_SEC_NAMES:
        if (role == Qt::EditRole)
            return sectionText(row, 1);
        break;
    default:
        break;
    }
    return QSqlQueryModel::data(index, role);
}

// The column's distance from 28 is the fund's position in m_fundIds. A person without a stored
// balance shows 0.
QVariant PlanModel::fundData(const QModelIndex &index, int role) const
{
    const uchar fid = uchar(m_fundIds.value(index.column() - 28));
    const int value = m_balances.value(rowValue(index.row(), PM_COL_UID).toUInt()).value(fid, 0);
    switch (role) {
    case Qt::DisplayRole: {
        const int unit = m_fundUnits.value(fid, 0);
        if (unit == 0)
            return secsToTimeString(value, 3, false);
        if (unit == 1)
            return secsToString(value);
        // Balances in days are stored in hundredths, so 250 is shown as 2.5.
        if (unit == 2)
            return double(value) / 100.0;
        return QVariant();
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::ForegroundRole:
        // Red is only for funds that must not go below zero; other negative balances keep the
        // normal colour.
        if (value < 0 && m_fundNoNegative.value(fid))
            return QBrush(Qt::red, Qt::SolidPattern);
        return QVariant();
    default:
        return QSqlQueryModel::data(index, role);
    }
}

// Asks data() for the display texts, so the tip shows the same formatting as the columns. All
// eight texts go in with one arg() call, which keeps a percent sign in a name from being taken for
// a placeholder.
QString PlanModel::personBlock(int row) const
{
    const auto text = [&](int col) { return data(index(row, col), Qt::DisplayRole).toString(); };
    return tr("<b>[%1] %2</b><br />Stredisko: <b>%3</b><br />Skupina: <b>%4</b><br />Referenčný fond: <b>%5</b><br />"
              "Fond: <b>%6</b><br />Plán: <b>%7</b><br />Rozdiel: <b>%8</b>")
        .arg(text(PM_COL_PID), text(PM_COL_PERSON), text(PM_COL_BRANCH), text(PM_COL_GRP), text(PM_COL_RFUND),
             text(PM_COL_FOND), text(PM_COL_PLAN), text(PM_COL_DIFF));
}

// Background, alignment and tip come before the test for an empty cell, because days without a
// record need them too. The remaining roles answer nothing for such a day.
QVariant PlanModel::dayData(const QModelIndex &index, int role) const
{
    const PlanDayCell c = dayCell(index);
    const int row = index.row();
    const bool inMonth = c.date >= m_from && c.date < m_to && c.date;

    // The first condition that holds decides, so the order is the priority: a day outside
    // employment stays grey whatever else applies, and a rest breach on a holiday shows as an
    // error.
    if (role == Qt::BackgroundRole) {
        QString key;
        if (!c.date || !c.employed)
            key = QStringLiteral("gray");
        else if (c.offRegister)
            key = QStringLiteral("regstate");
        else if (c.ok < 0)
            key = QStringLiteral("unactive");
        else if (c.planError)
            key = QStringLiteral("error");
        else if (c.holiday && c.freeDay)
            key = QStringLiteral("holiday");
        else if (c.freeDay)
            key = QStringLiteral("free");
        else if (c.date < m_today && c.ok == 0)
            key = QStringLiteral("red");
        else if (c.date >= m_today && !c.hasPlan && c.negativeDiff && c.code.isEmpty())
            key = QStringLiteral("orange");
        QColor color;
        if (!key.isEmpty()) {
            color = m_legend.value(key).second;
            // Even rows are darkened for striping, and days outside the period are darkened again
            // below, so both remain visible on any legend colour.
            if (row % 2 == 0)
                color = color.darker(120);
        } else {
            const QVariant v = QSqlQueryModel::data(index, role);
            color = v.canConvert<QColor>() && v.value<QColor>().isValid() ? v.value<QColor>()
                    : row % 2                                             ? QColor(Qt::white)
                                                                          : QColor(Qt::white).darker(110);
        }
        if (!inMonth)
            color = color.darker(150);
        return color;
    }
    if (role == Qt::TextAlignmentRole) {
        if (c.date && c.sectionColor.isValid())
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        return int(Qt::AlignCenter);
    }
    // The reason follows the same priority as the colours, and the person's summary comes after
    // it.
    if (role == Qt::ToolTipRole) {
        QString reason;
        if (c.date) {
            if (!c.employed)
                reason = tr("mimo pracovný pomer");
            else if (c.offRegister)
                reason = c.offRegisterText;
            else if (c.planError)
                reason = c.planErrorText;
        }
        const QString block = personBlock(row);
        return reason.isEmpty() ? block : QStringLiteral("%1<br /><br />%2").arg(reason, block);
    }
    if (!c.date)
        return QVariant();

    switch (role) {
    // Register state and employment come first, then the absence code, and the shift only after
    // that. Without a plan, a shift is shown only for a past day with a positive state.
    case Qt::DisplayRole:
        if (c.offRegister)
            return c.employed ? QStringLiteral("-") : QStringLiteral("--");
        if (!c.employed)
            return QStringLiteral("--");
        if (!c.code.isEmpty())
            return m_viewMode == DVMode_COMPACT ? c.code : c.interName;
        if (c.hasPlan || (c.date < m_today && c.ok > 0 && c.shift != 0))
            return c.label(m_viewMode == DVMode_COMPACT);
        return QString();
    case Qt::DecorationRole:
        // The section is a narrow stripe of 3, widened to 8 when a request mark has to fit into
        // it.
        if (c.sectionColor.isValid())
            return planCellPixmap(c.sectionColor, false, QSize(c.request ? 8 : 3, 18), c.request, requestMark);
        if (c.request)
            return planCellPixmap(QColor(), false, QSize(8, 18), true, requestMark);
        return QVariant();
    case Qt::FontRole:
        // Longer codes get a smaller font to fit the cell. Starting from the person column's font
        // keeps the bold type of the highlighted group.
        if (c.code.size() >= 3) {
            QFont f = data(this->index(row, PM_COL_PERSON), Qt::FontRole).value<QFont>();
            f.setPointSize(8);
            return f;
        }
        return QVariant();
    case Qt::ForegroundRole: {
        QColor color;
        if (c.offRegister && c.employed)
            color = QColor(QStringLiteral("silver"));
        else if (c.ok < 0 || c.planError || !c.employed)
            color = QColor(Qt::white);
        else if (c.date < m_today)
            color = QColor(QStringLiteral("#AAAAAA"));
        else
            color = QSqlQueryModel::data(index, role).value<QColor>();
        if (!color.isValid())
            return QVariant();
        // For darker(), a factor below 100 makes the colour lighter, so text of days before the
        // period becomes fainter.
        if (c.date < m_from)
            color = color.darker(75);
        return color;
    }
    // Gives the day's midnight, so a view can learn the date without knowing the column layout.
    case Qt::UserRole + 1:
        return c.date;
    default:
        return QVariant();
    }
}

// Only day cells without a lock can be selected, so a selection never contains a locked day, a
// fund or a person column.
Qt::ItemFlags PlanModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() < m_firstDayColumn)
        return Qt::ItemIsEnabled;
    if (dayCell(index).locked)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
