/*
 * Produces the closure workbooks in two layers. The shared helpers choose the file kind, make
 * acceptable sheet names and lay out report pages; the absence export at the end uses the first
 * two to turn one database query into a saved file. A report gets its book from createBook, names
 * its sheet through sheetName and then hands both to ReportSheet, which prepares the styles once
 * and reuses them for each block. ReportSheet keeps a reference to the book and a plain pointer to
 * the sheet, so both must outlive it.
 */
#include "closuresheets.h"

#include "processglobals.h"
#include "timehelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {


// The longest sheet name that spreadsheet programs accept, counted in characters.
constexpr int MaxSheetName = 31;

// Replaces one character by one, so the length stays the same: "a/b" becomes "a_b". The percent
// sign is not in the set, which is why sheetName can clean a pattern first and still find its "%1"
// afterwards.
QString cleaned(QString text)
{
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    for (QChar &ch : text)
        if (forbidden.contains(ch))
            ch = QLatin1Char('_');
    return text;
}

} // namespace

bool ClosureSheets::commonValue(const QString &name, const QString &month, const QString &group, const QString &company,
                                QVariant &value)
{
    // QT_TRANSLATE_NOOP only marks the texts for translation. The table is built once, but
    // translate() runs on each call, so a language changed at run time still takes effect.
    static const QHash<QString, const char *> labels{
        {QStringLiteral("strProcessor"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Spracoval")},
        {QStringLiteral("strSuperior"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Schválil")},
        {QStringLiteral("strPrinted"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Vytlačené")},
        {QStringLiteral("strPager"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Strana")}};
    if (name == QLatin1String("month"))
        value = month;
    else if (name == QLatin1String("group"))
        value = group;
    else if (name == QLatin1String("company"))
        value = company;
    else if (labels.contains(name))
        value = QCoreApplication::translate("FormDochUzavierka", labels.value(name));
    else
        return false;
    return true;
}

// The book and sheet are bound in the initializer list because format() already uses m_book in the
// body below.
ClosureSheets::ReportSheet::ReportSheet(sheets::Book &book, sheets::Sheet *sheet) : m_book(book), m_sheet(sheet)
{
    const sheets::Color blue = sheets::Book::colorPack(0, 173, 239);
    const sheets::Color light = sheets::Book::colorPack(250, 250, 250);
    sheet->setDisplayGridlines(false);
    sheet->setPrintGridlines(false);
    sheet->setLandscape(true);
    sheet->setPaper(9);
    for (auto set : {&sheets::Sheet::setMarginLeft, &sheets::Sheet::setMarginRight, &sheets::Sheet::setMarginTop,
                     &sheets::Sheet::setMarginBottom})
        (sheet->*set)(0.1968);
    sheet->setPrintFit(1, 0);
    sheet->setCol(1, 1, 24);
    sheet->setRow(2, 7);
    sheet->setRow(4, 9);
    sheet->setRow(7, 6);
    sheet->setRow(8, 25);
    sheet->setRow(9, 18);
    // A base style gets its font, fill, borders and wrapping first, and only then is its left or
    // right variant made from it. The variant changes nothing but the alignment, so a property set
    // on the base after that point would have to be set on the variant too.
    title = format(15, true, sheets::COLOR_WHITE, sheets::ALIGNH_LEFT, sheets::ALIGNV_CENTER);
    title->setFillPattern(sheets::FILLPATTERN_SOLID);
    title->setPatternForegroundColor(blue);
    title->setWrap();
    titleRight = book.addFormat(title);
    titleRight->setAlignH(sheets::ALIGNH_RIGHT);
    rule = book.addFormat();
    rule->setBorderTop();
    rule->setBorderTopColor(blue);
    rule->setBorderBottom();
    rule->setBorderBottomColor(light);
    note = format(8, false, sheets::COLOR_NONE, sheets::ALIGNH_LEFT, sheets::ALIGNV_TOP);
    note->setWrap();
    head = format(8, false, sheets::COLOR_WHITE, sheets::ALIGNH_CENTER, sheets::ALIGNV_CENTER);
    head->setBorder();
    head->setBorderColor(light);
    head->setFillPattern(sheets::FILLPATTERN_SOLID);
    head->setPatternForegroundColor(blue);
    head->setWrap();
    headLeft = book.addFormat(head);
    headLeft->setAlignH(sheets::ALIGNH_LEFT);
    cell = format(8, false, sheets::COLOR_NONE, sheets::ALIGNH_CENTER, sheets::ALIGNV_CENTER);
    cell->setBorder();
    cell->setBorderColor(sheets::COLOR_GRAY25);
    cell->setWrap();
    cellLeft = book.addFormat(cell);
    cellLeft->setAlignH(sheets::ALIGNH_LEFT);
    banner = format(9, false, sheets::COLOR_GRAY50, sheets::ALIGNH_GENERAL, sheets::ALIGNV_CENTER);
    bannerRight = book.addFormat(banner);
    bannerRight->setAlignH(sheets::ALIGNH_RIGHT);
}

// Each call adds another font and another format to the book. Keep the result and share it between
// cells; calling this per cell would make the style tables grow with the data.
sheets::Format *ClosureSheets::ReportSheet::format(int size, bool bold, sheets::Color color, sheets::AlignH h,
                                                   sheets::AlignV v)
{
    sheets::Font *f = m_book.addFont();
    f->setSize(size);
    f->setBold(bold);
    f->setColor(color);
    sheets::Format *fmt = m_book.addFormat();
    fmt->setFont(f);
    fmt->setAlignH(h);
    fmt->setAlignV(v);
    return fmt;
}

void ClosureSheets::ReportSheet::merged(int r1, int r2, int c1, int c2, const QString &value, sheets::Format *fmt)
{
    // Both bounds are inclusive. Each cell gets the format because the outer borders of a merged
    // block are drawn from the cells at its edges; formatting only the first cell would leave the
    // frame incomplete.
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            m_sheet->writeStr(r, c, QString(), fmt);
    // Written after the loop, which has just put an empty string into this same cell.
    m_sheet->writeStr(r1, c1, value, fmt);
    m_sheet->setMerge(r1, r2, c1, c2);
}

// With the default lastCol of 18 this formats 19 cells before merging them, so the top and bottom
// borders run along the whole width.
void ClosureSheets::ReportSheet::ruleRow(int row, int lastCol)
{
    for (int c = 0; c <= lastCol; ++c)
        m_sheet->writeStr(row, c, QStringLiteral(" "), rule);
    m_sheet->setMerge(row, row, 0, lastCol);
}

void ClosureSheets::ReportSheet::closingLine(int row, const QString &printedText, int bannerLast, int lastCol)
{
    m_sheet->setRow(row, 25);
    const int logo = m_book.addPicture(QStringLiteral(":/images/32x32_2.png"));
    // A negative index means there is no picture to place. The line is then written without the
    // logo, and the report goes on.
    if (logo >= 0)
        m_sheet->setPicture(row, 0, logo, 1.0);
    // Column 0 stays free for the logo. With the defaults the banner takes columns 1 to 7 and the
    // time columns 8 to 18, so bannerLast must stay below lastCol or the second block has no
    // columns.
    merged(row, row, 1, bannerLast, QStringLiteral("Zelvano Tarvo"), banner);
    merged(row, row, bannerLast + 1, lastCol,
           printedText + QStringLiteral(": ") + printedStamp(QDateTime::currentDateTime()),
           bannerRight);
}

// The footer uses header and footer codes: &C centres, &9 sets the font size, &P is the page and
// &N the page count, giving for example "Strana 2 / 5". An ampersand in pagerText would be read as
// the start of such a code. Body rows belong at row 10 or below, since anything above repeats on
// each page.
void ClosureSheets::ReportSheet::finish(const QString &pagerText)
{
    m_sheet->setPrintRepeatRows(0, 9);
    m_sheet->setFooter(QStringLiteral("&C &9 %1 &P / &N").arg(pagerText), 0.0);
}

std::unique_ptr<sheets::Book> ClosureSheets::createBook(const QString &fileName, bool useXlsx, bool rgbMode,
                                                        LocaleLog log)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // The extension is compared in lower case and wins over the flag: "a.XLS" gives the old format
    // even with useXlsx true, while "a" or "a.tmp" follows the flag.
    const bool xlsx = suffix == QLatin1String("xlsx") ? true : suffix == QLatin1String("xls") ? false : useXlsx;
    auto book = std::make_unique<sheets::Book>(xlsx ? sheets::Book::Xlsx : sheets::Book::Xls);
    const bool sheet = log == LocaleLog::AttenSheet;
    // A refused locale is not fatal: it is logged, and the book is still set up and returned.
    if (book->setLocale(QStringLiteral("UTF-8"))) {
        if (log != LocaleLog::Debug || Tarvo::debugLevel())
            qDebug(sheet ? "FormDochUzavierka::doExportXls() ::: setLocale OK" : "setLocale OK");
    } else {
        qWarning(sheet ? "FormDochUzavierka::doExportXls() ::: Error = setLocale Fail!" : "setLocale Fail!");
    }
    book->setDefaultFont(QStringLiteral("MS Shell Dlg 2"), 10);
    if ((log == LocaleLog::Always && Tarvo::debugLevel() > 0) || (sheet && Tarvo::debugLevel() > 2)) {
        int size = 0;
        const QString font = book->defaultFont(&size);
        qDebug("defaultFont %s %d", qPrintable(font), size);
    }
    // Chosen before the caller can add any format, so the colours packed by ReportSheet meet a
    // book whose colour mode is already settled.
    book->setRgbMode(rgbMode);
    return book;
}

QString ClosureSheets::sheetName(const sheets::Book &book, const QString &pattern, const QString &variable)
{
    QString fixed = cleaned(pattern);
    QString var = cleaned(variable);
    const bool hasVar = fixed.contains(QLatin1String("%1"));
    // Captures by reference, so each call sees the current fixed and var. It fills a copy, because
    // replace() would otherwise use up the placeholder needed by the next attempt.
    const auto compose = [&]() { return hasVar ? QString(fixed).replace(QLatin1String("%1"), var) : fixed; };
    QString name = compose();
    if (name.size() > MaxSheetName && fixed.startsWith(QLatin1String("Tarvo - "))) {
        fixed.remove(0, 8);
        name = compose();
    }
    if (name.size() > MaxSheetName) {
        if (hasVar) {
            // Cuts exactly the excess from the variable: 22 fixed characters and a variable of 15
            // make 37, which is 6 too many, so 9 characters of the variable remain. If the fixed
            // text alone is too long, the variable becomes empty and the truncate below cuts the
            // end.
            var.truncate(qMax(0, var.size() - (name.size() - MaxSheetName)));
            name = compose();
        }
        name.truncate(MaxSheetName);
    }
    name = name.trimmed();
    // Spreadsheet programs refuse a sheet name that begins or ends with an apostrophe.
    while (name.startsWith(QLatin1Char('\'')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('\'')))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("Sheet");
    QString unique = name;
    // The tail counts towards the limit: a 31-character name keeps 27 characters and gets " (2)".
    // The bound on n keeps the loop finite; if it is reached, the last candidate is returned as it
    // is.
    for (int n = 2; !book.sheetNameProblem(unique).isEmpty() && n < 10000; ++n) {
        const QString tail = QStringLiteral(" (%1)").arg(n);
        unique = name.left(MaxSheetName - tail.size()).trimmed() + tail;
    }
    return unique;
}

// The month is read in local time, so monthBegin has to be local midnight of the first day or
// later; March 2024 gives "032024". The pattern itself is translated, and a translation has to
// keep its "%1".
QString AbsencesPerDay::defaultFileName(uint monthBegin, bool useXlsx)
{
    return QStringLiteral("%1.%2").arg(QCoreApplication::translate("FormDochUzavierka", "NepritomnostPoDnoch_%1")
                                           .arg(QDateTime::fromSecsSinceEpoch(monthBegin).toString(QStringLiteral("MMyyyy"))),
                                       useXlsx ? QStringLiteral("xlsx") : QStringLiteral("xls"));
}

int AbsencesPerDay::write(const QString &fileName, uint monthBegin, uint monthEnd, bool useXlsx, uint adminId,
                          QString *error)
{
    QSqlQuery q;
    // The period is half-open, so monthEnd is the start of the next month. Durations are summed in
    // seconds and divided into hours: 27000 gives 7.5. The condition on i.ignor also drops records
    // without a matching row in inters, since NULL = 0 is not true.
    q.prepare(QStringLiteral(
        "SELECT IF(pamId IS NULL OR pamId = '' OR pamId = '0', pid, pamId) pid, CONCAT_WS(' ', surname, p.name) person, "
        "midnightFromTs(`from`) dat, i.shortcut inter, (SUM(duration) / 3600) dur FROM atten_data d "
        "LEFT JOIN inters i USING(iid) LEFT JOIN people p USING(uid) WHERE d.del = 0 AND d.`from` >= ? AND "
        "d.`from` < ? AND d.iid > 2 AND d.iid < 1000 AND i.ignor = 0 AND (? <= 1 OR d.uid IN (SELECT uid FROM "
        "`admins_people` WHERE aid = ?)) GROUP BY d.uid, midnightFromTs(`from`), d.iid "
        "ORDER BY p.surname, p.name, MIN(d.`from`)"));
    q.addBindValue(monthBegin);
    q.addBindValue(monthEnd);
    // Bound twice because the placeholders are positional: first for the "<= 1" test that lifts
    // the restriction, then for the lookup in admins_people.
    q.addBindValue(adminId);
    q.addBindValue(adminId);
    if (!q.exec()) {
        qCritical("FormDochUzavierka::specialReport_overviewAbsentPerDay() SQL ERROR: %s", qPrintable(q.lastError().text()));
        if (error)
            *error = q.lastError().text();
        return -1;
    }
    auto book = ClosureSheets::createBook(fileName, useXlsx);
    const QString month = QDateTime::fromSecsSinceEpoch(monthBegin).toString(QStringLiteral("MMyyyy"));
    sheets::Sheet *sheet =
        book->addSheet(ClosureSheets::sheetName(*book, QCoreApplication::translate("FormDochUzavierka", "Neprítomnosť po dňoch %1"), month));
    if (!sheet) {
        if (error)
            *error = book->errorMessage();
        return -2;
    }
    sheets::setUpPortraitPage(sheet, true);
    sheets::Font *bold = book->addFont();
    bold->setBold(true);
    sheets::Format *head = book->addFormat();
    head->setFont(bold);
    // The wide range comes first, and the next call narrows column 2 again; in the other order the
    // date column would end up at 17.
    sheet->setCol(1, 3, 17);
    sheet->setCol(2, 2, 10);
    sheet->setCol(4, 4, 10);
    const QStringList heads{QCoreApplication::translate("FormDochUzavierka", "ID"), QCoreApplication::translate("FormDochUzavierka", "Meno"), QCoreApplication::translate("FormDochUzavierka", "dátum"), QCoreApplication::translate("FormDochUzavierka", "dôvod neprítomnosti"), QCoreApplication::translate("FormDochUzavierka", "počet hodín")};
    for (int c = 0; c < heads.size(); ++c)
        sheet->writeStr(0, c, heads.at(c), head);
    // Row 0 holds the headings and row is always the next free one, so three records leave it at 4
    // and the function returns 3. A month without absences still saves a file with headings and
    // returns 0.
    int row = 1;
    while (q.next()) {
        sheet->writeStr(row, 0, q.value(0).toString());
        sheet->writeStr(row, 1, q.value(1).toString());
        // The date goes in as finished text, while the hours below stay a number that can be
        // summed in the sheet.
        sheet->writeStr(row, 2, QDateTime::fromSecsSinceEpoch(q.value(2).toLongLong()).toString(QStringLiteral("d.M.yyyy")));
        sheet->writeStr(row, 3, q.value(3).toString());
        sheet->writeNum(row, 4, q.value(4).toDouble());
        ++row;
    }
    if (!book->save(fileName)) {
        if (error)
            *error = book->errorMessage();
        return -2;
    }
    return row - 1;
}
