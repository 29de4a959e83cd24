/*
 * Writes fixed-width, comma-separated records of a person's interruptions, joining consecutive
 * days of one type into a run. exportPerson() first reads the daily funds and work from atten,
 * then folds the interruption rows into one Entry per day and type, and last walks the days to
 * write part days singly and the rest as runs. The done flag keeps a day already covered by a run
 * from being written again. Computed items follow through x.getKlemtawIpseCode().
 */
#include "klemtawexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "interrows.h"
#include "itemvalues.h"

#include <QSqlError>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace KlemtawExport {

namespace {

// Ends each record written here and is also passed on for the computed items, so both get the same
// closing fields.
const QString Tail = QStringLiteral("        0.000,     0.000,  0.000,0,,");

// One interruption type on one day: every row of the type that day.
struct Entry
{
    uint iid = 0;
    double fund = 0;    // seconds
    double expFund = 0; // seconds
    double dur = 0;     // hours
    bool done = false;  // written with a run
};

} // namespace

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Klemtaw"), QStringLiteral("KLEMTA W")) {}

void Writer::prepare()
{
    x.separator = QStringLiteral(",");
    // Must be read before the people loop, since the rounding of day units in exportPerson()
    // depends on it.
    m_halfDays = GlobalSettings::variableGet(QStringLiteral("exportPam.Klemtaw.isDay05"), false).toBool();
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    QMap<int, double> fondByDay, expFundByDay, workByDay;
    if (ItemValues::selectForPerson(x, QStringLiteral("SELECT dom, fond, expFund, work FROM atten WHERE %UID AND date >= %1 AND date < %2")
                                           .arg(x.beginD)
                                           .arg(x.endD),
                                    QStringLiteral("uid"), uid, QStringLiteral("date"))) {
        while (x.query.next()) {
            const int d = x.query.value(0).toInt();
            // Only positive values are stored; for other days value() later returns 0.
            if (x.query.value(1).toDouble() > 0)
                fondByDay[d] = x.query.value(1).toDouble();
            if (x.query.value(2).toDouble() > 0)
                expFundByDay[d] = x.query.value(2).toDouble();
            if (x.query.value(3).toDouble() > 0)
                workByDay[d] = x.query.value(3).toDouble();
        }
    } else {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportKlemtaw() Error:" << x.query.lastError().text();
    }
    qDebug() << "mapIpse" << x.itemCodes;

    const int monthDays = x.periodDate.daysInMonth();
    // The types of each day in the order of their first row; a day holds each of its types.
    QVector<QList<Entry>> dayEntries(monthDays + 2);
    for (const InterRow &row :
         readInterRows(x, uid, "DeprecatedPamExportsExec::runExportKlemtaw()", QStringLiteral("del = 0 AND iid < 1000"), true)) {
        const int d = row.day();
        QList<Entry> &day = dayEntries[d];
        auto it = std::find_if(day.begin(), day.end(), [&](const Entry &e) { return e.iid == row.iid; });
        // Work (type 1) takes its hours from atten, once, when the entry is created. Its rows add
        // nothing further below.
        if (it == day.end())
            day << Entry{row.iid, fondByDay.value(d), expFundByDay.value(d), row.iid == 1 ? workByDay.value(d) / 3600.0 : 0.0};
        // Appending can move the list's storage and invalidates the iterator, so the entry is
        // looked up again.
        it = std::find_if(day.begin(), day.end(), [&](const Entry &e) { return e.iid == row.iid; });
        // Other types add up their rows: 7200 and 5400 seconds on one day give 3.5 hours.
        if (row.iid >= 2)
            it->dur += row.duration / 3600.0;
    }
    auto units = [&](double hours, double ref) {
        double q = perFund(hours, ref, "DeprecatedPamExportsExec::runExportKlemtaw()");
        // With half days on, a fraction of whatever size becomes a half: 0.8 turns into 0.5 and
        // 1.2 into 1.5, while 1.0 stays.
        if (m_halfDays && q != std::floor(q))
            q = std::floor(q) + 0.5;
        return q;
    };
    auto dd = [](int d) { return QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')); };
    auto record = [&](const QString &code, int first, int last, int count, double dayUnits, double hours) {
        // Padding gives the fields their fixed widths but does not shorten longer values. Id 123
        // gets three leading spaces, code A1 three trailing ones, and days 5 to 7 appear as 05 and
        // 07.
        x.exportList << QStringLiteral("ZTXTD,%1,%2,%3,%4,%5,%6,%7,%8")
                            .arg(x.field(pid).rightJustified(6, QLatin1Char(' ')),
                                 x.field(code).leftJustified(5, QLatin1Char(' ')), dd(first), dd(last),
                                 QString::number(count).rightJustified(3, QLatin1Char(' ')),
                                 QString::number(dayUnits, 'f', 1).rightJustified(5, QLatin1Char(' ')),
                                 ItemValues::fixed2(hours).rightJustified(7, QLatin1Char(' ')), Tail);
    };
    // The pointer goes into dayEntries, so no entries may be added while it is in use; from here
    // on only their done flags change.
    auto entryOf = [&](int d, uint iid) -> Entry * {
        for (Entry &e : dayEntries[d])
            if (e.iid == iid)
                return &e;
        return nullptr;
    };
    for (int d = 1; d <= monthDays; ++d) {
        for (Entry &e : dayEntries[d]) {
            if (e.done)
                continue;
            const QString code = interCode(int(e.iid));
            if (code.isEmpty())
                continue;
            const double hours = e.dur;
            const double fundH = e.fund / 3600.0;
            const double expFundH = e.expFund / 3600.0;
            // Day units are measured against the day's fund, or against expFund when there is no
            // fund.
            const double ref = fundH > 0 ? fundH : expFundH;
            // A part day, such as 4 hours with a fund of 8, is a record of its own with a day
            // count of 0.
            if (fundH > hours && hours > 0) {
                record(code, d, d, 0, units(hours, ref), hours);
                continue;
            }
            // After the part-day case, hours below the fund can only be zero or less. Such an
            // entry is skipped if expFund is above it too; with either value at 0, a zero entry
            // goes on to a run.
            if (hours < fundH && hours < expFundH)
                continue;
            // The type's run over the following days that hold it.
            int last = d;
            // A day joins by holding the type, whatever its hours. If days 5, 6 and 7 hold it and
            // day 8 does not, one record covers 05 to 07 with a count of 3.
            while (last + 1 <= monthDays && entryOf(last + 1, e.iid))
                ++last;
            double dayUnits = 0, sum = 0;
            for (int i = d; i <= last; ++i) {
                Entry *r = entryOf(i, e.iid);
                // Each day is converted, and rounded if set so, before adding; ref stays that of
                // the first day.
                dayUnits += units(r->dur, ref);
                sum += r->dur;
                r->done = true;
            }
            record(code, d, last, last - d + 1, dayUnits, sum);
        }
    }
    // The computed items come after the interruptions and get the same half-day setting.
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getKlemtawIpseCode(keyCode, uid, Tail, m_halfDays);
}

} // namespace KlemtawExport
