/*
 * Turns each person's staged month into payroll records, writes them as fixed-width lines and,
 * when that option is set, puts a meal-voucher workbook beside them. exportPerson() gathers the
 * records; interruptions and payroll items pass through store() into the export table, which
 * writeContent() reads back as lines. The workbook takes its sums from the latten table instead.
 * initExportVariables() has to copy the options before the later steps use them. The item numbers
 * 0 to 8 tie together the catalogue, the `items` setting and the reads in getItemDaily(), so their
 * order has to stay the same in all three.
 */
#include "parvi.h"

#include "parvioptwidget.h"
#include "sheets.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

namespace {

// The name is only marked for translation here; getOptionsData() translates it when asked, after
// the translations are installed.
struct CatalogueItem
{
    const char *name;
    const char *code;
};

// The position is the item number: the fifth row, "140", is item 4 and is filled by read[4] in
// getItemDaily(). A row moved or added here needs the same change there and in the loop of
// exportBonusItems().
const CatalogueItem catalogue[] = {
    {QT_TRANSLATE_NOOP("Parvi", "Záporné saldo (Absencia)"), "A30"},
    {QT_TRANSLATE_NOOP("Parvi", "Práca v sobotu"), "165"},
    {QT_TRANSLATE_NOOP("Parvi", "Práca v nedeľu"), "168"},
    {QT_TRANSLATE_NOOP("Parvi", "Práca v noci"), "180"},
    {QT_TRANSLATE_NOOP("Parvi", "Mzda za nadčas"), "140"},
    {QT_TRANSLATE_NOOP("Parvi", "Príplatok za nadčas"), "145"},
    {QT_TRANSLATE_NOOP("Parvi", "Práca vo sviatok"), "160"},
    {QT_TRANSLATE_NOOP("Parvi", "Poobedňajší príplatok"), "170"},
    {QT_TRANSLATE_NOOP("Parvi", "Pracovná pohotovosť aktívna"), "142"},
};

// A real bool is taken as it is, because its text "false" would count as true under the text rule.
// As text, blank or "0" is false and the rest true, so "1" gives true and " 0 " gives false.
bool flagValue(const QVariant &v)
{
    const QString s = v.toString().trimmed();
    return v.typeId() == QMetaType::Bool ? v.toBool() : (!s.isEmpty() && s != QLatin1String("0"));
}

} // namespace

Parvi::Parvi(QObject *parent) : PamStagedExport(parent) {}

QVariantHash Parvi::getOptionsData() const
{
    // Has to run before the tr() calls below, or the item names would come out untranslated.
    installTranslations();
    QStringList names, defaults;
    for (const CatalogueItem &item : catalogue) {
        names << tr(item.name);
        defaults << QLatin1String(item.code);
    }
    const QHash<int, QString> codes{{1, QStringLiteral("10")},  {3, QStringLiteral("310")}, {6, QStringLiteral("A20")},
                                    {7, QStringLiteral("360")}, {8, QStringLiteral("361")}, {9, QStringLiteral("A10")},
                                    {13, QStringLiteral("362")}, {14, QStringLiteral("N4")}, {15, QStringLiteral("N2")}};
    QVariantHash inters;
    // Ids without an entry in `codes` (4, 5, 10, 11 and 12) get an empty text from value(), so
    // they are offered without a default code. Id 2 is not offered.
    for (int iid : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        inters.insert(QString::number(iid), codes.value(iid));
    return {{QStringLiteral("items"), names},
            {QStringLiteral("itemsDefaults"), defaults},
            {QStringLiteral("intersDefaults"), inters},
            {QStringLiteral("needIid_PN"), true},
            {QStringLiteral("needIid_OCR"), true},
            {QStringLiteral("CI_TEST_COMPATIBLE"), true}};
}

PamOptionsWidget *Parvi::getOptionsWidget() const
{
    installTranslations();
    // Created without a parent, so it belongs to nobody until the caller places or deletes it.
    return new ParviOptWidget();
}

void Parvi::applySettings(const QMap<QString, QVariant> &settings)
{
    // Missing from the program's settings: XLSX; a test database without the flag keeps it.
    if (settings.contains(QStringLiteral("exportUseXLSX")))
        exportUseXLSX = flagValue(settings.value(QStringLiteral("exportUseXLSX")));
    else if (!testMode)
        exportUseXLSX = true;
}

// Fills item0 to item7 of one export row: payroll id, code, first day, last day, a zero, the
// value, a zero and an empty text. First and last day are the same, as the row covers one day. An
// hour value of 7.5 is stored as "7.50"; fixedLine() does the padding later.
void Parvi::store(const QString &code, const QString &day, double value)
{
    const QStringList fields{personalNumber, code, day, day, paddedZero(), twoDecimals(value), paddedZero(), QString()};
    rowText = fields.join(QLatin1Char(';'));
    insertFields(fields, pid);
}

void Parvi::initExportVariables(const QVariantHash &in)
{
    // The base step goes first, for optWidget is read right after it. An option that is missing
    // there counts as off, since an invalid QVariant converts to false.
    PamStagedExport::initExportVariables(in);
    isVouchChecked = optWidget.value(QStringLiteral("isVouchChecked")).toBool();
    isNegDiffChecked = optWidget.value(QStringLiteral("isNegDiffChecked")).toBool();
}

void Parvi::exportPerson(const QVariantHash &in, uint uid)
{
    // The order of these calls can show in the file: writeContent() sorts a person's rows by day
    // and then by id, so rows of the same day follow the order in which they were inserted.
    exportWorkDaily(in, uid, "exportWorkDaily");
    exportPNOCRspans(in, uid);
    exportInterupts(in, uid);
    exportBonusItems(in, uid);
}

void Parvi::exportInterupts(const QVariantHash &, uint uid)
{
    // Sick leave and family care go as spans, work by its own rows.
    QStringList excluded;
    // An empty code is not added, or the list would also shut out the rows whose own kod is empty.
    for (int iid : {15, 14, 1})
        if (const QString c = codeOf(iid); !c.isEmpty())
            excluded << c;
    QSqlQuery &q = staged(QStringLiteral("SELECT kod, duration, dom FROM latten_data WHERE uid=? ORDER BY dom, id"));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead("exportInterupts() ::: SQLite ERROR: (SELECT * FROM latten_data ) :: ")
                                    + q.lastError().text();
        return;
    }
    // The rows are gathered first and stored after the loop, so that no insert into the staging
    // database runs while `q` is still being read.
    QList<QPair<QString, QPair<double, int>>> days;
    while (q.next()) {
        const QString kod = q.value(0).toString();
        // duration is in seconds: 27000 becomes 7.5 hours. Rows of zero or negative length are
        // dropped below.
        const double hours = q.value(1).toDouble() / 3600.0;
        if (!excluded.contains(kod) && hours > 0)
            days.append({kod, {hours, q.value(2).toInt()}});
    }
    for (const auto &[kod, day] : days)
        store(kod, dayOf(day.second), day.first);
}

// Picks the column, the condition and the kind of value for one item and lets readDaily() turn
// them into values by day of the month. The query passed in is not used.
QMap<int, double> Parvi::getItemDaily(QSqlQuery, int item, uint uid)
{
    const bool negative = isNegDiffChecked;
    // With advanced overtime, items 4 and 5 read saldo_p, otherwise the plain daily difference.
    const QString overtime = advancedOvertime ? QStringLiteral("saldo_p") : QStringLiteral("diff");
    // The index is the item number. `ok > 0` limits items 0 to 7 to approved days, and dow 6 and 7
    // are Saturday and Sunday. Items 4 and 5 differ only when negative differences are wanted
    // without advanced overtime: for days of -1800 and 3600 seconds, item 4 gives -0.50 and 1.00,
    // item 5 only 1.00. Item 8 has no condition and takes its value from the two readings.
    const ItemRead read[] = {
        {QStringLiteral("diff"), QStringLiteral("AND diff < 0 AND ok > 0"), ItemKind::NegativeHours},
        {QStringLiteral("premium"), QStringLiteral("AND premium > 0 AND dow = 6 AND ok > 0"), ItemKind::Hours},
        {QStringLiteral("premium"), QStringLiteral("AND premium > 0 AND dow = 7 AND ok > 0"), ItemKind::Hours},
        {QStringLiteral("night"), QStringLiteral("AND night > 0 AND ok > 0"), ItemKind::Hours},
        {overtime,
         advancedOvertime ? QStringLiteral("AND saldo_p > 0 AND ok > 0")
                          : QStringLiteral("AND diff %1 0 AND ok > 0").arg(negative ? QStringLiteral("!=") : QStringLiteral(">")),
         ItemKind::Hours},
        {overtime, advancedOvertime ? QStringLiteral("AND saldo_p > 0 AND ok > 0") : QStringLiteral("AND diff > 0 AND ok > 0"),
         ItemKind::Hours},
        {QStringLiteral("premium"), QStringLiteral("AND premium > 0 AND hid > 0 AND ok > 0"), ItemKind::Hours},
        {QStringLiteral("bonus"), QStringLiteral("AND bonus > 0 AND ok > 0"), ItemKind::Hours},
        {QStringLiteral("readBegin, readEnd"), QString(), ItemKind::Span},
    };
    // Keeps the index inside the nine entries of read[]; other numbers give no days.
    if (item < 0 || item > 8)
        return {};
    // The third argument is true only for item 4 read from `diff` with the option on, the one read
    // of kind Hours whose condition lets negative values through.
    return readDaily(read[item], uid, item == 4 && negative && !advancedOvertime, "getItemDaily");
}

void Parvi::exportBonusItems(const QVariantHash &, uint uid)
{
    for (int item = 0; item <= 8; ++item) {
        // A position past the end of `items` gives an empty code, and an item without a code
        // stores nothing. Zero values are left out below, but negative ones are kept, as item 4
        // may have them.
        const QString code = items.value(item).toString();
        const QMap<int, double> values = getItemDaily(query, item, uid);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (it.value() != 0 && !code.isEmpty())
                store(code, dayOf(it.key()), it.value());
    }
}

// Pads the first seven fields and appends the others as they are, so empty ones add nothing. A
// text longer than its field is written whole and shifts what follows: a payroll id of 23
// characters moves the rest of the line by three.
QString Parvi::fixedLine(const QStringList &items)
{
    // A negative width aligns left, a positive one right. 20 + 4 + 5 × 10 gives lines of 74
    // characters.
    static const int widths[] = {-20, -4, 10, 10, 10, 10, 10};
    QString line;
    for (int i = 0; i < items.size(); ++i)
        line += i < 7 ? QStringLiteral("%1").arg(items.at(i), widths[i], QLatin1Char(' ')) : items.at(i);
    return line;
}

bool Parvi::writeContent(QByteArray &content, int &count, QStringList &notes, QString &error)
{
    // Rows are sorted by person, then by item2, the first day. It is text as dd.MM.yyyy, which
    // sorts correctly within a single month; an empty first day comes ahead of the dated ones.
    return writeTextLines(content, count, notes, error, QStringLiteral("pid, item2, id"), QStringLiteral("item0"),
                          [](const QSqlRecord &r) {
                              QStringList items;
                              for (int i = 0; i < 10; ++i)
                                  items << r.value(QStringLiteral("item%1").arg(i)).toString();
                              return fixedLine(items);
                          });
}

int Parvi::createFiles(const QVariantHash &in, QVariantHash &out)
{
    // The data file goes first, because makeVouchersXls() replaces "doneString" on success and
    // adds to it on failure. The result returned is the data file's, whatever becomes of the
    // workbook.
    const int result = createCSVfile(in, out);
    // The voucher workbook beside the data file, for the people of the run.
    if (isVouchChecked)
        makeVouchersXls(in, out, selPeople);
    return result;
}

void Parvi::makeVouchersXls(const QVariantHash &in, QVariantHash &out, const QString &uids)
{
    using namespace sheets;
    const QString name = QStringLiteral("stravne.%1").arg(exportUseXLSX ? QStringLiteral("xlsx") : QStringLiteral("xls"));
    const QString path = QDir(in.value(QStringLiteral("exportPath")).toString()).filePath(name);
    // The kind of book has to match the extension chosen above, so both depend on the same flag.
    Book *book = exportUseXLSX ? xlCreateXMLBookA() : xlCreateBookA();
    if (book->setLocale(QStringLiteral("UTF-8")))
        qDebug() << "setLocale OK";
    else
        qWarning() << "setLocale Fail!";
    Sheet *sheet = book->addSheet(QStringLiteral("Tarvo export - stravné lístky"));
    sheet->setDisplayGridlines(false);
    sheet->setPrintGridlines(false);
    sheet->setMarginLeft(0.1968);
    sheet->setMarginRight(0.1968);
    sheet->setMarginTop(0.1968);
    sheet->setMarginBottom(0.1968);
    sheet->setPrintFit(1, 0);

    Font *bold = book->addFont();
    bold->setBold(true);
    Font *noticeFont = book->addFont();
    noticeFont->setColor(COLOR_RED);
    noticeFont->setBold(true);
    noticeFont->setSize(12);
    Format *heading = book->addFormat();
    heading->setAlignV(ALIGNV_CENTER);
    heading->setAlignH(ALIGNH_LEFT);
    heading->setBorder(BORDERSTYLE_THIN);
    heading->setFont(bold);
    heading->setWrap(true);
    Format *cell = book->addFormat();
    cell->setAlignH(ALIGNH_LEFT);
    cell->setAlignV(ALIGNV_CENTER);
    cell->setBorder(BORDERSTYLE_THIN);
    cell->setWrap(true);
    Format *notice = book->addFormat(cell);
    notice->setFont(noticeFont);

    sheet->setCol(1, 1, 15);
    sheet->setCol(2, 3, 20);
    // Both cells get the bordered format before they are merged; the heading is then written into
    // the left one.
    sheet->writeBlank(0, 0, cell);
    sheet->writeBlank(0, 1, cell);
    sheet->setMerge(0, 0, 0, 1);
    sheet->writeStr(0, 0, tr("Stravné - počet dní"), heading);
    sheet->writeStr(2, 0, tr("Divízia"), heading);
    sheet->writeStr(2, 1, tr("Osobné číslo"), heading);
    sheet->writeStr(2, 2, tr("Priezvisko meno"), heading);
    sheet->writeStr(2, 3, tr("Stravné - počet dní"), heading);
    sheet->writeStr(3, 0, tr("##&"), heading);
    sheet->writeStr(3, 1, tr("OSCISLO"), heading);
    sheet->writeBlank(3, 2, cell);
    sheet->writeStr(3, 3, tr("ZR_STRAVNE_DNI"), heading);

    double total = 0;
    int n = 0;
    QSqlQuery q(ldb);
    // A sum without GROUP BY gives one row even when no day matches; the sum is then NULL, reads
    // as 0 and adds no line. The range includes beginDay and excludes endDay.
    q.prepare(QStringLiteral("SELECT SUM(a.vouchers) numVouch, p.pid, p.fullName FROM latten a LEFT JOIN lpeople p ON "
                             "a.uid=p.uid WHERE (a.datum >= ? AND a.datum < ?) AND a.uid = ? "));
    for (const QString &part : uids.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
        // The three values follow the order of the placeholders. After exec() positional binding
        // starts again at the first one, so the prepared query serves the next person.
        q.addBindValue(beginDay);
        q.addBindValue(endDay);
        q.addBindValue(part.toUInt());
        if (!q.exec())
            continue;
        while (q.next()) {
            const double v = q.value(0).toDouble();
            total += v;
            // `n` grows only for people who get a line, so the table has no gaps. Rows 0 to 3 hold
            // the headings, hence the offset of 4.
            if (v > 0) {
                sheet->writeBlank(4 + n, 0, cell);
                sheet->writeStr(4 + n, 1, q.value(1).toString(), cell);
                sheet->writeStr(4 + n, 2, q.value(2).toString(), cell);
                sheet->writeNum(4 + n, 3, v, cell);
                ++n;
            }
        }
    }
    // The total stands right below the last person and the notice three rows further down: with
    // three people in rows 4 to 6, the total is in row 7 and the notice in row 10.
    for (int col = 0; col < 3; ++col)
        sheet->writeBlank(4 + n, col, cell);
    sheet->setMerge(4 + n, 4 + n, 0, 2);
    sheet->writeStr(4 + n, 0, tr("CELKOM"), heading);
    sheet->writeNum(4 + n, 3, total, heading);
    sheet->setMerge(7 + n, 7 + n, 0, 4);
    sheet->setRow(7 + n, 30);
    sheet->writeStr(7 + n, 0,
                    tr("Táto zostava je zastaralá a nebude ďalej udržiavaná, skúste prosím namiesto nej použiť zostavu "
                       "\"tlač stravných jednotiek\" z uzávierky. "),
                    notice);
    const bool saved = book->save(path);
    // The message has to be read before release(), after which the book must not be used.
    const QString why = book->errorMessage();
    book->release();
    if (saved) {
        out.insert(QStringLiteral("doneString"), tr("Export stravných lístkov do XLS prebehol úspešne. \n "));
        return;
    }
    qWarning().noquote() << logHead("makeVouchersXls()") << path << why;
    const QString failed = tr("Zápis do súboru \"%1\" zlyhal! \nSkontrolujte, či súbor nie je používaný inou aplikáciou.")
                               .arg(QDir::toNativeSeparators(path));
    out.insert(QStringLiteral("errorString"), failed);
    // Said beside the data file's outcome, which the host shows for a result of 0 or more.
    const QString done = out.value(QStringLiteral("doneString")).toString();
    out.insert(QStringLiteral("doneString"), done.isEmpty() ? failed : done + QStringLiteral("\n") + failed);
}
