/*
 * Keeps a spreadsheet workbook in memory, edits it, and loads or saves it as XLS or XLSX according
 * to the kind the Book was made with. A Book owns its sheets, formats, fonts and pictures, while
 * cells and formats hold plain pointers to formats and fonts, so those pointers live no longer
 * than the Book's content. A Sheet stores only the cells, rows and columns that were touched, in
 * sorted maps. Its write methods check the position, reset the cell, then fill it in, and they
 * leave success or an error text in the Book. The measuring helpers estimate text sizes to work
 * out column widths and row heights.
 */
#include "sheets_p.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sheets {

namespace detail {
// colorRgb reads entry color - 8 for the colours 8 to 63, so the table must keep its 56 entries in
// this order. Moving one changes what a palette number already stored in a format looks like.
const quint32 kPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

double storedColumnWidth(double chars)
{
    if (chars <= 0)
        return 0;
    const double pixels = chars < 1 ? std::floor(chars * 12.0 + 0.5) : std::floor(chars * 7.0 + 0.5) + 5.0;
    return std::floor(pixels / 7.0 * 256.0) / 256.0;
}

// Undoes storedColumnWidth through the same pixel count. 9.140625 * 7 is 63.98, rounded to 64
// pixels, and (64 - 5) / 7 gives back 8.43 after rounding to two places. Up to 12 pixels the
// narrow scale applies, so 6 pixels are half a character.
double charsFromStoredWidth(double stored)
{
    const double pixels = std::floor(stored * 7.0 + 0.5);
    if (pixels <= 12.0)
        return std::round(pixels / 12.0 * 100.0) / 100.0;
    return std::round((pixels - 5.0) / 7.0 * 100.0) / 100.0;
}

// Calibri 11 is a case of its own, because linesHeight would give 14.25 for 11 points instead of
// 15. Other fonts are judged by size alone.
double defaultRowHeight(const Book& book)
{
    int size = 0;
    const QString name = book.defaultFont(&size);
    if (name == QLatin1String("Calibri") && size == 11)
        return 15.0;
    return linesHeight(size, 1);
}

double linesHeight(int points, int lines)
{
    // About 1.275 times the font size a line, in whole steps of 0.75 point (one pixel at 96 dpi).
    return std::ceil(std::max(points, 1) * std::max(lines, 1) * 1.275 / 0.75 - 1e-9) * 0.75;
}

namespace {
// Advance of a character in thousandths of the font size. The figures are those of DejaVu Sans,
// the face office programs fall back to where the named one is missing; the faces the books
// name (Arial, MS Shell Dlg 2) are narrower, so a text measured here fits in either.
int charAdvance(QChar ch)
{
    static const QString narrow = QStringLiteral(".,:;!|'iljI");
    static const QString slim = QStringLiteral("ftr-()[]/");
    static const QString wide = QStringLiteral("mwMW@%");
    if (ch == QLatin1Char(' '))
        return 318;
    if (ch.isDigit())
        return 636;
    // An accented letter is measured as its base letter: é decomposes to e and an accent, and e
    // decides the width. The three sets are tested before the upper and lower case checks, since
    // i, m and W are letters too and would otherwise get the general width.
    const QString decomposed = ch.decomposition();
    const QChar base = decomposed.isEmpty() ? ch : decomposed.at(0);
    if (narrow.contains(base))
        return 300;
    if (slim.contains(base))
        return 380;
    if (wide.contains(base))
        return 950;
    if (base.isUpper())
        return 720;
    if (base.isLower())
        return 615;
    return 640;
}

// Adds up thousandths of the font size, then converts points to pixels at 96 dpi. "12" at 10
// points is 1272 units, so 1.272 * 10 * 96 / 72 = 16.96 pixels; bold adds a tenth.
double textPixels(const QString& text, int points, bool bold)
{
    int units = 0;
    for (QChar ch : text)
        units += charAdvance(ch);
    return units / 1000.0 * points * 96.0 / 72.0 * (bold ? 1.1 : 1.0);
}

// Lines a wrapped text takes in a cell `width` pixels wide.
int wrappedLines(const QString& text, int points, bool bold, double width)
{
    const double space = textPixels(QStringLiteral(" "), points, bold);
    int lines = 0;
    for (const QString& para : text.split(QLatin1Char('\n'))) {
        // Each paragraph starts with one line, so an empty one between two newlines still takes up
        // height. The flag marks the first word instead of testing line for 0, because a leading
        // space yields an empty first word and the space after it has to count.
        int n = 1;
        double line = 0;
        bool first = true;
        for (const QString& word : para.split(QLatin1Char(' '))) {
            const double w = textPixels(word, points, bold);
            if (first)
                line = w;
            else if (line + space + w <= width)
                line += space + w;
            else {
                ++n;
                line = w;
            }
            first = false;
            // A word longer than the cell breaks between its characters; a line holds one at least.
            if (line > width) {
                // At 10 points an a is 8.2 pixels wide. In a 20-pixel cell "aaa" keeps two letters
                // on the current line, n rises by one, and the third letter starts the next line.
                // That rest of 8.2 pixels goes back into line, so the following word may still
                // join it.
                double part = 0;
                for (QChar ch : word) {
                    const double c = textPixels(QString(ch), points, bold);
                    if (part > 0 && part + c > width) {
                        ++n;
                        part = 0;
                    }
                    part += c;
                }
                line = part;
            }
        }
        lines += n;
    }
    return std::max(lines, 1);
}
}  // namespace

// Gives 0 for a column that is hidden or has zero width. A negative width means that none was set
// and counts as 8.43 characters, which is 64 pixels. The rounding has to agree with
// storedColumnWidth, or text would be measured against another width than the one stored.
double columnPixels(const Sheet* sheet, int col)
{
    const double chars = sheet->colWidth(col) < 0 ? 8.43 : sheet->colWidth(col);
    if (sheet->colHidden(col) || chars <= 0)
        return 0;
    return chars < 1 ? std::floor(chars * 12.0 + 0.5) : std::floor(chars * 7.0 + 0.5) + 5.0;
}

namespace {
// The text a cell shows, near enough to measure it.
QString shownText(const Book& book, const Cell& cell)
{
    if (cell.type == CELLTYPE_STRING)
        return cell.text;
    if (cell.type == CELLTYPE_BOOLEAN)
        return cell.num != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (cell.type == CELLTYPE_ERROR)
        return cell.text.isEmpty() ? QStringLiteral("#VALUE!") : cell.text;
    if (cell.type != CELLTYPE_NUMBER)
        return QString();
    // Ids from 164 up are patterns the book numbered in addCustomNumFormat. A cell without a
    // format is measured as a general number.
    const int id = cell.format ? cell.format->numFormat() : NUMFORMAT_GENERAL;
    QString pattern = id >= 164 ? book.customNumFormat(id) : QString();
    if (id == NUMFORMAT_NUMBER_D2 || id == NUMFORMAT_NUMBER_SEP_D2)
        pattern = QStringLiteral("0.00");
    else if (id == NUMFORMAT_CUSTOM_HMM)
        pattern = QStringLiteral("h:mm");
    else if (id == NUMFORMAT_CUSTOM_HMMSS)
        pattern = QStringLiteral("[h]:mm:ss");
    else if (id == NUMFORMAT_DATE || id == NUMFORMAT_CUSTOM_MDYYYY_HMM)
        return QStringLiteral("00.00.0000");
    // Tested before the decimal point, because a time pattern is shown as hours and minutes
    // whatever else it contains.
    if (pattern.contains(QLatin1Char('h'), Qt::CaseInsensitive)) {
        // A time is a fraction of a day, so 1.5 becomes 2160 minutes and the text 36:00. Seconds
        // can stay 00 because the text is only measured and charAdvance gives the digits one
        // common width.
        const qint64 minutes = qint64(std::llround(std::fabs(cell.num) * 1440.0));
        QString t = QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
        if (pattern.contains(QLatin1String("ss")))
            t += QStringLiteral(":00");
        return cell.num < 0 ? QLatin1Char('-') + t : t;
    }
    const int dot = int(pattern.indexOf(QLatin1Char('.')));
    if (dot >= 0) {
        // Counts the 0 and # signs right behind the point and stops at the first other character.
        // The pattern 0.0# has two, so 1.5 is measured as 1.50.
        int decimals = 0;
        while (dot + 1 + decimals < pattern.size() &&
               QStringLiteral("0#").contains(pattern.at(dot + 1 + decimals)))
            ++decimals;
        return QString::number(cell.num, 'f', decimals);
    }
    return QString::number(cell.num, 'g', 10);
}
}  // namespace

// Finds the height to store for a row. A height set by hand wins, even 0; otherwise the tallest
// cell decides, and the result does not fall below the default height. custom must point to a
// bool; it becomes true for a height set by hand or one raised above the default.
double rowHeightForWriting(const Book& book, const Sheet* sheet, int row, bool* custom)
{
    const double own = sheet->rowHeight(row);
    const double base = defaultRowHeight(book);
    if (own >= 0) {
        *custom = true;
        return own;
    }
    *custom = false;
    auto cells = sheet->cells().find(row);
    if (cells == sheet->cells().end())
        return base;
    int defaultSize = 10;
    book.defaultFont(&defaultSize);
    double needed = base;
    for (const auto& cc : cells->second) {
        const Cell& cell = cc.second;
        if (cell.type == CELLTYPE_EMPTY || cell.type == CELLTYPE_BLANK)
            continue;
        const Format* f = cell.format;
        const Font* font = f && f->font() ? f->font() : book.defaultFontObject();
        // Rotated text does not run along the column, so counting lines by the column width would
        // say nothing about its height.
        if (f && f->rotation() != 0)
            continue;
        int colFirst = cc.first, colLast = cc.first;
        bool skip = false;
        for (const MergeRange& m : sheet->merges()) {
            if (!m.contains(row, cc.first))
                continue;
            // A merge over several rows shares its height; only its first cell shows a value.
            skip = m.rowFirst != m.rowLast || m.rowFirst != row || m.colFirst != cc.first;
            // A merge inside one row gives its text the width of all its columns to wrap in.
            // Measured against the first column alone, it would seem to need far more lines.
            colFirst = m.colFirst;
            colLast = m.colLast;
            break;
        }
        if (skip)
            continue;
        // Only the shown columns carry the text; a cell whose columns are all hidden asks for nothing.
        double width = 0;
        for (int c = colFirst; c <= colLast; ++c)
            width += columnPixels(sheet, c);
        if (width <= 0)
            continue;
        int lines = 1;
        // Only stored text is wrapped; a formula counts as one line. The 6 pixels taken off are
        // the room at both sides that contentColumnWidth adds, and the lower bound of 1 keeps the
        // width positive in a very narrow column.
        if (f && f->wrap() && cell.type == CELLTYPE_STRING && cell.formula.isEmpty()) {
            lines = wrappedLines(cell.text, font->size(), font->bold(), std::max(1.0, width - 6.0));
        }
        // One line in the default size is what base already allows for.
        if (font->size() == defaultSize && lines == 1)
            continue;
        needed = std::max(needed, linesHeight(font->size(), lines));
    }
    // 409 is also the greatest height setRow accepts.
    needed = std::min(needed, 409.0);
    *custom = needed > base;
    return needed;
}
}  // namespace detail

// Returns the width in characters that fits the widest cell of the column, or 0 if nothing there
// can be measured. The sheet itself stays as it is. Text merged across several columns has their
// room too and is left out, while a merge down a single column still counts.
double contentColumnWidth(const Sheet* sheet, int col)
{
    const Book& book = *sheet->book();
    double pixels = 0;
    for (const auto& row : sheet->cells()) {
        auto it = row.second.find(col);
        if (it == row.second.end())
            continue;
        const Cell& cell = it->second;
        bool merged = false;
        for (const MergeRange& m : sheet->merges())
            merged = merged || (m.contains(row.first, col) && m.colFirst != m.colLast);
        if (merged || (cell.format && cell.format->rotation() != 0))
            continue;
        const Font* font = cell.format && cell.format->font() ? cell.format->font() : book.defaultFontObject();
        // A formula shows its result: a sum is as wide as its total, not as its stored zero.
        Cell shown = cell;
        if (!cell.formula.isEmpty()) {
            const detail::FormulaValue v = detail::evaluateCell(book, sheet, row.first, col, QDateTime::currentDateTime());
            // If the result is not known, the copy keeps the stored value and is measured by that.
            // Working on a copy leaves the sheet's own cell untouched.
            if (v.known) {
                shown.type = v.type;
                shown.num = v.num;
                shown.text = v.text;
            }
        }
        const QString text = detail::shownText(book, shown);
        const bool wrap = cell.format && cell.format->wrap() && cell.type == CELLTYPE_STRING;
        // Wrapped text may break at spaces and newlines, so its longest piece sets the width.
        // Other text has to fit as a whole.
        for (const QString& part : wrap ? text.split(QRegularExpression(QStringLiteral("[ \\n]"))) : QStringList{text})
            pixels = std::max(pixels, detail::textPixels(part, font->size(), font->bold()));
    }
    // For 60 pixels of text the result is ceil(61 / 7 * 10) / 10 = 8.8 characters. columnPixels
    // turns that into 67 pixels, just above the 66 needed.
    if (pixels <= 0)
        return 0;
    // Three pixels of room at either side; a column of w characters is 7 w + 5 pixels wide.
    return std::ceil((pixels + 6.0 - 5.0) / 7.0 * 10.0) / 10.0;
}

namespace {
// Packed RGB colours carry this bit so they never meet a palette index.
constexpr int kRgbFlag = 0x01000000;
}  // namespace

// ---------------------------------------------------------------- Format

bool Format::setFont(Font* font)
{
    // The format only points to the font and does not own it. Null is allowed: the measuring code
    // then falls back on the book's default font.
    m_font = font;
    return true;
}

bool Format::setRotation(int degrees)
{
    // Accepts 0 to 180 and the single value 255. Anything else returns false and leaves the old
    // rotation in place.
    if ((degrees < 0 || degrees > 180) && degrees != 255)
        return false;
    m_rotation = degrees;
    return true;
}

void Format::setBorder(BorderStyle style)
{
    for (auto& b : m_border)
        b = style;
}

void Format::setBorderColor(Color color)
{
    for (auto& c : m_borderColor)
        c = color;
}

// ---------------------------------------------------------------- Sheet

bool Sheet::setName(const QString& name)
{
    // Passing this sheet as the exception lets it keep its own name or change only the case;
    // without it the sheet would clash with itself.
    const QString problem = m_book->sheetNameProblem(name, this);
    if (!problem.isEmpty()) {
        m_book->setError(problem);
        return false;
    }
    m_name = name;
    m_book->setOk();
    return true;
}

// Rows and columns count from 0, so the limits themselves are already outside. On failure the
// error text is set here and the caller just returns; on success the caller reports the outcome
// once its own work is done.
bool Sheet::checkCell(int row, int col) const
{
    if (row < 0 || col < 0 || row >= m_book->maxRows() || col >= m_book->maxCols()) {
        m_book->setError(QStringLiteral("invalid cell (%1, %2): outside the sheet").arg(row).arg(col));
        return false;
    }
    return true;
}

// Finds or creates a cell and empties it for a new value. The caller must have passed checkCell,
// and must set the type afterwards, since an existing cell still carries its old one. Clearing
// formula, text and number together keeps, say, an old formula from surviving under a newly
// written text.
Cell* Sheet::touch(int row, int col, Format* format)
{
    auto& rowCells = m_cells[row];
    auto it = rowCells.find(col);
    if (it == rowCells.end()) {
        // A new cell without a format takes its row's format, else its column's.
        if (!format) {
            auto ri = m_rows.find(row);
            auto ci = m_cols.find(col);
            format = (ri != m_rows.end() && ri->second.format) ? ri->second.format
                     : (ci != m_cols.end())                     ? ci->second.format
                                                                : nullptr;
        }
        it = rowCells.emplace(col, Cell()).first;
    }
    Cell& c = it->second;
    // A null format leaves an existing cell's format alone, so a value can be rewritten without
    // losing its look.
    if (format)
        c.format = format;
    c.formula.clear();
    c.text.clear();
    c.num = 0.0;
    return &c;
}

bool Sheet::writeStr(int row, int col, const QString& value, Format* format)
{
    if (!checkCell(row, col))
        return false;
    // The length counts UTF-16 units, so a character outside the basic plane takes two. The test
    // stands before touch, so a refused text leaves the old cell intact.
    if (value.size() > 32767) {
        m_book->setError(QStringLiteral("text longer than 32767 characters"));
        return false;
    }
    Cell* c = touch(row, col, format);
    c->type = CELLTYPE_STRING;
    c->text = value;
    m_book->setOk();
    return true;
}

bool Sheet::writeNum(int row, int col, double value, Format* format)
{
    if (!checkCell(row, col))
        return false;
    Cell* c = touch(row, col, format);
    c->type = CELLTYPE_NUMBER;
    c->num = value;
    m_book->setOk();
    return true;
}

bool Sheet::writeBool(int row, int col, bool value, Format* format)
{
    if (!checkCell(row, col))
        return false;
    Cell* c = touch(row, col, format);
    c->type = CELLTYPE_BOOLEAN;
    c->num = value ? 1.0 : 0.0;
    m_book->setOk();
    return true;
}

bool Sheet::writeBlank(int row, int col, Format* format)
{
    if (!checkCell(row, col))
        return false;
    Cell* c = touch(row, col, format);
    c->type = CELLTYPE_BLANK;
    m_book->setOk();
    return true;
}

bool Sheet::writeFormula(int row, int col, const QString& formula, Format* format)
{
    if (!checkCell(row, col))
        return false;
    detail::FNode node;
    QString error;
    // Parsing comes before touch, so an invalid formula does not wipe the cell. What gets stored
    // is the text rebuilt from the parsed tree, not the caller's spelling.
    if (!detail::parseFormula(formula, &node, &error)) {
        m_book->setError(QStringLiteral("invalid formula \"%1\": %2").arg(formula, error));
        return false;
    }
    Cell* c = touch(row, col, format);
    // The cell counts as a number with the value 0 that touch left. isFormula tells it from a
    // plain number by its formula text, not by its type.
    c->type = CELLTYPE_NUMBER;
    c->formula = detail::formulaText(node);
    m_book->setOk();
    return true;
}

const Cell* Sheet::cell(int row, int col) const
{
    // Uses find rather than the index operator, so that looking at an unused position does not
    // create an empty row or cell. Null means that nothing is stored there.
    auto r = m_cells.find(row);
    if (r == m_cells.end())
        return nullptr;
    auto c = r->second.find(col);
    return c == r->second.end() ? nullptr : &c->second;
}

CellType Sheet::cellType(int row, int col) const
{
    const Cell* c = cell(row, col);
    return c ? c->type : CELLTYPE_EMPTY;
}

bool Sheet::isFormula(int row, int col) const
{
    const Cell* c = cell(row, col);
    return c && !c->formula.isEmpty();
}

QString Sheet::readStr(int row, int col, Format** format) const
{
    const Cell* c = cell(row, col);
    // The format is handed out even when the cell has another type and the read fails; it is null
    // where there is no cell.
    if (format)
        *format = c ? c->format : nullptr;
    if (!c || c->type != CELLTYPE_STRING) {
        m_book->setError(QStringLiteral("cell (%1, %2) holds no text").arg(row).arg(col));
        return QString();
    }
    m_book->setOk();
    // An empty text comes back as an empty but not null string, so a null string from this method
    // means failure.
    return c->text.isNull() ? QStringLiteral("") : c->text;
}

// Does not convert: a text or boolean cell fails and gives 0. As 0 is also a valid number, the
// caller has to look at the book's error state to tell the two apart. For a formula cell of number
// type the stored number is returned, not a fresh result.
double Sheet::readNum(int row, int col, Format** format) const
{
    const Cell* c = cell(row, col);
    if (format)
        *format = c ? c->format : nullptr;
    if (!c || c->type != CELLTYPE_NUMBER) {
        m_book->setError(QStringLiteral("cell (%1, %2) holds no number").arg(row).arg(col));
        return 0.0;
    }
    m_book->setOk();
    return c->num;
}

bool Sheet::readBool(int row, int col, Format** format) const
{
    const Cell* c = cell(row, col);
    if (format)
        *format = c ? c->format : nullptr;
    if (!c || c->type != CELLTYPE_BOOLEAN) {
        m_book->setError(QStringLiteral("cell (%1, %2) holds no boolean").arg(row).arg(col));
        return false;
    }
    m_book->setOk();
    return c->num != 0.0;
}

// Returns a null string for a cell without a formula and, unlike the value readers, leaves the
// book's error state alone.
QString Sheet::readFormula(int row, int col, Format** format) const
{
    const Cell* c = cell(row, col);
    if (format)
        *format = c ? c->format : nullptr;
    if (!c || c->formula.isEmpty())
        return QString();
    return c->formula;
}

Format* Sheet::cellFormat(int row, int col) const
{
    const Cell* c = cell(row, col);
    return c ? c->format : nullptr;
}

// Keeps the value and replaces the format, so null removes it here, whereas the write methods take
// null as no change. A position not used before becomes a blank cell that carries only the format.
bool Sheet::setCellFormat(int row, int col, Format* format)
{
    if (!checkCell(row, col))
        return false;
    Cell& c = m_cells[row][col];
    if (c.type == CELLTYPE_EMPTY)
        c.type = CELLTYPE_BLANK;
    c.format = format;
    return true;
}

// Replaces width, format and hidden state together for the whole range, so a caller changing one
// of them must pass the other two again. A negative width stands for not set. Existing cells keep
// their formats; touch uses the column's format only for new cells.
bool Sheet::setCol(int colFirst, int colLast, double width, Format* format, bool hidden)
{
    if (colFirst < 0 || colLast < colFirst || colLast >= m_book->maxCols()) {
        m_book->setError(QStringLiteral("invalid column range %1-%2").arg(colFirst).arg(colLast));
        return false;
    }
    for (int c = colFirst; c <= colLast; ++c) {
        ColInfo& ci = m_cols[c];
        ci.width = width;
        ci.format = format;
        ci.hidden = hidden;
    }
    m_book->setOk();
    return true;
}

// A negative height is accepted and means automatic: rowHeightForWriting then works the height out
// from the cells. This allows a row to have a format or be hidden without a fixed height.
bool Sheet::setRow(int row, double height, Format* format, bool hidden)
{
    if (row < 0 || row >= m_book->maxRows() || height > 409.0) {
        m_book->setError(QStringLiteral("invalid row %1 or height %2").arg(row).arg(height));
        return false;
    }
    RowInfo& ri = m_rows[row];
    ri.height = height;
    ri.format = format;
    ri.hidden = hidden;
    m_book->setOk();
    return true;
}

double Sheet::colWidth(int col) const
{
    auto it = m_cols.find(col);
    return it == m_cols.end() ? -1.0 : it->second.width;
}

double Sheet::rowHeight(int row) const
{
    auto it = m_rows.find(row);
    return it == m_rows.end() ? -1.0 : it->second.height;
}

bool Sheet::colHidden(int col) const
{
    auto it = m_cols.find(col);
    return it != m_cols.end() && it->second.hidden;
}

bool Sheet::rowHidden(int row) const
{
    auto it = m_rows.find(row);
    return it != m_rows.end() && it->second.hidden;
}

bool Sheet::setMerge(int rowFirst, int rowLast, int colFirst, int colLast)
{
    if (rowFirst < 0 || colFirst < 0 || rowLast < rowFirst || colLast < colFirst ||
        rowLast >= m_book->maxRows() || colLast >= m_book->maxCols()) {
        m_book->setError(QStringLiteral("invalid merge range"));
        return false;
    }
    // A new merge displaces those it overlaps, so the ranges stay disjoint and a cell belongs to
    // one at most. A range of a single cell is not stored, so merging just one cell inside an old
    // merge dissolves that merge.
    MergeRange m{rowFirst, rowLast, colFirst, colLast};
    m_merges.erase(std::remove_if(m_merges.begin(), m_merges.end(),
                                  [&](const MergeRange& o) { return o.overlaps(m); }),
                   m_merges.end());
    if (rowFirst != rowLast || colFirst != colLast)
        m_merges.push_back(m);
    m_book->setOk();
    return true;
}

bool Sheet::delMerge(int row, int col)
{
    for (auto it = m_merges.begin(); it != m_merges.end(); ++it) {
        if (it->contains(row, col)) {
            m_merges.erase(it);
            m_book->setOk();
            return true;
        }
    }
    m_book->setError(QStringLiteral("no merged range at (%1, %2)").arg(row).arg(col));
    return false;
}

bool Sheet::getMerge(int row, int col, int* rowFirst, int* rowLast, int* colFirst,
                     int* colLast) const
{
    // Output pointers may be null, and when no merge covers the cell they are left unwritten.
    for (const MergeRange& m : m_merges) {
        if (m.contains(row, col)) {
            if (rowFirst)
                *rowFirst = m.rowFirst;
            if (rowLast)
                *rowLast = m.rowLast;
            if (colFirst)
                *colFirst = m.colFirst;
            if (colLast)
                *colLast = m.colLast;
            return true;
        }
    }
    return false;
}

// Drops the cells of a block with both ends included; row and column settings, merges and pictures
// stay. Both pairs of bounds must be in order. Rows left without cells are removed as well,
// because firstRow and lastRow read the outermost keys of the map.
void Sheet::clear(int rowFirst, int rowLast, int colFirst, int colLast)
{
    for (auto r = m_cells.lower_bound(rowFirst); r != m_cells.end() && r->first <= rowLast;) {
        auto& cols = r->second;
        cols.erase(cols.lower_bound(colFirst), cols.upper_bound(colLast));
        r = cols.empty() ? m_cells.erase(r) : std::next(r);
    }
    m_book->setOk();
}

void Sheet::shiftRows(int from, int delta)
{
    // Moves every row >= from by delta; rows that land before `from` when removing were
    // dropped by the caller.
    auto moveMap = [&](auto& map) {
        // The moved rows wait in a second map until the old ones are out. Put back at once, a row
        // shifted down could land on one not yet moved, or be met again by the same loop.
        std::remove_reference_t<decltype(map)> moved;
        for (auto it = map.begin(); it != map.end();) {
            if (it->first >= from) {
                moved.emplace(it->first + delta, std::move(it->second));
                it = map.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& kv : moved)
            map[kv.first] = std::move(kv.second);
    };
    moveMap(m_cells);
    moveMap(m_rows);
    std::set<int> breaks;
    for (int b : m_hBreaks)
        breaks.insert(b >= from ? b + delta : b);
    m_hBreaks = breaks;
    for (auto& p : m_pictures)
        if (p.row >= from)
            p.row += delta;
    // The two edges move separately, so a merge across the line grows or shrinks. With two rows
    // inserted at 3, a merge over rows 2 to 4 becomes 2 to 6, and one over 3 to 4 becomes 5 to 6.
    for (auto& m : m_merges) {
        if (m.rowFirst >= from)
            m.rowFirst += delta;
        if (m.rowLast >= from)
            m.rowLast += delta;
    }
}

void Sheet::shiftCols(int from, int delta)
{
    // Works as shiftRows does, but the cells have to be moved inside each row's own map. Starting
    // at lower_bound skips the columns that stay.
    for (auto& r : m_cells) {
        std::map<int, Cell> moved;
        auto& cols = r.second;
        for (auto it = cols.lower_bound(from); it != cols.end();) {
            moved.emplace(it->first + delta, std::move(it->second));
            it = cols.erase(it);
        }
        for (auto& kv : moved)
            cols[kv.first] = std::move(kv.second);
    }
    std::map<int, ColInfo> moved;
    for (auto it = m_cols.lower_bound(from); it != m_cols.end();) {
        moved.emplace(it->first + delta, it->second);
        it = m_cols.erase(it);
    }
    for (auto& kv : moved)
        m_cols[kv.first] = kv.second;
    std::set<int> breaks;
    for (int b : m_vBreaks)
        breaks.insert(b >= from ? b + delta : b);
    m_vBreaks = breaks;
    for (auto& p : m_pictures)
        if (p.col >= from)
            p.col += delta;
    for (auto& m : m_merges) {
        if (m.colFirst >= from)
            m.colFirst += delta;
        if (m.colLast >= from)
            m.colLast += delta;
    }
}

void Sheet::dropSingleCellMerges()
{
    m_merges.erase(std::remove_if(m_merges.begin(), m_merges.end(),
                                  [](const MergeRange& m) {
                                      return m.rowFirst == m.rowLast && m.colFirst == m.colLast;
                                  }),
                   m_merges.end());
}

bool Sheet::insertRow(int rowFirst, int rowLast)
{
    if (rowFirst < 0 || rowLast < rowFirst || rowLast >= m_book->maxRows()) {
        m_book->setError(QStringLiteral("invalid row range"));
        return false;
    }
    // Inserting 2 to 4 makes three new rows, and the old row 2 becomes row 5. The new rows get no
    // entries and so start without format or height.
    shiftRows(rowFirst, rowLast - rowFirst + 1);
    // Rows pushed past the end of the sheet are lost.
    const int maxRow = m_book->maxRows() - 1;
    m_cells.erase(m_cells.upper_bound(maxRow), m_cells.end());
    m_rows.erase(m_rows.upper_bound(maxRow), m_rows.end());
    m_book->setOk();
    return true;
}

bool Sheet::removeRow(int rowFirst, int rowLast)
{
    if (rowFirst < 0 || rowLast < rowFirst || rowLast >= m_book->maxRows()) {
        m_book->setError(QStringLiteral("invalid row range"));
        return false;
    }
    const int n = rowLast - rowFirst + 1;
    // What lies in the removed rows must go before shiftRows moves the rows below into their
    // place, or the two would collide.
    m_cells.erase(m_cells.lower_bound(rowFirst), m_cells.upper_bound(rowLast));
    m_rows.erase(m_rows.lower_bound(rowFirst), m_rows.upper_bound(rowLast));
    m_hBreaks.erase(m_hBreaks.lower_bound(rowFirst), m_hBreaks.upper_bound(rowLast));
    m_pictures.erase(std::remove_if(m_pictures.begin(), m_pictures.end(),
                                    [&](const PicturePlacement& p) {
                                        return p.row >= rowFirst && p.row <= rowLast;
                                    }),
                     m_pictures.end());
    // Merges inside the removed rows go; merges across them shrink.
    std::vector<MergeRange> merges;
    // Removing rows 3 to 5 turns a merge over 4 to 8 into 3 to 8 here, and shiftRows then makes it
    // 3 to 5, the three rows left of it. A merge over 1 to 4 ends at 2. With rowFirst 0 the end
    // cannot become -1, since a merge that ends in the removed rows then lies wholly inside them
    // and was skipped.
    for (MergeRange m : m_merges) {
        if (m.rowFirst >= rowFirst && m.rowLast <= rowLast)
            continue;
        if (m.rowFirst >= rowFirst && m.rowFirst <= rowLast)
            m.rowFirst = rowFirst;
        if (m.rowLast >= rowFirst && m.rowLast <= rowLast)
            m.rowLast = rowFirst - 1;
        merges.push_back(m);
    }
    m_merges = merges;
    shiftRows(rowLast + 1, -n);
    // Shrinking can leave a merge of one cell, such as rows 2 to 4 of one column after rows 3 to 5
    // are gone. It has to wait for the shift, which settles the final edges.
    dropSingleCellMerges();
    m_book->setOk();
    return true;
}

bool Sheet::insertCol(int colFirst, int colLast)
{
    if (colFirst < 0 || colLast < colFirst || colLast >= m_book->maxCols()) {
        m_book->setError(QStringLiteral("invalid column range"));
        return false;
    }
    shiftCols(colFirst, colLast - colFirst + 1);
    const int maxCol = m_book->maxCols() - 1;
    // Cells pushed beyond the last column are lost, and a row that held nothing else goes too, so
    // that it no longer counts in firstRow and lastRow.
    for (auto r = m_cells.begin(); r != m_cells.end();) {
        r->second.erase(r->second.upper_bound(maxCol), r->second.end());
        r = r->second.empty() ? m_cells.erase(r) : std::next(r);
    }
    m_cols.erase(m_cols.upper_bound(maxCol), m_cols.end());
    m_book->setOk();
    return true;
}

bool Sheet::removeCol(int colFirst, int colLast)
{
    if (colFirst < 0 || colLast < colFirst || colLast >= m_book->maxCols()) {
        m_book->setError(QStringLiteral("invalid column range"));
        return false;
    }
    const int n = colLast - colFirst + 1;
    // Clears the columns over the full height first, which also drops rows left empty. Merges are
    // then cut as in removeRow, with the columns in place of the rows.
    clear(0, m_book->maxRows() - 1, colFirst, colLast);
    m_cols.erase(m_cols.lower_bound(colFirst), m_cols.upper_bound(colLast));
    m_vBreaks.erase(m_vBreaks.lower_bound(colFirst), m_vBreaks.upper_bound(colLast));
    m_pictures.erase(std::remove_if(m_pictures.begin(), m_pictures.end(),
                                    [&](const PicturePlacement& p) {
                                        return p.col >= colFirst && p.col <= colLast;
                                    }),
                     m_pictures.end());
    std::vector<MergeRange> merges;
    for (MergeRange m : m_merges) {
        if (m.colFirst >= colFirst && m.colLast <= colLast)
            continue;
        if (m.colFirst >= colFirst && m.colFirst <= colLast)
            m.colFirst = colFirst;
        if (m.colLast >= colFirst && m.colLast <= colLast)
            m.colLast = colFirst - 1;
        merges.push_back(m);
    }
    m_merges = merges;
    shiftCols(colLast + 1, -n);
    dropSingleCellMerges();
    m_book->setOk();
    return true;
}

bool Sheet::setPicture(int row, int col, int pictureId, double scale, int offsetX, int offsetY)
{
    if (!checkCell(row, col))
        return false;
    // The id is the index that addPictureData returned for this book. A placement stores only the
    // id, so one picture can be placed several times without copying its data.
    if (pictureId < 0 || pictureId >= int(m_book->pictures().size()) || scale <= 0.0) {
        m_book->setError(QStringLiteral("invalid picture id %1").arg(pictureId));
        return false;
    }
    m_pictures.push_back({row, col, pictureId, scale, offsetX, offsetY});
    m_book->setOk();
    return true;
}

void Sheet::split(int row, int col)
{
    // A position outside the sheet is moved to the nearest valid one instead of being refused.
    m_splitRow = qBound(0, row, m_book->maxRows() - 1);
    m_splitCol = qBound(0, col, m_book->maxCols() - 1);
}

bool Sheet::setHorPageBreak(int row, bool pageBreak)
{
    // Row 0 is refused, as no row stands above it to be parted from.
    if (row <= 0 || row >= m_book->maxRows()) {
        m_book->setError(QStringLiteral("invalid page break row %1").arg(row));
        return false;
    }
    if (pageBreak) {
        // At the limit of 1023 a row already in the set still passes, because setting it again
        // adds nothing.
        if (m_hBreaks.size() >= 1023 && !m_hBreaks.count(row)) {
            m_book->setError(QStringLiteral("too many page breaks"));
            return false;
        }
        m_hBreaks.insert(row);
    } else {
        m_hBreaks.erase(row);
    }
    m_book->setOk();
    return true;
}

bool Sheet::setVerPageBreak(int col, bool pageBreak)
{
    if (col <= 0 || col >= m_book->maxCols()) {
        m_book->setError(QStringLiteral("invalid page break column %1").arg(col));
        return false;
    }
    if (pageBreak) {
        if (m_vBreaks.size() >= 1023 && !m_vBreaks.count(col)) {
            m_book->setError(QStringLiteral("too many page breaks"));
            return false;
        }
        m_vBreaks.insert(col);
    } else {
        m_vBreaks.erase(col);
    }
    m_book->setOk();
    return true;
}

// firstRow and lastRow form a half-open range: with cells in rows 2 and 5 they return 2 and 6. An
// empty sheet gives 0 and 0, so a loop from one to the other does nothing. firstCol and lastCol
// follow the same rule.
int Sheet::firstRow() const
{
    return m_cells.empty() ? 0 : m_cells.begin()->first;
}

int Sheet::lastRow() const
{
    return m_cells.empty() ? 0 : m_cells.rbegin()->first + 1;
}

int Sheet::firstCol() const
{
    // Starts at -1 to mark that no cell has been seen, since 0 is a real column. The columns in a
    // row are sorted, so its first key is enough.
    int first = -1;
    for (const auto& r : m_cells)
        if (!r.second.empty() && (first < 0 || r.second.begin()->first < first))
            first = r.second.begin()->first;
    return first < 0 ? 0 : first;
}

int Sheet::lastCol() const
{
    int last = 0;
    for (const auto& r : m_cells)
        if (!r.second.empty())
            last = std::max(last, r.second.rbegin()->first + 1);
    return last;
}

void Sheet::setPrintZoom(int percent)
{
    m_printZoom = qBound(10, percent, 400);
    // Zoom and page fit exclude each other: this switches the fit off, setPrintFit switches it on,
    // and the later call wins.
    m_fit = false;
}

bool Sheet::printFit(int* wPages, int* hPages) const
{
    if (wPages)
        *wPages = m_fitWide;
    if (hPages)
        *hPages = m_fitHigh;
    return m_fit;
}

void Sheet::setPrintFit(int wPages, int hPages)
{
    m_fit = true;
    m_fitWide = qBound(0, wPages, 32767);
    m_fitHigh = qBound(0, hPages, 32767);
}

void Sheet::setZoom(int percent)
{
    m_zoom = qBound(10, percent, 400);
}

bool Sheet::setHeader(const QString& text, double margin)
{
    // 255 characters still pass. On failure the old text and its margin both stay.
    if (text.size() > 255) {
        m_book->setError(QStringLiteral("header longer than 255 characters"));
        return false;
    }
    m_header = text;
    m_headerMargin = margin;
    m_book->setOk();
    return true;
}

bool Sheet::setFooter(const QString& text, double margin)
{
    if (text.size() > 255) {
        m_book->setError(QStringLiteral("footer longer than 255 characters"));
        return false;
    }
    m_footer = text;
    m_footerMargin = margin;
    m_book->setOk();
    return true;
}

void Sheet::setPrintRepeatRows(int rowFirst, int rowLast)
{
    // An invalid range, such as -1 and -1, is the way to switch repeated rows off. The stored -1
    // makes printRepeatRows return false.
    if (rowFirst < 0 || rowLast < rowFirst) {
        m_repeatRowFirst = m_repeatRowLast = -1;
        return;
    }
    m_repeatRowFirst = rowFirst;
    m_repeatRowLast = std::min(rowLast, m_book->maxRows() - 1);
}

void Sheet::setPrintRepeatCols(int colFirst, int colLast)
{
    if (colFirst < 0 || colLast < colFirst) {
        m_repeatColFirst = m_repeatColLast = -1;
        return;
    }
    m_repeatColFirst = colFirst;
    m_repeatColLast = std::min(colLast, m_book->maxCols() - 1);
}

bool Sheet::printRepeatRows(int* rowFirst, int* rowLast) const
{
    if (rowFirst)
        *rowFirst = m_repeatRowFirst;
    if (rowLast)
        *rowLast = m_repeatRowLast;
    return m_repeatRowFirst >= 0;
}

bool Sheet::printRepeatCols(int* colFirst, int* colLast) const
{
    if (colFirst)
        *colFirst = m_repeatColFirst;
    if (colLast)
        *colLast = m_repeatColLast;
    return m_repeatColFirst >= 0;
}

// ---------------------------------------------------------------- Book

Book::Book(Kind kind) : m_kind(kind)
{
    // Creates the default font that setDefaultFont, defaultFont and addFont take from the front of
    // m_fonts without a check.
    clearContent();
}

Book::~Book() = default;

// Returns the book to its state after construction. Sheet, Format, Font and Picture pointers
// obtained earlier are invalid afterwards, and as load calls this, that holds for loading too. The
// default font must stay the first entry.
void Book::clearContent()
{
    m_sheets.clear();
    m_formats.clear();
    m_fonts.clear();
    m_numFormats.clear();
    m_pictures.clear();
    m_activeSheet = 0;
    // One default font for both kinds, so that a book prints alike in either.
    auto font = std::unique_ptr<Font>(new Font);
    font->m_name = QStringLiteral("Arial");
    font->m_size = 10;
    m_fonts.push_back(std::move(font));
}

// Accepts only names for UTF-8, or C, ignoring case and outer spaces. de_DE.UTF-8 passes by its
// ending and de_DE is refused. The name is stored as it was given.
bool Book::setLocale(const QString& locale)
{
    const QString l = locale.trimmed().toLower();
    if (l == QLatin1String("utf-8") || l == QLatin1String("utf8") || l.endsWith(".utf-8") ||
        l.endsWith(".utf8") || l == QLatin1String("c")) {
        m_locale = locale;
        setOk();
        return true;
    }
    setError(QStringLiteral("unsupported locale \"%1\"").arg(locale));
    return false;
}

void Book::setDefaultFont(const QString& name, int size)
{
    // Changes the first font in place, so code that falls back on it sees the new values. Fonts
    // added before are copies and stay as they were. An empty name or a size of 0 or less leaves
    // that part unchanged.
    Font* f = m_fonts.front().get();
    if (!name.isEmpty())
        f->m_name = name;
    if (size > 0)
        f->m_size = size;
}

QString Book::defaultFont(int* size) const
{
    const Font* f = m_fonts.front().get();
    if (size)
        *size = f->m_size;
    return f->m_name;
}

int Book::addCustomNumFormat(const QString& pattern)
{
    if (pattern.isEmpty() || pattern.size() > 255) {
        setError(QStringLiteral("invalid number format \"%1\"").arg(pattern));
        return -1;
    }
    // The same pattern gets the same id again, so callers may ask for it repeatedly without
    // filling the table.
    for (const auto& kv : m_numFormats) {
        if (kv.second == pattern) {
            setOk();
            return kv.first;
        }
    }
    // The first pattern gets 164, and each new one the highest id plus one. shownText relies on
    // this start to tell custom ids from built-in ones.
    const int id = m_numFormats.empty() ? 164 : m_numFormats.rbegin()->first + 1;
    m_numFormats[id] = pattern;
    setOk();
    return id;
}

QString Book::customNumFormat(int id) const
{
    auto it = m_numFormats.find(id);
    return it == m_numFormats.end() ? QString() : it->second;
}

// Each part is limited to 0 to 255 so that it cannot spill into its neighbour. colorPack(300, 128,
// -5) uses 255, 128 and 0 and returns 0x01FF8000.
Color Book::colorPack(int red, int green, int blue)
{
    return kRgbFlag | (qBound(0, red, 255) << 16) | (qBound(0, green, 255) << 8) |
           qBound(0, blue, 255);
}

void Book::colorUnpack(Color color, int* red, int* green, int* blue)
{
    const quint32 rgb = colorRgb(color);
    if (red)
        *red = int((rgb >> 16) & 0xFF);
    if (green)
        *green = int((rgb >> 8) & 0xFF);
    if (blue)
        *blue = int(rgb & 0xFF);
}

bool Book::isRgbColor(Color color)
{
    return (color & kRgbFlag) != 0;
}

// The flag has to be tested first, and masking removes it from the result. The colours 10 and 2
// both read palette entry 2, while an unflagged number above 63 gives the fallback.
quint32 Book::colorRgb(Color color, quint32 fallback)
{
    if (isRgbColor(color))
        return quint32(color) & 0xFFFFFF;
    if (color >= 8 && color <= 63)
        return detail::kPalette[color - 8];
    if (color >= 0 && color < 8)  // the eight fixed colours repeat the first palette entries
        return detail::kPalette[color];
    return fallback;
}

int Book::addPictureData(const QByteArray& data)
{
    Picture p;
    QImage image;
    // The image is decoded even if its bytes are kept as they are, since this proves it readable
    // and supplies its size in pixels.
    if (!image.loadFromData(data)) {
        setError(QStringLiteral("picture data cannot be read"));
        return -1;
    }
    p.width = image.width();
    p.height = image.height();
    // PNG and JPEG are recognised by their first bytes, not by a file name, and stored unchanged.
    // Any other format Qt can read is encoded again as PNG, so a stored picture is marked either
    // png or jpeg.
    if (data.startsWith("\x89PNG\r\n\x1a\n")) {
        p.data = data;
        p.type = "png";
    } else if (data.startsWith("\xFF\xD8\xFF")) {
        p.data = data;
        p.type = "jpeg";
    } else {
        QBuffer buffer(&p.data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        p.type = "png";
    }
    m_pictures.push_back(p);
    setOk();
    return int(m_pictures.size()) - 1;
}

int Book::addPicture(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        setError(QStringLiteral("cannot open picture \"%1\": %2").arg(file, f.errorString()));
        return -1;
    }
    const int id = addPictureData(f.readAll());
    // Replaces the general message from addPictureData with one that names the file.
    if (id < 0)
        setError(QStringLiteral("cannot read picture \"%1\"").arg(file));
    return id;
}

Font* Book::addFont(Font* initFont)
{
    if (m_fonts.size() >= 4000) {
        setError(QStringLiteral("too many fonts"));
        return nullptr;
    }
    // Copies the given font, or the default one. The vector holds pointers to separate objects, so
    // the returned Font stays at its address while more are added. It belongs to the book and must
    // not be deleted by the caller.
    auto font = std::unique_ptr<Font>(new Font(initFont ? *initFont : *m_fonts.front()));
    m_fonts.push_back(std::move(font));
    setOk();
    return m_fonts.back().get();
}

Format* Book::addFormat(Format* initFormat)
{
    if (m_formats.size() >= 4000) {
        setError(QStringLiteral("too many formats"));
        return nullptr;
    }
    auto format = std::unique_ptr<Format>(initFormat ? new Format(*initFormat) : new Format(this));
    // A copied format brings along the book pointer of its source, so it is set to this book here.
    format->m_book = this;
    m_formats.push_back(std::move(format));
    setOk();
    return m_formats.back().get();
}

Format* Book::format(int index) const
{
    return index >= 0 && index < int(m_formats.size()) ? m_formats[index].get() : nullptr;
}

Font* Book::font(int index) const
{
    return index >= 0 && index < int(m_fonts.size()) ? m_fonts[index].get() : nullptr;
}

// Returns a null string for a usable name, otherwise the message to show. except is the sheet
// being renamed; insertSheet leaves it out, so a new name is compared with all the sheets.
QString Book::sheetNameProblem(const QString& name, const Sheet* except) const
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("sheet name is empty");
    if (name.size() > 31)
        return QStringLiteral("sheet name \"%1\" is longer than 31 characters").arg(name);
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    for (QChar ch : name)
        if (forbidden.contains(ch))
            return QStringLiteral("sheet name \"%1\" contains one of []:*?/\\").arg(name);
    if (name.startsWith(QLatin1Char('\'')) || name.endsWith(QLatin1Char('\'')))
        return QStringLiteral("sheet name \"%1\" begins or ends with an apostrophe").arg(name);
    for (const auto& s : m_sheets)
        if (s.get() != except && s->m_name.compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("sheet name \"%1\" is already used").arg(name);
    return QString();
}

Sheet* Book::addSheet(const QString& name, Sheet* initSheet)
{
    return insertSheet(sheetCount(), name, initSheet);
}

Sheet* Book::insertSheet(int index, const QString& name, Sheet* initSheet)
{
    const QString problem = sheetNameProblem(name);
    if (!problem.isEmpty()) {
        setError(problem);
        return nullptr;
    }
    // An index equal to the number of sheets is valid and appends, which is how addSheet uses it.
    if (index < 0 || index > sheetCount()) {
        setError(QStringLiteral("invalid sheet index %1").arg(index));
        return nullptr;
    }
    // Cells refer to formats by pointer, and those formats belong to their book. A copy taken from
    // another book would point at formats that vanish with that book.
    if (initSheet && initSheet->m_book != this) {
        setError(QStringLiteral("the template sheet belongs to another workbook"));
        return nullptr;
    }
    std::unique_ptr<Sheet> sheet(initSheet ? new Sheet(*initSheet) : new Sheet(this, name));
    // A copied sheet still has the name of its template, which would break the rule that names are
    // unique in a book.
    sheet->m_name = name;
    m_sheets.insert(m_sheets.begin() + index, std::move(sheet));
    setOk();
    return m_sheets[index].get();
}

bool Book::delSheet(int index)
{
    if (index < 0 || index >= sheetCount()) {
        setError(QStringLiteral("invalid sheet index %1").arg(index));
        return false;
    }
    m_sheets.erase(m_sheets.begin() + index);
    // Keeps the active index valid when the last sheet in order is removed, and at 0 when none is
    // left. The removed Sheet is destroyed, so pointers to it end here.
    if (m_activeSheet >= sheetCount())
        m_activeSheet = std::max(0, sheetCount() - 1);
    setOk();
    return true;
}

Sheet* Book::getSheet(int index) const
{
    return index >= 0 && index < sheetCount() ? m_sheets[index].get() : nullptr;
}

void Book::setActiveSheet(int index)
{
    if (index >= 0 && index < sheetCount())
        m_activeSheet = index;
}

// A workbook holds people's attendance: it is its owner's alone, as the program's PDFs are.
static constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Writes by the book's kind, not by the ending of the file name. In both branches the content is
// finished under another name before it takes the target's place, so a failed write leaves an
// existing file as it was.
bool Book::save(const QString& file)
{
    if (file.isEmpty()) {
        setError(QStringLiteral("no file name"));
        return false;
    }
    if (m_sheets.empty()) {
        setError(QStringLiteral("the workbook has no sheet"));
        return false;
    }
    QString error;
    if (m_kind == Xls) {
        QByteArray bytes;
        if (!detail::writeXls(*this, &bytes, &error)) {
            setError(error);
            return false;
        }
        QSaveFile out(file);
        // The steps run from left to right and stop at the first failure. Access is narrowed
        // before any data is written, and commit comes last because only it puts the new file in
        // place; without it QSaveFile drops what was written.
        if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(OwnerOnly) || out.write(bytes) != bytes.size()
            || !out.commit()) {
            setError(QStringLiteral("cannot write \"%1\": %2").arg(file, out.errorString()));
            return false;
        }
        setOk();
        return true;
    }
    // The writer creates its file by name; write beside the target and move it in place.
    const QFileInfo target(file);
    if (!target.absoluteDir().exists()) {
        setError(QStringLiteral("cannot write \"%1\": folder does not exist").arg(file));
        return false;
    }
    // Renaming depends on the rights of the folder, not on those of the file replaced. Without
    // this test a write-protected workbook would be overwritten.
    if (target.exists() && !target.isWritable()) {
        setError(QStringLiteral("cannot write \"%1\": file is not writable").arg(file));
        return false;
    }
    // Placed in the target's folder because a rename works only within one file system. The X
    // characters are replaced to make a unique name.
    QTemporaryFile temp(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!temp.open()) {
        setError(QStringLiteral("cannot write \"%1\": %2").arg(file, temp.errorString()));
        return false;
    }
    // Closing keeps the file and its name, so the writer can open it by that name. If a later step
    // fails, temp deletes it when it goes out of scope.
    temp.close();
    if (!detail::writeXlsx(*this, temp.fileName(), &error)) {
        setError(error);
        return false;
    }
    if (std::rename(QFile::encodeName(temp.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        setError(QStringLiteral("cannot write \"%1\": %2").arg(file, QString::fromLocal8Bit(strerror(errno))));
        return false;
    }
    // After the rename the temporary name no longer belongs to this object, so it must not try to
    // delete it.
    temp.setAutoRemove(false);
    QFile::setPermissions(target.absoluteFilePath(), OwnerOnly);
    setOk();
    return true;
}

bool Book::load(const QString& file)
{
    QFileInfo fi(file);
    if (!fi.exists() || !fi.isFile()) {
        setError(QStringLiteral("file \"%1\" does not exist").arg(file));
        return false;
    }
    if (fi.size() == 0) {
        setError(QStringLiteral("file \"%1\" is empty").arg(file));
        return false;
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        setError(QStringLiteral("cannot open \"%1\": %2").arg(file, f.errorString()));
        return false;
    }
    // The first bytes decide, not the file name. A file shorter than 8 bytes just yields fewer,
    // and they are then compared as usual.
    const QByteArray head = f.read(8);
    f.close();
    const bool isZip = head.startsWith("PK\x03\x04");
    const bool isCfb = head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    if (m_kind == Xlsx && isCfb) {
        setError(QStringLiteral("\"%1\" is an XLS workbook, not XLSX").arg(file));
        return false;
    }
    if (m_kind == Xls && isZip) {
        setError(QStringLiteral("\"%1\" is an XLSX workbook, not XLS").arg(file));
        return false;
    }
    if (!isZip && !isCfb) {
        setError(QStringLiteral("\"%1\" is not a workbook").arg(file));
        return false;
    }
    // Comes after the checks above, so a missing, empty or wrong kind of file leaves the present
    // content alone. From here on it is gone, even if reading fails.
    clearContent();
    QString error;
    const bool ok = m_kind == Xlsx ? detail::readXlsx(*this, file, &error)
                                   : detail::readXls(*this, file, &error);
    if (!ok) {
        // Removes whatever the reader had filled in before it failed, so that no half-read
        // workbook remains. The book is then empty and can be used again.
        clearContent();
        setError(QStringLiteral("cannot read \"%1\": %2").arg(file, error));
        return false;
    }
    setOk();
    return true;
}

// The caller owns the new book and has to give it up with release(), as loadBook does on failure.
Book* xlCreateBookA()
{
    return new Book(Book::Xls);
}

Book* xlCreateXMLBookA()
{
    return new Book(Book::Xlsx);
}

Book* loadBook(const QString& file, QString* error)
{
    // The ending picks the kind, and load then compares it with the content, so XLSX data under a
    // name ending in xls is refused.
    const bool xlsx = QFileInfo(file).suffix() == QLatin1String("xlsx");
    Book* book = xlsx ? xlCreateXMLBookA() : xlCreateBookA();
    if (!book->load(file)) {
        // The message is taken before release(), as the book must not be used after it. error may
        // be null and is not written on success.
        if (error)
            *error = book->errorMessage();
        book->release();
        return nullptr;
    }
    return book;
}

namespace {
// 5 mm margins (the bottom one only when asked), one page wide.
void setUpExportPage(Sheet* sheet, bool hideGridlines, bool bottomMargin)
{
    if (hideGridlines) {
        sheet->setDisplayGridlines(false);
        sheet->setPrintGridlines(false);
    }
    // Margins are in inches: 5 / 25.4 is about 0.1968.
    sheet->setMarginLeft(0.1968);
    sheet->setMarginRight(0.1968);
    sheet->setMarginTop(0.1968);
    if (bottomMargin)
        sheet->setMarginBottom(0.1968);
    // Fits the width to one page; the 0 leaves the number of pages down the sheet open.
    sheet->setPrintFit(1, 0);
}
}

void setUpLandscapePage(Sheet* sheet)
{
    // The bottom margin keeps the value the sheet already has, unlike in the portrait setup.
    setUpExportPage(sheet, true, false);
    sheet->setLandscape(true);
}

void setUpPortraitPage(Sheet* sheet, bool keepGridlines)
{
    setUpExportPage(sheet, !keepGridlines, true);
}

QString columnName(int col)
{
    if (col < 0)
        return QString();
    QString name;
    // The letters A to Z count 1 to 26 with no zero digit, hence the shift by one here and the col
    // - 1 below. Column 27 becomes 28: 27 % 26 = 1 gives B, 27 / 26 = 1 is left and gives A, so
    // the name is AB. A negative column has no name.
    ++col;
    while (col > 0) {
        const int rem = (col - 1) % 26;
        name.prepend(QChar('A' + rem));
        col = (col - 1) / 26;
    }
    return name;
}

// Indexes count from 0 and the row comes first, although the column comes first in the text.
// cellName(4, 27, true, false) gives AB$5.
QString cellName(int row, int col, bool rowAbsolute, bool colAbsolute)
{
    return (colAbsolute ? QStringLiteral("$") : QString()) + columnName(col) +
           (rowAbsolute ? QStringLiteral("$") : QString()) + QString::number(row + 1);
}

}  // namespace sheets
