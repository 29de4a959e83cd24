/*
 * Writes one person's month as "|"-separated records: first the interruptions read from
 * atten_data, then the nine computed items. An interruption type without a code is left out, as is
 * a row that x.counted rejects. The rows are read through the shared x.query, so they are used up
 * before the item calls start.
 */
#include "vozorexport.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "vozoritems.h"

#include <QSqlError>
#include <QtDebug>

namespace VozorExport {

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Vozor"), QStringLiteral("VOZOR"))
{
    x.separator = QStringLiteral("|");
}

QString Writer::fileName() const
{
    return QStringLiteral("dochadzka_%1%2.txt").arg(x.periodYear, monthText);
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    // Records grouped by interruption, ascending.
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT iid, ad.from, duration FROM atten_data ad WHERE %1 AND (del=0) AND %UID")
                                            .arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("iid, ad.from"))) {
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next()) {
            // A work row of a day the month counts no work for.
            if (!x.counted(uid, x.query.value(0).toUInt(), x.query.value(1).toLongLong()))
                continue;
            const QString code = interCode(x.query.value(0).toInt());
            if (code.isEmpty())
                continue;
            // Whole minutes, rounded down: 5399 seconds give 89. The day number is taken in local
            // time.
            x.exportList << QStringLiteral("%1|%2|%3|%4")
                                .arg(x.field(pid), x.field(code), QString::number(x.query.value(2).toLongLong() / 60),
                                     QString::number(QDateTime::fromSecsSinceEpoch(x.query.value(1).toLongLong()).date().day()));
        }
    }
    // Runs after a failed select too, so the items do not depend on the interruptions.
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getVozorIpseCode(keyCode, uid, pid);
}

} // namespace VozorExport
