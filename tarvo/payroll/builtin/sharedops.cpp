// The operations several writers share: people with unclosed days, two text conversions, the
// group's reference fund, the scans of a person's interruptions around the month, and the
// line summarising of two targets.
#include "deprecatedpamexportsexec.h"
#include "heldholidays.h"
#include "globalsettings.h"
#include "interrows.h"
#include "itemvalues.h"

#include <QSqlError>
#include <QtDebug>

#include <algorithm>

namespace {

// The months are added to the 1st, not to d itself, so the day is never clipped to a shorter
// month: 31 March with -1 gives 1 February.
QDateTime monthStartOf(const QDate &d, int addMonths = 0)
{
    return QDateTime(QDate(d.year(), d.month(), 1).addMonths(addMonths), QTime(0, 0));
}

// Day of month -> the iids of a person's rows in [from, to). A day carries every interruption it
// has a row of: with a short work row beside the day's sick leave, the leave still runs on that
// day, whichever row the database returns last.
QMap<int, QSet<uint>> dayMap(uint uid, qint64 from, qint64 to, const char *who, bool *ok)
{
    // The key is the day of month alone, so the range must stay within one month; a longer one
    // would mix equal day numbers of two months.
    QMap<int, QSet<uint>> days;
    QSqlQuery q(GlobalSettings::database());
    // `from` is quoted because it is an SQL keyword.
    q.prepare(QStringLiteral("SELECT iid, `from`, duration FROM atten_data WHERE `from` >= ? AND `from` < ? AND uid = ? "
                             "AND del = 0"));
    q.addBindValue(from);
    q.addBindValue(to);
    q.addBindValue(uid);
    *ok = q.exec();
    if (!*ok) {
        qWarning() << who << q.lastError().text();
        return days;
    }
    while (q.next())
        days[QDateTime::fromSecsSinceEpoch(q.value(1).toLongLong()).date().day()].insert(q.value(0).toUInt());
    return days;
}

// Whether `day` carries `iid` (0: a day without rows).
bool carries(const QMap<int, QSet<uint>> &days, int day, uint iid)
{
    // A day without rows matches iid 0 and no other, so for a real type a gap ends the counts
    // below.
    const auto it = days.constFind(day);
    if (it == days.cend())
        return iid == 0;
    return it->contains(iid);
}

} // namespace

QList<int> DeprecatedPamExportsExec::removeNoClosHuman(QList<int> intendedList)
{
    QList<int> out;
    for (int uid : intendedList)
        if (!noClosHuman.contains(uid))
            out << uid;
    return out;
}

QString DeprecatedPamExportsExec::remove1st0from(QString timeString)
{
    // Removes one zero at most: "08:00" becomes "8:00" and "00:30" becomes "0:30".
    if (timeString.startsWith(QLatin1Char('0')))
        timeString.remove(0, 1);
    return timeString;
}

QString DeprecatedPamExportsExec::ts2ISOformat(uint ts)
{
    // The text is in local time and carries no zone.
    return QDateTime::fromSecsSinceEpoch(ts).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// Gives the group's refFundValue in hours, 28800 becoming 8.0, if refFund and refFundAllDay are
// both 1, and 0 otherwise. A person without a group also gets 0, as the LEFT JOIN leaves those
// columns null. It runs on the shared query, so a caller that is still reading a result from there
// loses it.
double DeprecatedPamExportsExec::getRefFund(int uid)
{
    if (!ItemValues::selectForPerson(*this, QStringLiteral("SELECT p.gid, refFund, refFundValue, refFundAllDay  FROM people p LEFT JOIN groups g ON "
                                                           "p.gid=g.gid WHERE %UID "),
                                     QStringLiteral("p.uid"), uid, QString())) {
        // A failed read returns 0 as well, so the caller cannot tell it from a group without a
        // fund.
        qWarning() << "DeprecatedPamExportsExec::getRefFund() ::: SQL ERROR:" << query.lastError().text();
        return 0;
    }
    double result = 0;
    while (query.next()) {
        if (query.value(1).toInt() == 1 && query.value(3).toInt() == 1)
            result = query.value(2).toLongLong() / 3600.0;
    }
    qDebug() << "*** refFund:" << uid << result;
    return result;
}

// Counts how many days at the end of the month before datum's carry iid without a gap. Rows on 29,
// 30 and 31 March and none on the 28th give 3 for any datum in April. The count stops at the 1st,
// so it is at most the length of that month.
int DeprecatedPamExportsExec::getPrevMonthInter(QDateTime datum, uint uid, uint iid)
{
    const QDateTime monthStart = monthStartOf(datum.date());
    const QDateTime prevStart = monthStartOf(datum.date(), -1);
    bool ok = false;
    const QMap<int, QSet<uint>> days = dayMap(uid, prevStart.toSecsSinceEpoch(), monthStart.toSecsSinceEpoch(),
                                              "DeprecatedPamExportsExec::getPrevMonthInter() SQL ERROR ", &ok);
    const int length = prevStart.date().daysInMonth();
    int count = 0;
    // After a failed read the map is empty, so a non-zero iid gives 0, the same as no earlier
    // days.
    for (int day = length; day >= 1 && carries(days, day, iid); --day)
        ++count;
    return count;
}

// The mirror of getPrevMonthInter: counts from the 1st of the month after datum's up to the first
// day that does not carry iid.
int DeprecatedPamExportsExec::getNextMonthInter(QDateTime datum, uint uid, uint iid)
{
    const QDateTime nextStart = monthStartOf(datum.date(), 1);
    const QDateTime nextEnd = monthStartOf(datum.date(), 2);
    bool ok = false;
    const QMap<int, QSet<uint>> days = dayMap(uid, nextStart.toSecsSinceEpoch(), nextEnd.toSecsSinceEpoch(),
                                              "DeprecatedPamExportsExec::getNextMonthInter() SQL ERROR ", &ok);
    const int length = nextStart.date().daysInMonth();
    int count = 0;
    for (int day = 1; day <= length && carries(days, day, iid); ++day)
        ++count;
    return count;
}

namespace {

// The run of `iid` in `rows` (ordered by `from`, from the first scanned day on): every day of
// sick leave and family care, consecutive days for the other types; it ends at a record of
// another type once recording. A second row of a day already recorded adds its duration to
// that day's record. `holidays` are the days of month that are holidays; `taken`, when given,
// marks the rows the run holds (indices from `base`).
QList<QVariantMap> scanRun(const InterRow *row, const InterRow *end, uint iid, bool everyDay, const QList<int> &holidays,
                           const LocalDays &days, const InterRow *base = nullptr, QVector<bool> *taken = nullptr)
{
    QList<QVariantMap> spans;
    // Stays true until the first record, because that day has no predecessor to be compared with.
    bool first1 = true;
    bool recording = false;
    int lastDay = 0;
    for (; row != end; ++row) {
        // Rows of other types ahead of the run are passed over, so a scan may start before the
        // first row of iid; once days are being recorded, such a row ends the run.
        if (row->iid != iid) {
            if (recording)
                break;
            continue;
        }
        const QDate day = days.date(row->from);
        // Keeps one record per day, which lets callers use the list's size as a number of days:
        // rows of 14400 and 7200 seconds on the 12th become one record of 21600.
        if (recording && day.day() == lastDay) {
            QVariantMap &span = spans.last();
            span.insert(QStringLiteral("dur"), span.value(QStringLiteral("dur")).toDouble() + row->duration);
            if (taken)
                (*taken)[int(row - base)] = true;
            continue;
        }
        // A gap closes the run for good: the rows are in order and of one month, so no later row
        // can fall on lastDay + 1 again. The skipped rows are not marked in taken and can start a
        // run of their own.
        if (!everyDay && !first1 && day.day() != lastDay + 1) {
            recording = false;
            continue;
        }
        // The mark is an index into the caller's whole list, so base must be the start of that
        // list and taken must be as long as it.
        if (taken)
            (*taken)[int(row - base)] = true;
        QVariantMap span;
        span.insert(QStringLiteral("day"), uint(day.day()));
        span.insert(QStringLiteral("dur"), row->duration);
        span.insert(QStringLiteral("isWork"), !(day.dayOfWeek() >= 6 && holidays.contains(day.day())));
        spans << span;
        recording = true;
        first1 = false;
        lastDay = day.day();
    }
    return spans;
}

// Midnight of day `startDay` of `dat`'s month and the next month's first midnight.
QPair<qint64, qint64> scannedDays(int startDay, const QDate &dat, const LocalDays &days)
{
    // startDay counts from 1, so day 1 adds nothing. The end is exclusive: a row at exactly the
    // next month's midnight is not in the range.
    const QDate first(dat.year(), dat.month(), 1);
    return {days.midnight(first.addDays(startDay - 1)), days.midnight(first.addMonths(1))};
}

} // namespace

// Reads the rows and holidays itself. The overload that takes rows comes back here when the
// scanned days reach outside the period or the holidays could not be read.
QList<QVariantMap> DeprecatedPamExportsExec::getSpanOfInt(int startDay, QDateTime dat, uint uid, uint iid)
{
    // A LocalDays of its own, since the scanned month need not lie within the period that
    // periodDays covers.
    const LocalDays days;
    // spanEnd may be lowered below, so the pair is not const. If startDay lies after endD but
    // before periodEnd, the std::max makes the range empty instead of reversed.
    auto [spanStart, spanEnd] = scannedDays(startDay, dat.date(), days);
    // The days of a month still running are read up to yesterday, as the period's.
    if (spanStart < std::max(endD, periodEnd) && spanEnd > endD)
        spanEnd = std::max<qint64>(spanStart, endD);

    // Holidays of the scanned days, up to but not including the span's end: with the end
    // included, a holiday on the next month's 1st was taken as this month's day 1.
    QList<int> holidays;
    // Separate query objects here and below leave the shared query's result alone while a caller
    // may be reading it.
    QSqlQuery h(GlobalSettings::database());
    h.prepare(QStringLiteral("SELECT h.date FROM holidays h WHERE h.date >= ? AND h.date < ? AND ")
              + HeldHolidays::forPersonSql(QStringLiteral("h"), quint32(uid)));
    h.addBindValue(spanStart);
    h.addBindValue(spanEnd);
    if (h.exec()) {
        while (h.next())
            holidays << QDateTime::fromSecsSinceEpoch(h.value(0).toLongLong()).date().day();
    } else {
        // The run goes on without holidays: they affect the isWork flag and not which days are
        // recorded.
        qWarning() << "DeprecatedPamExportsExec::getSpanOfInt() ::: holidays: " << h.lastError().text();
    }

    QSqlQuery q(GlobalSettings::database());
    // The order is needed by scanRun, which finds repeated days, gaps and the end of the run from
    // neighbouring rows.
    q.prepare(QStringLiteral("SELECT iid, `from`, duration FROM atten_data WHERE `from` >= ? AND `from` < ? AND uid = ? "
                             "AND del = 0 ORDER BY `from`"));
    q.addBindValue(spanStart);
    q.addBindValue(spanEnd);
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning() << "DeprecatedPamExportsExec::getSpanOfInt() SQL ERROR " << q.lastError().text();
        // The caller sees an empty list, the same as when the person has no such interruption.
        return {};
    }
    QList<InterRow> rows;
    while (q.next())
        if (counted(int(uid), q.value(0).toUInt(), q.value(1).toLongLong()))
            rows << InterRow{q.value(0).toUInt(), q.value(1).toLongLong(), q.value(2).toDouble()};
    // With everyDay a day without rows does not end the run: sick leave on Friday and Monday is
    // one run of two days, while another type would stop after Friday.
    const bool everyDay = int(iid) == pnInter || int(iid) == ocrInter;
    return scanRun(rows.cbegin(), rows.cend(), iid, everyDay, holidays, days);
}

// Builds the day table for beginD to endD on first use and again when either bound has changed.
// The holidays are dropped with it because they were read for the old bounds. The reference points
// to the member, so its content changes when the next period is loaded.
const LocalDays &DeprecatedPamExportsExec::periodDays()
{
    if (m_periodFrom != beginD || m_periodTo != endD) {
        m_days = LocalDays(beginD, endD);
        m_periodFrom = beginD;
        m_periodTo = endD;
        m_holidays.clear();
    }
    return m_days;
}

// Reads a person's holidays for the whole period once and answers later calls from memory. The
// part of a range that lies outside the period finds no holidays, so getSpanOfInt checks its
// bounds first. A failed read is not stored, and the next call tries again.
QList<int> DeprecatedPamExportsExec::holidayDays(qint64 from, qint64 to, uint uid, bool *ok)
{
    const LocalDays &days = periodDays();
    *ok = true;
    auto known = m_holidays.constFind(uid);
    if (known == m_holidays.constEnd()) {
        QSqlQuery h(GlobalSettings::database());
        h.prepare(QStringLiteral("SELECT h.date FROM holidays h WHERE h.date >= ? AND h.date < ? AND ")
                  + HeldHolidays::forPersonSql(QStringLiteral("h"), quint32(uid)));
        h.addBindValue(beginD);
        h.addBindValue(endD);
        if (!h.exec()) {
            qWarning() << "DeprecatedPamExportsExec::getSpanOfInt() ::: holidays: " << h.lastError().text();
            *ok = false;
            return {};
        }
        QList<qint64> dates;
        while (h.next())
            dates << h.value(0).toLongLong();
        // An empty list is stored too, so a person without holidays is not asked for again.
        known = m_holidays.insert(uid, dates);
    }
    QList<int> holidays;
    for (qint64 date : *known)
        if (date >= from && date < to)
            holidays << days.date(date).day();
    return holidays;
}

// Works on rows already in memory, which saves the statement for each call. The rows must be
// ordered by `from`, as the two binary searches rely on it.
QList<QVariantMap> DeprecatedPamExportsExec::getSpanOfInt(int startDay, const QDate &dat, uint uid, uint iid,
                                                          const QList<InterRow> &rows)
{
    const LocalDays &days = periodDays();
    const auto [spanStart, spanEnd] = scannedDays(startDay, dat, days);
    // The holidays in memory end at the period's bounds, so a wider span is read from the
    // database. Noon is a filler: the other overload uses just the date.
    if (spanStart < beginD || spanEnd > endD)
        return getSpanOfInt(startDay, QDateTime(dat, QTime(12, 0)), uid, iid);
    bool ok = false;
    const QList<int> holidays = holidayDays(spanStart, spanEnd, uid, &ok);
    if (!ok)
        return getSpanOfInt(startDay, QDateTime(dat, QTime(12, 0)), uid, iid);
    auto before = [](const InterRow &r, qint64 from) { return r.from < from; };
    const auto first = std::lower_bound(rows.cbegin(), rows.cend(), spanStart, before);
    // lower_bound on the end leaves out a row that starts exactly at spanEnd, in keeping with the
    // exclusive end of the range.
    const auto last = std::lower_bound(first, rows.cend(), spanEnd, before);
    const bool everyDay = int(iid) == pnInter || int(iid) == ocrInter;
    return scanRun(first, last, iid, everyDay, holidays, days);
}

// Starts at row k itself and not at the midnight of its day, and stops at the end of that row's
// month. For a valid k the result has at least one entry, as row k is of the type that is searched
// for. With taken given, the rows of the run are marked so the caller can skip them.
QList<QVariantMap> DeprecatedPamExportsExec::runFrom(const QList<InterRow> &rows, int k, uint uid, QVector<bool> *taken)
{
    if (k < 0 || k >= rows.size())
        return {};
    const LocalDays &days = periodDays();
    const QDate day = days.date(rows.at(k).from);
    const qint64 monthEnd = days.midnight(QDate(day.year(), day.month(), 1).addMonths(1));
    bool ok = false;
    const QList<int> holidays = holidayDays(days.midnight(day), monthEnd, uid, &ok);
    auto before = [](const InterRow &r, qint64 from) { return r.from < from; };
    // Plain pointers into rows, so that row - base in scanRun is the index that taken expects.
    const InterRow *base = rows.constData();
    const InterRow *first = base + k;
    const InterRow *last = std::lower_bound(first, base + rows.size(), monthEnd, before);
    const uint iid = rows.at(k).iid;
    const bool everyDay = int(iid) == pnInter || int(iid) == ocrInter;
    return scanRun(first, last, iid, everyDay, holidays, days, base, taken);
}

void DeprecatedPamExportsExec::readWorkDays()
{
    m_workDays.clear();
    // Set before the early return: with nobody selected the days count as read and empty, and
    // countsWork then refuses rows within the period.
    m_workDaysRead = true;
    // Also keeps the statement below from getting an IN () without values.
    if (selectedUids.isEmpty())
        return;
    QStringList ids;
    for (int uid : qAsConst(selectedUids))
        ids << QString::number(uid);
    QSqlQuery q(GlobalSettings::database());
    if (!q.exec(QStringLiteral("SELECT uid, date FROM atten WHERE work > 0 AND date >= %1 AND date < %2 AND uid IN (%3)")
                    .arg(beginD)
                    .arg(endD)
                    .arg(ids.join(QLatin1Char(','))))) {
        // Without the days every work row counts, as before the month held its own figure.
        qWarning() << "DeprecatedPamExportsExec: days with work:" << q.lastError().text();
        m_workDaysRead = false;
        return;
    }
    while (q.next())
        m_workDays[q.value(0).toInt()].insert(q.value(1).toLongLong());
}

// Tells whether a row that starts at `from` lies on a day for which atten has work. Without the
// days read, the answer is yes.
bool DeprecatedPamExportsExec::countsWork(int uid, qint64 from)
{
    // The days are those of the period; rows around it are taken as they stand.
    if (!m_workDaysRead || from < beginD || from >= endD)
        return true;
    const LocalDays &days = periodDays();
    // The set holds atten's date values, so the row's time is brought back to its day's midnight
    // to find an equal number.
    return m_workDays.value(uid).contains(days.midnight(days.date(from)));
}

// Moves a work row that runs past midnight to the day that holds its work. A row from 22:00 on the
// 4th with 28800 seconds ends at 06:00 on the 5th; if the 4th has no work and the 5th has, the
// result is the 5th at 00:00. In other cases `from` comes back unchanged.
qint64 DeprecatedPamExportsExec::bookedFrom(int uid, uint iid, qint64 from, double duration)
{
    if (iid != 1 || !m_workDaysRead || from < beginD || from >= endD || countsWork(uid, from))
        return from;
    const LocalDays &days = periodDays();
    const qint64 next = days.midnight(days.date(from).addDays(1));
    // The row stays where it is if the next day is past the period, if it ends at midnight or
    // earlier, or if the next day has no work either.
    if (next >= endD || from + qint64(duration) <= next || !m_workDays.value(uid).contains(next))
        return from;
    return next;
}

void DeprecatedPamExportsExec::forgetPeriodData()
{
    m_workDays.clear();
    m_workDaysRead = false;
    // No period starts at -1, so the next periodDays call rebuilds. Without this, a second export
    // of the same month would find equal bounds and keep the old holidays.
    m_periodFrom = m_periodTo = -1;
    m_days = LocalDays();
    m_holidays.clear();
    itemRows.clear();
    itemRowsPeople.clear();
}

// Adds up field 5 for each pair of person (field 0) and code (field 2): 2.50 and 1.25 become one
// line with 3.75. The other fields are written anew, so what they held is not kept. The maps order
// the result by text, which puts person "10" before "9".
QStringList DeprecatedPamExportsExec::expListSumarizeSotrak(QStringList list)
{
    // Lines without the "|" form (none of the Sotrak writer's) pass unchanged after the sums.
    QMap<QString, QMap<QString, double>> sums;
    QStringList others;
    for (const QString &line : list) {
        const QStringList p = line.split(QLatin1Char('|'));
        if (p.size() < 7) {
            others << line;
            continue;
        }
        sums[p.value(0)][p.value(2)] += p.value(5).toDouble();
    }
    // The voucher code decides the unit mark: its sums get K, those of other codes H.
    const QString vouchers = itemCodes.value(QStringLiteral("exportPam.Sotrak.QtwIpse.10")).toString();
    QStringList out;
    for (auto person = sums.cbegin(); person != sums.cend(); ++person)
        for (auto code = person->cbegin(); code != person->cend(); ++code)
            out << QStringLiteral("%1|1|%2|||%3|%4|")
                       .arg(person.key(), code.key(), QString::number(code.value(), 'f', 2),
                            code.key() == vouchers ? QStringLiteral("K") : QStringLiteral("H"));
    return out + others;
}

// Sums the third field for each person and code: "17,100,7.50" and "17,100,0.50" become
// "17,100,8.00". Fields after the third are dropped, and the lines come out in text order of
// person and code.
QStringList DeprecatedPamExportsExec::expListSumarizeLumera(QStringList list)
{
    QMap<QString, QMap<QString, double>> sums;
    for (const QString &line : list) {
        const QStringList p = line.split(QLatin1Char(','));
        // value() gives an empty string for a missing field, so a short line adds 0 under whatever
        // keys it has instead of reading past the list's end.
        sums[p.value(0)][p.value(1)] += p.value(2).toDouble();
    }
    QStringList out;
    for (auto person = sums.cbegin(); person != sums.cend(); ++person)
        for (auto code = person->cbegin(); code != person->cend(); ++code)
            out << QStringLiteral("%1,%2,%3").arg(person.key(), code.key(), QString::number(code.value(), 'f', 2));
    return out;
}
