/*
 * Reads the Spin computed items by day and turns them into tab-separated lines in x.exportList.
 * itemDays() picks a condition and column for each keyCode and reads many people together, while
 * appendItemLines() formats one person's days and marks weekend holidays from the list of
 * holidayDays(). items() chains the three for a single person and item.
 */
#include "spinitems.h"
#include "heldholidays.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "itemvalues.h"
#include "pamtargets.h"

#include <QSqlError>
#include <QtDebug>

namespace SpinExport {

using ItemValues::Item;

namespace {

// An empty result stands both for a keyCode outside 0 to 8 and for an item without a code, and
// callers treat the two alike.
QString itemCode(const DeprecatedPamExportsExec &x, int keyCode)
{
    if (keyCode < 0 || keyCode > 8)
        return QString();
    return x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Spin"), keyCode)).toString();
}

// The keyCode indexes the table unchecked; itemDays() calls this after itemCode() has returned a
// code, which limits it to 0 to 8. The items are static, so the pointers itemDays() collects stay
// valid.
const Item &spinItem(int keyCode, bool advanced)
{
    static const Item items[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"night > 0", "night"},
        {"diff > 0 AND hid IS NULL AND dow < 6", "diff"},
        {"diff > 0 AND (hid IS NOT NULL OR dow > 5)", "diff"},
        {"hid IS NOT NULL", "work", Item::Premium},
        {"shift = 2 AND work > 0", "work"},
        {"readBegin > 0", nullptr, Item::Standby},
    };
    static const Item paid4{"saldo_p > 0 AND hid IS NULL AND dow < 6", "saldo_p + saldo_c"};
    static const Item paid5{"saldo_p > 0 AND (hid IS NOT NULL OR dow > 5)", "saldo_p + saldo_c"};
    return advanced && keyCode == 4 ? paid4 : advanced && keyCode == 5 ? paid5 : items[keyCode];
}

} // namespace

// A failed read is logged and gives an empty list, so weekend days are then marked 1 like the
// others.
QList<int> holidayDays(DeprecatedPamExportsExec &x, int uid)
{
    QList<int> holidays;
    if (x.exec(QStringLiteral("SELECT h.date FROM holidays h WHERE h.date >= %1 AND h.date < %2 AND %3")
                   .arg(x.beginD)
                   .arg(x.endD)
                   .arg(HeldHolidays::forPersonSql(QStringLiteral("h"), quint32(uid))))) {
        while (x.query.next())
            holidays << QDateTime::fromSecsSinceEpoch(x.query.value(0).toLongLong()).date().day();
    } else {
        qWarning().noquote() << "DeprecatedPamExportsExec::getSpinIpseCode() ::: holidays: " << x.query.lastError().text();
    }
    return holidays;
}

QList<PeopleItems::Days> itemDays(DeprecatedPamExportsExec &x, int first, int last, const QList<int> &uids)
{
    QList<const Item *> items;
    // A null pointer holds the place of an item without a code, so that index 0 remains `first`
    // and later items do not shift.
    for (int keyCode = first; keyCode <= last; ++keyCode)
        items << (itemCode(x, keyCode).isEmpty() ? nullptr : &spinItem(keyCode, x.advancedOvertime));
    return PeopleItems::read(x, items, uids);
}

void appendItemLines(DeprecatedPamExportsExec &x, int keyCode, const QList<PeopleItems::Day> &days,
                     const QList<int> &holidays, const QString &curPid)
{
    const QString code = itemCode(x, keyCode);
    if (code.isEmpty())
        return;
    const QDate first = QDateTime::fromSecsSinceEpoch(x.beginD).date();
    for (const PeopleItems::Day &d : days) {
        const double hours = d.seconds / 3600.0; // standby with its fraction
        if (hours <= 0)
            continue;
        const QDate date = QDateTime::fromSecsSinceEpoch(d.date).date();
        // The mark is 0 for a holiday on a Saturday or Sunday. A holiday on a Tuesday and a
        // Saturday that is no holiday both get 1.
        const int mark = date.dayOfWeek() >= 6 && holidays.contains(date.day()) ? 0 : 1;
        // Only the day is taken from the record; the month and year are those of the period's
        // start.
        const QString text = QDate(first.year(), first.month(), date.day()).toString(QStringLiteral("dd.MM.yyyy"));
        x.exportList << QStringLiteral("%1\t%2\t%3\t%3\t1\t%4\t%5\t0\t0\t0\t0")
                            .arg(x.field(curPid), x.field(code), text)
                            .arg(mark)
                            .arg(ItemValues::fixed2(hours));
    }
}

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid)
{
    // Holidays of the period, read on every call.
    const QList<int> holidays = holidayDays(x, selUid);
    appendItemLines(x, keyCode, itemDays(x, keyCode, keyCode, {selUid}).value(0).value(selUid), holidays, curPid);
}

} // namespace SpinExport
