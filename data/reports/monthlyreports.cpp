/*
 * Builds three month reports as workbooks with one line per person: the time account, the overtime
 * balance and the wide attendance sheet. The first two share Simple for the book, the headings and
 * the identity cells, and run one query per person inside the loop. The attendance report sets up
 * its own formats, reads the figures of all people at once into hashes keyed by uid, turns seconds
 * into hours there and only then writes the lines, some cells as spreadsheet formulas. A failed
 * query is logged and the lines are still written, without the figures it would have given.
 */
#include "monthlyreports.h"

#include "texthelpers.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace {

using namespace sheets;
using ReportKit::Person;

// QT_TRANSLATE_NOOP only marks the texts for translation; the lookup happens when the headings are
// written, with the context passed separately. That context has to match the one marked here.
const char *const AccountHeaders[] = {
    QT_TRANSLATE_NOOP("DialogMonthlyKPC", "OS.CISLO"), QT_TRANSLATE_NOOP("DialogMonthlyKPC", "MENO"),
    QT_TRANSLATE_NOOP("DialogMonthlyKPC", "SKUPINA"),  QT_TRANSLATE_NOOP("DialogMonthlyKPC", "PRENOS"),
    QT_TRANSLATE_NOOP("DialogMonthlyKPC", "PLNENIE"),  QT_TRANSLATE_NOOP("DialogMonthlyKPC", "ČERPANIE"),
    QT_TRANSLATE_NOOP("DialogMonthlyKPC", "ROZDIEL"),  QT_TRANSLATE_NOOP("DialogMonthlyKPC", "STAV V MESIACI"),
};

// The first three headings belong to Simple::identity(), the last three to the query columns in
// writeOvertime(), which also passes the count of 6.
const char *const OvertimeHeaders[] = {
    QT_TRANSLATE_NOOP("DialogMonthlyOvertime", "OS.CISLO"),       QT_TRANSLATE_NOOP("DialogMonthlyOvertime", "MENO"),
    QT_TRANSLATE_NOOP("DialogMonthlyOvertime", "SKUPINA"),        QT_TRANSLATE_NOOP("DialogMonthlyOvertime", "SALDO (NADCAS)"),
    QT_TRANSLATE_NOOP("DialogMonthlyOvertime", "PREPL. NADCAS"),  QT_TRANSLATE_NOOP("DialogMonthlyOvertime", "ZRUSENY NADCAS"),
};

// The position is the column number, and the formulas in writeAttendance() depend on it by letter:
// C is entry 2, K is entry 10 and N is entry 13. Inserting a heading shifts the cell numbers, the
// formula letters and the further interruption columns, which start at 21.
const char *const AttendanceHeaders[] = {
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "ID"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Priezvisko a meno"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Plánovaný mesačný fond"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Dovolenka"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Lekár"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "PN"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Paragraf"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "OČR"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "NV"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Nadčas"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Skutočne odpracované hodiny"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Rozdiel"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Odpracované hodiny v %"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Navrhnuté prémie"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Výsledné prémie"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Sviatok"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Odpracovaný sviatok"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Príplatkový čas"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Sobota"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Nedeľa"),
    QT_TRANSLATE_NOOP("DialogMonthlyAtten", "Nočná"),
};

// The frame both one-row reports share: sheet, page, header and the identity cells.
struct Simple
{
    // Owns the workbook that `sheet` belongs to, so the sheet pointer is usable only while this
    // object lives.
    std::unique_ptr<Book> book;
    Sheet *sheet = nullptr;

    // The count comes separately because the headings arrive as a bare pointer; a count above the
    // array's length would read past its end.
    Simple(const QString &fileName, bool useXlsx, const QString &pattern, const QDate &month, const char *context,
           const char *const *headers, int count)
    {
        book = ReportKit::newBook(fileName, useXlsx);
        sheet = ReportKit::addSheet(*book, pattern, month.toString(QStringLiteral("MM-yyyy")));
        ReportKit::setUpPage(sheet, true);
        Format *head = ReportKit::borderedFormat(*book);
        for (int c = 0; c < count; ++c)
            sheet->writeStr(0, c, ReportKit::translated(context, headers[c]), head);
    }

    // Takes columns 0 to 2, so the figures of both reports start at column 3.
    void identity(int row, const Person &p)
    {
        sheet->writeNum(row, 0, p.pid);
        sheet->writeStr(row, 1, p.name.trimmed());
        sheet->writeStr(row, 2, p.group);
    }

    // Positive seconds as hours rounded to four places or as time text of `kind`.
    void time(int row, int col, double secs, bool timeDec, int kind)
    {
        // A balance of 0 or less leaves the cell empty, just as a missing record does.
        if (secs <= 0)
            return;
        if (timeDec)
            sheet->writeNum(row, col, ReportKit::hours4(secs));
        else
            sheet->writeStr(row, col, ReportKit::timeText(qint64(secs), kind));
    }
};

} // namespace

// Decimal hours come back unrounded, 5400 s as 1.5. The invalid QVariant tells writeAccount() to
// leave the cell empty, which a plain 0 could not express.
QVariant MonthlyReports::accountTimeValue(double secs, bool decimal)
{
    if (secs <= 0)
        return QVariant();
    if (decimal)
        return secs / 3600.0;
    return ReportKit::timeText(qint64(secs), 2);
}

ReportKit::Result MonthlyReports::writeAccount(const QString &fileName, const QDate &month, const QList<Person> &people,
                                               bool timeDec, bool useXlsx)
{
    Simple r(fileName, useXlsx, QStringLiteral("Mes. report KPČ %1"), month, "DialogMonthlyKPC", AccountHeaders, 8);
    r.sheet->setCol(1, 1, 20);
    r.sheet->setCol(2, 2, 25);
    r.sheet->setCol(3, 7, 15);
    const int current = ReportKit::monthNumber(month);
    // The step back is taken on the date, so January leads to December of the year before.
    const int previous = ReportKit::monthNumber(month.addMonths(-1));
    int row = 1;
    QSqlQuery q;
    // Positive figures only; hours rounded half up to four places.
    const auto figure = [&](int col, double secs) {
        const QVariant v = accountTimeValue(secs, timeDec);
        if (!v.isValid())
            return;
        // The value arrives unrounded: 1000 s are 0.27777... hours and are written as 0.2778.
        if (timeDec)
            r.sheet->writeNum(row, col, std::floor(v.toDouble() * 10000.0 + 0.5) / 10000.0);
        else
            r.sheet->writeStr(row, col, v.toString());
    };
    for (const Person &p : people) {
        r.identity(row, p);
        // The carry is the previous month's wtaTotal, fetched by a subselect as a fifth column.
        // Without a record for that month it is NULL, reads as 0 and leaves its cell empty.
        // Without a record for the current month the outer query returns nothing, so the carry is
        // not shown either.
        q.prepare(QStringLiteral("SELECT wta, wtaPlus, wtaMinus, wtaTotal, (SELECT wtaTotal FROM atten_month b WHERE "
                                 "b.uid = ? AND b.month = ?) wtaCarry FROM atten_month a WHERE a.uid = ? AND a.month = ?"));
        // Placeholders are filled by position and the subselect stands first in the text, so the
        // previous month's pair is bound before the current one.
        q.addBindValue(p.uid);
        q.addBindValue(previous);
        q.addBindValue(p.uid);
        q.addBindValue(current);
        if (!q.exec())
            qWarning("DialogMonthlyKPC::on_butSave_clicked(): ERROR %s", qPrintable(q.lastError().text()));
        else if (q.next()) {
            // The cells follow AccountHeaders, not the query: wtaCarry, wtaPlus, wtaMinus, wta and
            // wtaTotal are read from columns 4, 1, 2, 0 and 3.
            figure(3, q.value(4).toDouble());
            figure(4, q.value(1).toDouble());
            figure(5, q.value(2).toDouble());
            figure(6, q.value(0).toDouble());
            figure(7, q.value(3).toDouble());
        }
        // Moves on for people without figures too, so the reported row count equals the number of
        // people.
        ++row;
    }
    ReportKit::freezeHeader(r.sheet);
    ReportKit::Result result;
    result.rows = row - 1;
    ReportKit::save(*r.book, fileName, result);
    return result;
}

ReportKit::Result MonthlyReports::writeOvertime(const QString &fileName, const QDate &month, const QList<Person> &people,
                                                bool timeDec, bool useXlsx)
{
    Simple r(fileName, useXlsx, QStringLiteral("Mes. report nadčas. h. %1"), month, "DialogMonthlyOvertime",
             OvertimeHeaders, 6);
    r.sheet->setCol(1, 1, 20);
    r.sheet->setCol(2, 2, 25);
    r.sheet->setCol(3, 5, 20);
    int row = 1;
    QSqlQuery q;
    for (const Person &p : people) {
        r.identity(row, p);
        // The order of these columns is the order of the cells: query column c goes to sheet
        // column 3 + c.
        q.prepare(QStringLiteral("SELECT totalSaldo, saldo_p, saldo_c FROM atten_month a WHERE uid = ? AND a.month = ?"));
        q.addBindValue(p.uid);
        q.addBindValue(ReportKit::monthNumber(month));
        if (!q.exec())
            qWarning("DialogMonthlyOvertime::on_butSave_clicked(): ERROR %s", qPrintable(q.lastError().text()));
        else if (q.next())
            for (int c = 0; c < 3; ++c)
                r.time(row, 3 + c, q.value(c).toDouble(), timeDec, 3);
        ++row;
    }
    ReportKit::freezeHeader(r.sheet);
    ReportKit::Result result;
    result.rows = row - 1;
    ReportKit::save(*r.book, fileName, result);
    return result;
}

// Works in three stages that depend on each other: formats and headings, with one extra column per
// entry of furtherInters; the queries that fill the hashes; then the lines, by looking up each
// person's uid. A uid missing from a hash yields default values, that is 0 hours.
ReportKit::Result MonthlyReports::writeAttendance(const QString &fileName, const QDate &month, const QList<Person> &people,
                                                  const AttendanceOptions &o)
{
    const char *ctx = "DialogMonthlyAtten";
    std::unique_ptr<Book> book = ReportKit::newBook(fileName, o.useXlsx);
    Sheet *sheet = book->addSheet(QStringLiteral("Mes. report dochádzky"));
    ReportKit::setUpPage(sheet, true);
    sheet->setDisplayGridlines(false);
    Font *bold = book->addFont();
    bold->setBold(true);
    const int decimal = book->addCustomNumFormat(QStringLiteral("#0.00"));
    Format *head = book->addFormat();
    head->setAlignH(ALIGNH_CENTER);
    head->setBorder(BORDERSTYLE_MEDIUM);
    head->setFont(bold);
    Format *idFmt = book->addFormat();
    idFmt->setBorder(BORDERSTYLE_THIN);
    idFmt->setBorderColor(COLOR_BLACK);
    idFmt->setAlignV(ALIGNV_CENTER);
    idFmt->setAlignH(ALIGNH_RIGHT);
    Format *value = book->addFormat();
    value->setBorder(BORDERSTYLE_THIN);
    value->setBorderColor(COLOR_BLACK);
    value->setAlignV(ALIGNV_TOP);
    value->setAlignH(ALIGNH_CENTER);
    value->setNumFormat(decimal);
    value->setWrap(true);
    // Starts from the value format, so that one has to be set up completely before; only the
    // horizontal alignment differs.
    Format *nameFmt = book->addFormat(value);
    nameFmt->setAlignH(ALIGNH_LEFT);

    sheet->setCol(0, 0, 10);
    sheet->setCol(1, 1, 20);
    sheet->setCol(2, 2, 23);
    sheet->setCol(3, 3, 12);
    sheet->setCol(10, 10, 28);
    sheet->setCol(12, 12, 24);
    sheet->setCol(13, 19, 18);
    // Column 16 lies inside the range 13 to 19 set just before, so its own width has to come after
    // it.
    sheet->setCol(16, 16, 24);
    sheet->setRow(0, 16);
    for (int c = 0; c < 21; ++c)
        sheet->writeStr(0, c, ReportKit::translated(ctx, AttendanceHeaders[c]), head);

    // Interruption types by shortcut and their names.
    QHash<QString, uint> shortcutToIid;
    QHash<uint, QString> iidToName;
    QSqlQuery q;
    // The types come in order of iid, so if two of them share a shortcut, the higher iid stays in
    // shortcutToIid.
    if (q.exec(QStringLiteral("SELECT iid, shortcut, name FROM inters ORDER BY iid"))) {
        while (q.next()) {
            shortcutToIid.insert(q.value(1).toString(), q.value(0).toUInt());
            iidToName.insert(q.value(0).toUInt(), q.value(2).toString());
        }
    } else {
        qWarning("DialogMonthlyAtten::init(): ERROR %s", qPrintable(q.lastError().text()));
    }
    const QStringList further = o.furtherInters;
    for (int i = 0; i < further.size(); ++i) {
        // An unknown shortcut gives iid 0 through the hash's default. Its column still exists but
        // gets no figures, as the sums hold only iids above 1.
        const QString name = iidToName.value(shortcutToIid.value(further.at(i)));
        sheet->writeStr(0, 21 + i, name, head);
        sheet->setCol(21 + i, 21 + i, name.size() + 2);
    }

    // One person's month in hours, already divided by 3600; the zeros stand for a person without a
    // month record.
    struct MonthRow
    {
        double fund = 0, overtime = 0, holiday = 0, workedHoliday = 0, surcharge = 0, saturday = 0, sunday = 0, night = 0,
               worked = 0;
    };
    QHash<uint, uint> pids;
    QHash<uint, MonthRow> rows;
    // Hours by uid and then by iid, added up over the month.
    QHash<uint, QHash<uint, double>> sums;
    const QList<uint> ids = ReportKit::uids(people);
    const int monthNo = ReportKit::monthNumber(month);
    const auto failed = [](const QSqlQuery &query) {
        qWarning("DialogMonthlyAtten::on_butSave_clicked(): ERROR %s", qPrintable(query.lastError().text()));
    };
    // Without people the IN lists would be empty, so the queries are skipped and the sheet holds
    // just its headings.
    if (!ids.isEmpty()) {
        const QString marks = idPlaceholders(ids.size());
        q.prepare(QStringLiteral("SELECT uid, pid FROM people WHERE uid IN (%1)").arg(marks));
        bindIds(q, ids);
        if (q.exec())
            while (q.next())
                pids.insert(q.value(0).toUInt(), q.value(1).toUInt());
        else
            failed(q);
        q.prepare(QStringLiteral("SELECT uid, fond, work, saldo_p, totalSaldo, holidaySum, bonus, day6sum, day7sum, "
                                 "holidayFond, night FROM atten_month a WHERE uid IN (%1) AND a.month = ? ORDER BY uid")
                      .arg(marks));
        // The ids fill the placeholders of the IN list, which stand before the month in the text,
        // so they are bound first.
        bindIds(q, ids);
        q.addBindValue(monthNo);
        if (q.exec()) {
            while (q.next()) {
                MonthRow &m = rows[q.value(0).toUInt()];
                m.fund = q.value(1).toDouble() / 3600;
                m.worked = q.value(2).toDouble() / 3600;
                // The option chooses the source of the overtime column: saldo_p with advanced
                // overtime, totalSaldo without it.
                m.overtime = (o.advancedOvertime ? q.value(3) : q.value(4)).toDouble() / 3600;
                // The two holiday figures are easily swapped: holidaySum is the worked holiday of
                // column 16, while holidayFond, read further down, is the holiday of column 15.
                m.workedHoliday = q.value(5).toDouble() / 3600;
                m.surcharge = q.value(6).toDouble() / 3600;
                m.saturday = q.value(7).toDouble() / 3600;
                m.sunday = q.value(8).toDouble() / 3600;
                m.holiday = q.value(9).toDouble() / 3600;
                m.night = q.value(10).toDouble() / 3600;
            }
        } else {
            failed(q);
        }
        // An interval counts in full for the month it starts in, even if it runs past the month's
        // end. The iid limits leave out type 1 and types from 1000 up, so a further column for
        // such a type stays empty.
        q.prepare(QStringLiteral("SELECT uid, iid, duration FROM atten_data ad WHERE uid IN (%1) AND ad.from >= ? "
                                 "AND ad.from < ? AND del = 0 AND iid > 1 AND iid < 1000")
                      .arg(marks));
        bindIds(q, ids);
        q.addBindValue(ReportKit::dayStart(month));
        q.addBindValue(ReportKit::dayStart(month.addMonths(1)));
        if (q.exec())
            while (q.next())
                sums[q.value(0).toUInt()][q.value(1).toUInt()] += q.value(2).toDouble() / 3600;
        else
            failed(q);
    }

    // The last column's index: 20 without further interruptions, 22 with two of them.
    const int last = 20 + int(further.size());
    int row = 1;
    for (const Person &p : people) {
        const int n = row + 1;  // the spreadsheet's row number
        // Puts the frame on each cell of the line first, so that cells skipped below still have
        // their borders. It has to run before the values are written, as a blank would replace
        // them.
        for (int c = 0; c <= last; ++c)
            sheet->writeBlank(row, c, value);
        const MonthRow m = rows.value(p.uid);
        const QHash<uint, double> s = sums.value(p.uid);
        // Writes the hours unrounded; the two decimals come from the cell format, so formulas
        // calculate with the full value.
        const auto positive = [&](int col, double v) {
            if (v > 0)
                sheet->writeNum(row, col, v, value);
        };
        // The number comes from the people query, not from the Person; a uid the query did not
        // return is written as 0.
        sheet->writeNum(row, 0, pids.value(p.uid), idFmt);
        sheet->writeStr(row, 1, p.name.trimmed(), nameFmt);
        positive(2, m.fund);
        // These six cells read fixed iids in the order of AttendanceHeaders, so the type numbers
        // do not ascend from column to column.
        positive(3, s.value(3));
        positive(4, s.value(8));
        positive(5, s.value(15));
        positive(6, s.value(7));
        positive(7, s.value(14));
        positive(8, s.value(9));
        positive(9, m.overtime);
        // Written even when it is 0, unlike the other figures, so the formulas on K find a number.
        sheet->writeNum(row, 10, m.worked, value);
        // The spreadsheet counts lines from 1, so the first person, in row 1, gets =K2-C2. With a
        // fund of 160 and 152 hours worked it shows -8; a negative difference stays visible here.
        sheet->writeFormula(row, 11, QStringLiteral("=K%1-C%1").arg(n), value);
        // Without a fund the C cell is blank and the percentage would divide by zero, so no
        // formula is written. With a fund of 150 and 120 hours worked column 12 gives 120 / 1.5 =
        // 80.
        if (m.fund > 0) {
            sheet->writeFormula(row, 12, QStringLiteral("=K%1/(C%1/100)").arg(n), value);
            sheet->writeFormula(row, 14, QStringLiteral("=N%1*(K%1/100)").arg(n), value);
        }
        positive(15, m.holiday);
        positive(16, m.workedHoliday);
        positive(17, m.surcharge);
        positive(18, m.saturday);
        positive(19, m.sunday);
        positive(20, m.night);
        // Uses the same index and the same shortcut lookup as the headings, so each sum lands
        // under its own name.
        for (int i = 0; i < further.size(); ++i)
            positive(21 + i, s.value(shortcutToIid.value(further.at(i))));
        ++row;
    }
    ReportKit::freezeHeader(sheet);
    ReportKit::Result result;
    result.rows = row - 1;
    ReportKit::save(*book, fileName, result);
    return result;
}
