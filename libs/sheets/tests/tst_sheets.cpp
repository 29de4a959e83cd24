/*
 * Builds workbooks through the sheets API in both the XLS and the XLSX kind, saves them and checks
 * what comes back. Many tests read the file twice: with the library's own loadBook, and with a
 * Python script whose JSON dump stands as a second opinion, so that a mistake shared by writer and
 * reader still shows. Hand-made byte streams, damaged files and a workbook written by openpyxl
 * cover input that the library did not write itself. Books are held in BookPtr, and the files go
 * to temporary folders or, on request, to a folder that keeps them.
 */
#include "sheets.h"
#include "xlsformatcache.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <QtGui/private/qzipreader_p.h>

using namespace sheets;

namespace {

// The text mixes letters that fit in one byte of Latin-1, such as á and ô, with others that do
// not, such as ľ and č. A writer that stored it in the one-byte form of the binary format would
// therefore lose letters, and the comparison after loading would fail.
const QString kSlovak = QStringLiteral("Žltý kôň úpäl ďábelské ódy: á č ľ ň š ť ž ô");

// Lets a unique_ptr end a book through release() instead of delete. Tests can then return early
// from a failing QVERIFY and the book still ends.
struct BookDeleter
{
    void operator()(Book* b) const
    {
        // A unique_ptr does not call its deleter for a null pointer, so this check only matters
        // when the deleter is called directly.
        if (b)
            b->release();
    }
};
using BookPtr = std::unique_ptr<Book, BookDeleter>;

// Writes a 24 by 16 pixel image into the given folder and returns its path. The file has to exist
// before fillBook() runs, because that hands the path to addPicture() and expects index 0 back.
QString pngFile(const QString& dir)
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(QColor(0, 173, 239));
    const QString path = dir + QStringLiteral("/logo.png");
    image.save(path, "PNG");
    return path;
}

// A workbook that uses every operation the exports call.
void fillBook(Book* book, const QString& picture)
{
    // QVERIFY and QCOMPARE leave only the function they stand in, and they need one that returns
    // void. A failure here ends fillBook() but not the test that called it, so the caller has to
    // ask QTest::currentTestFailed() afterwards.
    QVERIFY(book->setLocale(QStringLiteral("UTF-8")));
    book->setDefaultFont(QStringLiteral("MS Shell Dlg 2"), 10);
    book->setRgbMode(true);
    const int hm = book->addCustomNumFormat(QStringLiteral("[h]:mm"));
    const int d2 = book->addCustomNumFormat(QStringLiteral("#0.00"));
    // Number formats below 164 are reserved for the built-in ones in both file formats, so a
    // custom format must get 164 or more. Adding the same text a second time has to give the same
    // number and not a second entry.
    QVERIFY(hm >= 164);
    QCOMPARE(book->addCustomNumFormat(QStringLiteral("[h]:mm")), hm);
    const Color blue = book->colorPack(0, 173, 239);
    const Color grey = book->colorPack(250, 250, 250);
    const int pic = book->addPicture(picture);
    QCOMPARE(pic, 0);

    Font* bold = book->addFont();
    bold->setBold();
    bold->setSize(14);
    bold->setColor(blue);
    // The new font starts from the settings of the bold one and then goes its own way. The
    // read-back expects the header still bold in 00ADEF and the rotated cell in red Arial, so a
    // change to the copy must not reach the font it came from.
    Font* red = book->addFont(bold);
    red->setBold(false);
    red->setColor(COLOR_RED);
    red->setName(QStringLiteral("Arial"));

    Format* header = book->addFormat();
    header->setFont(bold);
    header->setBorder(BORDERSTYLE_MEDIUM);
    header->setBorderColor(COLOR_BLACK);
    header->setAlignH(ALIGNH_CENTER);
    header->setAlignV(ALIGNV_CENTER);
    header->setFillPattern(FILLPATTERN_SOLID);
    header->setPatternForegroundColor(COLOR_TURQUOISE);
    Format* cell = book->addFormat();
    cell->setBorder(BORDERSTYLE_THIN);
    cell->setBorderColor(COLOR_GRAY25);
    cell->setAlignH(ALIGNH_LEFT);
    cell->setWrap();
    // Taking the cell format as a template brings the thin grey border and the wrapping along;
    // only the number format and the alignment are replaced. The dump later expects all four on
    // cell (2, 2): thin, C0C0C0, wrapped and right-aligned.
    Format* time = book->addFormat(cell);
    time->setNumFormat(hm);
    time->setAlignH(ALIGNH_RIGHT);
    Format* num = book->addFormat(cell);
    num->setNumFormat(d2);
    Format* rotated = book->addFormat();
    rotated->setRotation(90);
    rotated->setFont(red);
    Format* sep = book->addFormat();
    sep->setBorderTop(BORDERSTYLE_THIN);
    sep->setBorderTopColor(blue);
    sep->setBorderBottom(BORDERSTYLE_THIN);
    sep->setBorderBottomColor(grey);
    sep->setFillPattern(FILLPATTERN_SOLID);
    sep->setPatternForegroundColor(grey);

    Sheet* s = book->addSheet(QStringLiteral("Evidencia ľudí"));
    QVERIFY(s);
    s->setDisplayGridlines(false);
    s->setPrintGridlines(false);
    s->setLandscape(true);
    s->setPaper(PAPER_A4);
    s->setMarginLeft(0.1968);
    s->setMarginRight(0.1968);
    s->setMarginTop(0.1968);
    s->setMarginBottom(0.1181);
    // One page wide and as many pages tall as needed: 0 leaves the height free. The XLSX dump has
    // to show the same pair, fitWidth 1 and fitHeight 0.
    s->setPrintFit(1, 0);
    s->setHCenter(true);
    s->setPrintRowCol(false);
    // The codes are those of the file formats: &C starts the centre part, &9 sets the font size,
    // &P is the page number and &N the number of pages. The text after them has letters beyond
    // ASCII, so the footer goes through the encoding as well.
    QVERIFY(s->setFooter(QStringLiteral("&C &9 Strana &P / &N ") + kSlovak.left(8), 0.0));
    QVERIFY(s->setCol(0, 0, 5));
    QVERIFY(s->setCol(1, 3, 20));
    QVERIFY(s->setRow(0, 25));

    QVERIFY(s->writeStr(0, 0, QStringLiteral("ID"), header));
    QVERIFY(s->writeStr(0, 1, kSlovak, header));
    QVERIFY(s->writeStr(0, 2, QStringLiteral("Čas"), header));
    QVERIFY(s->writeStr(0, 3, QStringLiteral("Suma"), header));
    for (int r = 1; r <= 5; ++r) {
        // Blank formatted cells first, values without a format after: the format stays.
        for (int c = 0; c < 4; ++c)
            QVERIFY(s->writeBlank(r, c, c == 2 ? time : (c == 3 ? num : cell)));
        // Numbers are chosen so that the results are easy to work out. Column D holds 1.25, 2.5,
        // 3.75, 5 and 6.25, which add up to 18.75, and column C holds r hours as a fraction of a
        // day, which suits the [h]:mm format.
        QVERIFY(s->writeNum(r, 0, r));
        QVERIFY(s->writeStr(r, 1, QStringLiteral("Osoba %1 – ťava").arg(r)));
        QVERIFY(s->writeNum(r, 2, r / 24.0));
        QVERIFY(s->writeNum(r, 3, r * 1.25));
    }
    // Arguments may be separated by semicolons, and a leading "=" is optional, as the next formula
    // shows. Rows are counted from 0 in calls but from 1 in formulas, so D2:D6 covers rows 1 to 5
    // written above.
    QVERIFY(s->writeFormula(6, 3, QStringLiteral("ROUND(SUM(D2:D6);2)"), num));
    QVERIFY(s->writeFormula(6, 2, QStringLiteral("=SUM(C2:C6)"), time));
    QVERIFY(s->writeBool(6, 0, true));
    QVERIFY(s->writeStr(7, 0, QStringLiteral("Zlúčené"), rotated));
    // Arguments run first row, last row, first column, last column, so this is A8:B9. Three merges
    // are set, and the one in row 10 is removed again by naming a cell inside it, (10, 2), not its
    // corner. Two remain for the later checks.
    QVERIFY(s->setMerge(7, 8, 0, 1));
    QVERIFY(s->setMerge(9, 9, 0, 3));
    QVERIFY(s->setMerge(10, 10, 0, 3));
    QVERIFY(s->delMerge(10, 2));
    QVERIFY(s->setPicture(11, 0, pic, 1.0, 0, 0));
    QVERIFY(s->writeStr(11, 1, QStringLiteral("Zelvano Tarvo")));
    for (int c = 0; c < 4; ++c)
        QVERIFY(s->writeStr(12, c, QStringLiteral(" "), sep));
    // Text in row 20 is removed together with its row, and text in row 13 is cleared. Neither may
    // leave a trace in the used range: the last filled row is the separator in row 12, and
    // lastRow() is one past it, 13.
    QVERIFY(s->writeStr(20, 0, QStringLiteral("removed")));
    QVERIFY(s->removeRow(20, 20));
    QVERIFY(s->writeStr(13, 3, QStringLiteral("cleared")));
    s->clear(13, 13, 0, 3);
    s->split(1, 1);
    QVERIFY(s->setHorPageBreak(8));
    QVERIFY(s->setVerPageBreak(2));
    s->setPrintRepeatRows(0, 0);
    QCOMPARE(s->lastRow(), 13);

    // A second sheet copied from the first, then changed on its own.
    Sheet* copy = book->addSheet(QStringLiteral("Kópia"), s);
    QVERIFY(copy);
    QVERIFY(copy->writeStr(1, 1, QStringLiteral("iba v kópii")));
    // Print zoom and screen zoom get different values on purpose. The XLS check expects 90 for the
    // screen, so a writer that mixed the two up would show 80.
    copy->setPrintZoom(80);
    copy->setZoom(90);
    copy->setLandscape(false);
    // The copy was changed at (1, 1) just above; the source must still hold its own text, which
    // proves that the two sheets do not share cells.
    QCOMPARE(s->readStr(1, 1), QStringLiteral("Osoba 1 – ťava"));

    // Many strings and a long one cross the record size of the binary format.
    Sheet* many = book->addSheet(QStringLiteral("Texty"));
    // These texts have 11 to 14 characters, and the letter č forces two bytes for each of them.
    // Together they take over 40 kB, while one record of the binary format holds 8224 bytes at
    // most, so the string table has to continue over several records.
    for (int r = 0; r < 1500; ++r)
        QVERIFY(many->writeStr(r, 0, QStringLiteral("riadok %1 č.").arg(r)));
    QVERIFY(many->writeStr(0, 1, QString(3000, QChar(0x010D))));
    QVERIFY(many->writeStr(1, 1, QString(6000, QLatin1Char('x'))));
    // Refers to another sheet, whose name needs quotes because of the space. D2 there holds 1.25,
    // so the stored result has to be 2.5.
    QVERIFY(many->writeFormula(2, 1, QStringLiteral("'Evidencia ľudí'!D2*2")));
    // More RGB colours than the binary palette holds.
    for (int i = 0; i < 70; ++i) {
        // Each pass makes a different colour, and green stays in range: at i = 69 it is 255 - 207
        // = 48. The binary palette has 56 places, fewer than the 70 colours. Row 1 gets (3, 252,
        // 100), the 03FC64 that the read-back looks for.
        Format* f = book->addFormat();
        f->setFillPattern(FILLPATTERN_SOLID);
        f->setPatternForegroundColor(book->colorPack(i * 3, 255 - i * 3, 100));
        QVERIFY(many->writeNum(i, 2, i, f));
    }
}

// The path of a workbook a test writes: in its temporary folder, or, with SHEETS_KEEP_DIR
// set, in that folder under the test's and row's name, kept for opening by hand or with
// tools/office_check.py.
QString workbookPath(const QTemporaryDir& dir, const QString& name)
{
    const QString keep = qEnvironmentVariable("SHEETS_KEEP_DIR");
    if (keep.isEmpty())
        return dir.filePath(name);
    // Several tests, and all rows of one test, use the same short file names, so in a shared
    // folder they would overwrite one another. Putting the test and the row in front keeps them
    // apart: row "other sheet" of formulas() with f.xls becomes formulas-other_sheet-f.xls.
    QString tag = QString::fromLatin1(QTest::currentTestFunction());
    const QString row = QString::fromUtf8(QTest::currentDataTag());
    if (!row.isEmpty())
        tag += QLatin1Char('-') + QString(row).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    QDir().mkpath(keep);
    return QDir(keep).filePath(tag + QLatin1Char('-') + name);
}

// Runs the Python dump script on a workbook and parses the JSON it prints. When the process does
// not finish within a minute or ends with an error code, a warning is logged and an empty object
// comes back, so the caller fails later on missing values and the reason stands in the test log.
QJsonObject runDump(const QString& file)
{
    QString python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(python))
        python = QStringLiteral("python3");
    QProcess p;
    p.start(python, {QFINDTESTDATA("dump_workbook.py"), file});
    if (!p.waitForFinished(60000)) {
        qWarning() << "dump timed out";
        return {};
    }
    if (p.exitCode() != 0) {
        qWarning().noquote() << p.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// The dump keys its cells by "row,column", both from 0, so D6 is "5,3". A cell that is not in the
// dump gives an empty object, and reading a field of it gives an empty string, 0 or false without
// an error.
QJsonObject cellOf(const QJsonObject& sheet, int r, int c)
{
    return sheet.value(QStringLiteral("cells")).toObject().value(QStringLiteral("%1,%2").arg(r).arg(c)).toObject();
}


// Little-endian writers for hand-made files.
void le(QByteArray& b, quint32 v, int bytes)
{
    // Lowest byte first, and whatever lies above the requested width is dropped: 0x0600 in 2 bytes
    // becomes 00 06. Values longer than 4 bytes have to be written in two halves, as is done below
    // for a double.
    for (int i = 0; i < bytes; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// One record of the binary format: 2 bytes of type, 2 bytes of body length, then the body. An
// empty body is allowed and gives just the 4 header bytes. Nothing is split into continuation
// records here, so each body has to stay within the 8224 bytes of one record.
QByteArray rec(int id, const QByteArray& body)
{
    QByteArray b;
    le(b, quint32(id), 2);
    le(b, quint32(body.size()), 2);
    return b + body;
}

// A small workbook as other programs write it: numbers as RK and MULRK records, texts in
// LABEL records and a table string with formatting runs, MULBLANK, booleans, errors and
// a formula with a text result, in a compound file whose stream lives in the mini stream.
QByteArray foreignXls()
{
    // The six bytes that cell records begin with: row, column and the index of the cell's format.
    // The stream built here holds no format records at all, so the reader has to cope with index
    // 15 pointing at nothing.
    auto cellHead = [](int row, int col) {
        QByteArray b;
        le(b, quint32(row), 2);
        le(b, quint32(col), 2);
        le(b, 15, 2);
        return b;
    };
    QByteArray bof;
    // Version 0x0600 marks the BIFF8 layout, and the next number tells what the substream holds: 5
    // for the workbook's globals. The sheet uses the same bytes with 0x10 in that place, hence the
    // copy with one byte changed.
    le(bof, 0x0600, 2);
    le(bof, 0x0005, 2);
    bof.append(QByteArray(12, '\0'));
    QByteArray sheetBof = bof;
    sheetBof[2] = 0x10;
    QByteArray sst;
    // The string table starts with the number of uses and the number of different texts. Each text
    // then has its length and a flag byte; flag 0x08 says that a run count follows and that 4
    // bytes for each run come after the letters. A reader that does not skip those bytes loses its
    // place for whatever follows.
    le(sst, 2, 4);
    le(sst, 2, 4);
    le(sst, 2, 2);  // "ID"
    le(sst, 0, 1);
    sst.append("ID");
    le(sst, 4, 2);  // "Meno" with one formatting run
    le(sst, 0x08, 1);
    le(sst, 1, 2);
    sst.append("Meno");
    le(sst, 0, 4);
    QByteArray globals = rec(0x0809, bof);
    // Remembers where the sheet's stream offset will stand: the 20 bytes of the first record plus
    // the 4-byte header of the next one give 24. The offset itself is not known until the globals
    // are complete, so zeros are written now and replaced once both parts are joined.
    const int boundsheetAt = int(globals.size()) + 4;
    QByteArray bs;
    le(bs, 0, 4);
    le(bs, 0, 2);
    le(bs, 6, 1);
    le(bs, 0, 1);
    // Flag 0 before the name means one byte for each letter, so the byte E1 has to be read as á.
    // In a C++ literal a hex escape takes in every hex digit after it, so this only works because
    // the next letter, r, is not one.
    bs.append("H\xE1rok1", 6);
    globals += rec(0x0085, bs) + rec(0x00FC, sst) + rec(0x000A, {});

    QByteArray sh = rec(0x0809, sheetBof);
    auto labelSst = [&](int row, int col, int idx) {
        QByteArray b = cellHead(row, col);
        le(b, quint32(idx), 4);
        sh += rec(0x00FD, b);
    };
    labelSst(0, 0, 0);
    labelSst(0, 1, 1);
    QByteArray rk = cellHead(1, 0);
    // An RK number keeps its value in the upper 30 bits and two flags below: 2 means a whole
    // number, 1 means divide by 100. So 42 is stored as 170, and 12.5 as 1250 with both flags,
    // which makes 5003.
    le(rk, (42u << 2) | 2u, 4);
    sh += rec(0x027E, rk);
    rk = cellHead(1, 1);
    le(rk, (1250u << 2) | 3u, 4);  // 12.50
    sh += rec(0x027E, rk);
    QByteArray mulrk;
    le(mulrk, 2, 2);
    le(mulrk, 0, 2);
    // Without the whole-number flag the 30 bits are the top of a double: 0x400C0000 followed by 32
    // zero bits is 3.5. With the flag the shift back has to keep the sign: 0xFFFFFFFE is -2, and
    // shifted right by two it gives -1, not a large positive number.
    for (quint32 v : {(7u << 2) | 2u, 0x400C0000u /* 3.5 */, 0xFFFFFFFEu /* -1 */}) {
        le(mulrk, 15, 2);
        le(mulrk, v, 4);
    }
    // Records that hold several cells name the first column at the start and the last one at the
    // end; in between stands one entry for each column, here 0 to 2. The record of blank cells
    // below is laid out the same way, without the values.
    le(mulrk, 2, 2);
    sh += rec(0x00BD, mulrk);
    QByteArray label = cellHead(3, 0);
    le(label, 3, 2);
    le(label, 0, 1);
    label.append("J\xE1n", 3);
    sh += rec(0x0204, label);
    QByteArray mulblank;
    le(mulblank, 4, 2);
    le(mulblank, 0, 2);
    le(mulblank, 15, 2);
    le(mulblank, 15, 2);
    le(mulblank, 15, 2);
    le(mulblank, 2, 2);
    sh += rec(0x00BE, mulblank);
    QByteArray boolerr = cellHead(5, 0);
    // The first byte is the value and the second tells how to read it: 0 for a boolean, 1 for an
    // error code. This cell is TRUE, and the next one, code 7, is #DIV/0!.
    le(boolerr, 1, 1);
    le(boolerr, 0, 1);
    sh += rec(0x0205, boolerr);
    boolerr = cellHead(5, 1);
    le(boolerr, 0x07, 1);
    le(boolerr, 1, 1);
    sh += rec(0x0205, boolerr);
    QByteArray formula = cellHead(6, 0);
    // FF FF at the end of the 8 result bytes says that the result is not a number, and the leading
    // 0 says that it is a text held in the record that follows. The size is passed along because
    // the array would otherwise end at its first zero byte.
    formula.append(QByteArray("\0\0\0\0\0\0\xFF\xFF", 8));
    le(formula, 0, 2);
    le(formula, 0, 4);
    le(formula, 3, 2);
    // The formula itself is just the whole number 1, unlike its stored text result. The reader can
    // therefore get the expected text only from the string record right after this one, so the
    // order of the two must stay.
    formula.append(QByteArray("\x1E\x01\x00", 3));
    sh += rec(0x0006, formula);
    const QString text = QStringLiteral("výsledok č");
    QByteArray str;
    le(str, quint32(text.size()), 2);
    le(str, 1, 1);
    for (QChar c : text)
        le(str, c.unicode(), 2);
    sh += rec(0x0207, str);
    QByteArray number = cellHead(7, 0);
    const double v = 44197.0;
    quint64 bits;
    // Copies the bits of the double into an integer, so that it can be written in two halves, the
    // lower 32 bits first.
    std::memcpy(&bits, &v, 8);
    le(number, quint32(bits), 4);
    le(number, quint32(bits >> 32), 4);
    sh += rec(0x0203, number);
    QByteArray merge;
    le(merge, 1, 2);
    for (int x : {8, 9, 0, 1})
        le(merge, quint32(x), 2);
    sh += rec(0x00E5, merge) + rec(0x000A, {});
    QByteArray stream = globals + sh;
    // The sheet begins where the globals end, at byte 72 with the records above. The loop writes
    // that number, lowest byte first, over the four zeros left at boundsheetAt.
    const quint32 at = quint32(globals.size());
    for (int i = 0; i < 4; ++i)
        stream[boundsheetAt + i] = char((at >> (8 * i)) & 0xFF);

    // Compound file: FAT, directory, mini FAT, then the mini stream's container.
    const quint32 end = 0xFFFFFFFE, fre = 0xFFFFFFFF;
    // The stream is cut into mini sectors of 64 bytes and these are packed into normal sectors of
    // 512. With the records above it has 324 bytes, so 6 mini sectors (384 bytes) and 1 normal
    // sector. Streams of 4096 bytes or more do not belong in the mini stream, so the records must
    // stay below that in total.
    const int miniSectors = int((stream.size() + 63) / 64);
    QByteArray mini = stream + QByteArray(miniSectors * 64 - stream.size(), '\0');
    const int containerSectors = int((mini.size() + 511) / 512);
    mini.append(QByteArray(containerSectors * 512 - mini.size(), '\0'));
    QByteArray header("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(QByteArray(16, '\0'));
    le(header, 0x3E, 2);
    le(header, 3, 2);
    le(header, 0xFFFE, 2);
    // Sector sizes are given as powers of two: 9 for 512 bytes and 6 for the 64 bytes of a mini
    // sector. The whole header has to come to exactly 512 bytes: 76 up to here and the fields
    // below, then 109 places for FAT sectors, of which only the first is used.
    le(header, 9, 2);
    le(header, 6, 2);
    header.append(QByteArray(10, '\0'));
    le(header, 1, 4);  // FAT sectors
    le(header, 1, 4);  // directory
    le(header, 0, 4);
    le(header, 4096, 4);
    le(header, 2, 4);  // mini FAT
    le(header, 1, 4);
    le(header, end, 4);
    le(header, 0, 4);
    le(header, 0, 4);  // FAT in sector 0
    for (int i = 1; i < 109; ++i)
        le(header, fre, 4);
    QByteArray fat;
    // One entry for each sector, in file order: sector 0 is the FAT itself, 1 the directory and 2
    // the mini FAT, each a chain of one. The container starts at sector 3; each of its entries
    // names the next sector, the last one holds the end mark, and the rest of the sector is marked
    // free.
    le(fat, 0xFFFFFFFD, 4);
    le(fat, end, 4);
    le(fat, end, 4);
    for (int i = 0; i < containerSectors; ++i)
        le(fat, i + 1 < containerSectors ? quint32(4 + i) : end, 4);
    while (fat.size() < 512)
        le(fat, fre, 4);
    QByteArray dir;
    // Appends one directory entry of 128 bytes, so four of them fill a sector. The name takes 64
    // bytes in UTF-16, and its length is counted in bytes with the closing zero: "Workbook" gives
    // 18. An unused entry has length 0.
    auto entry = [&](const QString& name, int type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        for (QChar c : name)
            le(e, c.unicode(), 2);
        e.append(QByteArray(64 - e.size(), '\0'));
        le(e, quint32(name.isEmpty() ? 0 : (name.size() + 1) * 2), 2);
        le(e, quint32(type), 1);
        le(e, 1, 1);
        le(e, fre, 4);
        le(e, fre, 4);
        le(e, child, 4);
        e.append(QByteArray(36, '\0'));
        le(e, start, 4);
        le(e, size, 4);
        le(e, 0, 4);
        dir += e;
    };
    // The root entry's start and size describe the mini stream's container, sector 3 onwards, and
    // its child is entry 1. The start of the Workbook entry counts mini sectors, not sectors, so
    // it is 0, and its size is the true length without padding.
    entry(QStringLiteral("Root Entry"), 5, 1, 3, quint32(miniSectors * 64));
    entry(QStringLiteral("Workbook"), 2, fre, 0, quint32(stream.size()));
    entry(QString(), 0, fre, 0, 0);
    entry(QString(), 0, fre, 0, 0);
    QByteArray miniFat;
    for (int i = 0; i < miniSectors; ++i)
        le(miniFat, i + 1 < miniSectors ? quint32(i + 1) : end, 4);
    while (miniFat.size() < 512)
        le(miniFat, fre, 4);
    // The sector numbers used in the header, the FAT and the directory count from right after the
    // header, so this order has to match them: FAT 0, directory 1, mini FAT 2, container from 3.
    return header + fat + dir + miniFat + mini;
}

}  // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data is not a
// test: it fills a table, and the slot of the same name without the ending then runs once for each
// row and picks up the columns with QFETCH. A new test has to be declared here to run.
class TestSheets : public QObject
{
    Q_OBJECT

private slots:
    void writeAndReadBack_data();
    void writeAndReadBack();
    void longTexts_data();
    void longTexts();
    void foreignRecords();
    void editing();
    void badInput_data();
    void badInput();
    void damagedFiles_data();
    void damagedFiles();
    void sheetNames_data();
    void sheetNames();
    void formulas_data();
    void formulas();
    void formatCache();
    void oneLayoutInBothFormats();
    void rowsAndColumnsFitTheirContent();
    void errorValuesSurviveSaving();
    void savedForTheOwnerAlone_data();
    void savedForTheOwnerAlone();
};

// Runs a test once for each file format. The data slots of longTexts() and damagedFiles() call
// this one, so a row added here reaches those tests too.
void TestSheets::writeAndReadBack_data()
{
    QTest::addColumn<bool>("xlsx");
    QTest::newRow("xls") << false;
    QTest::newRow("xlsx") << true;
}

void TestSheets::writeAndReadBack()
{
    QFETCH(bool, xlsx);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = workbookPath(dir, xlsx ? QStringLiteral("book.xlsx") : QStringLiteral("book.xls"));
    {
        BookPtr book(xlsx ? xlCreateXMLBookA() : xlCreateBookA());
        fillBook(book.get(), pngFile(dir.path()));
        // A failed check inside fillBook() only ended that function; without this return the test
        // would go on with a half-filled book and report errors that follow from the first one.
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(book->save(file), qPrintable(book->errorMessage()));
        QCOMPARE(book->errorMessage(), QStringLiteral("ok"));
    }

    // Own reader.
    QString error;
    // The writing book has been released by now, so what is read here can only come from the file.
    // loadBook() gives null on failure and puts the reason in error, which is why the message is
    // shown with the check.
    BookPtr back(loadBook(file, &error));
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->errorMessage(), QStringLiteral("ok"));
    QCOMPARE(back->sheetCount(), 3);
    Sheet* s = back->getSheet(0);
    QCOMPARE(s->name(), QStringLiteral("Evidencia ľudí"));
    QCOMPARE(back->getSheet(1)->name(), QStringLiteral("Kópia"));
    QCOMPARE(s->readStr(0, 1), kSlovak);
    QCOMPARE(s->cellType(3, 0), CELLTYPE_NUMBER);
    QCOMPARE(s->readNum(3, 0), 3.0);
    QCOMPARE(s->readNum(4, 3), 5.0);
    QCOMPARE(s->cellType(3, 1), CELLTYPE_STRING);
    QVERIFY(s->readStr(3, 0).isNull());  // a number cell holds no text
    QCOMPARE(s->cellType(13, 3), CELLTYPE_EMPTY);
    QCOMPARE(s->readStr(12, 0), QStringLiteral(" "));
    QCOMPARE(back->getSheet(1)->readStr(1, 1), QStringLiteral("iba v kópii"));
    Sheet* many = back->getSheet(2);
    QCOMPARE(many->readStr(1499, 0), QStringLiteral("riadok 1499 č."));
    QCOMPARE(many->readStr(0, 1), QString(3000, QChar(0x010D)));
    QCOMPARE(many->readStr(1, 1), QString(6000, QLatin1Char('x')));
    QCOMPARE(many->readNum(69, 2), 69.0);
    // Formula results are stored with the formulas.
    QCOMPARE(s->readNum(6, 3), 18.75);
    QCOMPARE(many->readNum(2, 1), 2.5);
    int r1, r2, c1, c2;
    // Any cell of a merge finds the whole area, here its last corner (8, 1). The merge in row 10
    // was deleted before saving and must not come back.
    QVERIFY(s->getMerge(8, 1, &r1, &r2, &c1, &c2));
    QCOMPARE(QList<int>({r1, r2, c1, c2}), QList<int>({7, 8, 0, 1}));
    QVERIFY(!s->getMerge(10, 0, &r1, &r2, &c1, &c2));
    QCOMPARE(s->mergeSize(), 2);
    QCOMPARE(s->colWidth(2), 20.0);
    QCOMPARE(s->rowHeight(0), 25.0);
    QCOMPARE(s->cellType(6, 0), CELLTYPE_BOOLEAN);
    if (xlsx) {
        // Formula texts are read back from XLSX only.
        QVERIFY(s->isFormula(6, 3));
        QCOMPARE(s->readFormula(6, 3), QStringLiteral("ROUND(SUM(D2:D6),2)"));
    }

    // Independent reader.
    const QJsonObject dump = runDump(file);
    const QJsonArray sheetsJson = dump.value(QStringLiteral("sheets")).toArray();
    QCOMPARE(sheetsJson.size(), 3);
    const QJsonObject js = sheetsJson.at(0).toObject();
    QCOMPARE(js.value(QStringLiteral("name")).toString(), QStringLiteral("Evidencia ľudí"));
    QCOMPARE(sheetsJson.at(2).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Texty"));
    QCOMPARE(cellOf(js, 0, 1).value(QStringLiteral("value")).toString(), kSlovak);
    QCOMPARE(cellOf(js, 5, 3).value(QStringLiteral("value")).toDouble(), 6.25);
    QCOMPARE(cellOf(js, 5, 3).value(QStringLiteral("type")).toString(), QStringLiteral("number"));
    QCOMPARE(cellOf(js, 6, 0).value(QStringLiteral("type")).toString(), QStringLiteral("bool"));
    const QJsonObject many0 = cellOf(sheetsJson.at(2).toObject(), 0, 1);
    QCOMPARE(many0.value(QStringLiteral("value")).toString(), QString(3000, QChar(0x010D)));
    QCOMPARE(cellOf(sheetsJson.at(2).toObject(), 1234, 0).value(QStringLiteral("value")).toString(),
             QStringLiteral("riadok 1234 č."));
    QCOMPARE(cellOf(sheetsJson.at(1).toObject(), 1, 1).value(QStringLiteral("value")).toString(),
             QStringLiteral("iba v kópii"));

    // Merges.
    const QStringList merges = [&] {
        QStringList l;
        for (const auto& v : js.value(QStringLiteral("merges")).toArray())
            l << v.toString();
        return l;
    }();
    // The dump describes merges in the form of each file format: cell names for XLSX, first and
    // last row and column for XLS. The orders differ as well, since A10 stands before A8 as text.
    if (xlsx)
        QCOMPARE(merges, QStringList({"A10:D10", "A8:B9"}));
    else
        QCOMPARE(merges, QStringList({"7,8,0,1", "9,9,0,3"}));

    // A sample of formats.
    const QJsonObject hdr = cellOf(js, 0, 1).value(QStringLiteral("fmt")).toObject();
    QCOMPARE(hdr.value(QStringLiteral("bold")).toBool(), true);
    QCOMPARE(hdr.value(QStringLiteral("size")).toDouble(), 14.0);
    QCOMPARE(hdr.value(QStringLiteral("color")).toString(), QStringLiteral("00ADEF"));
    QCOMPARE(hdr.value(QStringLiteral("fill")).toString(), QStringLiteral("00FFFF"));
    QCOMPARE(hdr.value(QStringLiteral("alignH")).toString(), QStringLiteral("center"));
    QCOMPARE(hdr.value(QStringLiteral("alignV")).toString(), QStringLiteral("center"));
    QCOMPARE(hdr.value(QStringLiteral("borders")).toArray().at(0).toString(), QStringLiteral("medium"));
    const QJsonObject t = cellOf(js, 2, 2).value(QStringLiteral("fmt")).toObject();
    QCOMPARE(t.value(QStringLiteral("numFormat")).toString(), QStringLiteral("[h]:mm"));
    QCOMPARE(t.value(QStringLiteral("alignH")).toString(), QStringLiteral("right"));
    QCOMPARE(t.value(QStringLiteral("wrap")).toBool(), true);
    QCOMPARE(t.value(QStringLiteral("borders")).toArray().at(3).toString(), QStringLiteral("thin"));
    QCOMPARE(t.value(QStringLiteral("borderColor")).toString(), QStringLiteral("C0C0C0"));
    QCOMPARE(t.value(QStringLiteral("font")).toString(), QStringLiteral("MS Shell Dlg 2"));
    QCOMPARE(cellOf(js, 6, 3).value(QStringLiteral("fmt")).toObject().value(QStringLiteral("numFormat")).toString(),
             QStringLiteral("#0.00"));
    const QJsonObject rot = cellOf(js, 7, 0).value(QStringLiteral("fmt")).toObject();
    QCOMPARE(rot.value(QStringLiteral("rotation")).toInt(), 90);
    QCOMPARE(rot.value(QStringLiteral("color")).toString(), QStringLiteral("FF0000"));
    QCOMPARE(rot.value(QStringLiteral("font")).toString(), QStringLiteral("Arial"));
    const QJsonObject sepFmt = cellOf(js, 12, 1).value(QStringLiteral("fmt")).toObject();
    QCOMPARE(sepFmt.value(QStringLiteral("fill")).toString(), QStringLiteral("FAFAFA"));
    QCOMPARE(sepFmt.value(QStringLiteral("borders")).toArray().at(2).toString(), QStringLiteral("thin"));
    // Beyond the palette's room, colours fall back to the nearest; the first ones are exact.
    const QJsonObject manyFmt = cellOf(sheetsJson.at(2).toObject(), 1, 2).value(QStringLiteral("fmt")).toObject();
    QCOMPARE(manyFmt.value(QStringLiteral("fill")).toString(), QStringLiteral("03FC64"));

    const QJsonObject widths = js.value(QStringLiteral("colWidths")).toObject();
    const QJsonObject heights = js.value(QStringLiteral("rowHeights")).toObject();
    QCOMPARE(heights.value(QStringLiteral("0")).toDouble(), 25.0);
    const QJsonObject pr = js.value(QStringLiteral("print")).toObject();
    QCOMPARE(pr.value(QStringLiteral("showGrid")).toBool(), false);
    QCOMPARE(sheetsJson.at(2).toObject().value(QStringLiteral("print")).toObject().value(QStringLiteral("showGrid")).toBool(), true);
    QCOMPARE(pr.value(QStringLiteral("rowBreaks")).toArray().at(0).toInt(), 8);
    const QJsonObject sum = cellOf(js, 6, 3);
    // In the XLSX dump "value" holds the formula text and the number stands under "cached"; the
    // XLS dump has the number directly under "value".
    QCOMPARE(sum.value(xlsx ? QStringLiteral("cached") : QStringLiteral("value")).toDouble(), 18.75);
    if (xlsx) {
        // Widths in the file include the cell padding, so B is about 0.71 wider than the 20 that
        // was set; the tolerance of 1 allows for that. The XLS branch below compares exact
        // numbers.
        QVERIFY(qAbs(widths.value(QStringLiteral("B")).toDouble() - 20.0) < 1.0);
        QCOMPARE(pr.value(QStringLiteral("landscape")).toBool(), true);
        QCOMPARE(pr.value(QStringLiteral("paper")).toInt(), 9);
        QCOMPARE(pr.value(QStringLiteral("fit")).toBool(), true);
        QCOMPARE(pr.value(QStringLiteral("fitWidth")).toInt(1), 1);  // absent means 1
        QCOMPARE(pr.value(QStringLiteral("fitHeight")).toInt(), 0);
        QCOMPARE(pr.value(QStringLiteral("margins")).toArray().at(3).toDouble(), 0.1181);
        QVERIFY(pr.value(QStringLiteral("footer")).toString().contains(QStringLiteral("Strana &P / &N")));
        QCOMPARE(pr.value(QStringLiteral("titles")).toString(), QStringLiteral("$1:$1"));
        QCOMPARE(pr.value(QStringLiteral("frozen")).toString(), QStringLiteral("B2"));
        QCOMPARE(pr.value(QStringLiteral("images")).toInt(), 1);
        QCOMPARE(cellOf(js, 6, 3).value(QStringLiteral("value")).toString(), QStringLiteral("=ROUND(SUM(D2:D6),2)"));
        QCOMPARE(cellOf(sheetsJson.at(2).toObject(), 2, 1).value(QStringLiteral("value")).toString(),
                 QStringLiteral("='Evidencia ľudí'!D2*2"));
    } else {
        // Worked out from 7 pixels a digit and 5 of padding: (20 * 7 + 5) / 7 = 20.714, cut down
        // to a whole number of 1/256 steps, 5302 / 256 = 20.7109375. For the 5 characters of
        // column A the same gives 1462 / 256.
        QCOMPARE(widths.value(QStringLiteral("1")).toDouble(), 20.7109375);  // with the cell padding
        QCOMPARE(widths.value(QStringLiteral("0")).toDouble(), 5.7109375);
        QCOMPARE(pr.value(QStringLiteral("frozen")).toArray(), QJsonArray({1, 1}));
        QCOMPARE(pr.value(QStringLiteral("colBreaks")).toArray().at(0).toInt(), 2);
        // Print titles: rows 0..0 over all columns, on this sheet.
        QCOMPARE(pr.value(QStringLiteral("titles")).toArray().at(0).toArray(), QJsonArray({0, 1, 0, 1, 0, 256}));
        QCOMPARE(sheetsJson.at(1).toObject().value(QStringLiteral("print")).toObject().value(QStringLiteral("zoom")).toInt(), 90);
    }
}

void TestSheets::longTexts_data()
{
    writeAndReadBack_data();
}

// Texts up to the cell limit run over several records of the binary string table.
void TestSheets::longTexts()
{
    QFETCH(bool, xlsx);
    QTemporaryDir dir;
    const QString file = workbookPath(dir, xlsx ? QStringLiteral("long.xlsx") : QStringLiteral("long.xls"));
    BookPtr book(xlsx ? xlCreateXMLBookA() : xlCreateBookA());
    Sheet* s = book->addSheet(QStringLiteral("dlhé"));
    // At two bytes a letter the last text takes 65534 bytes and spans at least eight records. The
    // x text fits in one byte a letter, so both encodings cross record borders, and the short text
    // between the long ones shows that the reader finds its place again after a long one.
    const QStringList texts = {QString(9000, QChar(0x010D)), QString(20000, QLatin1Char('x')),
                               QStringLiteral("krátky"), QString(32767, QChar(0x0161))};
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY(s->writeStr(i, 0, texts[i]));
    // A cell holds at most 32767 characters, the length of the last text above; one more is
    // refused instead of being cut.
    QVERIFY(!s->writeStr(5, 0, QString(32768, QLatin1Char('y'))));
    QVERIFY2(book->save(file), qPrintable(book->errorMessage()));
    const QJsonObject js = runDump(file).value(QStringLiteral("sheets")).toArray().at(0).toObject();
    BookPtr back(loadBook(file));
    QVERIFY(back);
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(cellOf(js, i, 0).value(QStringLiteral("value")).toString(), texts[i]);
        QCOMPARE(back->getSheet(0)->readStr(i, 0), texts[i]);
    }
}

// Feeds the hand-made stream to the reader and compares each cell with the value encoded there. It
// covers records that the library has to understand in files from other programs, without going
// through the library's own writer.
void TestSheets::foreignRecords()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("foreign.xls"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(foreignXls());
    out.close();
    QString error;
    BookPtr book(loadBook(file, &error));
    QVERIFY2(book, qPrintable(error));
    Sheet* s = book->getSheet(0);
    QCOMPARE(s->name(), QStringLiteral("Hárok1"));
    QCOMPARE(s->readStr(0, 0), QStringLiteral("ID"));
    QCOMPARE(s->readStr(0, 1), QStringLiteral("Meno"));
    QCOMPARE(s->readNum(1, 0), 42.0);
    QCOMPARE(s->readNum(1, 1), 12.5);
    QCOMPARE(s->readNum(2, 0), 7.0);
    QCOMPARE(s->readNum(2, 1), 3.5);
    QCOMPARE(s->readNum(2, 2), -1.0);
    QCOMPARE(s->readStr(3, 0), QStringLiteral("Ján"));
    QCOMPARE(s->cellType(4, 1), CELLTYPE_BLANK);
    QCOMPARE(s->cellType(4, 3), CELLTYPE_EMPTY);
    QCOMPARE(s->cellType(5, 0), CELLTYPE_BOOLEAN);
    QCOMPARE(s->readBool(5, 0), true);
    QCOMPARE(s->cellType(5, 1), CELLTYPE_ERROR);
    QCOMPARE(s->readStr(6, 0), QStringLiteral("výsledok č"));
    QCOMPARE(s->readNum(7, 0), 44197.0);
    QCOMPARE(s->firstRow(), 0);
    // The last cell is in row 7, so this is 8. The merge over rows 8 and 9 has no cells and does
    // not count.
    QCOMPARE(s->lastRow(), 8);
    int r1, r2, c1, c2;
    QVERIFY(s->getMerge(9, 1, &r1, &r2, &c1, &c2));
    QCOMPARE(QList<int>({r1, r2, c1, c2}), QList<int>({8, 9, 0, 1}));
}

// Changes one sheet step by step, and each check relies on the state that the steps before it
// left, so lines cannot be moved or added in between without following the row numbers through.
void TestSheets::editing()
{
    BookPtr book(xlCreateBookA());
    Format* f = book->addFormat();
    f->setBorder(BORDERSTYLE_THIN);
    Sheet* s = book->addSheet(QStringLiteral("a"));
    QCOMPARE(s->lastRow(), 0);
    QVERIFY(s->writeBlank(2, 1, f));
    QVERIFY(s->writeStr(2, 1, QStringLiteral("x")));
    QCOMPARE(s->cellFormat(2, 1), f);  // a write without a format keeps the cell's format
    Format* colFormat = book->addFormat();
    QVERIFY(s->setCol(5, 5, 12, colFormat));
    QVERIFY(s->writeNum(0, 5, 1));
    QCOMPARE(s->cellFormat(0, 5), colFormat);  // a new cell takes its column's format
    // Removes the cell written at (0, 5), so the filled part ends with row 2 again and lastRow()
    // is 3.
    s->clear(0, 0, 5, 5);
    QCOMPARE(s->lastRow(), 3);
    for (int r = 3; r < 10; ++r)
        QVERIFY(s->writeNum(r, 0, r));
    QVERIFY(s->setMerge(8, 9, 0, 2));
    QVERIFY(s->setMerge(4, 5, 0, 1));
    QVERIFY(s->setMerge(4, 4, 1, 3));  // overlaps the previous merge, which goes
    QCOMPARE(s->mergeSize(), 2);
    QVERIFY(s->setHorPageBreak(9));
    // Takes out rows 3 to 5, and everything below moves up by three. Old row 6 becomes row 3, the
    // merge over rows 8 and 9 becomes 5 and 6, and the page break moves from 9 to 6. The merge in
    // row 4 lay wholly in the removed rows and goes with them, so one remains.
    QVERIFY(s->removeRow(3, 5));
    QCOMPARE(s->readNum(3, 0), 6.0);
    QCOMPARE(s->lastRow(), 7);
    int r1, r2;
    // Results that are not needed may be passed as null.
    QVERIFY(s->getMerge(6, 1, &r1, &r2, nullptr, nullptr));
    QCOMPARE(r1, 5);
    QCOMPARE(r2, 6);
    QCOMPARE(s->mergeSize(), 1);
    QCOMPARE(*s->horPageBreaks().begin(), 6);
    QVERIFY(!s->delMerge(0, 0));
    // Inserts two rows at the top, 0 and 1, so the text written at (2, 1) is found at (4, 1) from
    // here on.
    QVERIFY(s->insertRow(0, 1));
    QCOMPARE(s->readStr(4, 1), QStringLiteral("x"));
    // The range reaches far past the filled rows, which is allowed, and it covers column 0 only,
    // so the text in column 1 has to stay.
    s->clear(0, 100, 0, 0);
    QCOMPARE(s->cellType(5, 0), CELLTYPE_EMPTY);
    QCOMPARE(s->readStr(4, 1), QStringLiteral("x"));
    // Cells outside the sheet.
    QVERIFY(!s->writeNum(65536, 0, 1));
    QVERIFY(book->errorMessage().contains(QStringLiteral("outside")));
    QVERIFY(!s->writeNum(0, 256, 1));
    BookPtr xml(xlCreateXMLBookA());
    QVERIFY(xml->addSheet(QStringLiteral("a"))->writeNum(65536, 300, 1));
    // A template copy is independent of its original.
    Sheet* copy = book->addSheet(QStringLiteral("b"), s);
    QVERIFY(copy->writeStr(4, 1, QStringLiteral("y")));
    QCOMPARE(s->readStr(4, 1), QStringLiteral("x"));
    QCOMPARE(copy->cellFormat(4, 1), f);
    QCOMPARE(book->getSheet(1), copy);
    // The remaining sheet moves to index 0 but stays the same object, so pointers to other sheets
    // survive a deletion. The deleted sheet is not used after this line.
    QVERIFY(book->delSheet(0));
    QCOMPARE(book->getSheet(0), copy);
    int size = 0;
    QCOMPARE(book->defaultFont(&size), QStringLiteral("Arial"));
    QCOMPARE(size, 10);
    QVERIFY(!book->setLocale(QStringLiteral("Klingon")));
    QVERIFY(book->addPicture(QStringLiteral("/nonexistent.png")) < 0);
    QVERIFY(!book->errorMessage().isEmpty());
    QVERIFY(!book->save(QStringLiteral("/nonexistent-folder/x.xls")));
    QVERIFY(!book->errorMessage().isEmpty());
    QVERIFY(!xml->save(QStringLiteral("/nonexistent-folder/x.xlsx")));
}

// Each row gives input that loadBook() has to refuse, with a part of the message that must appear.
// An empty name means that no file is written at all.
void TestSheets::badInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");  // "@xls"/"@xlsx": a valid workbook of that kind
    QTest::addColumn<int>("truncate");        // bytes kept, -1 for all
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << "a.xls" << QByteArray() << -1 << "empty";
    QTest::newRow("empty xlsx") << "a.xlsx" << QByteArray() << -1 << "empty";
    QTest::newRow("missing") << "" << QByteArray() << -1 << "does not exist";
    QTest::newRow("text as xls") << "a.xls" << QByteArray("ID;Meno\n1;Ján\n") << -1 << "not a workbook";
    // The kind of a file is recognised by its content and not by its ending, so a workbook under
    // the wrong ending gets a message that names what it really is.
    QTest::newRow("xlsx named xls") << "a.xls" << QByteArray("@xlsx") << -1 << "is an XLSX workbook";
    QTest::newRow("xls named xlsx") << "a.xlsx" << QByteArray("@xls") << -1 << "is an XLS workbook";
    QTest::newRow("truncated xls") << "a.xls" << QByteArray("@xls") << 3000 << "cannot read";
    QTest::newRow("truncated xlsx") << "a.xlsx" << QByteArray("@xlsx") << 600 << "cannot read";
    // Begins with the correct signature of a compound file followed by filler, so it passes the
    // first look at the kind of file and has to be refused deeper in the reader. The next row does
    // the same for a zip archive.
    QTest::newRow("corrupt cfb") << "a.xls"
                                 << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(600, '\x7F')
                                 << -1 << "cannot read";
    QTest::newRow("corrupt zip") << "a.xlsx" << QByteArray("PK\x03\x04") + QByteArray(600, 'z') << -1
                                 << "cannot read";
}

void TestSheets::badInput()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, truncate);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString file = dir.filePath(name.isEmpty() ? QStringLiteral("none.xls") : name);
    // A real workbook cannot stand in the table, so the marker is replaced here by the bytes of a
    // freshly saved one. The 400 rows make it longer than the 3000 bytes that the truncated XLS
    // row keeps, so the cut really removes something.
    if (content.startsWith('@')) {
        const bool xlsx = content == "@xlsx";
        const QString src = dir.filePath(xlsx ? QStringLiteral("src.xlsx") : QStringLiteral("src.xls"));
        BookPtr book(xlsx ? xlCreateXMLBookA() : xlCreateBookA());
        Sheet* s = book->addSheet(QStringLiteral("s"));
        for (int r = 0; r < 400; ++r)
            s->writeStr(r, 0, QStringLiteral("text %1").arg(r));
        QVERIFY(book->save(src));
        QFile in(src);
        QVERIFY(in.open(QIODevice::ReadOnly));
        content = in.readAll();
    }
    if (truncate >= 0)
        content.truncate(truncate);
    if (!name.isEmpty()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    QString error;
    BookPtr book(loadBook(file, &error));
    QVERIFY(!book);
    QVERIFY2(error.contains(message), qPrintable(error));
}

void TestSheets::damagedFiles_data()
{
    writeAndReadBack_data();
}

// Damage anywhere in a workbook gives an error or a readable book, never a crash.
void TestSheets::damagedFiles()
{
    QFETCH(bool, xlsx);
    QTemporaryDir dir;
    const QString src = dir.filePath(xlsx ? QStringLiteral("src.xlsx") : QStringLiteral("src.xls"));
    {
        BookPtr book(xlsx ? xlCreateXMLBookA() : xlCreateBookA());
        Sheet* s = book->addSheet(QStringLiteral("ľudia"));
        for (int r = 0; r < 300; ++r) {
            s->writeStr(r, 0, QStringLiteral("meno %1 č").arg(r));
            s->writeNum(r, 1, r);
            s->writeFormula(r, 2, QStringLiteral("B%1*2").arg(r + 1));
        }
        s->setMerge(0, 1, 3, 4);
        QVERIFY(book->save(src));
    }
    QFile in(src);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray good = in.readAll();
    const QString file = dir.filePath(xlsx ? QStringLiteral("bad.xlsx") : QStringLiteral("bad.xls"));
    int failures = 0;
    for (int i = 0; i < 160; ++i) {
        QByteArray bad = good;
        // Steps through the file by 7919 bytes and wraps around at its end, which spreads the
        // damage over the whole file and hits the same places in each run with the same bytes. Odd
        // rounds cut the file at that point, even ones alter up to 16 bytes from it.
        const int at = int((qint64(i) * 7919) % bad.size());
        if (i % 2)
            bad.truncate(at);
        else
            for (int k = at; k < std::min<int>(at + 16, bad.size()); ++k)
                bad[k] = char(0xFF - bad.at(k));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bad);
        out.close();
        QString error;
        BookPtr book(loadBook(file, &error));
        // Both outcomes are accepted, since damage may fall on bytes that do not matter, but a
        // refusal has to come with a message. The first round alters the very start of the file,
        // the signature, so at least one failure is certain to be expected at the end.
        if (!book) {
            ++failures;
            QVERIFY(!error.isEmpty());
        }
    }
    QVERIFY(failures > 0);
}

// An empty message marks a name that must be accepted. The limit of 31 counts characters and not
// bytes, which the last row shows with a letter that needs two bytes.
void TestSheets::sheetNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("too long") << QString(32, QLatin1Char('a')) << "longer than 31";
    QTest::newRow("repeated") << "Prvý" << "already used";
    QTest::newRow("repeated other case") << "PRVÝ" << "already used";
    QTest::newRow("empty") << "" << "empty";
    QTest::newRow("slash") << "a/b" << "contains";
    QTest::newRow("31 chars") << QString(31, QChar(0x017E)) << "";
}

void TestSheets::sheetNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    for (bool xlsx : {false, true}) {
        BookPtr book(xlsx ? xlCreateXMLBookA() : xlCreateBookA());
        QVERIFY(book->addSheet(QStringLiteral("Prvý")));
        QVERIFY(book->addSheet(QStringLiteral("Druhý")));
        Sheet* s = book->addSheet(name);
        if (message.isEmpty()) {
            QVERIFY(s);
            QTemporaryDir dir;
            const QString file = workbookPath(dir, xlsx ? QStringLiteral("n.xlsx") : QStringLiteral("n.xls"));
            QVERIFY2(book->save(file), qPrintable(book->errorMessage()));
            BookPtr back(loadBook(file));
            QVERIFY(back);
            QCOMPARE(back->getSheet(2)->name(), name);
        } else {
            QVERIFY(!s);
            QVERIFY2(book->errorMessage().contains(message), qPrintable(book->errorMessage()));
            QCOMPARE(book->sheetCount(), 2);
            // Renaming follows the same rules as adding: a refused name leaves the old one in
            // place. The sheet renamed is the second one, so "Prvý" is a repetition of the first
            // sheet's name here as well.
            QVERIFY(!book->getSheet(1)->setName(name));
            QCOMPARE(book->getSheet(1)->name(), QStringLiteral("Druhý"));
        }
    }
}

void TestSheets::formulas_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("normalised");  // empty: refused
    QTest::addColumn<QVariant>("result");     // stored result; null when left to the program
    // Cells of sheet Data: A1 = 2, B1 = 3.5, C1 = "x", A2 = 10, B2 = 4; of "Iný list": A1 = 7.
    QTest::newRow("sum") << "SUM(A1:B2)" << "SUM(A1:B2)" << QVariant(19.5);
    QTest::newRow("semicolon") << "ROUND(SUM(A1:B1)/3;2)" << "ROUND(SUM(A1:B1)/3,2)" << QVariant(1.83);
    QTest::newRow("arithmetic") << "=A2/(B2/100)" << "A2/(B2/100)" << QVariant(250.0);
    QTest::newRow("absolute, unary, percent") << "-$A$1*B$2+10%" << "-$A$1*B$2+10%" << QVariant(-7.9);
    QTest::newRow("text and compare") << "IF(A1>=2,\"á \"\"b\"\"\",A1&\"x\")"
                                      << "IF(A1>=2,\"á \"\"b\"\"\",A1&\"x\")" << QVariant(QStringLiteral("á \"b\""));
    QTest::newRow("other sheet") << "'Iný list'!A1+Data!B2" << "'Iný list'!A1+Data!B2" << QVariant(11.0);
    QTest::newRow("division by zero") << "A1/(B2-4)" << "A1/(B2-4)" << QVariant();
    QTest::newRow("date function") << "YEAR(TODAY())" << "YEAR(TODAY())" << QVariant(double(QDate::currentDate().year()));
    // Values past their range carry over. Month 14 of 2024 is February 2025, whose day 31 is 3
    // March, so DAY gives 3; 25:30 becomes 1:30 on the next day, so HOUR gives 1.
    QTest::newRow("date parts") << "DAY(DATE(2024;14;31))+HOUR(TIME(25;30;0))" << "DAY(DATE(2024,14,31))+HOUR(TIME(25,30,0))"
                                << QVariant(4.0);
    // COUNTIF is a known function, so the formula is accepted, but its value is not worked out
    // here. The null result makes the test skip the comparison of the value.
    QTest::newRow("left to the program") << "COUNTIF(A1:B2,2)" << "COUNTIF(A1:B2,2)" << QVariant();
    QTest::newRow("unclosed") << "SUM(A1" << "" << QVariant();
    QTest::newRow("unknown function") << "FOO(1)" << "" << QVariant();
    QTest::newRow("dangling operator") << "1+" << "" << QVariant();
    QTest::newRow("empty") << "=" << "" << QVariant();
    QTest::newRow("bad reference") << "A0+1" << "" << QVariant();
}

void TestSheets::formulas()
{
    QFETCH(QString, formula);
    QFETCH(QString, normalised);
    QFETCH(QVariant, result);
    for (bool xlsx : {false, true}) {
        BookPtr book(xlsx ? xlCreateXMLBookA() : xlCreateBookA());
        Sheet* s = book->addSheet(QStringLiteral("Data"));
        s->writeNum(0, 0, 2);
        s->writeNum(0, 1, 3.5);
        s->writeStr(0, 2, QStringLiteral("x"));
        s->writeNum(1, 0, 10);
        s->writeNum(1, 1, 4);
        book->addSheet(QStringLiteral("Iný list"))->writeNum(0, 0, 7);
        const bool ok = s->writeFormula(5, 0, formula);
        // Whether a formula is accepted is decided when it is written, not when the book is saved.
        // A refused one leaves the cell empty and explains itself through errorMessage().
        QCOMPARE(ok, !normalised.isEmpty());
        if (!ok) {
            QVERIFY(book->errorMessage().contains(QStringLiteral("invalid formula")));
            QCOMPARE(s->cellType(5, 0), CELLTYPE_EMPTY);
            return;
        }
        QCOMPARE(s->readFormula(5, 0), normalised);
        QTemporaryDir dir;
        const QString file = workbookPath(dir, xlsx ? QStringLiteral("f.xlsx") : QStringLiteral("f.xls"));
        QVERIFY2(book->save(file), qPrintable(book->errorMessage()));
        BookPtr back(loadBook(file));
        QVERIFY(back);
        Sheet* b = back->getSheet(0);
        // The type of the expected value decides how it is compared: numbers with a small
        // tolerance, texts exactly. A null variant matches neither branch, so for those rows only
        // the text of the formula and a working save and load are checked.
        if (result.typeId() == QMetaType::Double)
            QVERIFY2(qAbs(b->readNum(5, 0) - result.toDouble()) < 1e-9, qPrintable(QString::number(b->readNum(5, 0))));
        else if (result.typeId() == QMetaType::QString)
            QCOMPARE(b->readStr(5, 0), result.toString());
    }
}

// The cache makes one format for each pair of fill colour and font colour and adds it to the book
// once. formatSize() shows whether a request really made a new format or met an existing one.
void TestSheets::formatCache()
{
    BookPtr book(xlCreateBookA());
    book->setRgbMode(true);
    const int before = book->formatSize();
    XlsFormatCache cache(book.get());
    Format* a = cache.format(QColor(255, 0, 0), QColor(Qt::white));
    QVERIFY(a);
    QCOMPARE(book->formatSize(), before + 1);
    // Equal colours meet the same entry however they were built.
    QCOMPARE(cache.format(QColor(QStringLiteral("#FF0000")), QColor(QStringLiteral("#ffffff"))), a);
    QCOMPARE(cache.format(QColor(Qt::red), QColor::fromRgbF(1, 1, 1)), a);
    QCOMPARE(book->formatSize(), before + 1);
    Format* b = cache.format(QColor(0, 0, 255), QColor(Qt::white));
    QVERIFY(b != a);
    QCOMPARE(b->font(), a->font());  // one font per font colour
    // An invalid colour counts as black, for the fill as well as for the font.
    QCOMPARE(cache.format(QColor(), QColor()), cache.format(Qt::black, Qt::black));
    QCOMPARE(a->borderLeft(), BORDERSTYLE_HAIR);
    QCOMPARE(a->borderBottom(), BORDERSTYLE_HAIR);
    QCOMPARE(a->fillPattern(), FILLPATTERN_SOLID);
    QCOMPARE(a->patternForegroundColor(), book->colorPack(255, 0, 0));
    QCOMPARE(a->font()->color(), book->colorPack(255, 255, 255));
    QCOMPARE(a->alignH(), ALIGNH_CENTER);
    QCOMPARE(a->alignV(), ALIGNV_CENTER);
    QVERIFY(a->wrap());
    QCOMPARE(XlsFormatCache::colorName(QColor(171, 205, 239)), QStringLiteral("#abcdef"));
}

// One sheet description written as XLS and as XLSX: both files carry the same column
// widths (with the cell padding office programs add), row heights, margins and formula
// results, as read by the independent readers.
void TestSheets::oneLayoutInBothFormats()
{
    QTemporaryDir dir;
    QJsonObject dumps[2];
    QByteArray sheetXml;
    for (bool xlsx : {false, true}) {
        BookPtr book(xlsx ? xlCreateXMLBookA() : xlCreateBookA());
        book->setDefaultFont(QStringLiteral("Arial"), 10);
        Sheet* s = book->addSheet(QStringLiteral("Rozloženie"));
        QVERIFY(s->setCol(0, 0, 12));
        QVERIFY(s->setCol(1, 2, 0.5));
        QVERIFY(s->setCol(3, 3, 30));
        QVERIFY(s->setRow(0, 30));
        s->setMarginLeft(0.3);
        s->setMarginRight(0.4);
        s->setMarginTop(0.6);
        s->setMarginBottom(0.7);
        QVERIFY(s->setFooter(QStringLiteral("&C&P"), 0.0));
        s->writeNum(1, 0, 2);
        s->writeNum(1, 1, 0);
        // Written to rows 2 to 9 of column C, so the first one is C3. A2 holds 2 and B2 holds 0,
        // which makes the first formula a division by zero, the second true and the third false.
        const QStringList formulas = {"A2/B2", "A2>B2", "A2<B2", "TODAY()", "ROUND(A2/3;2)",
                                      "IF(A2>1;\"áno\";\"nie\")", "NA()", "NOW()-TODAY()"};
        for (int i = 0; i < formulas.size(); ++i)
            QVERIFY(s->writeFormula(2 + i, 2, formulas[i]));
        book->addSheet(QStringLiteral("Bez hlavičky"))->writeStr(0, 0, QStringLiteral("x"));
        const QString file = workbookPath(dir, xlsx ? QStringLiteral("layout.xlsx") : QStringLiteral("layout.xls"));
        QVERIFY2(book->save(file), qPrintable(book->errorMessage()));
        // The bool serves as the index: 0 for XLS and 1 for XLSX. The loops further down use k in
        // the same sense.
        dumps[xlsx] = runDump(file);
        QVERIFY(!dumps[xlsx].isEmpty());

        BookPtr back(loadBook(file));
        QVERIFY(back);
        QCOMPARE(back->getSheet(0)->cellType(2, 2), CELLTYPE_ERROR);
        QCOMPARE(back->getSheet(0)->cellType(3, 2), CELLTYPE_BOOLEAN);
        QCOMPARE(back->getSheet(0)->readBool(3, 2), true);
        QCOMPARE(back->getSheet(0)->colWidth(0), 12.0);
        QCOMPARE(back->getSheet(0)->colWidth(3), 30.0);
        if (xlsx) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QBuffer buffer;
            buffer.setData(f.readAll());
            QZipReader zip(&buffer);
            sheetXml = zip.fileData(QStringLiteral("xl/worksheets/sheet1.xml"));
        }
    }

    // The result of an error and of a boolean formula, each with its own type.
    QVERIFY2(sheetXml.contains(R"(<c r="C3" t="e"><f>A2/B2</f><v>#DIV/0!</v></c>)"), sheetXml.constData());
    QVERIFY2(sheetXml.contains(R"(<c r="C4" t="b"><f>A2&gt;B2</f><v>1</v></c>)"), sheetXml.constData());

    // Dates are stored as days, and the formats count a 29 February 1900 that never was. Counting
    // from 30 December 1899 makes up for it for dates from 1 March 1900 on, which is day 61.
    const double today = QDate(1899, 12, 30).daysTo(QDate::currentDate());
    struct Expected
    {
        int row;
        QJsonValue value;
    };
    // The row is the position in the list of formulas plus 2. NOW()-TODAY() is left out because
    // its value depends on the time of day; it is checked below as a range.
    const QList<Expected> results = {{2, "#DIV/0!"}, {3, true}, {4, false}, {5, today}, {6, 0.67},
                                     {7, "áno"}, {8, "#N/A"}};
    QJsonObject sheetsOf[2][2];
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 2; ++i)
            sheetsOf[k][i] = dumps[k].value(QStringLiteral("sheets")).toArray().at(i).toObject();
    for (int k = 0; k < 2; ++k) {
        const QJsonObject& js = sheetsOf[k][0];
        const QString valueKey = k ? QStringLiteral("cached") : QStringLiteral("value");
        for (const Expected& e : results)
            QVERIFY2(cellOf(js, e.row, 2).value(valueKey) == e.value,
                     qPrintable(QStringLiteral("%1 C%2: %3").arg(k ? "xlsx" : "xls").arg(e.row + 1)
                                    .arg(QString::fromUtf8(QJsonDocument(cellOf(js, e.row, 2)).toJson()))));
        // NOW() is worked out too: a fraction of today.
        const double now = cellOf(js, 9, 2).value(valueKey).toDouble(-1);
        QVERIFY2(now >= 0 && now < 1, qPrintable(QString::number(now)));
        const QJsonObject pr = js.value(QStringLiteral("print")).toObject();
        // In order: left, right, top, bottom, header, footer. The footer margin is the 0.0 passed
        // to setFooter(), while the header keeps its default 0.5. The second sheet, where nothing
        // was set, shows the defaults.
        QCOMPARE(pr.value(QStringLiteral("margins")).toArray(), QJsonArray({0.3, 0.4, 0.6, 0.7, 0.5, 0.0}));
        QCOMPARE(sheetsOf[k][1].value(QStringLiteral("print")).toObject().value(QStringLiteral("margins")).toArray(),
                 QJsonArray({0.75, 0.75, 1.0, 1.0, 0.5, 0.5}));
        QCOMPARE(pr.value(QStringLiteral("defaultRowHeight")).toDouble(), 12.75);
        QCOMPARE(js.value(QStringLiteral("rowHeights")).toObject().value(QStringLiteral("0")).toDouble(), 30.0);
    }
    // Stored widths: the characters plus 5 pixels of padding, in 1/256 of a 7-pixel digit.
    const QJsonObject xlsW = sheetsOf[0][0].value(QStringLiteral("colWidths")).toObject();
    const QJsonObject xlsxW = sheetsOf[1][0].value(QStringLiteral("colWidths")).toObject();
    // Columns of less than one character have their padding scaled down with them: 0.5 * 12 / 7 =
    // 0.857, cut to 219 / 256 = 0.85546875. Columns 1 and 2 were set together, and the XLSX dump
    // lists them under the first, so both are looked up as "B".
    const QList<std::tuple<QString, QString, double>> widths = {
        {"0", "A", 12.7109375}, {"1", "B", 0.85546875}, {"2", "B", 0.85546875}, {"3", "D", 30.7109375}};
    for (const auto& [xlsCol, xlsxCol, stored] : widths) {
        QCOMPARE(xlsW.value(xlsCol).toDouble(), stored);
        QCOMPARE(xlsxW.value(xlsxCol).toDouble(), stored);
    }
    // The binary format marks only the formulas with a volatile function "always calculate".
    const QJsonObject flags = sheetsOf[0][0].value(QStringLiteral("print")).toObject().value(QStringLiteral("formulaFlags")).toObject();
    // All eight formulas have to be listed before the flags are compared, since the loop would
    // pass over an empty object without a check. Only TODAY() in row 5 and NOW() in row 9 may have
    // the flag.
    QCOMPARE(flags.size(), 8);
    for (auto it = flags.begin(); it != flags.end(); ++it)
        QCOMPARE(it.value().toInt(), it.key() == QLatin1String("5,2") || it.key() == QLatin1String("9,2") ? 1 : 0);
}

// Without settings of the program both kinds are A4 with Arial 10; a row without a height of its
// own grows to its larger font or its wrapped lines, the same in both; a column can be measured
// to show its values on one line.
void TestSheets::rowsAndColumnsFitTheirContent()
{
    QTemporaryDir dir;
    for (bool xlsx : {false, true}) {
        BookPtr book(xlsx ? xlCreateXMLBookA() : xlCreateBookA());
        int size = 0;
        QCOMPARE(book->defaultFont(&size), QStringLiteral("Arial"));
        QCOMPARE(size, 10);
        Sheet* s = book->addSheet(QStringLiteral("Obsah"));
        Font* big = book->addFont();
        big->setSize(15);
        big->setBold();
        Format* title = book->addFormat();
        title->setFont(big);
        Format* wrap = book->addFormat();
        wrap->setWrap();
        s->setCol(4, 4, 5);
        s->writeStr(0, 0, QStringLiteral("Šťastná spoločnosť s.r.o."), title);  // merged over one row
        s->setMerge(0, 0, 0, 3);
        s->writeStr(1, 0, QStringLiteral("1.\nPo\n3."), wrap);  // three lines
        s->writeStr(2, 0, QStringLiteral("veľké"), title);      // a height of its own stays
        QVERIFY(s->setRow(2, 9));
        s->writeStr(3, 0, QStringLiteral("dva riadky"), title);  // a merge over two rows shares them
        s->setMerge(3, 4, 0, 3);
        s->writeStr(5, 4, QStringLiteral("jeden dva tri štyri"), wrap);  // wrapped by the narrow column
        s->writeStr(6, 0, QStringLiteral("x"));
        // Hidden columns carry no text: a heading over them alone keeps the default height; one
        // letter in a column narrower than itself takes one line, not two.
        Font* head = book->addFont();
        head->setSize(12);
        head->setBold();
        Format* headWrap = book->addFormat();
        headWrap->setFont(head);
        headWrap->setWrap();
        s->setCol(6, 7, 1.5, nullptr, true);
        s->setCol(8, 8, 1.5);
        s->setMerge(7, 7, 6, 7);
        s->writeStr(7, 6, QStringLiteral("Ob"), headWrap);
        s->writeStr(8, 8, QStringLiteral("H"), headWrap);
        const QString file = workbookPath(dir, xlsx ? QStringLiteral("content.xlsx") : QStringLiteral("content.xls"));
        QVERIFY2(book->save(file), qPrintable(book->errorMessage()));
        const QJsonObject js = runDump(file).value(QStringLiteral("sheets")).toArray().at(0).toObject();
        const QJsonObject heights = js.value(QStringLiteral("rowHeights")).toObject();
        const QString kind = xlsx ? QStringLiteral("xlsx") : QStringLiteral("xls");
        // The larger font of 15 points needs 19.5 points of height although the cell is merged,
        // because the merge stays in one row. The row below has three lines of the default font, 3
        // * 12.75 = 38.25.
        QCOMPARE(heights.value(QStringLiteral("0")).toDouble(), 19.5);
        QCOMPARE(heights.value(QStringLiteral("1")).toDouble(), 38.25);
        QCOMPARE(heights.value(QStringLiteral("2")).toDouble(), 9.0);
        // A row without a height in the file counts as the default, hence 12.75 as the fallback.
        // Rows 3 and 4 share a merged text and must not grow for it; row 6 holds a plain short
        // text.
        for (const char* row : {"3", "4", "6"})
            QVERIFY2(heights.value(QLatin1String(row)).toDouble(12.75) == 12.75, qPrintable(kind + row));
        QVERIFY2(heights.value(QStringLiteral("5")).toDouble() >= 38.25, qPrintable(kind));
        QVERIFY2(heights.value(QStringLiteral("7")).toDouble(12.75) == 12.75, qPrintable(kind));
        // One line of the 12 point font. If the single letter were counted as wrapped in its
        // narrow column, the row would be higher.
        QCOMPARE(heights.value(QStringLiteral("8")).toDouble(), 15.75);
        QCOMPARE(cellOf(js, 6, 0).value(QStringLiteral("fmt")).toObject().value(QStringLiteral("font")).toString(),
                 QStringLiteral("Arial"));
        if (xlsx)
            QCOMPARE(js.value(QStringLiteral("print")).toObject().value(QStringLiteral("paper")).toInt(), 9);
    }

    // Times at 6 points fit a column of about 3.4 characters; a number by its format; a wrapped
    // heading by its longest word; merged cells and empty columns ask for nothing.
    BookPtr book(xlCreateBookA());
    Sheet* s = book->addSheet(QStringLiteral("Šírky"));
    Font* small = book->addFont();
    small->setSize(6);
    Format* time = book->addFormat();
    time->setFont(small);
    time->setWrap();
    Format* decimals = book->addFormat();
    decimals->setNumFormat(book->addCustomNumFormat(QStringLiteral("#0.00")));
    Format* wrap = book->addFormat();
    wrap->setWrap();
    s->writeStr(0, 0, QStringLiteral("08:00"), time);
    s->writeNum(0, 1, 1234.5, decimals);
    s->writeStr(0, 2, QStringLiteral("Prepl. nadčas"), wrap);
    s->writeStr(1, 3, QStringLiteral("dlhý text cez dva stĺpce"));
    s->setMerge(1, 1, 3, 4);
    const double t = contentColumnWidth(s, 0);
    QVERIFY2(t > 3.0 && t < 4.0, qPrintable(QString::number(t)));
    // The format turns 1234.5 into "1234.50", seven characters, so the width follows the text as
    // shown and not the shorter number. The wrapped heading next to it has 13 characters but needs
    // room only for its longest word of six, so its column is narrower.
    QVERIFY2(contentColumnWidth(s, 1) >= 8.0, qPrintable(QString::number(contentColumnWidth(s, 1))));
    QVERIFY(contentColumnWidth(s, 2) < contentColumnWidth(s, 1));
    QCOMPARE(contentColumnWidth(s, 3), 0.0);
    QCOMPARE(contentColumnWidth(s, 5), 0.0);
    // A sum is as wide as its total ("###" otherwise).
    s->writeNum(3, 6, 8.0, decimals);
    s->writeNum(4, 6, 95.0, decimals);
    // Measured before the total is written, so that there is something to compare with. The widest
    // value so far is "95.00", while the sum 8 + 95 shows as "103.00", one character more; the
    // column grows only if the formula's result is worked out for measuring.
    const double values = contentColumnWidth(s, 6);
    QVERIFY(s->writeFormula(5, 6, QStringLiteral("ROUND(SUM(G4:G5);2)"), decimals));
    QVERIFY2(contentColumnWidth(s, 6) > values, qPrintable(QString::number(contentColumnWidth(s, 6))));
}

// Error values read from a workbook (without formulas) are written again as errors.
void TestSheets::errorValuesSurviveSaving()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("errors.xlsx"));
    QProcess p;
    // openpyxl writes the source file, because an error cell without a formula cannot come from
    // the formulas used elsewhere in these tests. It stores texts such as "#N/A" as cells of the
    // error type.
    p.start(QStringLiteral("/usr/bin/python3"),
            {"-c", "import openpyxl, sys\nwb = openpyxl.Workbook()\nws = wb.active\nws.title = 'Chyby'\n"
                   "ws['A1'] = '#N/A'\nws['B2'] = '#DIV/0!'\nws['C3'] = 'text'\nwb.save(sys.argv[1])\n",
             source});
    QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
    BookPtr book(loadBook(source));
    QVERIFY(book);
    QCOMPARE(book->getSheet(0)->cellType(0, 0), CELLTYPE_ERROR);
    QVERIFY(book->getSheet(0)->writeStr(3, 0, QStringLiteral("upravené")));
    const QString file = workbookPath(dir, QStringLiteral("resaved.xlsx"));
    QVERIFY2(book->save(file), qPrintable(book->errorMessage()));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QBuffer buffer;
    buffer.setData(f.readAll());
    const QByteArray xml = QZipReader(&buffer).fileData(QStringLiteral("xl/worksheets/sheet1.xml"));
    // Compares the XML itself: the cell has to carry the error type and a value but no formula
    // element. Written as a text it would look the same to a person, but formulas that use it
    // would no longer see an error.
    QVERIFY2(xml.contains(R"(<c r="A1" t="e"><v>#N/A</v></c>)") && xml.contains(R"(<c r="B2" t="e"><v>#DIV/0!</v></c>)"),
             xml.constData());
    BookPtr back(loadBook(file));
    QVERIFY(back);
    QCOMPARE(back->getSheet(0)->cellType(1, 1), CELLTYPE_ERROR);
    QVERIFY(!back->getSheet(0)->isFormula(1, 1));
    QCOMPARE(back->getSheet(0)->readStr(3, 0), QStringLiteral("upravené"));
}

void TestSheets::savedForTheOwnerAlone_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("xls") << int(Book::Xls);
    QTest::newRow("xlsx") << int(Book::Xlsx);
}

// A workbook is its owner's alone, a new file and one written over a file others could read.
void TestSheets::savedForTheOwnerAlone()
{
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString file = dir.filePath(kind == Book::Xls ? QStringLiteral("kniha.xls") : QStringLiteral("kniha.xlsx"));
    // The order of the two passes matters. The first one creates the file, and the second opens
    // its permissions to everyone and saves over it, so that rights left from the earlier file
    // would show.
    for (bool existing : {false, true}) {
        if (existing)
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                     | QFileDevice::ReadOther | QFileDevice::WriteOther));
        BookPtr book(new Book(Book::Kind(kind)));
        QVERIFY(book->addSheet(QStringLiteral("Hárok"))->writeStr(0, 0, kSlovak));
        QVERIFY2(book->save(file), qPrintable(book->errorMessage()));
        // Only the rights of the group and of others are compared, and none may be left. The
        // owner's right to write is checked separately, since a file with no rights at all would
        // also pass the first check.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFileInfo(file).permissions() & others, QFileDevice::Permissions());
        QVERIFY(QFileInfo(file).permissions() & QFileDevice::WriteOwner);
    }
}

// Supplies main() and the Qt application object around the tests. The class with Q_OBJECT is
// defined in this source file and not in a header, so the generated moc code has to be included
// after it; without that the test slots could not be found or called.
QTEST_MAIN(TestSheets)
#include "tst_sheets.moc"
