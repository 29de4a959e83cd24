/*
 * Sums a person's month into one line per code. prepare() loads the department names once, then
 * exportPerson() totals the interruption rows by code, takes the work total from atten, and
 * finally passes keyCodes 0 to 8 to x.getKetloIpseCode() with the same name, padded id and
 * department. items() does the summing for one computed item, using the item definitions and hours
 * of ZudivExport. The finished lines gather in x.exportList.
 */
#include "ketloexport.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "zudiv/zudivexport.h"

#include <QSqlError>
#include <QtDebug>

namespace KetloExport {

namespace {

QString line(DeprecatedPamExportsExec &x, const QString &pid, const QString &name, const QString &code, double hours,
             const QString &depart)
{
    // Four empty fields stand between hours and department, which makes nine fields in all. The
    // five values go into one arg() call, so a percent sign in a name is not taken for a
    // placeholder.
    return QStringLiteral("%1;%2;%3;%4;;;;;%5")
        .arg(x.field(pid), x.field(name), x.field(code), ItemValues::fixed2(hours), x.field(depart));
}

} // namespace

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &fullname, const QString &strPid,
           const QString &strGroups)
{
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Ketlo"), keyCode)).toString();
    const ItemValues::Item &item = ZudivExport::item(keyCode);
    // The code is tested first, so an item without one costs no query.
    if (code.isEmpty() || !ItemValues::selectItem(x, item, selUid))
        return;
    double total = 0;
    bool any = false;
    while (x.query.next()) {
        const double hours = ZudivExport::itemHours(x, item);
        // Only positive hours count: days of 2, 0 and 1.5 hours give one line with 3.5, and a
        // month without a positive day gives no line.
        if (hours > 0) {
            total += hours;
            any = true;
        }
    }
    if (any)
        x.exportList << line(x, strPid, fullname, code, total, strGroups);
}

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Ketlo"), QStringLiteral("KETLO Trenčín"))
{
    x.separator = QStringLiteral(";");
}

QString Writer::fileName() const
{
    return QStringLiteral("dochadzka_%1_%2.txt").arg(x.periodYear, monthText);
}

void Writer::prepare()
{
    // The left join keeps people without a department; their NULL name becomes an empty string.
    if (x.exec(QStringLiteral("SELECT p.uid, d.name FROM people p LEFT JOIN departs d ON d.did = p.did")))
        while (x.query.next())
            m_departs.insert(x.query.value(0).toInt(), x.query.value(1).toString());
}

void Writer::exportPerson(int uid)
{
    const QString pid = ZudivExport::paddedId(payrollId(uid));
    const QString depart = m_departs.value(uid);
    QString name;
    QMap<QString, double> totals;
    QString workCode;
    bool haveWorkCode = false;

    double worked = 0;
    if (ItemValues::selectTotalsForPerson(x, QStringLiteral("SELECT SUM(work) / 3600 FROM atten WHERE date >= %1 AND date < %2 AND %UID")
                                                 .arg(x.beginD)
                                                 .arg(x.endD),
                                          QStringLiteral("uid"), uid)) {
        if (x.query.next())
            worked = x.query.value(0).toDouble();
    } else {
        qWarning().noquote() << x.query.lastError().text();
    }

    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT ad.iid, ad.duration, p.surname, p.name, p.title, p.title2 FROM atten_data ad "
                                                       "LEFT JOIN people p ON p.uid = ad.uid WHERE %1 AND ad.del = 0 AND %UID")
                                            .arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next()) {
            const int iid = x.query.value(0).toInt();
            const QString code = interCode(iid).trimmed();
            // The code of type 1 is remembered because its total is replaced after the loop, once
            // all rows are added up.
            if (iid == 1) {
                workCode = code;
                haveWorkCode = true;
            }
            // The name comes with the rows, so this loop has to run before the keyCode loop that
            // passes it on.
            name = ZudivExport::fullName(x.query.value(2), x.query.value(3), x.query.value(4), x.query.value(5));
            const double hours = x.query.value(1).toDouble() / 3600.0;
            if (hours > 0)
                totals[code] += hours;
        }
        // The atten total replaces the sum of the rows and is not added to it: rows of 170 hours
        // with 168 in atten give 168. Without a row of type 1 no work total is entered.
        if (haveWorkCode)
            totals[workCode] = worked;
        // Types without a code were summed under the empty key, which is skipped here. QMap puts
        // the lines in code order.
        for (auto it = totals.cbegin(); it != totals.cend(); ++it)
            if (!it.key().isEmpty())
                x.exportList << line(x, pid, name, it.key(), it.value(), depart);
    }
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getKetloIpseCode(keyCode, uid, name, pid, depart);
}

} // namespace KetloExport
