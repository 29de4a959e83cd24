// The menu page's monthly workbooks: the overview of the people's orders (menu mode) and one
// person's listing (orders mode), both from the rows the monthly report has just read.
#include "menuwidget.h"
#include "ui_menuwidget.h"

#include "cateringoptions.h"
#include "ordermodel.h"
#include "sheets.h"
#include "uiservices.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QtDebug>

#include <algorithm>

using namespace sheets;

namespace {

// Margins are given in inches, hence 5 / 25.4 = 0.1968.
constexpr double Margin = 0.1968; // 5 mm

// The fonts and formats both workbooks use.
struct Styles
{
    // The pointers come from the book through addFont() and addFormat(), so a Styles value is of
    // use only until finishExport() releases that book.
    Font *titleFont, *dataFont, *branchFont, *totalFont, *footerFont, *listingHeadingFont;
    Format *title, *heading, *listingHeading, *separator, *text, *right, *amount, *totalPortions, *totalAmount,
        *branch, *branchLabel, *footer, *footerTime;
};

// Builds the formats from a few bases: addFormat(source) starts as a copy, so a format needs only
// the settings in which it differs. A base must be complete before it is copied, since a later
// change to it would not reach the copies. Run it after newBook(), which turns on the RGB mode for
// the packed colours.
Styles makeStyles(Book *book)
{
    Styles s{};
    const Color accent = Book::colorPack(0, 173, 239);
    const Color lightGrey = Book::colorPack(250, 250, 250);
    const int money = book->addCustomNumFormat(QStringLiteral("#0.00 €"));

    s.titleFont = book->addFont();
    s.titleFont->setSize(15);
    s.titleFont->setBold(true);
    s.titleFont->setColor(COLOR_WHITE);
    s.dataFont = book->addFont();
    s.dataFont->setName(QStringLiteral("MS Shell Dlg 2"));
    s.dataFont->setSize(10);
    s.branchFont = book->addFont();
    s.branchFont->setSize(12);
    s.branchFont->setColor(COLOR_NONE);
    s.totalFont = book->addFont();
    s.totalFont->setSize(11);
    s.totalFont->setBold(true);
    s.footerFont = book->addFont();
    s.footerFont->setSize(9);
    s.footerFont->setColor(COLOR_GRAY50);
    s.listingHeadingFont = book->addFont();
    s.listingHeadingFont->setSize(11);
    s.listingHeadingFont->setBold(true);
    s.listingHeadingFont->setColor(COLOR_WHITE);

    s.title = book->addFormat();
    s.title->setAlignV(ALIGNV_CENTER);
    s.title->setAlignH(ALIGNH_LEFT);
    s.title->setFont(s.titleFont);
    s.title->setFillPattern(FILLPATTERN_SOLID);
    s.title->setPatternForegroundColor(accent);
    s.title->setWrap(true);
    s.heading = book->addFormat(s.title);
    s.heading->setBorder(BORDERSTYLE_THIN);
    s.heading->setBorderColor(COLOR_WHITE);
    s.heading->setAlignH(ALIGNH_CENTER);
    s.listingHeading = book->addFormat(s.heading);
    s.listingHeading->setFont(s.listingHeadingFont);
    s.separator = book->addFormat();
    s.separator->setBorderTop(BORDERSTYLE_THICK);
    s.separator->setBorderTopColor(accent);
    s.separator->setBorderBottom(BORDERSTYLE_THIN);
    s.separator->setBorderBottomColor(lightGrey);

    // The base of the table cells, centred and framed. The formats text, right and amount change
    // only the alignment or the number format, and the two totals copy right and amount to swap in
    // the bold font.
    Format *cell = book->addFormat();
    cell->setAlignH(ALIGNH_CENTER);
    cell->setAlignV(ALIGNV_CENTER);
    cell->setBorder(BORDERSTYLE_THIN);
    cell->setBorderColor(COLOR_GRAY25);
    cell->setFont(s.dataFont);
    cell->setWrap(true);
    s.text = book->addFormat(cell);
    s.text->setAlignH(ALIGNH_LEFT);
    s.right = book->addFormat(cell);
    s.right->setAlignH(ALIGNH_RIGHT);
    s.amount = book->addFormat(cell);
    s.amount->setNumFormat(money);
    s.amount->setAlignH(ALIGNH_RIGHT);
    s.totalPortions = book->addFormat(s.right);
    s.totalPortions->setFont(s.totalFont);
    s.totalAmount = book->addFormat(s.amount);
    s.totalAmount->setFont(s.totalFont);
    s.branch = book->addFormat();
    s.branch->setFont(s.branchFont);
    s.branch->setAlignV(ALIGNV_CENTER);
    s.branchLabel = book->addFormat(s.branch);
    s.branchLabel->setAlignH(ALIGNH_LEFT);
    s.footer = book->addFormat();
    s.footer->setFont(s.footerFont);
    s.footer->setAlignV(ALIGNV_CENTER);
    s.footerTime = book->addFormat(s.footer);
    s.footerTime->setAlignH(ALIGNH_RIGHT);
    return s;
}

// A workbook of the kind the chosen name asks for: XLSX for ".xlsx", else XLS (XLS bytes under
// an .xlsx name are refused by the spreadsheet programs that open it).
Book *newBook(const QString &file)
{
    // Only the part after the last dot counts, in either case: "May.2.XLSX" gives an XLSX book, a
    // name without a dot an XLS one.
    Book *book = QFileInfo(file).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0 ? xlCreateXMLBookA()
                                                                                                    : xlCreateBookA();
    if (book->setLocale(QStringLiteral("UTF-8")))
        qDebug("setLocale OK");
    else
        qWarning("setLocale Fail!");
    book->setDefaultFont(QStringLiteral("MS Shell Dlg 2"), 10);
    book->setRgbMode(true);
    return book;
}

// The sheet, named by the title as far as a sheet name can hold it (31 characters).
Sheet *newSheet(Book *book, const QString &title)
{
    QString name = title;
    if (name.startsWith(QLatin1String("Tarvo - ")))
        name.remove(0, 8);
    // A longer name is cut at 31 and then back to the last blank, so that no word is left in part:
    // "Mesačný výpis objednávok zamestnancov" has 37 characters, is cut inside the last word and
    // ends as "Mesačný výpis objednávok" (24). "Mesačný výpis objednanej stravy" has exactly 31
    // and stays whole.
    if (name.size() > 31) {
        name.truncate(31);
        const int blank = name.lastIndexOf(QLatin1Char(' '));
        // Without a blank, lastIndexOf() gives -1 and truncating there would empty the name; the
        // 31 characters stay instead.
        if (blank > 0)
            name.truncate(blank);
    }
    name = name.trimmed();
    Sheet *sheet = book->addSheet(name);
    if (!sheet)
        sheet = book->addSheet(QStringLiteral("Sheet1"));
    sheet->setDisplayGridlines(false);
    sheet->setPrintGridlines(false);
    sheet->setMarginLeft(Margin);
    sheet->setMarginRight(Margin);
    sheet->setMarginTop(Margin);
    sheet->setMarginBottom(Margin);
    // One page wide and as many pages high as the rows need, so a long month runs on downwards and
    // no column moves to a page of its own.
    sheet->setPrintFit(1, 0);
    sheet->setLandscape(true);
    sheet->setPaper(PAPER_A4);
    return sheet;
}

// Draws a line across the table: a low row whose cells show nothing but borders. lastCol is
// included, so the overview with five columns passes 4 and the listing with eight passes 7. The
// cells get a blank as their text because the format is set through writeStr().
void separatorRow(Sheet *sheet, int row, int lastCol, Format *format)
{
    sheet->setRow(row, 5);
    for (int c = 0; c <= lastCol; ++c)
        sheet->writeStr(row, c, QStringLiteral(" "), format);
}

} // namespace

// Saves the book and tells the user; the book is released in every case.
static void finishExport(QWidget *page, Book *book, const QString &file, const QString &title, const QString &success)
{
    // Both exports end here with the wait cursor still set, and must not touch the book or its
    // sheet afterwards.
    const bool saved = book->save(file);
    // The error text is asked of the book, so it has to be read before release().
    if (!saved)
        qWarning() << "monthly export:" << book->errorMessage();
    book->release();
    // Takes back the one setOverrideCursor() of the caller, before the message box opens and waits
    // for the user.
    QGuiApplication::restoreOverrideCursor();
    if (saved)
        CateringOptions::ui()->message(page, QMessageBox::Information, title, success.arg(QString()));
    else
        CateringOptions::ui()->message(
            page, QMessageBox::Critical, title,
            MenuWidget::tr("Zápis do súboru \"%1\" XLS zlyhal! \nSkontrolujte, či súbor nie je používaný inou aplikáciou.").arg(file));
}

void MenuWidget::monthlyExportToXLS()
{
    qDebug("*** MenuWidget::monthlyExortToXLS() ***");
    if (!m_reportModel || m_reportKind != ReportBranchMonth)
        return;
    const QString file = CateringOptions::ui()->getSaveFileName(this, tr("Vytlačiť zostavu do súboru"),
                                                                QStringLiteral("mesacny_prehlad_objednavok.xls"),
                                                                tr("XLS (*.xls);;Všetky súbory (*)"));
    if (file.isEmpty()) {
        ui->toolButtonMonthly->setEnabled(true);
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString title = tr("Tarvo - Mesačný výpis objednávok zamestnancov");
    Book *book = newBook(file);
    Sheet *sheet = newSheet(book, title);
    const Styles st = makeStyles(book);

    sheet->setCol(0, 0, 10);
    sheet->setCol(1, 1, 18);
    sheet->setCol(2, 2, 45);
    sheet->setCol(3, 3, 25);
    sheet->setCol(4, 4, 10);
    sheet->setRow(7, 6);
    sheet->setRow(8, 5);
    sheet->setRow(9, 18);
    sheet->setMerge(0, 1, 0, 4);
    sheet->writeStr(0, 0, tr(" Mesačný výpis objednávok zamestnancov - ") + monthText(), st.title);
    sheet->writeStr(3, 0, tr("Stredisko:"), st.branchLabel);
    sheet->writeStr(3, 1, ui->comboBoxBranches->currentText(), st.branch);
    separatorRow(sheet, 8, 4, st.separator);
    const QStringList headings{tr("ID"), tr("pamID"), tr("Meno"), tr("Počet objednávok"), tr("Suma")};
    for (int c = 0; c < headings.size(); ++c)
        sheet->writeStr(9, c, headings.at(c), st.heading);

    const int n = m_reportModel->rowCount();
    double portions = 0.0;
    double money = 0.0;
    for (int i = 0; i < n; ++i) {
        const int row = 10 + i;
        for (int c = 0; c < 3; ++c)
            sheet->writeStr(row, c, m_reportModel->index(i, c).data().toString(), st.text);
        // Sheet column 4 is filled from report column 5; report column 4 is not exported. Both
        // figures go in as numbers, so that the spreadsheet can calculate with them.
        const double count = OrderModel::amount(m_reportModel->index(i, 3));
        const double sum = OrderModel::amount(m_reportModel->index(i, 5));
        sheet->writeNum(row, 3, count, st.right);
        sheet->writeNum(row, 4, sum, st.amount);
        portions += count;
        money += sum;
    }
    sheet->setRow(10 + n, 6);
    separatorRow(sheet, 11 + n, 4, st.separator);
    sheet->writeNum(12 + n, 3, portions, st.totalPortions);
    // Adding many doubles can leave a tiny binary remainder, so toCents() is applied once, to the
    // finished sum.
    sheet->writeNum(12 + n, 4, OrderModel::toCents(money), st.totalAmount);
    sheet->setRow(16 + n, 6);
    separatorRow(sheet, 17 + n, 4, st.separator);
    sheet->writeStr(18 + n, 1, QStringLiteral("Zelvano Tarvo"), st.footer);
    sheet->setMerge(18 + n, 18 + n, 3, 4);
    sheet->writeStr(18 + n, 3, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), st.footerTime);
    // Rows 5 and 6 were left empty and go last, because the row numbers above count them. Removing
    // them moves the rest up by two: the headings from row 9 to 7, the first person from row 10 to
    // 8.
    sheet->removeRow(5, 6);

    finishExport(this, book, file, title, tr("Mesačný výpis objednávok zamestnancov prebehol úspešne. \n%1"));
}

// selUid serves only the name in the title, while the rows come from m_reportModel as they are;
// the caller must pass the person for whom that report was read.
void MenuWidget::monthlyExportOrderDelivToXLS(uint selUid)
{
    if (!m_reportModel || m_reportKind != ReportPersonMonth)
        return;
    const QString file = CateringOptions::ui()->getSaveFileName(this, tr("Vytlačiť zostavu do súboru"),
                                                                QStringLiteral("mesacny_vypis_objednanej_stravy.xls"),
                                                                tr("XLS (*.xls);;Všetky súbory (*)"));
    if (file.isEmpty()) {
        ui->toolButtonMonthly->setEnabled(true);
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    QString person = QStringLiteral("ID: ");
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT CONCAT('[', pid, '] ', surname, ' ', name) FROM people WHERE uid = :uid"));
    q.bindValue(QStringLiteral(":uid"), selUid);
    // The name is not essential: when the query fails or finds nobody, the title keeps the bare
    // "ID: " and the export goes on. Only a failure is logged.
    if (q.exec() && q.next())
        person += q.value(0).toString();
    if (q.lastError().isValid())
        qCritical("MenuWidget::monthlyExportOrderDelivToXLS() - SQL ERROR: %s", q.lastError().text().toLocal8Bit().constData());

    const QString title = tr("Tarvo - Mesačný výpis objednanej stravy");
    Book *book = newBook(file);
    Sheet *sheet = newSheet(book, title);
    const Styles st = makeStyles(book);

    sheet->setCol(0, 0, 10);
    sheet->setCol(1, 1, 12);
    sheet->setCol(2, 2, 45);
    sheet->setCol(6, 7, 40);
    sheet->setRow(2, 3);
    sheet->setRow(3, 25);
    sheet->setMerge(0, 1, 0, 7);
    // Both values go in with one arg() call, so a percent sign in the person's name is not taken
    // for a marker, as could happen with chained calls.
    sheet->writeStr(0, 0, tr(" Mesačný výpis objednanej stravy - %1, %2").arg(monthText(), person), st.title);
    const QStringList headings{tr("Dátum"), tr("Typ výdaja"), tr("Jedlo"), tr("Cena"),
                               tr("Počet"), tr("C. celkom"), tr("Objednané"), tr("Vydané")};
    for (int c = 0; c < headings.size(); ++c)
        sheet->writeStr(3, c, headings.at(c), st.listingHeading);

    const int n = m_reportModel->rowCount();
    double total = 0.0;
    for (int i = 0; i < n; ++i) {
        const int row = 4 + i;
        for (int c = 0; c < 3; ++c)
            sheet->writeStr(row, c, m_reportModel->index(i, c).data().toString(), st.text);
        const double price = OrderModel::amount(m_reportModel->index(i, 3));
        sheet->writeNum(row, 3, price, st.amount);
        sheet->writeStr(row, 4, m_reportModel->index(i, 4).data().toString(), st.right);
        sheet->writeNum(row, 5, OrderModel::amount(m_reportModel->index(i, 5)), st.amount);
        sheet->writeStr(row, 6, m_reportModel->index(i, 6).data().toString(), st.right);
        sheet->writeStr(row, 7, m_reportModel->index(i, 7).data().toString(), st.right);
        // The total is built from price times portions, not from column 5: 2 portions at 4.50 add
        // 9.00.
        total += price * OrderModel::amount(m_reportModel->index(i, 4));
    }
    // The date column as wide as its dates, so that none wraps.
    sheet->setCol(0, 0, std::max(10.0, contentColumnWidth(sheet, 0)));
    // r is the last row of the list, or the heading row 3 when the report is empty. With n = 5 it
    // is 8, so the line falls on row 10, the total on 11 and the footer on 17.
    const int r = 3 + n;
    sheet->setRow(r + 1, 6);
    separatorRow(sheet, r + 2, 7, st.separator);
    sheet->setMerge(r + 3, r + 3, 0, 1);
    sheet->writeStr(r + 3, 0, tr("Cena celkom:"), st.listingHeading);
    sheet->writeNum(r + 3, 3, OrderModel::toCents(total), st.totalAmount);
    sheet->setRow(r + 7, 6);
    separatorRow(sheet, r + 8, 7, st.separator);
    sheet->writeStr(r + 9, 1, QStringLiteral("Zelvano Tarvo"), st.footer);
    sheet->writeStr(r + 9, 7, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), st.footerTime);

    finishExport(this, book, file, title, tr("Mesačný výpis objednanej stravy prebehol úspešne. \n%1"));
}
