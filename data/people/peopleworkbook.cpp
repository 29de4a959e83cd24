/*
 * Writes the employee list to a spreadsheet workbook and reads such a workbook back for import.
 * Both directions share one column layout: write() puts the headings in row 0 and people below,
 * and read() refuses a sheet whose headings differ. read() needs the names and IDs gathered by
 * loadLookups(), and goes through the rows twice, first to settle the IDs and then to fill the
 * cells. It stores nothing in the database; new names, repeated IDs and replaced dates are only
 * reported in the ImportResult.
 */
#include "peopleworkbook.h"

#include "globaldefaults.h"
#include "sheets.h"
#include "timehelpers.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

using namespace sheets;

namespace {


// Rule T: trimmed text of a text cell, empty otherwise.
QString textCell(const Sheet *s, int r, int c)
{
    return s->cellType(r, c) == CELLTYPE_STRING ? s->readStr(r, c).trimmed() : QString();
}

// Rule T+N: numbers in general notation with six significant digits.
QString textOrNumber(const Sheet *s, int r, int c)
{
    // A numeric cell holding 101 gives "101" without decimals, so it can match a name kept as
    // text.
    if (s->cellType(r, c) == CELLTYPE_NUMBER)
        return QString::number(s->readNum(r, c), 'g', 6);
    return textCell(s, r, c);
}

// With `decimal` the cell holds the card number in base 10 and the result is upper-case
// hexadecimal, so 255 becomes "FF", the reverse of what write() does. Without it only text cells
// count, and a numeric cell gives an empty string.
QString cardCell(const Sheet *s, int r, int c, bool decimal)
{
    if (!decimal)
        return textCell(s, r, c);
    quint64 value = 0;
    switch (s->cellType(r, c)) {
    case CELLTYPE_NUMBER: {
        const double d = s->readNum(r, c);
        // The round trip through quint64 lets only whole numbers pass: 12 does, 12.5 doesn't. The
        // test for a negative value comes first because converting one to an unsigned type is
        // undefined.
        value = d >= 0 && d == double(quint64(d)) ? quint64(d) : 0;
        break;
    }
    case CELLTYPE_STRING: {
        const QString t = s->readStr(r, c).trimmed();
        if (t.isEmpty())
            return QString();
        value = t.toULongLong();
        break;
    }
    case CELLTYPE_ERROR:
        qWarning() << " FormLudia::on_tButimport_clicked() ERROR: CELLTYPE_ERROR!";
        return QString();
    default:
        return QString();
    }
    return QString::number(value, 16).toUpper();
}

// write() stores the type as a number, which is turned back into its name in the current language.
// 0 and numbers beyond the list give an empty string; text is taken as it stands, without checking
// that such a type exists.
QString typeCell(const Sheet *s, int r, int c)
{
    if (s->cellType(r, c) == CELLTYPE_NUMBER) {
        const QStringList names = employmentTypeNames();
        const long long t = (long long)s->readNum(r, c);
        return t > 0 && t < names.size() ? names.at(int(t)) : QString();
    }
    return textCell(s, r, c);
}

// Brings the two known codes to upper case, so "sl" and "Sl" both give "SL"; other text passes
// unchanged.
QString mealCell(const Sheet *s, int r, int c)
{
    const QString t = textCell(s, r, c);
    if (t.compare(QLatin1String("sl"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("SL");
    if (t.compare(QLatin1String("fp"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("FP");
    return t;
}

// Returns the first column of the result as text. A failed query is only logged and gives an empty
// list, just like a query without rows, so callers can't tell the two apart.
QStringList load(const QString &sql, const char *warning)
{
    QStringList out;
    QSqlQuery q;
    if (!q.exec(sql)) {
        if (q.lastError().isValid())
            qWarning().noquote() << warning << q.lastError().text();
        return out;
    }
    while (q.next())
        out << q.value(0).toString();
    return out;
}

} // namespace

QStringList PeopleWorkbook::headers()
{
    // "workbook header": the form's own captions of the same texts translate otherwise.
    return {
        QCoreApplication::translate("FormLudia", "ID", "workbook header"),
        QCoreApplication::translate("FormLudia", "PamID", "workbook header"),
        QCoreApplication::translate("FormLudia", "Titul", "workbook header"),
        QCoreApplication::translate("FormLudia", "Meno", "workbook header"),
        QCoreApplication::translate("FormLudia", "Priezvisko", "workbook header"),
        QCoreApplication::translate("FormLudia", "Titul za", "workbook header"),
        QCoreApplication::translate("FormLudia", "Skupina", "workbook header"),
        QCoreApplication::translate("FormLudia", "ID karty", "workbook header"),
        QCoreApplication::translate("FormLudia", "Stredisko", "workbook header"),
        QCoreApplication::translate("FormLudia", "Zaradenie", "workbook header"),
        QCoreApplication::translate("FormLudia", "Typ PP", "workbook header"),
        QCoreApplication::translate("FormLudia", "Zam. Od", "workbook header"),
        QCoreApplication::translate("FormLudia", "Zam. Do", "workbook header"),
        QCoreApplication::translate("FormLudia", "Telefón", "workbook header"),
        QCoreApplication::translate("FormLudia", "Email", "workbook header"),
        QCoreApplication::translate("FormLudia", "Heslo", "workbook header"),
        QCoreApplication::translate("FormLudia", "Typ SJ", "workbook header")};
}

// The whole heading row is translated as a single string and then split, so a translation must
// keep the 17 captions in order and have no comma inside a caption. They must equal the texts of
// headers() in the same language, or read() refuses a workbook that write() produced.
QStringList PeopleWorkbook::readHeaders()
{
    return QCoreApplication::translate("FormLudia", "ID,PamID,Titul,Meno,Priezvisko,Titul za,Skupina,ID karty,Stredisko,Zaradenie,Typ PP,Zam. Od,Zam. Do,"
              "Telefón,Email,Heslo,Typ SJ").split(QLatin1Char(','));
}

// Returns whether the file was saved; `error` may be null and is set only when saving fails. The
// password column gets its heading but no values.
bool PeopleWorkbook::write(const QString &file, bool xlsx, const QList<ExportRow> &rows, bool cardDecimal, QString *error)
{
    Book *book = xlsx ? xlCreateXMLBookA() : xlCreateBookA();
    if (book->setLocale(QStringLiteral("UTF-8")))
        qDebug() << "setLocale OK";
    else
        qWarning() << "setLocale Fail!";
    struct Formats { Format *header, *text, *number; };
    // Adds a fresh set of formats to the book, once for each of the two sheets. The number format
    // starts as a copy of the text one, so it must be made after the text format is complete; only
    // the alignment differs.
    auto formats = [book]() {
        Font *bold = book->addFont();
        bold->setBold(true);
        Formats f;
        f.header = book->addFormat();
        f.header->setFont(bold);
        f.header->setBorder(BORDERSTYLE_MEDIUM);
        f.header->setBorderColor(COLOR_BLACK);
        f.header->setAlignH(ALIGNH_CENTER);
        f.header->setAlignV(ALIGNV_CENTER);
        f.header->setFillPattern(FILLPATTERN_SOLID);
        f.header->setPatternForegroundColor(COLOR_TURQUOISE);
        f.text = book->addFormat();
        f.text->setBorder(BORDERSTYLE_THIN);
        f.text->setBorderColor(COLOR_GRAY25);
        f.text->setAlignH(ALIGNH_LEFT);
        f.text->setAlignV(ALIGNV_CENTER);
        f.number = book->addFormat(f.text);
        f.number->setAlignH(ALIGNH_RIGHT);
        return f;
    };

    Sheet *s = book->addSheet(QStringLiteral("Tarvo - people"));
    Formats f = formats();
    s->setDisplayGridlines(false);
    s->setPrintGridlines(false);
    // Printed across, one page wide.
    s->setLandscape();
    s->setPrintFit(1, 0);
    // Covers the first 15 of the 17 columns, the rest keep the default width. The loop bound has
    // to change together with this array.
    const double widths[] = {5, 10, 15, 15, 10, 20, 25, 15, 25, 10, 10, 12, 12, 15, 30};
    for (int c = 0; c < 15; ++c)
        s->setCol(c, c, widths[c]);
    const QStringList head = headers();
    for (int c = 0; c < head.size(); ++c)
        s->writeStr(0, c, head.at(c), f.header);
    int r = 1;
    for (const ExportRow &p : rows) {
        QString card = p.card;
        if (cardDecimal) {
            // The stored card is read as hexadecimal: "FF" is written as "255". An empty card
            // stays empty instead of turning into 0.
            const QString t = p.card.trimmed();
            card = t.isEmpty() ? QString() : QString::number(t.toULongLong(nullptr, 16));
        }
        s->writeNum(r, ColId, p.pid, f.number);
        // Dates go out as text, so read() takes them through the text branch of dateCell(). An end
        // below 1 means open-ended and is written as a word, which dateCell() again reads as
        // open-ended.
        const QList<QPair<int, QString>> texts = {
            {ColPamId, p.pamId}, {ColTitle, p.title}, {ColName, p.name}, {ColSurname, p.surname}, {ColTitle2, p.title2},
            {ColGroup, p.group}, {ColCard, card}, {ColBranch, p.branch}, {ColDepart, p.depart},
            {ColBegin, tsToDateString(p.begin)}, {ColEnd, p.end < 1 ? QCoreApplication::translate("FormLudia", "neurčito") : tsToDateString(p.end)},
            {ColPhone, p.phone}, {ColEmail, p.email},
            {ColMeal, p.tom == 0 ? QStringLiteral("SL") : p.tom == 1 ? QStringLiteral("FP") : QString()}};
        for (const auto &t : texts)
            s->writeStr(r, t.first, t.second, f.text);
        // Only the number is written; the second sheet explains it and typeCell() turns it back
        // into a name.
        s->writeNum(r, ColType, p.type, f.number);
        ++r;
    }

    Sheet *legend = book->addSheet(QStringLiteral("Typ PP"));
    Formats lf = formats();
    legend->setDisplayGridlines(false);
    legend->setPrintGridlines(false);
    legend->setCol(1, 1, 30);
    legend->writeStr(0, 0, QCoreApplication::translate("FormLudia", "číslo"), lf.header);
    legend->writeStr(0, 1, QCoreApplication::translate("FormLudia", "Typ PP"), lf.header);
    const QStringList types = employmentTypeNames();
    // Starts at 1 because type 0 has no name, which also leaves row 0 to the headings: type t
    // stands in row t.
    for (int t = 1; t < types.size(); ++t) {
        legend->writeNum(t, 0, t, lf.text);
        legend->writeStr(t, 1, types.at(t), lf.text);
    }
    const bool ok = book->save(file);
    // The message belongs to the book, so it has to be copied before release().
    if (!ok && error)
        *error = book->errorMessage();
    book->release();
    return ok;
}

// Gives an empty string when no start date was replaced. Row 1 in the message is the first row
// below the headings.
QString PeopleWorkbook::ImportResult::statusText() const
{
    if (badBeginRows.isEmpty())
        return QString();
    QStringList rowsText;
    for (int r : badBeginRows)
        rowsText << QString::number(r);
    return QCoreApplication::translate("FormLudia", "Dátum \"Zam. od\" na riadku: %1 nie je vyplnený alebo je neplatný. Použil sa aktuálny dátum.")
        .arg(rowsText.join(QStringLiteral(", ")));
}

// Gives a date as dd.MM.yyyy, or a word when an end date can't be read. An unreadable start
// becomes today and sets `replaced`; an unreadable end never sets it. `replaced` is written on
// each call, so it must not be null.
QString PeopleWorkbook::dateCell(const Sheet *s, int r, int c, bool begin, bool *replaced)
{
    *replaced = false;
    QDate date;
    bool threeParts = false;
    switch (s->cellType(r, c)) {
    case CELLTYPE_NUMBER: {
        const double v = s->readNum(r, c);
        // A numeric cell counts days from the start of 1900. The 2 is taken off because day 1 is 1
        // January itself and the spreadsheet calendar also counts a 29 February 1900 that never
        // was: 45292 gives 1 January 2024. A time of day in the fraction is cut off.
        if (v > 1901)
            date = QDate(1900, 1, 1).addDays(qint64(v - 2));
        break;
    }
    case CELLTYPE_STRING: {
        const QStringList parts = s->readStr(r, c).trimmed().split(QLatin1Char('.'));
        if (parts.size() == 3) {
            threeParts = true;
            bool okD = false, okM = false, okY = false;
            const int d = parts.at(0).trimmed().toInt(&okD);
            const int m = parts.at(1).trimmed().toInt(&okM);
            const int y = parts.at(2).trimmed().toInt(&okY);
            // QDate stays invalid for days that don't exist, such as 31.2.2024. Parts are trimmed,
            // so "1. 2. 2024" is accepted.
            if (okD && okM && okY)
                date = QDate(y, m, d);
            if (!begin)
                qDebug().noquote() << "endString:" << s->readStr(r, c);
        }
        break;
    }
    default:
        break;
    }
    if (date.isValid())
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    if (begin) {
        *replaced = true;
        return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    }
    // An end such as "31.2.2024" is reported as an invalid date, while an empty cell or other text
    // means open-ended.
    return threeParts ? QCoreApplication::translate("FormLudia", "neplatný dátum") : QCoreApplication::translate("FormLudia", "neurčito");
}

// The existing IDs cover people with a status above 0 only, so the ID of a deleted person isn't
// marked as existing. `maxPid` comes from the caller and is the floor for automatic numbers.
PeopleWorkbook::Lookups PeopleWorkbook::loadLookups(uint maxPid)
{
    Lookups l;
    l.maxPid = maxPid;
    l.groups = load(QStringLiteral("SELECT name, gid FROM `groups`"), "SQL EROOR: ");
    l.branches = load(QStringLiteral("SELECT name, bid FROM branches"), "FormLudia::on_tButimport_clicked() :: SQL EROOR: ");
    l.departs = load(QStringLiteral("SELECT name, did FROM departs"), "FormLudia::on_tButimport_clicked() :: SQL EROOR: ");
    l.existingPids = load(QStringLiteral("SELECT pid FROM people p WHERE p.status > 0"),
                          "FormLudia::on_tButimport_clicked() :: SQL EROOR: ");
    return l;
}

// Results are added to `out` without clearing it, so pass a fresh object; it must not be null,
// while `found` and `expected` may be. `out` is untouched unless the headings match.
PeopleWorkbook::ReadStatus PeopleWorkbook::read(const QString &file, const Lookups &lookups, bool cardDecimal,
                                                ImportResult *out, QString *found, QString *expected)
{
    QString err;
    Book *book = loadBook(file, &err);
    if (!book)
        return ReadCannotLoad;
    if (book->setLocale(QStringLiteral("UTF-8")))
        qDebug() << "setLocale OK";
    else
        qWarning() << "setLocale Fail!";
    const Sheet *s = book->getSheet(0);
    if (!s) {
        book->release();
        return ReadCannotLoad;
    }
    const QStringList head = readHeaders();
    for (int c = 0; c < head.size(); ++c) {
        const QString t = s->readStr(0, c).trimmed();
        // The comparison is exact, including case, and stops at the first difference, which is
        // handed back for the message.
        if (s->cellType(0, c) != CELLTYPE_STRING || t != head.at(c)) {
            if (found)
                *found = t;
            if (expected)
                *expected = head.at(c);
            book->release();
            return ReadBadHeader;
        }
    }
    const QSet<QString> groups(lookups.groups.begin(), lookups.groups.end());
    const QSet<QString> branches(lookups.branches.begin(), lookups.branches.end());
    const QSet<QString> departs(lookups.departs.begin(), lookups.departs.end());
    const QSet<QString> existing(lookups.existingPids.begin(), lookups.existingPids.end());

    struct Raw { QString idText; uint idValue; };
    // Used as an exclusive bound by both loops, one past the last row read.
    const int last = s->lastRow();
    // Automatic numbers start above the highest explicit ID of the whole sheet.
    uint highest = lookups.maxPid;
    QList<Raw> ids;
    // Read once: finding it walks every row of the sheet.
    const int firstCol = qMax(0, s->firstCol());
    for (int r = 1; r < last; ++r) {
        Raw raw{QString(), 0};
        if (s->cellType(r, ColId) == CELLTYPE_NUMBER) {
            const double v = s->readNum(r, ColId);
            // Fractions are cut, so 7.9 becomes 7; anything below 1 counts as no ID.
            raw.idValue = v >= 1 ? uint(qint64(v)) : 0;
        } else {
            raw.idText = s->cellType(r, firstCol) == CELLTYPE_STRING ? s->readStr(r, firstCol).trimmed() : QString();
            bool ok = false;
            const int v = raw.idText.toInt(&ok);
            raw.idValue = ok && v > 0 ? uint(v) : 0;
        }
        // Rewrites the ID in plain form, so a text "0012" becomes "12" and can match the IDs from
        // the database. Text such as "A7" keeps its wording with the value 0 and doesn't raise the
        // highest number.
        if (raw.idValue >= 1)
            raw.idText = QString::number(raw.idValue);
        // Rows that the second pass will skip get an entry too, as that pass finds its entry at r
        // - 1.
        ids << raw;
        highest = qMax(highest, raw.idValue);
    }

    QHash<QString, int> seen;
    for (int r = 1; r < last; ++r) {
        const Raw &raw = ids.at(r - 1);
        const QString title = textCell(s, r, ColTitle), name = textCell(s, r, ColName);
        const QString surname = textCell(s, r, ColSurname), title2 = textCell(s, r, ColTitle2);
        // Such a row is skipped even if other cells are filled. This happens before an automatic
        // number is taken, so skipped rows leave no gaps in the numbering.
        if (raw.idValue < 1 && name.isEmpty() && surname.isEmpty()) {
            ++out->skipped;
            continue;
        }
        ImportRow row;
        // Fills all columns with empty strings first, because the assignments by index below need
        // the list at full length.
        row.cells = QStringList(QVector<QString>(ColumnCount).toList());
        QString id = raw.idText;
        if (id.isEmpty()) {
            // With a maxPid of 40 and IDs 12 and 57 in the sheet, the first row without an ID gets
            // 58, even if it stands above the row with 57.
            id = QString::number(++highest);
            out->automaticIds << id;
            row.automaticId = true;
        } else if (existing.contains(id)) {
            row.existing = true;
            out->existingIds << id;
            // The row is appended at the end of the loop, so the present size is its future index
            // in `rows`; with skipped rows this differs from the sheet row.
            out->existingRows << out->rows.size();
        }
        // An ID used three times is still listed once.
        if (seen.contains(id) && !out->repeatedIds.contains(id))
            out->repeatedIds << id;
        seen.insert(id, r);
        row.cells[ColId] = id;
        row.cells[ColPamId] = textOrNumber(s, r, ColPamId);
        row.cells[ColTitle] = title;
        row.cells[ColName] = name;
        row.cells[ColSurname] = surname;
        row.cells[ColTitle2] = title2;
        const QString group = textOrNumber(s, r, ColGroup);
        // Names are compared exactly, so a different case counts as a new group; each new name is
        // listed once. Branches and departments below work the same way.
        if (!group.isEmpty() && !groups.contains(group) && !out->newGroups.contains(group))
            out->newGroups << group;
        row.cells[ColGroup] = group;
        row.cells[ColCard] = cardCell(s, r, ColCard, cardDecimal);
        const QString branch = textOrNumber(s, r, ColBranch);
        if (!branch.isEmpty() && !branches.contains(branch) && !out->newBranches.contains(branch))
            out->newBranches << branch;
        row.cells[ColBranch] = branch;
        const QString depart = textOrNumber(s, r, ColDepart);
        if (!depart.isEmpty() && !departs.contains(depart) && !out->newDeparts.contains(depart))
            out->newDeparts << depart;
        row.cells[ColDepart] = depart;
        row.cells[ColType] = typeCell(s, r, ColType);
        bool replaced = false;
        row.cells[ColBegin] = dateCell(s, r, ColBegin, true, &replaced);
        if (replaced)
            out->badBeginRows << r;
        // The flag was already evaluated for the start date; for an end it stays false.
        row.cells[ColEnd] = dateCell(s, r, ColEnd, false, &replaced);
        row.cells[ColPhone] = textCell(s, r, ColPhone);
        row.cells[ColEmail] = textCell(s, r, ColEmail);
        // Digits typed as a number would be lost by textCell(), which accepts text only; 1234
        // becomes "1234".
        if (s->cellType(r, ColPassword) == CELLTYPE_NUMBER)
            row.cells[ColPassword] = QString::number(qint64(s->readNum(r, ColPassword)));
        else
            row.cells[ColPassword] = textCell(s, r, ColPassword);
        row.cells[ColMeal] = mealCell(s, r, ColMeal);
        out->rows << row;
    }
    // Only the groups are sorted; new branches and departments keep the order in which the sheet
    // names them.
    std::sort(out->newGroups.begin(), out->newGroups.end());
    book->release();
    return ReadOk;
}
