// XLS: the BIFF8 workbook stream in a compound file. Older workbooks are read through libfreexl.
#include "sheets_p.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QtEndian>

#include <freexl.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <unordered_map>

namespace sheets {
namespace detail {

namespace {

// Largest record body in BIFF8, not counting the 4-byte header of id and length. Longer content
// has to go on in CONTINUE records, which Stream::record() and sstRecords() take care of.
constexpr int kMaxRecord = 8224;

// The put functions append in little-endian order and keep just the low bits of the value, so a
// caller must have its number in range: put8 of 256 would write 0.
void put8(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
}
void put16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
void put32(QByteArray& b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}
// Copies the bit pattern into an integer and shifts the bytes out of it, so the output is
// little-endian IEEE 754 whatever the byte order of the machine.
void putDouble(QByteArray& b, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i)
        b.append(char((bits >> (8 * i)) & 0xFF));
}
// Overwrites four bytes that are already there, unlike put32, which appends. Bytes at to at + 3
// must exist in the buffer; write() uses this to fill in sheet offsets that are unknown when their
// records are made.
void set32(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

bool fitsLatin1(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// Characters of a string, 8-bit when every character allows it, else UTF-16LE.
void putChars(QByteArray& b, const QString& s, bool compressed)
{
    // The 8-bit form keeps the low byte of a character, so pass compressed as true only for text
    // that fitsLatin1() accepts; otherwise high bytes would be lost.
    if (compressed) {
        for (QChar c : s)
            b.append(char(c.unicode()));
    } else {
        for (QChar c : s)
            put16(b, c.unicode());
    }
}

// Unicode string with an 8-bit (short) or 16-bit length.
void putString(QByteArray& b, const QString& s, bool longLength)
{
    // The flag byte after the length tells a reader how wide the characters are: 0 for one byte, 1
    // for two. The length counts characters, not bytes. In the short form it has 8 bits, so the
    // caller keeps such text to 255 characters, as fontRecord() does by cutting the font name.
    const bool compressed = fitsLatin1(s);
    if (longLength)
        put16(b, int(s.size()));
    else
        put8(b, int(s.size()));
    put8(b, compressed ? 0 : 1);
    putChars(b, s, compressed);
}

// Growing byte buffer of BIFF records. size() is also the offset at which the next record will
// start, and writeGlobals() relies on that for the sheet offsets and the string index.
class Stream
{
public:
    QByteArray data;

    // Writes the body in pieces of at most kMaxRecord bytes: the first under id, the rest under
    // continueId. A body of 10000 bytes becomes a record of 8224 and a continuation of 1776. The
    // split ignores what the bytes mean, so content with rules about where it may break, like the
    // shared strings, has to be split before.
    void record(int id, const QByteArray& body = QByteArray(), int continueId = 0x003C)
    {
        int pos = 0;
        int rid = id;
        // The test comes last so that an empty body still gives one record with length 0, which
        // the end-of-stream record 0x000A needs.
        do {
            const int n = std::min<int>(kMaxRecord, int(body.size()) - pos);
            put16(data, rid);
            put16(data, n);
            data.append(body.constData() + pos, n);
            pos += n;
            rid = continueId;
        } while (pos < body.size());
    }
    int size() const { return int(data.size()); }
};

// Shared string table, split into CONTINUE records as the format asks: a string's
// header never splits, and a continued string repeats its compression flag.
QByteArray sstRecords(const QStringList& strings, int total, int streamOffset)
{
    // out holds finished records and cur the body of the one being filled. The body starts with
    // two counts: total is the number of string cells, strings.size() the number of distinct
    // texts. With no strings at all, the table and its index are still written, with zero counts.
    QByteArray out;
    QByteArray cur;
    int recId = 0x00FC;
    put32(cur, quint32(total));
    put32(cur, quint32(strings.size()));
    // Only here do the id and length of a record get written, as the length is not known sooner.
    // The first flush uses the table's own id; after it, recId stays at CONTINUE.
    auto flush = [&]() {
        put16(out, recId);
        put16(out, int(cur.size()));
        out.append(cur);
        cur.clear();
        recId = 0x003C;
    };
    // Index of the table: where every dsst-th string starts, in at most 128 buckets.
    const int dsst = std::max<int>(8, int((strings.size() + 127) / 128));
    QByteArray index;
    put16(index, dsst);
    for (int k = 0; k < strings.size(); ++k) {
        const QString& s = strings[k];
        const bool compressed = fitsLatin1(s);
        const int charSize = compressed ? 1 : 2;
        // Starts a new record unless the 3-byte header and at least one character fit. At 8220
        // bytes used, an 8-bit string still fits (8224), but a UTF-16 one (8225) moves to the next
        // record. This must come before the index entry below, which notes the position where the
        // string really starts.
        if (cur.size() + 3 + charSize > kMaxRecord)
            flush();
        if (k % dsst == 0) {
            // The first number is the position in the whole workbook stream, the second the
            // position in the record. Both add 4 for the header of the current record, which
            // flush() has not written yet. The position in the stream is right only if
            // streamOffset is where the caller appends the result.
            put32(index, quint32(streamOffset + out.size() + 4 + cur.size()));
            put16(index, int(4 + cur.size()));
            put16(index, 0);
        }
        put16(cur, int(s.size()));
        put8(cur, compressed ? 0 : 1);
        int i = 0;
        while (i < s.size()) {
            // Counts whole characters, so a UTF-16 character is not cut in two: with one byte
            // left, room is 0 and the record ends a byte short. A fresh continuation has 8223
            // bytes after the flag, which is 4111 UTF-16 characters.
            int room = (kMaxRecord - int(cur.size())) / charSize;
            if (room <= 0) {
                flush();
                put8(cur, compressed ? 0 : 1);
                room = (kMaxRecord - 1) / charSize;
            }
            const int n = std::min<int>(room, int(s.size()) - i);
            putChars(cur, s.mid(i, n), compressed);
            i += n;
        }
    }
    flush();
    put16(out, 0x00FF);
    put16(out, int(index.size()));
    out.append(index);
    return out;
}

// Colours: palette indexes, with RGB colours placed into free palette slots.
class Palette
{
public:
    // Notes a palette slot that a format or font names by number, so build() does not give that
    // slot to an RGB colour and change how the other one looks.
    void markIndex(Color c)
    {
        if (!Book::isRgbColor(c) && c >= 8 && c <= 63)
            m_explicit.insert(c);
    }
    // m_rgbs filters out duplicates while m_order keeps the order of first use, so slots are
    // handed out in the order in which colours were met. The mask drops whatever lies above the 24
    // colour bits.
    void addRgb(Color c)
    {
        if (Book::isRgbColor(c) && !m_rgbs.count(quint32(c) & 0xFFFFFF)) {
            m_rgbs.insert(quint32(c) & 0xFFFFFF);
            m_order.push_back(quint32(c) & 0xFFFFFF);
        }
    }
    // Gives each collected RGB colour a palette index. Call it once, after the last markIndex()
    // and addRgb() and before index() or record(): m_colors has no values until then. Colours
    // equal to a default entry take that entry in a first pass; the others wait in pending, since
    // placing one at once could overwrite an entry that a later colour matches exactly.
    void build()
    {
        for (int i = 0; i < 56; ++i)
            m_colors[i] = kPalette[i];
        std::set<int> used = m_explicit;
        std::vector<quint32> pending;
        for (quint32 rgb : m_order) {
            int found = -1;
            for (int i = 0; i < 56 && found < 0; ++i)
                if (m_colors[i] == rgb && (!m_assigned.count(i + 8) || m_slotOf.count(rgb)))
                    found = i + 8;
            if (found >= 0) {
                m_slotOf[rgb] = found;
                used.insert(found);
            } else {
                pending.push_back(rgb);
            }
        }
        // Free slots are taken from 63 downwards, and the default colour there is replaced, so the
        // palette has to be written to the file. With no slot free, the colour is shown by the
        // closest entry instead, and the palette stays as it is.
        for (quint32 rgb : pending) {
            int slot = -1;
            for (int i = 63; i >= 8; --i)
                if (!used.count(i)) {
                    slot = i;
                    break;
                }
            if (slot < 0) {
                m_slotOf[rgb] = nearest(rgb);
                continue;
            }
            used.insert(slot);
            m_colors[slot - 8] = rgb;
            m_slotOf[rgb] = slot;
            m_changed = true;
        }
    }
    // Index for a font colour (automatic 0x7FFF) or a cell colour (automatic `automatic`).
    int index(Color c, int automatic) const
    {
        // An RGB colour that was not collected before build() has no slot and falls back to the
        // automatic colour, so any colour a record writes must pass through collectColours()
        // first.
        if (Book::isRgbColor(c)) {
            auto it = m_slotOf.find(quint32(c) & 0xFFFFFF);
            return it == m_slotOf.end() ? automatic : it->second;
        }
        // Indexes 0 to 7 are folded onto 8 to 15, so colour 2 becomes 10. m_colors starts at index
        // 8, which is why slots are shifted by 8 wherever it is read or written.
        if (c >= 0 && c <= 63)
            return c < 8 ? c + 8 : c;
        if (c == COLOR_DEFAULT_FOREGROUND || c == COLOR_DEFAULT_BACKGROUND)
            return c;
        return automatic;
    }
    bool changed() const { return m_changed; }
    // The body is 2 + 56 * 4 = 226 bytes: the count, then red, green, blue and a zero byte for
    // each entry.
    QByteArray record() const
    {
        QByteArray b;
        put16(b, 56);
        for (quint32 rgb : m_colors) {
            put8(b, int(rgb >> 16));
            put8(b, int(rgb >> 8));
            put8(b, int(rgb));
            put8(b, 0);
        }
        return b;
    }

private:
    // Smallest squared distance in RGB. A bestDist of -1 means nothing has been compared yet, and
    // on a tie the lower index stays.
    int nearest(quint32 rgb) const
    {
        int best = 8;
        long bestDist = -1;
        for (int i = 0; i < 56; ++i) {
            const long dr = long((rgb >> 16) & 0xFF) - long((m_colors[i] >> 16) & 0xFF);
            const long dg = long((rgb >> 8) & 0xFF) - long((m_colors[i] >> 8) & 0xFF);
            const long db = long(rgb & 0xFF) - long(m_colors[i] & 0xFF);
            const long d = dr * dr + dg * dg + db * db;
            if (bestDist < 0 || d < bestDist) {
                bestDist = d;
                best = i + 8;
            }
        }
        return best;
    }
    std::set<int> m_explicit;
    std::set<quint32> m_rgbs;
    std::vector<quint32> m_order;
    std::set<int> m_assigned;
    std::map<quint32, int> m_slotOf;
    quint32 m_colors[56];
    bool m_changed = false;
};

// Code of an error text, compared without regard to case. Text that is not in the table gives
// 0x2A, the code of #N/A. Formula tokens, error cells and cached formula results share this
// mapping.
int errorCode(const QString& text)
{
    static const QHash<QString, int> codes = {{"#NULL!", 0x00},  {"#DIV/0!", 0x07}, {"#VALUE!", 0x0F},
                                              {"#REF!", 0x17},   {"#NAME?", 0x1D},  {"#NUM!", 0x24},
                                              {"#N/A", 0x2A}};
    return codes.value(text.toUpper(), 0x2A);
}

// Formula compiler into the binary token form.
class FormulaCompiler
{
public:
    FormulaCompiler(const Book& book, std::vector<std::pair<int, int>>* xti)
        : m_book(book), m_xti(xti)
    {
    }

    // Appends the tokens to out. On failure out may hold part of a formula and must be dropped.
    // The error is cleared first, so one compiler serves many formulas.
    bool compile(const FNode& n, QByteArray* out, QString* error)
    {
        m_error.clear();
        gen(n, *out, false);
        if (!m_error.isEmpty()) {
            *error = m_error;
            return false;
        }
        return true;
    }

    // Position of a sheet range in the shared list, added if it is new. Tokens store this
    // position, so entries must not be removed or reordered once handed out. Print titles use the
    // same list as formulas.
    int externIndex(int sheetFirst, int sheetLast)
    {
        for (size_t i = 0; i < m_xti->size(); ++i)
            if ((*m_xti)[i] == std::make_pair(sheetFirst, sheetLast))
                return int(i);
        m_xti->push_back({sheetFirst, sheetLast});
        return int(m_xti->size()) - 1;
    }

private:
    int sheetIndex(const QString& name)
    {
        for (int i = 0; i < m_book.sheetCount(); ++i)
            if (m_book.getSheet(i)->name().compare(name, Qt::CaseInsensitive) == 0)
                return i;
        m_error = QStringLiteral("formula refers to the unknown sheet \"%1\"").arg(name);
        return -1;
    }
    // Rows and columns count from 0, so the limits are 65536 rows and 256 columns. Failing here
    // keeps put16 and the column field from wrapping a large reference round to some other cell.
    bool checkCell(int row, int col)
    {
        if (row > 65535 || col > 255) {
            m_error = QStringLiteral("formula refers to a cell outside an XLS sheet");
            return false;
        }
        return true;
    }
    // The column field also carries the relative flags for both directions: 0x4000 for the column,
    // 0x8000 for the row. Column 2 gives 0xC002 when both are relative and 0x0002 when both are
    // absolute.
    static int colField(int col, bool colAbs, bool rowAbs)
    {
        return (col & 0x3FFF) | (colAbs ? 0 : 0x4000) | (rowAbs ? 0 : 0x8000);
    }

    // Appends the tokens of one node and its children. refClass tells a single cell whether the
    // function around it wants the reference itself or its value.
    void gen(const FNode& n, QByteArray& b, bool refClass)
    {
        // After the first error the remaining nodes return at once, so the message that reaches
        // the user is that of the first problem.
        if (!m_error.isEmpty())
            return;
        switch (n.kind) {
        case FNode::Num:
            // Whole numbers from 0 to 65535 have a short token of 3 bytes; anything else, such as
            // 65536 or 0.5, takes the 9-byte form with a double.
            if (n.num >= 0 && n.num <= 65535 && n.num == std::floor(n.num)) {
                put8(b, 0x1E);
                put16(b, int(n.num));
            } else {
                put8(b, 0x1F);
                putDouble(b, n.num);
            }
            return;
        case FNode::Str:
            put8(b, 0x17);
            putString(b, n.text, false);
            return;
        case FNode::Bool:
            put8(b, 0x1D);
            put8(b, n.num != 0 ? 1 : 0);
            return;
        case FNode::Err:
            put8(b, 0x1C);
            put8(b, errorCode(n.text));
            return;
        case FNode::Ref:
        case FNode::Area: {
            const bool area = n.kind == FNode::Area;
            if (!checkCell(n.row, n.col) || (area && !checkCell(n.row2, n.col2)))
                return;
            // Areas are always passed as references; single cells by the context.
            const int cls = (area || refClass) ? 0x20 : 0x40;
            if (!n.sheet.isEmpty()) {
                const int si = sheetIndex(n.sheet);
                if (si < 0)
                    return;
                put8(b, (area ? 0x1B : 0x1A) | cls);
                put16(b, externIndex(si, si));
            } else {
                put8(b, (area ? 0x05 : 0x04) | cls);
            }
            // Both rows come before both columns, so an area is not simply two cell references in
            // a row.
            put16(b, n.row);
            if (area)
                put16(b, n.row2);
            put16(b, colField(n.col, n.colAbs, n.rowAbs));
            if (area)
                put16(b, colField(n.col2, n.col2Abs, n.row2Abs));
            return;
        }
        case FNode::Func: {
            const FunctionInfo* fi = findFunction(n.text);
            if (!fi) {
                m_error = QStringLiteral("unknown function %1").arg(n.text);
                return;
            }
            for (const FNode& a : n.args)
                gen(a, b, fi->refArgs);
            // A function with a fixed number of arguments is written without a count, and a reader
            // takes the number from the function's index. The parsed arguments must therefore
            // already match it. Functions with a range of arguments store the count.
            if (fi->minArgs == fi->maxArgs) {
                put8(b, 0x41);
                put16(b, fi->index);
            } else {
                put8(b, 0x42);
                put8(b, int(n.args.size()));
                put16(b, fi->index);
            }
            return;
        }
        case FNode::Binary: {
            gen(n.args[0], b, false);
            gen(n.args[1], b, false);
            static const QHash<QString, int> ops = {{"+", 0x03},  {"-", 0x04},  {"*", 0x05},
                                                    {"/", 0x06},  {"^", 0x07},  {"&", 0x08},
                                                    {"<", 0x09},  {"<=", 0x0A}, {"=", 0x0B},
                                                    {">=", 0x0C}, {">", 0x0D},  {"<>", 0x0E}};
            put8(b, ops.value(n.text, 0x03));
            return;
        }
        case FNode::Unary:
            gen(n.args[0], b, false);
            put8(b, n.text == QLatin1String("-") ? 0x13 : 0x12);
            return;
        case FNode::Percent:
            gen(n.args[0], b, false);
            put8(b, 0x14);
            return;
        // Parentheses have a token of their own after their content. It does not change the
        // result, but lets the formula be shown as it was typed. The reference class is handed
        // through, so (A1) is treated like A1.
        case FNode::Paren:
            gen(n.args[0], b, refClass);
            put8(b, 0x15);
            return;
        // Stands in for an argument left out, so the ones after it keep their positions and the
        // count stays right.
        case FNode::Missing:
            put8(b, 0x16);
            return;
        }
    }

    const Book& m_book;
    std::vector<std::pair<int, int>>* m_xti;
    QString m_error;
};

// Identity of a font in fontOf(). The key has to cover all attributes that fontRecord() writes;
// with one left out, two different fonts would share a record.
QString fontKey(const Font* f)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(f->name())
        .arg(f->size())
        .arg(f->bold())
        .arg(f->italic())
        .arg(f->strikeOut())
        .arg(int(f->underline()))
        .arg(f->color());
}

// The palette must be built already, since the colour is stored as an index. Heights are in
// twentieths of a point, so a size of 11 is written as 220.
QByteArray fontRecord(const Font* f, const Palette& palette)
{
    QByteArray b;
    put16(b, f->size() * 20);
    put16(b, (f->bold() ? 0x01 : 0) | (f->italic() ? 0x02 : 0) | (f->strikeOut() ? 0x08 : 0));
    put16(b, palette.index(f->color(), 0x7FFF));
    put16(b, f->bold() ? 700 : 400);
    put16(b, 0);  // super/subscript
    put8(b, f->underline() == UNDERLINE_DOUBLE ? 2 : (f->underline() == UNDERLINE_SINGLE ? 1 : 0));
    put8(b, 0);  // family
    put8(b, 1);  // character set: default
    put8(b, 0);
    putString(b, f->name().left(255), false);
    return b;
}

// Formatting record, 20 bytes in each of its three forms: a style when style is set, the plain
// default cell when f is null, else a cell with the settings of f. Cells, rows and columns refer
// to these records by position.
QByteArray xfRecord(int font, int numFormat, const Format* f, const Palette& palette, bool style)
{
    QByteArray b;
    put16(b, font);
    put16(b, numFormat);
    if (style) {
        put16(b, 0xFFF5);
        put8(b, 0x20);
        put8(b, 0);
        put8(b, 0);
        put8(b, font == 0 ? 0x00 : 0xF4);
        put32(b, 0);
        put32(b, 0);
        put16(b, 0x20C0);
        return b;
    }
    if (!f) {
        put16(b, 0x0001);
        put8(b, 0x20);
        put8(b, 0);
        put8(b, 0);
        put8(b, 0);
        put32(b, 0);
        put32(b, 0);
        // No fill: foreground 64 and background 65 packed at 7 bits each, 64 | (65 << 7) = 0x20C0.
        // The code for a real format below computes the same value when it has no pattern.
        put16(b, 0x20C0);
        return b;
    }
    put16(b, (f->locked() ? 0x0001 : 0) | (f->hidden() ? 0x0002 : 0));  // parent XF 0
    // Horizontal alignment sits in bits 0 to 2, wrapping in bit 3, vertical alignment in bits 4 to
    // 6. The 0x20 of the default forms above is thus vertical value 2 with horizontal value 0.
    put8(b, (int(f->alignH()) & 0x07) | (f->wrap() ? 0x08 : 0) | ((int(f->alignV()) & 0x07) << 4));
    put8(b, f->rotation());
    put8(b, (f->indent() & 0x0F) | (f->shrinkToFit() ? 0x10 : 0));
    put8(b, 0xFC);
    // An absent border gets colour 0 rather than the automatic 64, so the whole field of that side
    // stays zero.
    auto bc = [&](BorderStyle s, Color c) { return s == BORDERSTYLE_NONE ? 0 : palette.index(c, 64); };
    // Four line styles of 4 bits each, then the left and right colours at bits 16 and 23. A left
    // border of style value 1 in automatic colour 64, with no other border, gives 0x00400001. The
    // second word holds the top and bottom colours and, from bit 26, the fill pattern.
    const quint32 border1 = (quint32(f->borderLeft()) & 0xF) | ((quint32(f->borderRight()) & 0xF) << 4) |
                            ((quint32(f->borderTop()) & 0xF) << 8) |
                            ((quint32(f->borderBottom()) & 0xF) << 12) |
                            ((quint32(bc(f->borderLeft(), f->borderLeftColor())) & 0x7F) << 16) |
                            ((quint32(bc(f->borderRight(), f->borderRightColor())) & 0x7F) << 23);
    const quint32 border2 = (quint32(bc(f->borderTop(), f->borderTopColor())) & 0x7F) |
                            ((quint32(bc(f->borderBottom(), f->borderBottomColor())) & 0x7F) << 7) |
                            ((quint32(f->fillPattern()) & 0x3F) << 26);
    put32(b, border1);
    put32(b, border2);
    const int fg = f->fillPattern() == FILLPATTERN_NONE ? 64 : palette.index(f->patternForegroundColor(), 64);
    const int bg = f->fillPattern() == FILLPATTERN_NONE ? 65 : palette.index(f->patternBackgroundColor(), 65);
    put16(b, (fg & 0x7F) | ((bg & 0x7F) << 7));
    return b;
}

// Compound file holding one stream named "Workbook".
QByteArray compoundFile(QByteArray stream)
{
    constexpr quint32 kEnd = 0xFFFFFFFE, kFree = 0xFFFFFFFF, kFatSect = 0xFFFFFFFD,
                      kDifSect = 0xFFFFFFFC;
    // Streams below 4096 bytes would belong in the mini stream; padding avoids it.
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    // Taken between the two paddings: the directory gives the size without the filling of the last
    // sector, but with the padding up to 4096. A stream of 10000 bytes is listed as 10000 and
    // takes 20 sectors; one of 1000 bytes is listed as 4096.
    const quint32 streamSize = quint32(stream.size());
    if (stream.size() % 512)
        stream.append(QByteArray(512 - stream.size() % 512, '\0'));
    const quint32 n = quint32(stream.size() / 512);
    // The FAT also has entries for its own sectors and those of the DIFAT, so its size depends on
    // itself. The loop raises f until it suffices. With n = 126, one sector holds all 128 entries;
    // with n = 127, need becomes 2 and the second round confirms it.
    quint32 f = 1, d = 0;
    for (;;) {
        // The header lists the first 109 FAT sectors; each DIFAT sector lists 127 more and uses
        // its last entry as a link to the next. So f = 110 needs one DIFAT sector, and f = 237
        // needs two.
        d = f > 109 ? (f - 109 + 126) / 127 : 0;
        const quint32 need = (n + 1 + f + d + 127) / 128;
        if (need <= f)
            break;
        f = need;
    }
    const quint32 dirSector = n;
    const quint32 fatStart = n + 1;
    const quint32 difStart = fatStart + f;
    // One entry per sector, giving the next sector of its chain. The stream runs through sectors 0
    // to n - 1 without gaps, the directory is a chain of one, and the FAT and DIFAT sectors carry
    // marks of their own. Entries past the end of the file stay free.
    std::vector<quint32> fat(size_t(f) * 128, kFree);
    for (quint32 i = 0; i < n; ++i)
        fat[i] = i + 1 < n ? i + 1 : kEnd;
    fat[dirSector] = kEnd;
    for (quint32 i = 0; i < f; ++i)
        fat[fatStart + i] = kFatSect;
    for (quint32 i = 0; i < d; ++i)
        fat[difStart + i] = kDifSect;

    QByteArray out;
    out.reserve(int(512 * (1 + n + 1 + f + d)));
    // The header fills exactly 512 bytes: 76 bytes of fields and 109 FAT sector numbers of 4
    // bytes.
    out.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    out.append(QByteArray(16, '\0'));
    put16(out, 0x003E);
    put16(out, 0x0003);
    put16(out, 0xFFFE);
    put16(out, 9);
    put16(out, 6);
    out.append(QByteArray(6, '\0'));
    put32(out, 0);  // directory sectors (version 3: 0)
    put32(out, f);
    put32(out, dirSector);
    put32(out, 0);
    put32(out, 4096);
    put32(out, kEnd);  // mini FAT
    put32(out, 0);
    put32(out, d ? difStart : kEnd);
    put32(out, d);
    for (quint32 i = 0; i < 109; ++i)
        put32(out, i < f ? fatStart + i : kFree);
    out.append(stream);
    // Directory: root entry, the stream, two unused entries.
    auto entry = [&](const QString& name, int type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        for (QChar c : name)
            put16(e, c.unicode());
        e.append(QByteArray(64 - e.size(), '\0'));
        put16(e, name.isEmpty() ? 0 : int(name.size() + 1) * 2);
        put8(e, type);
        put8(e, 1);  // black
        put32(e, kFree);
        put32(e, kFree);
        put32(e, child);
        e.append(QByteArray(16 + 4 + 16, '\0'));
        put32(e, start);
        put32(e, size);
        put32(e, 0);
        out.append(e);
    };
    // The child number 1 is the position of the "Workbook" entry in the directory, so that entry
    // has to come second.
    entry(QStringLiteral("Root Entry"), 5, 1, kEnd, 0);
    entry(QStringLiteral("Workbook"), 2, kFree, 0, streamSize);
    entry(QString(), 0, kFree, 0, 0);
    entry(QString(), 0, kFree, 0, 0);
    for (quint32 v : fat)
        put32(out, v);
    for (quint32 i = 0; i < d; ++i) {
        for (quint32 k = 0; k < 127; ++k) {
            const quint32 idx = 109 + i * 127 + k;
            put32(out, idx < f ? fatStart + idx : kFree);
        }
        put32(out, i + 1 < d ? difStart + i + 1 : kEnd);
    }
    return out;
}


// Office drawing records for pictures.
QByteArray escher(int ver, int inst, int type, const QByteArray& body)
{
    QByteArray b;
    put16(b, (ver & 0xF) | (inst << 4));
    put16(b, type);
    put32(b, quint32(body.size()));
    b.append(body);
    return b;
}

int colPixels(const Sheet* s, int col)
{
    return int(columnPixels(s, col));
}

// Height in pixels at 96 per inch, rounded from points: 15 points are 20 pixels. A hidden row
// counts as 0, so anchorPoint() steps over it.
int rowPixels(const Sheet* s, int row)
{
    if (s->rowHidden(row))
        return 0;
    bool custom = false;
    const double h = rowHeightForWriting(*s->book(), s, row, &custom);
    return int(h * 4.0 / 3.0 + 0.5);
}

// Cell and offset (in 1/1024 of the column, 1/256 of the row) of a pixel position.
void anchorPoint(const Sheet* s, int col, int row, int x, int y, int* outCol, int* dx, int* outRow,
                 int* dy)
{
    // Moves from cell to cell while the distance left covers a whole one. With columns 64 pixels
    // wide, x = 150 ends two columns further with 22 pixels left, and dx is 22 * 1024 / 64 = 352.
    // The walk stops at the last column and row of the sheet.
    while (col < 255 && x >= colPixels(s, col)) {
        x -= colPixels(s, col);
        ++col;
    }
    while (row < 65535 && y >= rowPixels(s, row)) {
        y -= rowPixels(s, row);
        ++row;
    }
    // At the edge of the sheet the last cell may have no size, and the distance left may be
    // greater than the cell. The lower bound of 1 avoids a division by zero, and the limits of
    // 1023 and 255 keep the offsets inside their range.
    const int cw = std::max(1, colPixels(s, col));
    const int rh = std::max(1, rowPixels(s, row));
    *outCol = col;
    *outRow = row;
    *dx = std::min(1023, x * 1024 / cw);
    *dy = std::min(255, y * 256 / rh);
}

// Shape container for one placed picture. spid must be an id in the sheet's own block, and bse is
// the picture's position in the blip store, counted from 1.
QByteArray pictureShape(const Sheet* s, const PicturePlacement& p, const Picture& pic, int spid, int bse)
{
    QByteArray fsp;
    put32(fsp, quint32(spid));
    put32(fsp, 0x0A00);  // has an anchor and a shape type
    QByteArray opt;
    put16(opt, 0x4104);  // picture: index into the blip store
    put32(opt, quint32(bse));
    // Scaled size rounded to whole pixels, but at least 1 so that the shape does not vanish. Both
    // corners are then found from the picture's own cell, the second with the size added to the
    // offsets, because the file stores corners and not a width and height.
    const int w = std::max(1, int(pic.width * p.scale + 0.5));
    const int h = std::max(1, int(pic.height * p.scale + 0.5));
    int c1, dx1, r1, dy1, c2, dx2, r2, dy2;
    anchorPoint(s, p.col, p.row, p.offsetX, p.offsetY, &c1, &dx1, &r1, &dy1);
    anchorPoint(s, p.col, p.row, p.offsetX + w, p.offsetY + h, &c2, &dx2, &r2, &dy2);
    QByteArray anchor;
    put16(anchor, 2);  // moves with the cells, keeps its size
    put16(anchor, c1);
    put16(anchor, dx1);
    put16(anchor, r1);
    put16(anchor, dy1);
    put16(anchor, c2);
    put16(anchor, dx2);
    put16(anchor, r2);
    put16(anchor, dy2);
    // The last child is empty: it marks that the object's own data follows in a separate record,
    // the one from pictureObj().
    return escher(0xF, 0, 0xF004,
                  escher(2, 75, 0xF00A, fsp) + escher(3, 1, 0xF00B, opt) +
                      escher(0, 0, 0xF010, anchor) + escher(0, 0, 0xF011, QByteArray()));
}

// Object record that goes with a picture's shape. It is a list of parts, each with a type, a
// length and that many bytes; the first has 2 + 2 + 2 + 12 = 18 bytes after its length. The id
// numbers the objects of a sheet from 1.
QByteArray pictureObj(int id)
{
    QByteArray b;
    put16(b, 0x0015);  // common object data
    put16(b, 18);
    put16(b, 0x0008);  // picture
    put16(b, id);
    put16(b, 0x6011);
    b.append(QByteArray(12, '\0'));
    put16(b, 0x0007);  // clipboard format
    put16(b, 2);
    put16(b, 0xFFFF);
    put16(b, 0x0008);  // picture option flags
    put16(b, 2);
    put16(b, 0x0001);
    put32(b, 0);  // end
    return b;
}

// Writes one workbook: the globals stream, then one stream per sheet, in the order the file wants
// them. The members carry what the steps hand on to each other.
class XlsWriter
{
public:
    explicit XlsWriter(const Book& book)
        : book(book), now(QDateTime::currentDateTime()), rowHeight(defaultRowHeight(book)), compiler(book, &xti)
    {
    }

    // Each step relies on the ones before it. Font and format records need the built palette, and
    // the globals need all strings, sheet references, titles and pictures. The members are not
    // reset, so a writer serves for one call. out is set only on success.
    bool write(QByteArray* out, QString* error)
    {
        collectColours();
        buildFontsAndFormats();
        if (!compileCells(error))
            return false;
        collectPrintTitles();
        buildDrawingGroup();
        Stream g;
        writeGlobals(g);
        QByteArray sheetsData;
        for (int si = 0; si < book.sheetCount(); ++si) {
            // A sheet's offset counts from the start of the workbook stream. The globals are
            // complete by now, so g.size() no longer changes: with globals of 3000 bytes and a
            // first sheet of 900, the sheets start at 3000 and 3900. Adding to g inside this loop
            // would make the offsets wrong.
            set32(g.data, boundsheetPos[size_t(si)], quint32(g.size() + sheetsData.size()));
            sheetsData.append(sheetStream(si));
        }
        g.data.append(sheetsData);
        *out = compoundFile(g.data);
        return true;
    }

private:
    // Print titles are names defined on their sheet.
    struct TitleName
    {
        // Counted from 0 here; the name record stores it plus 1.
        int sheet;
        QByteArray formula;
    };

    const Book& book;
    // Taken once, so all formulas are evaluated for the same moment, however long the writing
    // takes.
    const QDateTime now;
    const double rowHeight;
    Palette palette;
    QByteArrayList fontRecords;
    QHash<QString, int> fontIndex;
    QByteArrayList xfRecords;
    // Looks formats up by address, so a cell has to point at the book's own Format object; any
    // other pointer gets the default format in xfOf().
    std::unordered_map<const Format*, int> xfIndex;
    QStringList strings;
    QHash<QString, int> stringIndex;
    int stringTotal = 0;
    std::vector<std::pair<int, int>> xti;
    // Keeps a pointer to xti in this same object, so a copied writer would go on adding to the
    // list of the first one.
    FormulaCompiler compiler;
    // Compiled formulas waiting to be written, matched to their cells by order alone.
    // compileCells() fills the queue and writeFormulaCell() takes from its front.
    std::deque<QByteArray> formulas;
    std::vector<TitleName> titles;
    // Position in the blip store by picture id, counted from 1; 0 means the picture is not used on
    // a sheet. bseOrder is the reverse: the picture ids in store order.
    std::vector<int> bseOf;
    std::vector<int> bseOrder;
    // Drawing number by sheet, counted from 1, with 0 for a sheet without pictures.
    std::vector<int> drawingOf;
    QByteArray drawingGroup;
    // Where in the globals the offset field of each sheet's BOUNDSHEET record lies, for write() to
    // fill in.
    std::vector<int> boundsheetPos;

    // Passes the colour to both methods, as each of them ignores the kind that is not its own.
    void noteColor(Color c)
    {
        palette.markIndex(c);
        palette.addRgb(c);
    }

    // Colours in use.
    void collectColours()
    {
        for (int i = 0; i < book.fontSize(); ++i)
            noteColor(book.font(i)->color());
        for (int i = 0; i < book.formatSize(); ++i) {
            const Format* f = book.format(i);
            noteColor(f->borderLeftColor());
            noteColor(f->borderRightColor());
            noteColor(f->borderTopColor());
            noteColor(f->borderBottomColor());
            // Pattern colours are left out when there is no fill, as xfRecord() does not write
            // them then; collecting them would use up palette slots for nothing.
            if (f->fillPattern() != FILLPATTERN_NONE) {
                noteColor(f->patternForegroundColor());
                noteColor(f->patternBackgroundColor());
            }
        }
        palette.build();
    }

    // Index of the font's record, which is added on first use; fonts with equal attributes share
    // one. A format without a font uses the default.
    int fontOf(const Font* f)
    {
        if (!f)
            return 0;
        const QString key = fontKey(f);
        auto it = fontIndex.find(key);
        if (it != fontIndex.end())
            return it.value();
        fontRecords << fontRecord(f, palette);
        // The size is read after appending. The four copies of the default font take positions 0
        // to 3, so the first other font is the fifth record and gets index 5. Taking the size
        // before appending would give 4.
        const int idx = int(fontRecords.size());  // skips index 4
        fontIndex.insert(key, idx);
        return idx;
    }

    // Fonts: the default font fills indexes 0 to 3; index 4 does not exist.
    void buildFontsAndFormats()
    {
        const Font* defaultFont = book.defaultFontObject();
        for (int i = 0; i < 4; ++i)
            fontRecords << fontRecord(defaultFont, palette);
        fontIndex.insert(fontKey(defaultFont), 0);
        // Fixes the numbering of the formatting records: 15 styles at 0 to 14, the default cell
        // format at 15, and the book's formats from 16 on. The value 15 in xfOf() and writeRow()
        // depends on this order.
        for (int i = 0; i < 15; ++i)
            xfRecords << xfRecord(0, 0, nullptr, palette, true);
        xfRecords << xfRecord(0, 0, nullptr, palette, false);
        for (int i = 0; i < book.formatSize(); ++i) {
            const Format* f = book.format(i);
            xfIndex[f] = int(xfRecords.size());
            xfRecords << xfRecord(fontOf(f->font()), f->numFormat(), f, palette, false);
        }
    }

    int xfOf(const Format* f) const
    {
        if (!f)
            return 15;
        auto it = xfIndex.find(f);
        return it == xfIndex.end() ? 15 : it->second;
    }

    // Shared strings and compiled formulas, in the order the sheets are written.
    bool compileCells(QString* error)
    {
        // The walk goes through sheets, rows and columns in the order writeRowsAndCells() uses
        // later. That order must stay the same in both, or cells would get each other's formulas.
        // The first formula that cannot be parsed or compiled ends the export, with the sheet and
        // cell in the message.
        for (int si = 0; si < book.sheetCount(); ++si) {
            const Sheet* s = book.getSheet(si);
            for (const auto& row : s->cells()) {
                for (const auto& cc : row.second) {
                    const Cell& c = cc.second;
                    // A formula is tested before the type, just as in writeCell(), so a formula's
                    // text result does not enter the shared strings; it is written next to the
                    // formula.
                    if (!c.formula.isEmpty()) {
                        FNode node;
                        QString err;
                        QByteArray tokens;
                        if (!parseFormula(c.formula, &node, &err) || !compiler.compile(node, &tokens, &err)) {
                            *error = QStringLiteral("sheet \"%1\", cell %2: %3")
                                         .arg(s->name(), cellName(row.first, cc.first), err);
                            return false;
                        }
                        formulas.push_back(tokens);
                    } else if (c.type == CELLTYPE_STRING) {
                        // Counts cells while strings holds distinct texts: "a", "b", "a" give a
                        // total of 3 and two entries.
                        ++stringTotal;
                        if (!stringIndex.contains(c.text)) {
                            stringIndex.insert(c.text, int(strings.size()));
                            strings << c.text;
                        }
                    }
                }
            }
        }
        return true;
    }

    void collectPrintTitles()
    {
        for (int si = 0; si < book.sheetCount(); ++si) {
            const Sheet* s = book.getSheet(si);
            int r1, r2, c1, c2;
            const bool rows = s->printRepeatRows(&r1, &r2);
            const bool cols = s->printRepeatCols(&c1, &c2);
            if (!rows && !cols)
                continue;
            // Adds the sheet to the reference list if formulas have not done so, which is why
            // titles are collected before the globals are written.
            const int ixti = compiler.externIndex(si, si);
            // An area token of 11 bytes: the type, the sheet reference and four bounds. The
            // columns carry no relative flags, so the area is absolute.
            auto area = [&](int rf, int rl, int cf, int cl) {
                QByteArray a;
                put8(a, 0x3B);
                put16(a, ixti);
                put16(a, rf);
                put16(a, rl);
                put16(a, cf);
                put16(a, cl);
                return a;
            };
            QByteArray f;
            // Repeated columns run over all rows and repeated rows over all columns. With both,
            // the two areas are joined by the union operator 0x10, behind a token that gives the
            // length of what follows: 11 + 11 + 1 = 23 bytes.
            if (rows && cols) {
                const QByteArray a = area(0, 65535, c1, std::min(c2, 255));
                const QByteArray b = area(r1, std::min(r2, 65535), 0, 255);
                put8(f, 0x29);
                put16(f, int(a.size() + b.size() + 1));
                f.append(a);
                f.append(b);
                put8(f, 0x10);
            } else if (rows) {
                f = area(r1, std::min(r2, 65535), 0, 255);
            } else {
                f = area(0, 65535, c1, std::min(c2, 255));
            }
            titles.push_back({si, f});
        }
    }

    // Pictures: one blip store entry per picture in use, one drawing per sheet with pictures.
    void buildDrawingGroup()
    {
        const auto& pictures = book.pictures();
        bseOf.assign(pictures.size(), 0);
        std::vector<int> refCount(pictures.size(), 0);
        drawingOf.assign(size_t(book.sheetCount()), 0);
        int drawings = 0, lastBase = 0, lastShapes = 0, savedShapes = 0;
        QByteArray clusters;
        // Numbers the drawings from 1, skipping sheets without pictures, and gives a picture its
        // place in the store when it first appears. A picture placed several times is stored once,
        // with the number of uses in refCount.
        for (int si = 0; si < book.sheetCount(); ++si) {
            const Sheet* s = book.getSheet(si);
            if (s->pictures().empty())
                continue;
            drawingOf[size_t(si)] = ++drawings;
            for (const PicturePlacement& p : s->pictures()) {
                if (!bseOf[size_t(p.pictureId)]) {
                    bseOrder.push_back(p.pictureId);
                    bseOf[size_t(p.pictureId)] = int(bseOrder.size());
                }
                ++refCount[size_t(p.pictureId)];
            }
            // The extra shape is the group that holds the sheet's pictures. With 2 pictures on one
            // sheet and 1 on another, the drawings have 3 and 2 shapes with ids from 1024 and from
            // 2048, 5 shapes are saved, and the upper id limit is 2048 + 2 = 2050.
            const int shapes = int(s->pictures().size()) + 1;
            lastBase = drawings * 1024;
            lastShapes = shapes;
            savedShapes += shapes;
            put32(clusters, quint32(drawings));
            put32(clusters, quint32(shapes + 1));
        }
        // Leaves drawingGroup empty, which makes writeGlobals() omit its record.
        if (!drawings)
            return;
        QByteArray dgg;
        put32(dgg, quint32(lastBase + lastShapes));
        put32(dgg, quint32(drawings + 1));
        put32(dgg, quint32(savedShapes));
        put32(dgg, quint32(drawings));
        dgg.append(clusters);
        QByteArray store;
        for (int id : bseOrder) {
            const Picture& pic = pictures[size_t(id)];
            const bool png = pic.type == "png";
            // The MD5 sum of the image data identifies the picture and is written twice, in the
            // store entry and in the image record inside it. Any type other than "png" is stored
            // as JPEG.
            const QByteArray uid = QCryptographicHash::hash(pic.data, QCryptographicHash::Md5);
            QByteArray blipBody = uid;
            put8(blipBody, 0xFF);
            blipBody.append(pic.data);
            const QByteArray blip = escher(0, png ? 0x6E0 : 0x46A, png ? 0xF01E : 0xF01D, blipBody);
            QByteArray bse;
            put8(bse, png ? 6 : 5);
            put8(bse, png ? 6 : 5);
            bse.append(uid);
            put16(bse, 0x00FF);
            // The size includes the 8-byte header of the image record, so it is taken from the
            // finished blip and not from the picture's data.
            put32(bse, quint32(blip.size()));
            put32(bse, quint32(refCount[size_t(id)]));
            put32(bse, 0);
            put32(bse, 0);
            bse.append(blip);
            store.append(escher(2, png ? 6 : 5, 0xF007, bse));
        }
        QByteArray opt;
        put16(opt, 0x00BF);
        put32(opt, 0x00080008);
        put16(opt, 0x0181);
        put32(opt, 0x08000041);
        put16(opt, 0x01C0);
        put32(opt, 0x08000040);
        // The instance of the store is its number of entries, and the 3 of the last part is the
        // number of properties in opt; both must follow any change to what they count.
        drawingGroup = escher(0xF, 0, 0xF000,
                              escher(0, 0, 0xF006, dgg) + escher(0xF, int(bseOrder.size()), 0xF001, store) +
                                  escher(3, 3, 0xF00B, opt));
    }

    // Workbook globals; the sheets' offsets in their BOUNDSHEET records are filled in later.
    void writeGlobals(Stream& g)
    {
        {
            QByteArray bof;
            // Version 0x0600 stands for BIFF8, and the type 0x0005 for the workbook globals; the
            // sheets use 0x0010 in the same place.
            put16(bof, 0x0600);
            put16(bof, 0x0005);
            put16(bof, 0x0DBB);
            put16(bof, 0x07CC);
            put32(bof, 0);
            put32(bof, 0x00000006);
            g.record(0x0809, bof);
        }
        {
            QByteArray b;
            put16(b, 0x04B0);
            g.record(0x00E1, b);  // interface header
        }
        g.record(0x00C1, QByteArray(2, '\0'));
        g.record(0x00E2);
        {
            QByteArray b;
            put16(b, 0x04B0);
            g.record(0x0042, b);  // code page: UTF-16
        }
        g.record(0x0019, QByteArray(2, '\0'));  // window protect
        g.record(0x0012, QByteArray(2, '\0'));  // protect
        g.record(0x0013, QByteArray(2, '\0'));  // password
        {
            QByteArray w;
            put16(w, 0);
            put16(w, 0);
            put16(w, 0x4000);
            put16(w, 0x2000);
            put16(w, 0x0038);
            put16(w, book.activeSheet());
            put16(w, 0);
            put16(w, 1);
            put16(w, 0x0258);
            g.record(0x003D, w);  // window
        }
        g.record(0x0040, QByteArray(2, '\0'));  // backup
        g.record(0x008D, QByteArray(2, '\0'));  // hide objects
        g.record(0x0022, QByteArray(2, '\0'));  // 1900 date system
        {
            QByteArray b;
            put16(b, 1);
            g.record(0x000E, b);  // precision as displayed: off
        }
        g.record(0x00DA, QByteArray(2, '\0'));
        // Fonts and formatting records have no number of their own and are found by position, so
        // they are written in the order in which they were collected. Number formats do carry
        // their id, the one xfRecord() stores.
        for (const QByteArray& f : fontRecords)
            g.record(0x0031, f);
        for (const auto& kv : book.customNumFormats()) {
            QByteArray b;
            put16(b, kv.first);
            putString(b, kv.second, true);
            g.record(0x041E, b);
        }
        for (const QByteArray& x : xfRecords)
            g.record(0x00E0, x);
        {
            QByteArray b;
            put16(b, 0x8000);
            put8(b, 0);
            put8(b, 0xFF);
            g.record(0x0293, b);  // built-in style "Normal"
        }
        // Without this record a reader uses the default palette, so it is needed only when build()
        // has replaced an entry.
        if (palette.changed())
            g.record(0x0092, palette.record());
        for (int si = 0; si < book.sheetCount(); ++si) {
            QByteArray b;
            put32(b, 0);
            put16(b, 0);
            putString(b, book.getSheet(si)->name(), false);
            // The offset is the first field of the body, 4 bytes past the record's start because
            // of its header. The position has to be noted before the record is added.
            boundsheetPos.push_back(g.size() + 4);
            g.record(0x0085, b);
        }
        // The first record refers to this workbook itself, and the second lists the sheet ranges
        // that formulas and titles name by position. The leading 0 of each range points at that
        // first record.
        if (!xti.empty()) {
            QByteArray sup;
            put16(sup, book.sheetCount());
            put16(sup, 0x0401);
            g.record(0x01AE, sup);
            QByteArray ext;
            put16(ext, int(xti.size()));
            for (const auto& x : xti) {
                put16(ext, 0);
                put16(ext, x.first);
                put16(ext, x.second);
            }
            g.record(0x0017, ext);
        }
        for (const TitleName& t : titles) {
            QByteArray b;
            put16(b, 0x0020);  // built-in name
            put8(b, 0);
            put8(b, 1);
            put16(b, int(t.formula.size()));
            put16(b, 0);
            // The sheet number counts from 1 here, since 0 would make the name valid for the whole
            // workbook.
            put16(b, t.sheet + 1);
            put32(b, 0);
            put8(b, 0);
            put8(b, 0x07);  // Print_Titles
            b.append(t.formula);
            g.record(0x0018, b);
        }
        if (!drawingGroup.isEmpty())
            g.record(0x00EB, drawingGroup);
        // The index written with the strings holds positions in the stream, so g.size() must be
        // the place where they are appended; a record put in between would shift them.
        g.data.append(sstRecords(strings, stringTotal, g.size()));
        g.record(0x000A);
    }

    static void rec16(Stream& w, int id, int v)
    {
        QByteArray b;
        put16(b, v);
        w.record(id, b);
    }

    // Substream of one sheet, from its BOF to its EOF record. It must be called once per sheet and
    // in sheet order, because writing the cells uses up the queue of compiled formulas.
    QByteArray sheetStream(int si)
    {
        const Sheet* s = book.getSheet(si);
        Stream w;
        writeSheetSettings(w, s);
        writeColumns(w, s);
        writeRowsAndCells(w, s);
        writeDrawing(w, s, si);
        writeWindow(w, s, si);
        writeMerges(w, s);
        w.record(0x000A);
        return w.data;
    }

    // Calculation, print and page settings.
    void writeSheetSettings(Stream& w, const Sheet* s)
    {
        QByteArray bof;
        put16(bof, 0x0600);
        put16(bof, 0x0010);
        put16(bof, 0x0DBB);
        put16(bof, 0x07CC);
        put32(bof, 0);
        put32(bof, 0x00000006);
        w.record(0x0809, bof);
        rec16(w, 0x000D, 1);    // automatic calculation
        rec16(w, 0x000C, 100);  // iteration count
        rec16(w, 0x000F, 1);    // A1 references
        rec16(w, 0x0011, 0);    // no iteration
        {
            QByteArray b;
            putDouble(b, 0.001);
            w.record(0x0010, b);
        }
        rec16(w, 0x005F, 1);  // recalculate before save
        rec16(w, 0x002A, s->printRowCol() ? 1 : 0);
        rec16(w, 0x002B, s->printGridlines() ? 1 : 0);
        rec16(w, 0x0082, 1);
        w.record(0x0080, QByteArray(8, '\0'));
        {
            // Flagged as not matching the font unless it is the common default, as in the XLSX.
            QByteArray b;
            put16(b, rowHeight != 15.0 ? 0x0001 : 0);
            // In twentieths of a point: 15 points are 300.
            put16(b, int(std::lround(rowHeight * 20)));
            w.record(0x0225, b);
        }
        int fw = 1, fh = 1;
        const bool fit = s->printFit(&fw, &fh);
        rec16(w, 0x0081, 0x04C1 | (fit ? 0x0100 : 0));
        if (!s->horPageBreaks().empty()) {
            QByteArray b;
            put16(b, int(s->horPageBreaks().size()));
            // Each break covers the full width of the sheet, columns 0 to 255; the vertical ones
            // below cover rows 0 to 65535.
            for (int r : s->horPageBreaks()) {
                put16(b, std::min(r, 65535));
                put16(b, 0);
                put16(b, 255);
            }
            w.record(0x001B, b);
        }
        if (!s->verPageBreaks().empty()) {
            QByteArray b;
            put16(b, int(s->verPageBreaks().size()));
            for (int c : s->verPageBreaks()) {
                put16(b, std::min(c, 255));
                put16(b, 0);
                put16(b, 65535);
            }
            w.record(0x001A, b);
        }
        auto hf = [&](int id, const QString& text) {
            QByteArray b;
            // Without text the record is still written, but empty, and not as a string of length
            // 0.
            if (!text.isEmpty())
                putString(b, text, true);
            w.record(id, b);
        };
        hf(0x0014, s->header());
        hf(0x0015, s->footer());
        rec16(w, 0x0083, s->hCenter() ? 1 : 0);
        rec16(w, 0x0084, s->vCenter() ? 1 : 0);
        // The record ids of the margins follow each other from 0x0026 in the order left, right,
        // top, bottom, so the order of this array matters.
        const double margins[4] = {s->marginLeft(), s->marginRight(), s->marginTop(), s->marginBottom()};
        for (int i = 0; i < 4; ++i) {
            QByteArray b;
            putDouble(b, margins[i]);
            w.record(0x0026 + i, b);
        }
        {
            QByteArray b;
            put16(b, s->paper() > 0 ? s->paper() : PAPER_A4);  // A4 unless set, in both kinds
            put16(b, s->printZoom());
            put16(b, 1);
            put16(b, fw);
            put16(b, fh);
            put16(b, s->landscape() ? 0x0000 : 0x0002);
            put16(b, 600);
            put16(b, 600);
            putDouble(b, s->headerMargin());
            putDouble(b, s->footerMargin());
            put16(b, 1);
            w.record(0x00A1, b);
        }
    }

    // Default column width, column infos and the sheet's dimensions.
    void writeColumns(Stream& w, const Sheet* s)
    {
        rec16(w, 0x0055, 8);
        const auto& cols = s->colInfos();
        // Neighbouring columns with the same width, format and hidden state share one record:
        // columns 2, 3 and 4 alike and column 6 apart give the ranges 2 to 4 and 6 to 6. The test
        // for last + 1 ends a range at a gap. Columns past 255 do not exist in this format and are
        // dropped.
        for (auto it = cols.begin(); it != cols.end();) {
            if (it->first > 255)
                break;
            auto end = std::next(it);
            int last = it->first;
            while (end != cols.end() && end->first == last + 1 && end->first <= 255 &&
                   end->second.width == it->second.width && end->second.format == it->second.format &&
                   end->second.hidden == it->second.hidden) {
                last = end->first;
                ++end;
            }
            QByteArray b;
            put16(b, it->first);
            put16(b, last);
            // A negative width means none was set and gives 8.43 characters. The file stores
            // widths in 1/256 of a character; the cap of 254 keeps the product within 16 bits.
            const double width = it->second.width < 0 ? 8.43 : it->second.width;
            put16(b, int(storedColumnWidth(std::min(width, 254.0)) * 256));
            put16(b, xfOf(it->second.format));
            put16(b, it->second.hidden ? 1 : 0);
            put16(b, 0);
            w.record(0x007D, b);
            it = end;
        }
        {
            QByteArray b;
            put32(b, quint32(s->firstRow()));
            put32(b, quint32(s->lastRow()));
            put16(b, s->firstCol());
            put16(b, s->lastCol());
            put16(b, 0);
            w.record(0x0200, b);
        }
    }

    // Rows in blocks of 32: the row records, then their cells.
    void writeRowsAndCells(Stream& w, const Sheet* s)
    {
        // Joins rows that have cells with rows that have only settings, so an empty row keeps its
        // height, format or hidden state. The set also puts them in ascending order, which the
        // blocks and the formula queue need.
        std::set<int> rowSet;
        for (const auto& r : s->cells())
            rowSet.insert(r.first);
        for (const auto& r : s->rowInfos())
            rowSet.insert(r.first);
        std::vector<int> rows(rowSet.begin(), rowSet.end());
        size_t i = 0;
        while (i < rows.size()) {
            // Rows 0 to 31 are block 0, rows 32 to 63 block 1. Rows 5, 31 and 40 thus give the
            // records of 5 and 31, then their cells, then row 40 with its cells.
            const int block = rows[i] / 32;
            size_t j = i;
            while (j < rows.size() && rows[j] / 32 == block)
                ++j;
            for (size_t k = i; k < j; ++k)
                writeRow(w, s, rows[k]);
            for (size_t k = i; k < j; ++k) {
                auto cr = s->cells().find(rows[k]);
                if (cr == s->cells().end())
                    continue;
                for (const auto& cc : cr->second)
                    writeCell(w, s, rows[k], cc.first, cc.second);
            }
            i = j;
        }
    }

    void writeRow(Stream& w, const Sheet* s, int r)
    {
        auto cr = s->cells().find(r);
        int colMic = 0, colMac = 0;
        if (cr != s->cells().end() && !cr->second.empty()) {
            colMic = cr->second.begin()->first;
            // One past the last column in use: cells in columns 2 to 5 give 2 and 6. A row without
            // cells has 0 for both.
            colMac = cr->second.rbegin()->first + 1;
        }
        auto ri = s->rowInfos().find(r);
        bool custom = false;
        const double height = rowHeightForWriting(book, s, r, &custom);
        const bool hidden = ri != s->rowInfos().end() && ri->second.hidden;
        const Format* rf = ri != s->rowInfos().end() ? ri->second.format : nullptr;
        QByteArray b;
        put16(b, r);
        put16(b, colMic);
        put16(b, colMac);
        // The height takes 15 bits in twentieths of a point; the mask keeps the top bit, which is
        // a flag, clear.
        put16(b, int(std::lround(height * 20)) & 0x7FFF);
        put16(b, 0);
        put16(b, 0);
        // Bit 0x80 tells that the row has a format of its own; without it the format number after
        // the flags is just the default 15.
        put16(b, 0x0100 | (hidden ? 0x20 : 0) | (custom ? 0x40 : 0) | (rf ? 0x80 : 0));
        put16(b, rf ? xfOf(rf) : 15);
        w.record(0x0208, b);
    }

    // Row, column and format number begin the body of each kind of cell, so they are written
    // before the kind is known. A formula goes first, whatever type the cell has.
    void writeCell(Stream& w, const Sheet* s, int r, int col, const Cell& c)
    {
        QByteArray b;
        put16(b, r);
        put16(b, col);
        put16(b, xfOf(c.format));
        if (!c.formula.isEmpty()) {
            writeFormulaCell(w, s, r, col, c, b);
            return;
        }
        switch (c.type) {
        case CELLTYPE_STRING:
            // compileCells() has entered the text of each string cell, so the lookup finds it. A
            // text missed there would silently show the first string, as value() returns 0 for an
            // unknown key.
            put32(b, quint32(stringIndex.value(c.text)));
            w.record(0x00FD, b);
            break;
        case CELLTYPE_NUMBER:
            putDouble(b, c.num);
            w.record(0x0203, b);
            break;
        case CELLTYPE_BOOLEAN:
            // Booleans and errors share one record, and the second byte tells them apart: 0 for a
            // boolean, 1 for an error code.
            put8(b, c.num != 0 ? 1 : 0);
            put8(b, 0);
            w.record(0x0205, b);
            break;
        case CELLTYPE_ERROR:
            put8(b, errorCode(c.text));
            put8(b, 1);
            w.record(0x0205, b);
            break;
        default:
            // A cell without a value is still written, as it can carry a format.
            w.record(0x0201, b);
            break;
        }
    }

    // A formula with its cached value, and a string record after it for a text result.
    void writeFormulaCell(Stream& w, const Sheet* s, int r, int col, const Cell& c, QByteArray& b)
    {
        const FormulaValue v = evaluateCell(book, s, r, col, now);
        const bool str = v.known && v.type == CELLTYPE_STRING;
        // The cached result takes 8 bytes in each case. A number is stored as a double; other
        // results put a type in the first byte and 0xFFFF in the last two, a bit pattern that an
        // ordinary number does not have. An empty text has type 3 and needs no string record.
        if (str) {
            put8(b, v.text.isEmpty() ? 3 : 0);
            b.append(QByteArray(5, '\0'));
            put16(b, 0xFFFF);
        } else if (v.known && (v.type == CELLTYPE_BOOLEAN || v.type == CELLTYPE_ERROR)) {
            put8(b, v.type == CELLTYPE_BOOLEAN ? 1 : 2);
            put8(b, 0);
            put8(b, v.type == CELLTYPE_BOOLEAN ? int(v.num) : errorCode(v.text));
            b.append(QByteArray(3, '\0'));
            put16(b, 0xFFFF);
        } else {
            // A result that could not be worked out is stored as 0.
            putDouble(b, v.known ? v.num : 0.0);
        }
        put16(b, isVolatileFormula(c.formula) ? 0x0001 : 0);  // always calculate
        put32(b, 0);
        // Takes the next compiled formula, so this method must run exactly once per formula cell
        // and in the order of compileCells().
        const QByteArray tokens = formulas.front();
        formulas.pop_front();
        put16(b, int(tokens.size()));
        b.append(tokens);
        w.record(0x0006, b);
        // The text must come directly after its formula record, since nothing in the string record
        // says which cell it belongs to.
        if (str && !v.text.isEmpty()) {
            QByteArray sb;
            putString(sb, v.text, true);
            w.record(0x0207, sb);
        }
    }

    // The sheet's pictures: a drawing whose containers' lengths cover the shapes in later records.
    void writeDrawing(Stream& w, const Sheet* s, int si)
    {
        const int d = drawingOf[size_t(si)];
        if (!d)
            return;
        const auto& pictures = book.pictures();
        // Ids from the block that buildDrawingGroup() counted for this drawing: the group gets
        // base, the pictures base + 1 onwards. For drawing 2 with two pictures these are 2048,
        // 2049 and 2050.
        const int base = d * 1024;
        const auto& placed = s->pictures();
        QByteArrayList shapes;
        for (size_t k = 0; k < placed.size(); ++k)
            shapes << pictureShape(s, placed[k], pictures[size_t(placed[k].pictureId)], base + 1 + int(k),
                                   bseOf[size_t(placed[k].pictureId)]);
        QByteArray spgr(16, '\0');
        QByteArray groupFsp;
        put32(groupFsp, quint32(base));
        put32(groupFsp, 0x0005);  // group, patriarch
        const QByteArray group = escher(0xF, 0, 0xF004, escher(1, 0, 0xF009, spgr) + escher(2, 0, 0xF00A, groupFsp));
        // Total length of the group and all picture shapes, needed in the containers' headers
        // before most of the shapes are written.
        int spgrLen = int(group.size());
        for (const QByteArray& sp : shapes)
            spgrLen += int(sp.size());
        QByteArray fdg;
        put32(fdg, quint32(placed.size() + 1));
        put32(fdg, quint32(base + int(placed.size())));
        // These two containers are written by hand because escher() would need the whole body at
        // once. The outer length is 16 bytes for the drawing's own record, 8 for the header of the
        // inner container, and spgrLen.
        QByteArray head;
        put16(head, 0xF);
        put16(head, 0xF002);
        put32(head, quint32(16 + 8 + spgrLen));
        head.append(escher(0, d, 0xF008, fdg));
        put16(head, 0xF);
        put16(head, 0xF003);
        put32(head, quint32(spgrLen));
        head.append(group);
        // The first record carries the container headers, the group and the first picture; later
        // records hold one shape each. Each is followed by its object record, and that pairing by
        // order is what ties a shape to its object.
        for (int k = 0; k < int(shapes.size()); ++k) {
            w.record(0x00EC, k == 0 ? head + shapes[k] : shapes[k]);
            w.record(0x005D, pictureObj(k + 1));
        }
    }

    // Window settings: the sheet's window, zoom, frozen panes and selection.
    void writeWindow(Stream& w, const Sheet* s, int si)
    {
        const bool frozen = s->splitRow() > 0 || s->splitCol() > 0;
        const bool active = si == book.activeSheet();
        {
            QByteArray b;
            // Only the active sheet gets the bits 0x0600, which mark it as selected and shown. The
            // bits 0x0108 say that the panes are frozen and not merely split.
            put16(b, 0x00B4 | (s->displayGridlines() ? 0x0002 : 0) | (frozen ? 0x0108 : 0) | (active ? 0x0600 : 0));
            put16(b, 0);
            put16(b, 0);
            put16(b, 64);
            put16(b, 0);
            put16(b, 0);
            put16(b, 0);
            put32(b, 0);
            w.record(0x023E, b);
        }
        if (s->zoom() != 100) {
            // Zoom as a fraction, so 75 percent is 75 / 100. At 100 the record is left out.
            QByteArray b;
            put16(b, s->zoom());
            put16(b, 100);
            w.record(0x00A0, b);
        }
        // Number of the pane that holds the cursor: 3 is the top left or only one, 2 the bottom
        // left, 1 the top right, 0 the bottom right. One frozen row and no frozen column gives
        // pane 2.
        int pane = 3;
        if (frozen) {
            pane = (s->splitRow() > 0 && s->splitCol() > 0) ? 0 : (s->splitRow() > 0 ? 2 : 1);
            QByteArray b;
            // With frozen panes the split position is a number of columns and rows. The same
            // numbers are then the first row and column shown beyond the split, so the scrolling
            // part starts right after the frozen one.
            put16(b, s->splitCol());
            put16(b, s->splitRow());
            put16(b, s->splitRow());
            put16(b, s->splitCol());
            put8(b, pane);
            put8(b, 0);
            w.record(0x0041, b);
        }
        // The cursor goes to the first cell outside the frozen part, so that it lies in the pane
        // named in the record: with one frozen row that is A2.
        const int r = frozen ? s->splitRow() : 0;
        const int c = frozen ? std::min(s->splitCol(), 255) : 0;
        QByteArray b;
        put8(b, pane);
        put16(b, r);
        put16(b, c);
        put16(b, 0);
        put16(b, 1);
        put16(b, r);
        put16(b, r);
        put8(b, c);
        put8(b, c);
        w.record(0x001D, b);
    }

    // Merged cells, at most 1026 to a record.
    void writeMerges(Stream& w, const Sheet* s)
    {
        const auto& merges = s->merges();
        // A full record is 2 + 1026 * 8 = 8210 bytes and stays below kMaxRecord, so it is not
        // split. Each record has its own count: 1500 ranges give records of 1026 and 474. Without
        // merged cells nothing is written.
        for (size_t m = 0; m < merges.size(); m += 1026) {
            const size_t count = std::min<size_t>(1026, merges.size() - m);
            QByteArray b;
            put16(b, int(count));
            for (size_t k = m; k < m + count; ++k) {
                put16(b, merges[k].rowFirst);
                put16(b, merges[k].rowLast);
                put16(b, merges[k].colFirst);
                put16(b, merges[k].colLast);
            }
            w.record(0x00E5, b);
        }
    }
};

}  // namespace

bool writeXls(const Book& book, QByteArray* out, QString* error)
{
    return XlsWriter(book).write(out, error);
}

// ---------------------------------------------------------------- reading

namespace {

// Turns a FreeXL result code into text for the user. Codes with the same meaning for the user
// share a message; the rest show their number.
QString freexlError(int code)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return QStringLiteral("file not found");
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("out of memory");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE:
        return QStringLiteral("not an XLS workbook (bad compound file header)");
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
    case FREEXL_CFBF_EMPTY_FAT_CHAIN:
    case FREEXL_CFBF_ILLEGAL_FAT_ENTRY:
    case FREEXL_INVALID_MINI_STREAM:
    case FREEXL_CFBF_ILLEGAL_MINI_FAT_ENTRY:
        return QStringLiteral("the file is damaged or truncated");
    case FREEXL_BIFF_INVALID_BOF:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return QStringLiteral("the file holds no XLS workbook");
    case FREEXL_BIFF_INVALID_SST:
    case FREEXL_BIFF_ILLEGAL_SST_INDEX:
        return QStringLiteral("the workbook's string table is damaged");
    case FREEXL_UNSUPPORTED_CHARSET:
    case FREEXL_INVALID_CHARACTER:
        return QStringLiteral("the workbook's texts cannot be decoded");
    default:
        return QStringLiteral("the workbook cannot be read (error %1)").arg(code);
    }
}

// Day number of the 1900 date system (with its 29 February 1900).
double serialFromDate(const QDate& d)
{
    // Counting from 30 December 1899 gives 61 for 1 March 1900, the number that day has in a
    // system that also counts a 29 February 1900.
    return double(QDate(1899, 12, 30).daysTo(d));
}

// FreeXL hands dates and times over as text, and this turns them back into a day number with the
// time as a fraction: "2024-01-01 12:00:00" gives 45292.5 and "18:00:00" alone gives 0.75. The
// result has a meaning only if ok is true; the caller keeps the text otherwise.
double serialFromText(int type, const char* text, bool* ok)
{
    const QString t = QString::fromUtf8(text);
    *ok = true;
    if (type == FREEXL_CELL_DATE) {
        const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
        *ok = d.isValid();
        return serialFromDate(d);
    }
    if (type == FREEXL_CELL_TIME) {
        const QTime tm = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
        *ok = tm.isValid();
        return tm.msecsSinceStartOfDay() / 86400000.0;
    }
    const QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    *ok = dt.isValid();
    return serialFromDate(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

}  // namespace

// Adds a sheet to the book for each one in the file and copies its values. Numbers, dates and
// texts are passed on without a format, so a date arrives as a plain day number. On a failure part
// way, the sheets added so far stay in the book.
bool readXlsWithFreexl(Book& book, const QString& file, QString* error)
{
    const void* handle = nullptr;
    const QByteArray path = QFile::encodeName(file);
    int rc = freexl_open(path.constData(), &handle);
    if (rc != FREEXL_OK) {
        // A failed open can still leave a handle, which has to be released here because the Closer
        // below does not exist yet.
        if (handle)
            freexl_close(handle);
        *error = freexlError(rc);
        return false;
    }
    // Closes the workbook on each of the returns below. The names and texts FreeXL returns belong
    // to it, so they are copied into QStrings while the handle is open.
    struct Closer
    {
        const void* h;
        ~Closer() { freexl_close(h); }
    } closer{handle};
    unsigned int info = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
        info == FREEXL_BIFF_OBFUSCATED) {
        *error = QStringLiteral("the workbook is protected by a password");
        return false;
    }
    unsigned int sheetCount = 0;
    rc = freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount);
    if (rc != FREEXL_OK || sheetCount == 0) {
        *error = rc != FREEXL_OK ? freexlError(rc) : QStringLiteral("the workbook has no sheet");
        return false;
    }
    for (unsigned short si = 0; si < sheetCount; ++si) {
        const char* utf8Name = nullptr;
        rc = freexl_get_worksheet_name(handle, si, &utf8Name);
        if (rc != FREEXL_OK) {
            *error = freexlError(rc);
            return false;
        }
        const QString raw = QString::fromUtf8(utf8Name ? utf8Name : "");
        QString name = raw.isEmpty() ? QStringLiteral("Sheet") : raw.left(31);
        // Tries numbered names until the book accepts one. The name is cut to 27 characters first,
        // so that with " (2)" it comes to the 31 that a sheet name may have.
        for (int n = 2; !book.sheetNameProblem(name).isEmpty(); ++n)
            name = raw.left(27) + QStringLiteral(" (%1)").arg(n);
        Sheet* sheet = book.addSheet(name);
        if (!sheet) {
            *error = book.errorMessage();
            return false;
        }
        // The calls for dimensions and cell values take no sheet number and work on the selected
        // sheet, so this has to come before them.
        rc = freexl_select_active_worksheet(handle, si);
        if (rc != FREEXL_OK) {
            *error = freexlError(rc);
            return false;
        }
        unsigned int rows = 0;
        unsigned short cols = 0;
        rc = freexl_worksheet_dimensions(handle, &rows, &cols);
        if (rc != FREEXL_OK) {
            *error = freexlError(rc);
            return false;
        }
        rows = std::min<unsigned int>(rows, 65536);
        for (unsigned int r = 0; r < rows; ++r) {
            // Rows and columns beyond the size of an XLS sheet are not read, whatever dimensions
            // the file reports.
            for (unsigned short c = 0; c < cols && c < 256; ++c) {
                FreeXL_CellValue v;
                rc = freexl_get_cell_value(handle, r, c, &v);
                if (rc != FREEXL_OK) {
                    *error = freexlError(rc);
                    return false;
                }
                switch (v.type) {
                case FREEXL_CELL_INT:
                    sheet->writeNum(int(r), c, v.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    sheet->writeNum(int(r), c, v.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    sheet->writeStr(int(r), c, QString::fromUtf8(v.value.text_value));
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: {
                    bool ok = false;
                    const double serial = serialFromText(v.type, v.value.text_value, &ok);
                    // Text that does not parse as a date or time is kept as a string, so the
                    // cell's content is not lost.
                    if (ok)
                        sheet->writeNum(int(r), c, serial);
                    else
                        sheet->writeStr(int(r), c, QString::fromUtf8(v.value.text_value));
                    break;
                }
                // Empty cells and other kinds write nothing, so the new sheet has no cell there.
                default:
                    break;
                }
            }
        }
    }
    return true;
}

}  // namespace detail
}  // namespace sheets
