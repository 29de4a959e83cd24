#include "qiexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "interrows.h"
#include "itemvalues.h"
#include "pamtargets.h"

#include <QLocale>
#include <QSqlError>
#include <QtDebug>

namespace QiExport {

namespace {

const char *const Who = "DeprecatedPamExportsExec::runExportQi() ERROR";

// "MMMM yyyy" with the Slovak month name, whatever the process locale.
QString period(const QDate &d)
{
    return QLocale(QLocale::Slovak, QLocale::Slovakia).standaloneMonthName(d.month(), QLocale::LongFormat) +
           QLatin1Char(' ') + QString::number(d.year());
}

QString stamp(const QDateTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral(".000") : QString();
}

} // namespace

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Qi"), QStringLiteral("QI")) {}

void Writer::prepare()
{
    x.separator = QStringLiteral("\t");
    x.dInter = GlobalSettings::variableGet(QStringLiteral("dInter"), 3).toInt();
    const QMap<QString, QVariant> alter = GlobalSettings::variableGetMultiple(PamTargets::key(keyWord, QStringLiteral("QtwAlter.")));
    for (int i = 0; i < 3; ++i)
        m_alter[i] = QString::number(alter.value(PamTargets::alterKey(keyWord, i)).toUInt());
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);

    // Begin and end of each day's last record, and each day's fund.
    QHash<uint, QHash<QString, QDateTime>> times;
    for (const InterRow &row : readInterRows(x, uid, Who)) {
        QHash<QString, QDateTime> &t = times[uint(row.day())];
        t.insert(QStringLiteral("begin"), row.at());
        t.insert(QStringLiteral("end"), row.at().addSecs(qint64(row.duration)));
    }
    QMap<uint, uint> funds;
    if (x.exec(QStringLiteral("SELECT dom, fond, expFund FROM atten WHERE uid = %1 AND date >= %2 AND date < %3")
                   .arg(uid)
                   .arg(x.beginD)
                   .arg(x.endD))) {
        while (x.query.next())
            funds.insert(x.query.value(0).toUInt(),
                         x.query.value(1).toUInt() > 0 ? x.query.value(1).toUInt() : x.query.value(2).toUInt());
    } else {
        qWarning().noquote() << Who << x.query.lastError().text();
    }
    auto B = [&](int d) { return stamp(times.value(uint(d)).value(QStringLiteral("begin"))); };
    auto E = [&](int d) { return stamp(times.value(uint(d)).value(QStringLiteral("end"))); };
    auto days = [&](double secs, int d) { return perFund(secs, funds.value(uint(d)), Who); };

    uint prevIid = 0;
    int covered = 0; // last day of the run written for prevIid
    bool alternative = false;
    for (const InterRow &row : readInterRows(x, uid, Who)) {
        const QString code = interCode(int(row.iid));
        const QString month = period(row.date());
        const QString rowBegin = stamp(row.at());
        const QString rowEnd = stamp(row.at().addSecs(qint64(row.duration)));
        auto add = [&](const QString &c, const QString &begin, const QString &end, double dayCount, double hours) {
            x.exportList << QStringLiteral("%1\t%2\t%3\t\t\t\t%4\t%5\t%6\t%7\t\t\t\t6")
                                .arg(x.field(pid), month, x.field(c), begin, end, ItemValues::fixed2(dayCount),
                                     ItemValues::fixed2(hours));
        };
        // A record of the run already written; a later run of the type after a gap is exported.
        const bool sameRun = row.iid == prevIid && row.day() <= covered;
        prevIid = row.iid;
        if (sameRun)
            continue;
        const QList<QVariantMap> run = x.getSpanOfInt(row.day(), row.at(), uint(uid), row.iid);
        const int n = int(run.size());
        if (n == 0)
            continue;
        const int first = runDay(run, 0);
        const int last = runDay(run, n - 1);
        covered = last;
        if (n == 1) {
            const double dur = run.first().value(QStringLiteral("dur")).toDouble();
            if (!code.isEmpty())
                add(code, rowBegin, rowEnd, days(dur, first), dur / 3600.0);
            continue;
        }
        const int calendarDays = last - first + 1;
        const double total = runHours(run);
        if (int(row.iid) == x.pnInter || int(row.iid) == x.ocrInter) {
            const int prev = x.getPrevMonthInter(row.at(), uint(uid), row.iid);
            const QString alt = int(row.iid) == x.pnInter ? m_alter[1] : m_alter[2];
            if (prev >= 10) {
                add(alt, B(first), E(last), n, total);
                alternative = true;
            } else if (prev + n <= 10) {
                const QString c = alternative ? alt : code;
                if (!c.isEmpty())
                    add(c, B(first), E(last), calendarDays, total);
            } else {
                const int over = prev + n - 10;
                const int k = n - over;
                if (!code.isEmpty())
                    add(code, B(first), E(runDay(run, k - 1)), k, runHours(run, 0, k));
                add(alt, B(runDay(run, k)), E(last), over, runHours(run, k));
                alternative = true;
            }
        } else if (int(row.iid) == x.dInter) {
            double dayCount = 0;
            for (int i = 0; i < n; ++i)
                dayCount += days(run.at(i).value(QStringLiteral("dur")).toDouble(), runDay(run, i));
            add(m_alter[0], B(first), E(last), dayCount, total);
        } else if (!code.isEmpty()) {
            add(code, rowBegin, rowEnd, calendarDays, total);
        }
    }
    for (int keyCode = 0; keyCode <= 7; ++keyCode)
        x.getQiIpseCode(keyCode, uid, pid, x.periodDate, times, funds);
}

} // namespace QiExport
