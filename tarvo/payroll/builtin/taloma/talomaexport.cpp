/*
 * Writes comma-separated lines of person, code, date and hours for the Taloma target.
 * exportPerson() first turns the person's interruption rows into lines, then asks for the computed
 * items 0 to 9. items() chooses a statement or an ItemValues description for its keyCode and reads
 * the result through x.query. Both parts append to x.exportList in the same four-column layout, so
 * their lines can stand together in one file.
 */
#include "talomaexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "itemvalues.h"
#include "pamtargets.h"

#include <QSqlError>
#include <QtDebug>

namespace TalomaExport {

namespace {

const char *const KeyWord = "Taloma";

} // namespace

// Each returned row with positive hours becomes a line of its own, under the payroll id looked up
// from the row's uid. A keyCode outside 0 to 9 or an item without a code adds nothing.
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    if (keyCode < 0 || keyCode > 9)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QLatin1String(KeyWord), keyCode)).toString();
    if (code.isEmpty())
        return;
    // Read at every call, by the items that use it only.
    const bool advanced = (keyCode == 4 || keyCode == 5) &&
                          GlobalSettings::variableGet(QStringLiteral("advancedOvertime"), 0).toInt() != 0;
    // The statements carry numbered markers for the period and the word %UID for the person.
    // QString::arg() fills just the numbered ones, so %UID is still there for the ItemValues call.
    QString sql;
    switch (keyCode) {
    case 0:
        // The day's own shortfall: the running balance would repeat every earlier day's.
        sql = "SELECT uid, at.date, diff FROM atten at WHERE (at.date >=  %1  AND at.date < %2) AND (diff < 0) AND (ok > 0)  AND (%UID)";
        break;
    // sql stays empty for these three. They are read from the premium table below, where items 1
    // and 2 use entries 0 and 1, and item 6 uses entry 2.
    case 1:
    case 2:
    case 6:
        break; // below
    case 3:
        sql = "SELECT uid, at.date, night FROM atten at WHERE (at.date >=  %1  AND at.date < %2) AND (night > 0) AND (ok > 0)  AND (%UID)";
        break;
    // Items 4 and 5 divide the surplus by weekday, dow below 6 here and above 5 there, so no day
    // is counted in both. Advanced overtime changes the column from diff to saldo_p in the two of
    // them alike, for the same reason.
    case 4:
        sql = advanced ? "SELECT uid, at.date, saldo_p FROM atten at WHERE (at.date >=  %1  AND at.date < %2) AND (saldo_p > 0) AND (dow < 6)  AND (ok > 0)  AND (%UID)"
                       : "SELECT uid, at.date, diff FROM atten at WHERE (at.date >=  %1  AND at.date < %2) AND (diff > 0) AND (dow < 6)  AND (ok > 0)  AND (%UID)";
        break;
    case 5:
        sql = advanced ? "SELECT uid, at.date, saldo_p FROM atten at WHERE (at.date >=  %1  AND at.date < %2) AND (saldo_p > 0) AND (dow > 5)  AND (ok > 0)AND (%UID)"
                       : "SELECT uid, at.date, diff FROM atten at WHERE (at.date >=  %1  AND at.date < %2) AND (diff > 0) AND (dow > 5)  AND (ok > 0)AND (%UID)";
        break;
    case 7:
        sql = "SELECT uid, at.date, work FROM atten at WHERE (at.date >=  %1  AND at.date < %2) AND (shift = 2) AND (work > 0) AND (ok > 0)  AND (%UID)";
        break;
    case 8:
        break; // below
    case 9:
        // The date of the person's first day, as the person's own statement reads it.
        sql = "SELECT uid, MIN(at.date), SUM(at.work) FROM atten at WHERE (at.date >=  %1  AND at.date < %2) AND (ok > 0)  AND (%UID)";
        break;
    }
    // Saturday, Sunday and holiday hours by calendar day.
    static const ItemValues::Item premium[] = {{"dow = 6", "work", ItemValues::Item::Premium},
                                               {"dow = 7", "work", ItemValues::Item::Premium},
                                               {"hid > 0", "work", ItemValues::Item::Premium}};
    // Standby by calendar day.
    static const ItemValues::Item standby{"readBegin > 0", nullptr, ItemValues::Item::Standby};
    // Read for all selected people: the month's sum grouped, the others row by row.
    const bool read = keyCode == 1 || keyCode == 2 || keyCode == 6
                          ? ItemValues::selectItem(x, premium[keyCode == 6 ? 2 : keyCode - 1], selUid)
                      : keyCode == 8 ? ItemValues::selectItem(x, standby, selUid)
                      : keyCode == 9 ? ItemValues::selectTotalsForPerson(x, sql.arg(x.beginD).arg(x.endD), QStringLiteral("at.uid"), selUid)
                                   : ItemValues::selectForPerson(x, sql.arg(x.beginD).arg(x.endD), QStringLiteral("at.uid"),
                                                                 selUid, QStringLiteral("at.date"));
    // A failed read is logged and skips this item alone; lines already in the list remain.
    if (!read) {
        qWarning().noquote() << x.query.lastError().text();
        return;
    }
    while (x.query.next()) {
        double hours = 0;
        // The shortfall is stored as a negative number, so without qAbs() the check below would
        // drop it: -5400 seconds become 1.5 hours.
        if (keyCode == 0)
            hours = qAbs(x.query.value(2).toDouble()) / 3600.0;
        else if (keyCode == 8)
            hours = x.query.value(3).toDouble(); // whole hours
        else
            hours = x.query.value(2).toDouble() / 3600.0;
        // Also drops a null sum, which item 9 can return for a person without matching days, as
        // null converts to 0.
        if (hours <= 0)
            continue;
        x.exportList << QStringLiteral("%1,%2,%3,%4")
                            .arg(x.field(x.uid2pidMap.value(x.query.value(0).toUInt())), x.field(code),
                                 ItemValues::day(x.query.value(1).toLongLong(), QStringLiteral("dd.MM.yyyy")),
                                 ItemValues::fixed2(hours));
    }
}

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QLatin1String(KeyWord), QStringLiteral("Taloma"))
{
    // Set in the constructor, as this writer has no prepare() of its own; it matches the comma
    // that both line formats use.
    x.separator = QStringLiteral(",");
}

QString Writer::fileName() const
{
    return QStringLiteral("AM%1%2.csv").arg(x.periodYear, monthText);
}

// Interruption rows are not merged, so two rows of one code on the same day make two lines.
void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    if (!ItemValues::selectForPerson(x,
                                     QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE %1 AND (del=0) AND %UID")
                                         .arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        // After a failed read the computed items below are still exported.
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next()) {
            // A work row of a day the month counts no work for.
            if (!x.counted(uid, x.query.value(1).toUInt(), x.query.value(2).toLongLong()))
                continue;
            // An interruption without a code is left out, where a line with an empty code column
            // would otherwise appear.
            const QString code = interCode(x.query.value(1).toInt());
            if (code.isEmpty())
                continue;
            x.exportList << QStringLiteral("%1,%2,%3,%4")
                                .arg(x.field(pid), x.field(code),
                                     ItemValues::day(x.query.value(2).toLongLong(), QStringLiteral("dd.MM.yyyy")),
                                     ItemValues::fixed2(x.query.value(3).toDouble() / 3600.0));
        }
    }
    // Started once the loop above has finished, because items() reuses x.query and would replace a
    // result still being read.
    for (int keyCode = 0; keyCode <= 9; ++keyCode)
        x.getTalomaIpseCode(keyCode, uid);
}

} // namespace TalomaExport
