/*
 * Lists the attendance days that need attention, in three kinds that can be switched on
 * separately, and counts each kind. refresh() either hands the work to an installed loader or runs
 * read(), which adds the chosen conditions to the joins and limits of fromAndWhere();
 * reloadCounts() builds on the same text, so list and counts cover the same people and days.
 * data() then formats the raw columns and colours a row from the extra columns and from the
 * midnight that read() stored.
 */
#include "dayissuesmodel.h"

#include "processglobals.h"
#include "texthelpers.h"
#include "timehelpers.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The kinds the list filters by. The absence filter also asks for no time at all.
const char *const absenceCond = "(a.ok = 0 AND a.entry IS NULL AND a.`leave` IS NULL AND a.total = 0)";
// Either time is enough: a day with an entry but no leave is a missing passage, not an absence.
const char *const missingCond = "(a.ok = 0 AND (a.entry IS NOT NULL OR a.`leave` IS NOT NULL))";
const char *const toCheckCond = "(a.ok = 2 AND a.checked = 0)";
// All three kinds together, and the rows the counts classify: every unclosed day and every
// unchecked day whose state carries the check bit.
const char *const broadCond = "(a.ok = 0 OR ((a.ok & 2) = 2 AND a.checked = 0))";
// Implied by the conditions above (with a.ok >= 0) and answered by the indexes on `ok` and on
// (`checked`, `ok`): only the rows of the issues are read, not every calculated day.
const char *const unclosedRange = "a.ok = 0";
// A superset of the check bit test: 2, 3, 6 and 7 pass, and so does 4, which the exact condition
// then drops because 4 & 2 is 0. It can therefore only stand beside such a condition, not replace
// it.
const char *const toCheckRange = "(a.checked = 0 AND a.ok >= 2)";

} // namespace

DayIssuesModel::DayIssuesModel(QObject *parent) : QSqlQueryModel(parent) {}

QString DayIssuesModel::fromAndWhere() const
{
    QString sql = QStringLiteral(" FROM atten a LEFT JOIN people p ON p.uid = a.uid ");
    // With the group plan, the group is the one planned for the month of the day; without it, the
    // one stored with the person, whatever the day.
    if (groupsPlanEnabled)
        sql += QStringLiteral("LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month = monthFromTimestamp(a.date) "
                              "LEFT JOIN `groups` g ON g.gid = gm.gid ");
    else
        sql += QStringLiteral("LEFT JOIN `groups` g ON g.gid = p.gid ");
    // Both ends of the date range are exclusive, so today is not listed. The text ends inside the
    // WHERE clause, and callers append their own AND.
    sql += QStringLiteral("LEFT JOIN mastergroups mg ON mg.mgid = g.parent "
                          "WHERE a.ok >= 0 AND a.date > :fromDay AND a.date < :today AND a.man = 0 AND a.lock = 0 "
                          "AND p.uid IS NOT NULL AND p.status > 0 AND p.begin <= a.date "
                          "AND (p.end IS NULL OR p.end >= a.date) ");
    if (restrictedAid > 1)
        sql += QStringLiteral("AND a.uid IN (SELECT ap.uid FROM admins_people ap WHERE ap.aid = :aid) ");
    return sql;
}

void DayIssuesModel::bindCommon(QSqlQuery &q) const
{
    q.bindValue(QStringLiteral(":fromDay"), fromDay);
    q.bindValue(QStringLiteral(":today"), todayStart);
    // Same test as in fromAndWhere(): the text contains :aid only then.
    if (restrictedAid > 1)
        q.bindValue(QStringLiteral(":aid"), restrictedAid);
}

void DayIssuesModel::refresh(bool reloadCount)
{
    if (m_loader)
        m_loader(reloadCount);
    else
        read(reloadCount);
}

void DayIssuesModel::read(bool reloadCount)
{
    // Kept in a member because data() compares each day with it when colouring.
    todayStart = fixedToday ? fixedToday : quint32(currentDayStart());
    QStringList kinds;
    // The broad condition lists more than the three separate ones: an unchecked day with ok 3
    // passes here (3 & 2 is 2) but not toCheckCond, which wants exactly 2. An unclosed day without
    // times but with a non-zero total is the other such case.
    if (showAbsence && showMissingPassage && showToCheck) {
        kinds << QLatin1String(broadCond);
    } else {
        if (showAbsence)
            kinds << QLatin1String(absenceCond);
        if (showMissingPassage)
            kinds << QLatin1String(missingCond);
        if (showToCheck)
            kinds << QLatin1String(toCheckCond);
    }

    if (kinds.isEmpty()) {
        clear();
    } else {
        QStringList ranges;
        // Ranges and kinds are joined by AND, so a chosen kind whose range is missing here would
        // lose its rows.
        if (showAbsence || showMissingPassage)
            ranges << QLatin1String(unclosedRange);
        if (showToCheck)
            ranges << QLatin1String(toCheckRange);
        QSqlQuery q(database());
        q.prepare(QStringLiteral("SELECT a.date AS day, CONCAT_WS(' ', p.surname, p.name) AS name, "
                                 "CONCAT_WS(' ', CONCAT('[ ', mg.name, ' ] '), g.name) AS grp, a.shift, a.diff, a.note, "
                                 "a.man, a.checked, a.ok, a.freeDay, a.uid, p.begin, p.end, a.id, a.fond, a.flags, p.pid")
                  + fromAndWhere() + QStringLiteral("AND (") + ranges.join(QStringLiteral(" OR "))
                  + QStringLiteral(") AND (") + kinds.join(QStringLiteral(" OR "))
                  + QStringLiteral(") ORDER BY a.date, p.surname, p.name LIMIT :lim"));
        bindCommon(q);
        q.bindValue(QStringLiteral(":lim"), rowLimit);
        q.exec();
        setQuery(std::move(q));
        if (lastError().isValid())
            qCritical("DayIssuesModel - SQL ERROR: %s", qPrintable(lastError().text()));
    }
    if (reloadCount)
        reloadCounts();
    setHeaders();
}

// Every unclosed or unchecked day is classified: unclosed without entry and leave is an
// absence, any other unclosed day a missing passage, state 2 a day to check; other states with
// the check bit are not counted.
void DayIssuesModel::reloadCounts()
{
    // Zeroed first, so a failed query leaves zeros and not the previous counts.
    m_absence = m_missing = m_toCheck = 0;
    QSqlQuery q(database());
    // Each comparison gives 1 or 0 and SUM counts the ones; over no rows SUM is NULL, hence
    // COALESCE. Three days, one with ok 0 and no times, one with ok 0 and an entry, one unchecked
    // with ok 3, give 1, 1 and 0.
    q.prepare(QStringLiteral("SELECT COALESCE(SUM(a.ok = 0 AND a.entry IS NULL AND a.`leave` IS NULL), 0), "
                             "COALESCE(SUM(a.ok = 0 AND (a.entry IS NOT NULL OR a.`leave` IS NOT NULL)), 0), "
                             "COALESCE(SUM(a.ok = 2), 0)")
              + fromAndWhere()
              + QStringLiteral("AND (%1 OR %2) AND %3").arg(QLatin1String(unclosedRange), QLatin1String(toCheckRange),
                                                             QLatin1String(broadCond)));
    bindCommon(q);
    if (!q.exec() || !q.next()) {
        qCritical("DayIssuesModel - Reload count SQL ERROR: %s", qPrintable(q.lastError().text()));
        return;
    }
    m_absence = q.value(0).toInt();
    m_missing = q.value(1).toInt();
    m_toCheck = q.value(2).toInt();
}

bool DayIssuesModel::loadNextPage()
{
    const int n = rowCount();
    if (n > 0) {
        // Fewer rows than the limit means the end was reached: with a limit of 100, 40 rows stop
        // here, while 100 rows raise the limit and the list is read again from its start.
        if (quint32(n) < rowLimit)
            return false;
        rowLimit += quint32(pageSize);
        refresh(false);
        return true;
    }
    refresh(true);
    // With a loader the rows may come later, so the row count says nothing yet.
    return m_loader ? true : rowCount() > 0;
}

void DayIssuesModel::setHeaders()
{
    const char *const captions[] = {QT_TRANSLATE_NOOP("DayIssuesModel", "Deň"),
                                    QT_TRANSLATE_NOOP("DayIssuesModel", "Zamestnanec"),
                                    QT_TRANSLATE_NOOP("DayIssuesModel", "Skupina"),
                                    QT_TRANSLATE_NOOP("DayIssuesModel", "Zmena"),
                                    QT_TRANSLATE_NOOP("DayIssuesModel", "Rozdiel"),
                                    QT_TRANSLATE_NOOP("DayIssuesModel", "Poznámka")};
    // Captions cover the first six columns; the others serve data(). After clear() there are no
    // columns and the loop sets nothing.
    for (int c = 0; c < 6 && c < columnCount(); ++c)
        setHeaderData(c, Qt::Horizontal, QCoreApplication::translate("DayIssuesModel", captions[c]), Qt::EditRole);
}

QVariant DayIssuesModel::data(const QModelIndex &index, int role) const
{
    const QVariant v = QSqlQueryModel::data(index, role);
    if (!index.isValid())
        return v;
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole: {
        if (!v.isValid())
            return v;
        const QSqlRecord r = record(index.row());
        switch (col) {
        case 0:
            return QLocale().toString(QDateTime::fromSecsSinceEpoch(v.toLongLong()), QStringLiteral("ddd d. M. yyyy"));
        case 1:
            // The number is padded to four digits: pid 42 shows as [0042].
            return QStringLiteral("[%1] %2").arg(r.value(QStringLiteral("pid")).toUInt(), 4, 10, QLatin1Char('0')).arg(v.toString());
        case 3:
            return planCellText(quint8(v.toUInt()), quint8(r.value(QStringLiteral("flags")).toUInt()),
                                r.value(QStringLiteral("fond")).toInt() > 0, r.value(QStringLiteral("freeDay")).toBool());
        case 4:
            return (!v.isNull() && v.toLongLong() != 0) ? QVariant(secsToString(v.toLongLong())) : QVariant(QString());
        default:
            return v;
        }
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        const QSqlRecord r = record(index.row());
        const bool man = r.value(QStringLiteral("man")).toBool();
        const bool checked = r.value(QStringLiteral("checked")).toBool();
        const int ok = r.value(QStringLiteral("ok")).toInt();
        const qint64 day = r.value(QStringLiteral("day")).toLongLong();
        const bool past = day < qint64(todayStart);
        // The first match wins, so man and checked override the state: a checked day is #CEF even
        // with ok 0.
        if (role == Qt::BackgroundRole) {
            if (man)
                return QColor(QStringLiteral("gray"));
            if (checked)
                return QColor(QStringLiteral("#CEF"));
            if (ok == 0 && past)
                return QColor(QStringLiteral("#954343"));
            if (ok < 0)
                return QColor(QStringLiteral("#34839d"));
            if ((ok & 2) && past)
                return QColor(QStringLiteral("#D16B04"));
            if (r.value(QStringLiteral("freeDay")).toBool())
                return QColor(QStringLiteral("#FFC"));
            return v;
        }
        // The lowest bit of ok keeps the text from turning white: a past unchecked day with ok 2
        // is white, one with ok 3 is not, unless man is set.
        if (!checked && (man || ok < 0 || (!(ok & 1) && past)))
            return QColor(Qt::white);
        if (day > qint64(todayStart))
            return QColor(QStringLiteral("#AAAAAA"));
        return v;
    }
    case Qt::TextAlignmentRole:
        if (col == 3)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        if (col == 4)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return v;
    default:
        return v;
    }
}
