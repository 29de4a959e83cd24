#include "deprecatedpamexportsexec.h"
#include "lumera/holidaycompensation.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "simpleitems.h"

#include <QLocale>
#include <QSqlError>
#include <QtDebug>

namespace QiExport {

using ItemValues::Item;

namespace {

// "MMMM yyyy" with the Slovak month name, as the workstations the file is made for write it.
QString monthText(const QDate &d)
{
    static const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
    return slovak.standaloneMonthName(d.month(), QLocale::LongFormat) + QLatin1Char(' ') + QString::number(d.year());
}

QString stamp(const QDateTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral(".000") : QString();
}

} // namespace

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid, const QDate &when,
           const QHash<uint, QHash<QString, QDateTime>> &mapBeginEnd, const QMap<uint, uint> &fundMap)
{
    if (keyCode < 0 || keyCode > 7)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Qi"), keyCode)).toString();
    if (code.isEmpty())
        return;
    auto line = [&](const QString &month, const QString &begin, const QString &end, double quantity, double hours) {
        x.exportList << QStringLiteral("%1\t%2\t%3\t\t\t\t%4\t%5\t%6\t%7\t\t\t\t6")
                            .arg(x.field(curPid), month, x.field(code), begin, end, ItemValues::fixed2(quantity),
                                 ItemValues::fixed2(hours));
    };
    if (keyCode == 7) {
        if (!selectHolidayCompensation(x, selUid, when.year() * 100 + when.month(), false, QString(),
                                       "DeprecatedPamExportsExec::getQiIpseCode()")) {
            qWarning().noquote() << "DeprecatedPamExportsExec::getQiIpseCode() ERROR [from atten] :" << x.query.lastError().text();
            return;
        }
        while (x.query.next()) {
            if (x.query.value(1).toDouble() != 0 || x.query.value(2).toDouble() > 0)
                continue;
            const double hours = x.query.value(0).toDouble() / 3600.0;
            if (hours <= 0)
                continue;
            const QDate day = QDateTime::fromSecsSinceEpoch(x.query.value(3).toLongLong()).date();
            line(monthText(day), stamp(QDateTime(day, QTime(0, 0))), stamp(QDateTime(day, QTime(23, 59, 59))), 1.0, hours);
        }
        return;
    }
    static const Item items[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6 AND work > 0", "work"},
        {"dow = 7 AND work > 0", "work"},
        {"night > 0", "night"},
        {"diff > 0", "diff"},
        {"hid > 0 AND work > 0", "work"},
        {"1", "vouchers"},
    };
    static const Item paid{"saldo_p > 0", "saldo_p"};
    const Item &item = x.advancedOvertime && keyCode == 4 ? paid : items[keyCode];
    if (!ItemValues::selectItem(x, item, selUid)) {
        qWarning().noquote() << "DeprecatedPamExportsExec::getQiIpseCode() ERROR [from atten] :";
        return;
    }
    double sum = 0;
    while (x.query.next()) {
        const double secs = ItemValues::itemSeconds(x, item);
        if (keyCode == 0) {
            sum += secs / 3600.0;
            continue;
        }
        if (keyCode == 6) {
            sum += x.query.value(2).toDouble();
            continue;
        }
        const double hours = secs / 3600.0;
        if (hours <= 0)
            continue;
        const QDate day = x.periodDays().date(x.query.value(1).toLongLong());
        const uint dom = uint(day.day());
        const uint fund = fundMap.value(dom);
        const QHash<QString, QDateTime> be = mapBeginEnd.value(dom);
        line(monthText(day), stamp(be.value(QStringLiteral("begin"))), stamp(be.value(QStringLiteral("end"))),
             fund ? secs / double(fund) : 0.0, hours);
    }
    if ((keyCode == 0 || keyCode == 6) && sum > 0) {
        const QDate last(when.year(), when.month(), when.daysInMonth());
        line(monthText(when), stamp(QDateTime(when, QTime(0, 0))), stamp(QDateTime(last, QTime(23, 59, 59))), sum, sum);
    }
}

} // namespace QiExport
