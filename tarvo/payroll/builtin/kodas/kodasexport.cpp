#include "kodasexport.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"

#include <QSqlError>
#include <QtDebug>

namespace KodasExport {

namespace {

QString dd(int day)
{
    return QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
}

} // namespace

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Kodas"), QStringLiteral("KODAS-KIS"))
{
    x.separator = QStringLiteral(";");
}

QString Writer::fileName() const
{
    return QStringLiteral("dochadzka%1%2.txt").arg(monthText, x.periodYear);
}

void Writer::closeRun(const QString &pid, Run &run)
{
    if (run.last == 0)
        return;
    if (run.days > 0)
        x.exportList << QStringLiteral("%1;%2;%3;%4;%5")
                            .arg(x.field(pid), x.field(run.code), ItemValues::fixed2(run.days), dd(run.first), dd(run.last));
    run = Run();
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    const double refFund = x.getRefFund(uid);
    QMap<int, double> dayFund;
    if (refFund == 0) {
        if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT dom, fond, expFund FROM atten a WHERE %1 AND %UID")
                                                .arg(periodCondition(QStringLiteral("a.date"))),
                                         QStringLiteral("a.uid"), uid, QStringLiteral("a.date"))) {
            qWarning().noquote() << "DeprecatedPamExportsExec::runExportKodas() ::: SQL ERROR:" << x.query.lastError().text();
        } else {
            while (x.query.next()) {
                const double fond = x.query.value(1).toDouble();
                dayFund.insert(x.query.value(0).toInt(), (fond >= 1 ? fond : x.query.value(2).toDouble()) / 3600.0);
            }
        }
    }
    auto fundOf = [&](int day) { return refFund != 0 ? refFund : dayFund.value(day, 0); };

    // endD itself is left out: a row at the next month's first midnight is that month's, not day 1 of this one.
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE %1 AND (del=0) AND (iid < 1000) AND %UID").arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportKodas() ::: SQL ERROR:" << x.query.lastError().text();
    } else {
        Run run;
        while (x.query.next()) {
            const int iid = x.query.value(1).toInt();
            // A work row of a day the month counts no work for neither counts nor ends a run.
            if (!x.counted(uid, uint(iid), x.query.value(2).toLongLong()))
                continue;
            const QString code = interCode(iid);
            const QDate date = QDateTime::fromSecsSinceEpoch(x.query.value(2).toLongLong()).date();
            const int day = date.day();
            double hours = iid >= 2 ? x.query.value(3).toDouble() / 3600.0 : 0.0;
            if (iid == x.pnInter || iid == x.ocrInter) {
                const double days = perFund(hours, fundOf(day), "DeprecatedPamExportsExec::runExportKodas()");
                if (run.last != 0 && day == run.last && run.code == code) {
                    run.days += days; // a second row of the day: a run of its own would overlap this one
                } else if (run.last != 0 && day == run.last + 1) {
                    run.last = day;
                    run.days += days;
                    run.code = code;
                } else {
                    closeRun(pid, run);
                    run.code = code;
                    run.first = run.last = day;
                    run.days = days;
                }
                // A run that reaches the month's last day is written by the next other row or at the
                // end of the rows, so that a second row of that day still joins it.
                continue;
            }
            closeRun(pid, run);
            if (iid == 3)
                hours = perFund(hours, fundOf(day), "DeprecatedPamExportsExec::runExportKodas()");
            if (hours > 0 && !code.isEmpty())
                x.exportList << QStringLiteral("%1;%2;%3;%4;%4").arg(x.field(pid), x.field(code), ItemValues::fixed2(hours), dd(day));
        }
        closeRun(pid, run);
    }
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getKodasIpseCode(keyCode, uid);
}

} // namespace KodasExport
