/*
 * Writes a person's month as "|"-separated lines, first the coded interruption rows and then the
 * item rows. exportPerson() reads the rows through the shared x.query and reaches items() by way
 * of x.getCoraIpseCode(); both build their output with line(), so the two kinds share one layout.
 * Item definitions and hours come from AbraExport, while the codes are looked up under the Cora
 * keyword.
 */
#include "coraexport.h"

#include "abra/abraexport.h"
#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "pamtargets.h"

#include <QSqlError>
#include <QtDebug>

namespace CoraExport {

namespace {

QString line(DeprecatedPamExportsExec &x, const QString &month, qint64 day, const QString &surname,
             const QString &firstname, const QString &pid, double hours, const QString &code)
{
    // %3 stands twice, so from and to are the same day. The single arg() call fills all places in
    // one pass, so a "%1" inside a name is not replaced.
    return QStringLiteral("%1|%2|%3|%3|%4|%5|%6|0|0|%7|%8|1")
        .arg(x.periodYear, month, ItemValues::day(day, QStringLiteral("yyyyMMdd")), x.field(surname),
             x.field(firstname), x.field(pid), ItemValues::fixed2(hours), x.field(code));
}

} // namespace

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &firstname, const QString &surname,
           const QString &month)
{
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Cora"), keyCode)).toString();
    const ItemValues::Item &item = AbraExport::item(keyCode);
    // An item without a code ends here before its query is run.
    if (code.isEmpty() || !ItemValues::selectItem(x, item, selUid))
        return;
    while (x.query.next())
        x.exportList << line(x, month, x.query.value(1).toLongLong(), surname, firstname,
                             x.uid2pidMap.value(x.query.value(0).toUInt()), AbraExport::itemHours(x, item), code);
}

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Cora"), QStringLiteral("CORA GEO"))
{
    // x.field() compares the values with this character, so it is set before any line is built.
    x.separator = QStringLiteral("|");
}

QString Writer::fileName() const
{
    return QStringLiteral("PM%1%2.txt").arg(x.periodYear, monthText);
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    QString surname, firstname;
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT ad.uid, p.surname, p.name, ad.iid, ad.from, ad.duration FROM atten_data ad "
                                                       "LEFT JOIN people p ON p.uid = ad.uid WHERE %1 AND (ad.del=0) AND %UID")
                                            .arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next()) {
            const QString code = interCode(x.query.value(3).toInt());
            // Taken before the skips below, so a row that writes no line still supplies the names
            // for the item calls.
            surname = x.query.value(1).toString();
            firstname = x.query.value(2).toString();
            // A work row of a day the month counts no work for.
            if (!x.counted(uid, x.query.value(3).toUInt(), x.query.value(4).toLongLong()))
                continue;
            // Durations are in seconds: 27000 gives 7.5 hours.
            if (!code.isEmpty())
                x.exportList << line(x, monthText, x.query.value(4).toLongLong(), surname, firstname, pid,
                                     x.query.value(5).toDouble() / 3600.0, code);
        }
    }
    // Comes after the loop because items() selects into the same x.query and would replace the
    // rows being read.
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getCoraIpseCode(keyCode, uid, firstname, surname, monthText);
}

} // namespace CoraExport
