/*
 * Turns one person's staged month into payroll rows of eight fields and later into text lines.
 * exportPerson() runs four readers over the SQLite staging tables, and each row they produce goes
 * through store(). Interruptions are shared out by code: exportPNOCRspans() writes five types as
 * spans, exportInterupts() the remaining ones by day, so a change to one list of types needs the
 * same change in the other. The type ids, the month and the staging tables must be ready before
 * the first person is exported, because codes and dates are derived from them.
 */
#include "tessal.h"

#include "tessaloptwidget.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

namespace {

// A payroll item's untranslated name and its default code.
struct CatalogueItem
{
    const char *name;
    const char *code;
};

// The position is the item number that getItemDaily(), getItemSummary() and exportBonusItems() use
// (0 to 10), so an entry can't be moved or inserted without changing them. An empty code means
// there is no default, and exportBonusItems() writes no item whose code is empty.
const CatalogueItem catalogue[] = {
    {QT_TRANSLATE_NOOP("Tessal", "Záporné saldo (Absencia)"), "15"},
    {QT_TRANSLATE_NOOP("Tessal", "Práca v sobotu"), ""},
    {QT_TRANSLATE_NOOP("Tessal", "Práca v nedeľu"), ""},
    {QT_TRANSLATE_NOOP("Tessal", "Nočné - hodiny"), "18"},
    {QT_TRANSLATE_NOOP("Tessal", "Nadčasové hodiny"), "2"},
    {QT_TRANSLATE_NOOP("Tessal", "Platené sviatky - hodiny"), "5"},
    {QT_TRANSLATE_NOOP("Tessal", "Odpracované sviatky - hodiny"), "7"},
    {QT_TRANSLATE_NOOP("Tessal", "Príplatky za zmeny - hodiny"), "19"},
    {QT_TRANSLATE_NOOP("Tessal", "Pohotovosť"), ""},
    {QT_TRANSLATE_NOOP("Tessal", "Stravné jednotky (lístky)"), ""},
    {QT_TRANSLATE_NOOP("Tessal", "Stravné jednotky (príspevok)"), ""},
};

} // namespace

Tessal::Tessal(QObject *parent) : PamStagedExport(parent) {}

QVariantHash Tessal::getOptionsData() const
{
    // Has to come before the tr() calls, which look up the names at the time of the call.
    // QT_TRANSLATE_NOOP only marks the texts in the table.
    installTranslations();
    QStringList names, defaults;
    for (const CatalogueItem &item : catalogue) {
        names << tr(item.name);
        defaults << QLatin1String(item.code);
    }
    const QHash<int, QString> codes{{1, QStringLiteral("1")},  {3, QStringLiteral("3")},  {7, QStringLiteral("9")},
                                    {8, QStringLiteral("96")}, {13, QStringLiteral("21")}, {14, QStringLiteral("10")},
                                    {15, QStringLiteral("12")}};
    QVariantHash inters;
    // Id 2 is left out on purpose of the list, and an id without an entry in codes is still
    // offered, with an empty code: 3 gives "3", 4 gives "".
    for (int iid : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        inters.insert(QString::number(iid), codes.value(iid));
    return {{QStringLiteral("items"), names},
            {QStringLiteral("itemsDefaults"), defaults},
            {QStringLiteral("intersDefaults"), inters},
            {QStringLiteral("needIid_PN"), true},
            {QStringLiteral("needIid_OCR"), true},
            {QStringLiteral("CI_TEST_COMPATIBLE"), true}};
}

PamOptionsWidget *Tessal::getOptionsWidget() const
{
    installTranslations();
    // Created without a parent, so the caller owns the widget and has to delete it.
    return new TessalOptWidget();
}

QStringList Tessal::extraSettings() const
{
    return {QStringLiteral("iidPN"), QStringLiteral("iidOCR")};
}

void Tessal::applySettings(const QMap<QString, QVariant> &settings)
{
    // The sick-leave and family-care types are the program's settings; a test run keeps the
    // input's.
    if (testMode)
        return;
    // The fallbacks 15 and 14 apply only when the key is missing from the map; a stored value that
    // is not a number becomes 0.
    iidPN = settings.value(QStringLiteral("iidPN"), 15).toInt();
    iidOCR = settings.value(QStringLiteral("iidOCR"), 14).toInt();
}

void Tessal::initExportVariables(const QVariantHash &in)
{
    // The base class goes first, because the lines below read optWidget and monthNumber, which
    // this class does not fill itself.
    PamStagedExport::initExportVariables(in);
    iidMD = option("iidMD");
    iidUr = option("iidUr");
    iidKar = option("iidKar");
    // Padded to two digits, so March gives "03".
    monthText = QStringLiteral("%1").arg(monthNumber, 2, 10, QLatin1Char('0'));
}

// Writes one row for the current person. The order of the fields is that of the columns item0 to
// item7 and must match exportWidth(). Two days of sick leave from 1 March 2024 for number 42 give
// 2024, 03, 42, PN, 2.00, 01032024, 02032024 and an empty type. The ";" is used only in rowText;
// the file's separator is set in writeContent().
void Tessal::store(const QString &code, double value, const QString &from, const QString &to, const QString &type)
{
    const QStringList fields{yearText, monthText, personalNumber, code, twoDecimals(value), from, to, type};
    rowText = fields.join(QLatin1Char(';'));
    insertFields(fields, pid);
}

void Tessal::exportPerson(const QVariantHash &in, uint uid)
{
    exportWorkSummary(in, uid);
    exportPNOCRspans(in, uid);
    exportInterupts(in, uid);
    exportBonusItems(in, uid);
}

// Writes the month's worked hours as a single row under the code of interruption 1, dated from the
// first to the last day of the month. Without that code there is no row.
void Tessal::exportWorkSummary(const QVariantHash &, uint uid)
{
    const QString code = codeOf(1);
    if (code.isEmpty())
        return;
    QSqlQuery &q = staged(QStringLiteral("SELECT work, dom, fond, expFund FROM latten WHERE uid=?"));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead("exportWorkSummary() ::: SQLite ERROR: (SELECT work,dom FROM latten ) :: ")
                                    + q.lastError().text();
        return;
    }
    // A day counts at most its fund (or its expected fund when it has none).
    double total = 0;
    while (q.next()) {
        double worked = q.value(0).toDouble() / 3600.0;
        double fund = q.value(2).toDouble() / 3600.0;
        if (fund == 0)
            fund = q.value(3).toDouble() / 3600.0;
        // With a fund of 8 hours, 9 worked hours count as 8 and 6 stay 6. With no fund and an
        // expected fund of 7.5, 9 count as 7.5. When both are 0 the day counts in full.
        if (worked > fund && fund > 0)
            worked = fund;
        total += worked;
    }
    if (total > 0)
        store(code, total, dayOf(1), dayOf(beginDate.daysInMonth()));
}

// Writes one row per span, with its length in days and not in hours. The spans come ready from
// spansCalc(), which must have run for the export month and for the months around it.
void Tessal::exportPNOCRspans(const QVariantHash &, uint uid)
{
    // Family care, sick leave, maternity leave, work injury, quarantine.
    const QString injury = codeOf(iidUr);
    const QString quarantine = codeOf(iidKar);
    QStringList codes;
    // Types without a code are dropped, so that a span with an empty code can't match the list
    // below.
    for (const QString &c : {codeOf(iidOCR), codeOf(iidPN), codeOf(iidMD), injury, quarantine})
        if (!c.isEmpty())
            codes << c;
    if (codes.isEmpty())
        return;
    QSqlQuery q(ldb);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT kod, sum, sumDays, begDay, endDay, iid FROM lintersSpans WHERE uid=? ORDER BY begDay, id"));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead("exportPNOCRspans() ::: SQLite ERROR: (SELECT * FROM lintersSpans ) :: ")
                                    + q.lastError().text();
        return;
    }
    const QDate previous = beginDate.addMonths(-1);
    // A second query, because it runs while q is still being stepped through.
    QSqlQuery around(ldb);
    around.prepare(QStringLiteral("SELECT id FROM lintersSpansAround WHERE uid=? AND month = ? AND iid = ? AND endDay = ? "));
    while (q.next()) {
        const QString kod = q.value(0).toString();
        if (!codes.contains(kod))
            continue;
        const int begDay = q.value(3).toInt();
        QString first = dayOf(begDay);
        // Only a span that starts on day 1 can continue an earlier one. It does if a span of the
        // same type ends on the last day of the previous month: for January 2025 that is day 31 of
        // month 12. The start field is then left empty.
        if (begDay == 1) {
            around.addBindValue(uid);
            around.addBindValue(previous.month());
            around.addBindValue(q.value(5).toInt());
            around.addBindValue(previous.daysInMonth());
            if (!around.exec())
                qWarning().noquote() << logHead("exportPNOCRspans() ::: SQLite ERROR: (SELECT * FROM lintersSpansAround WHERE "
                                                "uid=%1 AND month = %2 AND iid = %3 AND endDay = %4) :: ")
                                            + around.lastError().text();
            else if (around.next())
                first.clear(); // the absence goes on from the month before
            around.finish();
        }
        // kod is not empty here, so an injury or quarantine type without a code matches nothing.
        // If both share one code, "u" wins.
        const QString type = kod == injury ? QStringLiteral("u") : kod == quarantine ? QStringLiteral("k") : QString();
        if (q.value(1).toDouble() > 0)
            store(kod, q.value(2).toDouble(), first, dayOf(q.value(4).toInt()), type);
    }
}

void Tessal::exportInterupts(const QVariantHash &, uint uid)
{
    // Days of the types the spans carry (and of work) are not written again.
    QStringList excluded;
    // The same five types as in exportPNOCRspans(), plus work (1), which exportWorkSummary() has
    // already written.
    for (int iid : {iidPN, iidOCR, 1, iidUr, iidKar, iidMD})
        if (const QString c = codeOf(iid); !c.isEmpty())
            excluded << c;
    QSqlQuery &q = staged(QStringLiteral("SELECT kod, duration, dom FROM latten_data WHERE uid=? ORDER BY dom, id"));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead("exportInterupts() ::: SQLite ERROR: (SELECT * FROM latten_data ) :: ")
                                    + q.lastError().text();
        return;
    }
    // The rows are collected first and stored afterwards, so nothing is inserted while this query
    // is still being read.
    QList<QPair<QString, QPair<double, int>>> days;
    while (q.next()) {
        const QString kod = q.value(0).toString();
        const double hours = q.value(1).toDouble() / 3600.0;
        if (!excluded.contains(kod) && hours > 0)
            days.append({kod, {hours, q.value(2).toInt()}});
    }
    for (const auto &[kod, day] : days)
        store(kod, day.first, dayOf(day.second), dayOf(day.second));
}

// Returns the item's values keyed by day of the month. Each table entry names the column, an extra
// condition on the staged days and how the value is to be read.
QMap<int, double> Tessal::getItemDaily(QSqlQuery, int item, uint uid)
{
    const ItemRead daily[] = {
        {QStringLiteral("diff"), QStringLiteral("AND diff < 0"), ItemKind::NegativeHours},
        {QStringLiteral("premium"), QStringLiteral("AND premium > 0 AND dow = 6"), ItemKind::Hours},
        {QStringLiteral("premium"), QStringLiteral("AND premium > 0 AND dow = 7"), ItemKind::Hours},
        {QStringLiteral("night"), QStringLiteral("AND night > 0"), ItemKind::Hours},
        {},
        {QStringLiteral("expFund"), QStringLiteral("AND work = 0 AND hid > 0"), ItemKind::Hours},
        {QStringLiteral("premium"), QStringLiteral("AND premium > 0 AND hid > 0"), ItemKind::Hours},
        {QStringLiteral("bonus"), QStringLiteral("AND bonus > 0 "), ItemKind::Hours},
        {QStringLiteral("readBegin, readEnd"), QString(), ItemKind::Span},
    };
    // Checked before the table is indexed. Item 4 is a monthly item; its blank entry only keeps
    // items 5 to 8 in their places.
    if (item < 0 || item > 8 || item == 4)
        return {};
    return readDaily(daily[item], uid);
}

double Tessal::getItemSummary(QSqlQuery, int item, uint uid)
{
    switch (item) {
    case 4:
        // The advanced variant sums only the days with a positive saldo_p. The other sums diff
        // over all days, so days of +2 and -1 hours give 1.
        return advancedOvertime
            ? readMonthly({QStringLiteral("SUM(saldo_p)"), QStringLiteral("AND saldo_p > 0"), ItemKind::Hours}, uid)
            : readMonthly({QStringLiteral("SUM(diff)"), QString(), ItemKind::Hours}, uid);
    case 9:
        return readMonthly({QStringLiteral("SUM(vouchers)"), QStringLiteral("AND vouchers > 0 AND tom = 0"), ItemKind::Count}, uid);
    case 10:
        return readMonthly({QStringLiteral("SUM(vouchers)"), QStringLiteral("AND vouchers > 0 AND tom = 1"), ItemKind::Count}, uid);
    }
    return 0;
}

// Writes a row per day for the daily items and one row over the whole month for items 4, 9 and 10.
// An item with no code, or a value that is not above 0, leaves no row.
void Tessal::exportBonusItems(const QVariantHash &, uint uid)
{
    for (int item = 0; item <= 8; ++item) {
        if (item == 4)
            continue;
        const QString code = items.value(item).toString();
        const QMap<int, double> values = getItemDaily(query, item, uid);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (it.value() > 0 && !code.isEmpty())
                store(code, it.value(), dayOf(it.key()), dayOf(it.key()));
    }
    for (const int item : {4, 9, 10}) {
        const double value = getItemSummary(query, item, uid);
        const QString code = items.value(item).toString();
        if (value > 0 && !code.isEmpty())
            store(code, value, dayOf(1), dayOf(beginDate.daysInMonth()));
    }
}

bool Tessal::writeContent(QByteArray &content, int &count, QStringList &notes, QString &error)
{
    // item5 is the start date. It sorts as text, which is day order because all dates lie in one
    // month, and a span continued from the previous month, having no start, comes first.
    return writeTextLines(content, count, notes, error, QStringLiteral("pid, item5, id"), QStringLiteral("item2"),
                          [](const QSqlRecord &r) {
                              QStringList fields;
                              for (int i = 0; i < 8; ++i)
                                  fields << r.value(QStringLiteral("item%1").arg(i)).toString();
                              return fields.join(QLatin1Char('|'));
                          });
}
