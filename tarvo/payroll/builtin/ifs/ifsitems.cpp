#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "optimal/optimalitemtable.h"
#include "simpleitems.h"

namespace IfsExport {

using ItemValues::Item;
using OptimalItems::hours;
using OptimalItems::optimalItem;

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    if (keyCode < 0 || keyCode > 9)
        return;
    const QString code = x.itemCodes.value(QStringLiteral("exportPam.Ifs.QtwIpse.%1").arg(keyCode)).toString();
    const Item &item = optimalItem(keyCode, x.advancedOvertime);
    if (code.isEmpty() || !ItemValues::selectItem(x, item, selUid))
        return;
    while (x.query.next()) {
        const double h = hours(x, item);
        if (h > 0)
            x.exportList << QStringLiteral("%1;%2;%3")
                                .arg(ItemValues::day(x.query.value(1).toLongLong(), QStringLiteral("yyyy-MM-dd")),
                                     x.field(code), ItemValues::fixed2(h));
    }
}

QStringList solveSameCodeInDay(const QStringList &lines)
{
    QMap<int, QList<QPair<QString, double>>> days;
    int year = 0, month = 0;
    for (const QString &line : lines) {
        const QStringList p = line.split(QLatin1Char(';'));
        const QDate date = QDate::fromString(p.value(0), QStringLiteral("yyyy-MM-dd"));
        year = date.year();
        month = date.month();
        days[date.day()] << qMakePair(p.value(1), p.value(2).toDouble());
    }
    QStringList out;
    for (auto day = days.cbegin(); day != days.cend(); ++day) {
        QMap<QString, double> sums;
        for (const auto &pair : day.value())
            sums[pair.first] += pair.second;
        for (auto it = sums.cbegin(); it != sums.cend(); ++it)
            out << QStringLiteral("%1-%2-%3;%4;%5")
                       .arg(year)
                       .arg(month, 2, 10, QLatin1Char('0'))
                       .arg(day.key(), 2, 10, QLatin1Char('0'))
                       .arg(it.key(), ItemValues::fixed2(it.value()));
    }
    return out;
}

} // namespace IfsExport
