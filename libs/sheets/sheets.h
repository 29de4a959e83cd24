#pragma once
// Spreadsheet workbooks (XLS and XLSX): an in-memory model with the operations the
// program's exports and imports call, written to and read from both file kinds.
//
// Rows and columns are zero-based. Column widths are in characters, row heights in
// points, page margins in inches. Colours are palette indexes of the XLS colour
// palette (8 black, 10 red, 22 grey 25 %, ...), COLOR_NONE for automatic, or RGB
// colours made by Book::colorPack.
//
// A Book owns its sheets, formats, fonts and pictures; the pointers it hands out stay
// valid until Book::release.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace sheets {

using Color = int;

enum : int {
    COLOR_BLACK = 8,
    COLOR_WHITE = 9,
    COLOR_RED = 10,
    COLOR_BRIGHTGREEN = 11,
    COLOR_BLUE = 12,
    COLOR_YELLOW = 13,
    COLOR_PINK = 14,
    COLOR_TURQUOISE = 15,
    COLOR_DARKRED = 16,
    COLOR_GREEN = 17,
    COLOR_DARKBLUE = 18,
    COLOR_DARKYELLOW = 19,
    COLOR_VIOLET = 20,
    COLOR_TEAL = 21,
    COLOR_GRAY25 = 22,
    COLOR_GRAY50 = 23,
    COLOR_GRAY80 = 63,
    COLOR_DEFAULT_FOREGROUND = 64,
    COLOR_DEFAULT_BACKGROUND = 65,
    COLOR_NONE = 32767,  // automatic
};

enum AlignH {
    ALIGNH_GENERAL,
    ALIGNH_LEFT,
    ALIGNH_CENTER,
    ALIGNH_RIGHT,
    ALIGNH_FILL,
    ALIGNH_JUSTIFY,
    ALIGNH_MERGE,
    ALIGNH_DISTRIBUTED
};
enum AlignV { ALIGNV_TOP, ALIGNV_CENTER, ALIGNV_BOTTOM, ALIGNV_JUSTIFY, ALIGNV_DISTRIBUTED };
enum BorderStyle {
    BORDERSTYLE_NONE,
    BORDERSTYLE_THIN,
    BORDERSTYLE_MEDIUM,
    BORDERSTYLE_DASHED,
    BORDERSTYLE_DOTTED,
    BORDERSTYLE_THICK,
    BORDERSTYLE_DOUBLE,
    BORDERSTYLE_HAIR,
    BORDERSTYLE_MEDIUMDASHED,
    BORDERSTYLE_DASHDOT,
    BORDERSTYLE_MEDIUMDASHDOT,
    BORDERSTYLE_DASHDOTDOT,
    BORDERSTYLE_MEDIUMDASHDOTDOT,
    BORDERSTYLE_SLANTDASHDOT
};
enum FillPattern {
    FILLPATTERN_NONE,
    FILLPATTERN_SOLID,
    FILLPATTERN_GRAY50,
    FILLPATTERN_GRAY75,
    FILLPATTERN_GRAY25
};
enum Underline { UNDERLINE_NONE = 0, UNDERLINE_SINGLE = 1, UNDERLINE_DOUBLE = 2 };
enum CellType {
    CELLTYPE_EMPTY,
    CELLTYPE_NUMBER,
    CELLTYPE_STRING,
    CELLTYPE_BOOLEAN,
    CELLTYPE_BLANK,
    CELLTYPE_ERROR
};
// Built-in number formats; ids from 164 on are custom (Book::addCustomNumFormat).
enum NumFormat {
    NUMFORMAT_GENERAL = 0,
    NUMFORMAT_NUMBER = 1,
    NUMFORMAT_NUMBER_D2 = 2,
    NUMFORMAT_NUMBER_SEP = 3,
    NUMFORMAT_NUMBER_SEP_D2 = 4,
    NUMFORMAT_PERCENT = 9,
    NUMFORMAT_PERCENT_D2 = 10,
    NUMFORMAT_DATE = 14,
    NUMFORMAT_CUSTOM_HMM = 20,
    NUMFORMAT_CUSTOM_MDYYYY_HMM = 22,
    NUMFORMAT_CUSTOM_HMMSS = 46,
    NUMFORMAT_TEXT = 49
};
enum Paper { PAPER_DEFAULT = 0, PAPER_LETTER = 1, PAPER_A3 = 8, PAPER_A4 = 9, PAPER_A5 = 11 };

class Book;

class Font
{
public:
    int size() const { return m_size; }
    void setSize(int points) { m_size = points; }
    bool bold() const { return m_bold; }
    void setBold(bool on = true) { m_bold = on; }
    bool italic() const { return m_italic; }
    void setItalic(bool on = true) { m_italic = on; }
    bool strikeOut() const { return m_strike; }
    void setStrikeOut(bool on = true) { m_strike = on; }
    Underline underline() const { return m_underline; }
    void setUnderline(Underline u) { m_underline = u; }
    Color color() const { return m_color; }
    void setColor(Color c) { m_color = c; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

private:
    friend class Book;
    Font() = default;
    QString m_name;
    int m_size = 10;
    bool m_bold = false;
    bool m_italic = false;
    bool m_strike = false;
    Underline m_underline = UNDERLINE_NONE;
    Color m_color = COLOR_NONE;
};

class Format
{
public:
    Font* font() const { return m_font; }
    bool setFont(Font* font);
    int numFormat() const { return m_numFormat; }
    void setNumFormat(int id) { m_numFormat = id; }
    AlignH alignH() const { return m_alignH; }
    void setAlignH(AlignH a) { m_alignH = a; }
    AlignV alignV() const { return m_alignV; }
    void setAlignV(AlignV a) { m_alignV = a; }
    bool wrap() const { return m_wrap; }
    void setWrap(bool on = true) { m_wrap = on; }
    // Degrees: 0 to 90 counter-clockwise, 91 to 180 clockwise (91 = 1 degree down), 255 vertical text.
    int rotation() const { return m_rotation; }
    bool setRotation(int degrees);
    int indent() const { return m_indent; }
    void setIndent(int indent) { m_indent = qBound(0, indent, 15); }
    bool shrinkToFit() const { return m_shrink; }
    void setShrinkToFit(bool on = true) { m_shrink = on; }

    void setBorder(BorderStyle style = BORDERSTYLE_THIN);
    void setBorderColor(Color color);
    BorderStyle borderLeft() const { return m_border[0]; }
    void setBorderLeft(BorderStyle style = BORDERSTYLE_THIN) { m_border[0] = style; }
    BorderStyle borderRight() const { return m_border[1]; }
    void setBorderRight(BorderStyle style = BORDERSTYLE_THIN) { m_border[1] = style; }
    BorderStyle borderTop() const { return m_border[2]; }
    void setBorderTop(BorderStyle style = BORDERSTYLE_THIN) { m_border[2] = style; }
    BorderStyle borderBottom() const { return m_border[3]; }
    void setBorderBottom(BorderStyle style = BORDERSTYLE_THIN) { m_border[3] = style; }
    Color borderLeftColor() const { return m_borderColor[0]; }
    void setBorderLeftColor(Color c) { m_borderColor[0] = c; }
    Color borderRightColor() const { return m_borderColor[1]; }
    void setBorderRightColor(Color c) { m_borderColor[1] = c; }
    Color borderTopColor() const { return m_borderColor[2]; }
    void setBorderTopColor(Color c) { m_borderColor[2] = c; }
    Color borderBottomColor() const { return m_borderColor[3]; }
    void setBorderBottomColor(Color c) { m_borderColor[3] = c; }

    FillPattern fillPattern() const { return m_fill; }
    void setFillPattern(FillPattern p) { m_fill = p; }
    Color patternForegroundColor() const { return m_patternFg; }
    void setPatternForegroundColor(Color c) { m_patternFg = c; }
    Color patternBackgroundColor() const { return m_patternBg; }
    void setPatternBackgroundColor(Color c) { m_patternBg = c; }

    bool locked() const { return m_locked; }
    void setLocked(bool on = true) { m_locked = on; }
    bool hidden() const { return m_hidden; }
    void setHidden(bool on = true) { m_hidden = on; }

private:
    friend class Book;
    explicit Format(Book* book) : m_book(book) {}
    Book* m_book;
    Font* m_font = nullptr;  // null: the book's default font
    int m_numFormat = NUMFORMAT_GENERAL;
    AlignH m_alignH = ALIGNH_GENERAL;
    AlignV m_alignV = ALIGNV_BOTTOM;
    bool m_wrap = false;
    int m_rotation = 0;
    int m_indent = 0;
    bool m_shrink = false;
    BorderStyle m_border[4] = {BORDERSTYLE_NONE, BORDERSTYLE_NONE, BORDERSTYLE_NONE,
                               BORDERSTYLE_NONE};
    Color m_borderColor[4] = {COLOR_BLACK, COLOR_BLACK, COLOR_BLACK, COLOR_BLACK};
    FillPattern m_fill = FILLPATTERN_NONE;
    Color m_patternFg = COLOR_DEFAULT_FOREGROUND;
    Color m_patternBg = COLOR_DEFAULT_BACKGROUND;
    bool m_locked = true;
    bool m_hidden = false;
};

// One cell of a sheet. A formula cell keeps its formula text and the type and value of
// its last known result.
struct Cell
{
    CellType type = CELLTYPE_EMPTY;
    double num = 0.0;  // number, boolean (0/1) or error code
    QString text;      // string value
    QString formula;   // without the leading "="; empty for a plain value
    Format* format = nullptr;
};

struct ColInfo
{
    double width = -1.0;  // < 0: default width
    Format* format = nullptr;
    bool hidden = false;
};

struct RowInfo
{
    double height = -1.0;  // < 0: default height
    Format* format = nullptr;
    bool hidden = false;
};

struct MergeRange
{
    int rowFirst, rowLast, colFirst, colLast;
    bool contains(int r, int c) const
    {
        return r >= rowFirst && r <= rowLast && c >= colFirst && c <= colLast;
    }
    bool overlaps(const MergeRange& o) const
    {
        return !(o.rowLast < rowFirst || o.rowFirst > rowLast || o.colLast < colFirst ||
                 o.colFirst > colLast);
    }
};

struct PicturePlacement
{
    int row, col, pictureId;
    double scale;
    int offsetX, offsetY;  // pixels
};

class Sheet
{
public:
    QString name() const { return m_name; }
    bool setName(const QString& name);

    // Writes without a format keep the cell's format; a new cell then takes the format of
    // its row or column, if they have one.
    bool writeStr(int row, int col, const QString& value, Format* format = nullptr);
    bool writeNum(int row, int col, double value, Format* format = nullptr);
    bool writeBool(int row, int col, bool value, Format* format = nullptr);
    bool writeBlank(int row, int col, Format* format = nullptr);
    // The formula may start with "="; arguments may be separated by "," or ";".
    bool writeFormula(int row, int col, const QString& formula, Format* format = nullptr);

    CellType cellType(int row, int col) const;
    bool isFormula(int row, int col) const;
    // Null text when the cell holds no text.
    QString readStr(int row, int col, Format** format = nullptr) const;
    double readNum(int row, int col, Format** format = nullptr) const;
    bool readBool(int row, int col, Format** format = nullptr) const;
    QString readFormula(int row, int col, Format** format = nullptr) const;
    Format* cellFormat(int row, int col) const;
    bool setCellFormat(int row, int col, Format* format);
    const Cell* cell(int row, int col) const;

    bool setCol(int colFirst, int colLast, double width, Format* format = nullptr,
                bool hidden = false);
    bool setRow(int row, double height, Format* format = nullptr, bool hidden = false);
    double colWidth(int col) const;
    double rowHeight(int row) const;
    bool colHidden(int col) const;
    bool rowHidden(int row) const;

    // A new merge replaces the merges it overlaps.
    bool setMerge(int rowFirst, int rowLast, int colFirst, int colLast);
    bool delMerge(int row, int col);
    bool getMerge(int row, int col, int* rowFirst, int* rowLast, int* colFirst,
                  int* colLast) const;
    int mergeSize() const { return int(m_merges.size()); }
    const std::vector<MergeRange>& merges() const { return m_merges; }

    // Removes the cells (values and formats) of the range.
    void clear(int rowFirst = 0, int rowLast = 1048575, int colFirst = 0, int colLast = 16383);
    // Row and column insertion and removal move cells, merges, sizes, pictures and page
    // breaks; formula texts are not rewritten.
    bool insertRow(int rowFirst, int rowLast);
    bool removeRow(int rowFirst, int rowLast);
    bool insertCol(int colFirst, int colLast);
    bool removeCol(int colFirst, int colLast);

    bool setPicture(int row, int col, int pictureId, double scale = 1.0, int offsetX = 0,
                    int offsetY = 0);
    const std::vector<PicturePlacement>& pictures() const { return m_pictures; }

    // Freezes the rows above `row` and the columns left of `col`.
    void split(int row, int col);
    int splitRow() const { return m_splitRow; }
    int splitCol() const { return m_splitCol; }

    bool setHorPageBreak(int row, bool pageBreak = true);
    bool setVerPageBreak(int col, bool pageBreak = true);
    const std::set<int>& horPageBreaks() const { return m_hBreaks; }
    const std::set<int>& verPageBreaks() const { return m_vBreaks; }

    // Used area: first used row/column, and the row/column after the last used one.
    int firstRow() const;
    int lastRow() const;
    int firstCol() const;
    int lastCol() const;

    bool displayGridlines() const { return m_displayGridlines; }
    void setDisplayGridlines(bool show = true) { m_displayGridlines = show; }
    bool printGridlines() const { return m_printGridlines; }
    void setPrintGridlines(bool print = true) { m_printGridlines = print; }
    bool landscape() const { return m_landscape; }
    void setLandscape(bool landscape = true) { m_landscape = landscape; }
    bool hCenter() const { return m_hCenter; }
    void setHCenter(bool on = true) { m_hCenter = on; }
    bool vCenter() const { return m_vCenter; }
    void setVCenter(bool on = true) { m_vCenter = on; }
    bool printRowCol() const { return m_printRowCol; }
    void setPrintRowCol(bool on = true) { m_printRowCol = on; }
    int paper() const { return m_paper; }
    void setPaper(int paper = PAPER_DEFAULT) { m_paper = paper; }
    int printZoom() const { return m_printZoom; }
    void setPrintZoom(int percent);
    // Fit to pages; 0 for a dimension means any number of pages.
    bool printFit(int* wPages = nullptr, int* hPages = nullptr) const;
    void setPrintFit(int wPages = 1, int hPages = 1);
    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    double marginLeft() const { return m_margin[0]; }
    void setMarginLeft(double inches) { m_margin[0] = inches; }
    double marginRight() const { return m_margin[1]; }
    void setMarginRight(double inches) { m_margin[1] = inches; }
    double marginTop() const { return m_margin[2]; }
    void setMarginTop(double inches) { m_margin[2] = inches; }
    double marginBottom() const { return m_margin[3]; }
    void setMarginBottom(double inches) { m_margin[3] = inches; }
    QString header() const { return m_header; }
    double headerMargin() const { return m_headerMargin; }
    bool setHeader(const QString& text, double margin = 0.5);
    QString footer() const { return m_footer; }
    double footerMargin() const { return m_footerMargin; }
    bool setFooter(const QString& text, double margin = 0.5);
    // -1 for both clears the setting.
    void setPrintRepeatRows(int rowFirst, int rowLast);
    void setPrintRepeatCols(int colFirst, int colLast);
    bool printRepeatRows(int* rowFirst, int* rowLast) const;
    bool printRepeatCols(int* colFirst, int* colLast) const;

    const std::map<int, std::map<int, Cell>>& cells() const { return m_cells; }
    const std::map<int, ColInfo>& colInfos() const { return m_cols; }
    const std::map<int, RowInfo>& rowInfos() const { return m_rows; }
    Book* book() const { return m_book; }

private:
    friend class Book;
    Sheet(Book* book, const QString& name) : m_book(book), m_name(name) {}
    bool checkCell(int row, int col) const;
    Cell* touch(int row, int col, Format* format);
    void shiftRows(int from, int delta);
    void shiftCols(int from, int delta);
    void dropSingleCellMerges();

    Book* m_book;
    QString m_name;
    std::map<int, std::map<int, Cell>> m_cells;
    std::map<int, ColInfo> m_cols;
    std::map<int, RowInfo> m_rows;
    std::vector<MergeRange> m_merges;
    std::vector<PicturePlacement> m_pictures;
    std::set<int> m_hBreaks, m_vBreaks;
    int m_splitRow = 0, m_splitCol = 0;
    bool m_displayGridlines = true;
    bool m_printGridlines = false;
    bool m_landscape = false;
    bool m_hCenter = false;
    bool m_vCenter = false;
    bool m_printRowCol = false;
    int m_paper = PAPER_DEFAULT;
    int m_printZoom = 100;
    bool m_fit = false;
    int m_fitWide = 1, m_fitHigh = 1;
    int m_zoom = 100;
    double m_margin[4] = {0.75, 0.75, 1.0, 1.0};
    QString m_header, m_footer;
    double m_headerMargin = 0.5, m_footerMargin = 0.5;
    int m_repeatRowFirst = -1, m_repeatRowLast = -1;
    int m_repeatColFirst = -1, m_repeatColLast = -1;
};

struct Picture
{
    QByteArray data;  // PNG or JPEG bytes
    QByteArray type;  // "png" or "jpeg"
    int width = 0, height = 0;  // pixels
};

class Book
{
public:
    enum Kind { Xls, Xlsx };

    explicit Book(Kind kind);
    ~Book();
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    Kind kind() const { return m_kind; }
    bool isXlsx() const { return m_kind == Xlsx; }
    int maxRows() const { return m_kind == Xlsx ? 1048576 : 65536; }
    int maxCols() const { return m_kind == Xlsx ? 16384 : 256; }

    // Texts are always Unicode here; the locale is checked and kept for callers that ask.
    bool setLocale(const QString& locale);
    QString locale() const { return m_locale; }

    void setDefaultFont(const QString& name, int size);
    QString defaultFont(int* size = nullptr) const;
    Font* defaultFontObject() const { return m_fonts.front().get(); }
    void setRgbMode(bool on = true) { m_rgbMode = on; }
    bool rgbMode() const { return m_rgbMode; }

    // Registers a custom number format once per pattern; the id is 164 or more.
    int addCustomNumFormat(const QString& pattern);
    QString customNumFormat(int id) const;
    const std::map<int, QString>& customNumFormats() const { return m_numFormats; }

    static Color colorPack(int red, int green, int blue);
    static void colorUnpack(Color color, int* red, int* green, int* blue);
    static bool isRgbColor(Color color);
    // The RGB value (0xRRGGBB) of a palette index or packed colour; `fallback` for automatic.
    static quint32 colorRgb(Color color, quint32 fallback = 0x000000);

    // Loads a picture (PNG, JPEG or anything Qt reads) from a file or resource path.
    // Gives the picture id, or -1 with errorMessage set.
    int addPicture(const QString& file);
    int addPictureData(const QByteArray& data);
    const std::vector<Picture>& pictures() const { return m_pictures; }

    Font* addFont(Font* initFont = nullptr);
    Format* addFormat(Format* initFormat = nullptr);
    int fontSize() const { return int(m_fonts.size()); }
    int formatSize() const { return int(m_formats.size()); }
    Format* format(int index) const;
    Font* font(int index) const;

    // Appends a sheet (a copy of `initSheet` when given); null with errorMessage set when
    // the name is empty, longer than 31 characters, holds []:*?/\ or is already used.
    Sheet* addSheet(const QString& name, Sheet* initSheet = nullptr);
    Sheet* insertSheet(int index, const QString& name, Sheet* initSheet = nullptr);
    bool delSheet(int index);
    Sheet* getSheet(int index) const;
    int sheetCount() const { return int(m_sheets.size()); }
    int activeSheet() const { return m_activeSheet; }
    void setActiveSheet(int index);

    // Writes the file in the book's kind; an existing file is replaced only on success.
    bool save(const QString& file);
    // Replaces the book's content with the workbook in `file`; the file must be of the
    // book's kind.
    bool load(const QString& file);
    // "ok" after a successful operation, otherwise the reason of the last failure.
    QString errorMessage() const { return m_error; }
    void release() { delete this; }

    // Checks a sheet name; empty when it is usable for a new sheet.
    QString sheetNameProblem(const QString& name, const Sheet* except = nullptr) const;
    void setError(const QString& message) const { m_error = message; }
    void setOk() const { m_error = QStringLiteral("ok"); }

private:
    friend class Sheet;
    void clearContent();

    Kind m_kind;
    QString m_locale;
    bool m_rgbMode = false;
    std::vector<std::unique_ptr<Sheet>> m_sheets;
    std::vector<std::unique_ptr<Font>> m_fonts;  // [0] is the default font
    std::vector<std::unique_ptr<Format>> m_formats;
    std::map<int, QString> m_numFormats;
    std::vector<Picture> m_pictures;
    int m_activeSheet = 0;
    mutable QString m_error = QStringLiteral("ok");
};

// New empty workbooks: XLS (binary, BIFF8) and XLSX (Office Open XML).
Book* xlCreateBookA();
Book* xlCreateXMLBookA();

// Opens a workbook for reading by the file name's suffix: exactly "xlsx" reads an XLSX
// book, any other suffix an XLS book. Null with `error` set when it cannot be read.
Book* loadBook(const QString& file, QString* error = nullptr);

// The page of exported overviews: landscape without gridlines, 5 mm margins at the sides and
// the top, one page wide. The bottom margin is left to the caller.
void setUpLandscapePage(Sheet* sheet);
// The portrait page of exported lists: 5 mm margins on every side, one page wide, without
// gridlines unless kept.
void setUpPortraitPage(Sheet* sheet, bool keepGridlines = false);

// Width in characters that shows every value of the column on one line in its cell's font (a
// wrapped text by its longest word); cells merged over several columns are left out. 0 when the
// column holds no value.
double contentColumnWidth(const Sheet* sheet, int col);

// "A", "B", ..., "AA" for zero-based column numbers; "B3" for (2, 1); -1 on bad input.
QString columnName(int col);
QString cellName(int row, int col, bool rowAbsolute = false, bool colAbsolute = false);

}  // namespace sheets
