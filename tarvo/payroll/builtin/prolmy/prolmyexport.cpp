#include "prolmyexport.h"

#include "deprecatedpamexportsexec.h"
#include "interrows.h"
#include "itemvalues.h"

#include <QSqlError>
#include <QtDebug>

namespace ProlmyExport {

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Prolmy"), QStringLiteral("PROLMY"))
{
    x.separator = QStringLiteral(";");
}

QString Writer::fileName() const
{
    return QStringLiteral("DOCH_%1%2.csv").arg(x.periodYear, monthText);
}

// The last day of the run of work that row `k` starts, as the shared span reading finds it: rows of
// work on consecutive days from the row's day on, up to the first row of another interruption.
int Writer::workRunEnd(const QList<Row> &rows, int k)
{
    const QDate startDay = rows.at(k).from.date();
    bool first = true;
    bool recording = false;
    int lastDay = 0;
    for (const Row &r : rows) {
        const QDate d = r.from.date();
        if (d < startDay)
            continue;
        if (r.iid != 1) {
            if (recording)
                break;
            continue;
        }
        if (!first && d.day() != lastDay + 1) {
            recording = false;
            continue;
        }
        recording = true;
        first = false;
        lastDay = d.day();
    }
    return lastDay;
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    const QString line = QStringLiteral("%1;%2;%3;%4;%5;%6");

    if (ItemValues::selectTotalsForPerson(x, QStringLiteral("SELECT SUM(work), MIN(dom), MAX(dom), COUNT(*) FROM atten a WHERE work > 0 AND %1 AND %UID")
                                                 .arg(periodCondition(QStringLiteral("a.date"))),
                                          QStringLiteral("a.uid"), uid) &&
        x.query.next() && x.query.value(0).toDouble() > 0) {
        x.exportList << line.arg(x.field(pid), x.query.value(1).toString(), x.query.value(2).toString(),
                                 x.field(interCode(1)), ItemValues::fixed2(x.query.value(0).toDouble() / 3600.0),
                                 x.query.value(3).toString());
    }

    const double refFund = x.getRefFund(uid);
    QMap<int, double> dayFund;
    if (refFund == 0) {
        if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT dom, fond, expFund FROM atten a WHERE %1 AND %UID")
                                                .arg(periodCondition(QStringLiteral("a.date"))),
                                         QStringLiteral("a.uid"), uid, QStringLiteral("a.date"))) {
            qWarning().noquote() << "DeprecatedPamExportsExec::runExportProlmy() ::: SQL ERROR:" << x.query.lastError().text();
        } else {
            while (x.query.next()) {
                const double fond = x.query.value(1).toDouble();
                dayFund.insert(x.query.value(0).toInt(), (fond > 0 ? fond : x.query.value(2).toDouble()) / 3600.0);
            }
        }
    }

    QList<Row> rows;
    QList<InterRow> runRows; // the same rows, where the runs are found
    // Rows of interruption 0 give nothing themselves but end a run of work.
    // endD itself is left out: a row at the next month's first midnight is that month's, not day 1 of this one.
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE %1 AND (del=0) AND %UID").arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next()) {
            // A work row of a day the month counts no work for neither counts nor ends a run.
            if (!x.counted(uid, x.query.value(1).toUInt(), x.query.value(2).toLongLong()))
                continue;
            rows.append({x.query.value(1).toUInt(), QDateTime::fromSecsSinceEpoch(x.query.value(2).toLongLong()),
                         x.query.value(3).toDouble()});
            runRows << InterRow{x.query.value(1).toUInt(), x.query.value(2).toLongLong(), x.query.value(3).toDouble()};
        }
    }

    int lastDay = 0;
    uint lastIid = 0;
    for (int k = 0; k < rows.size(); ++k) {
        const Row &r = rows.at(k);
        if (r.iid == 0)
            continue;
        const QString code = interCode(int(r.iid));
        const int day = r.from.date().day();
        double hours = r.duration / 3600.0;
        const double fund = refFund > 0 ? refFund : dayFund.value(day, 0);
        if (hours >= fund) {
            if (lastDay < day || (lastDay == day && r.iid != lastIid)) {
                // Work gives no line: only where its run ends counts, found in the rows at hand.
                if (r.iid == 1 && x.pnInter != 1 && x.ocrInter != 1) {
                    lastDay = workRunEnd(rows, k);
                    lastIid = r.iid;
                    continue;
                }
                const QList<QVariantMap> span = x.getSpanOfInt(day, r.from.date(), uid, r.iid, runRows);
                int first = day, last = day, days = 0;
                if (!span.isEmpty()) {
                    first = span.first().value(QStringLiteral("day")).toInt();
                    last = span.last().value(QStringLiteral("day")).toInt();
                    lastDay = last;
                    double secs = 0;
                    for (const QVariantMap &s : span) {
                        secs += s.value(QStringLiteral("dur")).toDouble();
                        if (s.value(QStringLiteral("isWork")).toBool())
                            ++days;
                    }
                    hours = secs / 3600.0;
                }
                if (r.iid > 1 && !code.isEmpty())
                    x.exportList << line.arg(x.field(pid), QString::number(first), QString::number(last), x.field(code),
                                             ItemValues::fixed2(hours), QString::number(days));
                lastIid = r.iid;
            }
        } else if (r.iid > 1 && !code.isEmpty()) {
            x.exportList << QStringLiteral("%1;%2;%2;%3;%4;1").arg(x.field(pid), QString::number(day), x.field(code),
                                                                   ItemValues::fixed2(hours));
        }
    }
    for (int keyCode = 0; keyCode <= 3; ++keyCode)
        x.getProlmyIpseCode(keyCode, uid, pid);
}

} // namespace ProlmyExport
