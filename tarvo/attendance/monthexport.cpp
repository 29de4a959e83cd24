/*
 * Builds a one-sheet spreadsheet with one person's attendance month and saves it to a path. The
 * entry function creates the book and the sheet, lets a writer object fill the sheet, and saves
 * when the writer reports success. The writer first reads the month's records into tables keyed by
 * day of the month, then prints the day rows from them while adding up running sums. The totals
 * and the summary under the day rows print those sums together with the month record's own
 * figures, so they have to come later. Failed queries are logged and leave their table empty,
 * while a month without a fund ends the export with no file written.
 */
#include "monthexport.h"

#include "attendancesummary.h"
#include "attenrepository.h"
#include "processglobals.h"
#include "sheets.h"
#include "timehelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

#include <cmath>
#include <memory>

using namespace sheets;

namespace {

// Values of `iid` in the database tables, used to pick out the interruptions that have a column of
// their own.
constexpr int IidVacation = 3;
constexpr int IidPrivate = 6;
constexpr int IidDoctor = 8;
constexpr int IidDoctorAccomp = 13;

// One day's attendance record, times in seconds. The zero defaults also stand for a day without a
// record, which then prints as an empty row.
struct DayRow
{
    qint64 fund = 0;
    qint64 work = 0;
    qint64 lunch = 0;
    qint64 entry = 0;
    qint64 leave = 0;
    bool holiday = false;
};

// One interruption as it is printed. It carries the shortcut and not the iid, so the category is
// found again through idByShortcut.
struct InterRecord
{
    QString shortcut;
    qint64 secs = 0;
};

// Per category: day share sum and seconds.
struct Category
{
    int iid;
    int col;
    // Measured in days: each day adds its seconds divided by that day's own fund, so 4 hours on an
    // 8-hour day add 0.5. A day without a fund adds to secs but not here, so the two need not
    // match.
    double share = 0;
    qint64 secs = 0;
};

// The cell formats of the sheet, shared by all cells of the same look. They are added to the book,
// and nothing here frees them.
struct Formats
{
    Format *title, *name, *label, *hours, *days, *head, *value, *redValue, *month, *signature, *total, *workDay,
        *red, *green, *freeDay, *holidayMark, *redShare, *greenShare;
    // The label of a line whose text runs on into the empty cells beside it.
    Format *labelLine;
};

// Creates the formats with two helpers: `make` sets alignment and font, and `box` adds the frame
// and returns the same format, so the calls can be nested.
Formats makeFormats(Book *book)
{
    Font *bold = book->addFont();
    bold->setBold(true);
    Font *red = book->addFont();
    red->setColor(COLOR_RED);
    Font *green = book->addFont();
    green->setColor(COLOR_GREEN);
    // Both patterns keep at least one decimal, so 2 shows as 2.0. The first stops at two decimals
    // and the second at three: 0.3333 shows as 0.33 and as 0.333.
    const int fmt2 = book->addCustomNumFormat(QStringLiteral("0.0#"));
    const int fmt3 = book->addCustomNumFormat(QStringLiteral("0.0##"));
    const auto make = [&](AlignH h, bool centreV, Font *font) {
        Format *f = book->addFormat();
        f->setAlignH(h);
        if (centreV)
            f->setAlignV(ALIGNV_CENTER);
        if (font)
            f->setFont(font);
        return f;
    };
    // With black set to false the border colour stays as the new format has it.
    const auto box = [](Format *f, bool black = true) {
        f->setBorderTop(BORDERSTYLE_HAIR);
        f->setBorderBottom(BORDERSTYLE_HAIR);
        f->setBorderLeft(BORDERSTYLE_THIN);
        f->setBorderRight(BORDERSTYLE_THIN);
        if (black)
            f->setBorderColor(COLOR_BLACK);
        return f;
    };
    Formats f{};
    f.title = make(ALIGNH_CENTER, true, bold);
    f.name = make(ALIGNH_LEFT, true, bold);
    f.label = make(ALIGNH_LEFT, true, bold);
    f.hours = make(ALIGNH_RIGHT, true, nullptr);
    f.days = make(ALIGNH_RIGHT, true, nullptr);
    f.days->setNumFormat(fmt2);
    f.head = box(make(ALIGNH_CENTER, true, bold));
    f.value = make(ALIGNH_CENTER, true, nullptr);
    f.redValue = make(ALIGNH_CENTER, true, red);
    f.month = make(ALIGNH_CENTER, true, nullptr);
    f.month->setBorder(BORDERSTYLE_HAIR);
    f.month->setBorderColor(COLOR_BLACK);
    f.signature = book->addFormat();
    f.signature->setBorderBottom(BORDERSTYLE_THICK);
    f.signature->setBorderBottomColor(COLOR_BLACK);
    f.total = box(make(ALIGNH_RIGHT, true, bold));
    f.workDay = box(make(ALIGNH_CENTER, true, nullptr));
    f.red = box(make(ALIGNH_CENTER, true, red));
    f.green = box(make(ALIGNH_CENTER, true, green));
    f.freeDay = box(make(ALIGNH_CENTER, true, bold));
    f.freeDay->setFillPattern(FILLPATTERN_SOLID);
    f.freeDay->setPatternForegroundColor(COLOR_GRAY25);
    f.holidayMark = box(make(ALIGNH_CENTER, true, red));
    f.holidayMark->setFillPattern(FILLPATTERN_SOLID);
    f.holidayMark->setPatternForegroundColor(COLOR_GRAY25);
    f.holidayMark->setNumFormat(fmt3);
    f.redShare = box(make(ALIGNH_CENTER, true, red), false);
    f.redShare->setNumFormat(fmt3);
    f.greenShare = box(make(ALIGNH_CENTER, true, green), false);
    f.greenShare->setNumFormat(fmt3);
    // Has to be copied before the loop below turns wrapping on for f.label; copied afterwards,
    // these lines would wrap inside their first cell instead of running on to the right.
    f.labelLine = book->addFormat(f.label);
    // Captions and labels wrap at their blanks, and their rows grow: translations run longer
    // than the cells of the statement.
    for (Format *caption : {f.title, f.name, f.label, f.head, f.redValue, f.red, f.green, f.total})
        caption->setWrap(true);
    return f;
}

// Pixels of the widest word of a caption in the sheet's Arial 10.
double widestWord(const QString &text, bool bold)
{
    // 10 points are about 13 pixels at 96 dots per inch, the scale in which caption works out the
    // column widths.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(bold);
    const QFontMetricsF metrics(font);
    double widest = 0;
    // Splits at blanks only, so a word with a hyphen or a slash is measured whole. An empty text
    // gives 0 and is never found too wide.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, metrics.horizontalAdvance(word));
    return widest;
}
} // namespace

// The number is padded with zeros to four digits, so 42 gives "0042 - name", while 12345 stays
// whole. The name is put in last, so a "%1" inside it is not taken for a placeholder.
QString monthExportLabel(qint64 pid, const QString &name)
{
    return QStringLiteral("%1 - %2").arg(pid, 4, 10, QLatin1Char('0')).arg(name);
}

QString monthExportSheetName(const QString &label)
{
    QString name = label;
    name.remove(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]")));
    name = name.left(31).trimmed();
    while (name.startsWith(QLatin1Char('\'')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('\'')))
        name.chop(1);
    return name.isEmpty() ? QCoreApplication::translate("FormDochMesPrehlad", "Dochádzka") : name;
}

namespace {

// One person's month on one sheet. The steps run in the order the sheet is written in: the
// shrunk caption formats are added to the book as the captions need them.
class MonthSheetWriter
{
public:
    // Any day of the month will do, because the date is moved to the first: 15 March 2024 gives 1
    // March, 31 days and the month key 202403.
    MonthSheetWriter(uint uid, const QString &label, const QDate &month, Book *book, Sheet *sheet)
        : uid(uid), label(label), first(month.year(), month.month(), 1), daysInMonth(first.daysInMonth()),
          monthKey(static_cast<uint>(first.year() * 100 + first.month())), book(book), sheet(sheet),
          f(makeFormats(book))
    {
    }

    // The order matters. Column widths come before the first caption, which measures them.
    // Shortcuts are loaded before the interruptions that look them up. loadMonth supplies the
    // holidays that writeDayRows marks, and writeDayRows fills the sums that writeTotals and
    // writeSummary print.
    MonthExportResult write()
    {
        // One portrait page wide with the column headings repeated; gridlines neither shown nor printed.
        setUpColumns();
        writeHeadings();
        loadDays();
        loadShortcuts();
        loadInterruptions();
        writeFundCaptions();
        // By now the headings are already in the sheet; the caller gives up the whole book on this
        // result.
        if (!loadMonth())
            return MonthExportResult::NoMonthFund;
        writeMonthFigures();
        writeDayRows();
        writeTotals();
        writeSummary();
        writeSignatures();
        return MonthExportResult::Saved;
    }

private:
    const uint uid;
    const QString label;
    // Must stay declared before daysInMonth and monthKey: members are initialised in the order of
    // declaration, and both are computed from it.
    const QDate first;
    const int daysInMonth;
    const uint monthKey;
    Book *const book;
    Sheet *const sheet;
    const Formats f;
    // Shrunk copies by the format they came from, so many narrow captions of one style add a
    // single extra format to the book.
    QHash<Format *, Format *> shrunk;
    QHash<int, DayRow> days;
    QSet<int> holidayDays;
    QHash<QString, int> idByShortcut;
    QHash<int, QString> shortcutById;
    QMap<int, QList<InterRecord>> inters;
    qint64 monthFund = 0;
    qint64 holidays = 0;
    qint64 saldo = 0;
    MonthDays monthDays;
    int workingDays = 0;
    int holidayDayCount = 0;
    qint64 fundWithHolidays = 0;
    // The order is relied on: writeSummary takes the first three by index. Column 12 is left out
    // because it holds the holidays, which come from the month record and not from interruptions.
    Category cats[4] = {{IidPrivate, 10}, {IidVacation, 11}, {IidDoctor, 13}, {IidDoctorAccomp, 14}};
    // Filled by writeDayRows from the amounts it prints, so the totals equal the sums of the
    // columns above them.
    qint64 workSum = 0;
    qint64 lunchSum = 0;

    // Writes the text into the first cell and formatted blanks into the others before merging, so
    // that borders and fill cover the full width of the merged area. It takes text only; a number
    // is written over the first cell afterwards.
    void merged(int row, int c1, int c2, const QString &text, Format *format)
    {
        sheet->writeStr(row, c1, text, format);
        for (int c = c1 + 1; c <= c2; ++c)
            sheet->writeBlank(row, c, format);
        sheet->setMerge(row, row, c1, c2);
    }

    // A caption over the columns c1 to c2 (merged when more than one): wrapped at its blanks, or,
    // when one of its words is wider than the cell, shrunk to fit so that no word is broken.
    void caption(int row, int c1, int c2, const QString &text, Format *format, bool bold)
    {
        double pixels = 0;
        for (int c = c1; c <= c2; ++c) {
            // A negative width stands for a column left at the default of 8.43 characters. With 7
            // pixels a character and 5 of padding that makes 64 pixels, and a column of width 5
            // makes 40.
            const double chars = sheet->colWidth(c) < 0 ? 8.43 : sheet->colWidth(c);
            pixels += std::floor(chars * 7.0 + 0.5) + 5.0;
        }
        Format *use = format;
        // Only the widest word decides, as the rest can wrap at the blanks. 6 pixels are kept as a
        // margin: over columns 0 and 1, 80 pixels wide together, a word of up to 74 still wraps
        // normally.
        if (widestWord(text, bold) > pixels - 6) {
            // The reference points into the hash, so the copy made below is stored for the next
            // caption of this format. Wrapping is switched off in it because Excel does not shrink
            // text in a wrapping cell.
            Format *&small = shrunk[format];
            if (!small) {
                small = book->addFormat(format);
                small->setWrap(false);
                small->setShrinkToFit(true);
            }
            use = small;
        }
        if (c2 > c1)
            merged(row, c1, c2, text, use);
        else
            sheet->writeStr(row, c1, text, use);
    }

    // Columns 8, 9, 10, 12 and 13 are not set and keep the default width. A change here also
    // changes which captions get shrunk.
    void setUpColumns()
    {
        sheet->setCol(0, 1, 5);
        sheet->setCol(2, 3, 7);
        sheet->setCol(4, 5, 5);
        sheet->setCol(6, 7, 12);
        sheet->setCol(11, 11, 10);
        sheet->setCol(14, 14, 14);
    }

    // Title, name, month and the column headings.
    void writeHeadings()
    {
        caption(0, 0, 13, QCoreApplication::translate("FormDochMesPrehlad", "Dochádzka"), f.title, true);
        caption(1, 0, 5, label, f.name, true);
        caption(4, 0, 1, QCoreApplication::translate("FormDochMesPrehlad", "MESIAC:"), f.title, true);
        sheet->writeStr(4, 2, first.toString(QStringLiteral("MM/yyyy")), f.month);
        // Leave, holiday, doctor and escort.
        const QStringList marks{QCoreApplication::translate("FormDochMesPrehlad", "D"), QCoreApplication::translate("FormDochMesPrehlad", "SV"), QCoreApplication::translate("FormDochMesPrehlad", "L"), QCoreApplication::translate("FormDochMesPrehlad", "LD")};
        // Columns 11 to 14 must keep the same order here, in redHeads below and in the columns of
        // cats, with 12 for the holidays.
        for (int i = 0; i < marks.size(); ++i)
            caption(5, 11 + i, 11 + i, marks.at(i), f.redValue, false);
        caption(3, 6, 6, QCoreApplication::translate("FormDochMesPrehlad", "SVIATOK"), f.redValue, false);
        caption(6, 0, 1, QCoreApplication::translate("FormDochMesPrehlad", "Prac. dni"), f.head, true);
        caption(6, 2, 3, QCoreApplication::translate("FormDochMesPrehlad", "Pracovná doba"), f.head, true);
        caption(6, 4, 5, QCoreApplication::translate("FormDochMesPrehlad", "Prerušenie"), f.head, true);
        caption(6, 6, 7, QCoreApplication::translate("FormDochMesPrehlad", "Účel"), f.head, true);
        caption(6, 8, 8, QCoreApplication::translate("FormDochMesPrehlad", "Súčet"), f.head, true);
        caption(6, 9, 9, QCoreApplication::translate("FormDochMesPrehlad", "Obed"), f.head, true);
        caption(6, 10, 10, QCoreApplication::translate("FormDochMesPrehlad", "Súkr."), f.green, false);
        const QStringList redHeads{QCoreApplication::translate("FormDochMesPrehlad", "Dovolenka"), QCoreApplication::translate("FormDochMesPrehlad", "Sviatok"), QCoreApplication::translate("FormDochMesPrehlad", "Lekár"), QCoreApplication::translate("FormDochMesPrehlad", "Lekár doprovod")};
        for (int i = 0; i < redHeads.size(); ++i) {
            caption(6, 11 + i, 11 + i, redHeads.at(i), f.red, false);
            caption(7, 11 + i, 11 + i, QCoreApplication::translate("FormDochMesPrehlad", "počet dní"), f.red, false);
        }
        // Row 7 is the second heading row, right above the first day. Cells without a caption
        // still get the heading format so that the frame has no gaps.
        sheet->writeBlank(7, 0, f.head);
        sheet->writeBlank(7, 1, f.head);
        caption(7, 2, 2, QCoreApplication::translate("FormDochMesPrehlad", "od"), f.head, true);
        caption(7, 3, 3, QCoreApplication::translate("FormDochMesPrehlad", "do"), f.head, true);
        caption(7, 4, 5, QCoreApplication::translate("FormDochMesPrehlad", "spolu"), f.head, true);
        merged(7, 6, 7, QString(), f.head);
        sheet->writeBlank(7, 8, f.head);
        sheet->writeBlank(7, 9, f.head);
        caption(7, 10, 10, QCoreApplication::translate("FormDochMesPrehlad", "počet dní"), f.green, false);
    }

    // Day records.
    void loadDays()
    {
        QSqlQuery q;
        q.prepare(QStringLiteral("SELECT dom, fond, expFund, hid, work, lunch, entry, `leave` FROM atten "
                                 "WHERE uid = ? AND month = ?"));
        q.addBindValue(uid);
        q.addBindValue(monthKey);
        // After a failed query next() returns false, so the export goes on and prints the days
        // without times.
        if (!q.exec())
            qWarning() << "FormDochMesPrehlad::on_butExportXls_clicked() Error:" << q.lastError().text();
        while (q.next()) {
            DayRow r;
            const qint64 fond = q.value(1).toLongLong();
            // The expected fund steps in when the day has none of its own: with fond 0 and expFund
            // 28800 the day counts as 8 hours.
            r.fund = fond > 0 ? fond : q.value(2).toLongLong();
            r.holiday = q.value(3).toLongLong() > 0;
            r.work = qMax<qint64>(q.value(4).toLongLong(), 0);
            r.lunch = qMax<qint64>(q.value(5).toLongLong(), 0);
            r.entry = q.value(6).toLongLong();
            r.leave = q.value(7).toLongLong();
            const int dom = q.value(0).toInt();
            // These are all recorded holidays and they decide the grey shading. The holidays that
            // count as days come from monthDays and may be fewer.
            if (r.holiday) {
                holidayDays.insert(dom);
            }
            days.insert(dom, r);
        }
    }

    // Fills both directions: iid to shortcut for printing an interruption, shortcut to iid for
    // sorting it into a category.
    void loadShortcuts()
    {
        QSqlQuery q;
        if (!q.exec(QStringLiteral("SELECT shortcut, iid FROM inters")))
            qWarning() << q.lastError().text();
        while (q.next()) {
            idByShortcut.insert(q.value(0).toString(), q.value(1).toInt());
            shortcutById.insert(q.value(1).toInt(), q.value(0).toString());
        }
    }

    // Each record on the day its shift is booked on (a night shift's break after midnight too).
    // By its start a night's break or errand after midnight went to the next day, and from the
    // month's last night into no month, while the month record counts it on the shift's day.
    void loadInterruptions()
    {
        // The month as a half-open range of local midnights: `end` is the first moment of the next
        // month and no longer belongs to it.
        const qint64 begin = QDateTime(first, QTime(0, 0)).toSecsSinceEpoch();
        const qint64 end = QDateTime(first.addMonths(1), QTime(0, 0)).toSecsSinceEpoch();
        BookedDays booked;
        booked.load(uid, begin, end);
        QSqlQuery q;
        q.prepare(QStringLiteral("SELECT iid, `from`, duration FROM atten_data WHERE uid = ? AND del = 0 AND iid > 1 "
                                 "AND iid < 1000 AND `from` >= ? AND `from` < ? ORDER BY `from`"));
        q.addBindValue(uid);
        // The query reaches beyond both ends of the month, because a record may be booked on
        // another day than the one it starts on. A break at 00:30 on 1 April that belongs to the
        // shift of 31 March is fetched this way and lands on the 31st.
        q.addBindValue(tsPrevDayStart(begin));
        q.addBindValue(tsNextDayStart(end));
        if (!q.exec())
            qWarning() << "FormDochMesPrehlad::on_butExportXls_clicked() Error:" << q.lastError().text();
        while (q.next()) {
            const qint64 day = booked.dayOf(q.value(1).toLongLong());
            // Drops what the wider range brought in but is booked in a neighbouring month.
            if (day < begin || day >= end)
                continue;
            // The key is the day of the month. Records are appended in order of their start, which
            // is also the order in which their shortcuts are printed.
            inters[QDateTime::fromSecsSinceEpoch(day).date().day()].append(
                {shortcutById.value(q.value(0).toInt()), q.value(2).toLongLong()});
        }
    }

    // Captions only. The values below those of row 3 follow in row 4, from writeMonthFigures and
    // writeTotals.
    void writeFundCaptions()
    {
        caption(3, 4, 5, QCoreApplication::translate("FormDochMesPrehlad", "Prac.dní"), f.title, true);
        caption(3, 7, 7, QCoreApplication::translate("FormDochMesPrehlad", "Prac.dní+SV"), f.title, true);
        caption(2, 8, 8, QCoreApplication::translate("FormDochMesPrehlad", "spolu/mes"), f.title, true);
        caption(3, 8, 8, QCoreApplication::translate("FormDochMesPrehlad", "hod.+SV"), f.title, true);
    }

    // The month's sums and days; false without a month fund.
    bool loadMonth()
    {
        const AttendanceSums sums = AttenMonthLoader::load(uid, monthKey);
        monthFund = sums.value(QStringLiteral("monthFund"));
        // Leaves before the day figures are loaded, so monthDays and the counts taken from it are
        // still at their initial values; nothing that prints them may run after a false result.
        if (monthFund < 1)
            return false;
        if (Tarvo::debugLevel() != 0)
            qDebug() << "monthFund" << monthFund;
        holidays = sums.value(QStringLiteral("holidays"));
        saldo = sums.value(QStringLiteral("saldo"));
        // The holidays that count are those of the fund: on the group's working days (and on its
        // free days when it funds them); a fund that already holds them gets no hours added. The
        // average day is the fund over the days it covers. (A Saturday holiday counted as a day
        // without hours, a fund holding its holidays got them added twice, and a fund without
        // them over the days with them made a 7:30 day 6:47.) The working days are the month
        // record's, which its fund counts: a group with other free days had Monday to Friday.
        loadMonthDays(uid, monthKey, &monthDays);
        workingDays = monthDays.workingDays;
        holidayDayCount = monthDays.fundHolidays;
        fundWithHolidays = monthDays.fundWithHolidays();
        return true;
    }

    // Durations are written as text made by secsToString and counts of days as numbers, here and
    // in the rest of the sheet, so a spreadsheet formula can add up the days but not the times.
    void writeMonthFigures()
    {
        // Holidays not worked, in days as in hours, as the month record counts their hours (a
        // holiday worked counted as a holiday and a day worked); the prescribed figures keep
        // every fund holiday.
        sheet->writeNum(4, 6, monthDays.notWorkedHolidays, f.redValue);
        sheet->writeStr(4, 8, secsToString(fundWithHolidays), f.value);
        merged(2, 4, 5, secsToString(monthFund), f.value);
        sheet->writeStr(2, 6, secsToString(holidays), f.redValue);
        sheet->writeStr(2, 7, secsToString(monthDays.avgDayFund), f.value);
    }

    // Day d goes to row 7 + d, counted from 0: the 1st to row 8, the 31st to row 38. The rows
    // under the table are placed from daysInMonth in the same way, so they move up in a shorter
    // month.
    void writeDayRows()
    {
        // Starts with Monday, as QDate::dayOfWeek() returns 1 for Monday. The names are only
        // marked for translation here and are translated when written.
        static const char *const weekdays[] = {QT_TRANSLATE_NOOP("FormDochMesPrehlad", "Po"),
                                               QT_TRANSLATE_NOOP("FormDochMesPrehlad", "Ut"),
                                               QT_TRANSLATE_NOOP("FormDochMesPrehlad", "St"),
                                               QT_TRANSLATE_NOOP("FormDochMesPrehlad", "Št"),
                                               QT_TRANSLATE_NOOP("FormDochMesPrehlad", "Pi"),
                                               QT_TRANSLATE_NOOP("FormDochMesPrehlad", "So"),
                                               QT_TRANSLATE_NOOP("FormDochMesPrehlad", "Ne")};
        const QSet<int> fundHolidayDays(monthDays.fundHolidayDays.cbegin(), monthDays.fundHolidayDays.cend());
        for (int d = 1; d <= daysInMonth; ++d) {
            const int row = 7 + d;
            const QDate date = first.addDays(d - 1);
            const int dow = date.dayOfWeek();
            const bool holiday = holidayDays.contains(d);
            // Affects the look of the row and nothing else: Saturdays and Sundays are grey for
            // everyone, while the number of working days is taken from the month record.
            const bool free = holiday || dow >= 6;
            Format *rf = free ? f.freeDay : f.workDay;
            sheet->writeStr(row, 0, QCoreApplication::translate("FormDochMesPrehlad", weekdays[dow - 1]), rf);
            sheet->writeStr(row, 1, QStringLiteral("%1.").arg(d), rf);
            // The whole row is formatted first and the values are written over it; done the other
            // way round, the blanks would replace them.
            for (int c = 2; c <= 14; ++c)
                sheet->writeBlank(row, c, rf);
            sheet->setMerge(row, row, 4, 5);
            sheet->setMerge(row, row, 6, 7);
            const DayRow r = days.value(d);
            // The mark of a holiday that the holidays' days count (a holiday worked is a day worked).
            if (fundHolidayDays.contains(d) && r.work == 0)
                sheet->writeNum(row, 12, 1, f.holidayMark);
            if (r.entry > 0)
                sheet->writeStr(row, 2, secsToString(r.entry), rf);
            if (r.leave > 0)
                sheet->writeStr(row, 3, secsToString(r.leave), rf);
            if (r.work > 0) {
                sheet->writeStr(row, 8, secsToString(r.work), rf);
                workSum += r.work;
            }
            // A lunch of up to one minute is neither shown nor added, so the lunch total matches
            // the column.
            if (r.lunch > 60) {
                sheet->writeStr(row, 9, secsToString(r.lunch), rf);
                lunchSum += r.lunch;
            }
            writeDayInterruptions(row, d, r, rf);
        }
    }

    // The day's interruptions and each category's share of the day's fund.
    void writeDayInterruptions(int row, int d, const DayRow &r, Format *rf)
    {
        // A day without interruptions gives an empty list, and then nothing is written or added
        // below.
        const QList<InterRecord> records = inters.value(d);
        qint64 interSecs = 0;
        QStringList shortcuts;
        for (const InterRecord &rec : records) {
            interSecs += rec.secs;
            shortcuts << rec.shortcut;
        }
        // The shortcuts are printed only beside a total above zero. They are not made unique: two
        // visits to the doctor show the same shortcut twice.
        if (interSecs > 0) {
            sheet->writeStr(row, 4, secsToString(interSecs), rf);
            sheet->writeStr(row, 6, shortcuts.join(QLatin1Char(',')), rf);
        }
        for (Category &cat : cats) {
            // Adds up the day's records of this category. A shortcut that is not in the table
            // gives -1, which matches none of the categories.
            qint64 secs = 0;
            for (const InterRecord &rec : records)
                if (idByShortcut.value(rec.shortcut.trimmed(), -1) == cat.iid)
                    secs += rec.secs;
            if (secs <= 0)
                continue;
            // Added before the fund is checked, so the hours of a day without a fund still reach
            // the hours total.
            cat.secs += secs;
            // Without a day fund there is no share to show.
            if (r.fund <= 0)
                continue;
            // Two hours on an 8-hour day are 7200 / 28800 = 0.25. The share is not capped, so
            // interruptions longer than the fund give more than 1.
            const double share = double(secs) / double(r.fund);
            cat.share += share;
            sheet->writeNum(row, cat.col, share, cat.iid == IidPrivate ? f.greenShare : f.redShare);
        }
    }

    // Working days over the day rows, and the two total rows under them.
    void writeTotals()
    {
        merged(4, 4, 5, QString(), f.title);
        sheet->writeNum(4, 4, workingDays, f.title);
        // The prescribed days: 21 working days and 1 holiday of the fund give 22, whether or not
        // that holiday was worked.
        sheet->writeNum(4, 7, workingDays + holidayDayCount, f.title);

        // The two rows right under the last day, days first and hours second: rows 39 and 40 in a
        // month of 31 days.
        const int r1 = daysInMonth + 8;
        const int r2 = daysInMonth + 9;
        for (int row : {r1, r2}) {
            // Formats the columns up to 13. Column 14 gets its two cells from the last entry of
            // cats below.
            for (int c = 0; c <= 13; ++c)
                sheet->writeBlank(row, c, f.total);
            sheet->setMerge(row, row, 1, 2);
            sheet->setMerge(row, row, 4, 5);
            sheet->setMerge(row, row, 6, 7);
        }
        caption(r1, 1, 2, QCoreApplication::translate("FormDochMesPrehlad", "spolu dní:"), f.total, true);
        caption(r2, 1, 2, QCoreApplication::translate("FormDochMesPrehlad", "spolu hodín:"), f.total, true);
        sheet->writeStr(r2, 8, secsToString(workSum), f.total);
        sheet->writeStr(r2, 9, secsToString(lunchSum), f.total);
        for (const Category &cat : cats) {
            const bool priv = cat.iid == IidPrivate;
            sheet->writeNum(r1, cat.col, cat.share, priv ? f.greenShare : f.redShare);
            sheet->writeStr(r2, cat.col, secsToString(cat.secs), priv ? f.green : f.red);
        }
        // The holiday column has no entry in cats, so its days and hours are written separately.
        sheet->writeNum(r1, 12, monthDays.notWorkedHolidays, f.redShare);
        sheet->writeStr(r2, 12, secsToString(holidays), f.red);
    }

    // The summary lines. Worked days: each worked day as a share of its fund (or of the average
    // day fund), shown to one decimal. The lines that add them take the exact sum: with the
    // rounded one, 184:00 of 8:00 days came to 23.05 days beside the 23 prescribed.
    void writeSummary()
    {
        const double workedDays = monthDays.workedDays;
        // Taken by position in cats. The fourth category appears in the day rows and the totals
        // but has no summary line.
        const Category &priv = cats[0];
        const Category &vacation = cats[1];
        const Category &doctor = cats[2];
        // The heading row of the summary; the lunch line takes the next one and the list starts at
        // s + 2.
        const int s = daysInMonth + 12;
        caption(s, 1, 5, QCoreApplication::translate("FormDochMesPrehlad", "Sumárna položka"), f.head, true);
        caption(s, 6, 6, QCoreApplication::translate("FormDochMesPrehlad", "dni"), f.head, true);
        caption(s, 7, 7, QCoreApplication::translate("FormDochMesPrehlad", "hodiny"), f.head, true);
        sheet->writeStr(s + 1, 1, QCoreApplication::translate("FormDochMesPrehlad", "obedy odrátané"), f.labelLine);
        sheet->writeStr(s + 1, 7, secsToString(lunchSum), f.hours);
        // hasDays tells a line without a day figure, whose cell stays empty, from one whose figure
        // happens to be 0.
        struct Line
        {
            const char *label;
            bool hasDays;
            double days;
            qint64 secs;
        };
        // Adding 0.5 before floor rounds to the nearest tenth: 22.96 becomes 23.0 and 22.94
        // becomes 22.9. A negative saldo is shown as zero overtime.
        const Line lines[] = {
            {QT_TRANSLATE_NOOP("FormDochMesPrehlad", "súkromne odrátané"), false, 0, priv.secs},
            {QT_TRANSLATE_NOOP("FormDochMesPrehlad", "odpracované dni / hodiny"), true,
             std::floor(workedDays * 10.0 + 0.5) / 10.0, workSum},
            {QT_TRANSLATE_NOOP("FormDochMesPrehlad", "sviatok"), true, double(monthDays.notWorkedHolidays), holidays},
            {QT_TRANSLATE_NOOP("FormDochMesPrehlad", "odpracované hod. + SV"), true,
             workedDays + monthDays.notWorkedHolidays, workSum + holidays},
            {QT_TRANSLATE_NOOP("FormDochMesPrehlad", "dovolenka"), true, vacation.share, vacation.secs},
            {QT_TRANSLATE_NOOP("FormDochMesPrehlad", "lekár"), true, doctor.share, doctor.secs},
            {QT_TRANSLATE_NOOP("FormDochMesPrehlad", "odpracované hodiny + SV + D + L"), true,
             workedDays + monthDays.notWorkedHolidays + vacation.share + doctor.share,
             workSum + holidays + vacation.secs + doctor.secs},
            {QT_TRANSLATE_NOOP("FormDochMesPrehlad", "predpísané prac. hodiny + SV"), true,
             double(workingDays + holidayDayCount), fundWithHolidays},
            {QT_TRANSLATE_NOOP("FormDochMesPrehlad", "hodiny nadčas:"), false, 0, saldo > 0 ? saldo : 0},
        };
        int row = s + 2;
        for (const Line &line : lines) {
            caption(row, 1, 5, QCoreApplication::translate("FormDochMesPrehlad", line.label), f.label, true);
            if (line.hasDays)
                sheet->writeNum(row, 6, line.days, f.days);
            sheet->writeStr(row, 7, secsToString(line.secs), f.hours);
            ++row;
        }
    }

    // The nine summary lines end at row daysInMonth + 22, so three more fit before they reach the
    // signature lines.
    void writeSignatures()
    {
        merged(daysInMonth + 26, 1, 4, QString(), f.signature);
        merged(daysInMonth + 26, 7, 9, QString(), f.signature);
        sheet->writeStr(daysInMonth + 27, 1, QCoreApplication::translate("FormDochMesPrehlad", "Vypracoval"), f.labelLine);
        sheet->writeStr(daysInMonth + 27, 7, QCoreApplication::translate("FormDochMesPrehlad", "Zodpovedný vedúci"), f.labelLine);
    }
};

} // namespace

// Returns SaveFailed both when the sheet can't be added and when the file can't be saved; the
// writer's own result is passed on unchanged.
MonthExportResult writeMonthAttenXls(uint uid, const QString &label, const QDate &month, bool xlsx,
                                     const QString &path)
{
    const QDate first(month.year(), month.month(), 1);
    const bool debug = Tarvo::debugLevel() != 0;
    if (debug)
        qDebug() << "period=" << first.month() << "/" << first.year() << first.toString(QStringLiteral("MM/yyyy"));

    // The book is given back through release(), which the deleter calls on every way out. The
    // writer and its formats hold plain pointers into it and must not outlive it.
    std::unique_ptr<Book, void (*)(Book *)> book(new Book(xlsx ? Book::Xlsx : Book::Xls),
                                                 [](Book *b) { b->release(); });
    // A failure is only logged and the export goes on.
    if (!book->setLocale(QStringLiteral("UTF-8")))
        qWarning("setLocale Fail!");
    else if (debug)
        qDebug("setLocale OK");
    // The sheet name may be cut or cleaned; the full label stands in the second row of the sheet.
    Sheet *sheet = book->addSheet(monthExportSheetName(label));
    if (!sheet) {
        qWarning() << "FormDochMesPrehlad::on_butExportXls_clicked() Error:" << book->errorMessage();
        return MonthExportResult::SaveFailed;
    }
    // One portrait page wide with the column headings repeated; gridlines neither shown nor printed.
    sheets::setUpPortraitPage(sheet);
    // These are the two heading rows filled by writeHeadings, so the numbers have to follow if the
    // headings move.
    sheet->setPrintRepeatRows(6, 7);
    const MonthExportResult written = MonthSheetWriter(uid, label, month, book.get(), sheet).write();
    // Returning before save leaves a file that already exists at `path` as it was.
    if (written != MonthExportResult::Saved)
        return written;
    if (!book->save(path)) {
        qWarning() << "FormDochMesPrehlad::on_butExportXls_clicked() save failed:" << path << book->errorMessage();
        return MonthExportResult::SaveFailed;
    }
    return MonthExportResult::Saved;
}
