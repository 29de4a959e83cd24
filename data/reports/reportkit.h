#pragma once

#include "sheets.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

// What the report dialogs of the closure share without widgets: the person rows they hand to a
// report, the workbook and its page, time cells and the day and month bounds.
namespace ReportKit {

// One chosen person as the dialog's list shows it.
struct Person
{
    uint uid = 0;
    uint pid = 0;
    QString name;  // as listed (surname and name, or with titles)
    QString group;
    QString depart;
    QString branch;
    uint gid = 0;
    // The customer export's extra columns.
    QString firstName;
    int type = 0;
    int did = 0;
    qint64 begin = 0;
    qint64 end = 0;
};

// Where a report went: saved, or why not.
struct Result
{
    bool saved = false;
    int rows = 0;
    QString error;
};

// A workbook of the file's kind (".xls" BIFF8, ".xlsx"; another name takes `useXlsx`: a book of
// the other kind under the name would be refused by office programs) with the locale, the default
// font and RGB colours.
std::unique_ptr<sheets::Book> newBook(const QString &fileName, bool useXlsx);
// A sheet named after `pattern` with "%1" = `variable`, shortened to what the formats take.
sheets::Sheet *addSheet(sheets::Book &book, const QString &pattern, const QString &variable);
// Landscape, 5 mm margins at the sides and the top, one page wide, "Strana &P/&N" in the footer.
void setUpPage(sheets::Sheet *sheet, bool printGridlines);
// Row 0 frozen and repeated on every printed page.
void freezeHeader(sheets::Sheet *sheet);
sheets::Format *borderedFormat(sheets::Book &book, sheets::BorderStyle style = sheets::BORDERSTYLE_MEDIUM);
// "#0.00", aligned right.
sheets::Format *decimalFormat(sheets::Book &book);
// Saves; on failure `result.error` holds the library's reason.
void save(sheets::Book &book, const QString &fileName, Result &result);

// "hh:mm:ss" (kind 3) or "hh:mm" (kind 2) with at least two hour digits, no wrap at 24 h.
QString timeText(qint64 secs, int kind = 3);
// Hours rounded half up to four places.
double hours4(double secs);
// The Unix time of the local midnight that starts `day`; the next one for its end, so that days
// of 23 or 25 hours keep their length.
qint64 dayStart(const QDate &day);
qint64 dayEnd(const QDate &day);
int monthNumber(const QDate &month);
QDate firstOfMonth(const QDate &month);

// The uids of `people` in their order.
QList<uint> uids(const QList<Person> &people);

// The text `sourceText` in the dialog's translation context.
QString translated(const char *context, const char *sourceText);

} // namespace ReportKit
