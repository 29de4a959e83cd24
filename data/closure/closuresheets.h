#pragma once

#include "sheets.h"

#include <QString>
#include <QVariant>

#include <memory>

// What every closure workbook shares: its kind, its set-up and its sheet names.
namespace ClosureSheets {

// How a workbook's locale is logged: "setLocale OK" at debug level 1 and above, or always (the
// report-style sheets), or always under the attendance sheet's own name. The report-style
// sheets also log the default font, at debug level 1 and above (the attendance sheet above 2).
enum class LocaleLog { Debug, Always, AttenSheet };

// A workbook whose kind matches the file's extension (".xls" BIFF8, ".xlsx" Office Open XML;
// another extension takes `useXlsx`), with the locale, the default font and, unless told
// otherwise, RGB colours. An XLSX body under a typed ".xls" name was refused or opened with a
// warning by the spreadsheet programs.
std::unique_ptr<sheets::Book> createBook(const QString &fileName, bool useXlsx, bool rgbMode = true,
                                         LocaleLog log = LocaleLog::Debug);

// A sheet name the workbook accepts, made from `pattern` (its "%1" filled with `variable`):
// forbidden characters become "_", a name over 31 characters drops "Tarvo - " and then
// shortens the variable part (or the end), and a name already used gets " (2)", " (3)"...
QString sheetName(const sheets::Book &book, const QString &pattern, const QString &variable = QString());

// The values every closure report asks for: "month", "group", "company" and the labels of the
// signature lines, the printed line and the pager; false (value untouched) for other names.
bool commonValue(const QString &name, const QString &month, const QString &group, const QString &company,
                 QVariant &value);

// The layout the closure reports share: a landscape A4 sheet without gridlines, fit to one page
// wide, the heights of its header rows and the width of the name column, its styles, merged blocks, rules and the closing line with the application's logo.
class ReportSheet
{
public:
    ReportSheet(sheets::Book &book, sheets::Sheet *sheet);

    sheets::Format *format(int size, bool bold, sheets::Color color, sheets::AlignH h, sheets::AlignV v);
    // Writes `value` over the block with the format in every cell and merges it.
    void merged(int r1, int r2, int c1, int c2, const QString &value, sheets::Format *fmt);
    // The separator over columns 0 to `lastCol`.
    void ruleRow(int row, int lastCol = 18);
    // The logo, "Zelvano Tarvo" (columns 1 to `bannerLast`) and the printed time (up to `lastCol`) in `row`.
    void closingLine(int row, const QString &printedText, int bannerLast = 7, int lastCol = 18);
    // Rows 0 to 9 repeat on every page; the footer carries the page numbers.
    void finish(const QString &pagerText);

    sheets::Format *title, *titleRight, *rule, *note, *head, *headLeft, *cell, *cellLeft, *banner, *bannerRight;

private:
    sheets::Book &m_book;
    sheets::Sheet *m_sheet;
};

} // namespace ClosureSheets

// The absences of the administrator's people in one month, one row per person, day and interruption type
// (special report 01). Reads the database directly.
namespace AbsencesPerDay {

// The default file name "NepritomnostPoDnoch_MMyyyy.xlsx" (or ".xls").
QString defaultFileName(uint monthBegin, bool useXlsx);
// Writes the workbook; the number of data rows, or -1 (with `error`) when the data could not
// be read, -2 when the file could not be written.
// Administrators above 1 see only their own people (`admins_people`), as in the closure list.
int write(const QString &fileName, uint monthBegin, uint monthEnd, bool useXlsx, uint adminId, QString *error = nullptr);

} // namespace AbsencesPerDay
