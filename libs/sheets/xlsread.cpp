// Reading XLS workbooks: the compound file and the BIFF8 records with cell values, formula
// results, merges, column widths and row heights. Workbooks of older BIFF versions go to
// libfreexl, which reads their values.
#include "sheets_p.h"

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace sheets {
namespace detail {

bool readXlsWithFreexl(Book& book, const QString& file, QString* error);

namespace {

// rd16 and rd32 decode little-endian values at any byte offset, aligned or not. They check no
// range, so the caller must first make sure that the whole value lies inside b.
quint16 rd16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 rd32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
double rdDouble(const QByteArray& b, qsizetype at)
{
    double v;
    std::memcpy(&v, b.constData() + at, 8);
    return v;
}

// The "Workbook" stream of a compound file.
bool workbookStream(const QByteArray& file, QByteArray* out, QString* error)
{
    // Ends a sector chain. The free-sector mark 0xFFFFFFFF is larger still, so tests for s < kEnd
    // stop at both.
    constexpr quint32 kEnd = 0xFFFFFFFE;
    if (file.size() < 512 || !file.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        *error = QStringLiteral("not an XLS workbook (bad compound file header)");
        return false;
    }
    // Sector sizes are stored as powers of two: 9 means 512 bytes, 12 means 4096, and a mini shift
    // of 6 means 64. Other values are refused, which also keeps the shift in sectorSize within
    // range.
    const int shift = rd16(file, 0x1E);
    const int miniShift = rd16(file, 0x20);
    if ((shift != 9 && shift != 12) || miniShift != 6) {
        *error = QStringLiteral("not an XLS workbook (bad sector size)");
        return false;
    }
    const qint64 sectorSize = qint64(1) << shift;
    const qint64 sectorCount = (file.size() + sectorSize - 1) / sectorSize;  // upper bound
    // The header takes the place of one sector, hence the + 1: with 512-byte sectors, sector 0
    // starts at 512 and sector 2 at 1536.
    auto sectorOffset = [&](quint32 id) { return (qint64(id) + 1) * sectorSize; };
    auto sectorValid = [&](quint32 id) { return sectorOffset(id) + sectorSize <= file.size(); };
    const QString damaged = QStringLiteral("the file is damaged or truncated");

    // Sector allocation table, from the header's list and its continuation sectors.
    std::vector<quint32> fatSectors;
    const quint32 numFat = rd32(file, 0x2C);
    for (int i = 0; i < 109 && fatSectors.size() < numFat; ++i)
        fatSectors.push_back(rd32(file, 0x4C + i * 4));
    quint32 difat = rd32(file, 0x44);
    // guard stops a list that loops back on itself: without a loop it cannot have more links than
    // the file has sectors.
    for (qint64 guard = 0; fatSectors.size() < numFat && difat < kEnd; ++guard) {
        if (!sectorValid(difat) || guard > sectorCount) {
            *error = damaged;
            return false;
        }
        const qint64 off = sectorOffset(difat);
        const int perSector = int(sectorSize / 4) - 1;
        for (int i = 0; i < perSector && fatSectors.size() < numFat; ++i)
            fatSectors.push_back(rd32(file, off + i * 4));
        difat = rd32(file, off + perSector * 4);
    }
    // Bounding numFat by the file's sector count comes before the reserve below, which would
    // otherwise ask for memory on the word of a damaged header.
    if (fatSectors.size() < numFat || numFat > quint32(sectorCount)) {
        *error = damaged;
        return false;
    }
    std::vector<quint32> fat;
    fat.reserve(size_t(numFat) * size_t(sectorSize / 4));
    for (quint32 s : fatSectors) {
        if (!sectorValid(s)) {
            *error = damaged;
            return false;
        }
        const qint64 off = sectorOffset(s);
        for (qint64 i = 0; i < sectorSize / 4; ++i)
            fat.push_back(rd32(file, off + i * 4));
    }
    // Follows the allocation table from start, where fat[s] names the sector after s, and collects
    // the sectors' bytes. A limit of -1 reads to the end mark. Otherwise reading stops once limit
    // bytes are there and the surplus is cut: 1000 bytes take two 512-byte sectors, 1024 bytes cut
    // to 1000. It fails on a loop, on a number outside the table or the file, and on a chain
    // shorter than limit.
    auto readChain = [&](quint32 start, qint64 limit, QByteArray* data) {
        data->clear();
        quint32 s = start;
        for (qint64 guard = 0; s < kEnd; ++guard) {
            if (guard > sectorCount || s >= fat.size() || !sectorValid(s))
                return false;
            data->append(file.constData() + sectorOffset(s), int(sectorSize));
            if (limit >= 0 && data->size() >= limit)
                break;
            s = fat[s];
        }
        if (limit >= 0) {
            if (data->size() < limit)
                return false;
            data->truncate(limit);
        }
        return true;
    };
    QByteArray dir;
    if (!readChain(rd32(file, 0x30), -1, &dir) || dir.size() < 128) {
        *error = damaged;
        return false;
    }
    qint64 entry = -1;
    for (qint64 off = 0; off + 128 <= dir.size(); off += 128) {
        // Directory entries are 128 bytes each, with the UTF-16 name first, its length in bytes at
        // 64 and the entry type at 66, where 2 is a stream. The length includes the closing null:
        // Workbook has 18 bytes, and 18 / 2 - 1 gives 8 characters.
        const int nameLen = rd16(dir, off + 64);
        if (dir.at(off + 66) != 2 || nameLen < 2 || nameLen > 64)
            continue;
        const QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(dir.constData() + off),
                                                nameLen / 2 - 1);
        if (name.compare(QLatin1String("Workbook"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("Book"), Qt::CaseInsensitive) == 0) {
            entry = off;
            break;
        }
    }
    if (entry < 0) {
        *error = QStringLiteral("the file holds no XLS workbook");
        return false;
    }
    const quint32 start = rd32(dir, entry + 116);
    const qint64 size = rd32(dir, entry + 120);
    if (size > file.size()) {
        *error = damaged;
        return false;
    }
    // The header's cutoff at 0x38 decides where a stream is stored: from that size on in ordinary
    // sectors, below it in 64-byte mini sectors.
    if (size >= qint64(rd32(file, 0x38))) {
        if (!readChain(start, size, out)) {
            *error = damaged;
            return false;
        }
        return true;
    }
    // Small streams live in the mini stream, addressed through the mini allocation table.
    QByteArray miniStream, miniFatData;
    // The first directory entry is the root, and its start and size describe the mini stream
    // itself, which is stored in ordinary sectors like the table that goes with it.
    if (!readChain(rd32(dir, 116), rd32(dir, 120), &miniStream) ||
        !readChain(rd32(file, 0x3C), -1, &miniFatData)) {
        *error = damaged;
        return false;
    }
    out->clear();
    quint32 s = start;
    // Same walk as readChain(), with 64-byte pieces of miniStream and four-byte links in
    // miniFatData. The tests have to precede the append and the link lookup, as both use s as an
    // index.
    for (qint64 guard = 0; out->size() < size; ++guard) {
        const qint64 off = qint64(s) * 64;
        if (s >= kEnd || guard > miniStream.size() / 64 || off + 64 > miniStream.size() ||
            qint64(s) * 4 + 4 > miniFatData.size()) {
            *error = damaged;
            return false;
        }
        out->append(miniStream.constData() + off, 64);
        s = rd32(miniFatData, qint64(s) * 4);
    }
    out->truncate(size);
    return true;
}

// One BIFF record. Continuations stay separate pieces instead of being joined to data, because
// StringReader has to know where each begins to find the flag byte there.
struct Record
{
    int id;
    QByteArray data;
    QList<QByteArray> continues;
};

// Reads strings that may run on into CONTINUE records; a continued run of characters
// starts with its own compression flag.
class StringReader
{
public:
    explicit StringReader(QList<QByteArray> parts) : m_parts(std::move(parts)) {}

    // Reads the character count (two bytes or one), flags, optional sizes of formatting runs and
    // extra data, the characters, and skips the extras. The reader is left at the start of the
    // next string, which readGlobals() relies on when it reads the shared strings in a row. On
    // false, out may hold part of the text.
    bool readString(bool longLength, QString* out)
    {
        quint32 cch = 0, flags = 0;
        if (!readInt(longLength ? 2 : 1, &cch) || !readInt(1, &flags))
            return false;
        quint32 runs = 0, ext = 0;
        if ((flags & 0x08) && !readInt(2, &runs))
            return false;
        if ((flags & 0x04) && !readInt(4, &ext))
            return false;
        bool wide = flags & 0x01;
        out->clear();
        out->reserve(int(cch));
        while (quint32(out->size()) < cch) {
            // The width can change at such a break: a text may begin in single bytes and go on in
            // UTF-16, so wide is set anew from the flag.
            if (m_pos >= m_parts[m_part].size()) {
                // The characters go on in the next record, after a new flag byte.
                if (++m_part >= m_parts.size())
                    return false;
                m_pos = 0;
                if (m_parts[m_part].isEmpty())
                    return false;
                wide = m_parts[m_part].at(0) & 0x01;
                m_pos = 1;
                continue;
            }
            const QByteArray& p = m_parts[m_part];
            if (wide) {
                if (m_pos + 2 > p.size())
                    return false;
                out->append(QChar(rd16(p, m_pos)));
                m_pos += 2;
            } else {
                out->append(QChar(uchar(p.at(m_pos))));
                m_pos += 1;
            }
        }
        // Formatting runs take four bytes each; 3 runs and 10 extra bytes skip 22.
        return skip(qint64(runs) * 4 + ext);
    }
    // Takes the little-endian number byte by byte so that it can cross into the next part; empty
    // parts are passed over. Unlike the character loop it expects no flag byte at a break.
    bool readInt(int bytes, quint32* v)
    {
        *v = 0;
        for (int i = 0; i < bytes; ++i) {
            while (m_part < m_parts.size() && m_pos >= m_parts[m_part].size()) {
                ++m_part;
                m_pos = 0;
            }
            if (m_part >= m_parts.size())
                return false;
            *v |= quint32(uchar(m_parts[m_part].at(m_pos++))) << (8 * i);
        }
        return true;
    }
    bool skip(qint64 n)
    {
        while (n > 0) {
            if (m_part >= m_parts.size())
                return false;
            const qint64 room = m_parts[m_part].size() - m_pos;
            if (room >= n) {
                m_pos += n;
                return true;
            }
            n -= room;
            ++m_part;
            m_pos = 0;
        }
        return true;
    }

private:
    QList<QByteArray> m_parts;
    int m_part = 0;
    qint64 m_pos = 0;
};

// Unpacks a 30-bit number with two flag bits. Bit 1 marks a signed integer, otherwise the upper
// bits are the top of a double whose lower bits are zero; bit 0 divides by 100. So 0x193 is 403,
// 403 >> 2 is 100, and 100 / 100 gives 1.0, while 0x3FF00000 is the double 1.0.
double decodeRk(quint32 rk)
{
    double v;
    if (rk & 0x02) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&v, &bits, 8);
    }
    return (rk & 0x01) ? v / 100.0 : v;
}

QString errorText(int code)
{
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    default:
        return QStringLiteral("#N/A");
    }
}

struct SheetInfo
{
    QString name;
    quint32 offset;
};

// The stream's records, with their CONTINUE records attached.
bool splitRecords(const QByteArray& stream, std::vector<Record>* records, QString* error)
{
    for (qint64 pos = 0; pos + 4 <= stream.size();) {
        const int id = rd16(stream, pos);
        const int len = rd16(stream, pos + 2);
        if (pos + 4 + len > stream.size()) {
            *error = QStringLiteral("the workbook stream is truncated");
            return false;
        }
        const QByteArray data = stream.mid(pos + 4, len);
        if (id == 0x003C && !records->empty())
            records->back().continues.append(data);
        else if (id != 0 || len != 0)
            records->push_back({id, data, {}});
        pos += 4 + len;
    }
    return true;
}

// The workbook globals: the worksheets' names and offsets, and the shared strings.
bool readGlobals(const std::vector<Record>& records, std::vector<SheetInfo>* sheetInfos, QStringList* sst,
                 QString* error)
{
    for (size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        if (r.id == 0x000A)
            break;
        // With a password record present the contents of later records are encrypted, so reading
        // stops before they are taken for data.
        if (r.id == 0x002F) {
            *error = QStringLiteral("the workbook is protected by a password");
            return false;
        }
        if (r.id == 0x0085 && r.data.size() >= 8) {
            const int type = uchar(r.data.at(5));
            StringReader sr({r.data.mid(6)});
            QString name;
            if (!sr.readString(false, &name)) {
                *error = QStringLiteral("damaged sheet list");
                return false;
            }
            if (type == 0)  // worksheets; charts and macro sheets are left out
                sheetInfos->push_back({name, rd32(r.data, 0)});
        } else if (r.id == 0x00FC && r.data.size() >= 8) {
            const quint32 unique = rd32(r.data, 4);
            QList<QByteArray> parts{r.data.mid(8)};
            parts.append(r.continues);
            StringReader sr(parts);
            // Cells refer to strings by position, and each string starts where the one before it
            // ended, so one unreadable string makes the rest useless and fails the load.
            for (quint32 k = 0; k < unique; ++k) {
                QString s;
                if (!sr.readString(true, &s)) {
                    *error = QStringLiteral("the workbook's string table is damaged");
                    return false;
                }
                *sst << s;
            }
        }
    }
    return true;
}

// Record index by stream offset, to find each sheet's BOF.
std::map<quint32, size_t> recordIndexByOffset(const std::vector<Record>& records)
{
    std::map<quint32, size_t> indexAt;
    // Each record takes four header bytes plus its data, as do the continuations: a first record
    // with 16 data bytes puts the second at 20.
    quint32 pos = 0;
    for (size_t k = 0; k < records.size(); ++k) {
        indexAt[pos] = k;
        pos += 4 + quint32(records[k].data.size());
        for (const QByteArray& c : records[k].continues)
            pos += 4 + quint32(c.size());
    }
    return indexAt;
}

// The cells, merges, column widths and row heights of one sheet, from the record after its BOF
// to its EOF.
bool readSheet(Sheet* sheet, const std::vector<Record>& records, size_t bof, const QStringList& sst, QString* error)
{
    // BIFF8 sheets have 65536 rows and 256 columns; cells outside are dropped without an error.
    auto cellOk = [&](int row, int col) { return row < 65536 && col < 256; };
    auto setError = [&](int row, int col, const QString& text) {
        if (!cellOk(row, col))
            return;
        sheet->writeBlank(row, col);
        Cell* c = const_cast<Cell*>(sheet->cell(row, col));
        c->type = CELLTYPE_ERROR;
        c->text = text;
    };
    for (size_t k = bof + 1; k < records.size(); ++k) {
        const Record& r = records[k];
        const QByteArray& d = r.data;
        if (r.id == 0x000A || r.id == 0x0809)
            break;
        // Cell records begin with row and column, and a single cell's content starts at byte 6,
        // after the format index. Records too short for both get 0 here and fail the size tests in
        // the cases.
        const int row = d.size() >= 4 ? rd16(d, 0) : 0;
        const int col = d.size() >= 4 ? rd16(d, 2) : 0;
        switch (r.id) {
        case 0x00FD:  // string from the table
            if (d.size() >= 10 && cellOk(row, col)) {
                const quint32 idx = rd32(d, 6);
                if (idx >= quint32(sst.size())) {
                    *error = QStringLiteral("the workbook's string table is damaged");
                    return false;
                }
                sheet->writeStr(row, col, sst[int(idx)]);
            }
            break;
        case 0x0204:  // string in the cell
        case 0x00D6: {
            QList<QByteArray> parts{d.mid(6)};
            parts.append(r.continues);
            StringReader sr(parts);
            QString s;
            if (d.size() >= 9 && cellOk(row, col) && sr.readString(true, &s))
                sheet->writeStr(row, col, s);
            break;
        }
        case 0x0203:
            if (d.size() >= 14 && cellOk(row, col))
                sheet->writeNum(row, col, rdDouble(d, 6));
            break;
        case 0x027E:
            if (d.size() >= 10 && cellOk(row, col))
                sheet->writeNum(row, col, decodeRk(rd32(d, 6)));
            break;
        case 0x00BD:  // several RK numbers
            // The row and first column are followed by six-byte pairs of format index and RK
            // value, and the last column closes the record in two bytes, hence size - 2. Three
            // numbers make 24 bytes, read at p = 4, 10 and 16.
            for (qint64 p = 4, c = col; p + 6 <= d.size() - 2; p += 6, ++c)
                if (cellOk(row, int(c)))
                    sheet->writeNum(row, int(c), decodeRk(rd32(d, p + 2)));
            break;
        case 0x0201:
            if (d.size() >= 6 && cellOk(row, col))
                sheet->writeBlank(row, col);
            break;
        case 0x00BE:  // several blanks
            for (qint64 p = 4, c = col; p + 2 <= d.size() - 2; p += 2, ++c)
                if (cellOk(row, int(c)))
                    sheet->writeBlank(row, int(c));
            break;
        case 0x0205:
            if (d.size() >= 8 && cellOk(row, col)) {
                if (d.at(7))
                    setError(row, col, errorText(uchar(d.at(6))));
                else
                    sheet->writeBool(row, col, d.at(6) != 0);
            }
            break;
        case 0x0006:  // formula: its last result
            if (d.size() >= 20 && cellOk(row, col)) {
                // A number fills bytes 6 to 13 as a double. 0xFFFF in the last two marks another
                // kind of result: byte 6 then gives the kind, and byte 8 the truth value or error
                // code.
                if (rd16(d, 12) == 0xFFFF) {
                    const int type = uchar(d.at(6));
                    if (type == 0) {
                        QString s;
                        if (k + 1 < records.size() && records[k + 1].id == 0x0207) {
                            QList<QByteArray> parts{records[k + 1].data};
                            parts.append(records[k + 1].continues);
                            StringReader sr(parts);
                            sr.readString(true, &s);
                        }
                        sheet->writeStr(row, col, s);
                    } else if (type == 1) {
                        sheet->writeBool(row, col, d.at(8) != 0);
                    } else if (type == 2) {
                        setError(row, col, errorText(uchar(d.at(8))));
                    } else {
                        sheet->writeStr(row, col, QString());
                    }
                } else {
                    sheet->writeNum(row, col, rdDouble(d, 6));
                }
            }
            break;
        case 0x00E5:  // merged ranges
            if (d.size() >= 2) {
                const int count = rd16(d, 0);
                for (int m = 0; m < count && 2 + m * 8 + 8 <= d.size(); ++m) {
                    const int p = 2 + m * 8;
                    const int r1 = rd16(d, p), r2 = rd16(d, p + 2), c1 = rd16(d, p + 4), c2 = rd16(d, p + 6);
                    if (r1 <= r2 && c1 <= c2 && c2 < 256)
                        sheet->setMerge(r1, r2, c1, c2);
                }
            }
            break;
        case 0x007D:  // column widths
            if (d.size() >= 10) {
                // A last column above 255 is cut to the sheet's edge. Widths come in 1/256 of a
                // character, so 2560 is 10 before the conversion.
                const int c1 = rd16(d, 0), c2 = std::min(255, int(rd16(d, 2)));
                if (c1 <= c2)
                    sheet->setCol(c1, c2, charsFromStoredWidth(rd16(d, 4) / 256.0), nullptr,
                                  rd16(d, 8) & 0x0001);
            }
            break;
        case 0x0208:  // row heights
            // Bit 0x0040 marks a height that was set explicitly. Heights are in twentieths of a
            // point, in the lower 15 bits: 300 gives 15. Bit 0x0020 is the hidden flag.
            if (d.size() >= 16 && (rd16(d, 12) & 0x0040))
                sheet->setRow(row, (rd16(d, 6) & 0x7FFF) / 20.0, nullptr, rd16(d, 12) & 0x0020);
            break;
        default:
            break;
        }
    }
    return true;
}

}  // namespace

// Loads the sheets into book step by step: workbookStream() unpacks the container, splitRecords()
// cuts the stream, readGlobals() lists sheets and strings, and readSheet() fills each sheet. error
// must not be null and is set on failure; the book may by then hold some of the sheets.
bool readXls(Book& book, const QString& file, QString* error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return false;
    }
    const QByteArray bytes = f.readAll();
    QByteArray stream;
    if (!workbookStream(bytes, &stream, error))
        return false;
    std::vector<Record> records;
    if (!splitRecords(stream, &records, error))
        return false;
    // The stream has to open with a BOF record, whose first two bytes give the BIFF version tested
    // next.
    if (records.empty() || records.front().id != 0x0809 || records.front().data.size() < 4) {
        *error = QStringLiteral("the file holds no XLS workbook");
        return false;
    }
    if (rd16(records.front().data, 0) != 0x0600) {
        // Older BIFF versions.
        return readXlsWithFreexl(book, file, error);
    }
    std::vector<SheetInfo> sheetInfos;
    QStringList sst;
    if (!readGlobals(records, &sheetInfos, &sst, error))
        return false;
    if (sheetInfos.empty()) {
        *error = QStringLiteral("the workbook has no sheet");
        return false;
    }
    const std::map<quint32, size_t> indexAt = recordIndexByOffset(records);
    for (const SheetInfo& info : sheetInfos) {
        QString name = info.name.isEmpty() ? QStringLiteral("Sheet") : info.name.left(31);
        for (int n = 2; !book.sheetNameProblem(name).isEmpty(); ++n)
            name = info.name.left(27) + QStringLiteral(" (%1)").arg(n);
        Sheet* sheet = book.addSheet(name);
        if (!sheet) {
            *error = book.errorMessage();
            return false;
        }
        auto it = indexAt.find(info.offset);
        // The offset from the sheet list has to hit the start of a BOF record exactly.
        if (it == indexAt.end() || records[it->second].id != 0x0809) {
            *error = QStringLiteral("sheet \"%1\" is missing").arg(info.name);
            return false;
        }
        if (!readSheet(sheet, records, it->second, sst, error))
            return false;
    }
    return true;
}

}  // namespace detail
}  // namespace sheets
