/*
 * Writes a person's month as comma-separated lines of payroll number, code, hours and date.
 * exportPerson first collects the work seconds and the interruptions by day of month, then gives
 * the sick-leave days their category, and at last writes day by day, followed by the items. The
 * statements share x.query, so a result has to be copied out before the next one runs;
 * sickDaysBefore is called after the rows are in their list for that reason.
 */
#include "rerozexport.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"

#include <QSet>
#include <QSqlError>
#include <QtDebug>

namespace RerozExport {

// The argument counts the days already passed, so the first day has 0: days 1 to 3 get 380, days 4
// to 10 get 381 and later ones 441.
QString sickCategory(int daysBefore)
{
    if (daysBefore < 3)
        return QStringLiteral("380");
    if (daysBefore < 10)
        return QStringLiteral("381");
    return QStringLiteral("441");
}

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Reroz"), QStringLiteral("REROZ"))
{
    x.separator = QStringLiteral(",");
}

QString Writer::fileName() const
{
    return QStringLiteral("dochadzka%1%2.txt").arg(monthText, x.periodYear);
}

void Writer::loadCodes()
{
    // The writer's first step after the period texts.
    qDebug("DeprecatedPamExportsExec::runExportReroz()");
    BuiltinWriter::loadCodes();
}

int Writer::sickDaysBefore(int uid)
{
    // Looking back one month is enough: the highest category starts after 10 days, and a longer
    // sickness would not change the code.
    const qint64 from = x.periodDate.addMonths(-1).startOfDay().toSecsSinceEpoch();
    if (!x.exec(QStringLiteral("SELECT iid, ad.from FROM atten_data ad WHERE (ad.from >= %1 AND ad.from < %2) AND (del=0) AND "
                               "(iid < 1000) AND ad.uid=%3 ORDER BY ad.from DESC")
                    .arg(from)
                    .arg(x.beginD)
                    .arg(uid))) {
        qWarning().noquote() << x.query.lastError().text();
        // After a failed read the sickness counts as new, so the month starts with the lowest
        // category.
        return 0;
    }
    // Days, not rows: a day with two sick-leave rows is one day of the sickness.
    QSet<QDate> days;
    // The rows come newest first, so the first row of another type ends the count. Days without
    // rows do not end it.
    while (x.query.next() && x.query.value(0).toInt() == x.pnInter)
        days.insert(QDateTime::fromSecsSinceEpoch(x.query.value(1).toLongLong()).date());
    return int(days.size());
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    const QString workCode = interCode(1);

    // Keyed by day of month. If the read fails the map stays empty, and the person's interruptions
    // are still written, without work lines.
    QMap<int, qint64> workSeconds;
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT dom, work FROM atten a WHERE work > 0 AND %1 AND %UID")
                                            .arg(periodCondition(QStringLiteral("a.date"))),
                                     QStringLiteral("a.uid"), uid, QStringLiteral("a.date"))) {
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next())
            workSeconds.insert(x.query.value(0).toInt(), x.query.value(1).toLongLong());
    }

    struct Row
    {
        int iid;
        QDate date;
        qint64 duration;
    };
    QList<Row> rows;
    // endD itself is left out: a row at the next month's first midnight is that month's, not day 1 of this one.
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE %1 AND (del=0) AND (iid < 1000) AND %UID").arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next())
            if (x.counted(uid, x.query.value(1).toUInt(), x.query.value(2).toLongLong()))
                rows.append({x.query.value(1).toInt(), QDateTime::fromSecsSinceEpoch(x.query.value(2).toLongLong()).date(),
                             x.query.value(3).toLongLong()});
    }

    // The category of each sick-leave day, counting on from the previous month; a second sick-leave
    // row of a day keeps the day's category.
    QMap<int, QString> sickOfDay;
    // The previous month matters only when this month's first row is sick leave. With 2 days
    // before, the first sick day here gets 380 and the second, with 3 before it, gets 381.
    int count = !rows.isEmpty() && rows.first().iid == x.pnInter ? sickDaysBefore(uid) : 0;
    int lastSickDay = 0;
    for (const Row &r : rows) {
        if (r.iid != x.pnInter) {
            count = 0;
            lastSickDay = 0;
        } else if (r.date.day() != lastSickDay) {
            sickOfDay.insert(r.date.day(), sickCategory(count++));
            lastSickDay = r.date.day();
        }
    }

    struct Record
    {
        QString code;
        double hours;
        QString date;
    };
    QMap<int, QList<Record>> dayRecords;
    for (const Row &r : rows) {
        const int day = r.date.day();
        QString code = interCode(r.iid);
        double hours = 0;
        // A row with an iid below 2 keeps 0 hours and so writes no line of its own; the work line
        // is built from workSeconds.
        if (r.iid >= 2) {
            hours = r.duration / 3600.0;
            // An interruption paid under the work code has its own line, so its time is taken off
            // the day's work to avoid counting it twice: 28800 seconds of work with 1800 of
            // interruption give 7.50 and 0.50.
            if (code == workCode)
                workSeconds[day] -= r.duration;
        }
        // Done after the comparison with workCode, which needs the type's own code. Family care on
        // a day that also has sick leave takes the sick leave's category.
        if ((r.iid == x.pnInter || r.iid == x.ocrInter) && sickOfDay.contains(day))
            code = sickOfDay.value(day);
        dayRecords[day].append({code, hours, r.date.toString(QStringLiteral("dd.MM.yyyy"))});
    }

    const int days = x.periodDate.daysInMonth();
    for (int day = 1; day <= days; ++day) {
        const qint64 work = workSeconds.value(day, 0);
        if (work > 0)
            x.exportList << QStringLiteral("%1,%2,%3,%4")
                                .arg(x.field(pid), x.field(workCode), ItemValues::fixed2(work / 3600.0),
                                     QDate(x.periodDate.year(), x.periodDate.month(), day).toString(QStringLiteral("dd.MM.yyyy")));
        for (const Record &r : dayRecords.value(day)) {
            if (!r.code.isEmpty() && r.hours > 0)
                x.exportList << QStringLiteral("%1,%2,%3,%4").arg(x.field(pid), x.field(r.code), ItemValues::fixed2(r.hours), r.date);
        }
    }
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getRerozIpseCode(keyCode, uid);
}

} // namespace RerozExport
