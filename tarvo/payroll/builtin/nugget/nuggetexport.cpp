/*
 * Turns one person's month into ";"-separated records: daily work, interruptions joined into runs
 * where allowed, then the item totals. exportPerson first loads the fund and work seconds of each
 * day from atten, since the interruption rows are judged against them. It then walks those rows in
 * order, with `taken` marking rows that an earlier run has already reported. Finished lines go to
 * x.exportList, below the header that prepare puts there.
 */
#include "nuggetexport.h"

#include "deprecatedpamexportsexec.h"
#include "interrows.h"
#include "itemvalues.h"

#include <QSet>
#include <QSqlError>
#include <QVector>
#include <QtDebug>

namespace NuggetExport {

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Nugget"), QStringLiteral("NUGGET")) {}

void Writer::prepare()
{
    x.separator = QStringLiteral(";");
    x.exportList << QStringLiteral("POD;OBD;L0001;L0004;L4901;L4902;L4713;L4714");
}

// A failed atten query is only logged and both maps stay empty: work rows then give no record, and
// the fund counts as 0, so the fund test stops no run of several days from being joined.
void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    QMap<int, double> fondByDay, workByDay;
    if (ItemValues::selectForPerson(x, QStringLiteral("SELECT dom, fond, work FROM atten WHERE %UID AND date >= %1 AND date < %2")
                                           .arg(x.beginD)
                                           .arg(x.endD),
                                    QStringLiteral("uid"), uid, QStringLiteral("date"))) {
        while (x.query.next()) {
            const int d = x.query.value(0).toInt();
            fondByDay[d] = x.query.value(1).toDouble();
            if (x.query.value(2).toDouble() > 0)
                workByDay[d] = x.query.value(2).toDouble();
        }
    } else {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportNugget() ERROR" << x.query.lastError().text();
    }

    const QList<InterRow> rows = readInterRows(x, uid, "DeprecatedPamExportsExec::runExportNugget()", QStringLiteral("del = 0"), true);
    QVector<bool> taken(rows.size(), false); // rows written with a joined run
    QSet<int> workDays;                      // days whose work is written
    for (int k = 0; k < rows.size(); ++k) {
        const InterRow &row = rows.at(k);
        const QString code = interCode(int(row.iid));
        const int d = row.day();
        if (code.isEmpty() || taken.at(k) || row.iid == 0)
            continue;
        const QDate date = row.date();
        // The month has no leading zero: March 2024 gives "32024".
        const QString period = QString::number(date.month()) + QString::number(date.year());
        if (row.iid == 1) {
            // The day's work once, whatever rows split it; nothing where the month counts none.
            if (workDays.contains(d))
                continue;
            // Marked before the hours are checked, so a day without counted work is settled by its
            // first row too.
            workDays.insert(d);
            if (workByDay.value(d) <= 0)
                continue;
            x.exportList << QStringLiteral("1;%1;%2;0;%3;%4;0;0")
                                .arg(period, x.field(pid), x.field(code), ItemValues::fixed2(workByDay.value(d) / 3600.0));
            continue;
        }
        // Copy of the marks before runFrom adds its own, needed below to tell this run's rows from
        // those of earlier runs.
        const QVector<bool> before = taken;
        const QList<QVariantMap> run = x.runFrom(rows, k, uint(uid), &taken);
        const double firstDay = run.isEmpty() ? row.duration : run.first().value(QStringLiteral("dur")).toDouble();
        // A run is joined only if its first day fills that day's fund. With a fund of 28800 s, a
        // first day of 28800 s joins the run, while one of 14400 s is written alone as 4 hours.
        if (run.size() > 1 && firstDay >= fondByDay.value(d)) {
            const int first = runDay(run, 0);
            const int last = runDay(run, int(run.size()) - 1);
            auto ddMMyy = [&](int day) { return QDate(date.year(), date.month(), day).toString(QStringLiteral("ddMMyy")); };
            x.exportList << QStringLiteral("1;%1;%2;0;%3;%4;%5;%6")
                                .arg(period, x.field(pid), x.field(code), ItemValues::fixed2(runHours(run)), ddMMyy(first),
                                     ddMMyy(last));
        } else {
            // The day alone (all its rows of the type); each later day by its own row.
            for (int j = k + 1; j < rows.size(); ++j)
                if (taken.at(j) && !before.at(j) && rows.at(j).day() != d)
                    taken[j] = false;
            x.exportList << QStringLiteral("1;%1;%2;0;%3;%4;0;0")
                                .arg(period, x.field(pid), x.field(code), ItemValues::fixed2(firstDay / 3600.0));
        }
    }
    for (int keyCode = 0; keyCode <= 7; ++keyCode)
        x.getNuggetIpseCode(keyCode, uid, pid);
}

} // namespace NuggetExport
