/*
 * Builds a workbook with one wage statement sheet per person from the attendance tables. For each
 * uid write() looks up the person, group and department, lets StatementSheet::layout() draw the
 * empty form, and then has fill() put the month's values into it; the file is saved once after the
 * last person. Rows and columns are zero-based and fixed: day d stands on row d + 6, so layout()
 * and fill() must agree on each position. Times in the database are seconds and appear on the
 * sheet as hours. A failed query is logged and leaves its cells empty, while a sheet that cannot
 * be added or a failed save ends the run with false.
 */
#include "employeestatement.h"

#include "closuresheets.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "standbytime.h"
#include "timehelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlQuery>

#include <algorithm>

namespace {


void warn(const char *label, const QSqlQuery &q)
{
    qWarning("FormDochUzavierka::specialReport_NsPLC() ERROR%s: %s", label, qPrintable(q.lastError().text()));
}

// Runs `sql` with the values bound in order; false (logged with `label`) on failure.
bool run(QSqlQuery &q, const QString &sql, const QVariantList &values, const char *label = "")
{
    // One QSqlQuery serves many statements in turn, as prepare() drops the previous one. True only
    // means that the statement ran: a result without rows is true as well, so callers still have
    // to ask next().
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (q.exec())
        return true;
    warn(label, q);
    return false;
}

QString timeText(qint64 secs)
{
    return secsToTimeString(secs, 3, true);
}

struct Formats
{
    explicit Formats(sheets::Book &book)
    {
        sheets::Font *bold = book.addFont();
        bold->setBold(true);
        sheets::Font *small = book.addFont();
        small->setSize(8);
        const int twoDecimals = book.addCustomNumFormat(QStringLiteral("#0.00"));
        title = book.addFormat();
        title->setFont(bold);
        cell = book.addFormat();
        cell->setBorder(sheets::BORDERSTYLE_THIN);
        cell->setBorderColor(sheets::COLOR_BLACK);
        cell->setAlignH(sheets::ALIGNH_CENTER);
        cell->setAlignV(sheets::ALIGNV_CENTER);
        cell->setNumFormat(twoDecimals);
        cell->setWrap();
        // The derived formats start from `cell` or `cellLeft`, so borders, wrapping and the number
        // format are set on the base before anything is derived from it. `cellSmall` gets its
        // wrapping along this way, and fill() needs that for cells with several lines.
        cellLeft = book.addFormat(cell);
        cellLeft->setAlignH(sheets::ALIGNH_LEFT);
        cellLeftBold = book.addFormat(cellLeft);
        cellLeftBold->setFont(bold);
        left = book.addFormat();
        left->setAlignH(sheets::ALIGNH_LEFT);
        cellSmall = book.addFormat(cellLeft);
        cellSmall->setFont(small);
        underline = book.addFormat();
        underline->setBorderBottom(sheets::BORDERSTYLE_THIN);
        underline->setBorderBottomColor(sheets::COLOR_BLACK);
        topMedium = book.addFormat(cell);
        topMedium->setBorderTop(sheets::BORDERSTYLE_MEDIUM);
        rightMedium = book.addFormat(cell);
        rightMedium->setBorderRight(sheets::BORDERSTYLE_MEDIUM);
        bottomMedium = book.addFormat(cell);
        bottomMedium->setBorderBottom(sheets::BORDERSTYLE_MEDIUM);
    }
    sheets::Format *title, *cell, *cellLeft, *cellLeftBold, *left, *cellSmall, *underline, *topMedium, *rightMedium,
        *bottomMedium;
};

class StatementSheet
{
public:
    // The formats are held by reference and the sheet by plain pointer: both the Formats object
    // and the workbook have to outlive this object, as they do in write().
    StatementSheet(sheets::Sheet *sheet, const Formats &f) : s(sheet), f(f) {}

    void layout();
    void text(int r, int c, const QString &value, sheets::Format *fmt = nullptr) { s->writeStr(r, c, value, fmt); }
    // layout() writes blanks into these same cells, so it has to run before any number is written;
    // called afterwards it would wipe the values.
    void number(int r, int c, double value) { s->writeNum(r, c, value); }

private:
    void block(int r, int c1, int c2, const QString &value, sheets::Format *fmt)
    {
        // The format goes into each cell of the range, not just the first, so that the merged
        // block has its border all round. A null `value` leaves the block blank for a later write,
        // and a single-cell range is not merged.
        for (int c = c1; c <= c2; ++c)
            s->writeBlank(r, c, fmt);
        if (!value.isNull())
            s->writeStr(r, c1, value, fmt);
        if (c2 > c1)
            s->setMerge(r, r, c1, c2);
    }

    sheets::Sheet *s;
    const Formats &f;
};

void StatementSheet::layout()
{
    sheets::setUpLandscapePage(s);
    s->setMarginBottom(0.1968);
    s->setCol(0, 16, 7);
    s->setCol(17, 18, 6);
    s->setCol(19, 19, 10);
    s->setCol(20, 20, 16);
    s->setCol(21, 21, 2);
    s->setRow(4, 49);
    s->setRow(5, 25);
    s->setRow(6, 25.5);

    text(0, 7, QCoreApplication::translate("FormDochUzavierka", "Výkaz mzdových nárokov"), f.title);
    text(0, 12, QCoreApplication::translate("FormDochUzavierka", "za mesiac:"));
    text(0, 17, QCoreApplication::translate("FormDochUzavierka", "Pracovisko:"));
    s->setMerge(0, 0, 19, 20);
    for (int c = 0; c <= 13; ++c)
        s->writeBlank(1, c, f.underline);
    text(2, 0, QCoreApplication::translate("FormDochUzavierka", "Priezvisko:"), f.left);
    text(2, 4, QCoreApplication::translate("FormDochUzavierka", "Meno:"), f.left);
    text(2, 7, QCoreApplication::translate("FormDochUzavierka", "Titul:"), f.left);
    text(2, 10, QCoreApplication::translate("FormDochUzavierka", "Funkcia:"), f.left);
    block(3, 0, 3, QCoreApplication::translate("FormDochUzavierka", "Týždenný fond pracovnej doby:"), f.cellLeft);
    block(3, 4, 5, QString(), f.cellLeft);
    block(3, 6, 9, QCoreApplication::translate("FormDochUzavierka", "Norma hodín v mesiaci:"), f.cellLeft);
    block(3, 10, 11, QString(), f.cellLeft);
    block(3, 16, 17, QCoreApplication::translate("FormDochUzavierka", "Osobné číslo:"), f.cellLeft);
    block(3, 18, 20, QString(), f.cellLeft);

    for (int c = 0; c <= 3; ++c)
        s->writeBlank(4, c, f.topMedium);
    block(4, 4, 4, QCoreApplication::translate("FormDochUzavierka", "mzdové zvýhod nenie"), f.topMedium);
    block(4, 5, 5, QCoreApplication::translate("FormDochUzavierka", "sťažený výkon práce"), f.topMedium);
    block(4, 6, 8, QCoreApplication::translate("FormDochUzavierka", "nočná práca"), f.topMedium);
    block(4, 9, 11, QCoreApplication::translate("FormDochUzavierka", "práca nadčas - aktívna časť pracovnej pohotovosti"), f.topMedium);
    block(4, 12, 14, QCoreApplication::translate("FormDochUzavierka", "neaktívna časť pracovnej pohotovosti"), f.topMedium);
    block(4, 15, 17, QCoreApplication::translate("FormDochUzavierka", "neaktívna časť pracovnej pohotovosti"), f.topMedium);

    const QStringList heads{QCoreApplication::translate("FormDochUzavierka", "dátum"),       QCoreApplication::translate("FormDochUzavierka", "príchod"),     QCoreApplication::translate("FormDochUzavierka", "odchod"),      QCoreApplication::translate("FormDochUzavierka", "počet hodín"), QCoreApplication::translate("FormDochUzavierka", "počet hodín"),
                            QCoreApplication::translate("FormDochUzavierka", "počet hodín"), QCoreApplication::translate("FormDochUzavierka", "príchod"),     QCoreApplication::translate("FormDochUzavierka", "odchod"),      QCoreApplication::translate("FormDochUzavierka", "počet hodín"), QCoreApplication::translate("FormDochUzavierka", "príchod"),
                            QCoreApplication::translate("FormDochUzavierka", "odchod"),      QCoreApplication::translate("FormDochUzavierka", "počet hodín"), QCoreApplication::translate("FormDochUzavierka", "príchod"),     QCoreApplication::translate("FormDochUzavierka", "odchod"),      QCoreApplication::translate("FormDochUzavierka", "počet hodín"),
                            QCoreApplication::translate("FormDochUzavierka", "príchod"),     QCoreApplication::translate("FormDochUzavierka", "odchod"),      QCoreApplication::translate("FormDochUzavierka", "počet hodín")};
    // The list has 18 entries for columns 0 to 17; the last one closes the day table and takes the
    // thicker right edge.
    for (int c = 0; c < heads.size(); ++c)
        text(5, c, heads.at(c), c == 17 ? f.rightMedium : f.cell);

    block(6, 0, 2, QCoreApplication::translate("FormDochUzavierka", "prevod z min. mesiaca"), f.cell);
    s->writeBlank(6, 3, f.cell);
    s->writeBlank(6, 17, f.rightMedium);
    text(6, 18, QCoreApplication::translate("FormDochUzavierka", "Druh"), f.topMedium);
    text(6, 19, QCoreApplication::translate("FormDochUzavierka", "hodiny"), f.topMedium);
    text(6, 20, QCoreApplication::translate("FormDochUzavierka", "čiastka"), f.topMedium);

    for (int day = 1; day <= 31; ++day) {
        const int r = day + 6;
        text(r, 0, QString::number(day), f.cell);
        for (int c = 1; c <= 16; ++c)
            s->writeBlank(r, c, f.cell);
        s->writeBlank(r, 17, f.rightMedium);
        for (int c = 18; c <= 20; ++c)
            s->writeBlank(r, c, f.cell);
    }
    const QStringList codes{QStringLiteral("11"), QStringLiteral("15"), QStringLiteral("36"), QStringLiteral("38"),
                            QStringLiteral("42"), QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("52"),
                            QStringLiteral("66"), QStringLiteral("68")};
    // The order of the codes fixes the rows that fill() writes to: code k stands on row 7 + k, so
    // "36" is on row 9, "38" on row 10 and "50" on row 12. Inserting a code in the middle moves
    // the later ones and needs the same shift in fill().
    for (int k = 0; k < codes.size(); ++k)
        text(7 + k, 18, codes.at(k), f.cell);

    block(38, 0, 2, QCoreApplication::translate("FormDochUzavierka", "Celkom:"), f.cellLeftBold);
    // These columns hold hours; the pairs between them hold begin and end times, which have no sum
    // and get merged blanks below. Formulas count rows from 1, so days 1 to 31 on rows 7 to 37
    // become 8 to 38, for example SUM(D8:D38) for column 3. The carry on row 6 stays outside the
    // sum.
    for (int c : {3, 4, 5, 8, 11, 14, 17}) {
        const QString col = sheets::columnName(c);
        s->writeFormula(38, c, QStringLiteral("SUM(%1:%2)").arg(col + QLatin1Char('8'), col + QStringLiteral("38")),
                        c == 17 ? f.rightMedium : f.cell);
    }
    for (int c : {6, 9, 12, 15})
        block(38, c, c + 1, QString(), f.cell);
    for (int c = 18; c <= 20; ++c)
        s->writeBlank(38, c, f.bottomMedium);

    block(39, 0, 2, QCoreApplication::translate("FormDochUzavierka", "Prevod do nasl. mes."), f.cellLeft);
    s->writeBlank(39, 3, f.rightMedium);
    block(39, 15, 17, QCoreApplication::translate("FormDochUzavierka", "druh"), f.topMedium);
    block(39, 18, 19, QCoreApplication::translate("FormDochUzavierka", "od"), f.topMedium);
    block(39, 20, 20, QCoreApplication::translate("FormDochUzavierka", "do"), f.topMedium);
    for (int r = 40; r <= 42; ++r) {
        block(r, 15, 17, QString(), f.cell);
        block(r, 18, 19, QString(), f.cell);
        s->writeBlank(r, 20, f.cell);
    }
    block(41, 0, 4, QCoreApplication::translate("FormDochUzavierka", "Podpis pracovníka"), f.cellLeft);
    block(41, 5, 7, QString(), f.cellLeft);
    block(42, 0, 4, QCoreApplication::translate("FormDochUzavierka", "Podpis vedúceho pracovníka"), f.cellLeft);
    block(42, 5, 7, QString(), f.cellLeft);
}

// The values of one person's sheet.
void fill(StatementSheet &sheet, const Formats &f, uint uid, const QString &pid, const QDate &month, uint monthBegin,
          uint monthEnd, bool advancedOvertime, int nightBegin, int nightEnd)
{
    // The month table is keyed by year and month in one number, for example 202403 for March 2024.
    const int monthKey = month.year() * 100 + month.month();
    QSqlQuery q;
    if (run(q, QStringLiteral("SELECT fond, wFond FROM atten_month am WHERE am.month = ? AND uid = ?"), {monthKey, uid},
            " [atten_month] ")
        && q.next()) {
        if (q.value(1).toDouble() > 0)
            sheet.number(3, 4, q.value(1).toDouble() / 3600);
        if (q.value(0).toDouble() > 0)
            sheet.number(3, 10, q.value(0).toDouble() / 3600);
    }
    sheet.text(3, 18, pid);

    // The carry from the previous month: the first day's balance before its own difference.
    if (run(q, QStringLiteral("SELECT dom, diff, saldo FROM atten a WHERE (a.date >= ? AND a.date < ?) AND uid = ?"),
            {monthBegin, monthEnd, uid})) {
        while (q.next()) {
            if (q.value(0).toInt() != 1)
                continue;
            const qint64 saldo = q.value(2).toLongLong();
            // `saldo` already includes the day's own `diff`, so subtracting it gives the balance
            // before that day. With a saldo of 9000 and a diff of 1800 the carry is 7200 seconds,
            // written as 2.00 hours.
            const double carry = double(saldo - q.value(1).toLongLong()) / 3600;
            if (saldo > 0 && carry > 0)
                sheet.number(6, 3, carry);
        }
    }
    const QDate next = month.addMonths(1);
    if (Tarvo::debugLevel())
        qDebug("1st day of next month is: %s", qPrintable(next.toString(QStringLiteral("dd.MM.yyyy"))));
    // The balance at the end of this month is read from the first day of the next one, again as
    // saldo minus diff. If that day has no record yet, the cell of the carry stays empty.
    if (run(q, QStringLiteral("SELECT saldo, diff FROM atten a WHERE a.date = ? AND uid = ?"),
            {next.startOfDay().toSecsSinceEpoch(), uid})
        && q.next()) {
        const qint64 carry = q.value(0).toLongLong() - q.value(1).toLongLong();
        if (Tarvo::debugLevel())
            qDebug("saldo prenos: %.2f", double(carry) / 3600);
        if (carry > 0)
            sheet.number(39, 3, double(carry) / 3600);
    }

    double nightTotal = 0;
    // `leave` is a reserved word in MySQL; written after the alias and a dot it is accepted
    // without quotes.
    if (run(q, QStringLiteral("SELECT dom, entry, a.leave, work, night, freeDay, dow FROM atten a "
                              "WHERE a.date >= ? AND a.date < ? AND uid = ?"),
            {monthBegin, monthEnd, uid})) {
        while (q.next()) {
            // A day number outside 1 to 31 would land in the heading or in the totals, so such a
            // record is skipped, its night hours included.
            const int r = q.value(0).toInt() + 6;
            if (r < 7 || r > 37)
                continue;
            const qint64 entry = q.value(1).toLongLong();
            const qint64 leave = q.value(2).toLongLong();
            const double w = q.value(3).toDouble() / 3600;
            const double h = q.value(4).toDouble() / 3600;
            nightTotal += h;
            if (w > 0) {
                sheet.text(r, 1, timeText(entry), f.cellSmall);
                sheet.text(r, 2, timeText(leave), f.cellSmall);
                sheet.number(r, 3, w);
                // Hours worked on a day flagged free, or with `dow` above 5, appear a second time
                // in column 4; the plain count in column 3 keeps them too.
                if (q.value(5).toInt() != 0 || q.value(6).toInt() > 5)
                    sheet.number(r, 4, w);
            }
            if (h > 0) {
                // Picks the span shown for the night hours. If the stay reaches past the begin of
                // the night, it runs from there to the departure: night from 22:00 and leaving at
                // 23:30 gives 22:00 to 23:30. Otherwise the night part lies in the morning:
                // arriving at 04:00 with the night ending at 06:00 gives 04:00 to 06:00, and when
                // the night ended before the arrival the whole stay is shown.
                qint64 from = nightBegin, to = leave;
                if (!(nightBegin < leave)) {
                    from = entry;
                    to = nightEnd <= entry ? leave : nightEnd;
                }
                // With arrival and departure both 0 there is no span to show; the hours alone are
                // written.
                if (entry + leave != 0) {
                    sheet.text(r, 6, timeText(from), f.cellSmall);
                    sheet.text(r, 7, timeText(to), f.cellSmall);
                }
                sheet.number(r, 8, h);
            }
        }
    }

    // Readiness by calendar day: each day's part of a standby on that day's row, a part past
    // midnight from 00:00. A standby with at least one whole hour worked is active, its days
    // showing the whole hours each completes (counted from its begin, so that they add up to the
    // standby's own); any other lies in the band of its begin with its hours. Whole on its first
    // day, a month's last night gave this statement hours after midnight that the payroll files
    // count in the next month, and the month's first morning none.
    QList<StandbyRow> rows;
    QList<StandbyWork> work;
    // A standby that began on the day before the month can run past midnight into the 1st, so
    // loading starts one day early. The step is made on the date, not by subtracting 86400,
    // because a day with a clock change is not 24 hours long.
    const qint64 dayBefore = QDateTime::fromSecsSinceEpoch(monthBegin).date().addDays(-1).startOfDay().toSecsSinceEpoch();
    QString error;
    if (!loadStandby(GlobalSettings::database(), {uid}, dayBefore, monthEnd, &rows, &work, &error, StandbyValidDays)) {
        qWarning().noquote() << "EmployeeStatement::fill(): SQL ERROR:" << error;
    } else {
        struct Cell {
            QList<QPair<qint64, qint64>> parts; // from, to
            double hours = 0;
        };
        QMap<QPair<int, int>, Cell> cells; // (row, column)
        for (const StandbyRow &s : rows) {
            // The column is chosen from whole hours worked first, then from the begin in seconds
            // after midnight: between 15:00 and 20:00 goes to column 12, between 22:00 and 31:00
            // (07:00 of the next day) to column 15. The bounds themselves are excluded, and a
            // standby that fits no case is left off the sheet.
            const qint64 wholeHours = s.wore / 3600;
            int col = -1;
            if (wholeHours > 0)
                col = 9;
            else if (s.begin > 54000 && s.begin < 72000)
                col = 12;
            else if (s.begin > 79200 && s.begin < 111600)
                col = 15;
            if (col < 0)
                continue;
            const StandbyParts parts = standbyParts(s.day, s.begin, s.end);
            const qint64 next = QDateTime::fromSecsSinceEpoch(s.day).date().addDays(1).startOfDay().toSecsSinceEpoch();
            // Both days, whichever month they lie in: the next day's share depends on the first's.
            const StandbyDays days = standbyByCalendarDay({s}, work, s.day, next + 1);
            // Whole hours reached on the first day; the next day gets the rest of the standby's
            // whole hours. With 1.5 hours worked before midnight and 3 in total the days show 1
            // and 2, where rounding each day by itself would give 1 and 1.
            const qint64 ownHours = days.value({s.uid, s.day}).worked / 3600;
            for (auto it = days.cbegin(); it != days.cend(); ++it) {
                const qint64 day = it.key().second;
                // Drops the days outside the month: the first day of a standby loaded from the day
                // before, and the part past midnight of one that began on the month's last day.
                if (day < qint64(monthBegin) || day >= qint64(monthEnd))
                    continue;
                const bool own = day == s.day;
                if (it.value().standby <= 0 && it.value().worked <= 0)
                    continue;
                const int r = QDateTime::fromSecsSinceEpoch(day).date().day() + 6;
                // A standby stored past the day's length begins after midnight.
                const qint64 from = own ? s.begin : qMax<qint64>(0, s.begin - (next - s.day));
                const qint64 to = own ? (parts.past > 0 ? 86400 : s.end) : from + parts.past;
                Cell &c = cells[{r, col}];
                c.parts << qMakePair(from, to);
                if (col == 9)
                    c.hours += double(own ? ownHours : wholeHours - ownHours);
                else
                    c.hours += double(it.value().standby) / 3600;
            }
        }
        // A day's parts in time order: one that meets the part before runs on with it, parts
        // apart are listed line by line.
        for (auto c = cells.begin(); c != cells.end(); ++c) {
            std::sort(c->parts.begin(), c->parts.end());
            QStringList from, to;
            qint64 spanFrom = c->parts.first().first, spanTo = c->parts.first().second;
            for (int i = 1; i <= c->parts.size(); ++i) {
                if (i < c->parts.size() && c->parts.at(i).first <= spanTo) {
                    spanTo = qMax(spanTo, c->parts.at(i).second);
                    continue;
                }
                from << timeText(spanFrom);
                to << timeText(spanTo);
                if (i < c->parts.size()) {
                    spanFrom = c->parts.at(i).first;
                    spanTo = c->parts.at(i).second;
                }
            }
            sheet.text(c.key().first, c.key().second, from.join(QLatin1Char('\n')), f.cellSmall);
            sheet.text(c.key().first, c.key().second + 1, to.join(QLatin1Char('\n')), f.cellSmall);
            sheet.number(c.key().first, c.key().second + 2, c->hours);
        }
    }

    const QString period = QStringLiteral("(at.date >= ? AND at.date < ?) AND %1 AND (ok > 0) AND (at.uid = ?)");
    const QVariantList binds{monthBegin, monthEnd, uid};
    // Sums one or two columns over the month and writes the result in hours beside the wage code
    // on `row`. With two columns the second is subtracted: 36000 and 7200 seconds give 10 - 2 = 8
    // hours. SUM over no rows is NULL, which reads as 0, and zero or negative results leave the
    // cell blank. The binds must keep the order of the question marks in `period`.
    const auto code = [&](int row, const QString &columns, const QString &condition) {
        if (!run(q, QStringLiteral("SELECT %1 FROM atten at WHERE ").arg(columns) + period.arg(condition), binds) || !q.next())
            return;
        const double v = q.value(0).toDouble() / 3600 - (q.record().count() > 1 ? q.value(1).toDouble() / 3600 : 0.0);
        if (v > 0)
            sheet.number(row, 19, v);
    };
    if (advancedOvertime)
        code(7, QStringLiteral("SUM(saldo_p), SUM(saldo_c)"), QStringLiteral("(saldo_p > 0) AND (hid IS NULL)"));
    else
        code(7, QStringLiteral("SUM(diff)"), QStringLiteral("(diff > 0) AND (hid IS NULL)"));
    code(9, QStringLiteral("SUM(work)"), QStringLiteral("(dow > 5 AND work > 0)"));
    code(10, QStringLiteral("SUM(work)"), QStringLiteral("(hid > 0) AND (dow < 6) AND (freeDay = 1)"));
    // The night hours were added up in the day loop above, so this line needs no query of its own
    // but has to follow that loop.
    if (nightTotal > 0)
        sheet.number(12, 19, nightTotal);
}

} // namespace

QString EmployeeStatement::defaultFileName(uint monthBegin, bool useXlsx)
{
    return QStringLiteral("%1.%2")
        .arg(QCoreApplication::translate("FormDochUzavierka", "VykazMNzam_%1")
                 .arg(QDateTime::fromSecsSinceEpoch(monthBegin).toString(QStringLiteral("MMyyyy"))),
             useXlsx ? QStringLiteral("xlsx") : QStringLiteral("xls"));
}

bool EmployeeStatement::write(const QString &fileName, const QList<uint> &uids, uint monthBegin, uint monthEnd,
                              bool useXlsx, const std::function<void(int, int)> &progress, QString *error)
{
    const bool advancedOvertime = GlobalSettings::variableGet(QStringLiteral("advancedOvertime"), false).toBool();
    const QDate month = QDateTime::fromSecsSinceEpoch(monthBegin).date();
    auto book = ClosureSheets::createBook(fileName, useXlsx);
    const Formats f(*book);
    const int n = int(uids.size());
    for (int k = 0; k < n; ++k) {
        if (progress)
            progress(k + 1, n);
        const uint uid = uids.at(k);
        // Without a matching row for the uid these stay empty and the ids 0: the person still gets
        // a sheet, only without name, group and department.
        QString pid, title, name, surname, groupName, department;
        uint gid = 0, did = 0;
        QSqlQuery q;
        if (run(q, QStringLiteral("SELECT pid, title, name, surname, title2, gid, did, pamId FROM people "
                                  "WHERE uid = ? AND status = 1"),
                {uid})
            && q.next()) {
            pid = q.value(0).toString();
            title = q.value(1).toString();
            if (!q.value(4).toString().isEmpty())
                title += QStringLiteral(" | ") + q.value(4).toString();
            name = q.value(2).toString();
            surname = q.value(3).toString();
            gid = q.value(5).toUInt();
            did = q.value(6).toUInt();
        }
        const QString sheetName = n == 1 ? ClosureSheets::sheetName(*book, QCoreApplication::translate("FormDochUzavierka", "Tarvo - Výkaz MN"))
                                         : ClosureSheets::sheetName(*book, QStringLiteral("ID %1"), pid);
        sheets::Sheet *s = book->addSheet(sheetName);
        // Leaves before the save, so a failure at a later person means that no file is written at
        // all, not one with the sheets made so far.
        if (!s) {
            if (error)
                *error = book->errorMessage();
            return false;
        }
        int nightBegin = 0, nightEnd = 0;
        // `groups` is a reserved word in newer MySQL, hence the backquotes. A group that is not
        // found leaves the night bounds at 0.
        if (run(q, QStringLiteral("SELECT name, night_begin, night_end FROM `groups` WHERE gid = ?"), {gid}, " [groups]")
            && q.next()) {
            groupName = q.value(0).toString();
            nightBegin = q.value(1).toInt();
            nightEnd = q.value(2).toInt();
        }
        if (run(q, QStringLiteral("SELECT name FROM departs WHERE did = ?"), {did}, " [departs]") && q.next())
            department = q.value(0).toString();

        StatementSheet sheet(s, f);
        sheet.layout();
        sheet.text(0, 14, month.toString(QStringLiteral("MM/yyyy")));
        sheet.text(0, 19, groupName);
        sheet.text(2, 2, surname, f.title);
        sheet.text(2, 5, name, f.title);
        sheet.text(2, 8, title);
        sheet.text(2, 11, department);
        fill(sheet, f, uid, pid, month, monthBegin, monthEnd, advancedOvertime, nightBegin, nightEnd);
    }
    if (progress)
        progress(0, n);
    if (!book->save(fileName)) {
        qWarning("! libXL Error: %s", qPrintable(book->errorMessage()));
        if (error)
            *error = book->errorMessage();
        return false;
    }
    return true;
}
