#include "spinitems.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "itemvalues.h"
#include "pamtargets.h"

#include <QSqlError>
#include <QtDebug>

namespace SpinExport {

using ItemValues::Item;

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid)
{
    // Holidays of the period, read on every call.
    QList<int> holidays;
    if (x.exec(QStringLiteral("SELECT date FROM holidays WHERE date >= %1 AND date < %2").arg(x.beginD).arg(x.endD))) {
        while (x.query.next())
            holidays << QDateTime::fromSecsSinceEpoch(x.query.value(0).toLongLong()).date().day();
    } else {
        qWarning().noquote() << "DeprecatedPamExportsExec::getSpinIpseCode() ::: holidays: " << x.query.lastError().text();
    }
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Spin"), keyCode)).toString();
    if (code.isEmpty())
        return;
    static const Item items[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6 AND work > 0", "work"},
        {"dow = 7 AND work > 0", "work"},
        {"night > 0", "night"},
        {"diff > 0 AND hid IS NULL AND dow < 6", "diff"},
        {"diff > 0 AND (hid IS NOT NULL OR dow > 5)", "diff"},
        {"hid IS NOT NULL AND work > 0 AND total > 0", "work"},
        {"shift = 2 AND work > 0", "work"},
        {"readBegin > 0", nullptr, Item::Standby},
    };
    static const Item paid4{"saldo_p > 0 AND hid IS NULL AND dow < 6", "saldo_p + saldo_c"};
    static const Item paid5{"saldo_p > 0 AND (hid IS NOT NULL OR dow > 5)", "saldo_p + saldo_c"};
    const Item &item = x.advancedOvertime && keyCode == 4 ? paid4 : x.advancedOvertime && keyCode == 5 ? paid5 : items[keyCode];
    if (!ItemValues::selectItem(x, item, selUid))
        return;
    const QDate first = QDateTime::fromSecsSinceEpoch(x.beginD).date();
    while (x.query.next()) {
        const double hours = ItemValues::itemSeconds(x, item) / 3600.0; // standby with its fraction
        if (hours <= 0)
            continue;
        const QDate date = QDateTime::fromSecsSinceEpoch(x.query.value(1).toLongLong()).date();
        const int mark = date.dayOfWeek() >= 6 && holidays.contains(date.day()) ? 0 : 1;
        const QString d = QDate(first.year(), first.month(), date.day()).toString(QStringLiteral("dd.MM.yyyy"));
        x.exportList << QStringLiteral("%1\t%2\t%3\t%3\t1\t%4\t%5\t0\t0\t0\t0")
                            .arg(x.field(curPid), x.field(code), d)
                            .arg(mark)
                            .arg(ItemValues::fixed2(hours));
    }
}

} // namespace SpinExport
