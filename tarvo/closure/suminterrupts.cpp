/*
 * Sums each person's interruptions of one month by type and keeps the sums as records that are
 * read by name. load() builds a single page of records, with the column headings under i1, i2 and
 * so on and the times under d1, d2 and so on; number 17 belongs to the worked time when that is
 * switched on. value() looks a name up in these records, and writeWorkbook() gets its texts
 * through value() too, so the print and the workbook show the same figures. load() has to run
 * before either is used.
 */
#include "suminterrupts.h"

#include "closuresheets.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "timehelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace {

void logError(const QSqlQuery &q)
{
    // A query without an error logs nothing, so callers need no check of their own.
    if (q.lastError().isValid())
        qCritical("FormDochUzavierka::loadPrintDataSumInt() ERROR: %s", qPrintable(q.lastError().text()));
}

QString hm(qint64 secs)
{
    return secsToTimeString(secs, 2, false);
}

} // namespace

int SumInterrupts::load(const QList<Person> &people, uint monthBegin, uint monthEnd)
{
    // Cleared before the check for an empty list, so that no people also means no pages or legend
    // from an earlier load.
    m_pages.clear();
    m_legend.clear();
    const QString chosen = GlobalSettings::variableGet(QStringLiteral("SumIntInterrupts"), QString()).toString();
    const bool workTime = GlobalSettings::variableGet(QStringLiteral("SumIntWorkTime"), false).toBool();
    QStringList columns = chosen.split(QLatin1Char(','));
    if (people.isEmpty())
        return 0;
    QSqlQuery types;
    types.exec(QStringLiteral("SELECT iid, name, shortcut FROM inters ORDER BY iid"));
    QStringList all;
    QHash<QString, uint> iidOf;
    while (types.next()) {
        const QString shortcut = types.value(2).toString();
        all << shortcut;
        m_legend += QStringLiteral("%1 - %2, ").arg(shortcut, types.value(1).toString());
        // insert() replaces an existing entry, so of two types with the same shortcut the one with
        // the higher iid is found.
        iidOf.insert(shortcut, types.value(0).toUInt());
    }
    logError(types);
    // Splitting an empty setting gives one empty entry, not an empty list, so the setting itself
    // is tested. With nothing chosen all types become columns, in the order of their iid.
    if (chosen.isEmpty())
        columns = all;

    QList<QVariantMap> records;
    for (const Person &p : people) {
        QVariantMap rec;
        QHash<uint, qint64> totals;
        // The headings are repeated in each record because value() looks for them in the record it
        // is asked about. The names count from 1, the list from 0.
        for (int k = 1; k <= columns.size(); ++k)
            rec.insert(QStringLiteral("i%1").arg(k), columns.at(k - 1));
        // Inserted after the loop, so it takes the place of a 17th chosen type's heading; the loop
        // over the times skips that number to match.
        if (workTime)
            rec.insert(QStringLiteral("i17"), QCoreApplication::translate("FormDochUzavierka", "Odprac. čas"));
        rec.insert(QStringLiteral("id"), p.id);
        rec.insert(QStringLiteral("name"), p.name);

        QSqlQuery q;
        q.prepare(QStringLiteral("SELECT iid, ad.from, duration FROM atten_data ad WHERE ad.uid = ? AND iid < 1000 AND "
                                 "del = 0 AND (ad.from >= ? AND ad.from < ?) ORDER BY iid"));
        q.addBindValue(p.uid);
        q.addBindValue(monthBegin);
        q.addBindValue(monthEnd);
        q.exec();
        // Type 2 is left out because its time comes from the lunch column of the day rows, read
        // next; adding both would count it twice.
        while (q.next())
            if (q.value(0).toUInt() != 2)
                totals[q.value(0).toUInt()] += q.value(2).toLongLong();
        logError(q);
        q.prepare(QStringLiteral("SELECT lunch FROM atten a WHERE a.uid = ? AND (a.date >= ? AND a.date < ?)"));
        q.addBindValue(p.uid);
        q.addBindValue(monthBegin);
        q.addBindValue(monthEnd);
        q.exec();
        while (q.next())
            totals[2] += q.value(0).toLongLong();
        logError(q);
        if (workTime) {
            q.prepare(QStringLiteral("SELECT SUM(work) work FROM atten a WHERE uid = ? AND (a.date >= ? AND a.date < ?)"));
            q.addBindValue(p.uid);
            q.addBindValue(monthBegin);
            q.addBindValue(monthEnd);
            q.exec();
            // SUM over no rows still gives one row, with NULL, which reads as 0; d17 is then not
            // set and the cell stays empty.
            if (q.next() && q.value(0).toLongLong() > 0)
                rec.insert(QStringLiteral("d17"), hm(q.value(0).toLongLong()));
            logError(q);
        }
        for (int k = 1; k <= columns.size(); ++k) {
            if (workTime && k == 17)
                continue;
            // A type without time has a total of 0 and gets no entry, for which value() later
            // answers an empty string.
            const qint64 total = totals.value(iidOf.value(columns.at(k - 1), 0));
            if (total > 0)
                rec.insert(QStringLiteral("d%1").arg(k), hm(total));
        }
        records << rec;
    }
    m_pages << records;
    return int(people.size());
}

void SumInterrupts::value(int recNo, const QString &name, QVariant &value, int page) const
{
    static const QHash<QString, const char *> texts{
        {QStringLiteral("strName"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Zamestnanec")},
        {QStringLiteral("strMonth"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Obdobie")},
        {QStringLiteral("strTitle"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Mesačný sumár podľa prerušení")}};
    // The texts that need no record are answered before the range check, so they are there even
    // when nothing was loaded. The legend is asked for after it and needs a valid record.
    ClosureSheets::commonValue(name, month, group, company, value);
    if (texts.contains(name))
        value = QCoreApplication::translate("FormDochUzavierka", texts.value(name));
    if (page < 0 || page >= m_pages.size() || recNo < 0 || recNo >= m_pages.at(page).size())
        return;
    // Names that begin with i or d are looked up in the record, and one it lacks becomes an empty
    // string. A text of another kind should therefore not begin with these letters.
    if (name == QLatin1String("strLegend"))
        value = m_legend;
    else if (name == QLatin1String("id") || name == QLatin1String("name") || name.startsWith(QLatin1Char('i'))
             || name.startsWith(QLatin1Char('d')))
        value = m_pages.at(page).at(recNo).value(name, QString());
}

bool SumInterrupts::writeWorkbook(const QString &fileName, bool useXlsx, QString *error) const
{
    // Starts from an empty string, so an unanswered name gives an empty cell. The headings and the
    // legend are taken from record 0 of page 0.
    const auto text = [this](const QString &name, int recNo = 0) {
        QVariant v = QString();
        value(recNo, name, v, 0);
        return v.toString();
    };
    auto book = ClosureSheets::createBook(fileName, useXlsx, true, ClosureSheets::LocaleLog::Always);
    const int groupIcon = book->addPicture(QStringLiteral(":/images/sidebar/groups2.png"));
    if (Tarvo::debugLevel() > 1)
        qDebug("imgGroup %d %s", groupIcon, qPrintable(book->errorMessage()));
    sheets::Sheet *sheet = book->addSheet(ClosureSheets::sheetName(*book, QCoreApplication::translate("FormDochUzavierka", "Tarvo - Mesačný sumár podľa prerušení")));
    if (!sheet) {
        if (error)
            *error = book->errorMessage();
        return false;
    }
    ClosureSheets::ReportSheet layout(*book, sheet);
    const sheets::Color blue = sheets::Book::colorPack(0, 173, 239);
    sheets::Format *companyFmt = layout.format(15, true, blue, sheets::ALIGNH_GENERAL, sheets::ALIGNV_BOTTOM);
    sheets::Format *groupFmt = layout.format(12, false, sheets::COLOR_NONE, sheets::ALIGNH_GENERAL, sheets::ALIGNV_CENTER);
    sheets::Format *sign = layout.format(12, true, sheets::COLOR_NONE, sheets::ALIGNH_GENERAL, sheets::ALIGNV_CENTER);
    layout.merged(0, 1, 0, 12, QStringLiteral(" ") + text(QStringLiteral("strTitle")), layout.title);
    layout.merged(0, 1, 13, 18, text(QStringLiteral("strMonth")) + QStringLiteral(": ") + text(QStringLiteral("month")),
                  layout.titleRight);
    layout.merged(3, 3, 1, 18, text(QStringLiteral("company")), companyFmt);
    // A missing picture leaves the cell empty.
    if (groupIcon >= 0)
        sheet->setPicture(5, 0, groupIcon, 1.0);
    sheet->setMerge(5, 6, 0, 0);
    layout.merged(5, 6, 1, 18, text(QStringLiteral("group")), groupFmt);
    layout.ruleRow(7);
    layout.merged(8, 8, 0, 18, QCoreApplication::translate("FormDochUzavierka", "Skratky: ") + text(QStringLiteral("strLegend")), layout.note);
    sheet->writeStr(9, 0, QStringLiteral("ID"), layout.head);
    sheet->writeStr(9, 1, text(QStringLiteral("strName")), layout.headLeft);
    // Sheet column c shows entry c - 1, so i1 stands in column 2 and i17 in column 18. Entries the
    // record does not have are written as empty cells with the format.
    for (int c = 2; c <= 18; ++c)
        sheet->writeStr(9, c, text(QStringLiteral("i%1").arg(c - 1)), layout.head);
    // Without a loaded page the closing rows follow the headings directly.
    const int n = m_pages.isEmpty() ? 0 : int(m_pages.first().size());
    for (int r = 0; r < n; ++r) {
        sheet->writeStr(10 + r, 0, text(QStringLiteral("id"), r), layout.cell);
        sheet->writeStr(10 + r, 1, text(QStringLiteral("name"), r), layout.cellLeft);
        for (int c = 2; c <= 18; ++c)
            sheet->writeStr(10 + r, c, text(QStringLiteral("d%1").arg(c - 1), r), layout.cell);
    }
    // The first row after the people, counted from 0: three people take the rows 10 to 12, e is 13
    // and the signatures stand in row 15.
    const int e = 10 + n;
    sheet->setRow(e + 1, 50);
    layout.merged(e + 2, e + 2, 0, 14, text(QStringLiteral("strProcessor")) + QStringLiteral(":  - - - - - - - - - - - -"), sign);
    layout.merged(e + 2, e + 2, 15, 18, text(QStringLiteral("strSuperior")) + QStringLiteral(":  - - - - - - - - - - - -"), sign);
    layout.ruleRow(e + 5);
    layout.closingLine(e + 6, text(QStringLiteral("strPrinted")));
    layout.finish(text(QStringLiteral("strPager")));
    const bool ok = book->save(fileName);
    if (!ok && error)
        *error = book->errorMessage();
    return ok;
}
