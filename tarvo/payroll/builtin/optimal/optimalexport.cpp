/*
 * Writes one person's month as ";"-separated lines: absence runs as first and last day, other
 * interruptions as hours, then the items. exportPerson copies the rows into a list first, because
 * finding the end of a run means looking ahead. The numeric interruption code decides the form of
 * the line, and lastDayOfCode keeps later rows of a run from being written again.
 */
#include "optimalexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "itemvalues.h"
#include "pamtargets.h"

#include <QSqlError>
#include <QtDebug>

namespace OptimalExport {

// The clone ID is part of the key word, the title and the file name, which keeps the settings and
// files of the clones apart.
Writer::Writer(DeprecatedPamExportsExec &x, const QString &clonID)
    : BuiltinWriter(x, QStringLiteral("Optimal") + clonID, QStringLiteral("OPTIMALsoft %1").arg(clonID)), m_clone(clonID)
{
    x.separator = QStringLiteral(";");
}

QString Writer::fileName() const
{
    return QStringLiteral("DOCH%1-%2%3.csv").arg(m_clone, x.periodYear, monthText);
}

void Writer::prepare()
{
    const QString key = PamTargets::key(keyWord, QStringLiteral("selPeople"));
    QStringList uids;
    for (int uid : qAsConst(x.selectedUids))
        uids << QString::number(uid);
    qDebug().noquote() << "selectPeople :" << QStringLiteral("(%1)").arg(uids.join(QLatin1Char(','))) << "pids"
                       << GlobalSettings::variableGet(key).toString() << key;
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    struct Row
    {
        int iid;
        QDate date;
        double duration;
    };
    QList<Row> rows;
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT iid, ad.from, duration FROM atten_data ad WHERE %1 AND (del=0) AND %UID")
                                            .arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportOptimal() SQL ERROR" << x.query.lastError().text();
    } else {
        while (x.query.next()) {
            // A work row of a day the month counts no work for.
            if (!x.counted(uid, x.query.value(0).toUInt(), x.query.value(1).toLongLong()))
                continue;
            const int iid = x.query.value(0).toInt();
            if (iid >= 1000)
                continue;
            rows.append({iid, QDateTime::fromSecsSinceEpoch(x.query.value(1).toLongLong()).date(), x.query.value(2).toDouble()});
        }
    }

    // Last day already reported for each code. The test below relies on rows in ascending day
    // order; interruptions that share a code also share this entry.
    QMap<uint, int> lastDayOfCode;
    for (int k = 0; k < rows.size(); ++k) {
        const Row &row = rows.at(k);
        // A code that is empty or not a number becomes 0 and is skipped below.
        const uint code = interCode(row.iid).toUInt();
        const int day = row.date.day();
        QString a, b;
        if (code >= 1 && code <= 999) {
            if (lastDayOfCode.value(code, 0) < day) {
                // A run: the following rows of the same interruption. Sick leave and family care go on
                // over days without rows; any other interruption needs the same or the next day, else
                // the days between would be reported as absence.
                const bool everyDay = row.iid == x.pnInter || row.iid == x.ocrInter;
                int last = day;
                // Rows of an ordinary interruption on days 4, 5, 5 and 8 give the runs 4 to 5 and
                // 8 to 8; the same days of sick leave give 4 to 8. A row of another interruption
                // in between ends either kind.
                for (int j = k; j < rows.size() && rows.at(j).iid == row.iid; ++j) {
                    const int d = rows.at(j).date.day();
                    if (j > k && !everyDay && d != last && d != last + 1)
                        break;
                    last = d;
                    lastDayOfCode[code] = d;
                }
                a = QString::number(day);
                b = QString::number(last);
            }
        } else if (code >= 1001) {
            // Hour records: 27000 s gives 7.5 hours. Codes 1001 to 1030 also carry the day, higher
            // ones a 0 in its place.
            a = ItemValues::fixed2(row.duration / 3600.0);
            b = code <= 1030 ? QString::number(day) : QStringLiteral("0");
        }
        // `a` is still empty when an earlier run has covered this row's day.
        if (code == 0 || code == 1000 || a.isEmpty())
            continue;
        x.exportList << QStringLiteral("%1;;%2;;%3;;%4;;;;%5;%6;")
                            .arg(x.field(pid), QString::number(code), a, b, row.date.toString(QStringLiteral("yyyy")),
                                 row.date.toString(QStringLiteral("MM")));
    }
    const QString prefix = PamTargets::key(keyWord, QString());
    for (int keyCode = 0; keyCode <= 9; ++keyCode)
        x.getOptimalIpseCode(keyCode, uid, pid.toUInt(), prefix);
}

} // namespace OptimalExport
