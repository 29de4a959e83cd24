/*
 * Turns staged attendance data into four semicolon-separated files, in two stages that meet in the
 * `export` table. For one uid at a time, the export methods read the staging tables and pass field
 * lists to store(), which tags the row with its infotype. createCSVfile() later selects the rows
 * back by that tag, and writeFiles() replaces the files on disk as one unit. A failed query in the
 * per-person stage is logged and the run goes on, while a failed read of `export` or a failed
 * write ends it with -1 and an `errorString`. Shift definitions are cached for the length of one
 * run.
 */
#include "ulvar.h"

#include "pamoutputfile.h"
#include "ulvaroptwidget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

#include <memory>

namespace {

struct CatalogueItem
{
    const char *name;
    const char *code;
};

// The position in this array is the item number used by the maps below, and getOptionsData() hands
// out names and default codes in the same order. Inserting or moving an entry therefore means
// renumbering the maps, and codes already configured by position would shift too.
const CatalogueItem catalogue[] = {
    {QT_TRANSLATE_NOOP("Ulvar", "Plat nadčas PD (sudca)"), "1L60"},
    {QT_TRANSLATE_NOOP("Ulvar", "Plat nadčas SoNeSv (sudca)"), "1L61"},
    {QT_TRANSLATE_NOOP("Ulvar", "Poh.neak.prac. 50% (sudca)"), "1L62"},
    {QT_TRANSLATE_NOOP("Ulvar", "Poh.neak.prac.SN100% (sudca)"), "1L63"},
    {QT_TRANSLATE_NOOP("Ulvar", "Poh.neak.mimo pr.15% (sudca)"), "1L64"},
    {QT_TRANSLATE_NOOP("Ulvar", "Poh.neak.mimo pr.25% (sudca)"), "1L65"},
    {QT_TRANSLATE_NOOP("Ulvar", "Príplatok noc (ŠS, VS)"), "1B68"},
    {QT_TRANSLATE_NOOP("Ulvar", "Príplatok sobota (ŠS, VS)"), "1B69"},
    {QT_TRANSLATE_NOOP("Ulvar", "Príplatok nedeľa (ŠS, VS)"), "1B70"},
    {QT_TRANSLATE_NOOP("Ulvar", "Príplatok sviatok (ŠS, VS)"), "1B71"},
    {QT_TRANSLATE_NOOP("Ulvar", "Plat nadčas PD (ŠS, VS)"), "1B60"},
    {QT_TRANSLATE_NOOP("Ulvar", "Plat nadčas SoNe (ŠS, VS)"), "1B61"},
    {QT_TRANSLATE_NOOP("Ulvar", "Zvýh. práca noc (ZP)"), "1Z65"},
    {QT_TRANSLATE_NOOP("Ulvar", "Zvýh. práca sviatok (ZP)"), "1Z68"},
    {QT_TRANSLATE_NOOP("Ulvar", "Zvýh. práca nadčas (ZP)"), "1Z60"},
    {QT_TRANSLATE_NOOP("Ulvar", "Zvýh.práca nadčas So (ZP)"), "1Z61"},
    {QT_TRANSLATE_NOOP("Ulvar", "Zvýh.práca nadčas Ne (ZP)"), "1Z62"},
    {QT_TRANSLATE_NOOP("Ulvar", "Zvýh.práca nadčas Sv (ZP)"), "1Z63"},
    {QT_TRANSLATE_NOOP("Ulvar", "Zvýh. práca sobota (ZP)"), "1Z69"},
    {QT_TRANSLATE_NOOP("Ulvar", "Zvýh. práca nedeľa (ZP)"), "1Z71"},
};

// Kind of the daily item reading -> item number, in calling order, per category.
using ItemMap = QList<QPair<int, int>>;
// The second number is a position in `catalogue`: {2, 12} sends kind 2 to the entry with default
// code 1Z65.
const ItemMap zpItems{{2, 12}, {7, 13}, {3, 14}, {4, 15}, {5, 16}, {6, 17}, {0, 18}, {1, 19}};
// Several kinds may share one item: kinds 4 and 5 both go to 11 here, and kinds 4, 5 and 6 to item
// 1 in the map below. Their values are stored as separate records, not added up.
const ItemMap stateItems{{2, 6}, {0, 7}, {1, 8}, {7, 9}, {3, 10}, {4, 11}, {5, 11}};
const ItemMap judgeItems{{3, 0}, {4, 1}, {5, 1}, {6, 1}, {8, 4}, {9, 5}, {10, 2}, {11, 3}};

// Steps an executed query to its end and keeps the value of the final row, so a later row wins
// over earlier ones. With no rows the result is a null string, which toInt() and toLongLong() turn
// into 0.
QString last(QSqlQuery &q, int column = 0)
{
    QString value;
    while (q.next())
        value = q.value(column).toString();
    return value;
}

} // namespace

Ulvar::Ulvar(QObject *parent) : PamStagedExport(parent) {}

int Ulvar::makeExport(const QVariantHash &in, QVariantHash *out)
{
    // Without this a second run on the same object would answer from the definitions of the
    // previous staging, since shiftDay() looks in the cache before it queries.
    m_shiftDays.clear(); // the shifts of this run's staging
    return PamStagedExport::makeExport(in, out);
}

QVariantHash Ulvar::getOptionsData() const
{
    // Has to come before the tr() calls below, which translate at once and would otherwise return
    // the source texts.
    installTranslations();
    QStringList names, defaults;
    for (const CatalogueItem &item : catalogue) {
        names << tr(item.name);
        defaults << QLatin1String(item.code);
    }
    const QHash<int, QString> codes{{3, QStringLiteral("0100")},  {4, QStringLiteral("9504")},  {6, QStringLiteral("0120")},
                                    {7, QStringLiteral("0110")},  {8, QStringLiteral("0112")},  {10, QStringLiteral("9022")},
                                    {11, QStringLiteral("0130")}, {13, QStringLiteral("0113")}};
    // Each iid from 3 to 15 gets a key, also those without a default: 5, 9, 12, 14 and 15 are
    // inserted with an empty code.
    QVariantHash inters;
    for (int iid = 3; iid <= 15; ++iid)
        inters.insert(QString::number(iid), codes.value(iid));
    return {{QStringLiteral("items"), names},
            {QStringLiteral("itemsDefaults"), defaults},
            {QStringLiteral("intersDefaults"), inters},
            {QStringLiteral("excludeInters"), QStringLiteral("1,2")},
            {QStringLiteral("needIid_PN"), true},
            {QStringLiteral("needIid_OCR"), true},
            {QStringLiteral("CI_TEST_COMPATIBLE"), true}};
}

PamOptionsWidget *Ulvar::getOptionsWidget() const
{
    // The widget gets no parent and no pointer to it is kept here, so its lifetime is up to the
    // caller.
    installTranslations();
    return new UlvarOptWidget();
}

// The number is how many leading items createCSVfile() reads per row. IT2011 has 7 while
// exportTimeEvents() fills 6, so its lines end with an empty field. The list needs at least four
// entries, because the file name message takes names 0 to 3.
QList<QPair<QString, int>> Ulvar::infotypes()
{
    return {{QStringLiteral("IT2001"), 5}, {QStringLiteral("IT2010"), 4}, {QStringLiteral("IT2011"), 7}, {QStringLiteral("IT2003"), 3}};
}

QString Ulvar::infotypeFileName(const QString &infotype) const
{
    // The month is padded to two digits: year 2024, month 3 and IT2001 give IMP_202403_IT2001.CSV.
    return QStringLiteral("IMP_%1%2_%3.CSV").arg(exportYear).arg(exportMonth, 2, 10, QLatin1Char('0')).arg(infotype);
}

// Pads the fields to seven so that the infotype lands at index 7, the `item7` column that
// createCSVfile() filters on. A caller may pass at most seven fields; an eighth would push the tag
// out of its column and the row would be missing from the files.
void Ulvar::store(const QStringList &fields, const QString &infotype)
{
    QStringList all = fields;
    while (all.size() < 7)
        all << QString();
    all << infotype;
    row = all.join(QLatin1Char(';'));
    // Stored field by field: split again at ';', a code holding one shifted the fields after it.
    insertFields(all, pid);
}

// The infotypes are separated again by `item7`, so these four calls do not mix their rows in the
// files. Within one infotype, rows with equal item0 and item1 keep the order of their id.
void Ulvar::exportPerson(const QVariantHash &in, uint uid)
{
    exportInterupts(in, uid);
    exportBonusItems(in, uid);
    exportTimeEvents(in, uid);
    exportShiftSchedule(in, uid);
}

void Ulvar::exportInterupts(const QVariantHash &, uint uid)
{
    QSqlQuery q(ldb);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT kod, sum, begDay, endDay FROM lintersSpans WHERE uid=? ORDER BY begDay, id"));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead("exportInterupts() ::: SQLite ERROR: (SELECT * FROM lintersSpans) :: ") + q.lastError().text();
        return;
    }
    while (q.next()) {
        const QString kod = q.value(0).toString();
        const double sum = q.value(1).toDouble();
        const int begin = q.value(2).toInt(), end = q.value(3).toInt();
        // Written as a negated comparison so that a NaN is dropped together with zero and negative
        // sums.
        if (!(sum > 0) || kod.isEmpty())
            continue;
        // Only a span of a single day carries its amount. A longer one is stored with four fields,
        // so the fifth field of its line stays empty.
        if (begin == end)
            store({exportNumber, dayOf(begin), dayOf(end), kod, twoDecimals(sum)}, QStringLiteral("IT2001"));
        else
            store({exportNumber, dayOf(begin), dayOf(end), kod}, QStringLiteral("IT2001"));
    }
}

void Ulvar::exportBonusItems(const QVariantHash &, uint uid)
{
    QString department;
    {
        QSqlQuery q(ldb);
        q.prepare(QStringLiteral("SELECT depName FROM lpeople WHERE uid=?"));
        q.addBindValue(uid);
        if (q.exec())
            department = last(q);
        else
            qWarning().noquote() << logHead("exportBonusItems() ::: SQLite ERROR: (SELECT depName FROM lpeople) :: ")
                                        + q.lastError().text();
    }
    const ItemMap *map = nullptr;
    // "ŠS" is compared as a QStringLiteral because Š does not exist in Latin-1; the other names
    // are plain ASCII.
    if (department == QLatin1String("ZP"))
        map = &zpItems;
    else if (department == QStringLiteral("ŠS") || department == QLatin1String("VS"))
        map = &stateItems;
    else if (department == QLatin1String("sudca"))
        map = &judgeItems;
    // A person of any other department, or one whose department could not be read, gets no IT2010
    // records.
    if (!map)
        return;
    for (const auto &[kind, item] : *map)
        doItemsIteration(PamExportFrame::getItemDaily(QSqlQuery(ldb), kind, int(uid)), items.value(item).toString());
}

// Stores one record per day, in ascending order of days because QMap iterates by key. A zero value
// or an item without a configured code gives no record, while a negative value is stored.
void Ulvar::doItemsIteration(const QMap<int, double> &values, const QString &code)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (it.value() != 0 && !code.isEmpty())
            store({exportNumber, dayOf(it.key()), code, twoDecimals(it.value())}, QStringLiteral("IT2010"));
}

// Adds one time event, with `date` in seconds since the epoch, as exportTimeEvents() reads it
// back. The four values are bound by position, so their order must follow the column list, where
// tid is a fixed 0. A failed insert is logged and loses just this event.
void Ulvar::insertEvent(uint uid, int iid, int type, qint64 date)
{
    QSqlQuery &q = staged(QStringLiteral("INSERT INTO linters_data (uid, iid, type, tid, date) VALUES(?, ?, ?, 0, ?)"));
    q.addBindValue(uid);
    q.addBindValue(iid);
    q.addBindValue(type);
    q.addBindValue(date);
    if (!q.exec())
        qWarning().noquote() << logHead("completeTabLinters_data() ::: SQLite ERROR: (INSERT INTO [linters_data]) :: ")
                                    + q.lastError().text();
}

// Looks the definition up once per group, shift and weekday, then answers from the cache. The
// returned reference points into the hash, so use it before the next call, whose insert may move
// the entries.
const Ulvar::ShiftDay &Ulvar::shiftDay(int gid, int shift, int dayOfWeek)
{
    // The colons keep the numbers apart: group 1 with shift 23 and group 12 with shift 3 would
    // otherwise share a key.
    const QString key = QStringLiteral("%1:%2:%3").arg(gid).arg(shift).arg(dayOfWeek);
    auto it = m_shiftDays.find(key);
    if (it != m_shiftDays.end())
        return it.value();
    const QString head = logHead("completeTabLinters_data() ::: SQLite ERROR: ");
    ShiftDay day;
    // The shift's definition for the whole week or for this weekday.
    day.weekday = QStringLiteral(" AND dow = 0 ");
    {
        QSqlQuery q(ldb);
        q.prepare(QStringLiteral("SELECT gtype FROM lshifts WHERE gid = ? AND shift = ?"));
        q.addBindValue(gid);
        q.addBindValue(shift);
        if (q.exec()) {
            bool any = false;
            int type = 0;
            while (q.next()) {
                any = true;
                type = q.value(0).toInt();
            }
            // Type 1 has a definition per weekday, so Wednesday gives " AND dow = 3 ". Type 0, no
            // row at all or a failed query keep the default of dow 0, and other types drop the
            // condition so that rows of all weekdays match.
            if (any && type == 1)
                day.weekday = QStringLiteral(" AND dow = %1 ").arg(dayOfWeek);
            else if (any && type != 0)
                day.weekday.clear();
        } else {
            qWarning().noquote() << head + QStringLiteral("(SELECT gtype FROM lshifts ...) :: ") + q.lastError().text();
        }
    }
    {
        QSqlQuery q(ldb);
        // The condition is spliced in as text, which bound values could not do; it consists of
        // constants and an int from above. If several rows match, the last one gives the entry
        // time, whereas the breaks below are collected from all of them.
        q.prepare(QStringLiteral("SELECT fixed_entry, fixed_leave FROM lshifts WHERE gid = ? AND shift = ? %1").arg(day.weekday));
        q.addBindValue(gid);
        q.addBindValue(shift);
        if (q.exec())
            day.fixedEntry = last(q).toLongLong();
        else
            qWarning().noquote() << head + QStringLiteral("(SELECT fixed_entry, fixed_leave FROM lshifts) :: ") + q.lastError().text();
    }
    {
        QSqlQuery q(ldb);
        q.prepare(QStringLiteral("SELECT break_len, break_begin, break_end, break_auto FROM lshifts WHERE gid = ? AND shift = ? %1")
                      .arg(day.weekday));
        q.addBindValue(gid);
        q.addBindValue(shift);
        if (!q.exec())
            qWarning().noquote() << head + QStringLiteral("(SELECT break_len, break_begin, break_end, break_auto FROM lshifts) :: ")
                                        + q.lastError().text();
        // isActive() is false after a failed exec(), so the loop is skipped and the breaks stay
        // empty.
        while (q.isActive() && q.next())
            day.breaks.append({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong()});
    }
    // A definition left at its defaults by a failed query is cached as well, so the error is
    // logged once per key and not again for each person.
    return m_shiftDays.insert(key, day).value();
}

// Derives the person's time events from `latten` and `latten_data` and writes them to
// `linters_data`, where exportTimeEvents() picks them up. It only adds rows, so a second call for
// the same uid would double the events.
void Ulvar::completeTabLinters_data(uint uid)
{
    const QString head = logHead("completeTabLinters_data() ::: SQLite ERROR: ");
    int gid = 0;
    {
        QSqlQuery q(ldb);
        q.prepare(QStringLiteral("SELECT gid FROM lpeople WHERE uid = ?"));
        q.addBindValue(uid);
        if (q.exec())
            gid = last(q).toInt();
        else
            qWarning().noquote() << head + QStringLiteral("(SELECT gid FROM lpeople) :: ") + q.lastError().text();
    }
    // The person's days and records, read once: work, shift and lunch of each day (its last row),
    // and each day's records in time order.
    struct DayValues
    {
        qint64 work = 0, lunch = 0;
        int shift = 0;
    };
    struct Record
    {
        int iid;
        qint64 duration, timestamp;
    };
    QHash<int, DayValues> days;
    QHash<int, QList<Record>> records;
    {
        QSqlQuery q(ldb);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT dom, work, shift, lunch FROM latten WHERE uid = ? ORDER BY id"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << head + QStringLiteral("SELECT fond, work, shift, lunch  FROM latten...) :: ") + q.lastError().text();
        // The values are given in the order of the struct (work, lunch, shift), which differs from
        // the column order. insert() replaces an earlier entry, so with ORDER BY id the highest id
        // of a day wins.
        while (q.isActive() && q.next())
            days.insert(q.value(0).toInt(), {q.value(1).toLongLong(), q.value(3).toLongLong(), q.value(2).toInt()});
        q.prepare(QStringLiteral("SELECT dom, iid, duration, timestamp FROM latten_data WHERE uid = ? ORDER BY dom, timestamp, id"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << head + QStringLiteral("(SELECT iid, duration, timestamp FROM latten_data) :: ")
                                            + q.lastError().text();
        while (q.isActive() && q.next())
            records[q.value(0).toInt()].append({q.value(1).toInt(), q.value(2).toLongLong(), q.value(3).toLongLong()});
    }
    struct Event
    {
        int iid, type;
        qint64 date;
    };
    // Covers the whole month, including days without a `latten` row. Those get zeros, so they
    // produce no work or break events, but their other records still do.
    for (int d = 1; d <= exportDate.daysInMonth(); ++d) {
        const QDate date(exportDate.year(), exportDate.month(), d);
        const DayValues values = days.value(d);
        qint64 remaining = values.work;
        const ShiftDay &shift = shiftDay(gid, values.shift, date.dayOfWeek());
        QList<Event> events;
        bool lunchRecord = false;
        for (const Record &r : records.value(d)) {
            if (r.iid == 1) {
                // Every work record of a day carries the day's worked time: the first takes it all.
                if (remaining <= 0)
                    continue;
                // Type 1 marks the arrival and type 0 the departure. The departure is moved by the
                // lunch time: 08:00 plus 28800 s of work plus 1800 s of lunch gives 16:30.
                if (r.duration > 0) {
                    events.append({1, 1, r.timestamp});
                    events.append({1, 0, r.timestamp + r.duration + values.lunch});
                }
                // With 28800 s worked and two records of 28800 s, the first leaves 0 and the
                // second is skipped. With two records of 14400 s both produce events. This depends
                // on the records being in time order.
                remaining -= r.duration;
            } else if (r.iid > 1 && r.duration > 0) {
                // The types are reversed compared with work: an absence or lunch opens with a
                // departure (0) and closes with a return (1).
                events.append({r.iid, 0, r.timestamp});
                events.append({r.iid, 1, r.timestamp + r.duration});
                if (r.iid == 2)
                    lunchRecord = true;
            }
        }
        // The day has lunch time but no lunch record of its own, so the events come from the
        // breaks of the shift. A recorded lunch takes precedence, otherwise the day would show
        // both.
        if (!lunchRecord && values.lunch > 0) {
            // Local midnight, to match exportTimeEvents(), which turns the seconds back into local
            // time.
            const qint64 midnight = date.startOfDay().toSecsSinceEpoch();
            for (const auto &[length, begin, end, automatic] : shift.breaks) {
                qint64 start = 0, stop = 0;
                // A break with a set begin uses it as seconds from midnight: 43200 with end 45000
                // is 12:00 to 12:30, and with end 0 and length 1800 the result is the same.
                if (begin > 0) {
                    start = midnight + begin;
                    stop = end > 0 ? midnight + end : midnight + begin + length;
                } else {
                    // Without a set begin the break is counted from the fixed entry: 28800 plus an
                    // automatic start of 14400 is 12:00, and a length of 1800 ends it at 12:30.
                    start = midnight + shift.fixedEntry + automatic;
                    stop = start + length;
                }
                events.append({2, 0, start});
                events.append({2, 1, stop});
            }
        }
        for (const Event &e : events)
            insertEvent(uid, e.iid, e.type, e.date);
    }
}

void Ulvar::exportTimeEvents(const QVariantHash &, uint uid)
{
    // In test mode the events already in `linters_data` are exported as they are, without deriving
    // any.
    if (!testMode)
        completeTabLinters_data(uid);
    QSqlQuery q(ldb);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT iid, type, date FROM linters_data WHERE uid=? ORDER BY date, id"));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead("exportTimeEvents() ::: SQLite ERROR: (SELECT * FROM linters_data) :: ") + q.lastError().text();
        return;
    }
    // Lines are gathered first and stored after the last row has been read, so no insert runs
    // while this query is being stepped.
    QList<QStringList> lines;
    bool referenceSet = false;
    QTime reference;
    while (q.next()) {
        const int iid = q.value(0).toInt(), type = q.value(1).toInt();
        const QDateTime at = QDateTime::fromSecsSinceEpoch(q.value(2).toLongLong());
        QString event, absence;
        // Lunch has its own pair of codes, P15 for the start and P25 for the end. Every other iid
        // uses P20 for leaving and P10 for coming, and an unknown type leaves the event empty.
        if (iid == 2)
            event = type == 1 ? QStringLiteral("P25") : type == 0 ? QStringLiteral("P15") : QString();
        else
            event = type == 1 ? QStringLiteral("P10") : type == 0 ? QStringLiteral("P20") : QString();
        if (iid != 1 && iid != 2)
            absence = codeOf(iid);
        // Only an arrival without an absence code moves the reference; a return from a coded
        // absence does not. The reference is kept across days, so it lasts until the next such
        // arrival.
        if (event == QLatin1String("P10") && absence.isEmpty()) {
            reference = at.time();
            referenceSet = true;
        }
        // Marks events past midnight by clock time alone: after an arrival at 22:00, a departure
        // at 06:00 gets "<", while one at 23:00 gets "=". Before the first arrival the mark is
        // "=".
        const QString compare = referenceSet && reference > at.time() ? QStringLiteral("<") : QStringLiteral("=");
        lines.append({exportNumber, at.toString(QStringLiteral("yyyyMMdd")), at.toString(QStringLiteral("hhmmss")), event,
                      absence, compare});
    }
    for (const QStringList &fields : lines)
        store(fields, QStringLiteral("IT2011"));
}

void Ulvar::exportShiftSchedule(const QVariantHash &, uint uid)
{
    QSqlQuery q(ldb);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT dom, fond FROM latten WHERE uid=? ORDER BY dom"));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead("exportShiftSchedule() ::: SQLite ERROR: (SELECT dom, fond FROM latten) :: ")
                                    + q.lastError().text();
        return;
    }
    QList<QStringList> lines;
    while (q.next()) {
        const qint64 fund = q.value(1).toLongLong();
        // Formats seconds as hhmm with the remaining seconds dropped: 27000 gives 7 hours and 30
        // minutes, written "0730". A day with a fund of 0 is still exported, as "0000".
        const qint64 hours = fund / 3600, minutes = (fund - hours * 3600) / 60;
        lines.append({exportNumber, dayOf(q.value(0).toInt()),
                      QStringLiteral("%1%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'))});
    }
    for (const QStringList &fields : lines)
        store(fields, QStringLiteral("IT2003"));
}

// Returns the number of lines written, 0 when there was nothing to export and -1 on failure, with
// `errorString` set in `out`. Files are built in memory first, so a failed read leaves those on
// disk untouched.
int Ulvar::createCSVfile(const QVariantHash &in, QVariantHash &out)
{
    QStringList names;
    for (const auto &[infotype, fieldCount] : infotypes())
        names << infotypeFileName(infotype);
    out.insert(QStringLiteral("fileName"), QStringLiteral("%1, %2, %3 a %4").arg(names.at(0), names.at(1), names.at(2), names.at(3)));
    // The four files from the export table, each line the infotype's leading fields; with nobody
    // to export they are written empty.
    QList<QPair<QString, PamOutputFile>> files;
    int lines = 0;
    QStringList replaced;
    for (const auto &[infotype, fieldCount] : infotypes()) {
        fileName = infotypeFileName(infotype);
        PamOutputFile file;
        if (!selectedUids.isEmpty()) {
            // The infotype's fields by position, read without a record per row.
            QStringList columns;
            for (int i = 0; i < fieldCount; ++i)
                columns << QStringLiteral("item%1").arg(i);
            QSqlQuery q(ldb);
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT %1 FROM export WHERE item7 = ? ORDER BY item0, item1, id")
                          .arg(columns.join(QLatin1Char(','))));
            q.addBindValue(infotype);
            // An unread export table fails the run: an empty file in its place passed for a month
            // with nothing to export.
            if (!q.exec()) {
                qWarning().noquote() << logHead("createCSVfile() ::: SQLite ERROR: (SELECT * FROM export ) :: ") + q.lastError().text();
                out.insert(QStringLiteral("errorString"),
                           QCoreApplication::translate("PamInlineExport", "Exportné záznamy sa nepodarilo načítať (%1)!")
                               .arg(q.lastError().text()));
                return -1;
            }
            QString line;
            while (q.next()) {
                line = q.value(0).toString();
                // Keeps the export number on its own before `line` grows, because personOf() is
                // given that number and not the whole line.
                const QString first = line;
                for (int i = 1; i < fieldCount; ++i) {
                    line += QLatin1Char(';');
                    line += q.value(i).toString();
                }
                file.addLine(line, personOf(first));
            }
        }
        lines += file.lineCount();
        // The same person can be reported for several of the files, but should appear in the final
        // note once.
        for (const QString &p : file.replacedPeople())
            if (!replaced.contains(p))
                replaced << p;
        files.append({infotypeFileName(infotype), file});
    }
    // Runs before the checks for an empty selection or no data, so those runs also replace the
    // files of an earlier export.
    if (!writeFiles(in.value(QStringLiteral("exportPath")).toString(), files, out))
        return -1;
    if (selectedUids.isEmpty()) {
        out.insert(QStringLiteral("doneString"), emptyListText());
        return 0;
    }
    out.insert(QStringLiteral("peopleCount"), int(selectedUids.size()));
    if (lines == 0) {
        out.insert(QStringLiteral("doneString"), noDataText());
        return 0;
    }
    QString done = droppedText();
    if (const QString note = PamOutputFile::replacedMessage(replaced); !note.isEmpty())
        done += QStringLiteral("\n") + note;
    out.insert(QStringLiteral("doneString"), done);
    return lines;
}

// Works in three steps whose order matters: write all new contents aside, read the old files into
// memory, then commit one by one. Entry i of `saves` and of `previous` belongs to the same file,
// which the restoring relies on.
bool Ulvar::writeFiles(const QString &folder, const QList<QPair<QString, PamOutputFile>> &files, QVariantHash &out)
{
    // All four or none: every file is written aside first; the previous files are kept until
    // each of the new ones is in place, and put back when one cannot be. Written one by one, a
    // file that failed after others were replaced was reported with a positive result.
    std::vector<std::unique_ptr<QSaveFile>> saves;
    const auto fail = [&](const QString &path, const QString &why) {
        qCritical().noquote() << "Vystupny subor sa nepodarilo otvorit!" << path << why;
        for (auto &s : saves)
            s->cancelWriting();
        out.insert(QStringLiteral("errorString"), openFailedText());
        return false;
    };
    for (const auto &[name, file] : files) {
        auto save = std::make_unique<QSaveFile>(PamOutputFile::filePath(folder, name));
        const QByteArray content = file.content();
        if (!save->open(QIODevice::WriteOnly) || save->write(content) != content.size()) {
            // Copied now because the move on the next line leaves `save` null. The file joins
            // `saves` even though it failed, so that fail() cancels it along with the others.
            const QString path = save->fileName(), why = save->errorString();
            saves.push_back(std::move(save));
            return fail(path, why);
        }
        saves.push_back(std::move(save));
    }
    std::vector<PreviousFile> previous;
    for (const auto &s : saves) {
        PreviousFile p;
        p.path = s->fileName();
        QFile old(p.path);
        p.existed = old.exists();
        // A file that exists but cannot be read does not stop the export. It stays marked as
        // unread, and putBack() reports it if a restore is needed.
        if (p.existed && old.open(QIODevice::ReadOnly)) {
            p.content = old.readAll();
            p.read = old.error() == QFileDevice::NoError;
        }
        previous.push_back(p);
    }
    // If file 2 fails, file 3 is cancelled and files 0 and 1 are put back. File 2 needs no
    // restoring, since a QSaveFile that fails to commit leaves the old file as it was.
    for (size_t i = 0; i < saves.size(); ++i) {
        if (commitFile(*saves[i]))
            continue;
        const QString path = saves[i]->fileName(), why = saves[i]->errorString();
        for (size_t j = i + 1; j < saves.size(); ++j)
            saves[j]->cancelWriting();
        qCritical().noquote() << "Vystupny subor sa nepodarilo otvorit!" << path << why;
        // Put back what the committed ones replaced; a file that stays new is named.
        QStringList notRestored;
        for (size_t j = 0; j < i; ++j) {
            QString error;
            if (putBack(previous[j], &error))
                continue;
            qCritical().noquote() << "Povodny subor sa nepodarilo obnovit!" << previous[j].path << error;
            notRestored << QFileInfo(previous[j].path).fileName();
        }
        QString text = openFailedText();
        if (!notRestored.isEmpty())
            text += QLatin1Char('\n')
                    + tr("Pôvodný obsah týchto súborov sa nepodarilo obnoviť: %1").arg(notRestored.join(QStringLiteral(", ")));
        out.insert(QStringLiteral("errorString"), text);
        return false;
    }
    return true;
}

// Both the new files and the restored ones go through here, so an override affects writeFiles()
// and putBack() alike.
bool Ulvar::commitFile(QSaveFile &file)
{
    return file.commit();
}

bool Ulvar::putBack(const PreviousFile &previous, QString *error)
{
    // There was nothing before the run, so restoring means removing the new file; if it is already
    // gone, that counts as success.
    if (!previous.existed) {
        QFile added(previous.path);
        if (!added.exists() || added.remove())
            return true;
        *error = added.errorString();
        return false;
    }
    if (!previous.read) {
        *error = QStringLiteral("the old file could not be read before it was replaced");
        return false;
    }
    // Restoring also goes through a QSaveFile, so a failed attempt leaves the new file whole
    // instead of a partly written old one. The commit is reached only when all bytes were
    // accepted.
    QSaveFile back(previous.path);
    if (back.open(QIODevice::WriteOnly) && back.write(previous.content) == previous.content.size() && commitFile(back))
        return true;
    *error = back.errorString();
    back.cancelWriting();
    return false;
}
