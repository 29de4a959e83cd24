#include "qiexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "interrows.h"
#include "itemvalues.h"
#include "localdays.h"
#include "pamtargets.h"
#include "qiitems.h"

#include <QSqlError>
#include <QtDebug>

namespace QiExport {

namespace {

const char *const Who = "DeprecatedPamExportsExec::runExportQi() ERROR";

QString stamp(const QDateTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral(".000") : QString();
}

QString stamp(const LocalDays &days, qint64 secs)
{
    return days.date(secs).toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
           days.time(secs).toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(".000");
}

} // namespace

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Qi"), QStringLiteral("QI")) {}

void Writer::prepare()
{
    x.separator = QStringLiteral("\t");
    x.dInter = GlobalSettings::variableGet(QStringLiteral("dInter"), 3).toInt();
    const QMap<QString, QVariant> alter = GlobalSettings::variableGetMultiple(PamTargets::key(keyWord, QStringLiteral("QtwAlter.")));
    for (int i = 0; i < 3; ++i) {
        // A code that is not set (or no number) stays empty: a record that needs it stops the export.
        bool number = false;
        const uint code = alter.value(PamTargets::alterKey(keyWord, i)).toString().trimmed().toUInt(&number);
        m_alter[i] = number ? QString::number(code) : QString();
    }

    m_rows = readInterRows(x, x.selectedUids, Who);
    m_funds.clear();
    if (!x.selectedUids.isEmpty()) {
        QStringList ids;
        for (int uid : qAsConst(x.selectedUids))
            ids << QString::number(uid);
        if (x.exec(QStringLiteral("SELECT uid, dom, fond, expFund FROM atten WHERE date >= %1 AND date < %2 AND uid IN (%3)")
                       .arg(x.beginD)
                       .arg(x.endD)
                       .arg(ids.join(QLatin1Char(','))))) {
            while (x.query.next())
                m_funds[x.query.value(0).toInt()].insert(
                    x.query.value(1).toUInt(), x.query.value(2).toUInt() > 0 ? x.query.value(2).toUInt() : x.query.value(3).toUInt());
        } else {
            qWarning().noquote() << Who << x.query.lastError().text();
        }
    }
    m_itemDays = itemDays(x, x.selectedUids);
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);

    const LocalDays &days = x.periodDays();
    const QList<InterRow> rows = m_rows.value(uid);
    // Begin and end of each day's last record, and each day's fund. Deleted records are not read:
    // their times would be written as a run's begin or end.
    QMap<uint, const InterRow *> lastOfDay;
    for (const InterRow &row : rows)
        lastOfDay.insert(uint(days.date(row.from).day()), &row);
    QHash<uint, QHash<QString, QDateTime>> times;
    for (auto it = lastOfDay.cbegin(); it != lastOfDay.cend(); ++it) {
        QHash<QString, QDateTime> &t = times[it.key()];
        t.insert(QStringLiteral("begin"), it.value()->at());
        t.insert(QStringLiteral("end"), QDateTime::fromSecsSinceEpoch(it.value()->from + qint64(it.value()->duration)));
    }
    const QMap<uint, uint> funds = m_funds.value(uid);
    auto B = [&](int d) { return stamp(times.value(uint(d)).value(QStringLiteral("begin"))); };
    auto E = [&](int d) { return stamp(times.value(uint(d)).value(QStringLiteral("end"))); };
    auto dayCount = [&](double secs, int d) { return perFund(secs, funds.value(uint(d)), Who); };

    // Days of a type at the end of the month before, by month and type.
    QHash<QPair<int, uint>, int> prevMonth;
    auto daysBefore = [&](const InterRow &row, const QDate &d) {
        const QPair<int, uint> key(d.year() * 12 + d.month(), row.iid);
        auto it = prevMonth.constFind(key);
        if (it == prevMonth.cend())
            it = prevMonth.insert(key, x.getPrevMonthInter(row.at(), uint(uid), row.iid));
        return it.value();
    };

    // Each row starts the run of its type unless an earlier run holds it: the run goes from the
    // row itself, so a second row of a day split by another interruption counts with its own time.
    // Skipping every row of the previous row's type would lose an absence after a gap.
    QVector<bool> taken(rows.size(), false);
    bool alternative = false;
    for (int k = 0; k < rows.size(); ++k) {
        if (taken.at(k))
            continue;
        const InterRow &row = rows.at(k);
        const QDate date = days.date(row.from);
        auto add = [&](const QString &c, const QString &begin, const QString &end, double quantity, double hours) {
            x.exportList << QStringLiteral("%1\t%2\t%3\t\t\t\t%4\t%5\t%6\t%7\t\t\t\t6")
                                .arg(x.field(pid), periodText(date), x.field(c), begin, end, ItemValues::fixed2(quantity),
                                     ItemValues::fixed2(hours));
        };
        // An alternative code that is not set stops the export: the record would go to no code.
        auto addAlter = [&](int alter, const QString &begin, const QString &end, double quantity, double hours) {
            if (m_alter[alter].isEmpty())
                stopForCode(uid, PamTargets::itemNames(PamTargets::AlterQiList).value(alter));
            else
                add(m_alter[alter], begin, end, quantity, hours);
        };
        const QString code = interCode(int(row.iid));
        const QString rowBegin = stamp(days, row.from);
        const QVector<bool> takenBefore = taken;
        const QList<QVariantMap> run = x.runFrom(rows, k, uint(uid), &taken);
        const int n = int(run.size());
        if (n == 0)
            continue;
        const int first = runDay(run, 0);
        const int last = runDay(run, n - 1);
        // The run ends where its last row ends: on its last day, after that day's other rows of the type.
        qint64 end = row.from + qint64(row.duration);
        for (int j = k + 1; j < rows.size(); ++j)
            if (taken.at(j) && !takenBefore.at(j))
                end = qMax(end, rows.at(j).from + qint64(rows.at(j).duration));
        if (n == 1) {
            const double dur = run.first().value(QStringLiteral("dur")).toDouble();
            if (!code.isEmpty())
                add(code, rowBegin, stamp(days, end), dayCount(dur, first), dur / 3600.0);
            continue;
        }
        const QString rowEnd = stamp(days, end);
        const int calendarDays = last - first + 1;
        const double total = runHours(run);
        if (int(row.iid) == x.pnInter || int(row.iid) == x.ocrInter) {
            const int prev = daysBefore(row, date);
            const int alt = int(row.iid) == x.pnInter ? 1 : 2;
            if (prev >= 10) {
                addAlter(alt, B(first), E(last), n, total);
                alternative = true;
            } else if (prev + n <= 10) {
                if (alternative)
                    addAlter(alt, B(first), E(last), calendarDays, total);
                else if (!code.isEmpty())
                    add(code, B(first), E(last), calendarDays, total);
            } else {
                const int over = prev + n - 10;
                const int within = n - over;
                if (!code.isEmpty())
                    add(code, B(first), E(runDay(run, within - 1)), within, runHours(run, 0, within));
                addAlter(alt, B(runDay(run, within)), E(last), over, runHours(run, within));
                alternative = true;
            }
        } else if (int(row.iid) == x.dInter) {
            double count = 0;
            for (int i = 0; i < n; ++i)
                count += dayCount(run.at(i).value(QStringLiteral("dur")).toDouble(), runDay(run, i));
            addAlter(0, B(first), E(last), count, total);
        } else if (!code.isEmpty()) {
            add(code, rowBegin, rowEnd, calendarDays, total);
        }
    }
    for (int keyCode = 0; keyCode <= 6; ++keyCode)
        appendItemLines(x, keyCode, pid, x.periodDate, times, funds, m_itemDays.value(keyCode).value(uid));
    x.getQiIpseCode(7, uid, pid, x.periodDate, times, funds);
}

} // namespace QiExport
