/*
 * Collects a month of attendance for the selected people and writes it as XML rows for work days,
 * absence runs and computed items. prepare() must run first, because it fills the per-person maps
 * that exportPerson() reads instead of querying for one person at a time. exportPerson() puts
 * tab-separated lines into x.exportList, and writeFile() later picks their columns by position.
 * The column order is therefore shared with appendItemLines(), which adds the computed items to
 * the same list.
 */
#include "spinexport.h"

#include "deprecatedpamexportsexec.h"
#include "interrows.h"
#include "itemvalues.h"
#include "spinitems.h"

#include <QSet>
#include <QSqlError>
#include <QXmlStreamWriter>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace SpinExport {

namespace {

const char *const Who = "DeprecatedPamExportsExec::runExportSpin() Error:";

} // namespace

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Spin"), QStringLiteral("SPIN")) {}

QString Writer::fileName() const
{
    return QStringLiteral("doch%1%2.xml").arg(monthText, x.periodYear);
}

void Writer::prepare()
{
    x.separator = QStringLiteral("\t");
    // Cleared before the early return, so a writer used again with nobody selected keeps nothing
    // of its previous month.
    m_days.clear();
    m_referenceHours.clear();
    m_rows.clear();
    m_items.clear();
    m_holidays.clear();
    // An empty selection would produce "IN ()", which is not valid SQL in MySQL.
    if (x.selectedUids.isEmpty())
        return;
    QStringList ids;
    for (int uid : std::as_const(x.selectedUids))
        ids << QString::number(uid);
    const QString people = ids.join(QLatin1Char(','));

    // Reference days of the people's groups.
    if (x.exec(QStringLiteral("SELECT p.uid, g.refFund, g.refFundValue, g.refFundAllDay FROM people p JOIN `groups` g ON "
                              "g.gid = p.gid WHERE p.uid IN (%1)")
                   .arg(people))) {
        // A person enters this map when both group flags are set, and the value then replaces the
        // daily fund whatever the day itself holds.
        while (x.query.next())
            if (x.query.value(1).toInt() && x.query.value(3).toInt())
                m_referenceHours.insert(x.query.value(0).toInt(), x.query.value(2).toDouble() / 3600.0);
    } else {
        qWarning().noquote() << Who << x.query.lastError().text();
    }
    // Work and fund of each day.
    if (x.exec(QStringLiteral("SELECT uid, dom, work, total, fond, expFund FROM atten WHERE uid IN (%1) AND date >= %2 AND "
                              "date < %3")
                   .arg(people)
                   .arg(x.beginD)
                   .arg(x.endD))) {
        while (x.query.next()) {
            const int uid = x.query.value(0).toInt();
            const double work = x.query.value(2).toDouble();
            // The fund is cut to whole hours: 27000 seconds are 7.5 hours and count as 7. A fund
            // of 1800 seconds gives 0, so expFund is taken instead, with its fraction kept.
            const double whole = std::trunc(x.query.value(4).toDouble() / 3600.0);
            const auto reference = m_referenceHours.constFind(uid);
            Day &d = m_days[uid][x.query.value(1).toInt()];
            d.work = work / 3600.0; // the stored work alone: `total` holds the day's leave too
            d.fund = reference != m_referenceHours.cend() ? *reference
                     : whole >= 1                        ? whole
                                                         : x.query.value(5).toDouble() / 3600.0;
        }
    } else {
        qWarning().noquote() << Who << x.query.lastError().text();
    }
    // The interruptions of the period and, for the runs, of the rest of its last month.
    const QDate first = QDateTime::fromSecsSinceEpoch(x.beginD).date();
    // endD is exclusive. Going back one second keeps the date in the period's last month: an end
    // at midnight on 1 April gives 31 March.
    const QDate last = QDateTime::fromSecsSinceEpoch(qint64(x.endD) - 1).date();
    const qint64 from = qMin<qint64>(x.beginD, QDateTime(QDate(first.year(), first.month(), 1), QTime(0, 0)).toSecsSinceEpoch());
    // A month still running: its days to come are not read.
    const qint64 to = x.endD < x.periodEnd
                          ? x.endD
                          : qMax<qint64>(x.endD, QDateTime(QDate(last.year(), last.month(), 1).addMonths(1), QTime(0, 0)).toSecsSinceEpoch());
    // The range may be wider than the period so that runOf() can follow a run past its edges.
    // exportPerson() refuses rows outside the period as the start of a line.
    if (x.exec(QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE ad.from >= %1 AND ad.from < %2 AND "
                              "del = 0 AND ad.uid IN (%3) ORDER BY ad.uid, ad.from")
                   .arg(from)
                   .arg(to)
                   .arg(people))) {
        bool moved = false;
        while (x.query.next()) {
            const int uid = x.query.value(0).toInt();
            InterRow r{x.query.value(1).toUInt(), x.query.value(2).toLongLong(), x.query.value(3).toDouble()};
            // A shift booked whole on the next day counts there.
            const qint64 booked = x.bookedFrom(uid, r.iid, r.from, r.duration);
            moved = moved || booked != r.from;
            r.from = booked;
            // Tested with the booked time, since a shift moved to the next day has to be judged by
            // the day it now belongs to.
            if (x.counted(uid, r.iid, r.from))
                m_rows[uid] << r;
        }
        // Moving a row can break the order of the SELECT, which runOf() depends on to find
        // consecutive days. The stable sort leaves rows with equal times in the order they were
        // read.
        if (moved)
            for (QList<InterRow> &rows : m_rows)
                std::stable_sort(rows.begin(), rows.end(), [](const InterRow &a, const InterRow &b) { return a.from < b.from; });
    } else {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportSpin()" << x.query.lastError().text();
    }
    for (int uid : std::as_const(x.selectedUids))
        m_holidays.insert(uid, holidayDays(x, uid));
    // Item days are read here for the whole selection at once; the position in the list is the
    // keyCode because the range starts at 0.
    m_items = itemDays(x, 0, 8, x.selectedUids);
}

// For rows of one iid on days 4, 5, 5, 6 and 8, the run has records for 4, 5 and 6, with both rows
// of day 5 added together. Day 8 is left unmarked and starts the next run. With everyDay it joins
// this one, giving four records.
QList<Writer::RunDay> Writer::runOf(const QList<InterRow> &rows, int k, uint iid, bool everyDay, QVector<bool> *taken)
{
    const QDate day = rows.at(k).date();
    const qint64 spanEnd = QDateTime(QDate(day.year(), day.month(), 1).addMonths(1), QTime(0, 0)).toSecsSinceEpoch();
    QList<RunDay> run;
    bool recording = false;
    int lastDay = 0;
    for (int j = k; j < rows.size(); ++j) {
        const InterRow &r = rows.at(j);
        // Records keep just the day of the month, so a row of the next month would be mistaken for
        // an early day of this one.
        if (r.from >= spanEnd)
            break;
        const int d = r.day();
        if (r.iid != iid) {
            if (recording)
                break;
            continue;
        }
        if (recording && d == lastDay) {
            run.last().secs += r.duration;
        } else if (!everyDay && recording && d != lastDay + 1) {
            break;
        } else {
            run << RunDay{d, r.duration};
        }
        if (taken)
            (*taken)[j] = true;
        recording = true;
        lastDay = d;
    }
    return run;
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    const QMap<int, Day> days = m_days.value(uid);
    // These eleven columns are read back by index in writeFile(): 0 and 1 are the person and code,
    // 2 and 3 the dates, 5 the day value and 6 the hours. A change of order here has to be made
    // there and in appendItemLines() too.
    auto line = [&](const QString &code, const QString &from, const QString &to, int calendarDays, double dayValue,
                    double hours) {
        x.exportList << QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t0\t0\t0\t0")
                            .arg(x.field(pid), x.field(code), from, to, QString::number(calendarDays),
                                 ItemValues::fixed2(dayValue), ItemValues::fixed2(hours));
    };
    const QList<InterRow> rows = m_rows.value(uid);
    QVector<bool> taken(rows.size(), false); // rows of an absence run already written
    QSet<int> workDays;                      // days whose work is written
    for (int k = 0; k < rows.size(); ++k) {
        const InterRow &row = rows.at(k);
        // A run that began before the period is entered at its first row inside it. A run begun
        // inside may still take in later rows of the same month from beyond endD.
        if (row.from < x.beginD || row.from >= x.endD || taken.at(k))
            continue;
        const QString code = interCode(int(row.iid));
        const int day = row.day();
        if (row.iid >= 2 && row.iid <= 999) {
            const bool everyDay = int(row.iid) == x.pnInter || int(row.iid) == x.ocrInter;
            const QList<RunDay> run = runOf(rows, k, row.iid, everyDay, &taken);
            if (run.isEmpty())
                continue;
            const int first = run.first().day;
            const int last = run.last().day;
            double secs = 0;
            for (const RunDay &r : run)
                secs += r.secs;
            const double hours = secs / 3600.0;
            // Counts days that have a record, unlike the calendar days in the line. Records on
            // days 4 and 8 of an everyDay run give a value of 2 over 5 calendar days.
            double dayValue = double(run.size());
            const double fund = days.value(day).fund;
            // A single day shorter than the fund becomes a fraction: 4 hours of 8 give 0.5. With a
            // fund of 0, hours of 0 or more fail the test, so there is no division by zero.
            if (row.iid == 3 && run.size() == 1 && hours < fund)
                dayValue = hours / fund;
            const QDate date = row.date();
            // The run is already marked as taken, so without a code it is dropped whole and its
            // later rows do not start it again.
            if (!code.isEmpty())
                line(code, QDate(date.year(), date.month(), first).toString(QStringLiteral("dd.MM.yyyy")),
                     QDate(date.year(), date.month(), last).toString(QStringLiteral("dd.MM.yyyy")), last - first + 1,
                     dayValue, hours);
        } else if (row.iid == 1) {
            // The day's stored work once a day, whatever rows split it or lie beside a leave.
            if (workDays.contains(day))
                continue;
            workDays.insert(day);
            const double w = days.value(day).work;
            const double f = days.value(day).fund;
            if (w <= 0)
                continue;
            // 6 hours of a fund of 8 give 0.75, and 10 hours stay at 1. A day without a fund also
            // counts as 1, which keeps the division from meeting zero.
            const double dayValue = (f <= 0 || w >= f) ? 1.0 : w / f;
            const QString date = row.date().toString(QStringLiteral("dd.MM.yyyy"));
            if (!code.isEmpty())
                line(code, date, date, 0, dayValue, w);
        }
    }
    for (int keyCode = 0; keyCode < m_items.size(); ++keyCode)
        appendItemLines(x, keyCode, m_items.at(keyCode).value(uid), m_holidays.value(uid), pid);
}

bool Writer::writeFile(const QString &path, QString *error, QStringList *)
{
    QByteArray content;
    QXmlStreamWriter w(&content);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("Root"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    const QString validFrom = x.periodDate.toString(QStringLiteral("dd.MM.yyyy"));
    for (const QString &l : std::as_const(x.exportList)) {
        // Column 4, the calendar days, has no element in the document. value() returns an empty
        // string for a missing column, so a short line yields empty elements instead of an index
        // error.
        const QStringList f = l.split(QLatin1Char('\t'));
        w.writeStartElement(QStringLiteral("Row"));
        const QList<QPair<const char *, QString>> elements{
            {"OSOBNECISL", f.value(0)}, {"DATUMPLAT", validFrom}, {"KOD_MZ", f.value(1)}, {"PRAC_DNI", f.value(5)},
            {"HODINY", f.value(6)},     {"SUMA", QString()},      {"DATUM_OD", f.value(2)}, {"DATUM_DO", f.value(3)},
            {"MANDANT_ID", QString()},  {"OS", QString()},        {"EO", QString()}};
        for (const auto &e : elements) {
            // An empty element is written as a start and an end tag.
            w.writeStartElement(QString::fromLatin1(e.first));
            w.writeCharacters(e.second);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    // Done after the document is closed, so that the line breaks of the automatic formatting are
    // converted to the end of the file.
    content.replace("\n", "\r\n");
    return save(path, content, error);
}

} // namespace SpinExport
