/*
 * Writes the ";"-separated payroll file of the HOUR target and sums its items for a text summary.
 * run() reads the settings and starts a Writer, whose exportPerson() adds a person's interruption
 * rows to x.exportList and then asks for the nine item codes; afterPeople() makes the workbook
 * when that is switched on. items() and txtItem() pick an entry of their own table by keyCode, run
 * its select and turn the rows of x.query into hours. As x.query is shared, a result must be read
 * before the next statement runs on it.
 */
#include "hourexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "itemvalues.h"
#include "pamoutputfile.h"
#include "pamtargets.h"
#include "uiservices.h"

#include <QSqlError>
#include <QtDebug>

namespace HourExport {

using ItemValues::Item;

namespace {

QString line(DeprecatedPamExportsExec &x, const QString &pid, qint64 day, const QString &code, double hours)
{
    return QStringLiteral("%1;%2;%3;%4")
        .arg(x.field(pid), ItemValues::day(day, QStringLiteral("ddMMyyyy")), x.field(code), ItemValues::fixed2(hours));
}

} // namespace

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("HOUR"), keyCode)).toString();
    if (code.isEmpty())
        return;
    if (keyCode == 4 && x.advancedOvertime) {
        // One line with the period's paid overtime, dated the first matching day.
        if (!x.exec(QStringLiteral("SELECT uid, at.date, SUM(at.saldo_p) saldo_p, SUM(at.saldo_c) saldo_c FROM atten at "
                                   "WHERE (at.date >=  %1  AND at.date < %2) AND (diff > 0) AND (ok > 0)  AND (at.uid=%3)")
                        .arg(x.beginD)
                        .arg(x.endD)
                        .arg(selUid))) {
            qWarning().noquote() << x.query.lastError().text();
            return;
        }
        while (x.query.next()) {
            // A sum without GROUP BY yields one row even when no day matches; the sum is then
            // NULL, reads as 0 and is dropped by the test below.
            const double hours = x.query.value(2).toDouble() / 3600.0;
            if (hours > 0)
                x.exportList << line(x, x.uid2pidMap.value(x.query.value(0).toUInt()), x.query.value(1).toLongLong(),
                                     code, hours);
        }
        return;
    }
    // The position is the keyCode, so entries cannot be moved or inserted without changing what
    // the stored codes mean. Nine entries match the 0 to 8 check above.
    static const Item table[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"night > 0", "night"},
        {"diff > 0", "diff"},
        {"diff > 0", "diff"},
        {"hid > 0", "work", Item::Premium},
        {"shift = 2 AND work > 0", "work"},
        {"readBegin > 0", nullptr, Item::Standby},
    };
    const Item &item = table[keyCode];
    if (!ItemValues::selectItem(x, item, selUid))
        return;
    while (x.query.next()) {
        const double hours = ItemValues::hoursOf(x, item);
        if (hours > 0)
            x.exportList << line(x, x.uid2pidMap.value(x.query.value(0).toUInt()), x.query.value(1).toLongLong(), code,
                                 hours);
    }
}

// Has a numbering of its own, 0 to 7, not that of items(): Saturday and Sunday share one entry, so
// 6 is weekend work here but the `hid` item there. A failed select returns 0, the same as no
// hours.
double txtItem(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    static const Item table[] = {
        {"diff < 0", "diff", Item::Absolute}, // the day's own shortfall, not the running balance
        {"night > 0", "night"},
        {"saldo_p > 0", "saldo_p"},
        {"hid > 0 AND dow < 6 AND freeDay = 1", "expFund"},
        {"hid > 0", "work", Item::Premium},
        {"shift = 2 AND work > 0", "work"},
        {"dow > 5", "work", Item::Premium},
        {"readBegin > 0", nullptr, Item::Standby},
    };
    if (keyCode < 0 || keyCode > 7)
        return 0;
    const Item &item = table[keyCode];
    if (!ItemValues::selectItem(x, item, selUid))
        return 0;
    double result = 0;
    while (x.query.next())
        result += ItemValues::hoursOf(x, item);
    return result;
}

void run(DeprecatedPamExportsExec &x)
{
    const QMap<QString, QVariant> settings = GlobalSettings::variableGetMultiple(QStringLiteral("exportPam.HOUR."));
    const bool xlsActive = settings.value(QStringLiteral("exportPam.HOUR.XlsActive"), false).toBool();
    bool csvActive = settings.value(QStringLiteral("exportPam.HOUR.CsvActive"), true).toBool();
    // With the workbook off, the CSV file is written whatever its own setting says, so a run has
    // at least one output.
    if (!xlsActive)
        csvActive = true;
    const int pnId = settings.value(QStringLiteral("exportPam.HOUR.iidPN"), 15).toInt();
    const int ocrId = settings.value(QStringLiteral("exportPam.HOUR.iidOCR"), 14).toInt();
    Writer(x, xlsActive, csvActive, pnId, ocrId).run();
}

Writer::Writer(DeprecatedPamExportsExec &x, bool xls, bool csv, int pnId, int ocrId)
    : BuiltinWriter(x, QStringLiteral("HOUR"), QStringLiteral("HOUR")), m_xls(xls), m_csv(csv), m_pnId(pnId), m_ocrId(ocrId)
{
    x.separator = QStringLiteral(";");
}

void Writer::afterPeople()
{
    // Not after a cancel (afterPeople runs only for a whole loop): the cancel says no file was
    // written. With nobody left the workbook is still written, with its header and legend alone.
    if (!m_xls)
        return;
    const QString dir = GlobalSettings::variableGet(QStringLiteral("exportPam.HOUR.exportPath")).toString();
    // Put back after the workbook call, so the separator is still the ";" set in the constructor
    // whatever that call leaves in it.
    const QString separator = x.separator;
    x.xlsExportHour(PamOutputFile::filePath(dir, QStringLiteral("dochadzka_human.%1")
                                                      .arg(x.exportUseXLSX ? QStringLiteral("xlsx") : QStringLiteral("xls"))),
                    x.beginD, x.endD, x.selectedUids);
    x.separator = separator;
}

QString Writer::fileName() const
{
    return QStringLiteral("tarvo%1%2.csv").arg(monthText, x.periodYear);
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    // The start flag marks the first row of each run of PN or OČR rows, in time order.
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE %1 AND (del=0) AND %UID").arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportHour() ERROR:" << x.query.lastError().text();
    } else {
        // Counts PN and OČR rows that follow one another. PN, OČR, work, PN end in ";1", ";0",
        // nothing and ";1": a change from PN to OČR starts no new run. Rows skipped by counted()
        // leave the count alone.
        int run = 0;
        while (x.query.next()) {
            // A work row of a day the month counts no work for.
            if (!x.counted(uid, x.query.value(1).toUInt(), x.query.value(2).toLongLong()))
                continue;
            const int iid = x.query.value(1).toInt();
            const QString code = interCode(iid);
            const double hours = double(x.query.value(3).toFloat()) / 3600.0;
            QString text;
            if (iid == m_ocrId || iid == m_pnId) {
                ++run;
                text = line(x, pid, x.query.value(2).toLongLong(), code, hours) +
                       (run == 1 ? QStringLiteral(";1") : QStringLiteral(";0"));
            } else {
                text = line(x, pid, x.query.value(2).toLongLong(), code, hours);
                run = 0;
            }
            // Tested only after the count, so a row without a code is not written but still
            // continues or ends a run.
            if (!code.isEmpty())
                x.exportList << text;
        }
    }
    // The same nine key codes that items() accepts; they are asked for even when the select above
    // failed.
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getHourIpseCode(keyCode, uid);
}

} // namespace HourExport
