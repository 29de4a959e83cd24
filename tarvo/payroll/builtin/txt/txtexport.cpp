/*
 * Builds a month summary as text lines in x.exportList: prepare() adds the header line, then
 * exportPerson() adds one line per person. prepare() must run first, since it creates the totals
 * that exportPerson() fills, prints and sets back to zero. The header and the lines are built from
 * maps sorted by kind number, which gives both the same column order. The selects share x.query,
 * so one result is read out before the next select starts.
 */
#include "txtexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "itemvalues.h"

#include <QSqlError>
#include <QtDebug>

namespace TxtExport {

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Txt"), QStringLiteral("txt sumár"))
{
    x.separator = QStringLiteral("|");
}

QString Writer::fileName() const
{
    return QStringLiteral("sumar_%1%2.txt").arg(monthText, x.periodYear);
}

void Writer::prepare()
{
    interKinds.clear();
    interTotals.clear();
    QString header = QStringLiteral("Os.č.|Zamestnanec|Sviatky|Sviatky odp.|");
    if (!x.exec(QStringLiteral("SELECT iid, name, shortcut FROM inters ORDER BY iid"))) {
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next())
            interKinds.insert(x.query.value(0).toInt(), x.query.value(2).toString());
    }
    // Each kind gets a zero total here, so its column is printed even for a person who has no
    // hours of it.
    for (auto it = interKinds.cbegin(); it != interKinds.cend(); ++it) {
        interTotals.insert(it.key(), 0);
        header += x.field(it.value()) + QLatin1Char('|');
    }
    header += QStringLiteral("SO|NE|NOC|Skupina|");
    x.exportList << header;
}

void Writer::exportPerson(int uid)
{
    QString name;
    QString group;
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT title, p.name, surname, title2, (g.name) grp FROM people p LEFT JOIN groups g "
                                                       "USING(gid) WHERE %UID"),
                                     QStringLiteral("p.uid"), uid, QString())) {
        qWarning().noquote() << x.query.lastError().text();
    } else if (x.query.next()) {
        name = QStringLiteral("%1 %2 %3 %4")
                   .arg(x.query.value(0).toString(), x.query.value(1).toString(), x.query.value(2).toString(),
                        x.query.value(3).toString())
                   .trimmed();
        group = x.query.value(4).toString().trimmed();
    }

    if (ItemValues::selectForPerson(x, QStringLiteral("SELECT work, lunch FROM atten a WHERE %1 AND %UID")
                                           .arg(periodCondition(QStringLiteral("a.date"))),
                                    QStringLiteral("a.uid"), uid, QStringLiteral("a.date"))) {
        // Kinds 1 and 2 take the day totals for work and lunch from atten rather than single rows;
        // seconds become hours, so 27000 s adds 7.5.
        while (x.query.next()) {
            interTotals[1] += x.query.value(0).toDouble() / 3600.0;
            interTotals[2] += x.query.value(1).toDouble() / 3600.0;
        }
    }

    const double holidays = x.getTxtIpseCode(3, uid);
    const double holidaysWorked = x.getTxtIpseCode(4, uid);
    QString line = QStringLiteral("%1|%2|%3|%4|")
                       .arg(x.field(payrollId(uid)), x.field(name), ItemValues::fixed2(holidays),
                            ItemValues::fixed2(holidaysWorked));

    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT iid, duration FROM atten_data ad WHERE %1 AND iid < 1000 AND del = 0 AND %UID")
                                            .arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next()) {
            const int iid = x.query.value(0).toInt();
            // Kinds 1 and 2 were added from atten above; counting their rows here too would double
            // them.
            if (iid > 2)
                interTotals[iid] += x.query.value(1).toDouble() / 3600.0;
        }
    }
    for (auto it = interTotals.begin(); it != interTotals.end(); ++it) {
        line += ItemValues::fixed2(it.value()) + QLatin1Char('|');
        // The map outlives the person, so each total returns to zero once printed, while its key
        // stays and keeps the column.
        it.value() = 0;
    }

    double saturday = 0, sunday = 0, night = 0;
    // The month is stored as one number: March 2024 is 2024 * 100 + 3 = 202403. Without a row the
    // three values stay zero and the line keeps all its columns.
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT day6sum, day7sum, night  FROM atten_month am WHERE am.month = %1  AND %UID")
                                            .arg(x.periodDate.year() * 100 + x.periodDate.month()),
                                     QStringLiteral("am.uid"), uid, QString())) {
        qWarning().noquote() << x.query.lastError().text();
    } else if (x.query.next()) {
        saturday = x.query.value(0).toDouble() / 3600.0;
        sunday = x.query.value(1).toDouble() / 3600.0;
        night = x.query.value(2).toDouble() / 3600.0;
    }
    line += ItemValues::fixed2(saturday) + QLatin1Char('|') + ItemValues::fixed2(sunday) + QLatin1Char('|') +
            ItemValues::fixed2(night) + QLatin1Char('|') + x.field(group) + QLatin1Char('|');
    x.exportList << line;
}

} // namespace TxtExport
