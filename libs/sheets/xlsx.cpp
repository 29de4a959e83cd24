// XLSX: written through libxlsxwriter, read from the zip container with Qt's XML reader.
#include "sheets_p.h"

#include <QtGui/private/qzipreader_p.h>
#include <QtGui/private/qzipwriter_p.h>

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace sheets {
namespace detail {

namespace {

// libxlsxwriter takes the colour value 0 as not set, so black has to be passed as its own constant
// LXW_COLOR_BLACK. Other colours go through as plain RGB.
lxw_color_t lxwColor(Color c, quint32 fallback)
{
    const quint32 rgb = Book::colorRgb(c, fallback);
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(rgb);
}

// Turns the book's formats into writer formats, each on its first use. The cache is keyed by
// pointer, so the Format objects must stay in place while the writer runs, and a format set on
// many cells is built once. The lxw_format objects belong to the workbook, which frees them in
// workbook_close().
class XlsxFormats
{
public:
    XlsxFormats(const Book& book, lxw_workbook* wb) : m_book(book), m_wb(wb) {}

    // The writer's default style carries the book's default font, so cells without a
    // format need none of their own.
    lxw_format* get(const Format* f)
    {
        if (!f)
            return nullptr;
        auto it = m_map.find(f);
        if (it != m_map.end())
            return it->second;
        lxw_format* x = workbook_add_format(m_wb);
        apply(f, x);
        m_map.emplace(f, x);
        return x;
    }

private:
    void apply(const Format* f, lxw_format* x)
    {
        const Font* font = (f && f->font()) ? f->font() : m_book.defaultFontObject();
        format_set_font_name(x, font->name().toUtf8().constData());
        format_set_font_size(x, font->size());
        if (font->bold())
            format_set_bold(x);
        if (font->italic())
            format_set_italic(x);
        if (font->strikeOut())
            format_set_font_strikeout(x);
        if (font->underline() == UNDERLINE_SINGLE)
            format_set_underline(x, LXW_UNDERLINE_SINGLE);
        else if (font->underline() == UNDERLINE_DOUBLE)
            format_set_underline(x, LXW_UNDERLINE_DOUBLE);
        if (font->color() != COLOR_NONE && font->color() != COLOR_DEFAULT_FOREGROUND)
            format_set_font_color(x, lxwColor(font->color(), 0));
        if (!f)
            return;
        // Numbers below 164 are built-in formats and go by index; from 164 on they are custom and
        // need the format text. 0 is General, the default, and is left alone.
        const int nf = f->numFormat();
        if (nf >= 164)
            format_set_num_format(x, m_book.customNumFormat(nf).toUtf8().constData());
        else if (nf > 0)
            format_set_num_format_index(x, uint8_t(nf));
        // Indexed by the model's alignment value, so the entries must keep the order of that enum;
        // the vertical table and the fill patterns further down work the same way.
        static const uint8_t alignH[] = {LXW_ALIGN_NONE,    LXW_ALIGN_LEFT,    LXW_ALIGN_CENTER,
                                         LXW_ALIGN_RIGHT,   LXW_ALIGN_FILL,    LXW_ALIGN_JUSTIFY,
                                         LXW_ALIGN_CENTER_ACROSS, LXW_ALIGN_DISTRIBUTED};
        if (f->alignH() != ALIGNH_GENERAL)
            format_set_align(x, alignH[f->alignH()]);
        static const uint8_t alignV[] = {LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER,
                                         LXW_ALIGN_VERTICAL_BOTTOM, LXW_ALIGN_VERTICAL_JUSTIFY,
                                         LXW_ALIGN_VERTICAL_DISTRIBUTED};
        if (f->alignV() != ALIGNV_BOTTOM)
            format_set_align(x, alignV[f->alignV()]);
        if (f->wrap())
            format_set_text_wrap(x);
        // The model keeps XLS angles: 1 to 90 turn the text upwards, 91 to 180 downwards counted
        // from 90, and 255 stacks the letters. The writer wants -90 to 90, and 270 for stacked
        // text, so 135 becomes 90 - 135 = -45.
        const int rot = f->rotation();
        if (rot == 255)
            format_set_rotation(x, 270);
        else if (rot > 90)
            format_set_rotation(x, int16_t(90 - rot));
        else if (rot > 0)
            format_set_rotation(x, int16_t(rot));
        if (f->indent() > 0)
            format_set_indent(x, uint8_t(f->indent()));
        if (f->shrinkToFit())
            format_set_shrink(x);
        // The style numbers are passed on as they are, so the model's border values must equal the
        // writer's. A colour is set just where there is a line.
        if (f->borderLeft() != BORDERSTYLE_NONE) {
            format_set_left(x, uint8_t(f->borderLeft()));
            format_set_left_color(x, lxwColor(f->borderLeftColor(), 0));
        }
        if (f->borderRight() != BORDERSTYLE_NONE) {
            format_set_right(x, uint8_t(f->borderRight()));
            format_set_right_color(x, lxwColor(f->borderRightColor(), 0));
        }
        if (f->borderTop() != BORDERSTYLE_NONE) {
            format_set_top(x, uint8_t(f->borderTop()));
            format_set_top_color(x, lxwColor(f->borderTopColor(), 0));
        }
        if (f->borderBottom() != BORDERSTYLE_NONE) {
            format_set_bottom(x, uint8_t(f->borderBottom()));
            format_set_bottom_color(x, lxwColor(f->borderBottomColor(), 0));
        }
        if (f->fillPattern() != FILLPATTERN_NONE) {
            static const uint8_t patterns[] = {LXW_PATTERN_NONE, LXW_PATTERN_SOLID,
                                               LXW_PATTERN_MEDIUM_GRAY, LXW_PATTERN_DARK_GRAY,
                                               LXW_PATTERN_LIGHT_GRAY};
            format_set_pattern(x, patterns[f->fillPattern()]);
            format_set_fg_color(x, lxwColor(f->patternForegroundColor(), 0x000000));
            // A solid fill shows the foreground colour alone; the background matters for the
            // patterned fills.
            if (f->fillPattern() != FILLPATTERN_SOLID)
                format_set_bg_color(x, lxwColor(f->patternBackgroundColor(), 0xFFFFFF));
        }
        if (!f->locked())
            format_set_unlocked(x);
        if (f->hidden())
            format_set_hidden(x);
    }

    const Book& m_book;
    lxw_workbook* m_wb;
    std::unordered_map<const Format*, lxw_format*> m_map;
};

QString lxwError(lxw_error e)
{
    return QString::fromUtf8(lxw_strerror(e));
}

// A cell written as a formula with a text result, whose result is an error or a boolean.
// An error value without a formula is written so too, and loses the formula again.
struct ResultFix
{
    enum Kind { Bool, Error, PlainError };
    QByteArray ref;  // "B7"
    Kind kind;
};

// Gives the cells of `fixes` their own result type (t="b" or t="e") in the written file.
// The sheets' cells are in row order, as are the fixes, so each part is searched once.
bool retypeResults(const QString& file, const std::vector<std::vector<ResultFix>>& fixes, QString* error)
{
    if (std::all_of(fixes.begin(), fixes.end(), [](const auto& v) { return v.empty(); }))
        return true;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return false;
    }
    QByteArray bytes = f.readAll();
    f.close();
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QZipReader zip(&in);
    QByteArray rewritten;
    QBuffer out(&rewritten);
    out.open(QIODevice::WriteOnly);
    QZipWriter writer(&out);
    writer.setCompressionPolicy(QZipWriter::AlwaysCompress);
    for (const QZipReader::FileInfo& fi : zip.fileInfoList()) {
        QByteArray data = zip.fileData(fi.filePath);
        const QString prefix = QStringLiteral("xl/worksheets/sheet");
        if (fi.filePath.startsWith(prefix) && fi.filePath.endsWith(QLatin1String(".xml"))) {
            // The writer numbers its parts from 1 in the order the sheets were added:
            // xl/worksheets/sheet3.xml holds the third sheet, whose fixes are at index 2.
            // chopped(4) drops the .xml.
            const int index = QStringView(fi.filePath).mid(prefix.size()).chopped(4).toInt() - 1;
            qsizetype from = 0;
            for (const ResultFix& fix : index >= 0 && size_t(index) < fixes.size() ? fixes[size_t(index)]
                                                                                  : std::vector<ResultFix>()) {
                // The closing quote belongs to the search text, so B7 does not hit B70. Starting
                // at from, past the previous cell's tag, keeps the pass linear, but a fix out of
                // cell order would not be found and would end in the error below.
                const qsizetype at = data.indexOf("<c r=\"" + fix.ref + "\"", from);
                const qsizetype end = at < 0 ? -1 : data.indexOf('>', at);
                const qsizetype type = at < 0 ? -1 : data.indexOf(" t=\"str\"", at);
                // The type attribute must lie within the cell's own start tag; a later one belongs
                // to some other cell.
                if (type < 0 || type > end) {
                    *error = QStringLiteral("cannot set the result type of cell %1").arg(QLatin1String(fix.ref));
                    return false;
                }
                data.replace(type, 8, fix.kind == ResultFix::Bool ? " t=\"b\"" : " t=\"e\"");
                // Searched again because the replacement has shortened the tag by two bytes.
                from = data.indexOf('>', at);
                if (fix.kind == ResultFix::PlainError) {
                    const qsizetype f = data.indexOf("<f>", from);
                    const qsizetype fEnd = f < 0 ? -1 : data.indexOf("</f>", f);
                    if (fEnd < 0) {
                        *error = QStringLiteral("cannot write the error value of cell %1").arg(QLatin1String(fix.ref));
                        return false;
                    }
                    // Takes out the whole f element including its four-character end tag, and
                    // leaves the stored result with the error text.
                    data.remove(f, fEnd + 4 - f);
                }
            }
        }
        writer.addFile(fi.filePath, data);
    }
    // close() writes the zip directory, so it has to come before the status check and before
    // rewritten is used.
    writer.close();
    if (zip.status() != QZipReader::NoError || writer.status() != QZipWriter::NoError) {
        *error = QStringLiteral("cannot rewrite the workbook's sheets");
        return false;
    }
    // QSaveFile puts the new contents in place at commit(), so a failure up to then leaves the
    // file as the writer library wrote it.
    QSaveFile target(file);
    if (!target.open(QIODevice::WriteOnly) || target.write(rewritten) != rewritten.size() || !target.commit()) {
        *error = target.errorString();
        return false;
    }
    return true;
}

// Writes one workbook through the writer library, sheet by sheet; the first failure of a call is
// the one reported.
class XlsxWriter
{
public:
    // book, wb and error are kept by reference or pointer and must outlive the writer. fixes gets
    // one list per sheet right away, as writeCells() and writeFormula() index it by sheet number.
    XlsxWriter(const Book& book, lxw_workbook* wb, QString* error)
        : book(book), wb(wb), error(error), formats(book, wb), now(QDateTime::currentDateTime()),
          rowHeight(defaultRowHeight(book)), fixes(size_t(book.sheetCount()))
    {
    }

    // False when a sheet could not be added (the workbook is closed then).
    bool writeSheets()
    {
        for (int si = 0; si < book.sheetCount(); ++si) {
            const Sheet* s = book.getSheet(si);
            // Sheets are added in book order, which gives the part numbers that retypeResults()
            // counts on.
            lxw_worksheet* ws = workbook_add_worksheet(wb, s->name().toUtf8().constData());
            if (!ws) {
                *error = QStringLiteral("cannot add the sheet \"%1\"").arg(s->name());
                // Closing also frees wb, so writeXlsx() returns at once on false and does not
                // close it again.
                workbook_close(wb);
                return false;
            }
            ws->default_row_height = rowHeight;
            writeColumnsAndRows(ws, s);
            // Merges first: the writer fills the merged range, the cells then overwrite it.
            for (const MergeRange& m : s->merges())
                check(worksheet_merge_range(ws, lxw_row_t(m.rowFirst), lxw_col_t(m.colFirst),
                                            lxw_row_t(m.rowLast), lxw_col_t(m.colLast), "", nullptr),
                      "merge");
            writeCells(ws, s, si);
            writePictures(ws, s);
            writePageSetup(ws, s);
            if (si == book.activeSheet())
                worksheet_activate(ws);
        }
        return true;
    }

    // LXW_NO_ERROR until check() meets a failure. writeSheets() returns true even after a failed
    // cell, so writeXlsx() has to ask for this separately.
    lxw_error firstError() const { return err; }
    const std::vector<std::vector<ResultFix>>& resultFixes() const { return fixes; }

private:
    const Book& book;
    lxw_workbook* const wb;
    QString* const error;
    XlsxFormats formats;
    // Taken once, so that formulas depending on the time see the same moment throughout the
    // workbook.
    const QDateTime now;
    const double rowHeight;
    // Formula results the writer cannot type (errors and booleans) are written as texts
    // and retyped in the finished file.
    std::vector<std::vector<ResultFix>> fixes;
    lxw_error err = LXW_NO_ERROR;

    // Collects the results of the library calls. The first failure is kept with its message, later
    // ones are ignored, and writing goes on, so one bad cell still ends in false from writeXlsx().
    void check(lxw_error e, const char* what)
    {
        if (e != LXW_NO_ERROR && err == LXW_NO_ERROR) {
            err = e;
            *error = QStringLiteral("%1: %2").arg(QLatin1String(what), lxwError(e));
        }
    }

    void writeColumnsAndRows(lxw_worksheet* ws, const Sheet* s)
    {
        // Columns, in runs of equal settings.
        const auto& cols = s->colInfos();
        // Neighbouring columns with equal width, format and hidden flag become one call. Columns
        // 2, 3 and 4 alike followed by 6 give the runs 2-4 and 6, as the gap at 5 ends the first
        // run.
        for (auto it = cols.begin(); it != cols.end();) {
            auto end = std::next(it);
            int last = it->first;
            while (end != cols.end() && end->first == last + 1 &&
                   end->second.width == it->second.width &&
                   end->second.format == it->second.format &&
                   end->second.hidden == it->second.hidden) {
                last = end->first;
                ++end;
            }
            // The options are hidden, outline level and collapsed. A negative width stands for a
            // column without a width of its own and becomes the library's default.
            lxw_row_col_options o = {it->second.hidden ? LXW_TRUE : LXW_FALSE, 0, 0};
            check(worksheet_set_column_opt(ws, lxw_col_t(it->first), lxw_col_t(last),
                                           it->second.width < 0 ? LXW_DEF_COL_WIDTH : it->second.width,
                                           it->second.format ? formats.get(it->second.format) : nullptr,
                                           &o),
                  "column");
            it = end;
        }
        // Rows with settings of their own come first and are set whatever custom says; the second
        // loop passes them over so that their format and hidden flag are not overwritten.
        for (const auto& r : s->rowInfos()) {
            lxw_row_col_options o = {r.second.hidden ? LXW_TRUE : LXW_FALSE, 0, 0};
            bool custom = false;
            check(worksheet_set_row_opt(ws, lxw_row_t(r.first), rowHeightForWriting(book, s, r.first, &custom),
                                        r.second.format ? formats.get(r.second.format) : nullptr, &o),
                  "row");
        }
        // Rows whose content needs more than the default height (a larger font, wrapped lines).
        for (const auto& r : s->cells()) {
            if (s->rowInfos().count(r.first))
                continue;
            bool custom = false;
            const double h = rowHeightForWriting(book, s, r.first, &custom);
            if (custom)
                check(worksheet_set_row(ws, lxw_row_t(r.first), h, nullptr), "row");
        }
    }

    // Writes the cells in row and column order, which retypeResults() needs from the fixes
    // collected on the way. A null fmt leaves the cell in the default style.
    void writeCells(lxw_worksheet* ws, const Sheet* s, int si)
    {
        for (const auto& row : s->cells()) {
            const lxw_row_t r = lxw_row_t(row.first);
            for (const auto& cc : row.second) {
                const lxw_col_t c = lxw_col_t(cc.first);
                const Cell& cell = cc.second;
                lxw_format* fmt = formats.get(cell.format);
                if (!cell.formula.isEmpty()) {
                    writeFormula(ws, s, si, row.first, cc.first, cell, fmt);
                    continue;
                }
                switch (cell.type) {
                case CELLTYPE_NUMBER:
                    check(worksheet_write_number(ws, r, c, cell.num, fmt), "number");
                    break;
                case CELLTYPE_STRING:
                    if (cell.text.isEmpty()) {
                        // The writer skips empty strings; keep the cell as a formatted blank.
                        if (fmt)
                            check(worksheet_write_blank(ws, r, c, fmt), "blank");
                    } else {
                        check(worksheet_write_string(ws, r, c, cell.text.toUtf8().constData(), fmt),
                              "text");
                    }
                    break;
                case CELLTYPE_BOOLEAN:
                    check(worksheet_write_boolean(ws, r, c, cell.num != 0.0, fmt), "boolean");
                    break;
                case CELLTYPE_ERROR: {
                    // An error value read from a file (an XLS keeps no formula texts).
                    const QByteArray text = (cell.text.isEmpty() ? QStringLiteral("#N/A") : cell.text).toUtf8();
                    // The text serves as formula and result alike, so #REF! goes out as formula
                    // #REF! with the text result #REF!. After retypeResults() just the result is
                    // left, with type e.
                    fixes[size_t(si)].push_back({cellName(row.first, cc.first).toLatin1(), ResultFix::PlainError});
                    check(worksheet_write_formula_str(ws, r, c, text.constData(), fmt, text.constData()), "error");
                    break;
                }
                case CELLTYPE_BLANK:
                case CELLTYPE_EMPTY:
                    // A blank cell without a format would say nothing, so it is left out of the
                    // file.
                    if (fmt)
                        check(worksheet_write_blank(ws, r, c, fmt), "blank");
                    break;
                }
            }
        }
    }

    // A formula with its result as far as it is known.
    void writeFormula(lxw_worksheet* ws, const Sheet* s, int si, int row, int col, const Cell& cell, lxw_format* fmt)
    {
        const lxw_row_t r = lxw_row_t(row);
        const lxw_col_t c = lxw_col_t(col);
        const QByteArray f = cell.formula.toUtf8();
        // The result is stored beside the formula, so that programs which do not recalculate still
        // have a value to show.
        const FormulaValue v = evaluateCell(book, s, row, col, now);
        // Errors and booleans take the detour over fixes; texts and numbers have library calls of
        // their own. With an unknown result the library stores 0, and the program opening the file
        // has to calculate.
        if (v.known && (v.type == CELLTYPE_BOOLEAN || v.type == CELLTYPE_ERROR)) {
            const bool isBool = v.type == CELLTYPE_BOOLEAN;
            // A boolean result is stored as the digit 1 or 0, since that is what the value of a
            // cell of type b has to be; an error keeps its text, such as #DIV/0!.
            const QString text = isBool ? QString::number(v.num != 0 ? 1 : 0) : v.text;
            fixes[size_t(si)].push_back({cellName(row, col).toLatin1(), isBool ? ResultFix::Bool : ResultFix::Error});
            check(worksheet_write_formula_str(ws, r, c, f.constData(), fmt, text.toUtf8().constData()), "formula");
        } else if (v.known && v.type == CELLTYPE_STRING)
            check(worksheet_write_formula_str(ws, r, c, f.constData(), fmt, v.text.toUtf8().constData()), "formula");
        else if (v.known)
            check(worksheet_write_formula_num(ws, r, c, f.constData(), fmt, v.num), "formula");
        else
            check(worksheet_write_formula(ws, r, c, f.constData(), fmt), "formula");
    }

    void writePictures(lxw_worksheet* ws, const Sheet* s)
    {
        for (const PicturePlacement& p : s->pictures()) {
            // pictureId is an index into the book's picture list, so several placements can share
            // one image.
            const Picture& pic = book.pictures()[size_t(p.pictureId)];
            lxw_image_options o = {};
            o.x_offset = p.offsetX;
            o.y_offset = p.offsetY;
            o.x_scale = p.scale;
            o.y_scale = p.scale;
            check(worksheet_insert_image_buffer_opt(
                      ws, lxw_row_t(p.row), lxw_col_t(p.col),
                      reinterpret_cast<const unsigned char*>(pic.data.constData()),
                      size_t(pic.data.size()), &o),
                  "picture");
        }
    }

    // Panes, page breaks, gridlines, page and print settings.
    void writePageSetup(lxw_worksheet* ws, const Sheet* s)
    {
        // These are the numbers of rows above and columns left of the split; 0 in one of them
        // freezes in the other direction alone.
        if (s->splitRow() > 0 || s->splitCol() > 0)
            worksheet_freeze_panes(ws, lxw_row_t(s->splitRow()), lxw_col_t(s->splitCol()));
        if (!s->horPageBreaks().empty()) {
            std::vector<lxw_row_t> breaks(s->horPageBreaks().begin(), s->horPageBreaks().end());
            // The library reads the list up to a 0, so the end mark has to be added; a break at 0
            // would cut the list short.
            breaks.push_back(0);
            check(worksheet_set_h_pagebreaks(ws, breaks.data()), "page breaks");
        }
        if (!s->verPageBreaks().empty()) {
            std::vector<lxw_col_t> breaks(s->verPageBreaks().begin(), s->verPageBreaks().end());
            breaks.push_back(0);
            check(worksheet_set_v_pagebreaks(ws, breaks.data()), "page breaks");
        }
        uint8_t grid = LXW_HIDE_ALL_GRIDLINES;
        if (s->displayGridlines() && s->printGridlines())
            grid = LXW_SHOW_ALL_GRIDLINES;
        else if (s->displayGridlines())
            grid = LXW_SHOW_SCREEN_GRIDLINES;
        else if (s->printGridlines())
            grid = LXW_SHOW_PRINT_GRIDLINES;
        worksheet_gridlines(ws, grid);
        if (s->landscape())
            worksheet_set_landscape(ws);
        if (s->hCenter())
            worksheet_center_horizontally(ws);
        if (s->vCenter())
            worksheet_center_vertically(ws);
        if (s->printRowCol())
            worksheet_print_row_col_headers(ws);
        // A4 unless set, as in the XLS (the writer would leave the printer's default, US Letter).
        worksheet_set_paper(ws, uint8_t(s->paper() > 0 && s->paper() < 256 ? s->paper() : PAPER_A4));
        int fw = 0, fh = 0;
        // Fitting to pages and a fixed scale exclude each other, and fitting wins. 100 is the
        // writer's default scale.
        if (s->printFit(&fw, &fh))
            worksheet_fit_to_pages(ws, uint16_t(fw), uint16_t(fh));
        else if (s->printZoom() != 100)
            worksheet_set_print_scale(ws, uint16_t(s->printZoom()));
        if (s->zoom() != 100)
            worksheet_set_zoom(ws, uint16_t(s->zoom()));
        worksheet_set_margins(ws, s->marginLeft(), s->marginRight(), s->marginTop(),
                              s->marginBottom());
        if (!s->header().isEmpty()) {
            lxw_header_footer_options o = {};
            o.margin = s->headerMargin();
            check(worksheet_set_header_opt(ws, s->header().toUtf8().constData(), &o), "header");
        }
        if (!s->footer().isEmpty()) {
            lxw_header_footer_options o = {};
            o.margin = s->footerMargin();
            check(worksheet_set_footer_opt(ws, s->footer().toUtf8().constData(), &o), "footer");
        }
        // The writer takes 0 for "not set" and has defaults of its own: set both as the sheet says.
        ws->margin_header = s->headerMargin();
        ws->margin_footer = s->footerMargin();
        int a = 0, b = 0;
        if (s->printRepeatRows(&a, &b))
            check(worksheet_repeat_rows(ws, lxw_row_t(a), lxw_row_t(b)), "repeated rows");
        if (s->printRepeatCols(&a, &b))
            check(worksheet_repeat_columns(ws, lxw_col_t(a), lxw_col_t(b)), "repeated columns");
    }
};

// The first format of the writer is its default style ("Normal"): it carries the book's default font.
void setNormalStyle(const Book& book, lxw_workbook* wb)
{
    // workbook_new_opt() has already created this format, so the list is not empty.
    lxw_format* normal = STAILQ_FIRST(wb->formats);
    int size = 0;
    const QByteArray name = book.defaultFont(&size).toUtf8();
    format_set_font_name(normal, name.constData());
    format_set_font_size(normal, size);
    // Calibri is the library's own default font and may keep the theme's font scheme.
    if (name != "Calibri")
        format_set_font_scheme(normal, "");  // a theme font would replace the name
}

}  // namespace

// Builds the workbook through XlsxWriter, closes it, then corrects result types in the file on
// disk. error must not be null. On false a file can still be left at the path, since the workbook
// is written out even after a failed cell.
bool writeXlsx(const Book& book, const QString& file, QString* error)
{
    // The options are constant memory off, no temporary directory of its own and ZIP64 on.
    // Constant memory would require rows to be written in order and keep just the current one,
    // while writeSheets() fills merged ranges first and overwrites their cells later.
    lxw_workbook_options options = {LXW_FALSE, nullptr, LXW_TRUE};
    const QByteArray path = QFile::encodeName(file);
    lxw_workbook* wb = workbook_new_opt(path.constData(), &options);
    if (!wb) {
        *error = QStringLiteral("cannot create the workbook");
        return false;
    }
    setNormalStyle(book, wb);
    XlsxWriter writer(book, wb, error);
    if (!writer.writeSheets())
        return false;
    // Closing writes the file and frees wb, so it comes before both error checks. The writer must
    // not use wb after this, though its error and fixes are still valid.
    const lxw_error closeErr = workbook_close(wb);
    if (writer.firstError() != LXW_NO_ERROR)
        return false;
    if (closeErr != LXW_NO_ERROR) {
        *error = QStringLiteral("cannot write the workbook: %1").arg(lxwError(closeErr));
        return false;
    }
    return retypeResults(file, writer.resultFixes(), error);
}

// ---------------------------------------------------------------- reading

namespace {

// Splits a reference such as AB12 into zero-based numbers. The letters count in base 26 with A as
// 1: A gives 1, B then 1 * 26 + 2 = 28, so the column is 27 and the row 11. The limits are column
// XFD (16384) and row 1048576. Missing letters or digits fail, and row and col are then left as
// they were.
bool parseRef(const QString& ref, int* row, int* col)
{
    int i = 0, c = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    if (i == 0 || i == ref.size() || c > 16384)
        return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (!ok || r < 1 || r > 1048576)
        return false;
    *row = r - 1;
    *col = c - 1;
    return true;
}

QString resolvePath(const QString& base, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QStringList parts = base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& p : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String(".."))
            parts.removeLast();
        else if (p != QLatin1String("."))
            parts << p;
    }
    return parts.join(QLatin1Char('/'));
}

// Text of a <si> or <is> element: the <t> pieces, without the phonetic runs.
QString readRichText(QXmlStreamReader& x)
{
    // Copied, because the name the reader returns is valid just until the next readNext().
    const QString endName = x.name().toString();
    QString text;
    int rph = 0;
    // Runs until the end tag of the starting element and leaves the reader on it, so the caller's
    // loop goes on behind the string. Two runs with the texts Ab and c give Abc.
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("rPh"))
                ++rph;
            else if (x.name() == QLatin1String("t") && rph == 0)
                text += x.readElementText();
        } else if (x.isEndElement()) {
            if (x.name() == QLatin1String("rPh"))
                --rph;
            else if (x.name() == endName)
                break;
        }
    }
    return text;
}

}  // namespace

// Loads the parts of the package in the order they depend on each other: relationships give part
// paths, the workbook part gives names and relationship ids, the shared strings come before the
// cells that index them, then each sheet is read in one pass. error must not be null. A failure in
// a later sheet leaves the earlier ones in book.
bool readXlsx(Book& book, const QString& file, QString* error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return false;
    }
    QByteArray bytes = f.readAll();
    f.close();
    // The zip directory ends within the last 64 KiB; without it the file is cut short.
    if (bytes.lastIndexOf(QByteArrayLiteral("PK\x05\x06"), -1) < std::max<qsizetype>(0, bytes.size() - 65557)) {
        *error = QStringLiteral("the zip container is truncated or damaged");
        // 65557 is the 22-byte end record plus the longest comment, 65535 bytes. In a file of
        // 100000 bytes the mark must not start before 34443. For short files the bound is 0, so a
        // missing mark, reported as -1, is still caught.
        return false;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QZipReader zip(&buffer);
    if (zip.status() != QZipReader::NoError || !zip.isReadable()) {
        *error = QStringLiteral("not a valid zip container");
        return false;
    }
    const QByteArray workbookXml = zip.fileData(QStringLiteral("xl/workbook.xml"));
    if (workbookXml.isEmpty()) {
        *error = QStringLiteral("the container holds no workbook (xl/workbook.xml)");
        return false;
    }
    // Relationships: id -> part path.
    QHash<QString, QString> rels;
    {
        QXmlStreamReader x(zip.fileData(QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!x.atEnd()) {
            if (x.readNext() == QXmlStreamReader::StartElement &&
                x.name() == QLatin1String("Relationship"))
                rels.insert(x.attributes().value(QLatin1String("Id")).toString(),
                            resolvePath(QStringLiteral("xl"),
                                        x.attributes().value(QLatin1String("Target")).toString()));
        }
        if (x.hasError()) {
            *error = QStringLiteral("corrupt workbook relationships: %1").arg(x.errorString());
            return false;
        }
    }
    struct SheetRef
    {
        QString name, part;
    };
    QList<SheetRef> sheetRefs;
    {
        QXmlStreamReader x(workbookXml);
        while (!x.atEnd()) {
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("sheet")) {
                const auto a = x.attributes();
                QString rid;
                // The relationship id carries a namespace prefix, usually r:, so it is looked up
                // by its local name; sheetId is another name and does not match.
                for (const auto& attr : a)
                    if (attr.name() == QLatin1String("id"))
                        rid = attr.value().toString();
                // An id without a relationship gives an empty part, which leaves the sheet empty
                // further down.
                sheetRefs.append({a.value(QLatin1String("name")).toString(), rels.value(rid)});
            }
        }
        if (x.hasError()) {
            *error = QStringLiteral("corrupt workbook part: %1").arg(x.errorString());
            return false;
        }
    }
    if (sheetRefs.isEmpty()) {
        *error = QStringLiteral("the workbook has no sheet");
        return false;
    }
    QStringList strings;
    {
        const QByteArray data = zip.fileData(QStringLiteral("xl/sharedStrings.xml"));
        // The part is optional: a workbook without texts, or with inline ones, can do without it.
        if (!data.isEmpty()) {
            QXmlStreamReader x(data);
            while (!x.atEnd()) {
                // The position in the list is the index used by the cells, so empty strings are
                // added too.
                if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("si"))
                    strings << readRichText(x);
            }
            if (x.hasError()) {
                *error = QStringLiteral("corrupt shared strings: %1").arg(x.errorString());
                return false;
            }
        }
    }
    for (const SheetRef& ref : sheetRefs) {
        // Sheet names read from a file are taken as they are, even when the model
        // would refuse them for a new sheet (duplicates are made unique).
        QString name = ref.name.isEmpty() ? QStringLiteral("Sheet") : ref.name.left(31);
        for (int n = 2; !book.sheetNameProblem(name).isEmpty(); ++n)
            name = ref.name.left(27) + QStringLiteral(" (%1)").arg(n);
        Sheet* sheet = book.addSheet(name);
        if (!sheet) {
            *error = book.errorMessage();
            return false;
        }
        if (ref.part.isEmpty())
            continue;
        const QByteArray data = zip.fileData(ref.part);
        if (data.isEmpty()) {
            *error = QStringLiteral("sheet \"%1\" is missing (%2)").arg(ref.name, ref.part);
            return false;
        }
        QXmlStreamReader x(data);
        int nextRow = 0;
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement())
                continue;
            if (x.name() == QLatin1String("row")) {
                bool ok = false;
                const int r = x.attributes().value(QLatin1String("r")).toInt(&ok);
                nextRow = ok ? r - 1 : nextRow + 1;
                // A height without customHeight is an automatic one saved by the program that
                // wrote the file, and is not taken over.
                const auto ht = x.attributes().value(QLatin1String("ht"));
                if (!ht.isEmpty() && x.attributes().value(QLatin1String("customHeight")) == QLatin1String("1"))
                    sheet->setRow(nextRow, ht.toDouble());
            } else if (x.name() == QLatin1String("col")) {
                const auto a = x.attributes();
                // min and max count from 1, so 2 and 4 mean columns 1 to 3 here. Missing
                // attributes read as 0, give -1 and fail the test.
                const int first = a.value(QLatin1String("min")).toInt() - 1;
                const int last = a.value(QLatin1String("max")).toInt() - 1;
                if (first >= 0 && last >= first && last < 16384 && a.hasAttribute(QLatin1String("width")))
                    sheet->setCol(first, last, charsFromStoredWidth(a.value(QLatin1String("width")).toDouble()), nullptr,
                                  a.value(QLatin1String("hidden")) == QLatin1String("1"));
            } else if (x.name() == QLatin1String("c")) {
                const auto a = x.attributes();
                int row = nextRow, col = 0;
                if (!parseRef(a.value(QLatin1String("r")).toString(), &row, &col)) {
                    *error = QStringLiteral("bad cell reference in sheet \"%1\"").arg(ref.name);
                    return false;
                }
                const QString t = a.value(QLatin1String("t")).toString();
                QString value, formula, inlineText;
                bool hasValue = false, hasInline = false;
                // Collects the cell's children up to its end tag before anything is written,
                // because the type in t decides how the value is used.
                while (!x.atEnd()) {
                    x.readNext();
                    if (x.isStartElement()) {
                        if (x.name() == QLatin1String("v")) {
                            value = x.readElementText();
                            hasValue = true;
                        } else if (x.name() == QLatin1String("f")) {
                            formula = x.readElementText();
                        } else if (x.name() == QLatin1String("is")) {
                            inlineText = readRichText(x);
                            hasInline = true;
                        }
                    } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
                        break;
                    }
                }
                if (t == QLatin1String("s")) {
                    bool ok = false;
                    // The value is a position in the shared strings; anything but a valid index
                    // fails the load.
                    const int idx = value.toInt(&ok);
                    if (!ok || idx < 0 || idx >= strings.size()) {
                        *error = QStringLiteral("bad shared string index in sheet \"%1\"").arg(ref.name);
                        return false;
                    }
                    sheet->writeStr(row, col, strings[idx]);
                } else if (t == QLatin1String("inlineStr")) {
                    sheet->writeStr(row, col, inlineText);
                } else if (t == QLatin1String("str")) {
                    sheet->writeStr(row, col, value);
                } else if (t == QLatin1String("b")) {
                    sheet->writeBool(row, col, value.trimmed() == QLatin1String("1"));
                } else if (t == QLatin1String("e")) {
                    // writeBlank() comes first so that cell() finds a cell whose type and text can
                    // be set.
                    sheet->writeBlank(row, col);
                    const_cast<Cell*>(sheet->cell(row, col))->type = CELLTYPE_ERROR;
                    const_cast<Cell*>(sheet->cell(row, col))->text = value;
                } else if (hasValue && !value.trimmed().isEmpty()) {
                    // Cells of the remaining types are read as numbers, with a point as decimal
                    // sign whatever the user's locale. Text that is no number leaves a blank.
                    bool ok = false;
                    const double v = value.toDouble(&ok);
                    if (ok)
                        sheet->writeNum(row, col, v);
                    else
                        sheet->writeBlank(row, col);
                } else {
                    sheet->writeBlank(row, col);
                }
                Q_UNUSED(hasInline);
                // Comes after the value, as it is added to the cell just written, which then holds
                // formula and last result together. An empty f element leaves the value alone.
                if (!formula.isEmpty()) {
                    Cell* c = const_cast<Cell*>(sheet->cell(row, col));
                    if (c)
                        c->formula = formula;
                }
            } else if (x.name() == QLatin1String("mergeCell")) {
                const QStringList parts =
                    x.attributes().value(QLatin1String("ref")).toString().split(QLatin1Char(':'));
                int r1, c1, r2, c2;
                // A range needs two corners: B2:C4 calls setMerge(1, 3, 1, 2), rows first. A
                // reference that cannot be read is passed over.
                if (parts.size() == 2 && parseRef(parts[0], &r1, &c1) && parseRef(parts[1], &r2, &c2))
                    sheet->setMerge(r1, r2, c1, c2);
            }
        }
        // The reader ends the loop on malformed XML too, so reaching the end alone does not mean
        // success.
        if (x.hasError()) {
            *error = QStringLiteral("corrupt sheet \"%1\": %2").arg(ref.name, x.errorString());
            return false;
        }
    }
    return true;
}

}  // namespace detail
}  // namespace sheets
