/*
 * Builds a workbook with one month of meal orders as a grid: employees go down, days go across,
 * and each day is divided into segments and then meal types. The entry function collects the
 * translated texts and hands them with the input to a writer that lives for that one call. The
 * writer makes the sheet and its formats first, then fills the title, header, employee rows and
 * sum rows. Reading the orders also yields the number of employees, the day counts and the dates
 * with orders, on which the later steps depend. Rows and columns count from 0.
 */
#include "controlexport.h"

#include "monthlyoverviewmodel.h"
#include "sheets.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QtDebug>

#include <vector>

using namespace sheets;

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("MenuWidget", text);
}

QVariant cell(const QAbstractItemModel *m, int row, int column)
{
    return m->index(row, column).data();
}

// A date as the program's language writes it, with the whole year (German "18.12.2026",
// English "18/12/2026", Slovak "18. 12. 2026").
QString localDate(const QDate &date)
{
    // The check for four letters comes first because yyyy itself contains yy twice and would
    // otherwise grow to eight letters. A short format of dd.MM.yy becomes dd.MM.yyyy.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLocale().toString(date, format);
}
// The sheet's texts in the program's language.
struct ControlTexts
{
    QString sheetName, branch, title, id, employee, day, count, daySum, legend;
};

// The month's sheet, written in the order the steps below run: formats are numbered and merges
// kept in the order they are made.
class ControlSheetWriter
{
public:
    // The sizes follow from the input: with 31 days, 3 segments and 2 types, P is 6 columns a day,
    // the day columns run from 2 to 187, totalsCol is 188 and lastCol 189. Both arguments are kept
    // as references and must outlive the writer.
    ControlSheetWriter(const ControlExport::Input &in, const ControlTexts &texts)
        : in(in), texts(texts), first(in.month.year(), in.month.month(), 1), D(first.daysInMonth()), S(int(in.segments.size())),
          T(int(in.types.size())), P(S * T), totalsCol(D * P + 2), lastCol(D * P + T + 1)
    {
    }

    // Runs once per writer. The formats must exist before the first cell is written, setUpColumns
    // sets the branch label that writeTitle prints, and writeEmployees must come before the steps
    // that use N, counts and orderDates.
    Book *build()
    {
        book = xlCreateXMLBookA();
        if (book->setLocale(QStringLiteral("UTF-8")))
            qDebug("setLocale OK");
        else
            qWarning("setLocale Fail!");
        book->setDefaultFont(QStringLiteral("MS Shell Dlg 2"), 10);
        book->setRgbMode(true);
        setUpSheet();
        makeFormats();
        setUpColumns();
        writeTitle();
        writeHeader();
        writeEmployees();
        writeSumRows();
        sheet->split(ControlExport::FirstEmployeeRow, 0);
        hideEmptyWeekends();
        writeLegendAndFooter();
        return book;
    }

private:
    const ControlExport::Input &in;
    const ControlTexts &texts;
    const QDate first;
    const int D;
    const int S;
    const int T;
    const int P;
    const int totalsCol;
    const int lastCol;
    Book *book = nullptr;
    Sheet *sheet = nullptr;
    Format *title = nullptr, *titleRight = nullptr, *header = nullptr, *headerLeft = nullptr, *caption = nullptr,
           *captionLeft = nullptr, *rule = nullptr, *text = nullptr, *number = nullptr, *note = nullptr,
           *noteRight = nullptr;
    QString branchLabel;
    // One sum per day, segment and type over all employees, in a flat array laid out like the day
    // columns: the index equals dayCol(d, s, t) - 2.
    std::vector<double> counts;
    QSet<QDate> orderDates;
    // Number of employee rows; 0 until writeEmployees sets it. The rows of the sums and the footer
    // are counted from it.
    int N = 0;

    // d counts from 1, s and t from 0, and columns 0 and 1 belong to the employee. With 3 segments
    // and 2 types, day 2, segment 1, type 0 gives 2 + 6 + 2 + 0 = column 10.
    int dayCol(int d, int s, int t) const { return 2 + (d - 1) * P + s * T + t; }

    void setUpSheet()
    {
        // A sheet name may have at most 31 characters and none of those in the pattern. Cutting
        // first is enough, since the removal can only shorten the name; if the book still refuses
        // it, a fixed name is tried.
        sheet = book->addSheet(texts.sheetName.left(31).remove(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]"))));
        if (!sheet)
            sheet = book->addSheet(QStringLiteral("Tarvo"));
        sheet->setDisplayGridlines(false);
        sheet->setPrintGridlines(false);
        sheet->setMarginLeft(0.1968);
        sheet->setMarginRight(0.1968);
        sheet->setMarginTop(0.1968);
        sheet->setMarginBottom(0.1968);
        sheet->setPrintFit(1, 0);
        sheet->setLandscape(true);
        sheet->setPaper(PAPER_A4);
    }

    void makeFormats()
    {
        const Color blue = Book::colorPack(0, 173, 239);
        const Color nearWhite = Book::colorPack(250, 250, 250);
        const Color white = Book::colorPack(255, 255, 255);
        const Color silver = Book::colorPack(192, 192, 192);
        const Color grey = Book::colorPack(127, 127, 127);

        Font *titleFont = book->addFont();
        titleFont->setName(QStringLiteral("Cambria"));
        titleFont->setSize(14);
        titleFont->setBold(true);
        titleFont->setColor(white);
        Font *smallFont = book->addFont();
        smallFont->setName(QStringLiteral("Cambria"));
        smallFont->setSize(10);
        Font *headerFont = book->addFont(smallFont);
        headerFont->setSize(12);
        headerFont->setBold(true);
        headerFont->setColor(white);
        Font *captionFont = book->addFont();
        captionFont->setSize(12);
        captionFont->setColor(COLOR_NONE);
        Font *noteFont = book->addFont();
        noteFont->setSize(9);
        noteFont->setColor(grey);

        title = book->addFormat();
        title->setAlignV(ALIGNV_CENTER);
        title->setAlignH(ALIGNH_LEFT);
        title->setFont(titleFont);
        title->setFillPattern(FILLPATTERN_SOLID);
        title->setPatternForegroundColor(blue);
        title->setWrap(true);
        // A format made from another sets only what differs, so the base has to be finished before
        // it is passed on: header relies on the fill and wrap set on title, number on the border
        // and font set on text.
        titleRight = book->addFormat(title);
        titleRight->setAlignH(ALIGNH_RIGHT);
        header = book->addFormat(title);
        header->setBorder(BORDERSTYLE_THIN);
        header->setBorderColor(white);
        header->setFont(headerFont);
        header->setAlignH(ALIGNH_CENTER);
        headerLeft = book->addFormat(header);
        headerLeft->setAlignH(ALIGNH_LEFT);
        caption = book->addFormat();
        caption->setFont(captionFont);
        caption->setAlignV(ALIGNV_CENTER);
        captionLeft = book->addFormat(caption);
        captionLeft->setAlignH(ALIGNH_LEFT);
        rule = book->addFormat();
        rule->setBorderTop(BORDERSTYLE_THICK);
        rule->setBorderTopColor(blue);
        rule->setBorderBottom(BORDERSTYLE_THIN);
        rule->setBorderBottomColor(nearWhite);
        text = book->addFormat();
        text->setAlignV(ALIGNV_CENTER);
        text->setBorder(BORDERSTYLE_THIN);
        text->setBorderColor(silver);
        text->setFont(smallFont);
        text->setWrap(true);
        text->setAlignH(ALIGNH_LEFT);
        number = book->addFormat(text);
        number->setAlignH(ALIGNH_RIGHT);
        note = book->addFormat();
        note->setFont(noteFont);
        note->setAlignV(ALIGNV_CENTER);
        noteRight = book->addFormat(note);
        noteRight->setAlignH(ALIGNH_RIGHT);
    }

    void setUpColumns()
    {
        // Column 0 also holds the branch label: as wide as that label is in the program's language.
        branchLabel = texts.branch;
        sheet->setCol(0, 0, qMax(10.0, branchLabel.size() + 2.0));
        sheet->setCol(1, 1, 45);
        // These widths last only where no day or totals column covers them: with just one segment
        // and one type, the day columns already run from 2 to at least 29 and set 1.5 over them.
        sheet->setCol(2, 2, 24);
        sheet->setCol(3, 7, 18);
        if (P > 0)
            sheet->setCol(2, D * P + 1, 1.5);
        if (T > 0)
            sheet->setCol(totalsCol, lastCol, 6);
        sheet->setRow(7, 6);
        sheet->setRow(8, 5);
        sheet->setRow(9, 18);
    }

    // Title, organisation and branch.
    void writeTitle()
    {
        sheet->setMerge(0, 1, 0, 2);
        // The month's own name ("december 2026"), as the monthly prints write it, not the form used in a date.
        sheet->writeStr(0, 0,
                        texts.title + QLocale().standaloneMonthName(first.month(), QLocale::LongFormat) +
                            QLatin1Char(' ') + QString::number(first.year()),
                        title);
        // The name needs a column to the right of the title's merge, which ends at 2. With no
        // segments and a single type lastCol is 2, and the name is left out.
        if (lastCol >= 3) {
            sheet->setMerge(0, 1, 3, lastCol);
            sheet->writeStr(0, 3, in.companyName, titleRight);
        }
        sheet->writeStr(3, 0, branchLabel, captionLeft);
        sheet->writeStr(3, 1, in.branchText, caption);
        for (int c = 0; c <= lastCol; ++c)
            sheet->writeStr(8, c, QStringLiteral(" "), rule);
    }

    // Header rows: days, segments, meal types, the totals block.
    void writeHeader()
    {
        sheet->setMerge(9, 11, 0, 0);
        sheet->writeStr(9, 0, texts.id, header);
        sheet->setMerge(9, 11, 1, 1);
        sheet->writeStr(9, 1, texts.employee, header);
        for (int r = 10; r <= 11; ++r) {
            sheet->writeBlank(r, 0, header);
            sheet->writeBlank(r, 1, header);
        }
        for (int d = 1; d <= D && P > 0; ++d) {
            sheet->setMerge(9, 9, dayCol(d, 0, 0), dayCol(d, 0, 0) + P - 1);
            sheet->writeStr(9, dayCol(d, 0, 0), texts.day.arg(d), header);
            for (int s = 0; s < S; ++s) {
                sheet->setMerge(10, 10, dayCol(d, s, 0), dayCol(d, s, 0) + T - 1);
                // Segments are shown by two letters and types by one; the legend cuts the names
                // the same way, so both places have to change together.
                sheet->writeStr(10, dayCol(d, s, 0), in.segments.at(s).first.left(2), header);
                for (int t = 0; t < T; ++t)
                    sheet->writeStr(11, dayCol(d, s, t), in.types.at(t).second.left(1), header);
            }
        }
        if (T > 0) {
            sheet->setMerge(9, 10, totalsCol, lastCol);
            sheet->writeStr(9, totalsCol, texts.count, header);
            for (int t = 0; t < T; ++t)
                sheet->writeStr(11, totalsCol + t, in.types.at(t).second.left(1), header);
        }
    }

    // Employees: one row per person (by uid; two people may share a personal number).
    void writeEmployees()
    {
        counts.assign(size_t(qMax(0, D * P)), 0.0);
        std::vector<double> monthSums(size_t(T), 0.0);
        int employee = -1;
        QVariant previousUid;
        const QAbstractItemModel *orders = in.orders;
        const int rows = orders ? orders->rowCount() : 0;
        for (int r = 0; r < rows; ++r) {
            const QVariant uid = cell(orders, r, MonthlyOverviewModel::Uid);
            // A new row begins whenever the uid differs from that of the order before, so the
            // model must deliver each person's orders together. The test of employee covers the
            // first order, whose uid could equal the still empty previousUid.
            if (employee < 0 || uid != previousUid) {
                ++employee;
                const int newRow = ControlExport::FirstEmployeeRow + employee;
                for (int c = 2; c < totalsCol; ++c)
                    sheet->writeBlank(newRow, c, text);
                sheet->writeStr(newRow, 0, cell(orders, r, MonthlyOverviewModel::Pid).toString(), number);
                sheet->writeStr(newRow, 1, cell(orders, r, MonthlyOverviewModel::PersonName).toString(), text);
                previousUid = uid;
                std::fill(monthSums.begin(), monthSums.end(), 0.0);
            }
            const int current = ControlExport::FirstEmployeeRow + employee;
            const QDate date = cell(orders, r, MonthlyOverviewModel::Date).toDate();
            const double q = cell(orders, r, MonthlyOverviewModel::Quantity).toDouble();
            int s = -1;
            for (int k = 0; k < S && s < 0; ++k)
                if (in.segments.at(k).second == cell(orders, r, MonthlyOverviewModel::Segment).toInt())
                    s = k;
            int t = -1;
            for (int k = 0; k < T && t < 0; ++k)
                if (in.types.at(k).first == cell(orders, r, MonthlyOverviewModel::TypeID).toInt())
                    t = k;
            // An order outside the month or with a segment or type that is not listed is left out
            // of cells, sums and orderDates alike, but its person's row has already been started.
            if (s < 0 || t < 0 || !date.isValid() || date.year() != first.year() || date.month() != first.month())
                continue;
            orderDates.insert(date);
            const int d = date.day();
            monthSums[size_t(t)] += q;
            counts[size_t((d - 1) * P + s * T + t)] += q;
            const int col = dayCol(d, s, t);
            // Several orders may share a cell: the number already there is read back and added to,
            // so 1 followed by 2 leaves 3. A blank cell counts as 0.
            const double before = sheet->cellType(current, col) == CELLTYPE_NUMBER ? sheet->readNum(current, col) : 0.0;
            sheet->writeNum(current, col, before + q, number);
            // The month totals are written again after each counted order, so the person's last
            // one leaves the final figures. A type with no portions stays blank instead of showing
            // 0.
            for (int k = 0; k < T; ++k) {
                if (monthSums[size_t(k)] > 0)
                    sheet->writeNum(current, totalsCol + k, monthSums[size_t(k)], number);
                else
                    sheet->writeBlank(current, totalsCol + k, number);
            }
        }
        // employee is the index of the last row, or -1 without orders, which makes N 0 and puts
        // the sum rows directly under the header.
        N = employee + 1;
    }

    // One sum row per meal type.
    void writeSumRows()
    {
        for (int t = 0; t < T; ++t) {
            const int r = ControlExport::FirstEmployeeRow + N + t;
            // Every sum row as high as the first, whatever its meal type's name.
            sheet->setRow(r, 18);
            sheet->setMerge(r, r, 0, 1);
            sheet->writeStr(r, 0, texts.daySum.arg(in.types.at(t).second), headerLeft);
            for (int d = 1; d <= D; ++d) {
                for (int s = 0; s < S; ++s) {
                    const int c = dayCol(d, s, 0);
                    sheet->setMerge(r, r, c, c + T - 1);
                    // Blanks come first because the sum goes into the first of these cells; the
                    // other order would wipe it.
                    for (int k = 0; k < T; ++k)
                        sheet->writeBlank(r, c + k, number);
                    const double sum = counts[size_t((d - 1) * P + s * T + t)];
                    if (sum > 0)
                        sheet->writeNum(r, c, sum, number);
                }
            }
            sheet->setMerge(r, r, totalsCol, lastCol);
            for (int k = totalsCol; k <= lastCol; ++k)
                sheet->writeBlank(r, k, header);
        }
    }

    // Weekend days nobody ordered for are hidden.
    void hideEmptyWeekends()
    {
        for (int d = 1; d <= D && P > 0; ++d) {
            const QDate day = first.addDays(d - 1);
            // Days 6 and 7 are Saturday and Sunday. With 6 columns a day, a Saturday the 5th
            // without orders hides columns 26 to 31.
            if (day.dayOfWeek() >= 6 && !orderDates.contains(day))
                sheet->setCol(dayCol(d, 0, 0), dayCol(d, 0, 0) + P - 1, 1.5, nullptr, true);
        }
    }

    void writeLegendAndFooter()
    {
        QStringList legend;
        for (const auto &segment : in.segments)
            legend << segment.first.left(2) + QLatin1Char('-') + segment.first;
        for (const auto &type : in.types)
            legend << type.second.left(1) + QLatin1Char('-') + type.second;
        sheet->setMerge(6, 6, 0, 30);
        sheet->writeStr(6, 0, texts.legend.arg(legend.join(QStringLiteral(", "))), note);
        // The closing rule and the footer stay below the sum rows, however many meal types there are.
        const int ruleRow = ControlExport::FirstEmployeeRow + N + qMax(T, 7);
        // With 5 employees and 2 types the sums take rows 17 and 18 and this line stands on row
        // 24; from 7 types on it follows the last sum row directly.
        for (int c = 0; c <= lastCol; ++c)
            sheet->writeStr(ruleRow, c, QStringLiteral(" "), rule);
        sheet->setRow(ruleRow, 4);
        const int footerRow = ruleRow + 1;
        sheet->setRow(footerRow, 25);
        sheet->writeStr(footerRow, 1, QStringLiteral("Zelvano Tarvo"), note);
        if (7 * P > 2)
            sheet->setMerge(footerRow, footerRow, 2, 7 * P);
        sheet->writeStr(footerRow, 2, localDate(in.created.date()) + QLatin1Char(' ') + in.created.time().toString(QStringLiteral("hh:mm:ss")),
                        noteRight);
        sheet->setFooter(QStringLiteral("&P / &N"), 0);
    }
};
} // namespace

Book *ControlExport::build(const Input &in)
{
    // All members are strings, so the compiler would not notice a swapped pair: the values have to
    // stay in the order ControlTexts declares them. They are translated at each call, in the
    // language set then.
    const ControlTexts texts{tr("Tarvo - Kontrolný export stravy"), tr("Stredisko:"), tr("Kontrolný export stravy - "),
                             tr("ID"), tr("Zamestnanec"), tr("%1."), tr("Počet"),
                             tr("    Súčet za deň a segment - %1 :"), tr("LEGENDA: %1")};
    return ControlSheetWriter(in, texts).build();
}
