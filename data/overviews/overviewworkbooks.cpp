/*
 * Writes two XLS workbooks from models that are already filled: the fund balances laid out as a
 * titled report, and the requests as a plain list. Each function sets up the book, its fonts and
 * formats, then the sheet and its cells, and returns the result of save() as its own. The models
 * are read and not refreshed here, so the caller has to load them first. The two share the small
 * helpers for translation and locale, and no state.
 */
#include "overviewworkbooks.h"

#include "fundsstatusprintmodel.h"
#include "processglobals.h"
#include "sheets.h"
#include "textdateformat.h"
#include "timehelpers.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>

using namespace sheets;

namespace {
// Free functions have no class to supply a translation context, so a fixed one is named; changing
// it would lose the existing translations of these texts.
QString tr(const char *text)
{
    return QCoreApplication::translate("OverviewWorkbooks", text);
}

// A failed locale is logged and the export goes on.
void setLocale(Book &book)
{
    if (!book.setLocale(QStringLiteral("UTF-8")))
        qWarning() << "setLocale Fail!";
    else if (Tarvo::debugLevel() != 0)
        qDebug() << "setLocale OK";
}
} // namespace

namespace OverviewWorkbooks {

bool writeFundsStatus(const FundsStatusPrintModel &model, const QString &file, const FundsStatusTitle &title)
{
    Book book(Book::Xls);
    setLocale(book);
    const QString fontName = QStringLiteral("MS Shell Dlg 2");
    book.setDefaultFont(fontName, 10);
    book.setRgbMode(true);
    if (Tarvo::debugLevel() != 0) {
        int size = 0;
        const QString name = book.defaultFont(&size);
        qDebug() << "default font:" << name << size;
    }
    const Color accent = Book::colorPack(0, 173, 239);
    const Color nearWhite = Book::colorPack(250, 250, 250);

    Font *titleFont = book.addFont();
    titleFont->setBold(true);
    titleFont->setSize(15);
    titleFont->setColor(COLOR_WHITE);
    Font *normalFont = book.addFont();
    normalFont->setName(fontName);
    normalFont->setSize(10);
    Font *headerFont = book.addFont(normalFont);
    headerFont->setSize(11);
    headerFont->setBold(true);
    headerFont->setColor(COLOR_WHITE);
    Font *textFont = book.addFont();
    textFont->setSize(12);
    Font *footerFont = book.addFont();
    footerFont->setSize(9);
    footerFont->setColor(COLOR_GRAY50);

    // Base formats are set up first, and those derived from them then change just what differs,
    // such as the alignment. A new setting meant for the whole family belongs before the derived
    // ones are added.
    Format *titleFmt = book.addFormat();
    titleFmt->setAlignH(ALIGNH_LEFT);
    titleFmt->setAlignV(ALIGNV_CENTER);
    titleFmt->setFont(titleFont);
    titleFmt->setFillPattern(FILLPATTERN_SOLID);
    titleFmt->setPatternForegroundColor(accent);
    titleFmt->setWrap(true);
    Format *titleRight = book.addFormat(titleFmt);
    titleRight->setAlignH(ALIGNH_RIGHT);
    Format *header = book.addFormat(titleFmt);
    header->setBorder(BORDERSTYLE_THIN);
    header->setBorderColor(COLOR_WHITE);
    header->setFont(headerFont);
    Format *text = book.addFormat();
    text->setFont(textFont);
    text->setAlignV(ALIGNV_CENTER);
    Format *textLeft = book.addFormat(text);
    textLeft->setAlignH(ALIGNH_LEFT);
    Format *separator = book.addFormat();
    separator->setBorderTop(BORDERSTYLE_THICK);
    separator->setBorderTopColor(accent);
    separator->setBorderBottom(BORDERSTYLE_THIN);
    separator->setBorderBottomColor(nearWhite);
    Format *cell = book.addFormat();
    cell->setAlignH(ALIGNH_CENTER);
    cell->setAlignV(ALIGNV_CENTER);
    cell->setBorder(BORDERSTYLE_THIN);
    cell->setBorderColor(COLOR_GRAY25);
    cell->setFont(normalFont);
    cell->setWrap(true);
    Format *cellLeft = book.addFormat(cell);
    cellLeft->setAlignH(ALIGNH_LEFT);
    Format *cellRight = book.addFormat(cell);
    cellRight->setAlignH(ALIGNH_RIGHT);
    Format *plainRight = book.addFormat();
    plainRight->setFont(normalFont);
    plainRight->setWrap(true);
    plainRight->setAlignH(ALIGNH_RIGHT);
    Format *footer = book.addFormat();
    footer->setFont(footerFont);
    footer->setAlignV(ALIGNV_CENTER);
    Format *footerRight = book.addFormat(footer);
    footerRight->setAlignH(ALIGNH_RIGHT);

    Sheet *sheet = book.addSheet(tr("Tarvo - Export stavu fondov"));
    if (!sheet)
        return false;
    setUpLandscapePage(sheet);
    sheet->setMarginBottom(0.1968);
    sheet->setPaper(PAPER_A4);
    sheet->setFooter(QStringLiteral("&P / &N"), 0);
    // The report is eight columns wide, 0 to 7; the title, separators and footer below all count
    // on that width.
    sheet->setCol(0, 0, 10);
    sheet->setCol(1, 1, 45);
    sheet->setCol(2, 2, 24);
    sheet->setCol(3, 7, 18);
    sheet->setRow(7, 6);
    sheet->setRow(8, 5);
    sheet->setRow(9, 18);

    // The value goes into the top left cell and empty texts into the rest, so every cell of the
    // merged area carries the format; fill and borders then cover the whole block. Bounds are
    // inclusive.
    auto merged = [sheet](int r1, int r2, int c1, int c2, const QString &value, Format *fmt) {
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c)
                sheet->writeStr(r, c, r == r1 && c == c1 ? value : QString(), fmt);
        sheet->setMerge(r1, r2, c1, c2);
    };
    const QDate d = title.statusDate;
    merged(0, 1, 0, 2, tr("Stav fondov"), titleFmt);
    merged(0, 1, 3, 7, title.company, titleRight);
    merged(3, 4, 0, 0, tr("Skupina:"), textLeft);
    merged(3, 4, 1, 1, title.groupName, text);
    // For a status date in March 2024 the values are 2023, 2024, "3 / 2024" and 31 December 2024.
    // They come from the title and not from the model, so the date must agree with the months the
    // model was loaded with.
    const QStringList labels{tr("Prenos z:"), tr("Nárok na:"), tr("Stav na konci:"), tr("Zostatok k:")};
    const QStringList values{QString::number(d.year() - 1), QString::number(d.year()),
                             QStringLiteral("%1 / %2").arg(d.month()).arg(d.year()),
                             QDate(d.year(), 12, 31).toString(textDateFormat())};
    // The four pairs fill rows 3 to 6 in the last two columns, beside the group name.
    for (int i = 0; i < labels.size(); ++i) {
        sheet->writeStr(3 + i, 6, labels.at(i), plainRight);
        sheet->writeStr(3 + i, 7, values.at(i), plainRight);
    }
    // A row of blanks, there to carry the format whose top and bottom borders draw the line.
    for (int c = 0; c <= 7; ++c)
        sheet->writeStr(8, c, QStringLiteral(" "), separator);
    sheet->setMerge(8, 8, 0, 7);
    merged(9, 9, 0, 1, tr("Zamestnanec"), header);
    // The employee header spans columns 0 and 1, so these six start at column 2 and must keep the
    // order of the cells written below.
    const QStringList captions{tr("Fond"), tr("Jedn."), tr("Prenos"), tr("Nárok"), tr("Stav"), tr("Zostatok")};
    for (int i = 0; i < captions.size(); ++i)
        sheet->writeStr(9, 2 + i, captions.at(i), header);

    const int n = model.rowCount();
    for (int r = 0; r < n; ++r) {
        // Rows 0 to 9 hold the title block and the captions, so model row 0 lands on sheet row 10.
        const int row = 10 + r;
        // Takes the display role, so the id and the unit are written as the texts a view would
        // show.
        auto shown = [&](int column) { return model.index(r, column).data().toString(); };
        sheet->writeStr(row, 0, shown(FundsStatusPrintModel::COL_ID), cellRight);
        sheet->writeStr(row, 1, model.personName(r), cellLeft);
        sheet->writeStr(row, 2, shown(FundsStatusPrintModel::COL_FUND), cell);
        sheet->writeStr(row, 3, shown(FundsStatusPrintModel::COL_UNIT), cell);
        // The working-time account, kept in seconds, has no number of its unit: its cells stay
        // empty. Hours and days as signed numbers, as the print shows them.
        const bool seconds = model.index(r, FundsStatusPrintModel::COL_UNIT).data(Qt::EditRole).toInt() == 0;
        for (int c = FundsStatusPrintModel::COL_VALUE1; c <= FundsStatusPrintModel::COL_VALUE4; ++c) {
            // COL_VALUE1 to COL_VALUE4 go to sheet columns 4 to 7.
            const int col = 4 + c - FundsStatusPrintModel::COL_VALUE1;
            if (seconds)
                sheet->writeBlank(row, col, cellRight);
            else
                sheet->writeNum(row, col, model.valueNumber(r, c), cellRight);
        }
    }

    // The data ends at row n + 9, so five rows stay empty before the closing line: with 3 rows the
    // data is in 10 to 12, the line in 18 and the footer in 19.
    sheet->setRow(n + 15, 4);
    for (int c = 0; c <= 7; ++c)
        sheet->writeStr(n + 15, c, QStringLiteral(" "), separator);
    sheet->setRow(n + 16, 25);
    const int logo = book.addPicture(QStringLiteral(":/images/32x32_2.png"));
    // A negative index means the picture could not be added; the footer is then written without
    // it.
    if (logo >= 0)
        sheet->setPicture(n + 16, 0, logo, 1.0);
    sheet->writeStr(n + 16, 1, QStringLiteral("Zelvano Tarvo"), footer);
    // As the PDF of the same print dates itself.
    merged(n + 16, n + 16, 2, 7, printedStamp(QDateTime::currentDateTime()), footerRight);
    return book.save(file);
}

// Maps model columns 1 to 11 to sheet columns 0 to 10 and puts the captions in row 0, so model row
// r is written to sheet row r + 1.
bool writeRequests(const QAbstractItemModel &model, const QString &file)
{
    Book book(Book::Xls);
    setLocale(book);
    book.setDefaultFont(QStringLiteral("MS Shell Dlg 2"), 9);
    book.setRgbMode(true);
    const Color lightGrey = Book::colorPack(242, 242, 242);
    Sheet *sheet = book.addSheet(tr("Planovanie doch."));
    // Without a sheet there is nothing to write to, so no file is saved.
    if (!sheet)
        return false;
    setUpLandscapePage(sheet);
    sheet->setFooter(QStringLiteral("Strana &P/&N"), 0.5);

    Font *headerFont = book.addFont();
    headerFont->setColor(lightGrey);
    Format *header = book.addFormat();
    header->setBorder(BORDERSTYLE_HAIR);
    header->setBorderColor(lightGrey);
    header->setAlignV(ALIGNV_CENTER);
    header->setFillPattern(FILLPATTERN_SOLID);
    header->setPatternForegroundColor(COLOR_GRAY80);
    header->setFont(headerFont);
    header->setWrap(true);
    // A long note or statement wraps inside its cell and the row grows to it.
    Format *plain = book.addFormat();
    plain->setBorder(BORDERSTYLE_HAIR);
    plain->setWrap(true);
    plain->setAlignV(ALIGNV_TOP);
    Format *shaded = book.addFormat(plain);
    shaded->setFillPattern(FILLPATTERN_SOLID);
    shaded->setPatternForegroundColor(lightGrey);

    // These ranges cover the eleven exported columns; another column needs a width here and a
    // higher bound in both loops below.
    sheet->setCol(0, 1, 20);
    sheet->setCol(2, 4, 15);
    sheet->setCol(5, 7, 20);
    sheet->setCol(8, 10, 25);
    // The list's id column 0 is not exported.
    for (int c = 0; c <= 10; ++c)
        sheet->writeStr(0, c, model.headerData(c + 1, Qt::Horizontal, Qt::DisplayRole).toString(), header);
    for (int r = 0; r < model.rowCount(); ++r) {
        // The first data line, r = 0, is shaded, the second plain, and so on.
        Format *fmt = (r + 1) % 2 == 1 ? shaded : plain;
        // Each cell is written as its display text, dates and numbers included, in the same c + 1
        // offset as its caption.
        for (int c = 0; c <= 10; ++c)
            sheet->writeStr(r + 1, c, model.index(r, c + 1).data(Qt::DisplayRole).toString(), fmt);
    }
    return book.save(file);
}

} // namespace OverviewWorkbooks
