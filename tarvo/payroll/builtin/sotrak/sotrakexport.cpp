/*
 * Turns a person's sick leave and family care rows into "|"-separated lines, divided at the tenth
 * day of a run, and adds the computed items. prepare() sets the separator, the summing switch and
 * the lock level that exportPerson() works with. Lines gather in x.exportList, and lineOwners
 * names the person of each by index, so writeFile() rebuilds both when it sums, before the base
 * class writes the file.
 */
#include "sotrakexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "interrows.h"
#include "itemvalues.h"
#include "pamtargets.h"

namespace SotrakExport {

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Sotrak"), QStringLiteral("Sotrak")) {}

QString Writer::fileName() const
{
    return QStringLiteral("%1_%2_Sotrak_PAM.txt").arg(monthText, x.periodYear);
}

void Writer::prepare()
{
    x.separator = QStringLiteral("|");
    m_sum = GlobalSettings::variableGet(QStringLiteral("exportPam.Sotrak.sumarize"), true).toBool();
    // Bounded before the cast because a uchar wraps: 300 would turn into 44 and admit lower lock
    // levels, while here it becomes 255.
    m_closType = uchar(qBound(0, GlobalSettings::variableGet(QStringLiteral("exportPam.Sotrak.closType"), 0).toInt(), 255));
}

QString Writer::line(const QString &pid, const QString &code, double hours)
{
    // The code of item 10 marks a line as K. The test is by code, so another item given the same
    // code is marked K as well.
    const QString vouchers = x.itemCodes.value(PamTargets::ipseKey(keyWord, 10)).toString();
    return QStringLiteral("%1|1|%2|||%3|%4|")
        .arg(x.field(pid), x.field(code), ItemValues::fixed2(hours), code == vouchers ? QStringLiteral("K") : QStringLiteral("H"));
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    QMap<uint, int> exported; // last day of a sickness run already written
    const QList<InterRow> rows = readInterRows(x, uid, "DeprecatedPamExportsExec::runExportSotrak() ERROR: ",
                                               QStringLiteral("del = 0 AND ad.lock >= %1").arg(int(m_closType)));
    for (const InterRow &row : rows) {
        if (int(row.iid) != x.pnInter && int(row.iid) != x.ocrInter)
            continue;
        const QString code = interCode(int(row.iid));
        const int d = row.day();
        // Without this skip, days 4 to 8 of a run already written for days 3 to 8 would start runs
        // of their own and repeat its hours.
        if (exported.contains(row.iid) && d <= exported.value(row.iid))
            continue;
        // A run starting on the 1st may continue one from the previous month; those earlier days
        // count towards the ten but add no hours here.
        const int prev = d == 1 ? x.getPrevMonthInter(row.at(), uint(uid), row.iid) : 0;
        const QList<QVariantMap> run = x.getSpanOfInt(d, row.at(), uint(uid), row.iid);
        const int n = int(run.size());
        if (n == 0)
            continue;
        const int total = prev + n;
        if (total <= 10) {
            const double hours = runHours(run);
            if (!code.isEmpty() && hours > 0) {
                x.exportList << line(pid, code, hours);
                exported[row.iid] = runDay(run, n - 1);
            }
            continue;
        }
        // Up to the tenth day of the whole run, and the rest.
        const int split = qMax(0, n - (total - 10));
        // With prev = 7 and n = 6 the total is 13, so split is 6 - 3 = 3: three records go here
        // and three into the rest. With prev = 12 and n = 4 split is 0 and the whole run is rest.
        const double first = runHours(run, 0, split);
        const double rest = runHours(run, split);
        if (!code.isEmpty() && first > 0)
            x.exportList << line(pid, code, first);
        if (!code.isEmpty() && rest > 0)
            x.exportList << line(pid, code, rest);
        exported[row.iid] = runDay(run, n - 1);
    }
    // The computed items' totals, in the file's own layout.
    for (int keyCode = 0; keyCode <= 10; ++keyCode) {
        const qsizetype before = x.exportList.size();
        x.getSotrakIpseCode(keyCode, uid, pid, m_closType);
        const QString code = x.itemCodes.value(PamTargets::ipseKey(keyWord, keyCode)).toString();
        // The new lines arrive in the ";" layout of SotrakExport::items(), eight fields with the
        // amount third from the end, and are rewritten in place so that their positions hold.
        for (qsizetype i = before; i < x.exportList.size(); ++i) {
            const QStringList p = x.exportList.at(i).split(QLatin1Char(';'));
            x.exportList[i] = line(pid, code, p.value(p.size() - 3).toDouble());
        }
    }
}

bool Writer::writeFile(const QString &path, QString *error, QStringList *replaced)
{
    if (m_sum) {
        // The sums keep no person's order; the lines name their person by the payroll id.
        QHash<QString, int> owners;
        for (int i = 0; i < x.exportList.size(); ++i)
            owners.insert(x.exportList.at(i).section(QLatin1Char('|'), 0, 0), lineOwners.value(i));
        x.exportList = x.expListSumarizeSotrak(x.exportList);
        lineOwners.clear();
        for (const QString &l : x.exportList)
            lineOwners << owners.value(l.section(QLatin1Char('|'), 0, 0));
    }
    return BuiltinWriter::writeFile(path, error, replaced);
}

} // namespace SotrakExport
