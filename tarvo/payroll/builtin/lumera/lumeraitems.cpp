/*
 * Computes the Lumera items 0 to 11 of one person and appends a line for each value other than
 * zero. Item 11 goes through selectHolidayCompensation, which reads the work-time group, picks a
 * statement by its flags and leaves the matching days in x.query for the caller to walk. Item 8
 * uses the standby reader, and the others use a table of conditions. The lock level is added to
 * each of these reads.
 */
#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "lumera/holidaycompensation.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "simpleitems.h"
#include "standbyitems.h"

#include <QSqlError>
#include <QtDebug>

bool selectHolidayCompensation(DeprecatedPamExportsExec &x, int selUid, int yyyymm, bool lumera,
                               const QString &lockCondition, const char *who)
{
    // With group planning the group comes from the month's own record, so a past month keeps the
    // group it was planned with; otherwise it is the group now set for the person.
    const bool plan = GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled"), false).toBool();
    const QString groupSql =
        plan ? QStringLiteral("SELECT g.irregularTime, g.holiday, g.hwFund, g.refFund, g.refFundValue FROM atten_month am "
                              "JOIN `groups` g ON g.gid = am.gid WHERE %UID AND am.month = %1")
                   .arg(yyyymm)
             : QStringLiteral("SELECT g.irregularTime, g.holiday, g.hwFund, g.refFund, g.refFundValue FROM people p JOIN "
                              "`groups` g ON g.gid = p.gid WHERE %UID");
    // These values stay in force when the person has no group row or the read fails. The failure
    // is only logged, and the return value speaks for the second statement alone.
    bool irregular = false, holiday = false, hwFund = false;
    qint64 rFond = 0;
    if (ItemValues::selectForPerson(x, groupSql, plan ? QStringLiteral("am.uid") : QStringLiteral("p.uid"), selUid, QString())) {
        if (x.query.next()) {
            irregular = x.query.value(0).toBool();
            holiday = x.query.value(1).toBool();
            hwFund = x.query.value(2).toBool();
            // Used below only where a day's expFund is NULL; a group without refFund gives 0
            // there.
            rFond = x.query.value(3).toBool() ? x.query.value(4).toLongLong() : 0;
        }
    } else {
        qWarning().noquote() << who << "ERROR [from atten_month] :" << x.query.lastError().text();
    }
    QString sql;
    // Irregular working time takes the day's own fond and needs it to be other than 0, with the
    // lowest bit of flags set. The other branch takes expFund and does not look at flags.
    if (irregular) {
        sql = QStringLiteral("SELECT fond, work, total, date FROM atten at WHERE %UID AND at.month = %1 AND at.date < %2 AND "
                             "ok > 0 AND hid IS NOT NULL AND hid <> 0 AND fond <> 0 AND (flags & 1) = 1")
                  .arg(yyyymm)
                  .arg(x.endD);
    } else {
        QString extra;
        if (holiday)
            extra += QStringLiteral("AND at.dow < 6 ");
        if (lumera && hwFund)
            extra += QStringLiteral("AND at.dow > 5 ");
        // Each arg() fills the lowest marker still left, so the calls follow the numbers %1 to %4
        // and not their places in the text. %UID has no digit after the percent sign and survives
        // for selectForPerson.
        sql = QStringLiteral("SELECT IFNULL(expFund, %2), work, total, date FROM atten at WHERE %UID AND at.month = "
                             "%1 AND at.date < %4 AND ok > 0 AND hid > 0 %3")
                  .arg(yyyymm)
                  .arg(rFond)
                  .arg(extra)
                  .arg(x.endD);
    }
    // One statement per form of the condition, for all selected people.
    return ItemValues::selectForPerson(x, sql + lockCondition, QStringLiteral("at.uid"), selUid, QStringLiteral("at.date"));
}

namespace LumeraExport {

using ItemValues::Item;

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid, const QDate &when, uchar closType)
{
    if (keyCode < 0 || keyCode > 11)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Lumera"), keyCode)).toString();
    if (code.isEmpty())
        return;
    // Begins with " AND" because it is appended to conditions that are already complete. That is
    // also why items 9 and 10 have the condition "1": something must stand before the AND.
    const QString lock = QStringLiteral(" AND `lock` >= %1").arg(int(closType));
    // Shared by all items, so a zero is never written, whichever way it was computed.
    auto line = [&](double value) {
        if (value != 0)
            x.exportList << QStringLiteral("%1,%2,%3").arg(x.field(curPid), x.field(code), ItemValues::fixed2(value));
    };
    if (keyCode == 11) {
        // The month is passed as one number: March 2031 becomes 203103.
        if (!selectHolidayCompensation(x, selUid, when.year() * 100 + when.month(), true, lock,
                                       "DeprecatedPamExportsExec::getLumeraIpseCode()")) {
            qWarning().noquote() << "DeprecatedPamExportsExec::getLumeraIpseCode() ERROR [from atten]:"
                                 << x.query.lastError().text() << "\nSQL:" << x.sqlText;
            return;
        }
        // Only holidays with no work and no positive total are compensated, each with its fund:
        // 28800 seconds give 8 hours.
        while (x.query.next())
            if (x.query.value(1).toDouble() == 0 && x.query.value(2).toDouble() <= 0)
                line(x.query.value(0).toDouble() / 3600.0);
        return;
    }
    static const Item items[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"night > 0", "night"},
        {"diff > 0 AND saldo > 0 AND fond > 0 AND hid IS NULL", "diff"},
        {"diff > 0 AND saldo > 0 AND fond = 0 AND hid IS NULL", "diff"},
        {"hid IS NOT NULL", "work", Item::Premium},
        {"shift = 2 AND work > 0", "work"},
        {"readBegin > 0", nullptr, Item::Standby},
        {"1", "work"},
        {"1", "vouchers"},
    };
    // With advancedOvertime, items 4 and 5 take saldo_p instead of diff. They still divide the
    // days by fond: above 0 for item 4, exactly 0 for item 5.
    static const Item paid4{"saldo_p > 0 AND fond > 0 AND hid IS NULL", "saldo_p"};
    static const Item paid5{"saldo_p > 0 AND fond = 0 AND hid IS NULL", "saldo_p"};
    const Item &item = x.advancedOvertime && keyCode == 4 ? paid4 : x.advancedOvertime && keyCode == 5 ? paid5 : items[keyCode];
    if (item.kind == Item::Standby) {
        // Whole hours of standby by calendar day, on the days at the lock level (a failed read is logged).
        const QList<StandbyItems::Day> days = StandbyItems::personDays(x, selUid, {QString(), QStringLiteral("ok > 0") + lock, QString()});
        for (const StandbyItems::Day &d : days)
            line(double(d.hours));
        return;
    }
    // At lock level 2, item 0 reads "diff < 0 AND `lock` >= 2". The byte array must live until the
    // read is done, because locked only points to its text.
    const QByteArray condition = QByteArray(item.condition) + lock.toLatin1();
    const Item locked{condition.constData(), item.column, item.kind};
    if (!ItemValues::selectItem(x, locked, selUid)) {
        qWarning().noquote() << "DeprecatedPamExportsExec::getLumeraIpseCode() ERROR [from atten]:"
                             << x.query.lastError().text() << "\nSQL:" << x.sqlText;
        return;
    }
    while (x.query.next()) {
        const double secs = ItemValues::itemSeconds(x, item);
        // Vouchers are a count, so they are taken as stored and not divided by 3600.
        if (keyCode == 10)
            line(x.query.value(2).toDouble());
        else
            line(secs / 3600.0);
    }
}

} // namespace LumeraExport

