/*
 * Gives the reports one way to make a workbook, lay out its page, format cells and turn seconds
 * and dates into cell text or query bounds. A report calls newBook(), adds and fills its sheets,
 * then hands the book to save(), which records the outcome in the report's Result. The functions
 * keep no state of their own between calls.
 */
#include "reportkit.h"

#include "closuresheets.h"
#include "timehelpers.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cmath>

std::unique_ptr<sheets::Book> ReportKit::newBook(const QString &fileName, bool useXlsx)
{
    return ClosureSheets::createBook(fileName, useXlsx);
}

sheets::Sheet *ReportKit::addSheet(sheets::Book &book, const QString &pattern, const QString &variable)
{
    return book.addSheet(ClosureSheets::sheetName(book, pattern, variable));
}

void ReportKit::setUpPage(sheets::Sheet *sheet, bool printGridlines)
{
    sheet->setPrintGridlines(printGridlines);
    sheet->setLandscape(true);
    // Margins are in inches: 0.1968 x 25.4 is 5 mm.
    sheet->setMarginLeft(0.1968);
    sheet->setMarginRight(0.1968);
    sheet->setMarginTop(0.1968);
    sheet->setPrintFit(1, 0);
    sheet->setFooter(QStringLiteral("Strana &P/&N"), 0.5);
}

void ReportKit::freezeHeader(sheets::Sheet *sheet)
{
    sheet->split(1, 0);
    sheet->setPrintRepeatRows(0, 0);
}

sheets::Format *ReportKit::borderedFormat(sheets::Book &book, sheets::BorderStyle style)
{
    sheets::Format *f = book.addFormat();
    f->setBorder(style);
    return f;
}

sheets::Format *ReportKit::decimalFormat(sheets::Book &book)
{
    sheets::Format *f = book.addFormat();
    f->setNumFormat(book.addCustomNumFormat(QStringLiteral("#0.00")));
    f->setAlignH(sheets::ALIGNH_RIGHT);
    return f;
}

void ReportKit::save(sheets::Book &book, const QString &fileName, Result &result)
{
    // An empty name never reaches the library, so its message is asked for just after a failed
    // save. `rows` is left as the report set it.
    result.saved = !fileName.isEmpty() && book.save(fileName);
    if (!result.saved)
        result.error = fileName.isEmpty() ? QStringLiteral("no file name") : book.errorMessage();
}

QString ReportKit::timeText(qint64 secs, int kind)
{
    return secsToTimeString(secs, kind, false);
}

double ReportKit::hours4(double secs)
{
    // 45 s give 125.5, floored to 125, so 0.0125 h.
    return std::floor(secs / 3600.0 * 10000.0 + 0.5) / 10000.0;
}

qint64 ReportKit::dayStart(const QDate &day)
{
    return day.startOfDay().toSecsSinceEpoch();
}

qint64 ReportKit::dayEnd(const QDate &day)
{
    // An exclusive bound, to be compared with "<": this second already belongs to the next day.
    return day.addDays(1).startOfDay().toSecsSinceEpoch();
}

int ReportKit::monthNumber(const QDate &month)
{
    // March 2024 gives 202403, so the numbers sort by time; an invalid date gives 0.
    return month.year() * 100 + month.month();
}

QDate ReportKit::firstOfMonth(const QDate &month)
{
    return QDate(month.year(), month.month(), 1);
}

QList<uint> ReportKit::uids(const QList<Person> &people)
{
    QList<uint> out;
    out.reserve(people.size());
    for (const Person &p : people)
        out << p.uid;
    return out;
}

QString ReportKit::translated(const char *context, const char *sourceText)
{
    return QCoreApplication::translate(context, sourceText);
}
