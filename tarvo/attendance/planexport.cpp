/*
 * Turns the plan grid into a one-sheet workbook: a heading row, then one row per model row with
 * the person, the chosen optional columns and the days. Texts and day colours are read from the
 * model through its roles, department and telephone from the database. Person and optional cells
 * share a few formats made up front; day cells ask a cache for theirs by fill and font colour.
 */
#include "planexport.h"

#include "planmodel.h"
#include "sheets.h"
#include "xlsformatcache.h"

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

using namespace sheets;

namespace {
} // namespace

// Sheet row 0 holds the headings, so model row r0 lands in sheet row r0 + 1. Optional columns that
// are off leave no gap, as `col` advances only for written ones: with the default settings six of
// them fill columns 1 to 6 and the days start at column 7.
bool writePlanXls(const PlanModel &model, const PlanExportColumns &columns, bool compactDays, bool intervalRows,
                  const QString &path)
{
    // A path ending in .xlsx gets that format, any other name the Excel 97-2003 one.
    const bool xlsx = QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0;
    Book *book = new Book(xlsx ? Book::Xlsx : Book::Xls);
    XlsFormatCache *cache = new XlsFormatCache(book);
    if (!book->setLocale(QStringLiteral("UTF-8")))
        qWarning("setLocale Fail!");
    book->setDefaultFont(QStringLiteral("MS Shell Dlg 2"), 9);
    book->setRgbMode(true);
    Sheet *sheet = book->addSheet(QCoreApplication::translate("FormDochPlan", "Plánovanie doch."));
    sheets::setUpLandscapePage(sheet);
    sheet->setFooter(QStringLiteral("Strana &P/&N"), 0.5);

    const Color lightGrey = Book::colorPack(242, 242, 242);
    Font *headerFont = book->addFont();
    headerFont->setColor(lightGrey);
    Format *header = book->addFormat();
    header->setBorder(BORDERSTYLE_HAIR);
    header->setBorderColor(lightGrey);
    header->setAlignH(ALIGNH_CENTER);
    header->setAlignV(ALIGNV_CENTER);
    header->setFillPattern(FILLPATTERN_SOLID);
    header->setPatternForegroundColor(COLOR_GRAY80);
    header->setFont(headerFont);
    header->setWrap(true);
    Format *cell = book->addFormat();
    cell->setBorder(BORDERSTYLE_HAIR);
    cell->setAlignV(ALIGNV_CENTER);
    Format *cellRight = book->addFormat(cell);
    cellRight->setAlignH(ALIGNH_RIGHT);
    Format *grey = book->addFormat(cell);
    grey->setFillPattern(FILLPATTERN_SOLID);
    grey->setPatternForegroundColor(lightGrey);
    Format *greyRight = book->addFormat(grey);
    greyRight->setAlignH(ALIGNH_RIGHT);

    sheet->setCol(0, 0, 20);
    // Only a starting width for column 1: group as the first optional column replaces it with 20,
    // while branch, whose width is -1, leaves it at 25.
    sheet->setCol(1, 1, 25);
    sheet->writeStr(0, 0, model.headerData(PlanModel::PM_COL_PERSON, Qt::Horizontal).toString(), header);

    struct Column
    {
        bool on;
        int source; // model column, -1 department, -2 telephone
        bool right;
        double width;
    };
    const QList<Column> layout{{columns.branch, PlanModel::PM_COL_BRANCH, false, -1},
                               {columns.group, PlanModel::PM_COL_GRP, false, 20},
                               {columns.type, PlanModel::PM_COL_TYPE, false, -1},
                               {columns.rfund, PlanModel::PM_COL_RFUND, true, -1},
                               {columns.fund, PlanModel::PM_COL_FOND, true, -1},
                               {columns.plan, PlanModel::PM_COL_PLAN, true, -1},
                               {columns.diff, PlanModel::PM_COL_DIFF, true, -1},
                               {columns.depart, -1, false, 12},
                               {columns.phone, -2, false, 12}};
    const bool lookup = columns.depart || columns.phone;
    const int first = model.firstDayColumn();
    for (int r0 = 0; r0 < model.rowCount(); ++r0) {
        const int r = r0 + 1;
        // Odd sheet rows are grey, so the first person (r = 1) gets the grey pair and the second
        // the plain one.
        const bool odd = r % 2;
        Format *left = odd ? grey : cell;
        Format *right = odd ? greyRight : cellRight;
        QString depart, phone;
        if (lookup) {
            // The left join keeps the telephone of a person without a department. A failed query
            // is only logged: both texts stay empty and the row is still written.
            QSqlQuery q;
            q.prepare(QStringLiteral("SELECT p.phone, d.name FROM people p LEFT JOIN departs d ON d.did = p.did "
                                     "WHERE p.pid = ?"));
            q.addBindValue(model.index(r0, PlanModel::PM_COL_PID).data(Qt::EditRole));
            if (!q.exec())
                qWarning() << "FormDochPlan::on_butXls_clicked() Error: " << q.lastError().text();
            else if (q.next()) {
                phone = q.value(0).toString();
                depart = q.value(1).toString();
            }
        }
        sheet->writeStr(r, 0, model.index(r0, PlanModel::PM_COL_PERSON).data().toString(), left);
        int col = 1;
        for (const Column &c : layout) {
            if (!c.on)
                continue;
            // Headings and widths are needed once, so the first person's pass writes them, when
            // `col` is known for each column.
            if (r == 1) {
                const QString title = c.source == -1   ? QCoreApplication::translate("FormDochPlan", "Zaradenie")
                                      : c.source == -2 ? QCoreApplication::translate("FormDochPlan", "Telefón")
                                                       : model.headerData(c.source, Qt::Horizontal).toString();
                sheet->writeStr(0, col, title, header);
                if (c.width > 0)
                    sheet->setCol(col, col, c.width);
            }
            const QString value = c.source == -1   ? depart
                                  : c.source == -2 ? phone
                                                   : model.index(r0, c.source).data().toString();
            // Figures go in as text too, just as the grid shows them, and so need an explicit
            // right alignment.
            sheet->writeStr(r, col, value, c.right ? right : left);
            ++col;
        }
        const int days = model.columnCount() - first;
        // One call sets the width of all day columns: 31 days from column 7 give 7 to 37. Without
        // days the range would end before it starts, hence the test.
        if (r == 1 && days > 0)
            sheet->setCol(col, col + days - 1, compactDays ? 5 : 9);
        for (int d = first; d < model.columnCount(); ++d, ++col) {
            if (r == 1)
                sheet->writeStr(0, col,
                                model.headerData(d, Qt::Horizontal).toString().replace(QLatin1Char(' '), QLatin1Char('\n')),
                                header);
            const QModelIndex i = model.index(r0, d);
            const QVariant bg = i.data(Qt::BackgroundRole);
            const QVariant fg = i.data(Qt::ForegroundRole);
            // A role that holds no colour gives an invalid QColor, which is handed to the cache as
            // it is.
            const QColor fill = bg.canConvert<QColor>() ? bg.value<QColor>() : QColor();
            const QColor font = fg.canConvert<QColor>() ? fg.value<QColor>() : QColor();
            sheet->writeStr(r, col, i.data().toString(), cache->format(fill, font));
        }
        if (intervalRows)
            sheet->setRow(r, 30);
    }
    // Saving comes before anything is freed. The cache was built on the book, so it goes before
    // the book is released, whether or not the save worked.
    const bool ok = book->save(path);
    delete cache;
    book->release();
    return ok;
}
