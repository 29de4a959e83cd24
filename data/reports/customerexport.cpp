/*
 * Builds one month's payroll workbook for a list of people. CustomerExport::write hands the job to
 * a CustomerSheetWriter, which writes the headings, copies the month from the central database
 * into an in-memory SQLite database and then fills one row per person from that copy. The staging
 * table expdata mixes month totals, days and interruptions, told apart by which of their columns
 * are NULL. The order matters: shortcuts are loaded before the month is staged, because staging
 * counts the bonus-reducing absences by shortcut, and departments are set on the staged rows
 * before any person is read.
 */
#include "customerexport.h"

#include "texthelpers.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

#include <cmath>

namespace {

using namespace sheets;
const char *const Log = "DialogAttenDBDovrak::on_butSave_clicked()";

// Column of item k of the interruption lists: E, then K to U.
int itemColumn(int k)
{
    // Items 1 to 11 follow the five surcharge columns 5 to 9: k = 1 gives 10 (K) and k = 11 gives
    // 20 (U). Together with FixedColumns they fill columns 4 to 42 without overlap, so a further
    // item would run into column 21.
    return k == 0 ? 4 : 9 + k;
}

// One payroll column with a fixed place: its 0-based number, then the texts of rows 5, 6 and 7. A
// null heading leaves the cell to the merge with its left neighbour (30 under 29), and a null code
// stands for the configured kodColW (column 22).
struct Fixed
{
    int col;
    const char *heading;
    const char *unit;
    const char *code;
};

// The columns that are not interruption items (W's code comes from the settings).
const Fixed FixedColumns[] = {
    {5, "Príplatok nadčas 25% PM", "hodiny", "11110"},
    {6, "Príplatok sobota 50% MM", "hodiny", "11511"},
    {7, "Príplatok nedeľa 100% MM", "hodiny", "11512"},
    {8, "Príplatok sviatok 100% PM", "hodiny", "11131"},
    {9, "Príplatok za nočnú prácu 40% MM", "hodiny", "11121"},
    {21, "Odmeny mesačné", "čiastka", "11710"},
    {22, "Dochádzková odmena", "čiastka", nullptr},
    {23, "Odmeny kvartálne", "čiastka", "11540"},
    {24, "Odmeny ročné", "čiastka", "11750"},
    {25, "Odmeny špeciál", "čiastka", "11713"},
    {26, "Benefity", "čiastka", "11931"},
    {27, "Odmeny za odporúčanie", "čiastka", "11542"},
    {28, "Príspevok na dopravu", "čiastka", "11930"},
    {29, "Pracovná pohotovosť", "aktívna", "212.20"},
    {30, nullptr, "neaktívna", "212.20"},
    {31, "Nepeňažný príjem", "čiastka", "33213"},
    {32, "Zrážky - stravné", "čiastka", "43062"},
    {33, "Zrážka_extra", "čiastka", "43066"},
    {34, "Záloha", "čiastka", "44011"},
    {35, "Odstupné", "čiastka", "25010"},
    {36, "Dohoda o brigádnickej práci študenta", "hodiny", "21330"},
    {37, "Dohoda o pracovnej činnosti", "hodiny", "21310"},
    {38, "Dohoda o vykonaní práce", "hodiny", "21320"},
    {39, "DOH_Prípl. za nočnú prácu 40% MM", "hodiny", "11121"},
    {40, "DOH_Prípl. práca v sobotu 50% MM", "hodiny", "11513"},
    {41, "DOH_Prípl. práca v nedeľu 100% MM", "hodiny", "11514"},
    {42, "DOH_Prípl. práca vo sviatok 100%", "hodiny", "11132"},
};
// The loops that lay down blank cells run up to this column, so it has to move along with the last
// entry of FixedColumns; a column beyond it would have no frame where a person has no value.
constexpr int LastCol = 42;

// The customer's import reads these texts as they are, whatever the program's language.
QString fixedText(const char *text)
{
    return QString::fromUtf8(text);
}

// Quarter hours of `secs`.
double quarters(double secs)
{
    // Whole quarters are counted first and then turned back into hours: 5000 s are 83.33 minutes
    // or 5.55 quarters, so 5 remain and give 1.25. Less than 900 s gives 0, and a negative sum
    // goes down, not towards zero (-100 s gives -0.25), which hoursCell then leaves out.
    return std::floor(secs / 3600.0 * 60.0 / 15.0) * 15.0 / 60.0;
}

} // namespace

// The three lists run in parallel with twelve entries each: entry k belongs to column
// itemColumn(k), so LEK, the second heading and code 630 meet in column K. An entry added, removed
// or moved in one list has to change in all three, and a heading must hold no comma, since the
// comma separates entries.
const char *const CustomerExport::DefaultShortcuts = "DOV,LEK,L_D,L_T,LPZ,DK,SVA,DIE,POH,SV,NEV,ABS";
const char *const CustomerExport::DefaultNames =
    "Čerpanie dovolenky,Náhr. príjmu - lekár,Náhr. príjmu - lekár doprovod,Náhr. príjmu - lekár -tehotenstvo,"
    "Náhr. príjmu - lekár - príkaz zamestnávateľa,Platené voľno - darovanie krvi,Platené voľno - svadba,"
    "Platené voľno - narodenie dieťaťa,Platené voľno - pohreb,Študijné voľno,Neplatené voľno,Absencia";
const char *const CustomerExport::DefaultCodes = "210,630,640,613,616,614,612,615,611,930,420,1510";

double CustomerExport::timeRoundDown(double hours, int minutes)
{
    // Counts whole steps, then converts back to hours: 1.6 h with 15 minutes are 96 minutes or 6.4
    // steps, so 6 steps or 1.5 h remain. `minutes` has to be positive, as it is a divisor.
    return std::floor(hours * 60.0 / minutes) * minutes / 60.0;
}

namespace {

// One month's claims: the sheet's headings, the month copied into a staging database, then one
// row per person read from it.
class CustomerSheetWriter
{
public:
    // `people` and `st` are kept as references, so the writer must not outlive the caller's
    // arguments.
    CustomerSheetWriter(const QString &fileName, const QDate &monthDate, const QList<ReportKit::Person> &people,
                        const CustomerExport::Settings &st, const QString &connectionName)
        : fileName(fileName), month(ReportKit::firstOfMonth(monthDate)), people(people), st(st),
          connectionName(connectionName), book(ReportKit::newBook(fileName, st.useXlsx))
    {
    }

    // Database errors are logged and do not stop the export: a failed query leaves its values out
    // of the sheet, while the result still counts all the people.
    ReportKit::Result write()
    {
        sheet = book->addSheet(QStringLiteral("Export pre mzdy"));
        sheet->setDisplayGridlines(false);
        sheet->setPrintGridlines(true);
        sheet->setLandscape(true);
        sheet->setMarginLeft(0.1968);
        sheet->setMarginRight(0.1968);
        sheet->setMarginTop(0.1968);
        sheet->setFooter(QStringLiteral("Strana &P/&N"), 0.5);
        makeFormats();
        writeHeadings();

        // Staging.
        monthStart = ReportKit::dayStart(month);
        // nextMonthStart is the exclusive upper bound of the queries, whereas lastDayStart serves
        // the employment test of the bonus. quarterStart goes back two months, so that range
        // covers the month and the two before it.
        nextMonthStart = ReportKit::dayStart(month.addMonths(1));
        quarterStart = ReportKit::dayStart(month.addMonths(-2));
        lastDayStart = ReportKit::dayStart(month.addMonths(1).addDays(-1));
        ids = ReportKit::uids(people);
        loadShortcuts();
        {
            // This handle ends with its block, and database() below opens the connection by its
            // name. The database lives in memory, so its content is gone once the connection
            // closes.
            QSqlDatabase lite = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
            lite.setDatabaseName(QStringLiteral(":memory:"));
        }
        QSqlDatabase lite = QSqlDatabase::database(connectionName);
        if (!lite.isOpen())
            qWarning("%s ::: SQLite ERROR: %s", Log, qPrintable(lite.lastError().text()));
        {
            QSqlQuery s(lite);
            createStagingTables(s);
            // One transaction around all inserts and updates spares SQLite a commit for every row.
            lite.transaction();
            if (!ids.isEmpty())
                stageMonth(s);
            // Has to follow stageMonth: the inserts leave `did` NULL, and the department filters
            // in writePeople would match nothing. One update covers the person's rows of all three
            // kinds.
            for (const ReportKit::Person &p : people)
                staging(s, QStringLiteral("UPDATE expdata SET did = ? WHERE uid = ?"), {p.did, p.uid});
            lite.commit();
            writePeople(s);
        }
        lite.close();
        // Qt wants no query or handle of a connection left when it is removed. The query went with
        // its block above and this assignment drops the last handle; without it removeDatabase
        // would warn that the connection is still in use.
        lite = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);

        // Row 8 is the first person's row and column 3 the first one after number, surname and
        // name, so headings and names stay in view while scrolling.
        sheet->split(8, 3);
        sheet->setPrintRepeatRows(0, 7);
        sheet->setPrintRepeatCols(0, 3);
        ReportKit::Result result;
        result.rows = int(people.size());
        ReportKit::save(*book, fileName, result);
        return result;
    }

private:
    const QString fileName;
    const QDate month;
    const QList<ReportKit::Person> &people;
    const CustomerExport::Settings &st;
    const QString connectionName;
    // Owns the workbook; the sheet and format pointers below come from it and are not deleted
    // here.
    std::unique_ptr<Book> book;
    Sheet *sheet = nullptr;
    Format *headPerson = nullptr, *headItem = nullptr, *headCode = nullptr, *value = nullptr, *text = nullptr;
    qint64 monthStart = 0, nextMonthStart = 0, quarterStart = 0, lastDayStart = 0;
    QList<uint> ids;
    // Bonus-reducing absence records per person, counted in stageMonth and read for the attendance
    // bonus; a person without an entry reads as 0.
    QHash<uint, int> numAbsDays;
    // The same query in both directions: by iid, stageMonth decides whether an absence reduces the
    // bonus; by shortcut, writePeople finds the staged records of a configured column.
    QHash<uint, QString> iidToShortcut;
    QHash<QString, uint> byShortcut;

    void makeFormats()
    {
        const Color green = Book::colorPack(233, 250, 210), lightYellow = Book::colorPack(255, 242, 204),
                    yellow = Book::colorPack(255, 230, 153);
        Font *bold = book->addFont();
        bold->setBold(true);
        bold->setSize(9);
        const int decimal = book->addCustomNumFormat(QStringLiteral("#0.00"));
        Format *headBase = book->addFormat();
        headBase->setAlignH(ALIGNH_CENTER);
        headBase->setAlignV(ALIGNV_CENTER);
        headBase->setBorder(BORDERSTYLE_MEDIUM);
        headBase->setFont(bold);
        headBase->setWrap(true);
        // Starts from a copy of headBase, so alignment, border, font and wrap have to be set
        // before the first call.
        const auto filled = [&](Color c) {
            Format *f = book->addFormat(headBase);
            f->setFillPattern(FILLPATTERN_SOLID);
            f->setPatternForegroundColor(c);
            return f;
        };
        headPerson = filled(green);
        headItem = filled(lightYellow);
        headCode = filled(yellow);
        value = book->addFormat();
        value->setBorder(BORDERSTYLE_THIN);
        value->setBorderColor(COLOR_BLACK);
        value->setAlignV(ALIGNV_TOP);
        value->setAlignH(ALIGNH_CENTER);
        value->setNumFormat(decimal);
        value->setWrap(true);
        // Copies `value` with its border and number format, so this has to come after `value` is
        // complete.
        text = book->addFormat(value);
        text->setAlignH(ALIGNH_LEFT);
    }

    void writeHeadings()
    {
        sheet->setCol(0, LastCol, 15);
        sheet->setRow(5, 65);
        sheet->writeStr(0, 0, st.organisation, text);
        sheet->writeStr(1, 0, fixedText("Obdobie výplaty:"), text);
        sheet->writeStr(1, 3, month.toString(QStringLiteral("yyyy-MM")), text);
        // Framed blanks go in first because column 30 gets no heading of its own and would leave
        // its half of the merged cell without a frame.
        for (int c = 4; c <= LastCol; ++c)
            sheet->writeBlank(5, c, headItem);
        sheet->writeStr(5, 0, fixedText("Osobné číslo"), headPerson);
        sheet->writeStr(5, 1, fixedText("Priezvisko"), headPerson);
        sheet->writeStr(5, 2, fixedText("Meno"), headPerson);
        for (int k = 0; k < 12; ++k) {
            const int col = itemColumn(k);
            // value(k) gives an empty text beyond the end of a list, so settings with fewer than
            // twelve entries leave headings blank instead of failing.
            sheet->writeStr(5, col, st.names.value(k), headItem);
            sheet->writeStr(6, col, QStringLiteral("hodiny"), headCode);
            sheet->writeStr(7, col, st.codes.value(k), headCode);
        }
        for (const Fixed &f : FixedColumns) {
            if (f.heading)
                sheet->writeStr(5, f.col, fixedText(f.heading), headItem);
            sheet->writeStr(6, f.col, QString::fromUtf8(f.unit), headCode);
            sheet->writeStr(7, f.col, f.code ? QString::fromLatin1(f.code) : st.kodColW, headCode);
        }
        sheet->setMerge(5, 5, 29, 30);
    }

    void loadShortcuts()
    {
        // Leaves out iid 2, which stageMonth does stage, so no configured shortcut can select it.
        // Where two interruptions share a shortcut, the higher iid stays in byShortcut, because
        // the rows come in iid order and insert replaces.
        QSqlQuery q;
        if (q.exec(QStringLiteral("SELECT iid, shortcut FROM inters WHERE iid > 2 AND iid < 1000 ORDER BY iid")))
            while (q.next()) {
                iidToShortcut.insert(q.value(0).toUInt(), q.value(1).toString());
                byShortcut.insert(q.value(1).toString(), q.value(0).toUInt());
            }
    }

    static bool staging(QSqlQuery &s, const QString &sql, const QVariantList &binds = {})
    {
        // Binds are positional, in the order of the question marks. The query object is shared by
        // all staging calls, and a new call discards the rows of the one before, so a caller has
        // to finish reading first.
        s.prepare(sql);
        for (const QVariant &b : binds)
            s.addBindValue(b);
        if (!s.exec()) {
            qWarning("%s ::: SQLite ERROR: %s", Log, qPrintable(s.lastError().text()));
            return false;
        }
        return true;
    }

    static QVariant first(QSqlQuery &s, const QString &sql, const QVariantList &binds)
    {
        // An error, a missing row and a NULL sum all become 0 once the caller converts the value,
        // so callers need no test of their own.
        if (staging(s, sql, binds) && s.next())
            return s.value(0);
        return QVariant();
    }

    static void createStagingTables(QSqlQuery &s)
    {
        const auto drop = [&](const char *table) {
            if (!s.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(table))))
                qWarning("#%s ::: SQLite ERROR: (DROP TABLE [%s]) :: %s", Log, table, qPrintable(s.lastError().text()));
        };
        drop("expdata");
        // What stays NULL tells the rows apart: month totals fill neither iid, fund nor dom, day
        // rows fill fund and dom, interruption rows fill iid and duration. The sums and the
        // `monthly` filter of writePeople rest on this, so a new insert has to keep to the
        // pattern.
        staging(s, QStringLiteral("CREATE TABLE IF NOT EXISTS expdata (id INTEGER PRIMARY KEY, uid INT, typePP INT, did INT, iid INT, "
                                  "duration INT, intFund INT, dom INT, fund INT, expFund INT, work INT, overTime INT, workSat INT, "
                                  "workSun INT, workHol INT, workNight INT)"));
        drop("expQuartFund");
        // Day and month number identify a person's day without the year, because a range of three
        // consecutive months never repeats a month number.
        staging(s, QStringLiteral("CREATE TABLE IF NOT EXISTS expQuartFund (id INTEGER PRIMARY KEY, uid INT, day INT, month INT, fund INT)"));
    }

    // The month's records of the people from the central database.
    void stageMonth(QSqlQuery &s)
    {
        // `q` reads the central database while `s` writes the staging one, so the rows of `q` stay
        // open during the inserts. The last read has to remain last: it looks up day funds which
        // the third has stored.
        QSqlQuery q;
        // The ids are bound first, so `uid IN (%1)` has to come before the other placeholders in
        // the SQL. After them follows either the month number or the range, whose end is
        // exclusive; with `withMonth` the range is ignored.
        const auto central = [&](const QString &sql, qint64 from, qint64 to, bool withMonth) {
            q.prepare(sql.arg(idPlaceholders(ids.size())));
            bindIds(q, ids);
            if (withMonth)
                q.addBindValue(ReportKit::monthNumber(month));
            else {
                q.addBindValue(from);
                q.addBindValue(to);
            }
            if (q.exec())
                return true;
            qWarning("%s: ERROR %s", Log, qPrintable(q.lastError().text()));
            return false;
        };
        if (central(QStringLiteral("SELECT uid, fond, work, saldo_p, totalSaldo, night, day6sum, day7sum, holidaySum FROM "
                                   "atten_month a WHERE uid IN (%1) AND a.month = ? ORDER BY uid"),
                    0, 0, true))
            while (q.next())
                staging(s, QStringLiteral("INSERT INTO expdata (uid, overTime, work, workSat, workSun, workHol, workNight) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        {q.value(0), (st.advancedOvertime ? q.value(3) : q.value(4)).toLongLong(), q.value(2).toLongLong(),
                         q.value(6).toLongLong(), q.value(7).toLongLong(), q.value(8).toLongLong(), q.value(5).toLongLong()});
        // The conversions turn a NULL fund or dom into 0, so a day row can't pass for a month
        // total, which is recognised by those NULLs.
        if (central(QStringLiteral("SELECT uid, fond, expFund, work, dom FROM atten a WHERE uid IN (%1) AND a.date >= ? "
                                   "AND a.date < ? AND ok > 0 ORDER BY uid"),
                    monthStart, nextMonthStart, false))
            while (q.next())
                staging(s, QStringLiteral("INSERT INTO expdata (uid, fund, expFund, work, dom) VALUES (?, ?, ?, ?, ?)"),
                        {q.value(0), q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong(), q.value(4).toInt()});
        // The day's fund is `fond`, or `expFund` where `fond` is not positive.
        if (central(QStringLiteral("SELECT uid, IF(fond > 0, fond, expFund) fund, a.date FROM atten a WHERE uid IN (%1) "
                                   "AND a.date >= ? AND a.date < ? AND ok > 0 ORDER BY uid"),
                    quarterStart, nextMonthStart, false))
            while (q.next()) {
                const QDate d = QDateTime::fromSecsSinceEpoch(q.value(2).toLongLong()).date();
                staging(s, QStringLiteral("INSERT INTO expQuartFund (uid, fund, month, day) VALUES (?, ?, ?, ?)"),
                        {q.value(0), q.value(1).toLongLong(), d.month(), d.day()});
            }
        if (central(QStringLiteral("SELECT uid, iid, duration, ad.from FROM atten_data ad WHERE uid IN (%1) AND ad.from >= ? "
                                   "AND ad.from < ? AND del = 0 AND iid > 1 AND iid < 1000 ORDER BY uid"),
                    monthStart, nextMonthStart, false))
            while (q.next()) {
                const uint uid = q.value(0).toUInt(), iid = q.value(1).toUInt();
                const qint64 duration = q.value(2).toLongLong();
                staging(s, QStringLiteral("INSERT INTO expdata (uid, iid, duration) VALUES (?, ?, ?)"), {uid, iid, duration});
                // Bonus-reducing absences of at least the share of the day's fund.
                if (iid <= 2 || !st.bonusDecShortcuts.contains(iidToShortcut.value(iid)))
                    continue;
                const QDate d = QDateTime::fromSecsSinceEpoch(q.value(3).toLongLong()).date();
                qint64 dayFund = 0;
                if (staging(s, QStringLiteral("SELECT fund FROM expQuartFund WHERE day = ? AND month = ? AND uid = ?"),
                            {d.day(), d.month(), uid})
                    && s.next())
                    dayFund = s.value(0).toLongLong();
                // The fund is divided in whole seconds before the percentage is applied: 28800 s
                // at 50 percent give 288 * 50 = 14400 s, which an absence of exactly four hours
                // reaches. Records are counted, not days, so two of them on one day count as two.
                if (duration >= (dayFund / 100) * st.absMinPercent) {
                    ++numAbsDays[uid];
                    qDebug() << "numAbsDaysHash[uid] <uid, iid, day, month>" << uid << iid << d.day() << d.month();
                }
            }
    }

    // One row per person, read from the staging database.
    void writePeople(QSqlQuery &s)
    {
        // The department of the claims by its id, bound after the person; "-všetky-" (0) filters
        // nothing, the bonus included (compared with the list position, another department's
        // people would be counted).
        const QString deptFilter = st.departId > 0 ? QStringLiteral(" AND did = ?") : QString();
        const auto withDept = [&](QVariantList binds) {
            if (st.departId > 0)
                binds << st.departId;
            return binds;
        };
        const qint64 threshold = st.otherMinTime ? timeStringToSecs(st.minTime) : 14400;
        // An unknown shortcut gives 0, an iid that is never staged, so its sum is 0 and the bonus
        // is not affected.
        const uint absIid = byShortcut.value(st.absenceShortcut, 0);
        const QString monthly = QStringLiteral(" AND iid IS NULL AND fund IS NULL AND dom IS NULL");
        int row = 8;
        for (const ReportKit::Person &p : people) {
            // Framed blanks go in first and the values written later take their place, so a column
            // without a value keeps its frame.
            for (int c = 4; c <= LastCol; ++c)
                sheet->writeBlank(row, c, value);
            sheet->writeStr(row, 0, QString::number(p.pid), text);
            sheet->writeStr(row, 1, p.name, text);
            sheet->writeStr(row, 2, p.firstName, text);
            // Rounds the sum and not its parts: three absences of 10 minutes make 1800 s and 0.5
            // h, where rounding them singly would give 0. A result of 0 leaves the blank cell.
            const auto hoursCell = [&](int col, double secs) {
                const double h = quarters(secs);
                if (h > 0)
                    sheet->writeNum(row, col, h, value);
            };
            // The limit of 12 protects the fixed columns: a thirteenth shortcut would land in
            // column 21.
            for (int k = 0; k < st.shortcuts.size() && k < 12; ++k)
                hoursCell(itemColumn(k), first(s, QStringLiteral("SELECT SUM(duration) FROM expdata WHERE iid = ? AND uid = ?"),
                                               {byShortcut.value(st.shortcuts.at(k), 0), p.uid})
                                             .toDouble());
            // Overtime, weekend, holiday, night and agreement hours come from the monthly record only:
            // without one, the first day row's work would stand for the month's agreement hours.
            const auto monthValue = [&](const char *column) {
                return first(s, QStringLiteral("SELECT %1 FROM expdata WHERE uid = ?%2").arg(QLatin1String(column), monthly), {p.uid})
                    .toDouble();
            };
            hoursCell(5, monthValue("overTime"));
            // Types below 5 fill the surcharge columns 6 to 9, the others the DOH_ columns 39 to
            // 42, so a person never appears in both sets.
            const bool employee = p.type < 5;
            hoursCell(employee ? 6 : 40, monthValue("workSat"));
            hoursCell(employee ? 7 : 41, monthValue("workSun"));
            hoursCell(employee ? 8 : 42, monthValue("workHol"));
            hoursCell(employee ? 9 : 39, monthValue("workNight"));
            // Types 5, 6 and 7 go to columns 36, 37 and 38, the three kinds of agreement.
            if (p.type >= 5 && p.type <= 7)
                hoursCell(36 + p.type - 5, monthValue("work"));
            // Transport allowance per day with enough work.
            double transport = 0;
            // `dom > 0` rejects month totals and interruption rows, whose dom is NULL, so their
            // work is not taken for a day's. With the four-hour limit, days of 5, 3 and 8 hours
            // add sumCest twice.
            if (staging(s, QStringLiteral("SELECT work FROM expdata WHERE uid = ?%1 AND work > 0 AND dom > 0").arg(deptFilter),
                        withDept({p.uid})))
                while (s.next())
                    if (s.value(0).toLongLong() >= threshold)
                        transport += st.sumCest;
            if (transport > 0)
                sheet->writeNum(row, 28, transport, value);
            // Attendance bonus: no unexcused absence, at most one reducing absence, employed the whole month.
            const qint64 absSeconds =
                first(s, QStringLiteral("SELECT SUM(duration) FROM expdata WHERE uid = ?%1 AND iid = ?").arg(deptFilter),
                      withDept({p.uid}) << absIid)
                    .toLongLong();
            // Without this test a person with nothing staged would pass as free of absences and
            // get the full amount.
            const bool hasRecords = first(s, QStringLiteral("SELECT COUNT(*) FROM expdata WHERE uid = ?"), {p.uid}).toInt() > 0;
            if (absSeconds == 0 && hasRecords) {
                const bool inDepartment = st.departId <= 0 || p.did == st.departId;
                const int days = numAbsDays.value(p.uid);
                // No counted absence gives 50, one gives 20, two or more give 0 and therefore no
                // cell.
                const int amount = days == 0 ? 50 : days == 1 ? 20 : 0;
                // An `end` of 0 or less means an open end; otherwise it has to reach the start of
                // the month's last day. Somebody who begins on the second day of the month gets no
                // bonus.
                const bool employed = p.begin <= monthStart && (p.end <= 0 || p.end >= lastDayStart);
                if (amount > 0 && inDepartment && employed)
                    sheet->writeNum(row, 22, amount, value);
            }
            ++row;
        }
    }
};

} // namespace

ReportKit::Result CustomerExport::write(const QString &fileName, const QDate &monthDate,
                                        const QList<ReportKit::Person> &people, const Settings &st,
                                        const QString &connectionName)
{
    return CustomerSheetWriter(fileName, monthDate, people, st, connectionName).write();
}
