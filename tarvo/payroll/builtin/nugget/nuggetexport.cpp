#include "nuggetexport.h"

#include "deprecatedpamexportsexec.h"
#include "interrows.h"
#include "itemvalues.h"

#include <QSqlError>
#include <QtDebug>

namespace NuggetExport {

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Nugget"), QStringLiteral("NUGGET")) {}

void Writer::prepare()
{
    x.separator = QStringLiteral(";");
    x.exportList << QStringLiteral("POD;OBD;L0001;L0004;L4901;L4902;L4713;L4714");
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    QMap<int, double> fond, work;
    if (ItemValues::selectForPerson(x, QStringLiteral("SELECT dom, fond, work FROM atten WHERE %UID AND date >= %1 AND date < %2")
                                           .arg(x.beginD)
                                           .arg(x.endD),
                                    QStringLiteral("uid"), uid, QStringLiteral("date"))) {
        while (x.query.next()) {
            const int d = x.query.value(0).toInt();
            fond[d] = x.query.value(1).toDouble();
            if (x.query.value(2).toDouble() > 0)
                work[d] = x.query.value(2).toDouble();
        }
    } else {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportNugget() ERROR" << x.query.lastError().text();
    }

    int lastDay = 0;
    uint lastIid = 0;
    const QList<InterRow> rows = readInterRows(x, uid, "DeprecatedPamExportsExec::runExportNugget()");
    for (const InterRow &row : rows) {
        const QString code = interCode(int(row.iid));
        const int d = row.day();
        if (code.isEmpty() || (d <= lastDay && row.iid == lastIid) || row.iid == 0)
            continue;
        const QDate date = row.date();
        const QString period = QString::number(date.month()) + QString::number(date.year());
        if (row.iid == 1) {
            x.exportList << QStringLiteral("1;%1;%2;0;%3;%4;0;0")
                                .arg(period, x.field(pid), x.field(code), ItemValues::fixed2(work.value(d) / 3600.0));
            lastDay = d;
            lastIid = 1;
            continue;
        }
        const QList<QVariantMap> run = x.getSpanOfInt(d, date, uint(uid), row.iid, rows);
        lastIid = row.iid;
        if (run.size() > 1 && row.duration >= fond.value(d)) {
            const int first = runDay(run, 0);
            const int last = runDay(run, int(run.size()) - 1);
            auto ddMMyy = [&](int day) { return QDate(date.year(), date.month(), day).toString(QStringLiteral("ddMMyy")); };
            x.exportList << QStringLiteral("1;%1;%2;0;%3;%4;%5;%6")
                                .arg(period, x.field(pid), x.field(code), ItemValues::fixed2(runHours(run)), ddMMyy(first),
                                     ddMMyy(last));
            lastDay = last;
        } else {
            const double hours = run.isEmpty() ? row.duration / 3600.0 : runHours(run, 0, 1);
            x.exportList << QStringLiteral("1;%1;%2;0;%3;%4;0;0").arg(period, x.field(pid), x.field(code), ItemValues::fixed2(hours));
            lastDay = d;
        }
    }
    for (int keyCode = 0; keyCode <= 7; ++keyCode)
        x.getNuggetIpseCode(keyCode, uid, pid);
}

} // namespace NuggetExport
