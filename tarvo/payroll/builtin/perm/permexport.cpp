/*
 * Checks each person's month for work outside shifts 1 to 3 and, if there is none, adds one line
 * per interruption record. Both steps read through the same x.query, so the total must be used
 * before the records are selected.
 */
#include "permexport.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"

#include <QSqlError>
#include <QtDebug>

namespace PermExport {

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Perm"), QStringLiteral("PERM3"))
{
    x.separator = QStringLiteral(";");
}

QString Writer::fileName() const
{
    return QStringLiteral("doch%1%2.txt").arg(monthText, x.periodYear);
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    // The NULL test is needed because NOT IN yields NULL for a NULL shift, which would drop work
    // without a shift from the sum.
    if (!ItemValues::selectTotalsForPerson(x, QStringLiteral("SELECT SUM(work) FROM atten a WHERE %1 AND %UID AND work > 0 AND "
                                                             "(shift IS NULL OR shift NOT IN (1, 2, 3))")
                                                  .arg(periodCondition(QStringLiteral("a.date"))),
                                           QStringLiteral("a.uid"), uid)) {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportPerm() ERROR: " << x.query.lastError().text();
    } else if (x.query.next() && x.query.value(0).toLongLong() > 0) {
        // SUM over no rows gives NULL, which reads as 0 and passes. The sum is in seconds, so
        // 27000 is reported as 7.5 hours.
        stop(tr("Našli sa odpracované hodiny v inej zmene ako 1-3, export pre PERM3 by bol neplatný!  \nPrekontrolujte "
                "prosím nastavenia a dochádzku. \nZamestnanec ID: %1, nezaradených odpr. hodín: %2")
                 .arg(pid, QString::number(x.query.value(0).toLongLong() / 3600.0, 'g', 6)),
             tr("Tarvo PaM Export PERM3 - predčasné ukončenie exportu"));
        return;
    }
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE %1 AND (del=0) AND %UID").arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportPerm() ERROR: " << x.query.lastError().text();
        return;
    }
    // Two records on one day give two identical lines. The day has no leading zero: the 5th is
    // written as 5.
    while (x.query.next())
        x.exportList << QStringLiteral("%1;%2;%3;;0.00;")
                            .arg(x.field(pid), monthText,
                                 QString::number(QDateTime::fromSecsSinceEpoch(x.query.value(2).toLongLong()).date().day()));
}

} // namespace PermExport
