#include "vesslaexport.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "timehelpers.h"

#include <QSqlError>
#include <QtDebug>

namespace VesslaExport {

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Vessla"), QStringLiteral("VESSLA"))
{
    x.separator = QStringLiteral(";");
}

QString Writer::fileName() const
{
    return QStringLiteral("vessla%1%2.csv").arg(x.periodYear, monthText);
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    // endD itself is left out: a row at the next month's first midnight is that month's, not day 1 of this one.
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE %1 AND (del=0) AND %UID").arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next()) {
            // A work row of a day the month counts no work for.
            if (!x.counted(uid, x.query.value(1).toUInt(), x.query.value(2).toLongLong()))
                continue;
            const QString code = interCode(x.query.value(1).toInt());
            if (code.isEmpty())
                continue;
            x.exportList << QStringLiteral("%1;%2;%3;%4")
                                .arg(x.field(pid),
                                     ItemValues::day(x.query.value(2).toLongLong(), QStringLiteral("dd.MM.yyyy")),
                                     x.field(code),
                                     x.remove1st0from(secsToTimeString(x.query.value(3).toLongLong(), 2, false)));
        }
    }
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getVesslaIpseCode(keyCode, uid);
}

} // namespace VesslaExport
