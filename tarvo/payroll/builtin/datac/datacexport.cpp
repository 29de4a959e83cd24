#include "datacexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "interrows.h"
#include "itemvalues.h"
#include "pamtargets.h"

#include <QSqlError>
#include <QVector>
#include <QtDebug>

namespace DatacExport {

namespace {

// One coded interruption type on one day: every row of the type that day.
struct Entry
{
    uint iid = 0;
    double fund = 0;    // seconds
    double expFund = 0; // seconds
    double dur = 0;     // hours
    bool done = false;  // written with a run

    // A whole day: the hours reach the fund, or the export fund on a day without one.
    bool whole() const
    {
        const double fundH = fund / 3600.0;
        return dur >= (fundH > 0 ? fundH : expFund / 3600.0);
    }

    // A day that follows a run joins it when whole, and an absence also on a day without a fund
    // (a weekend inside sick leave), whatever its hours. Work there joins only when whole: a run
    // carries no hours, so the day's part of a shift would be lost.
    bool joinsRun() const { return whole() || (iid != 1 && fund <= 0 && fund / 3600.0 <= dur); }
};

} // namespace

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Datac"), QStringLiteral("DATACENTRUM")) {}

QString Writer::fileName() const
{
    return QStringLiteral("%1_%2.csv").arg(x.periodYear, monthText);
}

void Writer::prepare()
{
    x.separator = QStringLiteral(";");
    m_npvInter = GlobalSettings::variableGet(QStringLiteral("npvInter"), 12).toUInt();
    alterCodes = GlobalSettings::variableGetMultiple(PamTargets::key(keyWord, QStringLiteral("QtwAlter.")));
    x.exportList << QStringLiteral("Osobné číslo;Meno;Číslo mzdovej zložky;Hodnota (ak sa nepoužije od-do);(Prázdne);"
                                   "Obdobie vo formáte (RRRRMM);Od;Do");
}

QString Writer::personName(int uid)
{
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT surname, name FROM people WHERE %UID"), QStringLiteral("uid"), uid,
                                     QString())) {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportDatac() ERROR" << x.query.lastError().text();
        return QString();
    }
    if (!x.query.next())
        return QString();
    QStringList parts;
    for (int i = 0; i < 2; ++i)
        if (!x.query.value(i).toString().isEmpty())
            parts << x.query.value(i).toString();
    return parts.join(QLatin1Char(' ')).trimmed();
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    const QString name = personName(uid);
    const QString period = x.periodDate.toString(QStringLiteral("yyyyMM"));

    QMap<int, double> fondByDay, expFundByDay, workByDay;
    if (ItemValues::selectForPerson(x, QStringLiteral("SELECT dom, fond, expFund, work FROM atten WHERE %UID AND date >= %1 AND date < %2")
                                           .arg(x.beginD)
                                           .arg(x.endD),
                                    QStringLiteral("uid"), uid, QStringLiteral("date"))) {
        while (x.query.next()) {
            const int d = x.query.value(0).toInt();
            if (x.query.value(1).toDouble() > 0)
                fondByDay[d] = x.query.value(1).toDouble();
            if (x.query.value(2).toDouble() > 0)
                expFundByDay[d] = x.query.value(2).toDouble();
            if (x.query.value(3).toDouble() > 0)
                workByDay[d] = x.query.value(3).toDouble();
        }
    } else {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportatac() Error:" << x.query.lastError().text();
    }

    // Each coded type of a day, in the order of its first row.
    const int monthDays = x.periodDate.daysInMonth();
    QVector<QList<Entry>> dayEntries(monthDays + 2);
    auto entryOf = [&](int d, uint iid) -> Entry * {
        for (Entry &e : dayEntries[d])
            if (e.iid == iid)
                return &e;
        return nullptr;
    };
    for (const InterRow &row :
         readInterRows(x, uid, "DeprecatedPamExportsExec::runExportDatac()", QStringLiteral("del = 0 AND iid < 1000"), true)) {
        if (interCode(int(row.iid)).isEmpty())
            continue;
        const int d = row.day();
        if (!entryOf(d, row.iid))
            dayEntries[d] << Entry{row.iid, fondByDay.value(d), expFundByDay.value(d), row.iid == 1 ? workByDay.value(d) / 3600.0 : 0.0};
        if (row.iid >= 2)
            entryOf(d, row.iid)->dur += row.duration / 3600.0;
    }

    auto dayText = [&](int d) { return QDate(x.periodDate.year(), x.periodDate.month(), d).toString(QStringLiteral("dd.MM.yyyy")); };
    auto single = [&](const QString &code, double hours, int d) {
        x.exportList << QStringLiteral("%1;%2;%3;%4;;%5;%6;%7")
                            .arg(x.field(pid), x.field(name), x.field(code), QString::number(hours, 'f', 4), period,
                                 dayText(d), dayText(d));
    };
    for (int d = 1; d <= monthDays; ++d) {
        for (Entry &e : dayEntries[d]) {
            if (e.done)
                continue;
            QString code = interCode(int(e.iid));
            const double hours = e.dur;
            // Part day: below the fund, or below the export fund on a day without a fund.
            if (hours > 0 && !e.whole()) {
                single(code, hours, d);
                continue;
            }
            // No record below the day's fund; on a day with neither fund nor export fund even
            // 0 hours make a whole day.
            if (!e.whole())
                continue;
            // Whole days take the alternative code of their type; one that is not set stops the export.
            int alter = -1;
            if (e.iid == 3)
                alter = 0;
            else if (e.iid == 8)
                alter = 1;
            else if (e.iid == 13)
                alter = 2;
            if (e.iid == m_npvInter)
                alter = 3;
            if (alter >= 0) {
                code = alterCodes.value(PamTargets::alterKey(keyWord, alter)).toString();
                if (code.trimmed().isEmpty()) {
                    stopForCode(uid, PamTargets::itemNames(PamTargets::AlterDatacList).value(alter));
                    return;
                }
            }
            // The whole days of the type that follow.
            int last = d;
            while (last + 1 <= monthDays && entryOf(last + 1, e.iid) && entryOf(last + 1, e.iid)->joinsRun())
                ++last;
            for (int i = d; i <= last; ++i)
                entryOf(i, e.iid)->done = true;
            if (last > d)
                x.exportList << QStringLiteral("%1;%2;%3;0;;%4;%5;%6")
                                    .arg(x.field(pid), x.field(name), x.field(code), period, dayText(d), dayText(last));
            else
                single(code, hours, d);
        }
    }
    for (int keyCode = 0; keyCode <= 7; ++keyCode)
        x.getDatacIpseCode(keyCode, uid, pid, name);
}

} // namespace DatacExport
