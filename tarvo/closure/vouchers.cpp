/*
 * Prepares the monthly list of meal vouchers and serves it to a printed report or writes it to a
 * workbook. load() comes first: it turns the people into one page of records and keeps their
 * number and voucher sum. value() then answers by field name, record and page, and writeWorkbook()
 * takes its report data and column captions through value() too. month, group and company have to
 * be set beforehand, since value() passes them to ClosureSheets::commonValue().
 */
#include "vouchers.h"

#include "closuresheets.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

// Halves go away from zero: 12.5 gives 13 and 12.4 gives 12. Rounding comes before the conversion
// to int, which would otherwise just cut the fraction off.
int Vouchers::roundVouchers(double value)
{
    return int(std::round(value));
}

// Replaces the result of an earlier call and returns the number of records. An empty list logs a
// warning and still produces one page, with no records, so page 0 stays valid.
int Vouchers::load(const QList<Person> &people)
{
    m_pages.clear();
    // Maps pid to tom. If a pid occurs twice, the row with the higher uid wins, because it is
    // inserted later. If the query fails, the map stays empty and loading goes on with 0 for
    // everyone.
    QHash<int, int> kinds;
    QSqlQuery q;
    if (q.exec(QStringLiteral("SELECT pid, tom FROM people ORDER BY uid"))) {
        while (q.next())
            kinds.insert(q.value(0).toInt(), q.value(1).toInt());
    } else {
        qWarning("FormDochUzavierka::loadPrintDataVouchers() ERROR: %s", qPrintable(q.lastError().text()));
    }
    if (people.isEmpty())
        qWarning("FormDochUzavierka::loadPrintDataVouchers() ERROR proxyModelRows = 0 !");
    QList<QVariantMap> records;
    m_total = 0;
    for (const Person &p : people) {
        // Rounded for a selection too: a selected person's 12.5 printed 12 where the whole list
        // printed 13, two counts of one month.
        const int count = roundVouchers(p.vouchers);
        records.append({{QStringLiteral("id"), p.id},
                        {QStringLiteral("name"), p.name},
                        {QStringLiteral("vouchers"), count},
                        {QStringLiteral("tom"), kinds.value(p.id, 0)}});
        // Adds the rounded counts, so the sum agrees with the printed column: two people with 12.5
        // each give 13 + 13 = 26, not 25.
        m_total += count;
    }
    m_pages.append(records);
    m_count = int(records.size());
    return m_count;
}

// Captions and totals are set before the page and record are checked, so they are available
// outside the records as well. A name that matches nothing leaves value as the caller passed it.
void Vouchers::value(int recNo, const QString &name, QVariant &value, int page) const
{
    // Holds the source texts, marked for translation; the translation itself is looked up at each
    // call, so the table need not be rebuilt when the language changes.
    static const QHash<QString, const char *> texts{
        {QStringLiteral("strMonth"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Stravné jednotky za mesiac")},
        {QStringLiteral("strId"), QT_TRANSLATE_NOOP("FormDochUzavierka", "ID")},
        {QStringLiteral("strName"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Meno")},
        {QStringLiteral("strNumVouchers"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Počet")},
        {QStringLiteral("strTypSJ"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Typ SJ")},
        {QStringLiteral("strSign"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Podpis")},
        {QStringLiteral("strSumVouchers"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Spolu")},
        // The total line's words: "Spolu: zamestnancov 12 / SJ 240".
        {QStringLiteral("strEmployees"), QT_TRANSLATE_NOOP("FormDochUzavierka", "zamestnancov")},
        {QStringLiteral("strUnits"), QT_TRANSLATE_NOOP("FormDochUzavierka", "SJ")},
    };
    ClosureSheets::commonValue(name, month, group, company, value);
    if (name == QLatin1String("numEmploees"))
        value = m_count;
    else if (name == QLatin1String("sumVouchers"))
        value = m_total;
    else if (texts.contains(name))
        value = QCoreApplication::translate("FormDochUzavierka", texts.value(name));
    if (page < 0 || page >= m_pages.size()) {
        qWarning("FormDochUzavierka::rptVouchers_SetValue() ERROR page is bigger...! RETURN");
        return;
    }
    // No warning here, unlike for the page: a caption may be requested without a valid record.
    if (recNo < 0 || recNo >= m_pages.at(page).size())
        return;
    const QVariantMap &rec = m_pages.at(page).at(recNo);
    if (name == QLatin1String("id") || name == QLatin1String("name") || name == QLatin1String("vouchers")) {
        value = rec.value(name);
    } else if (name == QLatin1String("tom")) {
        // 0 and 1 have their own texts, and other numbers show as empty. A person not found in the
        // people table got 0 in load() and so shows as "SL".
        const int kind = rec.value(name).toInt();
        value = kind == 0 ? QCoreApplication::translate("FormDochUzavierka", "SL") : kind == 1 ? QCoreApplication::translate("FormDochUzavierka", "príspevok") : QString();
    }
}

bool Vouchers::writeWorkbook(const QString &fileName, bool useXlsx, QString *error) const
{
    // Starts from an empty string, so a field that value() does not fill becomes an empty cell.
    const auto text = [this](const QString &name, int recNo = 0) {
        QVariant v = QString();
        value(recNo, name, v, 0);
        return v.toString();
    };
    auto book = ClosureSheets::createBook(fileName, useXlsx, true, ClosureSheets::LocaleLog::Always);
    sheets::Sheet *sheet = book->addSheet(ClosureSheets::sheetName(*book, QCoreApplication::translate("FormDochUzavierka", "Tarvo - Export stravných lístkov")));
    if (!sheet) {
        if (error)
            *error = book->errorMessage();
        return false;
    }
    ClosureSheets::ReportSheet layout(*book, sheet);
    sheets::Format *groupFmt = layout.format(12, false, sheets::COLOR_GRAY80, sheets::ALIGNH_GENERAL, sheets::ALIGNV_CENTER);
    sheets::Format *total = layout.format(12, true, sheets::COLOR_NONE, sheets::ALIGNH_RIGHT, sheets::ALIGNV_CENTER);
    sheet->setCol(4, 4, 18);
    layout.merged(0, 1, 0, 12, QCoreApplication::translate("FormDochUzavierka", "Stravné jednotky za mesiac: ") + text(QStringLiteral("month")), layout.title);
    layout.merged(0, 1, 13, 18, text(QStringLiteral("company")), layout.titleRight);
    const int groupIcon = book->addPicture(QStringLiteral(":/images/sidebar/groups2.png"));
    // A negative index means the picture could not be added; the sheet is then written without it.
    if (groupIcon >= 0)
        sheet->setPicture(5, 0, groupIcon, 1.0);
    sheet->setMerge(5, 6, 0, 0);
    layout.merged(5, 6, 1, 18, text(QStringLiteral("group")), groupFmt);
    layout.ruleRow(7);
    // Formats all 19 cells of the row before they are merged into one.
    for (int c = 0; c <= 18; ++c)
        sheet->writeBlank(8, c, layout.note);
    sheet->setMerge(8, 8, 0, 18);
    sheet->writeStr(9, 0, QStringLiteral("ID"), layout.head);
    int c = 1;
    for (const char *name : {"strName", "strNumVouchers", "strTypSJ", "strSign"})
        sheet->writeStr(9, c++, text(QLatin1String(name)), layout.headLeft);
    // Before load() there is no page at all; the sheet then has its headings and closing lines but
    // no table rows.
    const int n = m_pages.isEmpty() ? 0 : int(m_pages.first().size());
    for (int r = 0; r < n; ++r) {
        sheet->writeStr(10 + r, 0, text(QStringLiteral("id"), r), layout.cell);
        sheet->writeStr(10 + r, 1, text(QStringLiteral("name"), r), layout.cellLeft);
        // Read as a QVariant and not through text(), so the count is stored as a number the
        // spreadsheet can calculate with.
        QVariant count;
        value(r, QStringLiteral("vouchers"), count, 0);
        sheet->writeNum(10 + r, 2, count.toDouble(), layout.cell);
        sheet->writeStr(10 + r, 3, text(QStringLiteral("tom"), r), layout.cell);
        // Left empty for the signature, but with the table's cell format.
        sheet->writeBlank(10 + r, 4, layout.cell);
    }
    // The first row below the table. With 3 people the records fill rows 10 to 12, e is 13, the
    // total goes to row 15 and the closing line to row 19.
    const int e = 10 + n;
    layout.merged(e + 2, e + 2, 10, 18,
                  text(QStringLiteral("strSumVouchers")) + QStringLiteral(": ") + text(QStringLiteral("strEmployees"))
                      + QLatin1Char(' ') + text(QStringLiteral("numEmploees")) + QStringLiteral(" / ")
                      + text(QStringLiteral("strUnits")) + QLatin1Char(' ') + text(QStringLiteral("sumVouchers")),
                  total);
    layout.ruleRow(e + 5);
    layout.closingLine(e + 6, text(QStringLiteral("strPrinted")));
    layout.finish(text(QStringLiteral("strPager")));
    // This sheet prints its row and column headings.
    sheet->setPrintRowCol(true);
    // Success depends on the save. The book's message is copied out on failure if the caller
    // passed a place for it.
    const bool ok = book->save(fileName);
    if (!ok && error)
        *error = book->errorMessage();
    return ok;
}
