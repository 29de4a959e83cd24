/*
 * Produces the SAP workbook in three steps that depend on their order. prepare reads names,
 * interruptions and item days for all selected people, exportPerson turns one person's share into
 * comma-joined lines in exportList, and writeFile splits those lines again into cells.
 * Interruptions become spans: runFrom collects the days of a run and marks its rows as taken, so
 * that a later row of the same run does not start a second span.
 */
#include "sapexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "interrows.h"
#include "itemvalues.h"
#include "sapitems.h"
#include "sheets.h"

#include <QSqlError>
#include <QtDebug>

namespace SapExport {

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Sap"), QStringLiteral("SAP")) {}

QString Writer::fileName() const
{
    // The extension follows the same exportUseXLSX flag that picks the book format in writeFile;
    // the two have to agree.
    return QStringLiteral("%1_%2_SAP.%3").arg(monthText, x.periodYear, x.exportUseXLSX ? QStringLiteral("xlsx") : QStringLiteral("xls"));
}

void Writer::prepare()
{
    // The fields of a line become cells: a "," inside a value would move the cells after it.
    x.separator = QStringLiteral(",");
    m_sickRest = GlobalSettings::variableGet(QStringLiteral("exportPam.Sap.QtwIpse.0"), 0).toString();
    m_careRest = GlobalSettings::variableGet(QStringLiteral("exportPam.Sap.QtwIpse.1"), 0).toString();
    m_names.clear();
    if (x.exec(QStringLiteral("SELECT uid, name, surname FROM people"))) {
        while (x.query.next())
            m_names.insert(x.query.value(0).toInt(), x.query.value(1).toString() + QLatin1Char(' ') + x.query.value(2).toString());
    } else {
        // A failed read leaves the names empty; the export goes on with a blank name column.
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportSap() ERROR: " << x.query.lastError().text();
    }
    // The month of every person at once.
    m_rows = readInterRows(x, x.selectedUids, "DeprecatedPamExportsExec::runExportSap() ERROR: ");
    m_itemDays = itemDays(x, x.selectedUids);
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    const QString allname = m_names.value(uid);

    auto dayText = [&](int d) { return QDate(x.periodDate.year(), x.periodDate.month(), d).toString(QStringLiteral("dd.MM.yyyy")); };
    // The dates skip field() because they are built here as dd.MM.yyyy and cannot hold a comma.
    auto add = [&](const QString &code, const QString &from, const QString &to, double hours) {
        x.exportList << QStringLiteral("%1,%2,%3,%4,%5,%6")
                            .arg(x.field(pid), x.field(allname), x.field(code), from, to, ItemValues::fixed2(hours));
    };
    const LocalDays &days = x.periodDays();
    const QList<InterRow> rows = m_rows.value(uid);
    // Each row starts the span of its type unless an earlier span holds it.
    QVector<bool> taken(rows.size(), false);
    for (int k = 0; k < rows.size(); ++k) {
        if (taken.at(k))
            continue;
        const InterRow &row = rows.at(k);
        const QString code = interCode(int(row.iid));
        const QDate date = days.date(row.from);
        const int day = date.day();
        const QString firstDate = date.toString(QStringLiteral("dd.MM.yyyy"));
        if (int(row.iid) == x.pnInter || int(row.iid) == x.ocrInter) {
            // Only a run that starts on the 1st can continue one from the previous month, so the
            // count of earlier days is read just for that case.
            const int prev = day == 1 ? x.getPrevMonthInter(row.at(), uint(uid), row.iid) : 0;
            const QList<QVariantMap> span = x.runFrom(rows, k, uint(uid), &taken);
            if (span.isEmpty())
                continue;
            // A span has one entry per day, since a second row of a day is added to that day's
            // entry. Its size is therefore a number of days, which the limit of ten needs.
            const int size = int(span.size());
            const int lastDay = runDay(span, size - 1);
            if (prev + size <= 10) {
                add(code, firstDate, dayText(lastDay), runHours(span));
            } else {
                // Splits the run at its tenth day. With 7 days before and 5 here, within is 3: the
                // first 3 days keep the normal code and the last 2 take the other one. With 12
                // days before, within is 0 and the whole span goes under the other code.
                const int within = qMax(0, 10 - prev);
                if (within > 0)
                    add(code, firstDate, dayText(runDay(span, within - 1)), runHours(span, 0, within));
                add(int(row.iid) == x.pnInter ? m_sickRest : m_careRest, dayText(runDay(span, within)), dayText(lastDay),
                    runHours(span, within));
            }
            continue;
        }
        if (code.isEmpty())
            continue;
        // Other types run over consecutive days: rows on the 3rd to 5th and the 8th to 9th give
        // two spans, the second one starting when the loop reaches the 8th.
        const QList<QVariantMap> span = x.runFrom(rows, k, uint(uid), &taken);
        if (span.isEmpty())
            continue;
        const int lastDay = runDay(span, int(span.size()) - 1);
        if (row.duration > 0)
            add(code, firstDate, dayText(lastDay), runHours(span));
    }
    for (int keyCode = 2; keyCode <= 6; ++keyCode)
        appendItemLines(x, keyCode, uid, pid, allname, m_itemDays);
}

bool Writer::writeFile(const QString &path, QString *error, QStringList *)
{
    // The deleter calls release(), so the book is given back on both the failing and the
    // successful return.
    std::unique_ptr<sheets::Book, void (*)(sheets::Book *)> book(
        x.exportUseXLSX ? sheets::xlCreateXMLBookA() : sheets::xlCreateBookA(), [](sheets::Book *b) { b->release(); });
    if (book->setLocale(QStringLiteral("UTF-8")))
        qDebug() << "setLocale OK";
    else
        qWarning() << "setLocale Fail!";
    sheets::Sheet *sheet = book->addSheet(QStringLiteral("Tarvo export"));
    sheet->setDisplayGridlines(true);
    sheet->setPrintGridlines(false);
    sheet->setCol(1, 7, 15);
    // Seven headings for six fields: column 0 holds the running number, which is not part of an
    // export line.
    const QStringList header{QStringLiteral("p.č"),           QStringLiteral("osobné číslo"),
                             QStringLiteral("meno a priezvisko"), QStringLiteral("druh neprítomnosti"),
                             QStringLiteral("začiatok platnosti"), QStringLiteral("koniec platnosti"),
                             QStringLiteral("hodiny neprítomnosti")};
    for (int c = 0; c < header.size(); ++c)
        sheet->writeStr(0, c, header.at(c));
    // Row 0 is the heading, so exportList entry 0 lands in sheet row 1, and its running number is
    // 0. Field c of a line goes to column c + 1.
    for (int r = 1; r <= x.exportList.size(); ++r) {
        sheet->writeStr(r, 0, QString::number(r - 1));
        const QStringList fields = x.exportList.at(r - 1).split(QLatin1Char(','));
        for (int c = 0; c < fields.size(); ++c)
            sheet->writeStr(r, c + 1, fields.at(c));
    }
    if (!book->save(path)) {
        *error = book->errorMessage();
        return false;
    }
    return true;
}

} // namespace SapExport
