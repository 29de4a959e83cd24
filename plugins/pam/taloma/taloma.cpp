/*
 * Writes one month's payroll records to a comma-separated text file, one line per payroll id,
 * code, date and hours. makeExport unpacks the options and hands over to runExport, which fixes
 * the period, checks the output path, sorts people into admitted and skipped, and refuses codes
 * that would break a line. Interruptions and computed day items are then gathered per person in
 * two maps and written together at the end. The period, the options and the admitted people live
 * in members that the helpers read, so runExport must set them before it calls those helpers.
 * Errors and notices travel back through the output hash, and the return value is the number of
 * records or a negative number.
 */
#include "taloma.h"

#include "pamexportframe.h"
#include "pammaps.h"
#include "pamoutputfile.h"
#include "payrollperiod.h"
#include "premiumdays.h"
#include "standbytime.h"
#include "tarvodbsettings.h"
#include "talomaoptwidget.h"
#include "texthelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

#include <algorithm>
#include <cstdlib>

namespace {

// The position in this list is the item's identity: the defaults in getOptionsData and the index
// passed to add() in readDayItems follow the same order. Moving or inserting a name here without
// changing both would put hours under another item's code.
const char *const itemNames[] = {
    QT_TRANSLATE_NOOP("Taloma", "Záporné saldo (Absencia)"),
    QT_TRANSLATE_NOOP("Taloma", "Práca v sobotu"),
    QT_TRANSLATE_NOOP("Taloma", "Práca v nedeľu"),
    QT_TRANSLATE_NOOP("Taloma", "Práca v noci"),
    QT_TRANSLATE_NOOP("Taloma", "Nadčas 25%"),
    QT_TRANSLATE_NOOP("Taloma", "Nadčas 0-100% (víkendy)"),
    QT_TRANSLATE_NOOP("Taloma", "Práca vo sviatok"),
    QT_TRANSLATE_NOOP("Taloma", "Práca na II. zmene"),
    QT_TRANSLATE_NOOP("Taloma", "Pohotovosť"),
    QT_TRANSLATE_NOOP("Taloma", "Odpracovaný čas"),
};

// Logs and nothing more. The callers carry on, and since next() returns false on a failed query,
// their read loops simply yield no rows.
void logFailure(const QSqlQuery &q)
{
    qCritical().noquote() << QStringLiteral("Taloma::runExport() - SQL ERROR [%1]: %2")
                                 .arg(q.lastError().nativeErrorCode(), q.lastError().text());
}

// Reads a setting kept as text: blank, "0" and "false" in any letter case are off, everything else
// is on, so "1" and "yes" both count. A setting that is not there converts to an empty text and is
// off too.
bool flagOf(const QVariant &v)
{
    const QString t = v.toString().trimmed();
    return !t.isEmpty() && t != QLatin1String("0") && t.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

} // namespace

Taloma::Taloma(QObject *parent) : PamDirectExport(parent) {}

// The translation is loaded first because tr() resolves the item names at the moment of the call.
QVariantHash Taloma::getOptionsData() const
{
    loadTranslation();
    QStringList names;
    for (const char *name : itemNames)
        names << tr(name);
    // One code per entry of itemNames, matched by position: Saturday and Sunday work share 1031,
    // standby at index 8 gets 1032 and worked time at index 9 gets 100.
    const QStringList defaults{QStringLiteral("1015"), QStringLiteral("1031"), QStringLiteral("1031"), QStringLiteral("1038"),
                               QStringLiteral("1033"), QStringLiteral("1034"), QStringLiteral("1035"), QStringLiteral("1042"),
                               QStringLiteral("1032"), QStringLiteral("100")};
    // Keyed by interruption id as text, the form readInterruptions looks up. An interruption with
    // a blank code is not exported until the user gives it one.
    const QVariantHash inters{{QStringLiteral("1"), QString()},              {QStringLiteral("3"), QStringLiteral("1009")},
                              {QStringLiteral("4"), QString()},              {QStringLiteral("5"), QString()},
                              {QStringLiteral("6"), QString()},              {QStringLiteral("7"), QStringLiteral("1010")},
                              {QStringLiteral("8"), QStringLiteral("4")},    {QStringLiteral("9"), QStringLiteral("13")},
                              {QStringLiteral("10"), QStringLiteral("1012")}, {QStringLiteral("11"), QString()},
                              {QStringLiteral("12"), QString()},             {QStringLiteral("13"), QString()},
                              {QStringLiteral("14"), QStringLiteral("3")},   {QStringLiteral("15"), QStringLiteral("2")}};
    return {{QStringLiteral("items"), names}, {QStringLiteral("itemsDefaults"), defaults}, {QStringLiteral("intersDefaults"), inters}};
}

// The widget is created without a parent, so the caller has to take ownership of it.
PamOptionsWidget *Taloma::getOptionsWidget() const
{
    loadTranslation();
    return new TalomaOptWidget;
}

// The run fills a local hash that replaces the caller's content as a whole, also after a failure,
// so no key of an earlier run stays behind. A null out is allowed and only loses the texts.
int Taloma::makeExport(const QVariantHash &in, QVariantHash *out)
{
    loadTranslation();
    if (debug)
        qDebug() << "Taloma::makeExport()";
    const QVariant opt = in.value(QStringLiteral("optWidget"));
    // The options may arrive as a hash or as a map; a map is copied key by key below. The member
    // is assigned in both cases, so options of the run before do not leak into this one.
    options = opt.typeId() == QMetaType::QVariantMap ? QVariantHash() : opt.toHash();
    if (opt.typeId() == QMetaType::QVariantMap) {
        const QVariantMap m = opt.toMap();
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            options.insert(it.key(), it.value());
    }
    allPeople = in.value(QStringLiteral("allPeople")).toBool();
    QVariantHash result;
    const int r = runExport(in, result);
    if (out)
        *out = result;
    return r;
}

// Sorts people three ways: a closed month admits them, an open one puts them among the skipped to
// be named, and those away for the whole period are dropped without a word. On success uids is
// rewritten to the admitted ids. It appends to the member lists, so they must be cleared
// beforehand.
bool Taloma::checkPeople(QString &uids, const QVariantHash &in, QSqlQuery query, QVariantHash &out)
{
    const QList<uint> ids = numericIds(uids);
    // A month counts as closed when checks and oks together reach its days: with 31 days, 20 + 10
    // leaves it open and 20 + 11 closes it. The LEFT JOIN keeps people who have no month row,
    // whose NULL days make them open instead of making them vanish. The payroll id falls back to
    // pid when pamId is NULL, empty or '0'.
    QString sql = QStringLiteral(
        "SELECT p.uid, IF(pamId IS NULL OR pamId = '' OR pamId='0', pid, pamId) pamPid, IF(am.days IS NULL OR "
        "am.days=0 OR am.checks + am.oks < am.days, 1, 0) notClose, p.begin, p.end, p.rsBegin, p.rsEnd FROM people p "
        "LEFT JOIN atten_month am ON am.uid=p.uid AND am.month =? WHERE p.status>0");
    if (!allPeople) {
        // An empty list would produce "IN ()", which is not valid SQL. Nobody chosen is a success
        // with nobody admitted, not an error.
        if (ids.isEmpty()) {
            uids.clear();
            return true; // nobody chosen: no statement
        }
        sql += QStringLiteral(" AND p.uid IN (%1)").arg(idPlaceholders(ids.size()));
    }
    query.prepare(sql);
    // Values are bound by position: the month's placeholder stands in the join, ahead of the ids
    // in the WHERE part, so it has to be bound first.
    query.addBindValue(in.value(QStringLiteral("month")).toUInt());
    if (!allPeople)
        bindIds(query, ids);
    if (!query.exec()) {
        qCritical().noquote() << QStringLiteral("Taloma::runExport() - SQL ERROR [%1]: %2")
                                     .arg(query.lastError().nativeErrorCode(), query.lastError().text());
        out.insert(QStringLiteral("errorString"),
                   tr("Zoznam zamestnancov pre export nebolo možné načítať z databázy (interná chyba SQL: %1)!")
                       .arg(query.lastError().nativeErrorCode()));
        return false;
    }
    while (query.next()) {
        const uint uid = query.value(0).toUInt();
        const QString pamPid = query.value(1).toString();
        // A closed month is admitted straight away; the employment and registry dates below matter
        // only for people whose month is open.
        if (!query.value(2).toBool()) {
            m_admitted << uid;
            m_pamPid.insert(uid, pamPid);
            continue;
        }
        const QVariant end = query.value(4), rsBegin = query.value(5), rsEnd = query.value(6);
        if (!end.isNull() && end.toLongLong() < qint64(m_begin))
            continue; // left before the period
        if (!rsBegin.isNull() && rsBegin.toLongLong() < qint64(m_begin) && (rsEnd.isNull() || rsEnd.toLongLong() > qint64(m_end)))
            continue; // registry state over the whole period
        m_skipped << pamPid;
    }
    QStringList admitted;
    for (uint uid : m_admitted)
        admitted << QString::number(uid);
    uids = admitted.join(QLatin1Char(','));
    return true;
}

// The file's path in `path` (and "fileName"); false with the error in `out` when it cannot be
// written.
bool Taloma::openOutput(const QVariantHash &in, QVariantHash &out, QString *path)
{
    // The name is built from the period's first day, so m_date must be set before the call. March
    // 2024 with setting 7 gives AM202403-ID7.txt, or .csv when that option is ticked; the month is
    // padded to two digits.
    const QString exportPath = in.value(QStringLiteral("exportPath")).toString();
    const QString name = QStringLiteral("AM%1%2-ID%3.%4")
                             .arg(m_date.year())
                             .arg(m_date.month(), 2, 10, QLatin1Char('0'))
                             .arg(in.value(QStringLiteral("pamSettingsId")).toUInt())
                             .arg(options.value(QStringLiteral("fileTypeCSV")).toBool() ? QStringLiteral("csv")
                                                                                         : QStringLiteral("txt"));
    *path = PamOutputFile::filePath(exportPath, name);
    // Set before the checks, so the caller learns the path even when the run is refused.
    out.insert(QStringLiteral("fileName"), *path);
    // An empty or relative folder is refused: the file would land in the program's working folder.
    if (const QString folder = PamOutputFile::folderError(exportPath); !folder.isEmpty()) {
        out.insert(QStringLiteral("errorString"), folder);
        return false;
    }
    if (!outputWritable(*path)) {
        out.insert(QStringLiteral("errorString"),
                   tr("Výstupný súbor '%1' nieje zapisovateľný! \nUistite sa, či nie je otvorený v inom programe.")
                       .arg(*path));
        return false;
    }
    return true;
}

// The work of the people's month rows, in hours.
QHash<uint, double> Taloma::readMonthWork(const QList<uint> &admitted, uint monthKey)
{
    const QString inList = idPlaceholders(admitted.size());
    QHash<uint, double> monthWork;
    QSqlQuery q(central());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT uid, work FROM atten_month am WHERE am.month = ? AND am.uid IN (%1) ORDER BY uid ")
                  .arg(inList));
    // The month comes first and the ids after it, as in the statement. A person without a row gets
    // no entry, and readDayItems then reads 0 and writes no worked time item.
    q.addBindValue(monthKey);
    bindIds(q, admitted);
    if (!q.exec())
        logFailure(q);
    while (q.next())
        monthWork.insert(q.value(0).toUInt(), q.value(1).toDouble() / 3600.0);
    return monthWork;
}

// The people's coded interruptions by person and day.
void Taloma::readInterruptions(const QList<uint> &admitted, const QVariantHash &inters,
                               QMap<uint, QVector<Record>> &interruptions)
{
    const QString inList = idPlaceholders(admitted.size());
    QSqlQuery q(central());
    q.setForwardOnly(true);
    // Interruption 1 (work) only on days whose stored work is above 0: on another day the month
    // pays only the leave beside it, and a work line too would pay that day twice.
    QHash<uint, QSet<qint64>> workDays;
    // The range is half open here and in the second statement: a row dated exactly m_readEnd is
    // left out.
    q.prepare(QStringLiteral("SELECT uid, date FROM atten WHERE date >= ? AND date < ? AND work > 0 AND uid IN (%1)").arg(inList));
    q.addBindValue(m_begin);
    q.addBindValue(m_readEnd);
    bindIds(q, admitted);
    if (!q.exec())
        logFailure(q);
    // Keyed by the stored date itself. The test further down compares it with the local start of
    // the day in seconds, so atten.date has to hold local midnight for a work interruption to be
    // found.
    while (q.next())
        workDays[q.value(0).toUInt()].insert(q.value(1).toLongLong());

    // Live rows only (del = 0): the calculation keeps a set-aside vacation as del = 2, and reading
    // it beside the work that replaced it paid the day twice.
    q.prepare(QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE (ad.from >= ? AND ad.from < ?) "
                             "AND del = 0 AND iid < 1000 AND ad.uid IN (%1) ORDER BY uid, ad.from")
                  .arg(inList));
    // Preparing the second statement dropped the earlier values, so the range and the ids are
    // bound again in the same order.
    q.addBindValue(m_begin);
    q.addBindValue(m_readEnd);
    bindIds(q, admitted);
    if (!q.exec())
        logFailure(q);
    while (q.next()) {
        const QString code = inters.value(QString::number(q.value(1).toUInt())).toString();
        // An interruption belongs to the local day it starts on, and its whole duration goes there
        // even if it runs past midnight.
        const QDate day = QDateTime::fromSecsSinceEpoch(q.value(2).toLongLong()).date();
        // Only interruption 1 is held against the worked days; leave and the other ids pass
        // whatever the day's stored work is.
        if (q.value(1).toUInt() == 1 && !workDays.value(q.value(0).toUInt()).contains(day.startOfDay().toSecsSinceEpoch()))
            continue;
        // Durations are stored in seconds: 27000 becomes 7.5 hours. Rows without a code are
        // dropped here, those of zero length later in writeRecords.
        if (!code.isEmpty())
            interruptions[q.value(0).toUInt()].append(
                {code, QDateTime::fromSecsSinceEpoch(q.value(2).toLongLong()).date(), q.value(3).toDouble() / 3600.0});
    }
}

// The computed items of the people's valid days, then the standby past midnight on days without
// a valid row of their own.
void Taloma::readDayItems(const QList<uint> &admitted, uint monthKey, const QVariantHash &items,
                          const QHash<uint, double> &monthWork, QMap<uint, QVector<Record>> &computed)
{
    const QString inList = idPlaceholders(admitted.size());
    QSqlQuery q(central());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM atten a WHERE a.month = ? AND ok > 0  AND a.uid IN (%1) AND a.date < ? "
                             "ORDER BY a.uid, a.date")
                  .arg(inList));
    q.addBindValue(monthKey);
    bindIds(q, admitted);
    q.addBindValue(m_readEnd);
    if (!q.exec())
        logFailure(q);
    // Columns are found by name because the statement selects all of them. A missing one gives -1,
    // which num() below turns into 0, so its item stays out; uid and date have no such fallback
    // and must exist.
    const QSqlRecord r = q.record();
    const int cUid = r.indexOf(QStringLiteral("uid")), cDate = r.indexOf(QStringLiteral("date")),
              cWork = r.indexOf(QStringLiteral("work")),
              cDow = r.indexOf(QStringLiteral("dow")), cNight = r.indexOf(QStringLiteral("night")),
              cSaldoP = r.indexOf(QStringLiteral("saldo_p")), cSaldoC = r.indexOf(QStringLiteral("saldo_c")),
              cHid = r.indexOf(QStringLiteral("hid")), cDiff = r.indexOf(QStringLiteral("diff")),
              cShift = r.indexOf(QStringLiteral("shift"));
    // The Saturday, Sunday and holiday hours of each day: the hours worked on that calendar day.
    // Taken from the day a shift is booked to, a night's hours went to the wrong day.
    PremiumDays::Days premium;
    // A failed read only warns, and so does the standby read below: the run goes on with the items
    // that do not depend on it.
    if (!PremiumDays::read(central(), admitted, m_begin, m_readEnd, premium))
        qWarning() << "Taloma: the hours of the days by calendar day could not be read";
    // Standby by calendar day: a night's standby on the days it falls on. Taken whole on the day
    // it began, a month's last night went to that month and a locked month exported other hours
    // than it locked.
    QList<quint32> uids;
    for (uint uid : admitted)
        uids << quint32(uid);
    StandbyDays standby;
    QString standbyError;
    if (!standbyByCalendarDay(central(), uids, m_begin, m_readEnd, &standby, &standbyError, StandbyValidDays))
        qWarning() << "Taloma: the standby by calendar day could not be read:" << standbyError;
    // Days whose own row was handled in the loop, with or without standby, so that the pass after
    // the loop does not write them a second time.
    QSet<QPair<quint32, qint64>> standbyWritten;
    QSet<uint> monthWorkWritten;
    while (q.next()) {
        const uint uid = q.value(cUid).toUInt();
        const QDate day = QDateTime::fromSecsSinceEpoch(q.value(cDate).toLongLong()).date();
        const auto num = [&q](int c) { return c < 0 ? 0.0 : q.value(c).toDouble(); };
        const double work = num(cWork), night = num(cNight), saldoP = num(cSaldoP),
                     saldoC = num(cSaldoC), diff = num(cDiff);
        const int dow = int(num(cDow)), hid = int(num(cHid)), shift = int(num(cShift));
        // Still in seconds, like the other values of the row; the division by 3600 happens where
        // each item is added.
        const double onDay = double(PremiumDays::hours(premium, uid, q.value(cDate).toLongLong(), qint64(work)));
        QVector<Record> &list = computed[uid];
        // Adds a record only when the condition holds and the item has a code. Negative hours are
        // let through here, because writeRecords keeps only durations above 0.
        const auto add = [&](int index, bool when, double hours, const QDate &date) {
            const QString code = items.value(QString::number(index)).toString();
            if (when && !code.isEmpty())
                list.append({code, date, hours});
        };
        // The day's own shortfall: the running balance would count every earlier day's again.
        add(0, diff < 0, std::abs(diff) / 3600.0, day);
        // The weekend items do not look at hid, so a holiday that falls on a Saturday gives its
        // hours to both item 1 and item 6.
        add(1, onDay > 0 && dow == 6, onDay / 3600.0, day);
        add(2, onDay > 0 && dow == 7, onDay / 3600.0, day);
        add(3, night > 0, night / 3600.0, day);
        if (m_advancedOvertime) {
            // Overtime is saldo_p less saldo_c: 7200 and 1800 seconds give 1.5 hours, and equal
            // values give 0, which is not written. Weekdays go to item 4 and weekends to item 5;
            // holidays are in neither.
            add(4, saldoP > 0 && dow <= 5 && hid == 0, (saldoP - saldoC) / 3600.0, day);
            add(5, saldoP > 0 && dow >= 6 && hid == 0, (saldoP - saldoC) / 3600.0, day);
        } else {
            // Without the advanced setting the day's difference itself is the overtime. A diff of
            // -5400 gives item 0 its 1.5 hours, while the -1.5 added here is dropped when the
            // lines are written.
            add(4, diff != 0 && dow <= 5 && hid == 0, diff / 3600.0, day);
            add(5, diff != 0 && dow >= 6 && hid == 0, diff / 3600.0, day);
        }
        add(6, onDay > 0 && hid > 0, onDay / 3600.0, day);
        add(7, work > 0 && shift == 2, work / 3600.0, day);
        const QPair<quint32, qint64> key{quint32(uid), q.value(cDate).toLongLong()};
        const qint64 d = standby.value(key).standby;
        // Marked even when there is no standby or no code for it, since the mark means the day has
        // a valid row.
        standbyWritten.insert(key);
        add(8, d > 0, d / 3600.0, day);
        // The month's total goes out once per person, with the first valid day row that comes by,
        // and is dated the first of the month whatever that day is. A person without such a row
        // gets none.
        if (monthWork.value(uid) > 0 && !monthWorkWritten.contains(uid)) {
            monthWorkWritten.insert(uid);
            add(9, true, monthWork.value(uid), QDate(day.year(), day.month(), 1));
        }
    }
    // The part past midnight on a day without a valid day row of its own, after the person's days;
    // left out, those standby hours were lost from the file.
    QList<QPair<quint32, qint64>> rest;
    for (auto it = standby.cbegin(); it != standby.cend(); ++it)
        if (it.value().standby > 0 && !standbyWritten.contains(it.key()))
            rest << it.key();
    // Sorted by person and then by date, so the order of the lines does not depend on how the
    // container is walked.
    std::sort(rest.begin(), rest.end());
    const QString standbyCode = items.value(QStringLiteral("8")).toString();
    for (const auto &key : std::as_const(rest))
        if (!standbyCode.isEmpty())
            computed[key.first].append({standbyCode, QDateTime::fromSecsSinceEpoch(key.second).date(),
                                        standby.value(key).standby / 3600.0});
}

// The file's lines, people by uid, interruptions first and then the computed items; the count
// written (negative: failed, with the error in `out`).
int Taloma::writeRecords(const QString &path, QMap<uint, QVector<Record>> &interruptions,
                         QMap<uint, QVector<Record>> &computed, QVariantHash &out)
{
    // The people query has no ORDER BY, so the order by uid is made here. Sorting a copy leaves
    // m_admitted as it was.
    QVector<uint> order = m_admitted;
    std::sort(order.begin(), order.end());
    QStringList lines, owners;
    for (uint uid : order) {
        const QString pamPid = m_pamPid.value(uid);
        // The [] operator adds an empty list for a person who has no records, which is why the
        // maps are taken as non-const references.
        for (const QVector<Record> *list : {&interruptions[uid], &computed[uid]})
            for (const Record &rec : *list)
                if (rec.dur > 0) {
                    // A line reads like 1017,1031,09.03.2024,7.50. QString::number writes a
                    // decimal point in every locale; a decimal comma would add a column. Filling
                    // all four places in one arg() call keeps a percent sign in an id from being
                    // taken for a placeholder.
                    lines << QStringLiteral("%1,%2,%3,%4")
                                 .arg(pamPid, rec.kod, rec.date.toString(QStringLiteral("dd.MM.yyyy")),
                                      QString::number(rec.dur, 'f', 2));
                    // Kept in step with lines: the entry at an index is the payroll id of the line
                    // at that index.
                    owners << pamPid;
                }
    }
    QVariantHash written;
    const int count = writeLinesToFile(path, lines, written, owners);
    if (count < 0)
        out.insert(QStringLiteral("errorString"), written.value(QStringLiteral("errorString")));
    // With nothing written or a failure no doneString is set here, so the skipped people are named
    // only after a run that wrote records.
    if (count <= 0)
        return count;
    QStringList done;
    if (!m_skipped.isEmpty())
        done << skippedPeopleMessage(m_skipped);
    if (const QString replaced = written.value(QStringLiteral("doneString")).toString(); !replaced.isEmpty())
        done << replaced;
    out.insert(QStringLiteral("doneString"), done.join(QStringLiteral("\n\n")));
    return count;
}

int Taloma::runExport(const QVariantHash &in, QVariantHash &out)
{
    if (debug)
        qDebug() << "Taloma::runExport()";
    // The period is set before everything else: the file name, the people check and all the reads
    // take it from these members.
    m_begin = in.value(QStringLiteral("beginDay")).toUInt();
    m_end = in.value(QStringLiteral("endDay")).toUInt();
    // A month still running is read up to yesterday: a day to come is not worked out yet (its
    // fund without work went as an absence).
    m_readEnd = PayrollPeriod::readEnd(m_begin, m_end);
    m_date = QDateTime::fromSecsSinceEpoch(m_begin).date();
    // March 2024 gives 202403. checkPeople binds the caller's "month" against the same atten_month
    // column, so both have to name the same month, or people would be admitted by one month and
    // paid from another.
    const uint monthKey = uint(m_date.year() * 100 + m_date.month());
    m_advancedOvertime =
        flagOf(TarvoDbSettings(central()).variableGetMultiple(QStringList{QStringLiteral("advancedOvertime")}).value(QStringLiteral("advancedOvertime")));

    QString path;
    // The output is tried before people are read, so a refused path ends the run without
    // peopleCount.
    if (!openOutput(in, out, &path))
        return -1;

    const QVariantHash inters = normalizeIntersKeys(in.value(QStringLiteral("inters")).toHash());
    // The list becomes a hash keyed by position as text, which is how add() looks up an item's
    // code.
    const QVariantHash items = listToIndexHash(in.value(QStringLiteral("items")).toList());
    qDebug() << "Taloma::runExport() - mapItems:" << items;
    // The object can be used for more than one run, and checkPeople only appends; without
    // clearing, people of the run before would be exported again.
    m_admitted.clear();
    m_skipped.clear();
    m_pamPid.clear();

    QString selection = in.value(QStringLiteral("selPeople")).toString();
    if (selection.isEmpty())
        selection = QStringLiteral("0");
    if (!checkPeople(selection, in, QSqlQuery(central()), out))
        return -1;
    // Counts the admitted people, including those for whom no line is written in the end.
    out.insert(QStringLiteral("peopleCount"), int(m_admitted.size()));

    // Codes of both kinds are checked together, along with the payroll ids, before anything is
    // gathered, so one bad code refuses the whole run.
    QStringList codes;
    for (const QVariant &v : inters)
        codes << v.toString();
    for (const QVariant &v : items)
        codes << v.toString();
    QHash<QString, QString> ids;
    for (uint uid : m_admitted)
        ids.insert(QString::number(uid), m_pamPid.value(uid));
    // A comma in a code or payroll id splits its line and shifts the hours into another column.
    if (const QString bad = separatorError(QStringLiteral(","), codes, ids); !bad.isEmpty()) {
        out.insert(QStringLiteral("errorString"), bad);
        return -1;
    }

    QMap<uint, QVector<Record>> interruptions, computed;
    const QList<uint> admitted(m_admitted.cbegin(), m_admitted.cend());
    // Read first because readDayItems places these totals among the day items.
    const QHash<uint, double> monthWork = readMonthWork(admitted, monthKey);
    readInterruptions(admitted, inters, interruptions);
    readDayItems(admitted, monthKey, items, monthWork, computed);

    return writeRecords(path, interruptions, computed, out);
}
