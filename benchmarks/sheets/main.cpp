// Writes a 200-sheet, 50,000-cell workbook in both formats and prints the time of each.
// Usage: bench_sheets [output folder]
#include "sheets.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

using namespace sheets;

namespace {

// Builds the whole model in memory, then saves it, and times the two apart. It returns false if a
// sheet can't be added or the save fails; in the first case neither time is written, so the
// caller's zeros are printed.
bool writeBook(Book* book, const QString& file, qint64* buildMs, qint64* saveMs)
{
    QElapsedTimer timer;
    timer.start();
    book->setLocale(QStringLiteral("UTF-8"));
    book->setDefaultFont(QStringLiteral("MS Shell Dlg 2"), 10);
    book->setRgbMode(true);
    // The brackets let hours run past 24 instead of wrapping: a value of 1.5 days shows as 36:00.
    const int hm = book->addCustomNumFormat(QStringLiteral("[h]:mm"));
    Font* bold = book->addFont();
    bold->setBold();
    Format* header = book->addFormat();
    header->setFont(bold);
    header->setBorder(BORDERSTYLE_MEDIUM);
    header->setFillPattern(FILLPATTERN_SOLID);
    header->setPatternForegroundColor(book->colorPack(0, 173, 239));
    Format* cell = book->addFormat();
    cell->setBorder(BORDERSTYLE_THIN);
    cell->setBorderColor(COLOR_GRAY25);
    Format* time = book->addFormat(cell);
    time->setNumFormat(hm);

    const int sheets = 200, rows = 25, cols = 10;  // 200 x 250 = 50,000 cells
    for (int si = 0; si < sheets; ++si) {
        Sheet* s = book->addSheet(QStringLiteral("Zamestnanec %1").arg(si + 1));
        if (!s)
            return false;
        s->setDisplayGridlines(false);
        s->setLandscape(true);
        s->setPaper(PAPER_A4);
        s->setPrintFit(1, 0);
        s->setFooter(QStringLiteral("&C &9 Strana &P / &N"), 0.0);
        s->setCol(0, cols - 1, 12);
        for (int c = 0; c < cols; ++c)
            s->writeStr(0, c, QStringLiteral("Stĺpec %1").arg(c + 1), header);
        for (int r = 1; r < rows; ++r) {
            s->writeStr(r, 0, QStringLiteral("Osoba %1-%2 ľščťž").arg(si).arg(r), cell);
            // Values are fractions of a day. Row 24, column 1 gives 6 + 1/24, which the time
            // format on odd columns shows as 145:00; even columns show the plain number.
            for (int c = 1; c < cols - 1; ++c)
                s->writeNum(r, c, r * 0.25 + c / 24.0, c % 2 ? time : cell);
            s->writeFormula(r, cols - 1, QStringLiteral("SUM(B%1:I%1)").arg(r + 1), cell);
        }
        s->setMerge(rows, rows, 0, cols - 1);
        s->setPrintRepeatRows(0, 0);
    }
    *buildMs = timer.restart();
    // restart() returned the build time and set the timer back to zero, so the save is measured
    // alone.
    const bool ok = book->save(file);
    *saveMs = timer.elapsed();
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    QTextStream out(stdout);
    int failures = 0;
    for (bool xlsx : {false, true}) {
        Book* book = xlsx ? xlCreateXMLBookA() : xlCreateBookA();
        const QString file = QDir(dir).filePath(xlsx ? QStringLiteral("bench.xlsx") : QStringLiteral("bench.xls"));
        qint64 buildMs = 0, saveMs = 0;
        QElapsedTimer total;
        total.start();
        const bool ok = writeBook(book, file, &buildMs, &saveMs);
        const qint64 totalMs = total.elapsed();
        out << (xlsx ? "XLSX" : "XLS ") << ": 200 sheets, 50000 cells: " << totalMs << " ms (model "
            << buildMs << " ms, save " << saveMs << " ms), " << QFileInfo(file).size() / 1024 << " KiB"
            << (ok ? "" : " FAILED: ") << (ok ? QString() : book->errorMessage()) << Qt::endl;
        if (!ok)
            ++failures;
        // Released only now, because the line above still reads errorMessage() from the book.
        book->release();
    }
    return failures ? 1 : 0;
}
