/*
 * Collects "number,code,value" lines for each person and turns them into workbook rows at the end.
 * prepare() has to run first: it sets the separator and the lock level by which exportPerson
 * selects rows and computed items. writeFile then replaces the list with its summed form and
 * splits each line at the commas again.
 */
#include "lumeraexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "interrows.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "sheets.h"

#include <QtDebug>

namespace LumeraExport {

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Lumera"), QStringLiteral("LUMERA")) {}

QString Writer::fileName() const
{
    return QStringLiteral("%1_%2_Lumera_PAM.%3")
        .arg(monthText, x.periodYear, x.exportUseXLSX ? QStringLiteral("xlsx") : QStringLiteral("xls"));
}

QString Writer::emptyListMessage() const
{
    return tr("Export neprebehol, pretože zoznam ľudí je prázdny!  \nVšetci požadovaní ľudia boli možno vyradení z "
              "dôvodu neuzavretých dní.   \nAlebo neexistujú záznamy o dochádzke pre nikoho z vybraných.");
}

void Writer::prepare()
{
    // Lines are summed by their ","-separated fields.
    x.separator = QStringLiteral(",");
    // Bounded before the cast, since a uchar would wrap: a setting of 300 becomes 255, not 44, and
    // a negative one becomes 0.
    m_closType = uchar(qBound(0, GlobalSettings::variableGet(QStringLiteral("exportPam.Lumera.closType"), 0).toInt(), 255));
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    auto add = [&](const QString &code, double hours) {
        x.exportList << QStringLiteral("%1,%2,%3").arg(x.field(pid), x.field(code), ItemValues::fixed2(hours));
    };
    QMap<uint, int> done; // last day of a sickness run already written
    for (const InterRow &row : readInterRows(x, uid, "DeprecatedPamExportsExec::runExportLumera() ERROR: ",
                                             QStringLiteral("del = 0 AND ad.lock >= %1").arg(int(m_closType)))) {
        const QString code = interCode(int(row.iid));
        const int day = row.day();
        if (int(row.iid) == x.pnInter || int(row.iid) == x.ocrInter) {
            // A run from the 3rd to the 7th is written at its first row and stored as 7, so the
            // rows up to the 7th are passed over and one on the 12th is looked up anew. The map is
            // kept by iid, so sick leave and family care do not hide each other.
            if (done.contains(row.iid) && done.value(row.iid) >= day)
                continue;
            const QList<QVariantMap> span = x.getSpanOfInt(day, row.at(), uint(uid), row.iid);
            if (!code.isEmpty() && !span.isEmpty()) {
                add(code, runHours(span));
                done[row.iid] = runDay(span, int(span.size()) - 1);
            }
            continue;
        }
        if (!code.isEmpty())
            add(code, row.duration / 3600.0);
    }
    for (int keyCode = 0; keyCode <= 11; ++keyCode)
        x.getLumeraIpseCode(keyCode, uid, pid, x.periodDate, m_closType);
}

bool Writer::writeFile(const QString &path, QString *error, QStringList *)
{
    // The deleter releases the book on every way out, including the return after a failed save.
    std::unique_ptr<sheets::Book, void (*)(sheets::Book *)> book(
        x.exportUseXLSX ? sheets::xlCreateXMLBookA() : sheets::xlCreateBookA(), [](sheets::Book *b) { b->release(); });
    if (book->setLocale(QStringLiteral("UTF-8")))
        qDebug() << "setLocale OK";
    else
        qWarning() << "setLocale Fail!";
    sheets::Sheet *sheet = book->addSheet(QStringLiteral("Tarvo export"));
    sheet->setDisplayGridlines(true);
    sheet->setPrintGridlines(false);
    const QString unitCode = x.itemCodes.value(PamTargets::ipseKey(keyWord, 10)).toString();
    const QStringList header{QStringLiteral(";osobné číslo"), QStringLiteral("právny vzťah"), QStringLiteral("kód prvku PAM"),
                             QStringLiteral("stredisko"),     QStringLiteral("kategória"),    QStringLiteral("hodnota"),
                             QStringLiteral("rozmer")};
    for (int c = 0; c < header.size(); ++c)
        sheet->writeStr(0, c, header.at(c));
    x.exportList = x.expListSumarizeLumera(x.exportList);
    // Row 0 holds the header, so line r - 1 goes to row r. Columns 3 and 4 get a heading but no
    // values.
    for (int r = 1; r <= x.exportList.size(); ++r) {
        const QStringList f = x.exportList.at(r - 1).split(QLatin1Char(','));
        const QString pid = f.value(0);
        // "123.2" gives the numbers 123 and 2; a plain "123" is written as text with relation 1.
        if (pid.contains(QLatin1Char('.'))) {
            // "<person>.<relation>": both as numbers, 0 when a part is no number.
            const QStringList parts = pid.split(QLatin1Char('.'));
            sheet->writeNum(r, 0, double(parts.value(0).toLongLong()));
            sheet->writeNum(r, 1, double(parts.value(1).toLongLong()));
        } else {
            sheet->writeStr(r, 0, pid);
            sheet->writeNum(r, 1, 1);
        }
        sheet->writeStr(r, 2, f.value(1));
        // The value needs a decimal point: a decimal comma would have been split off as another
        // field.
        sheet->writeNum(r, 5, f.value(2).toDouble());
        // Item 10 is a count and not a time, so lines with its code get "K" as their unit and the
        // others "H".
        sheet->writeStr(r, 6, f.value(1) == unitCode ? QStringLiteral("K") : QStringLiteral("H"));
    }
    // The library's message is handed to the caller through error, which must therefore not be
    // null.
    if (!book->save(path)) {
        *error = book->errorMessage();
        return false;
    }
    return true;
}

} // namespace LumeraExport
