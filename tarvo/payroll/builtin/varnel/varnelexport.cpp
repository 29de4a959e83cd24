#include "varnelexport.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"

#include <QSqlError>
#include <QtDebug>

namespace VarnelExport {

qint64 workWithoutOvertime(qint64 work, qint64 diff, qint64 saldo, bool advancedOvertime)
{
    if (diff > 0) {
        if (advancedOvertime && diff - saldo > 0 && saldo != 0)
            return work - saldo;
        return work - diff;
    }
    if (diff < 0 && advancedOvertime)
        return saldo < 0 ? work - diff + saldo : work - diff;
    return work;
}

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Varnel"), QStringLiteral("Varnel"))
{
    x.separator = QStringLiteral("|");
}

QString Writer::fileName() const
{
    return QStringLiteral("DS%1%2.txt").arg(monthText, x.periodYear);
}

QString Writer::dateText(int day) const
{
    return QDate(x.periodDate.year(), x.periodDate.month(), day).toString(QStringLiteral("ddMMyyyy"));
}

void Writer::closeRun(const QString &pid, Run &run, int uid)
{
    if (run.last == 0)
        return;
    QString marks;
    if (run.last == x.periodDate.daysInMonth()) {
        // Sick leave or family care on the next month's 1st continues the run. Deleted rows
        // do not: they would mark a finished run as going on.
        const QDate next = x.periodDate.addMonths(1);
        if (!x.exec(QStringLiteral("SELECT iid, duration FROM atten_data a WHERE (a.from >= %1 AND a.from < %2) AND (iid = %3 "
                                   "OR iid = %4) AND uid = %5 AND del = 0")
                        .arg(next.startOfDay().toSecsSinceEpoch())
                        .arg(next.addDays(1).startOfDay().toSecsSinceEpoch())
                        .arg(x.pnInter)
                        .arg(x.ocrInter)
                        .arg(uid))) {
            qWarning().noquote() << x.query.lastError().text();
        } else {
            while (x.query.next())
                if (x.query.value(1).toDouble() > 0)
                    marks += QLatin1Char('X');
        }
    }
    if (run.hours > 0)
        x.exportList << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|")
                                .arg(x.periodYear)
                                .arg(x.periodMonth)
                                .arg(x.field(pid), x.field(run.code), ItemValues::fixed2(run.hours), dateText(run.first),
                                     dateText(run.last)) +
                            marks;
    run = Run();
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    QMap<int, qint64> dayWork;
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT dom, work, diff, saldo FROM atten a WHERE total > 0 AND %1 AND %UID")
                                            .arg(periodCondition(QStringLiteral("a.date"))),
                                     QStringLiteral("a.uid"), uid, QStringLiteral("a.date"))) {
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next()) {
            const qint64 v = workWithoutOvertime(x.query.value(1).toLongLong(), x.query.value(2).toLongLong(),
                                                 x.query.value(3).toLongLong(), x.advancedOvertime);
            if (v > 0)
                dayWork.insert(x.query.value(0).toInt(), v);
        }
    }

    struct Row
    {
        int iid;
        QDate date;
        double duration;
    };
    QList<Row> rows;
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE %1 AND (del=0) AND %UID").arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << x.query.lastError().text();
    } else {
        // Every row, also a work row on a day without stored work: it writes nothing (no work that
        // day) but still ends a sick-leave or family-care run.
        while (x.query.next())
            rows.append({x.query.value(1).toInt(), QDateTime::fromSecsSinceEpoch(x.query.value(2).toLongLong()).date(),
                         x.query.value(3).toDouble()});
    }

    Run run;
    int lastWorkDay = 0;
    for (const Row &r : rows) {
        const QString code = interCode(r.iid);
        const int day = r.date.day();
        const double hours = r.iid >= 2 ? r.duration / 3600.0 : r.iid == 1 ? dayWork.value(day, 0) / 3600.0 : 0.0;
        if (r.iid == x.pnInter || r.iid == x.ocrInter) {
            if (run.last != 0 && day == run.last && run.code == code) {
                run.hours += hours; // a second row of the day: a run of its own would overlap this one
            } else if (run.last != 0 && day == run.last + 1) {
                run.last = day;
                run.hours += hours;
                run.code = code;
            } else {
                closeRun(pid, run, uid);
                run.code = code;
                run.first = run.last = day;
                run.hours = hours;
            }
            // A run that reaches the month's last day is written by the next other row or at the
            // end of the rows (with its marks), so that a second row of that day still joins it.
            continue;
        }
        closeRun(pid, run, uid);
        const bool firstWork = r.iid != 1 || day > lastWorkDay;
        if (r.iid == 1 && day > lastWorkDay)
            lastWorkDay = day;
        if (!code.isEmpty() && hours > 0 && firstWork)
            x.exportList << QStringLiteral("%1|%2|%3|%4|%5|%6|%6|")
                                .arg(x.periodYear)
                                .arg(x.periodMonth)
                                .arg(x.field(pid), x.field(code), ItemValues::fixed2(hours), dateText(day));
    }
    closeRun(pid, run, uid);
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getVarnelIpseCode(keyCode, uid);
}

} // namespace VarnelExport
