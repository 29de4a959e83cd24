#include "datacexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "interrows.h"
#include "itemvalues.h"
#include "pamtargets.h"

#include <QSqlError>
#include <QtDebug>

namespace DatacExport {

namespace {

struct Entry
{
    uint iid = 0;
    double fund = 0;    // seconds
    double expFund = 0; // seconds
    double dur = 0;     // hours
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
    m_alterCodes = GlobalSettings::variableGetMultiple(PamTargets::key(keyWord, QStringLiteral("QtwAlter.")));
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

    QMap<int, double> fond, expFund, work;
    if (ItemValues::selectForPerson(x, QStringLiteral("SELECT dom, fond, expFund, work FROM atten WHERE %UID AND date >= %1 AND date < %2")
                                           .arg(x.beginD)
                                           .arg(x.endD),
                                    QStringLiteral("uid"), uid, QStringLiteral("date"))) {
        while (x.query.next()) {
            const int d = x.query.value(0).toInt();
            if (x.query.value(1).toDouble() > 0)
                fond[d] = x.query.value(1).toDouble();
            if (x.query.value(2).toDouble() > 0)
                expFund[d] = x.query.value(2).toDouble();
            if (x.query.value(3).toDouble() > 0)
                work[d] = x.query.value(3).toDouble();
        }
    } else {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportatac() Error:" << x.query.lastError().text();
    }

    // The record read last represents its day.
    QMap<int, Entry> days;
    for (const InterRow &row :
         readInterRows(x, uid, "DeprecatedPamExportsExec::runExportDatac()", QStringLiteral("del = 0 AND iid < 1000"))) {
        if (interCode(int(row.iid)).isEmpty())
            continue;
        const int d = row.day();
        days[d] = Entry{row.iid, fond.value(d), expFund.value(d),
                        row.iid >= 2 ? row.duration / 3600.0 : row.iid == 1 ? work.value(d) / 3600.0 : 0.0};
    }

    auto dayText = [&](int d) { return QDate(x.periodDate.year(), x.periodDate.month(), d).toString(QStringLiteral("dd.MM.yyyy")); };
    auto single = [&](const QString &code, double hours, int d) {
        x.exportList << QStringLiteral("%1;%2;%3;%4;;%5;%6;%7")
                            .arg(x.field(pid), x.field(name), x.field(code), QString::number(hours, 'f', 4), period,
                                 dayText(d), dayText(d));
    };
    const int monthDays = x.periodDate.daysInMonth();
    for (int d = 1; d <= monthDays; ++d) {
        if (!days.contains(d))
            continue;
        const Entry e = days.value(d);
        QString code = interCode(int(e.iid));
        const double hours = e.dur;
        const double fundH = e.fund / 3600.0;
        const double ref = fundH > 0 ? fundH : e.expFund / 3600.0;
        if (fundH > hours && hours > 0) {
            single(code, hours, d);
            continue;
        }
        if (hours < ref)
            continue;
        // Whole days take the alternative code of their type.
        int alter = -1;
        if (e.iid == 3)
            alter = 0;
        else if (e.iid == 8)
            alter = 1;
        else if (e.iid == 13)
            alter = 2;
        if (e.iid == m_npvInter)
            alter = 3;
        if (alter >= 0)
            code = m_alterCodes.value(PamTargets::alterKey(keyWord, alter)).toString();
        int last = d;
        while (last + 1 <= monthDays && days.contains(last + 1) && days.value(last + 1).iid == e.iid &&
               days.value(last + 1).fund / 3600.0 <= days.value(last + 1).dur)
            ++last;
        if (last > d)
            x.exportList << QStringLiteral("%1;%2;%3;0;;%4;%5;%6")
                                .arg(x.field(pid), x.field(name), x.field(code), period, dayText(d), dayText(last));
        else
            single(code, hours, d);
        d = last;
    }
    for (int keyCode = 0; keyCode <= 7; ++keyCode)
        x.getDatacIpseCode(keyCode, uid, pid, name);
}

} // namespace DatacExport
