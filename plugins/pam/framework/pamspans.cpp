// Interruption spans: runs of whole absent days of one type, and one-day entries for days the
// absence covered only in part.

#include "pamexportframe.h"

#include <QSqlError>
#include <QtDebug>

// Rebuilds one of the two span tables from its data table: lintersSpans from the export month, or
// lintersSpansAround from the two months beside it. For each person, type and month it marks the
// days an absence covered in full, joins neighbouring marked days into runs and stores each run
// with its summed hours. The rows must already carry their day's fund, since that decides whether
// a day counts as covered.
void PamExportFrame::spansCalc(QSqlQuery query, bool around)
{
    const QString data = around ? QStringLiteral("latten_data_around") : QStringLiteral("latten_data");
    const QString spans = around ? QStringLiteral("lintersSpansAround") : QStringLiteral("lintersSpans");
    const QString head = logHead("spansCalc() ::: SQLite ERROR: ");
    QSqlDatabase sdb = ldb;

    if (!query.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(spans)))
        qWarning().noquote() << head + QStringLiteral("(DROP TABLE [%1]) :: ").arg(spans) + query.lastError().text();
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (id INTEGER PRIMARY KEY, uid INT, iid INT, kod TEXT, "
                                   "sum REAL, sumDays REAL, begDay INT, endDay INT, month INT)")
                        .arg(spans)))
        qWarning().noquote() << head + QStringLiteral("(CREATE TABLE [%1]) :: ").arg(spans) + query.lastError().text();
    query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_person ON %1 (uid, iid)").arg(spans));

    // Scanned months: the export month, or the month before and the month after it.
    QList<QDate> scans;
    // For a May export this is 30, so of the neighbouring months an April run 25-30 and a June run
    // 1-4 are kept, while a run 10-12 is dropped.
    const int border = exportDate.addMonths(-1).daysInMonth();
    if (around)
        scans = {exportDate.addMonths(-1), exportDate.addMonths(1)};
    else
        scans = {exportDate};

    // Type 1 is worked time, not an absence, and is left out here and in the one-day entries.
    QList<int> types;
    if (query.exec(QStringLiteral("SELECT DISTINCT(iid) FROM %1 WHERE iid < 1000 AND iid > 1").arg(data))) {
        while (query.next())
            types << query.value(0).toInt();
    } else {
        qWarning().noquote() << head + QStringLiteral("(SELECT FROM [%1]) :: ").arg(data) + query.lastError().text();
    }

    QSqlQuery rows(sdb), sum(sdb), ins(sdb);
    rows.setForwardOnly(true);
    rows.prepare(QStringLiteral("SELECT duration, fund, dom, month FROM %1 WHERE uid=? AND iid=?%2")
                     .arg(data, around ? QStringLiteral(" AND month=?") : QString()));
    // month=?: without it a span of the month before also summed the month after's days of the
    // same numbers (May 25-31 counting July 25-31 too).
    sum.prepare(QStringLiteral("SELECT SUM(duration), kod FROM %1 WHERE uid=? AND iid=? AND month=? AND dom >= ? AND dom <= ?")
                    .arg(data));
    ins.prepare(QStringLiteral("INSERT INTO %1 (uid, iid, kod, sum, sumDays, begDay, endDay, month) VALUES (?,?,?,?,?,?,?,?)")
                    .arg(spans));
    // The values are bound by position, so their order has to follow the column list of the
    // INSERT. Hours and days are fractions, begin and end are day numbers within month m.
    const auto insert = [&](uint uid, int iid, const QString &kod, double hours, double days, int begin, int end, int m) {
        for (const QVariant &v : {QVariant(uid), QVariant(iid), QVariant(kod), QVariant(hours),
                                  QVariant(days), QVariant(begin), QVariant(end), QVariant(m)})
            ins.addBindValue(v);
        if (!ins.exec())
            qWarning().noquote() << head + QStringLiteral("(INSERT INTO [%1]) :: ").arg(spans) + ins.lastError().text();
    };

    for (uint uid : selectedUids) {
        for (int iid : types) {
            for (const QDate &scan : scans) {
                const int length = scan.daysInMonth();
                const int m = scan.month();
                // Binding starts again at the first placeholder after each exec(), so the prepared
                // statements serve the whole loop; the month is bound only where the statement has
                // a third placeholder.
                rows.addBindValue(uid);
                rows.addBindValue(iid);
                if (around)
                    rows.addBindValue(m);
                if (!rows.exec()) {
                    qWarning().noquote() << head + QStringLiteral("(SELECT FROM [%1]) :: ").arg(data) + rows.lastError().text();
                    continue;
                }
                // One slot for each day, holding the day's own number when it is covered and 0
                // otherwise, so a run can read its bounds straight from the slots.
                QVector<int> days(length, 0);
                bool any = false;
                while (rows.next()) {
                    const qint64 duration = rows.value(0).toLongLong();
                    const qint64 fund = rows.value(1).toLongLong(); // NULL counts as 0
                    const int dom = rows.value(2).toInt();
                    if (dom < 1 || dom > length)
                        continue; // not a day of the scanned month
                    // A record as long as the fund or longer covers the day. With a fund of 0 any
                    // record that is not negative does, so an absence on a day without a fund
                    // keeps a run together.
                    if (duration >= fund) {
                        days[dom - 1] = dom;
                        any = true;
                    }
                }
                if (!any)
                    continue;
                // Runs of marked days.
                QList<QPair<int, int>> runs;
                int open = 0;
                // A slot of 0 closes the open run at the day before it. With days 3, 4, 5 and 9
                // marked the runs are (3, 5) and (9, 9).
                for (int i = 0; i < length; ++i) {
                    if (days[i] > 0 && open == 0)
                        open = days[i];
                    else if (days[i] == 0 && open > 0) {
                        runs << qMakePair(open, days[i - 1]);
                        open = 0;
                    }
                }
                // A run that reaches the last day of the month meets no 0 after it and is closed
                // here.
                if (open > 0)
                    runs << qMakePair(open, days[length - 1]);

                for (const auto &[begin, end] : runs) {
                    // Around the month only the spans that begin on a 1st or end on the last
                    // day of the month before, in either scanned month.
                    if (around && !(begin == 1 || end == border))
                        continue;
                    sum.addBindValue(uid);
                    sum.addBindValue(iid);
                    sum.addBindValue(m);
                    sum.addBindValue(begin);
                    sum.addBindValue(end);
                    if (!sum.exec()) {
                        qWarning().noquote() << head + QStringLiteral("(SELECT FROM [%1] - sum) :: ").arg(data)
                                                    + sum.lastError().text();
                        continue;
                    }
                    // SUM over no rows still returns one row, holding NULL.
                    if (!sum.next() || sum.value(0).isNull())
                        continue;
                    // Seconds become hours, and the days are calendar days with both ends counted:
                    // a run 3-5 is 3 days.
                    insert(uid, iid, sum.value(1).toString(), sum.value(0).toDouble() / 3600.0, end - begin + 1, begin,
                           end, m);
                }
            }
        }
    }

    if (around)
        return;
    // One-day entries: rows shorter than the day's fund.
    QSqlQuery part(sdb);
    part.setForwardOnly(true);
    if (!part.exec(QStringLiteral("SELECT uid, iid, kod, duration, fund, dom, month FROM latten_data  WHERE duration < "
                                  "fund AND iid > 1"))) {
        qWarning().noquote() << head + QStringLiteral("(SELECT FROM [latten_data] ) :: ") + part.lastError().text();
        return;
    }
    while (part.next()) {
        const double duration = part.value(3).toDouble(), fund = part.value(4).toDouble();
        // Begin and end are the same day, and the days are the absent share of the fund: 14400 s
        // of 28800 s is 4 h and 0.5 day.
        insert(part.value(0).toUInt(), part.value(1).toInt(), part.value(2).toString(), duration / 3600.0,
               fund > 0 ? duration / fund : 0, part.value(5).toInt(), part.value(5).toInt(), part.value(6).toInt());
    }
}
