/*
 * Builds the month's statement of wage claims and the overview of time and wage components, in two
 * kinds of workbook over shared helpers. SumRepMN works in two stages: load() turns settings and
 * database rows into a header record and a record per group, and writeWorkbook() lays these
 * records out on two sheets, so load() has to come first. WageClaimsByBranch does both in one pass
 * and queries while it writes the sheets of one branch after another. The rows pass from loader to
 * writer as plain lists matched to columns by position, so a column added on one side must be
 * added on the other.
 */
#include "sumrepmn.h"

#include "closuresheets.h"
#include "globalsettings.h"
#include "timehelpers.h"
#include "vouchers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <iterator>

#include <map>

namespace {

// A row of day cells is 26 points high, higher where a cell's words stand on lines of their own
// in the narrow day columns ("04:00 D 04:00" takes three).
double dayRowHeight(const QStringList &texts, int points)
{
    // Starts at 1, so a row without any entry still gets the least height. Blanks and line breaks
    // both end a word, and each word is counted as a line.
    int lines = 1;
    for (const QString &t : texts)
        lines = std::max(lines, int(t.split(QRegularExpression(QStringLiteral("[ \\n]")), Qt::SkipEmptyParts).size()));
    // The height is rounded up to a multiple of 0.75 points, one pixel at 96 dpi. At 10 points two
    // lines need 25.5 and stay at 26, three lines need 38.25 and get just that.
    return std::max(26.0, std::ceil(points * lines * 1.275 / 0.75) * 0.75);
}

// The default beginning of the log messages. The branch workbook passes its own text to the shared
// helpers, so a message tells which of the two workbooks was being made.
const char *const SumRepContext = "FormDochUzavierka::loadPrintDataSumRepMN()";

void logError(const QSqlQuery &q, const char *what = "ERROR:", const char *context = SumRepContext)
{
    // A query without an error logs nothing, so this can be called after a query whether it failed
    // or not.
    if (q.lastError().isValid())
        qWarning("%s %s %s", context, what, qPrintable(q.lastError().text()));
}

// "1,2,3" from numbers only.
QString idList(const QList<uint> &ids)
{
    // As only digits and commas come out, the text can be put into an IN(...) list with arg(). No
    // ids give an empty text, and MySQL refuses an empty IN(), which is why SumRepMN::load()
    // returns before grouping when there are no people.
    QStringList parts;
    for (uint id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

// One active export setting of the type Lumera. `inters` leads from an iid, written as text, to a
// code, and `items` holds the codes of the fixed figures by their position.
struct LumeraSetting
{
    QString id;
    QVariantMap inters;
    QVariantList items;
};

// The people who share one block or one pair of sheets. The code that fills `uids` looks for a uid
// before adding it, because a second entry would add the person twice to the totals. `address` is
// set for branches only and stays empty for master groups.
struct Group
{
    QList<uint> uids;
    QString address;
};

// The interruption types with lookups in both directions between iid and shortcut. `countsAsWork`
// holds the iids whose aliasWork is 1; readDays() sums the time of these types separately.
struct InterTypes
{
    QHash<uint, QString> shortcutOf;
    QHash<QString, uint> iidOf; // a later type with the same shortcut wins
    QSet<uint> countsAsWork;
    QString legend;
};

InterTypes loadInterTypes(const char *context)
{
    InterTypes t;
    QSqlQuery q;
    // The order by iid decides the order of the legend and which type wins a shared shortcut. When
    // the query fails the lookups stay empty: the day cells then show times without shortcuts, and
    // no interruption counts as work.
    q.exec(QStringLiteral("SELECT iid, name, shortcut, aliasWork FROM inters ORDER BY iid"));
    while (q.next()) {
        const uint iid = q.value(0).toUInt();
        t.shortcutOf.insert(iid, q.value(2).toString());
        t.iidOf.insert(q.value(2).toString(), iid);
        t.legend += QStringLiteral("%1 - %2; ").arg(q.value(2).toString(), q.value(1).toString());
        if (q.value(3).toInt() == 1)
            t.countsAsWork.insert(iid);
    }
    logError(q, "ERROR:", context);
    return t;
}

// One person's days of a month: the worked time and the time of each interruption type.
struct PersonDays
{
    // Keyed by the day of the month. A day that is missing here shows no worked time, rather than
    // a zero.
    QMap<int, qint64> work;
    // Day, then iid, then seconds. The inner map is sorted, so the entries of one day cell stand
    // in the order of their iid, whatever order they happened in.
    std::map<int, std::map<uint, qint64>> inters;
    QList<uint> typeOrder; // in the order of first occurrence
    QHash<uint, qint64> typeTotals;
    qint64 aliasWork = 0; // time of the types that count as work
};

// The worked time of the days whose work is above 0, or with `anyWork` of every day whose work is not 0.
PersonDays readDays(uint uid, qint64 begin, qint64 end, const QSet<uint> &countsAsWork, const char *context,
                    bool anyWork = false)
{
    PersonDays p;
    QSqlQuery q;
    // `begin` is included and `end` is not, so the first moment of the next month as `end` covers
    // the whole month without touching the next.
    q.prepare(QStringLiteral("SELECT dom, work FROM atten a WHERE a.date >= ? AND a.date < ? AND uid = ?"));
    q.addBindValue(begin);
    q.addBindValue(end);
    q.addBindValue(uid);
    q.exec();
    while (q.next()) {
        const qint64 work = q.value(1).toLongLong();
        // A day with 0 is left out in both modes; a negative value is kept only with `anyWork`.
        if (anyWork ? work != 0 : work > 0)
            p.work.insert(q.value(0).toInt(), work);
    }
    logError(q, "ERROR:", context);
    // Sorting by the start makes typeOrder follow the first occurrence. Only rows that are not
    // deleted and have an iid from 2 to 999 are read, so type 1 does not reach the day cells or
    // the totals.
    q.prepare(QStringLiteral("SELECT iid, ad.from, duration FROM atten_data ad WHERE (ad.from >= ? AND ad.from < ?) "
                             "AND uid = ? AND del=0 AND (iid > 1 AND iid < 1000) ORDER BY ad.from"));
    q.addBindValue(begin);
    q.addBindValue(end);
    q.addBindValue(uid);
    q.exec();
    while (q.next()) {
        const uint iid = q.value(0).toUInt();
        const qint64 duration = q.value(2).toLongLong();
        // The whole duration goes to the local day on which the interruption starts, even if it
        // runs past midnight. The missing entry is created as 0, so two interruptions of one type
        // with 1800 s each on the same day give 3600.
        p.inters[QDateTime::fromSecsSinceEpoch(q.value(1).toLongLong()).date().day()][iid] += duration;
        // Asked before the addition below, since operator[] creates the entry there and the type
        // would then look known already.
        if (!p.typeTotals.contains(iid))
            p.typeOrder.append(iid);
        p.typeTotals[iid] += duration;
        if (countsAsWork.contains(iid))
            p.aliasWork += duration;
    }
    logError(q, "ERROR [atten_data]:", context);
    return p;
}

// "08:00 D 04:00L 01:00" (no separator between the entries); in decimal mode
// "8.00   D 4.00   L 1.00 " (short shortcuts padded, each time followed by a blank).
QString dayText(const PersonDays &p, int day, const QHash<uint, QString> &shortcutOf, bool decimal,
                const std::function<QString(qint64)> &timeText)
{
    // Without work the text starts empty, so a day with interruptions only begins with the first
    // shortcut.
    QString text = p.work.contains(day) ? timeText(p.work.value(day)) : QString();
    const auto types = p.inters.find(day);
    if (types == p.inters.end())
        return text;
    QStringList pieces;
    for (const auto &[iid, duration] : types->second) {
        // A type that is not in the lookup has an empty shortcut, so its time stands alone behind
        // the blank.
        QString shortcut = shortcutOf.value(iid);
        if (decimal && shortcut.size() < 2)
            shortcut.prepend(QStringLiteral("  "));
        pieces << shortcut + QLatin1Char(' ') + timeText(duration) + (decimal ? QStringLiteral(" ") : QString());
    }
    // The blank is needed only behind a worked time. These blanks are also what dayRowHeight()
    // counts words by, so another separator would change the row heights.
    if (!text.isEmpty())
        text += QLatin1Char(' ');
    return text + pieces.join(QString());
}

// Surname, first name, title and second title; a second title also follows the title after " | ".
QString personText(const QString &surname, const QString &name, const QString &title, const QString &title2)
{
    const QString titles = title2.isEmpty() ? title : title + QStringLiteral(" | ") + title2;
    // The four strings go into one arg() call, so a percent sign in a name is not taken for a
    // placeholder. Missing titles leave their blanks at the end.
    return QStringLiteral("%1 %2 %3 %4").arg(surname, name, titles, title2);
}

// The month's overtime; the type and fund rule applies to every day on its own.
qint64 overtimeOf(uint uid, int monthKey, bool advanced, const char *context)
{
    QSqlQuery q;
    // The advanced rule sums saldo_p, the plain one sums diff over days where diff and saldo are
    // both above 0. Days with a hid, or with ok not above 0, are left out. For a person whose type
    // is above 1 a day with a fund of 0 adds nothing: a diff of 3600 on a day with fund and of
    // 7200 on a day without give 3600.
    if (advanced)
        q.prepare(QStringLiteral("SELECT SUM(IF(p.type > 1 AND NOT at.fond, 0, at.saldo_p)) FROM atten at LEFT JOIN "
                                 "people p USING(uid) WHERE (at.month = ?) AND (at.saldo_p > 0) AND (at.hid IS NULL "
                                 "OR at.hid = 0) AND (at.ok > 0) AND (at.uid = ?)"));
    else
        q.prepare(QStringLiteral("SELECT SUM(IF(p.type > 1 AND NOT at.fond, 0, at.diff)) FROM atten at LEFT JOIN "
                                 "people p USING(uid) WHERE (at.month = ?) AND (at.diff > 0 AND at.saldo > 0) AND "
                                 "(at.hid IS NULL OR at.hid = 0) AND (at.ok > 0) AND (at.uid = ?)"));
    q.addBindValue(monthKey);
    q.addBindValue(uid);
    qint64 overtime = 0;
    // SUM over no rows gives a row with NULL, which reads as 0. The result is therefore never
    // negative, and callers add it to their totals as it is.
    if (q.exec() && q.next() && q.value(0).toLongLong() > 0)
        overtime = q.value(0).toLongLong();
    logError(q, "ERROR (nadcas) :", context);
    return overtime;
}

// The fund of the month's public holidays not worked, by the rules of the person's group. Both
// sheets of the workbook show this one figure: the overview counting every holiday gave the same
// person another compensation than the summary, and paid a holiday worked twice (it is paid as
// worked).
qint64 holidayCompensationOf(uint uid, int monthKey, bool groupsPlanEnabled, const char *context)
{
    // These values stay when no group is found or the query fails: the regular rule, no limit by
    // weekday and a reference fund of 0.
    bool irregular = false, holiday = false, hwFund = false;
    qint64 refFund = 0;
    QSqlQuery q;
    // With group planning the group comes from the person's month record, so an older month keeps
    // the rules of the group the person had then. Otherwise the group now entered with the person
    // is used for whatever month is asked.
    if (groupsPlanEnabled) {
        q.prepare(QStringLiteral("SELECT am.gid, g.irregularTime, g.holiday, g.hwFund, IF(g.refFund, g.refFundValue, 0) "
                                 "rFond FROM atten_month am LEFT JOIN `groups` g ON am.gid=g.gid WHERE am.uid = ? AND "
                                 "am.month = ?"));
        q.addBindValue(uid);
        q.addBindValue(monthKey);
    } else {
        q.prepare(QStringLiteral("SELECT p.gid, g.irregularTime, g.holiday, g.hwFund, IF(g.refFund, g.refFundValue, 0) "
                                 "rFond FROM people p LEFT JOIN `groups` g USING(gid) WHERE p.uid = ?"));
        q.addBindValue(uid);
    }
    if (q.exec() && q.next()) {
        irregular = q.value(1).toBool();
        holiday = q.value(2).toBool();
        hwFund = q.value(3).toBool();
        refFund = q.value(4).toLongLong();
    }
    logError(q, "ERROR [from atten_month] :", context);

    // With irregular time the day's own fund is paid, and only for holidays that have a fund and
    // the lowest flag bit set. Otherwise the day's expFund is paid, or the group's reference fund
    // where expFund is NULL.
    if (irregular) {
        q.prepare(QStringLiteral("SELECT at.fond, work, at.total FROM atten at WHERE (at.month = ?) AND (ok > 0) AND "
                                 "(at.uid = ?) AND (at.hid && at.fond && (at.flags & 0x01) = 1)"));
    } else {
        // `holiday` keeps the days with a dow below 6 and `hwFund` those above 5; with neither set
        // a holiday counts on whatever weekday it falls. The text put into the statement consists
        // of these fixed pieces only.
        QString weekday;
        if (holiday)
            weekday += QStringLiteral("AND at.dow < 6 ");
        if (hwFund)
            weekday += QStringLiteral("AND at.dow > 5 ");
        q.prepare(QStringLiteral("SELECT IF(at.expFund IS NULL, ?, at.expFund) expFund, work, at.total FROM atten at "
                                 "WHERE (at.month = ?) AND (ok > 0) AND at.hid > 0 AND (at.uid = ?) %1")
                      .arg(weekday));
        // The placeholder for the reference fund stands in the SELECT part, ahead of the two that
        // both statements share, so it has to be bound first.
        q.addBindValue(refFund);
    }
    q.addBindValue(monthKey);
    q.addBindValue(uid);
    q.exec();
    qint64 compensation = 0;
    // A holiday with any work, or with a total above 0, adds nothing. Two holidays with a fund of
    // 28800 each, one of them with 14400 worked, give a compensation of 28800.
    while (q.next())
        if (q.value(1).toLongLong() == 0 && q.value(2).toLongLong() <= 0)
            compensation += q.value(0).toLongLong();
    logError(q, "ERROR (NS) :", context);
    return compensation;
}

// The chosen people by the names of their branches (QMap orders the names by character code).
QMap<QString, Group> branchGroups(const QString &ids, const char *context)
{
    // A person assigned to two branches appears in both groups, while people without an assignment
    // are in none and so get no row. A failed query leaves the map empty, which the branch
    // workbook answers with -1.
    QMap<QString, Group> groups;
    QSqlQuery q;
    if (q.exec(QStringLiteral("SELECT b.name, b.address, b.note, bp.uid  FROM brape bp LEFT JOIN branches b ON "
                              "bp.bid=b.bid WHERE bp.uid IN(%1) ORDER BY b.name")
                   .arg(ids))) {
        while (q.next()) {
            Group &g = groups[q.value(0).toString()];
            if (!g.uids.contains(q.value(3).toUInt()))
                g.uids.append(q.value(3).toUInt());
            // Written again with each row. Branches of the same name fall into one group, which
            // then keeps the address read last.
            g.address = QStringLiteral("%1 %2").arg(q.value(1).toString(), q.value(2).toString());
        }
    }
    logError(q, "ERROR:", context);
    return groups;
}

// In the order of QDate::dayOfWeek(), Monday first. The macro only marks the names for the
// translation files; weekdayName() translates them at the moment of use, so a language chosen
// later still applies.
const char *const Weekdays[] = {QT_TRANSLATE_NOOP("FormDochUzavierka", "pondelok"),
                                 QT_TRANSLATE_NOOP("FormDochUzavierka", "utorok"),
                                 QT_TRANSLATE_NOOP("FormDochUzavierka", "streda"),
                                 QT_TRANSLATE_NOOP("FormDochUzavierka", "štvrtok"),
                                 QT_TRANSLATE_NOOP("FormDochUzavierka", "piatok"),
                                 QT_TRANSLATE_NOOP("FormDochUzavierka", "sobota"),
                                 QT_TRANSLATE_NOOP("FormDochUzavierka", "nedeľa")};

// The weekday name of a day column, in the program's language.
QString weekdayName(int dow)
{
    // `dow` has to be 1 to 7. dayOfWeek() of an invalid date is 0, which would read before the
    // table, so callers must not pass that on.
    return QCoreApplication::translate("FormDochUzavierka", Weekdays[dow - 1]);
}

// The pager of the workbooks' footers, in the program's language.
QString pagerFooter()
{
    // &P and &N are the spreadsheet's codes for the page number and the number of pages. They are
    // kept out of the translated word so that a translation cannot change them.
    return QCoreApplication::translate("FormDochUzavierka", "Strana") + QStringLiteral(" &P/&N");
}

// A row of headings turned by 90 degrees is as high as its longest word needs at `points`
// (bold), never lower than the drawn `least` points: a German "Überstunden" is not split.
double rotatedHeadingHeight(const QStringList &headings, int points, double least = 75.0)
{
    // Widths in ems of a bold sans face: narrow letters, capitals and the rest.
    static const QString narrow = QStringLiteral("iljtfr.,:;!|'()-/");
    // The longest single word over all the headings counts, as a heading may break between words
    // but not inside one.
    double longest = 0;
    for (const QString &h : headings)
        for (const QString &word : h.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            double ems = 0;
            for (const QChar ch : word) {
                // An accented letter is measured by its base letter: "í" decomposes into "i" and
                // an accent and so counts as narrow.
                const QString plain = ch.decomposition().isEmpty() ? QString(ch) : ch.decomposition().left(1);
                ems += narrow.contains(plain) ? 0.45 : ch.isUpper() ? 0.8 : 0.7;
            }
            longest = std::max(longest, ems);
        }
    // "Preplatené" measures 6.35 ems. At 10 points that is 63.5 plus 8, rounded up to 72, so the
    // default least height of 75 applies; at 12 points it needs 84.2 and gets 85.
    return std::max(least, std::ceil(longest * points + 8.0));
}

// The landscape page with a narrower bottom margin.
void setUpSheet(sheets::Sheet *sheet)
{
    sheets::setUpLandscapePage(sheet);
    // Set after the general page set-up, so that this margin holds whatever the set-up chose.
    sheet->setMarginBottom(0.1181);
}

// A sheet named by `pattern` and `variable`, set up; null (logged after `log`) when refused.
sheets::Sheet *addSetUpSheet(sheets::Book &book, const QString &pattern, const QString &variable, const char *log)
{
    sheets::Sheet *sheet = book.addSheet(ClosureSheets::sheetName(book, pattern, variable));
    if (sheet)
        setUpSheet(sheet);
    else
        qDebug("%s %s", log, qPrintable(book.errorMessage()));
    // A null sheet is handed on, so callers have to test the result before they write to it.
    return sheet;
}

// Every cell of the range gets the format, the first one the value; then the range is merged.
void writeMerged(sheets::Sheet *sheet, int r1, int r2, int c1, int c2, const QString &value, sheets::Format *fmt)
{
    // The blanks carry the format's borders to the cells that the merge hides; without them the
    // frame would close only round the first cell. The value has to come afterwards, as the blank
    // of the first cell would replace it.
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            sheet->writeBlank(r, c, fmt);
    sheet->writeStr(r1, c1, value, fmt);
    // A single cell is written without a merge, since a merged range needs at least two cells.
    if (r1 != r2 || c1 != c2)
        sheet->setMerge(r1, r2, c1, c2);
}

} // namespace

SumRepMN::Settings SumRepMN::Settings::load()
{
    // The settings of this report are fetched together and picked out by name, and a missing one
    // takes the default given here. The last two do not begin with "sumRepMN" and are fetched one
    // by one.
    const QMap<QString, QVariant> v = GlobalSettings::variableGetMultiple(QStringLiteral("sumRepMN"));
    Settings s;
    s.byBranches = v.value(QStringLiteral("sumRepMNbyBranches"), false).toBool();
    s.formatDec = v.value(QStringLiteral("sumRepMNFormatDec"), false).toBool();
    s.inters = v.value(QStringLiteral("sumRepMNinters")).toString();
    s.idTPP = v.value(QStringLiteral("sumRepMNidPlugTPP")).toString();
    s.idDPC = v.value(QStringLiteral("sumRepMNidPlugDPC")).toString();
    // For these three types 0 means that none is chosen; lumeraSuffixes() therefore excludes the
    // iid 0 before it compares.
    s.intDPC = v.value(QStringLiteral("sumRepMNintDPC"), 0).toUInt();
    s.intDBS = v.value(QStringLiteral("sumRepMNintDBS"), 0).toUInt();
    s.intDVP = v.value(QStringLiteral("sumRepMNintDVP"), 0).toUInt();
    s.savePath = v.value(QStringLiteral("sumRepMNsavePath")).toString();
    s.advancedOvertime = GlobalSettings::variableGet(QStringLiteral("advancedOvertime"), false).toBool();
    s.groupsPlanEnabled = GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled")).toBool();
    return s;
}

QString SumRepMN::defaultFileName(const QString &folder, const QDate &month, bool useXlsx)
{
    // March 2024 as xlsx gives "VykazMN-stredisko_032024.xlsx" when the text is not translated.
    const QString name = QCoreApplication::translate("FormDochUzavierka", "VykazMN-stredisko_%1")
                             .arg(month.toString(QStringLiteral("MMyyyy")))
                         + (useXlsx ? QStringLiteral(".xlsx") : QStringLiteral(".xls"));
    // Without a folder the dialog starts in the current one, not at the root.
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

namespace {

// The summary's figures of one month: the header record, then a record per group of people.
class SummaryLoader
{
public:
    // Whatever day is passed, `month` becomes the first of its month: 17 May 2024 gives the key
    // 202405 and a range from 1 May up to but not including 1 June, both at local midnight. The
    // members are initialised in the order of their declaration, and since the later ones use
    // `month`, it has to stay declared ahead of them.
    SummaryLoader(const SumRepMN::Settings &s, const QDate &monthDate, const SumRepMN::Progress &progress)
        : s(s), month(monthDate.year(), monthDate.month(), 1), monthKey(month.year() * 100 + month.month()),
          monthBegin(month.startOfDay().toSecsSinceEpoch()), monthEnd(month.addMonths(1).startOfDay().toSecsSinceEpoch()),
          days(month.daysInMonth()), entries(s.inters.split(QLatin1Char(','))),
          zeroText(s.formatDec ? QStringLiteral("0.00") : QStringLiteral("0:00")), types(loadInterTypes(SumRepContext)),
          progress(progress)
    {
        // Only the part of an entry up to the first blank is compared with the shortcuts, so an
        // entry "D xyz" collects the time of the type "D".
        for (const QString &e : entries)
            entryShortcuts << e.section(QLatin1Char(' '), 0, 0);
    }

    QVariantMap headerRecord()
    {
        // This has to be the first record: the writer reads its common texts from record 0 and
        // takes the groups from 1 on. The chosen types are passed on as the unsplit setting, which
        // the writer splits the same way to get the same number of columns.
        return {{QStringLiteral("legend"), types.legend},
                {QStringLiteral("period"), month.toString(QStringLiteral("MM/yyyy"))},
                {QStringLiteral("datePeriod"), month},
                {QStringLiteral("usedShortsNames"), s.inters},
                {QStringLiteral("colNamesAppend"), lumeraSuffixes()}};
    }

    // Groups by name; QMap orders the names by character code.
    QMap<QString, Group> groupsOf(const QList<uint> &uids)
    {
        QMap<QString, Group> groups;
        const QString ids = idList(uids);
        if (s.byBranches)
            return branchGroups(ids, SumRepContext);
        // The names by mgid. A person without a group, or with a parent that is not in this
        // lookup, gets an empty name, and such people share one group without a name.
        QHash<uint, QString> masters;
        q.exec(QStringLiteral("SELECT mgid, name FROM mastergroups"));
        while (q.next())
            masters.insert(q.value(0).toUInt(), q.value(1).toString());
        logError(q);
        if (s.groupsPlanEnabled) {
            // The month is part of the join condition, not of WHERE, so a person without a planned
            // group for that month still comes back, with NULL as the parent. In WHERE it would
            // drop the person from the report.
            q.prepare(QStringLiteral("SELECT p.uid, g.parent FROM people p LEFT JOIN groups_month gm ON p.uid=gm.uid AND "
                                     "gm.month = ? LEFT JOIN `groups` g ON gm.gid=g.gid WHERE p.uid IN(%1)")
                          .arg(ids));
            q.addBindValue(monthKey);
        } else {
            q.prepare(QStringLiteral("SELECT p.uid, g.parent FROM people p LEFT JOIN `groups` g ON p.gid=g.gid WHERE "
                                     "p.uid IN(%1)")
                          .arg(ids));
        }
        if (q.exec()) {
            while (q.next()) {
                Group &g = groups[masters.value(q.value(1).toUInt())];
                if (!g.uids.contains(q.value(0).toUInt()))
                    g.uids.append(q.value(0).toUInt());
            }
        }
        logError(q);
        return groups;
    }

    // The statement and overview rows of one group's people, with their total rows.
    QVariantMap groupRecord(const QString &name, const Group &group)
    {
        const int n = int(entries.size());
        Totals t;
        // Five fixed figures, the n chosen entries and three more figures for agreements; with 4
        // entries that makes 12. addPersonRows() adds to this list by index, so its length has to
        // equal that of the figures list there.
        t.overview = QList<qint64>(n + 8, 0);
        QVariantList vykaz, prehlad;
        const QList<PersonRow> people = loadPeople(group.uids);
        // The form's current row is left alone: set to the index within the group, it made the
        // next refresh or card take another person of the list.
        for (int k = 0; k < people.size(); ++k) {
            if (progress)
                progress(QCoreApplication::translate("FormDochUzavierka", "Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2) ...").arg(k + 1).arg(people.size()));
            addPersonRows(people.at(k), t, &vykaz, &prehlad);
        }
        // A total of 0 becomes an empty text, like an empty cell in a person's row.
        const auto total = [this](qint64 v) { return v >= 1 ? timeText(v) : QString(); };
        // The total row goes in last, and the writer relies on that place to tell it from the
        // people. It has no cells for number, name and days, so its first cell belongs under the
        // first month figure. A paid balance of 7200 with nothing cancelled reads "2.00 / 0.00" in
        // decimal mode.
        vykaz.append(QStringList{total(t.night), total(t.work),
                                 t.saldoP > 0 || t.saldoC > 0
                                     ? QStringLiteral("%1 / %2").arg(t.saldoP > 0 ? timeText(t.saldoP) : zeroText,
                                                                     t.saldoC > 0 ? timeText(t.saldoC) : zeroText)
                                     : QString(),
                                 total(t.paid), t.vouchers >= 1 ? QString::number(t.vouchers) : QString()});
        QStringList overviewTotal;
        for (qint64 v : t.overview)
            overviewTotal << total(v);
        prehlad.append(overviewTotal);
        return {{QStringLiteral("branchName"), s.byBranches ? QStringLiteral("%1 %2").arg(name, group.address) : name},
                {QStringLiteral("vykazRow"), vykaz},
                {QStringLiteral("prehladRow"), prehlad}};
    }

private:
    struct PersonRow
    {
        uint uid;
        QString pid, text;
        // Type 4 is treated as an agreement: the person's Saturday, Sunday and holiday time goes
        // to the overview's last three columns, and the time that counts as work is taken off the
        // worked time.
        int type;
    };
    // Made anew for each group, so nothing is carried into the next group's total row. `overview`
    // goes by column index, while the other sums feed the cells of the statement's total row.
    struct Totals
    {
        QList<qint64> overview;
        qint64 night = 0, work = 0, saldoP = 0, saldoC = 0, paid = 0, vouchers = 0;
    };

    // A reference, as `progress` is too, so both must outlive the loader. SumRepMN::load() passes
    // its own member for the settings, which does.
    const SumRepMN::Settings &s;
    const QDate month;
    const int monthKey;
    const qint64 monthBegin;
    const qint64 monthEnd;
    const int days;
    const QStringList entries;
    QStringList entryShortcuts;
    const QString zeroText;
    const InterTypes types;
    const SumRepMN::Progress &progress;
    // Shared by the methods of this class. Preparing or running it again drops the previous
    // result, so a method has to finish reading before it calls another one that uses it.
    QSqlQuery q;

    QString timeText(qint64 secs) const
    {
        // 5400 s give "1.50" in decimal mode, with a point in any locale, as QString::number()
        // does not follow the locale.
        return s.formatDec ? QString::number(double(secs) / 3600.0, 'f', 2) : secsToTimeString(secs, 2, false);
    }

    // The overview's short time text.
    QString shortText(qint64 secs) const
    {
        // In decimal mode this equals timeText(); only the clock form differs.
        return s.formatDec ? QString::number(double(secs) / 3600.0, 'f', 2) : secsToString(secs);
    }

    // The column suffixes of the active Lumera settings (none unless two are active).
    QString lumeraSuffixes()
    {
        QList<LumeraSetting> lumera;
        if (q.exec(QStringLiteral("SELECT  id, name, data FROM pamsettings WHERE active = 1 AND type = 'Lumera'"))) {
            while (q.next()) {
                const QJsonObject data = QJsonDocument::fromJson(q.value(2).toString().toUtf8()).object();
                lumera.append({q.value(0).toString(), data.value(QStringLiteral("inters")).toObject().toVariantMap(),
                               data.value(QStringLiteral("items")).toArray().toVariantList()});
            }
        } else {
            logError(q);
            lumera.clear();
        }
        // The writer splits this empty text into a single empty suffix, so its headings are
        // written without codes.
        if (lumera.size() < 2)
            return QString();
        const auto pick = [&lumera](const QString &id) {
            // The first setting stands in when the configured id is not among the active ones.
            // Taking the first is possible because the list holds at least two settings here.
            const LumeraSetting *found = &lumera.first();
            for (const LumeraSetting &l : lumera)
                if (l.id == id)
                    found = &l;
            return *found;
        };
        const LumeraSetting tpp = pick(s.idTPP);
        const LumeraSetting dpc = pick(s.idDPC);
        const auto suffix = [](const QString &code) { return code.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(code); };
        // A position beyond the end of the items gives an empty code and so no suffix, not empty
        // brackets.
        const auto item = [&suffix](const LumeraSetting &l, int pos) { return suffix(l.items.value(pos).toString()); };
        // Position 7 of the Lumera items is the holiday compensation.
        QStringList suffixes{QString(),        QStringLiteral(" (100)"), QString(),        QStringLiteral(" (100,902,904)"),
                             QString(),        item(tpp, 1),            item(tpp, 2),     item(tpp, 4),
                             item(tpp, 6),     item(tpp, 7)};
        // The ten suffixes so far belong to fixed places that the writer addresses by number. From
        // index 10 on follows one per entry, in the order of the entries, and after them three for
        // the agreement columns, which the writer counts from the end. One more in the first part
        // would shift the headings of all that follow.
        for (const QString &entry : entries) {
            const uint iid = types.iidOf.value(entry, 0);
            // The test against 0 keeps an entry without a type from matching a setting that was
            // left at 0. The three agreement types take their codes from the second setting, the
            // others from the first.
            const bool agreement = iid != 0 && (iid == s.intDPC || iid == s.intDBS || iid == s.intDVP);
            suffixes << suffix((agreement ? dpc : tpp).inters.value(QString::number(iid)).toString());
        }
        suffixes << item(dpc, 1) << item(dpc, 2) << item(dpc, 6);
        // Joined by semicolons because a suffix can hold commas itself, as " (100,902,904)" does.
        return suffixes.join(QLatin1Char(';'));
    }

    QList<PersonRow> loadPeople(const QList<uint> &uids)
    {
        QList<PersonRow> people;
        // People whose status is not 1 are left out here, so they are missing from the rows and
        // from the totals alike. The branch workbook differs: it keeps such a person as a row
        // without number and name.
        q.exec(QStringLiteral("SELECT uid, pid, title, name, surname, title2, pamId, type FROM people WHERE uid IN(%1) AND "
                              "status = 1 ORDER BY surname")
                   .arg(idList(uids)));
        while (q.next())
            people.append({q.value(0).toUInt(), q.value(1).toString(),
                           personText(q.value(4).toString(), q.value(3).toString(), q.value(2).toString(), q.value(5).toString()),
                           q.value(7).toInt()});
        logError(q);
        return people;
    }

    // One person's statement row (a cell per day, then the month's figures) and overview row.
    void addPersonRows(const PersonRow &p, Totals &t, QVariantList *vykaz, QVariantList *prehlad)
    {
        const QHash<uint, QString> &shortcutOf = types.shortcutOf;
        const int n = int(entries.size());
        // Wraps the member of the same name, because dayText() takes a plain function of the
        // seconds.
        const auto timeText = [this](qint64 secs) { return this->timeText(secs); };
        const PersonDays pd = readDays(p.uid, monthBegin, monthEnd, types.countsAsWork, SumRepContext);
        const qint64 aliasWork = pd.aliasWork;
        QList<qint64> entryTimes(n, 0);
        // Types that share a shortcut are added into the same entry, and an entry listed twice
        // gets the time twice, once per column. An empty entry is excluded because a type without
        // a shortcut would otherwise match it.
        for (auto it = pd.typeTotals.cbegin(); it != pd.typeTotals.cend(); ++it)
            for (int e = 0; e < n; ++e)
                if (!entryShortcuts.at(e).isEmpty() && entryShortcuts.at(e) == shortcutOf.value(it.key()))
                    entryTimes[e] += it.value();
        // The writer reads this row by position: the number, the name, a cell per day and then
        // five month figures. Day d is therefore at index d + 1.
        QStringList statement{p.pid, p.text};
        for (int d = 1; d <= days; ++d)
            statement << dayText(pd, d, shortcutOf, s.formatDec, timeText);
        const qint64 holidayComp = holidayCompensationOf(p.uid, monthKey, s.groupsPlanEnabled, SumRepContext);
        const qint64 overtime = overtimeOf(p.uid, monthKey, s.advancedOvertime, SumRepContext);

        qint64 sat = 0, sun = 0, hol = 0;
        q.prepare(QStringLiteral("SELECT work, vouchers, night, saldo_p, saldo_c, day6sum, day7sum, holidaySum FROM "
                                 "atten_month am WHERE (am.month = ?) AND uid = ?"));
        q.addBindValue(monthKey);
        q.addBindValue(p.uid);
        // Without a month record the row ends after the day cells. The writer reads it with
        // value(), which gives an empty text past the end, and the Saturday, Sunday and holiday
        // figures stay 0.
        if (q.exec() && q.next()) {
            const qint64 work = q.value(0).toLongLong();
            const int vouchers = Vouchers::roundVouchers(q.value(1).toDouble());
            const qint64 night = q.value(2).toLongLong();
            const qint64 saldoP = q.value(3).toLongLong();
            const qint64 saldoC = q.value(4).toLongLong();
            const bool agreement = p.type == 4;
            statement << (night >= 1 ? timeText(night) : QString());
            // For an agreement 36000 s of work with 7200 s of types that count as work show as
            // 28800. For other people the work is shown as stored.
            const qint64 worked = work - (agreement ? aliasWork : 0);
            statement << (work >= 1 && worked >= 1 ? timeText(worked) : QString());
            statement << (saldoP >= 1 || saldoC >= 1
                              ? QStringLiteral("%1 / %2").arg(saldoP >= 1 ? timeText(saldoP) : zeroText,
                                                              saldoC >= 1 ? timeText(saldoC) : zeroText)
                              : QString());
            // The paid time starts from the whole work, without the deduction above. Only when an
            // agreement has no work at all does the time of the types that count as work take its
            // place. A work of 36000 with a cancelled balance of 3600 gives 32400.
            const qint64 base = work > 0 ? work : (agreement ? aliasWork : 0);
            // The "@" is a sign for writeStatementBlock(), which cuts it off and writes the cell
            // in red. It is set when the person has time of types that count as work.
            statement << (base >= 1 ? timeText(base - saldoC) + (aliasWork > 0 ? QStringLiteral("@") : QString()) : QString());
            statement << (vouchers >= 1 ? QString::number(vouchers) : QString());
            if (night >= 1)
                t.night += night;
            if (work > 0)
                t.work += worked;
            if (saldoP >= 1)
                t.saldoP += saldoP;
            if (saldoC >= 1)
                t.saldoC += saldoC;
            // Added on the same condition and with the same deduction as the cell, so the total
            // agrees with the column above it.
            if (base >= 1)
                t.paid += base - saldoC;
            if (vouchers >= 1)
                t.vouchers += vouchers;
            sat = q.value(5).toLongLong();
            sun = q.value(6).toLongLong();
            hol = q.value(7).toLongLong();
        }
        logError(q, "ERROR [atten_month]:");
        vykaz->append(statement);

        const bool agreement = p.type == 4;
        // Saturday, Sunday and holiday time goes either to the first columns or, for an agreement,
        // to the last three, and the other place gets 0. The order has to match the headings of
        // writeOverviewBlock(): Saturday, Sunday, overtime, holiday, compensation, then the
        // entries, then the three for agreements.
        QList<qint64> figures{agreement ? 0 : sat, agreement ? 0 : sun, overtime, agreement ? 0 : hol, holidayComp};
        figures << entryTimes;
        figures << (agreement ? sat : 0) << (agreement ? sun : 0) << (agreement ? hol : 0);
        QStringList overview{p.pid, p.text};
        for (int i = 0; i < figures.size(); ++i) {
            overview << (figures.at(i) >= 1 ? shortText(figures.at(i)) : QString());
            t.overview[i] += figures.at(i);
        }
        prehlad->append(overview);
    }
};

} // namespace

void SumRepMN::load(const QList<uint> &uids, const QDate &monthDate, const Progress &progress)
{
    m_records.clear();
    // Read again with each load, so a changed setting applies to the next report. They are kept in
    // the member because the loader holds only a reference.
    m_settings = Settings::load();
    SummaryLoader loader(m_settings, monthDate, progress);
    m_records.append(loader.headerRecord());
    // The header record alone remains, and the writer then makes both sheets without any block.
    if (uids.isEmpty())
        return;
    const QMap<QString, Group> groups = loader.groupsOf(uids);
    // The map is sorted by name, which fixes the order of the blocks on both sheets.
    for (auto group = groups.cbegin(); group != groups.cend(); ++group)
        m_records.append(loader.groupRecord(group.key(), group.value()));
}

namespace {

// The summary's two sheets, a block per group on each, from the loaded records.
class SummaryWriter
{
public:
    SummaryWriter(const QList<QVariantMap> &records, const SumRepMN::Progress &progress)
        : records(records), progress(progress)
    {
        // Without a load this is an empty map: the texts stay empty and the date is invalid.
        const QVariantMap header = records.value(0);
        suffixes = header.value(QStringLiteral("colNamesAppend")).toString().split(QLatin1Char(';'));
        // An empty setting splits into one empty name, just as it gives one empty entry in the
        // loader, so both sides still count the same columns.
        names = header.value(QStringLiteral("usedShortsNames")).toString().split(QLatin1Char(','));
        period = header.value(QStringLiteral("period")).toString();
        legend = header.value(QStringLiteral("legend")).toString();
        month = header.value(QStringLiteral("datePeriod")).toDate();
        // Without a valid date the sheet is laid out for 31 days.
        days = month.isValid() ? month.daysInMonth() : 31;
        const bool byBranches = GlobalSettings::variableGetMultiple(QStringLiteral("sumRepMN"))
                                    .value(QStringLiteral("sumRepMNbyBranches"), false)
                                    .toBool();
        groupWord = byBranches ? QCoreApplication::translate("FormDochUzavierka", "stredisko") : QCoreApplication::translate("FormDochUzavierka", "nadradenú skupinu");
        groupLabel = byBranches ? QCoreApplication::translate("FormDochUzavierka", "Stredisko:") : QCoreApplication::translate("FormDochUzavierka", "Nadradená skupina:");
        fontSize = GlobalSettings::variableGet(QStringLiteral("vykazMN.fontSize"), 10).toInt();
    }

    bool write(const QString &fileName, bool useXlsx, QString *error)
    {
        owned = ClosureSheets::createBook(fileName, useXlsx, false);
        // `owned` keeps the book alive as long as the writer, and the helpers go through this
        // plain pointer. The formats are made from the book, so it has to exist before
        // makeFormats(), and the formats before the first block.
        book = &*owned;
        makeFormats();
        sheets::Sheet *statement = addSheet(QCoreApplication::translate("FormDochUzavierka", "Tarvo - Sumárny report MN"), "FormDochUzavierka::doSumRepMNXLS() ERROR:", error);
        if (!statement)
            return false;
        // Each block returns the row at which the next one begins, so the groups stand below one
        // another on the same sheet.
        int r = 0;
        for (int g = 1; g < records.size(); ++g) {
            // Lets the window repaint between the groups. Other code may run during this call, and
            // it must not change the records, which the writer reads through a reference.
            QCoreApplication::processEvents();
            r = writeStatementBlock(statement, records.at(g), r);
        }
        // Added only after the first sheet is complete. If it is refused, the method returns
        // before save() is reached.
        sheets::Sheet *overview = addSheet(QCoreApplication::translate("FormDochUzavierka", "Tarvo - Prehľad čas. a mzd. zložiek"), "FormDochUzavierka::doSumRepMNXLS ERROR:", error);
        if (!overview)
            return false;
        r = 0;
        for (int g = 1; g < records.size(); ++g)
            r = writeOverviewBlock(overview, records.at(g), r);

        status(QCoreApplication::translate("FormDochUzavierka", "Vytváram súbor XLS"));
        const bool ok = book->save(fileName);
        if (!ok) {
            qWarning("! libXL Error: %s", qPrintable(book->errorMessage()));
            if (error)
                *error = book->errorMessage();
        }
        return ok;
    }

private:
    // The records and the callback are the caller's. The writer is only used as a temporary within
    // one call, so they stay valid while it works.
    const QList<QVariantMap> &records;
    const SumRepMN::Progress &progress;
    QStringList suffixes;
    QStringList names;
    QString period;
    QString legend;
    QDate month;
    int days = 31;
    QString groupWord;
    QString groupLabel;
    int fontSize = 10;
    std::unique_ptr<sheets::Book> owned;
    sheets::Book *book = nullptr;
    sheets::Font *regular = nullptr;
    sheets::Format *title = nullptr, *titleRight = nullptr, *text = nullptr, *textBold = nullptr, *cellLeft = nullptr,
                   *cellLeftBold = nullptr, *cell = nullptr, *cellRed = nullptr, *heading = nullptr,
                   *headingRot = nullptr, *headingRotC = nullptr, *weekend = nullptr, *weekendRot = nullptr;

    // value() gives an empty text for an index outside the list, even a negative one. Without
    // codes there is one suffix only, and an index such as s - 3 is then -2.
    QString suffix(int i) const { return suffixes.value(i); }

    void status(const QString &message) const
    {
        // The callback is optional, and calling an empty std::function would throw.
        if (progress)
            progress(message);
    }

    sheets::Font *font(bool bold, sheets::Color color)
    {
        sheets::Font *f = book->addFont();
        f->setSize(fontSize);
        f->setBold(bold);
        f->setColor(color);
        return f;
    }

    sheets::Format *derived(sheets::Format *from, sheets::Font *f)
    {
        // The new format starts with the settings of `from`, so makeFormats() completes a format
        // first and derives from it afterwards.
        sheets::Format *fmt = book->addFormat(from);
        if (f)
            fmt->setFont(f);
        return fmt;
    }

    void makeFormats()
    {
        const int decFormat = book->addCustomNumFormat(QStringLiteral("#0.00"));
        sheets::Font *bold = font(true, sheets::COLOR_NONE);
        // Kept as a member because writeStatementBlock() asks it for the size from which the row
        // heights are computed.
        regular = font(false, sheets::COLOR_NONE);
        sheets::Font *boldRed = font(true, sheets::COLOR_RED);
        sheets::Font *red = font(false, sheets::COLOR_RED);
        title = book->addFormat();
        title->setFont(bold);
        titleRight = derived(title, nullptr);
        titleRight->setAlignH(sheets::ALIGNH_RIGHT);
        text = book->addFormat();
        text->setAlignH(sheets::ALIGNH_LEFT);
        text->setAlignV(sheets::ALIGNV_TOP);
        text->setWrap();
        textBold = derived(text, bold);
        sheets::Format *base = book->addFormat();
        base->setAlignH(sheets::ALIGNH_CENTER);
        base->setAlignV(sheets::ALIGNV_TOP);
        base->setBorder();
        base->setBorderColor(sheets::COLOR_BLACK);
        base->setWrap();
        base->setNumFormat(decFormat);
        cellLeft = derived(base, nullptr);
        cellLeft->setAlignH(sheets::ALIGNH_LEFT);
        cellLeftBold = derived(cellLeft, bold);
        cell = derived(base, regular);
        cellRed = derived(cell, red);
        heading = derived(base, bold);
        headingRot = derived(heading, nullptr);
        headingRot->setRotation(90);
        headingRotC = derived(headingRot, nullptr);
        headingRotC->setAlignV(sheets::ALIGNV_CENTER);
        weekend = derived(base, boldRed);
        weekendRot = derived(weekend, nullptr);
        weekendRot->setRotation(90);
    }

    sheets::Sheet *addSheet(const QString &name, const char *log, QString *error)
    {
        sheets::Sheet *sheet = addSetUpSheet(*book, name, QString(), log);
        if (!sheet && error)
            *error = book->errorMessage();
        return sheet;
    }

    // One group's statement of wage claims from row r; the row of the next block.
    int writeStatementBlock(sheets::Sheet *statement, const QVariantMap &group, int r)
    {
        const QVariantList rows = group.value(QStringLiteral("vykazRow")).toList();
        // The month's label right of the title over six day columns: "für den Monat:" needs them.
        writeMerged(statement, r, r, 7, 25, QCoreApplication::translate("FormDochUzavierka", "Výkaz mzdových nárokov za %1").arg(groupWord), title);
        writeMerged(statement, r, r, 26, 31, QCoreApplication::translate("FormDochUzavierka", "za mesiac:"), titleRight);
        writeMerged(statement, r, r, 32, 33, period, textBold);
        writeMerged(statement, r + 2, r + 2, 1, 2, groupLabel, textBold);
        writeMerged(statement, r + 3, r + 3, 1, 30, group.value(QStringLiteral("branchName")).toString(), textBold);
        writeMerged(statement, r + 5, r + 7, 1, 32, legend, text);
        writeMerged(statement, r + 9, r + 10, 0, 0, QCoreApplication::translate("FormDochUzavierka", "Os. číslo"), heading);
        writeMerged(statement, r + 9, r + 10, 1, 1, QCoreApplication::translate("FormDochUzavierka", "Zamestnanec"), heading);
        for (int d = 1; d <= days; ++d) {
            // Without a valid date each day is taken as a Monday, which keeps weekdayName() inside
            // its table.
            const int dow = month.isValid() ? month.addDays(d - 1).dayOfWeek() : 1;
            // The day columns start behind the number and the name, so day d stands in column d +
            // 1, as in the loader's rows. Saturday and Sunday get the red formats.
            statement->writeStr(r + 9, d + 1, QString::number(d), dow >= 6 ? weekend : heading);
            statement->writeStr(r + 10, d + 1, weekdayName(dow), dow >= 6 ? weekendRot : headingRot);
        }
        // The five month figures follow the last day: they start in column 32 in a month of 30
        // days and in column 33 in one of 31.
        writeMerged(statement, r + 9, r + 9, days + 2, days + 6, QCoreApplication::translate("FormDochUzavierka", "Celkom"), heading);
        statement->writeStr(r + 10, days + 2, QCoreApplication::translate("FormDochUzavierka", "Práca v noci"), headingRot);
        statement->writeStr(r + 10, days + 3, QCoreApplication::translate("FormDochUzavierka", "Odpr. celkom %1").arg(suffix(1)), headingRot);
        statement->writeStr(r + 10, days + 4, QCoreApplication::translate("FormDochUzavierka", "Saldo preplatené / zrušené"), headingRot);
        statement->writeStr(r + 10, days + 5, QCoreApplication::translate("FormDochUzavierka", "Preplatené do miezd %1").arg(suffix(3)), headingRot);
        statement->writeStr(r + 10, days + 6, QCoreApplication::translate("FormDochUzavierka", "Stravné lístky"), headingRot);
        // Read back from the sheet, so the height is computed from what was really written, in the
        // program's language and with the code suffixes.
        QStringList turned;
        for (int c = 2; c <= days + 6; ++c)
            turned << statement->readStr(r + 10, c);
        statement->setRow(r + 10, rotatedHeadingHeight(turned, fontSize));
        // The last row holds the group's totals, so three rows mean two people. Without rows this
        // is -1 and the loop does not run.
        const int people = int(rows.size()) - 1;
        for (int k = 0; k < people; ++k) {
            status(QCoreApplication::translate("FormDochUzavierka", "Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2 ...").arg(k + 1).arg(rows.size()));
            const QStringList row = rows.at(k).toStringList();
            // The block's title, legend and headings take the rows r to r + 10, so the first
            // person stands in row r + 11.
            const int rr = r + 11 + k;
            statement->writeStr(rr, 0, row.value(0), cellLeft);
            statement->writeStr(rr, 1, row.value(1), cellLeft);
            QStringList dayTexts;
            for (int c = 2; c <= days + 6; ++c) {
                QString v = row.value(c);
                // Only the day cells decide the height of the row; the month figures are not
                // measured.
                if (c <= days + 1)
                    dayTexts << v;
                // The sign from addPersonRows() can stand only in the paid column. It is cut from
                // the text, and the red format shows it instead.
                if (c == days + 5 && v.endsWith(QLatin1Char('@'))) {
                    v.chop(1);
                    statement->writeStr(rr, c, v, cellRed);
                } else {
                    statement->writeStr(rr, c, v, cell);
                }
            }
            statement->setRow(rr, dayRowHeight(dayTexts, regular ? regular->size() : 10));
        }
        // The row of the last person. With r = 0 and three people it is 13, the totals stand in
        // row 14 and the next block starts at row 18.
        const int last = people > 0 ? r + 10 + people : r + 10;
        const QStringList totals = rows.value(rows.size() - 1).toStringList();
        writeMerged(statement, last + 1, last + 1, 0, days + 1, QCoreApplication::translate("FormDochUzavierka", "Súčet za %1:").arg(groupWord), cellLeftBold);
        for (int i = 0; i < 5; ++i)
            statement->writeStr(last + 1, days + 2 + i, totals.value(i), cell);
        statement->setRow(last + 1, 26);
        // Widths belong to the whole sheet, not to a block. They depend only on the number of
        // days, so each further block sets the same ones again.
        statement->setCol(0, 0, 8.3);
        statement->setCol(1, 1, 15.71);
        statement->setCol(2, days + 2, 5);
        statement->setCol(days + 4, days + 5, 7);
        statement->setCol(days + 6, days + 6, 5);
        r = last + 5;
        // The break is set at the next block's first row, so that each group begins on a new page.
        statement->setHorPageBreak(r);
        statement->setFooter(pagerFooter(), 0.0);
        return r;
    }

    // One group's overview of time and wage components from row r; the row of the next block.
    int writeOverviewBlock(sheets::Sheet *overview, const QVariantMap &group, int r)
    {
        const int n = int(names.size());
        // With codes in use there are 13 suffixes more than names, ten before the entries and
        // three after them; without codes there is a single empty one.
        const int s = int(suffixes.size());
        const QVariantList rows = group.value(QStringLiteral("prehladRow")).toList();
        writeMerged(overview, r, r, 4, 10, QCoreApplication::translate("FormDochUzavierka", "Prehľad časových a mzdových zložiek"), title);
        writeMerged(overview, r, r, 11, 13, QCoreApplication::translate("FormDochUzavierka", "za mesiac:"), titleRight);
        writeMerged(overview, r, r, 14, 15, period, textBold);
        writeMerged(overview, r + 2, r + 2, 1, 2, groupLabel, textBold);
        writeMerged(overview, r + 3, r + 3, 1, 30, group.value(QStringLiteral("branchName")).toString(), textBold);
        writeMerged(overview, r + 5, r + 7, 1, 15, legend, text);
        overview->writeStr(r + 9, 0, QCoreApplication::translate("FormDochUzavierka", "Os. číslo"), heading);
        overview->writeStr(r + 9, 1, QCoreApplication::translate("FormDochUzavierka", "Zamestnanec"), heading);
        // In the order of the first five figures of addPersonRows(). The suffixes 5 to 9 belong to
        // them; the lower numbers serve the statement's headings.
        const QStringList heads{QCoreApplication::translate("FormDochUzavierka", "Práca soboty %1").arg(suffix(5)), QCoreApplication::translate("FormDochUzavierka", "Práca nedele %1").arg(suffix(6)),
                                QCoreApplication::translate("FormDochUzavierka", "Nadčas %1").arg(suffix(7)), QCoreApplication::translate("FormDochUzavierka", "Príplatok za sviatok %1").arg(suffix(8)),
                                QCoreApplication::translate("FormDochUzavierka", "Náhrada za sviatok %1").arg(suffix(9))};
        for (int i = 0; i < heads.size(); ++i)
            overview->writeStr(r + 9, 2 + i, heads.at(i), headingRotC);
        // The entries start in column 7, behind the number, the name and five figures. The suffix
        // of entry j is at 10 + j.
        for (int j = 0; j < n; ++j)
            overview->writeStr(r + 9, 7 + j, names.at(j) + suffix(10 + j), headingRotC);
        // The three agreement columns follow the entries: with 4 entries they are the columns 11,
        // 12 and 13. Their suffixes are counted from the end, because the number of entries before
        // them varies.
        overview->writeStr(r + 9, n + 7, QCoreApplication::translate("FormDochUzavierka", "Práca soboty %1").arg(suffix(s - 3)), headingRotC);
        overview->writeStr(r + 9, n + 8, QCoreApplication::translate("FormDochUzavierka", "Práca nedele %1").arg(suffix(s - 2)), headingRotC);
        overview->writeStr(r + 9, n + 9, QCoreApplication::translate("FormDochUzavierka", "Odpr. sviatky %1").arg(suffix(s - 1)), headingRotC);
        overview->setRow(r + 9, rotatedHeadingHeight(QStringList(heads) << names
                                                         << QCoreApplication::translate("FormDochUzavierka", "Práca soboty %1")
                                                         << QCoreApplication::translate("FormDochUzavierka", "Odpr. sviatky %1"),
                                                     fontSize));
        const int people = int(rows.size()) - 1;
        for (int k = 0; k < people; ++k) {
            status(QCoreApplication::translate("FormDochUzavierka", "Pripravujem data pre Prehľad časových a mzdových zložiek (zamestnanec %1/%2 ...")
                       .arg(k + 1)
                       .arg(rows.size()));
            const QStringList row = rows.at(k).toStringList();
            // People start one row higher than on the statement, as the headings take a single row
            // here.
            const int rr = r + 10 + k;
            overview->writeStr(rr, 0, row.value(0), cellLeft);
            overview->writeStr(rr, 1, row.value(1), cellLeft);
            for (int c = 2; c < row.size(); ++c)
                overview->writeStr(rr, c, row.at(c), cell);
            overview->setRow(rr, 26);
        }
        // With r = 0 and two people this is 11, the totals stand in row 12 and the next block
        // starts at row 16.
        const int last = people > 0 ? r + 9 + people : r + 9;
        const QStringList totals = rows.value(rows.size() - 1).toStringList();
        writeMerged(overview, last + 1, last + 1, 0, 1, QCoreApplication::translate("FormDochUzavierka", "Súčet za %1:").arg(groupWord), cellLeftBold);
        // The total row has no number and no name, so its first cell belongs in column 2.
        for (int i = 0; i < totals.size(); ++i)
            overview->writeStr(last + 1, 2 + i, totals.at(i), cell);
        overview->setRow(last + 1, 26);
        overview->setCol(0, 0, 12);
        overview->setCol(1, 1, 25);
        overview->setCol(2, n + 10, 5);
        r = last + 5;
        overview->setHorPageBreak(r);
        overview->setFooter(pagerFooter(), 0.0);
        return r;
    }
};

} // namespace

bool SumRepMN::writeWorkbook(const QString &fileName, bool useXlsx, QString *error, const Progress &progress) const
{
    // The writer exists for this one call, so the book and its formats are gone once the file has
    // been saved.
    return SummaryWriter(m_records, progress).write(fileName, useXlsx, error);
}

QString WageClaimsByBranch::defaultFileName(const QDate &month, bool useXlsx)
{
    return QCoreApplication::translate("FormDochUzavierka", "VykazMNstredisko_%1").arg(month.toString(QStringLiteral("MMyyyy")))
           + (useXlsx ? QStringLiteral(".xlsx") : QStringLiteral(".xls"));
}

namespace {

// The statement of wage claims and the overview of time and wage components, two sheets per
// branch, in one book.
class BranchClaimsWriter
{
public:
    // Any day of the month may be passed: `month` becomes its first day, and `monthEnd`, the start
    // of the next month, is itself excluded. The callbacks are kept as references and have to
    // outlive the writer.
    BranchClaimsWriter(const QDate &monthDate, const SumRepMN::Progress &progress, const WageClaimsByBranch::PersonStep &person)
        : month(monthDate.year(), monthDate.month(), 1), monthKey(month.year() * 100 + month.month()),
          monthBegin(month.startOfDay().toSecsSinceEpoch()), monthEnd(month.addMonths(1).startOfDay().toSecsSinceEpoch()),
          days(month.daysInMonth()), monthText(month.toString(QStringLiteral("MM/yyyy"))), progress(progress),
          personStep(person)
    {
    }

    int write(const QString &fileName, const QList<uint> &uids, bool useXlsx, const WageClaimsByBranch::BranchStep &step,
              QString *error)
    {
        const QMap<QString, Group> groups = branchGroups(idList(uids), context);
        // Also the case when no people were given or the query failed. No book is made then, and
        // -1 tells this apart from a failed save, which gives -2.
        if (groups.isEmpty())
            return -1;
        auto owned = ClosureSheets::createBook(fileName, useXlsx, false);
        book = &*owned;
        makeFormats();
        branches = int(groups.size());
        int written = 0;
        for (auto group = groups.cbegin(); group != groups.cend(); ++group, ++written) {
            // The callback gets the number of branches already done and can end the run by
            // returning false. What was written until then is still saved.
            if (step && !step(written, branches))
                break;
            const QString branch = group.key();
            const InterTypes types = loadInterTypes(context);
            people = loadPeople(group.value().uids);
            sheets::Sheet *sheet = writeClaims(branch, group.value().address, types);
            // The overview cannot be made on its own: writeClaims() reads the people's days and
            // collects `columns`, from which writeOverview() takes its type columns and sums.
            if (!sheet)
                continue;
            writeOverview(sheet, branch, group.value().address, types);
        }
        if (progress)
            progress(QCoreApplication::translate("FormDochUzavierka", "Vytváram súbor XLS"));
        if (!book->save(fileName)) {
            qWarning("! libXL Error: %s", qPrintable(book->errorMessage()));
            if (error)
                *error = book->errorMessage();
            return -2;
        }
        return written;
    }

private:
    // One row on both sheets of a branch. `days` is filled by writeClaims() and used again by
    // writeOverview(), which therefore does not read the interruptions itself.
    struct Person
    {
        uint uid;
        QString pid, name;
        PersonDays days;
    };

    const char *const context = "FormDochUzavierka::specialReportWageClaimsBranchly()";
    const char *const log = "FormDochUzavierka::specialReportWageClaimsBranchly() ERROR:";
    const QDate month;
    const int monthKey;
    const qint64 monthBegin;
    const qint64 monthEnd;
    const int days;
    const QString monthText;
    const SumRepMN::Progress &progress;
    const WageClaimsByBranch::PersonStep &personStep;
    sheets::Book *book = nullptr;
    sheets::Font *fontData = nullptr;
    sheets::Format *fmtTitle = nullptr, *fmtTitleRight = nullptr, *fmtCell = nullptr, *fmtCellLeft = nullptr,
                   *fmtCellLeftBold = nullptr, *fmtPlainLeft = nullptr, *fmtPlainLeftBold = nullptr,
                   *fmtCellData = nullptr, *fmtCellBold = nullptr, *fmtCellBoldVertical = nullptr,
                   *fmtCellWeekend = nullptr, *fmtCellWeekendVertical = nullptr;
    int branches = 0;
    // Counts sheets, not branches, which is why the progress text sets it against twice the number
    // of branches.
    int finished = 0;
    QList<Person> people;
    QList<uint> columns; // the branch's interruption types, in the order of first occurrence

    // This workbook has no decimal mode. Being static, the function can be passed to dayText()
    // directly.
    static QString timeText(qint64 secs) { return secsToTimeString(secs, 2, false); }

    void makeFormats()
    {
        const int decFormat = book->addCustomNumFormat(QStringLiteral("#0.00"));
        sheets::Font *fontBold = book->addFont();
        fontBold->setBold(true);
        // Only the data cells take their size from the setting. The title and heading fonts keep
        // the book's default size, so the setting does not change them.
        fontData = book->addFont();
        fontData->setSize(GlobalSettings::variableGet(QStringLiteral("vykazMN.fontSize"), 10).toInt());
        sheets::Font *fontRed = book->addFont();
        fontRed->setColor(sheets::COLOR_RED);
        const auto derived = [this](sheets::Format *from) { return book->addFormat(from); };
        fmtTitle = book->addFormat();
        fmtTitle->setFont(fontBold);
        fmtTitleRight = derived(fmtTitle);
        fmtTitleRight->setAlignH(sheets::ALIGNH_RIGHT);
        // The common cell with border, alignment and wrap. It is completed before the first format
        // is derived from it, since the derived ones start with its settings.
        fmtCell = book->addFormat();
        fmtCell->setBorder();
        fmtCell->setBorderColor(sheets::COLOR_BLACK);
        fmtCell->setAlignV(sheets::ALIGNV_TOP);
        fmtCell->setAlignH(sheets::ALIGNH_CENTER);
        fmtCell->setNumFormat(decFormat);
        fmtCell->setWrap();
        fmtCellLeft = derived(fmtCell);
        fmtCellLeft->setAlignH(sheets::ALIGNH_LEFT);
        fmtCellLeftBold = derived(fmtCellLeft);
        fmtCellLeftBold->setFont(fontBold);
        fmtPlainLeft = book->addFormat();
        fmtPlainLeft->setAlignH(sheets::ALIGNH_LEFT);
        fmtPlainLeft->setAlignV(sheets::ALIGNV_TOP);
        fmtPlainLeft->setWrap();
        fmtPlainLeftBold = derived(fmtPlainLeft);
        fmtPlainLeftBold->setFont(fontBold);
        fmtCellData = derived(fmtCell);
        fmtCellData->setFont(fontData);
        fmtCellBold = derived(fmtCell);
        fmtCellBold->setFont(fontBold);
        fmtCellBoldVertical = derived(fmtCellBold);
        fmtCellBoldVertical->setRotation(90);
        fmtCellWeekend = derived(fmtCell);
        fmtCellWeekend->setFont(fontRed);
        fmtCellWeekendVertical = derived(fmtCellWeekend);
        fmtCellWeekendVertical->setRotation(90);
    }

    // A time above zero, else a blank cell.
    void time(sheets::Sheet *sheet, int r, int c, qint64 secs) const
    {
        // An empty cell is still written with the format, so that it keeps its border.
        if (secs > 0)
            sheet->writeStr(r, c, timeText(secs), fmtCellData);
        else
            sheet->writeBlank(r, c, fmtCellData);
    }

    QList<Person> loadPeople(const QList<uint> &uids) const
    {
        QList<Person> list;
        for (uint uid : uids) {
            QSqlQuery q;
            q.prepare(QStringLiteral("SELECT pid, title, name, surname, title2, gid, did, pamId FROM people WHERE uid = ? "
                                     "AND status = 1"));
            q.addBindValue(uid);
            // Without a current record the person's row has no number and name, but counts.
            Person person{uid, QString(), QString(), {}};
            if (q.exec() && q.next()) {
                person.pid = q.value(0).toString();
                person.name = personText(q.value(3).toString(), q.value(2).toString(), q.value(1).toString(),
                                         q.value(4).toString());
            }
            logError(q, "ERROR:", context);
            list.append(person);
        }
        return list;
    }

    // The selected person, the status line and the person's number and name at the start of a row.
    void personStart(sheets::Sheet *target, int r, int j) const
    {
        // The callback gets both the index within the branch and the uid, as the index alone does
        // not tell the person's place in a longer list.
        if (personStep)
            personStep(j, people.at(j).uid);
        // During the first sheet `finished` is still 0. The claims and the overview count as one
        // sheet each, so three branches make 6.
        if (progress)
            progress(QCoreApplication::translate("FormDochUzavierka", "Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2 | hárok %3/%4) ...")
                         .arg(j + 1)
                         .arg(int(people.size()))
                         .arg(finished)
                         .arg(branches * 2));
        target->writeStr(r, 0, people.at(j).pid, fmtCellLeft);
        target->writeStr(r, 1, people.at(j).name, fmtCellLeft);
    }

    // The statement of wage claims; null when the sheet could not be added.
    sheets::Sheet *writeClaims(const QString &branch, const QString &address, const InterTypes &types)
    {
        const int count = int(people.size());
        sheets::Sheet *sheet = addSetUpSheet(*book, QCoreApplication::translate("FormDochUzavierka", "%1 - Výkaz MN za stredisko"), branch, log);
        if (!sheet)
            return nullptr;
        // The month's label over six day columns: "für den Monat:" needs them.
        writeMerged(sheet, 0, 0, 7, 25, QCoreApplication::translate("FormDochUzavierka", "Výkaz mzdových nárokov za stredisko"), fmtTitle);
        writeMerged(sheet, 0, 0, 26, 31, QCoreApplication::translate("FormDochUzavierka", "za mesiac:"), fmtTitleRight);
        writeMerged(sheet, 2, 2, 1, 2, QCoreApplication::translate("FormDochUzavierka", "Stredisko:"), fmtPlainLeftBold);
        writeMerged(sheet, 5, 7, 1, 32, types.legend, fmtPlainLeft);
        writeMerged(sheet, 9, 10, 0, 0, QCoreApplication::translate("FormDochUzavierka", "Os. číslo"), fmtCellBold);
        writeMerged(sheet, 9, 10, 1, 1, QCoreApplication::translate("FormDochUzavierka", "Zamestnanec"), fmtCellBold);
        // `month` is the first day, so d - 1 days are added, and day d goes to column d + 1,
        // behind the number and the name.
        for (int d = 1; d <= days; ++d) {
            const int dow = month.addDays(d - 1).dayOfWeek();
            sheet->writeStr(9, d + 1, QString::number(d), dow >= 6 ? fmtCellWeekend : fmtCellBold);
            sheet->writeStr(10, d + 1, weekdayName(dow), dow >= 6 ? fmtCellWeekendVertical : fmtCellBoldVertical);
        }
        writeMerged(sheet, 9, 9, days + 2, days + 5, QCoreApplication::translate("FormDochUzavierka", "Celkom"), fmtCellBold);
        sheet->writeStr(10, days + 2, QCoreApplication::translate("FormDochUzavierka", "Odpr. celkom"), fmtCellBoldVertical);
        sheet->writeStr(10, days + 3, QCoreApplication::translate("FormDochUzavierka", "Odpr. sviatky"), fmtCellBoldVertical);
        sheet->writeStr(10, days + 4, QCoreApplication::translate("FormDochUzavierka", "Práca v noci"), fmtCellBoldVertical);
        sheet->writeStr(10, days + 5, QCoreApplication::translate("FormDochUzavierka", "Stravné lístky"), fmtCellBoldVertical);
        writeMerged(sheet, 9, 10, days + 6, days + 6, QCoreApplication::translate("FormDochUzavierka", "Poznámky - podpis"), fmtCellBold);
        writeMerged(sheet, 0, 0, 32, 33, monthText, fmtPlainLeftBold);
        writeMerged(sheet, 3, 3, 1, 30, QStringLiteral("%1 %2").arg(branch, address), fmtPlainLeftBold);
        QStringList turned;
        // The turned headings are read back for their height, so this has to follow the writing of
        // row 10.
        for (int c = 2; c <= days + 5; ++c)
            turned << sheet->readStr(10, c);
        sheet->setRow(10, rotatedHeadingHeight(turned, 10, 55.5));
        sheet->setCol(0, 0, 8.3);
        sheet->setCol(1, 1, 15.71);
        sheet->setCol(2, days + 5, 5.0);
        sheet->setCol(days + 6, days + 6, 13.0);

        // Emptied for each branch, so that its overview shows only types that occur among its own
        // people. The list is complete only after the loop below, which is why the overview is
        // written afterwards.
        columns.clear();
        qint64 tWork = 0, tHoliday = 0, tNight = 0, tVouchers = 0;
        for (int j = 0; j < count; ++j) {
            // A reference, because the days read here have to stay in the list for the overview.
            Person &p = people[j];
            const int r = 11 + j;
            personStart(sheet, r, j);
            // With `anyWork` set, a day with negative work appears here too, while the summary's
            // statement leaves it out.
            p.days = readDays(p.uid, monthBegin, monthEnd, types.countsAsWork, context, true);
            for (uint iid : p.days.typeOrder)
                if (!columns.contains(iid))
                    columns.append(iid);
            QStringList dayTexts;
            for (int d = 1; d <= days; ++d) {
                dayTexts << dayText(p.days, d, types.shortcutOf, false, timeText);
                sheet->writeStr(r, d + 1, dayTexts.last(), fmtCellData);
            }
            QSqlQuery q;
            // The cancelled balance is taken off, but not below 0: a work of 36000 with a saldo_c
            // of 3600 gives 32400, with a saldo_c of 40000 it gives 0. A saldo_c that is NULL or
            // not above 0 leaves the work as it is.
            q.prepare(QStringLiteral("SELECT IF(saldo_c > 0, IF(work > saldo_c, work - saldo_c, 0), work) work, vouchers, "
                                     "night, holidaySum FROM atten_month am WHERE (am.month = ?) AND uid = ?"));
            q.addBindValue(monthKey);
            q.addBindValue(p.uid);
            if (q.exec() && q.next()) {
                const qint64 work = q.value(0).toLongLong();
                const qint64 holiday = q.value(3).toLongLong();
                const qint64 night = q.value(2).toLongLong();
                // Taken as an integer as a number converts to one: to the nearest, halves away from
                // zero (20.5 gives 21, as the voucher print counts them). The stored DECIMAL arrives
                // as text, which converted directly would give 0.
                const int vouchers = Vouchers::roundVouchers(q.value(1).toDouble());
                time(sheet, r, days + 2, work);
                time(sheet, r, days + 3, holiday);
                time(sheet, r, days + 4, night);
                // Only values above 0 are added, just as time() shows only those, so the total
                // agrees with the visible cells.
                tWork += qMax<qint64>(0, work);
                tHoliday += qMax<qint64>(0, holiday);
                tNight += qMax<qint64>(0, night);
                if (vouchers > 0) {
                    sheet->writeStr(r, days + 5, QString::number(vouchers), fmtCellData);
                    tVouchers += vouchers;
                } else {
                    sheet->writeBlank(r, days + 5, fmtCellData);
                }
            }
            logError(q, "ERROR [atten_month]:", context);
            sheet->writeBlank(r, days + 6, fmtCellData);
            sheet->setRow(r, dayRowHeight(dayTexts, fontData->size()));
        }
        // The row directly below the last person: with four people, in the rows 11 to 14, it is
        // row 15.
        const int total = 11 + count;
        writeMerged(sheet, total, total, 0, days + 1, QCoreApplication::translate("FormDochUzavierka", "Súčet za stredisko:"), fmtCellLeftBold);
        time(sheet, total, days + 2, tWork);
        time(sheet, total, days + 3, tHoliday);
        time(sheet, total, days + 4, tNight);
        if (tVouchers > 0)
            sheet->writeStr(total, days + 5, QString::number(tVouchers), fmtCellData);
        else
            sheet->writeBlank(total, days + 5, fmtCellData);
        sheet->writeBlank(total, days + 6, fmtCellData);
        sheet->setRow(total, 26);
        // The month's totals ("160:00") on one line.
        for (int c = days + 2; c <= days + 4; ++c)
            sheet->setCol(c, c, std::max(5.0, sheets::contentColumnWidth(sheet, c)));
        // The heading rows 0 to 10 stay in view while scrolling and are repeated on each printed
        // page.
        sheet->split(11, 0);
        sheet->setPrintRepeatRows(0, 10);
        ++finished;
        sheet->setFooter(pagerFooter(), 0.0);
        return sheet;
    }

    // The overview of time and wage components; it also widens the claims sheet's last column.
    void writeOverview(sheets::Sheet *sheet, const QString &branch, const QString &address, const InterTypes &types)
    {
        // Works on the `people` and `columns` that writeClaims() left for the same branch, so it
        // must run before the next branch replaces them.
        const int count = int(people.size());
        sheets::Sheet *overview = addSetUpSheet(*book, QCoreApplication::translate("FormDochUzavierka", "%1 - Prehľad čas. a mzd. zložiek"), branch, log);
        if (!overview)
            return;
        writeMerged(overview, 0, 0, 4, 10, QCoreApplication::translate("FormDochUzavierka", "Prehľad časových a mzdových zložiek"), fmtTitle);
        writeMerged(overview, 0, 0, 11, 13, QCoreApplication::translate("FormDochUzavierka", "za mesiac:"), fmtTitleRight);
        writeMerged(overview, 0, 0, 14, 15, monthText, fmtPlainLeftBold);
        writeMerged(overview, 2, 2, 1, 2, QCoreApplication::translate("FormDochUzavierka", "Stredisko:"), fmtPlainLeftBold);
        writeMerged(overview, 3, 3, 1, 30, QStringLiteral("%1 %2").arg(branch, address), fmtPlainLeftBold);
        writeMerged(overview, 5, 7, 1, 15, types.legend, fmtPlainLeft);
        const QStringList heads{QCoreApplication::translate("FormDochUzavierka", "Os. číslo"), QCoreApplication::translate("FormDochUzavierka", "Zamestnanec"), QCoreApplication::translate("FormDochUzavierka", "Práca soboty"), QCoreApplication::translate("FormDochUzavierka", "Práca nedele"), QCoreApplication::translate("FormDochUzavierka", "Nadčas"),
                                QCoreApplication::translate("FormDochUzavierka", "Náhrada za sviatok")};
        for (int c = 0; c < heads.size(); ++c)
            overview->writeStr(9, c, heads.at(c), fmtCellBold);
        // The types start in column 6, behind the number, the name and four figures, in the order
        // in which they first occurred in the branch.
        for (int k = 0; k < columns.size(); ++k)
            overview->writeStr(9, 6 + k, types.shortcutOf.value(columns.at(k)), fmtCellBold);
        overview->setCol(0, 0, 8.3);
        overview->setCol(1, 1, 15.71);
        overview->setCol(2, days + 5, 8.5);
        overview->setCol(days + 6, days + 6, 13.0);
        const bool advanced = GlobalSettings::variableGet(QStringLiteral("advancedOvertime"), 0).toInt() == 1;
        const bool groupsPlan = GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled")).toBool();
        qint64 tSat = 0, tSun = 0, tOvertime = 0, tComp = 0;
        QList<qint64> columnTotals(columns.size(), 0);
        for (int j = 0; j < count; ++j) {
            const Person &p = people.at(j);
            // The headings take one row here, so the people start at row 10, one higher than on
            // the claims sheet.
            const int r = 10 + j;
            personStart(overview, r, j);
            qint64 sat = 0, sun = 0;
            QSqlQuery q;
            q.prepare(QStringLiteral("SELECT day6sum, day7sum FROM atten_month am WHERE (am.month = ?) AND uid = ?"));
            q.addBindValue(monthKey);
            q.addBindValue(p.uid);
            if (q.exec() && q.next()) {
                sat = q.value(0).toLongLong();
                sun = q.value(1).toLongLong();
            }
            logError(q, "ERROR [atten_month]:", context);
            // Overtime and compensation come from the helpers that the summary uses too, so the
            // same person, month and settings give the same figures in both workbooks.
            const qint64 overtime = overtimeOf(p.uid, monthKey, advanced, context);
            const qint64 comp = holidayCompensationOf(p.uid, monthKey, groupsPlan, context);
            const qint64 figures[] = {sat, sun, overtime, comp};
            for (int i = 0; i < 4; ++i)
                time(overview, r, 2 + i, figures[i]);
            // A negative figure shows as a blank cell and is kept out of the total as well.
            // Overtime needs no such limit, as overtimeOf() does not go below 0.
            tSat += qMax<qint64>(0, sat);
            tSun += qMax<qint64>(0, sun);
            tOvertime += overtime;
            tComp += comp;
            for (int k = 0; k < columns.size(); ++k) {
                // A type that this person did not have gives 0, which time() leaves as an empty
                // cell with its border.
                const qint64 v = p.days.typeTotals.value(columns.at(k));
                time(overview, r, 6 + k, v);
                columnTotals[k] += v;
            }
            overview->setRow(r, 26);
        }
        // The total row follows the last person; its number and name cells are merged for the
        // label, and the sums stand under the same columns as the figures above.
        const int last = 10 + count;
        writeMerged(overview, last, last, 0, 1, QCoreApplication::translate("FormDochUzavierka", "Súčet za stredisko:"), fmtCellLeftBold);
        const qint64 totals[] = {tSat, tSun, tOvertime, tComp};
        for (int i = 0; i < 4; ++i)
            time(overview, last, 2 + i, totals[i]);
        for (int k = 0; k < columns.size(); ++k)
            time(overview, last, 6 + k, columnTotals.at(k));
        overview->setRow(last, 26);
        sheet->setCol(33, 33, 5.6);
        ++finished;
        // Ten heading rows stay in view here, 0 to 9, against eleven on the claims sheet with its
        // second row of weekday names.
        overview->split(10, 0);
        overview->setPrintRepeatRows(0, 9);
        overview->setFooter(pagerFooter(), 0.0);
    }
};

} // namespace

int WageClaimsByBranch::write(const QString &fileName, const QList<uint> &uids, const QDate &monthDate, bool useXlsx,
                              const SumRepMN::Progress &progress, const BranchStep &step, QString *error,
                              const PersonStep &person)
{
    // The writer is a temporary that lives until the end of this statement, so its references to
    // the two callbacks stay valid throughout the run.
    return BranchClaimsWriter(monthDate, progress, person).write(fileName, uids, useXlsx, step, error);
}
