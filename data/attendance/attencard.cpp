/*
 * Collects the monthly attendance cards of one or more people and hands them to a printed report
 * field by field. A card is loaded either alone, optionally from an in-memory recalculation, or
 * together with others from shared queries. Both ways end in appendCard(), which adds one entry to
 * dayLists and one to sumsList, so the same zero-based index finds a card's days and its sums.
 * value() then answers the report by page, record and field name. The page layout is a copy of a
 * cached template, whose footer is filled from the rows of the person loaded last, so a footer has
 * to be filled before the next person is loaded.
 */
#include "attencard.h"
#include "translatewith.h"

#include "attendancesqlmodel.h"
#include "attendatasqlmodel.h"
#include "attenrepository.h"
#include "dbloaders.h"
#include "fakeatten.h"
#include "rptcommon.h"
#include "rptxml.h"
#include "timehelpers.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QDebug>
#include <QHash>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QTranslator>

namespace {

QString T(qint64 secs)
{
    return secsToTimeString(secs, 2, false);
}

// A day's lock from a locked month on (a blocked one is 100).
constexpr int LockedDay = 3;

// appendCard() pairs these by position with its cols array and loops over eight of them, so a key
// added or moved here needs the same change there.
const char *const DayKeys[] = {"entry", "leave", "total", "work", "night", "lunch", "diff", "saldo"};

} // namespace

AttenCard::AttenCard(QObject *owner) : m_days(new AttendanceSqlModel(owner)), m_inters(new InterSumModel(false, owner)) {}

AttenCard::~AttenCard() = default;

QString AttenCard::tr(const char *text, const char *disambiguation) const
{
    // One context for every text of the card, whichever screen prints it.
    return translateWith(m_translator, "AttenCard", text, disambiguation);
}

// The pointer is kept, so the translator has to outlive its use here. The card's own two models
// get it too, while models given to setSource() keep whatever translator they already have.
void AttenCard::setTranslator(const QTranslator *translator)
{
    m_translator = translator;
    m_days->setTranslator(translator);
    m_inters->setTranslator(translator);
}

// Models given here are read by load() as they stand: it neither refreshes them nor sets their
// person, dates or database. They must therefore already hold the person and month asked for. A
// null pointer puts the card's own model back in use.
void AttenCard::setSource(AttendanceSqlModel *days, InterSumModel *inters)
{
    m_sourceDays = days;
    m_sourceInters = inters;
}

// Loading appends cards, so a new batch has to start here; otherwise the earlier cards stay and
// the new ones land on later page indexes.
void AttenCard::clear()
{
    dayLists.clear();
    sumsList.clear();
    interRows.clear();
    fundRows.clear();
}

namespace {
// The ids as the text of an IN list.
QString idList(const QList<uint> &uids)
{
    // Ids 3 and 17 give "3,17". An empty list gives empty text and with it an IN () without
    // values, which is why the callers return before the query when there are no ids.
    QStringList ids;
    for (uint uid : uids)
        ids << QString::number(uid);
    return ids.join(QLatin1Char(','));
}
} // namespace

// Gives each person the newest balance of each fund that is not later than monthKey: with statuses
// stored under keys 5 and 7, a monthKey of 6 takes the one of 5. A fund whose statuses are all
// later has no row. On an SQL error the map stays empty and the result is false.
bool AttenCard::loadFunds(const QList<uint> &uids, int monthKey, QHash<uint, QList<QPair<QString, QString>>> *out) const
{
    out->clear();
    if (uids.isEmpty())
        return true;
    QSqlQuery q(m_hasDb ? m_db : QSqlDatabase::database());
    // The ids go into the text because one placeholder cannot stand for a list; the month is
    // bound. The rows come in the order of f.iid, and since they are appended as they arrive, each
    // person's list keeps that order.
    q.prepare(QStringLiteral("SELECT s.uid, i.name, s.value, f.unit FROM funds_status s JOIN funds f ON s.fid = f.fid "
                             "JOIN inters i ON f.iid = i.iid WHERE s.uid IN(%1) AND s.month = (SELECT MAX(fs.month) "
                             "FROM funds_status fs WHERE fs.uid = s.uid AND fs.fid = s.fid AND fs.month <= ?) "
                             "ORDER BY f.iid, s.uid")
                  .arg(idList(uids)));
    q.addBindValue(monthKey);
    if (!q.exec()) {
        qCritical().noquote() << "AttenCard::loadFunds() SQL ERROR:" << q.lastError().text();
        return false;
    }
    while (q.next())
        (*out)[q.value(0).toUInt()].append({q.value(1).toString(), fundValue(q.value(2).toLongLong(), q.value(3).toInt())});
    return true;
}

// A person without a row in people is absent from the map, not entered with 0, so the callers can
// tell a missing account from an empty one. A NULL wta does read as 0.
bool AttenCard::loadAccounts(const QList<uint> &uids, QHash<uint, qint64> *out) const
{
    out->clear();
    if (uids.isEmpty())
        return true;
    QSqlQuery q(m_hasDb ? m_db : QSqlDatabase::database());
    if (!q.exec(QStringLiteral("SELECT uid, wta FROM people WHERE uid IN(%1)").arg(idList(uids)))) {
        qCritical().noquote() << "AttenCard::loadAccounts() SQL ERROR:" << q.lastError().text();
        return false;
    }
    while (q.next())
        out->insert(q.value(0).toUInt(), q.value(1).toLongLong());
    return true;
}

// As the monthly overview's fund table shows it: times as times, days with their unit.
QString AttenCard::fundValue(qint64 value, int unit) const
{
    // Unit 2 is stored in hundredths: 1250 becomes 12.5, written with the decimal sign of the
    // chosen locale, or of the default one if none was set, and followed by the translated word
    // for days. An unknown unit prints the bare number.
    switch (unit) {
    case 0: return secsToTimeString(value, 3, false);
    case 1: return secsToString(value);
    case 2: return QStringLiteral("%1 %2").arg((m_hasLocale ? m_locale : QLocale()).toString(double(value) / 100.0), tr("dni"));
    default: return QString::number(value);
    }
}

// Appends one card to those already held, but replaces interRows, fundRows and monthSums, which
// belong to the latest person alone. Returns the number of days; 0 still means that a card was
// added. -1 means that the recalculation failed or was not available: no card was added, yet the
// previous person's footer rows are already gone.
int AttenCard::load(const Person &p, int monthKey, uint monthBegin, uint monthEnd, FakeAtten *fake,
                    const GroupRecord *group)
{
    interRows.clear();
    fundRows.clear();
    monthSums.clear();
    QString acv;
    // The stored month is read even when a recalculation follows, because its gid finds the group
    // and its refFund decides isRefFund when the caller passes no group.
    const AttendanceSums stored = m_hasDb ? AttenMonthLoader::load(p.uid, uint(monthKey), &acv, nullptr, m_db)
                                           : AttenMonthLoader::load(p.uid, uint(monthKey), &acv);
    // A group counts as having a reference fund when the flag is set and the value is not 0; a
    // flag with a value of 0 is treated as no fund.
    const bool isRefFund = group ? group->refFund && group->refFundValue != 0
                                 : stored.value(QStringLiteral("refFund")) != 0;
    if (fake && fake->hasCalculator()) {
        const GroupRecord g =
            group ? *group : DBHelper::loadGroup(uint(stored.value(QStringLiteral("gid"))), false, uint(monthKey));
        // The group's rules have to be in place before recalc(), whose results are read right
        // after it. The reference fund is set in both cases, to 0 when the group has none, so that
        // a value set for the previous person does not carry over.
        fake->setFreeDaysInWeek(g.days, false);
        fake->setHolidayInWeekIntoFund(g.holiday);
        fake->setHolidayInWeekendIntoFund(g.hwFund);
        fake->setNoHolidays(g.noHolidays);
        fake->setRefFund(g.refFund ? uint(g.refFundValue) : 0);
        if (!fake->recalc(QString::number(p.uid), monthBegin, monthEnd)) {
            qWarning("AttenCard::load() - the in-memory recalculation of %u failed, nothing loaded", p.uid);
            return -1;
        }
        // The interruptions come from the recalculation here, and the interruption model further
        // down is then skipped; reading both would list them twice.
        for (int i = 0; i < fake->getAttenDataSumCount(); ++i)
            interRows.append({fake->getAttenDataSumValue(i, 0).toString(),
                              secsToString(fake->getAttenDataSumValue(i, 1).toLongLong())});
    } else if (fake) {
        // Without the recalculation the card would print without its person and days.
        qWarning("AttenCard::load() - the in-memory recalculation is not available, nothing loaded");
        return -1;
    }
    AttendanceSqlModel *rows = m_sourceDays ? m_sourceDays : m_days;
    InterSumModel *inters = m_sourceInters ? m_sourceInters : m_inters;
    if (m_hasDb) {
        if (!m_sourceDays)
            rows->setDatabase(m_db);
        if (!m_sourceInters)
            inters->setDatabase(m_db);
    }
    // The period and the filters are set before refresh(). A person without a begin or an end date
    // passes 0 for that bound.
    if (!m_sourceDays) {
        rows->setWorePeriod(p.begin ? tsDayStart(p.begin) : 0, p.end ? tsDayStart(p.end) : 0);
        rows->uid = p.uid;
        rows->dateFrom = int(monthBegin);
        rows->dateTo = int(monthEnd);
        rows->refresh();
    }
    const int n = rows->attenCount();
    if (!fake) {
        if (!m_sourceInters) {
            inters->uid = p.uid;
            inters->dateFrom = int(monthBegin);
            inters->dateTo = int(monthEnd);
            inters->setHidePseudoInters(hidePseudoInters);
            inters->refresh();
        }
        for (int i = 0; i < inters->rowCount(); ++i)
            interRows.append({inters->index(i, 0).data().toString(), inters->index(i, 1).data().toString()});
    }
    QHash<uint, QList<QPair<QString, QString>>> funds;
    // A failed fund or account query does not fail the card: the fund rows stay empty, or the
    // current account balance is left out.
    if (loadFunds({p.uid}, monthKey, &funds))
        fundRows = funds.value(p.uid);
    QHash<uint, qint64> accounts;
    // The lookup below returns 0 for a person who is not in the map, so contains() decides whether
    // the balance is passed on at all.
    const bool hasAccount = loadAccounts({p.uid}, &accounts) && accounts.contains(p.uid);
    const qint64 account = accounts.value(p.uid);
    // With a recalculation the month's sums are its own, so they match the day values it supplies;
    // the stored sums serve otherwise.
    monthSums = fake ? fake->getSums() : stored;
    appendCard(p, rows, 0, n, fake, monthSums, isRefFund, hasAccount ? &account : nullptr);
    return n;
}

// Loads stored cards for many people with one set of queries instead of one set per person. Cards
// are appended in the order of people, and the lists in inters and funds follow the same order,
// one per person, empty where there is nothing. interRows, fundRows and monthSums are not touched,
// so a footer needs its person's lists put in place first. funds may be null, inters may not. Each
// failure returns before the first card is appended.
bool AttenCard::loadStored(const QList<Person> &people, int monthKey, uint monthBegin, uint monthEnd,
                           QList<QList<QPair<QString, QString>>> *inters, QList<QList<QPair<QString, QString>>> *funds)
{
    inters->clear();
    if (funds)
        funds->clear();
    if (people.isEmpty())
        return true;
    QList<uint> uids;
    uids.reserve(people.size());
    for (const Person &p : people)
        uids << p.uid;
    QHash<uint, AttendanceSums> months;
    const QSqlDatabase db = m_hasDb ? m_db : QSqlDatabase::database();
    if (!AttenMonthLoader::loadMany(uids, uint(monthKey), &months, db))
        return false;
    // Local models are used, so those given to setSource() play no part here and the card's own
    // models keep their filters.
    AttendanceSqlModel rows;
    rows.setDatabase(db);
    rows.setTranslator(m_translator);
    rows.uids = uids;
    rows.dateFrom = int(monthBegin);
    rows.dateTo = int(monthEnd);
    rows.refresh();
    InterSumModel sums(false);
    sums.setDatabase(db);
    sums.setTranslator(m_translator);
    sums.uids = uids;
    sums.dateFrom = int(monthBegin);
    sums.dateTo = int(monthEnd);
    sums.setHidePseudoInters(hidePseudoInters);
    sums.refresh();
    QHash<uint, QList<QPair<QString, QString>>> balances;
    QHash<uint, qint64> accounts;
    // refresh() reports nothing back here, so the models' last errors are checked before their
    // rows are used; otherwise a failed query would look like people without days.
    if (rows.lastError().isValid() || sums.lastError().isValid() || !loadFunds(uids, monthKey, &balances)
        || !loadAccounts(uids, &accounts))
        return false;
    // A Qt SQL model may fetch its rows in blocks, and rowCount() counts only those fetched so
    // far. Ten people with 31 days make 310 rows; without this loop the last people could lose
    // their days.
    while (rows.canFetchMore())
        rows.fetchMore();
    while (sums.canFetchMore())
        sums.fetchMore();
    // Both lists come by person; the people may come in any order.
    const int uidColumn = AttendanceSqlModel::ColOvertimeNote + 1;
    // Both id columns are fixed positions in the models' queries. If a column is inserted before
    // one of them, the rows are filed under a wrong id.
    const int sumUidColumn = 5;
    QHash<uint, QPair<int, int>> dayRanges, sumRanges;
    // Notes for each person the first row and the number of rows: ids 7, 7, 7, 4, 4 give 7 the
    // pair {0, 3} and 4 the pair {3, 2}. This holds only while a person's rows are adjacent; with
    // mixed rows a range would take in somebody else's. The id is read in the edit role, as a
    // value and not as display text.
    const auto ranges = [](QAbstractItemModel &m, int column, QHash<uint, QPair<int, int>> &out) {
        for (int r = 0; r < m.rowCount(); ++r) {
            const uint uid = m.index(r, column).data(Qt::EditRole).toUInt();
            auto it = out.find(uid);
            if (it == out.end())
                out.insert(uid, {r, 1});
            else
                ++it->second;
        }
    };
    ranges(rows, uidColumn, dayRanges);
    ranges(sums, sumUidColumn, sumRanges);
    for (const Person &p : people) {
        const AttendanceSums stored = months.value(p.uid);
        QList<QPair<QString, QString>> personInters;
        // Somebody without rows gets the range {0, 0}, so the loop does nothing and the lists stay
        // aligned with the people. The same default for the days below still yields a card, with
        // no day lines.
        const QPair<int, int> s = sumRanges.value(p.uid, {0, 0});
        for (int i = s.first; i < s.first + s.second; ++i)
            personInters.append({sums.index(i, 0).data().toString(), sums.index(i, 1).data().toString()});
        inters->append(personInters);
        if (funds)
            funds->append(balances.value(p.uid));
        const QPair<int, int> d = dayRanges.value(p.uid, {0, 0});
        // One model serves everybody, so it has to be given this person's period before
        // appendCard() reads their rows.
        rows.setWorePeriod(p.begin ? tsDayStart(p.begin) : 0, p.end ? tsDayStart(p.end) : 0);
        // The pointer passed on leads into the accounts map, which lives only as long as this
        // call; appendCard() reads it at once and does not keep it.
        const auto account = accounts.constFind(p.uid);
        appendCard(p, &rows, d.first, d.second, nullptr, stored, stored.value(QStringLiteral("refFund")) != 0,
                   account != accounts.constEnd() ? &account.value() : nullptr);
    }
    return true;
}

// Turns n rows of the model, starting at first, into one card: a list of day maps and a map of
// sums, nearly all already formatted for print. It appends to both lists even when n is 0, which
// keeps their indexes equal. A null account leaves the current balance out of the sums.
void AttenCard::appendCard(const Person &p, AttendanceSqlModel *rows, int first, int n, FakeAtten *fake,
                           const AttendanceSums &m, bool isRefFund, const qint64 *account)
{
    // The stored rows give the days; the recalculation its values of the same date.
    QHash<uint, int> recalculated;
    // Keyed by date because the recalculation's row numbers need not match the model's; each
    // stored row looks up its own date below.
    if (fake)
        for (int i = 0; i < fake->getAttenCount(); ++i)
            recalculated.insert(fake->getAttenValue(i, QStringLiteral("date")).toUInt(), i);
    using C = AttendanceSqlModel;
    // Days from today on are not worked out yet: no difference or saldo of theirs is printed,
    // and the saldo carried is the one as of today. A day locked (or blocked) by the closure is
    // final whatever its date and prints its figures.
    const qint64 today = currentDayStart();
    bool daysToCome = false;
    // The saldo as of today: the last day's before today, or on the month's first day the one
    // carried in. (The month record's current saldo skips days off without values, and the
    // month's saldo counts every day to come as missed: a carried -0:20 printed 00:00 and a
    // saldo of -142:50.)
    qint64 asOfToday = 0;
    qint64 lastSaldo = 0;
    // Undoes the first day's own bookings to get the saldo that the month began with. A first day
    // with a saldo of 5400 s after a difference of +1800 s and a saldo_p of 3600 s gives 5400 +
    // 3600 - 1800 = 7200 s, so 2:00 was carried in. Without rows it stays 0.
    if (n > 0) {
        const auto raw = [rows, first](const char *name) { return rows->attenValue(first, QLatin1String(name)).toLongLong(); };
        asOfToday = raw("saldo") + raw("saldo_p") + raw("saldo_c") + raw("wta") - raw("diff");
    }
    QList<QVariantMap> days;
    days.reserve(n);
    for (int r = first; r < first + n; ++r) {
        const auto text = [rows, r](int col) { return rows->index(r, col).data().toString(); };
        QVariantMap d;
        d.insert(QStringLiteral("note"), text(C::ColNote).left(50));
        d.insert(QStringLiteral("date"), rows->attenValue(r, QStringLiteral("day")));
        // -1 marks a date that the recalculation does not have; it is also the value when there is
        // no recalculation at all, and the branches below tell the two apart.
        const int f = fake ? recalculated.value(rows->attenValue(r, QStringLiteral("day")).toUInt(), -1) : -1;
        if (f >= 0) {
            d.insert(QStringLiteral("day"), fake->getAttenValue(f, QStringLiteral("day")));
            d.insert(QStringLiteral("freeDay"), fake->getAttenValue(f, QStringLiteral("freeDay")).toUInt());
            for (const char *key : DayKeys)
                d.insert(QLatin1String(key), fake->getAttenTimeValue(f, QLatin1String(key)));
            d.insert(QStringLiteral("shift"), fake->getAttenValue(f, QStringLiteral("shiftStr")));
            d.insert(QStringLiteral("vouchers"), fake->getAttenValue(f, QStringLiteral("vouchers")).toInt());
            d.insert(QStringLiteral("inters"), fake->getAttenValue(f, QStringLiteral("inters")));
        } else if (fake) {
            // Not recalculated: the day without values rather than another day's.
            d.insert(QStringLiteral("day"), text(C::ColDom));
            d.insert(QStringLiteral("freeDay"), rows->index(r, C::ColFreeDay).data(Qt::EditRole).toUInt());
            for (const char *key : {"entry", "leave", "total", "work", "night", "lunch", "diff", "saldo", "shift",
                                    "vouchers", "inters"})
                d.insert(QLatin1String(key), QString());
        } else {
            d.insert(QStringLiteral("day"), text(C::ColDom));
            d.insert(QStringLiteral("freeDay"), rows->index(r, C::ColFreeDay).data(Qt::EditRole).toUInt());
            // The order has to follow DayKeys: entry first, saldo last.
            const int cols[] = {C::ColEntry, C::ColLeave, C::ColTotal, C::ColWork, C::ColNight, C::ColLunch, C::ColDiff,
                                C::ColSaldo};
            for (int i = 0; i < 8; ++i)
                d.insert(QLatin1String(DayKeys[i]), text(cols[i]));
            d.insert(QStringLiteral("shift"), text(C::ColShift));
            d.insert(QStringLiteral("vouchers"), text(C::ColVouchers));
            d.insert(QStringLiteral("inters"), text(C::ColInters));
        }
        const int lock = rows->index(r, C::ColLock).data(Qt::EditRole).toInt();
        // Taken as a number, since the printed text may be empty. It is overwritten on each pass
        // and so ends as the last day's saldo. A day missing from the recalculation contributes
        // its stored saldo, although its line prints empty.
        lastSaldo = f >= 0 ? fake->getAttenValue(f, QStringLiteral("saldo")).toLongLong()
                           : rows->attenValue(r, QStringLiteral("saldo")).toLongLong();
        // With today the 10th and nothing locked, asOfToday stops at the 9th, and the lines from
        // the 10th on lose their difference and saldo. A locked day from today on keeps its
        // figures but does not move asOfToday. If every day from today on is locked, daysToCome
        // stays false and the last day's saldo is the one carried.
        if (rows->attenValue(r, QStringLiteral("day")).toLongLong() < today)
            asOfToday = lastSaldo;
        else if (lock < LockedDay) {
            daysToCome = true;
            d.insert(QStringLiteral("diff"), QString());
            d.insert(QStringLiteral("saldo"), QString());
        }
        days << d;
    }
    dayLists << days;

    const auto v = [&m](const char *key) { return qint64(m.value(QLatin1String(key))); };
    QVariantMap s;
    // On the left is the name under which value() and the footer look the sum up, on the right its
    // key in the month's sums. The spellings differ, as in monthFond and monthFund, so neither
    // side can be renamed alone. What is listed here is formatted as time; the counts are added
    // separately below.
    for (const auto &[key, src] : std::initializer_list<std::pair<const char *, const char *>>{
             {"workTime", "work"}, {"nightTime", "night"}, {"workdays", "workdays"}, {"freeDay_6", "freeDay_6"},
             {"freeDay_7", "freeDay_7"}, {"holidays", "holidays"}, {"holidaysWorked", "holidaysWorked"},
             {"weekFond", "weekFund"}, {"monthFond", "monthFund"}, {"refWeekFond", "refWeekFund"},
             {"refMonthFond", "refMonthFund"}, {"lastSaldo", "saldo"}, {"saldoP", "saldo_p"}, {"saldoC", "saldo_c"},
             {"lunchBreakSum", "lunchBreakSum"}, {"bonus", "bonus"}, {"wore", "wore"}, {"readiness", "readiness"},
             {"wta_p", "wta_p"}, {"wta_m", "wta_m"}, {"wta", "wta"}, {"wtaTotal", "wtaTotal"}})
        s.insert(QLatin1String(key), T(v(src)));
    s.insert(QStringLiteral("vouchers"), QString::number(v("vouchers")));
    s.insert(QStringLiteral("planSaldo"), T(v("monthFund") - v("refMonthFund")));
    // Equal counts print once, as "21"; 20 days against a reference of 21 print as "20 (21)".
    s.insert(QStringLiteral("workdaysCount"), v("workdaysCount") == v("workdaysRefCount")
                                                  ? QString::number(v("workdaysCount"))
                                                  : QStringLiteral("%1 (%2)").arg(v("workdaysCount")).arg(v("workdaysRefCount")));
    s.insert(QStringLiteral("holidaysCount"), v("holidaysCount"));
    s.insert(QStringLiteral("holidaysRefCount"), v("holidaysRefCount"));
    s.insert(QStringLiteral("isRefFund"), isRefFund);
    s.insert(QStringLiteral("name"), p.fullName);
    // Padded with zeros to four digits: 42 prints as "0042". A longer number is not cut.
    s.insert(QStringLiteral("id"), QStringLiteral("%1").arg(p.pid, 4, 10, QLatin1Char('0')));
    s.insert(QStringLiteral("group"), p.group);
    s.insert(QStringLiteral("nowore"), T(v("readiness") - v("wore")));
    // The balance before this month: a total of 10:00 with 2:00 gained in the month leaves 8:00
    // brought forward.
    s.insert(QStringLiteral("wtaPre"), T(v("wtaTotal") - v("wta")));
    // Without an account the key is missing, so the footer row that asks for it prints empty and
    // not as zero time.
    if (account)
        s.insert(QStringLiteral("wtaNow"), T(*account));
    if (daysToCome) {
        // Both the month's saldo and the one carried: the days to come are not missed yet.
        s.insert(QStringLiteral("carriedSaldo"), T(asOfToday));
        s.insert(QStringLiteral("lastSaldo"), T(asOfToday));
    } else {
        // The last day's own value: its line leaves a saldo of 0 empty, and searching back for
        // a line with one printed an earlier day's balance for a month ending at 00:00.
        s.insert(QStringLiteral("carriedSaldo"), T(lastSaldo));
    }
    sumsList << s;
}

// The template is parsed on first use and kept. The element returned is a handle into that kept
// document, so changing it would change the pages made later; callers copy from it or just read
// it.
QDomElement AttenCard::templatePage() const
{
    if (m_template.isNull())
        m_template = RptXml(QStringLiteral(":/reports/attencard.xml")).document;
    return m_template.documentElement().firstChildElement(QStringLiteral("Report"));
}

// Returns a page that belongs to the document into but is not yet inserted in its tree; placing it
// is up to the caller. A null element means that the template has no page. pageNo counts from 1
// and has to be the position of the card loaded last, because the footer takes the last card's
// sums while the name is looked up by page number.
QDomElement AttenCard::adaptedPage(int pageNo, QDomDocument &into, AccountRows accountRows) const
{
    const QDomElement source = templatePage();
    if (source.isNull())
        return QDomElement();
    // The template's page copied into the caller's document once and adapted there.
    QDomElement report = into.importNode(source, true).toElement();
    // This has to come before pageNo is set: fillFooter() addresses the footer band of page 1, the
    // number the copy still carries from the template.
    fillFooter(report, accountRows);
    fitNameField(report, pageNo);
    report.setAttribute(QStringLiteral("pageNo"), pageNo);
    const QDomElement dataSource = report.firstChildElement(QStringLiteral("DataSource"));
    if (!dataSource.isNull())
        report.removeChild(dataSource);
    return report;
}

// Reuses a page made by adaptedPage() for another card, with the account rows of the month layout.
// On false the page is unchanged.
bool AttenCard::readaptPage(QDomElement &page, int pageNo) const
{
    const auto footerOf = [](const QDomElement &report) {
        for (QDomElement b = report.firstChildElement(QStringLiteral("ReportBand")); !b.isNull();
             b = b.nextSiblingElement(QStringLiteral("ReportBand")))
            if (b.attribute(QStringLiteral("name")) == QLatin1String("MasterFooterBand"))
                return b;
        return QDomElement();
    };
    const QDomElement source = footerOf(templatePage());
    QDomElement footer = footerOf(page);
    if (source.isNull() || footer.isNull())
        return false;
    // fillFooter appends rows to the band, grows its height and hides the two pattern fields:
    // the rows go, the height and the fields' printing come back from the template.
    const QDomNodeList original = source.childNodes();
    // The child list is asked for anew on each pass, so its size shrinks as rows go. Removing from
    // the end works because the added rows stand behind the template's own children.
    while (footer.childNodes().size() > original.size())
        footer.removeChild(footer.lastChild());
    // Reached with a difference only when the band had fewer children than the template from the
    // start. The loop above then removed nothing, and matching by position below would pair the
    // wrong fields.
    if (footer.childNodes().size() != original.size())
        return false;
    footer.setAttribute(QStringLiteral("height"), source.attribute(QStringLiteral("height")));
    const QDomNodeList kept = footer.childNodes();
    // Fields are matched by position, which the equal counts above make possible.
    for (int i = 0; i < original.size(); ++i) {
        const QDomElement from = original.at(i).toElement();
        QDomElement to = kept.at(i).toElement();
        if (!from.isNull() && !to.isNull() && from.hasAttribute(QStringLiteral("printing")))
            to.setAttribute(QStringLiteral("printing"), from.attribute(QStringLiteral("printing")));
    }
    // The page passes as number 1 while the footer is filled, since fillFooter() looks for the
    // band there, and gets its real number straight afterwards.
    page.setAttribute(QStringLiteral("pageNo"), 1);
    fillFooter(page, AccountRows::Month);
    page.setAttribute(QStringLiteral("pageNo"), pageNo);
    fitNameField(page, pageNo);
    return true;
}

namespace {

// The report's field of that name, in any band.
QDomElement reportField(const QDomElement &report, const QString &name)
{
    const QDomNodeList fields = report.elementsByTagName(QStringLiteral("TContainerField"));
    for (int i = 0; i < fields.size(); ++i) {
        const QDomElement f = fields.at(i).toElement();
        if (f.attribute(QStringLiteral("name")) == name)
            return f;
    }
    return QDomElement();
}

// The width of `text` in the report's units (a quarter of a millimetre) at the field's font.
double textUnits(const QFont &font, const QString &text)
{
    // Measured at 72 dots per inch: one dot is a point.
    static const QImage device = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(2835);
        i.setDotsPerMeterY(2835);
        return i;
    }();
    // At 72 dots per inch, a text 72 dots wide is one inch, 25.4 mm, which makes 101.6 units.
    return QFontMetricsF(font, &device).horizontalAdvance(text) * 25.4 / 72.0 * 4.0;
}

QFont fieldFont(const QDomElement &field, double size)
{
    QFont font(field.attribute(QStringLiteral("fontFamily")));
    font.setPointSizeF(size);
    font.setBold(field.attribute(QStringLiteral("fontBold")) == QLatin1String("1"));
    font.setItalic(field.attribute(QStringLiteral("fontItalic")) == QLatin1String("1"));
    return font;
}

} // namespace

// Makes room for a long name by widening its field to the right at the expense of the company's,
// and then by reducing the font. Say the name starts at 100 with width 400 and needs 600, while
// the company's field ends at 1900 and its text takes 500. The room is 1900 - 500 - 100 = 1300, so
// the name gets 600 at its full size and the company runs from 700 with a width of 1200.
void AttenCard::fitNameField(QDomElement &report, int pageNo) const
{
    const QDomElement source = templatePage();
    QDomElement name = reportField(report, QStringLiteral("name"));
    QDomElement company = reportField(report, QStringLiteral("phCompany"));
    const QDomElement nameOf = reportField(source, QStringLiteral("name"));
    const QDomElement companyOf = reportField(source, QStringLiteral("phCompany"));
    const int page = pageNo - 1;
    // A page number without a loaded card, or a template without these two fields, leaves the page
    // as it is.
    if (name.isNull() || company.isNull() || nameOf.isNull() || companyOf.isNull() || page < 0 || page >= sumsList.size())
        return;
    // The template's place first: the page may have held another card.
    for (const char *a : {"left", "width", "fontSize"}) {
        name.setAttribute(QLatin1String(a), nameOf.attribute(QLatin1String(a)));
        company.setAttribute(QLatin1String(a), companyOf.attribute(QLatin1String(a)));
    }
    const QString text = sumsList.at(page).value(QStringLiteral("id")).toString() + QStringLiteral("  ")
                         + sumsList.at(page).value(QStringLiteral("name")).toString();
    const double left = name.attribute(QStringLiteral("left")).toDouble();
    const double width = name.attribute(QStringLiteral("width")).toDouble();
    int size = name.attribute(QStringLiteral("fontSize")).toInt();
    // The 8 units added are a margin of 2 mm; the company's text gets 12, or 3 mm.
    const auto needed = [&](double points) { return textUnits(fieldFont(name, points), text) + 8; };
    if (size <= 0 || needed(size) <= width)
        return;
    // The line's room: up to the company's name, which keeps the right of the line.
    const double lineRight = company.attribute(QStringLiteral("left")).toDouble() + company.attribute(QStringLiteral("width")).toDouble();
    const double companyText = textUnits(fieldFont(company, company.attribute(QStringLiteral("fontSize")).toDouble()), this->company) + 12;
    // Never less than the template's own width, so a very long company name cannot squeeze the
    // name below it.
    const double room = qMax(width, lineRight - companyText - left);
    // Goes down in whole points and stops at 8. A name still too long at that size stays at 8 and
    // takes the whole room.
    while (size > 8 && needed(size) > room)
        --size;
    const double taken = qMin(room, qMax(width, needed(size)));
    name.setAttribute(QStringLiteral("width"), int(taken));
    name.setAttribute(QStringLiteral("fontSize"), size);
    company.setAttribute(QStringLiteral("left"), int(left + taken));
    company.setAttribute(QStringLiteral("width"), int(lineRight - left - taken));
}

// The person's interruption rows and sums written into the footer band of `report` (a page
// numbered 1).
void AttenCard::fillFooter(QDomElement &report, AccountRows accountRows) const
{
    RptXml xml(report);
    xml.SetActiveBand(QStringLiteral("MasterFooterBand"), 1);
    // Rows count from 1. The same counter runs on through the fund rows, which stand in the same
    // two columns.
    int k = 1;
    for (const auto &row : interRows) {
        xml.writeRptField(k, QStringLiteral("mfh_prerus"), QStringLiteral("pattern1"), row.first);
        xml.writeRptField(k, QStringLiteral("mfh_celkom"), QStringLiteral("pattern2"), row.second);
        ++k;
    }
    // The fund balances under a heading of their own, a row below the interruptions.
    if (printFunds && !fundRows.isEmpty()) {
        // With three interruptions k is 4 here, so row 4 stays blank, the heading takes row 5 and
        // the funds start at 6. Without interruptions the heading is at row 1.
        k += interRows.isEmpty() ? 0 : 1;
        xml.writeRptField(k, QStringLiteral("mfh_prerus"), QStringLiteral("patternHead1"), tr("Fondy"));
        xml.writeRptField(k, QStringLiteral("mfh_celkom"), QStringLiteral("patternHead2"), tr("Zostatok"));
        ++k;
        for (const auto &row : fundRows) {
            xml.writeRptField(k, QStringLiteral("mfh_prerus"), QStringLiteral("pattern1"), row.first);
            xml.writeRptField(k, QStringLiteral("mfh_celkom"), QStringLiteral("pattern2"), row.second);
            ++k;
        }
    }
    // The sums are those of the last card appended, matching interRows and fundRows, which also
    // hold a single person. A footer filled after a further load() would show that next person's
    // figures.
    const QVariantMap s = sumsList.isEmpty() ? QVariantMap() : sumsList.last();
    const QList<QPair<QString, const char *>> worked{
        {tr("Pracovné dni"), "workdays"}, {tr("Nočná"), "nightTime"}, {tr("Soboty"), "freeDay_6"},
        {tr("Nedele"), "freeDay_7"},      {tr("Sviatky"), "holidays"}, {tr("Odpracované sviatky"), "holidaysWorked"},
        {tr("Obed"), "lunchBreakSum"},    {tr("Príplatkový čas"), "bonus"}};
    // Starts at row 1 again because these are other columns, beside the interruptions. The keys
    // are those under which appendCard() stored the formatted sums.
    for (int r = 0; r < worked.size(); ++r) {
        xml.writeRptField(r + 1, QStringLiteral("mfh_odprac"), QStringLiteral("pattern1"), worked.at(r).first);
        xml.writeRptField(r + 1, QStringLiteral("mfh_spolu"), QStringLiteral("pattern2"),
                          s.value(QLatin1String(worked.at(r).second)).toString());
    }
    QList<QPair<QString, QString>> extra;
    const auto sum = [&s](const char *key) { return s.value(QLatin1String(key)).toString(); };
    if (!showWta) {
        extra = {{tr("Odpracovaná"), sum("wore")}, {tr("Neodpracovaná"), sum("nowore")}, {tr("Spolu"), sum("readiness")}};
    } else if (accountRows == AccountRows::Web) {
        extra = {{tr("Plnenie"), sum("wta_p")}, {tr("Čerpanie"), sum("wta_m")}, {tr("Stav"), sum("wta")},
                 {tr("Celkom"), sum("wtaNow")}};
    } else {
        // Keys, labels and accountTexts run in parallel. The prepared texts replace the sums only
        // when there are exactly five of them; with another count the card's own sums are printed.
        const char *const keys[] = {"wtaPre", "wta_p", "wta_m", "wta", "wtaTotal"};
        const QStringList labels{tr("Prenos"), tr("Plnenie"), tr("Čerpanie"), tr("Rozdiel"), tr("Stav %1").arg(month)};
        for (int r = 0; r < 5; ++r)
            extra.append({labels.at(r), accountTexts.size() == 5 ? accountTexts.at(r) : sum(keys[r])});
    }
    for (int r = 0; r < extra.size(); ++r) {
        xml.writeRptField(r + 1, QStringLiteral("mfh_readiness"), QStringLiteral("pattern1"), extra.at(r).first);
        xml.writeRptField(r + 1, QStringLiteral("mfh_readinessValue"), QStringLiteral("pattern2"), extra.at(r).second);
    }
}

QString AttenCard::carriedSaldo(int page) const
{
    // A page beyond the loaded cards yields an empty map, and so the default "00:00".
    const QVariantMap s = sumsList.value(page);
    return s.value(QStringLiteral("carriedSaldo"), QStringLiteral("00:00")).toString();
}

QString AttenCard::documentTitle() const
{
    return tr("Mesačný prehľad dochádzky – %1").arg(month);
}

// Answers one field of the report. page counts cards from 0, unlike the pageNo attribute, and
// recNo counts the days of that card. A name not known here, or a page out of range, leaves value
// as the caller set it.
void AttenCard::value(int recNo, const QString &name, QVariant &value, int page) const
{
    if (page < 0 || page >= sumsList.size())
        return;
    const QVariantMap &s = sumsList.at(page);
    // Built once with the untranslated texts, which are merely marked for the translation tools.
    // tr() runs at each request, so a translator set later takes effect without rebuilding the
    // table.
    static const QHash<QString, const char *> captions{
        {QStringLiteral("strTitle"), QT_TRANSLATE_NOOP("AttenCard", "Mesačný prehľad dochádzky - dochádzková karta")},
        {QStringLiteral("strMonth"), QT_TRANSLATE_NOOP("AttenCard", "Mesiac")},
        {QStringLiteral("strTotalWorked"), QT_TRANSLATE_NOOP("AttenCard", "Celkom odpracované")},
        {QStringLiteral("strDay"), QT_TRANSLATE_NOOP("AttenCard", "Deň")},
        {QStringLiteral("strEntry"), QT_TRANSLATE_NOOP("AttenCard", "Príchod")},
        {QStringLiteral("strTotal"), QT_TRANSLATE_NOOP("AttenCard", "Celkom")},
        {QStringLiteral("strWork"), QT_TRANSLATE_NOOP("AttenCard", "Práca")},
        {QStringLiteral("strNight"), QT_TRANSLATE_NOOP("AttenCard", "Nočná")},
        {QStringLiteral("strVouchers"), QT_TRANSLATE_NOOP("AttenCard", "SL")},
        {QStringLiteral("strLunch"), QT_TRANSLATE_NOOP("AttenCard", "Obed")},
        {QStringLiteral("strSaldo"), QT_TRANSLATE_NOOP("AttenCard", "Saldo")},
        {QStringLiteral("strLastSaldo"), QT_TRANSLATE_NOOP("AttenCard", "Prenášané saldo")},
        {QStringLiteral("strVouchers2"), QT_TRANSLATE_NOOP("AttenCard", "Stravných lístkov")},
        {QStringLiteral("strInterrupt"), QT_TRANSLATE_NOOP("AttenCard", "Prerušenie")},
        {QStringLiteral("strTotalTime"), QT_TRANSLATE_NOOP("AttenCard", "Celkový čas")},
        {QStringLiteral("strWorkedTime"), QT_TRANSLATE_NOOP("AttenCard", "Odpracovaný čas")},
        {QStringLiteral("strSum"), QT_TRANSLATE_NOOP("AttenCard", "Spolu")},
        {QStringLiteral("strWeekFund"), QT_TRANSLATE_NOOP("AttenCard", "Týždenný fond")},
        {QStringLiteral("strMonthFund"), QT_TRANSLATE_NOOP("AttenCard", "Mesačný fond")},
        {QStringLiteral("strEmployee"), QT_TRANSLATE_NOOP("AttenCard", "Zamestnanec")},
        {QStringLiteral("strSuperior"), QT_TRANSLATE_NOOP("AttenCard", "Nadriadený")},
        {QStringLiteral("strPrinted"), QT_TRANSLATE_NOOP("AttenCard", "Vytlačené")},
        {QStringLiteral("strPager"), QT_TRANSLATE_NOOP("AttenCard", "Strana")},
        {QStringLiteral("strProgram"), QT_TRANSLATE_NOOP("AttenCard", "Tarvo – evidencia dochádzky a prístupov")},
        {QStringLiteral("strRefWeekFund"), QT_TRANSLATE_NOOP("AttenCard", "Referenčný týždenný fond")},
        {QStringLiteral("strRefMonthFund"), QT_TRANSLATE_NOOP("AttenCard", "Referenčný mesačný fond")},
        {QStringLiteral("strPlanSaldo"), QT_TRANSLATE_NOOP("AttenCard", "Plánované saldo")},
        {QStringLiteral("strWorkDays"), QT_TRANSLATE_NOOP("AttenCard", "Pracovných dní")},
        {QStringLiteral("strHolidays"), QT_TRANSLATE_NOOP("AttenCard", "Sviatkov")},
        {QStringLiteral("strValue"), QT_TRANSLATE_NOOP("AttenCard", "Hodnota")},
        {QStringLiteral("strSaldoP"), QT_TRANSLATE_NOOP("AttenCard", "Preplatené")},
        {QStringLiteral("strSaldoC"), QT_TRANSLATE_NOOP("AttenCard", "Zrušené")}};
    if (name == QLatin1String("strShift")) {
        //: Zmena
        value = tr("Zm.");
        return;
    }
    // Narrow columns: their captions may be shorter than the word.
    if (name == QLatin1String("strDiff")) {
        value = tr("Rozdiel", "column caption");
        return;
    }
    if (name == QLatin1String("strLeave")) {
        value = tr("Odchod", "column caption");
        return;
    }
    if (name == QLatin1String("strInters")) {
        value = printNote ? tr("Poznámka") : tr("Prerušenia");
        return;
    }
    if (name == QLatin1String("strReadiness")) {
        value = showWta ? tr("KPČ") : tr("Pohotovosť");
        return;
    }
    const bool ref = s.value(QStringLiteral("isRefFund")).toBool();
    if (captions.contains(name))
        value = tr(captions.value(name));
    else if (name == QLatin1String("month"))
        value = month;
    else if (name == QLatin1String("name") || name == QLatin1String("id") || name == QLatin1String("group"))
        value = s.value(name);
    else if (name == QLatin1String("totalWork"))
        value = s.value(QStringLiteral("workTime"));
    else if (name == QLatin1String("monthFond") || name == QLatin1String("weekFond") || name == QLatin1String("refMonthFond")
             || name == QLatin1String("refWeekFond") || name == QLatin1String("planSaldo"))
        value = s.value(name);
    else if (name == QLatin1String("mf_saldo"))
        value = s.value(QStringLiteral("lastSaldo"));
    else if (name == QLatin1String("company"))
        value = company;
    else if (name == QLatin1String("workDays"))
        value = s.value(QStringLiteral("workdaysCount"));
    else if (name == QLatin1String("holidays")) {
        // The reference count shows only for a card with a reference fund: 1 holiday against 2
        // prints as "1 (2)" there and as "1" elsewhere. The workdays, by contrast, show a
        // differing count on every card.
        const int c = s.value(QStringLiteral("holidaysCount")).toInt(), rc = s.value(QStringLiteral("holidaysRefCount")).toInt();
        value = c != rc && ref ? QStringLiteral("%1 (%2)").arg(c).arg(rc) : QString::number(c);
    } else if (name == QLatin1String("titleFond"))
        value = s.value(ref ? QStringLiteral("refMonthFond") : QStringLiteral("monthFond"));
    else if (name == QLatin1String("isRefFund"))
        value = ref ? 1 : 0;
    else if (name == QLatin1String("intersLegend"))
        value = intersLegend;
    else if (name == QLatin1String("sumVouchers"))
        value = s.value(QStringLiteral("vouchers"));
    else if (name == QLatin1String("advOvertime"))
        value = advancedOvertime ? 1 : 0;
    else if (name == QLatin1String("saldoP") || name == QLatin1String("saldoC"))
        value = s.value(name);
    else if (name == QLatin1String("carriedSaldo"))
        value = carriedSaldo(page);
    // The day lines and the footer both ask for "saldo", and the band being printed tells them
    // apart. This has to precede the day lookup below, which would otherwise answer the footer
    // with the saldo of whatever day recNo points at.
    if (name == QLatin1String("saldo") && m_engine && m_engine->currentBandType() == Rpt::MasterFooter) {
        // The footer's saldo is the one carried into the next month.
        value = carriedSaldo(page);
        return;
    }
    // The card's captions and sums are answered above, so they work even without a valid record;
    // from here on a day is needed.
    if (page >= dayLists.size() || recNo < 0 || recNo >= dayLists.at(page).size())
        return;
    const QVariantMap &d = dayLists.at(page).at(recNo);
    // Names that match a day's key one to one. The "inters" field is kept out because printNote
    // may put the day's note in its place.
    static const QStringList dayNames{"day", "freeDay", "entry", "leave", "total", "work", "shift",
                                      "night", "vouchers", "lunch", "diff", "saldo"};
    if (dayNames.contains(name))
        value = d.value(name);
    // The template's field wraps and grows its line: a day's interruptions beyond the column
    // were cut off the print.
    else if (name == QLatin1String("inters"))
        value = d.value(printNote ? QStringLiteral("note") : QStringLiteral("inters"));
}
