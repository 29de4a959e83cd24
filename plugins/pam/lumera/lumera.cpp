/*
 * Exports work hours, interruptions, holiday compensation and computed items of each person into a
 * spreadsheet workbook. checkRun tests that every selected payroll id starts with a whole number;
 * exportPerson then splits the id into the members that store() puts at the front of each record
 * and runs three steps that read the staging tables. The records collect in the export table, from
 * which createXLSfile builds the sheet. closType, set in initExportVariables, is the lowest lock
 * value a day or interruption row needs to be counted, and the reads of latten and latten_data
 * apply it.
 */
#include "lumera.h"

#include "lumeraoptwidget.h"
#include "sheets.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

namespace {

// One computed item: its source-language name and its preset code, empty for none.
struct CatalogueItem
{
    const char *name;
    const char *code;
};

// The index is the item number in getItemSummary and the key into items. The holiday compensation
// at 7 moves the second shift, standby and vouchers one place on, to 8 to 11.
const CatalogueItem catalogue[] = {
    {QT_TRANSLATE_NOOP("Lumera", "Záporné saldo (Absencia)"), ""},
    {QT_TRANSLATE_NOOP("Lumera", "Práca v sobotu"), ""},
    {QT_TRANSLATE_NOOP("Lumera", "Práca v nedeľu"), ""},
    {QT_TRANSLATE_NOOP("Lumera", "Práca v noci"), ""},
    {QT_TRANSLATE_NOOP("Lumera", "Nadčas 25%"), "230"},
    {QT_TRANSLATE_NOOP("Lumera", "Nadčas 50%"), "231"},
    {QT_TRANSLATE_NOOP("Lumera", "Odpracovaný sviatok"), "411"},
    {QT_TRANSLATE_NOOP("Lumera", "Náhrada za sviatok"), "210"},
    {QT_TRANSLATE_NOOP("Lumera", "Práca na 2. zmene"), ""},
    {QT_TRANSLATE_NOOP("Lumera", "Pohotovosť"), ""},
    {QT_TRANSLATE_NOOP("Lumera", "Stravné jednotky (lístky)"), "5259"},
    {QT_TRANSLATE_NOOP("Lumera", "Stravné jednotky (príspevok)"), ""},
};

} // namespace

Lumera::Lumera(QObject *parent) : PamStagedExport(parent) {}

QVariantHash Lumera::getOptionsData() const
{
    // Has to precede tr(), which would otherwise return the Slovak names.
    installTranslations();
    QStringList names, defaults;
    for (const CatalogueItem &item : catalogue) {
        names << tr(item.name);
        defaults << QLatin1String(item.code);
    }
    // Presets for some of the interruption types listed below; value() returns an empty string for
    // the rest, such as 4 or 14, so their keys exist without a code.
    const QHash<int, QString> codes{{1, QStringLiteral("100")}, {3, QStringLiteral("400")}, {7, QStringLiteral("560")},
                                    {8, QStringLiteral("561")}, {9, QStringLiteral("440")}, {10, QStringLiteral("105")},
                                    {13, QStringLiteral("563")}};
    QVariantHash inters;
    for (int iid : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        inters.insert(QString::number(iid), codes.value(iid));
    return {{QStringLiteral("items"), names},
            {QStringLiteral("itemsDefaults"), defaults},
            {QStringLiteral("intersDefaults"), inters},
            {QStringLiteral("needIid_PN"), true},
            {QStringLiteral("needIid_OCR"), true},
            {QStringLiteral("CI_TEST_COMPATIBLE"), true}};
}

PamOptionsWidget *Lumera::getOptionsWidget() const
{
    installTranslations();
    return new LumeraOptWidget();
}

PamExportFrame::StagingVariant Lumera::stagingVariant() const
{
    StagingVariant v = PamStagedExport::stagingVariant();
    // The queries here filter latten and latten_data by their lock column, which the staging has
    // to provide.
    v.lockColumns = true;
    return v;
}

// Splits at the dots: "1234.2" gives number 1234 and relation 2, while "1234" gives relation 1.
// Anything after a second dot is ignored.
QPair<QString, QString> Lumera::splitPayrollId(const QString &payrollId)
{
    const QStringList parts = payrollId.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    return {parts.value(0), parts.size() >= 2 ? parts.at(1) : QStringLiteral("1")};
}

// Collects all people with an unusable number before answering, so that one message names them
// all. An empty result means that there is no objection.
QString Lumera::checkRun() const
{
    // The workbook carries the personal number as a number: a payroll id without one would be
    // booked to nobody.
    QStringList bad;
    for (uint uid : selectedUids) {
        const QString id = payrollIds.value(uid);
        bool whole = false;
        // Tests the part before the first dot; an empty part, letters or a minus sign make the
        // conversion fail.
        splitPayrollId(id).first.toULongLong(&whole);
        if (whole)
            continue;
        QSqlQuery q(central());
        q.prepare(QStringLiteral("SELECT CONCAT_WS(' ', surname, name) FROM people WHERE uid=?"));
        q.addBindValue(uid);
        // If the name cannot be read, the uid stands in for it, so the person still appears in the
        // message.
        const QString name = q.exec() && q.next() ? q.value(0).toString() : QString::number(uid);
        bad << QStringLiteral("%1 ('%2')").arg(name, id);
    }
    if (bad.isEmpty())
        return QString();
    return tr("Osobné číslo v PaM ID musí byť celé číslo, export nebol vytvorený: %1").arg(bad.join(QStringLiteral(", ")));
}

// Builds the seven fields in the column order of the workbook. The number and relation come from
// members, so exportPerson must have set them for the current person first. Fields 3 and 4 stay
// empty, and createXLSfile writes nothing into their columns.
void Lumera::store(const QString &code, double value, const QString &unit)
{
    const QStringList fields{personalNumber, legalRelation, code, QString(), QString(), twoDecimals(value), unit};
    rowText = fields.join(QLatin1Char(';'));
    insertFields(fields, pid);
}

void Lumera::initExportVariables(const QVariantHash &in)
{
    PamStagedExport::initExportVariables(in);
    cancelledOvertime = optWidget.value(QStringLiteral("cancelledOvertime")).toBool();
    // Keeps the low eight bits, giving 0 to 255; a missing option gives 0.
    closType = quint8(optWidget.value(QStringLiteral("closType"), 0).toUInt() & 0xFF);
}

// The order of the three steps is the order of a person's rows in the workbook, because the
// read-back sorts by id within a number.
void Lumera::exportPerson(const QVariantHash &in, uint uid)
{
    const auto [number, relation] = splitPayrollId(payrollIds.value(uid));
    personalNumber = number;
    legalRelation = relation;
    exportWorkSummary(in, uid);
    exportInterupts(in, uid);
    exportBonusItems(in, uid);
}

// Stores the total of worked hours as one record under code 1. With 576000 s of work and 14400 s
// of saldo_c the result is 160 hours, or 156 when cancelledOvertime is set.
void Lumera::exportWorkSummary(const QVariantHash &, uint uid)
{
    const QString code = codeOf(1);
    // Without a code there is nothing to book the hours to, so the read is skipped too.
    if (code.isEmpty())
        return;
    QSqlQuery &q = staged(QStringLiteral("SELECT SUM(work) work, SUM(saldo_c) saldo_c FROM latten WHERE uid=? AND lock >= ?"));
    q.addBindValue(uid);
    q.addBindValue(uint(closType));
    if (!q.exec()) {
        qWarning().noquote() << logHead("exportWorkSummary() ::: SQLite ERROR: (SELECT work,dom FROM latten ) :: ")
                                    + q.lastError().text();
        return;
    }
    double hours = 0;
    // The sums are NULL when no row matches and read as 0, so such a person gets no work record.
    if (q.next()) {
        hours = q.value(0).toDouble() / 3600.0;
        if (cancelledOvertime)
            hours -= q.value(1).toDouble() / 3600.0;
    }
    // A single next() leaves the statement open; finish() ends the read before store() adds a
    // record.
    q.finish();
    if (hours > 0)
        store(code, hours, QStringLiteral("H"));
}

// Adds up interruption hours by code rather than by type. Two types sharing code 560 with 4 and
// 3.5 hours give one record of 7.5 hours.
void Lumera::exportInterupts(const QVariantHash &, uint uid)
{
    QSqlQuery &q = staged(QStringLiteral("SELECT kod, duration FROM latten_data WHERE uid=? AND lock >= ? ORDER BY iid"));
    q.addBindValue(uid);
    q.addBindValue(uint(closType));
    if (!q.exec()) {
        qWarning().noquote() << logHead("exportInterupts() ::: SQLite ERROR: (SELECT * FROM latten_data ) :: ")
                                    + q.lastError().text();
        return;
    }
    // One total per code, in the codes' character order.
    QMap<QString, double> totals;
    while (q.next()) {
        const double hours = q.value(1).toDouble() / 3600.0;
        // Entries without a positive duration are left out before the summing, so they cannot
        // reduce a code's total.
        if (hours > 0)
            totals[q.value(0).toString()] += hours;
    }
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        if (it.value() > 0)
            store(it.key(), it.value(), QStringLiteral("H"));
}

// Adds up the daily fund of the month's qualifying holidays in hours. The person's row in lpeople
// decides which days qualify and where the fund comes from: latten's fond for irrTime, otherwise
// expFund with rFund as the fallback.
double Lumera::holidayCompensation(uint uid)
{
    bool irrTime = false, hwFund = false, holiday = false;
    qint64 rFund = 0;
    {
        QSqlQuery &q = staged(QStringLiteral("SELECT irrTime, hwFund, rFund, holiday FROM lpeople WHERE uid=?"));
        q.addBindValue(uid);
        // After a failed read or with no row, the flags stay false and rFund stays 0, so the
        // second form of the query below is used.
        if (!q.exec())
            qWarning().noquote() << logHead("getItemSummary() ::: SQLite ERROR: (SELECT irrTime, hwFund, rFund, holiday FROM "
                                            "lpeople ) :: ")
                                        + q.lastError().text();
        else if (q.next()) {
            irrTime = q.value(0).toBool();
            hwFund = q.value(1).toBool();
            rFund = q.value(2).toLongLong();
            holiday = q.value(3).toBool();
        }
        q.finish();
    }
    QString sql;
    if (irrTime) {
        sql = QStringLiteral("SELECT at.fond, work, at.total FROM latten at WHERE (ok > 0) AND (at.uid=?) AND (at.hid AND "
                             "at.freeDay AND at.fond AND (at.flags = 1)) ");
    } else {
        // holiday limits the count to dow 1 to 5, hwFund to dow 6 and 7; without either flag a
        // holiday on any weekday qualifies.
        QString days = holiday ? QStringLiteral("AND at.dow < 6 ") : QString();
        if (hwFund)
            days += QStringLiteral("AND at.dow > 5 ");
        // rFund replaces a NULL expFund only; a stored 0 counts as 0. With rFund 28800, a holiday
        // with expFund 21600 and one with NULL give 6 + 8 = 14 hours.
        sql = QStringLiteral("SELECT CASE WHEN at.expFund IS NULL THEN ? ELSE at.expFund END expFund, work, at.total FROM "
                             "latten at WHERE (ok > 0) AND at.hid > 0 AND (at.uid=?) %1")
                  .arg(days);
    }
    // Appended to both forms, so its placeholder is the last one and closType is bound last.
    sql += QStringLiteral(" AND at.lock >= ? ");
    QSqlQuery &q = staged(sql);
    // Values are bound by position. The fallback fund's placeholder stands in the SELECT list,
    // ahead of the uid, and exists only in the second form; binding it for irrTime would move the
    // uid and closType to the wrong places.
    if (!irrTime)
        q.addBindValue(rFund);
    q.addBindValue(uid);
    q.addBindValue(uint(closType));
    if (!q.exec()) {
        qWarning().noquote() << logHead("getItemsummary() ::: SQLite ERROR: (SELECT %1 FROM latten ) :: ")
                                        .arg(QStringLiteral(">>>>> special_QUERY: >>> %1 <<<<< ").arg(sql))
                                    + q.lastError().text();
        return 0;
    }
    // Every qualifying holiday of the month counts.
    double hours = 0;
    while (q.next())
        hours += q.value(0).toDouble() / 3600.0;
    return hours > 0 ? hours : 0;
}

// Returns one item's value for the person. Item 7 needs its own query and goes to
// holidayCompensation; the others are described by a column expression, a condition and a kind of
// reading, and read by readMonthly.
double Lumera::getItemSummary(QSqlQuery, int item, uint uid)
{
    if (item == 7)
        return holidayCompensation(uid);
    // The simple overtime sums diff over all matching days, so a day of -1 hour reduces one of +2
    // hours to 1. The advanced one adds positive saldo_p values alone.
    const QString overtime = advancedOvertime ? QStringLiteral("SUM(saldo_p)") : QStringLiteral("SUM(diff)");
    // Built on each call because items 4 and 5 depend on advancedOvertime. The empty entry at 7
    // keeps the index equal to the item number.
    const ItemRead read[] = {
        {QStringLiteral("SUM(diff)"), QString(), ItemKind::NegativeHours},
        {QStringLiteral("SUM(premium)"), QStringLiteral("AND premium > 0 AND dow = 6"), ItemKind::Hours},
        {QStringLiteral("SUM(premium)"), QStringLiteral("AND premium > 0 AND dow = 7"), ItemKind::Hours},
        {QStringLiteral("SUM(night)"), QStringLiteral("AND night > 0"), ItemKind::Hours},
        {overtime, advancedOvertime ? QStringLiteral("AND saldo_p > 0 AND dow < 6") : QStringLiteral("AND dow < 6"), ItemKind::Hours},
        {overtime, advancedOvertime ? QStringLiteral("AND saldo_p > 0 AND dow > 5") : QStringLiteral("AND dow > 5"), ItemKind::Hours},
        {QStringLiteral("SUM(premium)"), QStringLiteral("AND premium > 0 AND hid > 0"), ItemKind::Hours},
        {},
        {QStringLiteral("SUM(bonus)"), QStringLiteral("AND bonus > 0 AND shift = 2"), ItemKind::Hours},
        {QStringLiteral("readBegin, readEnd"), QString(), ItemKind::Span},
        {QStringLiteral("SUM(vouchers)"), QStringLiteral("AND vouchers > 0 AND tom = 0"), ItemKind::Count},
        {QStringLiteral("SUM(vouchers)"), QStringLiteral("AND vouchers > 0 AND tom = 1"), ItemKind::Count},
    };
    // Guards the index below; an item outside 0 to 11 has the value 0.
    if (item < 0 || item > 11)
        return 0;
    // The lock limit goes in as text, a plain number from 0 to 255.
    return readMonthly(read[item], uid, QStringLiteral(" AND lock >= %1").arg(uint(closType)));
}

void Lumera::exportBonusItems(const QVariantHash &, uint uid)
{
    for (int item = 0; item <= 11; ++item) {
        const double value = getItemSummary(query, item, uid);
        const QString code = items.value(item).toString();
        // Items 10 and 11 are voucher counts and carry the unit K, the others are hours with H. 21
        // vouchers under code 5259 become a record with value 21 and unit K.
        if (value != 0 && !code.isEmpty())
            store(code, value, item >= 10 ? QStringLiteral("K") : QStringLiteral("H"));
    }
}

// Writes the export table into a workbook and returns the number of data rows. The result is 0
// without a file when nobody is left to export, and -1 with errorString set when the table cannot
// be read or the file cannot be saved.
int Lumera::createXLSfile(const QVariantHash &in, QVariantHash &out)
{
    using namespace sheets;
    const QString name = fileName;
    const QString skipped = skippedPeople.isEmpty() ? QString() : skippedPeopleMessage(skippedPeople);
    if (selectedUids.isEmpty()) {
        QString done = tr("Export neprebehol, pretože zoznam ľudí je prázdny!  \nVšetci požadovaní ľudia boli možno "
                          "vyradení z dôvodu neuzavretých dní, alebo neexistujú záznamy o dochádzke pre nikoho z "
                          "priradených zamestnancov.");
        if (!skipped.isEmpty())
            done += QStringLiteral("\n\n") + skipped;
        out.insert(QStringLiteral("doneString"), done);
        return 0;
    }
    // Read before the book is created, so the error return below has no book to release.
    QSqlQuery q(ldb);
    q.setForwardOnly(true);
    // An unread export table fails the run: a header-only workbook in its place passed for a
    // month with nothing to export.
    if (!q.exec(QStringLiteral("SELECT * FROM export ORDER BY item0, id"))) {
        qWarning().noquote() << logHead("createXLSfile() ::: SQLite ERROR: (SELECT * FROM export ) :: ") + q.lastError().text();
        out.insert(QStringLiteral("errorString"),
                   QCoreApplication::translate("PamInlineExport", "Exportné záznamy sa nepodarilo načítať (%1)!")
                       .arg(q.lastError().text()));
        return -1;
    }
    Book *book = xlCreateXMLBookA();
    // A refused locale is logged and the export goes on.
    if (book->setLocale(QStringLiteral("UTF-8")))
        qDebug() << "setLocale OK";
    else
        qWarning() << "setLocale Fail!";
    Sheet *sheet = book->addSheet(QStringLiteral("Tarvo export"));
    sheet->setDisplayGridlines(true);
    sheet->setPrintGridlines(false);
    // The payroll system's column names, in every language.
    const QStringList header{QStringLiteral(";osobné číslo"), QStringLiteral("právny vzťah"), QStringLiteral("kód prvku PAM"),
                             QStringLiteral("stredisko"),     QStringLiteral("kategória"),    QStringLiteral("hodnota"),
                             QStringLiteral("rozmer")};
    for (int col = 0; col < header.size(); ++col)
        sheet->writeStr(0, col, header.at(col));
    int rows = 0;
    while (q.next()) {
        // Counted up before writing because row 0 holds the header: the first record lands in row
        // 1, and the final value is the number of records.
        ++rows;
        const QSqlRecord r = q.record();
        // Stored as text but written as numbers, so leading zeros disappear: "0123" becomes 123.
        sheet->writeNum(rows, 0, double(r.value(QStringLiteral("item0")).toString().toLongLong()));
        sheet->writeNum(rows, 1, double(r.value(QStringLiteral("item1")).toString().toLongLong()));
        sheet->writeStr(rows, 2, r.value(QStringLiteral("item2")).toString());
        sheet->writeNum(rows, 5, r.value(QStringLiteral("item5")).toString().toDouble());
        sheet->writeStr(rows, 6, r.value(QStringLiteral("item6")).toString());
    }
    // Set before the save, so that they are there after a failed one too; with no row the
    // workbook holds its header alone.
    out.insert(QStringLiteral("doneString"), rows == 0 ? noDataText() : QString());
    out.insert(QStringLiteral("peopleCount"), int(selectedUids.size()));
    out.insert(QStringLiteral("fileName"), name);
    const QString path = PamOutputFile::filePath(in.value(QStringLiteral("exportPath")).toString(), name);
    const bool saved = book->save(path);
    // Fetched before release(), which ends the use of the book; the text is needed for the log
    // line below.
    const QString why = book->errorMessage();
    book->release();
    if (!saved) {
        qCritical().noquote() << QStringLiteral("Lumera::runExport() - Vystupny subor ") + path
                                     + QStringLiteral(" sa nepodarilo otvorit!") << why;
        out.insert(QStringLiteral("errorString"), tr("Výstupný súbor '%1' sa nepodarilo otvoriť pre zápis! \nUistite sa, či nie "
                                                     "je otvorený v inom programe.")
                                                      .arg(QDir::toNativeSeparators(path)));
        return -1;
    }
    // Replaces the text set above, so after a successful save the message about skipped people
    // takes the place of the no-data text.
    if (!skipped.isEmpty())
        out.insert(QStringLiteral("doneString"), skipped);
    return rows;
}
