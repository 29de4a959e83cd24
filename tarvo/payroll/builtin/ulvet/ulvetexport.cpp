/*
 * Collects one map of cell texts per person in x.exportRows and turns the maps into a month grid
 * workbook at the end. exportPerson() stores the person's details under fixed keys and the day
 * texts under d1 to d31; writeFile() looks the same keys up again, so a key must change in both
 * places. The day funds go through x.dayFunds, which items() in ulvetitems.cpp also reads to
 * decide whether a code stands alone or with its hours.
 */
#include "ulvetexport.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "sheets.h"

#include <QSqlError>
#include <QtDebug>

#include <algorithm>

namespace UlvetExport {

namespace {

const char *const Who = "DeprecatedPamExportsExec::runExportUlvet() ERROR: ";

} // namespace

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Ulvet"), QStringLiteral("ULVET")) {}

QString Writer::fileName() const
{
    // The extension follows the same flag that picks the book type in writeFile(); the two must
    // agree, or the content would not match the name.
    return QStringLiteral("%1%2_ULVET.%3").arg(monthText, x.periodYear, x.exportUseXLSX ? QStringLiteral("xlsx") : QStringLiteral("xls"));
}

bool Writer::hasRecords() const
{
    // Records of this target are grid rows, not text lines, so this and recordCount() look at
    // exportRows.
    return !x.exportRows.isEmpty();
}

int Writer::recordCount() const
{
    return int(x.exportRows.size());
}

void Writer::prepare()
{
    x.exportRows.clear();
}

void Writer::exportPerson(int uid)
{
    QVariantMap data;
    const QString pid = payrollId(uid);
    // Funds of the previous person would otherwise remain for days on which this person has no
    // atten row.
    x.dayFunds.clear();
    if (ItemValues::selectForPerson(x, QStringLiteral("SELECT date, IF(fond > 0, fond, expFund) FROM atten WHERE %UID AND date >= %1 AND "
                                                      "date < %2")
                                           .arg(x.beginD)
                                           .arg(x.endD),
                                    QStringLiteral("uid"), uid, QStringLiteral("date"))) {
        while (x.query.next())
            x.dayFunds[QDateTime::fromSecsSinceEpoch(x.query.value(0).toLongLong()).date().day()] =
                x.query.value(1).toDouble() / 3600.0;
    } else {
        qWarning().noquote() << Who << x.query.lastError().text();
    }
    if (ItemValues::selectForPerson(x, QStringLiteral("SELECT ad.uid, p.surname, p.name, p.title, p.title2, p.gid, g.name, d.name, ad.iid, ad.from, "
                                                      "ad.duration FROM atten_data ad LEFT JOIN people p ON p.uid = ad.uid LEFT JOIN `groups` g ON "
                                                      "g.gid = p.gid LEFT JOIN departs d ON d.did = p.did WHERE %UID AND ad.del = 0 AND "
                                                      "ad.from >= %1 AND ad.from < %2")
                                           .arg(x.beginD)
                                           .arg(x.endD),
                                    QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        // Each coded type of a day with its hours, in the order of its first row.
        QMap<int, QList<QPair<QString, double>>> cells;
        while (x.query.next()) {
            const QString code = interCode(x.query.value(8).toInt());
            const int day = QDateTime::fromSecsSinceEpoch(x.query.value(9).toLongLong()).date().day();
            // The details are set before rows are skipped below, so a person whose rows all lack a
            // code still gets a line in the grid.
            data.insert(QStringLiteral("stredisko"), x.query.value(6).toString());
            data.insert(QStringLiteral("oc"), pid);
            data.insert(QStringLiteral("allname"), QStringLiteral("%1 %2 %3%4")
                                                       .arg(x.query.value(1).toString(), x.query.value(2).toString(),
                                                            x.query.value(3).toString(), x.query.value(4).toString()));
            data.insert(QStringLiteral("porPP"), x.query.value(7).toString());
            const double hours = double(x.query.value(10).toFloat()) / 3600.0;
            // A work row of a day the month counts no work for changes no cell.
            if (code.isEmpty() || !x.counted(uid, x.query.value(8).toUInt(), x.query.value(9).toLongLong()))
                continue;
            QList<QPair<QString, double>> &cell = cells[day];
            // Rows of one code on one day are added up: two rows of 4 h become 8 h, which with a
            // fund of 8 h shows the code alone. Searching a list keeps the codes in order of
            // appearance, which a sorted map would lose.
            auto it = std::find_if(cell.begin(), cell.end(), [&](const QPair<QString, double> &e) { return e.first == code; });
            if (it == cell.end())
                cell << qMakePair(code, hours);
            else
                it->second += hours;
        }
        // A cell shows every entry of its day: the code alone for a whole day, else the code and its hours.
        for (auto c = cells.cbegin(); c != cells.cend(); ++c) {
            const double fund = x.dayFunds.value(c.key(), 0);
            QStringList entries;
            // With a fund of 8 h, 4 h gives the code followed by 4, and 8 h or more gives just the
            // code. A day without a fund has 0 here and so also shows the code alone.
            for (const auto &[code, hours] : c.value())
                entries << (fund > hours ? QStringLiteral("%1 %2").arg(code, QString::number(hours, 'g', 6)) : code);
            data.insert(QStringLiteral("d%1").arg(c.key()), entries.join(QStringLiteral(", ")));
        }
    } else {
        qWarning().noquote() << Who << x.query.lastError().text();
    }
    // Runs after the day texts are in place, because items() in ulvetitems.cpp appends to a text
    // already there; a later insert under the same key would replace its entries.
    for (int keyCode = 0; keyCode <= 4; ++keyCode)
        x.getUlvetIpseCode(keyCode, uid, data);
    // A person with neither rows nor item entries adds no line.
    if (!data.isEmpty())
        x.exportRows << data;
}

bool Writer::writeFile(const QString &path, QString *error, QStringList *)
{
    using namespace sheets;
    std::unique_ptr<Book, void (*)(Book *)> book(x.exportUseXLSX ? xlCreateXMLBookA() : xlCreateBookA(),
                                                 [](Book *b) { b->release(); });
    // RGB mode is switched on before the first colour is packed, as the formats below use RGB
    // colours rather than palette entries.
    book->setRgbMode(true);
    if (book->setLocale(QStringLiteral("UTF-8")))
        qDebug() << "setLocale OK";
    else
        qWarning() << "setLocale Fail!";
    Sheet *sheet = book->addSheet(QStringLiteral("Tarvo export"));
    const Color border = Book::colorPack(211, 211, 211);
    auto format = [&](Color fill) {
        Format *f = book->addFormat();
        f->setBorder(BORDERSTYLE_THIN);
        f->setBorderColor(border);
        if (fill != COLOR_NONE) {
            f->setFillPattern(FILLPATTERN_SOLID);
            f->setPatternForegroundColor(fill);
        }
        return f;
    };
    Format *header = format(Book::colorPack(240, 240, 240));
    Format *plain = format(COLOR_NONE);
    Format *weekend = format(Book::colorPack(255, 182, 193));
    sheet->setDisplayGridlines(false);
    sheet->setPrintGridlines(false);
    sheet->setMarginLeft(0.1968);
    sheet->setMarginRight(0.1968);
    sheet->setMarginTop(0.1968);
    sheet->setMarginBottom(0.1968);
    sheet->setPrintFit(1, 0);
    sheet->setLandscape(true);
    sheet->setPaper(PAPER_A4);
    sheet->setCol(0, 0, 16);
    sheet->setCol(1, 1, 18);
    sheet->setCol(3, 3, 10);

    const QStringList heads{QStringLiteral("Stredisko"), QStringLiteral("Zamestnanec"), QStringLiteral("OČ"),
                            QStringLiteral("Poradie PP")};
    for (int c = 0; c < heads.size(); ++c)
        sheet->writeStr(0, c, heads.at(c), header);
    const int monthDays = x.periodDate.daysInMonth();
    // Four detail columns come first, so day d stands in column d + 3, counted from 0: the 1st in
    // column 4, the 31st in column 34.
    for (int d = 1; d <= monthDays; ++d)
        sheet->writeStr(0, d + 3, QStringLiteral("%1.").arg(d), header);
    // The order must match heads above, since a value's column is its index in this list.
    const QStringList keys{QStringLiteral("stredisko"), QStringLiteral("allname"), QStringLiteral("oc"), QStringLiteral("porPP")};
    for (int r = 0; r < x.exportRows.size(); ++r) {
        const QVariantMap &data = x.exportRows.at(r);
        for (int c = 0; c < keys.size(); ++c) {
            const QString text = data.value(keys.at(c)).toString();
            // An empty value is still written as a blank cell, so that it carries the border of
            // the grid.
            if (text.isEmpty())
                sheet->writeBlank(r + 1, c, plain);
            else
                sheet->writeStr(r + 1, c, text, plain);
        }
        for (int d = 1; d <= monthDays; ++d) {
            const int dow = QDate(x.periodDate.year(), x.periodDate.month(), d).dayOfWeek();
            // Qt counts weekdays from Monday as 1, so 6 and 7 are Saturday and Sunday; they get
            // the weekend fill even when empty.
            Format *f = dow >= 6 ? weekend : plain;
            const QString text = data.value(QStringLiteral("d%1").arg(d)).toString();
            if (text.isEmpty())
                sheet->writeBlank(r + 1, d + 3, f);
            else
                sheet->writeStr(r + 1, d + 3, text, f);
        }
    }
    if (!book->save(path)) {
        *error = book->errorMessage();
        return false;
    }
    return true;
}

} // namespace UlvetExport
