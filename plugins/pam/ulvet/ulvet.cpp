/*
 * Collects a person's absences and negative day balances as records and lays them out as a month
 * grid in a workbook. buildRecords stores seven fields per day and code, and createFiles reads
 * them back from the table export, grouped by payroll number, to fill one row per number. The
 * order of the stored fields is therefore a contract between the two methods. The flag m_xlsx, set
 * by applySettings, picks both the file extension and the kind of book, so settings have to be
 * applied before the file is named or created.
 */
#include "ulvet.h"

#include "pamoutputfile.h"
#include "sheets.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QtDebug>

#include <algorithm>
#include <memory>

namespace {

// Lets a unique_ptr give the book back through release() instead of delete, which covers the many
// early returns of createFiles.
struct BookDeleter
{
    void operator()(sheets::Book *book) const { book->release(); }
};

} // namespace

Ulvet::Ulvet(QObject *parent) : PamTextExport(parent)
{
    registerStagingConnection(QStringLiteral("SQLiteConnectionUlvet"));
}

QVariantHash Ulvet::getOptionsData() const
{
    installTranslations(QStringLiteral("pam_inline"));
    QVariantHash inters;
    // Ids 2 to 15 first get an empty code, then the list below overwrites those that have a
    // default. Ids 5, 6, 7, 11 and 12 keep the empty text but still have a key.
    for (int iid = 2; iid <= 15; ++iid)
        inters.insert(QString::number(iid), QString());
    const QList<QPair<int, QString>> codes{{2, QStringLiteral("DPS")},  {3, QStringLiteral("R")},     {4, QStringLiteral("SC")},
                                           {8, QStringLiteral("OPP1")}, {9, QStringLiteral("NahV")},  {10, QStringLiteral("SV")},
                                           {13, QStringLiteral("OPP2")}, {14, QStringLiteral("OČR")}, {15, QStringLiteral("PN")}};
    for (const auto &[iid, code] : codes)
        inters.insert(QString::number(iid), code);
    // Names and default codes are matched by position; buildRecords reads the code of this single
    // item at index 0.
    return {{QStringLiteral("items"), QStringList{tr("Záporné saldo (Absencia)")}},
            {QStringLiteral("itemsDefaults"), QStringList{QStringLiteral("A")}},
            {QStringLiteral("intersDefaults"), inters}};
}

QString Ulvet::fileNamePattern() const
{
    // The extension has to follow the same flag that createFiles uses to choose the book, or the
    // content would not fit the name.
    return m_xlsx ? QStringLiteral("%1%2_ULVET-ID%3.xlsx") : QStringLiteral("%1%2_ULVET-ID%3.xls");
}

// Stores the records of one person: first the coded interruptions of the days, then the days of
// the balance item. If the person's row cannot be read, the name, group and department stay empty
// and the records are stored all the same.
void Ulvet::buildRecords(const QVariantHash &, uint uid)
{
    QString name, group, department;
    {
        QSqlQuery &q = staged(QStringLiteral("SELECT fullName, grpName, depName FROM lpeople WHERE uid=?"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT gid, fullName, grpName FROM lpeople  ) :: ")
                                        + q.lastError().text();
        else if (q.next()) {
            name = q.value(0).toString().trimmed();
            group = q.value(1).toString();
            department = q.value(2).toString();
        }
    }
    // The order here fixes the columns of the table: group, name, number and department become
    // item0 to item3 and the first four sheet columns, the day becomes item4, the code item5 and
    // the hours item6.
    const auto row = [&](int dom, const QString &code, const QString &hours) {
        store({group, name, exportNumber, department, QString::number(dom), code, hours});
    };
    {
        // The sort by time within a day decides which row of a code comes first, and with it the
        // order of the codes in the day's cell.
        QSqlQuery &q = staged(QStringLiteral("SELECT kod, duration, fund, dom FROM latten_data WHERE uid=? AND iid > 1 AND "
                                             "kod <> '' ORDER BY dom, timestamp, id"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT * FROM lintersSpans/latten_data ) :: ")
                                        + q.lastError().text();
        // A day's rows of one code make one entry with their hours summed, in the order of its first
        // row: an entry per row let the later one replace the earlier, dropping its hours.
        struct Entry
        {
            // The struct is local to one person, so day and code together identify an entry. Its
            // hours and fund are already converted from seconds.
            int dom;
            QString code;
            double hours, fund;
        };
        // Two rows of one code on day 5 with 7200 and 3600 seconds give one entry of 2 + 1 = 3
        // hours. With a fund of 28800 seconds, 8 is more than 3, so the hours are stored; had they
        // reached 8, the hours field would be empty, which createFiles shows as a whole day. The
        // fund is taken from the first row and not summed, because it belongs to the day and not
        // to the row.
        QList<Entry> entries;
        while (q.next()) {
            const int dom = q.value(3).toInt();
            const QString code = q.value(0).toString();
            const double h = q.value(1).toDouble() / 3600.0, f = q.value(2).toDouble() / 3600.0;
            auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry &e) { return e.dom == dom && e.code == code; });
            if (it == entries.end())
                entries << Entry{dom, code, h, f};
            else
                it->hours += h;
        }
        // A part of the day's fund carries its hours.
        for (const Entry &e : qAsConst(entries))
            row(e.dom, e.code, e.fund > e.hours ? general(e.hours) : QString());
    }
    // An empty code switches the balance item off. Otherwise days with a value above zero are
    // stored, in ascending order because QMap sorts by its key.
    const QString code = items.value(0).toString();
    if (!code.isEmpty()) {
        const QMap<int, double> days = getItemDaily(0, uid);
        for (auto it = days.cbegin(); it != days.cend(); ++it)
            if (it.value() > 0)
                row(it.key(), code, general(it.value()));
    }
}

QStringList Ulvet::extraSettings() const
{
    // The key has to be spelled as in applySettings, which looks the stored value up by it.
    return {QStringLiteral("exportUseXLSX")};
}

void Ulvet::applySettings(const QMap<QString, QVariant> &stored)
{
    // XLSX unless a stored value says otherwise.
    const QString flag = stored.value(QStringLiteral("exportUseXLSX")).toString().trimmed();
    // A missing key means XLSX. A stored empty text, "0" or "false" in any case means XLS, and
    // another text such as "1" means XLSX.
    m_xlsx = !stored.contains(QStringLiteral("exportUseXLSX"))
             || !(flag.isEmpty() || flag == QLatin1String("0") || flag.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// Writes the workbook and returns the number of records shown to the caller as exported, 0 when
// there was nobody or nothing to export, or -1 with an errorString. The path through an empty
// selection, a failed query or no records still saves the sheet with its header.
int Ulvet::createFiles(const QVariantHash &in, QVariantHash &out)
{
    const QString name = outputFileName(in);
    std::unique_ptr<sheets::Book, BookDeleter> book(m_xlsx ? sheets::xlCreateXMLBookA() : sheets::xlCreateBookA());
    book->setRgbMode(true);
    if (book->setLocale(QStringLiteral("UTF-8")))
        qDebug() << "Ulvet::runExport() ::: setLocale OK";
    else
        qWarning() << "Ulvet::runExport() ::: setLocale Fail!";
    sheets::Sheet *sheet = book->addSheet(QStringLiteral("Tarvo export"));
    sheet->setDisplayGridlines(false);
    sheet->setPrintGridlines(false);
    sheet->setMarginLeft(0.1968);
    sheet->setMarginRight(0.1968);
    sheet->setMarginTop(0.1968);
    sheet->setMarginBottom(0.1968);
    sheet->setPrintFit(1, 0);
    sheet->setLandscape(true);
    sheet->setPaper(sheets::PAPER_A4);
    const sheets::Color headerFill = sheets::Book::colorPack(240, 240, 240);
    const sheets::Color border = sheets::Book::colorPack(211, 211, 211);
    const sheets::Color weekendFill = sheets::Book::colorPack(255, 182, 193);
    // Formats are made once and reused for the cells, so the border colour is set in one place.
    // The fill argument is ignored when filled is false, hence the 0 for the plain format.
    const auto makeFormat = [&](bool filled, sheets::Color fill) {
        sheets::Format *f = book->addFormat();
        f->setBorder(sheets::BORDERSTYLE_THIN);
        f->setBorderColor(border);
        if (filled) {
            f->setFillPattern(sheets::FILLPATTERN_SOLID);
            f->setPatternForegroundColor(fill);
        }
        return f;
    };
    sheets::Format *header = makeFormat(true, headerFill);
    sheets::Format *plain = makeFormat(false, 0);
    sheets::Format *weekend = makeFormat(true, weekendFill);
    sheet->setCol(0, 0, 16);
    sheet->setCol(1, 1, 18);
    sheet->setCol(3, 3, 10);

    // The length of the month sets the width of the grid: 28 to 31 day columns after the four
    // fixed ones.
    const int days = exportDate.daysInMonth();
    const QStringList heads{QStringLiteral("Stredisko"), QStringLiteral("Zamestnanec"), QStringLiteral("OČ"),
                            QStringLiteral("Poradie PP")};
    for (int c = 0; c < heads.size(); ++c)
        sheet->writeStr(0, c, heads.at(c), header);
    // Day d goes to column d + 3, because columns 0 to 3 are taken: day 1 is column 4 and day 31
    // is column 34. The cells of the rows below use the same shift.
    for (int d = 1; d <= days; ++d)
        sheet->writeStr(0, d + 3, QStringLiteral("%1.").arg(d), header);
    // Qt numbers the week from Monday as 1, so values above 5 are Saturday and Sunday.
    const auto dayFormat = [&](int d) { return QDate(exportDate.year(), exportDate.month(), d).dayOfWeek() > 5 ? weekend : plain; };
    const QString path = PamOutputFile::filePath(in.value(QStringLiteral("exportPath")).toString(), name);
    // Saves the book as it stands at the moment of the call, so it has to come after the last cell
    // is written. It sets the errorString itself; the callers only turn false into -1.
    const auto save = [&]() {
        if (book->save(path))
            return true;
        qCritical().noquote() << "Vystupny subor sa nepodarilo otvorit!" << path << book->errorMessage();
        out.insert(QStringLiteral("errorString"), openFailedText());
        return false;
    };
    // Nobody to export, or nothing to show: the header alone replaces an older workbook.
    if (selectedUids.isEmpty()) {
        out.insert(QStringLiteral("doneString"), emptyListText());
        return save() ? 0 : -1;
    }

    QSqlQuery ids(ldb);
    // Grouping by the payroll number gives one row per number, also when several records carry
    // different names. MIN(item1) picks one name per group to sort by, and the number settles
    // equal names.
    if (!ids.exec(QStringLiteral("SELECT item2 FROM export GROUP BY item2 ORDER BY MIN(item1), item2"))) {
        qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT DISTINCT item2 FROM export ) :: ")
                                    + ids.lastError().text();
        // The header alone replaces an older workbook, which would pass for this run's; the
        // failure is reported, not a run without data.
        if (!save())
            return -1;
        out.insert(QStringLiteral("errorString"), QCoreApplication::translate("PamInlineExport", "Exportné záznamy sa nepodarilo načítať (%1)!")
                                                      .arg(ids.lastError().text()));
        return -1;
    }
    int rows = 0, count = 0;
    QSqlQuery q(ldb);
    // The day is stored from a string; the cast makes day 2 come before day 10, which a text
    // comparison would reverse. The id keeps entries of one day in the order buildRecords stored
    // them.
    q.prepare(QStringLiteral("SELECT item0, item1, item2, item3, item4, item5, item6 FROM export WHERE item2 = ? "
                             "ORDER BY CAST(item4 AS INTEGER), id"));
    while (ids.next()) {
        // Counting up first leaves row 0 to the header, and rows ends as the number of people
        // reported.
        const int r = ++rows;
        // Blank cells with a format come first, so that weekends are coloured and borders drawn on
        // days without an entry; the texts written later replace them with the same day format.
        for (int d = 1; d <= days; ++d)
            sheet->writeBlank(r, d + 3, dayFormat(d));
        q.addBindValue(ids.value(0));
        if (!q.exec()) {
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT * FROM export WHERE item2 = '%1' ) :: ")
                                            .arg(ids.value(0).toString())
                                        + q.lastError().text();
            continue;
        }
        // A cell shows every entry of its day: the code alone for a whole day, else the code and its hours.
        // Joined: a later entry replacing the cell's text dropped the earlier code from the file.
        QMap<int, QStringList> cells;
        while (q.next()) {
            ++count;
            // The four fixed cells are rewritten with every record of the number, so the values of
            // its last record remain.
            for (int c = 0; c < 4; ++c)
                sheet->writeStr(r, c, q.value(c).toString(), plain);
            const int d = q.value(4).toInt();
            const double h = q.value(6).toString().toDouble();
            cells[d] << (h > 0 ? QStringLiteral("%1 %2").arg(q.value(5).toString(), general(h)) : q.value(5).toString());
        }
        // A day number outside the month has no column, and the check keeps it from landing in the
        // fixed columns.
        for (auto c = cells.cbegin(); c != cells.cend(); ++c)
            if (c.key() >= 1 && c.key() <= days)
                sheet->writeStr(r, c.key() + 3, c.value().join(QStringLiteral(", ")), dayFormat(c.key()));
    }
    const QString done = droppedText();
    if (count <= 0) {
        out.insert(QStringLiteral("doneString"), noDataText());
        out.insert(QStringLiteral("peopleCount"), rows);
        out.insert(QStringLiteral("fileName"), name);
        return save() ? 0 : -1;
    }
    // The success message and file name are filled in after the save, so a failed save leaves the
    // errorString without them.
    if (!save())
        return -1;
    out.insert(QStringLiteral("doneString"), done);
    out.insert(QStringLiteral("peopleCount"), rows);
    out.insert(QStringLiteral("fileName"), name);
    // This counts records, not rows or cells: two codes on one day count as two.
    return count;
}
